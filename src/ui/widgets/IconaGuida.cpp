#include "ui/widgets/IconaGuida.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace qnui {

namespace {

QPixmap Disegno(int lato) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const qreal bordo = lato / 16.0;
    g.setPen(QPen(QColor(0x1a, 0x4b, 0x8c), bordo));
    g.setBrush(QColor(0x2f, 0x6f, 0xc4));
    g.drawEllipse(QRectF(bordo, bordo, lato - 2 * bordo, lato - 2 * bordo));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPixelSize(static_cast<int>(lato * 0.7));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, lato, lato), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

}  // namespace

QIcon IconaGuida() {
    // Drawn once: a window shows it on several buttons, and each window that opens would draw
    // it again. Dropped as the application ends, with the pictures it knows.
    static QIcon* icona = nullptr;
    if (!icona) {
        icona = new QIcon;
        for (int lato : {16, 24, 32, 48, 64}) icona->addPixmap(Disegno(lato));
        qAddPostRoutine([] {
            delete icona;
            icona = nullptr;
        });
    }
    return *icona;
}

}  // namespace qnui
