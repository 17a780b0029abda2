/*
 * Finds draws by date or by absolute, annual or monthly index, and lists the latest numbers of a
 * wheel. Typed text is read by LeggiDataCercata or ValoreIndice, the snapshot is searched, and
 * EsitoRicerca carries back one draw, a list or a message. The annual and monthly searches need
 * the IndiciArchivio that CalcolaIndici made from the same snapshot, since Elenca reads it by
 * distance from the snapshot's first draw. EstrazioneDaVoce takes back the draw number from an
 * entry written by VoceRicerca.
 */
#include "archive/ArchivioIndici.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "archive/ArchivioTesti.h"
#include "common/Testo.h"

namespace qn {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

EsitoRicerca Avviso(std::string testo, TipoAvviso tipo = TipoAvviso::Avviso) {
    EsitoRicerca e;
    e.messaggio = std::move(testo);
    e.tipo = tipo;
    return e;
}

// Lists every draw whose index (annual or monthly) equals `valore`.
EsitoRicerca Elenca(const Istantanea& s, const std::vector<int32_t>& indici, double valore) {
    EsitoRicerca e;
    for (int32_t k = s.primo; k <= s.ultimo; ++k) {
        // The comparison is exact, so a fractional value such as 12.5 matches no draw.
        if (indici[k - s.primo] == valore) {
            // The two lists grow together: the entry at a place describes the draw at the same
            // place.
            e.trovate.push_back(k);
            e.voci.push_back(VoceRicerca(k, s.data(k)));
        }
    }
    if (e.trovate.empty()) return Avviso(std::string(TestoNessunaEstrazione));
    return e;
}

}  // namespace

IndiciArchivio CalcolaIndici(const Istantanea& s) {
    IndiciArchivio ind;
    ind.primo = s.primo;
    const auto n = static_cast<std::size_t>(s.quante());
    ind.annuale.resize(n);
    ind.mensile.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto& r = s.record[k];
        if (k == 0) {
            // Counting starts at 1 with the snapshot's first draw, even if that is not the first
            // of its year or month.
            ind.annuale[k] = ind.mensile[k] = 1;
            continue;
        }
        const auto& p = s.record[k - 1];
        // Only the previous record is compared, so the draws must be in date order. Draws of
        // 28/12, 02/01 and 05/01 give 1, 1, 2 here when the first one opens the snapshot.
        ind.annuale[k] = r.Anno == p.Anno ? ind.annuale[k - 1] + 1 : 1;
        ind.mensile[k] = r.Mese == p.Mese ? ind.mensile[k - 1] + 1 : 1;
    }
    return ind;
}

DataCercata LeggiDataCercata(std::string_view testo) {
    long long parti[3] = {0, 0, 0};
    int parte = 1;
    // Starting as if a separator had just been read keeps leading blanks from moving on to the
    // month.
    bool separatore = true;
    std::string gruppo;
    for (char c : testo) {
        if (Cifra(c)) {
            gruppo += c;
            // The value is computed again at each digit, so the last group needs no closing step:
            // "18" stores 1, then 18.
            parti[parte - 1] = ValoreNumerico(gruppo);
            separatore = false;
        } else {
            // Once the year's turn has come, the next character that is not a digit ends the
            // reading.
            if (parte == 3) break;
            gruppo.clear();
            if (!separatore) ++parte;
            separatore = true;
        }
    }
    return {parti[0], parti[1], parti[2]};
}

bool DataCercataValida(const DataCercata& d) {
    // A part that was not typed is 0 and fails here. The length of the month is not checked: 31/2
    // passes and then finds no draw.
    return d.giorno >= 1 && d.giorno <= 31 && d.mese >= 1 && d.mese <= 12 && d.anno >= 1871;
}

EsitoRicerca CercaPerData(const Istantanea& s, std::string_view testo) {
    if (testo.empty()) {
        const Data ultima = s.quante() > 0 ? s.data(s.ultimo) : Data{};
        return Avviso("Inserire una data compresa tra\n07/01/1871  e   " + TestoData(ultima));
    }
    const DataCercata d = LeggiDataCercata(testo);
    if (DataCercataValida(d)) {
        for (int32_t k = s.primo; k <= s.ultimo; ++k) {
            const auto& r = s.record[k - s.primo];
            // The day may be later than the one asked for, but month and year must match. With
            // draws on 07/03 and 12/03 a search for 10/03 gives 12/03, while one for 13/03 finds
            // nothing rather than moving on to April.
            if (r.Anno == d.anno && r.Mese == d.mese && r.Giorno >= d.giorno) {
                EsitoRicerca e;
                e.estrazione = k;
                return e;
            }
        }
    }
    return Avviso(std::string(TestoNessunaEstrazione));
}

// A "-" before the digits is kept: a negative annual index passes the annual check and
// simply finds no draw.
double ValoreIndice(std::string_view testo) {
    const bool negativo = !testo.empty() && testo.front() == '-';
    if (negativo) testo.remove_prefix(1);
    std::size_t i = 0;
    while (i < testo.size() && Cifra(testo[i])) ++i;
    // Text that does not begin with a digit, after an optional "-", counts as 0: ".5" gives 0, not
    // 0.5.
    if (i == 0) return 0;
    std::string numero(testo.substr(0, i));
    // A point or comma counts only with a digit after it: "12,5" gives 12.5 and "12." gives 12.
    if (i + 1 < testo.size() && (testo[i] == '.' || testo[i] == ',') && Cifra(testo[i + 1])) {
        std::size_t j = i + 1;
        while (j < testo.size() && Cifra(testo[j])) ++j;
        // std::from_chars accepts only the point as decimal sign, so a comma is replaced.
        numero += '.';
        numero += testo.substr(i + 1, j - i - 1);
    }
    double v = 0;
    // If the number does not fit a double, v keeps its 0.
    std::from_chars(numero.data(), numero.data() + numero.size(), v);  // locale-independent
    return negativo ? -v : v;
}

EsitoRicerca CercaIndiceAssoluto(const Istantanea& s, double indice) {
    const int32_t n = s.ultimo;
    // Written as a negation, the test refuses NaN too. It also bounds the value before it is
    // rounded and narrowed to 32 bits.
    if (!(indice > 0) || indice > n) return Avviso("Inserire indice compreso tra 1 e " + std::to_string(n));
    EsitoRicerca e;
    const long long k = ArrotondaPari(indice);
    // A draw that the snapshot does not hold gives a result with neither a draw nor a message.
    if (s.contiene(static_cast<int32_t>(k))) e.estrazione = static_cast<int32_t>(k);  // 0.4 rounds to 0: nothing
    return e;
}

EsitoRicerca CercaIndiceAnnuale(const Istantanea& s, const IndiciArchivio& ind, double indice) {
    // 0 is also what ValoreIndice gives for text without a number. The index is not rounded,
    // unlike the monthly one.
    if (indice == 0 || indice > 200) return Avviso("Inserire un indice annuale valido", TipoAvviso::Messaggio);
    return Elenca(s, ind.annuale, indice);
}

EsitoRicerca CercaIndiceMensile(const Istantanea& s, const IndiciArchivio& ind, std::string_view testo) {
    const double v = ValoreIndice(testo);
    if (testo.empty() || v > 20 || v <= 0) return Avviso("Inserire un indice mensile valido", TipoAvviso::Messaggio);
    // Rounding makes 3.2 list the third draws of each month. 0.4 becomes 0, which no draw has, so
    // the answer is the message that nothing was found.
    return Elenca(s, ind.mensile, static_cast<double>(ArrotondaPari(v)));
}

std::string VoceRicerca(int32_t indice, Data d) { return std::to_string(indice) + "  --->  " + TestoData(d); }

int32_t EstrazioneDaVoce(std::string_view voce) {
    const auto trattino = voce.find('-');
    // Cutting at the first "-" leaves "123  " of "123  --->  ..."; without a "-" the whole text is
    // kept. Leading blanks must go because ValoreIndice wants a digit at the start, while trailing
    // ones simply end its reading.
    std::string_view testa = voce.substr(0, trattino);
    while (!testa.empty() && testa.front() == ' ') testa.remove_prefix(1);
    return static_cast<int32_t>(ArrotondaPari(ValoreIndice(testa)));
}

std::vector<RigaUltime> UltimeEstrazioni(const Istantanea& s, int32_t mostrata, int ruota) {
    std::vector<RigaUltime> righe;
    if (ruota < 1 || ruota > NumeroRuote) return righe;
    // A draw past the end falls back to the last one, so the index into the records stays in
    // range.
    mostrata = std::min(mostrata, s.ultimo);
    // At most 18 rows, newest first: from draw 100 they run down to 83, or stop earlier at the
    // snapshot's first draw.
    for (int32_t k = mostrata; k >= s.primo && k > mostrata - 18; --k) {
        const auto& r = s.record[k - s.primo];
        righe.push_back({k, r.data(), r.Numeri[ruota - 1]});
    }
    return righe;
}

}  // namespace qn
