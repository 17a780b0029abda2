/*
 * Sorts the delays of wheel numbers into bands and lays the results out as grids. MuoviLimite and
 * CambiaFascia take the bands by value and return the changed copy. FasciaDiRitardo is the single
 * rule that places a delay: ContaFasce, which walks the draws itself, and DettaglioFasceRuota,
 * which reads a ready board, both go through it. Bands and wheels are numbered from 1, leaving
 * slot 0 of their arrays unused.
 */
#include "boards/FasceRitardo.h"

#include <algorithm>
#include <string>

namespace qn {

LimitiFasce MuoviLimite(LimitiFasce l, int indice, int valore) {
    if (indice < 0 || indice > 4) return l;
    auto& L = l.limite;
    L[std::size_t(indice)] = std::clamp(valore, MinimoLimite(indice), MassimoLimite(indice));
    // Limit 1 moved to 90 in 5, 17, 40, 80, 100 gives 5, 90, 91, 92, 100. A pushed limit stays in
    // range because the range of limit k + 1 lies one above that of limit k.
    for (std::size_t j = std::size_t(indice); j < 4; ++j)
        if (L[j] >= L[j + 1]) L[j + 1] = L[j] + 1;
    for (std::size_t j = std::size_t(indice); j > 0; --j)
        if (L[j - 1] >= L[j]) L[j - 1] = L[j] - 1;
    return l;
}

std::array<std::string, MassimoFasce> DidascalieFasce(const LimitiFasce& l) {
    std::array<std::string, MassimoFasce> c;
    const int n = std::clamp(l.attive, MinimoFasce, MassimoFasce);
    const auto& L = l.limite;
    c[0] = "Da " + std::to_string(MinimoLimite(0)) + " a " + std::to_string(L[0]);
    for (int k = 2; k <= n - 1; ++k)
        c[std::size_t(k - 1)] = "Da " + std::to_string(L[std::size_t(k - 2)] + 1) + " a " + std::to_string(L[std::size_t(k - 1)]);
    c[std::size_t(n - 1)] = "Oltre " + std::to_string(L[std::size_t(n - 2)]);
    return c;
}

LimitiFasce CambiaFascia(LimitiFasce l, int indice, bool spuntata) {
    if (indice <= 0 || indice > 4) return l;
    // With four bands, boxes 0 to 2 are ticked: ticking 3 gives five bands, ticking 4 changes
    // nothing.
    if (FasciaSpuntata(l, indice) == spuntata) return l;
    // On only right above the last active band, off only when it is the last one.
    if (spuntata && l.attive == indice + 1) l.attive = indice + 2;
    else if (!spuntata && l.attive == indice + 2) l.attive = indice + 1;
    return l;
}

int FasciaDiRitardo(const LimitiFasce& l, int32_t ritardo) {
    const int n = std::clamp(l.attive, MinimoFasce, MassimoFasce);
    // The limits increase, so the first one that reaches the delay decides: with the default
    // limits 17 falls in band 2, 18 in band 3 and 101 in band 6.
    for (int k = 1; k < n; ++k)
        if (ritardo <= l.limite[std::size_t(k - 1)]) return k;
    return n;
}

ConteggiFasce ContaFasce(const Istantanea& s, int32_t estrazione, const LimitiFasce& l) {
    ConteggiFasce c{};
    estrazione = std::min(estrazione, s.ultimo);
    for (int w = 1; w <= NumeroRuote; ++w) {
        Maschera90 contati;
        int32_t ritardo = 0;
        for (int32_t i = estrazione; i >= s.primo && ritardo < PassiContaFasce; --i, ++ritardo) {
            const EstrazioneFlusso e = FlussoRuota(s, i, w);
            // The walk of every number not yet met ends at a draw without the wheel.
            if (!e.estratta()) break;
            for (int16_t n : e.numeri) {
                // Going back in time, the first meeting is the latest outing, so a number already
                // met must not be counted again with a larger delay.
                if (n < 1 || n > 90 || contati.contiene(n)) continue;
                contati.aggiungi(n);
                ++c[std::size_t(w)][std::size_t(FasciaDiRitardo(l, ritardo))];
            }
        }
    }
    return c;
}

int DettaglioFasce::righe() const {
    std::size_t piu = 0;
    for (const auto& fascia : numeri)
        for (const auto& colonna : fascia) piu = std::max(piu, colonna.size());
    return std::max(3, 2 + int(piu));
}

DettaglioFasce DettaglioFasceRuota(const TabelloneRuota& t, const LimitiFasce& l) {
    DettaglioFasce d;
    // Numbers by increasing delay; one delay holds at most one number per position.
    std::array<int, 90> ordine{};
    int quanti = 0;
    // A negative delay keeps the number out of the lists.
    for (int n = 1; n <= 90; ++n)
        if (t.ritardo[std::size_t(n)] >= 0) ordine[std::size_t(quanti++)] = n;
    std::sort(ordine.begin(), ordine.begin() + quanti,
              [&](int a, int b) { return t.ritardo[std::size_t(a)] < t.ritardo[std::size_t(b)]; });
    for (int i = 0; i < quanti; ++i) {
        const int n = ordine[std::size_t(i)];
        const int f = FasciaDiRitardo(l, t.ritardo[std::size_t(n)]);
        d.numeri[std::size_t(f)][std::size_t(t.posizione[std::size_t(n)])].push_back(n);
    }
    return d;
}

TabellaCelle CelleConteggiFasce(const ConteggiFasce& c, int fasce) {
    TabellaCelle t(NumeroRuote, std::max(fasce, 0));
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int b = 1; b <= fasce; ++b) t(w - 1, b - 1) = std::to_string(c[std::size_t(w)][std::size_t(b)]);
    return t;
}

TabellaCelle CelleDettaglioFasce(const DettaglioFasce& d, const LimitiFasce& l, ColoreRGB chiaro, ColoreRGB rilievo) {
    // Pass the same limits that built d, with attive within 2..6: it sets the column count
    // directly, and lists of bands above it are not shown.
    const int n = l.attive;
    TabellaCelle t(d.righe() - 2, 5 * n + 1);
    for (int r = 0; r < t.righe; ++r) t(r, 0) = std::to_string(r + 1);
    for (int b = 1; b <= n; ++b)
        for (int p = 0; p < 5; ++p) {
            const int c = 5 * (b - 1) + p + 1;
            const auto& numeri = d.numeri[std::size_t(b)][std::size_t(p)];
            for (std::size_t i = 0; i < numeri.size(); ++i) t(int(i), c) = std::to_string(numeri[i]);
            // Painted for the full height, so a short list still has its band's background below
            // it.
            for (int r = 0; r < t.righe; ++r) t.at(r, c).sfondo = b % 2 == 1 ? chiaro : rilievo;
        }
    return t;
}

}  // namespace qn
