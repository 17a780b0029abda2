#pragma once
// File access shared by the whole program.
//
// Readers never create a missing file. Every rewrite of a user file goes through
// SostituisciFile / SostituisciFiles: the new content is written to a fresh temporary
// file in the same folder, flushed to disk and renamed over the old one, so a crash
// or failure at any step leaves either the old file or the new one, never a broken one.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn {

class ErroreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool EsisteFile(const std::string& percorso);
// Size in bytes; nullopt when the file does not exist.
std::optional<std::uintmax_t> DimensioneFile(const std::string& percorso);

// Whole content in one open, one read, one close. A missing file reads as empty.
std::string LeggiTutto(const std::string& percorso);
// Bytes [scarto, scarto + quanti) in one open, one read, one close; shorter at the end of file.
std::string LeggiBlocco(const std::string& percorso, std::uintmax_t scarto, std::size_t quanti);
// Writes `dati` at `scarto`, creating the file when missing; flushes before closing.
void ScriviBlocco(const std::string& percorso, std::uintmax_t scarto, std::string_view dati);

// Replaces `percorso` with `contenuto` (see above). Throws ErroreFile; on failure the
// old file is untouched and no temporary file is left behind.
void SostituisciFile(const std::string& percorso, std::string_view contenuto);

// Replaces several files together: all new contents are written and flushed first,
// then each old file is set aside and the new one moved in. If any step fails, the
// files already replaced are put back, so the set stays in step: all old or all new.
void SostituisciFiles(const std::vector<std::pair<std::string, std::string>>& files);

// Test hook: called with the name of each step of a replacement ("scritto", "sostituito");
// a hook that throws simulates a failure at that step.
void ImpostaPuntoGuasto(std::function<void(std::string_view passo)> hook);

// Splits text into lines, dropping "\n" / "\r\n" endings.
std::vector<std::string> DividiRighe(std::string_view testo);

}  // namespace qn
