// The program's windows as their design has them (see AspettoFinestre.h). Sizes in twips.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QPointer>
#include <QChildEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <atomic>
#include <memory>
#include "AspettoFinestre.h"

#include "Supporto.h"
#include "ui/archive/Archivio.h"
#include "ui/predictions/Palline.h"
#include "ui/predictions/PrevisioneFast.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/series/Serie.h"
#include "ui/stats/presence/ResocontoPresenze.h"
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Lavoro.h"

namespace qntestui {

namespace {

constexpr Detto X = Detto::X, Si = Detto::Si, No = Detto::No;
constexpr Misura Int = Misura::Interna, Est = Misura::Esterna, MX = Misura::X;
constexpr Posa AltoSin = Posa::AltoSinistra, Max = Posa::Massimizzata, InAlto = Posa::CentrataInAlto,
               Sopra = Posa::CentrataSopra, Punto = Posa::Punto, PX = Posa::X,
               SullaMadre = Posa::SullaMadre,
               InAltoADestra = Posa::InAltoADestra, SchermoInAlto = Posa::SchermoInAlto,
               SchermoSopra = Posa::SchermoSopra;

// Seven numbers marked on the Lotto builder's grid, as the condition buttons want them.
bool SegnaLotto(QWidget* w) {
    auto* c = qobject_cast<qnui::Condizionati*>(w);
    if (!c) return false;
    for (int n : {5, 12, 23, 34, 45, 67, 89})
        if (!CliccaCella(c->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1)) return false;
    QCoreApplication::processEvents();
    return true;
}

// Two rows of ten numbers picked on a SuperEnalotto or 10eLotto builder.
bool SegnaOrtogonale(QWidget* w) {
    auto* s = qobject_cast<qnui::SistemiOrtogonali*>(w);
    if (!s) return false;
    for (int r : {1, 2})
        if (!(PortaInVista(s->MSFlexGrid1) && CliccaCella(s->MSFlexGrid1, r, 0))) return false;
    QCoreApplication::processEvents();
    return true;
}

// A single level chosen: the markovian chart wants one.
bool UnLivello(QWidget* w) {
    auto* m = qobject_cast<qnui::Markoviane*>(w);
    if (!m) return false;
    // Chosen from the keyboard: a popup list would keep the keys on this platform.
    m->Combo2->setFocus();
    QTest::keyClick(m->Combo2, Qt::Key_Home);
    QTest::keyClick(m->Combo2, Qt::Key_Down);
    return m->Combo2->currentIndex() == 1;
}

// The numbers 1 to 10 of a SuperEnalotto builder (a click on the head of their row), or 1 to
// 11 of a 10eLotto one, developed.
bool SviluppaOrtogonale(QWidget* w) {
    auto* s = qobject_cast<qnui::SistemiOrtogonali*>(w);
    if (!s || !PortaInVista(s->MSFlexGrid1)) return false;
    if (s->objectName() == QLatin1String("OrtogonaliSuper")) {
        if (!CliccaCella(s->MSFlexGrid1, 1, 0)) return false;
    } else {
        for (int n = 1; n <= 11; ++n)
            if (!CliccaCella(s->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1)) return false;
    }
    if (!CliccaInVista(s->Command4)) return false;
    return AttendiFineLavoro();
}

// A development and the drawn numbers 1 to 6 with the Jolly 7, as "Schedine Vincenti" wants them.
bool SviluppaConSortiti(QWidget* w) {
    if (!SviluppaOrtogonale(w)) return false;
    auto* s = static_cast<qnui::SistemiOrtogonali*>(w);
    for (int c = 1; c <= 7; ++c)
        if (!(PortaInVista(s->MSFlexGrid2) && CliccaCella(s->MSFlexGrid2, 1, c))) return false;
    return true;
}

// A prediction on Roma, run to its last ball.
bool Previsione(QWidget* w) {
    auto* t = qobject_cast<qnui::TemplateShape*>(w);
    if (!t || !CliccaInVista(t->Option1[7]) || !CliccaInVista(t->Command3)) return false;
    return QTest::qWaitFor([t] { return !t->inCorso(); }, 60000);
}

// Holds every ball that shows over `area` where it shows up: its flight stops before its
// first step.
class FermaPalline : public QObject {
public:
    explicit FermaPalline(QWidget* area) : area_(area) { area->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == area_ && e->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        else if (auto* p = qobject_cast<qnui::Palline*>(o); p && e->type() == QEvent::Show)
            p->Timer1.stop();
        return false;
    }

private:
    QWidget* area_;
};

// The first ball of a prediction on Roma, held where it shows up.
bool PrimaPallina(QWidget* w) {
    auto* t = qobject_cast<qnui::TemplateShape*>(w);
    QMdiArea* area = t ? qobject_cast<QMdiArea*>(qnui::CorniceDi(t)->mdiArea()) : nullptr;
    if (!area) return false;
    FermaPalline ferma(area->viewport());
    if (!CliccaInVista(t->Option1[7]) || !CliccaInVista(t->Command3)) return false;
    return QTest::qWaitFor([t] { return t->pallinaInVolo() && t->pallinaInVolo()->isVisible(); }, 60000);
}

// "Salva" of the fast prediction strip once it has run.
bool SalvaPrevisioneFast(QWidget* principale) {
    auto* p = principale->findChild<qnui::PrevisioneFast*>();
    if (!p || !p->isVisible() || !CliccaInVista(p->Command11[0])) return false;
    if (!QTest::qWaitFor([p] { return !p->inCorso() && AttendiFineLavoro(); }, 60000)) return false;
    return CliccaInVista(p->Command11[3]);
}

// Three numbers ticked in the series list.
bool TreNumeri(QWidget* w) {
    auto* s = qobject_cast<qnui::Serie*>(w);
    return s && SpuntaComeUtente(s->List1, 3) && SpuntaComeUtente(s->List1, 17) && SpuntaComeUtente(s->List1, 32);
}

// A job of a second, of the kind that shows `tipo`, started for the window `w`: a progress
// window shows while it runs.
// A job long enough for its progress window to show (it waits 0.3 s first), however busy
// the machine: it runs a second at least, and on until its window has been seen (twenty
// seconds at most) or it is stopped.
bool LavoroLungo(QWidget* w, qnui::FinestraAvanzamento tipo) {
    const QString nome = tipo == qnui::FinestraAvanzamento::Form41 ? QStringLiteral("Form41") : QStringLiteral("Loading");
    auto vista = std::make_shared<std::atomic<bool>>(false);
    QPointer<QTimer> guarda = new QTimer(qApp);
    QObject::connect(guarda, &QTimer::timeout, guarda, [g = guarda.data(), vista, nome] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == nome && t->isVisible()) {
                *vista = true;
                g->stop();
                g->deleteLater();
                return;
            }
    });
    guarda->start(10);
    const bool avviato = qnui::Lavoro::Condiviso()->avvia<int>(
        w, tipo,
        [vista](qn::Avanzamento& av) {
            for (int i = 0; i < 2000 && !av.Fermato() && (i < 100 || !*vista); ++i) QThread::msleep(10);
            return 0;
        },
        [guarda](qnui::Esito<int>) {
            if (guarda) guarda->deleteLater();
        });
    if (!avviato && guarda) guarda->deleteLater();
    return avviato;
}
bool LavoroForm41(QWidget* w) { return LavoroLungo(w, qnui::FinestraAvanzamento::Form41); }
bool LavoroLoading(QWidget* w) { return LavoroLungo(w, qnui::FinestraAvanzamento::Loading); }

// The draw shown corrected and saved as it is: the notice follows.
bool CorreggiEstrazione(QWidget* w) {
    auto* a = qobject_cast<qnui::Archivio*>(w);
    if (!a) return false;
    for (auto c : {qnui::Archivio::Comando::Modifica, qnui::Archivio::Comando::SalvaModifica}) {
        QPushButton* b = a->pulsante(c);
        if (!b->isVisible() && !ScegliScheda(a->schede(), QStringLiteral("Inserisci/Modifica"))) return false;
        if (!CliccaComeUtente(b)) return false;
        QCoreApplication::processEvents();
    }
    return AttendiFineLavoro();
}

// The second newest SuperEnalotto draw corrected and saved as it is.
bool CorreggiEstrazioneSuper(QWidget* w) {
    auto* a = qobject_cast<qnui::ArchivioSuper*>(w);
    if (!a || !(PortaInVista(a->MSFlexGrid1) && CliccaCella(a->MSFlexGrid1, 2, 1))) return false;
    QCoreApplication::processEvents();
    return CliccaInVista(a->Command3) && CliccaInVista(a->Command6) && AttendiFineLavoro();
}

// The archive window minimised by its title bar.
bool RiduciArchivio(QWidget* w) {
    QMdiSubWindow* s = qnui::CorniceDi(w);
    if (!s) return false;
    // The hand comes to the button from the middle of the window, and not as the second click
    // of a double click on the same button a moment ago.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseMove(s, s->rect().center());
    return RiduciComeUtente(s);
}

const FinestraAttesa Righe[] = {
    // name, menu entry, command, fixed border, maximise, minimise, Esc, many, entry off, width, height, measure,
    // where, top, left, preparation

    // The program's own windows and settings.
    {"frmOptions", "mnuOpzioni", nullptr, X, X, X, No, No, "mnuOpzioni", 9000, 6000, Est, SchermoInAlto, 1000, 0, nullptr},
    {"About", "mnuInfoQuendrix", nullptr, Si, No, No, X, No, nullptr, 5640, 4425, Int, PX, 0, 0, nullptr},
    // The guide opens at the corner of the work area rather than of the screen, below the
    // menus, so that they stay in reach while it is open.
    {"HELP", "mnuGuida", nullptr, Si, No, No, No, No, "", 6270, 7410, Int, AltoSin, 0, 0, nullptr},
    {"Backup", "mnuBackup", nullptr, X, X, X, No, No, "mnuBackup", 6960, 4455, Int, InAlto, 500, 0, nullptr},
    {"frmNotePad", "mnuFileItem_0", nullptr, No, X, X, Si, Si, "", 5685, 4335, Int, AltoSin, 0, 0, nullptr},
    // The magnifier: a tool window with a border to drag and no other buttons, at the top of
    // the screen, its right edge on the main window's.
    {"Zoom", "zoom", nullptr, No, No, No, X, No, nullptr, 4335, 3180, Int, InAltoADestra, 0, 0, nullptr},
    // The progress windows, shown by a job that outlasts the wait: the plain one as the
    // program likes it, the other centred 1000 twips above the middle of the screen.
    {"Form41", "mnuTutti", nullptr, X, X, X, X, X, nullptr, 0, 0, MX, PX, 0, 0, &LavoroForm41},
    {"Loading", "mnuTutti", nullptr, X, X, X, X, X, nullptr, 0, 0, MX, Sopra, 1000, 0, &LavoroLoading},

    // The Lotto archive.
    {"Archivio", "mnuArchivio", nullptr, X, X, X, No, No, "mnuArchivio", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"GestioneArchiviPersonali", "mnuGestioneArchivi", nullptr, X, X, X, No, No, "mnuGestioneArchivi", 0, 0, MX, AltoSin,
     0, 0, nullptr},
    {"StampaEstrazioni", "mnustampaestrazioni", nullptr, X, X, X, X, No, "mnustampaestrazioni", 0, 0, MX, PX, 0, 0, nullptr},
    {"Mini3", "mnuMiniArchivio", nullptr, X, No, No, X, No, "mnuMiniArchivio", 0, 0, MX, Punto, 500, 500, nullptr},
    // The notice after a change of the archive closes only by its "Chiudi".
    {"Conferma", "mnuArchivio", nullptr, X, X, X, No, No, nullptr, 0, 0, MX, PX, 0, 0, &CorreggiEstrazione},
    // The badge of the minimised archive window: 81 by 78 pixels without a title bar, 500
    // twips from the screen's top left corner.
    {"IconaArchivio", "mnuArchivio", nullptr, Si, No, No, X, No, nullptr, 1215, 1170, Int, Punto, 500, 500,
     &RiduciArchivio},

    // Wheel statistics.
    {"Form2", "mnuTutti", nullptr, X, X, X, Si, No, "mnuTutti", 0, 0, MX, Max, 0, 0, nullptr},
    {"StatisticaElementi", "mnuruota", nullptr, X, X, X, No, No, "mnuruota", 14000, 8100, Est, AltoSin, 0, 0, nullptr},
    {"StatisticaAmbi", "mnuStatAmbi", nullptr, X, X, X, No, No, "mnuStatAmbi", 14000, 8100, Est, AltoSin, 0, 0, nullptr},
    {"CapogiocoCon", "mnuCapoConFormazioni", nullptr, X, X, X, X, No, "mnuCapoConFormazioni", 14000, 0, Est, AltoSin, 0, 0,
     nullptr},
    {"RitardoSincroni", "mnuRitardoSincroni", nullptr, X, X, X, X, No, "mnuRitardoSincroni", 11580, 0, Est, AltoSin, 0, 0,
     nullptr},
    // It opens maximised: 15100 twips is the width it comes back to when restored, which
    // FinestreRuote.ValenzaRipristinata measures (a maximised window is not measured here).
    {"Valenza", "mnuValenza", nullptr, X, X, X, X, No, "mnuValenza", 15100, 0, Est, Max, 0, 0, nullptr},
    {"Ripetizioni", "mnuRipetizioni", nullptr, X, X, X, X, No, "mnuRipetizioni", 8680, 0, Est, AltoSin, 0, 0, nullptr},
    {"Nazionale", "mnuNazionale", nullptr, X, X, X, X, No, "mnuNazionale", 13500, 6800, Est, AltoSin, 0, 0, nullptr},

    // Series.
    {"Serie", "mnuGestioneSerie", nullptr, X, X, X, No, No, "mnuGestioneSerie", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"ReruderuSerie", "mnuGestioneSerie", "Reruderu Per Ambo", Si, No, X, Si, Si, "", 0, 3500, Est, SchermoSopra, 1000, -70,
     nullptr},
    // A window for the stored series of twenty numbers: its grid of 31 columns (600, twenty
    // of 380, ten of 600) and 14 rows of 400, with the toolbar above it.
    {"Ricerca2", "mnuGestioneSerie", "Elabora serie selezionata da Archivio", X, X, X, X, Si, "", 14260, 6580, Est,
     AltoSin, 0, 0, nullptr},
    // The chart (of the ambo, the list's first choice) with its frame; centred across the screen, near the top.
    {"GraficiPersonali", "mnuGestioneSerie", "Visualizza grafico", X, X, X, Si, Si, "", 9680, 5880, Est, SchermoInAlto, 500, 0,
     nullptr},
    {"FinestraSpoglio", "mnuGestioneSerie", "Spoglio", X, X, X, X, Si, "", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"Capogioco", "mnuCapogioco", nullptr, X, X, X, X, No, "mnuCapogioco", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"Lunghette", "mnuLunghette", nullptr, X, X, X, X, No, "mnuLunghette", 9700, 7150, Est, AltoSin, 0, 0, nullptr},
    {"TopConfronto", "mnuTopElementiComuni", nullptr, X, X, X, X, No, "mnuTopElementiComuni", 11573, 0, Est, AltoSin, 0, 0,
     nullptr},
    {"trovaMigliore", "mnuTopElementiComuni", "Trova Migliore", X, X, X, X, No, nullptr, 0, 0, MX, PX, 0, 0, nullptr},
    // It opens maximised: 16000 twips is the width it comes back to when restored, which
    // RicercheUi.AnalisiRipristinata measures.
    {"AnalisiSerie", "mnuSerieAnalisi", nullptr, X, X, X, X, No, "mnuSerieAnalisi", 16000, 0, Est, Max, 0, 0, nullptr},

    // Formations.
    {"Decine", "mnuDecine", nullptr, X, X, X, No, No, "mnuDecine", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Figure", "mnuFigure", nullptr, X, X, X, No, No, "mnuFigure", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Cadenze", "mnuCadenze", nullptr, X, X, X, No, No, "mnuCadenze", 11995, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Controfigure", "mnuContro", nullptr, X, X, X, No, No, "mnuContro", 11995, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Radicali", "mnuRadicali", nullptr, X, X, X, No, No, "mnuRadicali", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Gemelli", "mnuGemelli1", nullptr, X, X, X, No, No, "mnuGemelli1", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"Vertibili", "mnuVertibili", nullptr, X, X, X, No, No, "mnuVertibili", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"TerzineSim", "mnuSimmetriche", nullptr, No, Si, Si, Si, No, "mnuSimmetriche", 11495, 7580, Est, AltoSin, 0, 0, nullptr},
    {"CinquinePentagonali", "mnuCinquinePentagonali", nullptr, No, Si, Si, Si, No, "mnuCinquinePentagonali", 11495, 7580,
     Est, AltoSin, 0, 0, nullptr},
    {"SestineEsagonali", "mnuSestineEsagonali", nullptr, No, Si, Si, Si, No, "mnuSestineEsagonali", 11495, 7580, Est,
     AltoSin, 0, 0, nullptr},
    {"Complementari", "mnuAmbiComplementari", nullptr, X, Si, Si, Si, No, "mnuAmbiComplementari", 11495, 7580, Est,
     AltoSin, 0, 0, nullptr},
    {"Consecutivi", "mnuConsecutivi", nullptr, X, Si, Si, Si, No, "mnuConsecutivi", 11495, 7580, Est, AltoSin, 0, 0,
     nullptr},
    {"Simmetrici", "mnuAmbiSimmetrici", nullptr, X, Si, Si, Si, No, "mnuAmbiSimmetrici", 11495, 7580, Est, AltoSin, 0, 0,
     nullptr},
    {"PersonaliF", "mnuFormazioniPersonali", nullptr, X, X, X, X, No, "mnuFormazioniPersonali", 0, 0, MX, AltoSin, 0, 0,
     nullptr},
    {"OrganizzaTabelle", "mnuTabella_0", nullptr, X, X, X, X, No, "mnuTabella_0", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"TabellaUtente", "mnuTabella_2", nullptr, X, X, X, X, Si, "", 10060, 7800, Est, AltoSin, 0, 0, nullptr},

    // Predictions.
    {"TemplateShape", "mnuPrevisioniElabora", nullptr, X, X, X, X, No, "mnuPrevisioniElabora", 11040, 5700, Int, InAlto, 300,
     0, nullptr},
    {"Nostradamus", "mnuMet_nostradamus", nullptr, X, X, X, X, No, "", 0, 0, MX, PX, 0, 0, nullptr},
    {"AnalisiElementi", "mnuAnalisiElementi", nullptr, X, X, X, No, No, "mnuAnalisiElementi", 0, 0, MX, Max, 0, 0, nullptr},
    // A ball of 750 twips, without a border, where it starts: the top left corner of the work area.
    {"Palline", "mnuPrevisioniElabora", nullptr, Si, No, No, X, X, nullptr, 750, 750, Int, AltoSin, 0, 0, &PrimaPallina},
    {"VerificaPrevisioni", "mnuPrevisioniElabora", "Verifica", X, X, X, X, X, nullptr, 0, 0, MX, PX, 0, 0, &Previsione},
    // The save dialogs of the fast prediction, of the full prediction and of the series window.
    // The fast prediction strip of the main window.
    {"Toolbar3", "mnuPrevisioniFast", nullptr, X, X, X, X, X, "mnuPrevisioniFast", 0, 0, MX, PX, 0, 0, nullptr},
    {"OpzionePrevisione", "mnuPrevisioniFast", nullptr, X, X, X, X, X, nullptr, 0, 0, MX, PX, 0, 0, &SalvaPrevisioneFast},
    {"OpzionePrevisione2", "mnuPrevisioniElabora", "Salva", X, X, X, X, X, nullptr, 0, 0, MX, PX, 0, 0, &Previsione},
    {"OpzionePrevisione3", "mnuGestioneSerie", "Salva In Previsioni", X, X, X, X, X, nullptr, 0, 0, MX, PX, 0, 0,
     &TreNumeri},

    // Presences and top lists.
    {"Integrali", "mnuStatisticheIntegrali", nullptr, X, X, X, No, No, "mnuStatisticheIntegrali", 9645, 4110, Int, SchermoInAlto,
     1000, 0, nullptr},
    {"StatisticaPresenze", "mnuStatisticaPresenze", nullptr, X, X, X, No, No, "mnuStatisticaPresenze", 9645, 4155, Int,
     SchermoInAlto, 1000, 0, nullptr},
    {"Markoviane", "mnuMarkoviane", nullptr, X, X, X, No, No, "mnuMarkoviane", 8160, 4980, Est, SchermoInAlto, 1000, 0, nullptr},
    // Taller than drawn, so that a label stands above and under every point of the chart.
    {"GraficiMarkoviani", "mnuMarkoviane", "Costruisci Grafico", X, X, X, Si, Si, "", 10215, 3840, Est, SchermoInAlto, 500, 0, &UnLivello},
    {"Sincroni", "mnuSincroni", nullptr, X, X, X, No, No, "mnuSincroni", 9255, 4035, Int, SchermoInAlto, 1000, 0, nullptr},
    {"Top10inambo", "mnuTop10Ambo", nullptr, X, X, X, No, No, "mnuTop10Ambo", 13080, 8005, Est, AltoSin, 0, 0, nullptr},
    {"TopEstratti", "mnuTopRuota", nullptr, X, X, X, No, No, "mnuTopRuota", 13550, 5800, Est, AltoSin, 0, 0, nullptr},
    {"TopEstrattiSortiti", "mnuTopCaldi", nullptr, X, X, X, No, No, "mnuTopCaldi", 13550, 5800, Est, AltoSin, 0, 0, nullptr},
    {"TopAmbi", "mnuTopAmbi", nullptr, X, X, X, No, No, "mnuTopAmbi", 12780, 6100, Est, AltoSin, 0, 0, nullptr},
    {"TopAmbiSortiti", "mnuTopAmbiSortiti", nullptr, X, X, X, No, No, "mnuTopAmbiSortiti", 12780, 6100, Est, AltoSin, 0, 0,
     nullptr},
    {"ProspettoElementi", "mnuProspetto", nullptr, X, X, X, No, No, "mnuProspetto", 10540, 7150, Est, AltoSin, 0, 0, nullptr},

    // Lotto systems and tickets.
    {"Condizionati", "mnusistem", nullptr, X, X, X, No, No, "mnusistem", 9672, 6312, Est, AltoSin, 0, 0, nullptr},
    {"FiltroPresenze", "mnusistem", "Presenze", X, X, X, X, X, nullptr, 0, 0, MX, InAlto, 1500, 0, &SegnaLotto},
    // The condition dialogs of a system are modal dialogs without a cancel button: Esc
    // cancels them as any dialog, changing nothing.
    {"FiltroPariDispari", "mnusistem", "Pari/Dispari", X, X, X, Si, X, nullptr, 3800, 0, Est, InAlto, 1500, 0, &SegnaLotto},
    {"FiltroConsecutivi", "mnusistem", "Consecutivi", X, X, X, Si, X, nullptr, 3800, 0, Est, InAlto, 1500, 0, &SegnaLotto},
    // Centred on the builder.
    {"CondizionatiRuote", "mnusistem", "Ruota", X, X, X, Si, X, nullptr, 0, 0, MX, SullaMadre, 0, 0, nullptr},
    {"SchedinaE", "mnuStampaSchedina", nullptr, X, X, X, X, No, "mnuStampaSchedina", 11325, 7050, Int, AltoSin, 0, 0, nullptr},
    {"ImpostaSchedina", "mnuImportaSchedina", nullptr, X, X, X, No, No, "", 18105, 7470, Int, PX, 0, 0, nullptr},

    // Boards.
    {"Tabellone", "mnuTabelloneAnalitico", nullptr, X, X, X, X, No, "mnuTabelloneAnalitico", 0, 0, MX, Max, 0, 0, nullptr},
    {"ArchivioEsteso", "mnuArchivioEsteso", nullptr, X, X, X, X, No, "mnuArchivioEsteso", 0, 0, MX, Max, 0, 0, nullptr},
    {"Caselle", "mnuTabelloneDinamico", nullptr, X, X, X, X, No, "mnuTabelloneDinamico", 0, 0, MX, Max, 0, 0, nullptr},

    // SuperEnalotto.
    {"ArchivioSuper", "mnuArchivioSuper", nullptr, X, X, X, X, No, "", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"Conferma2", "mnuArchivioSuper", nullptr, X, X, X, No, No, nullptr, 0, 0, MX, PX, 0, 0, &CorreggiEstrazioneSuper},
    {"SuperTabellone", "mnuSuperTabellone", nullptr, X, X, X, X, No, "mnuSuperTabellone", 10150, 7580, Est, AltoSin, 0, 0,
     nullptr},
    {"SuperStatistica", "mnuStatisticaSuper", nullptr, X, X, Si, X, No, "mnuStatisticaSuper", 15500, 8300, Est, AltoSin, 0,
     0, nullptr},
    {"OrtogonaliSuper", "mnuSuperSistemaNew", nullptr, X, X, X, X, Si, nullptr, 10995, 7555, Est, AltoSin, 0, 0, nullptr},
    {"FiltroPresenzeSuper", "mnuSuperSistemaNew", "Fisse", Si, No, No, X, X, nullptr, 4050, 3465, Int, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroPariDispari2", "mnuSuperSistemaNew", "Pari/Dispari", Si, No, No, X, X, nullptr, 4150, 4000, Est, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroConsecutivi2", "mnuSuperSistemaNew", "Consecutivi", Si, No, No, X, X, nullptr, 4150, 4000, Est, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroSomma", "mnuSuperSistemaNew", "Somma", Si, X, X, X, X, nullptr, 3720, 3465, Int, PX, 0, 0, &SegnaOrtogonale},
    {"FiltroGruppi", "mnuSuperSistemaNew", "Gruppi", Si, X, X, X, X, nullptr, 7425, 3840, Int, PX, 0, 0, &SegnaOrtogonale},
    // The check against the archive: a dialog of a fixed size, 5700 twips high inside, as wide
    // as its grids.
    {"SpoglioArchivio", "mnuSuperSistemaNew", "Spoglio da Archivio", Si, X, X, X, X, nullptr, 0, 5700, Int, PX, 0, 0,
     &SviluppaOrtogonale},
    // The winning tickets: one small tool window for every builder, on top, closed by Esc.
    {"SchedineV", "mnuSuperSistemaNew", "Schedine Vincenti", X, No, No, Si, No, nullptr, 5940, 3915, Int, PX, 0, 0,
     &SviluppaConSortiti},
    {"Sistemi", "mnuSupercaricaSistema", nullptr, X, X, X, X, No, "mnuSupercaricaSistema", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"ArchivioSistemiLotto", "mnuArchivioSistemiLotto", nullptr, X, X, X, X, No, "mnuArchivioSistemiLotto", 0, 0, MX,
     AltoSin, 0, 0, nullptr},

    // 10eLotto.
    {"Dieci", "mnu10elotto_archivio", nullptr, X, X, X, Si, No, "mnu10elotto_archivio", 0, 0, MX, Max, 0, 0, nullptr},
    {"DieciStat", "mnu10elotto_statistiche", nullptr, X, X, X, X, No, "mnu10elotto_statistiche", 15500, 7300, Est, AltoSin,
     0, 0, nullptr},
    {"Prontuario10elotto", "mnuProntuario10eLotto", nullptr, X, X, X, X, No, "mnuProntuario10eLotto", 11775, 6000, Int,
     AltoSin, 0, 0, nullptr},
    {"Schedina10eLotto", "mnuSchedina10eLotto", nullptr, X, X, X, X, No, nullptr, 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"Ortogonali10elotto", "mnuDieciSistemi", nullptr, X, X, X, X, Si, nullptr, 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"FiltroPresenzeSuper10", "mnuDieciSistemi", "Fisse", Si, No, No, X, X, nullptr, 4050, 3465, Int, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroPariDispari210", "mnuDieciSistemi", "Pari/Dispari", Si, No, No, X, X, nullptr, 4150, 4000, Est, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroConsecutivi210", "mnuDieciSistemi", "Consecutivi", Si, No, No, X, X, nullptr, 4150, 4000, Est, PX, 0, 0,
     &SegnaOrtogonale},
    {"FiltroGruppi10", "mnuDieciSistemi", "Gruppi", Si, X, X, X, X, nullptr, 7425, 3840, Int, PX, 0, 0, &SegnaOrtogonale},
    {"SpoglioArchivio10elotto", "mnuDieciSistemi", "Spoglio da Archivio", Si, X, X, X, X, nullptr, 0, 5700, Int, PX, 0,
     0, &SviluppaOrtogonale},
    {"ArchivioSistemi10eLotto", "mnuDieciArchivioSistemi", nullptr, X, X, X, X, No, "mnuDieciArchivioSistemi", 0, 0, MX,
     AltoSin, 0, 0, nullptr},

    // The player's tools.
    {"Cerchio", "mnuCerchioCiclo", nullptr, X, X, X, No, No, "mnuCerchioCiclo", 11500, 7150, Est, AltoSin, 0, 0, nullptr},
    {"Progressioninew", "mnuProgressioni", nullptr, X, X, X, No, No, "mnuProgressioni", 0, 0, MX, AltoSin, 0, 0, nullptr},
    {"ElementiComuni", "mnuElementiComuni", nullptr, X, X, X, X, No, "mnuElementiComuni", 0, 0, MX, InAlto, 1000, 0, nullptr},
    {"Contabilita", "mnuContabilitaS", nullptr, X, X, X, No, No, "mnuContabilitaS", 10845, 5115, Int, AltoSin, 0, 0, nullptr},
    {"Form40", "mnuVincita", nullptr, X, X, X, No, No, "mnuVincita", 6810, 6390, Int, AltoSin, 0, 0, nullptr},
    {"QuantoSiVince", "mnuQuantoSiVince", nullptr, X, X, X, No, No, "mnuQuantoSiVince", 6600, 5480, Est, PX, 0, 0, nullptr},
    {"FormazioniNumeriche", "mnuTutteFormazioni", nullptr, X, X, X, Si, No, "mnuTutteFormazioni", 7290, 3555, Int, Sopra,
     1000, 0, nullptr},
};

}  // namespace

std::span<const FinestraAttesa> TabellaFinestre() { return Righe; }

}  // namespace qntestui
