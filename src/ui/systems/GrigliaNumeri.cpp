#include "ui/systems/GrigliaNumeri.h"

#include <QFontMetrics>
#include <QPalette>

#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

namespace qnui {

void PreparaGrigliaNumeri(FlexGrid* g) {
    g->setRedraw(false);
    g->setRows(10);
    g->setCols(11);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->Clear();
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A mark is a colour: no selection highlight may hide it.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // Two digits must fit a cell whatever the font in use: a font too large for the
    // cells is taken smaller.
    QFont carattere = g->font();
    for (double punti = carattere.pointSizeF(); punti > 5; punti -= 0.5) {
        carattere.setPointSizeF(punti);
        const QFontMetrics m(carattere);
        if (m.horizontalAdvance(QStringLiteral("88")) + 6 <= px(300) && m.height() + 2 <= px(300)) break;
    }
    if (carattere != g->font()) g->setFont(carattere);
    for (int c = 0; c < 11; ++c) {
        g->setColWidth(c, px(300));
        g->setColAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 10; ++r) g->setRowHeight(r, px(300));
    const QColor faccia = g->palette().color(QPalette::Button);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 11; ++c) {
            if (r == 0 || c == 0) {
                g->setCellBackColor(r, c, faccia);
                continue;
            }
            g->setTextMatrix(r, c, QString::number(10 * (r - 1) + c));
            g->setCellBackColor(r, c, Qt::white);
        }
    const int bordo = 2 * g->frameWidth();
    g->resize(11 * px(300) + bordo, 10 * px(300) + bordo);
    g->setRedraw(true);
}

void ColoraGrigliaNumeri(FlexGrid* g, const std::function<bool(int)>& segnato, const QColor& colore) {
    g->setRedraw(false);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 11; ++c) g->setCellBackColor(r, c, segnato(10 * (r - 1) + c) ? colore : QColor(Qt::white));
    g->setRedraw(true);
}

}  // namespace qnui
