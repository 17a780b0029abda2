#pragma once
// Top-delay groups "per ambo": a group of k numbers (k = 2..5) is delayed by the number
// of draws since any two of its numbers last came out together on one wheel, all ten
// regional wheels together. The four top files of the archive folder list the groups
// with the largest delays, one per line: "12-45Rit=310".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/AccessoEstrazioni.h"
#include "archive/FileTop.h"
#include "archive/Istantanea.h"

namespace qn {

// Pair delays as of a draw: d[a][b] = d[b][a] for 1 <= a < b <= 90 (the diagonal and
// row/column 0 are unused).
struct RitardiAmbi {
    std::array<std::array<int16_t, 91>, 91> d{};
    int16_t operator()(int a, int b) const { return d[a][b]; }
};

// Scans back from `ultima` until every pair has been seen together on some wheel, or
// to the snapshot's first draw; a pair never seen gets the number of draws scanned.
// Delays above 32767 are held as 32767. `ultima` above the snapshot's last draw throws
// std::out_of_range; below its first draw gives all zeros.
RitardiAmbi CalcolaRitardiAmbi(const Istantanea& s, int32_t ultima);

// The `quanti` k-groups of numbers 1..massimo with the largest delay (the smallest
// delay among their pairs), largest first, ties in ascending lexicographic order of the
// numbers. Fewer when fewer groups exist. k must be 2..5 (std::invalid_argument).
std::vector<GruppoRitardo> TopGruppi(const RitardiAmbi& ritardi, int k, int quanti, int massimo = 90);

// TopGruppi on the pair delays as of draw `ultima`; empty when `ultima` is below the
// snapshot's first draw (no draw to scan).
std::vector<GruppoRitardo> TopRitardiPerAmbo(const Istantanea& s, int32_t ultima, int k, int quanti);

// One line per group, "n1-n2-...Rit=delay", each ended by CRLF.
std::string TestoTopRitardi(const std::vector<GruppoRitardo>& gruppi);

// The text of one top file: the `quanti` groups of k = tipo + 2 numbers with the largest
// delays as of draw `ultima` (<= 0: the snapshot's last draw).
std::string START(const Istantanea& s, int tipo, int32_t quanti, int32_t ultima = 0);

// The four top files as of draw `ultima` (<= 0: the snapshot's last draw): each file's
// name and its text, empty texts for a snapshot without that draw.
std::vector<std::pair<std::string, std::string>> FileTop(const Istantanea& s, int32_t ultima = 0);

// Rewrites the four top files in `cartellaArchivio` as of draw `ultima` (<= 0: the
// snapshot's last draw). All four texts are computed first, then the files are replaced
// together through SostituisciFiles; a missing old file is not an error. Throws
// ErroreFile when the files cannot be written (the old ones stay).
void ScriviFileTop(const std::string& cartellaArchivio, const Istantanea& s, int32_t ultima = 0);

// For the writers of the archive pair (a new draw, a correction, an insertion, a
// deletion): the four top files of the new pair, as of its last draw, written with it.
FileDerivati FileTopDerivati();

}  // namespace qn
