#include "tenlotto/Prontuario10eLotto.h"

#include <array>

#include "common/Testo.h"

namespace qn {

namespace {

constexpr int32_t Rosso = 0xFF0000;
constexpr int32_t BluScuro = 0x0000C0;

// Rows: numbers played 1..10; columns: hits 0..10. Empty: nothing paid.
constexpr std::array<std::array<std::string_view, 11>, 10> Moltiplicatori{{
    {"", "3"},
    {"", "1", "7"},
    {"", "", "2", "50"},
    {"", "", "1", "10", "100"},
    {"", "", "1", "4", "15", "200"},
    {"", "", "", "2", "10", "100", "2.000"},
    {"1", "", "", "", "4", "40", "400", "4.000"},
    {"1", "", "", "", "", "20", "200", "1.000", "20.000"},
    {"2", "", "", "", "", "10", "40", "400", "4.000", "100.000"},
    {"2", "", "", "", "", "5", "15", "150", "1.500", "30.000", "1.000.000"},
}};

constexpr std::array<std::string_view, 11> Cifre{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

std::string_view Moltiplicatore10eLotto(int giocati, int presi) {
    if (giocati < 1 || giocati > 10 || presi < 0 || presi > 10) return NessunaVincita;
    const std::string_view m = Moltiplicatori[std::size_t(giocati - 1)][std::size_t(presi)];
    return m.empty() ? NessunaVincita : m;
}

CellaProntuario CellaProntuario10eLotto(int riga, int colonna) {
    if (riga < 0 || riga >= RigheProntuario10eLotto || colonna < 0 || colonna >= ColonneProntuario10eLotto) return {};
    if (riga == 0) return {TitoloProntuario10eLotto, -1, false, 12};
    if (colonna == 0) {
        if (riga == 1) return {NumeriPronosticati, Rosso, false, 8};
        if (riga == 2) return {NumeriPronosticati, Rosso, true, 8};
        return {Cifre[std::size_t(riga - 2)], Rosso, true, 0};
    }
    if (riga == 1) return {CategorieDiVincita, BluScuro, true, 0};
    if (riga == 2) return {Cifre[std::size_t(colonna - 1)], BluScuro, true, 14};
    return {Moltiplicatore10eLotto(riga - 2, colonna - 1)};
}

std::string NotaProntuario10eLotto() {
    return std::string(
               "Es. Pronosticando 7 numeri si vince in caso di corrispondenza di 0, 4, 5, 6 o 7 numeri con quelli "
               "estratti. ") +
           "La vincita è desumibile moltiplicando rispettivamente per 1-4-40-400 o 4.000 la posta di gioco." +
           "              N.B. Viene erogato solo l'importo massimo conseguito.";
}

int LarghezzaColonnaProntuario(int larghezzaFinestra) {
    return static_cast<int>(ArrotondaPari((larghezzaFinestra - 80) / 12.0));
}

int AltezzaRigaProntuario(int altezzaGriglia) {
    return static_cast<int>(ArrotondaPari(altezzaGriglia / double(RigheProntuario10eLotto)));
}

}  // namespace qn
