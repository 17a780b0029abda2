#pragma once
// The catalogue of the Lotto reduced systems: for each count of chosen numbers the
// systems offered, each a fixed table of columns over the positions 1..N of the chosen
// numbers in ascending order. The tables are the data file CatalogoSistemiLotto.txt,
// which the build turns into constant tables; nothing is read at run time.
//
// A system is reached by its count and its exact description (the dispatcher), and
// developed by one routine over its table (the generator).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "systems/ColonneSistema.h"

namespace qn {

struct SistemaRidotto {
    std::string_view generatore;        // the table's key, e.g. "Sviluppa18b"
    int quanti = 0;                     // N: how many chosen numbers it develops
    int dimensione = 0;                 // k: positions per column
    int colonne = 0;                    // K: columns of the table
    std::string_view descrizione;       // the catalogue text, exactly as shown and saved
    const uint8_t* posizioni = nullptr; // K * k positions, column after column

    // Positions (1..N) of column i (0-based), in the column's order.
    std::span<const uint8_t> Colonna(int i) const {
        return {posizioni + std::size_t(i) * std::size_t(dimensione), std::size_t(dimensione)};
    }
};

// Every system, in catalogue order (by count, then in the order offered).
std::span<const SistemaRidotto> CatalogoSistemiLotto();

// The texts of the counts offered, in order ("7" ... "34").
std::vector<std::string> TestiQuantita();

// The descriptions offered for the count whose decimal text equals `quanti`, in
// catalogue order; none for any other text.
std::vector<std::string_view> DescrizioniSistemi(std::string_view quanti);

// The dispatcher: the system of the count whose decimal text equals `quanti` and whose
// description equals `descrizione` character for character; nullptr when none does.
const SistemaRidotto* Reruderu(std::string_view quanti, std::string_view descrizione);

// The system of a generator name; nullptr when there is none.
const SistemaRidotto* SistemaDelGeneratore(std::string_view generatore);

// The generator: for each column in table order, the numbers of `elementi` (entry p-1
// holds position p) at its positions, in the column's order, appended to `destinazione`
// after whatever it holds. It never clears, sorts or checks; `elementi` must hold at
// least N entries. A failure of the destination ends it at that column and is passed on.
void Sviluppa(const SistemaRidotto& sistema, std::span<const uint8_t> elementi, DestinazioneColonne& destinazione);

}  // namespace qn
