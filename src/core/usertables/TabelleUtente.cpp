#include "usertables/TabelleUtente.h"

#include "common/File.h"

namespace qn {

namespace {
bool Intestazione(const std::string& riga) { return !riga.empty() && riga.front() == '>'; }
}  // namespace

std::vector<std::string> NomiTabelle(std::string_view testoFile) {
    std::vector<std::string> nomi;
    for (const std::string& riga : DividiRighe(testoFile))
        if (Intestazione(riga)) nomi.push_back(riga.substr(1));
    return nomi;
}

std::optional<std::vector<std::string>> GruppiTabella(std::string_view testoFile, std::string_view nome) {
    std::optional<std::vector<std::string>> gruppi;
    for (const std::string& riga : DividiRighe(testoFile)) {
        if (!gruppi) {
            if (Intestazione(riga) && std::string_view(riga).substr(1) == nome) gruppi.emplace();
            continue;
        }
        if (Intestazione(riga)) break;
        if (gruppi->size() < MassimoGruppiTabella) gruppi->push_back(riga);
    }
    return gruppi;
}

}  // namespace qn
