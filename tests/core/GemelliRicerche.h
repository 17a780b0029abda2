#pragma once
// Plain twins of the long-list searches and of the series analysis: every list measured
// by its own walk back through the draws, every draw compared number by number, for the
// tests and the benchmarks to hold the fast engines against.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"
#include "series/RicercheLunghette.h"

namespace qntest {

// Numbers of `numeri` drawn on wheel w of a draw, counted place by place and position by
// position.
inline int UsciteInRuota(const qn::RecordEstrazione& r, int w, const int* numeri, int n) {
    int k = 0;
    for (int j = 0; j < n; ++j)
        for (int p = 0; p < qn::NumeriPerRuota; ++p)
            if (r.Numeri[w - 1][p] == numeri[j]) ++k;
    return k;
}

// A list's delay by a walk back from the last draw of the snapshot: draw by draw, wheel
// by wheel, the list's numbers among the wheel's drawn numbers.
inline int32_t RitardoCamminando(const qn::Istantanea& s, const int* numeri, int n, int sorte, int primaRuota,
                                 int ultimaRuota) {
    qn::Maschera90 lista;
    for (int j = 0; j < n; ++j) lista.aggiungi(numeri[j]);
    for (int32_t i = s.ultimo; i >= s.primo; --i)
        for (int w = primaRuota; w <= ultimaRuota; ++w)
            if ((s.maschera(i, w) & lista).conta() >= sorte) return s.ultimo - i;
    return s.ultimo;
}
inline int32_t RitardoCamminando(const qn::Istantanea& s, const std::vector<int>& numeri, int sorte, int primaRuota,
                                 int ultimaRuota) {
    return RitardoCamminando(s, numeri.data(), static_cast<int>(numeri.size()), sorte, primaRuota, ultimaRuota);
}

// The head-number search candidate by candidate: each one walked back through the draws.
// With `pota` the search drops a list below the N-th delay with all its extensions, as
// the window's search does; without it every complete list is measured.
// Returns the delays of the N best, largest first.
inline std::vector<int32_t> GemelloCapogioco(const qn::Istantanea& s, const qn::RichiestaCapogioco& r, bool pota) {
    const int h = static_cast<int>(r.capi.size());
    const int m = r.dimensione - h;
    std::vector<int32_t> migliori;  // ascending, at most N
    std::array<int, 16> numeri{};
    std::array<bool, 91> capo{};
    for (int i = 0; i < h; ++i) {
        numeri[i] = r.capi[i];
        capo[r.capi[i]] = true;
    }
    auto soglia = [&] { return static_cast<int>(migliori.size()) < r.quanti ? 1 : migliori.front() + 1; };
    auto livello = [&](auto&& self, int k, int da) -> void {
        for (int a = da; a <= 90; ++a) {
            if (capo[a]) continue;
            numeri[h + k - 1] = a;
            const int32_t d = RitardoCamminando(s, numeri.data(), h + k, r.sorte, r.primaRuota, r.ultimaRuota);
            const bool mai = d == s.ultimo;
            if (d == 0) continue;
            if (pota && !mai && d < soglia()) continue;
            if (k < m) {
                self(self, k + 1, a + 1);
                continue;
            }
            if (static_cast<int>(migliori.size()) < r.quanti) migliori.insert(std::upper_bound(migliori.begin(), migliori.end(), d), d);
            else if (d > migliori.front()) {
                migliori.erase(migliori.begin());
                migliori.insert(std::upper_bound(migliori.begin(), migliori.end(), d), d);
            }
        }
    };
    livello(livello, 1, 1);
    std::reverse(migliori.begin(), migliori.end());
    return migliori;
}

// Every list of k numbers walked back; the delays of the N best, largest first.
inline std::vector<int32_t> GemelloLunghette(const qn::Istantanea& s, int k, int quanti, int primaRuota,
                                             int ultimaRuota) {
    std::vector<int32_t> tutti;
    std::array<int, 4> x{};
    auto livello = [&](auto&& self, int j, int da) -> void {
        for (int a = da; a <= 90; ++a) {
            x[j] = a;
            if (j + 1 < k) self(self, j + 1, a + 1);
            else tutti.push_back(RitardoCamminando(s, x.data(), k, 2, primaRuota, ultimaRuota));
        }
    };
    livello(livello, 0, 1);
    std::sort(tutti.rbegin(), tutti.rend());
    tutti.resize(std::min<std::size_t>(tutti.size(), static_cast<std::size_t>(quanti)));
    return tutti;
}

inline std::vector<int32_t> Ritardi(const std::vector<qn::RigaRicerca>& righe) {
    std::vector<int32_t> d;
    for (const auto& r : righe) d.push_back(r.ritardo);
    return d;
}

}  // namespace qntest

// ---------------------------------------------------------------- series analysis
namespace qntest {

// The analyses as the window's scans state them, draw by draw and wheel by wheel.
struct GemelloAnalisi {
    std::vector<std::array<int64_t, 11>> uscite;    // [group][wheel]: hits, first group per wheel and draw
    std::vector<std::array<int64_t, 11>> ritardi;   // [group][wheel]: current delays
    std::array<std::vector<std::string>, 11> vincenti;         // winning outings' texts per wheel
    std::array<std::vector<std::string>, 11> ritardiVincenti;  // "d> date" per wheel
    std::array<int64_t, 11> attuale{};                          // current winning delay per wheel
    std::array<int64_t, 11> estratte{};                         // drawn draws per wheel
};

inline GemelloAnalisi AnalisiLetterale(const qn::Istantanea& s, qn::Intervallo span, const std::vector<int>& el, int k) {
    GemelloAnalisi g;
    const int n = static_cast<int>(el.size());
    std::vector<std::vector<int>> gruppi;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (k == 2) gruppi.push_back({el[i], el[j]});
            else
                for (int l = j + 1; l < n; ++l) gruppi.push_back({el[i], el[j], el[l]});
        }
    g.uscite.assign(gruppi.size(), {});
    g.ritardi.assign(gruppi.size(), {});
    for (int32_t e = span.inizio; e <= span.fine; ++e) {
        const qn::RecordEstrazione& r = s.estrazione(e);
        for (int w = 1; w <= 10; ++w) {
            if (r.Numeri[w - 1][0] == 0) continue;
            ++g.estratte[w];
            bool accreditato = false;
            for (std::size_t x = 0; x < gruppi.size(); ++x) {
                const int c = UsciteInRuota(r, w, gruppi[x].data(), static_cast<int>(gruppi[x].size()));
                ++g.ritardi[x][w];
                if (c >= k) {
                    g.ritardi[x][w] = 0;
                    if (!accreditato) ++g.uscite[x][w];
                    accreditato = true;
                }
            }
            std::string t;
            int m = 0;
            for (int x : el)
                for (int p = 0; p < 5; ++p)
                    if (r.Numeri[w - 1][p] == x) {
                        ++m;
                        t += std::to_string(x) + "-";
                    }
            if (m >= 2) {
                g.vincenti[w].push_back(t);
                const qn::Data d = r.data();
                g.ritardiVincenti[w].push_back(std::to_string(g.attuale[w]) + "> " + std::to_string(d.Giorno) + "-" +
                                               std::to_string(d.Mese) + "-" + std::to_string(d.Anno));
                g.attuale[w] = 0;
            } else {
                ++g.attuale[w];
            }
        }
    }
    return g;
}

}  // namespace qntest
