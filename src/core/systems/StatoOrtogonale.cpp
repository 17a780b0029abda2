/*
 * Keeps one builder's forecast, catalogue entry, conditions and developed columns in step. Edits
 * of the forecast pass through dopoModifica, which drops the conditions tied to the old numbers
 * and realigns the chosen count. The Apri and Salva methods hand conditions to their dialogs and
 * take them back. A development goes through PreparaSviluppo, AvviaSviluppo and ConcludiSviluppo
 * in that order, and its results are described from the request, not from the live state.
 * DaSalvare and CaricaSistema turn this state into a saved system and back.
 */
#include "systems/StatoOrtogonale.h"

#include <algorithm>

#include "common/Testo.h"

namespace qn {

StatoOrtogonale::StatoOrtogonale(const MembroOrtogonale& m)
    : membro_(&m), pronostico_(m), condizioni_(m.numeriColonna) {
    SelezionaQuanti(0);
}

// ---- forecast ----------------------------------------------------------------------------

void StatoOrtogonale::dopoModifica() {
    // Fixed numbers, groups and sum limits depend on which numbers are marked, so a change drops
    // them. The even/odd and consecutive choices hold counts and survive, unless the member clears
    // those too.
    AzzeraGrupeFis();
    if (membro_->azzeraTutteLeCondizioni) {
        condizioni_.pariDispariAttiva = false;
        condizioni_.consecutiviAttiva = false;
        AzzeraConePari();
    }
    seguiConteggio();
}

void StatoOrtogonale::seguiConteggio() {
    // With bounds of 8 and 20, say, 10 numbers give index 2 and 25 give index 12, the last; 7
    // return early, leaving the count chosen before.
    const int v = pronostico_.Quanti();
    int indice;
    if (v > membro_->massimoPronostico) indice = membro_->massimoPronostico - membro_->minimoPronostico;
    else if (v >= membro_->minimoPronostico) indice = v - membro_->minimoPronostico;
    else return;
    // Only a real change of size rebuilds the entries: the entry chosen survives a
    // check that leaves the count as it was.
    if (indice != indiceQuanti_) SelezionaQuanti(indice);
}

std::string StatoOrtogonale::Clic(int riga, int colonna) {
    std::string r = pronostico_.Clic(riga, colonna);
    dopoModifica();
    return r;
}

std::string StatoOrtogonale::PrelevaElemento(int numero) {
    std::string r = pronostico_.PrelevaElemento(numero);
    dopoModifica();
    return r;
}

void StatoOrtogonale::Deseleziona() {
    pronostico_.Deseleziona();
    dopoModifica();
}

// ---- catalogue ---------------------------------------------------------------------------

std::vector<std::string> StatoOrtogonale::Quantita() const {
    std::vector<std::string> q;
    for (int n = membro_->minimoPronostico; n <= membro_->massimoPronostico; ++n) q.push_back(std::to_string(n));
    return q;
}

// Clamps indice, so a count outside the member's range ends on its first or last one, and goes
// back to the first entry, because an old position means nothing in a new list. A member without a
// catalogue gets an empty list, which TitoloVoci and PreparaSviluppo test for before using
// indiceVoce_.
void StatoOrtogonale::SelezionaQuanti(int indice) {
    const int ultimo = membro_->massimoPronostico - membro_->minimoPronostico;
    indiceQuanti_ = std::clamp(indice, 0, ultimo);
    voci_ = membro_->catalogo ? membro_->catalogo(QuantiScelti()) : std::vector<std::string>{};
    indiceVoce_ = 0;
}

void StatoOrtogonale::SelezionaVoce(int indice) {
    if (indice >= 0 && indice < static_cast<int>(voci_.size())) indiceVoce_ = indice;
}

std::string StatoOrtogonale::TitoloVoci() const {
    const std::string voce = indiceVoce_ < static_cast<int>(voci_.size()) ? voci_[static_cast<std::size_t>(indiceVoce_)] : "";
    // An entry begins with its count; the one that names no system ("Nessun sistema
    // disponibile") does not, and the count chosen stands in its place.
    const bool conta = !voce.empty() && voce[0] >= '0' && voce[0] <= '9';
    return "Sistemi disponibili con " + (conta ? voce.substr(0, 2) : std::to_string(QuantiScelti())) + " numeri";
}

// ---- conditions --------------------------------------------------------------------------

void StatoOrtogonale::AzzeraGrupeFis() {
    // The sum limits keep their values: with sommaAttiva off, ApriSomma ignores them.
    condizioni_.sommaAttiva = false;
    condizioni_.presenzeAttiva = false;
    condizioni_.gruppiAttiva = false;
    condizioni_.numeriFissi.clear();
    condizioni_.gruppi.clear();
}

void StatoOrtogonale::AzzeraConePari() {
    // Only the marks go: the tables keep their length, which Segna and CaricaSistema use as a
    // bound, and the two active flags are left to the caller.
    std::fill(condizioni_.pariDispariAmmessi.begin(), condizioni_.pariDispariAmmessi.end(), false);
    std::fill(condizioni_.consecutiviAmmessi.begin(), condizioni_.consecutiviAmmessi.end(), false);
}

VerificaPronostico StatoOrtogonale::VerificaElementi() {
    VerificaPronostico v = pronostico_.Verifica();
    // Stored even when the check fails, since ApriFisse offers these numbers all the same;
    // DaSalvare may read them later.
    elementiSistema_ = v.elementi;
    return v;
}

std::string StatoOrtogonale::controllaPronostico() const {
    if (pronostico_.Vuoto()) return std::string(MessaggioInserirePronostico);
    if (pronostico_.Quanti() < membro_->minimoPronostico) return MessaggioMinimoElementi(*membro_);
    return {};
}

namespace {

std::vector<std::string> Testi(const std::vector<uint8_t>& numeri) {
    std::vector<std::string> t;
    for (uint8_t n : numeri) t.push_back(std::to_string(n));
    return t;
}

std::vector<std::string> Marcati(const std::vector<bool>& tabella, const std::vector<std::string>& voci) {
    std::vector<std::string> t;
    // Position k of the table belongs to text k, and the shorter of the two ends the walk; Segna
    // is the way back, by equal text.
    for (std::size_t k = 0; k < tabella.size() && k < voci.size(); ++k)
        if (tabella[k]) t.push_back(voci[k]);
    return t;
}

// The table marked at the positions of the chosen texts in the offered list.
void Segna(std::vector<bool>& tabella, const std::vector<std::string>& scelti, const std::vector<std::string>& voci) {
    std::fill(tabella.begin(), tabella.end(), false);
    for (const auto& s : scelti)
        for (std::size_t k = 0; k < voci.size() && k < tabella.size(); ++k)
            if (voci[k] == s) tabella[k] = true;
}

}  // namespace

AperturaLista StatoOrtogonale::ApriFisse() {
    AperturaLista a;
    a.rifiuto = controllaPronostico();
    if (!a.rifiuto.empty()) return a;
    const VerificaPronostico v = VerificaElementi();
    if (!v.valida) a.avviso = v.messaggio;  // the window opens all the same
    a.offerti = Testi(elementiSistema_);
    if (!condizioni_.presenzeAttiva) {
        // Fixed numbers kept while switched off are dropped at the next opening.
        condizioni_.numeriFissi.clear();
    } else {
        for (int n : condizioni_.numeriFissi)
            if (n != 0) a.scelti.push_back(std::to_string(n));
        a.attiva = true;
    }
    return a;
}

AperturaLista StatoOrtogonale::ApriPariDispari() const {
    AperturaLista a;
    // A refusal does not end the call here: the rest is filled in too, so the caller has to look
    // at rifiuto first.
    if (membro_->pronosticoPerOgniCondizione) a.rifiuto = controllaPronostico();
    a.offerti = membro_->vociPariDispari;
    a.scelti = Marcati(condizioni_.pariDispariAmmessi, a.offerti);
    a.attiva = condizioni_.pariDispariAttiva;
    return a;
}

AperturaLista StatoOrtogonale::ApriConsecutivi() const {
    AperturaLista a;
    if (membro_->pronosticoPerOgniCondizione) a.rifiuto = controllaPronostico();
    a.offerti = membro_->vociConsecutivi;
    a.scelti = Marcati(condizioni_.consecutiviAmmessi, a.offerti);
    a.attiva = condizioni_.consecutiviAttiva;
    return a;
}

AperturaSomma StatoOrtogonale::ApriSomma() const {
    AperturaSomma a;
    a.rifiuto = controllaPronostico();
    if (!a.rifiuto.empty()) return a;
    a.limiteMinimo = pronostico_.SommaMinima();
    a.limiteMassimo = pronostico_.SommaMassima();
    a.attiva = condizioni_.sommaAttiva;
    a.minimo = a.attiva ? condizioni_.sommaMinimaScelta : a.limiteMinimo;
    a.massimo = a.attiva ? condizioni_.sommaMassimaScelta : a.limiteMassimo;
    // Limits read from a file may lie beyond the sums the forecast can make: the bars stand
    // at the nearest sums they can show.
    a.minimo = std::clamp(a.minimo, a.limiteMinimo, a.limiteMassimo);
    // With possible sums 21 to 200, a stored maximum of 600 opens at 200. condizioni_ still holds
    // 600 until it is saved again or the forecast is replaced by a loaded one.
    a.massimo = std::clamp(a.massimo, a.limiteMinimo, a.limiteMassimo);
    return a;
}

AperturaGruppi StatoOrtogonale::ApriGruppi() {
    AperturaGruppi a;
    a.rifiuto = controllaPronostico();
    if (!a.rifiuto.empty()) return a;
    const VerificaPronostico v = VerificaElementi();
    if (!v.valida) {
        a.rifiuto = v.messaggio;
        return a;
    }
    a.offerti = Testi(elementiSistema_);
    a.gruppi = condizioni_.gruppi;
    a.attiva = condizioni_.gruppiAttiva;
    return a;
}

void StatoOrtogonale::SalvaPresenze(const std::vector<std::string>& scelti, bool attiva) {
    condizioni_.numeriFissi.clear();
    for (const auto& s : scelti) condizioni_.numeriFissi.push_back(static_cast<int>(ValoreNumerico(s)));
    // An empty choice is never active, whatever attiva says. A choice switched off is still
    // stored, but ApriFisse drops it at the next opening.
    condizioni_.presenzeAttiva = !scelti.empty() && attiva;
}

void StatoOrtogonale::SalvaPariDispari(const std::vector<std::string>& scelti, bool attiva) {
    Segna(condizioni_.pariDispariAmmessi, scelti, membro_->vociPariDispari);
    condizioni_.pariDispariAttiva = !scelti.empty() && attiva;
}

void StatoOrtogonale::SalvaConsecutivi(const std::vector<std::string>& scelti, bool attiva) {
    Segna(condizioni_.consecutiviAmmessi, scelti, membro_->vociConsecutivi);
    condizioni_.consecutiviAttiva = !scelti.empty() && attiva;
}

void StatoOrtogonale::SalvaSomma(bool attiva, int minimo, int massimo) {
    const int limiteMinimo = pronostico_.SommaMinima(), limiteMassimo = pronostico_.SommaMassima();
    // For possible sums 21 to 200, saving 21 and 200 ends inactive, while 22 and 200 filters.
    // Switched off, the limits go back to the full range.
    if (attiva) {
        condizioni_.sommaMinimaScelta = minimo;
        condizioni_.sommaMassimaScelta = massimo;
        // The whole possible range filters nothing: it is kept as inactive.
        condizioni_.sommaAttiva = !(minimo == limiteMinimo && massimo == limiteMassimo);
    } else {
        condizioni_.sommaAttiva = false;
        condizioni_.sommaMinimaScelta = limiteMinimo;
        condizioni_.sommaMassimaScelta = limiteMassimo;
    }
}

void StatoOrtogonale::SalvaGruppi(const std::vector<GruppoCondizione>& gruppi, bool attiva) {
    // Groups past MassimoGruppi are cut off. gruppi must not be condizioni_.gruppi itself, as
    // assign may not read from the vector it fills.
    condizioni_.gruppi.assign(gruppi.begin(), gruppi.begin() + std::min<std::ptrdiff_t>(MassimoGruppi, std::ssize(gruppi)));
    condizioni_.gruppiAttiva = !gruppi.empty() && attiva;
}

void StatoOrtogonale::AnnullaCondizioni() {
    // The 10eLotto builder empties the choices as well, as a change of the forecast does:
    // the windows reopen empty. The SuperEnalotto builder keeps them for the next opening.
    if (membro_->azzeraTutteLeCondizioni) {
        AzzeraConePari();
        AzzeraGrupeFis();
    }
    condizioni_.pariDispariAttiva = false;
    condizioni_.consecutiviAttiva = false;
    // With this flag off the next ApriFisse empties numeriFissi, so among the choices kept here
    // the fixed numbers do not come back.
    condizioni_.presenzeAttiva = false;
    condizioni_.sommaAttiva = false;
    condizioni_.gruppiAttiva = false;
}

// ---- development -------------------------------------------------------------------------

PreparazioneSviluppo StatoOrtogonale::PreparaSviluppo(std::shared_ptr<DatiSviluppo> dati) {
    PreparazioneSviluppo p;
    if (pronostico_.Vuoto() || pronostico_.Quanti() < membro_->minimoPronostico) {
        p.rifiuto = MessaggioMinimoElementi(*membro_);
        return p;
    }
    const VerificaPronostico v = VerificaElementi();
    if (!v.valida) {
        p.rifiuto = v.messaggio;
        return p;
    }
    // The forecast moves the chosen count, but SelezionaQuanti can move it away again: 10 numbers
    // marked and 12 chosen stop here. So does a forecast above the maximum, whose count stays at
    // the maximum.
    if (QuantiScelti() != static_cast<int>(elementiSistema_.size())) {
        p.rifiuto = std::string(MessaggioQuantitaDiversa);
        return p;
    }
    // The request holds copies of the numbers, entry and conditions, so edits made while the
    // development runs do not reach it. The member is only pointed to and has to outlive it.
    RichiestaSviluppo r;
    r.membro = membro_;
    r.elementi = elementiSistema_;
    r.indiceVoce = indiceVoce_;
    r.voce = indiceVoce_ < static_cast<int>(voci_.size()) ? voci_[static_cast<std::size_t>(indiceVoce_)] : "";
    r.condizioni = condizioni_;
    r.dati = std::move(dati);
    p.richiesta = std::move(r);
    return p;
}

void StatoOrtogonale::AvviaSviluppo() {
    // While inCorso_ is set ImpostaColonne does nothing, so ConcludiSviluppo must follow even a
    // failed run.
    inCorso_ = true;
    // A new empty object instead of clearing the old one: columns are shared as const, and another
    // holder keeps what it was reading.
    colonne_ = std::make_shared<const ColonneOrtogonali>(membro_->numeriColonna);
    sistemaTipo_.clear();
    costi_ = CostiSistema{};
    elementiSviluppati_.clear();
    numeriSviluppati_.clear();
    schedine_.clear();
    riepilogo_ = RiepilogoCondizioni{};
}

void StatoOrtogonale::ImpostaColonne(std::shared_ptr<const ColonneOrtogonali> colonne) {
    if (inCorso_ || !colonne || colonne->NumeriColonna() != membro_->numeriColonna) return;
    colonne_ = std::move(colonne);
}

void StatoOrtogonale::ConcludiSviluppo(EsitoSviluppo esito, const RichiestaSviluppo& r, double centesimi) {
    inCorso_ = false;
    if (esito.stato != StatoSviluppo::Completato) {
        // Columns of a stopped or failed run are not kept. The name becomes the interrupted text
        // or empty, and DaSalvare refuses on both.
        colonne_ = std::make_shared<const ColonneOrtogonali>(membro_->numeriColonna);
        sistemaTipo_ = esito.stato == StatoSviluppo::Interrotto ? std::string(TestoElaborazioneInterrotta) : std::string();
        return;
    }
    // The summary is built from the request, not from condizioni_, which may have changed during
    // the run.
    const CondizioniOrtogonali& c = r.condizioni;
    const int k = membro_->numeriColonna;
    riepilogo_ = RiepilogoCondizioni{};
    if (c.presenzeAttiva) {
        // An engaged optional with an empty list says the condition was on with nothing to list; a
        // disengaged one says it was off.
        riepilogo_.fisse.emplace();
        for (int n : c.numeriFissi)
            if (n != 0) riepilogo_.fisse->push_back(std::to_string(n));
    }
    if (c.pariDispariAttiva) {
        riepilogo_.pariDispari.emplace();
        // Index e is the count on the left, the rest of the column the one on the right: with k =
        // 6, e = 2 gives "2 - 4".
        for (std::size_t e = 0; e < c.pariDispariAmmessi.size(); ++e)
            if (c.pariDispariAmmessi[e])
                riepilogo_.pariDispari->push_back(std::to_string(e) + " - " + std::to_string(k - static_cast<int>(e)));
    }
    if (c.consecutiviAttiva) {
        riepilogo_.consecutivi.emplace();
        for (std::size_t e = 0; e < c.consecutiviAmmessi.size(); ++e)
            if (c.consecutiviAmmessi[e]) riepilogo_.consecutivi->push_back(std::to_string(e));
    }
    if (c.sommaAttiva)
        riepilogo_.somma = std::to_string(c.sommaMinimaScelta) + " - " + std::to_string(c.sommaMassimaScelta);
    // Filled in step with riepilogo_.gruppi, so one row index fits both in DettaglioGruppo.
    gruppiElaborati_.clear();
    if (c.gruppiAttiva && !c.gruppi.empty()) {
        for (std::size_t g = 0; g < c.gruppi.size(); ++g) {
            riepilogo_.gruppi.push_back("Gr_" + std::to_string(g + 1) + "  Punti: " + std::to_string(c.gruppi[g].minimo) +
                                        " - " + std::to_string(c.gruppi[g].massimo));
            gruppiElaborati_.push_back(c.gruppi[g].testo);
        }
    }
    const uint64_t integrali = CombinazioniIntegrali(static_cast<int>(r.elementi.size()), k);
    // Cost and slips are worked out before the columns are moved into colonne_ below; afterwards
    // esito.colonne can no longer be relied on for the count.
    costi_ = CalcolaCosti(esito.colonne.Quante(), integrali, centesimi);
    const std::size_t perSchedina = static_cast<std::size_t>(std::max(1, membro_->colonnePerSchedina));
    // Rounds up: with 5 a slip, 11 columns give (11 + 4) / 5 = 3 slips and 10 give 2. The floor of
    // 1 above avoids dividing by zero.
    schedine_ = std::to_string((esito.colonne.Quante() + perSchedina - 1) / perSchedina);
    sistemaTipo_ = r.voce;
    elementiSviluppati_.clear();
    for (uint8_t n : r.elementi) elementiSviluppati_ += std::to_string(n) + " ";
    numeriSviluppati_ = r.elementi;
    colonne_ = std::make_shared<const ColonneOrtogonali>(std::move(esito.colonne));
    // The system as developed, for a member that saves it so.
    sviluppato_ = SistemaDaSalvare{};
    sviluppato_.sistema = r.voce;
    sviluppato_.lista = r.elementi;
    sviluppato_.presenze = riepilogo_.fisse;
    sviluppato_.pariDispari = riepilogo_.pariDispari;
    sviluppato_.consecutivi = riepilogo_.consecutivi;
    sviluppato_.somma = riepilogo_.somma;
    sviluppato_.gruppi = c.gruppiAttiva && !c.gruppi.empty();
    if (sviluppato_.gruppi) sviluppato_.elencoGruppi = c.gruppi;
}

std::string StatoOrtogonale::DettaglioGruppo(std::size_t riga) const {
    // The summary is tested first because AvviaSviluppo empties it but leaves gruppiElaborati_
    // alone: a row picked after that gets an empty text, not an older group.
    if (riga >= riepilogo_.gruppi.size()) return {};
    return riepilogo_.gruppi[riga] + " -----> " + (riga < gruppiElaborati_.size() ? gruppiElaborati_[riga] : "");
}

// ---- saved systems -----------------------------------------------------------------------

std::optional<SistemaDaSalvare> StatoOrtogonale::DaSalvare() const {
    // Only a completed development is saved: columns typed into the page of a window
    // that developed nothing name no system.
    if (!colonne_ || colonne_->Vuota() || sistemaTipo_.empty() || sistemaTipo_ == TestoElaborazioneInterrotta)
        return std::nullopt;
    // This copy dates from ConcludiSviluppo and ignores later edits; on the other path the list is
    // the one last read by VerificaElementi.
    if (membro_->salvaSviluppato) return sviluppato_;
    SistemaDaSalvare s;
    s.sistema = sistemaTipo_;
    s.lista = elementiSistema_;
    s.presenze = riepilogo_.fisse;
    s.pariDispari = riepilogo_.pariDispari;
    s.consecutivi = riepilogo_.consecutivi;
    s.somma = riepilogo_.somma;
    // The groups line follows the summary; the groups are those held now.
    s.gruppi = !riepilogo_.gruppi.empty();
    if (s.gruppi) s.elencoGruppi = condizioni_.gruppi;
    return s;
}

void StatoOrtogonale::CaricaSistema(const std::vector<RigaSistemaSalvato>& righe) {
    pronostico_.Deseleziona();
    AzzeraConePari();
    AzzeraGrupeFis();
    // Row order matters. A Lista row calls dopoModifica, which drops fixed numbers, sum and
    // groups, so condition rows have to come after it.
    for (const RigaSistemaSalvato& r : righe) {
        switch (r.chiave) {
            case RigaSistemaSalvato::Chiave::Sistema: {
                // A saved count becomes an index: with a minimum of 8, 12 gives 4. A text the
                // catalogue does not list leaves the first entry chosen.
                SelezionaQuanti(r.quanti - membro_->minimoPronostico);
                const auto it = std::find(voci_.begin(), voci_.end(), r.testo);
                if (it != voci_.end()) indiceVoce_ = static_cast<int>(it - voci_.begin());
                break;
            }
            case RigaSistemaSalvato::Chiave::Lista: {
                std::vector<uint8_t> lista;
                for (int n : r.valori) lista.push_back(static_cast<uint8_t>(n));
                pronostico_.Disegna(lista);
                // Keeps the entry chosen by an earlier Sistema row when the counts agree, as
                // seguiConteggio then rebuilds nothing.
                dopoModifica();
                condizioni_.sommaMinimaScelta = pronostico_.SommaMinima();
                condizioni_.sommaMassimaScelta = pronostico_.SommaMassima();
                break;
            }
            case RigaSistemaSalvato::Chiave::Presenze:
                condizioni_.presenzeAttiva = true;
                // Fills from the front: after the reset the first row appends, while a second row
                // overwrites, so 5 12 followed by 33 leaves 33 12.
                for (std::size_t i = 0; i < r.valori.size(); ++i) {
                    if (i < condizioni_.numeriFissi.size()) condizioni_.numeriFissi[i] = r.valori[i];
                    else condizioni_.numeriFissi.push_back(r.valori[i]);
                }
                break;
            case RigaSistemaSalvato::Chiave::PariDispari:
                condizioni_.pariDispariAttiva = true;
                for (int v : r.valori)
                    if (v >= 0 && v < std::ssize(condizioni_.pariDispariAmmessi)) condizioni_.pariDispariAmmessi[static_cast<std::size_t>(v)] = true;
                break;
            case RigaSistemaSalvato::Chiave::Consecutivi:
                condizioni_.consecutiviAttiva = true;
                for (int v : r.valori)
                    if (v >= 0 && v < std::ssize(condizioni_.consecutiviAmmessi)) condizioni_.consecutiviAmmessi[static_cast<std::size_t>(v)] = true;
                break;
            case RigaSistemaSalvato::Chiave::Somma:
                // Active even for the full range, unlike SalvaSomma, which would switch that off.
                condizioni_.sommaAttiva = true;
                condizioni_.sommaMinimaScelta = r.minimo;
                condizioni_.sommaMassimaScelta = r.massimo;
                break;
            case RigaSistemaSalvato::Chiave::Gruppi:
                condizioni_.gruppiAttiva = true;
                break;
            case RigaSistemaSalvato::Chiave::Gruppo:
                // Groups arrive one per row, apart from the Gruppi row that switches them on; past
                // MassimoGruppi they are dropped.
                if (std::ssize(condizioni_.gruppi) < MassimoGruppi) condizioni_.gruppi.push_back({r.testo, r.minimo, r.massimo});
                break;
        }
    }
}

}  // namespace qn
