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
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <memory>

#include "GiroMenu.h"
#include "InVista.h"
#include "Supporto.h"
#include "TestiTagliati.h"
#include "ui/app/BarraStato.h"
#include "ui/app/Conferma.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/archive/AnalisiEstrazione.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/IconaArchivio.h"
#include "ui/tools/Cerchio.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Caratteri.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// What of `finestra` the user cannot reach on a screen `schermo` large: its frame beyond
// what the work area of the main window can show or scroll to; a window of its own larger
// than the screen. (A caption longer than its window is cut in the title bar: it never
// widens the window.)
QStringList Irraggiungibili(QWidget* finestra, QSize schermo) {
    QStringList fuori;
    if (auto* s = CorniceDi(finestra)) {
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

// Scrolls the window that holds `w` in the work area, by the scroll bars of its frame as the
// user drags them, until `w` is in sight. False when it cannot be brought there.
bool ScorriFinoA(QMdiArea* area, QWidget* w) {
    qntestui::ScorriCorniceFinoA(w);
    return qntestui::ParteVista(w, area).size() == w->size();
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

// The program on a desktop, with the checks of what its windows show.
class ProvaTesti : public ::testing::Test {
protected:
    virtual const Desktop& desktop() const = 0;

    void SetUp() override {
        predefinito_ = QApplication::font();
        if (desktop().punti > 0) {
            QFont f = predefinito_;
            f.setPointSize(desktop().punti);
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
        f_->resize(desktop().schermo - QSize(0, 30));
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
        qntestui::OgniScheda(finestra, [&] {
            tagliati += qntestui::TestiTagliati(finestra) + Irraggiungibili(finestra, desktop().schermo);
        });
        // The main window stays within the screen: nothing of it, nor of the windows in its
        // work area, lies beyond the screen's edge.
        const QSize schermo = desktop().schermo;
        if (f_->width() > schermo.width() || f_->height() > schermo.height() - 30)
            tagliati << QStringLiteral("finestra principale %1x%2 su uno schermo %3x%4")
                            .arg(f_->width()).arg(f_->height()).arg(schermo.width()).arg(schermo.height());
        tagliati.removeDuplicates();
        EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << ":\n  " << tagliati.join(QStringLiteral("\n  ")).toStdString();
    }

    // A window that opened from the menu, or from a command: the window itself, in or out
    // of its frame; none for the platform's own dialogs (files, colours, printer), laid out
    // by the platform and on a desktop usually its native ones.
    static QWidget* DaVerificare(QWidget* w) {
        if (!w || qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
            qobject_cast<QAbstractPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w))
            return nullptr;
        auto* s = qobject_cast<QMdiSubWindow*>(w);
        return s && FinestraDi(s) ? FinestraDi(s) : w;
    }

    void verificaAperta(QWidget* w, const QString& come) {
        if (QWidget* finestra = DaVerificare(w))
            verifica(finestra, come + QLatin1Char(' ') + QString::fromLatin1(finestra->metaObject()->className()));
    }

    // Presses, page by page, every command of `w` that needs nothing more from the user,
    // each once, also those a command enables, and checks the window after each, with every
    // window and dialog the command opened.
    void premiComandi(qntestui::GiroMenu& giro, QWidget* w, const QString& nome) {
        QPointer<QWidget> finestra = DaVerificare(w);
        if (!finestra) return;
        QSet<QAbstractButton*> premuti;
        for (bool nuovi = true; nuovi && finestra;) {
            nuovi = false;
            qntestui::OgniScheda(finestra, [&] {
                for (bool altro = true; altro && finestra;) {
                    altro = false;
                    for (QAbstractButton* b : qntestui::ComandiPronti(finestra)) {
                        if (premuti.contains(b)) continue;
                        premuti.insert(b);
                        nuovi = altro = true;
                        const QString come = nome + QStringLiteral(" -> ") + b->text();
                        bool premuto = false;
                        const auto aperto = giro.premi(b, [&](QWidget* d) { verificaAperta(d, come); }, &premuto);
                        if (finestra && premuto) verifica(finestra, come);
                        giro.chiudiSolo(aperto);
                        break;
                    }
                }
            });
        }
    }

    QWidget* apri(const char* voce) {
        QAction* a = f_->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !a->isEnabled() || !qntestui::ScegliDalMenu(f_->menuBar(), a)) return nullptr;
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? FinestraDi(s) : nullptr;
    }

    QTemporaryDir cartella_;
    std::unique_ptr<FinestraProgramma> f_;
    QFont predefinito_;
};

class TestiInteri : public ProvaTesti, public ::testing::WithParamInterface<Desktop> {
protected:
    const Desktop& desktop() const override { return GetParam(); }
};

// The menus of the menu bar, walked one per test so that they run side by side; "" walks
// the entries under none of them.
const char* const Menu[] = {"mnuFile",     "mnumatrice_1", "mnumatrice_2", "mnumatrice_3", "mnumatrice_4",
                            "mnumatrice_7", "mnumatrice_8", "mnu10elotto", "mnuSuper2",    "mnuWindow",
                            "mnuHelp",     "mnuRicerca",   ""};

class TestiDeiMenu : public ProvaTesti, public ::testing::WithParamInterface<std::tuple<Desktop, const char*>> {
protected:
    const Desktop& desktop() const override { return std::get<0>(GetParam()); }

    // Whether `voce` lies in the menu this test walks.
    bool nelMenu(QAction* voce) const {
        const QAction* cima = qntestui::PercorsoMenu(voce).first();
        const QString menu = QString::fromLatin1(std::get<1>(GetParam()));
        if (!menu.isEmpty()) return cima == f_->menuPrincipale()->menu(menu)->menuAction();
        for (const char* altro : Menu)
            if (*altro && cima == f_->menuPrincipale()->menu(QString::fromLatin1(altro))->menuAction()) return false;
        return true;
    }
};

// Every window the menus open, whole: tool windows in the frame, windows and dialogs of
// their own, panels, the user tables of the menu; and whole again after each of its
// commands that needs nothing more, with what the command opened.
TEST_P(TestiDeiMenu, OgniFinestraDeiMenu) {
    qntestui::GiroMenu giro(f_.get());
    for (QAction* voce : giro.voci()) {
        if (!nelMenu(voce)) continue;
        const QString nome = voce->objectName();
        const auto aperto = giro.scegli(voce, [&](QWidget* w) { verificaAperta(w, nome); });
        for (const QPointer<QWidget>& w : aperto.finestre)
            if (w) premiComandi(giro, w, nome);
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
// last, lie beside the grid's vertical scroll bar, not under it, once the grid is scrolled
// to its right end where the window is cut to the work area.
TEST_P(TestiInteri, ValenzaColonneInVista) {
    QWidget* w = apri("mnuValenza");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    auto* g = w->findChild<FlexGrid*>();
    ASSERT_NE(g, nullptr);
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const int ultima = g->cols() - 1;
    const int fine = g->columnViewportPosition(ultima) + g->columnWidth(ultima);
    EXPECT_LE(fine, g->width() - 2 * g->frameWidth() - g->verticalScrollBar()->sizeHint().width());
}

// "Cerchio Ciclometrico" on the last draw of Bari: the ninety numbers around the circle read
// apart, a pixel at least between any two of them, clear of the circle's line, and as large
// as the window's 8-point font writes them.
TEST_P(TestiInteri, CerchioNumeriDistinti) {
    auto* w = qobject_cast<Cerchio*>(apri("mnuCerchioCiclo"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[0]));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1));
    verifica(w, QStringLiteral("Cerchio Bari Traccia"));
    std::vector<std::pair<QRect, QString>> scritti;
    for (const Cerchio::TestoDisegnato& t : w->testiDisegnati()) {
        const QFontMetrics m(t.carattere);
        // The ink of the figures where the box lays the text: the line starts at its top
        // left (or is centred in it), its blanks before the figures.
        const QRect posto = m.boundingRect(t.zona, t.allineamento, t.testo);
        const QString cifre = t.testo.trimmed();
        const int prima = m.horizontalAdvance(t.testo.left(t.testo.indexOf(cifre)));
        QRect inchiostro = m.tightBoundingRect(cifre).translated(posto.x() + prima, posto.y() + m.ascent());
        scritti.push_back({inchiostro, cifre});
    }
    ASSERT_GE(scritti.size(), 90u);
    QFont otto = w->font();
    otto.setPointSize(8);
    const int altezza = QFontMetrics(otto).tightBoundingRect(QStringLiteral("90")).height();
    const QPointF centro(px(3400), px(3400));
    const double raggio = px(3000);
    // The drawing starts with the circle and its ninety numbers.
    for (std::size_t i = 0; i < 90; ++i) {
        const auto& [inchiostro, cifre] = scritti[i];
        ASSERT_EQ(cifre.toInt(), int(i) + 1);
        // The ink's nearest and farthest points from the centre: all of it beyond the line.
        const double vx = std::clamp(centro.x(), double(inchiostro.left()), double(inchiostro.right() + 1)) - centro.x();
        const double vy = std::clamp(centro.y(), double(inchiostro.top()), double(inchiostro.bottom() + 1)) - centro.y();
        EXPECT_GT(std::hypot(vx, vy), raggio + 1) << cifre.toStdString() << " tocca il cerchio";
        EXPECT_GE(inchiostro.height(), altezza - 1) << cifre.toStdString();
    }
    for (std::size_t i = 0; i < scritti.size(); ++i)
        for (std::size_t j = i + 1; j < scritti.size(); ++j) {
            const QRect a = scritti[i].first.adjusted(-1, -1, 1, 1);
            EXPECT_FALSE(a.intersects(scritti[j].first))
                << scritti[i].second.toStdString() << " e " << scritti[j].second.toStdString() << " si toccano";
        }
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
INSTANTIATE_TEST_SUITE_P(Caratteri, TestiDeiMenu, ::testing::Combine(::testing::ValuesIn(Desktops), ::testing::ValuesIn(Menu)),
                         [](const ::testing::TestParamInfo<std::tuple<Desktop, const char*>>& i) {
                             const char* menu = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).nome) + "_" + (*menu ? menu : "altri");
                         });

}  // namespace

}  // namespace QN_FILE_PROVA
