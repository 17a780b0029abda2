#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QScreen>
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

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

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
// The draws of the real archive, read when a test first asks (not at every start of the tests).
int32_t N() { return qntestui::EstrazioniReali(); }

// The first draw of each year, from the archive's own dates.
int32_t PrimaDellAnno(const qn::Istantanea& a, int anno) {
    for (int32_t i = 1; i <= a.ultimo; ++i)
        if (a.data(i).Anno == anno) return i;
    return 0;
}

}  // namespace

// A pick in a year list moves its slider to the first draw of that year when the list has
// just got the focus, or its drop-down was scrolled before the pick; a second pick with
// neither in between leaves the slider where it is, while the list shows the year picked.
// The picks are the arrow keys on the list, each the year before.
TEST(PannelloRicerca, AnnoSceltoSoloDopoFuocoOScorrimento) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    const auto archivio = a.f->sessione().archivio();
    const int ultimo = archivio->data(N()).Anno;
    struct Caso {
        const char* lista;
        std::function<int32_t()> bordo;
    };
    const Caso casi[] = {{"Combo1", [p] { return p->InizioIntervallo(); }},
                         {"Combo3", [p] { return p->FineIntervallo(); }}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lista);
        auto* lista = p->findChild<QComboBox*>(QString::fromLatin1(c.lista));
        ASSERT_NE(lista, nullptr);
        p->impostaFine(N());
        p->impostaInizio(N());
        a.f->area()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(lista->currentText(), QString::number(ultimo));

        lista->setFocus(Qt::TabFocusReason);  // the user tabs into the list
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_EQ(c.bordo(), PrimaDellAnno(*archivio, ultimo - 1)) << "the pick that follows the focus";
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_EQ(lista->currentText(), QString::number(ultimo - 2));
        EXPECT_EQ(c.bordo(), PrimaDellAnno(*archivio, ultimo - 1)) << "a second pick, no focus nor scroll between";

        // The drop-down's list scrolled (its scroll arrows step its scroll bar).
        lista->view()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_EQ(c.bordo(), PrimaDellAnno(*archivio, ultimo - 3)) << "a pick after the list was scrolled";

        a.f->area()->setFocus(Qt::OtherFocusReason);
        lista->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_EQ(c.bordo(), PrimaDellAnno(*archivio, ultimo - 4)) << "a pick after the focus came back";
    }
}

// A reset of the range (the start-up initialisation run again) takes every tick off both
// range submenus; an edge gets its tick back when it next moves, or when a preset is chosen.
TEST(PannelloRicerca, DopoIlRipristinoSpunteSoloAlCambio) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    auto* menu = a.f->menuPrincipale();
    auto spuntate = [menu] {
        QStringList nomi;
        for (int i = 0; i <= 14; ++i)
            if (QAction* v = menu->azione(QStringLiteral("mnuRice_%1").arg(i)); v && v->isChecked()) nomi << v->objectName();
        for (int i = 0; i <= 9; ++i)
            if (QAction* v = menu->azione(QStringLiteral("mnu0est_%1").arg(i)); v && v->isChecked()) nomi << v->objectName();
        return nomi;
    };
    // After the start: the last 104 draws, "1 anno" and "Tutte".
    ASSERT_EQ(p->intervallo(), (qn::Intervallo{N() - 103, N()}));
    EXPECT_EQ(spuntate(), (QStringList{QStringLiteral("mnuRice_2"), QStringLiteral("mnu0est_0")}));

    // Neither edge moves: no tick at all.
    a.f->ImpostazioniIniziali();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->intervallo(), (qn::Intervallo{N() - 103, N()}));
    EXPECT_TRUE(spuntate().isEmpty()) << spuntate().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(menu->azione(QStringLiteral("mnuRice_14"))->isVisible());

    // The start moves when the range is reset: its tick comes back, the end's does not.
    p->impostaInizio(5000);
    QCoreApplication::processEvents();
    a.f->ImpostazioniIniziali();
    QCoreApplication::processEvents();
    EXPECT_EQ(spuntate(), QStringList{QStringLiteral("mnuRice_2")});

    // A preset chosen is ticked even where its edge is already.
    ASSERT_TRUE(a.scegliRicerca("mnu0est_0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(spuntate(), (QStringList{QStringLiteral("mnuRice_2"), QStringLiteral("mnu0est_0")}));
}

// The panel's "Chiudi" button.
static QPushButton* PulsanteChiudi(QWidget* pannello) {
    for (QPushButton* b : pannello->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Chiudi")) return b;
    return nullptr;
}

// "Chiudi" hides the panel and puts the pointer in the middle of the screen, 100 pixels above
// its lower edge, off the status bar; the pointer on the status bar brings the panel back.
TEST(PannelloRicerca, ChiudiSpostaIlPuntatore) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    QPushButton* chiudi = PulsanteChiudi(p);
    ASSERT_TRUE(qntestui::CliccaComeUtente(chiudi));
    QCoreApplication::processEvents();
    EXPECT_FALSE(p->isVisible());
    const QRect schermo = a.f->screen()->geometry();
    EXPECT_EQ(QCursor::pos(a.f->screen()), QPoint(schermo.x() + schermo.width() / 2, schermo.y() + schermo.height() - 100));

    QTest::mouseMove(a.f->barraStato(), QPoint(50, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(a.f->menuPrincipale()->azione(QStringLiteral("mnuIntervalloRicerca"))->isEnabled());
}

// A window subscribed to the range receives every accepted change of either edge, at once:
// an edge that pushes the other gives two changes, first the range with the edge pushed,
// then the final one.
TEST(PannelloRicerca, IlCambioArrivaAlleFinestre) {
    Avviato a;
    auto* p = a.f->pannelloRicerca();
    std::vector<std::pair<int, int>> ricevuti;
    QObject::connect(&a.f->sessione(), &Sessione::intervalloCambiato,
                     [&](int inizio, int fine) { ricevuti.emplace_back(inizio, fine); });

    p->impostaInizio(5000);
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti.back(), (std::pair{5000, N()}));
    EXPECT_EQ(a.f->sessione().inizio(), 5000);

    p->impostaFine(4000);  // the start follows the end
    ASSERT_EQ(ricevuti.size(), 3u);
    EXPECT_EQ(ricevuti[1], (std::pair{4000, N()}));
    EXPECT_EQ(ricevuti[2], (std::pair{4000, 4000}));
    EXPECT_EQ(p->testoInizio(), p->testoInizio().left(8) + p->testoFine().mid(6));

    p->impostaInizio(4100);  // the end follows the start
    ASSERT_EQ(ricevuti.size(), 5u);
    EXPECT_EQ(ricevuti[3], (std::pair{4000, 4100}));
    EXPECT_EQ(ricevuti[4], (std::pair{4100, 4100}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ricevuti.size(), 5u);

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
    EXPECT_EQ(p->InizioIntervallo(), N() - 104 + 1);
    EXPECT_TRUE(menu->azione(QStringLiteral("mnuRice_2"))->isChecked());
    EXPECT_FALSE(menu->azione(QStringLiteral("mnuRice_14"))->isVisible());

    p->impostaInizio(N() - 104 + 2);
    QCoreApplication::processEvents();
    auto* libero = menu->azione(QStringLiteral("mnuRice_14"));
    EXPECT_TRUE(libero->isVisible());
    EXPECT_TRUE(libero->isChecked());
    EXPECT_EQ(libero->text(), p->testoInizio());
    EXPECT_TRUE(p->testoInizio().startsWith(QStringLiteral("Inizio: ")));

    // "Tutte-18" with the start inside the last 18 draws: refused, nothing moves.
    p->impostaInizio(N() - 10);
    QCoreApplication::processEvents();
    ASSERT_TRUE(a.scegliRicerca("mnu0est_7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(p->FineIntervallo(), N());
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
    // The screen layout ends the start: the count followed by one blank.
    EXPECT_EQ(barra->testoPannello(4), QStringLiteral(" Estrazioni in Archivio : %1 ").arg(N()));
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
    QPushButton* chiudi = PulsanteChiudi(p);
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
    p->impostaFine(N() - 18);
    p->impostaPasso(5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(qntestui::ScegliDalMenu(a.f->menuBar(), a.f->menuPrincipale()->azione(QStringLiteral("mnuOpzioni"))));
    QCoreApplication::processEvents();
    auto* opzioni = a.f->findChild<frmOptions*>();
    ASSERT_NE(opzioni, nullptr);
    ASSERT_TRUE(qntestui::ScriviComeUtente(opzioni->findChild<QLineEdit*>(QStringLiteral("text1")), QStringLiteral("200")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(opzioni->findChild<QPushButton*>(QStringLiteral("cmdApply"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(a.f->sessione().inizio(), N() + 1 - 200);
    EXPECT_EQ(a.f->sessione().fine(), N() - 18);
    EXPECT_EQ(p->FineIntervallo(), N() - 18);
    EXPECT_EQ(p->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->value(), 5);
}

}  // namespace QN_FILE_PROVA
