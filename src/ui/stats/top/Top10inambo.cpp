/*
 * Shows a table of the most delayed numbers beside two grids that list the pairs of two chosen
 * numbers. A click in the table only records the choice in capi_ and heads one pair grid, with
 * griglia_ remembering which grid was served last; Elabora then computes the pairs for both. The
 * choices are looked up in tabella_, so ImpostaTopTen has to fill it before any choice is made, as
 * primaApertura does.
 */
#include "ui/stats/top/Top10inambo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "stats/RitardiAttuali.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/stats/presence/DocumentiResoconti.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

QFont Verdana(double punti) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(punti);
    return f;
}

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Selezionare gli elementi ritardatari col mouse per elaborarne gli ambi");
}

}  // namespace

Top10inambo::Top10inambo(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTop10Ambo"), Descrizione()) {
    intitola(QStringLiteral("Top10inambo"), QStringLiteral("Estratti Top in Ambo"));
    // A child widget does not paint the Window colour of its palette unless this is on, so the
    // silver background depends on it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colori::Argento);
    setPalette(p);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid3 = new FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) g->setFont(Verdana(8.25));

    Command1[0] = new QPushButton(QStringLiteral("Elabora Ambi"), this);
    Command1[0]->setToolTip(QStringLiteral("Visualizza Ambi"));
    Command1[1] = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[2] = new QPushButton(this);
    ImpostaAiuto(Command1[2], QStringLiteral("Guida In Linea"));
    for (int i = 0; i < 3; ++i) {
        Nomina(Command1[i], "Command1", i);
        Command1[i]->setFont(Verdana(9.75));
        Command1[i]->resize(px(1095), px(735));
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [this] { Elabora(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Aiuto(); });

    Frame4 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->resize(px(8900), px(800));
    Label1 = Nomina(new QLabel(QStringLiteral("Estrazione Iniziale :"), Frame4), "Label1");
    Label2 = Nomina(new QLabel(QStringLiteral("Estrazione Finale :"), Frame4), "Label2");
    Label3 = Nomina(new QLabel(QStringLiteral("Estrazioni Analizzate :"), Frame4), "Label3");
    Label1->setGeometry(px(120, 360, 2900, 255));
    Label2->setGeometry(px(3120, 360, 2900, 255));
    Label3->setGeometry(px(6120, 360, 2700, 255));
    // The list type is spelled out because the pointers have different classes and the compiler
    // could not deduce a common one. The labels are filled as well as the frame, so that the olive
    // covers the whole box.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame4, Label1, Label2, Label3}) {
        w->setAutoFillBackground(true);
        QPalette q = w->palette();
        q.setColor(QPalette::Window, Colori::Oliva);
        w->setPalette(q);
    }
    for (QLabel* l : {Label1, Label2, Label3}) l->setFont(Verdana(8.25));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    mostraIntervalloIn(Label1, Label2, Label3);

    // Only the table of delays reacts to clicks; the pair grids just display.
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid1_Click(r, c); }); });
}

void Top10inambo::primaApertura() {
    // The range is taken before Elabora, further down, reads its bounds from the session.
    prelevaIntervallo();
    Protetto(this, [this] {
        ImpostaTopTen();
        // The first list takes the first "Top Ten" number, the second the first "Tutte" one.
        capi_[0] = qn::CapogiocoScelto(tabella_, {qn::GruppoTopTen, 1});
        capi_[1] = qn::CapogiocoScelto(tabella_, {qn::GruppoTutte, 1});
        // Marks the second grid as the last one served, so the first click computes 1 - 1 = 0 and
        // replaces the first list, the next click the second, and so on in turn.
        griglia_ = 1;
        intestazione(0);
        intestazione(1);
        Elabora();
    });
}

void Top10inambo::ImpostaTopTen() {
    const auto archivio = sessione().archivio();
    // The delays are taken at the archive's last draw, not at the end of the search range.
    // Elabora, by contrast, searches the pairs between inizio() and fine(), so the two sides of
    // the window can cover different draws.
    tabella_ = qn::CalcolaTabellaTopTen(qn::CalcolaRitardiAttuali(*archivio, archivio->ultimo));

    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    CaricaTabella(*g, qn::TabellaTopTenEstratti(tabella_));
    int larghezza = 0;
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    int altezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(0, 0, larghezza + bordo, altezza + bordo);

    // Running left edge for the pair grids: the first starts 150 twips after the table, the second
    // 200 twips after the first.
    int sinistra = g->x() + g->width() + px(150);
    for (FlexGrid* a : {MSFlexGrid2, MSFlexGrid3}) {
        // Repainting stays off when this method ends; riempiAmbi turns it on once the pairs are
        // loaded.
        a->setRedraw(false);
        CaricaTabella(*a, qn::TabellaAmbiCapogioco(std::nullopt, nullptr));
        a->setGeometry(sinistra, g->y(), px(1000) + px(1800) + px(350), g->height());
        sinistra = a->x() + a->width() + px(200);
    }

    const int sotto = g->y() + g->height() + px(50);
    Command1[0]->move(px(100), sotto);
    Command1[1]->move(Command1[0]->x() + Command1[0]->width() + px(200), sotto);
    Command1[2]->move(Command1[1]->x() + Command1[1]->width() + px(200), sotto);
    Frame4->move(Command1[2]->x() + Command1[2]->width() + px(100), sotto);
    // The window's size is drawn with its frame: the room inside is that less the frame. What
    // the texts grew stays whole.
    const QSize cornice = AttornoDellaCornice(this);
    // The gaps between the grids use 150 + 200 = 350 of the 780 twips, leaving 430 for the right
    // margin and the window frame. In height, 50 of the 630 lie between table and buttons. The
    // inner maximum keeps the controls whole when a thick frame or wide texts would make that size
    // too small.
    setMinimumSize(std::max(g->x() + g->width() + MSFlexGrid2->width() + MSFlexGrid3->width() + px(780) - cornice.width(),
                            std::max(MSFlexGrid3->x() + MSFlexGrid3->width(), Frame4->x() + Frame4->width())),
                   std::max(g->y() + g->height() + Command1[0]->height() + px(630) - cornice.height(),
                            std::max(Command1[0]->y() + Command1[0]->height(), Frame4->y() + Frame4->height())));
    resize(minimumSize());
    g->setRedraw(true);
    adattaSottofinestra();
}

// The null pointer stands for pairs not yet computed. Reloading the grid this way keeps the
// previous number's pairs from standing under the new heading.
void Top10inambo::intestazione(int griglia) {
    CaricaTabella(*grigliaAmbi(griglia), qn::TabellaAmbiCapogioco(capi_[static_cast<std::size_t>(griglia)], nullptr));
}

// Both tests come before any state changes: a click outside the selectable cells, or on a place
// without a number, leaves the choices and the turn of the grids as they were.
void Top10inambo::MSFlexGrid1_Click(int riga, int colonna) {
    const auto scelta = qn::SceltaDaClic(riga, colonna);
    if (!scelta) return;
    const auto capo = qn::CapogiocoScelto(tabella_, *scelta);
    if (!capo) return;
    // Swaps between 0 and 1, the only values that are valid indexes into capi_.
    griglia_ = 1 - griglia_;
    capi_[static_cast<std::size_t>(griglia_)] = capo;
    intestazione(griglia_);
}

// Builds the heading again together with the rows, from the stored choice, so capi_ must already
// be set for this grid. An empty vector is still passed as a non-null pointer, unlike in
// intestazione.
void Top10inambo::riempiAmbi(int griglia, const std::vector<qn::VoceTop>& ambi) {
    FlexGrid* a = grigliaAmbi(griglia);
    a->setRedraw(false);
    CaricaTabella(*a, qn::TabellaAmbiCapogioco(capi_[static_cast<std::size_t>(griglia)], &ambi));
    a->setRedraw(true);
}

void Top10inambo::Elabora() {
    // The message appears only when neither list has a number; with a single choice the loop skips
    // the other grid and fills one.
    if (!capi_[0] && !capi_[1]) {
        MostraMessaggio(this, QStringLiteral("Selezionare Estratto col Mouse"), QMessageBox::Warning);
        return;
    }
    // One handle serves both passes, so the two lists come from the same archive.
    const auto archivio = sessione().archivio();
    for (int i = 0; i < 2; ++i) {
        const auto& capo = capi_[static_cast<std::size_t>(i)];
        if (!capo) continue;
        // Both lists are computed again on every press, even if one choice is unchanged, because
        // the bounds are read from the session now and may have moved since the last time.
        riempiAmbi(i, qn::AmbiDelCapogioco(*archivio, sessione().inizio(), sessione().fine(), capo->numero, capo->ruota));
    }
}

void Top10inambo::Aiuto() { ApriGuidaResoconto(this); }

Top10inambo* ApriTop10inambo(Ospite* principale) { return FinestraFiglia::Mostra<Top10inambo>(principale); }

}  // namespace qnui
