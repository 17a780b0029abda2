/*
 * Table-driven test of PrimoErroreOpzioni, which takes the typed options as strings plus the Lotto
 * and SuperEnalotto draw counts and returns the message of the first fault, or nullopt when the
 * values pass. Each row alters a fresh set of good values through its lambda, then the loop
 * compares the result with the expected message. Rows at a limit and one past it pin the bounds,
 * and the last rows pin which fault is reported when several are present.
 */
#include "settings/ControlloOpzioni.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// Larger than NSuper on purpose of the rows without a SuperEnalotto archive: a count of 10000
// would exceed 3000, so it passes only if the Lotto bound is the one applied.
constexpr int32_t N = 10000;      // Lotto draws
constexpr int32_t NSuper = 3000;  // SuperEnalotto draws

const std::string Superiore = "Hai inserito un valore superiore al numero massimo di estrazioni";
const std::string Nullo = "Il valore di quantita estrazioni è nullo : reinserire";
const std::string Premi = "Il valore dei premi non è conforme : reinserire";
const std::string Super = "Cambiare le impostazioni per il superenalotto";
// Starts with the whole text of Super, so only a comparison of the full string tells a count over
// the limit from a zero or empty one.
const std::string SuperLimite =
    "Cambiare le impostazioni per il superenalotto\nQuantità estrazioni superiore al limite consentito";

// Must stay free of faults under N and NSuper: a bad value here could mask the fault a row
// introduces.
OpzioniDigitate Buone() {
    OpzioniDigitate v;
    v.quantita = "104";
    v.premi = {"11,23", "250", "4500", "120000", "6000000", "55"};
    v.intervalloSuper = "180";
    v.spoglio = "14";
    return v;
}

}  // namespace

// Each value is checked in turn and the first fault names itself; the limits pass.
TEST(ControlloOpzioni, PrimoErroreConIlSuoMessaggio) {
    struct Caso {
        const char* nome;
        std::function<void(OpzioniDigitate&)> cambia;
        // nullopt means the values are accepted.
        std::optional<std::string> atteso;
        // Rows that omit it get 3000. The 32768 row sets 40000, so that the archive size is not
        // what rejects the value.
        int32_t nSuper = NSuper;
    };
    const Caso casi[] = {
        {"tutto buono", [](OpzioniDigitate&) {}, std::nullopt},
        {"quantità pari all'archivio", [](OpzioniDigitate& v) { v.quantita = std::to_string(N); }, std::nullopt},
        {"quantità oltre l'archivio", [](OpzioniDigitate& v) { v.quantita = std::to_string(N + 1); }, Superiore},
        {"quantità zero", [](OpzioniDigitate& v) { v.quantita = "0"; }, Nullo},
        {"quantità vuota", [](OpzioniDigitate& v) { v.quantita.clear(); }, Nullo},
        {"quantità negativa", [](OpzioniDigitate& v) { v.quantita = "-5"; }, Nullo},
        {"premio zero con decimali", [](OpzioniDigitate& v) { v.premi[5] = "0,00"; }, Premi},
        {"premio vuoto", [](OpzioniDigitate& v) { v.premi[1].clear(); }, Premi},
        {"premio minimo", [](OpzioniDigitate& v) { v.premi[0] = "0,01"; }, std::nullopt},
        {"intervallo superenalotto zero", [](OpzioniDigitate& v) { v.intervalloSuper = "0"; }, Super},
        {"spoglio vuoto", [](OpzioniDigitate& v) { v.spoglio.clear(); }, Super},
        {"conteggi pari all'archivio superenalotto",
         [](OpzioniDigitate& v) { v.intervalloSuper = v.spoglio = std::to_string(NSuper); }, std::nullopt},
        {"intervallo oltre l'archivio superenalotto",
         [](OpzioniDigitate& v) { v.intervalloSuper = std::to_string(NSuper + 1); }, SuperLimite},
        {"spoglio oltre l'archivio superenalotto", [](OpzioniDigitate& v) { v.spoglio = std::to_string(NSuper + 1); },
         SuperLimite},
        // Without SuperEnalotto draws the Lotto archive bounds the counts.
        {"senza archivio superenalotto", [](OpzioniDigitate& v) { v.spoglio = std::to_string(N); }, std::nullopt, 0},
        {"senza archivio superenalotto, oltre", [](OpzioniDigitate& v) { v.spoglio = std::to_string(N + 1); },
         SuperLimite, 0},
        // The search range of the SuperEnalotto is stored in 16 bits.
        {"intervallo oltre i 16 bit", [](OpzioniDigitate& v) { v.intervalloSuper = "32768"; }, SuperLimite, 40000},
        // The first fault wins.
        {"quantità e premi errati",
         [](OpzioniDigitate& v) {
             // Three faults at once: the quantity message must win over those for prizes and
             // SuperEnalotto.
             v.quantita = "0";
             v.premi[2] = "0";
             v.spoglio = "0";
         },
         Nullo},
        {"premi e superenalotto errati",
         [](OpzioniDigitate& v) {
             // The quantity stays at 104, which is good, so the prize fault is the first one met.
             v.premi[2] = "0";
             v.spoglio = "0";
         },
         Premi},
    };
    for (const Caso& c : casi) {
        OpzioniDigitate v = Buone();
        c.cambia(v);
        // Compares presence as well as text, and a failed row does not stop the later ones.
        EXPECT_EQ(PrimoErroreOpzioni(v, N, c.nSuper), c.atteso) << c.nome;
    }
}

}  // namespace QN_FILE_PROVA
