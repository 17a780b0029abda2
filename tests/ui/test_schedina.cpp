// The Lotto ticket on a real program folder: opening and closing, marks by mouse, urn
// and hand-over, the printed dots read back from PDF pages, the run of one ticket per
// developed column with its stop, the failures of the printer, and the numbered listing
// of "Sistemi Ridotti Lotto".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "FileImmagini.h"
#include "Pdf.h"
#include "StampaProva.h"
#include "Supporto.h"
#include "series/SerieCorrente.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/StampaElenco.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/ImpostaSchedina.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Urna.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// ---- Reading PDF files back

QString Esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString FormatoPagina(const QString& pdf) {
    for (const QString& riga : Esegui(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (riga.startsWith(QStringLiteral("Page size:"))) return riga.mid(10).trimmed();
    return {};
}

constexpr int Dpi = 144;
// The printer's margins around the printable area of the PDF pages: a quarter inch.
constexpr double MarginePunti = 6.35 / 25.4 * 72;

// Page `pagina` of the PDF file as an image of Dpi dots per inch.
QImage ImmaginePagina(const QString& pdf, int pagina, const QString& cartella) {
    const QString radice = cartella + QStringLiteral("/pagina");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"),
                                                   QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                                   QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, radice});
    return QImage(radice + QStringLiteral(".png"));
}

// The image point of a point `twips` from the top-left corner of the printable area.
QPoint InImmagine(double xTwips, double yTwips) {
    return {qRound((MarginePunti + xTwips / 20.0) * Dpi / 72.0), qRound((MarginePunti + yTwips / 20.0) * Dpi / 72.0)};
}

bool Nero(const QImage& img, QPoint p) { return qGray(img.pixel(p)) < 80; }

// True when a printed dot is centred on `p`: dark there, light `raggio` pixels around it.
bool PuntoIn(const QImage& img, QPoint p, int raggio) {
    if (!Nero(img, p)) return false;
    for (QPoint d : {QPoint(raggio, 0), QPoint(-raggio, 0), QPoint(0, raggio), QPoint(0, -raggio)})
        if (Nero(img, p + d)) return false;
    return true;
}

// Dark pixels of the page, the number at the top-left corner left out.
int PuntiNeri(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Nero(img, {x, y}) && !(y < InImmagine(0, 400).y() && x < InImmagine(900, 0).x())) ++n;
    return n;
}

// ---- Printers for the tests

struct Registrata {
    StampanteRegistrata* reg = new StampanteRegistrata;
    std::shared_ptr<Stampante> st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(reg));
};

// A printer that fails at its `guasto`-th dot, or at any text with `testoGuasto`.
class StampanteGuasta : public StampanteRegistrata {
public:
    int guasto = 1;
    bool testoGuasto = false;
    void punto(double x, double y, int spessore, const QColor& colore) override {
        if (--guasto == 0) throw std::runtime_error("carta inceppata");
        StampanteRegistrata::punto(x, y, spessore, colore);
    }
    void testo(double x, double y, const QString& t, const QColor& colore) override {
        if (testoGuasto) throw std::runtime_error("carta inceppata");
        StampanteRegistrata::testo(x, y, t, colore);
    }
};

// A printer that stops at the start of page `ferma` until it is let go.
class StampanteLenta : public StampanteRegistrata {
public:
    int ferma = 3;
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

// What the user does, each with the window and its page brought forward first: a click on
// a button or an option, a choice in a drop-down list, a scroll bar's thumb dragged.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::CliccaInVista(b)) << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Trascina(QScrollBar* barra, int valore) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(barra));
    ASSERT_TRUE(qntestui::TrascinaBarra(barra, valore)) << valore;
}

// One program folder for the suite; every message box answered with OK.
class SchedinaLotto : public qntestui::ProvaProgramma {
protected:
    SchedinaLotto() : ProvaProgramma(QMessageBox::Ok) {}

    QAction* Voce() const { return f_->menuPrincipale()->azione(QStringLiteral("mnuStampaSchedina")); }
    FinestraSchedina* Schedina() const { return FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto()); }
    qn::ModoStampaSchedina Modo() const { return ModoStampaSchedina(f_->sessione()); }

    // "Schedina Lotto" chosen from the menu.
    FinestraSchedina* Apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce()));
        QCoreApplication::processEvents();
        return Schedina();
    }

    // "Sistemi Ridotti Lotto": the open window, or the one the menu opens.
    Condizionati* Costruttore() {
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* c = qobject_cast<Condizionati*>(FinestraDi(s))) return c;
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnusistem"))));
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<Condizionati*>(FinestraDi(s)) : nullptr;
    }

    // The builder with `quante` columns of three numbers in its store.
    Condizionati* SistemaDi(int quante) {
        Condizionati* c = Costruttore();
        c->Stato().colonne.Svuota();
        for (int i = 0; i < quante; ++i) {
            const uint8_t a = uint8_t(i % 88 + 1);
            const std::array<uint8_t, 3> col{a, uint8_t(a + 1), uint8_t(a + 2)};
            c->Stato().colonne.Accoda(col);
        }
        c->Mostra();
        return c;
    }

    // The user clicks the ticket at `unita` (ticket units).
    static void ClickSulBiglietto(FinestraSchedina* s, QPointF unita) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(s->Picture1));
        const QPoint punto = s->Picture1->InPixel(unita).toPoint();
        ASSERT_TRUE(qntestui::RaggiuntoIn(s->Picture1, punto)) << unita.x() << "," << unita.y();
        QTest::mouseClick(s->Picture1, Qt::LeftButton, Qt::NoModifier, punto);
    }

    // The user clicks number n on the builder's grid.
    static void SegnaNumero(Condizionati* c, int n) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(c->MSFlexGrid1) && qntestui::PortaInVista(c->MSFlexGrid1));
        ASSERT_TRUE(qntestui::CliccaCella(c->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1)) << n;
    }

    static std::vector<qn::SegnoSchedina> Segni(const FinestraSchedina* s) {
        const auto v = s->Segni().Segni();
        return {v.begin(), v.end()};
    }

    static qn::SegnoSchedina Posto(int n) { return *qn::PosizioneNumero(qn::SchedinaLotto().griglia, n); }
};

TEST_F(SchedinaLotto, SiApreDalMenuEChiudendoRidaLaVoce) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.PuntoSchedina = 25;  // outside the bar: taken into it
    imp.MargineSuperioreSchedina = 50;
    imp.MargineSinistroSchedina = -12.5;
    f_->sessione().impostaImpostazioni(imp);

    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Stampa Schedina Lotto"));
    EXPECT_EQ(s->objectName(), QStringLiteral("SchedinaE"));
    EXPECT_FALSE(Voce()->isEnabled());
    EXPECT_EQ(qnui::CorniceDi(s)->pos(), QPoint(0, 0));
    EXPECT_EQ(s->DimensioneMarcatore(), 20);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("20"));
    EXPECT_EQ(s->MargineSuperiore(), 50);
    EXPECT_EQ(s->text1->text(), QStringLiteral("0,5"));
    EXPECT_EQ(s->MargineSinistro(), -12);
    EXPECT_EQ(s->Text2->text(), QStringLiteral("-0,12"));
    EXPECT_EQ(s->Command1->toolTip(), QStringLiteral("Cancella tutti i punti"));
    EXPECT_EQ(s->Command2->toolTip(), QStringLiteral("Stampa Schedina"));
    EXPECT_EQ(s->Command3->toolTip(), QStringLiteral("Chiudi Finestra"));
    EXPECT_EQ(s->Command4->toolTip(), QStringLiteral("Guida in Linea"));
    EXPECT_TRUE(s->Label2->text().startsWith(QStringLiteral("Posizionare la schedina verticalmente")));
    EXPECT_EQ(s->Picture1->ScaleWidth(), 10);
    EXPECT_DOUBLE_EQ(s->Picture1->ScaleHeight(), 13.2);
    // The urn: 9 rows of 10, each button over 5 twips of its left neighbour.
    EXPECT_EQ(s->Command9[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(s->Command9[89]->text(), QStringLiteral("90"));
    EXPECT_EQ(s->Command9[10]->x(), s->Command9[0]->x());
    EXPECT_GT(s->Command9[10]->y(), s->Command9[0]->y());
    EXPECT_EQ(s->Command9[1]->y(), s->Command9[0]->y());
    EXPECT_LE(s->Command9[1]->x(), s->Command9[0]->geometry().right() + 1);
    for (PulsanteUrna* b : {s->Command9[0], s->Command9[44], s->Command9[89]}) EXPECT_TRUE(qntestui::VistoDallUtente(b));

    // The margins and the size live only while the window is open.
    Trascina(s->VScroll2, -300);
    EXPECT_EQ(s->text1->text(), QStringLiteral("-3"));
    Trascina(s->VScroll1, 8);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("8"));
    ClickSulBiglietto(s, {2, 3});
    ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command3));  // "Chiudi"
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_TRUE(Voce()->isEnabled());

    s = Apri();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Segni().Vuota());
    EXPECT_TRUE(s->Picture1->Punti().empty());
    EXPECT_EQ(s->MargineSuperiore(), 50);
    EXPECT_EQ(s->DimensioneMarcatore(), 20);
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(SchedinaLotto, SegniColMouseELUrna) {
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    // Every click is a new mark, also on a place already marked; the dot on screen is
    // size / 1.5 pixels wide.
    for (const auto& [dimensione, larghezza] : {std::pair{5, 3}, std::pair{8, 5}, std::pair{20, 13}}) {
        Trascina(s->VScroll1, dimensione);
        ClickSulBiglietto(s, {2, 3});
        EXPECT_EQ(s->Picture1->Punti().back().larghezza, larghezza) << dimensione;
    }
    ASSERT_EQ(s->Segni().Quanti(), 3u);
    for (const qn::SegnoSchedina& p : Segni(s)) {
        EXPECT_NEAR(p.x, 2, 0.05);
        EXPECT_NEAR(p.y, 3, 0.05);
    }

    // Urn "7": marked and yellow; again: only the colour goes; a third time: marked again.
    PulsanteUrna* sette = s->Command9[6];
    ASSERT_TRUE(qntestui::CliccaComeUtente(sette));
    EXPECT_EQ(sette->Colore(), QColor(255, 255, 0));
    ASSERT_EQ(s->Segni().Quanti(), 4u);
    EXPECT_EQ(Segni(s).back(), Posto(7));
    ASSERT_TRUE(qntestui::CliccaComeUtente(sette));
    EXPECT_FALSE(sette->Colore().isValid());
    EXPECT_EQ(s->Segni().Quanti(), 4u);
    ASSERT_TRUE(qntestui::CliccaComeUtente(sette));
    EXPECT_EQ(s->Segni().Quanti(), 5u);
    EXPECT_EQ(Segni(s).back(), Posto(7));

    // "Stampa" prints the marks on the ticket in the default printer, with no dialog.
    {
        QTemporaryDir d;
        const QString predefinita = d.filePath(QStringLiteral("biglietto.pdf"));
        EXPECT_EQ(qntestui::StampaSullaPredefinita(predefinita, [&] {
            ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command2));
        }), 0);
        EXPECT_TRUE(QFile::exists(predefinita));
    }

    // Far more marks than a paper ticket holds: the window keeps taking them.
    for (int i = 0; i < 1100; ++i) ClickSulBiglietto(s, QPointF(1 + i % 8, 6));
    EXPECT_EQ(s->Segni().Quanti(), 1105u);

    ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command1));  // "Cancella"
    EXPECT_TRUE(s->Segni().Vuota());
    EXPECT_TRUE(s->Picture1->Punti().empty());
    EXPECT_FALSE(sette->Colore().isValid());
    ASSERT_TRUE(qntestui::CliccaComeUtente(sette));
    EXPECT_EQ(s->Segni().Quanti(), 1u);
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// The top row of pixels of the ticket picture is its edge, where an empty place lies: a
// click there, anywhere along it and also between two pixels of it, prints nothing. On the
// Lotto ticket it places no mark at all, so the picture shows what prints; on the 10eLotto
// ticket it is a mark like any other, counted and shown on the picture. One row lower a
// click marks, shows and prints.
TEST_F(SchedinaLotto, LaRigaInAltoDellaFiguraNonStampa) {
    struct Caso {
        const qn::MembroSchedina* membro;
        const char* voce;
        std::size_t inAlto;  // the marks the four clicks on the top row make
    };
    for (const Caso& k : {Caso{&qn::SchedinaLotto(), "mnuStampaSchedina", 0},
                          Caso{&qn::Schedina10eLotto(), "mnuSchedina10eLotto", 4}}) {
        SCOPED_TRACE(k.voce);
        risposte_->testi.clear();
        ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QString::fromLatin1(k.voce))));
        QCoreApplication::processEvents();
        FinestraSchedina* s = FinestraSchedina::Aperta(f_.get(), *k.membro);
        ASSERT_NE(s, nullptr);
        Figura* figura = s->Picture1;
        ASSERT_TRUE(qntestui::AttivaComeUtente(figura));
        // (Not at x = 0: a click at the null point lands in the middle of the widget.)
        for (int x : {1, figura->width() / 2, figura->width() * 3 / 4}) {
            ASSERT_TRUE(qntestui::RaggiuntoIn(figura, QPoint(x, 0))) << x;
            QTest::mouseClick(figura, Qt::LeftButton, Qt::NoModifier, QPoint(x, 0));
        }
        // A pointer between whole pixels (a scaled screen), still on the top row.
        const QPointF mezzo(figura->width() / 3 + 0.5, 0.6);
        QMouseEvent premi(QEvent::MouseButtonPress, mezzo, figura->mapToGlobal(mezzo), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent lascia(QEvent::MouseButtonRelease, mezzo, figura->mapToGlobal(mezzo), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(figura, &premi);
        QApplication::sendEvent(figura, &lascia);
        ASSERT_EQ(s->Segni().Quanti(), k.inAlto);
        for (const qn::SegnoSchedina& segno : s->Segni().Segni()) EXPECT_EQ(segno.y, 0);
        EXPECT_EQ(figura->Punti().size(), k.inAlto);
        Registrata vuota;
        s->Stampa(vuota.st);
        EXPECT_TRUE(vuota.reg->di(Tipo::Punto).empty());
        EXPECT_EQ(risposte_->testi,
                  k.membro->messaggioVuota.empty() ? QStringList{} : QStringList{QStringLiteral("Compilare schedina")});

        // One pixel lower: a mark, a dot on the picture, a dot on the paper.
        QTest::mouseClick(figura, Qt::LeftButton, Qt::NoModifier, QPoint(figura->width() / 2, 1));
        ASSERT_EQ(s->Segni().Quanti(), k.inAlto + 1);
        EXPECT_GT(s->Segni().Segni().back().y, 0);
        EXPECT_EQ(figura->Punti().size(), k.inAlto + 1);
        Registrata una;
        s->Stampa(una.st);
        EXPECT_EQ(una.reg->di(Tipo::Punto).size(), 1u);
        FinestraSchedina::ChiudiSeAperta(f_.get(), *k.membro);
        QCoreApplication::processEvents();
    }
}

TEST_F(SchedinaLotto, NumeriDagliAppunti) {
    struct Caso {
        QString testo;
        std::vector<int> numeri;
    };
    QString lungo;
    for (int i = 0; i < 120; ++i) lungo += QString::number(i % 90 + 1) + QLatin1Char(i % 2 ? ',' : ' ');
    ASSERT_GE(lungo.size(), 300);
    std::vector<int> primi90;
    for (int i = 0; i < 90; ++i) primi90.push_back(i + 1);
    for (const Caso& c : std::vector<Caso>{{QStringLiteral("5-12-33-    S_7"), {5, 12, 33}},
                                           {QStringLiteral("5 - 12 - 33"), {5, 12, 33}},
                                           {QStringLiteral("5 - 12 - 33 - "), {5, 12, 33}},
                                           {QStringLiteral("R5-6-"), {}},
                                           {QStringLiteral("0 - 95 - 7"), {7}},
                                           {lungo, primi90}}) {
        QApplication::clipboard()->setText(c.testo);
        FinestraSchedina* s = GiocaTesto(f_.get(), QApplication::clipboard()->text());
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(Schedina(), s);
        std::vector<qn::SegnoSchedina> attesi;
        for (int n : c.numeri) attesi.push_back(Posto(n));
        EXPECT_EQ(Segni(s), attesi) << c.testo.toStdString();
        EXPECT_EQ(s->Picture1->Punti().size(), attesi.size());
        EXPECT_FALSE(Voce()->isEnabled());
    }
    // A hand-over clears what the ticket held and puts the print mode back to normal.
    FinestraSchedina* s = Schedina();
    ClickSulBiglietto(s, {1, 1});
    ImpostaModoStampaSchedina(f_->sessione(), qn::ModoStampaSchedina::Sistema);
    s->CaricaElementi({44, 3});
    EXPECT_EQ(Segni(s), (std::vector<qn::SegnoSchedina>{Posto(44), Posto(3)}));
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(SchedinaLotto, GiocaSerieDallaFinestraDellaSerie) {
    FinestraSchedina* vecchia = Apri();
    ASSERT_NE(vecchia, nullptr);
    ClickSulBiglietto(vecchia, {5, 5});
    Ricerca2* r = ApriSerie(f_.get(), std::vector<int>{5, 12, 33});
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    ASSERT_TRUE(qntestui::AttivaComeUtente(r));
    QAction* gioca = f_->menuPrincipale()->azione(QStringLiteral("mnuSerieGioca"));
    ASSERT_TRUE(gioca->isEnabled());
    // The series window's own "Gioca serie" button.
    auto* gioca2 = r->Toolbar1->findChild<QToolButton*>(QStringLiteral("gioca"));
    ASSERT_TRUE(gioca2);
    ASSERT_TRUE(qntestui::CliccaNellaBarra(r->Toolbar1, gioca2->defaultAction()));
    QCoreApplication::processEvents();
    // The clipboard holds the series' text, and the ticket, opened anew, its numbers.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5 - 12 - 33 - "));
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Segni(s), (std::vector<qn::SegnoSchedina>{Posto(5), Posto(12), Posto(33)}));
    EXPECT_FALSE(Voce()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Voce()->isEnabled());
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QLatin1Char('|')).toStdString();
}

TEST_F(SchedinaLotto, StampaIPuntiAlLoroPosto) {
    QTemporaryDir d;
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    // No mark: nothing prints.
    Registrata vuota;
    s->Stampa(vuota.st);
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Compilare schedina")});
    EXPECT_TRUE(vuota.reg->operazioni.empty() || vuota.reg->di(Tipo::Punto).empty());

    Trascina(s->VScroll1, 10);
    Trascina(s->VScroll2, 0);
    Trascina(s->VScroll3, 0);
    Premi(s->Command9[0]);  // 1 and 90 from the urn
    Premi(s->Command9[89]);
    ClickSulBiglietto(s, {2, 0});  // the top edge of the picture: no mark, nothing printed there
    const QString pdf = d.filePath(QStringLiteral("schedina.pdf"));
    s->Stampa(std::shared_ptr<Stampante>(Stampante::Pdf(pdf)));
    ASSERT_EQ(qntestui::PaginePdf(pdf), 1);
    const QImage img = ImmaginePagina(pdf, 1, d.path());
    ASSERT_FALSE(img.isNull());
    const int raggio = qRound(30.0 / 600 * Dpi);  // the dot: 30 printer pixels at 600 dpi across
    EXPECT_TRUE(PuntoIn(img, InImmagine(386.7, 1417.5), raggio));
    const qn::PuntoStampa novanta = qn::PosizioneStampa(Posto(90), 0, 0);
    EXPECT_TRUE(PuntoIn(img, InImmagine(novanta.x, novanta.y), raggio));
    EXPECT_FALSE(Nero(img, InImmagine(1134, 0) + QPoint(0, 2)));
    EXPECT_FALSE(Nero(img, InImmagine(1000, 1417.5)));
    // The window stays open with its marks.
    EXPECT_EQ(Schedina(), s);
    EXPECT_EQ(s->Segni().Quanti(), 2u);

    // A top margin of 50 moves every dot 283.5 twips down.
    Trascina(s->VScroll2, 50);
    const QString pdf2 = d.filePath(QStringLiteral("margine.pdf"));
    s->Stampa(std::shared_ptr<Stampante>(Stampante::Pdf(pdf2)));
    const QImage img2 = ImmaginePagina(pdf2, 1, d.path());
    EXPECT_TRUE(PuntoIn(img2, InImmagine(386.7, 1417.5 + 283.5), raggio));
    EXPECT_FALSE(Nero(img2, InImmagine(386.7, 1417.5)));
    EXPECT_EQ(risposte_->testi.size(), 1);

    // The widths on paper: three printer pixels per step of the marker.
    for (const auto& [dimensione, larghezza] : {std::pair{5, 15}, std::pair{8, 24}, std::pair{20, 60}}) {
        Trascina(s->VScroll1, dimensione);
        Registrata r;
        s->Stampa(r.st);
        const auto punti = r.reg->di(Tipo::Punto);
        ASSERT_EQ(punti.size(), 2u);
        for (const auto& p : punti) {
            EXPECT_EQ(p.spessore, larghezza);
            EXPECT_EQ(p.colore, QColor(Qt::black));
        }
        EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
        EXPECT_TRUE(r.reg->testi().isEmpty());  // no page number on a single ticket
        EXPECT_TRUE(r.reg->di(Tipo::Orientamento).empty());
    }
}

TEST_F(SchedinaLotto, UnGuastoDellaStampanteChiudeLaFinestra) {
    FinestraSchedina* s = Apri();
    ASSERT_NE(s, nullptr);
    Premi(s->Command9[4]);
    Premi(s->Command9[5]);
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
    EXPECT_TRUE(Voce()->isEnabled());
}

TEST_F(SchedinaLotto, GiocaSistemaChiedeEAnnullaTornaNormale) {
    Condizionati* c = Costruttore();
    ASSERT_NE(c, nullptr);
    Premi(c->Command5);  // "Gioca Sistema"
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Elaborare Sistema")});
    EXPECT_EQ(Schedina(), nullptr);

    SistemaDi(3);
    FinestraSchedina* vecchia = Apri();
    ClickSulBiglietto(vecchia, {1, 1});
    risposte_.reset();
    {
        qntestui::RispondiMessaggi annulla(QMessageBox::Cancel);
        Premi(c->Command5);
        ASSERT_EQ(annulla.testi.size(), 1);
        EXPECT_EQ(annulla.testi[0], QStringLiteral("Impostare i parametri di stampa ed eventualmente finire di \n"
                                                   "compilare la schedina selezionando le ruote e le puntate.\n"
                                                   "Cliccare sul tasto <Stampa>.Tutto lo reruderu del sistema sarà "
                                                   "stampato automaticamente !\n"
                                                   "Per Annullare premere <Stop> durante la stampa"));
    }
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Ok);
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
    EXPECT_TRUE(Voce()->isEnabled());

    // OK: the ticket stays open, emptied, in the system's mode; "Stampa" without a hand
    // mark refuses.
    Premi(c->Command5);
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Segni().Vuota());
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Sistema);
    Registrata r;
    s->Stampa(r.st);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Compilare schedina"));
    EXPECT_TRUE(r.reg->operazioni.empty() || r.reg->di(Tipo::Punto).empty());
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Sistema);
    // With the builder closed there are no columns to print.
    ClickSulBiglietto(s, {1, 7});
    Premi(c->Command8);  // "Chiudi" of the builder
    Registrata senza;
    s->Stampa(senza.st);
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Elaborare Sistema"));
    EXPECT_TRUE(senza.reg->operazioni.empty() || senza.reg->di(Tipo::Punto).empty());
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    // Closing the window ends the system's mode.
    ASSERT_TRUE(qntestui::CliccaComeUtente(s->Command3));
    QCoreApplication::processEvents();
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
}

TEST_F(SchedinaLotto, UnBigliettoPerColonnaNumerati) {
    QTemporaryDir d;
    Condizionati* c = SistemaDi(40);
    Premi(c->Command5);
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    Trascina(s->VScroll1, 10);
    Trascina(s->VScroll2, 0);
    Trascina(s->VScroll3, 0);
    const QPointF ruota(3.4, 5.95);  // a wheel's box, marked by hand
    ClickSulBiglietto(s, ruota);
    ASSERT_EQ(s->Segni().Quanti(), 1u);
    const qn::SegnoSchedina mano = Segni(s)[0];

    const QString pdf = d.filePath(QStringLiteral("sistema.pdf"));
    QElapsedTimer t;
    t.start();
    s->Stampa(std::shared_ptr<Stampante>(Stampante::Pdf(pdf)));
    // The run keeps the user out of every other window; its stop button answers.
    QDialog* loading = Lavoro::Condiviso()->finestra();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->windowModality(), Qt::ApplicationModal);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    std::cout << "40 biglietti in PDF: " << t.elapsed() << " ms\n";
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
    EXPECT_TRUE(Voce()->isEnabled());
    EXPECT_EQ(risposte_->testi.size(), 1);  // the question only

    ASSERT_EQ(qntestui::PaginePdf(pdf), 40);
    for (int j : {1, 2, 17, 40}) EXPECT_TRUE(qntestui::TestoPdf(pdf, j).trimmed().startsWith(QString::number(j))) << j;
    // Ticket 17: the hand mark and the numbers of column 17 (17, 18, 19), nothing else.
    const QImage img = ImmaginePagina(pdf, 17, d.path());
    ASSERT_FALSE(img.isNull());
    const int raggio = qRound(30.0 / 600 * Dpi);
    int contati = 0;
    for (qn::SegnoSchedina p : {mano, Posto(17), Posto(18), Posto(19)}) {
        const qn::PuntoStampa q = qn::PosizioneStampa(p, 0, 0);
        EXPECT_TRUE(PuntoIn(img, InImmagine(q.x, q.y), raggio)) << p.x << "," << p.y;
        ++contati;
    }
    const double area = 3.14159 * (raggio / 2.0) * (raggio / 2.0);
    EXPECT_NEAR(PuntiNeri(img), contati * area, contati * area * 0.5);
    EXPECT_FALSE(Nero(img, InImmagine(qn::PosizioneStampa(Posto(16), 0, 0).x, qn::PosizioneStampa(Posto(16), 0, 0).y)));
}

TEST_F(SchedinaLotto, UnBigliettoPerColonnaSullaStampanteRegistrata) {
    Condizionati* c = SistemaDi(83);
    Premi(c->Command5);
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    ClickSulBiglietto(s, {1, 7});
    ClickSulBiglietto(s, {4, 10});
    Registrata r;
    s->Stampa(r.st);
    // The builder can't change the columns while the tickets print.
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), nullptr);
    const auto testi = r.reg->testi();
    ASSERT_EQ(testi.size(), 83);
    for (int j = 1; j <= 83; ++j) {
        EXPECT_EQ(testi[j - 1], QStringLiteral(" %1 ").arg(j));
        const auto pagina = r.reg->testi(j);
        ASSERT_EQ(pagina.size(), 1);
        int punti = 0;
        for (const auto& op : r.reg->operazioni)
            if (op.tipo == Tipo::Punto && op.pagina == j) ++punti;
        EXPECT_EQ(punti, 5) << j;
    }
    EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    EXPECT_TRUE(r.reg->di(Tipo::AnnullaDocumento).empty());
    EXPECT_EQ(r.reg->pagine(), 83);  // the page asked for after the last ticket never starts
}

TEST_F(SchedinaLotto, StopAnnullaIlDocumento) {
    Condizionati* c = SistemaDi(40);
    Premi(c->Command5);
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    ClickSulBiglietto(s, {1, 7});
    auto* lenta = new StampanteLenta;
    const auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(lenta));
    s->Stampa(st);
    auto* loading = qobject_cast<Loading*>(Lavoro::Condiviso()->finestra());
    ASSERT_NE(loading, nullptr);
    QElapsedTimer t;
    t.start();
    while (!lenta->arrivata && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(lenta->arrivata);
    // The other windows ignore the user meanwhile; closing the ticket is refused.
    qntestui::CliccaComeUtente(s->Command3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Schedina(), s);
    ASSERT_TRUE(qntestui::FermaComeUtente());
    lenta->vai = true;
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(lenta->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(lenta->di(Tipo::FineDocumento).empty());
    EXPECT_LT(lenta->testi().size(), 40);
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
    EXPECT_EQ(risposte_->testi.size(), 1);  // the question only: a stop says nothing
}

TEST_F(SchedinaLotto, UnGuastoDuranteIlGiro) {
    Condizionati* c = SistemaDi(10);
    Premi(c->Command5);
    FinestraSchedina* s = Schedina();
    ASSERT_NE(s, nullptr);
    ClickSulBiglietto(s, {1, 7});
    auto* guasta = new StampanteGuasta;
    guasta->guasto = 4 * 3 + 2;  // during the fourth ticket
    const auto st = std::make_shared<Stampante>(std::unique_ptr<SuperficieStampa>(guasta));
    s->Stampa(st);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.last(),
              QStringLiteral("Problemi durante l'operazione di Stampa\nverificare impostazioni stampante"));
    EXPECT_EQ(guasta->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(guasta->di(Tipo::FineDocumento).empty());
    EXPECT_EQ(Schedina(), nullptr);
    EXPECT_EQ(Modo(), qn::ModoStampaSchedina::Segnata);
}

// ---- The listing of "Sistemi Ridotti Lotto"

TEST_F(SchedinaLotto, ElencoPaginatoSullaStampanteRegistrata) {
    Condizionati* c = Costruttore();
    ASSERT_NE(c, nullptr);
    Registrata vuota;
    EXPECT_FALSE(c->StampaSviluppo(*vuota.st));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Elaborare Sistema")});
    EXPECT_TRUE(vuota.reg->testi().isEmpty());

    struct Caso {
        int colonne;
        std::vector<int> perPagina;
    };
    for (const Caso& k : {Caso{9, {9}}, Caso{45, {45}}, Caso{46, {45, 1}}, Caso{100, {45, 46, 9}}}) {
        SistemaDi(k.colonne);
        Registrata r;
        ASSERT_TRUE(c->StampaSviluppo(*r.st)) << k.colonne;
        ASSERT_EQ(r.reg->pagine(), static_cast<int>(k.perPagina.size())) << k.colonne;
        int n = 0;
        for (std::size_t p = 0; p < k.perPagina.size(); ++p) {
            const QStringList testi = r.reg->testi(static_cast<int>(p) + 1);
            ASSERT_GE(testi.size(), 1);
            EXPECT_EQ(testi[0], QStringLiteral("Pagina:  %1 ").arg(p + 1));
            int righe = 0;
            for (const QString& t : testi)
                if (t.contains(QStringLiteral("   ---->   "))) {
                    ++n;
                    ++righe;
                    const QString numero = n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
                    EXPECT_TRUE(t.startsWith(numero + QStringLiteral("   ---->   "))) << t.toStdString();
                }
            EXPECT_EQ(righe, k.perPagina[p]) << k.colonne << " pagina " << p + 1;
            // One rule under the first two lines of every heading.
            int regole = 0;
            for (const auto& op : r.reg->operazioni)
                if (op.tipo == Tipo::Linea && op.pagina == static_cast<int>(p) + 1) ++regole;
            EXPECT_EQ(regole, 1);
        }
        EXPECT_EQ(n, k.colonne);
        const auto caratteri = r.reg->di(Tipo::Carattere);
        ASSERT_FALSE(caratteri.empty());
        EXPECT_EQ(caratteri.back().carattere, (CarattereStampa{QStringLiteral("Courier New"), 9, false, false}));
        EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    }
    EXPECT_EQ(risposte_->testi.size(), 1);
}

TEST_F(SchedinaLotto, ElencoInPdf) {
    QTemporaryDir d;
    Condizionati* c = Costruttore();
    ASSERT_NE(c, nullptr);
    for (int n : {5, 12, 23, 34, 45, 67, 89}) SegnaNumero(c, n);
    Premi(c->Command4);  // "Elabora"
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(c->Stato().colonne.Quante(), 7u);
    // The developed numbers head the listing even when the grid has changed since.
    SegnaNumero(c, 90);
    SistemaDi(100);

    // A landscape printout first, on the same printer.
    const QString primo = d.filePath(QStringLiteral("orizzontale.pdf"));
    std::unique_ptr<Stampante> st = Stampante::Pdf(primo);
    st->setOrientation(Orientamento::Orizzontale);
    st->Print(QStringLiteral("prova"));
    st->EndDoc();
    ASSERT_TRUE(FormatoPagina(primo).startsWith(QStringLiteral("842 x 595"))) << FormatoPagina(primo).toStdString();

    const QString pdf = d.filePath(QStringLiteral("elenco.pdf"));
    auto* qt = static_cast<StampanteQt*>(&st->superficie());
    qt->printer()->setOutputFileName(pdf);
    ASSERT_TRUE(c->StampaSviluppo(*st));
    ASSERT_EQ(qntestui::PaginePdf(pdf), 3);
    EXPECT_TRUE(FormatoPagina(pdf).startsWith(QStringLiteral("595 x 842"))) << FormatoPagina(pdf).toStdString();
    for (int p = 1; p <= 3; ++p) {
        const QString t = qntestui::TestoPdf(pdf, p);
        EXPECT_TRUE(t.contains(QStringLiteral("Pagina: %1").arg(p))) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("Quendrixnova"))) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("Sistemi Ridotti Lotto"))) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("Elementi: 5 12 23 34 45 67 89"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("67 89 90"))) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("RERUDERU"))) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("7 numeri in 7 terzine a garanzia ambo con 2 estratti"))) << p;
    }
    const QString uno = qntestui::TestoPdf(pdf, 1), due = qntestui::TestoPdf(pdf, 2), tre = qntestui::TestoPdf(pdf, 3);
    EXPECT_TRUE(uno.contains(QStringLiteral("01 ----> 1-2-3")));
    EXPECT_TRUE(uno.contains(QStringLiteral("45 ----> 45-46-47")));
    EXPECT_FALSE(uno.contains(QStringLiteral("46 ---->")));
    EXPECT_TRUE(due.contains(QStringLiteral("46 ----> 46-47-48")));
    EXPECT_TRUE(due.contains(QStringLiteral("91 ---->")));
    EXPECT_TRUE(tre.contains(QStringLiteral("92 ---->")));
    EXPECT_TRUE(tre.contains(QStringLiteral("100 ----> 12-13-14")));
    EXPECT_FALSE(tre.contains(QStringLiteral("0100")));
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// 34 two-digit numbers make an "Elementi:" line wider than the page: it goes on below
// itself, the later line under the first number, and every number reaches the paper.
TEST_F(SchedinaLotto, ElencoDiTrentaquattroNumeriTuttiSulFoglio) {
    QTemporaryDir d;
    Condizionati* c = Costruttore();
    ASSERT_NE(c, nullptr);
    for (int n = 57; n <= 90; ++n) SegnaNumero(c, n);
    ASSERT_TRUE(qntestui::ScegliComeUtente(c->Combo2, QStringLiteral("34")));
    ASSERT_TRUE(qntestui::ScegliComeUtente(c->Combo1, QStringLiteral("34 numeri in 41 sestine a garanzia ambo con 2 estratti")));
    Premi(c->Command4);  // "Elabora"
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(c->Stato().colonne.Quante(), 41u);

    const QString pdf = d.filePath(QStringLiteral("trentaquattro.pdf"));
    QStringList testi;
    std::vector<qntestui::TestoDisegnato> disegnati;
    Stampante st{std::make_unique<qntestui::PdfConTesti>(pdf, &testi, &disegnati)};
    ASSERT_TRUE(c->StampaSviluppo(st));
    EXPECT_EQ(qntestui::TestiOltreIlMargine(disegnati), QStringList{});
    const qntestui::LetturaPdf letta = qntestui::LeggiPdf(pdf, testi);
    EXPECT_EQ(letta.fuoriPagina, QStringList{});
    EXPECT_EQ(letta.sovrapposte, QStringList{});
    ASSERT_EQ(qntestui::PaginePdf(pdf), 1);

    // Between "Elementi:" and "RERUDERU" the file reads the 34 numbers in order.
    const QString t = qntestui::TestoPdf(pdf, 1);
    const qsizetype da = t.indexOf(QStringLiteral("Elementi:")), a = t.indexOf(QStringLiteral("RERUDERU"));
    ASSERT_TRUE(da >= 0 && a > da) << t.toStdString();
    QStringList attesi;
    for (int n = 57; n <= 90; ++n) attesi << QString::number(n);
    EXPECT_EQ(t.mid(da + 9, a - da - 9).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), attesi);
    EXPECT_TRUE(t.contains(QStringLiteral("41 ---->"))) << t.toStdString();

    // The later line starts under "57", one line below it.
    const std::vector<qntestui::ParolaPdf> parole = qntestui::ParolePdf(pdf);
    const auto primo = std::find_if(parole.begin(), parole.end(), [](const qntestui::ParolaPdf& p) { return p.testo == QStringLiteral("57"); });
    ASSERT_NE(primo, parole.end());
    const auto ultimo = std::find_if(parole.begin(), parole.end(), [](const qntestui::ParolaPdf& p) { return p.testo == QStringLiteral("90"); });
    ASSERT_NE(ultimo, parole.end());
    EXPECT_GT(ultimo->box.top(), primo->box.bottom() - 1);
    EXPECT_LT(ultimo->box.top(), primo->box.bottom() + primo->box.height());
    double sinistra = 1e9;
    for (const qntestui::ParolaPdf& p : parole)
        if (std::abs(p.box.top() - ultimo->box.top()) < 1) sinistra = std::min(sinistra, p.box.left());
    EXPECT_NEAR(sinistra, primo->box.left(), 0.5);
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(SchedinaLotto, UnGuastoNellIntestazioneAnnullaEDiceUnaVolta) {
    Condizionati* c = SistemaDi(50);
    auto* guasta = new StampanteGuasta;
    guasta->testoGuasto = true;
    Stampante st{std::unique_ptr<SuperficieStampa>(guasta)};
    EXPECT_FALSE(c->StampaSviluppo(st));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Errore di Stampa")});
    EXPECT_EQ(guasta->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(guasta->di(Tipo::FineDocumento).empty());
}

// The paged listing stops on request: the document is cancelled, no figure is partial.
TEST(ElencoPaginato, UnoStopAnnullaIlDocumento) {
    ElencoPaginato e;
    e.righe = 500;
    e.righePrimaPagina = 44;
    e.righeAltrePagine = 46;
    e.intestazione = [](int pagina) { return qn::IntestazioneElenco{{"Pagina " + std::to_string(pagina)}, {""}}; };
    e.riga = [](std::size_t i) { return std::to_string(i + 1); };
    Registrata r;
    qn::Avanzamento av;
    av.Ferma();
    EXPECT_THROW(StampaElencoPaginato(*r.st, e, av), qn::LavoroFermato);
    EXPECT_EQ(r.reg->di(Tipo::AnnullaDocumento).size(), 1u);
    EXPECT_TRUE(r.reg->di(Tipo::FineDocumento).empty());
    EXPECT_LT(r.reg->testi().size(), 100);

    // Not stopped: pages of 44, then 46 lines, each under its heading.
    Registrata tutto;
    qn::Avanzamento libero;
    StampaElencoPaginato(*tutto.st, e, libero);
    EXPECT_EQ(tutto.reg->pagine(), 11);
    EXPECT_EQ(tutto.reg->testi(2).value(0), QStringLiteral("Pagina 2"));
    EXPECT_EQ(tutto.reg->testi(2).value(1), QStringLiteral("45"));
    EXPECT_EQ(libero.posizione.load(), 500);
}

// ---- "Importa Schedina"

TEST_F(SchedinaLotto, ImportaSchedinaCaricaUnImmagineEPrendePunti) {
    QAction* voce = f_->menuPrincipale()->azione(QStringLiteral("mnuImportaSchedina"));
    ASSERT_TRUE(voce->isVisible());
    ASSERT_TRUE(voce->isEnabled());
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce));
    QCoreApplication::processEvents();
    QMdiSubWindow* sotto = f_->area()->activeSubWindow();
    auto* w = sotto ? qobject_cast<ImpostaSchedina*>(FinestraDi(sotto)) : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Importa Schedina"));
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("09"));
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_EQ(w->Text3[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text3[89]->text(), QStringLiteral("90"));
    EXPECT_TRUE(w->Text4->toPlainText().startsWith(QStringLiteral("Selezionare la quantità di righe")));
    EXPECT_TRUE(w->Text4->toPlainText().endsWith(QStringLiteral("cliccare sul tasto <Cancella Punti>.")));
    EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("Label6")), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("1) Scansire la schedina a dimensioni reali e salvarla sul computer nel formato JPG o BMP"));

    // No ticket yet: a click draws nothing.
    const QPoint centro = w->Picture1->rect().center();
    QTest::mouseClick(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_TRUE(w->Picture1->Punti().empty());
    EXPECT_FALSE(w->SchedinaCaricata());

    QTemporaryDir d;
    QImage scansione(200, 300, QImage::Format_RGB32);
    scansione.fill(QColor(250, 200, 200));
    const QString bmp = d.filePath(QStringLiteral("schedina.bmp")), jpg = d.filePath(QStringLiteral("schedina.jpg"));
    ASSERT_TRUE(scansione.save(bmp));
    ASSERT_TRUE(scansione.save(jpg));
    // "Preleva Schedina", and the file named in its dialog (or the dialog cancelled).
    QStringList filtri;
    auto preleva = [&](const QString& file) {
        QTimer guarda;
        guarda.setInterval(5);
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) filtri = d->nameFilters();
        });
        guarda.start();
        qntestui::RispondiFile scelta(file);
        Premi(w->Command1);
        EXPECT_TRUE(scelta.risposto) << file.toStdString();
    };
    for (const QString& file : {bmp, jpg}) {
        preleva(file);
        EXPECT_EQ(filtri, (QStringList{QStringLiteral("Files (*.jpg)"), QStringLiteral("Files (*.bmp)")}));
        EXPECT_TRUE(w->SchedinaCaricata());
        EXPECT_TRUE(w->Picture1->Punti().empty());  // a new image takes the dots away
        QTest::mouseClick(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro);
        QTest::mouseClick(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro + QPoint(20, 40));
        ASSERT_EQ(w->Picture1->Punti().size(), 2u);
        EXPECT_EQ(w->Picture1->Punti()[0].larghezza, 8);
        EXPECT_NEAR(w->Picture1->Punti()[0].posizione.x(), 50, 1);
        EXPECT_NEAR(w->Picture1->Punti()[0].posizione.y(), 100, 1);
        // The image fills the picture, stretched.
        const QImage vista = w->Picture1->grab().toImage();
        EXPECT_EQ(vista.pixelColor(3, vista.height() - 3).red(), 250);
    }

    // "Cancella Punti": the dots go, the urn shows its numbers again, the image stays.
    ASSERT_TRUE(qntestui::ScriviComeUtente(w->Text3[4], QStringLiteral("x")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command4));
    EXPECT_TRUE(w->Picture1->Punti().empty());
    EXPECT_EQ(w->Text3[4]->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->SchedinaCaricata());
    EXPECT_TRUE(w->Picture1->HaImmagine());

    // The inert controls change nothing.
    Premi(w->Option1[2]);
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo1, w->Combo1->itemText(3)));
    ASSERT_TRUE(qntestui::ScriviComeUtente(w->Text1, QStringLiteral("80")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command2));
    EXPECT_TRUE(w->SchedinaCaricata());
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // A file that is no image: silently no ticket loaded.
    const QString rotto = d.filePath(QStringLiteral("rotto.jpg"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non sono un'immagine");
    f.close();
    preleva(rotto);
    EXPECT_EQ(risposte_->testi, QStringList{});
    EXPECT_FALSE(w->SchedinaCaricata());
    EXPECT_FALSE(w->Picture1->HaImmagine());
    QTest::mouseClick(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_TRUE(w->Picture1->Punti().empty());

    // A cancelled dialog says nothing and leaves no ticket, also after one was loaded.
    preleva(bmp);
    ASSERT_TRUE(w->SchedinaCaricata());
    preleva(QString());
    EXPECT_FALSE(w->SchedinaCaricata());
    EXPECT_FALSE(w->Picture1->HaImmagine());
    EXPECT_EQ(risposte_->testi, QStringList{});

    ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command3));
    QCoreApplication::processEvents();
    EXPECT_EQ(f_->area()->activeSubWindow(), nullptr);
}

// A scan of 70 MB, a real picture, loads as any other: the ticket is there and takes dots. A
// file whose header claims 65535 x 65535 pixels is refused from its header, silently: no
// ticket.
TEST_F(SchedinaLotto, ImportaSchedinaScansioneGrandeEIntestazioneEnorme) {
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuImportaSchedina"))));
    QCoreApplication::processEvents();
    QMdiSubWindow* sotto = f_->area()->activeSubWindow();
    auto* w = sotto ? qobject_cast<ImpostaSchedina*>(FinestraDi(sotto)) : nullptr;
    ASSERT_NE(w, nullptr);

    QTemporaryDir d;
    const QString grande = d.filePath(QStringLiteral("scansione.bmp"));
    ASSERT_GT(qntest::BmpConFascia(grande.toStdString(), 4096, 5974, 250, 200, 200), 70'000'000u);
    const QString enorme = d.filePath(QStringLiteral("enorme.bmp"));
    {
        const std::string bmp = qntest::BmpDichiarato(65535, 65535);
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bmp.data(), qint64(bmp.size())), qint64(bmp.size()));
    }
    auto preleva = [&](const QString& file) {
        qntestui::RispondiFile scelta(file);
        Premi(w->Command1);
        EXPECT_TRUE(scelta.risposto) << file.toStdString();
    };

    preleva(grande);
    EXPECT_TRUE(w->SchedinaCaricata());
    ASSERT_TRUE(w->Picture1->HaImmagine());
    // The band across the middle of the scan, stretched over the picture.
    const QImage vista = w->Picture1->grab().toImage();
    EXPECT_EQ(vista.pixelColor(vista.width() / 2, vista.height() / 2).name().toStdString(), "#fac8c8");
    const QPoint centro = w->Picture1->rect().center();
    QTest::mouseClick(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_EQ(w->Picture1->Punti().size(), 1u);

    preleva(enorme);
    EXPECT_FALSE(w->SchedinaCaricata());
    EXPECT_FALSE(w->Picture1->HaImmagine());
    EXPECT_EQ(risposte_->testi, QStringList{});
}

}  // namespace

}  // namespace QN_FILE_PROVA
