/*
 * Measures visible widgets against the room they have and returns a line of text for each cut or
 * covered thing found. TestiTagliati walks the descendants of its root, runs the edge and overlap
 * checks, then picks one branch by widget type to compare needed pixels with available ones; grids
 * go to CelleTagliate, and Descrivi words the start of each finding. It sees just the tab pages in
 * front, so OgniScheda turns the pages and runs a caller's check on each. ComandiPronti lists the
 * buttons a caller can press in the current state. Geometry is read as it stands, so layouts must
 * be settled before measuring.
 */
#include "TestiTagliati.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

#include "ui/widgets/Caratteri.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/PulsanteACapo.h"

namespace qntestui {

namespace {

using qnui::FlexGrid;

// A widget without an object name borrows that of its nearest named ancestor, so the finding can
// still be located; with no named ancestor the name stays empty.
QString Descrivi(const QWidget* w, const QString& testo) {
    QString nome = w->objectName();
    for (const QWidget* p = w->parentWidget(); nome.isEmpty() && p; p = p->parentWidget()) nome = p->objectName();
    // The three strings go through a single arg call, which replaces all markers in one pass: a
    // caption that itself contains "%1" is kept as it is.
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), nome, testo);
}

// Width of the widest line, in the widget's own font. TextShowMnemonic leaves out the "&" that
// marks a shortcut, so "&Apri" measures as "Apri". Empty text gives 0.
int LarghezzaTesto(const QWidget* w, const QString& testo) {
    int massimo = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        massimo = std::max(massimo, w->fontMetrics().size(Qt::TextShowMnemonic, riga).width());
    return massimo;
}

// The text a control shows, empty for the controls without one.
QString TestoDi(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// Where the text of `w` lies in its parent: a frame's title, a label's text where its
// alignment puts it, a check box's or radio button's box and text, a push button whole.
QRect ZonaDelTesto(const QWidget* w) {
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style answers in the frame's own coordinates; the shift by pos() brings the title
        // into the parent's, the ones in which sibling geometries are given.
        return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g).translated(g->pos());
    }
    // Rich text does not pass this test, because plain font metrics would measure its tags as
    // letters; such a label falls through to its whole geometry.
    if (auto* l = qobject_cast<const QLabel*>(w); l && !Qt::mightBeRichText(l->text()))
        return l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()), l->text()).translated(l->pos()) &
               l->geometry();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const bool casella = qobject_cast<const QCheckBox*>(w);
        const QRect dentro =
            b->style()->subElementRect(casella ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        const int alto = b->fontMetrics().height();
        // The contents start after the indicator, so dentro.left() plus the text width covers box
        // and caption together. The band is one text line high and centred: a control 24 high with
        // a 16 pixel font gives a band starting at 4. Empty space to the right of the caption does
        // not count as text.
        return QRect(0, (b->height() - alto) / 2, dentro.left() + LarghezzaTesto(b, b->text()), alto).translated(b->pos()) &
               b->geometry();
    }
    return w->geometry();
}

// A widget that draws nothing of its own over what lies below it: a label without text
// or picture on no background of its own, a bare container.
bool Trasparente(const QWidget* w) {
    // A filled background hides what is below even when the widget has no content, so this is
    // decided before the type is looked at.
    if (w->autoFillBackground()) return false;
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().isEmpty() && l->pixmap().isNull() && l->frameWidth() == 0;
    // The class name is compared exactly because a cast to QWidget would accept every subclass,
    // including those that paint something.
    return QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QWidget");
}

// The part of its parent in which a control placed there is seen: all of it, but for a
// scrolling view, which shows its contents by scrolling them.
bool RitagliaIFigli(const QWidget* p) {
    // Both the scroll area and its viewport are exempt, since the scrolled contents are a child of
    // the viewport and are normally larger than it. Widgets inside those contents are still
    // checked against the contents widget.
    if (qobject_cast<const QAbstractScrollArea*>(p)) return false;
    auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
    return !(area && area->viewport() == p);
}

// The cells of a grid whose text does not fit their column, or their merged span: a
// heading (any cell of a grid with narrow margins) may use its margins down to
// FlexGrid::MargineMinimoIntestazione a side, the other cells keep the style's margins so
// neighbouring texts never touch.
QStringList CelleTagliate(FlexGrid* g) {
    QStringList tagliate;
    // Both sides together: a style margin of 2 gives 2 * (2 + 1) = 6 pixels taken from the cell's
    // width.
    const int margineDati = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    const int margineTestata = 2 * FlexGrid::MargineMinimoIntestazione;
    // Measuring text is the costly part and grids repeat their texts, so each width is computed
    // once per font and text. The font is part of the key because cells can differ in size, weight
    // and family.
    QHash<QString, QHash<QString, int>> misure;  // font key -> text -> width
    std::vector<int> larghezze(std::size_t(g->cols()));
    for (int c = 0; c < g->cols(); ++c) larghezze[std::size_t(c)] = g->colWidth(c);
    int segnalate = 0;
    for (int r = 0; r < g->rows(); ++r) {
        // Rows without height are not seen, so their texts cannot be cut.
        if (g->rowHeight(r) <= 0) continue;
        for (int c = 0; c < g->cols();) {
            const int span = std::max(1, g->columnSpan(r, c));
            int spazio = 0;
            // Adds up the columns the cell spans, stopping at the last column. Hidden columns of
            // width 0 add nothing, and a cell left with no width at all is skipped below.
            for (int k = c; k < c + span && k < g->cols(); ++k) spazio += larghezze[std::size_t(k)];
            const QString testo = g->TextMatrix(r, c);
            if (!testo.isEmpty() && spazio > 0) {
                QFont f = g->font();
                f.setPointSizeF(g->cellFontSize(r, c));
                f.setBold(g->cellFontBold(r, c));
                f.setFamily(g->cellFontName(r, c));
                QHash<QString, int>& inFont = misure[f.key()];
                auto trovata = inFont.constFind(testo);
                int serve = 0;
                if (trovata != inFont.constEnd()) {
                    serve = *trovata;
                } else {
                    const QFontMetrics m(f);
                    for (const QString& riga : testo.split(QLatin1Char('\n')))
                        serve = std::max(serve, m.horizontalAdvance(riga));
                    // The cache keeps the unwrapped width. The wrapping step below changes only
                    // the local value, since its result depends on the cell's room and not just on
                    // font and text.
                    inFont.insert(testo, serve);
                }
                const bool testata = r < g->fixedRows() || c < g->fixedCols() || g->marginiStretti();
                const int margine = testata ? margineTestata : margineDati;
                // A grid that wraps its texts needs its longest word across, and the lines
                // the text takes at that width within the rows the cell spans.
                if (g->wordWrap() && serve + margine > spazio) {
                    const QFontMetrics m(f);
                    int parola = 0;
                    for (const QString& p : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                        parola = std::max(parola, m.horizontalAdvance(p));
                    // The rows of the cell: the run of equal texts down the column that the
                    // grid draws as one cell.
                    int primaRiga = r, ultimaRiga = r;
                    while (primaRiga > 0 && g->TextMatrix(primaRiga - 1, c) == testo) --primaRiga;
                    while (ultimaRiga + 1 < g->rows() && g->TextMatrix(ultimaRiga + 1, c) == testo) ++ultimaRiga;
                    // The run of equal texts counts as one cell only where the grid merges that
                    // column; elsewhere the cell has just its own row's height.
                    if (!g->mergeCells() || !g->mergeCol(c)) primaRiga = ultimaRiga = r;
                    int alto = 0;
                    for (int k = primaRiga; k <= ultimaRiga; ++k) alto += g->rowHeight(k);
                    // Lays the text out at the width left by the margins, held to at least 1
                    // pixel, with ample height so that the result is what the text needs.
                    const int linee = m.boundingRect(QRect(0, 0, std::max(1, spazio - margine), 100000),
                                                     Qt::TextWordWrap, testo).height();
                    // Wrapping must succeed both ways to replace the full width. With 60 pixels of
                    // room, a margin of 6 and a text of 100, a longest word of 40 needs 46 across;
                    // if the lines also fit the height, serve becomes 40 and nothing is reported.
                    // Otherwise serve stays 100 and the finding reads 106 on 60.
                    if (parola + margine <= spazio && linee <= alto) serve = parola;
                }
                // One finding per column is enough to read; a grid of thousands of rows
                // would repeat it on every row.
                if (serve + margine > spazio && segnalate++ < 8)
                    tagliate << Descrivi(g, testo) + QStringLiteral(" (cella %1,%2): %3 px su %4")
                                                         .arg(r).arg(c).arg(serve + margine).arg(spazio);
            }
            // Jumps over the columns already covered by this cell, so a merged text is measured
            // once per row, against its whole span.
            c += span;
        }
    }
    // The counter goes on rising after the eighth finding, so 20 cut cells give eight lines and
    // one that reports the other 12.
    if (segnalate > 8) tagliate << Descrivi(g, QString()) + QStringLiteral(": altre %1 celle tagliate").arg(segnalate - 8);
    return tagliate;
}

}  // namespace

QStringList TestiTagliati(QWidget* radice) {
    QStringList tagliati;
    // Shared comparison for widths and heights. An exact fit is no finding: 80 needed on 80
    // passes, 81 on 80 is reported.
    const auto controlla = [&](const QWidget* w, const QString& testo, int serve, int spazio) {
        if (serve > spazio) tagliati << Descrivi(w, testo) + QStringLiteral(": %1 px su %2").arg(serve).arg(spazio);
    };
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so the window need not
        // be on screen; pages of a tab that are not in front are left out.
        if (!w->isVisibleTo(radice->window()) || w->width() <= 0) continue;
        const bool controllo = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QLineEdit*>(w) || qobject_cast<FlexGrid*>(w);
        // A control placed past the edge of what holds it is cut there, whatever its text.
        if (QWidget* p = w->parentWidget(); controllo && p && !w->isWindow() && RitagliaIFigli(p) &&
                                            (!qobject_cast<QLabel*>(w) || !TestoDi(w).isEmpty())) {
            const QRect g = w->geometry();
            // One pixel of overhang is tolerated. In a parent 200 wide, a control 100 wide may
            // start at 101 but not at 102.
            if (!p->rect().adjusted(-1, -1, 1, 1).contains(g))
                tagliati << Descrivi(w, TestoDi(w)) +
                                QStringLiteral(": (%1,%2 %3x%4) oltre il bordo di %5 (%6x%7)")
                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                    .arg(Descrivi(p, TestoDi(p))).arg(p->width()).arg(p->height());
        }
        // A text under a control drawn after it, over it.
        if (QWidget* p = w->parentWidget(); p && !w->isWindow() && !TestoDi(w).isEmpty()) {
            // Just the text's area is compared, so a neighbour lying over the blank part of a wide
            // label is not reported.
            const QRect zona = ZonaDelTesto(w);
            bool dopo = false;
            // Qt keeps child widgets in stacking order, and raising or lowering one moves it in
            // this list. The siblings found after `w` are therefore the ones painted over it.
            for (QObject* o : p->children()) {
                if (o == w) {
                    dopo = true;
                    continue;
                }
                auto* sopra = qobject_cast<QWidget*>(o);
                if (!dopo || !sopra || sopra->isWindow() || !sopra->isVisibleTo(radice->window()) || Trasparente(sopra))
                    continue;
                const QRect comune = zona & sopra->geometry();
                // An overlap one pixel wide or high is let pass, as when two borders share a line.
                if (comune.width() > 1 && comune.height() > 1)
                    tagliati << Descrivi(w, TestoDi(w)) + QStringLiteral(": coperto da ") + Descrivi(sopra, TestoDi(sopra));
            }
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Wrapping and picture labels leave here, before the width and font checks; the edge
            // and overlap checks above have already been applied to them.
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
            int serve = LarghezzaTesto(l, l->text());
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
                QTextDocument d;
                d.setDefaultFont(l->font());
                // The document's own margin would otherwise be added to the ideal width, though
                // the label's margin is already taken off the room below.
                d.setDocumentMargin(0);
                d.setHtml(l->text());
                serve = qCeil(d.idealWidth());
            }
            // The indent is negative when unset, hence the floor at 0: margin 3 with indent -1
            // takes 6 pixels, with indent 4 it takes 10.
            const int margine = 2 * l->margin() + std::max(0, l->indent());
            controlla(l, l->text(), serve, l->contentsRect().width() - margine);
            // Height needed by one line of text, with one pixel of tolerance: ascent and descent
            // totalling 16 are accepted in contents 15 high.
            controlla(l, l->text(), l->fontMetrics().ascent() + l->fontMetrics().descent(), l->contentsRect().height() + 1);
        } else if (auto* b = qobject_cast<qnui::PulsanteACapo*>(w)) {
            // A caption that wraps: its longest word across the button's contents, and the
            // lines it takes at that width down.
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            // A style may reserve room for the default-button frame, which shrinks the contents
            // rectangle. Without the flag the room could come out larger than it really is.
            if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            int parola = 0;
            for (const QString& p : b->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                parola = std::max(parola, LarghezzaTesto(b, p));
            controlla(b, b->text(), parola, dentro.width());
            // Despite being compared like a line count, this is a height in pixels: that of the
            // caption wrapped at the contents' width.
            const int linee = b->fontMetrics()
                                  .boundingRect(QRect(0, 0, std::max(1, dentro.width()), 100000),
                                                Qt::AlignCenter | Qt::TextWordWrap, b->text())
                                  .height();
            controlla(b, b->text(), linee, dentro.height());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.icon = b->icon();
            o.iconSize = b->iconSize();
            if (b->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
            if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            // An icon takes its width plus 4 pixels from the caption: a 16 pixel icon beside a
            // caption of 60 needs 80.
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            controlla(b, b->text(), LarghezzaTesto(b, b->text()) + icona, dentro.width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool casella = qobject_cast<QCheckBox*>(w);
            // The contents rectangle leaves out the indicator, so the caption is compared with the
            // space beside the box and not with the whole control.
            const QRect dentro = b->style()->subElementRect(
                casella ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
            controlla(b, b->text(), LarghezzaTesto(b, b->text()), dentro.width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Only the text now selected is measured, not the other entries; an editable box shows
            // its text in a line edit instead.
            if (c->isEditable() || c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            // The edit field is what remains of the box beside its arrow, so it is narrower than
            // the control.
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            controlla(c, c->currentText(), LarghezzaTesto(c, c->currentText()), campo.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            // The title starts inside the frame, so its offset counts too: starting at 9 with a
            // text of 100 it needs 109 of the frame's width.
            controlla(g, g->title(), titolo.left() + LarghezzaTesto(g, g->title()), g->width());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            QStringList schede;
            for (int i = 0; i < t->count(); ++i) schede << t->tabText(i);
            // The tabs are judged as a whole by the width the bar asks for; the joined captions
            // serve only to identify it in the finding.
            controlla(t, schede.join(QLatin1Char('|')), t->sizeHint().width(), t->width());
        } else if (auto* g = qobject_cast<FlexGrid*>(w)) {
            // The grid's findings are already complete, and its fonts are set cell by cell, so the
            // check of the widget's font at the end of the loop is skipped.
            tagliati += CelleTagliate(g);
            continue;
        } else if (auto* l = qobject_cast<QListView*>(w)) {
            // A list box: its longest line whole in the box's width.
            const QAbstractItemModel* m = l->model();
            if (!m || m->rowCount() == 0 || l->viewMode() != QListView::ListMode) continue;
            // One whose lines scroll sideways inside it cuts none of them.
            if (qnui::HaRigheScorrevoli(l)) continue;
            QString piuLungo;
            for (int i = 0; i < m->rowCount(); ++i) {
                const QString t = m->index(i, l->modelColumn()).data().toString();
                if (t.size() > piuLungo.size()) piuLungo = t;
            }
            // The entry with the most characters only names the list in the finding. The width
            // comes from the view's own size hint, since the text with more characters is not
            // necessarily the wider one.
            controlla(l, piuLungo, l->sizeHintForColumn(l->modelColumn()), l->viewport()->width());
        } else {
            continue;
        }
        // Reached only by widgets whose branch did not continue, that is, those whose text has
        // just been measured.
        if (!qnui::CarattereDiTesto(w->font()))
            tagliati << Descrivi(w, QStringLiteral("carattere ") + QFontInfo(w->font()).family());
    }
    return tagliati;
}

// Works by recursion: it takes the first visible tab widget with more than one page, then treats
// each page as a new root, so nested tabs are turned too. A root without such tabs gets one call.
// Three pages, one of them holding two inner pages, give 1 + 2 + 1 = 4 calls.
void OgniScheda(QWidget* radice, const std::function<void()>& controlla, bool soloAttive) {
    QTabWidget* schede = nullptr;
    for (QTabWidget* t : radice->findChildren<QTabWidget*>())
        if (t->isVisibleTo(radice->window()) && t->count() > 1) {
            schede = t;
            break;
        }
    if (!schede) {
        controlla();
        return;
    }
    // Remembered so that the window ends on the page it started from. `controlla` must not destroy
    // the tab widget, which is used again after each call.
    const int prima = schede->currentIndex();
    for (int i = 0; i < schede->count(); ++i) {
        if (soloAttive && !schede->isTabEnabled(i)) continue;
        schede->setCurrentIndex(i);
        // Lets pending layout and resize events run, so the newly shown page has its real geometry
        // before it is measured.
        QCoreApplication::processEvents();
        OgniScheda(schede->widget(i), controlla, soloAttive);
    }
    schede->setCurrentIndex(prima);
}

// Matches whole captions, case included, after dropping "&" and outer spaces: "&Elabora" is found,
// "Elabora tutto" is not. The window still owns the buttons, and the list describes this moment:
// turning a page or running a command can make it out of date.
QList<QAbstractButton*> ComandiPronti(QWidget* finestra) {
    // The captions of the commands that work on what the window already holds. Commands
    // that write files, print, delete, change the archive or ask for more are not here.
    static const QSet<QString> Comandi{
        QStringLiteral("Elabora"),           QStringLiteral("Aggiorna"),          QStringLiteral("Spoglio"),
        QStringLiteral("Spoglio da Archivio"), QStringLiteral("Spoglio Archivio"), QStringLiteral("Analisi"),
        QStringLiteral("Traccia"),           QStringLiteral("Grafico"),           QStringLiteral("Elabora Serie"),
        QStringLiteral("Elabora Ritardo"),   QStringLiteral("Elabora Previsione"), QStringLiteral("Elabora Ambo"),
        QStringLiteral("Elabora Ambi"),      QStringLiteral("Ambi Singoli"),      QStringLiteral("Visualizza Spoglio"),
        QStringLiteral("Schedine Vincenti"), QStringLiteral("Aggiorna Fasce"),    QStringLiteral("Trova Migliore")};
    QList<QAbstractButton*> pronti;
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        QString testo = b->text();
        testo.remove(QLatin1Char('&'));
        if (Comandi.contains(testo.trimmed()) && b->isVisibleTo(finestra->window()) && b->isEnabled()) pronti << b;
    }
    return pronti;
}

}  // namespace qntestui
