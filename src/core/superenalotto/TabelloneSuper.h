#pragma once
// The SuperEnalotto analytic board: every number grouped by its current delay as of a
// chosen draw, one row per delay from 0 to the largest, with the SuperStar of that
// SuperStar delay and the count of the row's numbers; and its highlight passes.
//
// Only lines whose first number is not 0 (and that are RigaSuper lines) are draws of the
// board: the v-th such line is board draw v. The fill is built from occurrence lists per
// number (IndiceTabelloneSuper, made once per snapshot), so a fill as of any draw costs
// 90 predecessor look-ups rather than a read of the archive up to that draw.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/TabellaCelle.h"
#include "superenalotto/IstantaneaSuper.h"

namespace qn {

struct IndiceTabelloneSuper {
    std::vector<int32_t> righe;                        // board draw v -> line number (v = 1..)
    std::array<std::vector<int32_t>, 91> uscite6;      // board draws where n was one of the six
    std::array<std::vector<int32_t>, 91> uscite7;      // ... one of the six or the Jolly
    std::array<std::vector<int32_t>, 91> usciteStar;   // board draws where n was the SuperStar
    std::vector<int32_t> conStar;                      // prefix count: draws 1..v having a SuperStar
    int32_t quante() const { return static_cast<int32_t>(righe.size()); }
};
IndiceTabelloneSuper IndicizzaTabelloneSuper(const IstantaneaSuper& s);

// Board draw index of a line (the count of board draws up to and including it); used by
// the browse labels so that they name the board's draw.
struct RigaTabelloneSuper {
    int32_t ritardo = 0;
    std::array<uint8_t, 7> numeri{};   // columns 1..7, ascending, 0 = empty
    uint8_t star = 0;                  // the SuperStar with this SuperStar delay, 0 = none
    int somma = 0;                     // numbers in the row (0 shows empty)
};

struct TabelloneSuper {
    int32_t estrazione = 0;            // the board's draw v
    bool jolly = false;
    int32_t ritardoMassimoNumeri = 0;  // the row of the blue marker
    std::vector<RigaTabelloneSuper> righe;   // row d = delay d
};

// The board's heading row as the window shows it, ten centred columns: "Rit >>" (8
// points) over the delays, "I".."VI", "Jolly", "Star" in blue and "Somma" in red (10
// points); widths in twips 650 for the delays, 750 for the SuperStar, 980 the others.
TabellaCelle IntestazioneTabelloneSuper();
// The board's rows as the grid shows them below its heading, ten columns: the delay, the
// numbers of columns 1..7, the SuperStar and the count (an empty place or a count of 0
// shows nothing). The delay and count columns are `testoEvidenziato` on grey, the
// SuperStar column is on olive, and the delay of the row of the largest delay of the
// numbers is on blue.
TabellaCelle CelleTabelloneSuper(const TabelloneSuper& t, ColoreRGB testoEvidenziato);

// The highlights of a refresh over the board's rows (the cells CelleTabelloneSuper
// gave), in this order: every cell of columns 1..7 repainted `testoNumeri` on
// `sfondoNumeri`; the rows holding 1..7 numbers whose level has a colour, their numbers
// (the Jolly column only with the Jolly) dark red on it; each number of the presences
// pass written into the first empty number cell of its row, white on `colorePresenze`;
// the numbers of `pronostico` on `colorePronostico`.
struct SegniTabelloneSuper {
    ColoreRGB sfondoNumeri{};
    ColoreRGB testoNumeri{};
    std::array<std::optional<ColoreRGB>, 7> sincroni{};       // level 1..7
    const std::vector<std::vector<uint8_t>>* presenze = nullptr;  // PresenzeTabelloneSuper; null: off
    ColoreRGB colorePresenze{};
    std::vector<uint8_t> pronostico;                          // empty: off
    ColoreRGB colorePronostico{};
};
void SegnaTabelloneSuper(TabellaCelle& g, const TabelloneSuper& t, const SegniTabelloneSuper& segni);

// How SuperStar delays grow: at opening, only over draws that have a SuperStar; at a
// refresh, over every board draw.
enum class ModoStar { SoloConStar, OgniEstrazione };

TabelloneSuper CalcolaTabelloneSuper(const IndiceTabelloneSuper& ix, int32_t v, bool jolly, ModoStar modo);

// Presences pass: each number of the board's draw v is written, in the board's order,
// into the row of the draw in which it last came out before v. Result: per row d, the
// numbers added to that row (in the order the pass writes them).
std::vector<std::vector<uint8_t>> PresenzeTabelloneSuper(const IndiceTabelloneSuper& ix, const IstantaneaSuper& s,
                                                         const TabelloneSuper& t);

// The literal fill, re-reading the draws from the first up to v; kept as the twin of the
// fast fill in tests and benchmarks.
TabelloneSuper CalcolaTabelloneSuperLetterale(const IstantaneaSuper& s, int32_t v, bool jolly, ModoStar modo);
std::vector<std::vector<uint8_t>> PresenzeTabelloneSuperLetterale(const IstantaneaSuper& s, const TabelloneSuper& t);

}  // namespace qn
