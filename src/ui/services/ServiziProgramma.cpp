#include "ui/services/ServiziProgramma.h"

#include <QApplication>

#include "ui/app/MDIForm1.h"

namespace qnui {

ServiziProgramma::ServiziProgramma(MDIForm1* principale) : QObject(principale) {
    setObjectName(QStringLiteral("ServiziProgramma"));
}

ServiziProgramma* ServiziProgramma::Di(MDIForm1* principale) {
    if (!principale) return nullptr;
    if (auto* s = principale->findChild<ServiziProgramma*>(QStringLiteral("ServiziProgramma"),
                                                           Qt::FindDirectChildrenOnly))
        return s;
    return new ServiziProgramma(principale);
}

MDIForm1* FinestraPrincipaleDi(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* m = qobject_cast<MDIForm1*>(p)) return m;
    // A window with no owner: the program's only main window.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MDIForm1*>(t)) return m;
    return nullptr;
}

}  // namespace qnui
