#pragma once
// Record layouts of the draw archives and their little-endian codecs.
//
// Lotto.dat:     106-byte slots, slot n = draw n (oldest first), no header.
// Nazionale.dat:  18-byte slots, slot r = Lotto draw r + 7439.
// Every field is a signed 16-bit little-endian integer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Data.h"

namespace qn {

inline constexpr int NumeroRuote = 10;          // BA CA FI GE MI NA PA RO TO VE
inline constexpr int NumeriPerRuota = 5;
inline constexpr int DimensioneRecordEstrazione = 106;
inline constexpr int DimensioneRecordNazionale = 18;
inline constexpr int PrimaEstrazioneNazionale = 7440;  // national record r belongs to draw r + 7439
inline constexpr int ScartoNazionale = PrimaEstrazioneNazionale - 1;

// One Lotto draw. Numeri[w][p]: wheel w = 0..9 (BA..VE), position p = 0..4 in drawn order.
// A wheel that was not drawn that day has five zeros.
struct RecordEstrazione {
    int16_t Giorno = 0;
    int16_t Mese = 0;
    int16_t Anno = 0;
    std::array<std::array<int16_t, NumeriPerRuota>, NumeroRuote> Numeri{};

    Data data() const { return {Giorno, Mese, Anno}; }
    bool ruotaEstratta(int ruota0) const { return Numeri[ruota0][0] != 0; }
    friend bool operator==(const RecordEstrazione&, const RecordEstrazione&) = default;
};

struct RecordNazionale {
    int16_t Giorno = 0;
    int16_t Mese = 0;
    int16_t Anno = 0;
    int16_t IndiceEstrazione = 0;   // Lotto index as written for a new draw; tie by slot, not by this
    std::array<int16_t, NumeriPerRuota> Numeri{};
    friend bool operator==(const RecordNazionale&, const RecordNazionale&) = default;
};

using BytesEstrazione = std::array<unsigned char, DimensioneRecordEstrazione>;
using BytesNazionale = std::array<unsigned char, DimensioneRecordNazionale>;

BytesEstrazione Codifica(const RecordEstrazione& r);
BytesNazionale Codifica(const RecordNazionale& r);
RecordEstrazione DecodificaEstrazione(const unsigned char* p);
RecordNazionale DecodificaNazionale(const unsigned char* p);

// Short wheel names: 0 "Tutte", 1..10 "BA".."VE".
using TabellaNomiRuote = std::array<std::string, NumeroRuote + 1>;
const TabellaNomiRuote& NomiRuoteStandard();
// Full wheel names: 1..10 "Bari".."Venezia", 11 "Tutte" (entry 0 empty).
const std::array<std::string, NumeroRuote + 2>& NomiRuoteEstesi();
// The wheel choice "all wheels": 1..10 are BA..VE, 11 all of them together.
inline constexpr int RuotaTutte = 11;

}  // namespace qn
