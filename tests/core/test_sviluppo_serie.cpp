/*
 * Checks the delay grids built for a series of numbers and the pair table that records when two
 * numbers last came out together. The tests feed hand-made draws with known hits, seeded random
 * draws and the real archive through SviluppaSerie, then read back the rows of each grid. Rows
 * hold positions into the series, not the numbers themselves, so the same vector of numbers must
 * go along whenever a row is turned into text. Grids go by sub-group size, starting from pairs,
 * and the sort is stable, which is what lets rows with equal delays be compared one by one.
 */
#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "GemelliSerie.h"
#include "Sintetico.h"
#include "series/SviluppoSerie.h"
#include "series/TabellaCoppie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

// Gives each call its own Avanzamento, so no progress state carries over from one run to the next.
RisultatoSviluppo Sviluppa(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, int ruota) {
    Avanzamento av;
    return SviluppaSerie(s, span, numeri, ruota, av);
}

// Scans forward for the first draw of the year or, if that year has none, of a later one.
// Subtracting one from the result for 1876 therefore gives the last draw before 1876. When no draw
// is that late the result is s.ultimo itself, so the subtraction only makes sense for years the
// archive reaches.
int32_t PrimaDellAnno(const Istantanea& s, int anno) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i).Anno >= anno) return i;
    return s.ultimo;
}

}  // namespace

TEST(SviluppoSerie, DimensioniERigheSecondoLaLunghezza) {
    struct Caso {
        int n;
        std::vector<int> dimensioni;
    };
    // The cases sit on both sides of each step in the largest size. The shortest series stop at n
    // - 1, so 6 numbers go up to 5; 12 numbers still reach 7, 13 and 15 stop at 6, and 16 and 20
    // stop at 5.
    const Caso casi[] = {{3, {2}},          {4, {2, 3}},          {6, {2, 3, 4, 5}},       {7, {2, 3, 4, 5, 6}},
                         {8, {2, 3, 4, 5, 6, 7}}, {12, {2, 3, 4, 5, 6, 7}}, {13, {2, 3, 4, 5, 6}}, {15, {2, 3, 4, 5, 6}},
                         {16, {2, 3, 4, 5}}, {20, {2, 3, 4, 5}}};
    const auto s = IstantaneaDa(qntest::EstrazioniCasuali(40, 11));
    for (const auto& c : casi) {
        std::vector<int> numeri;
        // Steps of 4 down from 90 keep the numbers distinct and in range: the longest series, 20
        // numbers, ends at 90 - 76 = 14.
        for (int i = 0; i < c.n; ++i) numeri.push_back(90 - 4 * i);
        const auto r = Sviluppa(s, {1, 40}, numeri, 11);
        std::vector<int> dimensioni;
        for (const auto& g : r.griglie) {
            dimensioni.push_back(g.dimensione);
            // One row per combination, hit or not: 4 numbers taken 2 at a time must give 6 rows.
            EXPECT_EQ(static_cast<int32_t>(g.righe.size()), Combinazioni(c.n, g.dimensione));
        }
        EXPECT_EQ(dimensioni, c.dimensioni) << c.n;
        EXPECT_EQ(DimensioneMassimaPer(c.n), c.dimensioni.back());
    }
    // Two numbers have no size to develop, and 0 says so.
    EXPECT_EQ(DimensioneMassimaPer(2), 0);
}

TEST(SviluppoSerie, OrdineLessicograficoETestiNellOrdineDellaSerie) {
    const auto s = IstantaneaDa(qntest::EstrazioniCasuali(5, 2, 40));  // nothing of 50..90 comes out
    // The series is 70, 85, 72, 55, deliberately unsorted, so a text in numeric order would differ
    // from one in series order.
    const std::vector<int> numeri = {30 + 40, 5 + 80, 12 + 60, 55};
    auto r = Sviluppa(s, {1, 5}, numeri, 11);
    // Every delay is the range length: the sort keeps the lexicographic order.
    const auto& terzine = r.griglie[1].righe;
    std::vector<std::string> testi;
    for (const auto& riga : terzine) {
        EXPECT_EQ(riga.ritardo, 5);
        testi.push_back(TestoSottogruppo(numeri, riga, 3));
    }
    // The position triples run 0-1-2, 0-1-3, 0-2-3, 1-2-3. The first reads 70-85-72, not 70-72-85.
    EXPECT_EQ(testi, (std::vector<std::string>{"70-85-72", "70-85-55", "70-72-55", "85-72-55"}));
}

TEST(SviluppoSerie, DefinizioneDelRitardoPerAmbo) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 10; ++i) {
        auto r = EstrazioneVuota(i);
        // The filler numbers are outside the series 1..5, so hits can come only from the wheels
        // overwritten below.
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {60, 61, 62, 63, 64});
        v.push_back(r);
    }
    // Draws count from 1 and the vector from 0, so v[9] is draw 10.
    ImpostaRuota(v[9], 1, {1, 2, 62, 63, 64});   // 1-2 on BA in the last draw
    ImpostaRuota(v[6], 1, {3, 60, 61, 62, 63});  // 3 on BA and 4 on CA in draw 7: no hit
    ImpostaRuota(v[6], 2, {4, 60, 61, 62, 63});
    ImpostaRuota(v[3], 3, {3, 4, 5, 60, 61});    // 3-4-5 on FI in draw 4
    const auto s = IstantaneaDa(v);
    const std::vector<int> numeri = {1, 2, 3, 4, 5};
    auto r = Sviluppa(s, {1, 10}, numeri, 11);
    // Finds a row by its text, since its place depends on the sort. A missing sub-group gives -1,
    // which no expectation below accepts.
    auto ritardo = [&](const RisultatoSviluppo& ris, int k, const std::string& testo) {
        for (const auto& g : ris.griglie)
            if (g.dimensione == k)
                for (const auto& riga : g.righe)
                    if (TestoSottogruppo(numeri, riga, k) == testo) return riga.ritardo;
        return -1;
    };
    EXPECT_EQ(ritardo(r, 2, "1-2"), 0);
    // The delay is the last draw of the range minus the draw of the latest hit: 10 - 4 = 6.
    EXPECT_EQ(ritardo(r, 2, "3-4"), 6);   // draw 4 (BA/CA split in draw 7 is no hit)
    EXPECT_EQ(ritardo(r, 2, "1-3"), 10);  // never: the range length
    EXPECT_EQ(ritardo(r, 3, "1-3-5"), 6);   // 3-5 in draw 4
    EXPECT_EQ(ritardo(r, 3, "3-4-5"), 6);   // all three count as two
    // Two numbers of the sub-group on one wheel are enough at every size, so the 1-2 of draw 10
    // resets this one too.
    EXPECT_EQ(ritardo(r, 4, "1-2-3-4"), 0);
    // A single wheel ignores hits elsewhere.
    r = Sviluppa(s, {1, 10}, numeri, 1);
    EXPECT_EQ(ritardo(r, 2, "1-2"), 0);
    // On BA alone 3 and 4 never meet, as their hit was on FI, so the delay is the full 10 draws.
    EXPECT_EQ(ritardo(r, 2, "3-4"), 10);
    // The range ends before the last draw.
    r = Sviluppa(s, {2, 9}, numeri, 11);
    // Draw 10 now falls outside the range, which leaves 1-2 without a hit over 9 - 2 + 1 = 8
    // draws.
    EXPECT_EQ(ritardo(r, 2, "1-2"), 8);
    // Counted from the new end of the range: 9 - 4 = 5.
    EXPECT_EQ(ritardo(r, 2, "4-5"), 5);
    // The grid comes sorted by delay, largest first.
    for (const auto& g : r.griglie)
        for (std::size_t i = 1; i < g.righe.size(); ++i) EXPECT_GE(g.righe[i - 1].ritardo, g.righe[i].ritardo);
}

TEST(SviluppoSerie, ComeIlGemelloSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    std::vector<RecordEstrazione> scelte;
    // One draw in 97 makes an archive small enough for the slow twin to handle the longest series
    // on a single wheel.
    for (int32_t i = s.primo; i <= s.ultimo; i += 97) scelte.push_back(s.estrazione(i));
    const Istantanea personale = IstantaneaDa(scelte);
    struct Ambito {
        std::string nome;
        const Istantanea* dati;
        Intervallo span;
    };
    const Ambito ambiti[] = {
        {"tutto", &s, {s.primo, s.ultimo}},
        {"1871-1875", &s, {PrimaDellAnno(s, 1871), PrimaDellAnno(s, 1876) - 1}},
        {"1943-1946", &s, {PrimaDellAnno(s, 1943), PrimaDellAnno(s, 1947) - 1}},
        {"personale", &personale, {personale.primo, personale.ultimo}},
    };
    // The fixed seed makes the run repeatable, but wheels and series share this generator: adding,
    // removing or reordering cases changes the ones that follow.
    std::mt19937 gen(77);
    for (const auto& a : ambiti)
        for (int quanti : {3, 8, 13, 20})
            for (int ruota : {11, static_cast<int>(gen() % 10) + 1}) {
                // The twin walks every sub-group back on one wheel: twenty numbers only on the
                // small personal archive.
                if (ruota != 11 && quanti > 13 && a.dati == &s) continue;
                const auto numeri = qntest::SerieCasuale(quanti, gen);
                const auto veloce = Sviluppa(*a.dati, a.span, numeri, ruota);
                auto lento = qntest::GemelloSviluppo(*a.dati, a.span, numeri, ruota);
                // A fatal check, because the loops below index both results with the twin's sizes.
                ASSERT_EQ(veloce.griglie.size(), lento.size());
                for (std::size_t g = 0; g < lento.size(); ++g) {
                    // The twin's rows need the same descending order before a row by row
                    // comparison; with ties kept stable, the positions must agree as well as the
                    // delays.
                    OrdinaSviluppo(lento[g].righe, true);
                    ASSERT_EQ(veloce.griglie[g].righe.size(), lento[g].righe.size());
                    for (std::size_t i = 0; i < lento[g].righe.size(); ++i) {
                        EXPECT_EQ(veloce.griglie[g].righe[i].ritardo, lento[g].righe[i].ritardo);
                        EXPECT_EQ(veloce.griglie[g].righe[i].posizioni, lento[g].righe[i].posizioni);
                    }
                }
                // Stops at the first failing combination and names it, instead of piling up
                // mismatches from the later ones.
                if (HasFailure()) FAIL() << a.nome << " n=" << quanti << " ruota " << ruota;
            }
}

TEST(SviluppoSerie, OrdinamentoPerClicETesti) {
    std::vector<RigaSviluppo> righe(4);
    const int32_t valori[] = {3, 7, 3, 1};
    for (int i = 0; i < 4; ++i) {
        righe[i].ritardo = valori[i];
        // The position serves as a tag for the original place, telling the two rows of delay 3
        // apart: 0 and 2.
        righe[i].posizioni[0] = static_cast<uint8_t>(i);
    }
    OrdinaSviluppo(righe, false);
    EXPECT_EQ(righe[0].ritardo, 1);
    EXPECT_EQ(righe[1].posizioni[0], 0);  // ties keep their order
    EXPECT_EQ(righe[2].posizioni[0], 2);
    OrdinaSviluppo(righe, true);
    EXPECT_EQ(righe[0].ritardo, 7);
    EXPECT_EQ(IntestazioneSviluppo(2, StatoOrdine::Iniziale), "Ambo =");
    // The escapes are the UTF-8 bytes of the closing guillemet for descending order; the opening
    // one marks ascending, and an equals sign the initial state.
    EXPECT_EQ(IntestazioneSviluppo(4, StatoOrdine::Decrescente), "Quartina \xC2\xBB");
    EXPECT_EQ(IntestazioneSviluppo(7, StatoOrdine::Crescente), "Settina \xC2\xAB");
    EXPECT_EQ(TitoloSviluppo(1, {7, 1, 1871}), "Reruderu Serie per la Ruota di BA aggiornato al : 7 - 1 - 1871");
    EXPECT_EQ(TitoloSviluppo(11, {7, 1, 1871}), "Reruderu Serie per Tutte le Ruote aggiornato al : 7 - 1 - 1871");
}

// The cells the window shows follow the grid's rows in its order, sorted or not.
TEST(SviluppoSerie, CelleNellOrdineDellaGriglia) {
    const auto s = IstantaneaDa(qntest::EstrazioniCasuali(60, 3, 20));  // small numbers: varied delays
    const std::vector<int> numeri = {10, 3, 1, 12};
    RisultatoSviluppo r = Sviluppa(s, {1, 60}, numeri, 1);
    for (const bool decrescente : {true, false})
        for (GrigliaSviluppo& g : r.griglie) {
            // Sorts the grid inside r, so after both passes the grids are left in ascending order.
            OrdinaSviluppo(g.righe, decrescente);
            const TabellaCelle t = CelleSviluppo(numeri, g);
            ASSERT_EQ(t.righe, static_cast<int>(g.righe.size()));
            ASSERT_EQ(t.colonne, 2);
            for (int i = 0; i < t.righe; ++i) {
                const RigaSviluppo& riga = g.righe[static_cast<std::size_t>(i)];
                EXPECT_EQ(t(i, 0), std::to_string(riga.ritardo)) << g.dimensione << ' ' << i;
                std::string atteso;
                // The expected text is put together here from the positions, independently of the
                // function that fills the cells.
                for (int q = 0; q < g.dimensione; ++q)
                    atteso += (q ? "-" : "") + std::to_string(numeri[riga.posizioni[static_cast<std::size_t>(q)]]);
                EXPECT_EQ(t(i, 1), atteso);
            }
        }
    // An ambo of the series' first two numbers reads in series order, "10-3".
    const TabellaCelle ambi = CelleSviluppo(numeri, r.griglie[0]);
    // The row of this pair depends on its delay, so the whole column is searched.
    bool trovato = false;
    for (int i = 0; i < ambi.righe; ++i) trovato = trovato || ambi(i, 1) == "10-3";
    EXPECT_TRUE(trovato);
}

TEST(TabellaCoppie, UltimaEstrazionePerCoppia) {
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 1, {10, 20, 30, 60, 61});
    auto b = EstrazioneVuota(2);
    // 10 and 20 meet again in draw 2, while 30 comes out on another wheel, so the pairs with 30
    // keep draw 1.
    ImpostaRuota(b, 2, {10, 20, 62, 60, 61});
    ImpostaRuota(b, 3, {30, 62, 63, 60, 61});
    const auto s = IstantaneaDa({a, b});
    const auto t = CalcolaTabellaCoppie(s, {1, 2}, {10, 20, 30, 40}, 1, 10);
    // Arguments are positions in the list of numbers, and their order does not matter. The later
    // of the two meetings, draw 2, wins.
    EXPECT_EQ(t.Ultima(0, 1), 2);
    EXPECT_EQ(t.Ultima(1, 0), 2);
    EXPECT_EQ(t.Ultima(0, 2), 1);
    EXPECT_EQ(t.Ultima(1, 2), 1);
    EXPECT_EQ(t.Ultima(0, 3), t.Mai());
    EXPECT_EQ(t.Mai(), 0);
    // Restricted to wheel 2, the meeting of 10 and 30 in draw 1 on wheel 1 no longer counts.
    const auto solo2 = CalcolaTabellaCoppie(s, {1, 2}, {10, 20, 30, 40}, 2, 2);
    EXPECT_EQ(solo2.Ultima(0, 1), 2);
    EXPECT_EQ(solo2.Ultima(0, 2), solo2.Mai());
    // A repeated number is rejected with an exception.
    EXPECT_THROW(CalcolaTabellaCoppie(s, {1, 2}, {10, 10}, 1, 10), std::invalid_argument);
}

}  // namespace QN_FILE_PROVA
