#pragma once
// The backward pair scan of the top lists: for every pair of numbers, the delay since
// its latest outing together on a wheel, as of the last draw of a span.
//
// The lists count pair delays in different ways, and each keeps its own:
//   - every draw counts (delay = last draw − draw of the outing), or only the draws in
//     which the pair's wheel was drawn (soloEstratte);
//   - one table for the pairs met on any of the chosen wheels, or one per wheel
//     (perRuota);
//   - over a span [inizio, fine] of the snapshot.
// Wheels not drawn in a draw (first number 0) are skipped; numbers outside 1..90 and a
// number met twice on one wheel of a draw are passed over. The scan runs back from
// `fine` and ends once every pair of every table has been met, or after `inizio`.

#include <array>
#include <cstdint>
#include <vector>

#include "archive/Istantanea.h"
#include "stats/presence/ConteggiRitardo.h"

namespace qn {

inline constexpr int CoppieDiNumeri = 90 * 89 / 2;  // 4005

struct ParametriScansioneAmbi {
    int32_t inizio = 1;
    int32_t fine = 0;            // <= 0: the snapshot's last draw
    RuoteScelte ruote = TutteLeRuote;
    bool perRuota = false;       // one table per wheel instead of one for any wheel
    bool soloEstratte = false;   // with perRuota: count only the draws in which the wheel was drawn
    bool conTabelle = true;      // fill the delay tables
    int ultimiIncontri = 0;      // keep each table's last pairs met, at most this many
};

// A pair as the scan met it: the numbers at the earlier and at the later position of
// the draw, its delay and its place in the meeting order of its table (1 = met first).
struct IncontroAmbo {
    uint8_t primo = 0;
    uint8_t secondo = 0;
    int32_t ritardo = 0;
    int32_t ordine = 0;
};

struct ScansioneAmbi {
    using Tabella = std::array<std::array<int32_t, 91>, 91>;
    // With conTabelle: tabelle[0] any wheel; tabelle[w], w = 1..10, wheel w (perRuota). A
    // pair never met holds the length of the span (with soloEstratte, the wheel's drawn
    // draws in it).
    std::vector<Tabella> tabelle;
    // With ultimiIncontri: incontri[t], the last pairs met in table t, in meeting order
    // (newest draw first; within a draw by position pair (1,2), (1,3), ..., (4,5)).
    std::vector<std::vector<IncontroAmbo>> incontri;
    // One below the oldest draw read.
    int32_t estrazioneCorrente = 0;

    // Delay of the pair (a, b) in table t (0 any wheel, 1..10 a wheel).
    int32_t operator()(int t, int a, int b) const { return tabelle[static_cast<std::size_t>(t)][a][b]; }
};

ScansioneAmbi ScandisciAmbi(const Istantanea& s, const ParametriScansioneAmbi& p);

}  // namespace qn
