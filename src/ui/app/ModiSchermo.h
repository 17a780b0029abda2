#pragma once
// The display modes of the screen the program runs on: the one way the program asks the
// window system to change the resolution ("Risoluzione Video"). Under X11 it speaks the
// RandR extension of the display, which lists the modes the display offers and sets one of
// them at once; elsewhere (Wayland, where only the compositor sets modes, or no display at
// all) no mode can be changed. X11 keeps a mode until the session ends: which mode the
// next start uses is the desktop's own display setting, not a program's.

#include <QSize>
#include <memory>

namespace qnui {

enum class EsitoModo {
    Fatto,          // the display now runs at the size asked for
    NonSupportato,  // the display offers no such mode, or refused it; nothing changed
};

class ModiSchermo {
public:
    virtual ~ModiSchermo() = default;
    // True when the program may change the display's mode here.
    virtual bool disponibili() const = 0;
    // Tests the mode of `dimensione` pixels and, where the display offers it, sets it.
    virtual EsitoModo cambia(QSize dimensione) = 0;
};

// The modes of this program's display.
ModiSchermo& ModiDelSistema();

}  // namespace qnui
