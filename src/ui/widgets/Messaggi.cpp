#include "ui/widgets/Messaggi.h"

#include <QPushButton>
#include <QWidget>

#include "common/File.h"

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

QString TestoScritturaFallita(const std::exception& e, const QString& invariato) {
    const QString causa = QString::fromUtf8(e.what());
    if (const auto* r = dynamic_cast<const qn::ErroreRipristino*>(&e))
        return QStringLiteral("La modifica non è stata completata e i file precedenti non sono stati ripristinati:\n") +
               causa + QStringLiteral("\nChiudere il programma e riavviarlo: all'avvio ") +
               (r->verso() == qn::VersoRecupero::Avanti ? QStringLiteral("la modifica sarà completata.")
                                                         : QStringLiteral("saranno ripristinati i file precedenti."));
    return invariato + QLatin1Char('\n') + causa;
}

QString TestoPuliziaRimandata(const std::string& avviso) {
    if (avviso.empty()) return {};
    return QStringLiteral("La modifica è stata eseguita, ma i file di lavoro non sono stati rimossi:\n") +
           QString::fromStdString(avviso) + QStringLiteral("\nLa pulizia sarà completata al prossimo avvio.");
}

}  // namespace qnui
