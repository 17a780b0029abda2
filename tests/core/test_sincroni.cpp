#include <gtest/gtest.h>

#include "Sintetico.h"
#include "SinteticoRuote.h"
#include "stats/RitardoSincroni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

void ConfrontaConIlCammino(const Istantanea& s, int32_t inizio, int32_t fine) {
    qn::Avanzamento av;
    SCOPED_TRACE("da " + std::to_string(inizio) + " a " + std::to_string(fine));
    const auto r = CalcolaSincroni(s, inizio, fine, av);
    const auto atteso = qntest::rif::SincroniCamminando(s, inizio, fine);
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int k = 1; k <= LivelliSincroni; ++k) {
            const auto& c = r.cella(w, k);
            const auto& a = atteso[w][k];
            SCOPED_TRACE("ruota " + std::to_string(w) + " livello " + std::to_string(k));
            EXPECT_EQ(c.quantita, a.quantita);
            EXPECT_EQ(c.quantitaStorica, a.quantitaStorica);
            EXPECT_EQ(c.storico, a.storico);
            EXPECT_EQ(c.testoNumeri(), a.numeri);
            // A level no draw has as of the last draw shows no delay where some draw of the
            // range had it, and 0 where none ever did.
            if (c.quantita > 0 || c.quantitaStorica == 0) {
                EXPECT_EQ(c.ritardo, a.ritardo);
            } else {
                EXPECT_FALSE(c.ritardo.has_value());
            }
            // The numbers row: the standing numbers of the draw of "Rit.", none where no draw
            // has the level.
            EXPECT_EQ(static_cast<int>(c.numeri.size()), c.quantita > 0 ? k : 0);
        }
}

}  // namespace

TEST(Sincroni, ArchivioRealeComeIlCammino) {
    const auto& s = qntest::rif::ArchivioReale();
    ConfrontaConIlCammino(s, 10500, s.ultimo);
    ConfrontaConIlCammino(s, 1, 400);          // early archive: walks down to draw 1
    ConfrontaConIlCammino(s, 3300, 3700);      // two wheels join the archive
    ConfrontaConIlCammino(s, 7000, 7000);
}

TEST(Sincroni, ArchiviSinteticiConRuoteNonEstratte) {
    for (uint32_t seme = 1; seme <= 6; ++seme) {
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(220, seme, seme % 2 ? 25 : 90, 0.3));
        ConfrontaConIlCammino(s, 1, 220);
        ConfrontaConIlCammino(s, 100, 180);
    }
}

// Cagliari and Genova joined the archive later: over draws 150 to 200 no draw of theirs has
// any level, and "Rit." reads 0 on all five.
TEST(Sincroni, RuoteNonAncoraEstratteHannoRitardoZero) {
    qn::Avanzamento av;
    const auto& s = qntest::rif::ArchivioReale();
    const auto r = CalcolaSincroni(s, 150, 200, av);
    const TabellaCelle t = TabellaSincroni(r);
    for (int w : {2, 4})
        for (int k = 1; k <= LivelliSincroni; ++k) {
            SCOPED_TRACE(testing::Message() << "ruota " << w << " livello " << k);
            EXPECT_EQ(r.cella(w, k).quantitaStorica, 0);
            EXPECT_EQ(r.cella(w, k).ritardo, 0);
            EXPECT_EQ(t.at(2 * w - 2, 4 * k - 4).testo, "0");
        }
}

TEST(Sincroni, UnaSolaEstrazione) {
    qn::Avanzamento av;
    const auto& s = qntest::rif::ArchivioReale();
    const auto r = CalcolaSincroni(s, s.ultimo, s.ultimo, av);
    for (int w = 1; w <= NumeroRuote; ++w) {
        for (int k = 1; k <= LivelliSincroni; ++k) {
            const auto& c = r.cella(w, k);
            EXPECT_EQ(c.storico, c.ritardo.value_or(0));
            EXPECT_EQ(c.quantitaStorica, c.quantita);
        }
        // The last draw itself stands at level 5, delay 0, with its five numbers in order.
        const auto& c5 = r.cella(w, 5);
        EXPECT_GE(c5.quantita, 1);
        const auto& n = s.estrazione(s.ultimo).Numeri[w - 1];
        if (c5.ritardo == 0) {
            EXPECT_EQ(c5.numeri, (std::vector<int>{n[0], n[1], n[2], n[3], n[4]}));
        }
    }
}

TEST(Sincroni, CasiPiccoli) {
    qn::Avanzamento av;
    // Draw 1: BA 1 2 3 4 5. Draw 2: BA not drawn. Draw 3: BA 1 2 6 7 8, and CA with a
    // number twice (6 6 7 8 9).
    auto d1 = EstrazioneVuota(1), d2 = EstrazioneVuota(2), d3 = EstrazioneVuota(3);
    ImpostaRuota(d1, 1, {1, 2, 3, 4, 5});
    ImpostaRuota(d3, 1, {1, 2, 6, 7, 8});
    ImpostaRuota(d3, 2, {6, 6, 7, 8, 9});
    const auto s = IstantaneaDa({d1, d2, d3});

    auto r = CalcolaSincroni(s, 3, 3, av);
    // BA: draw 3 at level 5 (delay 0), draw 1 at level 3 with 3 4 5 (delay 2).
    EXPECT_EQ(r.cella(1, 5).ritardo, 0);
    EXPECT_EQ(r.cella(1, 3).ritardo, 2);
    EXPECT_EQ(r.cella(1, 3).testoNumeri(), "3 4 5 ");
    EXPECT_EQ(r.cella(1, 3).quantita, 1);
    EXPECT_EQ(r.cella(1, 4).ritardo, 0);  // no draw of the range ever had level 4
    EXPECT_EQ(r.cella(1, 4).quantita, 0);
    // CA: the repeated number counts once, so level 5 never occurs: its delay reads 0.
    EXPECT_EQ(r.cella(2, 4).ritardo, 0);
    EXPECT_EQ(r.cella(2, 4).numeri, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(r.cella(2, 5).quantita, 0);
    EXPECT_EQ(r.cella(2, 5).ritardo, 0);
    // FI, never drawn: 0 on every level.
    for (int k = 1; k <= LivelliSincroni; ++k) EXPECT_EQ(r.cella(3, k).ritardo, 0) << k;

    // As of draw 2 (BA not drawn there) draw 1 stands whole at delay 1.
    r = CalcolaSincroni(s, 2, 2, av);
    EXPECT_EQ(r.cella(1, 5).ritardo, 1);
    EXPECT_EQ(r.cella(1, 5).quantita, 1);

    // Over draws 1..3 level 5 of BA peaked at delay 1 with one draw, level 3 at 2.
    r = CalcolaSincroni(s, 1, 3, av);
    EXPECT_EQ(r.cella(1, 5).storico, 1);
    EXPECT_EQ(r.cella(1, 5).quantitaStorica, 1);
    EXPECT_EQ(r.cella(1, 3).storico, 2);
    ConfrontaConIlCammino(s, 1, 3);

    // A level an earlier draw of the range had and none has as of its last draw: no delay.
    // Draw 4: CA 6 10 11 12 13, so CA's draw 3 falls from level 4 to 3.
    auto d4 = EstrazioneVuota(4);
    ImpostaRuota(d4, 2, {6, 10, 11, 12, 13});
    const auto s4 = IstantaneaDa({d1, d2, d3, d4});
    r = CalcolaSincroni(s4, 3, 4, av);
    EXPECT_EQ(r.cella(2, 4).quantita, 0);
    EXPECT_EQ(r.cella(2, 4).quantitaStorica, 1);
    EXPECT_FALSE(r.cella(2, 4).ritardo.has_value());
    EXPECT_EQ(r.cella(2, 3).ritardo, 1);
    ConfrontaConIlCammino(s4, 3, 4);
}

// The window's block: where each figure sits, "Rit." 0 for a level no draw ever had, the
// marks of "Rit.", of the numbers row and of the even levels.
TEST(Sincroni, TabellaDellaFinestra) {
    qn::Avanzamento av;
    auto d1 = EstrazioneVuota(1), d3 = EstrazioneVuota(3);
    ImpostaRuota(d1, 1, {1, 2, 3, 4, 5});
    ImpostaRuota(d3, 1, {1, 2, 6, 7, 8});
    const auto s = IstantaneaDa({d1, EstrazioneVuota(2), d3});
    const auto r = CalcolaSincroni(s, 3, 3, av);
    const TabellaCelle t = TabellaSincroni(r);
    ASSERT_EQ(t.righe, 20);
    ASSERT_EQ(t.colonne, 20);
    constexpr ColoreRGB RossoScuro{128, 0, 0}, GrigioChiaro{224, 224, 224};
    struct Caso {
        int riga, colonna;
        const char* testo;
        std::optional<int64_t> valore;
        bool grassetto;
        std::optional<ColoreRGB> colore, sfondo;
    };
    const Caso casi[] = {
        {0, 8, "2", 2, true, RossoScuro, std::nullopt},         // BA level 3 "Rit."
        {0, 9, "2", 2, false, std::nullopt, std::nullopt},      // "Sto."
        {0, 10, "1", 1, false, std::nullopt, std::nullopt},     // "Qt."
        {1, 8, "3 4 5 ", std::nullopt, true, std::nullopt, std::nullopt},
        {1, 11, "3 4 5 ", std::nullopt, true, std::nullopt, std::nullopt},
        {0, 12, "0", 0, true, RossoScuro, GrigioChiaro},  // level 4: never had, even level
        {0, 14, "0", 0, false, std::nullopt, GrigioChiaro},         // its "Qt."
        {1, 15, "", std::nullopt, true, std::nullopt, GrigioChiaro},
        {0, 16, "0", 0, true, RossoScuro, std::nullopt},        // level 5: delay 0
        {1, 16, "1 2 6 7 8 ", std::nullopt, true, std::nullopt, std::nullopt},
        {2, 0, "0", 0, true, RossoScuro, std::nullopt},          // CA never drawn: delay 0
        {19, 7, "", std::nullopt, true, std::nullopt, GrigioChiaro},  // VE numbers, level 2
    };
    for (const Caso& c : casi) {
        const CellaTabella& x = t.at(c.riga, c.colonna);
        SCOPED_TRACE(testing::Message() << c.riga << "," << c.colonna);
        EXPECT_EQ(x.testo, c.testo);
        EXPECT_EQ(x.valore, c.valore);
        EXPECT_EQ(x.grassetto, c.grassetto);
        EXPECT_EQ(x.colore, c.colore);
        EXPECT_EQ(x.sfondo, c.sfondo);
        EXPECT_EQ(x.punti, 0);
    }
}

// The grid the figures go into: each wheel's two rows carry its name, level k's four
// columns its heading, and the fill of the heading grid is the one the figures bring, so
// loading them leaves no cell of another shade.
TEST(Sincroni, GrigliaDelleCifre) {
    qn::Avanzamento av;
    const auto& s = qntest::rif::ArchivioReale();
    const TabellaCelle g = IntestazioneSincroni();
    const TabellaCelle t = TabellaSincroni(CalcolaSincroni(s, s.ultimo - 200, s.ultimo, av));
    ASSERT_EQ(g.righe, 3 + t.righe);
    ASSERT_EQ(g.colonne, 1 + t.colonne);
    EXPECT_EQ(g.righeFisse, 3);
    EXPECT_EQ(g.colonneFisse, 1);
    for (int c = 1; c < g.colonne; ++c) {
        const int livello = (c - 1) / 4 + 1;
        EXPECT_EQ(g(1, c), "Livello " + std::to_string(livello));
        for (int r = 3; r < g.righe; ++r) ASSERT_EQ(g.at(r, c).sfondo, t.at(r - 3, c - 1).sfondo) << r << "," << c;
    }
    const std::array<const char*, 4> campi{"Rit.", "Sto.", "Qt.", "Qt/S"};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g(2, c), campi[std::size_t(c - 1)]);
    EXPECT_EQ(g(2, 17), "Rit.");
    for (int w = 1; w <= NumeroRuote; ++w) {
        EXPECT_EQ(g(2 * w + 1, 0), NomiRuoteEstesi()[std::size_t(w)]);
        EXPECT_EQ(g(2 * w + 2, 0), NomiRuoteEstesi()[std::size_t(w)]);
        // The numbers row joins across the level's four equal cells; the figures row does not.
        EXPECT_TRUE(g.unisciRighe[std::size_t(2 * w + 2)]);
        EXPECT_FALSE(g.unisciRighe[std::size_t(2 * w + 1)]);
    }
}

TEST(Sincroni, FermataSegnaIlRisultatoIncompleto) {
    const auto& s = qntest::rif::ArchivioReale();
    qn::Avanzamento stop;
    stop.Ferma();
    EXPECT_THROW(CalcolaSincroni(s, 1, s.ultimo, stop), LavoroFermato);
    // A range too short to reach a stop point runs to its end.
    EXPECT_NO_THROW(CalcolaSincroni(s, 100, 110, stop));
}

}  // namespace QN_FILE_PROVA
