// The checks of a SuperEnalotto development. The counter "volte" is how many times faster
// a run is than its literal twin (the development as text lines, each line parsed again,
// the archive check reading the whole development again for every draw), per column or
// per column and draw, the twin on the integral of 25 numbers.
//
//   - the integral of 35 numbers (1,623,160 columns) against seven drawn numbers;
//   - the same development against the last 14 and the last 200 draws of the archive.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>

#include "GemelliSpoglio.h"
#include "SuperReale.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/SpoglioOrtogonale.h"

namespace {

using Orologio = std::chrono::steady_clock;

std::vector<uint8_t> Pronostico(int n) {
    std::vector<uint8_t> tutti;
    for (int x = 1; x <= 90; ++x) tutti.push_back(static_cast<uint8_t>(x));
    std::shuffle(tutti.begin(), tutti.end(), std::mt19937(23));
    std::vector<uint8_t> e(tutti.begin(), tutti.begin() + n);
    std::sort(e.begin(), e.end());
    return e;
}

const qn::ColonneOrtogonali& Integrale(int n) {
    static std::map<int, qn::ColonneOrtogonali> fatti;
    auto it = fatti.find(n);
    if (it == fatti.end()) it = fatti.emplace(n, qntest::IntegraleSuper(Pronostico(n))).first;
    return it->second;
}

const std::vector<std::string>& TestoGemello() {
    static const std::vector<std::string> t = qntest::TestoSviluppo(Integrale(25));
    return t;
}

std::vector<int> Sortiti() {
    const auto e = Pronostico(35);
    return {e[0], e[3], e[7], e[12], e[20], e[30], e[34]};
}

double Secondi(Orologio::time_point t0, int64_t giri) {
    return std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
}

void BM_Spoglio35(benchmark::State& state) {
    const auto& col = Integrale(35);
    const auto sortiti = Sortiti();
    const auto sistema = Pronostico(35);
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        qn::EsitoVerifica e;
        qn::Avanzamento av;
        qn::VerificaColonne(qn::SpoglioSuper(), col, sortiti, sistema, true, e, av);
        benchmark::DoNotOptimize(e.contatori.data());
        ++giri;
    }
    const double s = Secondi(t0, giri) / double(col.Quante());
    static const double gemello = [&] {
        const auto t = Orologio::now();
        benchmark::DoNotOptimize(qntest::VerificaTesto(TestoGemello(), sortiti));
        return Secondi(t, 1) / double(TestoGemello().size());
    }();
    state.counters["colonne"] = double(col.Quante());
    state.counters["volte"] = gemello / s;
}
BENCHMARK(BM_Spoglio35)->Unit(benchmark::kMillisecond);

void BM_SpoglioArchivio35(benchmark::State& state) {
    const auto& col = Integrale(35);
    const auto estrazioni = qn::UltimeEstrazioniSuper(qntest::IstantaneaSuperReale(), static_cast<int>(state.range(0)));
    const auto sistema = Pronostico(35);
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        qn::Avanzamento av;
        benchmark::DoNotOptimize(qn::SpoglioArchivio(qn::SpoglioSuper(), col, sistema, estrazioni, av));
        ++giri;
    }
    const double s = Secondi(t0, giri) / double(col.Quante()) / double(estrazioni.size());
    static const double gemello = [&] {
        const auto ultime = qn::UltimeEstrazioniSuper(qntest::IstantaneaSuperReale(), 14);
        const auto t = Orologio::now();
        benchmark::DoNotOptimize(qntest::SpoglioArchivioTesto(TestoGemello(), ultime));
        return Secondi(t, 1) / double(TestoGemello().size()) / double(ultime.size());
    }();
    state.counters["estrazioni"] = double(estrazioni.size());
    state.counters["volte"] = gemello / s;
}
BENCHMARK(BM_SpoglioArchivio35)->Arg(14)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
