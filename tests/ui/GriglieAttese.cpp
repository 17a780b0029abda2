// The grids' table: reading its files, comparing each grid (GriglieAttese.h).

#include "GriglieAttese.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <map>

#include "ControlliAttesi.h"
#include "PercorsiProva.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

namespace qntestui {

using qnui::FlexGrid;

namespace {

// Applies to widths and heights alone: 39 to 41 pass for an expected 40. Counts, spans and colours
// must agree exactly.
constexpr int Tolleranza = 1;  // pixels

QString Cartella() { return QString::fromUtf8(PercorsoGriglie()); }

// The names a row may carry. A new one also needs its value check in ValoreValido and its
// comparison in ConfrontaGriglia.
const QStringList& Voci() {
    static const QStringList v = {QStringLiteral("righe"),      QStringLiteral("colonne"),   QStringLiteral("righeFisse"),
                                  QStringLiteral("colonneFisse"), QStringLiteral("larghezza"), QStringLiteral("altezza"),
                                  QStringLiteral("testi"),      QStringLiteral("carattere"), QStringLiteral("colori"),
                                  QStringLiteral("selezione"),  QStringLiteral("linee"),     QStringLiteral("lineeFisse"),
                                  QStringLiteral("unione"),     QStringLiteral("campata"),   QStringLiteral("allineamento")};
    return v;
}

// "1..5,8,10..$" -> the ranges; false when it cannot be read.
bool LeggiIntervalli(const QString& testo, Intervalli& l) {
    // The text is kept as written, for use in the messages of ConfrontaGriglia.
    l.testo = testo;
    for (const QString& parte : testo.split(QLatin1Char(','))) {
        static const QRegularExpression e(QStringLiteral("^(\\d+)(?:\\.\\.(\\d+|\\$))?$"));
        const auto m = e.match(parte.trimmed());
        if (!m.hasMatch()) return false;
        Intervalli::Da d{m.captured(1).toInt(), std::nullopt};
        // A single number is a range of one: "8" gives 8 to 8. With "$" the end stays unset,
        // because the last index is known only once there is a grid; Intervalli::in fills it in.
        if (m.captured(2).isEmpty()) d.a = d.da;
        else if (m.captured(2) != QLatin1String("$")) d.a = m.captured(2).toInt();
        // A range that runs backwards, such as "5..3", is refused and not read as empty.
        if (d.a && *d.a < d.da) return false;
        l.parti.push_back(d);
    }
    return true;
}

// "r0 c1..20" -> the rows and columns chosen.
bool LeggiCelle(const QString& campo, GrigliaAttesa& r) {
    // An empty field leaves conCelle false and both ranges empty, which Intervalli::in takes as
    // the whole grid. The difference matters for "carattere" and "unione", which then look at the
    // grid's own setting and not at its cells.
    if (campo.isEmpty()) return true;
    r.conCelle = true;
    for (const QString& parte : campo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A letter without a number after it chooses nothing and is refused.
        if (parte.size() < 2) return false;
        if (parte[0] == QLatin1Char('r')) {
            if (!LeggiIntervalli(parte.mid(1), r.righe)) return false;
        } else if (parte[0] == QLatin1Char('c')) {
            if (!LeggiIntervalli(parte.mid(1), r.colonne)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// "fondo=R,G,B testo=R,G,B": either may be left out.
bool LeggiColori(const QString& campo, std::optional<ColoreAtteso>& fondo, std::optional<ColoreAtteso>& testo) {
    for (const QString& parte : campo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int uguale = int(parte.indexOf(QLatin1Char('=')));
        if (uguale < 0) return false;
        bool ok = false;
        // LeggiColore reports through ok whether the text could be read, apart from whether it
        // yields a colour; both are looked at before a value counts as valid.
        auto c = LeggiColore(parte.mid(uguale + 1), &ok);
        if (!ok) return false;
        if (parte.left(uguale) == QLatin1String("fondo")) fondo = c;
        else if (parte.left(uguale) == QLatin1String("testo")) testo = c;
        else return false;
    }
    // At least one of the two colours has to be there, so an empty field is not a valid value.
    return fondo || testo;
}

// The first word is horizontal and required, the second vertical and optional. "destra" gives
// right and vertically centred, "sinistra alto" left and top; "centro" as the second word is
// refused, since leaving it out already says so.
std::optional<Qt::Alignment> LeggiAllineamento(const QString& campo) {
    Qt::Alignment a;
    const QStringList p = campo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.isEmpty() || p.size() > 2) return std::nullopt;
    if (p[0] == QLatin1String("centro")) a = Qt::AlignHCenter;
    else if (p[0] == QLatin1String("sinistra")) a = Qt::AlignLeft;
    else if (p[0] == QLatin1String("destra")) a = Qt::AlignRight;
    else return std::nullopt;
    if (p.size() == 1) a |= Qt::AlignVCenter;
    else if (p[1] == QLatin1String("alto")) a |= Qt::AlignTop;
    else if (p[1] == QLatin1String("basso")) a |= Qt::AlignBottom;
    else return std::nullopt;
    return a;
}

// The reverse of LeggiAllineamento, for messages: vertical centring goes unsaid, and whatever is
// neither centred nor right reads as "sinistra".
QString NomeAllineamento(Qt::Alignment a) {
    QString s = (a & Qt::AlignHCenter) ? QStringLiteral("centro") : (a & Qt::AlignRight) ? QStringLiteral("destra")
                                                                                        : QStringLiteral("sinistra");
    if (a & Qt::AlignTop) s += QStringLiteral(" alto");
    else if (a & Qt::AlignBottom) s += QStringLiteral(" basso");
    return s;
}

// Whether `valore` reads for `voce`.
bool ValoreValido(const GrigliaAttesa& r, const QString& valore) {
    // Called for the design's value and for the one after "valore=" alike. ConfrontaGriglia relies
    // on this check: it takes the value out of the optionals of Citazioni, LeggiCarattere,
    // LeggiColore and LeggiAllineamento without testing them again.
    const QString& v = r.voce;
    bool ok = true;
    if (v == QLatin1String("righe") || v == QLatin1String("colonne") || v == QLatin1String("righeFisse") ||
        v == QLatin1String("colonneFisse") || v == QLatin1String("larghezza") || v == QLatin1String("altezza")) {
        const int n = valore.toInt(&ok);
        // Zero is allowed: a grid may have no fixed rows, and a column may have no width.
        return ok && n >= 0;
    }
    if (v == QLatin1String("testi")) return Citazioni(valore).has_value();
    if (v == QLatin1String("carattere")) {
        // A size or flags alone leave the family unsaid.
        return LeggiCarattere(valore, &ok).has_value();
    }
    if (v == QLatin1String("colori") || v == QLatin1String("selezione")) {
        std::optional<ColoreAtteso> f, t;
        return LeggiColori(valore, f, t);
    }
    if (v == QLatin1String("linee") || v == QLatin1String("lineeFisse")) {
        const auto c = LeggiColore(valore, &ok);
        return ok && c.has_value();
    }
    if (v == QLatin1String("unione")) return valore == QStringLiteral("sì") || valore == QLatin1String("no");
    // Rows before columns: "1x4" is a cell that covers one row and four columns.
    if (v == QLatin1String("campata")) {
        static const QRegularExpression e(QStringLiteral("^\\d+x\\d+$"));
        return e.match(valore).hasMatch();
    }
    if (v == QLatin1String("allineamento")) return LeggiAllineamento(valore).has_value();
    return false;
}

// Reads one window's file into f. A bad line is reported with its file and number and left out,
// and reading goes on with the next one, so a single pass lists all the faulty lines. With errori
// null the bad lines are dropped without a word.
void LeggiFile(const QString& percorso, FinestraGriglie& f, QStringList* errori) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (errori) *errori << QStringLiteral("%1: non si legge").arg(percorso);
        return;
    }
    const QString tutto = QString::fromUtf8(file.readAll());
    int numero = 0;
    for (const QString& linea : tutto.split(QLatin1Char('\n'))) {
        // Counted before blank lines and remarks are skipped, so that the number agrees with the
        // file as an editor shows it.
        ++numero;
        const QString l = linea.endsWith(QLatin1Char('\r')) ? linea.chopped(1) : linea;
        // Besides blank lines and remarks this skips the heading line, known by its first column
        // "griglia".
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')) || l.startsWith(QLatin1String("griglia\t"))) continue;
        QStringList c = l.split(QLatin1Char('\t'));
        auto errore = [&](const QString& cosa) {
            if (errori) *errori << QStringLiteral("%1:%2: %3").arg(QFileInfo(percorso).fileName()).arg(numero).arg(cosa);
        };
        // Too many fields are an error, too few are not: the missing ones are added empty below,
        // so the last columns may be left off a line.
        if (c.size() > 8) {
            errore(QStringLiteral("%1 campi invece di 8").arg(c.size()));
            continue;
        }
        while (c.size() < 8) c << QString();
        for (QString& x : c) x = x.trimmed();
        GrigliaAttesa r;
        r.file = QFileInfo(percorso).fileName();
        r.riga = numero;
        // "Nome(2)" gives the name "Nome" and the index 2. Without parentheses the index stays
        // unset, which is not the same as index 0.
        static const QRegularExpression nomeIndice(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
        const auto m = nomeIndice.match(c[0]);
        if (!m.hasMatch()) {
            errore(QStringLiteral("nome \"%1\" non valido").arg(c[0]));
            continue;
        }
        r.nome = m.captured(1);
        if (!m.captured(2).isEmpty()) r.indice = m.captured(2).toInt();
        r.contenitore = c[1];
        r.voce = c[2];
        if (!Voci().contains(r.voce)) {
            errore(QStringLiteral("voce \"%1\" sconosciuta").arg(r.voce));
            continue;
        }
        if (!LeggiCelle(c[3], r)) {
            errore(QStringLiteral("celle \"%1\" non valide").arg(c[3]));
            continue;
        }
        r.valore = c[4];
        r.stato = c[5];
        r.invece = c[6];
        r.perche = c[7];
        // Has to come after voce is set, since ValoreValido chooses its check by it.
        if (!ValoreValido(r, r.valore)) {
            errore(QStringLiteral("valore \"%1\" non valido per %2").arg(r.valore, r.voce));
            continue;
        }
        // The column holds one of three things: nothing (the grid must be as designed), "adattato"
        // (a size grown to fit its texts) or "valore=..." (another value expected in place of the
        // design's).
        if (r.invece == QLatin1String("adattato")) {
            r.adattato = true;
            if (r.voce != QLatin1String("larghezza") && r.voce != QLatin1String("altezza")) {
                errore(QStringLiteral("\"adattato\" vale solo per larghezza e altezza"));
                continue;
            }
        } else if (r.invece.startsWith(QLatin1String("valore="))) {
            // "valore=" is seven characters long; the rest is the value, and it must suit voce
            // just as the design's does.
            const QString v = r.invece.mid(7);
            if (!ValoreValido(r, v)) {
                errore(QStringLiteral("invece \"%1\" non valido per %2").arg(v, r.voce));
                continue;
            }
        } else if (!r.invece.isEmpty()) {
            errore(QStringLiteral("invece \"%1\" non valido").arg(r.invece));
            continue;
        }
        // A row that departs from the design is accepted only with its reason in the last column.
        if (!r.invece.isEmpty() && r.perche.isEmpty()) {
            errore(QStringLiteral("una differenza senza perché"));
            continue;
        }
        f.righe << r;
    }
}

QString Colore(const QColor& c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }

// "1..3,5": the indexes, ascending, in ranges.
QString Intervallo(const std::vector<int>& l) {
    QStringList p;
    // Each turn takes the longest run of consecutive numbers from i to j: for 1, 2, 3, 5 the first
    // turn writes "1..3" and moves i to the 5. The indexes have to come in ascending order.
    for (std::size_t i = 0; i < l.size();) {
        std::size_t j = i;
        while (j + 1 < l.size() && l[j + 1] == l[j] + 1) ++j;
        p << (j == i ? QString::number(l[i]) : QStringLiteral("%1..%2").arg(l[i]).arg(l[j]));
        i = j + 1;
    }
    return p.join(QLatin1Char(','));
}

// The findings of the rows or columns `indici` ("22 px"), those alike together: "c1..16,18 22 px, c17 21 px".
QString Raggruppa(const char* lettera, const std::vector<std::pair<int, QString>>& trovati) {
    // The map sorts by finding, so this list remembers the order in which the findings first
    // appeared, and the message follows the grid.
    QStringList ordine;
    std::map<QString, std::vector<int>> per;
    for (const auto& [i, d] : trovati) {
        if (!per.count(d)) ordine << d;
        per[d].push_back(i);
    }
    QStringList p;
    for (const QString& d : ordine) p << QStringLiteral("%1%2 %3").arg(QString::fromLatin1(lettera), Intervallo(per[d]), d);
    return p.join(QStringLiteral(", "));
}

// The chosen cells, row by row.
std::vector<std::pair<int, int>> Celle(const FlexGrid* g, const GrigliaAttesa& r) {
    std::vector<std::pair<int, int>> l;
    // The product of the two ranges. An axis the row does not name gives all of its indexes, so
    // "r0" is the whole first row. The order, row by row and left to right, is the one in which
    // the texts of a "testi" row are paired with the cells.
    const std::vector<int> righe = r.righe.in(g->rows());
    const std::vector<int> colonne = r.colonne.in(g->cols());
    for (int x : righe)
        for (int y : colonne) l.emplace_back(x, y);
    return l;
}

// A cell without a font of its own in the model is drawn in the grid's.
QFont CarattereCella(const FlexGrid* g, int riga, int colonna) {
    const QVariant f = g->model()->index(riga, colonna).data(Qt::FontRole);
    return f.isValid() ? f.value<QFont>() : g->font();
}

QString DescriviCarattere(const QFont& f) {
    QString s = QStringLiteral("%1 %2").arg(f.family()).arg(f.pointSizeF());
    if (f.bold()) s += QStringLiteral(" b");
    if (f.italic()) s += QStringLiteral(" i");
    return s;
}

// What differs between `f` and `c`, empty when nothing.
QString DifferenzaCarattere(const QFont& f, const CarattereAtteso& c) {
    QStringList d;
    // A family left unsaid is not compared, and upper and lower case count as equal. Size is
    // likewise compared only when stated.
    if (!c.famiglia.isEmpty() && f.family().compare(c.famiglia, Qt::CaseInsensitive) != 0) d << QStringLiteral("famiglia");
    // Sizes are set as the design gives them, in quarters of a point: 8 is not 8.25.
    if (c.punti && std::abs(f.pointSizeF() - *c.punti) > 0.01) d << QStringLiteral("punti");
    // Bold and italic are compared in every case: a row that names neither asks for a plain font.
    if (f.bold() != c.grassetto) d << QStringLiteral("grassetto");
    if (f.italic() != c.corsivo) d << QStringLiteral("corsivo");
    // The list serves only to tell whether something differs. What is returned is the font found,
    // which the caller sets beside the value it wanted.
    return d.isEmpty() ? QString() : DescriviCarattere(f);
}

// The colours a cell is painted in: its own, the fixed cells', or the grid's palette.
QColor FondoCella(const FlexGrid* g, int riga, int colonna) {
    const QVariant v = g->model()->index(riga, colonna).data(Qt::BackgroundRole);
    if (v.isValid()) return v.value<QColor>();
    // The model has no colour for this cell, so the palette decides; for the background it is the
    // viewport's, while TestoCella asks the grid's own.
    return g->viewport()->palette().color(QPalette::Active, QPalette::Base);
}

QColor TestoCella(const FlexGrid* g, int riga, int colonna) {
    const QVariant v = g->model()->index(riga, colonna).data(Qt::ForegroundRole);
    if (v.isValid()) return v.value<QColor>();
    return g->palette().color(QPalette::Active, QPalette::Text);
}

// The width of the text of a cell as the grid measures it: the pixels its widest line covers.
int PixelTesto(const QFont& f, const QString& testo) {
    const QFontMetricsF m(f);
    int l = 0;
    // Each line is rounded up on its own, so a text that needs 40.2 pixels counts as 41.
    for (const QString& linea : testo.split(QLatin1Char('\n'))) l = std::max(l, int(std::ceil(m.horizontalAdvance(linea))));
    return l;
}

// The widest room a cell of column `c` needs, its text in its font with the narrowest
// margins the grid gives it (a heading's, or any cell's with narrow margins,
// MargineMinimoIntestazione, the style's otherwise);
// cells that join their neighbours along the row are left to their span.
int BisognoColonna(const FlexGrid* g, int c) {
    int serve = 0;
    // Cells that share font and text are measured once; long columns often repeat the same few
    // texts.
    QHash<QString, int> misurate;
    for (int r = 0; r < g->rows(); ++r) {
        const QString t = g->TextMatrix(r, c);
        // A joined cell has the width of several columns at its disposal, so its text says nothing
        // about what this one needs.
        if (t.isEmpty() || g->columnSpan(r, c) > 1) continue;
        const QFont f = CarattereCella(g, r, c);
        // The separator keeps the end of the font's description from running into the start of the
        // text.
        const QString chiave = f.toString() + QLatin1Char('\x1f') + t;
        auto i = misurate.constFind(chiave);
        const int testo = i != misurate.constEnd() ? *i : *misurate.insert(chiave, PixelTesto(f, t));
        const bool intestazione = r < g->fixedRows() || c < g->fixedCols() || g->marginiStretti();
        // For an ordinary cell the margin is drawn from the grid's own measure: with 46 pixels
        // from larghezzaTesto and a text of 40 it is 3 on each side, and the column needs 46.
        // Headings, fixed cells and grids with narrow margins use the smaller fixed margin.
        const int margine =
            intestazione ? FlexGrid::MargineMinimoIntestazione : (g->larghezzaTesto(r, c) - testo) / 2;
        serve = std::max(serve, testo + 2 * margine);
    }
    return serve;
}

// The tallest line of the texts of row `r`, each in its cell's font.
int AltezzaTesti(const FlexGrid* g, int r) {
    // Stays 0 for a row without texts, and such a row can then not pass as raised by its texts in
    // ConfrontaGriglia.
    int alto = 0;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->TextMatrix(r, c).isEmpty()) alto = std::max(alto, QFontMetrics(CarattereCella(g, r, c)).height());
    return alto;
}

// The height of the strip that fixed rows take up at the top of the viewport; LineaTra uses it to
// tell whether an ordinary cell is clear of them.
int AltezzaFissa(const FlexGrid* g) {
    int h = 0;
    for (int r = 0; r < g->fixedRows(); ++r) h += g->rowHeight(r);
    return h;
}

// The same for the fixed columns at the left.
int LarghezzaFissa(const FlexGrid* g) {
    int w = 0;
    for (int c = 0; c < g->fixedCols(); ++c) w += g->colWidth(c);
    return w;
}

// The colour the grid draws the line right of cell (r, c) in, or below it when `sotto`; in
// `dove` where it was looked at. Invalid where the line is out of sight.
QColor Linea(const FlexGrid* g, const QImage& immagine, int r, int c, bool sotto, QString* dove) {
    // Cell positions count from the viewport's corner, the image from the grid's. The offset
    // between the two, such as the frame, is added when the pixel is read.
    const QPoint o = g->viewport()->geometry().topLeft();
    const int x = g->columnViewportPosition(c), y = g->rowViewportPosition(r);
    const int w = g->colWidth(c), h = g->rowHeight(r);
    // The line is the last pixel of the cell, looked at halfway along the side. A cell at 100,20
    // that is 60 wide and 17 high is read at 159,28 for its right line and at 130,36 for the one
    // below.
    const QPoint p = sotto ? QPoint(x + w / 2, y + h - 1) : QPoint(x + w - 1, y + h / 2);
    *dove = QStringLiteral("%1 della cella %2,%3").arg(QString::fromLatin1(sotto ? "sotto" : "a destra")).arg(r).arg(c);
    // The test is against the viewport and not the image, so that a scroll bar or the frame is
    // never read as a line.
    if (p.x() < 0 || p.y() < 0 || p.x() >= g->viewport()->width() || p.y() >= g->viewport()->height()) return {};
    return immagine.pixelColor(p + o);
}

// A cell of the chosen kind (fixed or ordinary) in sight, alone in its span, with a
// neighbour of the same kind to its right or below it: the colour of the line between the
// two, as drawn.
QColor LineaTra(const FlexGrid* g, const QImage& immagine, bool fisse, QString* dove) {
    const int fr = g->fixedRows(), fc = g->fixedCols();
    const int altoFisso = AltezzaFissa(g), largoFisso = LarghezzaFissa(g);
    const int larga = g->viewport()->width(), alta = g->viewport()->height();
    // A cell in a fixed row or a fixed column is fixed; the corner where they cross is too.
    auto fissa = [&](int r, int c) { return r < fr || c < fc; };
    auto inVista = [&](int r, int c) {
        // Comes first, since LineaTra also asks about the neighbour past the last row or column.
        if (r >= g->rows() || c >= g->cols()) return false;
        const int x = g->columnViewportPosition(c), y = g->rowViewportPosition(r);
        // The whole cell must be in the viewport, and one of 2 pixels or less is passed over:
        // hidden rows and columns have no line to look at.
        if (g->colWidth(c) <= 2 || g->rowHeight(r) <= 2 || x < 0 || y < 0 || x + g->colWidth(c) > larga ||
            y + g->rowHeight(r) > alta)
            return false;
        // An ordinary cell is seen outside the fixed strips.
        return fissa(r, c) || (x >= largoFisso && y >= altoFisso);
    };
    // Between the cells of a joined block there is no line, so only cells that stand alone are of
    // use.
    auto sola = [&](int r, int c) { return g->rowSpan(r, c) == 1 && g->columnSpan(r, c) == 1; };
    // The order counts: inVista turns away indexes outside the grid before sola asks for their
    // spans.
    auto pari = [&](int r, int c) { return inVista(r, c) && sola(r, c) && fissa(r, c) == fisse; };
    // The search is bounded so that a long grid is not walked to its end. With one fixed row, an
    // ordinary cell is sought in rows 1 to 40, and columns stop 60 after the fixed ones.
    const int righe = std::min(g->rows(), fisse ? std::max(fr, 1) + 40 : fr + 40);
    const int colonne = std::min(g->cols(), fc + 60);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            if (!pari(r, c)) continue;
            // The neighbour to the right is tried before the one below. Both cells must be of the
            // same kind, since the border between fixed and ordinary cells could belong to either
            // colour.
            if (pari(r, c + 1)) return Linea(g, immagine, r, c, false, dove);
            if (pari(r + 1, c)) return Linea(g, immagine, r, c, true, dove);
        }
    *dove = QStringLiteral("nessuna linea in vista");
    // The invalid colour tells the caller that nothing was compared, and dove becomes the message.
    return {};
}

}  // namespace

// Turns the ranges into indexes for a grid of n rows or columns. With n 6, "1,4..$" gives 1, 4, 5.
// Numbers are returned as the row states them, in its order; only "$" follows n. No ranges at all
// means every index from 0.
std::vector<int> Intervalli::in(int n) const {
    std::vector<int> l;
    if (parti.empty()) {
        for (int i = 0; i < n; ++i) l.push_back(i);
        return l;
    }
    for (const Da& d : parti)
        for (int i = d.da; i <= (d.a ? *d.a : n - 1); ++i) l.push_back(i);
    return l;
}

QString GrigliaAttesa::chi() const { return indice ? QStringLiteral("%1(%2)").arg(nome).arg(*indice) : nome; }

QStringList FinestreConGriglie() {
    QStringList l;
    // Each file stands for one window and is named after it. Sorting by name keeps the order the
    // same from run to run.
    for (const QFileInfo& i : QDir(Cartella()).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        l << i.completeBaseName();
    return l;
}

QList<FinestraGriglie> LeggiGriglie(QStringList* errori) {
    QList<FinestraGriglie> l;
    for (const QString& nome : FinestreConGriglie()) {
        FinestraGriglie f;
        f.finestra = nome;
        // The window is added even when its file cannot be read or all its lines are bad: it then
        // has no rows, and errori tells why.
        LeggiFile(Cartella() + QLatin1Char('/') + nome + QStringLiteral(".tsv"), f, errori);
        l << f;
    }
    return l;
}

// Compares one row of the table with the living window and returns what differs, empty when
// nothing does. It expects a row that LeggiFile accepted. The grid is found first, then the
// expected value is settled, then the one branch for r.voce does its comparison and returns.
QStringList ConfrontaGriglia(QWidget* finestra, const GrigliaAttesa& r) {
    QStringList g;
    // Names the chosen cells in each message as the file writes them, so that the row can be found
    // again; an axis taken whole is left out.
    const QString celle = [&] {
        QStringList p;
        if (r.conCelle && !r.righe.tutti()) p << QLatin1Char('r') + r.righe.testo;
        if (r.conCelle && !r.colonne.tutti()) p << QLatin1Char('c') + r.colonne.testo;
        return p.isEmpty() ? QString() : QLatin1Char(' ') + p.join(QLatin1Char(' '));
    }();
    auto guasto = [&](const QString& s) { g << QStringLiteral("%1 %2%3: %4").arg(r.chi(), r.voce, celle, s); };
    ControlloAtteso c;
    c.nome = r.nome;
    c.indice = r.indice;
    c.contenitore = r.contenitore;
    QString errore;
    // The cast gives null both for a control that was not found and for one of another class. In
    // the second case errore is still empty, and the message says that it is not a grid.
    auto* griglia = qobject_cast<FlexGrid*>(TrovaControllo(finestra, c, &errore));
    if (!griglia) {
        guasto(errore.isEmpty() ? QStringLiteral("non è una griglia") : errore);
        return g;
    }
    // From here on the accepted difference stands in for the design's value, in the messages as
    // well.
    const QString valore = r.invece.startsWith(QLatin1String("valore=")) ? r.invece.mid(7) : r.valore;
    const QString& v = r.voce;
    auto conta = [&](int reale) {
        if (reale != valore.toInt()) guasto(QStringLiteral("%1 invece di %2").arg(reale).arg(valore));
    };
    // The comma runs the comparison first, which may add to g, and then returns g.
    if (v == QLatin1String("righe")) return conta(griglia->rows()), g;
    if (v == QLatin1String("colonne")) return conta(griglia->cols()), g;
    if (v == QLatin1String("righeFisse")) return conta(griglia->fixedRows()), g;
    if (v == QLatin1String("colonneFisse")) return conta(griglia->fixedCols()), g;

    if (v == QLatin1String("larghezza")) {
        // The table gives sizes in twips; they are compared in pixels after the same conversion
        // the program's px makes.
        const int atteso = qnui::px(valore.toInt());
        std::vector<std::pair<int, QString>> diverse;
        for (int colonna : r.colonne.in(griglia->cols())) {
            const int reale = griglia->colWidth(colonna), data = griglia->larghezzaData(colonna);
            if (!r.adattato) {
                if (std::abs(reale - atteso) > Tolleranza)
                    diverse.emplace_back(colonna, QStringLiteral("%1 px").arg(reale));
                continue;
            }
            // A text of the column needs more than the design's width, and the column is no
            // wider than its widest text needs: widened by the grid from the design's width,
            // or given that room by a window that fits its columns to their texts itself.
            if (atteso == 0 || reale <= atteso + Tolleranza) {
                // Reached when the design's width is 0, or when the column did not grow by more
                // than the tolerance: the row claims an adaptation that is not there.
                diverse.emplace_back(colonna, QStringLiteral("%1 px, non allargata").arg(reale));
                continue;
            }
            const int serve = BisognoColonna(griglia, colonna);
            // With a design width of 40 and texts that need 52, real widths from 42 to 53 pass.
            // Texts that need only 38 would not explain any widening, so the column is reported
            // whatever its width.
            if (serve <= atteso || reale > std::max(serve, atteso) + Tolleranza)
                diverse.emplace_back(colonna, QStringLiteral("%1 px (data %2), i testi ne chiedono %3").arg(reale).arg(data).arg(serve));
        }
        if (!diverse.empty())
            guasto(QStringLiteral("%1 invece di %2 px (%3 twips)%4")
                       .arg(Raggruppa("c", diverse))
                       .arg(atteso)
                       .arg(valore, QString::fromLatin1(r.adattato ? ", allargate dai testi" : "")));
        return g;
    }
    if (v == QLatin1String("altezza")) {
        const int atteso = qnui::px(valore.toInt());
        std::vector<std::pair<int, QString>> diverse;
        for (int riga : r.righe.in(griglia->rows())) {
            const int reale = griglia->rowHeight(riga);
            if (!r.adattato) {
                if (std::abs(reale - atteso) > Tolleranza) diverse.emplace_back(riga, QStringLiteral("%1 px").arg(reale));
                continue;
            }
            const int testi = AltezzaTesti(griglia, riga);
            // The row must be higher than designed, its texts must ask for it, and it may exceed
            // them by 4 pixels and the tolerance. With 16 designed and texts 19 high, 18 to 24
            // pass.
            if (reale <= atteso + Tolleranza || testi <= atteso || reale > testi + 4 + Tolleranza)
                diverse.emplace_back(riga, QStringLiteral("%1 px, i testi alti %2").arg(reale).arg(testi));
        }
        if (!diverse.empty())
            guasto(QStringLiteral("%1 invece di %2 px (%3 twips)%4")
                       .arg(Raggruppa("r", diverse))
                       .arg(atteso)
                       .arg(valore, QString::fromLatin1(r.adattato ? ", alzate dai testi" : "")));
        return g;
    }
    if (v == QLatin1String("testi")) {
        const QStringList attesi = *Citazioni(valore);
        const auto l = Celle(griglia, r);
        // A single text holds for every chosen cell; otherwise there must be one for each. This
        // has to be settled before the loop, which uses the cell's position as an index into the
        // texts.
        if (attesi.size() != 1 && qsizetype(l.size()) != attesi.size()) {
            guasto(QStringLiteral("%1 celle per %2 testi").arg(l.size()).arg(attesi.size()));
            return g;
        }
        QStringList diverse;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const QString t = griglia->TextMatrix(l[i].first, l[i].second);
            const QString& a = attesi.size() == 1 ? attesi[0] : attesi[qsizetype(i)];
            if (t != a) diverse << QStringLiteral("%1,%2 \"%3\" invece di \"%4\"").arg(l[i].first).arg(l[i].second).arg(t, a);
        }
        // Long lists are cut to six entries and the full number: of 20 differences, six are shown
        // and then "… (20 celle)". The size is read before the assignment replaces the list. The
        // other cell comparisons below cut theirs the same way.
        if (diverse.size() > 6) diverse = diverse.mid(0, 6) << QStringLiteral("… (%1 celle)").arg(diverse.size());
        if (!diverse.isEmpty()) guasto(diverse.join(QStringLiteral("; ")));
        return g;
    }
    if (v == QLatin1String("carattere")) {
        bool ok = false;
        const CarattereAtteso atteso = *LeggiCarattere(valore, &ok);
        // Without cells the row speaks of the grid's own font, and cells with a font of their own
        // are not looked at.
        if (!r.conCelle) {
            const QString d = DifferenzaCarattere(griglia->font(), atteso);
            if (!d.isEmpty()) guasto(QStringLiteral("\"%1\" invece di \"%2\"").arg(d, valore));
            return g;
        }
        QStringList diverse;
        for (const auto& [x, y] : Celle(griglia, r))
            if (const QString d = DifferenzaCarattere(CarattereCella(griglia, x, y), atteso); !d.isEmpty())
                diverse << QStringLiteral("%1,%2 \"%3\"").arg(x).arg(y).arg(d);
        if (diverse.size() > 6) diverse = diverse.mid(0, 6) << QStringLiteral("… (%1 celle)").arg(diverse.size());
        if (!diverse.isEmpty()) guasto(QStringLiteral("%1 invece di \"%2\"").arg(diverse.join(QStringLiteral("; ")), valore));
        return g;
    }
    if (v == QLatin1String("colori")) {
        std::optional<ColoreAtteso> fondo, testo;
        LeggiColori(valore, fondo, testo);
        // A colour the row does not state stays invalid and is not compared. Where it is, rgb()
        // reduces both sides to plain red, green and blue, leaving transparency out.
        const QColor f = fondo ? Atteso(*fondo, griglia) : QColor(), t = testo ? Atteso(*testo, griglia) : QColor();
        QStringList diverse;
        for (const auto& [x, y] : Celle(griglia, r)) {
            QStringList d;
            if (fondo && FondoCella(griglia, x, y).rgb() != f.rgb())
                d << QStringLiteral("fondo=%1").arg(Colore(FondoCella(griglia, x, y)));
            if (testo && TestoCella(griglia, x, y).rgb() != t.rgb())
                d << QStringLiteral("testo=%1").arg(Colore(TestoCella(griglia, x, y)));
            if (!d.isEmpty()) diverse << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(d.join(QLatin1Char(' ')));
        }
        if (diverse.size() > 6) diverse = diverse.mid(0, 6) << QStringLiteral("… (%1 celle)").arg(diverse.size());
        if (!diverse.isEmpty()) guasto(QStringLiteral("%1 invece di %2").arg(diverse.join(QStringLiteral("; ")), valore));
        return g;
    }
    if (v == QLatin1String("selezione")) {
        std::optional<ColoreAtteso> fondo, testo;
        LeggiColori(valore, fondo, testo);
        // Selection colours belong to the whole grid, so they are read from its palette for the
        // active state, and any cells named in the row play no part.
        const QPalette p = griglia->palette();
        QStringList d;
        if (fondo && p.color(QPalette::Active, QPalette::Highlight).rgb() != Atteso(*fondo, griglia).rgb())
            d << QStringLiteral("fondo=%1").arg(Colore(p.color(QPalette::Active, QPalette::Highlight)));
        if (testo && p.color(QPalette::Active, QPalette::HighlightedText).rgb() != Atteso(*testo, griglia).rgb())
            d << QStringLiteral("testo=%1").arg(Colore(p.color(QPalette::Active, QPalette::HighlightedText)));
        if (!d.isEmpty()) guasto(QStringLiteral("%1 invece di %2").arg(d.join(QLatin1Char(' ')), valore));
        return g;
    }
    if (v == QLatin1String("linee") || v == QLatin1String("lineeFisse")) {
        bool ok = false;
        const QColor atteso = Atteso(*LeggiColore(valore, &ok), griglia);
        // Line colours are judged by what is painted, so the grid is drawn into an image. Linea
        // reads it at widget coordinates, which are the image's own pixels when the device pixel
        // ratio is 1.
        const QImage immagine = griglia->grab().toImage();
        QString dove;
        const QColor reale = LineaTra(griglia, immagine, v == QLatin1String("lineeFisse"), &dove);
        // No line could be looked at; this counts as a difference, so that a row which checks
        // nothing does not pass unnoticed.
        if (!reale.isValid()) guasto(dove);
        else if (reale.rgb() != atteso.rgb())
            guasto(QStringLiteral("%1 (%2) invece di %3").arg(Colore(reale), dove, valore));
        return g;
    }
    if (v == QLatin1String("unione")) {
        const bool si = valore != QLatin1String("no");
        // Without cells the question is whether the grid joins cells at all; with them, whether
        // the named rows and columns are marked for joining.
        if (!r.conCelle) {
            if (griglia->mergeCells() != si) guasto(QStringLiteral("%1 invece di %2").arg(QString::fromUtf8(griglia->mergeCells() ? "sì" : "no"), valore));
            return g;
        }
        QStringList diverse;
        // Rows and columns are checked apart: "r0 c1" asks about the mark of row 0 and that of
        // column 1, not about the cell where they meet. An axis that is not named is skipped, or
        // else all its rows or columns would need the mark.
        if (!r.righe.tutti())
            for (int x : r.righe.in(griglia->rows()))
                if (griglia->mergeRow(x) != si) diverse << QStringLiteral("r%1").arg(x);
        if (!r.colonne.tutti())
            for (int y : r.colonne.in(griglia->cols()))
                if (griglia->mergeCol(y) != si) diverse << QStringLiteral("c%1").arg(y);
        if (!diverse.isEmpty()) guasto(QStringLiteral("%1 non %2").arg(diverse.join(QLatin1Char(' ')), QString::fromUtf8(si ? "da unire" : "a parte")));
        return g;
    }
    if (v == QLatin1String("campata")) {
        const QStringList p = valore.split(QLatin1Char('x'));
        const int righe = p[0].toInt(), colonne = p[1].toInt();
        QStringList diverse;
        // Every chosen cell must report the full span by itself, so a row of the table should name
        // only cells for which the grid gives it.
        for (const auto& [x, y] : Celle(griglia, r))
            if (griglia->rowSpan(x, y) != righe || griglia->columnSpan(x, y) != colonne)
                diverse << QStringLiteral("%1,%2 %3x%4").arg(x).arg(y).arg(griglia->rowSpan(x, y)).arg(griglia->columnSpan(x, y));
        if (diverse.size() > 6) diverse = diverse.mid(0, 6) << QStringLiteral("… (%1 celle)").arg(diverse.size());
        if (!diverse.isEmpty()) guasto(QStringLiteral("%1 invece di %2").arg(diverse.join(QStringLiteral("; ")), valore));
        return g;
    }
    if (v == QLatin1String("allineamento")) {
        const Qt::Alignment atteso = *LeggiAllineamento(valore);
        QStringList diverse;
        for (const auto& [x, y] : Celle(griglia, r)) {
            const auto a = Qt::Alignment(griglia->model()->index(x, y).data(Qt::TextAlignmentRole).toInt());
            const auto mask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
            // Qt's horizontal mask includes AlignAbsolute, which only concerns right-to-left
            // layouts; it is removed so that a cell set to left and absolute still equals
            // "sinistra". A cell without any alignment gives 0, which differs from each value the
            // table can state.
            if ((a & mask & ~Qt::AlignAbsolute) != (atteso & mask))
                diverse << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(NomeAllineamento(a));
        }
        if (diverse.size() > 6) diverse = diverse.mid(0, 6) << QStringLiteral("… (%1 celle)").arg(diverse.size());
        if (!diverse.isEmpty()) guasto(QStringLiteral("%1 invece di %2").arg(diverse.join(QStringLiteral("; ")), valore));
        return g;
    }
    // Reached only by a name that none of the branches above handles, for instance one added to
    // Voci and ValoreValido but not here.
    guasto(QStringLiteral("voce sconosciuta"));
    return g;
}

}  // namespace qntestui
