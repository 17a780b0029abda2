// Lotto.dat and Nazionale.dat are one pair: whichever writer changes them (a restore, the
// whole-archive update, a new draw, a correction, a deletion), cut short by a failing step
// or by a crash at any step, and whether the start then runs on the program folder or on
// a copy of it made with `cp -a`, the start settles the pair and its check accepts it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ArchivioReale.h"
#include "CrashFiglio.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioModifica.h"
#include "archive/Istantanea.h"
#include "common/File.h"
#include "services/Avvio.h"
#include "services/Backup.h"

using namespace qn;
using qntest::CartellaTemporanea;
namespace fs = std::filesystem;

namespace {

// A program folder whose archive holds the first 7600 real draws (161 of them with the
// national wheel), and a backup of the first 7000 draws without Nazionale.dat.
constexpr int32_t Estrazioni = 7600;
constexpr int32_t EstrazioniBackup = 7000;
const std::string NomeBackup = "1_1_1950_BK";

void PreparaProgramma(const std::string& programma) {
    for (const char* sotto : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(programma + "/" + sotto);
    const auto& f = qntest::FileArchivioReale();
    SostituisciFiles({{programma + "/Archivio/Lotto.dat", f.lotto.substr(0, std::size_t(Estrazioni) * 106)},
                      {programma + "/Archivio/Nazionale.dat",
                       f.nazionale.substr(0, std::size_t(Estrazioni - ScartoNazionale) * 18)}});
    const std::string backup = programma + "/Backup/" + NomeBackup + "/Archivio";
    fs::create_directories(backup);
    SostituisciFile(backup + "/Lotto.dat", f.lotto.substr(0, std::size_t(EstrazioniBackup) * 106));
}

RecordEstrazione Estrazione(int32_t indice) {
    return DecodificaEstrazione(reinterpret_cast<const unsigned char*>(qntest::FileArchivioReale().lotto.data()) +
                                std::size_t(indice - 1) * 106);
}
std::array<int16_t, NumeriPerRuota> Nazionale(int32_t indice) {
    return DecodificaNazionale(reinterpret_cast<const unsigned char*>(qntest::FileArchivioReale().nazionale.data()) +
                               std::size_t(indice - ScartoNazionale - 1) * 18)
        .Numeri;
}

struct Scrittore {
    const char* nome;
    std::function<void(const std::string& programma)> scrivi;
    int32_t estrazioniDopo;  // the draws of the archive once the writer is done
};

const std::vector<Scrittore>& Scrittori() {
    static const std::vector<Scrittore> s{
        {"ripristino di un backup senza Nazionale.dat",
         [](const std::string& p) { RipristinaBackup(p + "/Backup/" + NomeBackup, p + "/Archivio"); }, EstrazioniBackup},
        {"aggiornamento dell'archivio",
         [](const std::string& p) {
             const auto& f = qntest::FileArchivioReale();
             SostituisciFiles({{p + "/Archivio/Lotto.dat", f.lotto.substr(0, std::size_t(Estrazioni + 5) * 106)},
                               {p + "/Archivio/Nazionale.dat",
                                f.nazionale.substr(0, std::size_t(Estrazioni + 5 - ScartoNazionale) * 18)},
                               {p + "/Archivio/Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n"}});
         },
         Estrazioni + 5},
        {"nuova estrazione",
         [](const std::string& p) {
             AccessoEstrazioni a;
             a.ImpostaCartella(p);
             a.ContaEstrazioni();
             a.ArchiviaNuovaEstrazione(Estrazione(Estrazioni + 1), Nazionale(Estrazioni + 1));
         },
         Estrazioni + 1},
        {"correzione",
         [](const std::string& p) {
             Modifica m;
             m.tipo = TipoModifica::Correzione;
             m.estrazione = Estrazioni - 3;
             m.dati = Estrazione(Estrazioni - 3);
             std::swap(m.dati.Numeri[0][0], m.dati.Numeri[0][1]);
             m.nazionale = Nazionale(Estrazioni - 3);
             SalvaModifica(p + "/Archivio/Lotto.dat", p + "/Archivio/Nazionale.dat", m);
         },
         Estrazioni},
        {"eliminazione",
         [](const std::string& p) {
             Modifica m;
             m.tipo = TipoModifica::Eliminazione;
             m.estrazione = Estrazioni - 3;
             SalvaModifica(p + "/Archivio/Lotto.dat", p + "/Archivio/Nazionale.dat", m);
         },
         Estrazioni - 1},
    };
    return s;
}

// The start on `programma`: its recovery, then the check of the archive it reads. Returns
// the draws of the archive; a refused archive is a test failure.
int32_t Avvia(const std::string& programma, const std::string& contesto, std::string* messaggio = nullptr) {
    int32_t n = -1;
    try {
        const RecuperoAvvio r = RecuperaFileProgramma(programma);
        if (messaggio) *messaggio = TestoRecuperoAvvio(r);
        AccessoEstrazioni a;
        a.ImpostaCartella(programma);
        a.ContaEstrazioni();
        ControllaArchivioAvvio(a, CaricaIstantanea(a.PercorsoArchivio, a.PercorsoNazionale));
        n = a.NumeroEstrazioni;
    } catch (const std::exception& e) {
        ADD_FAILURE() << contesto << ": l'avvio rifiuta l'archivio: " << e.what();
    }
    ImpostaRegistroGiornali({}, {});
    return n;
}

using qntest::CrashSimulato;

// Runs `azione` in a child process that ends abruptly just before the `passo`-th step of
// the file layer; true when it ended there, false when the action ended first.
bool CrashAlPasso(int passo, const std::function<void()>& azione) {
    int n = 0;
    const int esito = qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; }, azione);
    EXPECT_TRUE(esito == 0 || esito == CrashSimulato) << passo;
    return esito == CrashSimulato;
}

// The same, just before the `volta`-th step named `nome`.
bool CrashAl(std::string_view nome, int volta, const std::function<void()>& azione) {
    int n = 0;
    return qntest::EseguiFinoA([&](std::string_view p) { return p == nome && ++n == volta; }, azione) ==
           CrashSimulato;
}

void CopiaCompleta(const std::string& da, const std::string& a) {
    const std::string comando = "cp -a '" + da + "' '" + a + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

}  // namespace

// A failing step (a full disk, a rename or a sync that fails) anywhere in a writer: the
// start accepts the pair, old or new.
TEST(CoppiaArchivio, GuastoInOgniPassoDiOgniScrittore) {
    CartellaTemporanea modello;
    PreparaProgramma(modello.str());
    for (const Scrittore& s : Scrittori()) {
        for (int passo = 1;; ++passo) {
            CartellaTemporanea c;
            const std::string programma = c / "Programma";
            CopiaCompleta(modello.str(), programma);
            int n = 0;
            ImpostaPuntoGuasto([&](std::string_view) {
                if (++n == passo) throw ErroreFile("guasto simulato");
            });
            bool finito = true;
            try {
                s.scrivi(programma);
            } catch (const ErroreFile&) {
                finito = false;
            }
            ImpostaPuntoGuasto(nullptr);
            const std::string contesto = std::string(s.nome) + ", guasto al passo " + std::to_string(passo);
            const int32_t dopo = Avvia(programma, contesto);
            EXPECT_TRUE(dopo == Estrazioni || dopo == s.estrazioniDopo) << contesto << ": " << dopo;
            if (finito) {
                EXPECT_EQ(dopo, s.estrazioniDopo) << contesto;
                break;
            }
        }
    }
}

// A crash at any step of a writer, then a start on the folder and a start on a copy of it
// made with `cp -a` (every file a new inode): both accept the pair, and the same one.
TEST(CoppiaArchivio, CrashInOgniPassoPoiAvvioAncheSuUnaCopia) {
    CartellaTemporanea modello;
    PreparaProgramma(modello.str());
    for (const Scrittore& s : Scrittori()) {
        bool visteEntrambe[2] = {false, false};
        for (int passo = 1;; ++passo) {
            CartellaTemporanea t;
            const std::string originale = t / "Programma", copia = t / "Copia";
            CopiaCompleta(modello.str(), originale);
            const bool crash = CrashAlPasso(passo, [&] { s.scrivi(originale); });
            const std::string contesto = std::string(s.nome) + ", crash al passo " + std::to_string(passo);
            CopiaCompleta(originale, copia);
            const int32_t sullaCopia = Avvia(copia, contesto + ", avvio sulla copia");
            const int32_t sullOriginale = Avvia(originale, contesto);
            EXPECT_EQ(sullaCopia, sullOriginale) << contesto;
            EXPECT_TRUE(sullOriginale == Estrazioni || sullOriginale == s.estrazioniDopo) << contesto;
            if (sullOriginale == Estrazioni) visteEntrambe[0] = true;
            if (sullOriginale == s.estrazioniDopo) visteEntrambe[1] = true;
            if (!crash) break;
        }
        EXPECT_TRUE(visteEntrambe[0] && visteEntrambe[1]) << s.nome;
    }
}

// The program dies just before the second file of a new draw takes its place (the third
// rename: the journal, Lotto.dat, Nazionale.dat); the folder is copied with `cp -a` and
// the copy started: the change is completed on both files, as on the original.
TEST(CoppiaArchivio, NuovaEstrazioneInterrottaCompletataSullaCopia) {
    CartellaTemporanea t;
    const std::string originale = t / "Programma", copia = t / "Copia";
    PreparaProgramma(originale);
    ASSERT_TRUE(CrashAl("sostituzione", 2, [&] { Scrittori()[2].scrivi(originale); }));
    CopiaCompleta(originale, copia);
    std::string messaggio;
    EXPECT_EQ(Avvia(copia, "avvio sulla copia", &messaggio), Estrazioni + 1);
    EXPECT_EQ(messaggio, "Una modifica interrotta è stata completata: Archivio/Lotto.dat, Archivio/Nazionale.dat.");
    EXPECT_EQ(LeggiTutto(copia + "/Archivio/Nazionale.dat").size(), std::size_t(Estrazioni + 1 - ScartoNazionale) * 18);
}

// The backup of the first 7000 draws, without Nazionale.dat, passes the check and its
// restore empties Nazionale.dat with Lotto.dat: the next start accepts the pair.
TEST(CoppiaArchivio, RipristinoDiUnBackupSenzaNazionale) {
    CartellaTemporanea t;
    PreparaProgramma(t.str());
    EXPECT_EQ(VerificaBackup(t / ("Backup/" + NomeBackup)), std::nullopt);
    Scrittori()[0].scrivi(t.str());
    EXPECT_TRUE(fs::exists(t / "Archivio/Nazionale.dat"));
    EXPECT_EQ(LeggiTutto(t / "Archivio/Nazionale.dat"), "");
    EXPECT_EQ(Avvia(t.str(), "dopo il ripristino"), EstrazioniBackup);
}
