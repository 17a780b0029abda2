// Windows and the program as the user opens and closes them: every window the menus reach
// goes away whole by each of its own ways, and the program, after changes to both
// archives and their notices, ends with "Esci" and frees its folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <system_error>

#include "ControlloMessaggi.h"
#include "GiroMenu.h"
#include "Supporto.h"
#include "ui/app/Avvio.h"
#include "ui/app/Conferma.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/EditorEstrazione.h"
#include "ui/services/frmNotePad.h"
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// Lets closed windows go: the deferred deletions and what they set off in turn.
void Sgombra() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString SenzaAcceleratore(QString testo) { return testo.remove(QLatin1Char('&')).trimmed(); }

// The window's own button that closes it ("Chiudi" or "Esci"), where the user sees it.
QAbstractButton* PulsanteDiChiusura(QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        const QString t = SenzaAcceleratore(b->text());
        if ((t == QLatin1String("Chiudi") || t == QLatin1String("Esci")) && b->isVisible() && b->window() == w->window())
            return b;
    }
    return nullptr;
}

// The frame's own close, from its window menu (the menu of its title bar's icon).
bool ChiudiCornice(QMdiSubWindow* s) {
    for (QAction* a : s->systemMenu() ? s->systemMenu()->actions() : QList<QAction*>())
        if (a->shortcut() == QKeySequence(QKeySequence::Close) && a->isEnabled()) {
            a->trigger();
            return true;
        }
    return false;
}

// The visible notices.
QList<Conferma*> Notizie() {
    QList<Conferma*> n;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Conferma*>(w); c && c->isVisible()) n << c;
    return n;
}

// The visible top-level windows other than `tranne` (menus aside).
QStringList FinestreVisibili(const QWidget* tranne = nullptr) {
    QStringList v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != tranne && w->isVisible() && !qobject_cast<QMenu*>(w))
            v << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    return v;
}

class CicloFinestre : public qntestui::ProvaGiroMenu {};

enum class Modo { Pulsante, Esc, Cornice };

// The frames of the work area the user sees empty: their window gone or hidden.
QStringList CorniciVuote(FinestraProgramma* f) {
    QStringList vuote;
    for (QMdiSubWindow* s : f->area()->subWindowList())
        if (s->isVisible() && (!FinestraDi(s) || FinestraDi(s)->isHidden())) vuote << s->windowTitle();
    return vuote;
}

// Every window the menus open, closed by each of its own ways: its "Chiudi" or "Esci"
// button, Esc where the window takes it, and the close of its frame (the title bar's
// button, or the window manager's for a window of its own). A way that closes the window
// leaves nothing of it: no frame in the work area (not even an empty one), no window or
// notice of its own, and its menu entry enabled again.
TEST_F(CicloFinestre, OgniFinestraSiChiudeInOgniSuoModo) {
    const QList<QAction*> voci = giro->voci();
    ASSERT_FALSE(voci.isEmpty());
    const QStringList prima = FinestreVisibili(f.get());
    const std::pair<Modo, const char*> modi[] = {{Modo::Pulsante, "pulsante"}, {Modo::Esc, "Esc"}, {Modo::Cornice, "cornice"}};
    int chiuseDalPulsante = 0, chiuseDaEsc = 0;
    for (QAction* voce : voci) {
        const QPointer<QAction> v = voce;
        for (const auto& [modo, nomeModo] : modi) {
            SCOPED_TRACE(voce->objectName().toStdString() + " / " + nomeModo);
            const auto aperto = giro->scegli(voce);
            // The windows of this program that stayed open: frames, windows, panels.
            QList<QPointer<QWidget>> finestre;
            for (const QPointer<QWidget>& w : aperto.finestre)
                if (w && w != f.get() && w->isVisible()) finestre << w;
            if (finestre.isEmpty()) break;  // a dialog or a page: nothing stays to close
            bool tutteChiuse = true;
            {
                // A question on closing gets its default answer; any other dialog, Esc.
                qntestui::RispondiMessaggi risposte;
                QTimer dialoghi;
                QObject::connect(&dialoghi, &QTimer::timeout, [] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (d && !qobject_cast<QMessageBox*>(d)) d->reject();
                });
                dialoghi.start(50);
                for (const QPointer<QWidget>& w : finestre) {
                    if (!w || !w->isVisible()) continue;
                    auto* cornice = qobject_cast<QMdiSubWindow*>(w.data());
                    const QPointer<QWidget> dentro = cornice && FinestraDi(cornice) ? FinestraDi(cornice) : w.data();
                    if (cornice) EXPECT_TRUE(qntestui::AttivaComeUtente(dentro));
                    else if (w->isWindow()) w->activateWindow();
                    bool deveChiudere = false;
                    switch (modo) {
                    case Modo::Pulsante:
                        // (A button the user cannot reach where it stands is left to the
                        // tests of what the user sees.)
                        if (QAbstractButton* b = PulsanteDiChiusura(dentro)) deveChiudere = qntestui::CliccaInVista(b);
                        break;
                    case Modo::Esc:
                        qntestui::PremiComeUtente(dentro, Qt::Key_Escape);
                        break;
                    case Modo::Cornice:  // a panel of the main window has none
                        deveChiudere = cornice || w->isWindow();
                        if (cornice) EXPECT_TRUE(ChiudiCornice(cornice));
                        else if (w->isWindow() && w->windowHandle()) w->windowHandle()->close();
                        break;
                    }
                    qntestui::AttendiFineLavoro();
                    Sgombra();
                    const bool chiusa = !w || !w->isVisible();
                    EXPECT_TRUE(chiusa || !deveChiudere) << "ancora aperta: " << (dentro ? dentro->objectName().toStdString() : "");
                    // Whatever the way did, no frame stands empty.
                    EXPECT_EQ(CorniciVuote(f.get()), QStringList());
                    if (chiusa && modo == Modo::Pulsante) ++chiuseDalPulsante;
                    if (chiusa && modo == Modo::Esc) ++chiuseDaEsc;
                    tutteChiuse = tutteChiuse && chiusa;
                    // A panel that ignores Esc closes by its own button for the next way.
                    if (!chiusa && w && !w->isWindow() && !cornice) {
                        if (QAbstractButton* b = PulsanteDiChiusura(w)) {
                            EXPECT_TRUE(qntestui::CliccaInVista(b));
                        }
                        Sgombra();
                    }
                }
            }
            if (tutteChiuse) {
                EXPECT_TRUE(f->area()->subWindowList().isEmpty());
                EXPECT_EQ(FinestreVisibili(f.get()), prima);
                EXPECT_TRUE(Notizie().isEmpty());
                ASSERT_TRUE(v);
                EXPECT_TRUE(v->isEnabled());
            }
            giro->chiudi(aperto);
            Sgombra();
            ASSERT_TRUE(f->area()->subWindowList().isEmpty());
            ASSERT_TRUE(v);
            EXPECT_TRUE(v->isEnabled());
        }
    }
    // The walk met windows closed by a button of their own and by Esc.
    EXPECT_GT(chiuseDalPulsante, 0);
    EXPECT_GT(chiuseDaEsc, 0);
}

// Every window the menus open, closed by the program (the close of its frame, as a timer,
// the session or another window may do it) while a message box over it is up: it stays
// whole, frame and all, until the box has returned, then it goes and leaves no frame
// behind. A question it asks on closing gets its default answer.
TEST_F(CicloFinestre, ChiusaSottoUnMessaggioAttendeCheRitorni) {
    const QList<QAction*> voci = giro->voci();
    ASSERT_FALSE(voci.isEmpty());
    // A box of the test's own over each window.
    qntestui::MessaggiLiberi liberi;
    const QString prova = QStringLiteral("Messaggio sopra la finestra");
    int provate = 0;
    for (QAction* voce : voci) {
        SCOPED_TRACE(voce->objectName().toStdString());
        const auto aperto = giro->scegli(voce);
        QList<QPointer<QMdiSubWindow>> cornici;
        for (const QPointer<QWidget>& w : aperto.finestre)
            if (auto* s = qobject_cast<QMdiSubWindow*>(w.data()); s && FinestraDi(s) && s->isVisible()) cornici << s;
        for (const QPointer<QMdiSubWindow>& cornice : cornici) {
            if (!cornice || !cornice->isVisible()) continue;
            const QPointer<QWidget> finestra = FinestraDi(cornice);
            SCOPED_TRACE(finestra->objectName().toStdString());
            // At the box, the frame closed; at the next look, with the box still up, the
            // window is checked and the box answered. Anything else modal gets its default.
            bool chiusa = false, interaSottoIlMessaggio = false;
            QTimer guarda;
            guarda.setInterval(20);
            QObject::connect(&guarda, &QTimer::timeout, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d || !d->isVisible()) return;
                auto* box = qobject_cast<QMessageBox*>(d);
                if (!box || box->text() != prova) {
                    if (box && box->defaultButton()) box->defaultButton()->click();
                    else d->reject();
                    return;
                }
                if (!chiusa) {
                    chiusa = true;
                    cornice->close();
                    return;
                }
                guarda.stop();
                interaSottoIlMessaggio = finestra && cornice;
                box->button(QMessageBox::Ok)->click();
            });
            guarda.start();
            MostraMessaggio(finestra, prova);
            EXPECT_TRUE(chiusa);
            EXPECT_TRUE(interaSottoIlMessaggio);
            qntestui::AttendiFineLavoro();
            Sgombra();
            // Gone with its frame, unless it chose to stay open.
            EXPECT_TRUE((!finestra && !cornice) || (cornice && cornice->isVisible() && finestra && finestra->isVisible()));
            EXPECT_EQ(CorniciVuote(f.get()), QStringList());
            ++provate;
        }
        giro->chiudi(aperto);
        Sgombra();
    }
    EXPECT_GT(provate, 0);
}

// One notice at a time, and only the user's close of it brings the archive window back:
// a second change closes the first notice without a word, and so do "Chiudi Finestre"
// and the main window's closing.
TEST_F(CicloFinestre, UnaNotiziaAllaVoltaChiusaDalProgrammaSenzaSeguito) {
    int richieste = 0;
    QObject::connect(&f->sessione(), &Sessione::mostraArchivioRichiesto, [&] { ++richieste; });
    const std::pair<const char*, std::function<void()>> chiusure[] = {
        {"Chiudi Finestre", [&] { f->menuPrincipale()->chiudiFinestre(); }},
        {"finestra principale chiusa", [&] { EXPECT_TRUE(f->close()); }},
    };
    for (const auto& [nome, chiudi] : chiusure) {
        SCOPED_TRACE(nome);
        f->MostraConferma();
        f->MostraConferma();
        Sgombra();
        ASSERT_EQ(Notizie().size(), 1);
        EXPECT_FALSE(f->isEnabled());
        chiudi();
        Sgombra();
        EXPECT_TRUE(Notizie().isEmpty());
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(richieste, 0);
        EXPECT_TRUE(f->area()->subWindowList().isEmpty());
    }
}

// A click on a command of the archive window, on the page "Inserisci/Modifica" when it lies there.
bool Premi(Archivio* a, Archivio::Comando c) {
    QPushButton* b = a->pulsante(c);
    if (!b->isVisible() && !qntestui::ScegliScheda(a->schede(), QStringLiteral("Inserisci/Modifica"))) return false;
    return qntestui::CliccaInVista(b);
}

// The one notice standing after a change of an archive, which the user tries to close
// by `come` first: Esc and the window manager's close leave it standing, the main window
// disabled. Then "Chiudi": it is gone, the main window enabled again and the window of
// the archive back.
enum class Via { Clic, Esc, BarraDelTitolo };
template <class W>
void ChiudiNotizia(FinestraProgramma* f, Via come) {
    Sgombra();
    const QList<Conferma*> notizie = Notizie();
    ASSERT_EQ(notizie.size(), 1);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(FinestraFiglia::Trova<W>(f), nullptr);
    Conferma* c = notizie.first();
    c->activateWindow();
    switch (come) {
    case Via::Clic:
        break;
    case Via::Esc:
        ASSERT_TRUE(qntestui::PremiComeUtente(c, Qt::Key_Escape));
        break;
    case Via::BarraDelTitolo:
        ASSERT_TRUE(c->windowHandle());
        EXPECT_FALSE(c->windowFlags() & Qt::WindowCloseButtonHint);
        c->windowHandle()->close();  // what the window manager does for Alt+F4
        break;
    }
    if (come != Via::Clic) {
        Sgombra();
        EXPECT_EQ(Notizie(), notizie);
        EXPECT_FALSE(f->isEnabled());
    }
    ASSERT_TRUE(qntestui::CliccaComeUtente(c->findChild<QPushButton*>(QStringLiteral("Command1"))));
    Sgombra();
    EXPECT_TRUE(Notizie().isEmpty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_NE(FinestraFiglia::Trova<W>(f), nullptr);
}

// The program's main window once it stands, or null.
FinestraProgramma* FinestraPrincipale() {
    FinestraProgramma* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<FinestraProgramma*>(w); m && m->isVisible()) f = m;
    return f;
}

// Ends the run from outside when the program has not ended within ten seconds of the
// guard's start, and marks `scaduto`.
void ArmaGuardia(QTimer& guardia, bool& scaduto) {
    guardia.setSingleShot(true);
    guardia.setInterval(10000);
    QObject::connect(&guardia, &QTimer::timeout, [&scaduto] {
        scaduto = true;
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        QCoreApplication::exit(3);
    });
}

// The user's session on the program as it starts: a new Lotto draw, a correction and a
// deletion in the archive window, a new SuperEnalotto draw, each followed by its notice
// (tried with Esc and the window manager's close, closed by "Chiudi"), then "Esci".
void SessioneUtente(FinestraProgramma* f) {
    f->setWindowState(Qt::WindowNoState);
    f->resize(1600, 1000);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* menu = f->menuPrincipale();
    qntestui::RispondiMessaggi si(QMessageBox::Yes);

    // A new draw, pasted, in the year after the last one.
    ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), menu->azione(QStringLiteral("mnuArchivio"))));
    QPointer<Archivio> a = FinestraFiglia::Trova<Archivio>(f);
    ASSERT_TRUE(a);
    QString appunti = QStringLiteral("Estrazione del lotto\n");
    const char* ruote[] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
    for (int w = 0; w < 10; ++w) {
        appunti += QString::fromLatin1(ruote[w]);
        for (int p = 0; p < 5; ++p) appunti += QStringLiteral(" %1").arg((w * 7 + p * 17) % 90 + 1, 2, 10, QLatin1Char('0'));
        appunti += QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(appunti + QStringLiteral("Nazionale 11 22 33 44 55\n"));
    ASSERT_TRUE(Premi(a, Archivio::Comando::DaAppunti));
    QComboBox* anno = a->editor()->listaData(EditorEstrazione::ParteData::Anno);
    ASSERT_TRUE(qntestui::ScegliComeUtente(anno, anno->itemText(1)));
    ASSERT_TRUE(Premi(a, Archivio::Comando::SalvaEstrazione));
    ChiudiNotizia<Archivio>(f, Via::Clic);

    // The new draw corrected: Bari's first number 01 becomes 02.
    a = FinestraFiglia::Trova<Archivio>(f);
    ASSERT_TRUE(a);
    ASSERT_TRUE(Premi(a, Archivio::Comando::Ultima));
    ASSERT_TRUE(Premi(a, Archivio::Comando::Modifica));
    ASSERT_TRUE(qntestui::CliccaCella(a->editor()->griglia(), 2, 1));
    ASSERT_TRUE(qntestui::DigitaComeUtente(a->editor()->griglia(), QStringLiteral("02")));
    ASSERT_TRUE(Premi(a, Archivio::Comando::SalvaModifica));
    ChiudiNotizia<Archivio>(f, Via::Esc);

    // And deleted again.
    a = FinestraFiglia::Trova<Archivio>(f);
    ASSERT_TRUE(a);
    ASSERT_TRUE(Premi(a, Archivio::Comando::Ultima));
    ASSERT_TRUE(Premi(a, Archivio::Comando::Elimina));
    ChiudiNotizia<Archivio>(f, Via::BarraDelTitolo);

    // A new SuperEnalotto draw, pasted, in the year after the last one.
    ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), menu->azione(QStringLiteral("mnuArchivioSuper"))));
    QPointer<ArchivioSuper> s = FinestraFiglia::Trova<ArchivioSuper>(f);
    ASSERT_TRUE(s);
    QApplication::clipboard()->setText(QStringLiteral("5-12-33-45-67-89 J1 S7"));
    ASSERT_TRUE(qntestui::CliccaInVista(s->ClipB));
    ASSERT_TRUE(qntestui::AttivaComeUtente(s->Combo2[2]) && qntestui::PortaInVista(s->Combo2[2]));
    ASSERT_TRUE(qntestui::ScegliComeUtente(s->Combo2[2], s->Combo2[2]->itemText(1)));
    ASSERT_TRUE(qntestui::CliccaInVista(s->Salva));
    ChiudiNotizia<ArchivioSuper>(f, Via::Clic);
    EXPECT_EQ(si.testi.size(), 5) << si.testi.join(QStringLiteral(" | ")).toStdString();
}

// The program as it runs: after changes to both archives and their notices, "Esci" ends
// it with a window of the archive still open. The event loop ends, no window is left and
// the folder's lock is gone, so the program starts again there.
TEST(CicloProgramma, CambiAgliArchiviPoiEsci) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const QString blocco = cartella.path() + QStringLiteral("/quendrixnova.lock");
    auto avvio = std::make_unique<qntestui::RispondiMessaggi>();

    bool esciScelto = false, scaduto = false;
    // The program has a few seconds to end after "Esci"; then it is ended from outside.
    QTimer guardia;
    ArmaGuardia(guardia, scaduto);
    // The user's session, once the main window stands.
    QTimer copione;
    copione.setSingleShot(true);
    QObject::connect(&copione, &QTimer::timeout, [&] {
        avvio.reset();
        FinestraProgramma* f = FinestraPrincipale();
        if (!f) {
            ADD_FAILURE() << "nessuna finestra principale";
            QCoreApplication::exit(2);
            return;
        }
        EXPECT_TRUE(QFile::exists(blocco));
        SessioneUtente(f);
        // "Esci", with the SuperEnalotto archive window open.
        esciScelto = qntestui::ScegliDalMenu(f->menuBar(), f->menuPrincipale()->azione(QStringLiteral("mnuExit")));
        EXPECT_TRUE(esciScelto);
        guardia.start();
    });
    copione.start(0);
    const int esito = Esegui(cartella.path());
    EXPECT_FALSE(scaduto) << "il programma non è terminato dopo \"Esci\"";
    EXPECT_EQ(esito, 0);
    EXPECT_TRUE(esciScelto);
    EXPECT_EQ(FinestreVisibili(), QStringList());
    EXPECT_FALSE(QFile::exists(blocco));
    CopiaUnica ancora(cartella.path());
    EXPECT_TRUE(ancora.acquisisci());
}

// The archive cannot be read after a deletion (the next read of Lotto.dat fails) while a
// new text document holds a typed line and a SuperEnalotto draw is being entered: the
// critical message, then the document's question, which offers to save or not and no way
// to stay, and the program ends. However the user answers (trying to stay, or saving the
// text under a name), the event loop ends, no window is left, the folder's lock is gone
// and the damaged archive is left as it is for the user to restore.
TEST(CicloProgramma, FineForzataConDocumentoNonSalvato) {
    struct Caso {
        const char* nome;
        int si;      // how many times the user answers "Sì" to the save question (and names a
                     // file); then "No". None: the user tries to stay.
        int guasti;  // how many of the saves fail as on a full disk
    };
    const Caso casi[] = {{"restare", 0, 0},
                         {"salvare", 1, 0},
                         {"disco pieno, poi un altro file", 2, 1},
                         {"disco pieno, poi No", 1, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        const QString blocco = cartella.path() + QStringLiteral("/quendrixnova.lock");
        const QString lotto = cartella.path() + QStringLiteral("/Archivio/Lotto.dat");
        const QString salvato = cartella.path() + QStringLiteral("/appunti.txt");
        const QString pieno = cartella.path() + QStringLiteral("/disco-pieno.txt");
        auto avvio = std::make_unique<qntestui::RispondiMessaggi>();

        // The messages as the user sees them, with their buttons; the user answers "Sì" to
        // the deletion, tries "Annulla" (or "No") to stay, or saves when the case says so.
        QStringList testi;
        QList<QMessageBox::StandardButtons> pulsanti;
        int domande = 0, nomi = 0, salvataggi = 0;
        QTimer utente;
        utente.setInterval(20);
        QObject::connect(&utente, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                testi << box->text();
                pulsanti << box->standardButtons();
                QMessageBox::StandardButton r = QMessageBox::NoButton;
                if (box->text().startsWith(QLatin1String("Eliminare estrazione"))) r = QMessageBox::Yes;
                else if (box->text().startsWith(QLatin1String("Il testo in [")) && c.si && ++domande <= c.si)
                    r = QMessageBox::Yes;
                else if (box->button(QMessageBox::Cancel)) r = QMessageBox::Cancel;
                else if (box->button(QMessageBox::No)) r = QMessageBox::No;
                QAbstractButton* b = r != QMessageBox::NoButton ? box->button(r) : box->defaultButton();
                if (b) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                else box->done(0);
            }
        });
        // The first files named lie on a full disk.
        ImpostaDialogoFileTesto([&](QWidget*, bool, const QString&, const QString&) {
            return nomi++ < c.guasti ? pieno : salvato;
        });
        bool scaduto = false, eliminato = false;
        QTimer guardia;
        ArmaGuardia(guardia, scaduto);
        QTimer copione;
        copione.setSingleShot(true);
        QObject::connect(&copione, &QTimer::timeout, [&] {
            avvio.reset();
            FinestraProgramma* f = FinestraPrincipale();
            if (!f) {
                ADD_FAILURE() << "nessuna finestra principale";
                QCoreApplication::exit(2);
                return;
            }
            f->setWindowState(Qt::WindowNoState);
            f->resize(1600, 1000);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            auto* menu = f->menuPrincipale();
            // "Nuovo File di Testo", and a line typed into it.
            ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), menu->azione(QStringLiteral("mnuFileItem_0"))));
            frmNotePad* testo = FinestraFiglia::Trova<frmNotePad>(f);
            ASSERT_TRUE(testo);
            ASSERT_TRUE(qntestui::CliccaComeUtente(testo->text1));
            ASSERT_TRUE(qntestui::DigitaComeUtente(testo->text1, QStringLiteral("una riga da non perdere")));
            // A SuperEnalotto draw being entered.
            ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), menu->azione(QStringLiteral("mnuArchivioSuper"))));
            ArchivioSuper* super = FinestraFiglia::Trova<ArchivioSuper>(f);
            ASSERT_TRUE(super);
            ASSERT_TRUE(qntestui::CliccaInVista(super->Inserisci));
            // The last draw deleted; once the files are replaced, Lotto.dat can no longer be read.
            ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), menu->azione(QStringLiteral("mnuArchivio"))));
            Archivio* a = FinestraFiglia::Trova<Archivio>(f);
            ASSERT_TRUE(a);
            ASSERT_TRUE(Premi(a, Archivio::Comando::Ultima));
            qn::ImpostaPuntoGuasto([&](std::string_view passo) {
                if (passo == "concluso" && !eliminato) eliminato = QFile::resize(lotto, 50);
                // The text's saves, once the archive is gone: the first ones find the disk full.
                else if (eliminato && passo == "sincronizza file" && salvataggi++ < c.guasti)
                    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
            });
            utente.start();
            guardia.start();
            EXPECT_TRUE(Premi(a, Archivio::Comando::Elimina));
        });
        copione.start(0);
        const int esito = Esegui(cartella.path());
        qn::ImpostaPuntoGuasto(nullptr);
        ImpostaDialogoFileTesto(nullptr);
        utente.stop();
        EXPECT_TRUE(eliminato);
        EXPECT_FALSE(scaduto) << "il programma non è terminato: " << testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(esito, 1);
        // A failed save says so, says the text would be lost, and asks again.
        ASSERT_EQ(testi.size(), c.guasti ? 6 : 3) << testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(testi[0].startsWith(QStringLiteral("Eliminare estrazione N° "))) << testi[0].toStdString();
        EXPECT_TRUE(testi[1].startsWith(QStringLiteral("Attenzione: uno o piu file sono stati rimossi o danneggiati\n")))
            << testi[1].toStdString();
        EXPECT_TRUE(testi[2].endsWith(QStringLiteral("è cambiato.\nVuoi salvare i cambiamenti?"))) << testi[2].toStdString();
        EXPECT_EQ(pulsanti[2], QMessageBox::Yes | QMessageBox::No);
        if (c.guasti) {
            EXPECT_EQ(testi[3].toStdString(), "Impossibile salvare o modificare il file");
            EXPECT_TRUE(testi[4].startsWith(QStringLiteral("Il testo non è stato salvato e andrebbe perso")))
                << testi[4].toStdString();
            EXPECT_EQ(testi[5], testi[2]);
            EXPECT_EQ(pulsanti[5], QMessageBox::Yes | QMessageBox::No);
        }
        EXPECT_FALSE(QFile::exists(pieno));
        EXPECT_EQ(FinestreVisibili(), QStringList());
        EXPECT_FALSE(QFile::exists(blocco));
        EXPECT_EQ(QFileInfo(lotto).size(), 50);
        QFile f(salvato);
        if (c.si > c.guasti) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll().trimmed(), QByteArray("una riga da non perdere"));
        } else {
            EXPECT_FALSE(f.exists());
        }
        Sgombra();
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
