#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SinteticoStatistiche.h"
#include "stats/StatisticaElementi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using namespace qntest;
using namespace qntest::stat;

namespace {

// The engine's extract grid equals the step-by-step reference: every figure of every
// number, the last outing (index and date), and rows ranked by delay with ranks 1..90.
void ConfrontaEstratti(const Istantanea& s, int32_t inizio, int32_t fine, int ruota) {
    qn::Avanzamento av;
    SCOPED_TRACE("ruota " + std::to_string(ruota) + " da " + std::to_string(inizio) + " a " + std::to_string(fine));
    const auto r = CalcolaStatisticaEstratti(s, inizio, fine, ruota, av);
    const auto rif = RiferimentoEstratti(s, inizio, fine, ruota);
    ASSERT_EQ(r.righe.size(), 90u);
    std::array<bool, 91> visto{};
    for (std::size_t k = 0; k < r.righe.size(); ++k) {
        const auto& e = r.righe[k];
        ASSERT_GE(e.numero, 1);
        ASSERT_LE(e.numero, 90);
        visto[e.numero] = true;
        EXPECT_EQ(e.posizione, int(k) + 1);
        if (k > 0) { EXPECT_GE(r.righe[k - 1].ritardo, e.ritardo); }
        EXPECT_EQ(e.ritardo, rif.ritardo[e.numero]) << "numero " << e.numero;
        EXPECT_EQ(e.sortite, rif.sortite[e.numero]) << "numero " << e.numero;
        EXPECT_EQ(e.storico, rif.storico[e.numero]) << "numero " << e.numero;
        EXPECT_EQ(e.indiceUltimaSortita, rif.ultima[e.numero]) << "numero " << e.numero;
        if (e.indiceUltimaSortita > 0) {
            EXPECT_EQ(e.dataUltimaSortita, s.data(e.indiceUltimaSortita));
            EXPECT_EQ(TestoUltimaSortita(e), TestoDataEstrazione(s.data(e.indiceUltimaSortita)));
        } else {
            EXPECT_EQ(TestoUltimaSortita(e), "Mai Uscito");
        }
    }
    EXPECT_EQ(std::count(visto.begin() + 1, visto.end(), true), 90);
}

void ConfrontaSuRuote(const Istantanea& s, int32_t inizio, int32_t fine, int numero) {
    qn::Avanzamento av;
    SCOPED_TRACE("numero " + std::to_string(numero) + " da " + std::to_string(inizio) + " a " + std::to_string(fine));
    const auto r = CalcolaEstrattoSuRuote(s, inizio, fine, numero, av);
    const auto rif = RiferimentoEstrattoSuRuote(s, inizio, fine, numero);
    EXPECT_EQ(r.titolo, "Estratto " + std::to_string(numero));
    for (int w = 1; w <= 10; ++w) {
        const auto& e = r.righe[w - 1];
        EXPECT_EQ(e.ruota, w);
        // The delay cell shows the drawn draws when the number never came out.
        EXPECT_EQ(e.ritardo, rif[w].sortite > 0 ? rif[w].ritardo : rif[w].estratte) << "ruota " << w;
        EXPECT_EQ(e.storico, rif[w].storico) << "ruota " << w;
        EXPECT_EQ(e.sortite, rif[w].sortite) << "ruota " << w;
        EXPECT_EQ(e.estrazioni, rif[w].estratte) << "ruota " << w;
        EXPECT_DOUBLE_EQ(e.ritardoMedio, double(rif[w].estratte) / std::max(rif[w].sortite, 1)) << "ruota " << w;
    }
}

void ConfrontaSortite(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int numero) {
    SCOPED_TRACE("ruota " + std::to_string(ruota) + " numero " + std::to_string(numero));
    const auto elenco = ElencoSortiteEstratto(s, inizio, fine, ruota, numero);
    const auto rif = RiferimentoUscite(s, inizio, fine, ruota, {numero});
    EXPECT_EQ(elenco.titolo, "Dettaglio Sortite " + std::to_string(numero));
    ASSERT_EQ(elenco.uscite.size(), rif.size());
    ASSERT_EQ(elenco.righe.size(), rif.size());
    for (std::size_t k = 0; k < rif.size(); ++k) {
        EXPECT_EQ(elenco.uscite[k].indice, rif[k].first);
        EXPECT_EQ(elenco.uscite[k].ruota, rif[k].second);
        EXPECT_EQ(elenco.uscite[k].numeri, s.estrazione(rif[k].first).Numeri[rif[k].second - 1]);
    }
    // The report read back from the lines' text, as the details grid shows them.
    const auto report = PresenzeEstratto(elenco, numero);
    const auto attese = RiferimentoPresenze(elenco.righe, {numero});
    ASSERT_EQ(report.presenze.size(), 89u);
    ASSERT_EQ(attese.size(), 89u);
    for (std::size_t k = 0; k < attese.size(); ++k) {
        EXPECT_EQ(report.presenze[k].numero, attese[k].first);
        EXPECT_EQ(report.presenze[k].presenze, attese[k].second);
        EXPECT_EQ(report.righe[k], DueCifre(attese[k].first) + "  Presenza -----> " + std::to_string(attese[k].second));
    }
    EXPECT_EQ(report.volte, int32_t(rif.size()));
    EXPECT_EQ(report.sottotitolo, "Sortito " + std::to_string(rif.size()) + " volte");
    EXPECT_EQ(report.titolo, "Analisi Presenze Estratto " + std::to_string(numero));
}

const StatisticaEstratto& Riga(const RisultatoEstratti& r, int numero) {
    return *std::find_if(r.righe.begin(), r.righe.end(), [&](const auto& e) { return e.numero == numero; });
}

Cinquina C(int a, int b, int c, int d, int e) {
    return {int16_t(a), int16_t(b), int16_t(c), int16_t(d), int16_t(e)};
}

// A small archive with BA undrawn in draws 2 and 5, and 7 on BA and VE in draw 3.
//   1: BA 1 2 3 4 5     VE 1 6 7 8 9
//   2: BA --            VE 10 11 12 13 14
//   3: BA 6 7 8 9 10    VE 7 20 21 22 23
//   4: BA 1 11 12 13 14
//   5: BA --            VE 1 30 31 32 33
//   6: BA 1 40 41 42 43 VE 50 51 52 53 54
std::vector<RecordEstrazione> Piccolo() {
    return {Estrazione(DataProgressiva(0), {{1, C(1, 2, 3, 4, 5)}, {10, C(1, 6, 7, 8, 9)}}),
            Estrazione(DataProgressiva(1), {{10, C(10, 11, 12, 13, 14)}}),
            Estrazione(DataProgressiva(2), {{1, C(6, 7, 8, 9, 10)}, {10, C(7, 20, 21, 22, 23)}}),
            Estrazione(DataProgressiva(3), {{1, C(1, 11, 12, 13, 14)}}),
            Estrazione(DataProgressiva(4), {{10, C(1, 30, 31, 32, 33)}}),
            Estrazione(DataProgressiva(5), {{1, C(1, 40, 41, 42, 43)}, {10, C(50, 51, 52, 53, 54)}})};
}

}  // namespace

TEST(StatisticaEstratti, ComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    ASSERT_GT(s.ultimo, 10000);
    for (int ruota = 1; ruota <= 11; ++ruota) {
        ConfrontaEstratti(s, s.primo, s.ultimo, ruota);
        ConfrontaEstratti(s, 1, 3000, ruota);        // wheels not yet drawn in the early archive
        ConfrontaEstratti(s, 7000, 7100, ruota);
        ConfrontaEstratti(s, s.ultimo, s.ultimo, ruota);
    }
}

TEST(StatisticaEstratti, ComeIlRiferimentoSuArchiviSintetici) {
    std::mt19937 gen(7);
    for (uint32_t seme = 1; seme <= 12; ++seme) {
        const auto s = IstantaneaDa(ArchivioCasuale(seme, 60, 0.6, 12 + int(seme)), 101);
        for (int prova = 0; prova < 6; ++prova) {
            int32_t a = std::uniform_int_distribution<int32_t>(s.primo, s.ultimo)(gen);
            int32_t b = std::uniform_int_distribution<int32_t>(s.primo, s.ultimo)(gen);
            if (a > b) std::swap(a, b);
            for (int ruota = 1; ruota <= 11; ++ruota) ConfrontaEstratti(s, a, b, ruota);
            for (int numero : {1, 5, 12}) ConfrontaSuRuote(s, a, b, numero);
            for (int ruota : {1, 4, 11}) ConfrontaSortite(s, a, b, ruota, 1 + prova);
        }
    }
}

TEST(StatisticaEstratti, CasiDellArchivioPiccolo) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    const auto ba = CalcolaStatisticaEstratti(s, 1, 6, 1, av);  // BA drawn in 1, 3, 4, 6
    const auto ve = CalcolaStatisticaEstratti(s, 1, 6, 10, av); // VE drawn in 1, 2, 3, 5, 6
    const auto tutte = CalcolaStatisticaEstratti(s, 1, 6, RuotaTutte, av);
    struct Caso {
        const char* nome;
        const RisultatoEstratti* r;
        int numero;
        int32_t ritardo, sortite, storico, ultima;
    };
    const Caso casi[] = {
        {"out in the last draw", &ba, 1, 0, 3, 1, 6},
        {"never out: delay = drawn draws", &ba, 90, 4, 0, 0, 0},
        {"out only in the first draw", &ba, 2, 3, 1, 0, 1},
        {"current delay above every gap", &ba, 6, 2, 1, 1, 3},
        {"undrawn draws add nothing", &ba, 11, 1, 1, 2, 4},
        {"last outing index despite undrawn draws after it", &ve, 7, 2, 2, 1, 3},
        {"never out on VE", &ve, 90, 5, 0, 0, 0},
        {"all wheels: every draw counts", &tutte, 90, 6, 0, 0, 0},
        {"all wheels: two wheels of one draw count 2", &tutte, 7, 3, 3, 1, 3},
        {"all wheels: out in the first and the last draws", &tutte, 1, 0, 5, 2, 6},
        {"all wheels: the gap across draws with BA undrawn", &tutte, 14, 2, 2, 1, 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto& e = Riga(*c.r, c.numero);
        EXPECT_EQ(e.ritardo, c.ritardo);
        EXPECT_EQ(e.sortite, c.sortite);
        EXPECT_EQ(e.storico, c.storico);
        EXPECT_EQ(e.indiceUltimaSortita, c.ultima);
    }
    // 7 on VE came out in draw 3; VE was drawn in 5 and 6 but not 4, so the date is draw 3's
    // (counting back the delay in draws from the end would land on draw 4).
    EXPECT_EQ(TestoUltimaSortita(Riga(ve, 7)), TestoDataEstrazione(s.data(3)));
}

TEST(StatisticaEstratti, IntervalloDiUnaSolaEstrazione) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    // BA drawn in draw 1: its five numbers delay 0, outings 1, historic 0; the rest delay 1.
    const auto r = CalcolaStatisticaEstratti(s, 1, 1, 1, av);
    for (const auto& e : r.righe) {
        const bool uscito = e.numero <= 5;
        EXPECT_EQ(e.ritardo, uscito ? 0 : 1);
        EXPECT_EQ(e.sortite, uscito ? 1 : 0);
        EXPECT_EQ(e.storico, 0);
        EXPECT_EQ(TestoUltimaSortita(e), uscito ? TestoDataEstrazione(s.data(1)) : "Mai Uscito");
    }
    EXPECT_EQ(r.righe.front().ritardo, 1);
    EXPECT_EQ(r.righe.back().ritardo, 0);
    // BA not drawn in draw 2: all delays 0 and never out; with all wheels every delay is 1
    // except VE's five numbers.
    for (const auto& e : CalcolaStatisticaEstratti(s, 2, 2, 1, av).righe) {
        EXPECT_EQ(e.ritardo, 0);
        EXPECT_EQ(e.indiceUltimaSortita, 0);
    }
    for (const auto& e : CalcolaStatisticaEstratti(s, 2, 2, RuotaTutte, av).righe)
        EXPECT_EQ(e.ritardo, e.numero >= 10 && e.numero <= 14 ? 0 : 1);
}

TEST(StatisticaEstratti, IntervalloLimitatoAllIstantanea) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo(), 11);  // draws 11..16
    const auto r = CalcolaStatisticaEstratti(s, 1, 99, 1, av);
    EXPECT_EQ(r.inizio, 11);
    EXPECT_EQ(r.fine, 16);
    EXPECT_EQ(Riga(r, 1).indiceUltimaSortita, 16);
    const auto vuoto = CalcolaStatisticaEstratti(s, 14, 13, RuotaTutte, av);
    for (const auto& e : vuoto.righe) EXPECT_EQ(e.ritardo + e.sortite + e.storico, 0);
    EXPECT_THROW(CalcolaStatisticaEstratti(s, 11, 16, 0, av), std::invalid_argument);
    EXPECT_THROW(CalcolaStatisticaEstratti(s, 11, 16, 12, av), std::invalid_argument);
    EXPECT_THROW(CalcolaEstrattoSuRuote(s, 11, 16, 91, av), std::invalid_argument);
}

// 53 on Venezia came out on 9 February 2005 after 182 draws of Venezia without it.
TEST(StatisticaEstratti, Il53SuVeneziaDopo182Estrazioni) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    const int32_t uscita = IndiceDiData(s, {9, 2, 2005});
    ASSERT_GT(uscita, 0);
    ASSERT_TRUE(s.maschera(uscita, 10).contiene(53));
    const auto prima = CalcolaStatisticaEstratti(s, 1, uscita - 1, 10, av);
    EXPECT_EQ(Riga(prima, 53).ritardo, 182);
    EXPECT_EQ(prima.righe.front().numero, 53);  // the latest number of Venezia then
    const auto dopo = CalcolaStatisticaEstratti(s, 1, uscita, 10, av);
    EXPECT_EQ(Riga(dopo, 53).ritardo, 0);
    EXPECT_EQ(Riga(dopo, 53).storico, 182);
    EXPECT_EQ(TestoUltimaSortita(Riga(dopo, 53)), "mer 09/02/2005");
    const auto ruote = CalcolaEstrattoSuRuote(s, 1, uscita, 53, av);
    EXPECT_EQ(ruote.righe[9].storico, 182);
    EXPECT_EQ(ruote.righe[9].ritardo, 0);
}

TEST(StatisticaEstratti, OrdinamentiDellaGriglia) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    auto r = CalcolaStatisticaEstratti(s, 9000, s.ultimo, 3, av);
    const auto originale = r.righe;
    OrdinaEstratti(r.righe, OrdineEstratti::Sortite);
    for (std::size_t k = 1; k < r.righe.size(); ++k) EXPECT_GE(r.righe[k - 1].sortite, r.righe[k].sortite);
    OrdinaEstratti(r.righe, OrdineEstratti::Estratto);
    for (std::size_t k = 0; k < r.righe.size(); ++k) EXPECT_EQ(r.righe[k].numero, int(k) + 1);
    OrdinaEstratti(r.righe, OrdineEstratti::Ritardo);
    for (std::size_t k = 0; k < r.righe.size(); ++k) {
        EXPECT_EQ(r.righe[k].numero, originale[k].numero);
        EXPECT_EQ(r.righe[k].posizione, int(k) + 1);
    }
}

TEST(EstrattoSuRuote, ComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    for (int numero : {1, 53, 90}) {
        ConfrontaSuRuote(s, s.primo, s.ultimo, numero);
        ConfrontaSuRuote(s, 1, 2000, numero);  // Cagliari and Genova not drawn yet
    }
}

TEST(EstrattoSuRuote, RuotaMaiEstrattaEMedia) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    const auto r = CalcolaEstrattoSuRuote(s, 1, 6, 1, av);
    // BA: drawn 4 times, 1 out 3 times; VE: drawn 5 times, 1 out twice; FI never drawn.
    EXPECT_DOUBLE_EQ(r.righe[0].ritardoMedio, 4.0 / 3.0);
    EXPECT_EQ(TestoRitardoMedio(r.righe[0], ','), "1,33");
    EXPECT_EQ(TestoRitardoMedio(r.righe[9], ','), "2,50");
    EXPECT_EQ(r.righe[9].ritardo, 1);
    const auto& fi = r.righe[2];
    EXPECT_EQ(fi.estrazioni, 0);
    EXPECT_EQ(fi.ritardo, 0);
    EXPECT_EQ(fi.storico, 0);
    EXPECT_EQ(fi.sortite, 0);
    EXPECT_EQ(TestoRitardoMedio(fi, ','), ",00");
    // A number never out: delay and mean are the drawn draws.
    const auto mai = CalcolaEstrattoSuRuote(s, 1, 6, 90, av);
    EXPECT_EQ(mai.righe[9].ritardo, 5);
    EXPECT_DOUBLE_EQ(mai.righe[9].ritardoMedio, 5.0);
}

TEST(EstrattoSuRuote, OrdinamentiSuiValori) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    const auto r = CalcolaEstrattoSuRuote(s, 5000, s.ultimo, 77, av);
    for (auto ordine : {OrdineEstrattoSuRuote::Sortite, OrdineEstrattoSuRuote::Ritardo,
                        OrdineEstrattoSuRuote::RitardoMedio}) {
        auto righe = r.righe;
        OrdinaEstrattoSuRuote(righe, ordine);
        for (int k = 1; k < 10; ++k) {
            const auto &a = righe[k - 1], &b = righe[k];
            if (ordine == OrdineEstrattoSuRuote::Sortite) { EXPECT_GE(a.sortite, b.sortite); }
            if (ordine == OrdineEstrattoSuRuote::Ritardo) { EXPECT_GE(a.ritardo, b.ritardo); }
            if (ordine == OrdineEstrattoSuRuote::RitardoMedio) { EXPECT_GE(a.ritardoMedio, b.ritardoMedio); }
        }
        std::array<bool, 11> viste{};
        for (const auto& e : righe) viste[e.ruota] = true;
        EXPECT_EQ(std::count(viste.begin(), viste.end(), true), 10);
    }
    // Means compare as numbers, not as texts: 9.5 stays below 10.25.
    std::array<EstrattoSuRuota, 10> prova{};
    for (int w = 1; w <= 10; ++w) prova[w - 1] = {w, 0, 0, 0, 0, w == 2 ? 9.5 : (w == 5 ? 10.25 : 0.5)};
    OrdinaEstrattoSuRuote(prova, OrdineEstrattoSuRuote::RitardoMedio);
    EXPECT_EQ(prova[0].ruota, 5);
    EXPECT_EQ(prova[1].ruota, 2);
    EXPECT_EQ(prova[2].ruota, 1);  // equal means keep wheel order
}

// The grid of one number on each wheel: every row, however sorted, is its wheel's, with
// the mean delay as shown under the separator and kept whole as the cell's value.
TEST(EstrattoSuRuote, CelleDellaGriglia) {
    qn::Avanzamento av;
    const auto& s = IstantaneaReale();
    auto righe = CalcolaEstrattoSuRuote(s, 5000, s.ultimo, 77, av).righe;
    OrdinaEstrattoSuRuote(righe, OrdineEstrattoSuRuote::RitardoMedio);
    for (char separatore : {',', '.'}) {
        const TabellaCelle t = CelleEstrattoSuRuote(righe, separatore);
        ASSERT_EQ(t.righe, 10);
        ASSERT_EQ(t.colonne, 5);
        for (int r = 0; r < 10; ++r) {
            const EstrattoSuRuota& e = righe[std::size_t(r)];
            SCOPED_TRACE(std::to_string(r) + separatore);
            EXPECT_EQ(t(r, 0), NomiRuoteEstesi()[std::size_t(e.ruota)]);
            EXPECT_TRUE(t.at(r, 0).grassetto);
            EXPECT_EQ(t(r, 1), std::to_string(e.ritardo));
            EXPECT_EQ(t.at(r, 1).valore, e.ritardo);
            EXPECT_EQ(t(r, 2), TestoRitardoMedio(e, separatore));
            EXPECT_NE(t(r, 2).find(separatore), std::string::npos);
            EXPECT_EQ(t.at(r, 2).decimale, e.ritardoMedio);
            EXPECT_FALSE(t.at(r, 2).valore);
            EXPECT_EQ(t.at(r, 3).valore, e.storico);
            EXPECT_EQ(t(r, 4), std::to_string(e.sortite));
            EXPECT_EQ(t.at(r, 4).valore, e.sortite);
        }
    }
    // Before the figures: the number heads the grid, the wheels stand in their order.
    const TabellaCelle g = TabellaEstrattoSuRuote(77);
    ASSERT_EQ(g.righe, 12);
    ASSERT_EQ(g.colonne, 5);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g(0, c), "Estratto 77");
    EXPECT_EQ(g(1, 2), "Rit.Medio");
    for (int w = 1; w <= 10; ++w) EXPECT_EQ(g(w + 1, 0), NomiRuoteEstesi()[std::size_t(w)]);
}

TEST(SortiteEstratto, ComeIlRiferimentoSullArchivioReale) {
    const auto& s = IstantaneaReale();
    for (int ruota : {1, 5, 10, RuotaTutte})
        for (int numero : {1, 53, 90}) ConfrontaSortite(s, 8000, s.ultimo, ruota, numero);
}

TEST(SortiteEstratto, RigheEReport) {
    const auto s = IstantaneaDa(Piccolo());
    // 7 with all wheels: one line for VE in draw 1, then BA and VE of draw 3, same date.
    const auto elenco = ElencoSortiteEstratto(s, 1, 6, RuotaTutte, 7);
    ASSERT_EQ(elenco.righe.size(), 3u);
    EXPECT_EQ(elenco.righe[0], "sab 07/01/1871    01 06 07 08 09 ");
    EXPECT_EQ(elenco.righe[1], TestoDataEstrazione(s.data(3)) + "    06 07 08 09 10 ");
    EXPECT_EQ(elenco.righe[2], TestoDataEstrazione(s.data(3)) + "    07 20 21 22 23 ");
    EXPECT_EQ(elenco.uscite[1].ruota, 1);
    EXPECT_EQ(elenco.uscite[2].ruota, 10);
    const auto report = PresenzeEstratto(elenco, 7);
    EXPECT_EQ(report.sottotitolo, "Sortito 3 volte");
    EXPECT_EQ(report.righe.front(), "06  Presenza -----> 2");
    EXPECT_EQ(report.righe.back(), "90  Presenza -----> 0");
    // Out once: four companions with 1, the other 85 numbers with 0.
    const auto una = PresenzeEstratto(ElencoSortiteEstratto(s, 1, 6, 1, 2), 2);
    EXPECT_EQ(una.sottotitolo, "Sortito 1 volte");
    ASSERT_EQ(una.presenze.size(), 89u);
    for (int k = 0; k < 89; ++k) EXPECT_EQ(una.presenze[k].presenze, k < 4 ? 1 : 0);
    EXPECT_EQ(una.presenze[0].numero, 1);
    EXPECT_EQ(una.presenze[4].numero, 6);
    // Never out: an empty list.
    EXPECT_TRUE(ElencoSortiteEstratto(s, 1, 6, 1, 90).uscite.empty());
}

TEST(TestiStatistica, DateENumeri) {
    EXPECT_EQ(TestoDataEstrazione({7, 1, 1871}), "sab 07/01/1871");
    EXPECT_EQ(TestoDataEstrazione({9, 2, 2005}), "mer 09/02/2005");
    EXPECT_EQ(DueCifre(7), "07");
    EXPECT_EQ(DueCifre(90), "90");
    // Rounded half away from zero from the two whole numbers: exact half-cents that a
    // binary fraction holds just below the half (18.185, 0.145) still round up.
    struct {
        int64_t n, d;
        const char* atteso;
    } const centesimi[] = {{1, 2, ".50"},      {0, 7, ".00"},          {6172, 500, "12.34"}, {1, 8, ".13"},
                           {3, 3, "1.00"},     {99999, 1000, "100.00"}, {10911, 600, "18.19"},
                           {7337, 440, "16.68"}, {29, 200, ".15"},      {-29, 200, "-.15"},   {-1, 1000, ".00"}};
    for (const auto& c : centesimi) EXPECT_EQ(TestoCentesimi(c.n, c.d, '.'), c.atteso) << c.n << "/" << c.d;
    EXPECT_EQ(NomiRuoteEstesi()[1], "Bari");
    EXPECT_EQ(NomiRuoteEstesi()[10], "Venezia");
    EXPECT_EQ(NomiRuoteEstesi()[RuotaTutte], "Tutte");
}

// A damaged record: BA lists 5 twice and holds 95; the positions count as they stand
// (5 out twice in one draw, as with two wheels) and 95 is passed over.
TEST(StatisticaEstratti, RecordDanneggiato) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa({Estrazione(DataProgressiva(0), {{1, C(5, 5, 7, 95, 8)}}),
                                 Estrazione(DataProgressiva(1), {{1, C(1, 2, 3, 4, 6)}})});
    const auto r = CalcolaStatisticaEstratti(s, 1, 2, 1, av);
    EXPECT_EQ(Riga(r, 5).sortite, 2);
    EXPECT_EQ(Riga(r, 5).storico, 0);
    EXPECT_EQ(Riga(r, 5).ritardo, 1);
    int sortite = 0;
    for (const auto& e : r.righe) sortite += e.sortite;
    EXPECT_EQ(sortite, 9);
    EXPECT_EQ(CalcolaEstrattoSuRuote(s, 1, 2, 5, av).righe[0].sortite, 1);
}

// The rows as the grid shows them: each engine row in its cells, the numbers kept for the
// grid's sort; delay, outings and historic white on grey, the last outing smaller.
TEST(StatisticaEstratti, CelleDellaGriglia) {
    qn::Avanzamento av;
    const auto s = IstantaneaDa(Piccolo());
    const auto ve = CalcolaStatisticaEstratti(s, 1, 6, 10, av);
    const TabellaCelle t = CelleEstratti(ve.righe);
    ASSERT_EQ(t.righe, 90);
    ASSERT_EQ(t.colonne, 6);
    const ColoreRGB grigio{128, 128, 128}, bianco{255, 255, 255};
    for (std::size_t k = 0; k < ve.righe.size(); ++k) {
        const auto& e = ve.righe[k];
        const int r = static_cast<int>(k);
        ASSERT_EQ(t(r, 0), std::to_string(e.posizione));
        ASSERT_EQ(t(r, 1), std::to_string(e.ritardo));
        ASSERT_EQ(t(r, 2), DueCifre(e.numero));
        ASSERT_EQ(t.at(r, 2).valore, e.numero);
        ASSERT_EQ(t(r, 3), std::to_string(e.sortite));
        ASSERT_EQ(t(r, 4), std::to_string(e.storico));
        ASSERT_EQ(t.at(r, 4).valore, e.storico);
        ASSERT_EQ(t(r, 5), TestoUltimaSortita(e));
        ASSERT_EQ(t.at(r, 5).punti, 9);
        for (int c : {1, 3, 4}) {
            ASSERT_EQ(t.at(r, c).sfondo, grigio);
            ASSERT_EQ(t.at(r, c).colore, bianco);
        }
        for (int c : {0, 2, 5}) ASSERT_FALSE(t.at(r, c).sfondo);
    }
}

// The headings over a list: the wheel and the subtitle across the figure columns, the
// corner only when given and then in its colour, one heading per column; the list's rows
// fit below them.
TEST(StatisticaEstratti, IntestazioneDellElenco) {
    const std::array<std::string, 6> titoli{"Pos", "Ritardo", "Ambo", "Sortite", "Ultima Sortita", "Est."};
    const std::array<int, 6> larghezze{500, 800, 800, 800, 1800, 800};
    struct Caso {
        std::string angolo;
        std::optional<ColoreRGB> colore;
    };
    for (const Caso& caso : {Caso{"", std::nullopt}, Caso{"17", ColoreRGB{128, 0, 0}}}) {
        SCOPED_TRACE(caso.angolo);
        const TabellaCelle t = IntestazioneStatistica(90, larghezze, "Roma", "Sotto", titoli, caso.angolo, caso.colore);
        ASSERT_EQ(t.righe, 93);
        ASSERT_EQ(t.colonne, 6);
        EXPECT_EQ(t.larghezze, std::vector<int>(larghezze.begin(), larghezze.end()));
        for (int c = 1; c < 6; ++c) {
            EXPECT_EQ(t(0, c), "Roma");
            EXPECT_TRUE(t.at(0, c).grassetto);
            EXPECT_EQ(t(1, c), "Sotto");
            EXPECT_FALSE(t.at(1, c).grassetto);
        }
        for (int r : {0, 1}) {
            EXPECT_EQ(t(r, 0), caso.angolo);
            EXPECT_EQ(t.at(r, 0).colore, caso.colore);
            EXPECT_EQ(t.at(r, 0).grassetto, !caso.angolo.empty());
        }
        for (int c = 0; c < 6; ++c) EXPECT_EQ(t(2, c), titoli[std::size_t(c)]);
        EXPECT_EQ(t(3, 1), "");
    }
}

// The details grid: an outing list and its presence report, each line in its row after
// its place in the list; a number never out leaves one row saying so.
TEST(StatisticaEstratti, CelleDeiDettagli) {
    const auto s = IstantaneaDa(Piccolo());
    struct Caso {
        int ruota, numero;
        std::size_t uscite;
    };
    for (const Caso& c : {Caso{RuotaTutte, 7, 3}, Caso{1, 1, 3}, Caso{1, 2, 1}, Caso{1, 90, 0}}) {
        SCOPED_TRACE(std::to_string(c.ruota) + " " + std::to_string(c.numero));
        const ElencoUscite elenco = ElencoSortiteEstratto(s, 1, 6, c.ruota, c.numero);
        ASSERT_EQ(elenco.uscite.size(), c.uscite);
        const TabellaCelle e = CelleElencoUscite(elenco);
        ASSERT_EQ(e.colonne, 2);
        if (c.uscite == 0) {
            ASSERT_EQ(e.righe, 1);
            EXPECT_EQ(e(0, 0), "");
            EXPECT_FALSE(e.at(0, 0).valore);
            EXPECT_EQ(e(0, 1), "Mai sortiti");
        } else {
            ASSERT_EQ(e.righe, int(c.uscite));
        }
        for (std::size_t i = 0; i < elenco.righe.size(); ++i) {
            EXPECT_EQ(e(int(i), 0), std::to_string(i + 1));
            EXPECT_EQ(e.at(int(i), 0).valore, int64_t(i + 1));
            EXPECT_EQ(e(int(i), 1), elenco.righe[i]);
        }
        // The list goes below the details grid's one heading row, column for column.
        const TabellaCelle h = IntestazioneDettagli(elenco.titolo);
        EXPECT_EQ(h.colonne, e.colonne);
        EXPECT_EQ(h.righeFisse, 1);
        EXPECT_EQ(h(0, 1), elenco.titolo);

        const ReportPresenze report = PresenzeEstratto(elenco, c.numero);
        const TabellaCelle p = CellePresenze(report);
        ASSERT_EQ(p.righe, 2 + int(report.righe.size()));
        ASSERT_EQ(p.colonne, 2);
        EXPECT_EQ(p.righeFisse, 2);
        EXPECT_EQ(p.colonneFisse, 1);
        EXPECT_EQ(p(0, 1), report.titolo);
        EXPECT_EQ(p(1, 1), report.sottotitolo);
        for (int r : {0, 1}) {
            EXPECT_TRUE(p.at(r, 1).grassetto);
            EXPECT_EQ(p.at(r, 1).punti, 10);
            EXPECT_EQ(p(r, 0), "");
        }
        EXPECT_FALSE(p.at(0, 1).sfondo);
        EXPECT_EQ(p.at(1, 1).sfondo, (ColoreRGB{128, 128, 128}));
        EXPECT_EQ(p.at(1, 1).colore, (ColoreRGB{255, 255, 255}));
        for (std::size_t i = 0; i < report.righe.size(); ++i) {
            EXPECT_EQ(p(int(i) + 2, 0), std::to_string(i + 1));
            EXPECT_EQ(p.at(int(i) + 2, 0).valore, int64_t(i + 1));
            EXPECT_EQ(p(int(i) + 2, 1), report.righe[i]);
            EXPECT_FALSE(p.at(int(i) + 2, 1).sfondo);
        }
    }
}

}  // namespace QN_FILE_PROVA
