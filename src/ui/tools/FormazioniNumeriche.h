#pragma once
// "Principali Formazioni Numeriche": a reference card of thirteen classic formations.

#include <array>

#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace qnui {

class FormazioniNumeriche : public FinestraFiglia {
    Q_OBJECT
public:
    explicit FormazioniNumeriche(Ospite* principale);

    void List2_Click();

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    // Opens in the middle of the frame across, a little above its centre.
    void primaApertura() override;
    void keyPressEvent(QKeyEvent* e) override;
};

FormazioniNumeriche* ApriFormazioniNumeriche(Ospite* principale);

}  // namespace qnui
