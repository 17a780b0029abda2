#pragma once
// Timing a benchmark beside its literal twin: the twin's seconds per run, and the seconds
// per run of the benchmark's own loop, so that a benchmark can print how many times
// faster the engine runs ("volte").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace qnbench {

// Seconds per run of `f`, over `volte` runs.
template <class F>
double Secondi(int volte, F&& f) {
    using Orologio = std::chrono::steady_clock;
    const auto t0 = Orologio::now();
    for (int i = 0; i < volte; ++i) f();
    return std::chrono::duration<double>(Orologio::now() - t0).count() / volte;
}

// Runs `f` once per turn of the benchmark loop; seconds per turn.
template <class F>
double SecondiDelCiclo(benchmark::State& state, F&& f) {
    using Orologio = std::chrono::steady_clock;
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        f();
        ++giri;
    }
    return std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
}

}  // namespace qnbench
