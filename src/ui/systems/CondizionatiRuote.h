#pragma once
// "Spoglio Ruote": the wheels whose numbers, in the last draw of the search range, the
// Lotto builder's check by wheel reads. "Ok" hands the wheels ticked to the builder
// (at least one); "Annulla" leaves the choice as it was and puts the check back to the
// numbers marked by hand; closing the window otherwise only closes it (the source stays
// "Ruota" with the wheels chosen before). Not modal: the builder shows it over the main
// window, which stays disabled while it is open.

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QPushButton;

namespace qnui {

class Condizionati;

class CondizionatiRuote : public QDialog {
    Q_OBJECT
public:
    // Centred on the builder, frame on frame, each box ticked for a wheel of `ruote`.
    CondizionatiRuote(Condizionati* finestra, const std::array<bool, 10>& ruote);

    std::array<QCheckBox*, 10> Check2{};       // "Bari" ... "Venezia"
    std::array<QPushButton*, 2> Command2{};    // "Tutte", "Nessuna"
    QPushButton* Ok = nullptr;                 // "Ok"
    QPushButton* Annulla = nullptr;            // "Annulla"

    void Command2_Click(int indice);
    void Ok_Click();
    void Annulla_Click();

private:
    QPointer<Condizionati> finestra_;
};

}  // namespace qnui
