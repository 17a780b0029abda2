#pragma once
// Windows drawn with their frame: the size they are given is the frame's, title bar and
// borders included, and the window itself has the room inside it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QTabWidget;
class QWidget;

namespace qnui {

// What the frame of a window of the work area takes around `finestra`: the frame it has, or,
// before it has one, what a frame of the work area takes in the program's style.
QSize AttornoDellaCornice(const QWidget* finestra);

// The room inside a frame of `larghezza` by `altezza` twips around `finestra`.
QSize DentroLaCornice(const QWidget* finestra, int larghezza, int altezza);

// The frame the desktop's window manager drew around `finestra`, a window of its own, as the
// window system tells it now (read again whenever the window manager frames the window anew);
// empty before it drew one. QWidget::frameGeometry() is refreshed only when the window is
// moved or resized, so a window framed after its last move keeps reporting no frame there.
QMargins CorniceDelDesktop(const QWidget* finestra);

// Where `finestra` stands with that frame; for a widget that is no window, its geometry.
QRect RettangoloConCornice(const QWidget* finestra);

// The size of a window with its frame, title bar and borders included: a window of the work
// area with the frame the work area draws around it (none while that frame is maximised), a
// window of its own with the frame the desktop's window manager drew. A window's width and
// height, wherever a layout counts from them, are these.
QSize ConLaCornice(const QWidget* finestra);

// A place given inside the tab control `scheda`, `sinistra` and `alto` twips from its outer
// left and top edges, in the coordinates of its pages (a page stands inside the tab control's
// border, under its tabs).
QPoint NellaScheda(const QTabWidget* scheda, int sinistra, int alto);

// Calls `fatto` with the frame the desktop's window manager drew around `finestra`, a window
// of its own: each time the window is shown, once the window manager has framed it, and a few
// times more while it may still be redrawing it.
void AllaCorniceDelDesktop(QWidget* finestra, std::function<void(const QMargins&)> fatto);

// Fixes a window of its own (framed by the desktop's window manager, not by the work area) at
// `larghezza` by `altezza` twips with its frame: at once with a frame in the program's style,
// and, each time it is shown, once the window manager has framed it, by the frame it drew
// (what the window grew by to hold its texts stays).
void FissaConLaCornice(QWidget* finestra, int larghezza, int altezza);

// Places `finestra`, a window of its own, each time it is shown: `angolo` gives the top left
// corner of its frame from the frame's size (the window with the frame the window manager
// draws), and the frame stands whole on the screen, moved in from an edge it would reach past.
// The window is placed before it shows, with the frame it had last time (or, the first time,
// the frame the desktop draws around the program's other windows), and again once the window
// manager has framed it, and whenever its size changes while it shows, with the frame it has;
// a change of size keeps it where it stands (moved in from an edge). The window is placed by
// its own corner inside the frame, whatever the window manager last reported about the frame:
// a window shown again never creeps by its title bar.
void PosaNelloSchermo(QWidget* finestra, std::function<QPoint(const QSize& conCornice)> angolo);


}  // namespace qnui
