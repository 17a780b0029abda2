#pragma once
// The whole-archive update from the update server: the check file, the names of the
// files on the server, the checks that refuse a damaged download, and what a sound copy
// would take away from the local archive (which the user is asked about).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/Record.h"

namespace qn {

inline constexpr std::string_view PercorsoFileControllo = "/download/backup.txt";
inline constexpr std::string_view CartellaRemotaArchivio = "/Download/Archivio/";

// The check file: day, month and year of the last draw of the published archive and a
// fourth field, separated by commas or line breaks.
struct FileControllo {
    Data data;
    std::string quarto;  // not used by the update; empty when absent
};
// The reader of the commands that replace the archive with the published copy (the whole
// archive, the SuperEnalotto archive): they offer the copy whatever its date, since it
// may mend a local draw. nullopt (the update ends with TestoErroreAggiornamento) when the
// day is 0 or when a field of the date is not a whole number. The date is only shown in
// the question, as the server writes it: the published files are checked by their own
// formats.
std::optional<FileControllo> LeggiFileControllo(std::string_view testo);

// "Archivio Estrazioni aggiornato al  d/m/yyyy\nVuoi prelevare l'aggiornamento?"
std::string DomandaAggiornamento(const FileControllo& f);

// The reader of the check file for the backup window's check: the first three values must be whole numbers
// and the fourth, when present, is kept as it is. A day 0, or a date not after the last
// local draw `ultimaLocale`, means the local archive is up to date; only a real date after
// it means that the server has newer draws.
enum class StatoControllo { Nuovo, Aggiornato, NonValido };
struct EsitoControllo {
    StatoControllo stato = StatoControllo::NonValido;
    FileControllo file;  // the date read (day 0 as it is) and the fourth value
};
EsitoControllo ConfrontaFileControllo(std::string_view testo, const Data& ultimaLocale);
// "Archivio già aggiornato all'estrazione del " and the date, d/m/yyyy.
std::string TestoArchivioAggiornato(const Data& ultimaLocale);

// The check of one text file of the folder "Archivio" by its own format: "Super.txt" as
// VerificaTestoSuper wants it (its lines, real dates strictly ascending), each top-delay file made of at most QuantiGruppiTop lines of its
// RigaTopRitardo layout (empty lines allowed). The fault ("non è un archivio del
// Superenalotto (riga 3): le date non sono in ordine"), or nullopt when the file is sound or is not one of them.
std::optional<std::string> VerificaTestoArchivio(std::string_view nome, std::string_view testo);

// The files of the folder "Archivio" that the update fetches and replaces, in name order.
// They are the files the program owns there; any other file of the folder (the user's
// notes, say) is never fetched nor touched.
const std::vector<std::string>& FileAggiornati();
// How the files of the folder `cartellaArchivio` settle at a start after an interrupted
// replace of several of them: the archive pair (Lotto.dat, Nazionale.dat) together, every
// other file by itself. For SostituisciFiles.
std::vector<std::vector<std::string>> FileLegatiArchivio(const std::string& cartellaArchivio);

// Largest body accepted from the server: a few times the size of the real archive files
// (Lotto.dat, the largest, holds about 1.2 MB), and a few KB for the check file.
inline constexpr std::int64_t LimiteFileScaricato = 8 * 1024 * 1024;
inline constexpr std::int64_t LimiteFileControllo = 64 * 1024;

// The name on the server of a file of the local folder: the local name without its last
// three characters, then "txt" ("Lotto.dat" -> "Lotto.txt"; "Super.txt" stays).
std::string NomeRemoto(std::string_view nomeLocale);
// "/Download/Archivio/" + NomeRemoto.
std::string PercorsoRemoto(std::string_view nomeLocale);

struct EsitoVerificaArchivio {
    bool valido = false;
    std::string motivo;        // why the copy is refused
    int32_t estrazioni = 0;    // draws of the copy
    Data ultima;               // its last draw's date
};

// Checks a downloaded Lotto.dat / Nazionale.dat pair for damage: sizes a whole number of
// records (106 and 18 bytes), not empty, one national record for each draw from 7440 on,
// every draw as VerificaArchivio wants it. A refusal names the file as the server names it
// ("Lotto.txt scaricato") and what it holds; where the two disagree on the number of draws,
// the one that is short. How it differs from the local pair is ConfrontaCopiaLotto's: a
// sound copy is never refused for what it lacks or changes.
EsitoVerificaArchivio VerificaArchivioScaricato(std::string_view lotto, std::string_view nazionale);

// Checks every file fetched by the update (name, content), each by its own format, before
// anything is replaced: every file of FileAggiornati present; Lotto.dat and Nazionale.dat
// as VerificaArchivioScaricato wants them; Super.txt in its format; each top-delay file
// made of at most QuantiGruppiTop lines of its RigaTopRitardo layout (empty lines
// allowed). The first fault refuses the whole update; `motivo` names the file as the server
// names it and its line or draw.
EsitoVerificaArchivio VerificaAggiornamento(const std::vector<std::pair<std::string, std::string>>& files);

// What a sound copy from outside would take away from a local archive if it replaced it:
// the local draws it lacks, the local draws it holds changed, and the date of the first
// local draw that is lost either way (the earliest in the local archive).
struct PerditaCopia {
    int32_t mancanti = 0;
    int32_t diverse = 0;
    Data prima;  // meaningful only when something is lost
    bool nessuna() const { return mancanti == 0 && diverse == 0; }
    friend bool operator==(const PerditaCopia&, const PerditaCopia&) = default;
};

// A copy of the Lotto pair against the local pair, draw by draw at the same place (the
// place is a Lotto draw's identity): a local draw past the copy's end is lacking; one
// whose date or numbers of any wheel differ, or whose national numbers differ, is
// changed. The national record's own copy of the draw index is bookkeeping, not part of
// the draw. Draws the copy adds at the end take nothing away.
PerditaCopia ConfrontaCopiaLotto(std::string_view lotto, std::string_view nazionale, std::string_view lottoLocale,
                                 std::string_view nazionaleLocale);

// A copy of Super.txt against the local text, draw by draw by date: a local draw whose
// date the copy lacks is lacking; one whose numbers, Jolly or SuperStar differ is changed.
// A damaged local line is no draw and binds nothing; the copy's own lines are taken as
// VerificaTestoSuper reads them (only what is sound is compared).
PerditaCopia ConfrontaCopiaSuper(std::string_view testo, std::string_view locale);

// What the whole-archive update would take away: from the Lotto pair and from Super.txt.
struct PerditaAggiornamento {
    PerditaCopia lotto;
    PerditaCopia super;
    bool nessuna() const { return lotto.nessuna() && super.nessuna(); }
};
// The files of the update (as VerificaAggiornamento takes them, already checked) against
// the local texts of the same files.
PerditaAggiornamento ConfrontaAggiornamento(const std::vector<std::pair<std::string, std::string>>& files,
                                            std::string_view lottoLocale, std::string_view nazionaleLocale,
                                            std::string_view superLocale);

// One line for what a copy takes from one archive (`archivio`, "del Lotto"), e.g.
// "Archivio del Lotto: nella copia pubblicata mancano 3 estrazioni dell'archivio attuale e
// 1 è diversa; la prima che differisce è quella del 21/08/2026."; empty when nothing is lost.
std::string TestoPerdita(std::string_view archivio, const PerditaCopia& p);

// The question asked before a copy that loses draws replaces the local archive: what is
// lost from each archive and that the current one is kept as a backup first.
std::string DomandaPerdita(const PerditaAggiornamento& p);

}  // namespace qn
