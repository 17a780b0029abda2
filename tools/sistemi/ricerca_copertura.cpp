// Annealing search for one 10eLotto immediate block on n <= 24 places: b columns of ten
// such that every set of E drawn places meets some column in at least G places.
// Usage: qn_ricerca_copertura n b G E seed moves T0 [cooling [Tmin]]
//        qn_ricerca_copertura n b G E seed moves tabu:L
// (the second form takes, for the drawn uncovered set, the best swap over every column meeting
// it in the most places, never giving back a place a column lost in the last L moves)
// Prints the columns (places 1..n, one column a line, lexicographic) on success, exit 0;
// otherwise the fewest uncovered draws seen on stderr, exit 1.
// Every E-set keeps a count of the columns that reach it (array indexed by bit mask) and
// the uncovered ones sit in a list, so a move costs only the E-sets the old and the new
// column reach. A move takes a random uncovered draw S and a column meeting S in the most
// places, and swaps one of the column's places outside S for one of S outside it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int K = 10;
int n, b, G, E;
std::vector<uint16_t> conta;
std::vector<int32_t> posto;
std::vector<uint32_t> scoperti;
std::vector<uint32_t> combinazioni[33][33];  // [m][r]: r-subsets of m positions as masks

uint32_t Distribuisci(uint32_t sotto, const int* indici) {
    uint32_t r = 0;
    while (sotto) {
        r |= 1u << indici[__builtin_ctz(sotto)];
        sotto &= sotto - 1;
    }
    return r;
}

const std::vector<uint32_t>& Combinazioni(int m, int r) {
    auto& c = combinazioni[m][r];
    if (c.empty() && r <= m)
        for (uint32_t x = 0; x < (1u << m); ++x)
            if (__builtin_popcount(x) == r) c.push_back(x);
    return c;
}

template <class F>
void OgniEstrazione(uint32_t colonna, F f) {
    int dentro[K], fuori[32], nd = 0, nf = 0;
    for (int i = 0; i < n; ++i) (colonna >> i & 1 ? dentro[nd++] : fuori[nf++]) = i;
    for (int j = G; j <= std::min(K, E); ++j) {
        if (E - j > nf) continue;
        for (uint32_t a : Combinazioni(K, j)) {
            const uint32_t ma = Distribuisci(a, dentro);
            for (uint32_t c : Combinazioni(nf, E - j)) f(ma | Distribuisci(c, fuori));
        }
    }
}

void Scopri(uint32_t s) {
    posto[s] = int32_t(scoperti.size());
    scoperti.push_back(s);
}
void Copri(uint32_t s) {
    const int32_t p = posto[s];
    const uint32_t l = scoperti.back();
    scoperti[p] = l;
    posto[l] = p;
    scoperti.pop_back();
    posto[s] = -1;
}
void Aggiungi(uint32_t c) {
    OgniEstrazione(c, [](uint32_t s) { if (conta[s]++ == 0) Copri(s); });
}
void Togli(uint32_t c) {
    OgniEstrazione(c, [](uint32_t s) { if (--conta[s] == 0) Scopri(s); });
}

uint32_t EstraiBit(uint32_t m, int k) {
    while (k--) m &= m - 1;
    return m & (~m + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "uso: qn_ricerca_copertura n b G E seme mosse T0 [raffreddamento [Tmin]]\n");
        return 2;
    }
    n = std::atoi(argv[1]);
    b = std::atoi(argv[2]);
    G = std::atoi(argv[3]);
    E = std::atoi(argv[4]);
    std::mt19937_64 gen(std::strtoull(argv[5], nullptr, 10));
    const long mosse = std::atol(argv[6]);
    const bool tabu = std::string(argv[7]).rfind("tabu:", 0) == 0;
    const long durata = tabu ? std::atol(argv[7] + 5) : 0;
    const double T0 = tabu ? 1.0 : std::atof(argv[7]);
    const double raffredda = argc > 8 ? std::atof(argv[8]) : 0.999995;
    const double Tmin = argc > 9 ? std::atof(argv[9]) : 0.05;
    if (n < K || n > 24 || b < 1 || G < 1 || G > K || E < G || E > n) return 2;

    conta.assign(size_t(1) << n, 0);
    posto.assign(size_t(1) << n, -1);
    for (uint32_t m = 0; m < (1u << n); ++m)
        if (__builtin_popcount(m) == E) Scopri(m);
    std::vector<uint32_t> colonne;
    std::vector<int> p(n);
    for (int i = 0; i < b; ++i) {
        for (int j = 0; j < n; ++j) p[j] = j;
        std::shuffle(p.begin(), p.end(), gen);
        uint32_t c = 0;
        for (int j = 0; j < K; ++j) c |= 1u << p[j];
        colonne.push_back(c);
        Aggiungi(c);
    }
    size_t migliore = scoperti.size();
    double T = T0;
    std::uniform_real_distribution<double> U(0, 1);
    std::vector<int> candidate;
    std::vector<long> vietato(size_t(b) * 32, -1);
    for (long it = 0; it < mosse && !scoperti.empty(); ++it) {
        const uint32_t S = scoperti[gen() % scoperti.size()];
        int massimo = -1;
        candidate.clear();
        for (int i = 0; i < b; ++i) {
            const int x = __builtin_popcount(colonne[i] & S);
            if (x > massimo) { massimo = x; candidate.clear(); }
            if (x == massimo) candidate.push_back(i);
        }
        if (tabu) {
            // Every swap that makes a best column reach S; ties broken at random.
            long miglior_delta = 1L << 40;
            int scelta = -1;
            uint32_t scelta_nuova = 0, scelta_esce = 0;
            long pari = 0;
            for (int ci : candidate) {
                const uint32_t c = colonne[ci];
                for (uint32_t e = c & ~S; e; e &= e - 1) {
                    const uint32_t be = e & (~e + 1);
                    for (uint32_t f = S & ~c; f; f &= f - 1) {
                        const uint32_t bf = f & (~f + 1);
                        const int pf = __builtin_ctz(bf);
                        if (vietato[size_t(ci) * 32 + pf] > it) continue;
                        const uint32_t nuova = (c & ~be) | bf;
                        const long prima = long(scoperti.size());
                        Togli(c);
                        Aggiungi(nuova);
                        const long delta = long(scoperti.size()) - prima;
                        Togli(nuova);
                        Aggiungi(c);
                        if (delta < miglior_delta) { miglior_delta = delta; pari = 0; }
                        if (delta == miglior_delta && gen() % uint64_t(++pari) == 0) {
                            scelta = ci; scelta_nuova = nuova; scelta_esce = be;
                        }
                    }
                }
            }
            if (scelta >= 0) {
                Togli(colonne[scelta]);
                Aggiungi(scelta_nuova);
                colonne[scelta] = scelta_nuova;
                vietato[size_t(scelta) * 32 + __builtin_ctz(scelta_esce)] = it + durata;
            }
            migliore = std::min(migliore, scoperti.size());
            if (it % 100000 == 0) std::fprintf(stderr, "mossa %ld scoperte %zu migliore %zu\n", it, scoperti.size(), migliore);
            continue;
        }
        const int i = candidate[gen() % candidate.size()];
        const uint32_t c = colonne[i], esce = c & ~S, entra = S & ~c;
        const uint32_t nuova = (c & ~EstraiBit(esce, int(gen() % __builtin_popcount(esce)))) |
                               EstraiBit(entra, int(gen() % __builtin_popcount(entra)));
        const long prima = long(scoperti.size());
        Togli(c);
        Aggiungi(nuova);
        const long delta = long(scoperti.size()) - prima;
        if (delta <= 0 || U(gen) < std::exp(-double(delta) / T)) {
            colonne[i] = nuova;
        } else {
            Togli(nuova);
            Aggiungi(c);
        }
        migliore = std::min(migliore, scoperti.size());
        T *= raffredda;
        if (T < Tmin) T = T0 * 0.5;
        if (it % 1000000 == 0) std::fprintf(stderr, "mossa %ld scoperte %zu migliore %zu T %.3f\n", it, scoperti.size(), migliore, T);
    }
    if (!scoperti.empty()) {
        std::fprintf(stderr, "non trovato: migliore %zu estrazioni scoperte\n", migliore);
        return 1;
    }
    auto prima = [](uint32_t a, uint32_t c) {
        for (int i = 0; i < n; ++i)
            if ((a >> i & 1) != (c >> i & 1)) return (a >> i & 1) != 0;
        return false;
    };
    std::sort(colonne.begin(), colonne.end(), prima);
    for (uint32_t c : colonne) {
        const char* sep = "";
        for (int i = 0; i < n; ++i)
            if (c >> i & 1) { std::printf("%s%d", sep, i + 1); sep = " "; }
        std::printf("\n");
    }
    return 0;
}
