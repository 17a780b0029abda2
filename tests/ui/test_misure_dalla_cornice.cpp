// The windows whose layout counts from the window's width or height count from the window as
// its frame holds it: the room inside and the title bar and borders the work area draws around
// it (none while the frame is maximised: the frame then is the work area). A place given from
// a tab control's left or top (the tab control's own, plus so many twips) counts inside the
// tab control, from its outer edges, along both axes.

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

std::string Testo(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A control's place in the coordinates of `rispetto` (its tab control, or its window).
QRect Posto(const QWidget* w, const QWidget* rispetto) { return QRect(w->mapTo(rispetto, QPoint(0, 0)), w->size()); }

template <class T = QWidget>
T* Figlio(QWidget* w, const char* nome) {
    return w->findChild<T*>(QString::fromLatin1(nome));
}

struct Verifica {
    std::string cosa;
    QRect vero, atteso;
};

struct Caso {
    const char* finestra;
    bool massimizzata;  // the window opens maximised
    // What to hold, from the window and its size with its frame `w`.
    std::function<std::vector<Verifica>(QWidget* f, QSize w)> verifiche;
};

class MisureDallaCornice : public qntestui::ProvaProgramma {};

}  // namespace

TEST_F(MisureDallaCornice, OgniFinestraDallaSuaCornice) {
    const Caso casi[] = {
        // "Tabellone Analitico", maximised: the tab control 100 twips in, 380 and twice its left
        // narrower than the window and 800 lower; the board 50 twips from the tab control's
        // left edge and 380 below its top, 200 twips narrower and 680 lower than it.
        {"Tabellone", true,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             auto* g = Figlio(f, "MSFlexGrid1");
             return {{"SSTab1", t->geometry(), QRect(px(100), px(100), w.width() - px(580), w.height() - px(800))},
                     {"MSFlexGrid1", Posto(g, t), QRect(px(50), px(380), t->width() - px(200), t->height() - px(680))}};
         }},
        // "Ruota Nazionale": 13500 x 6800 twips with its frame; the tab control 150 twips in,
        // 480 and 780 twips smaller than the window; the year grid 250 twips from the tab
        // control's left edge and 950 from its top.
        {"Nazionale", false,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             auto* g = Figlio(f, "MSFlexGrid1");
             return {{"SSTab1", t->geometry(), QRect(px(150), px(150), w.width() - px(480), w.height() - px(780))},
                     {"MSFlexGrid1", QRect(Posto(g, t).topLeft(), QSize(1, 1)), QRect(px(250), px(950), 1, 1)}};
         }},
        {"SuperStatistica", false,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             return {{"SSTab1", t->geometry(), QRect(px(150), px(150), w.width() - px(480), w.height() - px(780))}};
         }},
        {"DieciStat", false,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             return {{"SSTab1", t->geometry(), QRect(px(150), px(150), w.width() - px(480), w.height() - px(780))}};
         }},
        // The SuperEnalotto board: 10150 x 7580 twips with its frame; the tab control 130 twips
        // and its left narrower than the window, 800 lower; the grid 600 twips narrower than
        // the window and 500 lower than the tab control.
        {"SuperTabellone", false,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             auto* g = Figlio(f, "MSFlexGrid1");
             return {{"SSTab1", t->geometry(),
                      QRect(t->x(), t->y(), w.width() - px(130) - t->x(), w.height() - px(800))},
                     // 500 twips lower than the tab control, and never lower than its page.
                     {"MSFlexGrid1", QRect(QPoint(), g->size()),
                      QRect(0, 0, w.width() - px(600),
                            std::min(t->height() - px(500), g->parentWidget()->height() - g->y()))}};
         }},
        // The series analysis keeps its tab control 100 twips inside the room within its frame,
        // where its grids, widened by their texts, keep their bars in sight.
        {"AnalisiSerie", true,
         [](QWidget* f, QSize) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "SSTab1");
             return {{"SSTab1", t->geometry(), QRect(px(100), px(100), f->width() - px(200), f->height() - px(200))}};
         }},
        // The Lotto year view: the tab control 150 twips in, 380 and twice its left narrower
        // and 500 and twice its top lower than the window; its grid 80 twips from the tab
        // control's left edge and 430 from its top, 480 twips narrower and 930 lower.
        {"ArchivioEsteso", true,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "tbsoptions");
             auto* g = Figlio(f, "MSFlexGrid1");
             return {{"tbsoptions", t->geometry(), QRect(px(150), px(150), w.width() - px(680), w.height() - px(800))},
                     {"MSFlexGrid1", Posto(g, t), QRect(px(80), px(430), t->width() - px(480), t->height() - px(930))}};
         }},
        {"Dieci", true,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             auto* t = Figlio<QTabWidget>(f, "tbsoptions");
             return {{"tbsoptions", t->geometry(), QRect(px(150), px(150), w.width() - px(680), w.height() - px(800))}};
         }},
        // The long-list comparison: its grids from the window's top end 580 twips above the
        // foot of the window with its frame.
        {"TopConfronto", false,
         [](QWidget* f, QSize w) -> std::vector<Verifica> {
             std::vector<Verifica> v;
             for (QWidget* g : f->findChildren<QWidget*>(QStringLiteral("MSFlexGrid1")))
                 v.push_back({"MSFlexGrid1", Posto(g, f), QRect(Posto(g, f).topLeft(), QSize(g->width(), w.height() - Posto(g, f).y() - px(580)))});
             return v;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        QWidget* f = f_->apriFinestra(QString::fromLatin1(c.finestra));
        ASSERT_NE(f, nullptr);
        QCoreApplication::processEvents();
        QMdiSubWindow* s = CorniceDi(f);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->isMaximized(), c.massimizzata);
        // The window with its frame: the frame's size when the frame holds the window whole.
        const QSize w = ConLaCornice(f);
        if (c.massimizzata) {
            // A maximised frame is the work area, with no border nor title bar of its own.
            EXPECT_EQ(Testo(s->geometry()), Testo(QRect(QPoint(), f_->area()->viewport()->size())));
            EXPECT_EQ(Testo(QRect(QPoint(), AttornoDellaCornice(f))), Testo(QRect()));
        }
        for (const Verifica& v : c.verifiche(f, w)) EXPECT_EQ(Testo(v.vero), Testo(v.atteso)) << v.cosa;
        s->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace QN_FILE_PROVA
