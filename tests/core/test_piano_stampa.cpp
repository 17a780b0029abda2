#include <gtest/gtest.h>

#include "services/PianoStampa.h"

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
}
