#pragma once
// The year index of the archive: where each calendar year's draws begin. A new year
// begins wherever the year field changes between two consecutive draws, so the
// archive's order (oldest first) makes each year one block; a calendar year without
// draws has no entry.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "boards/Evidenzia.h"

namespace qn {

struct IndiceAnni {
    std::vector<int32_t> inizio;  // inizio[k]: first draw of the (k + 1)-th year of the archive
    std::vector<int16_t> anno;    // its year
    int32_t ultima = 0;           // last draw of the archive

    int quanti() const { return static_cast<int>(inizio.size()); }
    // Draws of year k (0-based): [primaDi(k), ultimaDi(k)].
    int32_t primaDi(int k) const { return inizio[std::size_t(k)]; }
    int32_t ultimaDi(int k) const { return k + 1 < quanti() ? inizio[std::size_t(k) + 1] - 1 : ultima; }
    friend bool operator==(const IndiceAnni&, const IndiceAnni&) = default;
};

// The year index of every draw of the snapshot.
IndiceAnni CostruisciIndiceAnni(const Istantanea& s);


// A draw's date as the boards show it: day, month and year joined by "-", without
// leading zeros ("7-1-1871").
std::string DataTrattini(const Data& d);

// The year grid of the Lotto archive for draws [prima, ultima] of one year: row 0 the
// full name of each chosen wheel in its five columns, row 1 "I".."V" under every wheel,
// row k + 1 the k-th draw: its day and month ("5-1") in column 0 and, for each chosen
// wheel w, the number at position p in column 5(w - 1) + p ("--" where the archive holds
// 0: the wheel was not drawn). The columns of a wheel not chosen stay empty. The wheel
// names are bold, the dates light yellow on grey, and the draws of every other chosen
// wheel (the first, the third ...) blue on white.
inline constexpr int ColonneAnnoLotto = 51;
TabellaCelle GrigliaAnnoLotto(const Istantanea& s, int32_t prima, int32_t ultima,
                              const std::array<bool, NumeroRuote + 1>& scelte);

}  // namespace qn
