#pragma once
// The board of extracts: for every number on each wheel and on all wheels together,
// the current delay, the historic delay and the outings over the range, read forward.
//
// A draw counts only when BA or VE was drawn (first number not 0); a draw that does not
// count changes nothing. Wheel w counts the counting draws in which it was drawn;
// "Tutte" counts every counting draw, is cleared by an outing on any wheel and adds every
// outing on every wheel. The historic delay is the longest delay that ended in an outing
// (the draws strictly between two outings, or from the start of the range to the first);
// the delay still running is not part of it.

#include <array>
#include <cstdint>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/OrdineColonne.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int RuotaTabelloneTutte = 11;

struct ValoriTabellone {
    int32_t ritardo = 0;   // "Ri="
    int32_t storico = 0;   // "St="
    int32_t sortite = 0;   // "So="
};

struct RisultatoTabellone {
    // valori[n][w]: number n 1..90, wheel w 1..10 (BA..VE) or 11 ("Tutte"); index 0 unused.
    std::array<std::array<ValoriTabellone, RuotaTabelloneTutte + 1>, 91> valori{};
    int32_t estrazioniContate = 0;
    const ValoriTabellone& operator()(int numero, int ruota) const { return valori[numero][ruota]; }
};

// The columns of the board: 0 the number, then three per wheel w (1..10, 11 "Tutte"):
// 3w - 2 the delay, 3w - 1 the historic delay, 3w the outings.
inline constexpr int ColonneTabellone = 3 * RuotaTabelloneTutte + 1;

// `numeri` (the numbers 1..90 in the order shown) sorted by the value of a board column,
// increasing or decreasing; equal values keep the order they had.
void OrdinaTabellone(std::array<int, 90>& numeri, const RisultatoTabellone& r, int colonna, bool crescente);

// The board grid: two fixed heading rows, red on light grey and centred (the wheel names,
// "Tutte" last, each over its three columns; "Es", "Ri", "St", "So" each ended by the
// marker `ordine` gives its column), then one row per number of `numeri`, its figures of
// `r` beside it (without a result the numbers alone), each kept as its value too. The
// number column cyan on grey, "Tutte" white on grey, the wheels by turns on `chiaro`
// (BA, FI, ...) and on silver. Every column centred; the heading row joins equal
// neighbours, and so does every column but the number column.
TabellaCelle TabellaTabelloneEstratti(const RisultatoTabellone* r, const std::array<int, 90>& numeri,
                                      const OrdineColonne& ordine, ColoreRGB chiaro);

// One step of `av` per draw of the range.
RisultatoTabellone CalcolaTabelloneEstratti(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av);

}  // namespace qn
