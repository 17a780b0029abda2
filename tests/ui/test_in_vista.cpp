// On a 1280x800 screen at 120 dots per inch, and at 1600x1000, every control of every window
// is in the user's sight without scrolling the work area: a window larger than the work area
// opens at the work area's size and scrolls its own content, its frame shows scroll bars only
// where something is out of sight, and every window opens where it is wholly visible, also
// among other windows. Most tests run on Qt's offscreen platform; the walk of every window
// runs once more on an X display with a window manager, as the user has the program (the
// test command gives it one for each desktop). On the small screens, 800x600 and 640x480, the
// main window fits the screen with all it holds in reach, and every window opens whole within
// it.

#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QColorDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QListWidget>
#include <QAbstractItemView>
#include <QLabel>
#include <QImage>
#include <QAction>
#include <functional>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QCursor>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "ApriFinestre.h"
#include "AspettoFinestre.h"
#include "GiroMenu.h"
#include "InVista.h"
#include "Supporto.h"
#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/Programma.h"
#include "ui/predictions/PrevisioneFast.h"
#include "ui/series/AnalisiSerie.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// 120 dots per inch scale every window by 1.25: a 1280x800 screen holds what a 1024x640
// one holds at 96.
const QSize Schermo(1024, 640);

class InVista : public qntestui::ProvaGiroMenu {
protected:
    // The main window fills the screen with its frame, less its title bar.
    void Dimensiona() override { f->resize(Schermo - QSize(0, 30) - (f->frameGeometry().size() - f->size())); }

    // What of `finestra` is out of sight, on every page of its tabs.
    QStringList fuori(QWidget* finestra) {
        QCoreApplication::processEvents();
        QStringList f;
        // The pages the user can show: a tab that is off keeps its page hidden.
        qntestui::OgniScheda(finestra, [&] { f += qntestui::FuoriVista(finestra, Schermo); }, true);
        f.removeDuplicates();
        return f;
    }
};

// Every window the menus open, alone in the work area.
TEST_F(InVista, OgniFinestraDeiMenu) {
    for (QAction* voce : giro->voci()) {
        const QString nome = voce->objectName();
        const auto aperto = giro->scegli(voce, [&](QWidget* w) {
            // Qt's own dialogs lay themselves out.
            if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                qobject_cast<QAbstractPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w))
                return;
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && FinestraDi(s) ? FinestraDi(s) : w;
            const QStringList f = fuori(finestra);
            EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << " " << finestra->metaObject()->className() << ":\n  "
                                     << f.join(QStringLiteral("\n  ")).toStdString();
        });
        giro->chiudi(aperto);
    }
}

// The rectangle of `x` in the coordinates of its window `w`, and the part of it that the
// widgets around it, up to the window, leave in sight.
QRect InFinestra(const QWidget* x, const QWidget* w) { return {x->mapTo(w, QPoint(0, 0)), x->size()}; }
QRect VistoInFinestra(const QWidget* x, const QWidget* w) {
    QRect r = InFinestra(x, w);
    for (const QWidget* p = x->parentWidget(); p && p != w && !r.isEmpty(); p = p->parentWidget()) r &= InFinestra(p, w);
    return r;
}

// The boxes of window `w` (tab controls, group boxes, framed panels) that the user can never
// see whole: cut by what holds them within the window, or reaching right or down past the
// canvas `tela` its frame scrolls over. A box placed by hand may reach past the canvas by its
// border and the empty band within it, a margin the window gives up before its frame scrolls,
// but not by anything it holds that the user needs.
QStringList RiquadriFuoriPortata(QWidget* w, QWidget* tela) {
    const QRect canvas(w->mapFrom(tela, QPoint(0, 0)), tela->size());  // in the window's coordinates
    const auto margine = [&](const QWidget* x) {
        if (!qntestui::RiquadroAMano(x, w)) return false;
        for (const QWidget* d : x->findChildren<QWidget*>())
            if (!d->isWindow() && d->isVisibleTo(w) && qntestui::ControlloUtente(d, w)) {
                const QRect v = VistoInFinestra(d, w);
                if (!v.isEmpty() && !canvas.contains(v)) return false;
            }
        return true;
    };
    QStringList guasti;
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (x->isWindow() || !x->isVisibleTo(w) || !qntestui::Riquadro(x) || qntestui::DentroUnControllo(x, w)) continue;
        const QRect intero = InFinestra(x, w);
        const QRect visto = VistoInFinestra(x, w);
        if (visto != intero) {
            guasti << qntestui::DescriviControllo(x) + QStringLiteral(": tagliato da ciò che lo contiene, %1x%2 in vista su %3x%4")
                                                         .arg(visto.width()).arg(visto.height()).arg(intero.width()).arg(intero.height());
            continue;
        }
        // (A box the window itself places partly above or left of its corner is its own layout.)
        const QRect r = intero.translated(w->mapTo(tela, QPoint(0, 0)));
        if ((r.right() >= tela->width() || r.bottom() >= tela->height()) && !margine(x))
            guasti << qntestui::DescriviControllo(x) +
                          QStringLiteral(": a %1,%2 %3x%4, oltre ciò che la cornice scorre (%5x%6): %7 px a destra, %8 px sotto fuori portata")
                              .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(tela->width()).arg(tela->height())
                              .arg(std::max(0, r.right() + 1 - tela->width())).arg(std::max(0, r.bottom() + 1 - tela->height()));
    }
    return guasti;
}

// The labels of window `w` that lie over one of its grids or lists, or flush against one: a
// heading with no room between it and the heading rows of a grid (which show no border of
// their own) reads as lying on the grid.
QStringList EtichetteSulleGriglie(QWidget* w) {
    QStringList guasti;
    const auto mostrato = [w](const QWidget* x) { return !x->isWindow() && x->isVisibleTo(w) && !qntestui::DentroUnControllo(x, w); };
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!mostrato(l) || (l->text().isEmpty() && l->pixmap().isNull())) continue;
        const QRect el = VistoInFinestra(l, w);
        for (QAbstractItemView* g : w->findChildren<QAbstractItemView*>()) {
            if (!mostrato(g)) continue;
            const QRect sopra = el.adjusted(-1, -1, 1, 1) & VistoInFinestra(g, w);
            if (!sopra.isEmpty())
                guasti << qntestui::DescriviControllo(l) + QStringLiteral(" sopra o contro %1 per %2x%3 px")
                                                             .arg(qntestui::DescriviControllo(g)).arg(sopra.width()).arg(sopra.height());
        }
    }
    return guasti;
}

// The top left corner of grid `g` as the frame brings it into sight: as much of the grid as the
// frame keeps in sight of a grid it cuts to the part it shows (three scroll bars across), or
// the whole grid where it is smaller; the frame scrolls to that.
QRect AngoloDiGriglia(const QWidget* g) {
    const int poco = 3 * g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) + 1;
    return {0, 0, std::min(g->width(), poco), std::min(g->height(), poco)};
}

// What is wrong with the frame `s` and the window in it as the user sees them: a scroll bar
// of the frame where every control of the window shows without it, a scroll bar of a grid
// of the window out of sight, a box of the window that can never be seen whole, and a label
// lying over or against a grid or a list.
QStringList StatoCornice(QMdiSubWindow* s) {
    QStringList guasti;
    QWidget* w = FinestraDi(s);
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    if (!w || !c) return {QStringLiteral("cornice senza finestra")};
    QMdiArea* area = s->mdiArea();
    // The farthest right and down the window shows anything: a control, a frame, a text.
    QPoint portata(0, 0);
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (x->isWindow() || !x->isVisibleTo(w)) continue;
        if (QString::fromLatin1(x->metaObject()->className()) == QLatin1String("QWidget")) continue;
        if (auto* l = qobject_cast<QLabel*>(x); l && l->text().isEmpty() && l->pixmap().isNull() && l->frameWidth() == 0)
            continue;
        QRect r(x->mapTo(w, QPoint(0, 0)), x->size());
        for (QWidget* p = x->parentWidget(); p && p != w; p = p->parentWidget()) r &= QRect(p->mapTo(w, QPoint(0, 0)), p->size());
        if (!r.isEmpty()) portata = QPoint(std::max(portata.x(), r.right() + 1), std::max(portata.y(), r.bottom() + 1));
    }
    const QSize vista = c->viewport()->size();
    if (c->horizontalScrollBar()->isVisible() && portata.x() <= vista.width())
        guasti << QStringLiteral("barra orizzontale, ma i controlli finiscono a %1 su %2 px").arg(portata.x()).arg(vista.width());
    if (c->verticalScrollBar()->isVisible() && portata.y() <= vista.height())
        guasti << QStringLiteral("barra verticale, ma i controlli finiscono a %1 su %2 px").arg(portata.y()).arg(vista.height());
    for (QAbstractScrollArea* g : w->findChildren<QAbstractScrollArea*>()) {
        if (!g->isVisibleTo(w)) continue;
        for (QScrollBar* b : {g->horizontalScrollBar(), g->verticalScrollBar()}) {
            if (!b->isVisibleTo(w) || b->maximum() <= b->minimum()) continue;
            // The frame scrolled as little as brings the grid's top left corner into sight; but a
            // grid wholly out of the frame's sight (below what a small work area shows) is brought
            // there as the user brings it: whole, or from that corner as far as the frame shows it.
            for (QScrollBar* c : qntestui::BarreDellaCornice(s)) c->setValue(c->minimum());
            QCoreApplication::processEvents();
            if (qntestui::ParteVista(g, area).isEmpty()) qntestui::ScorriCorniceFinoA(g);
            else qntestui::ScorriCorniceFinoA(g, AngoloDiGriglia(g));
            const QRect parte = qntestui::ParteVista(b, area);
            if (parte.size() != b->size())
                guasti << qntestui::DescriviControllo(g) +
                              QStringLiteral(": barra %1 in vista per %2x%3 su %4x%5")
                                  .arg(b->orientation() == Qt::Vertical ? QStringLiteral("verticale")
                                                                        : QStringLiteral("orizzontale"))
                                  .arg(parte.width()).arg(parte.height()).arg(b->width()).arg(b->height());
        }
    }
    for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->minimum());
    if (auto* sa = qobject_cast<QScrollArea*>(c); sa && sa->widget()) guasti += RiquadriFuoriPortata(w, sa->widget());
    guasti += EtichetteSulleGriglie(w);
    return guasti;
}

// The scroll bars of the window's grids and lists that the frame cannot scroll to: a bar the
// window shows, that lies beyond the part of the window the frame scrolls over.
QStringList BarreFuoriPortata(QMdiSubWindow* s) {
    QStringList guasti;
    QWidget* w = FinestraDi(s);
    auto* c = qobject_cast<QScrollArea*>(s->widget());
    QWidget* tela = c ? c->widget() : nullptr;
    if (!w || !tela) return guasti;
    for (QAbstractScrollArea* g : w->findChildren<QAbstractScrollArea*>()) {
        if (!g->isVisibleTo(w) || qntestui::DentroUnControllo(g, w)) continue;
        for (QScrollBar* b : {g->horizontalScrollBar(), g->verticalScrollBar()}) {
            if (!b->isVisibleTo(w)) continue;
            // The part the window itself shows, cut by what holds it.
            QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
            for (const QWidget* p = b->parentWidget(); p && p != w && !r.isEmpty(); p = p->parentWidget())
                r &= QRect(p->mapTo(w, QPoint(0, 0)), p->size());
            if (r.isEmpty()) continue;
            r.translate(w->mapTo(tela, QPoint(0, 0)));
            if (!tela->rect().contains(r))
                guasti << qntestui::DescriviControllo(g) +
                              QStringLiteral(": barra %1 a %2,%3 %4x%5, oltre ciò che la cornice scorre (%6x%7)")
                                  .arg(b->orientation() == Qt::Horizontal ? QStringLiteral("orizzontale") : QStringLiteral("verticale"))
                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(tela->width()).arg(tela->height());
        }
    }
    return guasti;
}

// The part of `x` the user sees, in the screen's coordinates: within the work area for a
// window in a frame, within the screen for a window of its own, cut by every widget around it.
QRect VistoSulloSchermo(const QWidget* x) {
    for (const QWidget* p = x; p; p = p->parentWidget())
        if (auto* s = qobject_cast<const QMdiSubWindow*>(p); s && s->mdiArea())
            return qntestui::ParteVista(x, s->mdiArea()).translated(s->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0)));
    QRect r(x->mapToGlobal(QPoint(0, 0)), x->size());
    for (const QWidget* p = x->parentWidget(); p; p = p->parentWidget()) r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return x->screen() ? r & x->screen()->availableGeometry() : r;
}

// The grids of window `w` (and every other view of a table it shows) whose content the user
// cannot reach. A grid whose rows (columns) do not fit it scrolls them itself with the bar it
// shows for them: that bar lies in sight, and, the bar at its end, the last row (column) shown
// lies in the part of the grid in sight, with the frame scrolled as little as brings the grid's
// top left corner into sight (a grid wholly out of the frame's sight is brought there as the
// user brings it); a grid the user reaches only by scrolling the whole window past that is cut.
// A grid that shows no bar for them holds whole those it shows: the frame's own scrolling brings
// them into sight.
QStringList GriglieFuoriPortata(QWidget* w) {
    QStringList guasti;
    QMdiSubWindow* s = CorniceDi(w);
    const auto descrivi = [](int da, int a) { return QStringLiteral("%1..%2").arg(da).arg(a); };
    for (QTableView* g : w->findChildren<QTableView*>()) {
        if (!g->isVisibleTo(w) || qntestui::DentroUnControllo(g, w) || !g->model()) continue;
        int riga = g->model()->rowCount() - 1, colonna = g->model()->columnCount() - 1;
        while (riga >= 0 && (g->isRowHidden(riga) || g->rowHeight(riga) <= 0)) --riga;
        while (colonna >= 0 && (g->isColumnHidden(colonna) || g->columnWidth(colonna) <= 0)) --colonna;
        if (riga < 0 || colonna < 0) continue;
        if (s) {
            for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->minimum());
            QCoreApplication::processEvents();
            if (VistoSulloSchermo(g).isEmpty()) qntestui::ScorriCorniceFinoA(g);
            else qntestui::ScorriCorniceFinoA(g, AngoloDiGriglia(g));
        }
        const QString nome = qntestui::DescriviControllo(g);
        QScrollBar* o = g->horizontalScrollBar();
        QScrollBar* v = g->verticalScrollBar();
        // A side scrolls for the user where the grid shows its bar (a bar turned off scrolls
        // nothing the user can reach) and the bar has somewhere to go.
        const auto scorre = [&](QScrollBar* b) { return b->isVisibleTo(w) && b->maximum() > b->minimum(); };
        const int primaO = o->value(), primaV = v->value();
        // (Settled first: a page just shown has its grids cut to what is in sight only once its
        // events have run, and a bar's end moves with the grid's size.)
        qntestui::Assesta();
        for (int volta = 0; volta < 3 && ((scorre(o) && o->value() != o->maximum()) || (scorre(v) && v->value() != v->maximum()));
             ++volta) {
            for (QScrollBar* b : {o, v})
                if (scorre(b)) b->setValue(b->maximum());
            qntestui::Assesta();
        }
        // Where a column and a row lie, in the viewport's coordinates: a fixed row or column of a
        // grid stays where it is as the grid scrolls (by pixels).
        const auto* flex = qobject_cast<const qnui::FlexGrid*>(g);
        const auto xColonna = [&](int c) { return g->columnViewportPosition(c) + (flex && c < flex->fixedCols() ? o->value() : 0); };
        const auto yRiga = [&](int r) { return g->rowViewportPosition(r) + (flex && r < flex->fixedRows() ? v->value() : 0); };
        const QRect propria = g->viewport()->rect();
        // On a side the grid does not scroll, the last column (row) it shows is the last that
        // starts within it: one the window lays wholly past the edge of such a grid is no part
        // of what the grid shows.
        if (!scorre(o))
            while (colonna > 0 && (xColonna(colonna) > propria.right() || g->isColumnHidden(colonna) || g->columnWidth(colonna) <= 0))
                --colonna;
        if (!scorre(v))
            while (riga > 0 && (yRiga(riga) > propria.bottom() || g->isRowHidden(riga) || g->rowHeight(riga) <= 0)) --riga;
        const QRect cella(xColonna(colonna), yRiga(riga), g->columnWidth(colonna), g->rowHeight(riga));
        const QRect vista = VistoSulloSchermo(g->viewport()).translated(-g->viewport()->mapToGlobal(QPoint(0, 0)));
        for (const bool orizzontale : {true, false}) {
            QScrollBar* b = orizzontale ? o : v;
            const QString lato = orizzontale ? QStringLiteral("orizzontale") : QStringLiteral("verticale");
            const QString ultima = orizzontale ? QStringLiteral("ultima colonna (%1, \"%2\")")
                                                     .arg(colonna).arg(g->model()->index(0, colonna).data().toString().left(20))
                                               : QStringLiteral("ultima riga (%1, \"%2\")")
                                                     .arg(riga).arg(g->model()->index(riga, 0).data().toString().left(20));
            const int inizio = orizzontale ? cella.left() : cella.top(), fine = orizzontale ? cella.right() : cella.bottom();
            const auto entro = [&](const QRect& r) {
                const int da = orizzontale ? r.left() : r.top(), a = orizzontale ? r.right() : r.bottom();
                // A cell longer than the room needs only to fill it.
                return fine - inizio > a - da ? inizio <= da && fine >= a : inizio >= da && fine <= a;
            };
            if (!scorre(b)) {
                if (!entro(propria))
                    guasti << nome + QStringLiteral(": %1 a %2, oltre la griglia (%3), che non la scorre")
                                         .arg(ultima, descrivi(inizio, fine),
                                              orizzontale ? descrivi(propria.left(), propria.right())
                                                          : descrivi(propria.top(), propria.bottom()));
                continue;
            }
            const QRect parte = VistoSulloSchermo(b);
            if (parte.size() != b->size())
                guasti << nome + QStringLiteral(": barra %1 in vista per %2x%3 su %4x%5")
                                     .arg(lato).arg(parte.width()).arg(parte.height()).arg(b->width()).arg(b->height());
            else if (!entro(vista))
                guasti << nome + QStringLiteral(": %1 a %2 in fondo alla barra, fuori dalla parte in vista (%3)")
                                     .arg(ultima, descrivi(inizio, fine),
                                          orizzontale ? descrivi(vista.left(), vista.right()) : descrivi(vista.top(), vista.bottom()));
        }
        o->setValue(primaO);
        v->setValue(primaV);
    }
    if (s)
        for (QScrollBar* b : qntestui::BarreDellaCornice(s)) b->setValue(b->minimum());
    return guasti;
}

// The same on every page of the window's tabs that the user can show.
QStringList GriglieFuoriPortataInOgniScheda(QWidget* w) {
    QStringList guasti;
    qntestui::OgniScheda(w, [&] { guasti += GriglieFuoriPortata(w); }, true);
    guasti.removeDuplicates();
    return guasti;
}

// The width, frame included, that the row of the window table gives a window that opens
// maximised: the width it comes back to when restored; 0 when the row says none.
int LarghezzaRipristino(const QWidget* w) {
    for (const qntestui::FinestraAttesa& r : qntestui::TabellaFinestre())
        if (r.posa == qntestui::Posa::Massimizzata && r.larghezza > 0 && w->objectName() == QLatin1String(r.nome))
            return qnui::px(r.larghezza);
    return 0;
}

// The frame's scroll bars that what the user needs of the window does not need, measured on
// what it shows rather than on its widgets (a container's empty edge does not count, nor the
// border and the empty band within a box placed by hand, which the frame cuts instead): a bar
// where all of that fits the frame's room without it, once one side's bar has taken its room
// from the other side; and, for a frame of its own size, a bar where the work area would let
// the frame show all of its window on that side.
QStringList BarreDiTroppo(QMdiSubWindow* s) {
    QStringList guasti;
    QWidget* w = FinestraDi(s);
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    if (!w || !c) return {QStringLiteral("cornice senza finestra")};
    const QPoint portata = qntestui::PortataVista(w, true);
    const QSize stanza = c->maximumViewportSize();
    const int lv = c->verticalScrollBar()->sizeHint().width(), ao = c->horizontalScrollBar()->sizeHint().height();
    bool o = portata.x() > stanza.width(), v = portata.y() > stanza.height();
    if (o) v = v || portata.y() > stanza.height() - ao;
    if (v) o = o || portata.x() > stanza.width() - lv;
    if (c->horizontalScrollBar()->isVisible() && !o)
        guasti << QStringLiteral("barra orizzontale, ma ciò che serve finisce a %1 su %2 px senza barre")
                      .arg(portata.x()).arg(stanza.width());
    if (c->verticalScrollBar()->isVisible() && !v)
        guasti << QStringLiteral("barra verticale, ma ciò che serve finisce a %1 su %2 px senza barre")
                      .arg(portata.y()).arg(stanza.height());
    if (QMdiArea* area = s->mdiArea(); area && !s->isMaximized()) {
        const QSize a = area->viewport()->size();
        if (c->horizontalScrollBar()->isVisible() && s->width() < a.width())
            guasti << QStringLiteral("barra orizzontale in una cornice larga %1 su %2 px dell'area").arg(s->width()).arg(a.width());
        if (c->verticalScrollBar()->isVisible() && s->height() < a.height())
            guasti << QStringLiteral("barra verticale in una cornice alta %1 su %2 px dell'area").arg(s->height()).arg(a.height());
        // Nor does it cut its window where the work area would hold it whole; but for a window
        // that comes back from maximised as wide as its row of the window table says, cutting
        // its grids, which scroll themselves (a bar on the frame above shows anything else cut).
        const QSize intera = qnui::MinimoFinestra(w);
        const int propria = LarghezzaRipristino(w);
        if (stanza.width() < intera.width() && s->width() < a.width() && !(propria && s->width() >= propria))
            guasti << QStringLiteral("mostra %1 dei %2 px di larghezza della finestra in una cornice larga %3 su %4 px dell'area")
                          .arg(stanza.width()).arg(intera.width()).arg(s->width()).arg(a.width());
        if (stanza.height() < intera.height() && s->height() < a.height())
            guasti << QStringLiteral("mostra %1 dei %2 px di altezza della finestra in una cornice alta %3 su %4 px dell'area")
                          .arg(stanza.height()).arg(intera.height()).arg(s->height()).arg(a.height());
    }
    return guasti;
}

// The part of the frame that shows the window, as drawn on the frame, is the window's own
// drawing of that part: nothing of the window is missing and nothing else shows there.
bool DipintaIntera(QMdiSubWindow* s) {
    QWidget* w = FinestraDi(s);
    auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
    if (!w || !c) return false;
    QWidget* vp = c->viewport();
    const QRect parte(w->mapFrom(vp, QPoint(0, 0)), vp->size());
    if (!w->rect().contains(parte)) return false;
    const QImage cornice = s->grab(QRect(vp->mapTo(s, QPoint(0, 0)), vp->size())).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage propria = w->grab(parte).toImage().convertToFormat(QImage::Format_RGB32);
    return cornice == propria;
}

// Every window the menus open: as it opens, maximised and restored again.
void MassimizzaERipristina(qnui::FinestraProgramma* f, qntestui::GiroMenu* giro) {
    for (QAction* voce : giro->voci()) {
        const std::string nome = voce->objectName().toStdString();
        const auto aperto = giro->scegli(voce, [&](QWidget* x) {
            auto* s = qobject_cast<QMdiSubWindow*>(x);
            if (!s || !FinestraDi(s)) return;
            const std::string classe = FinestraDi(s)->metaObject()->className();
            QCoreApplication::processEvents();
            if (s->isMaximized()) s->showNormal();
            QCoreApplication::processEvents();
            QStringList g = StatoCornice(s);
            EXPECT_TRUE(g.isEmpty()) << nome << " " << classe << " aperta:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
            const QRect prima = s->geometry();
            s->showMaximized();
            QCoreApplication::processEvents();
            EXPECT_EQ(s->geometry(), f->area()->viewport()->rect()) << nome << " " << classe;
            g = StatoCornice(s);
            EXPECT_TRUE(g.isEmpty()) << nome << " " << classe << " ingrandita:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
            s->showNormal();
            QCoreApplication::processEvents();
            EXPECT_EQ(s->geometry(), prima) << nome << " " << classe << " ripristinata";
            EXPECT_TRUE(DipintaIntera(s)) << nome << " " << classe << " ripristinata non è dipinta tutta";
            g = StatoCornice(s);
            EXPECT_TRUE(g.isEmpty()) << nome << " " << classe << " ripristinata:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
        });
        giro->chiudi(aperto);
    }
}

// At 1280x800 and 120 dots per inch.
TEST_F(InVista, OgniFinestraMassimizzataERipristinata) { MassimizzaERipristina(f.get(), giro.get()); }

// At 1600x1000.
class CornicePiena : public qntestui::ProvaGiroMenu {};
TEST_F(CornicePiena, OgniFinestraMassimizzataERipristinata) { MassimizzaERipristina(f.get(), giro.get()); }

// The program on the X display the run gives it, with its window manager, as a user has it:
// the main window maximised on the screen, at the fonts and dots per inch of the run.
class Scrivania : public qntestui::ProvaGiroMenu {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
        ProvaGiroMenu::SetUp();
    }
    void Dimensiona() override {
        f->setWindowState(Qt::WindowMaximized);
        // The window manager sizes the window in its own time.
        const QRect schermo = f->screen()->availableGeometry();
        (void)QTest::qWaitFor([&] { return f->frameGeometry() == schermo; }, 5000);
        QTest::qWait(50);
    }
};

// "Risoluzione Video" names the display by its own pixels, whatever scale the desktop draws
// at: the run's screen (neither 640, 800 nor 1024 wide) is the extra item, checked, and
// the three fixed items are not.
TEST_F(Scrivania, RisoluzioneDelloSchermoInPixel) {
    const QString schermo = qEnvironmentVariable("QN_SCHERMO");
    if (schermo.isEmpty()) GTEST_SKIP() << "la misura del display viene da tests/ConServerX.sh";
    qnui::MenuPrincipale* menu = f->menuPrincipale();
    QAction* altre = menu->azione(QStringLiteral("mnuRisAltre"));
    ASSERT_NE(altre, nullptr);
    EXPECT_EQ(altre->text().toStdString(), QString(schermo).replace(QLatin1Char('x'), QStringLiteral(" x ")).toStdString());
    EXPECT_TRUE(altre->isVisible());
    EXPECT_TRUE(altre->isChecked());
    for (const char* fissa : {"mnu_640x480", "mnu_800x600", "mnu_1024x768"})
        EXPECT_FALSE(menu->azione(QString::fromLatin1(fissa))->isChecked()) << fissa;
}

// What of the window `x` (a frame of the work area, or a window of its own) lies beyond the
// screen's room `schermo`, in the screen's coordinates: a frame, or the work area that holds
// it, cut by the screen's edge; a window of its own with the frame the window manager drew
// (looked at once it drew one, as the window system reports it) beyond the screen.
QStringList OltreLoSchermo(QWidget* x, const QRect& schermo) {
    const auto descrivi = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const auto globale = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QStringList oltre;
    if (auto* s = qobject_cast<QMdiSubWindow*>(x)) {
        if (QMdiArea* area = s->mdiArea(); area && !schermo.contains(globale(area->viewport())))
            oltre << QStringLiteral("area di lavoro a %1 oltre lo schermo %2").arg(descrivi(globale(area->viewport())), descrivi(schermo));
        if (!schermo.contains(globale(s)))
            oltre << QStringLiteral("cornice a %1 oltre lo schermo %2").arg(descrivi(globale(s)), descrivi(schermo));
        return oltre;
    }
    if (!x->isWindow()) return oltre;
    // A window the window manager leaves without a frame shows as it is.
    const Qt::WindowFlags f = x->windowFlags();
    const bool senzaCornice = f.testFlag(Qt::FramelessWindowHint) || f.testFlag(Qt::X11BypassWindowManagerHint) ||
                              (f & Qt::WindowType_Mask) == Qt::Popup || (f & Qt::WindowType_Mask) == Qt::ToolTip ||
                              (f & Qt::WindowType_Mask) == Qt::SplashScreen;
    const QPointer<QWidget> viva(x);
    if (!senzaCornice) (void)QTest::qWaitFor([&] { return !viva || !qnui::CorniceDelDesktop(x).isNull(); }, 15000);
    if (!viva) return oltre;
    const QRect r = senzaCornice ? x->geometry() : qnui::RettangoloConCornice(x);
    if (!schermo.contains(r))
        oltre << QStringLiteral("finestra con la cornice a %1 oltre lo schermo %2").arg(descrivi(r), descrivi(schermo));
    return oltre;
}

// The main command of a window, which the walk gives once the window has opened: by default
// the first of its ready commands (those that need nothing more, "Elabora", "Aggiorna" ...);
// a row here names what the user does first so that the command has something to work on,
// and the command where its caption is another (an empty caption: what the user does first
// gives the command itself).
struct ComandoPrincipale {
    const char* finestra;  // the window's object name
    std::function<bool(QWidget*)> prima;
    const char* comando;   // nullptr: the first ready command
};
// What the windows' table has the user do in the window `da` before `nome` opens from it.
bool ComeLaTabella(const char* nome, QWidget* da) {
    const qntestui::FinestraAttesa* r = qntestui::RigaFinestra(QString::fromLatin1(nome));
    return r && r->prepara && r->prepara(da);
}
const ComandoPrincipale ComandiPrincipali[] = {
    // The top triples, the first one chosen.
    {"AnalisiSerie",
     [](QWidget* w) {
         auto* a = qobject_cast<AnalisiSerie*>(w);
         return a && qntestui::CliccaInVista(a->Option2[3]) && a->List1->currentRow() >= 0;
     },
     nullptr},
    {"StatisticaElementi", {}, "Analisi Ruota"},
    // The builders with numbers marked, developed as their check against the archive has them.
    {"OrtogonaliSuper", [](QWidget* w) { return ComeLaTabella("SpoglioArchivio", w); }, ""},
    {"Ortogonali10elotto", [](QWidget* w) { return ComeLaTabella("SpoglioArchivio10elotto", w); }, ""},
    {"Condizionati", [](QWidget* w) { return ComeLaTabella("FiltroPresenze", w); }, nullptr},
    // Its one command swaps the grid for a chart drawn over it: the grid is full as it opens.
    {"ProspettoElementi", {}, ""},
};

// Gives the main command of `finestra` as the user does and gathers what it opened; false in
// `premuto` when the window has none or the user could not give it.
qntestui::GiroMenu::Aperto DaiComandoPrincipale(qntestui::GiroMenu* giro, QWidget* finestra, bool* premuto) {
    *premuto = false;
    const QPointer<QWidget> viva(finestra);
    const ComandoPrincipale* riga = nullptr;
    for (const ComandoPrincipale& c : ComandiPrincipali)
        if (finestra->objectName() == QLatin1String(c.finestra)) riga = &c;
    qntestui::GiroMenu::Aperto aperto;
    if (riga && !riga->prima && riga->comando && !*riga->comando) return aperto;
    if (riga && riga->prima) {
        aperto = giro->fai([&] { return riga->prima(finestra); }, {}, premuto);
        EXPECT_TRUE(*premuto) << finestra->objectName().toStdString() << ": il comando principale non ha di che lavorare";
        if (!*premuto || !viva || (riga->comando && !*riga->comando)) return aperto;
        giro->chiudiSolo(aperto);
    }
    QAbstractButton* comando = nullptr;
    if (riga && riga->comando) {
        for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String(riga->comando) && b->isVisibleTo(finestra) && b->isEnabled()) comando = b;
        EXPECT_NE(comando, nullptr) << finestra->objectName().toStdString() << ": nessun \"" << riga->comando << "\"";
    } else if (const QList<QAbstractButton*> pronti = qntestui::ComandiPronti(finestra); !pronti.isEmpty()) {
        comando = pronti.first();
    }
    if (!comando) return {};
    return giro->premi(comando, {}, premuto);
}

// The windows of the entries `voci` as the user meets them: as each opens (every control in
// sight on every page of its tabs), once its main command has filled it, maximised and
// restored; its frame right in each state, with every grid's last row and column within the
// user's reach (GriglieFuoriPortata), filling the work area maximised, and restored where it
// was and painted whole. The run gives the desktop: the screen, its dots per inch, its fonts.
// `aperta` hears of each frame as it opened, with its entry. With `soloAperta`, each window
// only as it opens, its frame (or its own window, with the frame the window manager drew)
// within the screen besides.
void InOgniStato(qnui::FinestraProgramma* f, qntestui::GiroMenu* giro, const QList<QAction*>& voci,
                 const std::function<void(QAction*, QMdiSubWindow*)>& aperta = {}, bool soloAperta = false) {
    const QRect spazio = f->screen()->availableGeometry();
    const QSize schermo = spazio.size();
    for (QAction* voce : voci) {
        const std::string nome = voce->objectName().toStdString();
        const auto aperto = giro->scegli(voce, [&](QWidget* x) {
            // Qt's own dialogs lay themselves out.
            if (qobject_cast<QFileDialog*>(x) || qobject_cast<QColorDialog*>(x) ||
                qobject_cast<QAbstractPrintDialog*>(x) || qobject_cast<QPageSetupDialog*>(x))
                return;
            auto* s = qobject_cast<QMdiSubWindow*>(x);
            QWidget* finestra = s && FinestraDi(s) ? FinestraDi(s) : x;
            const std::string classe = finestra->metaObject()->className();
            // A dialog seen while the entry runs (a job's progress) may close as events run: it
            // is looked at as it stands; a window in its frame once the program has settled.
            QStringList g;
            const QPointer<QWidget> viva(finestra);
            qntestui::OgniScheda(finestra, [&] {
                if (s) qntestui::Assesta();
                if (viva) g += qntestui::FuoriVista(finestra, schermo);
            }, true);
            if (!viva) return;
            if (soloAperta) g += OltreLoSchermo(x, spazio);
            g.removeDuplicates();
            EXPECT_TRUE(g.isEmpty()) << nome << " " << classe << ":\n  " << g.join(QStringLiteral("\n  ")).toStdString();
            if (!s || !FinestraDi(s)) return;
            if (aperta) aperta(voce, s);
            auto vedi = [&](const char* stato) {
                qntestui::Assesta();
                QStringList g = BarreDiTroppo(s) + BarreFuoriPortata(s) + StatoCornice(s);
                if (!soloAperta) g += GriglieFuoriPortataInOgniScheda(finestra);
                EXPECT_TRUE(g.isEmpty()) << nome << " " << classe << " " << stato << ":\n  "
                                         << g.join(QStringLiteral("\n  ")).toStdString();
            };
            vedi("aperta");
            if (s->isMaximized()) {
                EXPECT_EQ(s->geometry(), f->area()->viewport()->rect()) << nome << " " << classe << " aperta ingrandita";
            }
            if (soloAperta) return;
            // Its main command given, the window is seen again in every state with what it shows.
            bool premuto = false;
            const QPointer<QMdiSubWindow> cornice(s);
            giro->chiudiSolo(DaiComandoPrincipale(giro, finestra, &premuto));
            if (!viva || !cornice) return;
            if (premuto) vedi("dopo il comando principale");
            if (s->isMaximized()) {
                s->showNormal();
                vedi("ripristinata");
            }
            const QRect prima = s->geometry();
            s->showMaximized();
            qntestui::Assesta();
            EXPECT_EQ(s->geometry(), f->area()->viewport()->rect()) << nome << " " << classe << " ingrandita";
            vedi("ingrandita");
            s->showNormal();
            qntestui::Assesta();
            EXPECT_EQ(s->geometry(), prima) << nome << " " << classe << " ripristinata";
            EXPECT_TRUE(DipintaIntera(s)) << nome << " " << classe << " ripristinata non è dipinta tutta";
            vedi("ripristinata");
        });
        giro->chiudi(aperto);
    }
}

// The strip of "Previsione Fast" in the main window, chosen from the menu as the user does; it
// stays above the work area, which it makes lower, until its own "Chiudi".
bool MostraStriscia(qnui::FinestraProgramma* f) {
    const int alta = f->area()->viewport()->height();
    if (!qntestui::ScegliDalMenu(f->menuBar(), f->menuPrincipale()->azione(QStringLiteral("mnuPrevisioniFast")))) return false;
    return QTest::qWaitFor([&] { return f->area()->viewport()->height() < alta; }, 5000);
}
bool StrisciaMostrata(qnui::FinestraProgramma* f) {
    qnui::PrevisioneFast* p = qnui::PannelloPrevisioneFast(f);
    return p && p->Toolbar3->isVisible();
}
bool ChiudiStriscia(qnui::FinestraProgramma* f) {
    const int alta = f->area()->viewport()->height();
    qnui::PrevisioneFast* p = qnui::PannelloPrevisioneFast(f);
    if (!p || !qntestui::CliccaComeUtente(p->Command11[2])) return false;
    return QTest::qWaitFor([&] { return f->area()->viewport()->height() > alta; }, 5000);
}

// Every window the menus open, in every state; and every window of the work area that the
// strip of "Previsione Fast" cuts (the whole window is larger than the work area beside it) or
// that opens maximised, both with the strip and without: the user keeps the strip in the main
// window while he opens the others, or closes it. (The walk leaves the strip open from its own
// entry on: the windows before it are seen again beside it, those after it without it.)
TEST_F(Scrivania, OgniFinestraInOgniStato) {
    ASSERT_TRUE(MostraStriscia(f.get()));
    const QSize accanto = f->area()->viewport()->size();
    ASSERT_TRUE(ChiudiStriscia(f.get()));
    QList<QAction*> senza, con;  // the windows the strip cuts, seen without it, and beside it
    InOgniStato(f.get(), giro.get(), giro->voci(), [&](QAction* voce, QMdiSubWindow* s) {
        const QSize intera = MinimoFinestra(FinestraDi(s)) + AttornoAllaFinestra(FinestraDi(s));
        if (s->isMaximized() || intera.width() > accanto.width() || intera.height() > accanto.height())
            (StrisciaMostrata(f.get()) ? con : senza) << voce;
    });
    if (!senza.isEmpty()) {
        if (!StrisciaMostrata(f.get())) {
            ASSERT_TRUE(MostraStriscia(f.get()));
        }
        ASSERT_EQ(f->area()->viewport()->size(), accanto);
        InOgniStato(f.get(), giro.get(), senza);
        EXPECT_EQ(f->area()->viewport()->size(), accanto) << "la striscia è rimasta";
    }
    if (!con.isEmpty()) {
        if (StrisciaMostrata(f.get())) {
            ASSERT_TRUE(ChiudiStriscia(f.get()));
        }
        InOgniStato(f.get(), giro.get(), con);
    }
}

// The program on a small screen of an X display with its window manager, 800x600 or 640x480
// pixels at 96 dots per inch (the test command gives each a run of its own), the main window
// maximised as the program starts.
class ScrivaniaPiccola : public qntestui::ProvaGiroMenu {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
        if (const QScreen* s = QGuiApplication::primaryScreen(); !s || s->geometry().width() > 800)
            GTEST_SKIP() << "serve uno schermo largo 800 pixel o meno";
        ProvaGiroMenu::SetUp();
    }
    // Shown as the program shows it: maximised from its start.
    void Mostra() override {
        ASSERT_TRUE(f->isMaximized());
        f->show();
        // The window manager maximises the window in its own time: the frame it drew, as the
        // window system reports it, then stands at the corner of the screen as high as the
        // screen, and as wide or wider (as wide as the window lets itself be made).
        const QRect schermo = f->screen()->availableGeometry();
        massimizzata_ = QTest::qWaitFor([&] {
            const QRect r = qnui::RettangoloConCornice(f.get());
            return !qnui::CorniceDelDesktop(f.get()).isNull() && r.topLeft() == schermo.topLeft() &&
                   r.height() == schermo.height() && r.width() >= schermo.width();
        }, 15000);
        qntestui::Assesta();
    }
    bool massimizzata_ = false;
};

// Whether the user sees `w` whole on the screen's room `schermo`: shown, not cut by what
// holds it, within the screen, and not covered at its centre.
bool InteroSulloSchermo(QWidget* w, const QRect& schermo) {
    if (!w || !w->isVisible()) return false;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    QRect visto = r;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) visto &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return visto == r && schermo.contains(r) && qntestui::RaggiuntoIn(w, w->rect().center());
}

// The main window, maximised on the small screen, stands within it with the frame the window
// manager drew (its title bar's buttons in reach), and the user reaches all he reaches on a
// larger screen: every menu of the bar (shown in the bar, or in the menu of its overflow
// button), every button of the toolbar (in the bar, or in the bar its overflow button opens),
// every control of the range panel and the panes of the status bar. The screen's width gives
// the status bar its font and its item of "Risoluzione Video" the check mark.
TEST_F(ScrivaniaPiccola, FinestraPrincipaleNelloSchermo) {
    const QRect schermo = f->screen()->availableGeometry();
    const auto descrivi = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    ASSERT_TRUE(massimizzata_) << "la finestra principale non è stata ingrandita: cornice a "
                               << descrivi(qnui::RettangoloConCornice(f.get()));
    EXPECT_TRUE(schermo.contains(qnui::RettangoloConCornice(f.get())))
        << "finestra principale con la cornice a " << descrivi(qnui::RettangoloConCornice(f.get())) << " su uno schermo "
        << descrivi(schermo) << " (larga almeno " << f->minimumSizeHint().width() << " px)";

    QStringList fuori;
    // The menus of the bar.
    QMenuBar* barra = f->menuBar();
    auto* oltreMenu = barra->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    for (QAction* a : barra->actions()) {
        if (!a->isVisible()) continue;
        const QRect g = barra->actionGeometry(a);
        const bool nellaBarra = !g.isEmpty() && barra->rect().contains(g) && schermo.contains(QRect(barra->mapToGlobal(g.topLeft()), g.size()));
        const bool oltre = oltreMenu && InteroSulloSchermo(oltreMenu, schermo) && oltreMenu->menu() &&
                           oltreMenu->menu()->actions().contains(a);
        if (!nellaBarra && !oltre) fuori << QStringLiteral("menu \"%1\"").arg(a->text());
    }
    // The buttons of the toolbar, and the help line at its end.
    QToolBar* strumenti = f->menuPrincipale()->barraStrumenti();
    ASSERT_NE(strumenti, nullptr);
    const auto fuoriBarra = [&] {
        QStringList l;
        for (QAction* a : strumenti->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            QWidget* w = strumenti->widgetForAction(a);
            if (!InteroSulloSchermo(w, schermo)) l << QStringLiteral("barra degli strumenti: ") + qntestui::DescriviControllo(w);
        }
        return l;
    };
    QStringList nascosti = fuoriBarra();
    auto* oltre = strumenti->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!nascosti.isEmpty() && oltre && InteroSulloSchermo(oltre, schermo)) {
        // The bar opens whole below its overflow button while the pointer stays on it: the
        // pointer goes there as the user's does, and the bar is looked at as it opens (it grows
        // in steps) until all of it is in sight.
        const int alta = strumenti->height();
        QCursor::setPos(oltre->mapToGlobal(oltre->rect().center()));
        if (QTest::qWaitFor([&] { return oltre->underMouse(); }, 15000) && qntestui::CliccaComeUtente(oltre)) {
            (void)QTest::qWaitFor([&] { return fuoriBarra().isEmpty(); }, 15000);
            nascosti = fuoriBarra();
            (void)qntestui::CliccaComeUtente(oltre);
            (void)QTest::qWaitFor([&] { return strumenti->height() == alta; }, 15000);
        }
    }
    fuori += nascosti;
    // The range panel.
    QWidget* pannello = f->pannelloRicerca();
    ASSERT_TRUE(pannello->isVisible());
    for (QWidget* w : pannello->findChildren<QWidget*>())
        if (w->isVisibleTo(pannello) && qntestui::ControlloUtente(w, pannello) && !InteroSulloSchermo(w, schermo))
            fuori << QStringLiteral("pannello di ricerca: ") + qntestui::DescriviControllo(w) +
                         QStringLiteral(" a %1,%2 %3x%4").arg(w->mapToGlobal(QPoint(0, 0)).x()).arg(w->mapToGlobal(QPoint(0, 0)).y())
                             .arg(w->width()).arg(w->height());
    // The panes of the status bar, but for the ticker, which takes what is left.
    for (int i = 1; i <= 4; ++i)
        if (!InteroSulloSchermo(f->barraStato()->findChild<QLabel*>(QStringLiteral("Pannello%1").arg(i)), schermo))
            fuori << QStringLiteral("riquadro %1 della barra di stato").arg(i);
    EXPECT_TRUE(fuori.isEmpty()) << "fuori dallo schermo " << descrivi(schermo) << ":\n  " << fuori.join(QStringLiteral("\n  ")).toStdString();

    const bool stretto = f->screen()->geometry().width() == 640;
    EXPECT_TRUE(f->menuPrincipale()->azione(QString::fromLatin1(stretto ? "mnu_640x480" : "mnu_800x600"))->isChecked());
    const QFont stato = f->barraStato()->font();
    EXPECT_EQ(stato.family().toStdString(), stretto ? "Small Fonts" : "Verdana");
    EXPECT_EQ(stato.pointSize(), stretto ? 6 : 8);
    EXPECT_FALSE(stato.bold());
}

// On the small screens every window the menus open, as it opens, stands whole in the work area
// or, a window of its own, with its frame whole on the screen; every control, every button, is
// in sight or brought there by the window's own scroll bars.
TEST_F(ScrivaniaPiccola, OgniFinestraSiApreIntera) {
    ASSERT_TRUE(massimizzata_);
    InOgniStato(f.get(), giro.get(), giro->voci(), {}, true);
}

// The main window at the top left corner of the screen, not maximised, as high as leaves its
// work area `alta` px high.
bool AreaAlta(qnui::FinestraProgramma* f, int alta) {
    if (f->isMaximized()) {
        f->showNormal();
        (void)QTest::qWaitFor([&] { return !f->isMaximized(); }, 5000);
    }
    f->move(0, 0);
    // The window manager sizes the window in its own time.
    return QTest::qWaitFor([&] {
        const int manca = alta - f->area()->viewport()->height();
        if (manca) f->resize(f->width(), f->height() + manca);
        return f->area()->viewport()->height() == alta;
    }, 5000);
}

// The frame of a window larger than its room scrolls exactly where something the user needs
// of the window lies out of its sight: a control, the title of a box, a picture, a box laid
// out by a layout. The border of a box placed by hand and the empty band within it, past what
// it holds, are no such thing: where only they lie beyond the room, the frame cuts them
// instead (the box ends at the edge of the part in sight, border and all, and a grid in it
// within that border), and shows no bar. Each window is opened in work areas as high as
// leave its room just short of, and just as high as, what the user needs of it, the border of
// its boxes and the whole window.
void ScorreSoloPerCioCheServe(qnui::FinestraProgramma* f, const std::function<QWidget*(const char*)>& apri) {
    struct Caso {
        const char* voce;
        bool ingrandita;
    };
    const Caso casi[] = {
        // A list of folders in a box within the box of the archive's commands: the two boxes
        // reach below the list by their empty band and their borders.
        {"mnuArchivioSistemiLotto", false},
        {"mnuDieciArchivioSistemi", false},
        // The last option of its box stands close above the box's bottom border, and that box
        // close above the bottom border of the box of all its commands.
        {"mnuCerchioCiclo", false},
        {"mnuCerchioCiclo", true},
        // A grid, options and buttons, no box.
        {"mnuQuantoSiVince", false},
        // The ticket is a picture the user marks anywhere, to its bottom edge: the frame scrolls
        // to show it all; the box of the commands beside it reaches as low.
        {"mnuStampaSchedina", true},
        {"mnuSchedina10eLotto", true},
    };
    const QSize schermo = f->screen()->availableGeometry().size();
    for (const Caso& k : casi) {
        // The window at its least size, as the frame measures it: what the user needs of it,
        // what it shows (its boxes placed by hand down to their border) and the whole of it.
        ASSERT_TRUE(AreaAlta(f, 500)) << k.voce;
        QWidget* w = apri(k.voce);
        ASSERT_NE(w, nullptr) << k.voce;
        QPoint serve, mostra;
        AllaMisuraMinima(w, [&] {
            serve = qntestui::PortataVista(w, true);
            mostra = qntestui::PortataVista(w);
        });
        const int intera = MinimoFinestra(w).height(), titolo = k.ingrandita ? 0 : AttornoAllaFinestra(w).height();
        CorniceDi(w)->close();
        qntestui::Assesta();
        QList<int> viste = {serve.y() - 1, serve.y(), (serve.y() + mostra.y()) / 2, mostra.y() - 1, intera - 1};
        std::sort(viste.begin(), viste.end());
        viste.erase(std::unique(viste.begin(), viste.end()), viste.end());
        for (const int vista : viste) {
            const std::string caso = QStringLiteral("%1%2, stanza alta %3 px (serve %4, mostra %5, finestra %6)")
                                         .arg(QString::fromLatin1(k.voce), k.ingrandita ? QStringLiteral(" ingrandita") : QString())
                                         .arg(vista).arg(serve.y()).arg(mostra.y()).arg(intera).toStdString();
            ASSERT_TRUE(AreaAlta(f, vista + titolo)) << caso;
            w = apri(k.voce);
            ASSERT_NE(w, nullptr) << caso;
            QMdiSubWindow* s = CorniceDi(w);
            if (k.ingrandita) s->showMaximized();
            qntestui::Assesta();
            auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
            ASSERT_NE(c, nullptr) << caso;
            QStringList g = BarreDiTroppo(s);
            // Nor does it leave out of sight, with no bar to bring it there, what the user needs.
            const QPoint p = qntestui::PortataVista(w, true) - w->mapFrom(c->viewport(), QPoint(0, 0));
            if (!c->verticalScrollBar()->isVisible() && p.y() > c->viewport()->height())
                g << QStringLiteral("nessuna barra verticale, ma ciò che serve arriva a %1 su %2 px").arg(p.y()).arg(c->viewport()->height());
            if (!c->horizontalScrollBar()->isVisible() && p.x() > c->viewport()->width())
                g << QStringLiteral("nessuna barra orizzontale, ma ciò che serve arriva a %1 su %2 px").arg(p.x()).arg(c->viewport()->width());
            g += BarreFuoriPortata(s) + StatoCornice(s) + qntestui::FuoriVista(w, schermo);
            EXPECT_TRUE(g.isEmpty()) << caso << ": cornice " << s->width() << "x" << s->height() << ", vista "
                                     << c->viewport()->width() << "x" << c->viewport()->height() << "\n  "
                                     << g.join(QStringLiteral("\n  ")).toStdString();
            s->close();
            qntestui::Assesta();
        }
    }
}

TEST_F(InVista, ScorreSoloPerCioCheServe) {
    ScorreSoloPerCioCheServe(f.get(), [this](const char* v) { return apri(v); });
}
TEST_F(Scrivania, ScorreSoloPerCioCheServe) {
    ScorreSoloPerCioCheServe(f.get(), [this](const char* v) { return apri(v); });
}

// A window opened over a maximised one is maximised too, and fills the work area; restored,
// each window comes back whole where it was.
TEST_F(CornicePiena, ApertaSopraUnaMassimizzata) {
    QWidget* tabellone = apri("mnuTutti");
    ASSERT_NE(tabellone, nullptr);
    QMdiSubWindow* st = CorniceDi(tabellone);
    // It opens maximised; restored, it shows all it holds, as far as the work area goes.
    st->showNormal();
    QCoreApplication::processEvents();
    const QRect primaT = st->geometry();
    EXPECT_EQ(primaT.size(), (MinimoFinestra(tabellone) + AttornoAllaFinestra(tabellone)).boundedTo(f->area()->viewport()->size()));
    EXPECT_TRUE(DipintaIntera(st));
    st->showMaximized();
    QWidget* statistica = apri("mnuruota");
    ASSERT_NE(statistica, nullptr);
    QMdiSubWindow* ss = CorniceDi(statistica);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ss->isMaximized());
    EXPECT_EQ(ss->geometry(), f->area()->viewport()->rect());
    EXPECT_TRUE(StatoCornice(ss).isEmpty()) << StatoCornice(ss).join(QStringLiteral("\n")).toStdString();
    ss->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->area()->viewport()->rect().contains(ss->geometry()));
    EXPECT_TRUE(DipintaIntera(ss));
    f->area()->setActiveSubWindow(st);
    QCoreApplication::processEvents();
    if (st->isMaximized()) st->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(st->geometry(), primaT);
    EXPECT_TRUE(DipintaIntera(st));
    EXPECT_TRUE(StatoCornice(st).isEmpty()) << StatoCornice(st).join(QStringLiteral("\n")).toStdString();
}

// A command keeps the window where the user had it in its frame, and a tab it turns to
// is in sight.
TEST_F(InVista, ComandoNonScorreLaFinestra) {
    const std::pair<const char*, const char*> comandi[] = {{"mnuruota", "Analisi Ruota"}, {"mnuStatAmbi", "Elabora Ambi"}};
    for (const auto& [voce, testo] : comandi) {
        QWidget* w = apri(voce);
        ASSERT_NE(w, nullptr) << voce;
        QMdiSubWindow* s = CorniceDi(w);
        QPushButton* comando = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(testo)) comando = b;
        ASSERT_NE(comando, nullptr) << testo;
        ASSERT_TRUE(qntestui::PortaInVista(comando));
        const QPoint prima = w->mapTo(s, QPoint(0, 0));
        bool premuto = false;
        giro->premi(comando, {}, &premuto);
        ASSERT_TRUE(premuto) << testo;
        QCoreApplication::processEvents();
        EXPECT_EQ(w->mapTo(s, QPoint(0, 0)), prima) << testo;
        s->close();
        QCoreApplication::processEvents();
    }

    auto* analisi = apri<AnalisiSerie>("mnuSerieAnalisi");
    ASSERT_NE(analisi, nullptr);
    ASSERT_TRUE(qntestui::CliccaInVista(analisi->Option2[3]));  // "Terzine Top"
    ASSERT_TRUE(qntestui::CliccaInVista(analisi->Command2));    // "Carica"
    ASSERT_GT(analisi->List1->count(), 0);
    ASSERT_TRUE(qntestui::PortaInVista(analisi->List1) && qntestui::CliccaVoce(analisi->List1, 0));
    ASSERT_TRUE(qntestui::PortaInVista(analisi->Command5));
    const QPoint prima = analisi->mapTo(CorniceDi(analisi), QPoint(0, 0));
    bool premuto = false;
    giro->premi(analisi->Command5, {}, &premuto);  // "Elabora"
    ASSERT_TRUE(premuto);
    QCoreApplication::processEvents();
    EXPECT_NE(analisi->SSTab1->currentIndex(), 0);
    EXPECT_EQ(analisi->mapTo(CorniceDi(analisi), QPoint(0, 0)), prima);
    QTabBar* schede = analisi->SSTab1->tabBar();
    EXPECT_EQ(qntestui::ParteVista(schede, f->area()).size(), schede->size());
}

// A window opened while others stand in the work area goes where it is wholly in sight.
TEST_F(InVista, FinestraApertaTraLeAltre) {
    for (const char* voce : {"mnuArchivio", "mnuStatAmbi", "mnuAnalisiElementi", "mnuMiniArchivio", "mnuValenza"})
        ASSERT_NE(apri(voce), nullptr) << voce;
    for (const char* voce : {"mnustampaestrazioni", "mnuImportaSchedina"}) {
        QWidget* w = apri(voce);
        ASSERT_NE(w, nullptr) << voce;
        const QStringList f = fuori(w);
        EXPECT_TRUE(f.isEmpty()) << voce << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The entry row of the SuperEnalotto archive appears below its grid after "Inserisci
// Manualmente": it is in sight, with "Chiudi".
TEST_F(InVista, InserimentoManualeSuperEnalotto) {
    QWidget* w = apri("mnuArchivioSuper");
    ASSERT_NE(w, nullptr);
    QPushButton* inserisci = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Inserisci Manualmente")) inserisci = b;
    ASSERT_NE(inserisci, nullptr);
    auto* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    qntestui::ScorriCorniceFinoA(inserisci);
    ASSERT_TRUE(qntestui::CliccaComeUtente(inserisci));
    QCoreApplication::processEvents();
    const QStringList f = fuori(w);
    EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("\n  ")).toStdString();
}

// A window larger than the work area: its frame stays within the area, its content
// scrolls under the frame's scroll bars and wheel, the Tab key brings a control into
// sight, and the window never covers the frame's title bar.
TEST_F(InVista, FinestraGrandeScorreNellaSuaCornice) {
    QWidget* w = apri("mnuAnalisiElementi");
    ASSERT_NE(w, nullptr);
    auto* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    // The page of its list, which reaches past the work area.
    auto* lista = w->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(lista, nullptr);
    for (QTabWidget* t : w->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->widget(i)->isAncestorOf(lista)) t->setCurrentIndex(i);
    QCoreApplication::processEvents();
    ASSERT_TRUE(lista->isVisible());
    QMdiArea* area = f->area();
    EXPECT_TRUE(area->viewport()->rect().contains(s->geometry()));
    const QList<QScrollBar*> barre = qntestui::BarreDellaCornice(s);
    ASSERT_FALSE(barre.isEmpty()) << w->width() << "x" << w->height() << " in " << area->viewport()->width() << "x"
                                  << area->viewport()->height();
    // The title bar stays the frame's: the window's part in sight starts below it.
    EXPECT_GE(qntestui::ParteVista(w, area).top(), s->geometry().top() + s->contentsRect().top());
    QScrollBar* b = barre.first();
    const QPoint origine = w->mapTo(s, QPoint(0, 0));
    ASSERT_TRUE(qntestui::TrascinaBarra(b, b->maximum()));
    EXPECT_NE(w->mapTo(s, QPoint(0, 0)), origine);
    EXPECT_GE(qntestui::ParteVista(w, area).top(), s->geometry().top() + s->contentsRect().top());
    b->setValue(b->minimum());
    // The wheel over the window scrolls it: delivered as the system delivers it, to the
    // control under the pointer first and on to the widgets around it while none takes it.
    const bool verticale = b->orientation() == Qt::Vertical;
    const QPoint centro = w->mapFromGlobal(s->mapToGlobal(s->contentsRect().center()));
    for (QWidget* x = w->childAt(centro) ? w->childAt(centro) : w; x; x = x->parentWidget()) {
        const QPointF qui = x->mapFromGlobal(w->mapToGlobal(centro));
        QWheelEvent ruota(qui, w->mapToGlobal(centro), QPoint(), verticale ? QPoint(0, -120) : QPoint(-120, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(x, &ruota);
        if (ruota.isAccepted() || x == s) break;
    }
    EXPECT_GT(b->value(), b->minimum());
    b->setValue(b->minimum());
    // The focus on the control farthest down and right brings it into sight.
    QWidget* lontano = nullptr;
    for (QPushButton* p : w->findChildren<QPushButton*>())
        if (p->isVisibleTo(w) && p->focusPolicy() != Qt::NoFocus &&
            (!lontano || p->mapTo(w, QPoint()).manhattanLength() > lontano->mapTo(w, QPoint()).manhattanLength()))
            lontano = p;
    ASSERT_NE(lontano, nullptr);
    // Reached with the Tab key from the control before it.
    QWidget* prima = lontano->previousInFocusChain();
    while (prima != lontano && !((prima->focusPolicy() & Qt::TabFocus) && prima->isVisible() && prima->isEnabled()))
        prima = prima->previousInFocusChain();
    prima->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(prima, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(lontano->hasFocus());
    EXPECT_EQ(qntestui::ParteVista(lontano, area).size(), lontano->size()) << qntestui::DescriviControllo(lontano).toStdString();
}

}  // namespace

namespace {

// A frame cut by the work area on one side only scrolls on that side: on the other it takes
// the room of the scroll bar, as far as the work area holds it, instead of a second bar.
void ScorreSoloDoveTagliata(const std::function<QWidget*(const char*)>& apri, qnui::FinestraProgramma* f,
                            std::initializer_list<const char*> voci) {
    for (const char* voce : voci) {
        SCOPED_TRACE(voce);
        QWidget* w = apri(voce);
        ASSERT_NE(w, nullptr);
        QMdiSubWindow* s = CorniceDi(w);
        ASSERT_NE(s, nullptr);
        QCoreApplication::processEvents();
        auto* c = qobject_cast<QAbstractScrollArea*>(s->widget());
        ASSERT_NE(c, nullptr);
        const QSize area = f->area()->viewport()->size();
        if (c->horizontalScrollBar()->isVisible()) {
            EXPECT_EQ(s->width(), area.width()) << "barra orizzontale in una cornice larga " << s->width();
        }
        if (c->verticalScrollBar()->isVisible()) {
            EXPECT_EQ(s->height(), area.height()) << "barra verticale in una cornice alta " << s->height();
        }
        s->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace

TEST_F(InVista, CorniceTagliataScorreSoloDaQuelLato) {
    ScorreSoloDoveTagliata([this](const char* v) { return apri(v); }, f.get(), {"mnuDecine"});
}
TEST_F(CornicePiena, CorniceTagliataScorreSoloDaQuelLato) {
    ScorreSoloDoveTagliata([this](const char* v) { return apri(v); }, f.get(), {"mnuDecine", "mnuNazionale"});
}

}  // namespace QN_FILE_PROVA
