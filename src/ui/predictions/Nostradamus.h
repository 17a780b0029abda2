#pragma once
// "Metodo Nostradamus": the method of the Nostradamus pairs on the wheel the user picks,
// as of the last draw of the search range, shown as text.

#include <array>

#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qnui {

class Nostradamus : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Nostradamus(Ospite* principale);

    QGroupBox* Frame1 = nullptr;                // "Ruota :"
    std::array<QRadioButton*, 10> Option1{};    // "Bari" .. "Venezia"
    QPushButton* Command1 = nullptr;            // "Elabora Previsione"
    QTextEdit* NostradamusTXT = nullptr;

    void Command1_Click();

protected:
    void primaApertura() override;
};

// Shows the single window (item "Nostradamus" of the menu "&Metodi lotto", which stays enabled).
Nostradamus* ApriNostradamus(Ospite* principale);

}  // namespace qnui
