// Every window of the program shows its texts whole, at the desktop's font and at a
// larger one: a text wider than its box is cut for the user, whatever the layout says.
// On a smaller screen, and at 120 dots per inch, every control stays within reach.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "GiroMenu.h"
#include "Supporto.h"
#include "Titoli.h"
#include "ui/app/BarraStato.h"
#include "ui/app/Conferma.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/archive/AnalisiEstrazione.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/IconaArchivio.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Caratteri.h"
#include "ui/widgets/FlexGrid.h"

using namespace qnui;

namespace {

QString Descrivi(const QWidget* w, const QString& testo) {
    QString nome = w->objectName();
    for (const QWidget* p = w->parentWidget(); nome.isEmpty() && p; p = p->parentWidget()) nome = p->objectName();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), nome, testo);
}

int LarghezzaTesto(const QWidget* w, const QString& testo) {
    int massimo = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        massimo = std::max(massimo, w->fontMetrics().size(Qt::TextShowMnemonic, riga).width());
    return massimo;
}

// The texts of `radice` the user sees cut: for each, what it is and how much is missing.
QStringList TestiTagliati(QWidget* radice) {
    QStringList tagliati;
    const auto controlla = [&](const QWidget* w, const QString& testo, int serve, int spazio) {
        if (serve > spazio) tagliati << Descrivi(w, testo) + QStringLiteral(": %1 px su %2").arg(serve).arg(spazio);
    };
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(radice->window()) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
            int serve = LarghezzaTesto(l, l->text());
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
                QTextDocument d;
                d.setDefaultFont(l->font());
                d.setDocumentMargin(0);
                d.setHtml(l->text());
                serve = qCeil(d.idealWidth());
            }
            const int margine = 2 * l->margin() + std::max(0, l->indent());
            controlla(l, l->text(), serve, l->contentsRect().width() - margine);
            controlla(l, l->text(), l->fontMetrics().ascent() + l->fontMetrics().descent(), l->contentsRect().height() + 1);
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
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            controlla(b, b->text(), LarghezzaTesto(b, b->text()) + icona, dentro.width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool casella = qobject_cast<QCheckBox*>(w);
            const QRect dentro = b->style()->subElementRect(
                casella ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
            controlla(b, b->text(), LarghezzaTesto(b, b->text()), dentro.width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() || c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            controlla(c, c->currentText(), LarghezzaTesto(c, c->currentText()), campo.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            controlla(g, g->title(), titolo.left() + LarghezzaTesto(g, g->title()), g->width());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            QStringList schede;
            for (int i = 0; i < t->count(); ++i) schede << t->tabText(i);
            controlla(t, schede.join(QLatin1Char('|')), t->sizeHint().width(), t->width());
        } else if (auto* g = qobject_cast<FlexGrid*>(w)) {
            // The grid's headings (the texts of its fixed rows and columns) whole in their
            // cells, a merged heading in the width of its whole span.
            if (!g->isVisibleTo(radice->window())) continue;
            const int margine = 2 * FlexGrid::MargineMinimoIntestazione;
            for (int r = 0; r < g->rows(); ++r) {
                const bool rigaFissa = r < g->fixedRows();
                for (int c = 0; c < g->cols();) {
                    const int span = std::max(1, g->columnSpan(r, c));
                    if (!rigaFissa && c >= g->fixedCols()) break;
                    int spazio = 0;
                    for (int k = c; k < c + span && k < g->cols(); ++k) spazio += g->colWidth(k);
                    const QString testo = g->TextMatrix(r, c);
                    if (!testo.isEmpty() && spazio > 0) {
                        QFont f = g->font();
                        f.setPointSizeF(g->cellFontSize(r, c));
                        f.setBold(g->cellFontBold(r, c));
                        f.setFamily(g->cellFontName(r, c));
                        const QFontMetrics m(f);
                        int serve = 0;
                        for (const QString& riga : testo.split(QLatin1Char('\n')))
                            serve = std::max(serve, m.horizontalAdvance(riga));
                        if (serve + margine > spazio)
                            tagliati << Descrivi(g, testo) + QStringLiteral(" (cella %1,%2): %3 px su %4")
                                                                 .arg(r).arg(c).arg(serve + margine).arg(spazio);
                    }
                    c += span;
                }
            }
            continue;
        } else if (auto* l = qobject_cast<QListView*>(w)) {
            // A list box: its longest line whole in the box's width.
            const QAbstractItemModel* m = l->model();
            if (!m || m->rowCount() == 0 || l->viewMode() != QListView::ListMode) continue;
            QString piuLungo;
            for (int i = 0; i < m->rowCount(); ++i) {
                const QString t = m->index(i, l->modelColumn()).data().toString();
                if (t.size() > piuLungo.size()) piuLungo = t;
            }
            controlla(l, piuLungo, l->sizeHintForColumn(l->modelColumn()), l->viewport()->width());
        } else {
            continue;
        }
        if (!CarattereDiTesto(w->font())) tagliati << Descrivi(w, QStringLiteral("carattere ") + QFontInfo(w->font()).family());
    }
    return tagliati;
}

// What of `finestra` the user cannot reach on a screen `schermo` large: its frame beyond
// what the work area of the main window can show or scroll to, its title cut by the
// frame's title bar; a window of its own larger than the screen.
QStringList Irraggiungibili(QWidget* finestra, QSize schermo) {
    QStringList fuori;
    if (auto* s = qobject_cast<QMdiSubWindow*>(finestra->parentWidget())) {
        // The title whole in the frame's title bar.
        if (const int manca = qntestui::TitoloMancante(s); manca > 0 && !s->isMaximized())
            fuori << QStringLiteral("titolo \"%1\": mancano %2 px").arg(s->windowTitle()).arg(manca);
        QMdiArea* area = s->mdiArea();
        if (area) {
            const QScrollBar* o = area->horizontalScrollBar();
            const QScrollBar* v = area->verticalScrollBar();
            const QRect raggiunta(o->minimum() - o->value(), v->minimum() - v->value(),
                                  area->viewport()->width() + o->maximum() - o->minimum(),
                                  area->viewport()->height() + v->maximum() - v->minimum());
            if (!raggiunta.adjusted(-1, -1, 1, 1).contains(s->geometry()))
                fuori << QStringLiteral("cornice (%1,%2 %3x%4) oltre l'area di lavoro %5x%6")
                             .arg(s->x()).arg(s->y()).arg(s->width()).arg(s->height())
                             .arg(raggiunta.width()).arg(raggiunta.height());
        }
    } else if (finestra->isWindow()) {
        const QSize d = finestra->frameGeometry().size();
        if (d.width() > schermo.width() || d.height() > schermo.height())
            fuori << QStringLiteral("finestra %1x%2 su uno schermo %3x%4")
                         .arg(d.width()).arg(d.height()).arg(schermo.width()).arg(schermo.height());
    }
    return fuori;
}

// Scrolls the main window's work area, by its scroll bars as the user drags them, until
// `w` (in a window of the area) is in sight. False when it cannot be brought there.
bool ScorriFinoA(QMdiArea* area, QWidget* w) {
    const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    QScrollBar* o = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    const int dx = r.right() > area->viewport()->width() ? r.right() - area->viewport()->width() + 1 : std::min(0, r.left());
    const int dy = r.bottom() > area->viewport()->height() ? r.bottom() - area->viewport()->height() + 1 : std::min(0, r.top());
    if (dx != 0 && !qntestui::TrascinaBarra(o, o->value() + dx)) return false;
    if (dy != 0 && !qntestui::TrascinaBarra(v, v->value() + dy)) return false;
    QCoreApplication::processEvents();
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

// Runs `controlla` with every page of every tab of `radice` shown in turn.
void OgniScheda(QWidget* radice, const std::function<void()>& controlla) {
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
    const int prima = schede->currentIndex();
    for (int i = 0; i < schede->count(); ++i) {
        schede->setCurrentIndex(i);
        QCoreApplication::processEvents();
        OgniScheda(schede->widget(i), controlla);
    }
    schede->setCurrentIndex(prima);
}

// A desktop: its screen, as the program's windows measure it, and its font.
struct Desktop {
    const char* nome;
    QSize schermo;
    int punti;  // 0: the desktop's own font
};

// 120 dots per inch scale every window by 1.25: a 1280x800 screen holds what a 1024x640
// one holds at 96.
const Desktop Desktops[] = {
    {"Predefinito", {1600, 1000}, 0},
    {"Punti11", {1600, 1000}, 11},
    {"Schermo1280x800", {1280, 800}, 0},
    {"Schermo1280x800Dpi120", {1024, 640}, 0},
};

class TestiInteri : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        predefinito_ = QApplication::font();
        if (GetParam().punti > 0) {
            QFont f = predefinito_;
            f.setPointSize(GetParam().punti);
            QApplication::setFont(f);
        }
        ASSERT_TRUE(qntestui::CreaCartellaConTabella(cartella_.path()));
        f_ = CreaFinestraProgramma(cartella_.path());
        {
            qntestui::RispondiMessaggi risposte;
            ASSERT_TRUE(f_->MDIForm_Load());
        }
        f_->show();
        f_->setWindowState(Qt::WindowNoState);
        // The main window fills the screen, less its title bar.
        f_->resize(GetParam().schermo - QSize(0, 30));
    }
    void TearDown() override {
        if (f_) {
            f_->sessione().impostaOccupato(false);
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f_.reset();
        }
        QApplication::setFont(predefinito_);
    }

    // Every text of `finestra`, on every tab, after the events of its opening.
    void verifica(QWidget* finestra, const QString& nome) {
        ASSERT_NE(finestra, nullptr) << nome.toStdString();
        QCoreApplication::processEvents();
        QStringList tagliati;
        OgniScheda(finestra, [&] { tagliati += TestiTagliati(finestra) + Irraggiungibili(finestra, GetParam().schermo); });
        // The main window stays within the screen: nothing of it, nor of the windows in its
        // work area, lies beyond the screen's edge.
        const QSize schermo = GetParam().schermo;
        if (f_->width() > schermo.width() || f_->height() > schermo.height() - 30)
            tagliati << QStringLiteral("finestra principale %1x%2 su uno schermo %3x%4")
                            .arg(f_->width()).arg(f_->height()).arg(schermo.width()).arg(schermo.height());
        tagliati.removeDuplicates();
        EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << ":\n  " << tagliati.join(QStringLiteral("\n  ")).toStdString();
    }

    QWidget* apri(const char* voce) {
        QAction* a = f_->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !a->isEnabled() || !qntestui::ScegliDalMenu(f_->menuBar(), a)) return nullptr;
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    QTemporaryDir cartella_;
    std::unique_ptr<FinestraProgramma> f_;
    QFont predefinito_;
};

// Every window the menus open, whole: tool windows in the frame, windows and dialogs of
// their own, panels, the user tables of the menu.
TEST_P(TestiInteri, OgniFinestraDeiMenu) {
    qntestui::GiroMenu giro(f_.get());
    for (QAction* voce : giro.voci()) {
        const QString nome = voce->objectName();
        const auto aperto = giro.scegli(voce, [&](QWidget* w) {
            // The platform's own dialogs (files, colours, printer) are laid out by it;
            // on a desktop they are usually its native ones.
            if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                qobject_cast<QAbstractPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w))
                return;
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && s->widget() ? s->widget() : w;
            verifica(finestra, nome + QLatin1Char(' ') + QString::fromLatin1(finestra->metaObject()->className()));
        });
        giro.chiudi(aperto);
    }
}

TEST_P(TestiInteri, RuotaNazionale) {
    verifica(apri("mnuNazionale"), QStringLiteral("mnuNazionale"));
}

// The late numbers table opens only when asked for: its headings whole as well.
TEST_P(TestiInteri, RitardatariDellaRuotaNazionale) {
    QWidget* w = apri("mnuNazionale");
    ASSERT_NE(w, nullptr);
    QRadioButton* estratti = nullptr;
    for (QRadioButton* o : w->findChildren<QRadioButton*>())
        if (o->text() == QStringLiteral("Estratti")) estratti = o;
    ASSERT_NE(estratti, nullptr);
    ASSERT_TRUE(qntestui::ScegliScheda(w->findChild<QTabWidget*>(), QStringLiteral("Statistiche")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(estratti));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    verifica(w, QStringLiteral("mnuNazionale Estratti Ritardatari"));
}

// "Isocroni a Valenza Multipla" spreads its columns over its grid: all of them, the sum
// last, lie beside the grid's vertical scroll bar, not under it.
TEST_P(TestiInteri, ValenzaColonneInVista) {
    QWidget* w = apri("mnuValenza");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    auto* g = w->findChild<FlexGrid*>();
    ASSERT_NE(g, nullptr);
    int colonne = 0;
    for (int c = 0; c < g->cols(); ++c) colonne += g->colWidth(c);
    EXPECT_LE(colonne, g->width() - 2 * g->frameWidth() - g->verticalScrollBar()->sizeHint().width());
}

TEST_P(TestiInteri, ArchivioFinestraPrincipaleEAvvisi) {
    auto* a = qobject_cast<Archivio*>(apri("mnuArchivio"));
    ASSERT_NE(a, nullptr);
    verifica(a, QStringLiteral("Archivio"));
    // The searched draw's date, the longest that a date can be.
    using Controllo = AnalisiEstrazione::Controllo;
    ASSERT_TRUE(qntestui::ScegliScheda(a->schede(), QStringLiteral("Analisi Estrazioni")));
    ASSERT_TRUE(qntestui::ScegliScheda(a->analisi()->controllo<QTabWidget>(Controllo::Schede),
                                       QStringLiteral("Ricerca Estrazione")));
    ASSERT_TRUE(qntestui::ScriviComeUtente(a->analisi()->controllo<QLineEdit>(Controllo::DataCercata),
                                           QStringLiteral("29/9/2021")));
    // On a small screen the window reaches past the work area: the user scrolls to the button.
    ASSERT_TRUE(ScorriFinoA(f_->area(), a->analisi()->controllo(Controllo::TrovaData)));
    ASSERT_TRUE(qntestui::CliccaComeUtente(a->analisi()->controllo(Controllo::TrovaData)));
    FlexGrid* fatti = a->analisi()->griglia(AnalisiEstrazione::Griglia::FattiRicercata);
    const QString data = fatti->TextMatrix(0, 1);
    EXPECT_FALSE(data.isEmpty());
    EXPECT_LE(QFontMetrics(fatti->font()).horizontalAdvance(data) + 6, fatti->colWidth(1)) << data.toStdString();
    // An entry: the date lists over the grid.
    ASSERT_TRUE(qntestui::ScegliScheda(a->schede(), QStringLiteral("Inserisci/Modifica")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(a->pulsante(Archivio::Comando::Inserisci)));
    verifica(a, QStringLiteral("Archivio, inserimento"));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaComeUtente(a->pulsante(Archivio::Comando::AnnullaInserimento)));
    }

    f_->pannelloRicerca()->show();
    QCoreApplication::processEvents();
    verifica(f_->pannelloRicerca(), QStringLiteral("Impostazioni Ricerca"));
    // The panel keeps its buttons in it, none moved out of sight ("Trasla", "Chiudi").
    for (QPushButton* b : f_->pannelloRicerca()->findChildren<QPushButton*>())
        EXPECT_TRUE(b->isVisibleTo(f_.get())) << b->text().toStdString();
    verifica(f_->barraStato(), QStringLiteral("barra di stato"));

    Conferma conferma(f_.get());
    conferma.show();
    verifica(&conferma, QStringLiteral("Conferma"));
    conferma.hide();

    Loading avanzamento(f_.get());
    avanzamento.show();
    verifica(&avanzamento, QStringLiteral("Avanzamento"));
    avanzamento.Chiudi();
}

INSTANTIATE_TEST_SUITE_P(Caratteri, TestiInteri, ::testing::ValuesIn(Desktops),
                         [](const ::testing::TestParamInfo<Desktop>& i) { return std::string(i.param.nome); });

}  // namespace
