#pragma once
// The development of a series into its sub-groups of two to seven numbers (ambo,
// terzina, quartina, cinquina, sestina, settina) with each sub-group's delay per ambo.
//
// The delay per ambo of a sub-group G is the last draw of the range minus the newest draw
// of the range in which at least two numbers of G came out on one scanned wheel (one
// wheel, or every wheel for "Tutte"); every draw counts, the wheel drawn or not; the
// length of the range when there is no such draw. The threshold is two for every size.
//
// Sizes developed by the length n of the series: ambo for 3-20 numbers, terzina 4-20,
// quartina 5-20, cinquina 6-20, sestina 7-15, settina 8-12. Sub-groups are the sets of
// positions p1 < ... < pk in lexicographic order; their text keeps the series order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int MinimoNumeriSviluppo = 3;
inline constexpr int DimensioneMinimaSviluppo = 2;
inline constexpr int DimensioneMassimaSviluppo = 7;

// True when sub-groups of size k (2..7) are developed for a series of n numbers.
bool DimensioneSviluppata(int n, int k);
// The largest size developed for n numbers (3..20): 2 for 3 numbers ... 7 for 8-12,
// 6 for 13-15, 5 for 16-20; 0 outside 3..20.
int DimensioneMassimaPer(int n);

// One sub-group: its delay and the 0-based positions of its numbers in the series.
struct RigaSviluppo {
    int32_t ritardo = 0;
    std::array<uint8_t, DimensioneMassimaSviluppo> posizioni{};
};

struct GrigliaSviluppo {
    int dimensione = 0;                 // k
    std::vector<RigaSviluppo> righe;    // C(n, k) rows
};

struct RisultatoSviluppo {
    std::vector<int> numeri;            // the series, 3..20 numbers
    Intervallo span;
    int ruota = 0;                      // 1..10, or 11 for every wheel
    std::vector<GrigliaSviluppo> griglie;  // sizes 2, 3, ... as developed
};

// Develops the series over `span`; every grid comes sorted by delay, largest first (ties
// keep the lexicographic order). `numeri`: 3 to 20 distinct numbers 1..90; `ruota` 1..10
// or 11 (every wheel). Throws std::invalid_argument otherwise.
RisultatoSviluppo SviluppaSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, int ruota,
                                Avanzamento& av);

// "30-5-12": the numbers of a row in series order, joined by "-".
std::string TestoSottogruppo(const std::vector<int>& numeri, const RigaSviluppo& riga, int dimensione);

// The rows of a grid as the window shows them under its heading, in the grid's order:
// the delay, then the sub-group's numbers ("30-5-12").
TabellaCelle CelleSviluppo(const std::vector<int>& numeri, const GrigliaSviluppo& griglia);

// Stable sort of a grid's rows by delay.
void OrdinaSviluppo(std::vector<RigaSviluppo>& righe, bool decrescente);

// "Ambo", "Terzina", "Quartina", "Cinquina", "Sestina", "Settina".
std::string NomeDimensione(int k);
// The heading of a grid's column 1: "Ambo =" until the grid is clicked, then "Ambo »"
// after a descending sort and "Ambo «" after an ascending one.
enum class StatoOrdine { Iniziale, Decrescente, Crescente };
std::string IntestazioneSviluppo(int k, StatoOrdine stato);
// Column 1 widths of the grids, twips: 1100, 1100, 1250, 1500, 1750, 1950.
int LarghezzaSottogruppo(int k);

// "Reruderu Serie per la Ruota di BA aggiornato al : 7 - 1 - 1871", or for every wheel
// "Reruderu Serie per Tutte le Ruote aggiornato al : ...".
std::string TitoloSviluppo(int ruota, const Data& aggiornamento);

}  // namespace qn
