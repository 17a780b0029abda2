// The statistics-tables windows offscreen on the whole real archive, grid model and
// painting included: "Ruota Nazionale" opened whole (year view, board of the last draw,
// tens table, user tables) and its "Ambi" table filling the 4,007-row grid with its
// merges; the SuperEnalotto member's "Estratti/Ambi/Star" over the whole archive.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>

#include "ProgrammaOffscreen.h"
#include "ui/stats/Nazionale.h"
#include "ui/superenalotto/SuperStatistica.h"
#include "ui/widgets/FlexGrid.h"

namespace {

void Chiudi(QWidget* w) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) s->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the menu command to the window painted, and closed again (not timed).
void BM_FinestraNazionaleApertura(benchmark::State& state) {
    qnui::MDIForm1* p = qnbench::ProgrammaOffscreen();
    int righe = 0;
    for (auto _ : state) {
        qnui::Nazionale* w = qnui::ApriNazionale(p);
        QCoreApplication::processEvents();
        righe = w->MSFlexGrid3->rows() + w->MSFlexGrid2->rows();
        state.PauseTiming();
        Chiudi(w);
        state.ResumeTiming();
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_FinestraNazionaleApertura)->Unit(benchmark::kMillisecond);

void BM_FinestraNazionaleAmbi(benchmark::State& state) {
    qnui::MDIForm1* p = qnbench::ProgrammaOffscreen();
    qnui::Nazionale* w = qnui::ApriNazionale(p);
    QCoreApplication::processEvents();
    w->SSTab1->setCurrentIndex(1);
    for (auto _ : state) {
        w->Option1[5]->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->MSFlexGrid3->TextMatrix(2, 1));
    }
    state.counters["righe"] = w->MSFlexGrid3->rows();
    Chiudi(w);
}
BENCHMARK(BM_FinestraNazionaleAmbi)->Unit(benchmark::kMillisecond);

void BM_FinestraSuperAmbiAffiancati(benchmark::State& state) {
    qnui::MDIForm1* p = qnbench::ProgrammaOffscreen();
    qnui::SuperStatistica* w = qnui::ApriSuperStatistica(p);
    QCoreApplication::processEvents();
    w->HScroll1->setValue(1);   // the whole archive
    for (auto _ : state) {
        w->Option1[4]->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->MSFlexGrid1->TextMatrix(3, 1));
    }
    state.counters["estrazioni"] = w->FineSuper - w->InizioSuper + 1;
    Chiudi(w);
}
BENCHMARK(BM_FinestraSuperAmbiAffiancati)->Unit(benchmark::kMillisecond);

}  // namespace
