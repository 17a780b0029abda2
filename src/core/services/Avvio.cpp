#include "services/Avvio.h"

#include <algorithm>
#include <filesystem>

#include "archive/VerificaArchivio.h"
#include "common/File.h"

namespace qn {

namespace fs = std::filesystem;

RecuperoAvvio RecuperaFileProgramma(const std::string& cartella) {
    RecuperoAvvio r;
    std::vector<std::string> proprie;
    for (const char* sotto : {"Archivio", "Impostazioni", "Backup"}) {
        proprie.push_back(cartella + "/" + sotto);
        EsitoRecupero e = RecuperaCartella(proprie.back());
        if (e.daRiferire()) r.cartelle.push_back({sotto, std::move(e)});
    }
    ImpostaRegistroGiornali(cartella + "/Impostazioni/Giornali", proprie);
    std::vector<std::string> sistemate;
    for (const std::string& c : CartelleAnnotate()) {
        std::error_code ec;
        if (!fs::is_directory(c, ec)) continue;  // out of reach now: settled when it is back
        try {
            EsitoRecupero e = RecuperaCartella(c);
            // A folder holding files kept by a settle stays noted: every start names them;
            // so does one with leftovers that could not be removed yet.
            if (!e.conservaFile() && e.avviso.empty()) sistemate.push_back(c);
            if (e.daRiferire()) r.cartelle.push_back({c, std::move(e)});
        } catch (const std::exception& e) {
            r.errori.emplace_back(c, e.what());
        }
    }
    try {
        CancellaAnnotazioni(sistemate);
    } catch (const ErroreFile&) {
        // The notes stay: the next start looks at those folders again and finds them settled.
    }
    return r;
}

std::string TestoRecuperoAvvio(const RecuperoAvvio& r) {
    auto elenco = [](const std::string& cartella, const std::vector<std::string>& nomi) {
        std::string t;
        for (const auto& n : nomi) t += (t.empty() ? "" : ", ") + cartella + "/" + n;
        return t;
    };
    std::string testo;
    auto riga = [&](const std::string& t) { testo += (testo.empty() ? "" : "\n") + t; };
    auto copia = [](const std::string& cartella, const CopiaRiserva& k) { return DescriviCopia(cartella, k); };
    for (const auto& c : r.cartelle) {
        const EsitoRecupero& e = c.esito;
        if (!e.giornaleConservato.empty())
            riga("Il giornale di una modifica interrotta nella cartella " + c.nome + " " + e.motivoGiornale +
                 ": nessun file della modifica è stato toccato e il giornale è stato conservato come " + c.nome + "/" +
                 e.giornaleConservato + ".");
        if (!e.nonConformi.empty()) {
            std::string t;
            for (const auto& k : e.nonConformi)
                t += (t.empty() ? "" : ", ") + copia(c.nome, {k.file, k.nuovo, k.nome, true}) +
                     (k.nome.empty() ? std::string(" manca") : " (" + c.nome + "/" + k.nome + ") non è quello registrato");
            riga("Una modifica interrotta non ha trovato le copie che aveva registrato: " + t + ".");
        }
        std::vector<std::string> toccati;
        for (const auto& n : e.files)
            if (std::find(e.lasciati.begin(), e.lasciati.end(), n) == e.lasciati.end()) toccati.push_back(n);
        if (!toccati.empty() && e.azione != EsitoRecupero::Azione::Nessuna)
            riga(e.azione == EsitoRecupero::Azione::Completata
                     ? "Una modifica interrotta è stata completata: " + elenco(c.nome, toccati) + "."
                     : "Una modifica interrotta è stata annullata, i file precedenti sono stati ripristinati: " +
                           elenco(c.nome, toccati) + ".");
        if (!e.cambiati.empty())
            riga("Una modifica interrotta non è stata " +
                 std::string(e.azione == EsitoRecupero::Azione::Completata ? "completata" : "annullata") +
                 " perché dopo l'interruzione sono cambiati " + elenco(c.nome, e.cambiati) +
                 ": i file della modifica sono stati lasciati come sono: " + elenco(c.nome, e.lasciati) + ".");
        else if (!e.lasciati.empty() && e.giornaleConservato.empty())
            riga("Una modifica interrotta non è stata " +
                 std::string(e.azione == EsitoRecupero::Azione::Completata ? "completata" : "annullata") +
                 (e.nonConformi.empty() ? " sui file cambiati dopo l'interruzione, lasciati come sono: "
                                        : " su questi file, lasciati come sono: ") +
                 elenco(c.nome, e.lasciati) + ".");
        auto copie = [&](const std::vector<CopiaRiserva>& l) {
            std::string t;
            for (const auto& k : l) t += (t.empty() ? "" : "; ") + c.nome + "/" + k.nome + ": " + copia(c.nome, k);
            return t;
        };
        if (!e.conservati.empty()) riga("Perché nulla vada perso sono stati conservati i file " + copie(e.conservati) + ".");
        if (!e.senzaGiornale.empty())
            riga("Nella cartella " + c.nome +
                 " c'erano copie nascoste di una modifica interrotta senza il giornale che dice a cosa servono: perché "
                 "nulla vada perso sono state conservate come " +
                 copie(e.senzaGiornale) + ".");
        if (!e.rimasti.empty() || !e.giornaliRimasti.empty()) {
            std::string t = copie(e.rimasti);
            for (const auto& g : e.giornaliRimasti)
                t += (t.empty() ? "" : "; ") + c.nome + "/" + g + ": il giornale di una modifica interrotta";
            riga("Restano da esaminare i file conservati dopo una modifica interrotta (saranno nominati a ogni avvio "
                 "finché sono nella cartella): " +
                 t + ".");
        }
        if (!e.avviso.empty())
            riga("I file di lavoro rimasti nella cartella " + c.nome + " non sono stati rimossi:\n" + e.avviso +
                 "\nLa pulizia sarà completata al prossimo avvio.");
    }
    for (const auto& [c, motivo] : r.errori)
        riga("Non è stato possibile sistemare la modifica interrotta nella cartella " + c + ": " + motivo +
             ". Il programma riproverà al prossimo avvio.");
    return testo;
}

void ControllaArchivioAvvio(const AccessoEstrazioni& accesso, const Istantanea& s) {
    auto relativo = [&](const std::string& percorso) {
        const std::string base = accesso.CartellaProgramma + "/";
        return percorso.starts_with(base) ? percorso.substr(base.size()) : percorso;
    };
    const NomiArchivio nomi{relativo(accesso.PercorsoArchivio), relativo(accesso.PercorsoNazionale)};
    auto guasto = [](const GuastoArchivio& g) { return ErroreArchivio(g.testo()); };
    std::error_code ec;
    for (const auto* p : {&accesso.PercorsoArchivio, &accesso.PercorsoNazionale})
        if (fs::is_directory(*p, ec))
            throw guasto({p == &accesso.PercorsoArchivio ? nomi.lotto : nomi.nazionale, 0, "è una cartella, non un file"});
    if (!fs::exists(accesso.PercorsoArchivio, ec)) throw guasto({nomi.lotto, 0, "il file manca"});
    if (s.quante() < 1) throw guasto({nomi.lotto, 0, "l'archivio non contiene estrazioni"});
    if (auto g = VerificaArchivio(s, ContaRecord(accesso.PercorsoNazionale, DimensioneRecordNazionale), nomi))
        throw guasto(*g);
}

}  // namespace qn
