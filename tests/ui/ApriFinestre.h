#pragma once
// Opening a window of the windows' table (TabellaFinestre.cpp) as the user opens it: from
// its menu entry or toolbar button, or from the window it opens from (by a command of that
// window, or by what the user does there). The tests that hold every window against a
// table of its own walk the windows this way.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "AspettoFinestre.h"
#include "GiroMenu.h"

class QAction;

namespace qntestui {

// The window's object name in the table.
inline QString Nome(const FinestraAttesa& r) { return QString::fromLatin1(r.nome); }

// Whether the window of `r` opens from another window (by a command, or by what the user does
// there) rather than straight from its menu entry.
inline bool DaMadre(const FinestraAttesa& r) { return r.comando || r.prepara; }

// The open windows named `nome`: in their frames, and those of their own.
QList<QWidget*> Aperte(qnui::FinestraProgramma* f, const QString& nome);

// The row of the windows' table named `nome`; null when there is none.
const FinestraAttesa* RigaFinestra(const QString& nome);

class ProvaApriFinestre : public ProvaGiroMenu {
protected:
    // The menu entry named `nome` (one the menus fill as they go, such as a user table's,
    // too), or the toolbar button of that name.
    QAction* azione(const char* nome);

    // Chooses `a` as the user does: from its menu, or by a click on its toolbar button.
    GiroMenu::Aperto scegli(QAction* a, const std::function<void(QWidget*)>& vedi = {});

    // Opens the window of `r` as the user does; `vedi` sees a modal dialog while it is shown.
    // Returns the window (null for a modal one, already closed). The window it opened from
    // stays in `madre_`. What kept it from opening goes in `guasti`.
    QWidget* apri(const FinestraAttesa& r, const std::function<void(QWidget*)>& vedi, QStringList& guasti);
    QPointer<QWidget> madre_;

    // Closes every window but the main one.
    void chiudiTutto();
};

}  // namespace qntestui
