#include "services/PianoStampa.h"

#include <algorithm>

namespace qn {

std::vector<std::vector<int>> BlocchiColonne(const std::vector<double>& passi, double larghezza,
                                             const LegamiColonne& legami, const std::vector<double>& ultime) {
    std::vector<std::vector<int>> blocchi;
    const int n = static_cast<int>(passi.size());
    if (n == 0) return blocchi;
    const int h = std::clamp(legami.intestazioni, 0, n);
    std::vector<int> intestazioni;
    double base = 0;
    for (int j = 0; j < h; ++j) {
        intestazioni.push_back(j);
        base += passi[std::size_t(j)];
    }
    if (h == n) return {intestazioni};

    // legata[j]: column j stays in the block of column j - 1. A run holds together only
    // when it fits beside the headings.
    std::vector<char> legata(std::size_t(n), 0);
    for (auto [prima, ultima] : legami.gruppi) {
        prima = std::max(prima, h);
        ultima = std::min(ultima, n - 1);
        if (ultima <= prima) continue;
        double w = base;
        for (int j = prima; j <= ultima; ++j) w += passi[std::size_t(j)];
        if (w > larghezza) continue;
        for (int j = prima + 1; j <= ultima; ++j) legata[std::size_t(j)] = 1;
    }

    int j = h;
    while (j < n) {
        std::vector<int> b = intestazioni;
        double x = base;
        bool vuoto = true;
        while (j < n) {
            int fine = j + 1;
            while (fine < n && legata[std::size_t(fine)]) ++fine;
            double w = 0;
            for (int k = j; k < fine; ++k) w += passi[std::size_t(k)];
            // A run fits when it lies on the page up to its last column's own room.
            const std::size_t u = std::size_t(fine - 1);
            const double coda = u < ultime.size() ? ultime[u] : passi[u];
            if (x + w - passi[u] + coda <= larghezza) {
                for (int k = j; k < fine; ++k) b.push_back(k);
                x += w;
                j = fine;
                vuoto = false;
                continue;
            }
            if (vuoto) {
                // Too wide for a block of its own: as many of its columns as fit, at least one.
                do {
                    b.push_back(j);
                    x += passi[std::size_t(j)];
                    ++j;
                } while (j < fine && x + passi[std::size_t(j)] <= larghezza);
            }
            break;
        }
        blocchi.push_back(std::move(b));
    }
    return blocchi;
}

}  // namespace qn
