#pragma once
// Entries of the main menu that follow the settings and the user's files: the web
// links under "&Help" > "Il Lotto sul Web", the maker's pages under "Quendrix sul Web"
// and the exported tables under "&Personali" > "Tabelle Utente".

#include <QString>
#include <QStringList>
#include <functional>

#include "settings/Impostazioni.h"

class QWidget;

namespace qnui {

class MenuPrincipale;

// Opens a web address (http:// or https://) in the desktop's default program. Any
// other text (a local path, a program name, another scheme) is refused with a message
// and nothing is started. A refusal of the desktop gives the connection message.
// Returns true when the address was handed over and opened.
bool ExecuteLink(QWidget* padre, const QString& link);

// Rebuilds the entries of "Il Lotto sul Web" (menu "mnuWeb"): one entry "web_1",
// "web_2", ... per non-empty link of `imp.LinkWeb`, in order, captioned with the link
// (cut after 30 characters); choosing one opens that link. The separator "web_0"
// shows, alone, only while there is no link. Called again, it replaces the earlier
// entries.
void CaricaWeb(MenuPrincipale* menu, const qn::Impostazioni& imp);

// Hands the two entries of "Quendrix sul Web" their commands: the maker's home page
// and the page "/gratis.htm".
void CollegaWebQuendrix(MenuPrincipale* menu);

// The index of the first table entry: after "Organizza Tabelle Utente" and the separator.
constexpr int PrimaVoceTabella = 2;

// Adds one entry per table of "<cartellaProgramma>/Impostazioni/Tabelle" to "Tabelle
// Utente" (menu "mnuTabelleUtente"), in file order, from index 2 on ("mnuTabella_2",
// ...), each captioned with the table's name; choosing one calls `apriTabella` with
// the entry's index. Entries of an earlier call are replaced. A missing or unreadable
// file leaves the two fixed entries alone, with no message; the file is never created.
void CaricaTabelle(MenuPrincipale* menu, const QString& cartellaProgramma, std::function<void(int)> apriTabella);
// The table entries of "Tabelle Utente" made anew: one entry per name of `nomi`, in order,
// from index 2 on, each captioned with its name as it stands (a name holding ">" stays one
// entry); choosing one calls `apriTabella` with the entry's index.
void ImpostaVociTabelle(MenuPrincipale* menu, const QStringList& nomi, std::function<void(int)> apriTabella);
// One table entry more, after the last one, captioned `nome`.
void AggiungiVoceTabella(MenuPrincipale* menu, const QString& nome, std::function<void(int)> apriTabella);

// The table name behind entry `indice` of "Tabelle Utente" (empty when there is no
// such table entry).
QString NomeTabella(MenuPrincipale* menu, int indice);
// Number of table entries now in "Tabelle Utente".
int NumeroTabelleMenu(MenuPrincipale* menu);

// "Organizza Tabelle Utente": calls `mostraOrganizza` when the menu holds at least one
// table, otherwise tells the user how to add one.
void OrganizzaTabelle_Click(QWidget* padre, MenuPrincipale* menu, const std::function<void()>& mostraOrganizza);

}  // namespace qnui
