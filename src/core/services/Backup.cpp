#include "services/Backup.h"

#include <filesystem>

#include "common/File.h"

namespace qn {
namespace fs = std::filesystem;

std::string NomeCartellaBackup(const Data& d) {
    return std::to_string(d.Giorno) + "_" + std::to_string(d.Mese) + "_" + std::to_string(d.Anno) + "_BK";
}

std::string EseguiBackupAutomatico(const std::string& cartellaArchivio, const std::string& cartellaBackup,
                                   const Data& ultima) {
    const fs::path dest = fs::path(cartellaBackup) / NomeCartellaBackup(ultima);
    std::error_code ec;
    fs::create_directories(dest, ec);
    if (ec) throw ErroreFile("Impossibile creare la cartella di backup " + dest.string() + ": " + ec.message());
    for (const auto& voce : fs::directory_iterator(cartellaArchivio)) {
        if (!voce.is_regular_file()) continue;
        // Each copy replaces its old one whole, never leaving a half-written file.
        SostituisciFile((dest / voce.path().filename()).string(), LeggiTutto(voce.path().string()));
    }
    return dest.string();
}

}  // namespace qn
