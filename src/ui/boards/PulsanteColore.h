#pragma once
// The colour buttons of the board windows: a button whose background is the colour it
// stands for. A click opens the program's colour dialog; a cancel changes nothing. The
// procedures that paint read the colour when they run.

#include <QColor>
#include <QPushButton>

namespace qnui {

// Draws `pulsante` in `colore`: its face wholly that colour, within a thin grey border, and
// its caption in the text colour that reads on it (Colori::TestoLeggibileSu). Every button
// that stands for a colour is drawn so.
void ColoraPulsante(QPushButton* pulsante, const QColor& colore);

class PulsanteColore : public QPushButton {
    Q_OBJECT
public:
    PulsanteColore(const QString& testo, const QColor& colore, QWidget* padre);
    QColor colore() const { return colore_; }
    void impostaColore(const QColor& colore);
    // The colour dialog; true when a colour was chosen.
    bool scegli();

signals:
    void coloreCambiato(const QColor& colore);

private:
    QColor colore_;
};

}  // namespace qnui
