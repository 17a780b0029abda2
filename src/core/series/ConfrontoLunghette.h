#pragma once
// The long-list comparison: the four top-delay lists and the most delayed single numbers
// side by side, a row or the clipboard's numbers compared with every row, the ranking of
// one list by the pairs its groups share with the others, and the choice of the row a
// result window saves.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"
#include "common/TabellaCelle.h"

namespace qn {

// ---------------------------------------------------------------- top-delay lines

// One line of a top-delay file ("12-45Rit=310") cut at "Rit=" (at the first upper-case
// "R" when the line has no "Rit="): the fields between the dashes before it, each as it
// stands, and the text after "Rit=" (the fourth character after the "R" on).
struct RigaTopDivisa {
    std::vector<std::string> campi;
    std::string ritardo;
    bool conRitardo = false;  // the line has an "R"
    bool conRit = false;      // ... and it is the "R" of "Rit="
};
RigaTopDivisa DividiRigaTop(std::string_view riga);

// True when the line's first two characters, read as a number, give 0: the end of a top
// list (an empty line, a letter, "0-").
bool FineListaTop(std::string_view riga);

// The numeric value of a cell or field: leading blanks skipped, the digits up to the first
// other character; 0 without digits. Values too long are held at 999999.
int ValoreCella(std::string_view testo);

// ---------------------------------------------------------------- the five lists

// One list: row r, cell 0 the delay text, cells 1..n the numbers' texts as they stand.
struct ListaTop {
    int n = 0;
    std::vector<std::vector<std::string>> righe;
};

// A top-delay file's text as a list of n-number groups: lines up to the end or to the
// first line FineListaTop ends; fields beyond the n-th skipped; lines of any length.
// Rows ordered by the numeric delay, largest first (equal delays keep file order).
ListaTop CaricaListaTop(std::string_view testo, int n);
// The single numbers: each number whose smallest delay over the ten wheels is at most 25,
// with that delay; largest delay first, equal delays by increasing number. `ritardo[n][w]`:
// the current delay of number n = 1..90 on wheel w = 1..10 (TabellaRitardiAttuali::ritardo
// of stats/RitardiAttuali.h).
ListaTop ListaEstratti(const std::array<std::array<int16_t, NumeroRuote + 1>, 91>& ritardo);

inline constexpr int NumeroListeTop = 5;  // quintuples, quadruples, triples, pairs, single numbers
// Group size of list g: 5, 4, 3, 2, 1.
int NumeriListaTop(int g);

enum class Segno : uint8_t { Nessuno, Selezionato, Comune };

// The window's state: the lists, the selection and the marks of each number cell.
class ConfrontoTop {
public:
    explicit ConfrontoTop(std::array<ListaTop, NumeroListeTop> liste);

    const ListaTop& lista(int g) const { return liste_[g]; }
    Segno segno(int g, int riga, int colonna) const { return segni_[g][riga][colonna - 1]; }

    bool haSelezione() const { return riga_ >= 0 && griglia_ >= 0; }

    // A click on row `riga` (0-based data row) of list g: the old selection loses its
    // mark, the new row gets it; other marks stay.
    void Seleziona(int g, int riga);
    // Numbers of the selected row (cells outside 1..90 left out); empty without selection.
    std::vector<int> NumeriSelezionati() const;
    // Every cell holding a number of the selected row marked common, the row itself
    // selected, the rest cleared. False without a selection.
    bool Confronta();
    // Every cell holding one of `numeri` marked common, the rest cleared; the selection is
    // dropped.
    void ConfrontaAppunti(const std::vector<int>& numeri);

private:
    void pulisci();
    void segna(const std::vector<int>& numeri);
    std::array<ListaTop, NumeroListeTop> liste_;
    std::array<std::vector<std::vector<Segno>>, NumeroListeTop> segni_;
    int griglia_ = -1, riga_ = -1;
};

// The grid of list g as the comparison shows it: a fixed heading row ("Rit" over the
// delays, the list's title, "Cinquine" .. "Ambi", "Est", over its numbers in dark red and
// joined along the row) and a fixed delay column joining equal delays; one row per group,
// each number cell red when selected, cyan when common, white otherwise. Columns centred,
// 580 twips for the delays and 330 for each number.
TabellaCelle TabellaListaTop(const ConfrontoTop& t, int g);

// The clipboard's numbers: the first twenty runs of digits, those outside 1..90 dropped.
std::vector<int> NumeriAppunti(std::string_view testo);

// ---------------------------------------------------------------- the best-series finder

struct RigaMigliore {
    std::string testo;    // " 12 34 ": one blank, then each cell text followed by a blank
    std::string ritardo;  // the delay cell's text
    int punti = 0;
    friend bool operator==(const RigaMigliore&, const RigaMigliore&) = default;
};
// Points a group earns from one other row sharing `comuni` numbers: 0, 0, 1, 3, 6, 10,
// and 0 for six or more.
int PuntiComuni(int comuni);
// Ranks the groups of list g (0..3) by the pairs they share with every other row of lists
// 0..3 (never their own row; list 4 never counts): the groups with points, most points
// first, equal points in list order.
std::vector<RigaMigliore> TrovaSerieMigliore(const std::array<ListaTop, NumeroListeTop>& liste, int g);

// The finder's grid: the heading row (`titolo`, the group size the user chose, then
// "Ritardo" and "Ambi Trovati", in red), then one row per ranked group, blue on light grey,
// the row `scelta` (a grid row, 0 for none) red; three centred columns of 1532 twips.
TabellaCelle TabellaMigliori(const std::vector<RigaMigliore>& righe, const std::string& titolo, int scelta = 0);

// ---------------------------------------------------------------- saving a result row

// The row a "Salva Serie" saves. `testi`: the text of the column read for every grid row
// (headings included); `riga`: the row last clicked (-1 when none); `primaRiga`: the first
// result row. Either a message to show or the text to save.
struct RigaDaSalvare {
    std::string messaggio;
    std::string testo;
};
// The search windows (results from row 2): "Selezionare una serie dall'elenco " or
// "Elaborare Ricerca" as the window's rules say; a row beyond the grid is no selection.
RigaDaSalvare RigaRicercaDaSalvare(const std::vector<std::string>& testi, int riga);
// The finder (results from row 1): "Elaborare Ricerca " without results, else
// "Selezionare una serie dall'elenco " for no usable row.
RigaDaSalvare RigaMiglioreDaSalvare(const std::vector<std::string>& testi, int riga);

}  // namespace qn
