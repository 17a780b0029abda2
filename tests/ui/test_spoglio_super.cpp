// The SuperEnalotto builder's page "Spoglio" and its listing: drawn numbers marked on the
// grid (the Jolly by place), the check with its counters and the winning-slips list, and
// the development printed as a paged listing into a PDF file.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QFile>

#include <memory>
#include <vector>

#include "Pdf.h"
#include "StampaProva.h"
#include "Supporto.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/widgets/Lavoro.h"
#include "systems/MembroOrtogonale.h"
#include "systems/SchedinaOrtogonale.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Urna.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class SpoglioSuperFinestra : public qntestui::ProvaProgramma {
protected:
    SpoglioSuperFinestra() : ProvaProgramma(QMessageBox::Yes) {}
    // "Superenalotto" / "Nuovo Sistema".
    SistemiOrtogonali* Nuovo() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuSuperSistemaNew"))));
        QCoreApplication::processEvents();
        return qobject_cast<SistemiOrtogonali*>(FinestraDi(f_->area()->activeSubWindow()));
    }
    // A click on a button, a tick or a cell of a window, brought forward first with its page.
    static void Premi(QWidget* w) { ASSERT_TRUE(qntestui::CliccaInVista(w)) << w->objectName().toStdString(); }
    // A click on `pulsante` prints on the default printer, with no dialog.
    static void StampaSenzaDialogo(QWidget* pulsante) {
        QTemporaryDir d;
        const QString predefinita = d.filePath(QStringLiteral("predefinita.pdf"));
        EXPECT_EQ(qntestui::StampaSullaPredefinita(predefinita, [&] {
            Premi(pulsante);
            ASSERT_TRUE(qntestui::AttendiFineLavoro());
        }), 0);
        EXPECT_TRUE(QFile::exists(predefinita)) << pulsante->objectName().toStdString();
    }
    static void Cella(FlexGrid* g, int riga, int colonna) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g) && qntestui::CliccaCella(g, riga, colonna))
            << riga << "," << colonna;
    }
    static void Scegli(QComboBox* c, int voce) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(c) && qntestui::PortaInVista(c) &&
                    qntestui::ScegliComeUtente(c, c->itemText(voce)))
            << voce;
    }
    // "Intervallo" ticked or unticked by a click.
    static void Spunta(QCheckBox* c, bool si) {
        if (c->isChecked() != si) Premi(c);
        ASSERT_EQ(c->isChecked(), si);
    }
    int Aperti() const {
        int n = 0;
        for (QMdiSubWindow* w : f_->area()->subWindowList())
            if (qobject_cast<SistemiOrtogonali*>(FinestraDi(w))) ++n;
        return n;
    }
    // The integral of the numbers 1 to 10 (210 columns).
    static void Sviluppa10(SistemiOrtogonali* s) {
        Cella(s->MSFlexGrid1, 1, 0);
        Premi(s->Command4);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
    }

};

TEST_F(SpoglioSuperFinestra, SortitiSegnatiEJollyPerPosto) {
    SistemiOrtogonali* s = Nuovo();
    for (int c : {3, 1, 2, 4, 5, 6, 7}) Cella(s->MSFlexGrid2, 1, c);
    EXPECT_EQ(s->Label5->text(), QStringLiteral("3 1 2 4 5 6 7 "));
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor(1, 7), QColor(0, 255, 255));
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor(1, 3), QColor(255, 0, 0));
    Cella(s->MSFlexGrid2, 2, 1);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire massimo 7 elementi"));
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor(2, 1), QColor(Qt::white));
    // A removal rewrites the rest ascending: 7 is no longer the Jolly.
    Cella(s->MSFlexGrid2, 1, 3);
    EXPECT_EQ(s->Label5->text(), QStringLiteral("1 2 4 5 6 7 "));
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor(1, 7), QColor(255, 0, 0));
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor(1, 3), QColor(Qt::white));
    Premi(s->Command26);
    EXPECT_EQ(s->Sortiti().Lista().size(), 6u);
    Premi(s->Command10);
    EXPECT_EQ(s->Label5->text(), QString());
}

TEST_F(SpoglioSuperFinestra, SpoglioESchedineVincenti) {
    SistemiOrtogonali* s = Nuovo();
    Premi(s->Command12);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Elaborare Sistema"));
    Sviluppa10(s);
    Premi(s->Command12);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire Elementi Sortiti"));

    // Drawn 1 to 6 and the Jolly 7: of the 210 columns of 1..10 one holds the six.
    for (int c = 1; c <= 7; ++c) Cella(s->MSFlexGrid2, 1, c);
    Premi(s->Command22);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(s->Label6[5]->text(), QStringLiteral("1"));
    EXPECT_EQ(s->Label6[4]->text(), QStringLiteral("6"));  // five of 1..6 with the 7
    EXPECT_EQ(s->Label9->text(), QStringLiteral("7"));
    SchedineV* v = SchedineV::Condivisa(f_.get());
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Elenco schedine vincenti"));
    EXPECT_EQ(v->Riga(0), QStringLiteral("\tPunti 6       Schedina N° 1"));
    const int righe = v->Righe();
    EXPECT_GT(righe, 7);
    // A plain check empties the open list.
    Premi(s->Command12);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(v->Righe(), 0);
    // Esc closes it, also from its list.
    // (A click into a window makes it the active one, as the window manager does.)
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    ASSERT_TRUE(qntestui::CliccaComeUtente(v->List1));
    ASSERT_TRUE(qntestui::PremiComeUtente(v->List1, Qt::Key_Escape));
    EXPECT_FALSE(v->isVisible());
    // A new development clears the results of the last check; the drawn numbers stay.
    Premi(s->Command12);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(s->Label6[5]->text(), QStringLiteral("1"));
    Premi(s->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (QLabel* l : s->Label6) EXPECT_EQ(l->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Label9->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Combo5->count(), 0);
    EXPECT_EQ(s->Label5->text(), QStringLiteral("1 2 3 4 5 6 7 "));
}

// A stopped check keeps in the winning-slips list the columns it found up to the stop:
// the list matches the counters shown, and the window stays as it was (open, or hidden).
TEST_F(SpoglioSuperFinestra, SchedineVincentiDiUnControlloFermato) {
    SistemiOrtogonali* s = Nuovo();
    // The integral of 1..30: long enough to be stopped midway.
    for (int r = 1; r <= 3; ++r) Cella(s->MSFlexGrid1, r, 0);
    Premi(s->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (int c = 1; c <= 7; ++c) Cella(s->MSFlexGrid2, 1, c);
    SchedineV* v = SchedineV::Condivisa(f_.get());
    const auto listate = [s] {
        long long n = 0;
        for (std::size_t i = 1; i < s->Label6.size(); ++i) n += s->Label6[i]->text().remove(QLatin1Char('.')).toLongLong();
        return n;
    };
    for (bool aperta : {true, false}) {
        if (aperta) {
            Premi(s->Command22);
            ASSERT_TRUE(qntestui::AttendiFineLavoro());
            ASSERT_TRUE(v->isVisible());
        } else {
            v->close();
        }
        Premi(s->Command22);
        ASSERT_TRUE(qntestui::FermaComeUtente());
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        EXPECT_EQ(v->isVisible(), aperta);
        EXPECT_GT(listate(), 0) << "stopped before any column was checked";
        EXPECT_EQ(v->Righe(), listate()) << aperta;
    }
}

TEST_F(SpoglioSuperFinestra, ElencoStampatoAPagine) {
    SistemiOrtogonali* s = Nuovo();
    Premi(s->Command6);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Elaborare Sistema"));
    Sviluppa10(s);  // 210 columns: 44 + 46 * 4 = 228 -> 5 pages
    StampaSenzaDialogo(s->Command6);  // "Stampa"
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("elenco.pdf"));
    ASSERT_TRUE(s->StampaSviluppo(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(qntestui::PaginePdf(pdf), 5);
    const QString p1 = qntestui::TestoPdf(pdf, 1);
    for (const char* t : {"Pagina: 1", " Nome Sistema : Sistema Superenalotto", "Elementi:", "Costo sistema:", "RERUDERU",
                          "44 >", "1 > 1-2-3-4-5-6"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(p1.contains(QStringLiteral("45 >")));
    EXPECT_FALSE(p1.contains(QStringLiteral("Condizionato")));
    const QString p2 = qntestui::TestoPdf(pdf, 2);
    EXPECT_TRUE(p2.contains(QStringLiteral("Pagina: 2")));
    EXPECT_TRUE(p2.contains(QStringLiteral("45 >")));
    EXPECT_TRUE(p2.contains(QStringLiteral("90 >")));
    EXPECT_FALSE(p2.contains(QStringLiteral("91 >")));
}

// "Colonna da Archivio" reads the last draw of the program folder's archive; with no
// archive it says so and leaves the list empty.
TEST_F(SpoglioSuperFinestra, ColonnaDaArchivio) {
    SistemiOrtogonali* s = Nuovo();
    QFile f(QDir(cartella()).filePath(QStringLiteral("Archivio/Super.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    f.close();
    const QStringList campi = righe.back().split(QLatin1Char(' '));
    QString atteso;
    for (int i = 1; i <= 7; ++i) atteso += QString::number(campi[i].toInt()) + QLatin1Char(' ');
    Cella(s->MSFlexGrid2, 9, 10);
    Premi(s->Command25);
    EXPECT_EQ(s->Label5->text(), atteso);
    const int jolly = campi[7].toInt();
    EXPECT_EQ(s->MSFlexGrid2->cellBackColor((jolly - 1) / 10 + 1, (jolly - 1) % 10 + 1), QColor(0, 255, 255));

    QTemporaryDir vuota;
    ASSERT_TRUE(QDir().mkpath(vuota.filePath(QStringLiteral("Archivio"))));
    ASSERT_TRUE(QFile::copy(f.fileName(), vuota.filePath(QStringLiteral("Archivio/Super.txt"))));
    ASSERT_TRUE(QFile::remove(f.fileName()));
    Premi(s->Command25);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Impossibile caricare colonna"));
    EXPECT_EQ(s->Label5->text(), QString());
    ASSERT_TRUE(QFile::copy(vuota.filePath(QStringLiteral("Archivio/Super.txt")), f.fileName()));
}

TEST_F(SpoglioSuperFinestra, SpoglioDaArchivio) {
    SistemiOrtogonali* s = Nuovo();
    Premi(s->Command21);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Elaborare Sistema"));
    Sviluppa10(s);
    QString titolo, intestazione, ultimaData, primaData;
    int righe = 0;
    bool apertaDopoEsc = false;
    // The window is modal: a timer reads it and closes it once it shows.
    QTimer lettore;
    lettore.setInterval(20);
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SpoglioArchivioFinestra*>(w); d && d->isVisible()) {
                titolo = d->windowTitle();
                righe = d->MSFlexGrid2->rows();
                intestazione = d->MSFlexGrid2->TextMatrix(0, 4);
                ultimaData = d->MSFlexGrid2->TextMatrix(1, 1);
                primaData = d->MSFlexGrid2->TextMatrix(14, 1);
                // Esc is no way out: "Chiudi" (or the frame) is.
                d->activateWindow();
                EXPECT_TRUE(qntestui::PremiComeUtente(d, Qt::Key_Escape));
                apertaDopoEsc = d->isVisible();
                EXPECT_TRUE(qntestui::CliccaComeUtente(d->Command1));
            }
    });
    lettore.start();
    Premi(s->Command21);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (int i = 0; i < 50 && titolo.isEmpty(); ++i) QTest::qWait(20);
    EXPECT_EQ(titolo, QStringLiteral("Spoglio ultime 14 colonne vincenti superenalotto"));
    EXPECT_TRUE(apertaDopoEsc);
    EXPECT_EQ(righe, 15);
    EXPECT_EQ(intestazione, QStringLiteral("Pun. 5+1"));
    EXPECT_FALSE(ultimaData.isEmpty());
    EXPECT_FALSE(primaData.isEmpty());
    EXPECT_TRUE(f_->area()->isEnabled());
}

// The main window's ticker and the fast prediction's marquee stand still while a check
// runs, and for the archive check until its window closes; then both turn again.
TEST_F(SpoglioSuperFinestra, TickerEMarqueeFermiDuranteLoSpoglio) {
    SistemiOrtogonali* s = Nuovo();
    Sviluppa10(s);
    for (int c = 1; c <= 7; ++c) Cella(s->MSFlexGrid2, 1, c);
    QTimer& ticker = f_->barraStato()->Timer1;
    QTimer& marquee = f_->timerPrevisione();
    ticker.start();
    marquee.start();
    // What turns while the job ends (before its result is shown) and while the archive
    // check's window is open.
    struct Visto {
        bool ticker = true, marquee = true, letto = false;
    };
    Visto fineLavoro, finestra;
    const auto vedi = [&](Visto& v) { v = {ticker.isActive(), marquee.isActive(), true}; };
    const QMetaObject::Connection c =
        QObject::connect(Lavoro::Condiviso(), &Lavoro::finito, [&] { vedi(fineLavoro); });
    for (QPushButton* b : {s->Command12, s->Command22}) {
        SCOPED_TRACE(b->text().toStdString());
        fineLavoro = {};
        Premi(b);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        ASSERT_TRUE(fineLavoro.letto);
        EXPECT_FALSE(fineLavoro.marquee);
        EXPECT_TRUE(ticker.isActive());
        EXPECT_TRUE(marquee.isActive());
    }
    QObject::disconnect(c);

    QTimer lettore;
    lettore.setInterval(20);
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SpoglioArchivioFinestra*>(w); d && d->isVisible() && !finestra.letto) {
                vedi(finestra);
                EXPECT_TRUE(qntestui::CliccaComeUtente(d->Command1));
            }
    });
    lettore.start();
    Premi(s->Command21);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (int i = 0; i < 50 && !finestra.letto; ++i) QTest::qWait(20);
    ASSERT_TRUE(finestra.letto);
    EXPECT_FALSE(finestra.ticker);
    EXPECT_FALSE(finestra.marquee);
    EXPECT_TRUE(ticker.isActive());
    EXPECT_TRUE(marquee.isActive());

    // The ticker and the marquee turn again after a check whatever state the user had left
    // them in.
    for (QTimer* fermo : {&marquee, &ticker}) {
        fermo->stop();
        Premi(s->Command12);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        EXPECT_TRUE(marquee.isActive());
        EXPECT_TRUE(ticker.isActive());
    }
}

// The check's pause of the ticker and the fast prediction's marquee is one of the program's
// pauses: both stand still while the check runs (the help line turns on), and a pause
// begun during the check still holds them when the check is over, however it ends
// (completed, with the winning-slips list, after the archive check's window, on a faulty
// line of the development, stopped); once that pause ends too, both turn again.
TEST_F(SpoglioSuperFinestra, LoSpoglioSiFermaConLePauseDelProgramma) {
    SistemiOrtogonali* s = Nuovo();
    Sviluppa10(s);
    for (int c = 1; c <= 7; ++c) Cella(s->MSFlexGrid2, 1, c);
    QTimer& ticker = f_->barraStato()->Timer1;
    QTimer& marquee = f_->timerPrevisione();
    struct Visto {
        bool letto = false, ticker = true, marquee = true, aiuto = false;
    };
    Visto durante, finestra;
    // As the check's job starts: what turns; then another pause of the program begins.
    bool inProva = false;
    const QMetaObject::Connection c = QObject::connect(Lavoro::Condiviso(), &Lavoro::iniziato, [&] {
        if (!inProva) return;
        durante = {true, ticker.isActive(), marquee.isActive(), f_->testoAiutoInMovimento()};
        f_->sospendiScorrimenti();
    });
    // The archive check's window, closed by its button once seen.
    QTimer lettore;
    lettore.setInterval(20);
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SpoglioArchivioFinestra*>(w); d && d->isVisible() && !finestra.letto) {
                finestra = {true, ticker.isActive(), marquee.isActive(), false};
                EXPECT_TRUE(qntestui::CliccaComeUtente(d->Command1));
            }
    });
    lettore.start();
    const auto prova = [&](const char* come, QPushButton* pulsante, bool ferma) {
        SCOPED_TRACE(come);
        ticker.start();
        marquee.start();
        const bool aiuto = f_->testoAiutoInMovimento();
        durante = {};
        finestra = {};
        inProva = true;
        Premi(pulsante);
        inProva = false;
        if (ferma) {
            ASSERT_TRUE(qntestui::FermaComeUtente());
        }
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        if (pulsante == s->Command21 && !ferma) {
            for (int i = 0; i < 50 && !finestra.letto; ++i) QTest::qWait(20);
            ASSERT_TRUE(finestra.letto);
            EXPECT_FALSE(finestra.ticker);
            EXPECT_FALSE(finestra.marquee);
        }
        ASSERT_TRUE(durante.letto);
        EXPECT_FALSE(durante.ticker);
        EXPECT_FALSE(durante.marquee);
        EXPECT_EQ(durante.aiuto, aiuto);
        EXPECT_FALSE(ticker.isActive()) << "the pause begun during the check no longer holds the ticker";
        EXPECT_FALSE(marquee.isActive()) << "the pause begun during the check no longer holds the marquee";
        f_->riprendiScorrimenti();
        EXPECT_TRUE(ticker.isActive());
        EXPECT_TRUE(marquee.isActive());
    };
    prova("Spoglio", s->Command12, false);
    prova("Schedine Vincenti", s->Command22, false);
    prova("Spoglio da archivio", s->Command21, false);
    // The first line of the development made faulty: the check ends on it with its message.
    {
        QPlainTextEdit* t = s->TestoModificabile;
        ASSERT_TRUE(qntestui::ScegliScheda(s->SSTab1, QStringLiteral("Reruderu")));
        ASSERT_TRUE(qntestui::CliccaComeUtente(t->viewport()));
        ASSERT_TRUE(qntestui::PremiComeUtente(t, Qt::Key_Home, Qt::ControlModifier));
        ASSERT_TRUE(qntestui::PremiComeUtente(t, Qt::Key_End, Qt::ShiftModifier));
        ASSERT_TRUE(qntestui::DigitaComeUtente(t, QStringLiteral("colonna guasta")));
        const qsizetype messaggi = risposte_->testi.size();
        prova("riga non conforme", s->Command12, false);
        EXPECT_EQ(risposte_->testi.mid(messaggi).join(QStringLiteral(" | ")).toStdString(),
                  "Le colonne visualizzate dello reruderu non sono conformi");
    }
    // The integral of 1..30: long enough to be stopped midway.
    for (int r = 2; r <= 3; ++r) Cella(s->MSFlexGrid1, r, 0);
    Premi(s->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    prova("Spoglio fermato", s->Command12, true);
    prova("Spoglio da archivio fermato", s->Command21, true);
    QObject::disconnect(c);
}

// A printer that records what it is asked to draw.
struct Registrata {
    StampanteRegistrata* reg = nullptr;
    std::shared_ptr<Stampante> st;
    Registrata() {
        auto r = std::make_unique<StampanteRegistrata>();
        reg = r.get();
        st = std::make_shared<Stampante>(std::move(r));
    }
    int documenti() const { return int(reg->di(StampanteRegistrata::Tipo::FineDocumento).size()); }
};

TEST_F(SpoglioSuperFinestra, SegniStampatiEDisegnati) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.MargineSinistroSuper = "0";
    imp.MargineSuperioreSuper = "0";
    imp.PuntoSchedinaSuper = "10";
    f_->sessione().impostaImpostazioni(imp);
    SistemiOrtogonali* s = Nuovo();
    Premi(s->Command9[0]);  // number 1, panel 1
    ASSERT_EQ(s->Picture1->Punti().size(), 1u);
    EXPECT_EQ(s->Picture1->Punti()[0].larghezza, 5);
    Registrata r;
    ASSERT_TRUE(s->StampaSchedine(r.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    auto punti = r.reg->di(StampanteRegistrata::Tipo::Punto);
    ASSERT_EQ(punti.size(), 1u);
    EXPECT_NEAR(punti[0].x1, 2483.46, 0.01);
    EXPECT_NEAR(punti[0].y1, 311.85, 0.01);
    EXPECT_EQ(punti[0].spessore, 30);
    EXPECT_EQ(r.documenti(), 1);
    EXPECT_TRUE(r.reg->testi().isEmpty());  // no slip number

    imp.MargineSinistroSuper = "100";
    imp.PuntoSchedinaSuper = "5";
    f_->sessione().impostaImpostazioni(imp);
    Registrata r2;
    ASSERT_TRUE(s->StampaSchedine(r2.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    punti = r2.reg->di(StampanteRegistrata::Tipo::Punto);
    ASSERT_EQ(punti.size(), 1u);
    EXPECT_NEAR(punti[0].x1, 3050.46, 0.01);
    EXPECT_EQ(punti[0].spessore, 15);
    StampaSenzaDialogo(s->Command8);  // "Stampa"
    // "Reset" wipes marks and urn.
    Premi(s->Command11);
    EXPECT_TRUE(s->Picture1->Punti().empty());
}

TEST_F(SpoglioSuperFinestra, GiocaSistemaSchedineEIntervalli) {
    SistemiOrtogonali* s = Nuovo();
    Sviluppa10(s);  // 210 columns: 42 slips
    Premi(s->Command5);  // "Gioca Sistema", confirmed
    EXPECT_EQ(s->Combo6->count(), 43);
    EXPECT_EQ(s->Combo6->itemText(0), QStringLiteral("TUTTE"));
    EXPECT_EQ(s->Combo6->itemText(42), QStringLiteral("Scheda N° 42"));
    EXPECT_EQ(s->Combo7[1]->itemText(0), QStringLiteral("Scheda N° 1"));
    EXPECT_EQ(s->Label16->text(), QStringLiteral("Sistema pronto per la stampa"));

    // A slip shown: its 30 numbers on the picture.
    Scegli(s->Combo6, 2);
    EXPECT_EQ(s->Picture1->Punti().size(), 30u);

    // A reversed range is refused; 2 to 4 gives three documents numbered 2, 3, 4.
    Spunta(s->Check1, true);
    Scegli(s->Combo7[0], 2);
    Scegli(s->Combo7[1], 1);
    Registrata no;
    EXPECT_FALSE(s->StampaSchedine(no.st));
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Cambiare l'intervallo di stampa"));
    // "Stampa" says so before asking for a printer.
    int sceltePrinter = 0;
    Stampante::SostituisciScelta([&](QWidget*) {
        ++sceltePrinter;
        return std::unique_ptr<Stampante>();
    });
    const auto messaggi = risposte_->testi.size();
    Premi(s->Command8);
    Stampante::SostituisciScelta({});
    EXPECT_EQ(sceltePrinter, 0);
    ASSERT_EQ(risposte_->testi.size(), messaggi + 1);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Cambiare l'intervallo di stampa"));
    Scegli(s->Combo7[0], 1);
    Scegli(s->Combo7[1], 3);
    Registrata r;
    ASSERT_TRUE(s->StampaSchedine(r.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(r.documenti(), 3);
    EXPECT_EQ(r.reg->testi(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(r.reg->di(StampanteRegistrata::Tipo::Punto).size(), 90u);
    // Each slip of the range is chosen as it prints: slip 4 stays chosen and shown.
    EXPECT_EQ(s->Combo6->currentIndex(), 4);
    const auto mostrati = s->Schedine().Segni().Segni();
    EXPECT_TRUE(std::vector<qn::SegnoSchedina>(mostrati.begin(), mostrati.end()) ==
                qn::SegniDellaSchedina(qn::SchedinaSuper(), *s->Stato().Colonne(), 4))
        << "the marks shown are not those of slip 4";

    // All slips and the summary page to PDF: 42 slips, then the summary.
    Spunta(s->Check1, false);
    Scegli(s->Combo6, 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(qntestui::PaginePdf(pdf), 43);
    EXPECT_TRUE(qntestui::TestoPdf(pdf, 42).contains(QStringLiteral("42")));
    const QString riepilogo = qntestui::TestoPdf(pdf, 43);
    for (const char* t : {"Quendrixnova", "Numeri in gioco:", "1-2-3-4-5", "6-7-8-9-10", "Costo sistema:"})
        EXPECT_TRUE(riepilogo.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(s->Label16->text(), QString());
}

// "Scheda N° 1" shown from the slip list: the panel list stands on "Pannello 5", the panel
// of the slip's last column, and urn 90 marks its number there. After all slips print, the
// panel list stands on the panel of the development's last column, whatever panel the user
// had chosen.
TEST_F(SpoglioSuperFinestra, SchedinaMostrataLasciaIlSuoUltimoPannello) {
    SistemiOrtogonali* s = Nuovo();
    Sviluppa10(s);  // 210 columns: 42 slips of five
    Premi(s->Command5);  // "Gioca Sistema", confirmed
    Scegli(s->Combo6, 1);
    EXPECT_EQ(s->Combo4->currentText(), QStringLiteral("Pannello 5"));
    ASSERT_EQ(s->Picture1->Punti().size(), 30u);
    Premi(s->Command9[89]);  // urn 90
    ASSERT_EQ(s->Picture1->Punti().size(), 31u);
    const qn::SegnoSchedina attesa = *qn::PosizioneNumeroSuper(90, 4);
    EXPECT_NEAR(s->Picture1->Punti().back().posizione.x(), attesa.x, 1e-9);
    EXPECT_NEAR(s->Picture1->Punti().back().posizione.y(), attesa.y, 1e-9);

    Scegli(s->Combo4, 1);
    Scegli(s->Combo6, 0);  // "TUTTE"
    Registrata r;
    ASSERT_TRUE(s->StampaSchedine(r.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(s->Combo4->currentText(), QStringLiteral("Pannello 5"));
}

// A printer that fails at its `guasto`-th dot.
class StampanteGuasta : public StampanteRegistrata {
public:
    int guasto = 40;
    void punto(double x, double y, int spessore, const QColor& colore) override {
        if (--guasto == 0) throw std::runtime_error("carta inceppata");
        StampanteRegistrata::punto(x, y, spessore, colore);
    }
};

// A printer failure while all slips print is reported and cancels the job; the builder
// stays open with its development and its slips.
TEST_F(SpoglioSuperFinestra, GuastoDiStampaNonChiudeIlCostruttore) {
    SistemiOrtogonali* s = Nuovo();
    Sviluppa10(s);
    Premi(s->Command5);  // "Gioca Sistema", confirmed
    auto* guasta = new StampanteGuasta;
    auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(guasta));
    ASSERT_TRUE(s->StampaSchedine(st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(risposte_->testi.back(),
              QStringLiteral("Problemi durante l'operazione di Stampa\nverificare impostazioni stampante"));
    EXPECT_FALSE(guasta->di(StampanteRegistrata::Tipo::AnnullaDocumento).empty());
    EXPECT_TRUE(guasta->di(StampanteRegistrata::Tipo::FineDocumento).empty());
    ASSERT_EQ(Aperti(), 1);
    EXPECT_EQ(s->Stato().Colonne()->Quante(), 210u);
    EXPECT_TRUE(s->Schedine().Pronte());
}

// The first page holds 44 columns, every later one 46, each under its own heading; with a
// condition the heading says "Condizionato" and names it.
TEST_F(SpoglioSuperFinestra, PagineDellElenco) {
    SistemiOrtogonali* s = Nuovo();
    struct Caso {
        std::size_t colonne;
        bool gruppi;
        int pagine;
    };
    for (const Caso& c : {Caso{44, false, 1}, Caso{45, false, 2}, Caso{90, true, 2}, Caso{91, true, 3}}) {
        SCOPED_TRACE(c.colonne);
        qn::ColonneOrtogonali col(6);
        for (std::size_t i = 0; i < c.colonne; ++i)
            col.Accoda(std::array<uint8_t, 6>{1, 2, 3, 4, 5, uint8_t(6 + i % 80)});
        qn::RichiestaSviluppo r;
        r.membro = &qn::MembroOrtogonaleSuper();
        for (uint8_t n = 1; n <= 90; ++n) r.elementi.push_back(n);
        r.voce = "prova";
        r.condizioni = qn::CondizioniOrtogonali(6);
        if (c.gruppi) {
            r.condizioni.gruppiAttiva = true;
            r.condizioni.gruppi = {{"-3-17-25", 1, 2}};
        }
        qn::EsitoSviluppo e;
        e.stato = qn::StatoSviluppo::Completato;
        e.colonne = std::move(col);
        s->Stato().AvviaSviluppo();
        s->Stato().ConcludiSviluppo(std::move(e), r, 50);
        s->Mostra();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("elenco.pdf"));
        ASSERT_TRUE(s->StampaSviluppo(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        ASSERT_EQ(qntestui::PaginePdf(pdf), c.pagine);
        for (int p = 1; p <= c.pagine; ++p) {
            const QString t = qntestui::TestoPdf(pdf, p);
            EXPECT_TRUE(t.contains(QStringLiteral("Pagina: %1").arg(p)));
            EXPECT_TRUE(t.contains(QStringLiteral("RERUDERU")));
            EXPECT_EQ(t.contains(QStringLiteral("Condizionato")), c.gruppi);
            EXPECT_EQ(t.contains(QStringLiteral("Gr_1 Punti: 1 - 2 -----> -3-17-25")), c.gruppi);
        }
        const QString ultima = qntestui::TestoPdf(pdf, c.pagine);
        EXPECT_TRUE(ultima.contains(QStringLiteral("%1 >").arg(c.colonne)));
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
