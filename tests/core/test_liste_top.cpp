// Top lists: numbers and pairs by delay and by hits, the table of the most delayed
// numbers with the pairs of a head number, the pairs delayed a hundred draws or more,
// and the pair scan they rest on.

#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "PresenzeForzaBruta.h"
#include "Sintetico.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"
#include "stats/top/ListeTop.h"
#include "stats/top/ScansioneAmbi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

int32_t PrimaDellAnno(const Istantanea& s, int anno) {
    for (int32_t x = s.primo; x <= s.ultimo; ++x)
        if (s.data(x).Anno >= anno) return x;
    return s.ultimo + 1;
}

struct Caso {
    const char* nome;
    Intervallo r;
};

std::vector<Caso> Intervalli(const Istantanea& s) {
    return {{"tutto l'archivio", {1, s.ultimo}},
            {"ultime 18", {s.ultimo - 17, s.ultimo}},
            {"1-3600", {1, 3600}},
            {"1943-1946", {PrimaDellAnno(s, 1943), PrimaDellAnno(s, 1947) - 1}},
            {"una estrazione", {5000, 5000}}};
}

std::vector<Istantanea> Sintetici() {
    return {qntest::IstantaneaDa(qntest::EstrazioniCasuali(400, 21, 90, 0.3)),
            qntest::IstantaneaDa(qntest::EstrazioniCasuali(150, 22, 14, 0.2))};
}

void Uguali(const std::vector<VoceTop>& a, const std::vector<VoceTop>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].valore, b[i].valore);
        EXPECT_EQ(a[i].primo, b[i].primo);
        EXPECT_EQ(a[i].secondo, b[i].secondo);
        EXPECT_EQ(a[i].vuota, b[i].vuota);
        EXPECT_EQ(a[i].ruota, b[i].ruota);
    }
}

void UgualiGruppi(const ElenchiTop& a, const ElenchiTop& b, int ultimoGruppo = GruppoTutte) {
    for (int k = 1; k <= ultimoGruppo; ++k) {
        SCOPED_TRACE("gruppo " + std::to_string(k));
        Uguali(a.gruppi[k], b.gruppi[k]);
    }
}

// An archive whose wheel BA meets every pair but 12-45 after a first draw 12, 45, 78, 3,
// 66: that pair stays the most delayed of the wheel, met alone in its draw's first slot.
Istantanea ArchivioConAmboInAttesa() {
    std::vector<RecordEstrazione> v{qntest::EstrazioneVuota(1)};
    qntest::ImpostaRuota(v[0], 1, {12, 45, 78, 3, 66});
    std::mt19937 gen(5);
    std::vector<int> pool(90);
    std::iota(pool.begin(), pool.end(), 1);
    std::array<std::array<bool, 91>, 91> visto{};
    int mancano = CoppieDiNumeri - 1;
    while (mancano > 0) {
        std::shuffle(pool.begin(), pool.end(), gen);
        std::array<int, 5> n{pool[0], pool[1], pool[2], pool[3], pool[4]};
        const bool c12 = std::find(n.begin(), n.end(), 12) != n.end();
        const bool c45 = std::find(n.begin(), n.end(), 45) != n.end();
        if (c12 && c45) continue;
        auto e = qntest::EstrazioneVuota(static_cast<int>(v.size()) + 1);
        qntest::ImpostaRuota(e, 1, n);
        v.push_back(e);
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (!visto[n[i]][n[j]]) {
                    visto[n[i]][n[j]] = visto[n[j]][n[i]] = true;
                    --mancano;
                }
    }
    return qntest::IstantaneaDa(v);
}

}  // namespace

// Numbers by delay and by hits over every range are the lists the per-value walk gives.
TEST(ListeTop, EstrattiComeIlCalcoloPassoPasso) {
    const auto& reale = qntest::IstantaneaReale();
    for (const auto& c : Intervalli(reale)) {
        SCOPED_TRACE(c.nome);
        UgualiGruppi(TopEstratti(reale, c.r.inizio, c.r.fine),
                     qntest::TopEstrattiLetterale(reale, c.r.inizio, c.r.fine));
        UgualiGruppi(TopEstrattiSortiti(reale, c.r.inizio, c.r.fine),
                     qntest::TopEstrattiSortitiLetterale(reale, c.r.inizio, c.r.fine));
    }
    for (const auto& s : Sintetici()) {
        UgualiGruppi(TopEstratti(s, 1, s.ultimo), qntest::TopEstrattiLetterale(s, 1, s.ultimo));
        UgualiGruppi(TopEstrattiSortiti(s, 1, s.ultimo), qntest::TopEstrattiSortitiLetterale(s, 1, s.ultimo));
    }
}

// Pairs by delay and by hits over the whole archive, their Top Ten, the table of the most
// delayed numbers and the pairs delayed a hundred draws.
TEST(ListeTop, AmbiComeIlCalcoloPassoPasso) {
    std::vector<const Istantanea*> archivi{&qntest::IstantaneaReale()};
    const auto sintetici = Sintetici();
    const Istantanea attesa = ArchivioConAmboInAttesa();
    archivi.push_back(&attesa);
    for (const auto& s : sintetici) archivi.push_back(&s);
    for (const Istantanea* s : archivi) {
        SCOPED_TRACE(s->ultimo);
        const ElenchiTop ritardo = TopAmbi(*s, std::nullopt);
        UgualiGruppi(ritardo, qntest::TopAmbiRuoteLetterale(*s), NumeroRuote);
        Uguali(ritardo.topTen, qntest::TopTenLetterale(ritardo));
        const ElenchiTop sortite = TopAmbiSortiti(*s);
        UgualiGruppi(sortite, qntest::TopAmbiSortitiLetterale(*s));
        Uguali(sortite.topTen, qntest::TopTenLetterale(sortite));

        const auto attuali = CalcolaRitardiAttuali(*s, s->ultimo);
        const auto tabella = CalcolaTabellaTopTen(attuali);
        const auto letterale = qntest::TabellaTopTenLetterale(attuali);
        for (int k = 1; k <= GruppoTopTen; ++k) Uguali(tabella.gruppi[k], letterale.gruppi[k]);

        const auto p = CalcolaProspettoCentenari(*s);
        const auto q = qntest::ProspettoLetterale(*s);
        for (int e = 1; e <= 90; ++e) Uguali(p.elenchi[e], q.elenchi[e]);
        EXPECT_EQ(p.righe, q.righe);
        EXPECT_EQ(p.coppie, q.coppie);
        EXPECT_EQ(TitoloGraficoCentenari(p), ".Ritardo Max: " + std::to_string(q.massimo) + " Min.: " +
                                                 std::to_string(q.minimo));
    }
}

// The 89 pairs of a head number over a range, on one wheel and on all of them.
TEST(ListeTop, AmbiDelCapogiocoComeIlCalcoloPassoPasso) {
    const auto& reale = qntest::IstantaneaReale();
    for (const auto& c : Intervalli(reale))
        for (auto [capo, ruota] : {std::pair{67, 1}, {36, 11}, {90, 4}}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(capo));
            const auto v = AmbiDelCapogioco(reale, c.r.inizio, c.r.fine, capo, ruota);
            ASSERT_EQ(v.size(), 89u);
            Uguali(v, qntest::AmbiDelCapogiocoLetterale(reale, c.r.inizio, c.r.fine, capo, ruota));
            EXPECT_EQ(TestoVoce(v[0], "  "), std::to_string(capo) + "  " + std::to_string(v[0].secondo));
        }
    for (const auto& s : Sintetici())
        Uguali(AmbiDelCapogioco(s, 1, s.ultimo, 5, 11), qntest::AmbiDelCapogiocoLetterale(s, 1, s.ultimo, 5, 11));
}

// The pair scan of the lists and the one of the top-delay files agree, and START's pair
// delays still come out of it.
TEST(ScansioneAmbi, ContaComeOgniLista) {
    const auto& s = qntest::IstantaneaReale();
    const RitardiAmbi r = CalcolaRitardiAmbi(s, s.ultimo);
    for (int a = 1; a <= 90; a += 7)
        for (int b = a + 1; b <= 90; b += 5)
            ASSERT_EQ(r(a, b), qntest::RitardoAmboLetterale(s, 1, s.ultimo, a, b, 11)) << a << " " << b;

    // A wheel not drawn in the archive's last two draws: a pair drawn on it in the draw
    // before them has delay 0 when only drawn draws count, 2 when every draw counts.
    std::vector<RecordEstrazione> v(4);
    for (int i = 0; i < 4; ++i) v[i] = qntest::EstrazioneVuota(i + 1);
    qntest::ImpostaRuota(v[0], 3, {1, 2, 3, 4, 5});
    qntest::ImpostaRuota(v[1], 3, {10, 20, 30, 40, 50});
    qntest::ImpostaRuota(v[2], 1, {60, 61, 62, 63, 64});
    qntest::ImpostaRuota(v[3], 1, {70, 71, 72, 73, 74});
    const auto x = qntest::IstantaneaDa(v);
    ParametriScansioneAmbi p;
    p.perRuota = true;
    p.soloEstratte = true;
    const auto estratte = ScandisciAmbi(x, p);
    EXPECT_EQ(estratte(3, 10, 20), 0);
    EXPECT_EQ(estratte(3, 1, 5), 1);
    EXPECT_EQ(estratte(3, 1, 10), 2);  // never met: the wheel's two drawn draws
    p.soloEstratte = false;
    EXPECT_EQ(ScandisciAmbi(x, p)(3, 10, 20), 2);
    p.perRuota = false;
    EXPECT_EQ(ScandisciAmbi(x, p)(0, 10, 20), 2);
    EXPECT_EQ(ScandisciAmbi(x, p)(0, 1, 70), 4);
}

// Ties: equal values by increasing number; across the tenth place the smaller numbers
// stay. A range of 50 draws lists first the numbers absent from it, at 50.
TEST(ListeTop, OrdineDeiPari) {
    std::vector<RecordEstrazione> v;
    for (int i = 0; i < 50; ++i) {
        v.push_back(qntest::EstrazioneVuota(i + 1));
        // Bari draws only numbers 21..90, so 1..20 are absent.
        qntest::ImpostaRuota(v.back(), 1, {21 + i % 70, 22 + i % 69, 23 + i % 68, 24 + i % 67, 25 + i % 66});
    }
    const auto s = qntest::IstantaneaDa(v);
    const auto l = TopEstratti(s, 1, 50);
    ASSERT_EQ(l.gruppi[1].size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(l.gruppi[1][static_cast<std::size_t>(i)].primo, i + 1);
        EXPECT_EQ(l.gruppi[1][static_cast<std::size_t>(i)].valore, 50);
    }
    // Undrawn wheels still count for the delay: every number of Cagliari at 50.
    EXPECT_EQ(l.gruppi[2][0].valore, 50);
    EXPECT_EQ(l.gruppi[2][9].primo, 10);
}

// Hits of a number or a pair out on two wheels of one draw: 1 on each, 2 on "Tutte";
// pair texts by hits put the smaller number first, and the smaller first number ranks
// higher on a tie.
TEST(ListeTop, SortiteSuDueRuote) {
    std::vector<RecordEstrazione> v(2);
    for (int i = 0; i < 2; ++i) v[i] = qntest::EstrazioneVuota(i + 1);
    qntest::ImpostaRuota(v[0], 1, {70, 3, 40, 41, 42});
    qntest::ImpostaRuota(v[0], 2, {70, 3, 50, 51, 52});
    qntest::ImpostaRuota(v[1], 1, {6, 5, 60, 61, 62});
    qntest::ImpostaRuota(v[1], 2, {5, 6, 80, 81, 82});
    const auto s = qntest::IstantaneaDa(v);
    const auto e = TopEstrattiSortiti(s, 1, 2);
    EXPECT_EQ(e.gruppi[1][0].valore, 1);
    EXPECT_EQ(e.gruppi[GruppoTutte][0].primo, 3);
    EXPECT_EQ(e.gruppi[GruppoTutte][0].valore, 2);
    const auto a = TopAmbiSortiti(s);
    EXPECT_EQ(TestoVoce(a.gruppi[GruppoTutte][0]), "3 70");
    EXPECT_EQ(a.gruppi[GruppoTutte][0].valore, 2);
    EXPECT_EQ(TestoVoce(a.gruppi[GruppoTutte][1]), "5 6");
    EXPECT_EQ(a.gruppi[1][0].valore, 1);
    EXPECT_EQ(TestoVoce(a.gruppi[1][0]), "3 40");
}

// The wheel pair by delay reads with the number of the later position first; a wheel
// whose pairs are not all met leaves its first slots empty.
TEST(ListeTop, AmbiPerRitardoTestiESlot) {
    const Istantanea s = ArchivioConAmboInAttesa();
    const auto l = TopAmbi(s, std::nullopt);
    EXPECT_EQ(TestoVoce(l.gruppi[1][0]), "45 12");
    EXPECT_EQ(l.gruppi[1][0].valore, s.ultimo - 1);
    // Cagliari was never drawn: ten empty slots at 0.
    for (const auto& v : l.gruppi[2]) {
        EXPECT_TRUE(v.vuota);
        EXPECT_EQ(v.valore, 0);
        EXPECT_EQ(TestoVoce(v), "");
    }
    EXPECT_EQ(l.topTen[0].ruota, 1);
    EXPECT_EQ(TestoVoce(l.topTen[0]), "45 12");
}

// "Tutte" of the pairs by delay from the top-delay file: its ten largest delays whatever
// the order of its lines; fewer lines, a line starting with 0, malformed lines and no
// file.
TEST(ListeTop, AmbiPerTutteDalFile) {
    const auto s = qntest::IstantaneaDa(qntest::EstrazioniCasuali(30, 3));
    std::string righe;
    for (int i = 1; i <= 14; ++i) righe += std::to_string(i) + "-" + std::to_string(i + 40) + "Rit=" + std::to_string(100 + (i * 7) % 15) + "\r\n";
    const auto l = TopAmbi(s, righe);
    ASSERT_EQ(l.gruppi[GruppoTutte].size(), 10u);
    EXPECT_TRUE(l.fileTutte);
    EXPECT_EQ(l.gruppi[GruppoTutte][0].valore, 114);
    EXPECT_EQ(TestoVoce(l.gruppi[GruppoTutte][0]), "2 42");
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_GE(l.gruppi[GruppoTutte][i - 1].valore, l.gruppi[GruppoTutte][i].valore);

    auto lines = DividiRighe(righe);
    std::reverse(lines.begin(), lines.end());
    std::string rovesciato;
    for (const auto& r : lines) rovesciato += r + "\n";
    Uguali(TopAmbi(s, rovesciato).gruppi[GruppoTutte], l.gruppi[GruppoTutte]);

    struct CasoFile {
        const char* nome;
        std::optional<std::string> testo;
        std::size_t attesi;
    };
    for (const CasoFile& c : {CasoFile{"poche righe", "1-2Rit=5\r\n3-4Rit=7\r\n", 2},
                              CasoFile{"riga 00", "1-2Rit=5\r\n00-00Rit=0\r\n3-4Rit=7\r\n", 1},
                              CasoFile{"riga errata", "1-2Rit=5\r\n1-2-Rit=\r\n91-2Rit=4\r\n3-4Rit=7\r\n", 2},
                              // A line whose first two characters read 0 ends the list too.
                              CasoFile{"riga vuota", "1-2Rit=5\r\n\r\n3-4Rit=7\r\n", 1},
                              CasoFile{"riga senza numero", "1-2Rit=5\r\nx\r\n3-4Rit=7\r\n", 1},
                              CasoFile{"riga 0-", "1-2Rit=5\r\n0-4Rit=9\r\n3-4Rit=7\r\n", 1},
                              CasoFile{"prima riga vuota", "\r\n1-2Rit=5\r\n", 0},
                              CasoFile{"senza file", std::nullopt, 0},
                              CasoFile{"file vuoto", "", 0}}) {
        const auto t = TopAmbi(s, c.testo);
        EXPECT_EQ(t.gruppi[GruppoTutte].size(), c.attesi) << c.nome;
        EXPECT_EQ(t.fileTutte, c.attesi > 0) << c.nome;
    }
    EXPECT_EQ(TestoVoce(TopAmbi(s, "12-45Rit=310\r\n").gruppi[GruppoTutte][0]), "12 45");
}

// Highlights: delays of 80..99 red, 100 on cyan; pair cells of the wheel's most delayed
// number, first or second.
TEST(ListeTop, Evidenziazioni) {
    for (auto [v, e] : {std::pair{79, Evidenza::Nessuna}, {80, Evidenza::Rossa}, {99, Evidenza::Rossa},
                        {100, Evidenza::Ciano}, {0, Evidenza::Nessuna}, {400, Evidenza::Ciano}})
        EXPECT_EQ(EvidenzaRitardoEstratto(v), e) << v;
    TabellaRitardiAttuali r;
    r.ritardo[5][1] = 40;
    r.ritardo[9][1] = 40;
    r.ritardo[7][1] = 12;
    r.ritardo[33][2] = 350;  // no cap on the largest delay
    EXPECT_EQ(NumeroPiuRitardato(r, 1), 5);
    EXPECT_EQ(NumeroPiuRitardato(r, 2), 33);
    EXPECT_TRUE(VoceConNumero({3, 5, 12, 0, false}, 5));
    EXPECT_TRUE(VoceConNumero({3, 5, 12, 0, false}, 12));
    EXPECT_FALSE(VoceConNumero({3, 5, 12, 0, false}, 1));
    EXPECT_FALSE(VoceConNumero({0, 0, 0, 0, true}, 5));
}

// Clicks in the table of the most delayed numbers: a delay row takes the number above,
// "Tutte" rows the "Tutte" entry, the three "Top Ten" rows that rank's number and wheel.
TEST(ListeTop, ClicNellaTabellaTopTen) {
    struct Clic {
        int riga, colonna;
        std::optional<SceltaTopTen> attesa;
    };
    for (const Clic& c : {Clic{0, 1, SceltaTopTen{1, 1}}, Clic{1, 3, SceltaTopTen{1, 3}},
                          Clic{18, 10, SceltaTopTen{10, 10}}, Clic{19, 2, SceltaTopTen{10, 2}},
                          Clic{20, 4, SceltaTopTen{11, 4}}, Clic{21, 4, SceltaTopTen{11, 4}},
                          Clic{22, 5, SceltaTopTen{12, 5}}, Clic{23, 5, SceltaTopTen{12, 5}},
                          Clic{24, 6, SceltaTopTen{12, 6}}, Clic{5, 0, std::nullopt}, Clic{25, 1, std::nullopt},
                          Clic{3, 11, std::nullopt}})
        EXPECT_EQ(SceltaDaClic(c.riga, c.colonna), c.attesa) << c.riga << " " << c.colonna;

    TabellaRitardiAttuali r;
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 10; ++w) r.ritardo[n][w] = static_cast<int16_t>((n * 7 + w * 13) % 97);
    const auto t = CalcolaTabellaTopTen(r);
    EXPECT_EQ(CapogiocoScelto(t, {3, 1}), (Capogioco{t.gruppi[3][0].primo, 3}));
    EXPECT_EQ(CapogiocoScelto(t, {11, 2}), (Capogioco{t.gruppi[11][1].primo, 11}));
    EXPECT_EQ(CapogiocoScelto(t, {12, 4}), (Capogioco{t.gruppi[12][3].primo, t.gruppi[12][3].ruota}));
}

// Facts of the bundled archive.
TEST(ListeTop, FattiDellArchivio) {
    const auto& s = qntest::IstantaneaReale();
    ASSERT_EQ(s.data(s.ultimo), (Data{21, 8, 2026}));
    const auto l = TopEstratti(s, 1, s.ultimo);
    EXPECT_EQ(l.gruppi[1][0].primo, 67);
    EXPECT_EQ(l.gruppi[1][0].valore, 152);
    EXPECT_EQ(l.gruppi[GruppoTutte][0].primo, 36);
    EXPECT_EQ(l.gruppi[GruppoTutte][0].valore, 7);
    const auto t = CalcolaTabellaTopTen(CalcolaRitardiAttuali(s, s.ultimo));
    EXPECT_EQ(t.gruppi[GruppoTopTen][0], (VoceTop{152, 67, 0, 1, false}));
    EXPECT_EQ(t.gruppi[GruppoTutte][0].primo, 36);

    const auto p = CalcolaProspettoCentenari(s);
    EXPECT_EQ(p.coppie, 345);
    EXPECT_EQ(p.elenchi[20].size(), 18u);
    EXPECT_EQ(p.massimo, 18);
    EXPECT_EQ(p.righe, 21);
    int32_t massimo = 0;
    VoceTop piuLungo;
    for (int e = 1; e <= 90; ++e)
        for (const auto& v : p.elenchi[e])
            if (v.valore > massimo) massimo = v.valore, piuLungo = v;
    EXPECT_EQ(massimo, 327);
    EXPECT_EQ(TestoVoce(piuLungo, "-"), "53-61");

    // Every line of the top-delay file START writes shows in the list with its delay.
    const std::string file = START(s, 0, QuantiGruppiTop(0));
    const auto righe = AmbiDelFileTop(file);
    ASSERT_EQ(righe.size(), 100u);
    for (const auto& g : righe) {
        const auto& elenco = p.elenchi[g.numeri[0]];
        const auto v = std::find_if(elenco.begin(), elenco.end(), [&](const VoceTop& x) { return x.secondo == g.numeri[1]; });
        ASSERT_NE(v, elenco.end()) << int(g.numeri[0]) << "-" << int(g.numeri[1]);
        EXPECT_EQ(v->valore, g.ritardo);
    }
}

// ---- The grids of the top lists

namespace {

const ColoreRGB GrigioChiaroT{224, 224, 224};
const ColoreRGB CianoT{0, 255, 255};

// Rank i of group k is the value at (i + 3, 2(k - 1)) and the number or pair beside it;
// an empty slot, or a rank the list does not reach, leaves both blank.
void GruppiNellaGriglia(const TabellaCelle& t, const ElenchiTop& l) {
    ASSERT_EQ(t.righe, 13);
    ASSERT_EQ(t.colonne, 22);
    for (int k = 1; k <= GruppoTutte; ++k)
        for (int i = 0; i < VociTop; ++i) {
            SCOPED_TRACE("gruppo " + std::to_string(k) + " rango " + std::to_string(i));
            const auto& voci = l.gruppi[std::size_t(k)];
            const CellaTabella& valore = t.at(i + 3, 2 * (k - 1));
            const CellaTabella& voce = t.at(i + 3, 2 * (k - 1) + 1);
            if (std::size_t(i) >= voci.size() || voci[std::size_t(i)].vuota) {
                EXPECT_EQ(valore.testo, "");
                EXPECT_FALSE(valore.valore);
                EXPECT_EQ(voce.testo, "");
                continue;
            }
            const VoceTop& v = voci[std::size_t(i)];
            EXPECT_EQ(valore.testo, std::to_string(v.valore));
            EXPECT_EQ(valore.valore, v.valore);
            EXPECT_EQ(voce.testo, TestoVoce(v));
        }
}

}  // namespace

// Each list's grid holds its groups rank by rank, under headings of its own texts, with
// the marks of its kind; the shading of every other group stays under any mark but a
// highlight.
TEST(ListeTop, GrigliaDelleListe) {
    const Istantanea s = ArchivioConAmboInAttesa();
    std::string fileAmbi;
    for (int i = 1; i <= 4; ++i) fileAmbi += std::to_string(i) + "-" + std::to_string(i + 40) + "Rit=" + std::to_string(200 - i) + "\r\n";
    const TabellaRitardiAttuali attuali = CalcolaRitardiAttuali(s, s.ultimo);
    struct Caso {
        ElencoTop tipo;
        ElenchiTop l;
        std::optional<ColoreRGB> coloreValore;
        double puntiVoce;
    };
    const std::vector<Caso> casi = {
        {ElencoTop::EstrattiRitardo, TopEstratti(s, 1, s.ultimo), std::nullopt, 12},
        {ElencoTop::EstrattiSortite, TopEstrattiSortiti(s, 1, s.ultimo), ColoreRGB{192, 0, 0}, 12},
        {ElencoTop::AmbiRitardo, TopAmbi(s, fileAmbi), ColoreRGB{0, 0, 255}, 0},
        {ElencoTop::AmbiSortite, TopAmbiSortiti(s), ColoreRGB{128, 0, 0}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        const bool ambi = c.tipo == ElencoTop::AmbiRitardo || c.tipo == ElencoTop::AmbiSortite;
        const TabellaCelle t = TabellaListeTop(c.l, c.tipo, {"Titolo", "Val.", "Voce"}, ambi ? &attuali : nullptr);
        GruppiNellaGriglia(t, c.l);
        EXPECT_EQ(t.righeFisse, 3);
        EXPECT_EQ(t.larghezze[0], ambi ? 550 : 500);
        EXPECT_EQ(t.larghezze[1], ambi ? 600 : 720);
        EXPECT_EQ(t.altezze, (std::vector<int>{500, 500, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300}));
        for (int col = 0; col < 22; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(t(0, col), "Titolo");
            EXPECT_TRUE(t.at(0, col).grassetto);
            EXPECT_EQ(t(1, col), NomiRuoteEstesi()[std::size_t(col / 2 + 1)]);
            EXPECT_EQ(t(2, col), col % 2 == 0 ? "Val." : "Voce");
            // Group names: 12 points in both number lists, the grid's font in the pair lists;
            // headings: 8 points over the delays of numbers, the grid's font elsewhere.
            EXPECT_EQ(t.at(1, col).punti, ambi ? 0 : 12);
            EXPECT_EQ(t.at(2, col).punti, c.tipo == ElencoTop::EstrattiRitardo ? 8 : 0);
            for (int r = 3; r < 13; ++r) {
                const CellaTabella& x = t.at(r, col);
                if (x.testo.empty()) continue;
                if (col % 2 == 1) {
                    EXPECT_EQ(x.punti, c.puntiVoce);
                } else if (c.tipo != ElencoTop::EstrattiRitardo) {
                    EXPECT_EQ(x.colore, c.coloreValore);
                }
            }
        }
        // Highlights are only where the kind puts them; the rest keeps its shading.
        for (int k = 1; k <= GruppoTutte; ++k)
            for (int i = 0; i < VociTop; ++i) {
                const int r = i + 3, cv = 2 * (k - 1);
                const auto& voci = c.l.gruppi[std::size_t(k)];
                const bool c_e = std::size_t(i) < voci.size() && !voci[std::size_t(i)].vuota;
                const std::optional<ColoreRGB> ombra = (k - 1) % 2 == 0 ? std::optional(GrigioChiaroT) : std::nullopt;
                std::optional<ColoreRGB> sfondoValore = ombra, sfondoVoce = ombra;
                if (c_e && c.tipo == ElencoTop::EstrattiRitardo) {
                    const int32_t v = voci[std::size_t(i)].valore;
                    if (v >= 100) sfondoValore = CianoT;
                    else if (v >= 80) sfondoValore = ColoreRGB{255, 0, 0};
                }
                if (c_e && ambi && k <= NumeroRuote &&
                    VoceConNumero(voci[std::size_t(i)], NumeroPiuRitardato(attuali, k)))
                    sfondoVoce = CianoT;
                EXPECT_EQ(t.at(r, cv).sfondo, sfondoValore) << k << " " << i;
                EXPECT_EQ(t.at(r, cv + 1).sfondo, sfondoVoce) << k << " " << i;
            }
    }
    // Cagliari, never drawn, shows blank slots in the pair grid; "Tutte" only the file's four.
    const TabellaCelle t = TabellaListeTop(casi[2].l, ElencoTop::AmbiRitardo, {}, &attuali);
    EXPECT_EQ(t(3, 2), "");
    EXPECT_EQ(t(3, 21), "1 41");
    EXPECT_EQ(t(7, 21), "");
    // Sortite of "Tutte" are the smaller ones.
    const TabellaCelle sortite = TabellaListeTop(casi[1].l, ElencoTop::EstrattiSortite, {});
    EXPECT_EQ(sortite.at(3, 20).punti, 8);
    EXPECT_EQ(sortite.at(3, 18).punti, 0);
}

// A delay list's highlights on the values: 80..99 red, 100 and over cyan, the shading
// under the rest.
TEST(ListeTop, GrigliaEvidenziaRitardi) {
    ElenchiTop l;
    for (int k = 1; k <= GruppoTutte; ++k)
        for (int i = 0; i < VociTop; ++i) l.gruppi[std::size_t(k)].push_back({120 - 10 * i, i + 1, 0, 0, false});
    const TabellaCelle t = TabellaListeTop(l, ElencoTop::EstrattiRitardo, {});
    for (int k : {1, 2}) {
        const std::optional<ColoreRGB> ombra = k == 1 ? std::optional(GrigioChiaroT) : std::nullopt;
        const int c = 2 * (k - 1);
        EXPECT_EQ(t.at(3, c).sfondo, CianoT);     // 120
        EXPECT_EQ(t.at(5, c).sfondo, CianoT);     // 100
        EXPECT_EQ(t.at(6, c).sfondo, (ColoreRGB{255, 0, 0}));  // 90
        EXPECT_EQ(t.at(7, c).sfondo, (ColoreRGB{255, 0, 0}));  // 80
        EXPECT_EQ(t.at(8, c).sfondo, ombra);      // 70
        EXPECT_EQ(t.at(3, c + 1).sfondo, ombra);
    }
}

// The Top Ten grid of the pairs: each rank's value, pair and wheel under "Top Ten".
TEST(ListeTop, GrigliaTopTenAmbi) {
    const Istantanea s = ArchivioConAmboInAttesa();
    const ElenchiTop l = TopAmbiSortiti(s);
    const TabellaCelle t = TabellaTopTenAmbi(l);
    ASSERT_EQ(t.righe, 4);
    ASSERT_EQ(t.colonne, 10);
    ASSERT_EQ(l.topTen.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        const VoceTop& v = l.topTen[std::size_t(j)];
        EXPECT_EQ(t(0, j), "Top Ten");
        EXPECT_EQ(t(1, j), std::to_string(v.valore));
        EXPECT_EQ(t.at(1, j).valore, v.valore);
        EXPECT_EQ(t.at(1, j).sfondo, (ColoreRGB{128, 128, 128}));
        EXPECT_EQ(t(2, j), TestoVoce(v));
        EXPECT_EQ(t(3, j), NomiRuoteEstesi()[std::size_t(v.ruota)]);
    }
    // Before the lists are computed: headings and colours, no entries.
    const TabellaCelle vuota = TabellaTopTenAmbi({});
    EXPECT_EQ(vuota(1, 0), "");
    EXPECT_EQ(vuota.at(1, 0).colore, CianoT);
}

// The table of the most delayed numbers agrees with the click: the cell a click on any
// cell of a block picks holds, in the block's number row, the number the click chooses,
// and the delay below it; the "Top Ten" wheel row names the chosen wheel.
TEST(ListeTop, GrigliaTopTenEstrattiComeIlClic) {
    for (const Istantanea& s : Sintetici()) {
        const TabellaTopTen tab = CalcolaTabellaTopTen(CalcolaRitardiAttuali(s, s.ultimo));
        const TabellaCelle t = TabellaTopTenEstratti(tab);
        ASSERT_EQ(t.righe, 25);
        ASSERT_EQ(t.colonne, 11);
        EXPECT_EQ(t.colonneFisse, 1);
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 11; ++c) {
                const auto scelta = SceltaDaClic(r, c);
                if (!scelta) continue;
                const auto capo = CapogiocoScelto(tab, *scelta);
                const int riga = 2 * (scelta->gruppo - 1);
                const VoceTop& v = tab.gruppi[std::size_t(scelta->gruppo)][std::size_t(scelta->rango - 1)];
                ASSERT_TRUE(capo);
                EXPECT_EQ(t(riga, c), std::to_string(capo->numero)) << r << " " << c;
                EXPECT_EQ(t.at(riga, c).valore, capo->numero);
                EXPECT_EQ(t(riga + 1, c), std::to_string(v.valore));
                if (scelta->gruppo == GruppoTopTen) {
                    EXPECT_EQ(t(24, c), NomiRuoteEstesi()[std::size_t(capo->ruota)].substr(0, 2));
                }
            }
        const std::vector<std::string> etichette = {"Bari", "Ritardo", "Cagliari"};
        for (int r = 0; r < 3; ++r) EXPECT_EQ(t(r, 0), etichette[std::size_t(r)]);
        EXPECT_EQ(t(20, 0), "Tutte");
        EXPECT_EQ(t(22, 0), "Top Ten");
        EXPECT_EQ(t(23, 0), "Ritardo");
        EXPECT_EQ(t(24, 0), "Ruota");
        EXPECT_TRUE(t.at(24, 3).grassetto);
        const AllineamentoCella nome{AllineamentoColonna::Sinistra, AllineamentoCella::Verticale::Basso},
            sopra{AllineamentoColonna::Centro, AllineamentoCella::Verticale::Alto};
        for (int r : {0, 20, 22}) EXPECT_EQ(t.at(r, 0).allineamento, nome) << r;
        for (int r : {1, 21, 23, 24}) EXPECT_EQ(t.at(r, 0).allineamento, sopra) << r;
        EXPECT_FALSE(t.at(0, 1).allineamento);
        EXPECT_EQ(t.at(0, 1).sfondo, (ColoreRGB{192, 192, 192}));
        EXPECT_FALSE(t.at(1, 1).sfondo);
    }
}

// A pair grid: the head and its wheel over the pairs AmbiDelCapogioco lists, equal delays
// joined only once the list is there; without a head the heading stays blank.
TEST(ListeTop, GrigliaAmbiDelCapogioco) {
    const Istantanea s = Sintetici()[0];
    for (int ruota : {3, 11}) {
        const auto ambi = AmbiDelCapogioco(s, 1, s.ultimo, 17, ruota);
        const TabellaCelle t = TabellaAmbiCapogioco(Capogioco{17, ruota}, &ambi);
        ASSERT_EQ(t.righe, 91);
        EXPECT_EQ(t(0, 0), "17");
        EXPECT_EQ(t(0, 1), NomiRuoteEstesi()[std::size_t(ruota)]);
        EXPECT_EQ(t(1, 0), "Ritardo");
        EXPECT_EQ(t(1, 1), "Ambi");
        ASSERT_EQ(ambi.size(), 89u);
        for (std::size_t i = 0; i < ambi.size(); ++i) {
            EXPECT_EQ(t(int(i) + 2, 0), std::to_string(ambi[i].valore));
            EXPECT_EQ(t(int(i) + 2, 1), "17  " + std::to_string(ambi[i].secondo));
        }
        EXPECT_EQ(t.unisciColonne, std::vector<bool>{true});
    }
    const TabellaCelle senza = TabellaAmbiCapogioco(std::nullopt, nullptr);
    EXPECT_EQ(senza(0, 0), "");
    EXPECT_EQ(senza(2, 0), "");
    EXPECT_EQ(senza.unisciColonne, std::vector<bool>{false});
    EXPECT_EQ(senza.at(2, 0).sfondo, (ColoreRGB{128, 128, 128}));
    EXPECT_FALSE(senza.at(2, 1).sfondo);
    EXPECT_EQ(senza.at(0, 1).colore, (ColoreRGB{0, 255, 0}));
}

// The pairs delayed a hundred draws: each element's list under its number, the position
// column counting the rows, every second element shaded.
TEST(ListeTop, GrigliaCentenari) {
    const Istantanea s = Sintetici()[1];
    const ProspettoCentenari p = CalcolaProspettoCentenari(s);
    const ColoreRGB faccia{239, 239, 239};
    const TabellaCelle t = TabellaProspettoCentenari(p, faccia);
    ASSERT_EQ(t.righe, p.righe);
    ASSERT_EQ(t.colonne, 181);
    ASSERT_GT(p.coppie, 0);
    for (int e = 1; e <= 90; ++e) {
        SCOPED_TRACE(e);
        const auto& elenco = p.elenchi[std::size_t(e)];
        EXPECT_EQ(t(1, 2 * e - 1), std::to_string(e));
        EXPECT_EQ(t(1, 2 * e), std::to_string(e));
        for (int r = 3; r < p.righe; ++r) {
            const std::size_t i = std::size_t(r - 3);
            EXPECT_EQ(t(r, 2 * e - 1), i < elenco.size() ? std::to_string(elenco[i].valore) : "");
            EXPECT_EQ(t(r, 2 * e), i < elenco.size() ? std::to_string(e) + "-" + std::to_string(elenco[i].secondo) : "");
            EXPECT_EQ(t.at(r, 2 * e).sfondo, e % 2 == 0 ? std::optional(GrigioChiaroT) : std::nullopt);
        }
    }
    for (int r = 3; r < p.righe; ++r) EXPECT_EQ(t(r, 0), std::to_string(r - 2));
    EXPECT_EQ(t(2, 0), "Pos");
    EXPECT_EQ(t.at(5, 0).sfondo, faccia);

    // Headings 300 twips high, the twenty rows of the layout's list 250; a row added for a
    // longer list (the bundled archive has one of 18 pairs) keeps the grid's own height.
    const ProspettoCentenari reale = CalcolaProspettoCentenari(qntest::IstantaneaReale());
    ASSERT_EQ(reale.righe, 21);
    std::vector<int> alte(3, 300);
    alte.resize(20, 250);
    alte.push_back(-1);
    EXPECT_EQ(TabellaProspettoCentenari(reale, faccia).altezze, alte);
}

}  // namespace QN_FILE_PROVA
