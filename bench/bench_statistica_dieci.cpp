// The 10eLotto statistics tables on the whole real archive (range 1 to the last draw), each
// run as the window runs it (the draws of the range taken from the 10eLotto view, then the
// engine, then the rows) beside its literal twin over the snapshot's records ("volte": how
// many times faster the engine runs).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Gemello.h"
#include "ArchivioReale.h"
#include "common/Avanzamento.h"
#include "tenlotto/StatisticaDieci.h"

namespace {

using namespace qn;

const Archivio10eLotto& Vista() {
    static const Archivio10eLotto v = DerivaArchivio10eLotto(qntest::IstantaneaReale());
    return v;
}
Intervallo Tutto() { return {1, qntest::EstrazioniReali()}; }

template <class F>
void Misura(benchmark::State& state, double gemello, F&& f) {
    const double s = qnbench::SecondiDelCiclo(state, f);
    state.counters["estrazioni"] = double(Tutto().quante());
    state.counters["complete"] = double(Vista().complete);
    state.counters["volte"] = gemello / s;
}

void Verifica(bool uguali, const char* cosa) {
    if (uguali) return;
    std::fprintf(stderr, "%s: diverso dal gemello\n", cosa);
    std::abort();
}

std::vector<Maschera90> Maschere(const std::vector<std::vector<int>>& gruppi) {
    std::vector<Maschera90> m;
    for (const auto& g : gruppi) m.push_back(MascheraNumeri(g));
    return m;
}

// One group table ("Controfigure": ten groups of nine numbers).
void BM_DieciGruppi(benchmark::State& state) {
    const Istantanea& s = qntest::IstantaneaReale();
    const auto& g = GruppiDieci(TipoGruppi::Controfigure);
    const auto maschere = Maschere(g.gruppi);
    Avanzamento av;
    const auto tabella = [&] { return ContaGruppi(EstrazioniDieci(s, Vista(), Tutto()).conteggio, maschere, PoliticaDieci(), av); };
    Verifica(tabella() == GruppiDieciLetterale(s, Tutto(), g.gruppi), "gruppi");
    const double gemello = qnbench::Secondi(1, [&] { benchmark::DoNotOptimize(GruppiDieciLetterale(s, Tutto(), g.gruppi)); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(tabella()); });
}
BENCHMARK(BM_DieciGruppi)->Unit(benchmark::kMicrosecond);

// A formation of 300 series of 20 numbers.
void BM_DieciFormazione300(benchmark::State& state) {
    const Istantanea& s = qntest::IstantaneaReale();
    std::vector<std::vector<int>> serie;
    uint32_t seme = 12345;
    for (int k = 0; k < 300; ++k) {
        Maschera90 m;
        std::vector<int> v;
        while (v.size() < 20) {
            seme = seme * 1103515245u + 12345u;
            const int n = static_cast<int>((seme >> 16) % 90) + 1;
            if (m.contiene(n)) continue;
            m.aggiungi(n);
            v.push_back(n);
        }
        serie.push_back(v);
    }
    const auto maschere = Maschere(serie);
    Avanzamento av;
    const auto tabella = [&] { return ContaGruppi(EstrazioniDieci(s, Vista(), Tutto()).conteggio, maschere, PoliticaDieci(), av); };
    Verifica(tabella() == GruppiDieciLetterale(s, Tutto(), serie), "formazione");
    const double gemello = qnbench::Secondi(1, [&] { benchmark::DoNotOptimize(GruppiDieciLetterale(s, Tutto(), serie)); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(tabella()); });
}
BENCHMARK(BM_DieciFormazione300)->Unit(benchmark::kMicrosecond);

void BM_DieciEstratti(benchmark::State& state) {
    const Istantanea& s = qntest::IstantaneaReale();
    const auto tabella = [&] { return ContaEstratti(EstrazioniDieci(s, Vista(), Tutto()).conteggio); };
    Verifica(tabella() == EstrattiDieciLetterale(s, Tutto()), "estratti");
    const double gemello = qnbench::Secondi(3, [&] { benchmark::DoNotOptimize(EstrattiDieciLetterale(s, Tutto())); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(RigheEstratti(tabella())); });
}
BENCHMARK(BM_DieciEstratti)->Unit(benchmark::kMicrosecond);

// "Ambi" with its sort; the twin reads every draw again for each of the 4005 pairs.
void BM_DieciAmbi(benchmark::State& state) {
    const Istantanea& s = qntest::IstantaneaReale();
    const auto tabella = [&] { return RigheAmbi(ContaCoppie(EstrazioniDieci(s, Vista(), Tutto()).coppie)); };
    const auto gemelloRighe = AmbiDieciLetterale(s, Tutto());
    Verifica(tabella() == gemelloRighe, "ambi");
    const double gemello = qnbench::Secondi(1, [&] { benchmark::DoNotOptimize(AmbiDieciLetterale(s, Tutto())); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(tabella()); });
}
BENCHMARK(BM_DieciAmbi)->Unit(benchmark::kMicrosecond);

// "Ambi Capogioco" for the head number 45; the twin is the range's literal pair pass.
void BM_DieciCapogioco(benchmark::State& state) {
    const Istantanea& s = qntest::IstantaneaReale();
    const auto tabella = [&] { return RigheCapogioco(ContaCoppie(EstrazioniDieci(s, Vista(), Tutto()).coppie, 45), 45); };
    const CoppieDieci c = CoppieDieciLetterale(s, Tutto());
    for (const RigaRitardo& r : tabella())
        Verifica(r.ritardo == c.ritardoDi(r.a, r.b) && r.sortite == c.sortiteDi(r.a, r.b), "capogioco");
    const double gemello = qnbench::Secondi(3, [&] { benchmark::DoNotOptimize(CoppieDieciLetterale(s, Tutto())); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(tabella()); });
}
BENCHMARK(BM_DieciCapogioco)->Unit(benchmark::kMicrosecond);

}  // namespace
