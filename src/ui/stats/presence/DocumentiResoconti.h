#pragma once
// Where the presence and top-list windows reach the program's guide and its text
// documents.

#include <QString>

class QWidget;

namespace qnui {

class Ospite;

// A saved report file in a new text document, top left, named after the file, unchanged.
void ApriResocontoInDocumento(Ospite* principale, const QString& percorso);
// The guide at the topic of `finestra`'s help button.
void ApriGuidaResoconto(QWidget* finestra);

}  // namespace qnui
