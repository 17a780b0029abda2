#pragma once
// The stake of a 10eLotto column: six amount boxes ("0,50", "1", "2", "3", "4", "5" euro)
// whose ticked amounts add up to the stake. The total must stay above 0 and at most
// 10 euro: a click that would leave no box ticked is undone with one message, a click
// that would pass 10 euro with another.

#include <array>
#include <string>
#include <string_view>

namespace qn {

inline constexpr std::array<int, 6> CentesimiCaselleImporto = {50, 100, 200, 300, 400, 500};
inline constexpr std::array<std::string_view, 6> TestiCaselleImporto = {"0,50", "1", "2", "3", "4", "5"};
inline constexpr int MassimoCentesimiColonna = 1000;

inline constexpr std::string_view MessaggioImpostareImporto = "Attenzione,impostare importo colonna";
inline constexpr std::string_view MessaggioImportoOltreDieci =
    "Attenzione,l'importo totale colonna non deve essere superiore a 10 euro";

struct ImportoColonna {
    std::array<bool, 6> caselle{false, true, false, false, false, false};  // "1" ticked at opening
    int Centesimi() const;
    // The total as the window shows it: "1", "0,5", "9,5", "10".
    std::string Testo() const;
};

struct EsitoImporto {
    ImportoColonna importo;  // the boxes as they stand after the click
    std::string messaggio;   // "" when the click was accepted
};

// Box `indice` was clicked from `prima`: it is ticked when it was not, and the other way
// round; a click the rule refuses leaves `prima` and says why.
EsitoImporto CliccaImporto(const ImportoColonna& prima, int indice);

}  // namespace qn
