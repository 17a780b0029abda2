// The SuperEnalotto and 10eLotto builders' slips and listing, on builder windows offscreen:
//   - listing the 324,632 slips of the 35-number integral into the three slip lists;
//   - listing the 1,961,256 tickets of the 24-number 10eLotto integral (one a column);
//   - printing 1,000 slips and the summary page into a PDF file;
//   - printing the listing of 10,000 columns (218 pages) into a PDF file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "GemelliSpoglio.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "systems/SviluppoOrtogonale.h"
#include "tenlotto/MembroOrtogonaleDieci.h"
#include "ui/app/MDIForm1.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Stampante.h"

namespace {

struct Costruttore {
    std::unique_ptr<QApplication> applicazione;
    QTemporaryDir cartella;
    std::unique_ptr<qnui::MDIForm1> principale;
    qnui::SistemiOrtogonali* sistema = nullptr;
    qnui::SistemiOrtogonali* dieci = nullptr;

    Costruttore() {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "qn_bench";
            static char* argv[] = {nome, nullptr};
            applicazione = std::make_unique<QApplication>(argc, argv);
        }
        if (QProcess::execute(QStringLiteral(QN_CONVERTI), {QStringLiteral(QN_DATA_DIR), cartella.path()}) != 0) {
            std::fprintf(stderr, "the program folder could not be laid out\n");
            std::exit(EXIT_FAILURE);
        }
        principale = std::make_unique<qnui::MDIForm1>(cartella.path());
        if (!principale->MDIForm_Load()) std::exit(EXIT_FAILURE);
        principale->show();
        sistema = qnui::CreaSistemaSuper(principale.get());
        dieci = qnui::CreaSistemaDieci(principale.get());
        QCoreApplication::processEvents();
    }

    // The window and the application stay to the end of the run: the main window of
    // another benchmark may share the program's single objects with it, and destroying
    // the application at exit under live widgets crashes. Only the program folder goes.
    ~Costruttore() {
        (void)principale.release();
        (void)applicazione.release();
    }

    // The builder's development: the first `quante` columns of the integral of `numeri`.
    void Sviluppo(int numeri, std::size_t quante) {
        std::vector<uint8_t> e;
        for (int n = 1; n <= numeri; ++n) e.push_back(static_cast<uint8_t>(n));
        qn::ColonneOrtogonali tutte = qntest::IntegraleSuper(e);
        qn::ColonneOrtogonali c(6);
        for (std::size_t i = 0; i < tutte.Quante() && i < quante; ++i) c.Accoda(tutte.Colonna(i));
        qn::RichiestaSviluppo r;
        r.membro = &qn::MembroOrtogonaleSuper();
        r.elementi = e;
        r.voce = std::to_string(numeri) + " numeri sistema Integrale";
        qn::EsitoSviluppo esito;
        esito.stato = qn::StatoSviluppo::Completato;
        esito.colonne = std::move(c);
        sistema->Stato().AvviaSviluppo();
        sistema->Stato().ConcludiSviluppo(std::move(esito), r, 50);
        sistema->Mostra();
    }

    // The 10eLotto builder's development: the integral of 1..`numeri`.
    void SviluppoDieci(int numeri) {
        std::vector<uint8_t> e;
        for (int n = 1; n <= numeri; ++n) e.push_back(static_cast<uint8_t>(n));
        qn::ColonneOrtogonali c(10);
        qn::Avanzamento av;
        qn::SviluppaIntegrale(e, 10, qn::FiltroColonne(qn::CondizioniOrtogonali(10), e), c, av);
        qn::RichiestaSviluppo r;
        r.membro = &qn::MembroOrtogonaleDieci();
        r.elementi = e;
        r.voce = std::to_string(numeri) + " numeri sistema Integrale";
        qn::EsitoSviluppo esito;
        esito.stato = qn::StatoSviluppo::Completato;
        esito.colonne = std::move(c);
        dieci->Stato().AvviaSviluppo();
        dieci->Stato().ConcludiSviluppo(std::move(esito), r, 100);
        dieci->Mostra();
    }

    static void Attendi() {
        while (qnui::Lavoro::Condiviso()->inCorso()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

Costruttore& Finestra() {
    static Costruttore c;
    return c;
}

void BM_ElencaSchedine35(benchmark::State& state) {
    Costruttore& c = Finestra();
    c.Sviluppo(35, 2000000);
    for (auto _ : state) {
        c.sistema->VisualizzaSelezioneSchede();
        benchmark::DoNotOptimize(c.sistema->Combo6->count());
    }
    state.counters["schedine"] = c.sistema->Combo6->count() - 1;
}
BENCHMARK(BM_ElencaSchedine35)->Unit(benchmark::kMillisecond);

void BM_ElencaSchedineDieci24(benchmark::State& state) {
    Costruttore& c = Finestra();
    c.SviluppoDieci(24);
    for (auto _ : state) {
        c.dieci->VisualizzaSelezioneSchede();
        benchmark::DoNotOptimize(c.dieci->Combo6->count());
    }
    state.counters["schedine"] = c.dieci->Combo6->count() - 1;
}
BENCHMARK(BM_ElencaSchedineDieci24)->Unit(benchmark::kMillisecond);

void BM_StampaMilleSchedine(benchmark::State& state) {
    Costruttore& c = Finestra();
    c.Sviluppo(20, 5000);
    c.sistema->VisualizzaSelezioneSchede();
    QTemporaryDir dir;
    for (auto _ : state) {
        auto st = std::shared_ptr<qnui::Stampante>(qnui::Stampante::Pdf(dir.filePath(QStringLiteral("s.pdf"))));
        c.sistema->StampaSchedine(st);
        Costruttore::Attendi();
    }
    state.counters["schedine"] = 1000;
}
BENCHMARK(BM_StampaMilleSchedine)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ElencoDiecimilaColonne(benchmark::State& state) {
    Costruttore& c = Finestra();
    c.Sviluppo(20, 10000);
    QTemporaryDir dir;
    for (auto _ : state) {
        auto st = std::shared_ptr<qnui::Stampante>(qnui::Stampante::Pdf(dir.filePath(QStringLiteral("e.pdf"))));
        c.sistema->StampaSviluppo(st);
        Costruttore::Attendi();
    }
    state.counters["colonne"] = 10000;
}
BENCHMARK(BM_ElencoDiecimilaColonne)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
