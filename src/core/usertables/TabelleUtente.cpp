/*
 * Works on the whole text of the tables file in memory: each function takes content and returns
 * names, lines or new content, so loading and saving stay with the caller. Stored text is
 * Windows-1252 and is converted only to compare or return it. Blocks are found by scanning lines
 * from the top, so the first of two equal headers wins.
 */
#include "usertables/TabelleUtente.h"

#include "common/File.h"
#include "common/Testo.h"

namespace qn {

namespace {

bool Intestazione(std::string_view riga) { return !riga.empty() && riga.front() == '>'; }
bool Intestata(std::string_view riga, std::string_view nome) {
    return Intestazione(riga) && DaWindows1252(riga.substr(1)) == nome;
}
void Riga(std::string& testo, std::string_view riga) {
    testo += riga;
    testo += "\r\n";
}

}  // namespace

std::vector<std::string> NomiTabelle(std::string_view testoFile) {
    std::vector<std::string> nomi;
    for (const std::string& riga : DividiRighe(testoFile))
        for (std::size_t p = riga.find('>'); p != std::string::npos; p = riga.find('>', p + 1))
            nomi.push_back(DaWindows1252(std::string_view(riga).substr(p + 1)));
    return nomi;
}

std::optional<std::vector<std::string>> RigheTabella(std::string_view testoFile, std::string_view nome) {
    std::optional<std::vector<std::string>> righe;
    for (const std::string& riga : DividiRighe(testoFile)) {
        if (!righe) {
            if (Intestata(riga, nome)) righe.emplace();
            continue;
        }
        // Stops even at a header with the same name, so a table exported twice is not merged.
        if (Intestazione(riga)) break;
        righe->push_back(DaWindows1252(riga));
    }
    return righe;
}

std::optional<std::vector<std::string>> GruppiTabella(std::string_view testoFile, std::string_view nome) {
    auto gruppi = RigheTabella(testoFile, nome);
    // Without the size test, resize would pad a shorter table with empty lines up to the limit.
    if (gruppi && gruppi->size() > MassimoGruppiTabella) gruppi->resize(MassimoGruppiTabella);
    return gruppi;
}

std::string BloccoTabella(const FormazioneUtente& f) {
    std::string blocco;
    Riga(blocco, ">" + AWindows1252(f.nome));
    // Free places close up: " 5 12", "", " 7" gives two lines.
    for (const std::string& s : f.serie)
        if (!s.empty()) Riga(blocco, AWindows1252(s));
    return blocco;
}

std::string ConTabellaEsportata(std::string_view testoFile, const FormazioneUtente& f) {
    std::string testo(testoFile);
    if (!testo.empty() && testo.back() != '\n') testo += "\r\n";
    return testo + BloccoTabella(f);
}

TabelleRiorganizzate RiorganizzaTabelle(std::string_view testoFile, const std::vector<std::string>& nomi) {
    const std::vector<std::string> righe = DividiRighe(testoFile);
    TabelleRiorganizzate r;
    for (const std::string& nome : nomi) {
        std::size_t i = 0;
        while (i < righe.size() && !Intestata(righe[i], nome)) ++i;
        if (i == righe.size()) {
            r.mancanti.push_back(nome);
            continue;
        }
        // Copied as stored, with no conversion; blocks not named in `nomi` are dropped.
        Riga(r.testo, righe[i]);
        // Steps past the header first, or the loop would end on it at once.
        for (++i; i < righe.size() && !Intestazione(righe[i]); ++i) Riga(r.testo, righe[i]);
    }
    return r;
}

}  // namespace qn
