// A range of slips printed from the SuperEnalotto and 10eLotto system builders ("Stampa "
// with "Intervallo" ticked), as a user prints it into a PDF file: every slip of the range
// reaches the file, a page each, and each page is the slip as it prints alone.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "Pdf.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class IntervalloSchedine : public qntestui::ProvaProgramma {
protected:
    IntervalloSchedine() : ProvaProgramma(QMessageBox::Yes) {}

    // A new builder from its menu item.
    SistemiOrtogonali* Nuovo(const char* voce) {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QString::fromLatin1(voce))));
        QCoreApplication::processEvents();
        QMdiSubWindow* attiva = f_->area()->activeSubWindow();
        return attiva ? qobject_cast<SistemiOrtogonali*>(FinestraDi(attiva)) : nullptr;
    }
    // A click on a button, a tick or a cell, brought forward first with its page.
    static void Premi(QWidget* w) { ASSERT_TRUE(qntestui::CliccaInVista(w)) << w->objectName().toStdString(); }
    static void Cella(FlexGrid* g, int riga, int colonna) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g) && qntestui::CliccaCella(g, riga, colonna))
            << riga << "," << colonna;
    }
    static void Scegli(QComboBox* c, int voce) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(c) && qntestui::PortaInVista(c) &&
                    qntestui::ScegliComeUtente(c, c->itemText(voce)))
            << voce;
    }
    // The slips of the lists' entries da..a (entry 0: slip 1) printed with "Stampa " into
    // the PDF file `pdf`, chosen as the printer.
    static void StampaIntervallo(SistemiOrtogonali* s, int da, int a, const QString& pdf) {
        Scegli(s->Combo7[0], da);
        Scegli(s->Combo7[1], a);
        int scelte = 0;
        Stampante::SostituisciScelta([&](QWidget*) {
            ++scelte;
            return Stampante::Pdf(pdf);
        });
        Premi(s->Command8);
        Stampante::SostituisciScelta({});
        ASSERT_EQ(scelte, 1);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
    }

    struct Caso {
        const char* voce;  // the builder's menu item
        int numeri;        // the numbers 1..numeri, developed whole
        int da, a;         // the range, as entries of the lists (0: slip 1)
    };
    // The range of the case printed into a PDF file: a page a slip, each with the slip's
    // number, and each drawn as the slip printed alone.
    void IntervalloInPdf(const Caso& c) {
        SistemiOrtogonali* s = Nuovo(c.voce);
        ASSERT_NE(s, nullptr);
        for (int n = 1; n <= c.numeri; ++n) Cella(s->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1);
        Premi(s->Command4);  // "Elabora"
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        Premi(s->Command5);  // "Gioca Sistema", confirmed
        ASSERT_GT(s->Combo7[1]->count(), c.a);
        if (!s->Check1->isChecked()) Premi(s->Check1);  // "Intervallo"
        ASSERT_TRUE(s->Check1->isChecked());

        QTemporaryDir dir;
        // Each slip of the range alone: the page it prints.
        std::vector<QImage> sole;
        for (int k = c.da; k <= c.a; ++k) {
            const QString sola = dir.filePath(QStringLiteral("sola-%1.pdf").arg(k + 1));
            StampaIntervallo(s, k, k, sola);
            ASSERT_EQ(qntestui::PaginePdf(sola), 1) << k + 1;
            sole.push_back(qntestui::FiguraPaginaPdf(sola, 1));
            ASSERT_FALSE(sole.back().isNull()) << k + 1;
        }

        const QString pdf = dir.filePath(QStringLiteral("intervallo.pdf"));
        StampaIntervallo(s, c.da, c.a, pdf);
        ASSERT_EQ(qntestui::PaginePdf(pdf), c.a - c.da + 1);
        for (int pagina = 1; pagina <= c.a - c.da + 1; ++pagina) {
            SCOPED_TRACE(pagina);
            // The slip's number, and its marks where the slip alone prints them.
            EXPECT_EQ(qntestui::TestoPdf(pdf, pagina).trimmed(), QString::number(c.da + pagina));
            EXPECT_TRUE(qntestui::FiguraPaginaPdf(pdf, pagina) == sole[std::size_t(pagina - 1)]);
            // The slips differ from one another, so a page holding the wrong one shows.
            if (pagina > 1) {
                EXPECT_FALSE(sole[std::size_t(pagina - 1)] == sole[std::size_t(pagina - 2)]);
            }
        }
    }
};

TEST_F(IntervalloSchedine, InUnFileUnaPaginaPerSchedina) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) non installato";
    // 1..10 in SuperEnalotto: 210 columns, 42 slips of five; 1..11 in 10eLotto: 11
    // tickets of one column.
    for (const Caso& c : {Caso{"mnuSuperSistemaNew", 10, 1, 3}, Caso{"mnuDieciSistemi", 11, 4, 7}}) {
        SCOPED_TRACE(c.voce);
        IntervalloInPdf(c);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
