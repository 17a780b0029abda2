/*
 * Runs two computations on pairs and shows each in its own grid: the pairs of a wheel in
 * MSFlexGrid4, those sharing a head number in MSFlexGrid2. The callback given to avvia keeps the
 * result in ambi_ or testa_ and then writes the grid; the sort commands reorder the kept rows and
 * write them again, without a new run. A chosen pair leads to the list of its outings, and the
 * presence report is built from that list, so the list must be on screen first.
 */
#include "ui/stats/StatisticaAmbi.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Misure.h"

#include <QApplication>
#include <QGroupBox>
#include <algorithm>

#include "common/Testo.h"

namespace qnui {

namespace {

TelaioStatistica::Testi TestiAmbi() {
    TelaioStatistica::Testi t;
    t.nomeMenu = QStringLiteral("mnuStatAmbi");
    t.titolo = QStringLiteral("Statistica Ambi");
    t.command1 = {QStringLiteral("Elabora Ambi"), QStringLiteral("Chiudi"), QStringLiteral("Capogioco")};
    t.suggerimento1 = QStringLiteral("Visualizza i Dati");
    t.frame4 = QStringLiteral("Selezione Capogioco");
    t.command2 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina per Elemento"), QStringLiteral("Dettagli Sortite")};
    // Three captions here make three buttons: the frame creates one Command4 per entry, and
    // OrdinaGriglia4 has an order for each.
    t.command4 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina per Elemento")};
    t.command3 = QStringLiteral("Filtra Presenze");
    // The board opens on its own background; a pick gives every cell the system's window
    // background.
    t.sfondoScelta = QApplication::palette().color(QPalette::Base);
    t.avvisoTabellone = QStringLiteral("Selezionare Capogioco col mouse");
    t.avvisoRiga = QStringLiteral("Selezionare un ambo col mouse");
    return t;
}

}  // namespace

StatisticaAmbi::StatisticaAmbi(Ospite* principale) : TelaioStatistica(principale, TestiAmbi()) {
    setObjectName(QStringLiteral("StatisticaAmbi"));
}

// ---------------------------------------------------------------------------- all pairs

void StatisticaAmbi::VisualizzaAmbi() {
    // Checked before anything is cleared, so a refused request leaves the panels as they are.
    if (occupato()) return;
    SvuotaPannelli();
    LeggiRuota();
    avvia<qn::RisultatoAmbi>(&qn::CalcolaStatisticaAmbi, [this](qn::RisultatoAmbi& r) {
        ambi_ = std::move(r);
        riempiAmbi();
    });
}

// By outings, by delay, and the pairs by their numbers, 89-90 first.
void StatisticaAmbi::OrdinaGriglia4(int indice) {
    // Indexed by the button, in the order of the command4 captions. Command4_Click lets 0 to 2
    // through, which keeps the index inside the table.
    static constexpr qn::OrdineAmbi ordini[] = {qn::OrdineAmbi::Sortite, qn::OrdineAmbi::Ritardo,
                                                qn::OrdineAmbi::Elemento};
    if (!ambi_) return;
    qn::OrdinaAmbi(ambi_->righe, ordini[indice]);
    MSFlexGrid4->setRedraw(false);
    scriviAmbi();
    MSFlexGrid4->setRedraw(true);
}

void StatisticaAmbi::riempiAmbi() {
    const qn::RisultatoAmbi& ris = *ambi_;
    FlexGrid* g = MSFlexGrid4;
    // Three heading rows come before the pairs, so 4005 pairs need 4008 rows. Svuota leaves
    // redrawing off; it is turned on again once the headings are written.
    Svuota(g, 3 + static_cast<int>(ris.righe.size()), 4, 3, 1);
    g->setMergeRow(0, true);
    g->setMergeRow(1, true);
    for (int c = 0; c < 4; ++c) g->setMergeCol(c, c == 1 || c == 3);
    g->setColWidth(0, px(800));
    // The three columns of the pairs keep the grid's default width; the grid is three of
    // them, the positions and 600 twips wide.
    PosizionaGriglia4(3 * g->colWidth(1) + g->colWidth(0) + px(600));
    scriviAmbi();
    for (int c = 0; c < 4; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) {
        // The title comes from the wheel stored in the result, so it stays right if another wheel
        // has been ticked since. The same text goes into columns 1 to 3 because rows 0 and 1
        // merge.
        g->setTextMatrix(0, c, NomeRuota(ris.ruota));
        g->setTextMatrix(1, c, QStringLiteral("Combinazioni per Ambo"));
    }
    const char* intestazioni[] = {"Posiz.", "Ritardo", "Ambo", "Sortite"};
    for (int c = 0; c < 4; ++c) g->setTextMatrix(2, c, QString::fromLatin1(intestazioni[c]));
    g->setRedraw(true);
    // The other panel may have been widened for its details; this one takes the same width before
    // it is shown.
    Frame1[0]->resize(Frame1[1]->width(), Frame1[0]->height());
    Frame1[0]->show();
    griglia4Piena_ = true;
}

void StatisticaAmbi::scriviAmbi() {
    CaricaCelle(*MSFlexGrid4, qn::CelleAmbi(ambi_->righe), 3, 0);
}

// ---------------------------------------------------------------------------- head number

void StatisticaAmbi::VisualizzaCapogioco() {
    if (occupato()) return;
    // Copied, so that a click on the board during the run does not change the number being
    // computed.
    const int capogioco = NumeroCapogioco;
    // 89 rows, one for each other number. This also drops the selected pair: ScegliRiga with an
    // empty text gives (0, 0).
    PreparaGriglia2(89, {500, 800, 800, 800, 1800, 800}, QStringLiteral("Ambi con Capogioco"),
                    {QStringLiteral("Pos"), QStringLiteral("Ritardo"), QStringLiteral("Ambo"),
                     QStringLiteral("Sortite"), QStringLiteral("Ultima Sortita"), QStringLiteral("Est. N\u00b0")},
                    QString::number(capogioco), Colori::Marrone);
    avvia<qn::RisultatoAmbiTesta>(
        [capogioco](const qn::Istantanea& s, int32_t a, int32_t b, int ruota, qn::Avanzamento& av) {
            return qn::CalcolaAmbiCapogioco(s, a, b, ruota, capogioco, av);
        },
        [this](qn::RisultatoAmbiTesta& r) {
            testa_ = std::move(r);
            riempiCapogioco();
        });
}

// By outings, by delay, and by the other number.
void StatisticaAmbi::OrdinaGriglia2(int indice) {
    static constexpr qn::OrdineAmbiTesta ordini[] = {qn::OrdineAmbiTesta::Sortite, qn::OrdineAmbiTesta::Ritardo,
                                                     qn::OrdineAmbiTesta::Elemento};
    if (!testa_) return;
    qn::OrdinaAmbiCapogioco(testa_->righe, ordini[indice]);
    riempiCapogioco();
}

// Serves both the first fill and each sort. Griglia2Pronta turns redrawing on again and moves the
// red mark to the row that now holds the highlighted pair.
void StatisticaAmbi::riempiCapogioco() {
    MSFlexGrid2->setRedraw(false);
    CaricaCelle(*MSFlexGrid2, qn::CelleAmbiCapogioco(testa_->righe), 3, 0);
    Griglia2Pronta();
}

// ---------------------------------------------------------------------------- outings

void StatisticaAmbi::DammiAbbinamenti() {
    const int capogioco = AmboSelezionato[0];
    const int altro = AmboSelezionato[1];
    // The pair is noted in amboElenco_ after the list is shown, so it names the list on screen
    // even when another row is picked later.
    EseguiElenco(
        QStringLiteral("Abbinamenti con ") + QString::number(altro),
        [capogioco, altro](const qn::Istantanea& s, int32_t a, int32_t b, int ruota, qn::Avanzamento&) {
            return qn::ElencoSortiteAmbo(s, a, b, ruota, capogioco, altro);
        },
        [this, capogioco, altro] { amboElenco_ = {capogioco, altro}; });
}

qn::ReportPresenze StatisticaAmbi::Presenze() {
    // The selection may have moved to another row since the list was made; its second number goes
    // back to that of the list. Command3_Click has already checked that elenco_ holds a list.
    AmboSelezionato[1] = amboElenco_[1];
    return qn::PresenzeAmbo(*elenco_, amboElenco_[0], amboElenco_[1]);
}

StatisticaAmbi* ApriStatisticaAmbi(Ospite* principale) { return FinestraFiglia::Mostra<StatisticaAmbi>(principale); }

}  // namespace qnui
