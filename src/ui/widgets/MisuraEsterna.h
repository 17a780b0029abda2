#pragma once
// Windows drawn with their frame: the size they are given is the frame's, title bar and
// borders included, and the window itself has the room inside it.

#include <QSize>

class QWidget;

namespace qnui {

// What the frame of a window of the work area takes around `finestra`: the frame it has, or,
// before it has one, what a frame of the work area takes in the program's style.
QSize AttornoDellaCornice(const QWidget* finestra);

// The room inside a frame of `larghezza` by `altezza` twips around `finestra`.
QSize DentroLaCornice(const QWidget* finestra, int larghezza, int altezza);

}  // namespace qnui
