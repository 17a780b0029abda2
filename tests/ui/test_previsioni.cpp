// The prediction windows on a real program folder: the fast prediction strip and its
// saves, the dated-series dialog, and the prediction manager (statistics, ranking,
// saves, archive list, deletion and checks).

#include <gtest/gtest.h>

#include <set>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <functional>
#include <memory>

#include "Supporto.h"
#include "predictions/VerificaPrevisioni.h"
#include "series/ArchivioSerie.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/Sessione.h"
#include "ui/predictions/AnalisiElementi.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/predictions/PrevisioneFast.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/VistaRighe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

void Aspetta() {
    QElapsedTimer t;
    t.start();
    while (Lavoro::Condiviso()->inCorso() && t.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

// What the user does, on the page that holds the control (its tab chosen first): a click
// on a button, an option or a check box, a tick, a choice in a drop-down list, a click on
// an item of a list, on a cell of a grid.
void Premi(QWidget* b) {
    ASSERT_TRUE(qntestui::PortaInVista(b)) << b->objectName().toStdString();
    QWidget* sopra = b->window()->childAt(b->mapTo(b->window(), b->rect().center()));
    ASSERT_TRUE(qntestui::CliccaComeUtente(b))
        << b->objectName().toStdString() << (b->isEnabled() ? "" : " (spento)") << (b->isVisible() ? "" : " (nascosto)")
        << " sotto " << (sopra ? sopra->metaObject()->className() : "niente") << " "
        << (sopra ? sopra->objectName().toStdString() : std::string());
}
void Spunta(QAbstractButton* casella) {
    if (!casella->isChecked()) Premi(casella);
    ASSERT_TRUE(casella->isChecked());
}
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::PortaInVista(lista));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}
void ClicSuVoce(QListWidget* lista, int riga) {
    ASSERT_TRUE(qntestui::PortaInVista(lista));
    ASSERT_TRUE(qntestui::CliccaVoce(lista, riga)) << riga;
}
void Cella(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}

// Runs `azione` on the save dialog as soon as it shows (while the caller sits in its exec).
void AlDialogo(std::function<void(OpzionePrevisione*)> azione) {
    qntestui::QuandoSiApre<OpzionePrevisione>(std::move(azione));
}

class Previsioni : public qntestui::ProvaProgramma {
protected:
    // Each test changes the folder's files: a folder of its own.
    Previsioni() : ProvaProgramma(QMessageBox::Yes, true, Cartella::PerOgniProva) {}
    void SetUp() override {
        ProvaProgramma::SetUp();
        // The management window is tall.
        f_->resize(1600, 1200);
        QCoreApplication::processEvents();
    }

    std::string Statistica() const { return qn::PercorsoArchivioPrevisioni(cartella().toStdString()); }
    std::vector<qn::RecordPrevisione> Archivio() const { return qn::LeggiPrevisioni(Statistica()); }
    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }

    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QElapsedTimer t;
        t.start();
        while ((f_->sessione().inizio() != inizio || f_->sessione().fine() != fine) && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }

    AnalisiElementi* ApriGestione() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuAnalisiElementi")));
        QCoreApplication::processEvents();
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* a = qobject_cast<AnalisiElementi*>(FinestraDi(s))) return a;
        return nullptr;
    }

};

TEST_F(Previsioni, PannelloFastCalcolaESalva) {
    auto* p = PannelloPrevisioneFast(f_.get());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Toolbar3->isVisible());
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuPrevisioniFast")));
    EXPECT_TRUE(p->Toolbar3->isVisible());
    EXPECT_FALSE(Voce("mnuPrevisioniFast")->isEnabled());

    Premi(p->Command11[3]);  // nothing computed yet
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Elaborare Previsione"));

    const auto archivio = f_->sessione().archivio();
    const int32_t base = f_->sessione().fine();
    Scegli(p->Combo2, 0);
    Premi(p->Command11[0]);
    const auto tutte = qn::CalcolaPrevisioneFast(*archivio, base, true);
    EXPECT_EQ(p->Text3->text(), qs(qn::TestoPrevisioneFast(tutte)));
    EXPECT_TRUE(p->Command11[0]->isEnabled());
    EXPECT_TRUE(f_->timerPrevisione().isActive());

    // The text turns; a save still stores the numbers of the run.
    for (int i = 0; i < 37; ++i) p->Timer2_Timer();
    EXPECT_NE(p->Text3->text(), qs(qn::TestoPrevisioneFast(tutte)));
    AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(1)); });
    Premi(p->Command11[3]);
    auto a = Archivio();
    ASSERT_EQ(a.size(), 1u);
    auto atteso = qn::RecordPrevisioneFast(tutte).at(0);
    atteso.NumeroRecord = 1;
    EXPECT_EQ(a[0], atteso);
    EXPECT_EQ(a[0].Ruota, 11);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Previsione salvata in Archivio Previsioni"));

    // Each wheel on its own: ten records, and ten series in the series archive.
    Scegli(p->Combo2, 1);
    Premi(p->Command11[0]);
    const auto ruote = qn::CalcolaPrevisioneFast(*archivio, base, false);
    EXPECT_EQ(p->Text3->text(), qs(qn::TestoPrevisioneFast(ruote)));
    AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(1)); });
    Premi(p->Command11[3]);
    a = Archivio();
    ASSERT_EQ(a.size(), 11u);
    for (int w = 1; w <= 10; ++w) {
        EXPECT_EQ(a[w].Ruota, w);
        EXPECT_EQ(a[w].NumeroRecord, w + 1);
        EXPECT_EQ(a[w].IndiceEstrazione, base);
    }
    AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(0)); });
    Premi(p->Command11[3]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Previsione salvata in Archivio Serie"));
    const auto serie = qn::LeggiArchivioSerie(qn::PercorsoArchivioSerie(cartella().toStdString()));
    ASSERT_EQ(serie.quante(), 10);
    EXPECT_EQ(qn::NumeriRecordSerie(serie.record[9]), ruote.numeri[10]);
    // "Annullla" writes nothing.
    AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(2)); });
    Premi(p->Command11[3]);
    EXPECT_EQ(Archivio().size(), 11u);

    // Pause and resume; a run leaves the scrolling on.
    Premi(p->Command11[1]);
    EXPECT_EQ(p->Command11[1]->text(), QStringLiteral("Continua"));
    EXPECT_FALSE(f_->timerPrevisione().isActive());
    Premi(p->Command11[0]);
    EXPECT_EQ(p->Command11[1]->text(), QStringLiteral("Pausa"));
    EXPECT_TRUE(f_->timerPrevisione().isActive());

    // A resize of the layout brings the choice back to "TUTTE".
    p->VisualizzaToolbar3();
    EXPECT_EQ(p->Combo2->currentIndex(), 0);

    // "Chiudi": hidden, the item back on, and nothing to save until the next run.
    Premi(p->Command11[2]);
    EXPECT_FALSE(p->Toolbar3->isVisible());
    EXPECT_TRUE(Voce("mnuPrevisioniFast")->isEnabled());
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuPrevisioniFast")));
    Premi(p->Command11[3]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Elaborare Previsione"));
    Premi(p->Command11[1]);
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuChiudifinestre")));
    EXPECT_FALSE(p->Toolbar3->isVisible());
    EXPECT_EQ(p->Command11[1]->text(), QStringLiteral("Pausa"));
    EXPECT_TRUE(Voce("mnuPrevisioniFast")->isEnabled());
}

TEST_F(Previsioni, SerieDatata) {
    const auto s = f_->sessione().archivio();
    const qn::Data d = s->data(s->ultimo - 30);
    AlDialogo([d](OpzionePrevisione* o) {
        EXPECT_EQ(o->windowTitle(), QStringLiteral("Opzioni Archiviazione..."));
        EXPECT_EQ(o->Combo4->currentText(), QStringLiteral("Tutte"));
        o->text1->setDate(QDate(d.Anno, d.Mese, d.Giorno));
        Scegli(o->Combo4, 2);
        Premi(o->Command1(1));
    });
    MostraOpzionePrevisione3(f_.get(), nullptr, QStringLiteral("4 18 33 90 "));
    auto a = Archivio();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Ruota, 3);
    EXPECT_EQ(a[0].IndiceEstrazione, s->ultimo - 30);
    EXPECT_EQ(a[0].data(), d);
    EXPECT_EQ(a[0].Numeri[3], 90);

    AlDialogo([](OpzionePrevisione* o) {
        o->text1->setDate(QDate(2100, 1, 1));
        Premi(o->Command1(1));
    });
    MostraOpzionePrevisione3(f_.get(), nullptr, QStringLiteral("4 18 "));
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare una data antecedente o uguale all'ultima estrazione"));
    EXPECT_EQ(Archivio().size(), 1u);
}

// "Applica" asks first, with only Yes and No and no icon; on Yes the weights chosen become
// those of the prediction.
TEST_F(Previsioni, ApplicaChiedePrima) {
    auto* g = ApriGestione();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(qntestui::ScegliScheda(g->SSTab1, QStringLiteral("Analisi e Previsione")));
    Scegli(g->Combo2[0], 1);
    risposte_->testi.clear();
    risposte_->icone.clear();
    Premi(g->Command4);
    QCoreApplication::processEvents();
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Applicare i parametri impostati alla Previsione?"));
    EXPECT_EQ(risposte_->icone[0], QMessageBox::NoIcon);
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Nuova Ponderazione Applicata"));
    EXPECT_EQ(g->PesiParametri[0], 1);
}

TEST_F(Previsioni, GestioneStatisticheEOrdinamento) {
    auto* g = ApriGestione();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(Voce("mnuAnalisiElementi")->isEnabled());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestione e Analisi Previsioni"));
    ASSERT_TRUE(g->statisticheEsistono());
    EXPECT_EQ(g->SSTab1->currentIndex(), 1);
    FlexGrid* m = g->MSFlexGrid1;
    ASSERT_EQ(m->rows(), 93);
    ASSERT_EQ(m->cols(), 13);
    EXPECT_EQ(m->TextMatrix(0, 1), QStringLiteral("BARI"));
    EXPECT_EQ(m->TextMatrix(1, 12), QStringLiteral("AM"));
    const auto& v = *g->valori();
    for (int n = 1; n <= 90; ++n)
        for (int c = 1; c <= 12; ++c) ASSERT_EQ(m->TextMatrix(n + 2, c), qs(qn::TestoParametro(v.valori[1][n][c - 1])));

    Premi(g->Option1[10]);
    EXPECT_EQ(m->TextMatrix(0, 1), QStringLiteral("TUTTE"));
    EXPECT_EQ(m->TextMatrix(3, 2), qs(qn::TestoParametro(v.valori[11][1][1])));

    // Three clicks on one column: descending, ascending, descending; another column resets it.
    const char* attesi[] = {"<<", ">>", "<<"};
    for (const char* segno : attesi) {
        Cella(m, 10, 5);
        EXPECT_EQ(m->TextMatrix(2, 5), QString::fromLatin1(segno));
    }
    for (int r = 4; r < 93; ++r)
        EXPECT_GE(v.valori[11][m->TextMatrix(r - 1, 0).toInt()][4], v.valori[11][m->TextMatrix(r, 0).toInt()][4]);
    Cella(m, 10, 7);
    EXPECT_EQ(m->TextMatrix(2, 5), QStringLiteral("=="));
    EXPECT_EQ(m->TextMatrix(2, 7), QStringLiteral("<<"));

    // Column widths follow the ticked parameters at the next "Aggiorna".
    Premi(g->Command1[1]);
    Premi(g->Command7[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare almeno un parametro"));
    for (int k : {0, 4}) Spunta(g->Check3[static_cast<std::size_t>(k)]);
    Premi(g->Command7[0]);
    EXPECT_EQ(m->colWidth(1), px(1400));
    EXPECT_EQ(m->colWidth(2), 0);
    Premi(g->Command1[0]);
    Premi(g->Command7[0]);
    EXPECT_EQ(m->colWidth(2), px(500));

    // A range of fewer than 18 draws is refused; a range ending earlier lights the rows
    // of the next draw's numbers.
    const int32_t n = f_->sessione().archivio()->ultimo;
    Intervallo(n - 16, n);
    Premi(g->Command7[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare almeno un ciclo di 18 estrzioni"));
    Intervallo(n - 100, n - 1);
    Premi(g->Option1[0]);
    EXPECT_TRUE(g->DaRicalcolare);
    Premi(g->Command7[0]);
    EXPECT_FALSE(g->DaRicalcolare);
    EXPECT_EQ(g->valori()->base, n - 1);
    const auto& prossima = f_->sessione().archivio()->estrazione(n).Numeri[0];
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(g->Label1[p]->text(), QString::number(prossima[p]));
        EXPECT_EQ(m->cellBackColor(prossima[p] + 2, 1), QColor(0, 255, 255));
    }
    // Only a new range computes again.
    const auto* prima = g->valori();
    Premi(g->Command7[0]);
    EXPECT_EQ(g->valori(), prima);

    // Another wheel lights the rows of its own numbers in the next draw, the ones its
    // labels show; "Tutte" shows no labels and lights no row.
    const QColor ciano(0, 255, 255);
    for (int scelta : {1, 10, 4}) {
        Premi(g->Option1[static_cast<std::size_t>(scelta)]);
        std::set<int> accesi;
        for (int r = 3; r < 93; ++r)
            if (m->cellBackColor(r, 1) == ciano) accesi.insert(m->TextMatrix(r, 0).toInt());
        std::set<int> attesi;
        for (int p = 0; p < 5; ++p) {
            const int x = scelta < 10 ? f_->sessione().archivio()->estrazione(n).Numeri[scelta][p] : 0;
            EXPECT_EQ(g->Label1[p]->text(), x > 0 ? QString::number(x) : QString()) << scelta;
            if (x > 0) attesi.insert(x);
        }
        EXPECT_EQ(accesi, attesi) << scelta;
    }

    // "Carattere": the grid takes the chosen face, size, bold and italic, never the
    // dialog's effects; a cancel leaves the grid as it was.
    {
        QFont scelto(QStringLiteral("DejaVu Sans"), 14);
        scelto.setBold(true);
        scelto.setUnderline(true);
        scelto.setStrikeOut(true);
        auto dato = std::make_shared<QFont>();
        qntestui::QuandoSiApre<QFontDialog>([scelto, dato](QFontDialog* d) {
            d->setCurrentFont(scelto);
            *dato = d->currentFont();
            d->accept();
        });
        Premi(g->Command2);
        ASSERT_TRUE(dato->underline() && dato->strikeOut());
        const QFont f = m->font();
        EXPECT_EQ(f.family(), dato->family());
        EXPECT_EQ(f.pointSize(), 14);
        EXPECT_EQ(f.bold(), dato->bold());
        EXPECT_EQ(f.italic(), dato->italic());
        EXPECT_FALSE(f.underline());
        EXPECT_FALSE(f.strikeOut());
        qntestui::QuandoSiApre<QFontDialog>([](QFontDialog* d) {
            QFont altro = d->currentFont();
            altro.setPointSize(20);
            d->setCurrentFont(altro);
            d->reject();
        });
        Premi(g->Command2);
        EXPECT_EQ(m->font(), f);
    }
}

// The ranking grid ends 1000 twips above the bottom of the tabs, on a main window that
// holds the whole manager and on one whose work area cuts it (the frame then cuts the tabs
// to what stays in sight, and the grid follows them); and again after the main window is
// resized with the manager open.
TEST_F(Previsioni, GestioneGrigliaSottoLeSchede) {
    for (const QSize principale : {QSize(1280, 800), QSize(1600, 1200)}) {
        SCOPED_TRACE(principale.width());
        f_->resize(principale);
        QCoreApplication::processEvents();
        auto* g = ApriGestione();
        ASSERT_NE(g, nullptr);
        const auto controlla = [g](const char* quando) {
            QTest::qWait(50);  // the frame sizes its window once the events in hand are over
            const FlexGrid* m = g->MSFlexGrid1;
            const QTabWidget* schede = g->SSTab1;
            EXPECT_EQ(m->height(), schede->height() - m->y() - px(1000))
                << quando << ": tabs " << schede->height() << ", grid " << m->y() << "+" << m->height();
            EXPECT_LT(m->mapTo(schede, QPoint(0, m->height())).y(), schede->height()) << quando;
        };
        controlla("opened");
        f_->resize(principale + QSize(0, 120));
        QCoreApplication::processEvents();
        controlla("main window taller");
        f_->resize(principale);
        QCoreApplication::processEvents();
        controlla("main window back");
        g->Command10[1]->click();  // "Chiudi"
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Previsioni, GestioneGraduatoriaSalvataggiEArchivio) {
    auto* g = ApriGestione();
    ASSERT_NE(g, nullptr);
    Scegli(g->Combo3, 0);
    Premi(g->Command3);
    const auto righe = qn::Graduatoria(*g->valori(), g->opzioniGraduatoria());
    ASSERT_EQ(g->List1->count(), static_cast<int>(righe.size()));
    EXPECT_EQ(g->List1->item(0)->text(), qs(qn::TestoRigaGraduatoria(righe[0], qn::ModoGraduatoria::ParametriValori)));
    EXPECT_EQ(g->Label6->text(), QStringLiteral(">= 0,5"));

    Scegli(g->Combo4, 7);  // 8 numbers
    Premi(g->Command6);
    auto a = Archivio();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Ruota, 1);
    EXPECT_EQ(a[0].IndiceEstrazione, f_->sessione().fine());
    EXPECT_NE(a[0].Numeri[7], 0);
    EXPECT_EQ(a[0].Numeri[8], 0);
    EXPECT_EQ(g->Combo1->currentIndex(), 11);
    ASSERT_EQ(g->List3->count(), 1);

    // "Automatica": eleven records, BA..VE then all wheels; the list ends on "Tutte".
    Scegli(g->Combo3, 11);
    EXPECT_EQ(g->List1->count(), 0);
    Premi(g->Command6);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Non sono presenti previsioni da salvare"));
    Premi(g->Command3);
    a = Archivio();
    ASSERT_EQ(a.size(), 12u);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(a[k + 1].Ruota, k + 1);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Previsioni salvate con successo"));

    // The same prediction twice: deleting one line takes only that record.
    Scegli(g->Combo3, 0);
    Premi(g->Command3);
    Scegli(g->Combo4, 7);
    Premi(g->Command6);
    ASSERT_EQ(Archivio().size(), 13u);
    ClicSuVoce(g->List3, 0);
    ASSERT_EQ(g->List2->count(), 13);
    EXPECT_EQ(g->List2->item(0)->text(), g->List2->item(12)->text());
    ClicSuVoce(g->List2, 12);
    Premi(g->Command9[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("la previsione è stata eliminata con successo"));
    a = Archivio();
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[0].Ruota, 1);
    EXPECT_EQ(a[11].Ruota, 11);

    // A wheel filter lists only that wheel's predictions; "Tutte" only the all-wheel ones.
    Scegli(g->Combo1, 10);
    ClicSuVoce(g->List3, 0);
    ASSERT_EQ(g->List2->count(), 1);
    EXPECT_TRUE(g->List2->item(0)->text().startsWith(QStringLiteral("Tutte--->")));

    // Nothing selected.
    ASSERT_TRUE(qntestui::DeselezionaComeUtente(g->List2));
    Premi(g->Command9[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare previsione dal listato"));
    Premi(g->Command8[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare una previsione dal listato"));

    Premi(g->Command9[1]);
    EXPECT_TRUE(Archivio().empty());
    EXPECT_FALSE(qn::EsisteFile(Statistica()));
    EXPECT_EQ(g->List3->count(), 0);
    Premi(g->Command9[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Non sono presenti previsioni da eliminare"));
    Premi(g->Command12);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Non sono presenti previsioni da verificare"));
}

TEST_F(Previsioni, GestioneVerifiche) {
    const auto s = f_->sessione().archivio();
    const int32_t base = s->ultimo - 40;
    const auto& estratti = s->estrazione(base + 3).Numeri[0];
    int altro = 1;
    while (std::find(estratti.begin(), estratti.end(), altro) != estratti.end()) ++altro;
    // A Bari prediction holding two numbers drawn on Bari at the third draw after its base.
    qn::AccodaPrevisione(Statistica(), qn::NuovaPrevisione(1, s->data(base), base, {estratti[3], altro, estratti[1]}));
    auto* g = ApriGestione();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(qntestui::ScegliScheda(g->SSTab1, QStringLiteral("Archivio Previsioni")));
    ASSERT_EQ(g->List3->count(), 1);
    ClicSuVoce(g->List3, 0);
    ASSERT_EQ(g->List2->count(), 1);
    ClicSuVoce(g->List2, 0);

    Premi(g->Command8[1]);  // the chart
    EXPECT_FALSE(g->Command9[0]->isEnabled());
    EXPECT_EQ(g->scroll1->minimum(), base);
    EXPECT_EQ(g->scroll1->value(), base + 10);
    EXPECT_EQ(g->Label9->text(), QStringLiteral("10"));
    ASSERT_TRUE(qntestui::TrascinaBarra(g->scroll1, base + 25));
    Premi(g->flat1[1]);
    auto* asse = qobject_cast<QBarCategoryAxis*>(g->Grafico->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(asse, nullptr);
    EXPECT_EQ(asse->count(), 25);
    EXPECT_EQ(g->Grafico->chart()->title(), QStringLiteral("Grafico elementi indovinati sulla Ruota di Bari"));

    Premi(g->Command8[0]);  // the report, same slider
    EXPECT_EQ(g->scroll1->value(), base + 25);
    Premi(g->flat1[1]);
    const QString testo = g->Text1->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Fine elaborazione: Analizzate 25 Estrazioni")));
    const QString linea = QStringLiteral("3° Colpo--->  Ambo %1 - %2   Posizione Pronostico : 3°   1°   ")
                              .arg(estratti[1])
                              .arg(estratti[3]);
    EXPECT_TRUE(testo.contains(linea)) << testo.toStdString();
    EXPECT_EQ(testo, qs(qn::ReportPrevisione(*s, qn::TestoDataPrevisione(s->data(base)),
                                             qn::LeggiRigaPrevisione(g->List2->item(0)->text().toStdString()), base,
                                             base + 25)));

    // The report printed into a PDF holds its hit line.
    QTemporaryDir pdf;
    const QString percorso = pdf.filePath(QStringLiteral("verifica.pdf"));
    auto st = Stampante::Pdf(percorso);
    g->StampaPrevSu(*st);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Ambo %1 - %2").arg(estratti[1]).arg(estratti[3])));

    // "Esci", then at the slider's minimum there is nothing to check.
    Premi(g->flat1[0]);
    EXPECT_TRUE(g->Command9[0]->isEnabled());
    Premi(g->Command8[2]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Visualizzare Spoglio Previsone"));
    Premi(g->Command8[0]);
    ASSERT_TRUE(qntestui::TrascinaBarra(g->scroll1, g->scroll1->minimum()));
    Premi(g->flat1[1]);
    EXPECT_EQ(risposte_->testi.last(),
              QStringLiteral("Non ci sono Previsioni da verificare\nAumentare il range d'estrazioni"));

    // The archive check runs on the worker and shows its report.
    Premi(g->Command12);
    Aspetta();
    const QString spoglio = qs(g->testoSpoglio());
    EXPECT_TRUE(spoglio.contains(QStringLiteral("SPOGLIO ARCHIVIO")));
    EXPECT_TRUE(spoglio.contains(linea));
    EXPECT_TRUE(spoglio.contains(QStringLiteral("Ambo     ----->")));
    Premi(g->Command8[0]);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare data previsione dal listato"));
}

// Lines of ninety numbers, longer than their lists are wide: an archived prediction of every
// number on one wheel, and a ranking whose threshold no parameter reaches (every number
// scores 0). The archive check and a change of the search range (which fits the window's
// texts again) leave the pages as they stand: the frames keep their places, the report lies
// where the list of predictions lies, and a long line scrolls inside its list (the report's
// too).
TEST_F(Previsioni, RigheDiNovantaNumeriScorronoNellaLoroLista) {
    const auto s = f_->sessione().archivio();
    const int32_t base = s->ultimo - 5;
    std::vector<int> tutti(90);
    for (int i = 0; i < 90; ++i) tutti[std::size_t(i)] = i + 1;
    qn::AccodaPrevisione(Statistica(), qn::NuovaPrevisione(4, s->data(base), base, tutti));
    // And a short one on the draw before, the other date to choose.
    qn::AccodaPrevisione(Statistica(), qn::NuovaPrevisione(1, s->data(base - 1), base - 1, {5, 17, 33}));
    auto* g = ApriGestione();
    ASSERT_NE(g, nullptr);
    // Where the pages, their frames and lists stand in the window.
    auto posto = [g](QWidget* w) { return QRect(w->mapTo(g, QPoint(0, 0)), w->size()); };
    auto posti = [&](const std::vector<QWidget*>& controlli) {
        std::string r;
        for (QWidget* w : controlli) {
            const QRect q = posto(w);
            r += w->objectName().toStdString() + " " + std::to_string(q.x()) + "," + std::to_string(q.y()) + " " +
                 std::to_string(q.width()) + "x" + std::to_string(q.height()) + "; ";
        }
        return r;
    };
    // The whole of a list's longest line can be brought into sight.
    auto scorre = [](QAbstractItemView* l, const QString& riga) {
        EXPECT_GE(l->horizontalScrollBar()->maximum(), l->fontMetrics().horizontalAdvance(riga) - l->viewport()->width())
            << l->objectName().toStdString();
    };

    ASSERT_TRUE(qntestui::ScegliScheda(g->SSTab1, QStringLiteral("Archivio Previsioni")));
    QCoreApplication::processEvents();
    const std::vector<QWidget*> archivio = {g->Frame12, g->Frame14, g->Frame18, g->List2, g->Frame15};
    const std::string prima = posti(archivio);
    ASSERT_EQ(g->List3->count(), 2);
    // The row of the ninety numbers' date, and the other one.
    const auto lineaDi = [g](int voce) {
        ClicSuVoce(g->List3, voce);
        return g->List2->count() == 1 ? g->List2->item(0)->text() : QString();
    };
    const int novanta = lineaDi(0).startsWith(QStringLiteral("Genova--->")) ? 0 : 1;
    const QString riga = lineaDi(novanta);
    ASSERT_TRUE(riga.startsWith(QStringLiteral("Genova--->1-2-3-"))) << riga.toStdString();
    Premi(g->Command12);
    Aspetta();
    QCoreApplication::processEvents();
    EXPECT_EQ(posti(archivio), prima);
    EXPECT_EQ(g->Picture2->geometry(), g->List2->geometry());
    EXPECT_TRUE(g->Picture2->isVisible());
    EXPECT_LE(posto(g->Frame15).right(), posto(g->Frame12).right());
    // The report names the ninety numbers on one line, which its rows reach the end of.
    QString elementi = QStringLiteral("Elementi : 1");
    for (int i = 2; i <= 90; ++i) elementi += QStringLiteral("-%1").arg(i);
    ASSERT_TRUE(qs(g->testoSpoglio()).contains(elementi + QLatin1Char('\n')));
    EXPECT_GE(g->TexSpoglio->visualRect(g->TexSpoglio->model()->index(0, 0)).width(),
              g->TexSpoglio->fontMetrics().horizontalAdvance(elementi));
    scorre(g->TexSpoglio, elementi);
    // Another date chosen, then the ninety numbers' date again: the list, with its line.
    const QString corta = lineaDi(1 - novanta);
    EXPECT_TRUE(corta.startsWith(QStringLiteral("Bari--->5-17-33-"))) << corta.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(posti(archivio), prima);
    EXPECT_EQ(lineaDi(novanta), riga);
    QCoreApplication::processEvents();
    EXPECT_EQ(posti(archivio), prima);
    scorre(g->List2, riga);

    // The ranking with a threshold no value reaches: one line of every number.
    ASSERT_TRUE(qntestui::ScegliScheda(g->SSTab1, QStringLiteral("Analisi e Previsione")));
    QCoreApplication::processEvents();
    const std::vector<QWidget*> analisi = {g->Frame8, g->Frame3, g->List1};
    const std::string primaAnalisi = posti(analisi);
    Premi(g->Option2[0]);
    g->FlatScrollBar1->setValue(g->FlatScrollBar1->maximum());
    Premi(g->Command3);
    Aspetta();
    ASSERT_EQ(g->List1->count(), 1);
    const QString classifica = g->List1->item(0)->text();
    ASSERT_TRUE(classifica.endsWith(QStringLiteral("-89-90-"))) << classifica.toStdString();

    // A new search range fits the texts again: the pages stay as they stand.
    Intervallo(f_->sessione().inizio(), f_->sessione().fine() - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(posti(analisi), primaAnalisi);
    scorre(g->List1, classifica);
    ASSERT_TRUE(qntestui::ScegliScheda(g->SSTab1, QStringLiteral("Archivio Previsioni")));
    QCoreApplication::processEvents();
    EXPECT_EQ(posti(archivio), prima);
}

}  // namespace

}  // namespace QN_FILE_PROVA
