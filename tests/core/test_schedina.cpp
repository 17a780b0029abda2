// The play tickets: where the numbers lie on the Lotto ticket and where a mark prints,
// the widths of the dots, the ticket settings a window starts from, the numbers taken
// from a text handed over for play, and the printed listing of a development.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "systems/ElencoSviluppo.h"
#include "systems/Schedina.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

TEST(Schedina, PostiDeiNumeriSullaSchedinaLotto) {
    const GrigliaSchedina& g = SchedinaLotto().griglia;
    struct Caso {
        int n;
        double x, y;
    };
    // The expected centres follow rows of fifteen, 0.612 apart across and 0.45 apart down. For
    // example, 44 is the 14th number of the third row: x = 0.682 + 13 * 0.612 = 8.638 and y = 2.50
    // + 2 * 0.45 = 3.40.
    for (const Caso& c : {Caso{1, 0.682, 2.50}, Caso{15, 9.250, 2.50}, Caso{16, 0.682, 2.95}, Caso{90, 9.250, 4.75},
                          Caso{44, 8.638, 3.40}, Caso{61, 0.682, 4.30}}) {
        const auto p = PosizioneNumero(g, c.n);
        // Stops the test when a number has no place, since the next two lines dereference the
        // result.
        ASSERT_TRUE(p) << c.n;
        EXPECT_NEAR(p->x, c.x, 1e-9) << c.n;
        EXPECT_NEAR(p->y, c.y, 1e-9) << c.n;
    }
    for (int n : {0, -3, 91, 1000}) EXPECT_FALSE(PosizioneNumero(g, n)) << n;

    // Every number has a place of its own, inside the ticket.
    std::vector<SegnoSchedina> posti;
    for (int n = 1; n <= 90; ++n) {
        const SegnoSchedina p = *PosizioneNumero(g, n);
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, SchedinaLotto().larghezza);
        EXPECT_LT(p.y, SchedinaLotto().altezza);
        // Two places clash only when both distances are under 0.3: neighbours in a row share their
        // y and neighbours in a column share their x, so testing either distance alone would
        // reject a good grid.
        for (const SegnoSchedina& q : posti) EXPECT_FALSE(std::abs(p.x - q.x) < 0.3 && std::abs(p.y - q.y) < 0.3) << n;
        posti.push_back(p);
    }
}

TEST(Schedina, UnSegnoStampaAlSuoPostoSpostatoDaiMargini) {
    const SegnoSchedina uno = *PosizioneNumero(SchedinaLotto().griglia, 1);
    const PuntoStampa p = PosizioneStampa(uno, 0, 0);
    // Positions come out in twips at 567 to the centimetre: 0.682 * 567 = 386.694, hence the wider
    // tolerance here, while 2.50 * 567 is exactly 1417.5.
    EXPECT_NEAR(p.x, 386.7, 0.01);
    EXPECT_NEAR(p.y, 1417.5, 1e-9);
    // A top margin of 50 hundredths moves the dot 283.5 twips down; a negative one up.
    EXPECT_NEAR(PosizioneStampa(uno, 0, 50).y - p.y, 283.5, 1e-9);
    EXPECT_NEAR(PosizioneStampa(uno, 0, -50).y - p.y, -283.5, 1e-9);
    EXPECT_NEAR(PosizioneStampa(uno, 50, 0).x - p.x, 283.5, 1e-9);
    EXPECT_NEAR(PosizioneStampa(uno, 50, 0).y, p.y, 1e-9);
    // A mark on the picture's top edge prints like any other.
    EXPECT_NEAR(PosizioneStampa({2, 0}, 0, 0).x, 1134, 1e-9);
    EXPECT_NEAR(PosizioneStampa({2, 0}, 0, 0).y, 0, 1e-9);
}

TEST(Schedina, LarghezzeDeiPunti) {
    struct Caso {
        int dimensione, schermo, carta;
    };
    // The screen widths agree with two thirds of the size rounded to the nearest whole (8 gives
    // 5.33, so 5; 10 gives 6.67, so 7); the paper widths are three times the size.
    for (const Caso& c : {Caso{5, 3, 15}, Caso{6, 4, 18}, Caso{8, 5, 24}, Caso{10, 7, 30}, Caso{20, 13, 60}}) {
        EXPECT_EQ(LarghezzaSegnoSchermo(c.dimensione), c.schermo) << c.dimensione;
        EXPECT_EQ(LarghezzaPuntoStampa(c.dimensione), c.carta) << c.dimensione;
    }
}

TEST(Schedina, ValoriInizialiNegliIntervalliDelleBarre) {
    struct Caso {
        int punto;
        double superiore, sinistro;
        ValoriSchedina atteso;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sizes are held to 5..20 and margins to -2000..2000, so 1e12 ends at the limit and NaN
    // becomes 0. Halves round to the even number: 12.5 gives 12, 13.5 gives 14 and -0.5 gives 0.
    for (const Caso& c : {Caso{15, 0, -25, {15, 0, -25}}, Caso{8, 50, 120.4, {8, 50, 120}},
                          Caso{2, 2500, -2001, {5, 2000, -2000}}, Caso{255, -1e12, 1e12, {20, -2000, 2000}},
                          Caso{0, 12.5, 13.5, {5, 12, 14}}, Caso{20, nan, -0.5, {20, 0, 0}}}) {
        Impostazioni imp;
        imp.PuntoSchedina = static_cast<uint8_t>(c.punto);
        imp.MargineSuperioreSchedina = c.superiore;
        imp.MargineSinistroSchedina = c.sinistro;
        const ValoriSchedina v = SchedinaLotto().valori(imp);
        EXPECT_EQ(v.dimensione, c.atteso.dimensione) << c.punto;
        EXPECT_EQ(v.margineSuperiore, c.atteso.margineSuperiore) << c.superiore;
        EXPECT_EQ(v.margineSinistro, c.atteso.margineSinistro) << c.sinistro;
    }
}

TEST(Schedina, NumeriDaUnTestoPerLaGiocata) {
    // In the cases below a letter ends the reading, so "12-45Rit=310" never reaches 310 and
    // "R5-6-" gives nothing. Numbers outside 1..90 are skipped without ending it, and a long run
    // of digits such as 1234567 is dropped whole, not cut into smaller numbers. Repeats stay.
    struct Caso {
        std::string testo;
        std::vector<int> numeri;
    };
    std::string lungo;
    std::vector<int> primi90;
    // Writes 1 to 90 and then 1 to 30 again, with spaces and commas alternating. The reader must
    // return just the first 90 of these 120 numbers; as "5 - 5 - " keeps both fives, that cut
    // comes from a limit and not from dropping repeats.
    for (int i = 0; i < 120; ++i) {
        const int n = i % 90 + 1;
        lungo += std::to_string(n) + (i % 2 ? "," : " ");
        if (primi90.size() < 90) primi90.push_back(n);
    }
    ASSERT_GE(lungo.size(), 300u);
    for (const Caso& c : std::vector<Caso>{
             {"5-12-33-    S_7", {5, 12, 33}},
             {"5 - 12 - 33", {5, 12, 33}},  // the last number counts too
             {"5 - 12 - 33 - ", {5, 12, 33}},
             {"R5-6-", {}},
             {"0 - 95 - 7", {7}},
             {"", {}},
             {"senza numeri", {}},
             {"12-45Rit=310", {12, 45}},
             {"007 - 1234567 - 9", {7, 9}},
             {"5 - 5 - ", {5, 5}},
             {lungo, primi90},
         })
        EXPECT_EQ(NumeriPerSchedina(c.testo), c.numeri) << c.testo;

    const std::vector<int> lista{0, 7, 91, 90, -1, 1};
    // The explicit span selects the overload that takes a list, which applies the same 1..90 range
    // and keeps the order given.
    EXPECT_EQ(NumeriPerSchedina(std::span<const int>(lista)), (std::vector<int>{7, 90, 1}));
}

TEST(Schedina, SegniSenzaLimiteEUnaSolaRegola) {
    // Built without arguments, the set has no mark limit and refuses marks at y = 0.
    SegniSchedina s;
    EXPECT_TRUE(s.Vuota());
    // The top edge is where an empty place lies: no mark there.
    EXPECT_FALSE(s.Aggiungi({3.0, 0.0}));
    EXPECT_TRUE(s.Vuota());
    // The same spot each time: repeated marks are all stored, not merged.
    for (int i = 0; i < 1500; ++i) s.Aggiungi({1.0, 1.0});
    EXPECT_EQ(s.Quanti(), 1500u);
    // A number with no place on the grid adds nothing and reports false.
    EXPECT_FALSE(s.AggiungiNumero(SchedinaLotto().griglia, 95));
    EXPECT_TRUE(s.AggiungiNumero(SchedinaLotto().griglia, 16));
    EXPECT_EQ(s.Segni().back(), *PosizioneNumero(SchedinaLotto().griglia, 16));
    s.Cancella();
    EXPECT_TRUE(s.Vuota());
}

TEST(ElencoSviluppo, PagineDi45PoiDi46) {
    // Replays the printing loop: the page question is asked before each row is counted, with rows
    // numbered from 1. The list starts with one page already open, so row 1 must not ask for
    // another.
    const auto pagine = [](std::size_t righe) {
        std::vector<std::size_t> perPagina{0};
        for (std::size_t n = 1; n <= righe; ++n) {
            if (NuovaPaginaElenco(n, RighePrimaPaginaLotto, RigheAltrePagineLotto)) perPagina.push_back(0);
            ++perPagina.back();
        }
        return perPagina;
    };
    EXPECT_EQ(pagine(9), (std::vector<std::size_t>{9}));
    EXPECT_EQ(pagine(45), (std::vector<std::size_t>{45}));
    EXPECT_EQ(pagine(46), (std::vector<std::size_t>{45, 1}));
    EXPECT_EQ(pagine(100), (std::vector<std::size_t>{45, 46, 9}));
    // 45 + 46 + 46 = 137 fills the third page exactly, and no empty page follows; row 138 is what
    // opens the fourth.
    EXPECT_EQ(pagine(137), (std::vector<std::size_t>{45, 46, 46}));
    EXPECT_EQ(pagine(138), (std::vector<std::size_t>{45, 46, 46, 1}));
}

TEST(ElencoSviluppo, RigheEIntestazioneLotto) {
    // The row number is padded to two digits at least, so from 100 on the arrow shifts one place
    // right.
    EXPECT_EQ(RigaElencoLotto(1, "5-12-23"), "01   ---->   5-12-23");
    EXPECT_EQ(RigaElencoLotto(9, "1-2"), "09   ---->   1-2");
    EXPECT_EQ(RigaElencoLotto(10, "1-2"), "10   ---->   1-2");
    EXPECT_EQ(RigaElencoLotto(100, "3-17-44"), "100   ---->   3-17-44");

    DatiIntestazioneLotto d;
    // Day, month, year: printed as 07/01/2025.
    d.oggi = {7, 1, 2025};
    d.azienda = "Azienda";
    d.sitoWeb = "www.esempio.it";
    d.titolo = "Sistemi Ridotti Lotto";
    d.sistema = "7 numeri in 7 terzine a garanzia ambo con 2 estratti";
    // The leading space belongs to the data; with the two that follow the label it makes the three
    // expected before the 5.
    d.elementi = " 5 12 23 34 45 67 89";
    const IntestazioneElenco i = IntestazioneElencoLotto(2, d);
    EXPECT_EQ(i.sopra, (std::vector<std::string>{"Pagina:  2 ", "07/01/2025   Quendrixnova    Azienda   <www.esempio.it>"}));
    // The vectors are compared element by element, so the number and position of the blank lines
    // are part of the expected layout.
    EXPECT_EQ(i.sotto, (std::vector<std::string>{"", "Sistemi Ridotti Lotto", "", "", "", d.sistema, "",
                                                 "Elementi:   5 12 23 34 45 67 89", "", "", "RERUDERU", "", ""}));
}

}  // namespace

}  // namespace QN_FILE_PROVA
