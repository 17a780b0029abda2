#pragma once
// The series analysis: the series to analyse taken from the series archive, a top-delay
// file or a text file; the checks before a run; one hits analysis and one delay analysis
// over the span of the archive in use; their result grids and the click sort of them.
//
// Definitions (per wheel, over the draws of the span in which the wheel was drawn):
//  - groups are the pairs or the triples of series positions, first position slowest;
//  - "Sortite Ambi" / "Sortite Terni": per wheel and draw the first group, in that order,
//    whose numbers all came out there earns one hit, so a wheel's total counts draws;
//  - a winning outing is a draw with at least two series numbers on the wheel;
//  - a group's delay on a wheel, and the delay before a winning outing, count only the
//    draws in which the wheel was drawn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"
#include "common/TabellaCelle.h"
#include "series/ArchivioSerie.h"

namespace qn {

// ---------------------------------------------------------------- the list of series

// "5 12 47 ": the positive numbers of each record, each followed by one blank (an empty
// entry for a record without any).
std::vector<std::string> VociAnalisiDaArchivio(const ArchivioSerie& a);
// Top-delay file: "12-45      Rit= 310" for each line holding "Rit=" (the numbers before
// it, trailing blanks and dashes trimmed; the delay that follows it), largest delay first.
std::vector<std::string> VociAnalisiDaTop(std::string_view testo);

inline constexpr std::size_t LimiteFileSerie = 65001;  // a text file must be smaller
inline constexpr std::string_view MessaggioFileSerieGrande = "Impossibile caricare serie da file: file è troppo grande";
inline constexpr std::string_view MessaggioFileSerieIlleggibile = "Impossibile Aprire il File: ";

// A text file of series, one per line: each run of digits is a number, a capital "R" ends
// the line; an entry is the numbers each followed by "-". A 21st number or a number above
// 90 stops the reading with MessaggioFileSerieIlleggibile and the path; the entries before
// it stay.
struct VociFileSerie {
    std::vector<std::string> voci;
    std::string messaggio;  // empty when the whole file was read
};
VociFileSerie VociAnalisiDaFile(std::string_view contenuto, const std::string& percorso);

// The series of an entry: the numbers up to the first capital "R", each once, in the order
// written (a lone 0 of a text file stays: it never matches).
std::vector<int> PrelevaElementi(std::string_view voce);

// ---------------------------------------------------------------- the run

enum class AnalisiSortite { Vincenti, Ambi, Terni };
enum class AnalisiRitardi { Vincenti, Ambi, Terni };

// The dispatcher's checks in their order; empty when the run can start. Two-part
// messages are joined by a line feed.
std::string ControllaAnalisi(bool listaVuota, bool qualcheRuota, bool voceScelta, const std::vector<int>& elementi,
                             AnalisiSortite sortite, AnalisiRitardi ritardi);

// A result grid as the window shows it: row 0 holds the headings, column 0 is fixed,
// every column centred, each column's width given (0 hides it). Headings of wheels and
// group labels are grey (fill 192) with blue text, minimums lighter grey (224) with
// blue text, a wheel's running delay red. Cells showing a number keep it as their value.
struct GrigliaAnalisi {
    TabellaCelle tabella;
    bool ordinabile = false;        // the click sort applies (pairs and triples grids)
    // Twips: the grid's own width, every column at its full width (hidden wheels included)
    // and room for the vertical scroll bar; the grid never stretches past it.
    int larghezza = 0;
};

struct RichiestaAnalisi {
    std::vector<int> elementi;          // 2..10 numbers as PrelevaElementi gives them
    AnalisiSortite sortite = AnalisiSortite::Vincenti;
    AnalisiRitardi ritardi = AnalisiRitardi::Vincenti;
    std::array<bool, NumeroRuote> ruote{};  // ticked wheels BA..VE: the others are hidden
};
struct RisultatoAnalisi {
    GrigliaAnalisi sortite;   // tab "Sortite"
    GrigliaAnalisi ritardi;   // tab "Ritardi"
    std::string titoloSortite, titoloRitardi;  // the chosen options' captions
    int32_t estrazioni = 0;   // draws read (both analyses together)
};

// Both analyses over `span` (within the snapshot). Progress: two steps per draw of the
// span; a stop throws LavoroFermato. Throws std::invalid_argument for a request the checks
// refuse.
RisultatoAnalisi AnalizzaSerie(const Istantanea& s, Intervallo span, const RichiestaAnalisi& r, Avanzamento& av);

// The click sort of a pairs or triples grid: every row below the headings (totals
// included) by the clicked column's values, largest first, equal values in their order;
// the column's heading gets "   »", every other sortable heading "   =". Columns below
// 2 and grids that are not sortable are left alone; false then.
bool OrdinaGrigliaAnalisi(GrigliaAnalisi& g, int colonna);

}  // namespace qn
