// The Lotto builder's conditions and check, each against the long way round over the
// column list as texts (tests/core/SistemiLetterali.h); the counter "volte" is how many
// times faster the engine runs.
//
// - Every system of the catalogue (61 tables, 1,882 columns) developed on one sorted
//   selection of 34 numbers, with the three conditions set.
// - The check by wheel of the 83 columns of the 30-number system, run with each draw of
//   the real archive in turn as the end of the search range, on every drawn wheel.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Gemello.h"
#include "ArchivioReale.h"
#include "SistemiLetterali.h"
#include "systems/CatalogoSistemiLotto.h"
#include "systems/CondizioniLotto.h"
#include "systems/SpoglioLotto.h"

namespace {

// Both benchmarks follow one pattern: the literal computation gives an expected total, the program
// aborts if the engine's total differs, and only then are the two timed and divided. They share
// one fixed selection of numbers. The first sums the columns left by the conditions in each
// system; the second uses the first 30 numbers and sums weighted hits over the archive's draws.
// Shared data sits in function statics, built on first use by the comparison and so before the
// timed loop.
void Ferma(const char* perche) {
    std::fprintf(stderr, "%s\n", perche);
    std::abort();
}

// ---- Development with the conditions ----

const std::vector<uint8_t>& Selezione() {
    static const std::vector<uint8_t> scelti = [] {
        std::vector<uint8_t> tutti;
        for (int n = 1; n <= 90; ++n) tutti.push_back(uint8_t(n));
        // The fixed seed gives the same selection at every run with the same standard library, so
        // that timings can be compared; sorting afterwards restores ascending order.
        std::shuffle(tutti.begin(), tutti.end(), std::mt19937(17));
        tutti.resize(34);
        std::sort(tutti.begin(), tutti.end());
        return tutti;
    }();
    return scelti;
}

// Every condition set, each letting a good part of the columns through.
const qn::CondizioniLotto& Condizioni() {
    static const qn::CondizioniLotto c = [] {
        qn::CondizioniLotto c;
        std::vector<uint8_t> presenze;
        // One number in three is taken, at indexes 0, 3, up to 33: 12 of the 34.
        for (std::size_t i = 0; i < Selezione().size(); i += 3) presenze.push_back(Selezione()[i]);
        c.CaricaPresenze(true, presenze);
        c.CaricaPariDispari(true, {false, true, true, true, false, false}, {false, true, true, true, true, false});
        c.CaricaConsecutivi(true, {true, true, false, false, false, false});
        return c;
    }();
    return c;
}

// One buffer serves all systems and all turns, so whoever uses it must empty it before developing
// the next system, or columns already counted could be counted again.
qn::ColonneSistema& Memoria() {
    static qn::ColonneSistema c;
    return c;
}

// The whole catalogue, each system developed and narrowed in turn; the columns kept.
std::size_t CatalogoConCondizioni() {
    std::size_t tenute = 0;
    qn::ColonneSistema& colonne = Memoria();
    for (const auto& s : qn::CatalogoSistemiLotto()) {
        colonne.Svuota();
        qn::Sviluppa(s, Selezione(), colonne);
        qn::ApplicaCondizioni(Condizioni(), colonne);
        tenute += colonne.Quante();
    }
    return tenute;
}

// The twin takes its tables from the same conditions as the engine, then writes each column as
// text, such as "3-17-42", and lets the literal reading remove entries from the list. What is left
// in the list is its count.
std::size_t CatalogoConCondizioniLetterale() {
    qntest::CondizioniLetterali c;
    const qn::CondizioniLotto& k = Condizioni();
    c.presenze = c.pariDispari = c.consecutivi = true;
    // This table is indexed by the number itself, so it is copied from 1 to 90; the other three
    // have six entries from 0.
    for (int i = 1; i <= 90; ++i) c.tabellaPresenze[std::size_t(i)] = k.TabellaPresenze[std::size_t(i)];
    for (std::size_t i = 0; i < 6; ++i) {
        c.tabellaPari[i] = k.TabellaPari[i];
        c.tabellaDispari[i] = k.TabellaDispari[i];
        c.tabellaConsecutivi[i] = k.TabellaConsecutivi[i];
    }
    std::size_t tenute = 0;
    std::vector<std::string> list1;
    const auto& e = Selezione();
    for (const auto& s : qn::CatalogoSistemiLotto()) {
        list1.clear();
        for (int col = 0; col < s.colonne; ++col) {
            std::string voce;
            for (uint8_t p : s.Colonna(col)) {
                if (!voce.empty()) voce = voce + "-";
                // The catalogue holds positions counted from 1, not numbers: position 1 stands for
                // e[0], the lowest number selected.
                voce = voce + std::to_string(e[p - 1u]);
            }
            list1.push_back(voce);
        }
        qntest::CondizioniLetterale(c, list1);
        tenute += list1.size();
    }
    return tenute;
}

void BM_CatalogoConCondizioni(benchmark::State& state) {
    static const std::size_t attese = CatalogoConCondizioniLetterale();
    if (CatalogoConCondizioni() != attese) Ferma("le condizioni non tengono le colonne della lettura letterale");
    // Static, so the 300 runs of the twin are made once even if the library calls this function
    // again to settle the number of turns.
    static const double letterale = qnbench::Secondi(300, [] { benchmark::DoNotOptimize(CatalogoConCondizioniLetterale()); });
    std::size_t colonne = 0;
    for (const auto& s : qn::CatalogoSistemiLotto()) colonne += std::size_t(s.colonne);
    const double s = qnbench::SecondiDelCiclo(state, [&] { benchmark::DoNotOptimize(CatalogoConCondizioni()); });
    state.counters["colonne"] = double(colonne);
    state.counters["tenute"] = double(attese);
    // The rate counts the columns developed, not those kept: 1,882 columns in 0.001 s give
    // 1,882,000 a second.
    state.counters["colonne/s"] = double(colonne) / s;
    state.counters["volte"] = letterale / s;
}
BENCHMARK(BM_CatalogoConCondizioni)->Unit(benchmark::kMicrosecond);

// ---- Check by wheel over the archive ----

qn::ColonneSistema Sviluppo30() {
    qn::ColonneSistema colonne;
    // These must be the same 30 numbers that Spoglio30 puts in its selection, or the check would
    // search for numbers the columns were not made from.
    const std::vector<uint8_t> e(Selezione().begin(), Selezione().begin() + 30);
    qn::Sviluppa(*qn::SistemaDelGeneratore("Sviluppa30"), e, colonne);
    return colonne;
}

// Holds the same development in two forms: the index and the mask for the engine, the texts and
// the integers for the twin. The columns must be declared first, since the index and the texts are
// initialized from them.
struct Spoglio30 {
    qn::ColonneSistema colonne = Sviluppo30();
    // The columns by number, made once for the development as the window makes it.
    qn::IndiceVincite indice{colonne.Colonne()};
    std::vector<std::string> testi = colonne.Testi();
    qn::Maschera90 scelti;
    std::vector<int> sceltiInt;
    std::array<bool, qn::NumeroRuote> ruote{};
    int64_t ruoteEstratte = 0;

    Spoglio30() {
        for (uint8_t n : std::span(Selezione()).first(30)) {
            scelti.aggiungi(n);
            sceltiInt.push_back(n);
        }
        ruote.fill(true);
        const qn::Istantanea& ist = qntest::IstantaneaReale();
        // Counts the wheels really drawn over the whole archive; it feeds a counter only and plays
        // no part in the check.
        for (int32_t d = ist.primo; d <= ist.ultimo; ++d)
            for (int w = 0; w < qn::NumeroRuote; ++w) ruoteEstratte += ist.estrazione(d).ruotaEstratta(w) ? 1 : 0;
    }
};

const Spoglio30& Dati30() {
    static const Spoglio30 d;
    return d;
}

// Folds all the counts into one number to compare with the twin: each class weighs its own index,
// each guessed number 100. With 3 in class 2, 1 in class 3 and 4 guessed, a draw adds 6 + 3 + 400
// = 409.
int64_t SpoglioArchivio() {
    const Spoglio30& d = Dati30();
    const qn::Istantanea& ist = qntest::IstantaneaReale();
    int64_t somma = 0;
    for (int32_t fine = ist.primo; fine <= ist.ultimo; ++fine) {
        const qn::EsitoSpoglioRuote e = qn::SpoglioRuote(d.indice, d.scelti, ist, fine, d.ruote);
        for (std::size_t h = 1; h < e.contatori.classi.size(); ++h) somma += e.contatori.classi[h] * int64_t(h);
        somma += e.contatori.indovinati * 100;
    }
    return somma;
}

// Must keep the same weights and the same range of draws as SpoglioArchivio, because only the two
// sums are compared. Here each draw is handed over directly, with the columns as texts.
int64_t SpoglioArchivioLetterale() {
    const Spoglio30& d = Dati30();
    const qn::Istantanea& ist = qntest::IstantaneaReale();
    int64_t somma = 0;
    for (int32_t fine = ist.primo; fine <= ist.ultimo; ++fine) {
        const qntest::ContiLetterali c =
            qntest::SpoglioRuoteLetterale(d.testi, d.sceltiInt, ist.estrazione(fine), d.ruote);
        for (std::size_t h = 1; h < c.classi.size(); ++h) somma += c.classi[h] * int64_t(h);
        somma += c.indovinati * 100;
    }
    return somma;
}

void BM_SpoglioRuoteArchivio(benchmark::State& state) {
    static const int64_t attesa = SpoglioArchivioLetterale();
    if (SpoglioArchivio() != attesa) Ferma("lo spoglio per ruota non conta come la lettura letterale");
    // A single run is timed. The comparison above has already built the shared data and loaded the
    // archive, so neither weighs on this figure.
    static const double letterale = qnbench::Secondi(1, [] { benchmark::DoNotOptimize(SpoglioArchivioLetterale()); });
    const double s = qnbench::SecondiDelCiclo(state, [&] { benchmark::DoNotOptimize(SpoglioArchivio()); });
    state.counters["estrazioni"] = double(qntest::IstantaneaReale().quante());
    state.counters["ruote estratte"] = double(Dati30().ruoteEstratte);
    state.counters["colonne"] = double(Dati30().colonne.Quante());
    state.counters["volte"] = letterale / s;
}
BENCHMARK(BM_SpoglioRuoteArchivio)->Unit(benchmark::kMillisecond);

}  // namespace
