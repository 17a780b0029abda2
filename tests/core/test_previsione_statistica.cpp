// The full prediction: the engine against its long-way twin on the real archive, the
// ranking rules, the highlight, the saved records and printed lines, the check of a
// prediction against later draws, and the Nostradamus method.

#include <gtest/gtest.h>

#include "ArchivioReale.h"
#include "PrevisioneStatisticaForzaBruta.h"
#include "Sintetico.h"
#include "common/Testo.h"
#include "predictions/Nostradamus.h"
#include "predictions/PrevisioneStatistica.h"
#include "predictions/VerificaStatistica.h"
#include "stats/RitardiAttuali.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::PrevisioneStatistica;

const qn::Istantanea& Reale() { return qntest::IstantaneaReale(); }

// Joins the numbers in the order given, with a space after each, so comparing two of these strings
// also compares the ranking order, and a failed expectation prints the whole list instead of one
// element.
std::string Numeri(const std::vector<int>& v) {
    std::string t;
    for (int n : v) t += std::to_string(n) + " ";
    return t;
}

// ---- the engine against the twin ---------------------------------------------------

struct Caso {
    // Draws are numbered from 1, which leaves 0 free to stand for the last draw of whatever
    // archive is loaded. The cases that use it therefore move forward as the archive grows.
    int32_t base;  // 0: the last draw
    int ruota;     // 1..10, 11 all wheels, 0 complete
};

// Holds no state of its own: each case is a pair of base draw and wheel, and both sides are
// computed again from the same archive snapshot.
class ControForzaBruta : public ::testing::TestWithParam<Caso> {};

// Runs the engine and the twin on identical arguments for two sets of criteria and three list
// lengths, then compares them block by block. A change to the ranking rules has to be made in both
// implementations, or this fails.
TEST_P(ControForzaBruta, StessiNumeri) {
    const auto& s = Reale();
    const auto c = GetParam();
    // From here on the real draw number is used, for both calls and for the expected base and
    // date. The 0 survives only in the name of the case.
    const int32_t base = c.base ? c.base : s.ultimo;
    const bool completa = c.ruota == 0;
    for (const qn::CriteriPrevisione criteri : {qn::CriteriPrevisione{}, qn::CriteriPrevisione{false, true, false}}) {
        for (int n : {1, 5, 10}) {
            const auto p = qn::TrovaNumeri(s, base, c.ruota, completa, n, criteri);
            const auto f = qntest::PrevisioneStatisticaForzaBruta(s, base, c.ruota, completa, n, criteri);
            // The sizes are asserted, not merely expected, because the loop below indexes both
            // block lists with the same b. A complete prediction has ten wheel blocks plus the
            // all-wheel one, a single request just one.
            ASSERT_EQ(p.blocchi.size(), completa ? 11u : 1u);
            ASSERT_EQ(f.blocchi.size(), p.blocchi.size());
            EXPECT_EQ(p.base, base);
            EXPECT_EQ(p.data, s.data(base));
            for (std::size_t b = 0; b < p.blocchi.size(); ++b) {
                EXPECT_EQ(p.blocchi[b].ruota, f.blocchi[b].ruota);
                EXPECT_EQ(Numeri(p.blocchi[b].numeri), Numeri(f.blocchi[b].numeri))
                    << "base " << base << " blocco " << p.blocchi[b].ruota << " N " << n << " ritardo "
                    << criteri.ritardo;
                // An upper bound and not an equality: numbers with a negative score are left out
                // and absent wheels give none, so a block may hold fewer than n.
                EXPECT_LE(p.blocchi[b].numeri.size(), static_cast<std::size_t>(n));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ArchivioReale, ControForzaBruta,
    ::testing::Values(Caso{0, 8}, Caso{0, 11}, Caso{0, 0}, Caso{7440, 3}, Caso{7440, 11}, Caso{7440, 0},
                      Caso{3850, 2}, Caso{3850, 0}, Caso{3575, 4}, Caso{3575, 11}, Caso{3575, 0}, Caso{3574, 2},
                      Caso{3574, 0}, Caso{3000, 1}, Caso{3000, 11}, Caso{3000, 0}, Caso{1, 1}, Caso{1, 11},
                      Caso{1, 0}),
    [](const ::testing::TestParamInfo<Caso>& i) {
        // Parameter names must be unique within the suite and made of letters, digits and
        // underscores. Base and wheel together identify a case, so Caso{7440, 11} becomes
        // base7440_Tutte11, and listing the same pair twice would clash.
        const char* modo = i.param.ruota == 0 ? "completa" : i.param.ruota == 11 ? "Tutte" : "ruota";
        return "base" + std::to_string(i.param.base) + "_" + modo + std::to_string(i.param.ruota);
    });

TEST(PrevisioneStatistica, RuoteAssentiRestanoVuoteNellaCompleta) {
    // At draw 3,000 Cagliari and Genova had never been drawn: their blocks stay empty and
    // every other block keeps its own wheel, so the all-wheel block is the eleventh.
    const auto p = qn::TrovaNumeri(Reale(), 3000, 0, true, 5, {});
    ASSERT_EQ(p.blocchi.size(), 11u);
    for (int b = 0; b < 11; ++b) {
        const auto& blocco = p.blocchi[b];
        // Blocks keep their place even when empty, so index b belongs to wheel b + 1. Code that
        // skipped absent wheels would shift all the later ones.
        EXPECT_EQ(blocco.ruota, b + 1);
        const bool assente = blocco.ruota == 2 || blocco.ruota == 4;
        EXPECT_EQ(blocco.assente, assente) << blocco.ruota;
        // Works in both directions: an absent wheel must have no numbers, and a present wheel must
        // have at least one.
        EXPECT_EQ(blocco.numeri.empty(), assente) << blocco.ruota;
    }
    // One absent wheel on its own gives the notice and nothing else.
    const auto sola = qn::TrovaNumeri(Reale(), 3000, 2, false, 5, {});
    ASSERT_EQ(sola.blocchi.size(), 1u);
    EXPECT_TRUE(sola.blocchi[0].assente);
    // The block exists but carries no numbers, so callers have to ask haNumeri() and cannot rely
    // on the list of blocks being non-empty.
    EXPECT_FALSE(sola.haNumeri());
}

TEST(PrevisioneStatistica, RitardiContanoSoloLeEstrazioniDellaRuota) {
    // Wheel BA drawn in draws 1, 3, 4 (not in 2): R counts the drawn draws only; a number
    // absent for more than 255 draws of its wheel keeps its true count.
    std::vector<qn::RecordEstrazione> v;
    // With 400 draws and one of them skipped, the wheel has 399 drawn draws, well past the 255
    // that would fit in an unsigned byte.
    for (int i = 1; i <= 400; ++i) {
        auto e = qntest::EstrazioneVuota(i);
        if (i != 2) qntest::ImpostaRuota(e, 1, {1 + (i % 3), 10, 20, 30, 40});
        // Replaces the five numbers set on the line above for draw 1, so it must come after it.
        // This is the only time 77 appears, while 10 is in every drawn draw.
        if (i == 1) qntest::ImpostaRuota(e, 1, {77, 10, 20, 30, 40});
        v.push_back(e);
    }
    const auto s = qntest::IstantaneaDa(v);
    const auto r = qn::CalcolaRitardi(s, 400);
    // R is the delay plus one: a number out in the base draw has 1, and 0 is kept for a number
    // that never came out, as with 90 below.
    EXPECT_EQ(r.R(1, 10), 1);
    // The accessor R takes the wheel from 1, the raw table from 0, so wheel 1 is row 0 here. The
    // position counts from 1: 10 is the second number drawn.
    EXPECT_EQ(r.tabella.posizione[0][10], 2);
    // Counting back from draw 400 as 1, draw 3 is the 398th drawn draw and draw 1 the 399th. Had
    // draw 2 been counted, the result would be 400.
    EXPECT_EQ(r.R(1, 77), 399);  // draw 1, with draw 2 not counted
    EXPECT_EQ(r.R(1, 90), 0);
    EXPECT_EQ(r.ritardoMassimo, 399);
    EXPECT_TRUE(r.assente[2]);
    EXPECT_FALSE(r.assente[1]);
    // Number 10 came out in each of the last 18 draws, and no other wheel adds to it. The 180-draw
    // count is kept per wheel, so wheel 2 stays at 0 for the same number.
    EXPECT_EQ(r.sortite18[10], 18);
    EXPECT_EQ(r.sortite180[1][10], 180);
    EXPECT_EQ(r.sortite180[2][10], 0);
}

// ---- ranking -------------------------------------------------------------------------

TEST(PrevisioneStatistica, Graduatoria) {
    // One row gives the few scores that matter, whether candidates exist at all, the length asked
    // for and the list expected in ranking order.
    struct Riga {
        const char* nome;
        std::vector<std::pair<int, int>> punti;  // number, score (others: -1)
        bool candidati;
        int quanti;
        std::vector<int> attesi;
    };
    // In the first row 3 leads with 9 points, then 12 comes before 40 because both have 7. In the
    // second a score of 0 is still accepted while -1 is not, so two numbers come back although
    // five were asked for. In the last the scores of 30 and 20 count for nothing, since the
    // candidates flag is off.
    const std::vector<Riga> casi{
        {"pari punteggio: prima il numero minore", {{40, 7}, {12, 7}, {3, 9}}, true, 3, {3, 12, 40}},
        {"mai un punteggio negativo", {{5, 2}, {6, -1}, {7, 0}}, true, 5, {5, 7}},
        {"al piu N numeri", {{1, 3}, {2, 3}, {3, 3}}, true, 2, {1, 2}},
        {"nessun candidato: nessun numero", {{1, 30}, {2, 20}}, false, 5, {}},
    };
    for (const auto& c : casi) {
        qn::PunteggiPrevisione p;
        // Numbers a row does not list must be negative. Left at 0 they would be eligible and would
        // fill up the lists that are expected to stay short.
        p.punti.fill(-1);
        for (auto [n, v] : c.punti) p.punti[n] = v;
        p.candidati = c.candidati;
        EXPECT_EQ(Numeri(qn::ScegliNumeri(p, c.quanti)), Numeri(c.attesi)) << c.nome;
    }
    // Markovian levels enter round(10 × value) times, halves to the even side.
    for (auto [valore, volte] : std::vector<std::pair<double, int>>{{0.25, 2}, {0.75, 8}, {0.5, 5}, {0.0, 0}, {1.0, 10}})
        EXPECT_EQ(qn::RipetizioniLivello(valore), volte) << valore;
    // Here halves go up, unlike the level repetitions above: 0.125 becomes 0.13, whereas 10 × 0.25
    // = 2.5 becomes 2. The two roundings are not interchangeable. 0.125 is exact in binary, so it
    // is a true half.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0.125, 0.13}, {0.5049, 0.5}, {0.4951, 0.5}, {1.0 / 3, 0.33}})
        EXPECT_DOUBLE_EQ(qn::ArrotondaCentesimi(x), y) << x;
}

TEST(PrevisioneStatistica, TutteSenzaSommeDiPresenza) {
    // For all wheels the score is the candidate items plus the criteria: no presence sums,
    // no markovian items and no outings on one wheel.
    const auto& s = Reale();
    // The kernel is built on the table of the same delay result that is passed to Punteggi with
    // it. The two must describe the same base draw, or the scores would mix two states of the
    // archive.
    const auto r = qn::CalcolaRitardi(s, s.ultimo);
    const qn::NucleoPresenze nucleo(r.tabella);
    // With all criteria off the score must equal the candidate items alone. The second call turns
    // on only the third criterion, which must change nothing for wheel 11.
    const auto senza = qn::Punteggi(r, nucleo, 11, {false, false, false});
    const auto ruota = qn::Punteggi(r, nucleo, 11, {false, false, true});
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(senza.punti[n], senza.voci[n]) << n;
        EXPECT_EQ(ruota.punti[n], senza.punti[n]) << n;
        EXPECT_LE(senza.voci[n], 20);
    }
    // The counterpart on a real wheel: at least one number must score more than its candidate
    // items. Without it the equalities above would also pass if presence sums were never added
    // anywhere.
    const auto una = qn::Punteggi(r, nucleo, 1, {false, false, false});
    int conPresenza = 0;
    for (int n = 1; n <= 90; ++n) conPresenza += una.punti[n] > una.voci[n];
    EXPECT_GT(conPresenza, 0);
}

// ---- highlight, records, printed lines -------------------------------------------------

PrevisioneStatistica Fatta(bool completa, std::vector<std::pair<int, std::vector<int>>> blocchi, int32_t base = 100) {
    // Builds a prediction by hand, without the archive, so the tests below depend only on the
    // lists they write. Date and elementi are fixed whatever the length of the lists, and an empty
    // list is still added as a block.
    PrevisioneStatistica p;
    p.base = base;
    p.data = {5, 3, 2009};
    p.completa = completa;
    p.elementi = 3;
    for (auto& [ruota, numeri] : blocchi) {
        qn::BloccoPrevisione b;
        b.ruota = ruota;
        b.numeri = numeri;
        p.blocchi.push_back(b);
    }
    return p;
}

// Draws the flags as text: a star for a highlighted number, a dot for a plain one and a bar
// closing each block. An empty block is therefore a lone bar, and eleven blocks always show eleven
// bars.
std::string Segni(const std::vector<std::vector<bool>>& v) {
    std::string t;
    for (const auto& b : v) {
        for (bool x : b) t += x ? '*' : '.';
        t += '|';
    }
    return t;
}

TEST(PrevisioneStatistica, Evidenziati) {
    // Only wheels 1 to 3 are drawn, and no number is on two of them, so each number in the rows
    // below belongs to one wheel or to none.
    auto e = qntest::EstrazioneVuota(1);
    qntest::ImpostaRuota(e, 1, {5, 6, 7, 8, 9});
    qntest::ImpostaRuota(e, 2, {10, 11, 12, 13, 14});
    qntest::ImpostaRuota(e, 3, {1, 2, 3, 4, 20});
    struct Riga {
        const char* nome;
        PrevisioneStatistica p;
        const char* attesi;
    };
    // In the first row 10 is out, but on wheel 2, so a prediction for wheel 1 leaves it plain. For
    // all wheels a number lights up only with a companion on the same wheel: in 9, 3, 20, 13 the
    // numbers 3 and 20 share wheel 3, while 9 and 13 are alone on theirs. In the complete rows
    // block 4 stays plain because its wheel was not drawn, and the last block follows the
    // all-wheel rule.
    const std::vector<Riga> casi{
        {"una ruota: solo i suoi numeri", Fatta(false, {{1, {5, 10, 9}}}), "*.*|"},
        {"Tutte, un numero per ruota: nulla", Fatta(false, {{11, {5, 10, 20}}}), "...|"},
        {"Tutte, due sulla stessa ruota", Fatta(false, {{11, {10, 5, 12}}}), "*.*|"},
        {"Tutte, due su una ruota e uno altrove", Fatta(false, {{11, {9, 3, 20, 13}}}), ".**.|"},
        {"completa: ogni blocco sulla sua ruota, l'ultimo come Tutte",
         Fatta(true, {{1, {5, 10}}, {2, {}}, {3, {20, 5}}, {4, {1}}, {5, {}}, {6, {}}, {7, {}}, {8, {}}, {9, {}},
                      {10, {}}, {11, {1, 6, 11}}}),
         "*.||*.|.|||||||...|"},
        {"completa: Tutte con due uscite", Fatta(true, {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}, {7, {}},
                                                         {8, {}}, {9, {}}, {10, {}}, {11, {1, 50, 2}}}),
         "||||||||||*.*|"},
    };
    for (const auto& c : casi) EXPECT_EQ(Segni(qn::Evidenziati(c.p, e)), c.attesi) << c.nome;
}

TEST(PrevisioneStatistica, RecordSerieERighe) {
    const auto roma = Fatta(false, {{8, {5, 23, 47, 1, 90}}}, 7000);
    const auto r = qn::RecordPrevisioneStatistica(roma);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Ruota, 8);
    EXPECT_EQ(r[0].IndiceEstrazione, 7000);
    EXPECT_EQ(r[0].data(), (qn::Data{5, 3, 2009}));
    // The sixth value is the zero that follows the list. The loop goes on through all 90 slots,
    // since the rest of the record must be zero as well, not just the first slot after the
    // numbers.
    const std::array<int16_t, 6> primi{5, 23, 47, 1, 90, 0};
    for (int i = 0; i < 90; ++i) EXPECT_EQ(r[0].Numeri[i], i < 6 ? primi[i] : 0) << i;
    EXPECT_EQ(qn::RigaPrevisione(r[0]), "Roma--->5-23-47-1-90-");

    // The complete prediction: one record per block with numbers, each on its own wheel.
    std::vector<std::pair<int, std::vector<int>>> blocchi;
    // Each list starts with its own wheel number, which lets the checks below recognise a record
    // by its content. Wheel 2 is left empty to show that its block gives no record, so eleven
    // blocks become ten records.
    for (int w = 1; w <= 11; ++w) blocchi.push_back({w, w == 2 ? std::vector<int>{} : std::vector<int>{w, w + 20, w + 40}});
    const auto completa = Fatta(true, blocchi);
    const auto rc = qn::RecordPrevisioneStatistica(completa);
    ASSERT_EQ(rc.size(), 10u);
    for (const auto& x : rc) {
        // Holds only if the wheel is taken from the block and not from the position in the list:
        // after the missing wheel 2, the record at index 1 belongs to wheel 3.
        EXPECT_EQ(x.Numeri[0], x.Ruota);
        EXPECT_EQ(x.Numeri[2], x.Ruota + 40);
        EXPECT_EQ(x.Numeri[3], 0);
    }
    EXPECT_EQ(rc.back().Ruota, 11);
    const auto serie = qn::SeriePrevisioneStatistica(completa);
    ASSERT_EQ(serie.size(), 10u);
    // Index 1 is wheel 3 here too, because the series drops the empty block in the same way: 3, 3
    // + 20, 3 + 40.
    EXPECT_EQ(qn::NumeriRecordSerie(serie[1]), (std::vector<int>{3, 23, 43}));

    EXPECT_EQ(qn::RighePrevisioneStatistica(roma),
              (std::vector<std::string>{"Previsione per la ruota di: Roma", "", "", "Roma   ----> 5 - 23 - 47 - 1 - 90 - "}));
    const auto righe = qn::RighePrevisioneStatistica(completa);
    // Three heading lines, then two lines for each of the eleven blocks, so wheel w is at 3 + 2 ×
    // (w − 1): Bari at 3, Cagliari at 5, Tutte at 23. Unlike the records, the printed lines keep
    // the empty wheel, with nothing after the arrow.
    ASSERT_EQ(righe.size(), 3u + 22u);
    EXPECT_EQ(righe[0], "Previsione completa per tutte le Ruote ");
    EXPECT_EQ(righe[3], "Bari   ----> 1 - 21 - 41 - ");
    EXPECT_EQ(righe[5], "Cagliari   ----> ");
    EXPECT_EQ(righe[23], "Tutte   ----> 11 - 31 - 51 - ");
}

// ---- the check -----------------------------------------------------------------------

TEST(VerificaStatistica, ControForzaBruta) {
    // Compares the whole report as text, so wording, spacing and order count as much as the
    // figures.
    const auto& s = Reale();
    struct Riga {
        int32_t base;
        int ruota;  // 0 complete
        int32_t fino;
    };
    // The ranges go from a single draw (7440 to 7441) to the whole archive after draw 1, and cover
    // one wheel, all wheels and the complete prediction. The check starts with the draw after the
    // base.
    for (const auto c : {Riga{s.ultimo - 300, 8, s.ultimo}, Riga{3000, 11, 3400}, Riga{3000, 0, 3200},
                         Riga{1, 0, s.ultimo}, Riga{7440, 2, 7441}}) {
        const auto p = qn::TrovaNumeri(s, c.base, c.ruota, c.ruota == 0, 10, {});
        const auto v = qn::VerificaPrevisioneStatistica(s, p, c.base, c.fino);
        EXPECT_TRUE(v.completo);
        EXPECT_EQ(v.testo, qntest::VerificaForzaBruta(s, p, c.base, c.fino)) << c.base << " " << c.ruota;
    }
}

TEST(VerificaStatistica, Contatori) {
    // Draws after the base: 2 (BA 12 and 45, the first drawn later), 3 (BA nothing of it),
    // 4 (BA 45 alone), 5 (wheel BA not drawn).
    std::vector<qn::RecordEstrazione> v;
    for (int i = 1; i <= 5; ++i) v.push_back(qntest::EstrazioneVuota(i));
    // Draw 5 is left out, so no wheel at all is drawn in it. Wheel 2 gets 1 and 2 in the other
    // draws, which only the all-wheel predictions further down will notice.
    for (int i = 1; i <= 4; ++i) qntest::ImpostaRuota(v[i - 1], 2, {1, 2, 3, 4, 5});
    qntest::ImpostaRuota(v[0], 1, {1, 2, 3, 4, 5});
    qntest::ImpostaRuota(v[1], 1, {12, 60, 70, 45, 80});
    qntest::ImpostaRuota(v[2], 1, {61, 62, 63, 64, 65});
    qntest::ImpostaRuota(v[3], 1, {45, 66, 67, 68, 69});
    const auto s = qntest::IstantaneaDa(v);

    // The list is 45, 12 while the draw has 12 before 45. That lets the report line below show
    // which of the two orders is printed.
    const auto bari = Fatta(false, {{1, {45, 12}}}, 1);
    auto r = qn::VerificaPrevisioneStatistica(s, bari, 1, 2);  // one draw: an ambo only
    // The index is the number of hits, so slot 2 is the ambo. Two hits in one draw count once as
    // an ambo and not also as two estratti.
    EXPECT_EQ(r.conteggi, (std::array<int64_t, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.primoColpo, (std::array<int32_t, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_NE(r.testo.find("BA          Ambo     12 - 45 - \n"), std::string::npos);  // drawn order
    EXPECT_NE(r.testo.find("Estratto : esito negativo\n"), std::string::npos);
    EXPECT_NE(r.testo.find("Ambo :     al colpo n\xC2\xB0 1\n"), std::string::npos);
    EXPECT_NE(r.testo.find("Ambi" + std::string(30, ' ') + "[ 1 ]    " + std::string(40, ' ') + "100,000  %\n"),
              std::string::npos);

    r = qn::VerificaPrevisioneStatistica(s, bari, 1, 5);
    // Draw 4 has 45 alone and adds one estratto; draws 3 and 5 add nothing.
    EXPECT_EQ(r.conteggi, (std::array<int64_t, 6>{0, 1, 1, 0, 0, 0}));
    // The first hit is counted in draws after the base: draw 4 with base 1 is the third.
    EXPECT_EQ(r.primoColpo[1], 3);
    EXPECT_NE(r.testo.find("Estrazione del   4/1/1900                 (2)\n" + std::string(43, '-') +
                           "\nBA          Esito negativo\n"),
              std::string::npos);
    // One estratto over four checked draws. Draw 5 is part of the divisor although the wheel was
    // not drawn in it, as the closing line with its 4 draws also shows.
    EXPECT_NE(r.testo.find("Estratti " + std::string(26, ' ') + "[ 1 ]    " + std::string(40, ' ') + "25,000  %\n"),
              std::string::npos);
    EXPECT_NE(r.testo.find("Elaborazione terminata : elaborate 4   Estrazioni\n"), std::string::npos);

    // All wheels: the same list on ten wheels, so a sorte can pass 100 %.
    const auto tutte = Fatta(false, {{11, {1, 2}}}, 1);
    r = qn::VerificaPrevisioneStatistica(s, tutte, 1, 2);
    // The ambo comes from wheel 2, which has 1 and 2 in draw 2; wheel 1 has neither of them there.
    EXPECT_EQ(r.conteggi[2], 1);
    EXPECT_NE(r.testo.find("Previsione per Tutte le Ruote\n"), std::string::npos);
    // Wheel 3 now brings a second ambo, and wheel 4 a single hit on 1. The snapshot s2 is built
    // after these changes, so the checks that need them must use it and not s.
    qntest::ImpostaRuota(v[1], 3, {1, 2, 7, 8, 9});
    qntest::ImpostaRuota(v[1], 4, {1, 7, 8, 9, 10});
    const auto s2 = qntest::IstantaneaDa(v);
    r = qn::VerificaPrevisioneStatistica(s2, tutte, 1, 2);
    EXPECT_EQ(r.conteggi, (std::array<int64_t, 6>{0, 1, 2, 0, 0, 0}));
    // Two ambi in one draw: the divisor is the number of draws, not of wheels examined, hence 200
    // %.
    EXPECT_NE(r.testo.find("[ 2 ]    " + std::string(40, ' ') + "200,000  %\n"), std::string::npos);

    // The complete check counts the all-wheel list from two hits on: its single hit on GE
    // leaves no trace; a block without numbers is no list.
    std::vector<std::pair<int, std::vector<int>>> blocchi;
    for (int w = 1; w <= 10; ++w) blocchi.push_back({w, {}});
    blocchi.push_back({11, {1, 2}});
    r = qn::VerificaPrevisioneStatistica(s2, Fatta(true, blocchi, 1), 1, 2);
    // Same draw and same list as before, yet the estratto is gone: inside a complete prediction
    // the all-wheel block needs two hits on one wheel. The ten empty blocks do not even produce a
    // line for a negative result.
    EXPECT_EQ(r.conteggi, (std::array<int64_t, 6>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r.testo.find("GE"), std::string::npos);
    EXPECT_NE(r.testo.find("Tutte          Ambo     1 - 2 - \n"), std::string::npos);
    EXPECT_EQ(r.testo.find("Esito negativo"), std::string::npos);

    // With base and last draw both 3 there is no draw to check. This is an exception, unlike a
    // range that runs past the archive, which still returns a report.
    EXPECT_THROW(qn::VerificaPrevisioneStatistica(s, bari, 3, 3), std::invalid_argument);
    // A draw the archive does not hold ends the report with the failure line.
    r = qn::VerificaPrevisioneStatistica(s, bari, 1, 9);
    // The archive ends at draw 5 and the range asks for 9. Callers must look at completo before
    // they use the counters, which cover only part of the range.
    EXPECT_FALSE(r.completo);
    // The failure line must be the very last thing in the text; the extra 1 is its newline.
    EXPECT_EQ(r.testo.substr(r.testo.size() - qn::TestoVerificaIncompleta.size() - 1),
              std::string(qn::TestoVerificaIncompleta) + "\n");
    EXPECT_EQ(r.testo.find("Elaborazione terminata"), std::string::npos);

    // Three decimals, rounded and with a decimal comma: 2 / 3 gives 66,667 and not 66,666. Values
    // above 100 are printed as they are.
    for (auto [c, d, t] : std::vector<std::tuple<int, int, const char*>>{
             {1, 3, "33,333"}, {2, 3, "66,667"}, {0, 7, "0,000"}, {15, 10, "150,000"}, {1, 8, "12,500"}})
        EXPECT_EQ(qn::TestoPercentualeVerifica(c, d), t);
}

// ---- Nostradamus ---------------------------------------------------------------------

TEST(Nostradamus, AmbiDaiProdotti) {
    struct Riga {
        int prodotto;
        int x, y;  // 0: refused
    };
    // The first two digits give one number and the remaining digits the other: 276 splits into 27
    // and 6. An ending of 0 or 00 stands for 90, and one above 90 loses 90, so 1394 gives 13 and
    // 94 − 90 = 4. Products below 100 are refused, as are those that would pair a number with
    // itself: 900 would give 90 twice, and 944 would give 4 twice once 90 is taken off 94.
    for (const auto c : {Riga{276, 27, 6}, Riga{1394, 13, 4}, Riga{3752, 37, 52}, Riga{6942, 69, 42}, Riga{180, 18, 90},
                         Riga{1100, 11, 90}, Riga{900, 0, 0}, Riga{966, 0, 0}, Riga{944, 0, 0}, Riga{99, 0, 0},
                         Riga{100, 10, 90}, Riga{8100, 81, 90}, Riga{4590, 45, 90}, Riga{8010, 80, 10}}) {
        const auto a = qn::AmboDaProdotto(c.prodotto);
        if (c.x == 0) {
            EXPECT_FALSE(a) << c.prodotto;
        } else {
            // Has to stop the test when there is no pair, because the next lines dereference the
            // optional.
            ASSERT_TRUE(a) << c.prodotto;
            EXPECT_EQ(a->first, c.x) << c.prodotto;
            EXPECT_EQ(a->second, c.y) << c.prodotto;
        }
    }
}

TEST(Nostradamus, Vertibili) {
    // The two digits are swapped and the result is a two-character text, so 1 gives 10 and 10
    // gives 01. Where the swap would give the number itself or go above 90, the result is ten
    // lower: 22 gives 12, and 19 gives 81 instead of 91. Different numbers can share a result, as
    // 10 and 11 do, so the step cannot be undone. Entry 0 is only there to let n be the index.
    const char* attesi[91] = {
        "",   "10", "20", "30", "40", "50", "60", "70", "80", "90",  // 1..9
        "01", "01", "21", "31", "41", "51", "61", "71", "81", "81",  // 10..19
        "02", "12", "12", "32", "42", "52", "62", "72", "82", "82",  // 20..29
        "03", "13", "23", "23", "43", "53", "63", "73", "83", "83",  // 30..39
        "04", "14", "24", "34", "34", "54", "64", "74", "84", "84",  // 40..49
        "05", "15", "25", "35", "45", "45", "65", "75", "85", "85",  // 50..59
        "06", "16", "26", "36", "46", "56", "56", "76", "86", "86",  // 60..69
        "07", "17", "27", "37", "47", "57", "67", "67", "87", "87",  // 70..79
        "08", "18", "28", "38", "48", "58", "68", "78", "78", "88",  // 80..89
        "09"};
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(qn::Vertibile(n), attesi[n]) << n;
}

// 27 draws of nothing notable, then the two draws of the worked example on BA.
std::vector<qn::RecordEstrazione> Esempio(int prima = 30) {
    std::vector<qn::RecordEstrazione> v;
    // Draw i sits at index i − 1, so F is v[prima - 1] and v[prima - k] is draw F − k + 1. The
    // calls below place the special draws by that rule, and they need prima to be at least 11.
    for (int i = 1; i <= prima; ++i) {
        auto e = qntest::EstrazioneVuota(i);
        qntest::ImpostaRuota(e, 1, {1, 2, 3, 5, 7});
        // Wheel 2 keeps this filler in every draw, F − 1 and F included. Its products are then too
        // small to split, which the refused cases rely on.
        qntest::ImpostaRuota(e, 2, {1, 2, 3, 5, 7});
        v.push_back(e);
    }
    qntest::ImpostaRuota(v[prima - 3], 1, {60, 12, 33, 35, 36});   // F − 2: vertibile 60 of 06
    qntest::ImpostaRuota(v[prima - 9], 1, {31, 1, 2, 3, 5});       // vertibile 31 of 13
    // Each number is multiplied by the one in the next position of draw F: 12 × 23 = 276, 34 × 41
    // = 1394, 56 × 67 = 3752, 78 × 89 = 6942. The last number here and the first of draw F enter
    // no product.
    qntest::ImpostaRuota(v[prima - 2], 1, {12, 34, 56, 78, 90});   // F − 1
    qntest::ImpostaRuota(v[prima - 1], 1, {5, 23, 41, 67, 89});    // F
    // Draw F − 9 puts the pair 37 - 52 inside the 25-draw window but outside the 5-draw one, so
    // one filter finds it and the other does not. It also holds 40, whose partner 31 is in another
    // draw, so no ambo vertibile arises for 13 - 04.
    qntest::ImpostaRuota(v[prima - 10], 1, {37, 52, 40, 44, 46});  // ambo 37 - 52, vertibili 31 - 40 apart
    qntest::ImpostaRuota(v[prima - 11], 1, {73, 25, 48, 49, 50});  // ambo vertibile of 37 - 52
    return v;
}

TEST(Nostradamus, EsempioDelMetodo) {
    const auto s = qntest::IstantaneaDa(Esempio());
    const auto e = qn::MetodoNostradamus(s, 3, 30, 1);
    ASSERT_EQ(e.messaggio, "");
    const qn::Data d = s.data(30);
    // Weekday and date are read back from the synthetic archive, so the expected heading does not
    // depend on how the helper assigns dates.
    const std::string giorno(qn::NomeGiornoBreve(qn::GiornoSettimana(d.Giorno, d.Mese, d.Anno)));
    // Numbers never drawn show a delay of 30, all the draws up to F, even though the range starts
    // at draw 3; 37 and 52, last out in draw 21, show 30 − 21 = 9. Each filter has a pair placed
    // by Esempio to set it off, except the 5-draw one, where all pairs stay negative. The filters
    // only report: a pair that one of them marks is still listed by the next.
    const std::string atteso =
        "Elaborazione del : " + giorno + " " + std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" +
        std::to_string(d.Anno) + " ( 30 )\n"
        "Previsione valida per la Ruota di :BA\n"
        " \n"
        "Moltiplicazione ambate\n"
        "276\n1394\n3752\n6942\n"
        "----- GRUPPO AMBI PRINCIPALI ------\n"
        "27 - 06  Rit= 30 - 30\n"
        "13 - 04  Rit= 30 - 30\n"
        "37 - 52  Rit= 9 - 9\n"
        "69 - 42  Rit= 30 - 30\n"
        "eliminare ambi con ritardatari superiori a 30 estrazioni\n"
        "eliminare ambi composti dalla stessa decina\n"
        " \n"
        "----SCRIVO VERTIBILI----\n"
        "72 - 60\n31 - 40\n73 - 25\n86 - 24\n"
        " \n"
        "---- FILTRO GRUPPI AMBI TROVATI NELLE 25 ESTRAZIONI RETROATTIVE----\n"
        "27 - 06 nessun ambo nelle 25 estrazioni precedenti\n"
        "13 - 04 nessun ambo nelle 25 estrazioni precedenti\n"
        "37 - 52 Trovato ambo nelle 25 estrazioni precedenti\n"
        "69 - 42 nessun ambo nelle 25 estrazioni precedenti\n"
        " eliminare ambi che sono sortiti nelle 25 estrazioni precedenti\n"
        "\n"
        "---- FILTRO GRUPPI AMBI VERTIBILI TROVATI NELLE 12 ESTRAZIONI RETROATTIVE----\n"
        "27 - 06 nessun ambo vertibile nelle 12 estrazioni precedenti\n"
        "13 - 04 nessun ambo vertibile nelle 12 estrazioni precedenti\n"
        "37 - 52 Trovato ambo vertibile nelle 12 estrazioni precedenti\n"
        "69 - 42 nessun ambo vertibile nelle 12 estrazioni precedenti\n"
        " eliminare ambi che hanno sortito ambo vertibile nelle 12 estrazioni  precedenti\n"
        " \n"
        "---- FILTRO GRUPPI PRESENZA NELLE 5 ESTRAZIONI RETROATTIVE----\n"
        "27 - 06 non \xC3\xA8 uscito un numero nelle 5 estrazioni precedenti\n"
        "13 - 04 non \xC3\xA8 uscito un numero nelle 5 estrazioni precedenti\n"
        "37 - 52 non \xC3\xA8 uscito un numero nelle 5 estrazioni precedenti\n"
        "69 - 42 non \xC3\xA8 uscito un numero nelle 5 estrazioni precedenti\n"
        " eliminare ambi con uscita di almeno un numero nelle 5 estrazioni  precedenti\n"
        " \n"
        "FILTRO GRUPPI VERTIBILI NELLE 2 ESTRAZIONI RETROATTIVE\n"
        "27 - 06  uscito almeno un vertibile nelle 2 estrazioni precedenti\n"
        "13 - 04  non \xC3\xA8 uscito un vertibile nelle 2 estrazioni precedenti\n"
        "37 - 52  non \xC3\xA8 uscito un vertibile nelle 2 estrazioni precedenti\n"
        "69 - 42  non \xC3\xA8 uscito un vertibile nelle 2 estrazioni precedenti\n"
        " eliminare ambi con uscita di almeno un vertibile nelle 2 estrazioni  precedenti";
    EXPECT_EQ(e.testo, atteso);
}

TEST(Nostradamus, CasiRifiutati) {
    const auto s = qntest::IstantaneaDa(Esempio());
    // A range of exactly 28 draws runs; one draw less gives the range message.
    EXPECT_EQ(qn::MetodoNostradamus(s, 3, 30, 1).messaggio, "");
    // From 4 to 30 there are 27 draws, one short of the minimum.
    EXPECT_EQ(qn::MetodoNostradamus(s, 4, 30, 1).messaggio, qn::MessaggioIntervalloNostradamus);
    // Wheel CA: 1·2, 2·3, ... are products below 100.
    EXPECT_EQ(qn::MetodoNostradamus(s, 3, 30, 2).messaggio, qn::MessaggioProdottoNostradamus);
    // A wheel not drawn in draw F − 1, or in one of the 25 draws before F.
    auto v = Esempio();
    // Five zeros mean a wheel not drawn. Index 28 is draw 29, which supplies one factor of every
    // product.
    qntest::ImpostaRuota(v[28], 1, {0, 0, 0, 0, 0});
    EXPECT_EQ(qn::MetodoNostradamus(qntest::IstantaneaDa(v), 3, 30, 1).messaggio, qn::MessaggioEstrazioneNostradamus);
    // Starts again from a clean example, so that the message can only come from the one draw
    // changed next.
    v = Esempio();
    qntest::ImpostaRuota(v[5], 1, {0, 0, 0, 0, 0});  // draw 6 = F − 24
    EXPECT_EQ(qn::MetodoNostradamus(qntest::IstantaneaDa(v), 3, 30, 1).messaggio, qn::MessaggioEstrazioneNostradamus);
    // A pair number drawn in F shows the delay 0; the pair of 30 × 30 is refused.
    v = Esempio();
    // The first number of F − 1 and the second of F are now both 30. Their product 900 splits into
    // 90 and 90, and one refused product is enough to stop the whole method.
    qntest::ImpostaRuota(v[28], 1, {30, 34, 56, 78, 90});
    qntest::ImpostaRuota(v[29], 1, {5, 30, 41, 67, 89});
    EXPECT_EQ(qn::MetodoNostradamus(qntest::IstantaneaDa(v), 3, 30, 1).messaggio, qn::MessaggioProdottoNostradamus);
    v = Esempio();
    // Only the fifth number of F changes, so the fourth product becomes 78 × 13 = 1014, which
    // splits into 10 and 14. The same 13 also belongs to the second pair, 13 - 04, whose first
    // delay drops to 0 because the number is out in F itself.
    qntest::ImpostaRuota(v[29], 1, {5, 23, 41, 67, 13});
    const auto e = qn::MetodoNostradamus(qntest::IstantaneaDa(v), 3, 30, 1);
    EXPECT_NE(e.testo.find("\n1014\n"), std::string::npos);
    EXPECT_NE(e.testo.find("\n10 - 14  Rit= 30 - 30\n"), std::string::npos);
    EXPECT_NE(e.testo.find("\n13 - 04  Rit= 0 - 30\n"), std::string::npos);
}

TEST(Nostradamus, RitardiComeLaTabellaAttuale) {
    // On the real archive the delays are those of the current-delay table as of F.
    const auto& s = Reale();
    // Forty draws are left after F on purpose: a delay that took the end of the archive as its
    // reference, and not F, would come out different from the table.
    const int32_t fine = s.ultimo - 40;
    for (int ruota = 1; ruota <= 10; ++ruota) {
        const auto e = qn::MetodoNostradamus(s, 1, fine, ruota);
        // Real draws can give a product that is refused, and then there is no report to compare.
        // Such wheels are skipped, so the number of wheels really compared depends on the archive.
        if (!e.messaggio.empty()) continue;
        const auto t = qn::CalcolaRitardiAttuali(s, fine);
        const auto& a = s.estrazione(fine - 1).Numeri[ruota - 1];
        const auto& b = s.estrazione(fine).Numeri[ruota - 1];
        // Rebuilds only the first of the four pairs: first number of F − 1 times second number of
        // F. An empty message means that no product was refused, so this one must split.
        const auto ambo = qn::AmboDaProdotto(a[0] * b[1]);
        ASSERT_TRUE(ambo);
        // The table is asked with the number first and the wheel second. Only the delay part of
        // the line is searched for, without the pair in front of it.
        EXPECT_NE(e.testo.find("  Rit= " + std::to_string(t(ambo->first, ruota)) + " - " +
                               std::to_string(t(ambo->second, ruota)) + "\n"),
                  std::string::npos);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
