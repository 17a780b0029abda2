// Searches the columns of the 10eLotto immediate systems and writes the block text the
// build adds to "Impostazioni\Immediati" (10elotto-immediati.txt in data/sistemi).
//
// Use: qn_genera_dieci [opzioni] <cartella data/sistemi>
//   --seme N     seed of the whole run (default 1); the same seed gives the same data
//   --fili N     threads (default: all the cores)
//   --riprendi   blocks already in the file that keep their guarantee are kept as they are
//   --tentativi N  annealing attempts per entry from random columns (default 32)
//   --rifinitura N  work of the second search (default 2e10): a greedy covering, then
//                  one column dropped and the rest annealed back, again and again, until
//                  the stated count is reached
//   --solo TESTO   only the entries whose text contains TESTO
//   --campione     anneal the stated number of columns against a sample of drawn sets,
//                  checked against all of them after each round (for the entries whose
//                  columns each hold millions of drawn sets)
//
// Every entry gets exactly the columns its text states; an entry whose guarantee is not
// reached with that many columns is reported and left out of the file (the test of the
// shipped data then names it). The file is rewritten after every block found. The
// 14-number block with 14 columns keeping 5 of 5 is built (two Fano planes), not searched.

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/File.h"
#include "superenalotto/GeneraSistemiSuper.h"
#include "systems/FileImmediati.h"
#include "systems/VerificaSistemi.h"
#include "systems/VoceSistema.h"
#include "tenlotto/CatalogoSistemiDieci.h"

namespace {

using namespace qn;

constexpr const char* NomeFile = "10elotto-immediati.txt";

std::mutex blocco;

std::string SenzaCR(std::string t) {
    std::string s;
    s.reserve(t.size());
    for (char c : t)
        if (c != '\r') s += c;
    return s;
}

// Fourteen numbers in two halves of seven, each half with the seven lines of the Fano
// plane (three numbers a line, every two numbers of the half on exactly one line). A
// column is a whole half and a line of the other: five drawn numbers leave at most two in
// one half, those lie on a line, and the column of that line and the other half holds all
// five.
std::vector<MascheraColonna> DueFano() {
    static constexpr int linee[7][3] = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5}, {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};
    std::vector<MascheraColonna> c;
    for (int meta = 0; meta < 2; ++meta) {
        const MascheraColonna altra = MascheraColonna{0x7F} << (7 * (1 - meta));
        for (const auto& l : linee) {
            MascheraColonna m = altra;
            for (int x : l) m |= MascheraColonna{1} << (7 * meta + x);
            c.push_back(m);
        }
    }
    OrdinaColonne(c);
    return c;
}


// Every drawn set (as a mask) no column holds G of, up to `massimo` of them.
std::vector<MascheraColonna> Scoperti(const ProblemaCopertura& p, const std::vector<MascheraColonna>& colonne,
                                      size_t massimo) {
    std::vector<MascheraColonna> fuori;
    MascheraColonna d = (MascheraColonna{1} << p.e) - 1;
    const MascheraColonna fine = MascheraColonna{1} << p.n;
    while (d < fine) {
        bool preso = false;
        for (MascheraColonna c : colonne)
            if (std::popcount(c & d) >= p.g) {
                preso = true;
                break;
            }
        if (!preso) {
            fuori.push_back(d);
            if (fuori.size() >= massimo) break;
        }
        const MascheraColonna t = d | (d - 1);  // next set of the same size
        d = (t + 1) | (((~t & -~t) - 1) >> (std::countr_zero(d) + 1));
    }
    return fuori;
}

// For the entries whose drawn sets are too many for the walk over a column's sets: a
// fixed number of columns annealed against a sample of drawn sets (a move takes a set
// no column holds G of and swaps into the column nearest to it one of its numbers), then
// checked against every drawn set; the sets found uncovered join the sample, and so on.
std::vector<MascheraColonna> RicotturaACampione(const ProblemaCopertura& p, size_t quante, Casuale& caso, int giri,
                                                uint64_t mosse) {
    auto casuale = [&](int r) {
        std::vector<int> posti(static_cast<size_t>(p.n));
        for (int i = 0; i < p.n; ++i) posti[static_cast<size_t>(i)] = i;
        caso.mescola(posti);
        MascheraColonna m = 0;
        for (int i = 0; i < r; ++i) m |= MascheraColonna{1} << posti[static_cast<size_t>(i)];
        return m;
    };
    std::vector<MascheraColonna> campione;
    for (int i = 0; i < 20000; ++i) campione.push_back(casuale(p.e));
    std::vector<MascheraColonna> colonne;
    for (size_t i = 0; i < quante; ++i) colonne.push_back(casuale(p.k));
    for (int giro = 0; giro < giri; ++giro) {
        std::vector<uint16_t> quanti(campione.size(), 0);
        for (size_t s = 0; s < campione.size(); ++s)
            for (MascheraColonna c : colonne) quanti[s] += std::popcount(c & campione[s]) >= p.g;
        int64_t costo = 0;
        for (uint16_t q : quanti) costo += q == 0;
        for (uint64_t mossa = 0; mossa < mosse && costo > 0; ++mossa) {
            // A sample set still uncovered, and the column nearest to it.
            size_t s = caso.sotto(campione.size());
            for (int prova = 0; prova < 64 && quanti[s] != 0; ++prova) s = caso.sotto(campione.size());
            const MascheraColonna d = campione[s];
            size_t migliore = 0;
            int vicino = -1;
            for (size_t i = 0; i < colonne.size(); ++i) {
                const int v = std::popcount(colonne[i] & d) * 64 + static_cast<int>(caso.sotto(64));
                if (v > vicino) vicino = v, migliore = i;
            }
            const MascheraColonna vecchia = colonne[migliore];
            const MascheraColonna entra = d & ~vecchia, esce = vecchia & ~d;
            if (!entra || !esce) continue;
            auto nesimo = [&](MascheraColonna m) {
                for (uint64_t k = caso.sotto(static_cast<uint64_t>(std::popcount(m))); k > 0; --k) m &= m - 1;
                return m & -m;
            };
            const MascheraColonna nuova = (vecchia & ~nesimo(esce)) | nesimo(entra);
            int64_t delta = 0;
            for (size_t t = 0; t < campione.size(); ++t) {
                const int prima = std::popcount(vecchia & campione[t]) >= p.g;
                const int dopo = std::popcount(nuova & campione[t]) >= p.g;
                if (prima == dopo) continue;
                if (quanti[t] == 1 && prima) ++delta;
                if (quanti[t] == 0 && dopo) --delta;
            }
            if (delta > 0 && caso.unitario() >= std::exp(-static_cast<double>(delta) / 0.6)) continue;
            for (size_t t = 0; t < campione.size(); ++t) {
                quanti[t] = static_cast<uint16_t>(quanti[t] - (std::popcount(vecchia & campione[t]) >= p.g) +
                                                  (std::popcount(nuova & campione[t]) >= p.g));
            }
            colonne[migliore] = nuova;
            costo += delta;
        }
        std::printf("  giro %d: campione %zu, scoperti nel campione %lld\n", giro, campione.size(),
                    static_cast<long long>(costo));
        std::fflush(stdout);
        if (costo > 0) continue;
        const auto fuori = Scoperti(p, colonne, 5000);
        std::printf("  giro %d: scoperti in tutto (fino a 5000) %zu\n", giro, fuori.size());
        if (fuori.empty()) {
            TogliDoppie(colonne);
            return colonne;
        }
        campione.insert(campione.end(), fuori.begin(), fuori.end());
    }
    return {};
}

ProblemaCopertura Problema(const std::string& voce) {
    const auto v = LeggiVoceSistema(voce);
    return {v->numeri, v->numeriColonna, v->estratti, v->garanzia};
}

}  // namespace

int main(int argc, char** argv) {
    OpzioniGeneraSistemi o;
    unsigned fili = 0;
    bool riprendi = false;
    bool campione = false;
    uint64_t rifinitura = 20'000'000'000ULL;
    std::string solo;
    std::string cartella;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seme" && i + 1 < argc) {
            o.seme = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--fili" && i + 1 < argc) {
            fili = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (a == "--tentativi" && i + 1 < argc) {
            o.tentativiImmediati = std::atoi(argv[++i]);
        } else if (a == "--rifinitura" && i + 1 < argc) {
            rifinitura = static_cast<uint64_t>(std::strtod(argv[++i], nullptr));
        } else if (a == "--solo" && i + 1 < argc) {
            solo = argv[++i];
        } else if (a == "--campione") {
            campione = true;
        } else if (a == "--riprendi") {
            riprendi = true;
        } else if (!a.starts_with("--") && cartella.empty()) {
            cartella = a;
        } else {
            std::fprintf(stderr, "uso: %s [--seme N] [--fili N] [--tentativi N] [--riprendi] <cartella>\n", argv[0]);
            return 2;
        }
    }
    if (cartella.empty()) {
        std::fprintf(stderr, "manca la cartella dei sistemi\n");
        return 2;
    }
    const std::string file = cartella + "/" + NomeFile;

    // Blocks already proved, by name.
    std::map<std::string, std::vector<ColonnaPosizioni>> trovati;
    if (riprendi && EsisteFile(file)) {
        for (auto& b : LeggiTuttiImmediati(LeggiTutto(file))) {
            EsitoBloccoSistema e;
            e.problema = Problema(b.nome);
            std::vector<MascheraColonna> m;
            for (const auto& c : b.colonne) m.push_back(MascheraDaPosizioni(c));
            ProvaGaranzia(e, m);
            if (e.errori.empty() && static_cast<int>(m.size()) == LeggiVoceSistema(b.nome)->colonne)
                trovati[b.nome] = std::move(b.colonne);
        }
    }

    auto scrivi = [&] {
        std::vector<BloccoImmediato> blocchi;
        for (const auto& v : VociImmediateDieci())
            if (auto it = trovati.find(v); it != trovati.end()) blocchi.push_back({v, it->second});
        SostituisciFile(file, SenzaCR(TestoImmediati(blocchi)));
    };

    std::vector<std::string> mancanti;
    std::vector<std::function<void()>> lavori;
    for (const auto& v : VociImmediateDieci()) {
        if (trovati.count(v) || (!solo.empty() && v.find(solo) == std::string::npos)) continue;
        lavori.push_back([&, v] {
            const auto inizio = std::chrono::steady_clock::now();
            Avanzamento av;
            const auto p = Problema(v);
            const auto quante = static_cast<size_t>(LeggiVoceSistema(v)->colonne);
            std::vector<MascheraColonna> colonne;
            if (p == ProblemaCopertura{14, 10, 5, 5} && quante == 14) {
                colonne = DueFano();
            } else if (campione) {
                Casuale caso(SemeDi(o.seme, quante, static_cast<uint64_t>(p.n), static_cast<uint64_t>(p.e * 16 + p.g)));
                colonne = RicotturaACampione(p, quante, caso, 40, 200000);
                if (colonne.size() < quante && !colonne.empty()) CompletaColonne(p, colonne, quante, caso);
                OrdinaColonne(colonne);
            } else {
                colonne = GeneraImmediato(v, o, av);
            }
            size_t migliore = 0;
            if (colonne.empty() && !campione) {
                // From a greedy covering, drop columns and anneal back while the work lasts.
                Casuale caso(SemeDi(o.seme, quante, static_cast<uint64_t>(p.n), static_cast<uint64_t>(p.e * 16 + p.g)));
                auto c = RiduciConRicottura(p, TogliRidondanti(p, CoperturaGreedy(p, caso, o.greedy, av), caso), caso, 12,
                                            rifinitura, av);
                migliore = c.size();
                if (c.size() <= quante) {
                    CompletaColonne(p, c, quante, caso);
                    OrdinaColonne(c);
                    colonne = std::move(c);
                }
            }
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            std::lock_guard<std::mutex> l(blocco);
            if (colonne.empty()) {
                mancanti.push_back(v);
                std::printf("NON TROVATO  %-55s limite inferiore %llu, il meglio trovato %zu colonne  (%.1f s)\n",
                            v.c_str(), static_cast<unsigned long long>(LimiteInferioreSfere(p)), migliore, s);
            } else {
                std::vector<ColonnaPosizioni> pos;
                for (MascheraColonna m : colonne) pos.push_back(PosizioniDaMaschera(m));
                trovati[v] = std::move(pos);
                scrivi();
                std::printf("trovato      %-55s limite inferiore %llu  (%.1f s)\n", v.c_str(),
                            static_cast<unsigned long long>(LimiteInferioreSfere(p)), s);
            }
            std::fflush(stdout);
        });
    }
    EseguiInParallelo(lavori, fili);
    scrivi();
    std::printf("%zu blocchi su %zu nel file %s\n", trovati.size(), VociImmediateDieci().size(), file.c_str());
    for (const auto& v : mancanti) std::printf("garanzia non raggiunta: %s\n", v.c_str());
    return mancanti.empty() ? 0 : 1;
}
