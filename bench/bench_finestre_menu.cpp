// What a user waits for on the whole real archive, offscreen:
//   - every window of the menus, chosen from its menu as the user does (the tests' menu
//     walk: the same entries, the same clicks), its start-up job ended and the events it
//     posted drained: from the click on the entry until the window stands filled in, one
//     benchmark per entry, BM_FinestraDalMenu/<menu> > <entry>. A modal dialog is seen by
//     the walk's poll, every 20 ms, so its time may carry up to that much. What opened is
//     closed again outside the timing;
//   - the builders' largest editable development, from "Elabora" until the development
//     stands as text on the page "Reruderu": 10eLotto 19 numbers integral (92,378
//     columns) and SuperEnalotto 22 numbers integral (74,613 columns). Beside the time,
//     "senza_avanzamento_ms": how long the program stayed busy after the job had ended and
//     its progress window, if it showed, had gone.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>
#include <string>

#include "FinestreDalMenu.h"
#include "GiroMenu.h"
#include "ProgrammaOffscreen.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Lavoro.h"

namespace {

// The walk over the benchmarks' program, on a frame emptied of the windows the earlier
// benchmarks left open (an entry whose window is open only brings it forward). Those
// benchmarks are registered before these and have run.
qntestui::GiroMenu& Giro() {
    static qntestui::GiroMenu* giro = [] {
        qnui::MDIForm1* p = qnbench::ProgrammaOffscreen();
        p->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return new qntestui::GiroMenu(p);
    }();
    return *giro;
}

// "Ruote > Archivio Esteso": the captions from the menu bar down to the entry.
std::string Percorso(QAction* voce) {
    QStringList parti;
    for (QAction* a : qntestui::PercorsoMenu(voce)) parti << a->text().remove(QLatin1Char('&')).simplified();
    return parti.join(QStringLiteral(" > ")).toStdString();
}

QAction* Voce(const QString& nome) {
    for (QAction* a : Giro().voci())
        if (a->objectName() == nome) return a;
    return nullptr;
}

void ApriDalMenu(benchmark::State& state, const QString& nome) {
    int finestre = 0;
    for (auto _ : state) {
        QAction* voce = Voce(nome);
        if (!voce) {
            state.SkipWithError("the entry is no longer in the menus");
            break;
        }
        bool scelta = false;
        QElapsedTimer t;
        t.start();
        const qntestui::GiroMenu::Aperto aperto = Giro().scegli(voce, {}, &scelta);
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
        finestre = static_cast<int>(aperto.finestre.size() + aperto.dialoghi.size());
        Giro().chiudi(aperto);
        // A panel of the main window stays after the walk has closed the windows (its entry
        // off while it shows): the user closes it with its own "Chiudi".
        for (const QPointer<QWidget>& w : aperto.finestre) {
            if (!w || !w->isVisible()) continue;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QStringLiteral("Chiudi")) {
                    b->click();
                    break;
                }
        }
        QCoreApplication::processEvents();
        if (!scelta) {
            state.SkipWithError("the entry could not be reached from its menu");
            break;
        }
    }
    state.counters["finestre"] = finestre;
}

// A builder of its own with the integral of 1..`numeri` chosen; each turn "Elabora".
void SviluppoDallaFinestra(benchmark::State& state, qnui::SistemiOrtogonali* (*crea)(qnui::Ospite*), int numeri) {
    qnui::SistemiOrtogonali* s = crea(qnbench::ProgrammaOffscreen());
    QCoreApplication::processEvents();
    for (int n = 1; n <= numeri; ++n) s->MSFlexGrid1_Click((n - 1) / 10 + 1, (n - 1) % 10 + 1);
    qnui::Lavoro* lavoro = qnui::Lavoro::Condiviso();
    double senza = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // When the job ends: its progress window (if it showed) is gone from then on.
        qint64 finito = -1;
        const auto fine = QObject::connect(lavoro, &qnui::Lavoro::finito, [&] {
            if (finito < 0) finito = t.nsecsElapsed();
        });
        s->Command4_Click();
        while (lavoro->inCorso()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents();
        const qint64 tutto = t.nsecsElapsed();
        QObject::disconnect(fine);
        state.SetIterationTime(static_cast<double>(tutto) / 1e9);
        senza = std::max(senza, finito < 0 ? 0.0 : static_cast<double>(tutto - finito) / 1e6);
    }
    state.counters["senza_avanzamento_ms"] = senza;
    state.counters["righe"] = s->TestoModificabile->blockCount();
}

void BM_SviluppoDieci19(benchmark::State& state) { SviluppoDallaFinestra(state, qnui::CreaSistemaDieci, 19); }
BENCHMARK(BM_SviluppoDieci19)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SviluppoSuper22(benchmark::State& state) { SviluppoDallaFinestra(state, qnui::CreaSistemaSuper, 22); }
BENCHMARK(BM_SviluppoSuper22)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace qnbench {

void RegistraFinestreDalMenu() {
    for (QAction* voce : Giro().voci()) {
        const std::string nome = "BM_FinestraDalMenu/" + Percorso(voce);
        benchmark::RegisterBenchmark(nome.c_str(), [chiave = voce->objectName()](benchmark::State& state) {
            ApriDalMenu(state, chiave);
        })->UseManualTime()->Unit(benchmark::kMillisecond);
    }
}

}  // namespace qnbench
