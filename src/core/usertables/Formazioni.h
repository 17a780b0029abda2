#pragma once
// The user formations file "Impostazioni/Formazioni": one codec for every reader and
// for the table manager, the only writer.
//
// The file is a row of 1204-byte slots. A slot holds, from its first byte, the table's
// name and then its 300 series places, each a 16-bit little-endian length followed by
// that many Windows-1252 bytes; the rest of the slot is filler. The 301 lengths take 602
// bytes, so name and series together hold at most 602 characters. A series text is its
// numbers in decimal, each after one blank (" 5 12 33"); an empty text is a free place.
// The tables are the slots before the first slot with an empty name.
//
// Reading never creates the file: a missing file holds no slot. A length running past
// its slot, or a last slot cut short, makes the file damaged: it is reported and never
// rewritten. Every change builds the whole new file in memory and replaces the old one
// through the safe replace (common/File.h), so a failure at any step leaves the old file.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr std::string_view FileFormazioni = "Impostazioni/Formazioni";
inline constexpr int DimensioneRecordFormazione = 1204;
inline constexpr int SeriePerFormazione = 300;
// Characters of name and series that fit a slot beside the 301 lengths.
inline constexpr int CaratteriPerFormazione = DimensioneRecordFormazione - 2 * (SeriePerFormazione + 1);
inline constexpr int NumeriPerSerieFormazione = 20;

inline constexpr std::string_view MessaggioFormazioniDanneggiate =
    "Il file delle formazioni è mancante oppure è stato danneggiato";
inline constexpr std::string_view MessaggioErroreSalvataggio = "Errore nel salvataggio dei dati";

struct FormazioneUtente {
    std::string nome;                // UTF-8
    std::vector<std::string> serie;  // the series places in order, empty ones included (300 when read)
    friend bool operator==(const FormazioneUtente&, const FormazioneUtente&) = default;
};

// Every slot, in file order. `danneggiato` is set when a slot cannot be read (a text
// running beyond its slot, or a last slot shorter than 1204 bytes); the slots before it
// are returned.
std::vector<FormazioneUtente> DecodificaFormazioni(std::string_view dati, bool* danneggiato = nullptr);

// The same from a file, read in one pass; a missing file holds no slot and is not
// created. An unreadable file counts as damaged.
std::vector<FormazioneUtente> LeggiFormazioni(const std::string& percorso, bool* danneggiato = nullptr);

// Number of tables: the slots before the first one whose name is empty.
int NumeroTabelle(const std::vector<FormazioneUtente>& slot);

// The 1204 bytes of a slot; nullopt when the record does not fit (more than 602
// characters, or more than 300 series places).
std::optional<std::string> CodificaFormazione(const FormazioneUtente& f);

// A failure of the formations file that the user is told about; what() is the message.
class ErroreFormazioni : public std::runtime_error {
public:
    enum class Tipo {
        Danneggiato,  // the file cannot be read as slots: it is left alone
        NonEntra,     // a record would not fit its slot: nothing is written
        Avviso,       // a refused request (a name, a missing table): nothing is written
    };
    ErroreFormazioni(Tipo tipo, std::string_view messaggio) : std::runtime_error(std::string(messaggio)), tipo_(tipo) {}
    Tipo tipo() const { return tipo_; }

private:
    Tipo tipo_;
};

// Every slot of the file; throws ErroreFormazioni(Danneggiato) when it is damaged or
// unreadable. A missing file gives no slot.
std::vector<FormazioneUtente> CaricaFileFormazioni(const std::string& percorso);
// The file's new content; throws ErroreFormazioni(NonEntra) when a record does not fit.
std::string CodificaFormazioni(const std::vector<FormazioneUtente>& slot);
// Replaces the file with `slot`, all records checked first: throws ErroreFormazioni
// (NonEntra) before anything is written, ErroreFile when the replace fails (the old file
// stays).
// When the change is in but the tidying up after the write failed, `avviso` (if given)
// receives the cause.
void ScriviFileFormazioni(const std::string& percorso, const std::vector<FormazioneUtente>& slot,
                          std::string* avviso = nullptr);

// ---- names and series

// Names compared as the table manager compares them: letter case ignored.
bool StessoNome(std::string_view a, std::string_view b);
inline constexpr std::string_view MessaggioNomeConMaggiore = "Il nominativo non può contenere il carattere >";
inline constexpr std::string_view MessaggioNomePresente = "Attenzione: Il nominativo inserito\nè gia presente in Archivio";

// The series text of numbers: " n" for each, in the order given.
std::string TestoSerieFormazione(const std::vector<int>& numeri);
// The series places of a table that hold a series, in order.
std::vector<std::string> SerieDellaFormazione(const FormazioneUtente& f);

// ---- the changes of the table manager. Each takes every slot of the file and gives the
// new ones; none writes. Operations by name act on every slot bearing exactly that name.

// A new table after the last one (in the first empty-named slot, or a new slot).
// Refuses ">" in the name, a name already present (letter case ignored), and a record
// that does not fit (ErroreFormazioni with the message to show).
std::vector<FormazioneUtente> ConNuovaTabella(std::vector<FormazioneUtente> slot, const std::string& nome,
                                              const std::vector<std::string>& serie);
// Every slot named `vecchio` takes the name `nuovo`. Refuses ">" and a name that another
// table already bears (letter case ignored).
std::vector<FormazioneUtente> ConNomeCambiato(std::vector<FormazioneUtente> slot, const std::string& vecchio,
                                              const std::string& nuovo);
// In every slot named `nome`, the first free place receives `testo`; a slot with no
// free place stays as it was.
std::vector<FormazioneUtente> ConSerieAggiunta(std::vector<FormazioneUtente> slot, const std::string& nome,
                                               const std::string& testo);
// The series of the table `nome` as the manager lists them (every slot of that name in
// turn); `indice` (from 0) is taken out and every slot of that name is rewritten with
// the series left, packed from place 1.
std::vector<FormazioneUtente> ConSerieTolta(std::vector<FormazioneUtente> slot, const std::string& nome,
                                            std::size_t indice);
// Every slot named `nome` removed; the others keep their order.
std::vector<FormazioneUtente> SenzaTabella(std::vector<FormazioneUtente> slot, const std::string& nome);

// ---- series typed in answer to the input boxes

// The count of numbers of a series: whole numbers 1 to 20 written in digits (blanks
// around allowed). nullopt with the message to show otherwise; an empty answer ends
// the input and is told apart by the caller.
struct RispostaNumero {
    std::optional<int> valore;
    std::string_view messaggio;
};
inline constexpr std::string_view MessaggioValoreNumerico = "Inserire un valore numerico";
inline constexpr std::string_view MessaggioMassimo20Numeri = "Inserire massimo 20 numeri";
inline constexpr std::string_view MessaggioValoreValido = "Inserire un valore numerico valido";
inline constexpr std::string_view MessaggioNumeroRipetuto = "Numero già inserito nella serie";
RispostaNumero LeggiQuantiNumeri(std::string_view risposta);
// A number of the series: a whole number 1 to 90 in digits, not among `giaInseriti`.
RispostaNumero LeggiNumeroSerie(std::string_view risposta, const std::vector<int>& giaInseriti);

}  // namespace qn
