#pragma once
// The program's windows as their design has them: border, title-bar buttons, Esc, how many
// open at once, the menu entry each turns off while open, the size it opens at and where.
// One row a window (TabellaFinestre.cpp); the test opens each window as the user does and
// holds it against its row. What the design leaves unsaid is not checked.

#include <QString>
#include <span>

class QWidget;

namespace qntestui {

// Said yes, said no, or not said.
enum class Detto : char { X, Si, No };

// Where the window opens in the work area (a top-level window: on the screen).
enum class Posa : char {
    X,
    AltoSinistra,     // the top left corner
    Massimizzata,     // filling the work area
    CentrataInAlto,   // centred across, `alto` twips from the top
    CentrataSopra,    // centred, `alto` twips above the middle (and `sinistra` twips across)
    Punto,            // `sinistra` twips across, `alto` twips down
    SullaMadre,       // centred, frame and all, on the frame of the window it opens from
    InAltoADestra,    // a top-level window at the top of the screen, its right edge on the main window's
    // Placed from the screen's size, in the work area's coordinates (and, as every frame, kept
    // wholly in the work area):
    SchermoInAlto,    // centred across the screen, `alto` twips from the top
    SchermoSopra,     // centred on the screen, `alto` twips above its middle, `sinistra` twips across
};

// What the size of the row measures: the window's inside, or the window with its border and
// title bar.
enum class Misura : char { X, Interna, Esterna };

struct FinestraAttesa {
    const char* nome;     // the window's object name
    const char* voce;     // the menu entry (or toolbar button) that opens it, or the window it opens from
    const char* comando;  // the button of the window `voce` opens that opens this one; nullptr: none
    Detto bordoFisso;     // Si: the user cannot resize it
    Detto massimizza;     // its maximise button
    Detto riduci;         // its minimise button
    Detto esc;            // Si: Esc closes it whatever inside it has the focus; No: Esc leaves it open
    Detto molte;          // Si: each opening makes a new one; No: one at a time
    const char* spenta;   // the menu entry turned off while it is open; "" none; nullptr unsaid
    int larghezza;        // twips; 0 unsaid
    int altezza;          // twips; 0 unsaid
    Misura misura;
    Posa posa;
    int alto;             // twips, for the positions that take them
    int sinistra;
    // What the window `voce` opens needs before `comando` opens this one (a series chosen,
    // numbers typed); nullptr: nothing. Without `comando`, what the user does in that window
    // that opens this one (a run that shows a progress window, a frame minimised). False
    // when it could not be done.
    bool (*prepara)(QWidget* aperta);
};

std::span<const FinestraAttesa> TabellaFinestre();

}  // namespace qntestui
