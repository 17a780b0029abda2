// Opening a window of the windows' table as the user opens it (ApriFinestre.h).

#include "ApriFinestre.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "Supporto.h"
#include "ui/app/Conferma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/widgets/Cornici.h"

using namespace qnui;

namespace qntestui {

// The open windows named `nome`: in their frames, and those of their own.
QList<QWidget*> Aperte(FinestraProgramma* f, const QString& nome) {
    QList<QWidget*> l;
    for (QMdiSubWindow* s : f->area()->subWindowList())
        if (QWidget* w = FinestraDi(s); w && w->objectName() == nome && s->isVisible()) l << w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible()) l << w;
    // A widget of the program's own over the work area (a flying ball).
    for (QWidget* w : f->area()->viewport()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
        if (w->isVisible()) l << w;
    // A strip of the main window's own (the fast prediction's toolbar).
    for (QToolBar* t : f->findChildren<QToolBar*>(nome, Qt::FindDirectChildrenOnly))
        if (t->isVisible()) l << t;
    return l;
}

const FinestraAttesa* RigaFinestra(const QString& nome) {
    for (const FinestraAttesa& r : TabellaFinestre())
        if (Nome(r) == nome) return &r;
    return nullptr;
}

QAction* ProvaApriFinestre::azione(const char* nome) {
    const QString n = QString::fromLatin1(nome);
    if (QAction* a = f->menuPrincipale()->azione(n)) return a;
    if (QAction* b = f->menuPrincipale()->pulsante(n)) return b;
    for (QMenu* m : f->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->objectName() == n) return a;
    return nullptr;
}

GiroMenu::Aperto ProvaApriFinestre::scegli(QAction* a, const std::function<void(QWidget*)>& vedi) {
    if (a == f->menuPrincipale()->pulsante(a->objectName()))
        for (QToolBar* t : f->findChildren<QToolBar*>())
            if (t->isVisible() && t->widgetForAction(a)) return giro->fai([t, a] { return CliccaNellaBarra(t, a); }, vedi);
    return giro->scegli(a, vedi);
}

QWidget* ProvaApriFinestre::apri(const FinestraAttesa& r, const std::function<void(QWidget*)>& vedi, QStringList& guasti) {
    madre_ = nullptr;
    QAction* a = azione(r.voce);
    // A command, or what the user does in the window `voce` opens.
    const bool daMadre = DaMadre(r);
    // The window a command opens from may be open already (its entry then off).
    QWidget* aperta = nullptr;
    if (daMadre && a && !a->isEnabled())
        if (const QList<QWidget*> l = Aperte(f.get(), GiroMenu::finestraDi(a)); !l.isEmpty()) aperta = l.last();
    if (!aperta && (!a || !a->isEnabled())) {
        guasti << QStringLiteral("la voce %1 non si può scegliere").arg(QString::fromLatin1(r.voce));
        return nullptr;
    }
    auto vediQuesta = [&](QWidget* w) {
        auto* s = qobject_cast<QMdiSubWindow*>(w);
        QWidget* finestra = s && FinestraDi(s) ? FinestraDi(s) : w;
        if (vedi && finestra->objectName() == Nome(r) && qobject_cast<QDialog*>(finestra) &&
            static_cast<QDialog*>(finestra)->isModal())
            vedi(finestra);
    };
    if (!daMadre) {
        scegli(a, vediQuesta);
    } else {
        QWidget* madre = aperta;
        if (madre) {
            AttivaComeUtente(madre);
        } else {
            scegli(a);
            QMdiSubWindow* s = f->area()->activeSubWindow();
            madre = s ? FinestraDi(s) : nullptr;
            // An entry that shows a strip of the main window: what the user does lies there.
            if (!madre && !r.comando) madre = f.get();
            if (madre && r.comando && r.prepara && !r.prepara(madre)) {
                guasti << QStringLiteral("non si è potuto preparare %1").arg(madre->objectName());
                return nullptr;
            }
        }
        if (!madre) {
            guasti << QStringLiteral("la voce %1 non apre la finestra del comando").arg(QString::fromLatin1(r.voce));
            return nullptr;
        }
        madre_ = madre;
        if (!r.comando) {
            bool fatto = false;
            giro->fai([&] { return r.prepara(madre); }, vediQuesta, &fatto);
            if (!fatto) {
                guasti << QStringLiteral("in %1 non si è potuto aprire la finestra").arg(madre->objectName());
                return nullptr;
            }
        } else {
            QAbstractButton* comando = nullptr;
            for (QAbstractButton* b : madre->findChildren<QAbstractButton*>())
                if (b->objectName() == QLatin1String(r.comando) || b->text() == QString::fromUtf8(r.comando) ||
                    b->toolTip() == QString::fromUtf8(r.comando))
                    comando = b;
            if (!comando) {
                guasti << QStringLiteral("%1 non ha il comando %2").arg(madre->objectName(), QString::fromUtf8(r.comando));
                return nullptr;
            }
            bool premuto = false;
            giro->premi(comando, vediQuesta, &premuto);
            if (!premuto) {
                guasti << QStringLiteral("il comando %1 non si può premere").arg(QString::fromUtf8(r.comando));
                return nullptr;
            }
        }
    }
    QCoreApplication::processEvents();
    const QList<QWidget*> aperte = Aperte(f.get(), Nome(r));
    return aperte.isEmpty() ? nullptr : aperte.last();
}

void ProvaApriFinestre::chiudiTutto() {
    f->sessione().impostaOccupato(false);
    f->area()->closeAllSubWindows();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == f.get() || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
        // The notice after an archive change ends only by its "Chiudi" or the program's own close.
        if (auto* notizia = qobject_cast<Conferma*>(w)) notizia->chiudiSenzaSeguito();
        else w->close();
    }
    // A strip of the main window's own that has a row of the windows' table closes by its
    // "Chiudi", which gives its menu entry back.
    for (QToolBar* t : f->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (t->isVisible() && RigaFinestra(t->objectName()))
            for (QPushButton* b : t->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Chiudi")) b->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qntestui
