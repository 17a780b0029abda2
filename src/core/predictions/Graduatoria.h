#pragma once
// The prediction manager's ranking: every number gets a score from the parameter
// values of one wheel (and, on request, of all wheels) that reach a threshold, and the
// numbers are listed by score from the best down.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/TabellaCelle.h"
#include "predictions/ValoriPrevisione.h"

namespace qn {

enum class ModoGraduatoria { Parametri = 0, Valori = 1, ParametriValori = 2 };

struct OpzioniGraduatoria {
    int ruota = 1;                // 1..10 a wheel, 11 all wheels
    int sogliaMillesimi = 500;    // threshold in thousandths, 0..1000
    bool parametriTutte = true;   // also the all-wheel values ("Considera Parametri per Tutte")
    ModoGraduatoria modo = ModoGraduatoria::ParametriValori;
    bool ponderata = false;       // a value qualifies when value × weight reaches the threshold
    std::array<int, NumeroParametri> pesiPercento{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
};

struct RigaGraduatoria {
    // The score: the count of qualifying values (mode Parametri), else hundredths.
    int64_t punteggio = 0;
    std::vector<int> numeri;  // ascending
};

// Scores of the ninety numbers (index 1..90), as above.
std::array<int64_t, 91> PunteggiGraduatoria(const ValoriPrevisione& v, const OpzioniGraduatoria& o);
// One line per score that occurs, from the highest down, its numbers ascending.
std::vector<RigaGraduatoria> Graduatoria(const ValoriPrevisione& v, const OpzioniGraduatoria& o);
// "P_9--->4-17-62-", "V_3,45--->…", "PxV_12,5--->…": the score in the Italian form
// without trailing zeros.
std::string TestoRigaGraduatoria(const RigaGraduatoria& riga, ModoGraduatoria modo);

// A parameter value as the statistics grid shows it: two decimals with the decimal
// comma, rounded half away from zero ("0,50", "1,00").
std::string TestoParametro(double valore);
// The parameters' short names, slot by slot.
inline constexpr std::array<const char*, NumeroParametri> NomiParametri = {"Ri", "AS", "AL",  "AN",  "AP",  "AD",
                                                                       "AW", "AB", "AH", "AMI", "AMT", "AM"};

// What the manager's statistics grid shows of the values.
struct VistaValoriPrevisione {
    int ruota = 1;                             // 1..10 a wheel, 11 all wheels
    std::array<int, 90> numeri{};              // the numbers of the rows, top to bottom
    std::array<bool, 91> prossima{};           // numbers of the next draw on the wheel shown
    std::array<bool, NumeroParametri> parametri{};  // the parameter columns shown
    int colonnaOrdinata = 0;                   // 1..12 the column the rows are sorted by; 0 none
    bool decrescente = false;                  // that column sorted from the largest value down
    bool righe = true;                         // false: the frame before any values, rows unshaded
};

// The manager's statistics grid: three fixed rows (the wheel's name in capitals in bold
// blue 12 points, joined across and 350 twips high; the parameter names "Ri" .. "AM";
// the sort markers in bold red 8 points, "<<" on the column sorted from the largest down,
// ">>" from the smallest up, "==" elsewhere), the number column fixed; then one row per
// number of `numeri`, 200 twips high, its parameter values as TestoParametro gives them
// (none when `v` is null or has no values for the wheel), blue on light grey, or on cyan
// for a number of the next draw. Every column centred and 500 twips wide; the parameter
// columns not shown are hidden and, when three or fewer are shown, they are 1400 wide.
// The frame (`righe` false) keeps every column 500 twips and its rows unshaded.
TabellaCelle TabellaValoriPrevisione(const ValoriPrevisione* v, const VistaValoriPrevisione& vista);

// The threshold as its label shows it: thousandths as a decimal number with the decimal
// comma and no trailing zeros (500 -> "0,5", 125 -> "0,125", 1000 -> "1", 0 -> "0").
std::string TestoSoglia(int millesimi);

// The numbers a save keeps: reading the lines in order, after the first ">" of each,
// every run of characters up to a "-" is one number; collection stops once `quanti`
// numbers are closed.
std::vector<int> NumeriDaRighe(const std::vector<std::string>& righe, int quanti);

// "Automatica": the ranking of each wheel choice BA..VE and all wheels, each saved
// with its first `quanti` numbers, as the records to append in that order.
std::vector<RecordPrevisione> PrevisioniAutomatiche(const ValoriPrevisione& v, OpzioniGraduatoria o, int quanti);

}  // namespace qn
