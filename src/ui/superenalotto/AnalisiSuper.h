#pragma once
// The page "Analisi Colonne" of the SuperEnalotto archive window: the delay, historic
// delay and outings of every even/odd split, of every count of consecutive pairs and of
// every sum, over the draws the window lists. A click on a heading of the sums sorts
// them by that column (a second click turns the order, the heading's marker shows it); a
// double click sorts it from the largest value.

#include <QWidget>
#include <vector>

#include "superenalotto/AnalisiColonne.h"

namespace qnui {

class FlexGrid;

class AnalisiSuper : public QWidget {
    Q_OBJECT
public:
    explicit AnalisiSuper(QWidget* padre = nullptr);

    // Lays out the three grids with their headings, the sums in the order of their delay;
    // `alto` is the height the page has for them.
    void Impagina(int alto);
    // Writes the analysis of the listed draws; the sums smallest current delay first.
    void Riempi(const qn::AnalisiColonne& a);
    void MSFlexGrid5_Click(int colonna);
    void MSFlexGrid5_DblClick(int colonna);

    int OrdineSomme = 0;
    FlexGrid* MSFlexGrid2 = nullptr;   // even/odd
    FlexGrid* MSFlexGrid4 = nullptr;   // consecutive pairs
    FlexGrid* MSFlexGrid5 = nullptr;   // sums

private:
    void mostraSomme();

    std::vector<qn::RigaSomma> somme_;
};

}  // namespace qnui
