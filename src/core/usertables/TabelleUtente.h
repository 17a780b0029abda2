#pragma once
// The exported user tables file "Impostazioni/Tabelle": the tables of the main menu's
// "Tabelle Utente", read at start-up and when an entry is chosen, written by the export
// of the table manager and by the organiser.
//
// Format: Windows-1252 text, lines ended by CR LF. A line ">" followed by a name starts
// a table; every following line, up to the next line beginning with ">" or the end of
// the file, is one series of that table as stored in the formations file (" n n n").
// The same name may head more than one block (a table exported twice). A missing file
// means that no table is exported; readers never create it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "usertables/Formazioni.h"

namespace qn {

// Tables file, relative to the program folder.
inline constexpr std::string_view FileTabelle = "Impostazioni/Tabelle";
inline constexpr std::size_t MassimoGruppiTabella = 300;

// The entries of the menu "Tabelle Utente", in file order (duplicates kept), UTF-8: for
// every ">" of every line, the rest of that line after it. A header ">A>B" thus gives
// "A>B", the table's name, and "B", which names no table unless a line ">B" heads one.
// Lines may end in "\n" or "\r\n".
std::vector<std::string> NomiTabelle(std::string_view testoFile);

// Every line of the first table named exactly `nome` (UTF-8), in file order; nullopt
// when no table has that name. A table whose header is directly followed by another
// header has no lines.
std::optional<std::vector<std::string>> RigheTabella(std::string_view testoFile, std::string_view nome);
// The same cut to its first MassimoGruppiTabella lines.
std::optional<std::vector<std::string>> GruppiTabella(std::string_view testoFile, std::string_view nome);

// The block of a table: ">" and its name, then every series place that holds a series,
// in order; each line ended by CR LF, in Windows-1252.
std::string BloccoTabella(const FormazioneUtente& f);
// The file with the table's block appended (a last line left without its ending gets
// one first, so the block always starts a line of its own).
std::string ConTabellaEsportata(std::string_view testoFile, const FormazioneUtente& f);

// The file the organiser writes: for every name of `nomi` in order, the first block
// headed by that name, copied line by line (a name listed twice gives its block twice).
// `mancanti` lists the names that head no block.
struct TabelleRiorganizzate {
    std::string testo;
    std::vector<std::string> mancanti;
};
TabelleRiorganizzate RiorganizzaTabelle(std::string_view testoFile, const std::vector<std::string>& nomi);

}  // namespace qn
