/*
 * Offers the systems for a forecast size as entry texts. The immediate entries are one fixed list,
 * and CatalogoSistemiDieci picks those of the wanted size by reading the size back out of each
 * text, so there is no separate table of sizes to keep in step.
 */
#include "tenlotto/CatalogoSistemiDieci.h"

#include "systems/VoceSistema.h"

namespace qn {

const std::vector<std::string>& VociImmediateDieci() {
    static const std::vector<std::string> voci = {
        "13 numeri in 4 decine a garanzia 5 con 6 estratti",
        "13 numeri in 13 decine a garanzia 5 con 5 estratti",
        "13 numeri in 16 decine a garanzia 6 con 6 estratti",
        "13 numeri in 52 decine a garanzia 8 con 8 estratti",
        "14 numeri in 5 decine a garanzia 5 con 6 estratti",
        "14 numeri in 8 decine a garanzia 10 con 13 estratti",
        "14 numeri in 14 decine a garanzia 5 con 5 estratti",
        "14 numeri in 29 decine a garanzia 6 con 6 estratti",
        "15 numeri in 55 decine a garanzia 6 con 6 estratti",
        "16 numeri in 17 decine a garanzia 5 con 6 estratti",
        "16 numeri in 34 decine a garanzia 5 con 5 estratti",
        "16 numeri in 76 decine a garanzia 6 con 6 estratti",
        "17 numeri in 50 decine a garanzia 8 con 10 estratti",
        "18 numeri in 54 decine a garanzia 5 con 5 estratti",
        "19 numeri in 83 decine a garanzia 5 con 5 estratti",
        "20 numeri in 6 decine a garanzia 6 con 10 estratti",
        "20 numeri in 46 decine a garanzia 7 con 10 estratti",
        "20 numeri in 61 decine a garanzia 5 con 6 estratti",
        "20 numeri in 105 decine a garanzia 5 con 5 estratti",
        "25 numeri in 8 decine a garanzia 5 con 10 estratti",
        "25 numeri in 45 decine a garanzia 6 con 10 estratti",
        "27 numeri in 35 decine a garanzia 5 con 10 estratti",
        "30 numeri in 40 decine a garanzia 5 con 9 estratti",
    };
    return voci;
}

std::vector<std::string> CatalogoSistemiDieci(int numeri) {
    std::vector<std::string> voci;
    // A size out of range gives an empty list, whereas a size in range without systems gets the
    // single "no system" entry.
    if (numeri < MinimoNumeriDieci || numeri > MassimoNumeriDieci) return voci;
    if (numeri <= MassimoIntegraleDieci) voci.push_back(std::to_string(numeri) + " numeri sistema Integrale");
    // The result of LeggiVoceSistema is used without a test, so each text in the list must be
    // readable by it. Size 13 gets the integral and four immediate entries; size 25 is past the
    // integral limit and gets two.
    for (const auto& v : VociImmediateDieci())
        if (LeggiVoceSistema(v)->numeri == numeri) voci.push_back(v);
    if (voci.empty()) voci.emplace_back(VoceNessunSistema);
    return voci;
}

}  // namespace qn
