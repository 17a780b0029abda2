#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

namespace {

// Takes the twenty numbers of r in derivation order into numeri and their set into
// presi; false when r has no 10eLotto draw. `guasta` is set when a number the derivation
// reads lies outside 0..90 (it passes over such a number).
template <class T>
bool Deriva(const RecordEstrazione& r, std::array<T, NumeriDieci>& numeri, Maschera90& presi, bool& guasta) {
    for (int w = 0; w < NumeroRuote; ++w) {
        if (r.Numeri[w][0] == 0) return false;
        guasta |= r.Numeri[w][0] < 0;
    }
    uint64_t parole[2] = {0, 0};  // numbers 1..64 and 65..128, as in Maschera90
    int n = 0;
    for (int p = 0; p < NumeriPerRuota; ++p) {
        for (int w = 0; w < NumeroRuote; ++w) {
            const unsigned v = static_cast<unsigned>(r.Numeri[w][p]) - 1u;
            if (v >= 90u) {
                guasta |= r.Numeri[w][p] != 0;
                continue;
            }
            const uint64_t bit = uint64_t{1} << (v & 63u);
            uint64_t& parola = parole[v >> 6];
            if (parola & bit) continue;
            parola |= bit;
            numeri[n++] = static_cast<T>(v + 1);
            if (n == NumeriDieci) {
                presi.basso = parole[0];
                presi.alto = parole[1];
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<NumeriEstrazione10> Estrazione10eLotto(const RecordEstrazione& r) {
    NumeriEstrazione10 out{};
    Maschera90 presi;
    bool guasta = false;
    if (!Deriva(r, out, presi, guasta)) return std::nullopt;
    return out;
}

Archivio10eLotto DerivaArchivio10eLotto(const Istantanea& s) {
    Archivio10eLotto a;
    a.primo = s.primo;
    a.ultimo = s.ultimo;
    a.estrazioni.resize(static_cast<size_t>(s.quante()));
    for (size_t i = 0; i < a.estrazioni.size(); ++i) {
        auto& e = a.estrazioni[i];
        bool guasta = false;
        const bool completa = Deriva(s.record[i], e.numeri, e.maschera, guasta);
        if (guasta) a.guaste.push_back(a.primo + static_cast<int32_t>(i));
        if (completa) {
            e.completa = true;
            ++a.complete;
        } else {
            e = {};
        }
    }
    return a;
}

}  // namespace qn
