// The checks of a SuperEnalotto development (drawn numbers, archive), the drawn-number
// list, its sources, and the slips and listing of a development.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "GemelliSpoglio.h"
#include "SuperReale.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/SpoglioOrtogonale.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::ColonneOrtogonali;
using qn::SpoglioSuper;

ColonneOrtogonali Colonne(std::initializer_list<std::array<uint8_t, 6>> righe) {
    ColonneOrtogonali c(6);
    for (const auto& r : righe) c.Accoda(r);
    return c;
}

qn::EsitoVerifica Verifica(const ColonneOrtogonali& c, const std::vector<int>& sortiti,
                           const std::vector<uint8_t>& sistema = {}, bool elenca = true) {
    qn::EsitoVerifica e;
    qn::Avanzamento av;
    qn::VerificaColonne(SpoglioSuper(), c, sortiti, sistema, elenca, e, av);
    return e;
}

// Drawn 1..6 and the Jolly 7. A column holding p drawn numbers, with or without the Jolly.
TEST(VerificaSuper, ClassiPerJollyENumeriIndovinati) {
    const std::vector<int> sortiti{1, 2, 3, 4, 5, 6, 7};
    struct Caso {
        std::array<uint8_t, 6> colonna;
        int contatore;  // -1: nowhere
        const char* lista;
    };
    const Caso casi[] = {
        {{1, 40, 41, 42, 43, 44}, -1, ""},
        {{1, 2, 41, 42, 43, 44}, 0, ""},                 // p 2
        {{1, 2, 3, 42, 43, 44}, 1, "Punti 3 "},
        {{1, 2, 3, 4, 43, 44}, 2, "Punti 4 "},
        {{1, 2, 3, 4, 5, 44}, 3, "Punti 5 "},
        {{1, 2, 3, 4, 5, 6}, 5, "Punti 6 "},
        {{1, 7, 41, 42, 43, 44}, -1, ""},                // J, p 2
        {{1, 2, 7, 42, 43, 44}, 0, ""},                  // J, p 3: DUE, not listed
        {{1, 2, 3, 7, 43, 44}, 1, "Punti 3 "},
        {{1, 2, 3, 4, 7, 44}, 2, "Punti 4 "},
        {{1, 2, 3, 4, 5, 7}, 4, "Punti 5 + 1 "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(int(c.colonna[0]) * 0 + c.contatore);
        ColonneOrtogonali col(6);
        col.Accoda(c.colonna);
        const auto e = Verifica(col, sortiti);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(e.contatori[std::size_t(k)], k == c.contatore ? 1 : 0) << k;
        if (*c.lista) {
            ASSERT_EQ(e.vincenti.size(), 1u);
            EXPECT_EQ(qn::RigaVincente(SpoglioSuper(), e.vincenti[0]),
                      "\t" + std::string(c.lista) + "      Schedina N° 1");
        } else {
            EXPECT_TRUE(e.vincenti.empty());
        }
    }
}

TEST(VerificaSuper, SeiSortitiSenzaJollyESchedineDelleColonne) {
    // Six drawn numbers: no Jolly, five of them is "CINQUE" whatever the sixth place holds.
    const auto e = Verifica(Colonne({{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}}), {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(e.contatori[3], 1);
    EXPECT_EQ(e.contatori[4], 0);
    EXPECT_EQ(e.contatori[5], 1);

    // Columns 1 to 6, each with three drawn numbers: 1-5 on slip 1, 6 on slip 2.
    ColonneOrtogonali c(6);
    for (int i = 0; i < 6; ++i) c.Accoda(std::array<uint8_t, 6>{1, 2, 3, uint8_t(40 + i), uint8_t(50 + i), uint8_t(60 + i)});
    const auto v = Verifica(c, {1, 2, 3});
    ASSERT_EQ(v.vincenti.size(), 6u);
    EXPECT_EQ(qn::RigaVincente(SpoglioSuper(), v.vincenti[4]), "\tPunti 3       Schedina N° 1");
    EXPECT_EQ(qn::RigaVincente(SpoglioSuper(), v.vincenti[5]), "\tPunti 3       Schedina N° 2");
    // Without the list nothing is collected.
    EXPECT_TRUE(Verifica(c, {1, 2, 3}, {}, false).vincenti.empty());
}

TEST(VerificaSuper, ElementiIndovinatiComprendonoIlJolly) {
    const std::vector<uint8_t> sistema{3, 9, 12, 20, 45, 60, 77, 80, 85, 88};
    const auto e = Verifica(Colonne({{3, 9, 12, 20, 45, 60}}), {1, 3, 12, 50, 51, 52, 88}, sistema);
    EXPECT_EQ(e.indovinati, (std::vector<int>{3, 12, 88}));
}

// The integral of ten numbers against the last archived draw, and a full integral against
// a random column: the same counts and list as the text read line by line.
TEST(VerificaSuper, ComeIlTestoLettoRigaPerRiga) {
    const auto& arc = qntest::IstantaneaSuperReale();
    const auto ultima = qn::UltimaColonnaSuper(arc);
    ASSERT_EQ(ultima.size(), 7u);
    std::vector<uint8_t> elementi;
    for (int i = 0; i < 6; ++i) elementi.push_back(uint8_t(ultima[std::size_t(i)]));
    for (uint8_t n = 1; elementi.size() < 16; ++n)
        if (std::find(elementi.begin(), elementi.end(), n) == elementi.end() && n != ultima[6]) elementi.push_back(n);
    elementi.push_back(uint8_t(ultima[6]));
    std::sort(elementi.begin(), elementi.end());
    const auto col = qntest::IntegraleSuper(elementi);
    const auto testo = qntest::TestoSviluppo(col);
    for (const auto& sortiti : {ultima, std::vector<int>(ultima.begin(), ultima.begin() + 6),
                                std::vector<int>{ultima[6], ultima[0], 90}}) {
        const auto e = Verifica(col, sortiti);
        const auto g = qntest::VerificaTesto(testo, sortiti);
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(e.contatori[k], g.contatori[k]) << k;
        ASSERT_EQ(e.vincenti.size(), g.lista.size());
        for (std::size_t i = 0; i < g.lista.size(); ++i) EXPECT_EQ(qn::RigaVincente(SpoglioSuper(), e.vincenti[i]), g.lista[i]);
    }
    EXPECT_GT(Verifica(col, ultima).contatori[5], 0);
}

TEST(VerificaSuper, FermataTieneIConteggiRaggiunti) {
    std::vector<uint8_t> elementi;
    for (uint8_t n = 1; n <= 20; ++n) elementi.push_back(n);
    const auto col = qntest::IntegraleSuper(elementi);  // 38,760 columns
    const std::vector<int> sortiti{1, 2, 3, 4, 5, 6, 7};
    qn::EsitoVerifica e;
    qn::Avanzamento av;
    av.Ferma();
    EXPECT_THROW(qn::VerificaColonne(SpoglioSuper(), col, sortiti, elementi, true, e, av), qn::LavoroFermato);
    ASSERT_GT(e.lette, 0);
    ASSERT_LT(e.lette, int64_t(col.Quante()));
    std::vector<std::string> prime(qntest::TestoSviluppo(col));
    prime.resize(std::size_t(e.lette));
    const auto g = qntest::VerificaTesto(prime, sortiti);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(e.contatori[k], g.contatori[k]);
}

TEST(ElementiSortitiSuper, JollyRimozioniEMassimo) {
    qn::ElementiSortiti s(SpoglioSuper());
    for (int n : {40, 3, 77, 12, 5, 60}) EXPECT_EQ(s.Clic(n), "");
    EXPECT_EQ(s.Jolly(), 0);
    EXPECT_EQ(s.Clic(9), "");
    EXPECT_EQ(s.Testo(), "40 3 77 12 5 60 9 ");
    EXPECT_EQ(s.Colore(9), qn::ColoreSortito::Ciano);
    EXPECT_EQ(s.Colore(40), qn::ColoreSortito::Rosso);
    EXPECT_EQ(s.Colore(41), qn::ColoreSortito::Bianco);
    // An eighth number is refused and nothing changes.
    EXPECT_EQ(s.Clic(50), "Inserire massimo 7 elementi");
    EXPECT_EQ(s.Testo(), "40 3 77 12 5 60 9 ");
    // Removing one of the six: the rest ascending, the former Jolly now red.
    EXPECT_EQ(s.Clic(77), "");
    EXPECT_EQ(s.Testo(), "3 5 9 12 40 60 ");
    EXPECT_EQ(s.Colore(9), qn::ColoreSortito::Rosso);
    // A new number is the seventh, the Jolly.
    s.Clic(88);
    EXPECT_EQ(s.Jolly(), 88);
    // Removing the Jolly itself leaves six red numbers.
    s.Clic(88);
    EXPECT_EQ(s.Jolly(), 0);
    EXPECT_EQ(s.Colore(88), qn::ColoreSortito::Bianco);
    EXPECT_EQ(s.Lista().size(), 6u);
    for (int n : std::vector<int>(s.Lista())) s.Clic(n);
    EXPECT_TRUE(s.Vuota());
    EXPECT_EQ(s.Testo(), "");
    // The sources go through Imposta: zeros, repeats and an eighth are left out.
    s.Imposta(std::vector<int>{5, 0, 12, 12, 33, 41, 67, 88, 19, 70});
    EXPECT_EQ(s.Testo(), "5 12 33 41 67 88 19 ");
    EXPECT_EQ(s.Jolly(), 19);
}

TEST(FontiSortiti, UltimaRigaDellArchivio) {
    const auto arc = qn::CostruisciIstantaneaSuper(
        "04/01/2020 01 02 03 04 05 06 07 08\r\n07/01/2020 05 12 33 41 67 88 19 70\r\n\r\n");
    EXPECT_EQ(qn::UltimaColonnaSuper(arc), (std::vector<int>{5, 12, 33, 41, 67, 88, 19}));
    // A field "00" is left out.
    const auto senzaJolly = qn::CostruisciIstantaneaSuper("07/01/2020 05 12 33 41 67 88 00 00\r\n");
    EXPECT_EQ(qn::UltimaColonnaSuper(senzaJolly), (std::vector<int>{5, 12, 33, 41, 67, 88}));
    EXPECT_TRUE(qn::UltimaColonnaSuper(qn::CostruisciIstantaneaSuper("")).empty());
}

TEST(FontiSortiti, ColonnaCasualeSeiNumeriDiversi) {
    std::set<int> visti;
    for (unsigned seme = 0; seme < 2000; ++seme) {
        std::mt19937 g(seme);
        const auto c = qn::ColonnaCasuale(g);
        ASSERT_EQ(c.size(), 6u);
        EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), 6u);
        for (int n : c) {
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 90);
            visti.insert(n);
        }
    }
    EXPECT_EQ(visti.size(), 90u);
}

// ---- archive check

qn::EstrazioneSpoglio Estrazione(std::vector<uint8_t> sei, int jolly) {
    qn::EstrazioneSpoglio e;
    e.numeri = std::move(sei);
    e.jolly = jolly;
    return e;
}

std::vector<qn::RigaSpoglioArchivio> Spoglio(const ColonneOrtogonali& c, const std::vector<uint8_t>& sistema,
                                             const std::vector<qn::EstrazioneSpoglio>& e) {
    qn::Avanzamento av;
    return qn::SpoglioArchivio(SpoglioSuper(), c, sistema, e, av);
}

TEST(SpoglioArchivioSuper, ClassiDegliEsempi) {
    const auto col = Colonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 40, 41, 42}, {1, 2, 3, 7, 41, 42}});
    const std::vector<uint8_t> sistema{1, 2, 3, 4, 5, 6, 7, 40, 41, 42};
    const auto r = Spoglio(col, sistema,
                           {Estrazione({1, 2, 3, 4, 5, 9}, 6), Estrazione({1, 2, 3, 4, 5, 9}, 7),
                            Estrazione({1, 2, 3, 4, 5, 6}, 7), Estrazione({80, 81, 82, 83, 84, 85}, 1)});
    // Columns: 0 "Punti 6", 1 "Pun. 5+1", 2 "Punti 5", 3 "Punti 4", 4 "Punti 3".
    using A = std::array<int64_t, 8>;
    // Against 1 2 3 4 5 9: with Jolly 6 the first column is 5+1, with Jolly 7 Punti 5; the
    // third column holds three drawn numbers and (with 7) the Jolly: Punti 3 all the same.
    EXPECT_EQ(r[0].sviluppo, (A{0, 1, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r[1].sviluppo, (A{0, 0, 1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r[2].sviluppo, (A{1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r[3].sviluppo, (A{}));
    // The system's numbers as a whole: all six and the Jolly count once under "Punti 6".
    EXPECT_EQ(r[2].pronostico, (A{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r[0].pronostico, (A{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r[3].pronostico, (A{}));
}

// The grid of the archive check holds the engine's counts: the oldest draw at the
// bottom, a red count in 10 point only where a class was reached, the winning column
// green on a draw that reached any class; a row with no draw keeps only its blue cell.
TEST(SpoglioArchivioSuper, GrigliaDelleClassiRaggiunte) {
    const auto col = Colonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 40, 41, 42}, {1, 2, 3, 7, 41, 42}});
    const std::vector<uint8_t> sistema{1, 2, 3, 4, 5, 6, 7, 40, 41, 42};
    std::vector<qn::EstrazioneSpoglio> estrazioni{Estrazione({1, 2, 3, 4, 5, 9}, 6), Estrazione({1, 2, 3, 4, 5, 6}, 7),
                                                  Estrazione({80, 81, 82, 83, 84, 85}, 1)};
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        estrazioni[i].numero = int32_t(100 + i);
        estrazioni[i].data = "0" + std::to_string(i + 1) + "/01/2020";
        estrazioni[i].vincente = "colonna " + std::to_string(i);
    }
    const auto righe = Spoglio(col, sistema, estrazioni);
    const qn::MembroSpoglio& m = SpoglioSuper();
    const int classi = int(m.classiArchivio.size());
    const int n = 4;
    for (bool sviluppo : {false, true}) {
        const auto t = qn::CelleSpoglioArchivio(m, n, estrazioni, righe, sviluppo);
        ASSERT_EQ(t.righe, n + 1);
        ASSERT_EQ(t.colonne, 3 + classi);
        EXPECT_EQ(t.righeFisse, 1);
        EXPECT_EQ(t(0, 0), "N°");
        EXPECT_EQ(t(0, 2), "Colonna Vincente");
        EXPECT_EQ(t(0, 4), "Pun. 5+1");
        EXPECT_EQ(t.at(0, 4).colore, qn::ColoriCelle::GrigioChiaro);
        EXPECT_EQ(t.larghezze, (std::vector<int>{600, 1000, 2500, 700, 800, 700, 700, 700}));
        EXPECT_EQ(t.altezze[0], 400);
        for (int r = 1; r <= n; ++r) {
            const std::size_t i = std::size_t(n - r);  // the draw of row r
            EXPECT_EQ(t.at(r, 0).sfondo, qn::ColoriCelle::Blu) << r;
            EXPECT_EQ(t.at(r, 0).colore, qn::ColoriCelle::Bianco) << r;
            if (i >= estrazioni.size()) {
                for (int c = 0; c < t.colonne; ++c) EXPECT_EQ(t(r, c), "") << r << " " << c;
                continue;
            }
            const auto& conte = sviluppo ? righe[i].sviluppo : righe[i].pronostico;
            EXPECT_EQ(t(r, 0), std::to_string(estrazioni[i].numero));
            EXPECT_EQ(t(r, 1), estrazioni[i].data);
            EXPECT_EQ(t(r, 2), estrazioni[i].vincente);
            bool vinta = false;
            for (int c = 0; c < classi; ++c) {
                const auto& cella = t.at(r, 3 + c);
                const bool raggiunta = conte[std::size_t(c)] > 0;
                vinta = vinta || raggiunta;
                EXPECT_EQ(cella.testo, raggiunta ? std::to_string(conte[std::size_t(c)]) : "") << r << " " << c;
                EXPECT_EQ(cella.sfondo, raggiunta ? std::optional(qn::ColoriCelle::Rosso) : std::nullopt) << r << " " << c;
                EXPECT_EQ(cella.punti, raggiunta ? 10 : 0) << r << " " << c;
            }
            EXPECT_EQ(t.at(r, 2).sfondo, vinta ? std::optional(qn::ColoriCelle::Verde) : std::nullopt) << r;
            EXPECT_EQ(vinta, i < 2) << r;
        }
    }
}

TEST(SpoglioArchivioSuper, IntegraleDiDieciSulleUltime14ComeLaForzaBruta) {
    const auto& arc = qntest::IstantaneaSuperReale();
    const auto estrazioni = qn::UltimeEstrazioniSuper(arc, 14);
    ASSERT_EQ(estrazioni.size(), 14u);
    EXPECT_EQ(estrazioni.back().numero, qn::RigheNonVuote(arc));
    // The forecast: the numbers of the last three draws, the first ten of them.
    std::set<uint8_t> s;
    for (std::size_t d = estrazioni.size() - 3; d < estrazioni.size(); ++d)
        for (uint8_t n : estrazioni[d].numeri) s.insert(n);
    std::vector<uint8_t> elementi(s.begin(), s.end());
    elementi.resize(10);
    const auto col = qntest::IntegraleSuper(elementi);
    const auto r = Spoglio(col, elementi, estrazioni);
    const auto g = qntest::SpoglioArchivioTesto(qntest::TestoSviluppo(col), estrazioni);
    ASSERT_EQ(r.size(), g.size());
    int64_t vinte = 0;
    for (std::size_t d = 0; d < r.size(); ++d)
        for (std::size_t c = 0; c < 5; ++c) {
            EXPECT_EQ(r[d].sviluppo[c], g[d][c]) << d << ' ' << c;
            vinte += r[d].sviluppo[c];
        }
    EXPECT_GT(vinte, 0);
}

TEST(SpoglioArchivioSuper, RigheNonVuoteEUltimeN) {
    const auto arc = qn::CostruisciIstantaneaSuper(
        "\r\n04/01/2020 01 02 03 04 05 06 07 08\r\n\r\n07/01/2020 05 12 33 41 67 88 19 70\r\n"
        "09/01/2020 1\r\n");
    EXPECT_EQ(qn::RigheNonVuote(arc), 3);
    const auto e = qn::UltimeEstrazioniSuper(arc, 2);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].numero, 2);
    EXPECT_EQ(e[0].data, "07/01/2020");
    EXPECT_EQ(e[0].vincente, "5-12-33-41-67-88- J 19");
    // A damaged line takes part, matching nothing.
    EXPECT_EQ(e[1].numero, 3);
    EXPECT_EQ(e[1].data, "09/01/2020");
    EXPECT_EQ(qn::UltimeEstrazioniSuper(arc, 10).size(), 3u);
    EXPECT_TRUE(qn::UltimeEstrazioniSuper(arc, 0).empty());
    EXPECT_TRUE(Spoglio(Colonne({{1, 2, 3, 4, 5, 6}}), {}, {}).empty());
    EXPECT_EQ(qn::TitoloSpoglioArchivio(SpoglioSuper(), 14), "Spoglio ultime 14 colonne vincenti superenalotto");
    // The bound is the SuperEnalotto archive's own count.
    EXPECT_TRUE(qn::SpoglioArchivioAmmesso(16, 14));
    EXPECT_FALSE(qn::SpoglioArchivioAmmesso(15, 14));
}

// A line the archive check reads only in part: the numbers it holds at their places
// count, only the missing ones are 0 (an old line without the SuperStar is a whole draw).
TEST(SpoglioArchivioSuper, RigaCortaTieneINumeriCheHa) {
    struct Caso {
        const char* riga;
        const char* vincente;
        std::vector<uint8_t> numeri;
        int jolly;
    };
    const Caso casi[] = {
        {"07/01/2020 05 12 33 41 67 88 19", "5-12-33-41-67-88- J 19", {5, 12, 33, 41, 67, 88}, 19},
        {"07/01/2020 01 02 03 04 05 09", "1-2-3-4-5-9- J 0", {1, 2, 3, 4, 5, 9}, 0},
        {"07/01/2020 01 02 03 4", "1-2-3-4-0-0- J 0", {1, 2, 3, 4, 0, 0}, 0},
        {"09/01/2020 1", "1-0-0-0-0-0- J 0", {1, 0, 0, 0, 0, 0}, 0},
    };
    for (const Caso& c : casi) {
        const auto arc = qn::CostruisciIstantaneaSuper(std::string("04/01/2020 10 20 30 40 50 60 70 80\r\n") + c.riga + "\r\n");
        const auto e = qn::UltimeEstrazioniSuper(arc, 1);
        ASSERT_EQ(e.size(), 1u) << c.riga;
        EXPECT_EQ(e[0].numero, 2) << c.riga;
        EXPECT_EQ(e[0].vincente, c.vincente) << c.riga;
        EXPECT_EQ(e[0].numeri, c.numeri) << c.riga;
        EXPECT_EQ(e[0].jolly, c.jolly) << c.riga;
    }
    // The column 1-2-3-4-5-6 on a draw without its Jolly: "Punti 5".
    const auto arc = qn::CostruisciIstantaneaSuper("07/01/2020 01 02 03 04 05 09\r\n");
    const auto r = Spoglio(Colonne({{1, 2, 3, 4, 5, 6}}), {1, 2, 3, 4, 5, 6}, qn::UltimeEstrazioniSuper(arc, 1));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].sviluppo, (std::array<int64_t, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(SpoglioArchivioSuper, FermataInterrompe) {
    std::vector<uint8_t> elementi;
    for (uint8_t n = 1; n <= 20; ++n) elementi.push_back(n);
    const auto col = qntest::IntegraleSuper(elementi);
    qn::Avanzamento av;
    av.Ferma();
    EXPECT_THROW(qn::SpoglioArchivio(SpoglioSuper(), col, elementi, {Estrazione({1, 2, 3, 4, 5, 6}, 7)}, av),
                 qn::LavoroFermato);
}

// ---- slips and listing

TEST(SchedinaSuper, PosizioniDeiNumeri) {
    struct Caso {
        int n, pannello;
        double x, y;
    };
    const Caso casi[] = {{1, 0, 4.38, 0.55}, {6, 0, 6.88, 0.55},     {7, 0, 0.38, 0.847},
                         {20, 0, 6.88, 0.847}, {21, 0, 0.38, 1.144}, {90, 4, 6.88, 10.812}};
    for (const Caso& c : casi) {
        const auto p = qn::PosizioneNumeroSuper(c.n, c.pannello);
        ASSERT_TRUE(p) << c.n;
        EXPECT_NEAR(p->x, c.x, 1e-9) << c.n;
        EXPECT_NEAR(p->y, c.y, 1e-9) << c.n;
    }
    EXPECT_FALSE(qn::PosizioneNumeroSuper(0, 0));
    EXPECT_FALSE(qn::PosizioneNumeroSuper(91, 0));
    // Printed with the margins, in twips.
    const auto uno = *qn::PosizioneNumeroSuper(1, 0);
    EXPECT_NEAR(qn::PosizioneStampa(uno, 0, 0).x, 2483.46, 1e-6);
    EXPECT_NEAR(qn::PosizioneStampa(uno, 0, 0).y, 311.85, 1e-6);
    EXPECT_NEAR(qn::PosizioneStampa(uno, 100, 0).x, 3050.46, 1e-6);
    // Dots: 3 x size on paper, size / 2 on the picture, halves to the even one.
    EXPECT_EQ(qn::PuntoSchedinaCarta(10), 30);
    EXPECT_EQ(qn::PuntoSchedinaFigura(10), 5);
    EXPECT_EQ(qn::PuntoSchedinaFigura(5), 2);
    EXPECT_EQ(qn::PuntoSchedinaFigura(7), 4);
    qn::Impostazioni imp;
    imp.MargineSinistroSuper = "100";
    imp.MargineSuperioreSuper = " -25";
    imp.PuntoSchedinaSuper = "10abc";
    const auto v = qn::ValoriSchedinaOrtogonale(qn::SchedinaSuper(), imp);
    EXPECT_EQ(v.margineSinistro, 100);
    EXPECT_EQ(v.margineSuperiore, -25);
    EXPECT_EQ(v.punto, 10);
}

TEST(SchedinaSuper, SchedineDiUnoSviluppo) {
    ColonneOrtogonali c(6);
    for (int i = 0; i < 12; ++i) c.Accoda(std::array<uint8_t, 6>{uint8_t(1 + i), 20, 30, 40, 50, 60});
    EXPECT_EQ(qn::QuanteSchedine(12), 3);
    EXPECT_EQ(qn::QuanteSchedine(10), 2);
    EXPECT_EQ(qn::QuanteSchedine(0), 0);
    EXPECT_EQ(qn::VoceSchedina(3), "Scheda N° 3");
    const auto s3 = qn::SegniDellaSchedina(qn::SchedinaSuper(), c, 3);
    ASSERT_EQ(s3.size(), 12u);  // columns 11 and 12
    EXPECT_EQ(s3[0], *qn::PosizioneNumeroSuper(11, 0));
    EXPECT_EQ(s3[6], *qn::PosizioneNumeroSuper(12, 1));
    EXPECT_TRUE(qn::SegniDellaSchedina(qn::SchedinaSuper(), c, 4).empty());
    EXPECT_EQ(qn::SegniDellaSchedina(qn::SchedinaSuper(), c, 1)[4 * 6], *qn::PosizioneNumeroSuper(5, 4));
}

TEST(SchedinaSuper, UrnaPannelliESchedineMostrate) {
    qn::PaginaSchedine p(qn::SchedinaSuper());
    // Number 7 in panel 1: selected and marked; again: only deselected.
    EXPECT_TRUE(p.ClicUrna(6));
    EXPECT_EQ(p.Urna(6), qn::StatoUrna::Scelto);
    ASSERT_EQ(p.Segni().Quanti(), 1u);
    EXPECT_NEAR(p.Segni().Segni()[0].x, 0.38, 1e-9);
    EXPECT_NEAR(p.Segni().Segni()[0].y, 0.847, 1e-9);
    EXPECT_FALSE(p.ClicUrna(6));
    EXPECT_EQ(p.Urna(6), qn::StatoUrna::Deselezionato);
    EXPECT_EQ(p.Segni().Quanti(), 1u);
    // Before the slips are listed a panel change keeps every mark; a third click marks
    // the number again, now in panel 2.
    p.ScegliPannello(1);
    EXPECT_TRUE(p.ClicUrna(6));
    ASSERT_EQ(p.Segni().Quanti(), 2u);
    EXPECT_EQ(p.Segni().Segni()[1], *qn::PosizioneNumeroSuper(7, 1));

    ColonneOrtogonali c(6);
    for (int i = 0; i < 12; ++i) c.Accoda(std::array<uint8_t, 6>{uint8_t(1 + i), 20, 30, 40, 50, 60});
    p.ElencaSchedine(c.Quante());
    EXPECT_TRUE(p.Pronte());
    EXPECT_EQ(p.Schedine(), 3);
    EXPECT_EQ(p.Segni().Quanti(), 0u);
    EXPECT_EQ(p.Urna(6), qn::StatoUrna::Libero);
    p.ScegliSchedina(1, c);
    p.ScegliSchedina(2, c);
    EXPECT_EQ(p.Segni().Quanti(), 30u);  // only slip 2's marks
    EXPECT_EQ(p.Segni().Segni()[0], *qn::PosizioneNumeroSuper(6, 0));
    // "TUTTE" wipes the marks of the slip shown; hand marks made then stay.
    p.ScegliSchedina(0, c);
    EXPECT_EQ(p.Segni().Quanti(), 0u);
    p.ClicUrna(0);
    p.ScegliSchedina(0, c);
    EXPECT_EQ(p.Segni().Quanti(), 1u);
    // "Reset" after showing a slip: the marks made by hand afterwards are no slip's, and
    // "TUTTE" keeps them for every slip.
    p.ScegliSchedina(3, c);
    p.Reset();
    p.ClicUrna(1);
    p.ScegliSchedina(0, c);
    EXPECT_EQ(p.Segni().Quanti(), 1u);
    // Once listed, a panel chosen by hand wipes the slip and the urn.
    p.ScegliPannello(2);
    EXPECT_EQ(p.Segni().Quanti(), 0u);
    EXPECT_EQ(p.Urna(0), qn::StatoUrna::Libero);
    // Cancelled "Gioca Sistema": a slip chosen is not shown.
    p.AnnullaGioca();
    p.ScegliSchedina(3, c);
    EXPECT_EQ(p.Segni().Quanti(), 0u);
    p.NuovoSviluppo();
    EXPECT_FALSE(p.Pronte());
    EXPECT_EQ(p.Schedine(), 0);
}

// A slip shown leaves the panel of its last column chosen, as its loader marks each column
// in its own panel: the urn marks there next. A full slip ends in panel 5, the last slip of
// twelve columns (two) in panel 2; "TUTTE" leaves the panel as it was. After all slips are
// printed, the panel is that of the development's last column.
TEST(SchedinaSuper, SchedinaMostrataLasciaIlPannelloDellUltimaColonna) {
    ColonneOrtogonali c(6);
    for (int i = 0; i < 12; ++i) c.Accoda(std::array<uint8_t, 6>{uint8_t(1 + i), 20, 30, 40, 50, 60});
    qn::PaginaSchedine p(qn::SchedinaSuper());
    p.ElencaSchedine(c.Quante());
    const std::pair<int64_t, int> casi[] = {{1, 4}, {3, 1}, {0, 1}, {2, 4}};
    for (const auto& [schedina, pannello] : casi) {
        p.ScegliSchedina(schedina, c);
        EXPECT_EQ(p.Pannello(), pannello) << "Scheda " << schedina;
    }
    ASSERT_TRUE(p.ClicUrna(89));
    EXPECT_EQ(p.Segni().Segni().back(), *qn::PosizioneNumeroSuper(90, 4));
    p.ScegliPannello(0);
    p.SchedineStampate(static_cast<int64_t>(c.Quante()));
    EXPECT_EQ(p.Pannello(), 1);
}

TEST(SchedinaSuper, PaginaDiRiepilogo) {
    std::vector<uint8_t> numeri;
    for (uint8_t n = 1; n <= 12; ++n) numeri.push_back(uint8_t(n * 3));
    const auto r = qn::RigheRiepilogoSchedine({5, 1, 2027}, "Ditta", numeri, "€ 1.234,00");
    EXPECT_EQ(r, (std::vector<std::string>{"05/01/2027", "Quendrixnova    Ditta", "", "Numeri in gioco:",
                                           "3-6-9-12-15", "18-21-24-27-30", "33-36", "", "Costo sistema: € 1.234,00"}));
}

TEST(ElencoSuper, IntestazioneConESenzaCondizioni) {
    qn::DatiIntestazioneOrtogonale d;
    d.oggi = {5, 1, 2027};
    d.titoloApplicazione = "Quendrixnova";
    d.azienda = "Ditta";
    d.titolo = "Sistema Superenalotto 1";
    d.sistema = "Integrale 10 numeri";
    d.elementi = "1 2 3 ";
    d.costo = "€ 105,00";
    auto i = qn::IntestazioneElencoOrtogonale(2, d);
    EXPECT_EQ(i.sopra, (std::vector<std::string>{"Pagina: 2", "05/01/2027   Quendrixnova  Ditta   <>"}));
    EXPECT_EQ(i.sotto, (std::vector<std::string>{"", " Nome Sistema : Sistema Superenalotto 1", "", "", "",
                                                 "Integrale 10 numeri", "", "Elementi:", "1 2 3 ", "", "",
                                                 "Costo sistema:  € 105,00", "", "", "", "RERUDERU", "", ""}));
    d.pariDispari = std::vector<std::string>{"3 - 3", "2 - 4"};
    d.fisse = std::vector<std::string>{"5", "7"};
    d.somma = "100 - 200";
    d.gruppi = {"Gr_1  Punti: 1 - 2 -----> -3-17-25"};
    i = qn::IntestazioneElencoOrtogonale(1, d);
    const std::vector<std::string> attese{"Integrale 10 numeri    Condizionato", "Pari/Dispari: 3 - 3   2 - 4   ",
                                          "Fisse: 5 7 ", "Somma: 100 - 200", "Gruppi:",
                                          "Gr_1  Punti: 1 - 2 -----> -3-17-25"};
    for (const auto& a : attese) EXPECT_NE(std::find(i.sotto.begin(), i.sotto.end(), a), i.sotto.end()) << a;
    EXPECT_EQ(std::find(i.sotto.begin(), i.sotto.end(), "Consecutivi: "), i.sotto.end());
    // Only the groups: still "Condizionato".
    qn::DatiIntestazioneOrtogonale g = d;
    g.pariDispari.reset();
    g.fisse.reset();
    g.somma.reset();
    EXPECT_EQ(qn::IntestazioneElencoOrtogonale(1, g).sotto[5], "Integrale 10 numeri    Condizionato");
}

}  // namespace

}  // namespace QN_FILE_PROVA
