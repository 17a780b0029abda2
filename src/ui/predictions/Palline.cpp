#include "ui/predictions/Palline.h"

#include <QPainter>
#include <QRegion>

#include "ui/widgets/Colori.h"
#include "ui/widgets/Misure.h"

namespace qnui {

namespace {
constexpr int Lato = 50;            // pixels (750 twips)
constexpr double Unita = Lato / 15.0;  // the ball's drawing scale: 15 units across
}  // namespace

Palline::Palline(QWidget* area, QWidget* finestra, int pavimento)
    : QWidget(area), finestra_(finestra), pavimento_(pavimento), passo_(500) {
    setObjectName(QStringLiteral("Palline"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Lato, Lato);
    RitagliaForm();
    Label1 = new QLabel(QStringLiteral("90"), this);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(12);
    f.setBold(true);
    Label1->setFont(f);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Colori::CianoChiaro);
    Label1->setPalette(p);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Palline::Timer1_Timer);
    move(0, 0);
    raise();
    Timer1.start();
}

QString Palline::TestoNumero(int numero) {
    return numero <= 9 ? QStringLiteral("  ") + QString::number(numero) : QString::number(numero);
}

void Palline::RitagliaForm() { setMask(QRegion(0, 0, Lato, Lato, QRegion::Ellipse)); }

void Palline::Colora(double valore) {
    colore_ = valore;
    update();
}

void Palline::imposta(int numero) {
    Label1->setText(TestoNumero(numero));
    Label1->adjustSize();
    // A little above and to the left of the centre.
    const int sinistra = static_cast<int>(Lato / 2.0 - Label1->width() / 2.0 - 3 * Unita);
    const int alto = static_cast<int>(Lato / 2.0 - Label1->height() / 2.0 - 3 * Unita);
    Label1->move(std::max(0, sinistra), std::max(0, alto));
}

void Palline::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const int rosso = std::clamp(static_cast<int>(std::lround(colore_)), 0, 255);
    g.fillRect(rect(), QColor(rosso, 0, 0));
    // Circles around the middle of the right edge: the ball shaded from its right side.
    const QPointF centro(Lato, Lato / 2.0);
    for (int r = 0; r <= 15; ++r) {
        g.setPen(QPen(QColor(rosso, 0, r), 2));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(centro, r * Unita, r * Unita);
    }
}

void Palline::Timer1_Timer() {
    if (!finestra_) {
        Timer1.stop();
        close();
        return;
    }
    const QRect ts = finestra_->geometry();
    int alto = y();
    if (!suGiu_) {
        alto += px(800);
        if (alto + height() >= ts.top() + pavimento_) suGiu_ = true;
    } else {
        alto -= px(800);
        if (alto <= ts.top() + px(static_cast<int>(passo_))) {
            passo_ += 500;
            suGiu_ = false;
        }
    }
    const int sinistra = x() + px(static_cast<int>(250 + passo_ / 2));
    move(sinistra, alto);
    raise();
    if (sinistra + width() >= ts.left() + ts.width()) {
        Timer1.stop();
        const QString testo = Label1->text();
        emit atterrata(testo);
        close();
    }
}

}  // namespace qnui
