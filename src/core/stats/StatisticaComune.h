#pragma once
// Pieces shared by the extract and pair statistics: wheel choice, the texts of dates
// and outing lines, and the presence report built from a list of outings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr std::string_view TestoMaiUscito = "Mai Uscito";
inline constexpr std::string_view TestoMaiSortiti = "Mai sortiti";


// Throws std::invalid_argument unless 1 <= ruota <= 11.
void ControllaRuota(int ruota);
// Throws std::invalid_argument unless 1 <= numero <= 90.
void ControllaNumero(int numero);

// The range [inizio, fine] limited to the draws the snapshot holds (empty when
// fine < inizio).
Intervallo LimitaIntervallo(const Istantanea& s, int32_t inizio, int32_t fine);

// A wheel counts as drawn in a draw when its first number is not 0.
inline bool RuotaEstratta(const Istantanea& s, int32_t indice, int ruota) {
    return s.estrazione(indice).Numeri[ruota - 1][0] != 0;
}

// "ddd dd/mm/yyyy" with the Italian weekday abbreviation: "sab 07/01/1871".
std::string TestoDataEstrazione(Data d);
// Two digits: 7 -> "07".
std::string DueCifre(int n);
// The ratio numeratore / denominatore (denominatore > 0) as "#.00": two decimals, no digit
// before the separator below 1 (1/2 -> ".50", 10911/600 -> "18.19" with '.'), rounded half
// away from zero from the two whole numbers themselves, never through a binary fraction
// (which holds 18.185 as 18.18499...).
std::string TestoCentesimi(int64_t numeratore, int64_t denominatore, char separatore);

// One outing on one wheel: the draw and the five numbers of that wheel in drawn order.
struct UscitaRuota {
    int32_t indice = 0;
    Data data;
    int ruota = 0;  // 1..10
    std::array<int16_t, NumeriPerRuota> numeri{};
};
// The line of an outing list: the date, four blanks, then each number as two digits
// followed by a blank ("sab 07/01/1871    15 71 18 64 81 ").
std::string RigaUscita(const UscitaRuota& u);

// A list of outings as the details panel shows it.
struct ElencoUscite {
    std::string titolo;                 // "Dettaglio Sortite 7", "Abbinamenti con 7"
    std::vector<UscitaRuota> uscite;    // archive order; within a draw, wheel order
    std::vector<std::string> righe;     // RigaUscita of each outing
};

// The details grid before its list: two rows by two columns, the first of each fixed,
// 400 and 3200 twips wide, centred, the heading row 500 twips high with `titolo` in its
// second column (11 points, bold).
TabellaCelle IntestazioneDettagli(const std::string& titolo);

// The outing list as the details grid shows it below its heading row, two columns: the
// outing's place in the list (1, 2, ..., kept as a number) and its line; no outing
// leaves one row reading TestoMaiSortiti.
TabellaCelle CelleElencoUscite(const ElencoUscite& elenco);

// The main grid of the statistics windows before its list: three heading rows over
// `righe` rows, six columns `larghezze` twips wide, centred, the first column fixed and
// joining equal neighbours, as do the first two rows, the first of which is 500 twips
// high. Row 0 carries `ruota` (14 points, bold) and row 1 `sottotitolo` (8 points) over
// columns 1 to 5; `angolo`, when not empty, stands in column 0 of both (14 points, bold,
// in `coloreAngolo`); row 2 carries `intestazioni` (8 points).
TabellaCelle IntestazioneStatistica(int righe, const std::array<int, 6>& larghezze, const std::string& ruota,
                                    const std::string& sottotitolo, const std::array<std::string, 6>& intestazioni,
                                    const std::string& angolo, std::optional<ColoreRGB> coloreAngolo);

// Presence report over a list of outings: how many outings each other number shared.
struct Presenza {
    int numero = 0;
    int32_t presenze = 0;
};
struct ReportPresenze {
    std::string titolo;                 // "Analisi Presenze Estratto 7", "Analisi Presenze con Abbinamento 7-45"
    std::string sottotitolo;            // "Sortito 3 volte", "Abbinato 3 volte"
    int32_t volte = 0;                  // number of outings
    std::vector<Presenza> presenze;     // most frequent first, ties by number ascending
    std::vector<std::string> righe;     // "07  Presenza -----> 3", one per entry of presenze
};
// Counts, over the outings, each of their five numbers and ranks every number 1..90 not
// in `esclusi`. Fills `presenze` and `righe` only.
ReportPresenze ContaPresenze(const std::vector<UscitaRuota>& uscite, Maschera90 esclusi);
// The report as the details grid shows it, two columns, the first fixed: the title and,
// below it, the subtitle (white on grey) in the second column, both bold in 10 points,
// then one row per entry: its place (1, 2, ..., kept as a number) and its line.
TabellaCelle CellePresenze(const ReportPresenze& report);

}  // namespace qn
