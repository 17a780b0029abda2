#pragma once
// The Lotto sorti shared by the player tools: name, index of the payout in
// TabellaPremi, how many numbers the sorte needs and how many combinations of it n
// numbers form.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "systems/CostoSistema.h"

namespace qn {

struct Sorte {
    std::string_view nome;  // "Estratto", "Ambo", ...
    int indicePremio;       // index into TabellaPremi
    int dimensione;         // numbers the sorte needs
};

// In TabellaPremi order: 0 Estratto, 1 Ambo, 2 Terno, 3 Quaterna, 4 Cinquina, 5 Determinato.
inline constexpr std::array<Sorte, 6> Sorti{{
    {"Estratto", 0, 1},
    {"Ambo", 1, 2},
    {"Terno", 2, 3},
    {"Quaterna", 3, 4},
    {"Cinquina", 4, 5},
    {"Determinato", 5, 1},
}};

// Combinations of the sorte (TabellaPremi index) in n numbers: n for Estratto and
// Determinato, C(n, k) otherwise; 0 when n is smaller than the sorte.
inline int64_t CombinazioniSorte(int indicePremio, int n) {
    if (indicePremio < 0 || indicePremio > 5 || n < 0) return 0;
    return static_cast<int64_t>(CombinazioniIntegrali(n, Sorti[static_cast<std::size_t>(indicePremio)].dimensione));
}

// Amounts on screen and in printouts: two decimals, decimal comma, no grouping ("12,50").
inline std::string Importo(double valore) { return FormatoPercento(valore); }

}  // namespace qn
