#pragma once
// What every series tool shares: the series as it reaches an engine (each number once,
// 1..90, at most twenty) and the one pass over the draws that tells, for each drawn
// wheel of each draw, how many numbers of the series came out there and which.
//
// Each tool puts its own definitions (delays over drawn draws or over every draw, hits
// by pairs or by draws) on the same pass; none of them walks the draws itself.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"

namespace qn {

// ---------------------------------------------------------------- the series

// The numbers of a text by the reading rules of the current series: each run of decimal
// digits is one number, any other character separates, an upper-case "S" or "R" ends the
// text. No limit on the length of the text or the count of numbers; a run too long for
// an int reads as a value above 90.
std::vector<int> NumeriDaTesto(std::string_view testo);
// The same reading with the characters that end the text given: "R" for the lines of a
// series text file, "" for the clipboard.
std::vector<int> NumeriDaTesto(std::string_view testo, std::string_view fine);

// A series handed to a series window or an engine.
struct SerieConsegnata {
    std::vector<int> numeri;      // each number once, in order of first appearance, 1..90, at most 20
    std::vector<int> ripetuti;    // numbers met again and dropped (each once)
    std::vector<int> fuori;       // values outside 1..90, dropped
    int oltreVenti = 0;           // valid numbers dropped after the twentieth
    bool vuota() const { return numeri.empty(); }
};
SerieConsegnata ConsegnaSerie(const std::vector<int>& numeri);
SerieConsegnata ConsegnaSerie(std::string_view testo);

// The notice of a hand-over that dropped numbers after the twentieth; empty otherwise. A
// number met again counts once and a value outside 1..90 is left out, both without a word.
std::string AvvisoConsegnaSerie(const SerieConsegnata& s);

// The numbers as a mask.
Maschera90 MascheraSerie(const std::vector<int>& numeri);

// "7 - 1 - 1871": the date form of the series windows (no leading zeros).
std::string TestoDataSerie(const Data& d);
// "07/01/1871".
std::string TestoDataBarre(const Data& d);

// ---------------------------------------------------------------- the per-draw pass

// One draw as the series tools see it.
struct EstrazioneSerie {
    int32_t indice = 0;
    uint16_t estratte = 0;                 // bit w - 1: wheel w (1..10) was drawn (its first number is not 0)
    std::array<uint8_t, NumeroRuote + 1> k{};  // [w]: series numbers out on wheel w (0 when not drawn)
    bool estratta(int ruota) const { return (estratte >> (ruota - 1)) & 1u; }
    // Which series numbers came out on wheel w (none when the wheel was not drawn).
    Maschera90 uscite(int ruota) const { return estratta(ruota) ? (*maschere)[ruota] & serie : Maschera90{}; }

    const std::array<Maschera90, NumeroRuote + 1>* maschere = nullptr;
    Maschera90 serie;
};

enum class Verso { Avanti, Indietro };

// Calls `f(const EstrazioneSerie&)` for each draw of `span` (limited to the snapshot), from
// the oldest when `verso` is Avanti, from the newest when Indietro; `f` returns false to end
// the pass. Wheels outside [primaRuota, ultimaRuota] are left out (never drawn). Moves
// `av` (when given) on by one step per draw, publishing every Avanzamento::Granularita
// draws, and ends a stopped pass by throwing LavoroFermato.
template <class F>
void PassaSerie(const Istantanea& s, Intervallo span, Maschera90 serie, Verso verso, int primaRuota,
                int ultimaRuota, Avanzamento* av, F&& f) {
    const int32_t da = span.inizio < s.primo ? s.primo : span.inizio;
    const int32_t a = span.fine > s.ultimo ? s.ultimo : span.fine;
    if (a < da) return;
    const int32_t quante = a - da + 1;
    const int64_t base = av ? av->posizione.load(std::memory_order_relaxed) : 0;
    EstrazioneSerie e;
    e.serie = serie;
    for (int32_t passo = 0; passo < quante; ++passo) {
        if (av && passo % Avanzamento::Granularita == 0) {
            av->ImpostaPosizione(base + passo);
            if (av->Fermato()) throw LavoroFermato();
        }
        const int32_t i = verso == Verso::Avanti ? da + passo : a - passo;
        const RecordEstrazione& r = s.record[i - s.primo];
        const auto& m = s.maschere[i - s.primo];
        e.indice = i;
        e.maschere = &m;
        e.estratte = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const bool estratta = w >= primaRuota && w <= ultimaRuota && r.Numeri[w - 1][0] != 0;
            e.estratte |= static_cast<uint16_t>(estratta) << (w - 1);
            e.k[w] = estratta ? static_cast<uint8_t>((m[w] & serie).conta()) : uint8_t{0};
        }
        if (!f(static_cast<const EstrazioneSerie&>(e))) break;
    }
    if (av) av->ImpostaPosizione(base + quante);
}

// C(n, k) (n up to 90).
constexpr int32_t Combinazioni(int n, int k) {
    if (k < 0 || n < k) return 0;
    int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return static_cast<int32_t>(c);
}

// C(h, k) for the count h of numbers out on one wheel (0..5), without a division.
inline constexpr std::array<std::array<int32_t, NumeriPerRuota + 1>, NumeriPerRuota + 1> CombinazioniRuota = [] {
    std::array<std::array<int32_t, NumeriPerRuota + 1>, NumeriPerRuota + 1> t{};
    for (int k = 0; k <= NumeriPerRuota; ++k)
        for (int h = 0; h <= NumeriPerRuota; ++h) t[k][h] = Combinazioni(h, k);
    return t;
}();

}  // namespace qn
