#include "ui/widgets/Messaggi.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

#include "common/File.h"
#include "ui/widgets/CicliAnnidati.h"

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

namespace {

std::function<void(const Messaggio&)>& Osservatore() {
    static std::function<void(const Messaggio&)> osserva;
    return osserva;
}

// The first button of a box, the one Enter presses unless another is named.
QMessageBox::StandardButton PrimoPulsante(QMessageBox::StandardButtons pulsanti) {
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Abort, QMessageBox::Retry, QMessageBox::No,
                   QMessageBox::Ignore, QMessageBox::Cancel})
        if (pulsanti.testFlag(b)) return b;
    return QMessageBox::NoButton;
}

}  // namespace

void OsservaMessaggi(std::function<void(const Messaggio&)> osserva) { Osservatore() = std::move(osserva); }

QMessageBox::StandardButton MostraBox(QWidget* padre, Messaggio m) {
    if (m.titolo.isEmpty()) m.titolo = TitoloApplicazione();
    if (!m.pulsanti) m.pulsanti = QMessageBox::Ok;
    if (m.predefinito == QMessageBox::NoButton || !m.pulsanti.testFlag(m.predefinito))
        m.predefinito = PrimoPulsante(m.pulsanti);
    if (Osservatore()) Osservatore()(m);
    // The window under the box is not deleted while the box's loop runs: closed meanwhile, it
    // goes once the box has returned (the windows of the work area are so already).
    if (padre) CancellaFuoriDaiCicli(padre->window());
    QMessageBox box(m.icona, m.titolo, m.testo, m.pulsanti, padre);
    SpazioPerIlTitolo(box);
    const std::pair<QMessageBox::StandardButton, const char*> testi[] = {
        {QMessageBox::Ok, "OK"},           {QMessageBox::Yes, "Sì"},       {QMessageBox::No, "No"},
        {QMessageBox::Cancel, "Annulla"},  {QMessageBox::Retry, "Riprova"}, {QMessageBox::Abort, "Interrompi"},
        {QMessageBox::Ignore, "Ignora"}};
    for (const auto& [b, t] : testi)
        if (QAbstractButton* p = box.button(b)) p->setText(QString::fromUtf8(t));
    box.setDefaultButton(m.predefinito);
    const int scelto = box.exec();
    // A box closed without a button (its frame's close) answers as Esc does.
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : static_cast<QMessageBox::StandardButton>(scelto);
}

void MostraMessaggio(QWidget* padre, const QString& testo, QMessageBox::Icon icona, const QString& titolo) {
    MostraBox(padre, {testo, titolo, icona, QMessageBox::Ok});
}

void MostraErrore(QWidget* padre, const QString& testo) { MostraMessaggio(padre, testo, QMessageBox::Critical); }

bool ChiediSiNo(QWidget* padre, const QString& testo, QMessageBox::Icon icona, const QString& titolo) {
    return MostraBox(padre, {testo, titolo, icona, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
}

bool ChiediOkAnnulla(QWidget* padre, const QString& testo, QMessageBox::Icon icona, const QString& titolo) {
    return MostraBox(padre, {testo, titolo, icona, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok}) == QMessageBox::Ok;
}

namespace {

// The message of a rewrite that could not put the old files back; empty for any other failure.
QString TestoRipristinoFallito(const std::exception& e) {
    const auto* r = dynamic_cast<const qn::ErroreRipristino*>(&e);
    if (!r) return {};
    return QStringLiteral("La modifica non è stata completata e i file precedenti non sono stati ripristinati:\n") +
           QString::fromUtf8(e.what()) + QStringLiteral("\nChiudere il programma e riavviarlo: all'avvio ") +
           (r->verso() == qn::VersoRecupero::Avanti ? QStringLiteral("la modifica sarà completata.")
                                                     : QStringLiteral("saranno ripristinati i file precedenti."));
}

}  // namespace

QString TestoScritturaFallita(const std::exception& e, const QString& invariato) {
    const QString ripristino = TestoRipristinoFallito(e);
    return ripristino.isEmpty() ? invariato + QLatin1Char('\n') + QString::fromUtf8(e.what()) : ripristino;
}

QString TestoFissoScritturaFallita(const std::exception& e, const QString& testo) {
    const QString ripristino = TestoRipristinoFallito(e);
    return ripristino.isEmpty() ? testo : ripristino;
}

QString TestoPuliziaRimandata(const std::string& avviso) {
    if (avviso.empty()) return {};
    return QStringLiteral("La modifica è stata eseguita, ma i file di lavoro non sono stati rimossi:\n") +
           QString::fromStdString(avviso) + QStringLiteral("\nLa pulizia sarà completata al prossimo avvio.");
}

void AvvisaPuliziaRimandata(QWidget* padre, const std::string& avviso) {
    if (!avviso.empty()) MostraMessaggio(padre, TestoPuliziaRimandata(avviso), QMessageBox::Warning);
}

}  // namespace qnui
