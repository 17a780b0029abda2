#pragma once
// The cage view of a formation window: the last N records of the archive in use
// ending at a given record, newest first, and for every group how many of its numbers
// came out in each record over all the wheels drawn there; beside it, per wheel and
// group, the numbers of the group that came out on that wheel over those records,
// and their sum over the ten wheels.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "archive/Maschera90.h"
#include "archive/Istantanea.h"
#include "common/TabellaCelle.h"
#include "formations/MembriFormazione.h"

namespace qn {

// The depths offered.
inline constexpr std::array<int, 5> ProfonditaGabbia{18, 36, 54, 72, 90};

struct RigaGabbia {
    int32_t record = 0;              // the record's number in the archive in use
    int32_t eta = 0;                 // 0 for the newest record read, then 1, 2, ...
    std::vector<int32_t> conteggi;   // per group
    friend bool operator==(const RigaGabbia&, const RigaGabbia&) = default;
};

struct GabbiaFormazione {
    int gruppi = 0;
    int profondita = 0;
    // The records read, newest first: at most `profondita`, fewer when the archive
    // begins before.
    std::vector<RigaGabbia> righe;
    // perRuota[w][g]: the numbers of group g that came out on wheel w (0..9).
    std::array<std::vector<int32_t>, NumeroRuote> perRuota;
    std::vector<int32_t> totale;  // per group, the sum over the ten wheels
    friend bool operator==(const GabbiaFormazione&, const GabbiaFormazione&) = default;
};

// The cage of `profondita` records ending at `fine` (clamped to the snapshot), reading
// back to the snapshot's first record at most. A group's number counts once on every
// drawn wheel (first number not 0) where it came out.
GabbiaFormazione CalcolaGabbia(const Istantanea& archivio, int32_t fine, int profondita,
                               std::span<const Maschera90> gruppi);

// The cage grid of member `m` with `gruppi` groups at depth `profondita` (1 + depth rows
// by 2 (G + 2) columns): column 0 the record numbers on grey, column 1 the ages 0, 1, ...
// on dark grey, then a count column per group; a hidden spacer column; the wheel names
// and "Tot" on dark grey, then a column per group with a wheel's figure where some number
// came out and the "Tot" figures in cyan on `didascalia`. The headings of the groups
// (m's cage headings) lie on blue in `faccia`, the corners and the cells under "Tot" in
// `faccia`; the ages and names are light yellow. With no cage (`c` null) the figures
// are left empty. No fixed rows or columns; every column centred, 800 twips wide for
// the records, 0 for the spacer, 450 for the others; row 0 is 300 twips high, the
// others 210.
TabellaCelle CelleGabbia(const MembroFormazione& m, int gruppi, int profondita, const GabbiaFormazione* c,
                         ColoreRGB faccia, ColoreRGB didascalia);

}  // namespace qn
