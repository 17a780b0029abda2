// The extract and pair statistics windows on a real program folder: what the grids
// show against the engines for the same range, the sorts, the details and presence
// views, the range refresh, and the life cycle of the windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/stats/StatisticaAmbi.h"
#include "ui/stats/StatisticaElementi.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QColor Rosso(255, 0, 0);


// Lets the event loop run until the running computation has handed over its result.
void Aspetta() {
    QElapsedTimer t;
    t.start();
    while (Lavoro::Condiviso()->inCorso() && t.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(Lavoro::Condiviso()->inCorso());
    QCoreApplication::processEvents();
}

std::vector<QString> Colonna(const FlexGrid* g, int c) {
    std::vector<QString> v;
    for (int r = g->fixedRows(); r < g->rows(); ++r) v.push_back(g->TextMatrix(r, c));
    return v;
}

std::vector<QStringList> Righe(const FlexGrid* g) {
    std::vector<QStringList> v;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        QStringList riga;
        for (int c = 0; c < g->cols(); ++c) riga << g->TextMatrix(r, c);
        v.push_back(riga);
    }
    return v;
}

int RigaDi(const FlexGrid* g, int colonna, const QString& testo) {
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        if (g->TextMatrix(r, colonna) == testo) return r;
    return -1;
}

// The user's choice of a wheel: a tick in the wheel list.
void ScegliRuota(TelaioStatistica* w, int ruota) { ASSERT_TRUE(qntestui::SpuntaComeUtente(w->List2, ruota - 1)); }

// The user's clicks on a button and on a cell.
void Premi(QWidget* b) { ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->objectName().toStdString(); }
void Cella(FlexGrid* g, int riga, int colonna) { ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna; }

// One program folder for the whole suite; the windows only read it.
class StatisticaFinestre : public qntestui::ProvaProgramma {
protected:


    // Moves the search range as the user would and waits until the windows have it.
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QElapsedTimer t;
        t.start();
        while ((f_->sessione().inizio() != inizio || f_->sessione().fine() != fine) && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(f_->sessione().inizio(), inizio);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }

    // Index of the draw of a date.
    int32_t Indice(int g, int m, int a) const {
        const auto s = f_->sessione().archivio();
        for (int32_t i = s->primo; i <= s->ultimo; ++i)
            if (s->data(i) == qn::Data{int16_t(g), int16_t(m), int16_t(a)}) return i;
        return 0;
    }

    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }

};

// The extract grid against the engine for the same range and wheel.
void ControllaEstratti(const FlexGrid* g, const qn::RisultatoEstratti& r) {
    ASSERT_EQ(g->rows(), 93);
    EXPECT_EQ(g->TextMatrix(0, 1), qs(qn::NomiRuoteEstesi()[r.ruota]));
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("Ultima Sortita"));
    for (int k = 0; k < 90; ++k) {
        const auto& e = r.righe[static_cast<std::size_t>(k)];
        const int riga = k + 3;
        EXPECT_EQ(g->TextMatrix(riga, 0), QString::number(e.posizione)) << riga;
        EXPECT_EQ(g->TextMatrix(riga, 1), QString::number(e.ritardo)) << riga;
        EXPECT_EQ(g->TextMatrix(riga, 2), qs(qn::DueCifre(e.numero))) << riga;
        EXPECT_EQ(g->TextMatrix(riga, 3), QString::number(e.sortite)) << riga;
        EXPECT_EQ(g->TextMatrix(riga, 4), QString::number(e.storico)) << riga;
        EXPECT_EQ(g->TextMatrix(riga, 5), qs(qn::TestoUltimaSortita(e))) << riga;
    }
}

// The widths of the columns of the extract list and of the head-number list, in twips.
constexpr std::array<int, 6> ColonneEstratti{500, 800, 800, 800, 800, 1800};
constexpr std::array<int, 6> ColonneCapogioco{500, 800, 800, 800, 1800, 800};

// The panel of MSFlexGrid2 as the user sees it: the grid as wide as its columns and 400
// twips more, each column as wide as `larghezze` gives it or wider only where its texts
// need it, whether the details stand beside it or not; the details stand beside the grid
// and cover neither the grid nor any button below it, and every button can be clicked.
void ControllaPannello2(TelaioStatistica* w, const std::array<int, 6>& larghezze) {
    FlexGrid* g = w->MSFlexGrid2;
    const QRect griglia = g->geometry();
    ASSERT_EQ(g->cols(), 6);
    int somma = 0;
    for (int c = 0; c < 6; ++c) {
        const int data = px(larghezze[static_cast<std::size_t>(c)]);
        // The headings and the list; the wheel's name and the subtitle span every column.
        int testi = 0;
        for (int r = 2; r < g->rows(); ++r) testi = std::max(testi, g->larghezzaTesto(r, c));
        EXPECT_GE(g->colWidth(c), data) << "column " << c;
        EXPECT_LE(g->colWidth(c), std::max(data, testi + 1)) << "column " << c << " wider than its texts need";
        somma += g->colWidth(c);
    }
    EXPECT_EQ(griglia.width(), px(400) + somma);
    const int pannello = w->Frame1[1]->contentsRect().right();
    EXPECT_LE(griglia.right(), pannello);
    if (!w->Frame3->isVisible()) return;
    EXPECT_FALSE(w->Frame3->geometry().intersects(griglia));
    for (QPushButton* b : w->Command2) {
        EXPECT_FALSE(w->Frame3->geometry().intersects(b->geometry())) << b->text().toStdString();
        EXPECT_TRUE(qntestui::VistoDallUtente(b)) << b->text().toStdString();
    }
    EXPECT_TRUE(qntestui::VistoDallUtente(w->Command3));
    EXPECT_LE(w->Frame3->geometry().right(), pannello);
    EXPECT_LE(w->MSFlexGrid3->geometry().right(), w->Frame3->contentsRect().right());
}

}  // namespace

// Opening: "Bari" checked, number 1 red on the board, the grid of "Bari" over the
// current range with its first row highlighted, the range panel filled, the menu item
// disabled while open and enabled again after "Chiudi". Commands wait for the run.
TEST_F(StatisticaFinestre, EstrattiApertura) {
    qn::Avanzamento av;
    QAction* voce = Voce("mnuruota");
    ASSERT_NE(voce, nullptr);
    auto* w = ApriStatisticaElementi(f_.get());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(voce->isEnabled());
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_FALSE(w->Command1[2]->isEnabled());
    EXPECT_FALSE(w->Command2[0]->isEnabled());
    Aspetta();
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    EXPECT_TRUE(w->Command2[0]->isEnabled());
    EXPECT_EQ(ApriStatisticaElementi(f_.get()), w);
    EXPECT_EQ(f_->area()->subWindowList().size(), 1);

    for (int i = 0; i < w->List2->count(); ++i)
        EXPECT_EQ(w->List2->item(i)->checkState() == Qt::Checked, i == 0) << i;
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(0, 0), Rosso);
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(0, 1), QColor(224, 224, 224));
    EXPECT_EQ(w->EstrattoSelezionato, 1);

    EXPECT_TRUE(w->Frame1[1]->isVisible());
    EXPECT_FALSE(w->Frame1[0]->isVisible());
    EXPECT_FALSE(w->Frame3->isVisible());
    ControllaPannello2(w, ColonneEstratti);
    // The result panel keeps its size, the captions of the buttons below the grid taking two
    // lines where one does not hold them, and lies whole inside the window (whose frame is
    // 14000 by 8100 twips, grown only by what its texts need: the table of windows checks it).
    EXPECT_EQ(w->Frame1[1]->size(), QSize(px(14000 - 3235 - 180), px(7695)));
    EXPECT_LE(w->Frame1[1]->geometry().right() + 1, w->width());
    EXPECT_LE(w->Frame1[1]->geometry().bottom() + 1, w->height());
    ControllaEstratti(w->MSFlexGrid2,
                      qn::CalcolaStatisticaEstratti(*f_->sessione().archivio(), f_->sessione().inizio(),
                                                    f_->sessione().fine(), 1, av));
    EXPECT_EQ(w->MSFlexGrid2->cellBackColor(3, 2), Rosso);
    EXPECT_EQ(w->EstrattoEvidenziato, w->MSFlexGrid2->TextMatrix(3, 2).toInt());

    EXPECT_EQ(w->Label1->text(), f_->pannelloRicerca()->testoInizio());
    EXPECT_EQ(w->Label2->text(), f_->pannelloRicerca()->testoFine());
    EXPECT_EQ(w->Label3->text(),
              QStringLiteral("Estrazioni Analizzate : ") +
                  QString::number(f_->sessione().fine() + 1 - f_->sessione().inizio()));

    Premi(w->Command1[1]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(" | ").toStdString();
}

// 53 on Venezia up to the draw before 09/02/2005: delay 182, ranked first. A change of
// the range relabels the panel and leaves the figures as they were; "Tutte" runs on
// every wheel.
TEST_F(StatisticaFinestre, EstrattiRuotaETutte) {
    qn::Avanzamento av;
    auto* w = ApriStatisticaElementi(f_.get());
    Aspetta();
    const int32_t uscita = Indice(9, 2, 2005);
    ASSERT_GT(uscita, 1);
    Intervallo(1, uscita - 1);

    ScegliRuota(w, 10);
    for (int i = 0; i < w->List2->count(); ++i)
        EXPECT_EQ(w->List2->item(i)->checkState() == Qt::Checked, i == 9) << i;
    Premi(w->Command1[0]);
    EXPECT_FALSE(w->Frame1[1]->isVisible());  // hidden while the run is on
    Aspetta();
    ASSERT_TRUE(w->Frame1[1]->isVisible());
    FlexGrid* g = w->MSFlexGrid2;
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Venezia"));
    const int r53 = RigaDi(g, 2, QStringLiteral("53"));
    ASSERT_GT(r53, 0);
    EXPECT_EQ(g->TextMatrix(r53, 1), QStringLiteral("182"));
    EXPECT_EQ(r53, 3);
    EXPECT_EQ(w->EstrattoEvidenziato, 0);  // a run clears the highlight
    ControllaEstratti(g, qn::CalcolaStatisticaEstratti(*f_->sessione().archivio(), 1, uscita - 1, 10, av));

    // The range moves: only the labels follow.
    const auto prima = Righe(g);
    Intervallo(1000, uscita);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : ") + QString::number(uscita + 1 - 1000));
    EXPECT_EQ(w->Label1->text(), f_->pannelloRicerca()->testoInizio());
    EXPECT_EQ(w->Label2->text(), f_->pannelloRicerca()->testoFine());
    EXPECT_EQ(Righe(g), prima);

    ScegliRuota(w, qn::RuotaTutte);
    Premi(w->Command1[0]);
    Aspetta();
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("Tutte"));
    ControllaEstratti(g, qn::CalcolaStatisticaEstratti(*f_->sessione().archivio(), 1000, uscita, qn::RuotaTutte, av));
    // 53 came out on Venezia in the last draw of the range.
    EXPECT_EQ(g->TextMatrix(RigaDi(g, 2, QStringLiteral("53")), 1), QStringLiteral("0"));
}

// The sort buttons move whole rows by the stored values; "Ordina per Ritardo" gives
// back the order of the run. A stopped run leaves the panels hidden.
TEST_F(StatisticaFinestre, EstrattiOrdinamentiEStop) {
    qn::Avanzamento av;
    auto* w = ApriStatisticaElementi(f_.get());
    Aspetta();
    Intervallo(1, f_->sessione().fine());
    Premi(w->Command1[0]);
    Aspetta();
    FlexGrid* g = w->MSFlexGrid2;
    const auto corsa = Righe(g);

    Premi(w->Command2[0]);  // outings, most first
    const auto sortite = Colonna(g, 3);
    const auto pos = Colonna(g, 0);
    for (std::size_t k = 1; k < sortite.size(); ++k) {
        ASSERT_GE(sortite[k - 1].toInt(), sortite[k].toInt()) << k;
        if (sortite[k - 1] == sortite[k]) {
            EXPECT_LT(pos[k - 1].toInt(), pos[k].toInt()) << k;
        }
    }
    EXPECT_NE(Righe(g), corsa);
    Premi(w->Command2[1]);  // back to the ranking, ties included
    EXPECT_EQ(Righe(g), corsa);

    // The highlighted number stays highlighted in the row it moves to.
    Cella(g, 20, 2);
    const QString evidenziato = g->TextMatrix(20, 2);
    Premi(w->Command2[0]);
    std::vector<QString> rossi;
    for (int r = 3; r < g->rows(); ++r)
        if (g->cellBackColor(r, 2) == Rosso) rossi.push_back(g->TextMatrix(r, 2));
    EXPECT_EQ(rossi, std::vector<QString>{evidenziato});
    EXPECT_EQ(w->EstrattoEvidenziato, evidenziato.toInt());
    Premi(w->Command2[1]);

    Premi(w->Command2[2]);  // number
    const auto numeri = Colonna(g, 2);
    for (int k = 0; k < 90; ++k) EXPECT_EQ(numeri[static_cast<std::size_t>(k)], qs(qn::DueCifre(k + 1)));
    // Each number keeps its own figures.
    const auto attesi = qn::CalcolaStatisticaEstratti(*f_->sessione().archivio(), 1, f_->sessione().fine(), 1, av);
    for (const auto& e : attesi.righe) EXPECT_EQ(g->TextMatrix(e.numero + 2, 1), QString::number(e.ritardo));

    Premi(w->Command2[1]);  // back to the ranking
    EXPECT_EQ(Righe(g), corsa);

    // Stop: the view is dropped and stays hidden.
    Premi(w->Command1[0]);
    ASSERT_TRUE(qntestui::FermaComeUtente());
    Aspetta();
    EXPECT_FALSE(w->Frame1[1]->isVisible());
    EXPECT_FALSE(w->Frame1[0]->isVisible());
    EXPECT_TRUE(w->Command1[0]->isEnabled());
}

// "Analisi Estratto": the number picked on the board on every wheel, sorted by the
// stored values; with no number picked, the message.
TEST_F(StatisticaFinestre, EstrattoSuOgniRuota) {
    qn::Avanzamento av;
    auto* w = ApriStatisticaElementi(f_.get());
    Aspetta();
    const int32_t uscita = Indice(9, 2, 2005);
    Intervallo(1, uscita - 1);

    Cella(w->MSFlexGrid1, 5, 2);  // 53
    EXPECT_EQ(w->EstrattoSelezionato, 53);
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(5, 2), Rosso);
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(0, 0), QColor(224, 224, 224));
    Premi(w->Command1[2]);
    Aspetta();
    ASSERT_TRUE(w->Frame1[0]->isVisible());
    EXPECT_FALSE(w->Frame1[1]->isVisible());
    FlexGrid* g = w->MSFlexGrid4;
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Estratto 53"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("Rit.Medio"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 2), QString());  // the extract grid was cleared

    const auto r = qn::CalcolaEstrattoSuRuote(*f_->sessione().archivio(), 1, uscita - 1, 53, av);
    for (const auto& e : r.righe) {
        const int riga = e.ruota + 1;
        EXPECT_EQ(g->TextMatrix(riga, 0), qs(qn::NomiRuoteEstesi()[e.ruota]));
        EXPECT_EQ(g->TextMatrix(riga, 1), QString::number(e.ritardo));
        EXPECT_EQ(g->TextMatrix(riga, 3), QString::number(e.storico));
        EXPECT_EQ(g->TextMatrix(riga, 4), QString::number(e.sortite));
        EXPECT_EQ(g->value(riga, 2).toDouble(), e.ritardoMedio);
    }
    EXPECT_EQ(g->TextMatrix(11, 1), QStringLiteral("182"));
    // The mean delay in Italian form whatever the machine's locale: 7411 drawn draws of
    // Venezia over 429 outings, 7242 of Bari over 416.
    EXPECT_EQ(g->TextMatrix(11, 2), QStringLiteral("17,28"));
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("17,41"));

    // Each sort puts the largest stored value on top and keeps the rows whole.
    for (auto [bottone, colonna] : {std::pair{0, 4}, {1, 1}, {2, 2}}) {
        Premi(w->Command4[static_cast<std::size_t>(bottone)]);
        for (int riga = 3; riga <= 11; ++riga)
            EXPECT_GE(g->value(riga - 1, colonna).toDouble(), g->value(riga, colonna).toDouble()) << bottone;
        for (int riga = 2; riga <= 11; ++riga)
            for (const auto& e : r.righe)
                if (g->TextMatrix(riga, 0) == qs(qn::NomiRuoteEstesi()[e.ruota])) {
                    EXPECT_EQ(g->TextMatrix(riga, 1), QString::number(e.ritardo)) << bottone;
                    EXPECT_EQ(g->TextMatrix(riga, 4), QString::number(e.sortite)) << bottone;
                }
    }

    // The board always has a number picked (the first at opening): the guard is reached
    // only through the window's own state.
    w->EstrattoSelezionato = 0;
    Premi(w->Command1[2]);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Selezionare Estratto col mouse"));
}

// "Dettagli   Sortite" lists the outings of the highlighted number on the wheel of the
// grid; "Filtra  Presenze" ranks its companions once per list; the current series is
// left alone. A number never out gives "Mai sortiti" and nothing to filter.
TEST_F(StatisticaFinestre, EstrattiDettagliEPresenze) {
    auto* w = ApriStatisticaElementi(f_.get());
    Aspetta();
    const int32_t uscita = Indice(9, 2, 2005);
    Intervallo(uscita - 400, uscita);
    ScegliRuota(w, 10);
    Premi(w->Command1[0]);
    Aspetta();

    Premi(w->Command2[3]);  // nothing highlighted after a run
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Selezionare Estratto col mouse"));

    FlexGrid* g = w->MSFlexGrid2;
    const int r53 = RigaDi(g, 2, QStringLiteral("53"));
    ASSERT_GT(r53, 0);
    Cella(g, r53, 4);  // any column of the row
    EXPECT_EQ(w->EstrattoEvidenziato, 53);
    EXPECT_EQ(g->cellBackColor(r53, 2), Rosso);
    EXPECT_EQ(g->cellBackColor(3, 2), r53 == 3 ? Rosso : QColor());

    // Another wheel checked meanwhile: the list follows the grid's wheel.
    ScegliRuota(w, 1);
    f_->sessione().impostaSerieCorrente(QStringLiteral("1 2 3"));
    Premi(w->Command2[3]);
    Aspetta();
    ASSERT_TRUE(w->Frame3->isVisible());
    ControllaPannello2(w, ColonneEstratti);
    FlexGrid* d = w->MSFlexGrid3;
    const auto elenco = qn::ElencoSortiteEstratto(*f_->sessione().archivio(), uscita - 400, uscita, 10, 53);
    ASSERT_FALSE(elenco.righe.empty());
    EXPECT_EQ(d->TextMatrix(0, 1), QStringLiteral("Dettaglio Sortite 53"));
    ASSERT_EQ(d->rows(), 1 + static_cast<int>(elenco.righe.size()));
    for (std::size_t k = 0; k < elenco.righe.size(); ++k) {
        EXPECT_EQ(d->TextMatrix(static_cast<int>(k) + 1, 0), QString::number(k + 1));
        EXPECT_EQ(d->TextMatrix(static_cast<int>(k) + 1, 1), qs(elenco.righe[k]));
    }
    EXPECT_TRUE(d->TextMatrix(d->rows() - 1, 1).startsWith(QStringLiteral("mer 09/02/2005    ")));

    Premi(w->Command3);
    const auto report = qn::PresenzeEstratto(elenco, 53);
    EXPECT_EQ(d->TextMatrix(0, 1), QStringLiteral("Analisi Presenze Estratto 53"));
    EXPECT_EQ(d->TextMatrix(1, 1), QStringLiteral("Sortito ") + QString::number(elenco.righe.size()) + QStringLiteral(" volte"));
    ASSERT_EQ(d->rows(), 91);
    for (std::size_t k = 0; k < report.righe.size(); ++k)
        EXPECT_EQ(d->TextMatrix(static_cast<int>(k) + 2, 1), qs(report.righe[k]));
    EXPECT_EQ(f_->sessione().serieCorrente(), QStringLiteral("1 2 3"));

    Premi(w->Command3);  // a report is already there
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Visualizzare Dettagli"));

    // One draw: the numbers not drawn have no outing.
    Intervallo(uscita, uscita);
    ScegliRuota(w, 10);
    Premi(w->Command1[0]);
    Aspetta();
    const int mai = RigaDi(g, 5, QStringLiteral("Mai Uscito"));
    ASSERT_GT(mai, 0);
    Cella(g, mai, 1);
    Premi(w->Command2[3]);
    Aspetta();
    EXPECT_EQ(d->TextMatrix(1, 1), QStringLiteral("Mai sortiti"));
    Premi(w->Command3);
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 3);
    EXPECT_EQ(risposte_->testi[2], QStringLiteral("Non sono presenti Abbinamenti da filtrare"));
}

// The details grid beside the board is as wide as its two columns and 400 twips more, the
// columns as wide as their texts make them: the list of outings and the presence report,
// whose heading ("Analisi Presenze con Abbinamento 4-1") widens its column, stand whole in
// the grid, no part of them out of sight, and the grid whole in its frame.
TEST_F(StatisticaFinestre, DettagliEPresenzeLarghiQuantoLeColonne) {
    struct Caso {
        const char* finestra;
        std::function<TelaioStatistica*()> dettagli;
    };
    const std::vector<Caso> casi = {
        {"Statistica Estratti",
         [&]() -> TelaioStatistica* {
             auto* w = ApriStatisticaElementi(f_.get());
             Aspetta();
             Premi(w->Command1[0]);
             Aspetta();
             Cella(w->MSFlexGrid2, 4, 2);  // the second number of the wheel's run
             Premi(w->Command2[3]);
             return w;
         }},
        {"Statistica Ambi",
         [&]() -> TelaioStatistica* {
             auto* w = ApriStatisticaAmbi(f_.get());
             Aspetta();
             Cella(w->MSFlexGrid2, 3, 2);  // the first pair of the head number
             Premi(w->Command2[3]);
             return w;
         }},
    };
    // The whole archive: every pair has come out.
    Intervallo(f_->sessione().archivio()->primo, f_->sessione().archivio()->ultimo);
    for (const Caso& k : casi) {
        TelaioStatistica* w = k.dettagli();
        Aspetta();
        FlexGrid* d = w->MSFlexGrid3;
        const auto controlla = [&](const char* cosa) {
            QCoreApplication::processEvents();
            int colonne = 0;
            for (int c = 0; c < d->cols(); ++c) colonne += d->colWidth(c);
            EXPECT_NEAR(d->width(), colonne + px(400), 1)
                << k.finestra << ", " << cosa << ": columns " << d->colWidth(0) << " + " << d->colWidth(1);
            EXPECT_EQ(d->horizontalScrollBar()->maximum(), 0) << k.finestra << ", " << cosa;
            // The frame around it, and the panel around that, widened with it.
            EXPECT_TRUE(w->Frame3->rect().contains(d->geometry())) << k.finestra << ", " << cosa;
            EXPECT_TRUE(w->Frame1[1]->rect().contains(w->Frame3->geometry())) << k.finestra << ", " << cosa;
        };
        ASSERT_TRUE(w->Frame3->isVisible()) << k.finestra << ": " << risposte_->testi.join('|').toStdString();
        controlla("elenco");
        Premi(w->Command3);
        ASSERT_TRUE(d->TextMatrix(0, 1).startsWith(QStringLiteral("Analisi Presenze")))
            << k.finestra << ": " << d->TextMatrix(0, 1).toStdString() << " / " << risposte_->testi.join('|').toStdString();
        controlla("presenze");
    }
}

// Opening on the pairs of 1 on "Bari" with no pair selected; the menu item follows the
// window; the range panel follows the range.
TEST_F(StatisticaFinestre, AmbiApertura) {
    qn::Avanzamento av;
    QAction* voce = Voce("mnuStatAmbi");
    ASSERT_NE(voce, nullptr);
    auto* w = ApriStatisticaAmbi(f_.get());
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    Aspetta();
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    EXPECT_EQ(w->NumeroCapogioco, 1);
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(0, 0), Rosso);
    EXPECT_FALSE(w->MSFlexGrid1->cellBackColor(0, 1).isValid());
    EXPECT_EQ(w->AmboSelezionato, (std::array<int, 2>{0, 0}));
    ASSERT_TRUE(w->Frame1[1]->isVisible());
    ControllaPannello2(w, ColonneCapogioco);

    FlexGrid* g = w->MSFlexGrid2;
    const auto r =
        qn::CalcolaAmbiCapogioco(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), 1, 1, av);
    ASSERT_EQ(g->rows(), 92);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Bari"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ambi con Capogioco"));
    EXPECT_EQ(g->TextMatrix(2, 5), QString::fromUtf8("Est. N\u00b0"));
    for (int k = 0; k < 89; ++k) {
        const auto& e = r.righe[static_cast<std::size_t>(k)];
        EXPECT_EQ(g->TextMatrix(k + 3, 0), QString::number(k + 1));
        EXPECT_EQ(g->TextMatrix(k + 3, 1), QString::number(e.ritardo));
        EXPECT_EQ(g->TextMatrix(k + 3, 2), qs(qn::TestoAmbo(1, e.altro)));
        EXPECT_EQ(g->TextMatrix(k + 3, 3), QString::number(e.sortite));
        EXPECT_EQ(g->TextMatrix(k + 3, 4), qs(qn::TestoUltimaSortita(e)));
        EXPECT_EQ(g->TextMatrix(k + 3, 5), qs(qn::TestoIndiceUltimaSortita(e)));
    }

    Intervallo(500, 9000);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 8501"));
    EXPECT_EQ(w->Label1->text(), f_->pannelloRicerca()->testoInizio());

    // Picking a head number computes nothing until "Capogioco".
    const auto prima = Righe(g);
    Cella(w->MSFlexGrid1, 0, 6);
    EXPECT_EQ(w->NumeroCapogioco, 7);
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    EXPECT_EQ(Righe(g), prima);

    f_->area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce->isEnabled());
}

// "Elabora Ambi": the 4005 pairs against the engine; the three sorts on stored values,
// "Ordina per Ritardo" bringing the run's order back.
TEST_F(StatisticaFinestre, AmbiTutti) {
    qn::Avanzamento av;
    auto* w = ApriStatisticaAmbi(f_.get());
    Aspetta();
    const int32_t fine = f_->sessione().fine();
    Intervallo(fine - 2000, fine);
    ScegliRuota(w, qn::RuotaTutte);
    Premi(w->Command1[0]);
    EXPECT_FALSE(w->Command2[0]->isEnabled());
    EXPECT_FALSE(w->Command4[0]->isEnabled());
    Aspetta();
    ASSERT_TRUE(w->Frame1[0]->isVisible());
    EXPECT_FALSE(w->Frame1[1]->isVisible());

    FlexGrid* g = w->MSFlexGrid4;
    // The positions 800 twips wide, the three columns of the pairs at the grid's default
    // width (wider only where a text needs it), the grid three of them, the positions and
    // 600 twips wide: it does not stretch over its panel.
    EXPECT_EQ(g->colWidth(0), px(800));
    FlexGrid nuova;
    nuova.setCols(2);
    const int predefinita = nuova.colWidth(1);
    for (int c = 1; c <= 3; ++c) {
        int testi = 0;
        for (int r = 2; r < g->rows(); ++r) testi = std::max(testi, g->larghezzaTesto(r, c));
        EXPECT_GE(g->colWidth(c), predefinita) << "column " << c;
        EXPECT_LE(g->colWidth(c), std::max(predefinita, testi + 1)) << "column " << c << " wider than its texts need";
        EXPECT_EQ(g->colWidth(c), g->colWidth(1)) << "column " << c;
    }
    EXPECT_EQ(g->width(), 3 * g->colWidth(1) + g->colWidth(0) + px(600));
    EXPECT_LT(g->geometry().right(), w->Frame1[0]->contentsRect().right() - px(1000));
    const auto r = qn::CalcolaStatisticaAmbi(*f_->sessione().archivio(), fine - 2000, fine, qn::RuotaTutte, av);
    ASSERT_EQ(g->rows(), 4008);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Tutte"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("Combinazioni per Ambo"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("Posiz."));
    for (int k = 0; k < qn::NumeroAmbi; ++k) {
        const auto& e = r.righe[static_cast<std::size_t>(k)];
        ASSERT_EQ(g->TextMatrix(k + 3, 0), QString::number(e.posizione)) << k;
        ASSERT_EQ(g->TextMatrix(k + 3, 1), QString::number(e.ritardo)) << k;
        ASSERT_EQ(g->TextMatrix(k + 3, 2), qs(qn::TestoAmbo(e.primo, e.secondo))) << k;
        ASSERT_EQ(g->TextMatrix(k + 3, 3), QString::number(e.sortite)) << k;
    }
    const auto corsa = Righe(g);

    Premi(w->Command4[0]);
    const auto sortite = Colonna(g, 3);
    for (std::size_t k = 1; k < sortite.size(); ++k) ASSERT_GE(sortite[k - 1].toInt(), sortite[k].toInt()) << k;
    Premi(w->Command4[2]);
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("89-90"));
    EXPECT_EQ(g->TextMatrix(4, 2), QStringLiteral("88-90"));
    EXPECT_EQ(g->TextMatrix(4007, 2), QStringLiteral("01-02"));
    Premi(w->Command4[1]);
    EXPECT_EQ(Righe(g), corsa);
}

// "Capogioco" on a picked number and wheel, a pair selected by its row, its outings
// and the presence report; the messages when nothing is selected.
TEST_F(StatisticaFinestre, AmbiCapogiocoDettagli) {
    qn::Avanzamento av;
    auto* w = ApriStatisticaAmbi(f_.get());
    Aspetta();
    const int32_t uscita = Indice(9, 2, 2005);
    Intervallo(1, uscita);
    ScegliRuota(w, 10);
    Cella(w->MSFlexGrid1, 5, 2);  // 53
    Premi(w->Command1[2]);
    Aspetta();
    FlexGrid* g = w->MSFlexGrid2;
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("53"));
    EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("Venezia"));
    const auto r = qn::CalcolaAmbiCapogioco(*f_->sessione().archivio(), 1, uscita, 10, 53, av);
    for (int k = 0; k < 89; ++k)
        EXPECT_EQ(g->TextMatrix(k + 3, 2), qs(qn::TestoAmbo(53, r.righe[static_cast<std::size_t>(k)].altro)));

    Premi(w->Command2[3]);
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Selezionare un ambo col mouse"));

    // A pair drawn with 53 on 09/02/2005: delay 0 on the last draw of the range.
    const auto& vene = f_->sessione().archivio()->estrazione(uscita).Numeri[9];
    const int altro = vene[0] == 53 ? vene[1] : vene[0];
    const QString ambo = qs(qn::TestoAmbo(53, altro));
    const int riga = RigaDi(g, 2, ambo);
    ASSERT_GT(riga, 0);
    EXPECT_EQ(g->TextMatrix(riga, 1), QStringLiteral("0"));
    EXPECT_EQ(g->TextMatrix(riga, 5), QString::number(uscita));
    Cella(g, riga, 0);
    EXPECT_EQ(w->AmboSelezionato, (std::array<int, 2>{53, altro}));
    EXPECT_EQ(g->cellBackColor(riga, 2), Rosso);

    // Sorted by the other number, ascending.
    Premi(w->Command2[2]);
    for (int k = 3; k < g->rows(); ++k) EXPECT_EQ(g->TextMatrix(k, 2).left(3), QStringLiteral("53-")) << k;
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("53-01"));
    EXPECT_EQ(g->TextMatrix(91, 2), QStringLiteral("53-90"));

    Premi(w->Command2[3]);
    Aspetta();
    ASSERT_TRUE(w->Frame3->isVisible());
    ControllaPannello2(w, ColonneCapogioco);
    FlexGrid* d = w->MSFlexGrid3;
    const auto elenco = qn::ElencoSortiteAmbo(*f_->sessione().archivio(), 1, uscita, 10, 53, altro);
    EXPECT_EQ(d->TextMatrix(0, 1), QStringLiteral("Abbinamenti con ") + QString::number(altro));
    ASSERT_EQ(d->rows(), 1 + static_cast<int>(elenco.righe.size()));
    for (std::size_t k = 0; k < elenco.righe.size(); ++k)
        EXPECT_EQ(d->TextMatrix(static_cast<int>(k) + 1, 1), qs(elenco.righe[k]));

    // A sort of the list beside the details leaves "Filtra Presenze" where the user reaches it.
    Premi(w->Command2[0]);
    ASSERT_TRUE(qntestui::VistoDallUtente(w->Command3));
    EXPECT_EQ(w->Frame3->height(), w->Frame1[1]->height());
    ControllaPannello2(w, ColonneCapogioco);
    Premi(w->Command3);
    const auto report = qn::PresenzeAmbo(elenco, 53, altro);
    EXPECT_EQ(d->TextMatrix(0, 1), qs(report.titolo));
    EXPECT_EQ(d->TextMatrix(1, 1), QStringLiteral("Abbinato ") + QString::number(elenco.righe.size()) + QStringLiteral(" volte"));
    ASSERT_EQ(d->rows(), 90);
    for (std::size_t k = 0; k < report.righe.size(); ++k)
        EXPECT_EQ(d->TextMatrix(static_cast<int>(k) + 2, 1), qs(report.righe[k]));

    // The board always has a number picked (the first at opening): the guard is reached
    // only through the window's own state.
    w->NumeroCapogioco = 0;
    Premi(w->Command1[2]);
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Selezionare Capogioco col mouse"));
}

}  // namespace QN_FILE_PROVA
