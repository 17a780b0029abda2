// The national wheel statistics on the real archive, each fast engine beside a literal twin
// of the same definition ("volte": how many times faster the engine runs).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Gemello.h"
#include "ArchivioReale.h"
#include "archive/Record.h"
#include "common/Avanzamento.h"
#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"

namespace {

using namespace qn;

const ArchivioNazionale& Naz() {
    static const ArchivioNazionale a = [] {
        const auto& f = qntest::FileArchivioReale();
        return LeggiNazionale(f.nazionale, static_cast<int32_t>(f.lotto.size() / DimensioneRecordEstrazione)).archivio;
    }();
    return a;
}

template <class F>
void Misura(benchmark::State& state, double gemello, F&& f) {
    const double s = qnbench::SecondiDelCiclo(state, f);
    state.counters["estrazioni"] = double(Naz().quante());
    state.counters["volte"] = gemello / s;
}

struct Gruppi {
    std::vector<std::vector<int>> numeri;
    std::vector<Maschera90> maschere;
};
const Gruppi& QuattroTabelle() {
    static const Gruppi g = [] {
        Gruppi x;
        for (auto t : {TipoGruppi::Decine, TipoGruppi::Figure, TipoGruppi::Cadenze, TipoGruppi::Controfigure})
            for (const auto& v : GruppiNazionale(t).gruppi) {
                x.numeri.push_back(v);
                x.maschere.push_back(MascheraNumeri(v));
            }
        return x;
    }();
    return g;
}

// 300 series of 20 numbers (the most a merged user table lists).
const Gruppi& TrecentoSerie() {
    static const Gruppi g = [] {
        Gruppi x;
        uint32_t seme = 12345;
        for (int s = 0; s < 300; ++s) {
            Maschera90 m;
            std::vector<int> v;
            while (v.size() < 20) {
                seme = seme * 1103515245u + 12345u;
                const int n = static_cast<int>((seme >> 16) % 90) + 1;
                if (m.contiene(n)) continue;
                m.aggiungi(n);
                v.push_back(n);
            }
            x.numeri.push_back(v);
            x.maschere.push_back(m);
        }
        return x;
    }();
    return g;
}

void BM_NazionaleGruppi(benchmark::State& state) {
    const auto& a = Naz();
    const auto& g = QuattroTabelle();
    const double gemello = qnbench::Secondi(3, [&] { benchmark::DoNotOptimize(ContaGruppiLetterale(a.maschere, g.numeri, PoliticaNazionale())); });
    Avanzamento av;
    if (ContaGruppi(a.maschere, g.maschere, PoliticaNazionale(), av) != ContaGruppiLetterale(a.maschere, g.numeri, PoliticaNazionale())) {
        std::fprintf(stderr, "gruppi diversi dal gemello\n");
        std::abort();
    }
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(ContaGruppi(a.maschere, g.maschere, PoliticaNazionale(), av)); });
}
BENCHMARK(BM_NazionaleGruppi)->Unit(benchmark::kMicrosecond);

void BM_NazionaleRitardatari(benchmark::State& state) {
    const auto& a = Naz();
    const double gemello = qnbench::Secondi(1, [&] {
        benchmark::DoNotOptimize(ContaEstrattiLetterale(a.maschere));
        const auto ambi = RigheAmbiLetterale(a.maschere);
        benchmark::DoNotOptimize(ambi);
    });
    Misura(state, gemello, [&] {
        benchmark::DoNotOptimize(RigheEstratti(ContaEstratti(a.maschere)));
        const auto t = ContaCoppie(a.maschere);
        benchmark::DoNotOptimize(RigheAmbi(t));
        benchmark::DoNotOptimize(RigheCapogioco(t, 45));
    });
}
BENCHMARK(BM_NazionaleRitardatari)->Unit(benchmark::kMicrosecond);

void BM_NazionaleFormazioni300(benchmark::State& state) {
    const auto& a = Naz();
    const auto& g = TrecentoSerie();
    const double gemello = qnbench::Secondi(1, [&] { benchmark::DoNotOptimize(ContaGruppiLetterale(a.maschere, g.numeri, PoliticaNazionale())); });
    Avanzamento av;
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(ContaGruppi(a.maschere, g.maschere, PoliticaNazionale(), av)); });
}
BENCHMARK(BM_NazionaleFormazioni300)->Unit(benchmark::kMicrosecond);

// The board of record `da` by its definition: rows read back one record at a time, each
// number not yet placed put in the row of that record and the column of its place.
TabelloneNazionale TabelloneLetterale(const ArchivioNazionale& a, int32_t da) {
    TabelloneNazionale t;
    std::vector<bool> posto(91, false);
    int posti = 0;
    for (int32_t r = da; r >= 1 && posti < 90; --r) {
        t.righe.push_back({});
        t.conteggi.push_back(0);
        for (int p = 0; p < 5; ++p) {
            const int n = a.numeri[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(p)];
            if (n < 1 || n > 90 || posto[static_cast<std::size_t>(n)]) continue;
            posto[static_cast<std::size_t>(n)] = true;
            ++posti;
            t.righe.back()[static_cast<std::size_t>(p)] = static_cast<int16_t>(n);
            ++t.conteggi.back();
        }
    }
    return t;
}

// The board at every national draw, as the board's bar walks the archive: each board by
// the backward scan the window runs for one draw, checked board by board against the
// literal board.
void BM_NazionaleTabelloneOgniEstrazione(benchmark::State& state) {
    const auto& a = Naz();
    for (int32_t v = 1; v <= a.quante(); ++v) {
        const auto x = CalcolaTabelloneNazionale(a, v), y = TabelloneLetterale(a, v);
        if (x.righe != y.righe || x.conteggi != y.conteggi) {
            std::fprintf(stderr, "tabellone del record %d diverso dal gemello\n", v);
            std::abort();
        }
    }
    auto tutti = [&a](auto&& calcola) {
        int64_t righe = 0;
        for (int32_t v = 1; v <= a.quante(); ++v) righe += static_cast<int64_t>(calcola(a, v).righe.size());
        return righe;
    };
    const double gemello = qnbench::Secondi(1, [&] { benchmark::DoNotOptimize(tutti(TabelloneLetterale)); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(tutti(CalcolaTabelloneNazionale)); });
}
BENCHMARK(BM_NazionaleTabelloneOgniEstrazione)->Unit(benchmark::kMillisecond);

// The year index and the rows of the latest year as the year view writes them ("d-m" and
// the five numbers). Twin: every year found by a scan of its own over the whole archive.
void BM_NazionaleAnnoRecente(benchmark::State& state) {
    const auto& a = Naz();
    auto vista = [&a](const IndiceAnni& x) {
        std::size_t testo = 0;
        const int k = x.quanti() - 1;
        for (int32_t r = x.primaDi(k); r <= x.ultimaDi(k); ++r) {
            testo += GiornoMese(a.date[static_cast<std::size_t>(r - 1)]).size();
            for (int16_t n : a.numeri[static_cast<std::size_t>(r - 1)]) testo += static_cast<std::size_t>(n);
        }
        return testo;
    };
    auto letterale = [&a] {
        IndiceAnni x;
        x.ultima = a.quante();
        for (int32_t r = 1; r <= a.quante(); ++r) {
            const int16_t y = a.date[static_cast<std::size_t>(r - 1)].Anno;
            bool visto = false;
            for (int16_t z : x.anno) visto = visto || z == y;
            if (visto) continue;
            int32_t prima = r;
            for (int32_t q = 1; q <= a.quante(); ++q)
                if (a.date[static_cast<std::size_t>(q - 1)].Anno == y) {
                    prima = q;
                    break;
                }
            x.inizio.push_back(prima);
            x.anno.push_back(y);
        }
        return x;
    };
    if (IndiceAnniNazionale(a) != letterale()) {
        std::fprintf(stderr, "indice degli anni diverso dal gemello\n");
        std::abort();
    }
    const double gemello = qnbench::Secondi(3, [&] { benchmark::DoNotOptimize(vista(letterale())); });
    Misura(state, gemello, [&] { benchmark::DoNotOptimize(vista(IndiceAnniNazionale(a))); });
}
BENCHMARK(BM_NazionaleAnnoRecente)->Unit(benchmark::kMicrosecond);

}  // namespace
