// The Lotto reduced-systems builder: the catalogue as offered, the dispatcher, the one
// generator over the tables, the chosen-numbers list and pick grid, and the
// development run "Elabora".

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "systems/CatalogoSistemiLotto.h"
#include "systems/ColonneSistema.h"
#include "systems/GrigliaScelta.h"
#include "systems/ListaElementi.h"
#include "systems/StatoCondizionati.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Both bounds are included, so Da(68, 90) gives 23 numbers, and a first bound above the last gives
// an empty list. With Da(1, N) the number at position p is p itself, which the tests below use to
// read positions straight from the developed text.
std::vector<uint8_t> Da(int primo, int ultimo) {
    std::vector<uint8_t> v;
    for (int n = primo; n <= ultimo; ++n) v.push_back(uint8_t(n));
    return v;
}

// The k-th number is passo times k, so an expected entry divides back to its positions: with a
// step of 5, "5-10-75" is the column at positions 1, 2 and 15. The largest product used is 5 times
// 18, 90, still a Lotto number.
std::vector<uint8_t> Multipli(int passo, int quanti) {
    std::vector<uint8_t> v;
    for (int i = 1; i <= quanti; ++i) v.push_back(uint8_t(passo * i));
    return v;
}

// The two pointers cannot become uint8_t elements, so the braces pick the range constructor and
// copy the values. An empty list gives an empty vector, which the store's refusal test relies on.
std::vector<uint8_t> Numeri(std::initializer_list<int> l) { return {l.begin(), l.end()}; }

// Develops one table by its generator name into a fresh store and returns the columns as text, so
// two calls never share columns.
std::vector<std::string> Sviluppo(std::string_view generatore, const std::vector<uint8_t>& scelti) {
    const SistemaRidotto* s = SistemaDelGeneratore(generatore);
    // An unknown name must stop here: the pointer is dereferenced just below, and the exception
    // carries the misspelt name into the test's output.
    if (!s) throw std::invalid_argument(std::string(generatore));
    ColonneSistema c;
    Sviluppa(*s, scelti, c);
    return c.Testi();
}

// A destination that refuses the m-th column and forwards the others to a store.
class Guasto : public DestinazioneColonne {
public:
    // m is counted from 1. The store is held by reference, so it must outlive this object.
    Guasto(ColonneSistema& verso, int m) : verso_(verso), m_(m) {}
    void Accoda(std::span<const uint8_t> numeri) override {
        // The count goes up before the comparison and the throw comes before the forwarding, so
        // the refused column never reaches the store. With m = 4 the store receives three columns;
        // m = 1 leaves it untouched.
        if (++n_ == m_) throw std::runtime_error("lista piena");
        verso_.Accoda(numeri);
    }

private:
    ColonneSistema& verso_;
    // n_ counts calls over the whole life of the object, not per development, so each development
    // that should fail at column m needs a new object.
    int m_, n_ = 0;
};

// Entries are counted from 1, so a negative value cannot be mistaken for one.
constexpr int Ultima = -1;

// One expected entry of one table: atteso holds the chosen numbers joined by dashes, not the
// positions of the column.
struct Esempio {
    const char* generatore;
    std::vector<uint8_t> scelti;
    int voce;  // from 1; Ultima for the last
    const char* atteso;
};

// Each row develops a table on a given selection and compares a single entry, which fixes both the
// order of the columns and the step from position to number.
TEST(SistemiLotto, EsempiDelleTabelle) {
    // These selections are ascending and have gaps, so a position printed in place of a number
    // shows up at once. In s7, for instance, "12-34-67" is the column at positions 2, 4 and 6.
    const auto s10 = Numeri({2, 9, 17, 23, 38, 41, 56, 64, 77, 90});
    const auto s12 = Numeri({5, 9, 14, 21, 27, 33, 40, 46, 58, 64, 77, 89});
    const auto s13 = Numeri({2, 7, 11, 18, 24, 30, 35, 41, 49, 56, 63, 72, 88});
    const auto s14 = Numeri({3, 8, 11, 17, 24, 30, 36, 41, 47, 52, 60, 68, 75, 83});
    const auto s15 = Numeri({4, 9, 13, 20, 26, 31, 37, 42, 48, 55, 61, 66, 72, 79, 85});
    const auto s16 = Numeri({3, 8, 14, 21, 27, 33, 39, 45, 52, 58, 61, 66, 72, 79, 84, 90});
    const auto s7 = Numeri({5, 12, 23, 34, 45, 67, 89});
    // Several tables appear with more than one selection, and the same entry must then lead back
    // to the same positions. Sviluppa22 entry 1 is "4-8-60-64" on multiples of 4 and "69-70-83-84"
    // on 69 to 90: positions 1-2-15-16 both times. Entry 6 of Sviluppa19b agrees in the same way
    // on 72 to 90 and on 1 to 19.
    const Esempio esempi[] = {
        {"Sviluppa7", s7, 1, "5-12-23"},          {"Sviluppa7", s7, 2, "5-34-45"},
        {"Sviluppa7", s7, 3, "5-67-89"},          {"Sviluppa7", s7, 4, "12-34-67"},
        {"Sviluppa7", s7, 5, "12-45-89"},         {"Sviluppa7", s7, 6, "23-34-89"},
        {"Sviluppa7", s7, 7, "23-45-67"},         {"Sviluppa9", Da(1, 9), Ultima, "5-6-9"},
        {"Sviluppa11", Da(1, 11), 1, "6-7-11"},   {"Sviluppa11", Da(1, 11), Ultima, "1-2-3"},
        {"Sviluppa11b", Da(1, 11), 1, "1-9-10-11"}, {"Sviluppa11b", Da(1, 11), Ultima, "1-2-3-4"},
        {"Sviluppa18", Da(1, 18), 1, "11-12-14-18"}, {"Sviluppa18", Da(1, 18), Ultima, "1-2-3-4"},
        {"Sviluppa18d", Multipli(5, 18), 1, "5-10-75"}, {"Sviluppa18d", Multipli(5, 18), Ultima, "65-70-75"},
        {"Sviluppa30", Da(1, 30), 66, "2-3-5-28"}, {"Sviluppa30", Da(1, 30), Ultima, "5-18-23-27"},
        {"Sviluppa31", Multipli(2, 31), 1, "2-20-28-42-48-54"},
        {"Sviluppa31", Multipli(2, 31), 2, "2-4-30-36-40-60"},
        {"Sviluppa34", Da(1, 34), Ultima, "11-17-19-20-22-24"},
        {"Sviluppa23", Da(68, 90), 1, "68-69-76-90"}, {"Sviluppa23", Da(68, 90), Ultima, "75-77-82-86"},
        {"Sviluppa23a", Da(68, 90), Ultima, "86-87-88-89-90"},
        {"Sviluppa23b", Da(68, 90), 1, "68-69-70-73-79-81-83"},
        {"Sviluppa23b", Da(68, 90), Ultima, "80-82-83-85-86-88-90"},
        {"Sviluppa21", Da(70, 90), Ultima, "74-78-79-85-88"}, {"Sviluppa21a", Da(70, 90), Ultima, "86-88-89"},
        {"Sviluppa21b", Da(70, 90), Ultima, "75-76-78-79-82-84-88-89-90"},
        {"Sviluppa21", Multipli(4, 21), 11, "12-28-40-68-80"}, {"Sviluppa21a", Multipli(4, 21), 35, "16-56-68"},
        {"Sviluppa22", Multipli(4, 22), 1, "4-8-60-64"}, {"Sviluppa22", Multipli(4, 22), Ultima, "76-80-84-88"},
        {"Sviluppa22a", Multipli(4, 22), Ultima, "20-24-52-60-80"},
        {"Sviluppa22", Da(69, 90), 1, "69-70-83-84"}, {"Sviluppa22a", Da(69, 90), 16, "77-78-79-80-90"},
        {"Sviluppa22a", Da(69, 90), Ultima, "73-74-81-83-88"},
        {"Sviluppa22b", Da(69, 90), Ultima, "81-82-84-85-88-90"},
        {"Sviluppa22c", Da(69, 90), 1, "69-70-71-74-80-82-84"},
        {"Sviluppa22c", Da(69, 90), Ultima, "78-79-81-82-83-84-87"},
        {"Sviluppa19", Da(72, 90), 17, "72-82-83-84"}, {"Sviluppa19", Da(72, 90), Ultima, "76-83-86-89"},
        {"Sviluppa19a", Da(72, 90), 11, "73-77-81-85-89"}, {"Sviluppa19a", Da(72, 90), Ultima, "72-81-82-83-84"},
        {"Sviluppa19c", Da(72, 90), 29, "75-82-86"}, {"Sviluppa19c", Da(72, 90), Ultima, "86-88-89"},
        {"Sviluppa19b", Da(72, 90), 6, "72-73-80-81-86-90"}, {"Sviluppa19b", Da(72, 90), 33, "73-78-85-86-87-90"},
        {"Sviluppa19b", Da(72, 90), Ultima, "84-85-86-87-88-89"},
        {"Sviluppa17", Multipli(5, 17), 1, "5-10-80"}, {"Sviluppa17", Multipli(5, 17), Ultima, "55-75-80"},
        {"Sviluppa16", s16, 2, "3-8-90"},         {"Sviluppa16", s16, Ultima, "72-79-90"},
        {"Sviluppa16a", s16, 1, "14-33-66-79"},   {"Sviluppa16b", s16, Ultima, "8-27-33-39-66"},
        {"Sviluppa16c", s16, 1, "14-33-52-58-66-90"}, {"Sviluppa16c", s16, Ultima, "3-8-14-21-27-33"},
        {"Sviluppa15", s15, 2, "4-20-26"},        {"Sviluppa15", s15, Ultima, "37-61-66"},
        {"Sviluppa15a", s15, Ultima, "37-42-66-85"}, {"Sviluppa15b", s15, 1, "4-26-37-61-66-85"},
        {"Sviluppa15c", s15, 1, "13-31-48-55-61-66-72"}, {"Sviluppa15c", s15, Ultima, "4-9-20-37-55-61-66"},
        {"Sviluppa14", s14, 2, "3-8-83"},         {"Sviluppa14", s14, Ultima, "60-68-83"},
        {"Sviluppa14a", s14, Ultima, "52-60-68-83"}, {"Sviluppa14b", s14, Ultima, "3-8-11-52-60-83"},
        {"Sviluppa14c", s14, 1, "3-8-36-41-52"},  {"Sviluppa14d", s14, 1, "3-8-60-68-75"},
        {"Sviluppa13", s13, 2, "2-11-49"},        {"Sviluppa13", s13, Ultima, "56-63-72"},
        {"Sviluppa13a", s13, 2, "2-24-30-35"},    {"Sviluppa13a", s13, Ultima, "18-35-49-63"},
        {"Sviluppa13b", s13, 2, "2-56-63-72-88"}, {"Sviluppa13b", s13, Ultima, "18-24-41-49-56"},
        {"Sviluppa13c", s13, 1, "18-35-41-56-72"}, {"Sviluppa13c", s13, 2, "7-11-24-41-72"},
        {"Sviluppa13c", s13, Ultima, "2-7-35-63-72"},
        {"Sviluppa12", s12, 1, "5-40-64"},        {"Sviluppa12", s12, 2, "5-33-77"},
        {"Sviluppa12", s12, Ultima, "5-9-14"},    {"Sviluppa12a", s12, 1, "5-21-27-58"},
        {"Sviluppa12a", s12, 2, "5-14-33-46"},    {"Sviluppa12b", s12, 1, "21-40-46-58-64"},
        {"Sviluppa12b", s12, 2, "5-27-33-46-64"}, {"Sviluppa12c", s12, 1, "5-9-14-21-89"},
        {"Sviluppa12c", s12, 2, "5-14-21-27-33"}, {"Sviluppa12d", s12, 1, "14-21-27-33-40-89"},
        {"Sviluppa12d", s12, 2, "5-21-27-46-64-77"}, {"Sviluppa12d", s12, Ultima, "21-27-33-40-46-58"},
        {"Sviluppa10a", s10, 2, "2-9-38-41"},     {"Sviluppa10a", s10, 20, "9-41-64-77"},
        {"Sviluppa10a", s10, Ultima, "56-64-77-90"}, {"Sviluppa10b", s10, 1, "38-41-56-64-77-90"},
        {"Sviluppa10b", s10, 2, "2-9-23-56-64-77"}, {"Sviluppa10b", s10, 8, "9-17-23-56-64-90"},
        {"Sviluppa10b", s10, Ultima, "9-23-38-64-77-90"}, {"Sviluppa10c", s10, 2, "2-56-90"},
        {"Sviluppa10c", s10, 17, "17-23-64"},     {"Sviluppa10c", s10, Ultima, "38-41-77"},
        {"Sviluppa10d", s10, 1, "2-9-17-38-41-77"}, {"Sviluppa10d", s10, 2, "2-9-17-23-77-90"},
        {"Sviluppa10d", s10, 3, "2-9-23-38-41-90"}, {"Sviluppa10e", s10, 2, "2-38-41-56"},
        {"Sviluppa10e", s10, 3, "2-64-77-90"},    {"Sviluppa10e", s10, 8, "23-56-64-77"},
        {"Sviluppa10e", s10, Ultima, "38-41-64-77"}, {"Sviluppa10f", s10, 2, "2-41-56"},
        {"Sviluppa10f", s10, 4, "9-64-90"},       {"Sviluppa10f", s10, Ultima, "17-77-90"},
        // Selections 1 to N: the entries written out in the documentation.
        {"Sviluppa23", Da(1, 23), 25, "1-17-18-19"}, {"Sviluppa23a", Da(1, 23), 14, "3-6-11-16-21"},
        {"Sviluppa23b", Da(1, 23), 34, "2-11-12-13-18-22-23"}, {"Sviluppa21", Da(1, 21), 11, "3-7-10-17-20"},
        {"Sviluppa21b", Da(1, 21), 16, "2-3-7-9-10-15-16-17-18"}, {"Sviluppa22", Da(1, 22), 24, "16-17-18-19"},
        {"Sviluppa22b", Da(1, 22), 39, "3-4-9-10-11-12"}, {"Sviluppa22c", Da(1, 22), 30, "2-5-11-12-14-15-18"},
        {"Sviluppa19b", Da(1, 19), 6, "1-2-9-10-15-19"}, {"Sviluppa17", Da(1, 17), 23, "4-7-8"},
        {"Sviluppa16a", Da(1, 16), Ultima, "4-7-10-11"}, {"Sviluppa16b", Da(1, 16), Ultima, "2-5-6-7-12"},
    };
    for (const Esempio& e : esempi) {
        const auto voci = Sviluppo(e.generatore, e.scelti);
        // An empty development must stop here, because size() - 1 below would wrap round to a huge
        // index.
        ASSERT_FALSE(voci.empty()) << e.generatore;
        // Entry 1 becomes index 0, and Ultima becomes the last index whatever the length of the
        // table, so those rows do not fix the number of columns.
        const std::size_t i = e.voce == Ultima ? voci.size() - 1 : std::size_t(e.voce - 1);
        // Checked before the access, so a table that is too short fails the test instead of
        // reading past its end.
        ASSERT_LT(i, voci.size()) << e.generatore;
        EXPECT_EQ(voci[i], e.atteso) << e.generatore << " voce " << e.voce;
    }
}

// With the numbers 1 to N chosen, every entry is its column's position list, and a
// development appends exactly the table, after what the destination held.
TEST(SistemiLotto, IlGeneratoreAccodaLaTabellaNellOrdine) {
    for (const SistemaRidotto& s : CatalogoSistemiLotto()) {
        // Choosing 1 to N makes number and position equal, so the table itself serves as the
        // expected text.
        const auto scelti = Da(1, s.quanti);
        ColonneSistema c;
        // A column already in the store shows whether a development clears or overwrites what it
        // finds there.
        c.Accoda(Numeri({90}));
        // Two runs into the same store show that the generator appends and leaves emptying to its
        // caller; Elabora is the one that must not double the list.
        Sviluppa(s, scelti, c);
        Sviluppa(s, scelti, c);
        // One earlier column plus two copies of the table: a system of 7 columns gives 15. The
        // indices below are valid only if this holds, hence the assertion that ends the test.
        ASSERT_EQ(c.Quante(), std::size_t(1 + 2 * s.colonne)) << s.generatore;
        EXPECT_EQ(c.Testo(0).vista(), "90");
        for (int k = 0; k < s.colonne; ++k) {
            std::string posizioni;
            // The dash goes in front of each position but the first, so the text has none at
            // either end.
            for (uint8_t p : s.Colonna(k)) posizioni += (posizioni.empty() ? "" : "-") + std::to_string(p);
            EXPECT_EQ(c.Testo(std::size_t(1 + k)).vista(), posizioni) << s.generatore;
            // The second copy starts right after the first: with 7 columns, the first fills
            // indices 1 to 7 and the second 8 to 14.
            EXPECT_EQ(c.Testo(std::size_t(1 + s.colonne + k)).vista(), posizioni) << s.generatore;
            // The mask is rebuilt from the table and not from the text, so the two forms of a
            // stored column are checked independently of each other.
            Maschera90 m;
            for (uint8_t p : s.Colonna(k)) m.aggiungi(p);
            EXPECT_EQ(c[std::size_t(1 + k)].maschera, m);
        }
    }
}

// An exception from the destination must come out of the generator unchanged and leave in place
// the columns accepted before it. The table needs at least 83 columns, or the last case would
// never throw.
TEST(SistemiLotto, UnGuastoFermaIlGeneratoreAllaColonnaCheFallisce) {
    const SistemaRidotto& s = *SistemaDelGeneratore("Sviluppa30");
    for (int m : {1, 40, 83}) {
        ColonneSistema c;
        // A new object for each pass, since its count would otherwise go on from the pass before.
        Guasto g(c, m);
        EXPECT_THROW(Sviluppa(s, Da(1, 30), g), std::runtime_error);
        ASSERT_EQ(c.Quante(), std::size_t(m - 1));
        // With m = 1 nothing was stored and m - 2 would be negative. With m = 40 there are 39
        // columns, and the last one, index 38, must equal entry 38 of an undisturbed development.
        if (m > 1) {
            EXPECT_EQ(c.Testo(std::size_t(m - 2)).vista(), Sviluppo("Sviluppa30", Da(1, 30))[std::size_t(m - 2)]);
        }
    }
}

// The counts and descriptions offered are fixed here in their order, then each description is sent
// back through the dispatcher to see that it finds its table.
TEST(SistemiLotto, CatalogoOffertoEDispatcher) {
    EXPECT_EQ(TestiQuantita(), (std::vector<std::string>{"7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                                          "17", "18", "19", "21", "22", "23", "30", "31", "34"}));
    std::vector<std::size_t> perQuantita;
    for (const auto& q : TestiQuantita()) perQuantita.push_back(DescrizioniSistemi(q).size());
    // These follow the counts above place by place: one system for 7 numbers, two for 8, six for
    // 10, four for 19.
    EXPECT_EQ(perQuantita, (std::vector<std::size_t>{1, 2, 1, 6, 3, 5, 4, 5, 4, 4, 4, 5, 4, 3, 4, 3, 1, 1, 1}));
    EXPECT_EQ(DescrizioniSistemi("10"),
              (std::vector<std::string_view>{"10 numeri in 30 quartine a garanzia terno con 3 estratti",
                                             "10 numeri in 20 sestine a garanzia quaterna con 4 estratti",
                                             "10 numeri in 18 terzine a garanzia ambo con 2 estratti",
                                             "10 numeri in 10 sestine a garanzia terno con 3 estratti",
                                             "10 numeri in 9 quartine a garanzia ambo con 2 estratti",
                                             "10 numeri in 10 terzine a garanzia ambo con 3 estratti"}));
    EXPECT_EQ(DescrizioniSistemi("19").back(), "19 numeri in 57 terzine a garanzia ambo con 2 estratti");
    EXPECT_EQ(DescrizioniSistemi("19")[2], "19 numeri in 63 sestine a garanzia terno con 3 estratti");
    // The lookup works on the exact text, so "07" and " 7" find nothing although they read as
    // seven. The other values are counts with no system, inside or beyond the range offered, and
    // the empty text.
    for (const char* q : {"20", "24", "32", "33", "07", " 7", "", "35"}) EXPECT_TRUE(DescrizioniSistemi(q).empty()) << q;

    // Every description offered reaches its own table, under its own count only.
    for (const auto& q : TestiQuantita())
        for (std::string_view d : DescrizioniSistemi(q)) {
            const SistemaRidotto* s = Reruderu(q, d);
            // A missing table has to end the test here, before the two lines below go through the
            // pointer.
            ASSERT_NE(s, nullptr) << d;
            EXPECT_EQ(s->descrizione, d);
            EXPECT_EQ(std::to_string(s->quanti), q);
        }
    const std::string d7 = "7 numeri in 7 terzine a garanzia ambo con 2 estratti";
    // Near misses that must find nothing: a valid description under another count, a space before
    // or after, a capital letter, a shortened text and an entry that is not offered. The
    // dispatcher therefore neither trims, nor ignores case, nor accepts a prefix.
    for (const auto& [q, d] : std::vector<std::pair<std::string, std::string>>{
             {"8", d7}, {"7", d7 + " "}, {"7", " " + d7}, {"7", "7 Numeri in 7 terzine a garanzia ambo con 2 estratti"},
             {"7", "7 numeri in 7 terzine"}, {"16", "16 numeri in sestine sistema Integrale"}, {"07", d7}})
        EXPECT_EQ(Reruderu(q, d), nullptr) << q << " / " << d;
}

TEST(SistemiLotto, ListaDegliElementi) {
    struct Caso {
        const char* testo;
        EsitoLista esito;
        std::vector<uint8_t> elementi;
        // The list written back in ascending order; it stays empty for any outcome but Valida.
        const char* riscritto;
    };
    // Thirty-five different numbers, all between 1 and 90, so the limit of 34 is the one thing
    // that can make this list invalid.
    std::string lunga;
    for (int n = 1; n <= 35; ++n) lunga += " " + std::to_string(n);
    // The format is strict: exactly one space before each number and none at the end. A repeated
    // number has its own outcome, apart from lists that are unreadable or out of range, and a
    // value too long for an integer is refused like any other bad one.
    const Caso casi[] = {
        {" 5 12 33", EsitoLista::Valida, {5, 12, 33}, " 5 12 33"},
        {" 7 3", EsitoLista::Valida, {3, 7}, " 3 7"},
        {" 12 5 12", EsitoLista::Ripetuta, {}, ""},
        {" 5 300", EsitoLista::NonValida, {}, ""},
        {" 5 0", EsitoLista::NonValida, {}, ""},
        {" 5 91", EsitoLista::NonValida, {}, ""},
        {" 5  7", EsitoLista::NonValida, {}, ""},
        {" 5 7 ", EsitoLista::NonValida, {}, ""},
        {" 5 x", EsitoLista::NonValida, {}, ""},
        {" 99999999999999999999", EsitoLista::NonValida, {}, ""},
        {lunga.c_str(), EsitoLista::NonValida, {}, ""},
        {"", EsitoLista::Vuota, {}, ""},
    };
    for (const Caso& c : casi) {
        const VerificaLista v = VerificaElementi(c.testo, 34);
        EXPECT_EQ(v.esito, c.esito) << '"' << c.testo << '"';
        EXPECT_EQ(v.elementi, c.elementi) << '"' << c.testo << '"';
        EXPECT_EQ(v.testo, c.riscritto) << '"' << c.testo << '"';
    }
    // Putting in order keeps a repeated number twice and drops what is not 1..90.
    EXPECT_EQ(OrdinaElementi(" 33 5 12 5 91 0"), " 5 5 12 33");
    // The remaining numbers come back in ascending order, even though 33 stood first in the text
    // given.
    EXPECT_EQ(EliminaElementi(" 33 5 12", 5), " 12 33");
    EXPECT_EQ(OrdinaElementi(""), "");
}

// Reads the marks on the grid and not the list text, so the result is ascending even when the list
// is not. The tests compare the two to see that they describe the same numbers.
std::vector<int> Scelti(const GrigliaScelta& g) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (g.Scelto(n)) v.push_back(n);
    return v;
}

TEST(SistemiLotto, GrigliaDiScelta) {
    // Cell (0, 0) is the diagonal, in steps of 11 from 1 to 89. A zero row selects a column in
    // steps of 10, and a zero column selects a row of ten.
    EXPECT_EQ(GrigliaScelta::NumeriDelClic(0, 0), (std::vector<int>{1, 12, 23, 34, 45, 56, 67, 78, 89}));
    EXPECT_EQ(GrigliaScelta::NumeriDelClic(0, 3), (std::vector<int>{3, 13, 23, 33, 43, 53, 63, 73, 83}));
    EXPECT_EQ(GrigliaScelta::NumeriDelClic(9, 0), (std::vector<int>{81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    // An inner cell is (row - 1) * 10 + column: (5, 7) gives 40 + 7. There are nine rows, so row
    // 10 below gives no number.
    EXPECT_EQ(GrigliaScelta::NumeriDelClic(5, 7), (std::vector<int>{47}));
    EXPECT_TRUE(GrigliaScelta::NumeriDelClic(10, 1).empty());

    GrigliaScelta g(34, "Inserire massimo 34 elementi");
    EXPECT_EQ(g.Clic(3, 3), "");  // 23
    EXPECT_EQ(g.Clic(1, 5), "");  // 5
    // 23 was clicked before 5, yet the list is ascending: a completed click puts it in order.
    EXPECT_EQ(g.Lista(), " 5 23");
    EXPECT_EQ(g.Clic(0, 0), "");  // the diagonal: 23 goes off, the others on
    // The diagonal holds nine numbers; 23 was marked and goes off, the other eight go on, and 5
    // lies outside it and stays. That makes the nine in play checked below.
    EXPECT_EQ(Scelti(g), (std::vector<int>{1, 5, 12, 34, 45, 56, 67, 78, 89}));
    EXPECT_EQ(g.Lista(), " 1 5 12 34 45 56 67 78 89");
    EXPECT_EQ(g.InGioco(), 9);
    EXPECT_EQ(g.Clic(1, 5), "");  // a marked number goes off
    EXPECT_EQ(g.InGioco(), 8);
    EXPECT_EQ(g.Lista(), " 1 12 34 45 56 67 78 89");

    // Thirty numbers marked off column 1, then its heading: 1, 11, 21 and 31 go on, 41
    // is refused and the rest of the column stays off; the four stay at the end of the
    // list until the next completed click.
    g.Deseleziona();
    // Columns 2 to 10 are filled, nine numbers a row: rows 1 to 3 give 27, then 32, 33 and 34
    // reach thirty. Column 1 stays free, so its heading finds nine unmarked numbers and room for
    // four.
    for (int r = 1; r <= 9 && g.InGioco() < 30; ++r)
        for (int c = 2; c <= 10 && g.InGioco() < 30; ++c) g.Clic(r, c);
    ASSERT_EQ(g.InGioco(), 30);
    // Kept so that the text before the refused click can be compared with what follows it.
    const std::string prima = g.Lista();
    EXPECT_EQ(g.Clic(0, 1), "Inserire massimo 34 elementi");
    EXPECT_EQ(g.InGioco(), 34);
    EXPECT_EQ(g.Lista(), prima + " 1 11 21 31");
    for (int n : {41, 51, 61, 71, 81}) EXPECT_FALSE(g.Scelto(n));
    EXPECT_EQ(g.Clic(5, 1), "Inserire massimo 34 elementi");  // 41 again: a 35th
    EXPECT_EQ(g.Clic(1, 2), "");                               // 2 goes off: in order again
    EXPECT_EQ(g.InGioco(), 33);
    // Putting the list in order must change nothing, which shows that the four numbers left at its
    // end are now in their places.
    EXPECT_EQ(g.Lista(), OrdinaElementi(g.Lista()));
    // After 1 comes 3, because 2 has just been taken off.
    EXPECT_EQ(g.Lista().substr(0, 5), " 1 3 ");

    // A list stored elsewhere is taken as given; the check puts it in order.
    g.ImpostaLista(" 7 3");
    // The marks follow the stored list at once, although its text keeps the order it came in.
    EXPECT_EQ(Scelti(g), (std::vector<int>{3, 7}));
    EXPECT_EQ(g.Lista(), " 7 3");
    // Verifica also rewrites the grid's own list, so the unordered text had to be compared before
    // this call.
    EXPECT_EQ(g.Verifica().elementi, (std::vector<uint8_t>{3, 7}));
    EXPECT_EQ(g.Lista(), " 3 7");
}

// Marks the numbers on the builder's grid as a user would.
void Segna(StatoCondizionati& s, std::initializer_list<int> numeri) {
    // Turns a number into its cell: 89 gives row 9, column 9, and 90 gives row 9, column 10, so a
    // heading is never hit. A click toggles, so a number passed twice would end unmarked. The
    // returned messages are ignored.
    for (int n : numeri) s.griglia.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1);
}

// Has to match the catalogue character by character, since the dispatcher accepts nothing less.
const std::string D7 = "7 numeri in 7 terzine a garanzia ambo con 2 estratti";
const std::string D10c = "10 numeri in 18 terzine a garanzia ambo con 2 estratti";

TEST(SistemiLotto, ElaboraSviluppaIlSistemaScelto) {
    StatoCondizionati s;
    s.ImpostaForm();
    // Clicked out of order on purpose: the columns expected below are built on the ascending list.
    Segna(s, {89, 5, 45, 12, 67, 23, 34});
    const RisultatoElabora r = s.Elabora("7", D7);
    EXPECT_EQ(r.esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_EQ(s.colonne.Testi(), (std::vector<std::string>{"5-12-23", "5-34-45", "5-67-89", "12-34-67", "12-45-89",
                                                            "23-34-89", "23-45-67"}));
    // The description and the count are kept next to the columns, as a record of what was
    // developed.
    EXPECT_EQ(s.SistemaTipo, D7);
    EXPECT_EQ(s.QuantitaElementi, 7);
    // The same choices again give the same list, not twice the list.
    const auto prima = s.colonne.Testi();
    EXPECT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(s.colonne.Testi(), prima);
}

// A list that cannot be read changes nothing; once the list is read the previous
// development goes, so a refused count or system leaves no column and no description.
TEST(SistemiLotto, UnRifiutoDopoLaListaSvuotaLoSviluppo) {
    StatoCondizionati s;
    s.ImpostaForm();
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    // The accepted development, against which the cases that must leave it alone are compared.
    const auto sviluppo = s.colonne.Testi();

    struct Caso {
        const char* lista;  // nullptr: the grid as it is
        std::string quanti, descrizione, messaggio;
        // True when the list itself is refused, since the earlier development then stays; false
        // when the list is read and the count or the system fails.
        bool restaSviluppo;
    };
    // The refusals also fix the order of the checks. The repeated 12 comes with a count of "3"
    // that does not suit the system, and the complaint is still about the list, so the list is
    // judged first.
    const Caso casi[] = {
        {nullptr, "10", D10c, "La quantità di elementi inseriti non è conforme", false},
        {nullptr, "7", "7 numeri in 7 terzine a garanzia ambo con 2 estratti ",
         "Il sistema \"7 numeri in 7 terzine a garanzia ambo con 2 estratti \" non è nel catalogo dei sistemi per 7 "
         "numeri",
         false},
        {"", "7", D7, "Inserire Elementi Sistema", true},
        {" 12 5 12", "3", D7, "I dati non sono conformi !\nverificare elementi inseriti", true},
        {" 5 12 23 34 45 67 300", "7", D7, "Lista elementi non valida: inserire da 1 a 34 numeri compresi fra 1 e 90",
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        // Each case works on its own copy, because a refusal may empty the development the next
        // case starts from.
        StatoCondizionati t = s;
        // An empty text is a case of its own and replaces the list; a null pointer keeps the seven
        // numbers already marked.
        if (c.lista) t.griglia.ImpostaLista(c.lista);
        const std::string lista = t.griglia.Lista();
        const RisultatoElabora r = t.Elabora(c.quanti, c.descrizione);
        EXPECT_EQ(r.esito, EsitoElabora::Rifiutato);
        EXPECT_EQ(r.messaggio, c.messaggio);
        EXPECT_EQ(t.colonne.Testi(), c.restaSviluppo ? sviluppo : std::vector<std::string>{});
        EXPECT_EQ(t.SistemaTipo, c.restaSviluppo ? D7 : "");
        if (!c.restaSviluppo) {
            // With the development gone, saving must be refused too, and the answer asks for a new
            // run.
            EXPECT_EQ(t.VerificaSalva(c.quanti, c.descrizione), std::string(MessaggioElaborareSistema));
        }
        if (c.lista) {
            // A refused list keeps its text as it was typed, neither reordered nor emptied, so the
            // user can correct it.
            EXPECT_EQ(t.griglia.Lista(), lista);
        }
    }
}

TEST(SistemiLotto, UnaListaFuoriOrdineSviluppaSuiRanghiGiusti) {
    StatoCondizionati s;
    s.ImpostaForm();
    // The list is given in descending order. Taken as it stands, positions 1-2-3 of the first
    // column would give 89, 67 and 45 instead of 5, 12 and 23.
    s.griglia.ImpostaLista(" 89 67 45 34 23 12 5");
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(s.colonne.Testo(0).vista(), "5-12-23");
    EXPECT_EQ(s.griglia.Lista(), " 5 12 23 34 45 67 89");
    // Eight places are compared for seven numbers, so the place after the last one must be 0.
    EXPECT_EQ((std::vector<uint8_t>(s.ElementiSistema.begin(), s.ElementiSistema.begin() + 8)),
              (std::vector<uint8_t>{5, 12, 23, 34, 45, 67, 89, 0}));
}

TEST(SistemiLotto, UnGuastoDuranteLoSviluppoLasciaLeColonneAccodate) {
    StatoCondizionati s;
    s.ImpostaForm();
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    // Wraps the builder's own store and refuses the fourth column. It has to stay alive until
    // Elabora returns, since the state holds just a pointer to it.
    Guasto g(s.colonne, 4);
    s.destinazione = &g;
    const RisultatoElabora r = s.Elabora("7", D7);
    EXPECT_EQ(r.esito, EsitoElabora::Fallito);
    // The text of the exception is appended to the fixed message.
    EXPECT_EQ(r.messaggio, "Elaborazione del sistema non riuscita: lista piena");
    // Three columns and not ten: the seven of the first run were removed before the new one began.
    // The empty description below keeps this partial list from passing for a complete system.
    EXPECT_EQ(s.colonne.Testi(), (std::vector<std::string>{"5-12-23", "5-34-45", "5-67-89"}));
    EXPECT_EQ(s.SistemaTipo, "");
}

TEST(SistemiLotto, AperturaChiusuraEDeseleziona) {
    // Stands for what survives between two openings of the window; the states s and riaperto share
    // nothing else.
    MemoriaCondizioniLotto memoria;
    StatoCondizionati s;
    s.ImpostaForm(memoria);
    EXPECT_EQ(s.griglia.Lista(), "");
    EXPECT_EQ(s.griglia.InGioco(), 0);
    for (bool r : s.RuoteSpoglio) EXPECT_TRUE(r);
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    s.Elabora("7", D7);
    // A reference, so the checks below read the live conditions of s after each call.
    CondizioniLotto& c = s.condizioni;
    c.PresenzeAttive = c.PariDispariAttivo = c.ConsecutiviAttivo = true;
    // Values different from the default, so that both a reset and a survival can be seen.
    c.TabellaPresenze[1] = 5;
    c.TabellaPari[2] = c.TabellaDispari[3] = c.TabellaConsecutivi[0] = true;
    // Closing clears the flags; the even/odd and consecutive tables outlive the window,
    // the presence table does not.
    s.Chiudi(memoria);
    EXPECT_FALSE(c.PresenzeAttive || c.PariDispariAttivo || c.ConsecutiviAttivo);
    StatoCondizionati riaperto;
    riaperto.ImpostaForm(memoria);
    EXPECT_FALSE(riaperto.condizioni.PariDispariAttivo || riaperto.condizioni.ConsecutiviAttivo);
    EXPECT_TRUE(riaperto.condizioni.TabellaPari[2] && riaperto.condizioni.TabellaDispari[3] &&
                riaperto.condizioni.TabellaConsecutivi[0]);
    EXPECT_EQ(riaperto.condizioni.TabellaPresenze[1], 0);

    // Closing cleared the flags, so they are set again to give Deseleziona something to clear.
    c.PresenzeAttive = c.ConsecutiviAttivo = true;
    s.Deseleziona();
    EXPECT_EQ(s.griglia.Lista(), "");
    EXPECT_EQ(s.griglia.InGioco(), 0);
    EXPECT_FALSE(c.PresenzeAttive || c.ConsecutiviAttivo);
    // Deselecting empties the presence table but keeps the consecutive one, the same split as on
    // closing.
    EXPECT_EQ(c.TabellaPresenze[1], 0);
    EXPECT_TRUE(c.TabellaConsecutivi[0]);
    EXPECT_EQ(s.colonne.Quante(), 7u);  // the development stays until the next one

    s.ImpostaForm();
    // Opening the form is what finally drops the columns and the description that Deseleziona left
    // in place.
    EXPECT_TRUE(s.colonne.Vuota());
    EXPECT_EQ(s.SistemaTipo, "");
}

TEST(SistemiLotto, ColonneConMascheraETesto) {
    ColonneSistema c;
    // Ninety numbers do not fit in 64 bits, so 64 and 65 are the pair most likely to show a
    // mistake in the mask; 2 checks that no extra bit is set.
    c.Accoda(Numeri({1, 9, 10, 64, 65, 90}));
    EXPECT_EQ(c.Testo(0).vista(), "1-9-10-64-65-90");
    EXPECT_EQ(c[0].maschera.conta(), 6);
    EXPECT_TRUE(c[0].maschera.contiene(64) && c[0].maschera.contiene(65) && !c[0].maschera.contiene(2));
    c.Accoda(Da(82, 90));
    // Nine numbers of two digits and eight dashes, 26 characters: the longest text a column can
    // have, since ten numbers are refused below.
    EXPECT_EQ(c.Testo(1).vista(), "82-83-84-85-86-87-88-89-90");
    // No number, a 0, a 91 and ten numbers. The count checked after the loop shows that a refused
    // column leaves nothing behind.
    for (const auto& rifiutata : {Numeri({}), Numeri({0, 5}), Numeri({5, 91}), Da(1, 10)})
        EXPECT_THROW(c.Accoda(rifiutata), std::invalid_argument);
    EXPECT_EQ(c.Quante(), 2u);
    // Keeps the columns for which the function returns true. Both contain 90, so it is the count
    // of nine that removes the first.
    c.Mantieni([](const ColonnaSistema& col) { return col.maschera.contiene(90) && col.quanti == 9; });
    EXPECT_EQ(c.Testi(), (std::vector<std::string>{"82-83-84-85-86-87-88-89-90"}));
}

}  // namespace

}  // namespace QN_FILE_PROVA
