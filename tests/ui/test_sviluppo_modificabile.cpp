// The development on page "Reruderu" of the SuperEnalotto and 10eLotto builders, as a
// user edits it: up to 100,000 columns it is a text the user corrects, shortens and
// lengthens, and every job reads the text as edited; a line that is not a column stops
// each job with its message; a larger development is shown read-only.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>

#include "Pdf.h"
#include "Supporto.h"
#include "systems/SpoglioOrtogonale.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::CliccaCella;
using qntestui::CliccaComeUtente;
using qntestui::CliccaInVista;
using qntestui::DigitaComeUtente;
using qntestui::PremiComeUtente;
using qntestui::ScegliDalMenu;
using qntestui::ScegliScheda;

namespace {

const QString NonConformi = QStringLiteral("Le colonne visualizzate dello reruderu non sono conformi");

// Cancels every dialog other than a message box (the print dialog, the file dialog) that
// opens while it lives, and counts them: a job that should not start opens none.
class AnnullaDialoghi {
public:
    AnnullaDialoghi() {
        scegliFile_ = SistemiOrtogonali::ScegliFile;
        SistemiOrtogonali::ScegliFile = [this](QWidget*, const QString&, const QString&) {
            ++aperti;
            return QString();
        };
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(w);
                if (d && d->isVisible() && !qobject_cast<QMessageBox*>(d)) {
                    ++aperti;
                    d->reject();
                }
            }
        });
        timer_.start();
    }
    ~AnnullaDialoghi() { SistemiOrtogonali::ScegliFile = scegliFile_; }
    int aperti = 0;

private:
    QTimer timer_;
    decltype(SistemiOrtogonali::ScegliFile) scegliFile_;
};

class SviluppoModificabile : public qntestui::ProvaProgramma {
protected:
    SviluppoModificabile() : ProvaProgramma(QMessageBox::Yes) {}

    // A new builder from its menu entry ("mnuDieciSistemi", "mnuSuperSistemaNew").
    SistemiOrtogonali* Nuovo(const char* voce) {
        EXPECT_TRUE(ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QString::fromLatin1(voce))));
        QCoreApplication::processEvents();
        QMdiSubWindow* attiva = f_->area()->activeSubWindow();
        auto* s = attiva ? qobject_cast<SistemiOrtogonali*>(FinestraDi(attiva)) : nullptr;
        EXPECT_NE(s, nullptr);
        return s;
    }

    // The forecast `da`..`a` clicked on the grid, then "Elabora" and the run to its end.
    static void Sviluppa(SistemiOrtogonali* s, int da, int a) {
        for (int n = da; n <= a; ++n) ASSERT_TRUE(CliccaCella(s->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1));
        ASSERT_TRUE(CliccaInVista(s->Command4));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        ASSERT_EQ(s->SSTab1->currentIndex(), 1);
    }

    // Marks the drawn numbers on page "Spoglio".
    static void Sortiti(SistemiOrtogonali* s, std::initializer_list<int> numeri) {
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Spoglio")));
        for (int n : numeri) ASSERT_TRUE(CliccaCella(s->MSFlexGrid2, (n - 1) / 10 + 1, (n - 1) % 10 + 1));
    }

    // Line `riga` (from 1) of the editable text replaced by `testo`, as the user does: a
    // click into the text, the cursor to the line's start, the line selected and typed over.
    static void RiscriviRiga(SistemiOrtogonali* s, int riga, const QString& testo) {
        QPlainTextEdit* t = s->TestoModificabile;
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Reruderu")));
        ASSERT_TRUE(CliccaComeUtente(t->viewport()));
        ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Home, Qt::ControlModifier));
        for (int i = 1; i < riga; ++i) ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Down));
        ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Home));
        ASSERT_TRUE(PremiComeUtente(t, Qt::Key_End, Qt::ShiftModifier));
        ASSERT_TRUE(DigitaComeUtente(t, testo));
    }

    static QString Riga(SistemiOrtogonali* s, int riga) {
        return s->TestoModificabile->document()->findBlockByNumber(riga - 1).text();
    }
    static QString Contatore(SistemiOrtogonali* s, std::size_t i) { return s->Label6[i]->text(); }
};

// 10eLotto, the integral of 1..11: the user corrects line 1, deletes line 2 and adds a
// line; "Spoglio" and "Schedine Vincenti" count the columns as edited, one ticket a line.
TEST_F(SviluppoModificabile, LeColonneCorrette10eLottoSonoQuelleVerificate) {
    SistemiOrtogonali* s = Nuovo("mnuDieciSistemi");
    ASSERT_NO_FATAL_FAILURE(Sviluppa(s, 1, 11));
    QPlainTextEdit* t = s->TestoModificabile;
    EXPECT_TRUE(qntestui::VistoDallUtente(t));
    EXPECT_FALSE(s->Testo->isVisible());
    ASSERT_EQ(t->blockCount(), 11);
    EXPECT_EQ(Riga(s, 1), QStringLiteral("1\t>   1-2-3-4-5-6-7-8-9-10"));
    EXPECT_EQ(Riga(s, 11), QStringLiteral("11\t>   2-3-4-5-6-7-8-9-10-11"));

    ASSERT_NO_FATAL_FAILURE(RiscriviRiga(s, 1, QStringLiteral("1\t>   81-82-83-84-85-86-87-88-89-90")));
    // Line 2 deleted: its text, then the line end.
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Down));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Home));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_End, Qt::ShiftModifier));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Delete));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Delete));
    // A line added at the end.
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_End, Qt::ControlModifier));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Return));
    ASSERT_TRUE(DigitaComeUtente(t, QStringLiteral("12 > 81-82-83-84-85-1-2-3-4-5")));
    ASSERT_EQ(t->blockCount(), 11);

    ASSERT_NO_FATAL_FAILURE(Sortiti(s, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    ASSERT_TRUE(CliccaComeUtente(s->Command22));  // "Schedine Vincenti"
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    // "Punti 0" the nine columns left of 1..11, "Punti 5" the added one, "Punti 10" the corrected one.
    EXPECT_EQ(Contatore(s, 0), QStringLiteral("9"));
    EXPECT_EQ(Contatore(s, 1), QStringLiteral("1"));
    EXPECT_EQ(Contatore(s, 6), QStringLiteral("1"));
    EXPECT_FALSE(risposte_->testi.contains(NonConformi));
    SchedineV* elenco = SchedineV::Condivisa(f_.get());
    ASSERT_TRUE(elenco->isVisible());
    const QAbstractItemModel* m = elenco->List1->model();
    ASSERT_EQ(m->rowCount(), 11);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("\tPunti 10       Schedina N° 1"));
    EXPECT_EQ(m->index(10, 0).data().toString(), QStringLiteral("\tPunti 5       Schedina N° 11"));
    // The text stays as the user wrote it; the development in memory is the text read.
    EXPECT_EQ(Riga(s, 11), QStringLiteral("12 > 81-82-83-84-85-1-2-3-4-5"));
    EXPECT_EQ(s->Testo->model()->index(10, 0).data().toString(), QStringLiteral("11\t>   81-82-83-84-85-1-2-3-4-5"));

    // "Gioca Sistema": one ticket a line of the text.
    ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Reruderu")));
    ASSERT_TRUE(CliccaComeUtente(s->Command5));
    EXPECT_EQ(s->SSTab1->currentIndex(), 3);
    EXPECT_EQ(s->Combo6->count(), 12);  // "TUTTE" and the eleven tickets
}

// The slips of a development shortened by hand: one slip a column left, and the summary
// page costs those columns, not the ones of "Elabora".
TEST_F(SviluppoModificabile, IlRiepilogoDelleSchedineCostaLeColonneStampate) {
    SistemiOrtogonali* s = Nuovo("mnuDieciSistemi");
    ASSERT_NO_FATAL_FAILURE(Sviluppa(s, 1, 11));
    const QString elaborato = s->Label10->text();
    EXPECT_TRUE(elaborato.startsWith(QStringLiteral("11,00"))) << elaborato.toStdString();
    // Lines 2 to 4 deleted: 8 columns left.
    QPlainTextEdit* t = s->TestoModificabile;
    ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Reruderu")));
    ASSERT_TRUE(CliccaComeUtente(t->viewport()));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Home, Qt::ControlModifier));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Down));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Down, Qt::ShiftModifier));
    ASSERT_TRUE(PremiComeUtente(t, Qt::Key_Delete));
    ASSERT_EQ(t->blockCount(), 8);

    ASSERT_TRUE(CliccaComeUtente(s->Command5));  // "Gioca Sistema"
    ASSERT_EQ(s->SSTab1->currentIndex(), 3);
    ASSERT_TRUE(qntestui::ScegliComeUtente(s->Combo6, QStringLiteral("TUTTE")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(qntestui::PaginePdf(pdf), 9);
    const QString riepilogo = qntestui::TestoPdf(pdf, 9);
    EXPECT_TRUE(riepilogo.contains(QStringLiteral("Costo sistema: 8,00"))) << riepilogo.toStdString();
    EXPECT_FALSE(riepilogo.contains(QStringLiteral("11,00"))) << riepilogo.toStdString();
}

// "Elabora" again over an edited text: the new development's text replaces it whole, in
// the editor's font, the cursor at its start, with nothing to undo back to the old text;
// the jobs read the new text, and editing it goes on as before. Both games.
TEST_F(SviluppoModificabile, UnNuovoSviluppoSostituisceIlTestoModificato) {
    struct Caso {
        const char* menu;
        int da, a;          // the first forecast
        QString corretta;   // written over its line 2
        int poi;            // the number added before "Elabora" again
        int righe;          // columns of the second development
        QString prima, ultima;  // its first and last line
        std::initializer_list<int> sortiti;
        int contate;        // columns under the first counter of "Spoglio"
    };
    // 10eLotto: no column of 1..12 holds 81 or 82 ("ZERO": all 66). SuperEnalotto: the
    // columns of 1..11 holding 1 and 2 ("DUE"): 126.
    const Caso casi[] = {
        {"mnuDieciSistemi", 1, 11, QStringLiteral("2\t>   81-82-83-84-85-86-87-88-89-90"), 12, 66,
         QStringLiteral("1\t>   1-2-3-4-5-6-7-8-9-10"), QStringLiteral("66\t>   3-4-5-6-7-8-9-10-11-12"), {81, 82}, 66},
        {"mnuSuperSistemaNew", 1, 10, QStringLiteral("2\t>   81-82-83-84-85-86"), 11, 462,
         QStringLiteral("1\t>   1-2-3-4-5-6"), QStringLiteral("462\t>   6-7-8-9-10-11"), {1, 2, 81, 82, 83, 84}, 126},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.menu);
        SistemiOrtogonali* s = Nuovo(c.menu);
        ASSERT_NO_FATAL_FAILURE(Sviluppa(s, c.da, c.a));
        ASSERT_NO_FATAL_FAILURE(RiscriviRiga(s, 2, c.corretta));
        QPlainTextEdit* t = s->TestoModificabile;
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Sistemi")));
        ASSERT_NO_FATAL_FAILURE(Sviluppa(s, c.poi, c.poi));

        EXPECT_TRUE(qntestui::VistoDallUtente(t));
        ASSERT_EQ(t->blockCount(), c.righe);
        EXPECT_EQ(Riga(s, 1), c.prima);
        EXPECT_NE(Riga(s, 2), c.corretta);
        EXPECT_EQ(Riga(s, c.righe), c.ultima);
        EXPECT_EQ(t->document()->defaultFont(), t->font());
        EXPECT_EQ(t->textCursor().position(), 0);
        EXPECT_FALSE(t->document()->isUndoAvailable());
        EXPECT_FALSE(t->document()->isModified());

        // Typing still edits it; undoing all of it gives back the new development's text.
        ASSERT_NO_FATAL_FAILURE(RiscriviRiga(s, 1, QStringLiteral("di nuovo a mano")));
        EXPECT_EQ(Riga(s, 1), QStringLiteral("di nuovo a mano"));
        EXPECT_TRUE(t->document()->isModified());
        while (t->document()->isUndoAvailable()) t->undo();
        EXPECT_EQ(Riga(s, 1), c.prima);
        EXPECT_EQ(t->blockCount(), c.righe);

        // "Spoglio" reads the new text, every line a column.
        ASSERT_NO_FATAL_FAILURE(Sortiti(s, c.sortiti));
        risposte_->testi.clear();
        ASSERT_TRUE(CliccaComeUtente(s->Command12));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        EXPECT_TRUE(risposte_->testi.isEmpty());
        EXPECT_EQ(Contatore(s, 0), QString::number(c.contate));
        ASSERT_TRUE(CliccaInVista(s->Command13[0]));
        QCoreApplication::processEvents();
    }
}

// A line that is not a column stops every job that reads the development with the
// message, and leaves the development as it was; the check counts the lines before it.
// Mended, the line is read and the jobs run again.
TEST_F(SviluppoModificabile, UnaRigaNonConformeFermaOgniLavoro) {
    struct Caso {
        const char* menu;
        int da, a;
        std::initializer_list<int> sortiti;
        QString errata;   // written over line 3
        QString buona;     // what mends it
        std::size_t classe;  // the counter every column falls in
        int tutte;           // columns in it once every line is read
    };
    // 10eLotto, 1..11: no column holds a drawn number ("ZERO"). SuperEnalotto, 1..10: 1 and
    // 2 drawn, so the 70 columns holding both count under "DUE", the first three among them.
    const Caso casi[] = {
        {"mnuDieciSistemi", 1, 11, {81, 82}, QStringLiteral("3\t>   1-2-3-4-5-6-7-8-9-10-11"),
         QStringLiteral("3\t>   1-2-3-4-5-6-7-8-9-11"), 0, 11},
        {"mnuDieciSistemi", 1, 11, {81, 82}, QStringLiteral("3\t>   1-2-3-4-5-6-7-8-9-256"),
         QStringLiteral("3\t>   1-2-3-4-5-6-7-8-9-88"), 0, 11},
        {"mnuSuperSistemaNew", 1, 10, {1, 2, 81, 82, 83, 84}, QStringLiteral("3\t>   1-2-3-4-5-5"),
         QStringLiteral("3\t>   1-2-3-4-5-7"), 0, 70},
        {"mnuSuperSistemaNew", 1, 10, {1, 2, 81, 82, 83, 84}, QStringLiteral("3\t>   1-2-3-4-6"),
         QStringLiteral("3\t>   1-2-3-4-10-6"), 0, 70},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.errata.toStdString());
        SistemiOrtogonali* s = Nuovo(c.menu);
        ASSERT_NO_FATAL_FAILURE(Sviluppa(s, c.da, c.a));
        const int righe = s->TestoModificabile->blockCount();
        const QString terza = s->Testo->model()->index(2, 0).data().toString();
        ASSERT_NO_FATAL_FAILURE(Sortiti(s, c.sortiti));
        ASSERT_NO_FATAL_FAILURE(RiscriviRiga(s, 3, c.errata));

        // "Spoglio": the two lines before the faulty one are counted, then the message.
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Spoglio")));
        risposte_->testi.clear();
        ASSERT_TRUE(CliccaComeUtente(s->Command12));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        EXPECT_EQ(risposte_->testi, QStringList{NonConformi});
        EXPECT_EQ(Contatore(s, c.classe), QStringLiteral("2"));
        EXPECT_TRUE(s->SSTab1->isEnabled());
        EXPECT_TRUE(f_->area()->isEnabled());
        // The faulty line is under the cursor.
        EXPECT_EQ(s->TestoModificabile->textCursor().blockNumber(), 2);

        // Every other job: the message alone, nothing done.
        const std::pair<QPushButton*, const char*> lavori[] = {
            {s->Command21, "Spoglio da Archivio"}, {s->Command5, "Gioca Sistema"},
            {s->Command6, "Stampa"},               {s->Command14, "Salva"}};
        for (const auto& [pulsante, nome] : lavori) {
            SCOPED_TRACE(nome);
            risposte_->testi.clear();
            AnnullaDialoghi dialoghi;
            ASSERT_TRUE(CliccaInVista(pulsante));
            QCoreApplication::processEvents();
            EXPECT_EQ(risposte_->testi, QStringList{NonConformi});
            EXPECT_EQ(dialoghi.aperti, 0);
            EXPECT_FALSE(qnui::Lavoro::Condiviso()->inCorso());
        }
        EXPECT_FALSE(s->Frame38->isVisible());  // no ticket listed
        // The development in memory and the text stay as they were.
        EXPECT_EQ(s->Testo->model()->index(2, 0).data().toString(), terza);
        EXPECT_EQ(s->TestoModificabile->blockCount(), righe);
        EXPECT_EQ(Riga(s, 3), c.errata);

        // Mended, the check reads every line.
        ASSERT_NO_FATAL_FAILURE(RiscriviRiga(s, 3, c.buona));
        ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Spoglio")));
        risposte_->testi.clear();
        ASSERT_TRUE(CliccaComeUtente(s->Command12));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        EXPECT_TRUE(risposte_->testi.isEmpty());
        EXPECT_EQ(Contatore(s, c.classe), QString::number(c.tutte));
        EXPECT_EQ(s->Testo->model()->index(2, 0).data().toString(), QStringLiteral("3\t>   ") + c.buona.mid(6));
        ASSERT_TRUE(CliccaInVista(s->Command13[0]));
        QCoreApplication::processEvents();
    }
}

// Above 100,000 columns the development is the read-only list: no text is made for it,
// the user's keys change nothing, and the jobs read the columns as developed. Up to
// 100,000 (19 numbers: 92,378 columns) it is the text.
TEST_F(SviluppoModificabile, OltreCentomilaColonneSoloLettura) {
    SistemiOrtogonali* s = Nuovo("mnuDieciSistemi");
    ASSERT_NO_FATAL_FAILURE(Sviluppa(s, 1, 19));
    EXPECT_TRUE(qntestui::VistoDallUtente(s->TestoModificabile));
    EXPECT_EQ(s->TestoModificabile->blockCount(), 92378);
    EXPECT_EQ(Riga(s, 92378), QStringLiteral("92378\t>   10-11-12-13-14-15-16-17-18-19"));

    // One more number: 184,756 columns.
    ASSERT_TRUE(ScegliScheda(s->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_NO_FATAL_FAILURE(Sviluppa(s, 20, 20));
    EXPECT_FALSE(s->TestoModificabile->isVisible());
    EXPECT_TRUE(s->TestoModificabile->document()->isEmpty());
    ASSERT_TRUE(qntestui::VistoDallUtente(s->Testo));
    ASSERT_EQ(s->Testo->model()->rowCount(), 184756);
    const QString prima = s->Testo->model()->index(0, 0).data().toString();
    ASSERT_TRUE(CliccaComeUtente(s->Testo->viewport()));
    ASSERT_TRUE(DigitaComeUtente(s->Testo, QStringLiteral("x9")));
    ASSERT_TRUE(PremiComeUtente(s->Testo, Qt::Key_Delete));
    EXPECT_EQ(s->Testo->model()->rowCount(), 184756);
    EXPECT_EQ(s->Testo->model()->index(0, 0).data().toString(), prima);

    ASSERT_NO_FATAL_FAILURE(Sortiti(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    risposte_->testi.clear();
    ASSERT_TRUE(CliccaComeUtente(s->Command12));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_TRUE(risposte_->testi.isEmpty());
    EXPECT_EQ(Contatore(s, 6), QStringLiteral("1"));  // "Punti 10": the column 1..10 alone
}

}  // namespace

}  // namespace QN_FILE_PROVA
