#pragma once
// The main window's commands of the services: the print command ("Stampa File di
// Testo..." and the toolbar's "stampa", always on), the guide ("Guida in Linea", F1, the
// toolbar's "help" and the four fixed topics of "&Help"), the text documents of the
// "&File" menu and the toolbar's "open" and "save", and the backup window.

namespace qnui {

class Ospite;

void CollegaMenuServizi(Ospite* principale);

}  // namespace qnui
