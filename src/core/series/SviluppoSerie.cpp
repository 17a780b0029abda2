#include "series/SviluppoSerie.h"

#include <algorithm>
#include <stdexcept>

#include "series/PassaggioSerie.h"
#include "series/TabellaCoppie.h"

namespace qn {

bool DimensioneSviluppata(int n, int k) {
    if (k < 2 || k > 7 || n < 3 || n > 20) return false;
    if (k <= 5) return n >= k + 1;
    if (k == 6) return n >= 7 && n <= 15;
    return n >= 8 && n <= 12;
}

int DimensioneMassimaPer(int n) {
    int m = 0;
    for (int k = 2; k <= 7; ++k)
        if (DimensioneSviluppata(n, k)) m = k;
    return m;
}

namespace {

// Enumerates the k-subsets of 0..n-1 in lexicographic order, keeping for each prefix the
// newest draw over the pairs inside it, so that each sub-group costs k - 1 look-ups.
void enumera(const TabellaCoppie& t, int n, int k, int32_t fine, std::vector<RigaSviluppo>& righe) {
    righe.clear();
    righe.reserve(static_cast<std::size_t>(Combinazioni(n, k)));
    std::array<int, DimensioneMassimaSviluppo> p{};
    std::array<int32_t, DimensioneMassimaSviluppo + 1> massimo{};  // massimo[l]: newest over pairs of p[0..l-1]
    massimo[0] = t.Mai();
    int livello = 0;
    p[0] = -1;
    while (livello >= 0) {
        ++p[livello];
        if (p[livello] > n - (k - livello)) {
            --livello;
            continue;
        }
        int32_t m = livello == 0 ? t.Mai() : massimo[livello];
        for (int q = 0; q < livello; ++q) m = std::max(m, t.Ultima(p[q], p[livello]));
        massimo[livello + 1] = m;
        if (livello + 1 == k) {
            RigaSviluppo r;
            r.ritardo = fine - m;
            for (int q = 0; q < k; ++q) r.posizioni[q] = static_cast<uint8_t>(p[q]);
            righe.push_back(r);
        } else {
            ++livello;
            p[livello] = p[livello - 1];
        }
    }
}

}  // namespace

RisultatoSviluppo SviluppaSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, int ruota,
                                Avanzamento& av) {
    const int n = static_cast<int>(numeri.size());
    if (n < MinimoNumeriSviluppo || n > 20) throw std::invalid_argument("la serie deve avere da 3 a 20 numeri");
    if (ruota < 1 || ruota > NumeroRuote + 1) throw std::invalid_argument("ruota non valida");
    RisultatoSviluppo r;
    r.numeri = numeri;
    r.span = span;
    r.ruota = ruota;
    const int prima = ruota == NumeroRuote + 1 ? 1 : ruota;
    const int ultima = ruota == NumeroRuote + 1 ? NumeroRuote : ruota;
    av.ImpostaMassimo(span.quante());
    const TabellaCoppie t = CalcolaTabellaCoppie(s, span, numeri, prima, ultima, &av);
    for (int k = 2; k <= DimensioneMassimaSviluppo; ++k) {
        if (!DimensioneSviluppata(n, k)) continue;
        GrigliaSviluppo g;
        g.dimensione = k;
        enumera(t, n, k, span.fine, g.righe);
        OrdinaSviluppo(g.righe, true);
        r.griglie.push_back(std::move(g));
    }
    av.ImpostaPosizione(span.quante());
    return r;
}

std::string TestoSottogruppo(const std::vector<int>& numeri, const RigaSviluppo& riga, int dimensione) {
    std::string t;
    for (int q = 0; q < dimensione; ++q) {
        if (q) t += '-';
        t += std::to_string(numeri[riga.posizioni[q]]);
    }
    return t;
}

TabellaCelle CelleSviluppo(const std::vector<int>& numeri, const GrigliaSviluppo& griglia) {
    TabellaCelle t(static_cast<int>(griglia.righe.size()), 2);
    for (std::size_t i = 0; i < griglia.righe.size(); ++i) {
        const int r = static_cast<int>(i);
        t(r, 0) = std::to_string(griglia.righe[i].ritardo);
        t(r, 1) = TestoSottogruppo(numeri, griglia.righe[i], griglia.dimensione);
    }
    return t;
}

void OrdinaSviluppo(std::vector<RigaSviluppo>& righe, bool decrescente) {
    if (decrescente)
        std::stable_sort(righe.begin(), righe.end(),
                         [](const RigaSviluppo& a, const RigaSviluppo& b) { return a.ritardo > b.ritardo; });
    else
        std::stable_sort(righe.begin(), righe.end(),
                         [](const RigaSviluppo& a, const RigaSviluppo& b) { return a.ritardo < b.ritardo; });
}

std::string NomeDimensione(int k) {
    static const char* nomi[] = {"Ambo", "Terzina", "Quartina", "Cinquina", "Sestina", "Settina"};
    return k >= 2 && k <= 7 ? nomi[k - 2] : std::string();
}

std::string IntestazioneSviluppo(int k, StatoOrdine stato) {
    switch (stato) {
        case StatoOrdine::Decrescente: return NomeDimensione(k) + " \xC2\xBB";
        case StatoOrdine::Crescente: return NomeDimensione(k) + " \xC2\xAB";
        case StatoOrdine::Iniziale: break;
    }
    return NomeDimensione(k) + " =";
}

int LarghezzaSottogruppo(int k) {
    static const int l[] = {1100, 1100, 1250, 1500, 1750, 1950};
    return k >= 2 && k <= 7 ? l[k - 2] : 1100;
}

std::string TitoloSviluppo(int ruota, const Data& aggiornamento) {
    if (ruota >= 1 && ruota <= NumeroRuote)
        return "Reruderu Serie per la Ruota di " + NomiRuoteStandard()[ruota] + " aggiornato al : " +
               TestoDataSerie(aggiornamento);
    return "Reruderu Serie per Tutte le Ruote aggiornato al : " + TestoDataSerie(aggiornamento);
}

}  // namespace qn
