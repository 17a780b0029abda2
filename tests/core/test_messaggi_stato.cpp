#include <gtest/gtest.h>

#include "stats/MessaggiStato.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {
TabellaRitardiAttuali ritardiUniformi(int16_t v) {
    TabellaRitardiAttuali t;
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 10; ++w) t.ritardo[n][w] = v;
    return t;
}
}  // namespace

TEST(MessaggiStato, RigheDalleFonti) {
    auto rit = ritardiUniformi(3);
    for (int w = 1; w <= 10; ++w) rit.ritardo[40][w] = 25;  // 40 absent everywhere for 25 draws
    rit.ritardo[7][2] = 150;                                 // CA 7
    rit.ritardo[3][2] = 101;                                 // CA 3
    rit.ritardo[88][1] = 100;                                // BA 88
    FontiTicker f;
    f.versione = "Quendrixnova   Versione 1.0";
    f.sitoWeb = "www.quendrixnova.it";
    f.testoSuper = "02/01/2009 16 19 29 34 48 64 53 34\r\n21/08/2026 12 25 27 28 39 57 42 03\r\n";
    f.ambi = "12-45Rit=310\r\n3-9Rit=290\r\n";
    f.terni = "1-2-3Rit=50\r\n4-5-6Rit=80\r\n7-8-9Rit=80\r\n";
    f.ritardi = &rit;

    const auto m = MessaggiStato(f);
    ASSERT_EQ(m.size(), 14u);
    EXPECT_EQ(m[1], "Sito web : www.quendrixnova.it ");
    EXPECT_EQ(m[2], "Ultima estrazione Superenalotto : 21/08/2026");
    EXPECT_EQ(m[3], "12 - 25 - 27 - 28 - 39 - 57   Jolly 42   Star 03");
    EXPECT_EQ(m[5], "Estratto 40    Rit=20");  // counted up to 20
    EXPECT_EQ(m[6], "Ambo 12-45Rit=310");
    EXPECT_EQ(m[7], "Terzina per ambo4-5-6Rit=80");  // the first of two equal maxima
    EXPECT_EQ(m[8], "");                             // missing file: empty line
    EXPECT_EQ(m[10], " Estratti Centenari ");
    EXPECT_EQ(m[11], "BA 88  Rit=100");
    EXPECT_EQ(m[12], "CA 3  Rit=101");
    EXPECT_EQ(m[13], "CA 7  Rit=150");

    // The ticker stops at the first empty line and starts again.
    EXPECT_EQ(ProssimaPosizioneTicker(m, 6), 7u);
    EXPECT_EQ(ProssimaPosizioneTicker(m, 7), 0u);
    EXPECT_EQ(ProssimaPosizioneTicker(m, 13), 0u);
    EXPECT_EQ(ProssimaPosizioneTicker(m, 40), 0u);
}

TEST(MessaggiStato, CasiLimite) {
    auto rit = ritardiUniformi(0);
    FontiTicker f;
    f.testoSuper = "21/08/2026 12 25";  // a short last line
    f.ritardi = &rit;
    auto m = MessaggiStato(f);
    EXPECT_EQ(m[3], "12 - 25 -  -  -  -    Jolly    Star ");
    EXPECT_EQ(m[5], "");
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(m[11], " Nessun Centenario ");

    // More absent numbers than the classic 26 slots: every one is listed.
    rit = ritardiUniformi(120);
    m = MessaggiStato(f);
    EXPECT_EQ(m.size(), 11u + 900u);

    f.testoSuper.clear();
    EXPECT_EQ(MessaggiStato(f)[2], "Ultima estrazione Superenalotto : ");
}

TEST(MessaggiStato, Pannelli) {
    EXPECT_EQ(PannelloUltimaEstrazione({21, 8, 2026}), " Ultima Estrazione : ven 21/8/2026  ");
    EXPECT_EQ(PannelloNumeroEstrazioni(10913), " Estrazioni in Archivio : 10913  ");
    EXPECT_EQ(RigaTopPiuRitardata("a\r\n\r\n"), "");
}

}  // namespace QN_FILE_PROVA
