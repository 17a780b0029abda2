#include "ui/stats/RitardoSincroni.h"
#include "ui/widgets/Misure.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

#include "ui/app/PannelloRicerca.h"
#include "common/Testo.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

namespace {


const QColor GrigioChiaro(224, 224, 224);
const QColor RossoScuro(128, 0, 0);

const std::array<const char*, 10> NomiRuote = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                               "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

constexpr int Righe = 23;
constexpr int Colonne = 21;

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("I ritardi sincroni sono costituiti da quegli estratti che sono sortiti allo stesso") +
           QStringLiteral(" ritardo su ruota singola.  Pertanto avremo cinque livelli di ritardi sincroni:") +
           QStringLiteral(" livello cinque nel caso in cui tutta la cinquina estratta sia ancora in piedi ad un certo "
                          "ritardo….  fino ad arrivare al livello uno nel caso in cui sia") +
           QStringLiteral(" rimasto un solo numero ( estratto singolo ) ancora in piedi ad un certo ritardo.  Premere il "
                          "tasto <Aggiorna> per elaborare i dati ad ogni variazione d' impostazione di ricerca.");
}

void Numero(FlexGrid* g, int r, int c, int64_t v) {
    g->setTextMatrix(r, c, QString::number(v));
    g->setValue(r, c, QVariant::fromValue<qlonglong>(v));
}

}  // namespace

RitardoSincroni::RitardoSincroni(MDIForm1* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuRitardoSincroni"), Descrizione()) {
    setObjectName(QStringLiteral("RitardoSincroni"));
    setWindowTitle(QStringLiteral("Sincronismo di Livello"));
    setWindowIcon(principale->windowIcon());

    MSFlexGrid1 = new FlexGrid(this);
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
    mostraIntervalloIn(Label1, Label2, Label3);

    aggiungiComando(Command1);
}

void RitardoSincroni::showEvent(QShowEvent* e) {
    FinestraFiglia::showEvent(e);
    if (aperta_) return;
    aperta_ = true;
    PrelevaDate(principale()->InizioIntervallo, principale()->FineIntervallo);
    Protetto(this, [this] {
        ImpostaForm();
        Command1_Click();
    });
}

void RitardoSincroni::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setCols(Colonne);
    g->setRows(Righe);
    g->setFixedRows(3);
    g->setFixedCols(1);
    int larghezza = 0;
    for (int c = 0; c < Colonne; ++c) {
        g->setColWidth(c, px(c == 0 ? 1300 : 500));
        g->setColAlignment(c, Qt::AlignCenter);
        larghezza += g->colWidth(c);
    }
    int altezza = 0;
    for (int r = 0; r < Righe; ++r) {
        g->setRowHeight(r, px(r < 3 ? 400 : 250));
        altezza += g->rowHeight(r);
    }
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(px(100), px(100), larghezza + bordo, altezza + bordo);

    g->setMergeCells(true);
    for (int r = 0; r < Righe; ++r) g->setMergeRow(r, r <= 1);
    for (int c = 0; c < Colonne; ++c) g->setMergeCol(c, c == 0);

    static const char* Campi[] = {"Rit.", "Sto.", "Qt.", "Qt/S"};
    for (int c = 1; c < Colonne; ++c) {
        const int livello = (c - 1) / 4 + 1;
        const int campo = (c - 1) % 4;
        g->setTextMatrix(0, c, QStringLiteral("Sincroni per Ritardo/Ritardo Storico/Quantità/Storico Quantità"));
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(0, c, 12);
        g->setTextMatrix(1, c, QStringLiteral("Livello ") + QString::number(livello));
        g->setTextMatrix(2, c, QString::fromLatin1(Campi[campo]));
        g->setCellFontSize(2, c, 8);
        if (livello % 2 == 0)
            for (int r = 3; r < Righe; ++r) g->setCellBackColor(r, c, GrigioChiaro);
    }
    for (int r = 0; r < 3; ++r) g->setTextMatrix(r, 0, QStringLiteral(" "));
    for (int w = 1; w <= 10; ++w) {
        for (int r : {2 * w + 1, 2 * w + 2}) {
            g->setTextMatrix(r, 0, QString::fromLatin1(NomiRuote[static_cast<std::size_t>(w - 1)]));
            g->setCellFontSize(r, 0, 12);
        }
        g->setMergeRow(2 * w + 2, true);
    }

    const int sotto = g->y() + g->height() + px(150);
    Command1->move(g->x(), sotto);
    Command2->move(Command1->x() + Command1->width() + px(200), sotto);
    Command3->move(Command2->x() + Command2->width() + px(200), sotto);
    Frame1->move(Command3->x() + Command3->width() + px(150), Command3->y() - px(100));
    setMinimumSize(2 * g->x() + g->width() + px(80), g->y() + g->height() + Command1->height() + px(800));
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        s->move(0, 0);
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    }
    g->setRedraw(true);
}

bool RitardoSincroni::Command1_Click() { return CaricaSincroni(); }

bool RitardoSincroni::CaricaSincroni() {
    auto snap = principale()->archivio();
    if (!snap) return false;
    const int32_t inizio = principale()->InizioIntervallo;
    const int32_t fine = principale()->FineIntervallo;

    // The marquees stand still while the run lasts.
    MDIForm1* p = principale();
    const bool t2 = p->Timer2.isActive();
    const bool t3 = p->Timer3.isActive();
    auto riprendi = [p, t2, t3] {
        if (t2) p->Timer2.start();
        if (t3) p->Timer3.start();
    };
    p->Timer2.stop();
    p->Timer3.stop();
    const bool avviato = esegui<qn::RisultatoSincroni>(
        FinestraAvanzamento::Loading,
        [snap, inizio, fine](qn::Avanzamento& av) { return qn::CalcolaSincroni(*snap, inizio, fine, &av.stop); },
        [this](Esito<qn::RisultatoSincroni> e) {
            if (!e.errore.isEmpty()) {
                MostraErrore(this, e.errore);
                return;
            }
            // A stopped run leaves the previous figures on screen.
            if (e.fermato || !e.valore || !e.valore->completo) return;
            riempi(*e.valore);
        });
    if (avviato)
        connect(Lavoro::Condiviso(), &Lavoro::finito, p, riprendi, Qt::SingleShotConnection);
    else
        riprendi();
    return avviato;
}

void RitardoSincroni::riempi(const qn::RisultatoSincroni& ris) {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int k = 1; k <= qn::LivelliSincroni; ++k) {
        const int c0 = 4 * k - 3;
        for (int w = 1; w <= 10; ++w) {
            const int r = 2 * w + 1;
            const qn::CellaSincroni& cella = ris.cella(w, k);
            // No draw at this level: "Rit." stays blank beside "Qt." 0.
            if (cella.ritardo)
                Numero(g, r, c0, *cella.ritardo);
            else
                g->setTextMatrix(r, c0, QString());
            g->setCellForeColor(r, c0, RossoScuro);
            g->setCellFontBold(r, c0, true);
            Numero(g, r, c0 + 1, cella.storico);
            Numero(g, r, c0 + 2, cella.quantita);
            Numero(g, r, c0 + 3, cella.quantitaStorica);
            const QString numeri = QString::fromStdString(cella.testoNumeri());
            for (int c = c0; c < c0 + 4; ++c) {
                g->setTextMatrix(r + 1, c, numeri);
                g->setCellFontBold(r + 1, c, true);
            }
        }
    }
    g->setRedraw(true);
}

void RitardoSincroni::Command2_Click() { emit aiutoRichiesto(QStringLiteral("Sincronismo di livello")); }

void RitardoSincroni::Command3_Click() {
    if (parentWidget()) parentWidget()->close();
    else close();
}

RitardoSincroni* ApriRitardoSincroni(MDIForm1* principale) {
    return FinestraFiglia::Mostra<RitardoSincroni>(principale);
}

}  // namespace qnui
