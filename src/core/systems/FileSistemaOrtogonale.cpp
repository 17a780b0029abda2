#include "systems/FileSistemaOrtogonale.h"

#include <algorithm>
#include <array>

#include "common/File.h"
#include "systems/FileSistema.h"
#include "common/Testo.h"

namespace qn {

std::string TestoSistema(const SistemaDaSalvare& s) {
    std::vector<std::pair<std::string_view, std::string>> righe;
    std::string lista;
    for (uint8_t n : s.lista) lista += std::to_string(n) + " ";
    righe.push_back({"Sistema=", s.sistema});
    righe.push_back({"Lista=", lista});
    auto elenco = [](const std::vector<std::string>& voci, std::size_t caratteri) {
        std::string t;
        for (const auto& v : voci) t += v.substr(0, caratteri) + "-";
        return t;
    };
    if (s.presenze) righe.push_back({"Presenze=", elenco(*s.presenze, std::string::npos)});
    // Of an even/odd item ("3 - 3") only its first two characters.
    if (s.pariDispari) righe.push_back({"PariDispari=", elenco(*s.pariDispari, 2)});
    if (s.consecutivi) righe.push_back({"Consecutivi=", elenco(*s.consecutivi, std::string::npos)});
    if (s.somma) righe.push_back({"Somma=", *s.somma});
    if (s.gruppi) {
        righe.push_back({"Gruppi", ""});
        for (const auto& g : s.elencoGruppi)
            righe.push_back({"", g.testo + "Punti" + std::to_string(g.minimo) + "-" + std::to_string(g.massimo)});
    }
    return ScriviRigheSistema(righe);
}

void ScriviSistema(const std::string& percorso, const SistemaDaSalvare& s, std::string* avviso) {
    SalvaFileSistema(percorso, AWindows1252(TestoSistema(s)), avviso);
}

namespace {

struct Rifiuto {
    std::string motivo;
};

// The value of a piece of text: its leading digits, blanks skipped. A piece holding
// anything but digits and blanks, or no digit, is refused.
int Valore(std::string_view pezzo, const std::string& cosa) {
    long long v = 0;
    bool cifre = false;
    for (char c : pezzo) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') throw Rifiuto{cosa + " non numerico: \"" + Citazione(pezzo) + "\""};
        cifre = true;
        if (v < 100000) v = v * 10 + (c - '0');
    }
    if (!cifre) throw Rifiuto{cosa + " mancante"};
    return static_cast<int>(v);
}

// The values of a list each ended by "-" (what follows the last "-" is ignored), each
// at most `massimo`.
std::vector<int> ValoriConTrattino(std::string_view t, long long minimo, long long massimo, const std::string& cosa) {
    std::vector<int> v;
    for (long long x : ValoriLista(t)) {
        if (x < minimo || x > massimo)
            throw Rifiuto{cosa + " fuori da " + std::to_string(minimo) + ".." + std::to_string(massimo) + ": " + std::to_string(x)};
        v.push_back(static_cast<int>(x));
    }
    return v;
}

RigaSistemaSalvato LeggiGruppo(std::string_view riga) {
    RigaSistemaSalvato r;
    r.chiave = RigaSistemaSalvato::Chiave::Gruppo;
    const std::size_t punti = riga.find("Punti");
    if (punti == std::string_view::npos) throw Rifiuto{"gruppo senza \"Punti\": " + Citazione(riga)};
    const std::string_view numeri = riga.substr(0, punti);
    const std::string_view resto = riga.substr(punti + 5);
    const std::size_t trattino = resto.find('-');
    if (trattino == std::string_view::npos) throw Rifiuto{"punteggio del gruppo non valido: " + Citazione(riga)};
    r.minimo = Valore(resto.substr(0, trattino), "punteggio minimo");
    r.massimo = Valore(resto.substr(trattino + 1), "punteggio massimo");
    if (r.minimo > r.massimo) throw Rifiuto{"punteggio minimo oltre il massimo: " + Citazione(riga)};
    if (numeri.empty() || numeri.front() != '-') throw Rifiuto{"numeri del gruppo non validi: " + Citazione(riga)};
    std::string_view t = numeri.substr(1);
    while (true) {
        const std::size_t p = t.find('-');
        const int n = Valore(t.substr(0, p), "numero del gruppo");
        if (n < 1 || n > 90) throw Rifiuto{"numero del gruppo fuori da 1..90: " + std::to_string(n)};
        if (p == std::string_view::npos) break;
        t.remove_prefix(p + 1);
    }
    r.testo = std::string(numeri);
    return r;
}

// The whole file against itself (members that check it so): the entry is one of the
// catalogue for its size. The forecast, the fixed numbers and the groups are taken as
// written: a repeated or miscounted forecast, a fixed or group number outside it and a
// score no column reaches are the development's to answer (its own check of the forecast,
// or columns the conditions leave out). Sum limits are taken as written, also beyond the
// sums the forecast's columns can make.
void VerificaCoerenza(const std::vector<RigaSistemaSalvato>& righe, const MembroOrtogonale& m) {
    using C = RigaSistemaSalvato::Chiave;
    const RigaSistemaSalvato* sistema = nullptr;
    for (const auto& r : righe)
        if (r.chiave == C::Sistema && !sistema) sistema = &r;
    if (!sistema) throw Rifiuto{"riga \"Sistema=\" mancante"};
    if (m.catalogo) {
        const auto voci = m.catalogo(sistema->quanti);
        if (std::find(voci.begin(), voci.end(), sistema->testo) == voci.end())
            throw Rifiuto{"sistema sconosciuto per " + std::to_string(sistema->quanti) + " numeri: " + Citazione(sistema->testo)};
    }
    for (const auto& r : righe)
        if (r.chiave == C::Somma && r.minimo > r.massimo)
            throw Rifiuto{"somma minima oltre la massima (" + std::to_string(r.minimo) + " - " + std::to_string(r.massimo) + ")"};
}

}  // namespace

LetturaSistema LeggiSistema(std::string_view testo, const MembroOrtogonale& m) {
    enum Chiave : std::size_t { Sistema, Lista, Presenze, PariDispari, Consecutivi, Somma, Gruppi, Gruppo };
    // A group line begins with the "-" of its first number.
    static constexpr std::array<std::string_view, 8> chiavi = {"Sistema=",     "Lista=", "Presenze=", "PariDispari=",
                                                               "Consecutivi=", "Somma=", "Gruppi",    "-"};
    LetturaSistema l;
    try {
        bool gruppi = false, sistema = false, lista = false, vuoto = true;
        int quantiGruppi = 0;
        // The lines are read in place; the first fault ends the reading.
        PerOgniRigaSistema(testo, chiavi, [&](std::size_t chiave, std::string_view v) {
            if (chiave != NessunaChiave || v.find_first_not_of(" \t") != std::string_view::npos) vuoto = false;
            if (gruppi) {
                // Every line after "Gruppi" is a group line; empty lines are passed over.
                if (chiave == NessunaChiave && v.empty()) return true;
                if (chiave != Gruppo)
                    throw Rifiuto{"riga non valida tra i gruppi: " +
                                  Citazione(std::string(chiave == NessunaChiave ? "" : chiavi[chiave]) + std::string(v))};
                if (++quantiGruppi > MassimoGruppi) throw Rifiuto{"più di 100 gruppi"};
                l.righe.push_back(LeggiGruppo("-" + std::string(v)));
                return true;
            }
            if (chiave == NessunaChiave) return true;
            RigaSistemaSalvato s;
            switch (chiave) {
                case Sistema:
                    sistema = true;
                    s.chiave = RigaSistemaSalvato::Chiave::Sistema;
                    s.testo = std::string(v);
                    s.quanti = Valore(v.substr(0, 2), "quantità del sistema");
                    if (s.quanti < m.minimoPronostico || s.quanti > m.massimoPronostico)
                        throw Rifiuto{"quantità del sistema fuori elenco: " + std::to_string(s.quanti)};
                    break;
                case Lista: {
                    lista = true;
                    s.chiave = RigaSistemaSalvato::Chiave::Lista;
                    std::string_view t = v;
                    while (!t.empty()) {
                        const std::size_t p = t.find(' ');
                        const std::string_view pezzo = t.substr(0, p);
                        if (!pezzo.empty()) {
                            const int n = Valore(pezzo, "numero del pronostico");
                            if (n < 1 || n > 90) throw Rifiuto{"numero del pronostico fuori da 1..90: " + std::to_string(n)};
                            s.valori.push_back(n);
                        }
                        if (p == std::string_view::npos) break;
                        t.remove_prefix(p + 1);
                    }
                    if (static_cast<int>(s.valori.size()) > m.massimoPronostico)
                        throw Rifiuto{"più di " + std::to_string(m.massimoPronostico) + " numeri nel pronostico"};
                    break;
                }
                case Presenze:
                    s.chiave = RigaSistemaSalvato::Chiave::Presenze;
                    s.valori = ValoriConTrattino(v, 1, 90, "numero fisso");
                    if (static_cast<int>(s.valori.size()) > MassimoFisse) throw Rifiuto{"più di 90 numeri fissi"};
                    break;
                case PariDispari:
                    s.chiave = RigaSistemaSalvato::Chiave::PariDispari;
                    s.valori = ValoriConTrattino(v, 0, m.numeriColonna, "numero di pari");
                    break;
                case Consecutivi:
                    s.chiave = RigaSistemaSalvato::Chiave::Consecutivi;
                    s.valori = ValoriConTrattino(v, 0, m.numeriColonna - 1, "numero di consecutivi");
                    break;
                case Somma: {
                    s.chiave = RigaSistemaSalvato::Chiave::Somma;
                    const std::size_t p = v.find('-');
                    if (p == std::string_view::npos) throw Rifiuto{"somma non valida: " + Citazione(v)};
                    s.minimo = Valore(v.substr(0, p), "somma minima");
                    s.massimo = Valore(v.substr(p + 1), "somma massima");
                    break;
                }
                case Gruppi:
                    s.chiave = RigaSistemaSalvato::Chiave::Gruppi;
                    gruppi = true;
                    break;
                default:
                    // A group line before "Gruppi" belongs to no condition.
                    return true;
            }
            l.righe.push_back(std::move(s));
            return true;
        });
        // A file without a line (blank lines aside) loads nothing where the member says so;
        // otherwise, like every saved system, one without its entry and its forecast is no
        // system.
        if (vuoto && m.fileVuotoSenzaSistema) {
            l.valido = true;
            return l;
        }
        if (!sistema) throw Rifiuto{"riga \"Sistema=\" mancante"};
        if (!lista) throw Rifiuto{"riga \"Lista=\" mancante"};
        if (m.verificaCoerenza) VerificaCoerenza(l.righe, m);
        l.valido = true;
    } catch (const Rifiuto& r) {
        l.righe.clear();
        l.errore = r.motivo;
    }
    return l;
}

LetturaSistema CaricaSistemaDaFile(const std::string& percorso, const MembroOrtogonale& m) {
    std::string byte;
    try {
        byte = LeggiFileSistema(percorso);
    } catch (const std::exception& e) {
        return {false, e.what(), {}};
    }
    return LeggiSistema(DaWindows1252(byte), m);
}

}  // namespace qn
