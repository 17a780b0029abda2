#pragma once
// The series archive "Impostazioni/Serie": the one module through which every window
// appends, lists, deletes and reads the stored series.
//
// The file is a plain sequence of 40-byte slots, slot k (from 1) at byte 40 * (k - 1),
// oldest first; no header, no count. A slot is one RecordSerie: twenty signed 16-bit
// little-endian places, 0 = empty, the first empty place ends the series. The record
// count is the number of whole slots; a partial slot at the end is not counted, and the
// next append takes its place.
//
// Reading never creates the file: a missing archive reads as an empty one. Every change
// (append, delete one, delete all) writes the whole new content through the safe-replace
// helper, so a failure at any step leaves the old archive whole.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/File.h"

namespace qn {

inline constexpr int MassimoNumeriSerie = 20;
inline constexpr int DimensioneRecordSerie = 40;

// One slot of the archive, places 1..20 as stored.
using RecordSerie = std::array<int16_t, MassimoNumeriSerie>;

// Texts of the archive list and of its questions.
inline constexpr std::string_view VoceArchivioSerieVuoto = "  Non sono presenti Serie in Archivio ";
inline constexpr std::string_view DomandaSalvaSerie = "Salvare Serie in Archivio ?";
inline constexpr std::string_view DomandaEliminaSerie = " Eliminare Serie selezionata ?";
inline constexpr std::string_view DomandaSvuotaSerie = " Eliminare tutte le Serie in Archivio ?";
// Every failed change is reported as this text followed by the cause.
inline constexpr std::string_view MessaggioAggiornaSerieFallito = "Impossibile aggiornare l'archivio serie: ";
inline constexpr std::string_view MessaggioSerieSenzaNumeri = "La serie non contiene numeri da 1 a 90";

// A failed change of the archive; what() is the whole message to show.
class ErroreArchivioSerie : public ErroreFile {
public:
    using ErroreFile::ErroreFile;
};

// "<cartella>/Impostazioni/Serie".
std::string PercorsoArchivioSerie(const std::string& cartellaProgramma);

// Little-endian codec of one slot.
std::string CodificaSerie(const RecordSerie& r);
RecordSerie DecodificaSerie(const unsigned char* p);

// The numbers of a slot: its places from the first up to the first empty one. A place
// outside 1..90 (a damaged slot) reads as empty.
std::vector<int> NumeriRecordSerie(const RecordSerie& r);

// The record a writer stores for a list of numbers: each number once, in the given
// order, numbers outside 1..90 left out, at most the first twenty. nullopt when no
// number is left (writers never store an empty series).
std::optional<RecordSerie> RecordDaNumeri(const std::vector<int>& numeri);

// The list text of slot `slot`: for each number "-" and the number left-justified in two
// characters, then "    S_" and the slot number ("-5 -12-90    S_3"). An empty series
// gives "    S_" and the slot number.
std::string TestoVoceSerie(const RecordSerie& r, int slot);

// The archive as read in one pass.
struct ArchivioSerie {
    std::vector<RecordSerie> record;   // slot k is record[k - 1], as stored
    std::uintmax_t byteResidui = 0;    // bytes of a partial slot at the end (not counted)
    bool esiste = false;               // the file is there

    int quante() const { return static_cast<int>(record.size()); }
};

// Reads the whole archive; a missing file is an empty archive and stays missing.
// Throws ErroreFile when the file exists but cannot be read.
ArchivioSerie LeggiArchivioSerie(const std::string& percorso);

// The items of the archive list: one list text per slot in slot order, or the single
// empty-archive item when there is no slot. Item i (from 0) is slot i + 1.
std::vector<std::string> VociArchivioSerie(const ArchivioSerie& a);

// Appends one record (or several, in order) as slots count + 1, count + 2, ... and
// returns the slot number of the last one. A partial slot at the end is dropped. Throws
// ErroreArchivioSerie, with MessaggioAggiornaSerieFallito and the cause, when the archive cannot
// be written (the old file is then untouched), and when a record is an empty series. When
// the records are in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
int AccodaSerie(const std::string& percorso, const RecordSerie& r, std::string* avviso = nullptr);
int AccodaSerie(const std::string& percorso, const std::vector<RecordSerie>& record, std::string* avviso = nullptr);

// Deletes slot `slot` (1-based): every later slot moves one place down. Deleting the
// only slot leaves an empty file. Throws ErroreArchivioSerie as above, also when the archive no
// longer holds that slot; `avviso` as above.
void EliminaSerie(const std::string& percorso, int slot, std::string* avviso = nullptr);

// Deletes every slot, leaving an empty file. Throws ErroreArchivioSerie as above.
void SvuotaArchivioSerie(const std::string& percorso, std::string* avviso = nullptr);

}  // namespace qn
