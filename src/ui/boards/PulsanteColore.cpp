#include "ui/boards/PulsanteColore.h"

#include "ui/widgets/Colori.h"
#include "ui/widgets/DialogoColore.h"

namespace qnui {

PulsanteColore::PulsanteColore(const QString& testo, const QColor& colore, QWidget* padre) : QPushButton(testo, padre) {
    impostaColore(colore);
    connect(this, &QPushButton::clicked, this, [this] { scegli(); });
}

void ColoraPulsante(QPushButton* pulsante, const QColor& colore) {
    // With a border of its own the face is drawn flat in the colour, not shaded by the style.
    pulsante->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #808080; }")
                                .arg(colore.name(), Colori::TestoLeggibileSu(colore).name()));
}

void PulsanteColore::impostaColore(const QColor& colore) {
    colore_ = colore;
    ColoraPulsante(this, colore);
}

bool PulsanteColore::scegli() {
    const auto c = ScegliColore(this);
    if (!c) return false;
    impostaColore(*c);
    emit coloreCambiato(*c);
    return true;
}

}  // namespace qnui
