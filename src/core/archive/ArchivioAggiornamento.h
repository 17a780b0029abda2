#pragma once
// The whole-archive update from the update server: the check file, the names of the
// files on the server, and the checks a downloaded archive must pass before it may
// replace the local one.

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
// nullopt (the update ends with TestoErroreAggiornamento) when the day is 0, when a
// field of the date is not a whole number, or when the three do not form a real date.
std::optional<FileControllo> LeggiFileControllo(std::string_view testo);

// "Archivio Estrazioni aggiornato al  d/m/yyyy\nVuoi prelevare l'aggiornamento?"
std::string DomandaAggiornamento(const FileControllo& f);

// The one reader of the check file for every update command (the whole archive, the
// backup check, the SuperEnalotto archive): the first three values must be whole numbers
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

// Checks a downloaded Lotto.dat / Nazionale.dat pair: sizes a whole number of records
// (106 and 18 bytes), one national record for each draw from 7440 on, every draw as
// VerificaArchivio wants it, and at least as many draws as the local archive
// (`estrazioniLocali`), so that an older server copy never drops local draws.
EsitoVerificaArchivio VerificaArchivioScaricato(std::string_view lotto, std::string_view nazionale,
                                                int32_t estrazioniLocali);

// The Lotto history of a downloaded pair against the local one: every draw of the local
// Lotto.dat comes back at its place with the same date and the same numbers of every
// wheel, and so does its national record. The first draw that does not, named by its
// local date ("Estrazione del 05/11/1966 diversa da quella dell'archivio"), or nullopt.
std::optional<std::string> VerificaStoriaLotto(std::string_view lotto, std::string_view nazionale,
                                               std::string_view lottoLocale, std::string_view nazionaleLocale);

// Checks every file fetched by the update (name, content), each by its own format, before
// anything is replaced: every file of FileAggiornati present; Lotto.dat and Nazionale.dat
// as VerificaArchivioScaricato wants them (never fewer draws than the local `lottoLocale`)
// and as VerificaStoriaLotto wants them against the local pair; Super.txt in its format and, against the local
// one (`superLocale`, its text), as VerificaSuperScaricato wants it: never shorter, and
// the local draws unchanged; each top-delay file made of at most QuantiGruppiTop lines of
// its RigaTopRitardo layout (empty lines allowed). The first fault refuses the whole
// update; `motivo` names the file and its line or draw.
EsitoVerificaArchivio VerificaAggiornamento(const std::vector<std::pair<std::string, std::string>>& files,
                                            std::string_view lottoLocale, std::string_view nazionaleLocale,
                                            std::string_view superLocale);

}  // namespace qn
