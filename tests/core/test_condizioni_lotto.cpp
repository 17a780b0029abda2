// The Lotto builder's conditions (presences, even/odd, consecutive numbers), the check
// of its columns against drawn numbers, and its saved system files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "SistemiLetterali.h"
#include "Supporto.h"
#include "common/File.h"
#include "systems/CatalogoSistemiLotto.h"
#include "systems/CondizioniColonne.h"
#include "systems/CondizioniLotto.h"
#include "systems/FileSistema.h"
#include "systems/FileSistemaLotto.h"
#include "systems/SpoglioLotto.h"
#include "systems/StatoCondizionati.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Both texts must match the catalogue's description character for character: a later case adds a
// single trailing blank to D7 and is refused. D7 goes with a count of 7 and D10 with a count of
// 10.
const std::string D7 = "7 numeri in 7 terzine a garanzia ambo con 2 estratti";
const std::string D10 = "10 numeri in 30 quartine a garanzia terno con 3 estratti";

// Each int is narrowed to uint8_t with no range check, so values must stay within 0 to 255. The
// braces pick the vector's iterator-range constructor, because pointers cannot become uint8_t
// elements.
std::vector<uint8_t> Numeri(std::initializer_list<int> l) { return {l.begin(), l.end()}; }

// Turns accepted counts into a table indexed by the count itself: {1, 2} sets t[1] and t[2] and
// leaves the rest false. An empty list gives an all-false table. The index is not checked here, so
// a count must fit the table.
TabellaConteggi Conteggi(std::initializer_list<int> l) {
    TabellaConteggi t{};
    for (int k : l) t[std::size_t(k)] = true;
    return t;
}

// Switches on the presences alone, so a case built from it fails or passes on that single
// condition.
CondizioniLotto ConPresenze(std::initializer_list<int> numeri) {
    CondizioniLotto c;
    c.CaricaPresenze(true, Numeri(numeri));
    return c;
}
// Either list may be empty: the cases below expect an empty side to be ignored while the other one
// decides.
CondizioniLotto ConPariDispari(std::initializer_list<int> pari, std::initializer_list<int> dispari) {
    CondizioniLotto c;
    c.CaricaPariDispari(true, Conteggi(pari), Conteggi(dispari));
    return c;
}
CondizioniLotto ConConsecutivi(std::initializer_list<int> coppie) {
    CondizioniLotto c;
    c.CaricaConsecutivi(true, Conteggi(coppie));
    return c;
}

// Columns are appended in the order given. Comparisons with Testi() depend on that, since they
// expect the surviving columns in the same order.
ColonneSistema Colonne(std::initializer_list<std::vector<uint8_t>> colonne) {
    ColonneSistema c;
    for (const auto& col : colonne) c.Accoda(col);
    return c;
}

// Clicks the cell of each number on a grid with ten numbers to a row, rows and columns counted
// from 1. Number 34 gives row 33 / 10 + 1 = 4 and column 33 % 10 + 1 = 4; number 90 gives row 9,
// column 10. Subtracting 1 first keeps 10, 20 and so on at the end of their own row.
void Segna(StatoCondizionati& s, std::initializer_list<int> numeri) {
    for (int n : numeri) s.griglia.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1);
}
// Same mapping for the grid of drawn numbers. The text each click returns is dropped, so an eighth
// number would be refused here without notice; callers pass seven at most.
void SegnaSortiti(StatoCondizionati& s, std::initializer_list<int> numeri) {
    for (int n : numeri) s.ClicSortiti((n - 1) / 10 + 1, (n - 1) % 10 + 1);
}

// ---- Conditions ----

TEST(CondizioniLotto, OgniColonnaTenutaOScartata) {
    // One column against one set of conditions; tenuta says whether the column must survive.
    struct Caso {
        const char* nome;
        std::vector<uint8_t> colonna;
        CondizioniLotto condizioni;
        bool tenuta;
    };
    CondizioniLotto nessunConteggio;  // only a hand-made file sets a condition this way
    nessunConteggio.PariDispariAttivo = true;
    // The presences flag is on with no number in the table. No column can hold a required number
    // then, so the case below expects the column to be dropped.
    CondizioniLotto presenzeVuote;
    presenzeVuote.PresenzeAttive = true;
    // Presences need just one of the listed numbers. With both even and odd counts given, both
    // must match: 2 4 6 1 3 5 has three even and three odd, so "3 even, 2 odd" drops it. Six even
    // numbers fail even with 0 to 5 accepted, because 6 is not in the table. Pairs are counted
    // whatever the column's order: 3 4 5 20 21 has three (3-4, 4-5, 20-21), while 90 and 1 are no
    // pair.
    const Caso casi[] = {
        {"presenze 5 17", Numeri({1, 5, 9}), ConPresenze({5, 17}), true},
        {"presenze 5 17", Numeri({17, 20, 33}), ConPresenze({5, 17}), true},
        {"presenze 5 17", Numeri({5, 17, 40}), ConPresenze({5, 17}), true},
        {"presenze 5 17", Numeri({2, 3, 4}), ConPresenze({5, 17}), false},
        {"presenze oltre 64", Numeri({3, 70, 88}), ConPresenze({88}), true},
        {"nessuna presenza", Numeri({1, 5, 9}), presenzeVuote, false},
        {"pari 2 3: due pari", Numeri({2, 4, 5, 7, 9}), ConPariDispari({2, 3}, {}), true},
        {"pari 2 3: tre pari", Numeri({2, 4, 6, 7, 9}), ConPariDispari({2, 3}, {}), true},
        {"pari 2 3: quattro pari", Numeri({2, 4, 6, 8, 9}), ConPariDispari({2, 3}, {}), false},
        {"pari 3 dispari 2 su sestina", Numeri({2, 4, 6, 1, 3, 5}), ConPariDispari({3}, {2}), false},
        {"pari 3 dispari 2 su sestina", Numeri({2, 4, 6, 8, 1, 3}), ConPariDispari({3}, {2}), false},
        {"pari 2 dispari 4", Numeri({2, 4, 1, 3, 5, 7}), ConPariDispari({2}, {4}), true},
        {"pari 2 dispari 3", Numeri({2, 4, 1, 3, 5, 7}), ConPariDispari({2}, {3}), false},
        {"sei pari", Numeri({2, 4, 6, 8, 10, 12}), ConPariDispari({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}), false},
        {"sei pari, solo pari", Numeri({2, 4, 6, 8, 10, 12}), ConPariDispari({0, 1, 2, 3, 4, 5}, {}), false},
        {"solo dispari 2", Numeri({1, 3, 2, 4, 6}), ConPariDispari({}, {2}), true},
        {"solo dispari 2", Numeri({1, 3, 5, 2, 4}), ConPariDispari({}, {2}), false},
        {"solo dispari 0", Numeri({2, 4, 6}), ConPariDispari({}, {0}), true},
        {"pari e dispari vuote", Numeri({2, 4, 5}), nessunConteggio, false},
        {"tre coppie", Numeri({3, 4, 5, 20, 21}), ConConsecutivi({3}), true},
        {"tre coppie", Numeri({3, 4, 5, 20, 21}), ConConsecutivi({0, 1, 2, 4, 5}), false},
        {"90 e 1", Numeri({1, 30, 50, 70, 90}), ConConsecutivi({0}), true},
        {"fuori ordine", Numeri({21, 3, 20}), ConConsecutivi({1}), true},
        {"fuori ordine", Numeri({21, 3, 20}), ConConsecutivi({0}), false},
        {"64 e 65", Numeri({65, 10, 64}), ConConsecutivi({1}), true},
        {"sei coppie", Numeri({1, 2, 3, 4, 5, 6, 7}), ConConsecutivi({0, 1, 2, 3, 4, 5}), false},
        {"solo zero", Numeri({10, 12, 14}), ConConsecutivi({0}), true},
    };
    for (const Caso& c : casi) {
        // A new one-column system for each case: the filter works in place, so an empty system
        // afterwards means that the column was dropped.
        ColonneSistema colonne;
        colonne.Accoda(c.colonna);
        ApplicaCondizioni(c.condizioni, colonne);
        EXPECT_EQ(!colonne.Vuota(), c.tenuta) << c.nome << " " << colonne[0].Testo().stringa();
    }
}

// Runs the three conditions together, each on the columns left by the one before, and checks which
// values are reported as applied.
TEST(CondizioniLotto, InOrdineSuQuelloCheResta) {
    CondizioniLotto c = ConPresenze({5, 17});
    c.CaricaPariDispari(true, Conteggi({1, 2}), Conteggi({}));
    c.CaricaConsecutivi(true, Conteggi({0}));
    // 5-6-30 passes the presences through 5 and the even count through 6 and 30, so only the last
    // condition can remove it. That makes every one of the three conditions drop exactly one
    // column.
    ColonneSistema colonne = Colonne({Numeri({2, 3, 4}), Numeri({5, 17, 40}), Numeri({5, 6, 30}),
                                      Numeri({17, 20, 33}), Numeri({1, 5, 9}), Numeri({5, 8, 11})});
    // The filter runs first, as the inner call, and its result tells ValoriApplicati which
    // conditions had work to do. The four slots are presences, even counts, odd counts and
    // consecutive pairs.
    const ValoriCondizioni v = ValoriApplicati(c, ApplicaCondizioni(c, colonne));
    // 2-3-4 lacks a presence; 1-5-9 has no even number; 5-6-30 holds a consecutive pair.
    EXPECT_EQ(colonne.Testi(), (std::vector<std::string>{"5-17-40", "17-20-33", "5-8-11"}));
    EXPECT_EQ(v[0], Numeri({5, 17}));
    EXPECT_EQ(v[1], Numeri({1, 2}));
    // The odd list was left empty, so its slot is empty although the even/odd condition was
    // applied.
    EXPECT_TRUE(v[2].empty());
    EXPECT_EQ(v[3], Numeri({0}));

    // A first condition that drops every column: the later ones find nothing and list
    // nothing.
    ColonneSistema tutte = Colonne({Numeri({2, 3, 4}), Numeri({6, 8, 10})});
    const ValoriCondizioni w = ValoriApplicati(c, ApplicaCondizioni(c, tutte));
    EXPECT_TRUE(tutte.Vuota());
    // Neither column holds 5 or 17, yet both values are listed: the slot gives the condition's own
    // values, not the ones found in columns.
    EXPECT_EQ(w[0], Numeri({5, 17}));
    EXPECT_TRUE(w[1].empty() && w[2].empty() && w[3].empty());
}

// How settings are taken over from the dialogs: loading replaces a table, loading with the flag
// off clears it, and Annulla only switches the flags off.
TEST(CondizioniLotto, PresaInCaricoDeiDialoghi) {
    CondizioniLotto c;
    c.CaricaPresenze(true, Numeri({5, 17, 40}));
    c.CaricaPresenze(true, Numeri({17}));
    EXPECT_EQ(c.Presenze(), Numeri({17}));  // replaced whole
    // The first load filled three slots, the second only one. The third slot must be back to 0,
    // otherwise 40 would still count as a presence.
    EXPECT_EQ(c.TabellaPresenze[2], 0);
    // With the flag false the numbers passed along are ignored and the table is emptied.
    c.CaricaPresenze(false, Numeri({17}));
    EXPECT_FALSE(c.PresenzeAttive);
    EXPECT_TRUE(c.Presenze().empty());

    c.CaricaPariDispari(true, Conteggi({2}), Conteggi({3}));
    c.CaricaConsecutivi(true, Conteggi({1}));
    // A copy from before Annulla: the two objects then hold the same even/odd and consecutive
    // tables and differ in their flags, which is enough to make them unequal.
    CondizioniLotto prima = c;
    c.Annulla();  // the tables stay for the dialogs
    EXPECT_FALSE(c.PariDispariAttivo || c.ConsecutiviAttivo);
    EXPECT_TRUE(c.TabellaPari[2] && c.TabellaDispari[3] && c.TabellaConsecutivi[1]);
    EXPECT_FALSE(c.StesseCondizioni(prima));
    // Tables of conditions that are off do not count.
    CondizioniLotto spente;
    EXPECT_TRUE(c.StesseCondizioni(spente));
    // Unlike Annulla, a load with the flag off wipes the table, even though counts are passed in.
    c.CaricaPariDispari(false, Conteggi({2}), Conteggi({3}));
    EXPECT_EQ(c.TabellaPari, TabellaConteggi{});
}

// The conditions act inside Elabora, on the columns just developed. D7 gives seven triples and 12
// stands in three of them, so three are left.
TEST(CondizioniLotto, ElaboraApplicaLeCondizioni) {
    StatoCondizionati s;
    s.ImpostaForm();
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    s.condizioni.CaricaPresenze(true, Numeri({12}));
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(s.colonne.Testi(), (std::vector<std::string>{"5-12-23", "12-34-67", "12-45-89"}));
    EXPECT_EQ(s.ValoriApplicati[0], Numeri({12}));
    // Without the flag the table does nothing.
    s.condizioni.Annulla();
    // Elabora develops the system anew from the marked numbers instead of filtering the earlier
    // three columns further, which is why all seven come back.
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(s.colonne.Quante(), 7u);
    EXPECT_TRUE(s.ValoriApplicati[0].empty());
}

// ---- Check against drawn numbers ----

TEST(SpoglioLotto, ClassiEsatteEdElementiIndovinati) {
    StatoCondizionati s;
    s.ImpostaForm();
    // The columns are put in place directly, without Elabora, so the expected hits can be counted
    // by hand.
    s.colonne = Colonne({Numeri({1, 2, 3}), Numeri({4, 6, 8}), Numeri({1, 2, 5, 7, 9, 10})});
    SegnaSortiti(s, {9, 1, 7, 2, 5});
    EXPECT_EQ(s.sortiti.Lista(), " 1 2 5 7 9");
    const auto e = s.Spoglio(false, nullptr, 0);
    EXPECT_TRUE(e.eseguito);
    EXPECT_TRUE(e.messaggi.empty());
    // The index is the number of hits in a column. Drawn 1 2 5 7 9 hit 1-2-3 twice and the
    // six-number column five times. 4-6-8 has no hit and is not counted, so slot 0 stays 0.
    EXPECT_EQ(s.Contatori.classi, (std::array<int64_t, 7>{0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(s.sortiti.Lista(), " 1 2 5 7 9");  // the marks stay for the next check

    // Seven drawn numbers on a column of seven raise nothing; a column with none neither.
    s.colonne = Colonne({Numeri({1, 2, 3, 4, 5, 6, 7}), Numeri({80, 81, 82})});
    s.sortiti.Deseleziona();
    SegnaSortiti(s, {1, 2, 3, 4, 5, 6, 7});
    // The eighth number is refused with a message and the count of marked numbers stays at 7.
    EXPECT_EQ(s.ClicSortiti(1, 8), "Inserire massimo 7 elementi");
    EXPECT_EQ(s.sortiti.InGioco(), 7);
    EXPECT_EQ(s.ClicSortiti(0, 3), "");  // headings do nothing
    EXPECT_EQ(s.sortiti.InGioco(), 7);
    s.Spoglio(false, nullptr, 0);
    EXPECT_EQ(s.Contatori.classi, (std::array<int64_t, 7>{}));

    // The chosen numbers of the last reading of the list.
    Segna(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // LeggiElementi takes over the marked numbers and returns an empty text on success. Of the
    // drawn 5 and 50 only 5 is among 1 to 10, hence one guessed number.
    ASSERT_EQ(s.LeggiElementi(), "");
    s.sortiti.Deseleziona();
    SegnaSortiti(s, {5, 50});
    s.Spoglio(false, nullptr, 0);
    EXPECT_EQ(s.Contatori.indovinati, 1);
}

TEST(SpoglioLotto, RifiutiDelloSpoglio) {
    StatoCondizionati s;
    s.ImpostaForm();
    // A value planted beforehand, to tell a refusal that leaves the counters alone from one that
    // resets them.
    s.Contatori.classi[2] = 4;
    // With no columns, both kinds of check stop at the same message, so the null archive pointer
    // makes no difference even for the check by wheel.
    for (bool perRuota : {false, true}) {
        const auto e = s.Spoglio(perRuota, nullptr, 1);
        EXPECT_FALSE(e.eseguito);
        EXPECT_EQ(e.messaggi, std::vector<std::string>{"Elaborare Sistema"});
        EXPECT_EQ(s.Contatori.classi[2], 4);  // the counters keep their values
    }
    s.colonne = Colonne({Numeri({1, 2, 3})});
    const auto e = s.Spoglio(false, nullptr, 1);
    EXPECT_EQ(e.messaggi, std::vector<std::string>{"Inserire Elementi Sortiti"});
    // Here the system exists and only the drawn numbers are missing: the check is still refused,
    // but the planted 4 is gone. The counters are reset in this case and not in the previous one.
    EXPECT_EQ(s.Contatori, ContatoriSpoglio{});
    // A list no grid makes, with a number twice, is not scored.
    s.sortiti.ImpostaLista(" 1 2 1");
    EXPECT_EQ(s.Spoglio(false, nullptr, 1).messaggi,
              std::vector<std::string>{"I dati non sono conformi !\nverificare elementi inseriti"});
    EXPECT_EQ(s.Contatori, ContatoriSpoglio{});
}

// Builds one draw. Wheels are filled from the first one on, and those not given keep the record's
// default numbers. The number of wheels is not checked against the record's size.
RecordEstrazione Estrazione(int giorno, std::initializer_list<std::array<int16_t, 5>> ruote) {
    RecordEstrazione r;
    r.Giorno = int16_t(giorno);
    r.Mese = 1;
    r.Anno = 2020;
    std::size_t w = 0;
    for (const auto& numeri : ruote) r.Numeri[w++] = numeri;
    return r;
}

// Packs the encoded records one after another and builds an archive in memory from them. Appending
// with an explicit length matters, as the encoded bytes may include zeros, which would end a plain
// C string.
Istantanea IstantaneaDi(const std::vector<RecordEstrazione>& record) {
    std::string byte;
    for (const auto& r : record) {
        const auto b = Codifica(r);
        byte.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return CostruisciIstantanea(byte, 1, {}, int32_t(record.size()));
}

TEST(SpoglioLotto, PerRuotaSuUnaEstrazione) {
    // Draws are addressed from 1 in this order. In the second one the third wheel holds 1 2 3,
    // which would complete a column, but that wheel is not selected and must add nothing.
    const std::vector<RecordEstrazione> archivio = {
        // every wheel drawn: BA 1 2 3 4 5, CA 1 2 40 41 42, the others away from the columns
        Estrazione(1, {{1, 2, 3, 4, 5}, {1, 2, 40, 41, 42}, {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64},
                       {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64},
                       {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64}}),
        // CA not drawn
        Estrazione(2, {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {1, 2, 3, 70, 71}}),
        // CA with a number twice
        Estrazione(3, {{1, 2, 3, 4, 5}, {7, 9, 7, 10, 11}}),
    };
    const Istantanea ist = IstantaneaDi(archivio);
    ColonneSistema colonne = Colonne({Numeri({1, 2, 3}), Numeri({40, 41, 50})});
    const Maschera90 scelti = [] {
        Maschera90 m;
        for (int n : {1, 2, 3, 40, 41, 50}) m.aggiungi(n);
        return m;
    }();
    // The selection follows the order of the wheels in the record: slot 0 is BA and slot 1 is CA.
    std::array<bool, 10> baca{};
    baca[0] = baca[1] = true;
    const IndiceVincite indice(colonne.Colonne());

    EsitoSpoglioRuote e = SpoglioRuote(indice, scelti, ist, 1, baca);
    // BA: 1-2-3 a terno; CA: 1-2-3 an ambo, 40-41-50 an ambo.
    EXPECT_EQ(e.contatori.classi, (std::array<int64_t, 7>{0, 0, 2, 1, 0, 0, 0}));
    // Guessed numbers are summed wheel by wheel: 1 2 3 on BA and 1 2 40 41 on CA. The 1 and 2
    // drawn on both wheels count twice.
    EXPECT_EQ(e.contatori.indovinati, 3 + 4);
    EXPECT_EQ(e.ruote, 2);
    EXPECT_TRUE(e.avvisi.empty() && e.errore.empty());

    e = SpoglioRuote(indice, scelti, ist, 2, baca);
    EXPECT_EQ(e.contatori.classi, (std::array<int64_t, 7>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(e.ruote, 2);  // the wheel not drawn is gone through all the same

    // The repeated 7 on CA makes that wheel yield a warning and no hits, while BA is still
    // counted.
    e = SpoglioRuote(indice, scelti, ist, 3, baca);
    EXPECT_EQ(e.contatori.classi, (std::array<int64_t, 7>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(e.avvisi, std::vector<std::string>{"I dati non sono conformi !\nverificare elementi inseriti"});

    // Past the end of the archive: said, and nothing counted.
    e = SpoglioRuote(indice, scelti, ist, 4, baca);
    EXPECT_EQ(e.contatori, ContatoriSpoglio{});
    EXPECT_NE(e.errore.find("estrazione n. 4"), std::string::npos);
    EXPECT_TRUE(SpoglioRuote(indice, scelti, Istantanea{}, 1, baca).errore.size() > 0);

    // Through the builder: afterwards nothing stays marked.
    StatoCondizionati s;
    s.ImpostaForm();
    s.colonne = colonne;
    // Marks made by hand before a check by wheel. The counters must equal those of the direct call
    // above, so 60 and 61 take no part, and the marks are gone afterwards.
    SegnaSortiti(s, {60, 61});
    s.RuoteSpoglio = baca;
    const auto esito = s.Spoglio(true, &ist, 1);
    EXPECT_TRUE(esito.perRuota);
    EXPECT_EQ(s.Contatori.classi, (std::array<int64_t, 7>{0, 0, 2, 1, 0, 0, 0}));
    EXPECT_EQ(s.sortiti.Lista(), "");
    EXPECT_EQ(s.sortiti.InGioco(), 0);
}

// Compares the indexed check with a separate, literal count on the real archive, for a large
// system and draws spread from the first to the last.
TEST(SpoglioLotto, SullArchivioRealeComeLaLetturaLetterale) {
    const Istantanea& ist = qntest::IstantaneaReale();
    const SistemaRidotto* s30 = SistemaDelGeneratore("Sviluppa30");
    // Stops the test here, since the pointer is dereferenced below.
    ASSERT_NE(s30, nullptr);
    std::vector<uint8_t> scelti;
    // Multiples of three from 3 to 90 are exactly thirty, as many as the system needs, and spread
    // over the whole range.
    for (int n = 3; n <= 90 && scelti.size() < 30; n += 3) scelti.push_back(uint8_t(n));
    ColonneSistema colonne;
    Sviluppa(*s30, scelti, colonne);
    Maschera90 mScelti;
    for (uint8_t n : scelti) mScelti.aggiungi(n);
    const std::vector<int> sceltiInt(scelti.begin(), scelti.end());
    std::array<bool, 10> ruote{};
    ruote.fill(true);
    // One wheel is left out so that both counts must also agree on skipping it.
    ruote[3] = false;
    const IndiceVincite indice(colonne.Colonne());
    // The first draw, one well inside, the middle one and the last two. The archive must hold at
    // least 2000 draws for the second value to exist.
    for (int32_t d : {int32_t(1), int32_t(2000), ist.ultimo / 2, ist.ultimo - 1, ist.ultimo}) {
        const EsitoSpoglioRuote e = SpoglioRuote(indice, mScelti, ist, d, ruote);
        const qntest::ContiLetterali l = qntest::SpoglioRuoteLetterale(colonne.Testi(), sceltiInt, ist.estrazione(d), ruote);
        // Starts from 1 because slot 0, columns without a hit, is not part of this comparison.
        for (std::size_t h = 1; h <= 6; ++h) EXPECT_EQ(e.contatori.classi[h], l.classi[h]) << d << " " << h;
        EXPECT_EQ(e.contatori.indovinati, l.indovinati) << d;
        EXPECT_TRUE(e.errore.empty());
    }
}

TEST(SpoglioLotto, IndiceComeIlConteggioDiretto) {
    // The index counts as one intersection per column would, also after many counts.
    const SistemaRidotto* s = SistemaDelGeneratore("Sviluppa34");
    std::vector<uint8_t> scelti;
    // Gives 2, 4 up to 40, then 43, 45 up to 69: thirty-four different numbers, both even and odd,
    // on both sides of 64.
    for (int n = 1; n <= 34; ++n) scelti.push_back(uint8_t(n * 2 + (n > 20 ? 1 : 0)));
    ColonneSistema colonne;
    Sviluppa(*s, scelti, colonne);
    const IndiceVincite indice(colonne.Colonne());
    for (int prova = 0; prova < 50; ++prova) {
        Maschera90 estratti;
        // Draws of one to nine numbers. Steps of 11 reach at most 88, less than 90, so the numbers
        // of one round are all different, and the remainder plus 1 keeps them within 1 to 90.
        for (int k = 0; k < 1 + prova % 9; ++k) estratti.aggiungi(1 + (prova * 37 + k * 11) % 90);
        ClassiVincita attese{}, contate{};
        // Columns without hits are counted in slot 0 here, and the index must match them too,
        // unlike the counters of a check, which leave slot 0 at zero.
        for (const ColonnaSistema& c : colonne.Colonne()) ++attese[std::size_t((c.maschera & estratti).conta())];
        indice.Conta(estratti, contate);
        EXPECT_EQ(contate, attese) << prova;
    }
}

// ---- Saved systems ----

const std::string Esempio =
    "Numeri=7\r\nSistema=7 numeri in 7 terzine a garanzia ambo con 2 estratti\r\nLista= 5 12 23 34 45 67 89\r\n"
    "Pari=1-2-\r\nDispari=1-2-\r\n";

TEST(FileSistemaLotto, IlTestoDiUnSistemaSalvato) {
    StatoCondizionati s;
    s.ImpostaForm();
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    s.condizioni.CaricaPariDispari(true, Conteggi({1, 2}), Conteggi({1, 2}));
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(TestoSistemaLotto(s.SistemaSviluppato()), Esempio);

    // No condition: three lines. An even/odd setting with one side empty writes both.
    SistemaLotto sistema{"7", D7, " 5 12 23 34 45 67 89", {}};
    EXPECT_EQ(TestoSistemaLotto(sistema),
              "Numeri=7\r\nSistema=" + D7 + "\r\nLista= 5 12 23 34 45 67 89\r\n");
    sistema.condizioni.CaricaPariDispari(true, Conteggi({0}), Conteggi({}));
    // Loaded after the even/odd counts but written before them: the order of the rows in the file
    // is fixed and does not follow the order of loading. Each value is followed by a hyphen, the
    // last one included.
    sistema.condizioni.CaricaPresenze(true, Numeri({5, 89}));
    sistema.condizioni.CaricaConsecutivi(true, Conteggi({0, 5}));
    EXPECT_EQ(TestoSistemaLotto(sistema), "Numeri=7\r\nSistema=" + D7 +
                                              "\r\nLista= 5 12 23 34 45 67 89\r\nPresenze=5-89-\r\nPari=0-\r\n"
                                              "Dispari=\r\nConsecutivi=0-5-\r\n");
}

TEST(FileSistemaLotto, RegoleDiLettura) {
    const std::string base = "Numeri=7\r\nSistema=" + D7 + "\r\nLista= 5 12 23 34 45 67 89\r\n";
    // The last description for 8 numbers, used below to show that an explicit choice wins over the
    // default, which is the first one.
    const std::string d8 = std::string(DescrizioniSistemi("8").back());
    struct Caso {
        const char* nome;
        std::string testo;
        std::string lista;
        std::vector<uint8_t> presenze;
        std::vector<uint8_t> pari, dispari, consecutivi;  // accepted counts
        // Separate from the two lists because one row, even an empty one, is enough to switch the
        // condition on.
        bool pariDispari = false;
    };
    // Keys count only at the start of a line and in their exact case; other lines are skipped. A
    // repeated "Lista=" replaces the list and "Pari=" rows add up, but a second "Presenze="
    // refills from the first slot without clearing: 5-17-40 and then 8 gives 8, 17, 40. A value
    // needs its closing hyphen, so "0-2" yields only 0. Text that is no number reads as 0, so "
    // 2-x-" accepts 2 and 0.
    const Caso casi[] = {
        {"solo le tre righe", base, " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"chiave minuscola", base + "numeri=8\r\npresenze=5-\r\n", " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"chiave non in testa", base + " Presenze=5-\r\nx Pari=1-\r\n", " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"riga sconosciuta", "Commento=prova\r\n" + base + "Sistema\r\n", " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"lista sostituita", base + "Lista= 1 2 3 4 5 6 7\r\n", " 1 2 3 4 5 6 7", {}, {}, {}, {}},
        {"lista fuori ordine", "Numeri=7\r\nSistema=" + D7 + "\r\nLista= 89 5 67 12 45 23 34\r\n",
         " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"fine riga LF, ultima senza", "Numeri=7\nSistema=" + D7 + "\nLista= 5 12 23 34 45 67 89\nPresenze=5-",
         " 5 12 23 34 45 67 89", {5}, {}, {}, {}},
        {"presenze riempite da capo", base + "Presenze=5-17-40-\r\nPresenze=8-\r\n", " 5 12 23 34 45 67 89",
         {8, 17, 40}, {}, {}, {}},
        {"presenze vuote", base + "Presenze=\r\n", " 5 12 23 34 45 67 89", {}, {}, {}, {}},
        {"pari sommati", base + "Pari=1-\r\nPari=3-\r\nDispari=\r\n", " 5 12 23 34 45 67 89", {}, {1, 3}, {}, {},
         true},
        {"solo dispari", base + "Dispari=2-\r\n", " 5 12 23 34 45 67 89", {}, {}, {2}, {}, true},
        {"ultimo valore senza trattino", base + "Consecutivi=0-2\r\n", " 5 12 23 34 45 67 89", {}, {}, {}, {0}},
        {"blanco e testo", base + "Pari= 2-x-\r\nDispari=\r\n", " 5 12 23 34 45 67 89", {}, {0, 2}, {}, {}, true},
    };
    for (const Caso& c : casi) {
        const LetturaSistemaLotto l = DecodificaSistemaLotto(c.testo);
        ASSERT_TRUE(l.valido) << c.nome << ": " << l.errore;
        const CondizioniLotto& k = l.sistema.condizioni;
        EXPECT_EQ(l.sistema.quanti, "7") << c.nome;
        EXPECT_EQ(l.sistema.descrizione, D7) << c.nome;
        EXPECT_EQ(l.sistema.lista, c.lista) << c.nome;
        EXPECT_EQ(k.Presenze(), c.presenze) << c.nome;
        // An empty "Presenze=" row switches the condition on with no numbers. The name is compared
        // as std::string so that the text is compared and not the pointer.
        EXPECT_EQ(k.PresenzeAttive, c.nome == std::string("presenze vuote") || !c.presenze.empty()) << c.nome;
        EXPECT_EQ(Accettati(k.TabellaPari), c.pari) << c.nome;
        EXPECT_EQ(Accettati(k.TabellaDispari), c.dispari) << c.nome;
        EXPECT_EQ(k.PariDispariAttivo, c.pariDispari) << c.nome;
        EXPECT_EQ(Accettati(k.TabellaConsecutivi), c.consecutivi) << c.nome;
        EXPECT_EQ(k.ConsecutiviAttivo, !c.consecutivi.empty()) << c.nome;
    }

    // A later count chooses its first system unless a description follows.
    const std::string lista8 = "Lista= 1 2 3 4 5 6 7 8\r\n";
    // The second "Numeri=" discards the D7 chosen earlier. A list of eight numbers must follow as
    // well, because the list has to match the count.
    LetturaSistemaLotto l = DecodificaSistemaLotto(base + "Numeri=8\r\n" + lista8);
    ASSERT_TRUE(l.valido) << l.errore;
    EXPECT_EQ(l.sistema.descrizione, std::string(DescrizioniSistemi("8").front()));
    l = DecodificaSistemaLotto(base + "Numeri=8\r\nSistema=" + d8 + "\r\n" + lista8);
    ASSERT_TRUE(l.valido) << l.errore;
    EXPECT_EQ(l.sistema.quanti, "8");
    EXPECT_EQ(l.sistema.descrizione, d8);
}

TEST(FileSistemaLotto, FileDifettosiRifiutati) {
    const std::string numeri = "Numeri=7\r\n", sistema = "Sistema=" + D7 + "\r\n",
                      lista = "Lista= 5 12 23 34 45 67 89\r\n";
    struct Caso {
        std::string testo;
        std::string motivo;  // a part of the message
    };
    // Each text breaks one rule. Nothing is trimmed: " 7" is no valid count and a description with
    // a trailing blank is unknown. D10 exists, but not for 7 numbers. The list needs a blank
    // before its first number as well. Counts such as 6 even numbers or 7 pairs are out of range,
    // and presences must lie within 1 to 90.
    const Caso casi[] = {
        {sistema + lista, "Sistema=\" precede"},
        {numeri + lista, "Manca la riga \"Sistema=\""},
        {numeri + sistema, "Manca la riga \"Lista=\""},
        {"", "Manca la riga \"Numeri=\""},
        {"Numeri=28\r\n" + sistema + lista, "\"28\""},
        {"Numeri= 7\r\n" + sistema + lista, "\" 7\""},
        {numeri + "Sistema=" + D7 + " \r\n" + lista, "non è nel catalogo"},
        {numeri + "Sistema=" + D10 + "\r\n" + lista, "non è nel catalogo"},
        {numeri + sistema + "Lista= 5 12 23 34 45 67\r\n", "La lista contiene 6 numeri"},
        {numeri + sistema + "Lista= 5 12 23 34 45 67 91\r\n", "compresi fra 1 e 90"},
        {numeri + sistema + "Lista=5 12 23 34 45 67 89\r\n", "compresi fra 1 e 90"},
        {numeri + sistema + "Lista= 5 12 23 34 45 67 12\r\n", "due volte"},
        {numeri + sistema + "Lista=\r\n", "vuota"},
        {numeri + sistema + lista + "Pari=6-\r\n", "\"Pari=\""},
        {numeri + sistema + lista + "Dispari=1-9-\r\n", "\"Dispari=\""},
        {numeri + sistema + lista + "Consecutivi=7-\r\n", "\"Consecutivi=\""},
        {numeri + sistema + lista + "Presenze=0-\r\n", "fra 1 e 90"},
        {numeri + sistema + lista + "Presenze=91-\r\n", "fra 1 e 90"},
    };
    for (const Caso& c : casi) {
        const LetturaSistemaLotto l = DecodificaSistemaLotto(c.testo);
        EXPECT_FALSE(l.valido) << c.testo;
        // Checking a part of the message makes sure the file was refused for the intended rule and
        // not for some other one.
        EXPECT_NE(l.errore.find(c.motivo), std::string::npos) << l.errore;
    }
    std::string tante = numeri + sistema + lista + "Presenze=";
    // Each 5 is valid by itself; what is refused is the quantity, 91 entries where there are only
    // 90 numbers.
    for (int i = 0; i < 91; ++i) tante += "5-";
    EXPECT_FALSE(DecodificaSistemaLotto(tante).valido);
}

TEST(FileSistemaLotto, SalvataggioECaricamento) {
    qntest::CartellaTemporanea cartella;
    const std::string percorso = cartella / "sistema.zqv";

    StatoCondizionati s;
    s.ImpostaForm();
    Segna(s, {3, 8, 14, 21, 22, 40, 41, 57, 66, 90});
    s.condizioni.CaricaPresenze(true, Numeri({21, 40}));
    s.condizioni.CaricaPariDispari(true, Conteggi({1, 2}), Conteggi({}));
    s.condizioni.CaricaConsecutivi(true, Conteggi({0}));
    ASSERT_EQ(s.Elabora("10", D10).esito, EsitoElabora::Sviluppato);
    // Without columns the comparison after loading would hold for two empty systems and prove
    // nothing.
    ASSERT_FALSE(s.colonne.Vuota());
    ASSERT_EQ(s.VerificaSalva("10", D10), "");

    // Saving again over the file replaces it.
    SalvaSistemaLotto(percorso, SistemaLotto{"7", D7, " 1 2 3 4 5 6 7", {}});
    SalvaSistemaLotto(percorso, s.SistemaSviluppato());
    EXPECT_EQ(LeggiTutto(percorso), TestoSistemaLotto(s.SistemaSviluppato()));

    const LetturaSistemaLotto l = CaricaSistemaLotto(percorso);
    ASSERT_TRUE(l.valido) << l.errore;
    StatoCondizionati t;
    t.ImpostaForm();
    // Marks that the load must remove: afterwards 1 is no longer chosen and exactly the file's ten
    // numbers are in play.
    Segna(t, {1, 2, 3});
    // The dialogs remembered other counts: after the load they hold the file's alone.
    MemoriaCondizioniLotto memoria;
    memoria.SceltaPari = Conteggi({0, 5});
    memoria.SceltaDispari = Conteggi({4});
    memoria.SceltaConsecutivi = Conteggi({1, 3});
    // Loading also develops the system, so columns and applied values can be compared at once with
    // those of the state that was saved.
    ASSERT_EQ(t.CaricaSistema(l.sistema, memoria).esito, EsitoElabora::Sviluppato);
    EXPECT_EQ(t.colonne.Testi(), s.colonne.Testi());
    EXPECT_EQ(t.SistemaTipo, D10);
    EXPECT_EQ(t.griglia.Lista(), s.griglia.Lista());
    EXPECT_EQ(t.griglia.InGioco(), 10);
    EXPECT_FALSE(t.griglia.Scelto(1));
    EXPECT_TRUE(t.condizioni.StesseCondizioni(s.condizioni));
    EXPECT_EQ(t.ValoriApplicati, s.ValoriApplicati);
    // The remembered 0 and 5 are replaced, not merged with the file's 1 and 2, and the odd counts
    // are emptied since the file gives none.
    EXPECT_EQ(memoria.SceltaPari, Conteggi({1, 2}));
    EXPECT_EQ(memoria.SceltaDispari, Conteggi({}));
    EXPECT_EQ(memoria.SceltaConsecutivi, Conteggi({0}));

    // Missing or unreadable files are refused with a message.
    EXPECT_NE(CaricaSistemaLotto(cartella / "manca.zqv").errore.find("manca.zqv"), std::string::npos);
    // The path is a folder: reading it must come back as a refusal, not as an exception.
    EXPECT_FALSE(CaricaSistemaLotto(cartella.str()).valido);
}

// Saving is allowed only while the count, the description, the chosen numbers and the conditions
// are those of the last development; otherwise the user is told to run Elabora again.
TEST(FileSistemaLotto, SalvaSoloCioCheLoSviluppoMostra) {
    StatoCondizionati s;
    s.ImpostaForm();
    EXPECT_EQ(s.VerificaSalva("7", D7), "Elaborare Sistema");
    Segna(s, {5, 12, 23, 34, 45, 67, 89});
    s.condizioni.CaricaConsecutivi(true, Conteggi({0, 1}));
    ASSERT_EQ(s.Elabora("7", D7).esito, EsitoElabora::Sviluppato);
    const std::string modificato = "Il sistema è stato modificato dopo l'ultima elaborazione: premere Elabora prima di salvare";

    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*cambia)(StatoCondizionati&);
        std::string quanti, descrizione;
    };
    // The second and third cases leave the state alone and change only what is passed to
    // VerificaSalva. Clicking cell 1, 1 adds number 1, which is not in the developed list. Setting
    // the same seven numbers in another order counts as no change, because the grid lists them in
    // ascending order.
    const Caso casi[] = {
        {"nulla", [](StatoCondizionati&) {}, "7", D7},
        {"conteggio", [](StatoCondizionati&) {}, "8", D7},
        {"descrizione", [](StatoCondizionati&) {}, "7", D7 + " "},
        {"numeri", [](StatoCondizionati& t) { t.griglia.Clic(1, 1); }, "7", D7},
        {"presenze aggiunte", [](StatoCondizionati& t) { t.condizioni.CaricaPresenze(true, Numeri({5})); }, "7", D7},
        {"consecutivi cambiati", [](StatoCondizionati& t) { t.condizioni.CaricaConsecutivi(true, Conteggi({1})); },
         "7", D7},
        {"condizioni annullate", [](StatoCondizionati& t) { t.condizioni.Annulla(); }, "7", D7},
        {"stessi numeri in altro ordine", [](StatoCondizionati& t) { t.griglia.ImpostaLista(" 89 5 12 23 34 45 67"); },
         "7", D7},
    };
    for (const Caso& c : casi) {
        // Each case works on its own copy of the developed state, so that one change does not
        // carry over into the next.
        StatoCondizionati t = s;
        c.cambia(t);
        const bool uguale = c.nome == std::string("nulla") || c.nome == std::string("stessi numeri in altro ordine");
        EXPECT_EQ(t.VerificaSalva(c.quanti, c.descrizione), uguale ? "" : modificato) << c.nome;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
