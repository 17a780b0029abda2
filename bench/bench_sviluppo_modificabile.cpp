// The builder's development as an editable text at its largest (100,000 columns of the
// 24-number 10eLotto integral):
//   - reading the text back into columns, as every job does first;
//   - the page "Reruderu" filled with the text when a development completes;
//   - "Spoglio" against 20 drawn numbers on the window, the text read first.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "ProgrammaOffscreen.h"
#include "systems/StatoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "systems/TestoSviluppo.h"
#include "tenlotto/MembroOrtogonaleDieci.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Lavoro.h"

namespace {

// The first 100,000 columns of the integral of 1..24.
const qn::ColonneOrtogonali& Centomila() {
    static const qn::ColonneOrtogonali c = [] {
        std::vector<uint8_t> e;
        for (int n = 1; n <= 24; ++n) e.push_back(static_cast<uint8_t>(n));
        qn::ColonneOrtogonali tutte(10);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 10, qn::FiltroColonne(qn::CondizioniOrtogonali(10), e), tutte, av);
        qn::ColonneOrtogonali prime(10);
        for (std::size_t i = 0; i < qn::MassimoRigheModificabili; ++i) prime.Accoda(tutte.Colonna(i));
        return prime;
    }();
    return c;
}

void BM_LeggiTestoCentomila(benchmark::State& state) {
    const std::string testo = qn::TestoSviluppo(Centomila());
    for (auto _ : state) {
        qn::LetturaSviluppo l = qn::LeggiTestoSviluppo(testo, 10);
        benchmark::DoNotOptimize(l.colonne.Quante());
    }
    state.counters["righe"] = static_cast<double>(Centomila().Quante());
}
BENCHMARK(BM_LeggiTestoCentomila)->Unit(benchmark::kMillisecond);

// A builder of its own whose development is the 100,000 columns.
qnui::SistemiOrtogonali* Costruttore() {
    static qnui::SistemiOrtogonali* s = [] {
        qnui::SistemiOrtogonali* b = qnui::CreaSistemaDieci(qnbench::ProgrammaOffscreen());
        for (int n = 1; n <= 20; ++n) b->MSFlexGrid2_Click((n - 1) / 10 + 1, (n - 1) % 10 + 1);
        return b;
    }();
    return s;
}

void Sviluppo(qnui::SistemiOrtogonali* s) {
    qn::RichiestaSviluppo r;
    r.membro = &qn::MembroOrtogonaleDieci();
    for (int n = 1; n <= 24; ++n) r.elementi.push_back(static_cast<uint8_t>(n));
    r.voce = "24 numeri sistema Integrale";
    qn::EsitoSviluppo esito;
    esito.stato = qn::StatoSviluppo::Completato;
    esito.colonne = Centomila();
    s->Stato().AvviaSviluppo();
    s->Stato().ConcludiSviluppo(std::move(esito), r, 100);
}

void BM_PaginaTestoCentomila(benchmark::State& state) {
    qnui::SistemiOrtogonali* s = Costruttore();
    for (auto _ : state) {
        state.PauseTiming();
        Sviluppo(s);
        state.ResumeTiming();
        s->Mostra();
    }
    state.counters["righe"] = s->TestoModificabile->blockCount();
}
BENCHMARK(BM_PaginaTestoCentomila)->Unit(benchmark::kMillisecond);

void BM_SpoglioTestoCentomila(benchmark::State& state) {
    qnui::SistemiOrtogonali* s = Costruttore();
    Sviluppo(s);
    s->Mostra();
    for (auto _ : state) {
        s->Command12_Click();
        while (qnui::Lavoro::Condiviso()->inCorso()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents();
    }
    state.counters["dieci"] = s->Label6[6]->text().toDouble();
}
BENCHMARK(BM_SpoglioTestoCentomila)->Unit(benchmark::kMillisecond);

}  // namespace
