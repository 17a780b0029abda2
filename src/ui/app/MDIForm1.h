#pragma once
// The main window: a multiple-document frame that hosts every tool window, with the
// menus, the toolbar, the search-range panel and the status bar. It owns the session
// (ui/app/Sessione.h), the state every window shares, and keeps it in step with the
// range panel. Tool windows see it only as their host (ui/app/Ospite.h).

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "archive/ArchivioModifica.h"
#include "archive/Record.h"
#include "stats/RitardiAttuali.h"
#include "ui/app/Ospite.h"
#include "ui/app/Programma.h"
#include "ui/app/Sessione.h"

class QMdiArea;

namespace qnui {

class frmOptions;
class BarraStato;
class MenuPrincipale;
class Schermo;
class PannelloRicerca;

class MDIForm1 : public FinestraProgramma {
    Q_OBJECT
public:
    // cartellaProgramma: the folder that holds Archivio/, Impostazioni/ and Backup/.
    explicit MDIForm1(const QString& cartellaProgramma, QWidget* parent = nullptr);
    ~MDIForm1() override;

    QWidget* finestra() override { return this; }
    void aggiungiBarra(QToolBar* barra) override;

    // Runs the start-up steps. Returns false when the start-up failed: the critical
    // message has been shown and the window must not be used.
    bool MDIForm_Load() override;
    // Rereads the archive, the counts, the settings and the range, and with "Auto Backup"
    // on backs the archive up as of its last draw; run again after the archives change
    // and after a restore. Throws on failure.
    void ImpostazioniIniziali() override;
    void TerminaPerFileDanneggiati(const std::exception& causa) override;
    // Reads the settings file into the session and applies it to the menus, the help
    // line and the web links.
    void CaricaIni() override;
    // Status bar panels and ticker lines; recomputes the current delays.
    void Display() override;
    // Reset of the search range: the end on the last draw, the start on `inizio`
    // (kept within the archive).
    void AggiornaRicerca(int32_t inizio);
    void VisualizzaToolbar4();
    // Saves the numbers of a series window as a new record of the series archive, after
    // the user's consent; any other window saves nothing. Returns true when saved.
    bool SalvaS(QWidget* finestraSerie) override;

    // Stores the start of the range as the settings' EstrazioneIniziale.
    void DecrementaRicerca() override;

    // Archives a new draw as checked by qn::ControllaNuovaEstrazione: a refused draw
    // gets the message of its refusal; an accepted one is archived after the user's
    // consent. Appends the draw and its national record, rebuilds the delays and the
    // top-delay files, closes the tool windows, moves the range one draw on and shows
    // the notice. Returns true when the draw was archived.
    bool ArchiviaEstrazione(const qn::EsitoNuovaEstrazione& esito) override;

    // After the archive files changed: the top-delay files rebuilt, the tool windows
    // closed (a window holding unsaved work may refuse and stay), archive, settings
    // and range read again, the ticker restarted and the notice shown. Returns false
    // when the new archive cannot be read: the program ends (TerminaPerFileDanneggiati).
    bool ArchivioCambiato(CambioArchivio tipo, const QString& nota = QString()) override;
    void chiudiFinestrePerArchivio() override;
    // The notice "Aggiornamento Eseguito"; closing it asks for the archive window.
    void MostraConferma(const QString& nota = QString()) override;
    void mnuIntervalloRicerca_Click();

    // "Risoluzione Video": the display set to `larghezza` x `altezza` pixels where it offers
    // that mode (ModiSchermo.h), then the range panel shown, the fast prediction closed, the
    // layout of the new screen, the magnifier closed and the windows laid out for the screen
    // (Tabellone, ArchivioEsteso, TerzineSim, Form2, AnalisiElementi, AnalisiSerie,
    // SuperStatistica) closed and opened again, and the notice of the change. A mode the
    // display does not offer is refused with its message and changes nothing. The main window
    // stands hidden meanwhile and shows again in either case.
    void CambiaRisoluzione(int larghezza, int altezza);

    // The closing effect: the window shrinks towards the point (172, 172), RitagliaForm
    // with the size factor from 1.1 down to 0.1, a hundredth of a second a step.
    void Esplosione();
    void RitagliaForm(float s) override;

    // The session's shared state: archive, range, busy flag, settings, current series.
    Sessione& sessione() const override { return *sessione_; }

    QMdiArea* area() const override { return area_; }
    MenuPrincipale* menuPrincipale() const override { return menu_; }
    PannelloRicerca* pannelloRicerca() const override { return pannello_; }
    BarraStato* barraStato() const override { return barra_; }
    QWidget* finestraConferma() const override { return conferma_; }

    // The scrolling help line: the active tool window's description, or the default
    // text. An empty text brings the default back.
    const QString& testoAiuto() const override { return testoScorrevole_; }
    void impostaTestoAiuto(const QString& testo) override;

    // The marquees (fast prediction and help line) stand still until the job that is
    // running now ends.
    void fermaScorrimentiDuranteLavoro() override;
    // The ticker and both marquees (or those of `quali`) stand still while work runs that
    // they would disturb; each pause ends with riprendiScorrimenti() of the same `quali`,
    // and when the last pause holding one ends, it starts again if it was running before.
    // A job of the shared Lavoro pauses the ticker while it runs.
    void sospendiScorrimenti(Scorrimenti quali = {}) override;
    void riprendiScorrimenti(Scorrimenti quali = {}) override;
    void avviaScorrimenti(Scorrimenti quali = {}) override;
    // True while the help line turns.
    bool testoAiutoInMovimento() const override { return timer3_.isActive(); }
    // The fast prediction's marquee (200 ms): its strip turns the text at every tick.
    QTimer& timerPrevisione() override { return timer2_; }

    // Opens the window named `nome` through the table of windows (FabbricaFinestre.h).
    QWidget* apriFinestra(const QString& nome) override;
    // "Opzioni...": the settings window; what it applies is read again here.
    frmOptions* ApriOpzioni();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // With "Auto Backup" on, the archive into Backup/<its last draw>_BK, unless that
    // backup exists already; a folder of that name that is no backup is reported, once.
    void BackupAutomatico();
    void mnuAutoBackup_Click();
    void mnuTestoScor_Click();
    void mnuDisplay_Click();
    void mnucalcola_Click();
    void mnuImposta_Click();
    void collegaMenuRicerca();
    // The items of "Risoluzione Video": on where the display's mode can change.
    void collegaRisoluzione();
    // An item of a fixed resolution; the item of the resolution found at start.
    void risoluzioneFissa(const QString& voce, int larghezza, int altezza);
    void mnuRisAltre_Click();
    // The windows a change of resolution closes, or closes and opens again.
    void riapriDopoLaRisoluzione();
    void aggiornaSpunteRicerca();
    void Timer3_Timer();

    Sessione* sessione_ = nullptr;
    QMdiArea* area_ = nullptr;
    MenuPrincipale* menu_ = nullptr;
    PannelloRicerca* pannello_ = nullptr;
    // Set while a range set on the session is put on the panel: the panel's own changes on the
    // way are not the user's and go back nowhere.
    bool pannelloDallaSessione_ = false;
    BarraStato* barra_ = nullptr;
    std::unique_ptr<Schermo> schermo_;
    QPointer<QWidget> conferma_;
    qn::TabellaRitardiAttuali ritardiAttuali_;
    // The backup folders already reported as no backup in this session.
    std::set<std::string> backupNonUtilizzabiliDetti_;
    bool pannelloRicercaFissato_ = false;
    QTimer timer2_;  // 200 ms: the fast-prediction marquee
    QTimer timer3_;  // 110 ms: the scrolling help line
    QString testoScorrevole_;
    QString testoInRotazione_;
    qsizetype rotazione_ = 0;
    bool avviato_ = false;
    bool inChiusura_ = false;
    // Ticker, prediction marquee, help line: each one's timer, its pauses not yet resumed
    // and whether it ran before the first of them.
    std::array<QTimer*, 3> timerScorrimenti();
    std::array<int, 3> sospensioni_{};
    std::array<bool, 3> scorrimentiAttivi_{};
    std::array<bool, 3> avviaAllaRipresa_{};  // started by a run's end while a pause held it
};

}  // namespace qnui
