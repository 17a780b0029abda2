#include "systems/CostoSistema.h"

#include <cmath>
#include <cstdio>

namespace qn {

uint64_t CombinazioniIntegrali(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    // c * (n - k + i) / i is a whole number at every step; the product is taken in 128
    // bits so that no step overflows before the division.
    unsigned __int128 c = 1;
    for (int i = 1; i <= k; ++i) c = c * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    return static_cast<uint64_t>(c);
}

namespace {

std::string Raggruppa(uint64_t v) {
    std::string cifre = std::to_string(v);
    std::string r;
    const std::size_t n = cifre.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += '.';
        r += cifre[i];
    }
    return r;
}

// The value in hundredths, rounded half away from zero.
long long Centesimi(double v) { return std::llround(v * 100.0); }

std::string Decimali(double valore, bool raggruppa) {
    const long long c = Centesimi(valore);
    const bool negativo = c < 0;
    const unsigned long long a = negativo ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    const uint64_t interi = a / 100;
    char resto[4];
    std::snprintf(resto, sizeof resto, "%02u", static_cast<unsigned>(a % 100));
    return std::string(negativo ? "-" : "") + (raggruppa ? Raggruppa(interi) : std::to_string(interi)) + "," + resto;
}

}  // namespace

std::string FormatoIntero(uint64_t valore) { return Raggruppa(valore); }
std::string FormatoEuro(double valore) { return Decimali(valore, true); }
std::string FormatoPercento(double valore) { return Decimali(valore, false); }

CostiSistema CalcolaCosti(uint64_t sviluppate, uint64_t integrali, double centesimi) {
    const double d = static_cast<double>(sviluppate);
    const double i = static_cast<double>(integrali);
    CostiSistema c;
    c.combinazioniGiocate = FormatoIntero(sviluppate);
    c.combinazioniIntegrali = FormatoIntero(integrali);
    c.costoElaborato = FormatoEuro(d * centesimi / 100) + "   €";
    c.costoIntegrale = FormatoEuro(i * centesimi / 100) + "   €";
    c.risparmio = FormatoEuro((i - d) * centesimi / 100) + "   €";
    c.percentuale = FormatoPercento(integrali == 0 ? 100.0 : 100 - d * 100 / i) + " %";
    return c;
}

}  // namespace qn
