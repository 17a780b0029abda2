#include "ui/widgets/FlexGrid.h"

#include "ui/widgets/ModelloFlexGrid.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qnui {

namespace {

constexpr int kLarghezzaPredefinita = 64;  // pixels

}  // namespace

// The application's style, with the colour of a view's grid lines of its own.
class StileLinee : public QProxyStyle {
public:
    explicit StileLinee(QObject* padre) : QProxyStyle(QApplication::style()->name()) { setParent(padre); }
    int styleHint(StyleHint suggerimento, const QStyleOption* opzione, const QWidget* w,
                  QStyleHintReturn* ritorno) const override {
        if (suggerimento == SH_Table_GridLineColor && colore.isValid()) return static_cast<int>(colore.rgba());
        return QProxyStyle::styleHint(suggerimento, opzione, w, ritorno);
    }
    QColor colore;
};

namespace {

void PreparaVista(QTableView* v) {
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setDefaultSectionSize(kLarghezzaPredefinita);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setCornerButtonEnabled(false);
}

// The room the style leaves between a cell's edge and its text, each side.
int MargineTesto(const QWidget* w) {
    const QStyle* stile = w ? w->style() : QApplication::style();
    return stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

// ---- columns as wide as their widest cell

// The pixels a line of text covers as drawn: glyphs advance by fractions of a pixel, and a
// text 49.3 pixels wide needs 50, where its width rounded would say 49.
int PixelTesto(const QFontMetricsF& m, const QString& linea) { return int(std::ceil(m.horizontalAdvance(linea))); }

int LarghezzaRighe(const QFontMetricsF& m, const QString& testo) {
    if (!testo.contains(QLatin1Char('\n'))) return PixelTesto(m, testo);
    int serve = 0;
    for (const QString& linea : testo.split(QLatin1Char('\n'))) serve = std::max(serve, PixelTesto(m, linea));
    return serve;
}

// Whether the ten digits of a font are exactly equally wide, as in most fonts: a number
// then is as wide as any other of as many digits.
bool CifreUguali(const QFontMetricsF& m) {
    const qreal zero = m.horizontalAdvance(QLatin1Char('0'));
    for (char c = '1'; c <= '9'; ++c)
        if (m.horizontalAdvance(QLatin1Char(c)) != zero) return false;
    return true;
}

// The widths of the texts of one cell font, each text measured once; with equal digits,
// texts that differ only in their digits ("12/08/2026", "21/10/2025") once for all.
struct MisureFont {
    qint8 grassetto;
    double dimensione;
    QString famiglia;
    qint8 corsivo;
    QFontMetricsF metriche;
    QHash<QString, int> larghezze = {};
    bool cifreUguali = CifreUguali(metriche);

    int larghezza(const QString& testo) {
        QString forma = testo;
        if (cifreUguali)
            for (QChar& c : forma)
                if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) c = QLatin1Char('0');
        auto i = larghezze.constFind(forma);
        if (i != larghezze.constEnd()) return *i;
        const int l = LarghezzaRighe(metriche, forma);
        larghezze.insert(forma, l);
        return l;
    }
};

// Whether the cell of row `r` in column `altra` joins that of column `c`, as the merging
// joins them: equal texts side by side, never across the edge of the fixed columns below
// the heading rows.
bool UnitaA(const ModelloFlexGrid& m, int r, int c, int altra) {
    return altra >= 0 && altra < m.colonne() && (r < m.righeFisse() || (altra < m.colonneFisse()) == (c < m.colonneFisse())) &&
           m.cella(r, altra).testo == m.cella(r, c).testo;
}

// What the cells of column `c` of `g` need, measured: the text in the cell's font and the
// style's margins (a heading's down to MargineMinimoIntestazione). The widest of the cells
// that stand alone, and each cell that joins its neighbours along a flagged row apart.
ModelloFlexGrid::Bisogno MisuraColonna(const FlexGrid& g, const ModelloFlexGrid& m, int c) {
    const int nr = m.righe();
    const int fr = m.righeFisse();
    const int fc = m.colonneFisse();
    const int margineDati = 2 * MargineTesto(&g);
    const int margineTestata = 2 * FlexGrid::MargineMinimoIntestazione;
    std::vector<MisureFont> misure;
    misure.push_back({-1, 0, QString(), -1, QFontMetricsF(g.font())});
    const bool unisci = g.mergeCells();
    ModelloFlexGrid::Bisogno b;
    b.solo = 0;
    for (int r = 0; r < nr; ++r) {
        const CellaFlex& cella = m.cella(r, c);
        if (cella.testo.isEmpty()) continue;
        const bool unita = unisci && g.mergeRow(r) && (UnitaA(m, r, c, c - 1) || UnitaA(m, r, c, c + 1));
        MisureFont* f = nullptr;
        for (MisureFont& k : misure)
            if (k.grassetto == cella.grassetto && k.dimensione == cella.dimensione && k.famiglia == cella.famiglia &&
                k.corsivo == cella.corsivo)
                f = &k;
        if (!f) {
            QFont carattere = g.font();
            if (!cella.famiglia.isEmpty()) carattere.setFamily(cella.famiglia);
            if (cella.grassetto >= 0) carattere.setBold(cella.grassetto > 0);
            if (cella.corsivo >= 0) carattere.setItalic(cella.corsivo > 0);
            if (cella.dimensione > 0) carattere.setPointSizeF(cella.dimensione);
            misure.push_back({cella.grassetto, cella.dimensione, cella.famiglia, cella.corsivo, QFontMetricsF(carattere)});
            f = &misure.back();
        }
        // A grid that wraps its texts needs room for the longest word: the rest goes on the
        // lines below, within the rows the cell spans.
        int larghezza = 0;
        if (g.wordWrap())
            for (const QString& parola : cella.testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                larghezza = std::max(larghezza, f->larghezza(parola));
        else
            larghezza = f->larghezza(cella.testo);
        const int testo = larghezza + (r < fr || c < fc || g.marginiStretti() ? margineTestata : margineDati);
        if (unita) b.unite.emplace_back(r, testo);
        else b.solo = std::max(b.solo, testo);
    }
    return b;
}

// The width column `c` needs for its widest cell, as measured in `b`: a cell that joins its
// neighbours needs its share of what the merged columns, at the widths given, lack for its
// text.
int BisognoColonna(const ModelloFlexGrid& m, int c, const ModelloFlexGrid::Bisogno& b) {
    int serve = b.solo;
    for (const auto& [r, testo] : b.unite) {
        // A merged cell: what its columns lack together, shared among those shown.
        int primo = c, ultimo = c;
        while (UnitaA(m, r, c, primo - 1)) --primo;
        while (UnitaA(m, r, c, ultimo + 1)) ++ultimo;
        int somma = 0, mostrate = 0;
        for (int k = primo; k <= ultimo; ++k)
            if (const int data = m.larghezze.date[std::size_t(k)]; data > 0) {
                somma += data;
                ++mostrate;
            }
        if (mostrate > 0 && testo > somma)
            serve = std::max(serve, m.larghezze.date[std::size_t(c)] + (testo - somma + mostrate - 1) / mostrate);
    }
    return serve;
}

// What column `c` needs for its widest cell, its cells measured again only when one of them,
// the grid's font or its text margins changed since (a window that lays its grids out anew
// at each resize gives the same widths again and again).
int BisognoNoto(const FlexGrid& g, ModelloFlexGrid& m, int c) {
    ModelloFlexGrid::Larghezze& l = m.larghezze;
    const int margine = MargineTesto(&g);
    if (l.margineMisurato != margine || l.aCapoMisurato != g.wordWrap() || l.fontMisurato != g.font()) {
        for (ModelloFlexGrid::Bisogno& b : l.bisogni) b.solo = -1;
        l.fontMisurato = g.font();
        l.margineMisurato = margine;
        l.aCapoMisurato = g.wordWrap();
    }
    const auto i = std::size_t(c);
    if (i >= l.bisogni.size()) return BisognoColonna(m, c, MisuraColonna(g, m, c));
    if (l.bisogni[i].solo < 0) l.bisogni[i] = MisuraColonna(g, m, c);
    return BisognoColonna(m, c, l.bisogni[i]);
}

// Column `c` of every view of the grid at the width given, widened to its widest cell when
// a cell of it changed since; true when the width shown changed.
bool ApplicaLarghezza(const FlexGrid& g, ModelloFlexGrid& m, const std::array<QTableView*, 4>& viste, int c) {
    ModelloFlexGrid::Larghezze& l = m.larghezze;
    const auto i = std::size_t(c);
    if (i >= l.sporche.size() || !l.sporche[i]) return false;
    l.sporche[i] = 0;
    const int data = l.date[i];
    const int pixel = data <= 0 ? 0 : std::max(data, BisognoNoto(g, m, c));
    const bool nascosta = viste[0]->isColumnHidden(c);
    if (pixel <= 0 ? nascosta : !nascosta && viste[0]->columnWidth(c) == pixel) return false;
    for (QTableView* v : viste) {
        if (pixel <= 0) {
            v->setColumnHidden(c, true);
        } else {
            v->setColumnHidden(c, false);
            v->setColumnWidth(c, pixel);
        }
    }
    return true;
}

// Column `c` (every column when -1) measured again once the event loop regains control;
// -2 only applies again, then, the columns already marked.
void SegnaLarghezza(FlexGrid* g, ModelloFlexGrid* m, int c = -1) {
    ModelloFlexGrid::Larghezze& l = m->larghezze;
    if (c >= 0 && std::size_t(c) < l.sporche.size()) {
        l.sporche[std::size_t(c)] = 1;
        l.bisogni[std::size_t(c)].solo = -1;
    }
    if (c == -1) {
        std::fill(l.sporche.begin(), l.sporche.end(), char(1));
        for (ModelloFlexGrid::Bisogno& b : l.bisogni) b.solo = -1;
    }
    if (l.programmate) return;
    l.programmate = true;
    QMetaObject::invokeMethod(
        g,
        [g, m] {
            m->larghezze.programmate = false;
            // colWidth applies what is pending; with redraw off, setRedraw(true) does.
            if (g->redraw())
                for (int k = 0; k < g->cols(); ++k) g->colWidth(k);
        },
        Qt::QueuedConnection);
}

}  // namespace

// Draws a merged cell's text in the part of its span that can be seen: the span of a
// long run of equal values may reach far beyond the view, and its centre with it.
class DelegatoFlex : public QStyledItemDelegate {
public:
    explicit DelegatoFlex(FlexGrid* griglia) : QStyledItemDelegate(griglia), griglia_(griglia) {}

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        const auto* vista = qobject_cast<const QTableView*>(opzione.widget);
        if (!vista) return QStyledItemDelegate::paint(pittore, opzione, indice);
        QRect visibile = vista->viewport()->rect();
        const int fc = griglia_->fixedCols();
        // A heading merged from a fixed column into the scrolling ones: its caption is drawn
        // once, in the scrolling part; the strips of fixed columns draw its ground only.
        const bool oltreIlBordo =
            indice.column() < fc && indice.column() + vista->columnSpan(indice.row(), indice.column()) > fc;
        if (vista == griglia_ || vista == griglia_->sopra_) {
            // Scrolling cells are seen only outside the frozen strips.
            if (vista == griglia_ && indice.row() >= griglia_->fixedRows())
                visibile.setTop(std::min(griglia_->altezzaFissa(), visibile.bottom()));
            if (indice.column() >= fc || oltreIlBordo)
                visibile.setLeft(std::min(griglia_->larghezzaFissa(), visibile.right()));
        } else if (oltreIlBordo) {
            visibile = QRect();
        }
        const QRect parte = opzione.rect & visibile;
        const int allarga = parte == opzione.rect ? AllargamentoIntestazione(opzione, indice) : 0;
        QStyleOptionViewItem o = opzione;
        initStyleOption(&o, indice);
        if (const int righe = vista->rowSpan(indice.row(), indice.column()),
            colonne = vista->columnSpan(indice.row(), indice.column());
            righe > 1 || colonne > 1)
            aspettoUnita(o, indice, righe, colonne);
        // The strips of fixed rows and columns are views of their own: a grid that wraps its
        // texts wraps them there too.
        if (griglia_->wordWrap()) o.features |= QStyleOptionViewItem::WrapText;
        QStyle* stile = o.widget ? o.widget->style() : QApplication::style();
        if ((parte.isEmpty() && !oltreIlBordo) || (parte == opzione.rect && allarga == 0)) {
            if (!disegnaTesto(pittore, o, o.rect, true)) stile->drawControl(QStyle::CE_ItemViewItem, &o, pittore, o.widget);
            return;
        }

        QStyleOptionViewItem fondo = o;
        fondo.text.clear();
        stile->drawControl(QStyle::CE_ItemViewItem, &fondo, pittore, o.widget);
        if (parte.isEmpty()) return;
        QStyleOptionViewItem testo = o;
        testo.rect = parte.adjusted(-allarga, 0, allarga, 0);
        testo.backgroundBrush = Qt::NoBrush;
        testo.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (o.state & QStyle::State_Selected) {
            const auto gruppo = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            testo.palette.setColor(QPalette::Text, o.palette.color(gruppo, QPalette::HighlightedText));
        }
        if (!disegnaTesto(pittore, testo, testo.rect, false)) stile->drawControl(QStyle::CE_ItemViewItem, &testo, pittore, o.widget);
    }

private:
    // A joined cell's text shows the marks of its cells (ModelloFlexGrid::cellaUnita): those
    // its first cell leaves to the grid come from the others.
    void aspettoUnita(QStyleOptionViewItem& o, const QModelIndex& indice, int righe, int colonne) const {
        const ModelloFlexGrid* m = griglia_->modello_;
        const CellaFlex& prima = m->cella(indice.row(), indice.column());
        const CellaFlex unita = m->cellaUnita(indice.row(), indice.column(), righe, colonne);
        if (unita.primoPiano == prima.primoPiano && unita.grassetto == prima.grassetto &&
            unita.dimensione == prima.dimensione && unita.famiglia == prima.famiglia && unita.corsivo == prima.corsivo)
            return;
        if (const QVariant f = m->datoCella(unita, indice.row(), indice.column(), Qt::FontRole); f.isValid()) {
            o.font = qvariant_cast<QFont>(f).resolve(o.font);
            o.fontMetrics = QFontMetrics(o.font);
        }
        if (const QVariant t = m->datoCella(unita, indice.row(), indice.column(), Qt::ForegroundRole); t.isValid())
            o.palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(t));
    }

    // A cell of one line of plain text drawn as the style draws it (its ground or the
    // selection, the text inside the style's margins as aligned, clipped to the cell, the
    // focus frame), with the text shaped once for each text and font and kept: a grid
    // paints the same few texts (numbers, dates) in cell after cell, and shaping each anew
    // is most of the time a grid takes to paint. `fondo` false draws the text alone.
    // False, with nothing drawn, for what the style alone draws (several lines, tabs,
    // check marks, pictures).
    bool disegnaTesto(QPainter* p, const QStyleOptionViewItem& o, const QRect& r, bool fondo) const {
        if (o.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                          QStyleOptionViewItem::WrapText))
            return false;
        if (o.text.contains(QLatin1Char('\n')) || o.text.contains(QLatin1Char('\t')) ||
            o.text.contains(QChar::LineSeparator) || o.text.contains(QChar::ParagraphSeparator))
            return false;
        const QWidget* w = o.widget;
        auto gruppo = (w ? w->isEnabled() : (o.state & QStyle::State_Enabled)) ? QPalette::Normal : QPalette::Disabled;
        if (gruppo == QPalette::Normal && !(o.state & QStyle::State_Active)) gruppo = QPalette::Inactive;
        const bool scelta = o.state & QStyle::State_Selected;
        p->save();
        p->setClipRect(o.rect, Qt::IntersectClip);
        if (fondo) {
            if (scelta) {
                p->fillRect(o.rect, o.palette.brush(gruppo, QPalette::Highlight));
            } else if (o.backgroundBrush.style() != Qt::NoBrush) {
                const QPointF origine = p->brushOrigin();
                p->setBrushOrigin(o.rect.topLeft());
                p->fillRect(o.rect, o.backgroundBrush);
                p->setBrushOrigin(origine);
            }
        }
        if (!o.text.isEmpty()) {
            auto gruppoTesto = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            if (gruppoTesto == QPalette::Normal && !(o.state & QStyle::State_Active)) gruppoTesto = QPalette::Inactive;
            p->setPen(o.palette.color(gruppoTesto, scelta ? QPalette::HighlightedText : QPalette::Text));
            p->setFont(o.font);
            const QStaticText& t = testoPronto(o.text, o.font);
            const QSizeF misura = t.size();
            const int margine = MargineTesto(w);
            const QRectF area = QRectF(r).adjusted(margine, 0, -margine, 0);
            const Qt::Alignment a = QStyle::visualAlignment(o.direction, o.displayAlignment);
            qreal x = area.left();
            if (a & Qt::AlignRight) x = area.right() - misura.width();
            else if (a & Qt::AlignHCenter) x = area.left() + (area.width() - misura.width()) / 2;
            qreal y = area.top() + (area.height() - misura.height()) / 2;
            if (a & Qt::AlignTop) y = area.top();
            else if (a & Qt::AlignBottom) y = area.bottom() - misura.height();
            p->drawStaticText(QPointF(x, y), t);
        }
        if (fondo && (o.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(o);
            f.rect = o.rect;
            f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            f.backgroundColor = o.palette.color(gruppo, scelta ? QPalette::Highlight : QPalette::Window);
            QStyle* stile = w ? w->style() : QApplication::style();
            stile->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
        }
        p->restore();
        return true;
    }

    // The text shaped in the font, from the texts already drawn; the store empties itself
    // when it grows large (a grid shows a few thousand cells at most).
    const QStaticText& testoPronto(const QString& testo, const QFont& carattere) const {
        const ChiaveTesto chiave{testo, carattere};
        auto it = pronti_.constFind(chiave);
        if (it != pronti_.constEnd()) return *it;
        if (pronti_.size() > 8192) pronti_.clear();
        QStaticText t(testo);
        t.setTextFormat(Qt::PlainText);
        t.setPerformanceHint(QStaticText::AggressiveCaching);
        t.prepare(QTransform(), carattere);
        return *pronti_.insert(chiave, t);
    }

    struct ChiaveTesto {
        QString testo;
        QFont carattere;
        bool operator==(const ChiaveTesto& altra) const { return testo == altra.testo && carattere == altra.carattere; }
        friend size_t qHash(const ChiaveTesto& k, size_t seme = 0) { return qHashMulti(seme, k.testo, k.carattere); }
    };
    mutable QHash<ChiaveTesto, QStaticText> pronti_;

    // A heading (a cell of a fixed row or column), or any cell of a grid with narrow margins,
    // whose text is a few pixels wider than the room the style leaves inside its margins is
    // drawn with narrower margins, down to MargineMinimoIntestazione a side: how far its
    // text rectangle widens each side.
    int AllargamentoIntestazione(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const {
        if (indice.row() >= griglia_->fixedRows() && indice.column() >= griglia_->fixedCols() && !griglia_->marginiStretti())
            return 0;
        QStyleOptionViewItem o = opzione;
        initStyleOption(&o, indice);
        if (const auto* vista = qobject_cast<const QTableView*>(opzione.widget))
            if (const int righe = vista->rowSpan(indice.row(), indice.column()),
                colonne = vista->columnSpan(indice.row(), indice.column());
                righe > 1 || colonne > 1)
                aspettoUnita(o, indice, righe, colonne);
        if (o.text.isEmpty()) return 0;
        const int margine = MargineTesto(o.widget);
        const int serve = PixelTesto(QFontMetricsF(o.font), o.text);
        const int manca = serve - (o.rect.width() - 2 * margine);
        if (manca <= 0) return 0;
        return std::min((manca + 1) / 2, std::max(0, margine - FlexGrid::MargineMinimoIntestazione));
    }

    FlexGrid* griglia_;
};

FlexGrid::FlexGrid(QWidget* padre) : QTableView(padre), modello_(new ModelloFlexGrid(this)) {
    PreparaVista(this);
    setModel(modello_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);

    sopra_ = creaSovrapposta();
    sinistra_ = creaSovrapposta();
    angolo_ = creaSovrapposta();
    setRows(2);
    setCols(2);
    setFixedRows(1);
    setFixedCols(1);

    auto* delegato = new DelegatoFlex(this);
    for (QTableView* v : viste()) v->setItemDelegate(delegato);
    uniformaTavolozza();
    modello_->impostaFontBase(font());
    modello_->impostaColoreFissi(palette().color(QPalette::Button));
    aggiornaAltezzaPredefinita();
    // Every child widget there is now belongs to the view; any later one is laid over
    // the grid by its user.
    for (const QObject* o : children())
        if (o->isWidgetType()) interni_.push_back(o);

    // Rows and columns that go cut or drop the views' spans on them (a grid emptied of its
    // rows has none left): the next merge pass gives them again, even when the grid is
    // refilled with the merges it had. (Rows and columns come only at the end, past every span.)
    for (auto segnale : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsRemoved})
        connect(modello_, segnale, this, [this] {
            if (unioni_.empty()) return;
            unioniAlterate_ = true;
            segnaUnioni();
        });

    inoltraClic(this);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) emit rowColChange(i.row(), i.column());
            });

    // A scrolled view is repainted whole while spans are set: the text of a merged cell
    // moves within its span as the span moves through the view.
    for (QTableView* v : {sopra_, sinistra_})
        for (QScrollBar* b : {v->horizontalScrollBar(), v->verticalScrollBar()})
            connect(b, &QScrollBar::valueChanged, v, [this, v] {
                if (!unioni_.empty()) v->viewport()->update();
            });

    // The overlays follow the grid's scrolling: the fixed rows sideways, the fixed
    // columns up and down; a change of their own range puts them back in step.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, sopra_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, sinistra_->verticalScrollBar(), &QScrollBar::setValue);
    connect(sopra_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { sopra_->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(sinistra_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { sinistra_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    for (QTableView* v : {sopra_, sinistra_, angolo_}) {
        connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, v] {
            const int atteso = v == sinistra_ ? verticalScrollBar()->value() : 0;
            if (v->verticalScrollBar()->value() != atteso) v->verticalScrollBar()->setValue(atteso);
        });
        connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, v] {
            const int atteso = v == sopra_ ? horizontalScrollBar()->value() : 0;
            if (v->horizontalScrollBar()->value() != atteso) v->horizontalScrollBar()->setValue(atteso);
        });
    }
}

FlexGrid::~FlexGrid() = default;

QTableView* FlexGrid::creaSovrapposta() {
    auto* v = new QTableView(this);
    PreparaVista(v);
    v->setModel(modello_);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setFocusPolicy(Qt::NoFocus);
    v->setAutoScroll(false);
    v->viewport()->installEventFilter(this);
    v->hide();
    connect(v, &QAbstractItemView::pressed, this, [this](const QModelIndex& i) {
        const auto [r, c] = cellaCliccata(i);
        setCurrentCell(r, c);
        setFocus(Qt::MouseFocusReason);
    });
    inoltraClic(v);
    return v;
}

void FlexGrid::inoltraClic(QTableView* vista) {
    connect(vista, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const auto [r, c] = cellaCliccata(i);
        emit clicked(r, c);
    });
    connect(vista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const auto [r, c] = cellaCliccata(i);
        emit doubleClicked(r, c);
    });
}

std::array<QTableView*, 4> FlexGrid::viste() const {
    return {const_cast<FlexGrid*>(this), sopra_, sinistra_, angolo_};
}

// ---- checks -------------------------------------------------------------------

void FlexGrid::controllaRiga(int riga) const {
    if (riga < 0 || riga >= rows())
        throw std::out_of_range("Griglia: riga " + std::to_string(riga) + " inesistente");
}

void FlexGrid::controllaColonna(int colonna) const {
    if (colonna < 0 || colonna >= cols())
        throw std::out_of_range("Griglia: colonna " + std::to_string(colonna) + " inesistente");
}

void FlexGrid::controlla(int riga, int colonna) const {
    controllaRiga(riga);
    controllaColonna(colonna);
}

// ---- size -----------------------------------------------------------------------

void FlexGrid::setRows(int righe) {
    righe = std::max(righe, 0);
    if (righe == rows()) return;
    modello_->ridimensiona(righe, cols());
    mergeRighe_.resize(righe, false);
    segnaUnioni();
    SegnaLarghezza(this, modello_);
    posizionaSovrapposte();
}

int FlexGrid::rows() const { return modello_->righe(); }

void FlexGrid::setCols(int colonne) {
    colonne = std::max(colonne, 0);
    if (colonne == cols()) return;
    modello_->ridimensiona(rows(), colonne);
    mergeColonne_.resize(colonne, false);
    modello_->larghezze.date.resize(std::size_t(colonne), kLarghezzaPredefinita);
    modello_->larghezze.sporche.resize(std::size_t(colonne), 0);
    modello_->larghezze.bisogni.resize(std::size_t(colonne));
    segnaUnioni();
    SegnaLarghezza(this, modello_);
    posizionaSovrapposte();
}

int FlexGrid::cols() const { return modello_->colonne(); }

void FlexGrid::setFixedRows(int righe) {
    const int prima = fixedRows();
    modello_->impostaFisse(righe, fixedCols());
    // The strips of fixed rows and columns carry the spans of their own cells.
    if (fixedRows() != prima && !unioni_.empty()) unioniAlterate_ = true;
    segnaUnioni();
    SegnaLarghezza(this, modello_);
    posizionaSovrapposte();
}

int FlexGrid::fixedRows() const { return modello_->righeFisse(); }

void FlexGrid::setFixedCols(int colonne) {
    const int prima = fixedCols();
    modello_->impostaFisse(fixedRows(), colonne);
    if (fixedCols() != prima && !unioni_.empty()) unioniAlterate_ = true;
    segnaUnioni();
    SegnaLarghezza(this, modello_);
    posizionaSovrapposte();
}

int FlexGrid::fixedCols() const { return modello_->colonneFisse(); }

// ---- text and values -------------------------------------------------------------

QString FlexGrid::TextMatrix(int riga, int colonna) const {
    controlla(riga, colonna);
    return modello_->cella(riga, colonna).testo;
}

void FlexGrid::setTextMatrix(int riga, int colonna, const QString& testo) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) {
        c.testo = testo;
        c.valore = QVariant();
    });
    dopoCambioTesto(riga, colonna);
}

void FlexGrid::setValue(int riga, int colonna, const QVariant& valore) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.valore = valore; });
}

QVariant FlexGrid::value(int riga, int colonna) const {
    controlla(riga, colonna);
    return modello_->cella(riga, colonna).valore;
}

// ---- formatting -------------------------------------------------------------------

void FlexGrid::setCellBackColor(int riga, int colonna, const QColor& colore) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.sfondo = colore; });
}

QColor FlexGrid::cellBackColor(int riga, int colonna) const {
    controlla(riga, colonna);
    return modello_->cella(riga, colonna).sfondo;
}

void FlexGrid::setCellForeColor(int riga, int colonna, const QColor& colore) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.primoPiano = colore; });
}

QColor FlexGrid::cellForeColor(int riga, int colonna) const {
    controlla(riga, colonna);
    return modello_->cella(riga, colonna).primoPiano;
}

void FlexGrid::setBackColorFixed(const QColor& colore) { modello_->impostaSfondoFissi(colore); }
void FlexGrid::setForeColorFixed(const QColor& colore) { modello_->impostaTesto(colore, modello_->testoAltre()); }
QColor FlexGrid::foreColorFixed() const { return modello_->testoFissi(); }
void FlexGrid::setForeColor(const QColor& colore) { modello_->impostaTesto(modello_->testoFissi(), colore); }
QColor FlexGrid::foreColor() const { return modello_->testoAltre(); }

void FlexGrid::setCellFontBold(int riga, int colonna, bool grassetto) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.grassetto = grassetto ? 1 : 0; });
    SegnaLarghezza(this, modello_, colonna);
}

bool FlexGrid::cellFontBold(int riga, int colonna) const {
    controlla(riga, colonna);
    const CellaFlex& c = modello_->cella(riga, colonna);
    return c.grassetto < 0 ? font().bold() : c.grassetto > 0;
}

void FlexGrid::setCellFontSize(int riga, int colonna, double punti) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.dimensione = punti > 0 ? punti : 0; });
    SegnaLarghezza(this, modello_, colonna);
}

double FlexGrid::cellFontSize(int riga, int colonna) const {
    controlla(riga, colonna);
    const CellaFlex& c = modello_->cella(riga, colonna);
    return c.dimensione > 0 ? c.dimensione : font().pointSizeF();
}

void FlexGrid::setCellFontName(int riga, int colonna, const QString& famiglia) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.famiglia = famiglia; });
    SegnaLarghezza(this, modello_, colonna);
}

QString FlexGrid::cellFontName(int riga, int colonna) const {
    controlla(riga, colonna);
    const CellaFlex& c = modello_->cella(riga, colonna);
    return c.famiglia.isEmpty() ? font().family() : c.famiglia;
}

void FlexGrid::resetCellFont(int riga, int colonna) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) {
        c.famiglia.clear();
        c.grassetto = -1;
        c.corsivo = -1;
        c.dimensione = 0;
    });
    SegnaLarghezza(this, modello_, colonna);
}

void FlexGrid::setCellAlignment(int riga, int colonna, Qt::Alignment allineamento) {
    controlla(riga, colonna);
    modello_->modifica(riga, colonna, [&](CellaFlex& c) { c.allineamento = allineamento; });
}

Qt::Alignment FlexGrid::cellAlignment(int riga, int colonna) const {
    controlla(riga, colonna);
    return modello_->cella(riga, colonna).allineamento;
}

void FlexGrid::setColAlignment(int colonna, Qt::Alignment allineamento) {
    controllaColonna(colonna);
    modello_->impostaAllineamentoColonna(colonna, allineamento);
}

Qt::Alignment FlexGrid::colAlignment(int colonna) const {
    controllaColonna(colonna);
    return modello_->allineamentoColonna(colonna);
}

void FlexGrid::setColWidth(int colonna, int pixel) {
    controllaColonna(colonna);
    ModelloFlexGrid::Larghezze& l = modello_->larghezze;
    const bool cambiata = l.date[std::size_t(colonna)] != std::max(pixel, 0);
    l.date[std::size_t(colonna)] = std::max(pixel, 0);
    l.sporche[std::size_t(colonna)] = 1;
    ApplicaLarghezza(*this, *modello_, viste(), colonna);
    // A merged cell shares what its columns lack among them at the widths given: the columns
    // that hold one take their share again once the event loop regains control (a window
    // that gives its columns their widths one by one ends with each share as the last
    // widths make it). Their cells need not be measured again.
    if (cambiata && merge_) {
        bool altre = false;
        for (std::size_t k = 0; k < l.bisogni.size(); ++k)
            if (int(k) != colonna && !l.bisogni[k].unite.empty()) {
                l.sporche[k] = 1;
                altre = true;
            }
        if (altre) SegnaLarghezza(this, modello_, -2);
    }
    posizionaSovrapposte();
}

int FlexGrid::larghezzaTesto(int riga, int colonna) const {
    controlla(riga, colonna);
    const QModelIndex i = modello_->index(riga, colonna);
    const QVariant carattere = modello_->data(i, Qt::FontRole);
    const QFontMetricsF m(carattere.isValid() ? carattere.value<QFont>() : font());
    return LarghezzaRighe(m, modello_->data(i, Qt::DisplayRole).toString()) + 2 * MargineTesto(this);
}

int FlexGrid::larghezzaTesti(int colonna) const {
    controllaColonna(colonna);
    return BisognoNoto(*this, *modello_, colonna);
}

int FlexGrid::larghezzaData(int colonna) const {
    controllaColonna(colonna);
    return modello_->larghezze.date[std::size_t(colonna)];
}

int FlexGrid::colWidth(int colonna) const {
    controllaColonna(colonna);
    if (ApplicaLarghezza(*this, *modello_, viste(), colonna)) const_cast<FlexGrid*>(this)->posizionaSovrapposte();
    return isColumnHidden(colonna) ? 0 : columnWidth(colonna);
}

void FlexGrid::setRowHeight(int riga, int pixel) {
    controllaRiga(riga);
    for (QTableView* v : viste()) {
        if (pixel <= 0) {
            v->setRowHidden(riga, true);
        } else {
            v->setRowHidden(riga, false);
            v->verticalHeader()->resizeSection(riga, pixel);
        }
    }
    posizionaSovrapposte();
}

int FlexGrid::rowHeight(int riga) const {
    controllaRiga(riga);
    return isRowHidden(riga) ? 0 : QTableView::rowHeight(riga);
}

void FlexGrid::aggiornaAltezzaPredefinita() {
    const int altezza = QFontMetrics(font()).height() + 4;
    for (QTableView* v : viste()) v->verticalHeader()->setDefaultSectionSize(altezza);
}

void FlexGrid::setMarginiStretti(bool si) {
    if (marginiStretti_ == si) return;
    marginiStretti_ = si;
    modello_->larghezze.margineMisurato = -1;  // every column measured again
    SegnaLarghezza(this, modello_);
    viewport()->update();
}

// ---- grid lines ------------------------------------------------------------------

void FlexGrid::setGridColor(const QColor& colore) {
    coloreLinee_ = colore;
    aggiornaLinee();
}

void FlexGrid::setGridColorFixed(const QColor& colore) {
    coloreLineeFisse_ = colore;
    aggiornaLinee();
}

void FlexGrid::aggiornaLinee() {
    // The fixed cells are drawn by the three overlays, the others by the grid itself: each
    // view draws its lines in the colour its own style gives them (a style sheet would
    // take the palette's colours over as well).
    const QColor fisse = coloreLineeFisse_.isValid() ? coloreLineeFisse_ : coloreLinee_;
    for (QTableView* v : viste()) {
        const QColor colore = v == this ? coloreLinee_ : fisse;
        auto* stile = dynamic_cast<StileLinee*>(v->style());
        if (!colore.isValid()) {
            if (stile) {
                v->setStyle(nullptr);
                delete stile;
            }
            continue;
        }
        if (!stile) {
            stile = new StileLinee(v);
            v->setStyle(stile);
        }
        stile->colore = colore;
        v->viewport()->update();
    }
}

// ---- merging -------------------------------------------------------------------

void FlexGrid::setMergeCells(bool si) {
    if (merge_ == si) return;
    merge_ = si;
    segnaUnioni();
    SegnaLarghezza(this, modello_);
}

bool FlexGrid::mergeCells() const { return merge_; }

void FlexGrid::setMergeRow(int riga, bool si) {
    controllaRiga(riga);
    if (mergeRighe_[riga] == si) return;
    mergeRighe_[riga] = si;
    segnaUnioni();
    if (merge_) SegnaLarghezza(this, modello_);
}

bool FlexGrid::mergeRow(int riga) const {
    controllaRiga(riga);
    return mergeRighe_[riga];
}

void FlexGrid::setMergeCol(int colonna, bool si) {
    controllaColonna(colonna);
    if (mergeColonne_[colonna] == si) return;
    mergeColonne_[colonna] = si;
    segnaUnioni();
}

bool FlexGrid::mergeCol(int colonna) const {
    controllaColonna(colonna);
    return mergeColonne_[colonna];
}

void FlexGrid::dopoCambioTesto(int riga, int colonna) {
    // Only cells of a flagged row or column can belong to a merge.
    if (merge_ && (mergeRighe_[riga] || mergeColonne_[colonna])) segnaUnioni();
    SegnaLarghezza(this, modello_, colonna);
    // The cells beside it may join it, or part from it, along a flagged row.
    if (merge_ && mergeRighe_[riga]) {
        if (colonna > 0) SegnaLarghezza(this, modello_, colonna - 1);
        if (colonna + 1 < cols()) SegnaLarghezza(this, modello_, colonna + 1);
    }
}

void FlexGrid::segnaUnioni() {
    if (!merge_ && unioni_.empty()) return;
    unioniSporche_ = true;
    if (!ridisegno_ || unioniProgrammate_) return;
    unioniProgrammate_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            unioniProgrammate_ = false;
            if (ridisegno_) aggiornaUnioni();
        },
        Qt::QueuedConnection);
}

std::vector<FlexGrid::Unione> FlexGrid::calcolaUnioni() const {
    std::vector<Unione> esito;
    if (!merge_) return esito;
    const int nr = rows();
    const int nc = cols();
    const int fr = fixedRows();
    const int fc = fixedCols();
    if (nr == 0 || nc == 0) return esito;

    // flaggate[c] = flagged columns before c, to test a whole run at once.
    std::vector<int> flaggate(nc + 1, 0);
    for (int c = 0; c < nc; ++c) flaggate[c + 1] = flaggate[c] + (mergeColonne_[c] ? 1 : 0);
    auto tutteFlaggate = [&](int c1, int c2) { return flaggate[c2 + 1] - flaggate[c1] == c2 - c1 + 1; };

    // fine[r * nc + c]: last column of the run along row r that starts at c (-1 when c
    // does not start a run).
    std::vector<int> fine(static_cast<std::size_t>(nr) * nc, -1);
    for (int r = 0; r < nr; ++r) {
        int c = 0;
        while (c < nc) {
            int e = c;
            if (mergeRighe_[r]) {
                const QString& t = modello_->cella(r, c).testo;
                // A heading row merges over the edge of the fixed columns too: one caption
                // above a fixed column and the columns beside it.
                while (e + 1 < nc && (r < fr || (e + 1 < fc) == (c < fc)) && modello_->cella(r, e + 1).testo == t) ++e;
            }
            fine[static_cast<std::size_t>(r) * nc + c] = e;
            c = e + 1;
        }
    }

    std::vector<char> preso(static_cast<std::size_t>(nr) * nc, 0);
    for (int r = 0; r < nr; ++r) {
        for (int c = 0; c < nc;) {
            const std::size_t i = static_cast<std::size_t>(r) * nc + c;
            const int e = fine[i];
            if (preso[i]) {
                c = e + 1;
                continue;
            }
            int giu = r + 1;
            if (tutteFlaggate(c, e)) {
                const QString& t = modello_->cella(r, c).testo;
                while (giu < nr && (giu < fr) == (r < fr) &&
                       fine[static_cast<std::size_t>(giu) * nc + c] == e && modello_->cella(giu, c).testo == t) {
                    preso[static_cast<std::size_t>(giu) * nc + c] = 1;
                    ++giu;
                }
            }
            if (giu - r > 1 || e > c) esito.push_back({r, c, giu - r, e - c + 1});
            c = e + 1;
        }
    }
    return esito;
}

void FlexGrid::aggiornaUnioni() {
    if (!unioniSporche_) return;
    unioniSporche_ = false;
    std::vector<Unione> nuove = calcolaUnioni();
    if (nuove == unioni_ && !unioniAlterate_) return;
    unioniAlterate_ = false;
    unioni_ = std::move(nuove);
    const int fr = fixedRows();
    const int fc = fixedCols();
    for (QTableView* v : viste()) v->clearSpans();
    for (const Unione& u : unioni_) {
        QTableView::setSpan(u.riga, u.colonna, u.righe, u.colonne);
        const bool inAlto = u.riga < fr;
        const bool aSinistra = u.colonna < fc;
        if (inAlto) sopra_->setSpan(u.riga, u.colonna, u.righe, u.colonne);
        if (aSinistra) sinistra_->setSpan(u.riga, u.colonna, u.righe, u.colonne);
        if (inAlto && aSinistra) angolo_->setSpan(u.riga, u.colonna, u.righe, u.colonne);
    }
}

// ---- clearing, redraw ------------------------------------------------------


void FlexGrid::setRedraw(bool si) {
    ridisegno_ = si;
    modello_->sospendi(!si);
    if (!si) {
        setUpdatesEnabled(false);
        return;
    }
    aggiornaUnioni();
    for (int c = 0; c < cols(); ++c) ApplicaLarghezza(*this, *modello_, viste(), c);
    posizionaSovrapposte();
    setUpdatesEnabled(true);
    for (QTableView* v : viste()) v->viewport()->update();
}

bool FlexGrid::redraw() const { return ridisegno_; }

void FlexGrid::permutaRighe(int da, const std::vector<int>& ordine) {
    if (da < 0 || da + int(ordine.size()) > rows()) throw std::out_of_range("FlexGrid: righe fuori dalla griglia");
    modello_->permutaRighe(da, ordine);
    segnaUnioni();
    if (merge_) SegnaLarghezza(this, modello_);
}

void FlexGrid::Clear() { ClearRange(0, 0, rows() - 1, cols() - 1); }

void FlexGrid::ClearRange(int riga1, int colonna1, int riga2, int colonna2) {
    modello_->pulisci(std::min(riga1, riga2), std::min(colonna1, colonna2), std::max(riga1, riga2),
                      std::max(colonna1, colonna2));
    segnaUnioni();
    for (int c = std::max(0, std::min(colonna1, colonna2)); c <= std::max(colonna1, colonna2) && c < cols(); ++c)
        SegnaLarghezza(this, modello_, c);
}

// ---- current cell and selection ------------------------------------------------------

int FlexGrid::row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : fixedRows();
}

int FlexGrid::col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : fixedCols();
}

void FlexGrid::setCurrentCell(int riga, int colonna) {
    controlla(riga, colonna);
    selectionModel()->setCurrentIndex(modello_->index(riga, colonna), QItemSelectionModel::ClearAndSelect);
}

// ---- frozen fixed area -----------------------------------------------------------

int FlexGrid::altezzaFissa() const {
    int h = 0;
    for (int r = 0; r < fixedRows(); ++r) h += isRowHidden(r) ? 0 : QTableView::rowHeight(r);
    return h;
}

int FlexGrid::larghezzaFissa() const {
    int w = 0;
    for (int c = 0; c < fixedCols(); ++c) w += isColumnHidden(c) ? 0 : columnWidth(c);
    return w;
}

void FlexGrid::posizionaSovrapposte() {
    if (!angolo_) return;  // still being built
    const QRect vp = viewport()->geometry();
    const int h = std::min(altezzaFissa(), vp.height());
    const int w = std::min(larghezzaFissa(), vp.width());
    sopra_->setGeometry(vp.x(), vp.y(), vp.width(), h);
    sinistra_->setGeometry(vp.x(), vp.y(), w, vp.height());
    angolo_->setGeometry(vp.x(), vp.y(), w, h);
    sopra_->setVisible(h > 0);
    sinistra_->setVisible(w > 0);
    angolo_->setVisible(h > 0 && w > 0);
    sinistra_->raise();
    sopra_->raise();
    angolo_->raise();
    rialzaSovrappostiEsterni();
    sopra_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    sopra_->verticalScrollBar()->setValue(0);
    sinistra_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    sinistra_->horizontalScrollBar()->setValue(0);
}

void FlexGrid::rialzaSovrappostiEsterni() {
    const QObjectList figli = children();  // raise() reorders the list
    for (QObject* o : figli) {
        if (!o->isWidgetType() || std::find(interni_.begin(), interni_.end(), o) != interni_.end()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) w->raise();
    }
}

void FlexGrid::updateGeometries() {
    QTableView::updateGeometries();
    posizionaSovrapposte();
}

void FlexGrid::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    posizionaSovrapposte();
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (!unioni_.empty()) viewport()->update();
}

void FlexGrid::uniformaTavolozza() {
    // The disabled colours are the active ones.
    QPalette p = palette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto ruolo = static_cast<QPalette::ColorRole>(r);
        if (ruolo == QPalette::NoRole) continue;
        p.setBrush(QPalette::Disabled, ruolo, p.brush(QPalette::Active, ruolo));
    }
    if (p == palette()) return;
    inTavolozza_ = true;
    setPalette(p);
    inTavolozza_ = false;
}

void FlexGrid::changeEvent(QEvent* evento) {
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange && !inTavolozza_) uniformaTavolozza();
    if (!angolo_) return;
    if (evento->type() == QEvent::FontChange) {
        modello_->impostaFontBase(font());
        aggiornaAltezzaPredefinita();
        SegnaLarghezza(this, modello_);
        posizionaSovrapposte();
    } else if (evento->type() == QEvent::PaletteChange) {
        modello_->impostaColoreFissi(palette().color(QPalette::Button));
    }
}

void FlexGrid::segnaCellaPremuta(const QTableView* vista, QPoint punto) {
    cellaPremuta_ = {vista->rowAt(punto.y()), vista->columnAt(punto.x())};
}

std::pair<int, int> FlexGrid::cellaCliccata(const QModelIndex& indice) const {
    const auto [r, c] = cellaPremuta_;
    // The pressed cell when it lies in the cell the view reports (a merged cell holds it).
    if (r >= indice.row() && c >= indice.column() && r < indice.row() + rowSpan(indice.row(), indice.column()) &&
        c < indice.column() + columnSpan(indice.row(), indice.column()))
        return {r, c};
    return {indice.row(), indice.column()};
}

void FlexGrid::mousePressEvent(QMouseEvent* evento) {
    segnaCellaPremuta(this, evento->position().toPoint());
    QTableView::mousePressEvent(evento);
    // Inside a merged cell the current cell is the one under the pointer.
    const QModelIndex i = currentIndex();
    if (i.isValid()) {
        const auto [r, c] = cellaCliccata(i);
        if (r != i.row() || c != i.column()) setCurrentCell(r, c);
    }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
    segnaCellaPremuta(this, evento->position().toPoint());
    QTableView::mouseDoubleClickEvent(evento);
}

bool FlexGrid::eventFilter(QObject* oggetto, QEvent* evento) {
    // The overlays never scroll by themselves: the wheel turns the grid.
    const bool sovrapposta = angolo_ && (oggetto == sopra_->viewport() || oggetto == sinistra_->viewport() ||
                                         oggetto == angolo_->viewport());
    if (sovrapposta && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick))
        segnaCellaPremuta(static_cast<QTableView*>(static_cast<QWidget*>(oggetto)->parentWidget()),
                          static_cast<QMouseEvent*>(evento)->position().toPoint());
    if (evento->type() == QEvent::Wheel && sovrapposta) {
        QApplication::sendEvent(viewport(), evento);
        return true;
    }
    return QTableView::eventFilter(oggetto, evento);
}

void FlexGrid::scrollTo(const QModelIndex& indice, ScrollHint hint) {
    Q_UNUSED(hint);
    if (!indice.isValid() || !angolo_) return;
    const QRect r = visualRect(indice);
    if (r.isEmpty()) return;
    // Scrolling cells must come out from under the fixed strips; fixed cells are
    // always in view along their fixed direction.
    if (indice.row() >= fixedRows()) {
        const int alto = altezzaFissa();
        const int basso = viewport()->height();
        QScrollBar* s = verticalScrollBar();
        if (r.top() < alto) s->setValue(s->value() - (alto - r.top()));
        else if (r.bottom() >= basso) s->setValue(s->value() + std::min(r.bottom() + 1 - basso, r.top() - alto));
    }
    if (indice.column() >= fixedCols()) {
        const int sinistra = larghezzaFissa();
        const int destra = viewport()->width();
        QScrollBar* s = horizontalScrollBar();
        if (r.left() < sinistra) s->setValue(s->value() - (sinistra - r.left()));
        else if (r.right() >= destra) s->setValue(s->value() + std::min(r.right() + 1 - destra, r.left() - sinistra));
    }
}

QModelIndex FlexGrid::moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) {
    // The keyboard moves only among the scrolling cells.
    const QModelIndex i = QTableView::moveCursor(azione, modificatori);
    if (!i.isValid() || rows() <= fixedRows() || cols() <= fixedCols()) return currentIndex();
    return modello_->index(std::max(i.row(), fixedRows()), std::max(i.column(), fixedCols()));
}

}  // namespace qnui
