#pragma once
// The table of a formation window as the user sees it: 14 rows (title, block labels,
// headings, "Tutte", the ten wheels) by 3G + 4 columns (the wheel names, a block of
// "Rit =", "Sto =", "Sor =" per group, the block "Per Ruota"). Here are the cells the
// engine's tables turn into, the threshold highlight, the sort of the wheel rows by a
// column with the marker its heading carries, and the whole table as the grid shows it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TabellaCelle.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"

namespace qn {

inline constexpr int RigheTabellaFormazione = 14;
inline constexpr int RigaTitoloFormazione = 0;
inline constexpr int RigaBlocchiFormazione = 1;
inline constexpr int RigaIntestazioniFormazione = 2;
inline constexpr int RigaTutteFormazione = 3;
inline constexpr int PrimaRigaRuotaFormazione = 4;  // wheel w (1..10) in row w + 3

inline int ColonneTabellaFormazione(int gruppi) { return 3 * gruppi + 4; }
// The first column ("Rit =") of block k, 1-based; block G + 1 is "Per Ruota".
inline int PrimaColonnaBlocco(int k) { return 3 * k - 2; }
// True for the "Rit =" columns 1, 4, 7, ...
inline bool ColonnaRitardo(int colonna) { return colonna >= 1 && (colonna - 1) % 3 == 0; }
// The stripe of a column's block: true when the block's first column is even (light
// grey wheel rows and a dark red "Tutte" row), false when odd (white and blue).
inline bool BloccoPari(int colonna) { return colonna >= 1 && (colonna - (colonna - 1) % 3) % 2 == 0; }

// "STATISTICA AMBO", "STATISTICA TERNO", "STATISTICA ESTRATTO".
std::string TitoloTabellaFormazione(SorteFormazione sorte);
// The run buttons: index 1 ambo, 2 terno, 3 estratto.
SorteFormazione SorteDelPulsante(int indice);
// The run's caption on its button: "Elabora Ambo", "Elabora Terno", "Elabora Estratto".
std::string TestoPulsanteSorte(SorteFormazione sorte);

// The fill of a historic delay below the current one.
inline constexpr ColoreRGB CianoFormazione = ColoriCelle::Ciano;

// The cells a run fills: rows 3 ("Tutte") to 13, columns 1 to 3G + 3, as a table whose
// cell (0, 0) is the grid's (3, 1). Every cell keeps the number it shows as its value,
// -1 for "-", which sorts below every number.
struct RiempimentoFormazione {
    int gruppi = 0;
    TabellaCelle tabella;

    int colonne() const { return 3 * gruppi + 3; }
    bool vuoto() const { return tabella.celle.empty(); }
    const CellaTabella& cella(int riga, int colonna) const { return tabella.at(riga - RigaTutteFormazione, colonna - 1); }
    CellaTabella& cella(int riga, int colonna) { return tabella.at(riga - RigaTutteFormazione, colonna - 1); }
};

// The cells of a run's tables. A group's wheel cells show "-" three times when the
// wheel was never drawn in the span (Rit, Sto and Sor all 0); a historic delay shows
// "-" whenever there was no hit; the "Tutte" row and the "Per Ruota" block always show
// Rit and Sor; the "Tutte" row is bold; a shown historic delay smaller than its
// current delay has the CianoFormazione fill.
RiempimentoFormazione RiempiTabellaFormazione(const TabelleFormazione& t);

// The threshold of the highlight: the number formed by the text's leading digits (the
// first other character, such as "/", ends it); 0 when it begins otherwise.
int64_t SogliaEvidenzia(std::string_view testo);
// A current delay cell of a wheel row is highlighted when its number is above the
// threshold ("-" counts as 0).
bool SopraSoglia(const CellaTabella& cella, int64_t soglia);

// The order of the wheel rows: ordine[i] is the wheel (1..10) shown in row i + 4.
using OrdineRuote = std::array<int, NumeroRuote>;
OrdineRuote OrdineNaturale();
// The wheel rows sorted by a column, ascending or descending by value; equal values
// keep the order they had.
OrdineRuote OrdinaRuote(const RiempimentoFormazione& r, int colonna, bool crescente, const OrdineRuote& attuale);

// Sort markers of the row-2 headings: a click sorts ascending when the heading ends
// in "»" or "=" and descending otherwise.
bool ClicOrdinaCrescente(std::string_view intestazione);
// The heading's first three characters, then " «" (ascending) or " »" (descending).
std::string IntestazioneOrdinata(std::string_view intestazione, bool crescente);
// The heading's first three characters, then " =".
std::string IntestazioneNeutra(std::string_view intestazione);

// The highlight of the current delays: evidenza[k - 1][w - 1] is the fill of the "Rit ="
// cell of block k (1..G + 1) on wheel w (1..10), or none.
using EvidenzaFormazione = std::vector<std::array<std::optional<ColoreRGB>, NumeroRuote>>;
// Every block's current delays above the threshold take `colore`; none does when `r`
// holds no run of `gruppi` groups. One entry per block.
EvidenzaFormazione EvidenziaRitardi(const RiempimentoFormazione& r, int gruppi, int64_t soglia, ColoreRGB colore);

// Rows 3 ("Tutte") to 13 of the table of `gruppi` groups, every column: the wheel names
// in column 0 ("Tutte", then the wheels in `ordine`) and the run's cells when `r` holds
// a run of `gruppi` groups (empty cells otherwise). The "Tutte" row writes its figures
// in the block's colour (dark red for even blocks, blue for odd), but for its last cell,
// which before a run shows the heading "Sor =" in the headings' colours; the wheel rows
// lie on the stripes of their blocks (light grey or white) under the cyan of a historic
// delay and the highlight of a current one.
TabellaCelle CelleRuoteFormazione(int gruppi, const RiempimentoFormazione& r, const OrdineRuote& ordine,
                                  const EvidenzaFormazione& evidenza);

// The whole table of member `m` with `gruppi` groups before a run: the title of `sorte`
// (none: no title) in 12 points along row 0, the block labels of row 1 (`m`'s labels,
// then "Per Ruota"), joined along rows 0 and 1, the headings "Rit =", "Sto =", "Sor =" of
// row 2, an empty column 0 above "Tutte" joined down, then the rows of
// CelleRuoteFormazione in their natural order. Four fixed rows, one fixed column, every
// column centred and 500 twips wide but for the "Sor =" columns (`larghezzaSor`); row 0
// is 480 twips high, the others 240.
TabellaCelle CelleTabellaFormazione(const MembroFormazione& m, int gruppi, std::optional<SorteFormazione> sorte, int larghezzaSor);

}  // namespace qn
