// A window in its frame scrolls only where the frame cuts one of its controls: the empty
// margin a window keeps around its controls never brings a scroll bar, and every box it shows
// can be seen whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

#include "Supporto.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

TEST(Cornici, SoloIControlliTagliatiScorrono) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Two buttons one above the other, 40 px of empty margin below and beside them.
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(10, 10, 40, 40);
    l->setSpacing(6);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QStringLiteral("Pulsante %1").arg(i + 1), w);
        b->setFixedSize(200, 100);
        l->addWidget(b);
    }
    QMdiSubWindow* s = Incornicia(&area, w);
    s->show();
    QCoreApplication::processEvents();
    const QSize controlli(10 + 200, 10 + 100 + 6 + 100);
    ASSERT_EQ(MinimoFinestra(w), controlli + QSize(40, 40));
    struct Caso {
        QSize stanza;
        bool orizzontale, verticale;
    };
    // The room a frame gives the window: within the margin, and cutting a control.
    const Caso casi[] = {
        {controlli + QSize(20, 20), false, false},
        {controlli + QSize(20, -20), false, true},
        {controlli + QSize(-20, 20), true, false},
        {controlli - QSize(20, 20), true, true},
    };
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    ASSERT_NE(c, nullptr);
    for (const Caso& k : casi) {
        s->resize(k.stanza + AttornoAllaFinestra(w));
        QCoreApplication::processEvents();
        const QString caso = QStringLiteral("%1x%2").arg(k.stanza.width()).arg(k.stanza.height());
        EXPECT_EQ(c->horizontalScrollBar()->isVisible(), k.orizzontale) << caso.toStdString();
        EXPECT_EQ(c->verticalScrollBar()->isVisible(), k.verticale) << caso.toStdString();
        // Scrolled to its end, every control shows to its far edges.
        for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->maximum());
        QCoreApplication::processEvents();
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            const QRect r(b->mapTo(c->viewport(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(c->viewport()->rect().contains(r.bottomRight())) << caso.toStdString() << " " << b->text().toStdString();
        }
        for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->minimum());
    }
}

// A window placed by hand whose grid reaches past the frame's room: the grid ends at the edge
// of the part in sight and scrolls itself; the frame shows no bar of its own for it.
TEST(Cornici, GrigliaPiuGrandeScorreDaSe) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto* w = new QWidget;
    auto* b = new QPushButton(QStringLiteral("Chiudi"), w);
    b->setGeometry(10, 10, 100, 30);
    auto* g = new QTableWidget(200, 40, w);
    g->setGeometry(10, 50, 1400, 1100);
    w->resize(1420, 1160);
    QMdiSubWindow* s = Incornicia(&area, w);
    s->show();
    QCoreApplication::processEvents();
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(area.viewport()->rect().contains(s->geometry()));
    EXPECT_FALSE(c->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(c->verticalScrollBar()->isVisible());
    const QRect r(g->mapTo(c->viewport(), QPoint(0, 0)), g->size());
    EXPECT_TRUE(c->viewport()->rect().contains(r)) << r.width() << "x" << r.height();
    EXPECT_TRUE(g->verticalScrollBar()->isVisible());
    EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
}

// What a window shows changes with the page of its tabs: a page that reaches past the frame's
// room brings the frame's bar as it shows, and one that fits takes it away; the tab control's
// own empty room never needs one.
TEST(Cornici, LaPaginaMostrataDecideLeBarre) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto* w = new QWidget;
    auto* schede = new QTabWidget(w);
    schede->setGeometry(0, 0, 1200, 1000);
    auto* prima = new QWidget;
    (new QPushButton(QStringLiteral("Sopra"), prima))->setGeometry(10, 10, 100, 30);
    auto* seconda = new QWidget;
    auto* sotto = new QPushButton(QStringLiteral("Sotto"), seconda);
    sotto->setGeometry(10, 850, 100, 30);
    schede->addTab(prima, QStringLiteral("Prima"));
    schede->addTab(seconda, QStringLiteral("Seconda"));
    w->resize(1200, 1000);
    QMdiSubWindow* s = Incornicia(&area, w);
    s->show();
    QCoreApplication::processEvents();
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->verticalScrollBar()->isVisible());
    EXPECT_FALSE(c->horizontalScrollBar()->isVisible());
    schede->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(c->verticalScrollBar()->isVisible());
    EXPECT_FALSE(c->horizontalScrollBar()->isVisible());
    c->verticalScrollBar()->setValue(c->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect r(sotto->mapTo(c->viewport(), QPoint(0, 0)), sotto->size());
    EXPECT_TRUE(c->viewport()->rect().contains(r));
    schede->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c->verticalScrollBar()->isVisible());
}

// Every box a window shows (a tab control, a group box) is whole in its frame or can be
// scrolled into view whole: its border belongs to what the window shows. A box the window
// holds itself, placed by hand, may end at the edge of the frame's room instead; the frame
// shows no bar that what the window shows does not need.
TEST(Cornici, OgniRiquadroSiVedeIntero) {
    struct Caso {
        const char* nome;
        bool orizzontale, verticale;  // the frame's bars
        std::function<QWidget*()> finestra;
    };
    // A window placed by hand filled by its tabs, with a button on the page at `alto`.
    const auto schede = [](int alto) {
        auto* w = new QWidget;
        auto* t = new QTabWidget(w);
        t->setGeometry(0, 0, 1200, 1000);
        auto* pagina = new QWidget;
        (new QPushButton(QStringLiteral("Pulsante"), pagina))->setGeometry(10, alto, 100, 30);
        t->addTab(pagina, QStringLiteral("Pagina"));
        w->resize(1200, 1000);
        return w;
    };
    const Caso casi[] = {
        {"schede che stanno nella stanza", false, false, [&] { return schede(10); }},
        {"schede più alte della stanza", false, true, [&] { return schede(850); }},
        {"riquadro in un layout", false, true,
         [] {
             auto* w = new QWidget;
             auto* riquadro = new QGroupBox(QStringLiteral("Riquadro"));
             auto* l = new QVBoxLayout(riquadro);
             for (int i = 0; i < 12; ++i) {
                 auto* b = new QPushButton(QStringLiteral("Pulsante %1").arg(i + 1));
                 b->setFixedSize(200, 60);
                 l->addWidget(b);
             }
             (new QVBoxLayout(w))->addWidget(riquadro);
             return w;
         }},
        {"riquadro in fondo a una pagina", false, true,
         [] {
             auto* w = new QWidget;
             auto* t = new QTabWidget(w);
             t->setGeometry(0, 0, 1200, 1000);
             auto* pagina = new QWidget;
             auto* riquadro = new QGroupBox(QStringLiteral("Riquadro"), pagina);
             riquadro->setGeometry(10, 500, 300, 400);
             (new QPushButton(QStringLiteral("Pulsante"), riquadro))->setGeometry(10, 30, 100, 30);
             t->addTab(pagina, QStringLiteral("Pagina"));
             w->resize(1200, 1000);
             return w;
         }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        QWidget* w = k.finestra();
        QMdiSubWindow* s = Incornicia(&area, w);
        s->show();
        QCoreApplication::processEvents();
        auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->horizontalScrollBar()->isVisible(), k.orizzontale);
        EXPECT_EQ(c->verticalScrollBar()->isVisible(), k.verticale);
        // Scrolled to its end, every box shows to its far edges, cut by nothing around it.
        for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->maximum());
        QCoreApplication::processEvents();
        QList<QWidget*> riquadri;
        for (QTabWidget* t : w->findChildren<QTabWidget*>()) riquadri << t;
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) riquadri << g;
        ASSERT_FALSE(riquadri.isEmpty());
        for (QWidget* r : riquadri) {
            const QRect vista(r->mapTo(c->viewport(), QPoint(0, 0)), r->size());
            EXPECT_TRUE(c->viewport()->rect().contains(vista.bottomRight()))
                << r->metaObject()->className() << " fino a " << vista.right() << "," << vista.bottom() << " in "
                << c->viewport()->width() << "x" << c->viewport()->height();
            for (QWidget* p = r->parentWidget(); p && p != w; p = p->parentWidget())
                EXPECT_TRUE(QRect(QPoint(0, 0), p->size()).contains(QRect(r->mapTo(p, QPoint(0, 0)), r->size())))
                    << r->metaObject()->className() << " tagliato da " << p->metaObject()->className();
        }
    }
}

// A window's own first showing (where windows maximise themselves, fill their grids...) runs
// with its frame already the active one of the work area, as it would in a frame holding the
// window directly: maximised there, the frame keeps its active state.
TEST(Cornici, AttivaQuandoLaFinestraSiMostra) {
    class Finestra : public QWidget {
    public:
        bool attiva = false;
        Qt::WindowStates stato;

    protected:
        void showEvent(QShowEvent* e) override {
            QWidget::showEvent(e);
            QMdiSubWindow* s = CorniceDi(this);
            attiva = s && s->mdiArea()->activeSubWindow() == s;
            if (s) {
                s->showMaximized();
                stato = s->windowState();
            }
        }
    };
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Another frame is the active one before the window opens.
    QMdiSubWindow* altra = Incornicia(&area, new QWidget);
    altra->show();
    area.setActiveSubWindow(altra);
    auto* w = new Finestra;
    w->resize(300, 200);
    QMdiSubWindow* s = Incornicia(&area, w);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->attiva);
    EXPECT_TRUE(w->stato.testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(w->stato.testFlag(Qt::WindowActive));
    EXPECT_EQ(area.activeSubWindow(), s);
}

// A frame left 5 px wider than its window, in a work area lower than the window (as beside a
// strip of the main window that lowers it), shows only the bars that what the window shows
// needs, as it opens, maximised and restored again: each window keeps an empty margin at its
// right wider than a bar, and the one placed by hand an empty band at its bottom deeper than
// what the work area cuts. Restored, the window is measured laid out for the size its frame
// gives it again, not for the maximised one it had: it hears of that size only as its frame
// shows it again.
TEST(Cornici, RipristinataSoloLeBarreCheServono) {
    struct Caso {
        const char* nome;
        std::function<QWidget*()> finestra;
        int alta;              // the room the work area leaves the window in height, restored
        bool verticale;        // the frame's vertical bar, restored
        bool verticaleIntera;  // and maximised, where the title bar is the menu's
    };
    // A list over a row of buttons, in a layout with a margin of 40 px at the right.
    const auto inLayout = [] {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(10, 10, 40, 10);
        auto* lista = new QListWidget;
        lista->setMinimumSize(400, 500);
        l->addWidget(lista);
        auto* riquadro = new QGroupBox(QStringLiteral("Gestione"));
        auto* r = new QHBoxLayout(riquadro);
        for (int i = 0; i < 3; ++i) r->addWidget(new QPushButton(QStringLiteral("Pulsante %1").arg(i + 1)));
        l->addWidget(riquadro);
        return w;
    };
    // Placed by hand, 460x600: a title at the top, and a button that follows the window's lower
    // edge, ending 5 px above it.
    class AMano : public QWidget {
    public:
        AMano() {
            (new QLabel(QStringLiteral("Archivio"), this))->setGeometry(10, 10, 200, 20);
            chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
            resize(460, 600);
        }

    protected:
        void resizeEvent(QResizeEvent* e) override {
            QWidget::resizeEvent(e);
            chiudi->setGeometry(10, height() - 35, 100, 30);
        }

    private:
        QPushButton* chiudi;
    };
    const Caso casi[] = {
        {"finestra in un layout, più alta della stanza", inLayout, 380, true, true},
        {"finestra posata a mano, ciò che mostra nella stanza", [] { return new AMano; }, 597, false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The work area of a main window with a menu, which takes the title bar of a
        // maximised frame.
        QMainWindow principale;
        principale.menuBar()->addMenu(QStringLiteral("File"));
        auto* area = new QMdiArea;
        principale.setCentralWidget(area);
        principale.resize(1000, 300);
        principale.show();
        QWidget* w = k.finestra();
        QMdiSubWindow* s = Incornicia(area, w);
        s->show();
        QCoreApplication::processEvents();
        principale.resize(1000, principale.height() - area->viewport()->height() + k.alta + AttornoAllaFinestra(w).height());
        QCoreApplication::processEvents();
        s->resize(QSize(MinimoFinestra(w).width() + 5, k.alta) + AttornoAllaFinestra(w));
        QCoreApplication::processEvents();
        auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
        ASSERT_NE(c, nullptr);
        const auto vedi = [&](const char* stato, bool verticale) {
            QCoreApplication::processEvents();
            const std::string vista = QStringLiteral("%1: la finestra %2x%3 in una vista di %4x%5")
                                          .arg(QString::fromLatin1(stato)).arg(w->width()).arg(w->height())
                                          .arg(c->viewport()->width()).arg(c->viewport()->height()).toStdString();
            EXPECT_EQ(c->verticalScrollBar()->isVisible(), verticale) << vista;
            EXPECT_FALSE(c->horizontalScrollBar()->isVisible()) << vista;
        };
        vedi("aperta", k.verticale);
        s->showMaximized();
        vedi("ingrandita", k.verticaleIntera);
        s->showNormal();
        vedi("ripristinata", k.verticale);
    }
}

}  // namespace QN_FILE_PROVA
