// The presence kernel: worked values of the expectancies and the markovian levels,
// and the counts against walking all 900 cells.

#include <gtest/gtest.h>

#include <random>

#include "stats/presence/Presenze.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::NucleoPresenze;
using qn::TabellaPresenze;

// Wheel 0 with its numbers 1..k at R = r (positions as given), the others without a count.
TabellaPresenze Ruota0(std::initializer_list<std::tuple<int, int32_t, int>> celle) {
    TabellaPresenze t;
    for (auto [n, r, p] : celle) {
        t.R[0][n] = r;
        t.posizione[0][n] = static_cast<int8_t>(p);
    }
    return t;
}

TEST(NucleoPresenze, ValoriDiRiferimento) {
    // D: a number out in the last draw among 90 with a count -> K 90, 0.50.
    {
        TabellaPresenze t;
        for (int n = 1; n <= 90; ++n) t.R[0][n] = n == 7 ? 1 : 2 + n % 40;
        NucleoPresenze k(t);
        EXPECT_EQ(k.KD(0, 7), 90);
        EXPECT_NEAR(k.D(0, 7), 0.50, 1e-12);
    }
    // D with delay 10 (r = 11) and K = 30; W with the same delay and K = 6, same position.
    {
        TabellaPresenze t;
        for (int n = 1; n <= 30; ++n) {
            t.R[0][n] = n == 1 ? 11 : 50 + n;
            t.posizione[0][n] = static_cast<int8_t>(n <= 6 ? 3 : 1 + n % 2);
        }
        for (int n = 31; n <= 90; ++n) t.R[0][n] = 1 + n % 10;
        NucleoPresenze k(t);
        EXPECT_EQ(k.KD(0, 1), 30);
        EXPECT_NEAR(k.D(0, 1), 0.371210, 5e-7);
        EXPECT_EQ(k.KW(0, 1), 6);
        EXPECT_NEAR(k.W(0, 1), 0.371210, 5e-7);
    }
    // The only number with delay 100.
    {
        NucleoPresenze k(Ruota0({{1, 101, 1}, {2, 5, 1}, {3, 5, 2}}));
        EXPECT_EQ(k.KD(0, 1), 1);
        EXPECT_NEAR(k.D(0, 1), 0.771364, 5e-7);
    }
    // B: a number just out on all ten wheels; L and N for the 50 numbers of a draw out on
    // all ten wheels (L = 5 / (5 + 5), N = 50 / (50 + 50)).
    {
        TabellaPresenze t;
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n) {
                t.R[w][n] = (n + w) % 90 < 5 ? 1 : 2 + (n * 7 + w) % 60;
                t.posizione[w][n] = static_cast<int8_t>(1 + n % 5);
            }
        NucleoPresenze k(t);
        int uno = 0;
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n)
                if (t.R[w][n] == 1) {
                    ++uno;
                    EXPECT_NEAR(k.L(w, n), 0.5, 1e-12);
                    EXPECT_NEAR(k.N(w, n), 0.5, 1e-12);
                }
        EXPECT_EQ(uno, 50);
        TabellaPresenze b;
        for (int w = 0; w < qn::NumeroRuote; ++w) b.R[w][33] = 1;
        EXPECT_NEAR(NucleoPresenze(b).B(0, 33), 0.5, 1e-12);
    }
    // L at count 19 with K = 1 and K = 2: T = 5 × (17/18)^18.
    {
        NucleoPresenze k(Ruota0({{1, 19, 1}, {2, 19, 2}, {3, 19, 3}, {4, 20, 1}}));
        EXPECT_NEAR(qn::ValorePresenza(1, qn::CostanteL, 19), 0.36, 0.005);
        EXPECT_NEAR(qn::ValorePresenza(2, qn::CostanteL, 19), 0.53, 0.005);
        EXPECT_EQ(k.KL(0, 1), 3);
        EXPECT_EQ(k.KL(0, 4), 1);
    }
}

// The theoretical count T = c × (17/18)^(r − 1) of L, N and P at the reference delays.
TEST(NucleoPresenze, ConteggiTeorici) {
    struct Riga {
        int32_t r;
        double l, n, p;
    };
    for (const Riga& x : {Riga{1, 5, 50, 10}, Riga{10, 2.989, 29.892, 5.978}, Riga{19, 1.787, 17.871, 3.574},
                          Riga{37, 0.639, 6.387, 1.277}}) {
        EXPECT_NEAR(qn::CostanteL * qn::PotenzaPresenza(x.r - 1), x.l, 5e-4) << x.r;
        EXPECT_NEAR(qn::CostanteN * qn::PotenzaPresenza(x.r - 1), x.n, 5e-4) << x.r;
        EXPECT_NEAR(qn::CostanteP * qn::PotenzaPresenza(x.r - 1), x.p, 5e-4) << x.r;
    }
}

TEST(NucleoPresenze, LivelliMarkoviani) {
    // 30 groups of level 1, 15 of level 2, 6 of level 3, 3 of level 4, none of level 5.
    TabellaPresenze t;
    int n = 1;
    int32_t r = 1;
    auto gruppi = [&](int quanti, int g) {
        for (int i = 0; i < quanti; ++i, ++r)
            for (int j = 0; j < g; ++j) t.R[0][n++] = r;
    };
    gruppi(30, 1);
    gruppi(15, 2);
    gruppi(6, 3);
    gruppi(3, 4);
    ASSERT_EQ(n, 91);
    const auto v = NucleoPresenze(t).Livelli(0);
    const std::array<double, 6> attesi{0, 0.630252, 0.630252, 0.505476, 0.406504, 0.0};
    for (int g = 1; g <= 5; ++g) EXPECT_NEAR(v[g], attesi[g], 5e-7) << g;
    // The limit keeps the later values out: up to r = 30 only the level-1 groups count.
    EXPECT_EQ(NucleoPresenze(t).ConteggiLivelli(0, 30)[1], 30);
    EXPECT_EQ(NucleoPresenze(t).ConteggiLivelli(0, 30)[2], 0);

    // A single group of each level: 1 / (1 + h), shown 0.05, 0.10, 0.15, 0.19, 0.20.
    const std::array<double, 6> uno{0, 0.05, 0.10, 0.15, 0.19, 0.20};
    for (int g = 1; g <= 5; ++g) {
        TabellaPresenze s;
        for (int j = 1; j <= g; ++j) s.R[0][j] = 4;
        EXPECT_NEAR(NucleoPresenze(s).Livelli(0)[g], uno[g], 0.005) << g;
    }
}

// Random tables (some cells without a count, wide and narrow ranges of R) against the
// counts taken cell by cell.
TEST(NucleoPresenze, ConteggiComeCellaPerCella) {
    std::mt19937 gen(7);
    for (int prova = 0; prova < 20; ++prova) {
        const int32_t massimo = prova % 2 ? 12 : 3000;
        std::uniform_int_distribution<int32_t> r(0, massimo);
        std::uniform_int_distribution<int> p(0, 5);
        TabellaPresenze t;
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n) {
                t.R[w][n] = r(gen);
                t.posizione[w][n] = static_cast<int8_t>(p(gen));
            }
        NucleoPresenze k(t);
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n) {
                const int32_t x = t.R[w][n];
                if (x == 0) continue;
                int kl = 0, kn = 0, kp = 0, kd = 0, kw = 0, kb = 0;
                for (int v = 0; v < qn::NumeroRuote; ++v)
                    for (int m = 1; m <= 90; ++m) {
                        const int32_t y = t.R[v][m];
                        if (y == 0) continue;
                        const bool pos = t.posizione[v][m] == t.posizione[w][n];
                        kn += y == x;
                        kp += y == x && pos;
                        kl += v == w && y == x;
                        kd += v == w && y >= x;
                        kw += v == w && y >= x && pos;
                        kb += m == n && y >= x;
                    }
                ASSERT_EQ(k.KL(w, n), kl);
                ASSERT_EQ(k.KN(w, n), kn);
                ASSERT_EQ(k.KP(w, n), kp);
                ASSERT_EQ(k.KD(w, n), kd);
                ASSERT_EQ(k.KW(w, n), kw);
                ASSERT_EQ(k.KB(w, n), kb);
            }
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
