// The start's recovery at its edges: a set with a file changed since the crash, a copy
// that is not what the journal recorded, a journal that records no contents or is not a
// journal at all. Whatever it finds, the start never deletes the last copy of a content
// and never installs a damaged one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "ArchivioReale.h"
#include "CrashFiglio.h"
#include "Sintetico.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/FileTop.h"
#include "common/File.h"
#include "services/Avvio.h"
#include "series/ArchivioSerie.h"
#include "services/Backup.h"
#include "stats/TopRitardi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;
namespace fs = std::filesystem;

namespace {

using qntest::ContenutoCartella;
using qntest::Insieme;

bool SenzaTemporanei(const std::string& cartella) {
    for (const auto& e : fs::directory_iterator(cartella))
        if (NomeTemporaneo(e.path().filename().string())) return false;
    return true;
}

void ScriviFileProva(const std::string& percorso, const std::string& testo) {
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    ASSERT_NE(f, nullptr) << percorso;
    std::fwrite(testo.data(), 1, testo.size(), f);
    std::fclose(f);
}

// The hidden copy of `file` of one kind (".Lotto.dat.qn-nuovo-XXXXXX") in `cartella`.
std::string CopiaNascosta(const std::string& cartella, const std::string& file, bool nuovo) {
    const std::string inizio = "." + file + (nuovo ? ".qn-nuovo-" : ".qn-vecchio-");
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.path().filename().string().starts_with(inizio)) return e.path().string();
    return {};
}

// A program folder whose archive is the real one without its last two draws, and the
// backup of the whole real archive that a restore puts in its place.
struct ProgrammaConBackup {
    CartellaTemporanea t;
    std::string programma = t.str(), archivio = t / "Archivio", backup = t / "Backup/1_1_2027_BK";
    Insieme vecchio, nuovo;  // the files of "Archivio" before the restore and after it
    ProgrammaConBackup() {
        const auto& f = qntest::FileArchivioReale();
        vecchio = {{"Ambi.dat", "ambi di prima\r\n"},
                   {"Lotto.dat", f.lotto.substr(0, f.lotto.size() - 2 * DimensioneRecordEstrazione)},
                   {"Nazionale.dat", f.nazionale.substr(0, f.nazionale.size() - 2 * DimensioneRecordNazionale)},
                   {"Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n"}};
        nuovo = {{"Ambi.dat", ""},
                 {"Lotto.dat", f.lotto},
                 {"Nazionale.dat", f.nazionale},
                 {"Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n03/01/2009 01 02 03 04 05 06 07 08\r\n"}};
        for (const char* c : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(t / c);
        fs::create_directories(backup + "/Archivio");
        for (const auto& [nome, testo] : vecchio) SostituisciFile(archivio + "/" + nome, testo);
        for (const auto& [nome, testo] : nuovo) SostituisciFile(backup + "/Archivio/" + nome, testo);
    }
    // The restore in a child process that ends just before its `n`-th rename.
    void RipristinoInterrotto(int n) const {
        int contate = 0;
        ASSERT_EQ(qntest::EseguiFinoA([&](std::string_view p) { return p == "sostituzione" && ++contate == n; },
                                      [&] { RipristinaBackup(backup, archivio); }),
                  qntest::CrashSimulato);
    }
    std::string Avvio() const {
        const std::string testo = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
        ImpostaRegistroGiornali({}, {});
        return testo;
    }
    // A start whose `quale`-th step named `passo` fails; the text of its error, or of its
    // message when it goes on (a removal that fails only leaves something to tidy up).
    std::string AvvioFallito(const std::string& passo, int quale) const {
        int n = 0;
        ImpostaPuntoGuasto([&](std::string_view p) {
            if (p == passo && ++n == quale) throw ErroreFile("guasto simulato");
        });
        std::string errore;
        try {
            errore = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
        } catch (const ErroreFile& e) {
            errore = e.what();
        }
        ImpostaPuntoGuasto(nullptr);
        ImpostaRegistroGiornali({}, {});
        return errore;
    }
    // The files of the archive folder kept under a visible name.
    std::vector<std::string> Conservati() const {
        std::vector<std::string> c;
        for (const auto& [nome, _] : ContenutoCartella(archivio))
            if (nome.ends_with(".nuovo") || nome.ends_with(".precedente")) c.push_back(nome);
        return c;
    }
};

}  // namespace

// A restore cut short between the renames of Lotto.dat and Nazionale.dat (Ambi.dat and
// Lotto.dat new, the rest old), then one file changed before the start. The changed file
// is left as it is, and with it the other file of the archive pair when it is one of
// them; every other file is settled; every content that is not in place is kept under a
// visible name the message gives (the old copy of the changed file was a link of it, and
// went with the user's own rewrite).
TEST(RecuperoAvvio, InsiemeConUnFileCambiatoNonPerdeNulla) {
    struct {
        const char* cambiato;
        Insieme atteso;  // the files of the set after the start, but for the changed one
        std::map<std::string, std::pair<std::string, bool>> conservati;  // kept file -> (file of the set, new)
    } const casi[] = {
        {"Super.txt",
         {{"Ambi.dat", "n"}, {"Lotto.dat", "n"}, {"Nazionale.dat", "n"}},
         {{"Super.txt.nuovo", {"Super.txt", true}}}},
        {"Nazionale.dat",
         {{"Ambi.dat", "n"}, {"Lotto.dat", "n"}, {"Super.txt", "n"}},
         {{"Lotto.dat.precedente", {"Lotto.dat", false}},
          {"Nazionale.dat.nuovo", {"Nazionale.dat", true}}}},
    };
    for (const auto& c : casi) {
        ProgrammaConBackup p;
        p.RipristinoInterrotto(3);
        ASSERT_EQ(LeggiTutto(p.archivio + "/Lotto.dat"), p.nuovo["Lotto.dat"]);
        ASSERT_EQ(LeggiTutto(p.archivio + "/Nazionale.dat"), p.vecchio["Nazionale.dat"]);
        const std::string cambiato = p.archivio + "/" + c.cambiato;
        const std::string dellUtente = LeggiTutto(cambiato) + (std::string(c.cambiato) == "Super.txt"
                                                                   ? "04/01/2009 11 12 13 14 15 16 17 18\r\n"
                                                                   : std::string(DimensioneRecordNazionale, '\0'));
        ScriviFileProva(cambiato, dellUtente);

        const std::string testo = p.Avvio();
        const Insieme dopo = ContenutoCartella(p.archivio);
        EXPECT_EQ(dopo.at(c.cambiato), dellUtente) << c.cambiato;
        for (const auto& [nome, stato] : c.atteso)
            EXPECT_EQ(dopo.at(nome), (stato == "n" ? p.nuovo : p.vecchio).at(nome)) << c.cambiato << ": " << nome;
        for (const auto& [kept, cosa] : c.conservati) {
            ASSERT_TRUE(dopo.count(kept)) << c.cambiato << ": " << kept << " non conservato\n" << testo;
            EXPECT_EQ(dopo.at(kept), (cosa.second ? p.nuovo : p.vecchio).at(cosa.first)) << kept;
            EXPECT_NE(testo.find("Archivio/" + kept + ": il " + (cosa.second ? "nuovo contenuto" : "contenuto precedente") +
                                 " di Archivio/" + cosa.first),
                      std::string::npos)
                << testo;
        }
        EXPECT_EQ(dopo.size(), p.vecchio.size() + c.conservati.size()) << c.cambiato;
        EXPECT_TRUE(SenzaTemporanei(p.archivio));
        EXPECT_NE(testo.find("Archivio/" + std::string(c.cambiato)), std::string::npos) << testo;
    }
}

// A copy the journal would install that is not what it recorded (cut short, or swapped
// for a link) is never installed: the set goes back where the old copies are whole, and
// otherwise everything stays on disk; the message names the copy that does not match.
TEST(RecuperoAvvio, CopiaNonConformeMaiInstallata) {
    enum class Atteso { Vecchio, Lasciato };
    struct {
        const char* nome;
        int rinomina;  // the restore ends before this rename
        std::function<void(const std::string& archivio, const Insieme& nuovo)> guasta;
        Atteso atteso;
        const char* nonConforme;
    } const casi[] = {
        {"nuovo Nazionale.dat troncato", 3,
         [](const std::string& a, const Insieme&) { fs::resize_file(CopiaNascosta(a, "Nazionale.dat", true), 36000); },
         Atteso::Vecchio, "il nuovo contenuto di Archivio/Nazionale.dat"},
        {"nuovo Lotto.dat sostituito da un collegamento", 2,
         [](const std::string& a, const Insieme& nuovo) {
             const std::string copia = CopiaNascosta(a, "Lotto.dat", true);
             ScriviFileProva(a + "/../altrove.dat", nuovo.at("Lotto.dat"));
             fs::remove(copia);
             fs::create_symlink("../altrove.dat", copia);
         },
         Atteso::Vecchio, "il nuovo contenuto di Archivio/Lotto.dat"},
        {"nuovo Nazionale.dat e vecchio Lotto.dat troncati", 3,
         [](const std::string& a, const Insieme&) {
             fs::resize_file(CopiaNascosta(a, "Nazionale.dat", true), 36000);
             fs::resize_file(CopiaNascosta(a, "Lotto.dat", false), 1000);
         },
         Atteso::Lasciato, "il contenuto precedente di Archivio/Lotto.dat"},
    };
    for (const auto& c : casi) {
        ProgrammaConBackup p;
        p.RipristinoInterrotto(c.rinomina);
        c.guasta(p.archivio, p.nuovo);
        const Insieme prima = ContenutoCartella(p.archivio);
        const std::string testo = p.Avvio();
        const Insieme dopo = ContenutoCartella(p.archivio);
        if (c.atteso == Atteso::Vecchio) {
            for (const auto& [nome, testoVecchio] : p.vecchio) EXPECT_EQ(dopo.at(nome), testoVecchio) << c.nome << ": " << nome;
            EXPECT_NE(testo.find("annullata"), std::string::npos) << testo;
        } else {
            // Nothing of the pair moves, and no copy of it is lost.
            for (const char* nome : {"Lotto.dat", "Nazionale.dat"}) EXPECT_EQ(dopo.at(nome), prima.at(nome)) << c.nome;
            std::set<std::string> contenutiPrima, contenutiDopo;
            for (const auto& [nome, t] : prima)
                if (nome.find("Lotto.dat") != std::string::npos || nome.find("Nazionale.dat") != std::string::npos)
                    contenutiPrima.insert(t);
            for (const auto& [nome, t] : dopo)
                if (nome.find("Lotto.dat") != std::string::npos || nome.find("Nazionale.dat") != std::string::npos)
                    contenutiDopo.insert(t);
            EXPECT_EQ(contenutiDopo, contenutiPrima) << c.nome;
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.archivio + "/Lotto.dat"))) << c.nome;
        EXPECT_NE(testo.find(c.nonConforme), std::string::npos) << c.nome << ": " << testo;
        EXPECT_TRUE(SenzaTemporanei(p.archivio)) << c.nome;
    }
}

// A journal of the first version records no contents: the start touches no file of its
// set, whatever its direction says, sets it aside under a visible name and says so.
TEST(RecuperoAvvio, GiornaleSenzaContenutiNonToccaNulla) {
    for (const char* verso : {"indietro", "avanti"}) {
        CartellaTemporanea t;
        for (const char* c : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(t / c);
        const std::string archivio = t / "Archivio";
        const Insieme file{{"Lotto.dat", "L"}, {"Nazionale.dat", "N"}, {".Lotto.dat.qn-nuovo-Ab12Cd", "L2"}};
        for (const auto& [nome, testo] : file) ScriviFileProva(archivio + "/" + nome, testo);
        ScriviFileProva(archivio + "/.qn-giornale", std::string("QN-GIORNALE 1\n") + verso +
                                                        "\nLotto.dat\t.Lotto.dat.qn-nuovo-Ab12Cd\t-\n"
                                                        "Nazionale.dat\t.Nazionale.dat.qn-nuovo-Ef34Gh\t-\nfine\n");
        const std::string giornale = LeggiTutto(archivio + "/.qn-giornale");
        const std::string testo = TestoRecuperoAvvio(RecuperaFileProgramma(t.str()));
        ImpostaRegistroGiornali({}, {});
        EXPECT_EQ(ContenutoCartella(archivio), (Insieme{{"Lotto.dat", "L"},
                                           {"Nazionale.dat", "N"},
                                           {"Lotto.dat.nuovo", "L2"},
                                           {"qn-giornale.conservato", giornale}}))
            << verso;
        EXPECT_NE(testo.find("non registra il contenuto dei file"), std::string::npos) << testo;
        EXPECT_NE(testo.find("Archivio/qn-giornale.conservato"), std::string::npos) << testo;
        EXPECT_NE(testo.find("Archivio/Lotto.dat.nuovo: una copia, forse incompleta, del nuovo contenuto di Archivio/Lotto.dat"),
                  std::string::npos)
            << testo;
        EXPECT_EQ(testo.find("ripristinati"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("completata:"), std::string::npos) << testo;
    }
}

// What stands where the journal should be and is no regular file of a few lines (a pipe,
// a huge file, a folder, a link) is never read whole nor waited on: it is set aside at
// once, the files are untouched and the copies kept.
TEST(RecuperoAvvio, GiornaleCheNonEUnGiornale) {
    struct {
        const char* nome;
        std::function<void(const std::string&)> crea;
    } const casi[] = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"300 MB",
         [](const std::string& p) {
             ScriviFileProva(p, "QN-GIORNALE 3\navanti\n");
             fs::resize_file(p, 300u << 20);
         }},
        {"cartella", [](const std::string& p) { fs::create_directory(p); }},
        {"collegamento", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : casi) {
        CartellaTemporanea t;
        ScriviFileProva(t / "Lotto.dat", "L");
        ScriviFileProva(t / ".Lotto.dat.qn-nuovo-Ab12Cd", "L2");
        ScriviFileProva(t / ".Lotto.dat.qn-vecchio-Cd34Ef", "L");
        c.crea(t / ".qn-giornale");
        // In a child that must be done within seconds.
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            ::alarm(10);
            try {
                RecuperaCartella(t.str());
                ::_exit(0);
            } catch (...) {
                ::_exit(3);
            }
        }
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
        ASSERT_TRUE(WIFEXITED(stato)) << c.nome << ": il recupero non è finito";
        EXPECT_EQ(WEXITSTATUS(stato), 0) << c.nome;
        const Insieme dopo = ContenutoCartella(t.str());
        EXPECT_EQ(dopo.at("Lotto.dat"), "L") << c.nome;
        EXPECT_EQ(dopo.at("Lotto.dat.nuovo"), "L2") << c.nome;
        EXPECT_TRUE(dopo.count("qn-giornale.conservato")) << c.nome;
        EXPECT_EQ(dopo.size(), 3u) << c.nome;
    }
}

// The start's message for a journal set aside and a copy kept.
TEST(RecuperoAvvio, TestoDelGiornaleMessoDaParte) {
    RecuperoAvvio r;
    EsitoRecupero e;
    e.giornaleConservato = "qn-giornale.conservato";
    e.motivoGiornale = "non è un file";
    e.conservati = {{"Lotto.dat", true, "Lotto.dat.nuovo", true, false}};
    r.cartelle.push_back({"Archivio", e});
    EXPECT_EQ(TestoRecuperoAvvio(r),
              "Il giornale di una modifica interrotta nella cartella Archivio non è un file: nessun file della modifica è "
              "stato toccato e il giornale è stato conservato come Archivio/qn-giornale.conservato.\n"
              "Perché nulla vada perso sono stati conservati i file Archivio/Lotto.dat.nuovo: una copia, forse "
              "incompleta, del nuovo contenuto di Archivio/Lotto.dat.");
}

namespace {

// One writer of a set of files, on a folder it prepares.
struct Scrittore {
    const char* id;  // the name of its case
    const char* nome;
    // Prepares the folder `programma` (a program folder); returns the folder of the set
    // and the files of the set before and after the write.
    std::function<void(const std::string& programma, std::string& cartella, Insieme& prima, Insieme& dopo)> prepara;
    std::function<void(const std::string& programma)> scrivi;
    // True when only the archive pair settles together, every other file by itself;
    // false when the whole set does.
    bool soloLaCoppia;
    // The files of the set a user changes after a crash, one at a time; empty: each of
    // them.
    std::vector<std::string> cambiati = {};
};

// The archive the writer of the top-delay files works on, small since every crash step
// computes the files again, and those four files as of its 30th draw (before the write)
// and of its last (after it), made once, before any child.
const Istantanea& ArchivioTop() {
    static const Istantanea s = qntest::IstantaneaDa(qntest::EstrazioniCasuali(40, 31, 90, 0.1));
    return s;
}
const std::pair<Insieme, Insieme>& FileTopPrimaEDopo() {
    static const std::pair<Insieme, Insieme> f = [] {
        std::pair<Insieme, Insieme> r;
        for (int tipo = 0; tipo < 4; ++tipo) {
            const std::string nome(NomeFileTop(tipo));
            r.first[nome] = START(ArchivioTop(), tipo, QuantiGruppiTop(tipo), 30);
            r.second[nome] = START(ArchivioTop(), tipo, QuantiGruppiTop(tipo));
        }
        return r;
    }();
    return f;
}

// The archive folder before and after a real draw is archived as the 7600th (the 161st
// with the national wheel): the archive pair and the four top-delay files of each archive,
// made once, before any child.
const std::pair<Insieme, Insieme>& NuovaEstrazionePrimaEDopo() {
    static const std::pair<Insieme, Insieme> f = [] {
        const auto& reale = qntest::FileArchivioReale();
        constexpr std::size_t n = 7600;
        auto archivio = [&](std::size_t k) {
            return Insieme{{"Lotto.dat", reale.lotto.substr(0, k * DimensioneRecordEstrazione)},
                           {"Nazionale.dat", reale.nazionale.substr(0, (k - ScartoNazionale) * DimensioneRecordNazionale)}};
        };
        std::pair<Insieme, Insieme> r{archivio(n - 1), archivio(n)};
        for (Insieme* i : {&r.first, &r.second})
            for (auto& [nome, testo] : FileTopDerivati()(i->at("Lotto.dat"), i->at("Nazionale.dat"))) (*i)[nome] = testo;
        return r;
    }();
    return f;
}

const std::vector<Scrittore>& Scrittori() {
    static const std::vector<Scrittore> s{
        {"NuovaEstrazione", "nuova estrazione",
         [](const std::string& p, std::string& c, Insieme& prima, Insieme& dopo) {
             c = p + "/Archivio";
             std::tie(prima, dopo) = NuovaEstrazionePrimaEDopo();
         },
         [](const std::string& p) {
             const Insieme& dopo = NuovaEstrazionePrimaEDopo().second;
             const std::string& lotto = dopo.at("Lotto.dat");
             const std::string& nazionale = dopo.at("Nazionale.dat");
             AccessoEstrazioni a;
             a.ImpostaCartella(p);
             const auto* e = reinterpret_cast<const unsigned char*>(lotto.data() + lotto.size() - DimensioneRecordEstrazione);
             const auto* n =
                 reinterpret_cast<const unsigned char*>(nazionale.data() + nazionale.size() - DimensioneRecordNazionale);
             a.ArchiviaNuovaEstrazione(DecodificaEstrazione(e), DecodificaNazionale(n).Numeri, FileTopDerivati());
         },
         // The four top-delay files settle alike, each by itself: one of them stands for all.
         true, {"Lotto.dat", "Nazionale.dat", "Ambi.dat"}},
        {"RipristinoBackup", "ripristino di un backup",
         [](const std::string& p, std::string& c, Insieme& prima, Insieme& dopo) {
             const auto& f = qntest::FileArchivioReale();
             c = p + "/Archivio";
             prima = {{"Ambi.dat", "ambi\r\n"},
                      {"Lotto.dat", f.lotto.substr(0, f.lotto.size() - DimensioneRecordEstrazione)},
                      {"Nazionale.dat", f.nazionale.substr(0, f.nazionale.size() - DimensioneRecordNazionale)},
                      {"Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n"}};
             dopo = {{"Ambi.dat", ""},
                     {"Lotto.dat", f.lotto},
                     {"Nazionale.dat", f.nazionale},
                     {"Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n03/01/2009 01 02 03 04 05 06 07 08\r\n"}};
             const std::string bk = p + "/Backup/1_1_2027_BK/Archivio";
             fs::create_directories(bk);
             for (const auto& [nome, testo] : dopo) SostituisciFile(bk + "/" + nome, testo);
         },
         [](const std::string& p) { RipristinaBackup(p + "/Backup/1_1_2027_BK", p + "/Archivio"); }, true},
        {"FileTop", "file dei ritardi top",
         [](const std::string& p, std::string& c, Insieme& prima, Insieme& dopo) {
             c = p + "/Archivio";
             std::tie(prima, dopo) = FileTopPrimaEDopo();
         },
         [](const std::string& p) { ScriviFileTop(p + "/Archivio", ArchivioTop()); }, false},
    };
    return s;
}

// The kept files a start's message names, with their contents.
Insieme ConservatiNominati(const std::string& cartella, const std::string& testo) {
    Insieme c;
    for (const auto& [nome, contenuto] : ContenutoCartella(cartella))
        if (testo.find("Archivio/" + nome + ":") != std::string::npos) c[nome] = contenuto;
    return c;
}

}  // namespace

class RecuperoAvvioScrittore : public ::testing::TestWithParam<std::size_t> {};

// Every writer of a set of files (one case each), cut short at each of its steps, then one
// file of the set changed (or none) and a start: the changed file is as the user left it;
// every content of the set that was on disk before the start is in place, or kept under a
// name the start's message gives, unless the start settled its files (all new, and the old
// content gone with the change; all old, and the new one gone with it). An empty content
// holds nothing: it is never kept. A write cut short before its journal, or after it,
// leaves the files as they are.
TEST_P(RecuperoAvvioScrittore, OgniCrashSeguitoDaUnaModifica) {
    const Scrittore& w = Scrittori()[GetParam()];
    int visti = 0;
    for (int passo = 1;; ++passo) {
        // In memory, where a sync costs nothing: the crash here is the process's end.
        CartellaTemporanea base(qntest::CartellaInMemoria());
        for (const char* c : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(base / c);
        std::string cartella;
        Insieme prima, dopo;
        w.prepara(base.str(), cartella, prima, dopo);
        for (const auto& [nome, testo] : prima) SostituisciFile(cartella + "/" + nome, testo);
        int n = 0;
        const int esito =
            qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; }, [&] { w.scrivi(base.str()); });
        ASSERT_TRUE(esito == qntest::CrashSimulato || esito == 0) << w.nome << " " << passo;
        if (esito == 0) break;
        ++visti;
        std::vector<std::string> daCambiare{""};
        for (const auto& [nome, _] : prima)
            if (w.cambiati.empty() || std::count(w.cambiati.begin(), w.cambiati.end(), nome)) daCambiare.push_back(nome);
        for (const std::string& cambiato : daCambiare) {
            const std::string caso = std::string(w.nome) + ", crash al passo " + std::to_string(passo) +
                                     (cambiato.empty() ? "" : ", poi cambiato " + cambiato);
            CartellaTemporanea copia(qntest::CartellaInMemoria());
            const std::string programma = copia / "Programma";
            fs::copy(base.str(), programma, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            const std::string archivio = programma + "/Archivio";
            std::string dellUtente;
            if (!cambiato.empty()) {
                dellUtente = LeggiTutto(archivio + "/" + cambiato) + "modifica dell'utente";
                ScriviFileProva(archivio + "/" + cambiato, dellUtente);
            }
            std::set<std::string> suDisco;  // every content in the folder before the start
            for (const auto& [_, t] : ContenutoCartella(archivio)) suDisco.insert(t);
            const Insieme primaDellAvvio = ContenutoCartella(archivio);
            // Without a journal the write was never committed, or was done: either way the
            // files are as the user left them, and the start leaves them so.
            const bool conGiornale = primaDellAvvio.count(".qn-giornale") > 0;

            const std::string testo = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
            ImpostaRegistroGiornali({}, {});
            const Insieme ora = ContenutoCartella(archivio);
            const Insieme conservati = ConservatiNominati(archivio, testo);
            EXPECT_TRUE(SenzaTemporanei(archivio)) << caso;
            for (const auto& [kept, contenuto] : conservati) EXPECT_NE(contenuto, "") << caso << ": " << kept;
            if (!cambiato.empty()) {
                EXPECT_EQ(ora.at(cambiato), dellUtente) << caso;
            }
            // The files that settle with each file.
            auto gruppo = [&](const std::string& nome) {
                std::vector<std::string> g;
                const bool coppia = nome == "Lotto.dat" || nome == "Nazionale.dat";
                for (const auto& [altro, _] : prima)
                    if (!w.soloLaCoppia || altro == nome ||
                        (coppia && (altro == "Lotto.dat" || altro == "Nazionale.dat")))
                        g.push_back(altro);
                return g;
            };
            auto tutti = [&](const std::vector<std::string>& g, const Insieme& stato) {
                return std::all_of(g.begin(), g.end(), [&](const std::string& f) {
                    return ora.count(f) && ora.at(f) == stato.at(f);
                });
            };
            for (const auto& [nome, _] : prima) {
                if (!conGiornale) {
                    EXPECT_EQ(ora.at(nome), primaDellAvvio.at(nome)) << caso << ": " << nome;
                    continue;
                }
                const auto g = gruppo(nome);
                for (const Insieme* stato : {&prima, &dopo}) {
                    const std::string& contenuto = stato->at(nome);
                    // An empty content holds nothing that could be lost.
                    if (contenuto.empty() || !suDisco.count(contenuto)) continue;
                    const bool inPosto = ora.count(nome) && ora.at(nome) == contenuto;
                    const bool conservato = std::any_of(conservati.begin(), conservati.end(),
                                                        [&](const auto& k) { return k.second == contenuto; });
                    const bool superato = tutti(g, stato == &prima ? dopo : prima);
                    EXPECT_TRUE(inPosto || conservato || superato)
                        << caso << ": " << (stato == &prima ? "il contenuto precedente" : "il nuovo contenuto")
                        << " di " << nome << " è perso\n"
                        << testo;
                }
            }
            // With nothing changed, the set is whole, old or new, as before.
            if (cambiato.empty()) {
                Insieme visibili;
                for (const auto& [nome, _] : prima) visibili[nome] = ora.at(nome);
                EXPECT_TRUE(visibili == prima || visibili == dopo) << caso;
                // A journal settles its set whole and needs no copy kept; a write cut
                // short before its journal leaves the new contents it wrote, which are
                // kept, each under the name of what it holds.
                if (conGiornale) {
                    EXPECT_TRUE(conservati.empty()) << caso << "\n" << testo;
                }
                for (const auto& [kept, contenuto] : conservati) {
                    const auto punto = kept.rfind('.');
                    const std::string file = kept.substr(0, punto), tipo = kept.substr(punto);
                    EXPECT_TRUE(tipo == ".nuovo" && dopo.count(file) && contenuto == dopo.at(file)) << caso << ": " << kept;
                }
            }
        }
    }
    EXPECT_GT(visti, 6) << w.nome;
}

INSTANTIATE_TEST_SUITE_P(Scrittori, RecuperoAvvioScrittore, ::testing::Range<std::size_t>(0, Scrittori().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(Scrittori()[i.param].id); });

namespace {

// A write of the archive folder as the restore of a backup and the update of the whole
// archive do it (SostituisciFiles, the archive pair bound together), on small contents: the
// settle goes by the journal, whatever the bytes are. The files each settles by itself are
// fewer than the real ones, which settle alike: one whose new content is empty, one new
// to the folder, one the update leaves as it was.
struct ScritturaArchivio {
    const char* nome;
    Insieme prima;  // the folder before the write ("-": the file is not there)
    Insieme dopo;   // what the write writes
};

const std::vector<ScritturaArchivio>& ScrittureArchivio() {
    static const std::vector<ScritturaArchivio> s{
        {"ripristino di un backup",
         {{"Ambi.dat", "ambi di prima\r\n"}, {"Lotto.dat", "L1"}, {"Nazionale.dat", "N1"}},
         {{"Ambi.dat", ""}, {"Lotto.dat", "L1+L2"}, {"Nazionale.dat", "N1+N2"}}},
        {"aggiornamento dell'archivio",
         {{"Ambi.dat", "A1"}, {"Lotto.dat", "L1"}, {"Nazionale.dat", "N1"}, {"Quartine.dat", "Q"}, {"Terni.dat", "-"}},
         {{"Ambi.dat", "A2"}, {"Lotto.dat", "L1+L2"}, {"Nazionale.dat", "N1+N2"}, {"Quartine.dat", "Q"}, {"Terni.dat", "T2"}}},
    };
    return s;
}

// What a user finds of a journal after a crash: as it was left, turned round, set aside
// by the start (grown past what a journal holds), or deleted by hand (after the start
// refused a damaged one).
enum class Giornale { ComeLasciato, Girato, MessoDaParte, Cancellato };

// The files of a folder after a crash, the random part of our temporary names left out,
// so that crashes that leave the same files are walked once.
std::string Firma(const std::string& cartella) {
    std::string f;
    for (const auto& [nomeVero, contenuto] : ContenutoCartella(cartella)) {
        std::string nome = nomeVero, testo = contenuto;
        if (NomeTemporaneo(nome)) {
            if (nome != ".qn-giornale") nome.resize(nome.size() - 6);
            if (nome.starts_with("..qn-giornale") || nome == ".qn-giornale") testo.clear();
        }
        f += nome + "\t" + testo + "\n";
    }
    return f;
}

// Links every file of `da` into the new folder `a`: the start only renames and removes,
// so the crash state is shared, not copied.
void Collega(const std::string& da, const std::string& a) {
    fs::create_directories(a);
    for (const auto& e : fs::directory_iterator(da)) fs::create_hard_link(e.path(), a + "/" + e.path().filename().string());
}

// True when the start's message `testo` names the file `nome` of the folder Archivio.
bool Nominato(const std::string& testo, const std::string& nome) {
    const std::string cercato = "Archivio/" + nome;
    for (auto p = testo.find(cercato); p != std::string::npos; p = testo.find(cercato, p + 1)) {
        const std::size_t dopo = p + cercato.size();
        const char c = dopo < testo.size() ? testo[dopo] : '\n';
        const char poi = dopo + 1 < testo.size() ? testo[dopo + 1] : '\n';
        if (c == ':' || c == ';' || c == ',' || c == ' ' || c == '\n' || (c == '.' && (poi == '\n' || poi == ' ')))
            return true;
    }
    return false;
}

// Writes `testo` over the journal of `archivio` without touching the file it is linked to.
void RiscriviGiornale(const std::string& archivio, const std::string& testo) {
    fs::remove(archivio + "/.qn-giornale");
    ScriviFileProva(archivio + "/.qn-giornale", testo);
}

// Leaves the journal of `archivio` as `g` says.
void Prepara(const std::string& archivio, Giornale g) {
    const std::string giornale = archivio + "/.qn-giornale";
    if (g == Giornale::ComeLasciato || !fs::exists(giornale)) return;
    const std::string testo = LeggiTutto(giornale);
    if (g == Giornale::Girato) {
        std::string girato = testo;
        const auto p = girato.find("\navanti\n");
        if (p != std::string::npos) girato.replace(p, 8, "\nindietro\n");
        else girato.replace(girato.find("\nindietro\n"), 10, "\navanti\n");
        RiscriviGiornale(archivio, girato);
    } else if (g == Giornale::MessoDaParte) {
        RiscriviGiornale(archivio, testo + std::string(70 * 1024, '#'));
    } else {
        fs::remove(giornale);
    }
}

}  // namespace

// A write of the archive cut short at each of its steps; the journal as left, turned round,
// set aside or deleted by hand; then a start itself cut short (a crash) or failing at each
// of its own steps (every rename, removal and sync), and a second start. Every content of
// every file that was on disk is then in its place or in a visible file the second
// start's message names, and no hidden file of ours is left: only a journal that settles
// a group of files whole lets the contents that group no longer holds go. An empty
// content holds nothing: it is never kept. Every kept file in the folder is named by the
// second start, whichever start kept it.
TEST(RecuperoAvvio, AvvioInterrottoOGuastoNonPerdeNulla) {
    std::map<std::string, std::pair<int, std::string>> difetti;  // kind of fault -> how many, first case
    auto difetto = [&](const std::string& tipo, const std::string& caso) {
        auto& d = difetti[tipo];
        if (d.first++ == 0) d.second = caso;
    };
    for (const ScritturaArchivio& w : ScrittureArchivio()) {
        std::set<std::string> visti;
        int statiConGiornale = 0;
        for (int passo = 1;; ++passo) {
            CartellaTemporanea base(qntest::CartellaInMemoria());
            const std::string archivio = base / "Archivio";
            for (const char* c : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(base / c);
            for (const auto& [nome, testo] : w.prima)
                if (testo != "-") ScriviFileProva(archivio + "/" + nome, testo);
            std::vector<std::pair<std::string, std::string>> files;
            for (const auto& [nome, testo] : w.dopo) files.emplace_back(archivio + "/" + nome, testo);
            int n = 0;
            const int esito = qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; },
                                                  [&] { SostituisciFiles(files, FileLegatiArchivio(archivio)); });
            ASSERT_TRUE(esito == qntest::CrashSimulato || esito == 0) << w.nome << " " << passo;
            if (esito == 0) break;
            if (!visti.insert(Firma(archivio)).second) continue;
            const bool conGiornale = fs::exists(archivio + "/.qn-giornale");
            statiConGiornale += conGiornale;
            std::vector<Giornale> giornali{Giornale::ComeLasciato};
            if (conGiornale) giornali = {Giornale::ComeLasciato, Giornale::Girato, Giornale::MessoDaParte, Giornale::Cancellato};
            for (const Giornale g : giornali) {
                static const char* const nomiGiornale[] = {"come lasciato", "girato", "messo da parte", "cancellato"};
                // Only a journal the start acts upon settles a group: then what the group
                // held before the settle may go.
                const bool sistemaGruppi = conGiornale && (g == Giornale::ComeLasciato || g == Giornale::Girato);
                std::set<std::string> dopoIlPrimo;  // the folders the first start left, each looked at once
                // The steps of the first start. A crash just before a sync leaves what a crash
                // just before the step after it leaves (a sync changes nothing a crash of the
                // process can see): there only the sync's failure is tried.
                std::vector<std::string> passiDelPrimo;
                {
                    CartellaTemporanea prova(qntest::CartellaInMemoria());
                    const std::string programma = prova / "Programma";
                    for (const char* c : {"Impostazioni", "Backup"}) fs::create_directories(programma + "/" + c);
                    Collega(archivio, programma + "/Archivio");
                    Prepara(programma + "/Archivio", g);
                    ImpostaPuntoGuasto([&](std::string_view p) { passiDelPrimo.emplace_back(p); });
                    RecuperaFileProgramma(programma);
                    ImpostaPuntoGuasto(nullptr);
                    ImpostaRegistroGiornali({}, {});
                }
                for (int primo = 1;; ++primo) {
                    bool finito = false;
                    for (const bool crash : {true, false}) {
                        if (crash && primo <= static_cast<int>(passiDelPrimo.size()) &&
                            passiDelPrimo[static_cast<std::size_t>(primo - 1)] == "sincronizza")
                            continue;
                        const std::string caso = std::string(w.nome) + ", crash al passo " + std::to_string(passo) +
                                                 ", giornale " + nomiGiornale[static_cast<int>(g)] + ", avvio " +
                                                 (crash ? "interrotto" : "fallito") + " al passo " + std::to_string(primo);
                        CartellaTemporanea copia(qntest::CartellaInMemoria());
                        const std::string programma = copia / "Programma", a = programma + "/Archivio";
                        for (const char* c : {"Impostazioni", "Backup"}) fs::create_directories(programma + "/" + c);
                        Collega(archivio, a);
                        Prepara(a, g);
                        std::set<std::string> suDisco;  // every content in the folder before the starts
                        for (const auto& [_, t] : ContenutoCartella(a)) suDisco.insert(t);

                        int m = 0;
                        if (crash) {
                            finito = qntest::EseguiFinoA([&](std::string_view) { return ++m == primo; },
                                                         [&] { RecuperaFileProgramma(programma); }) == 0;
                        } else {
                            ImpostaPuntoGuasto([&](std::string_view) {
                                if (++m == primo) throw ErroreFile("guasto simulato");
                            });
                            try {
                                RecuperaFileProgramma(programma);
                            } catch (const ErroreFile&) {
                            }
                            ImpostaPuntoGuasto(nullptr);
                            finito = m < primo;
                        }
                        ImpostaRegistroGiornali({}, {});
                        if (!dopoIlPrimo.insert(Firma(a)).second) continue;
                        std::string testo;
                        try {
                            testo = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
                        } catch (const std::exception& e) {
                            difetto("il secondo avvio non sistema la cartella", caso + ": " + e.what());
                        }
                        ImpostaRegistroGiornali({}, {});
                        const Insieme ora = ContenutoCartella(a);
                        if (!SenzaTemporanei(a)) difetto("file nascosti rimasti", caso);
                        for (const auto& [nome, contenuto] : ora) {
                            if (w.dopo.count(nome) || NomeTemporaneo(nome)) continue;
                            if (!Nominato(testo, nome))
                                difetto("file conservato non nominato dal secondo avvio", caso + ": " + nome + "\n" + testo);
                            if (contenuto.empty()) difetto("copia vuota conservata", caso + ": " + nome + "\n" + testo);
                        }
                        const Insieme conservati = ConservatiNominati(a, testo);
                        auto tutti = [&](const std::vector<std::string>& gruppo, const Insieme& stato) {
                            return std::all_of(gruppo.begin(), gruppo.end(), [&](const std::string& f) {
                                return stato.at(f) == "-" ? !ora.count(f) : ora.count(f) && ora.at(f) == stato.at(f);
                            });
                        };
                        for (const auto& [nome, _] : w.dopo) {
                            std::vector<std::string> gruppo{nome};
                            if (nome == "Lotto.dat" || nome == "Nazionale.dat") gruppo = {"Lotto.dat", "Nazionale.dat"};
                            for (const Insieme* stato : {&w.prima, &w.dopo}) {
                                const std::string& contenuto = stato->at(nome);
                                // An empty content holds nothing that could be lost.
                                if (contenuto == "-" || contenuto.empty() || !suDisco.count(contenuto)) continue;
                                const bool inPosto = ora.count(nome) && ora.at(nome) == contenuto;
                                const bool conservato = std::any_of(conservati.begin(), conservati.end(),
                                                                    [&](const auto& k) { return k.second == contenuto; });
                                const bool superato = sistemaGruppi && tutti(gruppo, stato == &w.prima ? w.dopo : w.prima);
                                if (!inPosto && !conservato && !superato)
                                    difetto(std::string(stato == &w.prima ? "contenuto precedente" : "nuovo contenuto") +
                                                " perso",
                                            caso + ": " + nome + "\n" + testo);
                            }
                        }
                    }
                    if (finito) break;
                }
            }
        }
        EXPECT_GE(statiConGiornale, 4) << w.nome;
    }
    for (const auto& [tipo, d] : difetti) ADD_FAILURE() << tipo << ": " << d.first << " casi, il primo: " << d.second;
}

namespace {

// The files of a folder, the random part of our temporary names left out, wherever it
// stands (in a journal too): two crashes that leave the same folder are walked once.
std::string FirmaConGiornale(const std::string& cartella) {
    auto senzaCaso = [](std::string t) {
        for (const std::string_view segno : {".qn-nuovo-", ".qn-vecchio-"})
            for (auto p = t.find(segno); p != std::string::npos; p = t.find(segno, p + 1))
                if (p + segno.size() + 6 <= t.size()) t.replace(p + segno.size(), 6, "XXXXXX");
        return t;
    };
    std::string f;
    for (const auto& [nome, contenuto] : ContenutoCartella(cartella)) f += senzaCaso(nome) + "\t" + senzaCaso(contenuto) + "\n";
    return f;
}

}  // namespace

// A write of the archive done, whose tidying up failed on a disk where no removal works:
// its journal stays, as that of a change that had finished, naming the old copies. Then,
// on that disk, a second write done as well (its journal names the copies of both); or,
// on a disk mended, a second write cut short at each of its steps, its journal carrying
// the first one's copies. The journal as left, or deleted by hand; then a start itself
// cut short (a crash) or failing at each of its own steps, and a second start. After the
// second start no hidden file of ours is left, every kept file is named by it, and every
// content of the second write's set that was on disk is in place or in a visible file it
// names, unless the settle of its group made it go. A change that had finished is never
// spoken of as interrupted, and, with its journal, none of its copies is kept: they are
// spare, and they go.
TEST(RecuperoAvvio, PuliziaFallitaPoiAvvioInterrottoOGuasto) {
    const ScritturaArchivio& w = ScrittureArchivio()[0];
    Insieme ancora = w.dopo;  // what the second write writes
    for (auto& [nome, testo] : ancora) testo = nome + " terza versione";
    std::map<std::string, std::pair<int, std::string>> difetti;  // kind of fault -> how many, first case
    auto difetto = [&](const std::string& tipo, const std::string& caso) {
        auto& d = difetti[tipo];
        if (d.first++ == 0) d.second = caso;
    };
    auto percorsi = [](const std::string& archivio, const Insieme& files) {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& [nome, testo] : files) v.emplace_back(archivio + "/" + nome, testo);
        return v;
    };
    auto discoGuasto = [](std::string_view p) {
        if (p == "rimozione" || p == "pulizia" || p == "scarta") throw ErroreFile("disco guasto");
    };
    std::set<std::string> visti;
    int stati = 0;
    // Second write: -1 done on the failing disk; 0 none; n > 0 cut short at its n-th step.
    for (int passo = -1;; ++passo) {
        CartellaTemporanea base(qntest::CartellaInMemoria());
        const std::string archivio = base / "Archivio";
        for (const char* c : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(base / c);
        for (const auto& [nome, testo] : w.prima) ScriviFileProva(archivio + "/" + nome, testo);
        ImpostaPuntoGuasto(discoGuasto);
        ASSERT_NO_THROW(SostituisciFiles(percorsi(archivio, w.dopo), FileLegatiArchivio(archivio)));
        if (passo == -1) {
            ASSERT_NO_THROW(SostituisciFiles(percorsi(archivio, ancora), FileLegatiArchivio(archivio)));
        }
        ImpostaPuntoGuasto(nullptr);
        ASSERT_TRUE(fs::exists(archivio + "/.qn-giornale"));
        bool finito = false;
        if (passo > 0) {
            int n = 0;
            const int esito =
                qntest::EseguiFinoA([&](std::string_view) { return ++n == passo; },
                                    [&] { SostituisciFiles(percorsi(archivio, ancora), FileLegatiArchivio(archivio)); });
            ASSERT_TRUE(esito == qntest::CrashSimulato || esito == 0) << passo;
            finito = esito == 0;
        }
        if (finito) break;
        if (!visti.insert(FirmaConGiornale(archivio)).second) continue;
        ++stati;
        // With no second write cut short, the journal on disk is that of a change that had
        // finished: the first write's, or the second's.
        const bool conclusa = passo <= 0;
        if (conclusa) {
            ASSERT_NE(LeggiTutto(archivio + "/.qn-giornale").find("\nconclusa\n"), std::string::npos) << passo;
        }
        // The contents of the second write's set before it (the first write's new ones) and after.
        const Insieme& prima = w.dopo;
        for (const Giornale g : {Giornale::ComeLasciato, Giornale::Cancellato}) {
            const std::string quale = std::string(passo < 0 ? "seconda scrittura eseguita sul disco guasto"
                                                   : passo == 0 ? "nessuna seconda scrittura"
                                                                : "seconda scrittura interrotta al passo " + std::to_string(passo)) +
                                      (g == Giornale::Cancellato ? ", giornale cancellato" : "");
            std::vector<std::string> passiDelPrimo;
            {
                CartellaTemporanea prova(qntest::CartellaInMemoria());
                const std::string programma = prova / "Programma";
                for (const char* c : {"Impostazioni", "Backup"}) fs::create_directories(programma + "/" + c);
                Collega(archivio, programma + "/Archivio");
                Prepara(programma + "/Archivio", g);
                ImpostaPuntoGuasto([&](std::string_view p) { passiDelPrimo.emplace_back(p); });
                RecuperaFileProgramma(programma);
                ImpostaPuntoGuasto(nullptr);
                ImpostaRegistroGiornali({}, {});
            }
            std::set<std::string> dopoIlPrimo;
            for (int primo = 1;; ++primo) {
                bool primoFinito = false;
                for (const bool crash : {true, false}) {
                    if (crash && primo <= static_cast<int>(passiDelPrimo.size()) &&
                        passiDelPrimo[static_cast<std::size_t>(primo - 1)] == "sincronizza")
                        continue;
                    const std::string caso = quale + ", avvio " + (crash ? "interrotto" : "fallito") + " al passo " +
                                             std::to_string(primo);
                    CartellaTemporanea copia(qntest::CartellaInMemoria());
                    const std::string programma = copia / "Programma", a = programma + "/Archivio";
                    for (const char* c : {"Impostazioni", "Backup"}) fs::create_directories(programma + "/" + c);
                    Collega(archivio, a);
                    Prepara(a, g);
                    std::set<std::string> suDisco;
                    for (const auto& [_, t] : ContenutoCartella(a)) suDisco.insert(t);
                    int m = 0;
                    std::string primoTesto;
                    if (crash) {
                        primoFinito = qntest::EseguiFinoA([&](std::string_view) { return ++m == primo; },
                                                          [&] { RecuperaFileProgramma(programma); }) == 0;
                    } else {
                        ImpostaPuntoGuasto([&](std::string_view) {
                            if (++m == primo) throw ErroreFile("guasto simulato");
                        });
                        try {
                            primoTesto = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
                        } catch (const ErroreFile&) {
                        }
                        ImpostaPuntoGuasto(nullptr);
                        primoFinito = m < primo;
                    }
                    ImpostaRegistroGiornali({}, {});
                    if (!dopoIlPrimo.insert(FirmaConGiornale(a)).second) continue;
                    std::string testo;
                    try {
                        testo = TestoRecuperoAvvio(RecuperaFileProgramma(programma));
                    } catch (const std::exception& e) {
                        difetto("il secondo avvio non sistema la cartella", caso + ": " + e.what());
                    }
                    ImpostaRegistroGiornali({}, {});
                    const Insieme ora = ContenutoCartella(a);
                    if (!SenzaTemporanei(a)) difetto("file nascosti rimasti", caso);
                    for (const auto& [nome, contenuto] : ora) {
                        if (ancora.count(nome)) continue;
                        if (!Nominato(testo, nome))
                            difetto("file conservato non nominato dal secondo avvio", caso + ": " + nome + "\n" + testo);
                        if (contenuto.empty()) difetto("copia vuota conservata", caso + ": " + nome + "\n" + testo);
                    }
                    if (conclusa && g == Giornale::ComeLasciato) {
                        for (const std::string* t : {&primoTesto, &testo})
                            if (t->find("interrotta") != std::string::npos)
                                difetto("una modifica conclusa detta interrotta", caso + "\n" + *t);
                        if (ora.size() != ancora.size()) difetto("copie di una modifica conclusa conservate", caso + "\n" + testo);
                    }
                    const Insieme conservati = ConservatiNominati(a, testo);
                    for (const auto& [nome, _] : ancora) {
                        std::vector<std::string> gruppo{nome};
                        if (nome == "Lotto.dat" || nome == "Nazionale.dat") gruppo = {"Lotto.dat", "Nazionale.dat"};
                        auto tutti = [&](const Insieme& stato) {
                            return std::all_of(gruppo.begin(), gruppo.end(),
                                               [&](const std::string& f) { return ora.count(f) && ora.at(f) == stato.at(f); });
                        };
                        for (const Insieme* stato : {&prima, static_cast<const Insieme*>(&ancora)}) {
                            const std::string& contenuto = stato->at(nome);
                            if (contenuto.empty() || !suDisco.count(contenuto)) continue;
                            const bool inPosto = ora.count(nome) && ora.at(nome) == contenuto;
                            const bool conservato = std::any_of(conservati.begin(), conservati.end(),
                                                                [&](const auto& k) { return k.second == contenuto; });
                            const bool superato = g == Giornale::ComeLasciato && tutti(stato == &prima ? ancora : prima);
                            if (!inPosto && !conservato && !superato)
                                difetto(std::string(stato == &prima ? "contenuto precedente" : "nuovo contenuto") + " perso",
                                        caso + ": " + nome + "\n" + testo);
                        }
                    }
                }
                if (primoFinito) break;
            }
        }
    }
    EXPECT_GT(stati, 8);
    for (const auto& [tipo, d] : difetti) ADD_FAILURE() << tipo << ": " << d.first << " casi, il primo: " << d.second;
}

// A restore cut short before Nazionale.dat took its new content, whose hidden copy of that
// content is then replaced by something that is no file. The start keeps what stands
// there under a visible name, as it is, and every start after it names it until the
// user removes it.
TEST(RecuperoAvvio, CopiaCheNonEUnFileNominataAOgniAvvio) {
    struct {
        const char* nome;
        std::function<void(const std::string& copia)> metti;
        std::string contenuto;  // what the kept name holds, as ContenutoCartella shows it
    } const casi[] = {
        {"una cartella con un file",
         [](const std::string& c) {
             fs::create_directory(c);
             ScriviFileProva(c + "/dentro.dat", "dell'utente");
         },
         "<cartella>"},
        {"un collegamento", [](const std::string& c) { fs::create_symlink("altrove.dat", c); },
         "<collegamento altrove.dat>"},
    };
    for (const auto& c : casi) {
        ProgrammaConBackup p;
        p.RipristinoInterrotto(3);
        const std::string copia = CopiaNascosta(p.archivio, "Nazionale.dat", true);
        ASSERT_NE(copia, "") << c.nome;
        fs::remove(copia);
        c.metti(copia);
        for (int avvio = 1; avvio <= 3; ++avvio) {
            const std::string testo = p.Avvio();
            EXPECT_NE(testo.find("Archivio/Nazionale.dat.nuovo: "), std::string::npos)
                << c.nome << ", avvio " << avvio << ":\n" << testo;
            const Insieme ora = ContenutoCartella(p.archivio);
            ASSERT_TRUE(ora.count("Nazionale.dat.nuovo")) << c.nome << ", avvio " << avvio;
            EXPECT_EQ(ora.at("Nazionale.dat.nuovo"), c.contenuto) << c.nome;
            for (const auto& [nome, testoVecchio] : p.vecchio) EXPECT_EQ(ora.at(nome), testoVecchio) << c.nome << ": " << nome;
        }
        if (c.contenuto == "<cartella>") {
            EXPECT_EQ(LeggiTutto(p.archivio + "/Nazionale.dat.nuovo/dentro.dat"), "dell'utente");
        }
        fs::remove_all(p.archivio + "/Nazionale.dat.nuovo");
        EXPECT_EQ(p.Avvio(), "") << c.nome;
    }
}

// A restore cut short before Nazionale.dat took its new content, its journal then deleted
// by hand: the start gives every hidden copy whose bytes are not in place a visible name.
// A start that fails after it made some of them visible (a rename or a sync that fails),
// once or twice in a row, names in its error every kept file then in the folder; one
// whose removal of a leftover fails goes on, says so and names them all the same; the
// start after it keeps the rest and names them all.
TEST(RecuperoAvvio, AvvioFallitoNominaIFileConservati) {
    struct {
        const char* nome;
        std::vector<std::pair<std::string, int>> guasti;  // per failing start: its step that fails, and which of them
    } const casi[] = {
        {"seconda ridenominazione", {{"conserva", 2}}},
        {"prima rimozione", {{"scarta", 1}}},
        {"sincronizzazione dopo le copie", {{"sincronizza", 1}}},
        {"seconda ridenominazione, poi la prima", {{"conserva", 2}, {"conserva", 1}}},
        {"terza ridenominazione, poi la prima rimozione", {{"conserva", 3}, {"scarta", 1}}},
    };
    for (const auto& c : casi) {
        ProgrammaConBackup p;
        p.RipristinoInterrotto(3);
        ASSERT_TRUE(fs::remove(p.archivio + "/.qn-giornale"));
        for (const auto& [passo, quale] : c.guasti) {
            const std::string errore = p.AvvioFallito(passo, quale);
            ASSERT_NE(errore.find("guasto simulato"), std::string::npos) << c.nome << ": " << errore;
            if (passo == "scarta") {
                EXPECT_NE(errore.find("I file di lavoro rimasti nella cartella Archivio non sono stati rimossi:\n"),
                          std::string::npos)
                    << c.nome << ": " << errore;
            }
            const auto conservati = p.Conservati();
            EXPECT_FALSE(conservati.empty()) << c.nome << ", " << passo;
            for (const auto& k : conservati)
                EXPECT_NE(errore.find("Archivio/" + k + ": "), std::string::npos)
                    << c.nome << ", " << passo << ": " << k << " non nominato\n" << errore;
        }
        const std::string testo = p.Avvio();
        const Insieme ora = ContenutoCartella(p.archivio);
        EXPECT_EQ(p.Conservati(), (std::vector<std::string>{"Ambi.dat.precedente", "Lotto.dat.precedente",
                                                           "Nazionale.dat.nuovo", "Super.txt.nuovo"}))
            << c.nome;
        for (const auto& k : p.Conservati()) {
            const bool nuovo = k.ends_with(".nuovo");
            const std::string file = k.substr(0, k.rfind('.'));
            EXPECT_EQ(ora.at(k), (nuovo ? p.nuovo : p.vecchio).at(file)) << c.nome << ": " << k;
            EXPECT_NE(testo.find("Archivio/" + k + ": "), std::string::npos) << c.nome << ": " << k << "\n" << testo;
        }
        EXPECT_TRUE(SenzaTemporanei(p.archivio)) << c.nome;
    }
}

// An empty hidden copy holds nothing: whether a save killed at its first write left it
// with no journal (the series archive, under a file size limit that ends the process as
// it writes), or a journal recorded other contents for it, the start removes it, keeps
// nothing under a visible name and names no copy; the files are as before the write.
TEST(RecuperoAvvio, CopiaVuotaRimossaSenzaNominarla) {
    RecordSerie prima{}, aggiunta{};
    prima[0] = 7;
    prima[1] = 45;
    aggiunta[0] = 90;
    struct {
        const char* nome;
        std::function<void(const ProgrammaConBackup&)> interrompi;
        const char* detto;  // what the start's message says, "" for nothing at all
    } const casi[] = {
        {"salvataggio delle serie interrotto alla prima scrittura",
         [&](const ProgrammaConBackup& p) {
             const pid_t figlio = ::fork();
             if (figlio == 0) {
                 const rlimit nessunByte{0, 0};
                 ::setrlimit(RLIMIT_CORE, &nessunByte);
                 ::setrlimit(RLIMIT_FSIZE, &nessunByte);
                 try {
                     AccodaSerie(PercorsoArchivioSerie(p.programma), aggiunta);
                 } catch (...) {
                 }
                 ::_exit(0);
             }
             int stato = 0;
             ::waitpid(figlio, &stato, 0);
             ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << "stato " << stato;
             const std::string copia = CopiaNascosta(p.programma + "/Impostazioni", "Serie", true);
             ASSERT_NE(copia, "");
             ASSERT_EQ(DimensioneFile(copia), 0u);
         },
         ""},
        {"nuovo Super.txt del giornale svuotato",
         [](const ProgrammaConBackup& p) {
             p.RipristinoInterrotto(4);
             const std::string copia = CopiaNascosta(p.archivio, "Super.txt", true);
             ASSERT_NE(copia, "");
             fs::resize_file(copia, 0);
         },
         "il nuovo contenuto di Archivio/Super.txt manca"},
    };
    for (const auto& c : casi) {
        ProgrammaConBackup p;
        const std::string serie = PercorsoArchivioSerie(p.programma);
        AccodaSerie(serie, prima);
        const std::string serieIntera = LeggiTutto(serie);
        c.interrompi(p);
        if (::testing::Test::HasFatalFailure()) return;
        for (int avvio = 1; avvio <= 2; ++avvio) {
            const std::string testo = p.Avvio();
            if (avvio == 1 && *c.detto) {
                EXPECT_NE(testo.find(c.detto), std::string::npos) << c.nome << ":\n" << testo;
            } else {
                EXPECT_EQ(testo, "") << c.nome << ", avvio " << avvio;
            }
            for (const char* k : {".nuovo", ".precedente", ".qn-"})
                EXPECT_EQ(testo.find(k), std::string::npos) << c.nome << ": " << k << "\n" << testo;
            EXPECT_EQ(ContenutoCartella(p.archivio), p.vecchio) << c.nome << ", avvio " << avvio;
            EXPECT_EQ(ContenutoCartella(p.programma + "/Impostazioni"), (Insieme{{"Serie", serieIntera}}))
                << c.nome << ", avvio " << avvio;
        }
    }
}

}  // namespace QN_FILE_PROVA
