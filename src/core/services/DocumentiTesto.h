#pragma once
// Text documents: how a file's bytes become the text of a document window and back, and
// the fixed texts of the document commands.
//
// A file is read as UTF-8 when its bytes are valid UTF-8, otherwise as Windows-1252; it is
// written back in the encoding it was read in, with the line ends it had, and one final
// line end added only when the text lacks it, so saving and reopening never grows a file.
// A new document, and a file with no line end in it, get the CR LF of the program's text
// files.

#include <cstdint>
#include <string>
#include <string_view>

namespace qn {

// Files larger than this are not opened as documents.
inline constexpr std::uintmax_t LimiteFileTesto = 65000;

inline constexpr std::string_view TestoFileTroppoGrande = "Il File è troppo grande,usare un'altro programma di testo";
inline constexpr std::string_view TestoImpossibileAprire = "Impossibile Aprire il File: ";
inline constexpr std::string_view TestoImpossibileSalvare = "Impossibile salvare o modificare il file";
// After a failed save while the program must end: the text would go with its window.
inline constexpr std::string_view TestoNonSalvatoFineForzata =
    "Il testo non è stato salvato e andrebbe perso alla chiusura del programma: scegliere un altro file in cui "
    "salvarlo, oppure rispondere No per chiudere senza salvare";
// Proposed names: by "Salva Come..." and the toolbar, and by the save question on closing.
inline constexpr std::string_view NomePropostoSalvaCome = "SenzaNome.txt";
inline constexpr std::string_view NomePropostoChiusura = "Senzanome.txt";

enum class CodificaTesto { Utf8, Windows1252 };

struct DocumentoTesto {
    std::string testo;                          // UTF-8, lines separated by "\n"
    CodificaTesto codifica = CodificaTesto::Utf8;
    std::string fineRiga = "\r\n";              // "\r\n", "\n" or "\r": the first the file used
};

bool Utf8Valido(std::string_view byte);

// The document held in a file's bytes.
DocumentoTesto LeggiDocumento(std::string_view byte);

// The bytes that store `testo` (UTF-8, "\n" between lines): the document's line end in
// place of every "\n", one more line end at the end when the text is not empty and does
// not end with one, in the document's encoding. When the text holds a character that
// Windows-1252 cannot write, the document is written (and from then on kept) in UTF-8,
// so nothing typed is lost: `codifica` says which encoding was used.
std::string ScriviDocumento(std::string_view testo, CodificaTesto& codifica, std::string_view fineRiga);

// "SenzaNome:" followed by the slot number.
std::string DidascaliaNuovoTesto(int slot);
// A document is untitled when its caption begins with "SenzaNome" (case counts).
bool TestoSenzaNome(std::string_view didascalia);
// "Il testo in [" caption "] è cambiato.", a line feed and a carriage return (in this order),
// then "Vuoi salvare i cambiamenti?".
std::string DomandaTestoCambiato(std::string_view didascalia);

}  // namespace qn
