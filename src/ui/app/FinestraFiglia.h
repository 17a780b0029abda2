#pragma once
// What every tool window shares: it lives in the main window's frame, disables its
// menu item while open, puts its description into the scrolling help line while
// active, receives the search range of the session in PrelevaDate and runs its long
// computations on the worker with its commands disabled.

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "ui/app/Ospite.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Lavoro.h"

namespace qnui {

class FinestraFiglia : public QWidget {
    Q_OBJECT
public:
    // nomeMenu: the menu item that opens the window (disabled while it is open);
    // descrizione: the help line shown while the window is active.
    FinestraFiglia(Ospite* principale, const QString& nomeMenu, const QString& descrizione);
    ~FinestraFiglia() override;

    Ospite* principale() const { return finestraOspite_ ? principale_ : nullptr; }
    // The session's shared state: archive, range, busy flag, settings, current series.
    Sessione& sessione() const { return principale_->sessione(); }

    // The search range changed, or the window became the active one. The default
    // shows the range in the labels given to mostraIntervalloIn(), if any.
    virtual void PrelevaDate(int inizio, int fine);
    // The labels that show the start, the end and the number of draws of the range.
    void mostraIntervalloIn(QLabel* inizio, QLabel* fine, QLabel* quante);
    // The ends of the range as those labels show them: "Inizio: <draw>", "Fine: <draw>".
    QString testoInizio(int inizio) const { return QStringLiteral("Inizio: ") + sessione().testoEstrazione(inizio); }
    QString testoFine(int fine) const { return QStringLiteral("Fine: ") + sessione().testoEstrazione(fine); }

    // Runs `lavoro` on the worker over the data it captured; `comandi` are disabled
    // until it ends. Returns false when another computation is already running.
    template <class R>
    bool esegui(FinestraAvanzamento finestra, std::function<R(qn::Avanzamento&)> lavoro,
                std::function<void(Esito<R>)> alTermine) {
        if (Lavoro::Condiviso()->inCorso()) return false;
        impostaComandi(false);
        QPointer<FinestraFiglia> io(this);
        return Lavoro::Condiviso()->avvia<R>(this, finestra, std::move(lavoro), [io, alTermine](Esito<R> e) {
            if (!io) return;
            io->impostaComandi(true);
            alTermine(std::move(e));
        });
    }

    // The widgets disabled while a computation runs.
    void aggiungiComando(QWidget* w) { comandi_.append(w); }

    // The end of a run (`alTermine`) that first starts the main window's moving texts of
    // `quali` again, whatever state they had before the run (Ospite::avviaScorrimenti).
    template <class R>
    std::function<void(Esito<R>)> avviaScorrimentiAllaFine(std::function<void(Esito<R>)> alTermine,
                                                            Scorrimenti quali = SoloTicker) {
        return [this, quali, alTermine = std::move(alTermine)](Esito<R> e) {
            if (Ospite* p = principale()) p->avviaScorrimenti(quali);
            alTermine(std::move(e));
        };
    }

    // The open window of class T in the frame for which `questa` holds (any, when not
    // given), or null.
    template <class T, class Criterio>
    static T* Trova(Ospite* principale, Criterio questa) {
        for (QMdiSubWindow* s : principale->area()->subWindowList())
            if (auto* f = dynamic_cast<T*>(FinestraDi(s)); f && questa(*f)) return f;
        return nullptr;
    }
    template <class T>
    static T* Trova(Ospite* principale) {
        return Trova<T>(principale, [](const T&) { return true; });
    }

    // Puts `finestra` into a new frame of the work area `area` and returns the frame (see
    // Incornicia). Every window of the work area comes in this way.
    static QMdiSubWindow* AggiungiAllArea(QMdiArea* area, QWidget* finestra);

    // Shows the one window of class T for which `questa` holds (the one of a member of a
    // family): the open one, brought to the front (back from an icon, a maximised one
    // stays maximised), or the one `crea` makes.
    template <class T, class Criterio, class Crea>
    static T* MostraUnica(Ospite* principale, Criterio questa, Crea crea) {
        if (T* f = Trova<T>(principale, questa)) {
            if (QMdiSubWindow* s = CorniceDi(f)) {
                if (s->isMinimized()) s->showNormal();
                else s->show();
                principale->area()->setActiveSubWindow(s);
            }
            return f;
        }
        return crea();
    }

    // Shows the single window of class T in the frame: the open one, brought to the
    // front, or a new one made from `principale` and `argomenti`.
    template <class T, class... Argomenti>
    static T* Mostra(Ospite* principale, Argomenti&&... argomenti) {
        return MostraUnica<T>(principale, [](const T&) { return true; }, [&] {
            auto* f = new T(principale, std::forward<Argomenti>(argomenti)...);
            f->inserisci();
            return f;
        });
    }

protected:
    void impostaComandi(bool attivi);
    // Adds the window to the frame and shows it.
    void inserisci();

    // The window's object name and title; its icon is the main window's.
    void intitola(const QString& nome, const QString& titolo);
    // Calls primaApertura() the first time the window is shown.
    void showEvent(QShowEvent* e) override;
    // Whether becoming the active window refreshes the range (on by default); a window
    // that takes the range only from the session's changes turns it off.
    void aggiornaAllAttivazione(bool si) { aggiornaAttivazione_ = si; }
    // The work of the first show (layout, first computation); nothing by default.
    virtual void primaApertura() {}
    // PrelevaDate over the current search range of the session.
    void prelevaIntervallo();
    // Closes the window together with its frame in the main window.
    void chiudiFinestra();
    // Moves the window's frame to the top left corner and sizes it to its contents.
    void adattaSottofinestra();
    // Maximizes the window's frame in the main window.
    void massimizza();
    // The window opens at the top left corner of the work area, whatever windows stand there
    // (called before it is shown).
    void apriInAltoASinistra() { inAltoASinistra_ = true; }
    // True when the window's frame is maximized, or the window has no frame.
    bool massimizzataOSola() const;
    // For a resize: runs `disponi` (the layout of a maximised window) now when the window is
    // maximised or alone, or, while its frame follows a work area being resized (marked
    // maximised again only once that is over), once it is marked so again. A frame restored
    // to its normal size keeps what the layout last did.
    void seMassimizzata(const std::function<void()>& disponi);

private:
    // The help line shows the window's description (when it has one).
    void mostraDescrizione();

    // Weak: a window dropped before it was shown (no frame yet) is deleted on a later
    // pass of the event loop, which may come after the main window is gone. The host is
    // followed through its window.
    Ospite* principale_;
    QPointer<QWidget> finestraOspite_;
    // Followed only while this window is whole: a frame closing as this window goes makes the
    // work area change its active window, which must no longer reach it.
    QMetaObject::Connection suAttivazione_;
    QString nomeMenu_;
    QString descrizione_;
    QList<QPointer<QWidget>> comandi_;
    QPointer<QLabel> etichette_[3];
    bool aperta_ = false;
    bool aggiornaAttivazione_ = true;
    bool inAltoASinistra_ = false;
};

// The size of the whole screen `finestra` stands on, in pixels. The windows that open
// centred across the screen take their place in the work area from it (the frame then keeps
// itself wholly in the work area).
QSize DimensioneSchermo(const QWidget* finestra);

}  // namespace qnui
