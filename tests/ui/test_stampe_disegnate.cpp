// Every printout held against its rows of the printouts' table (StampeAttese.h): each printed
// once into a PDF file on a small fixture, as the user prints it (the print command on a
// window that carries the printout's window name and controls, or the window's own
// "Stampa"), and read back from the file's words, places and fonts.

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
#include "ui/archive/StampaEstrazioni.h"
#include "ui/services/StampaFinestra.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/tools/ElementiComuni.h"
#include "ui/tools/Progressioninew.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stringhe.h"

using namespace qnui;
using namespace qntestui;

namespace {

// ---- Fixtures

// The text of grid cell (i, j) in the fixtures of the grid printouts: the column's letter
// (a to z, then A to Z) and the row number, short enough for the narrowest step.
QString Codice(int i, int j) {
    const QChar c = j < 26 ? QChar('a' + j) : QChar('A' + (j - 26));
    return QString(c) + QString::number(i);
}

// A board cell: one character a column where a column step holds one (the letters but the
// widest, which would touch the next column's and read as one word with it), two letters
// ("ab") where it holds two.
QString CodiceTabellone(int j, bool dueLettere) {
    static const QString una = QStringLiteral("abcdefghijklnopqrstuvxyzABCDEFGHIJKLNOPQRSTUVXYZ#+");
    if (!dueLettere) return una.mid(j - 1, 1);
    static const QString due = QStringLiteral("abcdefghijklnopqrstuvxyz");
    return due.mid((j - 1) / 24, 1) + due.mid((j - 1) % 24, 1);
}

FlexGrid* Griglia(QWidget* padre, int righe, int colonne, const QString& nome = QStringLiteral("MSFlexGrid1"),
                  int primaColonna = 0) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(nome);
    g->setRows(righe);
    g->setCols(colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) g->setTextMatrix(r, c, Codice(r, primaColonna + c));
    return g;
}

// Equal values down column `colonna`, rows da..a, that the grid shows as one cell.
void Uguali(FlexGrid* g, int colonna, int da, int a, const QString& testo) {
    g->setMergeCells(true);
    g->setMergeCol(colonna, true);
    for (int r = da; r <= a; ++r) g->setTextMatrix(r, colonna, testo);
    g->setRedraw(true);
}

// A board as the windows fill it: over each block of columns its caption, merged across
// them; under it the positions 1, 2, ... of the block; then the row's label in column 0
// and in every other cell the code of its column, the same all the way down (so the grid
// shows each column as one merged cell, as the boards merge equal values).
FlexGrid* GrigliaTabellone(QWidget* padre, int righe, int colonne, int blocco, bool dueLettere,
                           const QStringList& didascalie) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(QStringLiteral("MSFlexGrid1"));
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(2);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    for (int c = 1; c < colonne; ++c) {
        g->setMergeCol(c, true);
        g->setTextMatrix(0, c, didascalie.value((c - 1) / blocco, QStringLiteral("Gruppo%1").arg((c - 1) / blocco + 1)));
        g->setTextMatrix(1, c, QString::number((c - 1) % blocco + 1));
    }
    for (int r = 2; r < righe; ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("R%1").arg(r));
        for (int c = 1; c < colonne; ++c) g->setTextMatrix(r, c, CodiceTabellone(c, dueLettere));
    }
    g->setRedraw(true);
    return g;
}

const QStringList Ruote{QStringLiteral("Bari"),   QStringLiteral("Cagliari"), QStringLiteral("Firenze"), QStringLiteral("Genova"),
                        QStringLiteral("Milano"), QStringLiteral("Napoli"),   QStringLiteral("Palermo"), QStringLiteral("Roma"),
                        QStringLiteral("Torino"), QStringLiteral("Venezia"),  QStringLiteral("Tutte")};

// ---- The test

class StampeDisegnate : public ProvaProgramma, public ::testing::WithParamInterface<std::string> {
public:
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

    // The print command (the toolbar's "stampa") on the default printer, which the PDF file
    // `pdf` stands for: no dialog, no message.
    void comandoDiStampa(const QString& pdf) {
        QAction* stampa = f_->menuPrincipale()->pulsante(QStringLiteral("stampa"));
        ASSERT_NE(stampa, nullptr);
        const int dialoghi = StampaSullaPredefinita(pdf, [&] {
            stampa->trigger();
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(dialoghi, 0);
    }

    // The print command on a stand-in window named `nome` that holds the grid `prepara` makes.
    void stampaFinestra(const QString& pdf, const QString& nome, const std::function<void(QWidget*)>& prepara) {
        QWidget* w = figlia(nome, nome);
        prepara(w);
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
        EXPECT_EQ(StampaSullaPredefinita(pdf, [&] {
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

// The grid printout of four windows: 61 rows of four columns, a second page from row 60.
void GrigliaDi(StampeDisegnate* t, const QString& pdf, const QString& nome, const std::function<void(FlexGrid*)>& ritocco = {}) {
    t->stampaFinestra(pdf, nome, [&](QWidget* w) {
        FlexGrid* g = Griglia(w, 61, 4);
        if (ritocco) ritocco(g);
    });
}

void TabellonePer(StampeDisegnate* t, const QString& pdf, const QString& nome, int colonne, int blocco, bool dueLettere,
                  int righe = 91) {
    t->stampaFinestra(pdf, nome, [&](QWidget* w) { GrigliaTabellone(w, righe, colonne, blocco, dueLettere, Ruote); });
}

const std::map<QString, StampeDisegnate::Stampa>& StampeDisegnate::Stampe() {
    static const std::map<QString, Stampa> stampe = {
        {QStringLiteral("Consecutivi"), [](StampeDisegnate* t, const QString& pdf) { GrigliaDi(t, pdf, QStringLiteral("Consecutivi")); }},
        {QStringLiteral("TabellaUtente"),
         [](StampeDisegnate* t, const QString& pdf) {
             // Equal values down column 2 (rows 3 to 5), shown as one cell.
             GrigliaDi(t, pdf, QStringLiteral("TabellaUtente"), [](FlexGrid* g) { Uguali(g, 2, 3, 5, QStringLiteral("zz")); });
         }},
        {QStringLiteral("TopAmbi"), [](StampeDisegnate* t, const QString& pdf) { GrigliaDi(t, pdf, QStringLiteral("TopAmbi")); }},
        {QStringLiteral("SuperTabellone"),
         [](StampeDisegnate* t, const QString& pdf) {
             // A caption over columns 1 to 3 of row 0, shown as one cell.
             GrigliaDi(t, pdf, QStringLiteral("SuperTabellone"), [](FlexGrid* g) {
                 g->setMergeCells(true);
                 g->setMergeRow(0, true);
                 for (int c = 1; c <= 3; ++c) g->setTextMatrix(0, c, QStringLiteral("Bari"));
                 g->setRedraw(true);
             });
         }},
        {QStringLiteral("Ricerca2"),
         [](StampeDisegnate* t, const QString& pdf) {
             // Wider than a landscape page: 32 columns of 12 rows, in two blocks.
             t->stampaFinestra(pdf, QStringLiteral("Ricerca2"), [](QWidget* w) { Griglia(w, 12, 32); });
         }},
        {QStringLiteral("Lunghette"),
         [](StampeDisegnate* t, const QString& pdf) {
             // The window's own "Stampa": a run of equal delays (ranks 6 and 7) that the grid
             // shows as one cell.
             QWidget* w = t->figlia(QStringLiteral("Lunghette"), QStringLiteral("Lunghette"));
             FlexGrid* g = Griglia(w, 10, 3);
             Uguali(g, 1, 6, 7, QStringLiteral("888"));
             EXPECT_EQ(StampaSullaPredefinita(pdf, [&] { StampaGrid(w, *g); }), 0);
         }},
        {QStringLiteral("Top10inambo"),
         [](StampeDisegnate* t, const QString& pdf) {
             // Three grids one after another: columns a-c, e-h and k-n.
             t->stampaFinestra(pdf, QStringLiteral("Top10inambo"), [](QWidget* w) {
                 Griglia(w, 11, 3, QStringLiteral("MSFlexGrid1"), 0);
                 Griglia(w, 30, 4, QStringLiteral("MSFlexGrid2"), 4);
                 Griglia(w, 30, 4, QStringLiteral("MSFlexGrid3"), 10);
             });
         }},
        {QStringLiteral("Contabilita"),
         [](StampeDisegnate* t, const QString& pdf) {
             // 51 entries; the last with a note longer than the page is wide.
             t->stampaFinestra(pdf, QStringLiteral("Contabilita"), [](QWidget* w) {
                 FlexGrid* g = new FlexGrid(w);
                 g->setObjectName(QStringLiteral("MSFlexGrid1"));
                 g->setRows(52);
                 g->setCols(5);
                 const QStringList titoli{QString(), QStringLiteral("Data"), QStringLiteral("Giocata"), QStringLiteral("Vincita"),
                                          QStringLiteral("Note")};
                 for (int c = 0; c < 5; ++c) g->setTextMatrix(0, c, titoli[c]);
                 for (int r = 1; r < 52; ++r) {
                     g->setTextMatrix(r, 0, QStringLiteral("n%1").arg(r));
                     g->setTextMatrix(r, 1, QStringLiteral("%1/03/2026").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
                     g->setTextMatrix(r, 2, QStringLiteral("g%1").arg(r));
                     g->setTextMatrix(r, 3, QStringLiteral("v%1").arg(r));
                     g->setTextMatrix(r, 4, QStringLiteral("nota%1").arg(r));
                 }
                 QStringList lunga;
                 for (int k = 1; k <= 14; ++k) lunga << QStringLiteral("lunga%1").arg(k);
                 g->setTextMatrix(51, 4, lunga.join(QLatin1Char(' ')));
             });
         }},
        {QStringLiteral("Archivio"),
         [](StampeDisegnate* t, const QString& pdf) {
             t->stampaFinestra(pdf, QStringLiteral("Archivio"), [](QWidget* w) {
                 FlexGrid* g = Griglia(w, 12, 7);
                 for (int c = 1; c <= 5; ++c) g->setTextMatrix(0, c, QStringLiteral("ven   21/08/2026"));
             });
         }},
        {QStringLiteral("ProspettoElementi"),
         [](StampeDisegnate* t, const QString& pdf) {
             // 49 columns after column 0, one value each: a line each, a new page at 46.
             t->stampaFinestra(pdf, QStringLiteral("ProspettoElementi"), [](QWidget* w) {
                 FlexGrid* g = new FlexGrid(w);
                 g->setObjectName(QStringLiteral("MSFlexGrid1"));
                 g->setRows(4);
                 g->setCols(50);
                 for (int c = 1; c < 50; ++c) g->setTextMatrix(2, c, QStringLiteral("%1").arg(c));
             });
         }},
        {QStringLiteral("frmNotePad"),
         [](StampeDisegnate* t, const QString& pdf) {
             t->stampaFinestra(pdf, QStringLiteral("frmNotePad"), [](QWidget* w) {
                 auto* testo = new QPlainTextEdit(w);
                 testo->setObjectName(QStringLiteral("text1"));
                 QStringList lunga;
                 for (int k = 1; k <= 30; ++k) lunga << QStringLiteral("parola%1").arg(k);
                 testo->setPlainText(QStringLiteral("Prima riga\nSeconda riga\n") + lunga.join(QLatin1Char(' ')));
             });
         }},
        {QStringLiteral("Tabellone"), [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("Tabellone"), 51, 5, false); }},
        {QStringLiteral("ArchivioEsteso"),
         [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("ArchivioEsteso"), 51, 5, false); }},
        {QStringLiteral("Form2"), [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("Form2"), 34, 3, true); }},
        // The formation windows' grids: 3 columns a group and four more (thirty groups of
        // symmetric triples, eighteen pentagonal quintuples, fifteen hexagonal sextuples).
        {QStringLiteral("TerzineSim"), [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("TerzineSim"), 94, 3, true, 13); }},
        {QStringLiteral("CinquinePentagonali"),
         [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("CinquinePentagonali"), 58, 3, true, 13); }},
        {QStringLiteral("SestineEsagonali"),
         [](StampeDisegnate* t, const QString& pdf) { TabellonePer(t, pdf, QStringLiteral("SestineEsagonali"), 49, 3, true, 13); }},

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
    const QStringList guasti = ConfrontaStampa(*attesa, pdf);
    EXPECT_TRUE(guasti.isEmpty()) << GetParam() << ", " << guasti.size() << " differenze:\n  "
                                  << guasti.join(QStringLiteral("\n  ")).toStdString();
}

std::vector<std::string> StampeDellaTabella() {
    std::vector<std::string> l;
    for (const StampaAttesa& s : LeggiStampe()) l.push_back(s.stampa.toStdString());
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
