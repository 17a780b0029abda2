#include "common/IntervalloRicerca.h"

#include <algorithm>
#include <array>

#include "common/Testo.h"

namespace qn {
namespace {
constexpr std::array<int32_t, 8> ultime{8, 52, 104, 208, 312, 416, 520, 1040};
constexpr std::array<int32_t, 5> fisse{6584, 3950, 3575, 174, 1};
constexpr std::array<int, NumeroPresetFine> scartiFine{0, 1, 2, 3, 4, 5, 9, 18};
}  // namespace

int32_t PresetInizio(int i, int32_t n) {
    if (i >= 0 && i < 8) return n - ultime[i] + 1;
    if (i >= 8 && i < NumeroPresetInizio) return fisse[i - 8];
    return 0;
}

int IndicePresetInizio(int32_t inizio, int32_t n) {
    for (int i = 0; i < 8; ++i)
        if (PresetInizio(i, n) == inizio) return i;
    for (int i = 12; i >= 8; --i)
        if (PresetInizio(i, n) == inizio) return i;
    return -1;
}

int ScartoPresetFine(int i) { return (i >= 0 && i < NumeroPresetFine) ? scartiFine[i] : 0; }

int IndicePresetFine(int32_t fine, int32_t n) {
    for (int i = 0; i < NumeroPresetFine; ++i)
        if (n - scartiFine[i] == fine) return i;
    return -1;
}

Intervallo ConInizio(Intervallo r, int32_t inizio) {
    r.inizio = inizio;
    if (r.fine < inizio) r.fine = inizio;
    return r;
}

Intervallo ConFine(Intervallo r, int32_t fine) {
    r.fine = fine;
    if (fine < r.inizio) r.inizio = fine;
    return r;
}

std::optional<Intervallo> Step(Intervallo r, int32_t passo, int32_t n) {
    const int32_t nuovo = r.quante() == 1 ? r.inizio - (passo - 1) : r.inizio - passo;
    if (nuovo < 1 || nuovo > n) return std::nullopt;
    return ConInizio(r, nuovo);
}

Intervallo Trasla(Intervallo r, int32_t n) {
    const int32_t d = r.fine - r.inizio;
    if (int32_t f = r.fine - d; f >= 1 && f <= n) r = ConFine(r, f);
    if (int32_t i = r.inizio - d; i >= 1 && i <= n) r = ConInizio(r, i);
    return r;
}

std::string TestoIntervallo(const Data& d, int32_t indice) {
    return std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + " " + std::to_string(d.Giorno) + "/" +
           std::to_string(d.Mese) + "/" + std::to_string(d.Anno) + " ( " + std::to_string(indice) + " )";
}

}  // namespace qn
