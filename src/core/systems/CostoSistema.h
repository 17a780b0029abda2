#pragma once
// The figures of a SuperEnalotto or 10eLotto system: how many columns the integral
// system has, how many were developed, what both cost, the saving and the reduction in
// percent, written as the builder shows them, with Italian separators
// ("28.989.675", "105,00   €", "100,00 %"). Every figure is computed from numbers;
// no shown text is ever read back.

#include <cstdint>
#include <string>

namespace qn {

// C(n, k), exact; 0 when k < 0 or k > n.
uint64_t CombinazioniIntegrali(int n, int k);

// A whole number with grouped digits: format "##,##0" ("1.623.160").
std::string FormatoIntero(uint64_t valore);
// To the nearest hundredth with grouped digits and at least one digit before the
// decimal comma: format "##,##0.00" ("184.756,00", "0,50").
std::string FormatoEuro(double valore);
// To the nearest hundredth without grouping: format "0.00" ("12,50").
std::string FormatoPercento(double valore);

struct CostiSistema {
    std::string combinazioniGiocate = "0";   // the developed columns
    std::string combinazioniIntegrali = "0"; // the integral system's columns
    std::string costoElaborato = "0";        // "##,##0.00" + "   €"
    std::string costoIntegrale = "0";
    std::string risparmio = "0";
    std::string percentuale = "0";           // "0.00" + " %"
};

// `sviluppate` columns developed out of an integral system of `integrali` columns, at
// `centesimi` euro cents a column. With no integral columns the reduction reads 100 %.
CostiSistema CalcolaCosti(uint64_t sviluppate, uint64_t integrali, double centesimi);

}  // namespace qn
