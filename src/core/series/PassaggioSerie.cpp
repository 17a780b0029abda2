/*
 * Converts between text, lists of numbers, masks and date strings for the series code.
 * NumeriDaTesto extracts raw numbers without a range check, and ConsegnaSerie then sorts them into
 * accepted, repeated, out of range and surplus.
 */
#include "series/PassaggioSerie.h"

#include <algorithm>
#include <limits>

namespace qn {

// Stopping at "S" or "R" keeps the digits of a trailing mark out: "-5 -12-90    S_3" gives 5, 12
// and 90, not 3.
std::vector<int> NumeriDaTesto(std::string_view testo) { return NumeriDaTesto(testo, "SR"); }

std::vector<int> NumeriDaTesto(std::string_view testo, std::string_view fine) {
    std::vector<int> v;
    long long valore = -1;  // -1: no run of digits open
    constexpr long long tetto = std::numeric_limits<int>::max();
    for (char c : testo) {
        if (fine.find(c) != std::string_view::npos) break;
        if (c >= '0' && c <= '9') {
            if (valore < 0) valore = 0;
            // Held at the int maximum on each digit; long long leaves room for the multiplication
            // before the cap.
            valore = std::min(tetto, valore * 10 + (c - '0'));
        } else if (valore >= 0) {
            v.push_back(static_cast<int>(valore));
            valore = -1;
        }
    }
    // Closes a run cut off by the end of the text or by a stop character.
    if (valore >= 0) v.push_back(static_cast<int>(valore));
    return v;
}

// Accepted numbers keep their order of arrival. Surplus numbers are marked as seen too, so 1 to 22
// followed by another 22 gives twenty numbers, oltreVenti 2 and 22 among the repeats, listed once
// however often it returns.
SerieConsegnata ConsegnaSerie(const std::vector<int>& numeri) {
    SerieConsegnata s;
    std::array<bool, 91> visto{};
    std::array<bool, 91> ripetutoSegnato{};
    for (int n : numeri) {
        if (n < 1 || n > 90) {
            s.fuori.push_back(n);
            continue;
        }
        if (visto[n]) {
            if (!ripetutoSegnato[n]) s.ripetuti.push_back(n);
            ripetutoSegnato[n] = true;
            continue;
        }
        visto[n] = true;
        if (static_cast<int>(s.numeri.size()) < 20) s.numeri.push_back(n);
        else ++s.oltreVenti;
    }
    return s;
}

SerieConsegnata ConsegnaSerie(std::string_view testo) { return ConsegnaSerie(NumeriDaTesto(testo)); }

std::string AvvisoConsegnaSerie(const SerieConsegnata& s) {
    if (s.oltreVenti == 0) return {};
    return "La serie supera i venti numeri: " +
           std::string(s.oltreVenti == 1 ? "escluso l'ultimo numero" : "esclusi gli ultimi " + std::to_string(s.oltreVenti) + " numeri");
}

Maschera90 MascheraSerie(const std::vector<int>& numeri) {
    Maschera90 m;
    for (int n : numeri) m.aggiungi(n);
    return m;
}

std::string TestoDataSerie(const Data& d) {
    return std::to_string(d.Giorno) + " - " + std::to_string(d.Mese) + " - " + std::to_string(d.Anno);
}

// Pads day and month to two digits and the year to four, so 5 March 1999 gives "05/03/1999" where
// TestoDataSerie gives "5 - 3 - 1999".
std::string TestoDataBarre(const Data& d) {
    auto due = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::string anno = std::to_string(d.Anno);
    while (anno.size() < 4) anno.insert(anno.begin(), '0');
    return due(d.Giorno) + "/" + due(d.Mese) + "/" + anno;
}

}  // namespace qn
