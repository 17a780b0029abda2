#include "formations/StatisticheFormazione.h"

#include <algorithm>
#include <bit>

// The counting loops are compiled twice: for any x86-64 processor, and with the
// processor's own bit-count instruction, chosen at run time when it has one.
#if defined(__GNUC__) && defined(__x86_64__)
#define QN_CONTEGGIO_HW 1
#define QN_IN_LINEA [[gnu::always_inline]] inline
#else
#define QN_CONTEGGIO_HW 0
#define QN_IN_LINEA inline
#endif

namespace qn {

IndiceFormazioni CostruisciIndiceFormazioni(const Istantanea& archivio) {
    IndiceFormazioni x;
    x.primo = archivio.primo;
    x.ultimo = archivio.ultimo;
    const int32_t n = archivio.quante();
    x.parole = (n + 63) / 64;
    const std::size_t w = static_cast<std::size_t>(x.parole);
    x.presenze.assign(90 * w * NumeroRuote, 0);
    x.estratte.assign(w * NumeroRuote, 0);
    x.qualsiasi.assign(w, 0);
    for (int32_t k = 0; k < n; ++k) {
        const RecordEstrazione& r = archivio.record[static_cast<std::size_t>(k)];
        const std::size_t j = static_cast<std::size_t>(k) >> 6;
        const uint64_t bit = uint64_t{1} << (k & 63);
        for (int ruota = 0; ruota < NumeroRuote; ++ruota) {
            if (!r.ruotaEstratta(ruota)) continue;
            x.estratte[j * NumeroRuote + ruota] |= bit;
            x.qualsiasi[j] |= bit;
            for (int16_t v : r.Numeri[static_cast<std::size_t>(ruota)]) {
                if (v < 1 || v > 90) continue;
                x.presenze[((std::size_t(v) - 1) * w + j) * NumeroRuote + std::size_t(ruota)] |= bit;
            }
        }
    }
    return x;
}

namespace {

QN_IN_LINEA int Pc(uint64_t x) { return std::popcount(x); }

// The running state of one cell: counted draws since its last hit, longest closed run.
struct Cella {
    int32_t rit = 0;
    int32_t sto = 0;
};

// True when `z` holds `l` consecutive set bits.
QN_IN_LINEA bool HaCorsa(uint64_t z, int32_t l) {
    if (l > 64) return false;
    int32_t lunga = 1;
    while (lunga < l && z) {
        const int32_t passo = std::min(lunga, l - lunga);
        z &= z >> passo;
        lunga += passo;
    }
    return z != 0;
}

// One word of a cell: `d` the counted draws, `h` the hits among them.
QN_IN_LINEA void Avanza(Cella& c, uint64_t h, uint64_t d) {
    if (!h) {
        c.rit += Pc(d);
        return;
    }
    const uint64_t primo = h & (~h + 1);
    const int32_t corsa = c.rit + Pc(d & (primo - 1));
    if (corsa > c.sto) c.sto = corsa;
    const int alto = 63 - std::countl_zero(h);
    c.rit = alto == 63 ? 0 : Pc(d >> (alto + 1));
    const uint64_t resto = h & (h - 1);
    if (!resto) return;
    // A gap between two hits of the word holds no more counted draws than bits: walk
    // the hits only when some gap of clear bits is longer than the longest run so far,
    // which needs the first and the last hit farther apart than that run.
    if (alto - std::countr_zero(h) - 1 <= c.sto) return;
    const uint64_t ultimo = uint64_t{1} << alto;
    const uint64_t dentro = (ultimo - 1) & ~((primo << 1) - 1);
    if (!HaCorsa(~h & dentro, c.sto + 1)) return;
    uint64_t prima = primo;
    for (uint64_t r = resto; r; r &= r - 1) {
        const uint64_t b = r & (~r + 1);
        const int32_t g = Pc(d & (b - 1) & ~((prima << 1) - 1));
        if (g > c.sto) c.sto = g;
        prima = b;
    }
}

// For the ambo and the terno, the count c of a group's numbers on a wheel is held per
// record of the word in three bit planes (c = p0 + 2 p1 + 4 p2; c never passes 5).
template <int K>
QN_IN_LINEA uint64_t Colpiti(uint64_t p0, uint64_t p1, uint64_t p2) {
    static_assert(K == 2 || K == 3);
    if constexpr (K == 2) return p1 | p2;
    else return p2 | (p1 & p0);
}

// The weights C(c, K) of the records in `m`. p1 and p2 are never set together.
template <int K>
QN_IN_LINEA int64_t Pesi(uint64_t p0, uint64_t p1, uint64_t p2, uint64_t m) {
    static_assert(K == 2 || K == 3);
    p0 &= m;
    p1 &= m;
    p2 &= m;
    if constexpr (K == 2) {
        return Pc(p1 & ~p0) + 3 * int64_t(Pc(p1 & p0)) + 6 * int64_t(Pc(p2 & ~p0)) + 10 * int64_t(Pc(p2 & p0));
    } else {
        return Pc(p1 & p0) + 4 * int64_t(Pc(p2 & ~p0)) + 10 * int64_t(Pc(p2 & p0));
    }
}

struct Lavoro {
    const IndiceFormazioni& x;
    int32_t a;  // first and last bit of the span
    int32_t b;
    const std::vector<std::vector<int>>& numeri;
    TabelleFormazione& t;
    Avanzamento& av;
};

template <int K>
QN_IN_LINEA void Esegui(const Lavoro& l) {
    constexpr int R = NumeroRuote;
    const IndiceFormazioni& x = l.x;
    const std::size_t parole = static_cast<std::size_t>(x.parole);
    const int32_t j0 = l.a >> 6;
    const int32_t j1 = l.b >> 6;
    const std::size_t nw = static_cast<std::size_t>(j1 - j0 + 1);
    const auto maschera = [&](int32_t j) {
        uint64_t m = ~uint64_t{0};
        if (j == j0) m &= ~uint64_t{0} << (l.a & 63);
        if (j == j1) m &= ~uint64_t{0} >> (63 - (l.b & 63));
        return m;
    };
    const int G = static_cast<int>(l.numeri.size());
    // The hits of every group together, per word and wheel, for the "Per Ruota" block.
    std::vector<uint64_t> perRuota(nw * R, 0);
    std::vector<uint64_t> perTutte(nw, 0);
    l.av.ImpostaMassimo(G);
    for (int g = 0; g < G; ++g) {
        l.av.Passo(g, 1);
        std::array<Cella, R> celle{};
        Cella tutte;
        std::array<int64_t, R> sortite{};
        const std::vector<int>& numeri = l.numeri[static_cast<std::size_t>(g)];
        for (int32_t j = j0; j <= j1; ++j) {
            const uint64_t m = maschera(j);
            uint64_t h[R] = {};  // the records of the word in which the group hits, per wheel
            if constexpr (K == 1) {
                // The estratto needs no count planes: a record is a hit when any number of
                // the group is out, and weighs as many numbers as are out.
                for (int n : numeri) {
                    const uint64_t* p = &x.presenze[((std::size_t(n) - 1) * parole + std::size_t(j)) * R];
                    for (int w = 0; w < R; ++w) {
                        const uint64_t v = p[w] & m;
                        h[w] |= v;
                        sortite[w] += Pc(v);
                    }
                }
            } else {
                uint64_t p0[R] = {}, p1[R] = {}, p2[R] = {};
                for (int n : numeri) {
                    const uint64_t* p = &x.presenze[((std::size_t(n) - 1) * parole + std::size_t(j)) * R];
                    for (int w = 0; w < R; ++w) {
                        const uint64_t v = p[w];
                        const uint64_t r0 = p0[w] & v;
                        p0[w] ^= v;
                        const uint64_t r1 = p1[w] & r0;
                        p1[w] ^= r0;
                        p2[w] |= r1;
                    }
                }
                for (int w = 0; w < R; ++w) {
                    h[w] = Colpiti<K>(p0[w], p1[w], p2[w]) & m;
                    if (h[w]) sortite[w] += Pesi<K>(p0[w], p1[w], p2[w], m);
                }
            }
            const uint64_t* d = &x.estratte[std::size_t(j) * R];
            uint64_t* pr = &perRuota[std::size_t(j - j0) * R];
            uint64_t ht = 0;
            for (int w = 0; w < R; ++w) {
                Avanza(celle[w], h[w], d[w] & m);
                ht |= h[w];
                pr[w] |= h[w];
            }
            Avanza(tutte, ht, x.qualsiasi[std::size_t(j)] & m);
            perTutte[std::size_t(j - j0)] |= ht;
        }
        int64_t somma = 0;
        for (int w = 0; w < R; ++w) {
            l.t.Rit[std::size_t(g)][w] = celle[w].rit;
            l.t.Sto[std::size_t(g)][w] = celle[w].sto;
            l.t.Sor[std::size_t(g)][w] = sortite[w];
            l.t.Sor[std::size_t(G)][w] += sortite[w];
            somma += sortite[w];
        }
        l.t.Rit[std::size_t(g)][ColonnaTutte] = tutte.rit;
        l.t.Sto[std::size_t(g)][ColonnaTutte] = tutte.sto;
        l.t.Sor[std::size_t(g)][ColonnaTutte] = somma;
        l.t.Sor[std::size_t(G)][ColonnaTutte] += somma;
        l.av.ImpostaPosizione(g + 1);
    }
    std::array<Cella, R> celle{};
    Cella tutte;
    for (int32_t j = j0; j <= j1; ++j) {
        const uint64_t m = maschera(j);
        const uint64_t* d = &x.estratte[std::size_t(j) * R];
        const uint64_t* pr = &perRuota[std::size_t(j - j0) * R];
        for (int w = 0; w < R; ++w) Avanza(celle[w], pr[w], d[w] & m);
        Avanza(tutte, perTutte[std::size_t(j - j0)], m);
    }
    for (int w = 0; w < R; ++w) {
        l.t.Rit[std::size_t(G)][w] = celle[w].rit;
        l.t.Sto[std::size_t(G)][w] = celle[w].sto;
    }
    l.t.Rit[std::size_t(G)][ColonnaTutte] = tutte.rit;
    l.t.Sto[std::size_t(G)][ColonnaTutte] = tutte.sto;
}

QN_IN_LINEA void EseguiSorte(const Lavoro& l, SorteFormazione sorte) {
    switch (sorte) {
    case SorteFormazione::Estratto: Esegui<1>(l); break;
    case SorteFormazione::Ambo: Esegui<2>(l); break;
    case SorteFormazione::Terno: Esegui<3>(l); break;
    }
}

#if QN_CONTEGGIO_HW
[[gnu::target("popcnt")]] void EseguiConPopcnt(const Lavoro& l, SorteFormazione sorte) { EseguiSorte(l, sorte); }
#endif

void EseguiGenerico(const Lavoro& l, SorteFormazione sorte) { EseguiSorte(l, sorte); }

}  // namespace

TabelleFormazione CalcolaFormazione(const IndiceFormazioni& indice, int32_t inizio, int32_t fine,
                                    std::span<const Maschera90> gruppi, SorteFormazione sorte, Avanzamento& av) {
    TabelleFormazione t(static_cast<int>(gruppi.size()));
    inizio = std::max(inizio, indice.primo);
    fine = std::min(fine, indice.ultimo);
    if (fine < inizio) return t;
    std::vector<std::vector<int>> numeri;
    numeri.reserve(gruppi.size());
    for (const Maschera90& m : gruppi) {
        std::vector<int> v;
        m.perOgni([&](int n) { v.push_back(n); });
        numeri.push_back(std::move(v));
    }
    const Lavoro l{indice, inizio - indice.primo, fine - indice.primo, numeri, t, av};
#if QN_CONTEGGIO_HW
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt) {
        EseguiConPopcnt(l, sorte);
        return t;
    }
#endif
    EseguiGenerico(l, sorte);
    return t;
}

}  // namespace qn
