#include "common/TabellaCelle.h"

#include <iterator>
#include <utility>

namespace qn {

void TabellaCelle::aggiungiRiga(std::vector<CellaTabella> riga) {
    riga.resize(std::size_t(colonne));
    celle.insert(celle.end(), std::make_move_iterator(riga.begin()), std::make_move_iterator(riga.end()));
    ++righe;
}

void TabellaCelle::permutaRighe(int da, const std::vector<int>& ordine) {
    const std::size_t larghezza = std::size_t(colonne);
    std::vector<CellaTabella> prese;
    prese.reserve(ordine.size() * larghezza);
    for (int o : ordine)
        for (int c = 0; c < colonne; ++c) prese.push_back(std::move(at(da + o, c)));
    std::move(prese.begin(), prese.end(), celle.begin() + std::ptrdiff_t(std::size_t(da) * larghezza));
}

}  // namespace qn
