// The table of windows against the running program: every row names a menu item that
// exists and opens a window, opening a row by name gives the window of that name, a row of
// one window gives the open one back while a row of many makes another, every member of
// the families that have a window of their own has its row, and a window that turns
// another window's item off finds the item through the table.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include "FinestreDiProva.h"
#include "Supporto.h"
#include "formations/MembriFormazione.h"
#include "systems/Schedina.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class RegistroFinestre : public qntestui::ProvaProgramma {
protected:
    void PreparaCartella() override { ASSERT_TRUE(qntestui::ScriviTabellaUtenteDiProva(cartella())); }

    // Everything open in the frame closed, as the user leaves it between two windows.
    void chiudiTutto() {
        qntestui::AttendiFineLavoro();
        f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Names and items are unique, and each item is an entry of the main menu that opens a
// window (a misspelt item would leave the window with no way in).
TEST_F(RegistroFinestre, OgniVoceEsisteEApreUnaFinestra) {
    QSet<QString> nomi, voci;
    for (const RigaFinestra& r : RigheFinestre()) {
        const QString nome = QString::fromLatin1(r.nome), voce = QString::fromLatin1(r.voce);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_FALSE(nomi.contains(nome));
        nomi.insert(nome);
        EXPECT_EQ(RigaFinestraDi(nome), &r);
        EXPECT_EQ(VoceMenuFinestra(nome), voce);
        if (voce.isEmpty()) continue;
        EXPECT_FALSE(voci.contains(voce)) << voce.toStdString();
        voci.insert(voce);
        QAction* a = AzioneFinestra(f_.get(), nome);
        ASSERT_NE(a, nullptr) << voce.toStdString();
        EXPECT_EQ(a, f_->menuPrincipale()->azione(voce));
        EXPECT_TRUE(f_->menuPrincipale()->apreFinestra(voce)) << voce.toStdString();
        EXPECT_TRUE(a->isEnabled()) << voce.toStdString();
    }
    EXPECT_EQ(RigaFinestraDi(QStringLiteral("Inesistente")), nullptr);
    EXPECT_EQ(ApriFinestraPerNome(f_.get(), QStringLiteral("Inesistente")), nullptr);
    EXPECT_EQ(AzioneFinestra(f_.get(), QStringLiteral("Inesistente")), nullptr);
}

// Every row opens the window of its name; asked again, a row of one window (or of one
// member) gives back the same window, in front, and a row of many opens another.
TEST_F(RegistroFinestre, AprirePerNomeDaLaFinestraDelNome) {
    for (const RigaFinestra& r : RigheFinestre()) {
        const QString nome = QString::fromLatin1(r.nome);
        SCOPED_TRACE(nome.toStdString());
        QWidget* prima = ApriFinestraPerNome(f_.get(), nome);
        qntestui::AttendiFineLavoro();
        ASSERT_NE(prima, nullptr);
        EXPECT_EQ(prima->objectName(), nome);
        QPointer<QWidget> tenuta(prima);
        QWidget* seconda = ApriFinestraPerNome(f_.get(), nome);
        qntestui::AttendiFineLavoro();
        ASSERT_NE(seconda, nullptr);
        EXPECT_TRUE(tenuta);
        EXPECT_EQ(seconda->objectName(), nome);
        if (r.istanze == Istanze::Molte) {
            EXPECT_NE(seconda, prima);
        } else {
            EXPECT_EQ(seconda, prima);
            if (auto* s = CorniceDi(seconda)) {
                EXPECT_EQ(f_->area()->activeSubWindow(), s);
            }
        }
        chiudiTutto();
    }
}

// A member added to a family with a window of its own needs its row: without it the menu
// would not open it and no other window could ask for it.
TEST_F(RegistroFinestre, OgniMembroConFinestraHaLaSuaRiga) {
    for (const qn::MembroFormazione& m : qn::MembriFormazione()) {
        if (!m.istanzaUnica) continue;
        const RigaFinestra* r = RigaFinestraDi(qs(m.nome));
        ASSERT_NE(r, nullptr) << m.nome;
        EXPECT_EQ(r->istanze, Istanze::UnaPerMembro) << m.nome;
        EXPECT_STRNE(r->voce, "") << m.nome;
    }
    for (const qn::MembroSchedina* m : {&qn::SchedinaLotto(), &qn::Schedina10eLotto()}) {
        ASSERT_NE(RigaFinestraDi(qs(m->nome)), nullptr) << m->nome;
        ASSERT_NE(RigaFinestraDi(qs(m->finestraMenu)), nullptr) << m->finestraMenu;
    }
}

// The 10eLotto ticket keeps the Lotto ticket's item off while it is open, as the Lotto
// ticket does: the item comes from the table, by the Lotto ticket's name.
TEST_F(RegistroFinestre, LaSchedinaSpegneLaVoceDellaSchedinaLotto) {
    QAction* lotto = AzioneFinestra(f_.get(), QStringLiteral("SchedinaE"));
    ASSERT_NE(lotto, nullptr);
    for (const char* nome : {"SchedinaE", "Schedina10eLotto"}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(lotto->isEnabled());
        QWidget* w = ApriFinestraPerNome(f_.get(), QString::fromLatin1(nome));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(lotto->isEnabled());
        chiudiTutto();
        EXPECT_TRUE(lotto->isEnabled());
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
