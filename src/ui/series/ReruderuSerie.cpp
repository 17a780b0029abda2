#include "ui/series/ReruderuSerie.h"

#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/series/ServiziSerie.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


struct EsitoSviluppo {
    qn::RisultatoSviluppo risultato;
    qn::Data aggiornamento;
};

constexpr int AltezzaGriglia = 3000;  // twips

}  // namespace

ReruderuSerie::ReruderuSerie(Ospite* principale, std::vector<int> numeri, int ruota)
    : FinestraCalcolo(principale, DescrizioneReruderu), numeri_(std::move(numeri)), ruota_(ruota) {
    intitola(QStringLiteral("ReruderuSerie"), QStringLiteral("Reruderu Serie"));
    int x = 0;
    for (int g = 0; g < 6; ++g) {
        const int k = g + 2;
        auto* grid = new FlexGrid(this);
        Nomina(grid, "MSFlexGrid1", g);
        grid->setRedraw(false);
        grid->setRows(12);
        grid->setCols(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColWidth(0, px(480));
        grid->setColWidth(1, px(qn::LarghezzaSottogruppo(k)));
        grid->setColAlignment(0, Qt::AlignCenter);
        grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignTop);
        // The heading row 300 twips high, the others 250: the grids of the sizes not developed
        // keep their twelve rows so.
        grid->setRowHeight(0, px(300));
        for (int r = 1; r < grid->rows(); ++r) grid->setRowHeight(r, px(250));
        grid->setTextMatrix(0, 0, QStringLiteral("Rit."));
        grid->setTextMatrix(0, 1, qs(qn::IntestazioneSviluppo(k, qn::StatoOrdine::Iniziale)));
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // As wide as its two columns (disponi widens it where its texts need more).
        const int larghezza = px(480 + qn::LarghezzaSottogruppo(k));
        grid->setGeometry(x, 0, larghezza, px(AltezzaGriglia));
        // Neighbours overlap by 20 twips.
        x += larghezza - px(20);
        grid->setRedraw(true);
        MSFlexGrid1[static_cast<std::size_t>(g)] = grid;
        connect(grid, &FlexGrid::clicked, this, [this, g] { MSFlexGrid1_Click(g); });
    }
}

ReruderuSerie* ReruderuSerie::Apri(Ospite* principale, const std::vector<int>& numeri, int ruota) {
    auto* f = new ReruderuSerie(principale, numeri, ruota);
    if (!f->avvia()) return nullptr;
    StatoSerie::Di(principale)->FinestraReruderu.imposta(f);
    return f;
}

bool ReruderuSerie::avvia() {
    const std::vector<int> numeri = numeri_;
    const int ruota = ruota_;
    return calcolaSulloSpan<EsitoSviluppo>(
        [numeri, ruota](const qn::ArchivioInUso& a, qn::Avanzamento& av) {
            EsitoSviluppo e;
            e.risultato = qn::SviluppaSerie(*a.dati, a.span, numeri, ruota, av);
            e.aggiornamento = a.dati->data(a.span.fine);
            return e;
        },
        [this](const EsitoSviluppo& e) {
            setWindowTitle(qs(qn::TitoloSviluppo(ruota_, e.aggiornamento)));
            risultato_ = e.risultato;
            for (std::size_t g = 0; g < risultato_.griglie.size(); ++g) riempi(static_cast<int>(g));
        });
}

void ReruderuSerie::riempi(int indice) {
    FlexGrid* g = MSFlexGrid1[static_cast<std::size_t>(indice)];
    const qn::GrigliaSviluppo& gs = risultato_.griglie[static_cast<std::size_t>(indice)];
    const int righe = static_cast<int>(gs.righe.size());
    g->setRedraw(false);
    g->setRows(righe + 1);
    g->setRowHeight(0, px(300));
    CaricaCelle(*g, qn::CelleSviluppo(risultato_.numeri, gs), 1, 0);
    g->setRedraw(true);
}

void ReruderuSerie::MSFlexGrid1_Click(int indice) {
    if (indice < 0 || indice >= static_cast<int>(risultato_.griglie.size())) return;
    auto& stato = ordine_[static_cast<std::size_t>(indice)];
    // The grid opens sorted descending, yet the first click sorts it descending again.
    stato = stato == qn::StatoOrdine::Decrescente ? qn::StatoOrdine::Crescente : qn::StatoOrdine::Decrescente;
    qn::GrigliaSviluppo& gs = risultato_.griglie[static_cast<std::size_t>(indice)];
    qn::OrdinaSviluppo(gs.righe, stato == qn::StatoOrdine::Decrescente);
    riempi(indice);
    FlexGrid* g = MSFlexGrid1[static_cast<std::size_t>(indice)];
    g->setTextMatrix(0, 1, qs(qn::IntestazioneSviluppo(gs.dimensione, stato)));
    g->setCurrentCell(0, 1);
}

void ReruderuSerie::disponi() {
    // Each grid as wide as its two columns; where the texts are fitted and the widest
    // sub-group would go under the frame and the vertical scroll bar, as much wider as it
    // needs. Neighbours still overlap by 20 twips.
    int x = 0;
    for (std::size_t g = 0; g < MSFlexGrid1.size(); ++g) {
        FlexGrid* grid = MSFlexGrid1[g];
        int larghezza = px(480 + qn::LarghezzaSottogruppo(static_cast<int>(g) + 2));
        if (TestiDaAdattare()) {
            int righe = 2 * grid->frameWidth();
            for (int r = 0; r < grid->rows() && righe <= grid->height(); ++r) righe += grid->rowHeight(r);
            const int barra = righe > grid->height() ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
            larghezza = std::max(larghezza, grid->colWidth(0) + grid->larghezzaTesti(1) + 2 * grid->frameWidth() + barra);
        }
        grid->setGeometry(x, 0, larghezza, px(AltezzaGriglia));
        x += larghezza - px(20);
    }
    // Only the grids developed fit in the window.
    const int ultima = qn::DimensioneMassimaPer(static_cast<int>(numeri_.size())) - 2;
    const QRect r = MSFlexGrid1[static_cast<std::size_t>(ultima)]->geometry();
    for (int g = ultima + 1; g < 6; ++g) MSFlexGrid1[static_cast<std::size_t>(g)]->hide();
    setFixedSize(r.right() + 1, px(AltezzaGriglia));
    // A fixed border and no maximise button; Esc closes it as every result window.
    AspettoCornice aspetto = AspettoDi(this);
    aspetto.bordoFisso = true;
    aspetto.massimizza = false;
    ImpostaAspetto(this, aspetto);
    if (auto* s = CorniceDi(this)) {
        s->adjustSize();
        // Centred on the screen, a little left and 1000 twips above its middle, wholly in
        // sight in the work area.
        const QSize area = principale()->area()->viewport()->size();
        const QSize schermo = DimensioneSchermo(this);
        const int x = (schermo.width() - s->width()) / 2 - px(70), y = (schermo.height() - s->height()) / 2 - px(1000);
        s->move(std::clamp(x, 0, std::max(0, area.width() - s->width())), std::clamp(y, 0, std::max(0, area.height() - s->height())));
    }
}

}  // namespace qnui
