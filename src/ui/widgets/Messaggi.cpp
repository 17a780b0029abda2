#include "ui/widgets/Messaggi.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

#include "common/File.h"

namespace qnui {

QString TitoloApplicazione() { return QStringLiteral("Quendrixnova"); }

void SpazioPerIlTitolo(QMessageBox& box) {
    // The window manager draws the title beside the window's icon and its own buttons; a
    // short message must not leave the box so narrow that the title is cut.
    QFont grassetto = box.font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    const int larghezza = fm.horizontalAdvance(box.windowTitle()) + 10 * fm.height();
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
        griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), griglia->rowCount(), 0, 1,
                         griglia->columnCount());
}

void MostraMessaggio(QWidget* padre, const QString& testo, QMessageBox::Icon icona) {
    QMessageBox box(icona, TitoloApplicazione(), testo, QMessageBox::Ok, padre);
    SpazioPerIlTitolo(box);
    box.exec();
}

void MostraErrore(QWidget* padre, const QString& testo) { MostraMessaggio(padre, testo, QMessageBox::Critical); }

bool ChiediSiNo(QWidget* padre, const QString& testo, QMessageBox::Icon icona) {
    return ChiediSiNoIntitolato(padre, TitoloApplicazione(), testo, icona);
}

bool ChiediSiNoIntitolato(QWidget* padre, const QString& titolo, const QString& testo, QMessageBox::Icon icona) {
    QMessageBox box(icona, titolo, testo, QMessageBox::Yes | QMessageBox::No, padre);
    SpazioPerIlTitolo(box);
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
