#include <gtest/gtest.h>

#include "services/PianoStampa.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(PianoStampa, BlocchiDiColonneCheRipetonoLeIntestazioni) {
    // Steps of 1500 after column 0 and 500 after every other one.
    auto passi = [](int colonne) {
        std::vector<double> p(static_cast<std::size_t>(colonne), 500.0);
        p[0] = 1500.0;
        return p;
    };
    // 7 columns: 1500 + 6 x 500 = 4500 twips fit an upright page in one block.
    EXPECT_EQ(BlocchiColonne(passi(7), 10466), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5, 6}}));
    // 31 columns on a page 9000 twips wide: blocks of 1500 + 15 x 500, each from column 0.
    const auto blocchi = BlocchiColonne(passi(31), 9000);
    ASSERT_EQ(blocchi.size(), 2u);
    std::vector<int> viste;
    for (const auto& b : blocchi) {
        EXPECT_EQ(b.front(), 0);
        viste.insert(viste.end(), b.begin() + 1, b.end());
    }
    ASSERT_EQ(viste.size(), 30u);
    for (int j = 1; j <= 30; ++j) EXPECT_EQ(viste[j - 1], j);
    EXPECT_EQ(blocchi[0].size(), 16u);
    // A column wider than the page still gets printed, alone beside column 0.
    EXPECT_EQ(BlocchiColonne({1500, 20000, 500}, 9000), (std::vector<std::vector<int>>{{0, 1}, {0, 2}}));
    // The last column of a block needs only its own text, not the step to a next column:
    // column 2 at 2000 with a text 300 wide ends at 2300.
    EXPECT_EQ(BlocchiColonne({1500, 500, 500}, 2300, {}, {1500, 500, 300}), (std::vector<std::vector<int>>{{0, 1, 2}}));
    EXPECT_EQ(BlocchiColonne({1500, 500, 500}, 2300), (std::vector<std::vector<int>>{{0, 1}, {0, 2}}));
}

// The row headings that start every block are the table's own (none, one or more), and a
// block ends only between runs of columns that belong together, unless a run is too wide
// for a block of its own.
TEST(PianoStampa, BlocchiDiGruppiInteri) {
    using B = std::vector<std::vector<int>>;
    struct Caso {
        const char* nome;
        std::vector<double> passi;
        double larghezza;
        LegamiColonne legami;
        B blocchi;
    };
    const std::vector<double> coppie(22, 700);  // a delay and a pair for each of eleven groups
    std::vector<std::pair<int, int>> aCoppie;
    for (int c = 0; c < 22; c += 2) aCoppie.emplace_back(c, c + 1);
    const Caso casi[] = {
        // Eleven pairs of 700-twip columns on 9800 twips: seven pairs, then four; no column
        // repeated, since the table has no row headings.
        {"coppie", coppie, 9800, {0, aCoppie},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {14, 15, 16, 17, 18, 19, 20, 21}}},
        // An odd width would end the first block inside a pair: it ends before it.
        {"coppie, pagina dispari", coppie, 9100, {0, aCoppie},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}}},
        // A caption over every column cannot fit a page: it holds nothing together.
        {"titolo su tutto", coppie, 9100, {0, {{0, 21}}},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20, 21}}},
        // Two row headings on every block, and runs of three after them.
        {"due intestazioni", {500, 500, 1000, 1000, 1000, 1000, 1000, 1000}, 4500, {2, {{2, 4}, {5, 7}}},
         {{0, 1, 2, 3, 4}, {0, 1, 5, 6, 7}}},
        // A run wider than a block beside the headings is split where the page ends.
        {"gruppo troppo largo", {1000, 2000, 2000, 2000, 500}, 4500, {1, {{1, 3}}}, {{0, 1}, {0, 2}, {0, 3, 4}}},
    };
    for (const Caso& c : casi) EXPECT_EQ(BlocchiColonne(c.passi, c.larghezza, c.legami), c.blocchi) << c.nome;
}

}  // namespace QN_FILE_PROVA
