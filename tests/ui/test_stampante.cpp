#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Pdf.h"
#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "archive/ArchivioStampa.h"
#include "ui/archive/StampaEstrazioni.h"
#include "ui/widgets/Stampante.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::PaginePdf;
using qntestui::PosizionePdf;
using qntestui::TestoPdf;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// A printer that records, and the recording it writes to.
struct Registrata {
    StampanteRegistrata* reg = new StampanteRegistrata;
    Stampante st{std::unique_ptr<SuperficieStampa>(reg)};
};

// The main window on a fresh program folder, with `quante` draws left in the archive
// (0: all of them).
struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    qntestui::RispondiMessaggi risposte;

    explicit Programma(int quante = 0) {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        if (quante > 0) {
            QFile lotto(cartella.path() + QStringLiteral("/Archivio/Lotto.dat"));
            if (!lotto.resize(qint64(quante) * qn::DimensioneRecordEstrazione)) return;
            // The national wheel starts at draw 7440: a short archive has none.
            QFile nazionale(cartella.path() + QStringLiteral("/Archivio/Nazionale.dat"));
            if (!nazionale.resize(qint64(qMax(0, quante - 7439)) * qn::DimensioneRecordNazionale)) return;
        }
        f = CreaFinestraProgramma(cartella.path());
        if (!f->MDIForm_Load()) f.reset();
    }
};

}  // namespace

// The printer's current position: a printed line
// sends it to the start of the next line, a text printed on its line moves it right,
// lines, boxes and dots leave it on their end point.
TEST(Stampante, PosizioneCorrente) {
    Registrata r;
    Stampante& st = r.st;
    st.setFontName(QStringLiteral("Courier New"));
    st.setFontSize(10);
    EXPECT_EQ(st.TextHeight(), 240);
    EXPECT_EQ(st.TextHeight(QStringLiteral("a\nb")), 480);
    EXPECT_EQ(st.TextWidth(QStringLiteral("abcd")), 480);
    EXPECT_EQ(st.TextWidth(QStringLiteral("ab\r\nabcd")), 480);

    st.CurrentX = 700;
    st.CurrentY = 1000;
    st.Print(QStringLiteral("uno"));
    EXPECT_EQ(st.CurrentX, 0);
    EXPECT_EQ(st.CurrentY, 1240);
    st.Print();  // an empty line only moves down
    EXPECT_EQ(st.CurrentY, 1480);
    st.PrintSegue(QStringLiteral("ab"));
    EXPECT_EQ(st.CurrentX, 240);
    EXPECT_EQ(st.CurrentY, 1480);
    st.Print(QStringLiteral("cd\r\nef"));
    EXPECT_EQ(st.CurrentX, 0);
    EXPECT_EQ(st.CurrentY, 1960);
    st.Line(0, 2000, 5000, 2100);
    EXPECT_EQ(st.CurrentX, 5000);
    EXPECT_EQ(st.CurrentY, 2100);
    st.setDrawWidth(24);
    st.PSet(300, 400, Qt::black);
    EXPECT_EQ(st.CurrentX, 300);
    EXPECT_EQ(st.CurrentY, 400);
    st.Box(10, 20, 30, 40, true);
    EXPECT_EQ(st.CurrentX, 30);

    const auto testi = r.reg->di(Tipo::Testo);
    ASSERT_EQ(testi.size(), 4u);
    EXPECT_EQ(testi[0].testo, QStringLiteral("uno"));
    EXPECT_EQ(testi[0].x1, 700);
    EXPECT_EQ(testi[0].y1, 1000);
    EXPECT_EQ(testi[0].carattere.nome, QStringLiteral("Courier New"));
    EXPECT_EQ(testi[0].carattere.punti, 10);
    EXPECT_EQ((std::pair{testi[1].x1, testi[1].y1}), (std::pair{0.0, 1480.0}));
    EXPECT_EQ((std::pair{testi[2].x1, testi[2].y1}), (std::pair{240.0, 1480.0}));  // "cd" after "ab"
    EXPECT_EQ((std::pair{testi[3].x1, testi[3].y1}), (std::pair{0.0, 1720.0}));    // "ef" from the left edge
    const auto punti = r.reg->di(Tipo::Punto);
    ASSERT_EQ(punti.size(), 1u);
    EXPECT_EQ(punti[0].spessore, 24);
    ASSERT_EQ(r.reg->di(Tipo::Rettangolo).size(), 1u);
    EXPECT_TRUE(r.reg->di(Tipo::Rettangolo)[0].pieno);
}

// Pages: NewPage counts at once and brings the position home; a new page that nothing
// is drawn on never reaches the printer; EndDoc starts the count again.
// Columns of a table: a column that would start less than a blank (120 twips on the
// recording printer) after the widest text before it, or after a text over the columns
// before it, moves right to one blank after that text, with every column after it.
TEST(Stampante, ColonneSenzaSovrapposizioni) {
    using Campata = Stampante::Campata;
    struct Caso {
        const char* cosa;
        std::vector<double> posizioni, larghezze;
        std::vector<Campata> campate;
        std::vector<double> attese;
    } casi[] = {
        {"room enough", {0, 1500, 2000}, {600, 360, 240}, {}, {0, 1500, 2000}},
        {"exactly a blank", {0, 1500, 2000}, {600, 380, 240}, {}, {0, 1500, 2000}},
        {"touching", {0, 1500, 2000}, {600, 500, 240}, {}, {0, 1500, 2120}},
        {"over the next", {0, 165, 330, 495}, {240, 240, 240, 240}, {}, {0, 360, 720, 1080}},
        {"empty column", {0, 500, 1000}, {0, 600, 100}, {}, {0, 500, 1220}},
        {"heading over two columns", {0, 700, 1400}, {300, 300, 300}, {{0, 1, 1400}}, {0, 700, 1520}},
        {"heading narrower than its columns", {0, 700, 1400}, {300, 300, 300}, {{0, 1, 500}}, {0, 700, 1400}},
    };
    for (const Caso& c : casi) {
        Registrata r;
        EXPECT_EQ(r.st.ColonneSenzaSovrapposizioni(c.posizioni, c.larghezze, c.campate), c.attese) << c.cosa;
    }
}

TEST(Stampante, PagineEDocumento) {
    Registrata r;
    Stampante& st = r.st;
    EXPECT_EQ(st.Page(), 1);
    st.setOrientation(Orientamento::Orizzontale);
    EXPECT_EQ(st.ScaleWidth(), 16121);
    st.Print(QStringLiteral("a"));
    st.NewPage();
    EXPECT_EQ(st.Page(), 2);
    EXPECT_EQ(st.CurrentY, 0);
    st.Print(QStringLiteral("b"));
    st.NewPage();
    st.EndDoc();
    EXPECT_EQ(st.Page(), 1);
    EXPECT_EQ(r.reg->di(Tipo::NuovaPagina).size(), 1u);
    EXPECT_EQ(r.reg->testi(1), QStringList{QStringLiteral("a")});
    EXPECT_EQ(r.reg->testi(2), QStringList{QStringLiteral("b")});
    ASSERT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    st.Print(QStringLiteral("c"));
    st.KillDoc();
    EXPECT_EQ(r.reg->di(Tipo::AnnullaDocumento).size(), 1u);
}

// Into a PDF: the texts come out where asked, the orientation changes from the next
// page, a cancelled document leaves no file and an empty one writes nothing.
TEST(Stampante, Pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) non installato";
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("prova.pdf"));
    {
        auto st = Stampante::Pdf(percorso);
        st->setFontName(QStringLiteral("Courier New"));
        st->setFontSize(10);
        EXPECT_NEAR(st->ScaleWidth(), 11906 - 2 * 360, 10);  // A4 less a quarter inch each side
        EXPECT_GT(st->TextHeight(), 150);
        EXPECT_LT(st->TextHeight(), 350);
        st->Print(QStringLiteral("Prima riga"));
        st->CurrentX = 5000;
        st->Print(QStringLiteral("Spostata"));
        st->Line(0, st->CurrentY + 40, st->ScaleWidth(), st->CurrentY + 40);
        st->setOrientation(Orientamento::Orizzontale);
        st->NewPage();
        st->Print(QStringLiteral("Pagina %1").arg(st->Page()));
        st->NewPage();  // nothing drawn on it: no third page
        st->EndDoc();
    }
    ASSERT_TRUE(QFile::exists(percorso));
    const QString uno = TestoPdf(percorso, 1);
    EXPECT_TRUE(uno.contains(QStringLiteral("Prima riga"))) << uno.toStdString();
    EXPECT_TRUE(uno.contains(QStringLiteral("Spostata"))) << uno.toStdString();
    // 5000 twips from the printable area's left edge, itself a quarter inch in: 268 points.
    const QPointF spostata = PosizionePdf(percorso, QStringLiteral("Spostata"));
    EXPECT_NEAR(spostata.x(), 18 + 5000 / 20.0, 1.5);
    EXPECT_GT(spostata.y(), PosizionePdf(percorso, QStringLiteral("Prima")).y() + 5);
    EXPECT_TRUE(TestoPdf(percorso, 2).contains(QStringLiteral("Pagina 2")));
    EXPECT_EQ(PaginePdf(percorso), 2);

    const QString annullato = dir.filePath(QStringLiteral("annullato.pdf"));
    {
        auto st = Stampante::Pdf(annullato);
        st->Print(QStringLiteral("x"));
        st->KillDoc();
    }
    EXPECT_FALSE(QFile::exists(annullato));
    const QString vuoto = dir.filePath(QStringLiteral("vuoto.pdf"));
    Stampante::Pdf(vuoto)->EndDoc();
    EXPECT_FALSE(QFile::exists(vuoto));
}

// The boards' face, "Small Fonts" 7 points, where the system stands another face in for
// it: two-digit numbers in the boards' column step of 165 twips stand apart by a gap a
// reader sees, at least a quarter of a digit's width, and each reads back from the file as
// a word of its own; the printer measures the texts as wide as they print.
TEST(Stampante, NumeriDeiTabelloniSeparati) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) non installato";
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("tabellone.pdf"));
    // The widest digits and the narrowest, side by side.
    const QStringList numeri{QStringLiteral("81"), QStringLiteral("63"), QStringLiteral("87"), QStringLiteral("20"),
                             QStringLiteral("64"), QStringLiteral("00"), QStringLiteral("11"), QStringLiteral("88"),
                             QStringLiteral("90"), QStringLiteral("44"), QStringLiteral("17"), QStringLiteral("58")};
    double larghezzaStampa = 0;
    {
        auto st = Stampante::Pdf(percorso);
        st->setFontName(QStringLiteral("Small Fonts"));
        st->setFontSize(7);
        for (const QString& n : numeri) larghezzaStampa = std::max(larghezzaStampa, st->TextWidth(n));
        for (int k = 0; k < numeri.size(); ++k) {
            st->CurrentX = 630 + 165 * k;
            st->CurrentY = 1000;
            st->Print(numeri[k]);
        }
        st->EndDoc();
    }
    std::vector<qntestui::ParolaPdf> parole = qntestui::ParolePdf(percorso);
    std::sort(parole.begin(), parole.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    QStringList lette;
    for (const auto& p : parole) lette << p.testo;
    ASSERT_EQ(lette, numeri);
    double cifra = 0, larghezzaFile = 0;
    for (const auto& p : parole) {
        cifra = std::max(cifra, p.box.width() / 2);
        larghezzaFile = std::max(larghezzaFile, p.box.width() * 20);
    }
    EXPECT_NEAR(larghezzaStampa, larghezzaFile, 3);
    for (std::size_t k = 1; k < parole.size(); ++k) {
        const double spazio = parole[k].box.left() - parole[k - 1].box.right();
        EXPECT_GE(spazio, cifra / 4) << parole[k - 1].testo.toStdString() << " " << parole[k].testo.toStdString() << ": "
                                     << spazio * 20 << " twip tra i numeri, una cifra ne è larga " << cifra * 20;
    }
}

// Where a printout goes: into a file for a PDF and for a printer set to print into a
// file (each document would replace the one before there), else out of a printer.
TEST(Stampante, SuFile) {
    QTemporaryDir dir;
    auto suPrinter = [](const QString& file) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(file);
        return std::make_unique<Stampante>(std::make_unique<StampanteQt>(std::move(printer)));
    };
    struct Caso {
        const char* cosa;
        std::unique_ptr<Stampante> st;
        bool suFile;
    } casi[] = {
        {"PDF", Stampante::Pdf(dir.filePath(QStringLiteral("a.pdf"))), true},
        {"printer printing into a file", suPrinter(dir.filePath(QStringLiteral("b.pdf"))), true},
        {"printer", suPrinter(QString()), false},
        {"recording", std::make_unique<Stampante>(std::make_unique<StampanteRegistrata>()), false},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.st->SuFile(), c.suFile) << c.cosa;
}

// The printing window on the real archive: it opens on the last twelve draws in the
// single layout, the bars keep first <= last, and its printouts hold the draws.
TEST(StampaEstrazioni, FinestraEStampa) {
    Programma p;
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    auto* voce = f.menuPrincipale()->azione(QStringLiteral("mnustampaestrazioni"));
    ASSERT_NE(voce, nullptr);
    f.show();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1600, 1000);
    StampaEstrazioni* w = ApriStampaEstrazioni(&f);
    EXPECT_EQ(ApriStampaEstrazioni(&f), w);
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stampa Intervallo Estrazioni..."));

    const auto archivio = f.sessione().archivio();
    const int32_t n = archivio->quante();
    EXPECT_EQ(w->primo(), n - 11);
    EXPECT_EQ(w->ultimo(), n);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("12"));
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(w->Label3->text().toStdString(), std::string(qn::DescrizioneSingola));
    EXPECT_EQ(w->Label2->text().toStdString(), qn::TestoDataStampa(archivio->data(n)));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Option1[0]));
    EXPECT_EQ(w->Label3->text().toStdString(), std::string(qn::DescrizioneColonnare));

    // Each bar pushes the other along; the count never drops below 1.
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll2, 100));
    EXPECT_EQ(w->primo(), 100);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label1->text(), w->Label2->text());
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll1, 1));
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll2, 46));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("46"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("07/01/1871 sab"));
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll1, 200));
    EXPECT_EQ(w->ultimo(), 200);

    // Column layout of draws 1-46 on the recording printer: two pages, the texts and lines
    // the layout engine says, with the printer's own measures; the date and the ten wheels
    // of a row, each a blank after the one before, fit the page in a font a little smaller
    // than the heading's.
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll1, 1));
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll2, 46));
    {
        Registrata r;
        w->Colonnare(r.st);
        EXPECT_EQ(r.reg->pagine(), 2);
        ASSERT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
        qn::ParametriStampa par;
        par.altezzaRiga = 8 * 24;
        par.larghezzaPagina = 16121;
        const auto doc = qn::StampaColonnare(*archivio, 1, 46, par);
        std::vector<std::tuple<int, QString>> attesi, stampati;
        for (size_t k = 0; k < doc.pagine.size(); ++k)
            for (const auto& e : doc.pagine[k].elementi)
                if (!e.linea && e.testo.rfind("Pagina", 0) != 0 && e.y > 200)  // the date line varies
                    attesi.emplace_back(int(k + 1), QString::fromStdString(e.testo));
        for (const auto& op : r.reg->di(Tipo::Testo))
            if (!op.testo.startsWith(QStringLiteral("Pagina")) && op.y1 > 200)
                stampati.emplace_back(op.pagina, op.testo);
        EXPECT_EQ(stampati, attesi);
        const auto orientamenti = r.reg->di(Tipo::Orientamento);
        EXPECT_EQ(orientamenti.back().orientamento, Orientamento::Orizzontale);
        EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList());
        for (const auto& op : r.reg->di(Tipo::Testo)) {
            EXPECT_EQ(op.carattere.nome, QStringLiteral("Courier New"));
            EXPECT_LE(op.x1 + op.testo.size() * op.carattere.punti * 12, 16121 + 0.5) << op.testo.toStdString();
            if (op.testo.startsWith(QStringLiteral("Estrazioni dal")) || op.testo.startsWith(QStringLiteral("Pagina"))) {
                EXPECT_EQ(op.carattere.punti, 8);
            } else {
                EXPECT_LE(op.carattere.punti, 8);
                EXPECT_GE(op.carattere.punti, 7);
            }
        }
    }

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) non installato: stampa in PDF non verificata";
    QTemporaryDir dir;
    const QString colonnare = dir.filePath(QStringLiteral("colonnare.pdf"));
    w->Colonnare(*Stampante::Pdf(colonnare));
    EXPECT_EQ(PaginePdf(colonnare), 2);
    const QString p2 = TestoPdf(colonnare, 2);
    EXPECT_TRUE(p2.contains(QStringLiteral("Pagina: 2"))) << p2.toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("Estrazioni dal 07/01/1871 sab al "))) << p2.toStdString();
    EXPECT_TRUE(p2.contains(QString::fromStdString(qn::TestoDataBreve(archivio->data(46))))) << p2.toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("Venezia")));
    // Read back as a reader would: no word over another, none past the page's edge.
    {
        QStringList testi;
        const QString letto = dir.filePath(QStringLiteral("colonnare_letto.pdf"));
        Stampante st(std::make_unique<qntestui::PdfConTesti>(letto, &testi));
        w->Colonnare(st);
        const qntestui::LetturaPdf l = qntestui::LeggiPdf(letto, testi);
        EXPECT_GT(l.parole, 46 * 51);
        EXPECT_EQ(l.sovrapposte, QStringList());
        EXPECT_EQ(l.nonStampate, QStringList());
        EXPECT_EQ(l.fuoriPagina, QStringList());
    }

    // Single layout of the last four draws: every draw's heading and its Bari numbers.
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll2, n));
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll1, n - 3));
    const QString singola = dir.filePath(QStringLiteral("singola.pdf"));
    w->Singola(*Stampante::Pdf(singola));
    EXPECT_EQ(PaginePdf(singola), 1);
    const QString testo = TestoPdf(singola);
    for (int32_t i = n - 3; i <= n; ++i) {
        const auto& e = archivio->estrazione(i);
        const QString titolo = QStringLiteral("Estrazione del %1-%2-%3").arg(e.Giorno).arg(e.Mese).arg(e.Anno);
        EXPECT_TRUE(testo.contains(titolo)) << titolo.toStdString() << "\n" << testo.toStdString();
        std::string bari;
        for (int v : e.Numeri[0]) bari += qn::TestoNumeroStampa(v) + "  ";
        EXPECT_TRUE(testo.contains(QString::fromStdString(bari).simplified())) << bari;
    }

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce->isEnabled());
}

// An archive of fewer than twelve draws: the window opens on the first draw and
// prints the whole archive.
TEST(StampaEstrazioni, ArchivioPiccolo) {
    Programma p(5);
    ASSERT_TRUE(p.f);
    ASSERT_EQ(p.f->sessione().archivio()->quante(), 5);
    StampaEstrazioni* w = ApriStampaEstrazioni(p.f.get());
    EXPECT_EQ(w->primo(), 1);
    EXPECT_EQ(w->ultimo(), 5);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("5"));
    Registrata r;
    w->Singola(r.st);
    int intestazioni = 0;
    for (const QString& t : r.reg->testi()) intestazioni += t.startsWith(QStringLiteral("Estrazione del "));
    EXPECT_EQ(intestazioni, 5);
    p.f->area()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

}  // namespace QN_FILE_PROVA
