/*
 * Runs one series scan on the worker and shows its two tables, one above the other, in a window
 * cut to their size. Apri creates the window and starts the run; the worker builds the tables,
 * riempi keeps them in tabella_ and mostra loads the grids from there. A click sorts the rows in
 * tabella_ and calls mostra again, so a new order needs no second scan.
 */
#include "ui/series/FinestraSpoglio.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "ui/series/ServiziSerie.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


struct EsitoSpoglio {
    qn::TabellaSpoglio tabella;
};

// One grid of the result, the wheel names on `ruote`, the grid as large as its cells.
void Riempi(FlexGrid* g, const qn::TabellaCelle& t, const QColor& ruote) {
    // Redrawing stays off until the final size is set, so a half-loaded grid is not painted.
    g->setRedraw(false);
    CaricaTabella(*g, t);
    for (int r = t.righeFisse; r < t.righe; ++r) g->setCellBackColor(r, 0, ruote);
    int altezza = 0, larghezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    // The scroll bars are off, so a row or column missing from the sums would be out of reach. The
    // frame counts on both sides: rows totalling 170 pixels with a frame of 1 give a height of
    // 172.
    g->setFixedSize(larghezza + 2 * g->frameWidth(), altezza + 2 * g->frameWidth());
    g->setRedraw(true);
}

}  // namespace

FinestraSpoglio::FinestraSpoglio(Ospite* principale, std::vector<int> numeri)
    : FinestraCalcolo(principale, QString()), numeri_(std::move(numeri)) {
    intitola(QStringLiteral("FinestraSpoglio"), QString());
    MSFlexGrid1 = new FlexGrid(this);
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    MSFlexGrid2 = new FlexGrid(this);
    Nomina(MSFlexGrid2, "MSFlexGrid2");
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MSFlexGrid1);
    layout->addWidget(MSFlexGrid2);
    layout->addStretch();
    // The window takes its size from the layout, so it follows when mostra resizes a grid or hides
    // the second one.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid1_Click(c); });
    connect(MSFlexGrid2, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid2_Click(c); });
}

FinestraSpoglio* FinestraSpoglio::Apri(Ospite* principale, const std::vector<int>& numeri) {
    auto* f = new FinestraSpoglio(principale, numeri);
    // On false the base class has already scheduled the deletion of the window, so f must be
    // neither used nor deleted here.
    if (!f->avvia()) return nullptr;
    StatoSerie::Di(principale)->FinestraSpoglioSerie.imposta(f);
    return f;
}

bool FinestraSpoglio::avvia() {
    // The worker gets its own copy of the numbers, because the window may be closed while the scan
    // runs. Only the second lambda touches the window, and calcola calls it only if the window
    // still exists.
    const std::vector<int> numeri = numeri_;
    return calcolaSulloSpan<EsitoSpoglio>(
        [numeri](const qn::ArchivioInUso& a, qn::Avanzamento& av) {
            EsitoSpoglio e;
            const qn::RisultatoSpoglio r = qn::SpoglioSerie(*a.dati, a.span, numeri, av);
            e.tabella = qn::TabellaDelloSpoglio(*a.dati, r, a.personale);
            return e;
        },
        [this](const EsitoSpoglio& e) { riempi(e.tabella); });
}

void FinestraSpoglio::riempi(const qn::TabellaSpoglio& t) {
    tabella_ = t;
    // A new result comes in its own order, so an earlier sort no longer describes either grid.
    ordinePrima_ = ordineSeconda_ = {};
    mostra();
}

void FinestraSpoglio::mostra() {
    const qn::TabellaSpoglio& t = tabella_;
    setWindowTitle(qs(t.titolo));
    const QColor ruote = palette().color(QPalette::Inactive, QPalette::Mid);
    Riempi(MSFlexGrid1, t.prima, ruote);
    if (t.seconda.righe == 0) {
        MSFlexGrid2->hide();
    } else {
        Riempi(MSFlexGrid2, t.seconda, ruote);
        MSFlexGrid2->show();
    }
}

void FinestraSpoglio::disponi() {
    if (auto* s = CorniceDi(this)) {
        s->move(0, 0);
        s->adjustSize();
    }
}

void FinestraSpoglio::MSFlexGrid1_Click(int colonna) { ordina(true, colonna); }

void FinestraSpoglio::MSFlexGrid2_Click(int colonna) { ordina(false, colonna); }

void FinestraSpoglio::ordina(bool prima, int colonna) {
    if (colonna < 1 || colonna > 4) return;
    qn::TabellaCelle& t = prima ? tabella_.prima : tabella_.seconda;
    qn::OrdineColonne& ordine = prima ? ordinePrima_ : ordineSeconda_;
    // A table with nothing below its headings, such as an empty second one, has nothing to sort.
    if (t.righe <= t.righeFisse) return;
    // The order is updated first because both the sort and the markers read it. With two heading
    // rows, for example, righeFisse is 2 and the markers go into row 1.
    ordine = qn::ClicSuColonna(ordine, colonna);
    qn::OrdinaRigheSpoglio(t, colonna, ordine.crescente);
    // The marker row is the last heading row.
    for (int c = 1; c <= 4; ++c) t.testo(t.righeFisse - 1, c) = std::string(qn::SegnoColonna(ordine, c));
    mostra();
}

}  // namespace qnui
