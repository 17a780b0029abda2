// The program's message boxes: every text it shows, with the title, icon, buttons and default
// button it has them with. Rows marked as ours are messages of the program's own (a clear
// error where the design says nothing); "{}" stands for what the program fills in.

#include "ControlloMessaggi.h"

namespace qntestui {

namespace {

constexpr int Ok = QMessageBox::Ok;
constexpr int SiNo = QMessageBox::Yes | QMessageBox::No;
constexpr int OkAnnulla = QMessageBox::Ok | QMessageBox::Cancel;
constexpr int SiNoAnnulla = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
constexpr int Nessuna = QMessageBox::NoIcon;
constexpr int Info = QMessageBox::Information;
constexpr int Avviso = QMessageBox::Warning;
constexpr int Errore = QMessageBox::Critical;
constexpr int Domanda = QMessageBox::Question;
constexpr int Si = QMessageBox::Yes;
constexpr int No = QMessageBox::No;
constexpr int X = Qualsiasi;

const MessaggioAtteso Righe[] = {
    {"Non è possibile inserire estrazioni prima dell'estrazione visualizzata", nullptr, Nessuna, OkAnnulla, X, false},
    {"Non è possibile eliminare estrazioni entro questa data", nullptr, Nessuna, OkAnnulla, X, false},
};

}  // namespace

std::span<const MessaggioAtteso> TabellaMessaggi() { return Righe; }

}  // namespace qntestui
