#pragma once
// "Impostazioni\Riduttore": the reduced SuperEnalotto systems, shipped beside the program
// and only read. Records of 6 unsigned bytes, numbered from 1.
//   - Header of a block: byte 1 = n + 100 (forecast size), byte 2 = k + 100 (level), bytes
//     3 to 6 = the number of column records in four two-digit pieces, most significant
//     first; a piece below 10 is stored as 100 + piece, so each byte reads back as two
//     digits (a byte below 100 reads as its decimal value, 100 as "00", above 100 as "0"
//     and the byte - 100).
//   - Column records: six forecast positions 1..n.
//   - A block ends at the first record whose byte 1 is above 100: the next header or an
//     end record (200, 200, 0, 0, 0, 0).
//   - The search for a block starts after its hint record (SuggerimentoRiduttore): blocks
//     lie in order of hint, each header after its hint; where a header would come at or
//     before it, an end record closes the block before and zero records fill the gap.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn {

constexpr size_t DimensioneRecordRiduttore = 6;

// The record after which the search for a reduced block starts in "Impostazioni\Riduttore";
// a header at or before it is not found.
int32_t SuggerimentoRiduttore(int numeri, int livello);

using RecordRiduttore = std::array<uint8_t, DimensioneRecordRiduttore>;

struct BloccoRiduttore {
    int numeri = 0;
    int livello = 0;
    std::vector<RecordRiduttore> colonne;  // positions 1..numeri
};

// Header bytes 3..6 for a column count (0..99,999,999), and the count they read as.
std::array<uint8_t, 4> CodificaConteggioRiduttore(uint32_t conteggio);
uint64_t LeggiConteggioRiduttore(const RecordRiduttore& intestazione);

// The whole file for these blocks, laid out as above.
std::string CostruisciRiduttore(std::vector<BloccoRiduttore> blocchi);

// Where a block lies, as the builder finds it: the first header of (n, k) after the hint.
struct PosizioneBloccoRiduttore {
    int64_t intestazione = 0;  // record number of the header; 0: not found
    uint64_t conteggio = 0;    // the count the header states
    int64_t primo = 0;         // record number of the first column record
    int64_t colonne = 0;       // column records up to the end of the block
    bool chiuso = false;       // a record with byte 1 above 100 follows them (not the end of file)
    bool trovato() const { return intestazione != 0; }
};

// The search record by record, from the hint on, over the file's bytes.
PosizioneBloccoRiduttore CercaBloccoRiduttore(std::string_view file, int numeri, int livello);

// The same search reading one record at a time from the file on disk.
PosizioneBloccoRiduttore CercaBloccoRiduttoreSuDisco(const std::string& percorso, int numeri, int livello);

// The file read once and indexed by (size, level), with the answers of the search above.
class IndiceRiduttore {
public:
    explicit IndiceRiduttore(std::string file);
    const std::string& dati() const { return file_; }
    int64_t record() const { return static_cast<int64_t>(file_.size() / DimensioneRecordRiduttore); }
    RecordRiduttore Record(int64_t numero) const;  // 1-based
    PosizioneBloccoRiduttore Blocco(int numeri, int livello) const;
    // The column records of a block (empty when not found).
    std::vector<RecordRiduttore> Colonne(int numeri, int livello) const;
    // Record numbers of every header, by (size, level), in file order.
    const std::map<std::pair<int, int>, std::vector<int64_t>>& Intestazioni() const { return intestazioni_; }

private:
    std::string file_;
    std::map<std::pair<int, int>, std::vector<int64_t>> intestazioni_;
};

}  // namespace qn
