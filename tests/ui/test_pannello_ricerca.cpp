#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include "Supporto.h"
#include "stats/MessaggiStato.h"
#include "ui/app/BarraStato.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/frmOptions.h"
#include "ui/widgets/Stringhe.h"

using namespace qnui;

namespace {
struct Avviato {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    qntestui::RispondiMessaggi risposte;
    Avviato() {
        EXPECT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        f = CreaFinestraProgramma(cartella.path());
        EXPECT_TRUE(f->MDIForm_Load());
        f->show();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    // An entry of the range menu chosen as the user does: a right click on the free area
    // of the main window opens the menu, then the clicks.
    [[nodiscard]] bool scegliRicerca(const char* nome) {
        QWidget* libera = f->area()->viewport();
        QTest::mouseClick(libera, Qt::RightButton, Qt::NoModifier, libera->rect().center());
        return qntestui::ScegliDalMenu(f->menuBar(), f->menuPrincipale()->azione(QString::fromLatin1(nome)),
                                       f->menuPrincipale()->menu(QStringLiteral("mnuRicerca")));
    }
};
const int N = qntestui::EstrazioniReali();
}  // namespace

// A window subscribed to the range receives every accepted change, once per change
// even when one edge pushes the other.
TEST(PannelloRicerca, IlCambioArrivaAlleFinestre) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    std::vector<std::pair<int, int>> ricevuti;
    QObject::connect(&a.f->sessione(), &Sessione::intervalloCambiato,
                     [&](int inizio, int fine) { ricevuti.emplace_back(inizio, fine); });

    p->impostaInizio(5000);
    QCoreApplication::processEvents();
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti.back(), (std::pair{5000, N}));
    EXPECT_EQ(a.f->sessione().inizio(), 5000);

    p->impostaFine(4000);  // the start follows the end
    QCoreApplication::processEvents();
    ASSERT_EQ(ricevuti.size(), 2u);
    EXPECT_EQ(ricevuti.back(), (std::pair{4000, 4000}));
    EXPECT_EQ(p->testoInizio(), p->testoInizio().left(8) + p->testoFine().mid(6));

    p->impostaInizio(500);
    p->impostaFine(500);
    p->impostaPasso(18);
    p->Step();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->intervallo(), (qn::Intervallo{483, 500}));
    p->Trasla();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->intervallo(), (qn::Intervallo{466, 483}));
    EXPECT_EQ(ricevuti.back(), (std::pair{466, 483}));
}

// Each change of the range refreshes the open windows the newest first, the one opened
// first last.
TEST(PannelloRicerca, LaFinestraPiuNuovaSiAggiornaPerPrima) {
    Avviato a;
    QStringList ordine;
    struct Finestra : FinestraFiglia {
        Finestra(Ospite* p, const QString& nome, QStringList& ordine) : FinestraFiglia(p, QString(), QString()), ordine_(ordine) {
            setObjectName(nome);
            inserisci();
        }
        void PrelevaDate(int, int) override { ordine_ << objectName(); }
        QStringList& ordine_;
    };
    for (const char* nome : {"Prima", "Seconda", "Terza"}) new Finestra(a.f.get(), QString::fromLatin1(nome), ordine);
    ordine.clear();
    a.f->pannelloRicerca()->impostaInizio(a.f->sessione().inizio() + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ordine.join(QLatin1Char(' ')).toStdString(), "Terza Seconda Prima");
    a.f->area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PannelloRicerca, MenuDelleScelteRapide) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    auto* menu = a.f->menuPrincipale();
    p->impostaInizio(100);
    ASSERT_TRUE(a.scegliRicerca("mnuRice_2"));  // "1 anno"
    QCoreApplication::processEvents();
    EXPECT_EQ(p->InizioIntervallo(), N - 104 + 1);
    EXPECT_TRUE(menu->azione(QStringLiteral("mnuRice_2"))->isChecked());
    EXPECT_FALSE(menu->azione(QStringLiteral("mnuRice_14"))->isVisible());

    p->impostaInizio(N - 104 + 2);
    QCoreApplication::processEvents();
    auto* libero = menu->azione(QStringLiteral("mnuRice_14"));
    EXPECT_TRUE(libero->isVisible());
    EXPECT_TRUE(libero->isChecked());
    EXPECT_EQ(libero->text(), p->testoInizio());
    EXPECT_TRUE(p->testoInizio().startsWith(QStringLiteral("Inizio: ")));

    // "Tutte-18" with the start inside the last 18 draws: refused, nothing moves.
    p->impostaInizio(N - 10);
    QCoreApplication::processEvents();
    ASSERT_TRUE(a.scegliRicerca("mnu0est_7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(p->FineIntervallo(), N);
    ASSERT_FALSE(a.risposte.testi.isEmpty());
    EXPECT_TRUE(a.risposte.testi.last().startsWith(QStringLiteral("Attenzione: impostazioni di ricerca errate")));

    p->scegliAnnoInizio(1939);
    EXPECT_EQ(a.f->sessione().archivio()->data(p->InizioIntervallo()).Anno, 1939);
    EXPECT_EQ(a.f->sessione().archivio()->data(p->InizioIntervallo() - 1).Anno, 1938);
}

TEST(PannelloRicerca, PannelloEBarraDiStato) {
    Avviato a;
    auto* menu = a.f->menuPrincipale();
    EXPECT_TRUE(qntestui::VistoDallUtente(a.f->pannelloRicerca()));
    EXPECT_FALSE(menu->azione(QStringLiteral("mnuIntervalloRicerca"))->isEnabled());

    auto* barra = a.f->barraStato();
    EXPECT_TRUE(barra->testoPannello(3).startsWith(
        QLatin1Char(' ') + qnui::qs(qn::PannelloUltimaEstrazione(qntestui::UltimaDataReale())).trimmed()));
    EXPECT_EQ(barra->testoPannello(4), QStringLiteral(" Estrazioni in Archivio : %1  ").arg(N));
    ASSERT_GE(barra->MessaggiStato().size(), 12u);
    const qn::Data super = qntest::SuperReale().back().data;
    EXPECT_EQ(barra->MessaggiStato()[2], QStringLiteral("Ultima estrazione Superenalotto : %1/%2/%3")
                                             .arg(super.Giorno, 2, 10, QLatin1Char('0'))
                                             .arg(super.Mese, 2, 10, QLatin1Char('0'))
                                             .arg(super.Anno)
                                             .toStdString());
    barra->giraTicker();
    EXPECT_EQ(barra->testoPannello(5), QStringLiteral("Quendrixnova   Versione 1.0"));
}

// Closed with its "Chiudi", the panel stays closed while the window is resized, and comes
// back, with its menu entry off again, when the window is maximised.
TEST(PannelloRicerca, TornaQuandoLaFinestraSiIngrandisce) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    QAction* voce = a.f->menuPrincipale()->azione(QStringLiteral("mnuIntervalloRicerca"));
    QPushButton* chiudi = nullptr;
    for (QPushButton* b : p->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Chiudi")) chiudi = b;
    ASSERT_TRUE(qntestui::CliccaComeUtente(chiudi));
    QCoreApplication::processEvents();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(voce->isEnabled());

    a.f->resize(1500, 900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p->isVisible());

    a.f->showMaximized();
    QElapsedTimer t;
    t.start();
    while (!p->isVisible() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(a.f->isMaximized());
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(voce->isEnabled());
}

// "Applica" in the options moves the start of the range to the quantity typed there; the
// end and the step stay as the user set them on the panel.
TEST(PannelloRicerca, OpzioniSpostanoSoloLInizio) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    p->impostaFine(N - 18);
    p->impostaPasso(5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(qntestui::ScegliDalMenu(a.f->menuBar(), a.f->menuPrincipale()->azione(QStringLiteral("mnuOpzioni"))));
    QCoreApplication::processEvents();
    auto* opzioni = a.f->findChild<frmOptions*>();
    ASSERT_NE(opzioni, nullptr);
    ASSERT_TRUE(qntestui::ScriviComeUtente(opzioni->findChild<QLineEdit*>(QStringLiteral("text1")), QStringLiteral("200")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(opzioni->findChild<QPushButton*>(QStringLiteral("cmdApply"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(a.f->sessione().inizio(), N + 1 - 200);
    EXPECT_EQ(a.f->sessione().fine(), N - 18);
    EXPECT_EQ(p->FineIntervallo(), N - 18);
    EXPECT_EQ(p->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->value(), 5);
}
