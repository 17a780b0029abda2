// The 10eLotto window's grids: the year grid and the delay board, against the slow
// literal computation on the real archive, and the facts a user sees.

#include <gtest/gtest.h>

#include <set>

#include "ArchivioReale.h"
#include "DieciLetterali.h"
#include "Sintetico.h"
#include "boards/IndiceAnni.h"
#include "tenlotto/ArchivioDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::TabellaCelle;

::testing::AssertionResult Uguali(const TabellaCelle& a, const TabellaCelle& b) {
    if (a.righe != b.righe || a.colonne != b.colonne)
        return ::testing::AssertionFailure() << a.righe << "x" << a.colonne << " vs " << b.righe << "x" << b.colonne;
    for (int r = 0; r < a.righe; ++r)
        for (int c = 0; c < a.colonne; ++c)
            if (a(r, c) != b(r, c))
                return ::testing::AssertionFailure() << "(" << r << "," << c << "): '" << a(r, c) << "' vs '" << b(r, c) << "'";
    return ::testing::AssertionSuccess();
}

const qn::Archivio10eLotto& Vista() {
    static const qn::Archivio10eLotto v = qn::DerivaArchivio10eLotto(qntest::IstantaneaReale());
    return v;
}

int32_t Indice(const qn::Istantanea& s, int g, int m, int a) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == qn::Data{int16_t(g), int16_t(m), int16_t(a)}) return i;
    return 0;
}

// ---------------------------------------------------------------- the year grid

TEST(ArchivioDieci, OgniAnnoComeLaLetturaLetterale) {
    const auto& s = qntest::IstantaneaReale();
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(s);
    ASSERT_EQ(anni.inizio, qntest::dieci::PrimeDegliAnni(s));
    for (int k = 0; k < anni.quanti(); ++k)
        EXPECT_TRUE(Uguali(qn::GrigliaAnnoDieci(s, Vista(), anni.primaDi(k), anni.ultimaDi(k)),
                           qntest::dieci::AnnoLetterale(s, anni.primaDi(k))))
            << anni.anno[std::size_t(k)];
}

TEST(ArchivioDieci, AnniDellArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(s);
    for (int k = 0; k < anni.quanti(); ++k) {
        const int anno = anni.anno[std::size_t(k)];
        const TabellaCelle g = qn::GrigliaAnnoDieci(s, Vista(), anni.primaDi(k), anni.ultimaDi(k));
        EXPECT_EQ(g(0, 0), std::to_string(anno));
        if (anno < 1939) {
            // No complete draw: the heading and one empty row.
            ASSERT_EQ(g.righe, 2) << anno;
            for (int c = 0; c < g.colonne; ++c) EXPECT_EQ(g(1, c), "") << anno;
        }
        if (anno == 1944) {
            EXPECT_EQ(g.righe, 7);
        }
    }
    // The last year is read to the last draw of the archive.
    const int k = anni.quanti() - 1;
    const TabellaCelle ultimo = qn::GrigliaAnnoDieci(s, Vista(), anni.primaDi(k), anni.ultimaDi(k));
    const qn::Data d = s.data(s.ultimo);
    EXPECT_EQ(ultimo(ultimo.righe - 1, 0), std::to_string(d.Giorno) + "-" + std::to_string(d.Mese));
    // The draw of 21/08/2026, in ascending order.
    {
        const int32_t i = Indice(s, 21, 8, 2026);
        ASSERT_GT(i, 0);
        const TabellaCelle g = qn::GrigliaAnnoDieci(s, Vista(), i, i);
        std::vector<std::string> numeri;
        for (int c = 1; c <= 20; ++c) numeri.push_back(g(1, c));
        EXPECT_EQ(numeri, (std::vector<std::string>{"1", "2", "7", "13", "15", "17", "22", "28", "34", "40", "46",
                                                    "52", "54", "57", "63", "66", "76", "81", "82", "87"}));
        EXPECT_EQ(g(1, 21), "11 - 9");
        EXPECT_EQ(g(1, 22), "2");  // 1 2, 81 82
    }
}

TEST(ArchivioDieci, PariDispariEConsecutiviDiDrawFattiAMano) {
    // Hand-made draws: each wheel gives two numbers at positions 1 and 2, so the twenty
    // numbers are exactly the ones listed; the third draw misses a wheel.
    auto draw = [](int giorno, std::array<int, 20> n) {
        qn::RecordEstrazione r = qntest::EstrazioneVuota();
        r.Giorno = int16_t(giorno);
        r.Mese = 1;
        r.Anno = 2001;
        for (int w = 1; w <= 10; ++w) qntest::ImpostaRuota(r, w, {n[w - 1], n[w + 9], 0, 0, 0});
        return r;
    };
    std::array<int, 20> pari{}, vicini{};
    for (int k = 0; k < 20; ++k) pari[k] = 2 * (k + 1);
    // 1, 2, 3 and 10, 11: three pairs; the rest far apart.
    vicini = {1, 2, 3, 10, 11, 20, 30, 40, 50, 60, 70, 80, 90, 13, 33, 43, 53, 63, 73, 85};
    auto manca = draw(7, pari);
    manca.Numeri[4][0] = 0;
    const auto s = qntest::IstantaneaDa({draw(3, pari), draw(5, vicini), manca});
    const auto v = qn::DerivaArchivio10eLotto(s);
    const TabellaCelle g = qn::GrigliaAnnoDieci(s, v, 1, 3);
    ASSERT_EQ(g.righe, 3);
    EXPECT_EQ(g(0, 0), "2001");
    EXPECT_EQ(g(1, 0), "3-1");
    EXPECT_EQ(g(1, 1), "2");
    EXPECT_EQ(g(1, 20), "40");
    EXPECT_EQ(g(1, 21), "20 - 0");
    EXPECT_EQ(g(1, 22), "0");
    EXPECT_EQ(g(2, 0), "5-1");
    EXPECT_EQ(g(2, 21), "10 - 10");
    EXPECT_EQ(g(2, 22), "3");
    // Headings bold but the year's; dates yellow on grey; the last two columns on grey.
    constexpr qn::ColoreRGB grigio = qn::ColoriCelle::Grigio, giallo = qn::ColoriCelle::Giallo;
    EXPECT_FALSE(g.at(0, 0).grassetto);
    for (int c = 1; c < g.colonne; ++c) EXPECT_TRUE(g.at(0, c).grassetto) << c;
    for (int r = 1; r < g.righe; ++r) {
        EXPECT_EQ(g.at(r, 0).sfondo, grigio);
        EXPECT_EQ(g.at(r, 0).colore, giallo);
        EXPECT_FALSE(g.at(r, 1).sfondo);
        EXPECT_EQ(g.at(r, 21).sfondo, grigio);
        EXPECT_EQ(g.at(r, 22).sfondo, grigio);
        EXPECT_FALSE(g.at(r, 22).colore);
    }
    // A year without a complete draw: one empty row, unmarked.
    const TabellaCelle vuoto = qn::GrigliaAnnoDieci(s, v, 3, 3);
    ASSERT_EQ(vuoto.righe, 2);
    EXPECT_EQ(vuoto.at(1, 0), qn::CellaTabella{});
    EXPECT_EQ(vuoto.at(1, 21), qn::CellaTabella{});
}

// ---------------------------------------------------------------- the delay board

TEST(ArchivioDieci, TabelloneComeLaLetturaLetterale) {
    const auto& s = qntest::IstantaneaReale();
    std::vector<int32_t> casi = {s.ultimo, s.ultimo - 1, 1, 3574, 3575, 3576, 3959, 3960, 3961, 4000, Indice(s, 22, 12, 1999)};
    for (int32_t i = 3575; i <= s.ultimo; i += 211) casi.push_back(i);
    for (int32_t da : casi)
        EXPECT_TRUE(Uguali(qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(Vista(), da)),
                           qntest::dieci::TabelloneLetterale(s, da)))
            << da;
}

TEST(ArchivioDieci, TabelloneDallUltimaEstrazione) {
    const auto& s = qntest::IstantaneaReale();
    const qn::TabelloneRuota t = qn::CalcolaTabelloneDieci(Vista(), s.ultimo);
    const TabellaCelle g = qn::GrigliaTabelloneDieci(t);
    EXPECT_EQ(g(0, 0), "Rit.");
    EXPECT_EQ(g(0, 21), "Somma");
    EXPECT_EQ(g(1, 0), "0");
    EXPECT_EQ(g(1, 21), "20");
    const auto& ultima = Vista().estrazione(s.ultimo).numeri;
    for (int k = 0; k < 20; ++k) EXPECT_EQ(g(1, k + 1), std::to_string(ultima[std::size_t(k)])) << k;
    // Every number once; the board ends at the row of the 90th number; rows are numbered
    // by their delay.
    std::set<std::string> visti;
    int somma = 0;
    for (int r = 1; r < g.righe; ++r) {
        EXPECT_EQ(g(r, 0), std::to_string(r - 1));
        int quanti = 0;
        for (int c = 1; c <= 20; ++c)
            if (!g(r, c).empty()) {
                EXPECT_TRUE(visti.insert(g(r, c)).second) << g(r, c);
                ++quanti;
            }
        EXPECT_EQ(g(r, 21), quanti ? std::to_string(quanti) : "");
        somma += quanti;
    }
    EXPECT_EQ(somma, 90);
    EXPECT_NE(g(g.righe - 1, 21), "");
    EXPECT_EQ(t.lette, g.righe - 1);
    // "Rit." in Verdana 10, the places bold; delays and counts yellow on grey.
    EXPECT_EQ(g.at(0, 0).carattere, "Verdana");
    EXPECT_EQ(g.at(0, 0).punti, 10);
    EXPECT_TRUE(g.at(0, 1).grassetto);
    EXPECT_TRUE(g.at(0, 20).grassetto);
    EXPECT_FALSE(g.at(0, 21).grassetto);
    for (int r = 1; r < g.righe; ++r)
        for (int c : {0, 21}) {
            EXPECT_EQ(g.at(r, c).sfondo, qn::ColoriCelle::Grigio) << r << "," << c;
            EXPECT_EQ(g.at(r, c).colore, qn::ColoriCelle::Giallo) << r << "," << c;
        }
    EXPECT_FALSE(g.at(1, 1).sfondo);
}

TEST(ArchivioDieci, TabelloneDaEstrazioniSenzaDieci) {
    const auto& s = qntest::IstantaneaReale();
    // Draw 3960 has no 10eLotto draw: the first row is draw 3959, with delay 0.
    const TabellaCelle g = qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(Vista(), 3960));
    ASSERT_FALSE(Vista().completa(3960));
    ASSERT_TRUE(Vista().completa(3959));
    EXPECT_EQ(g(1, 0), "0");
    EXPECT_EQ(g(1, 1), std::to_string(Vista().estrazione(3959).numeri[0]));
    // Before 1939 no draw has one: the board is its heading alone.
    const TabellaCelle vuoto = qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(Vista(), 3000));
    EXPECT_EQ(vuoto.righe, 1);
    // The first complete draw: one row, twenty numbers, and the walk reached draw 1.
    const TabellaCelle primo = qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(Vista(), 3575));
    EXPECT_EQ(primo.righe, 2);
    EXPECT_EQ(primo(1, 21), "20");
    (void)s;
}

}  // namespace

}  // namespace QN_FILE_PROVA
