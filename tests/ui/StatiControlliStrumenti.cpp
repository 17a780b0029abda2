// The states of the player tools' windows that the controls' table looks at (StatiControlli.h).

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/tools/Contabilita.h"
#include "ui/tools/QuantoSiVince.h"

namespace qntestui {

namespace {

// A new play being entered in the account of plays: "Inserisci" pressed, the frames of the
// date and of the amounts shown.
const RegistraStatoControlli inserimento("inserimento-giocata", [](QWidget* w) {
    auto* c = qobject_cast<qnui::Contabilita*>(w);
    return c && CliccaComeUtente(c->Command1[2]) && c->Text5[0]->isVisible();
});

// "Prontuario Vincite" with the sorte "Estratto" chosen: the table and its headings written.
const RegistraStatoControlli estratto("sorte Estratto", [](QWidget* w) {
    auto* q = qobject_cast<qnui::QuantoSiVince*>(w);
    return q && CliccaComeUtente(q->Option1[0]) && q->Option1[0]->isChecked();
});

}  // namespace

}  // namespace qntestui
