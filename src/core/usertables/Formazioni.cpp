#include "usertables/Formazioni.h"

#include <cstdint>

#include "common/File.h"
#include "common/Testo.h"

namespace qn {

std::vector<FormazioneUtente> DecodificaFormazioni(std::string_view dati, bool* danneggiato) {
    if (danneggiato) *danneggiato = false;
    std::vector<FormazioneUtente> formazioni;
    for (std::size_t inizio = 0; inizio < dati.size(); inizio += DimensioneRecordFormazione) {
        std::string slot(dati.substr(inizio, DimensioneRecordFormazione));
        slot.resize(DimensioneRecordFormazione, '\0');
        int pos = 0;
        bool integro = true;
        auto testo = [&]() -> std::string {
            if (!integro || pos + 2 > DimensioneRecordFormazione) {
                integro = false;
                return {};
            }
            const auto lunghezza = static_cast<int16_t>(static_cast<uint8_t>(slot[pos]) |
                                                        (static_cast<uint8_t>(slot[pos + 1]) << 8));
            pos += 2;
            if (lunghezza < 0 || pos + lunghezza > DimensioneRecordFormazione) {
                integro = false;
                return {};
            }
            std::string byte = slot.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(lunghezza));
            pos += lunghezza;
            return DaWindows1252(byte);
        };
        FormazioneUtente f;
        f.nome = testo();
        for (int i = 0; i < SeriePerFormazione; ++i) f.serie.push_back(testo());
        if (!integro) {
            if (danneggiato) *danneggiato = true;
            break;
        }
        formazioni.push_back(std::move(f));
    }
    return formazioni;
}

std::vector<FormazioneUtente> LeggiFormazioni(const std::string& percorso, bool* danneggiato) {
    std::string dati;
    try {
        dati = LeggiTutto(percorso);
    } catch (const ErroreFile&) {
        if (danneggiato) *danneggiato = true;
        return {};
    }
    return DecodificaFormazioni(dati, danneggiato);
}

}  // namespace qn
