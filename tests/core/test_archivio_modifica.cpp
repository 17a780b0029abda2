// Entering a new draw, and correcting, inserting and deleting stored draws: the checks
// on what the user typed, and the lock-step rewrite of Lotto.dat and Nazionale.dat.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioModifica.h"
#include "archive/VerificaArchivio.h"
#include "archive/ArchivioTesti.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;

namespace {

// Holds the real archive in two forms: the raw bytes of both files, and the snapshot holding the
// decoded draws. The rewrite tests compare bytes with `file`, the tests of typed entries look up
// draws in `s`, and `n` is the number of the last draw, since draws count from 1.
struct Reale {
    FileArchivio file;
    Istantanea s;
    int32_t n = 0;
};
const Reale& reale() {
    // Loaded once, on the first call, and then shared as a const reference, so no test can alter
    // what the next one sees. Tests that need different bytes or files on disk work on copies.
    static const Reale r = [] {
        Reale x;
        x.file = qntest::FileArchivioReale();
        x.s = qntest::IstantaneaReale();
        // Must follow the loading of the snapshot, because the count is read from it.
        x.n = x.s.quante();
        return x;
    }();
    return r;
}

// Draws are numbered from 1 and take 106 bytes each, so draw 1 starts at byte 0 and draw 100 at 99
// * 106 = 10494. There is no bounds check: `b` must really hold k whole records.
RecordEstrazione Lotto(const std::string& b, int32_t k) {
    return DecodificaEstrazione(reinterpret_cast<const unsigned char*>(b.data()) + std::size_t(k - 1) * 106);
}
// The slot is a position in Nazionale.dat, not a draw number. The first slot belongs to draw 7440,
// so slot = draw - 7439: draw 10406 is slot 2967 and starts at byte 2966 * 18 = 53388.
RecordNazionale Naz(const std::string& b, int32_t slot) {
    return DecodificaNazionale(reinterpret_cast<const unsigned char*>(b.data()) + std::size_t(slot - 1) * 18);
}
// The undecoded bytes of one record of `dim` bytes, counted from 1. Comparing these shows that a
// record was moved whole, without relying on the decoder to notice a difference.
std::string Slot(const std::string& b, int32_t k, int dim) { return b.substr(std::size_t(k - 1) * dim, dim); }

// The entry as the window would hold it for a stored draw: "-" for zeros, month "03".
EstrazioneDigitata Voce(const RecordEstrazione& r, const std::array<int16_t, 5>& naz) {
    EstrazioneDigitata v;
    v.giorno = std::to_string(r.Giorno);
    // Only the month is padded to two digits; day and year are plain. `ImpostaData` writes the
    // month unpadded, so between them the tests send both "03" and "3" through the checks.
    v.mese = (r.Mese < 10 ? "0" : "") + std::to_string(r.Mese);
    v.anno = std::to_string(r.Anno);
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < 5; ++p) v.ruote[w][p] = TestoCella(r.Numeri[w][p]);
    // The national numbers come as a separate argument because they are not part of the Lotto.dat
    // record. For a draw older than 7440 the caller passes zeros, which become "-" like those of a
    // wheel not drawn.
    for (int p = 0; p < 5; ++p) v.nazionale[p] = TestoCella(naz[p]);
    return v;
}

// Replaces the date only and leaves the cells alone. It does not check anything, so that
// impossible dates such as 31/2/2027 can be typed on purpose.
void ImpostaData(EstrazioneDigitata& v, int g, int m, int a) {
    v.giorno = std::to_string(g);
    v.mese = std::to_string(m);
    v.anno = std::to_string(a);
}

// A new draw the day after the last one of the real archive.
EstrazioneDigitata NuovaValida() {
    RecordEstrazione r;
    // Taken from the real archive rather than written as a constant, so the date stays free when
    // the archive grows.
    const Data d = qntest::DopoUltimaReale();
    r.Giorno = d.Giorno;
    r.Mese = d.Mese;
    r.Anno = d.Anno;
    // Wheel w gets w * 5 + 1 to w * 5 + 5: wheel 0 holds 1 to 5, wheel 9 holds 46 to 50. No number
    // occurs twice, so a repeat in a test comes from the change that test makes.
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < 5; ++p) r.Numeri[w][p] = static_cast<int16_t>(w * 5 + p + 1);
    return Voce(r, {11, 22, 33, 44, 55});
}

// Clears the simulated failure when the test ends, even if an assertion returns early or an
// exception leaves the test. The hook is set through a global function, so one left in place could
// make later file writes fail.
struct GuastoGuard {
    ~GuastoGuard() { ImpostaPuntoGuasto(nullptr); }
};

}  // namespace

// ---- A new draw ---------------------------------------------------------------------

TEST(ArchivioNuovaEstrazione, VoceValida) {
    const auto& r = reale();
    const auto e = ControllaNuovaEstrazione(r.s, NuovaValida());
    // Stops here on a refusal, since the record fields checked below mean something only for an
    // accepted entry.
    ASSERT_TRUE(e.valido()) << e.messaggio();
    EXPECT_EQ(e.estrazione.data(), qntest::DopoUltimaReale());
    EXPECT_EQ(e.estrazione.Numeri[9], (std::array<int16_t, 5>{46, 47, 48, 49, 50}));
    // The national record carries the number the draw will have once stored, the one after the
    // current last.
    EXPECT_EQ(e.nazionale.IndiceEstrazione, r.n + 1);
    EXPECT_EQ((Data{e.nazionale.Giorno, e.nazionale.Mese, e.nazionale.Anno}), qntest::DopoUltimaReale());
    EXPECT_EQ(e.nazionale.Numeri, (std::array<int16_t, 5>{11, 22, 33, 44, 55}));
}

// Each case makes one change to an entry that is otherwise valid, so the outcome can be put down
// to that change. The message and the reason code are both checked, because they are separate
// results.
TEST(ArchivioNuovaEstrazione, Rifiuti) {
    const auto& r = reale();
    const std::string nonConformi(TestoDatiNonConformi);
    const Data ultima = r.s.data(r.n);
    struct Caso {
        const char* nome;
        // A `std::function` lets lambdas with and without captures share one table.
        std::function<void(EstrazioneDigitata&)> cambia;
        std::string messaggio;  // empty: accepted
        // The default serves the many cell cases, which leave it out. For accepted cases it is not
        // used: the loop expects `Nessuno` whenever the message is empty.
        RifiutoNuovaEstrazione rifiuto = RifiutoNuovaEstrazione::DatiNonConformi;
    } casi[] = {
        {"data lasciata a quella dell'ultima", [&](auto& v) { ImpostaData(v, ultima.Giorno, ultima.Mese, ultima.Anno); },
         "L'estrazione del " + TestoData(ultima) + " è già in archivio (estrazione N° " + std::to_string(r.n) +
             ")\nModificare la data dell'estrazione",
         RifiutoNuovaEstrazione::DataInArchivio},
        {"data di un'estrazione vecchia", [](auto& v) { ImpostaData(v, 16, 3, 2024); },
         "L'estrazione del 16/3/2024 è già in archivio (estrazione N° 10406)\nModificare la data dell'estrazione",
         RifiutoNuovaEstrazione::DataInArchivio},
        // The order of the dates is not checked: a free day before the last draw is taken.
        {"data libera ma precedente", [](auto& v) { ImpostaData(v, 25, 12, 2025); }, ""},
        {"data libera del 1900", [](auto& v) { ImpostaData(v, 2, 1, 1900); }, ""},
        {"data inesistente", [](auto& v) { ImpostaData(v, 31, 2, 2027); }, "La data inserita non è una data valida",
         RifiutoNuovaEstrazione::DataNonValida},
        {"29 febbraio di un anno bisestile", [](auto& v) { ImpostaData(v, 29, 2, 2028); }, ""},
        {"anno vuoto", [](auto& v) { v.anno = ""; }, "La data inserita non è una data valida",
         RifiutoNuovaEstrazione::DataNonValida},
        {"00", [](auto& v) { v.ruote[3][2] = "00"; }, nonConformi},
        {"cella vuota", [](auto& v) { v.ruote[0][0] = ""; }, nonConformi},
        {"trattino", [](auto& v) { v.ruote[9][4] = "-"; }, nonConformi},
        {"91", [](auto& v) { v.ruote[2][1] = "91"; }, nonConformi},
        {"un anno nella cella", [](auto& v) { v.ruote[2][1] = "2024"; }, nonConformi},
        {"90", [](auto& v) { v.ruote[2][1] = "90"; }, ""},
        {"07 vale 7", [](auto& v) { v.ruote[5][0] = "07"; }, ""},
        {"ripetuto nella ruota", [](auto& v) { v.ruote[4][4] = v.ruote[4][0]; }, nonConformi},
        {"ripetuto su due ruote", [](auto& v) { v.ruote[4][4] = v.ruote[5][4]; }, ""},
        {"nazionale vuota", [](auto& v) { v.nazionale[2] = ""; }, nonConformi},
        {"nazionale ripetuta", [](auto& v) { v.nazionale[4] = v.nazionale[0]; }, nonConformi},
        {"nazionale ripete una regionale", [](auto& v) { v.nazionale[0] = v.ruote[0][0]; }, ""},
    };
    for (const auto& c : casi) {
        // A fresh entry for each case, so that changes do not pile up from one to the next.
        auto v = NuovaValida();
        c.cambia(v);
        const auto e = ControllaNuovaEstrazione(r.s, v);
        EXPECT_EQ(e.valido(), c.messaggio.empty()) << c.nome;
        EXPECT_EQ(e.messaggio(), c.messaggio) << c.nome;
        EXPECT_EQ(e.rifiuto, c.messaggio.empty() ? RifiutoNuovaEstrazione::Nessuno : c.rifiuto) << c.nome;
    }
}

// The last draw's numbers typed again under a new date make a new draw like any other: only
// the cells and the repeats within a wheel are checked.
TEST(ArchivioNuovaEstrazione, StessiNumeriDellUltima) {
    const auto& r = reale();
    // Starts from the stored draw, national wheel included, so that the date set below is the only
    // difference from it.
    auto v = Voce(r.s.estrazione(r.n), r.s.numeriNazionale(r.n));
    const Data dopo = qntest::DopoUltimaReale();
    ImpostaData(v, dopo.Giorno, dopo.Mese, dopo.Anno);
    const auto e = ControllaNuovaEstrazione(r.s, v);
    EXPECT_TRUE(e.valido()) << e.messaggio();
    EXPECT_EQ(e.rifiuto, RifiutoNuovaEstrazione::Nessuno);
    EXPECT_EQ(e.estrazione.Numeri, r.s.estrazione(r.n).Numeri);
}

// ---- Checks of a correction or an insertion ----------------------------------------

TEST(ArchivioControllaModifica, Correzioni) {
    const auto& r = reale();
    const std::string nonConformi(TestoDatiNonConformi);
    const std::string esistente(TestoDataEsistente);
    // The last draw moved on a few days, and back to a free day before the draw before it.
    const Data avanti = qntest::DopoUltimaReale(9);
    // Christmas of the year before the one in which the next-to-last draw fell, hence earlier than
    // that draw whatever the archive holds. The cast is needed because the subtraction gives an
    // int, which braces would refuse to narrow.
    const Data indietro{25, 12, int16_t(r.s.data(r.n - 1).Anno - 1)};
    struct Caso {
        const char* nome;
        int32_t estrazione;
        std::function<void(EstrazioneDigitata&)> cambia;
        std::string messaggio;
    } casi[] = {
        {"nulla cambiato", 10406, [](auto&) {}, ""},
        {"un numero corretto", 10406,
         [](auto& v) {
             // Looks for the smallest number not in the wheel, so the correction cannot create a
             // repeat. The cell being replaced is searched too, which makes the new number differ
             // from the old one. Five cells can block at most five values, so the search ends by
             // 6.
             int n = 1;
             while (std::find(v.ruote[0].begin(), v.ruote[0].end(), std::to_string(n)) != v.ruote[0].end()) ++n;
             v.ruote[0][0] = std::to_string(n);
         },
         ""},
        {"data di un'altra estrazione", 10406, [](auto& v) { ImpostaData(v, 14, 3, 2024); }, esistente},
        {"data spostata ma in ordine", 10406, [](auto& v) { ImpostaData(v, 17, 3, 2024); }, ""},
        // The order of the dates is not checked: the draw keeps its slot whatever its date.
        {"data dopo la seguente", 10406, [](auto& v) { ImpostaData(v, 20, 3, 2024); }, ""},
        {"data prima della precedente", 10406, [](auto& v) { ImpostaData(v, 13, 3, 2024); }, ""},
        {"data inesistente", 10406, [](auto& v) { ImpostaData(v, 30, 2, 2024); },
         "La data inserita non è una data valida"},
        {"ultima estrazione spostata avanti", r.n, [&](auto& v) { ImpostaData(v, avanti.Giorno, avanti.Mese, avanti.Anno); },
         ""},
        {"ultima estrazione prima della precedente", r.n,
         [&](auto& v) { ImpostaData(v, indietro.Giorno, indietro.Mese, indietro.Anno); }, ""},
        {"prima estrazione", 1, [](auto& v) { ImpostaData(v, 1, 1, 1871); }, ""},
        {"prima estrazione dopo la seconda", 1, [](auto& v) { ImpostaData(v, 20, 1, 1871); }, ""},
        // Draw 100 (30/11/1872) did not draw Bari, Cagliari and Genova: their "-" stay.
        {"ruote non estratte restano tali", 100, [](auto& v) { v.ruote[4][0] = "1"; }, ""},
        {"ruota non estratta compilata a metà", 100, [](auto& v) { v.ruote[0][0] = "5"; }, nonConformi},
        {"ruota non estratta compilata tutta", 100,
         [](auto& v) { v.ruote[0] = {"1", "2", "3", "4", "5"}; }, ""},
        {"ruota estratta svuotata", 100, [](auto& v) { v.ruote[2] = {"-", "-", "-", "-", "-"}; }, nonConformi},
        {"prima della nazionale non si guarda", 100, [](auto& v) { v.nazionale[0] = "99"; }, ""},
        {"nazionale fuori intervallo", 10406, [](auto& v) { v.nazionale[0] = "99"; }, nonConformi},
        {"nazionale ripetuta", 10406, [](auto& v) { v.nazionale[1] = v.nazionale[0]; }, nonConformi},
        {"ripetuto nella ruota", 10406, [](auto& v) { v.ruote[7][1] = v.ruote[7][3]; }, nonConformi},
    };
    for (const auto& c : casi) {
        // The entry starts as the stored draw, with its own date. That date is in the archive
        // already, yet "nulla cambiato" must pass: the draw being corrected does not count as a
        // duplicate of itself.
        auto v = Voce(r.s.estrazione(c.estrazione), r.s.numeriNazionale(c.estrazione));
        c.cambia(v);
        const auto e = ControllaModifica(r.s, TipoModifica::Correzione, c.estrazione, v);
        EXPECT_EQ(e.valido, c.messaggio.empty()) << c.nome;
        EXPECT_EQ(e.messaggio, c.messaggio) << c.nome;
        // The change to apply is looked at only when accepted; a refused entry promises nothing
        // about it.
        if (e.valido) {
            EXPECT_EQ(e.modifica.tipo, TipoModifica::Correzione);
            EXPECT_EQ(e.modifica.estrazione, c.estrazione);
        }
    }

    // Draw 100 again, outside the table, to see the decoded numbers. It is older than the national
    // wheel, hence the empty national numbers.
    auto v = Voce(r.s.estrazione(100), {});
    v.ruote[4][0] = "1";
    const auto e = ControllaModifica(r.s, TipoModifica::Correzione, 100, v);
    ASSERT_TRUE(e.valido);
    // The "-" cells of a wheel not drawn go back to zeros, so saving a correction elsewhere in the
    // draw leaves that wheel as it was stored.
    EXPECT_EQ(e.modifica.dati.Numeri[0], (std::array<int16_t, 5>{}));
    EXPECT_EQ(e.modifica.dati.Numeri[4][0], 1);
    EXPECT_EQ(e.modifica.dati.Numeri[4][1], r.s.estrazione(100).Numeri[4][1]);
}

TEST(ArchivioControllaModifica, Inserimenti) {
    const auto& r = reale();
    // Wheel w gets five numbers counting down from 90 - w * 5: wheel 0 holds 90 to 86, wheel 9
    // holds 45 to 41. The date stays empty, so each use sets one before the check.
    auto nuova = [] {
        EstrazioneDigitata v;
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 0; p < 5; ++p) v.ruote[w][p] = std::to_string(90 - w * 5 - p);
        v.nazionale = {"1", "2", "3", "4", "5"};
        return v;
    };
    struct Caso {
        const char* nome;
        // The draw shown, which the new one follows: inserting after 10406 makes the new draw
        // 10407 and moves the later ones up by one.
        int32_t dopo;
        Data data;
        std::string messaggio;
    } casi[] = {
        {"tra le due vicine", 10406, {17, 3, 2024}, ""},
        // The new draw may take the date of the draw it follows, and any other free date:
        // the order of the dates is not checked.
        {"stessa data della mostrata", 10406, {16, 3, 2024}, ""},
        {"prima della mostrata", 10406, {10, 3, 2024}, ""},
        {"dopo la seguente", 10406, {25, 3, 2024}, ""},
        {"data della seguente", 10406, {19, 3, 2024}, std::string(TestoDataEsistente)},
        {"dopo l'ultima", r.n, qntest::DopoUltimaReale(), ""},
        {"dopo la 7440", 7440, {6, 5, 2005}, ""},
        {"dopo la 7439", 7439, {1, 5, 2005}, std::string(TestoNoInserimento)},
    };
    for (const auto& c : casi) {
        auto v = nuova();
        ImpostaData(v, c.data.Giorno, c.data.Mese, c.data.Anno);
        const auto e = ControllaModifica(r.s, TipoModifica::Inserimento, c.dopo, v);
        EXPECT_EQ(e.messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(e.valido, c.messaggio.empty()) << c.nome;
    }
    // An inserted draw needs every wheel and the national wheel.
    auto v = nuova();
    // This date is the one accepted in the first case of the table, so the refusal below can come
    // only from the empty wheel.
    ImpostaData(v, 17, 3, 2024);
    v.ruote[1] = {"-", "-", "-", "-", "-"};
    EXPECT_EQ(ControllaModifica(r.s, TipoModifica::Inserimento, 10406, v).messaggio, TestoDatiNonConformi);
    // Built again, so that the dashes in wheel 1 do not hide whether the missing national number
    // is refused by itself.
    v = nuova();
    ImpostaData(v, 17, 3, 2024);
    v.nazionale[3] = "";
    EXPECT_EQ(ControllaModifica(r.s, TipoModifica::Inserimento, 10406, v).messaggio, TestoDatiNonConformi);

    // The boundary is the first draw with a national slot. From 7440 on, a record can be added to
    // or removed from both files together; before it, only Lotto.dat would change and every
    // national slot would pair with the wrong draw.
    EXPECT_FALSE(InserimentoPermesso(7439));
    EXPECT_TRUE(InserimentoPermesso(7440));
    EXPECT_FALSE(EliminazionePermessa(7439));
    EXPECT_TRUE(EliminazionePermessa(7440));
}

// ---- The rewrite ------------------------------------------------------------------

namespace {
// Fills the change directly, without `ControllaModifica`, so the rewrite can also be handed
// changes that the checks would refuse. For a deletion the date and numbers are just filler: the
// tests expect a record to go and none to be written.
Modifica NuovoDato(TipoModifica tipo, int32_t k, Data d) {
    Modifica m;
    m.tipo = tipo;
    m.estrazione = k;
    m.dati.Giorno = d.Giorno;
    m.dati.Mese = d.Mese;
    m.dati.Anno = d.Anno;
    // Numbers counting down from 90, so that the written record can be told from the stored one
    // when read back.
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < 5; ++p) m.dati.Numeri[w][p] = static_cast<int16_t>(90 - w * 5 - p);
    m.nazionale = {9, 8, 7, 6, 5};
    return m;
}
}  // namespace

TEST(ArchivioRiscrittura, CorrezioneDellaCentesimaLasciaLaNazionale) {
    const auto& r = reale();
    const auto m = NuovoDato(TipoModifica::Correzione, 100, {30, 11, 1872});
    const auto f = ApplicaModifica(r.file.lotto, r.file.nazionale, m);
    ASSERT_EQ(f.lotto.size(), r.file.lotto.size());
    // The change does carry national numbers, but draw 100 has no national slot, so the file must
    // come back byte for byte.
    EXPECT_EQ(f.nazionale, r.file.nazionale);
    EXPECT_EQ(Lotto(f.lotto, 100), m.dati);
    // Draw 100 takes bytes 10494 to 10599. The parts before and after it are compared separately,
    // so a write one record off would show.
    EXPECT_EQ(f.lotto.substr(0, 99 * 106), r.file.lotto.substr(0, 99 * 106));
    EXPECT_EQ(f.lotto.substr(100 * 106), r.file.lotto.substr(100 * 106));
}

TEST(ArchivioRiscrittura, CorrezioneConNazionaleTieneIlSuoIndice) {
    const auto& r = reale();
    const auto m = NuovoDato(TipoModifica::Correzione, 10406, {17, 3, 2024});
    const auto f = ApplicaModifica(r.file.lotto, r.file.nazionale, m);
    // Gives slot 2967. Since slots count from 1, `slot * 18` further down is where the next slot
    // begins, and the comparison there covers the whole tail.
    const int32_t slot = 10406 - 7439;
    const auto prima = Naz(r.file.nazionale, slot), dopo = Naz(f.nazionale, slot);
    // The change carries no index, so the rewrite has to keep the one already stored while
    // replacing date and numbers.
    EXPECT_EQ(dopo.IndiceEstrazione, prima.IndiceEstrazione);
    EXPECT_EQ((Data{dopo.Giorno, dopo.Mese, dopo.Anno}), (Data{17, 3, 2024}));
    EXPECT_EQ(dopo.Numeri, m.nazionale);
    EXPECT_EQ(f.nazionale.size(), r.file.nazionale.size());
    EXPECT_EQ(f.nazionale.substr(slot * 18), r.file.nazionale.substr(slot * 18));
    EXPECT_EQ(Lotto(f.lotto, 10406), m.dati);
}

TEST(ArchivioRiscrittura, InserimentoDopoLa7440) {
    const auto& r = reale();
    // Mark the national index of slot 1 so that copying it is visible.
    std::string naz = r.file.nazionale;
    RecordNazionale s1 = Naz(naz, 1);
    s1.IndiceEstrazione = 4321;
    const auto b = Codifica(s1);
    // Replaces exactly 18 bytes with 18, so the later slots stay where they were and the two files
    // remain in step.
    naz.replace(0, 18, reinterpret_cast<const char*>(b.data()), 18);

    const auto m = NuovoDato(TipoModifica::Inserimento, 7440, {6, 5, 2005});
    const auto f = ApplicaModifica(r.file.lotto, naz, m);
    // Sizes first: the offsets below make sense only if each file grew by exactly one record.
    ASSERT_EQ(f.lotto.size(), r.file.lotto.size() + 106);
    ASSERT_EQ(f.nazionale.size(), naz.size() + 18);
    EXPECT_EQ(f.lotto.substr(0, 7440 * 106), r.file.lotto.substr(0, 7440 * 106));
    EXPECT_EQ(Lotto(f.lotto, 7441), m.dati);
    // The former draw 7441 and those after it now start one record later, with their bytes
    // unchanged.
    EXPECT_EQ(f.lotto.substr(7441 * 106), r.file.lotto.substr(7440 * 106));

    EXPECT_EQ(Slot(f.nazionale, 1, 18), Slot(naz, 1, 18));
    const auto nuovo = Naz(f.nazionale, 2);
    EXPECT_EQ(nuovo.IndiceEstrazione, 4321);  // copied from the draw shown
    EXPECT_EQ((Data{nuovo.Giorno, nuovo.Mese, nuovo.Anno}), (Data{6, 5, 2005}));
    EXPECT_EQ(nuovo.Numeri, m.nazionale);
    EXPECT_EQ(f.nazionale.substr(2 * 18), naz.substr(18));  // the later slots moved up, indices untouched

    // Read back through a snapshot: draw k keeps its national wheel after the shift.
    const auto s = CostruisciIstantanea(f.lotto, 1, f.nazionale, r.n + 1);
    // The first draw moved, one in the middle and the last. New draw 7442 reads slot 3, which
    // holds what was slot 2, the wheel of the former draw 7441.
    for (int32_t k : {7442, 9000, r.n + 1})
        EXPECT_EQ(s.numeriNazionale(k), r.s.numeriNazionale(k - 1)) << k;
}

TEST(ArchivioRiscrittura, Eliminazioni) {
    const auto& r = reale();
    // Draw 7440: national slot 1 then holds the former draw 7441's wheel.
    auto f = ApplicaModifica(r.file.lotto, r.file.nazionale, NuovoDato(TipoModifica::Eliminazione, 7440, {}));
    ASSERT_EQ(f.lotto.size(), r.file.lotto.size() - 106);
    ASSERT_EQ(f.nazionale.size(), r.file.nazionale.size() - 18);
    EXPECT_EQ(Slot(f.lotto, 7440, 106), Slot(r.file.lotto, 7441, 106));
    EXPECT_EQ(Slot(f.nazionale, 1, 18), Slot(r.file.nazionale, 2, 18));
    // Two slots of 18 bytes are skipped in the old file and one in the new, so everything after
    // the removed slot is compared.
    EXPECT_EQ(f.nazionale.substr(18), r.file.nazionale.substr(36));

    // The last draw: both files lose their last slot.
    f = ApplicaModifica(r.file.lotto, r.file.nazionale, NuovoDato(TipoModifica::Eliminazione, r.n, {}));
    EXPECT_EQ(f.lotto, r.file.lotto.substr(0, r.file.lotto.size() - 106));
    EXPECT_EQ(f.nazionale, r.file.nazionale.substr(0, r.file.nazionale.size() - 18));
}

TEST(ArchivioRiscrittura, RifiutiEAllineamento) {
    const auto& r = reale();
    struct Caso {
        // The limits from just outside: 7439 is the last draw without a national slot, while 0 and
        // n + 1 are the nearest numbers that name no stored draw.
        TipoModifica tipo;
        int32_t k;
    } vietati[] = {{TipoModifica::Inserimento, 7439}, {TipoModifica::Eliminazione, 7439},
                   {TipoModifica::Correzione, 0},     {TipoModifica::Correzione, r.n + 1},
                   {TipoModifica::Eliminazione, r.n + 1}};
    for (const auto& c : vietati)
        EXPECT_THROW(ApplicaModifica(r.file.lotto, r.file.nazionale, NuovoDato(c.tipo, c.k, {1, 1, 2000})),
                     ErroreArchivio)
            << c.k;

    // Archive files out of step are never padded or cut to fit: the change is refused with
    // the damaged-files message naming the national archive. A partial record at the end
    // of either file is dropped.
    const auto m = NuovoDato(TipoModifica::Correzione, 5, {11, 2, 1871});
    // One file is two records short and the other one record too long. Both differ by whole
    // records, so the rule about partial tails cannot excuse them. Correcting draw 5 does not
    // touch the national file, yet the change must still be refused.
    for (const std::string& fuoriPasso :
         {r.file.nazionale.substr(0, r.file.nazionale.size() - 36), r.file.nazionale + std::string(18, '\1')}) {
        // A try block instead of `EXPECT_THROW`, because the text of the error is checked as well.
        try {
            ApplicaModifica(r.file.lotto, fuoriPasso, m);
            // Without this line a change that was wrongly accepted would let the test pass in
            // silence.
            ADD_FAILURE() << "modifica accettata con Nazionale.dat fuori passo";
        } catch (const ErroreArchivio& e) {
            const std::string testo = e.what();
            EXPECT_TRUE(testo.starts_with(TestoFileDanneggiati)) << testo;
            EXPECT_NE(testo.find("Archivio/Nazionale.dat"), std::string::npos) << testo;
        }
    }
    // Tails of 3 and 4 bytes, shorter than a record in either file. Only whole records count, so
    // the files are in step and the result has the original sizes.
    const auto f = ApplicaModifica(r.file.lotto + "xyz", r.file.nazionale + "parz", m);
    EXPECT_EQ(f.lotto.size(), r.file.lotto.size());
    EXPECT_EQ(f.nazionale, r.file.nazionale);
}

// ---- On disk, with failures --------------------------------------------------------

namespace {
// A temporary folder with its own copy of both archives, so the tests that write to disk never
// touch the real files. Each object starts again from the original bytes.
struct CartellaArchivio {
    CartellaTemporanea cartella;
    // `cartella` must stay declared before these two: members are initialised in order of
    // declaration, and both paths are built from it.
    std::string lotto = cartella / "Lotto.dat", nazionale = cartella / "Nazionale.dat";
    CartellaArchivio() {
        const auto& r = reale();
        SostituisciFiles({{lotto, r.file.lotto}, {nazionale, r.file.nazionale}});
    }
    std::vector<std::string> nomi() const {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(cartella.str())) v.push_back(e.path().filename().string());
        // Directory listings come in no fixed order, so the names are sorted before being compared
        // with a fixed list.
        std::sort(v.begin(), v.end());
        return v;
    }
};
}  // namespace

TEST(ArchivioRiscrittura, SuDiscoComeInMemoria) {
    const auto& r = reale();
    CartellaArchivio c;
    for (const auto& m : {NuovoDato(TipoModifica::Inserimento, 10406, {17, 3, 2024}),
                          NuovoDato(TipoModifica::Eliminazione, 7441, {}),
                          NuovoDato(TipoModifica::Correzione, 100, {30, 11, 1872})}) {
        // The expected bytes are worked out from what is on disk before the save. Each change
        // therefore builds on the previous one, and the disk version must match the in-memory one
        // at each step.
        const auto attesi = ApplicaModifica(LeggiTutto(c.lotto), LeggiTutto(c.nazionale), m);
        SalvaModifica(c.lotto, c.nazionale, m, {});
        EXPECT_EQ(LeggiTutto(c.lotto), attesi.lotto);
        EXPECT_EQ(LeggiTutto(c.nazionale), attesi.nazionale);
    }
    EXPECT_EQ(ContaRecord(c.lotto, 106), r.n);  // one in, one out
    EXPECT_EQ(ContaRecord(c.nazionale, 18), r.n - 7439);
    // Any temporary or backup file left by the three saves would show up as an extra name.
    EXPECT_EQ(c.nomi(), (std::vector<std::string>{"Lotto.dat", "Nazionale.dat"}));
}

// A failure after Lotto.dat has been replaced and before Nazionale.dat is: both old
// archives come back whole and in step; a failure before any replacement changes
// nothing. No temporary file is left behind either way.
TEST(ArchivioRiscrittura, GuastoTraLeDueSostituzioni) {
    const auto& r = reale();
    GuastoGuard guard;
    // "sostituito" fails after a replacement has been made, so the old file must be put back;
    // "scritto" fails while both old files are still in place.
    for (const char* passo : {"sostituito", "scritto"}) {
        // One change that lengthens the files, one that shortens them and one that keeps their
        // size, so restoring is tried in each direction.
        for (const auto& m : {NuovoDato(TipoModifica::Inserimento, 7440, {6, 5, 2005}),
                              NuovoDato(TipoModifica::Eliminazione, 10000, {}),
                              NuovoDato(TipoModifica::Correzione, 10406, {16, 3, 2024})}) {
            // Created before the failure is armed, because its constructor writes the files and
            // could otherwise set off the failure itself.
            CartellaArchivio c;
            int volte = 0;
            ImpostaPuntoGuasto([&](std::string_view p) {
                // Throws only the first time the step is reached. The count goes up only at the
                // chosen step, and later passes go through, so restoring the old files is not made
                // to fail too.
                if (p == passo && volte++ == 0) throw std::runtime_error("guasto simulato");
            });
            EXPECT_THROW(SalvaModifica(c.lotto, c.nazionale, m, {}), std::runtime_error) << passo;
            // Disarmed before the results are read and before `volte`, which the hook holds by
            // reference, goes out of scope. The guard covers the ways out of the test that skip
            // this line.
            ImpostaPuntoGuasto(nullptr);
            EXPECT_EQ(LeggiTutto(c.lotto), r.file.lotto) << passo;
            EXPECT_EQ(LeggiTutto(c.nazionale), r.file.nazionale) << passo;
            EXPECT_EQ(c.nomi(), (std::vector<std::string>{"Lotto.dat", "Nazionale.dat"})) << passo;
        }
    }
}

}  // namespace QN_FILE_PROVA
