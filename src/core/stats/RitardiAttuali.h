#pragma once
// Current delays: for every number and wheel, how many draws ago the number last
// came out on that wheel, as of a given draw.

#include <array>
#include <cstdint>

#include "archive/Istantanea.h"

namespace qn {

struct TabellaRitardiAttuali {
    // ritardo[n][w]: number n = 1..90, wheel w = 1..10 (BA..VE); row 0 and column 0 unused.
    std::array<std::array<int16_t, NumeroRuote + 1>, 91> ritardo{};
    // One below the oldest draw read by the backward scan.
    int32_t estrazioneCorrente = 0;

    int16_t operator()(int numero, int ruota) const { return ritardo[numero][ruota]; }
};

// Delays as of draw `ultima`: ritardo = ultima - (index of the latest draw <= ultima in
// which the number came out on the wheel), 0 when it came out in draw `ultima` itself.
// The difference is between draw indices, so a draw in which a wheel was not drawn
// still counts toward the delays of that wheel.
//
// The scan runs backwards from `ultima` and stops as soon as every number has been seen
// on every wheel, or at the snapshot's first draw. Wheels not drawn (all zeros) are
// simply skipped. A number never seen on a wheel gets the number of draws scanned
// (ultima - primo + 1), as if it had come out just before the first draw held.
// Delays above 32767 are held as 32767.
//
// `ultima` below the snapshot's first draw (an empty archive) gives a table of zeros
// with estrazioneCorrente = ultima; above its last draw throws std::out_of_range.
//
// `prima` (> the snapshot's first draw) bounds the scan to the draws [prima, ultima] of a
// search range: a number not seen there gets ultima - prima + 1.
TabellaRitardiAttuali CalcolaRitardiAttuali(const Istantanea& s, int32_t ultima, int32_t prima = 0);

}  // namespace qn
