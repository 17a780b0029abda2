#include "systems/CatalogoSistemiLotto.h"

#include <array>
#include <string>

namespace qn {
namespace {

// The data file as one string literal (made by the build from CatalogoSistemiLotto.txt).
// Lines starting with "#" are notes. A system is a line
//     > generator|N|k|K|description
// followed by its K columns in table order, one a line, k positions from 1 to N joined by "-".
constexpr std::string_view Testo =
#include "CatalogoSistemiLotto.inc"
    ;

// Reading happens at compile time: a malformed file stops the build at the throw.
struct Lettore {
    std::string_view t;
    std::size_t i = 0;

    constexpr bool Fine() const { return i >= t.size(); }
    constexpr std::string_view Riga() {
        const std::size_t inizio = i;
        while (i < t.size() && t[i] != '\n') ++i;
        const std::string_view r = t.substr(inizio, i - inizio);
        if (i < t.size()) ++i;
        return r;
    }
};

constexpr int Intero(std::string_view s) {
    if (s.empty() || s.size() > 3) throw "numero non valido nel catalogo";
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw "numero non valido nel catalogo";
        v = v * 10 + (c - '0');
    }
    return v;
}

// The fields of a header line, after "> ".
struct Intestazione {
    std::string_view generatore, descrizione;
    int quanti = 0, dimensione = 0, colonne = 0;
};

constexpr Intestazione LeggiIntestazione(std::string_view r) {
    std::array<std::string_view, 5> campi{};
    r.remove_prefix(2);
    for (int c = 0; c < 4; ++c) {
        const std::size_t p = r.find('|');
        if (p == std::string_view::npos) throw "intestazione di sistema incompleta";
        campi[std::size_t(c)] = r.substr(0, p);
        r.remove_prefix(p + 1);
    }
    campi[4] = r;
    Intestazione h{campi[0], campi[4], Intero(campi[1]), Intero(campi[2]), Intero(campi[3])};
    if (h.quanti < 1 || h.quanti > 90 || h.dimensione < 1 || h.dimensione > MassimoNumeriColonna ||
        h.dimensione > h.quanti || h.colonne < 1 || h.descrizione.empty() || h.generatore.empty())
        throw "intestazione di sistema non valida";
    return h;
}

constexpr bool Nota(std::string_view r) { return r.empty() || r[0] == '#'; }
constexpr bool IsIntestazione(std::string_view r) { return r.size() > 2 && r[0] == '>' && r[1] == ' '; }

struct Misure {
    int sistemi = 0;
    int posizioni = 0;
    int quantita = 0;  // distinct counts
};

constexpr Misure Misura(std::string_view t) {
    Misure m;
    Lettore l{t};
    int ultimaQuantita = 0;
    while (!l.Fine()) {
        const std::string_view r = l.Riga();
        if (!IsIntestazione(r)) continue;
        const Intestazione h = LeggiIntestazione(r);
        ++m.sistemi;
        m.posizioni += h.colonne * h.dimensione;
        if (h.quanti != ultimaQuantita) ++m.quantita;
        ultimaQuantita = h.quanti;
    }
    return m;
}

constexpr Misure Dimensioni = Misura(Testo);

struct SistemaLetto {
    Intestazione h;
    int inizio = 0;  // first position in the shared array
};

struct Tabelle {
    std::array<SistemaLetto, std::size_t(Dimensioni.sistemi)> sistemi{};
    std::array<uint8_t, std::size_t(Dimensioni.posizioni)> posizioni{};
    std::array<int, std::size_t(Dimensioni.quantita)> quantita{};
};

// Every column is checked against its header: k positions from 1 to N, and K columns.
constexpr Tabelle Leggi(std::string_view t) {
    Tabelle tab;
    Lettore l{t};
    int s = -1, p = 0, q = 0, colonneLette = 0;
    auto chiudi = [&] {
        if (s >= 0 && colonneLette != tab.sistemi[std::size_t(s)].h.colonne)
            throw "numero di colonne diverso dall'intestazione";
    };
    while (!l.Fine()) {
        const std::string_view r = l.Riga();
        if (Nota(r)) continue;
        if (IsIntestazione(r)) {
            chiudi();
            const Intestazione h = LeggiIntestazione(r);
            if (s >= 0 && h.quanti < tab.sistemi[std::size_t(s)].h.quanti)
                throw "sistemi non in ordine di quantita";
            if (q == 0 || tab.quantita[std::size_t(q - 1)] != h.quanti) tab.quantita[std::size_t(q++)] = h.quanti;
            tab.sistemi[std::size_t(++s)] = {h, p};
            colonneLette = 0;
            continue;
        }
        if (s < 0) throw "colonna prima di ogni intestazione";
        const Intestazione& h = tab.sistemi[std::size_t(s)].h;
        int letti = 0;
        std::string_view resto = r;
        while (true) {
            const std::size_t trattino = resto.find('-');
            const int v = Intero(resto.substr(0, trattino));
            if (v < 1 || v > h.quanti) throw "posizione fuori dal sistema";
            if (++letti > h.dimensione) throw "colonna troppo lunga";
            tab.posizioni[std::size_t(p++)] = uint8_t(v);
            if (trattino == std::string_view::npos) break;
            resto.remove_prefix(trattino + 1);
        }
        if (letti != h.dimensione) throw "colonna troppo corta";
        ++colonneLette;
    }
    chiudi();
    return tab;
}

constexpr Tabelle Dati = Leggi(Testo);

constexpr auto Catalogo = [] {
    std::array<SistemaRidotto, std::size_t(Dimensioni.sistemi)> c{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const SistemaLetto& s = Dati.sistemi[i];
        c[i] = {s.h.generatore, s.h.quanti, s.h.dimensione, s.h.colonne, s.h.descrizione,
                Dati.posizioni.data() + s.inizio};
    }
    return c;
}();

std::string TestoQuantita(int n) { return std::to_string(n); }

}  // namespace

std::span<const SistemaRidotto> CatalogoSistemiLotto() { return Catalogo; }

std::vector<std::string> TestiQuantita() {
    std::vector<std::string> testi;
    for (int n : Dati.quantita) testi.push_back(TestoQuantita(n));
    return testi;
}

std::vector<std::string_view> DescrizioniSistemi(std::string_view quanti) {
    std::vector<std::string_view> d;
    for (const auto& s : Catalogo)
        if (TestoQuantita(s.quanti) == quanti) d.push_back(s.descrizione);
    return d;
}

const SistemaRidotto* Reruderu(std::string_view quanti, std::string_view descrizione) {
    for (const auto& s : Catalogo)
        if (TestoQuantita(s.quanti) == quanti && s.descrizione == descrizione) return &s;
    return nullptr;
}

const SistemaRidotto* SistemaDelGeneratore(std::string_view generatore) {
    for (const auto& s : Catalogo)
        if (s.generatore == generatore) return &s;
    return nullptr;
}

void Sviluppa(const SistemaRidotto& sistema, std::span<const uint8_t> elementi, DestinazioneColonne& destinazione) {
    std::array<uint8_t, MassimoNumeriColonna> numeri{};
    const std::size_t k = std::size_t(sistema.dimensione);
    const uint8_t* p = sistema.posizioni;
    for (int c = 0; c < sistema.colonne; ++c, p += k) {
        for (std::size_t j = 0; j < k; ++j) numeri[j] = elementi[p[j] - 1u];
        destinazione.Accoda({numeri.data(), k});
    }
}

}  // namespace qn
