/*
 * Opens series windows, tells which archive is in use and connects the series commands of the main
 * menu. Text and number lists end in the same ApriSerie path, where ConsegnaSerie decides which
 * numbers are handed on. StatoSerie::Di supplies one state object per main window, which records
 * the started series window and serves as the context of the menu connections.
 */
#include "ui/series/ServiziSerie.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "series/PassaggioSerie.h"
#include "ui/app/FinestraConGioco.h"
#include "ui/app/FinestraConSerie.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/Serie.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// Null means either that no sub-window is active or that the active one holds another kind of
// window; callers treat both alike.
FinestraConSerie* SerieAttiva(Ospite* principale) {
    QMdiSubWindow* s = principale->area()->activeSubWindow();
    return s ? dynamic_cast<FinestraConSerie*>(FinestraDi(s)) : nullptr;
}
FinestraConGioco* GiocoAttivo(Ospite* principale) {
    QMdiSubWindow* s = principale->area()->activeSubWindow();
    return s ? dynamic_cast<FinestraConGioco*>(FinestraDi(s)) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- session state

AmbienteSerie LeggiAmbiente(const Ospite* principale) {
    // Filled from the session on each call, so PreparaSpan and ArchivioPersonale follow a change
    // of archive or range without being notified.
    AmbienteSerie a;
    const Sessione& s = principale->sessione();
    a.completo = s.archivio();
    a.ricerca = s.intervallo();
    a.percorsoInUso = s.accesso().PercorsoArchivioInUso;
    a.percorsoArchivio = s.accesso().PercorsoArchivio;
    return a;
}

qn::ArchivioInUso PreparaSpan(const Ospite* principale) {
    const AmbienteSerie a = LeggiAmbiente(principale);
    return qn::PreparaArchivioInUso(a.percorsoInUso, a.percorsoArchivio, a.completo, a.ricerca);
}

bool ArchivioPersonale(const Ospite* principale) {
    const AmbienteSerie a = LeggiAmbiente(principale);
    return qn::ArchivioPersonaleInUso(a.percorsoInUso, a.percorsoArchivio);
}

// ---------------------------------------------------------------- state

StatoSerie::StatoSerie(Ospite* principale) : QObject(principale->finestra()) { setObjectName(QStringLiteral("StatoSerie")); }

// Looks up the object by name among the direct children of the main window, which owns it, and
// creates it on first use. The constructor must keep setting that name, or each call would add
// another object.
StatoSerie* StatoSerie::Di(Ospite* principale) {
    if (auto* s = principale->finestra()->findChild<StatoSerie*>(QStringLiteral("StatoSerie"), Qt::FindDirectChildrenOnly)) return s;
    return new StatoSerie(principale);
}

// ---------------------------------------------------------------- hand-over

Ricerca2* ApriSerie(Ospite* principale, const std::vector<int>& numeri) {
    // A series without numbers opens too: its window shows the headings only.
    const qn::SerieConsegnata serie = qn::ConsegnaSerie(numeri);
    // The notice does not stop the opening; the window goes on with the numbers in serie.numeri.
    if (const std::string avviso = qn::AvvisoConsegnaSerie(serie); !avviso.empty())
        MostraMessaggio(principale->finestra(), qs(avviso), QMessageBox::Information);
    auto* f = new Ricerca2(principale, serie.numeri);
    // Only a window that Avvia has started is recorded in FinestraRicerca and returned, so callers
    // must expect nullptr.
    if (!f->Avvia()) return nullptr;
    StatoSerie::Di(principale)->FinestraRicerca.imposta(f);
    return f;
}

Ricerca2* ApriSerie(Ospite* principale, const QString& testo) {
    // The session does the parsing: the text is stored first and read back as numbers. Opening a
    // series from text therefore also changes the current series.
    principale->sessione().impostaSerieCorrente(testo);
    std::vector<int> numeri;
    for (const uint8_t n : principale->sessione().numeriSerie()) {
        // A zero ends the reading, so 5, 12, 0, 0 gives 5 and 12.
        if (n == 0) break;
        numeri.push_back(n);
    }
    return ApriSerie(principale, numeri);
}

Serie* ApriGestioneSerie(Ospite* principale) { return FinestraFiglia::Mostra<Serie>(principale); }

// ---------------------------------------------------------------- main window commands

void CollegaMenuSerie(Ospite* principale) {
    StatoSerie* stato = StatoSerie::Di(principale);
    MenuPrincipale* menu = principale->menuPrincipale();
    menu->abilita(QStringLiteral("mnuSalvaSerie"), [principale] {
        Protetto(principale->finestra(), [principale] {
            if (QMdiSubWindow* s = principale->area()->activeSubWindow()) principale->SalvaS(FinestraDi(s));
        });
    });
    menu->abilita(QStringLiteral("mnuSerieGioca"), [principale] {
        // A series window is looked for first, so a window of both kinds would be played through
        // its text.
        Protetto(principale->finestra(), [principale] {
            // The numbers go to the clipboard, and from there onto the Lotto ticket.
            if (FinestraConSerie* f = SerieAttiva(principale)) GiocaTesto(principale, f->PrelevaElementi());
            // The boards hand their chosen series to the ticket directly.
            else if (FinestraConGioco* g = GiocoAttivo(principale)) GiocaNumeri(principale, g->NumeriDaGiocare());
        });
    });
    // "&Salva Serie" and "&Gioca Serie" are on exactly while a series window is active;
    // "&Gioca Serie" also while a board is.
    QObject::connect(principale->area(), &QMdiArea::subWindowActivated, stato, [principale](QMdiSubWindow* s) {
        // s is null when no sub-window is active; both flags are then false and both commands go
        // off.
        const bool serie = s && dynamic_cast<FinestraConSerie*>(FinestraDi(s));
        const bool gioco = s && dynamic_cast<FinestraConGioco*>(FinestraDi(s));
        if (QAction* a = principale->menuPrincipale()->azione(QStringLiteral("mnuSalvaSerie"))) a->setEnabled(serie);
        if (QAction* a = principale->menuPrincipale()->azione(QStringLiteral("mnuSerieGioca"))) a->setEnabled(serie || gioco);
    });
    QObject::connect(menu, &MenuPrincipale::finestreChiuse, stato, [stato] { stato->AzzeraContatore(); });
    // Receives the signal sent by SalvaSerieInArchivio. A management window created here has
    // already read the archive in its constructor and reads it once more; one already open needs
    // this call to show the new series.
    QObject::connect(&principale->sessione(), &Sessione::serieSalvata, stato, [principale] {
        Protetto(principale->finestra(), [principale] { ApriGestioneSerie(principale)->CaricaSerieArchivio(); });
    });
}

}  // namespace qnui
