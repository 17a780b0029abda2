/*
 * Holds the state shared by the windows and tells them when it changes. The setters for range,
 * settings and busy flag return early on an equal value, and otherwise store first and signal
 * afterwards, so a receiver that reads the session back sees the new state. Archive changes are
 * prepared on a copy of accesso_ and moved in at the end, so an exception on the way leaves the
 * old state whole.
 */
#include "ui/app/Sessione.h"

#include <QDir>

#include "archive/VerificaArchivio.h"
#include "services/Avvio.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

Sessione::Sessione(const QString& cartellaProgramma, QObject* genitore)
    : QObject(genitore), cartella_(QDir(cartellaProgramma).absolutePath()) {
    // The engine gets the absolute folder, so a later change of the current folder does not move
    // its files.
    accesso_.ImpostaCartella(u8(cartella_));
}

QString Sessione::percorso(QStringView relativo) const { return cartella_ + QLatin1Char('/') + relativo.toString(); }

std::string Sessione::percorsoFile(std::string_view relativo) const {
    return u8(cartella_) + '/' + std::string(relativo);
}

std::string Sessione::percorsoIni() const { return percorsoFile(qn::FileImpostazioni); }

void Sessione::caricaArchivio() {
    // Read into copies first: a failure leaves the session as it was.
    qn::AccessoEstrazioni nuovo = accesso_;
    nuovo.ContaEstrazioni();
    if (nuovo.NumeroEstrazioni < 1) {
        // Say what is wrong: the folder or the file missing, or a file with no draw.
        const std::string causa = qn::CausaArchivioSenzaEstrazioni(nuovo.PercorsoArchivio);
        throw qn::ErroreArchivio(causa.empty() ? "Archivio senza estrazioni" : causa);
    }
    auto istantanea = std::make_shared<const qn::Istantanea>(nuovo.IstantaneaArchivio());
    // The archive is read once and checked once: a damaged one is named, never shown.
    qn::ControllaArchivioAvvio(nuovo, *istantanea);
    // LeggiEstrazione() reads the draw selected here, so this line makes DatiEstrazione the last
    // draw.
    nuovo.EstrazioneCorrente = nuovo.NumeroEstrazioni;
    nuovo.LeggiEstrazione();
    nuovo.CaricaNomiRuote();
    nuovo.ContaEstrazioniSuper();
    nuovo.ContaEstrazioniInUso();
    // From here on the new state replaces the old. The derived 10eLotto draws belong to the
    // previous snapshot and are dropped with it, and the signal comes last. A job still holding
    // the old snapshot pointer keeps its data alive.
    accesso_ = std::move(nuovo);
    archivio_ = std::move(istantanea);
    archivio10_.reset();
    emit archivioCambiato();
}

QString Sessione::testoEstrazione(int32_t indice) const {
    // Indices start at 1: with 10810 draws, 1 reads record 0 and 10810 reads record 10809, while 0
    // and 10811 give an empty text.
    if (!archivio_ || indice < 1 || indice > static_cast<int32_t>(archivio_->record.size())) return {};
    const auto& record = archivio_->record[static_cast<std::size_t>(indice - 1)];
    return QString::fromStdString(qn::TestoIntervallo(record.data(), indice));
}

void Sessione::impostaArchivioInUso(const std::string& percorso) {
    // Compared before accesso_ is replaced. The draws are counted again even for the same path,
    // but only a different path is signalled.
    const bool cambiato = percorso != accesso_.PercorsoArchivioInUso;
    qn::AccessoEstrazioni nuovo = accesso_;
    nuovo.PercorsoArchivioInUso = percorso;
    nuovo.ContaEstrazioniInUso();
    accesso_ = std::move(nuovo);
    if (cambiato) emit archivioCambiato();
}

void Sessione::impostaIntervallo(int32_t inizio, int32_t fine) {
    const qn::Intervallo nuovo{inizio, fine};
    // An equal range ends here, which also stops a receiver that sets the same range again from
    // looping.
    if (nuovo == intervallo_) return;
    intervallo_ = nuovo;
    // A copy: a refresh may open or close windows.
    const std::vector<Ricevente> riceventi = riceventi_;
    // Registered A, B, C, the windows run C, B, A. The pointer is tested at each turn because an
    // earlier refresh may have destroyed a later window; dead entries are removed only after the
    // loop.
    for (auto r = riceventi.rbegin(); r != riceventi.rend(); ++r)
        if (r->finestra) r->aggiorna(inizio, fine);
    std::erase_if(riceventi_, [](const Ricevente& r) { return !r.finestra; });
    emit intervalloCambiato(inizio, fine);
}

// Entries of destroyed windows are cleared on the way. A window registered twice is refreshed
// twice.
void Sessione::riceviIntervallo(QObject* finestra, std::function<void(int, int)> aggiorna) {
    std::erase_if(riceventi_, [](const Ricevente& r) { return !r.finestra; });
    riceventi_.push_back({finestra, std::move(aggiorna)});
}

void Sessione::impostaOccupato(bool occupato) {
    if (occupato == occupato_) return;
    occupato_ = occupato;
    emit occupatoCambiato(occupato);
}

void Sessione::impostaImpostazioni(const qn::Impostazioni& impostazioni) {
    if (impostazioni == impostazioni_) return;
    impostazioni_ = impostazioni;
    emit impostazioniCambiate();
}

void Sessione::impostaSerieCorrente(const QString& testo) {
    serieCorrente_ = testo;
    numeriSerie_ = qn::caricaSerie(u8(testo));
}

std::shared_ptr<const qn::Archivio10eLotto> Sessione::archivio10eLotto() const {
    if (!archivio_) return nullptr;
    // Built on the first request, inside a const method, hence the mutable member. There is no
    // lock, so it must be called on the user-interface thread.
    if (!archivio10_) archivio10_ = std::make_shared<const qn::Archivio10eLotto>(qn::DerivaArchivio10eLotto(*archivio_));
    return archivio10_;
}

}  // namespace qnui
