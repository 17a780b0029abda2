#pragma once
// "Progressioni di Gioco": the stake to play at each future draw so that a win returns a
// chosen percentage of what was spent; saved and reopened as ".prg" files, printed.

#include <array>

#include "tools/Progressione.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace qnui {

class Stampante;

class Progressioninew : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Progressioninew(Ospite* principale);

    // "Elabora": the start date read from what "Data Iniziale:" shows (a text that is no
    // date gives way to the date the field held before), the parameter check, the
    // computation, then MemoParametri.
    void Command4_Click();
    void CalcolaProgress();
    void MemoParametri();
    // "Salva" and "Archivio" with their dialogs; the file operations themselves.
    void SalvaProgressione();
    void CaricaProgressione();
    bool SalvaFilePrg(const QString& percorso);
    void ApriFilePrg(const QString& percorso);
    // "Stampa": asks for the printer; Stampa(st) prints into a given one.
    void Command3_Click();
    void Stampa(Stampante& st);
    void StampaPagina(Stampante& st);

    // The parameters as the controls show them (payout and withholding from the settings).
    qn::ParametriProgressione parametri() const;

    // VScroll1..VScroll8 (index 0 unused), their labels (no Label6).
    std::array<QScrollBar*, 9> VScroll{};
    std::array<QLabel*, 9> Label{};
    QComboBox* Combo1 = nullptr;
    QDateEdit* text1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command2 = nullptr;  // "Chiudi"
    QPushButton* Command3 = nullptr;  // "Stampa"
    QPushButton* Command4 = nullptr;  // "Elabora"
    QPushButton* Command5 = nullptr;  // "Termina"
    std::array<QPushButton*, 2> Command6{};  // "Salva", "Archivio"
    QPushButton* Info = nullptr;

private:
    void aggiornaEtichette();
    void impostaRighe();
    bool vuota() const;
    qn::RecordProgressione visualizzata_{};
};

Progressioninew* ApriProgressioni(Ospite* principale);

}  // namespace qnui
