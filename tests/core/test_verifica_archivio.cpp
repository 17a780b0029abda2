// The check of the whole archive made at every start: the real archive passes, every
// kind of damage is named with its file, its first bad draw and what is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioModifica.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"
#include "services/Avvio.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;

namespace {

int32_t Estrazioni() {
    return static_cast<int32_t>(qntest::FileArchivioReale().lotto.size() / DimensioneRecordEstrazione);
}

// The real Lotto.dat with draw `k` changed by `cambia`.
std::string ConEstrazione(int32_t k, const std::function<void(RecordEstrazione&)>& cambia) {
    std::string l = qntest::FileArchivioReale().lotto;
    auto* p = reinterpret_cast<unsigned char*>(l.data()) + std::size_t(k - 1) * DimensioneRecordEstrazione;
    RecordEstrazione r = DecodificaEstrazione(p);
    cambia(r);
    const auto b = Codifica(r);
    std::copy(b.begin(), b.end(), p);
    return l;
}

std::string ConNazionale(int32_t k, const std::function<void(RecordNazionale&)>& cambia) {
    std::string n = qntest::FileArchivioReale().nazionale;
    auto* p = reinterpret_cast<unsigned char*>(n.data()) + std::size_t(k - PrimaEstrazioneNazionale) * DimensioneRecordNazionale;
    RecordNazionale r = DecodificaNazionale(p);
    cambia(r);
    const auto b = Codifica(r);
    std::copy(b.begin(), b.end(), p);
    return n;
}

}  // namespace

TEST(VerificaArchivio, ArchivioRealeIntegroAncheConUnRecordParziale) {
    const auto& f = qntest::FileArchivioReale();
    EXPECT_FALSE(VerificaArchivio(f.lotto, f.nazionale)) << VerificaArchivio(f.lotto, f.nazionale)->testo();
    // A record cut short at the end of either file is not part of the archive.
    EXPECT_FALSE(VerificaArchivio(f.lotto + "tronca", f.nazionale + "tronca"));
    // Draws on one day, and wheels not drawn, are allowed.
    const int32_t n = Estrazioni();
    const auto stessoGiorno = ConEstrazione(n, [&](RecordEstrazione& r) {
        const Data d = qntest::IstantaneaReale().data(n - 1);
        r.Giorno = d.Giorno, r.Mese = d.Mese, r.Anno = d.Anno;
        r.Numeri[3] = {};
    });
    EXPECT_FALSE(VerificaArchivio(stessoGiorno, f.nazionale));
}

// Every kind of damage, named with the file, the first bad draw and what is wrong.
TEST(VerificaArchivio, OgniGuastoNominato) {
    const auto& f = qntest::FileArchivioReale();
    const int32_t n = Estrazioni();
    struct Caso {
        const char* nome;
        std::string lotto, nazionale;
        std::string atteso;
    } const casi[] = {
        {"data impossibile", ConEstrazione(20, [](RecordEstrazione& r) { r.Giorno = 30, r.Mese = 2; }), f.nazionale,
         "Archivio/Lotto.dat, estrazione N° 20: la data 30/2/1871 non è valida"},
        {"data prima del 1871", ConEstrazione(1, [](RecordEstrazione& r) { r.Anno = 1870; }), f.nazionale,
         "Archivio/Lotto.dat, estrazione N° 1: la data 7/1/1870 non è valida"},
        {"numero oltre 90", ConEstrazione(9000, [](RecordEstrazione& r) { r.Numeri[4][2] = 14251; }), f.nazionale,
         "Archivio/Lotto.dat, estrazione N° 9000: sulla ruota di Milano il numero 14251 è fuori intervallo"},
        {"numero negativo", ConEstrazione(9001, [](RecordEstrazione& r) { r.Numeri[0][0] = -3; }), f.nazionale,
         "Archivio/Lotto.dat, estrazione N° 9001: sulla ruota di Bari il numero -3 è fuori intervallo"},
        {"ruota a metà", ConEstrazione(9002, [](RecordEstrazione& r) { r.Numeri[9][3] = r.Numeri[9][4] = 0; }),
         f.nazionale, "Archivio/Lotto.dat, estrazione N° 9002: sulla ruota di Venezia ci sono 3 numeri invece di cinque"},
        {"numero ripetuto", ConEstrazione(9003, [](RecordEstrazione& r) { r.Numeri[1][4] = r.Numeri[1][0]; }),
         f.nazionale, "estrazione N° 9003: sulla ruota di Cagliari il numero"},
        {"nazionale corta", f.lotto, f.nazionale.substr(0, f.nazionale.size() - DimensioneRecordNazionale),
         "Archivio/Nazionale.dat: " + std::to_string(n - 7440) + " estrazioni invece di " + std::to_string(n - 7439) +
             " (una per ogni estrazione di Archivio/Lotto.dat dalla N° 7440 alla N° " + std::to_string(n) + ")"},
        // The national wheel goes on past the last Lotto draw: the Lotto file is the one short.
        {"nazionale lunga", f.lotto, f.nazionale + std::string(DimensioneRecordNazionale, '\0'),
         "Archivio/Lotto.dat: " + std::to_string(n) + " estrazioni, ma Archivio/Nazionale.dat ha la ruota Nazionale "
         "fino all'estrazione N° " + std::to_string(n + 1) + " (manca l'estrazione N° " + std::to_string(n + 1) + ")"},
        {"nazionale oltre 90", f.lotto, ConNazionale(8000, [](RecordNazionale& r) { r.Numeri[1] = 91; }),
         "Archivio/Nazionale.dat, estrazione N° 8000: sulla ruota Nazionale il numero 91 è fuori intervallo"},
    };
    for (const auto& c : casi) {
        const auto g = VerificaArchivio(c.lotto, c.nazionale);
        ASSERT_TRUE(g) << c.nome;
        EXPECT_NE(g->testo().find(c.atteso), std::string::npos) << c.nome << ": " << g->testo();
    }
}

// Dates need not follow the draws' order: a correction or an insertion may give a draw a
// date earlier than the draw before it or later than the one after it, and the archive so
// written passes the check at start, on a restore and as a downloaded copy.
TEST(VerificaArchivio, DateFuoriOrdineAccettate) {
    const auto& f = qntest::FileArchivioReale();
    const int32_t n = Estrazioni();
    auto modifica = [](TipoModifica tipo, int32_t k, Data d) {
        Modifica m;
        m.tipo = tipo;
        m.estrazione = k;
        m.dati = qntest::IstantaneaReale().estrazione(k);
        m.dati.Giorno = d.Giorno, m.dati.Mese = d.Mese, m.dati.Anno = d.Anno;
        m.nazionale = {9, 8, 7, 6, 5};
        return m;
    };
    struct Caso {
        const char* nome;
        std::string lotto, nazionale;
    };
    const FileArchivio corretta = ApplicaModifica(f.lotto, f.nazionale, modifica(TipoModifica::Correzione, n, {25, 12, 1999}));
    const FileArchivio inserita = ApplicaModifica(f.lotto, f.nazionale, modifica(TipoModifica::Inserimento, 9000, {2, 1, 2030}));
    const Caso casi[] = {
        {"ultima corretta a una data del 1999", corretta.lotto, corretta.nazionale},
        {"inserita dopo la 9000 con una data del 2030", inserita.lotto, inserita.nazionale},
        {"una data del 1900 a metà archivio", ConEstrazione(6000, [](RecordEstrazione& r) { r.Anno = 1900; }), f.nazionale},
    };
    for (const auto& c : casi) {
        const auto g = VerificaArchivio(c.lotto, c.nazionale);
        EXPECT_FALSE(g) << c.nome << ": " << g->testo();
        const auto scaricato = VerificaArchivioScaricato(c.lotto, c.nazionale);
        EXPECT_TRUE(scaricato.valido) << c.nome << ": " << scaricato.motivo;

        CartellaTemporanea t;
        std::filesystem::create_directories(t / "Archivio");
        AccessoEstrazioni acc;
        acc.ImpostaCartella(t.str());
        SostituisciFiles({{acc.PercorsoArchivio, c.lotto}, {acc.PercorsoNazionale, c.nazionale}});
        acc.ContaEstrazioni();
        try {
            ControllaArchivioAvvio(acc, acc.IstantaneaArchivio());
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.nome << ": " << e.what();
        }
    }
}

// A Lotto.dat of random bytes never passes: its first draw is named.
TEST(VerificaArchivio, ByteCasualiRifiutati) {
    std::mt19937 caso(12345);
    for (int prova = 0; prova < 20; ++prova) {
        std::string rumore(DimensioneRecordEstrazione * 50, '\0');
        for (char& c : rumore) c = static_cast<char>(caso());
        const auto g = VerificaArchivio(rumore, "");
        ASSERT_TRUE(g);
        EXPECT_EQ(g->file, "Archivio/Lotto.dat");
        EXPECT_EQ(g->estrazione, 1);
    }
}

// The start: the archive folder's files are checked once, and the fault is named with the
// file as seen from the program folder; nothing is rewritten.
TEST(VerificaArchivio, ControlloAllAvvio) {
    const auto& f = qntest::FileArchivioReale();
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "Archivio");
    AccessoEstrazioni acc;
    acc.ImpostaCartella(t.str());
    auto avvio = [&] {
        acc.ContaEstrazioni();
        ControllaArchivioAvvio(acc, acc.IstantaneaArchivio());
    };
    auto errore = [&]() -> std::string {
        try {
            avvio();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "nessun errore";
    };
    EXPECT_EQ(errore(), "Archivio/Lotto.dat: il file manca");
    SostituisciFiles({{acc.PercorsoArchivio, ""}, {acc.PercorsoNazionale, ""}});
    EXPECT_EQ(errore(), "Archivio/Lotto.dat: l'archivio non contiene estrazioni");
    const std::string guasto = ConEstrazione(10, [](RecordEstrazione& r) { r.Mese = 13; });
    SostituisciFiles({{acc.PercorsoArchivio, guasto}, {acc.PercorsoNazionale, f.nazionale}});
    EXPECT_EQ(errore(), "Archivio/Lotto.dat, estrazione N° 10: la data 11/13/1871 non è valida");
    EXPECT_EQ(LeggiTutto(acc.PercorsoArchivio), guasto);
    SostituisciFiles({{acc.PercorsoArchivio, f.lotto + "parz"}, {acc.PercorsoNazionale, f.nazionale + "p"}});
    EXPECT_NO_THROW(avvio());
    std::filesystem::remove(acc.PercorsoNazionale);
    std::filesystem::create_directory(acc.PercorsoNazionale);
    EXPECT_TRUE(errore().ends_with("Archivio/Nazionale.dat è una cartella, non un file")) << errore();
}

// After a partial record at the end of both files, a new draw is still added to both.
TEST(VerificaArchivio, NuovaEstrazioneDopoRecordParziali) {
    const auto& f = qntest::FileArchivioReale();
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "Archivio");
    AccessoEstrazioni acc;
    acc.ImpostaCartella(t.str());
    SostituisciFiles({{acc.PercorsoArchivio, f.lotto + "parz"}, {acc.PercorsoNazionale, f.nazionale + "pa"}});
    const int32_t n = Estrazioni();
    RecordEstrazione nuova = qntest::IstantaneaReale().estrazione(n);
    nuova.Anno = static_cast<int16_t>(nuova.Anno + 1);
    acc.ArchiviaNuovaEstrazione(nuova, {1, 2, 3, 4, 5}, {});
    EXPECT_EQ(LeggiTutto(acc.PercorsoArchivio).size(), std::size_t(n + 1) * DimensioneRecordEstrazione);
    EXPECT_EQ(LeggiTutto(acc.PercorsoNazionale).size(), std::size_t(n + 1 - 7439) * DimensioneRecordNazionale);
    EXPECT_FALSE(VerificaArchivio(LeggiTutto(acc.PercorsoArchivio), LeggiTutto(acc.PercorsoNazionale)));

    // National records out of step refuse the new draw with the damaged-files message.
    SostituisciFile(acc.PercorsoNazionale, f.nazionale);
    try {
        acc.ArchiviaNuovaEstrazione(nuova, {1, 2, 3, 4, 5}, {});
        ADD_FAILURE() << "accettata";
    } catch (const ErroreArchivio& e) {
        EXPECT_NE(std::string(e.what()).find(TestoFileDanneggiati), std::string::npos);
    }
}

}  // namespace QN_FILE_PROVA
