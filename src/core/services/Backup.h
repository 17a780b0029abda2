#pragma once
// Backups of the draw archive: a folder named after the last archived draw
// (day_month_year_BK, no leading zeros) holding a folder "Archivio" with a copy of every
// plain file of the program's "Archivio": the program's own (the archive pair, the
// top-delay files, Super.txt), which are exactly the files a restore takes, and any
// other the user keeps there, whatever its size.
//
// A backup is written into a hidden temporary folder (whose name does not end in "_BK")
// and renamed into place only when whole, never over an existing folder; an archive that
// fails its check is never copied. A restore checks the backup first and replaces the
// archive's files all together, so a failure leaves the old archive whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"
#include "common/File.h"

namespace qn {

// "7_11_2004_BK" for the draw of 07/11/2004.
std::string NomeCartellaBackup(const Data& ultimaEstrazione);
// A folder is a backup when its name ends in "_BK", compared exactly.
bool NomeDiBackup(std::string_view nome);

enum class EsitoBackup {
    Creato,       // the new backup folder is whole
    GiaPresente,  // a folder of that name exists: nothing was written
    NessunFile,   // no file to copy: nothing was written
};
struct RisultatoBackup {
    EsitoBackup esito = EsitoBackup::Creato;
    std::string cartella;  // the backup folder (created or already there)
    // BackupAutomatico, GiaPresente: why the folder there is no backup a restore takes
    // (VerificaBackup), so that the archive has no copy; empty when it is one.
    std::string guasto;
};

// Copies the files of `sorgente` whose names match `filtro` ("*.*", "*.dat": '*' and '?'
// as wildcards) into `destinazione`/`nomeCartella`, the whole of `destinazione` appearing
// at once. One of the program's own files that is a symbolic link, no regular file or too
// large refuses the copy with ErroreFile naming it. Every other plain file is copied as
// it is, whatever its size, a block at a time; one that cannot be read refuses the copy
// with ErroreFile naming it. Links, folders and other entries that are no plain file are
// passed over, and so are the temporary files of a replace (NomeTemporaneo).
// With Lotto.dat among them the program's files must pass the check a restore makes
// (ErroreArchivio otherwise); a failure to write throws ErroreFile and leaves nothing behind.
RisultatoBackup rgbCopyFiles(const std::string& sorgente, const std::string& destinazione, std::string_view filtro,
                             std::string_view nomeCartella);

// The backup of `cartellaArchivio` as of `ultima`, inside `cartellaGenitore` (created when
// missing): the one procedure of the backup window and of the automatic backup.
RisultatoBackup CreaBackup(const std::string& cartellaArchivio, const std::string& cartellaGenitore, const Data& ultima);
// The automatic backup at start: the program's "Archivio" into its "Backup". A folder of
// the backup's name already there is never touched; when it holds no backup a restore
// takes, `guasto` says why.
RisultatoBackup BackupAutomatico(const std::string& cartellaProgramma, const Data& ultima);

// Keeps the archive `cartellaArchivio` as of `ultima` as a backup inside `cartellaGenitore`
// before a copy from outside replaces it, so that the backup window lists it and can
// restore it: in the folder NomeCartellaBackup(ultima) when it is free, and when it is
// taken (the automatic backup of the same draw, say) in the first free of
// "d_m_yyyy_2_BK", "d_m_yyyy_3_BK", ...; a backup of one of those names that holds
// exactly the files of the archive is the copy already, and is used (GiaPresente). As
// CreaBackup otherwise: ErroreArchivio when the archive fails the check a restore makes,
// ErroreFile when the copy cannot be written.
RisultatoBackup ConservaArchivio(const std::string& cartellaArchivio, const std::string& cartellaGenitore,
                                 const Data& ultima);

// ---- Texts of the backup commands
std::string DomandaCreaBackup(const Data& ultima);
std::string MessaggioBackupEseguito(std::string_view nomeCartella, std::string_view cartellaGenitore);
inline constexpr std::string_view TestoBackupPresente =
    "Attenzione il backup è gia presente:\ncambiare cartella di destinazione";
std::string TestoNessunFile(std::string_view filtro);  // "Nessun file *.* trovato."
// The automatic backup found the folder `cartella` of its name, which holds no backup a
// restore takes (`motivo`): the archive has no copy, and what the user can do.
std::string TestoBackupNonUtilizzabile(std::string_view cartella, std::string_view motivo);
// Where the archive replaced by a copy from outside was kept (`cartellaBackup`, a folder
// of the program's "Backup"), and how to put it back.
std::string TestoArchivioConservato(std::string_view cartellaBackup);

// ---- Restore
// A restore takes from a backup only the program's own files of "Archivio" (the archive
// pair, the top-delay files, Super.txt), each a regular file, never a symbolic link, and
// no larger than the update accepts; other files of the backup stay where they are.
// The first fault of the backup folder `cartellaBackup` (its "Archivio"): a missing folder
// or Lotto.dat; one of the program's files that is a link, no regular file or too large;
// Lotto.dat not a whole number of 106-byte draws or failing the archive check (dates in
// order, numbers 0-90), Nazionale.dat not a whole number of 18-byte records or
// without one record per draw from 7440 on, Super.txt or a top-delay file not in its
// format. The text names the file. nullopt when the backup is sound.
std::optional<std::string> VerificaBackup(const std::string& cartellaBackup);
// Puts the backup's files in place of those of `cartellaArchivio`, all together (files
// the backup lacks stay as they are, except Nazionale.dat, which goes with Lotto.dat:
// emptied when the backup has none), after checking the very bytes it writes as
// VerificaBackup does. Throws ErroreFile (the archive unchanged) or ErroreRipristino;
// once the files are in place it returns, with a warning when the tidying up after them
// failed.
ModificaEseguita RipristinaBackup(const std::string& cartellaBackup, const std::string& cartellaArchivio);

// ---- Deleting
// The backup folders ("_BK") inside `cartella`, in name order.
std::vector<std::string> CartelleBackup(const std::string& cartella);
// Removes one backup folder whole: it is first renamed to a hidden temporary name (so
// that a half-removed folder is never taken for a backup), then removed. Throws
// ErroreFile naming the folder and the cause when it is still there; std::invalid_argument
// for a folder whose name does not end in "_BK". Once the folder is out of sight the
// backup is gone: a removal that fails after that is a warning, and the start of the
// program removes what is left.
ModificaEseguita EliminaBackup(const std::string& cartellaBackup);
// Removes every backup folder inside `cartella`; folders with other names stay. Returns
// how many were removed; ErroreFile at the first that cannot be (those before it are gone).
// The warnings of the removals, if any, go to `avvisi`.
int SvuotaBackup(const std::string& cartella, std::vector<std::string>* avvisi = nullptr);

}  // namespace qn
