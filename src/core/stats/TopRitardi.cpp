#include "stats/TopRitardi.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "common/File.h"
#include "stats/top/ScansioneAmbi.h"

namespace qn {

namespace {

int16_t Ritardo16(int32_t r) { return static_cast<int16_t>(std::min<int32_t>(r, 32767)); }

constexpr uint64_t Alti26 = (uint64_t{1} << 26) - 1;  // numbers 65..90

// Numbers greater than c (0 <= c <= 90).
Maschera90 Sopra(int c) {
    if (c < 64) return {~uint64_t{0} << c, Alti26};
    return {0, (~uint64_t{0} << (c - 64)) & Alti26};
}

// Numbers 1..massimo.
Maschera90 FinoA(int massimo) {
    Maschera90 m;
    for (int n = 1; n <= massimo; ++n) m.aggiungi(n);
    return m;
}

// Lowest number of a non-empty set.
int Primo(const Maschera90& m) {
    return m.basso ? std::countr_zero(m.basso) + 1 : std::countr_zero(m.alto) + 65;
}

// The groups of k numbers whose pairs all have a delay of at least a threshold are the
// k-cliques of the graph joining the pairs at or above it. The search visits them in
// ascending lexicographic order, with the candidates of each level as a bit set.
class Cliques {
public:
    Cliques(const RitardiAmbi& r, int k, int massimo) : r_(r), k_(k), universo_(FinoA(massimo)), massimo_(massimo) {}

    void Soglia(int16_t t) {
        for (int a = 1; a <= massimo_; ++a) {
            const auto& riga = r_.d[a];
            uint64_t basso = 0, alto = 0;
            for (int b = 1; b <= std::min(massimo_, 64); ++b) basso |= uint64_t{riga[b] >= t} << (b - 1);
            for (int b = 65; b <= massimo_; ++b) alto |= uint64_t{riga[b] >= t} << (b - 65);
            // Not a pair with itself.
            adiacenti_[a] = Maschera90{basso, alto};
            if (a <= 64) adiacenti_[a].basso &= ~(uint64_t{1} << (a - 1));
            else adiacenti_[a].alto &= ~(uint64_t{1} << (a - 65));
        }
    }

    // Calls f(numbers) for each clique in lexicographic order while f returns true.
    template <class F>
    void Visita(F&& f) {
        std::array<uint8_t, 5> scelti{};
        Passo(0, universo_, scelti, f);
    }

    int32_t Ritardo(const std::array<uint8_t, 5>& g) const {
        int32_t m = INT32_MAX;
        for (int i = 0; i < k_; ++i)
            for (int j = i + 1; j < k_; ++j) m = std::min<int32_t>(m, r_.d[g[i]][g[j]]);
        return m;
    }

private:
    template <class F>
    bool Passo(int livello, Maschera90 candidati, std::array<uint8_t, 5>& scelti, F& f) {
        const int mancano = k_ - livello;
        if (livello >= static_cast<int>(scelti.size())) return true;  // never: k <= 5
        while (!candidati.vuota()) {
            if (candidati.conta() < mancano) return true;  // not enough numbers left to complete a group
            const int c = Primo(candidati);
            candidati = candidati & Sopra(c);
            scelti[livello] = static_cast<uint8_t>(c);
            if (mancano == 1) {
                if (!f(scelti)) return false;
            } else {
                const Maschera90 prossimi = candidati & adiacenti_[c];
                if (prossimi.conta() >= mancano - 1 && !Passo(livello + 1, prossimi, scelti, f)) return false;
            }
        }
        return true;
    }

    const RitardiAmbi& r_;
    const int k_;
    const Maschera90 universo_;
    const int massimo_;
    std::array<Maschera90, 91> adiacenti_{};
};

}  // namespace

RitardiAmbi CalcolaRitardiAmbi(const Istantanea& s, int32_t ultima) {
    RitardiAmbi r;
    if (ultima < s.primo || s.quante() == 0) return r;
    if (ultima > s.ultimo)
        throw std::out_of_range("estrazione " + std::to_string(ultima) + " oltre l'ultima dell'archivio (" +
                                std::to_string(s.ultimo) + ")");

    // Every draw counts, on any of the ten wheels.
    ParametriScansioneAmbi p;
    p.inizio = s.primo;
    p.fine = ultima;
    const ScansioneAmbi scansione = ScandisciAmbi(s, p);
    for (int a = 1; a <= 90; ++a)
        for (int b = 1; b <= 90; ++b)
            if (a != b) r.d[a][b] = Ritardo16(scansione(0, a, b));
    return r;
}

// Rather than rating every group (43,949,268 quintuples), the search looks for the
// highest pair-delay threshold that at least `quanti` groups reach, by bisection over the
// distinct delays; each trial counts the groups of the threshold graph and stops at
// `quanti`, and a branch stops as soon as too few candidates are left to complete a group.
// The groups above that threshold are then all taken, and the ties at it in ascending
// lexicographic order until the list is full.
std::vector<GruppoRitardo> TopGruppi(const RitardiAmbi& ritardi, int k, int quanti, int massimo) {
    if (k < 2 || k > 5) throw std::invalid_argument("gruppo di " + std::to_string(k) + " numeri non previsto");
    massimo = std::min(massimo, 90);
    std::vector<GruppoRitardo> esito;
    if (quanti <= 0 || massimo < k) return esito;

    // The distinct pair delays, ascending: the candidate thresholds.
    std::vector<int16_t> valori;
    for (int a = 1; a <= massimo; ++a)
        for (int b = a + 1; b <= massimo; ++b) valori.push_back(ritardi.d[a][b]);
    std::sort(valori.begin(), valori.end());
    valori.erase(std::unique(valori.begin(), valori.end()), valori.end());

    Cliques g(ritardi, k, massimo);
    const auto almeno = [&](int16_t soglia) {  // at least `quanti` groups with delay >= soglia?
        g.Soglia(soglia);
        int trovati = 0;
        g.Visita([&](const auto&) { return ++trovati < quanti; });
        return trovati >= quanti;
    };

    // The highest threshold still reached by `quanti` groups; the lowest one is reached
    // by every group, so when there are fewer groups than asked all of them are taken.
    std::size_t basso = 1, alto = valori.size(), scelto = 0;
    while (basso < alto) {
        const std::size_t medio = (basso + alto) / 2;
        if (almeno(valori[medio])) {
            scelto = medio;
            basso = medio + 1;
        } else {
            alto = medio;
        }
    }

    const auto aggiungi = [&](const std::array<uint8_t, 5>& numeri, int32_t rit) {
        GruppoRitardo gr;
        std::copy_n(numeri.begin(), k, gr.numeri.begin());
        gr.k = k;
        gr.ritardo = rit;
        esito.push_back(gr);
    };
    // Every group above the threshold (fewer than `quanti` by the choice of the threshold)...
    if (scelto + 1 < valori.size()) {
        g.Soglia(valori[scelto + 1]);
        g.Visita([&](const auto& numeri) {
            aggiungi(numeri, g.Ritardo(numeri));
            return true;
        });
    }
    // ...then those exactly at the threshold, the lexicographically first ones.
    const int16_t soglia = valori[scelto];
    if (static_cast<int>(esito.size()) < quanti) {
        g.Soglia(soglia);
        g.Visita([&](const auto& numeri) {
            if (g.Ritardo(numeri) == soglia) aggiungi(numeri, soglia);
            return static_cast<int>(esito.size()) < quanti;
        });
    }
    std::sort(esito.begin(), esito.end(), [](const GruppoRitardo& a, const GruppoRitardo& b) {
        if (a.ritardo != b.ritardo) return a.ritardo > b.ritardo;
        for (int i = 0; i < a.k; ++i)
            if (a.numeri[i] != b.numeri[i]) return a.numeri[i] < b.numeri[i];
        return false;
    });
    return esito;
}

std::vector<GruppoRitardo> TopRitardiPerAmbo(const Istantanea& s, int32_t ultima, int k, int quanti) {
    if (ultima < s.primo || s.quante() == 0) {
        if (k < 2 || k > 5) throw std::invalid_argument("gruppo di " + std::to_string(k) + " numeri non previsto");
        return {};
    }
    return TopGruppi(CalcolaRitardiAmbi(s, ultima), k, quanti);
}

std::string TestoTopRitardi(const std::vector<GruppoRitardo>& gruppi) {
    std::string testo;
    for (const auto& g : gruppi) {
        for (int i = 0; i < g.k; ++i) {
            if (i) testo += '-';
            testo += std::to_string(g.numeri[i]);
        }
        testo += "Rit=";
        testo += std::to_string(g.ritardo);
        testo += "\r\n";
    }
    return testo;
}

std::string START(const Istantanea& s, int tipo, int32_t quanti, int32_t ultima) {
    if (tipo < 0 || tipo > 3) throw std::invalid_argument("tipo di file top non previsto: " + std::to_string(tipo));
    if (ultima <= 0) ultima = s.ultimo;
    return TestoTopRitardi(TopRitardiPerAmbo(s, ultima, tipo + 2, quanti));
}

std::vector<std::pair<std::string, std::string>> FileTop(const Istantanea& s, int32_t ultima) {
    if (ultima <= 0) ultima = s.ultimo;
    const bool vuoto = ultima < s.primo || s.quante() == 0;
    const RitardiAmbi ritardi = vuoto ? RitardiAmbi{} : CalcolaRitardiAmbi(s, ultima);
    std::vector<std::pair<std::string, std::string>> files;
    for (int tipo = 0; tipo < 4; ++tipo)
        files.emplace_back(std::string(NomeFileTop(tipo)),
                           vuoto ? std::string{} : TestoTopRitardi(TopGruppi(ritardi, tipo + 2, QuantiGruppiTop(tipo))));
    return files;
}

void ScriviFileTop(const std::string& cartellaArchivio, const Istantanea& s, int32_t ultima) {
    auto files = FileTop(s, ultima);
    for (auto& [nome, _] : files) nome = (std::filesystem::path(cartellaArchivio) / nome).string();
    SostituisciFiles(files);
}

FileDerivati FileTopDerivati() {
    // The groups are delayed by the ten regional wheels: the national one is not read.
    return [](std::string_view lotto, std::string_view) {
        const auto n = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione);
        return FileTop(CostruisciIstantanea(lotto.substr(0, std::size_t(n) * DimensioneRecordEstrazione), 1, {}, n));
    };
}

}  // namespace qn
