// The states of the archive windows' controls (StatiControlli.h).

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/archive/Archivio.h"

namespace qntestui {

namespace {

// An entry by hand started with "Inserisci Manualmente": the date lists stand over the
// draw grid.
const RegistraStatoControlli inserimento("inserimento-estrazione", [](QWidget* w) {
    auto* a = qobject_cast<qnui::Archivio*>(w);
    if (!a) return false;
    QPushButton* inserisci = a->pulsante(qnui::Archivio::Comando::Inserisci);
    if (!PortaInVista(inserisci) || !CliccaComeUtente(inserisci)) return false;
    QCoreApplication::processEvents();
    for (QComboBox* c : a->findChildren<QComboBox*>(QStringLiteral("Combo2")))
        if (!c->isVisible()) return false;
    return true;
});

// "Gestione Estrazioni" of the SuperEnalotto: an entry by hand started with "Inserisci
// Manualmente", the entry row shown under the list with the date lists over its date cell.
const RegistraStatoControlli inserimentoSuper("inserimento-super", [](QWidget* w) {
    auto* inserisci = w->findChild<QPushButton*>(QStringLiteral("Inserisci"));
    if (!inserisci || !PortaInVista(inserisci) || !CliccaComeUtente(inserisci)) return false;
    QCoreApplication::processEvents();
    for (QComboBox* c : w->findChildren<QComboBox*>(QStringLiteral("Combo2")))
        if (!c->isVisible()) return false;
    return true;
});

}  // namespace

}  // namespace qntestui
