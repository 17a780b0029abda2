#pragma once
// "10eLotto - Tabelle Statistiche": the 10eLotto member of the statistics-tables windows.
// Its tables count the 10eLotto draws of the main window's search range (the whole Lotto
// archive, whatever archive the other windows use), with ambo, terno, quaterna and
// cinquina blocks. A change of the range only rewrites the range labels of its frame
// "Ricerca archivio completo"; a table is computed again on request: an option, an
// "Aggiorna" button, the head number, the formation list or its reload button.

#include <array>

#include "ui/stats/TabelleStatistiche.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace qnui {

class DieciStat : public TabelleStatistiche {
    Q_OBJECT
public:
    explicit DieciStat(MDIForm1* principale);

    // 0: the chosen table again over the current range; 1: the formation table again.
    void Command1_Click(int indice);
    void ImpostaForm();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    void primaApertura() override;
};

DieciStat* ApriDieciStat(MDIForm1* principale);
// Hooks "Tabelle Statistiche" of the "&10eLotto" menu.
void CollegaMenuDieciStat(MDIForm1* principale);

}  // namespace qnui
