#include "ui/systems/GrigliaNumeri.h"

#include <QFontMetrics>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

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

namespace {

// A border drawn over a grid's cells, at the grid's edges: it lies above the views of the grid
// (a widget laid over the grid by its user) and lets every click through.
class BordoDentro : public QWidget {
public:
    explicit BordoDentro(FlexGrid* g) : QWidget(g) {
        setObjectName(QStringLiteral("BordoDentro"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(g->rect());
        g->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionFrame o;
        o.initFrom(this);
        o.rect = rect();
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.state |= QStyle::State_Sunken;
        o.frameShape = QFrame::StyledPanel;
        style()->drawPrimitive(QStyle::PE_Frame, &o, &p, this);
    }
};

}  // namespace

void PreparaGrigliaNumeriBordoDentro(FlexGrid* g) {
    PreparaGrigliaNumeri(g);
    g->setFrameShape(QFrame::NoFrame);
    g->resize(11 * px(300), 10 * px(300));
    new BordoDentro(g);
}

void ColoraGrigliaNumeri(FlexGrid* g, const std::function<bool(int)>& segnato, const QColor& colore) {
    g->setRedraw(false);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 11; ++c) g->setCellBackColor(r, c, segnato(10 * (r - 1) + c) ? colore : QColor(Qt::white));
    g->setRedraw(true);
}

}  // namespace qnui
