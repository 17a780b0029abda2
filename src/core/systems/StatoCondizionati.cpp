/*
 * Carries the chosen numbers through reading, development, conditions and check. Elabora is the
 * centre: it reads the grid into ElementiSistema, develops the catalogue system into colonne, lets
 * the conditions drop columns, and only then stores ultimo_ and sets sviluppato_. VerificaSalva
 * compares the window with that stored copy, so a later edit is noticed. Spoglio counts on the
 * developed columns and on the numbers last read, not on the grid as it now stands.
 */
#include "systems/StatoCondizionati.h"

#include <exception>
#include <string>

#include "common/Testo.h"
#include "systems/ListaElementi.h"

namespace qn {

void StatoCondizionati::ImpostaForm(const MemoriaCondizioniLotto& memoria) {
    griglia.Deseleziona();
    sortiti.Deseleziona();
    RuoteSpoglio.fill(true);
    // The reset comes before the three copies; after them it would wipe the tables just taken from
    // memoria.
    condizioni = {};
    condizioni.TabellaPari = memoria.TabellaPari;
    condizioni.TabellaDispari = memoria.TabellaDispari;
    condizioni.TabellaConsecutivi = memoria.TabellaConsecutivi;
    ValoriApplicati = {};
    Contatori = {};
    colonne.Svuota();
    SistemaTipo.clear();
    sviluppato_ = false;
}

void StatoCondizionati::Chiudi(MemoriaCondizioniLotto& memoria) {
    condizioni.Annulla();
    memoria.TabellaPari = condizioni.TabellaPari;
    memoria.TabellaDispari = condizioni.TabellaDispari;
    memoria.TabellaConsecutivi = condizioni.TabellaConsecutivi;
}

void StatoCondizionati::Deseleziona() {
    griglia.Deseleziona();
    condizioni.TabellaPresenze.fill(0);
    condizioni.Annulla();
}

std::string StatoCondizionati::LeggiElementi() {
    if (griglia.Lista().empty()) return std::string(MessaggioInserireElementi);
    const VerificaLista v = griglia.Verifica();
    switch (v.esito) {
        case EsitoLista::Valida: break;
        case EsitoLista::Ripetuta: return std::string(MessaggioElementiRipetuti);
        case EsitoLista::Vuota: return std::string(MessaggioInserireElementi);
        case EsitoLista::NonValida: return MessaggioListaNonValida(MassimoElementiLotto);
    }
    // Zeroing first keeps a shorter list from leaving the tail of a longer one: after 12 numbers,
    // a list of 10 has 0 at indexes 10 and 11.
    ElementiSistema.fill(0);
    for (std::size_t i = 0; i < v.elementi.size(); ++i) ElementiSistema[i] = v.elementi[i];
    QuantitaElementi = int(v.elementi.size());
    return {};
}

RisultatoElabora StatoCondizionati::Elabora(std::string_view quanti, std::string_view descrizione) {
    if (std::string m = LeggiElementi(); !m.empty()) return {EsitoElabora::Rifiutato, std::move(m)};
    // Past the reading of the numbers the previous development goes: a run refused from
    // here on leaves no column, so nothing of an earlier system stays to be played.
    colonne.Svuota();
    SistemaTipo.clear();
    sviluppato_ = false;
    if (ValoreNumerico(quanti) != QuantitaElementi)
        return {EsitoElabora::Rifiutato, std::string(MessaggioQuantitaNonConforme)};
    const SistemaRidotto* sistema = Reruderu(quanti, descrizione);
    if (!sistema)
        return {EsitoElabora::Rifiutato,
                "Il sistema \"" + std::string(descrizione) + "\" non è nel catalogo dei sistemi per " +
                    std::string(quanti) + " numeri"};

    ValoriApplicati = {};
    try {
        // The conditions below read colonne, so a destinazione has to forward there for them to
        // filter anything. An exception leaves sviluppato_ false, and VerificaSalva then refuses
        // the columns already appended.
        Sviluppa(*sistema, ElementiSistema, destinazione ? *destinazione : colonne);
    } catch (const std::exception& e) {
        return {EsitoElabora::Fallito, std::string("Elaborazione del sistema non riuscita: ") + e.what()};
    } catch (...) {
        return {EsitoElabora::Fallito, "Elaborazione del sistema non riuscita"};
    }
    // The qn:: is needed: inside the struct the plain name means the member, which hides the
    // function.
    ValoriApplicati = qn::ValoriApplicati(condizioni, ApplicaCondizioni(condizioni, colonne));
    SistemaTipo = std::string(descrizione);
    ultimo_ = {std::string(quanti), std::string(descrizione), griglia.Lista(), condizioni};
    sviluppato_ = true;
    return {EsitoElabora::Sviluppato, {}};
}

Maschera90 StatoCondizionati::MascheraElementi() const {
    Maschera90 m;
    for (int i = 0; i < QuantitaElementi; ++i) m.aggiungi(ElementiSistema[std::size_t(i)]);
    return m;
}

std::string StatoCondizionati::VerificaSalva(std::string_view quanti, std::string_view descrizione) const {
    if (colonne.Vuota()) return std::string(MessaggioElaborareSistema);
    // The current list is ordered before comparing, since the stored one was put in order when it
    // was read: 5 12 33 developed and now reading 12 33 5 still counts as unchanged.
    if (!sviluppato_ || quanti != ultimo_.quanti || descrizione != ultimo_.descrizione ||
        OrdinaElementi(griglia.Lista()) != ultimo_.lista || !condizioni.StesseCondizioni(ultimo_.condizioni))
        return std::string(MessaggioSistemaModificato);
    return {};
}

SistemaLotto StatoCondizionati::SistemaSviluppato() const { return ultimo_; }

RisultatoElabora StatoCondizionati::CaricaSistema(const SistemaLotto& s, MemoriaCondizioniLotto& memoria) {
    // The conditions go in before Elabora, which applies them to the new columns; they and the
    // list stay even when it refuses.
    condizioni = s.condizioni;
    memoria.SceltaPari = condizioni.TabellaPari;
    memoria.SceltaDispari = condizioni.TabellaDispari;
    memoria.SceltaConsecutivi = condizioni.TabellaConsecutivi;
    griglia.ImpostaLista(s.lista);
    return Elabora(s.quanti, s.descrizione);
}

std::string StatoCondizionati::ClicSortiti(int riga, int colonna) {
    if (riga <= 0 || colonna <= 0) return {};
    return sortiti.Clic(riga, colonna);
}

StatoCondizionati::EsitoSpoglio StatoCondizionati::Spoglio(bool perRuota, const Istantanea* archivio,
                                                           int32_t estrazione) {
    EsitoSpoglio esito;
    if (colonne.Vuota()) {
        esito.messaggi.emplace_back(MessaggioElaborareSistema);
        return esito;
    }
    esito.eseguito = true;
    // Cleared only once there are columns, so the refusal above keeps the counters shown; the
    // refusals below leave them cleared, with eseguito true.
    Contatori = {};
    if (perRuota) {
        // A null archive is checked as an empty one, because SpoglioRuote is handed a reference.
        static const Istantanea vuota;
        const EsitoSpoglioRuote r =
            SpoglioRuote(IndiceVincite(colonne.Colonne()), MascheraElementi(), archivio ? *archivio : vuota,
                         estrazione, RuoteSpoglio);
        Contatori = r.contatori;
        esito.messaggi = r.avvisi;
        if (!r.errore.empty()) esito.messaggi.push_back(r.errore);
        esito.perRuota = true;
        sortiti.Deseleziona();
        return esito;
    }
    if (sortiti.Lista().empty()) {
        esito.messaggi.emplace_back(MessaggioInserireSortiti);
        return esito;
    }
    Maschera90 estratti;
    // A repeat stops the check before anything is counted: 5 12 5 is refused at the third number.
    for (long long n : NumeriLista(sortiti.Lista())) {
        if (n >= 1 && n <= 90 && estratti.contiene(int(n))) {
            esito.messaggi.emplace_back(MessaggioElementiRipetuti);
            return esito;
        }
        estratti.aggiungi(int(n));
    }
    SpoglioSis(IndiceVincite(colonne.Colonne()), MascheraElementi(), estratti, Contatori);
    return esito;
}

}  // namespace qn
