#pragma once
// Whether the user sees every control of a window on the screen he has, without scrolling
// the main window's work area. A window in the work area may scroll its own content: a
// control is in sight when the window's own scroll bars can bring it there. A window of
// its own must fit the screen.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "Supporto.h"
#include "TestiTagliati.h"
#include "ui/widgets/Cornici.h"

namespace qntestui {

// "<class> <name or the nearest named parent's> "<text>"".
inline QString DescriviControllo(const QWidget* w) {
    QString nome = w->objectName();
    for (const QWidget* p = w->parentWidget(); nome.isEmpty() && p; p = p->parentWidget()) nome = p->objectName();
    QString testo;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) testo = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) testo = l->text().left(40);
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) testo = g->title();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), nome, testo);
}

// The controls the user works with, not the parts they are made of (the line of a spin
// box, the scroll bars of a grid, the buttons of a tab bar). The view through which a window
// of its own shows all it holds is the window's, not a control.
inline bool DentroUnControllo(const QWidget* w, const QWidget* finestra) {
    const QScrollArea* propria = finestra->isWindow() ? VistaPropria(finestra) : nullptr;
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget()) {
        if (propria && (p == propria || p == propria->viewport())) continue;
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QCalendarWidget*>(p))
            return true;
    }
    return false;
}
inline bool ControlloUtente(const QWidget* w, const QWidget* finestra) {
    if (DentroUnControllo(w, finestra)) return false;
    if (finestra->isWindow() && w == VistaPropria(finestra)) return false;
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w);
}

// A box the user sees as one: a tab control, a group box, a panel with a frame of its own
// (not the frame of a grid, a list or a label, which are controls).
inline bool Riquadro(const QWidget* w) {
    if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QGroupBox*>(w)) return true;
    auto* f = qobject_cast<const QFrame*>(w);
    return f && !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QLabel*>(w) &&
           f->frameShape() != QFrame::NoFrame && f->frameWidth() > 0;
}

// Lets the events the last step posted run, and those they post in turn (a few rounds at
// most): what the user sees once the program has settled.
inline void Assesta() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

// A box placed by hand in a window placed by hand: one the window holds itself, or one such a
// box holds, placed by hand in it, and so on.
inline bool RiquadroAMano(const QWidget* r, const QWidget* finestra) {
    const QWidget* p = r->parentWidget();
    if (r->isWindow() || !Riquadro(r) || !p || p->layout()) return false;
    return p == finestra || RiquadroAMano(p, finestra);
}

// How far right and down what `finestra` shows reaches, as the user sees it: its controls,
// the titles of its group boxes, and every other widget that draws something of its own
// (one with no widget inside but a bare container or an empty label), each cut by the
// widgets around it; and every box around any of them, border and all. The empty edge of a
// container does not count, but for a box: a box the window holds itself, placed by hand,
// counts as far as what it holds and its border go, as the frame may cut it there.
// With `necessaria`, how far what the user needs of it reaches: a box placed by hand adds
// nothing of its own but its title and its tabs (its border and the empty band within it,
// beyond what it holds, are no part of it); a box laid out by a layout counts whole.
inline QPoint PortataVista(const QWidget* finestra, bool necessaria = false) {
    QPoint fine(0, 0);
    QHash<const QWidget*, QPoint> dentro;  // how far what each box holds reaches, in its coordinates
    const auto aggiungi = [&](const QWidget* w, QRect r) {
        r.translate(w->mapTo(finestra, QPoint(0, 0)));
        for (const QWidget* p = w->parentWidget(); p && p != finestra && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
        if (r.isEmpty()) return;
        fine = QPoint(std::max(fine.x(), r.right() + 1), std::max(fine.y(), r.bottom() + 1));
        for (const QWidget* p = w; p && p != finestra; p = p->parentWidget())
            if (Riquadro(p)) {
                QPoint& d = dentro[p];
                const QPoint e = r.bottomRight() + QPoint(1, 1) - p->mapTo(finestra, QPoint(0, 0));
                d = QPoint(std::max(d.x(), e.x()), std::max(d.y(), e.y()));
            }
    };
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(finestra) || DentroUnControllo(w, finestra)) continue;
        if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            aggiungi(g, g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g));
            continue;
        }
        if (ControlloUtente(w, finestra)) {
            aggiungi(w, w->rect());
            continue;
        }
        // What draws on its own, outside the controls.
        if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QWidget")) continue;
        if (auto* l = qobject_cast<const QLabel*>(w); l && l->text().isEmpty() && l->pixmap().isNull() && l->frameWidth() == 0)
            continue;
        bool foglia = true;
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) foglia = false;
        if (foglia) aggiungi(w, w->rect());
    }
    // The boxes, the innermost first: a box inside another is part of what the outer one holds.
    QList<const QWidget*> riquadri = dentro.keys();
    const auto profondita = [finestra](const QWidget* w) {
        int n = 0;
        for (; w && w != finestra; w = w->parentWidget()) ++n;
        return n;
    };
    std::stable_sort(riquadri.begin(), riquadri.end(),
                     [&](const QWidget* a, const QWidget* b) { return profondita(a) > profondita(b); });
    for (const QWidget* r : riquadri) {
        if (necessaria && RiquadroAMano(r, finestra)) {
            if (auto* t = qobject_cast<const QTabWidget*>(r); t && t->tabBar()->isVisibleTo(t))
                aggiungi(t, QRect(t->tabBar()->pos(), QSize(t->tabBar()->sizeHint().width(), t->tabBar()->height())));
            continue;
        }
        if (r->parentWidget() != finestra || finestra->layout()) {
            aggiungi(r, r->rect());
            continue;
        }
        // Its border lies around its pages (a tab control) or its contents.
        QRect interno = r->contentsRect();
        QPoint d = dentro.value(r);
        if (auto* t = qobject_cast<const QTabWidget*>(r)) {
            if (QWidget* pila = t->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
                pila && t->rect().contains(pila->geometry()))
                interno = pila->geometry();
            if (t->tabBar()->isVisibleTo(t)) d.setX(std::max(d.x(), t->tabBar()->x() + t->tabBar()->sizeHint().width()));
        }
        const QSize minimo(std::max(d.x(), interno.left()) + r->width() - interno.right() - 1,
                           std::max(d.y(), interno.top()) + r->height() - interno.bottom() - 1);
        aggiungi(r, QRect(QPoint(0, 0), minimo.boundedTo(r->size())));
    }
    return fine;
}

// The part of `w` the user sees, in the coordinates of the work area `area`: clipped by
// every widget around it up to the work area, and by the masks on the way.
inline QRect ParteVista(const QWidget* w, const QMdiArea* area) {
    QRect vista(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    if (!w->mask().isEmpty()) vista &= w->mask().boundingRect().translated(vista.topLeft());
    for (const QWidget* p = w->parentWidget(); p && p != area->viewport(); p = p->parentWidget()) {
        QRect r(p->mapTo(area->viewport(), QPoint(0, 0)), p->size());
        if (!p->mask().isEmpty()) r = p->mask().boundingRect().translated(r.topLeft());
        if (auto* s = qobject_cast<const QMdiSubWindow*>(p)) r = s->contentsRect().translated(r.topLeft());
        vista &= r;
    }
    return vista & area->viewport()->rect();
}

// What of `finestra` lies out of the user's sight on a screen `schermo` large (of which
// the main window takes what it takes): for a window in the work area, its frame beyond
// the work area, a work area that would need scrolling, and each control that neither
// shows nor can be brought into sight by the window's own scroll bars; for a window of
// its own, a window larger than the screen and the controls outside it.
inline QStringList FuoriVista(QWidget* finestra, QSize schermo) {
    QStringList fuori;
    auto* s = qnui::CorniceDi(finestra);
    QMdiArea* area = s ? s->mdiArea() : nullptr;
    if (!area) {
        const QSize d = finestra->window()->frameGeometry().size();
        if (d.width() > schermo.width() || d.height() > schermo.height())
            fuori << QStringLiteral("finestra %1x%2 su uno schermo %3x%4")
                         .arg(d.width()).arg(d.height()).arg(schermo.width()).arg(schermo.height());
        // A control that the window's own view scrolls past is brought into sight with its bars.
        QScrollArea* propria = VistaPropria(finestra);
        const auto visto = [finestra](const QWidget* w) {
            QRect vista(w->mapTo(finestra, QPoint(0, 0)), w->size());
            for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
                vista &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
            return vista & finestra->rect();
        };
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(finestra) || !ControlloUtente(w, finestra)) continue;
            if (visto(w).size() != w->size()) ScorriCorniceFinoA(w);
            if (visto(w).size() != w->size()) fuori << DescriviControllo(w) + QStringLiteral(" fuori dalla finestra");
        }
        if (propria)
            for (QScrollBar* b : {propria->horizontalScrollBar(), propria->verticalScrollBar()}) b->setValue(b->minimum());
        return fuori;
    }
    if (s->isMinimized()) return fuori;
    const QRect lavoro = area->viewport()->rect();
    if (!s->isMaximized() && !lavoro.contains(s->geometry()))
        fuori << QStringLiteral("cornice (%1,%2 %3x%4) oltre l'area di lavoro %5x%6")
                     .arg(s->x()).arg(s->y()).arg(s->width()).arg(s->height()).arg(lavoro.width()).arg(lavoro.height());
    for (const QScrollBar* b : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (b->isVisible() && b->maximum() > b->minimum())
            fuori << QStringLiteral("l'area di lavoro scorre di %1 px").arg(b->maximum() - b->minimum());
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(finestra) || !ControlloUtente(w, finestra)) continue;
        QRect vista = ParteVista(w, area);
        if (vista.size() != w->size()) {
            ScorriCorniceFinoA(w);
            vista = ParteVista(w, area);
        }
        // A control larger than the window's part in sight fills that part.
        const QRect parte = ParteVista(finestra, area);
        const bool grande = w->width() > parte.width() || w->height() > parte.height();
        const bool visto = grande ? vista.width() >= std::min(w->width(), parte.width()) &&
                                        vista.height() >= std::min(w->height(), parte.height())
                                  : vista.size() == w->size();
        if (!visto)
            fuori << DescriviControllo(w) + QStringLiteral(": %1x%2 in vista su %3x%4")
                                                .arg(vista.width()).arg(vista.height()).arg(w->width()).arg(w->height());
    }
    for (QScrollBar* b : BarreDellaCornice(s)) b->setValue(b->minimum());
    return fuori;
}

}  // namespace qntestui
