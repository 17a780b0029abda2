#pragma once
// The title bar of a window in the main window's frame, as the user reads it.

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace qntestui {

// How much of its title the frame's title bar lacks to show it whole, in pixels (0: it
// shows whole). The title is drawn bold, in the title bar's font.
inline int TitoloMancante(const QMdiSubWindow* s) {
    QStyleOptionTitleBar o;
    o.initFrom(s);
    o.text = s->windowTitle();
    o.titleBarFlags = s->windowFlags();
    o.titleBarState = s->windowState();
    o.subControls = QStyle::SC_All;
    o.rect = QRect(0, 0, s->width(), s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, s));
    QFont grassetto = QApplication::font("QMdiSubWindowTitleBar");
    grassetto.setBold(true);
    const int titolo = QFontMetrics(grassetto).horizontalAdvance(s->windowTitle());
    const int spazio = s->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, s).width();
    return std::max(0, titolo - spazio);
}

}  // namespace qntestui
