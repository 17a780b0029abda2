#include "ui/app/MenuFinestre.h"

#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Ospite.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/GestioneArchiviPersonali.h"
#include "ui/archive/Mini3.h"
#include "ui/archive/StampaEstrazioni.h"
#include "ui/boards/MenuTabelloni.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/predictions/PrevisioneFast.h"
#include "ui/series/ServiziRicerche.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/MenuServizi.h"
#include "ui/stats/CapogiocoCon.h"
#include "ui/stats/DieciStat.h"
#include "ui/stats/Form2.h"
#include "ui/stats/MenuPresenzeTop.h"
#include "ui/stats/Nazionale.h"
#include "ui/stats/Ripetizioni.h"
#include "ui/stats/RitardoSincroni.h"
#include "ui/stats/StatisticaAmbi.h"
#include "ui/stats/StatisticaElementi.h"
#include "ui/stats/Valenza.h"
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/tenlotto/Prontuario10eLotto.h"
#include "ui/tools/Strumenti.h"
#include "ui/usertables/ServiziTabelle.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

void CollegaMenuFinestre(Ospite* ospite) {
    MenuPrincipale* menu = ospite->menuPrincipale();
    // A failure while a window opens becomes a message over the frame.
    auto apri = [ospite, menu](const char* voce, auto funzione) {
        menu->abilita(QString::fromLatin1(voce),
                      [ospite, funzione] { Protetto(ospite->finestra(), [ospite, funzione] { funzione(ospite); }); });
    };
    apri("mnuGestioneArchivi", &ApriGestioneArchiviPersonali);
    apri("mnuArchivio", &ApriArchivio);
    QObject::connect(&ospite->sessione(), &Sessione::mostraArchivioRichiesto, ospite->finestra(),
                     [ospite] { Protetto(ospite->finestra(), [ospite] { ApriArchivio(ospite); }); });
    apri("mnustampaestrazioni", &ApriStampaEstrazioni);
    apri("mnuMiniArchivio", &ApriMini3);
    apri("mnuruota", &ApriStatisticaElementi);
    apri("mnuStatAmbi", &ApriStatisticaAmbi);
    apri("mnuTutti", &ApriForm2);
    apri("mnuRipetizioni", &ApriRipetizioni);
    apri("mnuRitardoSincroni", &ApriRitardoSincroni);
    apri("mnuValenza", &ApriValenza);
    apri("mnuCapoConFormazioni", &ApriCapogiocoCon);
    // Windows that other windows open by name: the very opener of their menu item, so an
    // open one comes to the front.
    RegistraFinestra(QStringLiteral("GestioneArchiviPersonali"),
                     [](Ospite* o) -> QWidget* { return ApriGestioneArchiviPersonali(o); });
    RegistraFinestra(QStringLiteral("ArchivioSuper"), [](Ospite* o) -> QWidget* { return ApriArchivioSuper(o); });
    CollegaMenuFormazioni(ospite);
    CollegaMenuTabelle(ospite);
    CollegaPrevisioni(ospite);
    CollegaMenuSerie(ospite);
    CollegaMenuRicerche(ospite);
    CollegaMenuSistemiLotto(ospite);
    CollegaMenuPresenzeETop(ospite);
    CollegaMenuTabelloni(ospite);
    CollegaMenuSuperenalotto(ospite);
    CollegaMenuServizi(ospite);
    CollegaMenuSistemiSuper(ospite);
    CollegaMenuSistemiDieci(ospite);
    CollegaMenuSchedine(ospite);
    CollegaMenuStrumenti(ospite);
    CollegaMenuNazionale(ospite);
    CollegaMenuProntuario10eLotto(ospite);
    CollegaMenuDieciStat(ospite);
}

}  // namespace qnui
