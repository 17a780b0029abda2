#pragma once
// The series analysis window "Analisi Serie": series listed from the series archive, a
// top-delay file or a text file; one series of two to ten numbers analysed over the span
// of the archive in use with one hits analysis and one delay analysis; results on two
// tabs, the pairs and triples grids sorted by a click on a column.

#include <QString>
#include <array>
#include <functional>

#include "series/AnalisiSerie.h"
#include "ui/app/FinestraFiglia.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qnui {

class FlexGrid;

class AnalisiSerie : public FinestraFiglia {
    Q_OBJECT
public:
    explicit AnalisiSerie(Ospite* principale);

    QTabWidget* SSTab1 = nullptr;
    QListWidget* List1 = nullptr;
    std::array<QRadioButton*, 6> Option2{};  // sources
    std::array<QRadioButton*, 3> Option3{};  // hits analyses
    std::array<QRadioButton*, 3> Option1{};  // delay analyses
    std::array<QCheckBox*, 10> Check2{};
    std::array<QPushButton*, 3> Command4{};  // "Tutte", "Nessuna", "Imposta Archivio Personale"
    QPushButton* Command2 = nullptr;  // "Carica "
    QPushButton* Command5 = nullptr;  // "Elabora"
    QPushButton* Command1 = nullptr;  // "Chiudi"
    QPushButton* Command6 = nullptr;  // help
    QLabel* Label1 = nullptr;  // the series chosen
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;  // delays
    FlexGrid* MSFlexGrid3 = nullptr;  // hits

    // The text file chooser of "File di Testo" (the file dialog; the tests set their own).
    // An empty answer is a cancelled dialog.
    std::function<QString()> sceltaFile;

    void PrelevaDate(int inizio, int fine) override;
    void Command2_Click();
    void Command5_Click();
    void MSFlexGrid2_Click(int colonna);
    void MSFlexGrid3_Click(int colonna);

protected:
    void primaApertura() override;

private:
    void caricaSerie();
    void caricaTop(int tipo);
    void caricaFile();
    void mostra(FlexGrid* g, const qn::GrigliaAnalisi& griglia);
    void disponi();
    void resizeEvent(QResizeEvent* e) override;

    qn::GrigliaAnalisi sortite_, ritardi_;
};

AnalisiSerie* ApriAnalisiSerie(Ospite* principale);

}  // namespace qnui
