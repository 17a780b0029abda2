#pragma once
// Helpers shared by the engine tests.

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "PercorsiProva.h"
#include "common/File.h"

namespace qntest {

// A fresh folder under the system's temporary folder (or under `base`), removed at the end.
class CartellaTemporanea {
public:
    explicit CartellaTemporanea(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::random_device rd;
        percorso_ = base / ("qn-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaTemporanea() {
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    std::string str() const { return percorso_.string(); }
    std::string operator/(const std::string& nome) const { return (percorso_ / nome).string(); }

private:
    std::filesystem::path percorso_;
};

inline std::string CartellaDati() { return PercorsoDati(); }

// Where a test that syncs thousands of small folders works: a file system in memory when
// the system has one, where a sync costs nothing; the temporary folder otherwise.
inline std::filesystem::path CartellaInMemoria() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

// What a folder holds: each entry's name and content, hidden entries included; a symbolic
// link by its target, a folder and anything else by a mark of its own.
using Insieme = std::map<std::string, std::string>;
inline Insieme ContenutoCartella(const std::string& cartella) {
    namespace fs = std::filesystem;
    Insieme c;
    for (const auto& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (fs::is_symlink(e.symlink_status())) c[nome] = "<collegamento " + fs::read_symlink(e.path()).string() + ">";
        else if (fs::is_directory(e.symlink_status())) c[nome] = "<cartella>";
        else if (fs::is_regular_file(e.symlink_status())) c[nome] = qn::LeggiTutto(e.path().string());
        else c[nome] = "<altro>";
    }
    return c;
}

}  // namespace qntest
