/*
 * Checks the text, number, date, colour and unit helpers of namespace qn against tables of literal
 * inputs and expected results. Each test stands alone and shares no state with the others, so a
 * new case is usually one more row in a table. Where a conversion has an inverse, as with colours
 * and Windows-1252 text, the two directions are also run against each other. The rows lean towards
 * the edges: halves, saturation, out-of-range indices and malformed bytes.
 */
#include "common/Testo.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

// Reading stops at the first character that is not a digit, so "3,5" gives 3, while a leading
// blank or minus sign gives 0. A number too large for long long saturates at the maximum: the row
// ending in 5808 is one past the limit and must not wrap to a negative.
TEST(Testo, ValoreNumericoLeggeSoloLeCifreIniziali) {
    struct Caso {
        const char* testo;
        long long atteso;
    };
    const std::vector<Caso> casi = {
        {"", 0},         {"abc", 0},  {" 5", 0},      {"-5", 0},   {"0", 0},
        {"7", 7},        {"12abc", 12}, {"90", 90},   {"007", 7},  {"3,5", 3},
        {"1234567890123", 1234567890123LL},
        {"9223372036854775807", std::numeric_limits<long long>::max()},
        {"9223372036854775808", std::numeric_limits<long long>::max()},
        {"99999999999999999999999", std::numeric_limits<long long>::max()},
    };
    for (const auto& c : casi) EXPECT_EQ(qn::ValoreNumerico(c.testo), c.atteso) << '"' << c.testo << '"';
}

// Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2. The value 0.49999999999999994
// is the largest double below 0.5; adding 0.5 and truncating would wrongly make it 1. Values
// beyond long long clamp to its limits.
TEST(Testo, ArrotondaPariMandaLeMetaAlPari) {
    struct Caso {
        double valore;
        long long atteso;
    };
    const std::vector<Caso> casi = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.4, 2},   {2.6, 3},   {-2.6, -3}, {-2.4, -2}, {7.0, 7},
        {0.49999999999999994, 0}, {1e30, std::numeric_limits<long long>::max()},
        {-1e30, std::numeric_limits<long long>::min()},
    };
    for (const auto& c : casi) EXPECT_EQ(qn::ArrotondaPari(c.valore), c.atteso) << c.valore;
}

// Comma and point are both decimal separators, but only one may appear, so "1,234.5" is refused
// rather than read as thousands. Surrounding blanks are accepted, inner ones are not, and at least
// one digit is required.
TEST(Testo, LeggiDecimaleAccettaVirgolaEPunto) {
    struct Caso {
        const char* testo;
        std::optional<double> atteso;
    };
    const std::vector<Caso> casi = {
        {"11,23", 11.23},  {"11.23", 11.23}, {"  11,23 ", 11.23}, {"7", 7.0},
        {"-0,5", -0.5},    {"+3.25", 3.25},  {",5", 0.5},         {"4.", 4.0},
        {"\t12\t", 12.0},  {"0", 0.0},
        {"", std::nullopt},       {"   ", std::nullopt},   {"abc", std::nullopt},
        {"1,234.5", std::nullopt}, {"1.2.3", std::nullopt}, {"1e5", std::nullopt},
        {"12a", std::nullopt},    {"1 2", std::nullopt},   {",", std::nullopt},
        {"-", std::nullopt},      {"--1", std::nullopt},
    };
    for (const auto& c : casi) {
        const auto v = qn::LeggiDecimale(c.testo);
        // ASSERT rather than EXPECT: it leaves the test on a mismatch, so the dereference of
        // c.atteso below never meets an empty optional.
        ASSERT_EQ(v.has_value(), c.atteso.has_value()) << '"' << c.testo << '"';
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.atteso) << '"' << c.testo << '"';
        }
    }
}

TEST(Testo, NomiItalianiDiGiorniEMesi) {
    const char* giorni[] = {"luned\xC3\xAC", "marted\xC3\xAC", "mercoled\xC3\xAC", "gioved\xC3\xAC",
                            "venerd\xC3\xAC", "sabato", "domenica"};
    const char* brevi[] = {"lun", "mar", "mer", "gio", "ven", "sab", "dom"};
    // Days are indexed from 0 with Monday first, whereas months count from 1, hence the m - 1
    // further down.
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(qn::NomeGiorno(g), giorni[g]);
        EXPECT_EQ(qn::NomeGiornoBreve(g), brevi[g]);
    }
    const char* mesi[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                          "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(qn::NomeMese(m), mesi[m - 1]);

    // An index just outside either range yields an empty name.
    EXPECT_TRUE(qn::NomeGiorno(-1).empty());
    EXPECT_TRUE(qn::NomeGiorno(7).empty());
    EXPECT_TRUE(qn::NomeGiornoBreve(7).empty());
    EXPECT_TRUE(qn::NomeMese(0).empty());
    EXPECT_TRUE(qn::NomeMese(13).empty());
}

// Arguments are day, month, year. 28 February 1900 gives 2 and 1 March gives 3, consecutive
// weekdays, which proves that no 29 February lies between them.
TEST(Testo, GiornoSettimanaDaLunediZero) {
    struct Caso {
        int g, m, a;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {1, 1, 1871, 6},    // domenica
        {31, 12, 1899, 6},  // domenica
        {1, 3, 1900, 3},    // 1900 is not a leap year
        {28, 2, 1900, 2},
        {29, 2, 2000, 1},   // 2000 is
        {1, 1, 2000, 5},
        {22, 2, 2024, 3},
        {31, 12, 2024, 1},
        {1, 1, 2025, 2},
        {15, 8, 1947, 4},
    };
    for (const auto& c : casi)
        EXPECT_EQ(qn::GiornoSettimana(c.g, c.m, c.a), c.atteso) << c.g << '/' << c.m << '/' << c.a;
    // An invalid month gives -1, which cannot be confused with a weekday from 0 to 6.
    EXPECT_EQ(qn::GiornoSettimana(1, 13, 2000), -1);
    EXPECT_EQ(qn::GiornoSettimana(1, 0, 2000), -1);
}

// Red sits in the lowest byte, so 0xFFFF00 is green plus blue. The top byte is ignored: 0x80E0E0E0
// gives 224 in all three channels.
TEST(Testo, ColoriBGR) {
    EXPECT_EQ(qn::ColoreDaBGR(0xFF), (qn::ColoreRGB{255, 0, 0}));
    EXPECT_EQ(qn::ColoreDaBGR(0xFF00), (qn::ColoreRGB{0, 255, 0}));
    EXPECT_EQ(qn::ColoreDaBGR(0xFF0000), (qn::ColoreRGB{0, 0, 255}));
    EXPECT_EQ(qn::ColoreDaBGR(0xFFFF00), (qn::ColoreRGB{0, 255, 255}));
    EXPECT_EQ(qn::ColoreDaBGR(0x80E0E0E0), (qn::ColoreRGB{224, 224, 224}));
    EXPECT_EQ(qn::BGRDaColore({0x12, 0x34, 0x56}), 0x563412u);
    // The round trip is exact only for values whose top byte is zero, since ColoreRGB has no place
    // to keep it.
    for (std::uint32_t v : {0u, 0xFFu, 0x123456u, 0xFFFFFFu})
        EXPECT_EQ(qn::BGRDaColore(qn::ColoreDaBGR(v)), v);
}

// A twip is 1/1440 inch, so pixels are twips * dpi / 1440. At 96 dpi, 22 twips make 1.47 and round
// to 1, while 23 make 1.53 and round to 2.
TEST(Testo, TwipsEPixel) {
    struct Caso {
        int twips;
        double dpi;
        int pixel;
    };
    const std::vector<Caso> casi = {
        {0, 96, 0},      {15, 96, 1},    {1440, 96, 96}, {1500, 96, 100},
        {1440, 120, 120}, {22, 96, 1},   {23, 96, 2},    {-15, 96, -1},
        {6, 120, 0},     {18, 120, 2},   // 0.5 -> 0 and 1.5 -> 2: halves go to even
    };
    for (const auto& c : casi) EXPECT_EQ(qn::TwipsInPixel(c.twips, c.dpi), c.pixel) << c.twips << '@' << c.dpi;
    // With dpi omitted the result matches 96 dpi: 300 / 15 = 20.
    EXPECT_EQ(qn::TwipsInPixel(300), 20);
}

TEST(Testo, Windows1252) {
    // Every byte survives a round trip through UTF-8.
    std::string tutti;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    EXPECT_EQ(qn::AWindows1252(qn::DaWindows1252(tutti)), tutti);

    struct Caso {
        std::string byte;
        std::string utf8;
    };
    // Literals such as "\xAB" "1\xBB" are split because a hex escape would otherwise swallow the
    // following digit. Byte 0x81 has no printable character and maps to U+0081, which keeps the
    // round trip lossless.
    const std::vector<Caso> casi = {
        {"Sortite", "Sortite"},
        {"luned\xEC", "luned\xC3\xAC"},
        {"\x80", "\xE2\x82\xAC"},            // euro
        {"\x92", "\xE2\x80\x99"},            // right single quote
        {"\x9F", "\xC5\xB8"},                // Y with diaeresis
        {"\xA0", "\xC2\xA0"},
        {"\xFF", "\xC3\xBF"},
        {"\x81", "\xC2\x81"},
        {"\xAB" "1\xBB", "\xC2\xAB" "1\xC2\xBB"},
        {"\xC8 gi\xE0 in funzione", "\xC3\x88 gi\xC3\xA0 in funzione"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(qn::DaWindows1252(c.byte), c.utf8);
        EXPECT_EQ(qn::AWindows1252(c.utf8), c.byte);
    }

    // Characters the code page cannot hold, and broken UTF-8, become '?'.
    const std::vector<Caso> perdite = {
        {"a?b", "a\xE2\x88\x9E" "b"},      // infinity sign
        {"?", "\xF0\x9F\x98\x80"},          // emoji, one character
        {"?", "\xC4\x80"},                  // A with macron
        {"?x", "\xC3x"},                    // truncated sequence
        {"?", "\x80"},                      // stray continuation byte
        {"?", "\xC0\xAF"},                  // overlong '/'
        {"?", "\xED\xA0\x80"},              // surrogate
        {"ab?", "ab\xE2\x82"},              // truncated at the end
    };
    // Checked in one direction only, as '?' cannot be turned back. A truncated sequence costs one
    // '?' and the next valid character survives: C3 followed by x gives "?x".
    for (const auto& c : perdite) EXPECT_EQ(qn::AWindows1252(c.utf8), c.byte);
}

}  // namespace

}  // namespace QN_FILE_PROVA
