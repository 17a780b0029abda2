// Lotto.dat and Nazionale.dat are one pair: whichever writer changes them (a restore, the
// whole-archive update, a new draw, a correction, an insertion, a deletion), cut short by a
// failing step or by a crash at any step, and whether the start then runs on the program
// folder or on a copy of it made with `cp -a`, the start settles the pair and its check
// accepts it; and the four top-delay files go with the pair: the six files are all as
// before the write or all as after it, and the top-delay files always those of the archive.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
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
#include "stats/TopRitardi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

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
    ScriviFileTop(programma + "/Archivio", CaricaIstantanea(programma + "/Archivio/Lotto.dat"));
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
    const char* id;  // the name of its cases
    const char* nome;
    std::function<void(const std::string& programma)> scrivi;
    int32_t estrazioniDopo;  // the draws of the archive once the writer is done
};

const std::vector<Scrittore>& Scrittori() {
    static const std::vector<Scrittore> s{
        {"Ripristino", "ripristino di un backup senza Nazionale.dat",
         [](const std::string& p) { RipristinaBackup(p + "/Backup/" + NomeBackup, p + "/Archivio"); }, EstrazioniBackup},
        {"Aggiornamento", "aggiornamento dell'archivio",
         [](const std::string& p) {
             const auto& f = qntest::FileArchivioReale();
             SostituisciFiles({{p + "/Archivio/Lotto.dat", f.lotto.substr(0, std::size_t(Estrazioni + 5) * 106)},
                               {p + "/Archivio/Nazionale.dat",
                                f.nazionale.substr(0, std::size_t(Estrazioni + 5 - ScartoNazionale) * 18)},
                               {p + "/Archivio/Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n"}});
         },
         Estrazioni + 5},
        {"NuovaEstrazione", "nuova estrazione",
         [](const std::string& p) {
             AccessoEstrazioni a;
             a.ImpostaCartella(p);
             a.ContaEstrazioni();
             a.ArchiviaNuovaEstrazione(Estrazione(Estrazioni + 1), Nazionale(Estrazioni + 1), FileTopDerivati());
         },
         Estrazioni + 1},
        {"Correzione", "correzione",
         [](const std::string& p) {
             Modifica m;
             m.tipo = TipoModifica::Correzione;
             m.estrazione = Estrazioni - 3;
             m.dati = Estrazione(Estrazioni - 3);
             // Bari draws the most delayed pair: the top files change.
             static const GruppoRitardo g = [] {
                 const auto& f = qntest::FileArchivioReale();
                 const std::string lotto = f.lotto.substr(0, std::size_t(Estrazioni) * 106);
                 return TopRitardiPerAmbo(CostruisciIstantanea(lotto, 1, {}, Estrazioni), Estrazioni, 2, 1).at(0);
             }();
             int16_t altro = 1;
             for (int i = 0; i < NumeriPerRuota; ++i) {
                 if (i < 2) {
                     m.dati.Numeri[0][i] = g.numeri[i];
                     continue;
                 }
                 while (altro == g.numeri[0] || altro == g.numeri[1]) ++altro;
                 m.dati.Numeri[0][i] = altro++;
             }
             m.nazionale = Nazionale(Estrazioni - 3);
             SalvaModifica(p + "/Archivio/Lotto.dat", p + "/Archivio/Nazionale.dat", m, FileTopDerivati());
         },
         Estrazioni},
        {"Inserimento", "inserimento",
         [](const std::string& p) {
             Modifica m;
             m.tipo = TipoModifica::Inserimento;
             m.estrazione = Estrazioni - 1;
             m.dati = Estrazione(Estrazioni);
             m.dati.Giorno = static_cast<int16_t>(m.dati.Giorno - 1);
             m.nazionale = Nazionale(Estrazioni);
             SalvaModifica(p + "/Archivio/Lotto.dat", p + "/Archivio/Nazionale.dat", m, FileTopDerivati());
         },
         Estrazioni + 1},
        {"Eliminazione", "eliminazione",
         [](const std::string& p) {
             Modifica m;
             m.tipo = TipoModifica::Eliminazione;
             m.estrazione = Estrazioni - 3;
             SalvaModifica(p + "/Archivio/Lotto.dat", p + "/Archivio/Nazionale.dat", m, FileTopDerivati());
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

// The six files that go together (the archive pair and the four top-delay files), each
// by what identifies its content.
using Sei = std::map<std::string, std::string>;
Sei FileInsieme(const std::string& programma) {
    Sei s;
    for (const std::string& nome : {std::string("Lotto.dat"), std::string("Nazionale.dat"), std::string(NomeFileTop(0)),
                                   std::string(NomeFileTop(1)), std::string(NomeFileTop(2)), std::string(NomeFileTop(3))}) {
        const std::string percorso = programma + "/Archivio/" + nome;
        s[nome] = fs::exists(percorso) ? ImprontaContenuto(LeggiTutto(percorso)) : "assente";
    }
    return s;
}
std::string Testo(const Sei& s) {
    std::string t;
    for (const auto& [nome, impronta] : s) t += "\n  " + nome + " " + impronta;
    return t;
}

// The six files `ora` are those before the write (`prima`) or those after it (`dopo`).
void ControllaInsieme(const Sei& ora, const Sei& prima, const Sei& dopo, const std::string& contesto) {
    EXPECT_TRUE(ora == prima || ora == dopo)
        << contesto << ": i file dell'archivio non sono né quelli di prima né quelli di dopo:" << Testo(ora)
        << "\nprima:" << Testo(prima) << "\ndopo:" << Testo(dopo);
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

// The six files after the whole write of `s` on a copy of the folder `modello`.
Sei FileDopo(const std::string& modello, const Scrittore& s) {
    CartellaTemporanea c(qntest::CartellaInMemoria());
    const std::string programma = c / "Programma";
    CopiaCompleta(modello, programma);
    s.scrivi(programma);
    return FileInsieme(programma);
}

}  // namespace

// One writer; its cases work in a file system in memory, where a sync costs nothing (a
// crash here is the process's end, which a sync does not change).
class CoppiaArchivioScrittore : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { PreparaProgramma(modello_.str()); }
    const Scrittore& scrittore() const { return Scrittori()[GetParam()]; }
    CartellaTemporanea modello_{qntest::CartellaInMemoria()};
};

// Each writer leaves top-delay files that are those of the archive it leaves; those that
// rebuild them (a new draw, a correction, an insertion, a deletion) change them here.
TEST_P(CoppiaArchivioScrittore, FileTopDellArchivio) {
    const Scrittore& s = scrittore();
    CartellaTemporanea c(qntest::CartellaInMemoria());
    const std::string programma = c / "Programma";
    CopiaCompleta(modello_.str(), programma);
    s.scrivi(programma);
    const Istantanea archivio = CaricaIstantanea(programma + "/Archivio/Lotto.dat");
    const bool ricalcolati = GetParam() >= 2;
    for (int tipo = 0; tipo < 4; ++tipo) {
        const std::string nome(NomeFileTop(tipo));
        const std::string prima = LeggiTutto(modello_ / ("Archivio/" + nome));
        const std::string ora = LeggiTutto(programma + "/Archivio/" + nome);
        EXPECT_TRUE(ora == (ricalcolati ? START(archivio, tipo, QuantiGruppiTop(tipo)) : prima)) << s.nome << ": " << nome;
        if (ricalcolati) {
            EXPECT_NE(ora, prima) << s.nome << ": " << nome;
        }
    }
}

// A failing step (a full disk, a rename or a sync that fails) anywhere in a writer: the
// start accepts the pair, old or new, with its top-delay files.
TEST_P(CoppiaArchivioScrittore, GuastoInOgniPasso) {
    const Scrittore& s = scrittore();
    const Sei prima = FileInsieme(modello_.str()), dopo = FileDopo(modello_.str(), s);
    for (int passo = 1;; ++passo) {
        CartellaTemporanea c(qntest::CartellaInMemoria());
        const std::string programma = c / "Programma";
        CopiaCompleta(modello_.str(), programma);
        int n = 0;
        bool guasto = false;
        ImpostaPuntoGuasto([&](std::string_view) {
            if (++n == passo) {
                guasto = true;
                throw ErroreFile("guasto simulato");
            }
        });
        bool finito = true;
        try {
            s.scrivi(programma);
        } catch (const ErroreFile&) {
            finito = false;
        }
        ImpostaPuntoGuasto(nullptr);
        const std::string contesto = std::string(s.nome) + ", guasto al passo " + std::to_string(passo);
        const int32_t estrazioni = Avvia(programma, contesto);
        EXPECT_TRUE(estrazioni == Estrazioni || estrazioni == s.estrazioniDopo) << contesto << ": " << estrazioni;
        ControllaInsieme(FileInsieme(programma), prima, dopo, contesto);
        // A failure in the tidying up after the change is only a warning: the steps after
        // it are tried too, up to the first run that meets no failure.
        if (!guasto) {
            EXPECT_TRUE(finito) << contesto;
            EXPECT_EQ(estrazioni, s.estrazioniDopo) << contesto;
            break;
        }
    }
}

// A crash at any step of a writer, then a start on the folder and a start on a copy of it
// made with `cp -a` (every file a new inode): both accept the pair, and the same one, with
// its top-delay files.
TEST_P(CoppiaArchivioScrittore, CrashInOgniPassoPoiAvvioAncheSuUnaCopia) {
    const Scrittore& s = scrittore();
    const Sei prima = FileInsieme(modello_.str()), dopo = FileDopo(modello_.str(), s);
    bool visti[2] = {false, false};
    for (int passo = 1;; ++passo) {
        CartellaTemporanea t(qntest::CartellaInMemoria());
        const std::string originale = t / "Programma", copia = t / "Copia";
        CopiaCompleta(modello_.str(), originale);
        const bool crash = CrashAlPasso(passo, [&] { s.scrivi(originale); });
        const std::string contesto = std::string(s.nome) + ", crash al passo " + std::to_string(passo);
        CopiaCompleta(originale, copia);
        const int32_t sullaCopia = Avvia(copia, contesto + ", avvio sulla copia");
        const int32_t sullOriginale = Avvia(originale, contesto);
        EXPECT_EQ(sullaCopia, sullOriginale) << contesto;
        EXPECT_TRUE(sullOriginale == Estrazioni || sullOriginale == s.estrazioniDopo) << contesto;
        const Sei ora = FileInsieme(originale);
        ControllaInsieme(ora, prima, dopo, contesto);
        EXPECT_EQ(FileInsieme(copia), ora) << contesto << ", avvio sulla copia";
        if (ora == prima) visti[0] = true;
        if (ora == dopo) visti[1] = true;
        if (!crash) break;
    }
    EXPECT_TRUE(visti[0] && visti[1]) << s.nome;
}

INSTANTIATE_TEST_SUITE_P(Scrittori, CoppiaArchivioScrittore, ::testing::Range<std::size_t>(0, Scrittori().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(Scrittori()[i.param].id); });

// The program dies just before the second file of a new draw takes its place (the third
// rename: the journal, Lotto.dat, Nazionale.dat); the folder is copied with `cp -a` and
// the copy started: the change is completed on all its files, as on the original.
TEST(CoppiaArchivio, NuovaEstrazioneInterrottaCompletataSullaCopia) {
    CartellaTemporanea t(qntest::CartellaInMemoria());
    const std::string originale = t / "Programma", copia = t / "Copia";
    PreparaProgramma(originale);
    const Sei dopo = FileDopo(originale, Scrittori()[2]);
    ASSERT_TRUE(CrashAl("sostituzione", 2, [&] { Scrittori()[2].scrivi(originale); }));
    CopiaCompleta(originale, copia);
    std::string messaggio;
    EXPECT_EQ(Avvia(copia, "avvio sulla copia", &messaggio), Estrazioni + 1);
    EXPECT_EQ(messaggio, "Una modifica interrotta è stata completata: Archivio/Lotto.dat, Archivio/Nazionale.dat, "
                         "Archivio/Ambi.dat, Archivio/Terni.dat, Archivio/Quartine.dat, Archivio/Cinquine.dat.");
    EXPECT_EQ(LeggiTutto(copia + "/Archivio/Nazionale.dat").size(), std::size_t(Estrazioni + 1 - ScartoNazionale) * 18);
    EXPECT_EQ(FileInsieme(copia), dopo);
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

}  // namespace QN_FILE_PROVA
