#pragma once
// "Calcolo della Vincita": what a play pays, net of withholding, when a given sorte comes
// out, from the numbers played, the wheels and the stake on each sorte.

#include <array>

#include "ui/app/FinestraFiglia.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qnui {

class Form40 : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Form40(Ospite* principale);
    ~Form40() override;

    // The counters: k numbers played (0) and W wheels (1).
    void VScroll1_Change(int i);
    void CalcolaCombinazioni();
    // The wins for the realised sorte that is selected (nothing when none is).
    void CalcolaVincita();
    void Command1_Click(int i);
    // All six realised-sorte options off.
    void DeselezionaOpzioni();
    // A stake box was left: its amount is read and shown as "0.00".
    void text1_LostFocus(int i);

    std::array<QScrollBar*, 2> VScroll1{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QLineEdit*, 22> text1{};  // no box 20
    std::array<QRadioButton*, 6> Option1{};
    std::array<QPushButton*, 4> Command1{};

    // Stakes (0..5), net wins (6..11), total win (12), total stake (13).
    std::array<double, 14> Importi{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void primaApertura() override;
    void abilitaSorti(int k);
    int indiceBox(QObject* o) const;
    QButtonGroup* gruppo_ = nullptr;
    // The frames in the window's four columns, left to right (the last holds one).
    std::array<std::array<QGroupBox*, 2>, 4> colonne_{};
};

// "Calcolo Vincita": the window shown and brought to the front. The toolbar's button then
// puts the focus into the Estratto stake box (CollegaMenuFinestre).
Form40* ApriForm40(Ospite* principale);

}  // namespace qnui
