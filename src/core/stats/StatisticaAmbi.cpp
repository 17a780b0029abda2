/*
 * Computes statistics on pairs of numbers over a range of draws and formats the results as grid
 * cells. Both calculations check their arguments, limit the range, walk it once while filling
 * tables of last outing and count, then build rows that are sorted by delay and numbered in
 * posizione. The sorting functions reorder those rows later and lean on posizione, so they need
 * rows that a calculation has already numbered. For a single pair, ElencoSortiteAmbo lists the
 * outings and PresenzeAmbo counts the numbers found in that list.
 */
#include "stats/StatisticaAmbi.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qn {

namespace {

struct Ruote {
    int prima, ultima;
};
// Gives inclusive wheel bounds, so one loop serves both cases: 3 becomes {3, 3} and RuotaTutte
// becomes {1, NumeroRuote}. It does no check of its own; callers run ControllaRuota first.
Ruote RuoteScelte(int ruota) { return ruota == RuotaTutte ? Ruote{1, NumeroRuote} : Ruote{ruota, ruota}; }

// The distinct numbers of a drawn wheel, ascending (at most five).
int NumeriDistinti(Maschera90 m, std::array<int, NumeriPerRuota>& numeri) {
    int k = 0;
    m.perOgni([&](int x) {
        // The bound keeps a mask with more numbers than the array holds from writing past its end.
        // Entries from k onwards keep values of an earlier wheel, so callers must read only the
        // first k.
        if (k < NumeriPerRuota) numeri[k++] = x;
    });
    return k;
}

}  // namespace

std::string TestoAmbo(int primo, int secondo) { return DueCifre(primo) + "-" + DueCifre(secondo); }

RisultatoAmbi CalcolaStatisticaAmbi(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, Avanzamento& av) {
    ControllaRuota(ruota);
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    // The maximum equals the number of steps reported below: for draws 101 to 110 it is 10 and
    // Passo runs from 1 to 10.
    av.ImpostaMassimo(iv.quante());
    const Ruote ruote = RuoteScelte(ruota);

    // By a * 91 + b with a < b: the index of the last outing (0: none) and the outings.
    // A wheel's pairs are formed from its distinct numbers, so a damaged record that lists
    // a number twice neither forms a pair of a number with itself nor counts a pair twice.
    std::vector<int32_t> ultimo(91 * 91, 0), sortite(91 * 91, 0);
    std::array<int, NumeriPerRuota> numeri{};
    for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
        av.Passo(i - iv.inizio + 1);
        for (int w = ruote.prima; w <= ruote.ultima; ++w) {
            if (!RuotaEstratta(s, i, w)) continue;
            const int k = NumeriDistinti(s.maschera(i, w), numeri);
            for (int p = 0; p < k; ++p)
                for (int q = p + 1; q < k; ++q) {
                    // The numbers come in ascending order, so p < q gives the smaller one first
                    // and each pair has one cell. As b stays below 91 no two pairs collide: (5,
                    // 12) goes to 467, and the highest, (89, 90), to 8189 of 8281.
                    const int c = numeri[p] * 91 + numeri[q];
                    // Draws are visited in ascending order, so plain overwriting leaves the latest
                    // one. Two wheels of the same draw write the same index but add 2 to the
                    // outings.
                    ultimo[c] = i;
                    ++sortite[c];
                }
        }
    }

    RisultatoAmbi r;
    r.ruota = ruota;
    r.inizio = iv.inizio;
    r.fine = iv.fine;
    r.righe.reserve(NumeroAmbi);
    // The two loops yield 89 + 88 + ... + 1 = 4005 pairs, which is NumeroAmbi; the numbering loop
    // below relies on that count.
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            const int c = a * 91 + b;
            // With the range 101 to 110, a pair last out in draw 107 gets delay 3 and one never
            // out gets 10. An outing in the first draw gives 9, so a pair never out still ranks
            // above it.
            r.righe.push_back({0, a, b, ultimo[c] > 0 ? iv.fine - ultimo[c] : iv.quante(), sortite[c]});
        }
    // Largest delay first; equal delays in the order of the pairs.
    std::sort(r.righe.begin(), r.righe.end(), [](const StatisticaAmbo& x, const StatisticaAmbo& y) {
        // No two rows hold the same pair, so the comparison never ends in a tie and the unstable
        // sort still gives one fixed order.
        if (x.ritardo != y.ritardo) return x.ritardo > y.ritardo;
        return x.primo != y.primo ? x.primo < y.primo : x.secondo < y.secondo;
    });
    // The rank is stored in the row itself, which lets OrdinaAmbi come back to this order without
    // computing again.
    for (int k = 0; k < NumeroAmbi; ++k) r.righe[k].posizione = k + 1;
    return r;
}

// Sorts the rows in place and leaves posizione untouched, so the orders can be applied one after
// another in any sequence.
void OrdinaAmbi(std::vector<StatisticaAmbo>& righe, OrdineAmbi ordine) {
    switch (ordine) {
        case OrdineAmbi::Sortite:
            std::stable_sort(righe.begin(), righe.end(), [](const StatisticaAmbo& x, const StatisticaAmbo& y) {
                return x.sortite != y.sortite ? x.sortite > y.sortite : x.posizione < y.posizione;
            });
            break;
        case OrdineAmbi::Ritardo:
            std::stable_sort(righe.begin(), righe.end(),
                      [](const StatisticaAmbo& x, const StatisticaAmbo& y) { return x.posizione < y.posizione; });
            break;
        case OrdineAmbi::Elemento:
            std::stable_sort(righe.begin(), righe.end(), [](const StatisticaAmbo& x, const StatisticaAmbo& y) {
                // Both numbers descend: (89, 90), then (88, 90), then (88, 89).
                return x.primo != y.primo ? x.primo > y.primo : x.secondo > y.secondo;
            });
            break;
    }
}

// Does for one head number what CalcolaStatisticaAmbi does for all pairs, but a table indexed by
// the other number is enough, since one member of the pair is fixed.
RisultatoAmbiTesta CalcolaAmbiCapogioco(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capogioco,
                                        Avanzamento& av) {
    ControllaRuota(ruota);
    ControllaNumero(capogioco);
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    av.ImpostaMassimo(iv.quante());
    const Ruote ruote = RuoteScelte(ruota);

    // By the other number: the index of the last outing with the head number (0: none), the outings.
    std::array<int32_t, 91> ultimo{}, sortite{};
    for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
        av.Passo(i - iv.inizio + 1);
        // Mask 0 stands for the whole draw here: without the head number in it, no wheel is looked
        // at. Progress is reported before this test so that skipped draws count as steps too.
        if (!s.maschera(i, 0).contiene(capogioco)) continue;
        for (int w = ruote.prima; w <= ruote.ultima; ++w) {
            const Maschera90 m = s.maschera(i, w);
            // The head number may be in the draw but on another wheel, so each chosen wheel is
            // tested again.
            if (!RuotaEstratta(s, i, w) || !m.contiene(capogioco)) continue;
            m.perOgni([&](int y) {
                // Leaves out the head number, which would otherwise be paired with itself. For
                // head 7 and a wheel with 7, 15 and 33, only the entries 15 and 33 change.
                if (y == capogioco) return;
                ultimo[y] = i;
                ++sortite[y];
            });
        }
    }

    RisultatoAmbiTesta r;
    r.ruota = ruota;
    r.capogioco = capogioco;
    r.inizio = iv.inizio;
    r.fine = iv.fine;
    r.righe.reserve(89);
    for (int y = 1; y <= 90; ++y) {
        if (y == capogioco) continue;
        AmboTesta a;
        a.capogioco = capogioco;
        a.altro = y;
        a.sortite = sortite[y];
        a.indiceUltimaSortita = ultimo[y];
        // When the pair never came out, the date keeps its default and index 0 marks the case for
        // the text functions below.
        if (ultimo[y] > 0) {
            a.ritardo = iv.fine - ultimo[y];
            a.dataUltimaSortita = s.data(ultimo[y]);
        } else {
            a.ritardo = iv.quante();
        }
        r.righe.push_back(a);
    }
    // Rows were added by ascending other number, and the stable sort keeps that order among equal
    // delays.
    std::stable_sort(r.righe.begin(), r.righe.end(),
                     [](const AmboTesta& x, const AmboTesta& y) { return x.ritardo > y.ritardo; });
    for (std::size_t k = 0; k < r.righe.size(); ++k) r.righe[k].posizione = static_cast<int>(k) + 1;
    return r;
}

std::string TestoUltimaSortita(const AmboTesta& a) {
    return a.indiceUltimaSortita > 0 ? TestoDataEstrazione(a.dataUltimaSortita) : std::string(TestoMaiUscito);
}

std::string TestoIndiceUltimaSortita(const AmboTesta& a) {
    return a.indiceUltimaSortita > 0 ? std::to_string(a.indiceUltimaSortita) : std::string(" -- ");
}

void OrdinaAmbiCapogioco(std::vector<AmboTesta>& righe, OrdineAmbiTesta ordine) {
    switch (ordine) {
        case OrdineAmbiTesta::Sortite:
            std::stable_sort(righe.begin(), righe.end(), [](const AmboTesta& x, const AmboTesta& y) {
                return x.sortite != y.sortite ? x.sortite > y.sortite : x.posizione < y.posizione;
            });
            break;
        case OrdineAmbiTesta::Ritardo:
            std::stable_sort(righe.begin(), righe.end(),
                      [](const AmboTesta& x, const AmboTesta& y) { return x.posizione < y.posizione; });
            break;
        case OrdineAmbiTesta::Elemento:
            std::stable_sort(righe.begin(), righe.end(),
                      [](const AmboTesta& x, const AmboTesta& y) { return x.altro < y.altro; });
            break;
    }
}

ElencoUscite ElencoSortiteAmbo(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int capogioco,
                               int altro) {
    ControllaRuota(ruota);
    ControllaNumero(capogioco);
    ControllaNumero(altro);
    // Two equal numbers would leave a single number in the mask below, and every outing of that
    // number would pass for an outing of the pair.
    if (capogioco == altro) throw std::invalid_argument("ambo di due numeri uguali");
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    const Ruote ruote = RuoteScelte(ruota);
    Maschera90 ambo;
    ambo.aggiungi(capogioco);
    ambo.aggiungi(altro);

    ElencoUscite r;
    r.titolo = "Abbinamenti con " + std::to_string(altro);
    for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
        // A quick test on the whole draw, necessary but not sufficient: with 7 on one wheel and 45
        // on another it passes, and the test on each wheel then rejects the draw.
        if (!s.maschera(i, 0).include(ambo)) continue;
        const auto& rec = s.estrazione(i);
        for (int w = ruote.prima; w <= ruote.ultima; ++w)
            if (RuotaEstratta(s, i, w) && s.maschera(i, w).include(ambo))
                r.uscite.push_back({i, rec.data(), w, rec.Numeri[w - 1]});
    }
    r.righe.reserve(r.uscite.size());
    // Lines are built in the order of uscite, so both vectors share their indices.
    for (const auto& u : r.uscite) r.righe.push_back(RigaUscita(u));
    return r;
}

// The list must have been made for the same pair: both numbers are left out of the counts, and
// volte in the subtitle is simply the length of the list.
ReportPresenze PresenzeAmbo(const ElencoUscite& elenco, int capogioco, int altro) {
    ControllaNumero(capogioco);
    ControllaNumero(altro);
    Maschera90 esclusi;
    esclusi.aggiungi(capogioco);
    esclusi.aggiungi(altro);
    ReportPresenze r = ContaPresenze(elenco.uscite, esclusi);
    r.titolo = "Analisi Presenze con Abbinamento " + std::to_string(altro) + "-" + std::to_string(capogioco);
    r.sottotitolo = "Abbinato " + std::to_string(r.volte) + " volte";
    return r;
}

namespace {

void NumeroCella(CellaTabella& x, int64_t v, bool marcata) {
    x.testo = std::to_string(v);
    x.valore = v;
    if (marcata) {
        x.sfondo = ColoriCelle::Grigio;
        x.colore = ColoriCelle::Bianco;
    }
}

}  // namespace

TabellaCelle CelleAmbi(const std::vector<StatisticaAmbo>& righe) {
    TabellaCelle t(static_cast<int>(righe.size()), 4);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = static_cast<int>(k);
        const StatisticaAmbo& e = righe[k];
        NumeroCella(t.at(r, 0), e.posizione, false);
        NumeroCella(t.at(r, 1), e.ritardo, false);
        t(r, 2) = TestoAmbo(e.primo, e.secondo);
        // The larger number is below 100, so comparing these values compares the pairs: (5, 12)
        // gives 512 and (5, 90) gives 590, before (6, 7) with 607.
        t.at(r, 2).valore = e.primo * 100 + e.secondo;
        NumeroCella(t.at(r, 3), e.sortite, false);
    }
    return t;
}

TabellaCelle CelleAmbiCapogioco(const std::vector<AmboTesta>& righe) {
    TabellaCelle t(static_cast<int>(righe.size()), 6);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = static_cast<int>(k);
        const AmboTesta& e = righe[k];
        NumeroCella(t.at(r, 0), e.posizione, false);
        NumeroCella(t.at(r, 1), e.ritardo, true);
        t(r, 2) = TestoAmbo(e.capogioco, e.altro);
        // The head number is the same in all rows of one calculation, so the other number alone is
        // enough to order the pairs.
        t.at(r, 2).valore = e.altro;
        NumeroCella(t.at(r, 3), e.sortite, true);
        t(r, 4) = TestoUltimaSortita(e);
        t.at(r, 4).punti = 9;
        t(r, 5) = TestoIndiceUltimaSortita(e);
    }
    return t;
}

}  // namespace qn
