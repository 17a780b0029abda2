#pragma once
// "Super - Tebelle Statistiche": the SuperEnalotto member of the statistics-tables windows.
// Its draws are a range of its own (two bars over the lines of Super.txt, initially the
// last IntervalloRicercaSuper lines), the Jolly counted as drawn while "Jolly" is ticked.
// The shell gives the group tables (tens, figures, cadences, controfigure), the late
// extracts, pairs and SuperStar numbers side by side, the pairs of a head number, and on
// the page "Personali" the delays of the series of a user formation. Every table reloads
// the range it shows.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "ui/stats/TabelleStatistiche.h"

class QCheckBox;
class QLabel;
class QScrollBar;

namespace qnui {

class SuperStatistica : public TabelleStatistiche {
    Q_OBJECT
public:
    explicit SuperStatistica(Ospite* principale);

    void ImpostaForm();
    // Label1 (Label2): the date and number of the line the start (end) bar stands on; Label3:
    // the number of lines of the range.
    void DammiDataInizio();
    void DammiDataFine();
    // Loads the draws of the range shown, with the Jolly as ticked.
    void CaricaEstrazioni();
    void Command1_Click(int indice);   // 0 "Aggiorna", 1 "Chiudi"

    int InizioSuper = 0;
    int FineSuper = 0;
    int TotaleEstrazioniSuper = 0;

    QGroupBox* Frame1 = nullptr;   // "Intervallo di ricerca"
    QGroupBox* Frame3 = nullptr;   // "Considera Jolly"
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

    // The shell's controls under this window's names.
    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;
    FlexGrid* MSFlexGrid3 = nullptr;
    QGroupBox* Frame2 = nullptr;   // "Ritardatari"
    QGroupBox* Frame4 = nullptr;   // "Selezione Formazione"
    QComboBox* Combo1 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;

protected:
    void primaApertura() override;

private:
    // The member: the SuperEnalotto groups, counting rules and side-by-side late tables
    // over the draws of this window's range, loaded at each table.
    static MembroTabelle Membro(SuperStatistica* finestra);
    RigheAffiancate righeAffiancate(bool capogioco, int h) const;
    void MostraRiga(const QScrollBar* barra, QLabel* etichetta, const QString& testo);

    std::shared_ptr<const qn::IstantaneaSuper> archivio_;
    qn::EstrazioniCaricateSuper caricate_;
};

SuperStatistica* ApriSuperStatistica(Ospite* principale);

}  // namespace qnui
