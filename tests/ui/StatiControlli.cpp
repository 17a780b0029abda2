// The states of the controls' table (StatiControlli.h).

#include "StatiControlli.h"

#include <QTabWidget>
#include <map>

#include "Supporto.h"

namespace qntestui {

namespace {

std::map<QString, std::function<bool(QWidget*)>>& Stati() {
    static std::map<QString, std::function<bool(QWidget*)>> s;
    return s;
}

QStringList& Doppi() {
    static QStringList d;
    return d;
}

}  // namespace

RegistraStatoControlli::RegistraStatoControlli(const char* nome, std::function<bool(QWidget*)> porta) {
    const QString n = QString::fromUtf8(nome);
    if (Stati().count(n)) Doppi() << n;
    Stati()[n] = std::move(porta);
}

QStringList StatiRegistratiDueVolte() { return Doppi(); }

std::function<bool(QWidget*)> StatoControlli(const QString& nome) {
    if (nome.startsWith(QLatin1String("scheda="))) {
        const QString scheda = nome.mid(7);
        return [scheda](QWidget* finestra) {
            for (QTabWidget* t : finestra->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i)
                    if (t->tabText(i) == scheda) return ScegliScheda(t, scheda);
            return false;
        };
    }
    const auto& s = Stati();
    const auto i = s.find(nome);
    return i == s.end() ? nullptr : i->second;
}

}  // namespace qntestui
