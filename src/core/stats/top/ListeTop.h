#pragma once
// The top lists: for every wheel and for all wheels together ("Tutte") the ten numbers
// or pairs that lead by delay or by hits, the ten leaders of the hundred wheel entries
// ("Top Ten"), the table of the most delayed numbers with the delays of their pairs, and
// every pair delayed a hundred draws or more.
//
// Each list keeps its own delay definition:
//   - numbers by delay (TopEstratti) and the pairs of a head number (AmbiDelCapogioco):
//     the last draw of the range minus the draw of the latest outing within it, every
//     draw counting; never out in the range = the number of draws in the range; "Tutte"
//     is the smallest of the ten wheel delays (numbers) or the delay on any wheel (pairs);
//   - wheel pairs by delay (TopAmbi): only the draws in which the wheel was drawn count,
//     over the whole archive;
//   - pairs delayed a hundred draws (ProspettoCentenari): the archive's last draw minus
//     the latest draw in which both came out on one wheel, any of the ten;
//   - hits (TopEstrattiSortiti over the range, TopAmbiSortiti over the whole archive):
//     outings counted draw by draw; "Tutte" is the sum over the wheels, so two outings in
//     one draw on two wheels count 2.
// Ranking: the ten largest values; equal values by increasing number (pairs by first,
// then second number); a tie across the tenth place goes to the earlier entry.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/TabellaCelle.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"

namespace qn {

inline constexpr int VociTop = 10;
inline constexpr int GruppoTutte = 11;

struct VoceTop {
    int32_t valore = 0;
    int primo = 0;    // the number, or the pair's number shown first
    int secondo = 0;  // the pair's number shown second; 0 for a number
    int ruota = 0;    // the wheel 1..10 of a "Top Ten" entry
    bool vuota = false;  // a slot without a pair (the value stays 0)
    friend bool operator==(const VoceTop&, const VoceTop&) = default;
};

// "12" for a number; the two numbers of a pair joined by `separatore` ("45 12").
std::string TestoVoce(const VoceTop& v, std::string_view separatore = " ");

struct ElenchiTop {
    // gruppi[1..10]: the wheels; gruppi[11]: "Tutte". Ten entries each, best first; the
    // "Tutte" group of TopAmbi holds fewer when its file lists fewer pairs.
    std::array<std::vector<VoceTop>, GruppoTutte + 1> gruppi;
    // Pair lists: the ten largest of the hundred wheel entries, with their wheel.
    std::vector<VoceTop> topTen;
    // TopAmbi: false when "Archivio\Ambi.dat" is missing or holds no valid line.
    bool fileTutte = true;
};

// The ten most delayed numbers of every wheel and of "Tutte" over [inizio, fine].
ElenchiTop TopEstratti(const Istantanea& s, int32_t inizio, int32_t fine);
// The ten most drawn numbers of every wheel and of "Tutte" over [inizio, fine].
ElenchiTop TopEstrattiSortiti(const Istantanea& s, int32_t inizio, int32_t fine);
// The ten most delayed pairs of every wheel over the whole snapshot and their Top Ten;
// "Tutte" from the text of "Archivio\Ambi.dat" (nullopt: no file). The wheel lists are
// the 3,996th to 4,005th pairs the backward scan meets on the wheel, the last met
// first; a slot no pair reaches stays empty. A pair reads with the number of the later
// drawn position first.
ElenchiTop TopAmbi(const Istantanea& s, const std::optional<std::string>& fileAmbi);
// The ten most drawn pairs of every wheel and of "Tutte" over the whole snapshot, and
// the Top Ten of the wheel entries. A pair reads with the smaller number first.
ElenchiTop TopAmbiSortiti(const Istantanea& s);

// The pairs of the top-delay file: its valid lines in file order, up to a line whose
// first number is 0; lines that do not follow the layout are passed over.
std::vector<GruppoRitardo> AmbiDelFileTop(std::string_view testo);

// Highlight of a delay cell of TopEstratti.
enum class Evidenza { Nessuna, Rossa, Ciano };
Evidenza EvidenzaRitardoEstratto(int32_t ritardo);  // >= 100 cyan, 80..99 red

// The most delayed number of wheel w (1..10) by the current delays, the smaller on a
// tie.
int NumeroPiuRitardato(const TabellaRitardiAttuali& r, int ruota);
// True when the pair of `v` holds `numero`.
bool VoceConNumero(const VoceTop& v, int numero);

// ---- The grids of the top lists

enum class ElencoTop : uint8_t { EstrattiRitardo, EstrattiSortite, AmbiRitardo, AmbiSortite };

// The texts a top-list window gives its grid's headings.
struct TestiListeTop {
    std::string titolo;  // row 0, over the whole grid
    std::string valore;  // over the value columns: "Rit." or "Sor."
    std::string voce;    // over the number or pair columns: "Estratto" or "Ambo"
};

// The grid of the eleven groups: 13 rows (title, group name and heading rows, fixed, the
// first two joining equal texts along the row; then the ten ranks) by 22 columns (value and
// number or pair of each group, equal texts joined down every column), centred. Title bold
// in 12 points, rows 0-1 500 twips high, the rest 300; value columns 500 twips and number
// columns 720 (pairs: 550 and 600); the ranks of every other group, Bari first, light grey.
// An empty slot stays blank. The marks of each list:
//   - both number lists: group names in 12 points;
//   - EstrattiRitardo: headings in 8 points; a delay of 100 or more on cyan, of 80 to 99
//     on red;
//   - EstrattiSortite: hits dark red (192, 0, 0), those of "Tutte" in 8 points;
//   - numbers in 12 points in both number lists;
//   - AmbiRitardo delays blue, AmbiSortite hits dark red (128, 0, 0); with `attuali` (the
//     current delays at the archive's end) a wheel's pairs holding its most delayed number
//     on cyan.
TabellaCelle TabellaListeTop(const ElenchiTop& e, ElencoTop tipo, const TestiListeTop& testi,
                             const TabellaRitardiAttuali* attuali = nullptr);
// The "Top Ten" grid of the pair lists: a fixed bold "Top Ten" row joined along the row,
// then per rank its value (cyan on grey), its pair in 12 points and its wheel in 8; ten
// centred columns of 990 twips, rows of 300.
TabellaCelle TabellaTopTenAmbi(const ElenchiTop& e);

// ---- The most delayed numbers and their pairs

struct TabellaTopTen {
    // gruppi[1..10]: each wheel's ten most delayed numbers; [11] "Tutte" (the smallest
    // delay over the wheels); [12] "Top Ten" (the ten largest of all cells, with the
    // wheel). All from the current delays at the archive's end.
    std::array<std::vector<VoceTop>, GruppoTutte + 2> gruppi;
};
inline constexpr int GruppoTopTen = 12;
TabellaTopTen CalcolaTabellaTopTen(const TabellaRitardiAttuali& r);

// The 89 pairs of `capo` (1..90) with their delays over [inizio, fine] on wheel `ruota`
// (1..10) or on any wheel (11), the longest first, equal delays by increasing partner.
// An entry reads "capo  partner".
std::vector<VoceTop> AmbiDelCapogioco(const Istantanea& s, int32_t inizio, int32_t fine, int capo, int ruota);

// A click on cell (riga, colonna) of the table of the most delayed numbers (25 rows: a
// number row and a delay row per wheel, then "Tutte" in rows 20-21 and "Top Ten" in
// rows 22-24; column 0 the labels, columns 1..10 the ranks): the group (1..12) and rank
// (1..10) it picks; nullopt for column 0 or a cell outside the table.
struct SceltaTopTen {
    int gruppo = 0;
    int rango = 0;
    friend bool operator==(const SceltaTopTen&, const SceltaTopTen&) = default;
};
std::optional<SceltaTopTen> SceltaDaClic(int riga, int colonna);
// The head number and wheel code (1..10, 11 "Tutte") of a choice; nullopt for an empty
// cell.
struct Capogioco {
    int numero = 0;
    int ruota = 0;
    friend bool operator==(const Capogioco&, const Capogioco&) = default;
};
std::optional<Capogioco> CapogiocoScelto(const TabellaTopTen& t, SceltaTopTen scelta);

// The table of the most delayed numbers as SceltaDaClic reads it: 25 rows by 11 columns,
// column 0 (fixed, 1500 twips) the labels, columns 1..10 (450 twips) the ranks, all
// centred. A block per group: the numbers' row (280 twips, silver, 12 points; its label
// the group's name in bold 10 points) and the delays' row ("Ritardo", 250 twips); the
// "Top Ten" label in 12 points, its delay label in 10; row 24 ("Ruota") the first two
// letters of each "Top Ten" wheel, bold. The names sit at the bottom left of their cell,
// "Ritardo" and "Ruota" at the top. Numbers and delays keep their values.
TabellaCelle TabellaTopTenEstratti(const TabellaTopTen& t);
// A pair grid of "Estratti Top in Ambo": 91 rows by 2 columns (1000 and 1800 twips,
// centred), two fixed rows and the fixed delay column, white on grey. Row 0 (400 twips,
// green on dark blue, bold 14 points) the head number and its wheel ("Tutte" for 11),
// blank without `capo`; row 1 "Ritardo", "Ambi" in cyan; then `ambi` (nullptr: none
// computed yet), delay and pair ("capo  partner"), equal delays one under another joined.
TabellaCelle TabellaAmbiCapogioco(const std::optional<Capogioco>& capo, const std::vector<VoceTop>* ambi);

// ---- Pairs delayed a hundred draws or more

inline constexpr int32_t SogliaCentenari = 100;

struct ProspettoCentenari {
    // elenchi[e], e = 1..90: the partners of e whose delay is at least 100, the longest
    // first, equal delays by increasing partner; `primo` is e, `secondo` the partner.
    std::array<std::vector<VoceTop>, 91> elenchi;
    int righe = 20;   // rows of the grid: 20, or the longest list + 3
    int coppie = 0;   // pairs listed (each shows under both its numbers)
    int massimo = 0;  // the largest and the smallest number of pairs of an element
    int minimo = 0;
};
ProspettoCentenari CalcolaProspettoCentenari(const Istantanea& s);
// The chart's text: ".Ritardo Max: " + largest + " Min.: " + smallest.
std::string TitoloGraficoCentenari(const ProspettoCentenari& p);

// The grid of the pairs delayed a hundred draws: three fixed heading rows (the title bold
// in 12 points and the element bold in 14, both joined along the row; "Rit." and "Ambo" in
// 8) over 90 pairs of columns (400 and 580 twips), equal texts joined down every column;
// the fixed position column (400 twips, 8 points, black on `faccia`: " ", " ", "Pos", then
// 1, 2, ...). Each element's delays blue and pairs ("e-partner") dark red, every second
// element on light grey. `p.righe` rows, headings 300 twips high, rows 3 to 19 250; the rows
// a list longer than 17 pairs adds keep the grid's own height.
TabellaCelle TabellaProspettoCentenari(const ProspettoCentenari& p, ColoreRGB faccia);

}  // namespace qn
