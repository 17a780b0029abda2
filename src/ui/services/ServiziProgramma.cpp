/*
 * Finds or creates the one service object a main window holds as a named direct child, and finds
 * the main window from a widget.
 */
#include "ui/services/ServiziProgramma.h"

#include <QApplication>

#include "ui/app/Ospite.h"

namespace qnui {

ServiziProgramma::ServiziProgramma(Ospite* principale) : QObject(principale->finestra()) {
    // Di looks the object up by this name; a different one would make it create another at every
    // call.
    setObjectName(QStringLiteral("ServiziProgramma"));
}

ServiziProgramma* ServiziProgramma::Di(Ospite* principale) {
    if (!principale) return nullptr;
    if (auto* s = principale->finestra()->findChild<ServiziProgramma*>(QStringLiteral("ServiziProgramma"),
                                                           Qt::FindDirectChildrenOnly))
        return s;
    return new ServiziProgramma(principale);
}

Ospite* FinestraPrincipaleDi(QWidget* w) {
    // The walk starts at `w` itself; a null `w` goes straight to the top-level windows.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* m = dynamic_cast<Ospite*>(p)) return m;
    // A window with no owner: the program's only main window.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<Ospite*>(t)) return m;
    return nullptr;
}

}  // namespace qnui
