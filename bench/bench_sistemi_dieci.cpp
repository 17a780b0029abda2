// The 10eLotto system builder's engines on the builders' shared code. The counter "volte"
// is how many times faster a run is than its literal twin (ten nested loops, every
// condition tested on the column's numbers with the group texts read again for each
// column, each kept column written as its text line; the checks reading the development
// text again line by line, and again for every draw), per column (and per draw) where
// the twin runs on a smaller forecast.
//
//   - the integral of 24 numbers (1,961,256 columns), no conditions (aim < 40 ms);
//   - the same with all five conditions active (aim < 80 ms);
//   - the same with 100 groups every column passes (aim < 400 ms);
//   - the check of the 1,961,256 columns against 20 drawn numbers (aim < 5 ms);
//   - the archive check of that development against the last 14 and 200 draws of the
//     real archive (aims < 40 ms and < 500 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>

#include "ArchivioReale.h"
#include "GemelliDieci.h"
#include "systems/CostoSistema.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "tenlotto/SpoglioDieci.h"

namespace {

using Orologio = std::chrono::steady_clock;

double Da(Orologio::time_point t0) { return std::chrono::duration<double>(Orologio::now() - t0).count(); }

std::vector<uint8_t> Pronostico(int n, unsigned seme = 28) {
    std::vector<uint8_t> tutti;
    for (int x = 1; x <= 90; ++x) tutti.push_back(static_cast<uint8_t>(x));
    std::shuffle(tutti.begin(), tutti.end(), std::mt19937(seme));
    std::vector<uint8_t> e(tutti.begin(), tutti.begin() + n);
    std::sort(e.begin(), e.end());
    return e;
}

// The five conditions: the two smallest forecast numbers fixed, four to six even
// numbers, at most one consecutive pair, a sum range around the middle and `gruppi`
// groups of five forecast numbers scoring `minimo` to `massimo`.
qn::CondizioniOrtogonali Condizioni(const std::vector<uint8_t>& e, int gruppi, int minimo, int massimo) {
    qn::CondizioniOrtogonali c(10);
    c.presenzeAttiva = true;
    c.numeriFissi = {e[0], e[1]};
    c.pariDispariAttiva = true;
    c.pariDispariAmmessi[4] = c.pariDispariAmmessi[5] = c.pariDispariAmmessi[6] = true;
    c.consecutiviAttiva = true;
    c.consecutiviAmmessi[0] = c.consecutiviAmmessi[1] = true;
    int somma = 0;
    for (uint8_t x : e) somma += x;
    const int media = somma * 10 / static_cast<int>(e.size());
    c.sommaAttiva = true;
    c.sommaMinimaScelta = media - 150;
    c.sommaMassimaScelta = media + 150;
    c.gruppiAttiva = true;
    std::mt19937 caso(7);
    for (int g = 0; g < gruppi; ++g) {
        std::vector<uint8_t> scelti = e;
        std::shuffle(scelti.begin(), scelti.end(), caso);
        scelti.resize(5);
        std::string t;
        for (uint8_t x : scelti) t += "-" + std::to_string(x);
        c.gruppi.push_back({t, minimo, massimo});
    }
    return c;
}

qn::CondizioniOrtogonali Nessuna() { return qn::CondizioniOrtogonali(10); }

// Seconds per column of the literal integral on `n` numbers.
double GemelloPerColonna(int n, const qn::CondizioniOrtogonali& c) {
    const auto e = Pronostico(n);
    std::string testo;
    const auto t0 = Orologio::now();
    benchmark::DoNotOptimize(qntest::IntegraleDieciLetterale(e, c, testo));
    return Da(t0) / double(qn::CombinazioniIntegrali(n, 10));
}

void Integrale(benchmark::State& state, const std::vector<uint8_t>& e, const qn::CondizioniOrtogonali& c,
               const std::string& chiave, const qn::CondizioniOrtogonali& cGemello) {
    const qn::FiltroColonne filtro(c, e);
    qn::ColonneOrtogonali colonne(10);
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        colonne = qn::ColonneOrtogonali(10);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 10, filtro, colonne, av);
        benchmark::DoNotOptimize(colonne.Quante());
        ++giri;
    }
    const double s = Da(t0) / double(std::max<int64_t>(giri, 1));
    static std::map<std::string, double> gemelli;
    if (!gemelli.count(chiave)) gemelli[chiave] = GemelloPerColonna(18, cGemello);
    state.counters["colonne"] = double(colonne.Quante());
    state.counters["volte"] = gemelli[chiave] / (s / double(qn::CombinazioniIntegrali(static_cast<int>(e.size()), 10)));
}

void BM_Integrale24Dieci(benchmark::State& state) {
    Integrale(state, Pronostico(24), Nessuna(), "nessuna", Nessuna());
}
BENCHMARK(BM_Integrale24Dieci)->Unit(benchmark::kMillisecond);

void BM_Integrale24DieciCinqueCondizioni(benchmark::State& state) {
    Integrale(state, Pronostico(24), Condizioni(Pronostico(24), 10, 0, 3), "cinque", Condizioni(Pronostico(18), 10, 0, 3));
}
BENCHMARK(BM_Integrale24DieciCinqueCondizioni)->Unit(benchmark::kMillisecond);

// 100 groups every column passes, so that every column reaching the groups tests all 100.
void BM_Integrale24DieciCentoGruppi(benchmark::State& state) {
    auto c = Condizioni(Pronostico(24), 100, 0, 10);
    c.presenzeAttiva = c.pariDispariAttiva = c.consecutiviAttiva = c.sommaAttiva = false;
    auto cg = Condizioni(Pronostico(18), 100, 0, 10);
    cg.presenzeAttiva = cg.pariDispariAttiva = cg.consecutiviAttiva = cg.sommaAttiva = false;
    Integrale(state, Pronostico(24), c, "cento", cg);
}
BENCHMARK(BM_Integrale24DieciCentoGruppi)->Unit(benchmark::kMillisecond);

const qn::ColonneOrtogonali& Sviluppo24() {
    static const qn::ColonneOrtogonali c = [] {
        const auto e = Pronostico(24);
        qn::ColonneOrtogonali col(10);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 10, qn::FiltroColonne(Nessuna(), e), col, av);
        return col;
    }();
    return c;
}

// The twin's development: the text of the 18-number integral.
const std::vector<std::string>& TestoGemello() {
    static const std::vector<std::string> t = [] {
        const auto e = Pronostico(18);
        qn::ColonneOrtogonali col(10);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 10, qn::FiltroColonne(Nessuna(), e), col, av);
        return qntest::TestoSviluppo(col);
    }();
    return t;
}

void BM_SpoglioDieci24(benchmark::State& state) {
    const auto& col = Sviluppo24();
    const auto e = Pronostico(24);
    // Twenty drawn numbers, twelve of them from the forecast.
    std::vector<int> sortiti(e.begin(), e.begin() + 12);
    for (int x = 1; sortiti.size() < 20; ++x)
        if (std::find(e.begin(), e.end(), x) == e.end()) sortiti.push_back(x);
    qn::EsitoVerifica esito;
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        qn::Avanzamento av;
        qn::VerificaColonne(qn::SpoglioDieci(), col, sortiti, e, false, esito, av);
        benchmark::DoNotOptimize(esito.contatori.data());
        ++giri;
    }
    const double s = Da(t0) / double(std::max<int64_t>(giri, 1));
    static const double gemello = [&] {
        const auto t1 = Orologio::now();
        benchmark::DoNotOptimize(qntest::VerificaTestoDieci(TestoGemello(), sortiti));
        return Da(t1) / double(TestoGemello().size());
    }();
    state.counters["colonne"] = double(col.Quante());
    state.counters["volte"] = gemello / (s / double(col.Quante()));
}
BENCHMARK(BM_SpoglioDieci24)->Unit(benchmark::kMillisecond);

void BM_SpoglioArchivioDieci24(benchmark::State& state) {
    static const qn::Archivio10eLotto archivio = qn::DerivaArchivio10eLotto(qntest::IstantaneaReale());
    const auto ultime = qn::UltimeEstrazioniDieci(archivio, qntest::IstantaneaReale(), static_cast<int>(state.range(0)));
    const auto& col = Sviluppo24();
    const auto e = Pronostico(24);
    int64_t giri = 0;
    const auto t0 = Orologio::now();
    for (auto _ : state) {
        qn::Avanzamento av;
        benchmark::DoNotOptimize(qn::SpoglioArchivio(qn::SpoglioDieci(), col, e, ultime, av));
        ++giri;
    }
    const double s = Da(t0) / double(std::max<int64_t>(giri, 1));
    // The twin on the 18-number development against the last 14 draws.
    static const double gemello = [&] {
        const auto quattordici = qn::UltimeEstrazioniDieci(archivio, qntest::IstantaneaReale(), 14);
        const auto t1 = Orologio::now();
        benchmark::DoNotOptimize(qntest::SpoglioArchivioTestoDieci(TestoGemello(), quattordici));
        return Da(t1) / double(TestoGemello().size()) / double(quattordici.size());
    }();
    state.counters["estrazioni"] = double(ultime.size());
    state.counters["volte"] = gemello / (s / double(col.Quante()) / double(ultime.size()));
}
BENCHMARK(BM_SpoglioArchivioDieci24)->Arg(14)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
