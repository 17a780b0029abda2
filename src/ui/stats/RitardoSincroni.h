#pragma once
// "Sincronismo di Livello": for each wheel, the synchronous delays of levels 1 to 5
// ("Rit.", "Sto.", "Qt.", "Qt/S") and the standing numbers of the oldest group of
// each level, as of the last draw of the search range.
//
// The figures come from qn::CalcolaSincroni, run on the worker with a stop button; a
// stopped run leaves the grid as it was.

#include <QString>

#include "ui/app/FinestraFiglia.h"
// The engine's header, by its path: "stats/RitardoSincroni.h" names this header here.
#include "stats/RitardoSincroni.h"
#include "ui/widgets/FlexGrid.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace qnui {

class RitardoSincroni : public FinestraFiglia {
    Q_OBJECT
public:
    explicit RitardoSincroni(Ospite* principale);

    // Window and grid layout: 23 rows (three heading rows, then a value row and a
    // numbers row per wheel) and 21 columns (the wheel, then four per level).
    void ImpostaForm();
    // Runs the computation over the search range; the grid is filled when it ends.
    // False when another computation is running.
    bool CaricaSincroni();

    bool Command1_Click();  // "Aggiorna"
    void Command2_Click();  // help
    void Command3_Click();  // "Chiudi"

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

protected:
    void primaApertura() override;

private:
    void riempi(const qn::RisultatoSincroni& r);
};

// Shows the single "Sincronismo di Livello" window (creating it on first use).
RitardoSincroni* ApriRitardoSincroni(Ospite* principale);

}  // namespace qnui
