#pragma once
// The states a window is brought to before some of its controls are looked at: a control
// that a window builds or shows only after something is done (a run, a choice) is held
// against its row in that state (ControlliAttesi.h, field "stato").

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qntestui {

// What brings the open window `finestra` to the state `nome`, as the user does; false when it
// could not. "scheda=<caption>" shows that tab; "area=<pixels>" narrows or widens the main
// window until its work area is that wide (a maximised window follows it); "ingrandita"
// maximises the window's frame; any other name is one registered below.
// Null for a name that is not known.
std::function<bool(QWidget* finestra)> StatoControlli(const QString& nome);

// The names registered more than once (each would stand for the last one registered).
QStringList StatiRegistratiDueVolte();

// Registers the state `nome`, from any test source, as a static object:
//   const RegistraStatoControlli sviluppato("sviluppato", [](QWidget* w) { ... });
struct RegistraStatoControlli {
    RegistraStatoControlli(const char* nome, std::function<bool(QWidget*)> porta);
};

}  // namespace qntestui
