/*
 * Counts how many numbers of each group came out in a run of records, then lays the counts out as
 * a grid of texts and colours. CalcolaGabbia first inverts the groups into a lookup by number,
 * then walks the records backwards and raises the row and wheel counts together. CelleGabbia takes
 * that result through a pointer that may be null, in which case it returns the painted grid
 * without figures.
 */
#include "formations/GabbiaFormazione.h"

#include <algorithm>

namespace qn {

GabbiaFormazione CalcolaGabbia(const Istantanea& archivio, int32_t fine, int profondita,
                               std::span<const Maschera90> gruppi) {
    GabbiaFormazione c;
    const int G = static_cast<int>(gruppi.size());
    c.gruppi = G;
    c.profondita = profondita;
    for (auto& v : c.perRuota) v.assign(std::size_t(G), 0);
    c.totale.assign(std::size_t(G), 0);
    // The groups each number belongs to: those of n are gruppiDi[da[n] .. da[n + 1]).
    std::array<int, 92> da{};
    // Counts are stored one place up, so that the running sum below turns them into start
    // positions. With groups {1, 2} and {2}, da[2] is 1 and da[3] becomes 3: number 2 owns places
    // 1 and 2.
    for (const Maschera90& m : gruppi) m.perOgni([&](int n) { ++da[std::size_t(n) + 1]; });
    for (std::size_t n = 1; n < da.size(); ++n) da[n] += da[n - 1];
    std::vector<int> gruppiDi(static_cast<std::size_t>(da[91]));
    {
        // A copy serves as the write positions, because da must keep the starts for the counting
        // loop.
        std::array<int, 92> posto = da;
        for (int g = 0; g < G; ++g)
            gruppi[std::size_t(g)].perOgni([&](int n) { gruppiDi[std::size_t(posto[std::size_t(n)]++)] = g; });
    }
    // Clamped at the newest end only; a record before the first one leaves the loop without a pass
    // and righe empty.
    fine = std::min(fine, archivio.ultimo);
    for (int32_t r = fine, eta = 0; r >= archivio.primo && eta < profondita; --r, ++eta) {
        RigaGabbia riga{r, eta, std::vector<int32_t>(std::size_t(G), 0)};
        const RecordEstrazione& e = archivio.estrazione(r);
        for (int w = 0; w < NumeroRuote; ++w) {
            if (!e.ruotaEstratta(w)) continue;
            std::vector<int32_t>& ruota = c.perRuota[std::size_t(w)];
            // Made anew for each wheel, so a number drawn on two wheels in the same record counts
            // twice in the row.
            Maschera90 visti;  // a number written twice on a damaged wheel counts once
            for (int16_t v : e.Numeri[std::size_t(w)]) {
                // The range test also keeps the indexes into da valid.
                if (v < 1 || v > 90 || visti.contiene(v)) continue;
                visti.aggiungi(v);
                for (int i = da[std::size_t(v)]; i < da[std::size_t(v) + 1]; ++i) {
                    const int g = gruppiDi[std::size_t(i)];
                    ++riga.conteggi[std::size_t(g)];
                    ++ruota[std::size_t(g)];
                }
            }
        }
        c.righe.push_back(std::move(riga));
    }
    for (int w = 0; w < NumeroRuote; ++w)
        for (int g = 0; g < G; ++g) c.totale[std::size_t(g)] += c.perRuota[std::size_t(w)][std::size_t(g)];
    return c;
}

namespace {

// The text of the ages and of the wheel names.
using ColoriCelle::GialloTenue;

}  // namespace

TabellaCelle CelleGabbia(const MembroFormazione& m, int gruppi, int profondita, const GabbiaFormazione* c,
                         ColoreRGB faccia, ColoreRGB didascalia) {
    const int G = gruppi;
    const int N = profondita;
    const int colonne = 2 * (G + 2);
    // With 9 groups there are 22 columns: records 0, ages 1, groups 2 to 10, spacer 11, names 12,
    // groups 13 to 21.
    const int spazio = G + 2;    // the hidden spacer
    const int nomi = G + 3;      // the wheel names and "Tot"
    const int riga = NumeroRuote + 1;  // the row of "Tot"
    TabellaCelle t(N + 1, colonne);
    t.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    for (int k = 0; k < colonne; ++k) t.larghezze.push_back(k == 0 ? 800 : k == spazio ? 0 : 450);
    t.altezze.assign(std::size_t(N + 1), 210);
    t.altezze[0] = 300;

    for (int k = 0; k < colonne; ++k) {
        CellaTabella& x = t.at(0, k);
        if (k == spazio || k == nomi || k <= 1) {
            x.sfondo = faccia;
            if (k <= 1) x.colore = faccia;
            continue;
        }
        // Both halves yield a group number counted from 1, as IntestazioneGabbia expects.
        const int gruppo = k < spazio ? k - 1 : k - nomi;
        x.testo = IntestazioneGabbia(m.prefissoGabbia, m.base, gruppo);
        x.sfondo = ColoriCelle::Blu;
        x.colore = faccia;
    }
    for (int r = 1; r <= N; ++r) {
        t.at(r, spazio).sfondo = faccia;
        t.at(r, 0).sfondo = ColoriCelle::Grigio;
        t.at(r, 0).colore = GialloTenue;
        CellaTabella& eta = t.at(r, 1);
        eta.testo = std::to_string(r - 1);
        eta.sfondo = ColoriCelle::GrigioScuro;
        eta.colore = GialloTenue;
        for (int k = nomi; k < colonne; ++k) {
            CellaTabella& x = t.at(r, k);
            // Depths greater than the wheel rows plus "Tot" leave rows with nothing to show on the
            // right side.
            if (r > riga) {
                x.sfondo = faccia;
            } else if (k == nomi) {
                // Row r belongs to wheel r - 1, so the names are indexed from 1 here.
                x.testo = r <= NumeroRuote ? NomiRuoteStandard()[std::size_t(r)] : std::string("Tot");
                x.sfondo = ColoriCelle::GrigioScuro;
                x.colore = GialloTenue;
            }
        }
    }
    if (!c) return t;

    // The bounds come from both the grid and the cage, so a cage computed for another depth or
    // number of groups cannot write outside the grid or read past its own counts.
    for (std::size_t i = 0; i < c->righe.size() && int(i) < N; ++i) {
        const int r = int(i) + 1;
        t.testo(r, 0) = std::to_string(c->righe[i].record);
        for (int k = 0; k < G && std::size_t(k) < c->righe[i].conteggi.size(); ++k)
            t.testo(r, k + 2) = std::to_string(c->righe[i].conteggi[std::size_t(k)]);
    }
    // A wheel's figure is written where some number came out; "Tot" always.
    for (int w = 0; w < NumeroRuote && w + 1 <= N; ++w)
        for (int k = 0; k < G && std::size_t(k) < c->perRuota[std::size_t(w)].size(); ++k)
            if (const int32_t v = c->perRuota[std::size_t(w)][std::size_t(k)]; v > 0)
                t.testo(w + 1, nomi + 1 + k) = std::to_string(v);
    // A grid shallower than this has no "Tot" row to write in.
    if (N >= riga)
        for (int k = 0; k < G && std::size_t(k) < c->totale.size(); ++k) {
            CellaTabella& x = t.at(riga, nomi + 1 + k);
            x.testo = std::to_string(c->totale[std::size_t(k)]);
            x.sfondo = didascalia;
            x.colore = ColoriCelle::Ciano;
        }
    return t;
}

}  // namespace qn
