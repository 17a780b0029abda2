#pragma once
// A picture box: a surface with a user scale (so many units across and down, origin at
// the top-left corner), a picture stretched over it, and a drawing of dots on top of the
// picture that stays until it is cleared. The pointer's position is reported in the
// user's units; a click reports where it happened.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class QString;

namespace qnui {

// Largest picture the program decodes (a background, a ticket scan), in megabytes of its
// pixels: a file whose header claims more (a header of 65535 x 65535 pixels would ask for
// 16 GB) is refused from its header, before its pixels are read. A photograph of 50
// million pixels stays below.
inline constexpr int LimiteImmagineMB = 256;

// The picture in the file at `percorso`: the kinds Qt reads (BMP, JPEG, PNG...) and PCX,
// told apart by their content. A null image when the file is missing, holds no picture of a
// kind read here, is damaged, or its picture is larger than LimiteImmagineMB. With
// `orientamento`, a photograph that records how the camera was held is turned upright.
QImage LeggiImmagine(const QString& percorso, bool orientamento = false);

class Figura : public QWidget {
    Q_OBJECT
public:
    explicit Figura(QWidget* padre = nullptr);

    // The user scale: `larghezza` units across the whole width, `altezza` down.
    void ImpostaScala(double larghezza, double altezza);
    double ScaleWidth() const { return scalaX_; }
    double ScaleHeight() const { return scalaY_; }

    // The picture, stretched over the whole surface; a null image removes it.
    void ImpostaImmagine(const QImage& immagine);
    // A picture drawn by a function onto the whole surface, in the user's units; drawn
    // again whenever the size of the surface changes.
    void ImpostaDisegno(std::function<void(QPainter&, double unitaX, double unitaY)> disegno);
    bool HaImmagine() const { return !immagine_.isNull() || static_cast<bool>(disegno_); }

    // A round dot `larghezza` screen pixels across, centred on `p` (user units).
    void PSet(QPointF p, int larghezza, const QColor& colore = Qt::black);
    // Clears the dots; the picture stays.
    void Cls();

    struct Punto {
        QPointF posizione;  // user units
        int larghezza = 1;  // screen pixels
        QColor colore;
    };
    // The dots drawn since the last Cls, in order.
    const std::vector<Punto>& Punti() const { return punti_; }

    // The last position of the pointer over the surface, in user units. The pointer reads
    // as the top-left corner of the pixel it is over, so anywhere on the top row of pixels
    // it reads y = 0.
    QPointF Posizione() const { return posizione_; }
    // User units of a point of the widget, and back.
    QPointF InUnita(QPointF pixel) const;
    QPointF InPixel(QPointF unita) const;

signals:
    void mosso(QPointF unita);
    // A click (press and release of the left button over the surface) at `unita`.
    void cliccato(QPointF unita);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The picture at the surface's size is drawn when the surface is painted next: a picture,
    // a scale and a size set one after the other (as a window opens) draw it once, and a
    // surface out of sight (on a page not shown) not at all.
    void sfondoDaFare();
    void preparaSfondo();
    QPointF SottoIlPuntatore(QPointF pixel) const;

    double scalaX_;
    double scalaY_;
    QImage immagine_;
    std::function<void(QPainter&, double, double)> disegno_;
    QImage sfondo_;  // the picture at the surface's size
    bool sfondoPronto_ = false;
    std::vector<Punto> punti_;
    QPointF posizione_;
    bool premuto_ = false;
};

}  // namespace qnui
