/*
 * Turns finished analysis results into tables of cell text and background colour. Each function
 * sizes a new table, fills it from its arguments alone and returns it, so calls share no state and
 * need no order. Highlights compare the numeric values rather than the cell text. Two dash rules
 * apply: draw numbers go through TestoCella, which dashes anything below 1, while classes go
 * through TestoClasse, where 0 is a real value.
 */
#include "archive/CelleAnalisi.h"

#include <string>

#include "archive/ArchivioTesti.h"

namespace qn {

namespace {
// Only a negative class becomes a dash: -1 gives "-", 0 gives "0". TestoCella would also hide 0,
// which is a valid decina or cadenza.
std::string TestoClasse(int v) { return v < 0 ? std::string("-") : std::to_string(v); }
}  // namespace

TabellaCelle CelleTabellaCoppie(const TabellaAnalisi& t, std::optional<long long> evidenziato) {
    TabellaCelle celle(NumeroRuote, 10);
    for (int w = 0; w < NumeroRuote; ++w)
        for (int k = 0; k < 10; ++k) {
            const int v = t[std::size_t(w)][std::size_t(k)];
            CellaTabella& c = celle.at(w, k);
            c.testo = std::to_string(v);
            // The comparison is made in long long, so a sought value too large for int matches no
            // cell instead of being cut down to one that does.
            if (evidenziato && *evidenziato == v) c.sfondo = ColoriCelle::Ciano;
        }
    return celle;
}

CelleClassi CelleClassiEstrazione(const ClassiEstrazione& c, std::optional<int> decina, std::optional<int> cadenza,
                                  std::optional<int> figura) {
    CelleClassi o{TabellaCelle(NumeroRuote, NumeriPerRuota), TabellaCelle(NumeroRuote, NumeriPerRuota),
                  TabellaCelle(NumeroRuote, NumeriPerRuota)};
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int d = c.decina[std::size_t(w)][std::size_t(p)];
            const int ca = c.cadenza[std::size_t(w)][std::size_t(p)];
            const int f = c.figura[std::size_t(w)][std::size_t(p)];
            // An empty choice equals no class. The d >= 0 test keeps the cells of an undrawn wheel
            // plain even if the choice itself is negative.
            const bool decinaScelta = d >= 0 && decina == d;
            const bool cadenzaScelta = ca >= 0 && cadenza == ca;
            // Unlike the other two classes, figura 0 is never highlighted, so the test starts
            // above 0.
            const bool figuraScelta = f > 0 && figura == f;
            o.decine(w, p) = TestoClasse(d);
            o.decine.at(w, p).sfondo = decinaScelta ? ColoriCelle::Blu : ColoriCelle::GrigioChiaro;
            o.cadenze(w, p) = TestoClasse(ca);
            o.cadenze.at(w, p).sfondo = cadenzaScelta ? ColoriCelle::Rosso : ColoriCelle::Bianco;
            o.figure(w, p) = TestoClasse(f);
            o.figure.at(w, p).sfondo = figuraScelta ? ColoriCelle::VerdeAcqua : ColoriCelle::GialloChiaro;
        }
    return o;
}

TabellaCelle CelleUltimeEstrazioni(const std::vector<RigaUltime>& righe, std::optional<int> cercato, int righeGriglia) {
    TabellaCelle t(righeGriglia, 2 + NumeriPerRuota);
    t.righeFisse = 1;
    t.colonneFisse = 2;
    const char* const posizioni[NumeriPerRuota] = {"I", "II", "III", "IV", "V"};
    for (int p = 0; p < NumeriPerRuota; ++p) t(0, p + 2) = posizioni[p];
    // Row 0 is the heading, so draw k goes to row k + 1 and righeGriglia must be at least 1. With
    // 6 rows only the first 5 draws fit; further ones are dropped.
    for (std::size_t k = 0; k < righe.size() && int(k) + 1 < righeGriglia; ++k) {
        const int r = int(k) + 1;
        t(r, 0) = TestoData(righe[k].data);
        t(r, 1) = std::to_string(righe[k].estrazione);
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int n = righe[k].numeri[std::size_t(p)];
            t(r, p + 2) = TestoCella(n);
            if (cercato && *cercato == n) t.at(r, p + 2).sfondo = ColoriCelle::Ciano;
        }
    }
    return t;
}

TabellaCelle CelleEstrazioneCercata(const RecordEstrazione& e) {
    TabellaCelle t(NumeroRuote, NumeriPerRuota + 1);
    for (int w = 0; w < NumeroRuote; ++w) {
        int somma = 0;
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int n = e.Numeri[std::size_t(w)][std::size_t(p)];
            t(w, p) = TestoCella(n);
            t.at(w, p).sfondo = ColoriCelle::Bianco;
            // The raw number is added even where the cell shows "-", so a wheel of five zeros sums
            // to 0; 5, 12, 33, 47 and 90 give 187.
            somma += n;
        }
        t(w, NumeriPerRuota) = std::to_string(somma);
        t.at(w, NumeriPerRuota).sfondo = ColoriCelle::Grigio;
    }
    return t;
}

TabellaCelle CelleFattiEstrazione(Data data, int32_t estrazione, int32_t ultima, int32_t annuale, int32_t mensile) {
    TabellaCelle t(4, 1);
    t(0, 0) = TestoDataEstesa(data);
    t(1, 0) = std::to_string(estrazione) + "/" + std::to_string(ultima);
    t(2, 0) = std::to_string(annuale);
    t(3, 0) = std::to_string(mensile);
    return t;
}

}  // namespace qn
