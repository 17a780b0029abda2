#pragma once
// The state every window of a session shares, with one owner: the program folder, the
// Lotto archive (its snapshot and the archive in use), the search range, the busy flag,
// the settings and the current series. The main window creates it and keeps it in step
// with its panels; every other window reads it here and subscribes to its signals, and
// changes it only through its setters.
//
//   connect(&sessione, &Sessione::intervalloCambiato, this, [this](int a, int b) { ... });
//   auto snap = sessione.archivio();              // keep it for as long as a job needs it
//   const auto [inizio, fine] = sessione.intervallo();
//   sessione.impostaOccupato(true);               // while the archive files are being written
//
// Paths: every file of the program lies in the program folder; build its path with
// percorso() (windows) or percorsoFile() (the engine), never from the current folder.
//
// All members are used on the user-interface thread. A job on the worker takes what it
// needs by value (the snapshot pointer, the range) before it starts.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/AccessoEstrazioni.h"
#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"
#include "series/SerieCorrente.h"
#include "settings/Impostazioni.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qnui {

class Sessione : public QObject {
    Q_OBJECT
public:
    // cartellaProgramma: the folder that holds Archivio/, Impostazioni/ and Backup/.
    explicit Sessione(const QString& cartellaProgramma, QObject* genitore = nullptr);

    // ---- the program folder
    const QString& cartella() const { return cartella_; }
    // "<program folder>/<relativo>", e.g. percorso(u"Impostazioni/Serie").
    QString percorso(QStringView relativo) const;
    std::string percorsoFile(std::string_view relativo) const;
    // The settings file "Impostazioni/Quendrix.ini".
    std::string percorsoIni() const;

    // ---- the archive
    // Reads the archive files again: the counts of the Lotto, SuperEnalotto and in-use
    // draws, the last draw, the wheel names and a new snapshot. Throws (qn::ErroreArchivio,
    // qn::ErroreFile) when the Lotto archive holds no draw or cannot be read; nothing
    // changes then. Emits archivioCambiato().
    void caricaArchivio();
    // The whole Lotto archive as read by the last caricaArchivio() (null before it).
    std::shared_ptr<const qn::Istantanea> archivio() const { return archivio_; }
    // The 10eLotto draws of that snapshot, derived on first use and kept until the archive
    // is read again (null before the first caricaArchivio()).
    std::shared_ptr<const qn::Archivio10eLotto> archivio10eLotto() const;
    int32_t numeroEstrazioni() const { return accesso_.NumeroEstrazioni; }
    // Paths and counts of the archives, the last draw (DatiEstrazione) and the wheel
    // names, as of the last caricaArchivio(); PercorsoArchivioInUso is the archive in use.
    const qn::AccessoEstrazioni& accesso() const { return accesso_; }
    // The archive the statistics run on: a personal archive, or the whole Lotto archive
    // (accesso().PercorsoArchivio, the choice at start). Counts its draws; emits
    // archivioCambiato() when it changes.
    void impostaArchivioInUso(const std::string& percorso);

    // ---- the search range [inizio, fine], 1-based draw indices
    int32_t inizio() const { return intervallo_.inizio; }
    int32_t fine() const { return intervallo_.fine; }
    qn::Intervallo intervallo() const { return intervallo_; }
    // When the range changes: refreshes the windows that show it (riceviIntervallo), the
    // newest first, then emits intervalloCambiato().
    void impostaIntervallo(int32_t inizio, int32_t fine);
    // A window that shows the range: `aggiorna` runs at every change of the range for as
    // long as `finestra` lives. The windows are refreshed in the reverse order of their
    // registration, the newest first.
    void riceviIntervallo(QObject* finestra, std::function<void(int inizio, int fine)> aggiorna);
    // The draw number `indice` of the archive as the range names it, "sab 21/2/2026 ( 10810 )";
    // empty outside the archive.
    QString testoEstrazione(int32_t indice) const;

    // ---- the busy flag: set while the archive files are being changed (a draw being
    // entered or written); the program does not close while it is set.
    bool occupato() const { return occupato_; }
    void impostaOccupato(bool occupato);  // emits occupatoCambiato() when it changes

    // ---- the forced end: the archive files can no longer be read and the program ends
    // (Ospite::TerminaPerFileDanneggiati). From then on a window holding unsaved work asks
    // only whether to save it, never whether to stay, and closes.
    bool fineForzata() const { return fineForzata_; }
    void impostaFineForzata() { fineForzata_ = true; }

    // ---- the settings, as last read from or written to the settings file
    const qn::Impostazioni& impostazioni() const { return impostazioni_; }
    // Takes the settings in use (whoever wrote the file sets them here); emits
    // impostazioniCambiate() when they differ.
    void impostaImpostazioni(const qn::Impostazioni& impostazioni);

    // ---- the current series: the text a window hands to the series search, and its numbers
    const QString& serieCorrente() const { return serieCorrente_; }
    const qn::NumeriSerie& numeriSerie() const { return numeriSerie_; }
    void impostaSerieCorrente(const QString& testo);
    // The numbers alone, as the boards take them from their series box (the text stays).
    void impostaNumeriSerie(const qn::NumeriSerie& numeri) { numeriSerie_ = numeri; }

signals:
    void intervalloCambiato(int inizio, int fine);
    void archivioCambiato();
    void impostazioniCambiate();
    void occupatoCambiato(bool occupato);
    // The notice after a new draw was closed: the archive window is shown again.
    void mostraArchivioRichiesto();
    // A series was added to the series archive: the series window reloads its list.
    void serieSalvata();

private:
    QString cartella_;
    qn::AccessoEstrazioni accesso_;
    std::shared_ptr<const qn::Istantanea> archivio_;
    mutable std::shared_ptr<const qn::Archivio10eLotto> archivio10_;
    qn::Intervallo intervallo_{0, 0};
    struct Ricevente {
        QPointer<QObject> finestra;
        std::function<void(int, int)> aggiorna;
    };
    std::vector<Ricevente> riceventi_;
    bool occupato_ = false;
    bool fineForzata_ = false;
    qn::Impostazioni impostazioni_;
    QString serieCorrente_;
    qn::NumeriSerie numeriSerie_{};
};

}  // namespace qnui
