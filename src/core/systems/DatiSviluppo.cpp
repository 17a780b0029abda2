#include "systems/DatiSviluppo.h"

#include <filesystem>
#include <map>

#include "common/File.h"
#include "systems/FileImmediati.h"

namespace qn {

DatiSviluppo::DatiSviluppo(std::string cartella) : cartella_(std::move(cartella)) {}

std::shared_ptr<DatiSviluppo> DatiSviluppo::Di(const std::string& cartella) {
    static std::mutex blocco;
    static std::map<std::string, std::shared_ptr<DatiSviluppo>> perCartella;
    std::lock_guard<std::mutex> l(blocco);
    auto& d = perCartella[cartella];
    if (!d) d = std::make_shared<DatiSviluppo>(cartella);
    return d;
}

namespace {

// The whole file; a missing file, a folder in its place or a read error is an error of
// the data, never a file created or an empty system.
std::string LeggiDati(const std::string& cartella, const char* nome) {
    const std::string percorso = (std::filesystem::path(cartella) / "Impostazioni" / nome).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(percorso, ec))
        throw ErroreDatiSistema(std::string("file dei sistemi mancante: Impostazioni\\") + nome);
    try {
        return LeggiTutto(percorso);
    } catch (const std::exception& e) {
        throw ErroreDatiSistema(std::string("file dei sistemi illeggibile: Impostazioni\\") + nome + ": " + e.what());
    }
}

}  // namespace

std::shared_ptr<const std::string> DatiSviluppo::Immediati() {
    std::lock_guard<std::mutex> l(blocco_);
    if (!immediati_) immediati_ = std::make_shared<const std::string>(LeggiDati(cartella_, "Immediati"));
    return immediati_;
}

std::shared_ptr<const IndiceRiduttore> DatiSviluppo::Riduttore() {
    std::lock_guard<std::mutex> l(blocco_);
    if (!riduttore_)
        riduttore_ = std::make_shared<const IndiceRiduttore>(LeggiDati(cartella_, "Riduttore"));
    return riduttore_;
}

}  // namespace qn
