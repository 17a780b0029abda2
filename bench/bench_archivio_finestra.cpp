// The archive window on the real archive: one browse step over the snapshot (the draw,
// its indices, the last eighteen draws of a wheel, the pair table, the repetitions and
// the classes), and the three rewrites of both archive files with the safe replacement.

#include <benchmark/benchmark.h>

#include "ArchivioReale.h"

#include <filesystem>
#include <random>

#include "archive/ArchivioAnalisi.h"
#include "archive/ArchivioIndici.h"
#include "archive/ArchivioModifica.h"
#include "archive/ArchivioTesti.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "stats/TopRitardi.h"
#include "common/File.h"

namespace {

struct ArchivioFinestra {
    std::filesystem::path cartella;
    std::string lotto, nazionale;
    qn::FileArchivio originali;
    qn::Istantanea s;
    qn::IndiciArchivio indici;

    ArchivioFinestra() {
        std::random_device rd;
        cartella = std::filesystem::temp_directory_path() / ("qn-bench-finestra-" + std::to_string(rd()));
        std::filesystem::create_directories(cartella);
        lotto = (cartella / "Lotto.dat").string();
        nazionale = (cartella / "Nazionale.dat").string();
        originali = qntest::FileArchivioReale();
        Ripristina();
        s = qn::CaricaIstantanea(lotto, nazionale);
        indici = qn::CalcolaIndici(s);
    }
    ~ArchivioFinestra() {
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
    }
    void Ripristina() { qn::SostituisciFiles({{lotto, originali.lotto}, {nazionale, originali.nazionale}}); }
};

ArchivioFinestra& archivio() {
    static ArchivioFinestra a;
    return a;
}

// One browse step: everything the window shows for a draw, computed from the snapshot.
void BM_PassoNavigazione(benchmark::State& state) {
    auto& a = archivio();
    int32_t k = a.s.ultimo;
    for (auto _ : state) {
        const auto& e = a.s.estrazione(k);
        auto griglia = qn::TestoDataGriglia(e.data());
        const int32_t annuale = a.indici.Annuale(k), mensile = a.indici.Mensile(k);
        auto ultime = qn::UltimeEstrazioni(a.s, k, 1);
        auto tabella = qn::CalcolaTabella(e, qn::TipoTabella::Somme, true);
        auto ripetizioni = qn::TrovaRipetizioni(e);
        auto classi = qn::CalcolaClassi(e);
        benchmark::DoNotOptimize(griglia.data());
        benchmark::DoNotOptimize(annuale + mensile);
        benchmark::DoNotOptimize(ultime.data());
        benchmark::DoNotOptimize(tabella);
        benchmark::DoNotOptimize(ripetizioni.ambi.data());
        benchmark::DoNotOptimize(classi);
        if (--k < 1) k = a.s.ultimo;
    }
}
BENCHMARK(BM_PassoNavigazione)->Unit(benchmark::kMicrosecond);

qn::Modifica ModificaProva(qn::TipoModifica tipo, int32_t k) {
    const auto& a = archivio();
    qn::Modifica m;
    m.tipo = tipo;
    m.estrazione = k;
    m.dati = a.s.estrazione(k);
    m.dati.Numeri[0][0] = static_cast<int16_t>(m.dati.Numeri[0][0] % 90 + 1);
    m.nazionale = {1, 2, 3, 4, 5};
    return m;
}

// Reading both files, building the new bytes and the top-delay files of the new archive
// and replacing them all together; the archive is put back (untimed) after each run.
void Riscrittura(benchmark::State& state, const qn::Modifica& m) {
    auto& a = archivio();
    for (auto _ : state) {
        qn::SalvaModifica(a.lotto, a.nazionale, m, qn::FileTopDerivati());
        state.PauseTiming();
        a.Ripristina();
        state.ResumeTiming();
    }
}

void BM_Correzione(benchmark::State& state) { Riscrittura(state, ModificaProva(qn::TipoModifica::Correzione, 10406)); }
BENCHMARK(BM_Correzione)->Unit(benchmark::kMillisecond);

void BM_InserimentoDopo7440(benchmark::State& state) {
    Riscrittura(state, ModificaProva(qn::TipoModifica::Inserimento, 7440));
}
BENCHMARK(BM_InserimentoDopo7440)->Unit(benchmark::kMillisecond);

void BM_Eliminazione(benchmark::State& state) { Riscrittura(state, ModificaProva(qn::TipoModifica::Eliminazione, 7440)); }
BENCHMARK(BM_Eliminazione)->Unit(benchmark::kMillisecond);

}  // namespace
