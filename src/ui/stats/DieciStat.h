#pragma once
// "10eLotto - Tabelle Statistiche": the 10eLotto member of the statistics-tables windows.
// Its tables count the 10eLotto draws of the main window's search range (the whole Lotto
// archive, whatever archive the other windows use), with ambo, terno, quaterna and
// cinquina blocks. A change of the range only rewrites the range labels of its frame
// "Ricerca archivio completo"; a table is computed again on request: an option, an
// "Aggiorna" button, the head number, the formation list or its reload button.

#include <array>

#include "ui/stats/TabelleStatistiche.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qnui {

class DieciStat : public TabelleStatistiche, public ControlliTabelleLotto {
    Q_OBJECT
public:
    explicit DieciStat(Ospite* principale);

    // 0: the chosen table again over the current range; 1: the formation table again.
    void Command1_Click(int indice);
    void ImpostaForm();

    QGroupBox* Frame1 = nullptr;  // "Ricerca archivio completo"
    QLabel* Label1 = nullptr;  // "Inizio :"
    QLabel* Label2 = nullptr;  // "Fine :"
    QLabel* Label3 = nullptr;  // "Analizzate :"
    std::array<QPushButton*, 2> Command1{};

    // The range in the labels of "Ricerca archivio completo", each as wide as its text.
    void PrelevaDate(int inizio, int fine) override;

protected:
    void primaApertura() override;
};

// The member data: captions, options, groups, the 10eLotto counting rules and the draws
// of the session's search range.
MembroTabelle MembroTabelleDieci(Ospite* principale);

DieciStat* ApriDieciStat(Ospite* principale);

}  // namespace qnui
