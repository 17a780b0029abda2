#pragma once
// "Prontuario delle Vincite su Ruota singola": for the sorte the user picks, what one
// euro on one wheel pays, gross and net, for 1 to 10 numbers played.

#include <array>

#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QPushButton;
class QRadioButton;

namespace qnui {

class QuantoSiVince : public FinestraFiglia {
    Q_OBJECT
public:
    explicit QuantoSiVince(Ospite* principale);

    void ImpostaForm();
    void Disegna();
    // Fills the table for option x (TabellaPremi index) and shows the sorte's note.
    void Option1_Click(int x);

    FlexGrid* MSFlexGrid1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
    std::array<QPushButton*, 2> Command1{};

protected:
    // Opens in the middle of the frame, a little above its centre.
    void primaApertura() override;
};

QuantoSiVince* ApriQuantoSiVince(Ospite* principale);

}  // namespace qnui
