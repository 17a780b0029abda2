#include "systems/SpoglioDieci.h"

#include <string>

namespace qn {

std::optional<std::vector<int>> ColonnaDieci(const Archivio10eLotto& archivio, int32_t indice) {
    if (!archivio.contiene(indice) || !archivio.completa(indice)) return std::nullopt;
    const auto& e = archivio.estrazione(indice);
    return std::vector<int>(e.numeri.begin(), e.numeri.end());
}

std::vector<EstrazioneSpoglio> UltimeEstrazioniDieci(const Archivio10eLotto& dieci, const Istantanea& archivio, int n) {
    std::vector<EstrazioneSpoglio> r;
    if (n <= 0) return r;
    const int32_t ultimo = dieci.ultimo;
    for (int32_t i = std::max(dieci.primo, ultimo - n + 1); i <= ultimo; ++i) {
        if (!dieci.completa(i)) continue;
        EstrazioneSpoglio e;
        e.numero = i;
        if (archivio.contiene(i)) {
            const Data d = archivio.data(i);
            e.data = std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
        }
        for (uint8_t v : dieci.estrazione(i).numeri) {
            e.numeri.push_back(v);
            e.vincente += std::to_string(v) + "-";
        }
        r.push_back(std::move(e));
    }
    return r;
}

}  // namespace qn
