// The controls' table: reading its files, finding each control, comparing it (ControlliAttesi.h).

#include "ControlliAttesi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtMath>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <vector>

#include "PercorsiProva.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/PulsanteACapo.h"

namespace qntestui {

// "\"a\" \"b\"" -> {a, b}; "\"1\"..\"90\"" -> {1, ..., 90}. Nothing when the field is not a
// list of quoted texts.
std::optional<QStringList> Citazioni(const QString& campo) {
    QStringList l;
    int i = 0;
    const int n = int(campo.size());
    while (i < n) {
        if (campo[i].isSpace()) {
            ++i;
            continue;
        }
        if (campo[i] == QLatin1Char('.') && campo.mid(i, 2) == QLatin1String("..")) {
            // A range between the last text and the next one, both numbers.
            i += 2;
            if (i >= n || campo[i] != QLatin1Char('"') || l.isEmpty()) return std::nullopt;
            const int fine = int(campo.indexOf(QLatin1Char('"'), i + 1));
            if (fine < 0) return std::nullopt;
            bool ok1 = false, ok2 = false;
            const int da = l.last().toInt(&ok1), a = campo.mid(i + 1, fine - i - 1).toInt(&ok2);
            if (!ok1 || !ok2 || a < da) return std::nullopt;
            for (int k = da + 1; k <= a; ++k) l << QString::number(k);
            i = fine + 1;
            continue;
        }
        if (campo[i] != QLatin1Char('"')) return std::nullopt;
        // The text ends at the quote that closes it: one followed by a blank, "..", or the end.
        int fine = -1;
        for (int k = i + 1; k < n; ++k)
            if (campo[k] == QLatin1Char('"') &&
                (k + 1 == n || campo[k + 1].isSpace() || campo.mid(k + 1, 2) == QLatin1String(".."))) {
                fine = k;
                break;
            }
        if (fine < 0) return std::nullopt;
        l << campo.mid(i + 1, fine - i - 1);
        i = fine + 1;
    }
    return l;
}

std::optional<QString> UnaCitazione(const QString& campo, bool* ok) {
    *ok = true;
    if (campo.isEmpty()) return std::nullopt;
    if (campo.size() >= 2 && campo.startsWith(QLatin1Char('"')) && campo.endsWith(QLatin1Char('"')))
        return campo.mid(1, campo.size() - 2);
    *ok = false;
    return std::nullopt;
}

std::optional<PostoTwips> LeggiPosto(const QString& campo, bool* ok) {
    *ok = true;
    if (campo.isEmpty()) return std::nullopt;
    const QStringList p = campo.split(QLatin1Char(','));
    if (p.size() != 4) {
        *ok = false;
        return std::nullopt;
    }
    PostoTwips r;
    for (int i = 0; i < 4; ++i) {
        const QString v = p[i].trimmed();
        if (v == QLatin1String("-")) continue;
        bool n = false;
        const int x = v.toInt(&n);
        if (!n) {
            *ok = false;
            return std::nullopt;
        }
        r.v[i] = x;
    }
    return r;
}

std::optional<CarattereAtteso> LeggiCarattere(const QString& campo, bool* ok) {
    *ok = true;
    if (campo.isEmpty()) return std::nullopt;
    QStringList parole = campo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    CarattereAtteso c;
    while (!parole.isEmpty()) {
        const QString u = parole.last();
        if (u == QLatin1String("b")) c.grassetto = true;
        else if (u == QLatin1String("i")) c.corsivo = true;
        else if (u == QLatin1String("u")) c.sottolineato = true;
        else break;
        parole.removeLast();
    }
    if (!parole.isEmpty()) {
        bool n = false;
        const double p = parole.last().toDouble(&n);
        if (n) {
            c.punti = p;
            parole.removeLast();
        }
    }
    // A family left out, or "-", is unsaid: "9.75 b", "b"; "-" alone says only that the
    // text is neither bold, italic nor underlined.
    c.famiglia = parole.join(QLatin1Char(' '));
    if (c.famiglia == QLatin1String("-")) c.famiglia.clear();
    else if (c.famiglia.startsWith(QLatin1String("- "))) *ok = false;
    return c;
}

std::optional<ColoreAtteso> LeggiColore(const QString& v, bool* ok) {
    *ok = true;
    const QStringList p = v.split(QLatin1Char(','));
    if (p.size() == 3) {
        int c[3];
        for (int i = 0; i < 3; ++i) {
            bool n = false;
            c[i] = p[i].trimmed().toInt(&n);
            if (!n || c[i] < 0 || c[i] > 255) {
                *ok = false;
                return std::nullopt;
            }
        }
        return ColoreAtteso{QColor(c[0], c[1], c[2]), {}};
    }
    static const QStringList ruoli = {QStringLiteral("Window"), QStringLiteral("WindowText"), QStringLiteral("Base"),
                                      QStringLiteral("Text"), QStringLiteral("Button"), QStringLiteral("ButtonText"),
                                      QStringLiteral("Highlight"), QStringLiteral("HighlightedText"),
                                      QStringLiteral("ToolTipBase"), QStringLiteral("ToolTipText"),
                                      QStringLiteral("Light"), QStringLiteral("Midlight"), QStringLiteral("Dark"), QStringLiteral("Mid"),
                                      QStringLiteral("Shadow")};
    if (ruoli.contains(v)) return ColoreAtteso{std::nullopt, v};
    *ok = false;
    return std::nullopt;
}

QColor Atteso(const ColoreAtteso& c, const QWidget* w) {
    if (c.valore) return *c.valore;
    const auto ruolo = QPalette::ColorRole(
        QMetaEnum::fromType<QPalette::ColorRole>().keyToValue(c.ruolo.toLatin1().constData()));
    // The system's colour: the application's palette, as the control would have it untouched.
    return QApplication::palette(w).color(QPalette::Active, ruolo);
}

namespace {

constexpr int Tolleranza = 2;  // pixels
// How far a control grown for its own text may pass what that text needs, measured here to
// the pixel: one pixel of rounding.
constexpr int ScartoMisura = 1;  // pixels

QString Cartella() { return QString::fromUtf8(PercorsoControlli()); }

bool LeggiColori(const QString& campo, ControlloAtteso& r) {
    if (campo.isEmpty()) return true;
    for (const QString& parte : campo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int uguale = int(parte.indexOf(QLatin1Char('=')));
        if (uguale < 0) return false;
        const QString chi = parte.left(uguale);
        bool ok = false;
        auto c = LeggiColore(parte.mid(uguale + 1), &ok);
        if (!ok) return false;
        if (chi == QLatin1String("fondo")) r.fondo = c;
        else if (chi == QLatin1String("testo")) r.primoPiano = c;
        else return false;
    }
    return true;
}

// The kinds with no widget: a timer, a network connection, and a control the program does
// without.
bool NonWidget(const QString& tipo) { return tipo == QLatin1String("timer") || tipo == QLatin1String("rete"); }
bool SenzaOggetto(const QString& tipo) { return tipo == QLatin1String("nessuno"); }

// "Verdana 8.25 grassetto", as a row gives it ("-" for an unsaid family).
QString Descrivi(const CarattereAtteso& c) {
    QString s = c.famiglia.isEmpty() ? QStringLiteral("-") : c.famiglia;
    if (c.punti) s += QStringLiteral(" %1").arg(*c.punti);
    if (c.grassetto) s += QStringLiteral(" grassetto");
    if (c.corsivo) s += QStringLiteral(" corsivo");
    if (c.sottolineato) s += QStringLiteral(" sottolineato");
    return s;
}

// Reads one field of a row into `r`; false when it cannot be read.
bool Campo(const QString& campo, const QString& valore, ControlloAtteso& r) {
    bool ok = true;
    if (campo == QLatin1String("tipo")) {
        bool noto = false;
        for (const TipoControllo& t : TipiControllo()) noto = noto || valore == QLatin1String(t.tipo);
        if (!valore.isEmpty() && !noto) return false;
        r.tipo = valore;
    } else if (campo == QLatin1String("testo")) {
        r.testo = UnaCitazione(valore, &ok);
    } else if (campo == QLatin1String("voci")) {
        if (!valore.isEmpty()) {
            r.voci = Citazioni(valore);
            ok = r.voci.has_value();
        } else {
            r.voci.reset();
        }
    } else if (campo == QLatin1String("suggerimento")) {
        r.suggerimento = UnaCitazione(valore, &ok);
    } else if (campo == QLatin1String("carattere")) {
        r.carattere = LeggiCarattere(valore, &ok);
    } else if (campo == QLatin1String("colori")) {
        r.fondo.reset();
        r.primoPiano.reset();
        ok = LeggiColori(valore, r);
    } else if (campo == QLatin1String("posto")) {
        const auto p = LeggiPosto(valore, &ok);
        r.posto = p.value_or(PostoTwips{});
    } else if (campo == QLatin1String("adattato")) {
        r.adattato = LeggiPosto(valore, &ok);
    } else {
        return false;
    }
    return ok;
}

const char* const Colonne[] = {"controllo", "contenitore", "tipo", "testo", "voci", "suggerimento",
                               "carattere", "colori", "posto", "stato", "invece", "perché"};

void LeggiFile(const QString& percorso, FinestraControlli& f, QStringList* errori) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (errori) *errori << QStringLiteral("%1: non si legge").arg(percorso);
        return;
    }
    const QString tutto = QString::fromUtf8(file.readAll());
    int numero = 0;
    for (const QString& linea : tutto.split(QLatin1Char('\n'))) {
        ++numero;
        const QString l = linea.endsWith(QLatin1Char('\r')) ? linea.chopped(1) : linea;
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')) || l.startsWith(QLatin1String("controllo\t")))
            continue;
        QStringList c = l.split(QLatin1Char('\t'));
        auto errore = [&](const QString& cosa) {
            if (errori) *errori << QStringLiteral("%1:%2: %3").arg(QFileInfo(percorso).fileName()).arg(numero).arg(cosa);
        };
        if (c.size() > 12) {
            errore(QStringLiteral("%1 campi invece di 12").arg(c.size()));
            continue;
        }
        while (c.size() < 12) c << QString();
        for (QString& x : c) x = x.trimmed();
        ControlloAtteso r;
        r.file = QFileInfo(percorso).fileName();
        r.riga = numero;
        // The name, and the index of an array's item.
        static const QRegularExpression nomeIndice(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\s*\\((\\d+)\\))?$"));
        if (c[0] == QLatin1String("-")) {
        } else if (c[0] == QLatin1String("(finestra)")) {
            r.nome = c[0];
        } else if (const auto m = nomeIndice.match(c[0]); m.hasMatch()) {
            r.nome = m.captured(1);
            if (!m.captured(2).isEmpty()) r.indice = m.captured(2).toInt();
        } else {
            errore(QStringLiteral("nome \"%1\" non valido").arg(c[0]));
            continue;
        }
        r.contenitore = c[1];
        bool buona = true;
        for (int k : {2, 3, 4, 5, 6, 7, 8})
            if (!Campo(QString::fromUtf8(Colonne[k]), c[k], r)) {
                errore(QStringLiteral("campo %1 \"%2\" non valido").arg(QString::fromUtf8(Colonne[k]), c[k]));
                buona = false;
            }
        r.stato = c[9];
        r.invece = c[10];
        r.perche = c[11];
        if (!r.invece.isEmpty()) {
            if (r.perche.isEmpty()) {
                errore(QStringLiteral("\"invece\" senza il perché"));
                buona = false;
            }
            for (const QString& parte : r.invece.split(QStringLiteral(" ; "))) {
                if (parte.trimmed() == QLatin1String("regola")) {
                    r.regola = true;
                    continue;
                }
                if (parte.trimmed().startsWith(QLatin1String("serve=")) || parte.trimmed().startsWith(QStringLiteral("servirà="))) {
                    // serve="testo" | serve=Nome "testo" | serve=Nome(3) "testo" | serve=- "testo"
                    static const QRegularExpression serve(
                        QStringLiteral("^(?:serve|servirà)=(?:(-|[A-Za-z_][A-Za-z0-9_]*(?:\\(\\d+\\))?)\\s+)?(\"[^\"]*\")$"));
                    const auto m = serve.match(parte.trimmed());
                    bool ok = m.hasMatch();
                    const auto t = ok ? UnaCitazione(m.captured(2), &ok) : std::nullopt;
                    if (!ok || !t || t->isEmpty()) {
                        errore(QStringLiteral("\"serve\" non valido: %1").arg(parte));
                        buona = false;
                    } else {
                        r.servono << ControlloAtteso::Serve{m.captured(1), *t, parte.trimmed().startsWith(QStringLiteral("servirà="))};
                    }
                    continue;
                }
                const int uguale = int(parte.indexOf(QLatin1Char('=')));
                if (uguale < 0 || !Campo(parte.left(uguale).trimmed(), parte.mid(uguale + 1).trimmed(), r)) {
                    errore(QStringLiteral("\"invece\" non valido: %1").arg(parte));
                    buona = false;
                }
            }
        }
        if (r.tenutaPerITesti() && r.servono.isEmpty()) {
            errore(QStringLiteral("una riga tenuta per i testi adattati non dice quale testo chiede il posto"));
            buona = false;
        }
        if (r.regola && r.servono.isEmpty()) {
            errore(QStringLiteral("\"regola\" senza i testi che la chiedono"));
            buona = false;
        }
        if (r.nome.isEmpty() && (!r.testo || r.tipo.isEmpty())) {
            errore(QStringLiteral("un controllo senza nome vuole tipo e testo"));
            buona = false;
        }
        // Without an object nothing but its absence is compared: a text, a font, a colour or
        // a place on such a row would be read and never held against anything.
        if (SenzaOggetto(r.tipo) && (r.nome.isEmpty() || r.perche.isEmpty())) {
            errore(QStringLiteral("un controllo che il programma non ha vuole il nome e il perché"));
            buona = false;
        }
        if (SenzaOggetto(r.tipo) && (r.testo || r.voci || r.suggerimento || r.carattere || r.fondo || r.primoPiano ||
                                     !r.posto.vuoto() || r.adattato || !r.stato.isEmpty())) {
            errore(QStringLiteral("un controllo che il programma non ha non ha altro da confrontare"));
            buona = false;
        }
        if (buona) f.righe << r;
    }
}

bool DiTipo(const QObject* o, const QString& tipo) {
    for (const TipoControllo& t : TipiControllo())
        if (tipo == QLatin1String(t.tipo)) {
            for (const QString& c : t.classi)
                if (o->inherits(c.toLatin1().constData())) return true;
            return false;
        }
    return false;
}

// The text a control shows: its caption, its title, its text.
std::optional<QString> TestoDi(const QWidget* w, bool finestra) {
    if (finestra) return w->windowTitle();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w)) return d->text();
    return std::nullopt;
}

std::optional<QStringList> VociDi(const QWidget* w) {
    QStringList l;
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) l << t->tabText(i);
        return l;
    }
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) l << t->tabText(i);
        return l;
    }
    if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
        const auto* lista = qobject_cast<const QListView*>(w);
        const int colonna = lista ? lista->modelColumn() : 0;
        for (int i = 0; i < v->model()->rowCount(v->rootIndex()); ++i)
            l << v->model()->index(i, colonna, v->rootIndex()).data().toString();
        return l;
    }
    return std::nullopt;
}

QString Testo(const QStringList& l) {
    QStringList q;
    for (const QString& s : l) q << QLatin1Char('"') + s + QLatin1Char('"');
    if (q.size() > 12) return q.mid(0, 12).join(QLatin1Char(' ')) + QStringLiteral(" … (%1 voci)").arg(q.size());
    return q.join(QLatin1Char(' '));
}

QString Colore(const QColor& c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }

// Whether the button shows a picture: an icon that draws at the button's icon size, or a
// tool button's arrow.
bool MostraFigura(const QWidget* w) {
    if (auto* t = qobject_cast<const QToolButton*>(w); t && t->arrowType() != Qt::NoArrow) return true;
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && !b->iconSize().isEmpty() && !b->icon().pixmap(b->iconSize()).isNull();
}

// Whether `w` lies inside another window than `finestra` (a dialog it made).
bool InAltraFinestra(const QWidget* w, const QWidget* finestra) {
    for (const QWidget* p = w; p && p != finestra; p = p->parentWidget())
        if (p->isWindow()) return true;
    return false;
}

}  // namespace

bool ControlloAtteso::tenutaPerITesti() const {
    if (!adattato) return false;
    for (int i = 0; i < 4; ++i)
        if (adattato->v[i] && posto.v[i] && std::abs(qnui::px(*adattato->v[i]) - qnui::px(*posto.v[i])) > Tolleranza)
            return true;
    return false;
}

QString ControlloAtteso::chi() const {
    if (nome.isEmpty()) return QStringLiteral("%1 %2").arg(tipo, QLatin1Char('"') + testo.value_or(QString()) + QLatin1Char('"'));
    return indice ? QStringLiteral("%1(%2)").arg(nome).arg(*indice) : nome;
}

const QList<TipoControllo>& TipiControllo() {
    static const QList<TipoControllo> t = {
        {"pulsante", {QStringLiteral("QPushButton"), QStringLiteral("QToolButton"), QStringLiteral("qnui::PulsanteUrna")}},
        {"pulsante con figura", {QStringLiteral("QPushButton"), QStringLiteral("QToolButton")}},
        {"casella", {QStringLiteral("QCheckBox")}},
        {"opzione", {QStringLiteral("QRadioButton")}},
        {"etichetta", {QStringLiteral("QLabel")}},
        {"cornice", {QStringLiteral("QGroupBox"), QStringLiteral("QFrame")}},
        {"tendina", {QStringLiteral("QComboBox")}},
        {"lista", {QStringLiteral("QListWidget"), QStringLiteral("QListView"), QStringLiteral("QTreeWidget")}},
        {"testo", {QStringLiteral("QLineEdit"), QStringLiteral("QTextEdit"), QStringLiteral("QPlainTextEdit"),
                   QStringLiteral("QAbstractSpinBox"), QStringLiteral("qnui::VistaRighe")}},
        {"griglia", {QStringLiteral("qnui::FlexGrid"), QStringLiteral("QTableView")}},
        {"barra", {QStringLiteral("QScrollBar")}},
        {"cursore", {QStringLiteral("QSlider")}},
        {"avanzamento", {QStringLiteral("QProgressBar")}},
        {"schede", {QStringLiteral("QTabWidget"), QStringLiteral("QTabBar")}},
        {"immagine", {QStringLiteral("QLabel"), QStringLiteral("qnui::Figura"), QStringLiteral("QFrame")}},
        {"grafico", {QStringLiteral("QChartView"), QStringLiteral("qnui::GraficoBarre")}},
        {"data", {QStringLiteral("QDateTimeEdit"), QStringLiteral("QCalendarWidget")}},
        {"spin", {QStringLiteral("QAbstractSpinBox"), QStringLiteral("QScrollBar")}},
        {"albero", {QStringLiteral("QTreeView")}},
        {"barrastrumenti", {QStringLiteral("QToolBar")}},
        {"barrastato", {QStringLiteral("QStatusBar")}},
        {"contenitore", {QStringLiteral("QWidget")}},
        {"timer", {QStringLiteral("QTimer")}},
        {"rete", {QStringLiteral("QNetworkAccessManager"), QStringLiteral("QAbstractSocket")}},
        {"finestra", {QStringLiteral("QWidget")}},
        // A control of the design the program does without: no object of the window bears
        // its name, and the row says in "perché" what does its work.
        {"nessuno", {}},
    };
    return t;
}

QStringList FinestreConControlli() {
    QStringList l;
    for (const QFileInfo& i : QDir(Cartella()).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        l << i.completeBaseName();
    return l;
}

QList<FinestraControlli> LeggiControlli(QStringList* errori) {
    QList<FinestraControlli> l;
    for (const QString& nome : FinestreConControlli()) {
        FinestraControlli f;
        f.finestra = nome;
        LeggiFile(Cartella() + QLatin1Char('/') + nome + QStringLiteral(".tsv"), f, errori);
        l << f;
    }
    return l;
}

QWidget* TrovaContenitore(QWidget* finestra, const ControlloAtteso& r, QString* errore) {
    const QString& c = r.contenitore;
    if (c.isEmpty()) return finestra;
    // A page of a tab control ("SSTab1[1]", or "SSTab1{1}" for a page whose places count from
    // the tab control's corner).
    static const QRegularExpression pagina(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\[(\\d+)\\]|\\{(\\d+)\\})$"));
    if (const auto m = pagina.match(c); m.hasMatch()) {
        ControlloAtteso s;
        s.nome = m.captured(1);
        QWidget* t = TrovaControllo(finestra, s, errore);
        if (!t) return nullptr;
        auto* schede = qobject_cast<QTabWidget*>(t);
        const int k = (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toInt();
        if (!schede || k >= schede->count()) {
            *errore = QStringLiteral("il contenitore %1 non è una scheda").arg(c);
            return nullptr;
        }
        return schede->widget(k);
    }
    ControlloAtteso s;
    if (c.startsWith(QLatin1Char('"'))) {
        bool ok = false;
        s.testo = UnaCitazione(c, &ok);
        s.tipo = QStringLiteral("cornice");
    } else {
        static const QRegularExpression nomeIndice(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
        const auto m = nomeIndice.match(c);
        s.nome = m.captured(1);
        if (!m.captured(2).isEmpty()) s.indice = m.captured(2).toInt();
    }
    QString e;
    QWidget* w = TrovaControllo(finestra, s, &e);
    if (!w) *errore = QStringLiteral("contenitore %1: %2").arg(c, e);
    return w;
}

QWidget* OrigineDelPosto(QWidget* contenitore, const ControlloAtteso& r) {
    static const QRegularExpression dalleSchede(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\{\\d+\\}$"));
    if (!contenitore || !dalleSchede.match(r.contenitore).hasMatch()) return contenitore;
    for (QWidget* p = contenitore->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p); t && t->indexOf(contenitore) >= 0) return t;
    return contenitore;
}

QWidget* TrovaControllo(QWidget* finestra, const ControlloAtteso& r, QString* errore) {
    if (r.nome == QLatin1String("(finestra)")) return finestra;
    QList<QObject*> trovati;
    for (QObject* o : finestra->findChildren<QObject*>()) {
        if (auto* w = qobject_cast<QWidget*>(o); w && InAltraFinestra(w, finestra)) continue;
        if (!r.nome.isEmpty()) {
            if (o->objectName() != r.nome) continue;
            const QVariant i = o->property("indice");
            if (r.indice ? (!i.isValid() || i.toInt() != *r.indice) : i.isValid()) continue;
        } else {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || !DiTipo(w, r.tipo) || TestoDi(w, false) != r.testo) continue;
            if (!r.contenitore.isEmpty()) {
                QString e;
                QWidget* c = TrovaContenitore(finestra, r, &e);
                if (!c || !c->isAncestorOf(w)) continue;
            }
        }
        trovati << o;
    }
    if (trovati.size() == 1) {
        if (auto* w = qobject_cast<QWidget*>(trovati.front())) return w;
        *errore = QStringLiteral("non è un controllo");
        return nullptr;
    }
    *errore = trovati.isEmpty() ? QStringLiteral("manca") : QStringLiteral("%1 controlli con questo nome").arg(trovati.size());
    return nullptr;
}

QStringList ConfrontaControllo(QWidget* finestra, const ControlloAtteso& r, bool adattati) {
    QStringList g;
    auto guasto = [&](const QString& s) { g << QStringLiteral("%1: %2").arg(r.chi(), s); };
    // A timer or a connection is no widget, and a control the program does without is
    // nothing: only the presence and kind of the object of that name, or its absence.
    if (NonWidget(r.tipo) || SenzaOggetto(r.tipo)) {
        QObject* t = nullptr;
        int quanti = 0;
        for (QObject* o : finestra->findChildren<QObject*>())
            if (o->objectName() == r.nome && (!r.indice || o->property("indice") == *r.indice)) {
                t = o;
                ++quanti;
            }
        if (SenzaOggetto(r.tipo)) {
            if (t)
                guasto(QStringLiteral("il programma ne ha uno (%1): la riga dice che non c'è")
                           .arg(QString::fromLatin1(t->metaObject()->className())));
        } else if (quanti != 1) {
            guasto(quanti ? QStringLiteral("%1 oggetti con questo nome").arg(quanti) : QStringLiteral("manca"));
        } else if (!DiTipo(t, r.tipo)) {
            guasto(QStringLiteral("è un %1, non %2").arg(QString::fromLatin1(t->metaObject()->className()), r.tipo));
        }
        return g;
    }
    QString errore;
    QWidget* w = TrovaControllo(finestra, r, &errore);
    if (!w) {
        guasto(errore);
        return g;
    }
    const bool laFinestra = r.nome == QLatin1String("(finestra)");
    if (!r.tipo.isEmpty() && !DiTipo(w, r.tipo))
        guasto(QStringLiteral("è un %1, non %2").arg(QString::fromLatin1(w->metaObject()->className()), r.tipo));
    else if (r.tipo == QLatin1String("pulsante con figura") && !MostraFigura(w))
        guasto(QStringLiteral("non mostra una figura"));
    if (r.testo) {
        const auto t = TestoDi(w, laFinestra);
        if (!t) guasto(QStringLiteral("non ha un testo (%1 atteso)").arg(*r.testo));
        else if (*t != *r.testo) guasto(QStringLiteral("testo \"%1\" invece di \"%2\"").arg(*t, *r.testo));
    }
    if (r.voci) {
        const auto v = VociDi(w);
        if (!v) guasto(QStringLiteral("non ha voci"));
        else if (*v != *r.voci) guasto(QStringLiteral("voci %1 invece di %2").arg(Testo(*v), Testo(*r.voci)));
    }
    if (r.suggerimento && w->toolTip() != *r.suggerimento)
        guasto(QStringLiteral("suggerimento \"%1\" invece di \"%2\"").arg(w->toolTip(), *r.suggerimento));
    w->ensurePolished();
    if (r.carattere) {
        // A tab control's font is its captions': the tab bar's.
        const auto* schede = qobject_cast<const QTabWidget*>(w);
        const QFont f = schede ? schede->tabBar()->font() : w->font();
        const CarattereAtteso& c = *r.carattere;
        QStringList d;
        if (!c.famiglia.isEmpty() && f.family().compare(c.famiglia, Qt::CaseInsensitive) != 0)
            d << QStringLiteral("\"%1\"").arg(f.family());
        if (c.punti && std::abs(f.pointSizeF() - *c.punti) > 0.3) d << QStringLiteral("%1 punti").arg(f.pointSizeF());
        if (f.bold() != c.grassetto) d << QString::fromLatin1(f.bold() ? "grassetto" : "non grassetto");
        if (f.italic() != c.corsivo) d << QString::fromLatin1(f.italic() ? "corsivo" : "non corsivo");
        if (f.underline() != c.sottolineato) d << QString::fromLatin1(f.underline() ? "sottolineato" : "non sottolineato");
        if (!d.isEmpty())
            guasto(QStringLiteral("carattere %1 invece di \"%2\"").arg(d.join(QStringLiteral(", ")), Descrivi(c)));
    }
    // The colours as the control paints them: its background and its text.
    const QWidget* colorato = w;
    if (auto* v = qobject_cast<const QAbstractScrollArea*>(w); v && v->viewport()) colorato = v->viewport();
    // A drop-down list paints its field as a button, or as a text box when it takes typing.
    QPalette::ColorRole ruoloFondo = colorato->backgroundRole();
    if (auto* c = qobject_cast<const QComboBox*>(w)) ruoloFondo = c->isEditable() ? QPalette::Base : QPalette::Button;
    if (r.fondo) {
        const QColor c = colorato->palette().color(ruoloFondo), a = Atteso(*r.fondo, w);
        if (c.rgb() != a.rgb()) guasto(QStringLiteral("fondo %1 invece di %2").arg(Colore(c), Colore(a)));
    }
    if (r.primoPiano) {
        // A view that paints its area as a text field writes its text in the text colour.
        const QPalette::ColorRole ruoloTesto =
            colorato != w && ruoloFondo == QPalette::Base ? QPalette::Text : w->foregroundRole();
        const QColor c = colorato->palette().color(ruoloTesto), a = Atteso(*r.primoPiano, w);
        if (c.rgb() != a.rgb()) guasto(QStringLiteral("testo %1 invece di %2").arg(Colore(c), Colore(a)));
    }
    // The place inside the container.
    const PostoTwips& p = adattati && r.adattato ? *r.adattato : r.posto;
    if (!p.vuoto() && !laFinestra) {
        QString e;
        QWidget* c = TrovaContenitore(finestra, r, &e);
        if (!c) {
            guasto(e);
        } else if (!c->isAncestorOf(w)) {
            guasto(QStringLiteral("non sta in %1").arg(r.contenitore.isEmpty() ? QStringLiteral("la finestra") : r.contenitore));
        } else {
            const QPoint o = w->mapTo(OrigineDelPosto(c, r), QPoint(0, 0));
            const int reale[4] = {o.x(), o.y(), w->width(), w->height()};
            bool diverso = false;
            QStringList atteso;
            for (int i = 0; i < 4; ++i) {
                if (!p.v[i]) {
                    atteso << QStringLiteral("-");
                    continue;
                }
                const int v = qnui::px(*p.v[i]);
                atteso << QString::number(v);
                diverso = diverso || std::abs(reale[i] - v) > Tolleranza;
            }
            if (diverso)
                guasto(QStringLiteral("%1 a %2,%3 %4x%5 px invece di %6 (%7 twips)")
                           .arg(QString::fromLatin1(adattati ? "con i testi adattati" : "senza testi adattati"))
                           .arg(reale[0]).arg(reale[1]).arg(reale[2]).arg(reale[3])
                           .arg(atteso.join(QLatin1Char(',')),
                                QStringLiteral("%1,%2,%3,%4")
                                    .arg(p.v[0] ? QString::number(*p.v[0]) : QStringLiteral("-"),
                                         p.v[1] ? QString::number(*p.v[1]) : QStringLiteral("-"),
                                         p.v[2] ? QString::number(*p.v[2]) : QStringLiteral("-"),
                                         p.v[3] ? QString::number(*p.v[3]) : QStringLiteral("-"))));
        }
    }
    return g;
}

namespace {

// Every text `w` shows: its caption or text, its items, a list's lines, a grid's cells.
QStringList TestiMostrati(const QWidget* w) {
    QStringList t;
    if (auto x = TestoDi(w, false)) t << x->split(QLatin1Char('\n'));
    if (auto v = VociDi(w)) t << *v;
    if (auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    if (auto* g = qobject_cast<const qnui::FlexGrid*>(w))
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) t << g->TextMatrix(r, c);
    return t;
}

// A grid's width with each column as wide as the window gave it, before its texts widened
// it: its frame, its columns and its scroll bar.
int LarghezzaData(const qnui::FlexGrid* g) {
    int l = 2 * g->frameWidth();
    for (int c = 0; c < g->cols(); ++c) l += g->colWidth(c) > 0 ? g->larghezzaData(c) : 0;
    if (g->verticalScrollBar()->isVisibleTo(g)) l += g->verticalScrollBar()->width();
    return l;
}

// The pixels the longest line of `testo` covers across in `m`'s font.
int LarghezzaRighe(const QFontMetrics& m, const QString& testo) {
    int l = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n'))) l = std::max(l, m.size(Qt::TextShowMnemonic, riga).width());
    return l;
}

// What `testo` needs in the control `w`, measured here from the font and from what the style
// says it draws around a text in that kind of control, never with the program's own measure
// (a fault there would hide itself): a label's frame, margins and indent; a button's bevel and
// margin (and its icon); the indicator and spacing before a check box's or an option's caption;
// a combo box's frame and arrow around its field; a list's frame, its lines' margins and its
// scroll bar; a frame's title with the style's indent on both sides. A grid needs, before the
// text's cell, its columns as wide as the window gave them, then the cell's text with its
// margins, its frame and its scroll bar. Along a side the text does not decide (a frame's or a
// list's height, a grid's rows, a word-wrapped label's width) it asks for nothing.
// Nothing for a control that is not measured by its text.
std::optional<QSize> BisognoDelTesto(const QWidget* w, const QString& testo) {
    w->ensurePolished();  // a style sheet may change the font
    const QStyle* stile = w->style();
    const QFontMetrics m = w->fontMetrics();
    const auto metrica = [&](QStyle::PixelMetric p) { return stile->pixelMetric(p, nullptr, w); };
    if (auto* g = qobject_cast<const qnui::FlexGrid*>(w)) {
        // What the text of cell (r, c) needs across: in the cell's font, the longest word of
        // a grid that wraps its texts, with the style's margins (a heading's may be narrower).
        const int margineDati = 2 * (metrica(QStyle::PM_FocusFrameHMargin) + 1);
        const auto cella = [&](int r, int c, const QString& t) {
            const QVariant carattere = g->model()->index(r, c).data(Qt::FontRole);
            const QFontMetrics mc(carattere.isValid() ? carattere.value<QFont>() : g->font());
            int l = 0;
            if (g->wordWrap())
                for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    l = std::max(l, LarghezzaRighe(mc, p));
            else
                l = LarghezzaRighe(mc, t);
            const bool testata = r < g->fixedRows() || c < g->fixedCols() || g->marginiStretti();
            return l + (testata ? 2 * qnui::FlexGrid::MargineMinimoIntestazione : margineDati);
        };
        // The columns before it as wide as the window gave them, or as their own texts make them.
        std::vector<int> colonne(std::size_t(g->cols()), -1);
        const auto colonna = [&](int c) {
            int& l = colonne[std::size_t(c)];
            if (l < 0) {
                l = g->colWidth(c) > 0 ? g->larghezzaData(c) : 0;
                if (l > 0)
                    for (int r = 0; r < g->rows(); ++r)
                        if (const QString t = g->TextMatrix(r, c); !t.isEmpty()) l = std::max(l, cella(r, c, t));
            }
            return l;
        };
        // Down, where the grid shows all its rows, the rows before the text's as the grid shows
        // them (it keeps no height given apart from the one shown) and the text's own row as
        // high as a line of its font with the style's margins above and below.
        const bool scorre = g->verticalScrollBar()->isVisibleTo(g) || g->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        const int margineRiga = 2 * metrica(QStyle::PM_FocusFrameVMargin);
        const auto riga = [&](int r, int c) {
            const QVariant carattere = g->model()->index(r, c).data(Qt::FontRole);
            return QFontMetrics(carattere.isValid() ? carattere.value<QFont>() : g->font()).height() + margineRiga;
        };
        int serve = 0, alto = 0;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                if (g->TextMatrix(r, c) != testo) continue;
                int l = cella(r, c, testo);
                for (int k = 0; k < c; ++k) l += colonna(k);
                serve = std::max(serve, l);
                if (!scorre) {
                    int a = 0;
                    for (int k = 0; k < r; ++k) a += g->rowHeight(k);
                    alto = std::max(alto, a + riga(r, c));
                }
            }
        serve += 2 * g->frameWidth();
        if (g->verticalScrollBar()->isVisibleTo(g)) serve += g->verticalScrollBar()->width();
        if (alto > 0) {
            alto += 2 * g->frameWidth();
            if (g->horizontalScrollBar()->isVisibleTo(g)) alto += g->horizontalScrollBar()->height();
        }
        return QSize(serve, alto);
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QSize attorno = l->size() - l->contentsRect().size() + QSize(2 * l->margin(), 2 * l->margin());
        if (l->wordWrap()) return QSize(0, l->heightForWidth(l->width()));
        QSize t;
        if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(testo)) {
            QTextDocument d;
            d.setDefaultFont(l->font());
            d.setDocumentMargin(0);
            d.setHtml(testo);
            t = QSize(qCeil(d.idealWidth()), qCeil(d.size().height()));
        } else {
            t = QSize(LarghezzaRighe(m, testo), int(testo.count(QLatin1Char('\n')) + 1) * m.height());
        }
        // A framed label with no indent set indents its text by half an x.
        const int rientro = l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? m.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
        return t + attorno + QSize(rientro, 0);
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = testo;
        if (b->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        if (qobject_cast<const qnui::PulsanteACapo*>(w)) {
            // A caption that wraps: its longest word across the contents the style leaves
            // inside the bevel, and the lines it takes there down.
            const QSize attorno = b->size() - stile->subElementRect(QStyle::SE_PushButtonContents, &o, b).size();
            int parola = 0;
            for (const QString& p : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                parola = std::max(parola, m.horizontalAdvance(p));
            const int largo = std::max(b->width() - attorno.width(), parola);
            const int alto = m.boundingRect(QRect(0, 0, largo, 100000), Qt::AlignCenter | Qt::TextWordWrap, testo).height();
            return QSize(parola, alto) + attorno;
        }
        QSize t = m.size(Qt::TextShowMnemonic, testo);
        if (!b->icon().isNull()) {
            t.rwidth() += b->iconSize().width() + 4;
            t.setHeight(std::max(t.height(), b->iconSize().height()));
        }
        // The bevel on each side; across, the style's margin too.
        const int bordo = 2 * metrica(QStyle::PM_DefaultFrameWidth);
        int largo = t.width() + metrica(QStyle::PM_ButtonMargin) + bordo;
        if (b->isDefault() || b->autoDefault()) largo += 2 * metrica(QStyle::PM_ButtonDefaultIndicator);
        return QSize(largo, t.height() + bordo);
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        // The style's indicator, spacing and label margins before and around the caption; a
        // style that etches a disabled caption draws it one pixel further across.
        QStyleOptionButton o;
        o.initFrom(w);
        o.text = testo;
        const bool casella = qobject_cast<const QCheckBox*>(w);
        QSize t = m.size(Qt::TextShowMnemonic, testo);
        if (stile->styleHint(QStyle::SH_EtchDisabledText, &o, w)) t.rwidth() += 1;
        const QSize s = stile->sizeFromContents(casella ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &o, t, w);
        return QSize(s.width(), m.height());
    }
    if (auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable()) {
        // Across, the text with what the style puts around a combo box's text (its margins,
        // frame and arrow); down, the text with what the style leaves around the field.
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        o.frame = c->hasFrame();
        o.currentText = testo;
        const int largo = stile->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(m.horizontalAdvance(testo), m.height()), c).width();
        const QRect campo = stile->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        return QSize(largo, m.height() + c->height() - campo.height());
    }
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        // A list whose lines scroll sideways inside it needs no room for them.
        if (qnui::HaRigheScorrevoli(l)) return QSize(0, 0);
        int largo = m.horizontalAdvance(testo) + 2 * (metrica(QStyle::PM_FocusFrameHMargin) + 1) + 2 * l->frameWidth();
        if (l->verticalScrollBar()->isVisibleTo(l) || l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            largo += l->verticalScrollBar()->sizeHint().width();
        return QSize(largo, 0);
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title alone, as the style places it: the indent before it, the text, as much after it.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = testo;
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titolo = stile->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return QSize(2 * std::max(0, titolo.left()) + m.size(Qt::TextShowMnemonic, testo).width(), m.height());
    }
    return std::nullopt;
}

// The row of `tutte` that `chi` names ("Option1(1)", or "-" with the caption `testo`).
const ControlloAtteso* RigaDi(const QString& chi, const QString& testo, const QList<ControlloAtteso>& tutte) {
    static const QRegularExpression nomeIndice(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
    const auto m = nomeIndice.match(chi);
    for (const ControlloAtteso& r : tutte) {
        if (chi == QLatin1String("-")) {
            if (r.nome.isEmpty() && r.testo == testo) return &r;
        } else if (m.hasMatch() && r.nome == m.captured(1) &&
                   (m.captured(2).isEmpty() ? !r.indice : r.indice && *r.indice == m.captured(2).toInt())) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

QString ChiaveSenzaTesti(const ControlloAtteso& r) { return r.stato + QLatin1Char('|') + r.chi() + QLatin1Char('|') + r.contenitore; }

std::optional<QRect> PostoNelContenitore(QWidget* finestra, const ControlloAtteso& r) {
    QString e;
    QWidget* w = TrovaControllo(finestra, r, &e);
    QWidget* c = w ? TrovaContenitore(finestra, r, &e) : nullptr;
    if (!w || !c || (c != w && !c->isAncestorOf(w))) return std::nullopt;
    return QRect(c == w ? QPoint(0, 0) : w->mapTo(OrigineDelPosto(c, r), QPoint(0, 0)), w->size());
}

QStringList ControllaRagione(QWidget* finestra, const ControlloAtteso& r, const QList<ControlloAtteso>& tutte,
                             const QHash<QString, QRect>& senzaTesti) {
    QStringList g;
    if (!r.tenutaPerITesti()) return g;
    auto guasto = [&](const QString& s) { g << QStringLiteral("%1: %2").arg(r.chi(), s); };
    QString errore;
    QWidget* questo = TrovaControllo(finestra, r, &errore);
    const auto qui = PostoNelContenitore(finestra, r);
    if (!questo || !qui) return g;  // the comparison of the place says it
    // What the texts lack at their controls' design sizes, across and down: this control's own
    // text asks for its size, the texts of the controls inside it grow it by what they lack,
    // and those of the controls before it (or of the frame over it) move it by as much.
    int dentroL = 0, dentroA = 0, fuoriL = 0, fuoriA = 0;
    bool proprio = false;
    int serveL = 0, serveA = 0;
    for (const ControlloAtteso::Serve& s : r.servono) {
        const ControlloAtteso* riga = s.chi.isEmpty() ? &r : RigaDi(s.chi, s.testo, tutte);
        if (!riga) {
            guasto(QStringLiteral("serve: %1 non ha una riga").arg(s.chi));
            continue;
        }
        QWidget* w = s.chi.isEmpty() ? questo : TrovaControllo(finestra, *riga, &errore);
        if (!w) {
            guasto(QStringLiteral("serve: %1 %2").arg(s.chi, errore));
            continue;
        }
        // Only a control that is measured by its text can ask for room for it.
        const auto bisogno = BisognoDelTesto(w, s.testo);
        if (!bisogno) {
            guasto(QStringLiteral("serve: %1 non si misura per un testo").arg(riga->chi()));
            continue;
        }
        if (!s.poi && !TestiMostrati(w).contains(s.testo)) {
            guasto(QStringLiteral("serve: \"%1\" non è un testo di %2").arg(s.testo, riga->chi()));
            continue;
        }
        const QSize serve = *bisogno;
        // A grid widens its columns to its texts even with no text fitted: drawn, it is as wide
        // as the window gave its columns.
        QRect senza = senzaTesti.value(ChiaveSenzaTesti(*riga), QRect(QPoint(), w->size()));
        if (auto* griglia = qobject_cast<const qnui::FlexGrid*>(w)) senza.setWidth(LarghezzaData(griglia));
        const int disegnoL = riga->posto.v[2] ? qnui::px(*riga->posto.v[2]) : senza.width();
        const int disegnoA = riga->posto.v[3] ? qnui::px(*riga->posto.v[3]) : senza.height();
        const int l = std::max(0, serve.width() - disegnoL);
        int a = std::max(0, serve.height() - disegnoA);
        // A frame's title over a control inside it: it asks for room down to where the
        // title ends, or where the style begins the frame's contents below it, below the top
        // the design gives that control.
        if (auto* cornice = qobject_cast<const QGroupBox*>(w); cornice && cornice != questo && cornice->isAncestorOf(questo) &&
                                                             r.posto.v[1] && s.testo == cornice->title()) {
            QStyleOptionGroupBox o;
            o.initFrom(cornice);
            o.text = cornice->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QStyle* st = cornice->style();
            const int fine = std::max(st->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, cornice).bottom() + 1,
                                      st->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxContents, cornice).top());
            a = std::max(a, fine - qnui::px(*r.posto.v[1]));
        }
        if (l == 0 && a == 0)
            guasto(QStringLiteral("serve: \"%1\" in %2 chiede %3x%4 px, e il disegno gliene dà %5x%6: non sarebbe tagliato")
                       .arg(s.testo, riga->chi()).arg(serve.width()).arg(serve.height()).arg(disegnoL).arg(disegnoA));
        // Another control whose size its rule sets (its row says "regola"): it moves and grows
        // what stands past it by as much as it grew.
        int crescitaL = l, crescitaA = a;
        if (riga != &r && riga->regola) {
            crescitaL = std::max(l, w->width() - disegnoL);
            crescitaA = std::max(a, w->height() - disegnoA);
        }
        if (w == questo) {
            proprio = true;
            serveL = std::max(serveL, serve.width());
            serveA = std::max(serveA, serve.height());
        } else if (questo->isAncestorOf(w)) {
            dentroL += crescitaL;
            dentroA += crescitaA;
        } else {
            fuoriL += crescitaL;
            fuoriA += crescitaA;
        }
    }
    if (!g.isEmpty()) return g;
    // No farther from where the design puts it than the texts before it push it.
    QRect senza = senzaTesti.value(ChiaveSenzaTesti(r), *qui);
    if (auto* griglia = qobject_cast<const qnui::FlexGrid*>(questo)) senza.setWidth(LarghezzaData(griglia));
    if (r.nome != QLatin1String("(finestra)")) {
        const int dx = qui->x() - (r.posto.v[0] ? qnui::px(*r.posto.v[0]) : senza.x());
        const int dy = qui->y() - (r.posto.v[1] ? qnui::px(*r.posto.v[1]) : senza.y());
        if (std::abs(dx) > fuoriL + Tolleranza || std::abs(dy) > fuoriA + Tolleranza)
            guasto(QStringLiteral("spostato di %1,%2 px, dove i testi che lo spingono ne chiedono al più %3,%4")
                       .arg(dx).arg(dy).arg(fuoriL).arg(fuoriA));
    }
    if (r.regola) return g;
    // No larger than the texts ask: one that names its own text, that text or its design size
    // with what the texts inside it lack; one grown with the others, its design size with what
    // they all lack.
    const int disegnoL = r.posto.v[2] ? qnui::px(*r.posto.v[2]) : senza.width();
    const int disegnoA = r.posto.v[3] ? qnui::px(*r.posto.v[3]) : senza.height();
    const int finoL = proprio ? std::max(disegnoL + dentroL, serveL) : disegnoL + dentroL + fuoriL;
    const int finoA = proprio ? std::max(disegnoA + dentroA, serveA) : disegnoA + dentroA + fuoriA;
    // One grown for its own text is measured to the pixel where that text decides, and along
    // a side where no text it names asks for room (there it keeps its design size); the
    // others keep the places' slack, where the texts' needs add up on a design size in twips.
    const int scartoL = proprio && (serveL >= disegnoL + dentroL || dentroL + fuoriL == 0) ? ScartoMisura : Tolleranza;
    const int scartoA = proprio && (serveA >= disegnoA + dentroA || dentroA + fuoriA == 0) ? ScartoMisura : Tolleranza;
    if (questo->width() > finoL + scartoL || questo->height() > finoA + scartoA)
        guasto(QStringLiteral("%1x%2 px, dove i testi che chiede ne vogliono al più %3x%4")
                   .arg(questo->width()).arg(questo->height()).arg(finoL).arg(finoA));
    return g;
}

}  // namespace qntestui
