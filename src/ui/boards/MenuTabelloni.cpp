/*
 * Links four menu items of the main window to the functions that open the board windows, each run
 * through Protetto with the main window as its parent.
 */
#include "ui/boards/MenuTabelloni.h"

#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/boards/ArchivioAnnuale.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/Tabellone.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

void CollegaMenuTabelloni(Ospite* principale) {
    auto apri = [principale](const char* voce, auto funzione) {
        // The action copies the pointer and the function because it runs after this function has
        // returned.
        principale->menuPrincipale()->abilita(QString::fromLatin1(voce), [principale, funzione] {
            Protetto(principale->finestra(), [principale, funzione] { funzione(principale); });
        });
    };
    apri("mnuTabelloneAnalitico", &ApriTabellone);
    apri("mnuArchivioEsteso", &ApriArchivioEsteso);
    apri("mnuTabelloneDinamico", &ApriCaselle);
    apri("mnu10elotto_archivio", &ApriDieci);
}

}  // namespace qnui
