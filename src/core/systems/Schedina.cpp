/*
 * Describes the two ticket members as constant data and does the arithmetic that turns numbers
 * into marks and marks into printed dots. A number gets its place from the member's grid, is
 * stored as a mark in ticket units, and becomes twips only when PosizioneStampa adds the margins.
 * Text or a list handed over for play is first reduced to at most 90 numbers in range.
 */
#include "systems/Schedina.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qn {

namespace {

// Halves to the even integer, as the scroll bars take a stored value.
int Arrotonda(double v, int minimo, int massimo) {
    // NaN would pass through the clamp unchanged, and its conversion to int is undefined, so it
    // counts as 0.
    if (std::isnan(v)) return std::clamp(0, minimo, massimo);
    // Limited before rounding so that a huge stored value still fits the int. In the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double limitato = std::clamp(v, static_cast<double>(minimo), static_cast<double>(massimo));
    return static_cast<int>(std::nearbyint(limitato));
}

// Fields not named here keep the defaults of MembroSchedina: no limit on the marks, and none taken
// on the top edge.
const MembroSchedina Lotto{
    .nome = "SchedinaE",
    .titolo = "Stampa Schedina Lotto",
    .finestraMenu = "SchedinaE",
    .larghezza = 10,
    .altezza = 13.2,
    .griglia = {.perRiga = 15, .origineX = 0.07, .passoX = 0.612, .origineY = 2.50, .passoY = 0.45},
    .urna = true,
    .istruzioni = true,
    .messaggioVuota = MessaggioCompilareSchedina,
    .valori = &ValoriSchedinaLotto,
};

// The paper 10eLotto ticket, 10 x 13.2 cm: from the top, the boxes of how many numbers
// are played, the numbers 1 to 90 in 9 rows of 10, the stake and the draws.
const MembroSchedina Dieci{
    .nome = "Schedina10eLotto",
    .titolo = "Stampa Schedina 10eLotto",
    .finestraMenu = "SchedinaE",
    .larghezza = 10,
    .altezza = 13.2,
    .griglia = {.perRiga = 10, .origineX = 0.05, .passoX = 0.9, .origineY = 3.2, .passoY = 0.78},
    .urna = false,
    .istruzioni = false,
    .messaggioVuota = {},
    .valori = &ValoriSchedinaLotto,
    .larghezzaFigura = 285 * 15,
    .altezzaFigura = 461 * 15,
    .massimoSegni = 1000,
    .segnoSulBordo = true,
};

const std::array<const MembroSchedina*, 2> Membri{&Lotto, &Dieci};

}  // namespace

std::optional<SegnoSchedina> PosizioneNumero(const GrigliaSchedina& g, int n) {
    if (n < 1 || n > 90 || g.perRiga < 1) return std::nullopt;
    // Columns count from 1, so origineX lies one step left of the first number. On the Lotto grid
    // 17 has k = 2 and r = 2, hence x = 0.07 + 2 * 0.612 = 1.294 and y = 2.50 + 0.45 = 2.95.
    const int k = (n - 1) % g.perRiga + 1;
    const int r = (n - 1) / g.perRiga + 1;
    return SegnoSchedina{g.origineX + g.passoX * k, g.origineY + g.passoY * (r - 1)};
}

const MembroSchedina& SchedinaLotto() { return Lotto; }

const MembroSchedina& Schedina10eLotto() { return Dieci; }

const MembroSchedina* MembroSchedinaPerNome(std::string_view nome) {
    for (const MembroSchedina* m : Membri)
        if (m->nome == nome) return m;
    return nullptr;
}

ValoriSchedina ValoriSchedinaLotto(const Impostazioni& imp) {
    ValoriSchedina v;
    v.dimensione = std::clamp(static_cast<int>(imp.PuntoSchedina), DimensioneMarcatoreMinima, DimensioneMarcatoreMassima);
    v.margineSuperiore = Arrotonda(imp.MargineSuperioreSchedina, MargineMinimo, MargineMassimo);
    v.margineSinistro = Arrotonda(imp.MargineSinistroSchedina, MargineMinimo, MargineMassimo);
    return v;
}

int LarghezzaSegnoSchermo(int dimensione) { return static_cast<int>(std::nearbyint(dimensione / 1.5)); }

int LarghezzaPuntoStampa(int dimensione) { return dimensione * 3; }

PuntoStampa PosizioneStampa(SegnoSchedina s, double margineSinistro, double margineSuperiore, double scalaX,
                            double scalaY) {
    // Margins are hundredths of a unit: at 567 twips a unit, x = 2 with a margin of 50 prints at
    // 1134 + 283.5 = 1417.5. A negative margin moves the dot left or up.
    return {scalaX * s.x + scalaX * (margineSinistro / 100.0), scalaY * s.y + scalaY * (margineSuperiore / 100.0)};
}

bool SegniSchedina::AggiungiNumero(const GrigliaSchedina& griglia, int n) {
    const auto p = PosizioneNumero(griglia, n);
    return p && Aggiungi(*p);
}

std::vector<int> NumeriPerSchedina(std::string_view testo) {
    std::vector<int> numeri;
    long long valore = 0;
    bool inNumero = false;
    // Ends the current run of digits and keeps its number if it is in range and there is room.
    // With no run open it adds nothing, so several separators in a row are harmless.
    const auto chiudi = [&] {
        if (inNumero && valore >= 1 && valore <= 90 && numeri.size() < MassimoNumeriSchedina)
            numeri.push_back(static_cast<int>(valore));
        inNumero = false;
        valore = 0;
    };
    for (char c : testo) {
        if (c == 'R' || c == 'S') break;
        if (c >= '0' && c <= '9') {
            // Past three digits the number is out of range whatever follows.
            if (valore < 1000) valore = valore * 10 + (c - '0');
            inNumero = true;
        } else {
            chiudi();
        }
    }
    // The last number may have no separator after it, as in "5-12-33" or "33S".
    chiudi();
    return numeri;
}

std::vector<int> NumeriPerSchedina(std::span<const int> numeri) {
    std::vector<int> presi;
    for (int n : numeri) {
        if (presi.size() >= MassimoNumeriSchedina) break;
        if (n >= 1 && n <= 90) presi.push_back(n);
    }
    return presi;
}

std::string TestoNumeroPagina(int pagina) { return " " + std::to_string(pagina) + " "; }

}  // namespace qn
