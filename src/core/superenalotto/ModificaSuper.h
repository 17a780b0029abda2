#pragma once
// Changes to the SuperEnalotto archive: the entry row of a new or changed draw and its
// checks, the clipboard and result-page readers that fill it, the new text of the file
// after an append, a change, an insertion or a deletion, and the checks a downloaded copy
// must pass. The window writes every new text through SostituisciFile.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "archive/FileSuper.h"
#include "superenalotto/IstantaneaSuper.h"

namespace qn {

inline constexpr std::string_view TestoDatiSuperNonConformi = "I dati inseriti non sono conformi";

// The eight cells of the entry row: six numbers, Jolly, SuperStar (texts as typed).
using CelleSuper = std::array<std::string, 8>;

// The clipboard reader: the first eight runs of digits go to cells 1..8, any other
// character separates; the rest of the text is ignored. `valide`: every cell holds a
// value from 1 to 90. `primaErrata`: the first cell that fails (0-based), 8 when none.
struct CelleLette {
    CelleSuper celle;
    bool valide = false;
    int primaErrata = 0;
};
CelleLette LeggiCelleSuper(std::string_view testo);

// What the entry of a draw must respect besides its own fields.
struct VincoliData {
    std::optional<Data> dopo;   // the date must be later than this one (the last draw)
};
struct EsitoEntrata {
    bool valido = false;
    std::string messaggio;      // why it is refused
    int cellaErrata = -1;       // 0..7, or -1 (the date or the whole row)
    CampiSuper campi;           // the draw, when valido
};
// Checks the entry: a real date within the bounds; cells 1..8 hold digits, value 1..90
// (the SuperStar may be 0 when `starZero`, for a stored draw without SuperStar); the six
// numbers differ by value; the Jolly differs from the six.
EsitoEntrata ControllaEntrataSuper(const CelleSuper& celle, Data data, const VincoliData& vincoli, bool starZero);

// The result page: the date after the first upper-case "CONCORSO" (dd/mm/yyyy or
// dd/mm/yy), then the 32 characters after "JACKPOT", the 7 after "JOLLY" and the 6 after
// "SUPERSTAR" (found in any case), read as cells by LeggiCelleSuper, joined with a blank
// so that digits of two pieces never merge.
struct PaginaSuper {
    bool valido = false;       // a date was found
    Data data;
    std::string testoData;     // the 10 characters of the date as the page writes them
    std::string numeri;        // the three pieces joined
    std::string errore;
};
PaginaSuper LeggiPaginaSuper(std::string_view pagina);
// "Data concorso : <date>\nPrelevare Estrazione ? "
std::string DomandaConcorso(const PaginaSuper& p);

// New texts of the file (every line ended by CR LF). `indice` is a draw index 1..quante.
std::string TestoConRigaAggiunta(const IstantaneaSuper& s, const std::string& riga);
std::string TestoConRigaSostituita(const IstantaneaSuper& s, int32_t indice, const std::string& riga);
std::string TestoConRigaInserita(const IstantaneaSuper& s, int32_t dopo, const std::string& riga);
std::string TestoSenzaRiga(const IstantaneaSuper& s, int32_t indice);

// The date bounds of a new draw: it comes after the last. A changed or inserted draw has
// none: it keeps its line whatever its date.
VincoliData VincoliNuova(const IstantaneaSuper& s);


}  // namespace qn
