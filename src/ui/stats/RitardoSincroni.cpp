/*
 * Computes the synchronous delays of the wheels over the session's search range and writes them
 * into a grid whose headings and wheel names are loaded beforehand. The first opening lays out the
 * grid and starts a run at once; later runs come from the update button. While a run lasts the
 * main window's scrolling texts stand still, and the end of the run sets them going again. No
 * result is kept: the figures live only in the grid.
 */
#include "ui/stats/RitardoSincroni.h"
#include "ui/widgets/Misure.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Messaggi.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("I ritardi sincroni sono costituiti da quegli estratti che sono sortiti allo stesso") +
           QStringLiteral(" ritardo su ruota singola.  Pertanto avremo cinque livelli di ritardi sincroni:") +
           QStringLiteral(" livello cinque nel caso in cui tutta la cinquina estratta sia ancora in piedi ad un certo "
                          "ritardo….  fino ad arrivare al livello uno nel caso in cui sia") +
           QStringLiteral(" rimasto un solo numero ( estratto singolo ) ancora in piedi ad un certo ritardo.  Premere il "
                          "tasto <Aggiorna> per elaborare i dati ad ogni variazione d' impostazione di ricerca.");
}

}  // namespace

RitardoSincroni::RitardoSincroni(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuRitardoSincroni"), Descrizione()) {
    intitola(QStringLiteral("RitardoSincroni"), QStringLiteral("Sincronismo di Livello"));

    MSFlexGrid1 = new FlexGrid(this);
    CreaPulsantiStandard(this, Command1, Command2, Command3);

    CreaCorniceIntervallo(this, 3375, Frame1, Label1, Label2, Label3);
    Nomina(Frame1, "Frame1");
    Nomina(MSFlexGrid1, "MSFlexGrid1");

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    aggiungiComando(Command1);
}

// The layout has to precede the run, because the results are written into the cells it creates.
void RitardoSincroni::primaApertura() {
    prelevaIntervallo();
    Protetto(this, [this] {
        ImpostaForm();
        Command1_Click();
    });
}

void RitardoSincroni::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    const qn::TabellaCelle tabella = qn::IntestazioneSincroni();
    // The headings table gives the grid its rows and columns, so it must be loaded before their
    // sizes are added up below.
    CaricaTabella(*g, tabella);
    MisureSenzaScarti(*g, tabella);
    int larghezza = 0;
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    int altezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    // The frame takes its width on both sides; without this allowance the last row and column
    // would be partly hidden.
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(px(100), px(100), larghezza + bordo, altezza + bordo);

    DisponiSottoGriglia(g, Command1, Command2, Command3, Frame1);
    // The left margin is counted twice to leave the same space on the right. The height adds the
    // button row and 800 twips to the grid's lower edge.
    setMinimumSize(2 * g->x() + g->width() + px(80), g->y() + g->height() + Command1->height() + px(800));
    adattaSottofinestra();
    g->setRedraw(true);
}

bool RitardoSincroni::Command1_Click() { return CaricaSincroni(); }

bool RitardoSincroni::CaricaSincroni() {
    auto snap = sessione().archivio();
    // Without an archive no run starts, and the scrolling texts are not touched.
    if (!snap) return false;
    // The range is read before the start and copied into the job with the archive handle, so the
    // worker does not depend on the session while it computes.
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();

    // The scrolling is stopped only if the run really started, because the end callback of that
    // run is what restarts it. Stopping it after a refused start would leave this call with
    // nothing to set it moving again.
    const bool avviato = esegui<qn::RisultatoSincroni>(
        FinestraAvanzamento::Loading,
        [snap, inizio, fine](qn::Avanzamento& av) { return qn::CalcolaSincroni(*snap, inizio, fine, av); },
        // The ticker and both marquees turn again at the end, whatever state they had before
        // the run, also after a stopped one; a stopped run leaves the previous figures on
        // screen.
        avviaScorrimentiAllaFine(
            AlTermine<qn::RisultatoSincroni>(this, [this](const qn::RisultatoSincroni& r) { riempi(r); }), Scorrimenti{}));
    // The ticker and the marquees stand still while the run lasts.
    if (avviato) principale()->fermaScorrimentiDuranteLavoro();
    // False when there is no archive or the run could not start; true says only that it has begun,
    // not that figures are ready.
    return avviato;
}

// Writing starts at row 3, column 1, so the three heading rows and the column of wheel names keep
// what ImpostaForm loaded.
void RitardoSincroni::riempi(const qn::RisultatoSincroni& ris) {
    // The figures under the headings, beside the wheel names.
    CaricaCelle(*MSFlexGrid1, qn::TabellaSincroni(ris), 3, 1);
}

void RitardoSincroni::Command2_Click() { ApriGuidaFinestra(this); }

void RitardoSincroni::Command3_Click() { chiudiFinestra(); }

RitardoSincroni* ApriRitardoSincroni(Ospite* principale) {
    return FinestraFiglia::Mostra<RitardoSincroni>(principale);
}

}  // namespace qnui
