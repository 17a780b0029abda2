// The Lotto boards on the whole real archive: the analytic board, its bands, the engine
// side of a whole "Aggiorna", the year archive and the dynamic board. Each benchmark
// also runs the same definition written the slow way (a walk back for every wheel and
// number; the dynamic board replayed with the delays recomputed for every draw and
// wheel) once, stops the run when the two disagree, and reports how many times slower
// it is ("rapporto").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ArchivioReale.h"
#include "TabelloniLetterali.h"
#include "boards/Evidenzia.h"
#include "boards/FasceRitardo.h"
#include "boards/IndiceAnni.h"
#include "boards/TabelloneAnalitico.h"
#include "boards/TabelloneDinamico.h"

namespace {

using namespace qn;
using Orologio = std::chrono::steady_clock;

const Istantanea& Archivio() { return qntest::IstantaneaReale(); }

std::array<bool, NumeroRuote + 1> Tutte() {
    std::array<bool, NumeroRuote + 1> r{};
    for (int w = 1; w <= NumeroRuote; ++w) r[std::size_t(w)] = true;
    return r;
}

// Runs `veloce` in the benchmark loop and `lento` once per case; stops everything when
// `uguali` says the two results differ.
template <class Veloce, class Lento, class Uguali>
void ConTwin(benchmark::State& state, const std::string& caso, Veloce&& veloce, Lento&& lento, Uguali&& uguali) {
    decltype(veloce()) r{};
    const auto t0 = Orologio::now();
    int64_t giri = 0;
    for (auto _ : state) {
        r = veloce();
        benchmark::DoNotOptimize(r);
        ++giri;
    }
    const double tv = std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    static std::map<std::string, double> tempi;
    auto it = tempi.find(caso);
    if (it == tempi.end()) {
        const auto t1 = Orologio::now();
        const auto atteso = lento();
        const double tl = std::chrono::duration<double>(Orologio::now() - t1).count();
        if (!uguali(r, atteso)) {
            std::fprintf(stderr, "%s: the engine and the slow computation differ\n", caso.c_str());
            std::exit(EXIT_FAILURE);
        }
        it = tempi.emplace(caso, tl).first;
    }
    state.counters["rapporto"] = it->second / tv;
}

const auto Uguali = [](const auto& a, const auto& b) { return a == b; };

// The texts of a grid's cells: the marks (bold, colours) are the engine's alone.
std::vector<std::string> Testi(const std::vector<CellaTabella>& celle) {
    std::vector<std::string> t;
    t.reserve(celle.size());
    for (const auto& c : celle) t.push_back(c.testo);
    return t;
}

// The analytic board of the ten wheels at the last draw.
void BM_TabelloneAnaliticoUltima(benchmark::State& state) {
    const auto& s = Archivio();
    ConTwin(
        state, "ultima", [&] { return CalcolaTabelloneAnalitico(s, s.ultimo, Tutte()); },
        [&] {
            std::array<TabelloneRuota, NumeroRuote + 1> t;
            for (int w = 1; w <= NumeroRuote; ++w) t[std::size_t(w)] = qntest::rif::TabelloneForzaBruta(s, s.ultimo, w);
            return t;
        },
        [](const TabelloneAnalitico& a, const std::array<TabelloneRuota, NumeroRuote + 1>& b) { return a.ruote == b; });
}
BENCHMARK(BM_TabelloneAnaliticoUltima)->Unit(benchmark::kMicrosecond);

// The band counts of every wheel and the band detail of one wheel.
struct Fasce {
    ConteggiFasce conteggi{};
    DettaglioFasce dettaglio;
    bool operator==(const Fasce& o) const { return conteggi == o.conteggi && dettaglio.numeri == o.dettaglio.numeri; }
};
void BM_Fasce(benchmark::State& state) {
    const auto& s = Archivio();
    const int32_t e = state.range(0) ? int32_t(state.range(0)) : s.ultimo;
    const LimitiFasce l;
    ConTwin(
        state, "fasce" + std::to_string(e),
        [&] {
            std::array<TabelloneRuota, NumeroRuote + 1> t;
            for (int w = 1; w <= NumeroRuote; ++w) t[std::size_t(w)] = TabelloneLotto(s, e, w);
            return Fasce{ContaFasce(s, e, l), DettaglioFasceRuota(t[1], l)};
        },
        [&] {
            std::array<TabelloneRuota, NumeroRuote + 1> t;
            for (int w = 1; w <= NumeroRuote; ++w) t[std::size_t(w)] = qntest::rif::TabelloneForzaBruta(s, e, w);
            return Fasce{ContaFasce(s, e, l), DettaglioFasceRuota(t[1], l)};
        },
        Uguali);
    state.counters["estrazione"] = e;
}
BENCHMARK(BM_Fasce)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The engine side of a whole "Aggiorna" of the analytic board at the last draw: the
// board and its grid, five synchronous levels, an element, a formation, "Massimi", a
// series, the previous positions and the bands.
struct Aggiorna {
    std::size_t celle = 0;
    Fasce fasce;
    bool operator==(const Aggiorna&) const = default;
};
Aggiorna AggiornaCon(const Istantanea& s, const TabelloneAnalitico& t, const std::array<TabelloneRuota, NumeroRuote + 1>& tutte) {
    Aggiorna a;
    const MatriceCelle m = MatriceTabellone(t);
    const AreaEvidenzia area{1, 1, 1};
    for (int livello = 1; livello <= 5; ++livello) a.celle += CelleSincroni(m, livello).size();
    a.celle += CelleElemento(m, area, 53).size();
    a.celle += CelleFormazione(m, area, 12).size();
    a.celle += CelleMassimi(m, false).size();
    const std::vector<int> serie{5, 17, 33, 61, 88};
    a.celle += CelleSerie(m, area, serie).size();
    a.celle += PrimiCinqueTabellone(s, t.estrazione, m).size();
    const LimitiFasce l;
    a.fasce = Fasce{ContaFasce(s, t.estrazione, l), DettaglioFasceRuota(tutte[1], l)};
    return a;
}
void BM_AggiornaTabellone(benchmark::State& state) {
    const auto& s = Archivio();
    ConTwin(
        state, "aggiorna",
        [&] {
            const TabelloneAnalitico t = CalcolaTabelloneAnalitico(s, s.ultimo, Tutte());
            return AggiornaCon(s, t, t.ruote);
        },
        [&] {
            TabelloneAnalitico t = CalcolaTabelloneAnalitico(s, s.ultimo, Tutte());
            for (int w = 1; w <= NumeroRuote; ++w) t.ruote[std::size_t(w)] = qntest::rif::TabelloneForzaBruta(s, s.ultimo, w);
            return AggiornaCon(s, t, t.ruote);
        },
        Uguali);
}
BENCHMARK(BM_AggiornaTabellone)->Unit(benchmark::kMicrosecond);

// The year index of the whole archive and the grid of the latest year, every wheel.
void BM_AnniEUltimoAnno(benchmark::State& state) {
    const auto& s = Archivio();
    ConTwin(
        state, "anni",
        [&] {
            const IndiceAnni a = CostruisciIndiceAnni(s);
            const int k = a.quanti() - 1;
            return Testi(GrigliaAnnoLotto(s, a.primaDi(k), a.ultimaDi(k), Tutte()).celle);
        },
        [&] {
            // The year's first draw found by walking back from the end, then each cell formatted.
            int32_t prima = s.ultimo;
            while (prima > s.primo && s.data(prima - 1).Anno == s.data(s.ultimo).Anno) --prima;
            TabellaCelle g(s.ultimo - prima + 3, ColonneAnnoLotto);
            static const char* const Pos[] = {"I", "II", "III", "IV", "V"};
            for (int c = 1; c < ColonneAnnoLotto; ++c) {
                g(0, c) = NomiRuoteEstesi()[std::size_t((c - 1) / 5 + 1)];
                g(1, c) = Pos[(c - 1) % 5];
            }
            for (int32_t i = prima; i <= s.ultimo; ++i) {
                const auto& r = s.estrazione(i);
                g(i - prima + 2, 0) = std::to_string(r.Giorno) + "-" + std::to_string(r.Mese);
                for (int c = 1; c < ColonneAnnoLotto; ++c) {
                    const int n = r.Numeri[std::size_t((c - 1) / 5)][std::size_t((c - 1) % 5)];
                    g(i - prima + 2, c) = n < 1 ? "--" : std::to_string(n);
                }
            }
            return Testi(g.celle);
        },
        Uguali);
}
BENCHMARK(BM_AnniEUltimoAnno)->Unit(benchmark::kMicrosecond);

// The dynamic board ending at the last draw, all wheels, with the earlier positions and
// the best quintets: BM_TabelloneDinamico/<cycles>.
void BM_TabelloneDinamico(benchmark::State& state) {
    const auto& s = Archivio();
    const int cicli = int(state.range(0));
    ConTwin(
        state, "dinamico" + std::to_string(cicli),
        [&] {
            TabelloneDinamico t = ElaboraTabelloneDinamico(s, s.ultimo, cicli, Tutte());
            benchmark::DoNotOptimize(MiglioriCinquine(t, 10, 18));
            return t;
        },
        [&] { return qntest::rif::CaselleLetterali(s, s.ultimo, cicli, Tutte()); }, Uguali);
    state.counters["estrazioni"] = EstrazioniPerCiclo * cicli;
}
BENCHMARK(BM_TabelloneDinamico)->Arg(1)->Arg(18)->Unit(benchmark::kMicrosecond);

}  // namespace
