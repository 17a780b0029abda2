#include "ui/series/FinestraSpoglio.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "ui/series/ServiziSerie.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {


struct EsitoSpoglio {
    qn::TabellaSpoglio tabella;
};

// One grid of the result: its rows of text, `fisse` fixed rows, the values of the wheel
// rows.
void Riempi(FlexGrid* g, const std::vector<std::vector<std::string>>& righe, const std::vector<std::array<int64_t, 5>>& valori,
            int fisse, const QColor& ruote) {
    g->setRedraw(false);
    g->setRows(static_cast<int>(righe.size()));
    g->setCols(5);
    // No fixed column: the span text of row 0 spans the whole grid.
    g->setFixedRows(fisse);
    g->setFixedCols(0);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    g->setMergeCol(0, true);
    for (int c = 0; c < 5; ++c) {
        g->setColWidth(c, px(c == 3 ? 2000 : 1800));
        g->setColAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < static_cast<int>(righe.size()); ++r)
        for (int c = 0; c < 5; ++c) g->setTextMatrix(r, c, qs(righe[r][c]));
    for (int i = 0; i < static_cast<int>(valori.size()); ++i) {
        const int r = fisse + i;
        g->setCellBackColor(r, 0, ruote);
        for (int c = 1; c <= 3; ++c) g->setValue(r, c, static_cast<qlonglong>(valori[i][c]));
    }
    // The class label in the fixed column, large.
    for (int r = fisse - 2; r < fisse; ++r) g->setCellFontSize(r, 0, 14);
    if (fisse == 3)
        for (int c = 0; c < 5; ++c) g->setCellFontSize(0, c, 8);
    int altezza = 0, larghezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    for (int c = 0; c < 5; ++c) larghezza += g->colWidth(c);
    g->setFixedSize(larghezza + 2 * g->frameWidth(), altezza + 2 * g->frameWidth());
    g->setRedraw(true);
}

}  // namespace

FinestraSpoglio::FinestraSpoglio(Ospite* principale, std::vector<int> numeri)
    : FinestraCalcolo(principale, QString()), numeri_(std::move(numeri)) {
    intitola(QStringLiteral("FinestraSpoglio"), QString());
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid1_Click(c); });
    connect(MSFlexGrid2, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid2_Click(c); });
}

FinestraSpoglio* FinestraSpoglio::Apri(Ospite* principale, const std::vector<int>& numeri) {
    auto* f = new FinestraSpoglio(principale, numeri);
    if (!f->avvia()) return nullptr;
    StatoSerie::Di(principale)->FinestraSpoglioSerie.imposta(f);
    return f;
}

bool FinestraSpoglio::avvia() {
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
    ordinePrima_ = ordineSeconda_ = {};
    mostra();
}

void FinestraSpoglio::mostra() {
    const qn::TabellaSpoglio& t = tabella_;
    setWindowTitle(qs(t.titolo));
    const QColor ruote = palette().color(QPalette::Inactive, QPalette::Mid);
    Riempi(MSFlexGrid1, t.prima, t.valoriPrima, 3, ruote);
    if (t.seconda.empty()) {
        MSFlexGrid2->hide();
    } else {
        Riempi(MSFlexGrid2, t.seconda, t.valoriSeconda, 2, ruote);
        MSFlexGrid2->show();
    }
}

void FinestraSpoglio::disponi() {
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        s->move(0, 0);
        s->adjustSize();
    }
}

void FinestraSpoglio::MSFlexGrid1_Click(int colonna) { ordina(true, colonna); }

void FinestraSpoglio::MSFlexGrid2_Click(int colonna) { ordina(false, colonna); }

void FinestraSpoglio::ordina(bool prima, int colonna) {
    if (colonna < 1 || colonna > 4) return;
    auto& righe = prima ? tabella_.prima : tabella_.seconda;
    auto& valori = prima ? tabella_.valoriPrima : tabella_.valoriSeconda;
    qn::OrdineColonne& ordine = prima ? ordinePrima_ : ordineSeconda_;
    if (valori.empty()) return;
    ordine = qn::ClicSuColonna(ordine, colonna);
    qn::OrdinaRigheSpoglio(righe, valori, colonna, ordine.crescente);
    // The marker row is the last heading row.
    auto& segni = righe[righe.size() - valori.size() - 1];
    for (int c = 1; c <= 4; ++c) segni[static_cast<std::size_t>(c)] = std::string(qn::SegnoColonna(ordine, c));
    mostra();
}

}  // namespace qnui
