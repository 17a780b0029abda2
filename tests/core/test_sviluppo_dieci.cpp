// The 10eLotto development on the builders' one engine: the integral of ten-number
// columns, the immediate blocks, and the five conditions on forecast-place masks, each
// against its literal form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "GemelliDieci.h"
#include "Supporto.h"
#include "common/File.h"
#include "systems/DatiSviluppo.h"
#include "systems/MembroOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "tenlotto/CatalogoSistemiDieci.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Builds an ascending forecast as an arithmetic progression: da, da + passo, and so on for n
// numbers. Primi(16, 3, 5) runs from 3 to 78 and Primi(30, 2, 3) from 2 to 89, so the calls here
// stay within 90 and well inside uint8_t.
std::vector<uint8_t> Primi(int n, int da = 1, int passo = 1) {
    std::vector<uint8_t> e;
    for (int i = 0; i < n; ++i) e.push_back(static_cast<uint8_t>(da + i * passo));
    return e;
}

// Joins the rows with a CRLF after each one, the last included, so the result can be compared byte
// for byte with a literal listing. The row number, the tab and the ">" come from RigaReruderu.
std::string Testo(const ColonneOrtogonali& c) {
    std::string t;
    for (std::size_t i = 0; i < c.Quante(); ++i) t += c.RigaReruderu(i) + "\r\n";
    return t;
}

// The filter is built from the same `e` that is developed, because its masks speak of places in
// the forecast and not of numbers. A filter made from another list would read the wrong numbers
// out of each bit.
ColonneOrtogonali Integrale(const std::vector<uint8_t>& e, const CondizioniOrtogonali& k) {
    ColonneOrtogonali c(10);
    Avanzamento av;
    SviluppaIntegrale(e, 10, FiltroColonne(k, e), c, av);
    return c;
}

// Whether `colonna` passes `k` on the mask test, with the forecast made of the column's
// numbers and `altri`; the literal test must agree.
bool PassaMaschera(const CondizioniOrtogonali& k, std::vector<int> colonna, std::vector<int> altri = {}) {
    // The forecast has to be ascending and free of repeats before places are assigned: std::unique
    // only drops neighbouring duplicates, hence the sort first, and a number held twice would own
    // two places.
    std::vector<int> pronostico = colonna;
    pronostico.insert(pronostico.end(), altri.begin(), altri.end());
    std::sort(pronostico.begin(), pronostico.end());
    pronostico.erase(std::unique(pronostico.begin(), pronostico.end()), pronostico.end());
    const std::vector<uint8_t> e(pronostico.begin(), pronostico.end());
    uint64_t m = 0;
    // Bit i stands for the number at place i of the forecast. With the column 10, 20, 30, 40, 50,
    // 60, 70, 5, 8, 7 and the extras 12, 44, 89, the forecast starts 5, 7, 8, 10, so 5 sets bit 0
    // and 10 sets bit 3. The mask has 64 bits, so the forecast must not exceed 64 numbers.
    for (int x : colonna) m |= uint64_t{1} << (std::find(e.begin(), e.end(), x) - e.begin());
    const bool maschera = FiltroColonne(k, e).Passa(m);
    const std::vector<uint8_t> c(colonna.begin(), colonna.end());
    // The literal test gets the column in the order the caller wrote it, unsorted. A mismatch is
    // recorded without stopping, and the mask's verdict still goes back to be checked against the
    // expected one.
    EXPECT_EQ(maschera, qntest::FiltraCondizioniLetterale(c, k));
    return maschera;
}

// Starting point for each condition set: a test switches on only the conditions it is about. The
// plain integral test relies on this object letting all C(n, 10) columns through.
CondizioniOrtogonali Vuote() { return CondizioniOrtogonali(10); }

}  // namespace

TEST(SviluppoDieci, IntegraleComeOgniCombinazione) {
    // Lexicographic order of places; every column ascending; C(n, 10) of them.
    for (int n = 11; n <= 16; ++n) {
        // The step of 5 keeps numbers and places apart (place 0 holds 3, place 1 holds 8), so code
        // that confused the two would not match the brute-force list.
        const auto e = Primi(n, 3, 5);
        const auto c = Integrale(e, Vuote());
        const auto attese = qntest::CombinazioniForzaBruta(e, 10);
        // The sizes must agree before the loop below, which indexes `attese` by the row of `c`; a
        // fatal assertion prevents reading past its end.
        ASSERT_EQ(c.Quante(), attese.size()) << n;
        for (std::size_t i = 0; i < c.Quante(); ++i) {
            const auto col = c.Colonna(i);
            ASSERT_EQ(std::vector<uint8_t>(col.begin(), col.end()), attese[i]) << n << " colonna " << i;
        }
    }
    // Eleven numbers: eleven lines, the ten smallest first, the ten largest last.
    const std::vector<uint8_t> undici = {2, 7, 11, 19, 23, 38, 45, 51, 66, 80, 90};
    EXPECT_EQ(Testo(Integrale(undici, Vuote())),
              "1\t>   2-7-11-19-23-38-45-51-66-80\r\n"
              "2\t>   2-7-11-19-23-38-45-51-66-90\r\n"
              "3\t>   2-7-11-19-23-38-45-51-80-90\r\n"
              "4\t>   2-7-11-19-23-38-45-66-80-90\r\n"
              "5\t>   2-7-11-19-23-38-51-66-80-90\r\n"
              "6\t>   2-7-11-19-23-45-51-66-80-90\r\n"
              "7\t>   2-7-11-19-38-45-51-66-80-90\r\n"
              "8\t>   2-7-11-23-38-45-51-66-80-90\r\n"
              "9\t>   2-7-19-23-38-45-51-66-80-90\r\n"
              "10\t>   2-11-19-23-38-45-51-66-80-90\r\n"
              "11\t>   7-11-19-23-38-45-51-66-80-90\r\n");
}

TEST(SviluppoDieci, CondizioniSuColonneDiDieci) {
    // The index into pariDispariAmmessi is the count of even numbers in the column, so pari({3,
    // 4}) accepts columns with three or four even numbers and refuses the rest.
    auto pari = [](std::initializer_list<int> ammessi) {
        auto k = Vuote();
        k.pariDispariAttiva = true;
        for (int a : ammessi) k.pariDispariAmmessi[static_cast<std::size_t>(a)] = true;
        return k;
    };
    // Here the index is the count of adjacent pairs, not of runs: 1, 2, 3 holds the pairs 1-2 and
    // 2-3 and counts as two, just like the separate pairs 1-2 and 10-11.
    auto consecutivi = [](std::initializer_list<int> ammessi) {
        auto k = Vuote();
        k.consecutiviAttiva = true;
        for (int a : ammessi) k.consecutiviAmmessi[static_cast<std::size_t>(a)] = true;
        return k;
    };
    auto fisse = Vuote();
    fisse.presenzeAttiva = true;
    fisse.numeriFissi = {5, 17};
    auto somma = Vuote();
    somma.sommaAttiva = true;
    somma.sommaMinimaScelta = 300;
    somma.sommaMassimaScelta = 400;
    auto gruppi = Vuote();
    gruppi.gruppiAttiva = true;
    // Each group is its numbers as dash-led text, then the least and the most of them a column may
    // hold. The column must satisfy both groups: 3 and 15 give two hits in the first and none in
    // the second, which passes, while 40 and 41 together exceed the second's maximum of 1.
    gruppi.gruppi = {{"-3-15-27", 1, 2}, {"-40-41", 0, 1}};
    auto punteggi = Vuote();
    punteggi.gruppiAttiva = true;
    punteggi.gruppi = {{"-1-2-3-4", 2, 3}};

    struct Caso {
        const char* nome;
        // Held by reference, so the condition objects named in the table must outlive it.
        const CondizioniOrtogonali& k;
        std::vector<int> colonna;
        bool passa;
    };
    const auto p34 = pari({3, 4});
    const auto c2 = consecutivi({2});
    const auto c0 = consecutivi({0});
    // The cases sit on both sides of each limit. For the sums, 10 through 70 in tens make 280;
    // adding 5, 8 and 7 gives 300, the inclusive minimum, and adding 80, 39 and 1 gives 400, the
    // inclusive maximum. One less or one more must fail.
    const Caso casi[] = {
        {"tre pari", p34, {2, 4, 6, 11, 13, 15, 17, 19, 21, 23}, true},
        {"quattro pari", p34, {2, 4, 6, 8, 11, 13, 15, 17, 19, 21}, true},
        {"un pari", p34, {2, 11, 13, 15, 17, 19, 21, 23, 25, 27}, false},
        {"terzina: due coppie", c2, {1, 2, 3, 10, 20, 30, 40, 50, 60, 70}, true},
        {"due coppie staccate", c2, {1, 2, 10, 11, 20, 30, 40, 50, 60, 70}, true},
        {"nessuna coppia", c2, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, false},
        {"zero coppie", c0, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, true},
        {"zero coppie, una c'è", c0, {1, 3, 5, 7, 9, 11, 13, 15, 17, 18}, false},
        {"fisse tutte e due", fisse, {5, 17, 20, 30, 40, 50, 60, 70, 80, 90}, true},
        {"fisse una sola", fisse, {5, 18, 20, 30, 40, 50, 60, 70, 80, 90}, false},
        {"somma 300", somma, {10, 20, 30, 40, 50, 60, 70, 5, 8, 7}, true},
        {"somma 299", somma, {10, 20, 30, 40, 50, 60, 70, 5, 8, 6}, false},
        {"somma 400", somma, {10, 20, 30, 40, 50, 60, 70, 80, 39, 1}, true},
        {"somma 401", somma, {10, 20, 30, 40, 50, 60, 70, 80, 39, 2}, false},
        {"gruppi: 3 e 15, né 40 né 41", gruppi, {3, 15, 20, 30, 50, 60, 70, 80, 85, 90}, true},
        {"gruppo 1 pieno", gruppi, {3, 15, 27, 30, 50, 60, 70, 80, 85, 90}, false},
        {"gruppo 2 pieno", gruppi, {3, 40, 41, 30, 50, 60, 70, 80, 85, 90}, false},
        {"punti 1", punteggi, {1, 20, 30, 40, 50, 60, 70, 80, 85, 90}, false},
        {"punti 2", punteggi, {1, 2, 30, 40, 50, 60, 70, 80, 85, 90}, true},
        {"punti 3", punteggi, {1, 2, 3, 40, 50, 60, 70, 80, 85, 90}, true},
        {"punti 4", punteggi, {1, 2, 3, 4, 50, 60, 70, 80, 85, 90}, false},
    };
    // The extras 12, 44 and 89 appear in none of the columns, so each forecast has thirteen places
    // and the mask has gaps instead of being simply the ten lowest bits.
    for (const auto& c : casi) {
        // Somma columns are written out of order on purpose: the test must not care.
        EXPECT_EQ(PassaMaschera(c.k, c.colonna, {12, 44, 89}), c.passa) << c.nome;
    }
    // More than ten fixed numbers: nothing passes.
    auto undici = Vuote();
    undici.presenzeAttiva = true;
    // All eleven fixed numbers are in the forecast 1..14, so the refusal comes from their count: a
    // column of ten can never contain eleven, and all 1001 combinations must drop out.
    undici.numeriFissi = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(Integrale(Primi(14), undici).Quante(), 0U);
}

TEST(SviluppoDieci, MaschereComeIlTestLetterale) {
    // Random forecasts of 11..30 numbers and random condition sets: the mask test keeps
    // exactly the columns the literal test keeps (sampled columns of each forecast).
    std::mt19937 caso(28);
    // The generator has a fixed seed, so a failure repeats with the same standard library; the
    // round and sample numbers in the message locate it.
    for (int giro = 0; giro < 300; ++giro) {
        const int n = 11 + static_cast<int>(caso() % 20);
        std::vector<int> tutti(90);
        for (int i = 0; i < 90; ++i) tutti[i] = i + 1;
        std::shuffle(tutti.begin(), tutti.end(), caso);
        // Taking the first n of a shuffled 1..90 gives distinct numbers without any check for
        // repeats. The sort that follows makes place order equal numeric order.
        std::vector<int> pron(tutti.begin(), tutti.begin() + n);
        std::sort(pron.begin(), pron.end());
        auto k = Vuote();
        k.presenzeAttiva = caso() % 4 == 0;
        if (k.presenzeAttiva) k.numeriFissi = {pron[caso() % n]};
        k.pariDispariAttiva = caso() % 2;
        // The tables, sum limits and groups are filled even when their condition is switched off,
        // so the two tests must also agree on ignoring them. `auto&&` binds to proxy elements too,
        // such as those of vector<bool>.
        for (auto&& a : k.pariDispariAmmessi) a = caso() % 2;
        k.consecutiviAttiva = caso() % 2;
        for (auto&& a : k.consecutiviAmmessi) a = caso() % 2;
        k.sommaAttiva = caso() % 2;
        k.sommaMinimaScelta = 300 + static_cast<int>(caso() % 150);
        // The maximum is the minimum plus 0 to 199, so the range is never inverted, and it can
        // shrink to a single allowed sum.
        k.sommaMassimaScelta = k.sommaMinimaScelta + static_cast<int>(caso() % 200);
        k.gruppiAttiva = caso() % 2;
        for (int g = 0, quanti = 1 + static_cast<int>(caso() % 5); g < quanti; ++g) {
            GruppoCondizione gr;
            // Two to nine numbers are drawn with replacement, so a group's text may name the same
            // number twice; both tests have to treat such a repeat alike.
            for (int x = 0, q = 2 + static_cast<int>(caso() % 8); x < q; ++x) gr.testo += "-" + std::to_string(pron[caso() % n]);
            gr.minimo = static_cast<int>(caso() % 3);
            gr.massimo = gr.minimo + static_cast<int>(caso() % 4);
            k.gruppi.push_back(gr);
        }
        const std::vector<uint8_t> e(pron.begin(), pron.end());
        const FiltroColonne f(k, e);
        for (int prova = 0; prova < 200; ++prova) {
            std::vector<int> posti(n);
            for (int i = 0; i < n; ++i) posti[i] = i;
            std::shuffle(posti.begin(), posti.end(), caso);
            posti.resize(10);
            // Sorting the places makes `col` ascending as it is filled below, while the mask would
            // be the same in any order.
            std::sort(posti.begin(), posti.end());
            uint64_t m = 0;
            std::vector<uint8_t> col;
            for (int p : posti) {
                m |= uint64_t{1} << p;
                col.push_back(e[static_cast<std::size_t>(p)]);
            }
            ASSERT_EQ(f.Passa(m), qntest::FiltraCondizioniLetterale(col, k)) << giro << "/" << prova;
        }
    }
}

TEST(SviluppoDieci, IntegraleConCinqueCondizioniComeIlGemello) {
    // Sixteen numbers, all five conditions: the same lines as ten nested loops write, the
    // kept columns numbered 1, 2, 3 ... without gaps.
    const std::vector<uint8_t> e = {3, 4, 5, 12, 13, 20, 27, 33, 34, 41, 48, 56, 61, 62, 77, 88};
    auto k = Vuote();
    k.presenzeAttiva = true;
    k.numeriFissi = {13, 41};
    k.pariDispariAttiva = true;
    // Four to six even numbers are allowed. With the other limits, a column that passes is 3, 5,
    // 12, 13, 20, 33, 41, 48, 56, 77: both fixed numbers, four even, one pair (12-13), sum 308,
    // and three, one and one hits in the groups.
    k.pariDispariAmmessi[4] = k.pariDispariAmmessi[5] = k.pariDispariAmmessi[6] = true;
    k.consecutiviAttiva = true;
    k.consecutiviAmmessi[0] = k.consecutiviAmmessi[1] = k.consecutiviAmmessi[2] = true;
    k.sommaAttiva = true;
    k.sommaMinimaScelta = 300;
    k.sommaMassimaScelta = 420;
    k.gruppiAttiva = true;
    k.gruppi = {{"-3-4-5-12", 1, 3}, {"-61-62-77-88", 0, 2}, {"-20-27", 0, 1}};
    std::string atteso;
    const auto scritte = qntest::IntegraleDieciLetterale(e, k, atteso);
    // These bounds keep the comparison meaningful: 8008 is C(16, 10), the unfiltered total, so the
    // conditions must discard something and still leave more than fifty lines.
    ASSERT_GT(scritte, 50U);
    ASSERT_LT(scritte, 8008U);
    EXPECT_EQ(Testo(Integrale(e, k)), atteso);
}

TEST(SviluppoDieci, BlocchiImmediati) {
    // Run through the builders' Sviluppa with the 10eLotto member: a block line of
    // positions 1..10 is the ten smallest forecast numbers; "Nessun sistema disponibile"
    // has no block and completes with no column; so does a real entry without its block,
    // which says so; a block line with an eleventh position fails the run with no column.
    qntest::CartellaTemporanea cartella;
    std::filesystem::create_directories(cartella / "Impostazioni");
    // The same string serves as the block's heading in the file and as the requested entry, so the
    // two cannot drift apart.
    const std::string blocco = "25 numeri in 8 decine a garanzia 5 con 10 estratti";
    SostituisciFile(cartella / "Impostazioni/Immediati",
                    blocco + "\r\n1 2 3 4 5 6 7 8 9 10\r\n16 17 18 19 20 21 22 23 24 25\r\n***\r\n"
                             "27 numeri in 35 decine a garanzia 5 con 10 estratti\r\n1 2 3 4 5 6 7 8 9 10 11\r\n***\r\n");
    // The forecast is 2, 5, 8 and so on, so position p holds 3p - 1. Positions 16 to 25 therefore
    // become 47 to 74, which shows that block lines are read as positions and not as numbers.
    auto richiesta = [&](int n, const std::string& voce) {
        RichiestaSviluppo r;
        r.membro = &MembroOrtogonaleDieci();
        r.elementi = Primi(n, 2, 3);
        r.voce = voce;
        r.indiceVoce = 0;
        r.condizioni = Vuote();
        r.dati = std::make_shared<DatiSviluppo>(cartella.str());
        return r;
    };
    Avanzamento av;
    const auto ok = Sviluppa(richiesta(25, blocco), av);
    // Fatal, like the count check below, because the rows are read afterwards and would not exist
    // after a failed run.
    ASSERT_EQ(ok.stato, StatoSviluppo::Completato) << ok.errore;
    EXPECT_EQ(ok.tipo, TipoSviluppo::Immediato);
    ASSERT_EQ(ok.colonne.Quante(), 2U);
    EXPECT_EQ(ok.colonne.RigaReruderu(0), "1\t>   2-5-8-11-14-17-20-23-26-29");
    EXPECT_EQ(ok.colonne.RigaReruderu(1), "2\t>   47-50-53-56-59-62-65-68-71-74");

    EXPECT_FALSE(ok.senzaBlocco);

    const auto nessuno = Sviluppa(richiesta(26, std::string(VoceNessunSistema)), av);
    EXPECT_EQ(nessuno.stato, StatoSviluppo::Completato);
    EXPECT_EQ(nessuno.colonne.Quante(), 0U);
    EXPECT_FALSE(nessuno.senzaBlocco);

    // No heading in the file matches this entry. Status and column count are the same as for the
    // entry without a system, so only senzaBlocco tells the two apart.
    const auto senza = Sviluppa(richiesta(30, "30 numeri in 40 decine a garanzia 5 con 9 estratti"), av);
    EXPECT_EQ(senza.stato, StatoSviluppo::Completato) << senza.errore;
    EXPECT_EQ(senza.colonne.Quante(), 0U);
    EXPECT_TRUE(senza.senzaBlocco);

    // Here the heading exists and all eleven positions lie within the 27 numbers, so what fails
    // the run is the length of the line, not a position out of range. The block was found, hence
    // senzaBlocco stays false.
    const auto fallito = Sviluppa(richiesta(27, "27 numeri in 35 decine a garanzia 5 con 10 estratti"), av);
    EXPECT_EQ(fallito.stato, StatoSviluppo::Fallito);
    EXPECT_EQ(fallito.colonne.Quante(), 0U);
    EXPECT_FALSE(fallito.errore.empty());
    EXPECT_FALSE(fallito.senzaBlocco);
}

}  // namespace QN_FILE_PROVA
