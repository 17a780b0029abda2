/*
 * Computes the level values by replaying one wheel from draw 1 and tracking how many numbers still
 * have their latest outing in each draw. A chart keeps only the resulting hundredths and its last
 * draw; each shift replays the archive for the single point that enters and drops one at the other
 * end, so the number of points stays constant.
 */
#include "stats/presence/GraficoMarkoviano.h"

#include <algorithm>
#include <stdexcept>

#include "common/Testo.h"
#include "stats/presence/Presenze.h"
#include "stats/presence/ResocontiPresenze.h"

namespace qn {

std::vector<int> CentesimiMarkoviani(const Istantanea& s, int ruota, int livello, int32_t da, int32_t a) {
    if (ruota < 1 || ruota > NumeroRuote) throw std::invalid_argument("Ruota non valida: " + std::to_string(ruota));
    if (livello < 1 || livello > 5) throw std::invalid_argument("Livello non valido: " + std::to_string(livello));
    if (s.primo != 1 || da < 1 || da > a || a > s.ultimo)
        throw std::invalid_argument("Estrazioni del grafico fuori dall'archivio");

    const double h = CostantiLivelli[livello];
    std::array<int32_t, 91> ultimaUscita{};              // ordinal of the latest outing, 0 none
    std::vector<uint8_t> numeriInOrdinale(static_cast<std::size_t>(a) + 1, 0);
    std::array<int32_t, 7> gruppi{};                     // groups by size 0..6
    int32_t ordinale = 0;
    // Takes one number out of the draw it last came out in: a group of 5 becomes a group of 4, so
    // gruppi[5] falls and gruppi[4] rises.
    auto lascia = [&](int32_t o) {
        uint8_t& k = numeriInOrdinale[o];
        --gruppi[std::min<int>(k, 6)];
        --k;
        ++gruppi[std::min<int>(k, 6)];
    };

    std::vector<int> esito;
    esito.reserve(static_cast<std::size_t>(a - da + 1));
    for (int32_t x = 1; x <= a; ++x) {
        const auto& numeri = s.estrazione(x).Numeri[ruota - 1];
        if (numeri[0] != 0) {
            ++ordinale;
            Maschera90 visti;
            int k = 0;
            for (int16_t n : numeri) {
                // A repeated number must be skipped: its latest outing would already be this draw,
                // whose count is not yet stored, and lascia would take 1 from 0.
                if (n < 1 || n > 90 || visti.contiene(n)) continue;
                visti.aggiungi(n);
                if (ultimaUscita[n] > 0) lascia(ultimaUscita[n]);
                ultimaUscita[n] = ordinale;
                ++k;
            }
            numeriInOrdinale[ordinale] = static_cast<uint8_t>(k);
            ++gruppi[k];
        }
        // A draw in which the wheel was not drawn still gives a point, repeating the previous
        // value.
        if (x >= da) {
            const double nk = gruppi[livello];
            esito.push_back(Centesimi(nk / (nk + h)));
        }
    }
    return esito;
}

// Dividing by 10.0 keeps the half that the rounding rule needs; integer division would turn 55
// into 5.
int PassoEtichetteMarkoviane(int32_t n) { return n > 50 ? static_cast<int>(ArrotondaPari(n / 10.0)) : 0; }

std::optional<GraficoMarkoviano> GraficoMarkoviano::Costruisci(const Istantanea& s, int ruota, int livello,
                                                               int32_t punti, int32_t ultima) {
    if (punti < 1 || ultima < 1) return std::nullopt;
    GraficoMarkoviano g;
    g.ruota_ = ruota;
    g.livello_ = livello;
    g.ultima_ = ultima;
    // The points before the archive's first draw: no draw, no group, the value 0.
    const int32_t prima = ultima - punti + 1;
    // With 36 points ending at draw 30, `prima` is -5: six zeros come first, then the values of
    // draws 1..30.
    g.centesimi_.assign(static_cast<std::size_t>(std::max(0, 1 - prima)), 0);
    const auto valori = CentesimiMarkoviani(s, ruota, livello, std::max(1, prima), ultima);
    g.centesimi_.insert(g.centesimi_.end(), valori.begin(), valori.end());
    return g;
}

bool GraficoMarkoviano::Indietro(const Istantanea& s) {
    if (prima() <= 1) return false;
    // Computed before anything is changed, since prima() depends on both the last draw and the
    // number of points.
    const int nuovo = CentesimiMarkoviani(s, ruota_, livello_, prima() - 1, prima() - 1).front();
    centesimi_.pop_back();
    centesimi_.insert(centesimi_.begin(), nuovo);
    --ultima_;
    traslato_ = true;
    return true;
}

bool GraficoMarkoviano::Avanti(const Istantanea& s) {
    if (prima() < 1 || ultima_ >= s.ultimo) return false;
    const int nuovo = CentesimiMarkoviani(s, ruota_, livello_, ultima_ + 1, ultima_ + 1).front();
    centesimi_.erase(centesimi_.begin());
    centesimi_.push_back(nuovo);
    ++ultima_;
    traslato_ = true;
    return true;
}

std::string GraficoMarkoviano::Etichetta(int i) const {
    const int v = centesimi_.at(static_cast<std::size_t>(i));
    // Once shifted, a chart keeps the short form, even if it is moved back to where it began. An
    // index outside the points throws std::out_of_range.
    return traslato_ ? TestoCentesimiBreve(v) : TestoCentesimiPresenza(v);
}

std::string GraficoMarkoviano::Titolo(const Istantanea& s) const {
    const Data d = s.data(ultima_);
    return "  Estrazioni elaborate: " + std::to_string(punti()) + " Aggiornato all'Estrazione del " +
           std::to_string(d.Giorno) + "-" + std::to_string(d.Mese) + "-" + std::to_string(d.Anno);
}

std::string DidascaliaGraficoMarkoviano(int ruota, int livello) {
    return NomiRuoteEstesi().at(static_cast<std::size_t>(ruota)) + " ---> sincroni di Livello " +
           std::to_string(livello);
}

}  // namespace qn
