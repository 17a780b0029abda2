// The print command, route by route, on stand-in child windows that carry each route's
// window name and controls (so every layout is checked before its real window exists),
// into the recording printer and into PDF files; then every real window of this build
// that the routing table names, printed to PDF; and every window of the menus, printed and
// read back from the file for words printed over or into each other.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>

#include "FinestreDiProva.h"
#include "GiroMenu.h"
#include "Pdf.h"
#include "StampaProva.h"
#include "Supporto.h"
#include "services/ImpaginaStampa.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/services/StampaElenco.h"
#include "ui/services/StampaFinestra.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using Tipo = StampanteRegistrata::Tipo;
using qntestui::ImmaginiPdf;
using qntestui::PaginePdf;
using qntestui::TestoPdf;

namespace {

struct Registrata {
    StampanteRegistrata* reg = new StampanteRegistrata;
    Stampante st{std::unique_ptr<SuperficieStampa>(reg)};
    std::vector<StampanteRegistrata::Operazione> testi(const QString& testo) const {
        std::vector<StampanteRegistrata::Operazione> v;
        for (const auto& op : reg->di(Tipo::Testo))
            if (op.testo == testo) v.push_back(op);
        return v;
    }
    const StampanteRegistrata::Operazione* testo(const QString& t) const {
        for (const auto& op : reg->operazioni)
            if (op.tipo == Tipo::Testo && op.testo == t) return &op;
        return nullptr;
    }
};

// A main window without archive, for stand-in child windows.
struct Cornice {
    const std::unique_ptr<FinestraProgramma> fProgramma = CreaFinestraProgramma(QStringLiteral("/nessuna/cartella"));
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    Cornice() {
        qn::Impostazioni imp = f.sessione().impostazioni();
        imp.NomeRicevitoria = "Ricevitoria Centrale";
        f.sessione().impostaImpostazioni(imp);
        f.resize(1200, 800);
        f.show();
    }
    // A child window named `nome`, with title `titolo`, made active.
    QWidget* figlia(const QString& nome, const QString& titolo = QStringLiteral("Finestra di prova")) {
        auto* w = new QWidget;
        w->setObjectName(nome);
        w->setWindowTitle(titolo);
        w->resize(500, 350);
        QMdiSubWindow* s = f.area()->addSubWindow(w);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->resize(520, 400);
        w->show();
        f.area()->setActiveSubWindow(s);
        return w;
    }
};

FlexGrid* Griglia(QWidget* padre, int righe, int colonne, const QString& nome = QStringLiteral("MSFlexGrid1"),
                  const QString& prefisso = QStringLiteral("r")) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(nome);
    g->setRows(righe);
    g->setCols(colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) g->setTextMatrix(r, c, QStringLiteral("%1%2c%3").arg(prefisso).arg(r).arg(c));
    return g;
}

QString Pdf(const QTemporaryDir& d, const char* nome) { return d.path() + QLatin1Char('/') + QString::fromLatin1(nome); }

}  // namespace

TEST(StampaFinestra, NessunaFinestraOControlloMancante) {
    Cornice c;
    {
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        EXPECT_TRUE(r.reg->di(Tipo::Testo).empty());
        EXPECT_TRUE(r.reg->di(Tipo::FineDocumento).empty());
    }
    // A board without its grid, a document without its text box.
    c.figlia(QStringLiteral("Form2"));
    {
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        EXPECT_TRUE(r.reg->di(Tipo::Testo).empty());
    }
    c.figlia(QStringLiteral("frmNotePad"));
    {
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        EXPECT_TRUE(r.reg->di(Tipo::Testo).empty());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(c.risposte.testi, QStringList(3, QStringLiteral("Errore: Nessuna Finestra da Stampare")));
}

// A printer that fails says so, and the job is cancelled.
TEST(StampaFinestra, StampanteCheNonRiesce) {
    struct Guasta : StampanteRegistrata {
        void fineDocumento() override { throw std::runtime_error("carta esaurita"); }
    };
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("Consecutivi"));
    Griglia(w, 3, 3);
    auto* g = new Guasta;
    Stampante st{std::unique_ptr<SuperficieStampa>(g)};
    StampaFinestraAttiva(&c.f, st);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.risposte.testi, QStringList{QStringLiteral("Errore di stampa: carta esaurita")});
    EXPECT_EQ(g->di(Tipo::AnnullaDocumento).size(), 1u);
}

TEST(StampaFinestra, GrigliaELaSuaTestata) {
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("TopAmbi"), QStringLiteral("Ambi Top per Ritardo"));
    Griglia(w, 4, 4);
    Registrata r;
    StampaFinestraAttiva(&c.f, r.st);
    // The heading: page number as a number item, the two rules, the agency, the caption.
    const QStringList t = r.reg->testi(1);
    ASSERT_GE(t.size(), 4);
    EXPECT_EQ(t[0], QStringLiteral("-Pagina: "));
    EXPECT_EQ(t[1], QStringLiteral(" 1 "));
    EXPECT_EQ(t[2], QStringLiteral("Ricevitoria Centrale"));
    EXPECT_EQ(t[3], QStringLiteral("**** Ambi Top per Ritardo ****"));
    const auto caption = r.testo(QStringLiteral("**** Ambi Top per Ritardo ****"));
    EXPECT_EQ(caption->x1, 1000);
    EXPECT_EQ(caption->carattere, (CarattereStampa{QStringLiteral("Verdana"), 10, true, false}));
    const auto regole = r.reg->di(Tipo::Linea);
    ASSERT_EQ(regole.size(), 2u);
    for (const auto& l : regole) {
        EXPECT_EQ(l.spessore, 2);
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.y1, l.y2);
    }
    EXPECT_EQ(r.testo(QStringLiteral("Ricevitoria Centrale"))->carattere.punti, 14);
    // The top lists step 700 after every column; even columns bold.
    for (int col = 0; col < 4; ++col) {
        const auto* cella = r.testo(QStringLiteral("r2c%1").arg(col));
        ASSERT_NE(cella, nullptr);
        EXPECT_EQ(cella->x1, 700 * col);
        EXPECT_EQ(cella->carattere.grassetto, col % 2 == 0);
    }
    // One job, ended.
    EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    EXPECT_TRUE(r.reg->di(Tipo::AnnullaDocumento).empty());
}

TEST(StampaFinestra, LaSerieInOrizzontaleLeAltreInVerticale) {
    for (const char* nome : {"Ricerca2", "Consecutivi", "TabellaUtente", "SuperTabellone"}) {
        Cornice c;
        Griglia(c.figlia(QString::fromLatin1(nome)), 2, 2);
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        const auto o = r.reg->di(Tipo::Orientamento);
        ASSERT_FALSE(o.empty()) << nome;
        EXPECT_EQ(o.front().orientamento,
                  QString::fromLatin1(nome) == QLatin1String("Ricerca2") ? Orientamento::Orizzontale : Orientamento::Verticale)
            << nome;
        EXPECT_TRUE(r.testo(QStringLiteral("r1c1"))) << nome;
    }
}

TEST(StampaFinestra, EstrazioneDellArchivio) {
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("Archivio"), QStringLiteral("Archivio Estrazioni"));
    FlexGrid* g = Griglia(w, 12, 7);
    for (int col = 1; col <= 5; ++col) g->setTextMatrix(0, col, QStringLiteral("ven   21/08/2026"));
    QComboBox* liste[3];
    for (int i = 0; i < 3; ++i) {
        liste[i] = new QComboBox(g);
        liste[i]->setObjectName(QStringLiteral("Combo2"));  // item i of the array of date lists
        liste[i]->setProperty("indice", i);
    }
    {
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        const auto* data = r.testo(QStringLiteral("Estrazione del : ven   21/08/2026"));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->x1, 2000);
        EXPECT_EQ(data->carattere.punti, 12);
        EXPECT_EQ(r.reg->pagine(), 1);
        // Rows 1 to 11, columns 0 to 5 at x 500, 2500, 3500 ...; row 0 and column 6 not printed.
        for (int riga = 1; riga < 12; ++riga)
            for (int col = 0; col < 6; ++col) {
                const auto* cella = r.testo(QStringLiteral("r%1c%2").arg(riga).arg(col));
                ASSERT_NE(cella, nullptr) << riga << "," << col;
                EXPECT_EQ(cella->x1, col == 0 ? 500 : 2500 + 1000 * (col - 1));
            }
        EXPECT_FALSE(r.testo(QStringLiteral("r1c6")));
        EXPECT_FALSE(r.testo(QStringLiteral("r0c0")));
    }
    // During an entry the date comes from the three lists.
    for (int col = 1; col <= 5; ++col) g->setTextMatrix(0, col, QString());
    liste[0]->addItem(QStringLiteral("22"));
    liste[1]->addItem(QStringLiteral("08"));
    liste[2]->addItem(QStringLiteral("2026"));
    Registrata r;
    StampaFinestraAttiva(&c.f, r.st);
    EXPECT_TRUE(r.testo(QStringLiteral("Estrazione del : sab   22/08/2026")));
}

TEST(StampaFinestra, Contabilita) {
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("Contabilita"), QStringLiteral("Contabilità"));
    FlexGrid* g = Griglia(w, 1, 5);
    {
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        EXPECT_TRUE(r.reg->di(Tipo::Testo).empty());
        EXPECT_EQ(r.reg->di(Tipo::AnnullaDocumento).size(), 1u);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.risposte.testi, QStringList{QStringLiteral("Nessun dato da stampare")});
    }
    // 51 entries: the heading row and fifty rows on page 1, row 50 opens page 2.
    delete g;
    Griglia(w, 52, 5);
    Registrata r;
    StampaFinestraAttiva(&c.f, r.st);
    EXPECT_EQ(r.reg->pagine(), 2);
    EXPECT_EQ(r.testo(QStringLiteral("r49c0"))->pagina, 1);
    EXPECT_EQ(r.testo(QStringLiteral("r50c0"))->pagina, 2);
    EXPECT_EQ(r.reg->testi(2).value(1), QStringLiteral(" 2 "));
    // Page 2 goes on with row 50 under the page heading: the column headings are not repeated.
    EXPECT_EQ(r.reg->testi(2).value(4), QStringLiteral("r50c0"));
    EXPECT_EQ(r.testi(QStringLiteral("r0c1")).size(), 1u);
    for (int col = 0; col < 5; ++col) {
        const auto* cella = r.testo(QStringLiteral("r3c%1").arg(col));
        EXPECT_EQ(cella->x1, 1000 + 1300 * col);
        EXPECT_EQ(cella->carattere, (CarattereStampa{QStringLiteral("Verdana"), 10, false, false}));
    }
}

// A board as the windows fill it: over each block of columns (between two bars) its wheel
// name, merged, and the positions; then in column 0 the row's label and in every other cell
// `cella`.
FlexGrid* GrigliaTabellone(QWidget* padre, int righe, int colonne, int blocco, const QString& cella) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(QStringLiteral("MSFlexGrid1"));
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(2);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    const QStringList ruote{QStringLiteral("Bari"), QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
                            QStringLiteral("Genova"), QStringLiteral("Milano"), QStringLiteral("Napoli"),
                            QStringLiteral("Palermo"), QStringLiteral("Roma"), QStringLiteral("Torino"),
                            QStringLiteral("Venezia")};
    for (int c = 1; c < colonne; ++c) {
        g->setTextMatrix(0, c, ruote.value((c - 1) / blocco));
        g->setTextMatrix(1, c, QString::number((c - 1) % blocco + 1));
    }
    for (int r = 2; r < righe; ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("R%1").arg(r));
        for (int c = 1; c < colonne; ++c) g->setTextMatrix(r, c, cella);
    }
    g->setRedraw(true);
    return g;
}

// The x of every text `testo` on the line of `riga` (a text of that line).
std::vector<double> SullaRiga(const Registrata& r, const QString& riga, const QString& testo) {
    std::vector<double> x;
    const auto* op = r.testo(riga);
    if (!op) return x;
    for (const auto& t : r.testi(testo))
        if (t.pagina == op->pagina && t.y1 == op->y1) x.push_back(t.x1);
    return x;
}

// The board printouts on the recording printer (7 points: a character 84 twips wide): every
// cell at the place the layout gives it, the wheel line "BA" to "VE" at 980 and every 990
// further on the first page only, the 100-twip gap before row 1 of the analytic board, ninety
// grid rows to a page, or fewer where their lines, a line of their font apart, fill it, and
// the next page under the page heading alone; a value the grid
// shows merged down a column prints on each of its rows, a caption merged across a block
// once, from its first cell.
TEST(StampaFinestra, Tabelloni) {
    const QStringList sigle{QStringLiteral("BA"), QStringLiteral("CA"), QStringLiteral("FI"), QStringLiteral("GE"),
                            QStringLiteral("MI"), QStringLiteral("NA"), QStringLiteral("PA"), QStringLiteral("RO"),
                            QStringLiteral("TO"), QStringLiteral("VE")};
    {
        Cornice c;
        FlexGrid* g = GrigliaTabellone(c.figlia(QStringLiteral("Tabellone")), 91, 11, 5, QStringLiteral("7"));
        // Every column one merged run of equal values, as the boards show them.
        for (int col = 1; col < 11; ++col) g->setMergeCol(col, true);
        g->setRedraw(true);
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        EXPECT_EQ(r.reg->pagine(), 2);
        EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList());
        for (int w = 0; w < 10; ++w) {
            const auto nome = r.testi(sigle[w]);
            ASSERT_EQ(nome.size(), 1u) << w << " " << r.reg->testi(1).mid(0, 20).join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(nome[0].x1, 980 + 990 * w) << w;
            EXPECT_EQ(nome[0].pagina, 1);
            EXPECT_EQ(nome[0].carattere, (CarattereStampa{QStringLiteral("Small Fonts"), 7, false, false}));
        }
        // The rows one line (7 points: 168 twips) apart, never closer: the first page ends
        // with the last row whose line fits it, before the layout's ninety rows; the next
        // page goes on with the next row.
        const QStringList seconda = r.reg->testi(2);
        ASSERT_GE(seconda.size(), 5);
        const int prima2 = seconda[4].mid(1).toInt();
        ASSERT_GT(prima2, 2) << seconda[4].toStdString();
        EXPECT_LT(prima2, 90);
        for (int riga = 3; riga < prima2; ++riga)
            EXPECT_NEAR(r.testo(QStringLiteral("R%1").arg(riga))->y1 - r.testo(QStringLiteral("R%1").arg(riga - 1))->y1, 168, 0.01) << riga;
        const double yUltima = r.testo(QStringLiteral("R%1").arg(prima2 - 1))->y1;
        EXPECT_EQ(r.testo(QStringLiteral("R%1").arg(prima2 - 1))->pagina, 1);
        EXPECT_LE(yUltima + 168, 16121 + 0.01);
        EXPECT_GT(yUltima + 2 * 168, 16121);
        EXPECT_EQ(SullaRiga(r, QStringLiteral("R5"), QStringLiteral("7")),
                  (std::vector<double>{630, 795, 960, 1125, 1290, 1620, 1785, 1950, 2115, 2280}));
        EXPECT_EQ(SullaRiga(r, seconda[4], QStringLiteral("7")), SullaRiga(r, QStringLiteral("R5"), QStringLiteral("7")));
        EXPECT_EQ(SullaRiga(r, QStringLiteral("R5"), QStringLiteral("|")), (std::vector<double>{1455, 2445}));
        // Every row its own cells: ten a row, rows 2 to 90.
        EXPECT_EQ(r.testi(QStringLiteral("7")).size(), 89u * 10);
        // The wheel names of row 0, once each, from the first cell of their block.
        for (const auto& [nome, x] : {std::pair{"Bari", 630}, std::pair{"Cagliari", 1620}}) {
            const auto t = r.testi(QString::fromLatin1(nome));
            ASSERT_EQ(t.size(), 1u) << nome;
            EXPECT_EQ(t[0].x1, x) << nome;
        }
        const double y0 = r.testo(QStringLiteral("Bari"))->y1, y1 = r.testi(QStringLiteral("1"))[0].y1,
                     y2 = r.testo(QStringLiteral("R2"))->y1;
        EXPECT_NEAR((y1 - y0) - (y2 - y1), 100, 0.01);
        // Page 2: the page heading, then the next row; no wheel line, no column headings.
        EXPECT_EQ(seconda[3], QStringLiteral("**** Finestra di prova ****"));
        EXPECT_EQ(r.testi(QStringLiteral("1")).size(), 2u);  // the position over Bari's and Cagliari's first column
    }

    // Two-digit numbers a little wider than the step (168 twips on the recording printer,
    // over 165): each would print over the next column, which moves right to a blank after
    // it; the board, then wider than the page, goes on in blocks of whole groups of columns,
    // in its own font and never past the page's edge.
    {
        Cornice c;
        GrigliaTabellone(c.figlia(QStringLiteral("Tabellone")), 30, 51, 5, QStringLiteral("88"));
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        // No number over another; a number may run into the bar after it (3 twips here),
        // which stands where its block puts it.
        QStringList sovrapposti = qntestui::TestiSovrapposti(*r.reg);
        sovrapposti.removeIf([](const QString& t) { return t == QStringLiteral("88 | |"); });
        EXPECT_EQ(sovrapposti, QStringList());
        EXPECT_GT(r.reg->pagine(), 1);
        for (const auto& op : r.reg->di(Tipo::Testo)) {
            EXPECT_LE(op.x1 + op.testo.size() * op.carattere.punti * 12, 10466 + 0.01) << op.testo.toStdString();
            if (op.testo == QStringLiteral("88")) {
                EXPECT_EQ(op.carattere.punti, 7);
            }
        }
        EXPECT_EQ(r.testi(QStringLiteral("88")).size(), 28u * 50);
        const std::vector<double> x = SullaRiga(r, QStringLiteral("R5"), QStringLiteral("88"));
        ASSERT_GE(x.size(), 5u);
        EXPECT_EQ(x[0], 630);
        for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(x[k] - x[k - 1], 168 + 84) << k;
        for (const QString& s : sigle) EXPECT_EQ(r.testi(s).size(), 1u) << s.toStdString();
    }

    // Form2: no bar after the last column even when it is a multiple of 3; no gap; the
    // columns at their places; equal values of a column on each of their rows.
    Cornice c2;
    FlexGrid* g2 = GrigliaTabellone(c2.figlia(QStringLiteral("Form2")), 90, 7, 3, QStringLiteral("7"));
    g2->setMergeCol(2, true);
    g2->setRedraw(true);
    Registrata r2;
    StampaFinestraAttiva(&c2.f, r2.st);
    EXPECT_EQ(r2.reg->pagine(), 2);  // ninety rows a line apart fill more than a page
    EXPECT_EQ(qntestui::TestiSovrapposti(*r2.reg), QStringList());
    EXPECT_EQ(SullaRiga(r2, QStringLiteral("R7"), QStringLiteral("7")), (std::vector<double>{800, 1050, 1300, 1750, 2000, 2250}));
    EXPECT_EQ(SullaRiga(r2, QStringLiteral("R7"), QStringLiteral("|")), (std::vector<double>{1500}));
    EXPECT_EQ(r2.testi(QStringLiteral("7")).size(), 88u * 6);
    for (int w = 0; w < 10; ++w) {
        const auto nome = r2.testi(sigle[w]);
        ASSERT_EQ(nome.size(), 1u) << w;
        EXPECT_EQ(nome[0].x1, 980 + 950 * w) << w;
    }
    const double a0 = r2.testo(QStringLiteral("Bari"))->y1, a1 = r2.testi(QStringLiteral("1"))[0].y1,
                 a2 = r2.testo(QStringLiteral("R2"))->y1;
    EXPECT_NEAR(a1 - a0, a2 - a1, 0.01);
    // Every row stays on the page.
    for (const auto& op : r2.reg->di(Tipo::Testo)) EXPECT_LE(op.y1 + 7 * 24, 16121 + 0.01) << op.testo.toStdString();

    // The hexagonal sextuples print as the symmetric triples: column 1 at 1000.
    for (const char* nome : {"TerzineSim", "SestineEsagonali", "CinquinePentagonali"}) {
        Cornice c3;
        GrigliaTabellone(c3.figlia(QString::fromLatin1(nome)), 3, 4, 3, QStringLiteral("7"));
        Registrata r3;
        StampaFinestraAttiva(&c3.f, r3.st);
        EXPECT_EQ(SullaRiga(r3, QStringLiteral("R2"), QStringLiteral("7")), (std::vector<double>{1000, 1250, 1500})) << nome;
    }
}

// A board printout leaves the grid's current cell on the last cell it printed, the last
// column of the last row, while the board stays scrolled where the user had it.
TEST(StampaFinestra, TabelloniFinisconoSullUltimaCella) {
    for (const char* nome : {"Tabellone", "ArchivioEsteso", "Form2", "TerzineSim"}) {
        SCOPED_TRACE(nome);
        Cornice c;
        FlexGrid* g = GrigliaTabellone(c.figlia(QString::fromLatin1(nome)), 120, 16, 5, QStringLiteral("7"));
        g->resize(300, 200);
        g->setCurrentCell(4, 2);
        ASSERT_EQ(g->row(), 4);
        const int verticale = g->verticalScrollBar()->value(), orizzontale = g->horizontalScrollBar()->value();
        Registrata r;
        StampaFinestraAttiva(&c.f, r.st);
        ASSERT_GT(r.reg->pagine(), 0);
        EXPECT_EQ(g->row(), 119);
        EXPECT_EQ(g->col(), 15);
        EXPECT_EQ(g->verticalScrollBar()->value(), verticale);
        EXPECT_EQ(g->horizontalScrollBar()->value(), orizzontale);
    }
}

TEST(StampaFinestra, TreGriglieEProspetto) {
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("Top10inambo"), QStringLiteral("Estratti Top in Ambo"));
    Griglia(w, 11, 3, QStringLiteral("MSFlexGrid1"), QStringLiteral("a"));
    Griglia(w, 30, 4, QStringLiteral("MSFlexGrid2"), QStringLiteral("b"));
    Griglia(w, 30, 4, QStringLiteral("MSFlexGrid3"), QStringLiteral("d"));
    Registrata r;
    StampaFinestraAttiva(&c.f, r.st);
    // Every cell once, in the grid printout's columns, one heading a page.
    for (const char* p : {"a", "b", "d"})
        EXPECT_EQ(r.testi(QLatin1String(p) + QStringLiteral("5c1")).size(), 1u) << p;
    EXPECT_EQ(r.testo(QStringLiteral("b5c1"))->x1, 1500);
    EXPECT_EQ(r.reg->pagine(), 2);  // 11 + 1 + 30 + 1 + 30 grid lines
    EXPECT_EQ(r.testi(QStringLiteral("**** Estratti Top in Ambo ****")).size(), 2u);
    // Page 2 starts inside the third grid, at its row 17 (line 60), under the page heading
    // alone: no grid's heading row again.
    for (const char* testata : {"a0c1", "b0c1", "d0c1"}) EXPECT_EQ(r.testi(QString::fromLatin1(testata)).size(), 1u) << testata;
    EXPECT_EQ(r.testo(QStringLiteral("d16c0"))->pagina, 1);
    EXPECT_EQ(r.testo(QStringLiteral("d17c0"))->pagina, 2);
    EXPECT_EQ(r.reg->testi(2).value(4), QStringLiteral("d17c0"));

    // The pairs delayed a hundred draws: one line per column, 8 points, a new page at 46.
    Cornice c2;
    QWidget* p = c2.figlia(QStringLiteral("ProspettoElementi"), QStringLiteral("Ambi Centenari"));
    auto* g = new FlexGrid(p);
    g->setObjectName(QStringLiteral("MSFlexGrid1"));
    g->setRows(4);
    g->setCols(50);
    g->setTextMatrix(1, 5, QStringLiteral("12"));
    g->setTextMatrix(3, 5, QStringLiteral("40"));
    Registrata r2;
    StampaFinestraAttiva(&c2.f, r2.st);
    const auto* riga = r2.testo(QStringLiteral("(5)  12/40/"));
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(riga->carattere.punti, 8);
    EXPECT_EQ(riga->x1, 0);
    EXPECT_EQ(r2.testo(QStringLiteral("(45)  "))->pagina, 1);
    EXPECT_EQ(r2.testo(QStringLiteral("(46)  "))->pagina, 2);
}

TEST(StampaFinestra, Documento) {
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("frmNotePad"), QStringLiteral("/tmp/NOTE.TXT"));
    auto* testo = new QPlainTextEdit(w);
    testo->setObjectName(QStringLiteral("text1"));
    QStringList righe;
    for (int i = 1; i <= 300; ++i) righe << QStringLiteral("Riga numero %1").arg(i);
    righe << QString(400, QLatin1Char('x'));  // longer than the page is wide
    righe << QStringLiteral("Ultima riga");
    testo->setPlainText(righe.join(QLatin1Char('\n')));
    Registrata r;
    StampaFinestraAttiva(&c.f, r.st);
    EXPECT_GT(r.reg->pagine(), 3);
    EXPECT_TRUE(r.testo(QStringLiteral("Riga numero 300")));
    EXPECT_TRUE(r.testo(QStringLiteral("Ultima riga")));
    for (int p = 1; p <= r.reg->pagine(); ++p) EXPECT_EQ(r.reg->testi(p).value(3), QStringLiteral("**** /tmp/NOTE.TXT ****"));
    // Nothing runs off the page, and the long line is wrapped, not cut.
    int x = 0;
    for (const auto& op : r.reg->di(Tipo::Testo)) {
        EXPECT_LE(op.x1 + op.testo.size() * op.carattere.punti * 12, 10466 + 0.01) << op.testo.toStdString();
        EXPECT_LE(op.y1 + op.carattere.punti * 24, 16121 + 0.01) << op.testo.toStdString();
        if (op.testo.startsWith(QLatin1Char('x'))) x += static_cast<int>(op.testo.size());
    }
    EXPECT_EQ(x, 400);
}

// A printed text with no blank where it must break is broken inside the word, in every
// printout that wraps: a note of the account of plays as long as the window stores (50 "X",
// 50 "Y", 25 "Z", no blank), a line of a text document, a line of a listing's heading (a
// label, then the word). Read back from the PDF file, every character is on the paper, in
// order, and no piece runs past the page's edge.
TEST(StampaFinestra, ParolaSenzaSpaziSpezzataSullaCarta) {
    const QString parola = QString(50, QLatin1Char('X')) + QString(50, QLatin1Char('Y')) + QString(25, QLatin1Char('Z'));
    QTemporaryDir d;
    // QN_TIENI_PDF=1 keeps the files, to look at them.
    d.setAutoRemove(qEnvironmentVariableIsEmpty("QN_TIENI_PDF"));
    if (!d.autoRemove()) std::cout << "[ PDF ] " << d.path().toStdString() << std::endl;
    struct Caso {
        const char* nome;
        std::function<void(Cornice&, Stampante&)> stampa;
    };
    const Caso casi[] = {
        {"conto",
         [&](Cornice& c, Stampante& st) {
             FlexGrid* g = Griglia(c.figlia(QStringLiteral("Contabilita"), QStringLiteral("Contabilità")), 2, 5);
             g->setTextMatrix(1, 4, parola);
             StampaFinestraAttiva(&c.f, st);
         }},
        {"documento",
         [&](Cornice& c, Stampante& st) {
             auto* testo = new QPlainTextEdit(c.figlia(QStringLiteral("frmNotePad"), QStringLiteral("NOTE.TXT")));
             testo->setObjectName(QStringLiteral("text1"));
             testo->setPlainText(QStringLiteral("Prima riga\n") + parola);
             StampaFinestraAttiva(&c.f, st);
         }},
        {"intestazione di un elenco",
         [&](Cornice&, Stampante& st) {
             qn::IntestazioneElenco i;
             i.sopra = {"Elementi: " + parola.toStdString()};
             StampaIntestazioneElenco(st, i, CarattereStampa{QStringLiteral("Verdana"), 12, true, false});
             st.EndDoc();
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Cornice c;
        const QString pdf = d.filePath(QString::fromLatin1(caso.nome) + QStringLiteral(".pdf"));
        auto st = Stampante::Pdf(pdf);
        caso.stampa(c, *st);
        // The right edge of the printable area, in points: the quarter-inch margin, then the
        // area's width (20 twips a point).
        const double destra = 18 + st->ScaleWidth() / 20;
        EXPECT_TRUE(c.risposte.testi.isEmpty()) << c.risposte.testi.join(QLatin1Char('|')).toStdString();
        QString letta;
        const std::vector<qntestui::ParolaPdf> parole = qntestui::ParolePdf(pdf);
        for (const auto& linea : qntestui::LineePdf(parole))
            for (const qntestui::ParolaPdf* p : linea)
                if (p->testo.contains(QRegularExpression(QStringLiteral("^[XYZ]+$")))) {
                    letta += p->testo;
                    EXPECT_LE(p->box.right(), destra + 0.5) << p->testo.toStdString();
                }
        EXPECT_EQ(letta.toStdString(), parola.toStdString());
    }
}

// Any other window prints its own image, without heading.
TEST(StampaFinestra, Immagine) {
    Cornice c2;
    QWidget* s = c2.figlia(QStringLiteral("Serie"));
    new QLabel(QStringLiteral("Serie di prova"), s);
    Registrata r2;
    StampaFinestraAttiva(&c2.f, r2.st);
    EXPECT_TRUE(r2.reg->di(Tipo::Testo).empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(c2.risposte.testi.isEmpty()) << c2.risposte.testi.join(QLatin1Char('|')).toStdString();
    const auto img = r2.reg->di(Tipo::Immagine);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].dimensioneImmagine, s->size());
    EXPECT_EQ(r2.reg->di(Tipo::FineDocumento).size(), 1u);
}

// The print command (the toolbar's "stampa", on for every window) and a window's own grid
// "Stampa" button go straight to the default printer: no print dialog, the printout in the default
// printer's file.
TEST(StampaFinestra, SullaStampantePredefinitaSenzaDialogo) {
    QTemporaryDir d;
    struct Caso {
        const char* come;
        const char* finestra;
        bool pulsanteDellaFinestra;  // the window's own "Stampa" (StampaGrid), else the print command
        const char* testo;           // a text of the printout, or nullptr for a window's image
    };
    const Caso casi[] = {
        {"griglia dal comando di stampa", "Consecutivi", false, "r2c1"},
        {"immagine dal comando di stampa", "Serie", false, nullptr},
        {"griglia dal pulsante della finestra", "Lunghette", true, "r2c1"},
    };
    int k = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.come);
        Cornice c;
        QWidget* w = c.figlia(QString::fromLatin1(caso.finestra), QStringLiteral("Titolo di prova"));
        FlexGrid* g = Griglia(w, 3, 3);
        const QString pdf = d.path() + QStringLiteral("/predefinita%1.pdf").arg(k++);
        QAction* stampa = c.f.menuPrincipale()->pulsante(QStringLiteral("stampa"));
        ASSERT_NE(stampa, nullptr);
        const int dialoghi = qntestui::StampaSullaPredefinita(pdf, [&] {
            if (caso.pulsanteDellaFinestra)
                StampaGrid(w, *g);
            else
                stampa->trigger();
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(dialoghi, 0);
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(PaginePdf(pdf), 1);
        if (caso.testo) {
            EXPECT_TRUE(TestoPdf(pdf).contains(QStringLiteral("**** Titolo di prova ****")));
            EXPECT_TRUE(TestoPdf(pdf).contains(QString::fromLatin1(caso.testo)));
        } else {
            EXPECT_EQ(ImmaginiPdf(pdf), 1);
        }
        EXPECT_TRUE(c.risposte.testi.isEmpty()) << c.risposte.testi.join(QLatin1Char('|')).toStdString();
    }
}

// The account of plays with no entry says "Nessun dato da stampare" before any printer is
// chosen: on a system without a default printer no print dialog comes up for it.
TEST(StampaFinestra, ContoVuotoPrimaDellaStampante) {
    Cornice c;
    Griglia(c.figlia(QStringLiteral("Contabilita"), QStringLiteral("Contabilità")), 1, 5);
    int dialoghi = 0;
    Stampante::SostituisciPredefinita([](QWidget*) { return std::unique_ptr<Stampante>(); });
    Stampante::SostituisciScelta([&](QWidget*) {
        ++dialoghi;
        return std::unique_ptr<Stampante>();  // the dialog cancelled
    });
    c.f.menuPrincipale()->pulsante(QStringLiteral("stampa"))->trigger();
    QCoreApplication::processEvents();
    Stampante::SostituisciScelta({});
    Stampante::SostituisciPredefinita({});
    EXPECT_EQ(dialoghi, 0);
    EXPECT_EQ(c.risposte.testi, QStringList{QStringLiteral("Nessun dato da stampare")});
}

// Into PDF files: the pages and texts a reader of the file sees.
TEST(StampaFinestra, FilePdf) {
    QTemporaryDir d;
    struct Caso {
        const char* nome;
        int righe, colonne;
        int pagine;
    } casi[] = {
        // A board page under the page heading and the wheel line holds 88 grid rows a line of
        // 7 points apart, not the layout's ninety, which would stand closer.
        {"Consecutivi", 60, 5, 1}, {"Consecutivi", 61, 5, 2}, {"Tabellone", 88, 51, 1},
        {"Tabellone", 89, 51, 2},  {"Contabilita", 52, 5, 2},
    };
    int k = 0;
    for (const auto& caso : casi) {
        Cornice c;
        FlexGrid* g = Griglia(c.figlia(QString::fromLatin1(caso.nome), QStringLiteral("Titolo %1").arg(caso.nome)), caso.righe,
                              caso.colonne);
        // A board's cells hold one or two characters, as its steps of 165 twips do.
        if (QLatin1String(caso.nome) == QLatin1String("Tabellone"))
            for (int r = 0; r < caso.righe; ++r)
                for (int col = 1; col < caso.colonne; ++col) g->setTextMatrix(r, col, QStringLiteral("7"));
        const QString pdf = d.path() + QStringLiteral("/s%1.pdf").arg(k++);
        auto st = Stampante::Pdf(pdf);
        StampaFinestraAttiva(&c.f, *st);
        EXPECT_EQ(PaginePdf(pdf), caso.pagine) << caso.nome << " " << caso.righe;
        const QString testo = TestoPdf(pdf);
        EXPECT_TRUE(testo.contains(QStringLiteral("**** Titolo %1 ****").arg(caso.nome))) << caso.nome;
        EXPECT_TRUE(testo.contains(QStringLiteral("Ricevitoria Centrale"))) << caso.nome;
        EXPECT_TRUE(testo.contains(QStringLiteral("r%1c0").arg(caso.righe - 1))) << caso.nome;
        EXPECT_TRUE(TestoPdf(pdf, caso.pagine).contains(QStringLiteral("-Pagina: %1").arg(caso.pagine))) << caso.nome;
    }

    // A document of a few hundred lines: its last line is there.
    Cornice c;
    QWidget* w = c.figlia(QStringLiteral("frmNotePad"), QStringLiteral("SenzaNome:1"));
    auto* testo = new QPlainTextEdit(w);
    testo->setObjectName(QStringLiteral("text1"));
    QStringList righe;
    for (int i = 1; i <= 400; ++i) righe << QStringLiteral("Riga %1 del documento").arg(i);
    testo->setPlainText(righe.join(QLatin1Char('\n')));
    const QString doc = Pdf(d, "doc.pdf");
    auto st = Stampante::Pdf(doc);
    StampaFinestraAttiva(&c.f, *st);
    EXPECT_GT(PaginePdf(doc), 4);
    EXPECT_TRUE(TestoPdf(doc).contains(QStringLiteral("Riga 400 del documento")));

    // The image of any other window: one picture, no text.
    Cornice c2;
    QWidget* s = c2.figlia(QStringLiteral("Cerchio"));
    new QLabel(QStringLiteral("Cerchio"), s);
    const QString img = Pdf(d, "img.pdf");
    auto st2 = Stampante::Pdf(img);
    StampaFinestraAttiva(&c2.f, *st2);
    EXPECT_EQ(PaginePdf(img), 1);
    EXPECT_EQ(ImmaginiPdf(img), 1);
    EXPECT_TRUE(TestoPdf(img).trimmed().isEmpty());
}

// Every window of the routing table that this build has, opened as its menu opens it on
// the bundled archive and printed to PDF: its heading and one of its cells are there.
TEST(StampaFinestra, FinestreVereDellaTabella) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    // A user table in the menu and the series window by name, so that they open too.
    ASSERT_TRUE(qntestui::ScriviTabellaUtenteDiProva(cartella.path()));
    ASSERT_TRUE(qntestui::ScriviContabilitaDiProva(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f.MDIForm_Load());
    f.show();
    QTemporaryDir d;
    // QN_TIENI_PDF=1 keeps the files, to look at them.
    d.setAutoRemove(qEnvironmentVariableIsEmpty("QN_TIENI_PDF"));
    QStringList stampate, mancanti;
    for (const qn::VoceInstradamento& v : qn::TabellaInstradamento()) {
        for (std::string_view n : v.nomi) {
            const QString nome = qs(n);
            QWidget* w = qntestui::ApriFinestraDiProva(&f, nome);
            if (!w) {
                mancanti << nome;
                continue;
            }
            if (auto* d = qobject_cast<frmNotePad*>(w)) {
                d->impostaTesto(QStringLiteral("Testo del documento di prova"));
                d->impostaModificata(false);  // closes without asking
            }
            QCoreApplication::processEvents();
            const QString pdf = d.path() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
            auto st = Stampante::Pdf(pdf);
            StampaFinestraAttiva(&f, *st);
            const QString testo = TestoPdf(pdf);
            EXPECT_TRUE(testo.contains(QStringLiteral("**** ") + w->windowTitle().simplified())) << nome.toStdString();
            QString cella;
            if (v.percorso == qn::PercorsoStampa::Documento) {
                cella = QStringLiteral("Testo del documento di prova");
            } else if (auto* g = w->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))) {
                for (int r = g->rows() - 1; r >= 1 && cella.isEmpty(); --r) cella = g->TextMatrix(r, 1).simplified();
            }
            if (!cella.isEmpty()) {
                EXPECT_TRUE(testo.contains(cella)) << nome.toStdString() << ": " << cella.toStdString();
            }
            stampate << nome;
            f.area()->closeAllSubWindows();
            QCoreApplication::processEvents();
        }
    }
    if (!d.autoRemove()) std::cout << "[ PDF in ] " << d.path().toStdString() << "\n";
    std::cout << "[ stampate ] " << stampate.join(QLatin1Char(' ')).toStdString() << "\n"
              << "[ non ancora in questa versione ] " << mancanti.join(QLatin1Char(' ')).toStdString() << std::endl;
    EXPECT_TRUE(stampate.contains(QStringLiteral("Archivio")));
    EXPECT_TRUE(stampate.contains(QStringLiteral("Form2")));
    EXPECT_TRUE(stampate.contains(QStringLiteral("TabellaUtente")));
    EXPECT_TRUE(stampate.contains(QStringLiteral("Ricerca2")));
    EXPECT_FALSE(risposte.testi.contains(MessaggioNessunaFinestraDaStampare)) << risposte.testi.join(QLatin1Char('|')).toStdString();
}

// Every window of the menus, printed by the print command into a PDF file and by each of
// its own "Stampa" buttons in sight (in each layout its print choices offer), and read back
// from the files' word boxes as a reader would: no word printed over another or touching
// it, no line closer to the next than its font's height, every text printed read back as
// its own words at its place and no word that is not one of the texts printed (two numbers
// or two headings that touch read as one word), nothing past the page's edge; and in the printout of a grid, board or account,
// every value under the headings of its own column and on the line of its own row, every
// caption over all of its columns, the row headings and the column headings on every page,
// a merged value halfway down the rows it spans. The windows that print their own image
// have no words to read.
class StampeLeggibili : public qntestui::ProvaGiroMenu {
protected:
    void TearDown() override {
        Stampante::SostituisciScelta({});
        Stampante::SostituisciPredefinita({});
        ProvaGiroMenu::TearDown();
    }
};

TEST_F(StampeLeggibili, OgniFinestraStampaParoleSeparate) {
    QTemporaryDir d;
    d.setAutoRemove(qEnvironmentVariableIsEmpty("QN_TIENI_PDF"));
    int k = 0;
    // The printouts of one window: each file and the texts drawn into it.
    struct StampaLetta {
        QString pdf;
        QStringList testi;
        std::vector<qntestui::TestoDisegnato> disegnati;
    };
    std::deque<StampaLetta> stampe;
    QString nome;
    auto nuovaStampa = [&]() -> std::unique_ptr<Stampante> {
        stampe.push_back({d.path() + QStringLiteral("/%1_%2.pdf").arg(++k, 3, 10, QLatin1Char('0')).arg(nome), {}, {}});
        return std::make_unique<Stampante>(
            std::make_unique<qntestui::PdfConTesti>(stampe.back().pdf, &stampe.back().testi, &stampe.back().disegnati));
    };
    Stampante::SostituisciScelta([&](QWidget*) { return nuovaStampa(); });
    Stampante::SostituisciPredefinita([&](QWidget*) { return nuovaStampa(); });

    const QList<QAction*> voci = giro->voci();
    ASSERT_FALSE(voci.isEmpty());
    QStringList lette, griglieLette;
    for (QAction* a : voci) {
        const auto aperto = giro->scegli(a);
        for (const QPointer<QWidget>& w : aperto.finestre) {
            auto* s = qobject_cast<QMdiSubWindow*>(w.data());
            if (!s || !FinestraDi(s) || !f->area()->subWindowList().contains(s)) continue;
            QWidget* finestra = FinestraDi(s);
            nome = finestra->objectName();
            const std::string chi = (nome + QStringLiteral(" \"") + finestra->windowTitle() + QStringLiteral("\"")).toStdString();
            stampe.clear();
            // The grid the print command prints cell by cell, as it stood when printed.
            std::optional<qntestui::TabellaStampata> griglia;
            const qn::PercorsoStampa percorso = qn::InstradamentoStampa(nome.toStdString());
            {
                qntestui::RispondiMessaggi risposte;
                f->area()->setActiveSubWindow(s);
                QCoreApplication::processEvents();
                if (percorso == qn::PercorsoStampa::Griglia || percorso == qn::PercorsoStampa::Tabellone ||
                    percorso == qn::PercorsoStampa::Contabilita)
                    if (auto* g = finestra->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))) griglia = qntestui::TabellaDi(*g);
                auto st = nuovaStampa();
                StampaFinestraAttiva(f.get(), *st);
                QCoreApplication::processEvents();
                // The window's own print buttons in sight, in each layout of its print choices.
                auto premiStampa = [&] {
                    QList<QPointer<QAbstractButton>> pulsanti;
                    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) pulsanti << b;
                    for (const QPointer<QAbstractButton>& b : pulsanti) {
                        if (!b || !b->isVisible() || !b->isEnabled() || qobject_cast<QRadioButton*>(b.data()) ||
                            !b->text().remove(QLatin1Char('&')).trimmed().startsWith(QStringLiteral("Stampa")))
                            continue;
                        qntestui::CliccaComeUtente(b);
                        qntestui::AttendiFineLavoro();
                        QCoreApplication::processEvents();
                    }
                };
                premiStampa();
                QList<QPointer<QRadioButton>> scelte;
                for (QGroupBox* g : finestra->findChildren<QGroupBox*>())
                    if (g->title().contains(QStringLiteral("Stampa")))
                        for (QRadioButton* r : g->findChildren<QRadioButton*>()) scelte << r;
                for (const QPointer<QRadioButton>& r : scelte) {
                    if (!r || !r->isVisible() || !r->isEnabled() || r->isChecked()) continue;
                    qntestui::CliccaComeUtente(r);
                    QCoreApplication::processEvents();
                    premiStampa();
                }
            }
            for (std::size_t n = 0; n < stampe.size(); ++n) {
                const auto& [pdf, stampati, disegnati] = stampe[n];
                if (stampati.isEmpty() || !QFile::exists(pdf)) continue;  // an image, or nothing printed
                const std::string dove = chi + " " + pdf.toStdString();
                const qntestui::LetturaPdf l = qntestui::LeggiPdf(pdf, stampati, &disegnati);
                EXPECT_GT(l.parole, 0) << dove;
                EXPECT_EQ(l.sovrapposte.size(), 0) << dove << ": " << l.sovrapposte.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                EXPECT_EQ(l.nonStampate.size(), 0) << dove << ": " << l.nonStampate.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                EXPECT_EQ(l.fuoriPagina.size(), 0) << dove << ": " << l.fuoriPagina.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                EXPECT_EQ(l.accostate.size(), 0) << dove << ": " << l.accostate.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                EXPECT_EQ(l.ravvicinate.size(), 0) << dove << ": " << l.ravvicinate.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                EXPECT_EQ(l.nonLetti.size(), 0) << dove << ": " << l.nonLetti.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                const QStringList oltre = qntestui::TestiOltreIlMargine(disegnati);
                EXPECT_EQ(oltre.size(), 0) << dove << ": " << oltre.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                if (griglia && griglia->righeFisse > 0 && griglia->righe > griglia->righeFisse) {
                    bool letta = false;
                    const QStringList fuori = qntestui::ValoriFuoriIntestazione(disegnati, *griglia, &letta);
                    EXPECT_EQ(fuori.size(), 0) << dove << ": " << fuori.mid(0, 8).join(QStringLiteral("; ")).toStdString();
                    // The print command's own printout of the grid shows its headings.
                    if (n == 0) {
                        EXPECT_TRUE(letta) << dove;
                        griglieLette << nome;
                    }
                }
                lette << QFileInfo(pdf).baseName().mid(4);
            }
        }
        giro->chiudi(aperto);
    }
    Stampante::SostituisciScelta({});
    Stampante::SostituisciPredefinita({});
    if (!d.autoRemove()) std::cout << "[ PDF in ] " << d.path().toStdString() << "\n";
    std::cout << "[ lette ] " << lette.join(QLatin1Char(' ')).toStdString() << "\n"
              << "[ griglie lette ] " << griglieLette.join(QLatin1Char(' ')).toStdString() << std::endl;
    // The printouts the print command lays out itself are among them, and both layouts of the
    // draw range.
    for (const char* n : {"Tabellone", "ArchivioEsteso", "Lunghette", "TopAmbi", "Form2", "Archivio"})
        EXPECT_TRUE(lette.contains(QString::fromLatin1(n))) << n;
    EXPECT_GE(lette.count(QStringLiteral("StampaEstrazioni")), 2);
    for (const char* n : {"TopAmbi", "Tabellone"}) EXPECT_TRUE(griglieLette.contains(QString::fromLatin1(n))) << n;
}

}  // namespace QN_FILE_PROVA
