#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

std::optional<NumeriEstrazione10> Estrazione10eLotto(const RecordEstrazione& r) {
    for (int w = 0; w < NumeroRuote; ++w)
        if (r.Numeri[w][0] == 0) return std::nullopt;
    NumeriEstrazione10 out{};
    Maschera90 presi;
    int n = 0;
    for (int p = 0; p < NumeriPerRuota; ++p) {
        for (int w = 0; w < NumeroRuote; ++w) {
            const int v = r.Numeri[w][p];
            if (v < 1 || v > 90 || presi.contiene(v)) continue;
            presi.aggiungi(v);
            out[n++] = static_cast<int16_t>(v);
            if (n == NumeriDieci) return out;
        }
    }
    return std::nullopt;
}

Archivio10eLotto DerivaArchivio10eLotto(const Istantanea& s) {
    Archivio10eLotto a;
    a.primo = s.primo;
    a.ultimo = s.ultimo;
    a.estrazioni.resize(static_cast<size_t>(s.quante()));
    for (size_t i = 0; i < a.estrazioni.size(); ++i) {
        bool guasta = false;
        for (const auto& ruota : s.record[i].Numeri)
            for (int16_t x : ruota) guasta |= x < 0 || x > 90;
        if (guasta) a.guaste.push_back(a.primo + static_cast<int32_t>(i));
        const auto numeri = Estrazione10eLotto(s.record[i]);
        if (!numeri) continue;
        auto& e = a.estrazioni[i];
        e.completa = true;
        for (int k = 0; k < NumeriDieci; ++k) {
            e.numeri[k] = static_cast<uint8_t>((*numeri)[k]);
            e.maschera.aggiungi((*numeri)[k]);
        }
        ++a.complete;
    }
    return a;
}

}  // namespace qn
