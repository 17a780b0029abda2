#pragma once
// The prediction archive "Impostazioni/Statistica": every saved prediction, one
// 192-byte record per slot, no header. Every writer and reader of the file goes
// through this module.
//
// Appending counts the whole records n and writes slot n + 1 in place with
// NumeroRecord = n + 1; a partial slot left at the end by an interrupted append is not
// counted and the next append overwrites it. NumeroRecord is never renumbered, so
// after a deletion two records may carry the same number. Deleting rewrites the file
// through the safe-replace helper. A missing file reads as empty, and no reader
// creates it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"

namespace qn {

inline constexpr int DimensioneRecordPrevisione = 192;
inline constexpr int MassimoNumeriPrevisione = 90;

struct RecordPrevisione {
    int16_t NumeroRecord = 0;
    int16_t Ruota = 0;  // 1..10 BA..VE, 11 all wheels
    int16_t Giorno = 0;
    int16_t Mese = 0;
    int16_t Anno = 0;
    // Numeri[0..89] are the slots 1..90; 0 after the last number.
    std::array<int16_t, MassimoNumeriPrevisione> Numeri{};
    int16_t IndiceEstrazione = 0;  // the base draw (1-based index in the Lotto archive)

    Data data() const { return {Giorno, Mese, Anno}; }
    bool haNumeri() const;
    friend bool operator==(const RecordPrevisione&, const RecordPrevisione&) = default;
};

std::string Codifica(const RecordPrevisione& r);
RecordPrevisione DecodificaPrevisione(const unsigned char* p);

// The record of a prediction: wheel, date, base draw and the numbers from slot 1 on
// (zeros are skipped, at most 90 are kept).
RecordPrevisione NuovaPrevisione(int ruota, const Data& data, int32_t indiceEstrazione,
                                 const std::vector<int>& numeri);

// "<folder>/Impostazioni/Statistica".
std::string PercorsoArchivioPrevisioni(const std::string& cartellaProgramma);

// The whole records in slot order.
std::vector<RecordPrevisione> LeggiPrevisioni(const std::string& percorso);
int32_t ContaPrevisioni(const std::string& percorso);

// Appends the records in order (NumeroRecord = count + 1, + 2, ...) and returns them as
// written. Throws ErroreFile (nothing appended). When the records are in but the tidying
// up after the write failed, `avviso` (if given) receives the cause.
std::vector<RecordPrevisione> AccodaPrevisioni(const std::string& percorso, std::vector<RecordPrevisione> r,
                                               std::string* avviso = nullptr);
RecordPrevisione AccodaPrevisione(const std::string& percorso, RecordPrevisione r, std::string* avviso = nullptr);

// Drops the record of slot `slot` (0-based), provided it still equals `atteso`; the
// others stay unchanged and in order. Throws ErroreFile when the file cannot be
// rewritten or no longer holds that record there; the archive is then untouched.
// `avviso` as for AccodaPrevisioni.
void EliminaPrevisione(const std::string& percorso, std::size_t slot, const RecordPrevisione& atteso,
                       std::string* avviso = nullptr);
// Removes the archive file. Throws ErroreFile when it exists and cannot be removed.
void SvuotaPrevisioni(const std::string& percorso);

// A record the checks and lists can use: Ruota 1..11, IndiceEstrazione 1..numeroEstrazioni
// and every number 0..90.
bool PrevisioneValida(const RecordPrevisione& r, int32_t numeroEstrazioni);

// "5/3/2009": day and month without leading zeros.
std::string TestoDataPrevisione(const Data& d);

// Texts of a record: "5/3/2009"; "5-23-47-" (each number followed by "-", empty for a
// record without numbers); "Bari--->5-23-47-".
std::string TestoDataPrevisione(const RecordPrevisione& r);
std::string TestoNumeriPrevisione(const RecordPrevisione& r);
std::string RigaPrevisione(const RecordPrevisione& r);

// Filters of the archive list: 0..10 the records with Ruota = filtro + 1 ("Tutte" is
// Ruota 11 only), 11 every record.
inline constexpr int FiltroArchivio = 11;

// The date texts of the valid records that pass the filter, each once, in order of
// first appearance.
std::vector<std::string> ElencoDatePrevisioni(const std::vector<RecordPrevisione>& archivio, int filtro,
                                              int32_t numeroEstrazioni);

struct RigaElenco {
    std::size_t slot = 0;  // 0-based slot of the record in the file
    std::string testo;     // "Bari--->5-23-47-"
};
// The prediction lines of the valid records with numbers that pass the filter and
// carry the date text `data`, in file order.
std::vector<RigaElenco> RighePrevisioni(const std::vector<RecordPrevisione>& archivio, int filtro,
                                        const std::string& data, int32_t numeroEstrazioni);

// A prediction line read back as the check does: the head before the first ">" less
// its last three characters names the wheel (full name, "Tutte" = 11; 0 when none
// matches); after it, every run of characters up to a "-" is one number in the next
// slot (blanks don't count, several "-" in a row move on once).
struct PrevisioneLetta {
    int ruota = 0;
    std::array<int16_t, MassimoNumeriPrevisione> numeri{};
};
PrevisioneLetta LeggiRigaPrevisione(std::string_view riga);

// A date text "d/m/yyyy" of the archive list (blanks skipped); nullopt when the day is
// missing or 0.
std::optional<Data> LeggiDataPrevisione(std::string_view testo);

}  // namespace qn
