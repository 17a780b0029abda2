#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;

namespace {

// Builds Archivio/Lotto.dat and Nazionale.dat from the real text archive once.
struct ArchivioReale {
    CartellaTemporanea cartella;
    std::string lotto, nazionale;
    ArchivioReale() {
        std::filesystem::create_directories(cartella / "Archivio");
        lotto = cartella / "Archivio/Lotto.dat";
        nazionale = cartella / "Archivio/Nazionale.dat";
        const auto& f = qntest::FileArchivioReale();
        SostituisciFiles({{lotto, f.lotto}, {nazionale, f.nazionale}});
    }
};
const ArchivioReale& reale() {
    static ArchivioReale a;
    return a;
}

RecordEstrazione estrazioneProva(int16_t g, int16_t m, int16_t a, int base) {
    RecordEstrazione r;
    r.Giorno = g;
    r.Mese = m;
    r.Anno = a;
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) r.Numeri[w][p] = static_cast<int16_t>((base + w * 5 + p) % 90 + 1);
    return r;
}

// The dates of the draws in the text data, read from the text itself: one draw a date.
std::set<Data> DateDeiDatiTestuali() {
    std::set<Data> date;
    std::istringstream testo(LeggiTutto(qntest::CartellaDati() + "/lotto-storico.txt"));
    std::string riga;
    while (std::getline(testo, riga)) {
        int a, m, g;
        if (std::sscanf(riga.c_str(), "%d/%d/%d", &a, &m, &g) == 3) date.insert({int16_t(g), int16_t(m), int16_t(a)});
    }
    return date;
}

std::string bytes(const RecordEstrazione& r) {
    auto b = Codifica(r);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace

// Every wheel line of the text data is found, number for number, in the archive built
// from it, read back both one record at a time and through the snapshot; and nothing
// else is there.
TEST(ArchivioLotto, RispecchiaIDatiTestuali) {
    const auto& a = reale();
    AccessoEstrazioni acc;
    acc.PercorsoArchivio = a.lotto;
    acc.PercorsoNazionale = a.nazionale;
    acc.ContaEstrazioni();
    const std::set<Data> date = DateDeiDatiTestuali();
    const auto n = static_cast<int32_t>(date.size());
    ASSERT_EQ(acc.NumeroEstrazioni, n);
    EXPECT_EQ(ContaRecord(a.nazionale, DimensioneRecordNazionale), n - 7439);

    const Istantanea s = CaricaIstantanea(a.lotto, a.nazionale);
    ASSERT_EQ(s.quante(), n);
    EXPECT_EQ(s.data(1), (Data{7, 1, 1871}));
    EXPECT_EQ(s.data(n), *date.rbegin());

    std::map<std::tuple<int, int, int>, int32_t> indice;
    for (int32_t i = 1; i <= s.ultimo; ++i) {
        auto d = s.data(i);
        ASSERT_TRUE(indice.emplace(std::tuple{d.Anno, d.Mese, d.Giorno}, i).second) << "data ripetuta " << i;
        if (i > 1) {
            ASSERT_LT(s.data(i - 1), d);
        }
    }

    const char* codici[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"};
    std::istringstream testo(LeggiTutto(qntest::CartellaDati() + "/lotto-storico.txt"));
    std::string riga;
    long righe = 0, ruoteNellArchivio = 0, primaNazionale = 0;
    while (std::getline(testo, riga)) {
        if (riga.empty()) continue;
        int a4, m, g, n[5];
        char ruota[3] = {};
        ASSERT_EQ(std::sscanf(riga.c_str(), "%d/%d/%d\t%2s\t%d\t%d\t%d\t%d\t%d", &a4, &m, &g, ruota, &n[0], &n[1],
                              &n[2], &n[3], &n[4]),
                  9)
            << riga;
        const int32_t i = indice.at({a4, m, g});
        int w = 0;
        while (std::string(codici[w]) != ruota) ++w;
        for (int p = 0; p < 5; ++p) {
            if (w == 10) {
                ASSERT_EQ(s.numeriNazionale(i)[p], n[p]) << riga;
                ASSERT_TRUE(s.mascheraNazionale[i - 1].contiene(n[p]));
            } else {
                ASSERT_EQ(s.estrazione(i).Numeri[w][p], n[p]) << riga;
                ASSERT_TRUE(s.maschera(i, w + 1).contiene(n[p]));
                ASSERT_TRUE(s.maschera(i, 0).contiene(n[p]));
            }
        }
        if (w == 10 && primaNazionale == 0) primaNazionale = i;
        ++righe;
    }
    for (int32_t i = 1; i <= s.ultimo; ++i) {
        for (int w = 1; w <= 10; ++w) {
            ruoteNellArchivio += s.ruotaEstratta(i, w);
            // A wheel is either drawn (five numbers) or not drawn (five zeros).
            const auto& nums = s.estrazione(i).Numeri[w - 1];
            const int zeri = static_cast<int>(std::count(nums.begin(), nums.end(), 0));
            ASSERT_TRUE(zeri == 0 || zeri == 5) << "estrazione " << i;
            ASSERT_EQ(s.maschera(i, w).conta(), zeri ? 0 : 5);
        }
        ruoteNellArchivio += !s.mascheraNazionale[i - 1].vuota();
    }
    EXPECT_EQ(primaNazionale, 7440);
    EXPECT_EQ(ruoteNellArchivio, righe);

    // The one-record reads give the same draws as the snapshot.
    for (int32_t i : {1, 2, 7439, 7440, 9000, n}) {
        acc.EstrazioneCorrente = i;
        acc.LeggiEstrazione();
        EXPECT_EQ(acc.DatiEstrazione, s.estrazione(i));
    }
    const RecordNazionale ultimaNazionale = qntest::LeggiRecordNazionale(acc.PercorsoNazionale, n - ScartoNazionale);
    EXPECT_EQ(ultimaNazionale.Numeri, s.numeriNazionale(n));
    EXPECT_EQ(ultimaNazionale.IndiceEstrazione, n);

    // A snapshot of a range holds the same draws as the whole one.
    const Istantanea parte = CaricaIstantanea(a.lotto, a.nazionale, 7400, 7500);
    ASSERT_EQ(parte.quante(), 101);
    for (int32_t i = 7400; i <= 7500; ++i) {
        EXPECT_EQ(parte.estrazione(i), s.estrazione(i));
        EXPECT_EQ(parte.numeriNazionale(i), s.numeriNazionale(i));
    }
}

TEST(ArchivioLotto, RecordAiLoroScarti) {
    RecordEstrazione r;
    r.Giorno = 21;
    r.Mese = 8;
    r.Anno = 2026;
    r.Numeri[3][2] = 0x1234;  // wheel GE, position 3
    auto b = Codifica(r);
    EXPECT_EQ(b[6 + 30 + 4], 0x34);
    EXPECT_EQ(b[6 + 30 + 5], 0x12);
    EXPECT_EQ(b[4], 2026 & 0xFF);
    EXPECT_EQ(b[5], 2026 >> 8);
    EXPECT_EQ(DecodificaEstrazione(b.data()), r);

    RecordNazionale n;
    n.IndiceEstrazione = 7440;
    n.Numeri = {1, 2, 3, 4, -5};
    auto bn = Codifica(n);
    EXPECT_EQ(bn[6] | (bn[7] << 8), 7440);
    EXPECT_EQ(DecodificaNazionale(bn.data()), n);
}

// The count is the whole number of records; appending writes slot count + 1, over a
// partial record left at the end.
TEST(ArchivioLotto, ConteggioEAccodamento) {
    struct Caso {
        std::size_t byte;
        int32_t attese;
    };
    for (Caso c : {Caso{0, 0}, Caso{105, 0}, Caso{106, 1}, Caso{106 * 3 + 50, 3}}) {
        CartellaTemporanea t;
        AccessoEstrazioni acc;
        acc.ImpostaCartella(t.str());
        std::filesystem::create_directories(t / "Archivio");
        std::string contenuto;
        for (std::size_t k = 0; k < c.byte / 106; ++k) contenuto += bytes(estrazioneProva(1, 1, 2000, int(k)));
        contenuto.append(c.byte % 106, 'x');
        SostituisciFile(acc.PercorsoArchivio, contenuto);

        acc.ContaEstrazioni();
        EXPECT_EQ(acc.NumeroEstrazioni, c.attese);
        EXPECT_EQ(acc.EstrazioneCorrente, c.attese);

        acc.EstrazioneCorrente = 1;
        acc.ArchiviaNuovaEstrazione(estrazioneProva(2, 2, 2001, 40), {10, 20, 30, 40, 50}, {});
        EXPECT_EQ(acc.NumeroEstrazioni, c.attese + 1);
        EXPECT_EQ(acc.EstrazioneCorrente, c.attese + 1);
        EXPECT_EQ(DimensioneFile(acc.PercorsoArchivio), std::uintmax_t(106 * (c.attese + 1)));
        EXPECT_EQ(LeggiRecordEstrazione(acc.PercorsoArchivio, c.attese + 1), estrazioneProva(2, 2, 2001, 40));
        EXPECT_FALSE(EsisteFile(acc.PercorsoNazionale));  // no national record before 7440
    }
}

// Readers never create a missing archive: it reads as empty.
TEST(ArchivioLotto, ArchivioMancanteNonVieneCreato) {
    CartellaTemporanea t;
    AccessoEstrazioni acc;
    acc.ImpostaCartella(t.str());
    acc.ContaEstrazioni();
    acc.ContaEstrazioniInUso();
    acc.ContaEstrazioniSuper();
    EXPECT_EQ(acc.NumeroEstrazioni, 0);
    EXPECT_EQ(acc.NumeroEstrazioniInUso, 0);
    EXPECT_EQ(acc.NumeroEstrazioniSuper, 0);
    EXPECT_EQ(acc.IstantaneaArchivio().quante(), 0);
    acc.EstrazioneCorrente = 1;
    EXPECT_THROW(acc.LeggiEstrazione(), ErroreArchivio);
    EXPECT_FALSE(std::filesystem::exists(t / "Archivio"));
}

TEST(ArchivioLotto, RigheDiSuperTxt) {
    CartellaTemporanea t;
    struct Caso {
        std::string testo;
        int32_t righe;
    };
    for (const auto& c : {Caso{"", 0}, Caso{"a\r\n", 1}, Caso{"a\r\n\r\nb", 3}, Caso{"a\nb\n", 2}}) {
        SostituisciFile(t / "Super.txt", c.testo);
        EXPECT_EQ(ContaRighe(t / "Super.txt"), c.righe) << c.testo;
    }
}

TEST(ArchivioSuper, RigaAColonneFisse) {
    auto v = ImportaSuperTesto("2026/08/21\t12\t25\t27\t28\t39\t57\t42\t13\n2009/01/02\t16\t19\t29\t34\t48\t64\t53\t00\n");
    ASSERT_EQ(v.size(), 2u);
    const std::string r = RigaSuper(v[0]);
    EXPECT_EQ(r, "21/08/2026 12 25 27 28 39 57 42 13");
    EXPECT_EQ(r.size(), 34u);
    EXPECT_EQ(r.substr(29, 2), "42");  // Jolly at columns 30-31
    EXPECT_EQ(RigaSuper(v[1]).substr(32, 2), "00");
}

// Every draw of the real SuperEnalotto text lands on its own fixed-column line.
TEST(ArchivioSuper, DatiRealiCompleti) {
    auto v = ImportaSuperTesto(LeggiTutto(qntest::CartellaDati() + "/superenalotto-storico.txt"));
    ASSERT_EQ(v.size(), 2901u);
    EXPECT_EQ(RigaSuper(v.front()), "02/01/2009 16 19 29 34 48 64 53 34");
    EXPECT_EQ(RigaSuper(v.back()), "21/08/2026 12 25 27 28 39 57 42 13");
}

TEST(ImportaTesto, RifiutaRigheErrate) {
    const char* errate[] = {
        "1871/01/07\tXX\t1\t2\t3\t4\t5",      // unknown wheel
        "1871/01/07\tBA\t1\t2\t3\t4\t91",     // number out of range
        "1871/01/07\tBA\t1\t2\t3\t4",         // four numbers
        "1871/13/07\tBA\t1\t2\t3\t4\t5",      // month 13
        "1871/01/08\tBA\t1\t2\t3\t4\t5\n1871/01/07\tBA\t1\t2\t3\t4\t5",  // dates out of order
        "1871/01/07\tBA\t1\t2\t3\t4\t5\n1871/01/07\tBA\t1\t2\t3\t4\t5",  // wheel twice
    };
    for (const char* t : errate) EXPECT_THROW(ImportaLottoTesto(t), ErroreImportazione) << t;
}

// The safe replacement leaves the old file whole when any step fails.
TEST(SostituzioneSicura, GuastoLasciaIlVecchioFile) {
    CartellaTemporanea t;
    const std::string f = t / "dati";
    SostituisciFile(f, "vecchio");
    ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "scritto") throw ErroreFile("guasto simulato");
    });
    EXPECT_THROW(SostituisciFile(f, "nuovo contenuto"), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(LeggiTutto(f), "vecchio");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.str()), {}), 1) << "file temporaneo rimasto";

    SostituisciFile(f, "nuovo");
    EXPECT_EQ(LeggiTutto(f), "nuovo");
}

// Two files replaced together stay in step: a failure between the two replacements
// puts the first one back.
TEST(SostituzioneSicura, DueFileInPasso) {
    CartellaTemporanea t;
    const std::string a = t / "Lotto.dat", b = t / "Nazionale.dat";
    SostituisciFiles({{a, "A1"}, {b, "B1"}});
    for (const char* passoGuasto : {"scritto", "sostituito"}) {
        ImpostaPuntoGuasto([passoGuasto](std::string_view passo) {
            if (passo == passoGuasto) throw ErroreFile("guasto simulato");
        });
        EXPECT_THROW(SostituisciFiles({{a, "A2"}, {b, "B2"}}), ErroreFile) << passoGuasto;
        ImpostaPuntoGuasto(nullptr);
        EXPECT_EQ(LeggiTutto(a), "A1") << passoGuasto;
        EXPECT_EQ(LeggiTutto(b), "B1") << passoGuasto;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.str()), {}), 2) << passoGuasto;
    }
    SostituisciFiles({{a, "A2"}, {b, "B2"}});
    EXPECT_EQ(LeggiTutto(a), "A2");
    EXPECT_EQ(LeggiTutto(b), "B2");
}

// A new draw reaches both archives together, or neither.
TEST(ArchivioLotto, NuovaEstrazioneInEntrambiGliArchivi) {
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "Archivio");
    AccessoEstrazioni acc;
    acc.ImpostaCartella(t.str());
    const auto& reale = qntest::FileArchivioReale();
    // A partial record left at the end is dropped by the append.
    SostituisciFiles({{acc.PercorsoArchivio, reale.lotto + "parziale"}, {acc.PercorsoNazionale, reale.nazionale}});
    const int32_t n = qntest::EstrazioniReali();
    const Data giorno = qntest::DopoUltimaReale(4);
    const auto nuova = estrazioneProva(giorno.Giorno, giorno.Mese, giorno.Anno, 7);
    const std::array<int16_t, 5> naz{1, 2, 3, 4, 5};

    ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituito") throw ErroreFile("guasto simulato");
    });
    EXPECT_THROW(acc.ArchiviaNuovaEstrazione(nuova, naz, {}), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(LeggiTutto(acc.PercorsoArchivio), reale.lotto + "parziale");
    EXPECT_EQ(LeggiTutto(acc.PercorsoNazionale), reale.nazionale);

    acc.ArchiviaNuovaEstrazione(nuova, naz, {});
    EXPECT_EQ(acc.NumeroEstrazioni, n + 1);
    EXPECT_EQ(acc.EstrazioneCorrente, n + 1);
    EXPECT_EQ(LeggiTutto(acc.PercorsoArchivio), reale.lotto + bytes(nuova));
    const auto rn = qntest::LeggiRecordNazionale(acc.PercorsoNazionale, n + 1 - 7439);
    EXPECT_EQ(rn.Numeri, naz);
    EXPECT_EQ(rn.IndiceEstrazione, n + 1);
    EXPECT_EQ((Data{rn.Giorno, rn.Mese, rn.Anno}), giorno);

    // A national archive out of step with the draws refuses the new draw.
    SostituisciFile(acc.PercorsoNazionale, reale.nazionale);
    EXPECT_THROW(acc.ArchiviaNuovaEstrazione(nuova, naz, {}), ErroreArchivio);
    EXPECT_EQ(ContaRecord(acc.PercorsoArchivio, 106), n + 1);
}

}  // namespace QN_FILE_PROVA
