#pragma once
// Literal twins of the checks of a SuperEnalotto development, for the tests and the
// benchmarks: the development as its text lines, each line parsed again (the numbers
// after ">", split at "-"), the classes by the (p, J) and (t, j) tables written out, and
// the archive check reading the whole development again for every draw.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "systems/ColonneOrtogonali.h"
#include "systems/CondizioniOrtogonali.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"

namespace qntest {

inline std::vector<std::string> TestoSviluppo(const qn::ColonneOrtogonali& c) {
    std::vector<std::string> righe;
    righe.reserve(c.Quante());
    for (std::size_t i = 0; i < c.Quante(); ++i) righe.push_back(c.RigaReruderu(i));
    return righe;
}

inline qn::ColonneOrtogonali IntegraleSuper(const std::vector<uint8_t>& elementi) {
    qn::ColonneOrtogonali colonne(6);
    qn::CondizioniOrtogonali nessuna(6);
    qn::FiltroColonne filtro(nessuna, elementi);
    qn::Avanzamento av;
    qn::SviluppaIntegrale(elementi, 6, filtro, colonne, av);
    return colonne;
}

// The N numbers of one development line: after the first ">", "-" moves to the next place.
template <std::size_t N = 6>
std::array<int, N> NumeriRiga(const std::string& riga) {
    std::array<int, N> v{};
    const auto p = riga.find('>');
    if (p == std::string::npos) return v;
    std::size_t posto = 0;
    std::string testo;
    for (std::size_t i = p + 1; i < riga.size(); ++i) {
        if (riga[i] == '-') {
            ++posto;
            testo.clear();
            if (posto >= N) break;
            continue;
        }
        testo += riga[i];
        int x = 0;
        for (char ch : testo)
            if (ch >= '0' && ch <= '9') x = x * 10 + (ch - '0');
        v[posto] = x;
    }
    return v;
}

struct VerificaLetterale {
    std::array<int64_t, 6> contatori{};  // DUE, TRE, QUATTRO, CINQUE, CINQUE+1, SEI
    std::vector<std::string> lista;
};

inline VerificaLetterale VerificaTesto(const std::vector<std::string>& righe, const std::vector<int>& sortiti) {
    VerificaLetterale r;
    std::array<int, 7> e{};
    for (std::size_t i = 0; i < sortiti.size() && i < 7; ++i) e[i] = sortiti[i];
    int c = 0;
    for (const auto& riga : righe) {
        ++c;
        const auto n = NumeriRiga(riga);
        int p = 0;
        bool J = false;
        for (int x : n)
            for (int k = 0; k < 7; ++k)
                if (e[static_cast<std::size_t>(k)] > 0 && x == e[static_cast<std::size_t>(k)]) {
                    ++p;
                    if (k == 6) J = true;
                }
        int cl = -1;
        const char* t = "";
        if (!J && p == 2) cl = 0;
        if (!J && p == 3) { cl = 1; t = "Punti 3 "; }
        if (!J && p == 4) { cl = 2; t = "Punti 4 "; }
        if (!J && p == 5) { cl = 3; t = "Punti 5 "; }
        if (!J && p == 6) { cl = 5; t = "Punti 6 "; }
        if (J && p == 3) cl = 0;
        if (J && p == 4) { cl = 1; t = "Punti 3 "; }
        if (J && p == 5) { cl = 2; t = "Punti 4 "; }
        if (J && p == 6) { cl = 4; t = "Punti 5 + 1 "; }
        if (cl < 0) continue;
        ++r.contatori[static_cast<std::size_t>(cl)];
        if (*t) r.lista.push_back("\t" + std::string(t) + "      Schedina N° " + std::to_string((c - 1) / 5 + 1));
    }
    return r;
}

// Class columns: 0 "Punti 6", 1 "Pun. 5+1", 2 "Punti 5", 3 "Punti 4", 4 "Punti 3"; by
// the total t over the seven drawn numbers and the flag j.
inline int ClasseArchivioLetterale(int t, bool j) {
    if (!j) return t == 6 ? 0 : t == 5 ? 2 : t == 4 ? 3 : t == 3 ? 4 : -1;
    return t == 7 ? 0 : t == 6 ? 1 : t == 5 ? 3 : t == 4 ? 4 : -1;
}

inline std::vector<std::array<int64_t, 5>> SpoglioArchivioTesto(const std::vector<std::string>& righe,
                                                               const std::vector<qn::EstrazioneSpoglio>& estrazioni) {
    std::vector<std::array<int64_t, 5>> r;
    for (const auto& e : estrazioni) {
        std::array<int64_t, 5> conta{};
        for (const auto& riga : righe) {  // the development read again for every draw
            const auto n = NumeriRiga(riga);
            int t = 0;
            bool j = false;
            for (int x : n) {
                if (x == 0) continue;
                for (uint8_t d : e.numeri)
                    if (x == d) ++t;
                if (x == e.jolly) {
                    ++t;
                    j = true;
                }
            }
            const int cl = ClasseArchivioLetterale(t, j);
            if (cl >= 0) ++conta[static_cast<std::size_t>(cl)];
        }
        r.push_back(conta);
    }
    return r;
}

}  // namespace qntest
