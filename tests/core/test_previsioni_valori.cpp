// The presence values of the fast prediction and of the prediction manager, against the
// straightforward version on the real archive and on synthetic archives with wheels not
// drawn; the fast prediction's texts and records.

#include <gtest/gtest.h>

#include <cmath>

#include "ArchivioReale.h"
#include "PrevisioniForzaBruta.h"
#include "Sintetico.h"
#include "predictions/ValoriPrevisione.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::FormaTutte;
using qn::RuotaTutte;

// Runs the library's calculation and the brute-force one on the same snapshot, base draw and form,
// then compares them in stages: the whole-number state first, then the values, then the ranking.
// An ASSERT that fails leaves only this function, so the calling test goes on to its next base or
// form.
void Confronta(const qn::Istantanea& s, int32_t base, FormaTutte forma) {
    SCOPED_TRACE("base " + std::to_string(base) + (forma == FormaTutte::Somme ? " somme" : " medie"));
    const auto v = qn::CalcolaValoriPrevisione(s, base, forma);
    const auto f = qntest::ValoriForzaBruta(s, base, forma);
    EXPECT_EQ(v->ciclo, f->ciclo);
    EXPECT_EQ(v->conValori, f->conValori);
    EXPECT_EQ(v->R, f->R);
    EXPECT_EQ(v->posizione, f->posizione);
    EXPECT_EQ(v->sortite, f->sortite);
    // The sums form is compared over its first ParametriFast parameters only, the averages form
    // over all of them.
    const int parametri = forma == FormaTutte::Medie ? qn::NumeroParametri : qn::ParametriFast;
    for (int w = 1; w <= RuotaTutte; ++w)
        for (int n = 1; n <= 90; ++n)
            for (int k = 0; k < parametri; ++k) {
                const double a = v->valori[w][n][k];
                // A NaN would fail the tolerance check too, since it compares false with
                // everything; testing it first makes the failure say why.
                ASSERT_FALSE(std::isnan(a)) << w << " " << n << " " << k;
                ASSERT_NEAR(a, f->valori[w][n][k], 1e-12) << w << " " << n << " " << k;
            }
    // The ranking is compared exactly although the values may differ by 1e-12, so numbers with
    // equal values must be ordered alike by both versions.
    for (int w = 1; w <= RuotaTutte; ++w) EXPECT_EQ(qn::CinqueMigliori(*v, w), qntest::CinqueForzaBruta(*f, w)) << w;
}

TEST(ValoriPrevisione, ComeLaVersioneDirettaSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    for (int32_t base : {s.ultimo, 7440, 3850, 3575, 3574, 3000, 174, 1}) {
        for (auto forma : {FormaTutte::Somme, FormaTutte::Medie}) Confronta(s, base, forma);
        // Nothing after the base draw is read: a snapshot that ends there gives the same.
        const auto corta = qn::CostruisciIstantanea(
            std::string_view(qntest::FileArchivioReale().lotto).substr(0, static_cast<std::size_t>(base) * 106), 1, {},
            base);
        // The short snapshot holds the first `base` records of 106 bytes, 18444 bytes for base
        // 174. No tolerance here: the same code on the same draws must give identical doubles.
        EXPECT_EQ(qn::CalcolaValoriPrevisione(corta, base, FormaTutte::Somme)->valori,
                  qn::CalcolaValoriPrevisione(s, base, FormaTutte::Somme)->valori);
    }
}

TEST(ValoriPrevisione, RuoteNonEstratteEBuchi) {
    // Cagliari never drawn; the other wheels missing in about a third of the draws.
    auto estrazioni = qntest::EstrazioniCasuali(600, 11, 90, 0.3);
    // Numeri counts wheels from 0 and the results count them from 1, so index 1 here is wheel 2
    // below.
    for (auto& e : estrazioni) e.Numeri[1] = {};
    const auto s = qntest::IstantaneaDa(estrazioni);
    for (int32_t base : {600, 250, 40, 3})
        for (auto forma : {FormaTutte::Somme, FormaTutte::Medie}) Confronta(s, base, forma);

    const auto v = qn::CalcolaValoriPrevisione(s, 600, FormaTutte::Medie);
    EXPECT_FALSE(v->conValori[2]);
    // Ten wheels less Cagliari; the entry for all wheels together is not counted.
    EXPECT_EQ(v->ruoteConValori(), 9);
    // A wheel without values must hold exact zeros, not the NaN that a division by an empty count
    // would give.
    for (int n = 1; n <= 90; ++n)
        for (int k = 0; k < qn::NumeroParametri; ++k) ASSERT_EQ(v->valori[2][n][k], 0.0);

    const auto p = qn::CalcolaPrevisioneFast(s, 600, false);
    EXPECT_TRUE(p.numeri[2].empty());
    // The text keeps the name of a wheel without numbers: its two closing spaces and the eight
    // before the next name make the ten seen here. The records below leave the wheel out instead.
    EXPECT_NE(qn::TestoPrevisioneFast(p).find("        CAGLIARI          FIRENZE  "), std::string::npos);
    const auto r = qn::RecordPrevisioneFast(p);
    ASSERT_EQ(r.size(), 9u);
    for (const auto& x : r) EXPECT_NE(x.Ruota, 2);
}

TEST(ValoriPrevisione, ValoriNoti) {
    const auto& s = qntest::IstantaneaReale();
    const auto v = qn::CalcolaValoriPrevisione(s, s.ultimo, FormaTutte::Medie);
    const auto& ultima = s.estrazione(s.ultimo);
    for (int w = 1; w <= qn::NumeroRuote; ++w) {
        // Must hold before the loop below, which uses the drawn numbers as indexes.
        ASSERT_TRUE(ultima.ruotaEstratta(w - 1));
        for (int n : ultima.Numeri[w - 1]) {
            // R counts the base draw itself, so a number just drawn has 1, not 0.
            EXPECT_EQ(v->R[w][n], 1);
            // Parameter 0 is R / (R + 18): 1 / 19 for a number just drawn, and 18 / 36 = 0.5 for
            // the case R = 18 tested below.
            EXPECT_DOUBLE_EQ(v->valori[w][n][0], 1.0 / 19.0);
            EXPECT_DOUBLE_EQ(v->valori[w][n][2], 0.5);  // AL: 5 / (5 + 5)
            EXPECT_DOUBLE_EQ(v->valori[w][n][3], 0.5);  // AN: 50 / (50 + 50)
            EXPECT_DOUBLE_EQ(v->valori[w][n][8], v->livelli[w][5]);
        }
        for (int n = 1; n <= 90; ++n) {
            if (v->R[w][n] == 18) {
                EXPECT_DOUBLE_EQ(v->valori[w][n][0], 0.5);
            }
            EXPECT_LT(v->valori[w][n][1], 1.0);  // every number came out within the cycle
        }
    }
    // All wheels: Ri from the smallest R with 1.8; AM leaves Ri out.
    for (int n = 1; n <= 90; ++n) {
        int32_t minimo = v->R[1][n];
        for (int w = 2; w <= qn::NumeroRuote; ++w) minimo = std::min(minimo, v->R[w][n]);
        // With a smallest R of 1 this is 1 / 2.8, about 0.357.
        EXPECT_DOUBLE_EQ(v->valori[RuotaTutte][n][0], minimo / (minimo + 1.8));
        const auto& p = v->valori[RuotaTutte][n];
        // The eight terms may be added in another order, which can change the last bits, hence the
        // tolerance.
        EXPECT_NEAR(p[11], (p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7] + p[8]) / 8, 1e-15);
    }
}

TEST(PrevisioneFast, TestiERecord) {
    // Filled by hand, so the texts and records are checked without any calculation.
    qn::PrevisioneFast p;
    p.tutte = true;
    p.indice = 4021;
    p.data = {5, 3, 2009};
    p.numeri[RuotaTutte] = {17, 4, 88, 30, 9};
    EXPECT_EQ(qn::TestoPrevisioneFast(p),
              "      Previsione del 5/3/2009 valida per la Ruote di TUTTE : 17-4-88-30-9 ");
    auto r = qn::RecordPrevisioneFast(p);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Ruota, 11);
    EXPECT_EQ(r[0].IndiceEstrazione, 4021);
    EXPECT_EQ(r[0].Numeri[4], 9);
    // A prediction has five numbers; the slot after them must stay 0, here and in the series
    // record.
    EXPECT_EQ(r[0].Numeri[5], 0);
    auto serie = qn::SeriePrevisioneFast(p);
    ASSERT_EQ(serie.size(), 1u);
    EXPECT_EQ(qn::NumeriRecordSerie(serie[0]), (std::vector<int>{17, 4, 88, 30, 9}));
    EXPECT_EQ(serie[0][5], 0);

    // The same object is used again with numeri[RuotaTutte] still filled: the flag alone must keep
    // those numbers out, giving ten records and not eleven.
    p.tutte = false;
    std::string atteso = "Previsione del 5/3/2009 ";
    const char* nomi[] = {"BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO",
                          "NAPOLI", "PALERMO", "ROMA", "TORINO", "VENEZIA"};
    for (int w = 1; w <= 10; ++w) {
        // Each wheel gets numbers of its own, from 1-11-21-31-41 to 10-20-30-40-50, so that a
        // wheel swapped or shifted by one shows.
        p.numeri[w] = {w, w + 10, w + 20, w + 30, w + 40};
        atteso += std::string("        ") + nomi[w - 1] + "  " + std::to_string(w) + "-" + std::to_string(w + 10) + "-" +
                  std::to_string(w + 20) + "-" + std::to_string(w + 30) + "-" + std::to_string(w + 40) + " ";
    }
    EXPECT_EQ(qn::TestoPrevisioneFast(p), atteso);
    r = qn::RecordPrevisioneFast(p);
    ASSERT_EQ(r.size(), 10u);
    for (int w = 1; w <= 10; ++w) {
        EXPECT_EQ(r[w - 1].Ruota, w);
        EXPECT_EQ(r[w - 1].data(), (qn::Data{5, 3, 2009}));
        EXPECT_EQ(r[w - 1].IndiceEstrazione, 4021);
        EXPECT_EQ(r[w - 1].Numeri[0], w);
    }
    serie = qn::SeriePrevisioneFast(p);
    ASSERT_EQ(serie.size(), 10u);
    EXPECT_EQ(qn::NumeriRecordSerie(serie[9]), (std::vector<int>{10, 20, 30, 40, 50}));
}

}  // namespace

}  // namespace QN_FILE_PROVA
