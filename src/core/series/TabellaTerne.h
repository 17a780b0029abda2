#pragma once
// The triple table of the numbers 1..90: for every triple, the newest draw of a range in
// which its three numbers came out together on one of the chosen wheels.
//
// "At least three numbers of a group came out on one wheel" holds in a draw exactly when
// some triple of the group came out there, so the newest such draw for a group is the
// largest entry of the table over the group's triples. One backward pass fills the table;
// a wheel not drawn holds no number and adds nothing.

#include <cstdint>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"

namespace qn {

class TabellaTerne {
public:
    // The newest draw holding a, b and c (distinct, 1..90, any order) on one chosen
    // wheel; Mai() when there is none.
    int32_t Ultima(int a, int b, int c) const { return ultima_[indice(a, b, c)]; }
    int32_t Mai() const { return mai_; }

    friend TabellaTerne CalcolaTabellaTerne(const Istantanea& s, Intervallo intervallo, int primaRuota,
                                            int ultimaRuota, Avanzamento* av);

private:
    static std::size_t indice(int a, int b, int c) {
        return (static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)) * 91 + static_cast<std::size_t>(c);
    }
    int32_t mai_ = 0;
    std::vector<int32_t> ultima_;  // 91^3 entries, stored under every order of the triple
};

// `primaRuota`..`ultimaRuota`: the wheels scanned (1..10); throws std::invalid_argument
// otherwise.
TabellaTerne CalcolaTabellaTerne(const Istantanea& s, Intervallo intervallo, int primaRuota, int ultimaRuota,
                                 Avanzamento* av = nullptr);

}  // namespace qn
