#include "archive/ArchivioTesti.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "common/Testo.h"

namespace qn {

namespace {

bool Cifra(unsigned char c) { return c >= '0' && c <= '9'; }
// Letters of a word: ASCII letters and every byte above 127 (accented letters in any
// single-byte code page or in UTF-8).
bool Lettera(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
char Maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool UgualeSenzaCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Maiuscola(a[i]) != Maiuscola(b[i])) return false;
    return true;
}

// True when the characters at `i` read `parola` (upper case) in any case.
bool LeggeA(std::string_view t, std::size_t i, std::string_view parola) {
    return i + parola.size() <= t.size() && UgualeSenzaCaso(t.substr(i, parola.size()), parola);
}

std::string DueCifre(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// The value of the number at the start of a date piece: its leading digits, and a
// decimal point with further digits rounded to the nearest whole number.
long long ValorePezzo(std::string_view pezzo) {
    std::size_t i = 0;
    while (i < pezzo.size() && Cifra(pezzo[i])) ++i;
    if (i == 0) return 0;
    if (i + 1 < pezzo.size() && pezzo[i] == '.' && Cifra(pezzo[i + 1])) {
        std::size_t j = i + 1;
        while (j < pezzo.size() && Cifra(pezzo[j])) ++j;
        double v = 0;
        std::from_chars(pezzo.data(), pezzo.data() + j, v);  // locale-independent
        return ArrotondaPari(v);
    }
    return ValoreNumerico(pezzo);
}

}  // namespace

// ---- Dates and numbers -------------------------------------------------------------

std::string TestoData(Data d) {
    return std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

std::string TestoDataGriglia(Data d) {
    std::string s(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno)));
    char anno[8];
    std::snprintf(anno, sizeof anno, "%04d", static_cast<int>(d.Anno));
    return s + "   " + DueCifre(d.Giorno) + "/" + DueCifre(d.Mese) + "/" + anno;
}

std::string TestoDataEstesa(Data d) {
    return std::string(NomeGiorno(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + ", " + std::to_string(d.Giorno) + " " +
           std::string(NomeMese(d.Mese)) + " " + std::to_string(d.Anno);
}

std::string DidascaliaArchivio(Data ultima) { return "Archivio Estrazioni dal 07/01/1871 al " + TestoData(ultima); }

std::string TestoCella(int n) { return n < 1 ? std::string("-") : std::to_string(n); }

int GiorniDelMese(int mese, int anno) {
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mese < 1 || mese > 12) return 0;
    if (mese == 2 && ((anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0)) return 29;
    return giorni[mese - 1];
}

bool DataReale(Data d) { return d.Anno >= 1 && d.Giorno >= 1 && d.Giorno <= GiorniDelMese(d.Mese, d.Anno); }

// ---- Wheel names -------------------------------------------------------------------

int RuotaDaParola(std::string_view parola) {
    struct Nome {
        std::string_view breve, breve2, esteso;
    };
    static constexpr Nome nomi[] = {
        {"BA", "", "BARI"},     {"CA", "", "CAGLIARI"}, {"FI", "", "FIRENZE"},  {"GE", "", "GENOVA"},
        {"MI", "", "MILANO"},   {"NA", "", "NAPOLI"},   {"PA", "", "PALERMO"},  {"RO", "RM", "ROMA"},
        {"TO", "", "TORINO"},   {"VE", "", "VENEZIA"},  {"NAZ", "", "NAZIONALE"},
    };
    for (int w = 0; w <= NumeroRuote; ++w) {
        const auto& n = nomi[w];
        if (UgualeSenzaCaso(parola, n.breve) || UgualeSenzaCaso(parola, n.esteso) ||
            (!n.breve2.empty() && UgualeSenzaCaso(parola, n.breve2)))
            return w;
    }
    return -1;
}

std::string_view NomeRuotaEsteso(int ruota0) {
    if (ruota0 == NumeroRuote) return "Nazionale";
    return ruota0 >= 0 && ruota0 < NumeroRuote ? std::string_view(NomiRuoteEstesi()[ruota0 + 1]) : std::string_view{};
}

// ---- Reading a draw out of a text --------------------------------------------------

EsitoTestoEstrazione LeggiEstrazioneDaTesto(std::string_view testo, bool conNazionale) {
    // The cells: ten wheels, then the national wheel at NumeroRuote; NessunNumero = nothing
    // pasted (a pasted "00" is a 0 of its own).
    std::array<std::array<int16_t, NumeriPerRuota>, NumeroRuote + 1> celle;
    for (auto& r : celle) r.fill(NessunNumero);
    // A wheel whose five numbers from 1 to 90 came right after its own name: a later
    // mention of that name (a note after the draw) moves nothing, and the filling in
    // order passes over it.
    std::array<bool, NumeroRuote + 1> propria{};
    int ruota = -1, posto = 0;  // where the next number goes; -1 = nowhere
    bool daNome = false;        // the filling of `ruota` started at its name

    auto buona = [](int16_t v) { return v >= 1 && v <= 90; };
    auto prossimaInOrdine = [&](int w) {
        for (++w; w < NumeroRuote; ++w)
            if (!propria[w]) return w;
        return -1;
    };
    auto numero = [&](long long v) {
        if (ruota < 0) return;
        celle[ruota][posto++] = static_cast<int16_t>(v > 32767 ? 32767 : v);
        if (posto < NumeriPerRuota) return;
        if (daNome && std::all_of(celle[ruota].begin(), celle[ruota].end(), buona)) propria[ruota] = true;
        // After the fifth number the next wheel follows; the national wheel is filled
        // only after its own name.
        ruota = ruota < NumeroRuote ? prossimaInOrdine(ruota) : -1;
        posto = 0;
        daNome = false;
    };
    auto nome = [&](int w) {
        if (propria[w]) {
            ruota = -1;
            return;
        }
        ruota = w;
        posto = 0;
        daNome = true;
    };

    for (std::size_t i = 0; i < testo.size();) {
        const auto c = static_cast<unsigned char>(testo[i]);
        std::size_t j = i + 1;
        if (Cifra(c)) {
            while (j < testo.size() && Cifra(static_cast<unsigned char>(testo[j]))) ++j;
            numero(ValoreNumerico(testo.substr(i, j - i)));
        } else if (Lettera(c)) {
            while (j < testo.size() && Lettera(static_cast<unsigned char>(testo[j]))) ++j;
            if (int w = RuotaDaParola(testo.substr(i, j - i)); w >= 0) nome(w);
        }
        i = j;
    }

    EsitoTestoEstrazione esito;
    NumeriLetti letti;
    for (int w = 0; w < NumeroRuote; ++w) letti.ruote[w] = celle[w];
    letti.nazionale = celle[NumeroRuote];
    const int ultima = conNazionale ? NumeroRuote : NumeroRuote - 1;
    for (int w = 0; w <= ultima && esito.dettaglio.empty(); ++w) {
        const auto& cinque = celle[w];
        if (std::all_of(cinque.begin(), cinque.end(), buona)) continue;
        const std::string nomeRuota = (w == NumeroRuote ? "ruota " : "ruota di ") + std::string(NomeRuotaEsteso(w));
        const bool vuota = std::all_of(cinque.begin(), cinque.end(), [](int16_t v) { return v == NessunNumero; });
        esito.dettaglio = vuota ? "Manca la " + nomeRuota : "Nella " + nomeRuota + " mancano cinque numeri da 1 a 90";
    }
    if (!esito.dettaglio.empty()) {
        esito.messaggio = TestoAppuntiNonValidi;
        esito.parziali = letti;
        return esito;
    }
    esito.valido = true;
    esito.numeri = letti;
    return esito;
}

// ---- The result page ---------------------------------------------------------------

EsitoPagina LeggiPaginaRisultati(std::string_view t) {
    EsitoPagina esito;
    const std::size_t n = t.size();

    // Date: the first candidate after "ESTRAZIONE" ... "DEL" whose day is 1..31 at every
    // character and whose year is above 0. A later "ESTRAZIONE" disarms the scan until
    // the next "DEL".
    bool visto = false, armato = false;
    std::size_t inizio = n;
    long long parti[3] = {0, 0, 0};
    for (std::size_t i = 0; i < n && inizio == n; ++i) {
        if (LeggeA(t, i, "ESTRAZIONE")) {
            visto = true;
            armato = false;
        }
        if (visto && LeggeA(t, i, "DEL")) armato = true;
        if (!armato || !Cifra(static_cast<unsigned char>(t[i]))) continue;
        parti[0] = parti[1] = parti[2] = 0;
        int parte = 0;
        std::string pezzo;
        bool scartata = false;
        for (std::size_t j = i; j <= i + 10 && j < n; ++j) {
            const char c = t[j];
            if (c == ' ' || c == '-' || c == '/') {
                if (parte == 2) break;  // the date ends with its year
                ++parte;
                pezzo.clear();
                continue;
            }
            pezzo += c;
            parti[parte] = ValorePezzo(pezzo);
            if (parti[0] < 1 || parti[0] > 31) {
                scartata = true;
                break;
            }
        }
        if (!scartata && parti[2] > 0) inizio = i;
    }
    if (inizio == n) {
        esito.errore = "Nella pagina non c'è la data di un'estrazione (\"Estrazione del\" seguito da una data)";
        return esito;
    }
    // The parts are taken as read: a month written as a word gives 0, a year cut short by
    // the eleven characters gives its first digits. The user sees them in the question and
    // the entry's date lists keep their last item for a part they do not offer. Only a part
    // too large for a date field is refused.
    if (parti[1] > 32767 || parti[2] > 32767) {
        esito.errore = "La data trovata nella pagina non è valida (" + std::to_string(parti[0]) + "/" +
                       std::to_string(parti[1]) + "/" + std::to_string(parti[2]) + ")";
        return esito;
    }
    esito.data = {static_cast<int16_t>(parti[0]), static_cast<int16_t>(parti[1]), static_cast<int16_t>(parti[2])};
    esito.conData = true;

    // Regional block: from the first "BA" on, up to the character after the fifth number
    // that follows the first "VE".
    std::string regionale;
    {
        bool trovato = false, chiusura = false, eraCifra = true;
        int conta = 0;
        for (std::size_t p = inizio; p < n; ++p) {
            if (LeggeA(t, p, "BA")) trovato = true;
            if (LeggeA(t, p, "VE")) chiusura = true;
            if (trovato) regionale += t[p];
            if (chiusura) {
                if (Cifra(static_cast<unsigned char>(t[p]))) {
                    eraCifra = true;
                } else {
                    if (eraCifra && ++conta > 5) break;
                    eraCifra = false;
                }
            }
        }
    }

    // National block: from the first "NAZ" to the character after its fifth number; a
    // number above 90 (a year, a draw number) discards the block until the next "NAZ".
    std::string nazionale;
    {
        bool acceso = false, eraCifra = true;
        int conta = 0;
        long long valore = 0;
        std::string gettone;
        for (std::size_t p = inizio; p < n; ++p) {
            if (LeggeA(t, p, "NAZ")) acceso = true;
            if (!acceso) continue;
            nazionale += t[p];
            if (Cifra(static_cast<unsigned char>(t[p]))) {
                eraCifra = true;
                gettone += t[p];
                valore = ValoreNumerico(gettone);
            } else if (eraCifra) {
                gettone.clear();
                if (valore > 90) {
                    conta = 0;
                    acceso = false;
                    nazionale.clear();
                } else {
                    eraCifra = false;
                    if (++conta > 5) break;
                }
                valore = 0;
            }
        }
    }

    esito.testo = regionale + nazionale;
    if (regionale.empty()) {
        esito.errore = "Nella pagina non ci sono i numeri dell'estrazione (manca la ruota di Bari)";
        return esito;
    }
    const auto lettura = LeggiEstrazioneDaTesto(esito.testo, true);
    if (!lettura.valido) {
        esito.errore = "I numeri dell'estrazione nella pagina sono incompleti: " + lettura.dettaglio;
        return esito;
    }
    esito.numeri = lettura.numeri;
    esito.valido = true;
    return esito;
}

std::string DomandaPrelievo(Data d) {
    return "Data estrazione : " + std::to_string(d.Giorno) + "-" + std::to_string(d.Mese) + "-" +
           std::to_string(d.Anno) + "\nPrelevare Estrazione ? ";
}

}  // namespace qn
