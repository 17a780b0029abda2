// On a 1280x800 screen at 120 dots per inch every control of every window is in the
// user's sight without scrolling the work area: a window larger than the work area opens
// at the work area's size and scrolls its own content, and every window opens where it
// is wholly visible, also among other windows.

#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QColorDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>

#include "GiroMenu.h"
#include "InVista.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"

using namespace qnui;

namespace {

// 120 dots per inch scale every window by 1.25: a 1280x800 screen holds what a 1024x640
// one holds at 96.
const QSize Schermo(1024, 640);

class InVista : public qntestui::ProvaGiroMenu {
protected:
    // The main window fills the screen with its frame, less its title bar.
    void Dimensiona() override { f->resize(Schermo - QSize(0, 30) - (f->frameGeometry().size() - f->size())); }

    // What of `finestra` is out of sight, on every page of its tabs.
    QStringList fuori(QWidget* finestra) {
        QCoreApplication::processEvents();
        QStringList f;
        // The pages the user can show: a tab that is off keeps its page hidden.
        qntestui::OgniScheda(finestra, [&] { f += qntestui::FuoriVista(finestra, Schermo); }, true);
        f.removeDuplicates();
        return f;
    }
};

// Every window the menus open, alone in the work area.
TEST_F(InVista, OgniFinestraDeiMenu) {
    for (QAction* voce : giro->voci()) {
        const QString nome = voce->objectName();
        const auto aperto = giro->scegli(voce, [&](QWidget* w) {
            // Qt's own dialogs lay themselves out.
            if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                qobject_cast<QAbstractPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w))
                return;
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && s->widget() ? s->widget() : w;
            const QStringList f = fuori(finestra);
            EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << " " << finestra->metaObject()->className() << ":\n  "
                                     << f.join(QStringLiteral("\n  ")).toStdString();
        });
        giro->chiudi(aperto);
    }
}

// A window opened while others stand in the work area goes where it is wholly in sight.
TEST_F(InVista, FinestraApertaTraLeAltre) {
    for (const char* voce : {"mnuArchivio", "mnuStatAmbi", "mnuAnalisiElementi", "mnuMiniArchivio", "mnuValenza"})
        ASSERT_NE(apri(voce), nullptr) << voce;
    for (const char* voce : {"mnustampaestrazioni", "mnuImportaSchedina"}) {
        QWidget* w = apri(voce);
        ASSERT_NE(w, nullptr) << voce;
        const QStringList f = fuori(w);
        EXPECT_TRUE(f.isEmpty()) << voce << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The entry row of the SuperEnalotto archive appears below its grid after "Inserisci
// Manualmente": it is in sight, with "Chiudi".
TEST_F(InVista, InserimentoManualeSuperEnalotto) {
    QWidget* w = apri("mnuArchivioSuper");
    ASSERT_NE(w, nullptr);
    QPushButton* inserisci = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Inserisci Manualmente")) inserisci = b;
    ASSERT_NE(inserisci, nullptr);
    auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(s, nullptr);
    qntestui::ScorriCorniceFinoA(inserisci);
    ASSERT_TRUE(qntestui::CliccaComeUtente(inserisci));
    QCoreApplication::processEvents();
    const QStringList f = fuori(w);
    EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("\n  ")).toStdString();
}

// A window larger than the work area: its frame stays within the area, its content
// scrolls under the frame's own scroll bars and wheel, the focus brings a control into
// sight, and the window never covers the frame's title bar.
TEST_F(InVista, FinestraGrandeScorreNellaSuaCornice) {
    QWidget* w = apri("mnuAnalisiElementi");
    ASSERT_NE(w, nullptr);
    auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(s, nullptr);
    QMdiArea* area = f->area();
    EXPECT_TRUE(area->viewport()->rect().contains(s->geometry()));
    const QList<QScrollBar*> barre = qntestui::BarreDellaCornice(s);
    ASSERT_FALSE(barre.isEmpty()) << w->width() << "x" << w->height() << " in " << area->viewport()->width() << "x"
                                  << area->viewport()->height();
    // The title bar stays the frame's: the window's part in sight starts below it.
    EXPECT_GE(qntestui::ParteVista(w, area).top(), s->geometry().top() + s->contentsRect().top());
    QScrollBar* b = barre.first();
    const QPoint prima = w->pos();
    ASSERT_TRUE(qntestui::TrascinaBarra(b, b->maximum()));
    EXPECT_NE(w->pos(), prima);
    EXPECT_GE(qntestui::ParteVista(w, area).top(), s->geometry().top() + s->contentsRect().top());
    b->setValue(b->minimum());
    // The wheel over the window scrolls it.
    const bool verticale = b->orientation() == Qt::Vertical;
    const QPoint centro = w->mapFromGlobal(s->mapToGlobal(s->contentsRect().center()));
    QWheelEvent ruota(centro, w->mapToGlobal(centro), QPoint(), verticale ? QPoint(0, -120) : QPoint(-120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &ruota);
    EXPECT_GT(b->value(), b->minimum());
    b->setValue(b->minimum());
    // The focus on the control farthest down and right brings it into sight.
    QWidget* lontano = nullptr;
    for (QPushButton* p : w->findChildren<QPushButton*>())
        if (p->isVisibleTo(w) && p->focusPolicy() != Qt::NoFocus &&
            (!lontano || p->mapTo(w, QPoint()).manhattanLength() > lontano->mapTo(w, QPoint()).manhattanLength()))
            lontano = p;
    ASSERT_NE(lontano, nullptr);
    lontano->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(qntestui::ParteVista(lontano, area).size(), lontano->size()) << qntestui::DescriviControllo(lontano).toStdString();
}

}  // namespace
