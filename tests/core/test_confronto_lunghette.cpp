// The long-list comparison: top-delay lines into lists, the single numbers, the marks of
// a row or clipboard comparison, the finder's points and the choice of the row to save.

#include <gtest/gtest.h>

#include <random>

#include "series/AnalisiSerie.h"
#include "series/ConfrontoLunghette.h"
#include "stats/RitardiAttuali.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(ConfrontoLunghette, RigheTop) {
    struct Caso {
        std::string riga;
        std::vector<std::string> campi;
        std::string ritardo;
    };
    const std::vector<Caso> casi = {
        {"12-34 Rit=105", {"12", "34 "}, "105"},
        {"12-45Rit=310", {"12", "45"}, "310"},
        {"1-2-3-4-5Rit=9", {"1", "2", "3", "4", "5"}, "9"},
        {"12-34", {"12", "34"}, ""},
        {"12-34 R", {"12", "34 "}, ""},
        {std::string(300, '7') + "-5Rit=77", {std::string(300, '7'), "5"}, "77"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga.substr(0, 20));
        const RigaTopDivisa d = DividiRigaTop(c.riga);
        EXPECT_EQ(d.campi, c.campi);
        EXPECT_EQ(d.ritardo, c.ritardo);
    }
    for (std::string_view fine : {"", "0-", "Rit", " 0", "00-1"}) EXPECT_TRUE(FineListaTop(fine)) << fine;
    for (std::string_view riga : {"1-2", "12-3", " 5-6"}) EXPECT_FALSE(FineListaTop(riga)) << riga;

    EXPECT_EQ(ValoreCella(" 34 "), 34);
    EXPECT_EQ(ValoreCella("a5"), 0);
    EXPECT_EQ(ValoreCella(std::string(40, '9')), 999999);
}

// A terni file with five fields keeps three; the list ends at a line reading 0 and is
// ordered by delay; an empty text gives no rows.
TEST(ConfrontoLunghette, ListeDaiFile) {
    const ListaTop l = CaricaListaTop("1-2-3-4-5Rit=7\r\n10-20-30Rit=90\r\n0-\r\n40-41-42Rit=500\r\n", 3);
    ASSERT_EQ(l.righe.size(), 2u);
    EXPECT_EQ(l.righe[0], (std::vector<std::string>{"90", "10", "20", "30"}));
    EXPECT_EQ(l.righe[1], (std::vector<std::string>{"7", "1", "2", "3"}));
    EXPECT_TRUE(CaricaListaTop("", 2).righe.empty());
    EXPECT_TRUE(CaricaListaTop("0-5Rit=3\n", 2).righe.empty());

    TabellaRitardiAttuali t;
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 10; ++w) t.ritardo[n][w] = 40;
    t.ritardo[5][3] = 25;   // smallest of 5: 25, listed
    t.ritardo[6][9] = 0;    // drawn in the last draw
    t.ritardo[7][1] = 25;
    t.ritardo[7][2] = 3;    // smallest of 7: 3
    const ListaTop e = ListaEstratti(t.ritardo);
    EXPECT_EQ(e.righe, (std::vector<std::vector<std::string>>{{"25", "5"}, {"3", "7"}, {"0", "6"}}));
}

TEST(ConfrontoLunghette, NumeriDegliAppunti) {
    EXPECT_EQ(NumeriAppunti("a5b6"), (std::vector<int>{5, 6}));
    EXPECT_EQ(NumeriAppunti(" - 12, 34 - 56"), (std::vector<int>{12, 34, 56}));
    EXPECT_EQ(NumeriAppunti("300 999999 7 0 91 8"), (std::vector<int>{7, 8}));
    std::string venticinque;
    for (int i = 1; i <= 25; ++i) venticinque += std::to_string(i) + " ";
    EXPECT_EQ(NumeriAppunti(venticinque).size(), 20u);
    EXPECT_TRUE(NumeriAppunti("nessun numero").empty());
}

// Five small lists: 12 in four of them, 34 in three ("34 " with a trailing space), 300
// in no range of numbers.
static std::array<ListaTop, NumeroListeTop> ListeDiProva() {
    std::array<ListaTop, NumeroListeTop> liste;
    liste[0] = {5, {{"9", "1", "2", "3", "4", "12"}}};
    liste[1] = {4, {{"8", "12", "13", "14", "15"}}};
    liste[2] = {3, {{"7", "34", "40", "41"}, {"6", "300", "42", "43"}}};
    liste[3] = {2, {{"5", "12", "34 "}, {"4", "50", "51"}}};
    liste[4] = {1, {{"3", "12"}, {"2", "34"}, {"1", "35"}}};
    return liste;
}

// The marks of a selection, a row comparison and a clipboard comparison.
TEST(ConfrontoLunghette, Segni) {
    ConfrontoTop c(ListeDiProva());
    EXPECT_FALSE(c.Confronta());
    c.Seleziona(3, 0);
    EXPECT_EQ(c.NumeriSelezionati(), (std::vector<int>{12, 34}));
    ASSERT_TRUE(c.Confronta());
    EXPECT_EQ(c.segno(0, 0, 5), Segno::Comune);
    EXPECT_EQ(c.segno(0, 0, 1), Segno::Nessuno);
    EXPECT_EQ(c.segno(1, 0, 1), Segno::Comune);
    EXPECT_EQ(c.segno(2, 0, 1), Segno::Comune);
    EXPECT_EQ(c.segno(2, 1, 1), Segno::Nessuno);  // 300 is no number
    EXPECT_EQ(c.segno(3, 0, 1), Segno::Selezionato);
    EXPECT_EQ(c.segno(4, 0, 1), Segno::Comune);
    EXPECT_EQ(c.segno(4, 1, 1), Segno::Comune);
    EXPECT_EQ(c.segno(4, 2, 1), Segno::Nessuno);

    // A new selection clears only the old row; earlier marks stay.
    c.Seleziona(0, 0);
    EXPECT_EQ(c.segno(3, 0, 1), Segno::Nessuno);
    EXPECT_EQ(c.segno(0, 0, 1), Segno::Selezionato);
    EXPECT_EQ(c.segno(1, 0, 1), Segno::Comune);

    c.ConfrontaAppunti(NumeriAppunti("x50y35"));
    EXPECT_FALSE(c.haSelezione());
    EXPECT_EQ(c.segno(0, 0, 1), Segno::Nessuno);
    EXPECT_EQ(c.segno(3, 1, 1), Segno::Comune);
    EXPECT_EQ(c.segno(3, 1, 2), Segno::Nessuno);
    EXPECT_EQ(c.segno(4, 2, 1), Segno::Comune);
    EXPECT_EQ(c.segno(1, 0, 1), Segno::Nessuno);
}

// Each list's grid: its rows as the list holds them under "Rit" and the list's title, the
// number cells coloured by their mark after a comparison, a new selection and the
// clipboard.
TEST(ConfrontoLunghette, GrigliaDelleListe) {
    ConfrontoTop c(ListeDiProva());
    const std::array<std::string, NumeroListeTop> titoli = {"Cinquine", "Quartine", "Terzine", "Ambi", "Est"};
    const auto coloreDi = [](Segno s) {
        return s == Segno::Selezionato ? ColoreRGB{255, 0, 0} : s == Segno::Comune ? ColoreRGB{0, 255, 255} : ColoreRGB{255, 255, 255};
    };
    const auto verifica = [&](const char* passo) {
        SCOPED_TRACE(passo);
        for (int g = 0; g < NumeroListeTop; ++g) {
            const TabellaCelle t = TabellaListaTop(c, g);
            const ListaTop& l = c.lista(g);
            ASSERT_EQ(t.righe, 1 + static_cast<int>(l.righe.size()));
            ASSERT_EQ(t.colonne, NumeriListaTop(g) + 1);
            EXPECT_EQ(t(0, 0), "Rit");
            EXPECT_EQ(t.larghezze[0], 580);
            for (int k = 1; k < t.colonne; ++k) {
                EXPECT_EQ(t(0, k), titoli[std::size_t(g)]);
                EXPECT_EQ(t.at(0, k).colore, (ColoreRGB{128, 0, 0}));
                EXPECT_EQ(t.larghezze[std::size_t(k)], 330);
            }
            for (std::size_t r = 0; r < l.righe.size(); ++r) {
                const int riga = static_cast<int>(r) + 1;
                for (int k = 0; k < t.colonne; ++k) EXPECT_EQ(t(riga, k), l.righe[r][std::size_t(k)]) << g << " " << r;
                EXPECT_FALSE(t.at(riga, 0).sfondo);
                for (int k = 1; k < t.colonne; ++k)
                    EXPECT_EQ(t.at(riga, k).sfondo, coloreDi(c.segno(g, static_cast<int>(r), k))) << g << " " << r << " " << k;
            }
        }
    };
    verifica("nessun segno");
    c.Seleziona(3, 0);
    c.Confronta();
    verifica("confronto");
    EXPECT_EQ(TabellaListaTop(c, 3).at(1, 1).sfondo, (ColoreRGB{255, 0, 0}));
    EXPECT_EQ(TabellaListaTop(c, 4).at(2, 1).sfondo, (ColoreRGB{0, 255, 255}));
    c.Seleziona(0, 0);
    verifica("nuova selezione");
    c.ConfrontaAppunti(NumeriAppunti("x50y35"));
    verifica("appunti");
    EXPECT_EQ(TabellaListaTop(c, 3).at(2, 1).sfondo, (ColoreRGB{0, 255, 255}));
}

// The finder's grid: the ranking row by row under the chosen group size, the clicked row
// red and the others light grey.
TEST(ConfrontoLunghette, GrigliaTrovaMigliore) {
    const std::vector<RigaMigliore> righe = {{" 1 2 3 4 5 ", "50", 8}, {" 1 2 3 4 60 ", "40", 7}};
    for (int scelta : {0, 1, 2}) {
        const TabellaCelle t = TabellaMigliori(righe, "Cinquina", scelta);
        ASSERT_EQ(t.righe, 3);
        EXPECT_EQ(t(0, 0), "Cinquina");
        EXPECT_EQ(t(0, 1), "Ritardo");
        EXPECT_EQ(t(0, 2), "Ambi Trovati");
        for (int r = 1; r < 3; ++r) {
            const RigaMigliore& m = righe[std::size_t(r - 1)];
            EXPECT_EQ(t(r, 0), m.testo);
            EXPECT_EQ(t(r, 1), m.ritardo);
            EXPECT_EQ(t(r, 2), std::to_string(m.punti));
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(t.at(r, k).sfondo, (r == scelta ? ColoreRGB{255, 0, 0} : ColoreRGB{224, 224, 224})) << scelta;
                EXPECT_EQ(t.at(r, k).colore, (ColoreRGB{0, 0, 255}));
            }
        }
    }
    const TabellaCelle vuota = TabellaMigliori({}, "Ambo");
    EXPECT_EQ(vuota.righe, 1);
    EXPECT_EQ(vuota(0, 0), "Ambo");
    // Three equal columns sharing the grid's 4695 twips less 100, rounded: 4595 / 3 = 1531.67.
    EXPECT_EQ(vuota.larghezze, (std::vector<int>(3, 1532)));
    EXPECT_EQ(vuota.colonneFisse, 0);
}

// The finder's points: the table of shared numbers, never the group's own row, an equal
// row of another list counted, the single numbers never.
TEST(ConfrontoLunghette, TrovaMigliore) {
    const std::vector<std::pair<int, int>> tabella = {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 6}, {5, 10}, {6, 0}, {7, 0}};
    for (auto [comuni, punti] : tabella) EXPECT_EQ(PuntiComuni(comuni), punti) << comuni;

    std::array<ListaTop, NumeroListeTop> liste;
    liste[0] = {5, {{"50", "1", "2", "3", "4", "5"}, {"40", "1", "2", "3", "4", "60"}}};
    liste[1] = {4, {}};
    liste[2] = {3, {{"30", "1", "2", "70"}}};
    liste[3] = {2, {{"20", "1", "2 "}, {"10", "80", "81"}}};
    liste[4] = {1, {{"5", "1"}, {"4", "2"}}};
    // Quintuple 1: 6 (four shared with row 2) + 1 (triple) + 1 (pair) = 8.
    // Quintuple 2: 6 + 1 + 1 = 8.
    EXPECT_EQ(TrovaSerieMigliore(liste, 0),
              (std::vector<RigaMigliore>{{" 1 2 3 4 5 ", "50", 8}, {" 1 2 3 4 60 ", "40", 8}}));
    // Pairs: "1 2 " shares 1-2 with both quintuples and the triple: 3 points; 80-81 none.
    EXPECT_EQ(TrovaSerieMigliore(liste, 3), (std::vector<RigaMigliore>{{" 1 2  ", "20", 3}}));
    // An equal row in another list counts.
    liste[2].righe.push_back({"29", "80", "81", "82"});
    EXPECT_EQ(TrovaSerieMigliore(liste, 3).back(), (RigaMigliore{" 80 81 ", "10", 1}));
    EXPECT_TRUE(TrovaSerieMigliore(liste, 1).empty());
}

TEST(ConfrontoLunghette, RigaDaSalvare) {
    const std::string scegli = "Selezionare una serie dall'elenco ";
    const std::vector<std::string> piena = {"", "Serie", "7 12 ", "7 40 "};
    const std::vector<std::string> vuota = {"", "Serie", "", ""};
    struct Caso {
        const std::vector<std::string>* testi;
        int riga;
        std::string messaggio, testo;
    };
    const std::vector<Caso> casi = {
        {&piena, -1, scegli, ""}, {&piena, 1, scegli, ""},      {&piena, 3, "", "7 40 "},
        {&piena, 9, scegli, ""},  {&vuota, 2, "Elaborare Ricerca", ""}, {&vuota, 3, "Elaborare Ricerca", ""},
    };
    for (const Caso& c : casi) {
        const auto r = RigaRicercaDaSalvare(*c.testi, c.riga);
        EXPECT_EQ(r.messaggio, c.messaggio) << c.riga;
        EXPECT_EQ(r.testo, c.testo) << c.riga;
    }
    EXPECT_EQ(RigaRicercaDaSalvare({"", "", "7 12 ", ""}, 3).messaggio, scegli);

    EXPECT_EQ(RigaMiglioreDaSalvare({"Cinquina"}, 1).messaggio, "Elaborare Ricerca ");
    EXPECT_EQ(RigaMiglioreDaSalvare({"Cinquina", " 1 2 "}, 0).messaggio, scegli);
    EXPECT_EQ(RigaMiglioreDaSalvare({"Cinquina", " 1 2 "}, 5).messaggio, scegli);
    EXPECT_EQ(RigaMiglioreDaSalvare({"Cinquina", " 1 2 "}, 1).testo, " 1 2 ");
}

// Any text through the four text readers: no crash, numbers only in range.
TEST(ConfrontoLunghette, TestiCasuali) {
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> byte(0, 255), lunghezza(0, 400);
    for (int i = 0; i < 2000; ++i) {
        std::string t(static_cast<std::size_t>(lunghezza(gen)), ' ');
        for (char& c : t) c = static_cast<char>(i % 2 ? byte(gen) : "0123456789-R \nit="[byte(gen) % 16]);
        (void)DividiRigaTop(t);
        for (int x : NumeriAppunti(t)) ASSERT_TRUE(x >= 1 && x <= 90);
        (void)CaricaListaTop(t, 1 + i % 5);
        (void)VociAnalisiDaTop(t);
        const auto file = VociAnalisiDaFile(t, "f");
        for (const auto& voce : file.voci)
            for (int x : PrelevaElementi(voce)) ASSERT_TRUE(x >= 0 && x <= 90);
    }
}

}  // namespace QN_FILE_PROVA
