#pragma once
// The account of plays: the file "Impostazioni/Contabilita" of 169-byte slots, one entry
// each (date, amount played, amount won, note), the checks of a new entry, deletion of
// one slot, and the balances of a filtered view.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr std::size_t DimensioneSlotContabilita = 169;
inline constexpr std::size_t LunghezzaNota = 125;

// An amount as stored: a text (tag 8) as typed, or the integer (tag 2).
struct ImportoContabilita {
    bool testo = false;
    std::string t;       // UTF-8, when testo
    int16_t intero = 0;  // otherwise
    friend bool operator==(const ImportoContabilita&, const ImportoContabilita&) = default;
};

struct RecordContabilita {
    std::string Giorno, Mese, Anno;  // UTF-8
    ImportoContabilita Giocata, Vincita;
    std::string Note;                // 125 characters, blank-padded
    friend bool operator==(const RecordContabilita&, const RecordContabilita&) = default;
};

struct VoceContabilita {
    int slot = 0;  // 1-based slot in the file
    RecordContabilita r;
};

// One slot: the encoding (Windows-1252) padded with zeros to 169 bytes; nullopt when the
// entry does not fit its slot.
std::optional<std::string> CodificaContabilita(const RecordContabilita& r);
// The entry of a slot; nullopt when the slot is damaged (a length past the slot, an
// unknown tag).
std::optional<RecordContabilita> DecodificaContabilita(std::string_view slot);

// The entries of the file's bytes up to the end of the list: the end of the file (a
// partial last slot is not read), the first empty day, or the first damaged slot.
std::vector<VoceContabilita> LeggiContabilita(std::string_view byte);
// The same from the file; a missing file is an empty account and is not created.
std::vector<VoceContabilita> CaricaContabilita(const std::string& percorso);

// The value of a date text: its leading digits (empty: 0).
int ValoreData(std::string_view testo);
// An amount typed or stored: a number not below 0 with "," or "." as the decimal
// separator (the settings' reading of numbers); nullopt otherwise. An empty text is 0.
std::optional<double> ValoreImportoTesto(std::string_view testo);
// The amount for the totals: a text that is not a number counts as 0.
double ValoreImporto(const ImportoContabilita& i);
// As the grid shows it: the text, or the integer.
std::string TestoImporto(const ImportoContabilita& i);

// A new entry from the six fields, or nullopt when it is refused ("I dati non sono
// conformi"): a day that is not 1 to 31 or a month that is not 1 to 12 (digits only; any
// day up to 31 in any month), an amount that is not a number, an entry the code page
// cannot hold or that does not fit its slot. The year is stored as typed, even empty. An
// amount is stored as typed, with "," for a "." typed as the decimal separator.
std::optional<RecordContabilita> ControllaVoce(std::string_view giorno, std::string_view mese,
                                               std::string_view anno, std::string_view giocata,
                                               std::string_view vincita, std::string_view note);

// Writes the entry into slot `dopo` + 1 (after the `dopo` entries of the list) through the
// safe replace. Throws ErroreFile on failure (the file is then unchanged).
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
void AccodaContabilita(const std::string& percorso, std::size_t dopo, const RecordContabilita& r,
                       std::string* avviso = nullptr);
// Removes slot `slot` (1-based) and closes the slots after it up, every later slot copied
// byte for byte, through the safe replace. Throws ErroreFile on failure, and for a slot
// that is not an entry of the list (the file is then unchanged); `avviso` as above.
void EliminaContabilita(const std::string& percorso, int slot, std::string* avviso = nullptr);

struct RigaContabilita {
    int slot = 0;
    std::string numero, data, giocata, vincita, nota;  // the grid's columns 0..4
};

struct BilancioContabilita {
    std::vector<RigaContabilita> righe;
    double giocate = 0, vincite = 0;
    std::string testoGiocate, testoVincite, testoBilancio;  // "€  0,00"
    bool negativo = false;                                  // the balance shows in red
};

// The year filter's items after "Tutti": every distinct year (by value, not 0) in order of
// first occurrence.
std::vector<std::string> AnniContabilita(const std::vector<VoceContabilita>& voci);
// The view of year `anno` (empty: every year) and month `mese` (0: every month).
BilancioContabilita CalcolaBilancio(const std::vector<VoceContabilita>& voci, std::string_view anno, int mese);

}  // namespace qn
