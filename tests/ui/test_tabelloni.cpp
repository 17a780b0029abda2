// The Lotto boards on a real program folder: the analytic board with its levels,
// highlights, sort and bands; the year archive; the dynamic board with its analysis page,
// earlier positions and blinking. Cells and colours are read from the grids' models.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "Pdf.h"
#include "Supporto.h"
#include "boards/TabelloneDinamico.h"
#include "systems/Schedina.h"
#include "ui/app/MDIForm1.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/boards/ArchivioAnnuale.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/boards/Tabellone.h"
#include "ui/services/StampaFinestra.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

using namespace qnui;

namespace {

class Tabelloni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella_.path()));
        preparaCartella();
        f_ = std::make_unique<MDIForm1>(cartella_.path());
        {
            qntestui::RispondiMessaggi risposte;
            ASSERT_TRUE(f_->MDIForm_Load());
        }
        f_->show();
        f_->resize(1600, 1000);
    }
    void TearDown() override {
        if (f_) {
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f_.reset();
        }
    }
    virtual void preparaCartella() {}

    template <class T>
    T* apri(const char* voce) {
        QAction* a = f_->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !a->isEnabled()) return nullptr;
        a->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<T*>(s->widget()) : nullptr;
    }
    bool menuAttivo(const char* voce) { return f_->menuPrincipale()->azione(QString::fromLatin1(voce))->isEnabled(); }

    QTemporaryDir cartella_;
    std::unique_ptr<MDIForm1> f_;
};

QString Riga(const FlexGrid* g, int riga, int ruota) {
    QStringList v;
    for (int p = 1; p <= 5; ++p) v << g->TextMatrix(riga, 5 * (ruota - 1) + p);
    return v.join(QLatin1Char(' '));
}

int32_t IndiceData(const qn::Istantanea& s, int g, int m, int a) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == qn::Data{int16_t(g), int16_t(m), int16_t(a)}) return i;
    return 0;
}

// ---------------------------------------------------------------- the analytic board

TEST_F(Tabelloni, TabelloneAnaliticoAllApertura) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(menuAttivo("mnuTabelloneAnalitico"));
    FlexGrid* g = t->MSFlexGrid1;
    EXPECT_EQ(g->cols(), 52);
    EXPECT_EQ(Riga(g, 2, 10), QStringLiteral("81 7 27 51 46"));
    EXPECT_EQ(g->TextMatrix(2, 51), QStringLiteral("50"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("»"));
    EXPECT_EQ(g->TextMatrix(0, 46), QStringLiteral("Venezia"));
    EXPECT_EQ(g->TextMatrix(1, 48), QStringLiteral("III"));
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tabellone Analitico aggiornato all'estrazione n° %1 del 21-8-2026")
                                    .arg(f_->sessione().numeroEstrazioni()));
    EXPECT_EQ(t->SSTab1->currentIndex(), 1);
    // Every level ticked: the delay-0 blocks hold five numbers and take level 5's colour.
    EXPECT_EQ(g->cellBackColor(2, 1), QColor(0, 0, 64));
    EXPECT_EQ(g->cellForeColor(2, 1), QApplication::palette().color(QPalette::HighlightedText));
    // Without levels: Bari, the first ticked wheel, grey with dark red numbers; Cagliari
    // keeps the grid's colours; the delays grey with cyan, the counts dark with green.
    t->Command5_Click(1);
    t->Command7_Click(0);
    EXPECT_EQ(g->cellBackColor(40, 3), QColor(224, 224, 224));
    EXPECT_EQ(g->cellForeColor(40, 3), QColor(128, 0, 0));
    EXPECT_FALSE(g->cellBackColor(40, 8).isValid());
    EXPECT_EQ(g->cellBackColor(2, 0), QColor(128, 128, 128));
    EXPECT_EQ(g->cellForeColor(2, 0), QColor(0, 255, 255));
    EXPECT_EQ(g->cellBackColor(2, 51), QColor(64, 64, 64));
    EXPECT_EQ(g->cellForeColor(2, 51), QColor(0, 255, 0));
    // The bands are counted at opening: a wheel's row adds up to its numbers on the board.
    FlexGrid* f = t->MSFlexGrid2;
    EXPECT_EQ(f->cols(), 7);
    EXPECT_EQ(f->TextMatrix(0, 1), QStringLiteral("Da 0 a 5"));
    EXPECT_EQ(f->TextMatrix(0, 6), QStringLiteral("Oltre 100"));
    for (int w = 1; w <= 10; ++w) {
        int somma = 0;
        for (int k = 1; k <= 6; ++k) somma += f->TextMatrix(w, k).toInt();
        EXPECT_EQ(somma, 90) << w;
    }
    EXPECT_FALSE(t->MSFlexGrid3->TextMatrix(2, 1).isEmpty());

    t->Command7_Click(1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuAttivo("mnuTabelloneAnalitico"));
    EXPECT_EQ(f_->testoAiuto(), MDIForm1::TestoAiutoPredefinito());
}

TEST_F(Tabelloni, SfoglioAl2005EMassimi) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    const auto snap = f_->sessione().archivio();
    const int32_t e = IndiceData(*snap, 5, 2, 2005);
    ASSERT_GT(e, 0);
    FlexGrid* g = t->MSFlexGrid1;
    const QString prima = Riga(g, 2, 10);
    t->HScroll1->setValue(e);
    // Browsing changes the date and the caption only.
    EXPECT_EQ(t->Label1->text(), QStringLiteral("5-2-2005"));
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tabellone Analitico aggiornato all'estrazione n° %1 del 5-2-2005").arg(e));
    EXPECT_EQ(Riga(g, 2, 10), prima);

    t->Combo2->setCurrentIndex(1);
    t->Command7_Click(0);
    const int riga = 182 + 2;
    EXPECT_EQ(g->TextMatrix(riga, 46), QStringLiteral("53"));
    EXPECT_EQ(g->TextMatrix(riga, 0), QStringLiteral("182"));
    EXPECT_EQ(g->cellBackColor(riga, 46), t->Command6[1]->colore());
    EXPECT_EQ(g->cellForeColor(riga, 46), QApplication::palette().color(QPalette::HighlightedText));
    // The bands now count the browsed draw and still add up to the board.
    for (int w = 1; w <= 10; ++w) {
        int somma = 0;
        for (int k = 1; k <= 6; ++k) somma += t->MSFlexGrid2->TextMatrix(w, k).toInt();
        EXPECT_EQ(somma, t->tabellone()->ruote[std::size_t(w)].piazzati) << w;
    }

    // The sort of column 0: largest delay first, then back.
    const int ultima = g->rows() - 1;
    const QString deepest = g->TextMatrix(ultima, 0);
    t->MSFlexGrid1_Click(5, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("«"));
    EXPECT_EQ(g->TextMatrix(2, 0), deepest);
    EXPECT_EQ(g->cellBackColor(ultima - riga + 2, 46), t->Command6[1]->colore());
    t->MSFlexGrid1_Click(5, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("»"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("0"));
    t->MSFlexGrid1_Click(5, 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("0"));
}

TEST_F(Tabelloni, NessunaRuotaEColonneNascoste) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    t->Command8_Click(1);
    {
        qntestui::RispondiMessaggi risposte;
        t->Command7_Click(0);
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_EQ(risposte.testi[0], QStringLiteral("Selezionare almeno una ruota"));
    }
    t->Check2[7]->setChecked(true);  // Roma alone
    t->Command7_Click(0);
    FlexGrid* g = t->MSFlexGrid1;
    EXPECT_EQ(g->colWidth(1), 0);
    EXPECT_GT(g->colWidth(36), 0);
    EXPECT_TRUE(Riga(g, 2, 1).trimmed().isEmpty());
    // "Chiudi" closes even with no wheel ticked.
    t->Command8_Click(1);
    t->Command7_Click(1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuAttivo("mnuTabelloneAnalitico"));
}

TEST_F(Tabelloni, FasceDaSpostareERicontare) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    t->HScroll2[1]->setValue(40);
    EXPECT_EQ(t->HScroll2[2]->value(), 41);
    EXPECT_EQ(t->Label2[2]->text(), QStringLiteral("Da 41 a 41"));
    // A moved limit leaves the band table an empty frame: choosing a wheel asks for the count.
    EXPECT_TRUE(t->MSFlexGrid2->TextMatrix(1, 1).isEmpty());
    {
        qntestui::RispondiMessaggi risposte;
        t->Option1[7]->click();
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_EQ(risposte.testi[0], QStringLiteral("Aggiornare Fasce"));
    }
    // F_4 cannot go off while F_5 is on; F_6 can.
    t->Check6[2]->click();
    EXPECT_TRUE(t->Check6[2]->isChecked());
    t->Check6[4]->click();
    EXPECT_FALSE(t->Check6[4]->isChecked());
    EXPECT_EQ(t->MSFlexGrid2->cols(), 6);
    EXPECT_EQ(t->Label2[4]->text(), QStringLiteral("Oltre 80"));
    EXPECT_FALSE(t->HScroll2[4]->isEnabled());
    t->Command9_Click(0);
    EXPECT_EQ(t->MSFlexGrid3->cols(), 26);
    for (int w = 1; w <= 10; ++w) {
        int somma = 0;
        for (int k = 1; k <= 5; ++k) somma += t->MSFlexGrid2->TextMatrix(w, k).toInt();
        EXPECT_EQ(somma, 90);
    }
    t->Option1[7]->click();
    int numeri = 0;
    for (int r = 2; r < t->MSFlexGrid3->rows(); ++r)
        for (int c = 1; c < t->MSFlexGrid3->cols(); ++c) numeri += !t->MSFlexGrid3->TextMatrix(r, c).isEmpty();
    EXPECT_EQ(numeri, 90);
}

// A series archive in its 40-byte slots: 5 17 33, an empty series, 12.
class TabelloniConSerie : public Tabelloni {
protected:
    void preparaCartella() override {
        QFile f(cartella_.path() + QStringLiteral("/Impostazioni/Serie"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        auto slot = [&](std::initializer_list<int> numeri) {
            QByteArray b(40, '\0');
            int i = 0;
            for (int n : numeri) {
                b[2 * i] = char(n & 0xff);
                b[2 * i + 1] = char((n >> 8) & 0xff);
                ++i;
            }
            f.write(b);
        };
        slot({5, 17, 33});
        slot({});
        slot({12});
        f.write(QByteArray(7, '\1'));  // a partial slot at the end
    }
};

TEST_F(TabelloniConSerie, SerieSenzaAppunti) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    QComboBox* c = t->Combo6;
    ASSERT_EQ(c->count(), 4);
    EXPECT_EQ(c->itemText(0), QStringLiteral("Archivio Serie"));
    EXPECT_EQ(c->itemText(1), QStringLiteral("-5-17-33"));
    EXPECT_EQ(c->itemText(2), QString());
    EXPECT_EQ(c->itemText(3), QStringLiteral("-12"));
    t->Command1_Click(2);
    EXPECT_EQ(c->count(), 4);

    QApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));
    c->setCurrentIndex(1);
    t->Command7_Click(0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));
    EXPECT_EQ(t->evidenzia()->NumeroElementi, 3);
    EXPECT_EQ(f_->sessione().numeriSerie()[2], 33);
    EXPECT_EQ(f_->sessione().numeriSerie()[3], 0);
    FlexGrid* g = t->MSFlexGrid1;
    int dipinte = 0;
    for (int r = 2; r < g->rows(); ++r)
        for (int col = 1; col <= 50; ++col) {
            const QString testo = g->TextMatrix(r, col);
            const bool serie = testo == QStringLiteral("5") || testo == QStringLiteral("17") || testo == QStringLiteral("33");
            if (serie) {
                ++dipinte;
                EXPECT_EQ(g->cellBackColor(r, col), t->Command6[3]->colore()) << r << "," << col;
            }
        }
    EXPECT_EQ(dipinte, 30);

    // "&Gioca Serie" with the board active hands the chosen series to the Lotto ticket
    // directly; the clipboard stays the user's. With "Archivio Serie" chosen the ticket
    // opens with no mark.
    QAction* gioca = f_->menuPrincipale()->azione(QStringLiteral("mnuSerieGioca"));
    ASSERT_TRUE(gioca->isEnabled());
    EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuSalvaSerie"))->isEnabled());
    gioca->trigger();
    QCoreApplication::processEvents();
    FinestraSchedina* biglietto = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(biglietto, nullptr);
    std::vector<qn::SegnoSchedina> attesi;
    for (int n : {5, 17, 33}) attesi.push_back(*qn::PosizioneNumero(qn::SchedinaLotto().griglia, n));
    const auto segni = biglietto->Segni().Segni();
    EXPECT_EQ(std::vector<qn::SegnoSchedina>(segni.begin(), segni.end()), attesi);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));
    f_->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(t->parentWidget()));
    c->setCurrentIndex(0);
    gioca->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    biglietto = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(biglietto, nullptr);
    EXPECT_TRUE(biglietto->Segni().Vuota());
    // Reading the list never wrote the file.
    QFile f(cartella_.path() + QStringLiteral("/Impostazioni/Serie"));
    EXPECT_EQ(f.size(), 127);
}

TEST_F(Tabelloni, SenzaArchivioSerieNonCreaIlFile) {
    QFile::remove(cartella_.path() + QStringLiteral("/Impostazioni/Serie"));
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Combo6->count(), 1);
    EXPECT_EQ(t->Combo6->itemText(0), QStringLiteral("  Non ci sono Serie da Visualizzare "));
    EXPECT_FALSE(QFile::exists(cartella_.path() + QStringLiteral("/Impostazioni/Serie")));
}

TEST_F(Tabelloni, PosizionePrecedenteElementoEFormazione) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    t->Command5_Click(1);  // no levels
    t->Check4->setChecked(true);
    t->Combo1->setCurrentIndex(7);
    t->Combo3->setCurrentIndex(10);  // "Decina 0"
    t->Command7_Click(0);
    FlexGrid* g = t->MSFlexGrid1;
    // Previous positions: written where the numbers stood before, in Command4's colour.
    int scritte = 0;
    for (int r = 3; r < g->rows(); ++r)
        for (int c = 1; c <= 50; ++c)
            if (g->cellBackColor(r, c) == t->Command4->colore()) {
                ++scritte;
                EXPECT_FALSE(g->TextMatrix(r, c).isEmpty());
            }
    EXPECT_GT(scritte, 30);
    // 7 takes the element colour, then the group (7 is in Decina 0) paints over it.
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c <= 50; ++c) {
            const QString testo = g->TextMatrix(r, c);
            if (testo == QStringLiteral("17") || testo == QStringLiteral("70")) {
                EXPECT_NE(g->cellBackColor(r, c), t->Command6[0]->colore());
            }
            if (testo == QStringLiteral("90") && g->cellBackColor(r, c) != t->Command4->colore()) {
                EXPECT_EQ(g->cellBackColor(r, c), t->Command6[2]->colore());
            }
        }
    // The count column is never painted.
    for (int r = 2; r < g->rows(); ++r) EXPECT_EQ(g->cellBackColor(r, 51), QColor(64, 64, 64));
}

// ---------------------------------------------------------------- the year archive

TEST_F(Tabelloni, ArchivioEsteso1946) {
    auto* a = apri<ArchivioAnnuale>("mnuArchivioEsteso");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(menuAttivo("mnuArchivioEsteso"));
    EXPECT_EQ(a->objectName(), QStringLiteral("ArchivioEsteso"));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Archivio esteso relativo all'anno 2026"));
    EXPECT_EQ(a->tbsoptions->tabText(1), QStringLiteral("Archivio Estrazioni   2026"));
    FlexGrid* g = a->MSFlexGrid1;
    EXPECT_EQ(Riga(g, g->rows() - 1, 10), QStringLiteral("81 7 27 51 46"));

    const int k = qn::AnnoDiEstrazione(a->InizioAnno, IndiceData(*f_->sessione().archivio(), 23, 11, 1946));
    a->HScroll1->setValue(k + 1);
    EXPECT_EQ(a->Label1->text().right(4), QStringLiteral("1946"));
    EXPECT_EQ(a->tbsoptions->tabText(1), QStringLiteral("Archivio Estrazioni   2026"));
    a->Combo3->setCurrentIndex(48);  // "Pari"
    a->Check4->setChecked(true);
    a->Command3_Click(0);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Archivio esteso relativo all'anno 1946"));
    EXPECT_EQ(a->tbsoptions->tabText(1), QStringLiteral("Archivio Estrazioni   1946"));
    int riga = 0;
    for (int r = 2; r < g->rows(); ++r)
        if (g->TextMatrix(r, 0) == QStringLiteral("23-11")) riga = r;
    ASSERT_GT(riga, 0);
    EXPECT_EQ(Riga(g, riga, 5), QStringLiteral("-- -- -- -- --"));
    EXPECT_EQ(Riga(g, riga, 10), QStringLiteral("10 31 47 22 32"));
    // "Pari" paints with the formation colour; "--" and odd numbers stay.
    EXPECT_EQ(g->cellBackColor(riga, 49), a->Command5[2]->colore());  // 22
    EXPECT_NE(g->cellBackColor(riga, 21), a->Command5[2]->colore());  // "--"
    EXPECT_EQ(g->cellBackColor(riga, 0), QColor(128, 128, 128));
}

// ---------------------------------------------------------------- the dynamic board

TEST_F(Tabelloni, TabelloneDinamicoDueVolteUguale) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(menuAttivo("mnuTabelloneDinamico"));
    ASSERT_TRUE(c->analisi().has_value());
    EXPECT_EQ(c->Label3->text(), QStringLiteral("Estrazioni Analizzate : %1")
                                     .arg(f_->sessione().fine() + 1 - f_->sessione().inizio()));
    c->Combo5->setCurrentIndex(17);
    c->Command7_Click(0);
    FlexGrid* g = c->MSFlexGrid1;
    auto fotografia = [&] {
        QStringList v;
        for (int r = 0; r < g->rows(); ++r)
            for (int col = 0; col < g->cols(); ++col) v << g->TextMatrix(r, col);
        for (int k = 0; k < 10; ++k) v << c->Label5[std::size_t(k)]->text() << c->Label10[std::size_t(k)]->text();
        return v;
    };
    const QStringList prima = fotografia();
    c->Combo4->setCurrentIndex(9);
    c->Combo2->setCurrentIndex(2);
    c->Command9_Click(0);
    QStringList migliori;
    for (int r = 0; r < c->MSFlexGrid2->rows(); ++r) migliori << c->MSFlexGrid2->TextMatrix(r, 0);
    c->Command7_Click(0);
    EXPECT_EQ(fotografia(), prima);
    c->Command9_Click(0);
    QStringList ancora;
    for (int r = 0; r < c->MSFlexGrid2->rows(); ++r) ancora << c->MSFlexGrid2->TextMatrix(r, 0);
    EXPECT_EQ(ancora, migliori);
    // Every analysed wheel is listed: 10 wheels of 3 boxes.
    EXPECT_EQ(c->MSFlexGrid2->rows(), 32);
    EXPECT_FALSE(c->MSFlexGrid2->TextMatrix(31, 0).isEmpty());
    EXPECT_EQ(c->Label8->text(), QStringLiteral("990"));
    EXPECT_EQ(c->Label12->text(), QStringLiteral("180"));
    // Box 1 of Venezia holds the last draw's numbers.
    QStringList box1;
    for (int p = 46; p <= 50; ++p) box1 << g->TextMatrix(2, p);
    EXPECT_EQ(box1.join(QLatin1Char(' ')), QStringLiteral("7 27 46 51 81"));
    EXPECT_EQ(g->TextMatrix(38, 0), QStringLiteral("A"));
    EXPECT_EQ(g->TextMatrix(1, 47), QStringLiteral("Rit"));
}

TEST_F(Tabelloni, TabelloneDinamicoRifiutaUnIntervalloPrecoce) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    f_->sessione().impostaIntervallo(3900, 3970);
    EXPECT_EQ(c->Label3->text(), QStringLiteral("Estrazioni Analizzate : 71"));
    // The range change alone recomputes nothing.
    EXPECT_TRUE(c->analisi().has_value());
    qntestui::RispondiMessaggi risposte;
    c->Command7_Click(0);
    ASSERT_EQ(risposte.testi.size(), 1);
    EXPECT_EQ(risposte.testi[0],
              QStringLiteral("Impostare un intervallo di ricerca privo di estrazioni mancanti: aumentare estrazione finale "));
    EXPECT_EQ(c->ErroreIntervallo, -1);
    EXPECT_TRUE(c->MSFlexGrid1->TextMatrix(2, 1).isEmpty());
    EXPECT_FALSE(c->Timer1->isActive());
    f_->sessione().impostaIntervallo(3900, 3971);
    c->Command7_Click(0);
    EXPECT_EQ(c->ErroreIntervallo, 0);
    EXPECT_FALSE(c->MSFlexGrid1->TextMatrix(2, 1).isEmpty());
}

TEST_F(Tabelloni, LampeggioEPosizioniPrecedenti) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    int secondi = 0;
    c->Secondi = [&] { return secondi; };
    c->Check4->setChecked(true);
    c->Command7_Click(0);
    FlexGrid* g = c->MSFlexGrid1;
    int segnate = 0;
    for (int r = 2; r < 38; r += 2)
        for (int col = 1; col <= 50; ++col) segnate += g->cellBackColor(r, col) == c->Command4->colore();
    EXPECT_EQ(segnate, 50);
    // A box at its historic delay: "Rit" >= "Sto".
    int riga = 0, colonna = 0;
    for (int r = 3; r <= 37 && !riga; r += 2)
        for (int col = 2; col <= 47; col += 5)
            if (g->TextMatrix(r, col).toInt() >= g->TextMatrix(r, col + 2).toInt()) {
                riga = r;
                colonna = col;
                break;
            }
    ASSERT_GT(riga, 0);
    c->Check3->setChecked(false);
    c->Timer1->start();
    secondi = 10;
    c->Timer1_Timer();
    EXPECT_EQ(g->cellBackColor(riga, colonna), c->Command3->colore());
    EXPECT_EQ(g->cellForeColor(riga, colonna), QColor(64, 64, 64));
    EXPECT_TRUE(c->Timer1->isActive());
    secondi = 11;
    c->Timer1_Timer();
    EXPECT_EQ(g->cellBackColor(riga, colonna), QColor(0, 0, 192));
    EXPECT_EQ(g->cellForeColor(riga, colonna), QColor(0, 255, 255));
    EXPECT_FALSE(c->Timer1->isActive());
    c->Check3->click();
    EXPECT_TRUE(c->Timer1->isActive());
}

TEST_F(Tabelloni, TabelloneDinamicoConRuoteNonScelte) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    c->Command8_Click(1);
    for (int k : {0, 4}) c->Check2[std::size_t(k)]->setChecked(true);
    c->Command7_Click(0);
    for (int k = 0; k < 10; ++k) {
        const bool scelta = k == 0 || k == 4;
        EXPECT_EQ(c->Label10[std::size_t(k)]->text().isEmpty(), !scelta) << k;
        EXPECT_EQ(c->MSFlexGrid1->colWidth(5 * k + 1) > 0, scelta) << k;
    }
    const int segnata = c->analisi()->ruotaSegnata;
    EXPECT_TRUE(segnata == 1 || segnata == 5);
    c->Combo4->setCurrentIndex(9);
    c->Command9_Click(0);
    // Two analysed wheels, one box each.
    EXPECT_FALSE(c->MSFlexGrid2->TextMatrix(3, 5).isEmpty());
    EXPECT_TRUE(c->MSFlexGrid2->rows() < 4 || c->MSFlexGrid2->TextMatrix(4, 0).isEmpty());
    c->Command10_Click(4);
    EXPECT_EQ(c->MSFlexGrid2->rows(), 20);
    EXPECT_EQ(c->MSFlexGrid2->TextMatrix(0, 0), QStringLiteral("MI"));
}

// ---------------------------------------------------------------- printing

// The print command prints the active board's grid under the page heading: the wheels,
// and the last draw's numbers (read with every blank taken out, as the printout packs
// the cells of a wheel close together).
TEST_F(Tabelloni, StampaDelTabelloneEDellArchivioEsteso) {
    QTemporaryDir uscita;
    auto stampa = [&](const QString& nome) {
        const QString pdf = uscita.path() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
        {
            auto st = Stampante::Pdf(pdf);
            StampaFinestraAttiva(f_.get(), *st);
        }
        return QFile::exists(pdf) ? qntestui::TestoPdf(pdf) : QString();
    };
    auto senzaSpazi = [](QString t) { return t.remove(QLatin1Char(' ')); };
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    const QString tabellone = stampa(QStringLiteral("tabellone"));
    EXPECT_TRUE(tabellone.contains(t->windowTitle())) << tabellone.left(2000).toStdString();
    for (const char* nome : {"Bari", "Venezia"}) EXPECT_TRUE(tabellone.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_TRUE(senzaSpazi(tabellone).contains(QStringLiteral("817275146"))) << tabellone.left(4000).toStdString();

    auto* a = apri<ArchivioAnnuale>("mnuArchivioEsteso");
    ASSERT_NE(a, nullptr);
    const QString anno = stampa(QStringLiteral("anno"));
    EXPECT_TRUE(anno.contains(a->windowTitle())) << anno.left(2000).toStdString();
    for (const char* nome : {"Bari", "Venezia", "21-8"}) EXPECT_TRUE(anno.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_TRUE(senzaSpazi(anno).contains(QStringLiteral("817275146"))) << anno.left(4000).toStdString();
}

}  // namespace
