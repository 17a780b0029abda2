// The safe replace under crashes and failing disks: whatever step fails or ends the
// process, the next start leaves the old set of files or the new one, whole, and no
// temporary file of ours.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "CrashFiglio.h"
#include "Supporto.h"
#include "common/File.h"
#include "services/Avvio.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;
namespace fs = std::filesystem;

namespace {

using qntest::ContenutoCartella;
using qntest::Insieme;


// Writes a file directly, as whatever left it there did.
void ScriviFileProva(const std::string& percorso, const std::string& testo) {
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    ASSERT_NE(f, nullptr) << percorso;
    std::fwrite(testo.data(), 1, testo.size(), f);
    std::fclose(f);
}

void Scrivi(const std::string& cartella, const Insieme& files) {
    for (const auto& [nome, testo] : files) SostituisciFile(cartella + "/" + nome, testo);
}

std::vector<std::pair<std::string, std::string>> Percorsi(const std::string& cartella, const Insieme& files) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& [nome, testo] : files) v.emplace_back(cartella + "/" + nome, testo);
    return v;
}

constexpr int FinitoSenzaCrash = 0;
using qntest::CrashSimulato;

// Runs `azione` in a child process that ends abruptly (no clean-up of any kind) just
// before the `passo`-th step of the file layer. Returns the child's exit code:
// CrashSimulato when it ended there, FinitoSenzaCrash when the action ended first.
int EseguiFinoAlPasso(int passo, const std::function<void()>& azione) {
    int n = 0;
    return qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; }, azione);
}

struct Caso {
    const char* nome;
    Insieme prima;   // the files in the folder before the replace
    Insieme nuovi;   // what the replace writes
};

// A user's own file that no replace may touch.
const Insieme FileUtente{{"Mie note.txt", "da non toccare"}};

Insieme Con(Insieme a, const Insieme& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi{
        {"due file esistenti", {{"Lotto.dat", "L-vecchio"}, {"Nazionale.dat", "N-vecchio"}},
         {{"Lotto.dat", "L-nuovo, una estrazione in piu"}, {"Nazionale.dat", "N-nuovo"}}},
        {"un file nuovo", {{"Lotto.dat", "L-vecchio"}}, {{"Lotto.dat", "L-nuovo"}, {"Nazionale.dat", "N-nuovo"}}},
        {"un file solo", {{"Quendrix.ini", "Backup=0"}}, {{"Quendrix.ini", "Backup=1"}}},
    };
    return casi;
}

}  // namespace

// A crash before each step of a replace, then a start: every file of the set is old, or
// every one is new, the user's file is untouched and no temporary file remains. A second
// crash during that start's own recovery changes nothing of this.
TEST(SostituzioneTransazione, CrashAOgniPassoPoiAvvio) {
    for (const Caso& c : Casi()) {
        const Insieme vecchio = Con(c.prima, FileUtente), nuovo = Con(Con(c.prima, c.nuovi), FileUtente);
        bool visteEntrambe[2] = {false, false};
        int passo = 1;
        for (;; ++passo) {
            CartellaTemporanea t;
            Scrivi(t.str(), vecchio);
            const int esito = EseguiFinoAlPasso(passo, [&] { SostituisciFiles(Percorsi(t.str(), c.nuovi)); });
            ASSERT_TRUE(esito == CrashSimulato || esito == FinitoSenzaCrash) << c.nome << " passo " << passo;
            if (esito == FinitoSenzaCrash) {
                EXPECT_EQ(ContenutoCartella(t.str()), nuovo) << c.nome;
                break;
            }
            // The start after the crash, itself cut short at each of its own steps, each time
            // on the folder as the crash left it (the same files, linked: a copy would be a
            // file changed since, which the journal leaves alone).
            for (int secondo = 1;; ++secondo) {
                CartellaTemporanea u;
                for (const auto& e : fs::directory_iterator(t.str())) fs::create_hard_link(e.path(), u / e.path().filename().string());
                const bool finito =
                    EseguiFinoAlPasso(secondo, [&] { RecuperaCartella(u.str()); }) == FinitoSenzaCrash;
                const EsitoRecupero esito = RecuperaCartella(u.str());
                Insieme dopo = ContenutoCartella(u.str());
                // A crash before the journal leaves the new contents written so far: they
                // are kept under a visible name, each holding what its name says.
                for (const auto* copie : {&esito.senzaGiornale, &esito.rimasti})
                    for (const CopiaRiserva& k : *copie) {
                        EXPECT_EQ(dopo[k.nome], (k.nuovo ? nuovo : vecchio).at(k.file))
                            << c.nome << ": crash al passo " << passo << ", poi al passo " << secondo << ": " << k.nome;
                        dopo.erase(k.nome);
                    }
                EXPECT_TRUE(dopo == vecchio || dopo == nuovo)
                    << c.nome << ": crash al passo " << passo << ", poi al passo " << secondo << " del recupero";
                if (dopo == vecchio) visteEntrambe[0] = true;
                if (dopo == nuovo) visteEntrambe[1] = true;
                if (finito) break;
            }
        }
        EXPECT_GT(passo, 4) << c.nome << ": il crash deve cadere fra passi distinti";
        // Early crashes keep the old set, late ones complete the new.
        EXPECT_TRUE(visteEntrambe[0] && visteEntrambe[1]) << c.nome;
    }
}

// One failing step (a full disk, a rename or a folder sync that fails) leaves the old set
// whole, with no journal and no temporary file, and says so with ErroreFile, never with
// ErroreRipristino.
TEST(SostituzioneTransazione, GuastoSingoloLasciaIlVecchioInsieme) {
    const char* passi[] = {"scritto", "riserva", "sincronizza", "giornale", "sostituzione", "sostituito"};
    for (const Caso& c : Casi()) {
        const Insieme vecchio = Con(c.prima, FileUtente);
        for (const char* guasto : passi) {
            for (int volta = 1; volta <= 3; ++volta) {
                CartellaTemporanea t;
                Scrivi(t.str(), vecchio);
                int n = 0;
                ImpostaPuntoGuasto([&](std::string_view p) {
                    if (p == guasto && ++n == volta) throw ErroreFile("guasto simulato");
                });
                bool fallita = false;
                try {
                    SostituisciFiles(Percorsi(t.str(), c.nuovi));
                } catch (const ErroreRipristino& e) {
                    ADD_FAILURE() << c.nome << " " << guasto << ": " << e.what();
                } catch (const ErroreFile&) {
                    fallita = true;
                }
                ImpostaPuntoGuasto(nullptr);
                if (n < volta) continue;  // that step does not come so many times here
                EXPECT_TRUE(fallita) << c.nome << " " << guasto << " " << volta;
                EXPECT_EQ(ContenutoCartella(t.str()), vecchio) << c.nome << " " << guasto << " " << volta;
            }
        }
    }
}

// Two faults in a row: the replace cannot finish and cannot put the old files back. The
// failure is reported as such, and the next start settles the set the way the error said.
TEST(SostituzioneTransazione, GuastoDoppioRiportatoComeTaleESistematoAllAvvio) {
    const Caso& c = Casi()[0];
    const Insieme vecchio = Con(c.prima, FileUtente), nuovo = Con(c.nuovi, FileUtente);
    struct {
        const char* nome;
        std::function<bool(std::string_view, int&)> guasto;
        VersoRecupero verso;
    } const doppi[] = {
        // The second rename fails, and so does putting the first file back.
        {"rinomina e ripristino",
         [](std::string_view p, int& n) { return (p == "sostituzione" && ++n == 2) || p == "ripristino"; },
         VersoRecupero::Indietro},
        // The folder sync after the renames fails, and the journal cannot be turned round.
        {"sincronizzazione e giornale",
         [](std::string_view p, int& n) {
             if (p == "sostituito") n = 10;
             return (p == "sincronizza" && n == 10) || (p == "giornale" && n >= 10);
         },
         VersoRecupero::Avanti},
    };
    for (const auto& d : doppi) {
        CartellaTemporanea t;
        Scrivi(t.str(), vecchio);
        int n = 0;
        ImpostaPuntoGuasto([&](std::string_view p) {
            if (d.guasto(p, n)) throw ErroreFile("guasto simulato");
        });
        try {
            SostituisciFiles(Percorsi(t.str(), c.nuovi));
            ADD_FAILURE() << d.nome << ": nessun errore";
        } catch (const ErroreRipristino& e) {
            EXPECT_EQ(e.verso(), d.verso) << d.nome;
            EXPECT_NE(std::string(e.what()).find("ripristino"), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << d.nome << ": riportato come guasto semplice: " << e.what();
        }
        ImpostaPuntoGuasto(nullptr);
        const auto esito = RecuperaCartella(t.str());
        EXPECT_EQ(esito.azione, d.verso == VersoRecupero::Avanti ? EsitoRecupero::Azione::Completata
                                                                 : EsitoRecupero::Azione::Annullata);
        EXPECT_EQ(ContenutoCartella(t.str()), d.verso == VersoRecupero::Avanti ? nuovo : vecchio) << d.nome;
    }
}

// The replaced file keeps its permission bits; a new one is rw-r--r--.
TEST(SostituzioneTransazione, PermessiConservati) {
    CartellaTemporanea t;
    const std::string privato = t / "Serie", nuovo = t / "Nuovo.dat";
    SostituisciFile(privato, "uno");
    ASSERT_EQ(::chmod(privato.c_str(), 0600), 0);
    SostituisciFiles({{privato, "due"}, {nuovo, "x"}});
    struct stat st;
    ASSERT_EQ(::stat(privato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(nuovo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(LeggiTutto(privato), "due");
}

// A start removes only our own leftovers, and of the copies with no journal only those
// whose bytes are also in place: any other may be the last of its content and is kept
// under a visible name. A journal that is not whole, or that names files other than our
// temporary ones, is refused and nothing is touched.
TEST(SostituzioneTransazione, AvanziEGiornaliEstranei) {
    CartellaTemporanea t;
    const Insieme utente{{"Lotto.dat", "L"},
                         {"Mie note.txt", "note"},
                         {"Lotto.dat.bak12txt", "dell'utente"},
                         {".nascosto", "dell'utente"},
                         {"x.qn-nuovo-abcdef", "non nascosto: dell'utente"}};
    Scrivi(t.str(), utente);
    const Insieme avanzi{{".Lotto.dat.qn-vecchio-Zz99Yy", "L"},
                         {".Lotto.dat.qn-nuovo-Ab12Cd", "L2"},
                         {".Nazionale.dat.qn-vecchio-zzzzzz", "N0"},
                         {"..qn-giornale.qn-nuovo-000000", "avanzo"}};
    for (const auto& [nome, testo] : avanzi) ScriviFileProva(t / nome, testo);
    fs::create_directory(t / ".2_1_2026_BK.qn-nuovo-q1w2e3");
    const auto esito = RecuperaCartella(t.str());
    EXPECT_EQ(esito.azione, EsitoRecupero::Azione::Nessuna);
    EXPECT_EQ(esito.rimossi.size(), 3u);
    // With no journal to hold them against, the copies may be incomplete.
    EXPECT_EQ(esito.senzaGiornale, (std::vector<CopiaRiserva>{{"Lotto.dat", true, "Lotto.dat.nuovo", true, false},
                                                              {"Nazionale.dat", false, "Nazionale.dat.precedente", true, false}}));
    EXPECT_EQ(ContenutoCartella(t.str()), Con(utente, {{"Lotto.dat.nuovo", "L2"}, {"Nazionale.dat.precedente", "N0"}}));
    // Named again at the next settle, until the user deals with them.
    const auto dopo = RecuperaCartella(t.str());
    EXPECT_EQ(dopo.rimasti, esito.senzaGiornale);
    EXPECT_TRUE(dopo.senzaGiornale.empty());
    for (const char* nome : {"Lotto.dat.nuovo", "Nazionale.dat.precedente"}) fs::remove(t / nome);

    const std::string estranei[] = {
        "QN-GIORNALE 1\navanti\nLotto.dat\t.Lotto.dat.qn-nuovo-Ab12Cd\t-\n",  // cut short
        "QN-GIORNALE 1\navanti\nLotto.dat\tMie note.txt\t-\nfine\n",
        "QN-GIORNALE 1\navanti\n../fuori\t.../fuori.qn-nuovo-Ab12Cd\t-\nfine\n",
        "QN-GIORNALE 1\nboh\nLotto.dat\t.Lotto.dat.qn-nuovo-Ab12Cd\t-\nfine\n",
    };
    for (const auto& g : estranei) {
        ScriviFileProva(t / ".qn-giornale", g);
        EXPECT_THROW(RecuperaCartella(t.str()), ErroreFile) << g;
        EXPECT_THROW(SostituisciFile(t / "Lotto.dat", "nuovo"), ErroreFile) << g;
        EXPECT_EQ(LeggiTutto(t / "Lotto.dat"), "L");
        EXPECT_EQ(LeggiTutto(t / "Mie note.txt"), "note");
    }
}

// A new folder appears whole or not at all, and an existing one is never replaced.
TEST(SostituzioneTransazione, CartellaNuovaTuttaONiente) {
    const Insieme files{{"Lotto.dat", "L"}, {"Nazionale.dat", "N"}, {"Super.txt", "S"}};
    for (int passo = 1;; ++passo) {
        CartellaTemporanea t;
        const std::string dest = t / "3_1_2026_BK";
        std::vector<std::pair<std::string, std::string>> v(files.begin(), files.end());
        const int esito = EseguiFinoAlPasso(passo, [&] { CreaCartella(dest, v); });
        RecuperaCartella(t.str());
        const Insieme dopo = ContenutoCartella(t.str());
        if (dopo.empty()) {
            EXPECT_EQ(esito, CrashSimulato);
        } else {
            EXPECT_EQ(dopo, (Insieme{{"3_1_2026_BK", "<cartella>"}})) << passo;
            EXPECT_EQ(ContenutoCartella(dest), files) << passo;
        }
        if (esito == FinitoSenzaCrash) break;
    }
    CartellaTemporanea t;
    const std::string dest = t / "3_1_2026_BK";
    fs::create_directory(dest);
    EXPECT_THROW(CreaCartella(dest, {{"Lotto.dat", "L"}}), ErroreFile);
    EXPECT_TRUE(fs::is_empty(dest));
}

namespace {

// Runs `azione` in a child process that ends abruptly just before the `volta`-th step
// named `nome`; returns as EseguiFinoAlPasso.
int EseguiFinoA(std::string_view nome, int volta, const std::function<void()>& azione) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        int n = 0;
        ImpostaPuntoGuasto([&](std::string_view p) {
            if (p == nome && ++n == volta) ::_exit(CrashSimulato);
        });
        try {
            azione();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(FinitoSenzaCrash);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

bool SenzaTemporanei(const std::string& cartella) {
    for (const auto& e : fs::directory_iterator(cartella))
        if (NomeTemporaneo(e.path().filename().string())) return false;
    return true;
}

}  // namespace

// A change cut short after its commit point, then the user changes a file of it (the
// start had not settled the folder, or the journal is found late): whoever settles the
// journal, the next save of another file in the folder or a start, never overwrites the
// user's later version, and touches no other file of the set either: the set is left as
// it is, every file of it is named, and the copies whose contents are not in place are
// kept under visible names.
TEST(SostituzioneTransazione, GiornaleTardivoNonCopreLeModificheSuccessive) {
    struct {
        const char* nome;
        Insieme prima, nuovi;
        bool crash;  // a crash at the step, or a failure of it and of the restore after it
        const char* passo;
        int volta;
        Insieme utente;  // what the user writes after the crash
        bool conAltroSalvataggio;
        Insieme atteso;
        std::vector<std::string> lasciati;
    } const casi[] = {
        {"un file, crash prima della sostituzione", {{"Sistema.zqv", "vecchio"}}, {{"Sistema.zqv", "nuovo"}}, true,
         "sostituzione", 1, {{"Sistema.zqv", "modifica dell'utente"}}, true,
         {{"Sistema.zqv", "modifica dell'utente"},
          {"Altro.zqv", "altro"},
          {"Sistema.zqv.nuovo", "nuovo"}},
         {"Sistema.zqv"}},
        {"due file, crash fra le due sostituzioni", {{"A.ten", "A1"}, {"B.ten", "B1"}}, {{"A.ten", "A2"}, {"B.ten", "B2"}},
         true, "sostituzione", 2, {{"B.ten", "B dell'utente"}}, false, {{"A.ten", "A2"}, {"B.ten", "B dell'utente"}, {"A.ten.precedente", "A1"}, {"B.ten.nuovo", "B2"}},
         {"A.ten", "B.ten"}},
        {"file nuovo, creato intanto dall'utente", {}, {{"Nuovo.prg", "del programma"}}, true, "sostituzione", 1,
         {{"Nuovo.prg", "dell'utente"}}, true, {{"Nuovo.prg", "dell'utente"}, {"Altro.zqv", "altro"}, {"Nuovo.prg.nuovo", "del programma"}},
         {"Nuovo.prg"}},
        {"da annullare, il file gia sostituito cambiato", {{"A.sup", "A1"}, {"B.sup", "B1"}},
         {{"A.sup", "A2"}, {"B.sup", "B2"}}, false, "sostituzione", 2, {{"A.sup", "A dell'utente"}}, false,
         {{"A.sup", "A dell'utente"}, {"B.sup", "B1"}, {"A.sup.precedente", "A1"}, {"B.sup.nuovo", "B2"}},
         {"A.sup", "B.sup"}},
    };
    for (const auto& c : casi) {
        CartellaTemporanea t;
        Scrivi(t.str(), Con(c.prima, FileUtente));
        if (c.crash) {
            ASSERT_EQ(EseguiFinoA(c.passo, c.volta, [&] { SostituisciFiles(Percorsi(t.str(), c.nuovi)); }), CrashSimulato)
                << c.nome;
        } else {
            int n = 0;
            ImpostaPuntoGuasto([&](std::string_view p) {
                if ((p == c.passo && ++n == c.volta) || p == "ripristino") throw ErroreFile("guasto simulato");
            });
            EXPECT_THROW(SostituisciFiles(Percorsi(t.str(), c.nuovi)), ErroreRipristino) << c.nome;
            ImpostaPuntoGuasto(nullptr);
        }
        ASSERT_TRUE(fs::exists(t / ".qn-giornale")) << c.nome;
        for (const auto& [nome, testo] : c.utente) ScriviFileProva(t / nome, testo);

        if (c.conAltroSalvataggio) {
            SostituisciFile(t / "Altro.zqv", "altro");
        } else {
            EXPECT_EQ(RecuperaCartella(t.str()).lasciati, c.lasciati) << c.nome;
        }
        EXPECT_EQ(ContenutoCartella(t.str()), Con(c.atteso, FileUtente)) << c.nome;
    }
}

// A change that had finished, whose tidying up failed: done, with the journal or an old
// copy that could not be removed; undone after a failed rename, with the journal that
// could not be removed. The replace says what it did (done, with the warning of what is
// left; or not done, the old files in place). On the disk still failing, the next replace
// in the folder is done as well, and a settle goes on: it says only what it could not
// remove, never that a change was interrupted, and touches no file. On the disk mended the
// start removes every work file, the spare copies of both changes included, and has
// nothing to say: nothing is kept under a visible name.
TEST(SostituzioneTransazione, PuliziaFallitaDopoIlPuntoDiNonRitorno) {
    const Insieme vecchio{{"Lotto.dat", "L1"}, {"Nazionale.dat", "N1"}};
    const Insieme nuovo{{"Lotto.dat", "L2"}, {"Nazionale.dat", "N2"}, {"Ambi.dat", "A2"}};
    const Insieme ancora{{"Lotto.dat", "L3"}, {"Nazionale.dat", "N3"}, {"Ambi.dat", "A3"}};
    struct {
        const char* nome;
        std::vector<std::string> guasti;  // the steps that fail, every time they come
        bool eseguita;                    // the change is done (or undone, the old files back)
    } const casi[] = {
        {"giornale non rimosso", {"pulizia"}, true},
        {"copie precedenti non rimosse", {"rimozione"}, true},
        {"ripristino dopo un guasto, giornale non rimosso", {"sostituito", "pulizia"}, false},
    };
    // Every removal fails.
    auto discoGuasto = [](std::string_view p) {
        if (p == "pulizia" || p == "rimozione" || p == "scarta") throw ErroreFile("disco ancora guasto");
    };
    for (const auto& c : casi) {
        CartellaTemporanea programma;
        for (const char* sotto : {"Archivio", "Impostazioni", "Backup"}) fs::create_directory(programma / sotto);
        const std::string cartella = programma / "Archivio";
        Scrivi(cartella, vecchio);
        ImpostaPuntoGuasto([&](std::string_view p) {
            if (std::find(c.guasti.begin(), c.guasti.end(), p) != c.guasti.end())
                throw ErroreFile("Impossibile rimuovere: disco guasto");
        });
        try {
            const ModificaEseguita fatto = SostituisciFiles(Percorsi(cartella, nuovo));
            EXPECT_TRUE(c.eseguita) << c.nome;
            EXPECT_NE(fatto.avviso.find("disco guasto"), std::string::npos) << c.nome << ": " << fatto.avviso;
        } catch (const ErroreRipristino& e) {
            ADD_FAILURE() << c.nome << ": i file precedenti sono al loro posto, ma l'errore dice di no: " << e.what();
        } catch (const ErroreFile& e) {
            EXPECT_FALSE(c.eseguita) << c.nome << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("I file di lavoro non sono stati rimossi"), std::string::npos)
                << c.nome << ": " << e.what();
        }
        ImpostaPuntoGuasto(nullptr);
        auto visibili = [&] {
            Insieme v = ContenutoCartella(cartella);
            std::erase_if(v, [](const auto& voce) { return NomeTemporaneo(voce.first); });
            return v;
        };
        EXPECT_EQ(visibili(), c.eseguita ? nuovo : vecchio) << c.nome;
        EXPECT_FALSE(SenzaTemporanei(cartella)) << c.nome << ": non c'è nulla da riordinare";

        // The next change, while every removal fails.
        ImpostaPuntoGuasto(discoGuasto);
        ModificaEseguita fatto;
        EXPECT_NO_THROW(fatto = SostituisciFiles(Percorsi(cartella, ancora))) << c.nome;
        EXPECT_NE(fatto.avviso.find("disco ancora guasto"), std::string::npos) << c.nome << ": " << fatto.avviso;
        EsitoRecupero guasta;
        EXPECT_NO_THROW(guasta = RecuperaCartella(cartella)) << c.nome;
        ImpostaPuntoGuasto(nullptr);
        EXPECT_EQ(guasta.azione, EsitoRecupero::Azione::Nessuna) << c.nome;
        EXPECT_FALSE(guasta.conservaFile()) << c.nome;
        RecuperoAvvio r;
        r.cartelle.push_back({"Archivio", guasta});
        const std::string detto = TestoRecuperoAvvio(r);
        EXPECT_TRUE(detto.starts_with("I file di lavoro rimasti nella cartella Archivio non sono stati rimossi:\n"
                                      "disco ancora guasto\n") &&
                    detto.ends_with("\nLa pulizia sarà completata al prossimo avvio.") &&
                    detto.find("interrotta") == std::string::npos)
            << c.nome << ": " << detto;
        EXPECT_EQ(visibili(), ancora) << c.nome;

        // The disk mended: the start settles the folder without a word.
        EXPECT_EQ(TestoRecuperoAvvio(RecuperaFileProgramma(programma.str())), "") << c.nome;
        ImpostaRegistroGiornali({}, {});
        EXPECT_EQ(ContenutoCartella(cartella), ancora) << c.nome;
    }
    // A replace with nothing left over says nothing.
    CartellaTemporanea t;
    EXPECT_TRUE(SostituisciFile(t / "Lotto.dat", "L3").avviso.empty());
}

// A save in a folder the user chose, cut short by a crash at any step: the next start
// settles that folder too, before anything reads it (the register in Impostazioni names
// it), removes our leftovers, and says which files it completed or undid. A save cut
// short before its journal leaves its new content, which the start keeps under a visible
// name and names, and so does every start until the user removes it. Then a start has
// nothing to say.
TEST(SostituzioneTransazione, AvvioSistemaLeCartelleDellUtente) {
    struct {
        const char* passo;
        int volta;
        const char* atteso;    // the content of the file after the start
        const char* messaggio;  // part of the start's message; "" for none
        bool conservato;        // the new content kept as "Sistema.zqv.nuovo"
    } const casi[] = {
        // The first time each step comes is the note in the register; the second, the save.
        {"scritto", 2, "vecchio", "perché nulla vada perso sono state conservate come ", true},
        {"giornale", 2, "vecchio", "perché nulla vada perso sono state conservate come ", true},
        {"sostituzione", 2, "nuovo", "Una modifica interrotta è stata completata: ", false},
        {"pulizia", 2, "nuovo", "Una modifica interrotta è stata completata: ", false},
    };
    for (const auto& c : casi) {
        CartellaTemporanea programma, utente;
        for (const char* sotto : {"Archivio", "Impostazioni", "Backup"}) fs::create_directory(programma / sotto);
        const std::string file = utente / "Sistema.zqv";
        SostituisciFile(file, "vecchio");
        ASSERT_EQ(EseguiFinoA(c.passo, c.volta,
                              [&] {
                                  RecuperaFileProgramma(programma.str());
                                  SostituisciFile(file, "nuovo");
                              }),
                  CrashSimulato)
            << c.passo;

        const RecuperoAvvio r = RecuperaFileProgramma(programma.str());
        EXPECT_EQ(LeggiTutto(file), c.atteso) << c.passo;
        EXPECT_TRUE(SenzaTemporanei(utente.str())) << c.passo;
        const std::string testo = TestoRecuperoAvvio(r);
        if (c.conservato) {
            const std::string copia = file + ".nuovo: una copia, forse incompleta, del nuovo contenuto di " + file + ".";
            EXPECT_NE(testo.find(std::string(c.messaggio) + copia), std::string::npos) << c.passo << ": " << testo;
            EXPECT_EQ(LeggiTutto(file + ".nuovo"), "nuovo") << c.passo;
            // Still noted, and named by the next start, until the user removes it.
            EXPECT_EQ(CartelleAnnotate().size(), 1u) << c.passo;
            const std::string ancora = TestoRecuperoAvvio(RecuperaFileProgramma(programma.str()));
            EXPECT_NE(ancora.find(copia), std::string::npos) << c.passo << ": " << ancora;
            fs::remove(file + ".nuovo");
            EXPECT_EQ(TestoRecuperoAvvio(RecuperaFileProgramma(programma.str())), "") << c.passo;
        } else {
            EXPECT_EQ(testo, std::string(c.messaggio) + file + ".") << c.passo;
        }
        EXPECT_TRUE(CartelleAnnotate().empty()) << c.passo;
        EXPECT_EQ(TestoRecuperoAvvio(RecuperaFileProgramma(programma.str())), "") << c.passo;
        ImpostaRegistroGiornali({}, {});
    }
}

// The start's message for a change undone in the program's folder, one changed since,
// and a folder that cannot be settled.
TEST(SostituzioneTransazione, TestoDelRecuperoAllAvvio) {
    RecuperoAvvio r;
    EsitoRecupero annullata;
    annullata.azione = EsitoRecupero::Azione::Annullata;
    annullata.files = {"Lotto.dat", "Nazionale.dat"};
    r.cartelle.push_back({"Archivio", annullata});
    EsitoRecupero parziale;
    parziale.azione = EsitoRecupero::Azione::Completata;
    parziale.files = {"A.ten", "B.ten"};
    parziale.lasciati = {"B.ten"};
    r.cartelle.push_back({"/home/u/Sistemi", parziale});
    r.errori.emplace_back("/home/u/Altri", "Giornale delle modifiche danneggiato: /home/u/Altri/.qn-giornale");
    EXPECT_EQ(TestoRecuperoAvvio(r),
              "Una modifica interrotta è stata annullata, i file precedenti sono stati ripristinati: "
              "Archivio/Lotto.dat, Archivio/Nazionale.dat.\n"
              "Una modifica interrotta è stata completata: /home/u/Sistemi/A.ten.\n"
              "Una modifica interrotta non è stata completata sui file cambiati dopo l'interruzione, lasciati come sono: "
              "/home/u/Sistemi/B.ten.\n"
              "Non è stato possibile sistemare la modifica interrotta nella cartella /home/u/Altri: Giornale delle "
              "modifiche danneggiato: /home/u/Altri/.qn-giornale. Il programma riproverà al prossimo avvio.");
}

namespace {

// Every step of a replace in the order they come: the names the hook is called with.
std::vector<std::string> PassiDi(const std::function<void()>& azione) {
    std::vector<std::string> passi;
    ImpostaPuntoGuasto([&](std::string_view p) { passi.emplace_back(p); });
    azione();
    ImpostaPuntoGuasto(nullptr);
    return passi;
}

void CopiaCompleta(const std::string& da, const std::string& a) {
    const std::string comando = "cp -a '" + da + "' '" + a + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// The files of a folder as the user sees them: our hidden temporary files left out.
Insieme Visibili(const std::string& cartella) {
    Insieme c = ContenutoCartella(cartella);
    std::erase_if(c, [](const auto& voce) { return NomeTemporaneo(voce.first); });
    return c;
}

}  // namespace

// Any two failing steps of one replace (a folder sync failing after the renames and again
// while the journal is turned round, a rename and then the restore, ...): what the error
// says is what the disk then holds once the next start has settled the folder. Done, or a
// plain failure: the new set, or the old one, already; ErroreRipristino: the set its
// direction names.
TEST(SostituzioneTransazione, OgniCoppiaDiGuastiDiceCioCheFaraLAvvio) {
    for (const Caso& c : Casi()) {
        const Insieme vecchio = Con(c.prima, FileUtente), nuovo = Con(Con(c.prima, c.nuovi), FileUtente);
        std::vector<std::string> passi;
        {
            CartellaTemporanea t;
            Scrivi(t.str(), vecchio);
            passi = PassiDi([&] { SostituisciFiles(Percorsi(t.str(), c.nuovi)); });
        }
        // "concluso" marks the end of the work: no operation of it can fail.
        while (!passi.empty() && passi.back() == "concluso") passi.pop_back();
        ASSERT_GT(passi.size(), 8u) << c.nome;
        // The second fault may fall on a step that only a first fault brings (turning the
        // journal round, the restore): the count goes on past the steps of a clean run.
        for (std::size_t i = 0; i < passi.size(); ++i) {
            for (std::size_t j = i + 1; j < passi.size() + 8; ++j) {
                const std::string caso = std::string(c.nome) + ": guasti ai passi " + std::to_string(i + 1) + " (" +
                                         passi[i] + ") e " + std::to_string(j + 1);
                CartellaTemporanea t;
                Scrivi(t.str(), vecchio);
                std::size_t n = 0;
                ImpostaPuntoGuasto([&](std::string_view p) {
                    if (p == "concluso") return;
                    ++n;
                    if (n == i + 1 || n == j + 1) throw ErroreFile("guasto simulato");
                });
                enum { Fatto, Invariato, Completera, Ripristinera } detto = Fatto;
                try {
                    SostituisciFiles(Percorsi(t.str(), c.nuovi));
                } catch (const ErroreRipristino& e) {
                    detto = e.verso() == VersoRecupero::Avanti ? Completera : Ripristinera;
                } catch (const ErroreFile&) {
                    detto = Invariato;
                }
                ImpostaPuntoGuasto(nullptr);
                if (detto == Fatto) {
                    EXPECT_EQ(Visibili(t.str()), nuovo) << caso;
                } else if (detto == Invariato) {
                    EXPECT_EQ(Visibili(t.str()), vecchio) << caso;
                }
                EXPECT_NO_THROW(RecuperaCartella(t.str())) << caso;
                const bool nuovoAtteso = detto == Fatto || detto == Completera;
                EXPECT_EQ(ContenutoCartella(t.str()), nuovoAtteso ? nuovo : vecchio)
                    << caso << ": l'errore diceva " << (nuovoAtteso ? "il nuovo insieme" : "il vecchio insieme");
            }
        }
    }
}

// A crash after the commit point, then the folder is copied whole with `cp -a` (every file
// a new inode, the same contents and times) and the copy is settled: files whose content
// is the journal's old or new one are in that state, and the set is completed or undone
// as a whole. One file truly changed in the copy, and no file of the set is touched: the
// result names every file, and which changed, and the contents not in place are kept.
TEST(SostituzioneTransazione, CartellaCopiataSistemataComeLOriginale) {
    const Caso& c = Casi()[0];
    const Insieme vecchio = Con(c.prima, FileUtente), nuovo = Con(c.nuovi, FileUtente);
    struct {
        const char* nome;
        const char* passo;
        int volta;
        Insieme modificaDellUtente;
        Insieme atteso;
        EsitoRecupero::Azione azione;
        std::vector<std::string> cambiati;
    } const casi[] = {
        {"fra le due sostituzioni", "sostituzione", 2, {}, nuovo, EsitoRecupero::Azione::Completata, {}},
        {"prima delle sostituzioni", "sostituzione", 1, {}, nuovo, EsitoRecupero::Azione::Completata, {}},
        {"dopo le sostituzioni", "pulizia", 1, {}, nuovo, EsitoRecupero::Azione::Completata, {}},
        {"durante il ripristino", "ripristino", 1, {}, vecchio, EsitoRecupero::Azione::Annullata, {}},
        {"fra le due sostituzioni, poi Nazionale.dat cambiato", "sostituzione", 2,
         {{"Nazionale.dat", "N dell'utente"}}, Con(Con(vecchio, {{"Lotto.dat", "L-nuovo, una estrazione in piu"}}),
                                                   {{"Nazionale.dat", "N dell'utente"},
                                                    {"Lotto.dat.precedente", "L-vecchio"},
                                                    {"Nazionale.dat.nuovo", "N-nuovo"}}),
         EsitoRecupero::Azione::Completata, {"Nazionale.dat"}},
    };
    for (const auto& k : casi) {
        CartellaTemporanea t;
        const std::string originale = t / "Originale", copia = t / "Copia";
        fs::create_directory(originale);
        Scrivi(originale, vecchio);
        if (std::string_view(k.passo) == "ripristino") {
            // The second rename fails and the program dies as the restore begins: the
            // journal says "back".
            int n = 0, r = 0;
            const pid_t figlio = ::fork();
            if (figlio == 0) {
                ImpostaPuntoGuasto([&](std::string_view p) {
                    if (p == "sostituzione" && ++n == 2) throw ErroreFile("guasto simulato");
                    if (p == "ripristino" && ++r == k.volta) ::_exit(CrashSimulato);
                });
                try {
                    SostituisciFiles(Percorsi(originale, c.nuovi));
                } catch (...) {
                }
                ::_exit(FinitoSenzaCrash);
            }
            int stato = 0;
            ::waitpid(figlio, &stato, 0);
            ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == CrashSimulato) << k.nome;
        } else {
            ASSERT_EQ(EseguiFinoA(k.passo, k.volta, [&] { SostituisciFiles(Percorsi(originale, c.nuovi)); }), CrashSimulato)
                << k.nome;
        }
        CopiaCompleta(originale, copia);
        for (const auto& [nome, testo] : k.modificaDellUtente) ScriviFileProva(copia + "/" + nome, testo);
        const EsitoRecupero e = RecuperaCartella(copia);
        EXPECT_EQ(e.azione, k.azione) << k.nome;
        EXPECT_EQ(e.cambiati, k.cambiati) << k.nome;
        EXPECT_EQ(e.lasciati, k.cambiati.empty() ? std::vector<std::string>{} : e.files) << k.nome;
        EXPECT_EQ(ContenutoCartella(copia), k.atteso) << k.nome;
        // The original settles the same way.
        if (k.modificaDellUtente.empty()) {
            RecuperaCartella(originale);
            EXPECT_EQ(ContenutoCartella(originale), k.atteso) << k.nome;
        }
    }
    RecuperoAvvio r;
    EsitoRecupero e;
    e.azione = EsitoRecupero::Azione::Completata;
    e.files = e.lasciati = {"Lotto.dat", "Nazionale.dat"};
    e.cambiati = {"Nazionale.dat"};
    r.cartelle.push_back({"Archivio", e});
    EXPECT_EQ(TestoRecuperoAvvio(r),
              "Una modifica interrotta non è stata completata perché dopo l'interruzione sono cambiati "
              "Archivio/Nazionale.dat: i file della modifica sono stati lasciati come sono: Archivio/Lotto.dat, "
              "Archivio/Nazionale.dat.");
}

// A journal written by an earlier version of the program (files known by inode, size and
// time) still settles, in the folder and in a copy of it.
TEST(SostituzioneTransazione, GiornaleDellaVersionePrecedente) {
    CartellaTemporanea t;
    const std::string cartella = t / "Cartella";
    fs::create_directory(cartella);
    ScriviFileProva(cartella + "/Lotto.dat", "L-vecchio");
    ScriviFileProva(cartella + "/.Lotto.dat.qn-nuovo-Ab12Cd", "L-nuovo");
    fs::create_hard_link(cartella + "/Lotto.dat", cartella + "/.Lotto.dat.qn-vecchio-Ef34Gh");
    ScriviFileProva(cartella + "/Nazionale.dat", "N-nuovo gia al suo posto");
    auto stato = [](const std::string& p) {
        struct stat st;
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) +
               "." + std::to_string(st.st_mtim.tv_nsec);
    };
    ScriviFileProva(cartella + "/.qn-giornale",
                    "QN-GIORNALE 2\navanti\nLotto.dat\t.Lotto.dat.qn-nuovo-Ab12Cd\t.Lotto.dat.qn-vecchio-Ef34Gh\t" +
                        stato(cartella + "/Lotto.dat") + "\t" + stato(cartella + "/.Lotto.dat.qn-nuovo-Ab12Cd") +
                        "\nNazionale.dat\t.Nazionale.dat.qn-nuovo-Ij56Kl\t-\t-\t" + stato(cartella + "/Nazionale.dat") +
                        "\nfine\n");
    CopiaCompleta(cartella, t / "Copia");
    for (const std::string& c : {cartella, t / "Copia"}) {
        const EsitoRecupero e = RecuperaCartella(c);
        EXPECT_EQ(e.azione, EsitoRecupero::Azione::Completata) << c;
        EXPECT_TRUE(e.lasciati.empty()) << c;
        EXPECT_EQ(ContenutoCartella(c), (Insieme{{"Lotto.dat", "L-nuovo"}, {"Nazionale.dat", "N-nuovo gia al suo posto"}})) << c;
    }
}

// Two copies of the program (two processes) saving again and again into one folder, each
// its own file: every save succeeds, none takes the other's fresh files for leftovers.
TEST(SostituzioneTransazione, DueProgrammiSalvanoNellaStessaCartella) {
    CartellaTemporanea t;
    constexpr int Salvataggi = 100;
    std::vector<pid_t> figli;
    for (const char* nome : {"Primo.zqv", "Secondo.zqv"}) {
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            int falliti = 0;
            for (int i = 0; i < Salvataggi; ++i) {
                try {
                    SostituisciFile(t / nome, std::string(nome) + " " + std::to_string(i));
                    if (LeggiTutto(t / nome) != std::string(nome) + " " + std::to_string(i)) ++falliti;
                } catch (const std::exception&) {
                    ++falliti;
                }
            }
            ::_exit(std::min(falliti, 100));
        }
        figli.push_back(figlio);
    }
    for (const pid_t f : figli) {
        int stato = 0;
        ::waitpid(f, &stato, 0);
        ASSERT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), 0) << "salvataggi falliti";
    }
    EXPECT_EQ(ContenutoCartella(t.str()), (Insieme{{"Primo.zqv", "Primo.zqv " + std::to_string(Salvataggi - 1)},
                                          {"Secondo.zqv", "Secondo.zqv " + std::to_string(Salvataggi - 1)}}));
}

// A save done, whose old copy cannot be removed afterwards: the warning names the hidden
// file left behind, and the next settling of the folder removes it.
TEST(SostituzioneTransazione, CopiaPrecedenteRimastaNominata) {
    CartellaTemporanea t;
    Scrivi(t.str(), {{"Sistema.zqv", "vecchio"}});
    ImpostaPuntoGuasto([](std::string_view p) {
        if (p == "rimozione") throw ErroreFile("disco guasto");
    });
    ModificaEseguita esito;
    EXPECT_NO_THROW(esito = SostituisciFile(t / "Sistema.zqv", "nuovo"));
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(LeggiTutto(t / "Sistema.zqv"), "nuovo");
    // The journal that names it stays beside it until the folder is settled: the old copy is
    // looked for by its name, whatever order the folder lists them in.
    std::string rimasto, temporanei;
    for (const auto& e : fs::directory_iterator(t.str())) {
        const std::string nome = e.path().filename().string();
        if (!NomeTemporaneo(nome)) continue;
        temporanei += nome + " ";
        if (nome.starts_with(".Sistema.zqv.qn-vecchio-")) rimasto = e.path().string();
    }
    ASSERT_NE(rimasto, "") << temporanei;
    EXPECT_NE(esito.avviso.find(rimasto), std::string::npos) << esito.avviso;
    RecuperaCartella(t.str());
    EXPECT_EQ(ContenutoCartella(t.str()), (Insieme{{"Sistema.zqv", "nuovo"}}));
}

}  // namespace QN_FILE_PROVA
