#pragma once
// Personal archives: draw archives of the user's own making, kept in the folder
// "Impostazioni" as NAME.arc files with the record layout of Lotto.dat (106-byte
// slots, no header). An archive holds the draws of the complete archive that passed a
// set of calendar filters, as drawn or with random numbers, and is written once, when
// it is created; afterwards it can only be deleted.
//
// The archive list pairs the name shown to the user with the file it stands for, so
// that an archive shown in capitals always opens its own file, whatever the case of
// the name on disk.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Record.h"
#include "common/Avanzamento.h"

namespace qn {

// ---------------------------------------------------------------- names and list

inline constexpr int LunghezzaMassimaNomeArchivio = 15;
inline constexpr std::string_view NomeArchivioCompleto = "COMPLETO";
inline constexpr std::string_view EstensioneArchivioPersonale = ".arc";

// Messages of the archive store.
inline constexpr std::string_view MessaggioNomeVuoto = "Inserire Nominativo archivio da creare";
inline constexpr std::string_view MessaggioNomeEsistente = "Nominativo già esistente";
inline constexpr std::string_view MessaggioNomeNonValido =
    "Nominativo non valido: usare da 1 a 15 lettere, cifre, spazi, \"-\" o \"_\", senza spazi iniziali o finali";
inline constexpr std::string_view MessaggioNessunaEstrazione =
    "Nessuna estrazione soddisfa i filtri impostati: l'archivio non è stato creato";
inline constexpr std::string_view MessaggioEliminaCompleto = "Impossibile eliminare l'Archivio COMPLETO";
inline constexpr std::string_view MessaggioEliminaInUso = "Impossibile eliminare l'archivio in uso";

// One item of the archive list.
struct VoceArchivio {
    std::string nome;      // as shown: "COMPLETO", or the file name upper-cased without ".arc"
    std::string percorso;  // the file it stands for (the complete archive's path for "COMPLETO")
    bool completo = false;
    friend bool operator==(const VoceArchivio&, const VoceArchivio&) = default;
};

// The folder of the personal archives: program folder & "/Impostazioni".
std::string CartellaArchiviPersonali(const std::string& cartellaProgramma);

// "COMPLETO" first, then one item per regular file "*.arc" (extension in any case) of
// `cartellaImpostazioni`, in the order of the names shown (upper-cased); a file named just
// ".arc" is skipped. A missing folder lists only "COMPLETO".
std::vector<VoceArchivio> ElencoArchivi(const std::string& cartellaImpostazioni, const std::string& percorsoArchivio);

// True for a name made of 1 to 15 letters (A-Z, a-z), digits, blanks, "-" and "_",
// neither beginning nor ending with a blank: such a name never leaves the folder.
bool NomeArchivioValido(std::string_view nome);

// The check of a name typed for a new archive: empty (or blanks only), already in the
// list without regard to case ("COMPLETO" included), or not valid. Returns the message
// to show, or an empty text when the name can be used.
std::string ControllaNomeArchivio(std::string_view nome, const std::vector<VoceArchivio>& elenco);

// The file of a new archive: folder & "/" & the name upper-cased & ".arc".
std::string PercorsoNuovoArchivio(const std::string& cartellaImpostazioni, std::string_view nome);

// The part of a path after its last separator ("/" or "\"), and the same without
// everything from its last "."; a leading separator or dot alone does not count.
// ".../Impostazioni/ESTATE.arc" gives "ESTATE.arc" and "ESTATE"; ".../Lotto.dat" "Lotto".
std::string NomeFile(std::string_view percorso);
std::string NomeFileSenzaEstensione(std::string_view percorso);

// True when the two paths name the same file (the same file on disk when both exist,
// else the same normalised path).
bool StessoArchivio(const std::string& a, const std::string& b);

// ---------------------------------------------------------------- archive in use

// The panel "Archivio in uso:", from the file the archive in use names.
struct DescrizioneArchivioInUso {
    std::string tipo;        // "PERSONALIZZATO" or "COMPLETO"
    std::string nome;        // "NOME : " & file name without extension, or "NOME : completo"
    std::string estrazioni;  // "Estrazioni: " & record count
    std::string periodo;     // "Dal d/m/y Al d/m/y"; empty for an archive without records
    int32_t quante = 0;
};
// A personal archive is told from the complete one by exact text comparison of paths.
DescrizioneArchivioInUso DescriviArchivioInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio);

// True when the file exists and holds at least one whole record: the only kind of
// archive that may become the archive in use.
bool ArchivioUtilizzabile(const std::string& percorso);

inline constexpr std::string_view MessaggioArchivioNonUtilizzabile = "L'archivio selezionato è vuoto o non esiste più";
// Why the archive of `voce` cannot become the archive in use beside a complete archive of
// `completo` draws, as the message to show: not ArchivioUtilizzabile
// (MessaggioArchivioNonUtilizzabile), or more draws than the complete archive, which no
// run over the archive in use reads ("Impossibile caricare l'archivio GRANDE: " and
// MotivoArchivioTroppoGrande). Empty when it can; always for the complete archive.
std::string ControllaArchivioDaCaricare(const VoceArchivio& voce, int32_t completo);

// Why an archive cannot be deleted, in this order: it is the complete archive, or it is
// the archive in use. Returns the message, or an empty text when it may be deleted.
std::string ControllaEliminazione(const VoceArchivio& voce, const std::string& percorsoArchivio,
                                  const std::string& percorsoInUso);
// Deletes the file of `voce` after ControllaEliminazione (asking the user is the
// caller's part). Throws ErroreArchivio with the message when refused, ErroreFile when
// the file cannot be removed.
void EliminaArchivioPersonale(const VoceArchivio& voce, const std::string& percorsoArchivio,
                              const std::string& percorsoInUso);

// ---------------------------------------------------------------- filters

// Calendar filters of a new archive. A filter whose "tutti" flag is set is off.
struct FiltriArchivio {
    int annoDal = 1871;  // first and last year, both included
    int annoAl = 9999;
    int parita = 0;      // 0 even and odd years, 1 even years only, 2 odd years only
    bool tuttiIndici = true;
    std::array<bool, 9> indici{};  // indici[k]: monthly index k + 1
    bool tuttiMesi = true;
    std::array<bool, 12> mesi{};   // mesi[k]: month k + 1
    bool tuttiGiorni = true;
    std::array<bool, 7> giorni{};  // giorni[k]: weekday k, 0 = Monday ... 6 = Sunday
};

// The draws (1-based indices, in archive order) of a snapshot of the whole complete
// archive that pass the filters. Inside the year range the monthly index of a draw is
// its place in the run of consecutive in-range draws that share its month number (the
// year is not compared), counted whether or not the other filters reject the draw;
// then come year parity, monthly index, month and weekday. One step of `av` per draw.
std::vector<int32_t> EstrazioniFiltrate(const Istantanea& archivio, const FiltriArchivio& filtri, Avanzamento& av);

// ---------------------------------------------------------------- random draws

// Uniform numbers 1..90 from a 64-bit Mersenne twister: seeded from the system's
// random device, or from a given seed (the same seed gives the same sequence).
class GeneratoreCasuale {
public:
    GeneratoreCasuale();
    explicit GeneratoreCasuale(uint64_t seme);
    double uniforme();  // 0 <= r < 1
    int numero();       // integer part of r * 90 + 1
private:
    std::mt19937_64 motore_;
};

// Replaces the numbers of every drawn wheel of `r` with five distinct random numbers
// 1..90 in drawn order; the date stays. A wheel is drawn anew until its five numbers
// differ; a wheel not drawn (0 in its places) keeps its zeros.
void RendiCasuale(RecordEstrazione& r, GeneratoreCasuale& generatore);

// ---------------------------------------------------------------- creation

// Writes the personal archive `percorso` with the draws of `archivio` that pass the
// filters, as drawn or (casuale) with random numbers, in one replacement of the whole
// file: an old file of that name is replaced only once the new one is complete. When no
// draw passes, nothing is written and 0 is returned. Returns the records written; when
// the file is written but something was left to tidy up afterwards, `avviso` (if given)
// receives the warning. Throws ErroreFile when the file cannot be written.
int32_t CreaArchivioPersonale(const std::string& percorso, const Istantanea& archivio,
                              const FiltriArchivio& filtri, bool casuale, GeneratoreCasuale& generatore,
                              Avanzamento& av, std::string* avviso = nullptr);  // one step per draw; a stop writes nothing

// ---------------------------------------------------------------- details report

// The details report of an archive, built in memory, one line per "\n": count, first and
// last date, years (even and odd), months covered, draws per weekday and per monthly
// index 1 to 9. The scan stops at a record whose day is 0. One step of `av` per draw.
std::string DettagliArchivio(const Istantanea& archivio, Avanzamento& av);

}  // namespace qn
