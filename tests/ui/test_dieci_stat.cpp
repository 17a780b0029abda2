// "10eLotto - Tabelle Statistiche" offscreen on a program folder holding the real archive:
// opened from its menu, its tables against the engines over the search range, the range
// labels, a personal archive in use, and a draw the tables refuse.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <tuple>

#include "MargineGriglie.h"
#include "Supporto.h"
#include "common/Avanzamento.h"
#include "common/File.h"
#include "tenlotto/StatisticaDieci.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/stats/DieciStat.h"
#include "usertables/Formazioni.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// A program folder of its own for each test (one of them adds a personal archive).
class DieciStatFinestra : public qntestui::ProvaProgramma {
protected:
    DieciStatFinestra() : ProvaProgramma(QMessageBox::NoButton, true, Cartella::PerOgniProva) {}
    std::string percorso(const char* relativo) const { return cartella().toStdString() + "/" + relativo; }
    QAction* Voce() const { return f_->menuPrincipale()->azione(QStringLiteral("mnu10elotto_statistiche")); }

    DieciStat* ApriDalMenu() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce()));
        QCoreApplication::processEvents();
        return FinestraFiglia::Trova<DieciStat>(f_.get());
    }
    // The window opened over the last 50 draws, with one user formation of one series.
    DieciStat* ApriConUnaFormazione() {
        qn::FormazioneUtente a{"Prima", std::vector<std::string>(300)};
        a.serie[0] = " 1 2 3";
        qn::ScriviFileFormazioni(percorso("Impostazioni/Formazioni"), {a});
        const int32_t n = qntestui::EstrazioniReali();
        Intervallo(n - 50, n);
        return ApriDalMenu();
    }
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QCoreApplication::processEvents();
        ASSERT_EQ(f_->sessione().inizio(), inizio);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }
    // The draws the tables count over [inizio, fine] of the whole archive.
    qn::EstrazioniTabelle Attese(int32_t inizio, int32_t fine) const {
        return qn::EstrazioniDieci(*f_->sessione().archivio(), *f_->sessione().archivio10eLotto(), {inizio, fine});
    }
    // The grid of a group table against the engine: every counter, "--", cyan.
    static void ControllaGruppi(FlexGrid* g, const qn::EstrazioniTabelle& e, qn::TipoGruppi tipo) {
        const auto& t = qn::GruppiDieci(tipo);
        std::vector<qn::Maschera90> m;
        for (const auto& x : t.gruppi) m.push_back(qn::MascheraNumeri(x));
        qn::Avanzamento av;
        const auto righe = qn::ContaGruppi(e.conteggio, m, qn::PoliticaDieci(), av);
        ASSERT_EQ(g->rows(), 3 + static_cast<int>(righe.size()));
        ASSERT_EQ(g->cols(), 13);
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const int r = 3 + static_cast<int>(k);
            EXPECT_EQ(g->TextMatrix(r, 0), QString::fromStdString(t.etichette[k]));
            for (int s = 0; s < 4; ++s) {
                const auto& c = righe[k][static_cast<std::size_t>(s)];
                const int col = 1 + 3 * s;
                EXPECT_EQ(g->TextMatrix(r, col), QString::number(c.attuale)) << r << "," << col;
                EXPECT_EQ(g->TextMatrix(r, col + 1), c.uscita() ? QString::number(c.storico) : QStringLiteral("--"));
                EXPECT_EQ(g->TextMatrix(r, col + 2), QString::number(c.sortite));
                EXPECT_EQ(g->cellBackColor(r, col + 1) == QColor(0, 255, 255), c.evidenziaStorico()) << r << "," << col;
            }
        }
    }
};

TEST_F(DieciStatFinestra, SiApreDalMenuConLaTabellaDelleDecine) {
    Intervallo(5000, qntestui::EstrazioniReali());
    DieciStat* w = ApriDalMenu();
    ASSERT_TRUE(w);
    EXPECT_FALSE(Voce()->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("10eLotto - Tabelle Statistiche"));
    // The window lies whole inside its frame (the fitting of the texts at opening once left
    // it far larger, the grid's lower rows out of reach).
    auto* cornice = CorniceDi(w);
    ASSERT_TRUE(cornice);
    EXPECT_TRUE(cornice->contentsRect().contains(QRect(w->mapTo(cornice, QPoint(0, 0)), w->size())));
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Statistiche Principali"));
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Personali"));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Ricerca archivio completo"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : ") + QString::number(qntestui::EstrazioniReali() - 4999));
    EXPECT_EQ(w->Label1->text(), f_->pannelloRicerca()->testoInizio());

    FlexGrid* g = w->MSFlexGrid3;
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("DECINE"));
    const char* blocchi[4] = {"Ritardo Ambo", "Ritardo Terno", "Ritardo Quaterna", "Ritardo Cinquina"};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(g->TextMatrix(1, 1 + 3 * b), QString::fromLatin1(blocchi[b]));
        // Terno and cinquina shaded, ambo and quaterna not.
        EXPECT_EQ(g->cellBackColor(4, 1 + 3 * b) == QColor(224, 224, 224), b % 2 == 1) << b;
    }
    const auto e = Attese(5000, qntestui::EstrazioniReali());
    ControllaGruppi(g, e, qn::TipoGruppi::Decine);
    // Cadenze: "Cadenza 0" (10, 20 .. 90) first.
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[2]));
    EXPECT_FALSE(w->Option1[0]->isChecked());
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("Cadenza 0"));
    ControllaGruppi(g, e, qn::TipoGruppi::Cadenze);

    // "Estratti" and "Ambi" over the same draws.
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[4]));
    ASSERT_EQ(g->rows(), 92);
    const auto estratti = qn::ContaEstratti(e.conteggio);
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(g->TextMatrix(n + 1, 1), QString::number(estratti[n].ritardo));
        EXPECT_EQ(g->TextMatrix(n + 1, 3), QString::number(estratti[n].sortite));
    }
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[5]));
    ASSERT_EQ(g->rows(), 4007);
    const auto ambi = qn::RigheAmbi(qn::ContaCoppie(e.coppie));
    for (int r : {2, 3, 100, 4006}) {
        const auto& a = ambi[static_cast<std::size_t>(r - 2)];
        EXPECT_EQ(g->TextMatrix(r, 1), QString::number(a.a) + QStringLiteral(" ") + QString::number(a.b));
        EXPECT_EQ(g->TextMatrix(r, 2), QString::number(a.ritardo));
        EXPECT_EQ(g->TextMatrix(r, 3), QString::number(a.sortite));
    }
    // A click on the pair column's heading sorts the labels by their two numbers: "1 90"
    // before "2 3".
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, 1, 1));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("1 2"));
    EXPECT_EQ(g->TextMatrix(90, 1), QStringLiteral("1 90"));
    EXPECT_EQ(g->TextMatrix(91, 1), QStringLiteral("2 3"));

    CorniceDi(w)->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Voce()->isEnabled());
}

TEST_F(DieciStatFinestra, IlCambioDiIntervalloAggiornaSoloLeEtichette) {
    const int32_t n = qntestui::EstrazioniReali();
    DieciStat* w = ApriDalMenu();
    ASSERT_TRUE(w);
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[4]));
    FlexGrid* g = w->MSFlexGrid3;
    QStringList prima;
    for (int r = 2; r < 92; ++r) prima << g->TextMatrix(r, 1) + g->TextMatrix(r, 2) + g->TextMatrix(r, 3);

    Intervallo(n, n);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 1"));
    EXPECT_EQ(w->Label2->text(), f_->pannelloRicerca()->testoFine());
    QStringList dopo;
    for (int r = 2; r < 92; ++r) dopo << g->TextMatrix(r, 1) + g->TextMatrix(r, 2) + g->TextMatrix(r, 3);
    EXPECT_EQ(dopo, prima);

    // "Aggiorna": the last draw alone, its twenty numbers at delay 0 with one outing.
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1[0]));
    int uscite = 0;
    for (int r = 2; r < 92; ++r) {
        if (g->TextMatrix(r, 3) == QStringLiteral("1")) {
            ++uscite;
            EXPECT_EQ(g->TextMatrix(r, 1), QStringLiteral("0"));
            EXPECT_EQ(g->TextMatrix(r, 2), QStringLiteral("0"));
        } else {
            EXPECT_EQ(g->TextMatrix(r, 1), QStringLiteral("1"));
            EXPECT_EQ(g->TextMatrix(r, 2), QStringLiteral("--"));
        }
    }
    EXPECT_EQ(uscite, 20);
}

// The late tables keep their joined cells however often they are computed: "Ambi" as chosen
// and after "Aggiorna" shows its title over its three columns, its corner down both heading
// rows and one joined outings cell for each run of neighbouring pairs with the same outings
// count; "Ambi Capogioco" its title and its head number joined after "Aggiorna" and after
// another head number.
TEST_F(DieciStatFinestra, TabelleRicalcolateTengonoLeCelleUnite) {
    const int32_t n = qntestui::EstrazioniReali();
    Intervallo(n - 300, n);
    DieciStat* w = ApriDalMenu();
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid3;
    const auto intestazione = [&](const char* quando) {
        EXPECT_EQ(g->columnSpan(0, 1), 3) << quando << ": title \"" << g->TextMatrix(0, 1).toStdString() << "\"";
        EXPECT_EQ(g->rowSpan(0, 0), 2) << quando << ": corner \"" << g->TextMatrix(0, 0).toStdString() << "\"";
    };
    const auto sortite = [&](const char* quando) {
        ASSERT_EQ(g->rows(), 4007) << quando;
        int corse = 0, sbagliate = 0;
        QString prima;
        for (int r = 2; r < g->rows();) {
            int fine = r + 1;
            while (fine < g->rows() && g->TextMatrix(fine, 3) == g->TextMatrix(r, 3)) ++fine;
            if (fine - r > 1) ++corse;
            if (g->rowSpan(r, 3) != fine - r) {
                if (sbagliate++ == 0)
                    prima = QStringLiteral("rows %1..%2 (\"%3\") joined %4").arg(r).arg(fine - 1).arg(g->TextMatrix(r, 3)).arg(g->rowSpan(r, 3));
            }
            r = fine;
        }
        EXPECT_GT(corse, 0) << quando << ": no two neighbouring pairs with the same outings";
        EXPECT_EQ(sbagliate, 0) << quando << ": runs of equal outings not joined as one cell, the first " << prima.toStdString();
    };

    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[5]));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(g->TextMatrix(0, 1), QStringLiteral("Ambi Ritardatari"));
    intestazione("Ambi");
    sortite("Ambi");
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1[0]));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    intestazione("Ambi, Aggiorna");
    sortite("Ambi, Aggiorna");

    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[6]));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(g->TextMatrix(0, 1), QStringLiteral("Ambi Capogioco"));
    intestazione("Ambi Capogioco");
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1[0]));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    intestazione("Ambi Capogioco, Aggiorna");
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo2, QStringLiteral("45")));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(g->TextMatrix(1, 0), QStringLiteral("45"));
    intestazione("Ambi Capogioco, 45");
}

TEST_F(DieciStatFinestra, UnArchivioPersonaleNonCambiaLeTabelle) {
    Intervallo(9000, qntestui::EstrazioniReali());
    DieciStat* w = ApriDalMenu();
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid3;
    auto testi = [g] {
        QStringList t;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) t << g->TextMatrix(r, c);
        return t;
    };
    const QStringList prima = testi();
    // A personal archive of the first 50 draws in use.
    const QString personale = cartella() + QStringLiteral("/Impostazioni/Pochi.arc");
    const std::string lotto = qn::LeggiTutto(f_->sessione().accesso().PercorsoArchivio);
    qn::SostituisciFile(personale.toStdString(), lotto.substr(0, 50 * qn::DimensioneRecordEstrazione));
    f_->sessione().impostaArchivioInUso(personale.toStdString());
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1[0]));
    EXPECT_EQ(testi(), prima);
}

TEST_F(DieciStatFinestra, FormazioneDeiVentiNumeriEAggiorna) {
    // The series 1..20 over the whole archive: hits past any 16-bit counter.
    qn::FormazioneUtente a{"Venti", std::vector<std::string>(300)};
    a.serie[0] = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    a.serie[1] = " 5 5  7";
    qn::ScriviFileFormazioni(percorso("Impostazioni/Formazioni"), {a});
    Intervallo(1, qntestui::EstrazioniReali());
    DieciStat* w = ApriDalMenu();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), QString::fromLatin1(a.serie[0].c_str()) + QStringLiteral("    S.1"));
    FlexGrid* g = w->MSFlexGrid4;
    ASSERT_EQ(g->rows(), 5);
    ASSERT_EQ(g->cols(), 13);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Venti"));
    EXPECT_EQ(g->TextMatrix(1, 10), QStringLiteral("Ritardo Cinquina"));
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("65287"));
    // " 5 5  7": two numbers, never a terno.
    EXPECT_EQ(g->TextMatrix(4, 5), QStringLiteral("--"));
    EXPECT_EQ(g->TextMatrix(4, 6), QStringLiteral("0"));

    // Aggiorna on the formation page over a new range recomputes it.
    const int32_t n = qntestui::EstrazioniReali();
    Intervallo(n, n);
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("65287"));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Personali")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1[1]));
    const auto venti = f_->sessione().archivio10eLotto()->estrazione(n);
    int m = 0;
    for (uint8_t x : venti.numeri) m += x <= 20 ? 1 : 0;
    EXPECT_EQ(w->MSFlexGrid4->TextMatrix(3, 3), QString::number(m * (m - 1) / 2));
}

// Both grids end as far above the tab control's foot as their top lies below the control's
// head: when the window opens and after the window is resized.
TEST_F(DieciStatFinestra, LeGriglieLascianoSottoLoSpazioDellaCima) {
    DieciStat* w = ApriConUnaFormazione();
    ASSERT_TRUE(w);
    QMdiSubWindow* s = CorniceDi(w);
    ASSERT_TRUE(s);
    auto controlla = [&](const char* quando) {
        qntestui::ControllaMargineComeCima(w->SSTab1, {{0, w->MSFlexGrid3, "MSFlexGrid3"}, {1, w->MSFlexGrid4, "MSFlexGrid4"}}, quando);
    };
    controlla("aperta");
    s->resize(s->width() + 60, s->height() + 90);
    QCoreApplication::processEvents();
    controlla("ingrandita");
}

// The window's own colours and fonts: light grey behind the tab control; the tables grid in
// Verdana with its headings and row labels dark red; the formation grid in Verdana 9.75 point
// with all its text blue but the formation's name.
TEST_F(DieciStatFinestra, ColoriECaratteriDelleGriglie) {
    DieciStat* w = ApriConUnaFormazione();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->palette().color(QPalette::Window).name().toStdString(), "#c0c0c0");
    const QColor marrone(128, 0, 0), blu(0, 0, 255);
    const std::tuple<FlexGrid*, int, int, QColor> celle[] = {
        {w->MSFlexGrid3, 0, 1, marrone}, {w->MSFlexGrid3, 1, 4, marrone}, {w->MSFlexGrid3, 2, 2, marrone},
        {w->MSFlexGrid3, 3, 0, marrone}, {w->MSFlexGrid3, 3, 1, QColor()},  {w->MSFlexGrid4, 0, 1, marrone},
        {w->MSFlexGrid4, 1, 1, blu},     {w->MSFlexGrid4, 2, 3, blu},     {w->MSFlexGrid4, 3, 0, blu},
        {w->MSFlexGrid4, 3, 2, blu}};
    for (const auto& [g, r, c, colore] : celle) {
        const QVariant v = g->model()->data(g->model()->index(r, c), Qt::ForegroundRole);
        EXPECT_EQ(v.isValid() ? v.value<QColor>().name().toStdString() : "none",
                  colore.isValid() ? colore.name().toStdString() : "none")
            << (g == w->MSFlexGrid3 ? "MSFlexGrid3 " : "MSFlexGrid4 ") << r << "," << c;
    }
    EXPECT_EQ(w->MSFlexGrid3->font().family().toStdString(), "Verdana");
    EXPECT_EQ(w->MSFlexGrid3->font().pointSizeF(), 8);
    EXPECT_EQ(w->MSFlexGrid4->font().family().toStdString(), "Verdana");
    EXPECT_EQ(w->MSFlexGrid4->font().pointSizeF(), 9.75);
    // The series labels of the formation grid are 8 point, the group labels 10.
    EXPECT_EQ(w->MSFlexGrid4->cellFontSize(3, 0), 8);
    EXPECT_EQ(w->MSFlexGrid3->cellFontSize(3, 0), 10);
}

// The archive reader refuses a record with a number outside 1..90 before any table sees
// it; the tables refuse such a draw again on their own. A member whose draws are refused
// mid-session: the message names the draw, and the table shown stays.
class MembroDiProva : public TabelleStatistiche {
public:
    MembroDiProva(Ospite* p, MembroTabelle m) : TabelleStatistiche(p, std::move(m)) { costruisciPagine(); }
};

TEST_F(DieciStatFinestra, UnaEstrazioneRifiutataLasciaLaTabellaPrecedente) {
    auto guasto = std::make_shared<bool>(false);
    MembroTabelle m = MembroTabelleDieci(f_.get());
    m.nome = QStringLiteral("Prova");
    m.menu.clear();
    m.sorgente = [this, guasto]() -> qn::EstrazioniTabelle {
        if (*guasto) throw qn::ErroreEstrazioneDieci("L'estrazione N° 77 del 1/2/1950 contiene il numero 95");
        return Attese(1, qntestui::EstrazioniReali());
    };
    auto* w = FinestraFiglia::Mostra<MembroDiProva>(f_.get(), m);
    qnui::CorniceDi(w)->setGeometry(0, 0, 780, 600);
    QCoreApplication::processEvents();
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[0]));
    FlexGrid* g = w->griglie[0];
    ASSERT_EQ(g->TextMatrix(0, 1), QStringLiteral("DECINE"));
    const QString prima = g->TextMatrix(3, 1);
    *guasto = true;
    risposte_->testi.clear();
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[4]));
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_TRUE(risposte_->testi[0].contains(QStringLiteral("N° 77 del 1/2/1950")));
    // The tens table stays, with its option; the window takes requests again.
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("DECINE"));
    EXPECT_EQ(g->TextMatrix(3, 1), prima);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_FALSE(w->Option1[4]->isChecked());
    EXPECT_TRUE(w->Option1[4]->isEnabled());
    EXPECT_FALSE(w->inCorso());
    // The program folder holds no formation: its empty list is on again after a run.
    EXPECT_EQ(w->comboFormazioni->count(), 0);
    EXPECT_TRUE(w->comboFormazioni->isEnabled());
    *guasto = false;
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[4]));
    EXPECT_EQ(g->rows(), 92);
}

}  // namespace

}  // namespace QN_FILE_PROVA
