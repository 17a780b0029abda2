// The SuperEnalotto archive and statistics on the real archive, each fast engine against
// a straightforward twin of the same definition ("volte": how many times faster).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Gemello.h"
#include "SuperReale.h"
#include "common/Avanzamento.h"
#include "superenalotto/AnalisiColonne.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "superenalotto/TabelloneSuper.h"

namespace {

// Times the benchmark loop and reports the ratio against the twin's time per run.
template <class F>
void Misura(benchmark::State& state, double gemello, F&& f) {
    const double s = qnbench::SecondiDelCiclo(state, f);
    state.counters["estrazioni"] = double(qntest::IstantaneaSuperReale().quante());
    state.counters["volte"] = gemello / s;
}

void Fallisci(const char* perche) {
    std::fprintf(stderr, "%s\n", perche);
    std::abort();
}

// ---- snapshot ----

// Line by line through a stream, each field cut out and converted on its own.
int64_t CaricaLetterale(const std::string& testo) {
    std::istringstream in(testo);
    std::string riga;
    int64_t somma = 0;
    int annoPrecedente = -1, annuale = 0;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const int anno = std::stoi(riga.substr(6, 4));
        annuale = anno == annoPrecedente ? annuale + 1 : 1;
        annoPrecedente = anno;
        for (int k = 0; k < 8; ++k) somma += std::stoi(riga.substr(static_cast<std::size_t>(11 + 3 * k), 2));
        somma += annuale;
    }
    return somma;
}

void BM_SuperIstantanea(benchmark::State& state) {
    const std::string& testo = qntest::TestoSuperReale();
    static const double gemello = qnbench::Secondi(20, [&] { benchmark::DoNotOptimize(CaricaLetterale(testo)); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(qn::CostruisciIstantaneaSuper(testo)); });
}
BENCHMARK(BM_SuperIstantanea)->Unit(benchmark::kMicrosecond);

// ---- column analysis, slider at 1 ----

qn::AnalisiColonne AnalisiLetterale(const qn::IstantaneaSuper& s) {
    qn::AnalisiColonne a;
    auto passo = [](auto& tab, std::size_t colpita) {
        for (auto& c : tab) ++c.ritardo;
        tab[colpita].ritardo = 0;
        ++tab[colpita].sortite;
        for (auto& c : tab)
            if (c.ritardo >= c.storico) c.storico = c.ritardo;
    };
    for (int32_t i = 1; i <= s.quante(); ++i) {
        if (!s.analizzabile(i)) continue;
        const qn::MisureColonna m = qn::MisuraColonna(s.estrazione(i).numeri);
        passo(a.pariDispari, static_cast<std::size_t>(m.pari));
        passo(a.consecutivi, static_cast<std::size_t>(m.consecutivi));
        passo(a.somme, static_cast<std::size_t>(m.somma - qn::SommaMinima));
    }
    return a;
}

void BM_SuperAnalisiColonne(benchmark::State& state) {
    const auto& s = qntest::IstantaneaSuperReale();
    if (AnalisiLetterale(s).somme[100].storico != qn::AnalizzaColonne(s, 1).somme[100].storico)
        Fallisci("analisi delle colonne diversa dal gemello");
    static const double gemello = qnbench::Secondi(20, [&] { benchmark::DoNotOptimize(AnalisiLetterale(s)); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(qn::AnalizzaColonne(s, 1)); });
}
BENCHMARK(BM_SuperAnalisiColonne)->Unit(benchmark::kMicrosecond);

// ---- the board as of every draw, with the Jolly and the presences ----

void BM_SuperTabelloneOgniEstrazione(benchmark::State& state) {
    const auto& s = qntest::IstantaneaSuperReale();
    const qn::IndiceTabelloneSuper ix = qn::IndicizzaTabelloneSuper(s);
    const int32_t n = ix.quante();
    // The twin re-reads the draws up to v for the fill and once per step back for the
    // presences: timed on the last 100 draws, per fill.
    static const double gemelloPerFill = qnbench::Secondi(1, [&] {
        for (int32_t v = n - 99; v <= n; ++v) {
            auto t = qn::CalcolaTabelloneSuperLetterale(s, v, true, qn::ModoStar::OgniEstrazione);
            benchmark::DoNotOptimize(qn::PresenzeTabelloneSuperLetterale(s, t));
        }
    }) / 100.0;
    const double perTutte = qnbench::SecondiDelCiclo(state, [&] {
        for (int32_t v = 1; v <= n; ++v) {
            auto t = qn::CalcolaTabelloneSuper(ix, v, true, qn::ModoStar::OgniEstrazione);
            benchmark::DoNotOptimize(qn::PresenzeTabelloneSuper(ix, s, t));
        }
    });
    state.counters["riempimenti"] = double(n);
    state.counters["volte"] = gemelloPerFill / (perTutte / n);
}
BENCHMARK(BM_SuperTabelloneOgniEstrazione)->Unit(benchmark::kMillisecond);

// ---- statistics tables over the full range with the Jolly ----

const qn::EstrazioniCaricateSuper& Caricate() {
    static const qn::EstrazioniCaricateSuper e = [] {
        const auto& s = qntest::IstantaneaSuperReale();
        return qn::CaricaEstrazioniSuper(s, 1, s.quante(), true);
    }();
    return e;
}

void BM_SuperRitardatari(benchmark::State& state) {
    const auto& e = Caricate();
    static const double gemello = qnbench::Secondi(2, [&] { benchmark::DoNotOptimize(qn::CalcolaRitardatariSuperLetterale(e)); });
    qn::Avanzamento av;
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(qn::CalcolaRitardatariSuper(e, av)); });
}
BENCHMARK(BM_SuperRitardatari)->Unit(benchmark::kMicrosecond);

void BM_SuperQuattroGruppi(benchmark::State& state) {
    const auto& e = Caricate();
    const qn::GruppoSuper membri[] = {qn::GruppoSuper::Decine, qn::GruppoSuper::Figure, qn::GruppoSuper::Cadenze,
                                      qn::GruppoSuper::Controfigure};
    static const double gemello = qnbench::Secondi(20, [&] {
        for (auto m : membri)
            benchmark::DoNotOptimize(qn::CalcolaGruppiSuperLetterale(e, qn::GruppiSuper(m).gruppi, qn::GruppiSuper(m).etichette));
    });
    qn::Avanzamento av;
    Misura(state, gemello, [&] {
        for (auto m : membri)
            benchmark::DoNotOptimize(qn::CalcolaGruppiSuper(e, qn::GruppiSuper(m).gruppi, qn::GruppiSuper(m).etichette, av));
    });
}
BENCHMARK(BM_SuperQuattroGruppi)->Unit(benchmark::kMicrosecond);

void BM_SuperFormazione300x20(benchmark::State& state) {
    const auto& e = Caricate();
    static const std::vector<std::vector<int>> serie = [] {
        std::mt19937 g(1);
        std::vector<std::vector<int>> v;
        for (int k = 0; k < 300; ++k) {
            std::vector<int> urna(90);
            std::iota(urna.begin(), urna.end(), 1);
            std::shuffle(urna.begin(), urna.end(), g);
            urna.resize(20);
            v.push_back(urna);
        }
        return v;
    }();
    static const double gemello = qnbench::Secondi(3, [&] { benchmark::DoNotOptimize(qn::CalcolaGruppiSuperLetterale(e, serie, {})); });
    qn::Avanzamento av;
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(qn::CalcolaGruppiSuper(e, serie, {}, av)); });
}
BENCHMARK(BM_SuperFormazione300x20)->Unit(benchmark::kMicrosecond);

}  // namespace
