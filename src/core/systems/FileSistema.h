#pragma once
// Saved betting systems: small text files of single-byte characters, one item a line,
// each line a key (which ends with "=") followed directly by its value, lines ended by
// carriage return and line feed. Each builder has its own keys and file extension; the
// lines, the value lists and the safe rewrite are the same for all of them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn {

// Largest saved system accepted: the largest real one (90 numbers, every condition, 100
// groups of 90 numbers) holds about 30 KB.
inline constexpr std::uintmax_t LimiteFileSistema = 256 * 1024;

// The key index of a line that begins with none of the keys.
inline constexpr std::size_t NessunaChiave = static_cast<std::size_t>(-1);

// Calls `riga(chiave, valore)` for each line of `testo`, in file order, until it returns
// false: `chiave` the index in `chiavi` of the key the line begins with (exactly, case
// counting) and `valore` the rest of the line, or NessunaChiave and the whole line. A line
// ends at a line feed, a carriage return before it being part of the line end; the last
// line needs no end. The text is walked in place: a reader that stops at its first fault
// never looks at, nor copies, the rest of the file.
void PerOgniRigaSistema(std::string_view testo, std::span<const std::string_view> chiavi,
                        const std::function<bool(std::size_t chiave, std::string_view valore)>& riga);

// The file text of (key, value) lines, in the order given, each ended by CR LF.
std::string ScriviRigheSistema(std::span<const std::pair<std::string_view, std::string>> righe);

// A value list: each value in decimal followed by "-" ("1-2-").
std::string ListaValori(std::span<const uint8_t> valori);
// Reads a value list: an item is the text after the start or after the previous "-" up
// to and including the next "-", read as a decimal number (leading blanks skipped, the
// digits up to the first other character; no digit reads 0). Text after the last "-"
// is not an item. Values too large for the file's limits read as a large number.
std::vector<long long> ValoriLista(std::string_view valore);

// The whole file at `percorso`; ErroreFile when it is missing, is no regular file, cannot
// be read, or is larger than LimiteFileSistema ("Il file X è troppo grande: N byte, al più
// M"): the size is checked before a byte is read, so a huge file costs neither time nor
// memory.
std::string LeggiFileSistema(const std::string& percorso);

// A piece of a file quoted in a message: at most `quanti` characters of `testo` (UTF-8),
// followed by "..." when it was cut, so that a huge bad line never makes a huge message.
std::string Citazione(std::string_view testo, std::size_t quanti = 80);
// Writes the whole file through the safe replace: a failure leaves the old file whole
// (ErroreFile) and no partial file.
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
void SalvaFileSistema(const std::string& percorso, std::string_view testo, std::string* avviso = nullptr);

}  // namespace qn
