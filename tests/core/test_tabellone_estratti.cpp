#include <gtest/gtest.h>

#include "Sintetico.h"
#include "SinteticoRuote.h"
#include "stats/TabelloneEstratti.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

void ConfrontaConIlConteggio(const Istantanea& s, int32_t inizio, int32_t fine) {
    qn::Avanzamento av;
    SCOPED_TRACE("da " + std::to_string(inizio) + " a " + std::to_string(fine));
    const auto r = CalcolaTabelloneEstratti(s, inizio, fine, av);
    const auto atteso = qntest::rif::TabelloneContando(s, inizio, fine);
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= RuotaTabelloneTutte; ++w) {
            const auto& a = atteso[n][w];
            const auto& x = r(n, w);
            ASSERT_EQ(std::tie(x.ritardo, x.storico, x.sortite), std::tie(a.ritardo, a.storico, a.sortite))
                << "numero " << n << " ruota " << w;
        }
}

}  // namespace

TEST(TabelloneEstratti, ArchivioRealeComeIlConteggio) {
    const auto& s = qntest::rif::ArchivioReale();
    ConfrontaConIlConteggio(s, 1, s.ultimo);
    ConfrontaConIlConteggio(s, 3000, 3600);
    ConfrontaConIlConteggio(s, s.ultimo, s.ultimo);
}

TEST(TabelloneEstratti, ArchiviSinteticiConRuoteNonEstratte) {
    for (uint32_t seme = 1; seme <= 6; ++seme) {
        // With half the wheels missing, BA and VE are often both missing.
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(300, seme, 30, 0.5));
        ConfrontaConIlConteggio(s, 1, 300);
        ConfrontaConIlConteggio(s, 120, 140);
    }
}

TEST(TabelloneEstratti, CasiPiccoli) {
    qn::Avanzamento av;
    // Draw 1: 7 on CA and on VE. Draw 2: only NA drawn (BA and VE not): ignored.
    // Draw 3: BA drawn without 7. Draw 4: 7 on BA.
    std::vector<RecordEstrazione> v(4);
    for (int i = 0; i < 4; ++i) v[i] = EstrazioneVuota(i + 1);
    ImpostaRuota(v[0], 2, {7, 1, 2, 3, 4});
    ImpostaRuota(v[0], 10, {5, 6, 7, 8, 9});
    ImpostaRuota(v[1], 6, {7, 11, 12, 13, 14});
    ImpostaRuota(v[2], 1, {21, 22, 23, 24, 25});
    ImpostaRuota(v[3], 1, {7, 31, 32, 33, 34});
    const auto s = IstantaneaDa(v);
    const auto r = CalcolaTabelloneEstratti(s, 1, 4, av);
    EXPECT_EQ(r.estrazioniContate, 3);
    EXPECT_EQ(r(7, 6).sortite, 0);   // the NA outing of the ignored draw
    EXPECT_EQ(r(7, 6).ritardo, 0);
    EXPECT_EQ(r(7, 11).sortite, 3);  // two wheels of draw 1, then BA
    EXPECT_EQ(r(7, 11).ritardo, 0);
    EXPECT_EQ(r(7, 11).storico, 1);  // draw 3 only, the ignored draw adds nothing
    EXPECT_EQ(r(7, 1).storico, 1);   // BA drawn in draw 3 before the outing
    EXPECT_EQ(r(7, 1).ritardo, 0);
    EXPECT_EQ(r(7, 10).ritardo, 0);  // VE not drawn since draw 1
    EXPECT_EQ(r(7, 2).ritardo, 0);
    EXPECT_EQ(r(90, 1).ritardo, 2);  // never out: the draws with BA drawn
    EXPECT_EQ(r(90, 11).ritardo, 3);
    EXPECT_EQ(r(90, 11).storico, 0);

    // One counting draw.
    const auto u = CalcolaTabelloneEstratti(s, 1, 1, av);
    EXPECT_EQ(u(7, 11).sortite, 2);
    EXPECT_EQ(u(7, 11).storico, 0);
    EXPECT_EQ(u(7, 2).ritardo, 0);
    EXPECT_EQ(u(90, 2).ritardo, 1);
    EXPECT_EQ(u(90, 1).ritardo, 0);  // BA not drawn
}

// The grid holds the board's figures beside their numbers, in the order shown, with the
// marker of the sorted column in its heading.
TEST(TabelloneEstratti, GrigliaDelRisultato) {
    qn::Avanzamento av;
    const auto& s = qntest::rif::ArchivioReale();
    const auto r = CalcolaTabelloneEstratti(s, s.ultimo - 300, s.ultimo, av);
    constexpr ColoreRGB chiaro{250, 240, 230}, argento{192, 192, 192}, grigio{128, 128, 128},
        grigioChiaro{224, 224, 224}, rosso{255, 0, 0}, ciano{0, 255, 255}, bianco{255, 255, 255};
    struct Caso {
        OrdineColonne ordine;
        std::array<const char*, 4> titoli;  // headings of columns 0, 1, 2 and 33
    };
    for (const Caso& c : {Caso{{}, {"Es=", "Ri=", "St=", "So="}}, Caso{{1, true}, {"Es=", "Ri\u00ab", "St=", "So="}},
                          Caso{{33, false}, {"Es=", "Ri=", "St=", "So\u00bb"}},
                          Caso{{0, false}, {"Es\u00bb", "Ri=", "St=", "So="}}}) {
        SCOPED_TRACE("colonna " + std::to_string(c.ordine.colonna));
        std::array<int, 90> numeri{};
        for (int n = 1; n <= 90; ++n) numeri[std::size_t(n - 1)] = n;
        if (c.ordine.colonna >= 0) OrdinaTabellone(numeri, r, c.ordine.colonna, c.ordine.crescente);
        const TabellaCelle t = TabellaTabelloneEstratti(&r, numeri, c.ordine, chiaro);
        ASSERT_EQ(t.righe, 92);
        ASSERT_EQ(t.colonne, ColonneTabellone);
        EXPECT_EQ(t(1, 0), c.titoli[0]);
        EXPECT_EQ(t(1, 1), c.titoli[1]);
        EXPECT_EQ(t(1, 2), c.titoli[2]);
        EXPECT_EQ(t(1, 33), c.titoli[3]);
        for (int i = 0; i < 90; ++i) {
            const int n = numeri[std::size_t(i)];
            EXPECT_EQ(t(i + 2, 0), std::to_string(n));
            EXPECT_EQ(t.at(i + 2, 0).valore, n);
            for (int w = 1; w <= RuotaTabelloneTutte; ++w) {
                const ValoriTabellone& v = r(n, w);
                const std::array<int32_t, 3> attesi{v.ritardo, v.storico, v.sortite};
                for (int k = 0; k < 3; ++k) {
                    const CellaTabella& x = t.at(i + 2, 3 * w - 2 + k);
                    ASSERT_EQ(x.testo, std::to_string(attesi[std::size_t(k)])) << n << " " << w << " " << k;
                    ASSERT_EQ(x.valore, attesi[std::size_t(k)]);
                }
            }
        }
    }

    const TabellaCelle t = TabellaTabelloneEstratti(&r, {}, {}, chiaro);
    for (int w = 1; w <= RuotaTabelloneTutte; ++w)
        for (int c = 3 * w - 2; c <= 3 * w; ++c) EXPECT_EQ(t(0, c), NomiRuoteEstesi()[std::size_t(w)]);
    EXPECT_EQ(t(0, 0), "");
    EXPECT_EQ(t.righeFisse, 2);
    EXPECT_EQ(t.colonneFisse, 0);
    EXPECT_TRUE(t.unisci);
    EXPECT_EQ(t.unisciRighe, std::vector<bool>{true});
    EXPECT_FALSE(t.unisciColonne[0]);
    EXPECT_TRUE(t.unisciColonne[1]);
    EXPECT_TRUE(t.unisciColonne[33]);
    // Colours: headings, number column, BA (first wheel) on the light colour, CA on
    // silver, FI light again, "Tutte" white on grey.
    struct Colore {
        int riga, colonna;
        std::optional<ColoreRGB> sfondo, colore;
    };
    for (const Colore& c :
         {Colore{0, 0, grigioChiaro, rosso}, Colore{1, 33, grigioChiaro, rosso}, Colore{2, 0, grigio, ciano},
          Colore{91, 0, grigio, ciano}, Colore{2, 1, chiaro, {}}, Colore{50, 3, chiaro, {}}, Colore{50, 4, argento, {}},
          Colore{50, 7, chiaro, {}}, Colore{50, 30, argento, {}}, Colore{50, 31, grigio, bianco},
          Colore{91, 33, grigio, bianco}}) {
        EXPECT_EQ(t.at(c.riga, c.colonna).sfondo, c.sfondo) << c.riga << " " << c.colonna;
        EXPECT_EQ(t.at(c.riga, c.colonna).colore, c.colore) << c.riga << " " << c.colonna;
    }
    // Without a result: the numbers, no figures.
    std::array<int, 90> numeri{};
    for (int n = 1; n <= 90; ++n) numeri[std::size_t(n - 1)] = 91 - n;
    const TabellaCelle vuota = TabellaTabelloneEstratti(nullptr, numeri, {}, chiaro);
    EXPECT_EQ(vuota(2, 0), "90");
    EXPECT_EQ(vuota(91, 0), "1");
    EXPECT_EQ(vuota(2, 1), "");
    EXPECT_FALSE(vuota.at(2, 1).valore);
    EXPECT_EQ(vuota.at(2, 1).sfondo, chiaro);
    EXPECT_EQ(vuota(1, 1), "Ri=");
}

}  // namespace QN_FILE_PROVA
