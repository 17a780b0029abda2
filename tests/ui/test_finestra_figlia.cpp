#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "Supporto.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {
class FinestraProva : public FinestraFiglia {
public:
    explicit FinestraProva(Ospite* p) : FinestraFiglia(p, QStringLiteral("mnuruota"), QStringLiteral("Aiuto di prova")) {}
    void PrelevaDate(int inizio, int fine) override { ricevuti.emplace_back(inizio, fine); }
    std::vector<std::pair<int, int>> ricevuti;
};
}  // namespace

// A tool window opens once, disables its menu item while open, shows its help line
// while active and receives the range.
TEST(FinestraFiglia, CicloDiVita) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f.MDIForm_Load());
    f.show();
    QCoreApplication::processEvents();
    auto* voce = f.menuPrincipale()->azione(QStringLiteral("mnuruota"));
    ASSERT_NE(voce, nullptr);

    auto* a = FinestraFiglia::Mostra<FinestraProva>(&f);
    EXPECT_EQ(FinestraFiglia::Mostra<FinestraProva>(&f), a);
    EXPECT_EQ(f.area()->subWindowList().size(), 1);
    EXPECT_FALSE(voce->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.testoAiuto(), QStringLiteral("Aiuto di prova"));

    // Shown again (a toolbar button, another window asking for it): a maximised window
    // stays maximised, one reduced to an icon comes back.
    QMdiSubWindow* cornice = f.area()->subWindowList().first();
    cornice->showMaximized();
    EXPECT_EQ(FinestraFiglia::Mostra<FinestraProva>(&f), a);
    EXPECT_TRUE(cornice->isMaximized());
    cornice->showMinimized();
    EXPECT_EQ(FinestraFiglia::Mostra<FinestraProva>(&f), a);
    EXPECT_FALSE(cornice->isMinimized());
    EXPECT_EQ(f.area()->activeSubWindow(), cornice);
    cornice->showNormal();

    f.pannelloRicerca()->impostaInizio(1234);
    QCoreApplication::processEvents();
    ASSERT_FALSE(a->ricevuti.empty());
    EXPECT_EQ(a->ricevuti.back(), (std::pair{1234, qntestui::EstrazioniReali()}));

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.area()->subWindowList().isEmpty());
    EXPECT_EQ(f.testoAiuto(), FinestraProgramma::TestoAiutoPredefinito());
}

}  // namespace QN_FILE_PROVA
