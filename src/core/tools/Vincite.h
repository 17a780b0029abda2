#pragma once
// The win calculator and the payout table of one wheel.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

// The payouts and the withholding as the settings hold them: texts, "11,23" or "11.23".
struct PremiTesto {
    std::array<std::string, 6> premi;  // TabellaPremi order
    std::string ritenuta;              // per mille
    // The values never set (their keys are not in the settings file).
    std::array<bool, 6> premiMancanti{};
    bool ritenutaMancante = false;
};

// A settings value as a number: "," or "." as the decimal separator; a value never set
// (`mancante`) is 0; nullopt when the text is not a number, an empty text included.
std::optional<double> ImportoImpostazione(std::string_view testo, bool mancante = false);

// --- Win calculator. Sorte positions: 0 Estratto, 1 Determinato, 2 Ambo, 3 Terno,
// 4 Quaterna, 5 Cinquina.
inline constexpr std::array<int, 6> PremioPosizione{0, 5, 1, 2, 3, 4};

// Combinations of each sorte position in k numbers played.
std::array<long long, 6> CombinazioniVincita(int k);

struct EsitoVincita {
    std::array<double, 6> vincite{};  // net win per sorte position
    double totaleVincita = 0;
    double totalePuntata = 0;
    int erroriImpostazioni = 0;        // failing assignments: one message each
};

// k numbers on W wheels, the stakes per sorte position, which stake boxes are enabled, and
// the realised sorte position (0..5).
EsitoVincita CalcolaVincita(int k, int ruote, const std::array<double, 6>& puntate,
                            const std::array<bool, 6>& abilitate, int realizzata, const PremiTesto& premi);

// Which sorte positions k numbers can play (Estratto and Determinato always).
std::array<bool, 6> SortiAbilitate(int k);

// The amount of a stake box: the longest leading part of the text that forms a number,
// with "," or "." as the decimal separator ("12.5", "12,5" and "12.5/3" -> 12.5; "/5" and
// "" -> 0); nullopt for a negative amount or one too large to be held to the cent.
std::optional<double> LeggiPuntata(std::string_view testo);

// The withholding box: per mille / 10, two blanks and "%" ("6  %", "6,5  %").
std::string TestoRitenuta(std::string_view ritenuta);

// --- Payout table of one wheel, for the sorte of TabellaPremi index `sorte`.
struct RigaPagamento {
    int numeri = 0;
    std::string lordo, netto;
};
struct TabellaPagamenti {
    std::vector<RigaPagamento> righe;  // n from the sorte's size to 10
    bool erroreImpostazioni = false;   // the payout or the withholding is not a number
};
TabellaPagamenti CalcolaPagamenti(int sorte, const PremiTesto& premi);
// The note shown after the table of a Terno, Quaterna or Cinquina; empty otherwise.
std::string_view NotaPagamenti(int sorte);

}  // namespace qn
