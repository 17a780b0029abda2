#pragma once
// The state of one SuperEnalotto or 10eLotto system builder and every action on it: the
// forecast, the catalogue choice, the conditions with what their windows show and take
// back, "Elabora" before and after its run, the development with its costs and the
// summary of its conditions, and the saved system written and read back. The window
// shows this state and computes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "systems/ColonneOrtogonali.h"
#include "systems/CondizioniOrtogonali.h"
#include "systems/CostoSistema.h"
#include "systems/FileSistemaOrtogonale.h"
#include "systems/MembroOrtogonale.h"
#include "systems/PronosticoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"

namespace qn {

// The summary of the conditions of the last completed development: an item list for
// each condition that was active (absent otherwise), and the group lines ("Gr_1  Punti:
// 1 - 2"), shown only when groups were active and held a group.
struct RiepilogoCondizioni {
    std::optional<std::vector<std::string>> fisse;
    std::optional<std::vector<std::string>> pariDispari;
    std::optional<std::vector<std::string>> consecutivi;
    std::optional<std::string> somma;
    std::vector<std::string> gruppi;
};

// What a condition window is filled with when its builder opens it. `rifiuto` is a
// message that keeps the window closed; `avviso` one shown before it opens all the same.
struct AperturaLista {
    std::string rifiuto, avviso;
    std::vector<std::string> offerti;  // List1
    std::vector<std::string> scelti;   // List2
    bool attiva = false;               // "Attiva"
};
struct AperturaSomma {
    std::string rifiuto;
    int limiteMinimo = 0, limiteMassimo = 0;  // the bounds of both bars
    int minimo = 0, massimo = 0;              // the bars' values: the chosen limits, within the bounds
    bool attiva = false;
};
struct AperturaGruppi {
    std::string rifiuto;
    std::vector<std::string> offerti;       // the forecast numbers
    std::vector<GruppoCondizione> gruppi;   // the stored groups
    bool attiva = false;
};

// "Elabora" up to its run: either a message that refuses it, or the run's request.
struct PreparazioneSviluppo {
    std::string rifiuto;
    std::optional<RichiestaSviluppo> richiesta;
};

class StatoOrtogonale {
public:
    explicit StatoOrtogonale(const MembroOrtogonale& m);

    const MembroOrtogonale& Membro() const { return *membro_; }

    // ---- forecast. Every change switches fixed numbers, sum and groups off and clears
    // them (they name forecast numbers); the size list follows the count.
    std::string Clic(int riga, int colonna);
    std::string PrelevaElemento(int numero);
    void Deseleziona();
    const PronosticoOrtogonale& Pronostico() const { return pronostico_; }
    // The check of the forecast before a development or a condition window: a number
    // given twice is refused; the forecast numbers are taken as `ElementiSistema`.
    VerificaPronostico VerificaElementi();
    const std::vector<uint8_t>& ElementiSistema() const { return elementiSistema_; }

    // ---- catalogue: the sizes offered ("10".."55"), the one chosen and its entries.
    std::vector<std::string> Quantita() const;
    int IndiceQuanti() const { return indiceQuanti_; }
    int QuantiScelti() const { return membro_->minimoPronostico + indiceQuanti_; }
    // A size chosen (by the user or by the count): its entries, the first one chosen.
    void SelezionaQuanti(int indice);
    const std::vector<std::string>& Voci() const { return voci_; }
    int IndiceVoce() const { return indiceVoce_; }
    void SelezionaVoce(int indice);
    // "Sistemi disponibili con 36 numeri".
    std::string TitoloVoci() const;

    // ---- conditions
    const CondizioniOrtogonali& Condizioni() const { return condizioni_; }
    // Fixed numbers, sum and groups off and cleared; the even/odd and consecutive tables cleared.
    void AzzeraGrupeFis();
    void AzzeraConePari();
    AperturaLista ApriFisse();
    AperturaLista ApriPariDispari() const;
    AperturaLista ApriConsecutivi() const;
    AperturaSomma ApriSomma() const;
    AperturaGruppi ApriGruppi();
    // The windows' "OK": the chosen items (texts) and the "Attiva" box.
    void SalvaPresenze(const std::vector<std::string>& scelti, bool attiva);
    void SalvaPariDispari(const std::vector<std::string>& scelti, bool attiva);
    void SalvaConsecutivi(const std::vector<std::string>& scelti, bool attiva);
    void SalvaSomma(bool attiva, int minimo, int massimo);
    void SalvaGruppi(const std::vector<GruppoCondizione>& gruppi, bool attiva);
    // "Annulla Condizioni": every condition off; what they hold stays, except for a member
    // that clears all five at a change of the forecast, which empties them here too.
    void AnnullaCondizioni();

    // ---- development
    // "Elabora" up to the run: the forecast checked and taken, and the run's copy of the
    // forecast, the entry and the conditions.
    PreparazioneSviluppo PreparaSviluppo(std::shared_ptr<DatiSviluppo> dati);
    // The run starts: the results of the last development are cleared.
    void AvviaSviluppo();
    // The run ended: a completed run becomes the development with its costs (at
    // `centesimi` a column) and summary; a stopped or failed one leaves none.
    void ConcludiSviluppo(EsitoSviluppo esito, const RichiestaSviluppo& richiesta, double centesimi);

    const std::shared_ptr<const ColonneOrtogonali>& Colonne() const { return colonne_; }
    // The columns of the development as the user edited them (read back from its text):
    // they replace the developed ones for every later job. The counts, the costs and the
    // summary stay those of the development. Nothing happens during a run.
    void ImpostaColonne(std::shared_ptr<const ColonneOrtogonali> colonne);
    bool InCorso() const { return inCorso_; }
    const std::string& SistemaTipo() const { return sistemaTipo_; }   // "Sistema Tipo"
    const CostiSistema& Costi() const { return costi_; }
    // The slips of five columns the development fills ("" before a completed run).
    const std::string& Schedine() const { return schedine_; }
    const std::string& ElementiSviluppati() const { return elementiSviluppati_; }  // the forecast developed
    // The same numbers, in the order developed (none before a completed run): what the
    // check against the archive counts, whatever the forecast has become since.
    const std::vector<uint8_t>& NumeriSviluppati() const { return numeriSviluppati_; }
    const RiepilogoCondizioni& Riepilogo() const { return riepilogo_; }
    // The line of the group summary and the numbers of that group at the last development.
    std::string DettaglioGruppo(std::size_t riga) const;

    // ---- saved systems
    // What "Salva" writes; nullopt while there is no completed development to save.
    std::optional<SistemaDaSalvare> DaSalvare() const;
    // A saved system read back (already checked), applied line by line in file order;
    // "Elabora" is for the caller.
    void CaricaSistema(const std::vector<RigaSistemaSalvato>& righe);

private:
    void dopoModifica();
    void seguiConteggio();
    std::string controllaPronostico() const;

    const MembroOrtogonale* membro_;
    PronosticoOrtogonale pronostico_;
    int indiceQuanti_ = 0;
    std::vector<std::string> voci_;
    int indiceVoce_ = 0;
    CondizioniOrtogonali condizioni_;
    std::vector<uint8_t> elementiSistema_;  // the forecast of the last check

    std::shared_ptr<const ColonneOrtogonali> colonne_;
    bool inCorso_ = false;
    std::string sistemaTipo_;
    CostiSistema costi_;
    std::string elementiSviluppati_;
    std::vector<uint8_t> numeriSviluppati_;
    std::string schedine_;
    RiepilogoCondizioni riepilogo_;
    std::vector<std::string> gruppiElaborati_;
    SistemaDaSalvare sviluppato_;  // the last completed development as a saved system
};

}  // namespace qn
