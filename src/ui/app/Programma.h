#pragma once
// The program's main window as those who start the whole program hold it (the tests): the
// top-level window it is, the host the tool windows know, and the few steps and parts of
// the main window that only its starter uses. It is built here, so only ui/app knows its
// class.

#include <QMainWindow>
#include <QString>
#include <memory>

#include "ui/app/Ospite.h"

namespace qnui {

class PannelloRicerca;

class FinestraProgramma : public QMainWindow, public Ospite {
public:
    using QMainWindow::QMainWindow;

    // Runs the start-up steps. Returns false when the start-up failed: the critical
    // message has been shown and the window must not be used.
    virtual bool MDIForm_Load() = 0;
    // Reads the settings file into the session and applies it to the menus, the help
    // line and the web links (the automatic backup runs at start only).
    virtual void CaricaIni() = 0;
    // Stores the start of the range as the settings' EstrazioneIniziale.
    virtual void DecrementaRicerca() = 0;
    // The notice "Aggiornamento Eseguito" (with `nota` under it, when not empty); closing
    // it asks for the archive window.
    virtual void MostraConferma(const QString& nota = QString()) = 0;
    // The notice while it is open, or null.
    virtual QWidget* finestraConferma() const = 0;
    // The search-range panel at the bottom of the window.
    virtual PannelloRicerca* pannelloRicerca() const = 0;
    // True while the help line turns.
    virtual bool testoAiutoInMovimento() const = 0;
    // The closing effect's one step: the window clipped to a rounded square around the
    // point (172, 172) of the window, `s` (at most 1) its size factor.
    virtual void RitagliaForm(float s) = 0;

    // The help line's text when no tool window puts its own.
    static QString TestoAiutoPredefinito();
    // The main window's name among the program's windows (the one the control lists use).
    static QString NomeFinestra();
};

// The main window over the program folder `cartellaProgramma` (the one holding Archivio/,
// Impostazioni/ and Backup/), not started yet: MDIForm_Load() starts it.
std::unique_ptr<FinestraProgramma> CreaFinestraProgramma(const QString& cartellaProgramma);

}  // namespace qnui
