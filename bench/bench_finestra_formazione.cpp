// Opening formation windows offscreen over the whole real archive: the widest built-in
// one, Consecutivi (274 columns), and a user table of 300 groups of twenty numbers (904
// columns, in a slot, its frames laid under the grid): the window and its controls, the
// layout with the merged labels, the ambo run and the fill of every cell with its
// colours. The same opening with the record-by-record computation behind the run gives
// the ratio ("rapporto").

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "RiferimentoFormazioni.h"
#include "formations/MembriFormazione.h"
#include "ui/app/MDIForm1.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/usertables/ServiziTabelle.h"
#include "usertables/Formazioni.h"
#include "ui/widgets/FlexGrid.h"

namespace {

using Orologio = std::chrono::steady_clock;

// The program on a fresh program folder, shown offscreen, its range the whole archive.
struct Programma {
    std::unique_ptr<QApplication> applicazione;
    QTemporaryDir cartella;
    std::unique_ptr<qnui::MDIForm1> principale;

    Programma() {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "qn_bench";
            static char* argv[] = {nome, nullptr};
            applicazione = std::make_unique<QApplication>(argc, argv);
        }
        if (QProcess::execute(QStringLiteral(QN_CONVERTI), {QStringLiteral(QN_DATA_DIR), cartella.path()}) != 0) {
            std::fprintf(stderr, "the program folder could not be laid out\n");
            std::exit(EXIT_FAILURE);
        }
        principale = std::make_unique<qnui::MDIForm1>(cartella.path());
        if (!principale->MDIForm_Load()) std::exit(EXIT_FAILURE);
        principale->show();
        auto& s = principale->sessione();
        s.impostaIntervallo(s.archivio()->primo, s.archivio()->ultimo);
        QCoreApplication::processEvents();
    }
    ~Programma() {
        // The windows and the application stay to the end of the run: at exit Qt's own
        // per-thread data may already be gone, and closing a window or running the events
        // then (a progress window deleted late) crashes.
        (void)principale.release();
        (void)applicazione.release();
    }
};

Programma& Avviato() {
    static Programma p;
    return p;
}

using Apertura = std::function<qnui::FinestraFormazione*()>;

std::vector<QString> Testi(const qnui::FinestraFormazione* w) {
    std::vector<QString> v;
    for (int r = 0; r < w->MSFlexGrid1->rows(); ++r)
        for (int c = 0; c < w->MSFlexGrid1->cols(); ++c) v.push_back(w->MSFlexGrid1->TextMatrix(r, c));
    return v;
}

void Chiudi(qnui::FinestraFormazione* w) {
    w->Command1[5]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the window and returns its table's texts; closing it is not timed.
double Apri(benchmark::State& state, const Apertura& apri, std::vector<QString>* testi) {
    const auto t0 = Orologio::now();
    int64_t giri = 0;
    for (auto _ : state) {
        auto* w = apri();
        benchmark::DoNotOptimize(w);
        ++giri;
        state.PauseTiming();
        if (testi && testi->empty()) *testi = Testi(w);
        Chiudi(w);
        state.ResumeTiming();
    }
    return std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
}

// One opening with the record-by-record computation behind the run: its time, and the
// table it shows.
double ApriConRiferimento(const Apertura& apri, std::vector<QString>& attesi) {
    auto& motore = qnui::FinestraFormazione::Motore();
    const auto originale = motore;
    motore = [](const qn::Istantanea& s, const qn::IndiceFormazioni&, int32_t inizio, int32_t fine,
                std::span<const qn::Maschera90> gruppi, qn::SorteFormazione sorte, qn::Avanzamento&) {
        std::vector<std::vector<int>> liste;
        for (auto g : gruppi) {
            liste.emplace_back();
            g.perOgni([&](int n) { liste.back().push_back(n); });
        }
        return qntest::RiferimentoFormazione(s, inizio, fine, liste, sorte);
    };
    const auto t1 = Orologio::now();
    auto* w = apri();
    const double lenta = std::chrono::duration<double>(Orologio::now() - t1).count();
    attesi = Testi(w);
    Chiudi(w);
    motore = originale;
    return lenta;
}

void Confronta(benchmark::State& state, const char* nome, const Apertura& apri, double& lenta,
               std::vector<QString>& attesi) {
    std::vector<QString> testi;
    const double veloce = Apri(state, apri, &testi);
    if (lenta == 0) lenta = ApriConRiferimento(apri, attesi);
    if (testi != attesi) {
        std::fprintf(stderr, "%s: the table differs from the record-by-record one\n", nome);
        std::exit(EXIT_FAILURE);
    }
    state.counters["rapporto"] = lenta / veloce;
    state.counters["celle"] = double(testi.size());
}

void BM_AperturaConsecutivi(benchmark::State& state) {
    static double lenta = 0;
    static std::vector<QString> attesi;
    auto& p = Avviato();
    const auto* m = qn::TrovaMembroFormazione("Consecutivi");
    Confronta(state, "Consecutivi", [&] { return qnui::FinestraFormazione::Apri(p.principale.get(), *m); }, lenta, attesi);
}
BENCHMARK(BM_AperturaConsecutivi)->Unit(benchmark::kMillisecond);

// A user table of 300 groups of twenty numbers, each group its own.
void BM_AperturaTabellaUtente300(benchmark::State& state) {
    static double lenta = 0;
    static std::vector<QString> attesi;
    std::vector<std::string> gruppi;
    for (int g = 0; g < 300; ++g) {
        std::vector<int> n;
        for (int i = 0; i < 20; ++i) n.push_back((g * 7 + i * 4) % 90 + 1);
        gruppi.push_back(qn::TestoSerieFormazione(n));
    }
    auto& p = Avviato();
    Confronta(state, "TabellaUtente",
              [&] { return qnui::ApriTabellaUtente(p.principale.get(), QStringLiteral("Trecento"), gruppi); }, lenta,
              attesi);
}
BENCHMARK(BM_AperturaTabellaUtente300)->Unit(benchmark::kMillisecond);

}  // namespace
