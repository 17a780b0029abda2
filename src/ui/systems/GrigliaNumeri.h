#pragma once
// The 90-number grids of the system builders: 10 rows and 11 columns of 300 x 300 twips,
// row 0 and column 0 the headings in the button-face colour, cell (r, c) showing the
// number 10 * (r - 1) + c centred, unmarked cells white.

#include <QColor>
#include <functional>

namespace qnui {

class FlexGrid;

// Lays the grid out and sizes it to its cells (3300 x 3000 twips inside its border).
void PreparaGrigliaNumeri(FlexGrid* g);
// The same, 3300 x 3000 twips in all: the border stands inside that size, drawn over the
// outer edges of the cells (which keep their 300 twips), as the Lotto builder's grids have it.
void PreparaGrigliaNumeriBordoDentro(FlexGrid* g);
// Paints every number cell: `segnato` numbers in `colore`, the others white.
void ColoraGrigliaNumeri(FlexGrid* g, const std::function<bool(int)>& segnato, const QColor& colore);

}  // namespace qnui
