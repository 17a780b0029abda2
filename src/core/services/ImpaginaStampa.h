#pragma once
// The layouts of the print command. The command recognises the active window by its
// name and picks a printout; the table-shaped printouts (a result grid, a board, the
// account of plays, the archive's draw) are one layout with per-window values: where
// each column's cells start, where bars stand between blocks of columns, how many grid
// rows a page holds, which columns are bold, the orientation and the font.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"
#include "services/PianoStampa.h"

namespace qn {

// ---- Routing by window name
enum class PercorsoStampa {
    Griglia,      // the result grid under the page heading, sixty rows a page
    Documento,    // a text document's text
    Archivio,     // the archive window's draw
    TreGriglie,   // the three grids of the top numbers in ambo, one after another
    Contabilita,  // the account of plays
    Prospetto,    // the pairs delayed a hundred draws: one line per column
    Tabellone,    // a board: wheel line, small font, bars between blocks
    Immagine,     // the window's own image
};

struct VoceInstradamento {
    std::span<const std::string_view> nomi;
    PercorsoStampa percorso;
};
// The routing table, in the order it is searched; a name in no row prints as an image.
std::span<const VoceInstradamento> TabellaInstradamento();
PercorsoStampa InstradamentoStampa(std::string_view nomeFinestra);

// ---- Table layouts
struct ColonneStampa {
    double xIniziale = 0;         // the pen's x before column 0
    bool passoPrima = false;      // true: the step is taken before a cell is printed (boards)
    double passoColonna0 = 0;     // the step of column 0
    double passo = 0;             // the step of every other column
    double extraColonna1 = 0;     // added once more at column 1 (at the first column after the row
                                  // headings in a later block of columns)
    int barraOgni = 0;            // a bar "|" after each column j > 0 that is a multiple; 0: none
    bool barraDopoUltima = true;  // also after the grid's last column
    double passoBarra = 0;        // the step taken before a bar
};

struct ImpaginazioneTabella {
    ColonneStampa colonne;
    bool orizzontale = false;
    int righePerPagina = 0;        // a new page before each grid row that is a non-zero multiple; 0: one page
    int primaRiga = 0;             // first grid row printed
    int colonneTolte = 0;          // columns at the grid's end that are not printed
    bool grassettoPari = false;    // bold on columns 0, 2, 4 ..., regular on the others
    std::string carattere;         // font of the cells; empty: as the page heading leaves it
    double punti = 0;
    double spazioRiga1 = 0;        // extra space above grid row 1
    bool dividiColonne = false;    // columns beyond the page width go on further pages
                                   // (boards always split, by whole groups, when too wide)
    // The line of wheel names over the first page (boards): the first name at xRuote, each
    // next one passoRuote further.
    bool rigaRuote = false;
    double xRuote = 0;
    double passoRuote = 0;
};

// "Small Fonts" 7 points, the font of the boards.
inline constexpr std::string_view CarattereTabellone = "Small Fonts";
inline constexpr double PuntiTabellone = 7;

// The grid printout: landscape for "Ricerca2"; steps 700 for the four top lists, else
// 1500 after column 0 and 500 after the others; bold on even columns; sixty rows a page;
// columns beyond the page width on further pages that repeat column 0.
ImpaginazioneTabella ImpaginazioneGriglia(std::string_view nomeFinestra);
// The board printout of "Tabellone", "ArchivioEsteso", "Form2" and "TerzineSim"; the
// pentagonal quintuples and hexagonal sextuples print with the values of "TerzineSim".
// nullopt for any other window.
std::optional<ImpaginazioneTabella> ImpaginazioneTabellone(std::string_view nomeFinestra);
// The account of plays: cells at x 1000 + 1300 j, fifty grid rows a page.
ImpaginazioneTabella ImpaginazioneContabilita();
// The archive's draw: grid rows from 1, every column but the last, at x 500, 2500, 3500 ...;
// one page, "Verdana" 12 points.
ImpaginazioneTabella ImpaginazioneArchivio();

// Where the cells of `colonne` (column numbers in print order) start, and where a bar
// follows a cell (negative: none), for a grid whose last column is `ultimaColonna`.
struct PosizioniColonne {
    std::vector<double> cella;
    std::vector<double> barra;
};
PosizioniColonne CalcolaPosizioni(const ColonneStampa& c, std::span<const int> colonne, int ultimaColonna);

// What the texts of a table need where its columns are laid out, in twips.
struct MisureTesti {
    std::vector<double> testi;  // the widest text of each grid column, by column number (missing: unmeasured)
    // A text printed once over the grid columns prima .. ultima (a merged caption).
    struct Campata {
        int prima = 0, ultima = 0;
        double larghezza = 0;
    };
    std::vector<Campata> campate;
    double spazio = 0;    // one blank
    double distacco = 0;  // the least gap a reader sees between two texts: a quarter of a digit
    double barra = 0;     // the width of the bar "|"
};
// Where the columns `colonne` of a page print: at the layout's places, except where a text
// would print over what follows it or touch it (stand less than `distacco` before it). There
// a column moves right, with every column after it, to one blank after that text; a bar
// stands one blank after the text of its column (or a text over columns that ends there)
// where its own place is closer, and the columns after it move only where the bar would then
// touch them.
PosizioniColonne PosaColonne(const ColonneStampa& c, std::span<const int> colonne, int ultimaColonna,
                             const MisureTesti& misure);

// The pages of a table printout: grid rows and columns of each page, in print order.
struct PaginaTabella {
    int primaRiga = 0;
    int ultimaRiga = -1;  // inclusive; below primaRiga when the page holds no row
    std::vector<int> colonne;
};
// The blocks of columns of a table printout, each a page wide, in print order. With
// `misure`, a layout that splits its columns gives a column whose texts need more room than
// its step (they would touch the next column) that room, its widest text where it ends a
// block, repeats the row headings of `legami` on every block and keeps its runs of columns
// whole. A board splits only where its columns, laid out as PosaColonne lays them, run past
// the page.
std::vector<std::vector<int>> BlocchiTabella(const ImpaginazioneTabella& imp, int colonne, double larghezza,
                                             const MisureTesti& misure = {}, const LegamiColonne& legami = {});
// The layout's own pages, where every row fits: a new page at every grid row that is a
// non-zero multiple of the layout's rows a page, under the page heading alone, each run of
// rows in the blocks of columns of BlocchiTabella. (A page whose rows do not fit ends earlier:
// RigheNellaPagina.)
std::vector<PaginaTabella> PianoTabella(const ImpaginazioneTabella& imp, int righe, int colonne, double larghezza,
                                        const MisureTesti& misure = {}, const LegamiColonne& legami = {});

// How many rows, from the first, a page holds where no line stands closer to the next than
// its height `riga`: row k takes `linee[k]` lines and `sopra[k]` of room above it (when
// given), from the top of the room `altezza`. At least one row, so that a page is never
// empty; a page ends earlier than the layout's rows a page only this way, and the next page
// holds again up to the layout's rows a page from its first row.
int RigheNellaPagina(std::span<const int> linee, std::span<const double> sopra, double riga, double altezza);

// ---- Texts of the printouts
// The archive's heading line after "Estrazione del : ": the date as the grid shows it
// while browsing (row 0 holds it in each of its cells 2 to 4), else, during an entry,
// the date chosen in the three lists in the grid's form ("ven   21/08/2026"); when the
// lists do not make a date, their texts joined by "/".
std::string DataEstrazioneStampata(std::span<const std::string> riga0, std::string_view giorno,
                                   std::string_view mese, std::string_view anno);

// One line of the pairs delayed a hundred draws: "(" c ")  " and the non-empty cells of
// the column, each followed by "/" ("(5)  12/40/").
std::string RigaProspetto(int colonna, std::span<const std::string> celle);
inline constexpr int ColonneProspettoPerPagina = 46;

}  // namespace qn
