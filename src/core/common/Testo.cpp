/*
 * Turns text and raw values into numbers, names, colours and encodings, and back. The functions
 * keep no state between calls and share just constant tables, so they can be called in any order.
 * Input they cannot use comes back as an ordinary value: 0, -1, nullopt, an empty view or '?'. The
 * two codec directions meet in one table, which decoding indexes by byte and encoding searches by
 * code point.
 */
#include "common/Testo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qn {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Spazio(char c) { return c == ' ' || c == '\t'; }

std::string_view SenzaSpazi(std::string_view t) {
    while (!t.empty() && Spazio(t.front())) t.remove_prefix(1);
    while (!t.empty() && Spazio(t.back())) t.remove_suffix(1);
    return t;
}

// Unicode code points of the bytes 0x80..0x9F in Windows-1252; the undefined bytes
// map to the control character of the same value.
constexpr std::array<char32_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes, which covers code points up to 0xFFFF. That is enough here:
// DaWindows1252 passes bytes from 0xA0 up and entries of kAlti, whose largest is 0x2122. For
// example 0x20AC becomes E2 82 AC.
void AggiungiUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Byte of `cp` in Windows-1252, or '?' when the code page cannot hold it.
char ByteDi(char32_t cp) {
    // In these two ranges the byte equals the code point. The gap 0x80..0x9F must go through the
    // table: 0x81 is found there and keeps its value, while 0x80 is not an entry and ends as '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kAlti.size(); ++i)
        if (kAlti[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

long long ValoreNumerico(std::string_view testo) {
    constexpr long long kMassimo = std::numeric_limits<long long>::max();
    long long n = 0;
    for (char c : testo) {
        if (!Cifra(c)) break;
        const int d = c - '0';
        // Tested before multiplying, because signed overflow is undefined. The step fits exactly
        // when n <= (kMassimo - d) / 10: after 922337203685477580 a 7 still fits and gives the
        // maximum, an 8 saturates.
        if (n > (kMassimo - d) / 10) return kMassimo;
        n = n * 10 + d;
    }
    return n;
}

long long ArrotondaPari(double valore) {
    // NaN would pass both limit tests below and reach the cast, which is undefined for it.
    if (std::isnan(valore)) return 0;
    const double basso = std::floor(valore);
    // floor keeps this between 0 and 1 for negative values too. For an infinity the difference is
    // NaN, so the comparisons below fail, r stays infinite and the limits catch it.
    const double scarto = valore - basso;
    double r = basso;
    // fmod keeps the sign of its dividend, so oddness is tested with != 0 and not == 1. For -2.5,
    // basso is -3, the remainder -1, and r becomes -2.
    if (scarto > 0.5 || (scarto == 0.5 && std::fmod(basso, 2.0) != 0.0)) r = basso + 1.0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (r >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

std::optional<double> LeggiDecimale(std::string_view testo) {
    std::string_view t = SenzaSpazi(testo);
    bool negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    // The digits are copied with '.' as separator because from_chars takes no comma and no leading
    // '+'; the sign is put back at the end.
    std::string numero;
    int cifre = 0;
    int separatori = 0;
    for (char c : t) {
        if (Cifra(c)) {
            ++cifre;
            numero += c;
        } else if (c == ',' || c == '.') {
            // A second separator of either kind rejects the text, so "1.234,5" is not read as a
            // number with thousands.
            if (++separatori > 1) return std::nullopt;
            numero += '.';
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty text, a lone sign and a lone separator; past this point numero is not
    // empty, which front() and back() need.
    if (cifre == 0) return std::nullopt;
    // Completes the shortened forms before parsing: ",5" becomes "0.5" and "7," becomes "7".
    if (numero.front() == '.') numero.insert(numero.begin(), '0');
    if (numero.back() == '.') numero.pop_back();
    double v = 0;
    const auto [fine, errore] =
        std::from_chars(numero.data(), numero.data() + numero.size(), v, std::chars_format::fixed);
    if (errore != std::errc() || fine != numero.data() + numero.size()) return std::nullopt;
    return negativo ? -v : v;
}

std::string_view NomeGiorno(int giorno) {
    static constexpr std::array<std::string_view, 7> kNomi = {
        "luned\xC3\xAC", "marted\xC3\xAC", "mercoled\xC3\xAC", "gioved\xC3\xAC",
        "venerd\xC3\xAC", "sabato", "domenica"};
    if (giorno < 0 || giorno > 6) return {};
    return kNomi[giorno];
}

std::string_view NomeGiornoBreve(int giorno) {
    const std::string_view nome = NomeGiorno(giorno);
    // Cuts three bytes, not three characters. This works because the two-byte accented letter
    // stands last in the names that have it; an empty name stays empty.
    return nome.substr(0, 3);
}

std::string_view NomeMese(int mese) {
    static constexpr std::array<std::string_view, 12> kNomi = {
        "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
        "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    if (mese < 1 || mese > 12) return {};
    return kNomi[mese - 1];
}

int GiornoSettimana(int giorno, int mese, int anno) {
    // Guards the table index; the day and the year are used as given.
    if (mese < 1 || mese > 12) return -1;
    // Sakamoto's method: 0 = Sunday.
    static constexpr int kScarti[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as the end of the previous year, so that a leap day comes last in
    // the counted year.
    if (mese < 3) anno -= 1;
    const int domenica0 = (anno + anno / 4 - anno / 100 + anno / 400 + kScarti[mese - 1] + giorno) % 7;
    // Moves Sunday from 0 to 6. For 1 January 2000 the year becomes 1999 and the sum 2484, which
    // leaves 6 (Saturday); (6 + 6) % 7 gives 5, Saturday counted from Monday.
    return (domenica0 + 6) % 7;
}

ColoreRGB ColoreDaBGR(std::uint32_t bgr) {
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

std::uint32_t BGRDaColore(ColoreRGB colore) {
    return static_cast<std::uint32_t>(colore.r) | (static_cast<std::uint32_t>(colore.g) << 8) |
           (static_cast<std::uint32_t>(colore.b) << 16);
}

int TwipsInPixel(int twips, double dpi) {
    // Exact halves can arise at other densities: at 120 dots per inch 6 twips are 0.5 and give 0,
    // 18 twips are 1.5 and give 2.
    return static_cast<int>(ArrotondaPari(static_cast<double>(twips) * dpi / 1440.0));
}

std::string DaWindows1252(std::string_view byte) {
    std::string out;
    out.reserve(byte.size() + byte.size() / 8);
    for (char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) out += c;
        else if (b < 0xA0) AggiungiUtf8(out, kAlti[b - 0x80]);
        else AggiungiUtf8(out, b);
    }
    return out;
}

std::string AWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int seguito = 0;
        char32_t cp = 0;
        // Smallest code point that needs this sequence length; it serves below to refuse overlong
        // forms such as C0 80.
        char32_t minimo = 0;
        if ((b & 0xE0) == 0xC0) { seguito = 1; cp = b & 0x1F; minimo = 0x80; }
        else if ((b & 0xF0) == 0xE0) { seguito = 2; cp = b & 0x0F; minimo = 0x800; }
        else if ((b & 0xF8) == 0xF0) { seguito = 3; cp = b & 0x07; minimo = 0x10000; }
        else {
            out += '?';  // stray continuation byte or invalid lead byte
            ++i;
            continue;
        }
        int letti = 0;
        while (letti < seguito && i + 1 + letti < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1 + letti]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + 1 + letti]) & 0x3F);
            ++letti;
        }
        if (letti < seguito) {
            // Truncated sequence: one '?', and the byte that broke it is read afresh.
            out += '?';
            // Skips the lead byte and the continuation bytes already read, but not the byte that
            // broke the sequence: E2 82 41 gives "?A".
            i += letti + 1;
            continue;
        }
        i += seguito + 1;
        // Overlong forms, surrogates and values past the Unicode limit are consumed whole and give
        // a single '?'.
        const bool valido = cp >= minimo && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out += valido ? ByteDi(cp) : '?';
    }
    return out;
}

}  // namespace qn
