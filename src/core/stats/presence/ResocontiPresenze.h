#pragma once
// The presence reports: the integral (D, W, B) and theoretical (L, N, P) reports of the
// numbers that reach the user's thresholds, the markovian report of a wheel's synchrony
// levels, the synchronous-level report, and the report files they are saved to.
//
// Reports are text with every line ended by "\r\n"; numbers take the Italian form
// (decimal comma, dd/mm/yyyy). Thresholds are whole hundredths (0..100), as the scroll
// bars give them. The delay counts come from ContaRitardiIntervallo over the search
// range, fresh at every run: a number that did not come out within the range has no
// count and shows in no report.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"
#include "stats/presence/ConteggiRitardo.h"

namespace qn {

// ---- Texts of values and thresholds

// A value in hundredths as "0,53" (two decimals, decimal comma).
std::string TestoCentesimiPresenza(int centesimi);
// The same in its shortest form: "0,5" for 50, "0" for 0, "1" for 100.
std::string TestoCentesimiBreve(int centesimi);
// A value 0..1 rounded to whole hundredths (half away from zero).
int Centesimi(double valore);

// ---- Integral and theoretical reports

enum class TipoResoconto { Integrali, Teoriche };
// The theoretical report's comparison: "   >=", "   =", "   <=".
enum class Confronto { MaggioreUguale, Uguale, MinoreUguale };

struct RichiestaResoconto {
    TipoResoconto tipo = TipoResoconto::Integrali;
    int ruota = 1;                       // 1..10 one wheel, 11 all ten ("Tutte")
    std::array<bool, 3> spunte{};        // D, W, B or L, N, P
    std::array<int, 3> soglie{50, 50, 50};  // hundredths 0..100, same order
    Confronto confronto = Confronto::MaggioreUguale;  // theoretical only
    Data oggi;                           // the date of the run, for the heading
};

struct ElementoResoconto {
    int ruota = 0;        // 1..10
    int numero = 0;
    int32_t ritardo = 0;  // R − 1
    int centesimi = 0;    // the value shown, rounded
};

struct Resoconto {
    std::string testo;
    std::vector<ElementoResoconto> elementi;  // the qualifying numbers, in report order
};

// The report of the numbers of `q.ruota` whose ticked statistics all pass their
// thresholds, over the range `r` of the snapshot (which must hold draw r.fine). Integral
// values are compared and averaged as computed; theoretical ones are rounded to
// hundredths first and compared as whole hundredths. Throws std::invalid_argument when
// no statistic is ticked or the wheel is not 1..11.
Resoconto ResocontoPresenze(const Istantanea& s, Intervallo r, const RichiestaResoconto& q);

// ---- Markovian report

// The report of the synchrony levels of wheel `ruota` (1..10) over the range: every
// level (livello 0, "Tutti") or one level 1..5.
std::string ResocontoMarkoviano(const Istantanea& s, Intervallo r, int ruota, int livello, Data oggi);

// ---- Synchronous-level report

// The groups of numbers of one wheel (or of all ten, ruota 11) sharing a delay count,
// one section per ticked level (livelli[k − 1] for level k). Throws
// std::invalid_argument when no level is ticked.
std::string ResocontoSincroni(const Istantanea& s, Intervallo r, int ruota, const std::array<bool, 5>& livelli,
                              Data oggi);

// ---- Report files

// File-name prefixes of the three report windows.
inline constexpr std::string_view PrefissoIntegrali = "StatPresInt";
inline constexpr std::string_view PrefissoTeoriche = "StatPresTeo";
inline constexpr std::string_view PrefissoMarkoviane = "StatMark";

// The report file of a wheel: the prefix followed by the wheel's name ("StatPresIntBari",
// "StatPresTeoTutte").
std::string NomeFileResoconto(std::string_view prefisso, int ruota);

// Appends `resoconto` (UTF-8, lines ended "\r\n") and one more "\r\n" to the file at
// `percorso`, created when missing, as Windows-1252 text. The old content is kept byte
// for byte; the file is replaced whole through SostituisciFile, so a failure leaves the
// old file as it was (ErroreFile).
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
void AccodaResoconto(const std::string& percorso, std::string_view resoconto, std::string* avviso = nullptr);

}  // namespace qn
