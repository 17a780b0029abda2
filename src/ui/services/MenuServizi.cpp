#include "ui/services/MenuServizi.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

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

    // Text documents. A document switches "Salva Come..." and "Stampa File di Testo..." on
    // when it becomes the active child window and off when it stops being so or closes;
    // other windows leave them as they are (both are off at start). The toolbar's "save" is
    // on while "Salva Come..." is; its "stampa" prints any window and stays on.
    menu->abilita(QStringLiteral("mnuFileItem_1"), [principale] { ApriFileTesto(principale); });
    menu->abilita(QStringLiteral("mnuFileItem_2"), [principale] { SalvaComeTesto(principale); });
    // The toolbar's "save" saves a document with a file where it stands, without a question.
    menu->abilita(QStringLiteral("save"), [principale] { SalvaTesto(principale); });
    auto vociDocumento = [menu](bool su) {
        for (const char* voce : {"mnuFileItem_2", "mnustampa"})
            if (QAction* a = menu->azione(QString::fromLatin1(voce))) a->setEnabled(su);
    };
    auto documentoAttivo = std::make_shared<QPointer<QMdiSubWindow>>();
    QObject::connect(principale->area(), &QMdiArea::subWindowActivated, menu,
                     [menu, vociDocumento, documentoAttivo](QMdiSubWindow* s) {
                         if (s && s == documentoAttivo->data()) return;
                         const bool documento = s && qobject_cast<frmNotePad*>(FinestraDi(s));
                         if (*documentoAttivo) vociDocumento(false);
                         *documentoAttivo = documento ? s : nullptr;
                         if (!documento) return;
                         vociDocumento(true);
                         // Closed while active: off with it.
                         if (s->property("qnVociDocumento").toBool()) return;
                         s->setProperty("qnVociDocumento", true);
                         QObject::connect(s, &QObject::destroyed, menu, [vociDocumento, documentoAttivo] {
                             if (documentoAttivo->isNull()) vociDocumento(false);
                         });
                     });

    // The guide: its contents, or one of the fixed topics.
    menu->abilita(QStringLiteral("mnuGuida"), [principale] { ApriGuida(principale->finestra()); });
    for (const char* voce : {"mnuLottoStory", "mnuRegolamento", "mnuRegolamentoSuper", "mnuRegolamento_10elotto"}) {
        const QString argomento = qs(qn::ArgomentoMenu(voce));
        menu->abilita(QString::fromLatin1(voce), [principale, argomento] { ApriGuida(principale->finestra(), argomento); });
    }
}

}  // namespace qnui
