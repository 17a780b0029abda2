// What the progress window costs: the SuperEnalotto builder's integral development of the
// numbers 1 to 22 (74,613 columns, shown as the editable text), run alone on the
// user-interface thread (the engine, then the window shows the development), and the same
// "Elabora" as the user presses it, the job behind its progress window until the window
// shows the result. "extra" is the second over the first (medians of the two alternated):
// the progress reports and the hand-over of the result are meant to add at most a tenth
// (1.10).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ProgrammaOffscreen.h"
#include "systems/DatiSviluppo.h"
#include "systems/StatoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Stringhe.h"

namespace {

using Orologio = std::chrono::steady_clock;

constexpr int Numeri = 22;

// A builder of its own with the numbers 1 to 22 and their integral system chosen.
qnui::SistemiOrtogonali* Costruttore() {
    static qnui::SistemiOrtogonali* s = [] {
        qnui::SistemiOrtogonali* b = qnui::CreaSistemaSuper(qnbench::ProgrammaOffscreen());
        for (int n = 1; n <= Numeri; ++n) b->PrelevaElemento(n);
        const QString voce = QStringLiteral("%1 numeri sistema Integrale").arg(Numeri);
        if (!b->SelezionaQuanti(QString::number(Numeri)) || !b->SelezionaSistema(voce)) {
            std::fprintf(stderr, "the integral system of %d numbers is not offered\n", Numeri);
            std::exit(EXIT_FAILURE);
        }
        return b;
    }();
    return s;
}

// The development with no job: the engine on this thread, then the window shows it.
void DaSolo(qnui::SistemiOrtogonali* s) {
    qn::PreparazioneSviluppo p =
        s->Stato().PreparaSviluppo(qn::DatiSviluppo::Di(qnui::u8(s->sessione().cartella())));
    if (!p.richiesta) std::exit(EXIT_FAILURE);
    const qn::RichiestaSviluppo r = *p.richiesta;
    qn::Avanzamento av;
    qn::EsitoSviluppo esito = qn::Sviluppa(r, av);
    s->Stato().AvviaSviluppo();
    s->Stato().ConcludiSviluppo(std::move(esito), r, 100);
    s->Mostra();
    // The page of the development in front, as after "Elabora".
    s->SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
}

// "Elabora" as the user presses it, until the window shows the result: the user-interface
// thread waits in its event loop, as in the program.
void DietroAvanzamento(qnui::SistemiOrtogonali* s) {
    QEventLoop attesa;
    const auto fine = QObject::connect(qnui::Lavoro::Condiviso(), &qnui::Lavoro::finito, &attesa, &QEventLoop::quit,
                                       Qt::QueuedConnection);
    s->Command4_Click();
    if (qnui::Lavoro::Condiviso()->inCorso()) attesa.exec();
    QObject::disconnect(fine);
    QCoreApplication::processEvents();
}

// A clean start for each run: no development shown, nothing left to delete, the first page
// in front.
void Azzera(qnui::SistemiOrtogonali* s) {
    s->Stato().AvviaSviluppo();
    s->Mostra();
    s->SSTab1->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double Secondi(void (*sviluppo)(qnui::SistemiOrtogonali*), qnui::SistemiOrtogonali* s) {
    Azzera(s);
    const auto t0 = Orologio::now();
    sviluppo(s);
    return std::chrono::duration<double>(Orologio::now() - t0).count();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Misura(benchmark::State& state, void (*sviluppo)(qnui::SistemiOrtogonali*)) {
    qnui::SistemiOrtogonali* s = Costruttore();
    for (auto _ : state) {
        state.PauseTiming();
        Azzera(s);
        state.ResumeTiming();
        sviluppo(s);
    }
    state.counters["colonne"] = s->TestoModificabile->blockCount();
}

void BM_SviluppoSuper22Solo(benchmark::State& state) { Misura(state, &DaSolo); }
BENCHMARK(BM_SviluppoSuper22Solo)->Unit(benchmark::kMillisecond);

void BM_SviluppoSuper22DietroAvanzamento(benchmark::State& state) {
    Misura(state, &DietroAvanzamento);
    // The two alternated, as the timings of one machine drift: the median of each.
    qnui::SistemiOrtogonali* s = Costruttore();
    std::vector<double> soli, dietro;
    for (int i = 0; i < 7; ++i) {
        soli.push_back(Secondi(&DaSolo, s));
        dietro.push_back(Secondi(&DietroAvanzamento, s));
    }
    state.counters["extra"] = Mediana(dietro) / Mediana(soli);
}
BENCHMARK(BM_SviluppoSuper22DietroAvanzamento)->Unit(benchmark::kMillisecond);

}  // namespace
