#pragma once
// A result table as an engine hands it to a window: rows x columns of cells, each a text
// with its marks (bold, font family and size, text and fill colour, a number kept beside the text,
// whole or with a fraction, a place of its own in the cell),
// and what the engine decides of the grid that shows it: the fixed heading rows and
// columns, column widths and row heights in twips, column alignment, and which rows and
// columns join neighbouring cells of equal text. The window loads the whole table into
// its grid in one call; the engine never knows the grid.
//
// A mark left unset means "the grid's own": no colour, not bold, the grid's font size,
// no number; a width or height list left empty leaves the grid's sizes alone.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Testo.h"

namespace qn {

// The program's named colours: the tables mark their cells with them, and the windows
// paint with the same values (ui/widgets/Colori.h).
namespace ColoriCelle {
inline constexpr ColoreRGB Grigio{128, 128, 128};
inline constexpr ColoreRGB GrigioScuro{64, 64, 64};
inline constexpr ColoreRGB GrigioChiaro{224, 224, 224};
inline constexpr ColoreRGB Argento{192, 192, 192};
inline constexpr ColoreRGB Blu{0, 0, 255};
inline constexpr ColoreRGB Ciano{0, 255, 255};
inline constexpr ColoreRGB CianoChiaro{128, 255, 255};
inline constexpr ColoreRGB VerdeAcqua{0, 128, 128};
inline constexpr ColoreRGB Bianco{255, 255, 255};
inline constexpr ColoreRGB Giallo{255, 255, 0};
inline constexpr ColoreRGB GialloChiaro{255, 255, 128};
inline constexpr ColoreRGB Rosso{255, 0, 0};
inline constexpr ColoreRGB Marrone{128, 0, 0};
inline constexpr ColoreRGB Arancio{255, 128, 0};
inline constexpr ColoreRGB Verde{0, 255, 0};
inline constexpr ColoreRGB VerdeTenue{192, 255, 192};
inline constexpr ColoreRGB VerdeScuro{0, 192, 0};
inline constexpr ColoreRGB Nero{0, 0, 0};
inline constexpr ColoreRGB RossoScuro{192, 0, 0};
inline constexpr ColoreRGB BluScuro{0, 0, 192};
inline constexpr ColoreRGB GialloTenue{255, 255, 192};
inline constexpr ColoreRGB Azzurro{192, 255, 255};
inline constexpr ColoreRGB Lilla{192, 192, 255};
inline constexpr ColoreRGB Oliva{192, 192, 0};
inline constexpr ColoreRGB Rosa{255, 192, 192};
inline constexpr ColoreRGB Salmone{255, 128, 128};
inline constexpr ColoreRGB OlivaScuro{128, 128, 0};
inline constexpr ColoreRGB Glicine{128, 128, 255};
inline constexpr ColoreRGB BluNotte{0, 0, 64};
}  // namespace ColoriCelle

enum class AllineamentoColonna : uint8_t { Predefinito, Sinistra, Centro, Destra };

// Where the text of a cell placed on its own sits: across (Predefinito: the grid's) and
// up and down.
struct AllineamentoCella {
    enum class Verticale : uint8_t { Centro, Alto, Basso };
    AllineamentoColonna orizzontale = AllineamentoColonna::Predefinito;
    Verticale verticale = Verticale::Centro;
    friend bool operator==(const AllineamentoCella&, const AllineamentoCella&) = default;
};

struct CellaTabella {
    std::string testo;
    std::optional<ColoreRGB> sfondo;   // fill
    std::optional<ColoreRGB> colore;   // text
    bool grassetto = false;
    double punti = 0;                  // font size; 0 = the grid's
    std::string carattere;             // font family; empty = the grid's
    std::optional<int64_t> valore;     // the number behind the text, kept by the grid
    std::optional<AllineamentoCella> allineamento = std::nullopt;  // a place of its own; unset = its column's
    std::optional<double> decimale = std::nullopt;  // a number with a fraction behind the text, kept in place of valore
    friend bool operator==(const CellaTabella&, const CellaTabella&) = default;
};

struct TabellaCelle {
    int righe = 0;
    int colonne = 0;
    int righeFisse = 0;
    int colonneFisse = 0;
    std::vector<CellaTabella> celle;                  // row by row
    std::vector<int> larghezze;                       // twips per column (0 hides it); empty = as they are
    std::vector<int> altezze;                         // twips per row (negative: as it is); empty = as they are
    std::vector<AllineamentoColonna> allineamenti;    // per column; missing = as they are
    bool unisci = false;                              // equal neighbours join along flagged rows/columns
    std::vector<bool> unisciRighe;                    // per row; missing = not flagged
    std::vector<bool> unisciColonne;                  // per column; missing = not flagged

    TabellaCelle() = default;
    // A table of empty cells.
    TabellaCelle(int r, int c) { ridimensiona(r, c); }
    // Every cell empty again, `r` x `c` of them; the other settings stay.
    void ridimensiona(int r, int c) {
        righe = r;
        colonne = c;
        celle.assign(std::size_t(r) * std::size_t(c), CellaTabella{});
    }

    CellaTabella& at(int r, int c) { return celle[std::size_t(r) * std::size_t(colonne) + std::size_t(c)]; }
    const CellaTabella& at(int r, int c) const { return celle[std::size_t(r) * std::size_t(colonne) + std::size_t(c)]; }
    // The text of cell (r, c); t(r, c) is the same.
    std::string& testo(int r, int c) { return at(r, c).testo; }
    const std::string& testo(int r, int c) const { return at(r, c).testo; }
    std::string& operator()(int r, int c) { return at(r, c).testo; }
    const std::string& operator()(int r, int c) const { return at(r, c).testo; }
    // A row below the others: `riga` cut or padded with empty cells to the table's columns.
    void aggiungiRiga(std::vector<CellaTabella> riga);
    // Rows da, da + 1, ... take the cells rows da + ordine[0], da + ordine[1], ... had.
    void permutaRighe(int da, const std::vector<int>& ordine);
};

}  // namespace qn
