#pragma once
// "Contabilità": the player's ledger of plays. Lists the entries of the account filtered by
// year and month with the totals and the balance, inserts a new entry, deletes the entry
// chosen with the right mouse button.

#include <array>
#include <cstdint>
#include <vector>

#include "tools/Contabilita.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qnui {

class Contabilita : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Contabilita(Ospite* principale);

    void Imposta();
    // Reads the account once and shows every entry (browsing).
    void Carica();
    void Calcola();
    void CalcolaEuro();
    void SalvaC();
    void Command1_Click(int i);
    void MSFlexGrid1_Click();
    // The right button on the selected row: the question, then the deletion.
    void EliminaRigaCorrente();
    bool inserimento() const { return modoInserimento_; }

    FlexGrid* MSFlexGrid1 = nullptr;
    std::array<QLineEdit*, 5> Text5{};  // day, month, year, played, won
    QPlainTextEdit* Nota = nullptr;     // the note field (index 5)
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    std::array<QPushButton*, 5> Command1{};
    std::array<QGroupBox*, 3> FrameInserimento{};  // Frame5, Frame6, Frame7

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::string percorso() const;
    void bloccaCampi(bool bloccati);
    std::vector<qn::VoceContabilita> voci_;
    std::vector<int> slotRighe_;  // the slot of each grid row (index 0 = row 1)
    bool modoInserimento_ = false;
    uint8_t cifreDigitate_ = 0;  // digits typed into the date fields since the last reset
    bool caricando_ = false;
    QWidget* ultimaAttiva_ = nullptr;
};

Contabilita* ApriContabilita(Ospite* principale);

}  // namespace qnui
