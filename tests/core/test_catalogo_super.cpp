// The SuperEnalotto catalogue, the entry texts read back, the search hints, and the two
// data file formats with their readers.
#include <gtest/gtest.h>

#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "systems/FileRiduttore.h"
#include "systems/FileImmediati.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

// Sizes are sampled at the edges where the count changes, so a shifted bound shows up at once: 35
// has four entries and 36 three, 39 three and 40 two, 50 two and 51 one. Sizes 9 and 56 lie just
// outside the catalogue and must give an empty list, not an error.
TEST(CatalogoSuper, VociPerMisura) {
    // Entries per size, and the total of 161.
    const std::vector<std::pair<int, size_t>> quante = {{9, 0},  {10, 6}, {11, 5}, {12, 6}, {17, 6}, {18, 5},
                                                        {19, 5}, {20, 4}, {21, 4}, {22, 5}, {23, 4}, {35, 4},
                                                        {36, 3}, {39, 3}, {40, 2}, {50, 2}, {51, 1}, {55, 1},
                                                        {56, 0}};
    for (const auto& [n, k] : quante) EXPECT_EQ(CatalogoSistemiSuper(n).size(), k) << n;
    size_t tutte = 0;
    for (int n = 10; n <= 55; ++n) tutte += CatalogoSistemiSuper(n).size();
    EXPECT_EQ(tutte, 161U);
    // These two tables are part of the 161. Taking 18 and 117 away leaves 26, which fits one
    // Integrale entry for each size from 10 to 35. Adding a system to a table therefore changes
    // the total above and the count of its size too.
    EXPECT_EQ(VociImmediateSuper().size(), 18U);
    EXPECT_EQ(BlocchiRidottiSuper().size(), 117U);

    // Whole vectors are compared, so the order counts as well as the texts: Integrale first, then
    // the systems with a stated guarantee, then n-1, n-2 and n-3. The check on size 22 below
    // relies on this when it takes index 1.
    EXPECT_EQ(CatalogoSistemiSuper(10),
              (std::vector<std::string>{"10 numeri sistema Integrale", "10 numeri in 20 sestine a garanzia quattro con 4 estratti",
                                        "10 numeri in 10 sestine a garanzia tre con 3 estratti", "10 numeri ridotto n-1",
                                        "10 numeri ridotto n-2", "10 numeri ridotto n-3"}));
    EXPECT_EQ(CatalogoSistemiSuper(16),
              (std::vector<std::string>{"16 numeri sistema Integrale", "16 numeri in 43 sestine a garanzia tre con 3 estratti",
                                        "16 numeri in 16 sestine a garanzia tre con 4 estratti", "16 numeri ridotto n-1",
                                        "16 numeri ridotto n-2", "16 numeri ridotto n-3"}));
    EXPECT_EQ(CatalogoSistemiSuper(22)[1], "22 numeri in 77 sestine a garanzia tre con 3 estratti");
    EXPECT_EQ(CatalogoSistemiSuper(36),
              (std::vector<std::string>{"36 numeri ridotto n-1", "36 numeri ridotto n-2", "36 numeri ridotto n-3"}));
    EXPECT_EQ(CatalogoSistemiSuper(55), std::vector<std::string>{"55 numeri ridotto n-3"});
}

// Reads each form of entry text into its fields. A field the form does not mention stays 0, except
// numeriColonna, which is 6 for the Integrale and ridotto forms although their text names no
// column size.
TEST(CatalogoSuper, TestoDellaVoceLetto) {
    struct Caso {
        const char* testo;
        bool valido;
        TipoVoceSistema tipo;
        int numeri, numeriColonna, colonne, garanzia, estratti, livello;
    };
    // The refused texts are near misses: a level past n-3, one trailing space, a guarantee word
    // that is not accepted (tredici) and a column word that is not accepted (terzine). The
    // guarantee may be a word or digits, as "quattro" and "10" show.
    const Caso casi[] = {
        {"10 numeri sistema Integrale", true, TipoVoceSistema::Integrale, 10, 6, 0, 0, 0, 0},
        {"10 numeri in 20 sestine a garanzia quattro con 4 estratti", true, TipoVoceSistema::Immediato, 10, 6, 20, 4, 4, 0},
        {"22 numeri in 77 sestine a garanzia tre con 3 estratti", true, TipoVoceSistema::Immediato, 22, 6, 77, 3, 3, 0},
        {"14 numeri in 8 decine a garanzia 10 con 13 estratti", true, TipoVoceSistema::Immediato, 14, 10, 8, 10, 13, 0},
        {"40 numeri ridotto n-2", true, TipoVoceSistema::Ridotto, 40, 6, 0, 0, 0, 2},
        {"40 numeri ridotto n-4", false, {}, 0, 0, 0, 0, 0, 0},
        {"40 numeri ridotto n-2 ", false, {}, 0, 0, 0, 0, 0, 0},
        {"12 numeri in 6 sestine a garanzia tredici con 4 estratti", false, {}, 0, 0, 0, 0, 0, 0},
        {"12 numeri in 6 terzine a garanzia tre con 4 estratti", false, {}, 0, 0, 0, 0, 0, 0},
        {"Nessun sistema disponibile", false, {}, 0, 0, 0, 0, 0, 0},
        {"", false, {}, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto v = LeggiVoceSistema(c.testo);
        ASSERT_EQ(v.has_value(), c.valido);
        // A refused text has no value to look at, so the field checks must be skipped;
        // dereferencing the empty optional would be undefined.
        if (!v) continue;
        EXPECT_EQ(v->tipo, c.tipo);
        EXPECT_EQ(v->numeri, c.numeri);
        EXPECT_EQ(v->numeriColonna, c.numeriColonna);
        EXPECT_EQ(v->colonne, c.colonne);
        EXPECT_EQ(v->garanzia, c.garanzia);
        EXPECT_EQ(v->estratti, c.estratti);
        EXPECT_EQ(v->livello, c.livello);
    }
    // Every entry of the catalogue reads back as its own size.
    for (int n = 10; n <= 55; ++n)
        for (const auto& voce : CatalogoSistemiSuper(n)) EXPECT_EQ(LeggiVoceSistema(voce)->numeri, n) << voce;
}

// A hint is the number of the record after which the search for block n/k begins, and 0 means from
// the start of the file. Different blocks may share one, as 25/2 and 25/3 do, so a hint alone does
// not identify a block. The layout tests below depend on the values for 20/1, 25/1 and 25/2.
TEST(CatalogoSuper, SuggerimentiDiRicerca) {
    EXPECT_EQ(SuggerimentoRiduttore(10, 1), 0);
    EXPECT_EQ(SuggerimentoRiduttore(19, 3), 0);
    EXPECT_EQ(SuggerimentoRiduttore(20, 1), 3000);
    EXPECT_EQ(SuggerimentoRiduttore(25, 1), 15100);
    EXPECT_EQ(SuggerimentoRiduttore(25, 2), 19869);
    EXPECT_EQ(SuggerimentoRiduttore(25, 3), 19869);
    EXPECT_EQ(SuggerimentoRiduttore(36, 1), 203269);
    EXPECT_EQ(SuggerimentoRiduttore(39, 2), 416398);
    EXPECT_EQ(SuggerimentoRiduttore(50, 3), 460756);
    EXPECT_EQ(SuggerimentoRiduttore(51, 3), 468377);
    EXPECT_EQ(SuggerimentoRiduttore(55, 3), 468377);
}

// The count is split into four base-100 pairs, highest first, and a pair below 10 is stored with
// 100 added. So 1009 splits into 0, 0, 10, 9 and becomes 100, 100, 10, 109. Written bytes thus
// stay between 10 and 109, never zero and never the 200 that marks the closing record.
TEST(FileRiduttore, ConteggioInQuattroPezzi) {
    const std::vector<std::pair<uint32_t, std::array<uint8_t, 4>>> casi = {
        {305, {100, 100, 103, 105}},    {0, {100, 100, 100, 100}},   {10, {100, 100, 100, 10}},
        {99, {100, 100, 100, 99}},      {1009, {100, 100, 10, 109}}, {63947, {100, 106, 39, 47}},
        {12345678, {12, 34, 56, 78}},   {99999999, {99, 99, 99, 99}},
    };
    for (const auto& [n, byte] : casi) {
        EXPECT_EQ(CodificaConteggioRiduttore(n), byte) << n;
        // The reader takes a whole header record: 110 and 101 are 100 + n and 100 + k for block
        // 10/1, and the count fills the last four bytes.
        EXPECT_EQ(LeggiConteggioRiduttore({110, 101, byte[0], byte[1], byte[2], byte[3]}), n) << n;
    }
    // The reader's rule on bytes the writer never makes: 0, 0, 3, 105 reads 305.
    EXPECT_EQ(LeggiConteggioRiduttore({110, 101, 0, 0, 3, 105}), 305U);
    // Four pairs hold at most 99999999; one more would need a fifth pair, so the writer throws
    // instead of cutting the number.
    EXPECT_THROW(CodificaConteggioRiduttore(100'000'000), std::out_of_range);
}

namespace {

// Builds a block of the wanted length with cheap columns: 1 to 5 stay fixed and the sixth position
// cycles from 6 to n. With n = 25 there are only 20 different columns, so 4800 of them repeat,
// which is harmless where only layout and counts are checked. n must be above 5, or the remainder
// divides by zero.
BloccoRiduttore Blocco(int n, int k, size_t colonne) {
    BloccoRiduttore b{n, k, {}};
    for (size_t i = 0; i < colonne; ++i)
        b.colonne.push_back({1, 2, 3, 4, 5, static_cast<uint8_t>(6 + i % static_cast<size_t>(n - 5))});
    return b;
}

// Records are six bytes long and numbered from 1, so record 3001 starts at byte 18000. The caller
// must pass a number that lies inside the file, since the indexing is unchecked. The cast keeps
// bytes such as 200 positive where char is signed.
RecordRiduttore RecordDi(const std::string& file, int64_t numero) {
    RecordRiduttore r{};
    for (size_t i = 0; i < 6; ++i) r[i] = static_cast<uint8_t>(file[static_cast<size_t>(numero - 1) * 6 + i]);
    return r;
}

}  // namespace

// Blocks are laid out in order of n, then k, each as a header record followed by its columns. A
// block begins right after its hint, or right after the previous block when that one already
// reaches past the hint.
TEST(FileRiduttore, DisposizioneDopoISuggerimenti) {
    // Given out of order: 10/1 and 10/2 from record 1, 20/1 after 3000, 25/1 after 15100
    // with a block that runs past 25/2's hint (19869), 25/2 then right after it.
    const std::string file = CostruisciRiduttore({Blocco(25, 2, 4), Blocco(20, 1, 5), Blocco(10, 2, 3),
                                                  Blocco(10, 1, 2), Blocco(25, 1, 4800)});
    const RecordRiduttore fine = {200, 200, 0, 0, 0, 0}, zero{};
    EXPECT_EQ(RecordDi(file, 1), (RecordRiduttore{110, 101, 100, 100, 100, 102}));
    EXPECT_EQ(RecordDi(file, 4), (RecordRiduttore{110, 102, 100, 100, 100, 103}));
    // 10/1 takes records 1 to 3 and 10/2 takes 4 to 7, so the closing record is number 8. No such
    // record stands between 10/1 and 10/2, because the next header already ends the block.
    EXPECT_EQ(RecordDi(file, 8), fine);       // closes 10/2 before the gap
    EXPECT_EQ(RecordDi(file, 9), zero);       // zero records up to the hint
    EXPECT_EQ(RecordDi(file, 3000), zero);
    EXPECT_EQ(RecordDi(file, 3001), (RecordRiduttore{120, 101, 100, 100, 100, 105}));
    EXPECT_EQ(RecordDi(file, 3007), fine);
    EXPECT_EQ(RecordDi(file, 15101)[0], 125);
    // The header of 25/1 is record 15101 and its 4800 columns end at 19901, so 25/2 starts at
    // 19902. Its four columns end at 19906 and the closing record, 19907, is the last of the file.
    EXPECT_EQ(RecordDi(file, 15101 + 4801), (RecordRiduttore{125, 102, 100, 100, 100, 104}));  // past 19869
    EXPECT_EQ(file.size(), static_cast<size_t>(15101 + 4801 + 4 + 1) * 6);
    EXPECT_EQ(RecordDi(file, 15101 + 4801 + 5), fine);

    // The search from the hint, on the bytes, on disk and through the index, agree.
    qntest::CartellaTemporanea cartella;
    SostituisciFile(cartella / "Riduttore", file);
    const IndiceRiduttore indice(LeggiTutto(cartella / "Riduttore"));
    struct Atteso {
        int n, k;
        int64_t intestazione, colonne;
    };
    // The last two cases are absent blocks, for which every search must report header 0 and no
    // columns. 25/3 is the harder one, since its hint falls inside the columns of 25/1.
    for (const auto& a : {Atteso{10, 1, 1, 2}, Atteso{10, 2, 4, 3}, Atteso{20, 1, 3001, 5}, Atteso{25, 1, 15101, 4800},
                          Atteso{25, 2, 19902, 4}, Atteso{25, 3, 0, 0}, Atteso{11, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(a.n) + "/" + std::to_string(a.k));
        for (const auto& p : {CercaBloccoRiduttore(file, a.n, a.k), CercaBloccoRiduttoreSuDisco(cartella / "Riduttore", a.n, a.k),
                              indice.Blocco(a.n, a.k)}) {
            EXPECT_EQ(p.intestazione, a.intestazione);
            EXPECT_EQ(p.colonne, a.colonne);
            if (!p.trovato()) continue;
            // conteggio is the number stated in the header, while colonne is the number of columns
            // found, so a complete block has them equal.
            EXPECT_EQ(p.conteggio, static_cast<uint64_t>(a.colonne));
            EXPECT_EQ(p.primo, a.intestazione + 1);
            EXPECT_TRUE(p.chiuso);
        }
    }
    EXPECT_EQ(indice.Colonne(20, 1).size(), 5U);
    EXPECT_EQ(indice.Colonne(20, 1)[0], (RecordRiduttore{1, 2, 3, 4, 5, 6}));
    // A missing file is not created by the search.
    EXPECT_FALSE(CercaBloccoRiduttoreSuDisco(cartella / "Manca", 10, 1).trovato());
    EXPECT_FALSE(EsisteFile(cartella / "Manca"));
}

TEST(FileRiduttore, LaRicercaNonVedeUnaIntestazioneAlSuggerimento) {
    // A header at its hint record or before it is not found, as the builder searches.
    std::string file(3000 * 6, '\0');
    // Record 3001 is a proper 20/1 header stating one column, and record 3002 is that column.
    // Nothing follows it, which is why the block is found but not closed.
    file += std::string{char(120), char(101), char(100), char(100), char(100), char(101), 1, 2, 3, 4, 5, 6};
    file[2999 * 6] = char(120), file[2999 * 6 + 1] = char(101);  // record 3000: 20/1 at its hint
    EXPECT_EQ(CercaBloccoRiduttore(file, 20, 1).intestazione, 3001);
    EXPECT_FALSE(CercaBloccoRiduttore(file, 20, 1).chiuso);  // runs into the end of the file
    EXPECT_EQ(IndiceRiduttore(file).Blocco(20, 1).intestazione, 3001);
    // Cutting back to 3000 records leaves only the header placed on the hint itself, so both the
    // search and the index must now find nothing.
    file.resize(3000 * 6);
    EXPECT_FALSE(CercaBloccoRiduttore(file, 20, 1).trovato());
    EXPECT_FALSE(IndiceRiduttore(file).Blocco(20, 1).trovato());
}

TEST(FileImmediati, ScritturaELettura) {
    const std::vector<BloccoImmediato> blocchi = {
        {"11 numeri in 2 sestine a garanzia tre con 4 estratti", {{1, 2, 3, 4, 5, 6}, {6, 7, 8, 9, 10, 11}}},
        {"10 numeri in 1 sestine a garanzia tre con 3 estratti", {{1, 2, 3, 4, 5, 10}}},
    };
    const std::string testo = TestoImmediati(blocchi);
    EXPECT_EQ(testo,
              "11 numeri in 2 sestine a garanzia tre con 4 estratti\r\n1 2 3 4 5 6\r\n6 7 8 9 10 11\r\n***\r\n"
              "10 numeri in 1 sestine a garanzia tre con 3 estratti\r\n1 2 3 4 5 10\r\n***\r\n");
    EXPECT_EQ(*LeggiBloccoImmediati(testo, blocchi[0].nome, 11, 6), blocchi[0].colonne);
    EXPECT_EQ(*LeggiBloccoImmediati(testo, blocchi[1].nome, 10, 6), blocchi[1].colonne);
    // An unknown name gives an empty result, not an exception; exceptions are kept for malformed
    // data.
    EXPECT_FALSE(LeggiBloccoImmediati(testo, "12 numeri in 1 sestine a garanzia tre con 3 estratti", 12, 6));
    const auto tutti = LeggiTuttiImmediati(testo);
    ASSERT_EQ(tutti.size(), 2U);
    EXPECT_EQ(tutti[1].nome, blocchi[1].nome);
    EXPECT_EQ(tutti[1].colonne, blocchi[1].colonne);
    // The first block of a name is the one read; a missing "***" ends at the end of the text.
    EXPECT_EQ(*LeggiBloccoImmediati("X\n1 2 3 4 5 6\n***\nX\n2 3 4 5 6 7\n***\n", "X", 7, 6),
              (std::vector<ColonnaPosizioni>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(LeggiBloccoImmediati("X\r\n1 2 3 4 5 6\r\n", "X", 7, 6)->size(), 1U);
    // The two readers differ here: the single-block reader accepts this same text without its
    // closing "***", while the one that reads the whole file throws.
    EXPECT_THROW(LeggiTuttiImmediati("X\r\n1 2 3 4 5 6\r\n"), ErroreDatiSistema);
    EXPECT_THROW(LeggiTuttiImmediati("1 2 3 4 5 6\r\n"), ErroreDatiSistema);
}

TEST(FileImmediati, RigheRifiutate) {
    // Each line, alone in block "X" of 12 numbers with columns of six, must be refused.
    const char* righe[] = {"1 2 3 4 5 6 7",  // a seventh position
                           "1 2 3 4 5",      "1 2 3 4 5 13", "0 1 2 3 4 5",  "1  2 3 4 5 6", " 1 2 3 4 5 6",
                           "1 2 3 4 5 6 ",   "1 2 3 4 5 a",  "1 2 3 4 5 +6", "1 2 3 4 5 -6", "1,2,3,4,5,6"};
    for (const char* r : righe) {
        SCOPED_TRACE(r);
        // The name line and the closing "***" are well formed, so the refusal can come only from
        // the line under test. The limits 12 and 6 passed here are what make 13 too high and five
        // or seven positions the wrong length.
        EXPECT_THROW(LeggiBloccoImmediati(std::string("X\r\n") + r + "\r\n***\r\n", "X", 12, 6), ErroreDatiSistema);
    }
    // The line reader on its own takes neither limit: three positions are enough, they need not
    // ascend, and leading zeros are read as part of the number.
    EXPECT_EQ(*LeggiRigaPosizioni("12 1 007"), (ColonnaPosizioni{12, 1, 7}));
}

}  // namespace QN_FILE_PROVA
