#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "Supporto.h"
#include "ui/app/SlotFinestre.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/MisuraEsterna.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qnui::Esito;
using qnui::FinestraAvanzamento;
using qnui::Lavoro;

// Runs the event loop until `condizione` holds or `ms` pass.
template <class F>
bool Attendi(F condizione, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condizione()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Waits (on the worker thread) until `condizione` holds; false after `ms`.
template <class F>
bool AttendiNelLavoro(F condizione, int ms = 5000) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct Risultato {
    long somma = 0;
    bool suLavoratore = false;  // the job did not run on the user-interface thread
};

TEST(Lavoro, RunsOffTheUiThreadAndDeliversOnIt) {
    QWidget padre;
    padre.show();
    Lavoro lavoro;
    int iniziati = 0, finiti = 0;
    QObject::connect(&lavoro, &Lavoro::iniziato, [&] { ++iniziati; });
    QObject::connect(&lavoro, &Lavoro::finito, [&] { ++finiti; });

    const auto ui = std::this_thread::get_id();
    std::atomic<bool> prosegui{false};
    std::optional<Esito<Risultato>> ricevuto;
    bool consegnatoSuUi = false;
    bool inCorsoAllaConsegna = true;

    const bool avviato = lavoro.avvia<Risultato>(
        &padre, FinestraAvanzamento::Form41,
        [&](qn::Avanzamento& av) {
            Risultato r;
            r.suLavoratore = std::this_thread::get_id() != ui;
            AttendiNelLavoro([&] { return prosegui.load(); });
            av.ImpostaMassimo(100);
            for (int i = 1; i <= 100; ++i) {
                r.somma += i;
                av.ImpostaPosizione(i);
            }
            return r;
        },
        [&](Esito<Risultato> e) {
            consegnatoSuUi = std::this_thread::get_id() == ui;
            inCorsoAllaConsegna = lavoro.inCorso();
            ricevuto = std::move(e);
        });
    ASSERT_TRUE(avviato);
    EXPECT_TRUE(lavoro.inCorso());
    EXPECT_EQ(iniziati, 1);

    // While it runs, the plain progress window keeps the user out of every other window.
    auto* form = qobject_cast<qnui::Form41*>(lavoro.finestra());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Attendi([&] { return form->isVisible(); }));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loading...."));
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(form->ProgressBar1->minimum(), 0);
    // The user cannot close it.
    form->close();
    EXPECT_TRUE(form->isVisible());
    QPointer<QWidget> guardia = form;

    prosegui = true;
    ASSERT_TRUE(Attendi([&] { return ricevuto.has_value(); }));
    EXPECT_TRUE(consegnatoSuUi);
    EXPECT_FALSE(inCorsoAllaConsegna);  // the result may start the next job
    ASSERT_TRUE(ricevuto->valore.has_value());
    EXPECT_EQ(ricevuto->valore->somma, 5050);
    EXPECT_TRUE(ricevuto->valore->suLavoratore);
    EXPECT_FALSE(ricevuto->fermato);
    EXPECT_TRUE(ricevuto->errore.isEmpty());
    EXPECT_EQ(finiti, 1);
    EXPECT_FALSE(lavoro.inCorso());
    EXPECT_EQ(lavoro.finestra(), nullptr);
    EXPECT_TRUE(Attendi([&] { return guardia.isNull(); }));  // closed and gone
}

TEST(Lavoro, StopButtonEndsTheJobEarly) {
    QWidget padre;
    Lavoro lavoro;
    std::optional<Esito<int>> ricevuto;
    ASSERT_TRUE(lavoro.avvia<int>(
        &padre, FinestraAvanzamento::Loading,
        [](qn::Avanzamento& av) {
            av.ImpostaMassimo(1000000);
            int passi = 0;
            // Runs until stopped (or gives up after a long while, so a broken stop fails the test).
            while (!av.Fermato() && passi < 1000000) {
                av.ImpostaPosizione(++passi);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return passi;
        },
        [&](Esito<int> e) { ricevuto = std::move(e); }));

    auto* loading = qobject_cast<qnui::Loading*>(lavoro.finestra());
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(Attendi([&] { return loading->isVisible(); }));
    EXPECT_EQ(loading->windowTitle(), QStringLiteral("Loading...."));
    EXPECT_TRUE(loading->Command27->text().isEmpty());
    EXPECT_EQ(loading->Command27->toolTip(), QStringLiteral("Termina Elaborazione"));
    EXPECT_TRUE(loading->windowFlags() & Qt::WindowStaysOnTopHint);

    // Centred across, 1000 twips above the middle of the screen.
    QScreen* schermo = loading->screen();
    ASSERT_NE(schermo, nullptr);
    const QRect area = schermo->geometry();
    const QRect g = loading->frameGeometry();
    const int sopra = qRound(1000.0 * schermo->logicalDotsPerInchY() / 1440.0);
    EXPECT_NEAR(g.x(), area.x() + (area.width() - g.width()) / 2, 1);
    EXPECT_NEAR(g.y(), area.y() + (area.height() - g.height()) / 2 - sopra, 1);

    // The bar follows the job.
    ASSERT_TRUE(Attendi([&] { return loading->ProgressBar1->value() > 0; }));
    EXPECT_EQ(loading->ProgressBar1->maximum(), 1000000);

    QPointer<QWidget> guardia = loading;
    ASSERT_TRUE(qntestui::CliccaComeUtente(loading->Command27));
    EXPECT_TRUE(guardia.isNull() || !guardia->isVisible());  // closes at once
    ASSERT_TRUE(Attendi([&] { return ricevuto.has_value(); }));
    EXPECT_TRUE(ricevuto->fermato);
    ASSERT_TRUE(ricevuto->valore.has_value());
    EXPECT_LT(*ricevuto->valore, 1000000);

    // The next job starts with a clear stop flag.
    std::optional<Esito<bool>> secondo;
    ASSERT_TRUE(lavoro.avvia<bool>(
        &padre, FinestraAvanzamento::Loading, [](qn::Avanzamento& av) { return av.Fermato(); },
        [&](Esito<bool> e) { secondo = std::move(e); }));
    ASSERT_TRUE(Attendi([&] { return secondo.has_value(); }));
    EXPECT_FALSE(secondo->fermato);
    EXPECT_EQ(secondo->valore, std::optional<bool>(false));
}

// On a desktop (an X display with its window manager) "Loading" stands with the frame the
// window manager drew around it, title bar included, centred across the screen and 1000
// twips above its vertical centre; a frame drawn late puts it there all the same.
TEST(ScrivaniaLavoro, LoadingColTelaioDelDesktop) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
    QWidget padre;
    Lavoro lavoro;
    std::atomic<bool> basta{false};
    std::optional<Esito<int>> ricevuto;
    ASSERT_TRUE(lavoro.avvia<int>(
        &padre, FinestraAvanzamento::Loading,
        [&basta](qn::Avanzamento& av) {
            av.ImpostaMassimo(10);
            while (!basta && !av.Fermato()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return 0;
        },
        [&](Esito<int> e) { ricevuto = std::move(e); }));
    auto* loading = qobject_cast<qnui::Loading*>(lavoro.finestra());
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(Attendi([&] { return loading->isVisible(); }));
    // A busy window manager may first report a frame it is still drawing: the frame it
    // settles on has a title bar over the window.
    EXPECT_TRUE(Attendi(
        [&] {
            const QMargins m = qnui::CorniceDelDesktop(loading);
            return m.top() > m.bottom();
        },
        15000))
        << "cornice " << qnui::CorniceDelDesktop(loading).top() << "/" << qnui::CorniceDelDesktop(loading).bottom();
    const QRect area = loading->screen()->geometry();
    const int sopra = qRound(1000.0 * loading->screen()->logicalDotsPerInchY() / 1440.0);
    const auto atteso = [&] {
        const QRect t = qnui::RettangoloConCornice(loading);
        return QPoint(area.x() + (area.width() - t.width()) / 2, area.y() + (area.height() - t.height()) / 2 - sopra);
    };
    EXPECT_TRUE(Attendi([&] { return qnui::RettangoloConCornice(loading).topLeft() == atteso(); }, 10000))
        << "frame at " << qnui::RettangoloConCornice(loading).x() << "," << qnui::RettangoloConCornice(loading).y()
        << " instead of " << atteso().x() << "," << atteso().y();
    basta = true;
    ASSERT_TRUE(Attendi([&] { return ricevuto.has_value(); }));
}

// A job that ends within the short wait shows no progress window; one that outlasts it
// shows its window, which has a stop button and keeps the user out of every other window,
// whichever of the two windows the job asked for.
TEST(Lavoro, ProgressWindowOnlyForJobsThatOutlastTheWait) {
    QWidget padre;
    padre.show();
    QPushButton altro(QStringLiteral("altro"), &padre);
    altro.show();
    int cliccato = 0;
    QObject::connect(&altro, &QPushButton::clicked, [&] { ++cliccato; });

    for (const FinestraAvanzamento tipo : {FinestraAvanzamento::Form41, FinestraAvanzamento::Loading}) {
        Lavoro lavoro;
        // A short job: its window never shows, and goes with the job.
        bool mostrata = false;
        std::optional<Esito<int>> breve;
        ASSERT_TRUE(lavoro.avvia<int>(
            &padre, tipo, [](qn::Avanzamento&) { return 1; }, [&](Esito<int> e) { breve = std::move(e); }));
        QPointer<QDialog> finestraBreve = lavoro.finestra();
        ASSERT_FALSE(finestraBreve.isNull());
        ASSERT_TRUE(Attendi([&] {
            mostrata = mostrata || (finestraBreve && finestraBreve->isVisible());
            return breve.has_value();
        }));
        EXPECT_FALSE(mostrata);
        EXPECT_EQ(breve->valore, std::optional<int>(1));
        // Past the wait, the window of the ended job still does not show.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < qnui::AttesaFinestraAvanzamento + 200) {
            mostrata = mostrata || (finestraBreve && finestraBreve->isVisible());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(mostrata);
        EXPECT_TRUE(finestraBreve.isNull());

        // A long job: hidden at first, while the user may still work; then shown.
        std::optional<Esito<int>> lungo;
        ASSERT_TRUE(lavoro.avvia<int>(
            &padre, tipo,
            [](qn::Avanzamento& av) {
                AttendiNelLavoro([&] { return av.Fermato(); }, 20000);
                return 2;
            },
            [&](Esito<int> e) { lungo = std::move(e); }));
        qnui::FinestraAvanzamentoLavoro* finestra = lavoro.finestra();
        ASSERT_NE(finestra, nullptr);
        EXPECT_FALSE(finestra->isVisible());
        ASSERT_TRUE(qntestui::CliccaComeUtente(&altro));
        EXPECT_EQ(cliccato, 1);
        ASSERT_TRUE(Attendi([&] { return finestra->isVisible(); }));
        // The other windows ignore the user while it shows.
        EXPECT_EQ(finestra->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), finestra);
        EXPECT_EQ(finestra->Command27->toolTip(), QStringLiteral("Termina Elaborazione"));
        ASSERT_TRUE(qntestui::CliccaComeUtente(finestra->Command27));
        ASSERT_TRUE(Attendi([&] { return lungo.has_value(); }));
        EXPECT_TRUE(lungo->fermato);
        cliccato = 0;
    }
}

TEST(Lavoro, SecondStartWhileRunningIsRefused) {
    QWidget padre;
    Lavoro lavoro;
    std::atomic<bool> prosegui{false};
    int consegnePrimo = 0, consegneSecondo = 0;
    ASSERT_TRUE(lavoro.avvia<int>(
        &padre, FinestraAvanzamento::Loading,
        [&](qn::Avanzamento&) { return AttendiNelLavoro([&] { return prosegui.load(); }) ? 1 : -1; },
        [&](Esito<int>) { ++consegnePrimo; }));
    QDialog* finestraPrimo = lavoro.finestra();

    bool eseguito = false;
    EXPECT_FALSE(lavoro.avvia<int>(
        &padre, FinestraAvanzamento::Form41,
        [&](qn::Avanzamento&) {
            eseguito = true;
            return 2;
        },
        [&](Esito<int>) { ++consegneSecondo; }));
    EXPECT_TRUE(lavoro.inCorso());
    EXPECT_EQ(lavoro.finestra(), finestraPrimo);  // no second progress window

    prosegui = true;
    ASSERT_TRUE(Attendi([&] { return !lavoro.inCorso(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(consegnePrimo, 1);
    EXPECT_EQ(consegneSecondo, 0);
    EXPECT_FALSE(eseguito);
}

TEST(Lavoro, EventLoopKeepsRunningDuringTheJob) {
    QWidget padre;
    Lavoro lavoro;
    // The job waits for a flag that only a timer of the user-interface thread sets: it
    // can finish only if the event loop runs while it works.
    std::atomic<bool> timerScattato{false};
    QTimer::singleShot(50, [&] { timerScattato = true; });
    int avanzamenti = 0;
    QObject::connect(&lavoro, &Lavoro::avanzato, [&](qint64, qint64) { ++avanzamenti; });

    std::optional<Esito<bool>> ricevuto;
    ASSERT_TRUE(lavoro.avvia<bool>(
        &padre, FinestraAvanzamento::Form41,
        [&](qn::Avanzamento&) { return AttendiNelLavoro([&] { return timerScattato.load(); }, 3000); },
        [&](Esito<bool> e) { ricevuto = std::move(e); }));
    ASSERT_TRUE(Attendi([&] { return ricevuto.has_value(); }));
    EXPECT_EQ(ricevuto->valore, std::optional<bool>(true));
    EXPECT_GT(avanzamenti, 0);
}

TEST(Lavoro, FailureAndClosedOwnerAreHandled) {
    Lavoro lavoro;
    {
        // A job that throws hands back the message and no value.
        QWidget padre;
        std::optional<Esito<int>> ricevuto;
        ASSERT_TRUE(lavoro.avvia<int>(
            &padre, FinestraAvanzamento::Form41,
            [](qn::Avanzamento&) -> int { throw std::runtime_error("archivio illeggibile"); },
            [&](Esito<int> e) { ricevuto = std::move(e); }));
        ASSERT_TRUE(Attendi([&] { return ricevuto.has_value(); }));
        EXPECT_FALSE(ricevuto->valore.has_value());
        EXPECT_EQ(ricevuto->errore, QStringLiteral("archivio illeggibile"));
        EXPECT_FALSE(lavoro.inCorso());
    }

    // Closing the window that started a job stops the job and drops its result.
    auto* padre = new QWidget;
    bool consegnato = false;
    std::atomic<bool> fermatoVisto{false};
    ASSERT_TRUE(lavoro.avvia<int>(
        padre, FinestraAvanzamento::Loading,
        [&](qn::Avanzamento& av) {
            fermatoVisto = AttendiNelLavoro([&] { return av.Fermato(); });
            return 0;
        },
        [&](Esito<int>) { consegnato = true; }));
    delete padre;
    ASSERT_TRUE(Attendi([&] { return !lavoro.inCorso(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fermatoVisto);
    EXPECT_FALSE(consegnato);
}

TEST(Lavoro, DestroyingTheRunnerStopsAndWaitsForTheJob) {
    std::atomic<bool> finito{false};
    bool consegnato = false;
    {
        Lavoro lavoro;
        ASSERT_TRUE(lavoro.avvia<int>(
            nullptr, FinestraAvanzamento::Loading,
            [&](qn::Avanzamento& av) {
                AttendiNelLavoro([&] { return av.Fermato(); });
                finito = true;
                return 0;
            },
            [&](Esito<int>) { consegnato = true; }));
    }
    EXPECT_TRUE(finito);  // the worker had ended before the runner was gone
    QCoreApplication::processEvents();
    EXPECT_FALSE(consegnato);
}

// ---------------------------------------------------------------------------------------------
// Multi-instance windows in numbered slots.

// A condition window that remembers the builder it was made for.
class Condizione : public QDialog {
public:
    Condizione(QWidget* sistema, QWidget* padre) : QDialog(padre), sistema(sistema) {}
    QPointer<QWidget> sistema;
};

struct Builders {
    QMdiArea area;
    qnui::SlotFinestre slot;
    int creati = 0;

    qnui::FabbricaFinestra sistema() {
        return [this](int) {
            ++creati;
            return new QWidget;
        };
    }
    std::vector<qnui::FabbricaCondizione> condizioni(std::size_t quante) {
        std::vector<qnui::FabbricaCondizione> v;
        for (std::size_t i = 0; i < quante; ++i)
            v.push_back([this, i](int, QWidget* s) {
                auto* c = new Condizione(s, &area);
                c->setObjectName(QStringLiteral("condizione%1").arg(i));
                return c;
            });
        return v;
    }
    int super() { return slot.CreaSistemaSuper(&area, sistema(), condizioni(qn::NumeroCondizioniSuper)); }
    int dieci() { return slot.CreaSistemaDieci(&area, sistema(), condizioni(qn::NumeroCondizioniDieci)); }
};

void Chiudi(QWidget* finestra) {
    QPointer<QWidget> g = finestra;
    auto* sotto = qnui::CorniceDi(finestra);
    ASSERT_NE(sotto, nullptr);
    sotto->close();
    ASSERT_TRUE(Attendi([&] { return g.isNull(); }));
}

TEST(SlotFinestreUi, BuildersTakeTheLowestFreeSlotWithTagAndCaption) {
    Builders b;
    b.area.show();
    EXPECT_EQ(b.super(), 1);
    QWidget* uno = b.slot.SistemaSuper(1);
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(uno->windowTitle(), QStringLiteral("Sistema Superenalotto 1"));
    EXPECT_EQ(uno->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(uno->isVisible());
    EXPECT_EQ(b.area.subWindowList().size(), 1);  // the condition windows are not MDI children
    for (std::size_t t = 0; t < b.slot.Tabelle().SistemiSuper.Tabelle(); ++t)
        EXPECT_EQ(b.slot.Tabelle().SistemiSuper.Lunghezza(t), 1u);

    EXPECT_EQ(b.super(), 2);
    EXPECT_EQ(b.super(), 3);
    Chiudi(b.slot.SistemaSuper(2));
    EXPECT_TRUE(b.slot.Tabelle().SistemiSuper.Stato(2).Libera);

    EXPECT_EQ(b.super(), 2);
    EXPECT_EQ(b.slot.SistemaSuper(2)->windowTitle(), QStringLiteral("Sistema Superenalotto 2"));
    EXPECT_EQ(b.super(), 4);
    EXPECT_EQ(b.slot.SistemaSuper(4)->windowTitle(), QStringLiteral("Sistema Superenalotto 4"));

    // 10eLotto slots are counted apart.
    EXPECT_EQ(b.dieci(), 1);
    EXPECT_EQ(b.slot.SistemaDieci(1)->windowTitle(), QStringLiteral("Sistema 10eLotto 1"));
    EXPECT_EQ(b.slot.Tabelle().SistemiDieci.Tabelle(), 1 + qn::NumeroCondizioniDieci);
    EXPECT_EQ(b.creati, 6);
}

TEST(SlotFinestreUi, ConditionWindowsBelongToTheirOwnBuilder) {
    Builders b;
    b.area.show();
    ASSERT_EQ(b.super(), 1);
    ASSERT_EQ(b.super(), 2);
    const qn::CondizioneSuper tipi[] = {qn::CondizioneSuper::Somma, qn::CondizioneSuper::Gruppi,
                                        qn::CondizioneSuper::Consecutivi, qn::CondizioneSuper::PariDispari,
                                        qn::CondizioneSuper::Presenze};
    for (int k : {1, 2}) {
        for (std::size_t i = 0; i < std::size(tipi); ++i) {
            auto* c = dynamic_cast<Condizione*>(b.slot.CondizioneSuper(tipi[i], k));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->objectName(), QStringLiteral("condizione%1").arg(i));  // made in the listed order
            EXPECT_FALSE(c->isVisible());  // hidden until the builder shows it
            EXPECT_EQ(qnui::TagFinestra(c), k);
            // Whichever builder is active, the condition goes back to its own.
            EXPECT_EQ(c->sistema, b.slot.SistemaSuper(k));
        }
    }

    // After the builder closes its condition windows stay, with their Tag.
    QPointer<QWidget> somma1 = b.slot.CondizioneSuper(qn::CondizioneSuper::Somma, 1);
    Chiudi(b.slot.SistemaSuper(1));
    ASSERT_FALSE(somma1.isNull());
    EXPECT_EQ(qnui::TagFinestra(somma1), 1);
    EXPECT_EQ(b.slot.SistemaSuper(1), nullptr);

    // The next builder in that slot gets fresh condition windows that point to it.
    ASSERT_EQ(b.super(), 1);
    auto* nuova = dynamic_cast<Condizione*>(b.slot.CondizioneSuper(qn::CondizioneSuper::Somma, 1));
    ASSERT_NE(nuova, nullptr);
    EXPECT_NE(nuova, somma1.data());
    EXPECT_EQ(nuova->sistema, b.slot.SistemaSuper(1));
    EXPECT_TRUE(Attendi([&] { return somma1.isNull(); }));
}

TEST(SlotFinestreUi, UserTablesAndFailedCreationFreeTheirSlot) {
    Builders b;
    b.area.show();
    const qnui::FabbricaFinestra tabella = [](int) { return new QWidget; };
    EXPECT_EQ(b.slot.ApriTabella(&b.area, tabella), 1);
    EXPECT_EQ(b.slot.ApriTabella(&b.area, tabella), 2);
    EXPECT_EQ(qnui::TagFinestra(b.slot.Tabella(2)), 2);
    EXPECT_TRUE(b.slot.Tabella(2)->windowTitle().isEmpty());  // the table names its own window

    // A window closed by itself (not through its frame) frees its slot too.
    QPointer<QWidget> t1 = b.slot.Tabella(1);
    t1->close();
    ASSERT_TRUE(Attendi([&] { return t1.isNull(); }));
    EXPECT_TRUE(Attendi([&] { return b.area.subWindowList().size() == 1; }));  // no empty frame left
    EXPECT_EQ(b.slot.ApriTabella(&b.area, tabella), 1);

    // A builder that could not be made leaves its slot free.
    EXPECT_EQ(b.slot.CreaSistemaSuper(&b.area, [](int) { return nullptr; }, {}), 0);
    EXPECT_TRUE(b.slot.Tabelle().SistemiSuper.Stato(1).Libera);
    EXPECT_EQ(b.super(), 1);
}

}  // namespace

}  // namespace QN_FILE_PROVA
