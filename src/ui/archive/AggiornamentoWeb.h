#pragma once
// The two network commands of the archive window: reading the latest draw from the
// result page of the settings, and replacing the whole archive folder with the copy
// published on the update server.

#include <QString>
#include <optional>

#include "archive/ArchivioTesti.h"
#include "settings/Impostazioni.h"

class QWidget;

namespace qnui {

class Ospite;

// The update server of the settings (ServerAggiornamento) as a base address
// ("archivio.example" becomes "http://archivio.example", no trailing "/"); empty when none
// is configured, and then every update command says so with TestoServerAssente() (the
// SuperEnalotto download as the cause of its failure message).
QString IndirizzoServerAggiornamento(const qn::Impostazioni& impostazioni);
QString TestoServerAssente();

// Time limits of one request: the result page, and one file of the archive.
inline constexpr int AttesaPaginaMs = 15000;
inline constexpr int AttesaFileArchivioMs = 60000;

// The title of the question that offers the published copy.
QString TitoloAggiornamentoDisponibile();

// Before a copy from outside replaces the archive (the whole-archive update, the
// SuperEnalotto download): the archive as it is kept in the program's "Backup"
// (qn::ConservaArchivio), where the backup window lists it and can restore it. Returns the
// note for the closing notice that says where (empty when nothing was kept), or nullopt
// when the replace must not go on: the copy could not be written (a message says so,
// followed by `invariato`), or the archive fails the check of a restore, so no backup of
// it could be restored, and the user chose not to replace it without one.
std::optional<QString> ConservaArchivioAttuale(Ospite* principale, QWidget* padre, const QString& invariato);
// Two notes of the closing notice (where the old archive was kept, a warning of tidying
// up left for the next start), a blank line between them; either may be empty.
QString UnisciNote(const QString& prima, const QString& seconda);

// The failure message of the network commands: the program's error text under the title
// qn::TitoloErroreAggiornamento (critical icon), followed by `causa` when one is given.
void MostraErroreAggiornamento(QWidget* padre, const QString& causa = QString());

// Fetches the result page at `indirizzo` (the settings' LinkWeb(0)) and reads the draw
// in it. First the connection test: a machine with no network address of its own
// (SenzaConnessione) gets the error message. Then, with no page configured, the warning
// says so; when the page cannot be fetched or holds no date of a draw, the error message;
// the result is then nullopt. A page with a date but not every number is returned too (not
// valido, conData): the caller asks qn::DomandaPrelievo, starts the entry with what the
// page gives and lets the user complete it. Nothing else happens here.
std::optional<qn::EsitoPagina> LeggiEstrazioneDalWeb(QWidget* padre, const QString& indirizzo);
std::optional<qn::EsitoPagina> LeggiEstrazioneDalWeb(QWidget* padre, const QString& indirizzo, int attesaMassimaMs);

// Replaces the archive files of the folder "Archivio" (qn::FileAggiornati, nothing else)
// with the copy on the update server of the settings (ServerAggiornamento): a machine with
// no network address of its own (SenzaConnessione) ends in the error message; else reads the
// server's check file (day 0, or no date, ends in the error message), asks the user with
// the published date whatever it is, fetches each file into memory (no larger than
// qn::LimiteFileScaricato), checks every one by its own format (a damaged file refuses
// the update), asks again, warning and defaulting to No, when the copy would drop or
// change local draws (qn::DomandaPerdita), keeps the archive as it is as a backup
// (ConservaArchivioAttuale), and only then replaces the whole set at once. On any failure
// before that the old archive stays as it was and a message tells why. After the
// replacement the tool windows are closed (the archive window included), the archive,
// settings and search range are read again, the status bar is refreshed and the notice
// "Aggiornamento Eseguito" is shown, saying where the old archive was kept. Returns true
// when the archive was replaced.
bool AggiornaArchivioDalWeb(Ospite* principale);
bool AggiornaArchivioDalWeb(Ospite* principale, int attesaMassimaMs);

}  // namespace qnui
