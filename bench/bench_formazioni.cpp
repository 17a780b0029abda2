// The formation statistics on the whole real archive: each formation window for each
// sorte it offers, the largest table a window holds (300 groups of 20 numbers), the default
// search range, the cage view and the archive index. Each engine benchmark also runs
// the record-by-record computation once and reports how many times slower it is
// ("rapporto"); when the two disagree the benchmark run stops with an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <random>

#include "ArchivioReale.h"
#include "RiferimentoFormazioni.h"
#include "formations/GabbiaFormazione.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"

namespace {

using namespace qn;
using Orologio = std::chrono::steady_clock;

const Istantanea& Archivio() { return qntest::IstantaneaReale(); }
const IndiceFormazioni& Indice() {
    static const IndiceFormazioni x = CostruisciIndiceFormazioni(Archivio());
    return x;
}

struct Gruppi {
    std::vector<Maschera90> maschere;
    std::vector<std::vector<int>> liste;
};

Gruppi DaMaschere(std::vector<Maschera90> m) {
    Gruppi g;
    for (auto x : m) {
        std::vector<int> v;
        x.perOgni([&](int n) { v.push_back(n); });
        g.liste.push_back(std::move(v));
    }
    g.maschere = std::move(m);
    return g;
}

Gruppi DiMembro(const MembroFormazione& m) {
    std::vector<Maschera90> v;
    for (const auto& voce : VociListaMembro(m)) v.push_back(NumeriDelGruppo(voce));
    return DaMaschere(std::move(v));
}
Gruppi DiMembro(int i) { return DiMembro(MembriFormazione()[std::size_t(i)]); }

// 300 groups of 20 distinct numbers.
const Gruppi& Capienza() {
    static const Gruppi g = [] {
        std::mt19937 gen(300);
        std::vector<int> urna(90);
        for (int i = 0; i < 90; ++i) urna[std::size_t(i)] = i + 1;
        std::vector<Maschera90> v;
        for (int i = 0; i < MassimoGruppiFormazione; ++i) {
            std::shuffle(urna.begin(), urna.end(), gen);
            Maschera90 m;
            for (int j = 0; j < 20; ++j) m.aggiungi(urna[std::size_t(j)]);
            v.push_back(m);
        }
        return DaMaschere(std::move(v));
    }();
    return g;
}

// Times the engine in the benchmark loop; runs the record-by-record computation once
// per case (the benchmark library may call a benchmark more than once), stops
// everything when the two differ, and reports the ratio of the two times.
void ConRiferimento(benchmark::State& state, const std::string& caso, const Gruppi& g, int32_t inizio, int32_t fine,
                    SorteFormazione sorte) {
    const auto& x = Indice();
    Avanzamento av;
    const auto t0 = Orologio::now();
    int64_t giri = 0;
    TabelleFormazione r;
    for (auto _ : state) {
        r = CalcolaFormazione(x, inizio, fine, g.maschere, sorte, av);
        benchmark::DoNotOptimize(r);
        ++giri;
    }
    const double veloce = std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    static std::map<std::string, double> tempi;
    auto it = tempi.find(caso);
    if (it == tempi.end()) {
        const auto t1 = Orologio::now();
        const auto atteso = qntest::RiferimentoFormazione(Archivio(), inizio, fine, g.liste, sorte);
        const double lento = std::chrono::duration<double>(Orologio::now() - t1).count();
        if (!(r == atteso)) {
            std::fprintf(stderr, "%s: the engine and the record-by-record computation differ\n", caso.c_str());
            std::exit(EXIT_FAILURE);
        }
        it = tempi.emplace(caso, lento).first;
    }
    state.counters["rapporto"] = it->second / veloce;
    state.counters["estrazioni"] = fine - inizio + 1;
}

const char* NomeSorte(SorteFormazione s) {
    return s == SorteFormazione::Ambo ? "ambo" : s == SorteFormazione::Terno ? "terno" : "estratto";
}

// Every member, each sorte its window offers: BM_FormazioneMembro/<member>/<sorte>.
const bool MembriRegistrati = [] {
    for (const MembroFormazione& m : MembriFormazione())
        for (SorteFormazione so : m.sorti) {
            const std::string caso = m.nome + "/" + NomeSorte(so);
            benchmark::RegisterBenchmark(("BM_FormazioneMembro/" + caso).c_str(),
                                         [&m, so, caso](benchmark::State& state) {
                                             static std::map<std::string, Gruppi> gruppi;
                                             auto it = gruppi.try_emplace(m.nome, DiMembro(m)).first;
                                             ConRiferimento(state, caso, it->second, Archivio().primo,
                                                            Archivio().ultimo, so);
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

void BM_FormazioneTrecentoGruppi(benchmark::State& state) {
    ConRiferimento(state, "trecento" + std::to_string(state.range(0)), Capienza(), Archivio().primo, Archivio().ultimo,
                   static_cast<SorteFormazione>(state.range(0)));
}
BENCHMARK(BM_FormazioneTrecentoGruppi)->DenseRange(1, 3)->ArgName("sorte")->Unit(benchmark::kMillisecond);

// The default search range: the last 104 draws.
void BM_FormazioneUltime104(benchmark::State& state) {
    ConRiferimento(state, "ultime" + std::to_string(state.range(0)), DiMembro(int(state.range(0))),
                   Archivio().ultimo - 103, Archivio().ultimo, SorteFormazione::Ambo);
}
BENCHMARK(BM_FormazioneUltime104)->DenseRange(0, 3)->ArgName("membro")->Unit(benchmark::kMicrosecond);

void BM_GabbiaNovanta(benchmark::State& state) {
    const auto g = DiMembro(int(state.range(0)));
    for (auto _ : state) {
        auto c = CalcolaGabbia(Archivio(), Archivio().ultimo, 90, g.maschere);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_GabbiaNovanta)->DenseRange(0, 3)->ArgName("membro")->Unit(benchmark::kMicrosecond);

void BM_IndiceFormazioni(benchmark::State& state) {
    for (auto _ : state) {
        auto x = CostruisciIndiceFormazioni(Archivio());
        benchmark::DoNotOptimize(x.presenze.data());
    }
    state.counters["estrazioni"] = Archivio().quante();
}
BENCHMARK(BM_IndiceFormazioni)->Unit(benchmark::kMillisecond);

}  // namespace
