/*
 * Supplies the argument checks, range limiting, text formatting and grid building on which the
 * statistics calculations rest. A calculation first validates wheel and number and limits its
 * range, then works on the draws. Lists of outings get their lines from RigaUscita, pass through
 * ContaPresenze to become a ranking of numbers, and end in the cell functions; the titles of the
 * ranking are left to the caller. Nothing is kept between calls.
 */
#include "stats/StatisticaComune.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Testo.h"

namespace qn {

// RuotaTutte is the upper bound and is itself accepted, so code that indexes a wheel directly must
// handle that value first.
void ControllaRuota(int ruota) {
    if (ruota < 1 || ruota > RuotaTutte) throw std::invalid_argument("ruota fuori intervallo");
}

void ControllaNumero(int numero) {
    if (numero < 1 || numero > 90) throw std::invalid_argument("numero fuori intervallo");
}

Intervallo LimitaIntervallo(const Istantanea& s, int32_t inizio, int32_t fine) {
    Intervallo r{std::max(inizio, s.primo), std::min(fine, s.ultimo)};
    // A range without draws is brought to length 0, whatever its distance: with draws 1 to 500, a
    // request for 600 to 700 becomes {600, 500} and then {600, 599}. Loops from inizio to fine
    // then do nothing, and no negative length reaches the delays.
    if (r.fine < r.inizio) r.fine = r.inizio - 1;
    return r;
}

std::string DueCifre(int n) {
    std::string t = std::to_string(n);
    if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
    return t;
}

std::string TestoDataEstrazione(Data d) {
    std::string t(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno)));
    t += ' ';
    t += DueCifre(d.Giorno);
    t += '/';
    t += DueCifre(d.Mese);
    t += '/';
    std::string anno = std::to_string(d.Anno);
    if (anno.size() < 4) anno.insert(0, 4 - anno.size(), '0');
    t += anno;
    return t;
}

std::string TestoCentesimi(int64_t numeratore, int64_t denominatore, char separatore) {
    // Zero could not be divided by, and a negative value would turn into a huge one in the
    // unsigned conversion below.
    if (denominatore <= 0) throw std::invalid_argument("TestoCentesimi: denominatore non positivo");
    const bool negativo = numeratore < 0;
    const auto n = static_cast<unsigned long long>(negativo ? -numeratore : numeratore);
    const auto d = static_cast<unsigned long long>(denominatore);
    // Hundredths rounded half away from zero: floor((200 n + d) / 2d).
    const long long assoluto = static_cast<long long>((200 * n + d) / (2 * d));
    // The sign is dropped when the value rounds to zero: -1/300 gives (200 + 300) / 600 = 0 and
    // reads ".00", not "-.00".
    std::string t = negativo && assoluto != 0 ? "-" : "";
    if (assoluto >= 100) t += std::to_string(assoluto / 100);
    t += separatore;
    // Padding keeps the zero of small fractions: 305 hundredths become "3", the separator and
    // "05".
    t += DueCifre(static_cast<int>(assoluto % 100));
    return t;
}

std::string RigaUscita(const UscitaRuota& u) {
    std::string t = TestoDataEstrazione(u.data);
    t += "    ";
    for (auto n : u.numeri) {
        t += DueCifre(n);
        t += ' ';
    }
    return t;
}

ReportPresenze ContaPresenze(const std::vector<UscitaRuota>& uscite, Maschera90 esclusi) {
    // Indexed by the number itself, with cell 0 unused; values outside 1 to 90 are skipped so that
    // they can't index past the array.
    std::array<int32_t, 91> conta{};
    for (const auto& u : uscite)
        for (int n : u.numeri)
            if (n >= 1 && n <= 90) ++conta[n];
    ReportPresenze r;
    r.volte = static_cast<int32_t>(uscite.size());
    // Numbers with no presence are listed too, so the report has 90 entries less the excluded
    // ones: 88 for a pair, 89 for a single number.
    for (int n = 1; n <= 90; ++n)
        if (!esclusi.contiene(n)) r.presenze.push_back({n, conta[n]});
    // Entries were added by ascending number, and stability keeps that order among equal counts.
    std::stable_sort(r.presenze.begin(), r.presenze.end(),
                     [](const Presenza& a, const Presenza& b) { return a.presenze > b.presenze; });
    r.righe.reserve(r.presenze.size());
    for (const auto& p : r.presenze) r.righe.push_back(DueCifre(p.numero) + "  Presenza -----> " + std::to_string(p.presenze));
    return r;
}

namespace {

void Posto(CellaTabella& x, int64_t v) {
    x.testo = std::to_string(v);
    x.valore = v;
}

}  // namespace

TabellaCelle IntestazioneDettagli(const std::string& titolo) {
    TabellaCelle t(2, 2);
    t.righeFisse = 1;
    t.colonneFisse = 1;
    t.larghezze = {400, 3200};
    t.altezze = {500};
    t.allineamenti.assign(2, AllineamentoColonna::Centro);
    CellaTabella& x = t.at(0, 1);
    x.testo = titolo;
    x.punti = 11;
    x.grassetto = true;
    return t;
}

TabellaCelle CelleElencoUscite(const ElencoUscite& elenco) {
    const int k = static_cast<int>(elenco.righe.size());
    // At least one row is made, so that an empty list has a place for its message.
    TabellaCelle t(std::max(k, 1), 2);
    for (int i = 0; i < k; ++i) {
        Posto(t.at(i, 0), i + 1);
        t(i, 1) = elenco.righe[static_cast<std::size_t>(i)];
    }
    if (k == 0) t(0, 1) = TestoMaiSortiti;
    return t;
}

TabellaCelle IntestazioneStatistica(int righe, const std::array<int, 6>& larghezze, const std::string& ruota,
                                    const std::string& sottotitolo, const std::array<std::string, 6>& intestazioni,
                                    const std::string& angolo, std::optional<ColoreRGB> coloreAngolo) {
    TabellaCelle t(3 + righe, 6);
    t.righeFisse = 3;
    t.colonneFisse = 1;
    t.larghezze.assign(larghezze.begin(), larghezze.end());
    t.altezze = {500};
    t.allineamenti.assign(6, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne = {true};
    const auto scrivi = [&t](int r, int c, const std::string& testo, double punti, bool grassetto) {
        CellaTabella& x = t.at(r, c);
        x.testo = testo;
        x.punti = punti;
        x.grassetto = grassetto;
    };
    // The same text goes into all five columns because joining works on equal neighbours; a
    // differing cell would split the heading.
    for (int c = 1; c < 6; ++c) {
        scrivi(0, c, ruota, 14, true);
        scrivi(1, c, sottotitolo, 8, false);
    }
    // Written in both rows for the same reason, this time joined downwards in column 0. An empty
    // text leaves the two cells as they were created.
    if (!angolo.empty())
        for (int r : {0, 1}) {
            scrivi(r, 0, angolo, 14, true);
            t.at(r, 0).colore = coloreAngolo;
        }
    for (int c = 0; c < 6; ++c) scrivi(2, c, intestazioni[static_cast<std::size_t>(c)], 8, false);
    return t;
}

TabellaCelle CellePresenze(const ReportPresenze& report) {
    const int n = static_cast<int>(report.righe.size());
    TabellaCelle t(2 + n, 2);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    for (int r : {0, 1}) {
        CellaTabella& x = t.at(r, 1);
        x.testo = r == 0 ? report.titolo : report.sottotitolo;
        x.punti = 10;
        x.grassetto = true;
    }
    t.at(1, 1).sfondo = ColoriCelle::Grigio;
    t.at(1, 1).colore = ColoriCelle::Bianco;
    for (int i = 0; i < n; ++i) {
        // The two heading rows shift the entries: entry 0 stands in row 2 with place 1.
        Posto(t.at(i + 2, 0), i + 1);
        t(i + 2, 1) = report.righe[static_cast<std::size_t>(i)];
    }
    return t;
}

}  // namespace qn
