#pragma once
// The SuperEnalotto statistics tables over a range of lines of the archive: group tables
// (tens, figures, cadences, controfigure), formation tables, late extracts, pairs,
// SuperStar values and the pairs of a head number.
//
// The draws of the range are loaded first (CaricaEstrazioniSuper): a line is loaded when
// it is a RigaSuper whose six numbers (and the Jolly, when it counts) are all above 0.
// A line not loaded takes no part anywhere: no delay grows over it and it is not counted
// in the range length. Every table reloads the range it shows.
//
// Counting rules:
//  - group and formation tables: every delay grows by 1 per draw; each number of the set
//    drawn adds 1 to the elemento hits and zeroes the elemento delay; ambo counts once per
//    draw (at 2 numbers) and terno once (at 3); the historic delay is the largest current
//    delay reached, the open run at the end included;
//  - extracts, pairs and SuperStar: a set comes out when all its numbers are drawn; the
//    delay is the number of draws after its last outing (the loaded range length when it
//    never came out), the outings the draws in which it came out.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Maschera90.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"
#include "superenalotto/IstantaneaSuper.h"

namespace qn {

struct EstrazioniCaricateSuper {
    int32_t inizio = 0, fine = 0;     // the range asked for (line numbers)
    bool jolly = false;
    std::vector<Maschera90> estratti;  // one per loaded line, oldest first
    std::vector<int32_t> riga;         // its line number
    std::vector<uint8_t> star;         // its SuperStar (0 = none)
    int32_t quante() const { return static_cast<int32_t>(estratti.size()); }
};

// Loads the lines inizio..fine (clamped to the archive).
EstrazioniCaricateSuper CaricaEstrazioniSuper(const IstantaneaSuper& s, int32_t inizio, int32_t fine, bool jolly);

// The start of the default range: the last `intervallo` lines; 0 or more than the line
// count means the whole archive.
int32_t InizioIntervalloSuper(int32_t righe, int32_t intervallo);

// ---- group and formation tables ----

struct SorteSuper {
    int32_t attuale = 0;
    int32_t storico = 0;   // shown "--" when sortite is 0
    int32_t sortite = 0;
};
struct RigaGruppo {
    std::string etichetta;   // "Decina 0", "S. 1", ...
    SorteSuper ambo, terno, elemento;
};

enum class GruppoSuper { Decine, Figure, Cadenze, Controfigure };
// Title, label font and groups of each member.
struct MembroGruppoSuper {
    std::string titolo;
    std::vector<std::string> etichette;
    std::vector<std::vector<int>> gruppi;
};
const MembroGruppoSuper& GruppiSuper(GruppoSuper g);

// One row per set, the counters over the loaded draws.
std::vector<RigaGruppo> CalcolaGruppiSuper(const EstrazioniCaricateSuper& e, const std::vector<std::vector<int>>& insiemi,
                                           const std::vector<std::string>& etichette, Avanzamento& av);
// The literal counting (number by number, draw by draw), the twin of the fast one.
std::vector<RigaGruppo> CalcolaGruppiSuperLetterale(const EstrazioniCaricateSuper& e,
                                                    const std::vector<std::vector<int>>& insiemi,
                                                    const std::vector<std::string>& etichette);

// ---- late extracts, pairs, SuperStar, head-number pairs ----

struct RigaRitardatari {
    uint8_t a = 0, b = 0;      // the number (b = 0) or the pair a-b (a < b; for the head table a = head)
    int32_t ritardo = 0;
    int32_t sortite = 0;
    bool maiUscito = false;    // shown "Mai Uscito" in place of the delay
};
struct TabelleRitardatari {
    std::vector<RigaRitardatari> ambi;      // 4005 rows
    std::vector<RigaRitardatari> estratti;  // 90 rows
    std::vector<RigaRitardatari> star;      // 90 rows
};
TabelleRitardatari CalcolaRitardatariSuper(const EstrazioniCaricateSuper& e, Avanzamento& av);
std::vector<RigaRitardatari> CalcolaAmbiCapogiocoSuper(const EstrazioniCaricateSuper& e, int capogioco);
// Literal twins: each set counted by its own scan of the range.
TabelleRitardatari CalcolaRitardatariSuperLetterale(const EstrazioniCaricateSuper& e);

// "07-45" (pairs), "7" (numbers).
std::string TestoRitardatario(const RigaRitardatari& r);

// Stable sort of a late table by column 0 (delay; "Mai Uscito" is the whole range, the
// longest), 1 (the number or the pair) or 2 (outings).
void OrdinaRitardatari(std::vector<RigaRitardatari>& righe, int colonna, bool crescente);

// The rows of a late table as cells, three columns: the delay ("Mai Uscito" for a set
// never out), the set (white on blue; a number bold, 10 points) and the outings.
TabellaCelle CelleRitardatari(const std::vector<RigaRitardatari>& righe);
// A late table of the side-by-side grids: `titolo` over the three columns (bold, 12),
// "Ritardo", "Ambo" ("Estratto" without `coppie`), "Sortite" (bold, 10), the sort
// markers "<<" "==" "==", then CelleRitardatari. Three fixed rows; the title row and
// columns 0 and 2 join equal cells; widths 1200 900 900 twips for pairs, else 950 each.
// With `capo` (1..90) the head number takes the first title cell (14 points).
TabellaCelle TabellaAffiancata(const std::string& titolo, const std::vector<RigaRitardatari>& righe, bool coppie,
                               int capo = 0);

}  // namespace qn

namespace qn {

// The click sort of the statistics window's late tables: the marker of the clicked column
// ("==", ">>", "<<") gives the direction and its new marker; any other text sorts nothing.
struct ClicRitardatari {
    bool ordina = false;
    bool crescente = false;
    std::string marcatore;
};
ClicRitardatari ClicSuRitardatari(std::string_view marcatore);

}  // namespace qn
