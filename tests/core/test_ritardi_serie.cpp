#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "GemelliSerie.h"
#include "Sintetico.h"
#include "series/PassaggioSerie.h"
#include "series/RitardiSerie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

// The first draw of `anno` in the real archive.
int32_t PrimaDellAnno(const Istantanea& s, int anno) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i).Anno >= anno) return i;
    return s.ultimo;
}

RisultatoRitardiSerie Calcola(const Istantanea& s, Intervallo span, const std::vector<int>& numeri) {
    Avanzamento av;
    return CalcolaRitardiSerie(s, span, numeri, av);
}

void Confronta(const RisultatoRitardiSerie& a, const RisultatoRitardiSerie& b, const std::string& caso) {
    EXPECT_EQ(a.estrazioni, b.estrazioni) << caso;
    EXPECT_EQ(a.ritardi, b.ritardi) << caso;
    EXPECT_EQ(a.usciti, b.usciti) << caso;
    EXPECT_EQ(a.estrazioniRuota, b.estrazioniRuota) << caso;
    EXPECT_EQ(a.Ambata, b.Ambata) << caso;
    EXPECT_EQ(a.Ambo, b.Ambo) << caso;
    EXPECT_EQ(a.Terno, b.Terno) << caso;
    EXPECT_EQ(a.Quaterna, b.Quaterna) << caso;
}

// A small personal archive: every 37th draw of the real archive, renumbered from 1.
Istantanea ArchivioPersonalePiccolo() {
    const auto& s = qntest::IstantaneaReale();
    std::vector<RecordEstrazione> scelte;
    for (int32_t i = s.primo; i <= s.ultimo; i += 37) scelte.push_back(s.estrazione(i));
    return IstantaneaDa(scelte);
}

}  // namespace

TEST(RitardiSerie, ComeIlGemelloSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    const Istantanea personale = ArchivioPersonalePiccolo();
    struct Ambito {
        std::string nome;
        const Istantanea* dati;
        Intervallo span;
    };
    const Ambito ambiti[] = {
        {"tutto", &s, {s.primo, s.ultimo}},
        {"1871-1875", &s, {PrimaDellAnno(s, 1871) + 3, PrimaDellAnno(s, 1876) - 1}},
        {"1943-1946", &s, {PrimaDellAnno(s, 1943), PrimaDellAnno(s, 1947) - 1}},
        {"personale", &personale, {personale.primo, personale.ultimo}},
    };
    std::mt19937 gen(20240610);
    for (const auto& a : ambiti) {
        for (int quanti = 1; quanti <= 20; quanti += (quanti < 5 ? 1 : 5)) {
            const auto numeri = qntest::SerieCasuale(quanti, gen);
            Confronta(Calcola(*a.dati, a.span, numeri), qntest::GemelloRitardiSerie(*a.dati, a.span, numeri),
                      a.nome + " N=" + std::to_string(quanti));
        }
    }
    // Up to 1873 BA, CA and GE were not drawn: nothing of them moves.
    const Intervallo inizio{PrimaDellAnno(s, 1871), PrimaDellAnno(s, 1874) - 1};
    const auto r = Calcola(s, inizio, {1, 2, 3});
    for (int w : {1, 2, 4}) {
        EXPECT_EQ(r.estrazioniRuota[w], 0) << w;
        EXPECT_EQ(r.Ambo.Ritardo[w], 0);
        EXPECT_EQ(r.ritardi[0][w], 0);
    }
}

TEST(RitardiSerie, Il53SuVeneziaHaStorico182) {
    const auto& s = qntest::IstantaneaReale();
    const auto r = Calcola(s, {s.primo, s.ultimo}, {53});
    EXPECT_EQ(r.Ambata.Storico[10], 182);
    // The delay of 182 ended with the draw of 09/02/2005.
    int32_t fine = 0;
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == Data{9, 2, 2005}) fine = i;
    ASSERT_GT(fine, 0);
    EXPECT_TRUE(s.maschera(fine, 10).contiene(53));
    const auto prima = Calcola(s, {s.primo, fine - 1}, {53});
    EXPECT_EQ(prima.Ambata.Ritardo[10], 182);
}

TEST(RitardiSerie, CinqueNumeriSuUnaRuotaAzzeranoOgniRitardo) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 4; ++i) {
        auto r = EstrazioneVuota(i);
        ImpostaRuota(r, 1, {60, 61, 62, 63, 64});
        ImpostaRuota(r, 2, {60, 61, 62, 63, 64});
        v.push_back(r);
    }
    auto colpo = EstrazioneVuota(5);
    ImpostaRuota(colpo, 1, {1, 2, 3, 4, 5});
    ImpostaRuota(colpo, 2, {60, 61, 62, 63, 64});
    v.push_back(colpo);
    const auto s = IstantaneaDa(v);
    const auto r = Calcola(s, {1, 5}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(r.Ambo.Sortite[1], 10);
    EXPECT_EQ(r.Terno.Sortite[1], 10);
    EXPECT_EQ(r.Quaterna.Sortite[1], 5);
    EXPECT_EQ(r.Ambo.Sortite[11], 10);
    for (const StatisticaSorte* st : {&r.Ambo, &r.Terno, &r.Quaterna}) {
        EXPECT_EQ(st->Ritardo[1], 0);
        EXPECT_EQ(st->Ritardo[11], 0);
        EXPECT_EQ(st->Storico[1], 4);
        EXPECT_EQ(st->Ritardo[2], 5);  // the other wheel goes on
        EXPECT_EQ(st->Storico[12], 4);
    }
    EXPECT_EQ(r.ritardi[0][1], 0);
    EXPECT_EQ(r.ritardi[5][1], 5);  // 6 never came out
    EXPECT_EQ(r.usciti[5][1], 0);
}

TEST(RitardiSerie, DueDiQuattroAzzeranoSoloLAmbo) {
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 3, {70, 71, 72, 73, 74});
    auto b = EstrazioneVuota(2);
    ImpostaRuota(b, 3, {10, 20, 72, 73, 74});
    const auto s = IstantaneaDa({a, b});
    const auto r = Calcola(s, {1, 2}, {10, 20, 30, 40});
    EXPECT_EQ(r.Ambo.Ritardo[3], 0);
    EXPECT_EQ(r.Ambo.Ritardo[11], 0);
    EXPECT_EQ(r.Ambo.Sortite[3], 1);
    EXPECT_EQ(r.Terno.Ritardo[3], 2);
    EXPECT_EQ(r.Quaterna.Ritardo[3], 2);
    EXPECT_EQ(r.Terno.Ritardo[11], 2);
    EXPECT_EQ(r.Terno.Sortite[11], 0);
}

TEST(RitardiSerie, SenzaColpiLoStoricoGeneraleRestaZero) {
    const auto v = qntest::EstrazioniCasuali(30, 7, 40);  // numbers 1..40 only
    const auto s = IstantaneaDa(v);
    const auto r = Calcola(s, {1, 30}, {80, 85, 90});
    for (const StatisticaSorte* st : {&r.Ambo, &r.Terno}) {
        EXPECT_EQ(st->Storico[12], 0);
        EXPECT_EQ(st->Storico[11], st->Ritardo[11]);
        EXPECT_EQ(st->Ritardo[11], 30);
    }
}

TEST(RitardiSerie, UnaSolaEstrazione) {
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 1, {5, 6, 7, 8, 9});
    ImpostaRuota(a, 2, {15, 16, 17, 18, 19});
    const auto s = IstantaneaDa({a});
    const auto r = Calcola(s, {1, 1}, {5, 6, 50});
    EXPECT_EQ(r.estrazioni, 1);
    EXPECT_EQ(r.ritardi[0][1], 0);
    EXPECT_EQ(r.ritardi[2][1], 1);
    EXPECT_EQ(r.ritardi[0][2], 1);
    EXPECT_EQ(r.ritardi[0][3], 0);  // wheel not drawn
    EXPECT_EQ(r.Ambo.Ritardo[1], 0);
    EXPECT_EQ(r.Ambo.Ritardo[2], 1);
    EXPECT_EQ(r.Terno.Ritardo[11], 1);
}

TEST(RitardiSerie, UnaSerieNonConsegnataERifiutata) {
    const auto s = IstantaneaDa({EstrazioneVuota(1)});
    for (const std::vector<int>& v : {std::vector<int>{5, 5}, {0, 3}, {91}}) EXPECT_THROW(Calcola(s, {1, 1}, v), std::invalid_argument);
    std::vector<int> ventuno;
    for (int i = 1; i <= 21; ++i) ventuno.push_back(i);
    EXPECT_THROW(Calcola(s, {1, 1}, ventuno), std::invalid_argument);
}

// A series handed over without numbers: the grid of the headings only, the wheel names,
// "Tutte" and "Somma", and the draws of the span counted.
TEST(RitardiSerie, UnaSerieSenzaNumeri) {
    const auto& s = qntest::IstantaneaReale();
    const auto r = Calcola(s, {s.ultimo - 99, s.ultimo}, {});
    EXPECT_TRUE(r.numeri.empty());
    EXPECT_TRUE(r.ritardi.empty());
    const auto t = TabellaRitardiSerie(r, 250);
    ASSERT_EQ(t.righe, 14);
    ASSERT_EQ(t.colonne, 1);
    EXPECT_EQ(ColonneTabellaSerie(0), 1);
    EXPECT_EQ(t.at(0, 0).testo, "Elabor. 250 Estraz.");
    EXPECT_EQ(t.at(2, 0).testo, "BA");
    EXPECT_EQ(t.at(11, 0).testo, "VE");
    EXPECT_EQ(t.at(12, 0).testo, "Tutte");
    EXPECT_EQ(t.at(13, 0).testo, "Somma");
    TabellaCelle segnata = t;
    EXPECT_EQ(SegnaIsocroni(segnata, 0), 0);
}

TEST(RitardiSerie, UnaCorsaFermataLoDice) {
    const auto& s = qntest::IstantaneaReale();
    Avanzamento av;
    av.Ferma();
    EXPECT_THROW(CalcolaRitardiSerie(s, {s.primo, s.ultimo}, {1, 2, 3}, av), LavoroFermato);
}

// ---------------------------------------------------------------- the window's table

TEST(TabellaSerie, ColonneEMinimi) {
    const auto& s = qntest::IstantaneaReale();
    struct Caso {
        std::vector<int> numeri;
        int colonne;
    };
    const Caso casi[] = {{{53}, 4}, {{5, 12}, 7}, {{5, 12, 90}, 11}, {{1, 2, 3, 4}, 15},
                         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 31}};
    for (const auto& c : casi) {
        const auto r = Calcola(s, {s.primo, s.ultimo}, c.numeri);
        const auto t = TabellaRitardiSerie(r);
        const int n = static_cast<int>(c.numeri.size());
        ASSERT_EQ(t.colonne, c.colonne);
        ASSERT_EQ(ColonneTabellaSerie(n), c.colonne);
        EXPECT_EQ(t.at(0, 0).testo, "Elabor. " + std::to_string(s.quante()) + " Estraz.");
        if (n == 1) {
            EXPECT_EQ(t.at(0, 1).testo, "ESTRATTO - 53");
            EXPECT_EQ(t.at(1, 1).testo, "Ritardo");
            EXPECT_EQ(t.at(11, 3).testo, "182");
            continue;
        }
        EXPECT_EQ(t.at(1, n + 1).testo, "Minimo");
        for (int w = 1; w <= 10; ++w) {
            int32_t minimo = r.ritardi[0][w];
            for (int j = 0; j < n; ++j) minimo = std::min(minimo, r.ritardi[j][w]);
            // From 0 up to 240; above that the cell stays empty.
            EXPECT_EQ(t.at(w + 1, n + 1).testo, minimo <= 240 ? std::to_string(minimo) : std::string()) << n << " " << w;
        }
        // Over the whole archive the terno and quaterna delays pass 10000: the "Tutte" row
        // still shows their real smallest value.
        if (n >= 3) {
            int32_t minimo = r.Terno.Ritardo[1];
            for (int w = 1; w <= 10; ++w) minimo = std::min(minimo, r.Terno.Ritardo[w]);
            EXPECT_EQ(t.at(12, n + 5).testo, std::to_string(minimo));
        }
    }
}

TEST(TabellaSerie, MinimoSopra240ERuoteSenzaEstrazioni) {
    // Draws 1..300 on BA with numbers 1..5 only; CA never drawn.
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 300; ++i) {
        auto r = EstrazioneVuota(i);
        ImpostaRuota(r, 1, {1, 2, 3, 4, 5});
        for (int w = 3; w <= 10; ++w) ImpostaRuota(r, w, {1, 2, 3, 4, 5});
        v.push_back(r);
    }
    const auto s = IstantaneaDa(v);
    const auto r = Calcola(s, {1, 300}, {80, 81});
    const auto t = TabellaRitardiSerie(r);
    EXPECT_EQ(t.at(2, 3).testo, "");      // BA: every delay above 240, the cell stays empty
    EXPECT_EQ(t.at(12, 3).testo, "300");  // "Tutte" still shows the smallest delay; CA (no draws) is left out
    EXPECT_EQ(t.at(13, 3).testo, "2700"); // and the sum adds it, CA's 0 with it
    EXPECT_EQ(t.at(3, 1).testo, "--");    // CA row
    EXPECT_EQ(t.at(3, 6).testo, "--");
    EXPECT_EQ(t.at(12, 1).testo, "300");
    EXPECT_EQ(t.at(13, 1).testo, "2700");
    EXPECT_EQ(t.at(2, 6).testo, "--");    // no ambo ever: no historic
}

TEST(TabellaSerie, SegniDellUltimaEstrazioneESopraStorico) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 6; ++i) {
        auto r = EstrazioneVuota(i);
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {50, 51, 52, 53, 54});
        v.push_back(r);
    }
    ImpostaRuota(v[1], 1, {10, 20, 52, 53, 54});  // ambo in draw 2 on BA
    ImpostaRuota(v[5], 2, {10, 20, 52, 53, 54});  // ambo in the last draw on CA
    const auto s = IstantaneaDa(v);
    const auto t = TabellaRitardiSerie(Calcola(s, {1, 6}, {10, 20, 30}));
    // CA: the ambo came out in the last draw; its numbers at 0 get the last-draw mark.
    EXPECT_EQ(t.at(3, 1).testo, "0");
    EXPECT_EQ(t.at(3, 1).sfondo, ColoriSerie::Arancio);
    EXPECT_EQ(t.at(3, 2).sfondo, ColoriSerie::Arancio);
    EXPECT_NE(t.at(3, 3).sfondo, ColoriSerie::Arancio);  // 30 did not come out
    EXPECT_NE(t.at(2, 1).sfondo, ColoriSerie::Arancio);
    // BA: historic 1 (draw 1 before the hit), delay 4 since: above the historic.
    EXPECT_EQ(t.at(2, 5).testo, "4");
    EXPECT_EQ(t.at(2, 7).testo, "1");
    EXPECT_EQ(t.at(2, 7).sfondo, ColoriSerie::Ciano);
    // CA: historic 5, delay 0.
    EXPECT_EQ(t.at(3, 7).testo, "5");
    EXPECT_NE(t.at(3, 7).sfondo, ColoriSerie::Ciano);
}

TEST(TabellaSerie, LaPennaSegnaSoloRitardiUgualiNonNulli) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 4; ++i) {
        auto r = EstrazioneVuota(i);
        for (int w = 1; w <= 10; ++w) ImpostaRuota(r, w, {50 + w, 61, 62, 63, 64});
        v.push_back(r);
    }
    ImpostaRuota(v[1], 1, {7, 61, 62, 63, 64});  // 7 on BA and FI in draw 2: delay 2 on both
    ImpostaRuota(v[1], 3, {7, 61, 62, 63, 64});
    ImpostaRuota(v[3], 4, {7, 61, 62, 63, 64});  // 7 on GE and MI in the last draw: 0 on both
    ImpostaRuota(v[3], 5, {7, 61, 62, 63, 64});
    const auto s = IstantaneaDa(v);
    auto t = TabellaRitardiSerie(Calcola(s, {1, 4}, {7, 8}));
    SegnaIsocroni(t, 2);
    EXPECT_EQ(t.at(2, 1).sfondo, ColoriSerie::VerdeAcqua);
    EXPECT_EQ(t.at(4, 1).sfondo, ColoriSerie::VerdeAcqua);
    EXPECT_NE(t.at(5, 1).sfondo, ColoriSerie::VerdeAcqua);  // two zeros are not marked
    EXPECT_NE(t.at(6, 1).sfondo, ColoriSerie::VerdeAcqua);
    EXPECT_EQ(t.at(3, 1).sfondo, ColoriSerie::VerdeAcqua);  // CA and NA..VE: 4
    EXPECT_EQ(t.at(11, 1).sfondo, ColoriSerie::VerdeAcqua);
    EXPECT_EQ(t.at(3, 2).sfondo, ColoriSerie::VerdeAcqua);  // 8: delay 4 on every wheel
}

TEST(TabellaSerie, TitoloETestoPerLaSchedina) {
    EXPECT_EQ(TitoloFinestraSerie(3, {7, 1, 1871}, {12, 10, 2024}), "Serie_3   Inizio: 7 - 1 - 1871   Fine: 12 - 10 - 2024");
    EXPECT_EQ(TestoElementiSerie({5, 12, 90}), "5 - 12 - 90 - ");
    EXPECT_EQ(TestoElementiSerie({53}), "53 - ");
}

}  // namespace QN_FILE_PROVA
