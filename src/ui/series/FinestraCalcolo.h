#pragma once
// A result window of the series tools: a new window each time, computed on the worker
// with the progress window (which has Stop) and shown only once its first run has ended
// well. A first run that fails or is stopped discards the window, so nothing half-done is
// ever shown; a later run (a refresh) that fails or is stopped leaves the window as it was.
// A shown window whose frame was hidden for a later run comes back in sight, where it was,
// when that run ends, however it ends.
// Esc closes the window.

#include <QMdiSubWindow>
#include <QPointer>
#include <exception>
#include <functional>
#include <optional>

#include "archive/ArchivioInUso.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

inline const QString MessaggioElaborazioneInCorso = QStringLiteral("Attendere la fine dell'elaborazione in corso");

class FinestraCalcolo : public FinestraFiglia {
    Q_OBJECT
public:
    FinestraCalcolo(Ospite* principale, const QString& descrizione);

    // True once the window has been shown.
    bool mostrata() const { return mostrata_; }

protected:
    // Runs `lavoro` on the worker. At its end a failure shows its message; a stopped run
    // changes nothing; otherwise `riempi` shows the result and the window appears.
    // Returns false when the run could not start (another is running: the user is told);
    // a window never shown is then discarded.
    template <class R>
    bool calcola(std::function<R(qn::Avanzamento&)> lavoro, std::function<void(const R&)> riempi) {
        preparaCornice();
        QPointer<FinestraCalcolo> io(this);
        const bool avviato = Lavoro::Condiviso()->avvia<R>(
            this, FinestraAvanzamento::Loading, std::move(lavoro), [io, riempi = std::move(riempi)](Esito<R> e) {
                if (!io) return;
                if (!e.errore.isEmpty()) {
                    MostraMessaggio(io->principale()->finestra(), e.errore, QMessageBox::Warning);
                } else if (e.valore && !e.fermato) {
                    try {
                        riempi(*e.valore);
                    } catch (const std::exception& x) {
                        MostraMessaggio(io->principale()->finestra(), QString::fromUtf8(x.what()), QMessageBox::Warning);
                        io->scartaSeNascosta();
                        return;
                    }
                    io->mostra();
                    return;
                }
                io->scartaSeNascosta();
            });
        if (!avviato) {
            MostraMessaggio(principale()->finestra(), MessaggioElaborazioneInCorso, QMessageBox::Information);
            scartaSeNascosta();
        }
        return avviato;
    }

    // calcola on the archive in use over this run's span: `lavoro` gets the archive with
    // the span. An empty span or an unreadable archive is refused (rifiuta) and nothing
    // runs; false then, as when the run could not start.
    template <class R>
    bool calcolaSulloSpan(std::function<R(const qn::ArchivioInUso&, qn::Avanzamento&)> lavoro,
                          std::function<void(const R&)> riempi) {
        std::optional<qn::ArchivioInUso> a = preparaSpan();
        if (!a) return false;
        return calcola<R>([a = std::move(*a), lavoro = std::move(lavoro)](qn::Avanzamento& av) { return lavoro(a, av); },
                          std::move(riempi));
    }

    // Shows a failure before any run (an empty span, an unreadable archive) and discards
    // the window if it was never shown.
    void rifiuta(const QString& messaggio);

    // Called after the first fill, before the window appears: sizes and places it.
    virtual void disponi() { adattaSottofinestra(); }

private:
    // The archive in use with this run's span; nullopt once a failure has been refused.
    std::optional<qn::ArchivioInUso> preparaSpan();
    void preparaCornice();
    void mostra();
    void scartaSeNascosta();
    void riappari();

    bool mostrata_ = false;
};

}  // namespace qnui
