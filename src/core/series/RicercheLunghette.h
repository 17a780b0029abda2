#pragma once
// The two searches of long lists over the complete Lotto archive, from its last draw:
//
//  - the head-number search: the head numbers the user picked, completed in every way
//    by increasing added numbers into lists of a chosen size, each list measured for
//    ambo or terno;
//  - the long-list search: every list of three or of four numbers, measured for ambo.
//
// A list's delay for a sorte s on a set of wheels is the number of draws after the newest
// draw of the archive in which at least s of its numbers came out together on one of the
// wheels (every draw counts, its wheels drawn or not); 0 when that happened in the last
// draw; the number of draws of the archive when it never happened. Both searches keep the
// N most delayed lists; equal delays keep the order in which the lists were met.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"

namespace qn {

// One result row: the list in the order shown and its delay.
struct RigaRicerca {
    std::vector<int> numeri;
    int32_t ritardo = 0;
    friend bool operator==(const RigaRicerca&, const RigaRicerca&) = default;
};

// ---------------------------------------------------------------- head-number search

inline constexpr int MassimoCapigioco = 9;
inline constexpr int MassimoAggiunti = 5;

struct RichiestaCapogioco {
    std::vector<int> capi;     // the head numbers in the order picked: 1..9 distinct numbers 1..90
    int dimensione = 2;        // numbers of each list: more than the head numbers, at most five more
    int sorte = 2;             // 2 ambo, 3 terno
    int primaRuota = 1;        // wheels searched, 1..10
    int ultimaRuota = 10;
    int quanti = 10;           // N, the rows kept
};

// The refusal of a request as the window says it, or empty when the search can start:
// "Attenzione: elaborare per una serie maggiore" (size not above the head numbers, when
// there are two or more) and "Per la sorte di terno elaborare almeno una terzina".
std::string ControllaCapogioco(const RichiestaCapogioco& r);

struct EsitoCapogioco {
    // Completed: the N most delayed lists (fewer when fewer exist), largest delay first.
    // Stopped: the N + 1 best lists met before the stop (the N asked for and the spare
    // row the next list would take over), largest delay first but not ranked.
    std::vector<RigaRicerca> righe;
    bool interrotta = false;
};

// Lists: the head numbers in their order, then the added numbers in increasing order; an
// added number never repeats a head number. A list that came out in the last draw
// (delay 0) never enters. Progress: 90 steps, one per value of the first added number.
// Unlike the other long jobs this one hands back what it found when it is stopped, with
// `interrotta` set, since the window shows a stopped search's rows as such.
// Throws std::invalid_argument for a request ControllaCapogioco refuses or out of range.
EsitoCapogioco CercaCapogioco(const Istantanea& s, const RichiestaCapogioco& r, Avanzamento& av);

// "7 12 45 ": every number followed by one blank.
std::string TestoSerieCapogioco(const std::vector<int>& numeri);

// ---------------------------------------------------------------- long-list search

// The refusal of the long-list window's sorte (entry 0 ambo / 1 terno), or empty:
// "Ricerca disponibile solo per la sorte di ambo". The window asks only for terzine and
// quartine; its longer lengths start no search and say nothing.
std::string ControllaLunghette(int sorte);

// The `quanti` most delayed lists of `k` numbers (3 or 4) for ambo on wheels
// primaRuota..ultimaRuota, largest delay first, equal delays in increasing order of the
// lists; numbers of a list increasing. Progress: 90 steps, one per first number; a stop
// throws LavoroFermato. Throws std::invalid_argument for a bad k, count or wheel.
std::vector<RigaRicerca> CercaLunghette(const Istantanea& s, int k, int quanti, int primaRuota, int ultimaRuota,
                                        Avanzamento& av);

// "12 45 78": numbers joined by one blank.
std::string TestoLunghetta(const std::vector<int>& numeri);

// ---------------------------------------------------------------- the result grid

// The rows a search's window shows below its two heading rows: `righe` rows of three
// cells, the rank, the delay and the list. With `classifica` every row shows its rank
// 1, 2, ..., results or not; the first rows show the results in order, their lists as
// TestoSerieCapogioco (`capogioco`, delays in blue) or TestoLunghetta writes them.
// Results beyond `righe` rows are left out.
TabellaCelle CelleRicercaLunghette(const std::vector<RigaRicerca>& risultati, bool capogioco, bool classifica, int righe);

}  // namespace qn
