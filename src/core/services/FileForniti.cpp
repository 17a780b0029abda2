/*
 * Brings the supplied files of a folder up to date without losing what the user changed, and
 * reports the copies it kept. AggiornaFileForniti compares three things for each file: the
 * fingerprint in the record, the content now on disk and the content supplied. It only collects
 * the writes while it loops, then hands them over with the new record in a single replace.
 * AvvisoFileForniti later reads the kept copies from that record, builds the message and takes
 * them off.
 */
#include "services/FileForniti.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "common/File.h"

namespace qn {

namespace {

struct Registro {
    std::map<std::string, std::string> impronte;  // file -> fingerprint as supplied
    std::vector<CopiaConservata> daDire;
};

// Empty fields are kept: "a", TAB, TAB, "b" gives three fields, the middle one empty, so the
// caller can rely on the count.
std::vector<std::string> Campi(std::string_view riga) {
    std::vector<std::string> campi;
    std::size_t inizio = 0;
    while (true) {
        const auto tab = riga.find('\t', inizio);
        campi.emplace_back(riga.substr(inizio, tab == std::string_view::npos ? riga.npos : tab - inizio));
        if (tab == std::string_view::npos) return campi;
        inizio = tab + 1;
    }
}

// The record of `percorso`; an empty one when it is missing or cannot be read as a record.
Registro LeggiRegistro(const std::string& percorso) {
    Registro r;
    if (!EsisteFile(percorso)) return r;
    for (const std::string& riga : DividiRighe(LeggiTutto(percorso))) {
        if (riga.empty()) continue;
        // One line that fits neither form discards the whole record, entries already read
        // included. AggiornaFileForniti then treats the files as having no history and keeps a
        // copy of each one that differs.
        const auto c = Campi(riga);
        if (c.size() == 3 && c[0] == "file" && !c[1].empty()) r.impronte[c[1]] = c[2];
        else if (c.size() == 3 && c[0] == "conservato" && !c[1].empty() && !c[2].empty()) r.daDire.push_back({c[1], c[2]});
        else return Registro{};
    }
    return r;
}

// The map gives the fingerprints in name order, so equal records give equal text, which the
// comparison in AggiornaFileForniti relies on.
std::string TestoRegistro(const Registro& r) {
    std::string t;
    for (const auto& [file, impronta] : r.impronte) t += "file\t" + file + "\t" + impronta + "\n";
    for (const auto& c : r.daDire) t += "conservato\t" + c.file + "\t" + c.copia + "\n";
    return t;
}

std::string Unisci(const std::string& cartella, std::string_view nome) { return cartella + "/" + std::string(nome); }

}  // namespace

EsitoForniti AggiornaFileForniti(const std::string& cartella, const std::vector<FileFornito>& files) {
    const std::string percorsoRegistro = Unisci(cartella, FileRegistroForniti);
    const Registro prima = LeggiRegistro(percorsoRegistro);
    // Starts from the old record, so copies not yet told and files absent from `files` keep their
    // lines.
    Registro dopo = prima;
    EsitoForniti esito;
    std::vector<std::pair<std::string, std::string>> daScrivere;
    // Needed because these copies are not on disk until the final replace, so EsisteFile cannot
    // see them.
    std::set<std::string> nomiPresi;  // copies named by this update
    for (const FileFornito& f : files) {
        const std::string percorso = Unisci(cartella, f.nome);
        const std::string fornita = ImprontaContenuto(f.contenuto);
        const auto registrata = prima.impronte.find(f.nome);
        const bool haRegistro = registrata != prima.impronte.end();
        dopo.impronte[f.nome] = fornita;
        if (!EsisteFile(percorso)) {
            daScrivere.emplace_back(percorso, f.contenuto);
            esito.scritti.push_back(f.nome);
            continue;
        }
        // Supplied as before: the file stays whatever it holds.
        if (haRegistro && registrata->second == fornita) continue;
        std::string attuale = LeggiTutto(percorso);
        if (attuale == f.contenuto) continue;
        // With A recorded and B supplied, a file holding A is replaced silently, while one holding
        // C is first kept as a copy.
        if (!haRegistro || ImprontaContenuto(attuale) != registrata->second) {
            std::string copia;
            for (int n = 1;; ++n) {
                copia = f.nome + std::string(FinaleCopiaModificata) + (n == 1 ? std::string() : "-" + std::to_string(n));
                if (!EsisteFile(Unisci(cartella, copia)) && !nomiPresi.count(copia)) break;
            }
            nomiPresi.insert(copia);
            daScrivere.emplace_back(Unisci(cartella, copia), std::move(attuale));
            esito.conservati.push_back({f.nome, copia});
            dopo.daDire.push_back({f.nome, copia});
        }
        daScrivere.emplace_back(percorso, f.contenuto);
        esito.scritti.push_back(f.nome);
    }
    const std::string registro = TestoRegistro(dopo);
    // With no file to write and the record text unchanged, the folder is not touched at all.
    if (daScrivere.empty() && EsisteFile(percorsoRegistro) && LeggiTutto(percorsoRegistro) == registro) return esito;
    daScrivere.emplace_back(percorsoRegistro, registro);
    SostituisciFiles(daScrivere);
    return esito;
}

std::string AvvisoFileForniti(const std::string& cartella, const std::string& nomeCartella) {
    const std::string percorsoRegistro = Unisci(cartella, FileRegistroForniti);
    Registro r;
    try {
        r = LeggiRegistro(percorsoRegistro);
    } catch (const ErroreFile&) {
        return {};
    }
    if (r.daDire.empty()) return {};
    std::string testo;
    for (const CopiaConservata& c : r.daDire)
        testo += (testo.empty() ? "" : "\n") + nomeCartella + "/" + c.file +
                 " è stato aggiornato con quello fornito dal programma; la copia che c'era, diversa da quella "
                 "fornita, è conservata come " +
                 nomeCartella + "/" + c.copia + ".";
    // Only the notices go; the fingerprints must stay, or the next update would take untouched
    // older files for changed ones.
    r.daDire.clear();
    try {
        SostituisciFile(percorsoRegistro, TestoRegistro(r));
    } catch (const ErroreFile&) {
        // Told again at the next start.
    }
    return testo;
}

}  // namespace qn
