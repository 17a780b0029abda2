#pragma once
// The main window's items of the Lotto boards: "Tabellone Analitico", "Archivio Esteso"
// and "Tabellone Dinamico", each showing its single window.

namespace qnui {

class Ospite;

void CollegaMenuTabelloni(Ospite* principale);

}  // namespace qnui
