#pragma once
// Small text helpers shared by the whole program: numbers read from text, rounding,
// Italian day and month names, colours written as &HBBGGRR, twips, and the
// Windows-1252 codec of the program's text files (the interface works in UTF-8).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qn {

// The number formed by the leading decimal digits of `testo`; 0 when the text does
// not begin with a digit ("12abc" -> 12, " 5" -> 0, "-5" -> 0). Saturates at the
// largest long long instead of overflowing.
long long ValoreNumerico(std::string_view testo);

// Rounds to the nearest whole number; an exact half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Saturates at the long long limits; NaN gives 0.
long long ArrotondaPari(double valore);

// A decimal number written with "," or "." as the decimal separator, whatever the
// locale: optional blanks, optional sign, digits with at most one separator, optional
// blanks ("11,23", " 11.23 ", "-0,5", "7"). Anything else (empty text, exponents,
// thousands separators, stray characters) gives nullopt.
std::optional<double> LeggiDecimale(std::string_view testo);

// Italian names, UTF-8. Weekdays count from Monday = 0 to Sunday = 6; months from
// 1 to 12. Out of range gives an empty text.
std::string_view NomeGiorno(int giorno);       // "lunedì" ... "domenica"
std::string_view NomeGiornoBreve(int giorno);  // "lun" ... "dom"
std::string_view NomeMese(int mese);           // "gennaio" ... "dicembre"

// Day of the week of a Gregorian date, 0 = Monday ... 6 = Sunday; -1 for a month
// outside 1..12.
int GiornoSettimana(int giorno, int mese, int anno);

// Colours written &HBBGGRR: the low byte is red, then green, then blue
// (&HFF is red, &HFF00 green, &HFF0000 blue, &HFFFF00 cyan).
struct ColoreRGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const ColoreRGB&, const ColoreRGB&) = default;
};
ColoreRGB ColoreDaBGR(std::uint32_t bgr);  // ignores the top byte
std::uint32_t BGRDaColore(ColoreRGB colore);

// 1440 twips to the inch: 15 twips per pixel at 96 dots per inch. Rounded half-even.
int TwipsInPixel(int twips, double dpi = 96.0);

// Windows-1252 bytes -> UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same value,
// so that a round trip keeps every byte.
std::string DaWindows1252(std::string_view byte);
// UTF-8 -> Windows-1252 bytes; a character the code page cannot hold, and a broken
// UTF-8 sequence, becomes '?'.
std::string AWindows1252(std::string_view utf8);

}  // namespace qn
