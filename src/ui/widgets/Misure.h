#pragma once
// Window sizes are given in twips, as the layouts of the program's windows are drawn.

#include "common/Testo.h"

namespace qnui {

// Twips to pixels on a 96 dpi screen.
inline int px(int twips) { return qn::TwipsInPixel(twips); }

}  // namespace qnui
