#include "systems/FileImmediati.h"

#include <charconv>

namespace qn {

namespace {

// Calls f(riga) for each line, without its "\n" or "\r\n"; f returns false to stop.
template <class F>
void PerOgniRiga(std::string_view testo, F&& f) {
    while (!testo.empty()) {
        const size_t fine = testo.find('\n');
        std::string_view riga = testo.substr(0, fine);
        testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (!f(riga)) return;
    }
}

}  // namespace

std::string TestoImmediati(const std::vector<BloccoImmediato>& blocchi) {
    std::string t;
    for (const auto& b : blocchi) {
        t += b.nome;
        t += "\r\n";
        for (const auto& c : b.colonne) {
            for (size_t i = 0; i < c.size(); ++i) {
                if (i > 0) t += ' ';
                t += std::to_string(c[i]);
            }
            t += "\r\n";
        }
        t += "***\r\n";
    }
    return t;
}

std::optional<ColonnaPosizioni> LeggiRigaPosizioni(std::string_view riga) {
    ColonnaPosizioni p;
    while (true) {
        int v = 0;
        const char* inizio = riga.data();
        const auto [fine, err] = std::from_chars(inizio, inizio + riga.size(), v);
        // Digits only: from_chars would also take a sign.
        if (err != std::errc() || fine == inizio || *inizio < '0' || *inizio > '9' || fine - inizio > 4) return std::nullopt;
        p.push_back(v);
        riga.remove_prefix(static_cast<size_t>(fine - inizio));
        if (riga.empty()) return p;
        if (riga.front() != ' ') return std::nullopt;
        riga.remove_prefix(1);
    }
}

std::optional<std::vector<ColonnaPosizioni>> LeggiBloccoImmediati(std::string_view testo, std::string_view nome,
                                                                  int numeri, int numeriColonna) {
    bool dentro = false;
    std::vector<ColonnaPosizioni> colonne;
    PerOgniRiga(testo, [&](std::string_view riga) {
        if (!dentro) {
            dentro = riga == nome;
            return true;
        }
        if (riga == "***") return false;
        auto p = LeggiRigaPosizioni(riga);
        if (!p || static_cast<int>(p->size()) != numeriColonna)
            throw ErroreDatiSistema("riga non valida nel sistema \"" + std::string(nome) + "\": " + std::string(riga));
        for (int x : *p)
            if (x < 1 || x > numeri)
                throw ErroreDatiSistema("posizione fuori pronostico nel sistema \"" + std::string(nome) +
                                        "\": " + std::string(riga));
        colonne.push_back(std::move(*p));
        return true;
    });
    if (!dentro) return std::nullopt;
    return colonne;
}

std::vector<BloccoImmediato> LeggiTuttiImmediati(std::string_view testo) {
    std::vector<BloccoImmediato> blocchi;
    bool dentro = false;
    size_t numero = 0;
    PerOgniRiga(testo, [&](std::string_view riga) {
        ++numero;
        if (!dentro) {
            if (riga.empty() || riga == "***" || LeggiRigaPosizioni(riga))
                throw ErroreDatiSistema("riga " + std::to_string(numero) + " fuori da un sistema: " + std::string(riga));
            blocchi.push_back({std::string(riga), {}});
            dentro = true;
        } else if (riga == "***") {
            dentro = false;
        } else {
            auto p = LeggiRigaPosizioni(riga);
            if (!p) throw ErroreDatiSistema("riga " + std::to_string(numero) + " non valida: " + std::string(riga));
            blocchi.back().colonne.push_back(std::move(*p));
        }
        return true;
    });
    if (dentro) throw ErroreDatiSistema("il sistema \"" + blocchi.back().nome + "\" non termina con ***");
    return blocchi;
}

}  // namespace qn
