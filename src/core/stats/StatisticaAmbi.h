#pragma once
// Pair (ambo) statistics over a range of draws: all 4005 pairs on one wheel or on all
// wheels ("Elabora Ambi"), the 89 pairs of one head number ("Capogioco"), and the
// outings of one pair with the presence report built from them.
//
// A pair comes out when both its numbers are drawn on one chosen wheel in one draw.
// Its delay is a difference of draw indices: `fine` minus the index of the last draw
// with an outing, so draws in which the wheel was not drawn count too; a pair never out
// in the range has the number of draws of the range as its delay. Outings count every
// (draw, chosen wheel) case, so with all wheels an outing on two wheels of one draw
// counts 2. A wheel's pairs are formed from its distinct numbers (a damaged record that
// lists a number twice gives no pair of it with itself and no pair twice). Each function
// makes one pass over the snapshot with per-pair tables.

#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/TabellaCelle.h"
#include "stats/StatisticaComune.h"

namespace qn {

inline constexpr int NumeroAmbi = 4005;

// "01-02": each number as two digits, in the order given.
std::string TestoAmbo(int primo, int secondo);

// ---- All pairs ------------------------------------------------------------------

struct StatisticaAmbo {
    int posizione = 0;            // rank by delay, 1..4005 ("Posiz.")
    int primo = 0;                // the smaller number
    int secondo = 0;              // the larger number
    int32_t ritardo = 0;
    int32_t sortite = 0;
};

struct RisultatoAmbi {
    int ruota = 1;                // 1..10, or RuotaTutte
    int32_t inizio = 1;
    int32_t fine = 0;
    std::vector<StatisticaAmbo> righe;  // 4005 rows, ranked by delay (largest first)
};

// One step of `av` per draw of the range.
RisultatoAmbi CalcolaStatisticaAmbi(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, Avanzamento& av);

enum class OrdineAmbi {
    Sortite,   // "Ordina per Sortita": outings, largest first
    Ritardo,   // "Ordina per Ritardo": back to the ranking by delay
    Elemento,  // "Ordina per Elemento": by the pair's numbers, (89, 90) first down to (1, 2)
};
// Ties keep the ranking by delay.
void OrdinaAmbi(std::vector<StatisticaAmbo>& righe, OrdineAmbi ordine);
// The rows as the grid below the headings shows them: position, delay, the pair
// ("01-02", kept as primo * 100 + secondo), outings; each number kept for the grid's sort.
TabellaCelle CelleAmbi(const std::vector<StatisticaAmbo>& righe);

// ---- The pairs of one head number -----------------------------------------------

struct AmboTesta {
    int posizione = 0;            // rank by delay, 1..89 ("Pos")
    int capogioco = 0;
    int altro = 0;                // the other number
    int32_t ritardo = 0;
    int32_t sortite = 0;
    int32_t indiceUltimaSortita = 0;  // draw index of the last outing ("Est. N°"); 0 when never out
    Data dataUltimaSortita;           // its date; zero when never out
};

struct RisultatoAmbiTesta {
    int ruota = 1;
    int capogioco = 0;
    int32_t inizio = 1;
    int32_t fine = 0;
    std::vector<AmboTesta> righe;  // 89 rows, ranked by delay (largest first)
};

// One step of `av` per draw of the range.
RisultatoAmbiTesta CalcolaAmbiCapogioco(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capogioco,
                                        Avanzamento& av);

// "Ultima Sortita": "ddd dd/mm/yyyy" or "Mai Uscito"; "Est. N°": the index or " -- ".
std::string TestoUltimaSortita(const AmboTesta& a);
std::string TestoIndiceUltimaSortita(const AmboTesta& a);

enum class OrdineAmbiTesta {
    Sortite,   // "Ordina per Sortita": outings, largest first
    Ritardo,   // "Ordina per Ritardo": back to the ranking by delay
    Elemento,  // "Ordina per Elemento": the other number ascending
};
// Ties keep the ranking by delay.
void OrdinaAmbiCapogioco(std::vector<AmboTesta>& righe, OrdineAmbiTesta ordine);
// The rows as the grid below the headings shows them, six columns: position, delay
// (white on grey), the pair (kept as the other number), outings (white on grey), last
// outing (9 points), "Est. N°"; each number kept for the grid's sort.
TabellaCelle CelleAmbiCapogioco(const std::vector<AmboTesta>& righe);

// ---- Outings of one pair and its presence report ---------------------------------

// Every outing of the pair (capogioco, altro) in the range on `ruota` (or every wheel
// with RuotaTutte), oldest first, one line per wheel on which it came out.
// Title "Abbinamenti con " and the other number.
ElencoUscite ElencoSortiteAmbo(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capogioco,
                               int altro);

// For each of the 88 numbers outside the pair, in how many of the outings it came out.
// Title "Analisi Presenze con Abbinamento " altro "-" capogioco; subtitle "Abbinato k volte".
ReportPresenze PresenzeAmbo(const ElencoUscite& elenco, int capogioco, int altro);

}  // namespace qn
