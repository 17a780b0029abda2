#include "ui/widgets/FrecceSpin.h"

#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace qnui {

namespace {

// Swaps the two arrows and the two page areas of a vertical scroll bar: a press on the
// upper arrow is taken as the lower one's (the value rises) and drawn as a press on the
// upper arrow. The handle is drawn upside down by the scroll bar itself.
class StileSpin : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static QStyle::SubControls Scambia(QStyle::SubControls c) {
        QStyle::SubControls r = c & ~(SC_ScrollBarAddLine | SC_ScrollBarSubLine | SC_ScrollBarAddPage |
                                      SC_ScrollBarSubPage);
        if (c & SC_ScrollBarAddLine) r |= SC_ScrollBarSubLine;
        if (c & SC_ScrollBarSubLine) r |= SC_ScrollBarAddLine;
        if (c & SC_ScrollBarAddPage) r |= SC_ScrollBarSubPage;
        if (c & SC_ScrollBarSubPage) r |= SC_ScrollBarAddPage;
        return r;
    }

    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& pos,
                                     const QWidget* w) const override {
        const SubControl sc = QProxyStyle::hitTestComplexControl(cc, opt, pos, w);
        if (cc != CC_ScrollBar) return sc;
        return static_cast<SubControl>(static_cast<int>(Scambia(sc)));
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        if (cc == CC_ScrollBar) {
            if (const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(opt)) {
                QStyleOptionSlider copia(*s);
                copia.activeSubControls = Scambia(s->activeSubControls);
                QProxyStyle::drawComplexControl(cc, &copia, p, w);
                return;
            }
        }
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
};

}  // namespace

void FrecceSpin(QScrollBar* barra) {
    // The proxy borrows the application's style and belongs to the bar.
    auto* stile = new StileSpin(QStyleFactory::create(barra->style()->name()));
    stile->setParent(barra);
    barra->setStyle(stile);
    barra->setInvertedAppearance(true);
    barra->setInvertedControls(false);
}

}  // namespace qnui
