#include "systems/GeneraCoperture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace qn {

namespace {

MascheraColonna Tutte(int n) { return n == 64 ? ~MascheraColonna{0} : (MascheraColonna{1} << n) - 1; }

// A random position among the set bits of m (m not empty).
int BitCasuale(MascheraColonna m, Casuale& caso) {
    auto quale = caso.sotto(static_cast<uint64_t>(std::popcount(m)));
    for (; quale > 0; --quale) m &= m - 1;
    return std::countr_zero(m);
}

// The problem seen from a drawn set: the columns that meet it in g positions or more.
ProblemaCopertura DalLatoColonne(const ProblemaCopertura& p) { return {p.n, p.e, p.k, p.g}; }

class Bitset {
public:
    explicit Bitset(uint64_t dimensione) : n_(dimensione), w_((dimensione + 63) / 64, 0) {}
    bool operator[](uint64_t i) const { return (w_[i >> 6] >> (i & 63)) & 1U; }
    void metti(uint64_t i) { w_[i >> 6] |= uint64_t{1} << (i & 63); }
    // The first clear bit at or after `da`, wrapping around; the set must have one.
    uint64_t primoLiberoDa(uint64_t da) const {
        uint64_t w = da >> 6;
        uint64_t liberi = ~w_[w] & (~uint64_t{0} << (da & 63));
        for (uint64_t giri = 0; giri <= w_.size(); ++giri) {
            if (w == w_.size() - 1 && (n_ & 63) != 0) liberi &= (uint64_t{1} << (n_ & 63)) - 1;
            if (liberi) return w * 64 + static_cast<uint64_t>(std::countr_zero(liberi));
            w = (w + 1 == w_.size()) ? 0 : w + 1;
            liberi = ~w_[w];
        }
        throw std::logic_error("nessun insieme scoperto");
    }

private:
    uint64_t n_;
    std::vector<uint64_t> w_;
};

// Every column covers each drawn set at most 65535 times in the count; enough for the
// decisions taken on it (0, 1, more).
using Molteplicita = std::vector<uint16_t>;

Molteplicita ContaCoperture(const ProblemaCopertura& p, const std::vector<MascheraColonna>& colonne) {
    Molteplicita m(DimensioneUniverso(p), 0);
    for (MascheraColonna c : colonne)
        PerOgniInsiemeColpito(p, c, [&](uint64_t r, MascheraColonna) {
            if (m[r] != std::numeric_limits<uint16_t>::max()) ++m[r];
        });
    return m;
}

// The greedy over the whole column space: each time the column that covers most
// uncovered sets. Keeping every column's gain exact costs C(n, e) times the number of
// columns around a set; above `limite` the gains first count only a random sample of
// the sets (so the work stays near `limite`), and become exact once few sets are left.
std::vector<MascheraColonna> GreedyCompleto(const ProblemaCopertura& p, uint64_t limite, Casuale& caso,
                                            Avanzamento& av) {
    const ProblemaCopertura q = DalLatoColonne(p);
    const uint64_t nColonne = Binomiale(p.n, p.k);
    const uint64_t universo = DimensioneUniverso(p);
    const uint64_t attorno = DimensioneSfera(q);
    const auto sfera = static_cast<uint32_t>(DimensioneSfera(p));
    // Sample: a set counts when its random draw falls below `soglia` (all when exact).
    const double frazione = std::min(1.0, static_cast<double>(limite) / static_cast<double>(universo * attorno));
    Bitset campione(universo);
    uint64_t scopertiNelCampione = 0;
    if (frazione < 1.0) {
        for (uint64_t r = 0; r < universo; ++r)
            if (caso.unitario() >= frazione) campione.metti(r);  // set bit: not sampled
        for (uint64_t r = 0; r < universo; ++r) scopertiNelCampione += !campione[r];
    }
    bool esatto = frazione >= 1.0;

    std::vector<uint32_t> guadagno(nColonne, 0);
    Bitset coperto(universo);
    uint64_t scoperti = universo;
    std::vector<std::vector<uint32_t>> secchi(sfera + 1);
    auto ricalcola = [&]() {
        // Gains from the sets that count now.
        std::fill(guadagno.begin(), guadagno.end(), 0);
        if (esatto && scoperti == universo) {
            std::fill(guadagno.begin(), guadagno.end(), sfera);
        } else {
            for (uint64_t r = 0; r < universo; ++r) {
                if (coperto[r] || (!esatto && campione[r])) continue;
                PerOgniInsiemeColpito(q, InsiemeDaRango(r, p.e, p.n),
                                      [&](uint64_t rc, MascheraColonna) { ++guadagno[rc]; });
            }
        }
        for (auto& s : secchi) s.clear();
        std::vector<uint32_t> ordine(nColonne);
        for (uint64_t c = 0; c < nColonne; ++c) ordine[c] = static_cast<uint32_t>(c);
        caso.mescola(ordine);
        for (uint32_t c : ordine)
            if (guadagno[c] > 0) secchi[guadagno[c]].push_back(c);
    };
    ricalcola();

    std::vector<MascheraColonna> colonne;
    uint32_t cima = sfera;
    while (scoperti > 0 && !av.Fermato()) {
        if (!esatto && (scoperti * attorno <= limite || scopertiNelCampione == 0)) {
            esatto = true;
            ricalcola();
            cima = sfera;
        }
        while (cima > 0 && secchi[cima].empty()) --cima;
        if (cima == 0) throw std::logic_error("copertura senza colonne utili");
        const uint32_t c = secchi[cima].back();
        secchi[cima].pop_back();
        if (guadagno[c] != cima) {
            if (guadagno[c] > 0) secchi[guadagno[c]].push_back(c);
            continue;
        }
        const MascheraColonna colonna = InsiemeDaRango(c, p.k, p.n);
        colonne.push_back(colonna);
        PerOgniInsiemeColpito(p, colonna, [&](uint64_t r, MascheraColonna insieme) {
            if (coperto[r]) return;
            coperto.metti(r);
            --scoperti;
            if (!esatto) {
                if (campione[r]) return;
                --scopertiNelCampione;
            }
            PerOgniInsiemeColpito(q, insieme, [&](uint64_t rc, MascheraColonna) { --guadagno[rc]; });
        });
        av.ImpostaPosizione(static_cast<int64_t>(universo - scoperti));
    }
    return colonne;
}

// A random column of p.k positions holding at least p.g of the drawn set `insieme`.
MascheraColonna ColonnaAttorno(const ProblemaCopertura& p, MascheraColonna insieme, Casuale& caso) {
    MascheraColonna c = 0;
    for (int i = 0; i < p.g; ++i) c |= MascheraColonna{1} << BitCasuale(insieme & ~c, caso);
    const MascheraColonna tutte = Tutte(p.n);
    while (std::popcount(c) < p.k) c |= MascheraColonna{1} << BitCasuale(tutte & ~c, caso);
    return c;
}

std::vector<MascheraColonna> GreedyCampionato(const ProblemaCopertura& p, Casuale& caso, const OpzioniGreedy& o,
                                              Avanzamento& av) {
    const ProblemaCopertura q = DalLatoColonne(p);
    const uint64_t universo = DimensioneUniverso(p);
    const bool tuttiIVicini = DimensioneSfera(q) * DimensioneSfera(p) <= o.limiteVicini;
    Bitset coperto(universo);
    uint64_t scoperti = universo;
    std::vector<MascheraColonna> colonne;
    std::vector<MascheraColonna> candidati;
    while (scoperti > 0 && !av.Fermato()) {
        const MascheraColonna insieme = InsiemeDaRango(coperto.primoLiberoDa(caso.sotto(universo)), p.e, p.n);
        candidati.clear();
        if (tuttiIVicini) {
            PerOgniInsiemeColpito(q, insieme, [&](uint64_t, MascheraColonna c) { candidati.push_back(c); });
        } else {
            for (int i = 0; i < o.campioni; ++i) candidati.push_back(ColonnaAttorno(p, insieme, caso));
        }
        MascheraColonna migliore = 0;
        uint64_t guadagnoMigliore = 0, pari = 0;
        for (MascheraColonna c : candidati) {
            uint64_t guadagno = 0;
            PerOgniInsiemeColpito(p, c, [&](uint64_t r, MascheraColonna) { guadagno += !coperto[r]; });
            if (guadagno > guadagnoMigliore) {
                guadagnoMigliore = guadagno, migliore = c, pari = 1;
            } else if (guadagno == guadagnoMigliore && caso.sotto(++pari) == 0) {
                migliore = c;
            }
        }
        colonne.push_back(migliore);
        PerOgniInsiemeColpito(p, migliore, [&](uint64_t r, MascheraColonna) {
            if (!coperto[r]) coperto.metti(r), --scoperti;
        });
        av.ImpostaPosizione(static_cast<int64_t>(universo - scoperti));
    }
    return colonne;
}

// Calls f(rango) for every set made of `fisso`, `j` positions of `a` and `m` of `b`
// (three disjoint masks).
template <class F>
void PerOgniCombinazione(MascheraColonna fisso, MascheraColonna a, int j, MascheraColonna b, int m, F&& f) {
    auto scegli = [&](auto&& self, MascheraColonna resto, int quanti, MascheraColonna preso, auto&& poi) -> void {
        if (quanti == 0) {
            poi(preso);
            return;
        }
        for (; std::popcount(resto) >= quanti; resto &= resto - 1)
            self(self, resto & (resto - 1), quanti - 1, preso | (resto & (~resto + 1)), poi);
    };
    scegli(scegli, a, j, fisso, [&](MascheraColonna conA) {
        scegli(scegli, b, m, conA, [&](MascheraColonna tutto) { f(RangoColex(tutto)); });
    });
}

// The state of the annealing: how many columns cover each drawn set, and the list of
// the uncovered ones with each one's place in it.
class StatoRicottura {
public:
    StatoRicottura(const ProblemaCopertura& p, const std::vector<MascheraColonna>& colonne)
        : molte_(ContaCoperture(p, colonne)), posto_(molte_.size(), Nessuno) {
        for (uint64_t r = 0; r < molte_.size(); ++r)
            if (molte_[r] == 0) aggiungi(r);
    }
    size_t scoperti() const { return lista_.size(); }
    uint64_t scopertoACaso(Casuale& caso) const { return lista_[caso.sotto(lista_.size())]; }
    uint16_t molteplicita(uint64_t r) const { return molte_[r]; }
    void togli(uint64_t r) {
        if (--molte_[r] == 0) aggiungi(r);
    }
    void metti(uint64_t r) {
        if (molte_[r]++ == 0) {
            const uint32_t i = posto_[r];
            const uint32_t ultimo = lista_.back();
            lista_[i] = ultimo;
            posto_[ultimo] = i;
            lista_.pop_back();
            posto_[r] = Nessuno;
        }
    }

private:
    static constexpr uint32_t Nessuno = std::numeric_limits<uint32_t>::max();
    void aggiungi(uint64_t r) {
        posto_[r] = static_cast<uint32_t>(lista_.size());
        lista_.push_back(static_cast<uint32_t>(r));
    }
    Molteplicita molte_;
    std::vector<uint32_t> posto_;
    std::vector<uint32_t> lista_;
};

}  // namespace

std::vector<MascheraColonna> CoperturaGreedy(const ProblemaCopertura& p, Casuale& caso, const OpzioniGreedy& o,
                                             Avanzamento& av) {
    if (!p.valido()) throw std::invalid_argument("problema di copertura non valido");
    av.ImpostaMassimo(static_cast<int64_t>(DimensioneUniverso(p)));
    if (o.limiteCompleto > 0 && Binomiale(p.n, p.k) <= o.limiteColonne) return GreedyCompleto(p, o.limiteCompleto, caso, av);
    return GreedyCampionato(p, caso, o, av);
}

std::vector<MascheraColonna> TogliRidondanti(const ProblemaCopertura& p, std::vector<MascheraColonna> colonne,
                                             Casuale& caso) {
    Molteplicita m = ContaCoperture(p, colonne);
    std::vector<size_t> ordine(colonne.size());
    for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    caso.mescola(ordine);
    std::vector<bool> tolta(colonne.size(), false);
    for (size_t i : ordine) {
        bool serve = false;
        PerOgniInsiemeColpito(p, colonne[i], [&](uint64_t r, MascheraColonna) { serve |= m[r] == 1; });
        if (serve) continue;
        tolta[i] = true;
        PerOgniInsiemeColpito(p, colonne[i], [&](uint64_t r, MascheraColonna) { --m[r]; });
    }
    std::vector<MascheraColonna> restano;
    for (size_t i = 0; i < colonne.size(); ++i)
        if (!tolta[i]) restano.push_back(colonne[i]);
    return restano;
}

bool Ricottura(const ProblemaCopertura& p, std::vector<MascheraColonna>& colonne, Casuale& caso,
               const OpzioniRicottura& o, Avanzamento& av, uint64_t* usate) {
    if (colonne.empty()) return DimensioneUniverso(p) == 0;
    StatoRicottura stato(p, colonne);
    std::array<double, 64> accetta{};
    for (size_t d = 0; d < accetta.size(); ++d) accetta[d] = std::exp(-static_cast<double>(d) / o.temperatura);
    std::vector<uint32_t> lasciati, presi;
    for (uint64_t mossa = 0; mossa < o.mosse; ++mossa) {
        if (stato.scoperti() == 0) return true;
        if (usate) ++*usate;
        if ((mossa & 1023) == 0 && av.Fermato()) return false;
        // An uncovered set, a column one hit short of it (any column when none is), and a
        // swap of one of the column's numbers for one of the set's.
        const MascheraColonna insieme = InsiemeDaRango(stato.scopertoACaso(caso), p.e, p.n);
        size_t quale = 0, trovate = 0;
        for (size_t i = 0; i < colonne.size(); ++i)
            if (std::popcount(colonne[i] & insieme) == p.g - 1 && caso.sotto(++trovate) == 0) quale = i;
        if (trovate == 0) quale = caso.sotto(colonne.size());
        const MascheraColonna vecchia = colonne[quale];
        const MascheraColonna nuova = (vecchia | (MascheraColonna{1} << BitCasuale(insieme & ~vecchia, caso))) &
                                      ~(MascheraColonna{1} << BitCasuale(vecchia & ~insieme, caso));
        // The cost change: sets only the old column covered, less sets only the new one
        // covers. With `esce` swapped for `entra`, the first are the sets holding `esce`, not
        // `entra`, g - 1 of the five numbers the columns share and the rest from outside both;
        // the second the same with the two swapped.
        const MascheraColonna comune = vecchia & nuova;
        const MascheraColonna fuori = Tutte(p.n) & ~(vecchia | nuova);
        int64_t delta = 0;
        lasciati.clear();
        presi.clear();
        PerOgniCombinazione(vecchia & ~nuova, comune, p.g - 1, fuori, p.e - p.g, [&](uint64_t r) {
            lasciati.push_back(static_cast<uint32_t>(r));
            delta += stato.molteplicita(r) == 1;
        });
        PerOgniCombinazione(nuova & ~vecchia, comune, p.g - 1, fuori, p.e - p.g, [&](uint64_t r) {
            presi.push_back(static_cast<uint32_t>(r));
            delta -= stato.molteplicita(r) == 0;
        });
        if (delta > 0 && (delta >= static_cast<int64_t>(accetta.size()) || caso.unitario() >= accetta[delta])) continue;
        for (uint32_t r : presi) stato.metti(r);
        for (uint32_t r : lasciati) stato.togli(r);
        colonne[quale] = nuova;
    }
    return stato.scoperti() == 0;
}

double TemperaturaTentativo(int tentativo) {
    static constexpr std::array<double, 4> scala = {0.5, 0.3, 0.8, 0.2};
    return scala[static_cast<size_t>(tentativo) % scala.size()];
}

std::vector<MascheraColonna> RiduciConRicottura(const ProblemaCopertura& p, std::vector<MascheraColonna> colonne,
                                                Casuale& caso, int tentativi, uint64_t lavoro, Avanzamento& av) {
    std::vector<MascheraColonna> migliore = std::move(colonne);
    const uint64_t minimo = LimiteInferioreSfere(p);
    int falliti = 0, tentativo = 0;
    uint64_t speso = 0;
    while (falliti < tentativi && speso < lavoro && migliore.size() > minimo && !av.Fermato()) {
        // Drop the column that alone covers the fewest sets.
        const Molteplicita m = ContaCoperture(p, migliore);
        size_t quale = 0, soloMinimo = std::numeric_limits<size_t>::max(), pari = 0;
        for (size_t i = 0; i < migliore.size(); ++i) {
            size_t soli = 0;
            PerOgniInsiemeColpito(p, migliore[i], [&](uint64_t r, MascheraColonna) { soli += m[r] == 1; });
            if (soli < soloMinimo) {
                soloMinimo = soli, quale = i, pari = 1;
            } else if (soli == soloMinimo && caso.sotto(++pari) == 0) {
                quale = i;
            }
        }
        std::vector<MascheraColonna> prova = migliore;
        prova.erase(prova.begin() + static_cast<std::ptrdiff_t>(quale));
        // A move walks the sets one swap changes and looks at every column.
        const uint64_t costo = 2 * Binomiale(p.k - 1, p.g - 1) * Binomiale(p.n - p.k - 1, p.e - p.g) + prova.size() + 1;
        // An attempt gets at most an eighth of the budget, and a number of moves in
        // proportion to the sets to cover: past that, more moves rarely help.
        const uint64_t mosseMassime = std::max<uint64_t>(200'000, 100 * DimensioneUniverso(p));
        OpzioniRicottura o{std::max<uint64_t>(1, std::min(std::min(lavoro - speso, lavoro / 8) / costo, mosseMassime)),
                           TemperaturaTentativo(tentativo++)};
        uint64_t mosse = 0;
        const bool riuscita = Ricottura(p, prova, caso, o, av, &mosse);
        speso += mosse * costo + migliore.size() * DimensioneSfera(p);
        if (riuscita) {
            TogliDoppie(prova);
            migliore = TogliRidondanti(p, std::move(prova), caso);
            falliti = 0;
        } else {
            ++falliti;
        }
    }
    return migliore;
}

void TogliDoppie(std::vector<MascheraColonna>& colonne) {
    std::unordered_set<MascheraColonna> viste;
    std::vector<MascheraColonna> restano;
    for (MascheraColonna c : colonne)
        if (viste.insert(c).second) restano.push_back(c);
    colonne = std::move(restano);
}

void CompletaColonne(const ProblemaCopertura& p, std::vector<MascheraColonna>& colonne, size_t quante, Casuale& caso) {
    if (Binomiale(p.n, p.k) < quante) throw std::invalid_argument("troppe colonne per il pronostico");
    std::unordered_set<MascheraColonna> viste(colonne.begin(), colonne.end());
    const MascheraColonna tutte = Tutte(p.n);
    while (colonne.size() < quante) {
        MascheraColonna c = 0;
        while (std::popcount(c) < p.k) c |= MascheraColonna{1} << BitCasuale(tutte & ~c, caso);
        if (viste.insert(c).second) colonne.push_back(c);
    }
}

std::vector<MascheraColonna> Steiner3_6_22() {
    // The cyclic Golay code of length 23: the multiples of 1 + x^2 + x^4 + x^5 + x^6 + x^10 + x^11,
    // extended by a parity coordinate (22).
    constexpr uint32_t generatore = 0xC75;
    std::vector<MascheraColonna> colonne;
    for (uint32_t m = 0; m < 4096; ++m) {
        uint32_t parola = 0;
        for (int i = 0; i < 12; ++i)
            if ((m >> i) & 1U) parola ^= generatore << i;
        if (std::popcount(parola) % 2 == 1) parola |= uint32_t{1} << 23;
        // Words of weight 8 through coordinates 22 and 23.
        const uint32_t fisse = (uint32_t{1} << 22) | (uint32_t{1} << 23);
        if (std::popcount(parola) == 8 && (parola & fisse) == fisse) colonne.push_back(parola & ~fisse);
    }
    OrdinaColonne(colonne);
    return colonne;
}

std::vector<MascheraColonna> UnisciMeta(const std::vector<MascheraColonna>& primi, int a,
                                        const std::vector<MascheraColonna>& secondi, int n) {
    std::vector<MascheraColonna> c;
    if (a >= 6) {
        c = primi;
    } else if (a >= 3) {
        c.push_back(Tutte(a) | (Tutte(6 - a) << a));
    }
    for (MascheraColonna s : secondi) c.push_back(s << a);
    for (MascheraColonna x : c)
        if ((x & ~Tutte(n)) != 0 || std::popcount(x) != 6) throw std::invalid_argument("colonna fuori dal pronostico");
    TogliDoppie(c);
    return c;
}

uint64_t SemeDi(uint64_t seme, uint64_t a, uint64_t b, uint64_t c) {
    // splitmix64 over the pieces.
    uint64_t x = seme;
    for (uint64_t v : {a, b, c}) {
        x += 0x9E3779B97F4A7C15ULL + v;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        x ^= x >> 31;
    }
    return x;
}

void OrdinaColonne(std::vector<MascheraColonna>& colonne) {
    std::sort(colonne.begin(), colonne.end(), [](MascheraColonna a, MascheraColonna b) {
        const MascheraColonna d = a ^ b;
        return d != 0 && (a & d & (~d + 1)) != 0;
    });
}

}  // namespace qn
