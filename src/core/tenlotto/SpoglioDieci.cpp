#include "tenlotto/SpoglioDieci.h"

#include <algorithm>

namespace qn {

std::vector<int> ColonnaDaArchivioDieci(const Archivio10eLotto& archivio, int32_t indice) {
    if (!archivio.contiene(indice) || !archivio.completa(indice)) return {};
    const auto& e = archivio.estrazione(indice);
    return std::vector<int>(e.numeri.begin(), e.numeri.end());
}

std::string DataSpoglio(const Data& d) {
    return std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

std::vector<EstrazioneSpoglio> UltimeEstrazioniDieci(const Archivio10eLotto& archivio, const Istantanea& date, int n) {
    std::vector<EstrazioneSpoglio> r;
    if (n <= 0 || archivio.quante() == 0) return r;
    const int32_t da = std::max(archivio.primo, archivio.ultimo - n + 1);
    for (int32_t i = da; i <= archivio.ultimo; ++i) {
        if (!archivio.completa(i)) continue;
        const auto& d = archivio.estrazione(i);
        EstrazioneSpoglio e;
        e.numero = i;
        if (date.contiene(i)) e.data = DataSpoglio(date.data(i));
        e.numeri.assign(d.numeri.begin(), d.numeri.end());
        for (uint8_t v : d.numeri) e.vincente += std::to_string(v) + "-";
        r.push_back(std::move(e));
    }
    return r;
}

}  // namespace qn
