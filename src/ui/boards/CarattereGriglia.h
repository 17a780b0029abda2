#pragma once
// "Carattere" of the board windows: the font dialog for the board's grid. A cancel changes
// nothing; a chosen font becomes the grid's, and the headings of the first row (the
// corner cell apart) take it too, dropping any font set on them before.

class QWidget;

namespace qnui {

class FlexGrid;

void ScegliCarattereGriglia(FlexGrid* griglia, QWidget* padre);

}  // namespace qnui
