// The states of the player tools' windows that the controls' table looks at (StatiControlli.h).

#include <QLineEdit>
#include <QPushButton>

#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/tools/Contabilita.h"

namespace qntestui {

namespace {

// A new play being entered in the account of plays: "Inserisci" pressed, the frames of the
// date and of the amounts shown.
const RegistraStatoControlli inserimento("inserimento-giocata", [](QWidget* w) {
    auto* c = qobject_cast<qnui::Contabilita*>(w);
    return c && CliccaComeUtente(c->Command1[2]) && c->Text5[0]->isVisible();
});

}  // namespace

}  // namespace qntestui
