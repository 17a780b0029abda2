#pragma once
// The urn of the ticket windows: 90 small number buttons "1" to "90" in 9 rows of 10,
// each 350 x 255 twips, each overlapping its left neighbour by 5 twips, the first at
// (120, 600) twips inside its frame. The frame's width follows the row.
//
// A button that small cannot hold a caption in the desktop's font with a button's usual
// padding, so an urn button draws its own face: the button bevel, its colour, and the
// caption in the largest size up to the window's font that fits inside it.

#include <QAbstractButton>
#include <QColor>
#include <array>

class QGroupBox;

namespace qnui {

class PulsanteUrna : public QAbstractButton {
    Q_OBJECT
public:
    explicit PulsanteUrna(const QString& testo, QWidget* padre = nullptr);

    // The face colour; an invalid colour is the system's button face.
    void ImpostaColore(const QColor& colore);
    QColor Colore() const { return colore_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor colore_;
};

// The urn's buttons in `cornice`: element i is number i + 1. The frame takes the row's
// width (element 9's right edge plus element 0's left).
std::array<PulsanteUrna*, 90> CostruisciUrna(QGroupBox* cornice);

}  // namespace qnui
