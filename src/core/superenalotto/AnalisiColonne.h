#pragma once
// Column analysis of the archive window: for each listed draw its sum, its even count and
// its consecutive pairs; over the listed draws, per class of each measure, the current
// delay, the historic delay and the hits.
//
// Consecutive pairs are counted only between neighbours in the stored order, the later
// equal to the earlier plus 1 (the builder's "Consecutivi" condition, any two numbers
// differing by 1, is another measure). Lines that are damaged or whose first number is 0
// take no part.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/TabellaCelle.h"
#include "superenalotto/IstantaneaSuper.h"

namespace qn {

struct MisureColonna {
    int somma = 0;        // 21..525 for six different numbers
    int pari = 0;         // 0..6
    int consecutivi = 0;  // 0..5
};
MisureColonna MisuraColonna(const std::array<uint8_t, 6>& numeri);
// "e - (6-e)", as the list and the even/odd grid show a split.
std::string TestoPariDispari(int pari);

// One class of a measure.
struct ClasseAnalisi {
    int32_t ritardo = 0;
    int32_t storico = 0;   // meaningful only when sortite > 0 ("--" otherwise)
    int32_t sortite = 0;
};

inline constexpr int SommaMinima = 21;
inline constexpr int SommaMassima = 525;

struct AnalisiColonne {
    int32_t analizzate = 0;                                 // draws that took part
    std::array<ClasseAnalisi, 7> pariDispari{};             // index: even count
    std::array<ClasseAnalisi, 6> consecutivi{};             // index: pair count
    std::array<ClasseAnalisi, SommaMassima - SommaMinima + 1> somme{};  // index: sum - 21
    // Measures of every draw from `primaRiga` to the last (index: draw - primaRiga);
    // nullopt for a line that took no part.
    std::vector<std::optional<MisureColonna>> misure;
};

// Analyses draws primaRiga..last of the snapshot (primaRiga clamped to 1..quante()).
AnalisiColonne AnalizzaColonne(const IstantaneaSuper& s, int32_t primaRiga);

// A row of the sums grid: the sum and its three figures.
struct RigaSomma {
    int somma = 0;
    ClasseAnalisi c;
};
std::vector<RigaSomma> RigheSomme(const AnalisiColonne& a);

// Stable sort of the sums grid by column 0 (sum), 1 (delay), 2 (historic), 3 (hits).
// A historic "--" (class never hit) sorts after every number ascending and before them
// descending.
void OrdinaSomme(std::vector<RigaSomma>& righe, int colonna, bool crescente);

// ---- the grids of the archive window ----

// The heading of the draws list: one row of 14 centred columns, 315 twips tall, with
// the least width of each column in twips.
TabellaCelle IntestazioneElencoSuper();
// The draws list for draws primaRiga..last, the newest first below that heading: number,
// annual index, date, the eight fields as stored, then, for a draw that took part, its
// sum, even/odd split and consecutive pairs (`a` is AnalizzaColonne(s, primaRiga)). The
// number is on light yellow, the date and the Jolly on light blue, the SuperStar on lilac;
// the rows are 207 twips tall. It sets no width: the grid keeps the widths it was given
// with the heading.
TabellaCelle TabellaElencoSuper(const IstantaneaSuper& s, int32_t primaRiga, const AnalisiColonne& a);

// The even/odd grid before its figures: "Ritardo", "Storico", "Sortite" across, the
// splits "0 - 6" .. "6 - 0" down the fixed column, every column centred.
TabellaCelle IntestazionePariDispari();
// The consecutive pairs grid likewise, the counts 0..5 down.
TabellaCelle IntestazioneConsecutivi();
// The figures of classes, a row each: delay, historic ("--" for a class never hit), hits.
TabellaCelle CelleClassi(std::span<const ClasseAnalisi> classi);

// The sums grid before its figures: a heading row over one row per sum, four centred
// columns, the heading that of the sums sorted by delay, smallest first.
TabellaCelle IntestazioneSomme();
// The heading of the sums sorted by `colonna`: "Som.", "Rit.", "Sto.", "Sor.", each
// followed by " =", the sorted one by " »" ascending or " «" descending.
TabellaCelle TitoliSomme(int colonna, bool crescente);
// The rows of the sums in their order, the sum on light grey.
TabellaCelle CelleSomme(const std::vector<RigaSomma>& righe);

}  // namespace qn
