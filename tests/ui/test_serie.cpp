// The series windows on a real program folder: the hand-over and the numbered series
// windows, the management window with its archive, paste and play, the chart dispatch,
// the scan and development windows, and the printout of a series window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "Scorrimenti.h"
#include "Supporto.h"
#include "Titoli.h"
#include "ui/systems/FinestraSchedina.h"
#include "predictions/ArchivioPrevisioni.h"
#include "series/ArchivioSerie.h"
#include "series/RitardiSerie.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/series/FinestraSpoglio.h"
#include "ui/series/GraficiPersonali.h"
#include "ui/series/ReruderuSerie.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/Serie.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/StampaFinestra.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::AttendiFineLavoro;

namespace {

QString TestoPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return testo;
}

// What the user does: a click on a button, a tick in a list, a choice in a drop-down list.
void Premi(QAbstractButton* b) {
    QWidget* sopra = b->window()->childAt(b->mapTo(b->window(), b->rect().center()));
    ASSERT_TRUE(qntestui::CliccaComeUtente(b))
        << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)") << " sotto "
        << (sopra ? sopra->metaObject()->className() : "niente") << " "
        << (sopra ? sopra->objectName().toStdString() : std::string());
}
void Spunta(QListWidget* lista, int riga, bool spunta = true) {
    ASSERT_TRUE(qntestui::SpuntaComeUtente(lista, riga, spunta)) << riga;
}
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}

class SerieUi : public qntestui::ProvaProgramma {
protected:
    // No series or prediction archive at the start and none left behind.
    void PreparaCartella() override {
        QFile::remove(percorsoSerie());
        QFile::remove(percorsoPrevisioni());
    }
    void TearDown() override {
        ProvaProgramma::TearDown();
        QFile::remove(percorsoSerie());
        QFile::remove(percorsoPrevisioni());
    }

    QString percorsoSerie() const { return cartella() + QStringLiteral("/Impostazioni/Serie"); }
    QString percorsoPrevisioni() const {
        return QString::fromStdString(qn::PercorsoArchivioPrevisioni(cartella().toStdString()));
    }

    // Opens a series window and waits for it to appear.
    Ricerca2* Apri(const std::vector<int>& numeri) {
        Ricerca2* r = ApriSerie(f_.get(), numeri);
        EXPECT_TRUE(AttendiFineLavoro());
        return r;
    }
    QWidget* Attiva() const {
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? FinestraDi(s) : nullptr;
    }
    void Chiudi(QWidget* w) {
        qnui::CorniceDi(w)->close();
        QCoreApplication::processEvents();
    }
    // A click on the button `chiave` of the window's toolbar.
    static void PremiInBarra(Ricerca2* r, const char* chiave) {
        auto* b = r->Toolbar1->findChild<QToolButton*>(QString::fromLatin1(chiave));
        ASSERT_TRUE(b) << chiave;
        ASSERT_TRUE(qntestui::CliccaNellaBarra(r->Toolbar1, b->defaultAction())) << chiave;
    }
    // The user's choice of an entry of the main window's menus.
    void DalMenu(const char* nome) {
        ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QString::fromLatin1(nome))))
            << nome;
    }

};

}  // namespace

TEST_F(SerieUi, FinestreNumerateCheRicominciano) {
    StatoSerie* stato = StatoSerie::Di(f_.get());
    std::vector<QPointer<Ricerca2>> aperte;
    for (int i = 1; i <= 3; ++i) {
        Ricerca2* r = Apri({5, 12, 90});
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_TRUE(r->windowTitle().startsWith(QStringLiteral("Serie_%1   Inizio: ").arg(i))) << r->windowTitle().toStdString();
        EXPECT_EQ(stato->FinestraRicerca.get(), r);
        aperte.push_back(r);
    }
    // "aggiorna" computes again and keeps the number.
    ASSERT_TRUE(qntestui::AttivaComeUtente(aperte[1]));
    PremiInBarra(aperte[1], "aggiorna");
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_TRUE(aperte[1]->windowTitle().startsWith(QStringLiteral("Serie_2 ")));
    // The last window is held weakly: closing another one leaves it, closing it empties it.
    Chiudi(aperte[0]);
    EXPECT_EQ(stato->FinestraRicerca.get(), aperte[2].data());
    Chiudi(aperte[2]);
    EXPECT_EQ(stato->FinestraRicerca.get(), nullptr);
    // "Chiudi Finestre" closes them all and the numbering starts again.
    DalMenu("mnuChiudifinestre");
    QCoreApplication::processEvents();
    EXPECT_TRUE(aperte[1].isNull());
    QPointer<Ricerca2> r = Apri({7});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->windowTitle().startsWith(QStringLiteral("Serie_1 ")));
    // Esc closes the window, whichever of its parts has the focus.
    f_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f_.get()));
    ASSERT_TRUE(qntestui::CliccaCella(r->MSFlexGrid1, 3, 1));
    ASSERT_TRUE(qntestui::DigitaComeUtente(r->MSFlexGrid1, QString()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r.isNull());
}

// "aggiorna" takes the window out of sight while it computes over the range in force now,
// and brings it back where the user left it, with the new figures.
TEST_F(SerieUi, AggiornaRicalcolaLontanoDallaVista) {
    const std::vector<int> numeri{5, 12, 90, 33};
    Ricerca2* r = Apri(numeri);
    ASSERT_NE(r, nullptr);
    QMdiSubWindow* s = CorniceDi(r);
    ASSERT_NE(s, nullptr);
    s->move(40, 30);
    const QRect posto = s->geometry();
    const qn::Intervallo prima = f_->sessione().intervallo();
    const qn::Intervallo dopo{prima.inizio, prima.fine - 50};
    f_->sessione().impostaIntervallo(dopo.inizio, dopo.fine);
    QCoreApplication::processEvents();

    // Whether the window was in sight when the run started and when it ended.
    std::vector<bool> inVista;
    Lavoro* lavoro = Lavoro::Condiviso();
    auto c1 = QObject::connect(lavoro, &Lavoro::iniziato, [&] { inVista.push_back(s->isVisible()); });
    auto c2 = QObject::connect(lavoro, &Lavoro::finito, [&] { inVista.push_back(s->isVisible()); });
    ASSERT_TRUE(qntestui::AttivaComeUtente(r));
    PremiInBarra(r, "aggiorna");
    ASSERT_TRUE(AttendiFineLavoro());
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    EXPECT_EQ(inVista, (std::vector<bool>{false, false}));

    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->geometry(), posto);
    EXPECT_EQ(Attiva(), r);
    EXPECT_TRUE(r->windowTitle().startsWith(QStringLiteral("Serie_1 "))) << r->windowTitle().toStdString();
    qn::Avanzamento av;
    const auto atteso = qn::TabellaRitardiSerie(qn::CalcolaRitardiSerie(*f_->sessione().archivio(), dopo, numeri, av));
    FlexGrid* g = r->MSFlexGrid1;
    ASSERT_EQ(g->cols(), atteso.colonne);
    for (int riga = 0; riga < 14; ++riga)
        for (int c = 1; c < atteso.colonne; ++c)
            EXPECT_EQ(g->TextMatrix(riga, c).toStdString(), atteso.at(riga, c).testo) << riga << "," << c;
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Elabor. %1 Estraz.").arg(dopo.quante()));
}

TEST_F(SerieUi, LaFinestraMostraIlMotoreSulloSpan) {
    const qn::Istantanea& s = *f_->sessione().archivio();
    const qn::Intervallo span = f_->sessione().intervallo();
    for (const std::vector<int>& numeri : {std::vector<int>{53}, std::vector<int>{5, 12, 90, 33}}) {
        Ricerca2* r = Apri(numeri);
        ASSERT_NE(r, nullptr);
        qn::Avanzamento av;
        const auto atteso = qn::TabellaRitardiSerie(qn::CalcolaRitardiSerie(s, span, numeri, av));
        FlexGrid* g = r->MSFlexGrid1;
        ASSERT_EQ(g->cols(), atteso.colonne);
        ASSERT_EQ(g->rows(), 14);
        for (int riga = 0; riga < 14; ++riga)
            for (int c = 0; c < atteso.colonne; ++c)
                EXPECT_EQ(g->TextMatrix(riga, c).toStdString(), atteso.at(riga, c).testo) << riga << "," << c;
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Elabor. %1 Estraz.").arg(span.quante()));
        // "&Salva Serie" and "&Gioca Serie" are on while a series window is active.
        EXPECT_EQ(Attiva(), r);
        EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuSalvaSerie"))->isEnabled());
        EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuSerieGioca"))->isEnabled());
        Chiudi(r);
        EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuSalvaSerie"))->isEnabled());
        EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuSerieGioca"))->isEnabled());
    }
}

TEST_F(SerieUi, CopiaGiocaESalvaPassanoPerINumeri) {
    Ricerca2* r = Apri({5, 12, 90});
    ASSERT_NE(r, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("altro"));
    risposte_->testi.clear();
    PremiInBarra(r, "copia");
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("Copiare elementi negli appunti ?")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5 - 12 - 90 - "));
    QApplication::clipboard()->setText(QStringLiteral("altro"));
    PremiInBarra(r, "gioca");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5 - 12 - 90 - "));
    // The Lotto ticket opens with the three numbers marked.
    FinestraSchedina* schedina = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(schedina, nullptr);
    EXPECT_EQ(schedina->Segni().Quanti(), 3u);
    f_->area()->setActiveSubWindow(CorniceDi(r));

    // "Salva serie" stores the window's numbers and the management window lists them.
    risposte_->testi.clear();
    PremiInBarra(r, "salva");
    QCoreApplication::processEvents();
    ASSERT_FALSE(risposte_->testi.isEmpty());
    // The question names the first eight characters of the caption.
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Salvare Serie_1  ?"));
    const auto a = qn::LeggiArchivioSerie(percorsoSerie().toStdString());
    ASSERT_EQ(a.quante(), 1);
    EXPECT_EQ(qn::NumeriRecordSerie(a.record[0]), (std::vector<int>{5, 12, 90}));
    Serie* g = f_->findChild<Serie*>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Combo1->currentText(), QStringLiteral("-5 -12-90    S_1"));
}

TEST_F(SerieUi, ConsegneRifiutate) {
    // No number of 1..90: the window opens on the empty series, the headings only, without
    // a word.
    risposte_->testi.clear();
    Ricerca2* vuota = ApriSerie(f_.get(), QStringLiteral("0 95 nessun numero"));
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_NE(vuota, nullptr);
    EXPECT_EQ(risposte_->testi, QStringList());
    EXPECT_TRUE(vuota->NumeriSerie().empty());
    EXPECT_TRUE(vuota->windowTitle().startsWith(QStringLiteral("Serie_")));
    FlexGrid* g = vuota->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 14);
    ASSERT_EQ(g->cols(), 1);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("BA"));
    EXPECT_EQ(g->TextMatrix(12, 0), QStringLiteral("Tutte"));
    EXPECT_EQ(g->TextMatrix(13, 0), QStringLiteral("Somma"));
    Chiudi(vuota);

    // A number repeated counts once, without a word.
    risposte_->testi.clear();
    Ricerca2* r = ApriSerie(f_.get(), QStringLiteral("5 5 12    S_4"));
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumeriSerie(), (std::vector<int>{5, 12}));
    EXPECT_EQ(r->MSFlexGrid1->cols(), 7);
    EXPECT_EQ(risposte_->testi, QStringList());

    // An archive in use that cannot be read, or holds no draw: the message, nothing opens.
    const QString manca = cartella() + QStringLiteral("/Impostazioni/MANCA.arc");
    f_->sessione().impostaArchivioInUso(manca.toStdString());
    risposte_->testi.clear();
    EXPECT_EQ(ApriSerie(f_.get(), std::vector<int>{1, 2}), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("Impossibile leggere l'archivio in uso: ") + manca));
    EXPECT_FALSE(QFile::exists(manca));
    const QString vuoto = cartella() + QStringLiteral("/Impostazioni/VUOTO.arc");
    {
        QFile v(vuoto);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    }
    f_->sessione().impostaArchivioInUso(vuoto.toStdString());
    risposte_->testi.clear();
    EXPECT_EQ(ApriSerie(f_.get(), std::vector<int>{1, 2}), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("L'archivio in uso non contiene estrazioni")));
    QFile::remove(vuoto);
}

// A series handed over as text is read as the current series: each run of digits is a
// number, a run too large for a byte keeps its leading part that fits ("300" is 30), the
// first 0 ends the series, "S" and "R" end the text, the first twenty numbers count. The
// window opens on those numbers without a word.
TEST_F(SerieUi, ConsegnaDelTestoComeLaSerieCorrente) {
    std::vector<int> venti(20);
    for (int i = 0; i < 20; ++i) venti[i] = i + 1;
    const struct {
        const char* testo;
        std::vector<int> numeri;
    } casi[] = {
        {"300", {30}},
        {"256-12", {25, 12}},
        {"5 0 7", {5}},
        {"12 R 34", {12}},
        {"7 s 9", {7, 9}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", venti},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        risposte_->testi.clear();
        Ricerca2* r = ApriSerie(f_.get(), QString::fromLatin1(c.testo));
        ASSERT_TRUE(AttendiFineLavoro());
        EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QStringLiteral(" | ")).toStdString();
        if (!r) {
            ADD_FAILURE() << "nessuna finestra";
            continue;
        }
        EXPECT_EQ(r->NumeriSerie(), c.numeri);
        Chiudi(r);
    }
    // A value of 91 to 255 is read whole but is no Lotto number: left out, without a word.
    risposte_->testi.clear();
    Ricerca2* r = ApriSerie(f_.get(), QStringLiteral("91 5"));
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumeriSerie(), std::vector<int>{5});
    EXPECT_EQ(risposte_->testi, QStringList());
}

// A window refused before it showed goes on a later pass of the event loop, which may
// come when its main window is already gone.
TEST_F(SerieUi, FinestraRifiutataSopravviveAllaPrincipale) {
    f_->sessione().impostaArchivioInUso((cartella() + QStringLiteral("/Impostazioni/MANCA.arc")).toStdString());
    EXPECT_EQ(ApriSerie(f_.get(), std::vector<int>{1, 2}), nullptr);
    f_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SerieUi, ArchivioPersonaleLettoTuttoContaLIntervallo) {
    // A personal archive of 37 draws: the whole of it is scanned, whatever the range, and
    // the corner counts the draws of the search range all the same.
    QFile lotto(cartella() + QStringLiteral("/Archivio/Lotto.dat"));
    ASSERT_TRUE(lotto.open(QIODevice::ReadOnly));
    const QByteArray dati = lotto.read(37 * 106);
    const QString arc = cartella() + QStringLiteral("/Impostazioni/PROVA.arc");
    {
        QFile f(arc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    f_->sessione().impostaArchivioInUso(arc.toStdString());
    Ricerca2* r = Apri({1, 2, 3});
    ASSERT_NE(r, nullptr);
    const int32_t ricerca = f_->sessione().intervallo().quante();
    ASSERT_NE(ricerca, 37);
    EXPECT_EQ(r->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("Elabor. %1 Estraz.").arg(ricerca));
    EXPECT_TRUE(r->windowTitle().contains(QStringLiteral("Inizio: 7 - 1 - 1871")));
    QFile::remove(arc);
}

TEST_F(SerieUi, VentesimoNumeroEIncolla) {
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuGestioneSerie"))->isEnabled());
    for (int n = 1; n <= 20; ++n) Spunta(w->List1, n - 1);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("20"));
    EXPECT_TRUE(w->Command2[1]->isEnabled());
    risposte_->testi.clear();
    Spunta(w->List1, 40);
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("Inserire massimo venti elementi")));
    EXPECT_EQ(w->List1->item(40)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("20"));
    EXPECT_EQ(w->NumeriSelezionati().size(), 20u);

    // Pasting clears the checks, then checks the numbers found, without a word; an empty
    // clipboard changes nothing.
    struct Caso {
        QString appunti;
        std::optional<std::vector<int>> attesi;  // none: the checks stay as they were
    };
    const Caso casi[] = {
        {QStringLiteral("12 3 90 S 45"), std::vector<int>{3, 12, 90}},
        {QStringLiteral("1"), std::vector<int>{1}},
        // Twenty places: a number outside 1..90 takes one and checks nothing, the 21st is left.
        {QStringLiteral("95 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"),
         std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        // A number too large for its place keeps the digits that fit.
        {QStringLiteral("300-5"), std::vector<int>{5, 30}},
        {QString(300, QLatin1Char('.')) + QStringLiteral(" 44 7 44"), std::vector<int>{7, 44}},
        {QString(), std::nullopt},
        {QStringLiteral("nessuno 0 95"), std::vector<int>{}},
        {QString(), std::nullopt},
    };
    for (const Caso& c : casi) {
        const auto prima = w->NumeriSelezionati();
        QApplication::clipboard()->setText(c.appunti);
        risposte_->testi.clear();
        Premi(w->Command1[8]);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->NumeriSelezionati(), c.attesi.value_or(prima)) << c.appunti.toStdString();
        EXPECT_EQ(risposte_->testi, QStringList()) << c.appunti.toStdString();
    }
    EXPECT_EQ(w->Label5->text(), QString());
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0"));
    QApplication::clipboard()->setText(QStringLiteral("44 7"));
    Premi(w->Command1[8]);
    EXPECT_EQ(w->Label5->text(), QStringLiteral("7 44 "));
    // Unchecking the last number empties the text and switches the buttons off.
    Spunta(w->List1, 43, false);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("1"));
    Spunta(w->List1, 6, false);
    EXPECT_EQ(w->Label5->text(), QString());
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0"));
    for (int i : {1, 2, 3, 5}) EXPECT_FALSE(w->Command2[i]->isEnabled()) << i;
}

// Runs `azione` on the save dialog as soon as it shows (while the window sits in its exec).
static void AlDialogo(std::function<void(OpzionePrevisione*)> azione) {
    qntestui::QuandoSiApre<OpzionePrevisione>(std::move(azione));
}

TEST_F(SerieUi, SalvaInPrevisioniConDataERuota) {
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Command2[5]->isEnabled());  // nothing checked yet
    for (int n : {4, 18, 33}) Spunta(w->List1, n - 1);
    ASSERT_TRUE(w->Command2[5]->isEnabled());

    // The question, then the dialog: a date between two draws takes the next draw as base.
    const auto s = f_->sessione().archivio();
    const int32_t base = s->ultimo - 30;
    const qn::Data prima = s->data(base - 1);
    const QDate giorno = QDate(prima.Anno, prima.Mese, prima.Giorno).addDays(1);
    risposte_->testi.clear();
    AlDialogo([giorno](OpzionePrevisione* o) {
        o->text1->setDate(giorno);
        Scegli(o->Combo4, 6);  // Palermo
        Premi(o->Command1(1));
    });
    Premi(w->Command2[5]);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, (QStringList{QStringLiteral("Salvare Serie in Archivio Previsioni?"),
                                             QStringLiteral("Previsione salvata in Archivio Previsioni")}));
    auto a = qn::LeggiPrevisioni(percorsoPrevisioni().toStdString());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Ruota, 7);
    EXPECT_EQ(a[0].IndiceEstrazione, base);
    EXPECT_EQ(a[0].Numeri[0], 4);
    EXPECT_EQ(a[0].Numeri[1], 18);
    EXPECT_EQ(a[0].Numeri[2], 33);
    EXPECT_EQ(a[0].Numeri[3], 0);

    // "Annulla" writes nothing; "Cancella" switches the button off again.
    AlDialogo([](OpzionePrevisione* o) { Premi(o->Command1(2)); });
    Premi(w->Command2[5]);
    QCoreApplication::processEvents();
    EXPECT_EQ(qn::LeggiPrevisioni(percorsoPrevisioni().toStdString()).size(), 1u);
    Premi(w->Command2[2]);
    EXPECT_FALSE(w->Command2[5]->isEnabled());
}

// "Imposta Archivio Personale" shows the personal archives window, and brings it to the
// front when it is already open behind the management window.
TEST_F(SerieUi, ImpostaArchivioPersonaleMostraLaGestione) {
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    auto aperte = [&] {
        int n = 0;
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (FinestraDi(s) && FinestraDi(s)->objectName() == QStringLiteral("GestioneArchiviPersonali")) ++n;
        return n;
    };
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        ASSERT_TRUE(qntestui::AttivaComeUtente(w));
        Premi(w->Command3);
        QCoreApplication::processEvents();
        EXPECT_EQ(aperte(), 1);
        const QWidget* attiva = Attiva();
        EXPECT_TRUE(attiva && attiva->objectName() == QStringLiteral("GestioneArchiviPersonali"));
    }
}

TEST_F(SerieUi, ArchivioDallaFinestra) {
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo1->currentText(), QString::fromUtf8(qn::VoceArchivioSerieVuoto.data()));
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(w->Command1[i]->isEnabled());
    EXPECT_FALSE(w->Command2[4]->isEnabled());
    EXPECT_FALSE(QFile::exists(percorsoSerie()));  // reading creates nothing
    risposte_->testi.clear();
    Premi(w->Command1[5]);
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("Non sono presenti Serie da  elaborare")));

    // Two series stored through the window.
    for (const std::vector<int>& serie : {std::vector<int>{90, 3, 12}, std::vector<int>{7, 8}}) {
        if (w->Command2[2]->isEnabled()) Premi(w->Command2[2]);  // the earlier numbers cleared
        for (int n : serie) Spunta(w->List1, n - 1);
        Premi(w->Command2[3]);
    }
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("-3 -12-90    S_1"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("-7 -8     S_2"));
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(w->Command1[i]->isEnabled());

    // "Gioca" leaves the list text on the clipboard and marks its numbers on the ticket.
    Premi(w->Command1[4]);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-7 -8     S_2"));
    FinestraSchedina* schedina = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(schedina, nullptr);
    EXPECT_EQ(schedina->Segni().Quanti(), 2u);
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));  // back from the ticket
    // "Reruderu Per Ambo" wants three numbers.
    risposte_->testi.clear();
    Premi(w->Command1[3]);
    EXPECT_EQ(risposte_->testi, QStringList(QStringLiteral("Elaborare serie con almeno tre elementi")));
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());

    // A failure to write leaves the archive as it was and says why.
    const QString impostazioni = cartella() + QStringLiteral("/Impostazioni");
    const QString altrove = cartella() + QStringLiteral("/ImpostazioniAltrove");
    ASSERT_TRUE(QDir().rename(impostazioni, altrove));
    risposte_->testi.clear();
    Scegli(w->Combo1, 0);
    Premi(w->Command1[1]);
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral(" Eliminare Serie selezionata ?"));
    EXPECT_TRUE(risposte_->testi[1].startsWith(QStringLiteral("Impossibile aggiornare l'archivio serie: ")));
    ASSERT_TRUE(QDir().rename(altrove, impostazioni));
    w->CaricaSerieArchivio();
    EXPECT_EQ(w->Combo1->count(), 2);

    // Deleting the first series moves the second down.
    Scegli(w->Combo1, 0);
    Premi(w->Command1[1]);
    ASSERT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("-7 -8     S_1"));
    // "Svuota" leaves an empty archive file.
    Premi(w->Command1[2]);
    EXPECT_EQ(w->Combo1->currentText(), QString::fromUtf8(qn::VoceArchivioSerieVuoto.data()));
    EXPECT_TRUE(QFile::exists(percorsoSerie()));
    EXPECT_EQ(QFileInfo(percorsoSerie()).size(), 0);
}

TEST_F(SerieUi, DispacciamentoDeiGrafici) {
    ASSERT_EQ(qn::AccodaSerie(percorsoSerie().toStdString(),
                              std::vector<qn::RecordSerie>{*qn::RecordDaNumeri({53}), *qn::RecordDaNumeri({5, 12}),
                                                           *qn::RecordDaNumeri({5, 12, 90})}),
              3);
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    const QString ambo = QStringLiteral("Elaborare Serie con almeno due elementi per la sorte di ambo");
    const QString terno = QStringLiteral("Elaborare Serie con almeno tre elementi per la sorte di terno");
    const QString uno = QStringLiteral("Elaborare Serie con un solo elemento");
    struct Caso {
        int serie;  // item of the archive list: 1, 2 or 3 numbers
        int sorte;  // Combo2
        QString avviso;
        QString titolo;  // start of the chart's title when one opens
    };
    const Caso casi[] = {
        {0, 0, ambo, {}}, {1, 0, {}, QStringLiteral("Serie : 5 -12")},     {2, 0, {}, QStringLiteral("Serie : 5 -12-90")},
        {0, 1, terno, {}}, {1, 1, terno, {}},                             {2, 1, {}, QStringLiteral("Serie : 5 -12-90")},
        {0, 2, {}, QStringLiteral("( 53 )")}, {1, 2, uno, {}},            {2, 2, uno, {}},
    };
    for (bool cronologia : {false, true}) {
        Premi(w->Option1[cronologia ? 1 : 0]);
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::to_string(c.serie) + "/" + std::to_string(c.sorte));
            Scegli(w->Combo1, c.serie);
            Scegli(w->Combo2, c.sorte);
            risposte_->testi.clear();
            Premi(w->Command1[5]);
            ASSERT_TRUE(AttendiFineLavoro());
            if (!c.avviso.isEmpty()) {
                EXPECT_EQ(risposte_->testi, QStringList(c.avviso));
                continue;
            }
            auto* g = qobject_cast<GraficiPersonali*>(Attiva());
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(StatoSerie::Di(f_.get())->FinestraGrafico.get(), g);
            const QString titolo = g->Graph1->titolo();
            // The current delays show the ten wheels, the history at least one bar.
            const QString inizio = cronologia ? QStringLiteral("Ruota: Tutte     ") : c.titolo;
            EXPECT_TRUE(titolo.startsWith(inizio)) << titolo.toStdString();
            EXPECT_GE(g->Graph1->quante(), 1);
            EXPECT_TRUE(cronologia || g->Graph1->quante() == 10);
            Chiudi(g);
        }
    }
}

// A chart window opens at one size, frame and title bar included (the terno's a little
// smaller), centred across the screen and 500 twips from the work area's top; the chart fills what
// is inside, whole, with no scroll bars.
TEST_F(SerieUi, GraficoNellaMisuraDellaFinestra) {
    ASSERT_EQ(qn::AccodaSerie(percorsoSerie().toStdString(),
                              std::vector<qn::RecordSerie>{*qn::RecordDaNumeri({53}), *qn::RecordDaNumeri({5, 12, 90})}),
              2);
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    struct Caso {
        int serie;  // item of the archive list
        int sorte;  // Combo2: ambo, terno, estratto
        QSize twips;
    };
    const Caso casi[] = {{1, 0, {9680, 5880}}, {1, 1, {9600, 5850}}, {0, 2, {9680, 5880}}};
    for (bool cronologia : {false, true}) {
        Premi(w->Option1[cronologia ? 1 : 0]);
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::to_string(c.sorte) + (cronologia ? " cronologia" : ""));
            Scegli(w->Combo1, c.serie);
            Scegli(w->Combo2, c.sorte);
            Premi(w->Command1[5]);
            ASSERT_TRUE(AttendiFineLavoro());
            auto* g = qobject_cast<GraficiPersonali*>(Attiva());
            ASSERT_NE(g, nullptr);
            QMdiSubWindow* s = CorniceDi(g);
            ASSERT_NE(s, nullptr);
            const QSize fuori(px(c.twips.width()), px(c.twips.height()));
            EXPECT_EQ(s->size(), fuori);
            EXPECT_EQ(s->pos(), QPoint((g->screen()->geometry().width() - fuori.width()) / 2, px(500)));
            // The chart has the whole inside of the frame, and is drawn to that size.
            EXPECT_EQ(g->size(), fuori - AttornoAllaFinestra(g));
            EXPECT_EQ(g->Graph1->geometry(), g->rect());
            QChartView* v = g->Graph1->vista();
            EXPECT_EQ(v->chart()->size().toSize(), v->viewport()->size());
            for (QScrollBar* b : s->findChildren<QScrollBar*>()) EXPECT_FALSE(b->isVisible());
            Chiudi(g);
        }
    }
}

TEST_F(SerieUi, SpoglioESviluppoNelleFinestre) {
    ASSERT_EQ(qn::AccodaSerie(percorsoSerie().toStdString(), *qn::RecordDaNumeri({5, 12, 90, 33})), 1);
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();

    Premi(w->Command2[4]);
    ASSERT_TRUE(AttendiFineLavoro());
    auto* s = qobject_cast<FinestraSpoglio*>(Attiva());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" Serie :   5 - 12 - 90 - 33 - "));
    FlexGrid* g = s->MSFlexGrid1;
    EXPECT_EQ(g->rows(), 13);
    EXPECT_TRUE(g->TextMatrix(0, 0).startsWith(QStringLiteral("ESTRAZIONI ELABORATE : ")));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Ambo"));
    EXPECT_TRUE(s->MSFlexGrid2->isVisible());
    // A click sorts the wheels by the column: ascending, then descending; others show "=".
    ASSERT_TRUE(qntestui::CliccaCella(g, 2, 1));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("\u00ab"));
    for (int r = 4; r <= 12; ++r) EXPECT_LE(g->value(r - 1, 1).toLongLong(), g->value(r, 1).toLongLong());
    ASSERT_TRUE(qntestui::CliccaCella(g, 5, 1));  // any row of the column
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("\u00bb"));
    for (int r = 4; r <= 12; ++r) EXPECT_GE(g->value(r - 1, 1).toLongLong(), g->value(r, 1).toLongLong());
    ASSERT_TRUE(qntestui::CliccaCella(g, 2, 2));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("="));
    const QString prima = g->TextMatrix(3, 0);
    ASSERT_TRUE(qntestui::CliccaCella(g, 3, 0));  // column 0 does nothing
    EXPECT_EQ(g->TextMatrix(3, 0), prima);

    // The development: four numbers give the ambo and terzina grids.
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    Scegli(w->Combo4, 0);
    Premi(w->Command1[3]);
    ASSERT_TRUE(AttendiFineLavoro());
    auto* d = qobject_cast<ReruderuSerie*>(Attiva());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Reruderu Serie per la Ruota di BA aggiornato al : ")));
    // As wide as its grids: a long caption does not widen it.
    EXPECT_EQ(CorniceDi(d)->width(), d->width() + AttornoAllaFinestra(d).width());
    FlexGrid* ambi = d->MSFlexGrid1[0];
    EXPECT_EQ(ambi->rows(), 7);
    EXPECT_EQ(d->MSFlexGrid1[1]->rows(), 5);
    EXPECT_FALSE(d->MSFlexGrid1[2]->isVisible());
    for (int r = 2; r < ambi->rows(); ++r) EXPECT_GE(ambi->TextMatrix(r - 1, 0).toInt(), ambi->TextMatrix(r, 0).toInt());
    const char* intestazioni[] = {"Ambo \u00bb", "Ambo \u00ab", "Ambo \u00bb"};
    for (const char* atteso : intestazioni) {
        ASSERT_TRUE(qntestui::CliccaCella(ambi, 0, 1));
        EXPECT_EQ(ambi->TextMatrix(0, 1), QString::fromUtf8(atteso));
    }
    EXPECT_EQ(d->MSFlexGrid1[1]->TextMatrix(0, 1), QStringLiteral("Terzina ="));
}

// A series archive that ends in part of a slot, or holds places outside 1..90, is listed as
// its whole slots read, without a word.
TEST_F(SerieUi, ArchivioDanneggiatoLettoSenzaAvvisi) {
    {
        QFile f(percorsoSerie());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const qn::RecordSerie& r : {qn::RecordSerie{5, 95, 6}, qn::RecordSerie{8}}) {
            const std::string b = qn::CodificaSerie(r);
            f.write(b.data(), qint64(b.size()));
        }
        f.write(QByteArray(17, '\x01'));
    }
    risposte_->testi.clear();
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, QStringList());
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("-5     S_1"));
    EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("-8     S_2"));
    // Reloaded after a save, likewise.
    w->CaricaSerieArchivio();
    EXPECT_EQ(risposte_->testi, QStringList());
}

// "Spoglio" of an archived series without numbers: the result window with the headings only,
// without a word.
TEST_F(SerieUi, SpoglioDiUnaSerieSenzaNumeri) {
    {
        QFile f(percorsoSerie());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string b = qn::CodificaSerie(qn::RecordSerie{});
        f.write(b.data(), qint64(b.size()));
    }
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    ASSERT_EQ(w->Combo1->currentText(), QStringLiteral("    S_1"));
    risposte_->testi.clear();
    Premi(w->Command2[4]);
    ASSERT_TRUE(AttendiFineLavoro());
    EXPECT_EQ(risposte_->testi, QStringList());
    auto* s = qobject_cast<FinestraSpoglio*>(Attiva());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" Serie :   "));
    FlexGrid* g = s->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 13);
    EXPECT_TRUE(g->TextMatrix(0, 0).startsWith(QStringLiteral("ESTRAZIONI ELABORATE : ")));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ritardo"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("="));
    for (int r = 1; r < 13; ++r) EXPECT_EQ(g->TextMatrix(r, 0), QString()) << r;
    for (int r = 3; r < 13; ++r)
        for (int c = 1; c < 5; ++c) EXPECT_EQ(g->TextMatrix(r, c), QString()) << r << "," << c;
    EXPECT_FALSE(s->MSFlexGrid2->isVisible());
}

// "Spoglio" and the two "Elabora" start the ticker again at their end, whatever state the
// user had left it in.
TEST_F(SerieUi, SpoglioEdElaboraRiaccendonoIlTicker) {
    ASSERT_EQ(qn::AccodaSerie(percorsoSerie().toStdString(), *qn::RecordDaNumeri({5, 12, 90})), 1);
    Serie* w = ApriGestioneSerie(f_.get());
    QCoreApplication::processEvents();
    Spunta(w->List1, 4);
    for (const auto& [come, pulsante] : {std::pair{"Spoglio", w->Command2[4]}, std::pair{"Elabora Archivio", w->Command1[0]},
                                         std::pair{"Elabora", w->Command2[1]}}) {
        ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_)) << come;
        ASSERT_TRUE(qntestui::AttivaComeUtente(w)) << come;
        Premi(pulsante);
        ASSERT_TRUE(AttendiFineLavoro()) << come;
        EXPECT_TRUE(qntestui::Scorrimenti(*f_).ticker) << come;
    }
}

TEST_F(SerieUi, StampaDellaFinestraInPdf) {
    Ricerca2* r = Apri({5, 12, 90});
    ASSERT_NE(r, nullptr);
    QTemporaryDir uscita;
    const QString pdf = uscita.path() + QStringLiteral("/serie.pdf");
    {
        auto st = Stampante::Pdf(pdf);
        StampaFinestraAttiva(f_.get(), *st);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString testo = TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Serie_1"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Elabor.")));
    for (const char* n : {"5", "12", "90", "AMBO", "TERNO", "Minimo"}) EXPECT_TRUE(testo.contains(QString::fromLatin1(n))) << n;
}

TEST_F(SerieUi, SviluppoDiVentiNumeri) {
    std::vector<int> venti;
    for (int i = 0; i < 20; ++i) venti.push_back(4 * i + 3);
    ReruderuSerie* d = ReruderuSerie::Apri(f_.get(), venti, 11);
    ASSERT_TRUE(AttendiFineLavoro());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MSFlexGrid1[0]->rows(), 191);
    EXPECT_EQ(d->MSFlexGrid1[3]->rows(), 15505);
    EXPECT_FALSE(d->MSFlexGrid1[4]->isVisible());
    EXPECT_EQ(d->MSFlexGrid1[4]->rows(), 12);
    EXPECT_EQ(d->MSFlexGrid1[3]->TextMatrix(0, 1), QStringLiteral("Cinquina ="));
    // Each grid as wide as its two columns, and wider only where its widest sub-group would
    // go under the frame and the scroll bar: then just as wide as that text needs.
    const int colonne[] = {1100, 1100, 1250, 1500};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        FlexGrid* g = d->MSFlexGrid1[std::size_t(k)];
        const QFontMetrics m(g->font());
        const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        int testo = 0;
        for (int r = 1; r < g->rows(); ++r) testo = std::max(testo, m.horizontalAdvance(g->TextMatrix(r, 1)) + margini);
        ASSERT_TRUE(g->verticalScrollBar()->isVisible());
        const int serve = g->colWidth(0) + testo + 2 * g->frameWidth() + g->verticalScrollBar()->width();
        EXPECT_GE(g->viewport()->width(), g->colWidth(0) + testo);
        EXPECT_LE(g->width(), std::max(px(480 + colonne[k]), serve) + 1);
    }
}

}  // namespace QN_FILE_PROVA
