/*
 * Runs the modal font dialog starting from the grid's present font, and makes the change with
 * redrawing off, so the grid never shows a half-changed state.
 */
#include "ui/boards/CarattereGriglia.h"

#include <QFontDialog>

#include "ui/widgets/FlexGrid.h"

namespace qnui {

void ScegliCarattereGriglia(FlexGrid* griglia, QWidget* padre) {
    bool scelto = false;
    const QFont f = QFontDialog::getFont(&scelto, griglia->font(), padre, QStringLiteral("Carattere"));
    if (!scelto) return;
    griglia->setRedraw(false);
    griglia->setFont(f);
    for (int c = 1; c < griglia->cols(); ++c) griglia->resetCellFont(0, c);
    griglia->setRedraw(true);
}

}  // namespace qnui
