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

#include "ui/app/MDIForm1.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/Tabellone.h"
#include "ui/widgets/FlexGrid.h"

namespace {

// The program shown offscreen on a program folder of its own, the search range ending at
// the last draw. Its window is never destroyed: destroying widgets while the process
// exits would race Qt's own globals (and the other benchmarks' windows) in the exit
// handlers; the folder is removed at exit.
qnui::MDIForm1* Programma() {
    static QTemporaryDir cartella;
    static qnui::MDIForm1* principale = [] {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "qn_bench";
            static char* argv[] = {nome, nullptr};
            new QApplication(argc, argv);
        }
        if (QProcess::execute(QStringLiteral(QN_CONVERTI), {QStringLiteral(QN_DATA_DIR), cartella.path()}) != 0) {
            std::fprintf(stderr, "the program folder could not be laid out\n");
            std::exit(EXIT_FAILURE);
        }
        auto* p = new qnui::MDIForm1(cartella.path());
        if (!p->MDIForm_Load()) std::exit(EXIT_FAILURE);
        p->resize(1600, 1000);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }();
    return principale;
}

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
