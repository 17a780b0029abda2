#pragma once
// A calendar date as the archives store it: day, month and year as signed 16-bit fields.

#include <compare>
#include <cstdint>

namespace qn {

struct Data {
    int16_t Giorno = 0;
    int16_t Mese = 0;
    int16_t Anno = 0;
    friend bool operator==(const Data&, const Data&) = default;
    // Chronological order (year, month, day).
    friend auto operator<=>(const Data& a, const Data& b) {
        if (auto c = a.Anno <=> b.Anno; c != 0) return c;
        if (auto c = a.Mese <=> b.Mese; c != 0) return c;
        return a.Giorno <=> b.Giorno;
    }
};

}  // namespace qn
