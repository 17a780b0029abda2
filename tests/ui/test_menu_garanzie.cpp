// What the menu table guarantees, held against the running program, whatever entries it
// holds: every entry the user may choose is reached by clicks, the accelerators of a menu
// are unique, and every enabled entry that opens a window opens one. Entries and windows
// added later are covered as they come.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <memory>

#include "GiroMenu.h"
#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class MenuProgramma : public qntestui::ProvaGiroMenu {
protected:
    void SetUp() override {
        ProvaGiroMenu::SetUp();
        menu = f->menuPrincipale();
    }

    // The entries the user may choose: shown, enabled commands (not submenus).
    QList<QAction*> vociSceglibili() const {
        QList<QAction*> voci;
        for (QAction* a : menu->azioni())
            if (!a->isSeparator() && !a->menu() && a->isVisible() && a->isEnabled()) voci << a;
        return voci;
    }

    MenuPrincipale* menu = nullptr;
};

// Every entry the user may choose is reached by clicks: from its title in the menu bar
// (or from the range menu, for its entries) through shown, enabled submenus to a place
// in the open menu.
TEST_F(MenuProgramma, OgniVoceSceglibileSiRaggiungeConIlMouse) {
    const QList<QAction*> voci = vociSceglibili();
    ASSERT_FALSE(voci.isEmpty());
    for (QAction* a : voci) {
        QMenu* radice = giro->radiceDi(a);
        EXPECT_NE(qntestui::ApriMenuFino(f->menuBar(), a, radice), nullptr) << a->objectName().toStdString();
        qntestui::ChiudiMenu();
    }
}

// Within one menu (the menu bar too) no two shown entries share the underlined letter,
// and no two entries anywhere share a shortcut key.
TEST_F(MenuProgramma, AcceleratoriUniciInOgniMenu) {
    QList<QWidget*> menu_{f->menuBar()};
    for (QAction* a : menu->azioni())
        if (a->menu()) menu_ << a->menu();
    for (QWidget* m : menu_) {
        QHash<QKeySequence, QString> lettere;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QKeySequence lettera = QKeySequence::mnemonic(a->text());
            if (lettera.isEmpty()) continue;
            EXPECT_FALSE(lettere.contains(lettera))
                << m->objectName().toStdString() << ": " << a->text().toStdString() << " / "
                << lettere.value(lettera).toStdString();
            lettere.insert(lettera, a->text());
        }
    }
    QHash<QKeySequence, QString> tasti;
    for (QAction* a : menu->azioni())
        for (const QKeySequence& k : a->shortcuts()) {
            EXPECT_FALSE(tasti.contains(k)) << a->objectName().toStdString() << " / " << tasti.value(k).toStdString();
            tasti.insert(k, a->objectName());
        }
}

// Every enabled entry that opens a window opens one when the user chooses it: a tool
// window in the frame, a window or a dialog of its own, a panel of the main window, or
// the page of another program. Never a message of failure in its place.
TEST_F(MenuProgramma, OgniVoceAttivaApreLaSuaFinestra) {
    const QList<QAction*> voci = giro->voci();
    ASSERT_FALSE(voci.isEmpty());
    for (QAction* a : voci) {
        SCOPED_TRACE(a->objectName().toStdString());
        // An entry an earlier step turned off (the print item, off once a document has
        // closed) is not the user's to choose at its turn.
        if (!a->isEnabled()) continue;
        bool scelta = false;
        const auto aperto = giro->scegli(a, {}, &scelta);
        EXPECT_TRUE(scelta);
        EXPECT_TRUE(aperto.qualcosa()) << "nessuna finestra; messaggi: "
                                       << aperto.messaggi.join(QStringLiteral(" | ")).toStdString();
        // An entry of the table of windows opens the window its row names.
        if (const QString nome = qntestui::GiroMenu::finestraDi(a); !nome.isEmpty()) {
            QStringList aperte;
            for (const QPointer<QWidget>& w : aperto.finestre) {
                if (!w) continue;
                const auto* s = qobject_cast<QMdiSubWindow*>(w.data());
                aperte << (s && FinestraDi(s) ? FinestraDi(s)->objectName() : w->objectName());
            }
            EXPECT_TRUE(aperte.contains(nome)) << nome.toStdString() << " <- " << aperte.join(QLatin1Char(' ')).toStdString();
        }
        giro->chiudi(aperto);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
