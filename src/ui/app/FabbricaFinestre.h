#pragma once
// The program's windows, one row each: the window's name (its object name, by which the
// print command and the guide recognise it), the main-menu item that opens it, the
// function that opens it and how many of it may be open. The menu hands each item the
// opener of its row, a window opens another by name through the same row, and a window
// that turns another window's menu item on or off finds the item here.
//
// A window that needs data to open (the series window opens on a series of numbers) has
// no row: the window that holds the data opens it.

#include <QString>
#include <QStringList>
#include <span>

class QAction;
class QWidget;

namespace qnui {

class Ospite;

// How many windows of a row may be open at once.
enum class Istanze {
    Una,           // one: asking again brings the open one to the front
    UnaPerMembro,  // one for each member of a family sharing a class; the row's name is the member's
    Molte,         // each opening makes a new one (documents, user tables, new systems)
};

struct RigaFinestra {
    const char* nome;  // the window's object name
    const char* voce;  // the main-menu item that opens it; "" when none does
    Istanze istanze;
    // Opens the window as the program opens it and returns it (an open window of a row of
    // one comes to the front and is returned). `nome` is the row's name.
    QWidget* (*apri)(Ospite* principale, const QString& nome);
};

// Every row, in the order of the main menu.
std::span<const RigaFinestra> RigheFinestre();

// The row of the window named `nome`; nullptr when there is none.
const RigaFinestra* RigaFinestraDi(const QString& nome);

// The main-menu item that opens the window named `nome`; empty when none does.
QString VoceMenuFinestra(const QString& nome);
// That item's action; nullptr when the window has no item.
QAction* AzioneFinestra(Ospite* principale, const QString& nome);

// Opens the window named `nome` (see RigaFinestra::apri); nullptr when this program has
// no such window, or it did not open (its opener said why).
QWidget* ApriFinestraPerNome(Ospite* principale, const QString& nome);

// Every window name of the table.
QStringList NomiFinestre();

}  // namespace qnui
