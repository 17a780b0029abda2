// A window in its frame scrolls only where the frame cuts one of its controls: the empty
// margin a window keeps around its controls never brings a scroll bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Supporto.h"
#include "ui/widgets/Cornici.h"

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
