// The formation windows' data (groups, list items, labels, cage headings, what each
// window offers and what its groups cover) and the cage view on the real archive and on
// a small personal archive.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "Sintetico.h"
#include "formations/GabbiaFormazione.h"
#include "formations/MembriFormazione.h"
#include "formations/TabellaFormazione.h"
#include "series/SerieCorrente.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Turns each list item into the set of its numbers. Element g stands for group g, and the cage
// tests rely on that order when they read counts by position. The items carry a tail such as "
// S.8"; NumeriDelGruppo leaves it out, so the 8 does not enter the set.
std::vector<Maschera90> Maschere(const MembroFormazione& m) {
    std::vector<Maschera90> v;
    for (const auto& voce : VociListaMembro(m)) v.push_back(NumeriDelGruppo(voce));
    return v;
}

// Lists a mask's numbers in ascending order, whatever the order of the text it came from: "90 1 90
// 2" gives 1, 2, 90. Expected lists must therefore be sorted before they are compared with it.
std::vector<int> Numeri(Maschera90 m) {
    std::vector<int> v;
    m.perOgni([&](int n) { v.push_back(n); });
    return v;
}

// One row for each member with a cage. The first and last values pin both ends of a run, so a
// wrong base or a shifted list shows at once.
struct DatiAttesi {
    const char* nome;
    const char* titolo;
    int gruppi;
    std::string primoGruppo, ultimoGruppo;  // with their blanks
    // An item is the group's text, three blanks and "S." with the number. A text that already ends
    // in a blank therefore shows four blanks before the S, as "Decine" does.
    std::string primaVoce, ultimaVoce;
    std::string primaEtichetta, ultimaEtichetta;
    std::string primaGabbia, ultimaGabbia;
    // Three columns a group and four more: 9 groups give 3 * 9 + 4 = 31, 10 groups give 34.
    int colonne;
    int aggiunta;
};

}  // namespace

TEST(MembriFormazione, DatiDeiMembriConGabbia) {
    const std::vector<DatiAttesi> attesi{
        {"Decine", "DECINE", 9, "1 2 3 4 5 6 7 8 9 90 ", "80 81 82 83 84 85 86 87 88 89 ",
         "1 2 3 4 5 6 7 8 9 90    S.0", "80 81 82 83 84 85 86 87 88 89    S.8", "DEC.0", "DEC.8", "De 0", "De 8", 31, 80},
        {"Figure", "FIGURE", 9, "1 10 19 28 37 46 55 64 73 82", "9 18 27 36 45 54 63 72 81 90",
         "1 10 19 28 37 46 55 64 73 82   S.1", "9 18 27 36 45 54 63 72 81 90   S.9", "FIG.1", "FIG.9", "Fi 1", "Fi 9", 31,
         80},
        {"Cadenze", "CADENZE", 10, "10 20 30 40 50 60 70 80 90", "9 19 29 39 49 59 69 79 89",
         "10 20 30 40 50 60 70 80 90   S.0", "9 19 29 39 49 59 69 79 89   S.9", "CAD.0", "CAD.9", "Ca 0", "Ca 9", 34, 580},
        {"Controfigure", "CONTROFIGURE", 10, "1 12 23 34 45 56 67 78 89 ", "10 21 32 43 54 65 76 87 88 ",
         "1 12 23 34 45 56 67 78 89    S.1", "10 21 32 43 54 65 76 87 88    S.10", "CON.1", "CON.10", "Co 1", "Co10", 34,
         580},
    };
    // A caged member added to the program without a row in this table makes the counts differ, so
    // it can't go untested.
    EXPECT_EQ(std::count_if(MembriFormazione().begin(), MembriFormazione().end(),
                            [](const MembroFormazione& m) { return m.gabbia; }),
              int(attesi.size()));
    for (const DatiAttesi& a : attesi) {
        const MembroFormazione* m = TrovaMembroFormazione(a.nome);
        ASSERT_NE(m, nullptr) << a.nome;
        EXPECT_EQ(m->titolo, a.titolo);
        const auto gruppi = GruppiMembro(*m);
        const auto voci = VociListaMembro(*m);
        // Stops the test on a wrong count, because the lines below take front() and back(), which
        // need a list that isn't empty.
        ASSERT_EQ(int(gruppi.size()), a.gruppi) << a.nome;
        EXPECT_EQ(gruppi.front(), a.primoGruppo) << a.nome;
        EXPECT_EQ(gruppi.back(), a.ultimoGruppo) << a.nome;
        EXPECT_EQ(voci.front(), a.primaVoce) << a.nome;
        EXPECT_EQ(voci.back(), a.ultimaVoce) << a.nome;
        // The block argument counts from 1 and the base shifts it: block 1 with base 0 gives
        // "DEC.0", block 9 gives "DEC.8". With base 1, block 10 gives "CON.10".
        EXPECT_EQ(EtichettaBlocco(m->prefisso, m->base, 1), a.primaEtichetta);
        EXPECT_EQ(EtichettaBlocco(m->prefisso, m->base, a.gruppi), a.ultimaEtichetta);
        // The number fills two places in a cage heading, so one digit has a blank before it: "Co
        // 1" but "Co10".
        EXPECT_EQ(IntestazioneGabbia(m->prefissoGabbia, m->base, 1), a.primaGabbia);
        EXPECT_EQ(IntestazioneGabbia(m->prefissoGabbia, m->base, a.gruppi), a.ultimaGabbia);
        EXPECT_EQ(ColonneTabellaFormazione(a.gruppi), a.colonne);
        EXPECT_EQ(m->aggiuntaLarghezza, a.aggiunta);
        EXPECT_TRUE(m->gabbia);
        // The groups share out 1 to 90, each number once.
        std::multiset<int> tutti;
        // A multiset keeps repeats, so a number held by two groups would appear twice and the
        // comparison would fail, as it would for a missing number.
        for (auto g : Maschere(*m))
            for (int n : Numeri(g)) tutti.insert(n);
        std::multiset<int> attesi90;
        for (int n = 1; n <= 90; ++n) attesi90.insert(n);
        EXPECT_EQ(tutti, attesi90) << a.nome;
    }
}

namespace {

// How many groups of a member hold each number 1..90.
std::array<int, 91> Copertura(const MembroFormazione& m) {
    // Indexed by the number itself, hence 91 places. Place 0 stays at zero, and counts made over
    // the whole array include it.
    std::array<int, 91> volte{};
    for (auto g : Maschere(m)) g.perOgni([&](int n) { ++volte[std::size_t(n)]; });
    return volte;
}

struct DatiGriglia {
    // A plain character pointer: it has to become a std::string before it is compared with ==,
    // otherwise the addresses are compared and not the letters.
    const char* nome;
    const char* titolo;
    int gruppi;
    std::string primaVoce, ultimaVoce;  // the list items of the first and the last group
    std::string ultimaEtichetta;
    int colonne;
    // True in the rows whose groups have three or more numbers; the rows of pairs have it false
    // and expect no Terno among the window's runs.
    bool terno;
    // Follows the runs offered: 5160 in the rows with Terno, 6720 in those without.
    int sinistraElaboraSerie;
    bool spunte;
    StampaFormazione stampa;
    bool perRuotaGrigio;  // the "Per Ruota" block takes the grey of an even block
};

}  // namespace

// The nine formation grid windows: no cage, labels and items from 1, the template's
// width, Esc closing them; their groups, items, labels, columns, runs and print route.
TEST(MembriFormazione, DatiDelleFinestreAGriglia) {
    using S = StampaFormazione;
    const std::vector<DatiGriglia> attesi{
        {"Radicali", "RADICALI", 8, "1 10 11 19   S.1", "8 80 88 89   S.8", "RAD.8", 28, true, 5160,
         false, S::ImmagineFinestra, false},
        {"Gemelli", "AMBI GEMELLI", 28, "11 22   S.1", "77 88   S.28", "GEM.28", 88, false, 6720, false,
         S::ImmagineFinestra, false},
        {"Vertibili", "AMBI VERTIBILI", 28, "12 21   S.1", "78 87   S.28", "VER.28", 88, false, 6720,
         false, S::ImmagineFinestra, false},
        {"TerzineSim", "TERZINE SIMMETRICHE", 30, "1 31 61   S.1", "30 60 90   S.30", "TER.30", 94,
         true, 5160, true, S::Tabellone, false},
        {"CinquinePentagonali", "CINQUINE PENTAGONALI", 18, "1 19 37 55 73   S.1",
         "18 36 54 72 90   S.18", "C.PEN.18", 58, true, 5160, true, S::Griglia, false},
        {"SestineEsagonali", "SESTINE ESAGONALI", 15, "1 16 31 46 61 76   S.1",
         "15 30 45 60 75 90   S.15", "S.ESA.15", 49, true, 5160, true, S::Griglia, true},
        {"Complementari", "AMBI COMPLEMENTARI", 44, "1 89   S.1", "44 46   S.44", "COM.44", 136,
         false, 6720, true, S::ImmagineFinestra, false},
        {"Consecutivi", "AMBI CONSECUTIVI", 90, "1 2   S.1", "90 1   S.90", "CONS.90", 274, false, 6720,
         true, S::Griglia, false},
        {"Simmetrici", "AMBI SIMMETRICI", 45, "1 46   S.1", "45 90   S.45", "SIM.45", 139, false,
         6720, true, S::ImmagineFinestra, true},
    };
    // Together with the same count in the cage test, this makes each member belong to one of the
    // two tables.
    EXPECT_EQ(std::count_if(MembriFormazione().begin(), MembriFormazione().end(),
                            [](const MembroFormazione& m) { return !m.gabbia; }),
              int(attesi.size()));
    for (const DatiGriglia& a : attesi) {
        const MembroFormazione* m = TrovaMembroFormazione(a.nome);
        ASSERT_NE(m, nullptr) << a.nome;
        EXPECT_EQ(m->titolo, a.titolo);
        EXPECT_FALSE(m->gabbia) << a.nome;
        EXPECT_EQ(m->base, 1) << a.nome;
        EXPECT_EQ(m->aggiuntaLarghezza, 80) << a.nome;
        // "Chiudi" is the cancel button of every grid window but the first three.
        const bool senzaAnnulla = a.nome == std::string("Radicali") || a.nome == std::string("Gemelli") ||
                                  a.nome == std::string("Vertibili");
        EXPECT_EQ(m->chiudiConEsc, !senzaAnnulla) << a.nome;
        EXPECT_EQ(m->listaASpunte, a.spunte) << a.nome;
        EXPECT_EQ(m->sinistraElaboraSerie, a.sinistraElaboraSerie) << a.nome;
        EXPECT_EQ(m->stampa, a.stampa) << a.nome;
        // The vectors are compared in order too: Ambo first, Terno after it where offered,
        // Estratto last.
        const std::vector<SorteFormazione> sorti = a.terno ? std::vector<SorteFormazione>{SorteFormazione::Ambo, SorteFormazione::Terno, SorteFormazione::Estratto}
                                                 : std::vector<SorteFormazione>{SorteFormazione::Ambo, SorteFormazione::Estratto};
        EXPECT_EQ(m->sorti, sorti) << a.nome;
        const auto voci = VociListaMembro(*m);
        ASSERT_EQ(int(voci.size()), a.gruppi) << a.nome;
        EXPECT_EQ(voci.front(), a.primaVoce);
        EXPECT_EQ(voci.back(), a.ultimaVoce);
        // The stored texts hold numbers alone and VociListaMembro adds the "S.n" tail. A capital S
        // in a stored text would matter, since TestoGruppo cuts at the first one.
        for (const auto& v : m->voci) EXPECT_EQ(v.find('S'), std::string::npos) << a.nome;
        EXPECT_EQ(EtichettaBlocco(m->prefisso, m->base, 1), m->prefisso + "1");
        EXPECT_EQ(EtichettaBlocco(m->prefisso, m->base, a.gruppi), a.ultimaEtichetta);
        EXPECT_EQ(ColonneTabellaFormazione(a.gruppi), a.colonne);
        // The "Per Ruota" block comes right after the last group, as block gruppi + 1. It is even
        // when the groups are odd in number: 15 groups make it block 16, grey, while 8 groups make
        // it block 9, not grey.
        EXPECT_EQ(BloccoPari(PrimaColonnaBlocco(a.gruppi + 1)), a.perRuotaGrigio) << a.nome;
    }
    // Index 8 is the ninth group, 9 with 90 - 9 = 81.
    EXPECT_EQ(VociListaMembro(*TrovaMembroFormazione("Complementari"))[8], "9 81   S.9");

    // What the groups cover.
    const auto volte = [](const char* nome) { return Copertura(*TrovaMembroFormazione(nome)); };
    // These four split 1 to 90 with nothing left over: 30 groups of 3, 18 of 5, 15 of 6 and 45 of
    // 2.
    for (const char* nome : {"TerzineSim", "CinquinePentagonali", "SestineEsagonali", "Simmetrici"})
        for (int n = 1; n <= 90; ++n) EXPECT_EQ(volte(nome)[std::size_t(n)], 1) << nome << " " << n;
    for (int n = 1; n <= 90; ++n) {
        // Each number opens one pair and closes another, because the last pair goes round from 90
        // to 1.
        EXPECT_EQ(volte("Consecutivi")[std::size_t(n)], 2) << n;
        // 45 would pair with itself and 90 with 0, so neither appears; the 44 pairs hold the other
        // 88 numbers.
        EXPECT_EQ(volte("Complementari")[std::size_t(n)], n == 45 || n == 90 ? 0 : 1) << n;
        // Each of the eight numbers 11, 22 to 88 is paired once with each of the other seven,
        // which makes 8 * 7 / 2 = 28 groups.
        EXPECT_EQ(volte("Gemelli")[std::size_t(n)], n % 11 == 0 && n <= 88 ? 7 : 0) << n;
        // Tens and units digits. A number belongs here when both are from 1 to 8 and differ: 12
        // counts, while 11, 10 and 19 don't. That gives 56 numbers in 28 pairs.
        const int d = n / 10, u = n % 10;
        EXPECT_EQ(volte("Vertibili")[std::size_t(n)], d >= 1 && d <= 8 && u >= 1 && u <= 8 && d != u ? 1 : 0) << n;
    }
    const auto radicali = volte("Radicali");
    // Eight groups of four with no number shared make 32 numbers held once.
    EXPECT_EQ(std::count(radicali.begin(), radicali.end(), 1), 32);
    // The 58 numbers left out and the unused place 0 make 59 zeros. With the 32 ones this fills
    // the array, so no number is held twice.
    EXPECT_EQ(std::count(radicali.begin(), radicali.end(), 0), 91 - 32);
}

// The stored items against the rules they follow, in the order of the rule.
TEST(MembriFormazione, GruppiSecondoLaRegola) {
    // Every ordered pair a < b of 1..8, by a then b.
    const auto coppia = [](int k) {
        // Counts k down to the pair wanted. The pairs starting with 1 are seven, so k = 7 gives 1,
        // 8 and k = 8 gives 2, 3.
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 1; b <= 8; ++b)
                if (--k == 0) return std::pair{a, b};
        // Reached when k is outside 1 to 28; the zeros then match no stored group.
        return std::pair{0, 0};
    };
    // K numbers from k at steps of G, where G is also the number of groups: k = 1, G = 18, K = 5
    // gives 1 19 37 55 73.
    const auto progressione = [](int k, int G, int K) {
        std::vector<int> v;
        for (int j = 0; j < K; ++j) v.push_back(k + j * G);
        return v;
    };
    // Builds a group's numbers from its member's name and from k, the number shown in its label. k
    // already includes the base, so it starts from 0 for "Decine" and "Cadenze" and from 1 for the
    // others.
    const auto regola = [&](const std::string& nome, int k) {
        // Stays empty for a name that no branch knows, which the loop below uses to notice a
        // member without a rule.
        std::vector<int> v;
        // For k = 1 this is 1 10 11 19, for k = 8 it is 8 80 88 89.
        if (nome == "Radicali") return std::vector<int>{k, 10 * k, 11 * k, 10 * k + 9};
        if (nome == "Gemelli") return std::vector<int>{11 * coppia(k).first, 11 * coppia(k).second};
        if (nome == "Vertibili") {
            const auto [a, b] = coppia(k);
            return std::vector<int>{10 * a + b, 10 * b + a};
        }
        if (nome == "TerzineSim") return progressione(k, 30, 3);
        if (nome == "CinquinePentagonali") return progressione(k, 18, 5);
        if (nome == "SestineEsagonali") return progressione(k, 15, 6);
        if (nome == "Complementari") return std::vector<int>{k, 90 - k};
        // The remainder brings 90 round to 1 and leaves 89 followed by 90.
        if (nome == "Consecutivi") return std::vector<int>{k, k % 90 + 1};
        if (nome == "Simmetrici") return std::vector<int>{k, k + 45};
        if (nome == "Decine") {
            // 90 goes with 1 to 9 in group 0; by n / 10 alone it would fall in a group 9, which
            // doesn't exist. Scanning upwards also puts it last in the group, as in the stored
            // text.
            for (int n = 1; n <= 90; ++n)
                if (n == 90 ? k == 0 : n / 10 == k) v.push_back(n);
        } else if (nome == "Figure") {
            for (int j = 0; j < 10; ++j) v.push_back(k + 9 * j);
        } else if (nome == "Cadenze") {
            for (int n = 1; n <= 90; ++n)
                if (n % 10 == k) v.push_back(n);
        } else if (nome == "Controfigure") {
            // Steps of 11 from k, and a last step beyond 90 becomes a multiple of 11. For k = 3
            // the ninth number would be 91, so it becomes 11 * 1 = 11; for k = 10 it would be 98,
            // so 88. Groups 1 and 2 end at 89 and 90 and need no change.
            for (int j = 0; j < 9; ++j) v.push_back(k + 11 * j > 90 ? 11 * (k + 11 * j - 90) : k + 11 * j);
        }
        return v;
    };
    for (const auto& m : MembriFormazione()) {
        const auto gruppi = GruppiMembro(m);
        // A new member with no branch in regola stops the test here, with its name.
        ASSERT_FALSE(regola(m.nome, m.base).empty()) << m.nome;
        for (std::size_t i = 0; i < gruppi.size(); ++i) {
            auto atteso = regola(m.nome, int(i) + m.base);
            // The mask gives its numbers in ascending order, so the rule's 90 1 must become 1 90
            // for this comparison.
            std::sort(atteso.begin(), atteso.end());
            EXPECT_EQ(Numeri(NumeriDelGruppo(gruppi[i])), atteso) << m.nome << " " << i;
            // In the order of the rule, as the series window receives them.
            std::vector<int> ordine;
            // Zeros are places of the series with no number in them, so they are skipped.
            for (uint8_t n : caricaSerie(VociListaMembro(m)[i]))
                if (n) ordine.push_back(n);
            // Finds a group with the right numbers in the wrong order, which the sorted comparison
            // above can't see.
            EXPECT_EQ(ordine, regola(m.nome, int(i) + m.base)) << m.nome << " " << i;
        }
    }
}

TEST(MembriFormazione, TestiDeiGruppi) {
    // The cut is at the S itself, so the blank before it stays.
    EXPECT_EQ(TestoGruppo("1 2 3 S"), "1 2 3 ");
    EXPECT_EQ(TestoGruppo("1 2 3"), "1 2 3");
    // A small s doesn't end the text; the first capital one does.
    EXPECT_EQ(TestoGruppo("1 2 s 3 S 4"), "1 2 s 3 ");
    EXPECT_EQ(VoceListaGruppo("1 2 ", 7), "1 2    S.7");
    // Once each, 1 to 90 only, up to the first 0 as the current series reads it.
    EXPECT_EQ(Numeri(NumeriDelGruppo("5 5 91 0 7")), (std::vector<int>{5}));
    // The repeated 90 enters once, and the 3 of the tail "S.3" isn't taken for a number.
    EXPECT_EQ(Numeri(NumeriDelGruppo("90 1 90 2   S.3")), (std::vector<int>{1, 2, 90}));
}

// The cage on the real archive, depths 18 and 90, on each member.
TEST(GabbiaFormazione, ArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    for (const auto& m : MembriFormazione()) {
        if (!m.gabbia) continue;
        const auto gruppi = Maschere(m);
        const int G = int(gruppi.size());
        for (int n : {18, 90}) {
            // Starting before the last record shows that the rows go back from the record asked
            // for and not from the end of the archive.
            const int32_t fine = s.ultimo - 7;
            const auto c = CalcolaGabbia(s, fine, n, gruppi);
            ASSERT_EQ(int(c.righe.size()), n) << m.nome;
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(c.righe[i].record, fine - i);
                EXPECT_EQ(c.righe[i].eta, i);
            }
            // The totals are checked by two independent sums, one over the rows by record and one
            // over the wheels. A number counted in one breakdown and missed in the other would
            // break one of them.
            std::vector<int32_t> colonne(std::size_t(G), 0);
            for (const auto& r : c.righe) {
                // Every wheel of these draws was drawn: 50 numbers, each in one group.
                EXPECT_EQ(std::accumulate(r.conteggi.begin(), r.conteggi.end(), 0), 50) << m.nome << " " << r.record;
                for (int g = 0; g < G; ++g) colonne[g] += r.conteggi[g];
            }
            EXPECT_EQ(c.totale, colonne) << m.nome;
            std::vector<int32_t> ruote(std::size_t(G), 0);
            for (const auto& w : c.perRuota)
                for (int g = 0; g < G; ++g) ruote[g] += w[g];
            EXPECT_EQ(c.totale, ruote) << m.nome;
        }
    }
}

// A personal archive of ten records at depth 18: ten rows, from record 10 down to 1;
// a wheel not drawn adds nothing.
TEST(GabbiaFormazione, ArchivioPersonaleCorto) {
    auto estrazioni = qntest::EstrazioniCasuali(10, 3);
    // Index 4 is record 5. With all ten wheels undrawn its row must still be present, with counts
    // of zero.
    for (int w = 1; w <= 10; ++w) qntest::ImpostaRuota(estrazioni[4], w, {0, 0, 0, 0, 0});
    // The four numbers after the zero are valid ones, yet the whole wheel must be left out.
    qntest::ImpostaRuota(estrazioni[9], 1, {0, 11, 12, 13, 14});  // first number 0: not drawn
    const auto s = qntest::IstantaneaDa(estrazioni);
    const auto gruppi = Maschere(*TrovaMembroFormazione("Controfigure"));
    const auto c = CalcolaGabbia(s, s.ultimo, 18, gruppi);
    ASSERT_EQ(c.righe.size(), 10u);
    EXPECT_EQ(c.righe.front().record, 10);
    EXPECT_EQ(c.righe.back().record, 1);
    // Rows go down from record 10, so row 5 is record 5, the one with no wheel drawn.
    EXPECT_EQ(std::accumulate(c.righe[5].conteggi.begin(), c.righe[5].conteggi.end(), 0), 0);
    // Nine wheels of five numbers: wheel 1 of record 10 adds none, not even its last four.
    EXPECT_EQ(std::accumulate(c.righe[0].conteggi.begin(), c.righe[0].conteggi.end(), 0), 45);
    // A drawn 11 counts for the third group, 88 for the tenth.
    auto e = qntest::EstrazioneVuota();
    qntest::ImpostaRuota(e, 2, {11, 88, 89, 90, 1});
    const auto una = qntest::IstantaneaDa({e});
    const auto d = CalcolaGabbia(una, 1, 18, gruppi);
    // 1 and 89 fall in the first group, 90 in the second, 11 in the third and 88 in the tenth.
    EXPECT_EQ(d.righe[0].conteggi, (std::vector<int32_t>{2, 1, 1, 0, 0, 0, 0, 0, 0, 1}));
    // perRuota counts wheels from 0 and ImpostaRuota from 1, so wheel 2 is at index 1.
    EXPECT_EQ(d.perRuota[1], d.righe[0].conteggi);
    EXPECT_EQ(d.perRuota[0], std::vector<int32_t>(10, 0));
}

// The cage grid of two groups of "Decine" at depth 18 on a cage of three records: the
// marks of every part, a wheel's figure only where some number came out, "Tot" always,
// and the same marks with no figures before the cage is computed.
namespace {

// A cell by its text and colours, its other marks unset.
struct Attesa {
    std::string testo;
    // Left empty, a colour means that the cell must have none set, not that it goes unchecked.
    std::optional<ColoreRGB> sfondo = std::nullopt, colore = std::nullopt;
    // Starts from a default cell, so comparing with the result also fails when the grid sets some
    // other mark on the cell.
    operator CellaTabella() const {
        CellaTabella c;
        c.testo = testo;
        c.sfondo = sfondo;
        c.colore = colore;
        return c;
    }
};

}  // namespace

TEST(GabbiaFormazione, Griglia) {
    // The cage is filled by hand and its parts disagree on purpose of no sum: the rows add up to 7
    // and 10, the wheels to 11 and 12, the totals say 12 and 13. The "Tot" figures expected below
    // can thus come from totale alone.
    GabbiaFormazione c;
    c.gruppi = 2;
    c.profondita = 18;
    c.righe = {{10, 0, {5, 0}}, {9, 1, {2, 7}}, {8, 2, {0, 3}}};
    for (auto& w : c.perRuota) w = {1, 1};
    c.perRuota[0] = {3, 0};
    c.perRuota[9] = {0, 4};
    c.totale = {12, 13};
    const ColoreRGB F{240, 240, 240}, D{1, 2, 3}, Giallo{255, 255, 192};
    const ColoreRGB Blu = ColoriCelle::Blu, Grigio = ColoriCelle::Grigio, Scuro = ColoriCelle::GrigioScuro;
    const MembroFormazione& m = *TrovaMembroFormazione("Decine");

    const TabellaCelle t = CelleGabbia(m, 2, 18, &c, F, D);
    // One heading row and 18 rows of depth, although the cage has three records.
    ASSERT_EQ(t.righe, 19);
    // Record, age, two groups, a column of width 0, wheel name and the two groups again.
    ASSERT_EQ(t.colonne, 8);
    EXPECT_EQ(t.righeFisse, 0);
    EXPECT_EQ(t.colonneFisse, 0);
    EXPECT_FALSE(t.unisci);
    EXPECT_EQ(t.larghezze, (std::vector<int>{800, 450, 450, 450, 0, 450, 450, 450}));
    std::vector<int> altezze(19, 210);
    altezze[0] = 300;
    EXPECT_EQ(t.altezze, altezze);
    EXPECT_EQ(t.allineamenti, std::vector<AllineamentoColonna>(8, AllineamentoColonna::Centro));

    struct Caso {
        int r, c;
        // An expected cell with only a text must have no colours set.
        Attesa con, senza;  // with the cage's figures and before them
    };
    // Row r of the left part shows cage row r - 1, so row 3 is record 8. The age is there for the
    // full depth, even without a record: row 18 shows 17. A zero is written "0" on the left but
    // left blank among the wheels. On the right, rows 1 to 10 are the wheels, row 11 is "Tot" and
    // the rows below are filled with the background F.
    const std::vector<Caso> casi{
        {0, 0, {"", F, F}, {"", F, F}},
        {0, 1, {"", F, F}, {"", F, F}},
        {0, 2, {"De 0", Blu, F}, {"De 0", Blu, F}},
        {0, 3, {"De 1", Blu, F}, {"De 1", Blu, F}},
        {0, 4, {"", F, {}}, {"", F, {}}},
        {0, 5, {"", F, {}}, {"", F, {}}},
        {0, 6, {"De 0", Blu, F}, {"De 0", Blu, F}},
        {0, 7, {"De 1", Blu, F}, {"De 1", Blu, F}},
        {1, 0, {"10", Grigio, Giallo}, {"", Grigio, Giallo}},
        {1, 1, {"0", Scuro, Giallo}, {"0", Scuro, Giallo}},
        {1, 2, {"5"}, {""}},
        {1, 3, {"0"}, {""}},
        {3, 0, {"8", Grigio, Giallo}, {"", Grigio, Giallo}},
        {3, 3, {"3"}, {""}},
        {4, 0, {"", Grigio, Giallo}, {"", Grigio, Giallo}},  // beyond the records read
        {4, 1, {"3", Scuro, Giallo}, {"3", Scuro, Giallo}},
        {4, 2, {""}, {""}},
        {18, 1, {"17", Scuro, Giallo}, {"17", Scuro, Giallo}},
        {7, 4, {"", F}, {"", F}},
        {1, 5, {"BA", Scuro, Giallo}, {"BA", Scuro, Giallo}},
        {10, 5, {"VE", Scuro, Giallo}, {"VE", Scuro, Giallo}},
        {11, 5, {"Tot", Scuro, Giallo}, {"Tot", Scuro, Giallo}},
        {1, 6, {"3"}, {""}},
        {1, 7, {""}, {""}},  // no number of the group came out there
        {10, 6, {""}, {""}},
        {10, 7, {"4"}, {""}},
        {11, 6, {"12", D, ColoriCelle::Ciano}, {""}},
        {11, 7, {"13", D, ColoriCelle::Ciano}, {""}},
        {12, 5, {"", F}, {"", F}},
        {18, 7, {"", F}, {"", F}},
        {12, 2, {""}, {""}},
    };
    // A null cage stands for the grid before the computation: same size and marks, with the ages,
    // headings and wheel names already written.
    const TabellaCelle prima = CelleGabbia(m, 2, 18, nullptr, F, D);
    for (const auto& k : casi) {
        EXPECT_TRUE(t.at(k.r, k.c) == CellaTabella(k.con)) << k.r << "," << k.c << " \"" << t.testo(k.r, k.c) << "\"";
        EXPECT_TRUE(prima.at(k.r, k.c) == CellaTabella(k.senza)) << k.r << "," << k.c << " \"" << prima.testo(k.r, k.c) << "\"";
    }
    // The marks are the same with the figures and without.
    for (int r = 0; r < t.righe; ++r)
        for (int k = 0; k < t.colonne; ++k) {
            // Works on copies with the text emptied, so that the comparison covers the marks alone
            // and the grids stay as they were.
            CellaTabella a = t.at(r, k), b = prima.at(r, k);
            a.testo = b.testo = "";
            // These cells do differ: they take the colours D and Ciano with the figures, and have
            // none set before them.
            if (r == NumeroRuote + 1 && k >= 6) continue;  // "Tot" figures
            EXPECT_TRUE(a == b) << r << "," << k;
        }
}

}  // namespace QN_FILE_PROVA
