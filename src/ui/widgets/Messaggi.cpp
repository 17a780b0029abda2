#include "ui/widgets/Messaggi.h"

#include <QPushButton>
#include <QWidget>

namespace qnui {

QString TitoloApplicazione() { return QStringLiteral("Quendrixnova"); }

void MostraMessaggio(QWidget* padre, const QString& testo, QMessageBox::Icon icona) {
    QMessageBox box(icona, TitoloApplicazione(), testo, QMessageBox::Ok, padre);
    box.exec();
}

void MostraErrore(QWidget* padre, const QString& testo) { MostraMessaggio(padre, testo, QMessageBox::Critical); }

bool ChiediSiNo(QWidget* padre, const QString& testo, QMessageBox::Icon icona) {
    QMessageBox box(icona, TitoloApplicazione(), testo, QMessageBox::Yes | QMessageBox::No, padre);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    // A warning that data will be lost defaults to keeping them.
    box.setDefaultButton(icona == QMessageBox::Critical ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace qnui
