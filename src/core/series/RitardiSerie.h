#pragma once
// The series delay engine behind the series window: for a series of 1 to 20 numbers over
// a span of the archive in use,
// - each number's current delay on each wheel and whether it came out at all;
// - for one number, its statistics as ambata (estratto); for two or more, those of the
//   ambo, terno and quaterna formed inside the series: current delay, hits and historic
//   delay on each wheel and on all wheels together;
// and the table the series window shows for them.
//
// Definitions. A wheel is drawn in a draw when its first number is not 0. A number's (or
// a sorte's) delay on a wheel counts the draws of the span after its last hit there in
// which the wheel was drawn (all of them when there was none). In a draw, k is the count
// of series numbers among a drawn wheel's five; a hit adds C(k,2) ambi, C(k,3) terni,
// C(k,4) quaterne (one ambata for k = 1 when the series has one number). A wheel's
// historic delay is the longest delay a hit ended there. The all-wheel delay counts every
// draw since the last draw with a hit on any wheel; Storico[11] is its running maximum
// (the open run included) and Storico[12] the value Storico[11] had at the last draw with
// a hit.

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"
#include "common/TabellaCelle.h"
#include "common/Testo.h"

namespace qn {

// Index 0 unused; 1..10 the wheels BA..VE; 11 all wheels; Storico[12] see above.
struct StatisticaSorte {
    std::array<int32_t, 12> Ritardo{};
    std::array<int32_t, 12> Sortite{};
    std::array<int32_t, 13> Storico{};
    friend bool operator==(const StatisticaSorte&, const StatisticaSorte&) = default;
};

struct RisultatoRitardiSerie {
    std::vector<int> numeri;                       // N numbers, each once, 1..90
    Intervallo span;
    int32_t estrazioni = 0;                        // draws scanned
    std::vector<std::array<int32_t, 11>> ritardi;  // [j][w]: delay of numeri[j] on wheel w
    std::vector<std::array<uint8_t, 11>> usciti;   // [j][w]: 1 when numeri[j] came out on w in the span
    std::array<int32_t, 11> estrazioniRuota{};     // [w]: draws of the span in which w was drawn
    StatisticaSorte Ambata;                        // N = 1
    StatisticaSorte Ambo, Terno, Quaterna;         // N >= 2
};

// One pass over the span. `numeri` must be a handed-over series (each number once,
// 1..90, at most 20 numbers; see ConsegnaSerie); throws std::invalid_argument otherwise. A
// series without numbers counts only the draws of the span.
RisultatoRitardiSerie CalcolaRitardiSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri,
                                          Avanzamento& av);

// ---------------------------------------------------------------- the window's table

// Marks on cells.
namespace ColoriSerie = ColoriCelle;

// The grid: 14 rows (0-1 headings, 2-11 BA..VE, 12 "Tutte", 13 "Somma") and 4, 7, 11 or
// N + 11 columns, two fixed rows and one fixed column, every column centred, rows 400
// twips high. Row 0 and column 0 merge neighbouring cells of equal text. Every cell has
// its fill and text colour. A series without numbers has the fixed column only.

// The number of columns for N numbers: 1 (no number), 4, 7, 11, N + 11.
int ColonneTabellaSerie(int n);

// The grid of a finished run. The corner counts `estrazioniRicerca`, the draws of the
// search range, also when a personal archive was scanned whole; without it, the draws
// scanned.
TabellaCelle TabellaRitardiSerie(const RisultatoRitardiSerie& r, std::optional<int32_t> estrazioniRicerca = std::nullopt);

// The "pen" marks: in each number column, two wheel rows showing the same delay, not 0
// ("--" counts as 0), both get the isochronous colour. Returns how many cells were marked.
int SegnaIsocroni(TabellaCelle& t, int numeroNumeri);

// The caption: "Serie_" & number & "   Inizio: " & first date & "   Fine: " & last date.
std::string TitoloFinestraSerie(int numeroFinestra, const Data& prima, const Data& ultima);

// The numbers for the ticket and the clipboard, each followed by " - ": "5 - 12 - 90 - ".
std::string TestoElementiSerie(const std::vector<int>& numeri);

}  // namespace qn
