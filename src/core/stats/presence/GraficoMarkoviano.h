#pragma once
// The markovian chart: the value of one synchrony level of one wheel at each of a run
// of consecutive draws.
//
// At draw d every number of the wheel has a delay count reaching back over the whole
// archive: 1 when it came out in d, otherwise 1 plus the draws before d, back to its
// latest outing, in which the wheel was drawn. A number not yet drawn by d is in no
// group. The level value is n / (n + h) (Presenze.h), kept in whole hundredths.
//
// One forward sweep gives every point: per number the ordinal (among the wheel's drawn
// draws) of its latest outing, and per ordinal how many numbers it holds, so a draw
// moves its five numbers between groups and each point reads the level count at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/Istantanea.h"

namespace qn {

// The level values (hundredths) of wheel `ruota` (1..10) and level `livello` (1..5) at
// draws da..a of the snapshot, which must start at draw 1 and hold draw a
// (1 <= da <= a; std::invalid_argument otherwise).
std::vector<int> CentesimiMarkoviani(const Istantanea& s, int ruota, int livello, int32_t da, int32_t a);

// Axis labels of a chart of n points: one every `passo` points, 0 for every point
// (n up to 50); above 50, n / 10 rounded half to even (55 -> 6, 65 -> 6, 75 -> 8).
int PassoEtichetteMarkoviane(int32_t n);

// A chart of N points ending at draw `ultima`, and its shifts.
class GraficoMarkoviano {
public:
    // A run that would start before the archive's first draw (ultima − N + 1 < 1) is built
    // too: its points before draw 1 are 0, the value of a wheel with no group. nullopt only
    // for no point or no last draw.
    static std::optional<GraficoMarkoviano> Costruisci(const Istantanea& s, int ruota, int livello, int32_t punti,
                                                       int32_t ultima);

    // One draw back: the run's new first draw enters on the left, the last one leaves.
    // False, changing nothing, when the run already starts at draw 1.
    bool Indietro(const Istantanea& s);
    // One draw on. False, changing nothing, when the run already ends at the snapshot's
    // last draw, or when it starts before draw 1.
    bool Avanti(const Istantanea& s);

    int ruota() const { return ruota_; }
    int livello() const { return livello_; }
    int32_t punti() const { return static_cast<int32_t>(centesimi_.size()); }
    int32_t ultima() const { return ultima_; }
    int32_t prima() const { return ultima_ - punti() + 1; }
    // Values of the points, oldest draw first.
    const std::vector<int>& centesimi() const { return centesimi_; }
    // The label of point i: "0,50" on a fresh chart, "0,5" after a shift.
    std::string Etichetta(int i) const;
    // "  Estrazioni elaborate: 36 Aggiornato all'Estrazione del 21-8-2026".
    std::string Titolo(const Istantanea& s) const;

private:
    GraficoMarkoviano() = default;
    int ruota_ = 1;
    int livello_ = 1;
    int32_t ultima_ = 0;
    std::vector<int> centesimi_;
    bool traslato_ = false;
};

// The caption of a built chart: the wheel's name, " ---> sincroni di " and "Livello k".
std::string DidascaliaGraficoMarkoviano(int ruota, int livello);

}  // namespace qn
