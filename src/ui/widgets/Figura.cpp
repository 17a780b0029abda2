#include "ui/widgets/Figura.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/ImmaginePcx.h"

namespace qnui {

namespace {

std::string_view Vista(const char* dati, qint64 n) { return {dati, static_cast<std::size_t>(n)}; }

QImage LeggiFilePcx(QFile& file) {
    // Mapped, not read: the reader takes from the file only the bytes the header calls for,
    // and the palette at its end.
    const qint64 n = file.size();
    QByteArray letti;
    std::string_view dati;
    if (uchar* mappa = n > 0 ? file.map(0, n) : nullptr) {
        dati = Vista(reinterpret_cast<const char*>(mappa), n);
    } else {
        letti = file.readAll();
        dati = Vista(letti.constData(), letti.size());
    }
    const qn::EsitoPcx esito = qn::LeggiPcx(dati, std::size_t(LimiteImmagineMB) << 20);
    if (!esito.valido()) return {};
    const qn::ImmagineRGB& rgb = esito.immagine;
    QImage immagine(rgb.larghezza, rgb.altezza, QImage::Format_RGB888);
    if (immagine.isNull()) return {};
    const std::size_t riga = 3 * static_cast<std::size_t>(rgb.larghezza);
    for (int y = 0; y < rgb.altezza; ++y)
        std::memcpy(immagine.scanLine(y), rgb.pixel.data() + riga * static_cast<std::size_t>(y), riga);
    return immagine;
}

}  // namespace

QImage LeggiImmagine(const QString& percorso, bool orientamento) {
    {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray inizio = file.peek(qint64(qn::LunghezzaIntestazionePcx));
        if (qn::SembraPcx(Vista(inizio.constData(), inizio.size()))) return LeggiFilePcx(file);
    }
    QImageReader lettore(percorso);
    lettore.setAllocationLimit(LimiteImmagineMB);
    lettore.setAutoTransform(orientamento);
    return lettore.read();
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
