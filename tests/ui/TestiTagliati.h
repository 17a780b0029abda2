#pragma once
// What of a window the user sees cut: texts wider or taller than their boxes, grid cells
// narrower than their texts, controls reaching past the edge of what holds them or lying
// under a control drawn over them. Each finding reads "<class> <name> "<text>": why".

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <functional>

class QWidget;

namespace qntestui {

// The texts of `radice` and of everything in it that the user sees cut: labels, buttons,
// check boxes, radio buttons, drop-down lists, frame titles, tab bars and list boxes
// against their boxes; every text of every grid (headings and the cells a command
// fills) against its column or merged span, in the cell's font; controls that reach past
// the edge of the widget holding them (a scrolling view aside); texts covered by a control
// laid over them; texts in a font that does not show them.
QStringList TestiTagliati(QWidget* radice);

// Runs `controlla` with every page of every tab of `radice` shown in turn (with
// `soloAttive`, only the pages whose tab is on).
void OgniScheda(QWidget* radice, const std::function<void()>& controlla, bool soloAttive = false);

// The commands of `finestra` that need nothing more from the user (compute, check, draw,
// refresh) and that the user can press now: shown on the page in front, enabled.
QList<QAbstractButton*> ComandiPronti(QWidget* finestra);

}  // namespace qntestui
