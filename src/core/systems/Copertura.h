#pragma once
// Coverings of the betting systems: a system plays columns of `k` numbers chosen among
// the `n` forecast numbers, and promises that whenever `e` of the forecast numbers are
// drawn, some column holds at least `g` of them.
//
// Numbers are forecast positions 0..n-1 (n <= 64), a column or a drawn set is a bit mask.
// Every e-subset of the positions has a colex rank, 0..C(n, e)-1: the set
// s0 < s1 < ... < s(e-1) has rank C(s0, 1) + C(s1, 2) + ... + C(s(e-1), e). The checks walk,
// for each column, exactly the drawn sets it takes care of (its "ball") and mark them by
// rank in a bitset, so a guarantee is proved exhaustively.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace qn {

using MascheraColonna = uint64_t;

struct ProblemaCopertura {
    int n = 0;  // forecast numbers
    int k = 0;  // numbers per column
    int e = 0;  // forecast numbers drawn
    int g = 0;  // hits that some column must hold

    bool valido() const { return n >= 1 && n <= 64 && k >= 1 && k <= n && e >= 1 && e <= n && g >= 1 && g <= e && g <= k; }
    bool operator==(const ProblemaCopertura&) const = default;
};

namespace dettaglio_copertura {
struct TabellaBinomiali {
    uint64_t c[65][66] = {};
    constexpr TabellaBinomiali() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r) c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
        }
    }
};
inline constexpr TabellaBinomiali binomiali{};
}  // namespace dettaglio_copertura

// C(n, r) for 0 <= n <= 64 (0 when r < 0 or r > n). Exact in 64 bits over that range.
constexpr uint64_t Binomiale(int n, int r) {
    return (n < 0 || n > 64 || r < 0 || r > n) ? 0 : dettaglio_copertura::binomiali.c[n][r];
}

// Rank of a set among the sets of its size, in colex order.
inline uint64_t RangoColex(MascheraColonna m) {
    uint64_t rango = 0;
    for (int i = 1; m; ++i, m &= m - 1) rango += Binomiale(std::countr_zero(m), i);
    return rango;
}

// The set of `r` positions whose colex rank is `rango`.
MascheraColonna InsiemeDaRango(uint64_t rango, int r, int n);

// Number of drawn sets: C(n, e).
inline uint64_t DimensioneUniverso(const ProblemaCopertura& p) { return Binomiale(p.n, p.e); }

// Number of drawn sets one column takes care of: sum over j >= g of C(k, j) C(n - k, e - j).
uint64_t DimensioneSfera(const ProblemaCopertura& p);

// Sphere-covering lower bound: ceil(C(n, e) / DimensioneSfera).
uint64_t LimiteInferioreSfere(const ProblemaCopertura& p);

// Calls f(rango, insieme) for every e-subset of 0..n-1 that meets `colonna` in at least
// g positions, in decreasing colex order. `colonna` must hold positions below n only.
template <class F>
void PerOgniInsiemeColpito(const ProblemaCopertura& p, MascheraColonna colonna, F&& f);

// The same sets as runs of consecutive ranks: f(primo, quanti) for ranks primo..primo+quanti-1.
template <class F>
void PerOgniIntervalloColpito(const ProblemaCopertura& p, MascheraColonna colonna, F&& f);

// Columns as positions 1..n, the form the data files use.
using ColonnaPosizioni = std::vector<int>;
MascheraColonna MascheraDaPosizioni(const ColonnaPosizioni& posizioni);  // positions 1..64
ColonnaPosizioni PosizioniDaMaschera(MascheraColonna m);                 // ascending, 1-based

// Exhaustive proof of a guarantee.
struct EsitoCopertura {
    uint64_t universo = 0;            // C(n, e)
    uint64_t scoperti = 0;            // drawn sets no column takes care of
    MascheraColonna primoScoperto = 0;  // one of them (positions 0-based), when any
    bool ok() const { return scoperti == 0; }
};

// Marks, in a bitset over all e-subsets, every set some column meets in g positions or
// more, then counts the unmarked ones. Columns must be masks of k positions below n.
EsitoCopertura VerificaCopertura(const ProblemaCopertura& p, const std::vector<MascheraColonna>& colonne);

// ---------------------------------------------------------------------------------------
// Implementation of the walk over a column's ball.

namespace dettaglio_copertura {

// Walks the positions of the drawn set from the largest down. `sotto[x]` = how many
// column positions lie below x. With `Intervalli` the last place's choices go to f as runs.
template <class F, bool Intervalli>
struct Cammino {
    MascheraColonna colonna;
    int g;
    const std::array<uint8_t, 65>& sotto;
    F& f;

    // Chooses the element at place i (places i..0 still free) below `limite`, with
    // `dentro` column positions taken so far, `rango` and `insieme` the partial set.
    void passo(int i, int limite, int dentro, uint64_t rango, MascheraColonna insieme) {
        const int manca = g - dentro;  // hits still needed
        if (manca <= 0) {
            // Any choice of the remaining places will do.
            libero(i, limite, rango, insieme);
            return;
        }
        if (manca > i + 1) return;
        for (int x = limite - 1; x >= i; --x) {
            const bool in = (colonna >> x) & 1U;
            const int disponibili = sotto[x] < i ? sotto[x] : i;
            if (in) {
                if (manca - 1 > disponibili) return;  // too few column positions left
            } else if (manca > disponibili) {
                // From here down only column positions can still do: jump to them.
                solo_colonna(i, x, dentro, rango, insieme);
                return;
            }
            const uint64_t r = rango + binomiali.c[x][i + 1];
            const MascheraColonna s = insieme | (MascheraColonna{1} << x);
            if (i == 0) {
                if (manca - in <= 0) foglia(r, s);
            } else {
                passo(i - 1, x, dentro + in, r, s);
            }
        }
    }

    // Places i..0 must all be column positions below `limite`.
    void solo_colonna(int i, int limite, int dentro, uint64_t rango, MascheraColonna insieme) {
        MascheraColonna resto = limite >= 64 ? colonna : colonna & ((MascheraColonna{1} << limite) - 1);
        while (resto) {
            const int x = 63 - std::countl_zero(resto);
            resto &= ~(MascheraColonna{1} << x);
            if (sotto[x] + dentro + 1 < g) return;  // too few column positions left
            const uint64_t r = rango + binomiali.c[x][i + 1];
            const MascheraColonna s = insieme | (MascheraColonna{1} << x);
            if (i == 0) {
                foglia(r, s);
            } else {
                passo(i - 1, x, dentro + 1, r, s);
            }
        }
    }

    void foglia(uint64_t rango, MascheraColonna insieme) {
        if constexpr (Intervalli) {
            f(rango, uint64_t{1});
        } else {
            f(rango, insieme);
        }
    }

    // Places i..0 are free: every choice below `limite`.
    void libero(int i, int limite, uint64_t rango, MascheraColonna insieme) {
        if (i == 0) {
            if constexpr (Intervalli) {
                f(rango, static_cast<uint64_t>(limite));
            } else {
                for (int x = limite - 1; x >= 0; --x) f(rango + static_cast<uint64_t>(x), insieme | (MascheraColonna{1} << x));
            }
            return;
        }
        for (int x = limite - 1; x >= i; --x)
            libero(i - 1, x, rango + binomiali.c[x][i + 1], insieme | (MascheraColonna{1} << x));
    }
};

}  // namespace dettaglio_copertura

namespace dettaglio_copertura {
template <bool Intervalli, class F>
void Cammina(const ProblemaCopertura& p, MascheraColonna colonna, F& f) {
    std::array<uint8_t, 65> sotto{};
    for (int x = 0; x < 64; ++x) sotto[x + 1] = static_cast<uint8_t>(sotto[x] + ((colonna >> x) & 1U));
    Cammino<F, Intervalli> c{colonna, p.g, sotto, f};
    c.passo(p.e - 1, p.n, 0, 0, 0);
}
}  // namespace dettaglio_copertura

template <class F>
void PerOgniInsiemeColpito(const ProblemaCopertura& p, MascheraColonna colonna, F&& f) {
    dettaglio_copertura::Cammina<false>(p, colonna, f);
}

template <class F>
void PerOgniIntervalloColpito(const ProblemaCopertura& p, MascheraColonna colonna, F&& f) {
    dettaglio_copertura::Cammina<true>(p, colonna, f);
}

}  // namespace qn
