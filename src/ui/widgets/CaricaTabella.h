#pragma once
// The one way a result table of the engine reaches a grid. CaricaTabella makes the grid
// the table: size, fixed rows and columns, merge flags, column alignments, the widths and
// heights the table gives (twips), and every cell's text and marks. CaricaCella and
// CaricaCelle write cells into a grid that keeps its own shape (a block of rows a window
// fills below headings of its own, rows shown in another order).
//
// Painting waits until the whole table is in (the grid's redraw is off meanwhile and
// comes back as it was), so a table of thousands of rows loads in one refresh.

#include "common/TabellaCelle.h"

#include <QColor>

namespace qnui {

class FlexGrid;

QColor ColoreQt(const qn::ColoreRGB& c);
// The other way: a colour of the palette or of the user for a table the engine builds.
qn::ColoreRGB ColoreDaQt(const QColor& c);

// The grid becomes `t`. Cells beyond the table's rows or columns are gone; merge flags
// of rows and columns the table does not flag are cleared.
void CaricaTabella(FlexGrid& g, const qn::TabellaCelle& t);

// The widths and heights `t` gives its columns and rows set again, each rounded to pixels
// so that the columns and rows add up as their twips do: a grid whose size is the sum of
// its columns and rows keeps that size however many of them there are.
void MisureSenzaScarti(FlexGrid& g, const qn::TabellaCelle& t);

// Cell (riga, colonna) of the grid takes the text and every mark of `cella`: a mark
// the cell does not set brings the grid's own back, but for the place of the text, which
// only a cell with a place of its own changes.
void CaricaCella(FlexGrid& g, int riga, int colonna, const qn::CellaTabella& cella);

// The cells of `t` into the grid, cell (r, c) of the table at (riga + r, colonna + c).
void CaricaCelle(FlexGrid& g, const qn::TabellaCelle& t, int riga, int colonna);

// Rows da..a of `t` into the same rows of a grid that keeps its shape and its other rows
// (rows sorted again under headings the user restyled).
void CaricaRighe(FlexGrid& g, const qn::TabellaCelle& t, int da, int a);

}  // namespace qnui
