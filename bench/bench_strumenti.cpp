// Betting progressions: the closed-form stake of every draw against the step-by-step
// ladder. "rapporto" is the ladder's time over the closed form's on the 100 planned
// draws; "uguali" is 1 when both give the same rows.

#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/Progressione.h"

namespace {

qn::ParametriProgressione Esempio(int estrazioni, int recupero) {
    qn::ParametriProgressione p;
    p.elementi = 1;
    p.ruote = 1;
    p.sorte = 0;
    p.puntataEuro = 0;
    p.puntataVentesimi = 20;
    p.percentuale = 35;
    p.estrazioni = estrazioni;
    p.recupero = recupero;
    p.percentualeRecupero = 35;
    p.giorno = 12;
    p.mese = 3;
    p.anno = 2005;
    p.premio = 11.23;
    p.ritenuta = 60;
    return p;
}

void BM_Progressione200(benchmark::State& state) {
    const qn::ParametriProgressione p = Esempio(100, 100);
    for (auto _ : state) benchmark::DoNotOptimize(qn::CalcolaProgressione(p));

    const qn::ParametriProgressione cento = Esempio(100, 0);
    using Orologio = std::chrono::steady_clock;
    auto t0 = Orologio::now();
    const auto scala = qn::CalcolaProgressioneScala(cento, 1'000'000'000);
    const double lento = std::chrono::duration<double>(Orologio::now() - t0).count();
    constexpr int Ripetizioni = 200;
    qn::Progressione chiusa;
    t0 = Orologio::now();
    for (int i = 0; i < Ripetizioni; ++i) chiusa = qn::CalcolaProgressione(cento);
    const double veloce = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    bool uguali = scala && scala->righe.size() == chiusa.righe.size();
    for (std::size_t i = 0; uguali && i < chiusa.righe.size(); ++i) uguali = TestiRiga(scala->righe[i]) == TestiRiga(chiusa.righe[i]);
    state.counters["rapporto"] = lento / veloce;
    state.counters["uguali"] = uguali ? 1 : 0;
}
BENCHMARK(BM_Progressione200)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <random>
#include <string>

#include "tools/ElementiComuni.h"

namespace {

// "Filtra" on 10,000 pasted numbers: read, count, report. "rapporto" is the position-by-
// position count's time over the one-count-per-number filter's.
void BM_FiltraElementi10000(benchmark::State& state) {
    std::mt19937 gen(90);
    std::string testo;
    for (int i = 0; i < 10000; ++i)
        testo += std::to_string(std::uniform_int_distribution<int>(1, 90)(gen)) + (i % 10 == 9 ? " - \r\n" : " - ");
    for (auto _ : state) benchmark::DoNotOptimize(qn::FiltraElementi(testo));
    using Orologio = std::chrono::steady_clock;
    auto t0 = Orologio::now();
    const qn::ReportComuni lento = qn::FiltraElementiConfronto(testo);
    const double tLento = std::chrono::duration<double>(Orologio::now() - t0).count();
    constexpr int Ripetizioni = 50;
    qn::ReportComuni veloce;
    t0 = Orologio::now();
    for (int i = 0; i < Ripetizioni; ++i) veloce = qn::FiltraElementi(testo);
    const double tVeloce = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    state.counters["rapporto"] = tLento / tVeloce;
    state.counters["uguali"] = lento.righe == veloce.righe ? 1 : 0;
}
BENCHMARK(BM_FiltraElementi10000)->Unit(benchmark::kMicrosecond);

}  // namespace
