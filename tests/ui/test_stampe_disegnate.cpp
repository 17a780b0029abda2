// Every printout held against its rows of the printouts' table (StampeAttese.h): each printed
// once into a PDF file with the content users print (the windows themselves on the bundled
// archive: the boards with its draws, the account with its longest notes, the long lists,
// triplets and series the windows hold), as the user prints it (the print command on the
// window, or the window's own "Stampa"), and read back from the file's words, places and
// fonts, and as a reader reads it.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <map>

#include "StampaProva.h"
#include "StampeAttese.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "FinestreDiProva.h"
#include "tools/Contabilita.h"
#include "ui/archive/StampaEstrazioni.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/RicercaLunghette.h"
#include "ui/services/frmNotePad.h"
#include "ui/stats/Form2.h"
#include "ui/services/StampaFinestra.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/tools/ElementiComuni.h"
#include "ui/tools/Progressioninew.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stringhe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using namespace qntestui;

namespace {

// ---- Fixtures

// A note as long as the account window stores (125 characters), made of words.
QString NotaLunga(int n) {
    const QString nota = QStringLiteral("Ambo secco %1 su Bari e Napoli con i numeri ritardatari della settimana, "
                                        "sistema ridotto in quote di gruppo da dividere in sei")
                             .arg(QChar('A' + (n % 26)));
    return nota;
}

// ---- The test

class StampeDisegnate : public ProvaProgramma, public ::testing::WithParamInterface<std::string> {
public:
    void PreparaCartella() override {
        // A user table, for the user-table window.
        ASSERT_TRUE(ScriviTabellaUtenteDiProva(cartella()));
    }
    void SetUp() override {
        ProvaProgramma::SetUp();
        qn::Impostazioni imp = f_->sessione().impostazioni();
        imp.NomeRicevitoria = "Ricevitoria Centrale";
        f_->sessione().impostaImpostazioni(imp);
    }
    void TearDown() override {
        Stampante::SostituisciScelta({});
        Stampante::SostituisciPredefinita({});
        ProvaProgramma::TearDown();
    }

    // A child window named `nome` with the caption `titolo`, made active.
    QWidget* figlia(const QString& nome, const QString& titolo) {
        auto* w = new QWidget;
        w->setObjectName(nome);
        w->setWindowTitle(titolo);
        w->resize(500, 350);
        QMdiSubWindow* s = f_->area()->addSubWindow(w);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->resize(520, 400);
        w->show();
        f_->area()->setActiveSubWindow(s);
        return w;
    }

    // What the printouts drew, and the grid a table printout printed.
    QStringList stampati_;
    std::vector<TestoDisegnato> disegnati_;
    std::optional<TabellaStampata> griglia_;

    // Runs `azione` with the default printer standing for the PDF file `pdf`, which keeps
    // the texts it draws; returns how many print dialogs were asked for (and cancelled).
    int sullaPredefinita(const QString& pdf, const std::function<void()>& azione) {
        int dialoghi = 0;
        Stampante::SostituisciPredefinita([&](QWidget*) {
            return std::make_unique<Stampante>(std::make_unique<PdfConTesti>(pdf, &stampati_, &disegnati_));
        });
        Stampante::SostituisciScelta([&](QWidget*) {
            ++dialoghi;
            return std::unique_ptr<Stampante>();
        });
        azione();
        Stampante::SostituisciScelta({});
        Stampante::SostituisciPredefinita({});
        return dialoghi;
    }

    // The print command (the toolbar's "stampa") on the default printer, which the PDF file
    // `pdf` stands for: no dialog, no message. A table printout's grid is kept as printed.
    void comandoDiStampa(const QString& pdf) {
        QAction* stampa = f_->menuPrincipale()->pulsante(QStringLiteral("stampa"));
        ASSERT_NE(stampa, nullptr);
        if (QMdiSubWindow* s = f_->area()->activeSubWindow()) {
            QWidget* w = FinestraDi(s);
            const qn::PercorsoStampa percorso = qn::InstradamentoStampa(w->objectName().toStdString());
            if (percorso == qn::PercorsoStampa::Griglia || percorso == qn::PercorsoStampa::Tabellone ||
                percorso == qn::PercorsoStampa::Contabilita)
                if (auto* g = w->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))) griglia_ = TabellaDi(*g);
        }
        const int dialoghi = sullaPredefinita(pdf, [&] {
            stampa->trigger();
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(dialoghi, 0);
    }

    // The window `nome` as the program opens it by name, filled from the bundled archive,
    // made the active window.
    QWidget* perNome(const char* nome) {
        QWidget* w = ApriFinestraDiProva(f_.get(), QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        if (!w) return nullptr;
        EXPECT_TRUE(AttendiFineLavoro());
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (FinestraDi(s) == w) f_->area()->setActiveSubWindow(s);
        QCoreApplication::processEvents();
        return w;
    }
    // The print command on the window `nome`, opened by name.
    void stampaPerNome(const QString& pdf, const char* nome) {
        ASSERT_NE(perNome(nome), nullptr);
        comandoDiStampa(pdf);
    }

    // The window that the menu item `voce` opens, of class T.
    template <class T>
    T* apri(const char* voce) {
        EXPECT_TRUE(ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QString::fromLatin1(voce)))) << voce;
        QCoreApplication::processEvents();
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<T*>(FinestraDi(s))) return w;
        return nullptr;
    }
    // A click on `pulsante` prints on the default printer, which `pdf` stands for, with no dialog.
    void premiStampa(const QString& pdf, QWidget* pulsante) {
        EXPECT_EQ(sullaPredefinita(pdf, [&] {
                      ASSERT_TRUE(CliccaInVista(pulsante)) << pulsante->objectName().toStdString();
                      ASSERT_TRUE(AttendiFineLavoro());
                  }),
                  0);
    }
    // The numbers da..a marked on a number grid of ten columns, as the user clicks them.
    static void numeri(FlexGrid* g, int da, int a) {
        for (int n = da; n <= a; ++n)
            ASSERT_TRUE(AttivaComeUtente(g) && PortaInVista(g) && CliccaCella(g, (n - 1) / 10 + 1, (n - 1) % 10 + 1)) << n;
    }
    // The draw range printout of the last `quante` draws, in the layout of `opzione`.
    void stampaEstrazioni(const QString& pdf, int opzione, int quante) {
        auto* w = apri<StampaEstrazioni>("mnustampaestrazioni");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(CliccaInVista(w->Option1[std::size_t(opzione)]));
        ASSERT_TRUE(TrascinaBarra(w->HScroll1, w->HScroll2->value() - quante + 1));
        premiStampa(pdf, w->Command1);
    }
    // The development listing of a SuperEnalotto or 10eLotto builder: the integral system of
    // the numbers 1 to `quanti`.
    void elencoOrtogonale(const QString& pdf, const char* voce, int quanti) {
        auto* s = apri<SistemiOrtogonali>(voce);
        ASSERT_NE(s, nullptr);
        numeri(s->MSFlexGrid1, 1, quanti);
        ASSERT_TRUE(CliccaInVista(s->Command4));
        ASSERT_TRUE(AttendiFineLavoro());
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Reruderu")));
        premiStampa(pdf, s->Command6);
    }

    using Stampa = std::function<void(StampeDisegnate*, const QString& pdf)>;
    static const std::map<QString, Stampa>& Stampe();
};

const std::map<QString, StampeDisegnate::Stampa>& StampeDisegnate::Stampe() {
    // The print command on a window opened by name.
    auto perNome = [](const char* nome) -> Stampa {
        return [nome](StampeDisegnate* t, const QString& pdf) { t->stampaPerNome(pdf, nome); };
    };
    static const std::map<QString, Stampa> stampe = {
        {QStringLiteral("Consecutivi"), perNome("Consecutivi")},
        {QStringLiteral("TabellaUtente"), perNome("TabellaUtente")},
        {QStringLiteral("TopAmbi"), perNome("TopAmbi")},
        {QStringLiteral("SuperTabellone"), perNome("SuperTabellone")},
        {QStringLiteral("Ricerca2"),
         [](StampeDisegnate* t, const QString& pdf) {
             // The series window on a series of ten numbers, its run finished.
             AttendiFineLavoro();
             Ricerca2* r = ApriSerie(t->f_.get(), std::vector<int>{3, 18, 27, 36, 45, 54, 63, 72, 81, 90});
             ASSERT_NE(r, nullptr);
             ASSERT_TRUE(AttendiFineLavoro());
             t->comandoDiStampa(pdf);
         }},
        {QStringLiteral("Lunghette"),
         [](StampeDisegnate* t, const QString& pdf) {
             // The window's own "Stampa" after a search for quartine on all wheels.
             auto* l = qobject_cast<RicercaLunghette*>(t->perNome("Lunghette"));
             ASSERT_NE(l, nullptr);
             ASSERT_TRUE(AttivaComeUtente(l->Combo2) && ScegliComeUtente(l->Combo2, QStringLiteral("Quartna")));
             ASSERT_TRUE(CliccaInVista(l->Command2[1]));
             ASSERT_TRUE(AttendiFineLavoro());
             t->griglia_ = TabellaDi(*l->MSFlexGrid1);
             t->premiStampa(pdf, l->Command2[4]);
         }},
        {QStringLiteral("Top10inambo"), perNome("Top10inambo")},
        {QStringLiteral("Contabilita"),
         [](StampeDisegnate* t, const QString& pdf) {
             // 51 entries, each with a note as long as the window stores.
             const std::string conto = (t->cartella() + QStringLiteral("/Impostazioni/Contabilita")).toStdString();
             for (int n = 0; n < 51; ++n) {
                 const auto voce = qn::ControllaVoce(std::to_string(n % 28 + 1), std::to_string(n % 12 + 1), "2025",
                                                     std::to_string(2 + n % 9) + ",50", n % 4 == 0 ? "120,00" : "",
                                                     NotaLunga(n).toStdString());
                 ASSERT_TRUE(voce) << n;
                 qn::AccodaContabilita(conto, std::size_t(n), *voce);
             }
             t->stampaPerNome(pdf, "Contabilita");
         }},
        {QStringLiteral("Archivio"), perNome("Archivio")},
        {QStringLiteral("ProspettoElementi"), perNome("ProspettoElementi")},
        {QStringLiteral("frmNotePad"),
         [](StampeDisegnate* t, const QString& pdf) {
             auto* d = qobject_cast<frmNotePad*>(t->perNome("frmNotePad"));
             ASSERT_NE(d, nullptr);
             QStringList lunga;
             for (int k = 1; k <= 30; ++k) lunga << QStringLiteral("parola%1").arg(k);
             d->impostaTesto(QStringLiteral("Prima riga\nSeconda riga\n") + lunga.join(QLatin1Char(' ')));
             d->impostaModificata(false);  // closes without asking
             t->comandoDiStampa(pdf);
         }},
        // The boards with the bundled archive's draws.
        {QStringLiteral("Tabellone"), perNome("Tabellone")},
        {QStringLiteral("ArchivioEsteso"), perNome("ArchivioEsteso")},
        {QStringLiteral("Form2"),
         [](StampeDisegnate* t, const QString& pdf) {
             auto* w = qobject_cast<Form2*>(t->perNome("Form2"));
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(CliccaInVista(w->Command1[0]));  // "Aggiorna"
             ASSERT_TRUE(AttendiFineLavoro());
             t->comandoDiStampa(pdf);
         }},
        {QStringLiteral("TerzineSim"), perNome("TerzineSim")},
        {QStringLiteral("CinquinePentagonali"), perNome("CinquinePentagonali")},
        {QStringLiteral("SestineEsagonali"), perNome("SestineEsagonali")},

        // The windows' own printouts.
        {QStringLiteral("StampaEstrazioni-Colonnare"), [](StampeDisegnate* t, const QString& pdf) { t->stampaEstrazioni(pdf, 0, 46); }},
        {QStringLiteral("StampaEstrazioni-Singola"), [](StampeDisegnate* t, const QString& pdf) { t->stampaEstrazioni(pdf, 1, 16); }},
        {QStringLiteral("Condizionati"),
         [](StampeDisegnate* t, const QString& pdf) {
             // Eleven numbers in 54 quartine: 45 columns on the first page, 9 on the second.
             auto* w = t->apri<Condizionati>("mnusistem");
             ASSERT_NE(w, nullptr);
             for (int n = 1; n <= 11; ++n) {
                 FlexGrid* g = w->MSFlexGrid1;
                 const QRect cella = g->visualRect(g->model()->index((n - 1) / 10 + 1, (n - 1) % 10 + 1));
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
             }
             ASSERT_TRUE(w->SelezionaQuanti(QStringLiteral("11")));
             ASSERT_TRUE(w->SelezionaSistema(QStringLiteral("11 numeri in 54 quartine a garanzia terno con 3 estratti")));
             ASSERT_TRUE(CliccaInVista(w->Command4));
             ASSERT_TRUE(AttendiFineLavoro());
             ASSERT_TRUE(ScegliScheda(w->SSTab1, QStringLiteral("Reruderu")));
             t->premiStampa(pdf, w->Command6);
         }},
        {QStringLiteral("OrtogonaliSuper"),
         [](StampeDisegnate* t, const QString& pdf) { t->elencoOrtogonale(pdf, "mnuSuperSistemaNew", 10); }},
        {QStringLiteral("SistemiDieci"), [](StampeDisegnate* t, const QString& pdf) { t->elencoOrtogonale(pdf, "mnuDieciSistemi", 12); }},
        {QStringLiteral("SistemiDieci-Schedine"),
         [](StampeDisegnate* t, const QString& pdf) {
             // The integral system of eleven numbers: eleven tickets, then the summary page.
             auto* s = t->apri<SistemiOrtogonali>("mnuDieciSistemi");
             ASSERT_NE(s, nullptr);
             numeri(s->MSFlexGrid1, 1, 11);
             ASSERT_TRUE(CliccaInVista(s->Command4));
             ASSERT_TRUE(AttendiFineLavoro());
             ASSERT_TRUE(CliccaInVista(s->Command5));  // "Gioca Sistema", confirmed
             t->risposte_->testi.clear();                // its question, answered
             ASSERT_EQ(s->Combo6->currentIndex(), 0);   // "TUTTE"
             t->premiStampa(pdf, s->Command8);
         }},
        {QStringLiteral("Progressioninew"),
         [](StampeDisegnate* t, const QString& pdf) {
             // 100 planned and 20 recovery draws: grid rows 0 to 120, three pages.
             auto* p = t->apri<Progressioninew>("mnuProgressioni");
             ASSERT_NE(p, nullptr);
             ASSERT_TRUE(TrascinaBarra(p->VScroll[3], 100));
             ASSERT_TRUE(TrascinaBarra(p->VScroll[7], 20));
             ASSERT_TRUE(CliccaInVista(p->Command4));
             t->premiStampa(pdf, p->Command3);
         }},
        {QStringLiteral("TemplateShape"),
         [](StampeDisegnate* t, const QString& pdf) {
             // The prediction on Roma, run to its last ball.
             auto* p = t->apri<TemplateShape>("mnuPrevisioniElabora");
             ASSERT_NE(p, nullptr);
             ASSERT_TRUE(CliccaInVista(p->Option1[7]) && CliccaInVista(p->Command3));
             ASSERT_TRUE(QTest::qWaitFor([p] { return !p->inCorso(); }, 60000));
             t->premiStampa(pdf, p->Command7);
         }},
        {QStringLiteral("ElementiComuni"),
         [](StampeDisegnate* t, const QString& pdf) {
             // A fixed group pasted twice and filtered: each of its numbers twice.
             auto* e = t->apri<ElementiComuni>("mnuElementiComuni");
             ASSERT_NE(e, nullptr);
             for (int gruppo : {1, 1}) {
                 e->Combo3->setCurrentIndex(gruppo);
                 ASSERT_TRUE(CliccaInVista(e->Command1[3]));
             }
             ASSERT_TRUE(CliccaInVista(e->Command1[2]));
             t->premiStampa(pdf, e->Command1[4]);
         }},
    };
    return stampe;
}

// Every file of the table reads, and names a printout this test can make.
TEST(TabellaStampe, OgniRigaSiLegge) {
    QStringList errori;
    const QList<StampaAttesa> stampe = LeggiStampe(&errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(stampe.isEmpty());
    for (const StampaAttesa& s : stampe) EXPECT_TRUE(StampeDisegnate::Stampe().count(s.stampa)) << s.stampa.toStdString();
}

TEST_P(StampeDisegnate, ComeIlDisegno) {
    QStringList errori;
    std::optional<StampaAttesa> attesa;
    for (const StampaAttesa& s : LeggiStampe(&errori))
        if (s.stampa.toStdString() == GetParam()) attesa = s;
    ASSERT_TRUE(attesa) << errori.join(QLatin1Char('\n')).toStdString();
    const auto stampa = Stampe().find(attesa->stampa);
    ASSERT_NE(stampa, Stampe().end()) << GetParam() << ": nessuna stampa di prova con questo nome";
    QTemporaryDir d;
    // QN_TIENI_PDF=1 keeps the file, to look at it.
    d.setAutoRemove(qEnvironmentVariableIsEmpty("QN_TIENI_PDF"));
    const QString pdf = d.filePath(attesa->stampa + QStringLiteral(".pdf"));
    stampa->second(this, pdf);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::exists(pdf)) << GetParam() << ": " << risposte_->testi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QLatin1Char('|')).toStdString();
    if (!d.autoRemove()) std::cout << "[ PDF ] " << pdf.toStdString() << std::endl;
    const QStringList guasti = ConfrontaStampa(*attesa, StampaFatta{pdf, stampati_, disegnati_, griglia_});
    EXPECT_TRUE(guasti.isEmpty()) << GetParam() << ", " << guasti.size() << " differenze:\n  "
                                  << guasti.join(QStringLiteral("\n  ")).toStdString();
}

std::vector<std::string> StampeDellaTabella() {
    std::vector<std::string> l;
    for (const QString& s : StampeConTabella()) l.push_back(s.toStdString());
    return l;
}

INSTANTIATE_TEST_SUITE_P(Stampe, StampeDisegnate, ::testing::ValuesIn(StampeDellaTabella()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n = i.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace

}  // namespace QN_FILE_PROVA
