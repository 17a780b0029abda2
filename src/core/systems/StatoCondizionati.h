#pragma once
// The state of the Lotto reduced-systems builder ("Sistemi Ridotti Lotto"): the chosen
// numbers, the system developed from them, the conditions that drop columns and the
// drawn numbers its columns are checked against. The window shows it and computes
// nothing; every step of the builder is a function here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Maschera90.h"
#include "systems/CatalogoSistemiLotto.h"
#include "systems/ColonneSistema.h"
#include "systems/CondizioniLotto.h"
#include "systems/FileSistemaLotto.h"
#include "systems/GrigliaScelta.h"
#include "systems/SpoglioLotto.h"

namespace qn {

inline constexpr int MassimoElementiLotto = 34;
inline constexpr std::string_view MessaggioMassimoElementiLotto = "Inserire massimo 34 elementi";
inline constexpr std::string_view MessaggioQuantitaNonConforme = "La quantità di elementi inseriti non è conforme";
inline constexpr std::string_view MessaggioSistemaModificato =
    "Il sistema è stato modificato dopo l'ultima elaborazione: premere Elabora prima di salvare";

enum class EsitoElabora {
    Sviluppato,  // the columns, their count and the description are the new system's
    Rifiutato,   // a message says why; a refused list changes nothing but its order,
                 // a refused count or system leaves no column and no description
    Fallito,     // the development broke off: the columns appended before stay
};

struct RisultatoElabora {
    EsitoElabora esito = EsitoElabora::Rifiutato;
    std::string messaggio;  // empty after a development
};

struct StatoCondizionati {
    GrigliaScelta griglia{MassimoElementiLotto, std::string(MessaggioMassimoElementiLotto)};

    // The chosen numbers of the last check of the list, ascending: entry p-1 is
    // position p of every table; entries after the last are 0.
    std::array<uint8_t, MassimoElementiLotto> ElementiSistema{};
    int QuantitaElementi = 0;

    ColonneSistema colonne;   // the developed columns, after the conditions
    std::string SistemaTipo;  // the description of the developed system
    // Where a development appends its columns; the column store when null. A stage
    // in between (a test's failing sink) forwards to the store.
    DestinazioneColonne* destinazione = nullptr;

    // The conditions, set by their dialogs or a loaded system, and what each listed
    // after the last run.
    CondizioniLotto condizioni;
    ValoriCondizioni ValoriApplicati;

    // Check against drawn numbers: the numbers marked by hand (the list shown is
    // sortiti.Lista()), the wheels chosen for the check by wheel, the counters shown.
    GrigliaScelta sortiti{MassimoSortiti, std::string(MessaggioMassimoSortiti)};
    std::array<bool, NumeroRuote> RuoteSpoglio{};
    ContatoriSpoglio Contatori;

    // The set-up of every opening: nothing marked, no column, no description, every
    // wheel chosen, no condition set; the even/odd and consecutive tables as the last
    // window left them.
    void ImpostaForm(const MemoriaCondizioniLotto& memoria = {});
    // Closing the window clears the three condition flags; the even/odd and
    // consecutive tables go to `memoria` for the next opening.
    void Chiudi(MemoriaCondizioniLotto& memoria);
    // "Deseleziona": unmarks every number, empties the presence table and switches
    // every condition off.
    void Deseleziona();

    // Reads the chosen numbers for a development or a condition: fills ElementiSistema
    // and QuantitaElementi and puts the list in order; the message of a refusal
    // otherwise (empty list, a number twice, a list no grid can make), nothing changed.
    std::string LeggiElementi();
    // The chosen numbers as the last reading left them.
    Maschera90 MascheraElementi() const;

    // "Elabora": develops the chosen numbers into the system of count `quanti` and
    // description `descrizione` (the texts of the two choice lists), then applies the
    // set conditions. A list that cannot be read (empty, a number twice) changes
    // nothing; once it is read the previous development goes, so a count that differs
    // from the list's, or a system not in the catalogue, leaves no column.
    RisultatoElabora Elabora(std::string_view quanti, std::string_view descrizione);

    // "Salva" may write the development shown only while the count, the description,
    // the numbers and the conditions are those of the run that made it: the message
    // that refuses it otherwise, empty when it may.
    std::string VerificaSalva(std::string_view quanti, std::string_view descrizione) const;
    // The system of the last run, as a file describes it.
    SistemaLotto SistemaSviluppato() const;
    // Takes a loaded system over in one step and develops it; `s` was checked by the
    // reader. Its conditions replace the window's, and the even/odd and consecutive
    // dialogs remember exactly its counts: they open on what the file set and nothing
    // of an earlier choice.
    RisultatoElabora CaricaSistema(const SistemaLotto& s, MemoriaCondizioniLotto& memoria);

    // A click on the drawn-numbers grid; the headings do nothing. The refusal of an
    // eighth number, or an empty text.
    std::string ClicSortiti(int riga, int colonna);

    struct EsitoSpoglio {
        bool eseguito = false;   // the counters were set again
        bool perRuota = false;   // the check by wheel ran: the source goes back to the hand
        std::vector<std::string> messaggi;
    };
    // "Spoglio": checks the columns against the numbers marked by hand or, `perRuota`,
    // against draw `estrazione` of `archivio` (the complete archive) on the chosen
    // wheels. After a check by wheel nothing stays marked.
    EsitoSpoglio Spoglio(bool perRuota, const Istantanea* archivio, int32_t estrazione);

private:
    // What the last complete run developed.
    bool sviluppato_ = false;
    SistemaLotto ultimo_;
};

}  // namespace qn
