#include "ui/widgets/Figura.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qnui {

bool ImmagineTroppoGrande(const QString& percorso) { return QFileInfo(percorso).size() > LimiteFileImmagine; }

QString MessaggioImmagineTroppoGrande(const QString& percorso) {
    return QStringLiteral("Il file ") + percorso + QStringLiteral(" è troppo grande per un'immagine (") +
           QString::number(QFileInfo(percorso).size()) + QStringLiteral(" byte, al più ") +
           QString::number(LimiteFileImmagine) + QStringLiteral(").");
}

Figura::Figura(QWidget* padre) : QWidget(padre), scalaX_(1), scalaY_(1) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Figura::ImpostaScala(double larghezza, double altezza) {
    scalaX_ = larghezza > 0 ? larghezza : 1;
    scalaY_ = altezza > 0 ? altezza : 1;
    sfondoDaFare();
}

void Figura::ImpostaImmagine(const QImage& immagine) {
    immagine_ = immagine;
    disegno_ = nullptr;
    sfondoDaFare();
}

void Figura::ImpostaDisegno(std::function<void(QPainter&, double, double)> disegno) {
    disegno_ = std::move(disegno);
    immagine_ = QImage();
    sfondoDaFare();
}

void Figura::PSet(QPointF p, int larghezza, const QColor& colore) {
    punti_.push_back({p, larghezza < 1 ? 1 : larghezza, colore});
    update();
}

void Figura::Cls() {
    punti_.clear();
    update();
}

QPointF Figura::InUnita(QPointF pixel) const {
    return {pixel.x() * scalaX_ / std::max(1, width()), pixel.y() * scalaY_ / std::max(1, height())};
}

QPointF Figura::InPixel(QPointF unita) const {
    return {unita.x() * width() / scalaX_, unita.y() * height() / scalaY_};
}

void Figura::sfondoDaFare() {
    sfondo_ = QImage();
    sfondoPronto_ = false;
    update();
}

void Figura::preparaSfondo() {
    sfondoPronto_ = true;
    sfondo_ = QImage();
    if (width() <= 0 || height() <= 0 || (!disegno_ && immagine_.isNull())) return;
    const qreal rapporto = devicePixelRatioF();
    sfondo_ = QImage(QSize(qRound(width() * rapporto), qRound(height() * rapporto)), QImage::Format_RGB32);
    sfondo_.setDevicePixelRatio(rapporto);
    sfondo_.fill(Qt::white);
    QPainter p(&sfondo_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (disegno_) {
        disegno_(p, width() / scalaX_, height() / scalaY_);
    } else {
        p.drawImage(QRectF(0, 0, width(), height()), immagine_);
    }
}

void Figura::paintEvent(QPaintEvent*) {
    if (!sfondoPronto_) preparaSfondo();
    QPainter p(this);
    if (sfondo_.isNull()) p.fillRect(rect(), Qt::white);
    else p.drawImage(QPointF(0, 0), sfondo_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const Punto& d : punti_) {
        p.setBrush(d.colore);
        const double r = d.larghezza / 2.0;
        p.drawEllipse(InPixel(d.posizione), r, r);
    }
}

QPointF Figura::SottoIlPuntatore(QPointF pixel) const {
    return InUnita(QPointF(std::floor(pixel.x()), std::floor(pixel.y())));
}

void Figura::mouseMoveEvent(QMouseEvent* e) {
    posizione_ = SottoIlPuntatore(e->position());
    emit mosso(posizione_);
    QWidget::mouseMoveEvent(e);
}

void Figura::mousePressEvent(QMouseEvent* e) {
    posizione_ = SottoIlPuntatore(e->position());
    premuto_ = e->button() == Qt::LeftButton;
    QWidget::mousePressEvent(e);
}

void Figura::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic = premuto_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    premuto_ = false;
    if (clic) {
        posizione_ = SottoIlPuntatore(e->position());
        emit cliccato(posizione_);
    }
    QWidget::mouseReleaseEvent(e);
}

void Figura::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    sfondoDaFare();
}

}  // namespace qnui
