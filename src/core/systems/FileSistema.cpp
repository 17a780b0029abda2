#include "systems/FileSistema.h"

#include <algorithm>
#include <filesystem>

#include "common/File.h"
#include "common/Righe.h"

namespace qn {
namespace fs = std::filesystem;

void PerOgniRigaSistema(std::string_view testo, std::span<const std::string_view> chiavi,
                        const std::function<bool(std::size_t chiave, std::string_view valore)>& riga) {
    PerOgniRiga(testo, [&](std::string_view r, std::size_t) {
        // The keys end with "=" and none begins another, so at most one matches.
        std::size_t chiave = NessunaChiave;
        for (std::size_t k = 0; k < chiavi.size(); ++k)
            if (r.starts_with(chiavi[k])) {
                chiave = k;
                r.remove_prefix(chiavi[k].size());
                break;
            }
        return riga(chiave, r);
    });
}

std::string ScriviRigheSistema(std::span<const std::pair<std::string_view, std::string>> righe) {
    std::string t;
    for (const auto& [chiave, valore] : righe) {
        t += chiave;
        t += valore;
        t += "\r\n";
    }
    return t;
}

std::string ListaValori(std::span<const uint8_t> valori) {
    std::string t;
    for (uint8_t v : valori) t += std::to_string(v) + '-';
    return t;
}

std::vector<long long> ValoriLista(std::string_view valore) {
    std::vector<long long> valori;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = valore.find('-', inizio)) != std::string_view::npos; inizio = fine + 1) {
        std::size_t i = inizio;
        while (i < fine && valore[i] == ' ') ++i;
        long long n = 0;
        for (; i < fine && valore[i] >= '0' && valore[i] <= '9'; ++i)
            n = std::min<long long>(n * 10 + (valore[i] - '0'), 1'000'000);
        valori.push_back(n);
    }
    return valori;
}

std::string LeggiFileSistema(const std::string& percorso) {
    std::error_code ec;
    const fs::file_status stato = fs::status(percorso, ec);
    if (!fs::exists(stato)) throw ErroreFile("Il file " + percorso + " non esiste");
    if (!fs::is_regular_file(stato)) throw ErroreFile(percorso + " non è un file");
    auto troppoGrande = [&](std::uintmax_t byte) {
        return ErroreFile("Il file " + percorso + " è troppo grande: " + std::to_string(byte) + " byte, al più " +
                          std::to_string(LimiteFileSistema));
    };
    const std::uintmax_t dimensione = DimensioneFile(percorso).value_or(0);
    if (dimensione > LimiteFileSistema) throw troppoGrande(dimensione);
    // One byte more than the limit tells a file that grew while it was read.
    std::string dati = LeggiBlocco(percorso, 0, static_cast<std::size_t>(LimiteFileSistema) + 1);
    if (dati.size() > LimiteFileSistema) throw troppoGrande(dati.size());
    return dati;
}

std::string Citazione(std::string_view testo, std::size_t quanti) {
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // A character begins at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) continue;
        if (caratteri++ == quanti) return std::string(testo.substr(0, i)) + "...";
    }
    return std::string(testo);
}

void SalvaFileSistema(const std::string& percorso, std::string_view testo, std::string* avviso) {
    ModificaEseguita fatto = SostituisciFile(percorso, testo);
    if (avviso) *avviso = std::move(fatto.avviso);
}

}  // namespace qn
