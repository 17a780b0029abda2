#pragma once
// What the user tables share: the opening of a table in a user-table window (from the
// menu "Tabelle Utente" and from the table manager), the menu's table entries kept in
// step with "Impostazioni/Tabelle", and the openers of "Gestione Tabelle" and "Organizza
// Tabelle Utente".

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace qnui {

class Ospite;
class FinestraFormazione;

inline const QString MessaggioTabellaSenzaSerie = QStringLiteral("La Tabella selezionata non contiene Serie");

// Opens a user-table window on the groups of a table (texts of numbers; lines that hold
// no number are left out). A table with no group opens a window with an empty list;
// more than 300: the first 300. Returns the window.
FinestraFormazione* ApriTabellaUtente(Ospite* principale, const QString& nome, const std::vector<std::string>& gruppi);

// The table of entry `indice` of "Tabelle Utente", read from the tables file (the first
// table of that name). When the file holds no table of that name (or is gone) nothing
// more happens.
FinestraFormazione* ApriTabellaDalMenu(Ospite* principale, int indice);

// The first table entry of "Tabelle Utente", opened as its entry opens it.
FinestraFormazione* ApriPrimaTabellaUtente(Ospite* principale);

// Builds the table entries of "Tabelle Utente" from the tables file (at start-up): an
// entry for every ">" of a line, so a header ">A>B" gives "A>B" and "B".
void CaricaMenuTabelle(Ospite* principale);
// After an export: one entry more, captioned with the exported table's name as it stands.
void AggiungiTabellaAlMenu(Ospite* principale, const QString& nome);
// After the organiser's "Salva": the table entries are `nomi`, one each, in order.
void ImpostaMenuTabelle(Ospite* principale, const QStringList& nomi);

// "Gestione Tabelle": the table manager.
QWidget* ApriPersonaliF(Ospite* principale);
// "Organizza Tabelle Utente": the table organiser, when the menu holds a table; otherwise
// a message says how to add one and nothing opens.
QWidget* ApriOrganizzaTabelle(Ospite* principale);

}  // namespace qnui
