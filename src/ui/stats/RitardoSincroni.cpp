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

}  // namespace

RitardoSincroni::RitardoSincroni(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuRitardoSincroni"), Descrizione()) {
    intitola(QStringLiteral("RitardoSincroni"), QStringLiteral("Sincronismo di Livello"));

    MSFlexGrid1 = new FlexGrid(this);
    CreaPulsantiStandard(this, Command1, Command2, Command3);

    CreaCorniceIntervallo(this, 3375, Frame1, Label1, Label2, Label3);

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    aggiungiComando(Command1);
}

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
            g->setTextMatrix(r, 0, QString::fromStdString(qn::NomiRuoteEstesi()[w]));
            g->setCellFontSize(r, 0, 12);
        }
        g->setMergeRow(2 * w + 2, true);
    }

    DisponiSottoGriglia(g, Command1, Command2, Command3, Frame1);
    setMinimumSize(2 * g->x() + g->width() + px(80), g->y() + g->height() + Command1->height() + px(800));
    adattaSottofinestra();
    g->setRedraw(true);
}

bool RitardoSincroni::Command1_Click() { return CaricaSincroni(); }

bool RitardoSincroni::CaricaSincroni() {
    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();

    const bool avviato = esegui<qn::RisultatoSincroni>(
        FinestraAvanzamento::Loading,
        [snap, inizio, fine](qn::Avanzamento& av) { return qn::CalcolaSincroni(*snap, inizio, fine, av); },
        // A stopped run leaves the previous figures on screen.
        AlTermine<qn::RisultatoSincroni>(this, [this](const qn::RisultatoSincroni& r) { riempi(r); }));
    // The marquees stand still while the run lasts.
    if (avviato) principale()->fermaScorrimentiDuranteLavoro();
    return avviato;
}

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
