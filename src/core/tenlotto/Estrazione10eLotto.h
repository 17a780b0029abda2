#pragma once
// The 10eLotto draw of a Lotto draw, and the 10eLotto view of a whole archive snapshot.
//
// A Lotto draw is complete when each of the ten wheels BA..VE has a number at position 1.
// Its 10eLotto draw is the first twenty distinct numbers met going position by position
// (1 to 5) and, within a position, wheel by wheel (BA to VE). A complete draw whose fifty
// numbers hold fewer than twenty distinct values has no 10eLotto draw either; nothing is
// read past position 5.
//
// Every 10eLotto table, board and builder reads the view built once per archive snapshot
// (Sessione::archivio10eLotto in the program) instead of deriving draws again.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Maschera90.h"
#include "archive/Record.h"

namespace qn {

inline constexpr int NumeriDieci = 20;
using NumeriEstrazione10 = std::array<int16_t, NumeriDieci>;

// The twenty numbers in the order they were taken, or nothing when the record has no
// 10eLotto draw.
std::optional<NumeriEstrazione10> Estrazione10eLotto(const RecordEstrazione& r);

// The 10eLotto view of draws [primo, ultimo] of a snapshot.
struct Archivio10eLotto {
    int32_t primo = 1;
    int32_t ultimo = 0;
    int32_t complete = 0;  // how many draws of the view have a 10eLotto draw

    struct Estrazione {
        bool completa = false;
        std::array<uint8_t, NumeriDieci> numeri{};  // derivation order; zeros when not complete
        Maschera90 maschera;                         // empty when not complete
    };
    std::vector<Estrazione> estrazioni;
    // The draws (1-based, ascending) where the derivation met a number outside 0..90: it
    // passes over such a number, the statistics tables refuse the draw.
    std::vector<int32_t> guaste;

    int32_t quante() const { return ultimo >= primo ? ultimo - primo + 1 : 0; }
    bool contiene(int32_t indice) const { return indice >= primo && indice <= ultimo; }
    // By 1-based draw index; the index must lie in [primo, ultimo].
    const Estrazione& estrazione(int32_t indice) const { return estrazioni[indice - primo]; }
    bool completa(int32_t indice) const { return estrazioni[indice - primo].completa; }
    Maschera90 maschera(int32_t indice) const { return estrazioni[indice - primo].maschera; }
};

// One pass over the snapshot.
Archivio10eLotto DerivaArchivio10eLotto(const Istantanea& s);

}  // namespace qn
