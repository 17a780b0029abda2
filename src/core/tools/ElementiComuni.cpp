/*
 * Turns pasted text into a report of the numbers that occur at least twice. LeggiElementi cuts the
 * text into numbers, either filter tallies them in a table indexed by the number itself, and
 * Report prints that table from the highest count down. The two filters differ only in how they
 * count, so the same text must give the same report from both. LineaElementi writes numbers in a
 * form that LeggiElementi reads back, its dashes being mere separators.
 */
#include "tools/ElementiComuni.h"

#include <algorithm>
#include <array>

#include "formations/FormazioniClassiche.h"

namespace qn {

std::vector<long long> LeggiElementi(std::string_view testo, bool* troppi) {
    std::vector<long long> v;
    if (troppi) *troppi = false;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo[i] < '0' || testo[i] > '9') {
            ++i;
            continue;
        }
        long long valore = 0;
        bool grande = false;
        for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
            // The test comes before the multiplication, so valore stays near 10^12 at most and
            // cannot overflow however long the run is. The loop still consumes the remaining
            // digits, so they are not read as a second number.
            if (valore > 100000000000LL) grande = true;
            if (!grande) valore = valore * 10 + (testo[i] - '0');
        }
        if (grande) valore = 100000000000LL;  // far outside 1..90 either way
        if (valore == 0) continue;
        // Only a further non-zero number sets troppi; separators or zeros after the last permitted
        // number leave it false. Values outside 1 to 90 use up the limit too.
        if (v.size() >= MassimoElementiComuni) {
            if (troppi) *troppi = true;
            break;
        }
        v.push_back(valore);
    }
    return v;
}

std::string LineaElementi(const std::vector<long long>& numeri) {
    std::string s;
    for (long long n : numeri) s += std::to_string(n) + " - ";
    return s;
}

std::vector<long long> ElementiGruppo(int indice) {
    std::vector<int> n = NumeriFormazioneClassica(indice);
    if (indice == 10 && !n.empty() && n.back() == 90) {  // decina 0: 90 first
        n.pop_back();
        n.insert(n.begin(), 90);
    }
    return {n.begin(), n.end()};
}

namespace {

ReportComuni Report(const std::array<int, 91>& presenze, bool troppi) {
    ReportComuni r;
    r.troppi = troppi;
    int massimo = 0;
    for (int k = 1; k <= 90; ++k) massimo = std::max(massimo, presenze[static_cast<std::size_t>(k)]);
    // With no count above 1 the loop never runs and righe stays empty. For "5 12 5" it gives one
    // block: count 2, one number, "5 - ".
    for (int m = massimo; m >= 2; --m) {
        std::string numeri;
        int quanti = 0;
        for (int k = 1; k <= 90; ++k)
            if (presenze[static_cast<std::size_t>(k)] == m) {
                numeri += std::to_string(k) + " - ";
                ++quanti;
            }
        if (quanti == 0) continue;
        // The count and how many numbers have it share one line.
        r.righe.push_back("Presenze---> " + std::to_string(m) + "       Elementi---> " + std::to_string(quanti));
        r.righe.push_back(numeri);
        r.righe.push_back(std::string(29, '-'));
    }
    return r;
}

}  // namespace

ReportComuni FiltraElementi(std::string_view testo) {
    bool troppi = false;
    const std::vector<long long> v = LeggiElementi(testo, &troppi);
    std::array<int, 91> presenze{};
    for (long long n : v)
        if (n >= 1 && n <= 90) ++presenze[static_cast<std::size_t>(n)];
    return Report(presenze, troppi);
}

ReportComuni FiltraElementiConfronto(std::string_view testo) {
    bool troppi = false;
    const std::vector<long long> v = LeggiElementi(testo, &troppi);
    // Each position also matches itself, so a number that occurs once gets 1, the same as in
    // FiltraElementi.
    std::vector<int> conteggi(v.size(), 0);
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j) conteggi[i] += v[j] == v[i] ? 1 : 0;
    std::array<int, 91> presenze{};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] >= 1 && v[i] <= 90 && presenze[static_cast<std::size_t>(v[i])] == 0)
            presenze[static_cast<std::size_t>(v[i])] = conteggi[i];
    return Report(presenze, troppi);
}

}  // namespace qn
