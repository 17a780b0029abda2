#include "services/PianoStampa.h"

#include <algorithm>

namespace qn {

std::vector<std::vector<int>> BlocchiColonne(const std::vector<double>& passi, double larghezza) {
    std::vector<std::vector<int>> blocchi;
    const int n = static_cast<int>(passi.size());
    if (n == 0) return blocchi;
    if (n == 1) return {{0}};
    int j = 1;
    while (j < n) {
        std::vector<int> b{0};
        double x = passi[0];
        // A column fits when its whole step lies on the page.
        while (j < n && (b.size() == 1 || x + passi[j] <= larghezza)) {
            b.push_back(j);
            x += passi[j];
            ++j;
        }
        blocchi.push_back(std::move(b));
    }
    return blocchi;
}

}  // namespace qn
