// "10eLotto - Tabelle Statistiche" offscreen on the whole real archive (search range 1 to
// the last draw), grid model and painting included: the window opened (formations, tens
// table) and "Ambi" filling its 4,007-row grid with its merges.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "ProgrammaOffscreen.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/Sessione.h"
#include "ui/stats/DieciStat.h"
#include "ui/widgets/FlexGrid.h"

namespace {

void Chiudi(QWidget* w) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) s->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qnui::MDIForm1* TuttoLArchivio() {
    qnui::MDIForm1* p = qnbench::ProgrammaOffscreen();
    p->pannelloRicerca()->impostaInizio(1);
    QCoreApplication::processEvents();
    return p;
}

void BM_FinestraDieciStatApertura(benchmark::State& state) {
    qnui::MDIForm1* p = TuttoLArchivio();
    int righe = 0;
    for (auto _ : state) {
        qnui::DieciStat* w = qnui::ApriDieciStat(p);
        QCoreApplication::processEvents();
        righe = w->MSFlexGrid3->rows();
        state.PauseTiming();
        Chiudi(w);
        state.ResumeTiming();
    }
    state.counters["righe"] = righe;
    state.counters["estrazioni"] = p->sessione().fine() - p->sessione().inizio() + 1;
}
BENCHMARK(BM_FinestraDieciStatApertura)->Unit(benchmark::kMillisecond);

void BM_FinestraDieciStatAmbi(benchmark::State& state) {
    qnui::MDIForm1* p = TuttoLArchivio();
    qnui::DieciStat* w = qnui::ApriDieciStat(p);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->Option1[5]->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->MSFlexGrid3->TextMatrix(2, 1));
    }
    state.counters["righe"] = w->MSFlexGrid3->rows();
    Chiudi(w);
}
BENCHMARK(BM_FinestraDieciStatAmbi)->Unit(benchmark::kMillisecond);

}  // namespace
