// The player tools on a real program folder: progressions (defaults, computation, ".prg"
// files, printout), the win calculator (stake boxes, clipboard, worked case), the payout
// table and the formations reference.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>
#include <tuple>
#include <vector>

#include "Pdf.h"
#include "StampaProva.h"
#include "Supporto.h"
#include "TestiTagliati.h"
#include "common/File.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "ui/tools/Cerchio.h"
#include "ui/tools/Contabilita.h"
#include "ui/tools/ElementiComuni.h"
#include "ui/services/StampaFinestra.h"
#include "ui/tools/Form40.h"
#include "ui/tools/FormazioniNumeriche.h"
#include "ui/tools/Progressioninew.h"
#include "ui/tools/QuantoSiVince.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::CliccaComeUtente;

namespace {

class StrumentiGiocatore : public qntestui::ProvaProgramma {
protected:
    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    template <class T>
    T* Apri(const char* voce) {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(voce))) << voce;
        QCoreApplication::processEvents();
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<T*>(FinestraDi(s))) return w;
        return nullptr;
    }
    // "Contabilità" as a user opens it: the win calculator, then its button.
    Contabilita* ApriContabilita() {
        Form40* calcolo = Apri<Form40>("mnuVincita");
        if (!calcolo) return nullptr;
        EXPECT_TRUE(qntestui::CliccaComeUtente(calcolo->Command1[0]));  // "Contabilità"
        QCoreApplication::processEvents();
        Contabilita* c = nullptr;
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<Contabilita*>(FinestraDi(s))) c = w;
        return c;
    }
    QString file(const char* nome) const { return tmp_.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir tmp_;
};
TEST_F(StrumentiGiocatore, ProgressioneApreCalcolaSalvaERiapre) {
    Progressioninew* p = Apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Voce("mnuProgressioni")->isEnabled());
    const QStringList etichette{QStringLiteral("1 €"), QStringLiteral("35 %"), QStringLiteral("10"), QStringLiteral("1"),
                                QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10 %")};
    const int indici[] = {1, 2, 3, 4, 5, 7, 8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p->Label[static_cast<std::size_t>(indici[i])]->text(), etichette[i]);
    EXPECT_EQ(p->MSFlexGrid1->rows(), 11);
    // Every button is there to be pressed, "Termina" too (with nothing running it does nothing).
    for (QPushButton* b : {p->Command4, p->Command5, p->Command3, p->Command6[0], p->Command6[1], p->Command2})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    const auto& ultima = f_->sessione().accesso().DatiEstrazione;
    EXPECT_EQ(p->text1->date(), QDate(ultima.Anno, ultima.Mese, ultima.Giorno));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[7], 5));
    EXPECT_EQ(p->MSFlexGrid1->rows(), 16);
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[1], 21));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[6], 5));
    EXPECT_EQ(p->Label[1]->text(), QStringLiteral("6,05 €"));

    // Nothing computed yet: nothing to save.
    ASSERT_TRUE(CliccaComeUtente(p->Command6[0]));
    QCoreApplication::processEvents();
    EXPECT_TRUE(risposte_->testi.contains(QStringLiteral("Elaborare progressione di gioco")));

    // The worked example from 12/03/2005, with the bundled payout 11,23 and withholding 60.
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[1], 20));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[6], 0));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 12));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[7], 0));
    p->text1->setDate(QDate(2005, 3, 12));
    ASSERT_TRUE(CliccaComeUtente(p->Command4));
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(1, 0), QStringLiteral("sab  12/03/2005"));
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(1, 6), QStringLiteral("955,62"));
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(8, 2), QStringLiteral("1,50"));
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(11, 5), QStringLiteral("7,61"));

    // "Salva" writes the progression shown, not controls moved since.
    ASSERT_TRUE(p->SalvaFilePrg(file("a.prg")));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[4], 7));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 40));
    ASSERT_TRUE(p->SalvaFilePrg(file("b.prg")));
    QFile a(file("a.prg")), b(file("b.prg"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray byte = a.readAll();
    EXPECT_EQ(byte.size(), 26);
    EXPECT_EQ(byte, b.readAll());
    EXPECT_EQ(byte.mid(14, 8), QByteArray::fromHex("00000000e0c2e240"));

    // Reopening restores every control and computes again.
    p->ApriFilePrg(file("a.prg"));
    EXPECT_EQ(p->VScroll[4]->value(), 1);
    EXPECT_EQ(p->VScroll[3]->value(), 12);
    EXPECT_EQ(p->text1->date(), QDate(2005, 3, 12));
    // In spring 2005 the archive drew on Wednesdays and Saturdays: so do the coming draws.
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(12, 0), QStringLiteral("mer  20/04/2005"));

    // A bad file or a missing one: a message, and nothing changes (nor is created).
    QFile corto(file("corto.prg"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write(byte.left(20));
    corto.close();
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[4], 3));
    risposte_->testi.clear();
    p->ApriFilePrg(file("corto.prg"));
    p->ApriFilePrg(file("manca.prg"));
    EXPECT_EQ(p->VScroll[4]->value(), 3);
    EXPECT_FALSE(QFile::exists(file("manca.prg")));
    EXPECT_EQ(risposte_->testi, (QStringList{QStringLiteral("Il file non contiene una progressione valida"),
                                             QStringLiteral("Impossibile Aprire il File: ") + file("manca.prg")}));

    // A target out of reach in recovery: the message, and the planned rows stay.
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[4], 1));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 9));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[7], 3));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[8], 20000));
    risposte_->testi.clear();
    ASSERT_TRUE(qntestui::CliccaInVista(p->Command4));
    EXPECT_EQ(risposte_->testi.value(0).toStdString(),
              "Impossibile calcolare la progressione di gioco\nCambiare i parametri\n"
              "Calcolo fermato all'estrazione 10: nessuna puntata raggiunge più la percentuale richiesta");
    EXPECT_EQ(p->MSFlexGrid1->TextMatrix(9, 1), QStringLiteral("9"));
    EXPECT_TRUE(p->MSFlexGrid1->TextMatrix(10, 0).isEmpty());

    // 5 numbers for the Determinato on 10 wheels from 0,50 € at 1 %, 100 draws: every draw
    // must stake some 4 times all spent so far, and at draw 10 the figures would pass what
    // an amount holds to the cent. The run stops there, says so, and keeps rows 1 to 9,
    // each a true amount (the spent grows by the stake on 10 wheels); saved and opened
    // again it gives the same.
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[4], 5));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[5], 10));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[1], 10));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[6], 0));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[2], 1));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 100));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[7], 0));
    ASSERT_TRUE(qntestui::ScegliComeUtente(p->Combo1, QStringLiteral("Determinato")));
    const QString fermata = QStringLiteral(
        "Impossibile calcolare la progressione di gioco\nCambiare i parametri\n"
        "Calcolo fermato all'estrazione 10: gli importi supererebbero il massimo che il programma può calcolare");
    const auto righeOltreIlLimite = [&](const char* come) {
        SCOPED_TRACE(come);
        EXPECT_EQ(risposte_->testi.join(QLatin1Char('|')).toStdString(), fermata.toStdString());
        FlexGrid* g = p->MSFlexGrid1;
        // Amounts in whole cents, from the grid's texts.
        const auto centesimi = [g](int r, int c) {
            QString t = g->TextMatrix(r, c);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(t).hasMatch())
                << "riga " << r << ", colonna " << c << ": " << t.toStdString();
            return t.remove(QLatin1Char(',')).toLongLong();
        };
        // Every row written holds true amounts, cent for cent.
        long long spesa = 0;
        int righe = 0;
        for (int r = 1; r < g->rows() && !g->TextMatrix(r, 0).isEmpty(); ++r) {
            righe = r;
            long long giocata = 0;
            if (__builtin_mul_overflow(centesimi(r, 2), 10LL, &giocata) || __builtin_add_overflow(spesa, giocata, &spesa)) {
                ADD_FAILURE() << "riga " << r << ": la spesa passa i 64 bit; la riga mostra puntata "
                              << g->TextMatrix(r, 2).toStdString() << ", spesa " << g->TextMatrix(r, 3).toStdString();
                break;
            }
            EXPECT_EQ(centesimi(r, 3), spesa) << "riga " << r;
            for (int c = 4; c <= 6; ++c) centesimi(r, c);
        }
        EXPECT_EQ(righe, 9);
    };
    risposte_->testi.clear();
    ASSERT_TRUE(qntestui::CliccaInVista(p->Command4));
    righeOltreIlLimite("Elabora");
    ASSERT_TRUE(p->SalvaFilePrg(file("limite.prg")));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 12));
    risposte_->testi.clear();
    p->ApriFilePrg(file("limite.prg"));
    EXPECT_EQ(p->VScroll[3]->value(), 100);
    righeOltreIlLimite("riaperta");

    CliccaComeUtente(p->Command2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Voce("mnuProgressioni")->isEnabled());
}

// From the archive's last draw the coming draws fall on the days the archive drew on in
// its last weeks: Tuesday, Thursday, Friday and Saturday, none skipped.
TEST_F(StrumentiGiocatore, ProgressioneSuiGiorniDellArchivio) {
    Progressioninew* p = Apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(CliccaComeUtente(p->Command4));
    QStringList giorni;
    for (int r = 1; r <= 8; ++r) giorni << p->MSFlexGrid1->TextMatrix(r, 0).left(3);
    giorni.removeDuplicates();
    giorni.sort();
    EXPECT_EQ(giorni, (QStringList{QStringLiteral("gio"), QStringLiteral("mar"), QStringLiteral("sab"), QStringLiteral("ven")}));
}

// "Data Iniziale:" takes the start date as a user types it over the date shown: after a
// click at the start of the field or with its text selected, with "/" or "-" between day,
// month and year. "Elabora" computes from that date and the field keeps it. The field
// always holds a date, as a date picker does: a text that is no date gives way to the
// date it showed before, and "Elabora" computes from that one, saying nothing.
TEST_F(StrumentiGiocatore, ProgressioneDataInizialeDigitata) {
    Progressioninew* p = Apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(p, nullptr);
    QLineEdit* campo = p->text1->findChild<QLineEdit*>();
    ASSERT_NE(campo, nullptr);
    struct Caso {
        const char* tasti;
        bool selezionato;   // the field's text selected first (otherwise a click at its start)
        const char* data;   // the start computed from; nullptr: the date shown before
    };
    const Caso casi[] = {
        {"12/03/2005", false, "12/03/2005"}, {"1-3-2005", true, "01/03/2005"},  {"7/11/2025", false, "07/11/2025"},
        {"29/02/2024", true, "29/02/2024"},  {"31/02/2005", false, nullptr},     {"12/03", true, nullptr},
        {"12/03/05", false, nullptr},        {"12032005", true, nullptr},        {"0/3/2005", false, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        const std::string prima = campo->text().toStdString();
        ASSERT_TRUE(qntestui::AttivaComeUtente(campo) && qntestui::PortaInVista(campo));
        QTest::mouseClick(campo, Qt::LeftButton, Qt::NoModifier, QPoint(2, campo->height() / 2));
        if (c.selezionato) {
            ASSERT_TRUE(qntestui::PremiComeUtente(p->text1, Qt::Key_A, Qt::ControlModifier));
        }
        ASSERT_TRUE(qntestui::DigitaComeUtente(p->text1, QString::fromLatin1(c.tasti)));
        const qsizetype messaggi = risposte_->testi.size();
        ASSERT_TRUE(CliccaComeUtente(p->Command4));
        const std::string detti = risposte_->testi.mid(messaggi).join(QStringLiteral(" | ")).toStdString();
        const std::string data = c.data ? c.data : prima;
        EXPECT_EQ(detti, "");
        EXPECT_EQ(p->MSFlexGrid1->TextMatrix(1, 0).right(10).toStdString(), data);
        EXPECT_EQ(campo->text().toStdString(), data);
    }
}

TEST_F(StrumentiGiocatore, ProgressioneStampataInTrePagine) {
    Progressioninew* p = Apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[3], 100));
    ASSERT_TRUE(qntestui::TrascinaBarra(p->VScroll[7], 20));
    ASSERT_TRUE(qntestui::CliccaInVista(p->Command4));
    // "Stampa" prints straight to the default printer: no print dialog.
    const QString pdf = file("progressione.pdf");
    EXPECT_EQ(qntestui::StampaSullaPredefinita(pdf, [&] { ASSERT_TRUE(CliccaComeUtente(p->Command3)); }), 0);
    EXPECT_EQ(qntestui::PaginePdf(pdf), 3);
    const QString prima = qntestui::TestoPdf(pdf, 1);
    EXPECT_TRUE(prima.contains(QStringLiteral("-Pagina: 1")));
    EXPECT_TRUE(prima.contains(QStringLiteral(
        "Progressioni di Gioco **** Sorte di: Estratto ** Ruote: 1 ** Percentuale minima netta garantita: 35 %")));
    EXPECT_TRUE(prima.contains(QStringLiteral("Spesa Totale")));
    EXPECT_TRUE(qntestui::TestoPdf(pdf, 3).contains(QStringLiteral("-Pagina: 3")));
    EXPECT_TRUE(qntestui::TestoPdf(pdf, 3).contains(QStringLiteral(" 120 ")));
    // No text of a line runs into the next one: a column narrower than the texts of the
    // one before it moves right.
    auto* registrata = new StampanteRegistrata;
    Stampante st{std::unique_ptr<SuperficieStampa>(registrata)};
    p->Stampa(st);
    EXPECT_EQ(qntestui::TestiSovrapposti(*registrata), QStringList());
}

// The four buttons: caption, hint, and the small picture that all but "Chiudi" bear.
TEST_F(StrumentiGiocatore, CalcoloVincitaPulsanti) {
    Form40* f = Apri<Form40>("mnuVincita");
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* testo;
        const char* suggerimento;
        bool figura;
    };
    const Caso casi[] = {{"Contabilità", "Contabilità", true},
                         {"Cancella", "Cancella", true},
                         {"Chiudi", "Chiudi Finestra", false},
                         {"", "Guida in Linea", true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const QPushButton* b = f->Command1[i];
        EXPECT_EQ(b->text(), QString::fromUtf8(casi[i].testo)) << i;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(casi[i].suggerimento)) << i;
        EXPECT_EQ(!b->icon().isNull(), casi[i].figura) << i;
    }
}

// "Calcolo Vincita" from the menu shows the window and leaves the focus where the window
// puts it; the toolbar's button does the same and then puts the focus into the Estratto
// stake box, which empties it (the menu entry is off while the window is open).
TEST_F(StrumentiGiocatore, CalcoloVincitaDalMenuEDallaBarra) {
    Form40* f = Apri<Form40>("mnuVincita");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Voce("mnuVincita")->isEnabled());
    EXPECT_FALSE(f->text1[0]->hasFocus());
    ASSERT_TRUE(CliccaComeUtente(f->text1[0]));
    QTest::keyClicks(f->text1[0], QStringLiteral("5"));
    ASSERT_TRUE(CliccaComeUtente(f->text1[1]));
    ASSERT_EQ(f->text1[0]->text(), QStringLiteral("5,00"));
    MenuPrincipale* menu = f_->menuPrincipale();
    ASSERT_TRUE(qntestui::CliccaNellaBarra(menu->barraStrumenti(), menu->pulsante(QStringLiteral("dollaro"))));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->text1[0]->hasFocus());
    EXPECT_TRUE(f->text1[0]->text().isEmpty());
    EXPECT_EQ(f->Importi[0], 0.0);
}

TEST_F(StrumentiGiocatore, CalcoloVincitaCasellePuntataEAppunti) {
    QApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));
    Form40* f = Apri<Form40>("mnuVincita");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text1[14]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->text1[16]->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->text1[2]->isEnabled());
    EXPECT_FALSE(f->Option1[2]->isEnabled());
    EXPECT_EQ(f->text1[21]->text(), QStringLiteral("6  %"));

    f->VScroll1[0]->setValue(3);
    EXPECT_TRUE(f->text1[3]->isEnabled());
    EXPECT_FALSE(f->text1[4]->isEnabled());
    for (int box : {0, 2, 3}) {
        QLineEdit* b = f->text1[static_cast<std::size_t>(box)];
        b->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(b, QStringLiteral("1a-+"));  // only the digit goes in
        EXPECT_EQ(b->text(), QStringLiteral("1"));
    }
    // A paste with letters is refused whole; "12.5" and "12,5" read the same on leaving.
    f->text1[1]->setFocus();
    QCoreApplication::processEvents();
    f->text1[1]->insert(QStringLiteral("abc"));
    EXPECT_TRUE(f->text1[1]->text().isEmpty());
    for (const QString& importo : {QStringLiteral("12.5"), QStringLiteral("12,5")}) {
        f->text1[1]->setFocus();
        QCoreApplication::processEvents();
        f->text1[1]->selectAll();  // the new amount typed over the old text
        QTest::keyClicks(f->text1[1], importo);
        f->Command1[1]->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->text1[1]->text(), QStringLiteral("12,50")) << importo.toStdString();
        EXPECT_EQ(f->Importi[1], 12.5) << importo.toStdString();
    }
    f->text1[1]->setFocus();  // focusing empties the box and its amount, not the clipboard
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->text1[1]->text().isEmpty());
    EXPECT_EQ(f->Importi[1], 0.0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));
    // A result box hands the focus to "Cancella".
    f->text1[9]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Command1[1]->hasFocus());

    ASSERT_TRUE(CliccaComeUtente(f->Option1[3]));
    EXPECT_EQ(f->text1[7]->text(), QStringLiteral("10,56"));
    EXPECT_EQ(f->text1[9]->text(), QStringLiteral("235,00"));
    EXPECT_EQ(f->text1[10]->text(), QStringLiteral("4230,00"));
    EXPECT_EQ(f->text1[13]->text(), QStringLiteral("4475,56"));
    EXPECT_EQ(f->text1[6]->text(), QStringLiteral("3,00"));
    // Changing the wheels deselects the realised sorte; "Cancella" empties the amounts.
    f->VScroll1[1]->setValue(2);
    EXPECT_FALSE(f->Option1[3]->isChecked());
    ASSERT_TRUE(CliccaComeUtente(f->Command1[1]));
    EXPECT_TRUE(f->text1[13]->text().isEmpty());
    EXPECT_EQ(f->text1[17]->text(), QStringLiteral("1"));
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // Leaving a box reads the longest leading part of its text that forms a number; only an
    // amount too large to hold is refused, and then the amount and the text stay as they were.
    struct Lettura {
        const char* digitato;
        double importo;
        const char* mostrato;
        bool rifiutato;
    };
    const Lettura letture[] = {{"12.5/3", 12.5, "12,50", false},
                               {"1.2.3", 1.2, "1,20", false},
                               {"/5", 0.0, "0,00", false},
                               {"99999999999999999999", 0.0, "99999999999999999999", true}};
    for (const Lettura& l : letture) {
        risposte_->testi.clear();
        f->text1[1]->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(f->text1[1], QString::fromLatin1(l.digitato));
        f->Command1[1]->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->text1[1]->text(), QString::fromLatin1(l.mostrato)) << l.digitato;
        EXPECT_EQ(f->Importi[1], l.importo) << l.digitato;
        EXPECT_EQ(risposte_->testi, l.rifiutato ? QStringList{QStringLiteral("Attenzione : i dati inseriti non sono conformi")}
                                                : QStringList())
            << l.digitato;
    }
}

TEST_F(StrumentiGiocatore, ProntuarioVinciteEFormazioni) {
    QuantoSiVince* q = Apri<QuantoSiVince>("mnuQuantoSiVince");
    ASSERT_NE(q, nullptr);
    {
        // In the middle of the frame, a little above its centre.
        const QWidget* cornice = qnui::CorniceDi(q);
        const QSize area = f_->area()->viewport()->size();
        EXPECT_NEAR(cornice->x(), (area.width() - cornice->width()) / 2, 1);
        EXPECT_GT(cornice->y(), 0);
        EXPECT_LT(cornice->y(), (area.height() - cornice->height()) / 2);
    }
    // Nothing chosen yet: the table is empty, headings included; a sorte fills both.
    for (int r = 0; r < q->MSFlexGrid1->rows(); ++r)
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(q->MSFlexGrid1->TextMatrix(r, c).isEmpty()) << r << "," << c;
    ASSERT_TRUE(CliccaComeUtente(q->Option1[1]));
    EXPECT_EQ(q->MSFlexGrid1->TextMatrix(0, 2), QStringLiteral("Vincita Netta Per ogni Euro"));
    EXPECT_EQ(q->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("250,00"));
    EXPECT_EQ(q->MSFlexGrid1->TextMatrix(9, 2), QStringLiteral("6,52"));
    EXPECT_TRUE(q->MSFlexGrid1->TextMatrix(1, 0).isEmpty());
    ASSERT_TRUE(CliccaComeUtente(q->Option1[3]));
    EXPECT_EQ(q->MSFlexGrid1->TextMatrix(8, 0), QStringLiteral("10"));
    EXPECT_TRUE(q->MSFlexGrid1->TextMatrix(9, 0).isEmpty());
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Per ogni Quaterna si realizzano anche 4 Terni e 6 Ambi")});

    FormazioniNumeriche* fn = Apri<FormazioniNumeriche>("mnuTutteFormazioni");
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn->List2->currentItem()->text(), QStringLiteral("Decine"));
    EXPECT_EQ(fn->List1->item(3)->text(), QStringLiteral("Decina_0 --> 90-1-2-3-4-5-6-7-8-9"));
    fn->List2->setCurrentRow(4);
    fn->List2->setCurrentRow(7);
    EXPECT_EQ(fn->List1->count(), 9);
    EXPECT_FALSE(Voce("mnuTutteFormazioni")->isEnabled());
    fn->activateWindow();
    fn->List2->setFocus();
    QTest::keyClick(fn->List2, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Voce("mnuTutteFormazioni")->isEnabled());
}

// The payout table opens with its frame 1800 twips wider and 480 higher than its grid of
// three 1600-twip columns (6600 by 5480 twips), or as wide as its options' texts need: the
// grid is 4800 twips wide, its border included, the columns sharing what is inside it; its
// headings take the two lines of their taller row rather than widening the columns, and every
// text stays whole.
TEST_F(StrumentiGiocatore, ProntuarioVinciteAllaSuaMisura) {
    QuantoSiVince* q = Apri<QuantoSiVince>("mnuQuantoSiVince");
    ASSERT_NE(q, nullptr);
    const QMdiSubWindow* cornice = qnui::CorniceDi(q);
    ASSERT_NE(cornice, nullptr);
    const FlexGrid* g = q->MSFlexGrid1;
    EXPECT_EQ(g->width(), qnui::px(4800));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(g->colWidth(c), (qnui::px(4800) - 2 * g->frameWidth()) / 3, 1) << c;
    int destra = 0;
    for (QWidget* w : q->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        destra = std::max(destra, w->geometry().right() + 1);
    const QSize attorno = qnui::AttornoAllaFinestra(q);
    EXPECT_NEAR(cornice->width(), std::max(g->width() + qnui::px(1800), destra + attorno.width()), 1);
    EXPECT_NEAR(cornice->height(), g->height() + qnui::px(480), 1);
    ASSERT_TRUE(CliccaComeUtente(q->Option1[1]));  // the headings are written with the table
    EXPECT_EQ(qntestui::TestiTagliati(q), QStringList());
}

TEST_F(StrumentiGiocatore, ElementiComuniIncollaFiltraStampa) {
    ElementiComuni* e = Apri<ElementiComuni>("mnuElementiComuni");
    ASSERT_NE(e, nullptr);
    QClipboard* appunti = QApplication::clipboard();
    appunti->setText(QStringLiteral("solo lettere"));
    ASSERT_TRUE(CliccaComeUtente(e->Command1[3]));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Gli Appunti non contengono dati validi")});
    EXPECT_TRUE(e->Text1->toPlainText().isEmpty());

    appunti->setText(QStringLiteral("7,15;33"));
    ASSERT_TRUE(CliccaComeUtente(e->Command1[3]));
    e->Combo3->setCurrentIndex(10);  // Decina 0
    ASSERT_TRUE(CliccaComeUtente(e->Command1[3]));
    EXPECT_EQ(e->Combo3->currentIndex(), 0);
    appunti->setText(QStringLiteral("7 e 90"));
    ASSERT_TRUE(CliccaComeUtente(e->Command1[3]));
    EXPECT_EQ(e->Text1->toPlainText(), QStringLiteral("7 - 15 - 33 - \n90 - 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - \n7 - 90 - \n"));

    ASSERT_TRUE(CliccaComeUtente(e->Command1[2]));
    // Three lines for each count: the count with how many numbers have it, the numbers, the dashes.
    const QString report = QStringLiteral("Presenze---> 3       Elementi---> 1\n7 - \n-----------------------------\n"
                                          "Presenze---> 2       Elementi---> 1\n90 - \n-----------------------------\n");
    EXPECT_EQ(e->Text1->toPlainText().toStdString(), report.toStdString());
    EXPECT_EQ(appunti->text(), QStringLiteral("7 e 90"));  // the clipboard is the user's
    risposte_->testi.clear();
    ASSERT_TRUE(CliccaComeUtente(e->Command1[2]));  // a report is not filtered again
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Inserire Elementi")});

    // "Stampa" goes straight to the default printer, without a dialog.
    const QString pdf = file("comuni.pdf");
    EXPECT_EQ(qntestui::StampaSullaPredefinita(pdf, [&] { ASSERT_TRUE(CliccaComeUtente(e->Command1[4])); }), 0);
    const QString testo = qntestui::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Filtra Elementi Comuni")));
    // The report's lines as printed, from its first heading on, each as on screen (the blanks
    // aside, which the reading of the PDF does not keep).
    const auto senzaSpazi = [](QString riga) { return riga.remove(QLatin1Char(' ')); };
    QStringList stampate;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        if (!stampate.isEmpty() || riga.trimmed().startsWith(QStringLiteral("Presenze")))
            if (!riga.trimmed().isEmpty()) stampate << senzaSpazi(riga);
    QStringList aSchermo;
    for (const QString& riga : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) aSchermo << senzaSpazi(riga);
    EXPECT_EQ(stampate.join(QLatin1Char('|')).toStdString(), aSchermo.join(QLatin1Char('|')).toStdString());

    // A text longer than a page: the heading is printed once, the text goes on over the next page.
    QString lungo;
    for (int i = 1; i <= 100; ++i) lungo += QStringLiteral("riga %1 - 5 - 12 -\n").arg(i);
    e->Text1->setPlainText(lungo);
    const QString pdfLungo = file("comuni-lungo.pdf");
    {
        std::unique_ptr<Stampante> st = Stampante::Pdf(pdfLungo);
        e->StampaTextBox(*st);
    }
    EXPECT_TRUE(qntestui::TestoPdf(pdfLungo, 1).contains(QStringLiteral("Filtra Elementi Comuni")));
    const QString seconda = qntestui::TestoPdf(pdfLungo, 2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("riga 100 ")));
    EXPECT_FALSE(seconda.contains(QStringLiteral("Filtra Elementi Comuni"))) << seconda.left(300).toStdString();
    EXPECT_FALSE(seconda.contains(QStringLiteral("Quendrixnova"))) << seconda.left(300).toStdString();

    ASSERT_TRUE(CliccaComeUtente(e->Command1[5]));
    EXPECT_TRUE(e->Text1->toPlainText().isEmpty());
}

TEST_F(StrumentiGiocatore, ContabilitaInserisceFiltraEliminaEStampa) {
    Contabilita* c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->MSFlexGrid1->rows(), 1);
    EXPECT_EQ(c->Text3->text(), QStringLiteral("€  0,00"));
    EXPECT_EQ(c->Combo1->count(), 1);

    auto inserisci = [&](const char* giorno, const char* mese, const char* anno, const char* giocata, const char* vincita) {
        ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));
        QCoreApplication::processEvents();
        for (const char* parte : {giorno, mese, anno}) {
            QWidget* fuoco = QApplication::focusWidget();
            ASSERT_NE(fuoco, nullptr);
            QTest::keyClicks(fuoco, QString::fromLatin1(parte));
        }
        // After four digits of the year the focus is on the amount played.
        EXPECT_EQ(QApplication::focusWidget(), c->Text5[3]);
        QTest::keyClicks(c->Text5[3], QString::fromLatin1(giocata));
        c->Text5[4]->setFocus();
        QTest::keyClicks(c->Text5[4], QString::fromLatin1(vincita));
        ASSERT_TRUE(CliccaComeUtente(c->Command1[3]));
        QCoreApplication::processEvents();
    };
    inserisci("01", "02", "2005", "10", "25,5");
    inserisci("03", "03", "2005", "30", "");
    inserisci("05", "03", "2006", "1.5", "2");  // the point is a decimal separator
    ASSERT_EQ(c->MSFlexGrid1->rows(), 4);
    EXPECT_EQ(c->MSFlexGrid1->TextMatrix(3, 2), QStringLiteral("1,5"));
    EXPECT_EQ(c->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("01/02/2005"));
    EXPECT_EQ(c->Text1->text(), QStringLiteral("€  41,50"));
    EXPECT_EQ(c->Text3->text(), QStringLiteral("€  -14,00"));
    EXPECT_EQ(c->Combo1->count(), 3);
    c->Combo2->setCurrentIndex(3);  // Marzo
    EXPECT_EQ(c->MSFlexGrid1->rows(), 3);
    EXPECT_EQ(c->MSFlexGrid1->TextMatrix(2, 0), QStringLiteral("2"));
    c->Combo2->setCurrentIndex(0);

    // A refused day: the message, and the entry stays as typed.
    ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));
    QTest::keyClicks(c->Text5[0], QStringLiteral("32"));
    QTest::keyClicks(c->Text5[1], QStringLiteral("01"));
    risposte_->testi.clear();
    ASSERT_TRUE(CliccaComeUtente(c->Command1[3]));
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("I dati non sono conformi")});
    EXPECT_TRUE(c->inserimento());
    EXPECT_EQ(c->Text5[0]->text(), QStringLiteral("32"));
    ASSERT_TRUE(CliccaComeUtente(c->Command1[4]));  // "Annulla"

    // Printed through the print command, the account's route.
    const QString pdf = file("contabilita.pdf");
    {
        std::unique_ptr<Stampante> st = Stampante::Pdf(pdf);
        StampaFinestraAttiva(f_.get(), *st);
    }
    EXPECT_TRUE(qntestui::TestoPdf(pdf).contains(QStringLiteral("03/03/2005")));

    // The right button on row 2 asks, No first: nothing happens; Yes removes that entry only.
    c->MSFlexGrid1->setCurrentCell(2, 1);
    const QPoint riga2 = c->MSFlexGrid1->visualRect(c->MSFlexGrid1->model()->index(2, 1)).center();
    risposte_->testi.clear();
    QTest::mouseClick(c->MSFlexGrid1->viewport(), Qt::RightButton, Qt::NoModifier, riga2);
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Eliminare la giocata 2 ?")});
    EXPECT_EQ(c->MSFlexGrid1->rows(), 4);
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
    c->MSFlexGrid1->setCurrentCell(2, 1);
    QTest::mouseClick(c->MSFlexGrid1->viewport(), Qt::RightButton, Qt::NoModifier, riga2);
    ASSERT_EQ(c->MSFlexGrid1->rows(), 3);
    EXPECT_EQ(c->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("05/03/2006"));
}

// "Contabilità" asked for again from the win calculator while it is open (behind the
// calculator, or minimised) comes to the front; no second one opens.
TEST_F(StrumentiGiocatore, ContabilitaGiaApertaTornaDavanti) {
    Contabilita* c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    Form40* calcolo = nullptr;
    for (QMdiSubWindow* s : f_->area()->subWindowList())
        if (auto* w = qobject_cast<Form40*>(FinestraDi(s))) calcolo = w;
    ASSERT_NE(calcolo, nullptr);
    auto* sotto = CorniceDi(c);
    ASSERT_NE(sotto, nullptr);
    for (const bool ridotta : {false, true}) {
        if (ridotta) sotto->showMinimized();
        f_->area()->setActiveSubWindow(CorniceDi(calcolo));
        ASSERT_EQ(FinestraDi(f_->area()->activeSubWindow()), calcolo);
        ASSERT_TRUE(CliccaComeUtente(calcolo->Command1[0]));
        QCoreApplication::processEvents();
        EXPECT_EQ(f_->area()->activeSubWindow(), sotto) << ridotta;
        EXPECT_FALSE(sotto->isMinimized()) << ridotta;
        int quante = 0;
        for (QMdiSubWindow* s : f_->area()->subWindowList()) quante += qobject_cast<Contabilita*>(FinestraDi(s)) ? 1 : 0;
        EXPECT_EQ(quante, 1);
    }
}

// Each date box takes its own digits however the user moves between them. The day and the
// month are checked by their values alone (any day up to 31 in any month), the year is kept
// as typed, even empty; such entries show, filter, fill the fields and open again.
TEST_F(StrumentiGiocatore, ContabilitaDataCampoPerCampo) {
    Contabilita* c = Apri<Contabilita>("mnuContabilitaS");
    ASSERT_NE(c, nullptr);
    const QString file = cartella() + QStringLiteral("/Impostazioni/Contabilita");
    auto contenuto = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray prima = contenuto();
    const int righe = c->MSFlexGrid1->rows();

    struct Caso {
        QString giorno, mese, anno;  // each typed after a click into its box
        QString giocata;
        const char* data;  // as the list shows it; nullptr: refused
    };
    const Caso casi[] = {
        {QStringLiteral("07"), QStringLiteral("3"), QStringLiteral("2005"), QStringLiteral("12.5"), "07/03/2005"},
        {QStringLiteral("31"), QStringLiteral("4"), QStringLiteral("2005"), QStringLiteral("1"), "31/04/2005"},
        {QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("2005"), QStringLiteral("1"), "31/02/2005"},
        {QStringLiteral("29"), QStringLiteral("2"), QStringLiteral("2005"), QStringLiteral("2,5"), "29/02/2005"},
        {QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("99"), QStringLiteral("1"), "05/03/99"},
        {QStringLiteral("6"), QStringLiteral("3"), QString(), QStringLiteral("3"), "06/03/"},
        {QStringLiteral("32"), QStringLiteral("1"), QStringLiteral("2005"), QStringLiteral("1"), nullptr},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2005"), QStringLiteral("1"), nullptr},
        {QStringLiteral("5"), QStringLiteral("13"), QStringLiteral("2005"), QStringLiteral("1"), nullptr},
    };
    QStringList salvate;
    for (const Caso& k : casi) {
        SCOPED_TRACE((k.giorno + QLatin1Char('/') + k.mese + QLatin1Char('/') + k.anno).toStdString());
        ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));  // "Inserisci"
        QCoreApplication::processEvents();
        const std::pair<QLineEdit*, QString> campi[] = {{c->Text5[0], k.giorno}, {c->Text5[1], k.mese}, {c->Text5[2], k.anno}};
        for (const auto& [campo, cifre] : campi) {
            ASSERT_TRUE(CliccaComeUtente(campo));
            ASSERT_TRUE(qntestui::DigitaComeUtente(campo, cifre));
        }
        EXPECT_EQ(c->Text5[2]->text(), k.anno);
        EXPECT_TRUE(c->Text5[3]->text().isEmpty());
        ASSERT_TRUE(CliccaComeUtente(c->Text5[3]));
        ASSERT_TRUE(qntestui::DigitaComeUtente(c->Text5[3], k.giocata));
        risposte_->testi.clear();
        ASSERT_TRUE(CliccaComeUtente(c->Command1[3]));  // "Salva"
        QCoreApplication::processEvents();
        if (k.data) {
            salvate.append(QString::fromLatin1(k.data));
            EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(c->inserimento());
        } else {
            EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("I dati non sono conformi")});
            EXPECT_TRUE(c->inserimento());
            ASSERT_TRUE(CliccaComeUtente(c->Command1[4]));  // "Annulla"
        }
        EXPECT_EQ(c->MSFlexGrid1->rows(), righe + salvate.size());
    }
    const QByteArray dopo = contenuto();
    ASSERT_EQ(dopo.size(), prima.size() + salvate.size() * 169);
    EXPECT_TRUE(dopo.startsWith(prima));
    const auto controlla = [&](Contabilita* w) {
        ASSERT_EQ(w->MSFlexGrid1->rows(), righe + salvate.size());
        for (int i = 0; i < salvate.size(); ++i)
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(righe + i, 1), salvate[i]) << i;
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(righe, 2), QStringLiteral("12,5"));
        // A row without a year fills the fields with its day and month and an empty year.
        ASSERT_TRUE(qntestui::CliccaCella(w->MSFlexGrid1, righe + static_cast<int>(salvate.size()) - 1, 1));
        EXPECT_EQ(w->Text5[0]->text(), QStringLiteral("06"));
        EXPECT_EQ(w->Text5[1]->text(), QStringLiteral("03"));
        EXPECT_TRUE(w->Text5[2]->text().isEmpty());
        // The year filter lists "99" once and no empty year; "99" shows its one entry.
        const int anno99 = w->Combo1->findText(QStringLiteral("99"));
        ASSERT_GT(anno99, 0);
        EXPECT_EQ(w->Combo1->findText(QString()), -1);
        ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo1, QStringLiteral("99")));
        ASSERT_EQ(w->MSFlexGrid1->rows(), 2);
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("05/03/99"));
        ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo1, QStringLiteral("Tutti")));
    };
    controlla(c);
    // Closed and opened again, the account reads the same entries back.
    ASSERT_TRUE(CliccaComeUtente(c->Command1[0]));  // "Chiudi"
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Contabilita* riaperta = Apri<Contabilita>("mnuContabilitaS");
    ASSERT_NE(riaperta, nullptr);
    controlla(riaperta);
    EXPECT_EQ(contenuto(), dopo);
}

// The date boxes share one count of the digits typed since "Inserisci" or since the last
// jump: the day and the month send the focus on at 2, the year at 4, whichever box the
// digits went into; a click into another box does not start the count again. Each key goes
// to the box that has the focus when it is pressed.
TEST_F(StrumentiGiocatore, ContabilitaSaltiDellaData) {
    Contabilita* c = Apri<Contabilita>("mnuContabilitaS");
    ASSERT_NE(c, nullptr);
    struct Passo {
        int clic;           // the box clicked first (0 day, 1 month, 2 year; -1 none, 9 "Inserisci")
        const char* tasti;  // then typed where the focus is
    };
    struct Caso {
        const char* nome;
        std::vector<Passo> passi;
        const char *giorno, *mese, *anno;
        int fuoco;  // box with the focus at the end (3: the amount played)
    };
    const Caso casi[] = {
        {"tutto di seguito", {{-1, "15032005"}}, "15", "03", "2005", 3},
        {"un giorno, clic sul mese", {{0, "1"}, {1, "5"}, {-1, "7"}}, "1", "5", "7", 2},
        {"un giorno, clic sull'anno", {{0, "1"}, {2, "200"}, {-1, "9"}}, "1", "", "200", 3},
        {"Tab non azzera", {{-1, "1\t2"}, {-1, "3"}}, "1", "2", "3", 2},
        {"Inserisci azzera", {{-1, "1"}, {9, "23"}}, "23", "", "", 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));  // "Inserisci"
        QCoreApplication::processEvents();
        for (const Passo& p : k.passi) {
            QWidget* clic = p.clic == 9 ? static_cast<QWidget*>(c->Command1[2])
                            : p.clic >= 0 ? c->Text5[static_cast<std::size_t>(p.clic)]
                                          : nullptr;
            if (clic) {
                ASSERT_TRUE(CliccaComeUtente(clic));
            }
            QCoreApplication::processEvents();
            for (const char* t = p.tasti; *t; ++t) {
                QWidget* fuoco = QApplication::focusWidget();
                ASSERT_NE(fuoco, nullptr);
                QTest::keyClick(fuoco, *t);
            }
        }
        EXPECT_EQ(c->Text5[0]->text().toStdString(), k.giorno);
        EXPECT_EQ(c->Text5[1]->text().toStdString(), k.mese);
        EXPECT_EQ(c->Text5[2]->text().toStdString(), k.anno);
        EXPECT_EQ(QApplication::focusWidget(), c->Text5[static_cast<std::size_t>(k.fuoco)]);
        ASSERT_TRUE(CliccaComeUtente(c->Command1[4]));  // "Annulla"
    }
}

// The account writes in Verdana, its year box in Arial.
TEST_F(StrumentiGiocatore, ContabilitaCaratteri) {
    Contabilita* c = Apri<Contabilita>("mnuContabilitaS");
    ASSERT_NE(c, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{c->MSFlexGrid1, c->Text5[0], c->Text5[3], c->Nota, c->Combo1, c->Text1,
                                                      c->Command1[2]})
        EXPECT_EQ(w->font().family().toStdString(), "Verdana") << w->objectName().toStdString();
    EXPECT_EQ(c->Text5[2]->font().family().toStdString(), "Arial");
}

// A row shown in the fields, at the opening or by a click on any of its cells, stays the
// current row with the current cell on its date.
TEST_F(StrumentiGiocatore, ContabilitaRigaMostrataSullaData) {
    const std::string percorso = f_->sessione().percorsoFile("Impostazioni/Contabilita");
    QFile::remove(QString::fromStdString(percorso));  // these two entries only
    qn::AccodaContabilita(percorso, 0, *qn::ControllaVoce("1", "2", "2005", "10", "", "prima"));
    qn::AccodaContabilita(percorso, 1, *qn::ControllaVoce("3", "4", "2006", "20", "5", "seconda"));
    Contabilita* c = Apri<Contabilita>("mnuContabilitaS");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->MSFlexGrid1->row(), 2);
    EXPECT_EQ(c->MSFlexGrid1->col(), 1);
    EXPECT_EQ(c->Text5[0]->text().toStdString(), "03");
    for (const int colonna : {4, 3, 2}) {
        SCOPED_TRACE(colonna);
        ASSERT_TRUE(qntestui::CliccaCella(c->MSFlexGrid1, 1, colonna));
        QCoreApplication::processEvents();
        EXPECT_EQ(c->Text5[1]->text().toStdString(), "02");
        EXPECT_EQ(c->MSFlexGrid1->row(), 1);
        EXPECT_EQ(c->MSFlexGrid1->col(), 1);
    }
}

TEST_F(StrumentiGiocatore, CerchioSegueIlPeriodoEInserimentoManuale) {
    Cerchio* c = Apri<Cerchio>("mnuCerchioCiclo");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Estrazione del: 21/8/2026"));
    EXPECT_TRUE(c->disegno().empty());
    ASSERT_TRUE(CliccaComeUtente(c->Option1[0]));
    EXPECT_EQ(c->Label1->text(), QStringLiteral("20  63  64  81  87"));
    EXPECT_EQ(c->Label3->text(), QStringLiteral("BARI"));
    EXPECT_EQ(c->Text2->text(), QStringLiteral("23  43  1  17  6"));
    EXPECT_EQ(c->Text3->text(), QStringLiteral("18  19  36  42  65"));
    EXPECT_FALSE(c->disegno().empty());

    // The range ends at the first draw: the active window redraws, and Bari was not drawn.
    f_->sessione().impostaIntervallo(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Estrazione del: 7/1/1871"));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Estrazione non avvenuta")});
    EXPECT_TRUE(c->Text2->text().isEmpty());
    EXPECT_EQ(c->Label1->text(), QStringLiteral("20  63  64  81  87"));  // the numbers before stay
    // Rotating checks the draw the window shows.
    risposte_->testi.clear();
    ASSERT_TRUE(CliccaComeUtente(c->Command5));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Estrazione non avvenuta")});

    // Manual entry: letters are not typed, the clipboard stays the user's.
    QApplication::clipboard()->setText(QStringLiteral("appunti"));
    ASSERT_TRUE(CliccaComeUtente(c->Check5));
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Inserimento manuale attivato"));
    c->text1->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(c->text1, QStringLiteral("10a 20/30 40 50"));
    EXPECT_EQ(c->text1->text(), QStringLiteral("10 20/30 40 50"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti"));
    risposte_->testi.clear();
    ASSERT_TRUE(CliccaComeUtente(c->Command1));
    EXPECT_EQ(c->Text2->text(), QStringLiteral("50 10 10 10 10 "));
    EXPECT_EQ(c->Text3->text(), QStringLiteral("5 55 65 75 85 "));
    ASSERT_TRUE(CliccaComeUtente(c->Command5));
    EXPECT_EQ(c->text1->text(), QStringLiteral("11 21 31 41 51 "));
    c->text1->setText(QStringLiteral("0 10"));
    ASSERT_TRUE(CliccaComeUtente(c->Command1));
    c->text1->clear();
    ASSERT_TRUE(CliccaComeUtente(c->Command1));
    EXPECT_EQ(risposte_->testi, (QStringList{QStringLiteral("Gli elementi inseriti non sono validi"),
                                             QStringLiteral("Inserire elementi")}));
}

// "Traccia" before any wheel was chosen draws the lists as they stand, all 0: every corner,
// of the numbers and of the diametrals, at the point of angle 0, and every value written 0.
TEST_F(StrumentiGiocatore, CerchioTracciaPrimaDiOgniRuota) {
    Cerchio* c = Apri<Cerchio>("mnuCerchioCiclo");
    ASSERT_NE(c, nullptr);
    c->Check1->setChecked(true);  // "Visualizza valori distanze"
    c->Check2->setChecked(true);  // "Traccia diametrali"
    ASSERT_TRUE(CliccaComeUtente(c->Command1));
    int linee = 0, valori = 0;
    for (const qn::ComandoDisegno& d : c->disegno()) {
        if (d.tipo == qn::TipoDisegno::Linea) {
            ++linee;
            EXPECT_EQ(std::make_tuple(d.x1, d.y1, d.x2, d.y2), std::make_tuple(400, 3400, 400, 3400)) << "colour " << d.colore;
        }
        if (d.tipo == qn::TipoDisegno::Testo && d.punti == 10) {
            ++valori;
            EXPECT_EQ(d.testo, " 0") << "colour " << d.colore;
        }
    }
    EXPECT_EQ(linee, 10);   // five red sides, five green
    EXPECT_EQ(valori, 10);
    EXPECT_TRUE(c->Text2->text().isEmpty());
}

// The circle's panel as drawn, before any text is fitted: places and sizes in twips inside
// each control's container, and the fonts of the frames, buttons and boxes.
TEST_F(StrumentiGiocatore, CerchioPannelloComeDisegnato) {
    SenzaAdattamento senza;
    Cerchio* c = Apri<Cerchio>("mnuCerchioCiclo");
    ASSERT_NE(c, nullptr);
    auto cornice = [&](const char* titolo) -> QWidget* {
        for (QGroupBox* g : c->findChildren<QGroupBox*>())
            if (g->title() == QString::fromUtf8(titolo)) return g;
        return nullptr;
    };
    struct Caso {
        const char* nome;
        QWidget* w;
        int x, y, l, a;
    };
    const Caso casi[] = {
        {"Chiudi", c->Command2, 3360, 360, 852, 615},
        {"Guida", c->Command3, 3360, 1080, 852, 615},
        {"Traccia", c->Command1, 3360, 1800, 852, 615},
        {"Ruota a sinistra", c->Command4, 3360, 2520, 852, 615},
        {"Ruota a destra", c->Command5, 3360, 3240, 852, 615},
        {"Ruote", cornice("Ruote"), 480, 240, 2532, 2175},
        {"Bari", c->Option1[0], 240, 240, 1080, 192},
        {"Venezia", c->Option1[9], 1320, 1200, 1080, 192},
        {"Label1", c->Label1, 120, 1680, 2295, 375},
        {"Inserisci elementi", cornice("Inserisci elementi :"), 480, 2520, 2532, 1092},
        {"text1", c->text1, 240, 240, 2172, 372},
        {"Attiva inserimento", c->Check5, 360, 720, 2055, 252},
        {"Distanze", cornice("Distanze :"), 480, 3720, 2532, 612},
        {"Text2", c->Text2, 120, 240, 2292, 288},
        {"Diametrali", cornice("Diametrali :"), 480, 4440, 2532, 612},
        {"Text3", c->Text3, 120, 240, 2292, 288},
        {"Opzioni", cornice("Opzioni"), 480, 5160, 2532, 1332},
        {"Visualizza valori distanze", c->Check1, 240, 360, 2052, 192},
        {"Traccia diametrali", c->Check2, 240, 600, 2052, 192},
        {"Tracce spesse", c->Check3, 240, 840, 1812, 192},
        {"Solo diametrali", c->Check4, 240, 1080, 2052, 192},
    };
    for (const Caso& k : casi) {
        ASSERT_NE(k.w, nullptr) << k.nome;
        const QRect g = k.w->geometry(), voluta = px(k.x, k.y, k.l, k.a);
        EXPECT_EQ(std::make_tuple(g.x(), g.y(), g.width(), g.height()),
                  std::make_tuple(voluta.x(), voluta.y(), voluta.width(), voluta.height()))
            << k.nome;
    }
    // The rotation buttons: caption "Ruota" under a picture of their way.
    for (QPushButton* b : {c->Command4, c->Command5}) {
        EXPECT_EQ(b->text(), QStringLiteral("Ruota"));
        EXPECT_FALSE(b->icon().isNull());
    }
    const QString proprio = c->font().family();
    struct Carattere {
        const char* nome;
        QWidget* w;
        QString famiglia;
        double punti;
        bool grassetto;
    };
    const Carattere caratteri[] = {
        {"Traccia", c->Command1, QStringLiteral("Verdana"), 8.25, false},
        {"Ruota", c->Command4, QStringLiteral("Verdana"), 8.25, false},
        {"Ruote", cornice("Ruote"), QStringLiteral("Verdana"), 8.25, false},
        {"Opzioni", cornice("Opzioni"), QStringLiteral("Verdana"), 8.25, false},
        {"Attiva inserimento", c->Check5, QStringLiteral("Verdana"), 8.25, false},
        {"text1", c->text1, QStringLiteral("MS Sans Serif"), 9.75, true},
        {"Text2", c->Text2, QStringLiteral("MS Sans Serif"), 9.75, false},
        {"Text3", c->Text3, QStringLiteral("MS Sans Serif"), 9.75, false},
        {"Label1", c->Label1, QStringLiteral("MS Sans Serif"), 12, false},
        {"Bari", c->Option1[0], proprio, c->font().pointSizeF(), false},
        {"Tracce spesse", c->Check3, proprio, c->font().pointSizeF(), false},
    };
    for (const Carattere& k : caratteri) {
        ASSERT_NE(k.w, nullptr) << k.nome;
        EXPECT_EQ(k.w->font().family().toStdString(), k.famiglia.toStdString()) << k.nome;
        EXPECT_DOUBLE_EQ(k.w->font().pointSizeF(), k.punti) << k.nome;
        EXPECT_EQ(k.w->font().bold(), k.grassetto) << k.nome;
    }
}

// The list on screen is older than the file (shortened meanwhile): deleting an entry the
// file no longer holds says so and changes nothing.
TEST_F(StrumentiGiocatore, ContabilitaEliminaUnaGiocataCheIlFileNonHaPiu) {
    const std::string percorso = f_->sessione().percorsoFile("Impostazioni/Contabilita");
    qn::AccodaContabilita(percorso, 0, *qn::ControllaVoce("1", "2", "2005", "10", "", ""));
    qn::AccodaContabilita(percorso, 1, *qn::ControllaVoce("3", "2", "2005", "20", "", ""));
    Contabilita* c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->MSFlexGrid1->rows(), 3);

    const std::string prima = qn::LeggiTutto(percorso).substr(0, qn::DimensioneSlotContabilita);
    qn::SostituisciFile(percorso, prima);
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
    c->MSFlexGrid1->setCurrentCell(2, 1);
    const QPoint riga2 = c->MSFlexGrid1->visualRect(c->MSFlexGrid1->model()->index(2, 1)).center();
    QTest::mouseClick(c->MSFlexGrid1->viewport(), Qt::RightButton, Qt::NoModifier, riga2);
    ASSERT_EQ(risposte_->testi.size(), 2) << risposte_->testi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Eliminare la giocata 2 ?"));
    EXPECT_TRUE(risposte_->testi[1].startsWith(QStringLiteral("La giocata non è stata eliminata.\n")));
    EXPECT_TRUE(risposte_->testi[1].endsWith(QStringLiteral("non c'è la giocata N° 2"))) << risposte_->testi[1].toStdString();
    EXPECT_EQ(qn::LeggiTutto(percorso), prima);
}

// The account file holding one entry of 7/4/2010 with a note as long as a note may be.
void ScriviContabilitaConNotaLunga(const std::string& percorso) {
    qn::RecordContabilita r;
    r.Giorno = "7";
    r.Mese = "4";
    r.Anno = "2010";
    r.Giocata = {true, "12", 0};
    r.Vincita = {true, "0", 0};
    r.Note = "Ambo secco su Napoli e Roma, giocato in ricevitoria con gli amici del bar";
    r.Note.resize(qn::LunghezzaNota, ' ');
    const std::optional<std::string> slot = qn::CodificaContabilita(r);
    ASSERT_TRUE(slot);
    QFile f(QString::fromStdString(percorso));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(slot->data(), static_cast<qint64>(slot->size()));
}

}  // namespace

// The list of the account opens on its first column, however wide the notes: at the
// opening, after "Salva" of a new entry with its note, and at the next opening.
TEST_F(StrumentiGiocatore, ContabilitaListaDallaPrimaColonna) {
    const std::string percorso = f_->sessione().percorsoFile("Impostazioni/Contabilita");
    ASSERT_NO_FATAL_FAILURE(ScriviContabilitaConNotaLunga(percorso));
    // The date of the last entry shows, and the grid stands at its first column.
    const auto dallInizio = [](Contabilita* c, const char* quando) {
        QCoreApplication::processEvents();
        FlexGrid* g = c->MSFlexGrid1;
        const QRect data = g->visualRect(g->model()->index(g->rows() - 1, 1));
        EXPECT_EQ(g->horizontalScrollBar()->value(), g->horizontalScrollBar()->minimum()) << quando;
        EXPECT_TRUE(g->viewport()->rect().contains(data)) << quando;
    };
    Contabilita* c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    dallInizio(c, "all'apertura");

    ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));  // "Inserisci"
    const std::pair<QLineEdit*, QString> campi[] = {
        {c->Text5[0], QStringLiteral("9")}, {c->Text5[1], QStringLiteral("4")}, {c->Text5[2], QStringLiteral("2010")},
        {c->Text5[3], QStringLiteral("5")}};
    for (const auto& [campo, testo] : campi) {
        ASSERT_TRUE(CliccaComeUtente(campo));
        ASSERT_TRUE(qntestui::DigitaComeUtente(campo, testo));
    }
    ASSERT_TRUE(CliccaComeUtente(c->Nota));
    ASSERT_TRUE(qntestui::DigitaComeUtente(c->Nota, QStringLiteral("Terno su Bari giocato con la schedina del sabato")));
    ASSERT_TRUE(CliccaComeUtente(c->Command1[3]));  // "Salva"
    ASSERT_EQ(c->MSFlexGrid1->rows(), 3);
    dallInizio(c, "dopo Salva");

    f_->area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    dallInizio(c, "alla nuova apertura");
    f_->area()->closeAllSubWindows();
    QFile::remove(QString::fromStdString(percorso));
}

// A long note of the account shows whole: its column is as wide as the note.
TEST_F(StrumentiGiocatore, ContabilitaMostraLeNoteIntere) {
    const std::string percorso = f_->sessione().percorsoFile("Impostazioni/Contabilita");
    ASSERT_NO_FATAL_FAILURE(ScriviContabilitaConNotaLunga(percorso));
    Contabilita* c = ApriContabilita();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->MSFlexGrid1->rows(), 2);
    const QString nota = c->MSFlexGrid1->TextMatrix(1, 4).trimmed();
    EXPECT_TRUE(nota.startsWith(QStringLiteral("Ambo secco")));
    EXPECT_GE(c->MSFlexGrid1->colWidth(4), c->MSFlexGrid1->fontMetrics().horizontalAdvance(nota) + 6);
    f_->area()->closeAllSubWindows();
    QFile::remove(QString::fromStdString(percorso));
}

// Where the tool windows open: across, in the middle of the frame; down, a little above
// its centre or a little below its top.
TEST_F(StrumentiGiocatore, StrumentiApronoAlCentro) {
    struct Caso {
        const char* voce;
        bool sopraIlCentro;
    };
    const Caso casi[] = {{"mnuQuantoSiVince", true}, {"mnuTutteFormazioni", true}, {"mnuElementiComuni", false}};
    for (const Caso& c : casi) {
        FinestraFiglia* w = Apri<FinestraFiglia>(c.voce);
        ASSERT_NE(w, nullptr) << c.voce;
        const QWidget* cornice = qnui::CorniceDi(w);
        const QSize area = f_->area()->viewport()->size();
        EXPECT_NEAR(cornice->x(), (area.width() - cornice->width()) / 2, 1) << c.voce;
        if (c.sopraIlCentro) {
            EXPECT_GT(cornice->y(), 0) << c.voce;
            EXPECT_LT(cornice->y(), (area.height() - cornice->height()) / 2) << c.voce;
        } else {
            EXPECT_EQ(cornice->y(), qnui::px(1000)) << c.voce;
        }
        f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The progression files: the dialogs' title and filter, and the help button's hint.
TEST_F(StrumentiGiocatore, ProgressioneDialoghiEGuida) {
    Progressioninew* p = Apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Info->toolTip(), QStringLiteral("Guida In Linea"));
    ASSERT_TRUE(CliccaComeUtente(p->Command4));
    for (QPushButton* b : {p->Command6[0], p->Command6[1]}) {
        QString titolo;
        QStringList filtri;
        qntestui::QuandoSiApre<QFileDialog>([&](QFileDialog* d) {
            titolo = d->windowTitle();
            filtri = d->nameFilters();
            d->reject();
        });
        ASSERT_TRUE(CliccaComeUtente(b));
        QCoreApplication::processEvents();
        EXPECT_EQ(titolo, QStringLiteral("File Progressioni")) << b->text().toStdString();
        EXPECT_EQ(filtri, QStringList{QStringLiteral("Progress Files (*.prg)")}) << b->text().toStdString();
    }
}

}  // namespace QN_FILE_PROVA
