// What the members' own groups make of a few draws: overlapping twin pairs, the pair
// that closes the consecutive ring, the numbers the complementary pairs leave out, a
// whole radical quartet, five numbers of a sextuple, and a span of one record, read as
// the table shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Sintetico.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"
#include "formations/TabellaFormazione.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

using Ruote = std::vector<std::pair<int, std::array<int, 5>>>;  // (wheel 1..10, numbers)

constexpr int Tutte = 0;  // the row "Tutte"; wheels are 1..10

// A cell of the table: its group (by its text, or "" for "Per Ruota"), its row (a wheel
// or "Tutte") and the three texts "Rit =", "Sto =", "Sor =".
struct Cella {
    std::string gruppo;
    int ruota;
    std::string rit, sto, sor;
};

struct Caso {
    const char* nome;
    const char* membro;
    SorteFormazione sorte;
    std::vector<Ruote> archivio;
    std::vector<Cella> attese;
};

const std::array<int, 5> Nulla{3, 5, 7, 8, 9};  // in no group of any pair member but Consecutivi

}  // namespace

TEST(CasiMembriFormazione, PochiRecord) {
    const std::vector<Caso> casi{
        {"11, 22 and 33 on one wheel: three twin pairs at once", "Gemelli", SorteFormazione::Ambo,
         {{{1, {11, 22, 33, 40, 50}}}},
         {{"11 22", 1, "0", "0", "1"}, {"11 33", 1, "0", "0", "1"}, {"22 33", 1, "0", "0", "1"},
          {"11 44", 1, "1", "-", "0"}, {"", 1, "0", "0", "3"}, {"", Tutte, "0", "0", "3"}}},
        {"11 and 22 on two wheels: two hits on \"Tutte\", its delay closed once", "Gemelli", SorteFormazione::Ambo,
         {{{1, {40, 41, 42, 43, 46}}, {2, {40, 41, 42, 43, 46}}}, {{1, {11, 22, 40, 41, 42}}, {2, {22, 11, 50, 51, 52}}}},
         {{"11 22", Tutte, "0", "1", "2"}, {"11 22", 1, "0", "1", "1"}, {"11 22", 2, "0", "1", "1"},
          {"", Tutte, "0", "1", "2"}, {"", 2, "0", "1", "1"}}},
        {"every twin drawn adds 7 to \"Per Ruota\" in the estratto", "Gemelli", SorteFormazione::Estratto,
         {{{1, {11, 22, 40, 41, 42}}, {3, {88, 1, 2, 4, 6}}}},
         {{"", 1, "0", "0", "14"}, {"", 3, "0", "0", "7"}, {"", Tutte, "0", "0", "21"}, {"11 22", 1, "0", "0", "2"},
          {"11 33", 1, "0", "0", "1"}, {"33 44", 1, "1", "-", "0"}}},
        {"89, 90 and 1: the last two consecutive pairs", "Consecutivi", SorteFormazione::Ambo,
         {{{1, {89, 90, 1, 40, 50}}}},
         {{"89 90", 1, "0", "0", "1"}, {"90 1", 1, "0", "0", "1"}, {"1 2", 1, "1", "-", "0"},
          {"88 89", 1, "1", "-", "0"}, {"", 1, "0", "0", "2"}}},
        {"45 and 90 belong to no complementary pair", "Complementari", SorteFormazione::Estratto,
         {{{1, {45, 90, 1, 89, 2}}}, {{1, {45, 90, 46, 47, 48}}}},
         {{"1 89", 1, "1", "0", "2"}, {"2 88", 1, "1", "0", "1"}, {"44 46", 1, "0", "1", "1"}, {"", 1, "0", "0", "6"}}},
        {"45 and 90 make no complementary ambo", "Complementari", SorteFormazione::Ambo,
         {{{1, {45, 90, 1, 2, 4}}}},
         {{"", 1, "1", "-", "0"}, {"", Tutte, "1", "-", "0"}, {"1 89", 1, "1", "-", "0"}}},
        {"a whole radical quartet is four terni", "Radicali", SorteFormazione::Terno,
         {{{1, {1, 10, 11, 19, 20}}, {2, {2, 20, 22, 3, 30}}}},
         {{"1 10 11 19", 1, "0", "0", "4"}, {"2 20 22 29", 1, "1", "-", "0"}, {"2 20 22 29", 2, "0", "0", "1"},
          {"", 1, "0", "0", "4"}, {"", 2, "0", "0", "1"}, {"", Tutte, "0", "0", "5"}}},
        {"five numbers of a sextuple: ten terni", "SestineEsagonali", SorteFormazione::Terno,
         {{{1, {1, 16, 31, 46, 61}}}},
         {{"1 16 31 46 61 76", 1, "0", "0", "10"}, {"", 1, "0", "0", "10"}}},
        {"five numbers of a sextuple: five estratti", "SestineEsagonali", SorteFormazione::Estratto,
         {{{1, {1, 16, 31, 46, 61}}}},
         {{"1 16 31 46 61 76", 1, "0", "0", "5"}, {"2 17 32 47 62 77", 1, "1", "-", "0"}, {"", 1, "0", "0", "5"}}},
        {"one record: a hit shows 0, 0 and its weight, a miss 1, \"-\", 0, an idle wheel \"-\"", "TerzineSim",
         SorteFormazione::Ambo,
         {{{1, {1, 31, 61, 2, 32}}, {4, Nulla}}},
         {{"1 31 61", 1, "0", "0", "3"}, {"2 32 62", 1, "0", "0", "1"}, {"3 33 63", 1, "1", "-", "0"},
          {"3 33 63", 4, "1", "-", "0"}, {"1 31 61", 2, "-", "-", "-"}, {"1 31 61", Tutte, "0", "0", "3"},
          {"3 33 63", Tutte, "1", "-", "0"}, {"", 1, "0", "0", "4"}, {"", 2, "0", "-", "0"}, {"", 4, "1", "-", "0"},
          {"", Tutte, "0", "0", "4"}}},
    };
    for (const Caso& c : casi) {
        const MembroFormazione* m = TrovaMembroFormazione(c.membro);
        ASSERT_NE(m, nullptr) << c.membro;
        std::vector<RecordEstrazione> estrazioni;
        for (const Ruote& r : c.archivio) {
            auto e = qntest::EstrazioneVuota();
            for (const auto& [w, n] : r) qntest::ImpostaRuota(e, w, n);
            estrazioni.push_back(e);
        }
        const auto s = qntest::IstantaneaDa(estrazioni);
        const auto testi = GruppiMembro(*m);
        std::vector<Maschera90> gruppi;
        for (const auto& voce : VociListaMembro(*m)) gruppi.push_back(NumeriDelGruppo(voce));
        const int G = int(gruppi.size());
        Avanzamento av;
        const auto r = RiempiTabellaFormazione(
            CalcolaFormazione(CostruisciIndiceFormazioni(s), s.primo, s.ultimo, gruppi, c.sorte, av));
        for (const Cella& a : c.attese) {
            int k = G + 1;
            if (a.gruppo != "") {
                const auto it = std::find(testi.begin(), testi.end(), a.gruppo);
                ASSERT_NE(it, testi.end()) << c.nome << ": " << a.gruppo;
                k = int(it - testi.begin()) + 1;
            }
            const int riga = RigaTutteFormazione + a.ruota;
            const int colonna = PrimaColonnaBlocco(k);
            const std::string dove = std::string(c.nome) + ": " + (a.gruppo.empty() ? "Per Ruota" : a.gruppo) +
                                     " row " + std::to_string(riga);
            EXPECT_EQ(r.cella(riga, colonna).testo, a.rit) << dove;
            EXPECT_EQ(r.cella(riga, colonna + 1).testo, a.sto) << dove;
            EXPECT_EQ(r.cella(riga, colonna + 2).testo, a.sor) << dove;
            // One record leaves no historic delay below its current one.
            if (c.archivio.size() == 1) {
                EXPECT_FALSE(r.cella(riga, colonna + 1).sfondo.has_value()) << dove;
            }
        }
    }
}

}  // namespace QN_FILE_PROVA
