/*
 * Scores the numbers 1 to 90 from their parameter values and presents the result as ranking lines,
 * as a statistics grid and as records ready to save. PunteggiGraduatoria does the scoring for both
 * Graduatoria, which groups equal scores into lines, and PrevisioniAutomatiche, which goes
 * straight to records through NuovaPrevisione. NumeriDaRighe takes the numbers back out of the
 * line texts. Scores are kept as integers, in hundredths where values are summed, so that ties can
 * be tested exactly.
 */
#include "predictions/Graduatoria.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qn {

std::array<int64_t, 91> PunteggiGraduatoria(const ValoriPrevisione& v, const OpzioniGraduatoria& o) {
    std::array<int64_t, 91> punti{};
    const double soglia = o.sogliaMillesimi / 1000.0;
    std::vector<int> colonne{o.ruota};
    // When the chosen wheel is already the all-wheel column it is not added again, since its
    // values would then count twice.
    if (o.ruota != RuotaTutte && o.parametriTutte) colonne.push_back(RuotaTutte);
    for (int n = 1; n <= 90; ++n) {
        int conta = 0;
        double somma = 0;
        for (int c : colonne)
            for (int k = 0; k < NumeroParametri; ++k) {
                const double x = v.valori[c][n][k];
                // The weight decides only whether a value qualifies; the sum below takes the
                // unweighted value. With a threshold of 0.5, a value of 0.8 at weight 50 becomes
                // 0.4 and is left out, while at weight 100 it adds 0.8.
                const bool passa = o.ponderata ? x * (o.pesiPercento[k] / 100.0) >= soglia : x >= soglia;
                if (!passa) continue;
                ++conta;
                somma += x;
            }
        // Three qualifying values that total 1.25 score 3, 125 or 375 in the three modes. Rounding
        // to whole hundredths lets Graduatoria compare scores for equality.
        switch (o.modo) {
            case ModoGraduatoria::Parametri: punti[n] = conta; break;
            case ModoGraduatoria::Valori: punti[n] = std::llround(somma * 100.0); break;
            case ModoGraduatoria::ParametriValori: punti[n] = std::llround(conta * somma * 100.0); break;
        }
    }
    return punti;
}

std::vector<RigaGraduatoria> Graduatoria(const ValoriPrevisione& v, const OpzioniGraduatoria& o) {
    const auto punti = PunteggiGraduatoria(v, o);
    std::array<int, 90> numeri{};
    for (int n = 1; n <= 90; ++n) numeri[n - 1] = n;
    // The stable sort leaves equal scores in their starting order, which keeps the numbers of each
    // line ascending.
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) { return punti[a] > punti[b]; });
    std::vector<RigaGraduatoria> righe;
    for (int n : numeri) {
        // Equal scores are adjacent after the sort, so comparing with the last line is enough to
        // decide whether a new one starts.
        if (righe.empty() || righe.back().punteggio != punti[n]) righe.push_back({punti[n], {}});
        righe.back().numeri.push_back(n);
    }
    return righe;
}

std::string TestoRigaGraduatoria(const RigaGraduatoria& riga, ModoGraduatoria modo) {
    std::string t;
    if (modo == ModoGraduatoria::Parametri) {
        t = "P_" + std::to_string(riga.punteggio);
    } else {
        t = modo == ModoGraduatoria::Valori ? "V_" : "PxV_";
        const int64_t p = riga.punteggio;
        const int64_t assoluto = p < 0 ? -p : p;
        // The sign is written separately because the whole part of a score such as -50 is 0 and
        // would lose it.
        if (p < 0) t += '-';
        t += std::to_string(assoluto / 100);
        const int64_t centesimi = assoluto % 100;
        if (centesimi != 0) {
            t += ',';
            // The tens digit is written even when it is 0, and only a final zero is dropped: 1205
            // gives "12,05", 1250 gives "12,5" and 1200 gives "12".
            t += static_cast<char>('0' + centesimi / 10);
            if (centesimi % 10 != 0) t += static_cast<char>('0' + centesimi % 10);
        }
    }
    t += "--->";
    for (int n : riga.numeri) t += std::to_string(n) + "-";
    return t;
}

TabellaCelle TabellaValoriPrevisione(const ValoriPrevisione* v, const VistaValoriPrevisione& vista) {
    constexpr int righe = 93;
    constexpr int colonne = NumeroParametri + 1;
    TabellaCelle t(righe, colonne);
    t.righeFisse = 3;
    t.colonneFisse = 1;
    t.unisci = true;
    t.unisciRighe = {true};
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.altezze.assign(righe, 200);
    t.altezze[0] = 350;
    t.altezze[1] = t.altezze[2] = -1;
    t.larghezze.assign(colonne, 500);
    if (vista.righe) {
        const auto mostrati = std::count(vista.parametri.begin(), vista.parametri.end(), true);
        // A hidden parameter keeps its column with width 0, so column k + 1 stands for parameter k
        // whatever is shown.
        for (int k = 0; k < NumeroParametri; ++k)
            t.larghezze[std::size_t(k + 1)] = vista.parametri[std::size_t(k)] ? (mostrati > 3 ? 500 : 1400) : 0;
    }
    // Clamping keeps the index valid for the name table and the value arrays, even for a wheel
    // outside 1..11.
    const auto ruota = std::size_t(std::clamp(vista.ruota, 1, NumeroRuote + 1));
    std::string titolo = NomiRuoteEstesi()[ruota];
    // toupper is undefined for negative values other than EOF, so a char that may be signed is
    // converted first.
    for (char& ch : titolo) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (int c = 1; c < colonne; ++c) {
        CellaTabella& nome = t.at(0, c);
        nome.testo = titolo;
        nome.punti = 12;
        nome.grassetto = true;
        nome.colore = ColoriCelle::Blu;
        t(1, c) = NomiParametri[std::size_t(c - 1)];
        CellaTabella& segno = t.at(2, c);
        // Columns start at 1 here, so a colonnaOrdinata of 0 matches none and every marker is
        // "==".
        segno.testo = c != vista.colonnaOrdinata ? "==" : vista.decrescente ? "<<" : ">>";
        segno.punti = 8;
        segno.grassetto = true;
        segno.colore = ColoriCelle::Rosso;
    }
    const bool conValori = v && v->conValori[ruota];
    for (int i = 0; i < 90; ++i) {
        const int r = i + 3;
        const int n = vista.numeri[std::size_t(i)];
        t(r, 0) = std::to_string(n);
        if (!vista.righe) continue;
        // A row number outside 1..90, such as the default 0, is still printed but must not index
        // the values or prossima; its cells stay empty on grey.
        const bool numero = n >= 1 && n <= 90;
        for (int c = 1; c < colonne; ++c) {
            CellaTabella& x = t.at(r, c);
            if (conValori && numero) x.testo = TestoParametro(v->valori[ruota][std::size_t(n)][std::size_t(c - 1)]);
            x.sfondo = numero && vista.prossima[std::size_t(n)] ? ColoriCelle::Ciano : ColoriCelle::GrigioChiaro;
            x.colore = ColoriCelle::Blu;
        }
    }
    return t;
}

std::string TestoParametro(double valore) {
    // Rounding once to hundredths before splitting lets the carry reach the whole part: 0.996
    // becomes 100 and prints "1,00". A value that rounds to zero, such as -0.004, prints without a
    // minus.
    const long long c = std::llround(valore * 100.0);
    const long long a = c < 0 ? -c : c;
    std::string t = c < 0 ? "-" : "";
    t += std::to_string(a / 100);
    t += ',';
    t += static_cast<char>('0' + a % 100 / 10);
    t += static_cast<char>('0' + a % 10);
    return t;
}

std::string TestoSoglia(int millesimi) {
    std::string t = std::to_string(millesimi / 1000);
    int resto = millesimi % 1000;
    if (resto == 0) return t;
    // Adding 1000 and cutting the first digit keeps the leading zeros: 1050 leaves 50, which
    // becomes "1050", then "050", then "05", for a result of "1,05".
    std::string decimali = std::to_string(1000 + resto).substr(1);
    while (!decimali.empty() && decimali.back() == '0') decimali.pop_back();
    return t + "," + decimali;
}

std::vector<int> NumeriDaRighe(const std::vector<std::string>& righe, int quanti) {
    std::vector<int> numeri;
    for (const auto& riga : righe) {
        const auto freccia = riga.find('>');
        if (freccia == std::string::npos) continue;
        long valore = 0;
        for (std::size_t i = freccia + 1; i < riga.size(); ++i) {
            // Testing before each character stops the collection as soon as enough numbers are
            // closed, and a quanti of 0 returns nothing.
            if (static_cast<int>(numeri.size()) >= quanti) return numeri;
            const char c = riga[i];
            if (c == '-') {
                // A number counts only when its dash arrives, so digits left open at the end of a
                // line are dropped. An empty run counts as 0: "5--7-" after the arrow gives 5, 0,
                // 7.
                numeri.push_back(static_cast<int>(valore));
                valore = 0;
            } else if (c >= '0' && c <= '9') {
                valore = std::min<long>(valore * 10 + (c - '0'), 32767);
            }
        }
    }
    if (static_cast<int>(numeri.size()) > quanti) numeri.resize(quanti);
    return numeri;
}

// The options are taken by value because the loop overwrites the wheel on each pass; the other
// settings apply to all the rankings.
std::vector<RecordPrevisione> PrevisioniAutomatiche(const ValoriPrevisione& v, OpzioniGraduatoria o, int quanti) {
    std::vector<RecordPrevisione> r;
    for (int ruota = 1; ruota <= RuotaTutte; ++ruota) {
        o.ruota = ruota;
        // The first numbers across the lines, as a save reads them from the list: the lines
        // run from the best score down, each line's numbers ascending.
        const auto punti = PunteggiGraduatoria(v, o);
        std::vector<int> numeri(90);
        for (int n = 1; n <= 90; ++n) numeri[n - 1] = n;
        // The clamp keeps the iterator inside the ninety numbers whatever quanti is; 0 or less
        // yields records without numbers.
        const auto primi = numeri.begin() + std::clamp(quanti, 0, 90);
        // Only the leading part is needed in order. partial_sort is not stable, so the comparison
        // breaks ties by the smaller number to match the order Graduatoria gives.
        std::partial_sort(numeri.begin(), primi, numeri.end(),
                          [&](int a, int b) { return punti[a] != punti[b] ? punti[a] > punti[b] : a < b; });
        numeri.erase(primi, numeri.end());
        r.push_back(NuovaPrevisione(ruota, v.data, v.base, numeri));
    }
    return r;
}

}  // namespace qn
