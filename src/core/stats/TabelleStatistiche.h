#pragma once
// The engines of the statistics-tables windows (national wheel, SuperEnalotto, 10eLotto):
// group tables, formation delays and late tables over a stream of draws given as 90-bit
// masks, oldest first, with the draws a member skips already left out.
//
// Each member keeps its own counting rules (PoliticaGruppi): which sortes it shows, how
// a scoring draw is weighted and whether the open run at the end counts as historic.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Maschera90.h"
#include "common/Avanzamento.h"
#include "common/OrdineColonne.h"
#include "common/TabellaCelle.h"

namespace qn {

// A member's draws for one run of its tables, oldest first. `conteggio`: the draws the
// group, formation and number tables count. `coppie`: the draws that age the pair
// tables; a draw the member passes over (an incomplete 10eLotto draw) is an empty mask
// there, so it holds no pair and still adds one to every pair's delay. A member whose
// every draw counts gives the same draws twice.
struct EstrazioniTabelle {
    std::vector<Maschera90> conteggio;
    std::vector<Maschera90> coppie;
};

// ---- group and formation tables

// A sorte scores in a draw when at least `soglia` numbers of the group are drawn.
// Combinazioni: the hits grow by C(c, soglia); UnaVolta: by 1 per scoring draw.
enum class PesoSorteGruppo { Combinazioni, UnaVolta };
struct SorteGruppo {
    int soglia = 1;
    PesoSorteGruppo peso = PesoSorteGruppo::Combinazioni;
};
// SoloCorseChiuse: the historic delay is the longest run without a score that ended in
// a score (the run before the first score included); ConCorsaAperta: the open run at the
// end is folded in as well.
enum class RegolaStorico { SoloCorseChiuse, ConCorsaAperta };

struct PoliticaGruppi {
    std::vector<SorteGruppo> sorti;
    RegolaStorico storico = RegolaStorico::SoloCorseChiuse;
    // Font size of the "S. n" labels of a formation table.
    double puntiEtichetteSerie = 10;
};

// National wheel: ambo C(c, 2), terno C(c, 3), elemento c; ended runs only.
const PoliticaGruppi& PoliticaNazionale();
// SuperEnalotto: ambo and terno once per draw, elemento c; the open run folded in.
const PoliticaGruppi& PoliticaSuperEnalotto();
// 10eLotto: ambo, terno, quaterna and cinquina, each C(c, s) for every count c (a draw
// holding six or more numbers of a group counts all their combinations); ended runs only.
const PoliticaGruppi& PoliticaDieci();

// Counters are 64-bit: the hits of a 20-number series over the whole archive run past
// any 16-bit (and, summed over combinations, could run past a 32-bit) bound.
struct ContatoreSorte {
    int64_t attuale = 0;   // draws since the last score (all the draws when none)
    int64_t storico = 0;
    int64_t sortite = 0;
    bool uscita() const { return sortite > 0; }
    // The historic cell turns cyan: the sorte has scored and its current run is longer.
    bool evidenziaStorico() const { return sortite > 0 && attuale > storico; }
    friend bool operator==(const ContatoreSorte&, const ContatoreSorte&) = default;
};
// One row per group; in it one counter per sorte of the policy, in the policy's order.
using ContatoriGruppo = std::vector<ContatoreSorte>;

// The counters of every group over the stream: c is the popcount of draw AND group; the
// delays of eight groups move at once, without branches. Polls `av` after each run of at
// most 1,024 draws.
std::vector<ContatoriGruppo> ContaGruppi(std::span<const Maschera90> estrazioni, std::span<const Maschera90> gruppi,
                                         const PoliticaGruppi& politica, Avanzamento& av);
// The literal twin: every group, every draw, every member compared with the draw.
std::vector<ContatoriGruppo> ContaGruppiLetterale(std::span<const Maschera90> estrazioni,
                                                  const std::vector<std::vector<int>>& gruppi,
                                                  const PoliticaGruppi& politica);

Maschera90 MascheraNumeri(const std::vector<int>& numeri);

// The numbers of a series text: maximal runs of digits, each a number; values outside
// 1..90 skipped, a number written twice counted once, at most the first 20 kept.
std::vector<int> NumeriDiSerie(std::string_view testo);

// ---- late tables

struct RitardoNumero {
    int64_t ritardo = 0;  // draws after the last outing; all the draws when never drawn
    int64_t storico = 0;  // longest ended run, the run before the first outing included
    int64_t sortite = 0;
    bool evidenziaStorico() const { return sortite > 0 && ritardo > storico; }
    friend bool operator==(const RitardoNumero&, const RitardoNumero&) = default;
};
// Index 1..90 by number (index 0 unused).
std::array<RitardoNumero, 91> ContaEstratti(std::span<const Maschera90> estrazioni);
std::array<RitardoNumero, 91> ContaEstrattiLetterale(std::span<const Maschera90> estrazioni);

// Pair counters over the stream, draws of any size: `ultima[a][b]` the 1-based draw of the
// last outing (0 never), `sortite[a][b]` the outings; kept for a < b only. Both are
// bounded by the draws of the stream, which a 32-bit index counts.
struct CoppieRitardo {
    int32_t estrazioni = 0;
    std::vector<int32_t> ultima, sortite;  // 91 x 91
    CoppieRitardo() : ultima(91 * 91, 0), sortite(91 * 91, 0) {}
    int64_t ritardo(int a, int b) const;
    int64_t uscite(int a, int b) const;
};
// With `capo` (1..90) only the pairs of that number are counted (the others read as never
// drawn): the head-number table needs no more.
CoppieRitardo ContaCoppie(std::span<const Maschera90> estrazioni, int capo = 0);

// A row of a late table: a number (b = 0) or a pair a < b, or for the head-number
// table the head a and the other number b (which may be smaller).
struct RigaRitardo {
    uint8_t a = 0, b = 0;
    int64_t ritardo = 0;
    int64_t storico = 0;   // numbers only
    int64_t sortite = 0;
    int32_t rango = 0;     // the rank written beside the pair tables after their fill
    bool evidenziaStorico() const { return sortite > 0 && ritardo > storico; }
    friend bool operator==(const RigaRitardo&, const RigaRitardo&) = default;
};

// "Estratti Ritardatari": the 90 numbers in number order.
std::vector<RigaRitardo> RigheEstratti(const std::array<RitardoNumero, 91>& e);
// "Ambi Ritardatari": the 4005 pairs, by hits descending (equal hits keep the pair
// order), ranked 1.. from the top.
std::vector<RigaRitardo> RigheAmbi(const CoppieRitardo& t);
// "Ambi Capogioco": the 89 pairs of head h, by delay ascending (stable), ranked.
std::vector<RigaRitardo> RigheCapogioco(const CoppieRitardo& t, int h);
// The literal twin of the pair tables: one scan of the stream for each pair.
std::vector<RigaRitardo> RigheAmbiLetterale(std::span<const Maschera90> estrazioni);

// Texts of a pair: "i j" in the pair table, "h  x" in the head-number table.
std::string TestoAmboRitardo(const RigaRitardo& r);
std::string TestoCapogioco(const RigaRitardo& r);

// ---- header sort of the late tables (the click rule and markers of common/OrdineColonne.h)

enum class TabellaRitardi { Estratti, Ambi, Capogioco };
// Sorts the rows stably by column `colonna` of the table as shown: Estratti 0 number,
// 1 delay, 2 historic ("--" below every number), 3 hits; pair tables 0 rank, 1 the pair
// (by its two numbers), 2 delay, 3 hits.
void OrdinaRitardi(std::vector<RigaRitardo>& righe, TabellaRitardi tabella, int colonna, bool crescente);
// Whether a click on column `colonna` sorts: any of the four columns (the rank column of
// the pair tables too, which keeps its own marker: see TabellaRitardatari).
bool ColonnaOrdinabile(TabellaRitardi tabella, int colonna);
// The rank column of the pair tables has no "=" of its own: its first click sorts the
// ranks from the largest down ("»"), and each click after that turns the order round.
// `segno` is the marker it shows ("" before any click); true when the next sort ascends.
bool RangoCrescente(std::string_view segno);
// A header: the first nine characters of `etichetta` (padded) and the column's marker.
std::string Intestazione(std::string_view etichetta, const OrdineColonne& ordine, int colonna);

// ---- the tables as the window shows them

// The counters of the groups as cells, one row per group and three columns per sorte of
// the policy: current delay, historic delay ("--" before any score), hits. Every second
// block of three is shaded light grey; a historic delay the current one has passed is cyan.
TabellaCelle CelleContatori(const std::vector<ContatoriGruppo>& righe);

// A group table as a member shows it: its title, the labels of its groups, the groups,
// and the fonts (points) and label column width (twips) of its grid.
struct GruppiMostrati {
    std::string titolo;
    std::vector<std::string> etichette;
    std::vector<std::vector<int>> gruppi;
    int puntiTitolo = 14;
    int puntiEtichette = 10;
    int larghezzaEtichette = 1300;   // column 0, twips
};

// The whole group table: the title over every block (bold, `puntiTitolo`), "Ritardo
// Ambo" ... over each block (bold, 10), "Attuale" "Storico" "Sortite", the group labels
// in column 0 (`puntiEtichette`), then CelleContatori. Three fixed rows, one fixed column,
// the two title rows and column 0 join equal cells; columns 800 twips wide, centred.
// `altezze`: title row, sorte row and group rows (the row of the field names keeps its
// height).
TabellaCelle TabellaContatori(const GruppiMostrati& g, const PoliticaGruppi& politica, const std::array<int, 3>& altezze,
                              const std::vector<ContatoriGruppo>& righe);

// The delays of a user table's series before they are counted: the table's name over
// every block (dark red, 12), "Ritardo Ambo" ... (10), "Attuale" "Storico" "Sortite" (8),
// then one row "S. 1", "S. 2" ... (10) per series with the grey blocks of CelleContatori,
// which fills them. Column 0 600 twips; delay columns 750, or 700 for the current and
// historic ones when four blocks must fit.
TabellaCelle TabellaSerieFormazione(const std::string& nome, int serie, const PoliticaGruppi& politica);

// A late table in one grid of four columns with two fixed rows: the title (bold, 10) in
// row 0, the headers with the sort markers of `ordine` in row 1, then the rows as sorted.
//  - Estratti: "Estratti Ritardatari"; number (bold, white on grey), delay and hits on
//    light grey, historic ("--" for a number never drawn) cyan when passed by the delay.
//  - Ambi: "Ambi Ritardatari"; rank, pair, delay (white on grey), hits; bold headers;
//    column 0 and 3 join equal cells.
//  - Capogioco: "Ambi Capogioco"; the head number `capo` in column 0 of both fixed rows,
//    which join (the cell of row 1 bold, 16, dark red), rank, pair (cyan on grey), delay, hits.
//  `segnoRango` ("", "«" or "»") follows the heading of the pair tables' rank column (a
//  blank, or the head number) once that column was sorted; the other columns' markers
//  never change it.
TabellaCelle TabellaRitardatari(TabellaRitardi tabella, const std::vector<RigaRitardo>& righe,
                                const OrdineColonne& ordine, int capo = 0, std::string_view segnoRango = {});

}  // namespace qn
