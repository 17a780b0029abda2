// The Lotto board windows offscreen on the whole real archive, grid model included: the
// analytic board's "Aggiorna" with every level, a formation, "Massimi", the previous
// positions and the bands; the dynamic board's "Elabora" with 18 cycles, the earlier
// positions and a formation.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "ProgrammaOffscreen.h"
#include "ui/app/MDIForm1.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/Tabellone.h"
#include "ui/widgets/FlexGrid.h"

namespace {

qnui::MDIForm1* Programma() { return qnbench::ProgrammaOffscreen(); }

void BM_FinestraTabelloneAggiorna(benchmark::State& state) {
    qnui::Tabellone* t = qnui::ApriTabellone(Programma());
    QCoreApplication::processEvents();
    t->Combo3->setCurrentIndex(12);  // a decade
    t->Combo2->setCurrentIndex(1);   // "Massimi"
    t->Check4->setChecked(true);
    for (auto _ : state) {
        t->Command7_Click(0);
        benchmark::DoNotOptimize(t->MSFlexGrid1->rows());
    }
    state.counters["righe"] = t->MSFlexGrid1->rows();
}
BENCHMARK(BM_FinestraTabelloneAggiorna)->Unit(benchmark::kMillisecond);

void BM_FinestraCaselleElabora(benchmark::State& state) {
    qnui::Caselle* c = qnui::ApriCaselle(Programma());
    QCoreApplication::processEvents();
    c->Combo5->setCurrentIndex(17);  // 18 cycles
    c->Combo3->setCurrentIndex(12);
    c->Check4->setChecked(true);
    for (auto _ : state) {
        c->Command7_Click(0);
        benchmark::DoNotOptimize(c->MSFlexGrid1->rows());
    }
}
BENCHMARK(BM_FinestraCaselleElabora)->Unit(benchmark::kMillisecond);

}  // namespace
