#include "ui/stats/Ripetizioni.h"
#include "ui/widgets/Misure.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/app/PannelloRicerca.h"
#include "common/Testo.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

namespace {


const QColor GrigioChiaro(224, 224, 224);
const QColor Ciano(0, 255, 255);

const std::array<const char*, 10> NomiRuote = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                               "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

constexpr int Righe = 12;
constexpr int Colonne = 4;

void Numero(FlexGrid* g, int r, int c, int64_t v) {
    g->setTextMatrix(r, c, QString::number(v));
    g->setValue(r, c, QVariant::fromValue<qlonglong>(v));
}

void Grassetto(QRadioButton* b, bool si) {
    QFont f = b->font();
    f.setBold(si);
    b->setFont(f);
}

}  // namespace

const QColor Ripetizioni::ColoreEstratto(0, 0, 255);
const QColor Ripetizioni::ColoreAmbo(128, 0, 0);

Ripetizioni::Ripetizioni(MDIForm1* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuRipetizioni"), QString()) {
    setObjectName(QStringLiteral("Ripetizioni"));
    setWindowTitle(QStringLiteral("Ripetizioni "));
    setWindowIcon(principale->windowIcon());

    MSFlexGrid1 = new FlexGrid(this);
    Option1[0] = new QRadioButton(QStringLiteral("Ripetizione Estratto"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Ripetizione Ambo"), this);
    for (int i = 0; i < 2; ++i) {
        QPalette p = Option1[i]->palette();
        p.setColor(QPalette::WindowText, i == 0 ? ColoreEstratto : ColoreAmbo);
        Option1[i]->setPalette(p);
    }
    Command1 = new QPushButton(QStringLiteral("Aggiorna"), this);
    Command1->setToolTip(QStringLiteral("Visualizza i Dati"));
    Command2 = new QPushButton(this);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Command2->setToolTip(QStringLiteral("Guida In Linea"));
    Command3 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command3->setToolTip(QStringLiteral("Chiudi Finestra"));
    for (QPushButton* b : {Command1, Command2, Command3}) b->resize(px(1300), px(600));

    Frame1 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), this);
    Frame1->resize(px(3375), px(975));
    Label1 = new QLabel(QStringLiteral("Inizio :"), Frame1);
    Label2 = new QLabel(QStringLiteral("Fine :"), Frame1);
    Label3 = new QLabel(QStringLiteral("Analizzate :"), Frame1);
    Label1->setGeometry(px(120), px(240), px(3135), px(195));
    Label2->setGeometry(px(120), px(480), px(3135), px(195));
    Label3->setGeometry(px(120), px(720), px(3135), px(195));

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool scelto) {
            if (scelto) Protetto(this, [&] { Option1_Click(i); });
        });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    mostraIntervalloIn(Label1, Label2, Label3);

    // Nothing that starts a run or reorders the grid works while a run is going on.
    aggiungiComando(Command1);
    aggiungiComando(Option1[0]);
    aggiungiComando(Option1[1]);
    aggiungiComando(MSFlexGrid1);
}

void Ripetizioni::showEvent(QShowEvent* e) {
    FinestraFiglia::showEvent(e);
    if (aperta_) return;
    aperta_ = true;
    PrelevaDate(principale()->InizioIntervallo, principale()->FineIntervallo);
    Protetto(this, [this] { ImpostaForm(); });
}

void Ripetizioni::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setRows(Righe);
    g->setCols(Colonne);
    g->setFixedRows(2);
    g->setFixedCols(1);
    for (int c = 0; c < Colonne; ++c) {
        g->setColWidth(c, px(2100));
        g->setColAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < Righe; ++r) g->setRowHeight(r, px(400));
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(px(100), px(100), px(2100) * Colonne + bordo, px(400) * Righe + bordo);
    g->setMergeCells(true);
    for (int r = 0; r < Righe; ++r) g->setMergeRow(r, r == 0);

    Disegnagrid();

    Option1[0]->adjustSize();
    Option1[1]->adjustSize();
    Option1[0]->move(g->x() + px(50), g->y() + px(50));
    Option1[1]->move(g->x() + px(50), Option1[0]->y() + Option1[0]->height() + px(50));
    Option1[0]->raise();
    Option1[1]->raise();

    const int sotto = g->y() + g->height() + px(150);
    Command1->move(g->x(), sotto);
    Command2->move(Command1->x() + Command1->width() + px(200), sotto);
    Command3->move(Command2->x() + Command2->width() + px(200), sotto);
    Frame1->move(Command3->x() + Command3->width() + px(150), Command3->y() - px(100));

    const QSize dimensioni(std::max(2 * g->x() + g->width() + px(80), Frame1->x() + Frame1->width() + px(100)),
                           g->y() + g->height() + Command1->height() + px(800));
    setMinimumSize(dimensioni);
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        s->move(0, 0);
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    }
    g->setRedraw(true);

    // Selecting the first option runs the extract computation.
    if (Option1[0]->isChecked())
        Option1_Click(0);
    else
        Option1[0]->setChecked(true);
}

void Ripetizioni::Disegnagrid() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    static const char* Titoli[] = {"Ritardo =", "Storico =", "Sortite ="};
    for (int c = 1; c < Colonne; ++c) {
        g->setTextMatrix(0, c, QStringLiteral("Ripetizioni per Ritardo / Ritardo Storico / Sortite"));
        g->setCellFontSize(0, c, 10);
        g->setTextMatrix(1, c, QString::fromLatin1(Titoli[c - 1]));
        for (int r = 2; r < Righe; ++r) {
            g->setCellFontSize(r, 0, 14);
            g->setCellBackColor(r, c, GrigioChiaro);
        }
    }
    g->setMergeCol(0, true);
    g->setTextMatrix(0, 0, QStringLiteral(" "));
    g->setTextMatrix(1, 0, QStringLiteral(" "));
    for (int r = 2; r < Righe; ++r) g->setTextMatrix(r, 0, QString::fromLatin1(NomiRuote[static_cast<std::size_t>(r - 2)]));
    g->setRedraw(true);
}

bool Ripetizioni::Command1_Click() {
    auto snap = principale()->archivio();
    if (!snap) return false;
    const int32_t inizio = principale()->InizioIntervallo;
    const int32_t fine = principale()->FineIntervallo;
    const bool ambo = Option1[1]->isChecked();
    const qn::TipoRipetizione tipo = ambo ? qn::TipoRipetizione::Ambo : qn::TipoRipetizione::Estratto;
    const QColor colore = ambo ? ColoreAmbo : ColoreEstratto;
    return esegui<qn::RisultatoRipetizioni>(
        FinestraAvanzamento::Loading,
        [snap, inizio, fine, tipo](qn::Avanzamento& av) {
            return qn::CalcolaRipetizioni(*snap, inizio, fine, tipo, &av.stop);
        },
        [this, colore](Esito<qn::RisultatoRipetizioni> e) {
            if (!e.errore.isEmpty()) {
                MostraErrore(this, e.errore);
                return;
            }
            // A stopped run shows nothing: the previous table stays as it was.
            if (e.fermato || !e.valore || !e.valore->completo) return;
            riempi(*e.valore, colore);
        });
}

void Ripetizioni::riempi(const qn::RisultatoRipetizioni& ris, const QColor& colore) {
    Disegnagrid();
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int r = 2; r < Righe; ++r) {
        const qn::RipetizioniRuota& v = ris.ruote[static_cast<std::size_t>(r - 2)];
        Numero(g, r, 1, v.ritardo);
        Numero(g, r, 2, v.storico);
        Numero(g, r, 3, v.sortite);
        if (v.evidenziato()) g->setCellBackColor(r, 2, Ciano);
        for (int c = 1; c < Colonne; ++c) g->setCellForeColor(r, c, colore);
    }
    g->setRedraw(true);
}

void Ripetizioni::Command2_Click() { emit aiutoRichiesto(QStringLiteral("Ripetizione estratti e ambi")); }

void Ripetizioni::Command3_Click() {
    if (parentWidget()) parentWidget()->close();
    else close();
}

void Ripetizioni::Option1_Click(int indice) {
    if (!Option1[static_cast<std::size_t>(indice)]->isChecked()) return;
    Grassetto(Option1[0], indice == 0);
    Grassetto(Option1[1], indice == 1);
    Command1_Click();
}

void Ripetizioni::MSFlexGrid1_Click(int, int colonna) {
    FlexGrid* g = MSFlexGrid1;
    if (colonna < 0 || colonna >= g->cols()) return;
    g->setRedraw(false);
    const QString t = g->TextMatrix(1, colonna);
    const bool crescente = t.endsWith(QStringLiteral("»")) || t.endsWith(QStringLiteral("="));
    g->sort(colonna, crescente ? FlexGrid::Ordine::NumericoCrescente : FlexGrid::Ordine::NumericoDecrescente);
    g->setTextMatrix(1, colonna, t.chopped(t.isEmpty() ? 0 : 1) + (crescente ? QStringLiteral("«") : QStringLiteral("»")));
    for (int c = 0; c < g->cols(); ++c) {
        if (c == colonna) continue;
        const QString altro = g->TextMatrix(1, c);
        g->setTextMatrix(1, c, altro.chopped(altro.isEmpty() ? 0 : 1) + QStringLiteral("="));
    }
    g->setRedraw(true);
}

Ripetizioni* ApriRipetizioni(MDIForm1* principale) { return FinestraFiglia::Mostra<Ripetizioni>(principale); }

}  // namespace qnui
