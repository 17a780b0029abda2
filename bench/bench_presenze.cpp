// Presence reports and top lists on the whole real archive. Each engine is timed against
// the straightforward computation of the same definition (per-number backward scans,
// counts walking every cell, per-point scans of the chart, rankings walking every value
// from the top down); "volte" is how many times faster the engine runs, "uguali" 1 when
// both give the same result. The long chart twins are timed on a sample of points and
// scaled to the whole run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "ArchivioReale.h"
#include "PresenzeForzaBruta.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"
#include "stats/presence/GraficoMarkoviano.h"
#include "stats/presence/ResocontiPresenze.h"
#include "stats/top/ListeTop.h"

namespace {

using Orologio = std::chrono::steady_clock;
const qn::Data Oggi{3, 9, 2026};

const qn::Istantanea& Reale() { return qntest::IstantaneaReale(); }

double Secondi(const std::function<void()>& f) {
    const auto t0 = Orologio::now();
    f();
    return std::chrono::duration<double>(Orologio::now() - t0).count();
}

template <class F>
double Misura(benchmark::State& state, F&& f) {
    const auto t0 = Orologio::now();
    int64_t giri = 0;
    for (auto _ : state) {
        auto r = f();
        benchmark::DoNotOptimize(r);
        ++giri;
    }
    return std::chrono::duration<double>(Orologio::now() - t0).count() / static_cast<double>(giri);
}

void Esito(benchmark::State& state, double veloce, double lenta, bool uguali) {
    state.counters["volte"] = lenta / veloce;
    state.counters["uguali"] = uguali ? 1 : 0;
}

qn::Intervallo Range(int64_t fine) { return {1, fine ? static_cast<int32_t>(fine) : Reale().ultimo}; }

bool StessiElementi(const std::vector<qn::ElementoResoconto>& a, const std::vector<qn::ElementoResoconto>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].ruota != b[i].ruota || a[i].numero != b[i].numero || a[i].ritardo != b[i].ritardo ||
            a[i].centesimi != b[i].centesimi)
            return false;
    return true;
}

// Integral D+W+B and theoretical L+N+P for "Tutte", to the finished report text.
void BM_ResocontoPresenze(benchmark::State& state) {
    const auto& s = Reale();
    const qn::Intervallo r = Range(state.range(1));
    qn::RichiestaResoconto q;
    q.tipo = state.range(0) ? qn::TipoResoconto::Teoriche : qn::TipoResoconto::Integrali;
    q.ruota = qn::RuotaTutte;
    q.spunte = {true, true, true};
    q.oggi = Oggi;
    const double veloce = Misura(state, [&] { return qn::ResocontoPresenze(s, r, q).testo; });
    std::vector<qn::ElementoResoconto> lenti;
    const double lenta = Secondi([&] { lenti = qntest::ElementiLetterali(s, r, q); });
    Esito(state, veloce, lenta, StessiElementi(qn::ResocontoPresenze(s, r, q).elementi, lenti));
    state.SetLabel(state.range(0) ? "teoriche L+N+P Tutte" : "integrali D+W+B Tutte");
}
BENCHMARK(BM_ResocontoPresenze)->ArgsProduct({{0, 1}, {0, 3600}})->Unit(benchmark::kMicrosecond);

// The markovian report of a wheel (every level).
void BM_ResocontoMarkoviano(benchmark::State& state) {
    const auto& s = Reale();
    const qn::Intervallo r = Range(state.range(0));
    const double veloce = Misura(state, [&] { return qn::ResocontoMarkoviano(s, r, 1, 0, Oggi); });
    std::array<int, 6> n{};
    const double lenta = Secondi([&] {
        n = qntest::LivelliLetterali(qntest::ContaLetterale(s, r.inizio, r.fine, 1, 1).R[1]);
    });
    const auto righe = qn::DividiRighe(qn::ResocontoMarkoviano(s, r, 1, 0, Oggi));
    bool uguali = righe.size() == 9;
    for (int k = 1; k <= 5 && uguali; ++k)
        uguali = righe[3 + k].ends_with(qn::TestoCentesimiPresenza(qntest::CentesimiLivello(n[k], k)));
    Esito(state, veloce, lenta, uguali);
}
BENCHMARK(BM_ResocontoMarkoviano)->Arg(0)->Arg(3600)->Unit(benchmark::kMicrosecond);

// The synchronous-level report for "Tutte" with every level.
void BM_ResocontoSincroni(benchmark::State& state) {
    const auto& s = Reale();
    const qn::Intervallo r = Range(state.range(0));
    const std::array<bool, 5> livelli{true, true, true, true, true};
    const double veloce = Misura(state, [&] { return qn::ResocontoSincroni(s, r, qn::RuotaTutte, livelli, Oggi); });
    std::string lento;
    const double lenta = Secondi([&] { lento = qntest::SincroniLetterali(s, r, qn::RuotaTutte, livelli, Oggi); });
    Esito(state, veloce, lenta, lento == qn::ResocontoSincroni(s, r, qn::RuotaTutte, livelli, Oggi));
}
BENCHMARK(BM_ResocontoSincroni)->Arg(0)->Arg(3600)->Unit(benchmark::kMicrosecond);

// The markovian chart: every draw of the archive on Bari at level 2, and 3,000 points on
// Cagliari ending at draw 3,600 (most of them before the wheel was drawn at all).
void BM_GraficoMarkoviano(benchmark::State& state) {
    const auto& s = Reale();
    const int ruota = static_cast<int>(state.range(0));
    const int32_t ultima = state.range(1) ? static_cast<int32_t>(state.range(1)) : s.ultimo;
    const int32_t punti = state.range(1) ? 3000 : s.ultimo;
    const int livello = ruota == 1 ? 2 : 1;
    const double veloce =
        Misura(state, [&] { return qn::GraficoMarkoviano::Costruisci(s, ruota, livello, punti, ultima)->centesimi(); });
    const auto v = qn::GraficoMarkoviano::Costruisci(s, ruota, livello, punti, ultima)->centesimi();
    // The per-point twin on every 50th point, scaled to the whole run.
    bool uguali = true;
    int campioni = 0;
    const double lenta = Secondi([&] {
        for (int32_t i = 0; i < punti; i += 50, ++campioni) {
            const int32_t d = ultima - punti + 1 + i;
            uguali = uguali && v[static_cast<std::size_t>(i)] == qntest::PuntoMarkovianoLetterale(s, ruota, livello, d);
        }
    });
    Esito(state, veloce, lenta * punti / campioni, uguali);
    state.SetLabel(ruota == 1 ? "Bari livello 2, tutto l'archivio" : "Cagliari livello 1, 3000 punti fino a 3600");
}
BENCHMARK(BM_GraficoMarkoviano)->Args({1, 0})->Args({2, 3600})->Unit(benchmark::kMicrosecond);

bool StesseVoci(const std::vector<qn::VoceTop>& a, const std::vector<qn::VoceTop>& b) { return a == b; }
bool StessiGruppi(const qn::ElenchiTop& a, const qn::ElenchiTop& b, int ultimo) {
    for (int k = 1; k <= ultimo; ++k)
        if (!StesseVoci(a.gruppi[k], b.gruppi[k])) return false;
    return true;
}

// Numbers by delay (0) and by hits (1) over the whole archive.
void BM_TopEstratti(benchmark::State& state) {
    const auto& s = Reale();
    const bool sortite = state.range(0) != 0;
    const double veloce = Misura(state, [&] {
        return sortite ? qn::TopEstrattiSortiti(s, 1, s.ultimo) : qn::TopEstratti(s, 1, s.ultimo);
    });
    qn::ElenchiTop lenta;
    const double t = Secondi([&] {
        lenta = sortite ? qntest::TopEstrattiSortitiLetterale(s, 1, s.ultimo) : qntest::TopEstrattiLetterale(s, 1, s.ultimo);
    });
    const auto l = sortite ? qn::TopEstrattiSortiti(s, 1, s.ultimo) : qn::TopEstratti(s, 1, s.ultimo);
    Esito(state, veloce, t, StessiGruppi(l, lenta, qn::GruppoTutte));
    state.SetLabel(sortite ? "TopEstrattiSortiti" : "TopEstratti");
}
BENCHMARK(BM_TopEstratti)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Pairs by delay with the top-delay file and the Top Ten (0), pairs by hits (1).
void BM_TopAmbi(benchmark::State& state) {
    const auto& s = Reale();
    const bool sortite = state.range(0) != 0;
    const std::optional<std::string> file = qn::START(s, 0, qn::QuantiGruppiTop(0));
    const double veloce = Misura(state, [&] { return sortite ? qn::TopAmbiSortiti(s) : qn::TopAmbi(s, file); });
    qn::ElenchiTop lenta;
    const double t = Secondi([&] {
        lenta = sortite ? qntest::TopAmbiSortitiLetterale(s) : qntest::TopAmbiRuoteLetterale(s);
        lenta.topTen = qntest::TopTenLetterale(lenta);
    });
    const auto l = sortite ? qn::TopAmbiSortiti(s) : qn::TopAmbi(s, file);
    Esito(state, veloce, t, StessiGruppi(l, lenta, sortite ? qn::GruppoTutte : qn::NumeroRuote) && l.topTen == lenta.topTen);
    state.SetLabel(sortite ? "TopAmbiSortiti" : "TopAmbi con Ambi.dat");
}
BENCHMARK(BM_TopAmbi)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The two pair lists of the most delayed numbers over the whole archive: the first "Top
// Ten" number on its wheel and the first "Tutte" number on every wheel, with the table.
void BM_Top10inambo(benchmark::State& state) {
    const auto& s = Reale();
    const double veloce = Misura(state, [&] {
        const auto t = qn::CalcolaTabellaTopTen(qn::CalcolaRitardiAttuali(s, s.ultimo));
        const auto a = qn::CapogiocoScelto(t, {qn::GruppoTopTen, 1});
        const auto b = qn::CapogiocoScelto(t, {qn::GruppoTutte, 1});
        return std::pair{qn::AmbiDelCapogioco(s, 1, s.ultimo, a->numero, a->ruota),
                         qn::AmbiDelCapogioco(s, 1, s.ultimo, b->numero, b->ruota)};
    });
    const auto t = qn::CalcolaTabellaTopTen(qn::CalcolaRitardiAttuali(s, s.ultimo));
    const auto a = qn::CapogiocoScelto(t, {qn::GruppoTopTen, 1});
    const auto b = qn::CapogiocoScelto(t, {qn::GruppoTutte, 1});
    std::vector<qn::VoceTop> la, lb;
    const double lenta = Secondi([&] {
        la = qntest::AmbiDelCapogiocoLetterale(s, 1, s.ultimo, a->numero, a->ruota);
        lb = qntest::AmbiDelCapogiocoLetterale(s, 1, s.ultimo, b->numero, b->ruota);
    });
    Esito(state, veloce, lenta,
          la == qn::AmbiDelCapogioco(s, 1, s.ultimo, a->numero, a->ruota) &&
              lb == qn::AmbiDelCapogioco(s, 1, s.ultimo, b->numero, b->ruota));
}
BENCHMARK(BM_Top10inambo)->Unit(benchmark::kMicrosecond);

// The pairs delayed a hundred draws or more.
void BM_ProspettoCentenari(benchmark::State& state) {
    const auto& s = Reale();
    const double veloce = Misura(state, [&] { return qn::CalcolaProspettoCentenari(s); });
    qn::ProspettoCentenari lento;
    const double lenta = Secondi([&] { lento = qntest::ProspettoLetterale(s); });
    const auto p = qn::CalcolaProspettoCentenari(s);
    bool uguali = p.righe == lento.righe && p.coppie == lento.coppie;
    for (int e = 1; e <= 90; ++e) uguali = uguali && p.elenchi[e] == lento.elenchi[e];
    Esito(state, veloce, lenta, uguali);
}
BENCHMARK(BM_ProspettoCentenari)->Unit(benchmark::kMicrosecond);

}  // namespace
