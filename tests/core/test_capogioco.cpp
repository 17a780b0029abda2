/*
 * Checks the delay calculations on series of numbers joined to a capogioco against two kinds of
 * expectation: a slower step-by-step reference run on random series, and small hand-built archives
 * whose delays can be counted by eye. A typical path builds draws, turns them into a snapshot,
 * numbers the series texts into items ending in " S.n", runs the engine with an Avanzamento and
 * compares delays, texts or grid cells. Two local helpers hold the comparison with the reference,
 * one for whole series and one for the single pairs. The last part also pins the hand-over of a
 * series, the fixed classic formations and the layout of both result tables.
 */
#include <gtest/gtest.h>

#include <random>

#include "Sintetico.h"
#include "SinteticoRuote.h"
#include "formations/FormazioniClassiche.h"
#include "stats/CapogiocoCon.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

// A formation of `quante` random series of 1..20 numbers, some listing a number twice,
// as list items.
std::vector<std::string> FormazioneCasuale(uint32_t seme, int quante, int universo = 90) {
    qn::Avanzamento av;
    // The seed makes the series repeatable, but the standard leaves the distribution's mapping to
    // each library, so the same seed can give other numbers elsewhere. Compare these series with a
    // computed reference, not with values written by hand.
    std::mt19937 gen(seme);
    std::uniform_int_distribution<int> lunghezza(1, 20), numero(1, universo);
    std::vector<std::string> testi;
    for (int i = 0; i < quante; ++i) {
        std::string t;
        // At least one number is always drawn, so no text is empty and the numbering below skips
        // none: the caller gets exactly `quante` items. With a small `universo` repeats become
        // certain, for instance 15 numbers drawn from 1..14.
        const int m = lunghezza(gen);
        for (int j = 0; j < m; ++j) t += " " + std::to_string(numero(gen));
        testi.push_back(t);
    }
    return VociSerieCapogioco(testi);
}

// Six draws: 5-90 out (on CA) only in the first, 12-90 (on TO) in the last, 30-90 never.
Istantanea ArchivioDeiBordi() {
    // Draws 2 to 5 have no wheel set at all, yet the tests expect them to count in the delay of a
    // pair over all wheels.
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 6; ++i) {
        auto r = EstrazioneVuota(i);
        if (i == 1) ImpostaRuota(r, 2, {5, 90, 1, 2, 3});
        if (i == 6) ImpostaRuota(r, 9, {1, 2, 12, 3, 90});
        v.push_back(r);
    }
    return IstantaneaDa(v);
}

// Runs the engine twice over the same window, once for the current delays and once for the
// historic ones, and checks every series against the reference. The minima of the current view are
// rebuilt here from the reference values, so they do not depend on the engine's own figures.
void ConfrontaConRiferimento(const Istantanea& s, int32_t inizio, int32_t fine, const std::vector<std::string>& voci,
                             int capo, OpzioneCapogioco opzione) {
    qn::Avanzamento av;
    const bool singolo = opzione == OpzioneCapogioco::ElementoSingolo;
    OpzioniCapogioco o{capo, opzione, false, "F"};
    const auto correnti = ElaboraCapogioco(s, inizio, fine, voci, o, av);
    // Only this flag changes between the two runs, so a difference between the results can come
    // only from the view asked for.
    o.storico = true;
    const auto storici = ElaboraCapogioco(s, inizio, fine, voci, o, av);
    // A fatal assertion leaves this helper but not the calling test. It has to come before the
    // loop, which indexes the current results by the position of the item.
    ASSERT_EQ(correnti.serie.size(), voci.size());
    std::array<int32_t, NumeroRuote> minimi;
    // Starting from the largest value lets the first series set each minimum, without a special
    // case for it.
    minimi.fill(INT32_MAX);
    int32_t minimoTutte = INT32_MAX;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        // The trace names series, capogioco, option and window in each failure below; without it a
        // mismatch among random series could not be traced back to its input.
        SCOPED_TRACE(voci[i] + " capogioco " + std::to_string(capo) + (singolo ? " singolo" : " intera") + " da " +
                     std::to_string(inizio) + " a " + std::to_string(fine));
        const auto c = qntest::rif::CapogiocoCorrente(s, inizio, fine, voci[i], capo, singolo);
        const auto h = qntest::rif::CapogiocoStorico(s, inizio, fine, voci[i], capo, singolo);
        EXPECT_EQ(correnti.serie[i].ruote, c.ruote);
        EXPECT_EQ(correnti.serie[i].tutte, c.tutte);
        EXPECT_EQ(correnti.serie[i].somma, c.somma);
        EXPECT_EQ(storici.serie[i].ruote, h.ruote);
        EXPECT_EQ(storici.serie[i].tutte, h.tutte);
        for (int w = 0; w < NumeroRuote; ++w) {
            // The open run counts in the historic value, so it never falls below the delay.
            EXPECT_GE(h.ruote[w], c.ruote[w]);
            minimi[w] = std::min(minimi[w], c.ruote[w]);
        }
        minimoTutte = std::min(minimoTutte, c.tutte);
    }
    EXPECT_EQ(correnti.minimoRuote, minimi);
    EXPECT_EQ(correnti.minimoTutte, minimoTutte);
}

// Checks the pairs developed from one series, including the order of the rows and which number of
// the pair comes first.
void ConfrontaAmbi(const Istantanea& s, int32_t inizio, int32_t fine, const std::string& voce, int capo,
                   OpzioneCapogioco opzione) {
    qn::Avanzamento av;
    const bool singolo = opzione == OpzioneCapogioco::ElementoSingolo;
    auto atteso = qntest::rif::CapogiocoAmbi(s, inizio, fine, voce, capo, singolo);
    // The reference lists pairs in development order, while the engine returns the largest delay
    // first. The stable sort keeps pairs of equal delay in development order, so the engine must
    // break ties the same way: an unstable sort on either side would fail here with correct
    // delays.
    std::stable_sort(atteso.begin(), atteso.end(), [](auto& a, auto& b) { return a.ritardo > b.ritardo; });
    const auto r = SviluppaAmbiCapogioco(s, inizio, fine, voce, capo, opzione, av);
    ASSERT_EQ(r.ambi.size(), atteso.size()) << voce;
    for (std::size_t i = 0; i < atteso.size(); ++i) {
        EXPECT_EQ(r.ambi[i].primo, atteso[i].a) << voce << " #" << i;
        EXPECT_EQ(r.ambi[i].secondo, atteso[i].b) << voce << " #" << i;
        EXPECT_EQ(r.ambi[i].ritardo, atteso[i].ritardo) << voce << " " << r.ambi[i].testo();
        EXPECT_EQ(r.ambi[i].storico, atteso[i].storico) << voce << " " << r.ambi[i].testo();
    }
}

}  // namespace

// The elements are the distinct numbers before the "S.n" marker, in the order listed, with the
// capogioco put last only if the series lacks it. So 5 12 30 with 12 stays at three elements,
// while with 90 it becomes four.
TEST(CapogiocoElementi, NumeriDellaVoceEdElementi) {
    struct Caso {
        std::string voce;
        int capo;
        std::vector<int> elementi;
    };
    // Twenty numbers plus a capogioco outside them give 21 elements, one more than the series
    // itself holds.
    const std::string venti = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    const Caso casi[] = {
        {" 5 12 30    S.1", 12, {5, 12, 30}},
        {" 5 12 30    S.1", 90, {5, 12, 30, 90}},
        {venti + "    S.7", 45, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 45}},
        {"  7  8    S.2", 1, {7, 8, 1}},        // empty fields add nothing
        {" 5 5 12    S.3", 90, {5, 12, 90}},    // a number listed twice is one element
        {" 5    S.12 40", 9, {5, 9}},           // nothing after the marker
        {"    S.4", 33, {33}},                  // a blank series holds only the capogioco
    };
    for (const auto& c : casi) EXPECT_EQ(ElementiSerieCapogioco(c.voce, c.capo), c.elementi) << c.voce;
}

TEST(CapogiocoElementi, VociNumerateDiSeguito) {
    // The texts of two records with the same name, one after the other: empty entries
    // are skipped and numbering goes on.
    const std::vector<std::string> testi{" 5 12 30", "", " 1 2", "", " 44"};
    EXPECT_EQ(VociSerieCapogioco(testi),
              (std::vector<std::string>{" 5 12 30    S.1", " 1 2    S.2", " 44    S.3"}));
    // A list made only of empty texts gives no items at all, not a run of numbered blanks.
    EXPECT_TRUE(VociSerieCapogioco(std::vector<std::string>(300)).empty());
}

// One draw with one drawn wheel: the current delay on that wheel is 0 when the series
// makes its ambo there, 1 otherwise.
TEST(CapogiocoElementi, RegolaDellAmbo) {
    qn::Avanzamento av;
    struct Caso {
        const char* nome;
        std::string voce;
        int capo;
        std::array<int, 5> ruota;
        bool singolo, intera;
    };
    // With the single element an ambo needs the capogioco and another number of the series; with
    // the whole formation two different elements are enough. The capogioco counts once even when
    // the series lists it too, and 5 listed twice is still one number, so one drawn 5 makes no
    // ambo.
    const Caso casi[] = {
        {"due numeri senza capogioco", " 5 12 30", 90, {5, 12, 1, 2, 3}, false, true},
        {"capogioco e un numero", " 5 12 30", 90, {90, 30, 1, 2, 3}, true, true},
        {"solo il capogioco", " 5 12 30", 90, {90, 40, 1, 2, 3}, false, false},
        {"capogioco nella serie, uscito da solo", " 5 12 30", 12, {12, 40, 1, 2, 3}, false, false},
        {"capogioco nella serie con un altro", " 5 12 30", 12, {12, 5, 1, 2, 3}, true, true},
        {"numero ripetuto nella serie", " 5 5", 90, {5, 40, 1, 2, 3}, false, false},
    };
    for (const auto& c : casi) {
        auto r = EstrazioneVuota(1);
        // Wheels are numbered from 1 here but from 0 in the results, and the grid puts them from
        // row 3 on. Wheel 6 is therefore ruote[5] and row 8 in the checks below.
        ImpostaRuota(r, 6, c.ruota);
        const auto s = IstantaneaDa({r});
        for (auto [opzione, atteso] : {std::pair{OpzioneCapogioco::ElementoSingolo, c.singolo},
                                       std::pair{OpzioneCapogioco::InteraFormazione, c.intera}}) {
            const auto ris = ElaboraCapogioco(s, 1, 1, {c.voce + "    S.1"}, {c.capo, opzione, false, ""}, av);
            EXPECT_EQ(ris.serie[0].ruote[5], atteso ? 0 : 1) << c.nome;
            EXPECT_EQ(ris.serie[0].ruote[0], 0) << c.nome;  // BA not drawn: nothing to count
            // In the current view the highlight goes with a delay of 0, so it must appear exactly
            // when the ambo is made.
            EXPECT_EQ(ris.evidenziata(8, 1), atteso) << c.nome;
        }
    }
}

TEST(CapogiocoRitardi, ArchivioRealeComeIlCalcoloPassoPasso) {
    const auto& s = qntest::rif::ArchivioReale();
    const auto voci = FormazioneCasuale(7, 12);
    ConfrontaConRiferimento(s, 1, s.ultimo, voci, 90, OpzioneCapogioco::ElementoSingolo);
    ConfrontaConRiferimento(s, 1, s.ultimo, voci, 17, OpzioneCapogioco::InteraFormazione);
    // The next windows leave out part of the archive: a tail, a stretch in the middle and a single
    // draw. Draws outside the window must not reach the counts, so a delay over 5000..5000 can
    // only be 0 or 1.
    ConfrontaConRiferimento(s, 9000, s.ultimo, voci, 5, OpzioneCapogioco::ElementoSingolo);
    ConfrontaConRiferimento(s, 2000, 4000, voci, 33, OpzioneCapogioco::InteraFormazione);
    ConfrontaConRiferimento(s, 5000, 5000, voci, 1, OpzioneCapogioco::InteraFormazione);
}

TEST(CapogiocoRitardi, ArchiviSinteticiConRuoteNonEstratte) {
    for (uint32_t seme = 1; seme <= 6; ++seme) {
        // Few numbers, so that ambi are frequent; a wheel out of three not drawn.
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(250, seme, 14, 0.35));
        // The series come from the same 1..14 as the draws. Taken from 1..90, most of their
        // numbers could not come out and the ambi would be too rare to test how runs close.
        const auto voci = FormazioneCasuale(seme, 8, 14);
        for (auto opzione : {OpzioneCapogioco::ElementoSingolo, OpzioneCapogioco::InteraFormazione}) {
            // The capogioco goes from 4 to 9 with the seed, so it too stays among the numbers that
            // can be drawn.
            ConfrontaConRiferimento(s, 1, 250, voci, int(seme) + 3, opzione);
            // This window starts and ends inside the archive, so runs already open at draw 40 must
            // be cut there.
            ConfrontaConRiferimento(s, 40, 90, voci, 2, opzione);
        }
    }
}

TEST(CapogiocoRitardi, TestiDellaGriglia) {
    qn::Avanzamento av;
    // BA: the series' ambo in draws 1 and 3; series 2 never makes it.
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 4; ++i) {
        auto r = EstrazioneVuota(i);
        // Every wheel is drawn in every draw, with numbers that belong to neither series, so each
        // wheel other than BA misses four times.
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {40, 41, 42, 43, 44});
        // This replaces BA's five numbers. Series 1 makes 5-90, while series 2 finds only the
        // capogioco and so still misses.
        if (i == 1 || i == 3) ImpostaRuota(r, 1, {5, 90, 42, 43, 44});
        v.push_back(r);
    }
    const auto s = IstantaneaDa(v);
    const std::vector<std::string> voci{" 5 12    S.1", " 60    S.2"};
    // Rows 0 and 1 hold the titles, row 2 the headings, rows 3 to 12 the wheels, then "Tut." and
    // "Som.". Column 0 names the row, one column follows for each series, and "Min" is the last:
    // two series make four columns.
    auto r = ElaboraCapogioco(s, 1, 4, voci, {90, OpzioneCapogioco::ElementoSingolo, false, "Prova"}, av);
    ASSERT_EQ(r.colonne(), 4);
    EXPECT_EQ(r.testo(0, 2), "Ritardo Ambo con Elemento singolo");
    EXPECT_EQ(r.testo(1, 0), "Prova con Capogioco 90");
    EXPECT_EQ(r.testo(2, 0), "");
    EXPECT_EQ(r.testo(2, 1), "S.1");
    EXPECT_EQ(r.testo(2, 3), "Min");
    EXPECT_EQ(r.testo(3, 0), "BA");
    EXPECT_EQ(r.testo(10, 0), "RO");
    // The last ambo on BA is in draw 3, so only draw 4 is missed. "Min" on this row is the smaller
    // of this 1 and the 4 of series 2.
    EXPECT_EQ(r.testo(3, 1), "1");
    EXPECT_EQ(r.testo(4, 1), "4");
    EXPECT_EQ(r.testo(3, 2), "4");
    EXPECT_EQ(r.testo(13, 0), "Tut.");
    EXPECT_EQ(r.testo(13, 1), "1");     // the smallest wheel delay, not all wheels together
    EXPECT_EQ(r.testo(14, 0), "Som.");
    EXPECT_EQ(r.testo(14, 1), "37");    // 1 + 9 * 4
    EXPECT_EQ(r.testo(3, 3), "1");
    EXPECT_EQ(r.testo(13, 3), "1");
    EXPECT_EQ(r.testo(14, 3), "");
    EXPECT_FALSE(r.evidenziata(3, 1));

    r = ElaboraCapogioco(s, 1, 4, voci, {90, OpzioneCapogioco::InteraFormazione, true, "Prova"}, av);
    EXPECT_EQ(r.testo(0, 1), "Ritardo Storico Ambo con Intera Formazione");
    // The historic value of a series counts only the missed draws: BA misses draw 2, then draw 4,
    // so the longest run is 1. The historic value of a single pair follows another rule and also
    // counts the draw in which the pair comes out.
    EXPECT_EQ(r.testo(3, 1), "1");
    EXPECT_EQ(r.testo(13, 1), "1");     // every draw counts on all wheels
    EXPECT_EQ(r.testo(13, 2), "4");
    // Sums and minima of historic delays are not shown: wheel rows and "Som." get "--" in their
    // place, while the bottom cells of the "Min" column stay empty.
    EXPECT_EQ(r.testo(14, 1), "--");
    EXPECT_EQ(r.testo(3, 3), "--");
    EXPECT_EQ(r.testo(12, 3), "--");
    EXPECT_EQ(r.testo(13, 3), "");
    EXPECT_EQ(r.testo(14, 3), "");
    // The historic view highlights nothing, even a 0.
    r = ElaboraCapogioco(s, 3, 3, voci, {90, OpzioneCapogioco::ElementoSingolo, true, "Prova"}, av);
    EXPECT_EQ(r.testo(3, 1), "0");
    EXPECT_FALSE(r.evidenziata(3, 1));
}

// "Tut." is the smallest wheel delay from 10000 down: over more than 10,000 draws a series
// that never makes its ambo leaves it empty, and a series that does shows it. "Min" and
// "Som." keep the delays as they are.
TEST(CapogiocoRitardi, TuttePiuDiDiecimilaEstrazioni) {
    qn::Avanzamento av;
    auto v = qntest::EstrazioniCasuali(10050, 3);
    const auto s = IstantaneaDa(v);
    const OpzioniCapogioco o{77, OpzioneCapogioco::InteraFormazione, false, "X"};
    // The series holds only the capogioco itself, so it has a single element and can never make an
    // ambo. Its delay on each wheel is then the number of draws in the window, whatever the random
    // numbers are.
    auto r = ElaboraCapogioco(s, 1, 10050, {" 77    S.1"}, o, av);
    EXPECT_EQ(r.testo(13, 0), "Tut.");
    EXPECT_EQ(r.testo(13, 1), "");
    EXPECT_EQ(r.testo(3, 1), "10050");
    EXPECT_EQ(r.testo(13, 2), "10050");
    // Ten wheels at 10050 each: the sum is not cut at 10000 as "Tut." is.
    EXPECT_EQ(r.testo(14, 1), "100500");
    // 9999 draws: below 10000 the value shows.
    r = ElaboraCapogioco(s, 52, 10050, {" 77    S.1"}, o, av);
    EXPECT_EQ(r.testo(13, 1), "9999");
    // Draws 51 to 10050 are exactly 10000, and the cell is already empty: the limit itself is
    // excluded. One draw fewer, in the case above, still shows 9999.
    r = ElaboraCapogioco(s, 51, 10050, {" 77    S.1"}, o, av);
    EXPECT_EQ(r.testo(13, 1), "");
}

// A stop ends the run before its first item: nothing partial comes back.
TEST(CapogiocoRitardi, FermataSegnaIlRisultatoIncompleto) {
    const auto& s = qntest::rif::ArchivioReale();
    qn::Avanzamento stop;
    // The stop is asked for before the work starts, so the outcome does not depend on timing or on
    // a second thread.
    stop.Ferma();
    const auto voci = FormazioneCasuale(1, 5);
    EXPECT_THROW(ElaboraCapogioco(s, 1, s.ultimo, voci, {}, stop), LavoroFermato);
    EXPECT_THROW(SviluppaAmbiCapogioco(s, 1, s.ultimo, voci[0], 3, OpzioneCapogioco::InteraFormazione, stop),
                 LavoroFermato);
    // The same input with a fresh Avanzamento runs to the end, which shows that the exception came
    // from the stop and not from the series or the default options.
    qn::Avanzamento av;
    EXPECT_EQ(ElaboraCapogioco(s, 1, s.ultimo, voci, {}, av).serie.size(), voci.size());
}

TEST(CapogiocoAmbi, CoppieSviluppate) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa({EstrazioneVuota(1)});
    // Collects the pair texts in alphabetical order, so only the set of pairs is tested here and
    // not their order by delay. As text, "12-30" comes before "5-12".
    auto testi = [&](int capo, OpzioneCapogioco o) {
        std::vector<std::string> t;
        for (const auto& a : SviluppaAmbiCapogioco(s, 1, 1, " 5 12 30    S.1", capo, o, av).ambi) t.push_back(a.testo());
        std::sort(t.begin(), t.end());
        return t;
    };
    using V = std::vector<std::string>;
    // The single element pairs the capogioco with each other number: three pairs with 90, but two
    // with 12, which is already in the series. The whole formation pairs all four elements, 4 * 3
    // / 2 = 6.
    EXPECT_EQ(testi(90, OpzioneCapogioco::ElementoSingolo), (V{"12-90", "30-90", "5-90"}));
    EXPECT_EQ(testi(90, OpzioneCapogioco::InteraFormazione), (V{"12-30", "12-90", "30-90", "5-12", "5-30", "5-90"}));
    EXPECT_EQ(testi(12, OpzioneCapogioco::ElementoSingolo), (V{"12-30", "5-12"}));
    // A series of the capogioco alone develops nothing.
    EXPECT_TRUE(SviluppaAmbiCapogioco(s, 1, 1, " 12    S.1", 12, OpzioneCapogioco::InteraFormazione, av).ambi.empty());
}

// The progress bar runs over the pairs actually developed, so that it fills by the end.
TEST(CapogiocoAmbi, AvanzamentoSulleCoppieSviluppate) {
    const auto s = IstantaneaDa({EstrazioneVuota(1)});
    struct Caso {
        const char* voce;
        int capogioco;
        OpzioneCapogioco opzione;
        int64_t coppie;
    } casi[] = {
        {" 5 12 30    S.1", 90, OpzioneCapogioco::ElementoSingolo, 3},
        {" 5 12 30    S.1", 90, OpzioneCapogioco::InteraFormazione, 6},
        {" 5 12 30    S.1", 12, OpzioneCapogioco::ElementoSingolo, 2},
        {" 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20    S.1", 90, OpzioneCapogioco::ElementoSingolo, 20},
        {" 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20    S.1", 90, OpzioneCapogioco::InteraFormazione, 210},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.voce) + " / " + std::to_string(c.capogioco));
        // A new object for each case, so that the maximum read below can come only from this
        // development.
        qn::Avanzamento av;
        const auto r = SviluppaAmbiCapogioco(s, 1, 1, c.voce, c.capogioco, c.opzione, av);
        EXPECT_EQ(int64_t(r.ambi.size()), c.coppie);
        EXPECT_EQ(av.massimo.load(), c.coppie);
    }
}

TEST(CapogiocoAmbi, RitardoEStoricoAiBordi) {
    qn::Avanzamento av;
    const auto s = ArchivioDeiBordi();
    const auto r = SviluppaAmbiCapogioco(s, 1, 6, " 5 12 30    S.1", 90, OpzioneCapogioco::ElementoSingolo, av);
    ASSERT_EQ(r.ambi.size(), 3u);
    // Largest "Ritardo" first; 12-90 with 0 last.
    EXPECT_EQ(r.ambi[0].testo(), "30-90");
    EXPECT_EQ(r.ambi[0].ritardo, 6);
    // 30-90 never comes out, so no delay has been closed and the historic value stays 0. The open
    // delay of 6 appears only as the current one, and being larger it marks the pair.
    EXPECT_EQ(r.ambi[0].storico, 0);
    EXPECT_TRUE(r.ambi[0].evidenziato());
    EXPECT_EQ(r.ambi[1].testo(), "5-90");
    // The pair comes out in draw 1, and draws 2 to 6 are the five misses, four of them without any
    // drawn wheel.
    EXPECT_EQ(r.ambi[1].ritardo, 5);
    EXPECT_EQ(r.ambi[1].storico, 1);  // the draw of the ambo counts
    EXPECT_EQ(r.ambi[2].testo(), "12-90");
    EXPECT_EQ(r.ambi[2].ritardo, 0);
    // Five missed draws plus the sixth, in which the pair comes out. The current delay of 0 does
    // not pass it, so the pair is not marked.
    EXPECT_EQ(r.ambi[2].storico, 6);
    EXPECT_FALSE(r.ambi[2].evidenziato());
}

TEST(CapogiocoAmbi, ComeIlCalcoloPassoPasso) {
    const auto& reale = qntest::rif::ArchivioReale();
    const std::string lunga = " 3 8 13 21 27 34 40 45 52 58 61 66 70 74 77 81 85 88 89 90    S.1";
    // The capogioco 11 is outside the twenty numbers and gives 210 pairs. The 45 used below is one
    // of them and leaves 20 * 19 / 2 = 190, so both ways of forming the elements are compared.
    ConfrontaAmbi(reale, 1, reale.ultimo, lunga, 11, OpzioneCapogioco::InteraFormazione);
    ConfrontaAmbi(reale, 1, reale.ultimo, lunga, 11, OpzioneCapogioco::ElementoSingolo);
    ConfrontaAmbi(reale, 10000, reale.ultimo, lunga, 45, OpzioneCapogioco::InteraFormazione);
    for (uint32_t seme = 1; seme <= 4; ++seme) {
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(200, seme, 16, 0.4));
        for (const auto& voce : FormazioneCasuale(seme, 4, 16)) {
            ConfrontaAmbi(s, 1, 200, voce, 7, OpzioneCapogioco::InteraFormazione);
            // With 16 numbers in play and a window inside the archive, many pairs share a delay,
            // which puts the order of ties to the test.
            ConfrontaAmbi(s, 30, 120, voce, 7, OpzioneCapogioco::ElementoSingolo);
        }
    }
}

// A series passes on only if it has at most 20 numbers once the capogioco is joined to it. An
// outside capogioco goes in front, so it takes one of the twenty places.
TEST(CapogiocoSerie, PassaggioAllaFinestraSerie) {
    std::string diciannove, venti;
    for (int i = 1; i <= 19; ++i) diciannove += " " + std::to_string(i);
    venti = diciannove + " 20";

    auto r = SerieDaElaborareCapogioco(diciannove + "    S.4", 90);
    ASSERT_TRUE(r.accettata);
    EXPECT_EQ(r.serieCorrente, "90 " + diciannove + "    S.4");  // the item text begins with a blank
    EXPECT_EQ(r.numeri[0], 90);
    EXPECT_EQ(r.numeri[1], 1);
    EXPECT_EQ(r.numeri[19], 19);

    // Twenty numbers and an outside 90 would be 21, so the series is refused.
    EXPECT_FALSE(SerieDaElaborareCapogioco(venti + "    S.1", 90).accettata);

    // Here the capogioco is already the twentieth number: nothing is added, and it keeps its place
    // at the end instead of moving to the front.
    r = SerieDaElaborareCapogioco(venti + "    S.1", 20);
    ASSERT_TRUE(r.accettata);
    EXPECT_EQ(r.serieCorrente, venti + "    S.1");
    EXPECT_EQ(r.numeri[0], 1);
    EXPECT_EQ(r.numeri[19], 20);
}

// The positions are fixed, and each family starts at a set index, so an entry inserted in the
// middle would shift all those after it. Numbers are compared in order too: "Decina 0" ends with
// 90, and "Controfigura 3" ends with 11 after 80.
TEST(FormazioniClassiche, NomiENumeri) {
    const auto& nomi = FormazioniClassiche();
    ASSERT_EQ(nomi.size(), 53u);
    struct Caso {
        int i;
        const char* nome;
        std::vector<int> numeri;
    };
    const Caso casi[] = {
        {0, "Combinazioni", {}},
        {1, "Radicale 1", {1, 10, 11, 19}},
        {8, "Radicale 8", {8, 80, 88, 89}},
        {9, "Gemelli", {11, 22, 33, 44, 55, 66, 77, 88}},
        {10, "Decina 0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
        {18, "Decina 8", {80, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
        {19, "Figura 1", {1, 10, 19, 28, 37, 46, 55, 64, 73, 82}},
        {27, "Figura 9", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {28, "Cadenza 1", {1, 11, 21, 31, 41, 51, 61, 71, 81}},
        {37, "Cadenza 0", {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {38, "Controfigura 1", {1, 12, 23, 34, 45, 56, 67, 78, 89}},
        {40, "Controfigura 3", {3, 14, 25, 36, 47, 58, 69, 80, 11}},
        {47, "Controfigura 10", {10, 21, 32, 43, 54, 65, 76, 87, 88}},
        {50, "da 1 a 30", {}},
        {52, "da 61 a 90", {}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(nomi[c.i], c.nome);
        // An empty list in the table means that the numbers are not checked on this row, as for 50
        // and 52, which are checked further down. Entry 0 is the exception: it really must have no
        // numbers.
        if (!c.numeri.empty() || c.i == 0) {
            EXPECT_EQ(NumeriFormazioneClassica(c.i), c.numeri) << c.nome;
        }
    }
    EXPECT_EQ(nomi[48], "Pari");
    EXPECT_EQ(nomi[49], "Dispari");
    EXPECT_EQ(NumeriFormazioneClassica(48).size(), 45u);
    EXPECT_EQ(NumeriFormazioneClassica(49).front(), 1);
    EXPECT_EQ(NumeriFormazioneClassica(50).back(), 30);
    EXPECT_EQ(NumeriFormazioneClassica(51).front(), 31);
    EXPECT_EQ(NumeriFormazioneClassica(52).size(), 30u);
    // One past the last entry gives an empty list, so an index outside the table is answered
    // without an error.
    EXPECT_TRUE(NumeriFormazioneClassica(53).empty());
}

// The result grid carries the result's texts, and its widths, sizes and colours follow
// the number of series and the highlighted delays.
TEST(CapogiocoRitardi, GrigliaDelRisultato) {
    qn::Avanzamento av;
    // BA: the ambo of series 1 in draws 1 and 3, so over 1..3 its delay is 0.
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 3; ++i) {
        auto r = EstrazioneVuota(i);
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {40, 41, 42, 43, 44});
        if (i != 2) ImpostaRuota(r, 1, {5, 90, 42, 43, 44});
        v.push_back(r);
    }
    const auto s = IstantaneaDa(v);
    const ColoreRGB argento{192, 192, 192}, grigio{128, 128, 128}, grigioChiaro{224, 224, 224}, ciano{0, 255, 255},
        blu{0, 0, 255}, bluScuro{0, 0, 192}, gialloChiaro{255, 255, 128}, marrone{128, 0, 0};
    struct Caso {
        int serie;
        bool storico;
        int larghezzaSerie;  // twips of a series column
        double puntiTitolo;
    };
    // The expected widths match 3300 twips shared among the series, with 550 as the least: 3300 /
    // 2 = 1650, 3300 / 5 = 660, 3300 / 6 = 550, and nine series stay at 550. The title is still at
    // 9 points with six series and at 12 with nine.
    for (const Caso& c :
         {Caso{2, false, 1650, 9}, Caso{5, true, 660, 9}, Caso{6, false, 550, 9}, Caso{9, false, 550, 12}}) {
        SCOPED_TRACE(std::to_string(c.serie) + " serie" + (c.storico ? " storico" : ""));
        std::vector<std::string> testi{" 5 12"};
        // The added series are 52, 53 and so on, numbers that no draw contains. On BA they find
        // only the 90, so series 1 alone can have a delay of 0.
        for (int k = 2; k <= c.serie; ++k) testi.push_back(" " + std::to_string(50 + k));
        const auto voci = VociSerieCapogioco(testi);
        const auto r = ElaboraCapogioco(s, 1, 3, voci, {90, OpzioneCapogioco::ElementoSingolo, c.storico, "F"}, av);
        const TabellaCelle t = TabellaCapogioco(r);
        const int n = c.serie;
        // The sizes are checked first and fatally, because the loops below index the grid by them.
        ASSERT_EQ(t.righe, RisultatoCapogioco::Righe);
        ASSERT_EQ(t.colonne, n + 2);
        EXPECT_EQ(t.righeFisse, 3);
        EXPECT_EQ(t.colonneFisse, 0);
        for (int riga = 0; riga < t.righe; ++riga)
            for (int col = 0; col < t.colonne; ++col) {
                ASSERT_EQ(t(riga, col), r.testo(riga, col)) << riga << " " << col;
                const CellaTabella& x = t.at(riga, col);
                // The order of the branches decides the cells where two rules meet: the name and
                // "Min" columns win over the "Tut." and "Som." rows, and the highlight comes last.
                // A cell that matches no branch must carry no colour at all, which an empty
                // optional stands for.
                std::optional<ColoreRGB> sfondo, colore;
                if (riga == 1) colore = marrone;
                if (riga >= 3 && col == 0) sfondo = grigio, colore = ciano;
                else if (riga >= 3 && col == n + 1) sfondo = grigio, colore = grigioChiaro;
                else if (riga == 13 && col > 0) sfondo = argento, colore = bluScuro;
                else if (riga == 14 && col > 0) sfondo = grigio, colore = gialloChiaro;
                else if (r.evidenziata(riga, col)) sfondo = ciano, colore = blu;
                EXPECT_EQ(x.sfondo, sfondo) << riga << " " << col;
                EXPECT_EQ(x.colore, colore) << riga << " " << col;
                EXPECT_EQ(x.punti, riga == 0 ? c.puntiTitolo : riga == 1 ? 10 : 0) << riga << " " << col;
            }
        // Only the current view marks the 0 of series 1 on BA.
        EXPECT_EQ(t.at(3, 1).sfondo == ciano, !c.storico);
        EXPECT_EQ(t.larghezze.front(), 550);
        EXPECT_EQ(t.larghezze.back(), 550);
        for (int col = 1; col <= n; ++col) EXPECT_EQ(t.larghezze[std::size_t(col)], c.larghezzaSerie);
        EXPECT_EQ(t.altezze, (std::vector<int>{400, 400}));
        EXPECT_EQ(t.unisciRighe, (std::vector<bool>{true, true}));
        EXPECT_TRUE(t.unisci);
    }
}

// The pairs grid: one row per pair in the order of the development, the historic delay
// marked when the delay passes it; before any development, the headings over empty rows.
TEST(CapogiocoAmbi, GrigliaDelleCoppie) {
    qn::Avanzamento av;
    const auto s = ArchivioDeiBordi();
    const auto ris = SviluppaAmbiCapogioco(s, 1, 6, " 5 12 30    S.1", 90, OpzioneCapogioco::ElementoSingolo, av);
    const ColoreRGB finestra{250, 250, 250}, ciano{0, 255, 255};
    const TabellaCelle t = TabellaAmbiCapogioco(&ris, finestra);
    // Two heading rows come before the pairs, so pair i is on row i + 2 and shows position i + 1.
    ASSERT_EQ(t.righe, static_cast<int>(ris.ambi.size()) + 2);
    ASSERT_EQ(t.colonne, 4);
    for (std::size_t i = 0; i < ris.ambi.size(); ++i) {
        const AmboCapogioco& a = ris.ambi[i];
        const int riga = static_cast<int>(i) + 2;
        EXPECT_EQ(t(riga, 0), std::to_string(i + 1));
        EXPECT_EQ(t(riga, 1), a.testo());
        EXPECT_EQ(t(riga, 2), std::to_string(a.ritardo));
        EXPECT_EQ(t(riga, 3), std::to_string(a.storico));
        // The historic cell always has a background, the window's colour when unmarked, while the
        // delay cell beside it has none.
        EXPECT_EQ(t.at(riga, 3).sfondo, a.evidenziato() ? ciano : finestra) << a.testo();
        EXPECT_FALSE(t.at(riga, 2).sfondo);
    }
    EXPECT_EQ(t.at(2, 3).sfondo, ciano);  // 30-90: never out, delay 6 over historic 0
    EXPECT_EQ(t.at(4, 3).sfondo, finestra);

    // A null pointer stands for no development yet and gives 45 rows, two of headings and the rest
    // empty. A development that found no pairs is a different case and keeps only the two
    // headings, as the last check shows.
    const TabellaCelle vuota = TabellaAmbiCapogioco(nullptr, finestra);
    EXPECT_EQ(vuota.righe, 45);
    for (const TabellaCelle* x : {&t, &vuota}) {
        EXPECT_EQ(x->righeFisse, 2);
        EXPECT_EQ(x->colonneFisse, 1);
        EXPECT_EQ(x->larghezze, (std::vector<int>{500, 800, 800, 800}));
        EXPECT_EQ((*x)(0, 0), "");
        EXPECT_EQ((*x)(0, 3), "Reruderu Ambi per Tutte");
        EXPECT_EQ((*x)(1, 0), "Pos.");
        EXPECT_EQ((*x)(1, 3), "Storico");
    }
    EXPECT_EQ(vuota(2, 1), "");
    EXPECT_FALSE(vuota.at(2, 3).sfondo);
    const SviluppoAmbiCapogioco nessuna;
    EXPECT_EQ(TabellaAmbiCapogioco(&nessuna, finestra).righe, 2);
}

}  // namespace QN_FILE_PROVA
