#pragma once
// File access shared by the whole program.
//
// Readers never create a missing file. Every rewrite of a user file goes through
// SostituisciFile / SostituisciFiles, a small transaction in the file's folder:
//  1. every new content is written to a fresh temporary file beside its target and synced;
//  2. each old file is kept aside (a hard link, or a synced copy) and the folder is synced;
//  3. a journal naming the set is written, synced and renamed into place: from here on
//     the set is committed and a start after a crash completes it;
//  4. the new files are renamed over the old ones and the folder is synced;
//  5. the old copies are removed, then the journal.
// A failure before step 3 leaves the old set; a failure at step 4 puts the old set back
// (the journal is first turned round, so that a crash during the restore still ends with
// the old set); a failure at step 5 leaves the change done, with a warning, and the
// journal rewritten as that of a change that had finished, naming only the spare copies
// still there (so too when the old set is back but cannot be tidied up). After any
// failure the error says what the next start will do, which is what the journal on disk
// says. RecuperaCartella, run at start and before every replace, settles whatever a crash
// left behind: a journal is rolled forward or back to one whole set, and stray temporary
// files of ours are removed where they hold nothing that is not also in place. The
// journal of a change that had finished goes with its spare copies, and nobody is told of
// an interrupted change; a settle whose own tidying up fails leaves its journal so too. A
// spare copy that still cannot be removed is carried by the journal of the next replace
// in the folder, so that it is never taken for the last copy of a content. The
// journal records the content of every file (size and a hash) before the change and its
// new content: a file holding exactly one of the two is in that state, whatever copy of
// it is there (a program folder copied whole settles as the original would); a file
// found in neither state was changed since, and then a late journal touches neither it
// nor the files that go with it, and keeps its copies.
//
// A replace holds its folder (a lock on the folder) against the replaces of other
// processes, so that two copies of the program saving into one folder never take each
// other's fresh temporary files for leftovers.
//
// Folders other than the program's own are noted, while a replace in them runs, in a
// small register (ImpostaRegistroGiornali), so that the start settles them too.
//
// Our temporary names are hidden and recognisable, so they never mix with the user's
// files: ".<name>.qn-nuovo-XXXXXX" (new content), ".<name>.qn-vecchio-XXXXXX" (old content)
// and ".qn-giornale" (the journal).

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn {

class ErroreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which set a start will leave after a replace that could neither finish nor restore.
enum class VersoRecupero { Avanti, Indietro };

// A replace failed and the old set could not be put back either: the files of the set
// are out of step until the next start (or the next replace in that folder), which
// completes the change (Avanti) or restores the old files (Indietro) as the journal left
// in the folder says.
class ErroreRipristino : public ErroreFile {
public:
    ErroreRipristino(const std::string& messaggio, VersoRecupero verso) : ErroreFile(messaggio), verso_(verso) {}
    VersoRecupero verso() const { return verso_; }

private:
    VersoRecupero verso_;
};

bool EsisteFile(const std::string& percorso);
// Size in bytes; nullopt when the file does not exist.
std::optional<std::uintmax_t> DimensioneFile(const std::string& percorso);

// Whole content in one open, one read, one close. A missing file reads as empty; a
// folder where a file is expected, or a read error, throws ErroreFile naming the path.
std::string LeggiTutto(const std::string& percorso);
// Bytes [scarto, scarto + quanti) in one open, one read, one close; shorter at the end of file.
std::string LeggiBlocco(const std::string& percorso, std::uintmax_t scarto, std::size_t quanti);

// A change that is done. `avviso` is empty when nothing of it is left over; otherwise it
// says what could not be tidied up afterwards, which the next start finishes.
struct ModificaEseguita {
    std::string avviso;
};

// Replaces `percorso` with `contenuto` (the transaction above, for a set of one file).
// The file keeps its permission bits; a new file gets rw-r--r--. Throws ErroreFile when
// the old file is left as it was, ErroreRipristino when it could not be put back; once
// the new file is in place it returns, with a warning when the tidying up failed (the
// warning names a hidden old copy left behind).
ModificaEseguita SostituisciFile(const std::string& percorso, std::string_view contenuto);

// Replaces several files of one folder together: after a failure or a crash at any step
// they are all old or all new. Throws std::invalid_argument when the files are not in
// one folder or a name repeats; otherwise as SostituisciFile.
// A start that finds a file of an interrupted set changed since leaves that file as it
// is, with the files that go with it: by default the whole set; with `legati`, each file
// goes by itself except the files named together in one of its lists (paths as in
// `files`), so that the other files of the set still settle.
ModificaEseguita SostituisciFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                  const std::optional<std::vector<std::vector<std::string>>>& legati = std::nullopt);

// A file of a new folder that takes the bytes of another file: its name in the folder
// (as for CreaCartella) and the path of the file copied.
struct CopiaFile {
    std::string nome;
    std::string sorgente;
};

// Creates the folder `cartella` holding `files` (name, content) and `copie`, all or
// nothing: the files are written into a hidden temporary folder beside it, synced, and
// that folder is renamed into place. A name may hold "/" to put the file in a subfolder,
// created with it ("Archivio/Lotto.dat"). A copy is read and written a block at a time,
// so a file of any size is never held in memory; its source must be a regular file (a
// symbolic link is never followed). An existing `cartella` is never replaced: ErroreFile.
// A file that cannot be read or written throws ErroreFile naming it, and nothing is left.
void CreaCartella(const std::string& cartella, const std::vector<std::pair<std::string, std::string>>& files,
                  const std::vector<CopiaFile>& copie = {});

// A copy an interrupted replace keeps of one file of its set: the file's new content, or
// its content before the change.
struct CopiaRiserva {
    std::string file;    // the name of the file of the set
    bool nuovo = false;  // the new content (true) or the content before the change
    std::string nome;    // the name it is kept under in the folder; empty for one that is missing
    bool registrata = true;  // it holds what the journal recorded
    // Its bytes were held against what the journal recorded. A copy found with no record to
    // hold it against (no journal, a journal set aside, one kept by an earlier start) may be
    // only part of that content: a save cut short before it wrote its journal leaves one so.
    bool verificata = true;
    bool operator==(const CopiaRiserva&) const = default;
};

// What a kept copy is, for the messages: "il nuovo contenuto di <cartella>/<file>", "una
// copia diversa da quella registrata per ...", "una copia, forse incompleta, del nuovo
// contenuto di ...".
std::string DescriviCopia(const std::string& cartella, const CopiaRiserva& k);

struct EsitoRecupero {
    enum class Azione { Nessuna, Completata, Annullata } azione = Azione::Nessuna;
    std::vector<std::string> files;     // the names of the set the journal named
    std::vector<std::string> lasciati;  // of those, the ones left as they are
    std::vector<std::string> cambiati;  // of those, the ones changed since: left as they are, with the files that go with them
    std::vector<CopiaRiserva> nonConformi;  // copies missing, or not what the journal recorded
    std::vector<CopiaRiserva> conservati;   // copies whose content is not in place, kept under a visible name
    std::string giornaleConservato;  // a journal that could not be acted upon, set aside under this visible name
    std::string motivoGiornale;      // ... and why
    // Hidden copies found with no journal that covers them (a journal deleted by hand, a
    // save cut short before its journal), whose bytes are not in place: kept under a
    // visible name.
    std::vector<CopiaRiserva> senzaGiornale;
    // What an earlier settle kept under a visible name and is still in the folder: copies
    // ("Super.txt.nuovo") and journals set aside ("qn-giornale.conservato").
    std::vector<CopiaRiserva> rimasti;
    std::vector<std::string> giornaliRimasti;
    std::vector<std::string> rimossi;   // stray temporary files and folders removed
    // The journal was that of a change that had finished (done, or undone after a failure)
    // whose tidying up failed: it named only spare copies, which went with it as leftovers
    // do (`rimossi`); no file of a set was touched, and `azione` stays Nessuna.
    bool giornaleConcluso = false;
    // What could not be tidied up (a removal that failed): the folder is settled, and the
    // next settle removes what is left. Empty when nothing is left.
    std::string avviso;
    // True when the folder holds a kept file, of this settle or of an earlier one.
    bool conservaFile() const {
        return !giornaleConservato.empty() || !conservati.empty() || !senzaGiornale.empty() || !rimasti.empty() ||
               !giornaliRimasti.empty();
    }
    // True when there is something to tell the user.
    bool daRiferire() const { return azione != Azione::Nessuna || conservaFile() || !avviso.empty(); }
};
// Settles what an interrupted replace left in `cartella` (see above). A missing folder
// needs nothing. The files of a set are settled in the journal's direction, each group
// of files that go together as a whole, when every file of the group holds exactly the
// journal's state before or after the change and every copy a settle would install is
// what the journal recorded; otherwise the set is settled backwards where the copies of
// the old contents are whole, and what cannot be settled is left as it is. A copy whose
// content is not in place is never removed unless its settle makes it obsolete: it is
// kept under a visible name ("Lotto.dat.nuovo", "Lotto.dat.precedente") and named in the
// result. A journal that records no contents, or that is no regular file of a few lines,
// touches nothing: it is set aside under a visible name, the copies first. With no
// journal, a hidden copy goes only where its bytes are also in place under its file's own
// name; any other is kept under a visible name. An empty copy holds nothing: it goes,
// and is never kept nor named. The kept files already in the folder (a folder that stood
// in place of a copy included) are named in the result at every settle, until the user
// removes or renames them. The journal of a change that had finished goes with its spare
// copies, and the result says no change was completed or undone (`giornaleConcluso`).
// Whatever step a crash or a failure cuts short, no copy is ever left with neither its
// journal nor a visible name. A removal that fails once the files are settled (the
// journal, a spare copy, a leftover) only leaves something to tidy up: the result says
// what (`avviso`), and the journal stays, as that of a change that had finished, as long
// as a copy it names does. Throws ErroreFile naming the file when the folder cannot be
// put in order (a damaged journal, a rename or a sync that fails); the files are then
// left as they are, and the error names every file kept under a visible name in the
// folder, those the settle kept before it failed included.
EsitoRecupero RecuperaCartella(const std::string& cartella);

// The register of folders that may hold a journal: the file `percorso` (read now), one
// folder per line. Replaces in its own folder and in `escluse` (the folders the start
// settles anyway) are not noted; an empty `percorso` notes nothing. A missing folder of
// the register notes nothing either.
void ImpostaRegistroGiornali(const std::string& percorso, const std::vector<std::string>& escluse);
// The folders the register holds.
std::vector<std::string> CartelleAnnotate();
// Takes `cartelle` (as CartelleAnnotate names them) out of the register. Throws
// ErroreFile when the register cannot be rewritten.
void CancellaAnnotazioni(const std::vector<std::string>& cartelle);

// True for the names of our temporary files and folders and of the journal.
bool NomeTemporaneo(std::string_view nome);

// Test hook: called with the name of each step of a replace just before the step runs
// ("sincronizza file", "scritto", "riserva", "giornale", "sostituzione", "sostituito",
// "sincronizza", "ripristino", "conserva", "scarta" (a spare copy or a leftover the start
// drops), "pulizia" (the journal's removal), "rimozione", "concluso"); every rename, removal
// and sync of the start's settle comes after one. A hook that throws makes that step fail,
// a hook that ends the process is a crash at that point.
void ImpostaPuntoGuasto(std::function<void(std::string_view passo)> hook);
// Calls that hook, for the steps of other file work ("pulizia" of a backup removal; "blocco
// apri", "blocco prendi", "blocco riempi" and "blocco tieni" of taking the program folder's
// lock, where a hook that throws makes the open, the lock or the write fail).
void PuntoGuasto(std::string_view passo);

// What identifies a content: its size and a 64-bit hash of its bytes, "size:hash" in
// hexadecimal (the replace's journal records contents so).
std::string ImprontaContenuto(std::string_view contenuto);

// Splits text into lines, dropping "\n" / "\r\n" endings.
std::vector<std::string> DividiRighe(std::string_view testo);

}  // namespace qn
