// Reading the real archive: the snapshot of every draw in one pass against reading
// every draw with one open/read/close each.

#include <benchmark/benchmark.h>

#include "ArchivioReale.h"

#include <filesystem>
#include <random>

#include "archive/AccessoEstrazioni.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

namespace {

// Both benchmarks work on one temporary copy of the real archive, made the first time it is asked
// for and before either loop, so that laying it out is not timed. One loads the whole copy into a
// new snapshot at each turn. The other moves the accessor from draw to draw and reads them singly.
struct ArchivioBench {
    std::filesystem::path cartella;
    qn::AccessoEstrazioni accesso;
    ArchivioBench() {
        std::random_device rd;
        cartella = std::filesystem::temp_directory_path() / ("qn-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(cartella / "Archivio");
        accesso.ImpostaCartella(cartella.string());
        const auto& f = qntest::FileArchivioReale();
        qn::SostituisciFiles({{accesso.PercorsoArchivio, f.lotto}, {accesso.PercorsoNazionale, f.nazionale}});
        accesso.ContaEstrazioni();
    }
    // The overload with an error code does not throw: an exception leaving a destructor would end
    // the program, so a folder that cannot be removed is simply left behind.
    ~ArchivioBench() {
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
    }
};

ArchivioBench& archivio() {
    static ArchivioBench a;
    return a;
}

void BM_IstantaneaCompleta(benchmark::State& state) {
    auto& a = archivio();
    for (auto _ : state) {
        auto s = a.accesso.IstantaneaArchivio();
        benchmark::DoNotOptimize(s.record.data());
    }
    state.counters["estrazioni"] = a.accesso.NumeroEstrazioni;
}
BENCHMARK(BM_IstantaneaCompleta)->Unit(benchmark::kMillisecond);

void BM_LeggiEstrazioneUnaAllaVolta(benchmark::State& state) {
    auto& a = archivio();
    for (auto _ : state) {
        long somma = 0;
        for (int32_t i = 1; i <= a.accesso.NumeroEstrazioni; ++i) {
            // The draw to read is chosen through this field, so it must be set before the call;
            // draws count from 1.
            a.accesso.EstrazioneCorrente = i;
            a.accesso.LeggiEstrazione();
            somma += a.accesso.DatiEstrazione.Numeri[0][0];
        }
        benchmark::DoNotOptimize(somma);
    }
    state.counters["estrazioni"] = a.accesso.NumeroEstrazioni;
}
BENCHMARK(BM_LeggiEstrazioneUnaAllaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
