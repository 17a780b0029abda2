#include <gtest/gtest.h>

#include "common/IntervalloRicerca.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {
constexpr int32_t N = 10913;
}

TEST(IntervalloRicerca, StepETrasla) {
    struct Caso {
        const char* cosa;
        Intervallo prima;
        int32_t passo;
        std::optional<Intervallo> dopo;
    };
    const Caso casi[] = {
        {"una sola estrazione: ne tiene esattamente 18", {500, 500}, 18, Intervallo{483, 500}},
        {"di nuovo: 18 in piu'", {483, 500}, 18, Intervallo{465, 500}},
        {"passo negativo: l'inizio avanza", {100, 200}, -50, Intervallo{150, 200}},
        {"passo negativo oltre la fine: la fine segue", {100, 120}, -50, Intervallo{150, 150}},
        {"sotto la prima: rifiutato", {10, 20}, 18, std::nullopt},
        {"oltre l'ultima: rifiutato", {N - 2, N}, -5, std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(Step(c.prima, c.passo, N), c.dopo) << c.cosa;

    EXPECT_EQ(Trasla({1001, 1100}, N), (Intervallo{902, 1001}));
    EXPECT_EQ(Trasla({700, 700}, N), (Intervallo{700, 700}));
    // Near draw 1 the end moves to the old start, the start cannot follow.
    EXPECT_EQ(Trasla({50, 150}, N), (Intervallo{50, 50}));
}

TEST(IntervalloRicerca, BordiSiSpingono) {
    EXPECT_EQ(ConInizio({10, 20}, 30), (Intervallo{30, 30}));
    EXPECT_EQ(ConFine({10, 20}, 5), (Intervallo{5, 5}));
    EXPECT_EQ(ConInizio({10, 20}, 15), (Intervallo{15, 20}));
}

TEST(IntervalloRicerca, Preset) {
    EXPECT_EQ(PresetInizio(2, N), N + 1 - 104);
    EXPECT_EQ(IndicePresetInizio(N + 1 - 104, N), 2);
    EXPECT_EQ(IndicePresetInizio(N + 2 - 104, N), -1);
    EXPECT_EQ(IndicePresetInizio(1, N), 12);
    EXPECT_EQ(IndicePresetInizio(6584, N), 8);
    EXPECT_EQ(PresetInizio(11, N), 174);
    // On an archive where a month preset and a fixed draw coincide, the month wins.
    EXPECT_EQ(IndicePresetInizio(174, 181), 0);

    EXPECT_EQ(IndicePresetFine(N, N), 0);
    EXPECT_EQ(IndicePresetFine(N - 18, N), 7);
    EXPECT_EQ(IndicePresetFine(N - 7, N), -1);
    EXPECT_EQ(ScartoPresetFine(6), 9);
}

TEST(IntervalloRicerca, TestoDellEstrazione) {
    EXPECT_EQ(TestoIntervallo({7, 1, 1871}, 1), "sab 7/1/1871 ( 1 )");
    EXPECT_EQ(TestoIntervallo({21, 8, 2026}, 10913), "ven 21/8/2026 ( 10913 )");
}

}  // namespace QN_FILE_PROVA
