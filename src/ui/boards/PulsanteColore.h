#pragma once
// The colour buttons of the board windows: a button whose background is the colour it
// stands for. A click opens the program's colour dialog; a cancel changes nothing. The
// procedures that paint read the colour when they run.

#include <QColor>
#include <QPushButton>

namespace qnui {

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
