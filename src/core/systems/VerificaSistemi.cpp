/*
 * Checks the text of the immediate systems and collects the errors found as text, for the whole
 * file and for each block. VerificaImmediati looks at the characters and the block names first,
 * then reads each block through its entry text, tests its columns and queues a coverage proof for
 * a block without errors. The proofs run last, through EseguiInParallelo, and each writes into its
 * own block's result, so the results need no lock.
 */
#include "systems/VerificaSistemi.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "systems/FileImmediati.h"
#include "systems/VoceSistema.h"

namespace qn {

bool EsitoVerificaSistemi::ok() const {
    if (!errori.empty()) return false;
    for (const auto& b : blocchi)
        if (!b.errori.empty()) return false;
    return true;
}

std::string EsitoVerificaSistemi::Riassunto() const {
    std::string t;
    for (const auto& e : errori) t += e + "\n";
    for (const auto& b : blocchi)
        for (const auto& e : b.errori) t += b.nome + ": " + e + "\n";
    return t;
}

// The threads share one counter: fetch_add hands out each index once, so a free thread takes the
// next job. With no jobs `fili` becomes 0, no thread is started and the caller's own pass ends at
// once.
void EseguiInParallelo(const std::vector<std::function<void()>>& lavori, unsigned fili) {
    // hardware_concurrency may return 0 when the count is unknown; the maximum keeps one worker.
    if (fili == 0) fili = std::max(1U, std::thread::hardware_concurrency());
    fili = std::min<unsigned>(fili, static_cast<unsigned>(lavori.size()));
    std::atomic<size_t> prossimo{0};
    std::mutex guardia;
    std::exception_ptr primoErrore;
    auto esegui = [&] {
        for (size_t i; (i = prossimo.fetch_add(1)) < lavori.size();) {
            try {
                lavori[i]();
            } catch (...) {
                // Several jobs can fail at the same time; the lock makes the first to get here the
                // one whose exception is kept.
                const std::lock_guard<std::mutex> blocco(guardia);
                if (!primoErrore) primoErrore = std::current_exception();
                prossimo.store(lavori.size());  // no job is started after a failure
            }
        }
    };
    {
        // Declared after the shared state, so that the threads are joined before it goes,
        // even when starting one of them throws.
        std::vector<std::jthread> gruppo;
        // Starts from 1 because the calling thread is a worker too: 4 threads asked for means 3
        // started.
        for (unsigned i = 1; i < fili; ++i) gruppo.emplace_back(esegui);
        esegui();
    }
    // The threads were joined when the block above closed, so primoErrore is read here without the
    // lock.
    if (primoErrore) std::rethrow_exception(primoErrore);
}

// Needs esito.problema filled in beforehand. The time is stored before the outcome is looked at,
// so a failed proof has one as well.
void ProvaGaranzia(EsitoBloccoSistema& esito, const std::vector<MascheraColonna>& colonne) {
    const auto inizio = std::chrono::steady_clock::now();
    const auto e = VerificaCopertura(esito.problema, colonne);
    esito.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (e.ok()) return;
    std::string esempio;
    for (int p : PosizioniDaMaschera(e.primoScoperto)) esempio += (esempio.empty() ? "" : " ") + std::to_string(p);
    esito.errori.push_back("garanzia mancata su " + std::to_string(e.scoperti) + " combinazioni di " +
                           std::to_string(esito.problema.e) + " posizioni su " + std::to_string(e.universo) +
                           ", per esempio " + esempio);
}

EsitoVerificaSistemi VerificaImmediati(std::string_view testo, const std::vector<std::string>& attesi, unsigned fili) {
    EsitoVerificaSistemi esito;
    // Stops at the first fault, so this scan adds at most one error. A line feed at index 0 has no
    // character before it and counts as a bare one.
    for (size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\n' && (i == 0 || testo[i - 1] != '\r')) {
            esito.errori.push_back("righe non terminate da CR LF");
            break;
        }
        // Plain char may be signed; without the cast a byte from 0x80 up would be negative and
        // pass the comparison.
        if (static_cast<unsigned char>(testo[i]) >= 0x80) {
            esito.errori.push_back("carattere fuori dal testo semplice");
            break;
        }
    }
    // The loop above judges line feeds that are present; a last line without any is caught here.
    if (!testo.empty() && !testo.ends_with("\r\n")) esito.errori.push_back("l'ultima riga non termina con CR LF");

    std::vector<BloccoImmediato> blocchi;
    try {
        blocchi = LeggiTuttiImmediati(testo);
    } catch (const ErroreDatiSistema& e) {
        esito.errori.push_back(e.what());
        return esito;
    }
    // Counting by name gives one message per repeated name and serves the search for the expected
    // ones. A block whose name is not in `attesi` is no error.
    std::map<std::string, int> volte;
    for (const auto& b : blocchi) ++volte[b.nome];
    for (const auto& [nome, n] : volte)
        if (n > 1) esito.errori.push_back("\"" + nome + "\" compare " + std::to_string(n) + " volte");
    for (const auto& a : attesi)
        if (!volte.count(a)) esito.errori.push_back("manca \"" + a + "\"");

    // Both vectors get their full size before the loop, because the queued proofs keep references
    // to their elements; growing them later could move the elements away.
    std::vector<std::vector<MascheraColonna>> maschere(blocchi.size());
    std::vector<std::function<void()>> prove;
    esito.blocchi.resize(blocchi.size());
    for (size_t i = 0; i < blocchi.size(); ++i) {
        auto& eb = esito.blocchi[i];
        eb.nome = blocchi[i].nome;
        const auto voce = LeggiVoceSistema(eb.nome);
        if (!voce || voce->tipo != TipoVoceSistema::Immediato) {
            eb.errori.push_back("non è il testo di un sistema immediato");
            continue;
        }
        eb.problema = {voce->numeri, voce->numeriColonna, voce->estratti, voce->garanzia};
        if (!eb.problema.valido()) {
            eb.errori.push_back("garanzia impossibile");
            continue;
        }
        std::optional<std::vector<ColonnaPosizioni>> colonne;
        try {
            colonne = LeggiBloccoImmediati(testo, eb.nome, voce->numeri, voce->numeriColonna);
        } catch (const ErroreDatiSistema& e) {
            eb.errori.push_back(e.what());
            continue;
        }
        eb.colonne = colonne->size();
        // A wrong count does not end the checks: the columns are still examined, so one block can
        // report both faults.
        if (static_cast<int>(eb.colonne) != voce->colonne)
            eb.errori.push_back(std::to_string(eb.colonne) + " colonne invece di " + std::to_string(voce->colonne));
        std::set<MascheraColonna> viste;
        for (const auto& c : *colonne) {
            bool crescente = true;
            // The strict comparison refuses repeats as well as disorder: 2 5 5 7 fails at 5 < 5.
            for (size_t j = 1; j < c.size(); ++j) crescente &= c[j - 1] < c[j];
            if (!crescente) {
                eb.errori.push_back("posizioni non crescenti o ripetute");
                break;
            }
            if (!viste.insert(MascheraDaPosizioni(c)).second) {
                eb.errori.push_back("colonna ripetuta");
                break;
            }
            maschere[i].push_back(MascheraDaPosizioni(c));
        }
        // A block with an error gets no proof: its masks may be incomplete, since the loop above
        // breaks at a bad column, and its time stays 0.
        if (!eb.errori.empty()) continue;
        prove.push_back([&eb, &m = maschere[i]] { ProvaGaranzia(eb, m); });
    }
    EseguiInParallelo(prove, fili);
    return esito;
}

}  // namespace qn
