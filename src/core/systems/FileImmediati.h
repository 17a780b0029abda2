#pragma once
// "Impostazioni\Immediati": the immediate systems of the builders, shipped beside the
// program and only read. Text, one block per system: a line with the system's catalogue
// text, then one line per column with its forecast positions (1 = the smallest forecast
// number) in decimal, separated by single blanks, then a line "***". Lines end in CR LF.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "systems/Copertura.h"

namespace qn {

// A data file of the systems does not read as its format requires.
class ErroreDatiSistema : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BloccoImmediato {
    std::string nome;
    std::vector<ColonnaPosizioni> colonne;  // positions 1..n, as written
};

// The text of the file, blocks in the order given.
std::string TestoImmediati(const std::vector<BloccoImmediato>& blocchi);

// The block named `nome`, as a builder develops it: the first line equal to the name
// starts it, "***" (or the end of the text) ends it. nullopt when no line is the name.
// Every column line must hold `numeriColonna` positions from 1 to `numeri`, each in
// decimal and separated by single blanks; anything else throws ErroreDatiSistema.
std::optional<std::vector<ColonnaPosizioni>> LeggiBloccoImmediati(std::string_view testo, std::string_view nome,
                                                                  int numeri, int numeriColonna);

// Every block of the text, in file order, for the checks and the tools: a block is a name
// line, column lines and "***". Lines are only split into numbers here (any count, any
// value); what they must hold is checked by the caller. Text outside a block, or a block
// without "***", throws ErroreDatiSistema.
std::vector<BloccoImmediato> LeggiTuttiImmediati(std::string_view testo);

// Splits a column line: decimal numbers separated by single blanks, no leading or trailing
// blank. nullopt when the line is not of that form.
std::optional<ColonnaPosizioni> LeggiRigaPosizioni(std::string_view riga);

}  // namespace qn
