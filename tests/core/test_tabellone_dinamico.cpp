// The dynamic board: the replay of the last 22 x c draws box by box, against the replay
// written as the window describes it; box pairs, the theory, the marked wheel, the best
// quintets, the earlier positions and the blinking of the box maxima.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "ArchivioReale.h"
#include "Sintetico.h"
#include "TabelloniLetterali.h"
#include "boards/Evidenzia.h"
#include "boards/TabelloneDinamico.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

const Istantanea& Reale() { return qntest::IstantaneaReale(); }

std::array<bool, NumeroRuote + 1> Ruote(std::initializer_list<int> quali) {
    std::array<bool, NumeroRuote + 1> r{};
    for (int w : quali) r[std::size_t(w)] = true;
    return r;
}
std::array<bool, NumeroRuote + 1> Tutte() { return Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }

// Equal, or the first field that differs.
::testing::AssertionResult Uguali(const TabelloneDinamico& a, const TabelloneDinamico& b) {
    if (a == b) return ::testing::AssertionSuccess();
    auto diversi = [](const std::string& cosa, auto x, auto y) {
        return ::testing::AssertionFailure() << cosa << ": " << x << " / " << y;
    };
    if (a.ruotaSegnata != b.ruotaSegnata) return diversi("ruota segnata", a.ruotaSegnata, b.ruotaSegnata);
    for (int w = 1; w <= NumeroRuote; ++w) {
        const RuotaDinamica& x = a.ruote[std::size_t(w)];
        const RuotaDinamica& y = b.ruote[std::size_t(w)];
        const std::string r = "ruota " + std::to_string(w) + " ";
        if (x.ritardoAmbo != y.ritardoAmbo) return diversi(r + "ritardo ambo", x.ritardoAmbo, y.ritardoAmbo);
        if (x.sortiteAmbo != y.sortiteAmbo) return diversi(r + "sortite ambo", x.sortiteAmbo, y.sortiteAmbo);
        if (x.storicoAmbo != y.storicoAmbo) return diversi(r + "storico ambo", x.storicoAmbo, y.storicoAmbo);
        if (x.primaMeta != y.primaMeta || x.secondaMeta != y.secondaMeta) return diversi(r + "meta", x.primaMeta, y.primaMeta);
        if (x.posizioniPrecedenti != y.posizioniPrecedenti)
            return diversi(r + "posizioni precedenti", x.posizioniPrecedenti.size(), y.posizioniPrecedenti.size());
        for (int c = 0; c < CaselleRuota; ++c) {
            const CasellaDinamica& p = x.caselle[std::size_t(c)];
            const CasellaDinamica& q = y.caselle[std::size_t(c)];
            const std::string k = r + "casella " + std::to_string(c + 1) + " ";
            if (p.numeri != q.numeri) return diversi(k + "numeri", int(p.numeri[0]), int(q.numeri[0]));
            if (p.minimo != q.minimo || p.massimo != q.massimo) return diversi(k + "min/max", p.minimo, q.minimo);
            if (p.ritardo != q.ritardo) return diversi(k + "rit", p.ritardo, q.ritardo);
            if (p.sortite != q.sortite) return diversi(k + "sor", p.sortite, q.sortite);
            if (p.storico != q.storico) return diversi(k + "sto", p.storico, q.storico);
        }
    }
    return ::testing::AssertionFailure() << "altro";
}

TEST(TabelloneDinamico, IlLimiteDel3950) {
    const auto& s = Reale();
    EXPECT_EQ(InizioAnalisiDinamica(3971, 1), 3950);
    EXPECT_TRUE(AnalisiDinamicaAmmessa(3971, 1));
    EXPECT_FALSE(AnalisiDinamicaAmmessa(3970, 1));
    EXPECT_FALSE(AnalisiDinamicaAmmessa(3971 + 22, 2 + 1));
    EXPECT_NO_THROW(ElaboraTabelloneDinamico(s, 3971, 1, Tutte()));
    try {
        ElaboraTabelloneDinamico(s, 3970, 1, Tutte());
        FAIL();
    } catch (const ErroreIntervalloDinamico& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Impostare un intervallo di ricerca privo di estrazioni mancanti: aumentare estrazione finale ");
    }
}

TEST(TabelloneDinamico, ComeIlReplayLetteraleSullArchivioReale) {
    const auto& s = Reale();
    struct Caso {
        int32_t fine;
        int cicli;
    };
    // 3971 with one cycle holds the draw of 23/11/1946, in which a wheel was not drawn.
    for (const Caso& c : {Caso{3971, 1}, Caso{3980, 1}, Caso{4500, 3}, Caso{s.ultimo, 1}, Caso{s.ultimo, 18},
                          Caso{s.ultimo - 137, 7}})
        EXPECT_TRUE(Uguali(ElaboraTabelloneDinamico(s, c.fine, c.cicli, Tutte()),
                           qntest::rif::CaselleLetterali(s, c.fine, c.cicli, Tutte())))
            << c.fine << " " << c.cicli;
    const auto alcune = Ruote({2, 5, 10});
    EXPECT_TRUE(Uguali(ElaboraTabelloneDinamico(s, s.ultimo, 2, alcune), qntest::rif::CaselleLetterali(s, s.ultimo, 2, alcune)));
    // The draw of 23/11/1946 lacks a wheel: on it every delay grows and nothing is credited.
    int32_t incompleta = 0;
    int mancante = 0;
    for (int32_t i = 3950; i <= 3971 && !incompleta; ++i)
        for (int w = 1; w <= NumeroRuote; ++w)
            if (!s.ruotaEstratta(i, w)) {
                incompleta = i;
                mancante = w;
            }
    ASSERT_GT(incompleta, 0);
    EXPECT_EQ(s.data(incompleta), (Data{23, 11, 1946}));
    const TabelloneDinamico t = ElaboraTabelloneDinamico(s, 3971, 1, Tutte());
    int estratte = 0;
    for (int32_t i = t.prima; i <= t.ultima; ++i) estratte += s.ruotaEstratta(i, mancante);
    EXPECT_EQ(estratte, 21);
    const RuotaDinamica& r = t.ruote[std::size_t(mancante)];
    EXPECT_EQ(r.primaMeta + r.secondaMeta, 5 * estratte);
}

TEST(TabelloneDinamico, ComeIlReplayLetteraleSuArchiviCasuali) {
    std::mt19937 gen(20);
    for (int prova = 0; prova < 6; ++prova) {
        std::vector<RecordEstrazione> v;
        std::vector<int> urna(90);
        for (int i = 0; i < 90; ++i) urna[std::size_t(i)] = i + 1;
        for (int k = 0; k < 150; ++k) {
            RecordEstrazione r = qntest::EstrazioneVuota(k);
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (gen() % 9 == 0) continue;  // the wheel not drawn
                std::shuffle(urna.begin(), urna.end(), gen);
                qntest::ImpostaRuota(r, w, {urna[0], urna[1], urna[2], urna[3], urna[4]});
            }
            v.push_back(r);
        }
        // Draws 3901..4050: the analysis fits with up to 4 cycles.
        const Istantanea s = qntest::IstantaneaDa(v, 3901);
        for (int cicli : {1, 2, 4}) {
            const auto scelte = prova % 2 ? Tutte() : Ruote({1, 3, 4, 9});
            ASSERT_TRUE(Uguali(ElaboraTabelloneDinamico(s, s.ultimo, cicli, scelte),
                               qntest::rif::CaselleLetterali(s, s.ultimo, cicli, scelte)))
                << prova << " " << cicli;
        }
    }
}

// Draws 3933..3950 put 1..90 on BA five at a time, so that before draw 3951 box b holds
// the five numbers of draw 3951 - b; then one draw on BA, and BA not drawn to the end.
Istantanea Caselle(std::array<int, 5> estratti) {
    std::vector<RecordEstrazione> v;
    for (int k = 0; k < 18; ++k) {
        RecordEstrazione r = qntest::EstrazioneVuota(k);
        qntest::ImpostaRuota(r, 1, {5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5});
        qntest::ImpostaRuota(r, 2, {5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5});
        v.push_back(r);
    }
    RecordEstrazione r = qntest::EstrazioneVuota(18);
    qntest::ImpostaRuota(r, 1, estratti);
    qntest::ImpostaRuota(r, 2, estratti);
    v.push_back(r);
    for (int k = 0; k < 21; ++k) v.push_back(qntest::EstrazioneVuota(19 + k));
    return qntest::IstantaneaDa(v, 3933);
}

TEST(TabelloneDinamico, AmbiPerCasella) {
    struct Caso {
        std::array<int, 5> estratti;  // box 1 is 86..90, box 2 81..85, box 3 76..80 ...
        int ambi;
    };
    for (const Caso& c : {Caso{{86, 87, 81, 76, 71}, 1}, Caso{{86, 87, 88, 81, 76}, 1}, Caso{{86, 87, 81, 82, 76}, 2},
                          Caso{{86, 81, 76, 71, 66}, 0}}) {
        const Istantanea s = Caselle(c.estratti);
        const TabelloneDinamico t = ElaboraTabelloneDinamico(s, s.ultimo, 1, Ruote({1, 2}));
        ASSERT_EQ(t.prima, 3951);
        const RuotaDinamica& ba = t.ruote[1];
        EXPECT_EQ(ba.sortiteAmbo, c.ambi) << c.estratti[2];
        // The pair draw is the first: every later draw lacks BA.
        EXPECT_EQ(ba.ritardoAmbo, c.ambi ? 21 : 22);
        EXPECT_EQ(ba.storicoAmbo, c.ambi ? 21 : 22);
        EXPECT_EQ(ba.primaMeta, 5);
        EXPECT_EQ(ba.secondaMeta, 0);
        // After the draw box 1 holds its numbers in ascending order.
        auto ordinati = c.estratti;
        std::sort(ordinati.begin(), ordinati.end());
        for (int j = 0; j < 5; ++j) EXPECT_EQ(ba.caselle[0].numeri[std::size_t(j)], ordinati[std::size_t(j)]);
        EXPECT_EQ(ba.caselle[0].minimo, 21);
        // Box 1 came out in the first draw: Rit 21 (the draws since), Sto 21.
        EXPECT_EQ(ba.caselle[0].ritardo, 21);
        EXPECT_EQ(ba.caselle[0].storico, 21);
        EXPECT_EQ(ba.caselle[17].ritardo, 22);
        EXPECT_EQ(ba.caselle[17].sortite, 0);
        // Theory: 55 outings per half and 10 pairs per cycle; BA and CA tie, the later one is marked.
        EXPECT_EQ(t.teoricoMeta(), 55);
        EXPECT_EQ(t.teoricoAmbi(), 10);
        EXPECT_EQ(t.ruotaSegnata, 2);
        EXPECT_FALSE(t.ruote[3].analizzata);
    }
}

// Every wheel has its eighteen boxes, analysed or not (an empty block reads as blanks and
// zeros); the best quintets list only the wheels scoring from -100 to 100.
TEST(TabelloneDinamico, MiglioriCinquineDiOgniRuotaEntroCento) {
    const auto& s = Reale();
    const TabelloneDinamico t = ElaboraTabelloneDinamico(s, s.ultimo, 18, Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Every box of a wheel: its score is its outings less its box delays, well above 100.
    for (int w = 1; w <= 9; ++w) {
        const auto elenco = ElencoCaselle(t, w);
        ASSERT_EQ(elenco.size(), 18u);
        int32_t sortite = 0, ritardi = 0, arr = 0;
        for (std::size_t i = 0; i < elenco.size(); ++i) {
            sortite += elenco[i].sortite;
            ritardi += elenco[i].ritardo;
            arr += elenco[i].arr;
            EXPECT_EQ(elenco[i].arr, elenco[i].sortite - elenco[i].ritardo);
            if (i) {
                EXPECT_LE(elenco[i - 1].arr, elenco[i].arr);
                if (elenco[i - 1].arr == elenco[i].arr) {
                    EXPECT_LT(elenco[i - 1].casella, elenco[i].casella);
                }
            }
            const auto& c = t.ruote[std::size_t(w)].caselle[std::size_t(elenco[i].casella - 1)];
            std::string cinquina;
            for (uint8_t n : c.numeri) cinquina += ' ' + std::to_string(n);
            EXPECT_EQ(elenco[i].cinquina, cinquina);
        }
        EXPECT_EQ(arr, sortite - ritardi);
        EXPECT_GT(arr, 100);
    }
    // Venezia, not analysed: eighteen empty boxes in box order.
    const auto vuota = ElencoCaselle(t, 10);
    ASSERT_EQ(vuota.size(), 18u);
    for (int b = 1; b <= 18; ++b) {
        EXPECT_EQ(vuota[std::size_t(b - 1)], (VoceCasella{"     ", 0, 0, b, 0, 10})) << b;
    }
    EXPECT_TRUE(ElencoCaselle(t, 0).empty());
    EXPECT_TRUE(ElencoCaselle(t, 11).empty());
    // With every box the nine analysed wheels score above 100: only Venezia is listed.
    const auto tutte = MiglioriCinquine(t, 10, 18);
    ASSERT_EQ(tutte.size(), 18u);
    EXPECT_EQ(tutte, vuota);

    // Scores at the bounds: -100 and 100 are listed, -101 and 101 are not. Every box of a
    // wheel here has the same Arr, so one box scores that Arr and eighteen 18 times it.
    auto conArr = [](int32_t arr) {
        RuotaDinamica r;
        r.analizzata = true;
        for (int b = 0; b < CaselleRuota; ++b) {
            CasellaDinamica& x = r.caselle[std::size_t(b)];
            x.numeri = {uint8_t(5 * b + 1), uint8_t(5 * b + 2), uint8_t(5 * b + 3), uint8_t(5 * b + 4), uint8_t(5 * b + 5)};
            if (arr >= 0) x.sortite = arr;
            else x.ritardo = -arr;
        }
        return r;
    };
    TabelloneDinamico u;
    const std::array<int32_t, 10> arr{-101, 100, -100, 101, 7, 7, 250, -3000, 0, -100};
    for (int w = 1; w <= 10; ++w) u.ruote[std::size_t(w)] = conArr(arr[std::size_t(w - 1)]);
    auto ruoteElencate = [](const std::vector<VoceCasella>& voci) {
        std::vector<int> r;
        for (const VoceCasella& v : voci)
            if (r.empty() || r.back() != v.ruota) r.push_back(v.ruota);
        return r;
    };
    EXPECT_EQ(ruoteElencate(MiglioriCinquine(u, 10, 1)), (std::vector<int>{3, 10, 9, 5, 6, 2}));
    EXPECT_EQ(ruoteElencate(MiglioriCinquine(u, 3, 1)), (std::vector<int>{3, 10, 9}));
    EXPECT_EQ(ruoteElencate(MiglioriCinquine(u, 10, 14)), (std::vector<int>{9, 5, 6}));  // 7 x 14 = 98
    EXPECT_EQ(ruoteElencate(MiglioriCinquine(u, 10, 15)), (std::vector<int>{9}));        // 7 x 15 = 105
    EXPECT_EQ(MiglioriCinquine(u, 10, 15).size(), 15u);

    // Two wheels, three boxes each, on the real archive over one cycle: the lowest three
    // of the lowest-scoring wheel first, then the next wheel's.
    const TabelloneDinamico q = ElaboraTabelloneDinamico(s, s.ultimo, 1, Tutte());
    const auto due = MiglioriCinquine(q, 2, 3);
    ASSERT_EQ(due.size(), 6u);
    auto punteggio = [&](int w) {
        const auto e = ElencoCaselle(q, w);
        return e[0].arr + e[1].arr + e[2].arr;
    };
    EXPECT_EQ(due[0].ruota, due[2].ruota);
    EXPECT_EQ(due[3].ruota, due[5].ruota);
    EXPECT_LE(punteggio(due[0].ruota), punteggio(due[3].ruota));
    for (int w = 1; w <= 10; ++w)
        if (w != due[0].ruota && w != due[3].ruota) {
            EXPECT_GE(punteggio(w), punteggio(due[3].ruota)) << w;
        }
    const auto prima = ElencoCaselle(q, due[0].ruota);
    EXPECT_EQ(std::vector<VoceCasella>(due.begin(), due.begin() + 3), std::vector<VoceCasella>(prima.begin(), prima.begin() + 3));

    // Equal scores keep wheel order: two identical wheels.
    const Istantanea c = Caselle({86, 87, 81, 76, 71});
    const TabelloneDinamico x = ElaboraTabelloneDinamico(c, c.ultimo, 1, Ruote({1, 2}));
    const auto pari = MiglioriCinquine(x, 2, 1);
    ASSERT_EQ(pari.size(), 2u);
    EXPECT_EQ(pari[0].ruota, 1);
    EXPECT_EQ(pari[1].ruota, 2);
}

// A run keeps, for every wheel it does not analyse, the block the board held: what an
// earlier run left there, or an empty block.
TEST(TabelloneDinamico, LeRuoteNonAnalizzateTengonoIlLoroBlocco) {
    const auto& s = Reale();
    const TabelloneDinamico prima = ElaboraTabelloneDinamico(s, s.ultimo, 1, Tutte());
    TabelloneDinamico dopo = ElaboraTabelloneDinamico(s, s.ultimo - 200, 2, Ruote({1, 5}));
    const TabelloneDinamico soloDopo = dopo;
    ConservaBlocchi(dopo, prima);
    for (int w = 1; w <= NumeroRuote; ++w) {
        SCOPED_TRACE(w);
        const RuotaDinamica& r = dopo.ruote[std::size_t(w)];
        const bool analizzata = w == 1 || w == 5;
        EXPECT_EQ(r.analizzata, analizzata);
        EXPECT_EQ(r.caselle, (analizzata ? soloDopo : prima).ruote[std::size_t(w)].caselle);
        EXPECT_EQ(ElencoCaselle(dopo, w), ElencoCaselle(analizzata ? soloDopo : prima, w));
        if (!analizzata) {
            EXPECT_TRUE(r.posizioniPrecedenti.empty());
        }
    }
    EXPECT_EQ(dopo.ruotaSegnata, soloDopo.ruotaSegnata);
    // From an empty board the blocks not analysed stay empty.
    TabelloneDinamico vuota = soloDopo;
    ConservaBlocchi(vuota, TabelloneDinamico{});
    EXPECT_EQ(vuota, soloDopo);
}

// The board grid holds every analysed box's numbers and figures where the window shows
// them, coloured by the wheel's place among the analysed ones; a wheel not analysed keeps
// only its headings. The blinking reads the grid's Rit and Sto cells as the engine's.
TEST(TabelloneDinamico, GrigliaDelTabellone) {
    const auto& s = Reale();
    struct Caso {
        int32_t fine;
        int cicli;
        std::array<bool, NumeroRuote + 1> ruote;
    };
    const Istantanea piccola = Caselle({86, 87, 81, 76, 71});
    for (const auto& [istantanea, c] :
         {std::pair<const Istantanea*, Caso>{&s, {s.ultimo, 1, Tutte()}}, {&s, {s.ultimo - 137, 7, Ruote({2, 5, 10})}},
          {&piccola, {piccola.ultimo, 1, Ruote({1, 2})}}}) {
        SCOPED_TRACE(std::to_string(c.fine) + " " + std::to_string(c.cicli));
        const TabelloneDinamico t = ElaboraTabelloneDinamico(*istantanea, c.fine, c.cicli, c.ruote);
        const TabellaCelle g = TabellaTabelloneDinamico(t);
        ASSERT_EQ(g.righe, RigheTabelloneDinamico);
        ASSERT_EQ(g.colonne, ColonneTabelloneDinamico);
        EXPECT_EQ(g.righeFisse, 2);
        EXPECT_EQ(g.colonneFisse, 0);
        EXPECT_TRUE(g.unisci);
        EXPECT_EQ(g.unisciRighe, std::vector<bool>{true});
        EXPECT_TRUE(g.larghezze.empty());  // the window's
        EXPECT_EQ(g.at(38, 0).testo, "A");
        std::vector<Cella> lampeggianti;
        int posto = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const RuotaDinamica& r = t.ruote[std::size_t(w)];
            const int c0 = 5 * (w - 1);
            EXPECT_EQ(g(0, c0 + 1), NomiRuoteEstesi()[std::size_t(w)]);
            EXPECT_EQ(g(1, c0 + 2), "Rit");
            if (!r.analizzata) {
                for (int riga = 2; riga <= RigaAmbiDinamica; ++riga)
                    for (int p = 1; p <= 5; ++p) EXPECT_EQ(g.at(riga, c0 + p), CellaTabella{}) << w << " " << riga;
                // Empty cells read 0, and 0 is not below 0.
                for (int b = 1; b <= CaselleRuota; ++b) lampeggianti.push_back({2 * b + 1, c0 + 2});
                continue;
            }
            const bool dispari = ++posto % 2 == 1;
            for (int b = 1; b <= CaselleRuota; ++b) {
                const CasellaDinamica& x = r.caselle[std::size_t(b - 1)];
                const int32_t figure[] = {x.minimo, x.ritardo, x.sortite, x.storico, x.massimo};
                for (int p = 1; p <= 5; ++p) {
                    ASSERT_EQ(g(2 * b, c0 + p), std::to_string(x.numeri[std::size_t(p - 1)])) << w << " " << b;
                    ASSERT_EQ(g(2 * b + 1, c0 + p), std::to_string(figure[p - 1])) << w << " " << b;
                    EXPECT_EQ(g.at(2 * b, c0 + p).sfondo, dispari ? ColoriCelle::Rosa : ColoriCelle::Glicine);
                    EXPECT_EQ(g.at(2 * b + 1, c0 + p).sfondo, dispari ? ColoriCelle::Grigio : ColoriCelle::BluNotte);
                }
                if (x.ritardo >= x.storico) lampeggianti.push_back({2 * b + 1, c0 + 2});
            }
            EXPECT_EQ(g(RigaAmbiDinamica, c0 + 1), "");
            EXPECT_EQ(g(RigaAmbiDinamica, c0 + 2), std::to_string(r.ritardoAmbo));
            EXPECT_EQ(g(RigaAmbiDinamica, c0 + 3), std::to_string(r.sortiteAmbo));
            EXPECT_EQ(g(RigaAmbiDinamica, c0 + 4), std::to_string(r.storicoAmbo));
        }
        std::sort(lampeggianti.begin(), lampeggianti.end(),
                  [](const Cella& a, const Cella& b) { return a.riga != b.riga ? a.riga < b.riga : a.colonna < b.colonna; });
        EXPECT_EQ(CelleLampeggianti(MatriceDaTesti(g)), lampeggianti);
    }

    // The marks of each kind of cell, BA first analysed (odd place), CA second.
    const TabellaCelle g = TabellaTabelloneDinamico(ElaboraTabelloneDinamico(s, s.ultimo, 1, Tutte()));
    struct Segno {
        int riga, colonna;
        std::optional<ColoreRGB> sfondo, colore;
        double punti;
        const char* carattere;
    };
    using namespace ColoriCelle;
    for (const Segno& x : {Segno{0, 1, {}, {}, 10, ""}, Segno{1, 1, {}, Blu, 0, ""}, Segno{2, 0, Grigio, Ciano, 10, "Arial"},
                           Segno{38, 0, Grigio, Ciano, 10, "Arial"}, Segno{2, 1, Rosa, Marrone, 10, ""},
                           Segno{2, 6, Glicine, Bianco, 10, ""}, Segno{3, 1, Grigio, Bianco, 8, ""},
                           Segno{3, 2, Grigio, Ciano, 8, ""}, Segno{3, 3, Grigio, Rosso, 8, ""},
                           Segno{3, 4, Grigio, Giallo, 8, ""}, Segno{37, 10, BluNotte, Bianco, 8, ""},
                           Segno{38, 2, Glicine, Bianco, 10, "Verdana"}, Segno{38, 3, Ciano, {}, 8, "Verdana"},
                           Segno{38, 9, Glicine, Bianco, 10, "Verdana"}}) {
        const CellaTabella& c = g.at(x.riga, x.colonna);
        EXPECT_EQ(c.sfondo, x.sfondo) << x.riga << "," << x.colonna;
        EXPECT_EQ(c.colore, x.colore) << x.riga << "," << x.colonna;
        EXPECT_EQ(c.punti, x.punti) << x.riga << "," << x.colonna;
        EXPECT_EQ(c.carattere, x.carattere) << x.riga << "," << x.colonna;
    }
    // The statistics rows are 270 twips high, the box-pair row 250; the others keep their height.
    for (int riga = 0; riga < g.righe; ++riga)
        EXPECT_EQ(g.altezze[std::size_t(riga)], riga == 38 ? 250 : riga % 2 == 1 && riga >= 3 && riga <= 37 ? 270 : -1)
            << riga;
}

// The grids of the analysis page list the engine's boxes row by row, below the title
// and the column headings.
TEST(TabelloneDinamico, GriglieDegliElenchi) {
    const auto& s = Reale();
    const TabelloneDinamico t = ElaboraTabelloneDinamico(s, s.ultimo, 3, Ruote({1, 4, 7}));
    auto righe = [](const TabellaCelle& g, const std::vector<VoceCasella>& voci, bool conRuota) {
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const VoceCasella& v = voci[i];
            const int r = int(i) + 2;
            std::vector<std::string> attese{v.cinquina, std::to_string(v.sortite), std::to_string(v.ritardo),
                                            std::to_string(v.casella), std::to_string(v.arr)};
            if (conRuota) attese.push_back(NomiRuoteStandard()[std::size_t(v.ruota)]);
            for (int c = 0; c < g.colonne; ++c) ASSERT_EQ(g(r, c), attese[std::size_t(c)]) << r << "," << c;
        }
    };
    for (int ruota : {1, 4, 7, 2}) {
        SCOPED_TRACE(ruota);
        const TabellaCelle g = TabellaElencoCaselle(t, ruota);
        const auto voci = ElencoCaselle(t, ruota);
        ASSERT_EQ(g.righe, 2 + int(voci.size()));
        ASSERT_EQ(g.colonne, 5);
        EXPECT_EQ(g(0, 0), NomiRuoteStandard()[std::size_t(ruota)]);
        EXPECT_EQ(g(0, 4), g(0, 0));
        EXPECT_EQ(g(1, 4), "Arr");
        EXPECT_EQ(g.larghezze, (std::vector<int>{1500, 580, 580, 580, 580}));
        righe(g, voci, false);
        if (!voci.empty()) {
            EXPECT_EQ(g.at(2, 4).sfondo, ColoriCelle::GrigioChiaro);
            EXPECT_EQ(g.at(2, 4).colore, ColoriCelle::Rosso);
            EXPECT_FALSE(g.at(2, 3).sfondo);
        }
    }
    struct Migliori {
        int ruote, caselle;
    };
    for (const Migliori& m : {Migliori{1, 1}, Migliori{2, 3}, Migliori{9, 2}}) {
        SCOPED_TRACE(std::to_string(m.ruote) + " " + std::to_string(m.caselle));
        const TabellaCelle g = TabellaMiglioriCinquine(t, m.ruote, m.caselle);
        const auto voci = MiglioriCinquine(t, m.ruote, m.caselle);
        // Room for every wheel asked for, listed or not.
        ASSERT_EQ(g.righe, 2 + m.ruote * m.caselle);
        ASSERT_EQ(g.colonne, 6);
        EXPECT_EQ(g(0, 5), "Migliori Cinquine");
        EXPECT_EQ(g(1, 5), "Ruota");
        righe(g, voci, true);
        for (int r = 2 + int(voci.size()); r < g.righe; ++r) EXPECT_EQ(g(r, 0), "") << r;
        EXPECT_FALSE(g.at(2, 4).sfondo);
    }
}

TEST(TabelloneDinamico, PosizioniPrecedentiDellUltimaEstrazione) {
    const auto& s = Reale();
    const TabelloneDinamico t = ElaboraTabelloneDinamico(s, s.ultimo, 1, Tutte());
    for (int w = 1; w <= NumeroRuote; ++w) {
        const auto& p = t.ruote[std::size_t(w)].posizioniPrecedenti;
        EXPECT_EQ(p.size(), s.ruotaEstratta(s.ultimo, w) ? 5u : 0u);
        // The numbers of the last draw now stand in box 1.
        for (uint8_t n : t.ruote[std::size_t(w)].caselle[0].numeri) EXPECT_TRUE(s.maschera(s.ultimo, w).contiene(n));
    }
}

TEST(TabelloneDinamico, LampeggioDeiMassimi) {
    struct Caso {
        int secondi;
        bool attiva;
        bool pari;
        bool continua;
    };
    for (const Caso& c : {Caso{0, true, true, true}, Caso{1, true, false, true}, Caso{58, false, true, true},
                          Caso{59, false, false, false}, Caso{7, false, false, false}}) {
        const FaseLampeggio f = Lampeggio(c.secondi, c.attiva);
        EXPECT_EQ(f.pari, c.pari) << c.secondi;
        EXPECT_EQ(f.continua, c.continua) << c.secondi << " " << c.attiva;
    }

    MatriceCelle m(RigheTabelloneDinamico, ColonneTabelloneDinamico);
    m.impostaNumero(3, 2, 4);   // BA box 1: Rit 4, Sto 4: blinks
    m.impostaNumero(3, 4, 4);
    m.impostaNumero(5, 2, 3);   // box 2: Rit 3 below Sto 9
    m.impostaNumero(5, 4, 9);
    m.impostaNumero(3, 7, 12);  // CA box 1: Rit 12 above Sto 10
    m.impostaNumero(3, 9, 10);
    const auto celle = CelleLampeggianti(m);
    EXPECT_NE(std::find(celle.begin(), celle.end(), Cella{3, 2}), celle.end());
    EXPECT_EQ(std::find(celle.begin(), celle.end(), Cella{5, 2}), celle.end());
    EXPECT_NE(std::find(celle.begin(), celle.end(), Cella{3, 7}), celle.end());
    // Empty blocks read 0 >= 0 and blink too (they stay hidden).
    EXPECT_NE(std::find(celle.begin(), celle.end(), Cella{37, 47}), celle.end());
    EXPECT_EQ(celle.size(), 18u * 10u - 1u);
}

}  // namespace

}  // namespace QN_FILE_PROVA
