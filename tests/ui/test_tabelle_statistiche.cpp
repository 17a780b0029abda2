// The statistics-tables shell with its two members, the national wheel and the
// SuperEnalotto: what each member's data changes in the shared window (a user table with
// no series, no table at all, a new head number), and the SuperEnalotto group tables as
// the shell shows them against the literal count over the range the window loaded, and its
// late tables side by side laid out whole after a group table. Also the size the SuperEnalotto
// and 10eLotto members open at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "Supporto.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "ui/app/Programma.h"
#include "ui/stats/DieciStat.h"
#include "ui/stats/Nazionale.h"
#include "ui/superenalotto/SuperStatistica.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "usertables/Formazioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    Programma() {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        f = CreaFinestraProgramma(cartella.path());
        qntestui::RispondiMessaggi risposte;
        if (!f->MDIForm_Load()) f.reset();
        else f->show();
    }
    std::string percorso(const char* relativo) const { return cartella.path().toStdString() + "/" + relativo; }
};

struct Membro {
    const char* nome;
    std::function<TabelleStatistiche*(FinestraProgramma*)> apri;
    bool senzaSerieNascosta;      // a user table with no series hides the grid
    bool avvisaSenzaTabelle;      // the compute button warns when the file holds no table
};

const Membro Membri[] = {
    {"Nazionale", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriNazionale(p); }, false, false},
    {"SuperStatistica", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriSuperStatistica(p); }, true, true},
};

TEST(TabelleStatisticheMembri, TabelleUtenteVuoteEMancanti) {
    for (const Membro& m : Membri) {
        SCOPED_TRACE(m.nome);
        Programma p;
        ASSERT_TRUE(p.f);
        // A table whose places are all empty.
        qn::FormazioneUtente vuota{"Vuota", std::vector<std::string>(300)};
        qn::ScriviFileFormazioni(p.percorso("Impostazioni/Formazioni"), {vuota});
        TabelleStatistiche* w = m.apri(p.f.get());
        QCoreApplication::processEvents();
        ASSERT_TRUE(w);
        w->SSTab1->setCurrentWidget(w->paginaPersonali);
        ASSERT_EQ(w->comboFormazioni->count(), 1);
        EXPECT_EQ(w->listaSerie->count(), 0);
        if (m.senzaSerieNascosta) {
            EXPECT_FALSE(w->MSFlexGrid4->isVisible());
        } else {
            EXPECT_TRUE(w->MSFlexGrid4->isVisible());
            EXPECT_EQ(w->MSFlexGrid4->rows(), 3);
            EXPECT_EQ(w->MSFlexGrid4->TextMatrix(0, 1), QStringLiteral("Vuota"));
        }
        // No file: no table, the list empty but not switched off, nothing created; the
        // compute button warns where the member says so.
        std::filesystem::remove(p.percorso("Impostazioni/Formazioni"));
        w->CaricaFormazioni();
        EXPECT_EQ(w->comboFormazioni->count(), 0);
        EXPECT_TRUE(w->comboFormazioni->isEnabled());
        EXPECT_FALSE(w->MSFlexGrid4->isVisible());
        // The member whose page has the button: the user's click gets the warning; the
        // other has no button to press, and nothing is said.
        qntestui::RispondiMessaggi r;
        if (m.avvisaSenzaTabelle) {
            ASSERT_TRUE(qntestui::CliccaInVista(w->Command4));
            QCoreApplication::processEvents();
            EXPECT_EQ(r.testi, QStringList{QStringLiteral("Non ci sono Formazioni in Archivio")});
        } else {
            EXPECT_FALSE(qntestui::VistoDallUtente(w->Command4));
            QCoreApplication::processEvents();
            EXPECT_TRUE(r.testi.isEmpty());
        }
        EXPECT_FALSE(std::filesystem::exists(p.percorso("Impostazioni/Formazioni")));
    }
}

// The tables reloaded from a file that no longer holds any: the grid goes, and the series
// lists keep what they showed on the national and 10eLotto members; the SuperEnalotto
// member empties them.
TEST(TabelleStatisticheMembri, RicaricaSenzaTabelleELeListeDelleSerie) {
    struct Caso {
        const char* nome;
        std::function<TabelleStatistiche*(FinestraProgramma*)> apri;
        bool svuotate;
    };
    const Caso casi[] = {
        {"Nazionale", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriNazionale(p); }, false},
        {"DieciStat", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriDieciStat(p); }, false},
        {"SuperStatistica", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriSuperStatistica(p); }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Programma p;
        ASSERT_TRUE(p.f);
        std::vector<std::string> serie(300);
        serie[0] = " 1 2 3";
        serie[4] = " 44 45";
        qn::ScriviFileFormazioni(p.percorso("Impostazioni/Formazioni"), {{"Prova", serie}});
        TabelleStatistiche* w = c.apri(p.f.get());
        QCoreApplication::processEvents();
        ASSERT_TRUE(w);
        w->SSTab1->setCurrentWidget(w->paginaPersonali);
        ASSERT_EQ(w->listaSerie->count(), 2);
        ASSERT_EQ(w->listaLavoro->count(), 2);
        const QString prima = w->listaSerie->item(1)->text();

        std::filesystem::remove(p.percorso("Impostazioni/Formazioni"));
        w->CaricaFormazioni();
        EXPECT_EQ(w->comboFormazioni->count(), 0);
        EXPECT_FALSE(w->MSFlexGrid4->isVisible());
        if (c.svuotate) {
            EXPECT_EQ(w->listaSerie->count(), 0);
            EXPECT_EQ(w->listaLavoro->count(), 0);
        } else {
            ASSERT_EQ(w->listaSerie->count(), 2);
            EXPECT_EQ(w->listaSerie->item(1)->text(), prima);
            EXPECT_EQ(w->listaLavoro->count(), 2);
        }
    }
}

// The SuperEnalotto head-number list presses "Aggiorna": the table shown is computed again
// over the range as it now stands, whatever the table.
TEST(TabelleStatisticheMembri, CapogiocoSuperRicalcolaLaTabellaScelta) {
    Programma p;
    ASSERT_TRUE(p.f);
    SuperStatistica* w = ApriSuperStatistica(p.f.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Option1[0]->isChecked());
    const int n = w->TotaleEstrazioniSuper;
    ASSERT_GT(n, 1);
    w->HScroll1->setValue(n);   // a range of one draw; the tens table still shows the old range
    w->Combo2->setCurrentIndex(4);
    emit w->Combo2->activated(4);
    // One draw: every current delay 0 or 1, every historic delay shown equals it.
    for (int r = 3; r < w->MSFlexGrid1->rows(); ++r)
        for (int c : {1, 4, 7}) {
            const QString attuale = w->MSFlexGrid1->TextMatrix(r, c);
            EXPECT_TRUE(attuale == QStringLiteral("0") || attuale == QStringLiteral("1")) << r << "," << c;
            const QString storico = w->MSFlexGrid1->TextMatrix(r, c + 1);
            if (storico != QStringLiteral("--")) {
                EXPECT_EQ(storico, attuale) << r << "," << c;
            }
        }
}

// The SuperEnalotto page of the user's tables as the window opens on it: the table computed at
// the opening is laid out as "Aggiorna" lays it out (every column in reach, not a sliver left
// from before the page was first shown), and the reload button says what it does, in words.
TEST(TabelleStatisticheMembri, PersonaliSuperAllApertura) {
    Programma p;
    ASSERT_TRUE(p.f);
    std::vector<std::string> serie(300);
    serie[0] = " 1 2 3";
    serie[2] = " 44 45";
    qn::ScriviFileFormazioni(p.percorso("Impostazioni/Formazioni"), {{"Prova", serie}});
    SuperStatistica* w = ApriSuperStatistica(p.f.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Command5->text(), QStringLiteral("Aggiorna Listato Formazioni"));
    EXPECT_TRUE(w->Command5->icon().isNull());
    EXPECT_EQ(w->Command5->toolTip(), QStringLiteral("Aggiorna Listato Formazioni"));
    w->SSTab1->setCurrentWidget(w->paginaPersonali);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->MSFlexGrid4->isVisible());
    ASSERT_EQ(w->MSFlexGrid4->rows(), 5);
    const int allApertura = w->MSFlexGrid4->width();
    ASSERT_TRUE(qntestui::CliccaInVista(w->Command4));
    QCoreApplication::processEvents();
    EXPECT_EQ(allApertura, w->MSFlexGrid4->width());
}

// The four group tables of the SuperEnalotto member, cell by cell, against the literal
// count over the loaded range (Jolly ticked, then not).
TEST(TabelleStatisticheMembri, GruppiSuperComeIlConteggioLetterale) {
    Programma p;
    ASSERT_TRUE(p.f);
    SuperStatistica* w = ApriSuperStatistica(p.f.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w);
    const qn::IstantaneaSuper s = qn::CaricaIstantaneaSuper(p.percorso("Archivio/Super.txt"));
    const qn::GruppoSuper tipi[] = {qn::GruppoSuper::Decine, qn::GruppoSuper::Figure, qn::GruppoSuper::Cadenze,
                                    qn::GruppoSuper::Controfigure};
    for (bool jolly : {true, false}) {
        SCOPED_TRACE(jolly);
        w->Check1->setChecked(jolly);
        const auto e = qn::CaricaEstrazioniSuper(s, w->InizioSuper, w->FineSuper, jolly);
        for (int k = 0; k < 4; ++k) {
            w->Option1[static_cast<std::size_t>(k)]->click();
            const auto& g = qn::GruppiSuper(tipi[k]);
            const auto attese = qn::CalcolaGruppiSuperLetterale(e, g.gruppi, g.etichette);
            ASSERT_EQ(w->MSFlexGrid1->rows(), 3 + static_cast<int>(attese.size()));
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QString::fromStdString(g.titolo));
            for (std::size_t i = 0; i < attese.size(); ++i) {
                const int r = 3 + static_cast<int>(i);
                EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, 0), QString::fromStdString(attese[i].etichetta));
                const qn::SorteSuper* sorti[] = {&attese[i].ambo, &attese[i].terno, &attese[i].elemento};
                for (int b = 0; b < 3; ++b) {
                    const int c = 1 + 3 * b;
                    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, c), QString::number(sorti[b]->attuale)) << r << "," << c;
                    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, c + 1),
                              sorti[b]->sortite < 1 ? QStringLiteral("--") : QString::number(sorti[b]->storico));
                    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, c + 2), QString::number(sorti[b]->sortite));
                }
            }
        }
    }
}

// The SuperEnalotto late tables side by side, chosen after a group table in the same grid (the
// window opens on one): every row of a listing as high as the next, and every grid as wide as
// its columns (the title merged over them included) with its border and vertical bar, so that
// nothing of it needs a bar across.
TEST(TabelleStatisticheMembri, RitardatariSuperInteri) {
    Programma p;
    ASSERT_TRUE(p.f);
    SuperStatistica* w = ApriSuperStatistica(p.f.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w);
    struct Caso {
        int gruppi;   // the group table shown before
        int opzione;  // the late tables chosen
        int griglie;  // how many grids they fill
    };
    const Caso casi[] = {{0, 4, 3}, {0, 5, 1}, {3, 5, 1}, {3, 4, 3}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(QStringLiteral("%1 poi %2").arg(w->Option1[std::size_t(k.gruppi)]->text(), w->Option1[std::size_t(k.opzione)]->text()).toStdString());
        w->Option1[std::size_t(k.gruppi)]->click();
        w->Option1[std::size_t(k.opzione)]->click();
        for (int n = 0; n < k.griglie; ++n) {
            FlexGrid* g = w->griglie[std::size_t(n)];
            ASSERT_GT(g->rows(), 4);
            for (int r = 4; r < g->rows(); ++r)
                if (g->rowHeight(r) != g->rowHeight(3)) {
                    ADD_FAILURE() << "griglia " << n << ": riga " << r << " alta " << g->rowHeight(r) << ", la riga 3 "
                                  << g->rowHeight(3);
                    break;
                }
            int colonne = 0;
            for (int c = 0; c < g->cols(); ++c) colonne += g->colWidth(c);
            EXPECT_GE(g->width(), colonne + 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width())
                << "griglia " << n << " \"" << g->TextMatrix(0, 1).toStdString() << "\"";
        }
    }
}

// Opened from scratch, a member's tab control has the size its window gives it (the window
// with its frame less 2 x 150 twips and 180 across, 2 x 150 and 480 down), and the window
// with its frame is the tab control and those allowances only. It is larger only where the
// controls of its tables page, fitted to the desktop's fonts, reach past the page; the grids
// follow the tab control and need nothing of their own.
TEST(TabelleStatisticheMembri, ApronoAllaMisuraDellaFinestra) {
    struct Aperto : qntestui::ProvaProgramma {
        void SetUp() override { ProvaProgramma::SetUp(); }
        void TestBody() override {}
        FinestraProgramma* finestra() const { return f_.get(); }
        ~Aperto() override { TearDown(); }
    };
    struct Caso {
        const char* nome;
        std::function<TabelleStatistiche*(FinestraProgramma*)> apri;
        int larghezza, altezza;  // the window, frame included, twips
    };
    const Caso casi[] = {
        {"SuperStatistica", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriSuperStatistica(p); }, 15500, 8300},
        {"DieciStat", [](FinestraProgramma* p) -> TabelleStatistiche* { return ApriDieciStat(p); }, 15500, 7300},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A program with a work area that holds the whole window.
        Aperto p;
        p.SetUp();
        TabelleStatistiche* w = c.apri(p.finestra());
        ASSERT_TRUE(w);
        QTest::qWait(50);
        const QSize tab = w->SSTab1->size();
        const QWidget* pagina = w->paginaTabelle;
        QSize portata(0, 0);
        for (const QObject* o : pagina->children())
            if (auto* x = qobject_cast<const QWidget*>(o); x && !x->isHidden() && !qobject_cast<const FlexGrid*>(x))
                portata = portata.expandedTo(QSize(x->x() + x->width(), x->y() + x->height()));
        const QSize voluta = QSize(px(c.larghezza - 300 - 180), px(c.altezza - 300 - 480))
                                 .expandedTo(portata + (tab - pagina->size()));
        EXPECT_NEAR(tab.width(), voluta.width(), 2) << "tab control " << tab.width() << "x" << tab.height();
        EXPECT_NEAR(tab.height(), voluta.height(), 2) << "tab control " << tab.width() << "x" << tab.height();
        const QSize finestra = w->size() + AttornoDellaCornice(w);
        EXPECT_NEAR(finestra.width(), tab.width() + px(300 + 180), 2) << "window " << finestra.width() << "x" << finestra.height();
        EXPECT_NEAR(finestra.height(), tab.height() + px(300 + 480), 2) << "window " << finestra.width() << "x" << finestra.height();
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
