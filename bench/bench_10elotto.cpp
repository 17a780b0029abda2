// The 10eLotto view of the whole real archive.

#include <benchmark/benchmark.h>

#include "ArchivioReale.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace {

// Times deriving the 10eLotto view from the snapshot, which is fetched before the loop so that
// loading it is not timed; "estrazioni" reports the snapshot's draws.
void BM_DerivaArchivio10eLotto(benchmark::State& state) {
    const auto& s = qntest::IstantaneaReale();
    for (auto _ : state) {
        auto v = qn::DerivaArchivio10eLotto(s);
        benchmark::DoNotOptimize(v.complete);
    }
    state.counters["estrazioni"] = static_cast<double>(s.quante());
}
BENCHMARK(BM_DerivaArchivio10eLotto)->Unit(benchmark::kMicrosecond);

}  // namespace
