#pragma once
// The highlights of the board windows: which cells of a board grid hold the chosen
// numbers. A highlight reads the grid's cells as numbers and names the cells to paint;
// the window paints them. Every board window (the analytic board, the year archive, the
// dynamic board, the national wheel's year view, the 10eLotto year window) shares these
// rules and differs only in the rectangle it scans.
//
// A cell's value is its text read the way a leading-number parse reads it: the leading
// decimal digits count, and a text without leading digits ("", "--", "I", "V", "Min")
// reads 0. No group holds 0, so such cells never match.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/TabellaCelle.h"
#include "series/ArchivioSerie.h"

namespace qn {

// The leading decimal digits of `testo` as a number; 0 when it starts with no digit.
// Values above 999999999 keep their first nine digits.
int32_t ValoreNumericoCella(std::string_view testo);

// The cells of a board grid, row by row, as the highlights see them.
class MatriceCelle {
public:
    MatriceCelle() = default;
    MatriceCelle(int righe, int colonne) { ridimensiona(righe, colonne); }

    // Empties every cell.
    void ridimensiona(int righe, int colonne);
    int righe() const { return righe_; }
    int colonne() const { return colonne_; }

    // The cell's text as the grid shows it.
    void imposta(int riga, int colonna, std::string_view testo);
    // The number written as the fill writes it: plain decimal, no blanks or leading zeros.
    void impostaNumero(int riga, int colonna, int32_t numero);
    void svuota(int riga, int colonna) { imposta(riga, colonna, {}); }

    // The cell's value (ValoreNumericoCella of its text).
    int32_t valore(int riga, int colonna) const { return valori_[indice(riga, colonna)]; }
    // True when the cell's text is exactly the plain decimal form of `numero` (no blank,
    // no leading zero, nothing after it).
    bool testoNumero(int riga, int colonna, int32_t numero) const {
        const auto i = indice(riga, colonna);
        return esatti_[i] && valori_[i] == numero;
    }

private:
    std::size_t indice(int r, int c) const { return std::size_t(r) * std::size_t(colonne_) + std::size_t(c); }
    int righe_ = 0;
    int colonne_ = 0;
    std::vector<int32_t> valori_;
    std::vector<uint8_t> esatti_;
};

// The cells of `g` as the highlights read them.
MatriceCelle MatriceDaTesti(const TabellaCelle& g);
// "1".."90" without building a string each time; any other value through std::to_string.
const std::string& TestoNumero(int n);

struct Cella {
    int riga = 0;
    int colonna = 0;
    friend bool operator==(const Cella&, const Cella&) = default;
};

// The rectangle a board window scans: rows primaRiga, primaRiga + passoRighe, ... up to
// the last row, columns 1 to the last column less `colonneEscluse` (the analytic board
// leaves out its count column). Column 0 is never scanned.
struct AreaEvidenzia {
    int primaRiga = 1;
    int passoRighe = 1;
    int colonneEscluse = 0;
};

// The highlight procedure of entry `indice` of the formation selector (the
// FormazioniClassiche list, 0 "Combinazioni" .. 52 "da 61 a 90").
enum class ProceduraFormazione {
    Nessuna,        // "Combinazioni"
    Radicali,       // 1..8
    Gemelli,        // 9
    Decine,         // 10..18
    Figure,         // 19..27
    Cadenze,        // 28..37
    Controfigure,   // 38..47
    Pari,           // 48
    Dispari,        // 49
    Da1a30,         // 50
    Da31a60,        // 51
    Da61a90,        // 52
};
ProceduraFormazione ProceduraDiFormazione(int indice);
// True for the procedures that test a value's parity or third of the range instead of
// a list of numbers (some windows paint them with another colour).
bool ProceduraParitaOTerzi(ProceduraFormazione p);

// The cells of entry `indice` of the formation selector, column by column from column 1,
// each column top to bottom. Groups match a cell whose value is one of their numbers;
// "Pari" and "Dispari" a value that is not 0 and even or odd; the three thirds a value in
// their range. Entry 0 and entries out of range match nothing.
std::vector<Cella> CelleFormazione(const MatriceCelle& m, const AreaEvidenzia& a, int indice);

// The cells whose text is exactly the plain decimal form of `numero` (7 matches "7",
// never "17", "70" or "77").
std::vector<Cella> CelleElemento(const MatriceCelle& m, const AreaEvidenzia& a, int32_t numero);

// The cells whose value is one of `numeri` (numbers 0 never match).
std::vector<Cella> CelleSerie(const MatriceCelle& m, const AreaEvidenzia& a, std::span<const int> numeri);

// The analytic board's delay marks: for each wheel w (columns 5w - 4 .. 5w, w = 1..10, as
// far as the grid has them) the numbers of the lowest row holding any number of the
// wheel, the largest delay on the board ("Massimi"). With `soloCentenari`, those numbers
// only when the row's delay (the value of its column 0) is 100 or more ("Centenari").
std::vector<Cella> CelleMassimi(const MatriceCelle& m, bool soloCentenari);

// The synchronous level `livello` (1..5) of the analytic board: the five cells of every
// wheel block, in every row from 1 down, that holds exactly `livello` numbers.
std::vector<Cella> CelleSincroni(const MatriceCelle& m, int livello);

// The year archive's previous presences: for each wheel block (columns 5w - 4 .. 5w), the
// cells of the rows above the last one whose value is one of the five numbers of the
// last row. A 0, an empty cell or "--" in the last row matches nothing.
std::vector<Cella> CellePresenzeAnno(const MatriceCelle& m);

// ---- the stored series of a board window

inline constexpr std::string_view VoceArchivioSerieTabellone = "Archivio Serie";
inline constexpr std::string_view VoceNessunaSerieTabellone = "  Non ci sono Serie da Visualizzare ";

// The list item of one stored series: "-" and the number for each place up to the first
// empty one ("-5-17-33"); a place outside 1..90 (a damaged slot) is left out, and a record
// whose first place is empty gives an empty item.
std::string VoceSerieTabellone(const RecordSerie& r);
// The series box of a board window: "Archivio Serie" and one item per stored series, in
// slot order, or the single item VoceNessunaSerieTabellone when the archive holds none.
std::vector<std::string> VociSerieTabellone(const ArchivioSerie& a);
// The numbers of a series item (each run of digits is one number, at most twenty);
// "Archivio Serie" and VoceNessunaSerieTabellone give none.
std::vector<int> NumeriVoceSerie(std::string_view voce);

}  // namespace qn
