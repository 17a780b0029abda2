#pragma once
// Frames of a work area that never outlive their window.

class QMdiArea;

namespace qnui {

// From now on every frame of `area` goes with the window it holds, however that window
// closes (its own "Chiudi", Esc, a delete): no empty frame is left behind. Calling it
// again for the same area does nothing more.
void CorniciSenzaVuoti(QMdiArea* area);

}  // namespace qnui
