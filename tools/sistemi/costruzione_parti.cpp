// A 10eLotto immediate block built from blocks on parts of the places.
// The n places are split into consecutive parts of sizes a_1..a_m. A drawn set of E places
// falls on the parts in shares e_1..e_m; a column made of a c_i-set of every part
// (c_1 + .. + c_m = 10) meets it in at least G places when each part's set meets the share in
// g_i places, g_1 + .. + g_m = G. So for every pattern of shares the tool takes the product of
// small part blocks (every e_i-set of part i meets one of the block's c_i-sets in g_i places;
// built greedily, deterministically) for the c's and g's that add the fewest columns to those
// already chosen, takes the union over all the patterns, and checks every drawn set.
// Usage: qn_costruzione_parti n b G E a1,a2,..   (the parts' sizes sum to n; n <= 31)
// Prints the columns (places 1..n, one column a line, lexicographic) and on stderr how many
// they are and how many drawn sets they leave uncovered. Exit 0 when they are a block of at
// most b columns (padded to b with the first columns not yet there), 1 otherwise; the columns
// printed can start the search (qn_ricerca_copertura --inizio FILE) when they are b or fewer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

constexpr int K = 10;
// Part blocks whose greedy would weigh more than this many candidate-target pairs a step
// are not tried (the pattern then uses the other splits of its shares).
constexpr double LimiteGreedy = 2e7;

uint32_t Prossimo(uint32_t v) {  // the next mask with as many bits (Gosper)
    const uint32_t t = v | (v - 1);
    return (t + 1) | (((~t & -~t) - 1) >> (__builtin_ctz(v) + 1));
}

std::vector<uint32_t> Sottoinsiemi(int a, int r) {
    std::vector<uint32_t> v;
    if (r < 0 || r > a) return v;
    if (r == 0) return {0u};
    const uint64_t fine = uint64_t(1) << a;
    for (uint64_t m = (uint64_t(1) << r) - 1; m < fine; m = Prossimo(uint32_t(m))) {
        v.push_back(uint32_t(m));
        if (m == ((uint64_t(1) << r) - 1) << (a - r)) break;
    }
    return v;
}

double Binomiale(int a, int r) {
    if (r < 0 || r > a) return 0;
    double x = 1;
    for (int i = 1; i <= r; ++i) x = x * (a - r + i) / i;
    return x;
}

// c-sets of a part of a places such that every e-set meets one of them in at least g places.
// Empty when none is built (impossible, or too heavy for the greedy).
const std::vector<uint32_t>& BloccoParte(int a, int c, int e, int g) {
    static std::map<std::tuple<int, int, int, int>, std::vector<uint32_t>> memoria;
    const auto chiave = std::make_tuple(a, c, e, g);
    if (const auto it = memoria.find(chiave); it != memoria.end()) return it->second;
    std::vector<uint32_t>& blocco = memoria[chiave];
    if (c < 0 || c > a || e < 0 || e > a || g > c || g > e) return blocco;
    if (g <= 0 || c == a) {
        blocco.push_back(Sottoinsiemi(a, c).front());
        return blocco;
    }
    if (Binomiale(a, c) * Binomiale(a, e) > LimiteGreedy) return blocco;
    const std::vector<uint32_t> candidati = Sottoinsiemi(a, c);
    std::vector<uint32_t> scoperti = Sottoinsiemi(a, e);
    while (!scoperti.empty()) {
        size_t migliore = 0, quanti = 0;
        for (size_t i = 0; i < candidati.size(); ++i) {
            size_t q = 0;
            for (uint32_t t : scoperti) q += __builtin_popcount(candidati[i] & t) >= g;
            if (q > quanti) quanti = q, migliore = i;
        }
        const uint32_t scelto = candidati[migliore];
        blocco.push_back(scelto);
        std::erase_if(scoperti, [&](uint32_t t) { return __builtin_popcount(scelto & t) >= g; });
    }
    return blocco;
}

std::vector<int> parti, inizio;  // sizes and first place of every part
std::vector<uint32_t> colonne;
std::unordered_set<uint32_t> presenti;

// Every way to write tot as x_0 + .. + x_{m-1} with 0 <= x_i <= limite[i].
void Composizioni(const std::vector<int>& limite, int tot, std::vector<std::vector<int>>& fuori) {
    std::vector<int> x(limite.size(), 0);
    auto passo = [&](auto&& self, size_t i, int resto) -> void {
        if (i + 1 == limite.size()) {
            if (resto <= limite[i]) {
                x[i] = resto;
                fuori.push_back(x);
            }
            return;
        }
        for (int v = 0; v <= std::min(resto, limite[i]); ++v) {
            x[i] = v;
            self(self, i + 1, resto - v);
        }
    };
    passo(passo, 0, tot);
}

std::vector<uint32_t> Prodotto(const std::vector<const std::vector<uint32_t>*>& blocchi) {
    std::vector<uint32_t> fuori{0u};
    for (size_t i = 0; i < blocchi.size(); ++i) {
        std::vector<uint32_t> nuovo;
        nuovo.reserve(fuori.size() * blocchi[i]->size());
        for (uint32_t f : fuori)
            for (uint32_t s : *blocchi[i]) nuovo.push_back(f | (s << inizio[i]));
        fuori.swap(nuovo);
    }
    return fuori;
}

// The columns for one pattern of shares: the split of 10 and of G over the parts whose
// product adds the fewest columns not yet chosen (then the smaller product, then the first).
bool CopriSchema(const std::vector<int>& quote, int G) {
    const size_t m = parti.size();
    std::vector<std::vector<int>> cs, gs;
    Composizioni(parti, K, cs);
    struct Scelta {
        size_t nuove = SIZE_MAX, prodotto = SIZE_MAX;
        std::vector<uint32_t> colonne;
    } meglio;
    for (const auto& c : cs) {
        std::vector<int> limite(m);
        for (size_t i = 0; i < m; ++i) limite[i] = std::min(c[i], quote[i]);
        gs.clear();
        Composizioni(limite, G, gs);
        for (const auto& g : gs) {
            std::vector<const std::vector<uint32_t>*> blocchi(m);
            size_t prodotto = 1;
            for (size_t i = 0; i < m && prodotto; ++i) {
                blocchi[i] = &BloccoParte(parti[i], c[i], quote[i], g[i]);
                prodotto = std::min<size_t>(prodotto * blocchi[i]->size(), SIZE_MAX / 64);
            }
            if (!prodotto || prodotto > 100000) continue;
            if (meglio.nuove == 0 && prodotto >= meglio.prodotto) continue;
            std::vector<uint32_t> col = Prodotto(blocchi);
            size_t nuove = 0;
            for (uint32_t x : col) nuove += !presenti.count(x);
            if (nuove < meglio.nuove || (nuove == meglio.nuove && prodotto < meglio.prodotto))
                meglio = {nuove, prodotto, std::move(col)};
        }
    }
    if (meglio.nuove == SIZE_MAX) return false;
    for (uint32_t x : meglio.colonne)
        if (presenti.insert(x).second) colonne.push_back(x);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "uso: qn_costruzione_parti n b G E a1,a2,..\n");
        return 2;
    }
    const int n = std::atoi(argv[1]), b = std::atoi(argv[2]), G = std::atoi(argv[3]), E = std::atoi(argv[4]);
    int somma = 0;
    for (const char* p = argv[5]; *p;) {
        char* fine = nullptr;
        const long a = std::strtol(p, &fine, 10);
        if (fine == p || a < 1 || a > 31) return 2;
        inizio.push_back(somma);
        parti.push_back(int(a));
        somma += int(a);
        p = *fine == ',' ? fine + 1 : fine;
    }
    if (n < K || n > 31 || somma != n || b < 1 || G < 1 || G > K || E < G || E > n) return 2;

    std::vector<std::vector<int>> schemi;  // every way the drawn places fall on the parts
    Composizioni(parti, E, schemi);
    for (const auto& q : schemi)
        if (!CopriSchema(q, G)) {
            std::string s;
            for (int x : q) s += std::to_string(x) + ' ';
            std::fprintf(stderr, "quote %snon coperte da nessun prodotto di blocchi delle parti\n", s.c_str());
        }

    // Every drawn set with the number of columns that reach it.
    const std::vector<uint32_t> estratte = Sottoinsiemi(n, E);
    std::vector<uint16_t> raggiunte(estratte.size(), 0);
    std::vector<long> copre(colonne.size(), 0);  // drawn sets each column reaches
    for (size_t j = 0; j < colonne.size(); ++j)
        for (size_t i = 0; i < estratte.size(); ++i)
            if (__builtin_popcount(colonne[j] & estratte[i]) >= G) {
                raggiunte[i] = uint16_t(std::min(raggiunte[i] + 1, 65535));
                ++copre[j];
            }
    const long scoperti = std::count(raggiunte.begin(), raggiunte.end(), uint16_t(0));
    const size_t costruite = colonne.size();

    // Columns nobody needs go: again and again the one reaching the fewest drawn sets among
    // those every drawn set of which another column reaches too.
    std::vector<char> tolta(colonne.size(), 0);
    for (bool ancora = scoperti == 0; ancora;) {
        std::vector<char> serve(colonne.size(), 0);
        for (size_t i = 0; i < estratte.size(); ++i)
            if (raggiunte[i] == 1)
                for (size_t j = 0; j < colonne.size(); ++j)
                    if (!tolta[j] && __builtin_popcount(colonne[j] & estratte[i]) >= G) {
                        serve[j] = 1;
                        break;
                    }
        size_t via = colonne.size();
        for (size_t j = 0; j < colonne.size(); ++j)
            if (!tolta[j] && !serve[j] && (via == colonne.size() || copre[j] < copre[via])) via = j;
        ancora = via < colonne.size();
        if (!ancora) break;
        tolta[via] = 1;
        for (size_t i = 0; i < estratte.size(); ++i)
            if (__builtin_popcount(colonne[via] & estratte[i]) >= G) --raggiunte[i];
    }
    std::vector<uint32_t> rimaste;
    for (size_t j = 0; j < colonne.size(); ++j)
        if (!tolta[j]) rimaste.push_back(colonne[j]);
        else presenti.erase(colonne[j]);
    colonne.swap(rimaste);
    std::fprintf(stderr, "%zu colonne costruite, %zu dopo aver tolto quelle superflue; ", costruite, colonne.size());
    std::fprintf(stderr, "%zu colonne, %ld estrazioni scoperte\n", colonne.size(), scoperti);
    const bool blocco = scoperti == 0 && int(colonne.size()) <= b;
    if (blocco)
        for (uint32_t c = (1u << K) - 1; int(colonne.size()) < b && (uint64_t(c) >> n) == 0; c = Prossimo(c))
            if (presenti.insert(c).second) colonne.push_back(c);

    std::vector<std::vector<int>> righe;
    for (uint32_t c : colonne) {
        std::vector<int> r;
        for (int j = 0; j < n; ++j)
            if (c >> j & 1) r.push_back(j + 1);
        righe.push_back(r);
    }
    std::sort(righe.begin(), righe.end());
    for (const auto& r : righe) {
        for (size_t j = 0; j < r.size(); ++j) std::printf(j ? " %d" : "%d", r[j]);
        std::printf("\n");
    }
    return blocco ? 0 : 1;
}
