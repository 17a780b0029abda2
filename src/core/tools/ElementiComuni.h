#pragma once
// The common-elements filter: lists of numbers pasted one per line, then a report of the
// numbers that occur at least twice, the most frequent first.

#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr std::size_t MassimoElementiComuni = 10000;

// The numbers of a text: every maximal run of digits is one number, every other character
// separates; runs of zeros are no number. At most MassimoElementiComuni numbers are kept;
// `troppi` tells whether more were there.
std::vector<long long> LeggiElementi(std::string_view testo, bool* troppi = nullptr);

// One pasted line: every number followed by " - " ("5 - 12 - 78 - ").
std::string LineaElementi(const std::vector<long long>& numeri);

// The numbers of entry `indice` (1..52) of the classic formation groups, in the order the
// lists show them (decina 0 reads 90 first).
std::vector<long long> ElementiGruppo(int indice);

struct ReportComuni {
    std::vector<std::string> righe;  // empty when no number occurs twice
    bool troppi = false;             // more than MassimoElementiComuni numbers: the first ones counted
};

// The report of a text: numbers 1 to 90 only, one count per number; for each count from
// the highest down to 2 with numbers, three lines: "Presenze---> m" followed by
// "       Elementi---> q" on the same line, the numbers each followed by " - ", and 29
// dashes.
ReportComuni FiltraElementi(std::string_view testo);

// The same count made position by position against every other position (kept to check
// the one above; quadratic).
ReportComuni FiltraElementiConfronto(std::string_view testo);

}  // namespace qn
