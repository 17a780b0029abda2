#pragma once
// The system data shipped in the program folder, built from the project's block texts
// (data/sistemi): "Impostazioni\Immediati" from every "*-immediati.txt" (the SuperEnalotto
// blocks and those of any other builder), "Impostazioni\Riduttore" from
// "superenalotto-ridotti.txt". The block texts have the layout of the immediate file (name
// line, one column a line, "***"); the reduced blocks are named by their entry text.

#include <string>
#include <string_view>
#include <vector>

#include "systems/FileRiduttore.h"

namespace qn {

inline constexpr const char* FileRidottiSuper = "superenalotto-ridotti.txt";

// The block texts of the immediate systems in a data folder, sorted by file name.
std::vector<std::string> TestiImmediati(const std::string& cartellaSistemi);

// "Impostazioni\Immediati" from block texts: every block, in order, with CR LF lines.
std::string ImmediatiDaTesti(const std::vector<std::string>& testi);

// The reduced blocks of a block text; throws ErroreDatiSistema on a name that is not a
// reduced entry or a line that is not six positions below 100.
std::vector<BloccoRiduttore> BlocchiRidottiDaTesto(std::string_view testo);

// "Impostazioni\Riduttore" from the block text.
std::string RiduttoreDaTesto(std::string_view testo);

// Brings "Impostazioni\Immediati" and "Impostazioni\Riduttore" of the program folder up to
// date with the block texts (services/FileForniti.h: a copy changed by hand is kept aside).
// Returns what was written: the copies kept aside, each with the file it was, then the
// files.
std::vector<std::string> ScriviDatiSistemi(const std::string& cartellaSistemi, const std::string& cartellaProgramma);

}  // namespace qn
