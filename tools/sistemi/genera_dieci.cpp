// Searches the columns of the 10eLotto immediate systems and writes the block text the
// build adds to "Impostazioni\Immediati" (10elotto-immediati.txt in data/sistemi).
//
// Use: qn_genera_dieci [opzioni] <cartella data/sistemi>
//   --seme N     seed of the whole run (default 1); the same seed gives the same data
//   --fili N     threads (default: all the cores)
//   --riprendi   blocks already in the file that keep their guarantee are kept as they are
//   --tentativi N  annealing attempts per entry (default 32)
//
// Every entry gets exactly the columns its text states; an entry whose guarantee is not
// reached with that many columns is reported and left out of the file (the test of the
// shipped data then names it). The file is rewritten after every block found. The
// 14-number block with 14 columns keeping 5 of 5 is built (two Fano planes), not searched.

#include <chrono>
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

ProblemaCopertura Problema(const std::string& voce) {
    const auto v = LeggiVoceSistema(voce);
    return {v->numeri, v->numeriColonna, v->estratti, v->garanzia};
}

}  // namespace

int main(int argc, char** argv) {
    OpzioniGeneraSistemi o;
    unsigned fili = 0;
    bool riprendi = false;
    std::string cartella;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seme" && i + 1 < argc) {
            o.seme = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--fili" && i + 1 < argc) {
            fili = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (a == "--tentativi" && i + 1 < argc) {
            o.tentativiImmediati = std::atoi(argv[++i]);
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
        if (trovati.count(v)) continue;
        lavori.push_back([&, v] {
            const auto inizio = std::chrono::steady_clock::now();
            Avanzamento av;
            const auto colonne = Problema(v) == ProblemaCopertura{14, 10, 5, 5} && LeggiVoceSistema(v)->colonne == 14
                                     ? DueFano()
                                     : GeneraImmediato(v, o, av);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            const auto p = Problema(v);
            std::lock_guard<std::mutex> l(blocco);
            if (colonne.empty()) {
                mancanti.push_back(v);
                std::printf("NON TROVATO  %-55s limite inferiore %llu  (%.1f s)\n", v.c_str(),
                            static_cast<unsigned long long>(LimiteInferioreSfere(p)), s);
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
