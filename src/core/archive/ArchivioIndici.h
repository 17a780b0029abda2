#pragma once
// Indices of the Lotto draws and the searches of the archive window.
//
// Annual index: a draw's 1-based position among the consecutive draws of its calendar
// year. Monthly index: its 1-based position in the run of consecutive draws carrying the
// same month number; the year is not compared, so two runs of the same month in
// different years with no draw between them are one run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Record.h"

namespace qn {

// Both indices of every draw of a snapshot, computed in one pass. Counting starts with
// the snapshot's first draw, so a snapshot of the whole archive gives the true indices.
struct IndiciArchivio {
    int32_t primo = 1;
    std::vector<int32_t> annuale;  // [indice - primo]
    std::vector<int32_t> mensile;

    int32_t Annuale(int32_t indice) const { return annuale[indice - primo]; }
    int32_t Mensile(int32_t indice) const { return mensile[indice - primo]; }
};
IndiciArchivio CalcolaIndici(const Istantanea& s);

// ---- Searches ----------------------------------------------------------------------

enum class TipoAvviso {
    Nessuno,
    Avviso,     // a warning box
    Messaggio,  // a plain message box
};

struct EsitoRicerca {
    int32_t estrazione = 0;             // the draw to show; 0 when none
    std::vector<int32_t> trovate;       // draws of the result list, in archive order
    std::vector<std::string> voci;      // their entries, "idx  --->  d/m/yyyy"
    std::string messaggio;              // empty when there is nothing to say
    TipoAvviso tipo = TipoAvviso::Nessuno;
};

// A typed date: the first three groups of digits are day, month and year. Any run of
// other characters separates day from month, exactly one character may stand between
// month and year (a second one ends the reading before the year), and whatever follows
// the year is ignored. A missing part is 0.
struct DataCercata {
    long long giorno = 0, mese = 0, anno = 0;
};
DataCercata LeggiDataCercata(std::string_view testo);
// Day 1..31, month 1..12, year 1871 or later.
bool DataCercataValida(const DataCercata& d);

// The first draw of the typed year and month whose day is at least the typed day; it
// never crosses into the next month. `s` holds the whole archive.
EsitoRicerca CercaPerData(const Istantanea& s, std::string_view testo);

// The number typed in the index box: its leading digits, with a decimal part after "."
// or ","; 0 when it begins with no digit.
double ValoreIndice(std::string_view testo);

// Absolute index 1..N, taken to the nearest whole number (halves to even).
EsitoRicerca CercaIndiceAssoluto(const Istantanea& s, double indice);
// Every draw whose annual index is `indice` (refused when 0 or above 200).
EsitoRicerca CercaIndiceAnnuale(const Istantanea& s, const IndiciArchivio& ind, double indice);
// Every draw whose monthly index is the typed value rounded half to even (refused when
// the text is empty or the value is not above 0 or is above 20).
EsitoRicerca CercaIndiceMensile(const Istantanea& s, const IndiciArchivio& ind, std::string_view testo);

// "1234  --->  16/3/2024"
std::string VoceRicerca(int32_t indice, Data d);
// The draw of a list entry: the characters before its first "-", rounded.
int32_t EstrazioneDaVoce(std::string_view voce);

// ---- The last eighteen draws of one wheel ----------------------------------------

struct RigaUltime {
    int32_t estrazione = 0;
    Data data;
    std::array<int16_t, NumeriPerRuota> numeri{};
};
// From draw `mostrata` backwards, at most 18 rows, never before the snapshot's first
// draw. `ruota` 1..10 (BA..VE).
std::vector<RigaUltime> UltimeEstrazioni(const Istantanea& s, int32_t mostrata, int ruota);

}  // namespace qn
