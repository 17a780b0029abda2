// The covering engine: the walk over the sets a column takes care of, the exhaustive
// proof, and the search functions on small problems.
#include <gtest/gtest.h>

#include <set>

#include "systems/Copertura.h"
#include "systems/GeneraCoperture.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Every e-subset of 0..n-1 meeting the column in g or more, by brute force.
std::set<uint64_t> SferaPerForzaBruta(const ProblemaCopertura& p, MascheraColonna colonna) {
    std::set<uint64_t> s;
    for (uint64_t m = 0; m < (uint64_t{1} << p.n); ++m)
        if (std::popcount(m) == p.e && std::popcount(m & colonna) >= p.g) s.insert(RangoColex(m));
    return s;
}

MascheraColonna Colonna(std::initializer_list<int> posizioni) { return MascheraDaPosizioni(posizioni); }

}  // namespace

TEST(Coperture, RangoColexEInverso) {
    // Colex order of the 2-subsets of 0..3: {0,1} {0,2} {1,2} {0,3} {1,3} {2,3}.
    EXPECT_EQ(RangoColex(0b0011), 0U);
    EXPECT_EQ(RangoColex(0b0101), 1U);
    EXPECT_EQ(RangoColex(0b0110), 2U);
    EXPECT_EQ(RangoColex(0b1100), 5U);
    for (int n : {6, 13, 55})
        for (int r : {1, 3, 6})
            for (uint64_t rango : {uint64_t{0}, Binomiale(n, r) / 3, Binomiale(n, r) - 1}) {
                const MascheraColonna m = InsiemeDaRango(rango, r, n);
                EXPECT_EQ(std::popcount(m), r);
                EXPECT_LT(m, MascheraColonna{1} << n);
                EXPECT_EQ(RangoColex(m), rango);
            }
    EXPECT_EQ(Binomiale(55, 6), 28'989'675U);
    EXPECT_EQ(Binomiale(64, 32), 1'832'624'140'942'590'534ULL);
}

TEST(Coperture, LaSferaDiUnaColonnaComeLaForzaBruta) {
    // Columns larger and smaller than the drawn sets, every guarantee, edge positions.
    const std::vector<std::pair<ProblemaCopertura, MascheraColonna>> casi = {
        {{10, 6, 6, 5}, Colonna({1, 2, 3, 4, 5, 6})},   {{10, 6, 6, 3}, Colonna({2, 4, 6, 8, 9, 10})},
        {{12, 6, 4, 3}, Colonna({1, 5, 7, 8, 11, 12})}, {{12, 6, 3, 3}, Colonna({6, 7, 8, 9, 10, 11})},
        {{14, 10, 13, 10}, Colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 14})},
        {{13, 10, 6, 5}, Colonna({1, 3, 4, 5, 6, 8, 9, 10, 12, 13})},
        {{9, 3, 5, 1}, Colonna({1, 5, 9})},            {{8, 6, 2, 2}, Colonna({3, 4, 5, 6, 7, 8})},
        {{16, 6, 6, 6}, Colonna({1, 2, 3, 14, 15, 16})},
    };
    for (const auto& [p, colonna] : casi) {
        SCOPED_TRACE(std::to_string(p.n) + " " + std::to_string(p.k) + " " + std::to_string(p.e) + " " +
                     std::to_string(p.g));
        std::set<uint64_t> visti;
        uint64_t precedente = ~uint64_t{0};
        PerOgniInsiemeColpito(p, colonna, [&](uint64_t r, MascheraColonna s) {
            EXPECT_EQ(RangoColex(s), r);
            EXPECT_LT(r, precedente);  // decreasing, so each set comes once
            precedente = r;
            visti.insert(r);
        });
        EXPECT_EQ(visti, SferaPerForzaBruta(p, colonna));
        EXPECT_EQ(visti.size(), DimensioneSfera(p));
    }
}

TEST(Coperture, IlSistemaDiSteinerCopreOgniTernaUnaVolta) {
    const auto s = Steiner3_6_22();
    ASSERT_EQ(s.size(), 77U);
    const ProblemaCopertura p{22, 6, 3, 3};
    EXPECT_TRUE(VerificaCopertura(p, s).ok());
    // 77 columns of 20 triples each and C(22, 3) = 1540 triples: covered once each.
    EXPECT_EQ(77U * 20U, Binomiale(22, 3));
    // Every column is needed: without it, its 20 triples are lost.
    for (size_t i = 0; i < s.size(); ++i) {
        auto meno = s;
        meno.erase(meno.begin() + static_cast<std::ptrdiff_t>(i));
        const auto e = VerificaCopertura(p, meno);
        EXPECT_EQ(e.scoperti, 20U);
        EXPECT_EQ(std::popcount(e.primoScoperto & s[i]), 3);
    }
}

TEST(Coperture, LaProvaTrovaLInsiemeScoperto) {
    // Every 5 of 0..6 in a column of {0..5} or {1..6} except those holding both 0 and 6.
    const ProblemaCopertura p{7, 6, 5, 5};
    const auto e = VerificaCopertura(p, {Colonna({1, 2, 3, 4, 5, 6}), Colonna({2, 3, 4, 5, 6, 7})});
    EXPECT_EQ(e.universo, 21U);
    EXPECT_EQ(e.scoperti, 10U);  // 0, 6 and three of the five between
    EXPECT_EQ(e.primoScoperto & 0b1000001, 0b1000001U);
    EXPECT_THROW(VerificaCopertura(p, {Colonna({1, 2, 3, 4, 5, 8})}), std::invalid_argument);
    EXPECT_THROW(VerificaCopertura(p, {Colonna({1, 2, 3, 4, 5})}), std::invalid_argument);
}

TEST(Coperture, LaRicercaTrovaCopertureValide) {
    Avanzamento av;
    // The greedy in its three forms, the clean-up and the annealing, each proved.
    const std::vector<ProblemaCopertura> problemi = {{12, 6, 6, 4}, {14, 6, 6, 5}, {13, 6, 4, 3}, {12, 10, 6, 5}};
    for (const auto& p : problemi) {
        SCOPED_TRACE(std::to_string(p.n) + " " + std::to_string(p.e) + " " + std::to_string(p.g));
        for (int forma = 0; forma < 3; ++forma) {
            Casuale caso(7);
            OpzioniGreedy o;
            if (forma == 1) o.limiteCompleto = 1000;  // gains first estimated on a sample
            if (forma == 2) o.limiteCompleto = 0;     // random columns around a set
            auto c = CoperturaGreedy(p, caso, o, av);
            EXPECT_TRUE(VerificaCopertura(p, c).ok());
            const auto ridotte = TogliRidondanti(p, c, caso);
            EXPECT_LE(ridotte.size(), c.size());
            ASSERT_TRUE(VerificaCopertura(p, ridotte).ok());
            // Nothing left to remove: without any one column something is lost.
            for (size_t i = 0; i < ridotte.size(); ++i) {
                auto meno = ridotte;
                meno.erase(meno.begin() + static_cast<std::ptrdiff_t>(i));
                EXPECT_FALSE(VerificaCopertura(p, meno).ok());
            }
        }
        Casuale caso(3);
        auto c = TogliRidondanti(p, CoperturaGreedy(p, caso, {}, av), caso);
        const auto piccola = RiduciConRicottura(p, c, caso, 2, 10'000'000, av);
        EXPECT_LE(piccola.size(), c.size());
        EXPECT_GE(piccola.size(), LimiteInferioreSfere(p));
        EXPECT_TRUE(VerificaCopertura(p, piccola).ok());
    }
}

TEST(Coperture, LaStessaSementeDaLeStesseColonne) {
    Avanzamento av;
    const ProblemaCopertura p{13, 6, 6, 4};
    auto prova = [&](uint64_t seme) {
        Casuale caso(seme);
        std::vector<MascheraColonna> c;
        CompletaColonne(p, c, 12, caso);
        Ricottura(p, c, caso, {20'000, 0.5}, av);
        return c;
    };
    EXPECT_EQ(prova(11), prova(11));
    EXPECT_NE(prova(11), prova(12));
}

TEST(Coperture, LaMetaEQuattroDaTreSuOgniSestina) {
    // 6 positions holding every three of themselves (one column) and 8 positions in which
    // every four have three in a column: together, every six of 14 meet a column in three.
    Avanzamento av;
    Casuale caso(5);
    const auto quattro = CoperturaGreedy({8, 6, 4, 3}, caso, {}, av);
    const auto c = UnisciMeta({Colonna({1, 2, 3, 4, 5, 6})}, 6, quattro, 14);
    EXPECT_EQ(c.size(), 1 + quattro.size());
    EXPECT_TRUE(VerificaCopertura({14, 6, 6, 3}, c).ok());
    // Without the first half the sixes with three there and three in the second are lost.
    EXPECT_FALSE(VerificaCopertura({14, 6, 6, 3}, UnisciMeta({}, 0, quattro, 14)).ok());
}

TEST(Coperture, OrdineDelleColonneComeNelFile) {
    std::vector<MascheraColonna> c = {Colonna({2, 3, 4, 5, 6, 7}), Colonna({1, 2, 3, 4, 5, 9}),
                                      Colonna({1, 2, 3, 4, 5, 6}), Colonna({1, 3, 4, 5, 6, 7})};
    OrdinaColonne(c);
    EXPECT_EQ(PosizioniDaMaschera(c[0]), (ColonnaPosizioni{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PosizioniDaMaschera(c[1]), (ColonnaPosizioni{1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(PosizioniDaMaschera(c[2]), (ColonnaPosizioni{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PosizioniDaMaschera(c[3]), (ColonnaPosizioni{2, 3, 4, 5, 6, 7}));
}

TEST(Coperture, GliIntervalliSonoLaStessaSfera) {
    for (const ProblemaCopertura& p : {ProblemaCopertura{16, 6, 6, 3}, ProblemaCopertura{14, 6, 4, 3},
                                       ProblemaCopertura{13, 10, 6, 5}, ProblemaCopertura{12, 6, 6, 6}}) {
        const MascheraColonna c = (MascheraColonna{0b101101} << 3) | 1;
        std::set<uint64_t> uno, intervalli;
        PerOgniInsiemeColpito(p, c, [&](uint64_t r, MascheraColonna) { uno.insert(r); });
        PerOgniIntervalloColpito(p, c, [&](uint64_t primo, uint64_t quanti) {
            for (uint64_t r = primo; r < primo + quanti; ++r) EXPECT_TRUE(intervalli.insert(r).second);
        });
        EXPECT_EQ(uno, intervalli) << p.n << " " << p.e << " " << p.g;
    }
}

}  // namespace QN_FILE_PROVA
