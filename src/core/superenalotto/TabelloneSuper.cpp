/*
 * Builds the board of current delays in two independent ways and turns it into coloured cells. The
 * fast path indexes the snapshot once and then answers a draw by binary search in ascending outing
 * lists; the literal path replays the archive. Both hand per-number delays to Componi, so they can
 * differ in the delays but not in how rows are laid out. Board draws count from 1 over the
 * analysable lines, which leaves 0 free to mean "never came out". SegnaTabelloneSuper paints over
 * the cells CelleTabelloneSuper made from the same board.
 */
#include "superenalotto/TabelloneSuper.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qn {

IndiceTabelloneSuper IndicizzaTabelloneSuper(const IstantaneaSuper& s) {
    IndiceTabelloneSuper ix;
    // Entry 0 stands for "before the first draw", so conStar has quante() + 1 entries and can be
    // indexed directly by a board draw, 0 included.
    ix.conStar.push_back(0);
    for (int32_t i = 1; i <= s.quante(); ++i) {
        if (!s.analizzabile(i)) continue;
        ix.righe.push_back(i);
        // Read after the push, so the first draw is 1 and its line number sits at righe[v - 1].
        const int32_t v = ix.quante();
        const CampiSuper& c = s.estrazione(i);
        for (uint8_t n : c.numeri) {
            if (n == 0) continue;
            auto& u6 = ix.uscite6[n];
            // Draws arrive in ascending order, so comparing with the last entry is enough to keep
            // a number repeated within one draw, or equal to the Jolly, from being listed twice.
            if (u6.empty() || u6.back() != v) u6.push_back(v);
            auto& u7 = ix.uscite7[n];
            if (u7.empty() || u7.back() != v) u7.push_back(v);
        }
        if (c.jolly != 0) {
            auto& u7 = ix.uscite7[c.jolly];
            if (u7.empty() || u7.back() != v) u7.push_back(v);
        }
        if (c.superstar != 0) ix.usciteStar[c.superstar].push_back(v);
        ix.conStar.push_back(ix.conStar.back() + (c.superstar != 0 ? 1 : 0));
    }
    return ix;
}

namespace {

// The last entry of `u` that is <= v, or 0.
int32_t UltimaEntro(const std::vector<int32_t>& u, int32_t v) {
    // The list must be ascending. With outings 3, 8, 12 and v = 10, upper_bound stops at 12 and
    // the entry before it, 8, is returned; with v = 2 it stops at the beginning and the result is
    // 0.
    auto it = std::upper_bound(u.begin(), u.end(), v);
    return it == u.begin() ? 0 : *(it - 1);
}

// Steps 3 to 8 of the fill from the per-number delays.
TabelloneSuper Componi(int32_t v, bool jolly, const std::array<int32_t, 91>& rit, const std::array<bool, 91>& uscito,
                       const std::array<int32_t, 91>& ritStar, const std::array<bool, 91>& uscitoStar) {
    TabelloneSuper t;
    t.estrazione = v;
    t.jolly = jolly;
    int32_t massimoNumeri = 0, massimo = 0;
    // Numbers that never came out count here too: their delay is the whole v, so they stretch the
    // board although no row shows them.
    for (int n = 1; n <= 90; ++n) massimoNumeri = std::max(massimoNumeri, rit[static_cast<std::size_t>(n)]);
    massimo = massimoNumeri;
    // SuperStar delays lengthen the board only for numbers that were a SuperStar, since the two
    // fills leave different values in ritStar for the others.
    for (int n = 1; n <= 90; ++n)
        if (uscitoStar[static_cast<std::size_t>(n)]) massimo = std::max(massimo, ritStar[static_cast<std::size_t>(n)]);
    t.ritardoMassimoNumeri = massimoNumeri;
    // One row per delay, 0 included: a largest delay of 50 gives 51 rows, so every delay stored
    // below has its row.
    t.righe.resize(static_cast<std::size_t>(massimo) + 1);
    for (int32_t d = 0; d <= massimo; ++d) t.righe[static_cast<std::size_t>(d)].ritardo = d;
    const int colonne = jolly ? 7 : 6;
    // Going through the numbers in ascending order is what keeps each row sorted, with its numbers
    // packed from the left.
    for (int n = 1; n <= 90; ++n) {
        const auto un = static_cast<std::size_t>(n);
        if (uscito[un]) {
            auto& r = t.righe[static_cast<std::size_t>(rit[un])];
            // A row never holds more numbers than one draw gives; a further one would
            // have no column.
            if (r.somma < colonne) r.numeri[static_cast<std::size_t>(r.somma++)] = static_cast<uint8_t>(n);
        }
        // A draw has one SuperStar, so two numbers cannot share a SuperStar delay and nothing is
        // overwritten here.
        if (uscitoStar[un]) t.righe[static_cast<std::size_t>(ritStar[un])].star = static_cast<uint8_t>(n);
    }
    return t;
}

}  // namespace

TabelloneSuper CalcolaTabelloneSuper(const IndiceTabelloneSuper& ix, int32_t v, bool jolly, ModoStar modo) {
    v = std::clamp<int32_t>(v, 0, ix.quante());
    std::array<int32_t, 91> rit{}, ritStar{};
    std::array<bool, 91> uscito{}, uscitoStar{};
    const auto& uscite = jolly ? ix.uscite7 : ix.uscite6;
    const int32_t starFinoA = ix.conStar[static_cast<std::size_t>(v)];
    for (std::size_t n = 1; n <= 90; ++n) {
        const int32_t u = UltimaEntro(uscite[n], v);
        uscito[n] = u > 0;
        // With no outing u is 0 and the delay becomes v, the same value the literal count reaches.
        rit[n] = v - u;
        const int32_t us = UltimaEntro(ix.usciteStar[n], v);
        uscitoStar[n] = us > 0;
        // If draws 2, 5 and 6 had a SuperStar and v is 7, the SuperStar of draw 2 has delay 7 - 2
        // = 5 over every draw, but 3 - 1 = 2 over the draws with a SuperStar.
        if (us > 0) ritStar[n] = modo == ModoStar::OgniEstrazione ? v - us : starFinoA - ix.conStar[static_cast<std::size_t>(us)];
    }
    return Componi(v, jolly, rit, uscito, ritStar, uscitoStar);
}

std::vector<std::vector<uint8_t>> PresenzeTabelloneSuper(const IndiceTabelloneSuper& ix, const IstantaneaSuper& s,
                                                         const TabelloneSuper& t) {
    std::vector<std::vector<uint8_t>> out(t.righe.size());
    if (t.righe.empty() || t.estrazione < 1) return out;
    const auto& uscite = t.jolly ? ix.uscite7 : ix.uscite6;
    struct Posto {
        int32_t k;
        int campo;
        uint8_t n;
    };
    std::vector<Posto> posti;
    for (uint8_t n : t.righe[0].numeri) {
        if (n == 0) continue;
        const auto& u = uscite[n];
        // Searching up to the draw before the board's own skips the outing that put the number in
        // row 0.
        const int32_t p = UltimaEntro(u, t.estrazione - 1);
        if (p == 0) continue;
        // The field of n in draw p decides its place in the row.
        const CampiSuper& c = s.estrazione(ix.righe[static_cast<std::size_t>(p - 1)]);
        // 6 stands for the Jolly and remains when none of the six fields matches.
        int campo = 6;
        for (int f = 0; f < 6; ++f)
            if (c.numeri[static_cast<std::size_t>(f)] == n) {
                campo = f;
                break;
            }
        posti.push_back({t.estrazione - p, campo, n});
    }
    // Nearest draw first, then field order, reproduces the order in which the literal pass meets
    // the numbers while walking backwards.
    std::stable_sort(posti.begin(), posti.end(),
                     [](const Posto& a, const Posto& b) { return a.k != b.k ? a.k < b.k : a.campo < b.campo; });
    // The previous gap of a number can exceed the largest current delay: a gap of 60 on a board of
    // 51 rows has no row and is dropped.
    for (const Posto& p : posti)
        if (static_cast<std::size_t>(p.k) < out.size()) out[static_cast<std::size_t>(p.k)].push_back(p.n);
    return out;
}

TabelloneSuper CalcolaTabelloneSuperLetterale(const IstantaneaSuper& s, int32_t v, bool jolly, ModoStar modo) {
    std::array<int32_t, 91> rit{}, ritStar{};
    std::array<bool, 91> uscito{}, uscitoStar{};
    int32_t letti = 0;
    for (int32_t i = 1; i <= s.quante() && letti < v; ++i) {
        if (!s.analizzabile(i)) continue;
        ++letti;
        const CampiSuper& c = s.estrazione(i);
        for (std::size_t n = 1; n <= 90; ++n) {
            // Every delay grows before the drawn numbers are zeroed, so a number of the latest
            // draw ends at 0 and not at 1.
            ++rit[n];
            if (modo == ModoStar::OgniEstrazione || c.superstar != 0) ++ritStar[n];
        }
        if (c.superstar != 0) {
            ritStar[c.superstar] = 0;
            uscitoStar[c.superstar] = true;
        }
        for (int f = 0; f < (jolly ? 7 : 6); ++f) {
            const uint8_t n = f < 6 ? c.numeri[static_cast<std::size_t>(f)] : c.jolly;
            if (n == 0) continue;
            rit[n] = 0;
            uscito[n] = true;
        }
    }
    // Passing the draws actually read, not v, gives the same limits as the clamp in the fast fill.
    return Componi(letti, jolly, rit, uscito, ritStar, uscitoStar);
}

std::vector<std::vector<uint8_t>> PresenzeTabelloneSuperLetterale(const IstantaneaSuper& s, const TabelloneSuper& t) {
    std::vector<std::vector<uint8_t>> out(t.righe.size());
    if (t.righe.empty()) return out;
    std::vector<uint8_t> lista;
    for (uint8_t n : t.righe[0].numeri)
        if (n != 0) lista.push_back(n);
    std::size_t trovati = 0;
    const std::size_t tutti = t.jolly ? 7 : 6;
    for (int32_t k = 1; trovati < tutti; ++k) {
        // The archive from its first line up to draw v - k.
        const int32_t cercata = t.estrazione - k;
        if (cercata < 1) break;
        int32_t contate = 0;
        const CampiSuper* c = nullptr;
        for (int32_t i = 1; i <= s.quante(); ++i) {
            if (!s.analizzabile(i)) continue;
            if (++contate == cercata) {
                c = &s.estrazione(i);
                break;
            }
        }
        if (!c) break;
        for (int f = 0; f < (t.jolly ? 7 : 6) && trovati < tutti; ++f) {
            const uint8_t n = f < 6 ? c->numeri[static_cast<std::size_t>(f)] : c->jolly;
            for (auto& e : lista)
                if (e != 0 && e == n) {
                    ++trovati;
                    if (static_cast<std::size_t>(k) < out.size()) out[static_cast<std::size_t>(k)].push_back(e);
                    // Clearing the entry makes only the most recent earlier outing count; older
                    // ones no longer match.
                    e = 0;
                }
        }
    }
    return out;
}

TabellaCelle IntestazioneTabelloneSuper() {
    static const char* const Titoli[] = {"Rit >>", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star", "Somma"};
    TabellaCelle g(1, 10);
    g.righeFisse = 1;
    g.allineamenti.assign(10, AllineamentoColonna::Centro);
    g.larghezze.assign(10, 980);
    g.larghezze[0] = 650;
    g.larghezze[8] = 350 + 400;
    for (int c = 0; c < 10; ++c) {
        g(0, c) = Titoli[c];
        g.at(0, c).carattere = "Verdana";
        g.at(0, c).punti = c == 0 ? 8 : 10;
        if (c > 0) g.at(0, c).colore = c == 9 ? ColoriCelle::Rosso : ColoriCelle::Blu;
    }
    return g;
}

TabellaCelle CelleTabelloneSuper(const TabelloneSuper& t, ColoreRGB testoEvidenziato) {
    constexpr ColoreRGB grigio = ColoriCelle::Grigio, oliva = ColoriCelle::Oliva, blu = ColoriCelle::Blu;
    const int righe = static_cast<int>(t.righe.size());
    TabellaCelle g(righe, 10);
    for (int d = 0; d < righe; ++d) {
        const RigaTabelloneSuper& r = t.righe[static_cast<std::size_t>(d)];
        g(d, 0) = std::to_string(d);
        for (int c = 0; c < 7; ++c)
            if (const int n = r.numeri[static_cast<std::size_t>(c)]; n > 0) g(d, c + 1) = std::to_string(n);
        if (r.star > 0) g(d, 8) = std::to_string(r.star);
        if (r.somma > 0) g(d, 9) = std::to_string(r.somma);
        for (int c : {0, 9}) {
            g.at(d, c).sfondo = grigio;
            g.at(d, c).colore = testoEvidenziato;
        }
        g.at(d, 8).sfondo = oliva;
    }
    // Done after the grey fill, which would otherwise cover it. This need not be the last row,
    // because a SuperStar delay may be larger.
    if (t.ritardoMassimoNumeri >= 0 && t.ritardoMassimoNumeri < righe) g.at(t.ritardoMassimoNumeri, 0).sfondo = blu;
    return g;
}

// The passes overwrite one another, so their order decides which colour wins. Colours are reset
// but text is not: the cells must be fresh from CelleTabelloneSuper, or presences written earlier
// would be written again in the next empty cells.
void SegnaTabelloneSuper(TabellaCelle& g, const TabelloneSuper& t, const SegniTabelloneSuper& segni) {
    const int righe = std::min(g.righe, static_cast<int>(t.righe.size()));
    const int ultima = t.jolly ? 7 : 6;
    for (int d = 0; d < g.righe; ++d)
        for (int c = 1; c <= 7 && c < g.colonne; ++c) {
            g.at(d, c).sfondo = segni.sfondoNumeri;
            g.at(d, c).colore = segni.testoNumeri;
        }
    for (int livello = 1; livello <= 7; ++livello) {
        const auto& colore = segni.sincroni[static_cast<std::size_t>(livello - 1)];
        if (!colore) continue;
        for (int d = 0; d < righe; ++d) {
            // The level is the board's own count, so numbers added by the presences pass do not
            // change it.
            if (t.righe[static_cast<std::size_t>(d)].somma != livello) continue;
            for (int c = 1; c <= ultima; ++c) {
                g.at(d, c).sfondo = *colore;
                g.at(d, c).colore = ColoriCelle::Marrone;
            }
        }
    }
    if (segni.presenze) {
        const auto& presenze = *segni.presenze;
        // Starts at 1 because row 0 is the board's draw itself.
        for (std::size_t k = 1; k < presenze.size() && static_cast<int>(k) < g.righe; ++k)
            for (uint8_t n : presenze[k])
                for (int c = 1; c <= ultima; ++c) {
                    CellaTabella& x = g.at(static_cast<int>(k), c);
                    if (!x.testo.empty()) continue;
                    x.testo = std::to_string(n);
                    x.sfondo = segni.colorePresenze;
                    x.colore = ColoriCelle::Bianco;
                    break;
                }
    }
    // Runs last and reads the cell text, so numbers just written by the presences pass are
    // highlighted too; an empty cell reads as 0 and is passed over.
    if (!segni.pronostico.empty()) {
        std::array<bool, 91> scelto{};
        for (uint8_t n : segni.pronostico)
            if (n >= 1 && n <= 90) scelto[n] = true;
        for (int d = 0; d < g.righe; ++d)
            for (int c = 1; c <= ultima; ++c) {
                const int n = std::atoi(g(d, c).c_str());
                if (n >= 1 && n <= 90 && scelto[static_cast<std::size_t>(n)]) g.at(d, c).sfondo = segni.colorePronostico;
            }
    }
}

}  // namespace qn
