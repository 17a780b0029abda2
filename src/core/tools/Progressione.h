#pragma once
// Betting progressions: the stake to play at each future draw so that a win at that
// draw, net of withholding, returns at least a chosen percentage of everything spent
// so far; the calendar of the draws; the ".prg" parameter file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"

namespace qn {

// The days of the week draws fall on: [0] Monday .. [6] Sunday.
using GiorniEstrazione = std::array<bool, 7>;
// Tuesday, Thursday and Saturday: the calendar of the draws when the archive tells none.
inline constexpr GiorniEstrazione GiorniClassici{false, true, false, true, false, true, false};

// The draw days of the archive's weeks before `fino`: the weekdays that had a draw in at
// least two of the four weeks that end with the last draw of `archivio` on or before
// `fino` (a draw moved once for a holiday does not make its weekday a draw day).
// GiorniClassici when the snapshot holds no such draw or no weekday qualifies.
GiorniEstrazione GiorniDelleUltimeSettimane(const Istantanea& archivio, Data fino);

struct ParametriProgressione {
    int elementi = 1;          // numbers played N, 1..10
    int ruote = 1;             // wheels R, 1..10
    int sorte = 0;             // TabellaPremi index, 0 Estratto .. 5 Determinato
    int puntataEuro = 0;       // whole euros of the first stake
    int puntataVentesimi = 20; // twentieths of a euro of the first stake
    int percentuale = 35;      // minimum net win, percent of the total spent
    int estrazioni = 10;       // planned draws, 1..100
    int recupero = 0;          // recovery draws, 0..100
    int percentualeRecupero = 10;
    int giorno = 1, mese = 1, anno = 2000;  // the first draw's date
    double premio = 0;         // payout per unit stake of the sorte
    double ritenuta = 0;       // withholding, per mille
    GiorniEstrazione giorni = GiorniClassici;  // the days the coming draws fall on
};

struct RigaProgressione {
    int estrazione = 0;                // 1-based draw of the progression
    int giorno = 0, mese = 0, anno = 0;
    bool recupero = false;             // a recovery draw (shown dark red)
    double puntata = 0, spesa = 0, vincita = 0, netta = 0;
};

// The texts of a row as the grid shows them: "Data", "Estr.", "Puntata", "Spesa Totale",
// "Vincita", "Vincita Netta", "Vincita Netta %".
std::array<std::string, 7> TestiRiga(const RigaProgressione& r);

enum class EsitoProgressione {
    Completa,
    PocheCifre,       // the sorte needs more numbers than those played
    Impossibile,      // the first draw cannot reach the target (no rows)
    Irraggiungibile,  // a later draw can never reach the target (rows before kept)
    OltreLimite       // a later draw's figures would pass what an amount can hold
                      // (ImportoInCentesimi): that row is not written, the rows before kept
};

struct Progressione {
    EsitoProgressione esito = EsitoProgressione::Completa;
    std::vector<RigaProgressione> righe;  // row i-1 is draw i
};

// The column headers of the progression grid.
extern const std::array<std::string_view, 7> IntestazioniProgressione;

// "Impossibile calcolare per la sorte di <name>\n Aumentare il numero di elementi".
std::string TestoSorteRifiutata(int sorte);
// "Impossibile calcolare la progressione di gioco\nCambiare i parametri".
std::string TestoProgressioneImpossibile();
// The message a run ends with: TestoProgressioneImpossibile, and for a run stopped after
// its first draw a line naming the draw it stopped at and why. Empty for a complete run
// and for a refused sorte (TestoSorteRifiutata).
std::string TestoEsitoProgressione(const Progressione& p);

// The start date as typed into the progression window: day and month of one or two
// digits and a year of four, each part from the next by "/" or "-" ("12/03/2005",
// "1-3-2005"), a day the calendar has, from the year 1000. nullopt for any other text.
std::optional<Data> LeggiDataIniziale(std::string_view testo);

// The whole progression. Each draw's stake is found in closed form: the smallest value
// of the stake ladder (+0.5, and 10 more once above 500) that reaches the target,
// confirmed by the same floating-point test a step-by-step search makes. A row is
// written only when each of its figures is an amount the program can hold
// (ImportoInCentesimi); the run stops at the first draw where one is not.
Progressione CalcolaProgressione(const ParametriProgressione& p);

// The step-by-step search, kept to check the closed form: at most `passiMassimi` ladder
// steps in all (nullopt when they run out).
std::optional<Progressione> CalcolaProgressioneScala(const ParametriProgressione& p, uint64_t passiMassimi);

// "ddd  dd/mm/yyyy" with the Italian weekday ("sab  12/03/2005").
std::string DataProgressione(int giorno, int mese, int anno);
// The next draw day after the date (at least one day on); the date stays when `giorni`
// holds no day.
void ProssimaEstrazione(int& giorno, int& mese, int& anno, const GiorniEstrazione& giorni = GiorniClassici);

// OLE Automation dates: whole days since 30 December 1899.
double DataOle(int giorno, int mese, int anno);
void DaDataOle(double valore, int& giorno, int& mese, int& anno);

// The 26-byte ".prg" record, little-endian.
struct RecordProgressione {
    int16_t ElementiInGioco = 0;
    int16_t Ruote = 0;
    int16_t PuntataVentesimi = 0;
    int16_t PuntataEuro = 0;
    int16_t PercentualeMinima = 0;
    int16_t Estrazioni = 0;
    int16_t Sorte = 0;
    double DataIniziale = 0;
    int16_t EstrazioniDiRecupero = 0;
    int16_t PercentualeRecupero = 0;
    friend bool operator==(const RecordProgressione&, const RecordProgressione&) = default;
};
inline constexpr std::size_t DimensioneRecordProgressione = 26;

std::string CodificaProgressione(const RecordProgressione& r);
// The first 26 bytes of `byte`; nullopt when there are fewer.
std::optional<RecordProgressione> DecodificaProgressione(std::string_view byte);

RecordProgressione RecordDaParametri(const ParametriProgressione& p);
// Whether every field lies in its control's range (an empty record does not).
bool RecordProgressioneValido(const RecordProgressione& r);
// The parameters of a valid record; payout and withholding are left as in `base`.
ParametriProgressione ParametriDaRecord(const RecordProgressione& r, ParametriProgressione base);

enum class EsitoFilePrg { Letto, Vuoto, NonValido, NonApribile };
// Reads a ".prg" file; never creates it. Vuoto: an empty file or a record whose first
// field is 0 (nothing changes, silently); NonValido: shorter than a record, or a field out of range.
EsitoFilePrg LeggiFilePrg(const std::string& percorso, RecordProgressione& r);
// Writes a fresh 26-byte file through the safe replace (throws ErroreFile on failure).
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
void ScriviFilePrg(const std::string& percorso, const RecordProgressione& r, std::string* avviso = nullptr);

}  // namespace qn
