// The guide window: contents and topic views, its buttons, the Help menu and the help
// button of every window of the program that has one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>

#include "FinestreDiProva.h"
#include "Supporto.h"
#include "services/Guida.h"
#include "ui/app/About.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/FinestreProprie.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Zoom.h"
#include "ui/services/Guida.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/services/ServiziProgramma.h"
#include "ui/widgets/Stringhe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    // `tabella`: a user table in the menu from the start.
    explicit Programma(bool tabella = false) {
        EXPECT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        if (tabella) {
            EXPECT_TRUE(qntestui::ScriviTabellaUtenteDiProva(cartella.path()));
        }
        f = CreaFinestraProgramma(cartella.path());
        qntestui::RispondiMessaggi risposte;
        EXPECT_TRUE(f->MDIForm_Load());
        f->show();
        // A desktop screen: every window lies whole in the frame.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    QAction* voce(const char* nome) const { return f->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    // The user's choice of an entry of the menus.
    void scegli(const char* nome) {
        ASSERT_TRUE(qntestui::ScegliDalMenu(f->menuBar(), voce(nome))) << nome;
        QCoreApplication::processEvents();
    }
};

QString Intestazione(const QString& argomento) { return HELP::IntestazioneSommario() + QStringLiteral(" - ") + argomento; }

}  // namespace

TEST(FinestraGuida, SommarioEVistaArgomento) {
    Programma p;
    p.scegli("mnuGuida");
    HELP* g = GuidaAperta(p.f.get());
    ASSERT_NE(g, nullptr);
    // A window of its own, without parent but kept by the main window, fixed, without
    // minimise or maximise.
    EXPECT_TRUE(g->isWindow());
    EXPECT_EQ(g->parentWidget(), nullptr);
    EXPECT_TRUE(FinestreProprie(p.f.get()).contains(g));
    EXPECT_FALSE(g->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(g->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(g->minimumSize(), g->maximumSize());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Guida In Linea"));
    EXPECT_EQ(g->Label1->text(), HELP::IntestazioneSommario());
    EXPECT_TRUE(g->tv->isVisible());
    EXPECT_FALSE(g->Command1->isVisible());
    EXPECT_FALSE(g->Argomento[0]->isVisible());
    EXPECT_FALSE(g->Argomento[1]->isVisible());
    // The 52 nodes in their order of creation, groups closed, none selected.
    int n = 0;
    for (QTreeWidgetItemIterator it(g->tv); *it; ++it) {
        const qn::NodoGuida& atteso = qn::NodiGuida()[static_cast<std::size_t>(n)];
        EXPECT_EQ((*it)->text(0), qs(atteso.testo));
        EXPECT_EQ(g->nodo(n + 1), *it);
        EXPECT_FALSE((*it)->isExpanded());
        ++n;
    }
    EXPECT_EQ(n, 52);
    EXPECT_EQ(g->tv->currentItem(), nullptr);
    const int larghezza = g->width();

    // A topic node: the topic view at twice the width (as far as the screen holds it with a
    // frame: the offscreen screen is 800 pixels wide), the node remembered.
    ASSERT_TRUE(qntestui::CliccaNodo(g->tv, g->nodo(13)));  // "Tabellone estratti"
    EXPECT_EQ(p.f->findChild<ServiziProgramma*>()->NodoGuida, 13);
    EXPECT_TRUE(g->vistaArgomento());
    const int schermo = g->screen()->availableGeometry().width();
    const int cornice = RettangoloConCornice(g).width() - g->width();
    EXPECT_EQ(g->width() + cornice, std::min(2 * larghezza + cornice, schermo)) << "sullo schermo largo " << schermo;
    EXPECT_FALSE(g->tv->isVisible());
    EXPECT_TRUE(g->Argomento[0]->isVisible());
    EXPECT_TRUE(g->Command1->isVisible());
    EXPECT_EQ(g->Label1->text(), Intestazione(QStringLiteral("Tabellone estratti")));
    EXPECT_EQ(g->Argomento[0]->toPlainText(), qs(*qn::RicercaArgomento(qn::TestoGuida(), "Tabellone estratti")));

    // "Sommario": a fresh contents view with that node selected.
    ASSERT_TRUE(qntestui::CliccaComeUtente(g->Command1));
    QCoreApplication::processEvents();
    HELP* g2 = GuidaAperta(p.f.get());
    ASSERT_NE(g2, nullptr);
    EXPECT_FALSE(g2->vistaArgomento());
    EXPECT_EQ(g2->width(), larghezza);
    ASSERT_NE(g2->tv->currentItem(), nullptr);
    EXPECT_EQ(g2->tv->currentItem()->text(0), QStringLiteral("Tabellone estratti"));

    // A group node changes the node remembered but shows no text.
    ASSERT_TRUE(qntestui::CliccaNodo(g2->tv, g2->nodo(7)));  // "Finestre"
    EXPECT_EQ(p.f->findChild<ServiziProgramma*>()->NodoGuida, 7);
    EXPECT_FALSE(g2->vistaArgomento());

    // "Chiudi": the next "Sommario" starts from "Presentazione".
    ASSERT_TRUE(qntestui::CliccaComeUtente(g2->Command2));
    QCoreApplication::processEvents();
    EXPECT_EQ(GuidaAperta(p.f.get()), nullptr);
    EXPECT_EQ(p.f->findChild<ServiziProgramma*>()->NodoGuida, 1);
    HELP* g3 = ApriGuida(p.f.get(), QStringLiteral("Opzioni"));
    ASSERT_NE(g3, nullptr);
    ASSERT_TRUE(qntestui::CliccaComeUtente(g3->Command1));
    QCoreApplication::processEvents();
    HELP* g4 = GuidaAperta(p.f.get());
    ASSERT_NE(g4, nullptr);
    ASSERT_NE(g4->tv->currentItem(), nullptr);
    EXPECT_EQ(g4->tv->currentItem()->text(0), QStringLiteral("Presentazione"));

    // The guide goes with the main window.
    QPointer<HELP> resta(g4);
    p.f.reset();
    EXPECT_TRUE(resta.isNull());
}

// The guide opens with its frame at the top left corner of the screen: from the menu, at a
// topic and again from "Sommario", the main window as the user left it or filling the screen.
// `incorniciata`: on a desktop whose window manager frames the guide, looked at once framed.
namespace {
void GuidaAllAngoloDelloSchermo(bool incorniciata) {
    Programma p;
    const auto guarda = [&](HELP* g) {
        ASSERT_NE(g, nullptr);
        if (incorniciata) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !CorniceDelDesktop(g).isNull(); }, 5000));
            QTest::qWait(100);
        }
        QCoreApplication::processEvents();
        const auto punto = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
        EXPECT_EQ(punto(RettangoloConCornice(g).topLeft()), punto(g->screen()->availableGeometry().topLeft()));
    };
    for (const bool ingrandita : {false, true}) {
        SCOPED_TRACE(ingrandita ? "ingrandita" : "come lasciata");
        if (ingrandita) p.f->showMaximized();
        QCoreApplication::processEvents();
        if (incorniciata) QTest::qWait(200);
        for (const char* argomento : {"", "Opzioni"}) {
            SCOPED_TRACE(argomento);
            HELP* g = ApriGuida(p.f.get(), QString::fromLatin1(argomento));
            guarda(g);
            if (!g) continue;
            if (*argomento) {
                ASSERT_TRUE(qntestui::CliccaComeUtente(g->Command1));
                QCoreApplication::processEvents();
                SCOPED_TRACE("Sommario");
                guarda(GuidaAperta(p.f.get()));
                g = GuidaAperta(p.f.get());
            }
            if (g) g->close();
            QCoreApplication::processEvents();
        }
    }
}
}  // namespace

TEST(FinestraGuida, AllAngoloDelloSchermo) { GuidaAllAngoloDelloSchermo(false); }

// The same on an X display with its window manager, which places the frame.
TEST(ScrivaniaGuida, AllAngoloDelloSchermo) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
    GuidaAllAngoloDelloSchermo(true);
}

// On a small screen (the test command gives 800x600 and 640x480 an X display of their own, with a
// window manager) the guide, in its contents and in a topic, opens with its frame whole on the
// screen, the window's own scroll bar bringing the rest into sight: its buttons are reached and
// work, "Sommario" back to the contents and "Chiudi" closing it.
TEST(ScrivaniaPiccolaGuida, InteraSulloSchermo) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
    if (const QScreen* s = QGuiApplication::primaryScreen(); !s || s->geometry().width() > 800)
        GTEST_SKIP() << "serve uno schermo largo 800 pixel o meno";
    Programma p;
    p.f->showMaximized();
    const QRect schermo = p.f->screen()->availableGeometry();
    const auto descrivi = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    // The guide once the window manager has framed it: its frame on the screen, and the button
    // `b` brought into sight as the user brings it, whole on the screen and not covered.
    const auto guarda = [&](HELP* g, QPushButton* b) {
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !CorniceDelDesktop(g).isNull(); }, 15000));
        // The window manager settles the frame in its own time.
        (void)QTest::qWaitFor([&] { return schermo.contains(RettangoloConCornice(g)); }, 2000);
        EXPECT_TRUE(schermo.contains(RettangoloConCornice(g)))
            << "cornice a " << descrivi(RettangoloConCornice(g)) << " su uno schermo " << descrivi(schermo);
        qntestui::ScorriCorniceFinoA(b);
        QRect visto(b->mapToGlobal(QPoint(0, 0)), b->size());
        for (const QWidget* w = b->parentWidget(); w; w = w->parentWidget()) visto &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        visto &= schermo;
        EXPECT_EQ(visto.size(), b->size()) << "\"" << b->text().toStdString() << "\" in vista a " << descrivi(visto) << " su "
                                           << descrivi(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
        EXPECT_TRUE(qntestui::RaggiuntoIn(b, b->rect().center())) << b->text().toStdString();
    };
    for (const char* argomento : {"", "Opzioni"}) {
        SCOPED_TRACE(argomento);
        HELP* g = ApriGuida(p.f.get(), QString::fromLatin1(argomento));
        ASSERT_NE(g, nullptr);
        if (*argomento) {
            guarda(g, g->Command1);
            ASSERT_TRUE(qntestui::CliccaComeUtente(g->Command1));
            QCoreApplication::processEvents();
            g = GuidaAperta(p.f.get());
            ASSERT_NE(g, nullptr);
            EXPECT_FALSE(g->vistaArgomento());
        }
        guarda(g, g->Command2);
        ASSERT_TRUE(qntestui::CliccaComeUtente(g->Command2));
        QCoreApplication::processEvents();
        EXPECT_EQ(GuidaAperta(p.f.get()), nullptr);
    }
}

TEST(FinestraGuida, MenuHelpEArgomentoSconosciuto) {
    Programma p;
    // F1 is the shortcut of "Guida in Linea"; the toolbar's "help" runs it too.
    EXPECT_EQ(p.voce("mnuGuida")->shortcut(), QKeySequence(QStringLiteral("F1")));
    QAction* aiuto = p.f->menuPrincipale()->pulsante(QStringLiteral("help"));
    ASSERT_NE(aiuto, nullptr);
    QToolBar* barra = nullptr;
    for (QToolBar* t : p.f->findChildren<QToolBar*>())
        if (t->widgetForAction(aiuto)) barra = t;
    ASSERT_TRUE(qntestui::CliccaNellaBarra(barra, aiuto));
    QCoreApplication::processEvents();
    ASSERT_NE(GuidaAperta(p.f.get()), nullptr);
    EXPECT_FALSE(GuidaAperta(p.f.get())->vistaArgomento());

    struct Caso {
        const char* voce;
        const char* argomento;
    } casi[] = {{"mnuLottoStory", "Storia del Lotto"},
                {"mnuRegolamento", "Regolamento del Lotto"},
                {"mnuRegolamentoSuper", "Regolamento del Superenalotto"},
                {"mnuRegolamento_10elotto", "Regolamento del 10eLotto"}};
    for (const auto& c : casi) {
        ASSERT_TRUE(p.voce(c.voce)->isEnabled()) << c.voce;
        p.scegli(c.voce);
        HELP* g = GuidaAperta(p.f.get());
        ASSERT_NE(g, nullptr) << c.voce;
        EXPECT_EQ(g->Label1->text(), Intestazione(QString::fromUtf8(c.argomento))) << c.voce;
        // One guide at a time.
        int guide = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) guide += qobject_cast<HELP*>(w) && w->isVisible();
        EXPECT_EQ(guide, 1);
    }

    qntestui::RispondiMessaggi risposte;
    EXPECT_EQ(ApriGuida(p.f.get(), QStringLiteral("Argomento inesistente")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Argomento non trovato")});
    EXPECT_EQ(GuidaAperta(p.f.get()), nullptr);
}

// Every window of this build that has a help button opens the guide at its own topic.
TEST(FinestraGuida, PulsantiDiAiutoDelleFinestre) {
    // A user table in the menu and the series window by name, so that they open too.
    Programma p(true);
    qntestui::RispondiMessaggi risposte;
    // Every help button shows the one help picture, never the style's own.
    const QImage iconaAiuto = qnui::IconaGuida().pixmap(16).toImage();
    const QImage iconaStile = p.f->style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(16).toImage();
    QStringList provate;
    for (const QString& nome : qntestui::NomiFinestreDiProva()) {
        if (ArgomentoGuida(nome).isEmpty()) continue;
        QWidget* w = qntestui::ApriFinestraDiProva(p.f.get(), nome);
        if (!w) continue;  // not in this build yet
        QList<QAbstractButton*> aiuti;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const bool suggerimento = b->toolTip().compare(QStringLiteral("Guida in Linea"), Qt::CaseInsensitive) == 0;
            const bool icona = !b->icon().isNull() && b->icon().pixmap(16).toImage() == iconaAiuto;
            if (suggerimento || icona) aiuti << b;
            EXPECT_FALSE(!b->icon().isNull() && b->icon().pixmap(16).toImage() == iconaStile)
                << nome.toStdString() << " " << b->objectName().toStdString();
        }
        EXPECT_FALSE(aiuti.isEmpty()) << nome.toStdString();
        for (QAbstractButton* b : aiuti) {
            ASSERT_TRUE(qntestui::CliccaInVista(b)) << nome.toStdString() << " " << b->objectName().toStdString();
            QCoreApplication::processEvents();
            HELP* g = GuidaAperta(p.f.get());
            ASSERT_NE(g, nullptr) << nome.toStdString();
            EXPECT_TRUE(g->vistaArgomento()) << nome.toStdString();
            EXPECT_EQ(g->Label1->text(), Intestazione(ArgomentoGuida(nome, b->objectName()))) << nome.toStdString();
            g->close();
        }
        provate << nome;
        p.f->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(provate.contains(QStringLiteral("Archivio"))) << provate.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(provate.contains(QStringLiteral("Form2")));
    EXPECT_TRUE(provate.contains(QStringLiteral("frmOptions")));
    for (const char* nome : {"PersonaliF", "OrganizzaTabelle", "TabellaUtente", "Ricerca2", "SchedinaE",
                             "OrtogonaliSuper"})
        EXPECT_TRUE(provate.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_FALSE(risposte.testi.contains(QStringLiteral("Argomento non trovato")));
}

namespace {

// The guide, the about box and the magnifier opened as the user opens them (after a window of
// the work area), each found among the program's windows.
struct FinestreProprieAperte {
    QMdiSubWindow* figlia = nullptr;
    HELP* guida = nullptr;
    About* about = nullptr;
    Zoom* lente = nullptr;
    explicit FinestreProprieAperte(Programma& p) {
        qntestui::ApriFinestraDiProva(p.f.get(), QStringLiteral("Form2"));
        QCoreApplication::processEvents();
        figlia = p.f->area()->activeSubWindow();
        p.scegli("mnuGuida");
        guida = GuidaAperta(p.f.get());
        p.scegli("mnuInfoQuendrix");
        QAction* lenteAzione = p.f->menuPrincipale()->pulsante(QStringLiteral("zoom"));
        QToolBar* barra = nullptr;
        for (QToolBar* t : p.f->findChildren<QToolBar*>())
            if (lenteAzione && t->widgetForAction(lenteAzione)) barra = t;
        EXPECT_TRUE(qntestui::CliccaNellaBarra(barra, lenteAzione));
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* a = qobject_cast<About*>(w); a && a->isVisible()) about = a;
            if (auto* z = qobject_cast<Zoom*>(w); z && z->isVisible()) lente = z;
        }
    }
    bool tutte() const { return figlia && guida && about && lente; }
    QList<QWidget*> proprie() const { return {guida, about, lente}; }
};

}  // namespace

// "Riduci ad Icona" minimises every window of the program but the main window: the windows
// of the work area and the guide, the about box and the magnifier, which are windows of their
// own; "Ripristina Finestre" brings back every one of them.
TEST(FinestraGuida, RiduciAdIconaAncheGuidaAboutELente) {
    Programma p;
    FinestreProprieAperte aperte(p);
    ASSERT_TRUE(aperte.tutte());
    p.scegli("mnuRiduciIcona");
    EXPECT_TRUE(aperte.figlia->isMinimized());
    for (QWidget* w : aperte.proprie()) EXPECT_TRUE(w->isMinimized()) << w->objectName().toStdString();
    EXPECT_FALSE(p.f->isMinimized());
    p.scegli("mnuRipristina");
    EXPECT_FALSE(aperte.figlia->isMinimized());
    for (QWidget* w : aperte.proprie()) {
        EXPECT_FALSE(w->isMinimized()) << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
}

// On a desktop the window manager iconifies each of the three alone: the main window stays
// in sight, and each comes back with "Ripristina Finestre".
TEST(ScrivaniaGuida, RiduciAdIconaLasciaLaFinestraPrincipale) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
    Programma p;
    FinestreProprieAperte aperte(p);
    ASSERT_TRUE(aperte.tutte());
    const auto esposte = [&](bool si) {
        for (QWidget* w : aperte.proprie())
            if (!w->windowHandle() || w->windowHandle()->isExposed() != si) return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return esposte(true) && p.f->windowHandle()->isExposed(); }, 15000));
    p.scegli("mnuRiduciIcona");
    // Once the window manager has taken the three away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return esposte(false); }, 15000));
    EXPECT_TRUE(p.f->windowHandle()->isExposed());
    EXPECT_FALSE(p.f->isMinimized());
    p.scegli("mnuRipristina");
    EXPECT_TRUE(QTest::qWaitFor([&] { return esposte(true); }, 15000));
    EXPECT_TRUE(p.f->windowHandle()->isExposed());
}

}  // namespace QN_FILE_PROVA
