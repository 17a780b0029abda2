#include "ui/stats/presence/DocumentiResoconti.h"

#include <QFileInfo>

#include "ui/services/Guida.h"
#include "ui/services/frmNotePad.h"

namespace qnui {

void ApriResocontoInDocumento(MDIForm1* principale, const QString& percorso) {
    // The caption is the report's file name, without its folder.
    if (frmNotePad* documento = ApriReportInDocumento(principale, percorso))
        documento->impostaFile(percorso, QFileInfo(percorso).fileName());
}

void ApriGuidaResoconto(QWidget* finestra) { ApriGuidaFinestra(finestra); }

}  // namespace qnui
