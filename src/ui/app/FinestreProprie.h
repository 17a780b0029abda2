#pragma once
// The program's windows of their own, outside the work area: the guide, the about box, the
// magnifier, the notice after an archive change and the dialogs that keep the main window
// disabled while they are open. None has a parent widget: a main window disabled would
// disable a child window with it, and the window manager iconifies a window together with
// the window it stands for. The main window keeps them all the same: each goes when the main
// window goes, and the main menu's "Riduci ad Icona" and "Ripristina Finestre" walk them with
// the windows of the work area, in the order they opened.

#include <QList>

class QWidget;

namespace qnui {

// `finestra`, a window without parent, becomes one of the main window's: it is deleted when
// the main window goes, and it takes its place in the order of opening now.
void TieniConLaPrincipale(QWidget* finestra, QWidget* principale);

// The windows of their own of the main window of `principale` that are shown (minimised ones
// included), in the order they opened; with `ancheNascoste`, the hidden ones too.
QList<QWidget*> FinestreProprie(const QWidget* principale, bool ancheNascoste = false);

// `finestra` stands over the main window of `principale`, which stays disabled while it is
// shown: a window of the main window's own (TieniConLaPrincipale) for which the window
// manager keeps it above the main window. Whatever closes or hides it, or deletes it, enables
// the main window again; shown again, it disables it again. Several such windows at once
// keep the main window disabled until the last is gone. The other windows of their own stay
// usable meanwhile.
void SopraLaPrincipaleDisabilitata(QWidget* finestra, QWidget* principale);

// The order in which the program's windows opened, windows of the work area (by their frame)
// and windows of their own alike: each gets the next number when it opens; 0 for a window
// that got none.
void SegnaApertura(QWidget* finestra);
int NumeroApertura(const QWidget* finestra);

}  // namespace qnui
