#include "services/Backup.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>

#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"

namespace qn {
namespace fs = std::filesystem;

namespace {

// '*' any run of characters, '?' one character; "*.*" matches every name.
bool Corrisponde(std::string_view nome, std::string_view filtro) {
    if (filtro == "*.*" || filtro == "*") return true;
    std::size_t n = 0, f = 0, stella = std::string_view::npos, ripresa = 0;
    while (n < nome.size()) {
        if (f < filtro.size() && (filtro[f] == '?' || filtro[f] == nome[n])) {
            ++n;
            ++f;
        } else if (f < filtro.size() && filtro[f] == '*') {
            stella = f++;
            ripresa = n;
        } else if (stella != std::string_view::npos) {
            f = stella + 1;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    while (f < filtro.size() && filtro[f] == '*') ++f;
    return f == filtro.size();
}

// The program's own files of an "Archivio" folder (the archive pair, the top-delay files,
// Super.txt) whose names match `filtro`, in name order: each a regular file (a symbolic
// link is never followed) no larger than such a file can be; any other file of the folder
// is left where it is. `etichetta` goes before a file's name in a refusal
// ("21_8_2026_BK/Archivio/"). ErroreFile, naming the file, for one that is not so.
std::vector<std::pair<std::string, std::string>> FileDelProgramma(const fs::path& archivio, const std::string& etichetta,
                                                                  std::string_view filtro = "*.*") {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    for (const std::string& file : FileAggiornati()) {
        if (!Corrisponde(file, filtro)) continue;
        const fs::path percorso = archivio / file;
        const fs::file_status stato = fs::symlink_status(percorso, ec);
        if (!fs::exists(stato)) continue;
        const std::string quale = etichetta + file;
        if (fs::is_symlink(stato)) throw ErroreFile(quale + " è un collegamento, non un file del programma");
        if (!fs::is_regular_file(stato)) throw ErroreFile(quale + " non è un file");
        auto troppoGrande = [&](std::uintmax_t byte) {
            return ErroreFile(quale + " è troppo grande: " + std::to_string(byte) + " byte, al più " +
                              std::to_string(LimiteFileScaricato));
        };
        // The size first: a huge file is refused before a byte of it is read.
        const std::uintmax_t dimensione = DimensioneFile(percorso.string()).value_or(0);
        if (dimensione > static_cast<std::uintmax_t>(LimiteFileScaricato)) throw troppoGrande(dimensione);
        // One byte more than it had tells a file that grew while it was read.
        std::string dati = LeggiBlocco(percorso.string(), 0, static_cast<std::size_t>(dimensione) + 1);
        if (dati.size() > dimensione) throw ErroreFile(quale + " è cambiato durante la lettura");
        files.emplace_back(file, std::move(dati));
    }
    return files;
}

const std::string* Contenuto(const std::vector<std::pair<std::string, std::string>>& files, std::string_view nome) {
    for (const auto& [n, d] : files)
        if (n == nome) return &d;
    return nullptr;
}

// The first fault of the program's files `files` of an "Archivio" folder that holds
// Lotto.dat, checked as the update checks what it fetches; `etichetta` goes before a
// file's name. A missing Nazionale.dat is an empty one.
std::optional<std::string> GuastoFile(const std::vector<std::pair<std::string, std::string>>& files,
                                      const std::string& etichetta) {
    auto percorso = [&](std::string_view file) { return etichetta + std::string(file); };
    const std::string* lotto = Contenuto(files, "Lotto.dat");
    if (!lotto) return std::nullopt;
    if (lotto->size() % DimensioneRecordEstrazione != 0)
        return percorso("Lotto.dat") + ": " + std::to_string(lotto->size()) +
               " byte, non un numero intero di estrazioni da " + std::to_string(DimensioneRecordEstrazione) + " byte";
    const std::string* nazionale = Contenuto(files, "Nazionale.dat");
    const std::string vuoto;
    if (!nazionale) nazionale = &vuoto;
    if (nazionale->size() % DimensioneRecordNazionale != 0)
        return percorso("Nazionale.dat") + ": " + std::to_string(nazionale->size()) +
               " byte, non un numero intero di estrazioni da " + std::to_string(DimensioneRecordNazionale) + " byte";
    if (auto g = VerificaArchivio(*lotto, *nazionale, {percorso("Lotto.dat"), percorso("Nazionale.dat")})) return g->testo();
    for (const auto& [n, d] : files)
        if (auto motivo = VerificaTestoArchivio(n, d)) return percorso(n) + " " + *motivo;
    return std::nullopt;
}


}  // namespace

std::string NomeCartellaBackup(const Data& d) {
    return std::to_string(d.Giorno) + "_" + std::to_string(d.Mese) + "_" + std::to_string(d.Anno) + "_BK";
}

bool NomeDiBackup(std::string_view nome) { return nome.size() >= 3 && nome.substr(nome.size() - 3) == "_BK"; }

RisultatoBackup rgbCopyFiles(const std::string& sorgente, const std::string& destinazione, std::string_view filtro,
                             std::string_view nomeCartella) {
    RisultatoBackup r;
    r.cartella = fs::path(destinazione).lexically_normal().string();
    while (r.cartella.size() > 1 && r.cartella.back() == '/') r.cartella.pop_back();
    std::error_code ec;
    if (fs::exists(r.cartella, ec)) {
        r.esito = EsitoBackup::GiaPresente;
        return r;
    }
    std::vector<std::pair<std::string, std::string>> files;
    // Exactly the files a restore takes, read as a restore reads them.
    if (fs::is_directory(sorgente, ec)) files = FileDelProgramma(sorgente, "Archivio/", filtro);
    if (files.empty()) {
        r.esito = EsitoBackup::NessunFile;
        return r;
    }
    // The copy is checked as it will be stored, and as a restore will check it.
    if (auto g = GuastoFile(files, "Archivio/"))
        throw ErroreArchivio("l'archivio è danneggiato e non è stato copiato: " + *g);
    // The user's own files of the folder come along as they are (a restore leaves them
    // out), whatever their size: copied a block at a time, never held in memory. A link, a
    // folder or any other entry that is no plain file is passed over, and so are the
    // temporary files of a replace under way; a file that cannot be read fails the backup,
    // naming it.
    std::string sotto(nomeCartella);
    while (!sotto.empty() && sotto.back() == '/') sotto.pop_back();
    auto dentro = [&](const std::string& nome) { return sotto.empty() ? nome : sotto + "/" + nome; };
    std::vector<CopiaFile> copie;
    for (fs::directory_iterator i(sorgente, ec), fine; !ec && i != fine; i.increment(ec)) {
        const std::string nome = i->path().filename().string();
        if (!Corrisponde(nome, filtro) || NomeTemporaneo(nome)) continue;
        if (std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first == nome; })) continue;
        std::error_code e;
        const fs::file_status stato = fs::symlink_status(i->path(), e);
        if (e) throw ErroreFile("Impossibile leggere Archivio/" + nome + ": " + e.message());
        if (!fs::is_regular_file(stato)) continue;
        copie.push_back({dentro(nome), i->path().string()});
    }
    if (ec) throw ErroreFile("Impossibile leggere la cartella " + sorgente + ": " + ec.message());

    for (auto& [nome, _] : files) nome = dentro(nome);
    CreaCartella(r.cartella, files, copie);
    r.esito = EsitoBackup::Creato;
    return r;
}

RisultatoBackup CreaBackup(const std::string& cartellaArchivio, const std::string& cartellaGenitore, const Data& ultima) {
    std::error_code ec;
    fs::create_directories(cartellaGenitore, ec);
    if (ec) throw ErroreFile("Impossibile creare la cartella " + cartellaGenitore + ": " + ec.message());
    return rgbCopyFiles(cartellaArchivio, (fs::path(cartellaGenitore) / NomeCartellaBackup(ultima)).string(), "*.*",
                        "Archivio");
}

RisultatoBackup ConservaArchivio(const std::string& cartellaArchivio, const std::string& cartellaGenitore,
                                 const Data& ultima) {
    std::error_code ec;
    fs::create_directories(cartellaGenitore, ec);
    if (ec) throw ErroreFile("Impossibile creare la cartella " + cartellaGenitore + ": " + ec.message());
    const std::string base = NomeCartellaBackup(ultima);
    const std::string radice = base.substr(0, base.size() - 3);  // without "_BK"
    std::optional<std::vector<std::pair<std::string, std::string>>> attuali;
    for (int k = 1;; ++k) {
        const std::string nome = k == 1 ? base : radice + "_" + std::to_string(k) + "_BK";
        const fs::path cartella = fs::path(cartellaGenitore) / nome;
        if (!fs::exists(fs::symlink_status(cartella, ec))) {
            RisultatoBackup r = rgbCopyFiles(cartellaArchivio, cartella.string(), "*.*", "Archivio");
            // Taken meanwhile by someone else: the next name.
            if (r.esito != EsitoBackup::GiaPresente) return r;
            continue;
        }
        // A backup of this name that already holds this very archive is its copy.
        if (!attuali) attuali = FileDelProgramma(cartellaArchivio, "Archivio/");
        if (fs::is_directory(fs::symlink_status(cartella / "Archivio", ec))) {
            try {
                if (FileDelProgramma(cartella / "Archivio", nome + "/Archivio/") == *attuali && !attuali->empty())
                    return {EsitoBackup::GiaPresente, fs::path(cartella).lexically_normal().string(), {}};
            } catch (const ErroreFile&) {
                // Not a copy of it: the next name.
            }
        }
    }
}

RisultatoBackup BackupAutomatico(const std::string& cartellaProgramma, const Data& ultima) {
    RisultatoBackup r = CreaBackup((fs::path(cartellaProgramma) / "Archivio").string(),
                                   (fs::path(cartellaProgramma) / "Backup").string(), ultima);
    if (r.esito == EsitoBackup::GiaPresente) r.guasto = VerificaBackup(r.cartella).value_or(std::string());
    return r;
}

std::string DomandaCreaBackup(const Data& d) {
    return "Eseguire il backup aggiornato\nall'estrazione del " + TestoData(d);
}

std::string MessaggioBackupEseguito(std::string_view nomeCartella, std::string_view cartellaGenitore) {
    return "Il Backup è stato eseguito con successo \nE' stata creata la nuova cartella " + std::string(nomeCartella) +
           "\nal seguente indirizzo: " + std::string(cartellaGenitore);
}

std::string TestoBackupNonUtilizzabile(std::string_view cartella, std::string_view motivo) {
    return "la cartella " + std::string(cartella) + " esiste già e non contiene un backup che si possa ripristinare:\n" +
           std::string(motivo) +
           "\nL'archivio attuale non ha quindi una copia di backup: rinominare o spostare quella cartella, oppure "
           "creare un backup in un'altra cartella da Utilità, Gestione Backup..., Backup.";
}

std::string TestoNessunFile(std::string_view filtro) { return "Nessun file " + std::string(filtro) + " trovato."; }

std::string TestoArchivioConservato(std::string_view cartellaBackup) {
    return "L'archivio precedente è stato conservato nella cartella di backup\n" + std::string(cartellaBackup) +
           "\nSi ripristina da Utilità, Gestione Backup..., Backup, scheda \"Ripristina Backup\".";
}

namespace {

// The files a restore takes from the backup `cartellaBackup` (see FileDelProgramma).
std::vector<std::pair<std::string, std::string>> FileDelBackup(const std::string& cartellaBackup) {
    const std::string nome = fs::path(cartellaBackup).filename().string();
    const fs::path archivio = fs::path(cartellaBackup) / "Archivio";
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(archivio, ec)))
        throw ErroreFile("Il backup " + nome + " non contiene la cartella Archivio");
    return FileDelProgramma(archivio, nome + "/Archivio/");
}

// The first fault of the files of a backup, checked as the update checks what it fetches.
std::optional<std::string> GuastoBackup(const std::string& cartellaBackup,
                                        const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string nome = fs::path(cartellaBackup).filename().string();
    const std::string* lotto = Contenuto(files, "Lotto.dat");
    if (!lotto || lotto->empty())
        return "Il backup " + nome + " non contiene le estrazioni: manca " + nome + "/Archivio/Lotto.dat";
    return GuastoFile(files, nome + "/Archivio/");
}

}  // namespace

std::optional<std::string> VerificaBackup(const std::string& cartellaBackup) {
    try {
        return GuastoBackup(cartellaBackup, FileDelBackup(cartellaBackup));
    } catch (const ErroreFile& e) {
        return std::string(e.what());
    }
}

ModificaEseguita RipristinaBackup(const std::string& cartellaBackup, const std::string& cartellaArchivio) {
    // The bytes written are the bytes checked.
    auto files = FileDelBackup(cartellaBackup);
    if (auto guasto = GuastoBackup(cartellaBackup, files)) throw ErroreFile(*guasto);
    // The archive pair goes in as a pair: a backup without national draws empties the
    // national archive with it.
    if (!Contenuto(files, "Nazionale.dat")) files.emplace_back("Nazionale.dat", std::string());
    std::error_code ec;
    fs::create_directories(cartellaArchivio, ec);
    for (auto& [nome, _] : files) nome = (fs::path(cartellaArchivio) / nome).string();
    return SostituisciFiles(files, FileLegatiArchivio(fs::path(cartellaArchivio).string()));
}

std::vector<std::string> CartelleBackup(const std::string& cartella) {
    std::vector<std::string> c;
    std::error_code ec;
    fs::directory_iterator it(cartella, ec);
    if (ec) return c;
    for (const auto& voce : it) {
        const std::string nome = voce.path().filename().string();
        std::error_code e2;
        if (voce.is_directory(e2) && NomeDiBackup(nome)) c.push_back(voce.path().string());
    }
    std::sort(c.begin(), c.end());
    return c;
}

ModificaEseguita EliminaBackup(const std::string& cartellaBackup) {
    const fs::path p = fs::path(cartellaBackup).lexically_normal();
    const std::string nome = p.filename().string();
    if (!NomeDiBackup(nome)) throw std::invalid_argument("EliminaBackup: non è una cartella di backup: " + cartellaBackup);
    std::error_code ec;
    if (!fs::is_directory(p, ec)) throw ErroreFile("La cartella " + p.string() + " non esiste");
    // Out of sight first, under a name the program takes for a leftover of its own: a
    // removal cut short never leaves a folder that looks like a whole backup.
    std::random_device caso;
    std::string nascosta;
    do {
        nascosta = (p.parent_path() / ("." + nome + ".qn-vecchio-" + std::to_string(caso() % 900000 + 100000))).string();
    } while (fs::exists(nascosta, ec));
    fs::rename(p, nascosta, ec);
    if (ec) throw ErroreFile("Impossibile eliminare la cartella " + p.string() + ": " + ec.message());
    ModificaEseguita esito;
    try {
        PuntoGuasto("pulizia");
        fs::remove_all(nascosta, ec);
        if (ec) esito.avviso = "Impossibile rimuovere " + nascosta + ": " + ec.message();
    } catch (const std::exception& e) {
        esito.avviso = "Impossibile rimuovere " + nascosta + ": " + e.what();
    }
    return esito;
}

int SvuotaBackup(const std::string& cartella, std::vector<std::string>* avvisi) {
    int rimossi = 0;
    for (const std::string& c : CartelleBackup(cartella)) {
        ModificaEseguita esito = EliminaBackup(c);
        if (avvisi && !esito.avviso.empty()) avvisi->push_back(std::move(esito.avviso));
        ++rimossi;
    }
    return rimossi;
}

}  // namespace qn
