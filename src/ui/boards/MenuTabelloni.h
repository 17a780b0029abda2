#pragma once
// The main window's items of the Lotto boards: "Tabellone Analitico", "Archivio Esteso"
// and "Tabellone Dinamico", each showing its single window.

namespace qnui {

class MDIForm1;

void CollegaMenuTabelloni(MDIForm1* principale);

}  // namespace qnui
