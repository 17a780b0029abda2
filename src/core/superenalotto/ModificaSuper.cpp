#include "superenalotto/ModificaSuper.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "archive/ArchivioTesti.h"
#include "common/File.h"

namespace qn {

namespace {

bool SoloCifre(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// The value of a text of digits, capped well above 90.
int ValoreCella(std::string_view s) {
    int v = 0;
    for (char c : s) v = std::min(v * 10 + (c - '0'), 10000);
    return v;
}

std::string Righe(const IstantaneaSuper& s, int32_t salta, int32_t sostituisci, int32_t inserisciDopo,
                  const std::string& riga) {
    std::string out;
    out.reserve(static_cast<std::size_t>(s.quante() + 1) * (LunghezzaRigaSuper + 2));
    if (inserisciDopo == 0) out += riga + "\r\n";
    for (int32_t i = 1; i <= s.quante(); ++i) {
        if (i != salta) out += (i == sostituisci ? riga : s.righe[static_cast<std::size_t>(i - 1)]) + "\r\n";
        if (i == inserisciDopo) out += riga + "\r\n";
    }
    return out;
}

}  // namespace

CelleLette LeggiCelleSuper(std::string_view testo) {
    CelleLette r;
    std::size_t colonna = 0;
    bool inNumero = false;
    for (char ch : testo) {
        if (ch >= '0' && ch <= '9') {
            // A run longer than any field still counts as one number (it fails the check).
            if (r.celle[colonna].size() < 16) r.celle[colonna] += ch;
            inNumero = true;
        } else if (inNumero) {
            inNumero = false;
            if (++colonna >= 8) break;
        }
    }
    r.primaErrata = 8;
    for (int k = 0; k < 8; ++k) {
        const std::string& c = r.celle[static_cast<std::size_t>(k)];
        const int v = c.empty() ? 0 : ValoreCella(c);
        if (v < 1 || v > 90) {
            r.primaErrata = k;
            break;
        }
    }
    r.valide = r.primaErrata == 8;
    return r;
}

EsitoEntrata ControllaEntrataSuper(const CelleSuper& celle, Data data, const VincoliData& vincoli, bool starZero) {
    EsitoEntrata e;
    e.messaggio = std::string(TestoDatiSuperNonConformi);
    std::array<int, 8> v{};
    for (int k = 0; k < 8; ++k) {
        const std::string& c = celle[static_cast<std::size_t>(k)];
        if (!SoloCifre(c)) {
            e.cellaErrata = k;
            return e;
        }
        v[static_cast<std::size_t>(k)] = ValoreCella(c);
        const int minimo = (k == 7 && starZero) ? 0 : 1;
        if (v[static_cast<std::size_t>(k)] < minimo || v[static_cast<std::size_t>(k)] > 90) {
            e.cellaErrata = k;
            return e;
        }
    }
    // The six numbers differ by value ("5" and "05" are one number), and the Jolly is
    // drawn from the numbers left: cells 0..6 are pairwise different.
    for (std::size_t j = 1; j < 7; ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (v[i] == v[j]) {
                e.cellaErrata = static_cast<int>(j);
                return e;
            }
    if (!DataReale(data)) return e;
    if (vincoli.dopo && !(*vincoli.dopo < data)) {
        e.messaggio += "\nLa data deve essere successiva al " + TestoDataSuper(*vincoli.dopo);
        return e;
    }
    e.valido = true;
    e.messaggio.clear();
    e.campi.data = data;
    for (int k = 0; k < 6; ++k) e.campi.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(v[static_cast<std::size_t>(k)]);
    e.campi.jolly = static_cast<uint8_t>(v[6]);
    e.campi.superstar = static_cast<uint8_t>(v[7]);
    return e;
}

PaginaSuper LeggiPaginaSuper(std::string_view pagina) {
    PaginaSuper p;
    const std::size_t concorso = pagina.find("CONCORSO");
    const std::size_t barra = concorso == std::string_view::npos ? concorso : pagina.find('/', concorso + 8);
    if (barra == std::string_view::npos) {
        p.errore = "Nella pagina non c'è la data di un concorso (\"CONCORSO\" seguito da una data).";
        return p;
    }
    auto pezzo = [&](std::size_t da, std::size_t quanti) -> std::string_view {
        if (da >= pagina.size()) return {};
        return pagina.substr(da, quanti);
    };
    auto valore = [](std::string_view s) {
        // Leading blanks are allowed; the digits that follow make the value.
        std::size_t i = 0;
        while (i < s.size() && s[i] == ' ') ++i;
        int v = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const int giorno = barra >= 2 ? valore(pagina.substr(barra - 2, 2)) : 0;
    const int mese = valore(pezzo(barra + 1, 2));
    int anno = valore(pezzo(barra + 4, 4));
    if (anno < 2000) anno = 2000 + valore(pezzo(barra + 4, 2));
    p.data = {static_cast<int16_t>(giorno), static_cast<int16_t>(mese), static_cast<int16_t>(anno)};
    p.testoData = std::string(barra >= 2 ? pagina.substr(barra - 2, 10) : pagina.substr(0, 10));
    p.valido = true;

    std::string maiuscola(pagina);
    for (char& c : maiuscola) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t pos = barra;
    std::string numeri, jolly, star;
    if (auto j = maiuscola.find("JACKPOT", pos); j != std::string::npos) {
        numeri = std::string(pezzo(j + 7, 32));
        pos = j;
    }
    if (auto j = maiuscola.find("JOLLY", pos); j != std::string::npos) {
        jolly = std::string(pezzo(j + 5, 7));
        pos = j;
    }
    if (auto j = maiuscola.find("SUPERSTAR", pos); j != std::string::npos) star = std::string(pezzo(j + 9, 6));
    p.numeri = numeri + " " + jolly + " " + star;
    return p;
}

std::string DomandaConcorso(const PaginaSuper& p) { return "Data concorso : " + p.testoData + "\nPrelevare Estrazione ? "; }

std::string TestoConRigaAggiunta(const IstantaneaSuper& s, const std::string& riga) {
    return Righe(s, 0, 0, s.quante(), riga);
}
std::string TestoConRigaSostituita(const IstantaneaSuper& s, int32_t indice, const std::string& riga) {
    return Righe(s, 0, indice, -1, riga);
}
std::string TestoConRigaInserita(const IstantaneaSuper& s, int32_t dopo, const std::string& riga) {
    return Righe(s, 0, 0, dopo, riga);
}
std::string TestoSenzaRiga(const IstantaneaSuper& s, int32_t indice) { return Righe(s, indice, 0, -1, {}); }

namespace {
std::optional<Data> DataRiga(const IstantaneaSuper& s, int32_t indice) {
    if (indice < 1 || indice > s.quante() || !s.valida[static_cast<std::size_t>(indice - 1)]) return std::nullopt;
    return s.estrazione(indice).data;
}
// The nearest readable date before a line (a damaged line has none).
std::optional<Data> DataPrima(const IstantaneaSuper& s, int32_t indice) {
    for (int32_t i = indice; i >= 1; --i)
        if (auto d = DataRiga(s, i)) return d;
    return std::nullopt;
}
}  // namespace

VincoliData VincoliNuova(const IstantaneaSuper& s) { return {DataPrima(s, s.quante())}; }


}  // namespace qn
