#pragma once
// Reading back the PDF files the printer layer writes: text (pdftotext), pages (pdfinfo),
// pictures (pdfimages) and pages drawn (pdftoppm); and what a recording printer shows of a
// printout's lines.

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "ui/services/StampaFinestra.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

namespace qntestui {

// The text of a PDF page (0: every page), through pdftotext, with every run of blanks
// made one.
inline QString TestoPdf(const QString& percorso, int pagina = 0) {
    QStringList argomenti{QStringLiteral("-layout")};
    if (pagina > 0) argomenti << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    argomenti << percorso << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argomenti);
    p.waitForFinished(30000);
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return testo;
}

// Where pdftotext finds a word on the first page: its left edge and top, in points.
inline QPointF PosizionePdf(const QString& percorso, const QString& parola) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QRegularExpression riga(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                  QRegularExpression::escape(parola) + QStringLiteral("</word>"));
    const auto m = riga.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

inline int PaginePdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    p.waitForFinished(30000);
    for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (riga.startsWith(QStringLiteral("Pages:"))) return riga.mid(6).trimmed().toInt();
    return -1;
}

// A PDF page drawn in grey at `punti` dots per inch, through pdftoppm; a null picture when
// the page cannot be drawn. Two pages drawn alike print alike.
inline QImage FiguraPaginaPdf(const QString& percorso, int pagina, int punti = 72) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                         QString::number(pagina), QStringLiteral("-singlefile"), QStringLiteral("-gray"),
                                         QStringLiteral("-r"), QString::number(punti), percorso});
    p.waitForFinished(30000);
    return QImage::fromData(p.readAllStandardOutput());
}

// The number of pictures in a PDF file.
inline int ImmaginiPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), percorso});
    p.waitForFinished(30000);
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return static_cast<int>(righe.size()) - 2;  // two heading lines
}

// The texts of a recorded printout that run into the next text on their line (same page,
// same height), as "a | b"; the recording's characters are punti x 12 twips wide.
inline QStringList TestiSovrapposti(const qnui::StampanteRegistrata& reg) {
    using Operazione = qnui::StampanteRegistrata::Operazione;
    std::map<std::pair<int, double>, std::vector<Operazione>> righe;
    for (const Operazione& op : reg.di(qnui::StampanteRegistrata::Tipo::Testo)) righe[{op.pagina, op.y1}].push_back(op);
    QStringList sovrapposti;
    for (auto& [riga, ops] : righe) {
        std::sort(ops.begin(), ops.end(), [](const Operazione& a, const Operazione& b) { return a.x1 < b.x1; });
        for (std::size_t i = 1; i < ops.size(); ++i) {
            const Operazione& a = ops[i - 1];
            if (a.x1 + static_cast<double>(a.testo.size()) * a.carattere.punti * 12 > ops[i].x1)
                sovrapposti << a.testo + QStringLiteral(" | ") + ops[i].testo;
        }
    }
    return sovrapposti;
}

// ---- Reading a printout back as a reader of the file does

// One word of a PDF page as pdftotext finds it: its box in points.
struct ParolaPdf {
    int pagina = 0;  // from 1
    QRectF box;
    QString testo;
};

// Every word of every page, through pdftotext -bbox.
inline std::vector<ParolaPdf> ParolePdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression elemento(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<ParolaPdf> parole;
    int pagina = 0;
    for (auto it = elemento.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++pagina;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        parole.push_back({pagina, QRectF(a, b).normalized(), t});
    }
    return parole;
}

// The pairs of words of one page whose boxes cover each other, as "a | b (p. n)": across by
// more than a quarter point and down by more than a quarter point (no row of a printout stands
// closer to the next than its font's line, whose box is the word's).
inline QStringList ParoleSovrapposte(std::vector<ParolaPdf> parole) {
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return a.pagina != b.pagina ? a.pagina < b.pagina : a.box.top() < b.box.top();
    });
    QStringList esito;
    for (std::size_t i = 0; i < parole.size(); ++i)
        for (std::size_t k = i + 1; k < parole.size(); ++k) {
            const ParolaPdf& a = parole[i];
            const ParolaPdf& b = parole[k];
            if (b.pagina != a.pagina || b.box.top() >= a.box.bottom()) break;
            const QRectF c = a.box.intersected(b.box);
            if (c.isEmpty() || c.width() <= 0.25 || c.height() <= 0.25) continue;
            esito << QStringLiteral("%1 | %2 (p. %3)").arg(a.testo, b.testo).arg(a.pagina);
        }
    return esito;
}

// The lines of a page as a reader takes them: the words whose boxes stand at one height (the
// top within a quarter of the box), each line left to right.
inline std::vector<std::vector<const ParolaPdf*>> LineePdf(const std::vector<ParolaPdf>& parole) {
    std::vector<const ParolaPdf*> ordine;
    for (const ParolaPdf& p : parole) ordine.push_back(&p);
    std::sort(ordine.begin(), ordine.end(), [](const ParolaPdf* a, const ParolaPdf* b) {
        return a->pagina != b->pagina ? a->pagina < b->pagina : a->box.top() < b->box.top();
    });
    std::vector<std::vector<const ParolaPdf*>> linee;
    for (const ParolaPdf* p : ordine) {
        if (linee.empty() || linee.back().front()->pagina != p->pagina ||
            p->box.top() - linee.back().front()->box.top() > linee.back().front()->box.height() / 4)
            linee.emplace_back();
        linee.back().push_back(p);
    }
    for (auto& l : linee)
        std::sort(l.begin(), l.end(), [](const ParolaPdf* a, const ParolaPdf* b) { return a->box.left() < b->box.left(); });
    return linee;
}

// The least gap a reader sees between two words of a line: a quarter of a digit of their
// font, the digit measured on a number among them (else about half the font's size, from
// the height of the words' boxes).
inline double DistaccoMinimo(const ParolaPdf& a, const ParolaPdf& b) {
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    double cifra = 0;
    for (const ParolaPdf* p : {&a, &b})
        if (numero.match(p->testo).hasMatch()) cifra = std::max(cifra, p->box.width() / static_cast<double>(p->testo.size()));
    if (cifra <= 0) cifra = 0.47 * std::min(a.box.height(), b.box.height());
    return cifra / 4;
}

// Neighbouring words of one line that print over each other or touch, standing less than
// DistaccoMinimo apart: "a | b (p. n, 0,7 pt)". Two numbers that touch read as one number.
inline QStringList ParoleAccostate(const std::vector<ParolaPdf>& parole) {
    QStringList esito;
    for (const auto& linea : LineePdf(parole))
        for (std::size_t k = 1; k < linea.size(); ++k) {
            const ParolaPdf& a = *linea[k - 1];
            const ParolaPdf& b = *linea[k];
            const double distacco = b.box.left() - a.box.right();
            if (distacco < DistaccoMinimo(a, b) - 0.01)
                esito << QStringLiteral("%1 | %2 (p. %3, %4 pt)").arg(a.testo, b.testo).arg(a.pagina).arg(distacco, 0, 'f', 2);
        }
    return esito;
}

// Words one above the other whose lines stand closer than the upper one's height (the
// height of its font's line, its box): "a / b (p. n, 4,6 pt per 11,6)".
inline QStringList RigheRavvicinate(std::vector<ParolaPdf> parole) {
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return a.pagina != b.pagina ? a.pagina < b.pagina : a.box.top() < b.box.top();
    });
    QStringList esito;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const ParolaPdf& a = parole[i];
        for (std::size_t k = i + 1; k < parole.size(); ++k) {
            const ParolaPdf& b = parole[k];
            const double passo = b.box.top() - a.box.top();
            if (b.pagina != a.pagina || passo >= a.box.height() - 0.3) break;
            if (passo <= a.box.height() / 4) continue;  // the same line
            if (b.box.left() >= a.box.right() || a.box.left() >= b.box.right()) continue;
            esito << QStringLiteral("%1 / %2 (p. %3, %4 pt per %5)")
                         .arg(a.testo, b.testo)
                         .arg(a.pagina)
                         .arg(passo, 0, 'f', 1)
                         .arg(a.box.height(), 0, 'f', 1);
        }
    }
    return esito;
}

// Where a text drawn on the printable area stands in the file, in points (a quarter inch of
// margin).
constexpr double MargineStampaPunti = 6.35 / 25.4 * 72;

// The words of the file that are none of the words printed (the texts the program drew, cut
// at blanks): two texts that touch read as one word ("8163872064", "RitardoLunghette"), and
// texts printed over each other as a jumble ("BaBaBaBaBari").
inline QStringList ParoleNonStampate(const std::vector<ParolaPdf>& parole, const QStringList& stampati) {
    std::set<QString> note;
    for (const QString& t : stampati)
        for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) note.insert(p);
    QStringList esito;
    for (const ParolaPdf& p : parole)
        if (!note.count(p.testo)) esito << QStringLiteral("%1 (p. %2)").arg(p.testo).arg(p.pagina);
    return esito;
}

// A text as the printer drew it: its page (from 1), its place and width in twips, and the
// width of the printable area.
struct TestoDisegnato {
    int pagina = 1;
    double x = 0, y = 0, larghezza = 0;
    QString testo;
    double larghezzaPagina = 0;
    double altezza = 0;  // the height of its font's line
};

// A PDF printer that also keeps the texts it draws, so that what the file shows can be
// compared with what was printed.
class PdfConTesti : public qnui::StampanteQt {
public:
    explicit PdfConTesti(const QString& percorso, QStringList* testi, std::vector<TestoDisegnato>* disegnati = nullptr)
        : StampanteQt(percorso), testi_(testi), disegnati_(disegnati) {}
    void testo(double x, double y, const QString& t, const QColor& colore) override {
        voltaPagina();
        testi_->append(t);
        // The width that shows: blanks at the end print nothing.
        QString visibile = t;
        while (!visibile.isEmpty() && visibile.back().isSpace()) visibile.chop(1);
        if (disegnati_) disegnati_->push_back({pagina_, x, y, larghezzaTesto(visibile), t, larghezzaPagina(), altezzaTesto()});
        StampanteQt::testo(x, y, t, colore);
    }
    void linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) override {
        voltaPagina();
        StampanteQt::linea(x1, y1, x2, y2, spessore, colore);
    }
    void nuovaPagina() override {
        // As the printer does: the page turns when something is drawn on the next one.
        if (disegnato_) cambio_ = true;
        StampanteQt::nuovaPagina();
    }

private:
    void voltaPagina() {
        if (cambio_) ++pagina_;
        cambio_ = false;
        disegnato_ = true;
    }
    QStringList* testi_;
    std::vector<TestoDisegnato>* disegnati_;
    int pagina_ = 1;
    bool disegnato_ = false, cambio_ = false;
};

// The size of each page of the file, in points.
inline std::vector<QSizeF> FormatiPagine(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    p.waitForFinished(60000);
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    std::vector<QSizeF> formati;
    for (auto it = pagina.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        formati.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return formati;
}

// What runs past the edge of the page: words of the file whose box leaves their page, and
// words printed that the file does not hold (cut away at the edge).
inline QStringList ParoleFuoriPagina(const std::vector<ParolaPdf>& parole, const std::vector<QSizeF>& formati,
                                     const QStringList& stampati) {
    QStringList esito;
    std::map<QString, int> nelFile;
    for (const ParolaPdf& p : parole) {
        ++nelFile[p.testo];
        const std::size_t k = static_cast<std::size_t>(p.pagina - 1);
        if (k >= formati.size()) continue;
        const QRectF foglio(QPointF(0, 0), formati[k]);
        if (!foglio.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p.box))
            esito << QStringLiteral("%1 (p. %2, x %3-%4)").arg(p.testo).arg(p.pagina).arg(p.box.left()).arg(p.box.right());
    }
    std::map<QString, int> disegnate;
    for (const QString& t : stampati)
        for (const QString& w : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) ++disegnate[w];
    for (const auto& [parola, volte] : disegnate)
        if (nelFile[parola] < volte) esito << QStringLiteral("%1 manca %2 volte").arg(parola).arg(volte - nelFile[parola]);
    return esito;
}

// The texts drawn past the right edge of the printable area.
inline QStringList TestiOltreIlMargine(const std::vector<TestoDisegnato>& disegnati) {
    QStringList esito;
    for (const TestoDisegnato& t : disegnati)
        if (t.x < -0.5 || t.x + t.larghezza > t.larghezzaPagina + 0.5)
            esito << QStringLiteral("%1 (p. %2, x %3-%4 di %5)").arg(t.testo).arg(t.pagina).arg(t.x).arg(t.x + t.larghezza).arg(t.larghezzaPagina);
    return esito;
}

// The texts drawn that a reader of the file does not read back as they were printed: each
// text's words, in order and nothing else, on its line from its place to its end. Two texts
// that touch read as one word ("8163"), a bar printed over a heading cuts it ("Sor | =").
inline QStringList TestiNonLetti(const std::vector<ParolaPdf>& parole, const std::vector<TestoDisegnato>& disegnati) {
    // The words by page, by height.
    std::map<int, std::vector<const ParolaPdf*>> perPagina;
    for (const ParolaPdf& p : parole) perPagina[p.pagina].push_back(&p);
    for (auto& [pagina, ws] : perPagina)
        std::sort(ws.begin(), ws.end(), [](const ParolaPdf* a, const ParolaPdf* b) { return a->box.center().y() < b->box.center().y(); });
    static const QRegularExpression blanchi(QStringLiteral("\\s+"));
    QStringList esito;
    for (const TestoDisegnato& d : disegnati) {
        const QStringList attese = d.testo.split(blanchi, Qt::SkipEmptyParts);
        if (attese.isEmpty()) continue;
        const double x0 = MargineStampaPunti + d.x / 20, x1 = MargineStampaPunti + (d.x + d.larghezza) / 20;
        const double y0 = MargineStampaPunti + d.y / 20, y1 = MargineStampaPunti + (d.y + d.altezza) / 20;
        const auto& ws = perPagina[d.pagina];
        auto da = std::lower_bound(ws.begin(), ws.end(), y0, [](const ParolaPdf* w, double y) { return w->box.center().y() < y; });
        std::vector<const ParolaPdf*> lette;
        for (auto it = da; it != ws.end() && (*it)->box.center().y() <= y1; ++it)
            if ((*it)->box.right() > x0 + 0.3 && (*it)->box.left() < x1 - 0.3) lette.push_back(*it);
        std::sort(lette.begin(), lette.end(), [](const ParolaPdf* a, const ParolaPdf* b) { return a->box.left() < b->box.left(); });
        QStringList testi;
        for (const ParolaPdf* w : lette) testi << w->testo;
        const bool alSuoPosto = !lette.empty() && lette.front()->box.left() > x0 - 1.0 && lette.back()->box.right() < x1 + 1.0;
        if (testi != attese || !alSuoPosto)
            esito << QStringLiteral("\"%1\" letto \"%2\" (p. %3, x %4)")
                         .arg(attese.join(QLatin1Char(' ')), testi.join(QLatin1Char(' ')))
                         .arg(d.pagina)
                         .arg(std::lround(d.x));
    }
    return esito;
}

// ---- Values under their headings

// A grid as a table printout shows it: its cells, its heading rows (the last of them holds
// each column's own heading, those above it captions over one column or a run of
// columns), its row-heading columns and its merged cells.
struct TabellaStampata {
    int righe = 0, colonne = 0;
    int righeFisse = 0, colonneFisse = 0;
    std::function<QString(int, int)> cella;
    std::vector<qnui::CellaUnita> unite;
};

// A grid's cells as they stand now, for reading its printout back.
inline TabellaStampata TabellaDi(qnui::FlexGrid& g) {
    TabellaStampata t;
    t.righe = g.rows();
    t.colonne = g.cols();
    t.righeFisse = g.fixedRows();
    t.colonneFisse = g.fixedCols();
    t.unite = qnui::CelleUnite(g);
    auto celle = std::make_shared<std::vector<QString>>();
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c) celle->push_back(g.TextMatrix(r, c));
    const int colonne = t.colonne;
    t.cella = [celle, colonne](int r, int c) { return (*celle)[static_cast<std::size_t>(r * colonne + c)]; };
    return t;
}

// Reads the table back from what was drawn, page by page, and lists what a reader would
// take wrongly: a value under the headings of a column that does not hold it, a caption over
// only part of the columns it heads while other captions share its line, a page with column
// headings but without the row headings, a value off the line of its row, and a value the
// grid shows merged over several rows missing from one of them. The line of column headings
// is the first line of a page whose texts are all headings of the last heading row (the bars
// between blocks of columns aside); each column starts where its heading starts, and
// belongs to the last caption of each line above that starts at or before it (a caption over
// several columns prints from the first of them; a column with no caption in the grid may
// stand under any). The rows follow that line one step apart, the step from it to the next
// line. A later page without column headings starts its rows under the page heading (the
// line of "**** " and the caption) and reads under the columns of a page that has them.
inline QStringList ValoriFuoriIntestazione(const std::vector<TestoDisegnato>& disegnati, const TabellaStampata& t,
                                           bool* letta = nullptr) {
    QStringList esito;
    if (letta) *letta = false;
    const int R = t.righeFisse - 1;
    if (R < 0 || t.colonne <= 0) return esito;
    auto testoCella = [&](int r, int c) { return t.cella(r, c).simplified(); };
    std::set<QString> intestazioni;
    for (int c = 0; c < t.colonne; ++c)
        if (!testoCella(R, c).isEmpty()) intestazioni.insert(testoCella(R, c));
    // Each column's headings, top to bottom, and the values under it.
    std::vector<QStringList> catene(static_cast<std::size_t>(t.colonne));
    std::vector<std::set<QString>> valori(static_cast<std::size_t>(t.colonne));
    for (int c = 0; c < t.colonne; ++c) {
        for (int r = 0; r <= R; ++r) catene[std::size_t(c)] << testoCella(r, c);
        for (int i = t.righeFisse; i < t.righe; ++i) valori[std::size_t(c)].insert(testoCella(i, c));
    }
    // (row, caption): how many columns each run of it heads.
    std::map<std::pair<int, QString>, std::set<int>> ampiezze;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < t.colonne;) {
            int fine = c + 1;
            while (fine < t.colonne && testoCella(r, fine) == testoCella(r, c)) ++fine;
            if (!testoCella(r, c).isEmpty()) ampiezze[{r, testoCella(r, c)}].insert(fine - c);
            c = fine;
        }
    // The grid's columns whose headings read as those printed.
    auto colonneDi = [&](const QStringList& stampata) {
        std::vector<int> esito;
        for (int c = 0; c < t.colonne; ++c) {
            const QStringList& g = catene[std::size_t(c)];
            bool uguale = g[R] == stampata[R];
            for (int r = 0; r < R && uguale; ++r) uguale = g[r].isEmpty() || g[r] == stampata[r];
            if (uguale) esito.push_back(c);
        }
        return esito;
    };

    std::map<int, std::map<double, std::vector<const TestoDisegnato*>>> pagine;  // page, y: the line
    for (const TestoDisegnato& d : disegnati)
        if (!d.testo.simplified().isEmpty() && d.testo.simplified() != QStringLiteral("|")) pagine[d.pagina][d.y].push_back(&d);
    // The values of a page under their columns, where its rows are read back: `linea` counts
    // the rows' steps from the line above the page's first row (1: the page's first row;
    // halfway between two rows for a value merged over an even number of them).
    struct Valore {
        double linea;
        QString testo;
        std::vector<int> colonne;  // the grid's columns its headings read as
    };
    struct PaginaLetta {
        int pagina;
        std::vector<Valore> valori;
        int primaRiga = -1;  // the grid row of the page's first row; -1: not read
    };
    // The columns of a page with column headings: where each starts, its headings as printed
    // and the grid's columns they read as.
    struct Colonne {
        std::vector<double> x;
        std::vector<QStringList> stampate;
        std::vector<std::vector<int>> di;
    };
    using Linee = std::vector<std::pair<double, std::vector<const TestoDisegnato*>>>;
    // A piece of a value of a column: a text too long for the room left on the page goes on
    // below, from its own place, a line a piece.
    auto pezzoDi = [&](const QString& testo, const std::vector<int>& colonne) {
        for (int g : colonne)
            for (const QString& v : valori[std::size_t(g)])
                if (v.size() > testo.size() && v.contains(testo)) return true;
        return false;
    };
    // Every value of the lines from `prima` on, under the column that starts where it starts.
    // A line that holds only the pieces of values that go on below is no row of its own.
    auto leggiValori = [&](int pagina, const Linee& linee, std::size_t prima, double y0, double passo, const Colonne& c,
                           QStringList* errori) {
        PaginaLetta pl{pagina, {}, -1};
        double seguiti = 0;  // lines of values that go on below, above the current line
        for (std::size_t k = prima; k < linee.size(); ++k) {
            std::vector<Valore> riga;
            bool pezzi = false;
            for (const TestoDisegnato* d : linee[k].second)
                for (std::size_t n = 0; n < c.x.size(); ++n) {
                    if (std::abs(d->x - c.x[n]) > 1) continue;
                    bool suo = false;
                    for (int g : c.di[n]) suo = suo || valori[std::size_t(g)].count(d->testo.simplified());
                    if (!suo && pezzoDi(d->testo.simplified(), c.di[n])) {
                        pezzi = true;
                        break;
                    }
                    if (!suo && !c.di[n].empty() && errori)
                        *errori << QStringLiteral("%1 sotto \"%2\" (p. %3)")
                                       .arg(d->testo, c.stampate[n].join(QStringLiteral(" / ")))
                                       .arg(pagina);
                    if (!c.di[n].empty() && passo > 0)
                        riga.push_back({(linee[k].first - y0) / passo - seguiti, d->testo.simplified(), c.di[n]});
                    break;
                }
            if (pezzi && riga.empty()) seguiti += 1;
            pl.valori.insert(pl.valori.end(), riga.begin(), riga.end());
        }
        return pl;
    };
    std::vector<PaginaLetta> lette;
    std::vector<Colonne> modelli;  // the columns of every page with column headings
    std::vector<std::pair<int, Linee>> senzaIntestazioni;
    for (auto& [pagina, righe] : pagine) {
        Linee linee(righe.begin(), righe.end());
        std::size_t L = linee.size();
        for (std::size_t k = static_cast<std::size_t>(R); k < linee.size() && L == linee.size(); ++k) {
            bool tutte = true;
            for (const TestoDisegnato* d : linee[k].second) tutte = tutte && intestazioni.count(d->testo.simplified());
            if (tutte) L = k;
        }
        if (L == linee.size()) {
            senzaIntestazioni.emplace_back(pagina, std::move(linee));
            continue;
        }
        if (letta) *letta = true;
        // The columns of the page, left to right, and their headings as printed.
        std::vector<const TestoDisegnato*> colonne = linee[L].second;
        std::sort(colonne.begin(), colonne.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::vector<QStringList> stampate(colonne.size());
        std::vector<std::vector<const TestoDisegnato*>> sopra(colonne.size());
        for (int r = 0; r < R; ++r) {
            const auto& didascalie = linee[L - static_cast<std::size_t>(R - r)].second;
            for (std::size_t k = 0; k < colonne.size(); ++k) {
                // A caption over several columns stands from the first of them: a column
                // belongs to the last caption that starts at or before it.
                const TestoDisegnato* vicina = nullptr;
                for (const TestoDisegnato* d : didascalie)
                    if (d->x <= colonne[k]->x + 1 && (!vicina || d->x > vicina->x)) vicina = d;
                stampate[k] << (vicina ? vicina->testo.simplified() : QString());
                sopra[k].push_back(vicina);
            }
        }
        std::vector<std::vector<int>> di(colonne.size());
        for (std::size_t k = 0; k < colonne.size(); ++k) {
            stampate[k] << colonne[k]->testo.simplified();
            di[k] = colonneDi(stampate[k]);
            if (di[k].empty())
                esito << QStringLiteral("colonna \"%1\" senza la sua intestazione (p. %2)")
                             .arg(stampate[k].join(QStringLiteral(" / ")))
                             .arg(pagina);
        }
        // A caption over only part of its columns, beside other captions.
        for (int r = 0; r < R; ++r) {
            const auto& didascalie = linee[L - static_cast<std::size_t>(R - r)].second;
            if (didascalie.size() < 2) continue;
            std::map<const TestoDisegnato*, int> sotto;
            for (std::size_t k = 0; k < colonne.size(); ++k) {
                bool sua = false;
                for (int c : di[k]) sua = sua || !catene[std::size_t(c)][r].isEmpty();
                if (sua && sopra[k][std::size_t(r)]) ++sotto[sopra[k][std::size_t(r)]];
            }
            for (const auto& [d, quante] : sotto) {
                const std::set<int>& attese = ampiezze[{r, d->testo.simplified()}];
                if (!attese.count(quante))
                    esito << QStringLiteral("\"%1\" su %2 colonne (p. %3)").arg(d->testo).arg(quante).arg(pagina);
            }
        }
        for (int c = 0; c < t.colonneFisse && c < t.colonne; ++c) {
            bool presente = false;
            for (const TestoDisegnato* d : colonne) presente = presente || d->testo.simplified() == testoCella(R, c);
            if (!testoCella(R, c).isEmpty() && !presente)
                esito << QStringLiteral("intestazione di riga \"%1\" assente (p. %2)").arg(testoCella(R, c)).arg(pagina);
        }
        Colonne c;
        for (const TestoDisegnato* d : colonne) c.x.push_back(d->x);
        c.stampate = stampate;
        c.di = di;
        const double passo = L + 1 < linee.size() ? linee[L + 1].first - linee[L].first : 0;
        lette.push_back(leggiValori(pagina, linee, L + 1, linee[L].first, passo, c, &esito));
        modelli.push_back(std::move(c));
    }
    // A page without column headings (a later page of the table: it starts under the page
    // heading with the rows that follow) reads under the columns of a page that has them, the
    // first whose columns hold every value where it stands.
    for (auto& [pagina, linee] : senzaIntestazioni) {
        if (modelli.empty()) break;
        std::size_t prima = 0;
        for (std::size_t k = 0; k < linee.size(); ++k)
            for (const TestoDisegnato* d : linee[k].second)
                if (d->testo.startsWith(QStringLiteral("**** "))) prima = k + 1;
        if (prima >= linee.size()) continue;
        const double passo = prima + 1 < linee.size() ? linee[prima + 1].first - linee[prima].first : 0;
        const double y0 = linee[prima].first - passo;
        std::optional<PaginaLetta> scelta;
        QStringList errori;
        for (const Colonne& c : modelli) {
            QStringList e;
            PaginaLetta pl = leggiValori(pagina, linee, prima, y0, passo, c, &e);
            if (e.isEmpty() || !scelta) {
                scelta = std::move(pl);
                errori = e;
            }
            if (e.isEmpty()) break;
        }
        esito << errori;
        lette.push_back(std::move(*scelta));
    }
    std::sort(lette.begin(), lette.end(), [](const PaginaLetta& a, const PaginaLetta& b) { return a.pagina < b.pagina; });
    for (PaginaLetta& pl : lette) {
        // The page's first row: the grid row from which every value on a row's line reads as
        // the cell of its row.
        auto sullaRiga = [&](int prima) {
            for (const Valore& v : pl.valori) {
                const double n = std::round(v.linea);
                if (std::abs(v.linea - n) > 0.05) continue;
                const int r = prima + static_cast<int>(n) - 1;
                bool uguale = false;
                for (int c : v.colonne) uguale = uguale || (r < t.righe && testoCella(r, c) == v.testo);
                if (!uguale) return false;
            }
            return true;
        };
        for (int r = t.righeFisse; r < t.righe && pl.primaRiga < 0 && !pl.valori.empty(); ++r)
            if (sullaRiga(r)) pl.primaRiga = r;
        if (!pl.valori.empty() && pl.primaRiga < 0)
            esito << QStringLiteral("valori fuori dalle righe della griglia (p. %1)").arg(pl.pagina);
        for (const Valore& v : pl.valori) {
            const double mezza = std::abs(v.linea * 2 - std::round(v.linea * 2));
            if (mezza > 0.1) esito << QStringLiteral("%1 tra due righe (p. %2)").arg(v.testo).arg(pl.pagina);
        }
    }

    // Each value the grid shows merged over several rows prints on every one of those rows
    // that a page holds, on the row's own line. A page's rows end where a later page's rows
    // begin (pages of later blocks of columns repeat the same rows).
    for (std::size_t n = 0; n < lette.size(); ++n) {
        const PaginaLetta& pl = lette[n];
        if (pl.primaRiga < 0) continue;
        int ultima = t.righe - 1;
        for (std::size_t m = n + 1; m < lette.size(); ++m)
            if (lette[m].primaRiga > pl.primaRiga) {
                ultima = std::min(ultima, lette[m].primaRiga - 1);
                break;
            }
        for (const qnui::CellaUnita& u : t.unite) {
            const int a = std::max(u.riga, pl.primaRiga), b = std::min(u.riga + u.righe - 1, ultima);
            const QString testo = testoCella(u.riga, u.colonna);
            if (u.righe < 2 || u.riga < t.righeFisse || a > b || testo.isEmpty()) continue;
            bool nellaPagina = false;
            for (const Valore& v : pl.valori)
                for (int c : v.colonne) nellaPagina = nellaPagina || (c >= u.colonna && c < u.colonna + u.colonne);
            if (!nellaPagina) continue;
            for (int r = a; r <= b; ++r) {
                const double attesa = r - pl.primaRiga + 1;
                bool trovata = false;
                for (const Valore& v : pl.valori)
                    for (int c : v.colonne)
                        if (c >= u.colonna && c < u.colonna + u.colonne)
                            trovata = trovata || (v.testo == testo && std::abs(v.linea - attesa) < 0.05);
                if (!trovata)
                    esito << QStringLiteral("\"%1\" unita sulle righe %2-%3, assente dalla riga %4 (p. %5)")
                                 .arg(testo)
                                 .arg(u.riga)
                                 .arg(u.riga + u.righe - 1)
                                 .arg(r)
                                 .arg(pl.pagina);
            }
        }
    }
    return esito;
}

// What a reader of the printout finds wrong: words over words, words that are none of
// those printed, and words past the page's edge; empty when the printout reads clean.
struct LetturaPdf {
    QStringList sovrapposte;
    QStringList nonStampate;
    QStringList fuoriPagina;
    int parole = 0;
    QStringList accostate;    // words of a line that touch (ParoleAccostate)
    QStringList ravvicinate;  // lines closer than their font's height (RigheRavvicinate)
    QStringList nonLetti;     // texts drawn that do not read back as printed (TestiNonLetti)
};
inline LetturaPdf LeggiPdf(const QString& percorso, const QStringList& stampati,
                           const std::vector<TestoDisegnato>* disegnati = nullptr) {
    const std::vector<ParolaPdf> parole = ParolePdf(percorso);
    return {ParoleSovrapposte(parole),
            ParoleNonStampate(parole, stampati),
            ParoleFuoriPagina(parole, FormatiPagine(percorso), stampati),
            static_cast<int>(parole.size()),
            ParoleAccostate(parole),
            RigheRavvicinate(parole),
            disegnati ? TestiNonLetti(parole, *disegnati) : QStringList()};
}

}  // namespace qntestui
