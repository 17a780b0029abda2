// The 10eLotto draw of a Lotto draw, on hand-made records and on the real archive.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ArchivioReale.h"
#include "tenlotto/Estrazione10eLotto.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::RecordEstrazione;

// Wheel w (0-based), position p (0-based) gets base + 10*p + w unless changed below:
// fifty distinct numbers, first-position numbers 1..10.
RecordEstrazione Distinti() {
    RecordEstrazione r;
    r.Giorno = 1; r.Mese = 1; r.Anno = 2000;
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p) r.Numeri[w][p] = static_cast<int16_t>(1 + 10 * p + w);
    return r;
}

std::vector<int> Lista(const std::optional<qn::NumeriEstrazione10>& n) {
    if (!n) return {};
    return {n->begin(), n->end()};
}

std::vector<int> Da(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

TEST(Estrazione10eLotto, RecordFattiAMano) {
    struct Caso {
        const char* nome;
        void (*cambia)(RecordEstrazione&);
        std::vector<int> atteso;  // empty: no 10eLotto draw
    };
    const std::vector<int> distinti = Da(1, 20);
    std::vector<int> caDoppio = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    // Every first-position number 7: one slot from position 1, then position 2 (11..20) and
    // position 3 (21..29).
    std::vector<int> tuttiSette = {7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    // Positions 1-3 repeat 1..10 on every wheel: the derivation reaches positions 4 and 5.
    std::vector<int> profondo = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    const std::vector<Caso> casi = {
        {"tutti i primi diversi", [](RecordEstrazione&) {}, distinti},
        {"CA come BA", [](RecordEstrazione& r) { r.Numeri[1][0] = r.Numeri[0][0]; }, caDoppio},
        {"VE non estratta", [](RecordEstrazione& r) { r.Numeri[9] = {}; }, {}},
        {"solo il primo di BA manca", [](RecordEstrazione& r) { r.Numeri[0][0] = 0; }, {}},
        {"primi tutti uguali",
         [](RecordEstrazione& r) { for (auto& ruota : r.Numeri) ruota[0] = 7; }, tuttiSette},
        {"ripetizioni fino alla quarta posizione",
         [](RecordEstrazione& r) {
             for (int w = 0; w < 10; ++w) r.Numeri[w][1] = r.Numeri[w][2] = r.Numeri[w][0];
         },
         profondo},
        {"meno di venti numeri diversi",
         [](RecordEstrazione& r) {
             for (int w = 0; w < 10; ++w)
                 for (int p = 0; p < 5; ++p) r.Numeri[w][p] = static_cast<int16_t>(1 + (w + p) % 19);
         },
         {}},
    };
    for (const auto& c : casi) {
        auto r = Distinti();
        c.cambia(r);
        EXPECT_EQ(Lista(qn::Estrazione10eLotto(r)), c.atteso) << c.nome;
    }
}

TEST(Estrazione10eLotto, FattiDellArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    const auto v = qn::DerivaArchivio10eLotto(s);
    ASSERT_EQ(v.quante(), s.quante());

    int complete = 0, primaCompleta = 0, ultimaIncompletaDopo = 0;
    std::vector<qn::Data> oltreTerza;
    for (int32_t i = s.primo; i <= s.ultimo; ++i) {
        const auto& e = v.estrazione(i);
        const auto diretta = qn::Estrazione10eLotto(s.estrazione(i));
        ASSERT_EQ(e.completa, diretta.has_value()) << i;
        if (!e.completa) {
            EXPECT_TRUE(e.maschera.vuota());
            if (primaCompleta) ultimaIncompletaDopo = i;
            continue;
        }
        ++complete;
        if (!primaCompleta) primaCompleta = i;
        std::set<int> visti;
        for (int k = 0; k < qn::NumeriDieci; ++k) {
            EXPECT_EQ(e.numeri[k], (*diretta)[k]);
            EXPECT_TRUE(e.maschera.contiene(e.numeri[k]));
            visti.insert(e.numeri[k]);
        }
        EXPECT_EQ(visti.size(), 20u) << i;
        EXPECT_EQ(e.maschera.conta(), 20);
        // Did the derivation need position 4? Count the distinct numbers of positions 1-3.
        std::set<int> primeTre;
        for (int p = 0; p < 3; ++p)
            for (int w = 0; w < 10; ++w) primeTre.insert(s.estrazione(i).Numeri[w][p]);
        if (primeTre.size() < 20) oltreTerza.push_back(s.data(i));
    }
    EXPECT_EQ(complete, v.complete);
    EXPECT_EQ(complete, 7252 + (s.ultimo - 10913));  // every draw after the data's 10,913th is complete
    EXPECT_EQ(primaCompleta, 3575);
    EXPECT_EQ(s.data(3575), (qn::Data{8, 7, 1939}));
    EXPECT_EQ(ultimaIncompletaDopo, 3960);
    EXPECT_EQ(s.data(3960), (qn::Data{23, 11, 1946}));
    ASSERT_EQ(oltreTerza.size(), 1u);
    EXPECT_EQ(oltreTerza[0], (qn::Data{22, 12, 1999}));

    int32_t agosto = 0;
    for (int32_t i = s.ultimo; i >= s.primo && !agosto; --i)
        if (s.data(i) == qn::Data{21, 8, 2026}) agosto = i;
    ASSERT_NE(agosto, 0);
    const auto& e = v.estrazione(agosto);
    EXPECT_EQ(std::vector<int>(e.numeri.begin(), e.numeri.end()),
              (std::vector<int>{81, 22, 1, 40, 87, 13, 28, 15, 57, 63, 46, 17, 66, 2, 82, 52, 34, 7, 54, 76}));
}

}  // namespace

}  // namespace QN_FILE_PROVA
