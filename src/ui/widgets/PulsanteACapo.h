#pragma once
// A command button whose caption wraps onto more lines where one line does not fit its
// width, as a button drawn two lines high for a caption of two words does. Its caption needs
// its longest word across and, at the button's width, its lines down: fitting the texts of a
// window (AdattaAlTesto) makes it taller before it makes it wider.

#include <QPushButton>
#include <QSize>

namespace qnui {

class PulsanteACapo : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The least size that shows `testo` (the caption, when empty) whole: its longest word
    // across, and the lines it wraps into at the button's width (or at that word's, when
    // wider) down. Sizes of the button's margins around the caption included.
    QSize misuraTesto(const QString& testo = QString()) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Where the caption is drawn: the contents of the button as its style draws it.
    QRect zonaTesto() const;
};

}  // namespace qnui
