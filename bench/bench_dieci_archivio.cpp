// The 10eLotto window's grids on the whole real archive: the year index with the latest
// year's grid, and the delay board with its grid. The 10eLotto view is derived once, as
// the program does per archive version. Each case runs the literal computation (records
// read one by one, draws derived again, every number walked back alone) once, stops the
// run when the two grids differ, and reports how many times slower it is ("rapporto").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ArchivioReale.h"
#include "DieciLetterali.h"
#include "boards/IndiceAnni.h"
#include "tenlotto/ArchivioDieci.h"

namespace {

using Orologio = std::chrono::steady_clock;

const qn::Archivio10eLotto& Vista() {
    static const qn::Archivio10eLotto v = qn::DerivaArchivio10eLotto(qntest::IstantaneaReale());
    return v;
}

// The texts must agree; the marks (bold, colours) are the engine's alone.
bool Uguali(const qn::TabellaCelle& a, const qn::TabellaCelle& b) {
    if (a.righe != b.righe || a.colonne != b.colonne) return false;
    for (int r = 0; r < a.righe; ++r)
        for (int c = 0; c < a.colonne; ++c)
            if (a(r, c) != b(r, c)) return false;
    return true;
}

// Times `veloce` in the loop, `letterale` once; the grids must agree.
template <class Veloce, class Letterale>
void ControLetterale(benchmark::State& state, const char* caso, Veloce&& veloce, Letterale&& letterale) {
    qn::TabellaCelle g;
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        g = veloce();
        benchmark::DoNotOptimize(g.celle.data());
        ++giri;
    }
    const double tv = std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    const auto t1 = Orologio::now();
    const qn::TabellaCelle atteso = letterale();
    const double tl = std::chrono::duration<double>(Orologio::now() - t1).count();
    if (!Uguali(g, atteso)) {
        std::fprintf(stderr, "%s: the engine and the literal computation differ\n", caso);
        std::exit(EXIT_FAILURE);
    }
    state.counters["rapporto"] = tl / tv;
}

// What the window does at a year change: the year index of the whole archive and the
// grid of the latest year.
void BM_AnnoDieci(benchmark::State& state) {
    const auto& s = qntest::IstantaneaReale();
    ControLetterale(
        state, "anno",
        [&] {
            const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(s);
            const int k = anni.quanti() - 1;
            return qn::GrigliaAnnoDieci(s, Vista(), anni.primaDi(k), anni.ultimaDi(k));
        },
        [&] { return qntest::dieci::AnnoLetterale(s, qntest::dieci::PrimeDegliAnni(s).back()); });
}
BENCHMARK(BM_AnnoDieci)->Unit(benchmark::kMicrosecond);

// The board and its grid as of the last draw and as of draw 3960 (no 10eLotto draw).
void BM_TabelloneDieci(benchmark::State& state) {
    const auto& s = qntest::IstantaneaReale();
    const int32_t da = state.range(0) == 0 ? s.ultimo : int32_t(state.range(0));
    ControLetterale(
        state, "tabellone", [&] { return qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(Vista(), da)); },
        [&] { return qntest::dieci::TabelloneLetterale(s, da); });
}
BENCHMARK(BM_TabelloneDieci)->Arg(0)->Arg(3960)->Unit(benchmark::kMicrosecond);

}  // namespace
