#pragma once
// "Ripetizioni ": per wheel, how long it has gone without a draw repeating an extract
// (or an ambo) of its previous draw, the longest such gap and how many draws repeated,
// over the search range. A click on a column sorts the wheels by it.
//
// The figures come from qn::CalcolaRipetizioni, run on the worker with a stop button;
// a stopped run leaves the grid exactly as it was (headings, order and figures). The
// sorts are qn::OrdinaRipetizioni on the result on screen.

#include <QColor>
#include <QString>
#include <array>
#include <optional>

#include "ui/app/FinestraFiglia.h"
// The engine's header, by its path: "stats/Ripetizioni.h" names this header here.
#include "stats/Ripetizioni.h"
#include "common/OrdineColonne.h"
#include "ui/widgets/FlexGrid.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qnui {

class Ripetizioni : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Ripetizioni(Ospite* principale);

    // The grid without figures (headings, wheel names in order Bari..Venezia, grey data
    // cells, "=" markers) and the option buttons over its corner; selects "Ripetizione
    // Estratto", which runs the first computation.
    void ImpostaForm();

    // "Aggiorna": runs the computation of the selected option. False when another
    // computation is running.
    bool Command1_Click();
    void Command2_Click();  // help
    void Command3_Click();  // "Chiudi"
    void Option1_Click(int indice);
    void MSFlexGrid1_Click(int riga, int colonna);

    std::array<QRadioButton*, 2> Option1{};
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
    // A new result: the wheels in order Bari..Venezia, no column sorted.
    void riempi(const qn::RisultatoRipetizioni& r, const QColor& colore);
    // The result on screen in the order of ruote_, with the markers of ordine_.
    void mostra();

    std::optional<qn::RisultatoRipetizioni> ris_;
    QColor colore_;
    std::array<int, qn::NumeroRuote> ruote_{};  // the wheels in the order shown
    qn::OrdineColonne ordine_;
};

// Shows the single "Ripetizioni " window (creating it on first use).
Ripetizioni* ApriRipetizioni(Ospite* principale);

}  // namespace qnui
