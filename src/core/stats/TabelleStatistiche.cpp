#include "stats/TabelleStatistiche.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace qn {

namespace {

// C(n, k), exact for the counts a draw and a group can share (n <= 90, k <= 5 in every
// member; 64 bits hold it for k up to 10).
int64_t Binomiale(int n, int k) {
    if (k < 0 || n < k) return 0;
    int64_t c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

ContatoreSorte Chiudi(int32_t n, int32_t ultima, int32_t corsa, int64_t sortite, RegolaStorico regola) {
    ContatoreSorte x;
    x.attuale = n - ultima;
    x.storico = regola == RegolaStorico::ConCorsaAperta ? std::max<int64_t>(corsa, x.attuale) : corsa;
    x.sortite = sortite;
    return x;
}

}  // namespace

const PoliticaGruppi& PoliticaNazionale() {
    static const PoliticaGruppi p{{{2, PesoSorteGruppo::Combinazioni}, {3, PesoSorteGruppo::Combinazioni}, {1, PesoSorteGruppo::Combinazioni}},
                                  RegolaStorico::SoloCorseChiuse};
    return p;
}

const PoliticaGruppi& PoliticaSuperEnalotto() {
    static const PoliticaGruppi p{{{2, PesoSorteGruppo::UnaVolta}, {3, PesoSorteGruppo::UnaVolta}, {1, PesoSorteGruppo::Combinazioni}},
                                  RegolaStorico::ConCorsaAperta};
    return p;
}

const PoliticaGruppi& PoliticaDieci() {
    static const PoliticaGruppi p{{{2, PesoSorteGruppo::Combinazioni},
                                   {3, PesoSorteGruppo::Combinazioni},
                                   {4, PesoSorteGruppo::Combinazioni},
                                   {5, PesoSorteGruppo::Combinazioni}},
                                  RegolaStorico::SoloCorseChiuse,
                                  8};
    return p;
}

Maschera90 MascheraNumeri(const std::vector<int>& numeri) {
    Maschera90 m;
    for (int n : numeri) m.aggiungi(n);
    return m;
}

namespace {

// Sixteen-byte vectors of the compiler (one register on every x86-64 processor).
typedef int16_t Vettore16 __attribute__((vector_size(16)));
typedef int32_t Vettore32 __attribute__((vector_size(16)));
template <class T> struct VettoreDi;
template <> struct VettoreDi<int16_t> { using tipo = Vettore16; };
template <> struct VettoreDi<int32_t> { using tipo = Vettore32; };

// S sortes' threshold tests and delay updates for L groups at once, over a run of draws
// whose counts lie one row per draw in `conte` (`passo` apart). The state of the block
// stays in registers for the whole run: fixed sizes, no branch, no aliasing, every line
// one vector instruction.
template <class T, int S>
void AggiornaBlocco(const T* __restrict__ conte, std::size_t passo, int32_t t0, int32_t m, const int32_t* soglie,
                    T* __restrict__ ultima, T* __restrict__ corsa) {
    constexpr int L = 16 / sizeof(T);
    using V = typename VettoreDi<T>::tipo;
    V u[S], c[S], so[S];
    for (int s = 0; s < S; ++s) {
        std::memcpy(&u[s], ultima + s * L, sizeof(V));
        std::memcpy(&c[s], corsa + s * L, sizeof(V));
        so[s] = V{} + static_cast<T>(soglie[s] - 1);
    }
    V t = V{} + static_cast<T>(t0);
    const V uno = V{} + static_cast<T>(1);
    for (int32_t j = 0; j < m; ++j) {
        V v;
        std::memcpy(&v, conte + static_cast<std::size_t>(j) * passo, sizeof(V));
        const V prima = t - uno;
        for (int s = 0; s < S; ++s) {
            const V h = v > so[s];
            const V x = (prima - u[s]) & h;
            c[s] = c[s] > x ? c[s] : x;
            u[s] += (t - u[s]) & h;
        }
        t += uno;
    }
    for (int s = 0; s < S; ++s) {
        std::memcpy(ultima + s * L, &u[s], sizeof(V));
        std::memcpy(corsa + s * L, &c[s], sizeof(V));
    }
}

template <class T>
void AggiornaSorti(int ns, const T* conte, std::size_t passo, int32_t t0, int32_t m, const int32_t* soglie, T* ultima,
                   T* corsa) {
    constexpr int L = 16 / sizeof(T);
    // Up to four sortes a pass (every member has three or four).
    for (int s = 0; s < ns; s += 4) {
        T* u = ultima + s * L;
        T* c = corsa + s * L;
        switch (std::min(ns - s, 4)) {
            case 1: AggiornaBlocco<T, 1>(conte, passo, t0, m, soglie + s, u, c); break;
            case 2: AggiornaBlocco<T, 2>(conte, passo, t0, m, soglie + s, u, c); break;
            case 3: AggiornaBlocco<T, 3>(conte, passo, t0, m, soglie + s, u, c); break;
            default: AggiornaBlocco<T, 4>(conte, passo, t0, m, soglie + s, u, c); break;
        }
    }
}

// The counters of every group, with draw indices and delays held in T: 16 bits while the
// stream is short enough for them (eight groups to a vector), 32 bits beyond.
template <class T>
void ContaGruppiIn(std::span<const Maschera90> estrazioni, std::span<const Maschera90> gruppi,
                   const std::vector<int32_t>& soglie, Avanzamento& av, std::vector<int32_t>& quante,
                   std::vector<int32_t>& ultimaOut, std::vector<int32_t>& corsaOut) {
    constexpr std::size_t L = 16 / sizeof(T), Conte = 91;
    const auto n = static_cast<int32_t>(estrazioni.size());
    const std::size_t ng = gruppi.size(), k = (ng + L - 1) / L * L, blocchi = k / L;
    const int ns = static_cast<int>(soglie.size());
    // Draws go in runs whose counts (one row of k per draw) stay in the first-level cache.
    const std::size_t riga = std::max<std::size_t>(k, 1) * sizeof(T);
    const int32_t tratto = static_cast<int32_t>(std::clamp<std::size_t>(16384 / riga, 16, 1024));
    std::vector<T> conte(static_cast<std::size_t>(tratto) * k, 0);
    // State by block of L groups: ns rows of L for the last score, ns rows for the longest run.
    std::vector<T> ultima(blocchi * static_cast<std::size_t>(ns) * L, 0), lunga(ultima);
    quante.assign(ng * Conte, 0);
    for (int32_t t0 = 1; t0 <= n; t0 += tratto) {
        const int32_t m = std::min(tratto, n - t0 + 1);
        for (int32_t j = 0; j < m; ++j) {
            const Maschera90 d = estrazioni[static_cast<std::size_t>(t0 - 1 + j)];
            T* riga = conte.data() + static_cast<std::size_t>(j) * k;
            for (std::size_t i = 0; i < ng; ++i) {
                const int c = std::popcount(d.basso & gruppi[i].basso) + std::popcount(d.alto & gruppi[i].alto);
                riga[i] = static_cast<T>(c);
                ++quante[i * Conte + static_cast<std::size_t>(c)];
            }
        }
        for (std::size_t b = 0; b < blocchi; ++b) {
            const std::size_t base = b * static_cast<std::size_t>(ns) * L;
            AggiornaSorti<T>(ns, conte.data() + b * L, k, t0, m, soglie.data(), ultima.data() + base, lunga.data() + base);
        }
        av.Passo(t0 + m - 1, 1);
    }
    ultimaOut.assign(ng * static_cast<std::size_t>(ns), 0);
    corsaOut.assign(ultimaOut.size(), 0);
    for (std::size_t i = 0; i < ng; ++i)
        for (int s = 0; s < ns; ++s) {
            const std::size_t da = (i / L) * static_cast<std::size_t>(ns) * L + static_cast<std::size_t>(s) * L + i % L;
            ultimaOut[i * static_cast<std::size_t>(ns) + static_cast<std::size_t>(s)] = ultima[da];
            corsaOut[i * static_cast<std::size_t>(ns) + static_cast<std::size_t>(s)] = lunga[da];
        }
}

}  // namespace

std::vector<ContatoriGruppo> ContaGruppi(std::span<const Maschera90> estrazioni, std::span<const Maschera90> gruppi,
                                         const PoliticaGruppi& politica, Avanzamento& av) {
    // Draws in runs: the counts of a run first (two popcounts per group and draw, and how
    // many draws met each group with each count), then, block of groups by block, each
    // sorte's delays over the run with the block's state in vector registers. The hits
    // come at the end from the counts: C(c, s) (or 1) for every draw that met a group with c.
    const auto n = static_cast<int32_t>(estrazioni.size());
    const std::size_t ng = gruppi.size(), ns = politica.sorti.size();
    constexpr std::size_t Conte = 91;
    av.ImpostaMassimo(std::max<int32_t>(n, 1));
    std::vector<int32_t> soglie;
    for (const SorteGruppo& so : politica.sorti) soglie.push_back(so.soglia);
    std::vector<int32_t> quante, ultima, corsa;
    if (n < std::numeric_limits<int16_t>::max())  // the run counter reaches n + 1
        ContaGruppiIn<int16_t>(estrazioni, gruppi, soglie, av, quante, ultima, corsa);
    else
        ContaGruppiIn<int32_t>(estrazioni, gruppi, soglie, av, quante, ultima, corsa);
    if (n == 0) av.Passo(1, 1);
    std::vector<ContatoriGruppo> out(ng, ContatoriGruppo(ns));
    for (std::size_t s = 0; s < ns; ++s) {
        const SorteGruppo& so = politica.sorti[s];
        std::array<int64_t, Conte> peso{};
        for (int c = std::max(so.soglia, 0); c < static_cast<int>(Conte); ++c)
            peso[static_cast<std::size_t>(c)] = so.peso == PesoSorteGruppo::UnaVolta ? 1 : Binomiale(c, so.soglia);
        for (std::size_t i = 0; i < ng; ++i) {
            int64_t sortite = 0;
            for (std::size_t c = 0; c < Conte; ++c) sortite += peso[c] * quante[i * Conte + c];
            out[i][s] = Chiudi(n, ultima[i * ns + s], corsa[i * ns + s], sortite, politica.storico);
        }
    }
    return out;
}

std::vector<ContatoriGruppo> ContaGruppiLetterale(std::span<const Maschera90> estrazioni,
                                                  const std::vector<std::vector<int>>& gruppi,
                                                  const PoliticaGruppi& politica) {
    // The rule as a player reads it: every draw each delay grows by one unless its sorte
    // scores; on a score the historic delay takes the current one when it is not shorter.
    std::vector<ContatoriGruppo> out;
    for (const auto& gruppo : gruppi) {
        ContatoriGruppo r(politica.sorti.size());
        for (const Maschera90& d : estrazioni) {
            int c = 0;
            for (int x : gruppo)
                if (d.contiene(x)) ++c;
            for (std::size_t s = 0; s < politica.sorti.size(); ++s) {
                const SorteGruppo& so = politica.sorti[s];
                if (c >= so.soglia) {
                    if (r[s].attuale >= r[s].storico) r[s].storico = r[s].attuale;
                    r[s].attuale = 0;
                    if (so.peso == PesoSorteGruppo::UnaVolta) {
                        r[s].sortite += 1;
                    } else {
                        long long comb = 1;
                        for (int i = 0; i < so.soglia; ++i) comb = comb * (c - i) / (i + 1);
                        r[s].sortite += comb;
                    }
                } else {
                    ++r[s].attuale;
                }
            }
        }
        if (politica.storico == RegolaStorico::ConCorsaAperta)
            for (auto& x : r) x.storico = std::max(x.storico, x.attuale);
        out.push_back(r);
    }
    return out;
}

std::vector<int> NumeriDiSerie(std::string_view testo) {
    std::vector<int> out;
    Maschera90 visti;
    int v = 0;
    bool dentro = false;
    auto chiudi = [&] {
        if (dentro && v >= 1 && v <= 90 && !visti.contiene(v) && out.size() < 20) {
            visti.aggiungi(v);
            out.push_back(v);
        }
        v = 0;
        dentro = false;
    };
    for (char ch : testo) {
        if (ch >= '0' && ch <= '9') {
            v = std::min(v * 10 + (ch - '0'), 1000);
            dentro = true;
        } else {
            chiudi();
        }
    }
    chiudi();
    return out;
}

// ---- late tables

std::array<RitardoNumero, 91> ContaEstratti(std::span<const Maschera90> estrazioni) {
    std::array<int32_t, 91> ultima{}, corsa{}, sortite{};
    const auto n = static_cast<int32_t>(estrazioni.size());
    for (int32_t t = 1; t <= n; ++t)
        estrazioni[static_cast<std::size_t>(t - 1)].perOgni([&](int x) {
            corsa[x] = std::max(corsa[x], t - 1 - ultima[x]);
            ultima[x] = t;
            ++sortite[x];
        });
    std::array<RitardoNumero, 91> out{};
    for (int x = 1; x <= 90; ++x) out[x] = {n - ultima[x], corsa[x], sortite[x]};
    return out;
}

std::array<RitardoNumero, 91> ContaEstrattiLetterale(std::span<const Maschera90> estrazioni) {
    std::array<RitardoNumero, 91> out{};
    for (const Maschera90& d : estrazioni)
        for (int x = 1; x <= 90; ++x) {
            if (d.contiene(x)) {
                if (out[x].ritardo > out[x].storico) out[x].storico = out[x].ritardo;
                out[x].ritardo = 0;
                ++out[x].sortite;
            } else {
                ++out[x].ritardo;
            }
        }
    return out;
}

int64_t CoppieRitardo::ritardo(int a, int b) const {
    if (a > b) std::swap(a, b);
    return estrazioni - ultima[static_cast<std::size_t>(a * 91 + b)];
}
int64_t CoppieRitardo::uscite(int a, int b) const {
    if (a > b) std::swap(a, b);
    return sortite[static_cast<std::size_t>(a * 91 + b)];
}

namespace {

// Draw by draw: every pair of a draw gets the draw as its last outing and one more outing.
void CoppiePerEstrazione(std::span<const Maschera90> estrazioni, CoppieRitardo& t) {
    std::array<int, 90> numeri{};
    for (int32_t k = 1; k <= t.estrazioni; ++k) {
        int q = 0;
        estrazioni[static_cast<std::size_t>(k - 1)].perOgni([&](int x) { numeri[static_cast<std::size_t>(q++)] = x; });
        for (int i = 0; i < q; ++i)
            for (int j = i + 1; j < q; ++j) {
                const auto idx = static_cast<std::size_t>(numeri[i] * 91 + numeri[j]);
                t.ultima[idx] = k;
                ++t.sortite[idx];
            }
    }
}

// The pairs of `capo` alone: the draws holding it, each of their other numbers.
void CoppieDelCapo(std::span<const Maschera90> estrazioni, int capo, CoppieRitardo& t) {
    for (int32_t k = 1; k <= t.estrazioni; ++k) {
        const Maschera90 d = estrazioni[static_cast<std::size_t>(k - 1)];
        if (!d.contiene(capo)) continue;
        d.perOgni([&](int x) {
            if (x == capo) return;
            const auto idx = static_cast<std::size_t>(std::min(x, capo) * 91 + std::max(x, capo));
            t.ultima[idx] = k;
            ++t.sortite[idx];
        });
    }
}

// Number by number: a row of bits per number, one bit per draw (from the first draw that
// holds a pair); a pair's outings are the bits its two rows share and its last outing the
// highest of them. Cheaper than the draw-by-draw pass when draws hold many numbers (190
// pairs in a 20-number draw).
void CoppiePerColonne(std::span<const Maschera90> estrazioni, std::size_t inizio, CoppieRitardo& t) {
    const std::size_t n = estrazioni.size() - inizio, parole = (n + 63) / 64;
    std::vector<uint64_t> righe(91 * parole, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const uint64_t bit = uint64_t{1} << (i & 63);
        const std::size_t p = i >> 6;
        estrazioni[inizio + i].perOgni([&](int x) { righe[static_cast<std::size_t>(x) * parole + p] |= bit; });
    }
    for (int a = 1; a <= 89; ++a) {
        const uint64_t* ra = &righe[static_cast<std::size_t>(a) * parole];
        for (int b = a + 1; b <= 90; ++b) {
            const uint64_t* rb = &righe[static_cast<std::size_t>(b) * parole];
            int32_t conta = 0;
            std::size_t ultimaParola = 0;
            uint64_t ultimaComune = 0;
            for (std::size_t w = 0; w < parole; ++w) {
                const uint64_t c = ra[w] & rb[w];
                conta += std::popcount(c);
                if (c) {
                    ultimaParola = w;
                    ultimaComune = c;
                }
            }
            if (conta == 0) continue;
            const auto idx = static_cast<std::size_t>(a * 91 + b);
            t.sortite[idx] = conta;
            t.ultima[idx] = static_cast<int32_t>(inizio + ultimaParola * 64 + 63 - static_cast<std::size_t>(std::countl_zero(ultimaComune))) + 1;
        }
    }
}

}  // namespace

CoppieRitardo ContaCoppie(std::span<const Maschera90> estrazioni, int capo) {
    CoppieRitardo t;
    t.estrazioni = static_cast<int32_t>(estrazioni.size());
    if (capo >= 1 && capo <= 90) {
        CoppieDelCapo(estrazioni, capo, t);
        return t;
    }
    // The cheaper pass: the pairs of every draw one by one, or the 4005 rows of bits.
    std::size_t inizio = estrazioni.size(), coppie = 0, numeri = 0;
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        const auto q = static_cast<std::size_t>(estrazioni[i].conta());
        if (q >= 2 && inizio == estrazioni.size()) inizio = i;
        coppie += q * (q - 1) / 2;
        numeri += q;
    }
    if (inizio == estrazioni.size()) return t;
    const std::size_t perColonne = 4005 * ((estrazioni.size() - inizio + 63) / 64) + 2 * numeri;
    if (coppie <= perColonne)
        CoppiePerEstrazione(estrazioni, t);
    else
        CoppiePerColonne(estrazioni, inizio, t);
    return t;
}

std::vector<RigaRitardo> RigheEstratti(const std::array<RitardoNumero, 91>& e) {
    std::vector<RigaRitardo> out;
    out.reserve(90);
    for (int x = 1; x <= 90; ++x)
        out.push_back({static_cast<uint8_t>(x), 0, e[x].ritardo, e[x].storico, e[x].sortite, 0});
    return out;
}

namespace {
void Classifica(std::vector<RigaRitardo>& righe) {
    for (std::size_t i = 0; i < righe.size(); ++i) righe[i].rango = static_cast<int32_t>(i) + 1;
}
}  // namespace

std::vector<RigaRitardo> RigheAmbi(const CoppieRitardo& t) {
    std::vector<RigaRitardo> out;
    out.reserve(4005);
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j)
            out.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(j), t.ritardo(i, j), 0, t.uscite(i, j), 0});
    OrdinaRitardi(out, TabellaRitardi::Ambi, 3, false);
    Classifica(out);
    return out;
}

std::vector<RigaRitardo> RigheCapogioco(const CoppieRitardo& t, int h) {
    std::vector<RigaRitardo> out;
    if (h < 1 || h > 90) return out;
    for (int x = 1; x <= 90; ++x)
        if (x != h)
            out.push_back({static_cast<uint8_t>(h), static_cast<uint8_t>(x), t.ritardo(h, x), 0, t.uscite(h, x), 0});
    OrdinaRitardi(out, TabellaRitardi::Capogioco, 2, true);
    Classifica(out);
    return out;
}

std::vector<RigaRitardo> RigheAmbiLetterale(std::span<const Maschera90> estrazioni) {
    const auto n = static_cast<int32_t>(estrazioni.size());
    std::vector<RigaRitardo> out;
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            RigaRitardo r{static_cast<uint8_t>(i), static_cast<uint8_t>(j), n, 0, 0, 0};
            for (int32_t k = 0; k < n; ++k)
                if (estrazioni[static_cast<std::size_t>(k)].contiene(i) && estrazioni[static_cast<std::size_t>(k)].contiene(j)) {
                    r.ritardo = n - 1 - k;
                    ++r.sortite;
                }
            out.push_back(r);
        }
    // Most hits first; among equal hits the pair order (a plain insertion sort keeps it).
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1].sortite < out[j].sortite; --j) std::swap(out[j - 1], out[j]);
    for (std::size_t i = 0; i < out.size(); ++i) out[i].rango = static_cast<int32_t>(i) + 1;
    return out;
}

std::string TestoAmboRitardo(const RigaRitardo& r) { return std::to_string(r.a) + " " + std::to_string(r.b); }
std::string TestoCapogioco(const RigaRitardo& r) { return std::to_string(r.a) + "  " + std::to_string(r.b); }

std::string Intestazione(std::string_view etichetta, const OrdineColonne& ordine, int colonna) {
    std::string t(etichetta.substr(0, 9));
    t.resize(9, ' ');
    return t + std::string(SegnoColonna(ordine, colonna));
}

bool ColonnaOrdinabile(TabellaRitardi, int colonna) { return colonna >= 0 && colonna <= 3; }

bool RangoCrescente(std::string_view segno) { return segno == "\u00bb"; }

void OrdinaRitardi(std::vector<RigaRitardo>& righe, TabellaRitardi tabella, int colonna, bool crescente) {
    const bool numeri = tabella == TabellaRitardi::Estratti;
    auto chiave = [&](const RigaRitardo& r) -> int64_t {
        switch (colonna) {
            case 0: return numeri ? r.a : r.rango;
            case 1: return numeri ? r.ritardo : int64_t{r.a} * 100 + r.b;
            case 2: return numeri ? (r.sortite > 0 ? r.storico : -1) : r.ritardo;  // "--" below every number
            default: return r.sortite;
        }
    };
    std::stable_sort(righe.begin(), righe.end(), [&](const RigaRitardo& x, const RigaRitardo& y) {
        return crescente ? chiave(x) < chiave(y) : chiave(y) < chiave(x);
    });
}

}  // namespace qn

namespace qn {

namespace {

using namespace ColoriCelle;

// "Ritardo Ambo" ... for the sorte that scores with `soglia` numbers.
std::string Blocco(int soglia) {
    static const char* const nomi[] = {"Elemento", "Ambo", "Terno", "Quaterna", "Cinquina"};
    return std::string("Ritardo ") + (soglia >= 1 && soglia <= 5 ? nomi[soglia - 1] : "");
}

// Every second block of three columns (terno, cinquina) is shaded.
bool BloccoGrigio(int colonna) { return colonna >= 1 && (colonna - 1) / 3 % 2 == 1; }

void Titolo(CellaTabella& c, const std::string& testo, double punti) {
    c.testo = testo;
    c.grassetto = true;
    c.punti = punti;
}

// The frame both group tables share: three heading rows (title, block, field names) over a
// column of labels, equal neighbours merged, centred columns, and every other block of three
// columns shaded under the headings.
TabellaCelle CorniceGruppi(int righeCorpo, int colonne) {
    TabellaCelle t(3 + righeCorpo, colonne);
    t.righeFisse = 3;
    t.colonneFisse = 1;
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne = {true};
    t.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    for (int r = 0; r < 3; ++r) t(r, 0) = " ";
    for (int r = 3; r < t.righe; ++r)
        for (int c = 1; c < colonne; ++c)
            if (BloccoGrigio(c)) t.at(r, c).sfondo = GrigioChiaro;
    return t;
}

}  // namespace

TabellaCelle CelleContatori(const std::vector<ContatoriGruppo>& righe) {
    std::size_t sorti = 0;
    for (const auto& r : righe) sorti = std::max(sorti, r.size());
    TabellaCelle t(static_cast<int>(righe.size()), 3 * static_cast<int>(sorti));
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = static_cast<int>(k);
        for (int c = 0; c < t.colonne; ++c)
            if (BloccoGrigio(c + 1)) t.at(r, c).sfondo = GrigioChiaro;
        for (std::size_t b = 0; b < righe[k].size(); ++b) {
            const ContatoreSorte& s = righe[k][b];
            const int c = 3 * static_cast<int>(b);
            t(r, c) = std::to_string(s.attuale);
            t(r, c + 1) = s.uscita() ? std::to_string(s.storico) : "--";
            if (s.evidenziaStorico()) t.at(r, c + 1).sfondo = Ciano;
            t(r, c + 2) = std::to_string(s.sortite);
        }
    }
    return t;
}

TabellaCelle TabellaContatori(const GruppiMostrati& g, const PoliticaGruppi& politica, const std::array<int, 3>& altezze,
                              const std::vector<ContatoriGruppo>& righe) {
    const int colonne = 1 + 3 * static_cast<int>(politica.sorti.size());
    const int n = static_cast<int>(g.gruppi.size());
    TabellaCelle t = CorniceGruppi(n, colonne);
    t.larghezze.assign(std::size_t(colonne), 800);
    t.larghezze[0] = g.larghezzaEtichette;
    // The row of the field names keeps the height the grid gives it.
    t.altezze = {altezze[0], altezze[1], -1};
    t.altezze.resize(std::size_t(3 + n), altezze[2]);
    static const char* const campi[3] = {"Attuale", "Storico", "Sortite"};
    for (int c = 1; c < colonne; ++c) {
        Titolo(t.at(0, c), g.titolo, g.puntiTitolo);
        Titolo(t.at(1, c), Blocco(politica.sorti[static_cast<std::size_t>((c - 1) / 3)].soglia), 10);
        t(2, c) = campi[(c - 1) % 3];
    }
    for (int r = 3; r < 3 + n; ++r) {
        const std::size_t k = static_cast<std::size_t>(r - 3);
        if (k < g.etichette.size()) t(r, 0) = g.etichette[k];
        t.at(r, 0).punti = g.puntiEtichette;
    }
    const TabellaCelle corpo = CelleContatori(righe);
    for (int r = 0; r < corpo.righe && 3 + r < t.righe; ++r)
        for (int c = 0; c < corpo.colonne && 1 + c < t.colonne; ++c) t.at(3 + r, 1 + c) = corpo.at(r, c);
    return t;
}

TabellaCelle TabellaSerieFormazione(const std::string& nome, int serie, const PoliticaGruppi& politica) {
    const int colonne = 1 + 3 * static_cast<int>(politica.sorti.size());
    TabellaCelle t = CorniceGruppi(serie, colonne);
    // Four blocks fit the page with narrower delay columns.
    const int stretta = colonne > 10 ? 700 : 750;
    t.larghezze.assign(std::size_t(colonne), 0);
    t.larghezze[0] = 600;
    for (int c = 1; c < colonne; ++c) t.larghezze[std::size_t(c)] = c % 3 == 0 ? 750 : stretta;
    // The row of the field names keeps the height the grid gives it.
    t.altezze = {500, 500, -1};
    t.altezze.resize(std::size_t(3 + serie), 300);
    static const char* const campi[3] = {"Attuale", "Storico", "Sortite"};
    for (int c = 1; c < colonne; ++c) {
        CellaTabella& titolo = t.at(0, c);
        titolo.testo = nome;
        titolo.colore = Marrone;
        titolo.punti = 12;
        t(1, c) = Blocco(politica.sorti[static_cast<std::size_t>((c - 1) / 3)].soglia);
        t.at(1, c).punti = 10;
        t(2, c) = campi[(c - 1) % 3];
        t.at(2, c).punti = 8;
    }
    for (int r = 3; r < 3 + serie; ++r) {
        t(r, 0) = "S. " + std::to_string(r - 2);
        t.at(r, 0).punti = politica.puntiEtichetteSerie;
    }
    return t;
}

TabellaCelle TabellaRitardatari(TabellaRitardi tabella, const std::vector<RigaRitardo>& righe,
                                const OrdineColonne& ordine, int capo, std::string_view segnoRango) {
    static const char* const etichetteEstratti[4] = {"Estratto ", "Ritardo  ", "Storico  ", "Sortite  "};
    static const char* const etichetteAmbi[4] = {" ", "Ambo     ", "Ritardo  ", "Sortite  "};
    const bool numeri = tabella == TabellaRitardi::Estratti;
    const bool ambi = tabella == TabellaRitardi::Ambi;
    const int n = numeri ? 90 : ambi ? 4005 : 89;
    TabellaCelle t(2 + n, 4);
    t.righeFisse = 2;
    t.colonneFisse = numeri ? 0 : 1;
    t.unisci = true;
    t.unisciRighe = {true};
    // The pairs table flags its pair column and its hits column for joining: neighbouring
    // rows with the same hits show one hits cell.
    t.unisciColonne = {!numeri, ambi, false, ambi};
    t.allineamenti.assign(4, AllineamentoColonna::Centro);
    t.larghezze = numeri ? std::vector<int>{800, 800, 800, 800} : std::vector<int>{800, 1300, 1300, 1300};
    t.altezze.assign(std::size_t(2 + n), 300);
    t.altezze[0] = numeri || ambi ? 500 : 400;
    t.altezze[1] = numeri ? 400 : t.altezze[0];
    const std::string titolo = numeri ? "Estratti Ritardatari" : ambi ? "Ambi Ritardatari" : "Ambi Capogioco";
    const char* const* etichette = numeri ? etichetteEstratti : etichetteAmbi;
    for (int c = numeri ? 0 : 1; c < 4; ++c) {
        Titolo(t.at(0, c), titolo, 10);
        t(1, c) = Intestazione(etichette[c], ordine, c);
        t.at(1, c).grassetto = !numeri;
    }
    if (ambi) t(0, 0) = t(1, 0) = " ";
    if (tabella == TabellaRitardi::Capogioco) {
        // Both fixed rows hold the head number, which joins them; the cell of row 1 carries
        // its look, which the joined cell shows.
        t(0, 0) = std::to_string(capo);
        Titolo(t.at(1, 0), std::to_string(capo), 16);
        t.at(1, 0).colore = Marrone;
    }
    if (!numeri && !segnoRango.empty()) t(1, 0) = t(1, 0).substr(0, 9) + std::string(segnoRango);
    for (int k = 0; k < n; ++k) {
        const int r = 2 + k;
        if (numeri) {
            t.at(r, 0).grassetto = true;
            t.at(r, 0).colore = Bianco;
            t.at(r, 0).sfondo = Grigio;
            t.at(r, 1).sfondo = t.at(r, 3).sfondo = GrigioChiaro;
        } else {
            CellaTabella& marcata = t.at(r, ambi ? 2 : 1);
            marcata.colore = ambi ? Bianco : Ciano;
            marcata.sfondo = Grigio;
        }
        if (static_cast<std::size_t>(k) >= righe.size()) continue;
        const RigaRitardo& x = righe[static_cast<std::size_t>(k)];
        if (numeri) {
            t(r, 0) = std::to_string(x.a);
            t(r, 1) = std::to_string(x.ritardo);
            t(r, 2) = x.sortite > 0 ? std::to_string(x.storico) : "--";
            if (x.evidenziaStorico()) t.at(r, 2).sfondo = Ciano;
            t(r, 3) = std::to_string(x.sortite);
        } else {
            t(r, 0) = std::to_string(x.rango);
            t(r, 1) = ambi ? TestoAmboRitardo(x) : TestoCapogioco(x);
            t(r, 2) = std::to_string(x.ritardo);
            t(r, 3) = std::to_string(x.sortite);
        }
    }
    return t;
}

}  // namespace qn
