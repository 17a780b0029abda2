#pragma once
// What the series windows share: the one hand-over that opens a series window for any
// window of the program, the session state a series run reads (in one place), the count
// of the series windows opened, the last window of each multi-instance kind (held
// weakly), and the hook-up of the main window's series commands.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "archive/ArchivioInUso.h"
#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"

namespace qnui {

class Ospite;
class Ricerca2;
class Serie;
class FinestraSpoglio;
class ReruderuSerie;
class GraficiPersonali;

// What a series run reads of the session, taken at the start of each run.
struct AmbienteSerie {
    std::shared_ptr<const qn::Istantanea> completo;  // the complete Lotto archive
    qn::Intervallo ricerca;                          // the search range
    std::string percorsoInUso;                       // the archive in use
    std::string percorsoArchivio;                    // the complete archive
};
AmbienteSerie LeggiAmbiente(const Ospite* principale);
// The archive in use with the span of this run (the span rule). Throws qn::ErroreSpan
// with the message to show.
qn::ArchivioInUso PreparaSpan(const Ospite* principale);
// True while a personal archive is in use.
bool ArchivioPersonale(const Ospite* principale);

// A new window each time; the last one held weakly: it empties when that window closes,
// and only then.
template <class T>
class UltimaFinestra {
public:
    void imposta(T* f) { ultima_ = f; }
    T* get() const { return ultima_.data(); }

private:
    QPointer<T> ultima_;
};

// The series state of one main window.
class StatoSerie : public QObject {
    Q_OBJECT
public:
    explicit StatoSerie(Ospite* principale);
    // The state of `principale`, created on first use.
    static StatoSerie* Di(Ospite* principale);

    // The number of the next series window: 1, 2, 3 ... from start-up or from the last
    // "Chiudi Finestre".
    int ProssimoNumero() { return ++contatore_; }
    void AzzeraContatore() { contatore_ = 0; }

    UltimaFinestra<Ricerca2> FinestraRicerca;
    UltimaFinestra<ReruderuSerie> FinestraReruderu;
    UltimaFinestra<GraficiPersonali> FinestraGrafico;
    UltimaFinestra<FinestraSpoglio> FinestraSpoglioSerie;

private:
    int contatore_ = 0;
};

// The hand-over: each number once, numbers outside 1..90 left out, the first twenty kept,
// then a new series window opens on them (after its run), on a series left empty as well
// (its window shows the headings only). Numbers dropped after the twentieth are told in a
// notice. Returns the new window (shown when its run ends), or nullptr.
Ricerca2* ApriSerie(Ospite* principale, const std::vector<int>& numeri);
// The same from a series text: the main window's current series is set to it and read
// (SerieCorrente, caricaSerie), and the window opens on the numbers that reading leaves
// in NumeriSerie, up to the first 0: at most twenty, "300" read as 30.
Ricerca2* ApriSerie(Ospite* principale, const QString& testo);

// The series management window, shown and brought to the front.
Serie* ApriGestioneSerie(Ospite* principale);

// Hooks the series commands of the main window: "Gestione Serie" (F7 and toolbar),
// "&Salva Serie", "&Gioca Serie" (on while a series window is the active child), the
// count of the series windows reset by "Chiudi Finestre", and the reload of the
// management window after a series is saved.
void CollegaMenuSerie(Ospite* principale);

}  // namespace qnui
