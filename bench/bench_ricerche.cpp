// The long-list searches and the series analysis on the whole real archive, each against
// its plain twin: every candidate or list walked back through the draws (with the
// search's own pruning for the head-number search), the analysis scans as written.
// "rapporto" is how many times slower the twin is; the twins run once.

#include <benchmark/benchmark.h>

#include <chrono>

#include "ArchivioReale.h"
#include "GemelliRicerche.h"
#include "series/AnalisiSerie.h"
#include "series/RicercheLunghette.h"

namespace {

using Orologio = std::chrono::steady_clock;

const qn::Istantanea& Archivio() { return qntest::IstantaneaReale(); }

template <class Motore, class Gemello>
void ConGemello(benchmark::State& state, Motore motore, Gemello gemello) {
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        auto r = motore();
        benchmark::DoNotOptimize(r);
        ++giri;
    }
    const double veloce =
        std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    const auto t1 = Orologio::now();
    auto r = gemello();
    benchmark::DoNotOptimize(r);
    state.counters["rapporto"] = std::chrono::duration<double>(Orologio::now() - t1).count() / veloce;
    state.counters["estrazioni"] = Archivio().quante();
}

// Head-number search: the head numbers, the size, the sorte and the wheels of each case.
const std::vector<qn::RichiestaCapogioco>& CasiCapogioco() {
    static const std::vector<qn::RichiestaCapogioco> casi = {
        {{7}, 6, 3, 10, 10, 50},
        {{7, 8}, 7, 3, 1, 10, 50},
        {{7}, 6, 2, 1, 10, 50},
        {{1, 2, 3, 4, 5}, 10, 2, 1, 10, 50},
    };
    return casi;
}

void BM_Capogioco(benchmark::State& state) {
    const qn::RichiestaCapogioco& r = CasiCapogioco()[static_cast<std::size_t>(state.range(0))];
    ConGemello(
        state,
        [&] {
            qn::Avanzamento av;
            return qn::CercaCapogioco(Archivio(), r, av);
        },
        [&] { return qntest::GemelloCapogioco(Archivio(), r, true); });
}
// 0: head 7, terno, sestina, Venezia; 1: heads 7 8, terno, settina, every wheel;
// 2: head 7, ambo, sestina, every wheel; 3: heads 1-5, ambo, decina, every wheel.
BENCHMARK(BM_Capogioco)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Arguments: list length (3, 4), wheel (10 Venezia, 11 every wheel).
void BM_Lunghette(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const int prima = state.range(1) == 11 ? 1 : static_cast<int>(state.range(1));
    const int ultima = state.range(1) == 11 ? 10 : prima;
    ConGemello(
        state,
        [&] {
            qn::Avanzamento av;
            return qn::CercaLunghette(Archivio(), k, 50, prima, ultima, av);
        },
        [&] { return qntest::GemelloLunghette(Archivio(), k, 50, prima, ultima); });
}
BENCHMARK(BM_Lunghette)->ArgsProduct({{3, 4}, {10, 11}})->Unit(benchmark::kMillisecond);

// Argument 0: "Sortite Terni" with "Ritardo Terni"; 1: "Sortite Vincenti" with
// "Ritardo Sortite Vincenti"; ten numbers, the whole archive, every wheel.
void BM_AnalisiSerie(benchmark::State& state) {
    const bool terni = state.range(0) == 0;
    qn::RichiestaAnalisi r{{5, 12, 47, 80, 3, 66, 21, 90, 34, 58},
                           terni ? qn::AnalisiSortite::Terni : qn::AnalisiSortite::Vincenti,
                           terni ? qn::AnalisiRitardi::Terni : qn::AnalisiRitardi::Vincenti,
                           {}};
    r.ruote.fill(true);
    const qn::Intervallo tutto{Archivio().primo, Archivio().ultimo};
    ConGemello(
        state,
        [&] {
            qn::Avanzamento av;
            return qn::AnalizzaSerie(Archivio(), tutto, r, av);
        },
        [&] { return qntest::AnalisiLetterale(Archivio(), tutto, r.elementi, terni ? 3 : 2); });
}
BENCHMARK(BM_AnalisiSerie)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
