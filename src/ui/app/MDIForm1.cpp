#include "ui/app/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QScreen>
#include <QToolBar>
#include <cmath>
#include <utility>

#include "ui/app/BarraStato.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/FinestraConSerie.h"
#include "ui/app/Conferma.h"
#include "ui/app/FinestreProprie.h"
#include "ui/app/frmOptions.h"
#include "ui/app/About.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/ModiSchermo.h"
#include "ui/app/Schermo.h"
#include "ui/app/Zoom.h"
#include "ui/usertables/ServiziTabelle.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/predictions/PrevisioneFast.h"
#include "common/File.h"
#include "archive/VerificaArchivio.h"
#include "services/Avvio.h"
#include "services/Backup.h"
#include "services/FileForniti.h"
#include "stats/MessaggiStato.h"
#include "stats/TopRitardi.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

QString nomeEseguibile() {
    const QString n = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return n.isEmpty() ? QStringLiteral("quendrixnova") : n;
}

QString versione() {
    return QString::number(QN_VERSIONE_MAGGIORE) + QLatin1Char('.') + QString::number(QN_VERSIONE_MINORE);
}

// The critical message of a failed start. What is wrong, and with which file, goes to the
// program's log, for whoever runs it from a terminal.
QString TestoFileDanneggiati(const std::exception& causa) {
    qWarning().noquote() << QString::fromUtf8(causa.what());
    return QString::fromUtf8(qn::TestoFileDanneggiati.data(), qsizetype(qn::TestoFileDanneggiati.size())) +
           QLatin1Char('\n') + QStringLiteral("Ripristinare manualmente il file interessato.Il programma è terminato !");
}
}  // namespace

QString FinestraProgramma::NomeFinestra() { return QStringLiteral("MDIForm1"); }

QString FinestraProgramma::TestoAiutoPredefinito() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(
               "Tutte le finestre che visualizzano l' impostazione di ricerca possono essere aggiornate ed "
               "elaborate a seconda dell' intervallo di estrazioni stabilito. Per variare le impostazioni di "
               "ricerca cliccare col tasto destro del mouse sulla finestra principale del programma, oppure "
               "attivare <Impostazioni Ricerca> nel menu Utilità. ") +
           QStringLiteral(
               " Per aumentare l' intervallo di ricerca di un numero fisso di estrazioni utilizzare il tasto "
               "<Step> impostando il valore preferito. Con il tasto <Trasla> è invece possibile analizzare un "
               "identico intervallo di estrazioni antecedente l'ultimo analizzato. Per non visualizzare più "
               "questo testo scorrevole,spuntare la check che si trova alla voce di menu <Window\\Testo "
               "Scorrevole>");
}

MDIForm1::MDIForm1(const QString& cartellaProgramma, QWidget* parent)
    : FinestraProgramma(parent), sessione_(new Sessione(cartellaProgramma, this)) {
    setObjectName(NomeFinestra());
    testoScorrevole_ = TestoAiutoPredefinito();
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIArea"));
    area_->viewport()->installEventFilter(this);
    CorniciSenzaVuoti(area_);
    // A window larger than the work area (a small screen, a large font, the range panel
    // shown below) keeps every control reachable: the area scrolls to it.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    menu_ = new MenuPrincipale(this, area_);

    pannello_ = new PannelloRicerca(this);
    addToolBar(Qt::BottomToolBarArea, pannello_);
    pannello_->hide();
    // The panel is where the user moves the range; the session is where every window
    // reads it. A range set on the session shows on the panel.
    connect(pannello_, &PannelloRicerca::intervalloCambiato, this, [this](int inizio, int fine) {
        if (pannelloDallaSessione_) return;
        sessione_->impostaIntervallo(inizio, fine);
        aggiornaSpunteRicerca();
    });
    connect(sessione_, &Sessione::intervalloCambiato, this, [this](int inizio, int fine) {
        if (pannello_->intervallo() == qn::Intervallo{inizio, fine}) return;
        const QScopedValueRollback<bool> guardia(pannelloDallaSessione_, true);
        if (fine >= pannello_->InizioIntervallo()) {
            pannello_->impostaFine(fine);
            pannello_->impostaInizio(inizio);
        } else {
            pannello_->impostaInizio(inizio);
            pannello_->impostaFine(fine);
        }
        aggiornaSpunteRicerca();
    });
    connect(pannello_, &PannelloRicerca::chiudiRichiesto, this, [this] {
        pannello_->hide();
        // The pointer goes to the middle of the screen, 100 pixels above its lower edge: off
        // the status bar, which would bring the panel back.
        if (QScreen* s = screen()) {
            const QRect g = s->geometry();
            QCursor::setPos(s, g.x() + g.width() / 2, g.y() + g.height() - 100);
        }
        pannelloRicercaFissato_ = false;
        menu_->disponiIcone();
        if (auto* a = menu_->azione(QStringLiteral("mnuIntervalloRicerca"))) a->setEnabled(true);
    });
    connect(pannello_, &PannelloRicerca::menuRicercaRichiesto, this, [this] {
        if (auto* m = menu_->menu(QStringLiteral("mnuRicerca"))) m->popup(QCursor::pos());
    });

    barra_ = new BarraStato(this);
    setStatusBar(barra_);
    connect(barra_, &BarraStato::puntatoreSopra, this, [this] {
        if (!pannello_->isVisible() && !pannelloRicercaFissato_) VisualizzaToolbar4();
    });

    for (auto [t, nome] : {std::pair{&timer2_, "Timer2"}, std::pair{&timer3_, "Timer3"}}) {
        t->setParent(this);
        t->setObjectName(QString::fromLatin1(nome));
    }
    timer2_.setInterval(200);
    timer3_.setInterval(110);
    connect(&timer3_, &QTimer::timeout, this, &MDIForm1::Timer3_Timer);

    // While a long computation runs the ticker stands still.
    connect(Lavoro::Condiviso(), &Lavoro::iniziato, this, [this] { sospendiScorrimenti(SoloTicker); });
    connect(Lavoro::Condiviso(), &Lavoro::finito, this, [this] { riprendiScorrimenti(SoloTicker); });
    connect(menu_, &MenuPrincipale::primaDiChiudereFinestre, this, [] { Lavoro::Condiviso()->ferma(); });
    connect(menu_, &MenuPrincipale::finestreChiuse, this, [this] {
        pannello_->hide();
        pannelloRicercaFissato_ = false;
        if (auto* a = menu_->azione(QStringLiteral("mnuIntervalloRicerca"))) a->setEnabled(true);
    });
    connect(menu_, &MenuPrincipale::barraStrumentiCommutata, this, [this](bool visibile) {
        if (visibile) {
            barra_->Timer1.start();
            timer2_.start();
        } else {
            barra_->Timer1.stop();
            timer2_.stop();
        }
    });

    auto protetto = [this](void (MDIForm1::*f)()) { return [this, f] { Protetto(this, [this, f] { (this->*f)(); }); }; };
    menu_->abilita(QStringLiteral("mnuAutoBackup"), protetto(&MDIForm1::mnuAutoBackup_Click));
    menu_->abilita(QStringLiteral("mnuTestoScor"), protetto(&MDIForm1::mnuTestoScor_Click));
    menu_->abilita(QStringLiteral("mnuDisplay"), protetto(&MDIForm1::mnuDisplay_Click));
    menu_->abilita(QStringLiteral("mnuIntervalloRicerca"), protetto(&MDIForm1::mnuIntervalloRicerca_Click));
    menu_->abilita(QStringLiteral("mnucalcola"), protetto(&MDIForm1::mnucalcola_Click));
    menu_->abilita(QStringLiteral("mnuImposta"), [this] { mnuImposta_Click(); });
    menu_->abilita(QStringLiteral("mnuInfoQuendrix"), [this] { About::Mostra(this); });
    menu_->abilita(QStringLiteral("zoom"), [this] { Zoom::Mostra(this); });
    CollegaWebQuendrix(menu_);
    CollegaMenuFinestre(this);
    schermo_ = std::make_unique<Schermo>(area_, menu_, barra_, *sessione_);
    schermo_->collega();
    collegaMenuRicerca();
    collegaRisoluzione();
}

void MDIForm1::collegaRisoluzione() {
    const bool modi = ModiDelSistema().disponibili();
    struct Fissa {
        const char* voce;
        int larghezza, altezza;
    };
    for (const Fissa f : {Fissa{"mnu_640x480", 640, 480}, Fissa{"mnu_800x600", 800, 600}, Fissa{"mnu_1024x768", 1024, 768}}) {
        const QString voce = QString::fromLatin1(f.voce);
        menu_->abilita(voce, [this, voce, f] { Protetto(this, [&] { risoluzioneFissa(voce, f.larghezza, f.altezza); }); });
        if (QAction* a = menu_->azione(voce)) a->setEnabled(modi);
    }
    menu_->abilita(QStringLiteral("mnuRisAltre"), [this] { Protetto(this, [this] { mnuRisAltre_Click(); }); });
    if (QAction* a = menu_->azione(QStringLiteral("mnuRisAltre"))) a->setEnabled(modi);
}

namespace {

const char* const VociRisoluzione[] = {"mnu_640x480", "mnu_800x600", "mnu_1024x768", "mnuRisAltre"};

// The number a text begins with, blanks before it skipped (0 when none).
int NumeroIniziale(const QString& testo) {
    const QString t = testo.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return n > 0 ? t.left(n).toInt() : 0;
}

}  // namespace

void MDIForm1::risoluzioneFissa(const QString& voce, int larghezza, int altezza) {
    // A check mark is set by the layout of a screen, never by a click.
    if (QAction* a = menu_->azione(voce); a && a->isCheckable()) a->setChecked(!a->isChecked());
    CambiaRisoluzione(larghezza, altezza);
    // Whatever the outcome, the other items lose their check mark.
    for (const char* altra : VociRisoluzione)
        if (QString::fromLatin1(altra) != voce)
            if (QAction* a = menu_->azione(QString::fromLatin1(altra))) a->setChecked(false);
}

void MDIForm1::mnuRisAltre_Click() {
    QAction* voce = menu_->azione(QStringLiteral("mnuRisAltre"));
    if (!voce) return;
    if (voce->isCheckable()) voce->setChecked(!voce->isChecked());
    const QString testo = voce->text();
    if (testo.size() <= 5) return;
    const qsizetype x = testo.indexOf(QLatin1Char('x'));
    const int larghezza = NumeroIniziale(x < 0 ? testo : testo.left(x));
    const int altezza = x < 0 ? 0 : NumeroIniziale(testo.mid(x + 1));
    CambiaRisoluzione(larghezza, altezza);
    for (const char* fissa : {"mnu_640x480", "mnu_800x600", "mnu_1024x768"})
        if (QAction* a = menu_->azione(QString::fromLatin1(fissa))) a->setChecked(false);
    schermo_->ImpostaScreen();
}

void MDIForm1::CambiaRisoluzione(int larghezza, int altezza) {
    hide();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    const QSize richiesta(larghezza, altezza);
    if (ModiDelSistema().cambia(richiesta) != EsitoModo::Fatto) {
        MostraMessaggio(this, QStringLiteral("Risoluzione video non supportata"));
        show();
        return;
    }
    VisualizzaToolbar4();
    if (PrevisioneFast* previsione = PannelloPrevisioneFast(this)) previsione->Command11_Click(2);
    // The window system tells of the new screen in its own time: the layout waits for it,
    // a few seconds at most.
    const auto inPixel = [this] {
        const QScreen* s = screen();
        return s ? s->geometry().size() * s->devicePixelRatio() : QSize();
    };
    for (QDeadlineTimer limite(3000); inPixel() != richiesta && !limite.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    schermo_->ImpostaScreen();
    riapriDopoLaRisoluzione();
    show();
    QCoreApplication::processEvents();
    MostraMessaggio(this, QStringLiteral("Cambiamento Risoluzione Avvenuto"));
}

void MDIForm1::riapriDopoLaRisoluzione() {
    static const QStringList daRiaprire = {
        QStringLiteral("Tabellone"), QStringLiteral("ArchivioEsteso"),  QStringLiteral("TerzineSim"),
        QStringLiteral("Form2"),     QStringLiteral("AnalisiElementi"), QStringLiteral("AnalisiSerie"),
        QStringLiteral("SuperStatistica")};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lente = qobject_cast<Zoom*>(w)) lente->close();
    // The newest window first.
    const QList<QMdiSubWindow*> finestre = area_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it) {
        QPointer<QMdiSubWindow> s = *it;
        const QWidget* w = s ? FinestraDi(s) : nullptr;
        if (!w || !daRiaprire.contains(w->objectName())) continue;
        const QString nome = w->objectName();
        s->close();
        // A window that keeps work of its own stays as it is.
        if (!s || s->isVisible()) continue;
        // Gone before its successor opens: its going gives its menu item back.
        delete s.data();
        apriFinestra(nome);
    }
}

MDIForm1::~MDIForm1() {
    // Tool windows reach back to the main window when they go: they go first, while
    // it is still whole, and the windows of its own after them.
    for (QMdiSubWindow* s : area_->subWindowList()) delete s;
    for (QWidget* w : FinestreProprie(this, true)) delete w;
}

QWidget* MDIForm1::apriFinestra(const QString& nome) { return ApriFinestraPerNome(this, nome); }

void MDIForm1::aggiungiBarra(QToolBar* barra) {
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, barra);
}

std::unique_ptr<FinestraProgramma> CreaFinestraProgramma(const QString& cartellaProgramma) {
    return std::make_unique<MDIForm1>(cartellaProgramma);
}

void MDIForm1::impostaTestoAiuto(const QString& testo) {
    testoScorrevole_ = testo.isEmpty() ? TestoAiutoPredefinito() : testo;
}

void MDIForm1::fermaScorrimentiDuranteLavoro() {
    if (!Lavoro::Condiviso()->inCorso()) return;
    constexpr Scorrimenti Marquee{.ticker = false, .previsione = true, .aiuto = true};
    sospendiScorrimenti(Marquee);
    connect(Lavoro::Condiviso(), &Lavoro::finito, this, [this] { riprendiScorrimenti(Marquee); },
            Qt::SingleShotConnection);
}

std::array<QTimer*, 3> MDIForm1::timerScorrimenti() { return {&barra_->Timer1, &timer2_, &timer3_}; }

void MDIForm1::sospendiScorrimenti(Scorrimenti quali) {
    const std::array<bool, 3> scelti{quali.ticker, quali.previsione, quali.aiuto};
    const std::array<QTimer*, 3> timer = timerScorrimenti();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!scelti[i]) continue;
        if (sospensioni_[i]++ == 0) scorrimentiAttivi_[i] = timer[i]->isActive();
        timer[i]->stop();
    }
}

void MDIForm1::riprendiScorrimenti(Scorrimenti quali) {
    const std::array<bool, 3> scelti{quali.ticker, quali.previsione, quali.aiuto};
    const std::array<QTimer*, 3> timer = timerScorrimenti();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!scelti[i] || sospensioni_[i] == 0) continue;
        if (--sospensioni_[i] > 0) continue;
        // The ticker stays still on a status bar the user hid meanwhile, unless a run's end
        // started it.
        const bool nascosto = i == 0 && barra_->testAttribute(Qt::WA_WState_ExplicitShowHide) && barra_->isHidden();
        if (avviaAllaRipresa_[i] || (scorrimentiAttivi_[i] && !nascosto)) timer[i]->start();
        avviaAllaRipresa_[i] = false;
    }
}

void MDIForm1::avviaScorrimenti(Scorrimenti quali) {
    const std::array<bool, 3> scelti{quali.ticker, quali.previsione, quali.aiuto};
    const std::array<QTimer*, 3> timer = timerScorrimenti();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!scelti[i]) continue;
        if (sospensioni_[i] > 0) avviaAllaRipresa_[i] = true;
        else timer[i]->start();
    }
}

bool MDIForm1::MDIForm_Load() {
    if (auto* schermo = QGuiApplication::primaryScreen()) resize(schermo->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    try {
        ImpostazioniIniziali();
    } catch (const std::exception& e) {
        MostraErrore(this, TestoFileDanneggiati(e));
        return false;
    }
    avviato_ = true;
    // The exported user tables, each opening in a user-table window.
    CaricaMenuTabelle(this);
    schermo_->ImpostaScreen();
    // The search-range panel is shown and fixed at the end of the start.
    menu_->disponiIcone();
    VisualizzaToolbar4();
    pannelloRicercaFissato_ = true;
    return true;
}

void MDIForm1::TerminaPerFileDanneggiati(const std::exception& causa) {
    sessione_->impostaFineForzata();
    sessione_->impostaOccupato(false);
    MostraErrore(this, TestoFileDanneggiati(causa));
    // The tool windows close as "Chiudi Finestre" closes them, a window with unsaved work
    // after asking only whether to save it, and the program ends with its window.
    close();
}

void MDIForm1::ImpostazioniIniziali() {
    // A replace cut short by a crash is settled before anything reads the files, and
    // the start says what was done. A later re-reading (after a restore) settles only
    // what the change just made and reported left to tidy up.
    const std::string recupero = qn::TestoRecuperoAvvio(qn::RecuperaFileProgramma(u8(sessione_->cartella())));
    if (!recupero.empty() && !avviato_) MostraMessaggio(this, qs(recupero), QMessageBox::Warning);
    // A catalogue of the program that the last build updated over a copy changed by hand:
    // said once, naming the copy kept.
    if (!avviato_) {
        const std::string forniti = qn::AvvisoFileForniti(sessione_->percorsoFile("Impostazioni"), "Impostazioni");
        if (!forniti.empty()) MostraMessaggio(this, qs(forniti), QMessageBox::Information);
    }
    setWindowTitle(QStringLiteral("  ") + nomeEseguibile() + QStringLiteral(" Versione ") + versione());
    ImpostaModoStampaSchedina(*sessione_, qn::ModoStampaSchedina::Segnata);

    // Statistics run on the whole archive until a personal archive is chosen.
    sessione_->caricaArchivio();
    sessione_->impostaArchivioInUso(sessione_->accesso().PercorsoArchivio);
    Display();

    CaricaIni();
    BackupAutomatico();

    // The stored start of the range is kept within the archive.
    AggiornaRicerca(qn::InizioIntervalloValido(sessione_->impostazioni().InizioIntervallo,
                                               sessione_->numeroEstrazioni()));
    impostaTestoAiuto({});
}

void MDIForm1::CaricaIni() {
    qn::Impostazioni impostazioni = sessione_->impostazioni();
    const auto esito = qn::CaricaIniDaFile(sessione_->percorsoIni(), impostazioni);
    sessione_->impostaImpostazioni(impostazioni);
    // Each faulty line, and a file that cannot be read, has its own message.
    for (int i = 0; i < esito.errori; ++i) MostraErrore(this, qs(qn::MessaggioErroreIni));

    auto spunta = [this](const char* nome, bool su) {
        if (auto* a = menu_->azione(QString::fromLatin1(nome))) a->setChecked(su);
    };
    spunta("mnuSfondo", impostazioni.VisualizzaImmagine);
    const bool testo = qn::LeggiIntero(impostazioni.MostraTestoScorrevole) == 1;
    spunta("mnuTestoScor", testo);
    menu_->mostraTestoScorrevole(testo);
    if (testo) timer3_.start();
    else timer3_.stop();

    CaricaWeb(menu_, impostazioni);
    spunta("mnuAutoBackup", qn::LeggiIntero(impostazioni.ImpostazioneBackup) == 1);
}

void MDIForm1::BackupAutomatico() {
    if (qn::LeggiIntero(sessione_->impostazioni().ImpostazioneBackup) != 1) return;
    // Every initialisation, at start and after the archive was changed or restored, keeps
    // the archive as of its last draw; a backup already there is never overwritten.
    try {
        const auto r = qn::BackupAutomatico(u8(sessione_->cartella()), sessione_->accesso().DatiEstrazione.data());
        if (r.esito == qn::EsitoBackup::NessunFile) MostraMessaggio(this, qs(qn::TestoNessunFile("*.*")));
        // A folder of the backup's name that no restore could take: the archive has no
        // copy. Said once: every initialisation finds it again until the last draw changes.
        if (r.esito == qn::EsitoBackup::GiaPresente && !r.guasto.empty() &&
            backupNonUtilizzabiliDetti_.insert(r.cartella).second)
            MostraErrore(this, QStringLiteral("Backup automatico non eseguito: ") +
                                   qs(qn::TestoBackupNonUtilizzabile(r.cartella, r.guasto)));
    } catch (const std::exception& e) {
        // Reported once; the program goes on.
        MostraErrore(this, QStringLiteral("Backup automatico non eseguito: ") + QString::fromUtf8(e.what()));
    }
}

void MDIForm1::Display() {
    const auto archivio = sessione_->archivio();
    const qn::AccessoEstrazioni& accesso = sessione_->accesso();
    ritardiAttuali_ = qn::CalcolaRitardiAttuali(*archivio, archivio->ultimo);

    qn::FontiTicker fonti;
    fonti.versione = "Quendrixnova   Versione " + u8(versione());
    fonti.sitoWeb = "www.quendrixnova.it";
    fonti.testoSuper = qn::LeggiTutto(accesso.PercorsoSuper);
    fonti.ambi = qn::LeggiTutto(sessione_->percorsoFile("Archivio/Ambi.dat"));
    fonti.terni = qn::LeggiTutto(sessione_->percorsoFile("Archivio/Terni.dat"));
    fonti.quartine = qn::LeggiTutto(sessione_->percorsoFile("Archivio/Quartine.dat"));
    fonti.cinquine = qn::LeggiTutto(sessione_->percorsoFile("Archivio/Cinquine.dat"));
    fonti.ritardi = &ritardiAttuali_;
    barra_->imposta(qs(qn::PannelloUltimaEstrazione(accesso.DatiEstrazione.data())),
                    qs(qn::PannelloNumeroEstrazioni(accesso.NumeroEstrazioni)), qn::MessaggiStato(fonti));
}

void MDIForm1::AggiornaRicerca(int32_t inizio) {
    const auto archivio = sessione_->archivio();
    std::vector<qn::Data> date;
    date.reserve(archivio->record.size());
    for (const auto& r : archivio->record) date.push_back(r.data());
    pannello_->impostaArchivio(std::move(date));
    pannello_->AggiornaRicerca(inizio);
    sessione_->impostaIntervallo(pannello_->InizioIntervallo(), pannello_->FineIntervallo());
    aggiornaSpunteRicerca();
}

bool MDIForm1::SalvaS(QWidget* finestra) {
    auto* serie = dynamic_cast<FinestraConSerie*>(finestra);
    if (!serie) return false;
    const QString titolo = finestra->windowTitle();
    QString nome;
    if (titolo.left(6) == QLatin1String("Serie ")) nome = titolo.left(20);
    else if (titolo.left(6) == QLatin1String("Serie_")) nome = titolo.left(8);
    if (!ChiediSiNo(this, QStringLiteral("Salvare ") + nome + QStringLiteral(" ?"))) return false;

    // A series window hands its numbers over itself.
    const std::optional<qn::RecordSerie> record = qn::RecordDaNumeri(serie->NumeriSerie());
    if (!record) {
        MostraMessaggio(this, QStringLiteral("La serie è vuota: nessun numero da salvare"), QMessageBox::Warning);
        return false;
    }
    std::string avviso;
    try {
        qn::AccodaSerie(qn::PercorsoArchivioSerie(u8(sessione_->cartella())), *record, &avviso);
    } catch (const qn::ErroreFile& e) {
        MostraMessaggio(this, QString::fromUtf8(e.what()), QMessageBox::Warning);
        return false;
    }
    AvvisaPuliziaRimandata(this, avviso);
    emit sessione_->serieSalvata();
    return true;
}

void MDIForm1::DecrementaRicerca() {
    try {
        if (!qn::RiscriviChiave(sessione_->percorsoIni(), "EstrazioneIniziale", std::to_string(sessione_->inizio())))
            return;
        qn::Impostazioni impostazioni = sessione_->impostazioni();
        impostazioni.InizioIntervallo = sessione_->inizio();
        sessione_->impostaImpostazioni(impostazioni);
    } catch (const std::exception&) {
        // The range is still right in memory; the settings keep their old start.
    }
}

bool MDIForm1::ArchiviaEstrazione(const qn::EsitoNuovaEstrazione& esito) {
    if (!esito.valido()) {
        MostraMessaggio(this, qs(esito.messaggio()), QMessageBox::Warning);
        return false;
    }
    if (!ChiediSiNo(this, QStringLiteral("Archiviare Estrazione ?"))) return false;
    QCoreApplication::processEvents();

    const bool tickerAttivo = barra_->Timer1.isActive();
    barra_->Timer1.stop();
    timer2_.stop();
    timer3_.stop();
    // Whatever happens below, the timers and the busy flag come back.
    struct Ripristino {
        MDIForm1* f;
        bool ticker;
        ~Ripristino() {
            f->sessione_->impostaOccupato(false);
            if (ticker || f->barra_->isVisible()) f->barra_->Timer1.start();
            f->timer2_.start();
            if (qn::LeggiIntero(f->sessione_->impostazioni().MostraTestoScorrevole) == 1) f->timer3_.start();
        }
    } ripristino{this, tickerAttivo};
    // The archive window says that the work is under way until it closes with the others.
    for (QMdiSubWindow* s : area_->subWindowList())
        if (QWidget* w = FinestraDi(s); w && w->objectName() == QLatin1String("Archivio")) {
            w->setWindowTitle(QStringLiteral("Attendere Elaborazione"));
            s->repaint();
        }

    // The append writes the files, the top-delay files of the new archive with them; the
    // session reads them again below. Stored, the draw is done: what was left to tidy up
    // is a warning on the notice.
    qn::AccessoEstrazioni scrittura = sessione_->accesso();
    const qn::ModificaEseguita fatto =
        scrittura.ArchiviaNuovaEstrazione(esito.estrazione, esito.nazionale.Numeri, qn::FileTopDerivati());
    return ArchivioCambiato(CambioArchivio::NuovaEstrazione, TestoPuliziaRimandata(fatto.avviso));
}

bool MDIForm1::ArchivioCambiato(CambioArchivio tipo, const QString& nota) {
    std::string illeggibile;
    try {
        sessione_->caricaArchivio();
    } catch (const std::exception& e) {
        illeggibile = e.what();
    }
    sessione_->impostaOccupato(false);
    if (!illeggibile.empty()) {
        // The program ends: the windows go with it, none asked first whether it may stay.
        TerminaPerFileDanneggiati(qn::ErroreArchivio(illeggibile));
        return false;
    }
    chiudiFinestrePerArchivio();
    try {
        if (tipo == CambioArchivio::NuovaEstrazione) {
            AggiornaRicerca(sessione_->inizio() + 1);
            DecrementaRicerca();
            Display();
        } else if (tipo == CambioArchivio::Sostituzione) {
            // The new archive is read, the range reset on it and its delays shown; the
            // archive in use, the settings and the ticket printing mode stay as they were.
            AggiornaRicerca(qn::InizioIntervalloValido(sessione_->impostazioni().InizioIntervallo,
                                                       sessione_->numeroEstrazioni()));
            Display();
        } else {
            ImpostazioniIniziali();
        }
    } catch (const std::exception& e) {
        TerminaPerFileDanneggiati(e);
        return false;
    }
    // "Display" ticked and the ticker turning; a status bar the user hid stays hidden.
    if (auto* a = menu_->azione(QStringLiteral("mnuDisplay"))) a->setChecked(true);
    barra_->Timer1.start();
    MostraConferma(nota);
    return true;
}

void MDIForm1::chiudiFinestrePerArchivio() {
    // The tool windows go; the range panel is the main window's own and stays as it was.
    const bool pannelloAperto = !pannello_->isHidden();
    const bool pannelloFissato = pannelloRicercaFissato_;
    menu_->chiudiFinestre();
    if (pannelloAperto) {
        VisualizzaToolbar4();
        pannelloRicercaFissato_ = pannelloFissato;
    }
}

void MDIForm1::MostraConferma(const QString& nota) {
    auto* notizia = new Conferma(this, nota);
    connect(notizia, &Conferma::chiusa, sessione_, &Sessione::mostraArchivioRichiesto);
    conferma_ = notizia;
    notizia->show();
}

void MDIForm1::VisualizzaToolbar4() {
    pannello_->show();
    if (auto* a = menu_->azione(QStringLiteral("mnuIntervalloRicerca"))) a->setEnabled(false);
}

void MDIForm1::mnuIntervalloRicerca_Click() {
    menu_->disponiIcone();
    VisualizzaToolbar4();
    pannelloRicercaFissato_ = true;
}

void MDIForm1::collegaMenuRicerca() {
    for (int i = 0; i < qn::NumeroPresetInizio; ++i)
        menu_->abilita(QStringLiteral("mnuRice_%1").arg(i), [this, i] {
            pannello_->scegliPresetInizio(i);
            aggiornaSpunteRicerca();
        });
    for (int i = 0; i < qn::NumeroPresetFine; ++i)
        menu_->abilita(QStringLiteral("mnu0est_%1").arg(i), [this, i] {
            pannello_->scegliPresetFine(i);
            aggiornaSpunteRicerca();
        });
    // The free items only show the current edge: choosing them does nothing.
    for (const char* libero : {"mnuRice_14", "mnu0est_9"})
        menu_->abilita(QString::fromLatin1(libero), [this] { aggiornaSpunteRicerca(); });
}

void MDIForm1::aggiornaSpunteRicerca() {
    // A preset ticked hides the free item; the free item ticked shows the edge's label; no
    // tick at all (after a reset, until the edge moves) leaves the free item as it was.
    auto spunte = [this](const QString& prefisso, int quanti, int scelta, const QString& libero,
                         const QString& testoLibero) {
        for (int i = 0; i < quanti; ++i)
            if (auto* a = menu_->azione(prefisso + QString::number(i))) a->setChecked(i == scelta);
        if (auto* a = menu_->azione(libero)) {
            a->setChecked(scelta == PannelloRicerca::Libera);
            if (scelta == PannelloRicerca::Nessuna) return;
            a->setVisible(scelta == PannelloRicerca::Libera);
            if (scelta == PannelloRicerca::Libera) a->setText(testoLibero);
        }
    };
    spunte(QStringLiteral("mnuRice_"), qn::NumeroPresetInizio, pannello_->spuntaInizio(),
           QStringLiteral("mnuRice_14"), pannello_->testoInizio());
    spunte(QStringLiteral("mnu0est_"), qn::NumeroPresetFine, pannello_->spuntaFine(), QStringLiteral("mnu0est_9"),
           pannello_->testoFine());
}

void MDIForm1::mnuAutoBackup_Click() {
    auto* a = menu_->azione(QStringLiteral("mnuAutoBackup"));
    const bool su = a && a->isChecked();
    std::string avviso;
    qn::RiscriviChiave(sessione_->percorsoIni(), "Backup", su ? "1" : "0", &avviso);
    qn::Impostazioni impostazioni = sessione_->impostazioni();
    impostazioni.ImpostazioneBackup.assign(1, su ? '1' : '0');
    sessione_->impostaImpostazioni(impostazioni);
    AvvisaPuliziaRimandata(this, avviso);
}

void MDIForm1::mnuTestoScor_Click() {
    auto* a = menu_->azione(QStringLiteral("mnuTestoScor"));
    const bool su = a && a->isChecked();
    menu_->mostraTestoScorrevole(su);
    if (const QScreen* schermo = screen()) menu_->impostaLarghezzaTestoScorrevole(schermo->geometry().width());
    if (su) timer3_.start();
    else timer3_.stop();
    std::string avviso;
    qn::RiscriviChiave(sessione_->percorsoIni(), "TipOfTheDay", su ? "1" : "0", &avviso);
    qn::Impostazioni impostazioni = sessione_->impostazioni();
    impostazioni.MostraTestoScorrevole.assign(1, su ? '1' : '0');
    sessione_->impostaImpostazioni(impostazioni);
    AvvisaPuliziaRimandata(this, avviso);
}

void MDIForm1::mnuDisplay_Click() {
    menu_->disponiIcone();
    auto* a = menu_->azione(QStringLiteral("mnuDisplay"));
    if (barra_->isVisible()) {
        barra_->hide();
        barra_->Timer1.stop();
        if (a) a->setChecked(false);
    } else {
        if (a) a->setChecked(true);
        barra_->Timer1.start();
        barra_->show();
    }
}

frmOptions* MDIForm1::ApriOpzioni() {
    if (FinestraFiglia::Trova<frmOptions>(this)) return FinestraFiglia::Mostra<frmOptions>(this);
    auto* opzioni = FinestraFiglia::Mostra<frmOptions>(this);
    connect(opzioni, &frmOptions::impostazioniApplicate, this, [this, opzioni] {
        Protetto(this, [this, opzioni] {
            CaricaIni();
            // Only the start of the range moves (the end follows it when passed); the end
            // and the step stay as the user set them.
            pannello_->impostaInizio(qn::InizioIntervalloValido(opzioni->impostazioni().InizioIntervallo,
                                                                sessione_->numeroEstrazioni()));
        });
    });
    return opzioni;
}

void MDIForm1::mnucalcola_Click() {
    // The desktop's own calculator: the first one installed, by its fixed program name.
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString percorso = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!percorso.isEmpty() && QProcess::startDetached(percorso, {})) return;
    }
    MostraMessaggio(this, QStringLiteral("Nessuna calcolatrice trovata sul sistema"), QMessageBox::Information);
}

void MDIForm1::mnuImposta_Click() {
    // Failures, a missing printer included, are ignored.
    QPrinter stampante;
    QPageSetupDialog dialogo(&stampante, this);
    dialogo.exec();
}

void MDIForm1::Timer3_Timer() {
    // The help line turns one character at a time; the text itself stays as the
    // windows set it, and a new text starts from its beginning.
    if (testoScorrevole_ != testoInRotazione_) {
        testoInRotazione_ = testoScorrevole_;
        rotazione_ = 0;
    }
    if (!testoScorrevole_.isEmpty()) rotazione_ = (rotazione_ + 1) % testoScorrevole_.size();
    if (auto* t = menu_->testoScorrevole())
        t->setText(testoScorrevole_.mid(rotazione_) + testoScorrevole_.left(rotazione_));
}

bool MDIForm1::eventFilter(QObject* o, QEvent* e) {
    // A right click on the free area of the main window opens the range menu.
    if (o == area_->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            if (auto* menu = menu_->menu(QStringLiteral("mnuRicerca"))) menu->popup(m->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void MDIForm1::RitagliaForm(float s) {
    if (s > 1) s = 1;
    // Corners (172 - 860 s, 172 - 860 s) and (172 + 860 s, 172 + 860 s), each rounded to
    // the nearest whole pixel (halves to even); the corners are ellipses 900 wide and 450
    // high, no larger than the square allows.
    auto angolo = [s](float segno) { return static_cast<int>(std::nearbyint(172.0f + segno * 860.0f * s)); };
    const int a = angolo(-1), b = angolo(1);
    QPainterPath percorso;
    percorso.addRoundedRect(QRectF(a, a, b - a, b - a), 450, 225, Qt::AbsoluteSize);
    setMask(QRegion(percorso.toFillPolygon().toPolygon()));
    repaint();
}

void MDIForm1::Esplosione() {
    if (!isVisible() || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // A step every hundredth of a second; where drawing a step takes longer, the steps
    // whose time has passed are left out, so that closing never drags.
    QElapsedTimer tempo;
    tempo.start();
    for (qint64 passo = 110; passo >= 10;) {
        RitagliaForm(static_cast<float>(passo) / 100.0f);
        const qint64 prossimo = (111 - passo) * 10;
        while (tempo.elapsed() < prossimo) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        passo = 110 - tempo.elapsed() / 10;
    }
}

void MDIForm1::resizeEvent(QResizeEvent* e) {
    FinestraProgramma::resizeEvent(e);
    // Every resize of the maximised window brings the search-range panel back, also one
    // closed with its "Chiudi".
    if (avviato_ && isMaximized()) VisualizzaToolbar4();
    // The help line follows the maximised window's width; a window that is not maximised
    // leaves it as it is.
    if (isMaximized()) menu_->impostaLarghezzaTestoScorrevole(frameGeometry().width());
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    // While the archive is being written or a draw entered, the program stays open.
    if (sessione_->occupato()) {
        e->ignore();
        return;
    }
    if (!inChiusura_) {
        inChiusura_ = true;
        Lavoro::Condiviso()->ferma();
        area_->closeAllSubWindows();
        // A window refused to close: the program stays, unless it must end (a window still
        // busy then goes with the main window).
        if (!area_->subWindowList().isEmpty() && !sessione_->fineForzata()) {
            inChiusura_ = false;
            e->ignore();
            return;
        }
        Esplosione();
    }
    // A notice still open goes with the main window, and the program ends; so do the
    // windows of its own (the guide, the about box, the magnifier).
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Conferma*>(w); c && c->isVisible()) c->chiudiSenzaSeguito();
    for (QWidget* w : FinestreProprie(this)) w->close();
    e->accept();
}

}  // namespace qnui
