#include "superenalotto/AnalisiColonne.h"

#include <algorithm>
#include <limits>

namespace qn {

MisureColonna MisuraColonna(const std::array<uint8_t, 6>& numeri) {
    MisureColonna m;
    int precedente = 0;
    for (uint8_t n : numeri) {
        m.somma += n;
        if (n % 2 == 0) ++m.pari;
        if (precedente > 0 && precedente == n - 1) ++m.consecutivi;
        precedente = n;
    }
    return m;
}

std::string TestoPariDispari(int pari) { return std::to_string(pari) + " - " + std::to_string(6 - pari); }

namespace {

// Last hit (position among the analysed draws, 0 = none) and longest gap so far of one
// class: the historic delay is the longest gap, the open run at the end included.
struct Traccia {
    int32_t ultima = 0;
    int32_t gapMassimo = 0;
    int32_t sortite = 0;
    void colpita(int32_t t) {
        gapMassimo = std::max(gapMassimo, t - 1 - ultima);
        ultima = t;
        ++sortite;
    }
    ClasseAnalisi chiudi(int32_t n) const {
        ClasseAnalisi c;
        c.ritardo = n - ultima;
        c.sortite = sortite;
        c.storico = std::max(gapMassimo, c.ritardo);
        return c;
    }
};

}  // namespace

AnalisiColonne AnalizzaColonne(const IstantaneaSuper& s, int32_t primaRiga) {
    AnalisiColonne a;
    const int32_t n = s.quante();
    primaRiga = std::clamp<int32_t>(primaRiga, 1, std::max<int32_t>(n, 1));
    std::array<Traccia, 7> pd{};
    std::array<Traccia, 6> cons{};
    std::array<Traccia, SommaMassima - SommaMinima + 1> somme{};
    if (n > 0) a.misure.resize(static_cast<std::size_t>(n - primaRiga + 1));
    int32_t t = 0;
    for (int32_t i = primaRiga; i <= n; ++i) {
        if (!s.analizzabile(i)) continue;
        const MisureColonna m = MisuraColonna(s.estrazione(i).numeri);
        a.misure[static_cast<std::size_t>(i - primaRiga)] = m;
        ++t;
        pd[static_cast<std::size_t>(m.pari)].colpita(t);
        cons[static_cast<std::size_t>(m.consecutivi)].colpita(t);
        // A sum outside 21..525 comes only from a line with a repeated number: it is shown
        // in the list but has no class.
        if (m.somma >= SommaMinima && m.somma <= SommaMassima)
            somme[static_cast<std::size_t>(m.somma - SommaMinima)].colpita(t);
    }
    a.analizzate = t;
    for (std::size_t k = 0; k < pd.size(); ++k) a.pariDispari[k] = pd[k].chiudi(t);
    for (std::size_t k = 0; k < cons.size(); ++k) a.consecutivi[k] = cons[k].chiudi(t);
    for (std::size_t k = 0; k < somme.size(); ++k) a.somme[k] = somme[k].chiudi(t);
    return a;
}

std::vector<RigaSomma> RigheSomme(const AnalisiColonne& a) {
    std::vector<RigaSomma> r;
    r.reserve(a.somme.size());
    for (std::size_t k = 0; k < a.somme.size(); ++k) r.push_back({SommaMinima + static_cast<int>(k), a.somme[k]});
    return r;
}

void OrdinaSomme(std::vector<RigaSomma>& righe, int colonna, bool crescente) {
    auto chiave = [colonna](const RigaSomma& r) -> int64_t {
        switch (colonna) {
            case 0: return r.somma;
            case 1: return r.c.ritardo;
            case 2: return r.c.sortite > 0 ? r.c.storico : std::numeric_limits<int64_t>::max();
            default: return r.c.sortite;
        }
    };
    if (crescente)
        std::stable_sort(righe.begin(), righe.end(), [&](const RigaSomma& x, const RigaSomma& y) { return chiave(x) < chiave(y); });
    else
        std::stable_sort(righe.begin(), righe.end(), [&](const RigaSomma& x, const RigaSomma& y) { return chiave(x) > chiave(y); });
}

}  // namespace qn
