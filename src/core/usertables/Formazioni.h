#pragma once
// The user formations file "Impostazioni/Formazioni": 1204-byte slots, each a name and
// 300 series texts, every text a 16-bit length followed by its Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr int DimensioneRecordFormazione = 1204;
inline constexpr int SeriePerFormazione = 300;

struct FormazioneUtente {
    std::string nome;                // UTF-8
    std::vector<std::string> serie;  // the 300 series texts, empty ones included
};

// Every slot, in file order (a last slot shorter than 1204 bytes reads as if padded
// with zeros). `danneggiato` is set when a slot cannot be read (a text running beyond
// its slot); the slots before it are returned.
std::vector<FormazioneUtente> DecodificaFormazioni(std::string_view dati, bool* danneggiato = nullptr);

// The same from a file; a missing file holds no slot and is not created.
std::vector<FormazioneUtente> LeggiFormazioni(const std::string& percorso, bool* danneggiato = nullptr);

}  // namespace qn
