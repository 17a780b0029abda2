#pragma once
// Extract statistics over a range of draws: every number on one wheel or on all wheels
// ("Statistica Estratti"), one number on each of the ten wheels ("Analisi Estratto"),
// and the outings of one number with the presence report built from them.
//
// Each function makes one pass over the snapshot with per-number tables; `inizio` and
// `fine` are 1-based draw indices, limited to the draws the snapshot holds. A wheel
// counts as drawn when its first number is not 0; its numbers are taken position by
// position, and a number outside 1..90 (a damaged record) is passed over.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/TabellaCelle.h"
#include "stats/StatisticaComune.h"

namespace qn {

// ---- All numbers on one wheel or on all wheels -------------------------------------

// One row of the extract grid.
//
// One wheel: delays count only the draws in which the wheel was drawn.
//   ritardo: drawn draws after the last outing (0 when out in the last draw of the range);
//            for a number never out, all drawn draws of the range.
//   storico: the longest run of drawn draws without the number that ended in an outing,
//            the run from the start of the range included; the run still open is not,
//            so storico may be smaller than ritardo; 0 for a number never out.
//   sortite: drawn draws in which the number came out on the wheel.
// All wheels ("Tutte"): every draw of the range counts in the delays, whatever wheels
//   were drawn; sortite counts every wheel of every draw (out on two wheels of one draw
//   counts 2, and the second leaves storico unchanged).
struct StatisticaEstratto {
    int posizione = 0;            // rank by delay, 1..90 ("Pos")
    int numero = 0;               // 1..90
    int32_t ritardo = 0;
    int32_t sortite = 0;
    int32_t storico = 0;
    int32_t indiceUltimaSortita = 0;  // draw index of the last outing; 0 when never out
    Data dataUltimaSortita;           // its date; zero when never out
};

struct RisultatoEstratti {
    int ruota = 1;                // 1..10, or RuotaTutte
    int32_t inizio = 1;
    int32_t fine = 0;
    std::vector<StatisticaEstratto> righe;  // 90 rows, ranked by delay (largest first)
};

// One step of `av` per draw of the range.
RisultatoEstratti CalcolaStatisticaEstratti(const Istantanea& s, int32_t inizio, int32_t fine, int ruota,
                                            Avanzamento& av);

// "Ultima Sortita": the date of the last outing ("ddd dd/mm/yyyy") or "Mai Uscito".
std::string TestoUltimaSortita(const StatisticaEstratto& e);

enum class OrdineEstratti {
    Sortite,   // "Ordina per Sortita": outings, largest first
    Ritardo,   // "Ordina per Ritardo": back to the ranking by delay
    Estratto,  // "Ordina per Estratto": number ascending
};
// Ties keep the ranking by delay.
void OrdinaEstratti(std::vector<StatisticaEstratto>& righe, OrdineEstratti ordine);

// The rows as the grid below the headings shows them, six columns: position, delay,
// the number ("07"), outings, historic delay, last outing (9 points); each number cell
// keeps its number for the grid's sort, delay, outings and historic are white on grey.
TabellaCelle CelleEstratti(const std::vector<StatisticaEstratto>& righe);

// ---- One number on each wheel ---------------------------------------------------

// One row per wheel; delays count only the draws in which that wheel was drawn, with the
// meanings of the one-wheel extract grid.
struct EstrattoSuRuota {
    int ruota = 0;                // 1..10
    int32_t ritardo = 0;          // equals estrazioni when the number never came out
    int32_t storico = 0;
    int32_t sortite = 0;
    int32_t estrazioni = 0;       // draws of the range in which the wheel was drawn
    double ritardoMedio = 0;      // estrazioni / sortite (divided by 1 when never out)
};

struct RisultatoEstrattoSuRuote {
    int numero = 0;
    int32_t inizio = 1;
    int32_t fine = 0;
    std::string titolo;                        // "Estratto 7"
    std::array<EstrattoSuRuota, NumeroRuote> righe{};  // wheel order BA..VE
};

// One step of `av` per draw of the range.
RisultatoEstrattoSuRuote CalcolaEstrattoSuRuote(const Istantanea& s, int32_t inizio, int32_t fine, int numero,
                                                Avanzamento& av);
// The mean delay of a row as shown, "#.00" with `separatore`: estrazioni / sortite (by 1
// when never out), rounded from the two counts (TestoCentesimi).
std::string TestoRitardoMedio(const EstrattoSuRuota& e, char separatore);

enum class OrdineEstrattoSuRuote {
    Sortite,       // "Ordina per Sortita"
    Ritardo,       // "Ordina per Ritardo"
    RitardoMedio,  // "Ordina Per Rit.Medio"
};
// Largest value first, on the values themselves; ties keep wheel order.
void OrdinaEstrattoSuRuote(std::array<EstrattoSuRuota, NumeroRuote>& righe, OrdineEstrattoSuRuote ordine);

// The grid of one number on each wheel before its figures: 12 rows (two heading rows,
// then one per wheel BA..VE) by 5 columns, the first two rows and the wheel column fixed,
// 1300 twips wide, centred; row 0 carries "Estratto " and the number over the four figure
// columns (16 points, bold), row 1 "Ritardo", "Rit.Medio", "Rit.Storico", "Sortite" (10
// points, bold); both heading rows and the wheel column join equal neighbours. The wheel
// column is bold at 12 points.
TabellaCelle TabellaEstrattoSuRuote(int numero);
// The rows as that grid shows them below its headings, in the order of `righe`: the
// wheel (bold, 12 points), delay, mean delay (TestoRitardoMedio with `separatore`),
// historic delay, outings; each figure keeps its number as the cell's value, the mean
// delay its fraction.
TabellaCelle CelleEstrattoSuRuote(const std::array<EstrattoSuRuota, NumeroRuote>& righe, char separatore);

// ---- Outings of one number and its presence report -------------------------------

// Every outing of `numero` in the range on `ruota` (or on every wheel with RuotaTutte),
// oldest first, one line per drawn wheel on which it came out.
// Title "Dettaglio Sortite " and the number.
ElencoUscite ElencoSortiteEstratto(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int numero);

// For each of the 89 other numbers, in how many of the outings it came out too.
// Title "Analisi Presenze Estratto " and the number; subtitle "Sortito k volte".
ReportPresenze PresenzeEstratto(const ElencoUscite& elenco, int numero);

}  // namespace qn
