#pragma once
// The four top-delay files of the archive folder, as the archive's update checks them:
// their names, how many lines each holds and the layout of a line ("12-45Rit=310").
// The files are computed and written by stats/TopRitardi.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qn {

struct GruppoRitardo {
    std::array<uint8_t, 5> numeri{};  // ascending; only the first k are used
    int k = 0;
    int32_t ritardo = 0;
    friend bool operator==(const GruppoRitardo&, const GruppoRitardo&) = default;
};

// Kind of top file: 0 pairs, 1 triples, 2 quadruples, 3 quintuples.
std::string_view NomeFileTop(int tipo);   // "Ambi.dat", "Terni.dat", "Quartine.dat", "Cinquine.dat"
int QuantiGruppiTop(int tipo);            // 100, 100, 70, 50

// The group of a line of a top file (TestoTopRitardi in stats/TopRitardi.h writes them)
// for groups of k numbers (`riga` without its line end): k numbers 1..90 joined by "-",
// "Rit=" (blanks before it allowed) and the delay, 0..32767, with nothing after it.
// nullopt for any other line. The numbers keep the line's order.
std::optional<GruppoRitardo> LeggiRigaTop(std::string_view riga, int k);
// True when LeggiRigaTop reads the line.
bool RigaTopValida(std::string_view riga, int k);

}  // namespace qn
