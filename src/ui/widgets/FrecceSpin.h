#pragma once
// A vertical scroll bar used as a spinner (two arrows beside a value box) behaves as a
// spinner: its upper arrow raises the value and its lower arrow lowers it, the handle
// stands higher the higher the value, a click above the handle raises the value by a
// page, and the Up key and the wheel turned up raise it too. The value, its range and
// its signals stay those of the scroll bar: only the direction of the controls changes.

class QScrollBar;

namespace qnui {

void FrecceSpin(QScrollBar* barra);

}  // namespace qnui
