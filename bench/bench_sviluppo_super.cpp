// The SuperEnalotto system builder's developments. The counter "volte" is how many
// times faster a run is than its literal twin (six nested loops, every condition tested
// on the column's numbers with the group texts read again for each column, each column
// written as its text line), per column where the twin runs on a smaller forecast.
//
//   - the integral of 35 numbers (1,623,160 columns), no conditions;
//   - the same with all five conditions active, most columns reaching every test;
//   - 100 groups of 10 numbers against 100 groups of 35 (the cost must not grow);
//   - "39 numeri ridotto n-1" and "55 numeri ridotto n-3", and reading and indexing the
//     two data files once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>

#include "GemelliOrtogonali.h"
#include "Supporto.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "systems/FileRiduttore.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/SviluppoOrtogonale.h"

namespace {

using Orologio = std::chrono::steady_clock;

std::vector<uint8_t> Pronostico(int n, unsigned seme = 23) {
    std::vector<uint8_t> tutti;
    for (int x = 1; x <= 90; ++x) tutti.push_back(static_cast<uint8_t>(x));
    std::shuffle(tutti.begin(), tutti.end(), std::mt19937(seme));
    std::vector<uint8_t> e(tutti.begin(), tutti.begin() + n);
    std::sort(e.begin(), e.end());
    return e;
}

// Every condition active: fixed numbers switched on with none chosen (a saved system can
// hold that, and it lets every column through), even/odd 2 to 4, at most one consecutive
// pair, a sum of 150 to 400 and 100 groups of `numeriGruppo` forecast numbers scoring
// 0 to `massimo`.
qn::CondizioniOrtogonali TutteLeCondizioni(const std::vector<uint8_t>& e, int numeriGruppo, int massimo = 3) {
    qn::CondizioniOrtogonali c(6);
    c.presenzeAttiva = true;
    c.pariDispariAttiva = true;
    c.pariDispariAmmessi[2] = c.pariDispariAmmessi[3] = c.pariDispariAmmessi[4] = true;
    c.consecutiviAttiva = true;
    c.consecutiviAmmessi[0] = c.consecutiviAmmessi[1] = true;
    c.sommaAttiva = true;
    c.sommaMinimaScelta = 150;
    c.sommaMassimaScelta = 400;
    c.gruppiAttiva = true;
    std::mt19937 caso(7);
    for (int g = 0; g < 100; ++g) {
        std::vector<uint8_t> scelti = e;
        std::shuffle(scelti.begin(), scelti.end(), caso);
        scelti.resize(static_cast<std::size_t>(std::min<int>(numeriGruppo, static_cast<int>(e.size()))));
        std::string t;
        for (uint8_t x : scelti) t += "-" + std::to_string(x);
        c.gruppi.push_back({t, 0, massimo});
    }
    return c;
}

struct Misura {
    double secondi = 0;
    std::size_t colonne = 0;
};

Misura Gemello(const std::vector<uint8_t>& e, const qn::CondizioniOrtogonali& c, int volte = 1) {
    std::string testo;
    Misura m;
    const auto t0 = Orologio::now();
    for (int i = 0; i < volte; ++i) m.colonne = qntest::IntegraleLetterale(e, c, testo);
    m.secondi = std::chrono::duration<double>(Orologio::now() - t0).count() / volte;
    return m;
}

// Runs the integral of `e` under `c` and sets the counters: columns kept, and the ratio
// to the twin per column examined (the twin on `gemello` numbers).
void Integrale(benchmark::State& state, const std::vector<uint8_t>& e, const qn::CondizioniOrtogonali& c, int gemello) {
    const qn::FiltroColonne filtro(c, e);
    qn::ColonneOrtogonali colonne(6);
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        colonne = qn::ColonneOrtogonali(6);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 6, filtro, colonne, av);
        benchmark::DoNotOptimize(colonne.Quante());
        ++giri;
    }
    const double s = std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    state.counters["colonne"] = double(colonne.Quante());
    static std::map<std::string, double> perGemello;
    const std::vector<uint8_t> piccolo = Pronostico(gemello);
    const std::string chiave = std::to_string(gemello) + (c.QualcunaAttiva() ? "c" : "");
    if (!perGemello.count(chiave)) {
        // The twin under the conditions of the benchmark of groups of 10 scoring 0 to 3.
        const qn::CondizioniOrtogonali cg = c.QualcunaAttiva() ? TutteLeCondizioni(piccolo, 10) : c;
        perGemello[chiave] = Gemello(piccolo, cg).secondi / double(qn::CombinazioniIntegrali(gemello, 6));
    }
    state.counters["volte"] = perGemello[chiave] / (s / double(qn::CombinazioniIntegrali(static_cast<int>(e.size()), 6)));
}

void BM_Integrale35(benchmark::State& state) { Integrale(state, Pronostico(35), qn::CondizioniOrtogonali(6), 35); }
BENCHMARK(BM_Integrale35)->Unit(benchmark::kMillisecond);

void BM_Integrale35TutteLeCondizioni(benchmark::State& state) {
    const auto e = Pronostico(35);
    Integrale(state, e, TutteLeCondizioni(e, 10), 25);
}
BENCHMARK(BM_Integrale35TutteLeCondizioni)->Unit(benchmark::kMillisecond);

// Groups every column passes, so that all 100 are tested: 10 numbers against 35.
void BM_Integrale35GruppiDi10(benchmark::State& state) {
    const auto e = Pronostico(35);
    Integrale(state, e, TutteLeCondizioni(e, 10, 6), 25);
}
BENCHMARK(BM_Integrale35GruppiDi10)->Unit(benchmark::kMillisecond);

void BM_Integrale35GruppiDi35(benchmark::State& state) {
    const auto e = Pronostico(35);
    Integrale(state, e, TutteLeCondizioni(e, 35, 6), 25);
}
BENCHMARK(BM_Integrale35GruppiDi35)->Unit(benchmark::kMillisecond);

// The twin itself, on 25 numbers, for reference.
void BM_Integrale25Letterale(benchmark::State& state) {
    const auto e = Pronostico(25);
    const auto c = TutteLeCondizioni(e, 10);
    std::string testo;
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(n = qntest::IntegraleLetterale(e, c, testo));
    state.counters["colonne"] = double(n);
}
BENCHMARK(BM_Integrale25Letterale)->Unit(benchmark::kMillisecond);

// ---- reduced systems -----------------------------------------------------------------------

// A program folder whose "Impostazioni\Riduttore" holds a block for every reduced entry,
// each as large as the room its place in the file leaves (up to 64,000 columns), and an
// immediate file with every immediate entry.
class CartellaDati {
public:
    CartellaDati() {
        std::filesystem::create_directories(cartella_ / "Impostazioni");
        std::mt19937 caso(3);
        std::vector<qn::BloccoRiduttore> blocchi;
        for (const auto& b : qn::BlocchiRidottiSuper()) {
            qn::BloccoRiduttore r{b.numeri, b.livello, {}};
            const int quante = b.numeri < 20 ? 50 : (b.numeri == 39 && b.livello == 1) || b.numeri >= 51 ? 63000 : 500;
            for (int i = 0; i < quante; ++i) {
                std::vector<int> p(static_cast<std::size_t>(b.numeri));
                std::iota(p.begin(), p.end(), 1);
                std::shuffle(p.begin(), p.end(), caso);
                r.colonne.push_back({uint8_t(p[0]), uint8_t(p[1]), uint8_t(p[2]), uint8_t(p[3]), uint8_t(p[4]), uint8_t(p[5])});
            }
            blocchi.push_back(std::move(r));
        }
        std::ofstream(cartella_ / "Impostazioni/Riduttore", std::ios::binary) << qn::CostruisciRiduttore(blocchi);
        std::ofstream immediati(cartella_ / "Impostazioni/Immediati", std::ios::binary);
        for (const auto& v : qn::VociImmediateSuper()) immediati << v << "\r\n1 2 3 4 5 6\r\n***\r\n";
    }
    std::string str() const { return cartella_.str(); }

private:
    qntest::CartellaTemporanea cartella_;
};

const CartellaDati& Dati() {
    static const CartellaDati d;
    return d;
}

void Ridotto(benchmark::State& state, int n, int livello) {
    qn::RichiestaSviluppo r;
    r.membro = &qn::MembroOrtogonaleSuper();
    r.elementi = Pronostico(n);
    const auto voci = qn::CatalogoSistemiSuper(n);
    r.voce = qn::TestoVoceRidotta(n, livello);
    r.indiceVoce = static_cast<int>(std::find(voci.begin(), voci.end(), r.voce) - voci.begin());
    r.dati = qn::DatiSviluppo::Di(Dati().str());
    std::size_t colonne = 0;
    for (auto _ : state) {
        qn::Avanzamento av;
        const qn::EsitoSviluppo e = qn::Sviluppa(r, av);
        if (e.stato != qn::StatoSviluppo::Completato) state.SkipWithError(e.errore.c_str());
        colonne = e.colonne.Quante();
    }
    state.counters["colonne"] = double(colonne);
}

void BM_Ridotto39n1(benchmark::State& state) { Ridotto(state, 39, 1); }
BENCHMARK(BM_Ridotto39n1)->Unit(benchmark::kMillisecond);

void BM_Ridotto55n3(benchmark::State& state) { Ridotto(state, 55, 3); }
BENCHMARK(BM_Ridotto55n3)->Unit(benchmark::kMillisecond);

void BM_CaricaDatiSistemi(benchmark::State& state) {
    const std::string cartella = Dati().str();
    for (auto _ : state) {
        qn::DatiSviluppo d(cartella);
        benchmark::DoNotOptimize(d.Immediati());
        benchmark::DoNotOptimize(d.Riduttore());
    }
}
BENCHMARK(BM_CaricaDatiSistemi)->Unit(benchmark::kMillisecond);

}  // namespace
