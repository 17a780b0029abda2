#pragma once
// Straightforward versions of the presence and top-list computations, written step by
// step from their definitions: per-number backward scans of the archive, counts taken by
// walking every cell, rankings walking every value from the top down. The tests and the
// benchmarks hold the fast engines against them.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "stats/RitardiAttuali.h"
#include "stats/presence/Presenze.h"
#include "stats/presence/ResocontiPresenze.h"
#include "stats/top/ListeTop.h"

namespace qntest {

// ---- Delay counts

struct RitardiLetterali {
    std::array<std::array<int32_t, 91>, 11> R{};        // [w][n], 0 = not out in the range
    std::array<std::array<int, 91>, 11> posizione{};    // 1..5
};

// For each wheel and number: back from `fine`, counting the draws in which the wheel was
// drawn, until the number shows or the range ends.
inline RitardiLetterali ContaLetterale(const qn::Istantanea& s, int32_t inizio, int32_t fine, int prima, int ultima) {
    RitardiLetterali t;
    for (int w = prima; w <= ultima; ++w)
        for (int n = 1; n <= 90; ++n) {
            int32_t conto = 1;
            for (int32_t x = fine; x >= std::max(inizio, s.primo); --x) {
                const auto& numeri = s.estrazione(x).Numeri[w - 1];
                if (numeri[0] == 0) continue;
                const auto p = std::find(numeri.begin(), numeri.end(), n);
                if (p != numeri.end()) {
                    t.R[w][n] = conto;
                    t.posizione[w][n] = static_cast<int>(p - numeri.begin()) + 1;
                    break;
                }
                ++conto;
            }
        }
    return t;
}

inline double T(double c, int32_t r) { return c * std::pow(17.0 / 18.0, r - 1); }

// ---- Integral and theoretical values of the qualifying numbers

inline std::vector<qn::ElementoResoconto> ElementiLetterali(const qn::Istantanea& s, qn::Intervallo r,
                                                            const qn::RichiestaResoconto& q) {
    const bool integrali = q.tipo == qn::TipoResoconto::Integrali;
    const auto t = ContaLetterale(s, r.inizio, r.fine, 1, 10);
    const int prima = q.ruota == 11 ? 1 : q.ruota;
    const int ultima = q.ruota == 11 ? 10 : q.ruota;
    std::vector<qn::ElementoResoconto> esito;
    for (int w = prima; w <= ultima; ++w)
        for (int n = 1; n <= 90; ++n) {
            const int32_t x = t.R[w][n];
            if (x == 0) continue;
            std::array<double, 3> v{};
            if (integrali) {
                int kd = 0, kw = 0, kb = 0;
                for (int m = 1; m <= 90; ++m) {
                    kd += t.R[w][m] >= x;
                    kw += t.R[w][m] >= x && t.posizione[w][m] == t.posizione[w][n];
                }
                for (int j = 1; j <= 10; ++j) kb += t.R[j][n] >= x;
                v = {kd / (kd + T(90, x)), kw / (kw + T(18, x)), kb / (kb + T(10, x))};
            } else {
                int kl = 0, kn = 0, kp = 0;
                for (int j = 1; j <= 10; ++j)
                    for (int m = 1; m <= 90; ++m) {
                        if (t.R[j][m] != x) continue;
                        kl += j == w;
                        ++kn;
                        kp += t.posizione[j][m] == t.posizione[w][n];
                    }
                // Rounded to hundredths, as the report compares them.
                v = {std::round(100 * kl / (kl + T(5, x))), std::round(100 * kn / (kn + T(50, x))),
                     std::round(100 * kp / (kp + T(10, x)))};
            }
            bool passa = true;
            double somma = 0;
            int k = 0;
            for (int i = 0; i < 3; ++i) {
                if (!q.spunte[i]) continue;
                ++k;
                somma += v[i];
                if (integrali) passa = passa && v[i] >= q.soglie[i] / 100.0;
                else if (q.confronto == qn::Confronto::MaggioreUguale) passa = passa && v[i] >= q.soglie[i];
                else if (q.confronto == qn::Confronto::Uguale) passa = passa && v[i] == q.soglie[i];
                else passa = passa && v[i] <= q.soglie[i];
            }
            if (!passa) continue;
            const int mostrato = integrali ? static_cast<int>(std::lround(100 * somma / k))
                                           : static_cast<int>(std::floor(somma / k + 0.5));
            esito.push_back({w, n, x - 1, mostrato});
        }
    return esito;
}

// ---- Markovian levels: for each delay value, how many numbers hold it

inline std::array<int, 6> LivelliLetterali(const std::array<int32_t, 91>& R) {
    std::array<int, 6> n{};
    int32_t massimo = 0;
    for (int k = 1; k <= 90; ++k) massimo = std::max(massimo, R[k]);
    int totale = 0;
    for (int32_t v = 1; v <= massimo && totale < 90; ++v) {
        int m = 0;
        for (int k = 1; k <= 90; ++k) m += R[k] == v;
        totale += m;
        if (m >= 1 && m <= 5) ++n[m];
    }
    return n;
}

inline int CentesimiLivello(int nk, int livello) {
    return static_cast<int>(std::lround(100.0 * nk / (nk + qn::CostantiLivelli[livello])));
}

// The chart point at draw d: every number's count back to draw 1.
inline int PuntoMarkovianoLetterale(const qn::Istantanea& s, int ruota, int livello, int32_t d) {
    std::array<int32_t, 91> R{};
    for (int n = 1; n <= 90; ++n) {
        int32_t conto = 1;
        for (int32_t x = d; x >= 1; --x) {
            const auto& numeri = s.estrazione(x).Numeri[ruota - 1];
            if (numeri[0] == 0) continue;
            if (std::find(numeri.begin(), numeri.end(), n) != numeri.end()) {
                R[n] = conto;
                break;
            }
            ++conto;
        }
    }
    return CentesimiLivello(LivelliLetterali(R)[livello], livello);
}

// ---- Synchronous groups: every value from 0 up, wheel by wheel

inline std::string SincroniLetterali(const qn::Istantanea& s, qn::Intervallo r, int ruota,
                                     const std::array<bool, 5>& livelli, qn::Data oggi) {
    const int prima = ruota == 11 ? 1 : ruota;
    const int ultima = ruota == 11 ? 10 : ruota;
    const auto t = ContaLetterale(s, r.inizio, r.fine, prima, ultima);
    int32_t massimo = 0;
    for (int w = 1; w <= 10; ++w)
        for (int n = 1; n <= 90; ++n) massimo = std::max(massimo, t.R[w][n]);
    std::array<int, 6> quanti{};
    std::array<std::string, 6> elenco;
    std::array<std::string, 6> voci;
    for (int32_t L = 1; L <= massimo; ++L)
        for (int w = prima; w <= ultima; ++w) {
            std::string membri;
            int k = 0;
            for (int n = 1; n <= 90; ++n)
                if (t.R[w][n] == L) {
                    ++k;
                    membri += std::to_string(n) + " - ";
                }
            if (k < 1 || k > 5 || !livelli[k - 1]) continue;
            ++quanti[k];
            elenco[k] += membri;
            voci[k] += "Rit.=" + std::to_string(L - 1) + "       " + membri +
                       (ruota == 11 ? "  " + qn::NomiRuoteStandard()[w] : "") + "\r\n";
        }
    const qn::Data d = s.data(r.fine);
    auto due = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string testo = " Ruota di: " + qn::NomiRuoteEstesi()[ruota] + "    Elaborazione del: " + due(oggi.Giorno) +
                        "/" + due(oggi.Mese) + "/" + std::to_string(oggi.Anno) + "\r\n";
    testo += " Aggiornata all'estrazione del: " + std::to_string(d.Giorno) + " - " + std::to_string(d.Mese) + " - " +
             std::to_string(d.Anno) + "\r\n \r\n";
    for (int k = 1; k <= 5; ++k) {
        if (!livelli[k - 1]) continue;
        testo += "Sincroni di Livello " + std::to_string(k) + (k <= 2 ? "       Totale= " : "      Totale= ") +
                 (quanti[k] == 0 && k < 5 ? "" : std::to_string(quanti[k])) + "\r\n";
        testo += std::string(40, '*') + "\r\n" + elenco[k] + "\r\n" + std::string(40, '*') + "\r\n";
        testo += voci[k] + std::string(31, '-') + "\r\n \r\n";
    }
    return testo;
}

// ---- Top lists

// The first ten of `valori` walking every value from `massimo` down, numbers upward.
inline std::vector<qn::VoceTop> DieciLetterali(const std::array<int32_t, 91>& valori, int32_t massimo) {
    std::vector<qn::VoceTop> v;
    for (int32_t d = massimo; d >= 0 && v.size() < 10; --d)
        for (int n = 1; n <= 90 && v.size() < 10; ++n)
            if (valori[n] == d) v.push_back({d, n, 0, 0, false});
    return v;
}

inline qn::ElenchiTop TopEstrattiLetterale(const qn::Istantanea& s, int32_t inizio, int32_t fine) {
    const int32_t quante = fine + 1 - inizio;
    std::array<std::array<int32_t, 91>, 12> rit{};
    for (auto& g : rit) g.fill(quante);
    std::array<std::array<bool, 91>, 11> visto{};
    int conto = 0;
    for (int32_t x = fine; x >= inizio && conto < 900; --x)
        for (int w = 1; w <= 10; ++w) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            for (int n : numeri)
                if (!visto[w][n]) {
                    rit[w][n] = fine - x;
                    rit[11][n] = std::min(rit[11][n], fine - x);
                    visto[w][n] = true;
                    ++conto;
                }
        }
    qn::ElenchiTop l;
    for (int k = 1; k <= 11; ++k) l.gruppi[k] = DieciLetterali(rit[k], quante);
    return l;
}

inline qn::ElenchiTop TopEstrattiSortitiLetterale(const qn::Istantanea& s, int32_t inizio, int32_t fine) {
    std::array<std::array<int32_t, 91>, 12> sor{};
    for (int32_t x = inizio; x <= fine; ++x)
        for (int w = 1; w <= 10; ++w) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            for (int n : numeri) {
                ++sor[w][n];
                ++sor[11][n];
            }
        }
    qn::ElenchiTop l;
    for (int k = 1; k <= 11; ++k) l.gruppi[k] = DieciLetterali(sor[k], *std::max_element(sor[k].begin(), sor[k].end()));
    return l;
}

// Wheel pairs by delay: the backward scan with the wheel's index lowered at every draw in
// which it was not drawn; the 3,996th to 4,005th pairs met fill slots 1..10.
inline qn::ElenchiTop TopAmbiRuoteLetterale(const qn::Istantanea& s) {
    const int32_t N = s.ultimo;
    std::array<int32_t, 11> indice{};
    indice.fill(N);
    std::vector<std::array<std::array<bool, 91>, 91>> visto(11);
    std::array<int, 11> coppie{};
    std::array<std::array<qn::VoceTop, 11>, 11> slot{};
    for (auto& r : slot)
        for (auto& v : r) v = {0, 0, 0, 0, true};
    static constexpr int P[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    int tutte = 0;
    for (int32_t x = N; x >= 1 && tutte < 80100; --x)
        for (int w = 1; w <= 10; ++w) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) {
                --indice[w];
                continue;
            }
            for (const auto& pq : P) {
                const int a = numeri[pq[0]], b = numeri[pq[1]];
                if (visto[w][a][b]) continue;
                visto[w][a][b] = visto[w][b][a] = true;
                coppie[w] += 2;
                tutte += 2;
                if (coppie[w] > 7990) slot[w][(coppie[w] - 7990) / 2] = {indice[w] - x, b, a, 0, false};
            }
        }
    qn::ElenchiTop l;
    for (int w = 1; w <= 10; ++w)
        for (int k = 10; k >= 1; --k) l.gruppi[w].push_back(slot[w][k]);
    return l;
}

inline qn::ElenchiTop TopAmbiSortitiLetterale(const qn::Istantanea& s) {
    std::vector<std::array<std::array<int32_t, 91>, 91>> sor(12);
    for (int32_t x = s.primo; x <= s.ultimo; ++x)
        for (int w = 1; w <= 10; ++w) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            for (int p = 0; p < 4; ++p)
                for (int q = p + 1; q < 5; ++q) {
                    const int a = numeri[p], b = numeri[q];
                    ++sor[w][a][b], ++sor[w][b][a], ++sor[11][a][b], ++sor[11][b][a];
                }
        }
    qn::ElenchiTop l;
    for (int k = 1; k <= 11; ++k) {
        int32_t massimo = 0;
        for (const auto& r : sor[k]) massimo = std::max(massimo, *std::max_element(r.begin(), r.end()));
        for (int32_t d = massimo; d >= 0 && l.gruppi[k].size() < 10; --d)
            for (int a = 1; a <= 89 && l.gruppi[k].size() < 10; ++a)
                for (int b = a + 1; b <= 90 && l.gruppi[k].size() < 10; ++b)
                    if (sor[k][a][b] == d) l.gruppi[k].push_back({d, a, b, 0, false});
    }
    return l;
}

// The Top Ten of the hundred wheel entries: the entries sorted by value, stable.
inline std::vector<qn::VoceTop> TopTenLetterale(const qn::ElenchiTop& l) {
    std::vector<qn::VoceTop> v;
    for (int w = 1; w <= 10; ++w)
        for (auto e : l.gruppi[w]) {
            e.ruota = w;
            v.push_back(e);
        }
    std::stable_sort(v.begin(), v.end(), [](const qn::VoceTop& a, const qn::VoceTop& b) { return a.valore > b.valore; });
    v.resize(10);
    return v;
}

// Pair delays over a range on the chosen wheels, every draw counting; walked pair by pair.
inline int32_t RitardoAmboLetterale(const qn::Istantanea& s, int32_t inizio, int32_t fine, int a, int b, int ruota) {
    for (int32_t x = fine; x >= inizio; --x)
        for (int w = 1; w <= 10; ++w) {
            if (ruota != 11 && w != ruota) continue;
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            if (std::find(numeri.begin(), numeri.end(), a) != numeri.end() &&
                std::find(numeri.begin(), numeri.end(), b) != numeri.end())
                return fine - x;
        }
    return fine + 1 - inizio;
}

inline std::vector<qn::VoceTop> AmbiDelCapogiocoLetterale(const qn::Istantanea& s, int32_t inizio, int32_t fine,
                                                          int capo, int ruota) {
    std::vector<qn::VoceTop> v;
    for (int p = 1; p <= 90; ++p)
        if (p != capo) v.push_back({RitardoAmboLetterale(s, inizio, fine, capo, p, ruota), capo, p, 0, false});
    std::stable_sort(v.begin(), v.end(), [](const qn::VoceTop& a, const qn::VoceTop& b) { return a.valore > b.valore; });
    return v;
}

inline qn::TabellaTopTen TabellaTopTenLetterale(const qn::TabellaRitardiAttuali& r) {
    qn::TabellaTopTen t;
    int32_t massimo = 0;
    std::array<int32_t, 91> tutte{};
    for (int n = 1; n <= 90; ++n) {
        tutte[n] = INT32_MAX;
        for (int w = 1; w <= 10; ++w) {
            massimo = std::max<int32_t>(massimo, r(n, w));
            tutte[n] = std::min<int32_t>(tutte[n], r(n, w));
        }
    }
    for (int w = 1; w <= 10; ++w) {
        std::array<int32_t, 91> v{};
        for (int n = 1; n <= 90; ++n) v[n] = r(n, w);
        t.gruppi[w] = DieciLetterali(v, massimo);
    }
    t.gruppi[11] = DieciLetterali(tutte, massimo);
    for (int32_t d = massimo; d >= 0 && t.gruppi[12].size() < 10; --d)
        for (int w = 1; w <= 10 && t.gruppi[12].size() < 10; ++w)
            for (int n = 1; n <= 90 && t.gruppi[12].size() < 10; ++n)
                if (r(n, w) == d) t.gruppi[12].push_back({d, n, 0, w, false});
    return t;
}

inline qn::ProspettoCentenari ProspettoLetterale(const qn::Istantanea& s) {
    qn::ProspettoCentenari p;
    std::array<std::array<int32_t, 91>, 91> ultima{};
    for (int32_t x = s.ultimo; x >= 1; --x)
        for (int w = 1; w <= 10; ++w) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 5; ++j)
                    if (ultima[numeri[i]][numeri[j]] == 0) ultima[numeri[i]][numeri[j]] = ultima[numeri[j]][numeri[i]] = x;
        }
    p.minimo = 100;
    for (int e = 1; e <= 90; ++e) {
        auto& l = p.elenchi[e];
        for (int j = 1; j <= 90; ++j)
            if (j != e && s.ultimo - ultima[e][j] >= 100) l.push_back({s.ultimo - ultima[e][j], e, j, 0, false});
        std::stable_sort(l.begin(), l.end(), [](const qn::VoceTop& a, const qn::VoceTop& b) { return a.valore > b.valore; });
        p.coppie += static_cast<int>(l.size());
        p.massimo = std::max(p.massimo, static_cast<int>(l.size()));
        p.minimo = std::min(p.minimo, static_cast<int>(l.size()));
        p.righe = std::max(p.righe, static_cast<int>(l.size()) + 3);
    }
    p.coppie /= 2;
    return p;
}

}  // namespace qntest
