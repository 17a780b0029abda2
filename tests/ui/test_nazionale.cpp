// "Ruota Nazionale" offscreen on a program folder holding the real archive: the opening,
// the tables of the statistics tab, the highlights, the user-table delays and the closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "Supporto.h"
#include "common/File.h"
#include "stats/RuotaNazionale.h"
#include "ui/app/MDIForm1.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/stats/Nazionale.h"
#include "usertables/Formazioni.h"

using namespace qnui;

namespace {

struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<MDIForm1> f;
    Programma() {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        f = std::make_unique<MDIForm1>(cartella.path());
        qntestui::RispondiMessaggi risposte;
        if (!f->MDIForm_Load()) f.reset();
    }
    std::string percorso(const char* relativo) const { return cartella.path().toStdString() + "/" + relativo; }
    Nazionale* apri() {
        f->show();
        Nazionale* w = ApriNazionale(f.get());
        QCoreApplication::processEvents();
        return w;
    }
};

TEST(NazionaleFinestra, AperturaTabelleEChiusura) {
    Programma p;
    ASSERT_TRUE(p.f);
    QAction* voce = p.f->menuPrincipale()->azione(QStringLiteral("mnuNazionale"));
    ASSERT_TRUE(voce);
    Nazionale* w = p.apri();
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
    w->Option1[4]->click();
    EXPECT_FALSE(w->Option1[0]->isChecked());
    ASSERT_EQ(w->MSFlexGrid3->rows(), 92);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  ="));
    w->MSFlexGrid3_Click(1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  \u00ab"));
    EXPECT_LE(w->MSFlexGrid3->TextMatrix(2, 1).toInt(), w->MSFlexGrid3->TextMatrix(91, 1).toInt());
    w->MSFlexGrid3_Click(1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  \u00bb"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 1), QStringLiteral("84"));  // 78, the longest current delay
    w->MSFlexGrid3_Click(3);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("Ritardo  ="));
    // A group table never sorts.
    w->Option1[3]->click();
    const QString prima = w->MSFlexGrid3->TextMatrix(3, 1);
    w->MSFlexGrid3_Click(1);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, 1), prima);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, 0), QStringLiteral("Controfig.1"));

    // "Ambi": 4007 rows, 72 77 first with 21 hits.
    w->Option1[5]->click();
    ASSERT_EQ(w->MSFlexGrid3->rows(), 4007);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 1), QStringLiteral("72 77"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, 3), QStringLiteral("21"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(4006, 0), QStringLiteral("4005"));
    // A new head number changes nothing while another table is shown...
    w->Combo2->setCurrentIndex(89);
    w->Combo2_Click();
    EXPECT_EQ(w->MSFlexGrid3->rows(), 4007);
    // ...and recomputes "Ambi Capogioco" while it is shown.
    w->Option1[6]->click();
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), QStringLiteral("90"));
    EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(2, 1).startsWith(QStringLiteral("90  ")));
    w->Combo2->setCurrentIndex(4);
    w->Combo2_Click();
    EXPECT_EQ(w->MSFlexGrid3->rows(), 91);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 0), QStringLiteral("5"));
    EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(2, 1).startsWith(QStringLiteral("5  ")));

    // Closing enables the menu item again.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce->isEnabled());
}

TEST(NazionaleFinestra, EvidenziazioniSiSommanoEResetLePulisce) {
    Programma p;
    ASSERT_TRUE(p.f);
    Nazionale* w = p.apri();
    FlexGrid* g = w->MSFlexGrid1;
    // A number of the year view and its cells.
    const QString n = g->TextMatrix(2, 1);
    w->Combo1->setCurrentIndex(n.toInt());
    w->Velemento();
    const QColor elemento = g->cellBackColor(2, 1);
    EXPECT_EQ(elemento, QColor(0, 192, 0));
    EXPECT_FALSE(g->cellBackColor(2, 0) == elemento);  // the date column never matches
    // Then the group of its tens: the cell takes the formation colour, painted last; the
    // other cells of the element stay.
    const int k = n.toInt();
    w->Combo3->setCurrentIndex(10 + (k == 90 ? 0 : k / 10));
    w->Vformazione();
    EXPECT_EQ(g->cellBackColor(2, 1), QColor(255, 128, 128));
    // "Reset" gives every number cell of the draw rows the window colours.
    w->Command1_Click();
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c < g->cols(); ++c) EXPECT_FALSE(g->cellBackColor(r, c).isValid()) << r << "," << c;
    // Moving to another year paints nothing there.
    w->Combo1->setCurrentIndex(7);
    w->Velemento();
    w->HScroll1->setValue(w->HScroll1->value() - 1);
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c < g->cols(); ++c) ASSERT_FALSE(g->cellBackColor(r, c).isValid());
}

TEST(NazionaleFinestra, RitardiDelleTabelleUtente) {
    Programma p;
    ASSERT_TRUE(p.f);
    // Two tables with the same name, an empty place between two series, a repeated number.
    qn::FormazioneUtente a{"Mie", std::vector<std::string>(300)}, b{"Altra", std::vector<std::string>(300)},
        c{"Mie", std::vector<std::string>(300)};
    a.serie[0] = " 10 20";
    a.serie[2] = " 7 7";
    b.serie[0] = " 1 2 3";
    c.serie[0] = " 51 89 82 70 37";
    qn::ScriviFileFormazioni(p.percorso("Impostazioni/Formazioni"), {a, b, c});
    Nazionale* w = p.apri();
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
    w->SSTab1->setCurrentIndex(2);
    w->MSFlexGrid4_RowColChange(5);
    EXPECT_EQ(w->List1->currentRow(), 2);
    w->List1->setCurrentRow(0);
    w->MSFlexGrid4_RowColChange(2);
    EXPECT_EQ(w->List1->currentRow(), 0);
    // A missing formations file is not created and leaves no table.
    std::filesystem::remove(p.percorso("Impostazioni/Formazioni"));
    w->CaricaFormazioni();
    EXPECT_EQ(w->Combo4->count(), 0);
    EXPECT_FALSE(std::filesystem::exists(p.percorso("Impostazioni/Formazioni")));
}

}  // namespace
