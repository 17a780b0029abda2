#pragma once
// Repetitions per wheel: a draw of a wheel repeats when it has an extract, or an ambo,
// in common with the wheel's previous draw. Over the range, for each wheel:
//   "Ritardo =" the draws of the wheel since its last repetition (0 when the last
//               draw of the range brought one);
//   "Storico =" the largest "Ritardo" reached when a repetition came, the draw that
//               brought it included;
//   "Sortite =" how many draws brought a repetition (once per draw, however many
//               numbers or pairs repeat).
// Only draws in which the wheel was drawn (first number not 0) after the first draw of
// the range count. The previous draw is:
//   - extracts: the draw just before (index - 1); a wheel not drawn there cannot repeat;
//   - ambi: the wheel's last drawn draw in the range, however far back.

#include <array>
#include <cstdint>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/OrdineColonne.h"
#include "common/TabellaCelle.h"

namespace qn {

enum class TipoRipetizione { Estratto = 0, Ambo = 1 };

struct RipetizioniRuota {
    int32_t ritardo = 0;
    int32_t storico = 0;
    int32_t sortite = 0;
    // The "Storico =" cell is highlighted when the current gap is longer.
    bool evidenziato() const { return storico < ritardo; }
};

struct RisultatoRipetizioni {
    std::array<RipetizioniRuota, NumeroRuote> ruote{};  // BA..VE
};

// The columns of the repetition table.
enum class ColonnaRipetizioni { Ruota, Ritardo, Storico, Sortite };  // in the order shown, 0..3

// `ruote` (wheels 1..10 in the order shown) sorted by a column's value, increasing or
// decreasing; equal values keep the order they had. The wheel names all count alike.
void OrdinaRipetizioni(std::array<int, NumeroRuote>& ruote, const RisultatoRipetizioni& r, ColonnaRipetizioni colonna,
                       bool crescente);

// The grid of the window before any figure: 12 rows (two heading rows, then one per
// wheel BA..VE) by 4 columns (the wheel, "Ritardo =", "Storico =", "Sortite ="), the
// first two rows and the wheel column fixed, 2100 x 400 twips cells, centred. Row 0
// carries "Ripetizioni per Ritardo / Ritardo Storico / Sortite" (10 points) over the
// three figure columns, joined; the wheel names are 14 points, the figure cells light
// grey (224, 224, 224).
TabellaCelle TabellaRipetizioni();
// The same grid with the figures: the wheels in the order of `ruote`, each figure in
// `colore` keeping its number as the cell's value, "Storico =" cyan (0, 255, 255) when
// evidenziato(). Sorted by a column (`ordine`), row 1 gives every heading the column's
// marker in place of "=" (the wheel column the marker alone).
TabellaCelle TabellaRipetizioni(const RisultatoRipetizioni& r, const std::array<int, NumeroRuote>& ruote,
                                ColoreRGB colore, const OrdineColonne& ordine);

// One step of `av` per draw of the range.
RisultatoRipetizioni CalcolaRipetizioni(const Istantanea& s, int32_t inizio, int32_t fine, TipoRipetizione tipo,
                                        Avanzamento& av);

}  // namespace qn
