#pragma once
// Helpers shared by the engine tests.

#include <filesystem>
#include <random>
#include <string>

namespace qntest {

// A fresh folder under the system's temporary folder, removed at the end.
class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::random_device rd;
        percorso_ = std::filesystem::temp_directory_path() / ("qn-test-" + std::to_string(rd()) + std::to_string(rd()));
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

inline std::string CartellaDati() { return QN_DATA_DIR; }

}  // namespace qntest
