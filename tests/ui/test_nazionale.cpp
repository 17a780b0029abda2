// "Ruota Nazionale" offscreen on a program folder holding the real archive: the opening,
// the tables of the statistics tab, the highlights, the user-table delays and the closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <filesystem>

#include "MargineGriglie.h"
#include "Supporto.h"
#include "common/File.h"
#include "stats/RuotaNazionale.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/stats/Nazionale.h"
#include "ui/widgets/Cornici.h"
#include "usertables/Formazioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// What the user does: a click on a button or an option, a choice in a drop-down list, a
// click on a cell, each with the window and its page brought forward first.
void Premi(QAbstractButton* b) { ASSERT_TRUE(qntestui::CliccaInVista(b)) << b->text().toStdString(); }
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(lista) && qntestui::PortaInVista(lista));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}
void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}

// A program folder of its own for each test (one of them rewrites the formations file).
class NazionaleFinestra : public qntestui::ProvaProgramma {
protected:
    NazionaleFinestra() : ProvaProgramma(QMessageBox::NoButton, true, Cartella::PerOgniProva) {}
    std::string percorso(const char* relativo) const { return cartella().toStdString() + "/" + relativo; }
    QAction* Voce() const { return f_->menuPrincipale()->azione(QStringLiteral("mnuNazionale")); }
    // "Ruota Nazionale" chosen from the menu.
    Nazionale* apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce()));
        QCoreApplication::processEvents();
        return FinestraFiglia::Trova<Nazionale>(f_.get());
    }
};

TEST_F(NazionaleFinestra, AperturaTabelleEChiusura) {
    QAction* voce = Voce();
    ASSERT_TRUE(voce);
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ruota Nazionale"));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Estrazioni"));
    // The tens table is already built.
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 1), QStringLiteral("DECINE"));
    EXPECT_EQ(w->MSFlexGrid3->rows(), 12);
    // The board of the last national draw: its five numbers in row 0, count 5.
    const auto& a = w->archivio();
    const int r = a.quante();
    ASSERT_GT(r, 0);
    EXPECT_EQ(w->HScroll2->value(), r);
    for (int p2 = 0; p2 < 5; ++p2)
        EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, p2 + 1), QString::number(a.numeri[std::size_t(r - 1)][std::size_t(p2)]));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), QStringLiteral("0"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 6), QStringLiteral("5"));
    // The year view of the last year ends with the last draw.
    EXPECT_EQ(w->Label1->text(), QString::number(a.date.back().Anno));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(w->MSFlexGrid1->rows() - 1, 0), QString::fromStdString(qn::GiornoMese(a.date.back())));

    // The header sort of the extracts: "=" -> "«" -> "»", another column back to "=".
    Premi(w->Option1[4]);
    EXPECT_FALSE(w->Option1[0]->isChecked());
    ASSERT_EQ(w->MSFlexGrid3->rows(), 92);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  ="));
    Clic(w->MSFlexGrid3, 1, 1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  \u00ab"));
    EXPECT_LE(w->MSFlexGrid3->TextMatrix(2, 1).toInt(), w->MSFlexGrid3->TextMatrix(91, 1).toInt());
    Clic(w->MSFlexGrid3, 1, 1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  \u00bb"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 1), QStringLiteral("84"));  // 78, the longest current delay
    Clic(w->MSFlexGrid3, 1, 3);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  ="));
    // A group table never sorts.
    Premi(w->Option1[3]);
    const QString prima = w->MSFlexGrid3->TextMatrix(3, 1);
    Clic(w->MSFlexGrid3, 1, 1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, 1), prima);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, 0), QStringLiteral("Controfig.1"));

    // "Ambi": 4007 rows, 72 77 first with 21 hits.
    Premi(w->Option1[5]);
    ASSERT_EQ(w->MSFlexGrid3->rows(), 4007);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 1), QStringLiteral("72 77"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 3), QStringLiteral("21"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(4006, 0), QStringLiteral("4005"));
    // A new head number changes nothing while another table is shown...
    Scegli(w->Combo2, 89);
    EXPECT_EQ(w->MSFlexGrid3->rows(), 4007);
    // ...and recomputes "Ambi Capogioco" while it is shown.
    Premi(w->Option1[6]);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), QStringLiteral("90"));
    EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(2, 1).startsWith(QStringLiteral("90  ")));
    Scegli(w->Combo2, 4);
    EXPECT_EQ(w->MSFlexGrid3->rows(), 91);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), QStringLiteral("5"));
    EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(2, 1).startsWith(QStringLiteral("5  ")));

    // Closing ("Chiudi") enables the menu item again.
    Premi(w->Command6);
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce->isEnabled());
}

// The tens table built while the window opens (its page still hidden) is as wide as the
// same table chosen later: every column in sight, not the grid's first width with a scroll bar.
// A work area lower than the window makes the frame cut the grid's height as it opens.
TEST_F(NazionaleFinestra, DecineAllAperturaLargheQuantoLeColonne) {
    f_->resize(f_->width(), 620);
    QCoreApplication::processEvents();
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid3;
    ASSERT_TRUE(qntestui::PortaInVista(g));
    QCoreApplication::processEvents();
    const int apertura = g->width();
    int colonne = 0;
    for (int c = 0; c < g->cols(); ++c) colonne += g->colWidth(c);
    EXPECT_GE(apertura, colonne);
    Premi(w->Option1[1]);
    Premi(w->Option1[0]);
    QCoreApplication::processEvents();
    EXPECT_EQ(apertura, g->width());
}

// The rank column of the pair tables sorts like the others, with a marker of its own: its
// first click puts the largest rank on top, the next turns it round; a click on another
// column leaves its marker, and a new table comes without one.
TEST_F(NazionaleFinestra, LaColonnaDelRangoOrdinaLeCoppie) {
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid3;
    struct Caso {
        int opzione;
        QString intestazione;   // the rank column's heading before a click
        int coppie;
    };
    for (const Caso& c : {Caso{5, QStringLiteral(" "), 4005}, Caso{6, QStringLiteral("1"), 89}}) {
        SCOPED_TRACE(c.opzione);
        Premi(w->Option1[c.opzione]);
        ASSERT_EQ(g->rows(), c.coppie + 2);
        EXPECT_EQ(g->TextMatrix(1, 0), c.intestazione);
        Clic(g, 1, 2);   // by delay first, so that the ranks are out of order
        Clic(g, 1, 0);
        EXPECT_EQ(g->TextMatrix(1, 0), c.intestazione + QStringLiteral("\u00bb"));
        EXPECT_EQ(g->TextMatrix(2, 0), QString::number(c.coppie));
        EXPECT_EQ(g->TextMatrix(c.coppie + 1, 0), QStringLiteral("1"));
        EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("Ritardo  ="));
        Clic(g, 5, 0);   // a cell of the column sorts as its heading does
        EXPECT_EQ(g->TextMatrix(1, 0), c.intestazione + QStringLiteral("\u00ab"));
        for (int r = 2; r <= c.coppie + 1; ++r) ASSERT_EQ(g->TextMatrix(r, 0), QString::number(r - 1)) << r;
        Clic(g, 1, 3);
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite  \u00ab"));
        EXPECT_EQ(g->TextMatrix(1, 0), c.intestazione + QStringLiteral("\u00ab"));
        Clic(g, 1, 0);
        EXPECT_EQ(g->TextMatrix(1, 0), c.intestazione + QStringLiteral("\u00bb"));
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite  ="));
        EXPECT_EQ(g->TextMatrix(2, 0), QString::number(c.coppie));
    }
    // A new table: the rank column without a marker.
    Premi(w->Option1[5]);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral(" "));
}

// Each grid of the tabs ends as far above the tab control's foot as its top lies below the
// control's head: when the window opens, on every tab, and after the window is resized.
TEST_F(NazionaleFinestra, LeGriglieLascianoSottoLoSpazioDellaCima) {
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    QMdiSubWindow* s = CorniceDi(w);
    ASSERT_TRUE(s);
    auto controlla = [&](const char* quando) {
        qntestui::ControllaMargineComeCima(w->SSTab1, {{0, w->MSFlexGrid1, "MSFlexGrid1"}, {0, w->MSFlexGrid2, "MSFlexGrid2"}, {1, w->MSFlexGrid3, "MSFlexGrid3"}}, quando);
    };
    controlla("aperta");
    s->resize(s->width() + 60, s->height() + 90);
    QCoreApplication::processEvents();
    controlla("ingrandita");
}

TEST_F(NazionaleFinestra, EvidenziazioniSiSommanoEResetLePulisce) {
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid1;
    // The two colour buttons: "Color" on their colour, with no tool tip of their own.
    for (QPushButton* b : {w->Command5[0], w->Command5[2]}) {
        EXPECT_EQ(b->text(), QStringLiteral("Color"));
        EXPECT_TRUE(b->toolTip().isEmpty()) << b->toolTip().toStdString();
    }
    // A number of the year view and its cells.
    const QString n = g->TextMatrix(2, 1);
    Scegli(w->Combo1, n.toInt());
    const QColor elemento = g->cellBackColor(2, 1);
    EXPECT_EQ(elemento, QColor(0, 192, 0));
    EXPECT_FALSE(g->cellBackColor(2, 0) == elemento);  // the date column never matches
    // Then the group of its tens: the cell takes the formation colour, painted last; the
    // other cells of the element stay.
    const int k = n.toInt();
    Scegli(w->Combo3, 10 + (k == 90 ? 0 : k / 10));
    EXPECT_EQ(g->cellBackColor(2, 1), QColor(255, 128, 128));
    // "Reset" gives every number cell of the draw rows the window colours.
    Premi(w->Command1);
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c < g->cols(); ++c) EXPECT_FALSE(g->cellBackColor(r, c).isValid()) << r << "," << c;
    // Moving to another year paints nothing there.
    Scegli(w->Combo1, 7);
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll1, w->HScroll1->value() - 1));
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c < g->cols(); ++c) ASSERT_FALSE(g->cellBackColor(r, c).isValid());
}

TEST_F(NazionaleFinestra, RitardiDelleTabelleUtente) {
    // Two tables with the same name, an empty place between two series, a repeated number.
    qn::FormazioneUtente a{"Mie", std::vector<std::string>(300)}, b{"Altra", std::vector<std::string>(300)},
        c{"Mie", std::vector<std::string>(300)};
    a.serie[0] = " 10 20";
    a.serie[2] = " 7 7";
    b.serie[0] = " 1 2 3";
    c.serie[0] = " 51 89 82 70 37";
    qn::ScriviFileFormazioni(percorso("Impostazioni/Formazioni"), {a, b, c});
    Nazionale* w = apri();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Combo4->count(), 3);
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(1)->text(), QStringLiteral(" 7 7    S.2"));
    EXPECT_EQ(w->List1->item(2)->text(), QStringLiteral(" 51 89 82 70 37    S.3"));
    FlexGrid* g = w->MSFlexGrid4;
    EXPECT_EQ(g->rows(), 6);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Mie"));
    EXPECT_EQ(g->TextMatrix(5, 0), QStringLiteral("S. 3"));
    // The repeated 7 counts once: never an ambo.
    EXPECT_EQ(g->TextMatrix(4, 2), QStringLiteral("--"));
    EXPECT_EQ(g->TextMatrix(4, 3), QStringLiteral("0"));
    // The series of a whole draw (21/08/2026) if that is the last: 10 ambi, 10 terni, 5.
    const auto& arch = w->archivio();
    if (arch.date.back() == qn::Data{21, 8, 2026}) {
        EXPECT_EQ(g->TextMatrix(5, 1), QStringLiteral("0"));
        EXPECT_EQ(g->TextMatrix(5, 7), QStringLiteral("0"));
    }
    // A grid row selects its series; rows above 3 select nothing.
    Clic(w->MSFlexGrid4, 5, 1);
    EXPECT_EQ(w->List1->currentRow(), 2);
    ASSERT_TRUE(qntestui::CliccaVoce(w->List1, 0));
    Clic(w->MSFlexGrid4, 2, 1);
    EXPECT_EQ(w->List1->currentRow(), 0);
    // A missing formations file is not created and leaves no table; the empty list can
    // still be opened, as after any reload.
    std::filesystem::remove(percorso("Impostazioni/Formazioni"));
    Premi(w->Command7[1]);  // "Aggiorna Listato Formazioni"
    EXPECT_EQ(w->Combo4->count(), 0);
    EXPECT_TRUE(w->Combo4->isEnabled());
    EXPECT_FALSE(w->MSFlexGrid4->isVisible());
    EXPECT_FALSE(std::filesystem::exists(percorso("Impostazioni/Formazioni")));
}

}  // namespace

}  // namespace QN_FILE_PROVA
