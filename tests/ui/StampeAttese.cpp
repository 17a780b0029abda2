// The printouts' table: reading its files and holding a printout's PDF file against them
// (StampeAttese.h).

#include "StampeAttese.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "PercorsiProva.h"

namespace qntestui {

namespace {

QString Cartella() { return QString::fromUtf8(PercorsoStampe()); }

// The printable area starts this far from the sheet's edge (the program's printer keeps
// 6.35 mm margins).
constexpr double MarginePunti = 6.35 / 25.4 * 72;

// "x=1 2 ; pagine=1": the fields that the program prints otherwise, by name.
std::map<QString, QString> Invece(const QString& campo) {
    std::map<QString, QString> m;
    for (const QString& parte : campo.split(QStringLiteral(" ; "), Qt::SkipEmptyParts)) {
        const qsizetype uguale = parte.indexOf(QLatin1Char('='));
        if (uguale > 0) m[parte.left(uguale).trimmed()] = parte.mid(uguale + 1).trimmed();
    }
    return m;
}

// A face's family as a comparison sees it: letters and digits, small, without the words of
// its weight and slant, which the PDF gives apart ("DejaVuSans-Bold" and "DejaVu Sans" "Book"
// read alike; "DejaVuSansCondensed" keeps its width).
QString NomeFaccia(const QString& nome) {
    static std::map<QString, QString> note;
    if (const auto it = note.find(nome); it != note.end()) return it->second;
    static const QRegularExpression segni(QStringLiteral("[^a-z0-9]"));
    QString n = nome.toLower();
    n.remove(segni);
    for (const char* parola : {"book", "regular", "roman", "normal", "bold", "italic", "oblique"}) n.remove(QString::fromLatin1(parola));
    return note[nome] = n;
}

// The face the system prints a family in, as the program asks for it (its own substitutes
// for the families the system lacks), by the name the PDF gives it.
QString FacciaDi(const QString& famiglia, bool grassetto) {
    static std::map<std::pair<QString, bool>, QString> note;
    const auto chiave = std::pair(famiglia, grassetto);
    if (const auto it = note.find(chiave); it != note.end()) return it->second;
    QFont f(famiglia);
    f.setPointSizeF(10);
    f.setBold(grassetto);
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return note[chiave] = NomeFaccia(QRawFont::fromFont(f).familyName());
}

struct Carattere {
    QString famiglia;
    double punti = 0;
    bool grassetto = false;
    bool valido = false;
};

// "Verdana 10 b" -> Verdana, 10, bold.
Carattere LeggiCarattere(const QString& campo) {
    Carattere c;
    QStringList parti = campo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (!parti.isEmpty() && parti.last() == QLatin1String("b")) {
        c.grassetto = true;
        parti.removeLast();
    }
    if (parti.size() < 2) return c;
    bool ok = false;
    c.punti = parti.takeLast().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    c.famiglia = parti.join(QLatin1Char(' '));
    c.valido = ok && !c.famiglia.isEmpty();
    return c;
}

// "1 2" -> {1, 2}; "*" -> every page from 1 to `pagine`.
std::set<int> LeggiPagine(const QString& campo, int pagine) {
    std::set<int> p;
    if (campo.trimmed() == QLatin1String("*")) {
        for (int k = 1; k <= pagine; ++k) p.insert(k);
        return p;
    }
    for (const QString& n : campo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) p.insert(n.toInt());
    return p;
}

QString Elenco(const std::set<int>& s) {
    QStringList l;
    for (int v : s) l << QString::number(v);
    return l.join(QLatin1Char(' '));
}

}  // namespace

QStringList StampeConTabella() {
    QStringList l;
    for (const QFileInfo& fi : QDir(Cartella()).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        l << fi.completeBaseName();
    return l;
}

QList<StampaAttesa> LeggiStampe(QStringList* errori) {
    QList<StampaAttesa> stampe;
    const QDir cartella(Cartella());
    for (const QFileInfo& fi : cartella.entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        QFile file(fi.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (errori) *errori << fi.fileName() + QStringLiteral(": non si apre");
            continue;
        }
        StampaAttesa s;
        s.stampa = fi.completeBaseName();
        int n = 0;
        for (const QString& riga : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++n;
            if (riga.trimmed().isEmpty() || riga.startsWith(QLatin1Char('#')) || riga.startsWith(QStringLiteral("elemento\t")))
                continue;
            const QStringList c = riga.split(QLatin1Char('\t'));
            if (c.size() != 8) {
                if (errori) *errori << QStringLiteral("%1:%2: %3 campi invece di 8").arg(fi.fileName()).arg(n).arg(c.size());
                continue;
            }
            ElementoStampa e{fi.fileName(), n, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
            if (errori && e.elemento != QLatin1String("(foglio)") && !QRegularExpression(e.parole).isValid())
                *errori << QStringLiteral("%1:%2: espressione \"%3\" non valida").arg(fi.fileName()).arg(n).arg(e.parole);
            s.righe << e;
        }
        stampe << s;
    }
    return stampe;
}

std::vector<ParolaStampata> ParoleStampate(const QString& pdf, std::vector<QSizeF>* fogli) {
    std::vector<ParolaStampata> esito;
    for (const ParolaPdf& p : ParolePdf(pdf)) esito.push_back({p, {}, 0, false});

    // The runs of text with their fonts, at three times the size (pdftohtml's finest).
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                                          QStringLiteral("-stdout"), QStringLiteral("-zoom"), QStringLiteral("3"), pdf});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    struct Faccia {
        QString nome;
        double punti;
    };
    std::map<int, Faccia> facce;
    // A run of text: its box, its font, and its words in order, each bold or not (a run
    // may join texts of the bold and the regular face of one family, side by side).
    struct Tratto {
        int pagina;
        QRectF box;
        int faccia;
        std::vector<std::pair<QString, bool>> parole;
    };
    auto paroleDi = [](const QString& html) {
        std::vector<std::pair<QString, bool>> esito;
        static const QRegularExpression pezzo(QStringLiteral("<(/?)b>|<[^>]*>|([^<]+)"));
        bool grassetto = false;
        for (auto it = pezzo.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0) == QLatin1String("<b>")) grassetto = true;
            else if (m.captured(0) == QLatin1String("</b>")) grassetto = false;
            else if (!m.captured(2).isEmpty()) {
                QString t = m.captured(2);
                t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
                t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
                t.replace(QStringLiteral("&#160;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    esito.emplace_back(p, grassetto);
            }
        }
        return esito;
    };
    // One element a line: a page, a face, or a run of text.
    static const QRegularExpression aPagina(QStringLiteral("<page number=\"(\\d+)\"[^>]*height=\"([0-9.]+)\" width=\"([0-9.]+)\""));
    static const QRegularExpression aFaccia(QStringLiteral("<fontspec id=\"(\\d+)\" size=\"([-0-9.]+)\" family=\"([^\"]*)\""));
    static const QRegularExpression aTratto(QStringLiteral(
        "<text top=\"([-0-9.]+)\" left=\"([-0-9.]+)\" width=\"([-0-9.]+)\" height=\"([-0-9.]+)\" font=\"(\\d+)\">(.*)</text>"));
    std::vector<Tratto> tratti;
    int pagina = 0;
    for (const QStringView riga : QStringView(xml).split(QLatin1Char('\n'))) {
        const QStringView r = riga.trimmed();
        if (r.startsWith(QLatin1String("<text "))) {
            const auto m = aTratto.match(r.toString());
            if (!m.hasMatch()) continue;
            const QRectF box(m.captured(2).toDouble() / 3, m.captured(1).toDouble() / 3, m.captured(3).toDouble() / 3,
                             m.captured(4).toDouble() / 3);
            tratti.push_back({pagina, box, m.captured(5).toInt(), paroleDi(m.captured(6))});
        } else if (r.startsWith(QLatin1String("<fontspec "))) {
            const auto m = aFaccia.match(r.toString());
            if (!m.hasMatch()) continue;
            QString nome = m.captured(3);
            const qsizetype piu = nome.indexOf(QLatin1Char('+'));
            if (piu == 6) nome = nome.mid(7);  // the subset tag
            facce[m.captured(1).toInt()] = {nome, m.captured(2).toDouble() / 3};
        } else if (r.startsWith(QLatin1String("<page "))) {
            const auto m = aPagina.match(r.toString());
            if (!m.hasMatch()) continue;
            pagina = m.captured(1).toInt();
            if (fogli) fogli->emplace_back(m.captured(3).toDouble() / 3, m.captured(2).toDouble() / 3);
        }
    }
    // Each run's words, left to right, take their faces from the run's text in order. The
    // words by page and height, for finding those inside a run.
    std::map<int, std::vector<ParolaStampata*>> perPagina;
    for (ParolaStampata& w : esito) perPagina[w.parola.pagina].push_back(&w);
    for (auto& [pagina, parole] : perPagina)
        std::sort(parole.begin(), parole.end(),
                  [](auto* a, auto* b) { return a->parola.box.center().y() < b->parola.box.center().y(); });
    for (const Tratto& t : tratti) {
        const auto f = facce.find(t.faccia);
        if (f == facce.end()) continue;
        const QRectF area = t.box.adjusted(-1, -1, 1, 1);
        const auto& parole = perPagina[t.pagina];
        auto da = std::lower_bound(parole.begin(), parole.end(), area.top(),
                                   [](const ParolaStampata* w, double y) { return w->parola.box.center().y() < y; });
        std::vector<ParolaStampata*> dentro;
        for (auto it = da; it != parole.end() && (*it)->parola.box.center().y() <= area.bottom(); ++it)
            if ((*it)->carattere.isEmpty() && area.contains((*it)->parola.box.center())) dentro.push_back(*it);
        std::sort(dentro.begin(), dentro.end(), [](auto* a, auto* b) { return a->parola.box.left() < b->parola.box.left(); });
        std::size_t k = 0;
        for (ParolaStampata* w : dentro) {
            while (k < t.parole.size() && t.parole[k].first != w->parola.testo) ++k;
            const bool grassetto = k < t.parole.size() ? t.parole[k].second : !t.parole.empty() && t.parole.front().second;
            if (k < t.parole.size()) ++k;
            w->carattere = f->second.nome;
            w->punti = f->second.punti;
            w->grassetto = grassetto || f->second.nome.contains(QStringLiteral("bold"), Qt::CaseInsensitive);
        }
    }
    return esito;
}

QStringList ConfrontaStampa(const StampaAttesa& stampa, const StampaFatta& fatta) {
    QStringList esito;
    std::vector<QSizeF> fogli;
    const std::vector<ParolaStampata> parole = ParoleStampate(fatta.pdf, &fogli);
    std::vector<ParolaPdf> paroleLette;
    for (const ParolaStampata& w : parole) paroleLette.push_back(w.parola);
    const auto linee = LineePdf(paroleLette);
    // The words by their text, for matching each row's expression once a text.
    std::map<QString, std::vector<const ParolaStampata*>> perTesto;
    for (const ParolaStampata& w : parole) perTesto[w.parola.testo].push_back(&w);
    // The page heading of each page: its lines down to the caption's line ("**** " and the
    // window's caption). Its words are the heading's alone.
    std::map<int, double> testata;
    for (const ParolaStampata& w : parole)
        if (w.parola.testo == QLatin1String("****"))
            testata[w.parola.pagina] = std::max(testata[w.parola.pagina], w.parola.box.top() + 0.5);
    auto inTestata = [&](const ParolaStampata* w) {
        const auto it = testata.find(w->parola.pagina);
        return it != testata.end() && w->parola.box.top() <= it->second;
    };
    const int pagine = static_cast<int>(fogli.size());
    auto guasto = [&](const ElementoStampa& e, const QString& cosa) {
        esito << QStringLiteral("%1:%2 %3: %4").arg(e.file).arg(e.riga).arg(e.elemento, cosa);
    };
    // The places of an element ("1000 1250 ..."), in order.
    auto posti = [](QString campo) {
        std::vector<double> v;
        if (campo.startsWith(QLatin1Char('<')) || campo.startsWith(QLatin1Char('>'))) campo = campo.mid(1);
        for (const QString& n : campo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) v.push_back(n.toDouble());
        std::sort(v.begin(), v.end());
        return v;
    };
    auto postiStampati = [&](const ElementoStampa& e) {
        const auto invece = Invece(e.invece);
        const auto it = invece.find(QStringLiteral("x"));
        return posti(it != invece.end() ? it->second : e.x);
    };
    // The moves kept in the table, held as StampeAttese.h says. Every place of every element
    // whose places are listed one for one (design and printed), and each printed text that
    // asks for room: its widest printing and its height.
    struct Posto {
        double disegno, stampa;
        const ElementoStampa* e;
    };
    std::vector<Posto> tutti;
    for (const ElementoStampa& e : stampa.righe) {
        if (e.elemento == QLatin1String("(foglio)") || e.x.isEmpty() || e.x.startsWith(QLatin1Char('<')) ||
            e.x.startsWith(QLatin1Char('>')))
            continue;
        const std::vector<double> D = posti(e.x), K = postiStampati(e);
        if (D.size() == K.size()) {
            for (std::size_t i = 0; i < D.size(); ++i) tutti.push_back({D[i], K[i], &e});
            continue;
        }
        // Pages that lay the same columns out differently: each printed place comes from the
        // design place nearest at or before it.
        for (double k : K) {
            const auto d = std::upper_bound(D.begin(), D.end(), k + TolleranzaTwips);
            if (d != D.begin()) tutti.push_back({*std::prev(d), k, &e});
        }
    }
    struct Testo {
        double larghezza = -1, altezza = 0;  // twips, points
        double cifra = 0;                    // a digit of its font, twips (0: no number printed in it)
        std::vector<double> posti;           // where it starts, twips
    };
    // The widest digit of each font, measured on the numbers the file prints in it.
    std::map<std::tuple<QString, long, bool>, double> cifre;
    {
        static const QRegularExpression numero(QStringLiteral("^\\d+$"));
        for (const ParolaStampata& w : parole)
            if (numero.match(w.parola.testo).hasMatch()) {
                double& c = cifre[{NomeFaccia(w.carattere), std::lround(w.punti * 10), w.grassetto}];
                c = std::max(c, w.parola.box.width() * 20 / static_cast<double>(w.parola.testo.size()));
            }
    }
    std::map<QString, Testo> testiStampati;
    auto testoStampato = [&](const QString& testo) {
        if (const auto it = testiStampati.find(testo); it != testiStampati.end()) return it->second;
        Testo& t = testiStampati[testo];
        const QStringList w = testo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const auto& linea : linee)
            for (std::size_t k = 0; !w.isEmpty() && k + std::size_t(w.size()) <= linea.size(); ++k) {
                bool uguale = true;
                for (qsizetype j = 0; j < w.size() && uguale; ++j) uguale = linea[k + std::size_t(j)]->testo == w[j];
                if (!uguale) continue;
                t.larghezza = std::max(t.larghezza, (linea[k + std::size_t(w.size()) - 1]->box.right() - linea[k]->box.left()) * 20);
                t.altezza = linea[k]->box.height();
                t.posti.push_back((linea[k]->box.left() - MarginePunti) * 20);
                // Its font, by its box among the words read with their fonts.
                for (const ParolaStampata& v : parole)
                    if (&v.parola == linea[k] || (v.parola.pagina == linea[k]->pagina && v.parola.box == linea[k]->box)) {
                        const auto c = cifre.find({NomeFaccia(v.carattere), std::lround(v.punti * 10), v.grassetto});
                        if (c != cifre.end()) t.cifra = c->second;
                        break;
                    }
            }
        return t;
    };
    static const QRegularExpression serve(QStringLiteral("serve=\"([^\"]*)\""));
    // Which places are explained: in place; moved for a text the row names that needs the
    // room; moved by as much as an explained place before it on the page, or as an explained
    // place of another element at the same design place (the same column).
    std::vector<char> spiegato(tutti.size(), 0);
    std::map<std::size_t, QStringList> perche;  // why the texts named explain no place
    std::map<std::pair<const ElementoStampa*, QString>, bool> servito;
    for (std::size_t n = 0; n < tutti.size(); ++n) {
        const Posto& p = tutti[n];
        // Only a move to the right asks for room (a place further left follows a smaller font).
        if (p.stampa - p.disegno <= TolleranzaTwips) {
            spiegato[n] = 1;
            continue;
        }
        for (auto it = serve.globalMatch(p.e->invece); it.hasNext();) {
            const QString testo = it.next().captured(1);
            bool& usato = servito[{p.e, testo}];
            const Testo t = testoStampato(testo);
            if (t.larghezza < 0) {
                perche[n].push_back(QStringLiteral("\"%1\" non è stampato").arg(testo));
                continue;
            }
            // The element the text belongs to, and its place nearest before this one.
            const QString primo = testo.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
            // (Of its places where the text prints, the nearest before this one.)
            const Posto* prima = nullptr;
            for (const Posto& q : tutti) {
                bool stampaLi = false;
                for (double x : t.posti) stampaLi = stampaLi || std::abs(x - q.stampa) <= TolleranzaTwips;
                if (q.disegno >= p.disegno - TolleranzaTwips || !stampaLi ||
                    !QRegularExpression(QRegularExpression::anchoredPattern(q.e->parole)).match(primo).hasMatch())
                    continue;
                const bool piuVicino = !prima || q.disegno > prima->disegno + TolleranzaTwips ||
                                       (std::abs(q.disegno - prima->disegno) <= TolleranzaTwips &&
                                        (prima->stampa > p.stampa || (q.stampa <= p.stampa && q.stampa > prima->stampa)));
                if (piuVicino) prima = &q;
            }
            // A text no row of the table holds stands where it prints.
            bool diUnaRiga = false;
            for (const Posto& q : tutti)
                diUnaRiga = diUnaRiga || QRegularExpression(QRegularExpression::anchoredPattern(q.e->parole)).match(primo).hasMatch();
            Posto proprio{0, 0, nullptr};
            if (!prima && !diUnaRiga)
                for (double x : t.posti)
                    if (x < p.disegno - TolleranzaTwips && (!prima || x > prima->disegno)) {
                        proprio = {x, x, nullptr};
                        prima = &proprio;
                    }
            if (!prima) {
                perche[n].push_back(QStringLiteral("nessun elemento prima di x %1 stampa \"%2\"").arg(p.disegno).arg(testo));
                continue;
            }
            // A quarter of a digit, and about a blank, of the text's font.
            const double distacco = (t.cifra > 0 ? t.cifra : 0.47 * t.altezza * 20) / 4, spazio = 0.55 * t.altezza * 20;
            if (prima->disegno + t.larghezza + distacco <= p.disegno + TolleranzaTwips) {
                perche[n].push_back(QStringLiteral("\"%1\" dal suo posto (x %2) finisce a %3, prima di %4: non chiede spazio")
                                          .arg(testo)
                                          .arg(prima->disegno)
                                          .arg(std::lround(prima->disegno + t.larghezza))
                                          .arg(p.disegno));
                continue;
            }
            if (p.stampa > prima->stampa + t.larghezza + spazio + TolleranzaTwips) {
                perche[n].push_back(QStringLiteral("a x %1, oltre uno spazio dopo \"%2\", che finisce a %3")
                                          .arg(std::lround(p.stampa))
                                          .arg(testo)
                                          .arg(std::lround(prima->stampa + t.larghezza)));
                continue;
            }
            usato = true;
            spiegato[n] = 1;
        }
    }
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (std::size_t n = 0; n < tutti.size(); ++n) {
            if (spiegato[n]) continue;
            const Posto& p = tutti[n];
            const double spostamento = p.stampa - p.disegno;
            for (std::size_t m = 0; m < tutti.size() && !spiegato[n]; ++m) {
                const Posto& q = tutti[m];
                const bool prima = q.disegno < p.disegno - TolleranzaTwips ||
                                   (q.e != p.e && std::abs(q.disegno - p.disegno) <= TolleranzaTwips);
                if (spiegato[m] && prima && std::abs(q.stampa - q.disegno - spostamento) <= TolleranzaTwips) {
                    spiegato[n] = 1;
                    cambiato = true;
                }
            }
        }
    }
    auto provaSpostamenti = [&](const ElementoStampa& e) {
        auto guastoPosto = [&](const QString& cosa) {
            esito << QStringLiteral("%1:%2 %3: %4").arg(e.file).arg(e.riga).arg(e.elemento, cosa);
        };
        for (std::size_t n = 0; n < tutti.size(); ++n)
            if (tutti[n].e == &e && !spiegato[n])
                guastoPosto(QStringLiteral("a x %1 invece di %2: %3")
                                .arg(std::lround(tutti[n].stampa))
                                .arg(tutti[n].disegno)
                                .arg(perche[n].isEmpty() ? QStringLiteral("nessun testo che chieda lo spazio (serve=), né colonne prima "
                                                                          "che si scostino come lui")
                                                         : perche[n].join(QStringLiteral("; "))));
        for (auto it = serve.globalMatch(e.invece); it.hasNext();) {
            const QString testo = it.next().captured(1);
            if (!servito[{&e, testo}]) guastoPosto(QStringLiteral("serve=\"%1\": non sposta nessun posto").arg(testo));
        }
    };

    for (const ElementoStampa& e : stampa.righe) {
        provaSpostamenti(e);
        const auto invece = Invece(e.invece);
        auto campo = [&](const char* nome, const QString& disegno) {
            const auto it = invece.find(QString::fromLatin1(nome));
            return it != invece.end() ? it->second : disegno;
        };
        if (e.elemento == QLatin1String("(foglio)")) {
            const QString verso = campo("parole", e.parole);
            for (int k = 0; k < pagine; ++k) {
                const bool orizzontale = fogli[std::size_t(k)].width() > fogli[std::size_t(k)].height();
                if (!verso.isEmpty() && orizzontale != (verso == QLatin1String("orizzontale")))
                    guasto(e, QStringLiteral("pagina %1 %2").arg(k + 1).arg(orizzontale ? "orizzontale" : "verticale"));
            }
            const QString quante = campo("pagine", e.pagine);
            if (!quante.isEmpty() && quante.toInt() != pagine) guasto(e, QStringLiteral("%1 pagine").arg(pagine));
            // Nothing runs past the printable area of its page.
            QStringList oltre;
            for (const ParolaStampata& w : parole) {
                const std::size_t k = std::size_t(w.parola.pagina - 1);
                if (k >= fogli.size()) continue;
                const QRectF area = QRectF(QPointF(0, 0), fogli[k]).adjusted(MarginePunti, MarginePunti, -MarginePunti, -MarginePunti);
                if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.parola.box) && oltre.size() < 6)
                    oltre << QStringLiteral("\"%1\" (p. %2, x %3-%4)")
                                 .arg(w.parola.testo)
                                 .arg(w.parola.pagina)
                                 .arg(std::lround((w.parola.box.left() - MarginePunti) * 20))
                                 .arg(std::lround((w.parola.box.right() - MarginePunti) * 20));
            }
            if (!oltre.isEmpty()) guasto(e, QStringLiteral("fuori dall'area stampabile: ") + oltre.join(QStringLiteral(", ")));
            continue;
        }
        const QRegularExpression re(QRegularExpression::anchoredPattern(e.parole));
        const bool diTestata = e.elemento.startsWith(QStringLiteral("testata"));
        std::vector<const ParolaStampata*> sue;
        for (const auto& [testo, ws] : perTesto)
            if (re.match(testo).hasMatch())
                for (const ParolaStampata* w : ws)
                    if (diTestata || !inTestata(w)) sue.push_back(w);
        std::sort(sue.begin(), sue.end());  // in the file's order
        // The font: a row that names one holds the words of its expression in that font (the
        // same text in another font is another row's); where none is in it, those in others
        // are the fault.
        const Carattere c = LeggiCarattere(campo("carattere", e.carattere));
        if (c.valido && !sue.empty()) {
            const QString faccia = FacciaDi(c.famiglia, c.grassetto);
            std::vector<const ParolaStampata*> nelCarattere;
            for (const ParolaStampata* w : sue)
                if (NomeFaccia(w->carattere) == faccia && std::abs(w->punti - c.punti) <= 0.34 && w->grassetto == c.grassetto)
                    nelCarattere.push_back(w);
            if (nelCarattere.empty()) {
                QStringList diversi;
                for (const ParolaStampata* w : sue)
                    if (diversi.size() < 4)
                        diversi << QStringLiteral("\"%1\" in %2 %3 (p. %4)")
                                       .arg(w->parola.testo, w->carattere.isEmpty() ? QStringLiteral("?") : w->carattere)
                                       .arg(w->punti, 0, 'f', 1)
                                       .arg(w->parola.pagina);
                guasto(e, QStringLiteral("non in %1 (%2): ").arg(e.carattere, faccia) + diversi.join(QStringLiteral(", ")));
                continue;
            }
            sue.swap(nelCarattere);
        }
        if (campo("pagine", e.pagine) == QLatin1String("-")) {
            // Printed nowhere.
            if (!sue.empty()) guasto(e, QStringLiteral("\"%1\" stampata (p. %2)").arg(sue[0]->parola.testo).arg(sue[0]->parola.pagina));
            continue;
        }
        if (sue.empty()) {
            guasto(e, QStringLiteral("nessuna parola \"%1\"").arg(e.parole));
            continue;
        }
        // Across the page: where every word starts; with ">" where each line of the element
        // starts (its first word there); with "<" where each line that holds a word of the
        // element starts (the first word of the line, whatever it is).
        QString x = campo("x", e.x);
        if (x.startsWith(QLatin1Char('<'))) {
            x = x.mid(1);
            std::vector<const ParolaStampata*> inizi;
            for (const ParolaStampata* w : sue) {
                const ParolaStampata* primo = w;
                for (const ParolaStampata& v : parole)
                    if (v.parola.pagina == w->parola.pagina && std::abs(v.parola.box.top() - w->parola.box.top()) < 0.6 &&
                        v.parola.box.left() < primo->parola.box.left())
                        primo = &v;
                if (std::find(inizi.begin(), inizi.end(), primo) == inizi.end()) inizi.push_back(primo);
            }
            sue.swap(inizi);
        }
        if (x.startsWith(QLatin1Char('>'))) {
            x = x.mid(1);
            std::map<std::pair<int, long>, const ParolaStampata*> prime;
            for (const ParolaStampata* w : sue) {
                const std::pair<int, long> linea{w->parola.pagina, std::lround(w->parola.box.top() * 4)};
                auto& p = prime[linea];
                if (!p || w->parola.box.left() < p->parola.box.left()) p = w;
            }
            std::vector<const ParolaStampata*> inizi;
            for (const auto& [linea, w] : prime) inizi.push_back(w);
            sue.swap(inizi);
            std::sort(sue.begin(), sue.end(), [](auto* a, auto* b) {
                return a->parola.pagina != b->parola.pagina ? a->parola.pagina < b->parola.pagina : a->parola.box.top() < b->parola.box.top();
            });
        }
        if (!x.isEmpty()) {
            std::vector<double> attese;
            for (const QString& v : x.split(QLatin1Char(' '), Qt::SkipEmptyParts)) attese.push_back(v.toDouble());
            std::vector<bool> vista(attese.size(), false);
            QStringList fuori;
            for (const ParolaStampata* w : sue) {
                const double tw = (w->parola.box.left() - MarginePunti) * 20;
                bool trovata = false;
                for (std::size_t k = 0; k < attese.size(); ++k)
                    if (std::abs(tw - attese[k]) <= TolleranzaTwips) {
                        vista[k] = true;
                        trovata = true;
                    }
                if (!trovata && fuori.size() < 6)
                    fuori << QStringLiteral("\"%1\" a x %2 (p. %3)").arg(w->parola.testo).arg(std::lround(tw)).arg(w->parola.pagina);
            }
            if (!fuori.isEmpty()) guasto(e, fuori.join(QStringLiteral(", ")));
            QStringList mancanti;
            for (std::size_t k = 0; k < attese.size(); ++k)
                if (!vista[k]) mancanti << QString::number(attese[k]);
            if (!mancanti.isEmpty()) guasto(e, QStringLiteral("nessuna parola a x ") + mancanti.join(QStringLiteral(", ")));
        }
        // The pages that carry it.
        const QString suePagine = campo("pagine", e.pagine);
        std::set<int> viste;
        for (const ParolaStampata* w : sue) viste.insert(w->parola.pagina);
        if (!suePagine.isEmpty() && viste != LeggiPagine(suePagine, pagine))
            guasto(e, QStringLiteral("sulle pagine %1").arg(Elenco(viste)));
        // Its lines, page by page.
        const QString righe = campo("righe", e.righe);
        if (!righe.isEmpty()) {
            std::map<int, std::set<long>> linee;
            for (const ParolaStampata* w : sue) linee[w->parola.pagina].insert(std::lround(w->parola.box.top() * 4));
            QStringList contate;
            for (int k = 1; k <= pagine; ++k)
                if (linee.count(k)) contate << QString::number(linee[k].size());
            if (contate.join(QLatin1Char(' ')) != righe.simplified())
                guasto(e, QStringLiteral("righe per pagina %1").arg(contate.join(QLatin1Char(' '))));
        }
    }

    // As a reader reads it.
    auto lettura = [&](const char* cosa, const QStringList& l) {
        if (!l.isEmpty())
            esito << QStringLiteral("lettura: %1 (%2): %3").arg(QString::fromUtf8(cosa)).arg(l.size()).arg(l.mid(0, 8).join(QStringLiteral("; ")));
    };
    lettura("parole una sull'altra", ParoleSovrapposte(paroleLette));
    lettura("parole che si toccano", ParoleAccostate(paroleLette));
    lettura("righe più vicine dell'altezza del loro carattere", RigheRavvicinate(paroleLette));
    if (!fatta.disegnati.empty()) lettura("testi che non si leggono come stampati", TestiNonLetti(paroleLette, fatta.disegnati));
    if (!fatta.testi.isEmpty()) lettura("parole mai stampate", ParoleNonStampate(paroleLette, fatta.testi));
    if (fatta.griglia && fatta.griglia->righeFisse > 0 && fatta.griglia->righe > fatta.griglia->righeFisse) {
        bool letta = false;
        lettura("valori della griglia fuori posto", ValoriFuoriIntestazione(fatta.disegnati, *fatta.griglia, &letta));
        if (!letta) esito << QStringLiteral("lettura: nessuna pagina con le intestazioni di colonna della griglia");
    }
    return esito;
}

}  // namespace qntestui
