#include "ui/app/MenuFinestre.h"

#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Ospite.h"
#include "ui/predictions/PrevisioneFast.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/MenuServizi.h"
#include "ui/tools/Form40.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

void CollegaMenuFinestre(Ospite* ospite) {
    MenuPrincipale* menu = ospite->menuPrincipale();
    // Each window's item opens it by its row; a failure while a window opens becomes a
    // message over the frame.
    auto apri = [ospite](const QString& nome) {
        Protetto(ospite->finestra(), [ospite, &nome] { ApriFinestraPerNome(ospite, nome); });
    };
    for (const RigaFinestra& r : RigheFinestre())
        if (*r.voce) menu->abilita(QString::fromLatin1(r.voce), [apri, nome = QString::fromLatin1(r.nome)] { apri(nome); });
    QObject::connect(&ospite->sessione(), &Sessione::mostraArchivioRichiesto, ospite->finestra(),
                     [apri] { apri(QStringLiteral("Archivio")); });
    // The toolbar's "Calcolo Vincita" does what its menu item does, then puts the focus
    // into the Estratto stake box (which empties it).
    menu->abilita(QStringLiteral("dollaro"), [apri, ospite] {
        apri(QStringLiteral("Form40"));
        if (Form40* f = FinestraFiglia::Trova<Form40>(ospite)) f->text1[0]->setFocus();
    });
    // The commands that are not a window of their own.
    CollegaPrevisioni(ospite);
    CollegaMenuSerie(ospite);
    CollegaMenuServizi(ospite);
}

}  // namespace qnui
