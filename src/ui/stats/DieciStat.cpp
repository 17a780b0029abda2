#include "ui/stats/DieciStat.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "tenlotto/StatisticaDieci.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"

namespace qnui {

namespace {

// The window's size at opening, frame included, in twips.
constexpr int Larghezza = 15500, Altezza = 7300;

GruppiMostrati Gruppi(qn::TipoGruppi t) { return MostraGruppi(qn::GruppiDieci(t)); }

void Colora(QWidget* w, const QColor& sfondo, const QColor& testo = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, sfondo);
    if (testo.isValid()) p.setColor(QPalette::WindowText, testo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

MembroTabelle MembroTabelleDieci(Ospite* principale) {
    MembroTabelle m;
    m.nome = QStringLiteral("DieciStat");
    m.menu = QStringLiteral("mnu10elotto_statistiche");
    m.titolo = QStringLiteral("10eLotto - Tabelle Statistiche");
    m.politica = qn::PoliticaDieci();
    m.paginaStatistiche = QStringLiteral("Statistiche Principali");
    m.opzioni = OpzioniGruppiERitardatari();
    m.gruppi = {Gruppi(qn::TipoGruppi::Decine), Gruppi(qn::TipoGruppi::Figure), Gruppi(qn::TipoGruppi::Cadenze),
                Gruppi(qn::TipoGruppi::Controfigure)};
    // A formation without series leaves its grid hidden.
    m.senzaSerieNascondi = true;
    // Both grids end as far above the tab control's foot as their top lies below its head.
    m.margineComeCima = true;
    // The 10eLotto draws of the search range, from the view derived once per archive read;
    // never the personal archive in use.
    m.sorgente = [principale, finestra = QPointer<QWidget>(principale->finestra())]() -> qn::EstrazioniTabelle {
        if (!finestra) return {};
        const Sessione& s = principale->sessione();
        const auto archivio = s.archivio();
        const auto dieci = s.archivio10eLotto();
        if (!archivio || !dieci) return {};
        return qn::EstrazioniDieci(*archivio, *dieci, s.intervallo());
    };
    return m;
}

DieciStat::DieciStat(Ospite* principale) : TabelleStatistiche(principale, MembroTabelleDieci(principale)) {
    costruisciPagine();
    nomina(*this);
    aggiornaAllAttivazione(true);
    QWidget* statistiche = paginaTabelle;
    QWidget* personali = paginaPersonali;

    Frame1 = Cornice(statistiche, QStringLiteral("Ricerca archivio completo"), 240, 480, 2895, 975);
    Colora(Frame1, Colori::Oliva);
    Label1 = Etichetta(Frame1, QStringLiteral("Inizio :"), 120, 240, 600, 195);
    Colora(Label1, Colori::Oliva, Colori::Marrone);
    Label2 = Etichetta(Frame1, QStringLiteral("Fine :"), 120, 480, 480, 195);
    Colora(Label2, Colori::Oliva, Colori::Blu);
    Label3 = Etichetta(Frame1, QStringLiteral("Analizzate :"), 120, 720, 1005, 195);
    Colora(Label3, Colori::Oliva);
    mostraIntervalloIn(Label1, Label2, Label3);
    Colora(this, Colori::Argento);

    // The tables grid: headings and labels dark red, Verdana (each table sets its size); the
    // formation grid: all its text blue, Verdana 9.75 point.
    QFont verdana = MSFlexGrid3->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    verdana.setPointSize(12);
    MSFlexGrid3->setFont(verdana);
    MSFlexGrid3->setForeColorFixed(Colori::Marrone);
    verdana.setPointSizeF(9.75);
    MSFlexGrid4->setFont(verdana);
    MSFlexGrid4->setForeColorFixed(Colori::Blu);
    MSFlexGrid4->setForeColor(Colori::Blu);

    Posa(Frame6, 240, 1440, 2895, 1935);
    Posa(Frame4, 240, 3360, 2895, 2295);
    Posa(MSFlexGrid3, 3240, 480, 6255, 4695);
    Posa(Command6, 240, 5760, 1335, 615);
    Command1[0] = Pulsante(statistiche, QStringLiteral("Aggiorna"), QStringLiteral("Aggiorna ricerca"), 1800, 5760,
                           1335, 615);

    Posa(Frame7, 240, 480, 4575, 4245);
    Posa(Command7[0], 240, 5160, 1455, 615);
    Command1[1] = Pulsante(personali, QStringLiteral("Aggiorna"), QStringLiteral("Aggiorna ricerca"), 1920, 5160, 1335,
                           615);
    Posa(Command7[1], 3480, 5160, 1335, 615);
    // Never shown: the button the formation handlers press, and the list the computation reads.
    Posa(Command4, 5520, 5160, 1815, 915);
    Command4->setToolTip(QStringLiteral("Visualizza i Dati"));
    Posa(List2, 8040, 3840, 1935, 2205);

    Nomina(Frame1, "Frame1");
    Nomina(Label1, "Label1");
    Nomina(Label2, "Label2");
    Nomina(Label3, "Label3");
    for (int i = 0; i < 2; ++i) Nomina(Command1[static_cast<std::size_t>(i)], "Command1", i);
    for (int i = 0; i < 2; ++i) {
        aggiungiComando(Command1[static_cast<std::size_t>(i)]);
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    }
}

void DieciStat::PrelevaDate(int inizio, int fine) {
    // The labels take the width of their texts before the window's texts are fitted: drawn as
    // wide as their captions, they have the frame's room beside them, and a frame keeps the
    // room its controls leave free; the frame grows only where a text needs more than it holds.
    {
        SenzaAdattamento dopo;
        TabelleStatistiche::PrelevaDate(inizio, fine);
    }
    if (TestiDaAdattare())
        for (QLabel* l : {Label1, Label2, Label3}) l->resize(l->size().expandedTo(MisuraPerTesto(l)));
    AdattaAlTesto(this);
}

void DieciStat::Command1_Click(int indice) {
    if (indice == 0) {
        if (opzione() >= 0) Option1_Click(opzione());
    } else if (Combo4->count() > 0) {
        Combo4_Click();
    } else {
        List1->clear();
        List2->clear();
        MSFlexGrid4->hide();
    }
}

void DieciStat::primaApertura() {
    Protetto(this, [this] {
        // The first formation's table, then the tens table; the range labels at once.
        CaricaFormazioni();
        ImpostaForm();
        Option1_Click(0);
        SSTab1->setCurrentIndex(0);
        prelevaIntervallo();
    });
}

void DieciStat::ImpostaForm() {
    // The size is the window's with its frame; the tab control is placed from it. Until the
    // first show has fitted the texts that size is also the least one: fitting measures from
    // there, and no least size an earlier fitting left behind holds the window larger.
    const QSize apertura = DentroLaCornice(this, Larghezza, Altezza);
    setMinimumSize(apertura);
    resize(apertura);
    disponiScheda();
    Combo2->setCurrentIndex(0);
    adattaSottofinestra();
    // Once the first show has fitted the texts (the fitting leaves its own minimum behind), the
    // window may be made smaller, and the frame shows the whole window as far as the work area
    // holds it.
    QTimer::singleShot(0, this, [this] { setMinimumSize(px(6000), px(4000)); });
}

DieciStat* ApriDieciStat(Ospite* principale) { return FinestraFiglia::Mostra<DieciStat>(principale); }

}  // namespace qnui
