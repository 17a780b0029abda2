/*
 * Finds each number's delay on each wheel by reading the draws from newest to oldest. A mask per
 * wheel remembers the numbers already met, so the first meeting fixes the delay. Pairs still
 * missing when the scan ends share one closing value.
 */
#include "stats/RitardiAttuali.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qn {

namespace {
int16_t Ritardo16(int32_t r) { return static_cast<int16_t>(std::min<int32_t>(r, 32767)); }
}  // namespace

TabellaRitardiAttuali CalcolaRitardiAttuali(const Istantanea& s, int32_t ultima, int32_t prima) {
    TabellaRitardiAttuali t;
    t.estrazioneCorrente = ultima;
    if (ultima < s.primo || s.quante() == 0) return t;
    if (ultima > s.ultimo)
        throw std::out_of_range("estrazione " + std::to_string(ultima) + " oltre l'ultima dell'archivio (" +
                                std::to_string(s.ultimo) + ")");

    const int32_t primo = std::max(prima, s.primo);
    std::array<Maschera90, NumeroRuote + 1> visti{};
    constexpr int Tutte = 90 * NumeroRuote;
    int contati = 0;
    int32_t i = ultima;
    while (i >= primo && contati < Tutte) {
        const auto& m = s.maschere[i - s.primo];
        const int16_t r = Ritardo16(ultima - i);
        for (int w = 1; w <= NumeroRuote; ++w) {
            // Dropping the numbers already met keeps an older outing from overwriting the smaller
            // delay, and counts each pair once toward Tutte.
            const Maschera90 nuovi{m[w].basso & ~visti[w].basso, m[w].alto & ~visti[w].alto};
            if (nuovi.vuota()) continue;
            nuovi.perOgni([&](int n) { t.ritardo[n][w] = r; });
            visti[w] |= nuovi;
            contati += nuovi.conta();
        }
        --i;
    }
    t.estrazioneCorrente = i;
    if (contati < Tutte) {
        // With ultima 100 and primo 91 the scan reads 10 draws, so an unseen number gets 10.
        const int16_t mai = Ritardo16(ultima - primo + 1);
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n)
                if (!visti[w].contiene(n)) t.ritardo[n][w] = mai;
    }
    return t;
}

}  // namespace qn
