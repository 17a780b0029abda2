#pragma once
// "Tabellone Estratti": the board of the 90 numbers on every wheel and on all wheels
// together, with the current delay ("Ri="), the historic delay ("St=") and the outings
// ("So=") over the search range; a click on a column sorts the numbers by it.
//
// The figures come from qn::CalcolaTabelloneEstratti, run on the worker; the grid shows
// the table qn::TabellaTabelloneEstratti makes of them, in the order qn::OrdinaTabellone
// gives the numbers.

#include <QString>
#include <array>
#include <optional>

#include "ui/app/FinestraFiglia.h"
#include "common/OrdineColonne.h"
#include "stats/TabelloneEstratti.h"
#include "ui/widgets/FlexGrid.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qnui {

class Form2 : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Form2(Ospite* principale);

    // The range changed: only the labels follow (PrelevaData).
    void PrelevaDate(int inizio, int fine) override;
    void PrelevaData();
    // The board anew in the grid's font and colours: headings, numbers and the figures
    // of the last result, if any.
    void Disegna();
    // Computes the board over the search range on the worker and fills the grid when
    // done (laid out anew); a failed run leaves the grid as it was. False when another
    // computation is running.
    bool ElaboraTabella();
    // Fits the panel and the grid to the window.
    void AggiornaScreen();

    void Command1_Click(int indice);  // 0 "Aggiorna", 4 "Chiudi"
    void Command2_Click();            // "Carattere"
    void Check1_Click();              // "Griglia"
    void CmdFlat1_Click();            // help
    // Sort by the clicked column with the markers of its row-1 heading.
    void MSFlexGrid1_Click(int riga, int colonna);

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, 5> Command1{};  // only 0 and 4 exist
    QPushButton* Command2 = nullptr;
    QPushButton* CmdFlat1 = nullptr;
    QCheckBox* Check1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A new result: the board laid out anew, the numbers in order, no column sorted.
    void riempi(const qn::RisultatoTabellone& r);
    // The figures of ris_ in the order of numeri_, and the markers of ordine_; the
    // heading row stays as it is.
    void scrivi();
    qn::TabellaCelle tabella() const;

    std::optional<qn::RisultatoTabellone> ris_;
    std::array<int, 90> numeri_{};  // the numbers in the order shown
    qn::OrdineColonne ordine_;
};

// Shows the single "Tabellone Estratti" window (creating it on first use).
Form2* ApriForm2(Ospite* principale);

}  // namespace qnui
