/*
 * Reads an entry text from left to right: the helpers cut what they recognise off the front of the
 * view and leave the rest for the next step, so the order of the calls is the grammar. A text has
 * to match up to its last character, otherwise the result is nullopt.
 */
#include "systems/VoceSistema.h"

#include <array>
#include <charconv>

namespace qn {

namespace {

// Reads a decimal number at the start of `t` and moves past it.
std::optional<int> Numero(std::string_view& t) {
    int v = 0;
    const auto [fine, err] = std::from_chars(t.data(), t.data() + t.size(), v);
    // An overflow is reported in `err`; a minus sign is accepted by from_chars, hence the test on
    // v. On failure `t` has not moved.
    if (err != std::errc() || fine == t.data() || v < 0) return std::nullopt;
    t.remove_prefix(static_cast<size_t>(fine - t.data()));
    return v;
}

bool Togli(std::string_view& t, std::string_view parola) {
    if (!t.starts_with(parola)) return false;
    t.remove_prefix(parola.size());
    return true;
}

// "tre" -> 3; digits too.
std::optional<int> Garanzia(std::string_view& t) {
    static constexpr std::array<std::string_view, 11> parole = {"zero", "uno",  "due",  "tre",     "quattro", "cinque",
                                                                 "sei",  "sette", "otto", "nove", "dieci"};
    // The place of a word in the array is its value. A failed Togli leaves `t` as it was, so
    // digits can still be tried afterwards.
    for (size_t i = parole.size(); i-- > 0;)
        if (Togli(t, parole[i])) return static_cast<int>(i);
    return Numero(t);
}

}  // namespace

std::optional<VoceSistema> LeggiVoceSistema(std::string_view t) {
    VoceSistema v;
    const auto numeri = Numero(t);
    if (!numeri || !Togli(t, " numeri ")) return std::nullopt;
    v.numeri = *numeri;
    if (t == "sistema Integrale") {
        v.tipo = TipoVoceSistema::Integrale;
        return v;
    }
    if (Togli(t, "ridotto n-")) {
        const auto livello = Numero(t);
        // The rest must be empty, so "n-2" is accepted and "n-2x" refused.
        if (!livello || !t.empty() || *livello < 1 || *livello > 3) return std::nullopt;
        v.tipo = TipoVoceSistema::Ridotto;
        v.livello = *livello;
        return v;
    }
    if (!Togli(t, "in ")) return std::nullopt;
    const auto colonne = Numero(t);
    if (!colonne) return std::nullopt;
    if (Togli(t, " sestine a garanzia ")) {
        v.numeriColonna = 6;
    } else if (Togli(t, " decine a garanzia ")) {
        v.numeriColonna = 10;
    } else {
        return std::nullopt;
    }
    const auto garanzia = Garanzia(t);
    if (!garanzia || !Togli(t, " con ")) return std::nullopt;
    const auto estratti = Numero(t);
    if (!estratti || t != " estratti") return std::nullopt;
    // "12 numeri in 6 sestine a garanzia tre con 4 estratti" arrives here with colonne 6, garanzia
    // 3 and estratti 4. Whether the values make sense together is not checked here.
    v.tipo = TipoVoceSistema::Immediato;
    v.colonne = *colonne;
    v.garanzia = *garanzia;
    v.estratti = *estratti;
    return v;
}

}  // namespace qn
