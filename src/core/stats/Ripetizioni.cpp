/*
 * Measures, wheel by wheel, how often numbers of one draw come out again in the next one compared,
 * and lays the results out as a grid. CalcolaRipetizioni stores its counters by wheel, at index
 * wheel - 1, and they stay in that order. OrdinaRipetizioni rearranges only a separate list of
 * wheel numbers, which the filled grid then follows row by row. The filled grid starts from the
 * empty one, so headings and sizes are set in one place.
 */
#include "stats/Ripetizioni.h"

#include <algorithm>

namespace qn {

namespace {

constexpr const char* Titoli[] = {"Ritardo", "Storico", "Sortite"};

// Two or more numbers in the set.
bool AlmenoDue(Maschera90 m) {
    // x & (x - 1) clears the lowest set bit, so it is non-zero only with two or more bits: 6 & 5
    // leaves 4, while 4 & 3 leaves 0. The last test covers one number in each half.
    return (m.basso & (m.basso - 1)) != 0 || (m.alto & (m.alto - 1)) != 0 || (m.basso != 0 && m.alto != 0);
}

}  // namespace

RisultatoRipetizioni CalcolaRipetizioni(const Istantanea& s, int32_t inizio, int32_t fine, TipoRipetizione tipo,
                                        Avanzamento& av) {
    RisultatoRipetizioni ris;
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    if (fine < inizio) return ris;
    av.ImpostaMassimo(fine + 1 - inizio);

    // The numbers each wheel had in the draw it is compared with (empty: none).
    std::array<Maschera90, NumeroRuote + 1> precedente{};
    auto estratta = [&](int32_t k, int w) { return s.estrazione(k).Numeri[w - 1][0] != 0; };
    // The first draw of the range serves only as a base for comparison and adds nothing to the
    // delays.
    for (int w = 1; w <= NumeroRuote; ++w)
        if (estratta(inizio, w)) precedente[w] = s.maschera(inizio, w);

    for (int32_t p = inizio + 1; p <= fine; ++p) {
        av.Passo(p + 1 - inizio);
        for (int w = 1; w <= NumeroRuote; ++w) {
            const bool drawn = estratta(p, w);
            const Maschera90 m = drawn ? s.maschera(p, w) : Maschera90{};
            if (drawn) {
                auto& r = ris.ruote[w - 1];
                // Raised before the test, so a run includes the draw that ends it: two misses and
                // then a repetition give 3, which goes to `storico` before the delay returns to 0.
                // Draws without this wheel do not count.
                ++r.ritardo;
                const Maschera90 comuni = m & precedente[w];
                if (tipo == TipoRipetizione::Estratto ? !comuni.vuota() : AlmenoDue(comuni)) {
                    r.storico = std::max(r.storico, r.ritardo);
                    r.ritardo = 0;
                    ++r.sortite;
                }
                // For types other than Estratto this set survives draws in which the wheel is
                // missing, so the next comparison is with the wheel's own last draw.
                precedente[w] = m;
            } else if (tipo == TipoRipetizione::Estratto) {
                // An extract repeats only from the draw just before.
                precedente[w] = {};
            }
        }
    }
    return ris;
}

void OrdinaRipetizioni(std::array<int, NumeroRuote>& ruote, const RisultatoRipetizioni& r, ColonnaRipetizioni colonna,
                       bool crescente) {
    // Wheel numbers run from 1 to NumeroRuote. The Ruota column gives the same key to all, so
    // sorting by it leaves the list in the order it arrived.
    auto chiave = [&](int ruota) -> int32_t {
        const RipetizioniRuota& v = r.ruote[static_cast<std::size_t>(ruota - 1)];
        switch (colonna) {
            case ColonnaRipetizioni::Ruota: return 0;
            case ColonnaRipetizioni::Ritardo: return v.ritardo;
            case ColonnaRipetizioni::Storico: return v.storico;
            case ColonnaRipetizioni::Sortite: return v.sortite;
        }
        return 0;
    };
    // Stable, with strict comparisons both ways, so wheels with equal values keep their incoming
    // order whether rising or falling.
    std::stable_sort(ruote.begin(), ruote.end(),
                     [&](int a, int b) { return crescente ? chiave(a) < chiave(b) : chiave(a) > chiave(b); });
}

TabellaCelle TabellaRipetizioni() {
    TabellaCelle t(2 + NumeroRuote, 4);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.larghezze.assign(4, 2100);
    t.altezze.assign(std::size_t(t.righe), 400);
    t.allineamenti.assign(4, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {true};
    t(0, 0) = t(1, 0) = " ";
    for (int c = 1; c < 4; ++c) {
        t(0, c) = "Ripetizioni per Ritardo / Ritardo Storico / Sortite";
        t.at(0, c).punti = 10;
        t(1, c) = std::string(Titoli[c - 1]) + " =";
    }
    for (int w = 1; w <= NumeroRuote; ++w) {
        t(w + 1, 0) = NomiRuoteEstesi()[std::size_t(w)];
        t.at(w + 1, 0).punti = 14;
        for (int c = 1; c < 4; ++c) t.at(w + 1, c).sfondo = ColoriCelle::GrigioChiaro;
    }
    return t;
}

TabellaCelle TabellaRipetizioni(const RisultatoRipetizioni& r, const std::array<int, NumeroRuote>& ruote,
                                ColoreRGB colore, const OrdineColonne& ordine) {
    TabellaCelle t = TabellaRipetizioni();
    // A negative column means no sort order is set, and the plain headings ending in "=" stay.
    if (ordine.colonna >= 0) {
        t(1, 0) = SegnoColonna(ordine, 0);
        for (int c = 1; c < 4; ++c) t(1, c) = std::string(Titoli[c - 1]) + " " + std::string(SegnoColonna(ordine, c));
    }
    for (int k = 0; k < NumeroRuote; ++k) {
        const int riga = k + 2;
        // Row k + 2 shows the wheel listed at k: if ruote[0] is 4, the first data row takes its
        // name and figures from wheel 4, stored at r.ruote[3].
        const int ruota = ruote[std::size_t(k)];
        const RipetizioniRuota& v = r.ruote[std::size_t(ruota - 1)];
        t(riga, 0) = NomiRuoteEstesi()[std::size_t(ruota)];
        const int32_t cifre[] = {v.ritardo, v.storico, v.sortite};
        for (int c = 1; c < 4; ++c) {
            CellaTabella& x = t.at(riga, c);
            x.testo = std::to_string(cifre[c - 1]);
            x.valore = cifre[c - 1];
            x.colore = colore;
        }
        if (v.evidenziato()) t.at(riga, 2).sfondo = ColoriCelle::Ciano;
    }
    return t;
}

}  // namespace qn
