#pragma once
// The analytic board: as of one draw, every number of a wheel in the row of its delay and
// under the position at which it last came out.
//
// Delay on the board: only the draws in which the wheel was drawn count. Going back from
// the chosen draw, the first draw in which the wheel was drawn has delay 0, the next one
// delay 1, and so on; a number stands once, in the row of its most recent outing and
// under its position there. A number that never came out is not on the board.
//
// One engine builds the board of any stream of one wheel's draws (the Lotto wheels, the
// national wheel, the twenty numbers of a 10eLotto draw); the Lotto board of ten wheels
// and its grid are built on it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Maschera90.h"
#include "boards/Evidenzia.h"
#include "common/TabellaCelle.h"

namespace qn {

// One draw of a stream: its numbers in drawn order (0 in an empty place) and their set.
// A draw in which the wheel was not drawn has no numbers.
struct EstrazioneFlusso {
    Maschera90 maschera;
    std::span<const int16_t> numeri;
    bool estratta() const { return !numeri.empty(); }
};

// The board of one wheel.
struct TabelloneRuota {
    std::array<int32_t, 91> ritardo;    // ritardo[n]: the row of number n, -1 when it is not on the board
    std::array<int8_t, 91> posizione;   // its place (0-based) in the draw of that outing
    int32_t lette = 0;                  // drawn draws the backward scan read (the board's depth)
    int piazzati = 0;                   // numbers on the board

    TabelloneRuota() { ritardo.fill(-1); posizione.fill(-1); }
    friend bool operator==(const TabelloneRuota&, const TabelloneRuota&) = default;
};

// The board of a stream read backwards from draw `da` to draw `primo`: `flusso(i)` gives
// draw i. The scan stops as soon as 90 numbers are placed or draw `primo` has been read.
template <class Flusso>
TabelloneRuota ComponiTabellone(int32_t da, int32_t primo, Flusso&& flusso) {
    TabelloneRuota t;
    Maschera90 visti;
    for (int32_t i = da; i >= primo && t.piazzati < 90; --i) {
        const EstrazioneFlusso e = flusso(i);
        if (!e.estratta()) continue;
        const int32_t riga = t.lette++;
        if (visti.include(e.maschera)) continue;
        for (std::size_t p = 0; p < e.numeri.size(); ++p) {
            const int n = e.numeri[p];
            if (n < 1 || n > 90 || visti.contiene(n)) continue;
            visti.aggiungi(n);
            t.ritardo[std::size_t(n)] = riga;
            t.posizione[std::size_t(n)] = static_cast<int8_t>(p);
            ++t.piazzati;
        }
    }
    return t;
}

// Draw `indice` of the snapshot as a stream of wheel `ruota` (1..10). A wheel whose
// first number is 0 was not drawn. A number outside 0..90 throws ErroreArchivio naming
// the draw.
EstrazioneFlusso FlussoRuota(const Istantanea& s, int32_t indice, int ruota);

// The board of wheel `ruota` (1..10) as of draw `estrazione` of the snapshot.
TabelloneRuota TabelloneLotto(const Istantanea& s, int32_t estrazione, int ruota);

// ---- the analytic board of the ten wheels

inline constexpr int ColonneTabelloneAnalitico = 52;  // 0 the delay, 5 per wheel, 51 the count

struct TabelloneAnalitico {
    int32_t estrazione = 0;                     // the draw as of which the board stands
    std::array<bool, NumeroRuote + 1> scelte{}; // the wheels on the board (1..10)
    std::array<TabelloneRuota, NumeroRuote + 1> ruote;  // 1..10; a wheel not chosen stays empty
    int32_t profondita = 0;   // the largest depth of a chosen wheel
    std::vector<int32_t> conteggi;  // conteggi[d]: numbers of the chosen wheels in delay row d

    // Grid rows: the two heading rows and one per delay, at least 3.
    int righe() const { return std::max(3, 2 + profondita); }
    friend bool operator==(const TabelloneAnalitico&, const TabelloneAnalitico&) = default;
};

// The board of the chosen wheels (scelte[1..10]) as of draw `estrazione`.
TabelloneAnalitico CalcolaTabelloneAnalitico(const Istantanea& s, int32_t estrazione,
                                             const std::array<bool, NumeroRuote + 1>& scelte);

// The board's grid as its fill writes it: row 0 the wheel names and row 1 the positions
// (neither holds a number), row d + 2 the delay d in column 0, the numbers of delay d in
// column 5(w - 1) + p + 1 (w = 1..10, p = 0..4) and, in column 51, how many numbers the
// row holds when it holds any.
MatriceCelle MatriceTabellone(const TabelloneAnalitico& t);

// The cells of the delay rows (row d + 2 is element d), for the window that writes them.
struct RigaTabellone {
    std::array<uint8_t, 5 * NumeroRuote> numeri{};  // column c - 1; 0 empty
    int32_t conteggio = 0;
};
std::vector<RigaTabellone> RigheTabellone(const TabelloneAnalitico& t);

// The board's grid as the window shows it: two fixed heading rows (row 0 the wheel
// names in bold, joined along the row; row 1 the positions "I".."V" and "»" in column 0,
// 10 points), every column centred; the delay rows as RigheTabellone gives them, the
// delay cyan on grey, the count green on dark grey, and every other chosen wheel (the
// first, third, ...) dark red on light grey. `larghezzaColonna` is the width of a
// position column in twips, rounded to the twip: the delay column is half as wide again,
// the count column as wide, the columns of a wheel not chosen are hidden.
TabellaCelle CelleTabelloneAnalitico(const TabelloneAnalitico& t, double larghezzaColonna);

// The previous positions of the numbers of delay 0: for each wheel, each number of row 2
// of `m` (the board's grid as shown) is looked up in the wheel's earlier drawn draws,
// newest first, as far as the grid's last row (row r stands for the (r - 1)-th drawn
// draw of the wheel back from `estrazione`), and written where it last came out before.
// An empty cell or 0 looks up nothing.
struct ScritturaCella {
    int riga = 0;
    int colonna = 0;
    int numero = 0;
    friend bool operator==(const ScritturaCella&, const ScritturaCella&) = default;
};
std::vector<ScritturaCella> PrimiCinqueTabellone(const Istantanea& s, int32_t estrazione, const MatriceCelle& m);

// The order of grid rows sorted by their key, increasing or decreasing; equal keys keep
// their order. Element i is the index (into `chiavi`) of the row that goes i-th.
std::vector<int> OrdinaRighe(std::span<const int32_t> chiavi, bool decrescente);

// The grid font in points of the board windows, from the screen (96 logical dots per
// inch or not, its width in pixels) and "Zoom".
int PuntiCarattereTabellone(bool caratteriPiccoli, int larghezzaSchermo, bool zoom);

}  // namespace qn
