// The states of the controls' table (StatiControlli.h).

#include "StatiControlli.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <map>

#include "Supporto.h"
#include "ui/widgets/Cornici.h"

namespace qntestui {

namespace {

// Turns a state name into a function that brings a window to that state. Static
// RegistraStatoControlli objects fill this map during static initialisation, and StatoControlli
// reads it only after trying the built-in forms. Being a function-local static, the map is built
// on first use, so registrations work whatever order the source files are initialised in.
std::map<QString, std::function<bool(QWidget*)>>& Stati() {
    static std::map<QString, std::function<bool(QWidget*)>> s;
    return s;
}

// A name registered three times is listed here twice, once for each repeat.
QStringList& Doppi() {
    static QStringList d;
    return d;
}

// The main window the user narrows or widens until its work area is `larghezza` pixels
// wide: a maximised window follows it.
bool LarghezzaArea(QWidget* finestra, int larghezza) {
    QWidget* principale = finestra->window();
    auto* area = principale ? principale->findChild<QMdiArea*>() : nullptr;
    if (!area) return false;
    // Each pass corrects the window by the remaining gap: a viewport of 900 with 800 wanted takes
    // 100 off. It is measured again because the viewport may not follow the resize exactly.
    for (int volta = 0; volta < 4 && area->viewport()->width() != larghezza; ++volta) {
        principale->resize(principale->width() - (area->viewport()->width() - larghezza), principale->height());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    return area->viewport()->width() == larghezza;
}

}  // namespace

RegistraStatoControlli::RegistraStatoControlli(const char* nome, std::function<bool(QWidget*)> porta) {
    const QString n = QString::fromUtf8(nome);
    // Must come before the assignment, which creates the entry and would make every name look
    // repeated.
    if (Stati().count(n)) Doppi() << n;
    Stati()[n] = std::move(porta);
}

QStringList StatiRegistratiDueVolte() { return Doppi(); }

std::function<bool(QWidget*)> StatoControlli(const QString& nome) {
    if (nome.startsWith(QLatin1String("scheda="))) {
        const QString scheda = nome.mid(7);
        return [scheda](QWidget* finestra) {
            // The first tab with exactly this caption decides the result, even if its click fails.
            for (QTabWidget* t : finestra->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i)
                    if (t->tabText(i) == scheda) return ScegliScheda(t, scheda);
            return false;
        };
    }
    if (nome.startsWith(QLatin1String("area="))) {
        bool ok = false;
        const int larghezza = nome.mid(5).toInt(&ok);
        // "area=0" and "area=12x" count as unknown names.
        if (!ok || larghezza <= 0) return nullptr;
        return [larghezza](QWidget* finestra) { return LarghezzaArea(finestra, larghezza); };
    }
    if (nome == QLatin1String("ingrandita"))
        return [](QWidget* finestra) {
            QMdiSubWindow* cornice = qnui::CorniceDi(finestra);
            if (!cornice) return false;
            cornice->showMaximized();
            QCoreApplication::processEvents();
            return cornice->isMaximized();
        };
    const auto& s = Stati();
    const auto i = s.find(nome);
    return i == s.end() ? nullptr : i->second;
}

}  // namespace qntestui
