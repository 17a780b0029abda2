/*
 * Picks cells of a board grid by the numbers they hold. A MatriceCelle is sized first, then filled
 * from texts or numbers, and keeps both a cell's value and whether its text was exactly that
 * number. Searches by formation, single number or series hand a test to Scansione, which walks the
 * caller's rectangle; the delay, synchronous and year searches walk blocks of five columns
 * themselves. The series functions turn stored records into list items and an item back into
 * numbers.
 */
#include "boards/Evidenzia.h"

#include <algorithm>
#include <array>

#include "archive/Maschera90.h"
#include "formations/FormazioniClassiche.h"
#include "series/SerieCorrente.h"

namespace qn {

int32_t ValoreNumericoCella(std::string_view testo) {
    int32_t v = 0;
    int cifre = 0;
    for (char ch : testo) {
        if (ch < '0' || ch > '9') break;
        // Nine digits fit int32_t whatever they are and ten may not; later digits are passed over,
        // so "1234567890" gives 123456789.
        if (cifre < 9) v = v * 10 + (ch - '0');
        ++cifre;
    }
    return v;
}

// Negative sizes become 0. Old contents are dropped because indice depends on the column count, so
// size the grid before filling it.
void MatriceCelle::ridimensiona(int righe, int colonne) {
    righe_ = std::max(righe, 0);
    colonne_ = std::max(colonne, 0);
    valori_.assign(std::size_t(righe_) * std::size_t(colonne_), 0);
    esatti_.assign(valori_.size(), 0);
}

void MatriceCelle::imposta(int riga, int colonna, std::string_view testo) {
    const auto i = indice(riga, colonna);
    const int32_t v = ValoreNumericoCella(testo);
    valori_[i] = v;
    // Exactly a number: digits only, no leading zero (a lone "0" is itself).
    const bool cifre = !testo.empty() && testo.size() <= 9 &&
                       std::all_of(testo.begin(), testo.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    // "07" has the value 7 but is not exact, so CelleSerie finds it for 7 and CelleElemento does
    // not. Texts over nine digits are not exact either, since their stored value is cut.
    esatti_[i] = cifre && (testo.size() == 1 || testo.front() != '0');
}

void MatriceCelle::impostaNumero(int riga, int colonna, int32_t numero) {
    const auto i = indice(riga, colonna);
    valori_[i] = numero;
    esatti_[i] = numero >= 0;
}

MatriceCelle MatriceDaTesti(const TabellaCelle& g) {
    MatriceCelle m(g.righe, g.colonne);
    for (int r = 0; r < g.righe; ++r)
        for (int c = 0; c < g.colonne; ++c)
            if (const std::string& t = g(r, c); !t.empty()) m.imposta(r, c, t);
    return m;
}

const std::string& TestoNumero(int n) {
    static const std::array<std::string, 91> numeri = [] {
        std::array<std::string, 91> v;
        for (int i = 0; i <= 90; ++i) v[std::size_t(i)] = std::to_string(i);
        return v;
    }();
    if (n >= 0 && n <= 90) return numeri[std::size_t(n)];
    // Values outside 0..90 share one string per thread: the next such call on the same thread
    // overwrites it, so copy the result before asking for another.
    thread_local std::string altro;
    altro = std::to_string(n);
    return altro;
}

ProceduraFormazione ProceduraDiFormazione(int indice) {
    // The tests below are upper bounds and rely on their order: 23 fails <= 18 and passes <= 27,
    // so it is Figure.
    if (indice <= 0 || indice >= NumeroFormazioniClassiche) return ProceduraFormazione::Nessuna;
    if (indice <= 8) return ProceduraFormazione::Radicali;
    if (indice == 9) return ProceduraFormazione::Gemelli;
    if (indice <= 18) return ProceduraFormazione::Decine;
    if (indice <= 27) return ProceduraFormazione::Figure;
    if (indice <= 37) return ProceduraFormazione::Cadenze;
    if (indice <= 47) return ProceduraFormazione::Controfigure;
    switch (indice) {
        case 48: return ProceduraFormazione::Pari;
        case 49: return ProceduraFormazione::Dispari;
        case 50: return ProceduraFormazione::Da1a30;
        case 51: return ProceduraFormazione::Da31a60;
        default: return ProceduraFormazione::Da61a90;
    }
}

bool ProceduraParitaOTerzi(ProceduraFormazione p) {
    return p == ProceduraFormazione::Pari || p == ProceduraFormazione::Dispari || p == ProceduraFormazione::Da1a30 ||
           p == ProceduraFormazione::Da31a60 || p == ProceduraFormazione::Da61a90;
}

namespace {

// Column by column from 1, each column top to bottom over the scanned rows.
template <class Corrisponde>
std::vector<Cella> Scansione(const MatriceCelle& m, const AreaEvidenzia& a, Corrisponde&& corrisponde) {
    std::vector<Cella> celle;
    const int ultima = m.colonne() - 1 - a.colonneEscluse;
    // A step of 0 or less would keep the row loop from ever ending.
    const int passo = std::max(a.passoRighe, 1);
    for (int c = 1; c <= ultima; ++c)
        for (int r = std::max(a.primaRiga, 0); r < m.righe(); r += passo)
            if (corrisponde(r, c)) celle.push_back({r, c});
    return celle;
}

}  // namespace

std::vector<Cella> CelleFormazione(const MatriceCelle& m, const AreaEvidenzia& a, int indice) {
    const ProceduraFormazione p = ProceduraDiFormazione(indice);
    auto valore = [&](int r, int c) { return m.valore(r, c); };
    switch (p) {
        case ProceduraFormazione::Nessuna:
            return {};
        case ProceduraFormazione::Pari:
            // 0 is even, so cells without a number must be ruled out here; the odd test needs no
            // such guard because 0 % 2 is 0.
            return Scansione(m, a, [&](int r, int c) { return valore(r, c) != 0 && valore(r, c) % 2 == 0; });
        case ProceduraFormazione::Dispari:
            return Scansione(m, a, [&](int r, int c) { return valore(r, c) % 2 == 1; });
        case ProceduraFormazione::Da1a30:
            return Scansione(m, a, [&](int r, int c) { return valore(r, c) >= 1 && valore(r, c) <= 30; });
        case ProceduraFormazione::Da31a60:
            return Scansione(m, a, [&](int r, int c) { return valore(r, c) >= 31 && valore(r, c) <= 60; });
        case ProceduraFormazione::Da61a90:
            return Scansione(m, a, [&](int r, int c) { return valore(r, c) >= 61 && valore(r, c) <= 90; });
        default: {
            Maschera90 gruppo;
            for (int n : NumeriFormazioneClassica(indice)) gruppo.aggiungi(n);
            return Scansione(m, a, [&](int r, int c) { return gruppo.contiene(valore(r, c)); });
        }
    }
}

std::vector<Cella> CelleElemento(const MatriceCelle& m, const AreaEvidenzia& a, int32_t numero) {
    // Without this a cell showing "0" would match when numero is 0.
    if (numero <= 0) return {};
    return Scansione(m, a, [&](int r, int c) { return m.testoNumero(r, c, numero); });
}

std::vector<Cella> CelleSerie(const MatriceCelle& m, const AreaEvidenzia& a, std::span<const int> numeri) {
    if (numeri.empty()) return {};
    return Scansione(m, a, [&](int r, int c) {
        const int32_t v = m.valore(r, c);
        // The test on v keeps blank cells out even when numeri itself contains a 0.
        return v != 0 && std::find(numeri.begin(), numeri.end(), v) != numeri.end();
    });
}

std::vector<Cella> CelleMassimi(const MatriceCelle& m, bool soloCentenari) {
    std::vector<Cella> celle;
    for (int w = 1; w <= 10; ++w) {
        // Wheel 3 starts at 5 * 2 + 1 = 11 and takes columns 11 to 15; the first block that does
        // not fit whole ends the loop.
        const int prima = 5 * (w - 1) + 1;
        if (prima + 4 >= m.colonne()) break;
        for (int r = m.righe() - 1; r >= 1; --r) {
            bool trovato = false;
            for (int c = prima; c < prima + 5; ++c)
                if (m.valore(r, c) > 0) {
                    // Set before the test on 100: if the lowest filled row has delay 80, the wheel
                    // gives nothing for soloCentenari and the search does not go on to the rows
                    // above.
                    trovato = true;
                    if (!soloCentenari || m.valore(r, 0) >= 100) celle.push_back({r, c});
                }
            if (trovato) break;
        }
    }
    return celle;
}

std::vector<Cella> CelleSincroni(const MatriceCelle& m, int livello) {
    std::vector<Cella> celle;
    for (int r = 1; r < m.righe(); ++r)
        for (int w = 1; w <= 10; ++w) {
            const int prima = 5 * (w - 1) + 1;
            if (prima + 4 >= m.colonne()) break;
            int quanti = 0;
            for (int c = prima; c < prima + 5; ++c) quanti += m.valore(r, c) > 0;
            // The block is taken whole, blank cells included: 12 and 45 beside three blanks count
            // 2, and level 2 returns all five cells.
            if (quanti == livello)
                for (int c = prima; c < prima + 5; ++c) celle.push_back({r, c});
        }
    return celle;
}

std::vector<Cella> CellePresenzeAnno(const MatriceCelle& m) {
    std::vector<Cella> celle;
    const int ultima = m.righe() - 1;
    if (ultima < 1) return celle;
    for (int prima = 1; prima + 4 < m.colonne(); prima += 5) {
        std::array<int32_t, 5> cinque{};
        for (int p = 0; p < 5; ++p) cinque[std::size_t(p)] = m.valore(ultima, prima + p);
        for (int r = ultima - 1; r >= 1; --r)
            for (int c = prima; c < prima + 5; ++c) {
                const int32_t v = m.valore(r, c);
                // Blanks in the last row read 0 too; without the test on v they would match the
                // blanks above them.
                if (v != 0 && std::find(cinque.begin(), cinque.end(), v) != cinque.end()) celle.push_back({r, c});
            }
    }
    return celle;
}

std::string VoceSerieTabellone(const RecordSerie& r) {
    std::string voce;
    for (int16_t n : r) {
        if (n == 0) break;
        // A bad place is skipped and the reading goes on, while a 0 ends it: 5, 95, 33, 0 gives
        // "-5-33".
        if (n < 1 || n > 90) continue;
        voce += '-';
        voce += std::to_string(n);
    }
    return voce;
}

std::vector<std::string> VociSerieTabellone(const ArchivioSerie& a) {
    if (a.record.empty()) return {std::string(VoceNessunaSerieTabellone)};
    std::vector<std::string> voci{std::string(VoceArchivioSerieTabellone)};
    voci.reserve(a.record.size() + 1);
    // A record that gives an empty text still gets its item, so with the heading at 0, item k
    // stands for record k - 1.
    for (const RecordSerie& r : a.record) voci.push_back(VoceSerieTabellone(r));
    return voci;
}

std::vector<int> NumeriVoceSerie(std::string_view voce) {
    std::vector<int> numeri;
    for (uint8_t n : caricaSerie(voce)) {
        if (n == 0) break;
        numeri.push_back(n);
    }
    return numeri;
}

}  // namespace qn
