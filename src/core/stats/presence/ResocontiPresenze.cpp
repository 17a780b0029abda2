#include "stats/presence/ResocontiPresenze.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/File.h"
#include "common/Testo.h"
#include "series/PassaggioSerie.h"

namespace qn {

namespace {

constexpr std::string_view FineRiga = "\r\n";

void Riga(std::string& t, std::string_view riga) {
    t += riga;
    t += FineRiga;
}

// Two blanks before a number below 10.
std::string Rientrato(int n) { return (n < 10 ? "  " : "") + std::to_string(n); }

void ControllaRuotaResoconto(int ruota, int ultima) {
    if (ruota < 1 || ruota > ultima) throw std::invalid_argument("Ruota non valida: " + std::to_string(ruota));
}

// The date of the last draw of the range, "d - m - yyyy".
std::string DataFine(const Istantanea& s, Intervallo r) { return TestoDataSerie(s.data(r.fine)); }

// The three statistics of a report kind: their letters, weights of the "Si"/"No" marks
// and the first blanks of the parameters line.
struct Forma {
    std::array<std::string_view, 3> lettere;
    std::string_view parametri;
    std::string_view si;
    std::string_view no;
};
const Forma& FormaDi(TipoResoconto t) {
    static const Forma integrali{{"D", "W", "B"}, " Parametri:    ", "   Si         ", "   No         "};
    static const Forma teoriche{{"L", "N", "P"}, " Parametri: ", "   Si     ", "   No     "};
    return t == TipoResoconto::Integrali ? integrali : teoriche;
}

bool Passa(int valore, int soglia, Confronto c) {
    switch (c) {
        case Confronto::MaggioreUguale: return valore >= soglia;
        case Confronto::Uguale: return valore == soglia;
        case Confronto::MinoreUguale: return valore <= soglia;
    }
    return false;
}

}  // namespace

std::string TestoCentesimiPresenza(int centesimi) {
    const bool negativo = centesimi < 0;
    const int a = negativo ? -centesimi : centesimi;
    std::string t = negativo ? "-" : "";
    t += std::to_string(a / 100);
    t += ',';
    t += static_cast<char>('0' + a % 100 / 10);
    t += static_cast<char>('0' + a % 10);
    return t;
}

std::string TestoCentesimiBreve(int centesimi) {
    std::string t = TestoCentesimiPresenza(centesimi);
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
    return t;
}

int Centesimi(double valore) { return static_cast<int>(std::lround(valore * 100.0)); }

Resoconto ResocontoPresenze(const Istantanea& s, Intervallo r, const RichiestaResoconto& q) {
    ControllaRuotaResoconto(q.ruota, RuotaTutte);
    if (std::none_of(q.spunte.begin(), q.spunte.end(), [](bool b) { return b; }))
        throw std::invalid_argument("Selezionare statistica");
    const bool integrali = q.tipo == TipoResoconto::Integrali;
    const Forma& forma = FormaDi(q.tipo);

    // Integral D and W need the run's wheels only, B all ten; the theoretical N and P
    // always count over the ten wheels.
    const RuoteScelte scansione = (!integrali || q.spunte[2]) ? TutteLeRuote : RuoteDi(q.ruota);
    const NucleoPresenze nucleo(ContaRitardiIntervallo(s, r.inizio, r.fine, scansione));
    const auto& R = nucleo.tabella().R;

    Resoconto esito;
    std::string& t = esito.testo;
    Riga(t, " Ruota di: " + NomiRuoteEstesi()[q.ruota] + "    Elaborazione del: " + TestoDataBarre(q.oggi));
    Riga(t, " Aggiornata all'estrazione del: " + DataFine(s, r));
    Riga(t, " ");
    std::string parametri(forma.parametri);
    for (int i = 0; i < 3; ++i) {
        parametri += " A";
        parametri += forma.lettere[i];
        parametri += "= " + TestoCentesimiBreve(q.soglie[i]);
        parametri += q.spunte[i] ? forma.si : forma.no;
    }
    Riga(t, parametri);
    Riga(t, " ");

    std::string etichetta = "     Asp.(";
    int spuntate = 0;
    for (int i = 0; i < 3; ++i)
        if (q.spunte[i]) {
            if (spuntate++) etichetta += '+';
            etichetta += forma.lettere[i];
        }
    etichetta += !integrali && spuntate > 1 ? ")Med.= " : ")= ";

    const int prima = q.ruota == RuotaTutte ? 1 : q.ruota;
    const int ultima = q.ruota == RuotaTutte ? NumeroRuote : q.ruota;
    std::string contatore;
    std::string elenco;
    for (int w = prima; w <= ultima; ++w)
        for (int n = 1; n <= 90; ++n) {
            if (R[w - 1][n] == 0) continue;  // not out within the range
            bool passa = true;
            int mostrato = 0;
            if (integrali) {
                const std::array<double, 3> v{nucleo.D(w - 1, n), nucleo.W(w - 1, n), nucleo.B(w - 1, n)};
                double somma = 0;
                for (int i = 0; i < 3; ++i)
                    if (q.spunte[i]) {
                        passa = passa && v[i] >= q.soglie[i] / 100.0;
                        somma += v[i];
                    }
                mostrato = Centesimi(somma / spuntate);
            } else {
                const std::array<int, 3> v{Centesimi(nucleo.L(w - 1, n)), Centesimi(nucleo.N(w - 1, n)),
                                           Centesimi(nucleo.P(w - 1, n))};
                int somma = 0;
                for (int i = 0; i < 3; ++i)
                    if (q.spunte[i]) {
                        passa = passa && Passa(v[i], q.soglie[i], q.confronto);
                        somma += v[i];
                    }
                // The mean of the rounded values, rounded only by its two-decimal form.
                mostrato = (2 * somma + spuntate) / (2 * spuntate);
            }
            if (!passa) continue;
            const int32_t ritardo = R[w - 1][n] - 1;
            esito.elementi.push_back({w, n, ritardo, mostrato});
            contatore = Rientrato(static_cast<int>(esito.elementi.size()));
            const std::string numero = Rientrato(n);
            Riga(t, " " + contatore + "----> " + "Ele. " + numero + etichetta + TestoCentesimiPresenza(mostrato) +
                        "     Rit.= " + std::to_string(ritardo));
            elenco += numero + " - ";
        }
    Riga(t, "  ");
    Riga(t, " Totale Elementi: " + contatore);
    Riga(t, " ------------------------------");
    Riga(t, elenco);
    Riga(t, " ------------------------------");
    return esito;
}

std::string ResocontoMarkoviano(const Istantanea& s, Intervallo r, int ruota, int livello, Data oggi) {
    ControllaRuotaResoconto(ruota, NumeroRuote);
    if (livello < 0 || livello > 5) throw std::invalid_argument("Livello non valido: " + std::to_string(livello));
    const NucleoPresenze nucleo(ContaRitardiIntervallo(s, r.inizio, r.fine, RuoteDi(ruota)));
    const auto valori = nucleo.Livelli(ruota - 1);

    std::string t;
    Riga(t, "Ruota di: " + NomiRuoteEstesi()[ruota] + "     Elaborazione del: " + TestoDataBarre(oggi));
    // The range-end label from its tenth character: " d/m/yyyy ( index )".
    Riga(t, "Aggiornata all'estrazione :" + TestoIntervallo(s.data(r.fine), r.fine).substr(3));
    Riga(t, livello == 0 ? std::string("sincroni di Livello 1 - 2 - 3 - 4 - 5")
                         : "sincroni di Livello " + std::to_string(livello));
    Riga(t, "");
    if (livello == 0) {
        for (int k = 1; k <= 5; ++k)
            Riga(t, "Aspettabilità Livello " + std::to_string(k) + " ---> " +
                        TestoCentesimiPresenza(Centesimi(valori[k])));
    } else {
        Riga(t, "Aspettabilità ---> " + TestoCentesimiPresenza(Centesimi(valori[livello])));
    }
    return t;
}

std::string ResocontoSincroni(const Istantanea& s, Intervallo r, int ruota, const std::array<bool, 5>& livelli,
                              Data oggi) {
    ControllaRuotaResoconto(ruota, RuotaTutte);
    if (std::none_of(livelli.begin(), livelli.end(), [](bool b) { return b; }))
        throw std::invalid_argument("Selezionare Sincroni");
    const bool tutte = ruota == RuotaTutte;
    const TabellaPresenze tab = ContaRitardiIntervallo(s, r.inizio, r.fine, RuoteDi(ruota));

    // Every group (count, wheel, members), by increasing count and then wheel.
    struct Gruppo {
        int32_t conto;
        int ruota;
        Maschera90 membri;
    };
    std::vector<Gruppo> gruppi;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!(RuoteDi(ruota) & (1u << w))) continue;
        std::vector<std::pair<int32_t, int>> celle;
        for (int n = 1; n <= 90; ++n)
            if (tab.R[w - 1][n] > 0) celle.emplace_back(tab.R[w - 1][n], n);
        std::sort(celle.begin(), celle.end());
        for (std::size_t i = 0; i < celle.size();) {
            Gruppo g{celle[i].first, w, {}};
            for (; i < celle.size() && celle[i].first == g.conto; ++i) g.membri.aggiungi(celle[i].second);
            gruppi.push_back(g);
        }
    }
    std::stable_sort(gruppi.begin(), gruppi.end(),
                     [](const Gruppo& a, const Gruppo& b) { return a.conto < b.conto; });

    std::array<int, 6> quanti{};
    std::array<std::string, 6> elenco;
    std::array<std::vector<std::string>, 6> voci;
    for (const Gruppo& g : gruppi) {
        const int k = g.membri.conta();
        if (k < 1 || k > 5 || !livelli[k - 1]) continue;
        ++quanti[k];
        std::string membri;
        g.membri.perOgni([&](int n) { membri += std::to_string(n) + " - "; });
        elenco[k] += membri;
        std::string voce = "Rit.=" + std::to_string(g.conto - 1) + "       " + membri;
        if (tutte) voce += "  " + NomiRuoteStandard()[g.ruota];
        voci[k].push_back(std::move(voce));
    }

    std::string t;
    Riga(t, " Ruota di: " + NomiRuoteEstesi()[ruota] + "    Elaborazione del: " + TestoDataBarre(oggi));
    Riga(t, " Aggiornata all'estrazione del: " + DataFine(s, r));
    Riga(t, " ");
    const std::string asterischi(40, '*');
    for (int k = 1; k <= 5; ++k) {
        if (!livelli[k - 1]) continue;
        // Levels 1 to 4 print no count when they have no group; level 5 prints 0.
        const std::string conto = quanti[k] == 0 && k < 5 ? std::string() : std::to_string(quanti[k]);
        Riga(t, "Sincroni di Livello " + std::to_string(k) + (k <= 2 ? "       Totale= " : "      Totale= ") + conto);
        Riga(t, asterischi);
        Riga(t, elenco[k]);
        Riga(t, asterischi);
        for (const auto& v : voci[k]) Riga(t, v);
        Riga(t, std::string(31, '-'));
        Riga(t, " ");
    }
    return t;
}

std::string NomeFileResoconto(std::string_view prefisso, int ruota) {
    ControllaRuotaResoconto(ruota, RuotaTutte);
    return std::string(prefisso) + NomiRuoteEstesi()[ruota];
}

void AccodaResoconto(const std::string& percorso, std::string_view resoconto, std::string* avviso) {
    std::string contenuto = LeggiTutto(percorso);
    contenuto += AWindows1252(resoconto);
    contenuto += FineRiga;
    ModificaEseguita fatto = SostituisciFile(percorso, contenuto);
    if (avviso) *avviso = std::move(fatto.avviso);
}

}  // namespace qn
