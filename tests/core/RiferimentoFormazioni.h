#pragma once
// The formation statistics computed record by record, as the counters are advanced by
// hand: for each record of the span, the "Per Ruota" "Tutte" delay grows; for each
// drawn wheel its "Per Ruota" delay grows, and for each group (its "Tutte" delay grows
// at the record's first drawn wheel) its numbers are compared with the wheel's five;
// a miss advances the group's delay on the wheel, a hit raises the four historic
// delays concerned, resets the four delays and adds the weight to three hit counts.
// The tests and the benchmarks hold the engine to it.

#include <cstdint>
#include <vector>

#include "formations/StatisticheFormazione.h"

namespace qntest {

// The weight of a hit: C(c, k), the combinations of the sorte among the c numbers of the
// group drawn on a wheel (0 when c < k).
inline int64_t PesoSorte(int c, qn::SorteFormazione sorte) {
    const int k = static_cast<int>(sorte);
    if (c < k || c < 0) return 0;
    int64_t v = 1;
    for (int i = 1; i <= k; ++i) v = v * (c - k + i) / i;
    return v;
}

// Groups as lists of distinct numbers.
inline qn::TabelleFormazione RiferimentoFormazione(const qn::Istantanea& s, int32_t inizio, int32_t fine,
                                                   const std::vector<std::vector<int>>& gruppi, qn::SorteFormazione sorte) {
    const int G = static_cast<int>(gruppi.size());
    const int T = qn::ColonnaTutte;
    const int k = static_cast<int>(sorte);
    qn::TabelleFormazione t(G);
    // Flat tables and plain indices keep the unoptimised test build quick.
    constexpr int C = qn::ColonneFormazione;
    std::vector<int32_t> ritardi(std::size_t(G + 1) * C, 0), storici(std::size_t(G + 1) * C, 0);
    std::vector<int64_t> sortite(std::size_t(G + 1) * C, 0);
    int32_t* Rit = ritardi.data();
    int32_t* Sto = storici.data();
    int64_t* Sor = sortite.data();
    const int P = G * C;  // the "Per Ruota" row
    for (int32_t r = inizio; r <= fine; ++r) {
        const qn::RecordEstrazione& e = s.estrazione(r);
        bool primaRuota = true;
        Rit[P + T] += 1;
        for (int w = 0; w < qn::NumeroRuote; ++w) {
            const int16_t* v = e.Numeri[w].data();
            if (v[0] == 0) continue;
            Rit[P + w] += 1;
            for (int g = 0; g < G; ++g) {
                const int cg = g * C;
                if (primaRuota) Rit[cg + T] += 1;
                int c = 0;
                const int* numeri = gruppi[g].data();
                const int quanti = static_cast<int>(gruppi[g].size());
                for (int i = 0; i < quanti; ++i)
                    for (int p = 0; p < qn::NumeriPerRuota; ++p)
                        if (v[p] == numeri[i]) {
                            ++c;
                            break;
                        }
                if (c < k) {
                    Rit[cg + w] += 1;
                    continue;
                }
                if (Rit[cg + w] > Sto[cg + w]) Sto[cg + w] = Rit[cg + w];
                if (Rit[cg + T] - 1 > Sto[cg + T]) Sto[cg + T] = Rit[cg + T] - 1;
                if (Rit[P + w] - 1 > Sto[P + w]) Sto[P + w] = Rit[P + w] - 1;
                if (Rit[P + T] - 1 > Sto[P + T]) Sto[P + T] = Rit[P + T] - 1;
                Rit[cg + T] = 0;
                Rit[cg + w] = 0;
                Rit[P + w] = 0;
                Rit[P + T] = 0;
                const int64_t peso = PesoSorte(c, sorte);
                Sor[cg + w] += peso;
                Sor[cg + T] += peso;
                Sor[P + w] += peso;
            }
            primaRuota = false;
        }
    }
    for (int g = 0; g < G; ++g) Sor[P + T] += Sor[g * C + T];
    for (int g = 0; g <= G; ++g)
        for (int c = 0; c < C; ++c) {
            t.Rit[g][c] = Rit[g * C + c];
            t.Sto[g][c] = Sto[g * C + c];
            t.Sor[g][c] = Sor[g * C + c];
        }
    return t;
}

}  // namespace qntest
