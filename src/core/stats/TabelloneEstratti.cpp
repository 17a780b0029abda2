#include "stats/TabelloneEstratti.h"

#include <algorithm>
#include <string>

namespace qn {

RisultatoTabellone CalcolaTabelloneEstratti(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av) {
    RisultatoTabellone ris;
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    av.ImpostaMassimo(std::max(0, fine + 1 - inizio));

    // Each wheel's count of its counting draws so far, and the count at each number's
    // last outing: the delay counter is their difference.
    std::array<int32_t, RuotaTabelloneTutte + 1> contate{};
    std::array<std::array<int32_t, RuotaTabelloneTutte + 1>, 91> allUscita{};
    auto esce = [&](int x, int w) {
        auto& v = ris.valori[x][w];
        const int32_t ritardo = contate[w] - allUscita[x][w];
        v.storico = std::max(v.storico, ritardo - 1);
        allUscita[x][w] = contate[w];
        ++v.sortite;
    };

    for (int32_t k = inizio; k <= fine; ++k) {
        av.Passo(k - inizio + 1);
        const auto& r = s.estrazione(k);
        if (r.Numeri[0][0] == 0 && r.Numeri[NumeroRuote - 1][0] == 0) continue;
        ++ris.estrazioniContate;
        ++contate[RuotaTabelloneTutte];
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (r.Numeri[w - 1][0] == 0) continue;
            ++contate[w];
            for (int16_t x : r.Numeri[w - 1]) {
                if (x < 1 || x > 90) continue;
                esce(x, w);
                esce(x, RuotaTabelloneTutte);
            }
        }
    }
    for (int x = 1; x <= 90; ++x)
        for (int w = 1; w <= RuotaTabelloneTutte; ++w) ris.valori[x][w].ritardo = contate[w] - allUscita[x][w];
    return ris;
}

void OrdinaTabellone(std::array<int, 90>& numeri, const RisultatoTabellone& r, int colonna, bool crescente) {
    if (colonna < 0 || colonna >= ColonneTabellone) return;
    auto chiave = [&](int n) -> int32_t {
        if (colonna == 0) return n;
        const ValoriTabellone& v = r(n, (colonna - 1) / 3 + 1);
        switch ((colonna - 1) % 3) {
            case 0: return v.ritardo;
            case 1: return v.storico;
            default: return v.sortite;
        }
    };
    std::stable_sort(numeri.begin(), numeri.end(),
                     [&](int a, int b) { return crescente ? chiave(a) < chiave(b) : chiave(a) > chiave(b); });
}

TabellaCelle TabellaTabelloneEstratti(const RisultatoTabellone* r, const std::array<int, 90>& numeri,
                                      const OrdineColonne& ordine, ColoreRGB chiaro) {
    constexpr int righe = 92;
    TabellaCelle t(righe, ColonneTabellone);
    t.righeFisse = 2;
    t.allineamenti.assign(ColonneTabellone, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne.assign(ColonneTabellone, true);
    t.unisciColonne[0] = false;
    static constexpr const char* Sigle[] = {"Ri", "St", "So"};
    for (int c = 0; c < ColonneTabellone; ++c) {
        if (c > 0) {
            t(0, c) = NomiRuoteEstesi()[std::size_t((c - 1) / 3 + 1)];
            t.at(0, c).allineamento = AllineamentoCella{AllineamentoColonna::Centro};
            t.at(1, c).allineamento = AllineamentoCella{AllineamentoColonna::Centro};
        }
        t(1, c) = std::string(c == 0 ? "Es" : Sigle[(c - 1) % 3]) + std::string(SegnoColonna(ordine, c));
        for (int riga = 0; riga < 2; ++riga) {
            t.at(riga, c).sfondo = ColoriCelle::GrigioChiaro;
            t.at(riga, c).colore = ColoriCelle::Rosso;
        }
    }
    const auto numero = [&t](int riga, int c, int64_t v) {
        t(riga, c) = std::to_string(v);
        t.at(riga, c).valore = v;
    };
    for (int riga = 2; riga < righe; ++riga) {
        const int n = numeri[std::size_t(riga - 2)];
        numero(riga, 0, n);
        t.at(riga, 0).sfondo = ColoriCelle::Grigio;
        t.at(riga, 0).colore = ColoriCelle::Ciano;
        for (int w = 1; w <= RuotaTabelloneTutte; ++w) {
            for (int c = 3 * w - 2; c <= 3 * w; ++c) {
                CellaTabella& x = t.at(riga, c);
                if (w == RuotaTabelloneTutte) {
                    x.sfondo = ColoriCelle::Grigio;
                    x.colore = ColoriCelle::Bianco;
                } else {
                    x.sfondo = w % 2 == 1 ? chiaro : ColoriCelle::Argento;
                }
            }
            if (!r) continue;
            const ValoriTabellone& v = (*r)(n, w);
            numero(riga, 3 * w - 2, v.ritardo);
            numero(riga, 3 * w - 1, v.storico);
            numero(riga, 3 * w, v.sortite);
        }
    }
    return t;
}

}  // namespace qn
