// Presence reports: the delay counts over the search range, the integral, theoretical,
// markovian and synchronous-level reports, the markovian chart and the report files.

#include <gtest/gtest.h>

#include <filesystem>

#include "ArchivioReale.h"
#include "PresenzeForzaBruta.h"
#include "Sintetico.h"
#include "Supporto.h"
#include "common/File.h"
#include "stats/presence/ConteggiRitardo.h"
#include "stats/presence/GraficoMarkoviano.h"
#include "stats/presence/ResocontiPresenze.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

const Data Oggi{3, 9, 2026};

int32_t PrimaDellAnno(const Istantanea& s, int anno) {
    for (int32_t x = s.primo; x <= s.ultimo; ++x)
        if (s.data(x).Anno >= anno) return x;
    return s.ultimo + 1;
}

struct Caso {
    const char* nome;
    Intervallo r;
};

// The ranges every engine is held against its straightforward twin on.
std::vector<Caso> Intervalli(const Istantanea& s) {
    return {{"tutto l'archivio", {1, s.ultimo}},
            {"ultime 18", {s.ultimo - 17, s.ultimo}},
            {"1-3600", {1, 3600}},
            {"1943-1946", {PrimaDellAnno(s, 1943), PrimaDellAnno(s, 1947) - 1}},
            {"una estrazione", {5000, 5000}}};
}

// Small archives with wheels left undrawn now and then, over 90 numbers and over 14
// (where every number shows soon and groups are large).
std::vector<Istantanea> Sintetici() {
    return {qntest::IstantaneaDa(qntest::EstrazioniCasuali(400, 11, 90, 0.3)),
            qntest::IstantaneaDa(qntest::EstrazioniCasuali(120, 12, 14, 0.2))};
}

RichiestaResoconto Richiesta(TipoResoconto tipo, int ruota, std::array<bool, 3> spunte, std::array<int, 3> soglie,
                             Confronto c = Confronto::MaggioreUguale) {
    RichiestaResoconto q;
    q.tipo = tipo;
    q.ruota = ruota;
    q.spunte = spunte;
    q.soglie = soglie;
    q.confronto = c;
    q.oggi = Oggi;
    return q;
}

// The requests of the twin comparison: each statistic alone with every number let
// through, and combinations that filter.
std::vector<RichiestaResoconto> Richieste() {
    using enum TipoResoconto;
    return {Richiesta(Integrali, 11, {true, false, false}, {0, 0, 0}),
            Richiesta(Integrali, 11, {false, true, false}, {0, 0, 0}),
            Richiesta(Integrali, 11, {false, false, true}, {0, 0, 0}),
            Richiesta(Integrali, 11, {true, true, true}, {50, 40, 50}),
            Richiesta(Integrali, 2, {true, true, false}, {30, 30, 0}),
            Richiesta(Teoriche, 11, {true, false, false}, {0, 0, 0}),
            Richiesta(Teoriche, 11, {false, true, false}, {0, 0, 0}),
            Richiesta(Teoriche, 11, {false, false, true}, {0, 0, 0}),
            Richiesta(Teoriche, 11, {true, true, true}, {50, 50, 50}),
            Richiesta(Teoriche, 4, {true, false, true}, {50, 0, 60}, Confronto::MinoreUguale),
            Richiesta(Teoriche, 11, {false, true, true}, {50, 50, 50}, Confronto::Uguale)};
}

void ConfrontaElementi(const std::vector<ElementoResoconto>& a, const std::vector<ElementoResoconto>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].ruota, b[i].ruota);
        EXPECT_EQ(a[i].numero, b[i].numero);
        EXPECT_EQ(a[i].ritardo, b[i].ritardo);
        EXPECT_EQ(a[i].centesimi, b[i].centesimi);
    }
}

}  // namespace

// The backward scan gives every cell the count and position the per-number walk gives,
// on every range and on archives with undrawn wheels.
TEST(ConteggiRitardo, ComeLaRicercaNumeroPerNumero) {
    const auto& reale = qntest::IstantaneaReale();
    auto prova = [](const Istantanea& s, Intervallo r) {
        const TabellaPresenze t = ContaRitardiIntervallo(s, r.inizio, r.fine, TutteLeRuote);
        const auto l = qntest::ContaLetterale(s, r.inizio, r.fine, 1, 10);
        for (int w = 1; w <= 10; ++w)
            for (int n = 1; n <= 90; ++n) {
                ASSERT_EQ(t.R[w - 1][n], l.R[w][n]) << w << " " << n;
                ASSERT_EQ(t.posizione[w - 1][n], l.posizione[w][n]) << w << " " << n;
            }
        // One wheel only: the others keep no count.
        const TabellaPresenze b = ContaRitardiIntervallo(s, r.inizio, r.fine, RuoteDi(2));
        EXPECT_EQ(b.R[1], t.R[1]);
        for (int w = 0; w < 10; ++w) {
            if (w == 1) continue;
            EXPECT_EQ(*std::max_element(b.R[w].begin(), b.R[w].end()), 0) << w;
        }
    };
    for (const auto& c : Intervalli(reale)) {
        SCOPED_TRACE(c.nome);
        prova(reale, c.r);
    }
    for (const auto& s : Sintetici()) prova(s, {1, s.ultimo});
}

// Integral and theoretical reports list the numbers and values the step-by-step
// computation gives, for every range and request.
TEST(ResocontoPresenze, ComeIlCalcoloPassoPasso) {
    const auto& reale = qntest::IstantaneaReale();
    for (const auto& c : Intervalli(reale))
        for (const auto& q : Richieste()) {
            SCOPED_TRACE(std::string(c.nome) + (q.tipo == TipoResoconto::Integrali ? " integrali " : " teoriche ") +
                         std::to_string(q.ruota));
            ConfrontaElementi(ResocontoPresenze(reale, c.r, q).elementi, qntest::ElementiLetterali(reale, c.r, q));
        }
    for (const auto& s : Sintetici())
        for (const auto& q : Richieste())
            ConfrontaElementi(ResocontoPresenze(s, {1, s.ultimo}, q).elementi,
                              qntest::ElementiLetterali(s, {1, s.ultimo}, q));
}

// A run over a short range after a long one: a number not out within the short range has
// no count, no line and no part in the counts of the others.
TEST(ResocontoPresenze, NessunValoreDiUnaCorsaPrecedente) {
    std::vector<RecordEstrazione> v;
    for (int i = 0; i < 6; ++i) v.push_back(qntest::EstrazioneVuota(i + 1));
    qntest::ImpostaRuota(v[0], 1, {80, 81, 82, 83, 84});  // out only in the first draw
    for (int i = 1; i < 6; ++i) qntest::ImpostaRuota(v[i], 1, {5 * i - 4, 5 * i - 3, 5 * i - 2, 5 * i - 1, 5 * i});
    const auto s = qntest::IstantaneaDa(v);
    const auto q = Richiesta(TipoResoconto::Integrali, 1, {true, false, false}, {0, 0, 0});
    const auto lungo = ResocontoPresenze(s, {1, 6}, q);
    const auto corto = ResocontoPresenze(s, {2, 6}, q);
    EXPECT_EQ(lungo.elementi.size(), 30u);
    ASSERT_EQ(corto.elementi.size(), 25u);
    for (const auto& e : corto.elementi) EXPECT_LT(e.numero, 80);
    // The oldest group of the short run (1..5, delay 4) is the only one at its count: K = 5.
    EXPECT_EQ(corto.elementi.front().centesimi, Centesimi(5 / (5 + 90 * std::pow(17.0 / 18.0, 4))));
    // Sincroni: no phantom group at delay -1, none for 80..84.
    const std::string sincroni = ResocontoSincroni(s, {2, 6}, 1, {true, true, true, true, true}, Oggi);
    EXPECT_EQ(sincroni.find("Rit.=-1"), std::string::npos);
    EXPECT_EQ(sincroni.find("80 - "), std::string::npos);
    EXPECT_NE(ResocontoSincroni(s, {1, 6}, 1, {true, true, true, true, true}, Oggi).find("Rit.=5       80 - 81"),
              std::string::npos);
}

// The exact text of a report: heading, parameters, lines below and above counter 10, the
// counter running on across wheels under "Tutte", the footer, the decimal comma.
TEST(ResocontoPresenze, TestoEsatto) {
    // One draw of all ten wheels: wheel w holds 9w-8 .. 9w-4.
    RecordEstrazione e = qntest::EstrazioneVuota(1);
    e.Giorno = 7, e.Mese = 1, e.Anno = 1871;
    for (int w = 1; w <= 10; ++w) qntest::ImpostaRuota(e, w, {9 * w - 8, 9 * w - 7, 9 * w - 6, 9 * w - 5, 9 * w - 4});
    const auto s = qntest::IstantaneaDa({e});

    // Each of the five numbers of a wheel: L = 5 / (5 + 5), exactly the threshold.
    const auto bari = ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Teoriche, 1, {true, false, false},
                                                                {50, 50, 50}, Confronto::Uguale));
    EXPECT_EQ(bari.testo,
              " Ruota di: Bari    Elaborazione del: 03/09/2026\r\n"
              " Aggiornata all'estrazione del: 7 - 1 - 1871\r\n"
              " \r\n"
              " Parametri:  AL= 0,5   Si      AN= 0,5   No      AP= 0,5   No     \r\n"
              " \r\n"
              "   1----> Ele.   1     Asp.(L)= 0,50     Rit.= 0\r\n"
              "   2----> Ele.   2     Asp.(L)= 0,50     Rit.= 0\r\n"
              "   3----> Ele.   3     Asp.(L)= 0,50     Rit.= 0\r\n"
              "   4----> Ele.   4     Asp.(L)= 0,50     Rit.= 0\r\n"
              "   5----> Ele.   5     Asp.(L)= 0,50     Rit.= 0\r\n"
              "  \r\n"
              " Totale Elementi:   5\r\n"
              " ------------------------------\r\n"
              "  1 -   2 -   3 -   4 -   5 - \r\n"
              " ------------------------------\r\n");

    // The three comparisons against the rounded 0,50 of L, N and P at thresholds around it.
    struct Confr {
        Confronto c;
        int soglia;
        std::size_t attesi;
    };
    for (const Confr& k : {Confr{Confronto::MaggioreUguale, 50, 5}, Confr{Confronto::MaggioreUguale, 51, 0},
                           Confr{Confronto::Uguale, 49, 0}, Confr{Confronto::MinoreUguale, 50, 5},
                           Confr{Confronto::MinoreUguale, 49, 0}})
        EXPECT_EQ(ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Teoriche, 3, {true, true, true},
                                                         {k.soglia, k.soglia, k.soglia}, k.c))
                      .elementi.size(),
                  k.attesi)
            << k.soglia;

    // "Tutte": fifty lines, the counter running on; from 10 on it loses its blanks.
    const auto tutte = ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Teoriche, 11, {false, true, true},
                                                                {50, 50, 50}, Confronto::Uguale));
    EXPECT_NE(tutte.testo.find(" Ruota di: Tutte    Elaborazione del: 03/09/2026\r\n"), std::string::npos);
    EXPECT_NE(tutte.testo.find("\r\n   9----> Ele. 13     Asp.(N+P)Med.= 0,50     Rit.= 0\r\n"
                               " 10----> Ele. 14     Asp.(N+P)Med.= 0,50     Rit.= 0\r\n"),
              std::string::npos);
    EXPECT_NE(tutte.testo.find(" Totale Elementi: 50\r\n"), std::string::npos);

    // No number qualifies: the empty footer. The integral parameters line has 14-character marks.
    const auto vuoto = ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Integrali, 1, {true, false, true},
                                                                {100, 53, 0}));
    EXPECT_TRUE(vuoto.elementi.empty());
    EXPECT_NE(vuoto.testo.find(" Parametri:     AD= 1   Si          AW= 0,53   No          AB= 0   Si         \r\n"),
              std::string::npos);
    EXPECT_TRUE(vuoto.testo.ends_with("  \r\n Totale Elementi: \r\n ------------------------------\r\n\r\n"
                                      " ------------------------------\r\n"));

    // B of a number out on one wheel of the ten: 1 / (1 + 10).
    const auto b = ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Integrali, 1, {false, false, true}, {9, 0, 9}));
    ASSERT_EQ(b.elementi.size(), 5u);
    EXPECT_NE(b.testo.find("   1----> Ele.   1     Asp.(B)= 0,09     Rit.= 0\r\n"), std::string::npos);
    EXPECT_THROW(ResocontoPresenze(s, {1, 1}, Richiesta(TipoResoconto::Integrali, 1, {false, false, false}, {})),
                 std::invalid_argument);
}

// Texts of values and thresholds.
TEST(ResocontoPresenze, TestiDeiValori) {
    struct Caso {
        int centesimi;
        const char* pieno;
        const char* breve;
    };
    for (const Caso& c : {Caso{0, "0,00", "0"}, Caso{5, "0,05", "0,05"}, Caso{50, "0,50", "0,5"},
                          Caso{53, "0,53", "0,53"}, Caso{100, "1,00", "1"}}) {
        EXPECT_EQ(TestoCentesimiPresenza(c.centesimi), c.pieno);
        EXPECT_EQ(TestoCentesimiBreve(c.centesimi), c.breve);
    }
    EXPECT_EQ(Centesimi(0.371210), 37);
    EXPECT_EQ(Centesimi(0.771364), 77);
    EXPECT_EQ(Centesimi(0.505476), 51);
}

// The markovian report: its nine or five lines, and the level values of the step-by-step
// count on every range and wheel.
TEST(ResocontoMarkoviano, RigheEValori) {
    const auto& s = qntest::IstantaneaReale();
    for (const auto& c : Intervalli(s))
        for (int w : {1, 2, 4, 10}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(w));
            const std::string testo = ResocontoMarkoviano(s, c.r, w, 0, Oggi);
            const auto righe = DividiRighe(testo);
            ASSERT_EQ(righe.size(), 9u);
            const auto l = qntest::ContaLetterale(s, c.r.inizio, c.r.fine, w, w);
            const auto n = qntest::LivelliLetterali(l.R[w]);
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(righe[3 + k], "Aspettabilità Livello " + std::to_string(k) + " ---> " +
                                            TestoCentesimiPresenza(qntest::CentesimiLivello(n[k], k)));
            const auto una = DividiRighe(ResocontoMarkoviano(s, c.r, w, 3, Oggi));
            ASSERT_EQ(una.size(), 5u);
            EXPECT_EQ(una[2], "sincroni di Livello 3");
            EXPECT_EQ(una[4], "Aspettabilità ---> " + TestoCentesimiPresenza(qntest::CentesimiLivello(n[3], 3)));
        }
    // The archive's first draw holds Firenze, Milano and Napoli.
    const auto righe = DividiRighe(ResocontoMarkoviano(s, {1, 1}, 3, 0, Oggi));
    EXPECT_EQ(righe[0], "Ruota di: Firenze     Elaborazione del: 03/09/2026");
    EXPECT_EQ(righe[1], "Aggiornata all'estrazione : 7/1/1871 ( 1 )");
    EXPECT_EQ(righe[2], "sincroni di Livello 1 - 2 - 3 - 4 - 5");
    EXPECT_EQ(righe[3], "");
    // One draw: a single group of level 5, 1 / (1 + 3.94); no group elsewhere.
    EXPECT_EQ(righe[8], "Aspettabilità Livello 5 ---> 0,20");
    EXPECT_EQ(righe[4], "Aspettabilità Livello 1 ---> 0,00");
}

// The synchronous-level report is the step-by-step collection, wheel by wheel and under
// "Tutte", with any choice of levels.
TEST(ResocontoSincroni, ComeLaRaccoltaPassoPasso) {
    const auto& reale = qntest::IstantaneaReale();
    const std::array<std::array<bool, 5>, 3> scelte{{{true, true, true, true, true},
                                                     {false, true, false, false, true},
                                                     {true, false, false, true, false}}};
    for (const auto& c : Intervalli(reale))
        for (int w : {1, 2, 11})
            for (const auto& l : scelte) {
                SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(w));
                EXPECT_EQ(ResocontoSincroni(reale, c.r, w, l, Oggi), qntest::SincroniLetterali(reale, c.r, w, l, Oggi));
            }
    for (const auto& s : Sintetici())
        for (int w : {3, 11})
            EXPECT_EQ(ResocontoSincroni(s, {1, s.ultimo}, w, scelte[0], Oggi),
                      qntest::SincroniLetterali(s, {1, s.ultimo}, w, scelte[0], Oggi));
}

// The report's lines on a small archive: a level-5 group at delay 0, a level-2 group, the
// wheel name under "Tutte", empty levels and the count labels.
TEST(ResocontoSincroni, TestoEsatto) {
    std::vector<RecordEstrazione> v(3);
    for (int i = 0; i < 3; ++i) v[i] = qntest::EstrazioneVuota(i + 1);
    v[2].Giorno = 21, v[2].Mese = 8, v[2].Anno = 2026;
    qntest::ImpostaRuota(v[0], 7, {8, 40, 1, 2, 3});
    qntest::ImpostaRuota(v[1], 7, {1, 2, 3, 50, 51});
    qntest::ImpostaRuota(v[2], 7, {60, 61, 62, 63, 64});
    const auto s = qntest::IstantaneaDa(v);
    EXPECT_EQ(ResocontoSincroni(s, {1, 3}, 11, {false, true, false, true, true}, Oggi),
              " Ruota di: Tutte    Elaborazione del: 03/09/2026\r\n"
              " Aggiornata all'estrazione del: 21 - 8 - 2026\r\n"
              " \r\n"
              "Sincroni di Livello 2       Totale= 1\r\n"
              "****************************************\r\n"
              "8 - 40 - \r\n"
              "****************************************\r\n"
              "Rit.=2       8 - 40 -   PA\r\n"
              "-------------------------------\r\n"
              " \r\n"
              "Sincroni di Livello 4      Totale= \r\n"
              "****************************************\r\n"
              "\r\n"
              "****************************************\r\n"
              "-------------------------------\r\n"
              " \r\n"
              "Sincroni di Livello 5      Totale= 2\r\n"
              "****************************************\r\n"
              "60 - 61 - 62 - 63 - 64 - 1 - 2 - 3 - 50 - 51 - \r\n"
              "****************************************\r\n"
              "Rit.=0       60 - 61 - 62 - 63 - 64 -   PA\r\n"
              "Rit.=1       1 - 2 - 3 - 50 - 51 -   PA\r\n"
              "-------------------------------\r\n"
              " \r\n");
    EXPECT_THROW(ResocontoSincroni(s, {1, 3}, 7, {}, Oggi), std::invalid_argument);
}

// Every chart point is the step-by-step value at its own draw, counting back to draw 1,
// on the real archive (a modern run, and Cagliari where it starts being drawn) and on
// archives with undrawn wheels.
TEST(GraficoMarkoviano, PuntiComeIlCalcoloPassoPasso) {
    const auto& s = qntest::IstantaneaReale();
    struct Caso {
        int ruota, livello;
        int32_t da, a;
    };
    for (const Caso& c : {Caso{1, 2, s.ultimo - 80, s.ultimo}, Caso{2, 1, 3560, 3600}, Caso{4, 5, 3580, 3620}}) {
        const auto v = CentesimiMarkoviani(s, c.ruota, c.livello, c.da, c.a);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(c.a - c.da + 1));
        for (int32_t d = c.da; d <= c.a; d += 7)
            EXPECT_EQ(v[static_cast<std::size_t>(d - c.da)], qntest::PuntoMarkovianoLetterale(s, c.ruota, c.livello, d))
                << c.ruota << " " << d;
    }
    for (const auto& x : Sintetici())
        for (int livello = 1; livello <= 5; ++livello) {
            const auto v = CentesimiMarkoviani(x, 5, livello, 1, x.ultimo);
            for (int32_t d = 1; d <= x.ultimo; ++d)
                ASSERT_EQ(v[static_cast<std::size_t>(d - 1)], qntest::PuntoMarkovianoLetterale(x, 5, livello, d)) << d;
        }
}

// The rightmost point of a fresh chart is the report's value when every number came out
// on the wheel within the range.
TEST(GraficoMarkoviano, UltimoPuntoComeIlResoconto) {
    const auto& s = qntest::IstantaneaReale();
    for (int livello = 1; livello <= 5; ++livello) {
        const auto g = GraficoMarkoviano::Costruisci(s, 1, livello, 36, s.ultimo);
        ASSERT_TRUE(g);
        const auto righe = DividiRighe(ResocontoMarkoviano(s, {1, s.ultimo}, 1, livello, Oggi));
        EXPECT_EQ(righe[4], "Aspettabilità ---> " + TestoCentesimiPresenza(g->centesimi().back())) << livello;
    }
}

// Shifts back and on as before and after, the guards, the refused run and the labels.
TEST(GraficoMarkoviano, TraslazioniEGuardie) {
    const auto& s = qntest::IstantaneaReale();
    const int32_t E = 9000;
    auto g = GraficoMarkoviano::Costruisci(s, 3, 2, 10, E);
    ASSERT_TRUE(g);
    const auto prima = g->centesimi();
    EXPECT_EQ(g->Etichetta(0), TestoCentesimiPresenza(prima[0]));
    ASSERT_TRUE(g->Indietro(s));
    std::vector<int> attesi{qntest::PuntoMarkovianoLetterale(s, 3, 2, E - 10)};
    attesi.insert(attesi.end(), prima.begin(), prima.end() - 1);
    EXPECT_EQ(g->centesimi(), attesi);
    EXPECT_EQ(g->ultima(), E - 1);
    EXPECT_TRUE(g->Titolo(s).starts_with("  Estrazioni elaborate: 10 Aggiornato all'Estrazione del "));
    ASSERT_TRUE(g->Avanti(s));
    ASSERT_TRUE(g->Avanti(s));
    attesi = std::vector<int>(prima.begin() + 1, prima.end());
    attesi.push_back(qntest::PuntoMarkovianoLetterale(s, 3, 2, E + 1));
    EXPECT_EQ(g->centesimi(), attesi);
    // After a shift the labels take their shortest form.
    EXPECT_EQ(g->Etichetta(0), TestoCentesimiBreve(attesi[0]));

    auto inizio = GraficoMarkoviano::Costruisci(s, 1, 1, 10, 10);
    ASSERT_TRUE(inizio);
    EXPECT_FALSE(inizio->Indietro(s));
    EXPECT_EQ(inizio->ultima(), 10);
    auto fine = GraficoMarkoviano::Costruisci(s, 1, 1, 10, s.ultimo);
    EXPECT_FALSE(fine->Avanti(s));
    EXPECT_EQ(fine->ultima(), s.ultimo);
    // A run that would start before draw 1: its points before draw 1 are 0, the rest the
    // engine's; neither shift moves it.
    for (const auto& [punti, ultima] : {std::pair{36, 35}, {50, 36}, {10, 1}}) {
        auto presto = GraficoMarkoviano::Costruisci(s, 3, 1, punti, ultima);
        ASSERT_TRUE(presto) << punti << " " << ultima;
        std::vector<int> attesi(static_cast<std::size_t>(punti - ultima), 0);
        const auto valori = CentesimiMarkoviani(s, 3, 1, 1, ultima);
        attesi.insert(attesi.end(), valori.begin(), valori.end());
        EXPECT_EQ(presto->centesimi(), attesi) << punti << " " << ultima;
        EXPECT_EQ(presto->prima(), ultima - punti + 1);
        EXPECT_FALSE(presto->Indietro(s));
        EXPECT_FALSE(presto->Avanti(s));
        EXPECT_EQ(presto->centesimi(), attesi);
        EXPECT_EQ(presto->ultima(), ultima);
    }

    const auto titolo = GraficoMarkoviano::Costruisci(s, 1, 1, 36, 1000)->Titolo(s);
    const Data d = s.data(1000);
    EXPECT_EQ(titolo, "  Estrazioni elaborate: 36 Aggiornato all'Estrazione del " + std::to_string(d.Giorno) + "-" +
                          std::to_string(d.Mese) + "-" + std::to_string(d.Anno));
    EXPECT_EQ(DidascaliaGraficoMarkoviano(10, 2), "Venezia ---> sincroni di Livello 2");

    for (auto [n, passo] : {std::pair{36, 0}, {50, 0}, {55, 6}, {65, 6}, {75, 8}, {10913, 1091}})
        EXPECT_EQ(PassoEtichetteMarkoviane(n), passo) << n;
}

// Saving appends the report and an empty line as Windows-1252 text; a save that fails
// half-way leaves the old file whole.
TEST(FileResoconti, AccodaEFallisceSenzaDanni) {
    qntest::CartellaTemporanea t;
    EXPECT_EQ(NomeFileResoconto(PrefissoIntegrali, 1), "StatPresIntBari");
    EXPECT_EQ(NomeFileResoconto(PrefissoTeoriche, 11), "StatPresTeoTutte");
    EXPECT_EQ(NomeFileResoconto(PrefissoMarkoviane, 10), "StatMarkVenezia");
    const std::string f = t / "StatMarkBari";
    const std::string r = "Aspettabilità ---> 0,20\r\n";
    AccodaResoconto(f, r);
    AccodaResoconto(f, r);
    const std::string una = "Aspettabilit\xE0 ---> 0,20\r\n\r\n";
    EXPECT_EQ(LeggiTutto(f), una + una);

    ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituzione") throw ErroreFile("guasto simulato");
    });
    EXPECT_THROW(AccodaResoconto(f, r), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(LeggiTutto(f), una + una);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.str()), {}), 1);
}

}  // namespace QN_FILE_PROVA
