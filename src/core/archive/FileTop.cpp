#include "archive/FileTop.h"

#include <stdexcept>
#include <string>

namespace qn {

std::optional<GruppoRitardo> LeggiRigaTop(std::string_view riga, int k) {
    if (k < 1 || k > 5) return std::nullopt;
    GruppoRitardo g;
    g.k = k;
    std::size_t i = 0;
    auto numero = [&](int massimo, int& v) {
        const std::size_t inizio = i;
        v = 0;
        while (i < riga.size() && riga[i] >= '0' && riga[i] <= '9' && i - inizio < 5) v = v * 10 + (riga[i++] - '0');
        return i > inizio && v <= massimo;
    };
    for (int n = 0; n < k; ++n) {
        int v = 0;
        if (n > 0 && (i >= riga.size() || riga[i++] != '-')) return std::nullopt;
        if (!numero(90, v) || v < 1) return std::nullopt;
        g.numeri[static_cast<std::size_t>(n)] = static_cast<uint8_t>(v);
    }
    while (i < riga.size() && riga[i] == ' ') ++i;
    if (riga.substr(i, 4) != "Rit=") return std::nullopt;
    i += 4;
    int ritardo = 0;
    if (!numero(32767, ritardo) || i != riga.size()) return std::nullopt;
    g.ritardo = ritardo;
    return g;
}

bool RigaTopValida(std::string_view riga, int k) { return LeggiRigaTop(riga, k).has_value(); }

std::string_view NomeFileTop(int tipo) {
    static constexpr std::string_view nomi[] = {"Ambi.dat", "Terni.dat", "Quartine.dat", "Cinquine.dat"};
    if (tipo < 0 || tipo > 3) throw std::invalid_argument("tipo di file top non previsto: " + std::to_string(tipo));
    return nomi[tipo];
}

int QuantiGruppiTop(int tipo) {
    static constexpr int quanti[] = {100, 100, 70, 50};
    if (tipo < 0 || tipo > 3) throw std::invalid_argument("tipo di file top non previsto: " + std::to_string(tipo));
    return quanti[tipo];
}

}  // namespace qn
