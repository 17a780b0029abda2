#pragma once
// "10eLotto - Prontuario Vincite": the fixed table of what the 10eLotto pays, as a
// multiple of the stake net of withholding, for 1 to 10 numbers played and 0 to 10 of
// them drawn. Nothing here depends on the archive or on the prize settings: the table,
// its headings and the note under it are the same text at every opening.
//
// The grid: 13 rows and 12 columns. Row 0 is one title band; row 1 holds the heading
// "CATEGORIE DI VINCITA" over columns 1..11, row 2 the hits 0..10; column 0 holds
// "Numeri pronosticati" over rows 1 and 2, then the numbers played 1..10 in rows 3..12.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int RigheProntuario10eLotto = 13;
inline constexpr int ColonneProntuario10eLotto = 12;

inline constexpr std::string_view TitoloProntuario10eLotto =
    "TABELLA DEI MOLTIPLICATORI DELL'IMPORTO GIOCATO ( al netto delle ritenute previste )";
inline constexpr std::string_view CategorieDiVincita = "CATEGORIE DI VINCITA";
inline constexpr std::string_view NumeriPronosticati = "Numeri pronosticati";
inline constexpr std::string_view NessunaVincita = "---";

// The multiple of the stake paid for `giocati` numbers played (1..10) with `presi` of
// them drawn (0..10), a point separating thousands ("4.000"); "---" where nothing is paid
// or the pair is out of range.
std::string_view Moltiplicatore10eLotto(int giocati, int presi);

// The table as the window shows it, in a window `larghezzaFinestra` twips wide with a
// grid `altezzaGriglia` twips high: RigheProntuario10eLotto x ColonneProntuario10eLotto
// cells, the title row fixed, every column centred and as wide as
// LarghezzaColonnaProntuario gives, every row as high as AltezzaRigaProntuario gives;
// rows 0 and 1 and column 0 merge neighbouring cells of equal text.
TabellaCelle TabellaProntuario10eLotto(int larghezzaFinestra, int altezzaGriglia);

// The note under the table (one caption, wrapped by its label).
std::string NotaProntuario10eLotto();

// Column width for a window `larghezzaFinestra` twips wide, and row height for a grid
// `altezzaGriglia` twips high, in whole twips (halves to the even neighbour).
int LarghezzaColonnaProntuario(int larghezzaFinestra);
int AltezzaRigaProntuario(int altezzaGriglia);

}  // namespace qn
