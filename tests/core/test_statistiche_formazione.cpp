// The formation statistics engine: against the record-by-record computation on the real
// archive and on random synthetic archives, against the definitions on small fixtures,
// and the sums that must hold between its cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "RiferimentoFormazioni.h"
#include "Sintetico.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

constexpr int T = ColonnaTutte;
constexpr SorteFormazione Sorti[] = {SorteFormazione::Estratto, SorteFormazione::Ambo, SorteFormazione::Terno};

std::vector<int> Lista(Maschera90 m) {
    std::vector<int> v;
    m.perOgni([&](int n) { v.push_back(n); });
    return v;
}

struct Gruppi {
    std::vector<Maschera90> maschere;
    std::vector<std::vector<int>> liste;
};

Gruppi DaMaschere(std::vector<Maschera90> m) {
    Gruppi g;
    for (auto x : m) g.liste.push_back(Lista(x));
    g.maschere = std::move(m);
    return g;
}

Gruppi DiMembro(const MembroFormazione& m) {
    std::vector<Maschera90> v;
    for (const auto& voce : VociListaMembro(m)) v.push_back(NumeriDelGruppo(voce));
    return DaMaschere(std::move(v));
}

Gruppi DaNumeri(const std::vector<std::vector<int>>& numeri) {
    std::vector<Maschera90> v;
    for (const auto& n : numeri) {
        Maschera90 m;
        for (int x : n) m.aggiungi(x);
        v.push_back(m);
    }
    return DaMaschere(std::move(v));
}

TabelleFormazione Motore(const IndiceFormazioni& x, int32_t a, int32_t b, const Gruppi& g, SorteFormazione s) {
    Avanzamento av;
    return CalcolaFormazione(x, a, b, g.maschere, s, av);
}

const IndiceFormazioni& IndiceReale() {
    static const IndiceFormazioni x = CostruisciIndiceFormazioni(qntest::IstantaneaReale());
    return x;
}

// The last draw of a year of the real archive.
int32_t UltimaDellAnno(int anno) {
    const auto& s = qntest::IstantaneaReale();
    int32_t u = s.primo;
    for (int32_t r = s.primo; r <= s.ultimo && s.data(r).Anno <= anno; ++r) u = r;
    return u;
}

std::string Descrivi(const std::string& chi, SorteFormazione s, int32_t a, int32_t b) {
    return chi + " sorte " + std::to_string(int(s)) + " span " + std::to_string(a) + ".." + std::to_string(b);
}

}  // namespace

// Every member, each sorte it offers, a few dozen spans of the real archive: the whole
// archive, single records, spans in the years when some wheels were not drawn, and
// random spans of every length.
TEST(StatisticheFormazione, UgualeAlCalcoloPerRecordSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    const auto& x = IndiceReale();
    const int32_t fine1939 = UltimaDellAnno(1939);
    std::mt19937 gen(20240611);
    std::vector<std::pair<int32_t, int32_t>> spans{{s.primo, s.ultimo}, {s.primo, s.primo}, {s.ultimo, s.ultimo},
                                                   {s.primo, fine1939}};
    auto caso = [&](int32_t lo, int32_t hi, int32_t lunghezzaMassima) {
        std::uniform_int_distribution<int32_t> inizio(lo, hi);
        const int32_t a = inizio(gen);
        std::uniform_int_distribution<int32_t> lun(1, std::min(lunghezzaMassima, hi - a + 1));
        return std::pair{a, a + lun(gen) - 1};
    };
    for (int i = 0; i < 8; ++i) spans.push_back(caso(s.primo, s.ultimo, 1));
    for (int i = 0; i < 8; ++i) spans.push_back(caso(s.primo, fine1939, 700));
    for (int i = 0; i < 8; ++i) spans.push_back(caso(s.primo, s.ultimo, 130));
    for (int i = 0; i < 4; ++i) spans.push_back(caso(s.primo, s.ultimo, 3000));
    for (const auto& m : MembriFormazione()) {
        const Gruppi g = DiMembro(m);
        for (SorteFormazione so : m.sorti)
            for (auto [a, b] : spans) {
                const auto atteso = qntest::RiferimentoFormazione(s, a, b, g.liste, so);
                ASSERT_EQ(Motore(x, a, b, g, so), atteso) << Descrivi(m.nome, so, a, b);
            }
    }
}

// Random archives with wheels left out and records with no wheel drawn; groups that
// overlap, repeat numbers across groups and differ in size from 1 to 20; spans that
// start and end inside and across the 64-record words.
TEST(StatisticheFormazione, UgualeAlCalcoloPerRecordSuArchiviCasuali) {
    std::mt19937 gen(7);
    for (int prova = 0; prova < 12; ++prova) {
        const int quante = 1 + int(gen() % 400);
        auto estrazioni = qntest::EstrazioniCasuali(quante, gen(), prova % 3 == 0 ? 30 : 90, 0.3);
        // A record with no wheel drawn now and then.
        for (auto& e : estrazioni)
            if (gen() % 9 == 0) e = qntest::EstrazioneVuota();
        const auto s = qntest::IstantaneaDa(estrazioni, 1 + int(gen() % 5));
        const auto x = CostruisciIndiceFormazioni(s);
        std::vector<std::vector<int>> numeri(1 + gen() % 40);
        for (auto& n : numeri) {
            const int quanti = 1 + int(gen() % 20);
            for (int i = 0; i < quanti; ++i) n.push_back(1 + int(gen() % 90));
        }
        const Gruppi g = DaNumeri(numeri);
        for (SorteFormazione so : Sorti)
            for (int volta = 0; volta < 6; ++volta) {
                int32_t a = s.primo + int32_t(gen() % s.quante());
                int32_t b = a + int32_t(gen() % (s.ultimo - a + 1));
                if (volta == 0) a = s.primo, b = s.ultimo;
                ASSERT_EQ(Motore(x, a, b, g, so), qntest::RiferimentoFormazione(s, a, b, g.liste, so))
                    << Descrivi("prova " + std::to_string(prova), so, a, b);
            }
    }
}

namespace {

// The statistics straight from their definitions: for each cell the sequence of its
// counted draws, each a hit or not with its weight; Rit is the misses after the last
// hit, Sto the longest run of misses a hit closed, Sor the weights summed.
struct Sequenza {
    std::vector<std::pair<bool, int64_t>> passi;  // (hit, weight) per counted draw
    int32_t rit() const {
        int32_t n = 0;
        for (auto it = passi.rbegin(); it != passi.rend() && !it->first; ++it) ++n;
        return n;
    }
    int32_t sto() const {
        int32_t corsa = 0, massimo = 0;
        for (auto [colpo, peso] : passi) {
            if (colpo) massimo = std::max(massimo, corsa), corsa = 0;
            else ++corsa;
        }
        return massimo;
    }
    int64_t sor() const {
        int64_t s = 0;
        for (auto [colpo, peso] : passi) s += peso;
        return s;
    }
};

TabelleFormazione Definizioni(const Istantanea& s, int32_t a, int32_t b, const std::vector<Maschera90>& gruppi, SorteFormazione so) {
    const int G = int(gruppi.size());
    std::vector<std::array<Sequenza, ColonneFormazione>> seq(std::size_t(G) + 1);
    for (int32_t r = a; r <= b; ++r) {
        const auto& e = s.estrazione(r);
        std::array<Maschera90, NumeroRuote> ruota{};
        bool qualcuna = false;
        for (int w = 0; w < NumeroRuote; ++w)
            if (e.Numeri[w][0] != 0) {
                qualcuna = true;
                for (int16_t v : e.Numeri[w]) ruota[w].aggiungi(v);
            }
        bool colpoTutto = false;
        int64_t pesoTutto = 0;
        std::array<bool, NumeroRuote> colpoRuota{};
        std::array<int64_t, NumeroRuote> pesoRuota{};
        for (int g = 0; g < G; ++g) {
            bool colpoG = false;
            int64_t pesoG = 0;
            for (int w = 0; w < NumeroRuote; ++w) {
                if (e.Numeri[w][0] == 0) continue;
                const int c = (ruota[w] & gruppi[g]).conta();
                const int64_t p = qntest::PesoSorte(c, so);
                const bool colpo = c >= int(so);
                seq[g][w].passi.push_back({colpo, p});
                colpoG |= colpo, pesoG += p;
                colpoRuota[w] = colpoRuota[w] || colpo;
                pesoRuota[w] += p;
            }
            if (qualcuna) seq[g][T].passi.push_back({colpoG, pesoG});
            colpoTutto |= colpoG, pesoTutto += pesoG;
        }
        for (int w = 0; w < NumeroRuote; ++w)
            if (e.Numeri[w][0] != 0) seq[G][w].passi.push_back({colpoRuota[w], pesoRuota[w]});
        seq[G][T].passi.push_back({colpoTutto, pesoTutto});
    }
    TabelleFormazione t(G);
    for (int g = 0; g <= G; ++g)
        for (int c = 0; c < ColonneFormazione; ++c) {
            t.Rit[g][c] = seq[g][c].rit();
            t.Sto[g][c] = seq[g][c].sto();
            t.Sor[g][c] = seq[g][c].sor();
        }
    return t;
}

using Ruote = std::vector<std::pair<int, std::array<int, 5>>>;  // (wheel 1..10, numbers)

qn::RecordEstrazione Record(const Ruote& ruote) {
    auto r = qntest::EstrazioneVuota();
    for (const auto& [w, n] : ruote) qntest::ImpostaRuota(r, w, n);
    return r;
}

// One cell expected: the group (or G for "Per Ruota"), the column (0..9 or T).
struct Atteso {
    int gruppo, colonna;
    int32_t rit, sto;
    int64_t sor;
};

struct Caso {
    const char* nome;
    std::vector<Ruote> archivio;
    std::vector<std::string> gruppi;  // list texts, read as the window reads them
    SorteFormazione sorte;
    std::vector<Atteso> attesi;
};

const int BA = 0, CA = 1, FI = 2;

}  // namespace

// The cases the window's users meet, on small archives: each against its expected
// cells and, whole, against the definitions.
TEST(StatisticheFormazione, CasiSuPiccoliArchivi) {
    const std::array<int, 5> nulla{50, 60, 70, 80, 85};
    const std::vector<Caso> casi{
        {"a wheel not drawn in a record leaves its delays as they are",
         {{{1, {1, 2, 30, 40, 50}}}, {{2, nulla}}, {{1, nulla}, {2, nulla}}},
         {"1 2"}, SorteFormazione::Ambo,
         {{0, BA, 1, 0, 1}, {0, CA, 2, 0, 0}, {0, T, 2, 0, 1}, {1, BA, 1, 0, 1}, {1, T, 2, 0, 1}}},
        {"a record with no wheel drawn advances only the all-groups all-wheels delay",
         {{{1, {1, 2, 30, 40, 50}}}, {}, {{1, nulla}}},
         {"1 2"}, SorteFormazione::Ambo,
         {{0, BA, 1, 0, 1}, {0, T, 1, 0, 1}, {1, BA, 1, 0, 1}, {1, T, 2, 0, 1}}},
        {"hits in the first and in the last record",
         {{{1, {1, 2, 30, 40, 50}}}, {{1, nulla}}, {{1, nulla}}, {{1, {2, 9, 1, 40, 50}}}},
         {"1 2"}, SorteFormazione::Ambo,
         {{0, BA, 0, 2, 2}, {1, T, 0, 2, 2}}},
        {"one group hit on two wheels in one record",
         {{{1, nulla}, {2, nulla}}, {{1, nulla}, {2, nulla}}, {{1, {1, 2, 3, 40, 50}}, {2, {1, 2, 60, 70, 80}}}},
         {"1 2 3"}, SorteFormazione::Ambo,
         {{0, BA, 0, 2, 3}, {0, CA, 0, 2, 1}, {0, T, 0, 2, 4}, {1, BA, 0, 2, 3}, {1, CA, 0, 2, 1}, {1, T, 0, 2, 4}}},
        {"two groups hit on one wheel",
         {{{1, nulla}}, {{1, {1, 2, 11, 12, 50}}}},
         {"1 2", "11 12 13"}, SorteFormazione::Ambo,
         {{0, BA, 0, 1, 1}, {1, BA, 0, 1, 1}, {2, BA, 0, 1, 2}, {2, T, 0, 1, 2}}},
        {"a hit only on a later wheel than the first drawn one",
         {{{1, nulla}, {3, nulla}}, {{1, nulla}, {3, {1, 2, 60, 70, 80}}}},
         {"1 2"}, SorteFormazione::Ambo,
         {{0, BA, 2, 0, 0}, {0, FI, 0, 1, 1}, {0, T, 0, 1, 1}, {1, BA, 2, 0, 0}, {1, FI, 0, 1, 1}, {1, T, 0, 1, 1}}},
        {"estratto weights: one to five numbers of a group on a wheel",
         {{{1, {1, 2, 3, 4, 5}}, {2, {1, 2, 33, 44, 55}}, {3, {1, 22, 33, 44, 55}}}},
         {"1 2 3 4 5 6"}, SorteFormazione::Estratto,
         {{0, BA, 0, 0, 5}, {0, CA, 0, 0, 2}, {0, FI, 0, 0, 1}, {0, T, 0, 0, 8}, {1, T, 0, 0, 8}}},
        {"ambo weights 1, 3, 6, 10",
         {{{1, {1, 2, 3, 4, 5}}, {2, {1, 2, 3, 4, 55}}, {3, {1, 2, 3, 44, 55}}, {4, {1, 2, 33, 44, 55}}, {5, {1, 22, 33, 44, 55}}}},
         {"1 2 3 4 5"}, SorteFormazione::Ambo,
         {{0, BA, 0, 0, 10}, {0, CA, 0, 0, 6}, {0, FI, 0, 0, 3}, {0, 3, 0, 0, 1}, {0, 4, 1, 0, 0}, {0, T, 0, 0, 20}}},
        {"terno weights 1, 4, 10; two numbers are a miss",
         {{{1, {1, 2, 3, 4, 5}}, {2, {1, 2, 3, 4, 55}}, {3, {1, 2, 3, 44, 55}}, {4, {1, 2, 33, 44, 55}}}},
         {"1 2 3 4 5"}, SorteFormazione::Terno,
         {{0, BA, 0, 0, 10}, {0, CA, 0, 0, 4}, {0, FI, 0, 0, 1}, {0, 3, 1, 0, 0}, {0, T, 0, 0, 15}}},
        {"a number repeated in a group or on a damaged wheel counts once",
         {{{1, {7, 7, 40, 50, 60}}}, {{1, {7, 8, 40, 50, 60}}}},
         {"7 7 8"}, SorteFormazione::Ambo,
         {{0, BA, 0, 1, 1}, {1, BA, 0, 1, 1}}},
        {"a wheel never drawn in the span",
         {{{1, {1, 2, 30, 40, 50}}}},
         {"1 2"}, SorteFormazione::Ambo,
         {{0, CA, 0, 0, 0}, {1, CA, 0, 0, 0}, {0, BA, 0, 0, 1}}},
    };
    for (const Caso& c : casi) {
        std::vector<RecordEstrazione> estrazioni;
        for (const auto& r : c.archivio) estrazioni.push_back(Record(r));
        const auto s = qntest::IstantaneaDa(estrazioni);
        std::vector<Maschera90> gruppi;
        for (const auto& t : c.gruppi) gruppi.push_back(NumeriDelGruppo(t));
        const auto x = CostruisciIndiceFormazioni(s);
        Avanzamento av;
        const auto t = CalcolaFormazione(x, s.primo, s.ultimo, gruppi, c.sorte, av);
        EXPECT_EQ(t, Definizioni(s, s.primo, s.ultimo, gruppi, c.sorte)) << c.nome;
        for (const Atteso& a : c.attesi) {
            const int g = a.gruppo, k = a.colonna;
            EXPECT_EQ(t.Rit[g][k], a.rit) << c.nome << " Rit " << g << "," << k;
            EXPECT_EQ(t.Sto[g][k], a.sto) << c.nome << " Sto " << g << "," << k;
            EXPECT_EQ(t.Sor[g][k], a.sor) << c.nome << " Sor " << g << "," << k;
        }
    }
}

// Random small archives against the definitions, with many records without some or
// all wheels.
TEST(StatisticheFormazione, UgualeAlleDefinizioni) {
    std::mt19937 gen(11);
    for (int prova = 0; prova < 40; ++prova) {
        auto estrazioni = qntest::EstrazioniCasuali(1 + int(gen() % 150), gen(), 20 + int(gen() % 71), 0.4);
        for (auto& e : estrazioni)
            if (gen() % 6 == 0) e = qntest::EstrazioneVuota();
        const auto s = qntest::IstantaneaDa(estrazioni);
        std::vector<Maschera90> gruppi(1 + gen() % 8);
        for (auto& g : gruppi)
            for (int i = 1 + int(gen() % 12); i > 0; --i) g.aggiungi(1 + int(gen() % 90));
        const auto x = CostruisciIndiceFormazioni(s);
        const int32_t a = s.primo + int32_t(gen() % s.quante());
        const int32_t b = a + int32_t(gen() % (s.ultimo - a + 1));
        for (SorteFormazione so : Sorti) {
            Avanzamento av;
            ASSERT_EQ(CalcolaFormazione(x, a, b, gruppi, so, av), Definizioni(s, a, b, gruppi, so))
                << Descrivi("prova " + std::to_string(prova), so, a, b);
        }
    }
}

// Sums that hold on the real archive for every member: the all-groups all-wheels hits
// against the groups' and the wheels' ones; in the estratto, each number drawn on a
// wheel adds to "Per Ruota" once for every group that holds it (five per drawn wheel
// where the groups share out 1 to 90, ten in Consecutivi, less the 45s and 90s in
// Complementari), and "Per Ruota" has no delay where fewer than five numbers are left
// out; in the terno, at most one group hit per wheel and record.
TEST(StatisticheFormazione, SommeSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    const auto& x = IndiceReale();
    std::array<int64_t, NumeroRuote> estratte{};
    std::array<std::array<int64_t, 91>, NumeroRuote> uscite{};  // outings of each number per wheel
    for (int32_t r = s.primo; r <= s.ultimo; ++r)
        for (int w = 0; w < NumeroRuote; ++w) {
            const auto& e = s.estrazione(r);
            if (!e.ruotaEstratta(w)) continue;
            ++estratte[w];
            for (int16_t n : e.Numeri[w]) ++uscite[w][std::size_t(n)];
        }
    std::mt19937 gen(5);
    for (const auto& m : MembriFormazione()) {
        const Gruppi g = DiMembro(m);
        const int G = int(g.maschere.size());
        std::array<int, 91> volte{};
        for (const auto& gruppo : g.liste)
            for (int n : gruppo) ++volte[std::size_t(n)];
        const auto fuori = std::count(volte.begin() + 1, volte.end(), 0);
        for (SorteFormazione so : m.sorti) {
            const auto t = Motore(x, s.primo, s.ultimo, g, so);
            int64_t gruppi = 0, ruote = 0;
            for (int i = 0; i < G; ++i) gruppi += t.Sor[i][T];
            for (int w = 0; w < NumeroRuote; ++w) ruote += t.Sor[G][w];
            EXPECT_EQ(t.Sor[G][T], gruppi) << m.nome;
            EXPECT_EQ(t.Sor[G][T], ruote) << m.nome;
            if (so == SorteFormazione::Estratto) {
                for (int w = 0; w < NumeroRuote; ++w) {
                    int64_t attese = 0;
                    for (int n = 1; n <= 90; ++n) attese += volte[std::size_t(n)] * uscite[w][std::size_t(n)];
                    EXPECT_EQ(t.Sor[G][w], attese) << m.nome << " wheel " << w;
                    if (fuori < NumeriPerRuota) {
                        EXPECT_EQ(t.Rit[G][w], 0) << m.nome;
                        EXPECT_EQ(t.Sto[G][w], 0) << m.nome;
                    }
                }
            }
        }
        const auto& sorti = m.sorti;
        if (std::find(sorti.begin(), sorti.end(), SorteFormazione::Terno) == sorti.end()) continue;
        for (int volta = 0; volta < 60; ++volta) {
            const int32_t r = s.primo + int32_t(gen() % s.quante());
            const auto t = Motore(x, r, r, g, SorteFormazione::Terno);
            for (int w = 0; w < NumeroRuote; ++w) {
                int colpiti = 0;
                for (int i = 0; i < G; ++i) colpiti += t.Sor[i][w] > 0;
                EXPECT_LE(colpiti, 1) << m.nome << " record " << r;
            }
        }
    }
}

TEST(StatisticheFormazione, PesiDelleSorti) {
    const int64_t attesi[3][6] = {{0, 1, 2, 3, 4, 5}, {0, 0, 1, 3, 6, 10}, {0, 0, 0, 1, 4, 10}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(qntest::PesoSorte(c, static_cast<SorteFormazione>(k)), attesi[k - 1][c]) << k << " " << c;
}

TEST(StatisticheFormazione, SpanVuotoEFermata) {
    const auto& x = IndiceReale();
    const Gruppi g = DiMembro(MembriFormazione()[0]);
    EXPECT_EQ(Motore(x, 100, 99, g, SorteFormazione::Ambo), TabelleFormazione(9));
    Avanzamento av;
    av.Ferma();
    EXPECT_THROW(CalcolaFormazione(x, x.primo, x.ultimo, g.maschere, SorteFormazione::Ambo, av), LavoroFermato);
}

}  // namespace QN_FILE_PROVA
