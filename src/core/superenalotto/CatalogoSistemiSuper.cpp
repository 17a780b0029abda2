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

int32_t SuggerimentoRiduttore(int numeri, int livello) {
    // Sizes 20 to 50: level 1, levels 2 and 3.
    static constexpr std::array<std::array<int32_t, 2>, 31> tabella = {{
        {3000, 3000},     {3700, 3700},     {5500, 5500},     {7900, 7900},     {11100, 11100},
        {15100, 19869},   {20200, 26234},   {26700, 34248},   {34700, 44040},   {44600, 56104},
        {56768, 70790},   {71571, 88668},   {89575, 110085},  {111044, 135454}, {136675, 165691},
        {167083, 201672}, {203269, 243629}, {245436, 292839}, {294896, 350113}, {352450, 416398},
        {416398, 416398}, {419142, 419142}, {421886, 421886}, {425316, 425316}, {429143, 429143},
        {433993, 433993}, {438091, 438091}, {442789, 442789}, {447487, 447487}, {453798, 453798},
        {460756, 460756},
    }};
    if (numeri < 20) return 0;
    if (numeri > 50) return 468377;
    return tabella[static_cast<size_t>(numeri - 20)][livello <= 1 ? 0 : 1];
}

}  // namespace qn
