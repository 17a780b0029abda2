#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "GemelliSerie.h"
#include "Sintetico.h"
#include "series/GraficiSerie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

Grafico Attuale(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte) {
    Avanzamento av;
    return GraficoRitardoAttuale(s, span, numeri, sorte, "x", av);
}
Grafico Storia(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte, int ruota) {
    Avanzamento av;
    return GraficoCronologia(s, span, numeri, sorte, ruota, "x", av);
}

// Ten draws with every wheel drawn on 60..64, for the cases to change.
std::vector<RecordEstrazione> Base(int quante) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= quante; ++i) {
        auto r = EstrazioneVuota(i);
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {60, 61, 62, 63, 64});
        v.push_back(r);
    }
    return v;
}

}  // namespace

TEST(GraficiSerie, UscitoNellUltimaEstrazione) {
    auto v = Base(10);
    ImpostaRuota(v[9], 1, {7, 61, 62, 63, 64});
    auto s = IstantaneaDa(v);
    auto g = Attuale(s, {1, 10}, {7}, SorteGrafico::Estratto);
    EXPECT_EQ(g.barre[0], (BarraGrafico{0, "BA 0"}));
    EXPECT_EQ(g.barre[1], (BarraGrafico{10, "CA 10"}));
    EXPECT_EQ(g.titolo, "( 7 ) Rit.Max: 10 Rit.Min: 0");
    // The only hit: one bar of 0 labelled 0.
    g = Storia(s, {1, 10}, {7}, SorteGrafico::Estratto, 1);
    EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{0, "0"}}));
    // With an earlier hit the last bar is the delay this hit ended, nothing after it.
    ImpostaRuota(v[2], 1, {7, 61, 62, 63, 64});
    s = IstantaneaDa(v);
    g = Storia(s, {1, 10}, {7}, SorteGrafico::Estratto, 1);
    EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{2, "2"}, {6, "6"}}));
    EXPECT_EQ(g.medio, "4,00");
    EXPECT_EQ(g.sortite, 2);
}

TEST(GraficiSerie, TutteLeRuoteUnaBarraPerEstrazione) {
    auto v = Base(6);
    for (int w : {2, 5, 9}) ImpostaRuota(v[3], w, {7, 61, 62, 63, 64});
    const auto s = IstantaneaDa(v);
    const auto g = Storia(s, {1, 6}, {7}, SorteGrafico::Estratto, 11);
    EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{3, "3"}, {2, "2"}}));
    EXPECT_EQ(g.sortite, 3);
    EXPECT_EQ(g.titolo.rfind("Ruota: Tutte     Estratto : x Rit. Max:3  Rit. Min:2  Rit. Medio:2,50 Sortite: 3", 0), 0u);
    // The current-delay chart ignores the wheel choice: always ten bars.
    EXPECT_EQ(Attuale(s, {1, 6}, {7}, SorteGrafico::Estratto).barre.size(), 10u);
}

TEST(GraficiSerie, RuotaNonEstrattaInCoda) {
    auto v = Base(8);
    ImpostaRuota(v[4], 3, {7, 8, 62, 63, 64});  // ambo on FI in draw 5
    for (int i = 5; i < 8; ++i) ImpostaRuota(v[i], 3, {0, 0, 0, 0, 0});  // FI not drawn after it
    ImpostaRuota(v[1], 3, {0, 0, 0, 0, 0});  // nor in draw 2: it does not count
    const auto s = IstantaneaDa(v);
    const auto g = Storia(s, {1, 8}, {7, 8, 9}, SorteGrafico::Ambo, 3);
    EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{3, "3"}, {0, ""}}));
    EXPECT_EQ(g.massimo, 3);
    EXPECT_EQ(g.minimo, 3);
    EXPECT_EQ(g.medio, "1,50");
}

TEST(GraficiSerie, RuotaMaiEstratta) {
    auto v = Base(5);
    for (auto& r : v) ImpostaRuota(r, 4, {0, 0, 0, 0, 0});
    const auto s = IstantaneaDa(v);
    for (auto sorte : {SorteGrafico::Estratto, SorteGrafico::Ambo, SorteGrafico::Terno}) {
        const auto g = Storia(s, {1, 5}, {7, 8, 9}, sorte, 4);
        EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{0, ""}}));
        EXPECT_EQ(g.massimo, 0);
        EXPECT_EQ(g.minimo, 0);
        EXPECT_EQ(g.medio, "0,00");
        EXPECT_EQ(g.sortite, 0);
    }
    const auto a = Attuale(s, {1, 5}, {7, 8}, SorteGrafico::Ambo);
    EXPECT_EQ(a.barre[3], (BarraGrafico{0, "GE- No Estr."}));
    EXPECT_EQ(a.minimo, 5);  // the wheel without draws is left out
}

TEST(GraficiSerie, VentiNumeriPerAmbo) {
    auto v = Base(5);
    ImpostaRuota(v[1], 6, {1, 20, 62, 63, 64});
    ImpostaRuota(v[3], 6, {1, 2, 3, 63, 64});
    std::vector<int> venti;
    for (int i = 1; i <= 20; ++i) venti.push_back(i);
    const auto s = IstantaneaDa(v);
    const auto g = Storia(s, {1, 5}, venti, SorteGrafico::Ambo, 6);
    EXPECT_EQ(g.barre, (std::vector<BarraGrafico>{{1, "1"}, {1, "1"}, {1, ""}}));
}

TEST(GraficiSerie, TitoliERitardoMinimoVero) {
    // The list item without its first character and its last three: the blanks before the
    // record number stay, and a record number of two or more digits leaves part of its mark.
    const std::pair<const char*, const char*> voci[] = {
        {"-5 -12-90    S_3", "5 -12-90    "},     {"-23    S_5", "23    "},
        {"-3 -33-63    S_10", "3 -33-63    S"}, {"-5 -12-90    S_13", "5 -12-90    S"},
        {"-5 -12-90    S_1234", "5 -12-90    S_1"},
    };
    for (const auto& [voce, testo] : voci) EXPECT_EQ(TestoSerieGrafico(voce), testo) << voce;
    const auto& s = qntest::IstantaneaReale();
    // Over the whole archive a terno's delay passes 1000 on every wheel: the minimum is
    // still the real one.
    Grafico g;
    int32_t minimo = 0;
    for (int a = 1; a <= 30 && minimo <= 1000; ++a) {
        Avanzamento av;
        g = GraficoRitardoAttuale(s, {s.primo, s.ultimo}, {a, a + 30, a + 60}, SorteGrafico::Terno, "x", av);
        minimo = g.barre[0].valore;
        for (const auto& b : g.barre) minimo = std::min(minimo, b.valore);
    }
    ASSERT_GT(minimo, 1000);
    EXPECT_EQ(g.minimo, minimo);
    EXPECT_NE(g.titolo.find("Rit. Minimo:" + std::to_string(minimo)), std::string::npos);
    EXPECT_EQ(g.larghezzaExtra, 0);
    EXPECT_EQ(g.altezzaExtra, 450);
}

TEST(GraficiSerie, ComeIlGemelloSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    std::vector<RecordEstrazione> scelte;
    for (int32_t i = s.primo; i <= s.ultimo; i += 53) scelte.push_back(s.estrazione(i));
    const Istantanea personale = IstantaneaDa(scelte);
    struct Ambito {
        const Istantanea* dati;
        Intervallo span;
    };
    const Ambito ambiti[] = {{&s, {s.primo, s.ultimo}}, {&s, {1, 400}}, {&s, {5000, 5400}}, {&personale, {1, personale.ultimo}}};
    std::mt19937 gen(9);
    for (const auto& a : ambiti)
        for (int T = 1; T <= 3; ++T)
            for (int quanti : {1, 2, 3, 10, 20}) {
                if (T == 1 ? quanti != 1 : quanti < T) continue;
                const auto numeri = qntest::SerieCasuale(quanti, gen);
                const auto sorte = static_cast<SorteGrafico>(T);
                EXPECT_EQ(Attuale(*a.dati, a.span, numeri, sorte).barre, qntest::GemelloRitardoAttuale(*a.dati, a.span, numeri, T));
                for (int ruota : {11, static_cast<int>(gen() % 10) + 1}) {
                    int32_t sortite = 0;
                    const auto attese = qntest::GemelloCronologia(*a.dati, a.span, numeri, T, ruota, &sortite);
                    const auto g = Storia(*a.dati, a.span, numeri, sorte, ruota);
                    EXPECT_EQ(g.barre, attese) << "T=" << T << " n=" << quanti << " ruota " << ruota;
                    if (T == 1) {
                        EXPECT_EQ(g.sortite, sortite);
                    }
                }
            }
}

}  // namespace QN_FILE_PROVA
