#pragma once
// "Filtra Elementi Comuni": lists of numbers pasted one per line (from the clipboard or
// a classic group), then a report of the numbers they share.

#include <array>

#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace qnui {

class Stampante;

class ElementiComuni : public FinestraFiglia {
    Q_OBJECT
public:
    explicit ElementiComuni(Ospite* principale);

    void Command1_Click(int i);
    // "Incolla": the clipboard's numbers (Combo3 on "Combinazioni") or the chosen group.
    void Incolla();
    void Filtra();
    // "Stampa" into a given printer.
    void StampaTextBox(Stampante& st);

    QPlainTextEdit* Text1 = nullptr;
    QComboBox* Combo3 = nullptr;
    std::array<QPushButton*, 6> Command1{};

protected:
    // Opens in the middle of the frame across, a little below its top.
    void primaApertura() override;

private:
    QString incollati_;      // every list pasted since the last filter or "Cancella"
    bool testoFiltrato_ = false;
};

ElementiComuni* ApriElementiComuni(Ospite* principale);

}  // namespace qnui
