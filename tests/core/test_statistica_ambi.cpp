/*
 * Checks the pair statistics against independently computed reference tables and against values
 * worked out by hand. The comparison helpers run an engine function and its reference on the same
 * archive, range and wheel, then match the rows one by one; the tests feed them the real archive,
 * seeded random archives and many ranges. A five-draw archive gives the exact figures for the
 * delay and outing rules, and a damaged record covers repeated and out-of-range numbers. The last
 * tests cover the sorting, which works in place on the computed rows, and the conversion of rows
 * to grid cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "SinteticoStatistiche.h"
#include "stats/StatisticaAmbi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using namespace qntest;
using namespace qntest::stat;

namespace {

// All 4005 pairs, each once with its smaller number first, ranked by delay with ranks
// 1..4005, and every figure equal to the reference tables.
void ConfrontaAmbi(const Istantanea& s, int32_t inizio, int32_t fine, int ruota) {
    qn::Avanzamento av;
    // The helper is called from nested loops, so the trace puts the wheel and range into a failure
    // message that would otherwise show only the pair.
    SCOPED_TRACE("ruota " + std::to_string(ruota) + " da " + std::to_string(inizio) + " a " + std::to_string(fine));
    const auto r = CalcolaStatisticaAmbi(s, inizio, fine, ruota, av);
    const auto rif = RiferimentoAmbi(s, inizio, fine, ruota);
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next wheel or
    // range.
    ASSERT_EQ(r.righe.size(), std::size_t(NumeroAmbi));
    std::set<int> visti;
    for (std::size_t k = 0; k < r.righe.size(); ++k) {
        const auto& a = r.righe[k];
        ASSERT_TRUE(a.primo >= 1 && a.primo < a.secondo && a.secondo <= 90);
        // Packs the pair into one key. The second number is at most 90, so multiplying by 91 keeps
        // keys apart: 1-2 gives 93 and 2-1 would give 184. The bounds asserted just above are what
        // make this hold.
        visti.insert(a.primo * 91 + a.secondo);
        EXPECT_EQ(a.posizione, int(k) + 1);
        // Equal delays are allowed next to each other; only a rise from one row to the next is an
        // error.
        if (k > 0) { EXPECT_GE(r.righe[k - 1].ritardo, a.ritardo); }
        EXPECT_EQ(a.ritardo, rif.ritardo[a.primo][a.secondo]) << a.primo << "-" << a.secondo;
        EXPECT_EQ(a.sortite, rif.sortite[a.primo][a.secondo]) << a.primo << "-" << a.secondo;
    }
    // As many distinct keys as rows means that no pair is repeated, and with the bounds checked
    // above, that none is missing.
    EXPECT_EQ(visti.size(), std::size_t(NumeroAmbi));
}

// Checks the table of one head number against the same reference as the full pair table. The
// reference is read with the head number first, so it is also used with the larger number in
// front, as in 45 with 7.
void ConfrontaCapogioco(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capo) {
    qn::Avanzamento av;
    SCOPED_TRACE("ruota " + std::to_string(ruota) + " capogioco " + std::to_string(capo));
    const auto r = CalcolaAmbiCapogioco(s, inizio, fine, ruota, capo, av);
    const auto rif = RiferimentoAmbi(s, inizio, fine, ruota);
    // A head number pairs with the 89 others, never with itself.
    ASSERT_EQ(r.righe.size(), 89u);
    std::set<int> altri;
    for (std::size_t k = 0; k < r.righe.size(); ++k) {
        const auto& a = r.righe[k];
        EXPECT_EQ(a.capogioco, capo);
        ASSERT_NE(a.altro, capo);
        altri.insert(a.altro);
        EXPECT_EQ(a.posizione, int(k) + 1);
        if (k > 0) { EXPECT_GE(r.righe[k - 1].ritardo, a.ritardo); }
        EXPECT_EQ(a.sortite, rif.sortite[capo][a.altro]) << a.altro;
        EXPECT_EQ(a.indiceUltimaSortita, rif.ultima[capo][a.altro]) << a.altro;
        // The delay cell: fine minus the last outing, or the range length when never out.
        EXPECT_EQ(a.ritardo, a.sortite > 0 ? fine - rif.ultima[capo][a.altro] : fine + 1 - inizio) << a.altro;
        // A pair that never came out has no draw to take a date from, so both text functions must
        // give their fixed wording instead.
        if (a.sortite > 0) {
            EXPECT_EQ(TestoUltimaSortita(a), TestoDataEstrazione(s.data(a.indiceUltimaSortita)));
            EXPECT_EQ(TestoIndiceUltimaSortita(a), std::to_string(a.indiceUltimaSortita));
        } else {
            EXPECT_EQ(TestoUltimaSortita(a), "Mai Uscito");
            EXPECT_EQ(TestoIndiceUltimaSortita(a), " -- ");
        }
    }
    EXPECT_EQ(altri.size(), 89u);
}

// Checks the list of outings of one pair and then the presence report built from that list. The
// order of the two numbers matters for the titles: the list names only the second number, and the
// report puts the second before the first.
void ConfrontaSortiteAmbo(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capo, int altro) {
    SCOPED_TRACE("ruota " + std::to_string(ruota) + " ambo " + std::to_string(capo) + "-" + std::to_string(altro));
    const auto elenco = ElencoSortiteAmbo(s, inizio, fine, ruota, capo, altro);
    const auto rif = RiferimentoUscite(s, inizio, fine, ruota, {capo, altro});
    EXPECT_EQ(elenco.titolo, "Abbinamenti con " + std::to_string(altro));
    // The sizes must agree before the loop indexes both lists with the same k.
    ASSERT_EQ(elenco.uscite.size(), rif.size());
    for (std::size_t k = 0; k < rif.size(); ++k) {
        EXPECT_EQ(elenco.uscite[k].indice, rif[k].first);
        EXPECT_EQ(elenco.uscite[k].ruota, rif[k].second);
        EXPECT_EQ(elenco.righe[k], RigaUscita(elenco.uscite[k]));
    }
    const auto report = PresenzeAmbo(elenco, capo, altro);
    // The expected counts are taken from the text rows of the list, so the report is held to what
    // those rows show.
    const auto attese = RiferimentoPresenze(elenco.righe, {capo, altro});
    // The two numbers of the pair are left out of the report: 90 - 2 = 88.
    ASSERT_EQ(report.presenze.size(), 88u);
    for (std::size_t k = 0; k < attese.size(); ++k) {
        EXPECT_EQ(report.presenze[k].numero, attese[k].first);
        EXPECT_EQ(report.presenze[k].presenze, attese[k].second);
    }
    EXPECT_EQ(report.titolo,
              "Analisi Presenze con Abbinamento " + std::to_string(altro) + "-" + std::to_string(capo));
    EXPECT_EQ(report.sottotitolo, "Abbinato " + std::to_string(rif.size()) + " volte");
}

// The casts are needed because a braced list does not accept an int variable narrowed to 16 bits.
Cinquina C(int a, int b, int c, int d, int e) {
    return {int16_t(a), int16_t(b), int16_t(c), int16_t(d), int16_t(e)};
}

// BA drawn only in draws 1 and 3; 1-2 on BA and VE in draw 1.
//   1: BA 1 2 3 4 5       VE 1 2 6 7 8
//   2:                    VE 10 11 12 13 14
//   3: BA 1 2 20 21 22
//   4:                    VE 30 31 32 33 34
//   5:                    VE 40 41 42 43 44
std::vector<RecordEstrazione> Piccolo() {
    // Dates count from 0 while draws count from 1, so draw 1 carries DataProgressiva(0) and draw 5
    // carries DataProgressiva(4).
    return {Estrazione(DataProgressiva(0), {{1, C(1, 2, 3, 4, 5)}, {10, C(1, 2, 6, 7, 8)}}),
            Estrazione(DataProgressiva(1), {{10, C(10, 11, 12, 13, 14)}}),
            Estrazione(DataProgressiva(2), {{1, C(1, 2, 20, 21, 22)}}),
            Estrazione(DataProgressiva(3), {{10, C(30, 31, 32, 33, 34)}}),
            Estrazione(DataProgressiva(4), {{10, C(40, 41, 42, 43, 44)}})};
}

// Finds the row of a pair. The numbers must be given smaller first, as the rows hold them, and the
// pair must exist, since the result of the search is dereferenced directly. The reference stays
// valid only as long as the rows of r.
const StatisticaAmbo& Ambo(const RisultatoAmbi& r, int a, int b) {
    return *std::find_if(r.righe.begin(), r.righe.end(),
                         [&](const StatisticaAmbo& x) { return x.primo == a && x.secondo == b; });
}

// Same lookup in a head-number table; the number asked for must differ from the head number, which
// has no row.
const AmboTesta& Altro(const RisultatoAmbiTesta& r, int altro) {
    return *std::find_if(r.righe.begin(), r.righe.end(), [&](const AmboTesta& x) { return x.altro == altro; });
}

}  // namespace

TEST(StatisticaAmbi, ComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    for (int ruota = 1; ruota <= 11; ++ruota) {
        ConfrontaAmbi(s, s.primo, s.ultimo, ruota);
        ConfrontaAmbi(s, 1, 3000, ruota);  // wheels not yet drawn in the early archive
        // A range of one draw, where a delay can only be 0 or 1.
        ConfrontaAmbi(s, s.ultimo, s.ultimo, ruota);
    }
}

TEST(StatisticaAmbi, CapogiocoComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    for (int ruota : {1, 2, 10, RuotaTutte})
        for (int capo : {1, 45, 90}) {
            ConfrontaCapogioco(s, s.primo, s.ultimo, ruota, capo);
            ConfrontaCapogioco(s, 1, 2500, ruota, capo);
        }
}

TEST(StatisticaAmbi, SortiteAmboComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    for (int ruota : {1, 7, RuotaTutte}) {
        // The larger number goes first here and in the next call, so the list is also tried with
        // its pair in falling order.
        ConfrontaSortiteAmbo(s, s.primo, s.ultimo, ruota, 45, 7);
        ConfrontaSortiteAmbo(s, 9000, s.ultimo, ruota, 90, 1);
    }
}

TEST(StatisticaAmbi, ComeIlRiferimentoSuArchiviSintetici) {
    // A fixed seed gives the same sequence on the next run, so a failing range can be met again.
    std::mt19937 gen(11);
    for (uint32_t seme = 1; seme <= 10; ++seme) {
        // The first draw is numbered 201, so code that confused a draw's number with its place in
        // the archive would show up.
        const auto s = IstantaneaDa(ArchivioCasuale(seme, 50, 0.5, 10 + int(seme)), 201);
        for (int prova = 0; prova < 5; ++prova) {
            int32_t a = std::uniform_int_distribution<int32_t>(s.primo, s.ultimo)(gen);
            int32_t b = std::uniform_int_distribution<int32_t>(s.primo, s.ultimo)(gen);
            // The two ends are drawn independently and may come out reversed, while the range must
            // run from the earlier draw to the later. Equal ends are kept as a one-draw range.
            if (a > b) std::swap(a, b);
            for (int ruota = 1; ruota <= 11; ++ruota) {
                ConfrontaAmbi(s, a, b, ruota);
                ConfrontaCapogioco(s, a, b, ruota, 1 + prova);
            }
            // Pairs 1-6, 2-7 and so on up to 5-10, always two different numbers.
            for (int ruota : {3, RuotaTutte}) ConfrontaSortiteAmbo(s, a, b, ruota, 1 + prova, 6 + prova);
        }
    }
}

TEST(StatisticaAmbi, CasiDellArchivioPiccolo) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    const auto ba = CalcolaStatisticaAmbi(s, 1, 5, 1, av);
    const auto tutte = CalcolaStatisticaAmbi(s, 1, 5, RuotaTutte, av);
    struct Caso {
        const char* nome;
        // Points at one of the two results computed above, which must outlive the table of cases.
        const RisultatoAmbi* r;
        int a, b;
        int32_t ritardo, sortite;
    };
    // Delay is the end of the range minus the last draw with the pair. On BA, 1-2 last came out in
    // draw 3, so 5 - 3 = 2, although BA is missing from draws 4 and 5. A pair never out gets 5 + 1
    // - 1 = 5. With all wheels, 1-2 counts twice in draw 1 and once in draw 3, giving 3 outings.
    const Caso casi[] = {
        {"draws without the wheel still count in the delay", &ba, 1, 2, 2, 2},
        {"never out: the range length", &ba, 1, 6, 5, 0},
        {"never out on BA, out on VE", &ba, 40, 41, 5, 0},
        {"all wheels: two wheels of one draw count 2", &tutte, 1, 2, 2, 3},
        {"all wheels: out on VE only", &tutte, 1, 6, 4, 1},
        {"all wheels: out in the last draw", &tutte, 40, 41, 0, 1},
        {"all wheels: numbers of two wheels are no pair", &tutte, 3, 6, 5, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Ambo(*c.r, c.a, c.b).ritardo, c.ritardo);
        EXPECT_EQ(Ambo(*c.r, c.a, c.b).sortite, c.sortite);
    }

    // One draw: its ten pairs delay 0 and outings 1, all the others delay 1.
    const auto una = CalcolaStatisticaAmbi(s, 1, 1, 1, av);
    int uscite = 0;
    for (const auto& a : una.righe) {
        // The smaller number comes first, so a second number up to 5 puts both among the five
        // drawn. That makes 5 * 4 / 2 = 10 pairs.
        const bool uscito = a.secondo <= 5;
        uscite += uscito;
        EXPECT_EQ(a.ritardo, uscito ? 0 : 1);
        EXPECT_EQ(a.sortite, uscito ? 1 : 0);
    }
    EXPECT_EQ(uscite, 10);

    // Head number 1 over all wheels: with 2 it last came out in draw 3, with 6 only in draw 1 on
    // VE, hence delay 5 - 1 = 4, and with 90 never, hence the full length of 5.
    const auto capo = CalcolaAmbiCapogioco(s, 1, 5, RuotaTutte, 1, av);
    EXPECT_EQ(Altro(capo, 2).sortite, 3);
    EXPECT_EQ(Altro(capo, 2).ritardo, 2);
    EXPECT_EQ(TestoIndiceUltimaSortita(Altro(capo, 2)), "3");
    EXPECT_EQ(TestoUltimaSortita(Altro(capo, 6)), "sab 07/01/1871");
    EXPECT_EQ(Altro(capo, 6).ritardo, 4);
    EXPECT_EQ(Altro(capo, 90).ritardo, 5);
    EXPECT_EQ(TestoUltimaSortita(Altro(capo, 90)), "Mai Uscito");
    EXPECT_EQ(TestoIndiceUltimaSortita(Altro(capo, 90)), " -- ");
    EXPECT_EQ(capo.righe.back().ritardo, 2);  // the smallest delay ranks last

    // 1-2 with all wheels: two lines of draw 1 (BA, VE) and one of draw 3.
    const auto elenco = ElencoSortiteAmbo(s, 1, 5, RuotaTutte, 1, 2);
    ASSERT_EQ(elenco.righe.size(), 3u);
    EXPECT_EQ(elenco.righe[0], "sab 07/01/1871    01 02 03 04 05 ");
    EXPECT_EQ(elenco.righe[1], "sab 07/01/1871    01 02 06 07 08 ");
    const auto report = PresenzeAmbo(elenco, 1, 2);
    EXPECT_EQ(report.sottotitolo, "Abbinato 3 volte");
    EXPECT_EQ(report.titolo, "Analisi Presenze con Abbinamento 2-1");
    ASSERT_EQ(report.righe.size(), 88u);
    // With 1 and 2 left out, the first row is 3 and the last is 90. Number 3 stands in one of the
    // three listed lines, the BA line of draw 1.
    EXPECT_EQ(report.righe[0], "03  Presenza -----> 1");
    EXPECT_EQ(report.righe[87], "90  Presenza -----> 0");
    // A pair that never came out gives an empty list, while the same number given twice is refused
    // with an exception.
    EXPECT_TRUE(ElencoSortiteAmbo(s, 1, 5, 1, 1, 6).uscite.empty());
    EXPECT_THROW(ElencoSortiteAmbo(s, 1, 5, 1, 4, 4), std::invalid_argument);
}

TEST(StatisticaAmbi, OrdinamentiDellaGriglia) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    auto r = CalcolaStatisticaAmbi(s, 9500, s.ultimo, RuotaTutte, av);
    // The sort reorders the rows in place, so the order by delay is copied first for the
    // comparison at the end.
    const auto originale = r.righe;
    OrdinaAmbi(r.righe, OrdineAmbi::Sortite);
    for (std::size_t k = 1; k < r.righe.size(); ++k) EXPECT_GE(r.righe[k - 1].sortite, r.righe[k].sortite);
    OrdinaAmbi(r.righe, OrdineAmbi::Elemento);
    // Sorting by element runs downwards, on the first number and then on the second, so 89-90
    // leads and 01-02 closes.
    EXPECT_EQ(TestoAmbo(r.righe.front().primo, r.righe.front().secondo), "89-90");
    EXPECT_EQ(TestoAmbo(r.righe.back().primo, r.righe.back().secondo), "01-02");
    for (std::size_t k = 1; k < r.righe.size(); ++k)
        EXPECT_GT(std::pair(r.righe[k - 1].primo, r.righe[k - 1].secondo), std::pair(r.righe[k].primo, r.righe[k].secondo));
    // Sorting by delay again must bring back the computed order exactly, rows of equal delay
    // included. The rank travels with its row, so it reads 1, 2, 3 again.
    OrdinaAmbi(r.righe, OrdineAmbi::Ritardo);
    for (std::size_t k = 0; k < r.righe.size(); ++k) {
        EXPECT_EQ(r.righe[k].primo, originale[k].primo);
        EXPECT_EQ(r.righe[k].secondo, originale[k].secondo);
        EXPECT_EQ(r.righe[k].posizione, int(k) + 1);
    }
}

TEST(StatisticaAmbi, OrdinamentiDelCapogioco) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    for (int capo : {1, 45, 90}) {
        auto r = CalcolaAmbiCapogioco(s, 1, s.ultimo, 4, capo, av);
        const auto originale = r.righe;
        OrdinaAmbiCapogioco(r.righe, OrdineAmbiTesta::Elemento);
        // Head number first, the other number rising: 01-02..01-90, 90-01..90-89.
        std::vector<std::string> testi;
        // The texts can stand in for the numbers because both parts have two digits: 45-07 sorts
        // before 45-10, whereas 45-7 would sort after it.
        for (const auto& a : r.righe) testi.push_back(TestoAmbo(a.capogioco, a.altro));
        EXPECT_TRUE(std::is_sorted(testi.begin(), testi.end()));
        // The lowest partner is 1, or 2 when the head number is 1 itself; in the same way the
        // highest is 90, or 89 for head number 90.
        EXPECT_EQ(testi.front(), TestoAmbo(capo, capo == 1 ? 2 : 1));
        EXPECT_EQ(testi.back(), TestoAmbo(capo, capo == 90 ? 89 : 90));
        OrdinaAmbiCapogioco(r.righe, OrdineAmbiTesta::Sortite);
        for (std::size_t k = 1; k < r.righe.size(); ++k) EXPECT_GE(r.righe[k - 1].sortite, r.righe[k].sortite);
        OrdinaAmbiCapogioco(r.righe, OrdineAmbiTesta::Ritardo);
        // Comparing the partners row by row also pins the order among equal delays after two other
        // sorts.
        for (std::size_t k = 0; k < r.righe.size(); ++k) EXPECT_EQ(r.righe[k].altro, originale[k].altro);
    }
    // The text keeps the order of its arguments and does not put the smaller number first.
    EXPECT_EQ(TestoAmbo(45, 7), "45-07");
}

// A damaged record: BA lists 5 twice and holds 95. Pairs come from the distinct valid
// numbers only; the extract run takes the positions as they stand, passing over 95.
TEST(StatisticaAmbi, RecordDanneggiato) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa({Estrazione(DataProgressiva(0), {{1, C(5, 5, 7, 95, 8)}})});
    const auto r = CalcolaStatisticaAmbi(s, 1, 1, 1, av);
    int uscite = 0;
    for (const auto& a : r.righe) uscite += a.sortite;
    // The distinct valid numbers are 5, 7 and 8, which make 5-7, 5-8 and 7-8. Counting the second
    // 5 would add outings, and 95 is above 90.
    EXPECT_EQ(uscite, 3);
    EXPECT_EQ(Ambo(r, 5, 7).sortite, 1);
    EXPECT_EQ(Ambo(r, 7, 8).sortite, 1);
    const auto capo = CalcolaAmbiCapogioco(s, 1, 1, 1, 5, av);
    EXPECT_EQ(Altro(capo, 7).sortite, 1);
    EXPECT_EQ(Altro(capo, 8).sortite, 1);
    // The repeated 5 must not list the draw twice.
    EXPECT_EQ(ElencoSortiteAmbo(s, 1, 1, 1, 5, 7).uscite.size(), 1u);
}

// The rows as the grid shows them: each engine row in its cells, the numbers kept for the
// grid's sort, the delay and outings of the head-number table white on grey.
TEST(StatisticaAmbi, CelleDellaGriglia) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    const auto ambi = CalcolaStatisticaAmbi(s, 1, 5, RuotaTutte, av);
    const TabellaCelle t = CelleAmbi(ambi.righe);
    ASSERT_EQ(t.righe, NumeroAmbi);
    ASSERT_EQ(t.colonne, 4);
    for (std::size_t k = 0; k < ambi.righe.size(); ++k) {
        const auto& a = ambi.righe[k];
        const int r = static_cast<int>(k);
        ASSERT_EQ(t(r, 0), std::to_string(a.posizione));
        ASSERT_EQ(t(r, 1), std::to_string(a.ritardo));
        ASSERT_EQ(t(r, 2), TestoAmbo(a.primo, a.secondo));
        // The sort value orders pairs by first number and then by second: 1-2 gives 102 and 89-90
        // gives 8990.
        ASSERT_EQ(t.at(r, 2).valore, a.primo * 100 + a.secondo);
        ASSERT_EQ(t.at(r, 3).valore, a.sortite);
        ASSERT_FALSE(t.at(r, 1).sfondo);
    }
    const auto capo = CalcolaAmbiCapogioco(s, 1, 5, RuotaTutte, 1, av);
    const TabellaCelle c = CelleAmbiCapogioco(capo.righe);
    ASSERT_EQ(c.righe, 89);
    const ColoreRGB grigio{128, 128, 128}, bianco{255, 255, 255};
    for (std::size_t k = 0; k < capo.righe.size(); ++k) {
        const auto& a = capo.righe[k];
        const int r = static_cast<int>(k);
        ASSERT_EQ(c(r, 1), std::to_string(a.ritardo));
        ASSERT_EQ(c(r, 2), TestoAmbo(1, a.altro));
        // The text carries both numbers, but the sort value checked next is the partner alone,
        // since the head number is the same in every row.
        ASSERT_EQ(c.at(r, 2).valore, a.altro);
        ASSERT_EQ(c(r, 3), std::to_string(a.sortite));
        ASSERT_EQ(c(r, 4), TestoUltimaSortita(a));
        ASSERT_EQ(c.at(r, 4).punti, 9);
        ASSERT_EQ(c(r, 5), TestoIndiceUltimaSortita(a));
        for (int col : {1, 3}) {
            ASSERT_EQ(c.at(r, col).sfondo, grigio);
            ASSERT_EQ(c.at(r, col).colore, bianco);
        }
        ASSERT_FALSE(c.at(r, 0).sfondo);
    }
}

}  // namespace QN_FILE_PROVA
