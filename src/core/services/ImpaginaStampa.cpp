/*
 * Decides from a window's name how it is printed, and works out where the columns, bars and page
 * breaks of a table fall. InstradamentoStampa picks the kind of printout, and the Impaginazione
 * functions fill in the layout values of a table-shaped one. PianoTabella turns such a layout, the
 * size of the grid and the page width into pages, each a range of rows with a block of columns. It
 * takes the blocks from BlocchiTabella, which leaves the splitting of a grid to BlocchiColonne and
 * tries a board's blocks out with PosaColonne. Nothing is kept between calls, and every length
 * must be in twips.
 */
#include "services/ImpaginaStampa.h"

#include <algorithm>

#include "archive/ArchivioTesti.h"
#include "common/Testo.h"
#include "services/PianoStampa.h"

namespace qn {

namespace {

// Names are compared whole and with their capitals, so "Archivio" and "ArchivioEsteso" can lead to
// different printouts. The routing table holds only spans over these arrays, which therefore have
// to last as long as the table does.
constexpr std::string_view NomiGriglia[] = {"Consecutivi", "TabellaUtente", "TopAmbi", "SuperTabellone", "Ricerca2", "Lunghette"};
constexpr std::string_view NomiDocumento[] = {"frmNotePad"};
constexpr std::string_view NomiArchivio[] = {"Archivio"};
constexpr std::string_view NomiTreGriglie[] = {"Top10inambo"};
constexpr std::string_view NomiContabilita[] = {"Contabilita"};
constexpr std::string_view NomiProspetto[] = {"ProspettoElementi"};
// A name in this list or the next one also needs a branch in ImpaginazioneTabellone, which gives
// nullopt for a name it does not know.
constexpr std::string_view NomiTabellone[] = {"Tabellone", "ArchivioEsteso", "Form2", "TerzineSim"};
constexpr std::string_view NomiFormazioniGrandi[] = {"SestineEsagonali", "CinquinePentagonali"};

// No name stands in two rows, so the order of the rows does not affect the result; if a name were
// added twice, the upper row would win. Two rows lead to Tabellone because the large formations
// keep a list of their own.
const VoceInstradamento Instradamento[] = {
    {NomiGriglia, PercorsoStampa::Griglia},
    {NomiDocumento, PercorsoStampa::Documento},
    {NomiArchivio, PercorsoStampa::Archivio},
    {NomiTreGriglie, PercorsoStampa::TreGriglie},
    {NomiContabilita, PercorsoStampa::Contabilita},
    {NomiProspetto, PercorsoStampa::Prospetto},
    {NomiTabellone, PercorsoStampa::Tabellone},
    {NomiFormazioniGrandi, PercorsoStampa::Tabellone},
};

// Tells the lists whose columns all have the same step from the grids with a wider column 0.
bool ElencoTop(std::string_view nome) {
    return nome == "TopAmbi" || nome == "TopAmbiSortiti" || nome == "TopEstratti" || nome == "TopEstrattiSortiti";
}

}  // namespace

// The span looks at a constant array with static storage, so a caller may keep it for the whole
// run of the program.
std::span<const VoceInstradamento> TabellaInstradamento() { return Instradamento; }

// Goes through the rows from the top and stops at the first that holds the name. An unknown name,
// or an empty one, falls through to the window's image, so a new table-shaped window prints as a
// picture until its name is added to a list above.
PercorsoStampa InstradamentoStampa(std::string_view nome) {
    for (const auto& v : Instradamento)
        if (std::find(v.nomi.begin(), v.nomi.end(), nome) != v.nomi.end()) return v.percorso;
    return PercorsoStampa::Immagine;
}

// The step is taken after the cell here (passoPrima stays false) and xIniziale stays 0, so before
// any widening the columns start at 0, 1500, 2000, 2500, and for the top lists at 0, 700, 1400.
ImpaginazioneTabella ImpaginazioneGriglia(std::string_view nome) {
    ImpaginazioneTabella t;
    const bool top = ElencoTop(nome);
    t.colonne.passoColonna0 = top ? 700 : 1500;
    t.colonne.passo = top ? 700 : 500;
    t.orizzontale = nome == "Ricerca2";
    t.righePerPagina = RigheGrigliaPerPagina;
    t.grassettoPari = true;
    // Sends BlocchiTabella down the path that splits at single columns and respects the caller's
    // runs of columns; without it a grid, which has no bars, would stay one block however wide it
    // is.
    t.dividiColonne = true;
    return t;
}

// Fills in the values shared by the boards first, then those of the window's family. The name is
// checked only in the branches further down, so an unknown window leaves through nullopt and the
// half-filled layout is dropped.
std::optional<ImpaginazioneTabella> ImpaginazioneTabellone(std::string_view nome) {
    ImpaginazioneTabella t;
    t.righePerPagina = 90;
    t.carattere = std::string(CarattereTabellone);
    t.punti = PuntiTabellone;
    t.rigaRuote = true;
    t.xRuote = 980;
    // The step between wheel names follows the width of a block of columns: for "Tabellone" five
    // columns of 165 and a bar step of 165 make 990, for "Form2" three columns of 250 and a bar
    // step of 200 make 950.
    t.passoRuote = nome == "Tabellone" ? 990 : 950;
    // Boards step before they print, so column 0 starts at its own step and not at 0. For
    // "Tabellone" column 0 stands at 165, column 1 at 165 + 165 + 300 = 630, column 5 at 1290, its
    // bar at 1455 and column 6 at 1620.
    t.colonne.passoPrima = true;
    // Starting value that sets the row headings apart from the first block; the three-column
    // boards other than "Form2" replace it below.
    t.colonne.extraColonna1 = 300;
    if (nome == "Tabellone" || nome == "ArchivioEsteso") {
        t.colonne.passoColonna0 = t.colonne.passo = 165;
        t.colonne.barraOgni = 5;
        t.colonne.barraDopoUltima = true;
        t.colonne.passoBarra = 165;
        t.spazioRiga1 = nome == "Tabellone" ? 100 : 0;
    } else if (nome == "Form2" || nome == "TerzineSim" || nome == "SestineEsagonali" ||
               nome == "CinquinePentagonali") {
        t.colonne.passoColonna0 = t.colonne.passo = 250;
        // With the wider gap column 1 starts at 250 + 250 + 500 = 1000, while on "Form2" it starts
        // at 800.
        if (nome != "Form2") t.colonne.extraColonna1 = 500;
        t.colonne.barraOgni = 3;
        // The last column gets no closing bar even when its number is a multiple of three: in a
        // grid with columns 0 to 30, bars follow 3, 6 and so on up to 27, but not 30.
        t.colonne.barraDopoUltima = false;
        t.colonne.passoBarra = 200;
    } else {
        return std::nullopt;
    }
    return t;
}

// With neither dividiColonne nor bars set, BlocchiTabella keeps all the columns in one block
// whatever the page width, so only the rows make new pages: rows 0 to 49, then 50 to 99.
ImpaginazioneTabella ImpaginazioneContabilita() {
    ImpaginazioneTabella t;
    t.colonne.xIniziale = 1000;
    t.colonne.passoColonna0 = t.colonne.passo = 1300;
    t.righePerPagina = 50;
    return t;
}

// With righePerPagina left at 0 the rows are never divided, and without bars or dividiColonne
// neither are the columns, so PianoTabella gives exactly one page.
ImpaginazioneTabella ImpaginazioneArchivio() {
    ImpaginazioneTabella t;
    t.colonne.xIniziale = 500;
    t.colonne.passoColonna0 = 2000;
    t.colonne.passo = 1000;
    // Row 0 is left out of the table; DataEstrazioneStampata takes the date from that row for the
    // heading.
    t.primaRiga = 1;
    t.colonneTolte = 1;
    t.carattere = "Verdana";
    t.punti = 12;
    return t;
}

// Moves a pen from left to right over the columns of one page and notes where each cell and bar
// falls, without regard to the width of the texts. Two numbers are at work: k is the place on the
// page and decides the step, j is the column's number in the grid and decides the bars. So a later
// block {0, 6, 7} of "Tabellone" puts column 6 at 630, where the first block has column 1, and
// still has its bar after column 10 once the block reaches it.
PosizioniColonne CalcolaPosizioni(const ColonneStampa& c, std::span<const int> colonne, int ultimaColonna) {
    PosizioniColonne p;
    p.cella.reserve(colonne.size());
    p.barra.reserve(colonne.size());
    double x = c.xIniziale;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const int j = colonne[k];
        // The extra step before column 1; a later block of columns (after the row headings)
        // starts where the first one does.
        const double passo = (k == 0 ? c.passoColonna0 : c.passo) + (k == 1 && j > 0 ? c.extraColonna1 : 0);
        // One of this pair of tests applies: boards move the pen before noting the cell, other
        // tables after it, so that there the step is the room the cell itself takes.
        if (c.passoPrima) x += passo;
        p.cella.push_back(x);
        if (!c.passoPrima) x += passo;
        // The test on barraOgni comes first because a layout without bars has 0 there, and the
        // remainder would divide by zero. Column 0 has to be excluded by name, since 0 is a
        // multiple of every number.
        const bool barra = c.barraOgni > 0 && j != 0 && j % c.barraOgni == 0 && (c.barraDopoUltima || j != ultimaColonna);
        if (barra) {
            x += c.passoBarra;
            p.barra.push_back(x);
        } else {
            // An entry is added even where no bar stands, so that barra and cella keep the same
            // length and the same index k.
            p.barra.push_back(-1);
        }
    }
    return p;
}

// Starts from the places CalcolaPosizioni gives and goes through them once from left to right,
// keeping the total shift so far and the right end of what is already printed. Each column is
// first moved by the shift, then pushed further if it would still touch what precedes it. With a
// default MisureTesti no text has a width and the places come back unchanged.
PosizioniColonne PosaColonne(const ColonneStampa& c, std::span<const int> colonne, int ultimaColonna,
                             const MisureTesti& m) {
    PosizioniColonne p = CalcolaPosizioni(c, colonne, ultimaColonna);
    const std::size_t n = colonne.size();
    // Takes a column that was not measured as having no width, so it neither moves nor pushes the
    // columns after it.
    auto testo = [&](std::size_t k) {
        const int j = colonne[k];
        return j >= 0 && std::size_t(j) < m.testi.size() ? m.testi[std::size_t(j)] : 0.0;
    };
    // The texts over several columns, from the first of their columns on the page to the last.
    struct Sopra {
        // These are places on the page, not column numbers as in Campata; the columns of a later
        // block do not follow on from column 0, so the two differ there.
        std::size_t prima, ultima;
        double larghezza;
    };
    std::vector<Sopra> sopra;
    for (const MisureTesti::Campata& t : m.campate) {
        // k1 keeps the value n when none of the caption's columns is on this page, and the caption
        // is then left out. If only some of them are here, the caption runs over those.
        std::size_t k1 = n, k2 = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (colonne[k] >= t.prima && colonne[k] <= t.ultima) {
                k1 = std::min(k1, k);
                k2 = std::max(k2, k);
            }
        if (k1 < n && t.larghezza > 0) sopra.push_back({k1, k2, t.larghezza});
    }
    // Stands for "nothing printed yet", so the first text of the page keeps its place even if the
    // layout puts it at 0.
    constexpr double nessuna = -1e300;
    // Keeps rounding in the sums from moving a column that stands exactly at the smallest gap.
    constexpr double margine = 1e-6;
    double spostamento = 0;
    double fine = nessuna;  // where the texts and bars before the current column end
    for (std::size_t k = 0; k < n; ++k) {
        // A column that prints nothing on the page stays where it is.
        bool stampa = testo(k) > 0;
        // A column with no text of its own still counts as printing when a caption starts on it,
        // since the caption would otherwise be laid over the text before it.
        for (const Sopra& t : sopra) stampa = stampa || t.prima == k;
        double x = p.cella[k] + spostamento;
        // With distacco 20 and spazio 50, a text that starts at 630 and is 200 wide ends at 830. A
        // next column at 795 is less than 850, so it goes to 880 and the shift grows by 85; the
        // columns after it start from their own places plus 85.
        if (stampa && fine > nessuna && x < fine + m.distacco - margine) {
            // x already contains the earlier shift, so only the difference is added; this has to
            // happen before x gets its new value.
            spostamento += fine + m.spazio - x;
            x = fine + m.spazio;
        }
        p.cella[k] = x;
        // The larger value is kept because a caption or text from an earlier column may reach
        // further right than this one.
        if (testo(k) > 0) fine = std::max(fine, x + testo(k));
        // A caption's end counts only once its last column is reached; counted sooner, it would
        // push away the columns that stand under it. The place of its first column is final by
        // then, as k has already passed it or is on it.
        for (const Sopra& t : sopra)
            if (t.ultima == k) fine = std::max(fine, p.cella[t.prima] + t.larghezza);
        if (p.barra[k] >= 0) {
            // A bar is no text of its own: it stands past the texts before it and moves nothing
            // after it that it does not touch.
            double b = p.barra[k] + spostamento;
            if (fine > nessuna && b < fine + m.distacco - margine) b = fine + m.spazio;
            p.barra[k] = b;
            // The bar does not change the shift. It only moves the end of the printed part, and
            // the next column gives way if that end now reaches it.
            fine = std::max(fine, b + m.barra);
        }
    }
    return p;
}

// Has two ways of splitting. A layout with dividiColonne turns steps and texts into one room per
// column and lets BlocchiColonne fill the pages; any other layout stays whole, unless it has bars
// and runs past the page, when it is cut between groups of columns. The `legami` count only in the
// first way.
std::vector<std::vector<int>> BlocchiTabella(const ImpaginazioneTabella& imp, int colonne, double larghezza,
                                             const MisureTesti& misure, const LegamiColonne& legami) {
    // Never below 0, as the value is used as a vector size further down. A grid with no column to
    // print takes the second path and gives one empty block, so that PianoTabella still makes a
    // page.
    const int stampate = std::max(0, colonne - imp.colonneTolte);
    // Here -1 marks a column that was not measured, where PosaColonne uses 0: a measured but empty
    // column needs no room at the end of a block, an unmeasured one is given its step.
    auto testo = [&](int j) {
        return j >= 0 && std::size_t(j) < misure.testi.size() ? misure.testi[std::size_t(j)] : -1.0;
    };
    std::vector<std::vector<int>> blocchi;
    if (imp.dividiColonne && stampate > 0) {
        std::vector<double> passi(static_cast<std::size_t>(stampate), imp.colonne.passo);
        // The steps are set up by column number as CalcolaPosizioni applies them in the first
        // block: column 0 has its own, column 1 carries the extra.
        passi[0] = imp.colonne.passoColonna0;
        if (stampate > 1) passi[1] += imp.colonne.extraColonna1;
        std::vector<double> ultime = passi;
        for (std::size_t j = 0; j < passi.size(); ++j) {
            // A column whose text would touch the next column takes the room it needs.
            const double t = testo(static_cast<int>(j));
            // With a step of 500, distacco 20 and spazio 50, a text of 490 needs 510 and its
            // column grows to 540, while a text of 470 needs 490 and keeps 500. The last printed
            // column is exempt because nothing follows it.
            if (t >= 0 && int(j) + 1 < stampate && t + misure.distacco > passi[j]) passi[j] = t + misure.spazio;
            // At the end of a block only the text itself has to fit, not the step to a next
            // column, so a last column can still find a place where its full step would not.
            ultime[j] = t >= 0 ? t : passi[j];
        }
        // BlocchiColonne counts from 0, so the starting x is taken off the width first.
        blocchi = BlocchiColonne(passi, larghezza - imp.colonne.xIniziale, legami, ultime);
    } else {
        std::vector<int> tutte(static_cast<std::size_t>(stampate));
        for (int j = 0; j < stampate; ++j) tutte[static_cast<std::size_t>(j)] = j;
        // Where a block of columns ends, laid out as the printout lays it: its last bar and
        // the bar's own width, or the end of its last text (one column's room when not
        // measured), or of a text over its columns.
        const double barra = misure.barra > 0 ? misure.barra : 60;
        // Gives the right edge of a trial block by laying it out in full. It takes the largest end
        // over all the columns, not the end of the last one, because a wide text or a caption
        // further left can reach past it.
        auto fine = [&](const std::vector<int>& c) {
            // The last column passed on is that of the whole printed grid, not of the block, so a
            // block that ends earlier keeps its closing bar even where barraDopoUltima is false.
            const PosizioniColonne p = PosaColonne(imp.colonne, c, stampate - 1, misure);
            double f = 0;
            for (std::size_t k = 0; k < c.size(); ++k) {
                const double t = testo(c[k]);
                f = std::max(f, p.cella[k] + (t >= 0 ? t : imp.colonne.passo));
                if (p.barra[k] >= 0) f = std::max(f, p.barra[k] + barra);
            }
            for (const MisureTesti::Campata& t : misure.campate)
                for (std::size_t k = 0; k < c.size(); ++k)
                    if (c[k] >= t.prima && c[k] <= t.ultima) {
                        // Measured from the first of the caption's columns in this block; the
                        // break keeps the later ones from counting the same width again from
                        // further right.
                        f = std::max(f, p.cella[k] + t.larghezza);
                        break;
                    }
            return f;
        };
        const int gruppo = imp.colonne.barraOgni;
        // The tests run from the cheapest on: without bars there is no place to cut, and with a
        // single column nothing to cut, so the table stays whole however wide it is.
        if (gruppo <= 0 || stampate <= 1 || fine(tutte) <= larghezza) {
            blocchi.push_back(std::move(tutte));
        } else {
            // A board wider than the page: blocks of whole groups of columns (those between
            // two bars), each after column 0.
            std::vector<int> blocco{0};
            // Groups start at 1, so each ends on the column that has the bar: 1 to 5, 6 to 10 and
            // so on for barraOgni 5. With the steps of "Tabellone", 56 unmeasured columns and a
            // width of 10000, nine groups end at 9435 and a tenth would end at 10425, so the
            // blocks are column 0 with 1 to 45, and column 0 with 46 to 55.
            for (int j = 1; j < stampate; j += gruppo) {
                std::vector<int> prova = blocco;
                for (int k = j; k < std::min(stampate, j + gruppo); ++k) prova.push_back(k);
                // A block that holds only column 0 takes the group even when it is too wide;
                // otherwise a page with nothing but the row headings would come out. A group is
                // therefore never cut, and one wider than the page runs past its edge.
                if (blocco.size() > 1 && fine(prova) > larghezza) {
                    blocchi.push_back(std::move(blocco));
                    blocco = {0};
                    for (int k = j; k < std::min(stampate, j + gruppo); ++k) blocco.push_back(k);
                } else {
                    blocco = std::move(prova);
                }
            }
            // The last block is still open when the loop ends. It holds at least one group,
            // because this branch needs more than one column.
            blocchi.push_back(std::move(blocco));
        }
    }
    return blocchi;
}

// Divides the rows first and the columns separately, then pairs every run of rows with every block
// of columns. With 125 rows, sixty a page and two blocks, the runs are 0 to 59, 60 to 119 and 120
// to 124, and six pages result.
std::vector<PaginaTabella> PianoTabella(const ImpaginazioneTabella& imp, int righe, int colonne, double larghezza,
                                        const MisureTesti& misure, const LegamiColonne& legami) {
    const auto blocchi = BlocchiTabella(imp, colonne, larghezza, misure, legami);
    // Row ranges: a new page before each row that is a non-zero multiple of the page size.
    std::vector<std::pair<int, int>> tratti;
    int inizio = imp.primaRiga;
    for (int i = imp.primaRiga; i < righe; ++i) {
        // Breaks fall on multiples of the grid's own row numbers, not on a count from primaRiga,
        // so a table that starts at row 1 has one row fewer on its first page. The test against
        // inizio avoids an empty run when the first row printed is itself a multiple.
        if (imp.righePerPagina > 0 && i != 0 && i % imp.righePerPagina == 0 && i > inizio) {
            tratti.emplace_back(inizio, i - 1);
            inizio = i;
        }
    }
    // Closes the last run. When there is no row to print, the last row comes out one below the
    // first, which is the mark of an empty page: 0 rows from row 0 give the run 0 to -1.
    tratti.emplace_back(inizio, std::max(inizio, righe) - 1);

    std::vector<PaginaTabella> pagine;
    // Rows are the outer loop, so all the blocks of columns for one run of rows come out together
    // before the next run begins.
    for (const auto& [da, a] : tratti)
        for (const auto& b : blocchi) pagine.push_back({da, a, b});
    return pagine;
}

// Adds up the rows from the top until one would end below the room. With riga 200, altezza 1000
// and rows of 1, 2 and 3 lines, the ends are 200, 600 and 1200, so two rows fit. With no rows at
// all the result is 0, so a caller that moves on by this number must stop when its rows run out.
int RigheNellaPagina(std::span<const int> linee, std::span<const double> sopra, double riga, double altezza) {
    double y = 0;
    int n = 0;
    for (std::size_t k = 0; k < linee.size(); ++k) {
        // `sopra` may be shorter than `linee` or empty; rows past its end get no extra room.
        const double inizio = y + (k < sopra.size() ? sopra[k] : 0);
        // A row counted as having no line still takes the height of one.
        const double fine = inizio + std::max(1, linee[k]) * riga;
        // The test on n lets the first row in even if it is taller than the page, since a result
        // of 0 would keep the caller on the same row. The small tolerance accepts a row that ends
        // exactly at the edge in spite of rounding.
        if (n > 0 && fine > altezza + 1e-6) break;
        y = fine;
        ++n;
    }
    return n;
}

// Tries three sources in turn: the grid's row 0, the three lists read as a date, and the lists'
// texts as they stand. The first cell that is not empty is returned whole, and the lists are then
// not looked at.
std::string DataEstrazioneStampata(std::span<const std::string> riga0, std::string_view giorno,
                                   std::string_view mese, std::string_view anno) {
    for (const std::string& c : riga0)
        if (!c.empty()) return c;
    // Reads at most six characters, and only when the first is a digit, so an empty list, a word
    // or a leading blank counts as 0. The result is passed on to DataReale, which decides whether
    // the three numbers make a date.
    auto numero = [](std::string_view s) -> int {
        const std::string_view t = s.substr(0, std::min<std::size_t>(s.size(), 6));
        return t.empty() || t.front() < '0' || t.front() > '9' ? 0 : static_cast<int>(ValoreNumerico(t));
    };
    const Data d{static_cast<int16_t>(numero(giorno)), static_cast<int16_t>(numero(mese)),
                 static_cast<int16_t>(numero(anno))};
    if (DataReale(d)) return TestoDataGriglia(d);
    // Without this test three empty lists would print as "//".
    if (giorno.empty() && mese.empty() && anno.empty()) return {};
    // An unfinished choice is shown as it is: a day "5" with the other two lists empty gives "5//"
    // here.
    return std::string(giorno) + "/" + std::string(mese) + "/" + std::string(anno);
}

// Empty cells are skipped along with their "/", so gaps in the column leave no double bars. A
// column with no filled cell still gives its number and the two blanks, and the caller has a line
// for it.
std::string RigaProspetto(int colonna, std::span<const std::string> celle) {
    std::string s = "(" + std::to_string(colonna) + ")  ";
    for (const std::string& c : celle)
        if (!c.empty()) s += c + "/";
    return s;
}

}  // namespace qn
