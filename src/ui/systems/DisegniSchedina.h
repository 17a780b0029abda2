#pragma once
// The pictures of the paper tickets: our own drawings, to the scale of each ticket
// printer (ticket units, one a centimetre), with the boxes of the numbers exactly where
// the member's geometry places the numbers, and the other boxes a player marks by hand.

#include <QPainter>
#include <functional>

#include "systems/Schedina.h"
#include "systems/SchedinaOrtogonale.h"

namespace qnui {

using DisegnoSchedina = std::function<void(QPainter&, double unitaX, double unitaY)>;

// The drawing of a member's ticket; an empty function for a member without one.
DisegnoSchedina DisegnoDellaSchedina(const qn::MembroSchedina& membro);

// The drawing of a system builder's slip (panels of number boxes).
DisegnoSchedina DisegnoSchedinaOrtogonale(const qn::GeometriaSchedinaOrtogonale& g);

}  // namespace qnui
