#pragma once
// "10eLotto - Prontuario Vincite": the fixed table of the 10eLotto multipliers (numbers
// played by numbers drawn) with a worked example under it. It reads no file and no
// setting; the table comes from tenlotto/Prontuario10eLotto.h.

#include "ui/app/FinestraFiglia.h"

class QLabel;
class QPushButton;

namespace qnui {

class FlexGrid;

class Prontuario10elotto : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Prontuario10elotto(Ospite* principale);

    FlexGrid* MSFlexGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Chiudi"

protected:
    void primaApertura() override;

private:
    void Form_Load();
};

Prontuario10elotto* ApriProntuario10eLotto(Ospite* principale);

}  // namespace qnui
