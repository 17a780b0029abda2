/*
 * Turns a text of numbers into a record, appends it to the series archive and announces it through
 * the session's serieSalvata signal. The listener set up by CollegaMenuSerie then shows and
 * reloads the series management window, so the previous window is put back in front when the
 * caller wants to stay there.
 */
#include "ui/series/ServiziRicerche.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "series/ArchivioSerie.h"
#include "series/PassaggioSerie.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "ui/series/AnalisiSerie.h"
#include "ui/series/RicercaLunghette.h"
#include "ui/series/TopConfronto.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

bool SalvaSerieInArchivio(QWidget* finestra, Ospite* principale, const std::string& testo, ModoSalvataggio modo) {
    const qn::SerieConsegnata serie = qn::ConsegnaSerie(std::string_view(testo));
    const auto record = qn::RecordDaNumeri(serie.numeri);
    if (!record) {
        MostraMessaggio(finestra, qs(std::string(qn::MessaggioSerieSenzaNumeri)), QMessageBox::Warning);
        return false;
    }
    std::string avviso;
    try {
        qn::AccodaSerie(qn::PercorsoArchivioSerie(u8(principale->sessione().cartella())), *record, &avviso);
    } catch (const qn::ErroreArchivioSerie& e) {
        std::string causa = e.what();
        // Cuts the exception's own heading, so that the message does not carry two introductions.
        if (causa.starts_with(qn::MessaggioAggiornaSerieFallito)) causa.erase(0, qn::MessaggioAggiornaSerieFallito.size());
        MostraMessaggio(finestra, QStringLiteral("Impossibile salvare la serie in archivio: ") + qs(causa),
                        QMessageBox::Warning);
        return false;
    }
    AvvisaPuliziaRimandata(finestra, avviso);
    // Placed after the write, so a failed save leaves the current series unchanged.
    if (modo.serieCorrente) principale->sessione().impostaSerieCorrente(qs(testo));
    // A window that keeps the front leaves the frame's front child as it was: the series
    // management window loads (when closed) and reloads its list behind it.
    QMdiSubWindow* davanti = nullptr;
    // The front window must be noted before the signal, whose handler can bring another forward.
    // The search climbs from finestra to its enclosing sub-window and falls back on the area's
    // current one.
    if (!modo.inPrimoPiano) {
        for (QWidget* w = finestra; w && !davanti; w = w->parentWidget()) davanti = qobject_cast<QMdiSubWindow*>(w);
        if (!davanti) davanti = principale->area()->currentSubWindow();
    }
    emit principale->sessione().serieSalvata();
    if (!modo.inPrimoPiano) {
        if (davanti) principale->area()->setActiveSubWindow(davanti);
        if (finestra) finestra->activateWindow();
    }
    return true;
}

}  // namespace qnui
