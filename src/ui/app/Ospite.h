#pragma once
// What a tool window may ask of the program that hosts it: the session, the work area
// its frame lives in, the main menu (its own item, the items it wires), the status bar
// and the help line, the marquees that stand still during long work, the saving of a
// series and the re-reading of the archives after they change, and the opening of
// another window by name, and the widget that parents the windows' dialogs and holds
// the toolbars. What the program announces (a series saved, the archive window asked
// for) comes as the session's signals.
//
// The main window (ui/app/MDIForm1.h) is the one host; windows and services know only
// this interface, so only ui/app knows the main window.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "archive/ArchivioModifica.h"
#include "ui/app/Sessione.h"

class QMdiArea;
class QToolBar;

namespace qnui {

class BarraStato;
class MenuPrincipale;

// Which of the main window's moving texts a pause holds: the status bar's ticker, the fast
// prediction's marquee, the help line.
struct Scorrimenti {
    bool ticker = true;
    bool previsione = true;
    bool aiuto = true;
};
// The ticker alone.
inline constexpr Scorrimenti SoloTicker{.ticker = true, .previsione = false, .aiuto = false};

class Ospite {
public:
    virtual ~Ospite() = default;

    // The program's window: it parents the windows' dialogs and holds the toolbars.
    virtual QWidget* finestra() = 0;
    // Puts `barra` at the top of the window, on a row of its own below the toolbars
    // already there.
    virtual void aggiungiBarra(QToolBar* barra) = 0;

    // The session's shared state: archive, range, busy flag, settings, current series.
    virtual Sessione& sessione() const = 0;

    // The work area where the tool windows have their frames.
    virtual QMdiArea* area() const = 0;
    virtual MenuPrincipale* menuPrincipale() const = 0;
    virtual BarraStato* barraStato() const = 0;

    // The scrolling help line: the active tool window's description, or the default
    // text. An empty text brings the default back.
    virtual const QString& testoAiuto() const = 0;
    virtual void impostaTestoAiuto(const QString& testo) = 0;

    // The marquees (fast prediction and help line) stand still until the job that is
    // running now ends.
    virtual void fermaScorrimentiDuranteLavoro() = 0;
    // The ticker and both marquees (or those of `quali`) stand still while work runs that
    // they would disturb (a full prediction, a formation run, a rewrite of the archive, a
    // builder's check). Each pause ends with riprendiScorrimenti() of the same `quali`;
    // when the last pause holding one of them ends, it starts again if it was running
    // before the first. This is the one way a window stops and restarts them.
    virtual void sospendiScorrimenti(Scorrimenti quali = {}) = 0;
    virtual void riprendiScorrimenti(Scorrimenti quali = {}) = 0;
    // The end of a run that starts them again (those of `quali`) whatever state they had
    // before it: each turns now, or, while a pause still holds it, once the last pause
    // ends.
    virtual void avviaScorrimenti(Scorrimenti quali = {}) = 0;
    // The fast prediction's marquee (200 ms): its strip turns the text at every tick.
    virtual QTimer& timerPrevisione() = 0;

    // Saves row 1 of the grid "MSFlexGrid1" of a series window as a new record of the
    // series archive, after the user's consent. Returns true when saved.
    virtual bool SalvaS(QWidget* finestraSerie) = 0;

    // Archives a new draw as checked by qn::ControllaNuovaEstrazione (see the main
    // window). Returns true when the draw was archived.
    virtual bool ArchiviaEstrazione(const qn::EsitoNuovaEstrazione& esito) = 0;

    // What changed the archive files.
    enum class CambioArchivio {
        NuovaEstrazione,  // a draw appended: the range moves one draw on
        Modifica,         // draws corrected, inserted or deleted
        Sostituzione,     // the whole archive replaced (its top-delay files came with it)
    };
    // After the archive files changed, the top-delay files with them (written with the
    // pair, or with the whole archive replaced): the tool windows closed (a window
    // holding unsaved work may refuse and stay), archive, settings and range read again,
    // the ticker restarted and the notice shown, with `nota` under it when not empty.
    // Returns false when the new archive cannot be read: the program then ends
    // (TerminaPerFileDanneggiati), the tool windows closing with it.
    virtual bool ArchivioCambiato(CambioArchivio tipo, const QString& nota = QString()) = 0;
    // Closes the tool windows before or after the archive files change (a window holding
    // unsaved work may refuse and stay); the search-range panel is the main window's own
    // and stays shown or closed as it was.
    virtual void chiudiFinestrePerArchivio() = 0;
    // Rereads the archive, the counts, the settings and the range. Throws on failure.
    virtual void ImpostazioniIniziali() = 0;
    // The files can no longer be read (`causa` says which and why, in the program's log): the
    // critical message of a failed start, then the program ends as its own closing ends it; a
    // window holding unsaved work asks only whether to save it (Sessione::fineForzata) and goes.
    virtual void TerminaPerFileDanneggiati(const std::exception& causa) = 0;
    // Status bar panels and ticker lines; recomputes the current delays.
    virtual void Display() = 0;

    // Opens the window named `nome` as the program opens it (see FabbricaFinestre.h).
    virtual QWidget* apriFinestra(const QString& nome) = 0;
};

}  // namespace qnui
