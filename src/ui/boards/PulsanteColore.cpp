#include "ui/boards/PulsanteColore.h"

#include "ui/widgets/DialogoColore.h"

namespace qnui {

PulsanteColore::PulsanteColore(const QString& testo, const QColor& colore, QWidget* padre) : QPushButton(testo, padre) {
    impostaColore(colore);
    connect(this, &QPushButton::clicked, this, [this] { scegli(); });
}

void PulsanteColore::impostaColore(const QColor& colore) {
    colore_ = colore;
    // Text that stays readable on the colour.
    const QColor testo = colore.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #808080; }")
                      .arg(colore.name(), testo.name()));
}

bool PulsanteColore::scegli() {
    const auto c = ScegliColore(this);
    if (!c) return false;
    impostaColore(*c);
    emit coloreCambiato(*c);
    return true;
}

}  // namespace qnui
