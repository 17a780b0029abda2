// The analytic board: each number in the row of its delay over the draws in which its
// wheel was drawn, under the position of that outing; its grid, the previous positions
// of the last numbers, and the year index of the year archive.

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <string>

#include "ArchivioReale.h"
#include "Sintetico.h"
#include "TabelloniLetterali.h"
#include "archive/AccessoEstrazioni.h"
#include "boards/Evidenzia.h"
#include "boards/IndiceAnni.h"
#include "boards/TabelloneAnalitico.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

const Istantanea& Reale() { return qntest::IstantaneaReale(); }

int32_t IndiceData(const Istantanea& s, int g, int m, int a) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == Data{int16_t(g), int16_t(m), int16_t(a)}) return i;
    return 0;
}

std::array<bool, NumeroRuote + 1> Tutte() {
    std::array<bool, NumeroRuote + 1> r{};
    for (int w = 1; w <= NumeroRuote; ++w) r[std::size_t(w)] = true;
    return r;
}

// The wheel's numbers in one grid row of the board, "" for an empty place.
std::string Riga(const MatriceCelle& m, int riga, int ruota) {
    std::string t;
    for (int p = 0; p < 5; ++p) {
        const int32_t v = m.valore(riga, 5 * (ruota - 1) + 1 + p);
        t += (p ? " " : "") + (v ? std::to_string(v) : std::string("."));
    }
    return t;
}

TEST(TabelloneAnalitico, OgniRuotaComeIlCamminoAllIndietroSullArchivioReale) {
    const auto& s = Reale();
    std::vector<int32_t> estrazioni{1, 2, 3, 40, 3958, 3959, 3960, 3961, 7440, s.ultimo - 1, s.ultimo};
    for (int32_t i = 97; i < s.ultimo; i += 997) estrazioni.push_back(i);
    for (int32_t e : estrazioni)
        for (int w = 1; w <= NumeroRuote; ++w)
            ASSERT_EQ(TabelloneLotto(s, e, w), qntest::rif::TabelloneForzaBruta(s, e, w)) << "estrazione " << e << " ruota " << w;
}

// Six draws on BA and CA: CA skips draws 3 and 6; 11 and 22 of BA and 2 and 7 of CA
// come out twice.
Istantanea Piccolo() {
    std::vector<RecordEstrazione> v;
    auto estrazione = [&](std::array<int, 5> ba, std::array<int, 5> ca) {
        RecordEstrazione r = qntest::EstrazioneVuota(int(v.size()) + 1);
        qntest::ImpostaRuota(r, 1, ba);
        qntest::ImpostaRuota(r, 2, ca);
        v.push_back(r);
    };
    estrazione({11, 22, 33, 44, 55}, {1, 2, 3, 4, 5});
    estrazione({12, 23, 34, 45, 56}, {6, 7, 8, 9, 10});
    estrazione({22, 13, 35, 46, 57}, {0, 0, 0, 0, 0});
    estrazione({14, 24, 36, 47, 58}, {2, 11, 12, 13, 14});
    estrazione({15, 25, 11, 48, 59}, {15, 16, 17, 18, 7});
    estrazione({16, 26, 37, 49, 60}, {0, 0, 0, 0, 0});
    return qntest::IstantaneaDa(v);
}

TEST(TabelloneAnalitico, RuoteNonEstratteEConteggiSuUnArchivioPiccolo) {
    const Istantanea s = Piccolo();
    std::array<bool, NumeroRuote + 1> scelte{};
    scelte[1] = scelte[2] = true;
    const TabelloneAnalitico t = CalcolaTabelloneAnalitico(s, 6, scelte);
    // BA was drawn six times, CA four: the grid has 2 + 6 rows.
    EXPECT_EQ(t.ruote[1].lette, 6);
    EXPECT_EQ(t.ruote[2].lette, 4);
    EXPECT_EQ(t.righe(), 8);
    const MatriceCelle m = MatriceTabellone(t);
    // CA was not drawn in draw 6: its delay-0 row is draw 5.
    EXPECT_EQ(Riga(m, 2, 1), "16 26 37 49 60");
    EXPECT_EQ(Riga(m, 2, 2), "15 16 17 18 7");
    EXPECT_EQ(m.valore(2, 51), 10);
    // 11 of BA stands once, at its latest outing (draw 5, position III); 22 at draw 3.
    EXPECT_EQ(Riga(m, 3, 1), "15 25 11 48 59");
    EXPECT_EQ(Riga(m, 5, 1), "22 13 35 46 57");
    EXPECT_EQ(Riga(m, 7, 1), ". . 33 44 55");
    // CA: draw 4 is delay 1 and draw 2 delay 2 (draw 3 does not count); 2 and 7 stand at
    // their later outings.
    EXPECT_EQ(Riga(m, 3, 2), "2 11 12 13 14");
    EXPECT_EQ(Riga(m, 4, 2), "6 . 8 9 10");
    EXPECT_EQ(Riga(m, 5, 2), "1 . 3 4 5");
    EXPECT_EQ(m.valore(4, 51), 5 + 4);
    EXPECT_EQ(m.valore(5, 51), 5 + 4);
    // The count column adds up to the numbers on the board.
    int32_t somma = 0;
    for (int r = 2; r < m.righe(); ++r) somma += m.valore(r, 51);
    EXPECT_EQ(somma, t.ruote[1].piazzati + t.ruote[2].piazzati);
    // Back at draw 1: three rows, its numbers in the delay-0 row.
    const TabelloneAnalitico uno = CalcolaTabelloneAnalitico(s, 1, scelte);
    EXPECT_EQ(uno.righe(), 3);
    EXPECT_EQ(Riga(MatriceTabellone(uno), 2, 2), "1 2 3 4 5");
    // A wheel not chosen stays empty and adds nothing.
    scelte[2] = false;
    const MatriceCelle soloBA = MatriceTabellone(CalcolaTabelloneAnalitico(s, 6, scelte));
    EXPECT_EQ(Riga(soloBA, 2, 2), ". . . . .");
    EXPECT_EQ(soloBA.valore(2, 51), 5);
}

TEST(TabelloneAnalitico, FattiDellArchivioReale) {
    const auto& s = Reale();
    // The last draw: Venezia 81 7 27 51 46 in the delay-0 row.
    const MatriceCelle ultima = MatriceTabellone(CalcolaTabelloneAnalitico(s, s.ultimo, Tutte()));
    EXPECT_EQ(s.data(s.ultimo), (Data{21, 8, 2026}));
    EXPECT_EQ(Riga(ultima, 2, 10), "81 7 27 51 46");
    EXPECT_EQ(ultima.valore(2, 51), 50);

    // 05/02/2005: 53 of Venezia at delay 182 under position I, the deepest of its wheel,
    // marked by "Massimi" and by "Centenari".
    const int32_t e2005 = IndiceData(s, 5, 2, 2005);
    ASSERT_GT(e2005, 0);
    const TabelloneAnalitico t = CalcolaTabelloneAnalitico(s, e2005, Tutte());
    EXPECT_EQ(t.ruote[10].ritardo[53], 182);
    EXPECT_EQ(t.ruote[10].posizione[53], 0);
    EXPECT_EQ(*std::max_element(t.ruote[10].ritardo.begin(), t.ruote[10].ritardo.end()), 182);
    const MatriceCelle m = MatriceTabellone(t);
    const Cella cella{182 + 2, 5 * 9 + 1};
    EXPECT_EQ(m.valore(cella.riga, cella.colonna), 53);
    for (bool centenari : {false, true}) {
        const auto celle = CelleMassimi(m, centenari);
        EXPECT_NE(std::find(celle.begin(), celle.end(), cella), celle.end()) << centenari;
    }

    // 25/01/2018: the deepest row of the board holds 76 of Cagliari at 210.
    const int32_t e2018 = IndiceData(s, 25, 1, 2018);
    ASSERT_GT(e2018, 0);
    const TabelloneAnalitico t18 = CalcolaTabelloneAnalitico(s, e2018, Tutte());
    EXPECT_EQ(t18.profondita, 211);
    EXPECT_EQ(t18.ruote[2].ritardo[76], 210);
    EXPECT_EQ(MatriceTabellone(t18).valore(212, 5 + 1 + t18.ruote[2].posizione[76]), 76);
}

TEST(TabelloneAnalitico, UnNumeroFuoriIntervalloNominaLEstrazione) {
    std::vector<RecordEstrazione> v(4, qntest::EstrazioneVuota());
    for (auto& r : v) qntest::ImpostaRuota(r, 1, {1, 2, 3, 4, 5});
    qntest::ImpostaRuota(v[2], 1, {1, 2, 95, 4, 5});
    const Istantanea s = qntest::IstantaneaDa(v);
    try {
        TabelloneLotto(s, 4, 1);
        // 1..5 are all placed by draw 4; the walk goes on to draw 1 and meets draw 3.
        FAIL() << "nessun errore";
    } catch (const ErroreArchivio& e) {
        EXPECT_NE(std::string(e.what()).find("estrazione N° 3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("95"), std::string::npos) << e.what();
    }
}

// The previous outing of each delay-0 number, looked up by walking the wheel's drawn draws.
std::vector<ScritturaCella> PrimiCinqueForzaBruta(const Istantanea& s, int32_t e, const MatriceCelle& m) {
    std::vector<ScritturaCella> v;
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::vector<int32_t> estratte;
        for (int32_t i = e; i >= s.primo; --i)
            if (s.estrazione(i).Numeri[w - 1][0] != 0) estratte.push_back(i);
        for (int p = 0; p < 5; ++p) {
            const int n = m.valore(2, 5 * (w - 1) + 1 + p);
            if (n == 0) continue;
            for (std::size_t k = 1; k < estratte.size() && int(k) + 2 < m.righe(); ++k) {
                const auto& numeri = s.estrazione(estratte[k]).Numeri[w - 1];
                const auto* q = std::find(numeri.begin(), numeri.end(), n);
                if (q == numeri.end()) continue;
                v.push_back({int(k) + 2, 5 * (w - 1) + 1 + int(q - numeri.begin()), n});
                break;
            }
        }
    }
    return v;
}

// The board's grid as the window shows it, cell by cell against the engine's rows: the
// headings, the delay and count columns, every other chosen wheel shaded, the columns
// of a wheel not chosen hidden.
TEST(TabelloneAnalitico, CelleDellaGriglia) {
    const Istantanea piccolo = Piccolo();
    const auto& s = Reale();
    struct Caso {
        const Istantanea* archivio;
        int32_t estrazione;
        std::vector<int> ruote;      // chosen
        std::vector<int> ombreggiate;  // shaded
    };
    const std::vector<Caso> casi{
        {&piccolo, 6, {1, 2}, {1}},
        {&piccolo, 1, {2}, {2}},
        {&s, s.ultimo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9}},
        {&s, 3962, {2, 4, 5, 10}, {2, 5}},
    };
    const ColoreRGB grigioChiaro{224, 224, 224}, rossoScuro{128, 0, 0}, grigio{128, 128, 128}, ciano{0, 255, 255},
        grigioScuro{64, 64, 64}, verde{0, 255, 0};
    const char* const posizioni[] = {"I", "II", "III", "IV", "V"};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.estrazione);
        std::array<bool, NumeroRuote + 1> scelte{};
        for (int w : k.ruote) scelte[std::size_t(w)] = true;
        const TabelloneAnalitico t = CalcolaTabelloneAnalitico(*k.archivio, k.estrazione, scelte);
        const auto righe = RigheTabellone(t);
        const TabellaCelle g = CelleTabelloneAnalitico(t, 100.4);
        ASSERT_EQ(g.righe, t.righe());
        ASSERT_EQ(g.colonne, ColonneTabelloneAnalitico);
        EXPECT_EQ(g.righeFisse, 2);
        EXPECT_EQ(g.colonneFisse, 0);
        EXPECT_TRUE(g.unisci);
        EXPECT_EQ(g.unisciRighe, std::vector<bool>{true});
        EXPECT_EQ(g.allineamenti, std::vector<AllineamentoColonna>(52, AllineamentoColonna::Centro));
        EXPECT_EQ(g.larghezze[0], 151);
        EXPECT_EQ(g.larghezze[51], 100);
        EXPECT_EQ(g(1, 0), "»");
        EXPECT_EQ(g.at(1, 0).punti, 10);
        for (int c = 1; c <= 50; ++c) {
            const int w = (c - 1) / 5 + 1;
            const bool scelta = std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end();
            const bool ombra = std::find(k.ombreggiate.begin(), k.ombreggiate.end(), w) != k.ombreggiate.end();
            EXPECT_EQ(g.larghezze[std::size_t(c)], scelta ? 100 : 0) << c;
            EXPECT_EQ(g(0, c), NomiRuoteEstesi()[std::size_t(w)]);
            EXPECT_TRUE(g.at(0, c).grassetto);
            EXPECT_EQ(g(1, c), posizioni[(c - 1) % 5]);
            for (int r = 2; r < g.righe; ++r) {
                const int n = std::size_t(r - 2) < righe.size() ? righe[std::size_t(r - 2)].numeri[std::size_t(c - 1)] : 0;
                ASSERT_EQ(g(r, c), n ? std::to_string(n) : std::string()) << r << " " << c;
                ASSERT_EQ(g.at(r, c).sfondo, ombra ? std::optional(grigioChiaro) : std::nullopt) << r << " " << c;
                ASSERT_EQ(g.at(r, c).colore, ombra ? std::optional(rossoScuro) : std::nullopt) << r << " " << c;
            }
        }
        for (int r = 2; r < g.righe; ++r) {
            const int32_t conteggio = std::size_t(r - 2) < righe.size() ? righe[std::size_t(r - 2)].conteggio : 0;
            EXPECT_EQ(g(r, 0), std::to_string(r - 2));
            EXPECT_EQ(g.at(r, 0).sfondo, grigio);
            EXPECT_EQ(g.at(r, 0).colore, ciano);
            EXPECT_EQ(g(r, 51), conteggio ? std::to_string(conteggio) : std::string());
            EXPECT_EQ(g.at(r, 51).sfondo, grigioScuro);
            EXPECT_EQ(g.at(r, 51).colore, conteggio ? std::optional(verde) : std::nullopt);
        }
    }
}

TEST(TabelloneAnalitico, PosizionePrecedenteDegliUltimiCinque) {
    // On the small archive: 22 of BA (draw 3, position I) came out before at draw 1.
    const Istantanea piccolo = Piccolo();
    std::array<bool, NumeroRuote + 1> scelte{};
    scelte[1] = scelte[2] = true;
    const MatriceCelle m = MatriceTabellone(CalcolaTabelloneAnalitico(piccolo, 3, scelte));
    const auto scritte = PrimiCinqueTabellone(piccolo, 3, m);
    EXPECT_EQ(scritte, (std::vector<ScritturaCella>{{4, 2, 22}}));
    // At draw 6 the rows of BA are draws 6, 5 .. 1 and those of CA draws 5, 4, 2, 1 (CA
    // was not drawn in 3 and 6): 7 of CA, at draw 5, came out before at draw 2, row 4.
    const MatriceCelle m6 = MatriceTabellone(CalcolaTabelloneAnalitico(piccolo, 6, scelte));
    EXPECT_EQ(PrimiCinqueTabellone(piccolo, 6, m6), (std::vector<ScritturaCella>{{4, 7, 7}}));
    // At draw 5, 11 of BA (position III) came out before at draw 1, position I: row 6.
    const MatriceCelle m5 = MatriceTabellone(CalcolaTabelloneAnalitico(piccolo, 5, scelte));
    EXPECT_EQ(PrimiCinqueTabellone(piccolo, 5, m5), (std::vector<ScritturaCella>{{6, 1, 11}, {4, 7, 7}}));

    const auto& s = Reale();
    for (int32_t e : {s.ultimo, IndiceData(s, 5, 2, 2005), int32_t(3962), int32_t(3960), int32_t(12)}) {
        const MatriceCelle r = MatriceTabellone(CalcolaTabelloneAnalitico(s, e, Tutte()));
        auto a = PrimiCinqueTabellone(s, e, r);
        auto b = PrimiCinqueForzaBruta(s, e, r);
        auto ordine = [](const ScritturaCella& x, const ScritturaCella& y) {
            return std::tie(x.colonna, x.riga) < std::tie(y.colonna, y.riga);
        };
        std::sort(a.begin(), a.end(), ordine);
        std::sort(b.begin(), b.end(), ordine);
        EXPECT_EQ(a, b) << "estrazione " << e;
        // Each mark lands on a cell the board left empty.
        for (const auto& x : a) EXPECT_EQ(r.valore(x.riga, x.colonna), 0) << e;
    }
}

TEST(TabelloneAnalitico, OrdineDelleRigheEDimensioneDelCarattere) {
    const std::vector<int32_t> ritardi{0, 1, 2, 3};
    EXPECT_EQ(OrdinaRighe(ritardi, true), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(OrdinaRighe(ritardi, false), (std::vector<int>{0, 1, 2, 3}));
    const std::vector<int32_t> pari{2, 1, 2, 1};
    EXPECT_EQ(OrdinaRighe(pari, false), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(OrdinaRighe(pari, true), (std::vector<int>{0, 2, 1, 3}));

    struct Caso {
        bool piccoli;
        int larghezza;
        bool zoom;
        int punti;
    };
    for (const Caso& c : {Caso{true, 1024, false, 7}, Caso{true, 800, false, 5}, Caso{true, 800, true, 7},
                          Caso{false, 1280, false, 7}, Caso{false, 1280, true, 7}, Caso{false, 800, false, 4},
                          Caso{false, 800, true, 4}})
        EXPECT_EQ(PuntiCarattereTabellone(c.piccoli, c.larghezza, c.zoom), c.punti)
            << c.piccoli << " " << c.larghezza << " " << c.zoom;
}

TEST(IndiceAnni, AnniDellArchivioReale) {
    const auto& s = Reale();
    const IndiceAnni a = CostruisciIndiceAnni(s);
    EXPECT_EQ(a.anno.front(), 1871);
    EXPECT_EQ(a.anno.back(), 2026);
    EXPECT_EQ(a.ultimaDi(a.quanti() - 1), s.ultimo);
    int32_t somma = 0;
    for (int k = 0; k < a.quanti(); ++k) {
        somma += a.ultimaDi(k) - a.primaDi(k) + 1;
        for (int32_t i = a.primaDi(k); i <= a.ultimaDi(k); ++i) ASSERT_EQ(s.data(i).Anno, a.anno[std::size_t(k)]);
        if (k > 0) {
            EXPECT_GT(a.anno[std::size_t(k)], a.anno[std::size_t(k) - 1]);
        }
    }
    EXPECT_EQ(somma, s.quante());
    // A year of one draw, and the last year ending at the end of the archive.
    std::vector<RecordEstrazione> v(3, qntest::EstrazioneVuota());
    v[0].Anno = 1990;
    v[1].Anno = 1992;
    v[2].Anno = 1992;
    const IndiceAnni b = CostruisciIndiceAnni(qntest::IstantaneaDa(v));
    EXPECT_EQ(b.inizio, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(b.ultimaDi(0), 1);
    EXPECT_EQ(b.ultimaDi(1), 3);
}

TEST(IndiceAnni, GrigliaDellAnno1946) {
    const auto& s = Reale();
    const IndiceAnni a = CostruisciIndiceAnni(s);
    const int k = static_cast<int>(std::find(a.anno.begin(), a.anno.end(), 1946) - a.anno.begin());
    ASSERT_LT(k, a.quanti());
    auto scelte = Tutte();
    scelte[3] = false;
    const TabellaCelle g = GrigliaAnnoLotto(s, a.primaDi(k), a.ultimaDi(k), scelte);
    EXPECT_EQ(g.righe, a.ultimaDi(k) - a.primaDi(k) + 3);
    EXPECT_EQ(g(0, 1), "Bari");
    EXPECT_EQ(g(0, 50), "Venezia");
    EXPECT_EQ(g(0, 11), "");
    EXPECT_EQ(g(1, 13), "III");
    int riga = 0;
    for (int r = 2; r < g.righe; ++r)
        if (g(r, 0) == "23-11") riga = r;
    ASSERT_GT(riga, 0);
    // The draw of that day lacks Milano: "--" in its five cells; Firenze is not chosen.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(g(riga, 20 + p), "--");
    EXPECT_EQ(g(riga, 11), "");
    EXPECT_EQ(g(riga, 46) + " " + g(riga, 47) + " " + g(riga, 48) + " " + g(riga, 49) + " " + g(riga, 50), "10 31 47 22 32");
    const MatriceCelle m = MatriceDaTesti(g);
    EXPECT_EQ(m.valore(riga, 21), 0);
    EXPECT_EQ(m.valore(riga, 46), 10);
    EXPECT_TRUE(m.testoNumero(riga, 46, 10));

    // Marks: wheel names bold, dates light yellow on grey, and the chosen wheels by turns
    // blue on white (BA first, CA second, FI not chosen, GE third ... VE ninth).
    struct Segno {
        int riga, colonna;
        std::optional<ColoreRGB> sfondo, colore;
        bool grassetto;
    };
    using namespace ColoriCelle;
    for (const Segno& x : {Segno{0, 1, {}, {}, true}, Segno{0, 50, {}, {}, true}, Segno{0, 0, {}, {}, false},
                           Segno{1, 1, {}, {}, false}, Segno{2, 0, Grigio, GialloChiaro, false},
                           Segno{riga, 0, Grigio, GialloChiaro, false}, Segno{riga, 1, Bianco, Blu, false},
                           Segno{riga, 6, {}, {}, false}, Segno{riga, 11, {}, {}, false}, Segno{riga, 16, Bianco, Blu, false},
                           Segno{riga, 21, {}, {}, false}, Segno{g.righe - 1, 5, Bianco, Blu, false},
                           Segno{g.righe - 1, 50, Bianco, Blu, false}}) {
        const CellaTabella& c = g.at(x.riga, x.colonna);
        EXPECT_EQ(c.sfondo, x.sfondo) << x.riga << "," << x.colonna;
        EXPECT_EQ(c.colore, x.colore) << x.riga << "," << x.colonna;
        EXPECT_EQ(c.grassetto, x.grassetto) << x.riga << "," << x.colonna;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
