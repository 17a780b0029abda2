#pragma once
// Progress windows and the runner of long jobs.
//
// A long computation runs on a worker thread over its own data (an archive snapshot,
// never the windows' state). When it outlasts a short wait one of the two progress windows
// shows how far it has gone: `Form41`, a plain bar, or `Loading`, the same centred above the
// middle of the screen. Both have a stop button that ends the job early, and both keep the
// user out of the other windows until the job ends. The runner polls the job's progress
// from the user-interface thread, so the windows stay responsive, and hands the result back
// on the user-interface thread. Only one job runs at a time.

#include <QDialog>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "common/Avanzamento.h"

class QProgressBar;
class QTimer;
class QToolButton;

namespace qnui {

// What the two progress windows share: the bar, the stop button `Command27` (tooltip
// "Termina Elaborazione") and the closing that only the job, or the stop, may do. While it
// is shown the window keeps the user out of every other window of the program.
class FinestraAvanzamentoLavoro : public QDialog {
    Q_OBJECT
public:
    QProgressBar* ProgressBar1 = nullptr;
    QToolButton* Command27 = nullptr;

    void Chiudi();  // closes the window at the end of the job

signals:
    // The user asked to end the job (the stop button).
    void stopRichiesto();

protected:
    explicit FinestraAvanzamentoLavoro(QWidget* padre, Qt::WindowFlags altri, const char* nome);
    void ferma();
    void reject() override;  // Esc does not close it
    bool chiusuraConsentita_ = false;
};

// Plain progress window. The user cannot close it by hand: its stop button ends the job.
class Form41 : public FinestraAvanzamentoLavoro {
    Q_OBJECT
public:
    explicit Form41(QWidget* padre = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Progress window that opens horizontally centred on the screen, 1000 twips above its
// vertical centre, above every other window: the window with the frame the desktop draws
// around it, title bar and borders included. Closing it by hand is the same as its stop
// button.
class Loading : public FinestraAvanzamentoLavoro {
    Q_OBJECT
public:
    explicit Loading(QWidget* padre = nullptr);
    // Places the window as described above, with the frame it has now (none before the
    // window manager drew one); placed again once the window manager has drawn it.
    void Posiziona();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QMargins posataCon_;  // the frame of the last placing
};

// Which progress window a job shows.
enum class FinestraAvanzamento { Form41, Loading };

// A job that ends within this time shows no progress window at all.
inline constexpr int AttesaFinestraAvanzamento = 300;  // ms

// What a job hands back.
template <class R>
struct Esito {
    std::optional<R> valore;  // empty when the job failed or an engine ended on the stop
    bool fermato = false;     // the user asked to end the job early
    QString errore;           // message of the failure, when the job threw
};

// Runs one long job at a time on a worker thread. Usage:
//
//   lavoro.avvia<Risultato>(this, FinestraAvanzamento::Loading,
//       [istantanea](qn::Avanzamento& av) { return Calcola(istantanea, av); },
//       [this](qnui::Esito<Risultato> esito) { ... fill the grid ... });
//
// The progress window shows only when the job is still running after
// AttesaFinestraAvanzamento; until then the user may go on working.
//
// The job function runs on the worker thread: it must not touch any widget, only the data
// it captured by value and `av`, which it hands to the engine (see common/Avanzamento.h:
// the engine sets the maximum, reports its steps and throws qn::LavoroFermato on a stop).
// The completion function runs on the user-interface thread, and only while `padre` still
// exists: closing the window that started a job stops the job and drops its result.
class Lavoro : public QObject {
    Q_OBJECT
public:
    explicit Lavoro(QObject* genitore = nullptr);
    ~Lavoro() override;  // stops and waits for a running job; its result is dropped

    // The runner shared by the whole program (created on first use, owned by the application).
    static Lavoro* Condiviso();

    bool inCorso() const { return static_cast<bool>(corrente_); }
    // Asks the running job to stop (stop button, "Chiudi Finestre"); no-op when idle.
    void ferma();
    // The progress window of the running job (shown or still waiting to show), or null.
    FinestraAvanzamentoLavoro* finestra() const { return finestra_; }

    // Starts a job; false (and nothing happens) when another job is still running.
    template <class R>
    bool avvia(QWidget* padre, FinestraAvanzamento tipo, std::function<R(qn::Avanzamento&)> lavoro,
               std::function<void(Esito<R>)> alTermine) {
        auto esito = std::make_shared<Esito<R>>();
        auto corpo = [esito, lavoro = std::move(lavoro)](qn::Avanzamento& av) {
            try {
                esito->valore.emplace(lavoro(av));
                av.ImpostaPosizione(av.massimo.load(std::memory_order_relaxed));
            } catch (const qn::LavoroFermato&) {
                // Stopped on the user's request: no value, and no message.
            } catch (const std::exception& e) {
                esito->errore = QString::fromUtf8(e.what());
            } catch (...) {
                esito->errore = QStringLiteral("Errore imprevisto");
            }
        };
        auto consegna = [esito, alTermine = std::move(alTermine)](bool fermato) {
            esito->fermato = fermato;
            if (alTermine) alTermine(std::move(*esito));
        };
        return avviaLavoro(padre, tipo, std::move(corpo), std::move(consegna));
    }

signals:
    void iniziato();  // a job started: the main window stops its timers
    void finito();    // the job ended (before its result is handed over)
    void avanzato(qint64 posizione, qint64 massimo);  // progress, on the user-interface thread

private:
    struct Stato;
    bool avviaLavoro(QWidget* padre, FinestraAvanzamento tipo, std::function<void(qn::Avanzamento&)> corpo,
                     std::function<void(bool fermato)> consegna);
    void aggiorna();
    void termina(const std::shared_ptr<Stato>& stato);

    std::shared_ptr<Stato> corrente_;
    std::thread thread_;
    void mostraFinestra();

    QPointer<FinestraAvanzamentoLavoro> finestra_;
    QTimer* timer_ = nullptr;
};

}  // namespace qnui
