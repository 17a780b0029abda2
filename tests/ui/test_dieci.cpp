// The 10eLotto archive window on a real program folder: opened from its menu item, the
// year grid and the delay board as the engine computes them, the highlights painting
// exactly the cells a plain scan of the grid selects, the two series lists, the slider
// rules, "&Gioca Serie" and a personal archive in use.

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Supporto.h"
#include "boards/IndiceAnni.h"
#include "systems/Schedina.h"
#include "tenlotto/ArchivioDieci.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/boards/ArchivioAnnuale.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using namespace qntestui;

namespace {

class Dieci : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreaCartellaProgramma(cartella_.path()));
        // The series archive: 5 12 33, 7 70, an empty slot.
        QFile f(cartella_.path() + QStringLiteral("/Impostazioni/Serie"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const std::vector<int>& serie : {std::vector<int>{5, 12, 33}, {7, 70}, {}}) {
            QByteArray b(40, '\0');
            for (std::size_t i = 0; i < serie.size(); ++i) b[int(2 * i)] = char(serie[i]);
            f.write(b);
        }
        f.close();
        f_ = CreaFinestraProgramma(cartella_.path());
        {
            RispondiMessaggi risposte;
            ASSERT_TRUE(f_->MDIForm_Load());
        }
        f_->show();
        f_->resize(1600, 1000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f_.get()));
    }
    void TearDown() override {
        if (f_) {
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f_.reset();
        }
    }

    QAction* voce(const char* nome) { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }

    ArchivioAnnuale* apri() {
        if (!ScegliDalMenu(f_->menuBar(), voce("mnu10elotto_archivio"))) return nullptr;
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<ArchivioAnnuale*>(FinestraDi(s)) : nullptr;
    }

    const qn::Istantanea& archivio() { return *f_->sessione().archivio(); }
    const qn::Archivio10eLotto& dieci() { return *f_->sessione().archivio10eLotto(); }

    QTemporaryDir cartella_;
    std::unique_ptr<FinestraProgramma> f_;
};

::testing::AssertionResult Mostra(const FlexGrid* g, const qn::TabellaCelle& t) {
    if (g->rows() != t.righe || g->cols() != t.colonne)
        return ::testing::AssertionFailure() << g->rows() << "x" << g->cols() << " vs " << t.righe << "x" << t.colonne;
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c)
            if (g->TextMatrix(r, c).toStdString() != t(r, c))
                return ::testing::AssertionFailure() << "(" << r << "," << c << "): " << g->TextMatrix(r, c).toStdString()
                                                     << " vs " << t(r, c);
    return ::testing::AssertionSuccess();
}

// The groups of the formation list, written out from their definitions.
bool NelGruppo(int l, int v) {
    std::vector<int> g;
    if (l >= 1 && l <= 8) g = {l, 10 * l, 11 * l, 10 * l + 9};
    if (l == 9) for (int n = 11; n <= 88; n += 11) g.push_back(n);
    if (l >= 10 && l <= 18) for (int n = 10 * (l - 10); n <= 10 * (l - 10) + 9; ++n) g.push_back(n == 0 ? 90 : n);
    if (l >= 19 && l <= 27) for (int n = l - 18; n <= 90; n += 9) g.push_back(n);
    if (l >= 28 && l <= 37) for (int n = l - 27; n <= 90; n += 10) g.push_back(n);
    if (l >= 38 && l <= 47)
        for (int n = l - 37; n <= 98; n += 11) {
            if (n > 90) {
                g.push_back((n - 90) * 11);
                break;
            }
            g.push_back(n);
        }
    if (l == 48) return v != 0 && v % 2 == 0;
    if (l == 49) return v % 2 == 1;
    if (l == 50) return v >= 1 && v <= 30;
    if (l == 51) return v >= 31 && v <= 60;
    if (l == 52) return v >= 61 && v <= 90;
    return std::find(g.begin(), g.end(), v) != g.end();
}

// Every cell of the year grid against a plain scan: rows 1.., the twenty number columns;
// the series paints over the group, the group over the number. No other cell takes a
// highlight colour.
// Returns how many cells took a highlight.
int ControllaEvidenze(const ArchivioAnnuale* a, int numero, int gruppo, const std::set<int>& serie) {
    const FlexGrid* g = a->MSFlexGrid1;
    const QColor elemento = a->Command5[0]->colore(), formazione = a->Command5[2]->colore(), personali = a->Command5[3]->colore();
    int dipinte = 0;
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const QString t = g->TextMatrix(r, c);
            const int v = t.toInt();
            QColor atteso;
            if (r >= 1 && c >= 1 && c <= 20) {
                if (numero > 0 && t == QString::number(numero)) atteso = elemento;
                if (gruppo > 0 && NelGruppo(gruppo, v)) atteso = formazione;
                if (serie.count(v)) atteso = personali;
            }
            const QColor fondo = g->cellBackColor(r, c);
            if (atteso.isValid()) {
                ++dipinte;
                EXPECT_EQ(fondo, atteso) << r << "," << c << " " << t.toStdString();
            } else {
                EXPECT_TRUE(fondo != elemento && fondo != formazione && fondo != personali) << r << "," << c << " " << t.toStdString();
            }
        }
    return dipinte;
}

}  // namespace

// The item opens the window and stays disabled while it is open; the grids are the
// engine's for the last year and the last draw; Esc and "Chiudi" close it.
TEST_F(Dieci, ApreDalMenuEChiude) {
    const QString aiuto = f_->testoAiuto();
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QStringLiteral("Dieci"));
    EXPECT_FALSE(voce("mnu10elotto_archivio")->isEnabled());
    EXPECT_TRUE(a->CaricamentoCompleto());
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(archivio());
    const int k = anni.quanti() - 1;
    const QString anno = QString::number(anni.anno.back());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("10eLotto - Archivio esteso relativo all'anno ") + anno);
    // The caption shows on the window's frame; the widgets that hold the window inside the
    // frame's own content take none.
    QMdiSubWindow* cornice = CorniceDi(a);
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->windowTitle(), a->windowTitle());
    for (QWidget* w = a->parentWidget(); w && w != cornice && w != cornice->widget(); w = w->parentWidget())
        EXPECT_TRUE(w->windowTitle().isEmpty()) << w->metaObject()->className() << ": " << w->windowTitle().toStdString();
    EXPECT_EQ(a->tbsoptions->tabText(0), QStringLiteral("Archivio Esteso"));
    EXPECT_EQ(a->tbsoptions->tabText(1), QStringLiteral("Tabellone Analitico"));
    EXPECT_EQ(a->HScroll1->maximum(), anni.quanti());
    EXPECT_EQ(a->HScroll1->value(), anni.quanti());
    EXPECT_EQ(a->HScroll2->maximum(), archivio().ultimo);
    EXPECT_EQ(a->Label2->text().toStdString(), qn::DataTrattini(archivio().data(archivio().ultimo)));
    EXPECT_TRUE(Mostra(a->MSFlexGrid1, qn::GrigliaAnnoDieci(archivio(), dieci(), anni.primaDi(k), anni.ultimaDi(k))));
    EXPECT_TRUE(Mostra(a->MSFlexGrid2, qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(dieci(), archivio().ultimo))));
    EXPECT_EQ(a->MSFlexGrid2->TextMatrix(1, 21), QStringLiteral("20"));
    // The frames beside the grid leave its dates in view.
    const FlexGrid* anno_ = a->MSFlexGrid1;
    EXPECT_TRUE(RaggiuntoIn(const_cast<FlexGrid*>(anno_), QPoint(3, anno_->height() / 2)));
    // No wheel boxes, no progress bar, no first-five marking.
    EXPECT_EQ(a->ProgressBar1, nullptr);
    EXPECT_EQ(a->Check2[0], nullptr);
    EXPECT_EQ(a->Check4, nullptr);
    // The two series lists, each with its own reload button.
    for (QComboBox* c : {a->Combo6, a->Combo2}) {
        ASSERT_EQ(c->count(), 4);
        EXPECT_EQ(c->itemText(0), QStringLiteral("Archivio Serie"));
        EXPECT_EQ(c->itemText(1), QStringLiteral("-5-12-33"));
        EXPECT_EQ(c->itemText(2), QStringLiteral("-7-70"));
        EXPECT_EQ(c->itemText(3), QString());
    }
    a->Combo6->setCurrentIndex(1);
    a->Combo2->setCurrentIndex(2);
    ASSERT_TRUE(CliccaComeUtente(a->Command1[1]));
    EXPECT_EQ(a->Combo6->currentIndex(), 0);
    EXPECT_EQ(a->Combo2->currentIndex(), 2);
    ASSERT_TRUE(ScegliScheda(a->tbsoptions, QStringLiteral("Tabellone Analitico")));
    ASSERT_TRUE(CliccaComeUtente(a->Command1[0]));
    EXPECT_EQ(a->Combo2->currentIndex(), 0);
    // The board stands beside its frames, in reach.
    EXPECT_TRUE(RaggiuntoIn(a->MSFlexGrid2, QPoint(3, a->MSFlexGrid2->height() / 2)));
    EXPECT_TRUE(f_->testoAiuto().contains(QStringLiteral("panoramica completa del tabellone")));

    // Esc closes it.
    a->Command4Aggiorna->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
    EXPECT_TRUE(voce("mnu10elotto_archivio")->isEnabled());
    EXPECT_EQ(f_->testoAiuto(), aiuto);

    a = apri();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(CliccaComeUtente(a->Command3[1]));
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce("mnu10elotto_archivio")->isEnabled());
}

// The year grid's fixed cells are dark grey with cyan text and its selection red, on the
// last year and on a year without a 10eLotto draw (its one empty row); "Aggiorna" and
// "Chiudi" of both tabs are in Verdana 9.75; the two dates are centred.
TEST_F(Dieci, ColoriDellaGrigliaECaratteriDeiPulsanti) {
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    const FlexGrid* g = a->MSFlexGrid1;
    // The colour a role gives a cell, as "#rrggbb" ("" for none).
    auto colore = [g](int r, int c, Qt::ItemDataRole ruolo) {
        const QVariant v = g->model()->data(g->model()->index(r, c), ruolo);
        return v.isValid() ? v.value<QColor>().name().toStdString() : std::string();
    };
    EXPECT_EQ(g->palette().color(QPalette::Highlight).name().toStdString(), "#ff0000");
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(archivio());
    for (int anno : {anni.quanti(), 1}) {
        a->HScroll1->setValue(anno);
        QCoreApplication::processEvents();
        for (int c = 0; c < g->cols(); ++c) {
            EXPECT_EQ(colore(0, c, Qt::BackgroundRole), "#404040") << anno << " 0," << c;
            EXPECT_EQ(colore(0, c, Qt::ForegroundRole), "#00ffff") << anno << " 0," << c;
        }
        if (g->TextMatrix(1, 0).isEmpty()) {
            EXPECT_EQ(colore(1, 0, Qt::BackgroundRole), "#404040") << anno;
            EXPECT_EQ(colore(1, 1, Qt::BackgroundRole), "") << anno;  // the grid's own light grey
        } else {  // a date: yellow on grey
            EXPECT_EQ(colore(1, 0, Qt::ForegroundRole), "#ffff00") << anno;
            EXPECT_EQ(colore(1, 0, Qt::BackgroundRole), "#808080") << anno;
        }
    }
    for (const QPushButton* b : {a->Command3[0], a->Command3[1], a->Command3[2], static_cast<QPushButton*>(a->Command4Aggiorna)}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->font().family(), QStringLiteral("Verdana")) << b->text().toStdString();
        EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 9.75) << b->text().toStdString();
    }
    // The dates stand centred in the sliders' frames.
    for (const QLabel* l : {a->Label1, a->Label2})
        EXPECT_EQ(l->alignment(), Qt::AlignCenter) << l->objectName().toStdString();
}

// The number, a group and a series together, over the last year and, by the slider, over
// 1944; then a table of groups alone.
TEST_F(Dieci, EvidenzeComeUnaScansioneDellaGriglia) {
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    // "Aggiorna" with nothing chosen paints nothing.
    ASSERT_TRUE(CliccaComeUtente(a->Command3[0]));
    ControllaEvidenze(a, 0, 0, {});

    ASSERT_TRUE(ScegliComeUtente(a->Combo1, QStringLiteral("7")));
    ASSERT_TRUE(ScegliComeUtente(a->Combo3, QStringLiteral("Dispari")));
    ASSERT_TRUE(ScegliComeUtente(a->Combo6, QStringLiteral("-7-70")));
    // A choice paints nothing until the grid is filled again.
    ControllaEvidenze(a, 0, 0, {});
    ASSERT_TRUE(CliccaComeUtente(a->Command3[0]));
    EXPECT_GT(ControllaEvidenze(a, 7, 49, {7, 70}), 0);
    EXPECT_TRUE(a->windowTitle().startsWith(QStringLiteral("10eLotto - Archivio esteso relativo all'anno ")));

    // A year change refreshes at once, highlights included.
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(archivio());
    const auto k = int(std::find(anni.anno.begin(), anni.anno.end(), 1944) - anni.anno.begin());
    ASSERT_TRUE(TrascinaBarra(a->HScroll1, k + 1));
    EXPECT_EQ(a->Label1->text().right(4), QStringLiteral("1944"));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("10eLotto - Archivio esteso relativo all'anno 1944"));
    EXPECT_EQ(a->MSFlexGrid1->rows(), 7);
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("1944"));
    EXPECT_GT(ControllaEvidenze(a, 7, 49, {7, 70}), 0);

    // A year without a 10eLotto draw: the heading and one empty row.
    ASSERT_TRUE(TrascinaBarra(a->HScroll1, 1));
    EXPECT_EQ(a->MSFlexGrid1->rows(), 2);
    for (int c = 0; c < a->MSFlexGrid1->cols(); ++c) EXPECT_EQ(a->MSFlexGrid1->TextMatrix(1, c), QString());
    EXPECT_EQ(ControllaEvidenze(a, 7, 49, {7, 70}), 0);

    // Each group alone, over the last year.
    ASSERT_TRUE(TrascinaBarra(a->HScroll1, anni.quanti()));
    ASSERT_TRUE(ScegliComeUtente(a->Combo1, QStringLiteral("Elemento")));
    ASSERT_TRUE(ScegliComeUtente(a->Combo6, QStringLiteral("Archivio Serie")));
    for (int l : {3, 9, 10, 18, 19, 27, 37, 40, 47, 48, 50, 52}) {
        a->Combo3->setCurrentIndex(l);
        ASSERT_TRUE(CliccaComeUtente(a->Command3[0]));
        EXPECT_GT(ControllaEvidenze(a, 0, l, {}), 0) << l;
    }
    // A new group colour recolours every group cell, leaving none in the old one.
    a->Command5[2]->impostaColore(QColor(10, 200, 30));
    ASSERT_TRUE(CliccaComeUtente(a->Command3[0]));
    EXPECT_GT(ControllaEvidenze(a, 0, 52, {}), 0);
}

// The board follows its slider; a draw without a 10eLotto draw starts from the one before;
// the slider at 1 changes nothing and "Aggiorna" fills the board for draw 1; the board's
// series is painted again at every fill, never under "Rit." or "Somma".
TEST_F(Dieci, TabelloneESuaSerie) {
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(ScegliScheda(a->tbsoptions, QStringLiteral("Tabellone Analitico")));
    ASSERT_TRUE(ScegliComeUtente(a->Combo2, QStringLiteral("-5-12-33")));
    ASSERT_TRUE(TrascinaBarra(a->HScroll2, 3960));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("23-11-1946"));
    const FlexGrid* g = a->MSFlexGrid2;
    EXPECT_TRUE(Mostra(g, qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(dieci(), 3960))));
    EXPECT_EQ(g->TextMatrix(1, 1).toInt(), dieci().estrazione(3959).numeri[0]);
    const QColor serie = a->Command2Colore->colore();
    int dipinte = 0;
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const int v = g->TextMatrix(r, c).toInt();
            const bool atteso = r >= 1 && c >= 1 && c <= 20 && (v == 5 || v == 12 || v == 33);
            dipinte += atteso;
            EXPECT_EQ(g->cellBackColor(r, c) == serie, atteso) << r << "," << c;
        }
    EXPECT_EQ(dipinte, 3);
    EXPECT_EQ(a->evidenzia2()->NumeriSerie, (std::vector<int>{5, 12, 33}));

    ASSERT_TRUE(TrascinaBarra(a->HScroll2, 1));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("23-11-1946"));
    EXPECT_EQ(g->TextMatrix(1, 1).toInt(), dieci().estrazione(3959).numeri[0]);
    ASSERT_TRUE(CliccaComeUtente(a->Command4Aggiorna));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("7-1-1871"));
    EXPECT_EQ(g->rows(), 1);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Rit."));
}

// "&Gioca Serie" with the window active hands the year list's series to the Lotto ticket;
// the clipboard keeps the user's text.
TEST_F(Dieci, GiocaSerieSenzaAppunti) {
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(ScegliComeUtente(a->Combo6, QStringLiteral("-5-12-33")));
    QApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));
    QAction* gioca = voce("mnuSerieGioca");
    ASSERT_TRUE(gioca->isEnabled());
    // The item lives in a menu the menu bar does not show: the command is triggered.
    gioca->trigger();
    QCoreApplication::processEvents();
    FinestraSchedina* biglietto = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(biglietto, nullptr);
    std::vector<qn::SegnoSchedina> attesi;
    for (int n : {5, 12, 33}) attesi.push_back(*qn::PosizioneNumero(qn::SchedinaLotto().griglia, n));
    const auto segni = biglietto->Segni().Segni();
    EXPECT_EQ(std::vector<qn::SegnoSchedina>(segni.begin(), segni.end()), attesi);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));
}

// A personal archive in use changes nothing: the window reads the whole Lotto archive.
TEST_F(Dieci, ArchivioPersonaleNonConta) {
    QFile lotto(cartella_.path() + QStringLiteral("/Archivio/Lotto.dat"));
    ASSERT_TRUE(lotto.open(QIODevice::ReadOnly));
    const QString arc = cartella_.path() + QStringLiteral("/Impostazioni/PROVA.arc");
    {
        QFile f(arc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lotto.read(4000 * 106));
    }
    f_->sessione().impostaArchivioInUso(arc.toStdString());
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    const qn::IndiceAnni anni = qn::CostruisciIndiceAnni(archivio());
    const int k = anni.quanti() - 1;
    EXPECT_EQ(a->HScroll1->maximum(), anni.quanti());
    EXPECT_EQ(a->HScroll2->maximum(), archivio().ultimo);
    EXPECT_TRUE(Mostra(a->MSFlexGrid1, qn::GrigliaAnnoDieci(archivio(), dieci(), anni.primaDi(k), anni.ultimaDi(k))));
    EXPECT_TRUE(Mostra(a->MSFlexGrid2, qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(dieci(), archivio().ultimo))));
}

// Without a series archive both lists say so, and nothing creates the file.
TEST_F(Dieci, SenzaArchivioSerie) {
    const QString serie = cartella_.path() + QStringLiteral("/Impostazioni/Serie");
    ASSERT_TRUE(QFile::remove(serie));
    ArchivioAnnuale* a = apri();
    ASSERT_NE(a, nullptr);
    for (QComboBox* c : {a->Combo6, a->Combo2}) {
        ASSERT_EQ(c->count(), 1);
        EXPECT_EQ(c->itemText(0), QStringLiteral("  Non ci sono Serie da Visualizzare "));
    }
    // The frame grown to that text does not cover the grid's dates.
    FlexGrid* g = a->MSFlexGrid1;
    for (int y = 0; y < g->height(); y += 10) EXPECT_TRUE(RaggiuntoIn(g, QPoint(3, y))) << y;
    ASSERT_TRUE(CliccaComeUtente(a->Command3[0]));
    ControllaEvidenze(a, 0, 0, {});
    EXPECT_FALSE(QFile::exists(serie));
}

}  // namespace QN_FILE_PROVA
