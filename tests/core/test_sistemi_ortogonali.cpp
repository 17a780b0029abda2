// The SuperEnalotto system builder's engine: forecast, catalogue, the integral, immediate
// and reduced developments (against literal twins and small data files), the five
// conditions, the costs and "Elabora" before and after its run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>

#include "GemelliOrtogonali.h"
#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "systems/FileRiduttore.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/FileImmediati.h"
#include "systems/VoceSistema.h"
#include "systems/StatoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Takes the numbers themselves, not two bounds; ranges are built by Intervallo.
std::vector<uint8_t> Da(std::initializer_list<int> l) {
    std::vector<uint8_t> v;
    for (int x : l) v.push_back(static_cast<uint8_t>(x));
    return v;
}

// Both ends are included, so Intervallo(41, 40 + n) has n numbers; the result is empty when the
// first bound is above the second.
std::vector<uint8_t> Intervallo(int da, int a) {
    std::vector<uint8_t> v;
    for (int x = da; x <= a; ++x) v.push_back(static_cast<uint8_t>(x));
    return v;
}

// Copies the columns in stored order, so comparing the result with another list checks the order
// as well as the contents.
std::vector<std::vector<uint8_t>> Tutte(const ColonneOrtogonali& c) {
    std::vector<std::vector<uint8_t>> v;
    for (std::size_t i = 0; i < c.Quante(); ++i) v.emplace_back(c.Colonna(i).begin(), c.Colonna(i).end());
    return v;
}

// A builder whose forecast is `numeri`, picked on the grid one cell at a time.
void Scegli(StatoOrtogonale& s, const std::vector<uint8_t>& numeri) {
    // Number n lies in row (n - 1) / 10 + 1 and column (n - 1) % 10 + 1: 24 is row 3, column 4.
    // Clicks toggle, so a number already chosen would be removed. A failed assertion leaves this
    // helper, not the test that called it.
    for (uint8_t n : numeri) ASSERT_EQ(s.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1), "");
}

// Takes a builder through a whole run in the order it needs: prepare, mark as started, develop,
// conclude. The columns end up in the builder, and the caller receives a copy of the outcome. The
// price is per column, in cents.
EsitoSviluppo Esegui(StatoOrtogonale& s, std::shared_ptr<DatiSviluppo> dati = nullptr, double centesimi = 50) {
    PreparazioneSviluppo p = s.PreparaSviluppo(std::move(dati));
    EXPECT_EQ(p.rifiuto, "");
    // A refused preparation carries no request, so there is nothing to run: the check above has
    // already recorded the failure and a default outcome is returned.
    if (!p.richiesta) return EsitoSviluppo{};
    s.AvviaSviluppo();
    Avanzamento av;
    EsitoSviluppo e = Sviluppa(*p.richiesta, av);
    // Copied before the original is moved into the builder, which would leave nothing reliable to
    // return. The senzaBlocco flag is not copied, so tests that need it call Sviluppa themselves.
    EsitoSviluppo copia{e.stato, e.tipo, e.colonne, e.errore};
    s.ConcludiSviluppo(std::move(e), *p.richiesta, centesimi);
    return copia;
}

// ---------------------------------------------------------------------------------------------
// Forecast

TEST(PronosticoSuper, SelettoriDellaGriglia) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    EXPECT_EQ(s.Clic(0, 0), "");
    // Each number is followed by a space, the last one included.
    EXPECT_EQ(s.Pronostico().Testo(), "1 12 23 34 45 56 67 78 89 ");
    EXPECT_EQ(s.Pronostico().Quanti(), 9);
    // Even numbers come first: 12, 34, 56 and 78 against 1, 23, 45, 67 and 89.
    EXPECT_EQ(s.Pronostico().PariDispari(), "4 - 5");
    // The number of six-number columns in nine numbers, C(9, 6) = 84.
    EXPECT_EQ(s.Pronostico().Integrali(), "84");
    // The same selector again restores the forecast; a row with some numbers inverts them.
    s.Clic(0, 0);
    EXPECT_TRUE(s.Pronostico().Vuoto());
    s.Clic(3, 4);  // 24
    s.Clic(3, 0);  // row 21..30
    // 24 was marked and goes off while the other nine numbers of the row go on.
    EXPECT_EQ(s.Pronostico().Testo(), "21 22 23 25 26 27 28 29 30 ");
    s.Clic(0, 10);  // column 10, 20, ..., 90: 30 goes, the others come
    // Of the nine numbers in the column, 30 goes off and eight go on; with the eight left in the
    // row the forecast has sixteen.
    EXPECT_EQ(s.Pronostico().Testo(), "10 20 21 22 23 25 26 27 28 29 40 50 60 70 80 90 ");
}

TEST(PronosticoSuper, LimitiDellaGrigliaEDelTabellone) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    // Five full rows bring the forecast to the board's limit of 50, which is lower than the grid's
    // limit of 55.
    for (int r = 1; r <= 5; ++r) s.Clic(r, 0);  // 1..50
    ASSERT_EQ(s.Pronostico().Quanti(), 50);
    // The board adds nothing from 50 on, but removes.
    EXPECT_EQ(s.PrelevaElemento(77), "Inserire massimo 50 elementi");
    EXPECT_EQ(s.Pronostico().Quanti(), 50);
    // Removing is allowed at the limit. The same call two lines below finds 49 numbers and puts 50
    // back.
    EXPECT_EQ(s.PrelevaElemento(50), "");
    EXPECT_EQ(s.Pronostico().Quanti(), 49);
    EXPECT_EQ(s.PrelevaElemento(50), "");
    // A row of ten new numbers adds five, then the refusal; the rest stay unmarked.
    EXPECT_EQ(s.Clic(6, 0), "Inserire massimo 55 elementi");
    // 51 to 55 were taken and 56 to 60 refused, so a partly refused row keeps what fitted.
    EXPECT_EQ(s.Pronostico().Quanti(), 55);
    EXPECT_TRUE(s.Pronostico().Scelto(55));
    EXPECT_FALSE(s.Pronostico().Scelto(56));
    // The size list follows the forecast, and at 55 numbers the catalogue has a single entry left.
    EXPECT_EQ(s.QuantiScelti(), 55);
    EXPECT_EQ(s.Voci(), std::vector<std::string>{"55 numeri ridotto n-3"});
}

TEST(PronosticoSuper, ValoriDerivati) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    Scegli(s, Intervallo(1, 5));
    // Five numbers cannot fill a column of six; the sixth, added next, gives exactly one.
    EXPECT_EQ(s.Pronostico().Integrali(), "0");
    Scegli(s, Da({6}));
    EXPECT_EQ(s.Pronostico().Integrali(), "1");
    for (int n = 7; n <= 9; ++n) s.Clic(1, n);
    EXPECT_EQ(s.QuantiScelti(), 10);  // below 10 the size list stays where it was
    s.Clic(1, 10);
    // The lowest sum adds the six smallest numbers, 1 to 6, and the highest the six largest, 5 to
    // 10: 5 + 6 + 7 + 8 + 9 + 10 = 45.
    EXPECT_EQ(s.Pronostico().SommaMinima(), 21);
    EXPECT_EQ(s.Pronostico().SommaMassima(), 45);
    EXPECT_EQ(s.Pronostico().PariDispari(), "5 - 5");
    EXPECT_EQ(s.QuantiScelti(), 10);
    EXPECT_EQ(s.TitoloVoci(), "Sistemi disponibili con 10 numeri");
    s.Deseleziona();
    EXPECT_EQ(s.Pronostico().Testo(), "");
    EXPECT_EQ(s.Pronostico().PariDispari(), "0 - 0");
    // Emptying the forecast leaves the size list where it was, as with any forecast below ten
    // numbers.
    EXPECT_EQ(s.QuantiScelti(), 10);
}

// ---------------------------------------------------------------------------------------------
// Catalogue

TEST(CatalogoSuper, VociPerQuantitaEScelta) {
    // Pairs of forecast size and number of entries, taken mostly where the number changes: from 35
    // to 36, for instance, the integral system disappears.
    const std::vector<std::pair<int, int>> quante = {{10, 6}, {11, 5}, {12, 6}, {17, 6}, {18, 5}, {19, 5}, {20, 4},
                                                     {21, 4}, {22, 5}, {23, 4}, {35, 4}, {36, 3}, {39, 3}, {40, 2},
                                                     {50, 2}, {51, 1}, {55, 1}};
    for (const auto& [n, k] : quante) EXPECT_EQ(static_cast<int>(CatalogoSistemiSuper(n).size()), k) << n;
    std::size_t totale = 0;
    // The total over all sizes catches a change at a size that the pairs above do not list.
    for (int n = 10; n <= 55; ++n) totale += CatalogoSistemiSuper(n).size();
    EXPECT_EQ(totale, 161u);
    // The position in this list is the index used to choose an entry: first the integral, then the
    // immediate systems, then the reduced ones.
    EXPECT_EQ(CatalogoSistemiSuper(10),
              (std::vector<std::string>{"10 numeri sistema Integrale", "10 numeri in 20 sestine a garanzia quattro con 4 estratti",
                                        "10 numeri in 10 sestine a garanzia tre con 3 estratti", "10 numeri ridotto n-1",
                                        "10 numeri ridotto n-2", "10 numeri ridotto n-3"}));
    EXPECT_EQ(CatalogoSistemiSuper(36),
              (std::vector<std::string>{"36 numeri ridotto n-1", "36 numeri ridotto n-2", "36 numeri ridotto n-3"}));

    // How Elabora develops each entry.
    const MembroOrtogonale& m = MembroOrtogonaleSuper();
    // Index 0 is an integral system at 35 numbers and a reduced one at 36, so the index by itself
    // does not tell how an entry is developed.
    EXPECT_EQ(ScegliSviluppo(m, 0, "35 numeri sistema Integrale", 35), TipoSviluppo::Integrale);
    EXPECT_EQ(ScegliSviluppo(m, 0, "36 numeri ridotto n-1", 36), TipoSviluppo::Ridotto);
    EXPECT_EQ(ScegliSviluppo(m, 1, "12 numeri in 24 sestine a garanzia tre con 3 estratti", 12), TipoSviluppo::Immediato);
    EXPECT_EQ(ScegliSviluppo(m, 3, "12 numeri ridotto n-2", 12), TipoSviluppo::Ridotto);

    StatoOrtogonale s(m);
    // The argument is an index into the list of sizes, which starts at 10, so 26 selects 36.
    s.SelezionaQuanti(26);
    EXPECT_EQ(s.TitoloVoci(), "Sistemi disponibili con 36 numeri");
    EXPECT_EQ(s.Quantita().front(), "10");
    EXPECT_EQ(s.Quantita().back(), "55");
}

// ---------------------------------------------------------------------------------------------
// Integral

TEST(SviluppoIntegrale, ComeLEnumerazioneCompleta) {
    // A fixed seed, so a failure comes back with the same numbers.
    std::mt19937 caso(5);
    for (int k : {6, 10}) {
        // Sizes run from 6 to 14 for columns of six and from 10 to 14 for columns of ten. Starting
        // at n = k covers the case of a single column.
        for (int n = k; n <= k + 4 + (k == 6 ? 4 : 0); ++n) {
            std::vector<uint8_t> tutti = Intervallo(1, 90);
            // Shuffling 1 to 90 and taking the first n gives random numbers without repeats.
            std::shuffle(tutti.begin(), tutti.end(), caso);
            std::vector<uint8_t> e(tutti.begin(), tutti.begin() + n);
            // The forecast must be ascending for the generated columns to follow the order of the
            // plain enumeration.
            std::sort(e.begin(), e.end());
            ColonneOrtogonali c(k);
            Avanzamento av;
            // Conditions with nothing switched on let each combination through, so what is
            // compared here is the generator alone.
            SviluppaIntegrale(e, k, FiltroColonne(CondizioniOrtogonali(k), e), c, av);
            EXPECT_EQ(Tutte(c), qntest::CombinazioniForzaBruta(e, k)) << "n=" << n << " k=" << k;
            // The maximum of the progress is the full number of combinations: 3003 for 14 numbers
            // in columns of six, 1001 in columns of ten.
            EXPECT_EQ(av.massimo.load(), static_cast<int64_t>(CombinazioniIntegrali(n, k)));
        }
    }
}

TEST(SviluppoIntegrale, RigheDellaSviluppo) {
    // Twelve numbers with gaps give C(12, 6) = 924 columns. No entry is chosen by hand, so the run
    // uses the first one, the integral.
    const std::vector<uint8_t> e = Da({3, 7, 12, 18, 22, 31, 40, 45, 56, 67, 78, 88});
    StatoOrtogonale s(MembroOrtogonaleSuper());
    Scegli(s, e);
    ASSERT_EQ(Esegui(s).stato, StatoSviluppo::Completato);
    const ColonneOrtogonali& c = *s.Colonne();
    ASSERT_EQ(c.Quante(), 924u);
    // Lines are numbered from 1 and the number is followed by a tab. The last place moves fastest:
    // 31, 40, 45 in the first three columns.
    EXPECT_EQ(c.RigaReruderu(0), "1\t>   3-7-12-18-22-31");
    EXPECT_EQ(c.RigaReruderu(2), "3\t>   3-7-12-18-22-45");
    EXPECT_EQ(c.RigaReruderu(923), "924\t>   40-45-56-67-78-88");
    // The twin's text, line for line.
    std::string testo;
    // The reference returns its count and writes the whole list as text, each line ending in a
    // carriage return and a line feed, so the loop below builds ours in the same form.
    EXPECT_EQ(qntest::IntegraleLetterale(e, CondizioniOrtogonali(), testo), 924u);
    std::string nostro;
    for (std::size_t i = 0; i < c.Quante(); ++i) nostro += c.RigaReruderu(i) + "\r\n";
    EXPECT_EQ(nostro, testo);
}

// ---------------------------------------------------------------------------------------------
// Conditions

struct CasoCondizione {
    // Printed when the case fails, so it states what the column shows.
    const char* nome;
    std::vector<uint8_t> colonna;
    // The outcome expected from the mask filter and from the literal test alike.
    bool passa;
};

// Conditions for columns of six with every switch off; each case below turns on just what it
// examines.
CondizioniOrtogonali Nessuna() { return CondizioniOrtogonali(6); }

TEST(CondizioniSuper, EsempiComeTabella) {
    CondizioniOrtogonali tre3 = Nessuna();
    tre3.pariDispariAttiva = true;
    // Index 3 admits three even and three odd; the other entries stay false and refuse their
    // columns.
    tre3.pariDispariAmmessi[3] = true;
    CondizioniOrtogonali zeroConsecutivi = Nessuna();
    zeroConsecutivi.consecutiviAttiva = true;
    zeroConsecutivi.consecutiviAmmessi[0] = true;
    CondizioniOrtogonali cinqueConsecutivi = Nessuna();
    cinqueConsecutivi.consecutiviAttiva = true;
    // The index counts pairs of neighbouring numbers, not numbers: 1 to 6 has five such pairs.
    cinqueConsecutivi.consecutiviAmmessi[5] = true;
    CondizioniOrtogonali somma21 = Nessuna();
    somma21.sommaAttiva = true;
    // Equal bounds admit a single sum, so a column adding up to 22 already fails.
    somma21.sommaMinimaScelta = somma21.sommaMassimaScelta = 21;
    CondizioniOrtogonali gruppo123 = Nessuna();
    gruppo123.gruppiAttiva = true;
    // A group is its numbers, each after a dash, followed by the least and the most of them a
    // column may contain: here exactly one of 1, 2 and 3.
    gruppo123.gruppi = {{"-1-2-3", 1, 1}};
    CondizioniOrtogonali gruppoRipetuto = Nessuna();
    gruppoRipetuto.gruppiAttiva = true;
    // 1 is written twice but counts once, so a column needs both 1 and 2 to reach two.
    gruppoRipetuto.gruppi = {{"-1-1-2", 2, 2}};
    CondizioniOrtogonali dueGruppi = gruppo123;
    // The second group demands that neither 10 nor 11 be present. A column has to satisfy all the
    // groups, so 3-4-5-6-7-10 fails although it meets the first.
    dueGruppi.gruppi.push_back({"-10-11", 0, 0});
    CondizioniOrtogonali fisse = Nessuna();
    fisse.presenzeAttiva = true;
    fisse.numeriFissi = {3, 11};
    CondizioniOrtogonali setteFisse = fisse;
    // Seven fixed numbers can never all be in a column of six, so even a column made of six of
    // them is refused.
    setteFisse.numeriFissi = {1, 2, 3, 4, 5, 6, 7};

    // The rows point at the conditions above, which must therefore stay alive until the loop has
    // finished.
    const std::vector<std::pair<const CondizioniOrtogonali*, CasoCondizione>> casi = {
        {&tre3, {"3 - 3", Da({1, 2, 3, 4, 5, 6}), true}},
        {&tre3, {"5 pari", Da({2, 4, 6, 8, 10, 11}), false}},
        {&zeroConsecutivi, {"nessuna coppia", Da({1, 3, 5, 7, 9, 11}), true}},
        {&zeroConsecutivi, {"una coppia", Da({1, 2, 5, 7, 9, 11}), false}},
        {&cinqueConsecutivi, {"1..6 conta 5", Da({1, 2, 3, 4, 5, 6}), true}},
        {&somma21, {"somma 21", Da({1, 2, 3, 4, 5, 6}), true}},
        {&somma21, {"somma 22", Da({1, 2, 3, 4, 5, 7}), false}},
        {&gruppo123, {"uno del gruppo", Da({1, 4, 5, 6, 7, 8}), true}},
        {&gruppo123, {"nessuno", Da({4, 5, 6, 7, 8, 9}), false}},
        {&gruppo123, {"due", Da({1, 2, 5, 6, 7, 8}), false}},
        {&gruppoRipetuto, {"un numero scritto due volte conta una", Da({1, 4, 5, 6, 7, 8}), false}},
        {&gruppoRipetuto, {"due numeri del gruppo", Da({1, 2, 5, 6, 7, 8}), true}},
        {&dueGruppi, {"passa entrambi", Da({3, 4, 5, 6, 7, 8}), true}},
        {&dueGruppi, {"manca il secondo", Da({3, 4, 5, 6, 7, 10}), false}},
        {&fisse, {"fisse presenti", Da({3, 4, 5, 6, 7, 11}), true}},
        {&fisse, {"una fissa assente", Da({3, 4, 5, 6, 7, 8}), false}},
        {&setteFisse, {"sette fisse", Da({1, 2, 3, 4, 5, 6}), false}},
    };
    // With the forecast 1 to 12, number x stands at position x - 1, and this is what lets the
    // masks below be built from the numbers themselves.
    const std::vector<uint8_t> pronostico = Intervallo(1, 12);
    for (const auto& [c, caso] : casi) {
        const FiltroColonne f(*c, pronostico);
        uint64_t m = 0;
        // One bit for each position in the forecast: the column 1 to 6 sets the six lowest bits,
        // 63.
        for (uint8_t x : caso.colonna) m |= uint64_t{1} << (x - 1);
        EXPECT_EQ(f.Passa(m), caso.passa) << caso.nome;
        // The literal test gets the numbers and the filter the mask; both must agree with the
        // expected outcome, so a mistake common to the two would show as well.
        EXPECT_EQ(qntest::FiltraCondizioniLetterale(caso.colonna, *c), caso.passa) << caso.nome;
    }
}

// The masks against the literal tests on random forecasts, conditions and columns,
// groups of any size and numbers outside the forecast included.
TEST(CondizioniSuper, MaschereComeTestLetterali) {
    std::mt19937 caso(11);
    // Both bounds are included, so u(0, 3) == 0 holds about one time in four.
    auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<uint8_t> tutti = Intervallo(1, 90);
        std::shuffle(tutti.begin(), tutti.end(), caso);
        // The range of sizes the catalogue covers. At most 55 positions are needed, so a column
        // always fits in a 64-bit mask.
        const int n = u(10, 55);
        std::vector<uint8_t> e(tutti.begin(), tutti.begin() + n);
        // Bit p of a mask means the p-th number of the ascending forecast, so the order has to be
        // settled before the filter is built.
        std::sort(e.begin(), e.end());
        CondizioniOrtogonali c = Nessuna();
        c.presenzeAttiva = u(0, 3) == 0;
        // Up to two fixed numbers, about one in five drawn from the whole 1 to 90 and thus
        // possibly absent from the forecast, where no column can contain it.
        for (int i = u(0, 2); i > 0; --i) c.numeriFissi.push_back(u(0, 4) == 0 ? u(1, 90) : e[static_cast<std::size_t>(u(0, n - 1))]);
        c.pariDispariAttiva = u(0, 1);
        for (std::size_t i = 0; i < 7; ++i) c.pariDispariAmmessi[i] = u(0, 2) > 0;
        c.consecutiviAttiva = u(0, 1);
        for (std::size_t i = 0; i < 6; ++i) c.consecutiviAmmessi[i] = u(0, 2) > 0;
        c.sommaAttiva = u(0, 1);
        // 21 is the smallest sum of six different numbers, 1 to 6. The upper bound is drawn as an
        // addition to the lower one, so the range is never reversed.
        c.sommaMinimaScelta = u(21, 300);
        c.sommaMassimaScelta = c.sommaMinimaScelta + u(0, 250);
        c.gruppiAttiva = u(0, 1);
        for (int g = u(0, 4); g > 0; --g) {
            std::string t;
            // From 1 to 40 numbers drawn one by one, so repeats inside a group can occur, as can
            // numbers that the forecast lacks.
            for (int i = u(1, 40); i > 0; --i) t += "-" + std::to_string(u(0, 3) == 0 ? u(1, 90) : e[static_cast<std::size_t>(u(0, n - 1))]);
            const int lo = u(0, 3);
            c.gruppi.push_back({t, lo, lo + u(0, 3)});
        }
        // Built once for each set of conditions and then asked about 200 columns, as in a
        // development, where one filter serves the whole run.
        const FiltroColonne f(c, e);
        for (int colonna = 0; colonna < 200; ++colonna) {
            // Picks six different positions by shuffling all of them and keeping the first six;
            // sorting makes the column ascending.
            std::vector<int> posti(static_cast<std::size_t>(n));
            std::iota(posti.begin(), posti.end(), 0);
            std::shuffle(posti.begin(), posti.end(), caso);
            posti.resize(6);
            std::sort(posti.begin(), posti.end());
            std::vector<uint8_t> numeri;
            uint64_t m = 0;
            // Builds the same column in two forms, the numbers for the literal test and the
            // positions for the mask. Bit p stands for a place in the forecast, not for the number
            // p.
            for (int p : posti) {
                numeri.push_back(e[static_cast<std::size_t>(p)]);
                m |= uint64_t{1} << p;
            }
            // Ends the test at the first disagreement, since one fault would otherwise be reported
            // thousands of times.
            ASSERT_EQ(f.Passa(m), qntest::FiltraCondizioniLetterale(numeri, c)) << "prova " << prova;
        }
    }
}

TEST(CondizioniSuper, IntegraleConCondizioniComeIlGemello) {
    const std::vector<uint8_t> e = Da({2, 3, 4, 9, 10, 11, 12, 20, 33, 34, 47, 60, 71, 88});
    CondizioniOrtogonali c = Nessuna();
    c.pariDispariAttiva = true;
    c.pariDispariAmmessi[2] = c.pariDispariAmmessi[3] = c.pariDispariAmmessi[4] = true;
    c.consecutiviAttiva = true;
    c.consecutiviAmmessi[0] = c.consecutiviAmmessi[1] = true;
    c.sommaAttiva = true;
    c.sommaMinimaScelta = 100;
    c.sommaMassimaScelta = 250;
    c.gruppiAttiva = true;
    // A group larger than any column table: every forecast number.
    std::string tutti;
    // Each column takes its six numbers from the forecast, so this group with bounds 6 and 6 must
    // exclude none of them. It checks that a large group is counted correctly.
    for (uint8_t x : e) tutti += "-" + std::to_string(x);
    c.gruppi = {{"-2-3-4-9", 0, 2}, {tutti, 6, 6}};
    ColonneOrtogonali col(6);
    Avanzamento av;
    SviluppaIntegrale(e, 6, FiltroColonne(c, e), col, av);
    std::string testo;
    const std::size_t quante = qntest::IntegraleLetterale(e, c, testo);
    // The result must lie strictly between no column and all 3003: at either end the comparison
    // would pass without showing that the conditions select anything.
    ASSERT_GT(quante, 0u);
    ASSERT_LT(quante, CombinazioniIntegrali(14, 6));
    std::string nostro;
    for (std::size_t i = 0; i < col.Quante(); ++i) nostro += col.RigaReruderu(i) + "\r\n";
    EXPECT_EQ(nostro, testo);
}

TEST(CondizioniSuper, CambioDelPronosticoEFinestre) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    // The three windows that name forecast numbers refuse a short forecast.
    EXPECT_EQ(s.ApriFisse().rifiuto, "Inserire Pronostico");
    // Nine numbers, one short of what the sum and group windows ask for.
    Scegli(s, Intervallo(1, 9));
    EXPECT_EQ(s.ApriSomma().rifiuto, "Inserire almeno 10 elementi nel pronostico");
    EXPECT_EQ(s.ApriGruppi().rifiuto, "Inserire almeno 10 elementi nel pronostico");
    // The even/odd window opens even so, because its choices do not name numbers of the forecast.
    EXPECT_EQ(s.ApriPariDispari().rifiuto, "");
    // The tenth number has to come before the conditions are saved, as a later change of the
    // forecast would remove some of them.
    Scegli(s, Da({10}));

    s.SalvaPresenze({"3"}, true);
    s.SalvaSomma(true, 30, 40);
    s.SalvaGruppi({{"-1-2", 0, 1}}, true);
    s.SalvaPariDispari({"3 - 3"}, true);
    s.SalvaConsecutivi({"4"}, true);
    // The text "4" has become index 4 of the table of admitted pairs.
    EXPECT_TRUE(s.Condizioni().consecutiviAmmessi[4]);
    // Makes sure the three conditions were really on; otherwise finding them off after the click
    // would prove nothing.
    ASSERT_TRUE(s.Condizioni().presenzeAttiva && s.Condizioni().sommaAttiva && s.Condizioni().gruppiAttiva);
    s.Clic(8, 8);  // any change of the forecast
    // Fixed numbers, sum and groups depend on the numbers chosen and go with the old forecast,
    // data included. Even/odd and consecutive concern the shape of a column and stay on.
    EXPECT_FALSE(s.Condizioni().presenzeAttiva || s.Condizioni().sommaAttiva || s.Condizioni().gruppiAttiva);
    EXPECT_TRUE(s.Condizioni().gruppi.empty() && s.Condizioni().numeriFissi.empty());
    EXPECT_TRUE(s.Condizioni().pariDispariAttiva && s.Condizioni().consecutiviAttiva);

    // The whole possible sum range stays inactive.
    s.SalvaSomma(true, s.Pronostico().SommaMinima(), s.Pronostico().SommaMassima());
    // A range that covers every possible sum would exclude nothing, so it is not kept as an active
    // condition.
    EXPECT_FALSE(s.Condizioni().sommaAttiva);
    // Fixed numbers taken while switched off are gone at the next opening; the even/odd
    // choice is shown again, unticked.
    s.SalvaPresenze({"3", "7"}, false);
    s.SalvaPariDispari({"2 - 4", "3 - 3"}, false);
    EXPECT_TRUE(s.ApriFisse().scelti.empty());
    const AperturaLista pd = s.ApriPariDispari();
    // The choice is remembered although the condition was saved as switched off.
    EXPECT_EQ(pd.scelti, (std::vector<std::string>{"2 - 4", "3 - 3"}));
    EXPECT_FALSE(pd.attiva);
    // An empty choice switches the condition off whatever "Attiva" says.
    s.SalvaConsecutivi({}, true);
    EXPECT_FALSE(s.Condizioni().consecutiviAttiva);
    // Clears whatever is still active, so no condition is left for the next run.
    s.AnnullaCondizioni();
    EXPECT_FALSE(s.Condizioni().QualcunaAttiva());
}

// ---------------------------------------------------------------------------------------------
// Costs

TEST(CostoSuper, Esempi) {
    // Thousands are separated by points and decimals by a comma, whatever the size of the number.
    EXPECT_EQ(FormatoIntero(CombinazioniIntegrali(35, 6)), "1.623.160");
    EXPECT_EQ(FormatoIntero(CombinazioniIntegrali(55, 6)), "28.989.675");
    EXPECT_EQ(FormatoIntero(CombinazioniIntegrali(24, 10)), "1.961.256");
    EXPECT_EQ(FormatoPercento(12.5), "12,50");

    // The arguments are the columns developed, those of the integral system and the price in
    // cents: 210 columns at 50 cents make 10,500 cents, 105 euros. Equal counts mean no saving.
    const CostiSistema dieci = CalcolaCosti(210, 210, 50);
    EXPECT_EQ(dieci.combinazioniGiocate, "210");
    EXPECT_EQ(dieci.costoElaborato, "105,00   €");
    EXPECT_EQ(dieci.costoIntegrale, "105,00   €");
    EXPECT_EQ(dieci.risparmio, "0,00   €");
    EXPECT_EQ(dieci.percentuale, "0,00 %");
    // With no column developed nothing is spent, so the saving is the whole integral cost and the
    // percentage reaches 100 without any division by the developed count.
    const CostiSistema vuoto = CalcolaCosti(0, 210, 50);
    EXPECT_EQ(vuoto.combinazioniGiocate, "0");
    EXPECT_EQ(vuoto.costoElaborato, "0,00   €");
    EXPECT_EQ(vuoto.risparmio, vuoto.costoIntegrale);
    EXPECT_EQ(vuoto.percentuale, "100,00 %");
    // Ten-number columns at 1 euro: 46 of the 184,756 of twenty numbers.
    const CostiSistema venti = CalcolaCosti(46, CombinazioniIntegrali(20, 10), 100);
    EXPECT_EQ(venti.costoElaborato, "46,00   €");
    EXPECT_EQ(venti.costoIntegrale, "184.756,00   €");
    // 184,756 less 46 is 184,710 euros, and 184,710 / 184,756 is 99.975 per cent, shown rounded as
    // 99,98.
    EXPECT_EQ(venti.risparmio, "184.710,00   €");
    EXPECT_EQ(venti.percentuale, "99,98 %");

    StatoOrtogonale s(MembroOrtogonaleSuper());
    Scegli(s, Intervallo(1, 10));
    ASSERT_EQ(Esegui(s).stato, StatoSviluppo::Completato);
    // The same amount as the direct calculation above, here through the builder: ten numbers give
    // 210 columns, and Esegui uses 50 cents by default.
    EXPECT_EQ(s.Costi().costoElaborato, "105,00   €");
    EXPECT_EQ(s.SistemaTipo(), "10 numeri sistema Integrale");
    EXPECT_EQ(s.ElementiSviluppati(), "1 2 3 4 5 6 7 8 9 10 ");
}

// ---------------------------------------------------------------------------------------------
// Elabora

TEST(ElaboraSuper, RifiutiESceltaConservata) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    // An empty forecast is refused before any entry is considered, and no data source is needed to
    // find that out.
    EXPECT_EQ(s.PreparaSviluppo(nullptr).rifiuto, "Inserire almeno 10 elementi nel pronostico");
    Scegli(s, Intervallo(1, 12));
    s.SelezionaVoce(2);  // "12 numeri in 6 sestine a garanzia tre con 4 estratti"
    const PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
    ASSERT_TRUE(p.richiesta);
    // Preparing a run must not move the selection back to the first entry.
    EXPECT_EQ(s.IndiceVoce(), 2);
    EXPECT_EQ(p.richiesta->voce, "12 numeri in 6 sestine a garanzia tre con 4 estratti");
    // A size chosen by hand that differs from the forecast.
    s.SelezionaQuanti(3);
    // Index 3 is 13 numbers while the forecast has 12. Choosing a size by hand is allowed, and the
    // disagreement is reported when the run is prepared.
    EXPECT_EQ(s.PreparaSviluppo(nullptr).rifiuto, "La quantità d'elementi inseriti non è conforme");
}

TEST(ElaboraSuper, RiepilogoDelleCondizioni) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    Scegli(s, Intervallo(1, 12));
    s.SalvaPresenze({"3", "7"}, true);
    // Given with "3 - 3" first; the summary below lists "2 - 4" first, in the order of the table
    // and not in that of the choice.
    s.SalvaPariDispari({"3 - 3", "2 - 4"}, true);
    // The texts carry a trailing space here, which must not stop them from being recognised; the
    // summary shows them without it.
    s.SalvaConsecutivi({"0 ", "1 "}, true);
    // Twelve numbers from 1 give sums from 21 to 57. The range is wider but not identical to that,
    // and the summary repeats the bounds as entered.
    s.SalvaSomma(true, 20, 60);
    s.SalvaGruppi({{"-1-2-3", 1, 2}, {"-11-12", 0, 1}}, true);
    ASSERT_EQ(Esegui(s).stato, StatoSviluppo::Completato);
    const RiepilogoCondizioni& r = s.Riepilogo();
    EXPECT_EQ(*r.fisse, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(*r.pariDispari, (std::vector<std::string>{"2 - 4", "3 - 3"}));
    EXPECT_EQ(*r.consecutivi, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(*r.somma, "20 - 60");
    // Groups are numbered from 1 in the text but addressed from 0, so DettaglioGruppo(1) below is
    // the detail of Gr_2.
    EXPECT_EQ(r.gruppi, (std::vector<std::string>{"Gr_1  Punti: 1 - 2", "Gr_2  Punti: 0 - 1"}));
    EXPECT_EQ(s.DettaglioGruppo(1), "Gr_2  Punti: 0 - 1 -----> -11-12");
    // The columns are checked once more with the literal test, so the conditions in the summary
    // are also the ones applied by the run.
    for (std::size_t i = 0; i < s.Colonne()->Quante(); ++i)
        EXPECT_TRUE(qntest::FiltraCondizioniLetterale(s.Colonne()->Colonna(i), s.Condizioni()));
}

// ---------------------------------------------------------------------------------------------
// Immediate and reduced systems from data files

class DatiSistemi : public ::testing::Test {
protected:
    // Runs before each test and creates just the folder; a test that writes no data file therefore
    // starts with none.
    void SetUp() override {
        std::filesystem::create_directories(cartella_ / "Impostazioni");
    }
    std::string Impostazioni(const std::string& nome) const { return cartella_ / ("Impostazioni/" + nome); }
    // Binary mode keeps the line ends exactly as given on any platform. The stream is a temporary,
    // so the file is closed and complete when the statement ends.
    void Scrivi(const std::string& nome, const std::string& contenuto) const {
        std::ofstream(Impostazioni(nome), std::ios::binary) << contenuto;
    }
    // A new object for each request, so data read from an earlier version of a file cannot be
    // reused after a test rewrites it.
    std::shared_ptr<DatiSviluppo> Dati() const { return std::make_shared<DatiSviluppo>(cartella_.str()); }

    // The forecast starts at 41, so position p is number 40 + p and a position left untranslated
    // is easy to spot. The entry text comes from the catalogue by its index, which keeps the two
    // in agreement.
    RichiestaSviluppo Richiesta(int n, int indice) const {
        RichiestaSviluppo r;
        r.membro = &MembroOrtogonaleSuper();
        r.elementi = Intervallo(41, 40 + n);
        r.indiceVoce = indice;
        r.voce = CatalogoSistemiSuper(n)[static_cast<std::size_t>(indice)];
        r.dati = Dati();
        return r;
    }

    qntest::CartellaTemporanea cartella_;
};

// Entry 2 of the list for 12 numbers. It doubles as the heading of the block in the data file, so
// the text must be identical in both.
const char* Immediato12 = "12 numeri in 6 sestine a garanzia tre con 4 estratti";

TEST_F(DatiSistemi, ImmediatoNellOrdineDelFile) {
    // A block with another heading comes first, so taking the first block instead of the matching
    // one would be noticed.
    Scrivi("Immediati", std::string("altro\r\n1 2 3 4 5 6\r\n***\r\n") + Immediato12 +
                            "\r\n6 5 4 3 2 1\r\n7 8 9 10 11 12\r\n***\r\n");
    Avanzamento av;
    const EsitoSviluppo e = Sviluppa(Richiesta(12, 2), av);
    ASSERT_EQ(e.stato, StatoSviluppo::Completato) << e.errore;
    EXPECT_EQ(e.tipo, TipoSviluppo::Immediato);
    ASSERT_EQ(e.colonne.Quante(), 2u);
    // The positions are written from 6 down to 1 and the numbers come out from 46 down to 41: the
    // order inside a column is that of the file, not sorted.
    EXPECT_EQ(e.colonne.RigaReruderu(0), "1\t>   46-45-44-43-42-41");
    EXPECT_EQ(e.colonne.RigaReruderu(1), "2\t>   47-48-49-50-51-52");
    EXPECT_EQ(av.massimo.load(), 3);
}

TEST_F(DatiSistemi, RidottoDopoIlSuggerimento) {
    // The first two values are the size and the level: level 2 is the entry "n-2", which has index
    // 4 in the list for 12 numbers.
    BloccoRiduttore b12{12, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {12, 1, 5, 7, 9, 3}}};
    BloccoRiduttore b36{36, 1, {{36, 35, 34, 33, 32, 31}}};
    std::string file = CostruisciRiduttore({b12, b36});
    // The header of the 12-number block states fewer columns than it holds: the progress
    // stays within what it states.
    file[2] = 100, file[3] = 100, file[4] = 100, file[5] = 101;
    Scrivi("Riduttore", file);
    {
        Avanzamento av;
        const EsitoSviluppo e = Sviluppa(Richiesta(12, 4), av);
        ASSERT_EQ(e.stato, StatoSviluppo::Completato) << e.errore;
        EXPECT_EQ(e.tipo, TipoSviluppo::Ridotto);
        // All three columns are read, although the header states fewer.
        ASSERT_EQ(e.colonne.Quante(), 3u);
        // Position 12 gives 52, then 1, 5, 7, 9 and 3 give 41, 45, 47, 49 and 43, in the order of
        // the block.
        EXPECT_EQ(e.colonne.RigaReruderu(2), "3\t>   52-41-45-47-49-43");
        EXPECT_LE(av.posizione.load(), av.massimo.load());
    }
    {
        Avanzamento av;
        // At 36 numbers there is no integral entry, so index 0 is already "n-1", the level of the
        // second block.
        const EsitoSviluppo e = Sviluppa(Richiesta(36, 0), av);
        ASSERT_EQ(e.stato, StatoSviluppo::Completato) << e.errore;
        EXPECT_EQ(e.colonne.RigaReruderu(0), "1\t>   76-75-74-73-72-71");
    }
    // A block not in the file: the run completes with no column and says so.
    Avanzamento av;
    const EsitoSviluppo e = Sviluppa(Richiesta(13, 4), av);
    EXPECT_EQ(e.stato, StatoSviluppo::Completato) << e.errore;
    EXPECT_EQ(e.colonne.Quante(), 0u);
    // This flag is what tells an entry without data from a run whose columns were all excluded;
    // the outcome is Completato in both.
    EXPECT_TRUE(e.senzaBlocco);
}

TEST_F(DatiSistemi, DatiMancantiODanneggiati) {
    struct Caso {
        const char* nome;
        const char* immediati;  // nullptr: no file
    };
    // Each text breaks one rule: seven positions in a line, position 13 in a system of 12, the
    // same position twice. The missing file comes first.
    const std::vector<Caso> casi = {
        {"file mancante", nullptr},
        {"sette posizioni", "12 numeri in 6 sestine a garanzia tre con 4 estratti\r\n1 2 3 4 5 6 7\r\n***\r\n"},
        {"posizione fuori", "12 numeri in 6 sestine a garanzia tre con 4 estratti\r\n1 2 3 4 5 13\r\n***\r\n"},
        {"posizione ripetuta", "12 numeri in 6 sestine a garanzia tre con 4 estratti\r\n1 2 3 4 5 5\r\n***\r\n"},
    };
    for (const Caso& c : casi) {
        // Removes what the case before wrote. A file that does not exist is no error for remove,
        // so the first pass works too.
        std::filesystem::remove(Impostazioni("Immediati"));
        if (c.immediati) Scrivi("Immediati", c.immediati);
        Avanzamento av;
        const EsitoSviluppo e = Sviluppa(Richiesta(12, 2), av);
        // Damaged or missing data is a failure with a message and no partial columns. It must stay
        // distinct from a readable file that lacks the block, examined after the loop.
        EXPECT_EQ(e.stato, StatoSviluppo::Fallito) << c.nome;
        EXPECT_FALSE(e.errore.empty()) << c.nome;
        EXPECT_EQ(e.colonne.Quante(), 0u) << c.nome;
        EXPECT_FALSE(e.senzaBlocco) << c.nome;
    }
    // A file without the entry's block is no fault: the run completes with no column and
    // says that the entry has none.
    Scrivi("Immediati", "altro\r\n1 2 3 4 5 6\r\n***\r\n");
    {
        Avanzamento av;
        const EsitoSviluppo e = Sviluppa(Richiesta(12, 2), av);
        EXPECT_EQ(e.stato, StatoSviluppo::Completato) << e.errore;
        EXPECT_EQ(e.colonne.Quante(), 0u);
        EXPECT_TRUE(e.senzaBlocco);
    }
    // Nothing was created in place of the missing files.
    std::filesystem::remove(Impostazioni("Immediati"));
    Avanzamento av;
    // Index 4 is a reduced entry and needs the other data file, which this test never writes.
    EXPECT_EQ(Sviluppa(Richiesta(12, 4), av).stato, StatoSviluppo::Fallito);
    EXPECT_FALSE(std::filesystem::exists(Impostazioni("Riduttore")));
    EXPECT_FALSE(std::filesystem::exists(Impostazioni("Immediati")));
}

TEST(SviluppoInterrotto, NessunoSviluppo) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    // Thirty-five numbers are the largest integral system, 1,623,160 columns, so a run that
    // ignored the stop would be plain to see.
    Scegli(s, Intervallo(1, 35));
    PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
    ASSERT_TRUE(p.richiesta);
    s.AvviaSviluppo();
    Avanzamento av;
    // The stop is requested before the run begins, which makes the outcome independent of timing.
    av.Ferma();
    EXPECT_THROW(Sviluppa(*p.richiesta, av), LavoroFermato);
    // The engine reports a stop by throwing, so no outcome exists; the caller builds one with the
    // state Interrotto and no columns, and the builder still has to be told.
    s.ConcludiSviluppo(EsitoSviluppo{StatoSviluppo::Interrotto, TipoSviluppo::Integrale, {}, {}}, *p.richiesta, 50);
    EXPECT_EQ(s.SistemaTipo(), "Elaborazione Interrotta");
    EXPECT_EQ(s.Colonne()->Quante(), 0u);
    // An interrupted run must not leave the builder asking to save a list that is empty.
    EXPECT_FALSE(s.DaSalvare());
}

}  // namespace

namespace {

// Every entry of the catalogue, every size from 10 to 55, develops: the integral into
// all its columns, an immediate block into the columns its text states, a reduced block
// into the columns the data file holds for it (data files made here in the formats
// shipped with the program).
TEST(CatalogoSuper, OgniVoceSiSviluppa) {
    qntest::CartellaTemporanea cartella;
    std::filesystem::create_directories(cartella / "Impostazioni");
    std::mt19937 caso(19);
    // Six different positions from 1 to n in random order. The resize cuts the shuffled list, so n
    // must be at least 6.
    auto colonna = [&](int n) {
        std::vector<int> p(static_cast<std::size_t>(n));
        std::iota(p.begin(), p.end(), 1);
        std::shuffle(p.begin(), p.end(), caso);
        p.resize(6);
        return p;
    };
    std::vector<BloccoImmediato> immediati;
    for (const std::string& v : VociImmediateSuper()) {
        // The size and the number of columns are read from the entry's own text, so the data made
        // here agree with what the catalogue promises.
        const auto voce = LeggiVoceSistema(v);
        ASSERT_TRUE(voce);
        BloccoImmediato b{v, {}};
        for (int c = 0; c < voce->colonne; ++c) b.colonne.push_back(colonna(voce->numeri));
        immediati.push_back(std::move(b));
    }
    std::ofstream(cartella / "Impostazioni/Immediati", std::ios::binary) << TestoImmediati(immediati);
    std::vector<BloccoRiduttore> ridotti;
    for (const auto& b : BlocchiRidottiSuper()) {
        BloccoRiduttore r{b.numeri, b.livello, {}};
        // The number of columns depends on the level, so the blocks of one size can be told apart:
        // 12 numbers give 13 columns at level 1, 14 at level 2 and 15 at level 3. Reading the
        // wrong level would give a wrong count.
        for (int c = 0; c < b.numeri + b.livello; ++c) {
            const auto p = colonna(b.numeri);
            r.colonne.push_back({uint8_t(p[0]), uint8_t(p[1]), uint8_t(p[2]), uint8_t(p[3]), uint8_t(p[4]), uint8_t(p[5])});
        }
        ridotti.push_back(std::move(r));
    }
    std::ofstream(cartella / "Impostazioni/Riduttore", std::ios::binary) << CostruisciRiduttore(ridotti);

    // A single data object serves all the runs, so it must go on finding the right block after
    // many different requests.
    const auto dati = std::make_shared<DatiSviluppo>(cartella.str());
    int voci = 0;
    for (int n = 10; n <= 55; ++n) {
        const auto catalogo = CatalogoSistemiSuper(n);
        for (std::size_t i = 0; i < catalogo.size(); ++i, ++voci) {
            RichiestaSviluppo r;
            r.membro = &MembroOrtogonaleSuper();
            // The n highest numbers, 81 to 90 for ten and 36 to 90 for fifty-five, so positions
            // and numbers never coincide.
            r.elementi = Intervallo(91 - n, 90);
            r.indiceVoce = static_cast<int>(i);
            r.voce = catalogo[i];
            r.dati = dati;
            Avanzamento av;
            const EsitoSviluppo e = Sviluppa(r, av);
            // Ends the test at the first entry that does not develop and names it, along with the
            // engine's message.
            ASSERT_EQ(e.stato, StatoSviluppo::Completato) << r.voce << ": " << e.errore;
            const auto voce = LeggiVoceSistema(r.voce);
            uint64_t attese = 0;
            // The expected count comes from a different source for each kind: the formula, the
            // entry's text, or the rule used above to fill the reduced blocks.
            switch (e.tipo) {
                case TipoSviluppo::Integrale: attese = CombinazioniIntegrali(n, 6); break;
                case TipoSviluppo::Immediato: attese = static_cast<uint64_t>(voce->colonne); break;
                case TipoSviluppo::Ridotto: attese = static_cast<uint64_t>(n + voce->livello); break;
            }
            EXPECT_EQ(e.colonne.Quante(), attese) << r.voce;
            // The way the engine chose to develop must agree with what the text says, at least on
            // whether the system is integral.
            EXPECT_EQ(e.tipo == TipoSviluppo::Integrale, voce->tipo == TipoVoceSistema::Integrale) << r.voce;
        }
    }
    // Shows that the loops really went through the whole catalogue, with the same total as the
    // catalogue test.
    EXPECT_EQ(voci, 161);
}

}  // namespace

}  // namespace QN_FILE_PROVA
