// The grid printout of a grid with one row per draw of the archive (date and the five
// numbers of Bari) into the recording printer, cells read from the grid's model, against
// a twin that makes each cell the grid's current cell with the redraw off: "rapporto" is
// the twin's time over the printout's, "uguali" 1 when both print the same texts.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "ArchivioReale.h"
#include "archive/ArchivioTesti.h"
#include "services/ImpaginaStampa.h"
#include "ui/services/StampaFinestra.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

namespace {

// The application object the widgets need: the one another benchmark made, or one of our
// own, kept to the end of the run (it is never destroyed while widgets may still exist).
void Applicazione() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "qn_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

std::unique_ptr<qnui::FlexGrid> GrigliaArchivio() {
    Applicazione();
    const auto& s = qntest::IstantaneaReale();
    auto g = std::make_unique<qnui::FlexGrid>();
    g->setRedraw(false);
    g->setCols(7);
    g->setRows(s.quante() + 1);
    g->setTextMatrix(0, 0, QStringLiteral("N°"));
    g->setTextMatrix(0, 1, QStringLiteral("Data"));
    for (int p = 0; p < 5; ++p) g->setTextMatrix(0, p + 2, QStringLiteral("BA %1").arg(p + 1));
    for (int32_t k = s.primo; k <= s.ultimo; ++k) {
        const auto& r = s.estrazione(k);
        const int riga = k - s.primo + 1;
        g->setTextMatrix(riga, 0, QString::number(k));
        g->setTextMatrix(riga, 1, QString::fromStdString(qn::TestoData(r.data())));
        for (int p = 0; p < 5; ++p) g->setTextMatrix(riga, p + 2, QString::number(r.Numeri[0][p]));
    }
    g->setRedraw(true);
    return g;
}

struct Registrata {
    qnui::StampanteRegistrata* reg = new qnui::StampanteRegistrata;
    qnui::Stampante st{std::unique_ptr<qnui::SuperficieStampa>(reg)};
};

// The Part's read: every cell made the current cell, the grid's redraw off for the pass.
QStringList StampaConCellaCorrente(qnui::FlexGrid& g) {
    Registrata r;
    g.setRedraw(false);
    qnui::StampaTabella(
        r.st, qn::ImpaginazioneGriglia("Consecutivi"), g.rows(), g.cols(),
        [&g](int i, int j) {
            g.setCurrentCell(i, j);
            return g.TextMatrix(g.row(), g.col());
        },
        QStringLiteral("Archivio"), QStringLiteral("Ricevitoria"));
    g.setRedraw(true);
    return r.reg->testi();
}

void BM_StampaGridArchivio(benchmark::State& state) {
    auto g = GrigliaArchivio();
    QStringList testi;
    for (auto _ : state) {
        Registrata r;
        qnui::StampaGrid(r.st, *g, QStringLiteral("Consecutivi"), QStringLiteral("Archivio"), QStringLiteral("Ricevitoria"));
        state.PauseTiming();
        testi = r.reg->testi();
        state.ResumeTiming();
    }
    using Orologio = std::chrono::steady_clock;
    auto t0 = Orologio::now();
    const QStringList lento = StampaConCellaCorrente(*g);
    const double gemello = std::chrono::duration<double>(Orologio::now() - t0).count();
    constexpr int Ripetizioni = 5;
    t0 = Orologio::now();
    for (int i = 0; i < Ripetizioni; ++i) {
        Registrata r;
        qnui::StampaGrid(r.st, *g, QStringLiteral("Consecutivi"), QStringLiteral("Archivio"), QStringLiteral("Ricevitoria"));
    }
    const double veloce = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    state.counters["rapporto"] = gemello / veloce;
    state.counters["uguali"] = lento == testi ? 1 : 0;
    state.counters["righe"] = g->rows();
}
BENCHMARK(BM_StampaGridArchivio)->Unit(benchmark::kMillisecond);

}  // namespace
