// Current delays and the four top-delay lists on the real archive; the pruned search
// of the top groups against enumerating every group.

#include <benchmark/benchmark.h>

#include "ArchivioReale.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"

namespace {

const qn::Istantanea& reale() { return qntest::IstantaneaReale(); }

bool Meglio(const qn::GruppoRitardo& a, const qn::GruppoRitardo& b) {
    if (a.ritardo != b.ritardo) return a.ritardo > b.ritardo;
    for (int i = 0; i < a.k; ++i)
        if (a.numeri[i] != b.numeri[i]) return a.numeri[i] < b.numeri[i];
    return false;
}

// Every k-group of 1..90 in turn, the delay as the minimum over its pairs.
std::vector<qn::GruppoRitardo> TopForzaBruta(const qn::RitardiAmbi& d, int k, int quanti) {
    std::vector<qn::GruppoRitardo> top;
    top.reserve(quanti + 1);
    qn::GruppoRitardo g;
    g.k = k;
    auto ricorri = [&](auto&& self, int livello, int da) -> void {
        if (livello == k) {
            g.ritardo = INT32_MAX;
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j) g.ritardo = std::min<int32_t>(g.ritardo, d(g.numeri[i], g.numeri[j]));
            const bool pieno = static_cast<int>(top.size()) >= quanti;
            if (pieno && !Meglio(g, top[quanti - 1])) return;
            top.insert(std::upper_bound(top.begin(), top.end(), g, Meglio), g);
            if (pieno) top.pop_back();
            return;
        }
        for (int n = da; n <= 90; ++n) {
            g.numeri[livello] = static_cast<uint8_t>(n);
            self(self, livello + 1, n + 1);
        }
    };
    ricorri(ricorri, 0, 1);
    return top;
}

void BM_CalcolaRitardiAttuali(benchmark::State& state) {
    const auto& s = reale();
    const int32_t ultima = state.range(0) ? static_cast<int32_t>(state.range(0)) : s.ultimo;
    for (auto _ : state) {
        auto t = qn::CalcolaRitardiAttuali(s, ultima);
        benchmark::DoNotOptimize(t.ritardo.data());
    }
    state.counters["ultima"] = ultima;
}
BENCHMARK(BM_CalcolaRitardiAttuali)->Arg(0)->Arg(7440)->Arg(3950)->Unit(benchmark::kMicrosecond);

void BM_CalcolaRitardiAmbi(benchmark::State& state) {
    const auto& s = reale();
    for (auto _ : state) {
        auto d = qn::CalcolaRitardiAmbi(s, s.ultimo);
        benchmark::DoNotOptimize(d.d.data());
    }
}
BENCHMARK(BM_CalcolaRitardiAmbi)->Unit(benchmark::kMicrosecond);

// One top file: pair table plus pruned search, as the program runs it.
void BM_START(benchmark::State& state) {
    const auto& s = reale();
    const int tipo = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto testo = qn::START(s, tipo, qn::QuantiGruppiTop(tipo));
        benchmark::DoNotOptimize(testo.data());
    }
    state.SetLabel(std::string(qn::NomeFileTop(tipo)));
}
BENCHMARK(BM_START)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_STARTTuttiEQuattro(benchmark::State& state) {
    const auto& s = reale();
    for (auto _ : state)
        for (int tipo = 0; tipo < 4; ++tipo) {
            auto testo = qn::START(s, tipo, qn::QuantiGruppiTop(tipo));
            benchmark::DoNotOptimize(testo.data());
        }
}
BENCHMARK(BM_STARTTuttiEQuattro)->Unit(benchmark::kMicrosecond);

// Enumerating every group, as a reference: "rapporto" is its time over the pruned search
// on the same pair table, "uguali" 1 when both give the same list.
void BM_TopForzaBruta(benchmark::State& state) {
    const auto& s = reale();
    const int k = static_cast<int>(state.range(0));
    const int quanti = k == 5 ? 50 : k == 4 ? 70 : 100;
    const auto d = qn::CalcolaRitardiAmbi(s, s.ultimo);
    std::vector<qn::GruppoRitardo> lento;
    for (auto _ : state) {
        lento = TopForzaBruta(d, k, quanti);
        benchmark::DoNotOptimize(lento.data());
    }
    using Orologio = std::chrono::steady_clock;
    auto t0 = Orologio::now();
    lento = TopForzaBruta(d, k, quanti);
    const double bruta = std::chrono::duration<double>(Orologio::now() - t0).count();
    constexpr int Ripetizioni = 200;
    std::vector<qn::GruppoRitardo> veloce;
    t0 = Orologio::now();
    for (int i = 0; i < Ripetizioni; ++i) {
        veloce = qn::TopGruppi(d, k, quanti);
        benchmark::DoNotOptimize(veloce.data());
    }
    const double potata = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    state.counters["rapporto"] = bruta / potata;
    state.counters["uguali"] = veloce == lento ? 1 : 0;
}
BENCHMARK(BM_TopForzaBruta)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopForzaBruta)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
