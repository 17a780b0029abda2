#pragma once
// Frames of a work area: each holds its window in a scroll area, so a frame smaller than
// the window's least size scrolls the window in it, and no frame outlives its window.

#include <QPoint>
#include <QSize>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace qnui {

// Puts `finestra` into a new frame of `area` and returns the frame. The window fills the
// frame and grows with it; it scrolls in it where the frame is smaller than the window's
// least size. A frame shows the whole window when it opens and whenever the window grows,
// as far as the work area holds it, and stays within the work area when it shows, grows or
// the work area shrinks. Every box the window shows (a tab control, a group box, a framed
// panel) is whole in the frame or can be scrolled into view whole. Where the window is cut,
// a box that a window placed by hand holds itself ends where the frame's scrolling does (no
// shorter than what it holds), and a grid placed by hand that scrolls itself is narrowed and
// shortened to the part in sight, so that its own scroll bars show.
QMdiSubWindow* Incornicia(QMdiArea* area, QWidget* finestra);

// What the frame of a window offers the user, as the window is designed: a border the user
// can drag or not, the maximise and minimise buttons, and whether Esc closes the window
// whatever inside it has the focus (the window takes the key before its controls).
struct AspettoCornice {
    bool bordoFisso = false;
    bool massimizza = true;
    bool riduci = true;
    bool escChiude = false;
};
// Gives `finestra` that aspect: its frame takes it now if it has one, or when Incornicia
// frames it. A frame of a fixed border still follows the work area (it shrinks to it and
// scrolls the window) and maximises when asked to by the program.
void ImpostaAspetto(QWidget* finestra, const AspettoCornice& aspetto);
AspettoCornice AspettoDi(const QWidget* finestra);

// For a window that opens maximised: where its frame comes back to, and how wide (title bar
// and borders included), the first time it is restored; as high as the window needs, as far
// as the work area holds it. Without it the frame then shows the whole window, as far as the
// work area holds it. Pixels of the work area.
void ImpostaRipristino(QWidget* finestra, QPoint posto, int larghezza);

// The frame that holds `finestra` (put there by Incornicia, or directly by Qt), or null.
QMdiSubWindow* CorniceDi(const QWidget* finestra);
// The window that `cornice` holds, or null.
QWidget* FinestraDi(const QMdiSubWindow* cornice);

// What the frame of `finestra` takes around the room it gives the window (title bar,
// borders): a frame of a window's size plus this shows that window whole.
QSize AttornoAllaFinestra(const QWidget* finestra);

// The least size of `finestra` in its frame: its least size, or for a window placed by hand
// without one, the size it was drawn at.
QSize MinimoFinestra(const QWidget* finestra);
// Runs `misura` with `finestra` at its least size, and the boxes and grids the frame cut at
// their own size, then gives it back the frame's room and its scroll position: a window
// measures its own needs at the size they come from, not at the frame's (a maximised frame's
// room would become the window's least size).
void AllaMisuraMinima(QWidget* finestra, const std::function<void()>& misura);

// From now on every frame of `area` goes with the window it holds, however that window
// closes (its own "Chiudi", Esc, a delete): no empty frame is left behind. Calling it
// again for the same area does nothing more.
void CorniciSenzaVuoti(QMdiArea* area);

}  // namespace qnui
