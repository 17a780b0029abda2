/*
 * Turns a wheel choice into a bit mask and, for the wheels in it, finds each number's latest
 * outing by walking the range backwards once. Each wheel has its own draw counter and closes when
 * its 90 numbers are met.
 */
#include "stats/presence/ConteggiRitardo.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qn {

RuoteScelte RuoteDi(int ruota) {
    if (ruota == RuotaTutte) return TutteLeRuote;
    if (ruota < 1 || ruota > NumeroRuote) throw std::invalid_argument("Ruota non valida: " + std::to_string(ruota));
    return static_cast<RuoteScelte>(1u << ruota);
}

TabellaPresenze ContaRitardiIntervallo(const Istantanea& s, int32_t inizio, int32_t fine, RuoteScelte ruote) {
    TabellaPresenze t;
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    if (fine < inizio) return t;

    std::array<int32_t, NumeroRuote> ordinale{};  // drawn draws of each wheel so far
    std::array<Maschera90, NumeroRuote> visti{};
    // Stays 0 for wheels not asked for, so the test that skips finished wheels skips these too.
    std::array<int, NumeroRuote> mancano{};
    int ruoteAperte = 0;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (ruote & (1u << w)) {
            mancano[w - 1] = 90;
            ++ruoteAperte;
        }

    for (int32_t x = fine; x >= inizio && ruoteAperte > 0; --x) {
        const RecordEstrazione& r = s.estrazione(x);
        for (int w = 0; w < NumeroRuote; ++w) {
            if (mancano[w] == 0 || r.Numeri[w][0] == 0) continue;
            // Counted before the numbers are read, so the newest drawn draw gives 1. If the wheel
            // was not drawn in `fine`, the draw before it gives 1.
            const int32_t conto = ++ordinale[w];
            for (int p = 0; p < NumeriPerRuota; ++p) {
                const int n = r.Numeri[w][p];
                if (n < 1 || n > 90 || visti[w].contiene(n)) continue;
                visti[w].aggiungi(n);
                t.R[w][n] = conto;
                t.posizione[w][n] = static_cast<int8_t>(p + 1);
                if (--mancano[w] == 0) --ruoteAperte;
            }
        }
    }
    return t;
}

}  // namespace qn
