#include "systems/FileSistemaLotto.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "systems/CatalogoSistemiLotto.h"
#include "systems/FileSistema.h"
#include "systems/ListaElementi.h"
#include "systems/StatoCondizionati.h"

namespace qn {

namespace {

enum Chiave : std::size_t { Numeri, Sistema, Lista, Presenze, Pari, Dispari, Consecutivi };
constexpr std::array<std::string_view, 7> Chiavi = {"Numeri=", "Sistema=", "Lista=",      "Presenze=",
                                                    "Pari=",   "Dispari=", "Consecutivi="};

std::string Virgolette(std::string_view s) { return "\"" + std::string(s) + "\""; }
// A value read from the file, in quotes and cut to a readable length.
std::string Citata(std::string_view s) { return Virgolette(Citazione(s)); }

// Sets the entries of a count table; false when a value has no entry.
bool ImpostaConteggi(const std::string& valore, TabellaConteggi& tabella) {
    for (long long v : ValoriLista(valore)) {
        if (v < 0 || v >= ConteggiCondizione) return false;
        tabella[std::size_t(v)] = true;
    }
    return true;
}

}  // namespace

std::string TestoSistemaLotto(const SistemaLotto& s) {
    const CondizioniLotto& c = s.condizioni;
    std::vector<std::pair<std::string_view, std::string>> righe = {
        {Chiavi[Numeri], s.quanti}, {Chiavi[Sistema], s.descrizione}, {Chiavi[Lista], s.lista}};
    if (c.PresenzeAttive) righe.emplace_back(Chiavi[Presenze], ListaValori(c.Presenze()));
    if (c.PariDispariAttivo) {
        righe.emplace_back(Chiavi[Pari], ListaValori(Accettati(c.TabellaPari)));
        righe.emplace_back(Chiavi[Dispari], ListaValori(Accettati(c.TabellaDispari)));
    }
    if (c.ConsecutiviAttivo) righe.emplace_back(Chiavi[Consecutivi], ListaValori(Accettati(c.TabellaConsecutivi)));
    return ScriviRigheSistema(righe);
}

LetturaSistemaLotto DecodificaSistemaLotto(std::string_view testo) {
    LetturaSistemaLotto l;
    SistemaLotto& s = l.sistema;
    CondizioniLotto& c = s.condizioni;
    std::array<bool, 3> presenti{};
    auto rifiuta = [&l](std::string motivo) {
        l.errore = std::move(motivo);
        return l;
    };

    // The lines are read in place and the first fault ends the reading.
    std::string errore;
    auto ferma = [&errore](std::string motivo) {
        errore = std::move(motivo);
        return false;
    };
    PerOgniRigaSistema(testo, Chiavi, [&](std::size_t chiave, std::string_view valore) {
        if (chiave == NessunaChiave) return true;
        const std::string v(valore);
        switch (chiave) {
            case Numeri: {
                const auto descrizioni = DescrizioniSistemi(v);
                if (descrizioni.empty())
                    return ferma("Nessun sistema del catalogo sviluppa " + Citata(v) + " numeri");
                s.quanti = v;
                s.descrizione = std::string(descrizioni.front());
                break;
            }
            case Sistema: {
                if (!presenti[Numeri]) return ferma("La riga \"Sistema=\" precede la riga \"Numeri=\"");
                const auto descrizioni = DescrizioniSistemi(s.quanti);
                if (std::find(descrizioni.begin(), descrizioni.end(), v) == descrizioni.end())
                    return ferma("Il sistema " + Citata(v) + " non è nel catalogo dei sistemi per " + s.quanti +
                                 " numeri");
                s.descrizione = v;
                break;
            }
            case Lista: s.lista = v; break;
            case Presenze: {
                const auto valori = ValoriLista(v);
                if (valori.size() > std::size_t(MassimoPresenze))
                    return ferma("Le presenze sono più di " + std::to_string(MassimoPresenze));
                if (std::any_of(valori.begin(), valori.end(), [](long long n) { return n < 1 || n > 90; }))
                    return ferma("Le presenze devono essere numeri compresi fra 1 e 90");
                c.PresenzeAttive = true;
                for (std::size_t i = 0; i < valori.size(); ++i) c.TabellaPresenze[i + 1] = uint8_t(valori[i]);
                break;
            }
            case Pari:
            case Dispari:
                c.PariDispariAttivo = true;
                if (!ImpostaConteggi(v, chiave == Pari ? c.TabellaPari : c.TabellaDispari))
                    return ferma("I valori di " + Virgolette(Chiavi[chiave]) + " devono essere compresi fra 0 e 5");
                break;
            case Consecutivi:
                c.ConsecutiviAttivo = true;
                if (!ImpostaConteggi(v, c.TabellaConsecutivi))
                    return ferma("I valori di \"Consecutivi=\" devono essere compresi fra 0 e 5");
                break;
        }
        if (chiave < presenti.size()) presenti[chiave] = true;
        return true;
    });
    if (!errore.empty()) return rifiuta(std::move(errore));
    for (std::size_t k = 0; k < presenti.size(); ++k)
        if (!presenti[k]) return rifiuta("Manca la riga " + Virgolette(Chiavi[k]));

    const VerificaLista lista = VerificaElementi(s.lista, MassimoElementiLotto);
    switch (lista.esito) {
        case EsitoLista::Valida: break;
        case EsitoLista::Vuota: return rifiuta("La lista dei numeri è vuota");
        case EsitoLista::Ripetuta: return rifiuta("Un numero compare due volte nella lista dei numeri");
        case EsitoLista::NonValida: return rifiuta(MessaggioListaNonValida(MassimoElementiLotto));
    }
    if (std::to_string(lista.elementi.size()) != s.quanti)
        return rifiuta("La lista contiene " + std::to_string(lista.elementi.size()) + " numeri e il sistema ne sviluppa " +
                       s.quanti);
    s.lista = lista.testo;
    l.valido = true;
    return l;
}

LetturaSistemaLotto CaricaSistemaLotto(const std::string& percorso) {
    LetturaSistemaLotto l;
    std::string testo;
    try {
        testo = LeggiFileSistema(percorso);
    } catch (const std::exception& e) {
        l.errore = "Impossibile leggere il sistema " + Virgolette(percorso) + ":\n" + e.what();
        return l;
    }
    l = DecodificaSistemaLotto(testo);
    if (!l.valido) l.errore = "Il file " + Virgolette(percorso) + " non contiene un sistema valido:\n" + l.errore;
    return l;
}

void SalvaSistemaLotto(const std::string& percorso, const SistemaLotto& s, std::string* avviso) {
    SalvaFileSistema(percorso, TestoSistemaLotto(s), avviso);
}

}  // namespace qn
