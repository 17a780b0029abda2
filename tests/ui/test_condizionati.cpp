// "Sistemi Ridotti Lotto" on a real program folder: opening from the menu and the
// toolbar, marking numbers, the catalogue's choice lists, "Elabora", a refused run and a
// development that breaks off.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>

#include <memory>
#include <stdexcept>

#include "StampaProva.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/Condizionati.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QString D7 = QStringLiteral("7 numeri in 7 terzine a garanzia ambo con 2 estratti");

class SistemiLottoFinestra : public qntestui::ProvaProgramma {
protected:

    QAction* Voce() const { return f_->menuPrincipale()->azione(QStringLiteral("mnusistem")); }

    Condizionati* Finestra() const {
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<Condizionati*>(FinestraDi(s))) return w;
        return nullptr;
    }

    Condizionati* Apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce()));
        QCoreApplication::processEvents();
        return Finestra();
    }

    // A click on the cell of number n, where the user clicks.
    static void Clicca(Condizionati* w, int n) {
        FlexGrid* g = w->MSFlexGrid1;
        const QRect cella = g->visualRect(g->model()->index((n - 1) / 10 + 1, (n - 1) % 10 + 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    }

    static QStringList Colonne(Condizionati* w) {
        QStringList l;
        const QAbstractItemModel* m = w->List1->model();
        for (int r = 0; r < m->rowCount(); ++r) l << m->index(r, 0).data().toString();
        return l;
    }

    static QStringList Voci(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

};

TEST_F(SistemiLottoFinestra, SiApreDalMenuEDallaBarraUnaVolta) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sistemi Ridotti Lotto"));
    EXPECT_FALSE(Voce()->isEnabled());
    EXPECT_EQ(qnui::CorniceDi(w)->pos(), QPoint(0, 0));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(Voci(w->Combo2), (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                            QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                            QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
                                            QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                                            QStringLiteral("19"), QStringLiteral("21"), QStringLiteral("22"),
                                            QStringLiteral("23"), QStringLiteral("30"), QStringLiteral("31"),
                                            QStringLiteral("34")}));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("7"));
    EXPECT_EQ(Voci(w->Combo1), QStringList{D7});
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label1->text(), QString());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("0"));
    for (QPushButton* b : {w->Command5, w->Command6}) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    for (QComboBox* c : w->Combo3) EXPECT_TRUE(c->isHidden());
    // "In Gioco": the count stands 360 twips into its frame, written from the left, and
    // the largest count fits.
    EXPECT_EQ(w->Label4->pos(), QPoint(px(360), px(240)));
    EXPECT_EQ(w->Label4->height(), px(435));
    EXPECT_TRUE(w->Label4->alignment() & Qt::AlignLeft);
    EXPECT_GE(w->Label4->width(), MisuraPerTesto(w->Label4, QStringLiteral("34")).width());
    // "Chiudi", the guide and "Elabora" stand in one column.
    for (QPushButton* b : {w->Command3, w->Command4}) EXPECT_EQ(b->x(), w->Command1->x()) << b->text().toStdString();

    // The menu entry is off while the window is open; the toolbar button stays on and
    // brings the same window forward, with no second copy.
    EXPECT_TRUE(f_->menuPrincipale()->pulsante(QStringLiteral("zqv"))->isEnabled());
    f_->area()->activatePreviousSubWindow();
    ASSERT_TRUE(qntestui::CliccaNellaBarra(f_->menuPrincipale()->barraStrumenti(), f_->menuPrincipale()->pulsante(QStringLiteral("zqv"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(Finestra(), w);
    int copie = 0;
    for (QMdiSubWindow* s : f_->area()->subWindowList()) copie += qobject_cast<Condizionati*>(FinestraDi(s)) != nullptr;
    EXPECT_EQ(copie, 1);

    Clicca(w, 5);
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1));  // "Chiudi"
    QCoreApplication::processEvents();
    EXPECT_EQ(Finestra(), nullptr);
    EXPECT_TRUE(Voce()->isEnabled());
    EXPECT_TRUE(f_->menuPrincipale()->pulsante(QStringLiteral("zqv"))->isEnabled());
    ASSERT_TRUE(qntestui::CliccaNellaBarra(f_->menuPrincipale()->barraStrumenti(), f_->menuPrincipale()->pulsante(QStringLiteral("zqv"))));
    QCoreApplication::processEvents();
    w = Finestra();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->text(), QString());
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("7"));
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// The two number grids are 3300 x 3000 twips, their frame inside that size: eleven columns
// and ten rows of 300 twips, every cell whole in the grid's view.
TEST_F(SistemiLottoFinestra, GriglieDeiNumeriNellaLoroMisura) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    const std::pair<FlexGrid*, const char*> griglie[] = {{w->MSFlexGrid1, "Sistemi"}, {w->MSFlexGrid2, "Spoglio"}};
    for (const auto& [g, pagina] : griglie) {
        SCOPED_TRACE(pagina);
        ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QString::fromLatin1(pagina)));
        const auto testo = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        EXPECT_EQ(testo(g->geometry()), testo(QRect(px(200), px(400), px(3300), px(3000))));
        const QRect vista(g->viewport()->mapTo(g, QPoint(0, 0)), g->viewport()->size());
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 11; ++c) {
                const QRect cella = QRect(g->columnViewportPosition(c), g->rowViewportPosition(r), g->columnWidth(c),
                                          g->rowHeight(r))
                                        .translated(vista.topLeft());
                EXPECT_EQ(cella.size(), QSize(px(300), px(300))) << r << "," << c;
                EXPECT_TRUE(vista.contains(cella) && g->rect().contains(cella)) << r << "," << c << ": " << testo(cella);
            }
    }
}

// The controls of the pages stand at their places counted from the tab control's corner, its
// tabs included; where the tabs take more room than a page leaves above its topmost control
// (a large font), the page's controls move down together, none under the tabs.
TEST_F(SistemiLottoFinestra, PagineContateDallAngoloDelleSchede) {
    const QFont prima = QApplication::font();
    for (const double scala : {1.0, 1.8}) {
        SCOPED_TRACE(scala);
        QFont f = prima;
        f.setPointSizeF(prima.pointSizeF() * scala);
        QApplication::setFont(f);
        Condizionati* w = Apri();
        ASSERT_NE(w, nullptr);
        const auto cornice = [&](const char* titolo) -> QWidget* {
            for (QGroupBox* g : w->findChildren<QGroupBox*>())
                if (g->title() == QString::fromLatin1(titolo)) return g;
            return nullptr;
        };
        for (int i = 0; i < w->SSTab1->count(); ++i) {
            ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, w->SSTab1->tabText(i)));
            QWidget* pagina = w->SSTab1->widget(i);
            for (QWidget* c : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_GE(c->y(), 0) << i << " " << c->metaObject()->className();
        }
        ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
        QWidget* pronostico = cornice("Pronostico");
        QWidget* quanti = cornice("Quanti numeri");
        ASSERT_TRUE(pronostico && quanti);
        const QPoint daLinguette = pronostico->mapTo(w->SSTab1, QPoint(0, 0));
        const int sottoLinguette = w->SSTab1->currentWidget()->mapTo(w->SSTab1, QPoint(0, 0)).y();
        // At its place, or (the tabs taller than the room above it) right under the tabs.
        EXPECT_EQ(daLinguette.x(), px(360));
        EXPECT_EQ(daLinguette.y(), std::max(px(360), sottoLinguette));
        // The page's controls keep their distances (a large font may grow the frames
        // between them for their texts).
        if (scala == 1.0) EXPECT_EQ(quanti->y() - pronostico->y(), px(1320) - px(360));
        else EXPECT_GE(quanti->y() - pronostico->y(), px(1320) - px(360));
        ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1));
        QCoreApplication::processEvents();
    }
    QApplication::setFont(prima);
}

TEST_F(SistemiLottoFinestra, ElaboraSviluppaISetteNumeri) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    for (int n : {89, 5, 45, 12, 67, 23, 34}) Clicca(w, n);
    EXPECT_EQ(w->Label1->text(), QStringLiteral(" 5 12 23 34 45 67 89"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("7"));
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(2, 2), QColor(0, 255, 0));  // 12
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(2, 3), QColor(Qt::white));  // 13

    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_EQ(Colonne(w), (QStringList{QStringLiteral("5-12-23"), QStringLiteral("5-34-45"), QStringLiteral("5-67-89"),
                                       QStringLiteral("12-34-67"), QStringLiteral("12-45-89"),
                                       QStringLiteral("23-34-89"), QStringLiteral("23-45-67")}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("7"));
    EXPECT_EQ(w->Label7->text(), D7);
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(w->SSTab1->isEnabled());
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // "Stampa" lists the development on the default printer, with no dialog.
    {
        QTemporaryDir d;
        const QString predefinita = d.filePath(QStringLiteral("sviluppo.pdf"));
        EXPECT_EQ(qntestui::StampaSullaPredefinita(predefinita, [&] {
            ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Reruderu")));
            ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command6));
        }), 0);
        EXPECT_TRUE(QFile::exists(predefinita));
    }

    // "Deseleziona" clears the marks and the list; the development stays.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2));
    EXPECT_EQ(w->Label1->text(), QString());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(Colonne(w).size(), 7);
}

TEST_F(SistemiLottoFinestra, LaQuantitaOffreIsuoiSistemi) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    // The user goes from "7" to "10" with the keyboard.
    w->Combo2->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->Combo2, Qt::Key_Down);
    ASSERT_EQ(w->Combo2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Voci(w->Combo1),
              (QStringList{QStringLiteral("10 numeri in 30 quartine a garanzia terno con 3 estratti"),
                           QStringLiteral("10 numeri in 20 sestine a garanzia quaterna con 4 estratti"),
                           QStringLiteral("10 numeri in 18 terzine a garanzia ambo con 2 estratti"),
                           QStringLiteral("10 numeri in 10 sestine a garanzia terno con 3 estratti"),
                           QStringLiteral("10 numeri in 9 quartine a garanzia ambo con 2 estratti"),
                           QStringLiteral("10 numeri in 10 terzine a garanzia ambo con 3 estratti")}));
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // Choosing the count shown again, from code, offers its list afresh.
    ASSERT_TRUE(w->SelezionaSistema(QStringLiteral("10 numeri in 9 quartine a garanzia ambo con 2 estratti")));
    ASSERT_TRUE(w->SelezionaQuanti(QStringLiteral("10")));
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_FALSE(w->SelezionaQuanti(QStringLiteral("20")));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("10"));
}

// A count that differs from the numbers chosen takes the previous development away:
// nothing of the old system stays to be played, printed or saved. A list that cannot be
// read changes nothing.
TEST_F(SistemiLottoFinestra, UnaQuantitaRifiutataSvuotaLeColonne) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    for (int n = 57; n <= 90; ++n) Clicca(w, n);
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo2, QStringLiteral("34")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    ASSERT_EQ(Colonne(w).size(), 41);
    ASSERT_EQ(w->Label2->text(), QStringLiteral("41"));
    ASSERT_TRUE(risposte_->testi.isEmpty());

    // No number chosen: the columns stay.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2));  // "Deseleziona"
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Inserire Elementi Sistema")});
    EXPECT_EQ(Colonne(w).size(), 41);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("41"));

    // 34 numbers with "30" chosen: the message, and the columns and the system are gone.
    for (int n = 57; n <= 90; ++n) Clicca(w, n);
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo2, QStringLiteral("30")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("La quantità di elementi inseriti non è conforme"));
    EXPECT_EQ(Colonne(w), QStringList{});
    EXPECT_EQ(w->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label7->text(), QString());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("34"));  // the numbers stay chosen
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w->SSTab1->isEnabled());

    // "Gioca Sistema" and "Stampa" find no development.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Reruderu")));
    const int prima = static_cast<int>(risposte_->testi.size());
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command5));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command6));
    EXPECT_EQ(risposte_->testi.mid(prima),
              (QStringList{QStringLiteral("Elaborare Sistema"), QStringLiteral("Elaborare Sistema")}));
    for (QMdiSubWindow* s : f_->area()->subWindowList())
        EXPECT_NE(FinestraDi(s)->objectName(), QStringLiteral("SchedinaE"));
}

TEST_F(SistemiLottoFinestra, UnMassimoDiTrentaquattroNumeri) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    for (int n = 1; n <= 34; ++n) Clicca(w, n);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("34"));
    EXPECT_TRUE(risposte_->testi.isEmpty());
    Clicca(w, 90);
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Inserire massimo 34 elementi")});
    EXPECT_EQ(w->Label4->text(), QStringLiteral("34"));
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(9, 10), QColor(Qt::white));
}

// A store that refuses the third column: the window stays usable, says so once and
// counts the columns it shows.
class Guasto : public qn::DestinazioneColonne {
public:
    explicit Guasto(qn::ColonneSistema& verso) : verso_(verso) {}
    void Accoda(std::span<const uint8_t> numeri) override {
        if (++n_ == 3) throw std::runtime_error("lista piena");
        verso_.Accoda(numeri);
    }

private:
    qn::ColonneSistema& verso_;
    int n_ = 0;
};

TEST_F(SistemiLottoFinestra, UnoSviluppoInterrottoLasciaLaFinestraUsabile) {
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    for (int n : {5, 12, 23, 34, 45, 67, 89}) Clicca(w, n);
    Guasto guasto(w->Stato().colonne);
    w->Stato().destinazione = &guasto;
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_EQ(risposte_->testi.size(), 1);
    EXPECT_TRUE(risposte_->testi.value(0).contains(QStringLiteral("lista piena")));
    EXPECT_TRUE(w->SSTab1->isEnabled());
    EXPECT_EQ(Colonne(w), (QStringList{QStringLiteral("5-12-23"), QStringLiteral("5-34-45")}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("2"));

    w->Stato().destinazione = nullptr;
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_EQ(Colonne(w).size(), 7);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("7"));
    EXPECT_EQ(risposte_->testi.size(), 1);
}

}  // namespace

}  // namespace QN_FILE_PROVA
