#include "superenalotto/CatalogoSistemiSuper.h"

#include <array>

namespace qn {

const std::vector<std::string>& VociImmediateSuper() {
    static const std::vector<std::string> voci = {
        "10 numeri in 20 sestine a garanzia quattro con 4 estratti",
        "10 numeri in 10 sestine a garanzia tre con 3 estratti",
        "11 numeri in 5 sestine a garanzia tre con 4 estratti",
        "12 numeri in 24 sestine a garanzia tre con 3 estratti",
        "12 numeri in 6 sestine a garanzia tre con 4 estratti",
        "13 numeri in 21 sestine a garanzia tre con 3 estratti",
        "13 numeri in 9 sestine a garanzia tre con 4 estratti",
        "14 numeri in 25 sestine a garanzia tre con 3 estratti",
        "14 numeri in 11 sestine a garanzia tre con 4 estratti",
        "15 numeri in 31 sestine a garanzia tre con 3 estratti",
        "15 numeri in 14 sestine a garanzia tre con 4 estratti",
        "16 numeri in 43 sestine a garanzia tre con 3 estratti",
        "16 numeri in 16 sestine a garanzia tre con 4 estratti",
        "17 numeri in 55 sestine a garanzia tre con 3 estratti",
        "17 numeri in 20 sestine a garanzia tre con 4 estratti",
        "18 numeri in 49 sestine a garanzia tre con 3 estratti",
        "19 numeri in 63 sestine a garanzia tre con 3 estratti",
        "22 numeri in 77 sestine a garanzia tre con 3 estratti",
    };
    return voci;
}

std::string TestoVoceRidotta(int numeri, int livello) {
    return std::to_string(numeri) + " numeri ridotto n-" + std::to_string(livello);
}

std::vector<std::string> CatalogoSistemiSuper(int numeri) {
    std::vector<std::string> voci;
    if (numeri < MinimoNumeriSuper || numeri > MassimoNumeriSuper) return voci;
    if (numeri <= MassimoIntegraleSuper) voci.push_back(std::to_string(numeri) + " numeri sistema Integrale");
    for (const auto& v : VociImmediateSuper())
        if (LeggiVoceSistema(v)->numeri == numeri) voci.push_back(v);
    for (const auto& b : BlocchiRidottiSuper())
        if (b.numeri == numeri) voci.push_back(TestoVoceRidotta(b.numeri, b.livello));
    return voci;
}

const std::vector<BloccoRidottoSuper>& BlocchiRidottiSuper() {
    static const std::vector<BloccoRidottoSuper> blocchi = [] {
        std::vector<BloccoRidottoSuper> b;
        for (int n = MinimoNumeriSuper; n <= MassimoNumeriSuper; ++n) {
            if (n <= 39) b.push_back({n, 1});
            if (n <= 50) b.push_back({n, 2});
            b.push_back({n, 3});
        }
        return b;
    }();
    return blocchi;
}

}  // namespace qn
