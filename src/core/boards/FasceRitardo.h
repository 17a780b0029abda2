#pragma once
// The delay bands of the analytic board: the numbers of every wheel sorted by their delay
// on the board into two to six consecutive bands.
//
// Limits L0 < L1 < L2 < L3 < L4; limit k moves between k and 180 + k. With n active
// bands (2..6): band 1 holds the delays 0..L0, band k (2 <= k <= n - 1) the delays
// L(k-2) + 1 .. L(k-1), band n every delay above L(n-2). The active bands are always an
// unbroken run from band 2 up (band 1 is always there).
//
// The detail lists a wheel's board (ComponiTabellone) band by band. The count has a
// delay of its own: walking back from the chosen draw, a number is counted at the first
// draw that holds it, its delay the number of draws walked past; the walk gives up, and
// the number is counted nowhere, at a draw in which the wheel was not drawn, past the
// first draw, or after 220 draws. So a wheel's row of the band table can add up to less
// than the numbers on its board, and a wheel not drawn in the chosen draw counts 0
// everywhere.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "boards/TabelloneAnalitico.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int MassimoFasce = 6;
inline constexpr int MinimoFasce = 2;

struct LimitiFasce {
    std::array<int, 5> limite{5, 17, 40, 80, 100};  // L0..L4
    int attive = MassimoFasce;                      // n, 2..6
    friend bool operator==(const LimitiFasce&, const LimitiFasce&) = default;
};

// Range of limit k.
inline constexpr int MinimoLimite(int k) { return k; }
inline constexpr int MassimoLimite(int k) { return 180 + k; }

// Limit `indice` (0..4) moved to `valore` (kept within its range): every higher limit
// rises to at least one above the limit below it, every lower limit falls to at most
// one below the limit above it; the moved limit keeps its value.
LimitiFasce MuoviLimite(LimitiFasce l, int indice, int valore);

// The captions of the six bands ("Da 0 a 5", "Da 6 a 17", ..., "Oltre 100"); the
// captions of inactive bands are empty.
std::array<std::string, MassimoFasce> DidascalieFasce(const LimitiFasce& l);

// The band box `indice` (0..4, standing for bands 2..6) asked to become `spuntata`.
// Band 2 cannot be switched off; a band goes off only when every band above it is off
// and on only when every band below it is on. Returns the bands that result (unchanged
// when the change is refused).
LimitiFasce CambiaFascia(LimitiFasce l, int indice, bool spuntata);
// True when box `indice` is ticked with `l.attive` bands.
inline bool FasciaSpuntata(const LimitiFasce& l, int indice) { return indice + 2 <= l.attive; }
// True when the bar of limit `indice` can be moved with `l.attive` bands.
inline bool LimiteAttivo(const LimitiFasce& l, int indice) { return indice <= l.attive - 2; }

// The band (1..n) of a delay.
int FasciaDiRitardo(const LimitiFasce& l, int32_t ritardo);

// Per wheel (1..10) and band (1..6), how many numbers of the wheel's board lie in the
// band, as of draw `estrazione`, by the count's own walk (above).
inline constexpr int32_t PassiContaFasce = 220;
using ConteggiFasce = std::array<std::array<int32_t, MassimoFasce + 1>, NumeroRuote + 1>;
ConteggiFasce ContaFasce(const Istantanea& s, int32_t estrazione, const LimitiFasce& l);

// The counts as the band grid shows them beside its wheel names and below its captions:
// row w - 1 for wheel w, column b - 1 for band b = 1..`fasce`.
TabellaCelle CelleConteggiFasce(const ConteggiFasce& c, int fasce);

// The band detail of one wheel: band b (1..n) and position p (0..4) list the numbers of
// the band whose last outing was at position p, by increasing delay.
struct DettaglioFasce {
    std::array<std::array<std::vector<int>, 5>, MassimoFasce + 1> numeri;  // [band][position]
    // Grid rows: two heading rows and the longest list, at least 3.
    int righe() const;
};
DettaglioFasce DettaglioFasceRuota(const TabelloneRuota& t, const LimitiFasce& l);
// The detail's rows as its grid shows them below its two heading rows, d.righe() - 2 of
// them and 5 columns per active band after the first: the row's number from 1, then,
// under band b and position p, the band's numbers of that position one per row. The
// cells of the bands are on `chiaro` for bands 1, 3, 5 and on `rilievo` for the others.
TabellaCelle CelleDettaglioFasce(const DettaglioFasce& d, const LimitiFasce& l, ColoreRGB chiaro, ColoreRGB rilievo);

}  // namespace qn
