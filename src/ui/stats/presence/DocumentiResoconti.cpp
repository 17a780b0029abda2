#include "ui/stats/presence/DocumentiResoconti.h"

#include <QFileInfo>
#include <QMdiSubWindow>

#include "ui/services/Guida.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

void ApriResocontoInDocumento(Ospite* principale, const QString& percorso) {
    // The caption is the report's file name, without its folder; the document stands at the
    // top left corner of the frame.
    frmNotePad* documento = ApriReportInDocumento(principale, percorso);
    if (!documento) return;
    documento->impostaFile(percorso, QFileInfo(percorso).fileName());
    if (auto* sotto = CorniceDi(documento)) sotto->move(0, 0);
}

void ApriGuidaResoconto(QWidget* finestra) { ApriGuidaFinestra(finestra); }

}  // namespace qnui
