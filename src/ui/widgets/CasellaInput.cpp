#include "ui/widgets/CasellaInput.h"

#include <QInputDialog>

#include "ui/widgets/Messaggi.h"

namespace qnui {

std::optional<QString> CasellaInput(QWidget* padre, const QString& domanda, const QString& predefinita) {
    QInputDialog d(padre);
    d.setObjectName(QStringLiteral("CasellaInput"));
    d.setWindowTitle(TitoloApplicazione());
    d.setLabelText(domanda);
    d.setTextValue(predefinita);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annulla"));
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

}  // namespace qnui
