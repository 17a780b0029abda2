#include "ui/services/MenuServizi.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "services/Guida.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/services/ServiziProgramma.h"
#include "ui/services/StampaFinestra.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

void CollegaMenuServizi(Ospite* principale) {
    MenuPrincipale* menu = principale->menuPrincipale();
    ServiziProgramma::Di(principale);

    // The print command works on whatever child window is active.
    menu->abilita(QStringLiteral("mnustampa"), [principale] { StampaFinestraAttiva(principale); });

    // Text documents. "Salva Come..." and "Stampa File di Testo..." are on only while a
    // document is the active child window; the toolbar's "save" is on while "Salva Come..." is.
    menu->abilita(QStringLiteral("mnuFileItem_1"), [principale] { ApriFileTesto(principale); });
    menu->abilita(QStringLiteral("mnuFileItem_2"), [principale] { SalvaComeTesto(principale); });
    // The toolbar's "save" saves a document with a file where it stands, without a question.
    menu->abilita(QStringLiteral("save"), [principale] { SalvaTesto(principale); });
    QObject::connect(principale->area(), &QMdiArea::subWindowActivated, menu, [menu](QMdiSubWindow* s) {
        const bool documento = s && qobject_cast<frmNotePad*>(FinestraDi(s));
        for (const char* voce : {"mnuFileItem_2", "mnustampa"})
            if (QAction* a = menu->azione(QString::fromLatin1(voce))) a->setEnabled(documento);
    });

    // The guide: its contents, or one of the fixed topics.
    menu->abilita(QStringLiteral("mnuGuida"), [principale] { ApriGuida(principale->finestra()); });
    for (const char* voce : {"mnuLottoStory", "mnuRegolamento", "mnuRegolamentoSuper", "mnuRegolamento_10elotto"}) {
        const QString argomento = qs(qn::ArgomentoMenu(voce));
        menu->abilita(QString::fromLatin1(voce), [principale, argomento] { ApriGuida(principale->finestra(), argomento); });
    }
}

}  // namespace qnui
