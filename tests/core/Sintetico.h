#pragma once
// Synthetic Lotto archives built in memory, for the engine tests.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Record.h"

namespace qntest {

// A draw with every wheel not drawn (zeros); the date follows the index.
inline qn::RecordEstrazione EstrazioneVuota(int indice = 1) {
    qn::RecordEstrazione r;
    r.Giorno = static_cast<int16_t>(indice % 28 + 1);
    r.Mese = static_cast<int16_t>(indice / 28 % 12 + 1);
    r.Anno = static_cast<int16_t>(1900 + indice / 336);
    return r;
}

// Sets wheel `ruota` (1..10, BA..VE) of a draw.
inline void ImpostaRuota(qn::RecordEstrazione& r, int ruota, std::array<int, 5> numeri) {
    for (int p = 0; p < qn::NumeriPerRuota; ++p) r.Numeri[ruota - 1][p] = static_cast<int16_t>(numeri[p]);
}

// The snapshot of `estrazioni` as draws primo, primo + 1, ... (encoded to archive bytes
// and decoded back, as the program reads them).
inline qn::Istantanea IstantaneaDa(const std::vector<qn::RecordEstrazione>& estrazioni, int32_t primo = 1) {
    std::string byte;
    for (const auto& r : estrazioni) {
        auto b = qn::Codifica(r);
        byte.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return qn::CostruisciIstantanea(byte, primo, {}, primo + static_cast<int32_t>(estrazioni.size()) - 1);
}

// Random draws: each wheel five distinct numbers of 1..universo (universo >= 5); a wheel
// is left not drawn with probability `nonEstratta`.
inline std::vector<qn::RecordEstrazione> EstrazioniCasuali(int quante, uint32_t seme, int universo = 90,
                                                           double nonEstratta = 0.0) {
    std::mt19937 gen(seme);
    std::bernoulli_distribution salta(nonEstratta);
    std::vector<int> pool(universo);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<qn::RecordEstrazione> v;
    for (int i = 0; i < quante; ++i) {
        auto r = EstrazioneVuota(i + 1);
        for (int w = 1; w <= qn::NumeroRuote; ++w) {
            if (salta(gen)) continue;
            std::shuffle(pool.begin(), pool.end(), gen);
            ImpostaRuota(r, w, {pool[0], pool[1], pool[2], pool[3], pool[4]});
        }
        v.push_back(r);
    }
    return v;
}

}  // namespace qntest
