#include "ui/widgets/Urna.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/widgets/Misure.h"

namespace qnui {

namespace {

constexpr int Sinistra = 120, Alto = 600, Larghezza = 350, Altezza = 255, Sovrapposizione = 5;

}  // namespace

PulsanteUrna::PulsanteUrna(const QString& testo, QWidget* padre) : QAbstractButton(padre) {
    setText(testo);
    setFocusPolicy(Qt::TabFocus);
}

void PulsanteUrna::ImpostaColore(const QColor& colore) {
    colore_ = colore;
    update();
}

QSize PulsanteUrna::sizeHint() const { return {px(Larghezza), px(Altezza)}; }

void PulsanteUrna::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    o.initFrom(this);
    if (isDown()) o.state |= QStyle::State_Sunken;
    else o.state |= QStyle::State_Raised;
    if (colore_.isValid()) o.palette.setColor(QPalette::Button, colore_);
    p.drawControl(QStyle::CE_PushButtonBevel, o);

    // The caption in the window's font, smaller when it would not fit.
    const QRect dentro = rect().adjusted(2, 1, -2, -1);
    QFont f = font();
    QFontMetricsF fm(f);
    for (int passo = 0; passo < 12 && (fm.horizontalAdvance(text()) > dentro.width() || fm.ascent() + fm.descent() > dentro.height() + 1);
         ++passo) {
        const double punti = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
        f.setPointSizeF(std::max(4.0, punti * 0.9));
        fm = QFontMetricsF(f);
    }
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(dentro, Qt::AlignCenter, text());
}

std::array<PulsanteUrna*, 90> CostruisciUrna(QGroupBox* cornice) {
    std::array<PulsanteUrna*, 90> urna{};
    for (int i = 0; i < 90; ++i) {
        auto* b = new PulsanteUrna(QString::number(i + 1), cornice);
        b->setObjectName(QStringLiteral("Command9_%1").arg(i));
        const int riga = i / 10, colonna = i % 10;
        b->setGeometry(px(Sinistra + (Larghezza - Sovrapposizione) * colonna), px(Alto + Altezza * riga), px(Larghezza),
                       px(Altezza));
        urna[std::size_t(i)] = b;
    }
    // Later buttons lie over the 5 twips they share with their left neighbour.
    cornice->resize(urna[9]->geometry().right() + 1 + px(Sinistra), cornice->height());
    return urna;
}

}  // namespace qnui
