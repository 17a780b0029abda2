// The SuperEnalotto archive: the line codec and the snapshot, the column analysis of the
// archive window, the board, the statistics tables, the entry of a draw and the changes
// to the file. Fast engines are checked against their literal twins on the real archive
// and on small files with 00 lines, damaged lines and draws without SuperStar.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "SuperReale.h"
#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/AnalisiColonne.h"
#include "superenalotto/IstantaneaSuper.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "superenalotto/ModificaSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "superenalotto/TabelloneSuper.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::IstantaneaSuperReale;

namespace {

// A file from its lines, CR LF ended.
std::string File(const std::vector<std::string>& righe) {
    // Each element, the last included, gets its own CR LF, so an empty string in the list becomes
    // a blank line and an empty list gives an empty text. Tests that need a bare LF or a text
    // without a final line end spell it out themselves.
    std::string t;
    for (const auto& r : righe) t += r + "\r\n";
    return t;
}

// Draw lines on consecutive days from 01/01/2020, one per line of numbers.
std::string Riga(int giorno, std::array<int, 6> n, int jolly, int star) {
    // The day runs from 1 to 28, the month moves on after 28 lines and the year after 336, so each
    // date exists in the calendar and the dates keep growing. `giorno` 28 gives 28/01/2020, 29
    // gives 01/02/2020 and 337 gives 01/01/2021. Neighbouring lines are therefore not one day
    // apart at a change of month.
    CampiSuper c;
    c.data = {static_cast<int16_t>(1 + (giorno - 1) % 28), static_cast<int16_t>(1 + ((giorno - 1) / 28) % 12),
              static_cast<int16_t>(2020 + (giorno - 1) / (28 * 12))};
    // The numbers are stored in the order given, not sorted. Several tests rely on this, because
    // the count of consecutive numbers depends on the stored order.
    for (int k = 0; k < 6; ++k) c.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(n[static_cast<std::size_t>(k)]);
    // Jolly and SuperStar are not checked here: a 0 is written as "00", which is how the tests
    // build a draw without SuperStar, or one whose Jolly is 0.
    c.jolly = static_cast<uint8_t>(jolly);
    c.superstar = static_cast<uint8_t>(star);
    return ComponiRigaSuper(c);
}

// The small archive of the board's rule examples: draw 1 without SuperStar; a 00 line
// that is not a draw; draw 3 repeats 10 of draw 2.
IstantaneaSuper ArchivioDegliEsempi() {
    return CostruisciIstantaneaSuper(File({
        Riga(1, {6, 5, 4, 3, 2, 1}, 7, 0),
        "02/01/2020 00 22 23 24 25 26 27 28",
        Riga(3, {10, 11, 12, 13, 14, 15}, 16, 90),
        Riga(4, {10, 21, 22, 23, 24, 25}, 26, 90),
    }));
}

// A random archive of `n` draws with a few 00 lines, damaged lines and draws without a
// SuperStar, the SuperStar starting only at line `primaStar`.
std::string ArchivioCasuale(int n, unsigned seme, int primaStar = 1) {
    // The seed makes a run repeatable with one standard library. The result of `std::shuffle` is
    // left to the library, so another one may build a different archive from the same seed. The
    // callers therefore compare two engines on it and expect no particular number.
    std::mt19937 g(seme);
    std::vector<std::string> righe;
    for (int i = 1; i <= n; ++i) {
        // Shuffling the 90 numbers and taking the first seven gives six distinct numbers and a
        // Jolly that is not among them. The SuperStar is drawn separately and may equal one of the
        // seven.
        std::vector<int> urna(90);
        std::iota(urna.begin(), urna.end(), 1);
        std::shuffle(urna.begin(), urna.end(), g);
        std::array<int, 6> sei{urna[0], urna[1], urna[2], urna[3], urna[4], urna[5]};
        // Below `primaStar` the generator is not called here, so changing `primaStar` shifts the
        // random sequence and changes the draws that follow, not just their SuperStar.
        int star = i >= primaStar ? 1 + static_cast<int>(g() % 90) : 0;
        if (g() % 17 == 0) star = 0;
        std::string r = Riga(i, sei, urna[6], star);
        if (g() % 41 == 0) r.replace(11, 2, "00");          // first number 00
        // The cut keeps the date and the first three numbers. It leaves 20 characters, so index 16
        // in the next step still exists when one line receives both changes.
        if (g() % 53 == 0) r = r.substr(0, 20);             // damaged: short
        if (g() % 59 == 0) r[16] = 'x';                     // damaged: not a digit
        righe.push_back(r);
    }
    return File(righe);
}

}  // namespace

// ---- the line codec and the snapshot ----

TEST(ArchivioSuper, RigaComeTabella) {
    // The fields are written and read back, so writer and reader are held to the same layout. A
    // date of 10 characters plus eight fields of a blank and two digits gives 10 + 8 * 3 = 34
    // characters.
    CampiSuper c;
    c.data = {14, 3, 2013};
    c.numeri = {5, 12, 33, 45, 67, 89};
    c.jolly = 1;
    c.superstar = 7;
    const std::string r = ComponiRigaSuper(c);
    EXPECT_EQ(r, "14/03/2013 05 12 33 45 67 89 01 07");
    ASSERT_EQ(r.size(), 34u);
    const auto letta = LeggiRigaSuper(r);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->numeri, c.numeri);
    EXPECT_EQ(letta->data, c.data);

    struct Caso {
        const char* riga;
        bool valida;
    };
    // Being readable as a line and being a draw are two different things. A first number 00 passes
    // here and is turned away later by `analizzabile`. Blanks after the 34 characters are
    // tolerated, any other extra character is not.
    const Caso casi[] = {
        {"14/03/2013 05 12 33 45 67 89 01 00", true},    // no SuperStar
        {"14/03/2013 00 12 33 45 67 89 01 07", true},    // first number 00: a line, not a draw
        {"14/03/2013 05 12 33 45 67 89 01 07   ", true}, // trailing blanks
        {"14/03/2013 05 12 33 45 67 89 01", false},      // short
        {"14/03/2013 05 12 3x 45 67 89 01 07", false},   // not a digit
        {"14/03/2013 05 12 33 45 67 91 01 07", false},   // above 90
        {"14-03-2013 05 12 33 45 67 89 01 07", false},   // date separators
        {"14/03/2013 05 12 33 45 67 89 01 077", false},  // one character too many
        {"", false},
    };
    // The reader answers with an empty optional for a line it refuses. The text of the line is
    // printed on failure, because the table has no other name for its cases.
    for (const auto& k : casi) EXPECT_EQ(LeggiRigaSuper(k.riga).has_value(), k.valida) << k.riga;
}

// The lines mix CR LF, a bare LF and a missing final line end, and hold one 00 line and one
// damaged line. This checks that neither kind of line is dropped, which would shift the number of
// every later one.
TEST(ArchivioSuper, IstantaneaIndiciEAnnuale) {
    const std::string testo = "30/12/2019 01 02 03 04 05 06 07 08\r\n"
                              "31/12/2019 11 12 13 14 15 16 17 00\n"      // LF only, no SuperStar
                              "02/01/2020 00 22 23 24 25 26 27 28\r\n"    // 00 line
                              "04/01/2020 31 32 3\r\n"                    // damaged
                              "07/01/2020 41 42 43 44 45 46 47 48";       // no final line end
    const IstantaneaSuper s = CostruisciIstantaneaSuper(testo);
    // `quante` counts lines, not draws: five here, though only three can be analysed.
    ASSERT_EQ(s.quante(), 5);
    // The yearly number starts again at 1 with the first line of a new year. It also counts the 00
    // line and the damaged one: the lines of 2020 are 1, 2 and 3, although only the third of them
    // is a draw.
    EXPECT_EQ(s.annuale, (std::vector<int32_t>{1, 2, 1, 2, 3}));
    EXPECT_EQ(s.primaDanneggiata, 4);
    // A damaged line still gives its date text, so the list of draws can show when it belongs.
    EXPECT_EQ(s.testoData(4), "04/01/2020");
    EXPECT_TRUE(s.analizzabile(1));
    EXPECT_TRUE(s.analizzabile(2));
    EXPECT_FALSE(s.analizzabile(3));
    EXPECT_FALSE(s.analizzabile(4));
    EXPECT_EQ(s.estrazione(2).superstar, 0);
    EXPECT_EQ(s.estrazione(5).numeri[5], 46);
    EXPECT_TRUE(s.sette[0].contiene(7));
    EXPECT_FALSE(s.sei[0].contiene(7));
    EXPECT_NE(TestoRigaDanneggiata(4).find("Impossibile Trovare colonna del SuperEnalotto\n"), std::string::npos);
}

TEST(ArchivioSuper, FileMancanteNonCreato) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Super.txt";
    // A missing file loads as an empty archive instead of an error, and loading must not leave an
    // empty file behind.
    EXPECT_EQ(CaricaIstantaneaSuper(f).quante(), 0);
    EXPECT_FALSE(std::filesystem::exists(f));
}

// Pins down the properties of the real archive that other tests lean on: no damaged line, a
// SuperStar in each draw, dates that strictly grow, and a Jolly outside the six. If the reference
// archive is replaced, a failure here explains failures further down.
TEST(ArchivioSuper, ArchivioRealeComeLoConosciamo) {
    const IstantaneaSuper& s = IstantaneaSuperReale();
    const auto righe = DividiRighe(qntest::TestoSuperReale());
    ASSERT_EQ(s.quante(), static_cast<int32_t>(righe.size()));
    EXPECT_EQ(s.primaDanneggiata, 0);
    int nonOrdinate = 0;
    for (int32_t i = 1; i <= s.quante(); ++i) {
        const CampiSuper& c = s.estrazione(i);
        EXPECT_GT(c.superstar, 0) << i;
        EXPECT_FALSE(s.sei[static_cast<std::size_t>(i - 1)].contiene(c.jolly)) << i;
        // Draws are kept as stored, and three of them are not in ascending order. That number
        // belongs to this very archive, and these draws matter because sorting them could change
        // their count of consecutive numbers.
        if (!std::is_sorted(c.numeri.begin(), c.numeri.end())) ++nonOrdinate;
        if (i > 1) { EXPECT_LT(s.estrazione(i - 1).data, c.data) << i; }
    }
    EXPECT_EQ(nonOrdinate, 3);
    EXPECT_EQ(VerificaSuperScaricato(qntest::TestoSuperReale()).valido, true);
    // Compared with itself, a copy must lose nothing, which shows that the comparison raises no
    // false alarm over a whole real archive.
    EXPECT_TRUE(ConfrontaCopiaSuper(qntest::TestoSuperReale(), qntest::TestoSuperReale()).nessuna());
}

// ---- column analysis ----

namespace {

// The window's per-draw step as written: every delay of the 518 classes grows, the hit
// class is zeroed and counted, then every historic is updated.
AnalisiColonne AnalisiLetterale(const IstantaneaSuper& s, int32_t prima) {
    // The slow twin of `AnalizzaColonne`: it visits all 518 classes at each draw, which are 7 even
    // counts (0 to 6), 6 counts of consecutive pairs (0 to 5) and 505 sums (21 to 525).
    AnalisiColonne a;
    auto passo = [](auto& tab, std::size_t colpita) {
        for (auto& c : tab) ++c.ritardo;
        // The delay is zeroed before the historic is updated, so a historic is the longest run of
        // draws without a hit. A class hit in draws 1 and 27 reaches 25 after draw 26, goes back
        // to 0 at draw 27 and keeps 25 as its historic.
        tab[colpita].ritardo = 0;
        ++tab[colpita].sortite;
        for (auto& c : tab)
            if (c.ritardo >= c.storico) c.storico = c.ritardo;
    };
    for (int32_t i = prima; i <= s.quante(); ++i) {
        // A 00 line or a damaged line is skipped before anything is counted, so it lengthens no
        // delay and `analizzate` counts draws alone.
        if (!s.analizzabile(i)) continue;
        const MisureColonna m = MisuraColonna(s.estrazione(i).numeri);
        ++a.analizzate;
        passo(a.pariDispari, static_cast<std::size_t>(m.pari));
        passo(a.consecutivi, static_cast<std::size_t>(m.consecutivi));
        // The sums are indexed from the smallest one: 21 is at 0, 22 at 1 and 525 at 504.
        passo(a.somme, static_cast<std::size_t>(m.somma - SommaMinima));
    }
    return a;
}

// Compares the three class tables of two analyses. The historic is compared just for classes that
// were hit: a class never hit is shown as "--", so the engines may hold different values there
// without any visible difference.
void StesseClassi(const AnalisiColonne& a, const AnalisiColonne& b, const std::string& dove) {
    auto uguali = [&](const auto& x, const auto& y, const char* nome) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            EXPECT_EQ(x[k].ritardo, y[k].ritardo) << dove << " " << nome << " " << k;
            EXPECT_EQ(x[k].sortite, y[k].sortite) << dove << " " << nome << " " << k;
            if (x[k].sortite > 0) { EXPECT_EQ(x[k].storico, y[k].storico) << dove << " " << nome << " " << k; }
        }
    };
    EXPECT_EQ(a.analizzate, b.analizzate) << dove;
    uguali(a.pariDispari, b.pariDispari, "pari");
    uguali(a.consecutivi, b.consecutivi, "consecutivi");
    uguali(a.somme, b.somme, "somme");
}

}  // namespace

TEST(AnalisiColonne, MisureDegliEsempi) {
    struct Caso {
        std::array<uint8_t, 6> numeri;
        int somma, pari, consecutivi;
        const char* split;
    };
    // A consecutive pair is a number followed, in stored order, by the next higher one. In 2 3 10
    // 11 12 40 these are 2-3, 10-11 and 11-12, hence 3. The same six stored the other way round
    // give 0, with sum and even count unchanged.
    const Caso casi[] = {
        {{1, 2, 3, 4, 5, 6}, 21, 3, 5, "3 - 3"},
        {{2, 3, 10, 11, 12, 40}, 78, 4, 3, "4 - 2"},
        {{40, 12, 11, 10, 3, 2}, 78, 4, 0, "4 - 2"},        // stored reversed: no pair
        {{54, 49, 73, 62, 55, 25}, 318, 2, 0, "2 - 4"},      // 27/06/2025 as stored: 54 and 55 are not neighbours
        {{85, 86, 87, 88, 89, 90}, 525, 3, 5, "3 - 3"},
    };
    for (const auto& c : casi) {
        const MisureColonna m = MisuraColonna(c.numeri);
        EXPECT_EQ(m.somma, c.somma);
        EXPECT_EQ(m.pari, c.pari);
        EXPECT_EQ(m.consecutivi, c.consecutivi);
        // The text puts the even count first and then 6 minus it, so 4 even numbers read "4 - 2".
        EXPECT_EQ(TestoPariDispari(m.pari), c.split);
    }
}

TEST(AnalisiColonne, RitardoEStoricoDegliEsempi) {
    // Sum 21 in the first analysed draw and 26 draws later, then silent for 10 draws; a
    // 00 line and a damaged line in between change nothing.
    std::vector<std::string> righe;
    // 37 draws and two extra lines make 39 lines. The other draws sum to 10 + 20 + 30 + 40 + 50 +
    // 61 = 211, so sum 21 comes up in draws 1 and 27 alone. The added lines repeat the date of the
    // draw before them, which the snapshot accepts.
    for (int i = 1; i <= 37; ++i) {
        if (i == 1 || i == 27) righe.push_back(Riga(i, {1, 2, 3, 4, 5, 6}, 7, 8));
        else righe.push_back(Riga(i, {10, 20, 30, 40, 50, 61}, 7, 8));
        if (i == 5) righe.push_back("05/01/2020 00 20 30 40 50 60 07 08");
        if (i == 9) righe.push_back("09/01/2020 01 02");
    }
    const IstantaneaSuper s = CostruisciIstantaneaSuper(File(righe));
    const AnalisiColonne a = AnalizzaColonne(s, 1);
    EXPECT_EQ(a.analizzate, 37);
    const ClasseAnalisi& c21 = a.somme[0];
    // Draws 28 to 37 are ten draws without sum 21, hence the delay. Between draws 1 and 27 there
    // are 25 draws without it, and that longer silence is the historic.
    EXPECT_EQ(c21.ritardo, 10);
    EXPECT_EQ(c21.storico, 25);
    EXPECT_EQ(c21.sortite, 2);
    EXPECT_EQ(a.somme[22 - SommaMinima].sortite, 0);        // never hit: shown "--"
    // A class never hit has been growing since the first analysed draw, so its delay equals the
    // number of draws analysed, not the number of lines.
    EXPECT_EQ(a.somme[22 - SommaMinima].ritardo, 37);
    EXPECT_FALSE(a.misure[5].has_value());                  // the 00 line (line 6)
    StesseClassi(a, AnalisiLetterale(s, 1), "sintetico");

    // One analysed draw 1 2 3 4 5 6.
    const AnalisiColonne uno = AnalizzaColonne(s, s.quante() - 10);
    EXPECT_EQ(uno.analizzate, 11);
    // With one analysed draw the class hit has delay 0 and the others delay 1, the smallest case
    // in which both states show.
    const AnalisiColonne solo = AnalizzaColonne(CostruisciIstantaneaSuper(File({Riga(1, {1, 2, 3, 4, 5, 6}, 7, 8)})), 1);
    EXPECT_EQ(solo.somme[0].ritardo, 0);
    EXPECT_EQ(solo.somme[0].sortite, 1);
    EXPECT_EQ(solo.somme[1].ritardo, 1);
    EXPECT_EQ(solo.pariDispari[3].sortite, 1);
    EXPECT_EQ(solo.consecutivi[5].sortite, 1);
}

TEST(AnalisiColonne, UgualeAlGemelloSullArchivioReale) {
    const IstantaneaSuper& s = IstantaneaSuperReale();
    for (int32_t prima : {1, 2, s.quante() - 299, s.quante()})
        StesseClassi(AnalizzaColonne(s, prima), AnalisiLetterale(s, prima), "prima " + std::to_string(prima));
    // Windows on a random archive start at the first line, inside it and two lines before the end,
    // so that 00 lines and damaged lines can fall before the window as well as in it.
    const IstantaneaSuper c = CostruisciIstantaneaSuper(ArchivioCasuale(400, 7));
    for (int32_t prima : {1, 100, 399}) StesseClassi(AnalizzaColonne(c, prima), AnalisiLetterale(c, prima), "casuale");
}

TEST(AnalisiColonne, OrdineDelleSommeConTrattini) {
    const IstantaneaSuper s = CostruisciIstantaneaSuper(
        File({Riga(1, {1, 2, 3, 4, 5, 6}, 7, 8), Riga(2, {1, 2, 3, 4, 5, 7}, 8, 9), Riga(3, {1, 2, 3, 4, 5, 6}, 7, 8)}));
    auto righe = RigheSomme(AnalizzaColonne(s, 1));
    // The second argument is the column: 0 the sum, 1 the delay, 2 the historic, 3 the hits. The
    // third is true for ascending order. Sums 21 and 22 have delays 0 and 1, and the other 503
    // have delay 3.
    OrdinaSomme(righe, 1, true);
    EXPECT_EQ(righe[0].somma, 21);   // delay 0
    EXPECT_EQ(righe[1].somma, 22);   // delay 1
    EXPECT_EQ(righe[2].somma, 23);   // delay 3, ties keep the sum order
    OrdinaSomme(righe, 2, true);     // historic: "--" after every number
    // Sums 21 and 22 both have historic 1, so their order here shows that ties keep the ascending
    // sums.
    EXPECT_EQ(righe[0].somma, 21);
    EXPECT_EQ(righe[1].somma, 22);
    EXPECT_EQ(righe.back().c.sortite, 0);
    OrdinaSomme(righe, 2, false);    // ... and before them descending
    EXPECT_EQ(righe[0].c.sortite, 0);
    // The "--" sorts as if it were larger than any number, so turning the order round moves those
    // rows from the bottom to the top and leaves a sum that was hit in the last row.
    EXPECT_GT(righe.back().c.sortite, 0);
}

// The draws list as the archive window shows it: a small file with a 00 line and a damaged
// line, spelt out cell by cell, and the real archive's last 300 draws against their fields.
TEST(AnalisiColonne, CelleDellElenco) {
    // The heading grid carries the widths, while the table of draws leaves its own widths empty.
    // Both must keep the same 14 columns, or the heading would no longer stand above its figures.
    const TabellaCelle h = IntestazioneElencoSuper();
    ASSERT_EQ(h.righe, 1);
    ASSERT_EQ(h.colonne, 14);
    EXPECT_EQ(h.righeFisse, 1);
    EXPECT_EQ(h.colonneFisse, 0);
    EXPECT_EQ(h.larghezze, (std::vector<int>{600, 745, 1100, 450, 450, 450, 450, 450, 450, 450, 450, 700, 700, 700}));
    EXPECT_EQ(h.altezze, (std::vector<int>{315}));
    EXPECT_EQ(h.allineamenti, std::vector<AllineamentoColonna>(14, AllineamentoColonna::Centro));

    const std::vector<std::string> titoli{"N°", "Annuale", "Data", "I", "II", "III", "IV", "V", "VI",
                                          "Jolly", "Star", "Som.", "Par/Dis", "Cons."};
    const IstantaneaSuper p = CostruisciIstantaneaSuper("30/12/2022 01 02 03 04 05 06 07 08\r\n"
                                                        "03/01/2023 10 12 13 14 15 17 09 00\r\n"
                                                        "05/01/2023 00 12 13 14 15 16 17 18\r\n"
                                                        "07/01/2023 21 22 2\r\n"
                                                        "10/01/2023 31 32 33 34 35 36 37 38\r\n");
    using Righe = std::vector<std::vector<std::string>>;
    struct Caso {
        int32_t prima;
        Righe attese;   // newest first, below the heading
    };
    // The damaged line shows the pieces that can be read from it ("21", "22", "2") and leaves the
    // rest blank. The 00 line shows its eight fields without sum, split or consecutive pairs. Draw
    // 2 sums to 10 + 12 + 13 + 14 + 15 + 17 = 81, with the pairs 12-13, 13-14 and 14-15.
    const Caso casi[] = {
        {1, Righe{{"5", "4", "10/01/2023", "31", "32", "33", "34", "35", "36", "37", "38", "201", "3 - 3", "5"},
                  {"4", "3", "07/01/2023", "21", "22", "2", "", "", "", "", "", "", "", ""},
                  {"3", "2", "05/01/2023", "00", "12", "13", "14", "15", "16", "17", "18", "", "", ""},
                  {"2", "1", "03/01/2023", "10", "12", "13", "14", "15", "17", "09", "00", "81", "3 - 3", "3"},
                  {"1", "1", "30/12/2022", "01", "02", "03", "04", "05", "06", "07", "08", "21", "3 - 3", "5"}}},
        {4, Righe{{"5", "4", "10/01/2023", "31", "32", "33", "34", "35", "36", "37", "38", "201", "3 - 3", "5"},
                  {"4", "3", "07/01/2023", "21", "22", "2", "", "", "", "", "", "", "", ""}}},
        {5, Righe{{"5", "4", "10/01/2023", "31", "32", "33", "34", "35", "36", "37", "38", "201", "3 - 3", "5"}}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.prima);
        const TabellaCelle t = TabellaElencoSuper(p, k.prima, AnalizzaColonne(p, k.prima));
        ASSERT_EQ(t.righe, int(k.attese.size()) + 1);
        ASSERT_EQ(t.colonne, 14);
        EXPECT_EQ(t.righeFisse, 1);
        EXPECT_TRUE(t.larghezze.empty());   // the grid keeps the widths fitted to the heading
        EXPECT_EQ(t.altezze.front(), 315);
        // The heading row is higher than the others, so its height is checked apart and the draws
        // are compared from the second entry on.
        EXPECT_EQ(std::vector<int>(t.altezze.begin() + 1, t.altezze.end()), std::vector<int>(k.attese.size(), 207));
        for (int c = 0; c < 14; ++c) EXPECT_EQ(t(0, c), titoli[std::size_t(c)]);
        for (int r = 1; r < t.righe; ++r)
            for (int c = 0; c < 14; ++c) EXPECT_EQ(t(r, c), k.attese[std::size_t(r - 1)][std::size_t(c)]) << r << "," << c;
    }
    // An empty archive: the heading alone.
    const IstantaneaSuper vuoto = CostruisciIstantaneaSuper("");
    EXPECT_EQ(TabellaElencoSuper(vuoto, 1, AnalizzaColonne(vuoto, 1)).righe, 1);

    // The real archive: every row holds its draw's fields and measures, and its colours.
    const IstantaneaSuper& s = IstantaneaSuperReale();
    // The last 300 lines, with both ends counted: `quante` - 299 up to `quante`. With the heading
    // that makes 301 rows.
    const int32_t prima = s.quante() - 299;
    const TabellaCelle t = TabellaElencoSuper(s, prima, AnalizzaColonne(s, prima));
    ASSERT_EQ(t.righe, 301);
    const auto due = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const ColoreRGB azzurro{192, 255, 255}, lilla{192, 192, 255};
    for (int r = 1; r < t.righe; ++r) {
        // Newest first: row 1 is the last line of the archive and row 300 is line `prima`.
        const int32_t i = s.quante() - r + 1;
        const CampiSuper& e = s.estrazione(i);
        const MisureColonna m = MisuraColonna(e.numeri);
        std::vector<std::string> attesa{std::to_string(i), std::to_string(s.annuale[std::size_t(i - 1)]), TestoDataSuper(e.data)};
        for (uint8_t x : e.numeri) attesa.push_back(due(x));
        for (std::string x : {due(e.jolly), due(e.superstar), std::to_string(m.somma), TestoPariDispari(m.pari),
                              std::to_string(m.consecutivi)})
            attesa.push_back(x);
        for (int c = 0; c < 14; ++c) {
            ASSERT_EQ(t(r, c), attesa[std::size_t(c)]) << r << "," << c;
            // Four columns have a background of their own: the number, the date, the Jolly and the
            // SuperStar. The others must hold no colour at all, so the expected value is an empty
            // optional and not white.
            const std::optional<ColoreRGB> sfondo = c == 0 ? std::optional(ColoriCelle::GialloChiaro)
                                                    : c == 2 || c == 9 ? std::optional(azzurro)
                                                    : c == 10 ? std::optional(lilla) : std::nullopt;
            ASSERT_EQ(t.at(r, c).sfondo, sfondo) << r << "," << c;
            ASSERT_FALSE(t.at(r, c).colore || t.at(r, c).grassetto);
        }
    }
}

// The three grids of the analysis page: their headings, the figures of each class with
// "--" for a class never hit, the sums in the order given with the heading of that order.
TEST(AnalisiColonne, CelleDellAnalisi) {
    const TabellaCelle pd = IntestazionePariDispari(), cons = IntestazioneConsecutivi(), som = IntestazioneSomme();
    struct Griglia {
        const TabellaCelle& t;
        int righe, colonneFisse, primaLarghezza;
        std::vector<std::string> intestazione, nomi;
    };
    // The row counts are one heading plus the classes: 1 + 7, 1 + 6 and 1 + 505. The first two
    // grids name their classes in a fixed first column. The third has no fixed column and starts
    // with blank cells, because its sums are filled in later in the chosen order.
    const Griglia griglie[] = {
        {pd, 8, 1, 500, {"", "Ritardo", "Storico", "Sortite"}, {"0 - 6", "1 - 5", "2 - 4", "3 - 3", "4 - 2", "5 - 1", "6 - 0"}},
        {cons, 7, 1, 500, {"", "Ritardo", "Storico", "Sortite"}, {"0", "1", "2", "3", "4", "5"}},
        {som, 506, 0, 800, {"Som. =", "Rit. »", "Sto. =", "Sor. ="}, {}},
    };
    for (const Griglia& g : griglie) {
        SCOPED_TRACE(g.righe);
        ASSERT_EQ(g.t.righe, g.righe);
        ASSERT_EQ(g.t.colonne, 4);
        EXPECT_EQ(g.t.righeFisse, 1);
        EXPECT_EQ(g.t.colonneFisse, g.colonneFisse);
        EXPECT_EQ(g.t.larghezze, (std::vector<int>{g.primaLarghezza, g.colonneFisse ? 700 : 800, g.colonneFisse ? 700 : 800,
                                                   g.colonneFisse ? 700 : 800}));
        EXPECT_EQ(g.t.allineamenti, std::vector<AllineamentoColonna>(4, AllineamentoColonna::Centro));
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.t(0, c), g.intestazione[std::size_t(c)]);
        for (int r = 1; r < g.righe; ++r) {
            // For the grid of the sums `nomi` is empty, so the expected text falls back to a blank
            // in each row.
            EXPECT_EQ(g.t(r, 0), r - 1 < int(g.nomi.size()) ? g.nomi[std::size_t(r - 1)] : std::string()) << r;
            for (int c = 1; c < 4; ++c) EXPECT_EQ(g.t(r, c), "") << r;
        }
    }

    // Sum 21 twice, 22 once: 23 and the others never, "--".
    const IstantaneaSuper s = CostruisciIstantaneaSuper(
        File({Riga(1, {1, 2, 3, 4, 5, 6}, 7, 8), Riga(2, {1, 2, 3, 4, 5, 7}, 8, 9), Riga(3, {1, 2, 3, 4, 5, 6}, 7, 8)}));
    const AnalisiColonne a = AnalizzaColonne(s, 1);
    // `CelleClassi` gives the three figures alone, without heading or class names. The draws have
    // 5, 4 and 5 consecutive pairs: class 5 is hit twice with delay 0 and historic 1, class 4 once
    // with delay 1, and the others have waited for all three draws.
    const TabellaCelle classi = CelleClassi(a.consecutivi);
    ASSERT_EQ(classi.righe, 6);
    ASSERT_EQ(classi.colonne, 3);
    const std::vector<std::vector<std::string>> attese{{"3", "--", "0"}, {"3", "--", "0"}, {"3", "--", "0"},
                                                       {"3", "--", "0"}, {"1", "1", "1"},  {"0", "1", "2"}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(classi(r, c), attese[std::size_t(r)][std::size_t(c)]) << r << "," << c;
    const IstantaneaSuper& reale = IstantaneaSuperReale();
    const AnalisiColonne ar = AnalizzaColonne(reale, 1);
    const TabellaCelle pari = CelleClassi(ar.pariDispari);
    ASSERT_EQ(pari.righe, 7);
    for (int r = 0; r < 7; ++r) {
        // The historic is expected as a number in each row, so this check also needs every even
        // count from 0 to 6 to have come up at least once in the real archive. A class never hit
        // would show "--".
        const ClasseAnalisi& c = ar.pariDispari[std::size_t(r)];
        EXPECT_EQ(pari(r, 0), std::to_string(c.ritardo));
        EXPECT_EQ(pari(r, 1), std::to_string(c.storico));
        EXPECT_EQ(pari(r, 2), std::to_string(c.sortite));
    }

    auto righe = RigheSomme(a);
    OrdinaSomme(righe, 1, true);
    // `CelleSomme` keeps the order of the rows it receives. Sorting comes first, and the loop
    // further down compares each cell with the row at the same place.
    const TabellaCelle somme = CelleSomme(righe);
    ASSERT_EQ(somme.righe, SommaMassima - SommaMinima + 1);
    ASSERT_EQ(somme.colonne, 4);
    const std::vector<std::vector<std::string>> prime{{"21", "0", "1", "2"}, {"22", "1", "1", "1"}, {"23", "3", "--", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(somme(r, c), prime[std::size_t(r)][std::size_t(c)]) << r << "," << c;
    for (int r = 0; r < somme.righe; ++r) {
        EXPECT_EQ(somme(r, 0), std::to_string(righe[std::size_t(r)].somma));
        EXPECT_EQ(somme.at(r, 0).sfondo, ColoriCelle::GrigioChiaro);
        for (int c = 1; c < 4; ++c) EXPECT_FALSE(somme.at(r, c).sfondo);
    }

    struct Titoli {
        int colonna;
        bool crescente;
        std::vector<std::string> attesi;
    };
    // The arrow marks the column in use: "»" for ascending and "«" for descending, while the other
    // three keep "=".
    const Titoli casi[] = {
        {0, true, {"Som. »", "Rit. =", "Sto. =", "Sor. ="}},
        {1, true, {"Som. =", "Rit. »", "Sto. =", "Sor. ="}},
        {2, false, {"Som. =", "Rit. =", "Sto. «", "Sor. ="}},
        {3, false, {"Som. =", "Rit. =", "Sto. =", "Sor. «"}},
    };
    for (const Titoli& k : casi) {
        const TabellaCelle t = TitoliSomme(k.colonna, k.crescente);
        ASSERT_EQ(t.righe, 1);
        ASSERT_EQ(t.colonne, 4);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(0, c), k.attesi[std::size_t(c)]) << k.colonna;
    }
}

// ---- the board ----

namespace {

// Compares two boards row by row, row d being delay d. A different number of rows ends the
// comparison at once, because the loop would otherwise read past the shorter board.
void StessoTabellone(const TabelloneSuper& a, const TabelloneSuper& b, const std::string& dove) {
    ASSERT_EQ(a.righe.size(), b.righe.size()) << dove;
    EXPECT_EQ(a.ritardoMassimoNumeri, b.ritardoMassimoNumeri) << dove;
    for (std::size_t d = 0; d < a.righe.size(); ++d) {
        EXPECT_EQ(a.righe[d].numeri, b.righe[d].numeri) << dove << " riga " << d;
        EXPECT_EQ(a.righe[d].star, b.righe[d].star) << dove << " riga " << d;
        EXPECT_EQ(a.righe[d].somma, b.righe[d].somma) << dove << " riga " << d;
    }
}

}  // namespace

TEST(TabelloneSuper, UgualeAlGemello) {
    const IstantaneaSuper& reale = IstantaneaSuperReale();
    const IstantaneaSuper casuale = CostruisciIstantaneaSuper(ArchivioCasuale(300, 11, 120));
    for (const IstantaneaSuper* s : {&reale, &casuale}) {
        const IndiceTabelloneSuper ix = IndicizzaTabelloneSuper(*s);
        // `v` counts draws, not lines. The literal twin is slow, so draws 1 to 5 are each checked
        // and then the step is 97: 102, 199 and so on. It falls back to 1 once `v` is within the
        // last five draws.
        for (int32_t v = 1; v <= ix.quante(); v += (v < 5 || v > ix.quante() - 5) ? 1 : 97)
            for (bool jolly : {false, true})
                for (ModoStar modo : {ModoStar::SoloConStar, ModoStar::OgniEstrazione}) {
                    const std::string dove = "v " + std::to_string(v) + (jolly ? " jolly" : "");
                    const TabelloneSuper t = CalcolaTabelloneSuper(ix, v, jolly, modo);
                    StessoTabellone(t, CalcolaTabelloneSuperLetterale(*s, v, jolly, modo), dove);
                    // The presences are computed from a board already built, so each engine is
                    // given the same `t` and a difference can come from this pass alone.
                    EXPECT_EQ(PresenzeTabelloneSuper(ix, *s, t), PresenzeTabelloneSuperLetterale(*s, t)) << dove;
                }
    }
}

TEST(TabelloneSuper, EsempiDellaRegola) {
    const IstantaneaSuper s = ArchivioDegliEsempi();
    const IndiceTabelloneSuper ix = IndicizzaTabelloneSuper(s);
    ASSERT_EQ(ix.quante(), 3);

    // A board as of draw `v` puts each number in the row of its delay. After draw 1 the numbers 1
    // to 6 are in row 0. The other 84 have never come up and take delay 1: they lengthen the board
    // by one row but are neither listed nor counted in it.
    const TabelloneSuper primo = CalcolaTabelloneSuper(ix, 1, false, ModoStar::OgniEstrazione);
    ASSERT_EQ(primo.righe.size(), 2u);                       // delays 0 and 1
    EXPECT_EQ(primo.righe[0].numeri, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(primo.righe[0].star, 0);
    EXPECT_EQ(primo.righe[1].somma, 0);
    EXPECT_EQ(primo.ritardoMassimoNumeri, 1);
    const TabelloneSuper conJolly = CalcolaTabelloneSuper(ix, 1, true, ModoStar::OgniEstrazione);
    // With the Jolly included, row 0 counts seven numbers and the Jolly fills the seventh place,
    // which is 0 without it.
    EXPECT_EQ(conJolly.righe[0].somma, 7);
    EXPECT_EQ(conJolly.righe[0].numeri[6], 7);

    const TabelloneSuper t = CalcolaTabelloneSuper(ix, 3, false, ModoStar::OgniEstrazione);
    EXPECT_EQ(t.righe[0].numeri, (std::array<uint8_t, 7>{10, 21, 22, 23, 24, 25, 0}));
    EXPECT_EQ(t.righe[0].star, 90);
    // Draw 2 had 10 to 15, but 10 came up again in draw 3 and moved to row 0. The five left close
    // up to the left and the free places hold 0.
    EXPECT_EQ(t.righe[1].numeri, (std::array<uint8_t, 7>{11, 12, 13, 14, 15, 0, 0}));
    EXPECT_EQ(t.righe[2].somma, 6);
    EXPECT_EQ(t.ritardoMassimoNumeri, 3);                    // the numbers never drawn
    // The presences pass puts 10 beside the other numbers of the draw before.
    const auto p = PresenzeTabelloneSuper(ix, s, t);
    EXPECT_EQ(p[1], (std::vector<uint8_t>{10}));
    // Row 1 of the board of draw 1 would belong to a draw before the first one, so there is
    // nothing to put back beside it.
    EXPECT_TRUE(PresenzeTabelloneSuper(ix, s, primo)[1].empty());

    // The blue marker follows the numbers' delays even when a SuperStar delay is longer:
    // SuperStar 50 in draw 1, then fifteen draws that hold every number once.
    std::vector<std::string> righe;
    righe.push_back(Riga(1, {1, 2, 3, 4, 5, 6}, 7, 50));
    for (int k = 0; k < 15; ++k)
        righe.push_back(Riga(2 + k, {6 * k + 1, 6 * k + 2, 6 * k + 3, 6 * k + 4, 6 * k + 5, 6 * k + 6}, 90 - 6 * k, 60));
    const IstantaneaSuper lungo = CostruisciIstantaneaSuper(File(righe));
    const TabelloneSuper l = CalcolaTabelloneSuper(IndicizzaTabelloneSuper(lungo), 16, false, ModoStar::OgniEstrazione);
    // Rows 0 to 15. Were a SuperStar that never came up given delay 16, as happens with numbers,
    // there would be 17 rows, so those do not lengthen the board.
    EXPECT_EQ(l.righe.size(), 16u);                          // SuperStar 50 has delay 15
    EXPECT_EQ(l.righe[15].star, 50);
    EXPECT_EQ(l.righe[15].somma, 0);
    // Numbers 1 to 6 are in draw 1 and again in draw 2, so their delay as of draw 16 is 14.
    // Together the fifteen draws hold all 90 numbers, so no number is left with the delay of one
    // never drawn.
    EXPECT_EQ(l.ritardoMassimoNumeri, 14);                   // the numbers of draw 2
}

// The board's grid: its heading row, then each engine row in its cells, the delay and
// count columns in the given colour on grey, the SuperStar on olive, the blue marker on
// the delay of the row the engine names.
TEST(TabelloneSuper, CelleDellaGriglia) {
    const TabellaCelle h = IntestazioneTabelloneSuper();
    ASSERT_EQ(h.righe, 1);
    ASSERT_EQ(h.colonne, 10);
    EXPECT_EQ(h.righeFisse, 1);
    EXPECT_EQ(h.larghezze, (std::vector<int>{650, 980, 980, 980, 980, 980, 980, 980, 750, 980}));
    const std::vector<std::string> titoli{"Rit >>", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star", "Somma"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(h(0, c), titoli[std::size_t(c)]);
        EXPECT_EQ(h.at(0, c).punti, c == 0 ? 8 : 10);
        EXPECT_EQ(h.at(0, c).carattere, "Verdana");
        EXPECT_EQ(h.allineamenti[std::size_t(c)], AllineamentoColonna::Centro);
    }
    EXPECT_FALSE(h.at(0, 0).colore);
    EXPECT_EQ(h.at(0, 7).colore, (ColoreRGB{0, 0, 255}));
    EXPECT_EQ(h.at(0, 9).colore, (ColoreRGB{255, 0, 0}));

    const ColoreRGB testo{250, 240, 230}, grigio{128, 128, 128}, oliva{192, 192, 0}, blu{0, 0, 255};
    const IstantaneaSuper& s = IstantaneaSuperReale();
    const IndiceTabelloneSuper ix = IndicizzaTabelloneSuper(s);
    // The first draw gives the shortest board, the last one is tried with the Jolly column in use,
    // and one from the middle covers the ordinary case.
    for (const auto& [v, jolly] : {std::pair{1, false}, std::pair{ix.quante(), true}, std::pair{ix.quante() / 2, false}}) {
        SCOPED_TRACE(v);
        const TabelloneSuper t = CalcolaTabelloneSuper(ix, v, jolly, ModoStar::OgniEstrazione);
        const TabellaCelle g = CelleTabelloneSuper(t, testo);
        ASSERT_EQ(g.righe, int(t.righe.size()));
        ASSERT_EQ(g.colonne, 10);
        // The engine uses 0 for an empty place, a missing SuperStar and an empty row, and the grid
        // shows all three as a blank. The delay column does not pass through here, so row 0 still
        // reads "0".
        const auto numero = [](int n) { return n > 0 ? std::to_string(n) : std::string(); };
        for (int d = 0; d < g.righe; ++d) {
            const RigaTabelloneSuper& r = t.righe[std::size_t(d)];
            ASSERT_EQ(g(d, 0), std::to_string(d));
            for (int c = 0; c < 7; ++c) ASSERT_EQ(g(d, c + 1), numero(r.numeri[std::size_t(c)])) << d << " " << c;
            ASSERT_EQ(g(d, 8), numero(r.star));
            ASSERT_EQ(g(d, 9), numero(r.somma));
            ASSERT_EQ(g.at(d, 0).sfondo, d == t.ritardoMassimoNumeri ? blu : grigio) << d;
            ASSERT_EQ(g.at(d, 9).sfondo, grigio);
            ASSERT_EQ(g.at(d, 0).colore, testo);
            ASSERT_EQ(g.at(d, 9).colore, testo);
            ASSERT_EQ(g.at(d, 8).sfondo, oliva);
            for (int c = 1; c <= 7; ++c) ASSERT_FALSE(g.at(d, c).sfondo || g.at(d, c).colore);
        }
    }
}

// The highlights of a refresh, on the small archive of the rule's examples (board as
// of draw 3: row 0 holds 10 21..25, row 1 11..15, row 2 the six of draw 1): each pass
// alone, then all of them in their order, each later one over the earlier.
TEST(TabelloneSuper, SegniDellAggiornamento) {
    const IstantaneaSuper s = ArchivioDegliEsempi();
    const IndiceTabelloneSuper ix = IndicizzaTabelloneSuper(s);
    const TabelloneSuper t = CalcolaTabelloneSuper(ix, 3, false, ModoStar::OgniEstrazione);
    const auto presenze = PresenzeTabelloneSuper(ix, s, t);
    // The colours of each pass are made up and differ from one another, so a cell painted by the
    // wrong pass cannot match by chance. Maroon and white are the text colours that the passes
    // choose themselves.
    constexpr ColoreRGB carta{255, 255, 255}, inchiostro{0, 0, 0}, livello5{1, 2, 3}, livello6{4, 5, 6}, presenza{7, 8, 9},
        pronostico{10, 11, 12}, marrone{128, 0, 0}, bianco{255, 255, 255}, grigio{128, 128, 128};
    struct Attesa {
        int riga, colonna;
        const char* testo;
        ColoreRGB sfondo, colore;
    };
    struct Caso {
        const char* nome;
        SegniTabelloneSuper segni;
        std::vector<Attesa> attese;
    };
    SegniTabelloneSuper base;
    // Without any highlight the refresh still paints columns 1 to 7 with these two colours, empty
    // cells included.
    base.sfondoNumeri = carta;
    base.testoNumeri = inchiostro;
    SegniTabelloneSuper sincroni = base;
    // The level is the count of the row minus one: index 4 is for rows of five numbers and index 5
    // for rows of six. On this board row 1 takes the first, rows 0 and 2 the second.
    sincroni.sincroni[4] = livello5;
    sincroni.sincroni[5] = livello6;
    SegniTabelloneSuper conPresenze = base;
    // The highlights keep a pointer to the presences, not a copy, so `presenze` must live as long
    // as they are used.
    conPresenze.presenze = &presenze;
    conPresenze.colorePresenze = presenza;
    SegniTabelloneSuper conPronostico = base;
    // 12, 21 and 10 stand on the board as numbers. 90 has come up just as a SuperStar, and the
    // olive cell checked at the end shows that the forecast does not mark that column.
    conPronostico.pronostico = {12, 21, 10, 90};
    conPronostico.colorePronostico = pronostico;
    // All passes together show their order: the synchronous level, then the presences, then the
    // forecast. In row 1, column 6 the 10 is written in white by the presences, and the forecast
    // then changes its background but not its text colour.
    SegniTabelloneSuper tutti = sincroni;
    tutti.presenze = &presenze;
    tutti.colorePresenze = presenza;
    tutti.pronostico = conPronostico.pronostico;
    tutti.colorePronostico = pronostico;
    const std::vector<Caso> casi = {
        {"base", base, {{0, 1, "10", carta, inchiostro}, {1, 6, "", carta, inchiostro}, {2, 7, "", carta, inchiostro}}},
        {"sincroni",
         sincroni,
         {{0, 1, "10", livello6, marrone}, {0, 6, "25", livello6, marrone}, {0, 7, "", carta, inchiostro},
          {1, 1, "11", livello5, marrone}, {1, 6, "", livello5, marrone}, {2, 1, "1", livello6, marrone}}},
        {"presenze", conPresenze, {{1, 5, "15", carta, inchiostro}, {1, 6, "10", presenza, bianco}, {1, 7, "", carta, inchiostro}}},
        {"pronostico",
         conPronostico,
         {{0, 1, "10", pronostico, inchiostro}, {0, 2, "21", pronostico, inchiostro}, {0, 3, "22", carta, inchiostro},
          {1, 2, "12", pronostico, inchiostro}}},
        {"tutti",
         tutti,
         {{0, 1, "10", pronostico, marrone}, {0, 3, "22", livello6, marrone}, {1, 6, "10", pronostico, bianco},
          {1, 2, "12", pronostico, marrone}, {2, 3, "3", livello6, marrone}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh grid, because `SegnaTabelloneSuper` changes the grid in
        // place and the marks of one case would stay for the next.
        TabellaCelle g = CelleTabelloneSuper(t, {250, 240, 230});
        SegnaTabelloneSuper(g, t, c.segni);
        for (const Attesa& a : c.attese) {
            const CellaTabella& x = g.at(a.riga, a.colonna);
            EXPECT_EQ(x.testo, a.testo) << a.riga << "," << a.colonna;
            EXPECT_EQ(x.sfondo, a.sfondo) << a.riga << "," << a.colonna;
            EXPECT_EQ(x.colore, a.colore) << a.riga << "," << a.colonna;
        }
        // The delays, the SuperStar and the count keep their own marks.
        EXPECT_EQ(g.at(1, 0).sfondo, grigio);
        EXPECT_EQ(g.at(0, 8).sfondo, (ColoreRGB{192, 192, 0}));
    }
}

// ---- statistics tables ----

TEST(StatisticaSuper, GruppiDellaTabella) {
    // The first eight numbers of a group rise by 11 (3, 14, 25 up to 80), but the ninth does not
    // follow that step: it is 11 for the third group and 88 for the tenth. A formula that just
    // adds 11 would miss it.
    const auto& cf = GruppiSuper(GruppoSuper::Controfigure).gruppi;
    EXPECT_EQ(cf[2], (std::vector<int>{3, 14, 25, 36, 47, 58, 69, 80, 11}));
    EXPECT_EQ(cf[9], (std::vector<int>{10, 21, 32, 43, 54, 65, 76, 87, 88}));
    EXPECT_EQ(cf[0].back(), 89);
    EXPECT_NE(std::find(cf[1].begin(), cf[1].end(), 90), cf[1].end());
    // 90 stands in for 0: it opens decina 0, ahead of 1 to 9, and belongs to cadenza 0, which is
    // the last group of its table.
    EXPECT_EQ(GruppiSuper(GruppoSuper::Decine).gruppi[0].front(), 90);
    EXPECT_EQ(GruppiSuper(GruppoSuper::Figure).gruppi[8].back(), 90);
    EXPECT_EQ(GruppiSuper(GruppoSuper::Cadenze).gruppi[9], (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(GruppiSuper(GruppoSuper::Cadenze).etichette.back(), "Cadenza 0");
    EXPECT_EQ(GruppiSuper(GruppoSuper::Decine).etichette.front(), "Decina 0");
    EXPECT_EQ(GruppiSuper(GruppoSuper::Controfigure).etichette.back(), "Controfigura 10");
}

TEST(StatisticaSuper, CaricamentoEIntervallo) {
    const IstantaneaSuper s = CostruisciIstantaneaSuper(File({
        Riga(1, {1, 2, 3, 4, 5, 6}, 0, 0),      // Jolly 0: loaded only without the Jolly
        "02/01/2020 01 02 03 04 05 00 07 08",   // a 0 among the six: never loaded
        "03/01/2020 01 02",                     // damaged
        Riga(4, {1, 2, 3, 4, 5, 6}, 7, 9),
    }));
    EXPECT_EQ(CaricaEstrazioniSuper(s, 1, 4, false).riga, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(CaricaEstrazioniSuper(s, 1, 4, true).riga, (std::vector<int32_t>{4}));
    struct Caso {
        int32_t righe, intervallo, inizio;
    };
    for (const Caso& c : {Caso{3000, 180, 2821}, Caso{1000, 180, 821}, Caso{100, 0, 1}, Caso{100, 500, 1},
                          Caso{100, 100, 1}, Caso{0, 180, 0}})
        EXPECT_EQ(InizioIntervalloSuper(c.righe, c.intervallo), c.inizio) << c.righe << " " << c.intervallo;
}

namespace {

// Compares ambo, terno and single number of each group. Pointers to the three results let one loop
// check them all, and the index printed last tells which one differs: 0, 1 or 2.
void StessiGruppi(const std::vector<RigaGruppo>& a, const std::vector<RigaGruppo>& b, const std::string& dove) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        const SorteSuper* x[] = {&a[k].ambo, &a[k].terno, &a[k].elemento};
        const SorteSuper* y[] = {&b[k].ambo, &b[k].terno, &b[k].elemento};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(x[i]->attuale, y[i]->attuale) << dove << " " << k << " " << i;
            EXPECT_EQ(x[i]->storico, y[i]->storico) << dove << " " << k << " " << i;
            EXPECT_EQ(x[i]->sortite, y[i]->sortite) << dove << " " << k << " " << i;
        }
    }
}

}  // namespace

TEST(StatisticaSuper, GruppiEFormazioniUgualiAlGemello) {
    const IstantaneaSuper& s = IstantaneaSuperReale();
    std::mt19937 g(5);
    std::vector<std::vector<int>> serie;
    for (int k = 0; k < 300; ++k) {
        std::vector<int> urna(90);
        std::iota(urna.begin(), urna.end(), 1);
        std::shuffle(urna.begin(), urna.end(), g);
        // Lengths go from 1 to 20 numbers, each fifteen times. The short ones cannot hold an ambo
        // or a terno at all, and the numbers stay shuffled, so neither engine may rely on sorted
        // input.
        urna.resize(1 + k % 20);
        serie.push_back(urna);
    }
    Avanzamento av;
    for (bool jolly : {false, true})
        for (auto [da, a] : {std::pair{1, s.quante()}, std::pair{s.quante() - 179, s.quante()}, std::pair{500, 500}}) {
            const EstrazioniCaricateSuper e = CaricaEstrazioniSuper(s, da, a, jolly);
            const std::string dove = std::to_string(da) + "-" + std::to_string(a) + (jolly ? " jolly" : "");
            for (GruppoSuper m : {GruppoSuper::Decine, GruppoSuper::Figure, GruppoSuper::Cadenze, GruppoSuper::Controfigure}) {
                const auto& mg = GruppiSuper(m);
                StessiGruppi(CalcolaGruppiSuper(e, mg.gruppi, mg.etichette, av),
                             CalcolaGruppiSuperLetterale(e, mg.gruppi, mg.etichette), dove + " " + mg.titolo);
            }
            // The free series have no labels, so the list of names is empty while there are 300
            // groups. Both engines must accept that.
            StessiGruppi(CalcolaGruppiSuper(e, serie, {}, av), CalcolaGruppiSuperLetterale(e, serie, {}), dove + " serie");
        }
}

TEST(StatisticaSuper, EsempiDeiGruppi) {
    // A draw whose Jolly and one number fall in one decina counts an ambo only with the Jolly.
    const IstantaneaSuper s = CostruisciIstantaneaSuper(File({Riga(1, {11, 22, 33, 44, 55, 66}, 12, 5),
                                                              Riga(2, {1, 2, 31, 41, 51, 61}, 70, 6)}));
    Avanzamento av;
    const auto& dec = GruppiSuper(GruppoSuper::Decine);
    const auto senza = CalcolaGruppiSuper(CaricaEstrazioniSuper(s, 1, 2, false), dec.gruppi, dec.etichette, av);
    const auto con = CalcolaGruppiSuper(CaricaEstrazioniSuper(s, 1, 2, true), dec.gruppi, dec.etichette, av);
    // Decina 1 holds 10 to 19. Draw 1 has just the 11 there, and the 12 that completes the ambo is
    // its Jolly.
    EXPECT_EQ(senza[1].ambo.sortite, 0);
    EXPECT_EQ(senza[1].ambo.attuale, 2);       // never: the range length ("--" shown)
    EXPECT_EQ(con[1].ambo.sortite, 1);
    EXPECT_EQ(con[1].ambo.attuale, 1);
    EXPECT_EQ(con[1].ambo.storico, 1);
    // Single numbers are counted one by one, not per draw: 1 and 2 in the same draw add two hits,
    // but make one ambo.
    EXPECT_EQ(senza[0].elemento.sortite, 2);   // 1 and 2 in decina 0 of draw 2
    EXPECT_EQ(senza[0].ambo.sortite, 1);
    // A range of one draw: current delays 0 or 1, historic equal to them.
    for (const auto& r : CalcolaGruppiSuper(CaricaEstrazioniSuper(s, 2, 2, false), dec.gruppi, dec.etichette, av))
        for (const SorteSuper* x : {&r.ambo, &r.terno, &r.elemento}) {
            // The only draw either hits the group, giving delay 0, or misses it, giving 1. With
            // nothing before it, the historic cannot differ from the current delay.
            EXPECT_LE(x->attuale, 1);
            EXPECT_EQ(x->storico, x->attuale);
        }
}

TEST(StatisticaSuper, RitardatariUgualiAlGemello) {
    const IstantaneaSuper& reale = IstantaneaSuperReale();
    const IstantaneaSuper casuale = CostruisciIstantaneaSuper(ArchivioCasuale(300, 3, 150));
    Avanzamento av;
    // An assertion inside this lambda leaves the lambda and not the test, so a table of the wrong
    // length does not stop the other comparisons.
    auto uguali = [](const std::vector<RigaRitardatari>& a, const std::vector<RigaRitardatari>& b, const std::string& d) {
        ASSERT_EQ(a.size(), b.size()) << d;
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].ritardo, b[k].ritardo) << d << " " << TestoRitardatario(a[k]);
            EXPECT_EQ(a[k].sortite, b[k].sortite) << d << " " << TestoRitardatario(a[k]);
            EXPECT_EQ(a[k].maiUscito, b[k].maiUscito) << d << " " << TestoRitardatario(a[k]);
        }
    };
    for (const IstantaneaSuper* s : {&reale, &casuale})
        for (bool jolly : {false, true})
            for (auto [da, a] : {std::pair{1, s->quante()}, std::pair{s->quante() - 179, s->quante()}, std::pair{100, 140}}) {
                const EstrazioniCaricateSuper e = CaricaEstrazioniSuper(*s, da, a, jolly);
                const TabelleRitardatari x = CalcolaRitardatariSuper(e, av);
                const TabelleRitardatari y = CalcolaRitardatariSuperLetterale(e);
                const std::string d = std::to_string(da) + "-" + std::to_string(a);
                uguali(x.ambi, y.ambi, d + " ambi");
                uguali(x.estratti, y.estratti, d + " estratti");
                uguali(x.star, y.star, d + " star");
                for (int h : {1, 7, 90}) {
                    const auto capo = CalcolaAmbiCapogiocoSuper(e, h);
                    ASSERT_EQ(capo.size(), 89u);
                    for (const auto& r : capo) {
                        // The pair table keeps the smaller number first, so the head and its
                        // partner are put in order before the search: head 7 with partner 1 is
                        // looked up as 1-7. The table by head number must repeat the figures of
                        // the full table.
                        const auto& p = x.ambi[static_cast<std::size_t>(
                            std::find_if(x.ambi.begin(), x.ambi.end(),
                                         [&](const RigaRitardatari& q) {
                                             return q.a == std::min<int>(h, r.b) && q.b == std::max<int>(h, r.b);
                                         }) - x.ambi.begin())];
                        EXPECT_EQ(r.ritardo, p.ritardo);
                        EXPECT_EQ(r.sortite, p.sortite);
                        EXPECT_EQ(r.maiUscito, p.maiUscito);
                    }
                }
            }
}

TEST(StatisticaSuper, EsempiDeiRitardatari) {
    const IstantaneaSuper s = CostruisciIstantaneaSuper(File({
        Riga(1, {1, 2, 3, 4, 5, 6}, 7, 0),
        Riga(2, {12, 20, 30, 40, 50, 60}, 45, 0),
        Riga(3, {11, 21, 31, 41, 51, 61}, 71, 9),
        Riga(4, {12, 22, 32, 42, 52, 62}, 72, 8),
    }));
    Avanzamento av;
    // A range of one draw, with and without the Jolly.
    for (bool jolly : {false, true}) {
        const TabelleRitardatari t = CalcolaRitardatariSuper(CaricaEstrazioniSuper(s, 1, 1, jolly), av);
        const auto usciti = std::count_if(t.ambi.begin(), t.ambi.end(), [](const auto& r) { return r.sortite == 1; });
        // Six numbers make 6 * 5 / 2 = 15 pairs, and with the Jolly seven make 7 * 6 / 2 = 21. The
        // remaining pairs must be marked as never out.
        EXPECT_EQ(usciti, jolly ? 21 : 15);
        EXPECT_TRUE(std::all_of(t.ambi.begin(), t.ambi.end(), [](const auto& r) { return r.sortite == 1 ? r.ritardo == 0 : r.maiUscito; }));
        // Single numbers do not carry the "never out" mark, even when they missed the whole range.
        // 90 is not in draw 1 and simply shows delay 1.
        EXPECT_FALSE(std::any_of(t.estratti.begin(), t.estratti.end(), [](const auto& r) { return r.maiUscito; }));
        EXPECT_EQ(t.estratti[0].ritardo, 0);
        EXPECT_EQ(t.estratti[89].ritardo, 1);
        // Draw 1 has no SuperStar, so the range has no draw to count from and all SuperStar rows
        // are marked as never out.
        EXPECT_TRUE(std::all_of(t.star.begin(), t.star.end(), [](const auto& r) { return r.maiUscito && r.sortite == 0; }));
    }
    // With the Jolly 45 and the number 12: the pair 12-45.
    const TabelleRitardatari j = CalcolaRitardatariSuper(CaricaEstrazioniSuper(s, 1, 4, true), av);
    auto coppia = [&](int a, int b) {
        return *std::find_if(j.ambi.begin(), j.ambi.end(), [&](const auto& r) { return r.a == a && r.b == b; });
    };
    // The 12 is among the six of draw 2 and the 45 is its Jolly. Draws 3 and 4 follow, hence delay
    // 2, although the 12 alone comes up again in draw 4.
    EXPECT_EQ(coppia(12, 45).sortite, 1);
    EXPECT_EQ(coppia(12, 45).ritardo, 2);
    EXPECT_EQ(TestoRitardatario(coppia(12, 45)), "12-45");
    // The SuperStar counts from the first draw that has one: 9 and 8 out, others delay 2.
    EXPECT_EQ(j.star[8].ritardo, 1);
    // Index 7 is number 8, drawn in the last draw. A SuperStar that did not come up has delay 2,
    // the draws from 3 on, and not 4. Since the range has some SuperStar, it is not marked as
    // never out.
    EXPECT_EQ(j.star[7].ritardo, 0);
    EXPECT_EQ(j.star[0].ritardo, 2);
    EXPECT_FALSE(j.star[0].maiUscito);
    // Head numbers 7 and 90: 89 partners, never the head itself.
    const auto e = CaricaEstrazioniSuper(s, 1, 4, false);
    for (int h : {7, 90}) {
        const auto capo = CalcolaAmbiCapogiocoSuper(e, h);
        ASSERT_EQ(capo.size(), 89u);
        EXPECT_TRUE(std::none_of(capo.begin(), capo.end(), [h](const auto& r) { return r.b == h; }));
    }
    // Here the head comes first in the text even when it is the larger number, unlike the pair
    // table, which would give 01-07.
    EXPECT_EQ(TestoRitardatario(CalcolaAmbiCapogiocoSuper(e, 7)[0]), "07-01");
    EXPECT_EQ(TestoRitardatario(CalcolaAmbiCapogiocoSuper(e, 90)[88]), "90-89");

    // Sorting by delay: "Mai Uscito" is the whole range, the longest.
    auto righe = j.ambi;
    // Column 0 is the delay. A pair that came up can reach 3 in these four draws, while one never
    // out has the full 4 and so leads the descending order.
    OrdinaRitardatari(righe, 0, false);
    EXPECT_TRUE(righe.front().maiUscito);
    OrdinaRitardatari(righe, 0, true);
    EXPECT_EQ(righe.front().ritardo, 0);
}

// ---- entry of a draw ----

TEST(EntrataSuper, AppuntiComeTabella) {
    struct Caso {
        const char* testo;
        CelleSuper celle;
        bool valide;
    };
    // The text is split into groups of digits, and whatever stands between them is a separator,
    // letters included. The first eight groups fill the cells as written and the rest is ignored.
    // A date in front therefore takes three cells, and the 2013 among them makes the cells
    // invalid.
    const Caso casi[] = {
        {"5 12 33 45 67 89 1 7", {"5", "12", "33", "45", "67", "89", "1", "7"}, true},
        {"5-12-33-45-67-89 J1 S7", {"5", "12", "33", "45", "67", "89", "1", "7"}, true},
        {"14/03/2013 5 12 33 45 67 89 1 7", {"14", "03", "2013", "5", "12", "33", "45", "67"}, false},
        {"5 12 33 45 67 89 1", {"5", "12", "33", "45", "67", "89", "1", ""}, false},
        {"5 12 33 45 67 89 1 7 9", {"5", "12", "33", "45", "67", "89", "1", "7"}, true},
        {"045,12,33,45,67,89,01,07", {"045", "12", "33", "45", "67", "89", "01", "07"}, true},
        {"", {}, false},
    };
    for (const auto& c : casi) {
        const CelleLette l = LeggiCelleSuper(c.testo);
        EXPECT_EQ(l.celle, c.celle) << c.testo;
        EXPECT_EQ(l.valide, c.valide) << c.testo;
    }
}

TEST(EntrataSuper, ControlliComeTabella) {
    // The last draw is of 12/03/2013 and the new date must be later. A date equal to it is refused
    // as well.
    const VincoliData dopoUltima{Data{12, 3, 2013}};
    struct Caso {
        CelleSuper celle;
        Data data;
        bool starZero;
        bool valido;
        const char* perche;
    };
    // Cells are compared by value, not as text: "5" and "05" are the same number and "045" is 45.
    // The Jolly must differ from the six, while the SuperStar may repeat one of them. A SuperStar
    // of zero passes just when `starZero` is set, as for a draw kept without one.
    const Caso casi[] = {
        {{"5", "12", "33", "45", "67", "89", "1", "7"}, {14, 3, 2013}, false, true, "buona"},
        {{"5", "12", "33", "45", "67", "05", "1", "7"}, {14, 3, 2013}, false, false, "5 e 05"},
        {{"5", "12", "33", "45", "67", "89", "12", "7"}, {14, 3, 2013}, false, false, "Jolly tra i sei"},
        {{"5", "12", "33", "45", "67", "89", "1", "12"}, {14, 3, 2013}, false, true, "SuperStar uguale a un numero"},
        {{"5", "12", "33", "45", "67", "89", "1", "0"}, {14, 3, 2013}, false, false, "SuperStar 0"},
        {{"5", "12", "33", "45", "67", "89", "1", ""}, {14, 3, 2013}, false, false, "SuperStar vuota"},
        {{"5", "12", "33", "45", "67", "89", "1", "00"}, {14, 3, 2013}, true, true, "SuperStar 00 mantenuta"},
        {{"5", "12", "33", "45", "67", "91", "1", "7"}, {14, 3, 2013}, false, false, "91"},
        {{"045", "12", "33", "46", "67", "89", "1", "7"}, {14, 3, 2013}, false, true, "045"},
        {{"5", "12", "33", "45", "67", "89", "1", "7"}, {12, 3, 2013}, false, false, "stessa data dell'ultima"},
        {{"5", "12", "33", "45", "67", "89", "1", "7"}, {30, 2, 2014}, false, false, "data inesistente"},
    };
    for (const auto& c : casi) {
        const EsitoEntrata e = ControllaEntrataSuper(c.celle, c.data, dopoUltima, c.starZero);
        EXPECT_EQ(e.valido, c.valido) << c.perche;
        // A refusal must begin with the common text, since `rfind` from position 0 matches at the
        // very start or not at all. What follows may vary with the reason.
        if (!e.valido) { EXPECT_EQ(e.messaggio.rfind(TestoDatiSuperNonConformi, 0), 0u) << c.perche; }
    }
    // Every field is written as two digits from its value: "045" can never widen the line.
    const EsitoEntrata e = ControllaEntrataSuper({"045", "12", "33", "46", "67", "89", "1", "7"}, {14, 3, 2013}, dopoUltima, false);
    EXPECT_EQ(ComponiRigaSuper(e.campi), "14/03/2013 45 12 33 46 67 89 01 07");
    const EsitoEntrata data = ControllaEntrataSuper({"5", "12", "33", "45", "67", "89", "1", "7"}, {1, 1, 2013}, dopoUltima, false);
    // A date that is too early must be refused with the date of the last draw in the message, so
    // that the user sees the bound.
    EXPECT_NE(data.messaggio.find("12/03/2013"), std::string::npos);
}

TEST(EntrataSuper, PaginaDeiRisultati) {
    struct Caso {
        const char* pagina;
        bool valido;
        Data data;
        CelleSuper celle;
        bool complete;
    };
    // The word CONCORSO is needed in capitals, as the last case shows, whereas Jackpot and Jolly
    // are also found in mixed case. A year of two digits is taken as 20xx, so 13 gives 2013.
    const Caso casi[] = {
        {"<p>CONCORSO N. 31 del 14/03/2013</p><b>Jackpot</b> 5 12 33 45 67 89 <i>Jolly</i> 1 <i>SuperStar</i> 7", true,
         {14, 3, 2013}, {"5", "12", "33", "45", "67", "89", "1", "7"}, true},
        {"CONCORSO 14/03/13 JACKPOT 5 12 33 45 67 89               JOLLY 1       SUPERSTAR 7", true, {14, 3, 2013},
         {"5", "12", "33", "45", "67", "89", "1", "7"}, true},
        // No "JACKPOT": only the Jolly and the SuperStar are read, the entry is incomplete.
        {"CONCORSO 14/03/2013 5 12 33 45 67 89 JOLLY 1 SUPERSTAR 7", true, {14, 3, 2013}, {"1", "7"}, false},
        // The numbers piece ends with a digit and the Jolly piece begins with one: they stay apart.
        {"CONCORSO 14/03/2013 JACKPOT 05 12 33 45 67 89 xxxxxxxxxxxx1JOLLY2 xxxxxSUPERSTAR7", true, {14, 3, 2013},
         {"05", "12", "33", "45", "67", "89", "1", "2"}, true},
        {"concorso 14/03/2013 JACKPOT 5 12 33 45 67 89 JOLLY 1 SUPERSTAR 7", false, {}, {}, false},
    };
    for (const auto& c : casi) {
        const PaginaSuper p = LeggiPaginaSuper(c.pagina);
        EXPECT_EQ(p.valido, c.valido) << c.pagina;
        if (!c.valido) {
            EXPECT_FALSE(p.errore.empty());
            // A refused page has nothing more to compare: its date and numbers have no meaning,
            // and a non-empty error text is all that is asked.
            continue;
        }
        EXPECT_EQ(p.data, c.data) << c.pagina;
        // The numbers of a page pass through the same reader as pasted text, so a page can be
        // valid and still give incomplete cells, as in the case without JACKPOT.
        const CelleLette l = LeggiCelleSuper(p.numeri);
        EXPECT_EQ(l.celle, c.celle) << c.pagina;
        EXPECT_EQ(l.valide, c.complete) << c.pagina;
    }
    // The question shows the text after CONCORSO as it was found, year of two digits and trailing
    // characters included, so the user confirms what the page really says.
    EXPECT_EQ(DomandaConcorso(LeggiPaginaSuper("CONCORSO 14/03/13 x")), "Data concorso : 14/03/13 x\nPrelevare Estrazione ? ");
    EXPECT_EQ(GiorniDelMese(2, 2024), 29);
    EXPECT_EQ(GiorniDelMese(2, 2023), 28);
    EXPECT_EQ(GiorniDelMese(4, 2023), 30);
    // 2000 can be divided by 400 and is a leap year, while 1900 can be divided by 100 but not by
    // 400 and is not.
    EXPECT_EQ(GiorniDelMese(2, 2000), 29);
    EXPECT_EQ(GiorniDelMese(2, 1900), 28);
}

// ---- changes to the file ----

TEST(ModificaSuper, RiscrittureENumerazione) {
    const std::string a = "01/01/2020 01 02 03 04 05 06 07 08", b = "03/01/2020 11 12 13 14 15 16 17 00",
                      c = "05/01/2020 21 22 23 24 25 26 27 28", x = "04/01/2020 31 32 33 34 35 36 37 38";
    const IstantaneaSuper s = CostruisciIstantaneaSuper(File({a, b, c}));
    EXPECT_EQ(TestoConRigaAggiunta(s, x), File({a, b, c, x}));
    EXPECT_EQ(TestoConRigaSostituita(s, 2, x), File({a, x, c}));
    EXPECT_EQ(TestoConRigaInserita(s, 2, x), File({a, b, x, c}));
    EXPECT_EQ(TestoConRigaInserita(s, 3, x), File({a, b, c, x}));
    EXPECT_EQ(TestoSenzaRiga(s, 1), File({b, c}));
    EXPECT_EQ(TestoSenzaRiga(s, 3), File({a, b}));
    // After deleting line 1 the draw that was line 2 is draw 1.
    EXPECT_EQ(CostruisciIstantaneaSuper(TestoSenzaRiga(s, 1)).righe[0], b);

    // Bounds of the date: a new draw comes after the last.
    const CelleSuper celle{"31", "32", "33", "34", "35", "36", "37", "00"};
    // The SuperStar of `celle` is "00" and zero is allowed, so the date alone decides the outcome
    // here.
    auto valida = [&](const VincoliData& v, Data d) { return ControllaEntrataSuper(celle, d, v, true).valido; };
    EXPECT_FALSE(valida(VincoliNuova(s), {5, 1, 2020}));
    EXPECT_TRUE(valida(VincoliNuova(s), {6, 1, 2020}));
}

TEST(ModificaSuper, GuastoPrimaDellaRinominaLasciaIlFile) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Super.txt";
    const std::string vecchio = File({"01/01/2020 01 02 03 04 05 06 07 08", "03/01/2020 11 12 13 14 15 16 17 00"});
    // The old file is written before any fault point is set, so each round of the loop starts from
    // a complete file.
    SostituisciFile(f, vecchio);
    const IstantaneaSuper s = CaricaIstantaneaSuper(f);
    for (const char* passo : {"scritto", "riserva", "giornale", "sostituzione"}) {
        // The hook receives the name of each step of the replacement, and throwing from it stops
        // the work there. Each of the four steps in the list comes before the new file takes the
        // place of the old one.
        ImpostaPuntoGuasto([passo](std::string_view p) {
            if (p == passo) throw ErroreFile("guasto simulato");
        });
        EXPECT_THROW(SostituisciFile(f, TestoSenzaRiga(s, 1)), ErroreFile) << passo;
        // The hook must be removed before the recovery, because it stays set until then and could
        // also hit the writes that follow, in this test or in later ones.
        ImpostaPuntoGuasto(nullptr);
        RecuperaCartella(t.str());
        // After the recovery the file must equal the old text byte by byte, whatever step failed.
        // The next round depends on it too, since it starts from this same file.
        EXPECT_EQ(LeggiTutto(f), vecchio) << passo;
    }
}

// A downloaded copy is refused only when it is damaged (a refusal names the line); a
// sound copy that lacks or changes local draws passes, and what it would take away is
// told: how many local draws it lacks, how many it changes, the first of them by date.
TEST(ModificaSuper, ScaricatoComeTabella) {
    const std::string buona = "01/01/2020 01 02 03 04 05 06 07 08";
    const std::string seconda = "03/01/2020 11 12 13 14 15 16 17 00";
    const std::string terza = "05/01/2020 21 22 23 24 25 26 27 01";
    const Data d1{1, 1, 2020}, d2{3, 1, 2020}, d3{5, 1, 2020};
    struct Caso {
        std::string testo;
        std::string locale;  // the local file
        const char* motivo;  // part of the refusal; nullptr: a sound copy
        PerditaCopia perdita;
    };
    // The copy comes first and the local file second. The expected loss is the draws missing, the
    // draws changed and the first date concerned: with the second draw changed and the third
    // missing it is 1, 1 and the date of the second. Draws that only the copy has, and local
    // damaged lines, are no loss.
    const Caso casi[] = {
        {File({buona, seconda}), File({buona, seconda}), nullptr, {}},
        {File({buona, seconda, terza}), File({buona}), nullptr, {}},                  // newer draws
        {File({buona, seconda}), "", nullptr, {}},                                    // no local file
        {File({buona, seconda, terza}), File({buona, terza}), nullptr, {}},           // a missing draw filled in
        {File({buona, seconda}), File({buona, "03/01/2020 xx"}), nullptr, {}},        // a damaged local line mended
        {File({buona, seconda}), File({buona, seconda, terza}), nullptr, {1, 0, d3}},
        // A blank last line of the local file is no draw.
        {File({buona, seconda}), File({buona, seconda, terza, ""}), nullptr, {1, 0, d3}},
        {File({buona, seconda}), File({buona, seconda, ""}), nullptr, {}},
        {File({buona, terza}), File({buona, seconda}), nullptr, {1, 0, d2}},
        {File({buona, "03/01/2020 11 12 13 14 15 16 17 09", terza}), File({buona, seconda}), nullptr, {0, 1, d2}},
        {File({"01/01/2020 01 02 03 04 05 07 06 08", seconda}), File({buona}), nullptr, {0, 1, d1}},
        // Lacking and changed together: the first by date, whichever it is.
        {File({"01/01/2020 01 02 03 04 05 07 06 08"}), File({buona, seconda, terza}), nullptr, {2, 1, d1}},
        {File({buona, "03/01/2020 11 12 13 14 15 16 17 09"}), File({buona, seconda, terza}), nullptr, {1, 1, d2}},
        {File({buona, "02/01/2020 11 12 13 14 15 16 17"}), File({buona}), "riga 2: non è una riga", {}},
        {"<html><body>404 Not Found</body></html>\r\n", "", "riga 1: non è una riga", {}},
        {File({seconda, buona}), File({buona}), "riga 2: le date non sono in ordine", {}},
        {File({buona, buona}), File({buona}), "riga 2: le date non sono in ordine", {}},
        {File({buona, "03/01/2020 11 12 13 14 15 11 17 00"}), File({buona}), "riga 2: i sei numeri", {}},
        {File({buona, "03/01/2020 11 12 13 14 15 16 12 00"}), File({buona}), "riga 2: Jolly", {}},
        {File({buona, "31/02/2020 11 12 13 14 15 16 17 00"}), File({buona}), "riga 2: data non valida", {}},
        {File({buona, "03/01/2020 00 12 13 14 15 16 17 00"}), File({buona}), "riga 2: i sei numeri", {}},
        {File({buona, "", seconda}), File({buona}), "riga 2: non è una riga", {}},
        {"", "", "vuoto", {}},
        {"\r\n  \r\n", File({buona}), "vuoto", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo + " / " + c.locale);
        const EsitoVerificaSuper e = VerificaSuperScaricato(c.testo);
        // Whether a copy is sound is judged from its own text, without the local file. What would
        // be lost is a separate question, asked just for a sound copy.
        EXPECT_EQ(e.valido, c.motivo == nullptr) << e.motivo;
        if (c.motivo) {
            EXPECT_NE(e.motivo.find(c.motivo), std::string::npos) << e.motivo;
            continue;
        }
        const PerditaCopia p = ConfrontaCopiaSuper(c.testo, c.locale);
        EXPECT_EQ(p.mancanti, c.perdita.mancanti);
        EXPECT_EQ(p.diverse, c.perdita.diverse);
        // The first date has a meaning just when something would be lost, so it is not looked at
        // otherwise.
        if (!c.perdita.nessuna()) { EXPECT_EQ(p.prima, c.perdita.prima); }
    }
}

// Blank lines at the end of Super.txt (the file ended twice, spaces left on the last
// line) are no draw and no damage for every reader: the snapshot, the count, the checks
// of the update, of a download (local file and server's) and of a backup; the next
// write drops them. A blank line between two draws is still damage.
TEST(SuperTxt, RigheVuoteAllaFine) {
    const std::string a = "02/01/2009 16 19 29 34 48 64 53 34", b = "03/01/2009 01 02 03 04 05 06 07 08",
                      c = "05/01/2009 11 12 13 14 15 16 17 18";
    struct {
        std::string testo;
        int32_t danneggiata;  // the first damaged line, 0 when none
    } const casi[] = {
        {a + "\r\n" + b + "\r\n\r\n", 0},
        {a + "\r\n" + b + "\r\n   \r\n\t\r\n\r\n", 0},
        {a + "\n" + b + "\n\n", 0},
        {a + "\r\n" + b, 0},
        {a + "\r\n\r\n" + b + "\r\n", 2},
    };
    for (const auto& k : casi) {
        const IstantaneaSuper s = CostruisciIstantaneaSuper(k.testo);
        EXPECT_EQ(s.primaDanneggiata, k.danneggiata) << k.testo;
        const bool sano = k.danneggiata == 0;
        EXPECT_EQ(VerificaTestoSuper(k.testo).valido, sano) << k.testo;
        // This check answers with an optional that holds the complaint, so an empty one means the
        // text is accepted. It must agree with the other readers on each case.
        EXPECT_EQ(!VerificaTestoArchivio("Super.txt", k.testo).has_value(), sano) << k.testo;
        // The rest builds on two sound draws, so the case with the blank line between them stops
        // here.
        if (!sano) continue;
        EXPECT_EQ(s.quante(), 2) << k.testo;
        // The new text is built again from the lines, so it ends them with CR LF even when the old
        // one had bare LF or no final line end, and the new draw directly follows the last real
        // one.
        EXPECT_EQ(TestoConRigaAggiunta(s, c), a + "\r\n" + b + "\r\n" + c + "\r\n") << k.testo;
        // As the local file a download must keep, and as the server's copy.
        EXPECT_TRUE(VerificaSuperScaricato(a + "\r\n" + b + "\r\n" + c + "\r\n").valido) << k.testo;
        EXPECT_TRUE(ConfrontaCopiaSuper(a + "\r\n" + b + "\r\n" + c + "\r\n", k.testo).nessuna()) << k.testo;
        EXPECT_TRUE(VerificaSuperScaricato(k.testo).valido) << k.testo;
        // The same text now plays the server's copy, against a local file with one draw: its blank
        // end must not count as a draw that changes or lacks anything.
        EXPECT_TRUE(ConfrontaCopiaSuper(k.testo, a + "\r\n").nessuna()) << k.testo;
        qntest::CartellaTemporanea t;
        std::filesystem::create_directories(t / "Archivio");
        // The archive is looked for in the subfolder "Archivio" of the folder given, so that
        // folder is created before the file is written.
        SostituisciFile(t / "Archivio/Super.txt", k.testo);
        AccessoEstrazioni accesso;
        accesso.ImpostaCartella(t.str());
        // The count is read from the file on disk and left in `NumeroEstrazioniSuper`, so the
        // folder has to be set before this call.
        accesso.ContaEstrazioniSuper();
        EXPECT_EQ(accesso.NumeroEstrazioniSuper, 2) << k.testo;
    }
}

}  // namespace QN_FILE_PROVA
