#include "boards/TabelloneDinamico.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "stats/RitardiAttuali.h"

namespace qn {

namespace {

// One wheel's replay. The boxes' delays are kept as the draw of their last outing: a
// box's delay at draw d is d - uscitaCasella, and its historic delay is the largest
// delay it showed after a draw, which a new outing can only close (at d - 1).
struct Replay {
    std::array<uint8_t, 96> ordine{};    // the numbers by rank (ascending delay, then number)
    std::array<uint8_t, 96> appoggio{};
    std::array<int32_t, 91> uscita{};    // draw of each number's latest outing
    std::array<int32_t, CaselleRuota> uscitaCasella{}, sortite{}, storico{};
    int32_t uscitaAmbo = 0;
};

}  // namespace

TabelloneDinamico ElaboraTabelloneDinamico(const Istantanea& s, int32_t fine, int cicli,
                                           const std::array<bool, NumeroRuote + 1>& scelte) {
    cicli = std::clamp(cicli, 1, MassimoCicli);
    if (!AnalisiDinamicaAmmessa(fine, cicli)) throw ErroreIntervalloDinamico();
    if (fine > s.ultimo)
        throw std::out_of_range("estrazione " + std::to_string(fine) + " oltre l'ultima dell'archivio (" +
                                std::to_string(s.ultimo) + ")");
    TabelloneDinamico t;
    t.cicli = cicli;
    t.prima = InizioAnalisiDinamica(fine, cicli);
    t.ultima = fine;
    const int32_t prima = t.prima;
    // The board before the first draw: the delays as of the draw before it.
    const TabellaRitardiAttuali iniziali = CalcolaRitardiAttuali(s, prima - 1);

    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!scelte[std::size_t(w)]) continue;
        RuotaDinamica& ruota = t.ruote[std::size_t(w)];
        ruota.analizzata = true;
        Replay x;
        std::array<uint32_t, 90> chiavi{};
        for (int n = 1; n <= 90; ++n) {
            x.uscita[std::size_t(n)] = (prima - 1) - iniziali(n, w);
            chiavi[std::size_t(n - 1)] = uint32_t(uint16_t(iniziali(n, w))) << 7 | uint32_t(n);
        }
        std::sort(chiavi.begin(), chiavi.end());
        for (int i = 0; i < 90; ++i) x.ordine[std::size_t(i)] = uint8_t(chiavi[std::size_t(i)] & 127u);
        x.uscitaCasella.fill(prima - 1);
        x.uscitaAmbo = prima - 1;

        std::array<uint8_t, 91> estratto{};
        for (int32_t d = prima; d <= fine; ++d) {
            const Maschera90 m = s.maschere[std::size_t(d - s.primo)][std::size_t(w)];
            if (m.vuota()) continue;
            std::array<uint8_t, 5> numeri{};
            int k = 0;
            m.perOgni([&](int n) {
                if (k == 5) return;
                numeri[std::size_t(k++)] = uint8_t(n);
                estratto[std::size_t(n)] = 1;
            });
            // The places the drawn numbers held before the draw, in rank order.
            // One pass with no branch on the data: a place is written every time and kept
            // only where a drawn number stands.
            std::array<int, 6> posti{};
            int trovati = 0;
            for (int i = 0; i < 90; ++i) {
                posti[std::size_t(trovati)] = i;
                trovati += estratto[x.ordine[std::size_t(i)]];
            }
            std::array<uint8_t, CaselleRuota> crediti{};
            for (int j = 0; j < trovati; ++j) {
                const int rango = posti[std::size_t(j)];
                const std::size_t b = std::size_t(rango / 5);
                if (crediti[b]++ == 0) {
                    x.storico[b] = std::max(x.storico[b], d - 1 - x.uscitaCasella[b]);
                    x.uscitaCasella[b] = d;
                }
                ++x.sortite[b];
                ++(b < CaselleRuota / 2 ? ruota.primaMeta : ruota.secondaMeta);
            }
            if (d == fine) {
                // In the order of the numbers.
                for (int j = 0; j < k; ++j)
                    for (int i = 0; i < trovati; ++i)
                        if (x.ordine[std::size_t(posti[std::size_t(i)])] == numeri[std::size_t(j)])
                            ruota.posizioniPrecedenti.push_back({posti[std::size_t(i)] / 5 + 1, posti[std::size_t(i)] % 5 + 1});
            }
            for (uint8_t c : crediti)
                if (c >= 2) {
                    ++ruota.sortiteAmbo;
                    if (x.uscitaAmbo != d) {
                        ruota.storicoAmbo = std::max(ruota.storicoAmbo, d - 1 - x.uscitaAmbo);
                        x.uscitaAmbo = d;
                    }
                }
            // The drawn numbers go first, in ascending order; the others keep their order.
            std::copy(numeri.begin(), numeri.begin() + k, x.appoggio.begin());
            int scritti = k, da = 0;
            for (int j = 0; j < trovati; ++j) {
                const int a = posti[std::size_t(j)];
                std::copy(x.ordine.begin() + da, x.ordine.begin() + a, x.appoggio.begin() + scritti);
                scritti += a - da;
                da = a + 1;
            }
            std::copy(x.ordine.begin() + da, x.ordine.begin() + 90, x.appoggio.begin() + scritti);
            std::swap(x.ordine, x.appoggio);
            for (int j = 0; j < k; ++j) {
                x.uscita[numeri[std::size_t(j)]] = d;
                estratto[numeri[std::size_t(j)]] = 0;
            }
        }

        ruota.ritardoAmbo = fine - x.uscitaAmbo;
        ruota.storicoAmbo = std::max(ruota.storicoAmbo, ruota.ritardoAmbo);
        for (int b = 0; b < CaselleRuota; ++b) {
            CasellaDinamica& c = ruota.caselle[std::size_t(b)];
            for (int j = 0; j < 5; ++j) c.numeri[std::size_t(j)] = x.ordine[std::size_t(5 * b + j)];
            c.minimo = fine - x.uscita[c.numeri[0]];
            c.massimo = fine - x.uscita[c.numeri[4]];
            c.ritardo = fine - x.uscitaCasella[std::size_t(b)];
            c.sortite = x.sortite[std::size_t(b)];
            c.storico = std::max(x.storico[std::size_t(b)], c.ritardo);
        }
    }

    // The wheel furthest below the theoretical box pairs; the later wheel on a tie.
    int32_t minimo = INT32_MAX;
    for (int w = 1; w <= NumeroRuote; ++w) {
        const RuotaDinamica& r = t.ruote[std::size_t(w)];
        if (!r.analizzata) continue;
        if (const int32_t v = r.sortiteAmbo - t.teoricoAmbi(); v <= minimo) {
            minimo = v;
            t.ruotaSegnata = w;
        }
    }
    return t;
}

std::vector<VoceCasella> ElencoCaselle(const TabelloneDinamico& t, int ruota) {
    std::vector<VoceCasella> v;
    if (ruota < 1 || ruota > NumeroRuote || !t.ruote[std::size_t(ruota)].analizzata) return v;
    const RuotaDinamica& r = t.ruote[std::size_t(ruota)];
    for (int b = 0; b < CaselleRuota; ++b) {
        const CasellaDinamica& c = r.caselle[std::size_t(b)];
        VoceCasella x;
        x.cinquina.reserve(15);
        for (uint8_t n : c.numeri) {
            x.cinquina += ' ';
            x.cinquina += TestoNumero(n);
        }
        x.sortite = c.sortite;
        x.ritardo = c.ritardo;
        x.casella = b + 1;
        x.arr = c.sortite - c.ritardo;
        x.ruota = ruota;
        v.push_back(std::move(x));
    }
    // Insertion sort: stable, and no buffer to allocate for eighteen boxes.
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && v[j].arr < v[j - 1].arr; --j) std::swap(v[j], v[j - 1]);
    return v;
}

std::vector<VoceCasella> MiglioriCinquine(const TabelloneDinamico& t, int quanteRuote, int quanteCaselle) {
    quanteCaselle = std::clamp(quanteCaselle, 1, CaselleRuota);
    struct Punteggio {
        int32_t somma;
        std::vector<VoceCasella> migliori;
    };
    std::vector<Punteggio> ruote;
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::vector<VoceCasella> elenco = ElencoCaselle(t, w);
        if (elenco.empty()) continue;
        elenco.resize(std::size_t(quanteCaselle));
        int32_t somma = 0;
        for (const auto& x : elenco) somma += x.arr;
        ruote.push_back({somma, std::move(elenco)});
    }
    std::stable_sort(ruote.begin(), ruote.end(), [](const Punteggio& a, const Punteggio& b) { return a.somma < b.somma; });
    std::vector<VoceCasella> v;
    for (std::size_t i = 0; i < ruote.size() && int(i) < quanteRuote; ++i)
        v.insert(v.end(), ruote[i].migliori.begin(), ruote[i].migliori.end());
    return v;
}

std::vector<Cella> CelleLampeggianti(const MatriceCelle& m) {
    std::vector<Cella> celle;
    for (int r = 3; r <= 37 && r < m.righe(); r += 2)
        for (int c = 2; c <= 47 && c + 2 < m.colonne(); c += 5)
            if (m.valore(r, c) >= m.valore(r, c + 2)) celle.push_back({r, c});
    return celle;
}

FaseLampeggio Lampeggio(int secondi, bool attiva) {
    FaseLampeggio f;
    f.pari = secondi % 2 == 0;
    f.continua = f.pari || attiva;
    return f;
}

}  // namespace qn
