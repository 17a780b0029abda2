/*
 * Links ten menu items to the functions that open their windows; nothing is opened until an item
 * is chosen.
 */
#include "ui/stats/MenuPresenzeTop.h"

#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/stats/presence/ResocontoPresenze.h"
#include "ui/stats/top/ListeTop.h"
#include "ui/stats/top/ProspettoElementi.h"
#include "ui/stats/top/Top10inambo.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

void CollegaMenuPresenzeETop(Ospite* principale) {
    // Host and opener are copied into the stored callback, so the host must outlive the menu
    // entry. The host's window is looked up when the item is chosen, not here, and whatever the
    // opener returns is dropped.
    auto apri = [principale](const char* voce, auto funzione) {
        principale->menuPrincipale()->abilita(QString::fromLatin1(voce), [principale, funzione] {
            Protetto(principale->finestra(), [principale, funzione] { funzione(principale); });
        });
    };
    apri("mnuStatisticaPresenze", &ApriStatisticaPresenze);
    apri("mnuStatisticheIntegrali", &ApriIntegrali);
    apri("mnuMarkoviane", &ApriMarkoviane);
    apri("mnuSincroni", &ApriSincroni);
    apri("mnuTopRuota", &ApriTopEstratti);
    apri("mnuTopCaldi", &ApriTopEstrattiSortiti);
    apri("mnuTop10Ambo", &ApriTop10inambo);
    apri("mnuTopAmbi", &ApriTopAmbi);
    apri("mnuTopAmbiSortiti", &ApriTopAmbiSortiti);
    apri("mnuProspetto", &ApriProspettoElementi);
}

}  // namespace qnui
