/*
 * Computes, for each wheel, the figures on repeated extracts or ambos over the session's search
 * range and shows them in a sortable grid. Choosing an option or pressing the update button starts
 * a run; its result is stored and the wheels go back to their natural order. A click on a column
 * reorders only the list of wheels and draws the stored result again, with no new computation. The
 * layout must come first, because it loads the empty table that sizes the grid and then starts the
 * first run.
 */
#include "ui/stats/Ripetizioni.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Misure.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Messaggi.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

void Grassetto(QRadioButton* b, bool si) {
    QFont f = b->font();
    f.setBold(si);
    b->setFont(f);
    b->adjustSize();  // bold text is wider: the option grows to show it whole
}

}  // namespace

Ripetizioni::Ripetizioni(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuRipetizioni"), QString()) {
    intitola(QStringLiteral("Ripetizioni"), QStringLiteral("Ripetizioni "));

    MSFlexGrid1 = new FlexGrid(this);
    Option1[0] = new QRadioButton(QStringLiteral("Ripetizione Estratto"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Ripetizione Ambo"), this);
    for (int i = 0; i < 2; ++i) {
        QPalette p = Option1[i]->palette();
        p.setColor(QPalette::WindowText, i == 0 ? Colori::Blu : Colori::Marrone);
        Option1[i]->setPalette(p);
    }
    CreaPulsantiStandard(this, Command1, Command2, Command3);

    CreaCorniceIntervallo(this, 3375, Frame1, Label1, Label2, Label3);
    Nomina(Frame1, "Frame1");
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    for (int i = 0; i < 2; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool scelto) {
            // A switch from one option to the other emits toggled twice, once for the button going
            // off and once for the one coming on. Only the latter may start a run.
            if (scelto) Protetto(this, [&] { Option1_Click(i); });
        });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });

    // Nothing that starts a run or reorders the grid works while a run is going on.
    aggiungiComando(Command1);
    aggiungiComando(Option1[0]);
    aggiungiComando(Option1[1]);
    // The grid is blocked as well, since a click on it sorts the result that the run is about to
    // replace.
    aggiungiComando(MSFlexGrid1);
}

void Ripetizioni::primaApertura() {
    prelevaIntervallo();
    Protetto(this, [this] { ImpostaForm(); });
}

void Ripetizioni::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    const qn::TabellaCelle tabella = qn::TabellaRipetizioni();
    CaricaTabella(*g, tabella);
    MisureSenzaScarti(*g, tabella);
    // The grid is made exactly as large as its columns and rows plus the frame on both sides, so
    // the whole table shows without scrolling.
    int larghezza = 0, altezza = 0;
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(px(100), px(100), larghezza + bordo, altezza + bordo);

    // The sizes must be settled first: the second option is placed below the first by its height.
    // Both lie over the grid's top left corner and are raised so that it does not cover them.
    Option1[0]->adjustSize();
    Option1[1]->adjustSize();
    Option1[0]->move(g->x() + px(50), g->y() + px(50));
    Option1[1]->move(g->x() + px(50), Option1[0]->y() + Option1[0]->height() + px(50));
    Option1[0]->raise();
    Option1[1]->raise();

    DisponiSottoGriglia(g, Command1, Command2, Command3, Frame1);

    // The width is the larger of two needs: the grid with its left margin repeated on the right,
    // or the right edge of the range frame.
    const QSize dimensioni(std::max(2 * g->x() + g->width() + px(80), Frame1->x() + Frame1->width() + px(100)),
                           g->y() + g->height() + Command1->height() + px(800));
    setMinimumSize(dimensioni);
    adattaSottofinestra();
    g->setRedraw(true);

    // Selecting the first option runs the extract computation.
    if (Option1[0]->isChecked())
        Option1_Click(0);
    else
        Option1[0]->setChecked(true);
}

// Range and type are read here and captured by value, so changing them during a run does not
// affect it. The colour travels with the callback for the same reason: the figures get the colour
// of the type they were computed for.
bool Ripetizioni::Command1_Click() {
    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();
    const bool ambo = Option1[1]->isChecked();
    const qn::TipoRipetizione tipo = ambo ? qn::TipoRipetizione::Ambo : qn::TipoRipetizione::Estratto;
    const QColor colore = ambo ? Colori::Marrone : Colori::Blu;
    return esegui<qn::RisultatoRipetizioni>(
        FinestraAvanzamento::Loading,
        [snap, inizio, fine, tipo](qn::Avanzamento& av) {
            return qn::CalcolaRipetizioni(*snap, inizio, fine, tipo, av);
        },
        // A stopped run shows nothing: the previous table stays as it was.
        AlTermine<qn::RisultatoRipetizioni>(
            this, [this, colore](const qn::RisultatoRipetizioni& r) { riempi(r, colore); }));
}

void Ripetizioni::riempi(const qn::RisultatoRipetizioni& ris, const QColor& colore) {
    ris_ = ris;
    colore_ = colore;
    // Position 0 holds wheel 1, position 1 wheel 2 and so on; sorting later permutes these
    // numbers.
    for (int w = 1; w <= qn::NumeroRuote; ++w) ruote_[static_cast<std::size_t>(w - 1)] = w;
    ordine_ = {};
    mostra();
}

// Needs a stored result, which it reads without a check: riempi sets it first and the click
// handler returns early without one. The whole table is written from the top left cell, headings
// included, because the sort markers are in them.
void Ripetizioni::mostra() {
    CaricaCelle(*MSFlexGrid1, qn::TabellaRipetizioni(*ris_, ruote_, ColoreDaQt(colore_), ordine_), 0, 0);
}

void Ripetizioni::Command2_Click() { ApriGuidaFinestra(this); }

void Ripetizioni::Command3_Click() { chiudiFinestra(); }

void Ripetizioni::Option1_Click(int indice) {
    // Does nothing for an option that is not selected, so the bold face and the computation cannot
    // disagree with the buttons.
    if (!Option1[static_cast<std::size_t>(indice)]->isChecked()) return;
    Grassetto(Option1[0], indice == 0);
    Grassetto(Option1[1], indice == 1);
    Command1_Click();
}

void Ripetizioni::MSFlexGrid1_Click(int, int colonna) {
    if (!ris_ || colonna < 0 || colonna >= MSFlexGrid1->cols()) return;
    // The wheel column's heading is a blank until another column is sorted: a click on it
    // then sorts from the largest down, as on a heading ending in anything but "=" or "»".
    if (colonna == 0 && ordine_.colonna < 0)
        ordine_ = {0, false};
    else
        ordine_ = qn::ClicSuColonna(ordine_, colonna);
    // Only ruote_ changes order; ris_ stays as computed. The column number is cast directly, so
    // the values of ColonnaRipetizioni must follow the order of the grid's columns.
    qn::OrdinaRipetizioni(ruote_, *ris_, static_cast<qn::ColonnaRipetizioni>(colonna), ordine_.crescente);
    mostra();
}

Ripetizioni* ApriRipetizioni(Ospite* principale) { return FinestraFiglia::Mostra<Ripetizioni>(principale); }

}  // namespace qnui
