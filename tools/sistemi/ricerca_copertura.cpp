// Annealing search for one 10eLotto immediate block on n <= 25 places: b columns of ten
// such that every set of E drawn places meets some column in at least G places.
// Usage: qn_ricerca_copertura [--gruppo L1,L2,.. --basi B] n b G E seed moves T0 [cooling [Tmin]]
//        qn_ricerca_copertura [--gruppo ..] n b G E seed moves tabu:L
// --generatore P (repeatable, with --orbite): P lists the images of places 1..n; the group is
// the one these permutations generate (with --gruppo's, if given): products of cycles, the
// translations of a vector space, affine maps, ...
// --orbite S: exact search, within S seconds of the SAT solver, among the blocks the group
// keeps: one variable per orbit of columns, one clause per orbit of drawn sets.
// --gruppo: the block is invariant under the permutation made of cycles of lengths L1, L2, ..
// on consecutive places (the places left over stay fixed); the first B*order columns are the
// orbits of B base columns (order = lcm of the lengths), the other b - B*order are free.
// --pesi P: every P moves each draw still uncovered weighs one more, and the moves are judged
// on the weighted count (the temperature applies to it).
// --peso-fissi W: the draws the group leaves unchanged start with weight W (the last draws a
// search over orbits leaves uncovered are mostly among them); the other draws start at 1.
// --ogni N: progress on stderr every N moves (default a million).
// --ritorna: every reheating goes back to the best columns seen so far.
// --inizio FILE: the free columns start from the file's (places 1..n, one column a line).
// --salva FILE: the best columns seen are written there at the end, found or not.
// --esatta F:C: after the moves, large-neighbourhood finishing: again and again F columns
// are freed (the columns nearest to a draw still uncovered, and random ones) and an external
// SAT solver looks for at most F columns among all the C(n,10) that leave fewer draws uncovered
// than the freed ones did (none, at the end), within C conflicts a call. The draws the other
// columns leave uncovered are one clause each; "at most F columns" and "at most so many draws
// uncovered" are sequential counters. The solver is deterministic under a conflict limit, so
// the run is reproducible from the seed.
// --risolutore PATH: the SAT solver (DIMACS in, "s SATISFIABLE" and "v" lines out; default
// "cadical", which takes the conflict limit as "-c C").
// --candidati M: in the finishing only the M columns holding the most of the draws left
// uncovered by the freed columns are offered to the solver (for large n and E, where all the
// columns are too many); the candidates then come from the draws, not from every column.
// --lato P: in the finishing one neighbourhood in P keeps the count (a different set of
// columns with as many draws uncovered), to move along plateaus (default 4).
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
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int K = 10;
int n, b, G, E;
std::vector<uint16_t> conta;
// Weight of every draw (all 1 unless --pesi) and the weighted count of the uncovered ones.
std::vector<uint32_t> peso;
long costo = 0;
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
    costo += peso[s];
    posto[s] = int32_t(scoperti.size());
    scoperti.push_back(s);
}
void Copri(uint32_t s) {
    costo -= peso[s];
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

// The cyclic group acting on the places: potenza[j][p] = image of place p under g^j.
int ordine = 1, basi = 0;
std::vector<std::vector<int>> potenza;

uint32_t Immagine(uint32_t c, int j) {
    uint32_t r = 0;
    for (; c; c &= c - 1) r |= 1u << potenza[size_t(j)][size_t(__builtin_ctz(c))];
    return r;
}

bool LeggiGruppo(const std::string& testo) {
    std::vector<int> perm(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) perm[size_t(i)] = i;
    int inizio = 0;
    size_t a = 0;
    while (a < testo.size()) {
        size_t z = testo.find(',', a);
        if (z == std::string::npos) z = testo.size();
        const int l = std::atoi(testo.substr(a, z - a).c_str());
        if (l < 1 || inizio + l > n) return false;
        for (int i = 0; i < l; ++i) perm[size_t(inizio + i)] = inizio + (i + 1) % l;
        ordine = std::lcm(ordine, l);
        inizio += l;
        a = z + 1;
    }
    potenza.assign(size_t(ordine), std::vector<int>(size_t(n)));
    for (int i = 0; i < n; ++i) potenza[0][size_t(i)] = i;
    for (int j = 1; j < ordine; ++j)
        for (int i = 0; i < n; ++i) potenza[size_t(j)][size_t(i)] = perm[size_t(potenza[size_t(j - 1)][size_t(i)])];
    return true;
}

// The group generated by the permutations (each the images of places 1..n, separated by
// blanks or commas) together with the one of --gruppo: all its elements, by closure.
bool Genera(const std::vector<std::string>& testi) {
    std::vector<std::vector<int>> generatori;
    if (ordine > 1) generatori.push_back(potenza[1]);
    for (const auto& t : testi) {
        std::vector<int> p;
        std::string copia = t;
        for (char* q = std::strtok(copia.data(), " ,"); q; q = std::strtok(nullptr, " ,")) p.push_back(std::atoi(q) - 1);
        std::vector<int> ordinata = p;
        std::sort(ordinata.begin(), ordinata.end());
        for (int i = 0; i < n; ++i)
            if (int(ordinata.size()) != n || ordinata[size_t(i)] != i) return false;
        generatori.push_back(p);
    }
    std::vector<std::vector<int>> elementi = {potenza[0]};
    std::set<std::vector<int>> visti(elementi.begin(), elementi.end());
    for (size_t i = 0; i < elementi.size() && elementi.size() <= 100000; ++i)
        for (const auto& g : generatori) {
            std::vector<int> h = elementi[i];
            for (int x = 0; x < n; ++x) h[size_t(x)] = g[size_t(elementi[i][size_t(x)])];
            if (visti.insert(h).second) elementi.push_back(h);
        }
    potenza = elementi;
    ordine = int(elementi.size());
    return true;
}

// True when every element of the group maps the set onto itself.
bool Fissa(uint32_t s) {
    for (int j = 1; j < ordine; ++j)
        if (Immagine(s, j) != s) return false;
    return true;
}

// Replaces column i by nuova; a column of an orbit replaces its whole orbit.
void Sostituisci(std::vector<uint32_t>& colonne, int i, uint32_t nuova) {
    if (i >= basi * ordine) {
        Togli(colonne[size_t(i)]);
        Aggiungi(nuova);
        colonne[size_t(i)] = nuova;
        return;
    }
    const int o = i / ordine, j = i % ordine;
    const uint32_t base = Immagine(nuova, (ordine - j) % ordine);
    for (int h = 0; h < ordine; ++h) Togli(colonne[size_t(o * ordine + h)]);
    for (int h = 0; h < ordine; ++h) {
        colonne[size_t(o * ordine + h)] = Immagine(base, h);
        Aggiungi(colonne[size_t(o * ordine + h)]);
    }
}

// SIGTERM/SIGINT end the search as if the moves were over (the best columns are still saved).
volatile std::sig_atomic_t fermato = 0;
void Ferma(int) { fermato = 1; }

uint32_t EstraiBit(uint32_t m, int k) {
    while (k--) m &= m - 1;
    return m & (~m + 1);
}


// ---- Large-neighbourhood finishing with an external SAT solver ----

// Every column (ten of the n places) as a mask, in increasing order.
std::vector<uint32_t> TutteLeColonne() {
    std::vector<uint32_t> t;
    for (uint32_t c = (1u << K) - 1; c < (1u << n);) {
        t.push_back(c);
        const uint32_t x = c & (~c + 1), y = c + x;
        c = y | (((c ^ y) / x) >> 2);
    }
    return t;
}

struct Formula {
    int variabili = 0;
    std::vector<int> letterali;  // clauses one after the other, each ended by 0
    int Nuova() { return ++variabili; }
    void Clausola(std::initializer_list<int> c) {
        letterali.insert(letterali.end(), c.begin(), c.end());
        letterali.push_back(0);
    }
};

// At most k of xs true: the sequential counter, s[i][j] = "at least j+1 of the first i+1".
void AlPiu(Formula& f, const std::vector<int>& xs, int k) {
    const size_t m = xs.size();
    if (k >= int(m)) return;
    if (k == 0) {
        for (int x : xs) f.Clausola({-x});
        return;
    }
    std::vector<int> prec(static_cast<size_t>(k)), cor(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) prec[size_t(j)] = f.Nuova();
    f.Clausola({-xs[0], prec[0]});
    for (int j = 1; j < k; ++j) f.Clausola({-prec[size_t(j)]});
    for (size_t i = 1; i < m; ++i) {
        const bool ultima = i + 1 == m;
        if (!ultima)
            for (int j = 0; j < k; ++j) cor[size_t(j)] = f.Nuova();
        f.Clausola({-xs[i], -prec[size_t(k - 1)]});
        if (ultima) break;
        f.Clausola({-xs[i], cor[0]});
        f.Clausola({-prec[0], cor[0]});
        for (int j = 1; j < k; ++j) {
            f.Clausola({-xs[i], -prec[size_t(j - 1)], cor[size_t(j)]});
            f.Clausola({-prec[size_t(j)], cor[size_t(j)]});
        }
        std::swap(prec, cor);
    }
}

// Writes the formula, runs the solver within `conflitti` conflicts; true with the values
// (indexed by variable) when it answers satisfiable.
// Set by Risolvi when the solver proves the formula unsatisfiable.
bool impossibile = false;

bool Risolvi(const Formula& f, const std::string& risolutore, long conflitti, uint64_t seme, std::vector<char>& valori) {
    const std::string nome = "/tmp/qn_ricerca_" + std::to_string(getpid()) + ".cnf";
    FILE* w = std::fopen(nome.c_str(), "w");
    if (!w) return false;
    long clausole = 0;
    for (int x : f.letterali) clausole += x == 0;
    std::fprintf(w, "p cnf %d %ld\n", f.variabili, clausole);
    for (int x : f.letterali) std::fprintf(w, x ? "%d " : "0\n", x);
    std::fclose(w);
    const std::string comando = risolutore + " -q" +
                                (conflitti > 0 ? " -c " + std::to_string(conflitti) + " --seed=" +
                                                     std::to_string(seme % 1000000007) : std::string()) + " " + nome;
    FILE* r = popen(comando.c_str(), "r");
    if (!r) return false;
    valori.assign(size_t(f.variabili) + 1, 0);
    bool sat = false;
    impossibile = false;
    std::string riga;
    char pezzo[4096];
    while (std::fgets(pezzo, sizeof pezzo, r)) {
        riga += pezzo;
        if (riga.empty() || riga.back() != '\n') continue;
        if (riga.rfind("s SATISFIABLE", 0) == 0) sat = true;
        if (riga.rfind("s UNSATISFIABLE", 0) == 0) impossibile = true;
        if (riga[0] == 'v')
            for (char* q = std::strtok(riga.data() + 1, " \n"); q; q = std::strtok(nullptr, " \n")) {
                const int x = std::atoi(q);
                if (x > 0 && x <= f.variabili) valori[size_t(x)] = 1;
            }
        riga.clear();
    }
    pclose(r);
    std::remove(nome.c_str());
    return sat;
}

std::vector<int32_t> indice;  // position of a draw in the neighbourhood's list, or -1
std::vector<int32_t> voto;     // while a neighbourhood is built: draws of U a column holds, then its variable
long limite_candidate = 0;     // --candidati: at most so many candidate columns (0: all)

// Every column holding at least G places of the drawn set s.
template <class F>
void OgniColonna(uint32_t s, F f) {
    int dentro[32], fuori[32], nd = 0, nf = 0;
    for (int i = 0; i < n; ++i) (s >> i & 1 ? dentro[nd++] : fuori[nf++]) = i;
    for (int j = G; j <= std::min(K, E); ++j) {
        if (K - j > nf) continue;
        for (uint32_t a : Combinazioni(E, j)) {
            const uint32_t ma = Distribuisci(a, dentro);
            for (uint32_t c : Combinazioni(nf, K - j)) f(ma | Distribuisci(c, fuori));
        }
    }
}

double Binomiale(int a, int r) {
    if (r < 0 || r > a) return 0;
    double x = 1;
    for (int i = 1; i <= r; ++i) x = x * (a - r + i) / i;
    return x;
}
double ColonnePerEstrazione() {
    double t = 0;
    for (int j = G; j <= std::min(K, E); ++j) t += Binomiale(E, j) * Binomiale(n - E, K - j);
    return t;
}
double EstrazioniPerColonna() {
    double t = 0;
    for (int j = G; j <= std::min(K, E); ++j) t += Binomiale(K, j) * Binomiale(n - K, E - j);
    return t;
}

// One neighbourhood: frees F columns (half the nearest to an uncovered draw, half at random)
// and asks the solver for at most F columns leaving fewer draws uncovered (as many, but a
// different choice, when `lato`). Keeps the solver's columns when it finds them.
bool Vicinato(std::vector<uint32_t>& colonne, const std::vector<uint32_t>& tutte, int F, long conflitti,
              const std::string& risolutore, bool lato, std::mt19937_64& gen) {
    const long prima = long(scoperti.size());
    if (prima == 0) return true;
    const uint32_t S = scoperti[gen() % scoperti.size()];
    std::vector<std::pair<uint64_t, int>> ordine_col;
    for (int i = 0; i < b; ++i)
        ordine_col.push_back({uint64_t(__builtin_popcount(colonne[size_t(i)] & S)) << 40 | (gen() >> 24), i});
    std::sort(ordine_col.rbegin(), ordine_col.rend());
    std::vector<int> libere;
    for (int i = 0; i < (F + 1) / 2; ++i) libere.push_back(ordine_col[size_t(i)].second);
    while (int(libere.size()) < F) {
        const int i = int(gen() % uint64_t(b));
        if (std::find(libere.begin(), libere.end(), i) == libere.end()) libere.push_back(i);
    }
    for (int i : libere) Togli(colonne[size_t(i)]);
    const std::vector<uint32_t> U = scoperti;
    // The candidate columns (those holding G of some draw of U) and, for every draw, its candidates.
    std::vector<uint32_t> candidate;
    std::vector<std::vector<int>> di(U.size());
    if (double(U.size()) * ColonnePerEstrazione() < double(tutte.size()) * EstrazioniPerColonna() || limite_candidate > 0) {
        // From the draws: every column holding G of a draw of U, counted; with a limit, only the
        // columns holding the most draws of U stay candidates.
        if (voto.empty()) voto.assign(size_t(1) << n, 0);
        std::vector<uint32_t> toccate;
        for (uint32_t s : U)
            OgniColonna(s, [&](uint32_t c) {
                if (voto[c]++ == 0) toccate.push_back(c);
            });
        if (limite_candidate > 0 && toccate.size() > size_t(limite_candidate)) {
            std::sort(toccate.begin(), toccate.end(), [](uint32_t x, uint32_t y) {
                return voto[x] != voto[y] ? voto[x] > voto[y] : x < y;
            });
            for (size_t i = size_t(limite_candidate); i < toccate.size(); ++i) voto[toccate[i]] = 0;
            toccate.resize(size_t(limite_candidate));
        }
        std::sort(toccate.begin(), toccate.end());
        candidate = toccate;
        for (size_t i = 0; i < candidate.size(); ++i) voto[candidate[i]] = int32_t(i) + 1;
        for (size_t j = 0; j < U.size(); ++j)
            OgniColonna(U[j], [&](uint32_t c) {
                if (voto[c] > 0) di[j].push_back(voto[c]);
            });
        for (uint32_t c : candidate) voto[c] = 0;
        for (auto& d : di) std::sort(d.begin(), d.end());
    } else {
        if (indice.empty()) indice.assign(size_t(1) << n, -1);
        for (size_t j = 0; j < U.size(); ++j) indice[U[j]] = int32_t(j);
        for (uint32_t c : tutte) {
            bool serve = false;
            const int v = int(candidate.size()) + 1;
            OgniEstrazione(c, [&](uint32_t s) {
                if (indice[s] >= 0) {
                    di[size_t(indice[s])].push_back(v);
                    serve = true;
                }
            });
            if (serve) candidate.push_back(c);
        }
        for (uint32_t s : U) indice[s] = -1;
    }
    Formula f;
    f.variabili = int(candidate.size());
    std::vector<int> xs(candidate.size());
    std::iota(xs.begin(), xs.end(), 1);
    const long bersaglio = lato ? prima : prima - 1;
    std::vector<int> rs;
    for (auto& d : di) {
        if (bersaglio > 0) {
            rs.push_back(f.Nuova());
            d.push_back(rs.back());
        }
        f.letterali.insert(f.letterali.end(), d.begin(), d.end());
        f.letterali.push_back(0);
    }
    AlPiu(f, xs, F);
    if (bersaglio > 0) AlPiu(f, rs, int(bersaglio));
    if (lato) {
        // Not the freed columns again.
        std::vector<int> via;
        for (int i : libere) {
            const auto it = std::lower_bound(candidate.begin(), candidate.end(), colonne[size_t(i)]);
            if (it != candidate.end() && *it == colonne[size_t(i)]) via.push_back(-int(it - candidate.begin()) - 1);
        }
        if (via.size() == libere.size()) {
            f.letterali.insert(f.letterali.end(), via.begin(), via.end());
            f.letterali.push_back(0);
        }
    }
    std::vector<char> valori;
    const bool sat = Risolvi(f, risolutore, conflitti, gen(), valori);
    std::vector<uint32_t> nuove;
    if (sat)
        for (size_t v = 0; v < candidate.size(); ++v)
            if (valori[v + 1]) nuove.push_back(candidate[v]);
    if (!sat || int(nuove.size()) > F) nuove.clear();
    if (sat && !nuove.empty())
        for (int i : libere)
            if (int(nuove.size()) < F && std::find(nuove.begin(), nuove.end(), colonne[size_t(i)]) == nuove.end())
                nuove.push_back(colonne[size_t(i)]);
    if (int(nuove.size()) == F)
        for (int j = 0; j < F; ++j) colonne[size_t(libere[size_t(j)])] = nuove[size_t(j)];
    for (int i : libere) Aggiungi(colonne[size_t(i)]);
    return int(nuove.size()) == F;
}


// At most k in weight: xs[i] weighs w[i]; s[i][j] = "the first i+1 weigh at least j+1".
void AlPiuPesato(Formula& f, const std::vector<int>& xs, const std::vector<int>& w, int k) {
    std::vector<int> prec(static_cast<size_t>(k), 0), cor(static_cast<size_t>(k));
    for (size_t i = 0; i < xs.size(); ++i) {
        const int x = xs[i], wi = w[i];
        if (wi > k) {
            f.Clausola({-x});
            continue;
        }
        for (int j = 0; j < k; ++j) cor[size_t(j)] = f.Nuova();
        for (int j = 0; j < k; ++j) {
            if (prec[size_t(j)]) f.Clausola({-prec[size_t(j)], cor[size_t(j)]});
            if (j < wi) f.Clausola({-x, cor[size_t(j)]});
            else if (prec[size_t(j - wi)]) f.Clausola({-x, -prec[size_t(j - wi)], cor[size_t(j)]});
        }
        if (prec[size_t(k - wi)]) f.Clausola({-x, -prec[size_t(k - wi)]});
        std::swap(prec, cor);
    }
}

// Exact search among the blocks invariant under the group: one variable per orbit of columns,
// one clause per orbit of drawn sets (the columns of some orbit must hold G of its
// representative), the orbits' sizes adding up to at most b. The solver works within
// `secondi` seconds; on success the columns are the chosen orbits, completed to b with
// further columns.
bool Orbite(std::vector<uint32_t>& colonne, const std::string& risolutore, long secondi) {
    const auto tutte = TutteLeColonne();
    std::vector<int32_t> orbita(size_t(1) << n, -1);
    std::vector<uint32_t> rappresentante;
    std::vector<int> misura;
    for (uint32_t c : tutte) {
        if (orbita[c] >= 0) continue;
        const int32_t id = int32_t(rappresentante.size());
        rappresentante.push_back(c);
        int m = 0;
        for (int j = 0; j < ordine; ++j) {
            const uint32_t x = Immagine(c, j);
            if (orbita[x] < 0) { orbita[x] = id; ++m; }
        }
        misura.push_back(m);
    }
    Formula f;
    f.variabili = int(rappresentante.size());
    std::vector<char> visto(size_t(1) << n, 0);
    long clausole = 0;
    std::vector<int> d;
    for (uint32_t s = (1u << E) - 1; s < (1u << n);) {
        if (!visto[s]) {
            for (int j = 0; j < ordine; ++j) visto[Immagine(s, j)] = 1;
            // The columns holding at least G of s, by orbit.
            d.clear();
            OgniColonna(s, [&](uint32_t c) { d.push_back(orbita[c] + 1); });
            std::sort(d.begin(), d.end());
            d.erase(std::unique(d.begin(), d.end()), d.end());
            f.letterali.insert(f.letterali.end(), d.begin(), d.end());
            f.letterali.push_back(0);
            ++clausole;
        }
        const uint32_t x = s & (~s + 1), y = s + x;
        s = y | (((s ^ y) / x) >> 2);
    }
    std::vector<int> xs(rappresentante.size());
    std::iota(xs.begin(), xs.end(), 1);
    AlPiuPesato(f, xs, misura, b);
    std::fprintf(stderr, "orbite di colonne %zu, orbite di estrazioni %ld, variabili %d\n", rappresentante.size(),
                 clausole, f.variabili);
    std::vector<char> valori;
    const std::string limite = " -t " + std::to_string(secondi) + " --seed=1";
    if (!Risolvi(f, risolutore + limite, 0, 0, valori)) return false;
    std::vector<uint32_t> scelte;
    for (size_t o = 0; o < rappresentante.size(); ++o)
        if (valori[o + 1])
            for (int j = 0; j < ordine; ++j) {
                const uint32_t x = Immagine(rappresentante[o], j);
                if (std::find(scelte.begin(), scelte.end(), x) == scelte.end()) scelte.push_back(x);
            }
    for (size_t i = 0; int(scelte.size()) < b && i < tutte.size(); ++i)
        if (std::find(scelte.begin(), scelte.end(), tutte[i]) == scelte.end()) scelte.push_back(tutte[i]);
    if (int(scelte.size()) != b) return false;
    for (uint32_t x : colonne) Togli(x);
    colonne = scelte;
    for (uint32_t x : colonne) Aggiungi(x);
    return scoperti.empty();
}

}  // namespace

int main(int argc_, char** argv_) {
    std::string gruppo, inizio, salva, risolutore = "cadical";
    std::vector<std::string> generatori;
    int liberate = 0;
    long conflitti = 0, lato = 4, orbite = 0;
    bool ritorna = false;
    long periodo = 0, ogni = 1000000, peso_fissi = 1;
    std::vector<char*> argv;
    for (int a = 0; a < argc_; ++a) {
        const std::string s = argv_[a];
        if (s == "--gruppo" && a + 1 < argc_) gruppo = argv_[++a];
        else if (s == "--basi" && a + 1 < argc_) basi = std::atoi(argv_[++a]);
        else if (s == "--ritorna") ritorna = true;
        else if (s == "--ogni" && a + 1 < argc_) ogni = std::max(1L, std::atol(argv_[++a]));
        else if (s == "--pesi" && a + 1 < argc_) periodo = std::atol(argv_[++a]);
        else if (s == "--peso-fissi" && a + 1 < argc_) peso_fissi = std::max(1L, std::atol(argv_[++a]));
        else if (s == "--inizio" && a + 1 < argc_) inizio = argv_[++a];
        else if (s == "--salva" && a + 1 < argc_) salva = argv_[++a];
        else if (s == "--esatta" && a + 1 < argc_) {
            const std::string e = argv_[++a];
            liberate = std::atoi(e.c_str());
            conflitti = e.find(':') == std::string::npos ? 20000 : std::atol(e.c_str() + e.find(':') + 1);
        } else if (s == "--risolutore" && a + 1 < argc_) risolutore = argv_[++a];
        else if (s == "--generatore" && a + 1 < argc_) generatori.push_back(argv_[++a]);
        else if (s == "--orbite" && a + 1 < argc_) orbite = std::atol(argv_[++a]);
        else if (s == "--candidati" && a + 1 < argc_) limite_candidate = std::max(0L, std::atol(argv_[++a]));
        else if (s == "--lato" && a + 1 < argc_) lato = std::max(0L, std::atol(argv_[++a]));
        else argv.push_back(argv_[a]);
    }
    const int argc = int(argv.size());
    if (argc < 8) {
        std::fprintf(stderr, "uso: qn_ricerca_copertura [--gruppo L1,L2,.. --basi B] n b G E seme mosse T0 [raffreddamento [Tmin]]\n");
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
    if (n < K || n > 25 || b < 1 || G < 1 || G > K || E < G || E > n) return 2;
    if (!LeggiGruppo(gruppo) || basi < 0 || basi * ordine > b) return 2;
    if (!generatori.empty() && (basi > 0 || !Genera(generatori))) return 2;

    conta.assign(size_t(1) << n, 0);
    peso.assign(size_t(1) << n, 1);
    long fissi = 0;
    if (peso_fissi > 1 && ordine > 1)
        for (uint32_t m = 0; m < (1u << n); ++m)
            if (__builtin_popcount(m) == E && Fissa(m)) {
                peso[m] = uint32_t(peso_fissi);
                ++fissi;
            }
    if (peso_fissi > 1) std::fprintf(stderr, "estrazioni lasciate ferme dal gruppo: %ld\n", fissi);
    posto.assign(size_t(1) << n, -1);
    for (uint32_t m = 0; m < (1u << n); ++m)
        if (__builtin_popcount(m) == E) Scopri(m);
    std::vector<uint32_t> colonne, dal_file;
    if (!inizio.empty()) {
        FILE* f = std::fopen(inizio.c_str(), "r");
        if (!f) return 2;
        char riga[512];
        while (std::fgets(riga, sizeof riga, f)) {
            uint32_t c = 0;
            for (char* q = std::strtok(riga, " \t\n"); q; q = std::strtok(nullptr, " \t\n")) {
                const int x = std::atoi(q);
                if (x >= 1 && x <= n) c |= 1u << (x - 1);
            }
            if (__builtin_popcount(c) == K) dal_file.push_back(c);
        }
        std::fclose(f);
    }
    std::vector<int> p(n);
    for (int i = 0; i < b; ++i) {
        for (int j = 0; j < n; ++j) p[j] = j;
        std::shuffle(p.begin(), p.end(), gen);
        uint32_t c = 0;
        for (int j = 0; j < K; ++j) c |= 1u << p[j];
        if (i < basi * ordine && i % ordine != 0) c = Immagine(colonne[size_t(i - i % ordine)], i % ordine);
        const size_t libera = size_t(i - basi * ordine);
        if (i >= basi * ordine && libera < dal_file.size()) c = dal_file[libera];
        colonne.push_back(c);
        Aggiungi(c);
    }
    if (orbite > 0 && !Orbite(colonne, risolutore, orbite)) {
        std::fprintf(stderr, impossibile ? "nessun blocco invariante: escluso dal risolutore\n"
                                         : "nessun blocco invariante trovato nel tempo dato\n");
        return 1;
    }
    size_t migliore = scoperti.size();
    std::vector<uint32_t> migliori = colonne;
    auto Ricorda = [&] {
        if (scoperti.size() < migliore) {
            migliore = scoperti.size();
            migliori = colonne;
        }
    };
    double T = T0;
    std::uniform_real_distribution<double> U(0, 1);
    std::vector<int> candidate;
    std::vector<long> vietato(size_t(b) * 32, -1);
    std::signal(SIGTERM, Ferma);
    std::signal(SIGINT, Ferma);
    for (long it = 0; it < mosse && !scoperti.empty() && !fermato; ++it) {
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
                        Sostituisci(colonne, ci, nuova);
                        const long delta = long(scoperti.size()) - prima;
                        Sostituisci(colonne, ci, c);
                        if (delta < miglior_delta) { miglior_delta = delta; pari = 0; }
                        if (delta == miglior_delta && gen() % uint64_t(++pari) == 0) {
                            scelta = ci; scelta_nuova = nuova; scelta_esce = be;
                        }
                    }
                }
            }
            if (scelta >= 0) {
                Sostituisci(colonne, scelta, scelta_nuova);
                vietato[size_t(scelta) * 32 + __builtin_ctz(scelta_esce)] = it + durata;
            }
            Ricorda();
            if (it % 100000 == 0) std::fprintf(stderr, "mossa %ld scoperte %zu migliore %zu\n", it, scoperti.size(), migliore);
            continue;
        }
        const int i = candidate[gen() % candidate.size()];
        const uint32_t c = colonne[i], esce = c & ~S, entra = S & ~c;
        const uint32_t nuova = (c & ~EstraiBit(esce, int(gen() % __builtin_popcount(esce)))) |
                               EstraiBit(entra, int(gen() % __builtin_popcount(entra)));
        if (periodo > 0 && it % periodo == periodo - 1)
            for (uint32_t x : scoperti) {
                ++peso[x];
                ++costo;
            }
        const long prima = costo;
        Sostituisci(colonne, i, nuova);
        const long delta = costo - prima;
        if (delta > 0 && U(gen) >= std::exp(-double(delta) / T)) Sostituisci(colonne, i, c);
        Ricorda();
        T *= raffredda;
        if (T < Tmin) {
            T = T0 * 0.5;
            if (ritorna && scoperti.size() > migliore) {
                for (uint32_t x : colonne) Togli(x);
                colonne = migliori;
                for (uint32_t x : colonne) Aggiungi(x);
            }
        }
        if (it % ogni == 0) std::fprintf(stderr, "mossa %ld scoperte %zu migliore %zu T %.3f\n", it, scoperti.size(), migliore, T);
    }
    if (liberate > 0 && !scoperti.empty() && !fermato) {
        // The finishing starts from the best columns; orbits no longer bind.
        for (uint32_t x : colonne) Togli(x);
        colonne = migliori;
        for (uint32_t x : colonne) Aggiungi(x);
        basi = 0;
        liberate = std::min(liberate, b);
        const auto tutte = TutteLeColonne();
        for (long giro = 0; !scoperti.empty() && !fermato; ++giro) {
            const bool piano = lato > 0 && giro % lato == lato - 1;
            const bool fatto = Vicinato(colonne, tutte, liberate, conflitti, risolutore, piano, gen);
            Ricorda();
            if (giro % 10 == 0 || fatto)
                std::fprintf(stderr, "giro %ld%s scoperte %zu migliore %zu\n", giro, fatto ? (piano ? " (piano)" : " (meglio)") : "",
                             scoperti.size(), migliore);
            if (!salva.empty() && fatto && !piano) {
                if (FILE* f = std::fopen((salva + ".tmp").c_str(), "w")) {
                    for (uint32_t c : colonne) {
                        for (int i = 0; i < n; ++i)
                            if (c >> i & 1) std::fprintf(f, "%d ", i + 1);
                        std::fprintf(f, "\n");
                    }
                    std::fclose(f);
                    std::rename((salva + ".tmp").c_str(), salva.c_str());
                }
            }
        }
    }
    auto Scrivi = [](FILE* f, std::vector<uint32_t> cc) {
        auto prima = [](uint32_t a, uint32_t c) {
            for (int i = 0; i < n; ++i)
                if ((a >> i & 1) != (c >> i & 1)) return (a >> i & 1) != 0;
            return false;
        };
        std::sort(cc.begin(), cc.end(), prima);
        for (uint32_t c : cc) {
            const char* sep = "";
            for (int i = 0; i < n; ++i)
                if (c >> i & 1) { std::fprintf(f, "%s%d", sep, i + 1); sep = " "; }
            std::fprintf(f, "\n");
        }
    };
    if (!salva.empty()) {
        if (FILE* f = std::fopen(salva.c_str(), "w")) {
            Scrivi(f, scoperti.empty() ? colonne : migliori);
            std::fclose(f);
        }
    }
    if (!scoperti.empty()) {
        std::fprintf(stderr, "non trovato: migliore %zu estrazioni scoperte\n", migliore);
        return 1;
    }
    Scrivi(stdout, colonne);
    return 0;
}
