#pragma once
// The program's windows by name. Each tool window has a name in the program ("Form2",
// "Archivio", "Tabellone" ...), its object name, by which the print command and the guide
// recognise it. This table says how each is opened: by the command of its main-menu item,
// the very command the menu runs, or by an opener registered by the window's own area
// (for windows no menu item opens, such as the series window).
//
// A window whose menu item has no command yet (it is not built) does not open: the tests
// that walk the windows by name skip it, and cover it the day its menu item gets its
// command.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qnui {

class Ospite;

using ApriFinestra = std::function<QWidget*(Ospite*)>;

// Registers (or replaces) the opener of the window named `nome`.
void RegistraFinestra(const QString& nome, ApriFinestra apri);

// The main-menu item that opens the window named `nome`; empty when none does.
QString VoceMenuFinestra(const QString& nome);

// Opens the window named `nome` as the program opens it, and returns it (an open single
// window is returned as it is). nullptr when this build has no such window.
QWidget* ApriFinestraPerNome(Ospite* principale, const QString& nome);

// Every window name the table knows (menu items and registered openers).
QStringList NomiFinestre();

}  // namespace qnui
