// The states of the formation windows' controls (StatiControlli.h).

#include <QCoreApplication>
#include <QPushButton>

#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/widgets/FlexGrid.h"

namespace qntestui {

namespace {

// The cage view, as "Elabora Gabbie" shows it.
const RegistraStatoControlli vistaGabbie("vista-gabbie", [](QWidget* w) {
    auto* f = qobject_cast<qnui::FinestraFormazione*>(w);
    if (!f || !f->MSFlexGrid2 || !CliccaComeUtente(f->Command1[6])) return false;
    QCoreApplication::processEvents();
    return f->MSFlexGrid2->isVisible();
});

}  // namespace

}  // namespace qntestui
