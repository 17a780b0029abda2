// Backups of the draw archive: the folder named after the last draw, written whole or not
// at all and never over an existing one, never of a damaged archive; the check of a
// backup before a restore, the restore all together, emptying and deleting backups, and
// the check file of the update server.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "ArchivioReale.h"
#include "CrashFiglio.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "common/File.h"
#include "services/Backup.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;
namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Contenuto(const std::string& cartella) {
    std::map<std::string, std::string> c;
    for (const auto& e : fs::directory_iterator(cartella)) c[e.path().filename().string()] = LeggiTutto(e.path().string());
    return c;
}

std::vector<std::string> Nomi(const std::string& cartella) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(cartella)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A program folder with the real archive (the "Backup" folder is not there yet).
struct Cartelle {
    CartellaTemporanea t;
    std::string programma = t.str(), archivio = t / "Archivio", backup = t / "Backup";
    Cartelle() {
        fs::create_directories(archivio);
        const auto& f = qntest::FileArchivioReale();
        SostituisciFiles({{archivio + "/Lotto.dat", f.lotto},
                          {archivio + "/Nazionale.dat", f.nazionale},
                          {archivio + "/Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n"},
                          {archivio + "/Mie note.txt", "note"}});
    }
};

void ScriviInt16(std::string& s, std::size_t pos, int v) {
    s[pos] = static_cast<char>(v & 0xFF);
    s[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

TEST(Backup, NomiDelleCartelle) {
    EXPECT_EQ(NomeCartellaBackup({7, 11, 2004}), "7_11_2004_BK");
    EXPECT_EQ(NomeCartellaBackup({12, 10, 2004}), "12_10_2004_BK");
    EXPECT_TRUE(NomeDiBackup("5_3_2005_BK"));
    EXPECT_TRUE(NomeDiBackup("copia_BK"));
    EXPECT_FALSE(NomeDiBackup("5_3_2005_bk"));
    EXPECT_FALSE(NomeDiBackup("5_3_2005_BK "));
    EXPECT_FALSE(NomeDiBackup("BK"));
    EXPECT_EQ(DomandaCreaBackup({21, 8, 2026}), "Eseguire il backup aggiornato\nall'estrazione del 21/8/2026");
    EXPECT_EQ(MessaggioBackupEseguito("21_8_2026_BK", "/p/Backup"),
              "Il Backup è stato eseguito con successo \nE' stata creata la nuova cartella 21_8_2026_BK\nal seguente "
              "indirizzo: /p/Backup");
    EXPECT_EQ(TestoNessunFile("*.*"), "Nessun file *.* trovato.");
}

TEST(Backup, CartellaNuovaMaiSovrascritta) {
    Cartelle c;
    const Data ultima{21, 8, 2026};
    const auto file = Contenuto(c.archivio);
    // A folder and a link among them are passed over.
    fs::create_directories(c.archivio + "/Vecchi");
    fs::create_symlink(c.archivio + "/Lotto.dat", c.archivio + "/Collegamento.dat");
    // "Backup" is created when missing; the copy sits in the backup's own "Archivio".
    const auto fatto = BackupAutomatico(c.programma, ultima);
    ASSERT_EQ(fatto.esito, EsitoBackup::Creato);
    EXPECT_EQ(fatto.cartella, c.backup + "/21_8_2026_BK");
    EXPECT_EQ(Nomi(fatto.cartella), std::vector<std::string>{"Archivio"});
    // Every plain file of the folder, the user's notes too.
    EXPECT_EQ(Contenuto(fatto.cartella + "/Archivio"), file);

    // A second backup for the same last draw (a start after a bad edit, a second create):
    // the good backup stays as it was.
    const auto buono = Contenuto(fatto.cartella + "/Archivio");
    SostituisciFile(c.archivio + "/Super.txt", "");
    const auto secondo = CreaBackup(c.archivio, c.backup, ultima);
    EXPECT_EQ(secondo.esito, EsitoBackup::GiaPresente);
    EXPECT_EQ(Contenuto(fatto.cartella + "/Archivio"), buono);
    // Even an empty folder of that name is kept as it is.
    fs::create_directories(c.backup + "/22_8_2026_BK");
    EXPECT_EQ(CreaBackup(c.archivio, c.backup, {22, 8, 2026}).esito, EsitoBackup::GiaPresente);
    EXPECT_TRUE(fs::is_empty(c.backup + "/22_8_2026_BK"));

    // Another parent folder (the backup window's current folder).
    const auto altrove = CreaBackup(c.archivio, c.t / "Chiavetta", ultima);
    EXPECT_EQ(altrove.esito, EsitoBackup::Creato);
    EXPECT_TRUE(fs::exists(c.t / "Chiavetta/21_8_2026_BK/Archivio/Lotto.dat"));
}

// Before a copy from outside replaces the archive, the archive is kept where the backup
// window finds it: the backup of its last draw, or, when that name is taken by another
// archive, the first free numbered one; a backup that holds this very archive is used as
// it is, and no backup already there is ever changed.
TEST(Backup, ArchivioConservatoPrimaDiUnaSostituzione) {
    const Data ultima{21, 8, 2026};
    auto backupDi = [](const std::string& archivio, const std::string& altroSuper) {
        // A backup folder's "Archivio" with the program files of `archivio`, Super.txt
        // replaced when `altroSuper` is not empty.
        std::map<std::string, std::string> c;
        for (const std::string& nome : FileAggiornati())
            if (fs::exists(archivio + "/" + nome)) c[nome] = LeggiTutto(archivio + "/" + nome);
        if (!altroSuper.empty()) c["Super.txt"] = altroSuper;
        return c;
    };
    enum class Gia { Niente, Uguale, Diversa, Vuota, File };
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, Gia>> presenti;  // in "Backup" before
        const char* scelta;
        EsitoBackup esito;
    } const casi[] = {
        {"nessun backup", {}, "21_8_2026_BK", EsitoBackup::Creato},
        {"il backup dell'ultima estrazione è questo archivio", {{"21_8_2026_BK", Gia::Uguale}}, "21_8_2026_BK",
         EsitoBackup::GiaPresente},
        {"il backup dell'ultima estrazione è un altro archivio", {{"21_8_2026_BK", Gia::Diversa}}, "21_8_2026_2_BK",
         EsitoBackup::Creato},
        {"il secondo è questo archivio",
         {{"21_8_2026_BK", Gia::Diversa}, {"21_8_2026_2_BK", Gia::Uguale}},
         "21_8_2026_2_BK", EsitoBackup::GiaPresente},
        {"nomi presi da una cartella vuota e da un file",
         {{"21_8_2026_BK", Gia::Vuota}, {"21_8_2026_2_BK", Gia::File}},
         "21_8_2026_3_BK", EsitoBackup::Creato},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Cartelle c;
        std::map<std::string, std::map<std::string, std::string>> prima;
        for (const auto& [nome, gia] : caso.presenti) {
            const std::string cartella = c.backup + "/" + nome;
            fs::create_directories(c.backup);
            switch (gia) {
                case Gia::Uguale:
                case Gia::Diversa: {
                    std::vector<std::pair<std::string, std::string>> files;
                    for (const auto& [n, d] : backupDi(c.archivio, gia == Gia::Diversa ? "01/01/2000 01 02 03 04 05 06 07 08\r\n" : ""))
                        files.emplace_back("Archivio/" + n, d);
                    CreaCartella(cartella, files);
                    prima[nome] = Contenuto(cartella + "/Archivio");
                    break;
                }
                case Gia::Vuota: fs::create_directories(cartella); break;
                case Gia::File: SostituisciFile(cartella, "non una cartella"); break;
                case Gia::Niente: break;
            }
        }
        const RisultatoBackup r = ConservaArchivio(c.archivio, c.backup, ultima);
        EXPECT_EQ(r.esito, caso.esito);
        EXPECT_EQ(r.cartella, c.backup + "/" + caso.scelta);
        // The kept copy is the archive's program files (and the user's notes, when it
        // is a new one), and a restore takes it.
        auto copia = Contenuto(r.cartella + "/Archivio");
        if (caso.esito == EsitoBackup::Creato) {
            EXPECT_EQ(copia.erase("Mie note.txt"), 1u);
        }
        EXPECT_EQ(copia, backupDi(c.archivio, ""));
        EXPECT_EQ(VerificaBackup(r.cartella), std::nullopt);
        for (const auto& [nome, contenuto] : prima) {
            EXPECT_EQ(Contenuto(c.backup + "/" + nome + "/Archivio"), contenuto) << nome;
        }
        // Nothing else was written.
        std::size_t attese = caso.presenti.size() + (caso.esito == EsitoBackup::Creato ? 1 : 0);
        EXPECT_EQ(Nomi(c.backup).size(), attese);
    }

    // A damaged archive is never kept as a backup the window could not restore.
    Cartelle c;
    SostituisciFile(c.archivio + "/Super.txt", "02/01/2009 16 19 29 34 48 64 53\r\n");
    EXPECT_THROW(ConservaArchivio(c.archivio, c.backup, ultima), ErroreArchivio);
    EXPECT_TRUE(CartelleBackup(c.backup).empty());
    EXPECT_EQ(TestoArchivioConservato("Backup/21_8_2026_2_BK"),
              "L'archivio precedente è stato conservato nella cartella di backup\nBackup/21_8_2026_2_BK\n"
              "Si ripristina da Utilità, Gestione Backup..., Backup, scheda \"Ripristina Backup\".");
}

TEST(Backup, CopiaDiCartelle) {
    Cartelle c;
    // A source that does not exist, or has no file the filter takes: nothing is created.
    auto r = rgbCopyFiles(c.t / "Manca", c.t / "Dest", "*.*", "Archivio/");
    EXPECT_EQ(r.esito, EsitoBackup::NessunFile);
    EXPECT_FALSE(fs::exists(c.t / "Dest"));
    r = rgbCopyFiles(c.archivio, c.t / "Dest", "*.xyz", "Archivio/");
    EXPECT_EQ(r.esito, EsitoBackup::NessunFile);
    // A filter.
    r = rgbCopyFiles(c.archivio, c.t / "Dest", "*.dat", "Archivio/");
    ASSERT_EQ(r.esito, EsitoBackup::Creato);
    EXPECT_EQ(Nomi(c.t / "Dest/Archivio"), (std::vector<std::string>{"Lotto.dat", "Nazionale.dat"}));
}

// A damaged archive is not copied; a failure while writing leaves no backup folder and,
// once the folder is settled, nothing at all.
TEST(Backup, NienteCopieDanneggiateOParziali) {
    Cartelle c;
    const auto& f = qntest::FileArchivioReale();
    SostituisciFile(c.archivio + "/Nazionale.dat", f.nazionale.substr(18));
    try {
        CreaBackup(c.archivio, c.backup, {21, 8, 2026});
        ADD_FAILURE() << "archivio danneggiato copiato";
    } catch (const ErroreArchivio& e) {
        EXPECT_NE(std::string(e.what()).find("Archivio/Nazionale.dat"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(c.backup + "/21_8_2026_BK"));

    SostituisciFile(c.archivio + "/Nazionale.dat", f.nazionale);
    for (const auto& [passo, volta] :
         {std::pair{"scritto", 1}, {"sincronizza", 1}, {"sincronizza", 2}, {"sostituzione", 1}, {"sincronizza", 3}}) {
        int n = 0;
        ImpostaPuntoGuasto([&](std::string_view p) {
            if (p == passo && ++n == volta) throw ErroreFile("disco pieno");
        });
        EXPECT_THROW(CreaBackup(c.archivio, c.backup, {21, 8, 2026}), ErroreFile) << passo << volta;
        ImpostaPuntoGuasto(nullptr);
        EXPECT_TRUE(CartelleBackup(c.backup).empty()) << passo << volta;
        RecuperaCartella(c.backup);
        EXPECT_TRUE(fs::is_empty(c.backup)) << passo << volta;
    }
}

// A write that fails (a full disk, a file larger than the system allows) names the backup
// being made and the file, never the hidden folder the backup is written in first.
TEST(Backup, ScritturaFallitaNominaIlBackup) {
    Cartelle c;
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        // Files of at most 64 kB: Lotto.dat cannot be written whole.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(5);
        std::string testo;
        try {
            CreaBackup(c.archivio, c.backup, {21, 8, 2026});
        } catch (const ErroreFile& e) {
            testo = e.what();
        }
        const bool scritto = ::write(tubo[1], testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        ::_exit(scritto && !testo.empty() ? 0 : 4);
    }
    ::close(tubo[1]);
    std::string testo;
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) testo.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato));
    ASSERT_EQ(WEXITSTATUS(stato), 0) << "il backup non è fallito: " << testo;
    EXPECT_NE(testo.find(c.backup + "/21_8_2026_BK/Archivio/"), std::string::npos) << testo;
    EXPECT_EQ(testo.find(".qn-"), std::string::npos) << testo;
    EXPECT_TRUE(fs::is_empty(c.backup)) << testo;
}

// Every plain file of the folder goes into the backup as it is, whatever its size (the
// window's backup and the automatic one); a file that cannot be read fails the backup,
// naming it, and leaves no backup; a crash at any step leaves no backup or a whole one.
TEST(Backup, OgniFileQualunqueDimensione) {
    Cartelle c;
    std::string grande(9 * 1024 * 1024 + 123, '\0');
    for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>((i * 2654435761u) >> 13);
    SostituisciFile(c.archivio + "/Grande.bin", grande);
    SostituisciFile(c.archivio + "/Vuoto.txt", "");
    const std::vector<std::string> nomi = Nomi(c.archivio);
    auto uguale = [&](const std::string& copia) {
        EXPECT_EQ(Nomi(copia), nomi);
        for (const std::string& n : nomi)
            EXPECT_TRUE(fs::exists(copia + "/" + n) && LeggiTutto(copia + "/" + n) == LeggiTutto(c.archivio + "/" + n))
                << n << " non è uguale all'originale";
    };
    const auto finestra = CreaBackup(c.archivio, c.t / "Chiavetta", {21, 8, 2026});
    ASSERT_EQ(finestra.esito, EsitoBackup::Creato);
    uguale(finestra.cartella + "/Archivio");
    const auto automatico = BackupAutomatico(c.programma, {21, 8, 2026});
    ASSERT_EQ(automatico.esito, EsitoBackup::Creato);
    uguale(automatico.cartella + "/Archivio");
    EXPECT_EQ(VerificaBackup(automatico.cartella), std::nullopt);
    fs::remove_all(automatico.cartella);

    // A crash at each step of the backup: after the start's settle of "Backup", no
    // backup folder, or a whole one.
    int interi = 0;
    for (int passo = 1;; ++passo) {
        int n = 0;
        const int esito = qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; },
                                              [&] { BackupAutomatico(c.programma, {21, 8, 2026}); });
        ASSERT_TRUE(esito == qntest::CrashSimulato || esito == 0) << passo;
        RecuperaCartella(c.backup);
        const std::string cartella = c.backup + "/21_8_2026_BK";
        if (fs::exists(cartella)) {
            ++interi;
            uguale(cartella + "/Archivio");
            fs::remove_all(cartella);
        }
        EXPECT_TRUE(fs::is_empty(c.backup)) << "crash al passo " << passo;
        if (esito == 0) break;
    }
    EXPECT_GE(interi, 1);

    // A file that cannot be read, for a user who may not read it (as the program runs for
    // a user, not as root).
    SostituisciFile(c.archivio + "/Segreto.txt", "riservato");
    ASSERT_EQ(::chmod((c.archivio + "/Segreto.txt").c_str(), 0), 0);
    ASSERT_EQ(::chmod(c.t.str().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(c.backup.c_str(), 0777), 0);
    enum { Rifiutato = 0, Creato = 1, SenzaNome = 2, NonUtente = 3 };
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(NonUtente);
        try {
            BackupAutomatico(c.programma, {22, 8, 2026});
            ::_exit(Creato);
        } catch (const ErroreFile& e) {
            ::_exit(std::string(e.what()).find("Archivio/Segreto.txt") != std::string::npos ? Rifiutato : SenzaNome);
        } catch (...) {
            ::_exit(SenzaNome);
        }
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato));
    const char* esiti[] = {"rifiutato, col nome del file", "creato senza il file", "rifiutato senza il nome del file",
                           "nessun utente senza privilegi"};
    const int codice = WEXITSTATUS(stato);
    ASSERT_LE(codice, 3) << codice;
    EXPECT_STREQ(esiti[codice], esiti[Rifiutato]);
    EXPECT_FALSE(fs::exists(c.backup + "/22_8_2026_BK"));
}

// Every kind of bad backup is refused with a text naming the file; a sound one passes.
TEST(Backup, VerificaPrimaDelRipristino) {
    Cartelle c;
    const std::string nome = "21_8_2026_BK";
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    const std::string copia = c.backup + "/" + nome;
    EXPECT_EQ(VerificaBackup(copia), std::nullopt);

    const auto& f = qntest::FileArchivioReale();
    struct Caso {
        const char* descrizione;
        std::function<void()> guasta;
        const char* nel;  // part of the text
    };
    const std::string a = copia + "/Archivio/";
    std::string dateInDisordine = f.lotto;
    ScriviInt16(dateInDisordine, 106 * 2 + 4, 1870);  // draw 3 before draw 2
    std::string numero91 = f.lotto;
    ScriviInt16(numero91, 106 * 5 + 6, 91);
    const Caso casi[] = {
        {"Lotto.dat tagliato", [&] { SostituisciFile(a + "Lotto.dat", f.lotto.substr(0, f.lotto.size() - 50)); }, "Lotto.dat"},
        {"date in disordine", [&] { SostituisciFile(a + "Lotto.dat", dateInDisordine); }, "Lotto.dat"},
        {"numero 91", [&] { SostituisciFile(a + "Lotto.dat", numero91); }, "Lotto.dat"},
        {"Lotto.dat mancante", [&] { fs::remove(a + "Lotto.dat"); }, "Lotto.dat"},
        {"Nazionale.dat tagliato", [&] { SostituisciFile(a + "Nazionale.dat", f.nazionale.substr(0, f.nazionale.size() - 5)); }, "Nazionale.dat"},
        {"Nazionale.dat senza l'ultima estrazione", [&] { SostituisciFile(a + "Nazionale.dat", f.nazionale.substr(18)); }, "Nazionale.dat"},
        {"Super.txt non in colonne", [&] { SostituisciFile(a + "Super.txt", "<html>errore</html>\r\n"); }, "Super.txt"},
        {"cartella Archivio mancante", [&] { fs::remove_all(copia + "/Archivio"); }, "Archivio"},
    };
    for (const auto& caso : casi) {
        fs::remove_all(copia);
        ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
        caso.guasta();
        const auto g = VerificaBackup(copia);
        ASSERT_TRUE(g.has_value()) << caso.descrizione;
        EXPECT_NE(g->find(caso.nel), std::string::npos) << caso.descrizione << ": " << *g;
        EXPECT_NE(g->find(nome), std::string::npos) << caso.descrizione << ": " << *g;
    }
}

TEST(Backup, RipristinoTuttoInsieme) {
    Cartelle c;
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    const std::string copia = c.backup + "/21_8_2026_BK";
    const auto buono = Contenuto(c.archivio);
    // The archive is damaged after the backup; a file the backup lacks is carried over.
    SostituisciFile(c.archivio + "/Lotto.dat", "rovinato");
    SostituisciFile(c.archivio + "/Nuovo file.txt", "solo qui");
    // A failure half way leaves the damaged archive as it was, not a mix.
    const auto prima = Contenuto(c.archivio);
    ImpostaPuntoGuasto([](std::string_view p) {
        if (p == "sostituito") throw ErroreFile("disco pieno");
    });
    EXPECT_THROW(RipristinaBackup(copia, c.archivio), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(Contenuto(c.archivio), prima);

    RipristinaBackup(copia, c.archivio);
    auto atteso = buono;
    atteso["Nuovo file.txt"] = "solo qui";
    EXPECT_EQ(Contenuto(c.archivio), atteso);
}

// A restore or a removal whose tidying up fails after the change is done reports it
// done, with a warning; the start finishes what is left.
TEST(Backup, PuliziaFallitaDopoCheLaModificaEFatta) {
    Cartelle c;
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {20, 8, 2026}).esito, EsitoBackup::Creato);
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    const auto buono = Contenuto(c.archivio);
    SostituisciFile(c.archivio + "/Lotto.dat", "rovinato");
    ImpostaPuntoGuasto([](std::string_view p) {
        if (p == "pulizia") throw ErroreFile("disco guasto");
    });
    ModificaEseguita ripristino, eliminazione;
    std::vector<std::string> avvisi;
    EXPECT_NO_THROW(ripristino = RipristinaBackup(c.backup + "/21_8_2026_BK", c.archivio));
    EXPECT_NO_THROW(eliminazione = EliminaBackup(c.backup + "/21_8_2026_BK"));
    EXPECT_NO_THROW(EXPECT_EQ(SvuotaBackup(c.backup, &avvisi), 1));
    ImpostaPuntoGuasto(nullptr);
    EXPECT_NE(ripristino.avviso.find("disco guasto"), std::string::npos) << ripristino.avviso;
    EXPECT_NE(eliminazione.avviso.find("disco guasto"), std::string::npos) << eliminazione.avviso;
    EXPECT_EQ(avvisi.size(), 1u);
    EXPECT_TRUE(CartelleBackup(c.backup).empty());
    for (const auto& cartella : {c.archivio, c.backup}) RecuperaCartella(cartella);
    EXPECT_EQ(Contenuto(c.archivio), buono);
    EXPECT_TRUE(Nomi(c.backup).empty());
}

// A restore takes only the program's own files from the backup, each a regular file in
// its format: a stray file is left out, a link (even to a readable text file) or an
// oversized file refuses the whole backup, naming it, and the archive stays as it was.
TEST(Backup, RipristinoSoloDeiFileDelProgramma) {
    Cartelle c;
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    const std::string copia = c.backup + "/21_8_2026_BK";
    const std::string a = copia + "/Archivio/";
    const std::string esterno = c.t / "esterno.txt";
    SostituisciFile(esterno, "02/01/2009 16 19 29 34 48 64 53 34\r\n");  // a file outside, in Super.txt's format

    // Stray files of the backup (a script, an old copy) are never restored.
    SostituisciFile(a + "estraneo.sh", "rm -rf /\n");
    SostituisciFile(a + "Lotto.bak", "vecchio");
    RipristinaBackup(copia, c.archivio);
    EXPECT_FALSE(fs::exists(c.archivio + "/estraneo.sh"));
    EXPECT_FALSE(fs::exists(c.archivio + "/Lotto.bak"));
    EXPECT_EQ(VerificaBackup(copia), std::nullopt);

    struct Caso {
        const char* descrizione;
        std::function<void()> guasta;
        const char* nel;  // part of the refusal
    };
    const Caso casi[] = {
        {"Super.txt collegamento a un file esterno",
         [&] {
             fs::remove(a + "Super.txt");
             fs::create_symlink(esterno, a + "Super.txt");
         },
         "Archivio/Super.txt è un collegamento"},
        {"Lotto.dat collegamento all'archivio",
         [&] {
             fs::remove(a + "Lotto.dat");
             fs::create_symlink(c.archivio + "/Lotto.dat", a + "Lotto.dat");
         },
         "Archivio/Lotto.dat è un collegamento"},
        {"Ambi.dat cartella", [&] { fs::create_directory(a + "Ambi.dat"); }, "Archivio/Ambi.dat non è un file"},
        {"Super.txt troppo grande",
         [&] { SostituisciFile(a + "Super.txt", std::string(LimiteFileScaricato + 1, '\n')); }, "è troppo grande"},
        {"Super.txt con le date in disordine",
         [&] {
             SostituisciFile(a + "Super.txt",
                             "05/01/2009 16 19 29 34 48 64 53 34\r\n02/01/2009 16 19 29 34 48 64 53 34\r\n");
         },
         "Super.txt non è un archivio del Superenalotto (riga 2): le date non sono in ordine"},
        {"cartella Archivio collegamento",
         [&] {
             fs::rename(copia + "/Archivio", c.t / "altrove");
             fs::create_directory_symlink(c.t / "altrove", copia + "/Archivio");
         },
         "non contiene la cartella Archivio"},
    };
    const auto prima = Contenuto(c.archivio);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        fs::remove_all(copia);
        fs::remove_all(c.t / "altrove");
        ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
        caso.guasta();
        const auto g = VerificaBackup(copia);
        ASSERT_TRUE(g.has_value());
        EXPECT_NE(g->find(caso.nel), std::string::npos) << *g;
        try {
            RipristinaBackup(copia, c.archivio);
            ADD_FAILURE() << "ripristinato";
        } catch (const ErroreFile& e) {
            EXPECT_NE(std::string(e.what()).find(caso.nel), std::string::npos) << e.what();
        }
        EXPECT_EQ(Contenuto(c.archivio), prima);
    }
}

// A backup holds the files a restore takes, as regular files, and the user's plain files
// of "Archivio" beside them; one of the program's files that is a link (even to a sound
// copy) or no regular file refuses the backup, naming it; nothing is created.
TEST(Backup, CreazioneSoloDeiFileDelProgramma) {
    Cartelle c;
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    const std::string copia = c.backup + "/21_8_2026_BK";
    EXPECT_EQ(Nomi(copia + "/Archivio"), (std::vector<std::string>{"Lotto.dat", "Mie note.txt", "Nazionale.dat", "Super.txt"}));
    EXPECT_EQ(VerificaBackup(copia), std::nullopt);
    fs::remove_all(copia);

    const std::string altrove = c.t / "altrove";
    fs::create_directories(altrove);
    // The file replaced by a link to a sound copy of it elsewhere.
    const auto collegamento = [&](const std::string& nome) {
        return [&altrove, nome](const std::string& p) {
            fs::copy_file(p, altrove + "/" + nome, fs::copy_options::overwrite_existing);
            fs::remove(p);
            fs::create_symlink(altrove + "/" + nome, p);
        };
    };
    struct Caso {
        const char* descrizione;
        const char* file;
        std::function<void(const std::string& percorso)> crea;
        const char* nel;  // part of the refusal
    };
    const Caso casi[] = {
        {"Lotto.dat collegamento a una copia sana", "Lotto.dat", collegamento("Lotto.dat"),
         "Archivio/Lotto.dat è un collegamento"},
        {"Super.txt collegamento", "Super.txt", collegamento("Super.txt"), "Archivio/Super.txt è un collegamento"},
        {"Ambi.dat cartella", "Ambi.dat", [](const std::string& p) { fs::create_directory(p); },
         "Archivio/Ambi.dat non è un file"},
        {"Terni.dat fifo", "Terni.dat", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "Archivio/Terni.dat non è un file"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        const std::string percorso = c.archivio + "/" + caso.file;
        const std::string prima = fs::is_regular_file(percorso) ? LeggiTutto(percorso) : std::string();
        caso.crea(percorso);
        try {
            CreaBackup(c.archivio, c.backup, {21, 8, 2026});
            ADD_FAILURE() << "backup creato";
        } catch (const ErroreFile& e) {
            EXPECT_NE(std::string(e.what()).find(caso.nel), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(copia));
        fs::remove_all(percorso);
        if (!prima.empty()) SostituisciFile(percorso, prima);
    }
    EXPECT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
}

TEST(Backup, SvuotareEdEliminare) {
    Cartelle c;
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {20, 8, 2026}).esito, EsitoBackup::Creato);
    ASSERT_EQ(CreaBackup(c.archivio, c.backup, {21, 8, 2026}).esito, EsitoBackup::Creato);
    fs::create_directories(c.backup + "/Mie copie/sotto");
    fs::create_directories(c.backup + "/vuota_BK");  // a backup folder without "Archivio"
    EXPECT_EQ(CartelleBackup(c.backup),
              (std::vector<std::string>{c.backup + "/20_8_2026_BK", c.backup + "/21_8_2026_BK", c.backup + "/vuota_BK"}));
    EXPECT_THROW(EliminaBackup(c.backup + "/Mie copie"), std::invalid_argument);
    EliminaBackup(c.backup + "/21_8_2026_BK");
    EXPECT_EQ(Nomi(c.backup), (std::vector<std::string>{"20_8_2026_BK", "Mie copie", "vuota_BK"}));
    EXPECT_THROW(EliminaBackup(c.backup + "/21_8_2026_BK"), ErroreFile);
    EXPECT_EQ(SvuotaBackup(c.backup), 2);
    EXPECT_EQ(Nomi(c.backup), std::vector<std::string>{"Mie copie"});
    EXPECT_TRUE(fs::exists(c.backup + "/Mie copie/sotto"));
    EXPECT_EQ(SvuotaBackup(c.backup), 0);
}

// One reader of the server's check file for every update command.
TEST(Backup, FileDiControlloDelServer) {
    const Data locale{21, 8, 2026};
    struct Caso {
        const char* testo;
        StatoControllo stato;
        Data data;
        const char* quarto;
    } casi[] = {
        {"22,8,2026,https://esempio.it/pagina", StatoControllo::Nuovo, {22, 8, 2026}, "https://esempio.it/pagina"},
        {"1\r\n1\r\n2027\r\nhttp://x.it\r\n", StatoControllo::Nuovo, {1, 1, 2027}, "http://x.it"},
        {"21,8,2026,https://esempio.it", StatoControllo::Aggiornato, {21, 8, 2026}, "https://esempio.it"},
        {"3,4,2019,https://esempio.it", StatoControllo::Aggiornato, {3, 4, 2019}, "https://esempio.it"},
        {"0,8,2026,https://esempio.it", StatoControllo::Aggiornato, {0, 8, 2026}, "https://esempio.it"},
        {"0,0,0", StatoControllo::Aggiornato, {0, 0, 0}, ""},
        {"ventidue,8,2026,https://esempio.it", StatoControllo::NonValido, {}, ""},
        {"31,2,2027,https://esempio.it", StatoControllo::NonValido, {31, 2, 2027}, "https://esempio.it"},
        {"<html>404</html>", StatoControllo::NonValido, {}, ""},
        {"", StatoControllo::NonValido, {}, ""},
    };
    for (const auto& c : casi) {
        const EsitoControllo e = ConfrontaFileControllo(c.testo, locale);
        EXPECT_EQ(e.stato, c.stato) << c.testo;
        if (c.stato != StatoControllo::NonValido || e.file.data.Anno) {
            EXPECT_EQ(e.file.data, c.data) << c.testo;
            EXPECT_EQ(e.file.quarto, c.quarto) << c.testo;
        }
    }
    EXPECT_EQ(TestoArchivioAggiornato(locale), "Archivio già aggiornato all'estrazione del 21/8/2026");
}

}  // namespace QN_FILE_PROVA
