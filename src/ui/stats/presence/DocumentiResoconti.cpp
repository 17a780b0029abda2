#include "ui/stats/presence/DocumentiResoconti.h"

#include <QFileInfo>

// The program's guide and text documents, where the build has them.
#if __has_include("ui/services/frmNotePad.h") && __has_include("ui/services/Guida.h")
#include "ui/services/Guida.h"
#include "ui/services/frmNotePad.h"
#define QN_DOCUMENTI_TESTO 1
#endif

namespace qnui {

void ApriResocontoInDocumento([[maybe_unused]] MDIForm1* principale, [[maybe_unused]] const QString& percorso) {
#ifdef QN_DOCUMENTI_TESTO
    // The caption is the report's file name, without its folder.
    if (frmNotePad* documento = ApriReportInDocumento(principale, percorso))
        documento->impostaFile(percorso, QFileInfo(percorso).fileName());
#endif
}

void ApriGuidaResoconto([[maybe_unused]] QWidget* finestra) {
#ifdef QN_DOCUMENTI_TESTO
    ApriGuidaFinestra(finestra);
#endif
}

}  // namespace qnui
