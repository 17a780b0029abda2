/*
 * Computes a staking plan draw by draw: each draw takes the smallest stake on a fixed ladder whose
 * net win reaches a given percentage of everything spent so far. Esegui runs the draws and carries
 * the stake, the total spent and the date from one to the next; CalcolaProgressione finds each
 * stake by formula and CalcolaProgressioneScala by climbing the ladder. The calendar functions
 * count days so that weekdays and following draws come from plain arithmetic. The last part
 * converts the parameters to a fixed binary record, checks it, and reads or writes it as a file.
 */
#include "tools/Progressione.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "common/Testo.h"
#include "tools/Sorte.h"

namespace qn {

const std::array<std::string_view, 7> IntestazioniProgressione{
    "Data", "Estr.", "Puntata", "Spesa Totale", "Vincita", "Vincita Netta", "Vincita Netta %"};

std::string TestoSorteRifiutata(int sorte) {
    // A sorte outside 0 to 5 leaves the name empty instead of reading past the table.
    const std::string_view nome = sorte >= 0 && sorte < 6 ? Sorti[static_cast<std::size_t>(sorte)].nome : "";
    return "Impossibile calcolare per la sorte di " + std::string(nome) + "\n Aumentare il numero di elementi";
}

std::string TestoProgressioneImpossibile() {
    return "Impossibile calcolare la progressione di gioco\nCambiare i parametri";
}

std::string TestoEsitoProgressione(const Progressione& p) {
    // The draw that stopped the run has no row, so its number is one more than the rows: three
    // rows mean it stopped at draw 4.
    const std::string fermata = "\nCalcolo fermato all'estrazione " + std::to_string(p.righe.size() + 1) + ": ";
    switch (p.esito) {
        case EsitoProgressione::Impossibile: return TestoProgressioneImpossibile();
        case EsitoProgressione::Irraggiungibile:
            return TestoProgressioneImpossibile() + fermata + "nessuna puntata raggiunge più la percentuale richiesta";
        case EsitoProgressione::OltreLimite:
            return TestoProgressioneImpossibile() + fermata +
                   "gli importi supererebbero il massimo che il programma può calcolare";
        // PocheCifre gives no text here; TestoSorteRifiutata words that refusal and needs the
        // sorte.
        case EsitoProgressione::Completa:
        case EsitoProgressione::PocheCifre: break;
    }
    return {};
}

std::optional<Data> LeggiDataIniziale(std::string_view testo) {
    // The three parts, each of its digits only, and the lengths they may have.
    int parti[3] = {0, 0, 0};
    const std::size_t minimo[3] = {1, 1, 4}, massimo[3] = {2, 2, 4};
    std::size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            // The separators are checked one by one, so "1/2-2024" is accepted. Blanks are not
            // skipped, and a blank anywhere refuses the text.
            if (i >= testo.size() || (testo[i] != '/' && testo[i] != '-')) return std::nullopt;
            ++i;
        }
        const std::size_t inizio = i;
        // Stopping at the permitted length keeps the value small; a digit too many is then met
        // where a separator or the end must be, and the text is refused.
        while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9' && i - inizio < massimo[p]) {
            parti[p] = parti[p] * 10 + (testo[i] - '0');
            ++i;
        }
        if (i - inizio < minimo[p]) return std::nullopt;
    }
    if (i != testo.size() || parti[2] < 1000) return std::nullopt;
    const Data d{static_cast<int16_t>(parti[0]), static_cast<int16_t>(parti[1]), static_cast<int16_t>(parti[2])};
    if (!DataReale(d)) return std::nullopt;
    return d;
}

namespace {

// Days since 1 January 1970 of a Gregorian date, and back.
int64_t GiorniDaCivile(int64_t a, unsigned m, unsigned g) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at its end.
    a -= m <= 2;
    // Eras are blocks of 400 years, always 146097 days. The 399 makes the division round down for
    // negative years as well.
    const int64_t era = (a >= 0 ? a : a - 399) / 400;
    const unsigned aoe = static_cast<unsigned>(a - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + g - 1;
    const unsigned doe = aoe * 365 + aoe / 4 - aoe / 100 + doy;
    // 719468 moves day 0 from 1 March of year 0 to 1 January 1970. For that date era is 4 and doe
    // is 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivileDaGiorni(int64_t z, int& giorno, int& mese, int& anno) {
    // The inverse of GiorniDaCivile: the same shift, then era, year of the era and day of the year
    // from March.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned aoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * aoe + aoe / 4 - aoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    giorno = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mese = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the year before, so the calendar year is one higher.
    anno = static_cast<int>(static_cast<int64_t>(aoe) + era * 400 + (mese <= 2));
}

constexpr int64_t Giorno1899 = -25569;  // 30 December 1899, in days since 1970

// The factors that stay the same for a whole run: U is the gross win per unit staked, w the
// fraction withheld from it, and R how many times the stake is paid at each draw.
struct Calcolo {
    double U = 0, w = 0;
    int R = 1;
};

// The figures of one draw at one stake: the win after the withholding, the total spent including
// this draw, the net win, and the least net win that passes.
struct Prova {
    double W, T, NW, bersaglio;
    bool riuscita;
};

// The test a step of the search makes at stake s with T spent before this draw.
Prova Tenta(const Calcolo& c, double s, double Tprima, double pc) {
    // With U = 10, w = 0.1, R = 1, 5 already spent, stake 1 and pc = 0.2, the win is 9, the total
    // spent 6 and the net 3, against a target of 1.2: it passes.
    Prova p{};
    p.W = s * c.U;
    p.W = p.W - c.w * p.W;
    p.T = Tprima + c.R * s;
    p.NW = p.W - p.T;
    p.bersaglio = p.T * pc;
    // A net win exactly on the target passes.
    p.riuscita = !(p.NW < p.bersaglio);
    return p;
}

// One step of the stake ladder.
double Passo(double s) {
    // 499.5 goes to 500, but 500 goes to 510.5: a step that ends above 500 adds 10 more, so from
    // there on the ladder climbs by 10.5.
    s = s + 0.5;
    if (s > 500) s = s + 10;
    return s;
}

// The m-th value of the ladder that starts at s0.
double Gradino(double s0, int64_t m, int64_t m1) {
    // Gives in one go what m calls of Passo give; m1 must be PassiPiccoli of the same s0. From s0
    // = 499, m1 is 2: index 2 is 500 and index 3 is 510.5.
    if (m <= m1) return s0 + 0.5 * static_cast<double>(m);
    return s0 + 0.5 * static_cast<double>(m1) + 10.5 * static_cast<double>(m - m1);
}

// The ladder steps of +0.5 from s0 before the first one that passes 500.
int64_t PassiPiccoli(double s0) {
    if (!(s0 <= 500)) return 0;
    // The division may round to a neighbouring step, so the two loops below settle m1 with the
    // same sum that Gradino uses. From 499.3 the result is 1: 499.8 is still within 500, 500.3 is
    // not.
    int64_t m1 = static_cast<int64_t>(std::floor((500 - s0) / 0.5));
    while (s0 + 0.5 * static_cast<double>(m1 + 1) <= 500) ++m1;
    while (m1 > 0 && s0 + 0.5 * static_cast<double>(m1) > 500) --m1;
    return m1;
}

// The index IndiceMinimo gives when the stake that passes lies beyond every amount the
// program holds (ImportoInCentesimi): past 9e15 steps the ladder's stake is above 9.4e16.
constexpr int64_t IndiceOltreIlLimite = std::numeric_limits<int64_t>::max();

// The smallest ladder index whose stake passes the test; nullopt when none does;
// IndiceOltreIlLimite when that stake is past every amount.
std::optional<int64_t> IndiceMinimo(const Calcolo& c, double s0, double Tprima, double pc) {
    // The search starts at the previous draw's stake, so index 0 keeps that stake and a stake
    // never goes down during a run.
    if (Tenta(c, s0, Tprima, pc).riuscita) return 0;
    // s (U(1 - w) - R(1 + p)) >= Tprima (1 + p)
    const double a = c.U * (1 - c.w) - c.R * (1 + pc);
    // With U = 10, w = 0.1, R = 1, pc = 0.2 and 50 spent, a is 7.8 and b is 60, so a stake of
    // about 7.69 is needed. From s0 = 1 that is index 14, stake 8: the net win is 14 against a
    // target of 11.6, while 7.5 falls short.
    const double b = Tprima * (1 + pc);
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b)) {
        // With a <= 0 a larger stake never helps more than the first one, which failed;
        // only rounding could make it pass: look a few steps on.
        double s = s0;
        for (int64_t m = 1; m <= 4; ++m) {
            s = Passo(s);
            if (Tenta(c, s, Tprima, pc).riuscita) return m;
        }
        return std::nullopt;
    }
    const double necessaria = b / a;
    const int64_t m1 = PassiPiccoli(s0);
    const double limite = 9.0e15;
    double m;
    const double alto = s0 + 0.5 * static_cast<double>(m1);
    if (necessaria <= alto)
        m = std::ceil((necessaria - s0) / 0.5);
    else
        m = static_cast<double>(m1) + std::ceil((necessaria - alto) / 10.5);
    // Checked before the conversion below, which is undefined for a double that int64_t cannot
    // hold; written negated so that a NaN ends here too.
    if (!(m < limite)) return IndiceOltreIlLimite;
    // Index 0 has already failed, so the search starts from 1 at the lowest.
    int64_t k = std::max<int64_t>(1, static_cast<int64_t>(m));
    // Match the floating-point test exactly: the stake at k passes, the one below fails.
    for (int giri = 0; giri < 64 && !Tenta(c, Gradino(s0, k, m1), Tprima, pc).riuscita; ++giri) ++k;
    // The climb above is limited to 64 steps; if the stake still fails, the draw counts as having
    // no stake.
    if (!Tenta(c, Gradino(s0, k, m1), Tprima, pc).riuscita) return std::nullopt;
    while (k > 1 && Tenta(c, Gradino(s0, k - 1, m1), Tprima, pc).riuscita) --k;
    return k;
}

struct Preparazione {
    Calcolo c;
    double s0 = 0;
    bool rifiutata = false;
};

Preparazione Prepara(const ParametriProgressione& p) {
    Preparazione r;
    // For sorte 1 to 4 there must be more elements than the sorte's number: sorte 2 with 2
    // elements is refused, with 3 it is accepted.
    if (p.sorte >= 1 && p.sorte <= 4 && p.elementi <= p.sorte) r.rifiutata = true;
    const int64_t C = CombinazioniSorte(p.sorte, p.elementi);
    // The prize is divided by the number of combinations played; with none, U is 0 and no win is
    // ever counted.
    r.c.U = C > 0 ? p.premio / static_cast<double>(C) : 0;
    r.c.w = p.ritenuta / 1000;
    r.c.R = p.ruote;
    // The starting stake is whole euros plus twentieths, that is steps of 5 cents: 1 euro and 10
    // twentieths make 1.5.
    r.s0 = p.puntataEuro + p.puntataVentesimi / 20.0;
    return r;
}

// Whether every figure a row shows at stake s is an amount the program holds: the stake,
// the spent, the win, the net win and its percentage of the spent.
bool FigureNelLimite(double s, const Prova& pr) {
    // The percentage divides by the total spent, which is positive as long as the stake and the
    // number of wheels are.
    for (const double v : {s, pr.T, pr.W, pr.NW, 100 * pr.NW / pr.T})
        if (!ImportoInCentesimi(v)) return false;
    return true;
}

RigaProgressione Riga(int i, bool recupero, double s, const Prova& pr, int g, int m, int a) {
    RigaProgressione r;
    r.estrazione = i;
    r.giorno = g;
    r.mese = m;
    r.anno = a;
    r.recupero = recupero;
    r.puntata = s;
    r.spesa = pr.T;
    r.vincita = pr.W;
    r.netta = pr.NW;
    return r;
}

// The run; `scegli` finds the stake index of a draw after the first.
template <class Scelta>
Progressione Esegui(const ParametriProgressione& p, Scelta scegli) {
    Progressione out;
    const Preparazione prep = Prepara(p);
    if (prep.rifiutata) {
        out.esito = EsitoProgressione::PocheCifre;
        return out;
    }
    const Calcolo& c = prep.c;
    double s = prep.s0, T = 0;
    int g = p.giorno, m = p.mese, a = p.anno;
    const int totale = p.estrazioni + p.recupero;
    // The recovery draws follow the ordinary ones in the same numbering: with 10 draws and 3 of
    // recovery, 11 to 13 use percentualeRecupero.
    for (int i = 1; i <= totale; ++i) {
        const bool recupero = i > p.estrazioni;
        const double pc = (recupero ? p.percentualeRecupero : p.percentuale) / 100.0;
        if (i > 1) {
            // scegli gets the stake and the total spent of the previous draw and returns a stake
            // from there upwards, or nothing, which ends the run with the rows made so far.
            const std::optional<double> nuova = scegli(c, s, T, pc);
            if (!nuova) {
                out.esito = EsitoProgressione::Irraggiungibile;
                return out;
            }
            s = *nuova;
        }
        const Prova pr = Tenta(c, s, T, pc);
        // The first draw plays the stake as given; no larger one is sought, so a failure here
        // leaves no rows at all.
        if (i == 1 && !pr.riuscita) {
            out.esito = EsitoProgressione::Impossibile;
            return out;
        }
        if (!FigureNelLimite(s, pr)) {
            out.esito = EsitoProgressione::OltreLimite;
            return out;
        }
        // The total and the date advance only once the draw is accepted, so a run that stops early
        // holds complete rows only.
        T = pr.T;
        out.righe.push_back(Riga(i, recupero, s, pr, g, m, a));
        ProssimaEstrazione(g, m, a, p.giorni);
    }
    return out;
}

}  // namespace

std::array<std::string, 7> TestiRiga(const RigaProgressione& r) {
    // The order follows IntestazioniProgressione. The last column is derived here, as the row does
    // not store the percentage.
    return {DataProgressione(r.giorno, r.mese, r.anno), std::to_string(r.estrazione), Importo(r.puntata),
            Importo(r.spesa), Importo(r.vincita), Importo(r.netta), Importo(100 * r.netta / r.spesa)};
}

Progressione CalcolaProgressione(const ParametriProgressione& p) {
    return Esegui(p, [](const Calcolo& c, double s, double T, double pc) -> std::optional<double> {
        const std::optional<int64_t> k = IndiceMinimo(c, s, T, pc);
        if (!k) return std::nullopt;
        // A stake past every amount: the row's check stops the run there.
        if (*k == IndiceOltreIlLimite) return std::numeric_limits<double>::infinity();
        return Gradino(s, *k, PassiPiccoli(s));
    });
}

std::optional<Progressione> CalcolaProgressioneScala(const ParametriProgressione& p, uint64_t passiMassimi) {
    uint64_t passi = 0;
    bool esaurita = false;
    Progressione r = Esegui(p, [&](const Calcolo& c, double s, double T, double pc) -> std::optional<double> {
        // Uses the same test and the same ladder as the formula, one step at a time, so its
        // results can serve as a check on CalcolaProgressione.
        while (!Tenta(c, s, T, pc).riuscita) {
            // The step count is shared by all draws of the run, not started again for each.
            if (++passi > passiMassimi) {
                esaurita = true;
                return std::nullopt;
            }
            s = Passo(s);
        }
        return s;
    });
    // Running out of steps ends Esegui as if no stake existed; the flag tells that apart, and the
    // caller gets nullopt instead of a misleading outcome.
    if (esaurita) return std::nullopt;
    return r;
}

std::string DataProgressione(int giorno, int mese, int anno) {
    char b[32];
    std::snprintf(b, sizeof b, "  %02d/%02d/%04d", giorno, mese, anno);
    return std::string(NomeGiornoBreve(GiornoSettimana(giorno, mese, anno))) + b;
}

void ProssimaEstrazione(int& giorno, int& mese, int& anno, const GiorniEstrazione& giorni) {
    const int64_t z = GiorniDaCivile(anno, static_cast<unsigned>(mese), static_cast<unsigned>(giorno));
    // 1 January 1970 was a Thursday: weekday 0 = Monday.
    const int gs = static_cast<int>(((z + 3) % 7 + 7) % 7);
    // Starts from the day after, so the date always moves on; the seventh try is the same weekday
    // a week later, which serves when only one weekday is set. With no weekday set the date stays
    // as it was.
    for (int avanti = 1; avanti <= 7; ++avanti)
        if (giorni[static_cast<std::size_t>((gs + avanti) % 7)]) {
            CivileDaGiorni(z + avanti, giorno, mese, anno);
            return;
        }
}

GiorniEstrazione GiorniDelleUltimeSettimane(const Istantanea& archivio, Data fino) {
    // The draws need not be in date order (a corrected or inserted draw keeps its slot):
    // the last draw is the one with the latest date on or before `fino`, and the weeks
    // take every draw dated in them, wherever it lies in the archive.
    std::optional<Data> ultima;
    for (int32_t i = archivio.primo; i <= archivio.ultimo; ++i) {
        const Data d = archivio.data(i);
        if (d <= fino && (!ultima || *ultima < d)) ultima = d;
    }
    // With no draw on or before fino there is nothing to learn from, so the classic days are used.
    if (!ultima) return GiorniClassici;
    const auto giornoDi = [](const Data& d) {
        return GiorniDaCivile(d.Anno, static_cast<unsigned>(d.Mese), static_cast<unsigned>(d.Giorno));
    };
    constexpr int Settimane = 4;
    const int64_t fine = giornoDi(*ultima);
    // For each weekday, the weeks (counted back from the last draw) that drew on it.
    std::array<std::array<bool, Settimane>, 7> estratto{};
    for (int32_t i = archivio.primo; i <= archivio.ultimo; ++i) {
        const int64_t z = giornoDi(archivio.data(i));
        // Keeps the 28 days that end on the last draw. A draw 9 days before it falls in week 9 / 7
        // = 1; several draws on one date only set the same flag again.
        if (z > fine || fine - z >= 7 * Settimane) continue;
        estratto[static_cast<std::size_t>(((z + 3) % 7 + 7) % 7)][static_cast<std::size_t>((fine - z) / 7)] = true;
    }
    GiorniEstrazione giorni{};
    for (std::size_t g = 0; g < 7; ++g)
        giorni[g] = std::count(estratto[g].begin(), estratto[g].end(), true) >= 2;
    if (std::find(giorni.begin(), giorni.end(), true) == giorni.end()) return GiorniClassici;
    return giorni;
}

double DataOle(int giorno, int mese, int anno) {
    // Subtracting the negative Giorno1899 adds 25569: 1 January 1970 becomes 25569.
    return static_cast<double>(GiorniDaCivile(anno, static_cast<unsigned>(mese), static_cast<unsigned>(giorno)) -
                               Giorno1899);
}

void DaDataOle(double valore, int& giorno, int& mese, int& anno) {
    // floor drops the time of day: 25569.75 is still 1 January 1970. The value must be finite and
    // within range before it gets here, which RecordProgressioneValido checks.
    CivileDaGiorni(static_cast<int64_t>(std::floor(valore)) + Giorno1899, giorno, mese, anno);
}

namespace {

void Scrivi16(std::string& s, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    // Low byte first: 300 is written as 2C 01. Going through uint16_t keeps the bit pattern of
    // negative values.
    s += static_cast<char>(u & 0xFF);
    s += static_cast<char>(u >> 8);
}

int16_t Leggi16(std::string_view b, std::size_t o) {
    // The unsigned char casts stop a byte above 7F from spreading its sign over the other byte.
    // The caller must make sure that o + 1 lies inside b.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(b[o]) |
                                                      (static_cast<unsigned char>(b[o + 1]) << 8)));
}

}  // namespace

std::string CodificaProgressione(const RecordProgressione& r) {
    std::string s;
    // This order is the file layout: seven 16-bit values at offsets 0 to 12, the date at 14, the
    // last two values at 22 and 24. DecodificaProgressione reads the same offsets, so both must
    // change together.
    for (int16_t v : {r.ElementiInGioco, r.Ruote, r.PuntataVentesimi, r.PuntataEuro, r.PercentualeMinima,
                      r.Estrazioni, r.Sorte})
        Scrivi16(s, v);
    uint64_t bit;
    std::memcpy(&bit, &r.DataIniziale, 8);
    // The date's bits are written by shifts, low byte first, so the layout does not depend on the
    // byte order of the machine.
    for (int i = 0; i < 8; ++i) s += static_cast<char>((bit >> (8 * i)) & 0xFF);
    Scrivi16(s, r.EstrazioniDiRecupero);
    Scrivi16(s, r.PercentualeRecupero);
    return s;
}

std::optional<RecordProgressione> DecodificaProgressione(std::string_view b) {
    // Only the length is checked, and bytes past the record are ignored; the values themselves are
    // judged by RecordProgressioneValido.
    if (b.size() < DimensioneRecordProgressione) return std::nullopt;
    RecordProgressione r;
    r.ElementiInGioco = Leggi16(b, 0);
    r.Ruote = Leggi16(b, 2);
    r.PuntataVentesimi = Leggi16(b, 4);
    r.PuntataEuro = Leggi16(b, 6);
    r.PercentualeMinima = Leggi16(b, 8);
    r.Estrazioni = Leggi16(b, 10);
    r.Sorte = Leggi16(b, 12);
    uint64_t bit = 0;
    for (int i = 0; i < 8; ++i) bit |= static_cast<uint64_t>(static_cast<unsigned char>(b[14 + static_cast<std::size_t>(i)])) << (8 * i);
    std::memcpy(&r.DataIniziale, &bit, 8);
    r.EstrazioniDiRecupero = Leggi16(b, 22);
    r.PercentualeRecupero = Leggi16(b, 24);
    return r;
}

RecordProgressione RecordDaParametri(const ParametriProgressione& p) {
    RecordProgressione r;
    // The casts assume values that fit 16 bits, as the ranges in RecordProgressioneValido do. The
    // prize, the withholding and the draw days are not put in the record.
    r.ElementiInGioco = static_cast<int16_t>(p.elementi);
    r.Ruote = static_cast<int16_t>(p.ruote);
    r.PuntataVentesimi = static_cast<int16_t>(p.puntataVentesimi);
    r.PuntataEuro = static_cast<int16_t>(p.puntataEuro);
    r.PercentualeMinima = static_cast<int16_t>(p.percentuale);
    r.Estrazioni = static_cast<int16_t>(p.estrazioni);
    r.Sorte = static_cast<int16_t>(p.sorte);
    r.DataIniziale = DataOle(p.giorno, p.mese, p.anno);
    r.EstrazioniDiRecupero = static_cast<int16_t>(p.recupero);
    r.PercentualeRecupero = static_cast<int16_t>(p.percentualeRecupero);
    return r;
}

bool RecordProgressioneValido(const RecordProgressione& r) {
    auto in = [](int v, int a, int b) { return v >= a && v <= b; };
    // Dates the date picker can show: 1 January 1753 .. 31 December 9999.
    const bool data = std::isfinite(r.DataIniziale) && r.DataIniziale >= DataOle(1, 1, 1753) &&
                      r.DataIniziale < DataOle(1, 1, 10000);
    return in(r.ElementiInGioco, 1, 10) && in(r.Ruote, 1, 10) && in(r.PuntataVentesimi, 10, 20000) &&
           in(r.PuntataEuro, 0, 20000) && in(r.PercentualeMinima, 1, 20000) && in(r.Estrazioni, 1, 100) &&
           in(r.Sorte, 0, 5) && data && in(r.EstrazioniDiRecupero, 0, 100) &&
           in(r.PercentualeRecupero, -20000, 20000);
}

ParametriProgressione ParametriDaRecord(const RecordProgressione& r, ParametriProgressione p) {
    // p arrives as a copy of the current parameters, so whatever the record does not hold, such as
    // the prize or the draw days, keeps its value.
    p.elementi = r.ElementiInGioco;
    p.ruote = r.Ruote;
    p.puntataVentesimi = r.PuntataVentesimi;
    p.puntataEuro = r.PuntataEuro;
    p.percentuale = r.PercentualeMinima;
    p.estrazioni = r.Estrazioni;
    p.sorte = r.Sorte;
    DaDataOle(r.DataIniziale, p.giorno, p.mese, p.anno);
    p.recupero = r.EstrazioniDiRecupero;
    p.percentualeRecupero = r.PercentualeRecupero;
    return p;
}

EsitoFilePrg LeggiFilePrg(const std::string& percorso, RecordProgressione& r) {
    if (!EsisteFile(percorso)) return EsitoFilePrg::NonApribile;
    std::string byte;
    try {
        byte = LeggiBlocco(percorso, 0, DimensioneRecordProgressione);
    } catch (const ErroreFile&) {
        return EsitoFilePrg::NonApribile;
    }
    if (byte.empty()) return EsitoFilePrg::Vuoto;
    const std::optional<RecordProgressione> letto = DecodificaProgressione(byte);
    if (!letto) return EsitoFilePrg::NonValido;
    // Tested before the validity check, which would reject 0 elements: such a record counts as
    // empty, not as damaged.
    if (letto->ElementiInGioco == 0) return EsitoFilePrg::Vuoto;
    if (!RecordProgressioneValido(*letto)) return EsitoFilePrg::NonValido;
    // r is written only here, so on every other outcome the caller's record is unchanged.
    r = *letto;
    return EsitoFilePrg::Letto;
}

void ScriviFilePrg(const std::string& percorso, const RecordProgressione& r, std::string* avviso) {
    ModificaEseguita fatto = SostituisciFile(percorso, CodificaProgressione(r));
    // The text is replaced at every successful call, so an old warning does not linger; whatever
    // SostituisciFile throws reaches the caller and leaves avviso untouched.
    if (avviso) *avviso = std::move(fatto.avviso);
}

}  // namespace qn
