#pragma once
// The dynamic board: for every chosen wheel, the ninety numbers ranked by current delay
// (ascending, equal delays by ascending number) into eighteen boxes of five, replayed
// over the last 22 x c draws of the search range.
//
// The replay starts from the board as of the draw before the window, with every counter
// at 0. At each draw every box's delay grows by one, and every number drawn on the wheel
// is an outing of the box it sat in before the draw (delay 0, outings + 1); then the
// boxes are formed again from the new delays. A box's historic delay is the largest
// delay it reached; two or more outings of one box in one draw are a box pair, which
// counts once per box and sets the wheel's pair delay to 0.
//
// Delays follow the program's current-delay rule (stats/RitardiAttuali.h): every draw
// counts, so in a draw in which the wheel was not drawn every delay grows and nothing is
// credited.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "boards/Evidenzia.h"

namespace qn {

inline constexpr int CaselleRuota = 18;
inline constexpr int EstrazioniPerCiclo = 22;
inline constexpr int MassimoCicli = 18;
// The analysis never starts before this draw: the archive before it misses draws.
inline constexpr int32_t PrimaEstrazioneDinamica = 3950;
inline constexpr std::string_view MessaggioIntervalloDinamico =
    "Impostare un intervallo di ricerca privo di estrazioni mancanti: aumentare estrazione finale ";

// A refused analysis window; what() is MessaggioIntervalloDinamico.
class ErroreIntervalloDinamico : public std::runtime_error {
public:
    ErroreIntervalloDinamico() : std::runtime_error(std::string(MessaggioIntervalloDinamico)) {}
};

// First draw of the analysis of `cicli` cycles ending at draw `fine`: fine - 22 c + 1.
inline int32_t InizioAnalisiDinamica(int32_t fine, int cicli) { return fine - EstrazioniPerCiclo * cicli + 1; }
inline bool AnalisiDinamicaAmmessa(int32_t fine, int cicli) {
    return InizioAnalisiDinamica(fine, cicli) >= PrimaEstrazioneDinamica;
}

struct CasellaDinamica {
    std::array<uint8_t, 5> numeri{};  // in rank order
    int32_t minimo = 0;     // "Min": delay of its first number
    int32_t massimo = 0;    // "Max": delay of its fifth number
    int32_t ritardo = 0;    // "Rit"
    int32_t sortite = 0;    // "Sor"
    int32_t storico = 0;    // "Sto"
    friend bool operator==(const CasellaDinamica&, const CasellaDinamica&) = default;
};

struct RuotaDinamica {
    bool analizzata = false;
    std::array<CasellaDinamica, CaselleRuota> caselle{};
    int32_t ritardoAmbo = 0;
    int32_t sortiteAmbo = 0;
    int32_t storicoAmbo = 0;
    int32_t primaMeta = 0;     // outings credited to boxes 1..9
    int32_t secondaMeta = 0;   // to boxes 10..18
    // Where the numbers of the last draw stood before it: box (1..18) and place (1..5).
    std::vector<std::array<int, 2>> posizioniPrecedenti;
    friend bool operator==(const RuotaDinamica&, const RuotaDinamica&) = default;
};

struct TabelloneDinamico {
    int cicli = 1;
    int32_t prima = 0;    // first draw of the analysis
    int32_t ultima = 0;   // last draw (the end of the search range)
    std::array<RuotaDinamica, NumeroRuote + 1> ruote{};  // 1..10
    int ruotaSegnata = 0;  // the analysed wheel furthest below the theoretical box pairs (0 none)

    int32_t teoricoMeta() const { return EstrazioniPerCiclo * cicli * 5 / 2; }  // 55 c
    int32_t teoricoAmbi() const { return 10 * cicli; }
    friend bool operator==(const TabelloneDinamico&, const TabelloneDinamico&) = default;
};

// The analysis of `cicli` (1..18) cycles ending at draw `fine` for the chosen wheels
// (scelte[1..10]). Throws ErroreIntervalloDinamico when it would start before draw 3950.
TabelloneDinamico ElaboraTabelloneDinamico(const Istantanea& s, int32_t fine, int cicli,
                                           const std::array<bool, NumeroRuote + 1>& scelte);

// Grid of the dynamic board: 39 rows, 51 columns; wheel w owns columns 5(w - 1) + 1 ..
// 5w, box b the number row 2b and the statistics row 2b + 1, row 38 the box pairs.
inline constexpr int RigheTabelloneDinamico = 39;
inline constexpr int ColonneTabelloneDinamico = 51;
inline constexpr int RigaAmbiDinamica = 38;

// The board grid as the window shows it: two fixed heading rows (row 0 the full wheel
// names at 10 points, joined along the row; row 1 "Min", "Rit", "Sor", "Sto", "Max" in
// blue) over all ten blocks; column 0 the box numbers 1..18 and "A" on the pair row,
// cyan on grey in Arial 10. An analysed wheel fills its block: the number rows at 10
// points, the statistics rows (270 twips high) at 8 points with Min and Max white, Rit
// cyan, Sor red, Sto yellow; by its place among the analysed wheels, first, third ...:
// numbers dark red on pink over grey statistics, second, fourth ...: white on wisteria
// over midnight blue. The pair row, 250 twips high, holds RitardoAmbo and StoricoAmbo white
// on wisteria (Verdana 10) either side of SortiteAmbo on cyan (Verdana 8). The cells of a
// wheel not analysed stay empty. Every column centred; the widths are the window's.
TabellaCelle TabellaTabelloneDinamico(const TabelloneDinamico& t);

// The board a run leaves in the window: the wheels it analysed, and every other wheel's
// block as the board held it before the run (what an earlier run left there, or an empty
// block: no number, every figure 0). Those blocks stay not analysed: hidden, uncoloured,
// out of the labels and the marks; only the box tables read them.
void ConservaBlocchi(TabelloneDinamico& nuovo, const TabelloneDinamico& precedente);

// ---- the box tables of the analysis page

struct VoceCasella {
    std::string cinquina;  // " n1 n2 n3 n4 n5"
    int32_t sortite = 0;
    int32_t ritardo = 0;
    int32_t casella = 0;
    int32_t arr = 0;       // sortite - ritardo
    int ruota = 0;
    friend bool operator==(const VoceCasella&, const VoceCasella&) = default;
};

// The eighteen boxes of wheel `ruota` (1..10) as its block holds them, analysed by the
// last run or not, by ascending Arr (equal Arr in box order). A box of an empty block
// reads as a quintet of five blanks with Sor, Rit and Arr 0.
std::vector<VoceCasella> ElencoCaselle(const TabelloneDinamico& t, int ruota);

// The scores a wheel may have to be listed among the best quintets.
inline constexpr int32_t PunteggioMinimoCinquine = -100;
inline constexpr int32_t PunteggioMassimoCinquine = 100;

// The best quintets: for every wheel, ticked or not, its `quanteCaselle` boxes of lowest
// Arr and its score, the sum of those Arr. The wheels scoring from -100 to 100 are
// listed by ascending score (equal scores in wheel order), the first `quanteRuote` of
// them; a wheel scoring outside that range is never listed.
std::vector<VoceCasella> MiglioriCinquine(const TabelloneDinamico& t, int quanteRuote, int quanteCaselle);

// The grids of those lists, two fixed heading rows (row 0 the title across the grid,
// row 1 "Cinquina", "Sort", "Rit.", "Cas.", "Arr"), the quintet column 1500 twips wide,
// the others 580, every column centred. The boxes of one wheel: titled with its short
// name, the Arr column red on light grey. The best quintets: titled "Migliori
// Cinquine", a sixth column "Ruota" with the wheel's short name, and room for
// quanteRuote x quanteCaselle rows whether or not so many wheels are listed.
TabellaCelle TabellaElencoCaselle(const TabelloneDinamico& t, int ruota);
TabellaCelle TabellaMiglioriCinquine(const TabelloneDinamico& t, int quanteRuote, int quanteCaselle);

// ---- the blinking of box maxima

// The "Rit" cells of the grid (rows 3, 5 .. 37; columns 2, 7 .. 47) whose value is at
// least the value of the "Sto" cell two columns to the right (an empty cell reads 0).
std::vector<Cella> CelleLampeggianti(const MatriceCelle& m);

// One tick of the blinking clock at second `secondi` of the minute: even seconds show
// the chosen colour, odd ones the resting colour; an odd tick stops the clock unless
// the blinking is on.
struct FaseLampeggio {
    bool pari = false;
    bool continua = true;
};
FaseLampeggio Lampeggio(int secondi, bool attiva);

}  // namespace qn
