// The 10eLotto windows of the menu "&10eLotto" that need no archive: the payout table,
// and the 10eLotto ticket (its menu entries, marks, the printed dots on the recording
// printer and in PDF, the run of one ticket per developed column of "Sistemi Ridotti
// Lotto", and the printer's failures).

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextLayout>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "Pdf.h"
#include "Supporto.h"
#include "systems/Schedina.h"
#include "tenlotto/Prontuario10eLotto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/tenlotto/Prontuario10eLotto.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Stampante.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using Tipo = StampanteRegistrata::Tipo;

namespace {

struct Registrata {
    StampanteRegistrata* reg = new StampanteRegistrata;
    std::shared_ptr<Stampante> st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(reg));
};

// A printer that fails at its `guasto`-th dot.
class StampanteGuasta : public StampanteRegistrata {
public:
    int guasto = 1;
    void punto(double x, double y, int spessore, const QColor& colore) override {
        if (--guasto == 0) throw std::runtime_error("carta inceppata");
        StampanteRegistrata::punto(x, y, spessore, colore);
    }
};

// A printer that waits at the start of page `ferma` until it is let go.
class StampanteLenta : public StampanteRegistrata {
public:
    int ferma = 2;
    std::atomic<bool> arrivata{false};
    std::atomic<bool> vai{false};
    void nuovaPagina() override {
        StampanteRegistrata::nuovaPagina();
        if (pagine() == ferma) {
            arrivata = true;
            while (!vai) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

class ProntuarioESchedinaDieci : public qntestui::ProvaProgramma {
protected:
    ProntuarioESchedinaDieci() : ProvaProgramma(QMessageBox::Ok) {}

    QAction* Azione(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    QAction* VoceLotto() const { return Azione("mnuStampaSchedina"); }
    QAction* VoceDieci() const { return Azione("mnuSchedina10eLotto"); }
    FinestraSchedina* Schedina() const { return FinestraSchedina::Aperta(f_.get(), qn::Schedina10eLotto()); }
    qn::ModoStampaSchedina Modo() const { return ModoStampaSchedina(f_->sessione()); }

    // A click on the ticket at `unita` (ticket units), where the user's pointer lands: on
    // whole pixels.
    static void Segna(FinestraSchedina* s, QPointF unita) {
        const QPoint punto = s->Picture1->InPixel(unita).toPoint();
        ASSERT_TRUE(qntestui::RaggiuntoIn(s->Picture1, punto));
        QTest::mouseClick(s->Picture1, Qt::LeftButton, Qt::NoModifier, punto);
    }
    // The user drags a bar of the window.
    static void Trascina(QScrollBar* barra, int valore) { ASSERT_TRUE(qntestui::TrascinaBarra(barra, valore)) << valore; }

    // The user chooses "&10eLotto" / "Schedina".
    FinestraSchedina* Apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), VoceDieci()));
        QCoreApplication::processEvents();
        return Schedina();
    }

    // "Sistemi Ridotti Lotto" with `colonne` developed, and the print mode of the system.
    Condizionati* Sistema(const std::vector<std::vector<uint8_t>>& colonne) {
        Condizionati* c = ApriCondizionati(f_.get());
        c->Stato().colonne.Svuota();
        for (const auto& col : colonne) c->Stato().colonne.Accoda(col);
        c->Mostra();
        ImpostaModoStampaSchedina(f_->sessione(), qn::ModoStampaSchedina::Sistema);
        return c;
    }

    static qn::PuntoStampa Stampato(qn::SegnoSchedina s) { return qn::PosizioneStampa(s, 0, 0); }
    static qn::SegnoSchedina Posto(int n) { return *qn::PosizioneNumero(qn::Schedina10eLotto().griglia, n); }

    // The dots of page `pagina` (0: all), as (x, y) in twips.
    static std::vector<std::pair<double, double>> Punti(const StampanteRegistrata& r, int pagina = 0) {
        std::vector<std::pair<double, double>> v;
        for (const auto& op : r.operazioni)
            if (op.tipo == Tipo::Punto && (pagina == 0 || op.pagina == pagina)) v.emplace_back(op.x1, op.y1);
        return v;
    }
    static std::vector<std::pair<double, double>> Attesi(const std::vector<qn::SegnoSchedina>& segni) {
        std::vector<std::pair<double, double>> v;
        for (const auto& s : segni) v.emplace_back(Stampato(s).x, Stampato(s).y);
        return v;
    }

};


TEST_F(ProntuarioESchedinaDieci, ProntuarioDalMenu) {
    QAction* voce = Azione("mnuProntuario10eLotto");
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce));
    QCoreApplication::processEvents();
    auto* p = FinestraFiglia::Trova<Prontuario10elotto>(f_.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("10eLotto - Prontuario Vincite"));
    EXPECT_EQ(p->objectName(), QStringLiteral("Prontuario10elotto"));
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_EQ(p->parentWidget()->pos(), QPoint(0, 0));

    FlexGrid* g = p->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 13);
    ASSERT_EQ(g->cols(), 12);
    EXPECT_EQ(g->fixedRows(), 1);
    EXPECT_EQ(g->fixedCols(), 0);
    // The row of 7 numbers played, the case of the note.
    const QStringList sette = {QStringLiteral("7"),   QStringLiteral("1"),   QStringLiteral("---"), QStringLiteral("---"),
                               QStringLiteral("---"), QStringLiteral("4"),   QStringLiteral("40"),  QStringLiteral("400"),
                               QStringLiteral("4.000"), QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---")};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(g->TextMatrix(9, c), sette[c]) << c;
    EXPECT_EQ(g->TextMatrix(12, 11), QStringLiteral("1.000.000"));
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("---"));
    EXPECT_EQ(g->cellForeColor(3, 0), QColor(255, 0, 0));
    EXPECT_EQ(g->cellForeColor(2, 5), QColor(0, 0, 192));
    EXPECT_EQ(g->cellFontSize(2, 5), 14);
    EXPECT_EQ(g->cellFontSize(0, 3), 12);
    // One title band, one "CATEGORIE DI VINCITA" band, one "Numeri pronosticati" over two rows.
    EXPECT_EQ(g->columnSpan(0, 0), 12);
    EXPECT_EQ(g->columnSpan(1, 1), 11);
    EXPECT_EQ(g->rowSpan(1, 0), 2);
    EXPECT_EQ(g->columnSpan(3, 2), 1);
    EXPECT_EQ(g->rowSpan(3, 2), 1);
    // Every column as wide as the others (a twelfth of the window with its frame, a pixel or
    // two more than 975 twips); the first one a little wider only where the font's
    // "pronosticati" needs it (the heading wraps: its longest word must fit).
    const int colonna = g->columnWidth(1);
    EXPECT_GE(colonna, px(975));
    EXPECT_LE(colonna, px(975) + 2);
    for (int c = 1; c < 12; ++c) EXPECT_EQ(g->columnWidth(c), colonna);
    EXPECT_GE(g->columnWidth(0), colonna);
    EXPECT_LE(g->columnWidth(0), colonna * 6 / 5);
    EXPECT_EQ(g->rowHeight(0), px(370));
    EXPECT_TRUE(qntestui::VistoDallUtente(g));
    // At its design size the grid holds a little less than the table: the user scrolls to
    // its last row and column.
    for (QScrollBar* b : {g->verticalScrollBar(), g->horizontalScrollBar()}) {
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(qntestui::TrascinaBarra(b, b->maximum()));
    }
    const QRect ultima = g->visualRect(g->model()->index(12, 11));
    EXPECT_TRUE(g->viewport()->rect().contains(ultima))
        << ultima.x() << "," << ultima.y() << " " << ultima.width() << "x" << ultima.height();
    // The note reads as the program's text; "N.B." never ends a line without its sentence.
    const QString nota = p->Label1->text();
    EXPECT_EQ(QString(nota).replace(QChar(0x00A0), QLatin1Char(' ')).toStdString(), qn::NotaProntuario10eLotto());
    EXPECT_TRUE(p->Label1->wordWrap());
    {
        QTextLayout righe(nota, p->Label1->font());
        QTextOption a_capo;
        a_capo.setWrapMode(QTextOption::WordWrap);
        righe.setTextOption(a_capo);
        righe.beginLayout();
        for (QTextLine r = righe.createLine(); r.isValid(); r = righe.createLine())
            r.setLineWidth(p->Label1->contentsRect().width());
        righe.endLayout();
        EXPECT_EQ(righe.lineForTextPosition(int(nota.indexOf(QStringLiteral("N.B.")))).lineNumber(),
                  righe.lineForTextPosition(int(nota.indexOf(QStringLiteral("Viene")))).lineNumber());
    }
    EXPECT_EQ(p->Command1->toolTip(), QStringLiteral("Chiudi Finestra"));

    // Chosen again the entry is off; "Chiudi" gives it back.
    EXPECT_FALSE(qntestui::ScegliDalMenu(f_->menuBar(), voce));
    ASSERT_TRUE(qntestui::CliccaComeUtente(p->Command1));
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraFiglia::Trova<Prontuario10elotto>(f_.get()), nullptr);
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(ProntuarioESchedinaDieci, SchedinaDalMenuSpegneLaVoceDellaSchedinaLotto) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.PuntoSchedina = 25;
    imp.MargineSuperioreSchedina = 2500;
    imp.MargineSinistroSchedina = -12.5;
    imp.PuntoSchedinaDieci = "9";  // not this ticket's
    imp.MargineSinistroDieci = 300;
    f_->sessione().impostaImpostazioni(imp);
    ImpostaModoStampaSchedina(f_->sessione(), qn::ModoStampaSchedina::Sistema);

    ASSERT_TRUE(VoceDieci()->isVisible());
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Stampa Schedina 10eLotto"));
    EXPECT_EQ(s->objectName(), QStringLiteral("Schedina10eLotto"));
    EXPECT_EQ(qnui::CorniceDi(s)->pos(), QPoint(0, 0));
    EXPECT_FALSE(VoceLotto()->isEnabled());
    EXPECT_TRUE(VoceDieci()->isEnabled());
    // No urn, no instructions; the picture of the 10eLotto ticket at its scale.
    EXPECT_EQ(s->FrameUrna, nullptr);
    EXPECT_EQ(s->Label2, nullptr);
    EXPECT_EQ(s->Picture1->pos(), QPoint(0, 0));
    EXPECT_EQ(s->Picture1->size(), QSize(px(285 * 15), px(461 * 15)));
    EXPECT_EQ(s->Picture1->ScaleWidth(), 10);
    EXPECT_DOUBLE_EQ(s->Picture1->ScaleHeight(), 13.2);
    // The Lotto ticket settings, taken into the bars.
    EXPECT_EQ(s->DimensioneMarcatore(), 20);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("20"));
    EXPECT_EQ(s->MargineSuperiore(), 2000);
    EXPECT_EQ(s->text1->text(), QStringLiteral("20"));
    EXPECT_EQ(s->MargineSinistro(), -12);
    EXPECT_EQ(s->Text2->text(), QStringLiteral("-0,12"));
    for (QWidget* w : std::initializer_list<QWidget*>{s->Command1, s->Command2, s->Command3, s->Command4, s->VScroll1,
                                                      s->VScroll2, s->VScroll3, s->Label1})
        EXPECT_TRUE(qntestui::VistoDallUtente(w)) << w->objectName().toStdString();

    // Its own entry stays on and brings the one window forward.
    EXPECT_EQ(Apri(), s);
    EXPECT_EQ(f_->area()->subWindowList().size(), 1);

    // The Lotto ticket's entry stays off while either ticket is open: the Lotto ticket
    // opened by "Gioca Sistema" of a developed reduced system.
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Azione("mnusistem")));
    QCoreApplication::processEvents();
    Condizionati* c = FinestraFiglia::Trova<Condizionati>(f_.get());
    ASSERT_NE(c, nullptr);
    for (int n : {5, 12, 23, 34, 45, 67, 89}) ASSERT_TRUE(qntestui::CliccaCella(c->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1));
    ASSERT_TRUE(qntestui::CliccaInVista(c->Command4));  // "Elabora"
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_TRUE(qntestui::CliccaInVista(c->Command5));  // "Gioca Sistema", confirmed
    QCoreApplication::processEvents();
    FinestraSchedina* lotto = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(lotto, nullptr);
    ASSERT_NE(Schedina(), nullptr);
    EXPECT_FALSE(VoceLotto()->isEnabled());
    ASSERT_TRUE(qntestui::AttivaComeUtente(s));
    ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command3));  // "Chiudi"
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_FALSE(VoceLotto()->isEnabled());
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);  // closing ends the system's mode
    ASSERT_TRUE(qntestui::CliccaInVista(lotto->Command3));
    QCoreApplication::processEvents();
    EXPECT_TRUE(VoceLotto()->isEnabled());
    // No message but the question of "Gioca Sistema".
    ASSERT_EQ(risposte_->testi.size(), 1) << risposte_->testi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(risposte_->testi[0].startsWith(QStringLiteral("Impostare i parametri di stampa")));
}

TEST_F(ProntuarioESchedinaDieci, SegniFinoAMilleEDoveStampano) {
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    Trascina(s->VScroll1, 10);
    Trascina(s->VScroll2, 0);
    Trascina(s->VScroll3, 0);

    // An empty ticket prints no dot and says nothing.
    Registrata vuota;
    s->Stampa(vuota.st);
    EXPECT_TRUE(Punti(*vuota.reg).empty());
    EXPECT_EQ(vuota.reg->di(Tipo::FineDocumento).size(), 1u);
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // A click at (2, 3), one on the top edge: the first prints at 1134, 1701 twips, 30
    // printer pixels wide; the second is a mark, shown on the ticket, that prints nothing.
    Segna(s, {2, 3});
    ASSERT_EQ(s->Segni().Quanti(), 1u);
    const qn::SegnoSchedina clic = s->Segni().Segni()[0];
    EXPECT_NEAR(clic.x, 2, 0.05);
    EXPECT_NEAR(clic.y, 3, 0.05);
    EXPECT_EQ(s->Picture1->Punti().back().larghezza, 7);
    // (A mark at an exact point of the ticket: a click lands on whole pixels, and the
    // printed place below is the one of the point (2, 3) itself.)
    s->Picture1_Click({2, 3});
    Segna(s, {6, 0});
    ASSERT_EQ(s->Segni().Quanti(), 3u);
    EXPECT_EQ(s->Segni().Segni()[2].y, 0);
    EXPECT_EQ(s->Picture1->Punti().size(), 3u);
    Registrata r;
    s->Stampa(r.st);
    const auto punti = r.reg->di(Tipo::Punto);
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_DOUBLE_EQ(punti[1].x1, 1134);
    EXPECT_DOUBLE_EQ(punti[1].y1, 1701);
    EXPECT_EQ(punti[1].spessore, 30);
    EXPECT_EQ(punti[1].colore, QColor(Qt::black));
    EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    EXPECT_TRUE(r.reg->testi().isEmpty());
    EXPECT_EQ(Schedina(), s);  // the window stays, with its marks
    EXPECT_EQ(s->Segni().Quanti(), 3u);
    EXPECT_EQ(s->Picture1->Punti().size(), 3u);

    // The 1001st mark is ignored, on the table and on the picture.
    while (s->Segni().Quanti() < 1000) Segna(s, {1, 5});
    const std::size_t sulDisegno = s->Picture1->Punti().size();
    Segna(s, {8, 8});
    EXPECT_EQ(s->Segni().Quanti(), 1000u);
    EXPECT_EQ(s->Picture1->Punti().size(), sulDisegno);

    // "Cancella": no mark, no dot on the paper.
    ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command1));
    EXPECT_TRUE(s->Segni().Vuota());
    EXPECT_TRUE(s->Picture1->Punti().empty());
    Registrata dopo;
    s->Stampa(dopo.st);
    EXPECT_TRUE(Punti(*dopo.reg).empty());
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(ProntuarioESchedinaDieci, UnGuastoDellaStampanteChiudeLaFinestra) {
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    Segna(s, {2, 3});
    Segna(s, {4, 5});
    auto* guasta = new StampanteGuasta;
    guasta->guasto = 2;
    const auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(guasta));
    s->Stampa(st);
    EXPECT_EQ(risposte_->testi,
              QStringList{QStringLiteral("Problemi durante l'operazione di Stampa\nverificare impostazioni stampante")});
    EXPECT_EQ(guasta->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(guasta->di(Tipo::FineDocumento).empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_TRUE(VoceLotto()->isEnabled());
}

TEST_F(ProntuarioESchedinaDieci, UnaPaginaPerColonnaInPdf) {
    QTemporaryDir d;
    Sistema({{5, 17, 80}, {1, 2, 3}, {88, 89, 90}});
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Sistema);
    Segna(s, {1.4, 10.95});  // the stake, by hand
    const QString pdf = d.filePath(QStringLiteral("dieci.pdf"));
    s->Stampa(std::shared_ptr<Stampante>(Stampante::Pdf(pdf)));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
    EXPECT_TRUE(VoceLotto()->isEnabled());
    ASSERT_EQ(qntestui::PaginePdf(pdf), 3);
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(qntestui::TestoPdf(pdf, j).trimmed().startsWith(QString::number(j))) << j;
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(ProntuarioESchedinaDieci, UnBigliettoPerColonnaConIPostiDelDieciELotto) {
    Sistema({{5, 17, 80}, {1, 2, 3}, {88, 89, 90}});
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    Trascina(s->VScroll2, 0);
    Trascina(s->VScroll3, 0);
    Segna(s, {1.4, 10.95});  // the stake, by hand
    ASSERT_EQ(s->Segni().Quanti(), 1u);
    const qn::SegnoSchedina mano = s->Segni().Segni()[0];
    Segna(s, {3, 0});  // on the top edge: no mark
    auto* lenta = new StampanteLenta;
    const auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(lenta));
    s->Stampa(st);
    QElapsedTimer t;
    t.start();
    while (!lenta->arrivata && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(lenta->arrivata);
    // While the run prints, "Stampa" and "Chiudi" are refused.
    Registrata seconda;
    s->Stampa(seconda.st);
    qntestui::CliccaComeUtente(s->Command3);  // "Chiudi"
    s->close();  // a close asked by the window system
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), s);
    EXPECT_TRUE(seconda.reg->di(Tipo::Punto).empty());
    EXPECT_TRUE(seconda.reg->testi().isEmpty());
    EXPECT_TRUE(seconda.reg->di(Tipo::FineDocumento).empty());
    lenta->vai = true;
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);

    // Page j: its number, the hand mark and the three numbers of column j at their
    // places on the 10eLotto ticket.
    const std::array<std::array<int, 3>, 3> colonne{{{5, 17, 80}, {1, 2, 3}, {88, 89, 90}}};
    ASSERT_EQ(lenta->pagine(), 3);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(lenta->testi(j), QStringList{QStringLiteral(" %1 ").arg(j)}) << j;
        const auto& c = colonne[std::size_t(j - 1)];
        EXPECT_EQ(Punti(*lenta, j), Attesi({mano, Posto(c[0]), Posto(c[1]), Posto(c[2])})) << j;
    }
    EXPECT_EQ(lenta->di(Tipo::FineDocumento).size(), 1u);
    EXPECT_TRUE(lenta->di(Tipo::AnnullaDocumento).empty());
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(ProntuarioESchedinaDieci, UnGiroCheNonStaNeiMilleSegniNonStampa) {
    Sistema({{1, 2, 3}, {4, 5, 6}});
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 998; ++i) Segna(s, {1, 11});
    Registrata r;
    s->Stampa(r.st);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Problemi durante l'operazione di Stampa")});
    EXPECT_TRUE(Punti(*r.reg).empty());
    EXPECT_TRUE(r.reg->di(Tipo::FineDocumento).empty());
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
}

TEST_F(ProntuarioESchedinaDieci, UnGuastoDuranteIlGiro) {
    Sistema({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    auto* guasta = new StampanteGuasta;
    guasta->guasto = 5;  // the second dot of the second ticket
    const auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(guasta));
    s->Stampa(st);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi,
              QStringList{QStringLiteral("Problemi durante l'operazione di Stampa\nverificare impostazioni stampante")});
    EXPECT_EQ(guasta->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(guasta->di(Tipo::FineDocumento).empty());
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
}

}  // namespace

}  // namespace QN_FILE_PROVA
