#pragma once
// A window deleted inside an event loop opened under it (a message box or a dialog that its
// own code waits on, a box shown over it) would go while that code and the box still use it:
// the box, a child of the window, would be freed under its own loop, and the code waiting on
// it would go on in a window that is gone. The objects protected here are deleted only
// outside such loops: a deletion asked for while one runs (deleteLater, a close with
// WA_DeleteOnClose, from a timer, the session or another window) waits, the window hidden as
// its close left it, until the loops opened since it was protected have returned.

class QObject;

namespace qnui {

// Protects `oggetto` from being deleted inside an event loop opened after this call (and,
// while the program's main loop runs, inside any loop opened inside that one). Protected
// again, it keeps the outermost of its loops.
void CancellaFuoriDaiCicli(QObject* oggetto);

// True while the deletion of `oggetto` waits for a loop to return.
bool CancellazioneInAttesa(const QObject* oggetto);

// Runs the program's main event loop (QApplication::exec) and returns its exit code: the
// objects protected before it count it as their own loop.
int EseguiCicloPrincipale();

}  // namespace qnui
