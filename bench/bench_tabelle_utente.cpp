// The table manager's loads on a formations file of 500 tables: the table list and the
// series of one table, read in one pass of the whole file. The same loads read
// slot by slot, one read per slot (a pass to count the tables, one for their names, one
// for the series), give the ratio ("rapporto"); when the two disagree the run stops.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Supporto.h"
#include "usertables/Formazioni.h"

namespace {

using namespace qn;
using Orologio = std::chrono::steady_clock;

struct Caricati {
    std::vector<std::string> nomi;
    std::vector<std::string> serie;  // of the table asked for
    bool operator==(const Caricati&) const = default;
};

const std::string& FileDi500() {
    static qntest::CartellaTemporanea dir;
    static const std::string percorso = [] {
        std::vector<FormazioneUtente> t;
        for (int i = 0; i < 500; ++i) {
            FormazioneUtente f{"Tabella " + std::to_string(i + 1), std::vector<std::string>(SeriePerFormazione)};
            for (int s = 0; s < 8; ++s) {
                std::vector<int> n;
                for (int k = 0; k < 10; ++k) n.push_back((i * 13 + s * 7 + k * 9) % 90 + 1);
                f.serie[std::size_t(s)] = TestoSerieFormazione(n);
            }
            t.push_back(std::move(f));
        }
        const std::string p = dir / "Formazioni";
        ScriviFileFormazioni(p, t);
        return p;
    }();
    return percorso;
}

// The list and the series of `nome` from one read of the whole file.
Caricati InUnaPassata(const std::string& percorso, const std::string& nome) {
    Caricati c;
    const auto slot = LeggiFormazioni(percorso);
    const int n = NumeroTabelle(slot);
    for (int i = 0; i < n; ++i) c.nomi.push_back(slot[std::size_t(i)].nome);
    for (const FormazioneUtente& f : slot)
        if (f.nome == nome)
            for (std::string& s : SerieDellaFormazione(f)) c.serie.push_back(std::move(s));
    return c;
}

// The same slot by slot: the file opened for each pass, one read per slot.
Caricati SlotPerSlot(const std::string& percorso, const std::string& nome) {
    auto passata = [&](auto&& perSlot) {
        std::FILE* f = std::fopen(percorso.c_str(), "rb");
        if (!f) return;
        std::string b(DimensioneRecordFormazione, '\0');
        while (std::fread(b.data(), 1, b.size(), f) == b.size()) {
            const auto s = DecodificaFormazioni(b);
            if (s.empty() || !perSlot(s.front())) break;
        }
        std::fclose(f);
    };
    int tabelle = 0;
    passata([&](const FormazioneUtente& s) { return !s.nome.empty() && ++tabelle > 0; });
    Caricati c;
    passata([&](const FormazioneUtente& s) {
        if (int(c.nomi.size()) == tabelle) return false;
        c.nomi.push_back(s.nome);
        return true;
    });
    passata([&](const FormazioneUtente& s) {
        if (s.nome == nome)
            for (const std::string& x : s.serie)
                if (!x.empty()) c.serie.push_back(x);
        return true;
    });
    return c;
}

void BM_CaricaTabelle500(benchmark::State& state) {
    const std::string& p = FileDi500();
    const std::string nome = "Tabella 250";
    Caricati c;
    const auto t0 = Orologio::now();
    int64_t giri = 0;
    for (auto _ : state) {
        c = InUnaPassata(p, nome);
        benchmark::DoNotOptimize(c);
        ++giri;
    }
    const double veloce = std::chrono::duration<double>(Orologio::now() - t0).count() / double(std::max<int64_t>(giri, 1));
    const auto t1 = Orologio::now();
    const Caricati lento = SlotPerSlot(p, nome);
    const double lenta = std::chrono::duration<double>(Orologio::now() - t1).count();
    if (!(lento == c) || c.nomi.size() != 500 || c.serie.size() != 8) {
        std::fprintf(stderr, "CaricaTabelle500: the two loads disagree\n");
        std::exit(EXIT_FAILURE);
    }
    state.counters["rapporto"] = lenta / veloce;
}
BENCHMARK(BM_CaricaTabelle500)->Unit(benchmark::kMillisecond);

}  // namespace
