#pragma once
// The settings file "Impostazioni/Quendrix.ini": reading, one-key rewrite, the options
// rewrite and the default file shipped with the program.
//
// Format: one "key=value" entry per line, CRLF line ends. A line belongs to a key when it
// begins with the key (exact, case-sensitive); the value starts one character after the
// key (normally after "="). A "[Web]" line stands before the "Link" lines; any other line
// is carried along unchanged by every rewrite.
//
// Numbers with decimals are read the same on every locale: both "," and "." are accepted
// as the decimal separator ("11,23" == "11.23"). Nothing written here depends on the locale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn {

// Settings file, relative to the program folder.
inline constexpr std::string_view FileImpostazioni = "Impostazioni/Quendrix.ini";
// Shown (critical icon, application title) once for every error counted by the reader.
inline constexpr std::string_view MessaggioErroreIni = "Errore nel file Quendrix.ini";

inline constexpr int NumeroLinkWeb = 100;
inline constexpr int NumeroPremi = 6;  // 0 Estratto, 1 Ambo, 2 Terno, 3 Quaterna, 4 Cinquina, 5 Determinato

// Background colour of the main window as designed, before any "Sfondo" line is read
// (window-system colour value: red + 256 * green + 65536 * blue).
inline constexpr int32_t ColoreSfondoIniziale = 8421504;  // mid grey

// Every value the settings file holds. A key missing from the file leaves its member
// as it was, so the initial values below are what a first reading of an incomplete
// file leaves behind.
struct Impostazioni {
    std::string RitenutaFiscale;                         // "Ritenuta", per mille, as written
    int32_t InizioIntervallo = 0;                        // "EstrazioneIniziale", 1-based draw
    std::array<std::string, NumeroLinkWeb> LinkWeb;      // "Link" lines in file order:
                                                         // 0 Lotto page, 1 SuperEnalotto page, 2.. user links
    uint8_t PuntoSchedina = 0;                           // "Punto"
    uint8_t OrientamentoSchedina = 0;                    // "Orientamentos"
    double MargineSinistroSchedina = 0;                  // "Marginesin"
    double MargineSuperioreSchedina = 0;                 // "Marginesup"
    // "Sfondo=<flag>,<colour>"
    bool VisualizzaImmagine = false;                     // check mark of mnuSfondo ("Visualizza Immagine")
    int32_t ColoreSfondo = ColoreSfondoIniziale;         // main window background colour
    std::string ImpostazioneSfondo;                      // "<0|1>,<colour>", recomputed on every line read
    std::array<std::string, NumeroPremi> TabellaPremi;   // "Premio0".."Premio5", as written ("11,23")
    // Whether the file held "Ritenuta" and "Premio0".."Premio5": a value never set counts
    // as 0, where one written empty is no number.
    bool RitenutaImpostata = false;
    std::array<bool, NumeroPremi> PremiImpostati{};
    std::string MostraTestoScorrevole;                   // "TipOfTheDay", "1" shows the help line
    std::string ImpostazioneBackup;                      // "Backup", "1" runs the automatic backup
    double CostoColonnaSuper = 0;                        // "Costocolonna", euro cents
    std::string EstrazioniSpoglio;                       // "Spoglio", as written
    int16_t IntervalloRicercaSuper = 0;                  // "Ritardatari"
    std::string PuntoSchedinaSuper;                      // "SuperPunto", as written
    std::string MargineSuperioreSuper;                   // "Margine2sup", as written
    std::string MargineSinistroSuper;                    // "Margine2sin", as written
    std::string NomeRicevitoria;                         // "Ricevitoria"
    std::string PercorsoImmagine;                        // "Immagine", empty = built-in picture
    std::string PuntoSchedinaDieci;                      // "10Punto", as written
    std::string MargineSuperioreDieci;                   // "Margine210sup", as written
    double MargineSinistroDieci = 0;                     // "Margine210sin"
    std::string ServerAggiornamento;                     // "ServerAggiornamento": base address of the
                                                         // archive update server, empty = none

    friend bool operator==(const Impostazioni&, const Impostazioni&) = default;
};

struct EsitoLettura {
    int errori = 0;                      // one "Errore nel file Quendrix.ini" each
    bool fileMancante = false;           // the file could not be opened: reading ended at once
    std::vector<std::size_t> righeErrate;  // 1-based numbers of the faulty lines
};

// Applies the text of a settings file to `imp`. Each line is tested against every key in
// turn; a value that cannot be converted counts one error for its line and leaves that
// member unchanged, and reading goes on. PercorsoImmagine is emptied first.
EsitoLettura CaricaIni(std::string_view testoFile, Impostazioni& imp);

// Reads the settings file at `percorso`. When it is missing or cannot be read, PercorsoImmagine
// is emptied, one error is counted, fileMancante is set and nothing else changes. The file is
// never created.
EsitoLettura CaricaIniDaFile(const std::string& percorso, Impostazioni& imp);

// Number conversions shared by the readers of settings values.
// Leading number of `testo` (blanks skipped, optional sign, digits, optional "," or "."
// and decimals); reading stops at the first other character; 0 when there is none.
double LeggiNumero(std::string_view testo);
// Leading whole number (digits only, optional sign); 0 when there is none. Saturates at
// the limits of int64_t.
int64_t LeggiIntero(std::string_view testo);
// The whole text (surrounding blanks allowed) as a number with "," or "." as the
// decimal separator; nullopt when it is not one.
std::optional<double> ConvertiNumero(std::string_view testo);
// Payout of a TabellaPremi entry ("11,23" -> 11.23, "250" -> 250, "" -> 0).
inline double ValorePremio(const std::string& premio) { return LeggiNumero(premio); }
// Decimal text without locale: whole values without decimals (-25, 60), others with ","
// as the separator and no trailing zeros (11,23).
std::string TestoNumero(double valore);

// Rewrites one key of the settings file: each line beginning with `chiave` keeps the key and
// the one character after it (the separator, normally "=") and takes `valore` after them, so
// "Backupxyz=5" becomes "Backupx" + valore; a line that is the key alone gets "=" + valore.
// Every other line stays byte for byte with its own line end; a last line without one gets
// CRLF. The file is replaced through SostituisciFile. Returns false, touching nothing, when
// the settings file does not exist. Throws ErroreFile when it cannot be read or replaced (the
// old file is then kept).
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
bool RiscriviChiave(const std::string& percorsoIni, std::string_view chiave, std::string_view valore,
                    std::string* avviso = nullptr);

// Options rewrite. Each line beginning with one of the keys of `valori` (the longest such key)
// keeps the key and the one character after it (normally "=") and takes the value; a line
// that is the key alone becomes key "=" value. The first "[Web]" line is
// kept and followed by one "Link=" line per entry of `link` (at most 100); every old "Link"
// line is dropped; every other line is kept with its line end, and a last line without one
// gets CRLF. Keys of `valori` that the
// text lacks are added as "key=value" lines before the "[Web]" line; a missing "[Web]" line
// is added at the end with its links. New lines end in CRLF. Returns the new text.
std::string RiscriviImpostazioni(std::string_view testoFile,
                                 const std::vector<std::pair<std::string, std::string>>& valori,
                                 const std::vector<std::string>& link);

// Whether the settings text has a "[Web]" line (the line the links follow).
bool HaRigaWeb(std::string_view testoFile);

// The keys the options window writes, with their values from `imp`, in file order:
// Ritenuta, EstrazioneIniziale, Sfondo, Premio0..5, Punto, Orientamentos, Marginesin,
// Marginesup, Costocolonna, Spoglio, Ritardatari, SuperPunto, Margine2sup, Margine2sin,
// Ricevitoria, 10Punto, Margine210sup, Margine210sin.
std::vector<std::pair<std::string, std::string>> ValoriOpzioni(const Impostazioni& imp);

// The values of a new settings file for an archive of `numeroEstrazioni` draws: the options
// window's defaults, the search range on the last 104 draws, picture shown, help line on,
// automatic backup off, empty agency name, built-in picture, empty web addresses, no
// update server.
Impostazioni ImpostazioniPredefinite(int32_t numeroEstrazioni);
// The complete default settings file (CRLF) holding ImpostazioniPredefinite. The menu-driven
// keys TipOfTheDay, Backup and Immagine follow the prizes; ServerAggiornamento, which no
// window edits, follows the options and is carried unchanged by the options rewrite.
std::string TestoIniPredefinito(int32_t numeroEstrazioni);

// Start of the search range to use at start-up: a stored start within 1..N is kept; 0 (missing
// key) gives the last 104 draws (N-103, at least 1); anything else outside 1..N is clamped into
// it. With an empty archive (N < 1) the result is 1.
int32_t InizioIntervalloValido(int32_t memorizzato, int32_t numeroEstrazioni);

}  // namespace qn
