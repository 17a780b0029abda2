#include "ui/stats/presence/DocumentiResoconti.h"

namespace qnui {

void ApriResocontoInDocumento(MDIForm1*, const QString&) {}

void ApriGuidaResoconto(QWidget*) {}

}  // namespace qnui
