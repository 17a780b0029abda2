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
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>

#include "Pdf.h"
#include "Supporto.h"
#include "boards/TabelloneDinamico.h"
#include "systems/Schedina.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/boards/ArchivioAnnuale.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/boards/Tabellone.h"
#include "ui/services/Guida.h"
#include "ui/services/StampaFinestra.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// What the user does, each with the window and its page brought forward first: a click on
// a button, an option or a check box (a tick set only when it is not so already), a choice
// in a drop-down list, a click on a cell, a scroll bar's thumb dragged.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::CliccaInVista(b)) << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Spunta(QAbstractButton* c, bool spunta) {
    if (c->isChecked() != spunta) Premi(c);
    ASSERT_EQ(c->isChecked(), spunta) << c->text().toStdString();
}
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(lista) && qntestui::PortaInVista(lista));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}
void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}
void Trascina(QScrollBar* barra, int valore) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(barra) && qntestui::PortaInVista(barra));
    ASSERT_TRUE(qntestui::TrascinaBarra(barra, valore)) << valore;
}

// A program folder of its own for each test (some change its series archive); each test
// answers its own message boxes.
class Tabelloni : public qntestui::ProvaProgramma {
protected:
    Tabelloni() : ProvaProgramma(QMessageBox::NoButton, false, Cartella::PerOgniProva) {}

    // The window that the menu entry `voce` opens, chosen from the menu.
    template <class T>
    T* apri(const char* voce) {
        QAction* a = f_->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !qntestui::ScegliDalMenu(f_->menuBar(), a)) return nullptr;
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<T*>(FinestraDi(s)) : nullptr;
    }
    bool menuAttivo(const char* voce) { return f_->menuPrincipale()->azione(QString::fromLatin1(voce))->isEnabled(); }
    QAction* Voce(const char* voce) { return f_->menuPrincipale()->azione(QString::fromLatin1(voce)); }

    // Moves the search range with the sliders of the range panel (shown from the start),
    // end first, and waits until the session has it.
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        ASSERT_TRUE(qntestui::TrascinaBarra(p->HScroll2(), fine));
        ASSERT_TRUE(qntestui::TrascinaBarra(p->HScroll1(), inizio));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f_->sessione().inizio() == inizio && f_->sessione().fine() == fine; }, 5000));
    }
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
    Premi(t->Command5[1]);
    Premi(t->Command7[0]);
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

    Premi(t->Command7[1]);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuAttivo("mnuTabelloneAnalitico"));
    EXPECT_EQ(f_->testoAiuto(), FinestraProgramma::TestoAiutoPredefinito());
}

TEST_F(Tabelloni, SfoglioAl2005EMassimi) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    const auto snap = f_->sessione().archivio();
    const int32_t e = IndiceData(*snap, 5, 2, 2005);
    ASSERT_GT(e, 0);
    FlexGrid* g = t->MSFlexGrid1;
    const QString prima = Riga(g, 2, 10);
    Trascina(t->HScroll1, e);
    // Browsing changes the date and the caption only.
    EXPECT_EQ(t->Label1->text(), QStringLiteral("5-2-2005"));
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tabellone Analitico aggiornato all'estrazione n° %1 del 5-2-2005").arg(e));
    EXPECT_EQ(Riga(g, 2, 10), prima);

    Scegli(t->Combo2, 1);
    Premi(t->Command7[0]);
    const int riga = 182 + 2;
    EXPECT_EQ(g->TextMatrix(riga, 46), QStringLiteral("53"));
    EXPECT_EQ(g->TextMatrix(riga, 0), QStringLiteral("182"));
    EXPECT_EQ(g->cellBackColor(riga, 46), t->Command6[1]->colore());
    EXPECT_EQ(g->cellForeColor(riga, 46), QApplication::palette().color(QPalette::HighlightedText));
    // The bands now count the browsed draw; on it every number of every wheel came out within
    // 220 draws, each of them with the wheel drawn, so they add up to the board.
    for (int w = 1; w <= 10; ++w) {
        int somma = 0;
        for (int k = 1; k <= 6; ++k) somma += t->MSFlexGrid2->TextMatrix(w, k).toInt();
        EXPECT_EQ(somma, t->tabellone()->ruote[std::size_t(w)].piazzati) << w;
    }

    // The sort of column 0: largest delay first, then back.
    const int ultima = g->rows() - 1;
    const QString deepest = g->TextMatrix(ultima, 0);
    Clic(g, 5, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("«"));
    EXPECT_EQ(g->TextMatrix(2, 0), deepest);
    EXPECT_EQ(g->cellBackColor(ultima - riga + 2, 46), t->Command6[1]->colore());
    Clic(g, 5, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("»"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("0"));
    Clic(g, 5, 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("0"));
}

TEST_F(Tabelloni, NessunaRuotaEColonneNascoste) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    Premi(t->Command8[1]);
    {
        qntestui::RispondiMessaggi risposte;
        Premi(t->Command7[0]);
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_EQ(risposte.testi[0], QStringLiteral("Selezionare almeno una ruota"));
    }
    Spunta(t->Check2[7], true);  // Roma alone
    Premi(t->Command7[0]);
    FlexGrid* g = t->MSFlexGrid1;
    EXPECT_EQ(g->colWidth(1), 0);
    EXPECT_GT(g->colWidth(36), 0);
    EXPECT_TRUE(Riga(g, 2, 1).trimmed().isEmpty());
    // With no wheel ticked "Chiudi" too only says to tick one; the window stays.
    Premi(t->Command8[1]);
    {
        qntestui::RispondiMessaggi risposte;
        Premi(t->Command7[1]);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(risposte.testi.join(QLatin1Char('|')).toStdString(), "Selezionare almeno una ruota");
    }
    EXPECT_FALSE(menuAttivo("mnuTabelloneAnalitico"));
}

// On a work area narrower than the window its frame shows the board grid cut to what stays
// in sight: the column unit is that grid's width over its columns and four more, so every
// ticked wheel stands in the grid without scrolling sideways. "Zoom" doubles the columns at
// the next fill only, and a maximised resize brings the unit back with the box still ticked.
TEST_F(Tabelloni, ColonneDelTabelloneNellaGrigliaMostrata) {
    f_->resize(1000, 700);
    QCoreApplication::processEvents();
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    FlexGrid* g = t->MSFlexGrid1;
    const auto dentro = [&](const char* quando) {
        QTest::qWait(100);
        int somma = 0;
        for (int c = 0; c < g->cols(); ++c) somma += g->colWidth(c);
        EXPECT_NEAR(t->LarghezzaColonna, g->width() * 15.0 / 56, 0.01) << quando;
        EXPECT_LE(somma, g->viewport()->width()) << quando;
    };
    dentro("all'apertura");
    const int unita = g->colWidth(1);
    Spunta(t->Check5, true);
    EXPECT_EQ(g->colWidth(1), unita);
    Premi(t->Command7[0]);
    EXPECT_NEAR(g->colWidth(1), 2 * unita, 1);
    f_->resize(1100, 700);
    dentro("dopo il ridimensionamento");
    EXPECT_TRUE(t->Check5->isChecked());
}

TEST_F(Tabelloni, FasceDaSpostareERicontare) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    Trascina(t->HScroll2[1], 40);
    EXPECT_EQ(t->HScroll2[2]->value(), 41);
    EXPECT_EQ(t->Label2[2]->text(), QStringLiteral("Da 41 a 41"));
    // A moved limit leaves the band table an empty frame: choosing a wheel asks for the count.
    EXPECT_TRUE(t->MSFlexGrid2->TextMatrix(1, 1).isEmpty());
    {
        qntestui::RispondiMessaggi risposte;
        Premi(t->Option1[7]);
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_EQ(risposte.testi[0], QStringLiteral("Aggiornare Fasce"));
    }
    // F_4 cannot go off while F_5 is on; F_6 can.
    Premi(t->Check6[2]);
    EXPECT_TRUE(t->Check6[2]->isChecked());
    Premi(t->Check6[4]);
    EXPECT_FALSE(t->Check6[4]->isChecked());
    EXPECT_EQ(t->MSFlexGrid2->cols(), 6);
    EXPECT_EQ(t->Label2[4]->text(), QStringLiteral("Oltre 80"));
    EXPECT_FALSE(t->HScroll2[4]->isEnabled());
    Premi(t->Command9[0]);
    EXPECT_EQ(t->MSFlexGrid3->cols(), 26);
    for (int w = 1; w <= 10; ++w) {
        int somma = 0;
        for (int k = 1; k <= 5; ++k) somma += t->MSFlexGrid2->TextMatrix(w, k).toInt();
        EXPECT_EQ(somma, 90);
    }
    Premi(t->Option1[7]);
    int numeri = 0;
    for (int r = 2; r < t->MSFlexGrid3->rows(); ++r)
        for (int c = 1; c < t->MSFlexGrid3->cols(); ++c) numeri += !t->MSFlexGrid3->TextMatrix(r, c).isEmpty();
    EXPECT_EQ(numeri, 90);
}

// A band box whose change would break the run of bands is set back without a message, and
// nothing else changes: the counts and the detail stay, and a wheel chosen then fills the
// detail without asking for a count. Refused: "  F_2" off, a band off with the band above it
// on, a band on with the band below it off.
TEST_F(Tabelloni, FasciaRifiutataLasciaIConteggi) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    // A grid's texts, row by row.
    const auto celle = [](const FlexGrid* g) {
        QStringList righe;
        for (int r = 0; r < g->rows(); ++r) {
            QStringList c;
            for (int k = 0; k < g->cols(); ++k) c << g->TextMatrix(r, k);
            righe << c.join(QLatin1Char(','));
        }
        return righe.join(QStringLiteral(" / ")).toStdString();
    };
    const auto didascalie = [&] {
        QStringList d;
        for (QLabel* l : t->Label2) d << l->text();
        return d.join(QLatin1Char(',')).toStdString();
    };
    const auto rifiuta = [&](int casella) {
        SCOPED_TRACE(t->Check6[std::size_t(casella)]->text().toStdString());
        const bool spuntata = t->Check6[std::size_t(casella)]->isChecked();
        const std::string conteggi = celle(t->MSFlexGrid2), dettaglio = celle(t->MSFlexGrid3), testi = didascalie();
        ASSERT_FALSE(t->MSFlexGrid2->TextMatrix(1, 1).isEmpty());
        qntestui::RispondiMessaggi risposte;
        Premi(t->Check6[std::size_t(casella)]);
        EXPECT_EQ(t->Check6[std::size_t(casella)]->isChecked(), spuntata);
        EXPECT_EQ(didascalie(), testi);
        EXPECT_EQ(celle(t->MSFlexGrid2), conteggi);
        EXPECT_EQ(celle(t->MSFlexGrid3), dettaglio);
        Premi(t->Option1[5]);  // Napoli
        EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(t->MSFlexGrid3->TextMatrix(2, 1).isEmpty());
    };
    // Six bands, as the window opens: only "  F_6" may go off.
    for (int casella : {0, 1, 2, 3}) rifiuta(casella);
    // Three bands, counted: "  F_2" stays on, and neither "  F_5" nor "  F_6" comes on first.
    Spunta(t->Check6[4], false);
    Spunta(t->Check6[3], false);
    Spunta(t->Check6[2], false);
    Premi(t->Command9[0]);
    ASSERT_EQ(t->MSFlexGrid2->cols(), 4);
    for (int casella : {0, 3, 4}) rifiuta(casella);
}

// A series archive in its 40-byte slots: 5 17 33, an empty series, 12.
class TabelloniConSerie : public Tabelloni {
protected:
    void PreparaCartella() override {
        QFile f(cartella() + QStringLiteral("/Impostazioni/Serie"));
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
    Premi(t->Command1_2);
    EXPECT_EQ(c->count(), 4);

    QApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));
    Scegli(c, 1);
    Premi(t->Command7[0]);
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
    // opens with no mark. (The entry lies in the menu "Serie", which is never shown, and
    // the toolbar has no button for it: the test runs the entry itself.)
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
    Scegli(c, 0);
    ASSERT_TRUE(qntestui::AttivaComeUtente(t));
    gioca->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    biglietto = FinestraSchedina::Aperta(f_.get(), qn::SchedinaLotto());
    ASSERT_NE(biglietto, nullptr);
    EXPECT_TRUE(biglietto->Segni().Vuota());
    // Reading the list never wrote the file.
    QFile f(cartella() + QStringLiteral("/Impostazioni/Serie"));
    EXPECT_EQ(f.size(), 127);
}

TEST_F(Tabelloni, SenzaArchivioSerieNonCreaIlFile) {
    QFile::remove(cartella() + QStringLiteral("/Impostazioni/Serie"));
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Combo6->count(), 1);
    EXPECT_EQ(t->Combo6->itemText(0), QStringLiteral("  Non ci sono Serie da Visualizzare "));
    EXPECT_FALSE(QFile::exists(cartella() + QStringLiteral("/Impostazioni/Serie")));
}

TEST_F(Tabelloni, PosizionePrecedenteElementoEFormazione) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    Premi(t->Command5[1]);  // no levels
    Spunta(t->Check4, true);
    Scegli(t->Combo1, 7);
    Scegli(t->Combo3, 10);  // "Decina 0"
    Premi(t->Command7[0]);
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

// After the user sorts the board the highlights paint where the numbers now stand, and
// only there.
TEST_F(Tabelloni, EvidenziaDopoLOrdinamento) {
    auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
    ASSERT_NE(t, nullptr);
    Premi(t->Command5[1]);  // no levels
    Premi(t->Command7[0]);
    FlexGrid* g = t->MSFlexGrid1;
    auto ritardi = [g] {
        QStringList v;
        for (int r = 2; r < g->rows(); ++r) v << g->TextMatrix(r, 0);
        return v;
    };
    const QStringList prima = ritardi();
    Clic(g, 5, 0);
    ASSERT_NE(ritardi(), prima);
    Scegli(t->Combo1, 7);
    t->Velemento();
    const QColor colore = t->Command6[0]->colore();
    int dipinte = 0;
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 1; c <= 50; ++c) {
            const bool sette = g->TextMatrix(r, c) == QStringLiteral("7");
            EXPECT_EQ(g->cellBackColor(r, c) == colore, sette) << r << "," << c;
            dipinte += sette;
        }
    EXPECT_GT(dipinte, 0);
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

    const auto& anni = a->InizioAnno.anno;
    const int k = static_cast<int>(std::find(anni.begin(), anni.end(), 1946) - anni.begin());
    Trascina(a->HScroll1, k + 1);
    EXPECT_EQ(a->Label1->text().right(4), QStringLiteral("1946"));
    EXPECT_EQ(a->tbsoptions->tabText(1), QStringLiteral("Archivio Estrazioni   2026"));
    Scegli(a->Combo3, 48);  // "Pari"
    Spunta(a->Check4, true);
    Premi(a->Command3[0]);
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

// The look of the settings: the year frame on light grey, the command buttons on grey, the
// year's date and the tab captions at their sizes. A font chosen with "Carattere" keeps its
// name across the fills, which set only its size.
TEST_F(Tabelloni, ArchivioEstesoAspettoECarattere) {
    auto* a = apri<ArchivioAnnuale>("mnuArchivioEsteso");
    ASSERT_NE(a, nullptr);
    auto* sfoglia = a->HScroll1->parentWidget();
    ASSERT_EQ(qobject_cast<QGroupBox*>(sfoglia)->title(), QStringLiteral("Sfoglia Anni :"));
    a->tbsoptions->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // Beside the caption, where the frame's panel does not shade it.
    const QImage cornice = sfoglia->grab().toImage();
    EXPECT_EQ(cornice.pixelColor(cornice.width() - 3, 3), QColor(224, 224, 224));
    for (QPushButton* b : a->Command3) EXPECT_EQ(b->palette().color(QPalette::Button), QColor(192, 192, 192));
    EXPECT_EQ(a->Label1->font().pointSizeF(), 9.75);
    EXPECT_TRUE(a->Label1->font().bold());
    EXPECT_EQ(a->tbsoptions->tabBar()->font().pointSizeF(), 8.25);

    FlexGrid* g = a->MSFlexGrid1;
    const int punti = g->font().pointSize();
    QFont scelto(QStringLiteral("DejaVu Serif"), punti + 5);
    scelto.setItalic(true);
    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            d->setCurrentFont(scelto);
            d->accept();
        }
    });
    risposta.start(20);
    Premi(a->Command2);
    risposta.stop();
    ASSERT_EQ(g->font().family(), QStringLiteral("DejaVu Serif"));
    Premi(a->Command3[0]);
    EXPECT_EQ(g->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(g->font().italic());
    EXPECT_EQ(g->font().pointSize(), punti);
}

// "Aggiorna", "Chiudi" and the guide button stand one under the other at the same left,
// 5040 twips, whatever the frames beside them grow by to hold their texts.
TEST_F(Tabelloni, ArchivioEstesoPulsantiInColonna) {
    auto* a = apri<ArchivioAnnuale>("mnuArchivioEsteso");
    ASSERT_NE(a, nullptr);
    a->tbsoptions->setCurrentIndex(0);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        const QPushButton* b = a->Command3[std::size_t(i)];
        EXPECT_EQ(b->x(), px(5040)) << i;
        EXPECT_EQ(b->y(), px(720 + 720 * i)) << i;
    }
}

// With no wheel ticked, "Chiudi" and the guide button, like "Aggiorna", only say to tick one:
// the window stays open and no guide opens. Its frame still closes it.
TEST_F(Tabelloni, ArchivioEstesoSenzaRuoteSoloIlMessaggio) {
    auto* a = apri<ArchivioAnnuale>("mnuArchivioEsteso");
    ASSERT_NE(a, nullptr);
    const QPointer<ArchivioAnnuale> aperta(a);
    Premi(a->Command1[1]);  // "Nessuna"
    for (int i : {2, 1, 0}) {
        qntestui::RispondiMessaggi risposte;
        Premi(a->Command3[std::size_t(i)]);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(risposte.testi.join(QLatin1Char('|')).toStdString(), "Selezionare almeno una ruota") << i;
        EXPECT_EQ(GuidaAperta(f_.get()), nullptr) << i;
        ASSERT_FALSE(aperta.isNull()) << i;
        EXPECT_FALSE(menuAttivo("mnuArchivioEsteso")) << i;
    }
    ASSERT_TRUE(CorniceDi(a)->close());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuAttivo("mnuArchivioEsteso"));
}

// Both boards: with no wheel ticked, each of "Aggiorna"/"Elabora", "Chiudi" and the guide button
// only says to tick one: the window stays open and no guide opens. Its frame still closes it.
TEST_F(Tabelloni, TabelloniSenzaRuoteSoloIlMessaggio) {
    struct Caso {
        const char* voce;
        std::function<std::pair<QWidget*, std::array<QPushButton*, 3>>(QPushButton*&)> apriBoard;
    };
    const Caso casi[] = {
        {"mnuTabelloneAnalitico",
         [this](QPushButton*& nessuna) {
             auto* t = apri<Tabellone>("mnuTabelloneAnalitico");
             nessuna = t ? t->Command8[1] : nullptr;
             return std::pair<QWidget*, std::array<QPushButton*, 3>>(t, t ? t->Command7 : std::array<QPushButton*, 3>{});
         }},
        {"mnuTabelloneDinamico",
         [this](QPushButton*& nessuna) {
             auto* c = apri<Caselle>("mnuTabelloneDinamico");
             nessuna = c ? c->Command8[1] : nullptr;
             return std::pair<QWidget*, std::array<QPushButton*, 3>>(c, c ? c->Command7 : std::array<QPushButton*, 3>{});
         }},
    };
    for (const auto& caso : casi) {
        QPushButton* nessuna = nullptr;
        const auto [w, comandi] = caso.apriBoard(nessuna);
        ASSERT_NE(w, nullptr) << caso.voce;
        const QPointer<QWidget> aperta(w);
        Premi(nessuna);
        for (int i : {2, 1, 0}) {
            qntestui::RispondiMessaggi risposte;
            Premi(comandi[std::size_t(i)]);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(risposte.testi.join(QLatin1Char('|')).toStdString(), "Selezionare almeno una ruota")
                << caso.voce << " " << i;
            EXPECT_EQ(GuidaAperta(f_.get()), nullptr) << caso.voce << " " << i;
            ASSERT_FALSE(aperta.isNull()) << caso.voce << " " << i;
            EXPECT_FALSE(menuAttivo(caso.voce)) << caso.voce << " " << i;
        }
        ASSERT_TRUE(CorniceDi(w)->close()) << caso.voce;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(menuAttivo(caso.voce)) << caso.voce;
    }
}

// ---------------------------------------------------------------- the dynamic board

TEST_F(Tabelloni, TabelloneDinamicoDueVolteUguale) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(menuAttivo("mnuTabelloneDinamico"));
    EXPECT_EQ(c->Command7[0]->toolTip(), QStringLiteral("Aggiorna Tabellone"));
    ASSERT_TRUE(c->analisi().has_value());
    EXPECT_EQ(c->Label3->text(), QStringLiteral("Estrazioni Analizzate : %1")
                                     .arg(f_->sessione().fine() + 1 - f_->sessione().inizio()));
    Scegli(c->Combo5, 17);
    Premi(c->Command7[0]);
    FlexGrid* g = c->MSFlexGrid1;
    auto fotografia = [&] {
        QStringList v;
        for (int r = 0; r < g->rows(); ++r)
            for (int col = 0; col < g->cols(); ++col) v << g->TextMatrix(r, col);
        for (int k = 0; k < 10; ++k) v << c->Label5[std::size_t(k)]->text() << c->Label10[std::size_t(k)]->text();
        return v;
    };
    const QStringList prima = fotografia();
    Scegli(c->Combo4, 9);
    Scegli(c->Combo2, 2);
    Premi(c->Command9[0]);
    QStringList migliori;
    for (int r = 0; r < c->MSFlexGrid2->rows(); ++r) migliori << c->MSFlexGrid2->TextMatrix(r, 0);
    Premi(c->Command7[0]);
    EXPECT_EQ(fotografia(), prima);
    Premi(c->Command9[0]);
    QStringList ancora;
    for (int r = 0; r < c->MSFlexGrid2->rows(); ++r) ancora << c->MSFlexGrid2->TextMatrix(r, 0);
    EXPECT_EQ(ancora, migliori);
    // Over 18 cycles every wheel's three best boxes score far above 100 (from 262 to
    // 285): no wheel is listed, and the 30 rows asked for stay empty.
    EXPECT_EQ(c->MSFlexGrid2->rows(), 32);
    for (int r = 2; r < 32; ++r) EXPECT_TRUE(c->MSFlexGrid2->TextMatrix(r, 5).isEmpty()) << r;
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
    Intervallo(3900, 3970);
    EXPECT_EQ(c->Label3->text(), QStringLiteral("Estrazioni Analizzate : 71"));
    // The range change alone recomputes nothing.
    EXPECT_TRUE(c->analisi().has_value());
    qntestui::RispondiMessaggi risposte;
    Premi(c->Command7[0]);
    ASSERT_EQ(risposte.testi.size(), 1);
    EXPECT_EQ(risposte.testi[0],
              QStringLiteral("Impostare un intervallo di ricerca privo di estrazioni mancanti: aumentare estrazione finale "));
    EXPECT_EQ(c->ErroreIntervallo, -1);
    EXPECT_TRUE(c->MSFlexGrid1->TextMatrix(2, 1).isEmpty());
    EXPECT_FALSE(c->Timer1->isActive());
    Intervallo(3900, 3971);
    Premi(c->Command7[0]);
    EXPECT_EQ(c->ErroreIntervallo, 0);
    EXPECT_FALSE(c->MSFlexGrid1->TextMatrix(2, 1).isEmpty());
}

TEST_F(Tabelloni, LampeggioEPosizioniPrecedenti) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    int secondi = 0;
    c->Secondi = [&] { return secondi; };
    Spunta(c->Check4, true);
    Premi(c->Command7[0]);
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
    // The blinking runs on the window's own clock: the test waits for its ticks.
    QSignalSpy battiti(c->Timer1, &QTimer::timeout);
    secondi = 10;
    Spunta(c->Check3, false);  // restarts the clock
    ASSERT_TRUE(battiti.wait(3000));
    EXPECT_EQ(g->cellBackColor(riga, colonna), c->Command3->colore());
    EXPECT_EQ(g->cellForeColor(riga, colonna), QColor(64, 64, 64));
    EXPECT_TRUE(c->Timer1->isActive());
    secondi = 11;
    ASSERT_TRUE(battiti.wait(3000));
    EXPECT_EQ(g->cellBackColor(riga, colonna), QColor(0, 0, 192));
    EXPECT_EQ(g->cellForeColor(riga, colonna), QColor(0, 255, 255));
    EXPECT_FALSE(c->Timer1->isActive());
    Premi(c->Check3);
    EXPECT_TRUE(c->Timer1->isActive());
}

// The colour buttons of the dynamic board tell what they do; those of the analytic board
// and of the year archive show their colour and "Color" only.
TEST_F(Tabelloni, SuggerimentoDeiPulsantiColore) {
    struct Caso {
        const char* menu;
        QString atteso;
    };
    for (const Caso& c : {Caso{"mnuTabelloneAnalitico", QString()}, Caso{"mnuArchivioEsteso", QString()},
                          Caso{"mnuTabelloneDinamico", QStringLiteral("Imposta colore")}}) {
        QWidget* w = apri<QWidget>(c.menu);
        EvidenziaFormazioni* e = nullptr;
        if (auto* t = qobject_cast<Tabellone*>(w)) e = t->evidenzia();
        if (auto* a = qobject_cast<ArchivioAnnuale*>(w)) e = a->evidenzia();
        if (auto* k = qobject_cast<Caselle*>(w)) e = k->evidenzia();
        ASSERT_NE(e, nullptr) << c.menu;
        int pulsanti = 0;
        for (auto* b : e->colori) {
            if (!b) continue;
            ++pulsanti;
            EXPECT_EQ(b->text(), QStringLiteral("Color")) << c.menu;
            EXPECT_EQ(b->toolTip(), c.atteso) << c.menu;
        }
        EXPECT_GE(pulsanti, 3) << c.menu;
    }
}

TEST_F(Tabelloni, TabelloneDinamicoConRuoteNonScelte) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    Premi(c->Command8[1]);
    for (int k : {0, 4}) Spunta(c->Check2[std::size_t(k)], true);
    Premi(c->Command7[0]);
    for (int k = 0; k < 10; ++k) {
        const bool scelta = k == 0 || k == 4;
        EXPECT_EQ(c->Label10[std::size_t(k)]->text().isEmpty(), !scelta) << k;
        // A wheel left out has no outing in either half.
        if (!scelta) {
            for (QLabel* l : {c->Label5[std::size_t(k)], c->Label6[std::size_t(k)], c->Label7[std::size_t(k)]})
                EXPECT_EQ(l->text(), QStringLiteral("0")) << k;
        }
        // The difference of the two halves stands centred under them, chosen wheel or not.
        EXPECT_EQ(c->Label7[std::size_t(k)]->alignment(), Qt::AlignCenter) << k;
        EXPECT_EQ(c->MSFlexGrid1->colWidth(5 * k + 1) > 0, scelta) << k;
    }
    const int segnata = c->analisi()->ruotaSegnata;
    EXPECT_TRUE(segnata == 1 || segnata == 5);
    Premi(c->Command10[4]);
    EXPECT_EQ(c->MSFlexGrid2->rows(), 20);
    EXPECT_EQ(c->MSFlexGrid2->TextMatrix(0, 0), QStringLiteral("MI"));
}

// The best quintets and the box lists read every wheel's block as the board holds it,
// ticked or not, and list only the wheels scoring from -100 to 100. The figures below
// were computed apart from the program, from the text archive: Genova, unticked, keeps
// the block of the run made at opening (one cycle to draw 10913); the other wheels are
// those of two cycles to draw 10700.
TEST_F(Tabelloni, TabelloneDinamicoMiglioriCinquineDiOgniRuota) {
    ASSERT_EQ(f_->sessione().fine(), 10913);
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    Intervallo(10600, 10913);
    Intervallo(10600, 10700);
    Scegli(c->Combo5, 1);
    Spunta(c->Check2[3], false);  // Genova
    Premi(c->Command7[0]);
    ASSERT_EQ(c->ErroreIntervallo, 0);
    FlexGrid* a = c->MSFlexGrid2;
    auto riga = [a](int r) {
        QStringList v;
        for (int k = 0; k < a->cols(); ++k) v << a->TextMatrix(r, k);
        return v.join(QLatin1Char('|')).toStdString();
    };

    // Two wheels of eighteen boxes: every analysed wheel scores from 143 (Palermo) to 175
    // (Firenze); only Genova, at 54, is listed, and the second wheel's rows stay empty.
    Scegli(c->Combo4, 1);
    Scegli(c->Combo2, 17);
    Premi(c->Command9[0]);
    ASSERT_EQ(a->rows(), 2 + 2 * 18);
    EXPECT_EQ(riga(2), std::string(" 75 24 88 65 74|4|18|11|-14|GE"));
    EXPECT_EQ(riga(5), std::string(" 42 82 9 68 80|3|3|6|0|GE"));
    int somma = 0;
    for (int r = 2; r < 20; ++r) {
        EXPECT_EQ(a->TextMatrix(r, 5), QStringLiteral("GE")) << r;
        somma += a->TextMatrix(r, 4).toInt();
    }
    EXPECT_EQ(somma, 54);
    for (int r = 20; r < a->rows(); ++r) EXPECT_EQ(riga(r), std::string("|||||")) << r;

    // Ten wheels of three boxes: all score within the bounds, lowest first; Genova and
    // Palermo both at -17, in wheel order.
    Scegli(c->Combo4, 9);
    Scegli(c->Combo2, 2);
    Premi(c->Command9[0]);
    ASSERT_EQ(a->rows(), 32);
    QStringList ruote;
    for (int r = 2; r < 32; r += 3) ruote << a->TextMatrix(r, 5);
    EXPECT_EQ(ruote.join(QLatin1Char(' ')), QStringLiteral("GE PA MI TO NA RO FI CA VE BA"));
    EXPECT_EQ(riga(5), std::string(" 54 82 10 42 6|7|16|13|-9|PA"));
    EXPECT_EQ(riga(6), std::string(" 87 15 21 85 20|10|19|15|-9|PA"));
    EXPECT_EQ(riga(7), std::string(" 25 28 34 64 75|5|4|2|1|PA"));
    EXPECT_EQ(riga(31), std::string(" 41 46 58 7 20|15|10|15|5|BA"));

    // The box list of the unticked wheel: its eighteen boxes, by Arr.
    Premi(c->Command10[3]);
    ASSERT_EQ(a->rows(), 20);
    EXPECT_EQ(a->TextMatrix(0, 0), QStringLiteral("GE"));
    EXPECT_EQ(riga(2), std::string(" 75 24 88 65 74|4|18|11|-14"));
    for (int r = 3; r < 20; ++r) EXPECT_LE(a->TextMatrix(r - 1, 4).toInt(), a->TextMatrix(r, 4).toInt()) << r;
}

// After a refused run the board is empty: every box reads as a quintet of five blanks
// with Sor, Rit and Arr 0, and both tables list the boxes so.
TEST_F(Tabelloni, TabelloneDinamicoDopoUnRifiuto) {
    auto* c = apri<Caselle>("mnuTabelloneDinamico");
    ASSERT_NE(c, nullptr);
    Intervallo(900, 992);
    qntestui::RispondiMessaggi risposte;
    Premi(c->Command7[0]);
    ASSERT_EQ(risposte.testi.size(), 1);
    ASSERT_EQ(c->ErroreIntervallo, -1);
    FlexGrid* a = c->MSFlexGrid2;
    auto riga = [a](int r) {
        QStringList v;
        for (int k = 0; k < a->cols(); ++k) v << a->TextMatrix(r, k);
        return v.join(QLatin1Char('|')).toStdString();
    };
    Premi(c->Command10[6]);
    ASSERT_EQ(a->rows(), 20);
    EXPECT_EQ(a->TextMatrix(0, 0), QStringLiteral("PA"));
    for (int b = 1; b <= 18; ++b) EXPECT_EQ(riga(b + 1), "     |0|0|" + std::to_string(b) + "|0") << b;

    // Three wheels of two boxes: every wheel scores 0, so the first three in wheel order.
    Scegli(c->Combo4, 2);
    Scegli(c->Combo2, 1);
    Premi(c->Command9[0]);
    ASSERT_EQ(a->rows(), 8);
    const std::vector<std::string> attese{"     |0|0|1|0|BA", "     |0|0|2|0|BA", "     |0|0|1|0|CA",
                                          "     |0|0|2|0|CA", "     |0|0|1|0|FI", "     |0|0|2|0|FI"};
    for (int r = 2; r < 8; ++r) EXPECT_EQ(riga(r), attese[std::size_t(r - 2)]) << r;
    EXPECT_EQ(risposte.testi.size(), 1);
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

}  // namespace QN_FILE_PROVA
