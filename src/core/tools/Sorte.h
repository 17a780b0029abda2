#pragma once
// The Lotto sorti shared by the player tools: name, index of the payout in
// TabellaPremi, how many numbers the sorte needs and how many combinations of it n
// numbers form.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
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

// An amount in whole cents, rounded as Importo rounds it (halves away from zero); nullopt
// when it is no number or lies past 2^53 cents (90071992547409,92): there a double no
// longer holds every whole cent, and the cents Importo would show are not the amount's
// (past 2^63 cents they no longer fit 64 bits at all).
inline std::optional<int64_t> ImportoInCentesimi(double valore) {
    const double centesimi = std::round(valore * 100.0);
    constexpr double Massimo = 9007199254740992.0;  // 2^53
    if (!(std::fabs(centesimi) <= Massimo)) return std::nullopt;  // NaN fails too
    return static_cast<int64_t>(centesimi);
}

}  // namespace qn
