// Searches the columns of the SuperEnalotto immediate and reduced systems and writes the
// block texts the build turns into "Impostazioni\Immediati" and "Impostazioni\Riduttore",
// with a report of the sizes reached.
//
// Use: qn_genera_sistemi [opzioni] <cartella data/sistemi>
//   --seme N       seed of the whole run (default 1); the same seed gives the same data
//   --fili N       threads (default: all the cores)
//   --fino N       only the entries of at most N numbers
//   --solo immediati|ridotti
//   --da-zero      ignore the blocks already in the folder (by default a block found there
//                  is kept when it keeps its guarantee and is not larger than the new one)
//   --rapido       small search budgets (a quick check of the tool)
//   --limite-greedy N   work limit of the greedy that keeps a gain for every column
//                  (0: always the greedy around random uncovered sets)
//   --rifinitura N      work of the polish of one small covering
//   --soglia-completo N  above this work (sets times columns around a set) a reduced
//                  block is searched with the greedy around random uncovered sets only
//                  (default 12e9: the greedy that keeps every column's gain is too slow
//                  beyond it)
//   --rifai N-L,...  search these reduced blocks again and keep every other block found in
//                  the folder (a block found is kept when it is not larger)
//   --blocco N-L   only the reduced block of N numbers and level L (no file written)
//   --riprendi     blocks already in the folder that keep their guarantee are not searched
//                  again (to go on after an interrupted run)
//
// The files are rewritten after every block found, so an interrupted run keeps its work.
//
// Writes superenalotto-immediati.txt, superenalotto-ridotti.txt and
// superenalotto-dimensioni.md in the folder.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "superenalotto/GeneraSistemiSuper.h"
#include "superenalotto/RapportoSistemiSuper.h"
#include "systems/FileImmediati.h"
#include "systems/VerificaSistemi.h"
#include "systems/VoceSistema.h"

namespace {

using namespace qn;

std::mutex uscita;

template <class... A>
void Scrivi(const char* formato, A... a) {
    std::lock_guard<std::mutex> l(uscita);
    std::printf(formato, a...);
    std::fflush(stdout);
}

double Secondi(std::chrono::steady_clock::time_point da) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - da).count();
}

std::vector<ColonnaPosizioni> Posizioni(const std::vector<MascheraColonna>& c) {
    std::vector<ColonnaPosizioni> p;
    for (MascheraColonna m : c) p.push_back(PosizioniDaMaschera(m));
    return p;
}

std::vector<MascheraColonna> Maschere(const std::vector<ColonnaPosizioni>& c) {
    std::vector<MascheraColonna> m;
    for (const auto& p : c) m.push_back(MascheraDaPosizioni(p));
    return m;
}

// Blocks already in a text, by name.
std::map<std::string, std::vector<MascheraColonna>> Esistenti(const std::string& percorso) {
    std::map<std::string, std::vector<MascheraColonna>> m;
    if (!EsisteFile(percorso)) return m;
    for (const auto& b : LeggiTuttiImmediati(LeggiTutto(percorso))) m[b.nome] = Maschere(b.colonne);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    OpzioniGeneraSistemi o;
    unsigned fili = 0;
    int fino = MassimoNumeriSuper;
    std::string solo, cartella;
    bool daZero = false, riprendi = false;
    std::optional<uint64_t> limiteGreedy, rifinitura;
    int bloccoN = 0, bloccoL = 0;
    double sogliaCompleto = 12e9;
    std::set<std::pair<int, int>> rifai;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valore = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "manca il valore di %s\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seme") {
            o.seme = std::stoull(valore());
        } else if (a == "--fili") {
            fili = static_cast<unsigned>(std::stoul(valore()));
        } else if (a == "--fino") {
            fino = std::stoi(valore());
        } else if (a == "--solo") {
            solo = valore();
        } else if (a == "--da-zero") {
            daZero = true;
        } else if (a == "--limite-greedy") {
            limiteGreedy = std::stoull(valore());
        } else if (a == "--soglia-completo") {
            sogliaCompleto = std::stod(valore());
        } else if (a == "--rifinitura") {
            rifinitura = std::stoull(valore());
        } else if (a == "--blocco") {
            const std::string v = valore();
            const auto trattino = v.find('-');
            bloccoN = std::stoi(v.substr(0, trattino));
            bloccoL = std::stoi(v.substr(trattino + 1));
        } else if (a == "--rifai") {
            const std::string v = valore() + ",";
            for (size_t da = 0, virgola; (virgola = v.find(',', da)) != std::string::npos; da = virgola + 1) {
                const std::string b = v.substr(da, virgola - da);
                const auto trattino = b.find('-');
                if (trattino == std::string::npos) continue;
                rifai.insert({std::stoi(b.substr(0, trattino)), std::stoi(b.substr(trattino + 1))});
            }
            riprendi = true;
            solo = "ridotti";
        } else if (a == "--riprendi") {
            riprendi = true;
        } else if (a == "--rapido") {
            o = OpzioniRapide(o.seme);
        } else if (!a.empty() && a[0] != '-' && cartella.empty()) {
            cartella = a;
        } else {
            std::fprintf(stderr, "uso: %s [--seme N] [--fili N] [--fino N] [--solo immediati|ridotti] [--da-zero] [--riprendi] [--rapido] <cartella>\n",
                         argv[0]);
            return 2;
        }
    }
    if (limiteGreedy) o.greedy.limiteCompleto = *limiteGreedy;
    if (rifinitura) o.lavoroRifinitura = *rifinitura;
    // The options of one reduced block.
    auto opzioniBlocco = [&](int numeri, int livello) {
        OpzioniGeneraSistemi ob = o;
        const ProblemaCopertura p = ProblemaRidotto(numeri, livello);
        if (static_cast<double>(DimensioneUniverso(p)) * static_cast<double>(DimensioneSfera(p)) > sogliaCompleto)
            ob.greedy.limiteCompleto = 0;
        return ob;
    };
    if (bloccoN != 0) {
        Avanzamento av;
        const auto t = std::chrono::steady_clock::now();
        const auto c = GeneraRidotto(bloccoN, bloccoL, true, nullptr, opzioniBlocco(bloccoN, bloccoL), av);
        const bool ok = VerificaCopertura(ProblemaRidotto(bloccoN, bloccoL), c).ok();
        std::printf("%s: %zu colonne, limite %llu, %s (%.1f s)\n", TestoVoceRidotta(bloccoN, bloccoL).c_str(), c.size(),
                    static_cast<unsigned long long>(LimiteInferioreRidotto(bloccoN, bloccoL)), ok ? "valide" : "NON VALIDE",
                    Secondi(t));
        return ok ? 0 : 1;
    }
    if (cartella.empty()) {
        std::fprintf(stderr, "manca la cartella dei dati\n");
        return 2;
    }
    const auto inizio = std::chrono::steady_clock::now();
    const std::string fileImmediati = cartella + "/superenalotto-immediati.txt";
    const std::string fileRidotti = cartella + "/" + FileRidottiSuper;
    auto immediati = daZero ? decltype(Esistenti("")){} : Esistenti(fileImmediati);
    auto ridotti = daZero ? decltype(Esistenti("")){} : Esistenti(fileRidotti);
    Avanzamento av;

    // The texts, in catalogue order (called with `uscita` held).
    auto salva = [&] {
        std::vector<BloccoImmediato> bi, br;
        for (const auto& voce : VociImmediateSuper())
            if (immediati.count(voce)) bi.push_back({voce, Posizioni(immediati[voce])});
        for (const auto& b : BlocchiRidottiSuper()) {
            const std::string nome = TestoVoceRidotta(b.numeri, b.livello);
            if (ridotti.count(nome)) br.push_back({nome, Posizioni(ridotti[nome])});
        }
        auto senzaCR = [](std::string t) {
            std::string r;
            for (char c : t)
                if (c != '\r') r += c;
            return r;
        };
        SostituisciFile(fileImmediati, senzaCR(TestoImmediati(bi)));
        SostituisciFile(fileRidotti, senzaCR(TestoImmediati(br)));
        std::map<std::string, size_t> dimensioni;
        for (const auto& b : br) dimensioni[b.nome] = b.colonne.size();
        SostituisciFile(cartella + "/superenalotto-dimensioni.md", RapportoDimensioniSuper(dimensioni, o.seme));
    };

    // One pool of work: the immediate systems (the longest single searches) first, then
    // the halves of the level-3 blocks and the direct searches, largest first. The level-3
    // blocks built from two halves are put together once every half is known.
    struct Lavoro {
        double peso;
        std::function<void()> fai;
    };
    std::vector<Lavoro> lavori;
    auto valida = [](const ProblemaCopertura& p, const std::vector<MascheraColonna>& c) { return VerificaCopertura(p, c).ok(); };
    if (solo.empty() || solo == "immediati") {
        for (const auto& voce : VociImmediateSuper()) {
            const auto v = LeggiVoceSistema(voce);
            if (v->numeri > fino) continue;
            const ProblemaCopertura p{v->numeri, v->numeriColonna, v->estratti, v->garanzia};
            if (riprendi && immediati.count(voce) && immediati[voce].size() == static_cast<size_t>(v->colonne) &&
                valida(p, immediati[voce]))
                continue;
            lavori.push_back({1e30, [&, voce] {
                                  const auto t = std::chrono::steady_clock::now();
                                  auto c = GeneraImmediato(voce, o, av);
                                  std::lock_guard<std::mutex> l(uscita);
                                  if (c.empty()) {
                                      std::printf("%-58s NON TROVATO (%.1f s)\n", voce.c_str(), Secondi(t));
                                      return;
                                  }
                                  std::printf("%-58s %zu colonne (%.1f s)\n", voce.c_str(), c.size(), Secondi(t));
                                  std::fflush(stdout);
                                  immediati[voce] = std::move(c);
                                  salva();
                              }});
        }
    }

    MetaLivello3 meta;
    std::vector<BloccoRidottoSuper> livello3;
    // A block found is kept when the old one is valid and not larger.
    auto registra = [&](const std::string& nome, const ProblemaCopertura& p, std::vector<MascheraColonna> c, double secondi) {
        const auto vecchio = ridotti.find(nome);
        const bool tieni = vecchio != ridotti.end() && (c.empty() || vecchio->second.size() <= c.size()) &&
                           valida(p, vecchio->second);
        std::printf("%-28s %6zu colonne%s (%.1f s)\n", nome.c_str(), c.size(),
                    tieni ? (", tenute le " + std::to_string(vecchio->second.size()) + " di prima").c_str() : "", secondi);
        std::fflush(stdout);
        if (!tieni && !c.empty()) {
            ridotti[nome] = std::move(c);
            salva();
        }
    };
    auto presente = [&](const BloccoRidottoSuper& b) {
        const auto it = ridotti.find(TestoVoceRidotta(b.numeri, b.livello));
        return it != ridotti.end() && valida(ProblemaRidotto(b.numeri, b.livello), it->second);
    };
    if (solo.empty() || solo == "ridotti") {
        bool servonoMeta = false;
        for (const auto& b : BlocchiRidottiSuper()) {
            if (b.numeri > fino) continue;
            if (riprendi && presente(b) && !rifai.count({b.numeri, b.livello})) continue;
            if (!rifai.empty() && !rifai.count({b.numeri, b.livello})) continue;
            if (b.livello == 3) {
                livello3.push_back(b);
                servonoMeta = true;
            }
            if (!CercaDiretto(b.numeri, b.livello)) continue;
            const ProblemaCopertura p = ProblemaRidotto(b.numeri, b.livello);
            lavori.push_back({static_cast<double>(DimensioneUniverso(p)), [&, b, p] {
                                  const auto t = std::chrono::steady_clock::now();
                                  auto c = GeneraRidotto(b.numeri, b.livello, true, nullptr, opzioniBlocco(b.numeri, b.livello), av);
                                  std::lock_guard<std::mutex> l(uscita);
                                  registra(TestoVoceRidotta(b.numeri, b.livello), p, std::move(c), Secondi(t));
                              }});
        }
        if (servonoMeta) {
            const auto misure = MisureMeta(fino);
            std::vector<ProblemaCopertura> problemi;
            for (int a : misure.tre) problemi.push_back(ProblemaMetaTre(a));
            for (int b : misure.quattro) problemi.push_back(ProblemaMetaQuattro(b));
            for (const auto& p : problemi)
                lavori.push_back({static_cast<double>(DimensioneUniverso(p)), [&, p] {
                                      const auto t = std::chrono::steady_clock::now();
                                      auto c = CoperturaPiccola(
                                          p, SemeDi(o.seme, static_cast<uint64_t>(p.e), static_cast<uint64_t>(p.n)), o, av);
                                      std::lock_guard<std::mutex> l(uscita);
                                      std::printf("meta %2d numeri, %s: %5zu colonne (%.1f s)\n", p.n,
                                                  p.e == 3 ? "ogni 3 insieme     " : "3 insieme di ogni 4", c.size(), Secondi(t));
                                      std::fflush(stdout);
                                      OffriMeta(meta, p, std::move(c));
                                  }});
        }
    }
    std::stable_sort(lavori.begin(), lavori.end(), [](const Lavoro& x, const Lavoro& y) { return x.peso > y.peso; });
    std::vector<std::function<void()>> fai;
    for (auto& l : lavori) fai.push_back(std::move(l.fai));
    EseguiInParallelo(fai, fili);

    // The immediate systems are halves too.
    for (const auto& [voce, colonne] : immediati) {
        const auto v = LeggiVoceSistema(voce);
        OffriMeta(meta, {v->numeri, v->numeriColonna, v->estratti, v->garanzia}, colonne);
    }
    std::vector<std::function<void()>> unioni;
    for (const auto& b : livello3)
        unioni.push_back([&, b] {
            const auto t = std::chrono::steady_clock::now();
            auto c = GeneraRidotto(b.numeri, 3, false, &meta, o, av);
            std::lock_guard<std::mutex> l(uscita);
            const std::string nome = TestoVoceRidotta(b.numeri, 3);
            const auto vecchio = ridotti.find(nome);
            const bool tieni = vecchio != ridotti.end() && (c.empty() || vecchio->second.size() <= c.size()) &&
                               VerificaCopertura(ProblemaRidotto(b.numeri, 3), vecchio->second).ok();
            std::printf("%-28s %6zu colonne da due metà%s (%.1f s)\n", nome.c_str(), c.size(),
                        tieni ? (", tenute le " + std::to_string(vecchio->second.size())).c_str() : "", Secondi(t));
            std::fflush(stdout);
            if (!tieni && !c.empty()) ridotti[nome] = std::move(c);
        });
    EseguiInParallelo(unioni, fili);

    {
        std::lock_guard<std::mutex> l(uscita);
        salva();
    }
    std::printf("fatto in %.0f s\n", Secondi(inizio));
    return 0;
}
