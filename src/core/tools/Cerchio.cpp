/*
 * Turns a list of numbers into sorted lists, distances and drawing commands for a circle of ninety
 * places. LeggiManuale and RuotaCerchio produce number lists, OrdinaCerchio sorts one, and ListeDi
 * derives the distances and diametrals from a sorted one. DisegnoCerchio then appends the empty
 * circle, the polygons and the labels to a Disegno. The functions share no state beyond constants,
 * and the order of the commands is the order in which they are added.
 */
#include "tools/Cerchio.h"

#include <cmath>

namespace qn {

namespace {

constexpr double Centro = 3400, Raggio = 3000;
// Used for the label anchors only; PosizioneCerchio has its own 3.14, so the two angles differ
// very slightly.
constexpr double PiGreco = 3.1416;

}  // namespace

PuntoCerchio PosizioneCerchio(int n) {
    // The numbers start from the left end and move first towards smaller y. Coordinates are
    // rounded down: 45 gives (6399, 3395).
    const double a = n * 3.14 / 45;
    return {static_cast<int>(std::floor(Centro - Raggio * std::cos(a))),
            static_cast<int>(std::floor(Centro - Raggio * std::sin(a)))};
}

std::vector<int> OrdinaCerchio(const std::vector<int>& valori, bool tutti) {
    std::vector<int> s;
    // Scanning by value sorts the list and drops anything outside 1 to 90, so the result can be
    // shorter than the source. A source value is added at most once, so the early stop saves time
    // without changing the result.
    for (int v = 1; v <= 90; ++v) {
        for (int x : valori)
            if (x == v) s.push_back(x);
        if (!tutti && s.size() >= valori.size()) break;
    }
    return s;
}

std::vector<int> DistanzeCerchio(const std::vector<int>& s) {
    std::vector<int> d(s.size(), 0);
    if (s.empty()) return d;
    for (std::size_t k = 0; k + 1 < s.size(); ++k) d[k + 1] = s[k + 1] - s[k];
    // The first entry closes the circle from the last number back to the first. For 10, 25, 80 the
    // distances are 20, 15, 55, which add up to 90; a single number gets 90.
    d[0] = s.front() + 90 - s.back();
    return d;
}

// Half a turn is 45 places: 50 becomes 95 and wraps to 5, while 45 gives 90.
int Diametrale(int v) { return v + 45 > 90 ? v + 45 - 90 : v + 45; }

std::vector<int> DiametraliCerchio(const std::vector<int>& numeri) {
    std::vector<int> d;
    for (int v : numeri) d.push_back(Diametrale(v));
    return OrdinaCerchio(d, true);
}

std::vector<int> RuotaCerchio(const std::vector<int>& numeri, int passo) {
    std::vector<int> r;
    for (int v : numeri) {
        int x = v + passo;
        if (x > 90) x = 1;
        if (x < 1) x = 90;
        r.push_back(x);
    }
    return r;
}

EsitoManuale LeggiManuale(std::string_view testo, std::vector<int>& numeri) {
    numeri.clear();
    // The entry read as one number: blanks removed, digits up to the first other character.
    long long primo = 0;
    for (char c : testo) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        // Only whether the value is zero matters, so growth stops at 1000 and a long run of digits
        // cannot overflow. "00 5" reads as 5, but "0,5" stops at the comma and counts as empty.
        if (primo < 1000) primo = primo * 10 + (c - '0');
    }
    if (primo == 0) return EsitoManuale::Vuota;
    for (std::size_t i = 0; i < testo.size();) {
        if (testo[i] < '0' || testo[i] > '9') {
            ++i;
            continue;
        }
        long long v = 0;
        for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
            if (v < 1000) v = v * 10 + (testo[i] - '0');
        if (v < 1 || v > 90) {
            // One number out of range voids the whole entry, so the caller gets no partial list.
            numeri.clear();
            return EsitoManuale::NonValida;
        }
        numeri.push_back(static_cast<int>(v));
    }
    return numeri.empty() ? EsitoManuale::NonValida : EsitoManuale::Letta;
}

std::string UnisciDueSpazi(const std::vector<int>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "  " : "") + std::to_string(v[i]);
    return s;
}

std::string UnisciSpazioDopo(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + " ";
    return s;
}

void DisegnaCerchioVuoto(Disegno& d) {
    d.push_back({TipoDisegno::Cerchio, 3400, 3400, 3000, 0, 1, 1, 8, {}});
    // Each number stands one step of the circle from its neighbours: its room.
    const PuntoCerchio a = PosizioneCerchio(22), b = PosizioneCerchio(23);
    // The room for a text is the gap between two neighbours, about 209 twips, measured where the
    // circle runs almost level.
    const int passo = static_cast<int>(std::hypot(double(b.x - a.x), double(b.y - a.y)));
    for (int n = 1; n <= 90; ++n) {
        const PuntoCerchio p = PosizioneCerchio(n);
        d.push_back({TipoDisegno::Punto, p.x, p.y, p.x, p.y, 10, 2, 8, {}});
        d.push_back({TipoDisegno::Testo, p.x - 80, p.y, passo, 0, 5, 2, 8, " " + std::to_string(n)});
        d.push_back({TipoDisegno::Punto, 3400, 3400, 3400, 3400, 10, 2, 8, {}});
    }
}

void DisegnaPoligono(Disegno& d, const std::vector<int>& numeri, int colore, int spessore) {
    const std::size_t n = numeri.size();
    for (std::size_t k = 0; k < n; ++k) {
        const PuntoCerchio a = PosizioneCerchio(numeri[k]);
        // The last number joins back to the first, which closes the polygon; an empty list draws
        // nothing.
        const PuntoCerchio b = PosizioneCerchio(numeri[k + 1 < n ? k + 1 : 0]);
        d.push_back({TipoDisegno::Linea, a.x, a.y, b.x, b.y, colore, spessore, 10, {}});
    }
}

PuntoCerchio AncoraDistanza(int p, int q) {
    double a = 0, M = 0;
    // Finds the middle of the chord from p to q. Numbers 45 apart are joined by a diameter, so a
    // stays 0 and the label goes to the centre.
    if (q - p != 45) {
        const double A = p * PiGreco / 45, B = q * PiGreco / 45, D = B - A;
        double H;
        // Beyond half a turn the short arc passes through 90, so the middle lies past q: for 10
        // and 80 it falls at 90.
        if (D > PiGreco) {
            H = 2 * PiGreco - D;
            M = B + H / 2;
        } else {
            H = D;
            M = B - D / 2;
        }
        const double mezzo = (PiGreco - H) / 2;
        if (mezzo != 0) {
            // By the law of sines c is half the chord, and Pythagoras gives its distance from the
            // centre. For 10 and 40, H is 120 degrees, c about 2598 and a 1500.
            const double c = std::fabs(Raggio * std::sin(H) / std::sin(mezzo)) / 2;
            a = std::sqrt(std::fabs(Raggio * Raggio - c * c));
        }
    }
    const double x = a == 0 ? Centro : Centro - a * std::cos(M);
    const double y = a == 0 ? Centro : Centro - a * std::sin(M);
    return {static_cast<int>(std::floor(x)) - 150, static_cast<int>(std::floor(y)) - 150};
}

void DisegnaDistanze(Disegno& d, const std::vector<int>& numeri, const std::vector<int>& distanze, int colore) {
    const std::size_t n = numeri.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The closing side is passed as smallest and largest number, keeping q at or above p as
        // AncoraDistanza's angles need, and takes its value from distanze[0].
        const bool chiusura = k + 1 == n;
        const int p = chiusura ? numeri[0] : numeri[k];
        const int q = chiusura ? numeri[n - 1] : numeri[k + 1];
        const PuntoCerchio t = AncoraDistanza(p, q);
        const int valore = chiusura ? distanze[0] : distanze[k + 1];
        d.push_back({TipoDisegno::Testo, t.x, t.y, 0, 0, colore, 1, 10, " " + std::to_string(valore)});
    }
}

// The input must already be sorted: it is stored as it is, and the distances are differences
// between neighbours.
ListeCerchio ListeDi(const std::vector<int>& ordinati) {
    ListeCerchio l;
    l.elementi = ordinati;
    l.distanze = DistanzeCerchio(ordinati);
    l.diametrali = DiametraliCerchio(ordinati);
    l.distanzeDiametrali = DistanzeCerchio(l.diametrali);
    return l;
}

Disegno DisegnoCerchio(const ListeCerchio& l, bool manuale, const OpzioniCerchio& o) {
    Disegno d;
    DisegnaCerchioVuoto(d);
    const int spessore = o.tracceSpesse ? 2 : 1;
    const int tracce = manuale ? 0 : 12;
    if (!o.soloDiametrali) {
        DisegnaPoligono(d, l.elementi, tracce, spessore);
        if (o.valoriDistanze) DisegnaDistanze(d, l.elementi, l.distanze, tracce);
    }
    // soloDiametrali alone is enough to draw the diametrals. They are appended last, after the
    // list's own polygon and labels.
    if (o.soloDiametrali || o.diametrali) {
        DisegnaPoligono(d, l.diametrali, 2, spessore);
        if (o.valoriDistanze) DisegnaDistanze(d, l.diametrali, l.distanzeDiametrali, 2);
    }
    return d;
}

Disegno DisegnoCerchio(const std::vector<int>& ordinati, bool manuale, const OpzioniCerchio& o) {
    return DisegnoCerchio(ListeDi(ordinati), manuale, o);
}

}  // namespace qn
