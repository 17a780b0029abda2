#include "ui/widgets/PulsanteACapo.h"

#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace qnui {

namespace {

constexpr int Allineamento = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

QRect PulsanteACapo::zonaTesto() const {
    QStyleOptionButton o;
    initStyleOption(&o);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
}

QSize PulsanteACapo::misuraTesto(const QString& testo) const {
    const QString t = testo.isEmpty() ? text() : testo;
    if (t.isEmpty()) return size();
    const QFontMetrics m = fontMetrics();
    int parola = 0;
    for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        parola = std::max(parola, m.horizontalAdvance(p));
    // The margins of the style around the caption.
    const QSize attorno = size() - zonaTesto().size();
    const int larghezza = std::max(width() - attorno.width(), parola);
    const int alto = m.boundingRect(QRect(0, 0, larghezza, 100000), Allineamento, t).height();
    return QSize(parola, alto) + attorno;
}

void PulsanteACapo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString testo = o.text;
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(zonaTesto(), Allineamento, testo);
}

}  // namespace qnui
