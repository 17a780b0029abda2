#include "predictions/VerificaPrevisioni.h"

#include <algorithm>
#include <charconv>

#include "predictions/Riscontri.h"

namespace qn {

int32_t EstrazioneDaData(const Istantanea& s, const Data& data) {
    // The draws need not be in date order (a corrected or inserted draw keeps its slot):
    // one pass in archive order, the first draw with the date winning over the first
    // dated after it.
    int32_t dopo = s.ultimo + 1;
    for (int32_t i = s.primo; i <= s.ultimo; ++i) {
        const Data d = s.data(i);
        if (d == data) return i;
        if (dopo > s.ultimo && data < d) dopo = i;
    }
    return dopo;
}

std::optional<RecordPrevisione> PrevisioneDatata(const Istantanea& s, const Data& scelta, int ruota,
                                                 const std::vector<int>& numeri) {
    const int32_t base = EstrazioneDaData(s, scelta);
    if (base > s.ultimo) return std::nullopt;
    return NuovaPrevisione(ruota, scelta, base, numeri);
}

namespace {

constexpr std::string_view Grado = "\xC2\xB0";  // "°"

// Appends a whole number without going through a temporary string.
void aggiungi(std::string& t, int64_t n) {
    char b[24];
    const auto fine = std::to_chars(b, b + sizeof b, n).ptr;
    t.append(b, fine);
}

void riga(std::string& t, std::string_view testo) {
    t += testo;
    t += '\n';
}

const std::string& asterischi(std::size_t n) {
    static const std::string a46(46, '*'), a75(75, '*');
    return n == 46 ? a46 : a75;
}

const std::string Trattini(61, '-');
constexpr std::string_view Negativo = "esito negativo ! ";

std::string lineaData(const Data& d) {
    return "Estrazione del : " + std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

void elementi(std::string& t, const std::array<int16_t, 90>& numeri) {
    t += "Elementi : ";
    bool primo = true;
    for (int16_t n : numeri) {
        if (n == 0) continue;
        if (!primo) t += '-';
        aggiungi(t, n);
        primo = false;
    }
    t += '\n';
}

// colpo & "° Colpo--->  " & [wheel & " "] & sorte & " " & hits & "   Posizione Pronostico : " & slots.
void lineaColpo(std::string& t, int64_t colpo, std::string_view ruota, const RiscontroRuota& r) {
    aggiungi(t, colpo);
    t += Grado;
    t += " Colpo--->  ";
    if (!ruota.empty()) {
        t += ruota;
        t += ' ';
    }
    t += NomeSorte(r.quanti);
    t += ' ';
    for (int i = 0; i < r.quanti; ++i) {
        if (i > 0) t += " - ";
        aggiungi(t, r.colpiti[i].numero);
    }
    t += "   Posizione Pronostico : ";
    for (int i = 0; i < r.quanti; ++i) {
        aggiungi(t, r.colpiti[i].slot);
        t += Grado;
        t += "   ";
    }
    t += '\n';
}

struct Note {
    std::array<int64_t, 6> colpo{};  // first colpo of each sorte; 0 = not yet
    void segna(int k, int64_t c) {
        if (k >= 1 && k <= 5 && colpo[k] == 0) colpo[k] = c;
    }
    void scrivi(std::string& t, int da) const {
        for (int k = da; k <= 5; ++k) {
            if (colpo[k] == 0) continue;
            t += NomeSorte(k);
            t += " al ";
            aggiungi(t, colpo[k]);
            t += Grado;
            t += " Colpo\n";
        }
    }
};

void lineaFine(std::string& t, int64_t analizzate) {
    t += "Fine elaborazione: Analizzate ";
    aggiungi(t, analizzate);
    t += " Estrazioni\n \n";
}

std::array<int16_t, NumeriPerRuota> estratti(const Istantanea& s, int32_t d, int w) {
    return s.estrazione(d).Numeri[w - 1];
}

}  // namespace

std::string ReportPrevisione(const Istantanea& s, const std::string& testoData, const PrevisioneLetta& p,
                             int32_t base, int32_t fino) {
    if (p.ruota < 1 || p.ruota > RuotaTutte) return {};
    const auto& nomi = NomiRuoteEstesi();
    const Pronostico pr = Pronostico::Da(p.numeri);
    std::string t;
    riga(t, "Verifica Previsione del " + testoData + " per la Ruota di " + nomi[p.ruota]);
    riga(t, asterischi(46));
    elementi(t, p.numeri);
    riga(t, asterischi(75));
    riga(t, " ");
    Note note;
    int64_t colpo = 0;
    const int32_t ultima = std::min(fino, s.ultimo);
    for (int32_t d = std::max(base + 1, s.primo); d <= ultima; ++d) {
        ++colpo;
        riga(t, lineaData(s.data(d)));
        if (p.ruota != RuotaTutte) {
            const auto r = Riscontri(pr, estratti(s, d, p.ruota));
            if (r.quanti == 0) {
                riga(t, Negativo);
            } else if (r.quanti <= 5) {
                note.segna(r.quanti, colpo);
                lineaColpo(t, colpo, {}, r);
            }
        } else {
            bool almenoDue = false;
            for (int w = 1; w <= NumeroRuote; ++w) {
                const auto r = Riscontri(pr, estratti(s, d, w));
                if (r.quanti < 2) continue;
                almenoDue = true;
                if (r.quanti > 5) continue;
                note.segna(r.quanti, colpo);
                lineaColpo(t, colpo, nomi[w], r);
            }
            if (!almenoDue) riga(t, Negativo);
        }
        riga(t, Trattini);
    }
    lineaFine(t, colpo);
    note.scrivi(t, p.ruota == RuotaTutte ? 2 : 1);
    return t;
}

std::vector<int> GraficoPrevisione(const Istantanea& s, const PrevisioneLetta& p, int32_t base, int32_t fino) {
    std::vector<int> valori;
    if (p.ruota < 1 || p.ruota > RuotaTutte) return valori;
    const Pronostico pr = Pronostico::Da(p.numeri);
    const int32_t ultima = std::min(fino, s.ultimo);
    for (int32_t d = std::max(base + 1, s.primo); d <= ultima; ++d) {
        int v = 0;
        if (p.ruota != RuotaTutte) {
            v = Riscontri(pr, estratti(s, d, p.ruota)).quanti;
        } else {
            for (int w = 1; w <= NumeroRuote; ++w) v = std::max(v, Riscontri(pr, estratti(s, d, w)).quanti);
            if (v == 1) v = 0;
        }
        valori.push_back(v);
    }
    return valori;
}

Spoglio SpoglioPrevisioni(const Istantanea& s, const std::vector<RecordPrevisione>& archivio, Avanzamento& av) {
    Spoglio esito;
    std::string& t = esito.testo;
    const auto& nomi = NomiRuoteEstesi();
    const auto& brevi = NomiRuoteStandard();
    av.ImpostaMassimo(static_cast<int64_t>(archivio.size()));

    // Each draw's date line, written once for every record that reaches it.
    std::vector<std::string> date(static_cast<std::size_t>(std::max(0, s.quante())));
    for (int32_t d = s.primo; d <= s.ultimo; ++d) date[d - s.primo] = lineaData(s.data(d)) + '\n';

    std::size_t stima = 0;
    for (const auto& r : archivio)
        if (r.IndiceEstrazione >= s.primo && r.IndiceEstrazione < s.ultimo)
            stima += static_cast<std::size_t>(s.ultimo - r.IndiceEstrazione) * 110;
    t.reserve(stima + 1024);

    riga(t, asterischi(46));
    riga(t, "              SPOGLIO ARCHIVIO                ");
    riga(t, asterischi(46));
    t += "\n\n";
    for (std::size_t i = 0; i < archivio.size(); ++i) {
        av.Passo(static_cast<int64_t>(i), 1);
        const auto& rec = archivio[i];
        if (!PrevisioneValida(rec, s.ultimo) || rec.IndiceEstrazione < s.primo) {
            t += "Previsione n";
            t += Grado;
            t += ' ';
            aggiungi(t, static_cast<int64_t>(i) + 1);
            t += " non valida: saltata\n";
            continue;
        }
        const int ruota = rec.Ruota;
        riga(t, "Verifica Previsione del " + TestoDataPrevisione(rec) + " per la Ruota di " + nomi[ruota]);
        riga(t, asterischi(46));
        if (rec.haNumeri()) elementi(t, rec.Numeri);
        riga(t, asterischi(75));
        riga(t, " ");
        const Pronostico pr = Pronostico::Da(rec.Numeri);
        Note note;
        int64_t colpo = 0;
        for (int32_t d = rec.IndiceEstrazione + 1; d <= s.ultimo; ++d) {
            ++colpo;
            t += date[d - s.primo];
            if (ruota != RuotaTutte) {
                if (!pr.ripetuti && ContaRiscontri(pr, s.maschera(d, ruota)) == 0) {
                    riga(t, Negativo);
                } else {
                    const auto r = Riscontri(pr, estratti(s, d, ruota));
                    if (r.quanti == 0) {
                        riga(t, Negativo);
                    } else if (r.quanti <= 5) {
                        note.segna(r.quanti, colpo);
                        ++esito.conteggi[r.quanti];
                        lineaColpo(t, colpo, {}, r);
                    }
                }
            } else {
                bool colpita = false;
                if (pr.ripetuti || ContaRiscontri(pr, s.maschera(d, 0)) > 0) {
                    for (int w = 1; w <= NumeroRuote; ++w) {
                        const auto r = Riscontri(pr, estratti(s, d, w));
                        if (r.quanti == 0) continue;
                        colpita = true;
                        if (r.quanti > 5) continue;
                        note.segna(r.quanti, colpo);
                        ++esito.conteggi[r.quanti];
                        lineaColpo(t, colpo, brevi[w], r);
                    }
                }
                if (!colpita) riga(t, Negativo);
            }
            riga(t, Trattini);
        }
        lineaFine(t, colpo);
        note.scrivi(t, 1);
        t.append(ruota == RuotaTutte ? 87 : 86, '+');
        t += '\n';
    }
    t += '\n';
    riga(t, "------------------------RIEPILOGO-----------------------");
    const std::array<std::string_view, 6> etichette{"", "Estratto ----->", "Ambo     ----->", "Terno    ----->",
                                                    "Quaterna ----->", "Cinquina ----->"};
    for (int k = 1; k <= 5; ++k) {
        t += etichette[k];
        aggiungi(t, esito.conteggi[k]);
        t += '\n';
    }
    av.ImpostaPosizione(static_cast<int64_t>(archivio.size()));
    return esito;
}

}  // namespace qn
