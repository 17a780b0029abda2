// The search, comparison and analysis windows on a real program folder: a completed and
// a stopped head-number search, saving from each of the four windows, a compared row
// opened as a series, the clipboard comparison, the analysis' click sort and the
// long-list printout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <tuple>

#include "Supporto.h"
#include "series/ArchivioSerie.h"
#include "series/PassaggioSerie.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/app/Sessione.h"
#include "ui/series/AnalisiSerie.h"
#include "ui/series/RicercaLunghette.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/Serie.h"
#include "ui/series/TopConfronto.h"
#include "ui/services/Guida.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::AttendiFineLavoro;

namespace {

// What the user does: a click on a button or an option, a choice in a drop-down list,
// each with the window brought forward first.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::CliccaInVista(b)) << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(lista));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}

void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}

// Acts in the next modal dialog of type T once it shows, as the user does while it is
// open (`agisci`); the dialog is closed after, also when `agisci` stopped at a failure.
template <class T>
class NelDialogo {
public:
    explicit NelDialogo(std::function<void(T*)> agisci) : agisci_(std::move(agisci)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            timer_.stop();
            agisci_(d);
            aperto = true;
            if (d->isVisible()) d->reject();
        });
        timer_.start();
    }
    bool aperto = false;

private:
    std::function<void(T*)> agisci_;
    QTimer timer_;
};

class RicercheUi : public qntestui::ProvaProgramma {
protected:
    // Each test answers its own message boxes.
    RicercheUi() : ProvaProgramma(QMessageBox::NoButton, false) {}
    // No series archive at the start and none left behind.
    void PreparaCartella() override { QFile::remove(percorsoSerie()); }
    void TearDown() override {
        ProvaProgramma::TearDown();
        QFile::remove(percorsoSerie());
    }
    QString percorsoSerie() const { return cartella() + QStringLiteral("/Impostazioni/Serie"); }
    std::vector<std::vector<int>> Archiviate() const {
        std::vector<std::vector<int>> v;
        for (const auto& r : qn::LeggiArchivioSerie(percorsoSerie().toStdString()).record) v.push_back(qn::NumeriRecordSerie(r));
        return v;
    }

    // A head-number search for the head 7 with the window's controls.
    static void Capi(RicercaLunghette* w, std::initializer_list<int> capi) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(w));
        for (int n : capi) ASSERT_TRUE(qntestui::CliccaVoce(w->List1, n - 1)) << n;
        Premi(w->Command2[0]);
    }
};

}  // namespace

TEST_F(RicercheUi, CapogiocoCompletoEFermato) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* w = ApriCapogioco(f_.get());
    ASSERT_EQ(w->objectName(), QStringLiteral("Capogioco"));
    Capi(w, {7});
    ASSERT_EQ(w->List2->count(), 1);
    EXPECT_EQ(w->List1->item(6)->text(), QStringLiteral(" "));
    EXPECT_EQ(w->Combo2->count(), 5);  // "Ambo" to "Sestina"
    Scegli(w->Combo2, 4);
    Scegli(w->Combo1, 4);  // 50
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2[1]));
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Capogioco"));
    EXPECT_EQ(w->MSFlexGrid1->rows(), 52);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 0), QStringLiteral("1"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("59"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(51, 1), QStringLiteral("35"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(51, 0), QStringLiteral("50"));
    EXPECT_TRUE(w->MSFlexGrid1->TextMatrix(2, 2).startsWith(QStringLiteral("7 ")));
    EXPECT_TRUE(risposte.testi.contains(QStringLiteral("Fine Ricerca: elaborate tutte le combinazioni")));

    // The slowest case, stopped as soon as it starts.
    Scegli(w->Combo3, 1);
    Premi(w->Option1[9]);
    Premi(w->Command2[1]);
    ASSERT_TRUE(w->inCorso());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Capogioco: elaborazione in corso"));
    w->close();  // refused while it runs
    EXPECT_TRUE(w->isVisible());
    Premi(w->Command2[4]);
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_FALSE(w->inCorso());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Capogioco Serie: ricerca interrotta"));
    EXPECT_LE(w->MSFlexGrid1->rows(), 2 + 51);
    for (int r = 2; r < w->MSFlexGrid1->rows(); ++r) EXPECT_TRUE(w->MSFlexGrid1->TextMatrix(r, 0).isEmpty());
}

// A search that ends with its "Fine Ricerca" box on screen, and the window's "Chiudi"
// clicked from code while the box is up (a timer, the session or another window could do
// so): the window stays whole, frame and all, until the box has returned; then it goes,
// leaving no frame behind and its menu item enabled again.
TEST_F(RicercheUi, ChiusaMentreIlSuoMessaggioEAperto) {
    RicercaLunghette* w = ApriCapogioco(f_.get());
    Capi(w, {7});
    Scegli(w->Combo2, 4);
    Scegli(w->Combo1, 4);
    const QPointer<RicercaLunghette> finestra(w);
    const QPointer<QMdiSubWindow> cornice(CorniceDi(w));
    ASSERT_TRUE(cornice);
    QAbstractButton* chiudi = nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Chiudi")) chiudi = b;
    ASSERT_NE(chiudi, nullptr);
    // At the box, "Chiudi" first; at the next look, with the box still up, the window is
    // checked and the box answered.
    QString messaggio;
    bool cliccato = false, interaSottoIlMessaggio = false;
    QTimer guarda;
    guarda.setInterval(20);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (!cliccato) {
            messaggio = box->text();
            cliccato = true;
            chiudi->click();
            return;
        }
        guarda.stop();
        interaSottoIlMessaggio = finestra && cornice;
        box->button(QMessageBox::Ok)->click();
    });
    guarda.start();
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2[1]));
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !guarda.isActive(); }, 30000));
    EXPECT_EQ(messaggio, QStringLiteral("Fine Ricerca: elaborate tutte le combinazioni"));
    EXPECT_TRUE(interaSottoIlMessaggio);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra && !cornice; }, 30000));
    EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
    EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuCapogioco"))->isEnabled());
}

// A number moved to the head numbers keeps its selection in the left list (its entry shows
// a blank); given back, it is in its own place again, still selected, so the next
// "Seleziona" moves it once more without a new click.
TEST_F(RicercheUi, CapogiocoNumeroRestituitoRestaSelezionato) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* w = ApriCapogioco(f_.get());
    Capi(w, {10, 20});
    Premi(w->Command2[0]);  // nothing left to move
    ASSERT_TRUE(qntestui::CliccaVoce(w->List2, 0));
    Premi(w->Command2[2]);
    EXPECT_EQ(w->List1->item(9)->text(), QStringLiteral("10"));
    EXPECT_EQ(w->List1->item(19)->text(), QStringLiteral(" "));
    Premi(w->Command2[0]);
    ASSERT_EQ(w->List2->count(), 2);
    EXPECT_EQ(w->List2->item(0)->text(), QStringLiteral("20"));
    EXPECT_EQ(w->List2->item(1)->text(), QStringLiteral("10"));
    EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Selezionare un numero dal listato di sinistra")});
}

// A completed run shows as many ranked rows as "Visualizza" asked for when it started,
// whatever the list shows by the time it ends.
TEST_F(RicercheUi, CapogiocoMostraLeRigheChiesteAllAvvio) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* w = ApriCapogioco(f_.get());
    Capi(w, {7});
    Scegli(w->Combo3, 1);  // "Terno"
    Scegli(w->Combo2, 4);  // "Sestina"
    Scegli(w->Combo1, 4);  // 50
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2[1]));
    ASSERT_TRUE(w->inCorso());
    w->Combo1->setCurrentIndex(0);  // "10", picked while the search runs
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_EQ(w->windowTitle(), QStringLiteral("Capogioco"));
    ASSERT_EQ(w->MSFlexGrid1->rows(), 52);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(51, 0), QStringLiteral("50"));
    EXPECT_FALSE(w->MSFlexGrid1->TextMatrix(51, 2).isEmpty());
}

// Both windows open at the top left corner of the frame, whatever is open already, and
// their grid shows the wheel's caption once, over the delay and the list columns.
TEST_F(RicercheUi, AperteInAltoASinistraConUnaSolaIntestazione) {
    RicercaLunghette* l = ApriLunghette(f_.get());
    RicercaLunghette* c = ApriCapogioco(f_.get());
    QCoreApplication::processEvents();
    for (RicercaLunghette* w : {l, c}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(qnui::CorniceDi(w)->pos(), QPoint(0, 0));
        ASSERT_TRUE(qntestui::AttivaComeUtente(w));
        for (int ruota : {10, 3}) {  // "Tutte", then one wheel
            Premi(w->Option1[static_cast<std::size_t>(ruota)]);
            QCoreApplication::processEvents();
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), w->Option1[static_cast<std::size_t>(ruota)]->text());
            EXPECT_EQ(w->MSFlexGrid1->columnSpan(0, 1), 2) << ruota;
        }
    }
}

// The heading "Risultati Migliori" of each search window stands whole above its grid, apart
// from it.
TEST_F(RicercheUi, IntestazioneSopraLaGriglia) {
    for (RicercaLunghette* w : {ApriLunghette(f_.get()), ApriCapogioco(f_.get())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QCoreApplication::processEvents();
        const QRect etichetta = w->Label1->geometry(), griglia = w->MSFlexGrid1->geometry();
        EXPECT_GE(etichetta.height(), qnui::MisuraPerTesto(w->Label1).height());
        EXPECT_LT(etichetta.bottom() + 1, griglia.top()) << "etichetta " << etichetta.y() << "+" << etichetta.height()
                                                         << ", griglia da " << griglia.y();
    }
}

TEST_F(RicercheUi, RifiutiDelleRicerche) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* c = ApriCapogioco(f_.get());
    Premi(c->Command2[0]);
    Capi(c, {7, 8});
    Scegli(c->Combo2, 0);  // "Ambo": not above two head numbers
    Premi(c->Command2[1]);
    RicercaLunghette* l = ApriLunghette(f_.get());
    Scegli(l->Combo2, 2);
    Premi(l->Command2[1]);
    Scegli(l->Combo3, 1);
    Scegli(l->Combo2, 0);
    Premi(l->Command2[1]);
    Premi(l->Command2[4]);
    Premi(l->Command2[2]);
    EXPECT_EQ(risposte.testi, (QStringList{QStringLiteral("Selezionare un numero dal listato di sinistra"),
                                           QStringLiteral("Attenzione: elaborare per una serie maggiore"),
                                           QStringLiteral("Ricerca disponibile solo per la sorte di ambo"),
                                           QStringLiteral("Elaborare Lunghette"),
                                           QStringLiteral("Selezionare una serie dall'elenco ")}));
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
}

// The lengths above the quartina start nothing in the long-list window: no message, no
// run, the grid of the last search as it was. "Stampa" makes the delay of the second result
// the current cell, whether the grid is then printed or not.
TEST_F(RicercheUi, LunghetteLunghezzeSenzaRicercaEStampa) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* l = ApriLunghette(f_.get());
    FlexGrid* g = l->MSFlexGrid1;
    Premi(l->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_EQ(g->rows(), 12);
    auto celle = [g] {
        QStringList t;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) t << g->TextMatrix(r, c);
        return t;
    };
    const QStringList prima = celle();
    for (int voce = 2; voce < l->Combo2->count(); ++voce) {
        Scegli(l->Combo2, voce);
        Premi(l->Command2[1]);
        EXPECT_FALSE(Lavoro::Condiviso()->inCorso()) << voce;
        ASSERT_TRUE(AttendiFineLavoro());
        EXPECT_EQ(celle(), prima) << voce;
    }
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QStringLiteral(" | ")).toStdString();

    int scelte = 0;
    // A system with no default printer, whose print dialog the user cancels.
    Stampante::SostituisciPredefinita([](QWidget*) { return std::unique_ptr<Stampante>(); });
    Stampante::SostituisciScelta([&](QWidget*) {
        ++scelte;
        return std::unique_ptr<Stampante>();  // the print dialog cancelled
    });
    Clic(g, 6, 2);
    Premi(l->Command2[4]);
    Stampante::SostituisciScelta({});
    Stampante::SostituisciPredefinita({});
    EXPECT_EQ(scelte, 1);
    EXPECT_EQ(std::pair(g->row(), g->col()), std::pair(3, 1));
    EXPECT_EQ(l->Label2->text(), QStringLiteral("3"));
    EXPECT_TRUE(risposte.testi.isEmpty());
}

// Saving from each of the four windows appends the chosen row's numbers.
TEST_F(RicercheUi, SalvataggioDalleQuattroFinestre) {
    qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
    std::vector<std::vector<int>> attese;

    RicercaLunghette* c = ApriCapogioco(f_.get());
    Capi(c, {7});
    Premi(c->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    Clic(c->MSFlexGrid1, 3, 2);
    Premi(c->Command1[2]);
    attese.push_back(qn::NumeriDaTesto(c->MSFlexGrid1->TextMatrix(3, 2).toStdString()));

    RicercaLunghette* l = ApriLunghette(f_.get());
    Scegli(l->Combo2, 1);
    Premi(l->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_EQ(l->MSFlexGrid1->rows(), 12);
    Clic(l->MSFlexGrid1, 4, 2);
    Premi(l->Command2[2]);
    attese.push_back(qn::NumeriDaTesto(l->MSFlexGrid1->TextMatrix(4, 2).toStdString()));
    EXPECT_EQ(attese.back().size(), 4u);

    TopConfronto* t = ApriTopConfronto(f_.get());
    ASSERT_GT(t->MSFlexGrid1[3]->rows(), 2);
    Clic(t->MSFlexGrid1[3], 2, 1);
    Premi(t->Command7);
    attese.push_back(t->confronto().NumeriSelezionati());
    EXPECT_EQ(attese.back().size(), 2u);

    // "Trova Migliore": in its dialog "Salva Serie" before any ranking, "Elabora" for the
    // five-number series, the first row clicked and saved, "Chiudi".
    {
        NelDialogo<TrovaMigliore> dialogo([&](TrovaMigliore* m) {
            EXPECT_TRUE(m->Option1[0]->isChecked());
            Premi(m->Command4);  // no ranking yet
            Premi(m->Command2);
            ASSERT_GT(m->MSFlexGrid1->rows(), 1);
            ASSERT_TRUE(qntestui::CliccaCella(m->MSFlexGrid1, 1, 0));
            Premi(m->Command4);
            attese.push_back(qn::NumeriDaTesto(m->MSFlexGrid1->TextMatrix(1, 0).toStdString()));
            EXPECT_EQ(attese.back().size(), 5u);
            Premi(m->Command1);
            EXPECT_FALSE(m->isVisible());
        });
        Premi(t->Command8);
        ASSERT_TRUE(dialogo.aperto);
    }

    EXPECT_EQ(Archiviate(), attese);
    EXPECT_TRUE(risposte.testi.contains(QStringLiteral("Elaborare Ricerca ")));
    EXPECT_TRUE(risposte.testi.contains(QStringLiteral("Salvare Serie ?")));
}

// The finder stores its row behind its own back: the series window loads and reloads its
// list, but the comparison stays the frame's front window while the finder is open and
// after it closes.
TEST_F(RicercheUi, TrovaMiglioreSalvaEIlConfrontoRestaDavanti) {
    qntestui::RispondiMessaggi risposte;
    TopConfronto* t = ApriTopConfronto(f_.get());
    auto davanti = [&] { return FinestraDi(f_->area()->currentSubWindow()); };
    ASSERT_EQ(davanti(), t);
    std::vector<std::vector<int>> attese;
    NelDialogo<TrovaMigliore> dialogo([&](TrovaMigliore* m) {
        Premi(m->Command2);
        ASSERT_GT(m->MSFlexGrid1->rows(), 2);
        for (int riga : {1, 2}) {  // the series window not open yet, then open
            ASSERT_TRUE(qntestui::CliccaCella(m->MSFlexGrid1, riga, 0));
            Premi(m->Command4);
            attese.push_back(qn::NumeriDaTesto(m->MSFlexGrid1->TextMatrix(riga, 0).toStdString()));
            EXPECT_EQ(davanti(), t) << riga;
            EXPECT_TRUE(m->isVisible());
        }
        Premi(m->Command1);
    });
    Premi(t->Command8);
    ASSERT_TRUE(dialogo.aperto);
    EXPECT_EQ(davanti(), t);
    EXPECT_EQ(Archiviate(), attese);
    Serie* s = FinestraFiglia::Trova<Serie>(f_.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Combo1->count(), 2);
}

// A search row remembered beyond a later, shorter grid is no selection; a series archive
// that cannot be written says so and stays as it was.
TEST_F(RicercheUi, RigaScadutaEArchivioNonScrivibile) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* l = ApriLunghette(f_.get());
    Scegli(l->Combo1, 4);
    Premi(l->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    Clic(l->MSFlexGrid1, 40, 2);
    Scegli(l->Combo1, 0);
    Premi(l->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    Premi(l->Command2[2]);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Selezionare una serie dall'elenco "));

    QDir().mkpath(percorsoSerie());  // a folder where the archive should be
    Clic(l->MSFlexGrid1, 2, 2);
    Premi(l->Command2[2]);
    EXPECT_TRUE(risposte.testi.back().startsWith(QStringLiteral("Impossibile salvare la serie in archivio: ")))
        << risposte.testi.back().toStdString();
    QDir(percorsoSerie()).removeRecursively();
}

TEST_F(RicercheUi, ConfrontoElaboraSerieEAppunti) {
    qntestui::RispondiMessaggi risposte;
    TopConfronto* t = ApriTopConfronto(f_.get());
    Premi(t->Command6);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Selezionare Serie col Mouse"));

    Clic(t->MSFlexGrid1[0], 1, 2);
    const std::vector<int> gruppo = t->confronto().NumeriSelezionati();
    ASSERT_EQ(gruppo.size(), 5u);
    Premi(t->Command6);
    ASSERT_TRUE(AttendiFineLavoro());
    auto* serie = dynamic_cast<Ricerca2*>(FinestraDi(f_->area()->activeSubWindow()));
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(serie->NumeriSerie(), gruppo);

    // The clipboard: the first pair's numbers and noise.
    const int a = t->MSFlexGrid1[3]->TextMatrix(1, 1).trimmed().toInt();
    const int b = t->MSFlexGrid1[3]->TextMatrix(1, 2).trimmed().toInt();
    QGuiApplication::clipboard()->setText(QStringLiteral("x%1 - 999 ,%2").arg(a).arg(b));
    Premi(t->Command5);
    EXPECT_FALSE(t->confronto().haSelezione());
    for (int g = 0; g < 5; ++g) {
        FlexGrid* griglia = t->MSFlexGrid1[g];
        for (int r = 1; r < griglia->rows(); ++r)
            for (int c = 1; c < griglia->cols(); ++c) {
                const int x = griglia->TextMatrix(r, c).trimmed().toInt();
                const QColor atteso = x == a || x == b ? QColor(0, 255, 255) : QColor(255, 255, 255);
                ASSERT_EQ(griglia->cellBackColor(r, c), atteso) << g << " " << r << " " << c;
            }
    }
    Premi(t->Command7);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Selezionare Serie col Mouse"));
    QGuiApplication::clipboard()->clear();
    Premi(t->Command5);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Gli appunti sono vuoti"));
}

// The click sort applies to the pairs and triples grids only, and only while a pairs or
// triples analysis is the option chosen at the click.
TEST_F(RicercheUi, AnalisiEOrdinamento) {
    qntestui::RispondiMessaggi risposte;
    AnalisiSerie* w = ApriAnalisiSerie(f_.get());
    QCoreApplication::processEvents();
    // A new program folder has no series yet: an empty list, no message.
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_FALSE(QFile::exists(percorsoSerie()));
    Premi(w->Command5);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Caricare Serie"));

    Premi(w->Option2[2]);  // "Quartine Top"
    ASSERT_GT(w->List1->count(), 0);
    Premi(w->Command5);
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_TRUE(w->SSTab1->isTabEnabled(1));
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Sortite Vincenti"));
    FlexGrid* g = w->MSFlexGrid3;
    auto testi = [g] {
        QStringList t;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) t << g->TextMatrix(r, c);
        return t;
    };
    const QStringList prima = testi();
    Premi(w->Option3[1]);
    Clic(w->MSFlexGrid3, 0, 3);
    EXPECT_EQ(testi(), prima);

    // Over the whole archive the top groups have come out.
    f_->sessione().impostaIntervallo(1, f_->sessione().archivio()->ultimo);
    Premi(w->Option1[1]);
    Premi(w->Command5);
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Sortite Ambi"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("Ritardo Ambi"));
    FlexGrid* r = w->MSFlexGrid2;
    auto testiRitardi = [r] {
        QStringList t;
        for (int i = 0; i < r->rows(); ++i)
            for (int c = 0; c < r->cols(); ++c) t << r->TextMatrix(i, c);
        return t;
    };
    // The winning-outings options chosen after the run: a click on either grid sorts nothing.
    const QStringList sortiteAmbi = testi(), ritardiAmbi = testiRitardi();
    Premi(w->Option3[0]);
    Premi(w->Option1[0]);
    Clic(w->MSFlexGrid3, 0, 12);
    Clic(w->MSFlexGrid2, 0, 13);
    EXPECT_EQ(g->TextMatrix(0, 12).toStdString(), "TUTTE   =");
    EXPECT_EQ(r->TextMatrix(0, 13).toStdString(), "Somma   =");
    EXPECT_TRUE(testi() == sortiteAmbi) << "the pairs hits grid was sorted";
    EXPECT_TRUE(testiRitardi() == ritardiAmbi) << "the pairs delay grid was sorted";
    // The triples options: the same grids sort by the clicked column, totals first, a
    // click on an ordinary cell as on the heading; the heading row becomes the current one.
    Premi(w->Option3[2]);
    Premi(w->Option1[2]);
    Clic(w->MSFlexGrid2, 0, 13);
    EXPECT_EQ(r->TextMatrix(0, 13), QStringLiteral("Somma   \u00BB"));
    EXPECT_EQ(r->TextMatrix(0, 12), QStringLiteral("Minimo   ="));
    EXPECT_EQ(r->TextMatrix(1, 0), QStringLiteral("Somma"));
    Clic(w->MSFlexGrid3, 3, 12);
    EXPECT_EQ(g->row(), 0);
    EXPECT_EQ(g->col(), 12);
    EXPECT_EQ(g->TextMatrix(0, 12), QStringLiteral("TUTTE   \u00BB"));
    EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("BA   ="));
    ASSERT_GT(g->TextMatrix(1, 12).toInt(), 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Somma"));

    // A text file: a cancelled dialog, then a file of 65001 bytes. The series chosen last
    // stays shown over the emptied list.
    const QString scelta = w->Label1->text();
    ASSERT_FALSE(scelta.isEmpty());
    w->sceltaFile = [] { return QString(); };
    Premi(w->Option2[5]);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Impossibile Aprire il File: "));
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Label1->text(), scelta);
    QTemporaryDir d;
    const QString grande = d.path() + QStringLiteral("/grande.txt");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(65001, '1'));
    }
    w->sceltaFile = [grande] { return grande; };
    Premi(w->Command2);
    EXPECT_EQ(risposte.testi.back(), QStringLiteral("Impossibile caricare serie da file: file è troppo grande"));
    EXPECT_EQ(w->List1->count(), 0);
}

// Each result grid keeps its own width (its columns at full width, hidden wheels included,
// and room for the scroll bar) at the left of its page, whatever room the page has beside it.
TEST_F(RicercheUi, AnalisiGriglieAllaLoroLarghezza) {
    qntestui::RispondiMessaggi risposte;
    AnalisiSerie* w = ApriAnalisiSerie(f_.get());
    QCoreApplication::processEvents();
    Premi(w->Option2[2]);  // "Quartine Top"
    ASSERT_GT(w->List1->count(), 0);
    Premi(w->Check2[1]);   // Cagliari hidden: the grid stays as wide
    struct Caso {
        int sortite, ritardi;
        int larghezzaSortite, larghezzaRitardi;  // twips
    };
    for (const Caso& k : {Caso{1, 1, 13 * 1000 + 380, 14 * 1000 + 380}, Caso{2, 2, 13 * 1000 + 380, 14 * 1000 + 380},
                          Caso{0, 0, 11 * 1000 + 380, 10 * 1300 + 600 + 380}}) {
        SCOPED_TRACE(testing::Message() << "opzioni " << k.sortite << " " << k.ritardi);
        Premi(w->Option3[k.sortite]);
        Premi(w->Option1[k.ritardi]);
        Premi(w->Command5);
        ASSERT_TRUE(AttendiFineLavoro());
        for (auto [scheda, g, attesa] : {std::tuple{1, w->MSFlexGrid3, k.larghezzaSortite},
                                          std::tuple{2, w->MSFlexGrid2, k.larghezzaRitardi}}) {
            w->SSTab1->setCurrentIndex(scheda);
            QCoreApplication::processEvents();
            const int spazio = g->parentWidget()->width() - 2 * px(40);
            ASSERT_GT(spazio, px(attesa)) << "la pagina non lascia spazio accanto alla griglia";
            // Wider by what the columns' texts widened them (a delay, a date), every wheel in sight.
            int allargate = 0;
            for (int c = 0; c < g->cols(); ++c) allargate += std::max(0, g->colWidth(c) - g->larghezzaData(c));
            EXPECT_EQ(g->width(), px(attesa) + allargate) << "scheda " << scheda;
            EXPECT_EQ(g->x(), px(40)) << "scheda " << scheda;
        }
    }
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QLatin1Char('\n')).toStdString();
}

// Maximised as it opens; restored, it comes back 16000 twips wide at the top left corner of
// the work area, and there again after a second maximise and restore.
TEST_F(RicercheUi, AnalisiRipristinata) {
    AnalisiSerie* w = ApriAnalisiSerie(f_.get());
    QCoreApplication::processEvents();
    QMdiSubWindow* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isMaximized());
    ASSERT_GT(f_->area()->viewport()->width(), px(16000));
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        s->showNormal();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->pos(), QPoint(0, 0));
        EXPECT_EQ(s->width(), px(16000));
        s->showMaximized();
        QCoreApplication::processEvents();
    }
}

TEST_F(RicercheUi, LunghetteInPdf) {
    RicercaLunghette* l = ApriLunghette(f_.get());
    Premi(l->Command2[1]);
    ASSERT_TRUE(AttendiFineLavoro());
    QTemporaryDir uscita;
    const QString pdf = uscita.path() + QStringLiteral("/lunghette.pdf");
    {
        auto st = Stampante::Pdf(pdf);
        l->Stampa(*st);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    EXPECT_TRUE(testo.contains(QStringLiteral("Lunghette")));
    ASSERT_EQ(l->MSFlexGrid1->rows(), 12);
    // Every rank and list of the grid, in the order of the grid; every delay, printed once
    // for the rows it joins, halfway down them.
    qsizetype da = 0;
    for (int r = 2; r < l->MSFlexGrid1->rows(); ++r)
        for (int c = 0; c < 3; ++c) {
            const QString cella = l->MSFlexGrid1->TextMatrix(r, c);
            if (c == 1) {
                EXPECT_TRUE(testo.contains(cella)) << r << " " << cella.toStdString();
                continue;
            }
            const qsizetype dove = testo.indexOf(cella, da);
            ASSERT_GE(dove, 0) << r << " " << c << " " << cella.toStdString();
            da = dove + cella.size();
        }
}

// The help buttons open the guide at each window's topic.
TEST_F(RicercheUi, GuidaDelleFinestre) {
    qntestui::RispondiMessaggi risposte;
    RicercaLunghette* c = ApriCapogioco(f_.get());
    Premi(c->Command1[1]);
    HELP* h = GuidaAperta(f_.get());
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->vistaArgomento());
    TopConfronto* t = ApriTopConfronto(f_.get());
    Premi(t->Command2);
    ASSERT_NE(GuidaAperta(f_.get()), nullptr);
    EXPECT_TRUE(GuidaAperta(f_.get())->vistaArgomento());
    AnalisiSerie* a = ApriAnalisiSerie(f_.get());
    Premi(a->Command6);
    ASSERT_NE(GuidaAperta(f_.get()), nullptr);
    EXPECT_TRUE(GuidaAperta(f_.get())->vistaArgomento());
    EXPECT_FALSE(risposte.testi.contains(QStringLiteral("Argomento non trovato")));
}

}  // namespace QN_FILE_PROVA
