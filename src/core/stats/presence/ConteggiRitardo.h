#pragma once
// Delay counts over the search range, the figure every presence report rests on.
//
// The delay count R of number n on wheel w, as of the last draw `fine` of the range, is 1
// when n came out on w in that draw, otherwise 1 plus the number of draws of the range
// after its latest outing in which wheel w was drawn; draws in which w was not drawn (its
// first number 0) neither end the search nor add to the count. The range is inclusive
// at both ends. A number that did not come out on w within the range has no count
// (R = 0): it gets no value, joins no group and enters no count of the others. The
// usual current delay shown to the user is R − 1.
//
// One backward pass over the range: per wheel, an ordinal of its drawn draws and the
// first meeting of each number; it ends as soon as every number of every wheel asked
// for has been met, or at `inizio`.

#include <cstdint>

#include "archive/Istantanea.h"
#include "stats/presence/Presenze.h"

namespace qn {

// Wheels 1..10 as bits 1..10 of a mask.
using RuoteScelte = uint16_t;
inline constexpr RuoteScelte TutteLeRuote = 0x7FE;
// The wheels of a choice 1..10 (that wheel) or 11 (all ten).
RuoteScelte RuoteDi(int ruota);

// The counts (R) and the positions 1..5 of the latest outing, in the kernel's table:
// R[w − 1][n], posizione[w − 1][n]. Wheels outside `ruote` keep R = 0 throughout.
// The range is limited to the draws the snapshot holds; an empty range gives an empty
// table.
TabellaPresenze ContaRitardiIntervallo(const Istantanea& s, int32_t inizio, int32_t fine, RuoteScelte ruote);

}  // namespace qn
