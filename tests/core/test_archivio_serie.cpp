/*
 * Checks an archive file that holds number series as fixed-size records laid end to end, where a
 * series' slot is its place in the file counted from 1. The first tests convert between records,
 * numbers and slot texts in memory; the rest write archives through AccodaSerie, or raw through
 * Byte and SostituisciFile, then compare texts, sizes and bytes. Each test that touches the disk
 * makes its own temporary folder, so none depends on another's files. A change that fails must
 * throw ErroreArchivioSerie and leave the old content in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Supporto.h"
#include "common/File.h"
#include "series/ArchivioSerie.h"
#include "series/SerieCorrente.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Places not listed stay 0, which marks the end of a series. The index is not checked, so the list
// must be no longer than the record.
RecordSerie Rec(std::initializer_list<int> numeri) {
    RecordSerie r{};
    int k = 0;
    for (int n : numeri) r[k++] = static_cast<int16_t>(n);
    return r;
}

// Stops at the first 0, so unused places at the tail do not take part in comparisons.
std::vector<int> Letti(const NumeriSerie& n) {
    std::vector<int> v;
    for (auto x : n) {
        if (x == 0) break;
        v.push_back(x);
    }
    return v;
}

// Joins the encoded records with nothing between them. Written straight to disk, this gives
// archives that AccodaSerie would not produce, such as ones with out-of-range numbers.
std::string Byte(const std::vector<RecordSerie>& rr) {
    std::string s;
    for (const auto& r : rr) s += CodificaSerie(r);
    return s;
}

// Cleans the failure hook whatever the test does.
struct GuastoTemporaneo {
    explicit GuastoTemporaneo(std::string passo) {
        // The step name is captured by value because the hook is called after the constructor's
        // argument is gone.
        ImpostaPuntoGuasto([passo](std::string_view p) {
            if (p == passo) throw ErroreFile("guasto simulato");
        });
    }
    ~GuastoTemporaneo() { ImpostaPuntoGuasto(nullptr); }
};

}  // namespace

TEST(ArchivioSerie, TestoDellaVoceERiletturaDellaSerie) {
    std::vector<int> venti;
    // Gives 7, 11, 15 up to 83: twenty distinct numbers within 1 to 90, filling every place so
    // that no 0 ends the series.
    for (int i = 1; i <= 20; ++i) venti.push_back(i * 4 + 3);
    RecordSerie r20{};
    for (int i = 0; i < 20; ++i) r20[i] = static_cast<int16_t>(venti[i]);
    struct Caso {
        RecordSerie record;
        int slot;
        std::string testo;
        std::vector<int> numeri;
    };
    // Each number prints as a dash and two left-aligned characters, then come four blanks and the
    // slot. So 5, 12, 90 in slot 3 gives "-5 ", "-12", "-90", "    S_3".
    const Caso casi[] = {
        {Rec({5, 12, 90}), 3, "-5 -12-90    S_3", {5, 12, 90}},
        {Rec({1}), 12, "-1     S_12", {1}},
        {Rec({10, 9}), 1, "-10-9     S_1", {10, 9}},
        {Rec({}), 12, "    S_12", {}},
        {r20, 7,
         "-7 -11-15-19-23-27-31-35-39-43-47-51-55-59-63-67-71-75-79-83    S_7", venti},
    };
    for (const auto& c : casi) {
        const std::string t = TestoVoceSerie(c.record, c.slot);
        EXPECT_EQ(t, c.testo);
        // The slot number after "S" is never read as a number of the series.
        EXPECT_EQ(Letti(caricaSerie(t)), c.numeri) << t;
        EXPECT_EQ(NumeriRecordSerie(c.record), c.numeri) << t;
    }
}

TEST(ArchivioSerie, RecordDaNumeriTieneOgniNumeroUnaVolta) {
    std::vector<int> molti;
    // Ninety valid numbers for twenty places: the first twenty are kept in the order given, from
    // 90 down to 71.
    for (int i = 90; i >= 1; --i) molti.push_back(i);
    const auto r = RecordDaNumeri(molti);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0], 90);
    EXPECT_EQ((*r)[19], 71);

    // The repeated 7s and the out-of-range 0, 91 and -3 are dropped; the others keep the order of
    // their first appearance.
    const auto d = RecordDaNumeri({7, 0, 7, 91, -3, 45, 7, 12});
    ASSERT_TRUE(d);
    EXPECT_EQ(NumeriRecordSerie(*d), (std::vector<int>{7, 45, 12}));

    // When no usable number remains the result is empty, rather than a record full of zeros.
    EXPECT_FALSE(RecordDaNumeri({0, 91, 300}));
    EXPECT_FALSE(RecordDaNumeri({}));
}

TEST(ArchivioSerie, UnArchivioMancanteSiLeggeVuotoESenzaCrearlo) {
    qntest::CartellaTemporanea t;
    const std::string f = PercorsoArchivioSerie(t.str());
    // The folder exists, so only the archive file is missing.
    std::filesystem::create_directories(t / "Impostazioni");
    const auto a = LeggiArchivioSerie(f);
    EXPECT_FALSE(a.esiste);
    EXPECT_EQ(a.quante(), 0);
    EXPECT_EQ(VociArchivioSerie(a), std::vector<std::string>{std::string(VoceArchivioSerieVuoto)});
    EXPECT_FALSE(EsisteFile(f));
}

TEST(ArchivioSerie, AccodaScriveLoSlotSuccessivo) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    EXPECT_EQ(AccodaSerie(f, Rec({5, 12, 90})), 1);
    EXPECT_EQ(AccodaSerie(f, Rec({33})), 2);
    // Appending several series returns the slot of the last one: two already stored plus two gives
    // 4.
    EXPECT_EQ(AccodaSerie(f, std::vector<RecordSerie>{Rec({1, 2}), Rec({3, 4})}), 4);
    const auto a = LeggiArchivioSerie(f);
    EXPECT_EQ(VociArchivioSerie(a), (std::vector<std::string>{"-5 -12-90    S_1", "-33    S_2", "-1 -2     S_3",
                                                              "-3 -4     S_4"}));
    EXPECT_EQ(*DimensioneFile(f), 4u * DimensioneRecordSerie);

    // A writer never stores an empty series, nor a number twice.
    EXPECT_THROW(AccodaSerie(f, Rec({})), ErroreArchivioSerie);
    // Getting slot 5 also shows that the refused empty series took no slot.
    EXPECT_EQ(AccodaSerie(f, Rec({8, 8, 9})), 5);
    EXPECT_EQ(NumeriRecordSerie(LeggiArchivioSerie(f).record[4]), (std::vector<int>{8, 9}));
}

TEST(ArchivioSerie, UnoSlotParzialeNonContaELAccodaLoSostituisce) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    // The 17 extra bytes are less than a whole record, so they are reported as a remainder and not
    // counted as a slot.
    SostituisciFile(f, Byte({Rec({5}), Rec({6})}) + std::string(17, '\x01'));
    auto a = LeggiArchivioSerie(f);
    EXPECT_EQ(a.quante(), 2);
    EXPECT_EQ(a.byteResidui, 17u);
    // Reading leaves the damaged file as it is.
    EXPECT_EQ(*DimensioneFile(f), 2u * DimensioneRecordSerie + 17);

    // The remainder has to go before the new record is written; otherwise slot 3 would begin 17
    // bytes too late and read garbled.
    EXPECT_EQ(AccodaSerie(f, Rec({7})), 3);
    a = LeggiArchivioSerie(f);
    EXPECT_EQ(a.byteResidui, 0u);
    EXPECT_EQ(VociArchivioSerie(a).back(), "-7     S_3");
}

TEST(ArchivioSerie, UnPostoFuoriIntervalloSiLeggeVuoto) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    // An out-of-range place reads as 0 and so ends its series: 5, 95, 6 shows only 5, and -4, 7
    // shows nothing. The emptied slot still counts, which keeps 8 in slot 3.
    SostituisciFile(f, Byte({Rec({5, 95, 6}), Rec({-4, 7}), Rec({8})}));
    const auto a = LeggiArchivioSerie(f);
    EXPECT_EQ(VociArchivioSerie(a), (std::vector<std::string>{"-5     S_1", "    S_2", "-8     S_3"}));
}

TEST(ArchivioSerie, EliminaLoSlotKDiNConUnaCopiaDiLavoroVecchiaPresente) {
    qntest::CartellaTemporanea t;
    std::filesystem::create_directories(t / "Impostazioni");
    const std::string f = PercorsoArchivioSerie(t.str());
    // The draw archive window leaves its own copy of the archive under this name.
    const std::string copia = t / "Impostazioni/Serie2";
    const std::vector<RecordSerie> tutte = {Rec({1, 2}), Rec({3, 4, 5}), Rec({6}), Rec({7, 8}), Rec({9, 10})};
    for (int k = 1; k <= 5; ++k) {
        SostituisciFile(f, Byte(tutte));
        // The copy holds different series, so a deletion that took its records from there would
        // show up in the byte comparison.
        SostituisciFile(copia, Byte({Rec({77, 78}), Rec({79})}));
        EliminaSerie(f, k);
        auto attese = tutte;
        // Slots count from 1 and the vector from 0, hence k - 1.
        attese.erase(attese.begin() + (k - 1));
        EXPECT_EQ(LeggiTutto(f), Byte(attese)) << "slot " << k;
        // Later slots move down and show their new numbers.
        const auto voci = VociArchivioSerie(LeggiArchivioSerie(f));
        ASSERT_EQ(voci.size(), 4u);
        EXPECT_EQ(voci[3], TestoVoceSerie(attese[3], 4));
    }
    // Deleting the only series leaves an empty archive file.
    SostituisciFile(f, Byte({Rec({11})}));
    EliminaSerie(f, 1);
    ASSERT_TRUE(EsisteFile(f));
    EXPECT_EQ(*DimensioneFile(f), 0u);
    // Slots the archive no longer holds are refused.
    EXPECT_THROW(EliminaSerie(f, 1), ErroreArchivioSerie);
    // No temporary file is left in the folder.
    int file = 0;
    for (const auto& e : std::filesystem::directory_iterator(t / "Impostazioni")) {
        (void)e;
        ++file;
    }
    // The two files are the archive and the working copy.
    EXPECT_EQ(file, 2);
}

TEST(ArchivioSerie, UnGuastoDuranteUnaModificaLasciaIntattoIlVecchioArchivio) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    const std::string vecchio = Byte({Rec({1, 2}), Rec({3, 4, 5}), Rec({6})});
    struct Operazione {
        const char* nome;
        std::function<void()> esegui;
    };
    const Operazione operazioni[] = {
        {"elimina", [&] { EliminaSerie(f, 2); }},
        {"elimina l'unica", [&] { EliminaSerie(f, 1); }},
        {"svuota", [&] { SvuotaArchivioSerie(f); }},
        {"accoda", [&] { AccodaSerie(f, Rec({44})); }},
    };
    for (const auto& op : operazioni) {
        // Deleting the only series needs an archive of one record; the other operations start from
        // three.
        SostituisciFile(f, std::string(op.nome) == std::string("elimina l'unica") ? Byte({Rec({6})}) : vecchio);
        const std::string prima = LeggiTutto(f);
        {
            // The hook is armed only inside this block, so the preparing write and the later reads
            // run without it.
            GuastoTemporaneo g("scritto");
            try {
                op.esegui();
                ADD_FAILURE() << op.nome << ": the failure was not reported";
            } catch (const ErroreArchivioSerie& e) {
                // A result of 0 from rfind with start 0 means the message begins with the fixed
                // text; details may follow it.
                EXPECT_EQ(std::string(e.what()).rfind(std::string(MessaggioAggiornaSerieFallito), 0), 0u) << e.what();
            }
        }
        EXPECT_EQ(LeggiTutto(f), prima) << op.nome;
        int file = 0;
        for (const auto& e : std::filesystem::directory_iterator(t.str())) {
            (void)e;
            ++file;
        }
        EXPECT_EQ(file, 1) << op.nome << ": a temporary file was left behind";
    }

    // An archive that cannot be read is not replaced either.
    const std::string cartella = t / "NonUnFile";
    std::filesystem::create_directories(cartella);
    // A folder at the archive's path must count as a read failure, not as a missing archive to be
    // started afresh.
    EXPECT_THROW(EliminaSerie(cartella, 1), ErroreArchivioSerie);
    EXPECT_TRUE(std::filesystem::is_directory(cartella));
}

TEST(ArchivioSerie, SenzaCartellaImpostazioniNulloVieneScritto) {
    qntest::CartellaTemporanea t;
    const std::string f = PercorsoArchivioSerie(t.str());
    // The unary plus turns each captureless lambda into a plain function pointer, giving the
    // braced list the single element type that auto needs.
    for (auto op : {+[](const std::string& p) { AccodaSerie(p, Rec({1, 2})); },
                    +[](const std::string& p) { SvuotaArchivioSerie(p); },
                    +[](const std::string& p) { EliminaSerie(p, 1); }}) {
        try {
            op(f);
            ADD_FAILURE() << "no failure reported";
        } catch (const ErroreArchivioSerie& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(MessaggioAggiornaSerieFallito), 0), 0u);
        }
    }
    // The failed writes must not have created the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(t / "Impostazioni"));
}

}  // namespace QN_FILE_PROVA
