#pragma once
// The files the program supplies in its settings folder beside the user's own: the
// systems catalogues "Impostazioni/Immediati" and "Impostazioni/Riduttore". Every build
// brings them up to date with the ones it supplies; the user's archive, settings and
// tables are other files and are never touched.
//
// The folder keeps a record, "Forniti", of the content each file had when it was supplied
// (ImprontaContenuto). A build that supplies a file:
//  - writes it where it is missing;
//  - leaves it as it is when it supplies what it supplied the last time: a copy the user
//    changed since stays;
//  - otherwise replaces it: without a word when the file holds what was supplied the
//    last time (an older supplied version); when it holds anything else (changed by
//    hand, or a folder from before the record, where nobody can tell) the file is first
//    kept under a visible name ("Immediati.modificato", then "Immediati.modificato-2",
//    ...) and the record notes the copy, which the next start tells the user once.
// The files, the copies and the record change together, in one safe replace.
//
// The record is text, one line a file: "file", the file's name and its fingerprint, and
// one line a copy not yet told: "conservato", the file's name and the copy's; the fields
// are separated by TAB. A record that cannot be read as such counts as missing.

#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr std::string_view FileRegistroForniti = "Forniti";
inline constexpr std::string_view FinaleCopiaModificata = ".modificato";

struct FileFornito {
    std::string nome;  // in the folder
    std::string contenuto;
};

// A file found changed and kept aside under the name `copia` before its update.
struct CopiaConservata {
    std::string file, copia;
    bool operator==(const CopiaConservata&) const = default;
};

struct EsitoForniti {
    std::vector<std::string> scritti;          // the supplied files written, in the order given
    std::vector<CopiaConservata> conservati;   // the copies kept aside by this update
};

// Brings the files `files` of the folder `cartella` up to date (see above); the folder
// must exist. Throws ErroreFile when a file cannot be read or the replace fails: the
// folder is then as it was.
EsitoForniti AggiornaFileForniti(const std::string& cartella, const std::vector<FileFornito>& files);

// The copies the updates kept aside since the last start, as the start tells them, the
// files named from the program folder by way of `nomeCartella` ("Impostazioni"); empty
// when there is none. Once read they are taken off the record (through the safe
// replace), so that they are told once; a record that cannot be rewritten keeps them for
// the next start.
std::string AvvisoFileForniti(const std::string& cartella, const std::string& nomeCartella);

}  // namespace qn
