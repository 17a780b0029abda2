/*
 * Lays out the two range printouts as pages of positioned elements and builds the texts of the
 * draw viewer. Both printouts check the range, write the page heading and then place their rows
 * through Foglio, a cursor that appends to the last page of the document. Each print or line moves
 * that cursor, so the layouts keep their own row position and read the cursor back only where the
 * next block starts. Headings and rows depend on this order of calls.
 */
#include "archive/ArchivioStampa.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "common/Testo.h"

namespace qn {

namespace {

std::string Sempl(Data d) {
    return std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

// The printer as the layout sees it: the current position and the pages so far.
class Foglio {
public:
    // Opens the first page at once, so there is always a last page to append to. The document and
    // the parameters are held by reference and must outlive the sheet.
    Foglio(DocumentoStampa& doc, const ParametriStampa& p) : doc_(doc), p_(p) { doc_.pagine.emplace_back(); }

    int32_t x = 0;
    int32_t y = 0;

    // Prints at the current position; then the start of the next line.
    void stampa(const std::string& testo) {
        // An empty text adds no element but still moves down a line, which the page heading uses
        // as a line feed.
        if (!testo.empty()) doc_.pagine.back().elementi.push_back({false, x, y, 0, 0, testo, punti_});
        x = 0;
        // A line height of 0 means the printout's own height.
        y += altezza_ > 0 ? altezza_ : p_.altezzaRiga;
    }
    // The font of the texts printed from now on (0: the printout's own) and its line height.
    void carattere(double punti, int32_t altezza) {
        punti_ = punti;
        altezza_ = altezza;
    }
    // Leaves y one line below `py`, so cells of the same row must each be given the row's y again.
    void stampaIn(int32_t px, int32_t py, const std::string& testo) {
        x = px;
        y = py;
        stampa(testo);
    }
    void linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        doc_.pagine.back().elementi.push_back({true, x1, y1, x2, y2, {}});
        x = x2;
        y = y2;
    }
    // Resets the position but not the font; the heading that follows does that.
    void nuovaPagina() {
        doc_.pagine.emplace_back();
        x = 0;
        y = 0;
    }
    int pagina() const { return static_cast<int>(doc_.pagine.size()); }

    // The page heading, at the current position of a fresh page.
    void intestazione(const std::string& etichettaDal, const std::string& etichettaAl) {
        // Back to the printout's own font, because the rows of the previous page may have set
        // another one.
        carattere(0, 0);
        stampa("Pagina:  " + std::to_string(pagina()) + " ");
        stampa(TestoDataBreve(p_.oggi) + "   Quendrixdie    " + p_.azienda + "   <" + p_.sitoWeb + ">");
        const int32_t riga = y + 40;
        linea(0, riga, p_.larghezzaPagina, riga);
        // The rule left x at the page width; this returns x to 0 and goes one line below the rule.
        stampa("");
        stampa("Estrazioni dal " + etichettaDal + " al " + etichettaAl);
        stampa(" ");
        stampa(" ");
    }

private:
    DocumentoStampa& doc_;
    const ParametriStampa& p_;
    double punti_ = 0;
    int32_t altezza_ = 0;
};

void ControllaIntervallo(const Istantanea& s, int32_t primo, int32_t ultimo) {
    if (primo > ultimo || !s.contiene(primo) || !s.contiene(ultimo))
        throw std::out_of_range("Intervallo di estrazioni non valido");
}

// Singola: the heading line and the ten wheel rows of `quante` draws from `da`,
// side by side, from y. Returns the y of the last wheel row.
int32_t GruppoSingola(Foglio& f, const Istantanea& s, int32_t da, int quante, int32_t y) {
    for (int j = 0; j < quante; ++j) {
        const Data d = s.data(da + j);
        f.stampaIn(500 + 3900 * j, y,
                   "Estrazione del " + std::to_string(d.Giorno) + "-" + std::to_string(d.Mese) + "-" +
                       std::to_string(d.Anno));
    }
    // Takes the y below the headings, then each wheel row adds 200. With a line height of 180 and
    // headings at 1000, this is 1180, the first wheel prints at 1380 and the tenth at 3180.
    y = f.y;
    for (int w = 1; w <= NumeroRuote; ++w) {
        y += 200;
        for (int j = 0; j < quante; ++j) {
            const auto& numeri = s.estrazione(da + j).Numeri[w - 1];
            std::string ruota;
            for (int n : numeri) ruota += TestoNumeroStampa(n) + "  ";
            // Wheel names are indexed from 1, while the stored numbers are indexed from 0.
            f.stampaIn(500 + 3900 * j, y, NomiRuoteEstesi()[w]);
            f.stampaIn(1500 + 3900 * j, y, ruota);
        }
    }
    // The cursor itself is already one line below this value.
    return y;
}

}  // namespace

// With 20 draws this gives 9, and 9 to 20 are twelve draws; with 5 it gives 1.
int32_t PrimaEstrazioneStampa(int32_t numeroEstrazioni) { return std::max<int32_t>(1, numeroEstrazioni - 11); }

std::string TestoNumeroStampa(int numero) {
    if (numero >= 0 && numero < 10) return " " + std::to_string(numero);
    return std::to_string(numero);
}

std::string TestoDataBreve(Data d) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%02d/%02d/%04d", static_cast<int>(d.Giorno), static_cast<int>(d.Mese),
                  static_cast<int>(d.Anno));
    return testo;
}

std::string TestoDataStampa(Data d) {
    return TestoDataBreve(d) + " " + std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno)));
}

// Entry 0 is the date and entry w is wheel w, so the tenth wheel starts at 900 + 1520 * 9 = 14580.
std::vector<int32_t> ColonneColonnare() {
    std::vector<int32_t> x{50};
    for (int w = 1; w <= NumeroRuote; ++w) x.push_back(900 + 1520 * (w - 1));
    return x;
}

// Returns eleven texts in the same order as the column positions. Numbers of one or two digits
// make every wheel cell 16 characters long, which keeps the bars aligned in a fixed-width font.
std::vector<std::string> RigaColonnare(const RecordEstrazione& e) {
    std::vector<std::string> riga{TestoDataBreve(e.data())};
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::string cella;
        for (int n : e.Numeri[w - 1]) cella += TestoNumeroStampa(n) + " ";
        riga.push_back(cella + "|");
    }
    return riga;
}

DocumentoStampa StampaColonnare(const Istantanea& s, int32_t primo, int32_t ultimo, const ParametriStampa& p) {
    ControllaIntervallo(s, primo, ultimo);
    // The caller's positions are used only when there are exactly eleven; any other count,
    // including none, falls back to the standard ones.
    const std::vector<int32_t> x = p.colonne.size() == std::size_t(NumeroRuote) + 1 ? p.colonne : ColonneColonnare();
    const std::string dal = TestoDataStampa(s.data(primo));
    const std::string al = TestoDataStampa(s.data(ultimo));
    DocumentoStampa doc;
    doc.orientamento = OrientamentoColonnare;
    Foglio f(doc, p);
    f.intestazione(dal, al);

    int contatore = 0;
    int32_t d = primo;
    // One turn per page: the inner loop leaves early only to start a new page, and `d` carries on
    // from there.
    while (true) {
        // Page start: the wheel header and its rule.
        int32_t y = f.y;
        f.carattere(p.puntiRighe, p.altezzaRigaRighe);
        for (int i = 1; i <= NumeroRuote; ++i) f.stampaIn(x[std::size_t(i)], y, NomiRuoteEstesi()[i]);
        const int32_t riga = f.y + 40;
        f.linea(0, riga, p.larghezzaPagina, riga);
        y = f.y;

        bool altraPagina = false;
        while (d <= ultimo) {
            const std::vector<std::string> testi = RigaColonnare(s.estrazione(d));
            // Every cell uses the local `y`, since the cursor drops a line after each one.
            for (std::size_t k = 0; k < testi.size(); ++k) f.stampaIn(x[k], y + 200, testi[k]);
            ++d;
            ++contatore;
            // Breaks the page only if a draw is left: 45 draws fill one page, and the 46th opens
            // the second. Without that condition a full last page would be followed by one with
            // headings only.
            if (contatore % EstrazioniPerPaginaColonnare == 0 && d <= ultimo) {
                f.nuovaPagina();
                f.intestazione(dal, al);
                altraPagina = true;
                break;
            }
            y += 200;
        }
        if (!altraPagina) break;
    }
    return doc;
}

DocumentoStampa StampaSingola(const Istantanea& s, int32_t primo, int32_t ultimo, const ParametriStampa& p) {
    ControllaIntervallo(s, primo, ultimo);
    const std::string dal = TestoDataStampa(s.data(primo));
    const std::string al = TestoDataStampa(s.data(ultimo));
    DocumentoStampa doc;
    doc.orientamento = OrientamentoSingola;
    Foglio f(doc, p);
    f.intestazione(dal, al);

    const int32_t n = ultimo - primo + 1;
    const int32_t resto = n % 3;
    int contatore = 0;
    // Tested before a group is placed, so an exact multiple of 15 leaves no empty page at the end.
    // The count grows by 3 and therefore hits 15 exactly after five groups.
    const auto paginaPiena = [&] { return contatore > 0 && contatore % EstrazioniPerPaginaSingola == 0; };

    // The full groups of three; the next group's headings come 400 twips below the
    // last wheel row of the one before.
    int32_t y = f.y;
    // For draws 1 to 17 the remainder is 2 and the groups start at 1, 4, 7, 10 and 13; draws 16
    // and 17 are left for the block below.
    for (int32_t g = primo; g + 2 <= ultimo - resto; g += 3) {
        if (paginaPiena()) {
            f.nuovaPagina();
            f.intestazione(dal, al);
            y = f.y;
        }
        y = GruppoSingola(f, s, g, 3, y) + 400;
        contatore += 3;
    }
    // The last one or two draws: headings on the line just below the last row.
    if (resto > 0) {
        if (paginaPiena()) {
            f.nuovaPagina();
            f.intestazione(dal, al);
        }
        // Uses the cursor and not `y`, which is already 400 further down. After a page change, or
        // when no full group was printed, the cursor stands just below the page heading.
        GruppoSingola(f, s, ultimo - resto + 1, resto, f.y);
        contatore += resto;
    }
    return doc;
}

std::string RigaVisoreEstrazione(int32_t indice, int32_t totale, Data d) {
    return "  " + std::to_string(indice) + "/" + std::to_string(totale) + "  " +
           std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + "  " + Sempl(d);
}

// Covers the 0 stored for a wheel that was not drawn.
std::string CellaVisore(int numero) { return numero < 1 ? std::string(" -- ") : std::to_string(numero); }

std::string TestoAppuntiEstrazione(const Istantanea& s, int32_t indice) {
    const RecordEstrazione& e = s.estrazione(indice);
    const auto& nomi = NomiRuoteStandard();
    std::string t = "Estrazione del " + Sempl(e.data()) + "\r\n\r\n";
    for (int w = 1; w <= NumeroRuote; ++w) {
        t += nomi[w] + "     ";
        for (int n : e.Numeri[w - 1]) t += std::to_string(n) + "  ";
        t += "\r\n";
    }
    // Earlier draws have no national record to read, so the line is left out for them.
    if (indice >= PrimaEstrazioneNazionale) {
        t += "NAZ     ";
        for (int n : s.numeriNazionale(indice)) t += std::to_string(n) + "  ";
        t += "\r\n";
    }
    return t;
}

}  // namespace qn
