// The shipped reduced systems: loading "Impostazioni\Riduttore" once and indexing every
// block, against searching each block record by record from its hint; and the proof of
// every block's guarantee, per level.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "systems/FileRiduttore.h"
#include "superenalotto/VerificaRiduttore.h"

namespace {

// The file as the build writes it, on disk in the temporary folder.
const std::string& PercorsoRiduttore() {
    static const std::string percorso = [] {
        const auto p = (std::filesystem::temp_directory_path() / "qn-bench-Riduttore").string();
        qn::SostituisciFile(p, qn::RiduttoreDaTesto(qn::LeggiTutto(std::string(QN_DATA_DIR) + "/sistemi/" +
                                                                    qn::FileRidottiSuper)));
        return p;
    }();
    return percorso;
}

int64_t IndicizzaTutto() {
    const qn::IndiceRiduttore indice(qn::LeggiTutto(PercorsoRiduttore()));
    int64_t colonne = 0;
    for (const auto& b : qn::BlocchiRidottiSuper()) colonne += indice.Blocco(b.numeri, b.livello).colonne;
    return colonne;
}

// "rapporto": the record-by-record search of every block over the indexed load.
void BM_IndiceRiduttore(benchmark::State& state) {
    PercorsoRiduttore();  // the file is written once, before any timing
    int64_t colonne = 0;
    for (auto _ : state) {
        colonne = IndicizzaTutto();
        benchmark::DoNotOptimize(colonne);
    }
    using Orologio = std::chrono::steady_clock;
    auto t0 = Orologio::now();
    int64_t lente = 0;
    for (const auto& b : qn::BlocchiRidottiSuper())
        lente += qn::CercaBloccoRiduttoreSuDisco(PercorsoRiduttore(), b.numeri, b.livello).colonne;
    const double ricerca = std::chrono::duration<double>(Orologio::now() - t0).count();
    t0 = Orologio::now();
    constexpr int Ripetizioni = 20;
    for (int i = 0; i < Ripetizioni; ++i) benchmark::DoNotOptimize(IndicizzaTutto());
    const double indice = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    state.counters["rapporto"] = ricerca / indice;
    state.counters["ms"] = indice * 1000;
    state.counters["uguali"] = lente == colonne ? 1 : 0;
    state.counters["colonne"] = static_cast<double>(colonne);
}
BENCHMARK(BM_IndiceRiduttore)->Unit(benchmark::kMillisecond);

// The proof of the guarantees of every block of one level, on all the cores.
void BM_VerificaRiduttore(benchmark::State& state) {
    const auto file = qn::LeggiTutto(PercorsoRiduttore());
    const int livello = static_cast<int>(state.range(0));
    bool ok = false;
    for (auto _ : state) {
        const auto e = qn::VerificaRiduttore(file, qn::BlocchiRidottiSuper(), 0, livello);
        ok = e.ok() && e.blocchi.size() == (livello == 1 ? 30U : livello == 2 ? 41U : 46U);
    }
    state.counters["ok"] = ok ? 1 : 0;
}
BENCHMARK(BM_VerificaRiduttore)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
