#pragma once
// Walking a text line by line without copying it.

#include <cstddef>
#include <string_view>

namespace qn {

// Calls `f(riga, numero)` with each line of `testo` (without its "\n" or "\r\n" end) and
// its number, 1-based, until `f` returns false. A last line without its end counts; an
// empty text has no line.
template <class F>
void PerOgniRiga(std::string_view testo, F f) {
    std::size_t pos = 0, numero = 0;
    while (pos < testo.size()) {
        std::size_t fine = testo.find('\n', pos);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view riga = testo.substr(pos, fine - pos);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        pos = fine + 1;
        if (!f(riga, ++numero)) return;
    }
}

}  // namespace qn
