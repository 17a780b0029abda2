#pragma once
// Arithmetic of the search range: the span of draws [inizio, fine] that every
// statistics window covers, with 1 <= inizio <= fine <= number of draws.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/Data.h"

namespace qn {

// Quick choices of the start ("Estrazione Iniziale"), items 0..12: the last 8, 52, 104,
// 208, 312, 416, 520, 1040 draws, then the fixed draws 6584, 3950, 3575, 174, 1.
inline constexpr int NumeroPresetInizio = 13;
int32_t PresetInizio(int indice, int32_t numeroEstrazioni);
// The preset a start matches, tested in the order 0..7, 12, 11, 10, 9, 8; -1 for none.
int IndicePresetInizio(int32_t inizio, int32_t numeroEstrazioni);

// Quick choices of the end ("Estrazione Finale"), items 0..7: the last draw minus
// 0, 1, 2, 3, 4, 5, 9, 18.
inline constexpr int NumeroPresetFine = 8;
int ScartoPresetFine(int indice);
int IndicePresetFine(int32_t fine, int32_t numeroEstrazioni);

struct Intervallo {
    int32_t inizio = 1;
    int32_t fine = 1;
    int32_t quante() const { return fine >= inizio ? fine + 1 - inizio : 0; }
    friend bool operator==(const Intervallo&, const Intervallo&) = default;
};

// Moving one edge past the other pushes the other along.
Intervallo ConInizio(Intervallo r, int32_t inizio);
Intervallo ConFine(Intervallo r, int32_t fine);

// "Step": widens the range backwards by `passo` draws (a one-draw range then holds
// exactly `passo` draws); a negative step moves the start forward. nullopt when the
// new start would leave 1..N: the range stays as it is.
std::optional<Intervallo> Step(Intervallo r, int32_t passo, int32_t numeroEstrazioni);

// "Trasla": the same number of draws, ending on the old first draw. Each edge moves
// on its own; a move outside 1..N is skipped.
Intervallo Trasla(Intervallo r, int32_t numeroEstrazioni);

// "sab 7/1/1871 ( 1 )": Italian three-letter weekday, the date without leading zeros
// and the draw index.
std::string TestoIntervallo(const Data& d, int32_t indice);

}  // namespace qn
