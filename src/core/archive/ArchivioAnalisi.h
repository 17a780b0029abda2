#pragma once
// Analysis of one Lotto draw as the archive window shows it: the sums, cyclometric
// distances and differences of the ten position pairs of every wheel, the numbers and
// pairs repeated on more than one wheel, the classes (decina, cadenza, figura) of the
// drawn numbers, and the marks of a series or of a group of a user table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/Record.h"

namespace qn {

// ---- Pair tables -------------------------------------------------------------------

enum class TipoTabella { Somme, Distanze, Differenze };

// The ten pairs of positions (0-based) in column order: 1-2, 1-3, 1-4, 1-5, 2-3, 2-4,
// 2-5, 3-4, 3-5, 4-5.
inline constexpr std::array<std::pair<int, int>, 10> CoppiePosizioni{
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

// a + b; with `fuori90` a sum above 90 loses 90 (179 -> 89, 90 stays 90).
int SommaCoppia(int a, int b, bool fuori90);
// Steps forward from a to b on the circle of the 90 numbers: 80 -> 5 is 15, 5 -> 80 is 75.
int DistanzaCiclometrica(int a, int b);
// |a - b|.
int DifferenzaCoppia(int a, int b);

// [wheel 0..9][pair 0..9]; a wheel not drawn gives 0 in every column.
using TabellaAnalisi = std::array<std::array<int16_t, 10>, NumeroRuote>;
TabellaAnalisi CalcolaTabella(const RecordEstrazione& e, TipoTabella tipo, bool fuori90);

// The entries of the value highlighter: the table's caption ("Somma", "Distanze",
// "Differenze"), then "1".."90" for sums with "Fuori 90", "3".."179" for sums without
// it, "1".."89" for distances and differences.
std::vector<std::string> VociEvidenzia(TipoTabella tipo, bool fuori90);

// ---- Repetitions -------------------------------------------------------------------

struct EstrattoRipetuto {
    int numero = 0;
    std::vector<int> ruote;  // 1..10, BA..VE
    std::string voce;        // "7    BA  NA"
};
struct AmboRipetuto {
    int primo = 0, secondo = 0;  // as written in the entry
    std::vector<int> ruote;      // 1..10, the wheels that drew both numbers
    std::string voce;            // "34-12   BA   TO"
};
struct RipetizioniEstrazione {
    std::vector<EstrattoRipetuto> estratti;  // numbers 1..90 in ascending order
    std::vector<AmboRipetuto> ambi;          // by first, then second number
};

// Numbers drawn on at least two wheels, and pairs drawn on at least two wheels. A pair
// is listed once however many wheels drew it; it begins with the number drawn later
// when the wheels agree on the order, and otherwise as the order seen on most wheels
// (counted as the window always did).
RipetizioniEstrazione TrovaRipetizioni(const RecordEstrazione& e, const TabellaNomiRuote& nomi = NomiRuoteStandard());

// ---- Marks in the draw grid ---------------------------------------------------------

// [wheel 0..9][position 0..4]
using MarcheGriglia = std::array<std::array<bool, NumeriPerRuota>, NumeroRuote>;
// Every cell holding one of `numeri`.
MarcheGriglia MarcaNumeri(const RecordEstrazione& e, const std::vector<int>& numeri);
// On every wheel that holds both a and b, the two cells.
MarcheGriglia MarcaAmbo(const RecordEstrazione& e, int a, int b);

// ---- Number classes ----------------------------------------------------------------

// decina: 0 for 1..9 and 90, k for 10k..10k+9; cadenza: the last digit; figura: 1..9
// with n one of f, f + 9, ... (9, 18, ..., 90 have figura 9). -1 outside 1..90.
int Decina(int n);
int Cadenza(int n);
int Figura(int n);

// The classes of every drawn number, [wheel 0..9][position 0..4]; -1 for a cell
// holding 0 (wheel not drawn), which the window shows as "-".
struct ClassiEstrazione {
    std::array<std::array<int8_t, NumeriPerRuota>, NumeroRuote> decina{}, cadenza{}, figura{};
};
ClassiEstrazione CalcolaClassi(const RecordEstrazione& e);

// ---- Series and groups -------------------------------------------------------------

// The series list entry: "-" before each number up to the first 0 ("-5-17-33").
std::string VoceSerie(const std::array<int16_t, 20>& serie);
// A group list entry: its text, "    S." and its ordinal.
std::string VoceGruppo(std::string_view testo, int ordinale);
// The numbers marked by a group entry: up to the first "S", each character other than a
// blank starts a number read from it and the next character, and the character after
// that is skipped; at most twenty numbers ("5 12 33    S.1" gives 5, 12, 33).
std::vector<int> NumeriGruppo(std::string_view voce);

}  // namespace qn
