// The 10eLotto statistics tables: the counting rules on hand-made draws, and every engine
// against its literal twin on the real archive over a table of ranges.

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <vector>

#include "ArchivioReale.h"
#include "common/Avanzamento.h"
#include "tenlotto/StatisticaDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using namespace qn;

Maschera90 M(std::initializer_list<int> v) {
    Maschera90 m;
    for (int x : v) m.aggiungi(x);
    return m;
}

// A complete Lotto record whose 10eLotto draw is 1..20 shifted by `base` (mod 90).
RecordEstrazione Completa(int base, int16_t giorno = 1) {
    RecordEstrazione r;
    r.Giorno = giorno; r.Mese = 3; r.Anno = 2001;
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) r.Numeri[w][p] = static_cast<int16_t>((base + 10 * p + w) % 90 + 1);
    return r;
}

Istantanea Fixture(std::vector<RecordEstrazione> record) {
    Istantanea s;
    s.primo = 1;
    s.ultimo = static_cast<int32_t>(record.size());
    s.totale = s.ultimo;
    s.record = std::move(record);
    return s;
}

TEST(StatisticaDieci, SortiPerOgniNumeroDiPresenze) {
    // One scoring draw after a silent one, m numbers of the group {1..10} in it: every
    // sorte s <= m scores C(m, s), also past five (six numbers: 15 ambi, 20 terni,
    // 15 quaterne, 6 cinquine).
    struct Caso { int m; int64_t ambo, terno, quaterna, cinquina; };
    const Caso casi[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0},  {2, 1, 0, 0, 0},       {3, 3, 1, 0, 0},
                         {4, 6, 4, 1, 0}, {5, 10, 10, 5, 1}, {6, 15, 20, 15, 6},   {10, 45, 120, 210, 252}};
    const Maschera90 gruppo = M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.m);
        Maschera90 d;
        for (int i = 1; i <= caso.m; ++i) d.aggiungi(i);
        for (int i = 0; d.conta() < 20; ++i) d.aggiungi(50 + i);
        const std::vector<Maschera90> flusso{M({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}), d};
        Avanzamento av;
        const auto c = ContaGruppi(flusso, std::span(&gruppo, 1), PoliticaDieci(), av)[0];
        ASSERT_EQ(c.size(), 4u);
        const int64_t sortite[4] = {caso.ambo, caso.terno, caso.quaterna, caso.cinquina};
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s + 2);
            EXPECT_EQ(c[s].sortite, sortite[s]);
            const bool colpo = caso.m >= s + 2;
            EXPECT_EQ(c[s].attuale, colpo ? 0 : 2);
            // A hit ends the run of one silent draw; no hit: "--" and no cyan.
            EXPECT_EQ(c[s].storico, colpo ? 1 : 0);
            EXPECT_EQ(c[s].uscita(), colpo);
            EXPECT_FALSE(c[s].evidenziaStorico());
        }
    }
    // The only hit on the first draw: historic 0, cyan once the current run is longer.
    Avanzamento av;
    const std::vector<Maschera90> primo{M({1, 2}), M({30, 40}), M({31, 41})};
    const auto c = ContaGruppi(primo, std::span(&gruppo, 1), PoliticaDieci(), av)[0];
    EXPECT_EQ(c[0].storico, 0);
    EXPECT_EQ(c[0].attuale, 2);
    EXPECT_TRUE(c[0].evidenziaStorico());
}

TEST(StatisticaDieci, EstrazioniDelLIntervallo) {
    // 1 complete, 2 incomplete (VE not drawn), 3 complete, 4 incomplete.
    std::vector<RecordEstrazione> rec{Completa(0, 1), Completa(20, 2), Completa(40, 3), Completa(60, 4)};
    rec[1].Numeri[9] = {};
    rec[3].Numeri[0][0] = 0;
    const Istantanea s = Fixture(rec);
    const Archivio10eLotto v = DerivaArchivio10eLotto(s);
    struct Caso { Intervallo r; std::size_t conteggio, coppie; };
    const Caso casi[] = {{{1, 4}, 2, 4}, {{2, 2}, 0, 1}, {{3, 3}, 1, 1}, {{0, 9}, 2, 4}, {{4, 3}, 0, 0}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.r.inizio << ".." << caso.r.fine);
        const auto e = EstrazioniDieci(s, v, caso.r);
        EXPECT_EQ(e.conteggio.size(), caso.conteggio);
        EXPECT_EQ(e.coppie.size(), caso.coppie);
    }
    // Incomplete draws age the pairs, not the numbers: range 1..4 after the complete draw 3.
    const auto e = EstrazioniDieci(s, v, {1, 4});
    const auto venti = *Estrazione10eLotto(rec[2]);
    const CoppieRitardo t = ContaCoppie(e.coppie);
    EXPECT_EQ(t.ritardo(venti[0], venti[1]), 1);
    EXPECT_EQ(t.ritardo(1, 90), 4);  // never together: every draw of the range
    EXPECT_EQ(ContaEstratti(e.conteggio)[venti[0]].ritardo, 0);

    // A stored number outside 1..90 stops the run and names the draw.
    rec[2].Numeri[4][1] = 95;  // a place the derivation reads
    const Istantanea guasta = Fixture(rec);
    const Archivio10eLotto vg = DerivaArchivio10eLotto(guasta);
    try {
        EstrazioniDieci(guasta, vg, {1, 4});
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreEstrazioneDieci& x) {
        EXPECT_NE(std::string(x.what()).find("N° 3 del 3/3/2001"), std::string::npos) << x.what();
        EXPECT_NE(std::string(x.what()).find("95"), std::string::npos);
    }
    EXPECT_NO_THROW(EstrazioniDieci(guasta, vg, {1, 2}));
}

TEST(StatisticaDieci, GruppiNellOrdineDellaFinestra) {
    const auto& cad = GruppiDieci(TipoGruppi::Cadenze);
    ASSERT_EQ(cad.gruppi.size(), 10u);
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(cad.etichette[static_cast<std::size_t>(d)], "Cadenza " + std::to_string(d));
    EXPECT_EQ(cad.gruppi[0], (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(cad.gruppi[3].front(), 3);
    const auto& cf = GruppiDieci(TipoGruppi::Controfigure);
    EXPECT_EQ(cf.etichette.back(), "Controfig.10");
    EXPECT_EQ(cf.gruppi.back().back(), 88);
    EXPECT_TRUE(MascheraNumeri(GruppiDieci(TipoGruppi::Decine).gruppi[0]) == M({90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// ---- the real archive

const Archivio10eLotto& Vista() {
    static const Archivio10eLotto v = DerivaArchivio10eLotto(qntest::IstantaneaReale());
    return v;
}

std::vector<Intervallo> Intervalli() {
    const int32_t n = qntest::EstrazioniReali();
    return {{1, n},           // the whole archive
            {3000, 4200},     // starts before the first complete draw
            {n, n},           // one complete draw
            {3960, 3960},     // one incomplete draw
            {3575, 3960},     // ends on an incomplete draw after complete ones
            {100, 900}};      // incomplete draws only
}

TEST(StatisticaDieciReale, MotoriComeIGemelli) {
    const Istantanea& s = qntest::IstantaneaReale();
    for (const Intervallo& r : Intervalli()) {
        SCOPED_TRACE(testing::Message() << r.inizio << ".." << r.fine);
        const EstrazioniTabelle e = EstrazioniDieci(s, Vista(), r);
        for (auto t : {TipoGruppi::Decine, TipoGruppi::Figure, TipoGruppi::Cadenze, TipoGruppi::Controfigure}) {
            const auto& g = GruppiDieci(t);
            std::vector<Maschera90> m;
            for (const auto& x : g.gruppi) m.push_back(MascheraNumeri(x));
            Avanzamento av;
            EXPECT_EQ(ContaGruppi(e.conteggio, m, PoliticaDieci(), av), GruppiDieciLetterale(s, r, g.gruppi)) << g.titolo;
        }
        const auto estratti = ContaEstratti(e.conteggio);
        EXPECT_EQ(estratti, EstrattiDieciLetterale(s, r));
        const CoppieRitardo coppie = ContaCoppie(e.coppie);
        const CoppieDieci gemello = CoppieDieciLetterale(s, r);
        int64_t sommaCoppie = 0, sommaEstratti = 0;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                ASSERT_EQ(coppie.ritardo(a, b), gemello.ritardoDi(a, b)) << a << " " << b;
                ASSERT_EQ(coppie.uscite(a, b), gemello.sortiteDi(a, b)) << a << " " << b;
                sommaCoppie += coppie.uscite(a, b);
            }
        // The head-number table counts only its own pairs, with the same figures.
        for (int h : {1, 45, 90}) EXPECT_EQ(RigheCapogioco(ContaCoppie(e.coppie, h), h), RigheCapogioco(coppie, h)) << h;
        for (int x = 1; x <= 90; ++x) sommaEstratti += estratti[x].sortite;
        const auto complete = static_cast<int64_t>(e.conteggio.size());
        EXPECT_EQ(sommaEstratti, 20 * complete);
        EXPECT_EQ(sommaCoppie, 190 * complete);
    }
}

TEST(StatisticaDieciReale, FattiNoti) {
    const Istantanea& s = qntest::IstantaneaReale();
    const int32_t n = qntest::EstrazioniReali();
    const EstrazioniTabelle tutto = EstrazioniDieci(s, Vista(), {1, n});
    EXPECT_EQ(static_cast<int32_t>(tutto.conteggio.size()), Vista().complete);
    EXPECT_EQ(static_cast<int32_t>(tutto.coppie.size()), n);
    Avanzamento av;
    // "Decina 0": every cinquina counted, where a count capped at five numbers gives 282.
    const auto decine = ContaGruppi(tutto.conteggio, std::vector<Maschera90>{MascheraNumeri(GruppiDieci(TipoGruppi::Decine).gruppi[0])},
                                    PoliticaDieci(), av);
    EXPECT_EQ(decine[0][3].sortite, 677);
    // The series 1..20 over the whole archive: past any 16-bit counter.
    std::vector<int> venti(20);
    std::iota(venti.begin(), venti.end(), 1);
    const auto serie = ContaGruppi(tutto.conteggio, std::vector<Maschera90>{MascheraNumeri(venti)}, PoliticaDieci(), av);
    EXPECT_EQ(serie[0][0].sortite, 65287);

    // Ending on draw 3960, incomplete, right after the complete draw 3959: that draw's pairs
    // have delay 1 and its numbers delay 0.
    ASSERT_TRUE(Vista().completa(3959));
    ASSERT_FALSE(Vista().completa(3960));
    const EstrazioniTabelle e = EstrazioniDieci(s, Vista(), {3575, 3960});
    const auto& ultima = Vista().estrazione(3959).numeri;
    EXPECT_EQ(ContaCoppie(e.coppie).ritardo(ultima[0], ultima[1]), 1);
    EXPECT_EQ(ContaEstratti(e.conteggio)[ultima[0]].ritardo, 0);
}

}  // namespace

}  // namespace QN_FILE_PROVA
