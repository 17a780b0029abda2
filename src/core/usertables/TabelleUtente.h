#pragma once
// The exported user tables file "Impostazioni/Tabelle", as read by the main menu.
//
// Format: a line ">" followed by a name starts a table; every following line, up to the
// next line beginning with ">" or the end of the file, is one group of numbers of that
// table (a series as text). A table holds at most 300 groups.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

// Tables file, relative to the program folder.
inline constexpr std::string_view FileTabelle = "Impostazioni/Tabelle";
inline constexpr std::size_t MassimoGruppiTabella = 300;

// Names of the tables in file order (duplicates kept): the rest of every line that
// begins with ">". Lines may end in "\n" or "\r\n".
std::vector<std::string> NomiTabelle(std::string_view testoFile);

// Groups of the first table named exactly `nome`, in file order and at most
// MassimoGruppiTabella of them (any further line of that table is left out);
// nullopt when no table has that name. A table whose header is directly followed by
// another header has no groups.
std::optional<std::vector<std::string>> GruppiTabella(std::string_view testoFile, std::string_view nome);

}  // namespace qn
