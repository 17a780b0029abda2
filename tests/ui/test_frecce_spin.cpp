#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "Supporto.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/Programma.h"
#include "ui/app/PannelloRicerca.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class FrecceSpin : public qntestui::ProvaProgramma {};

// The middle of the upper or of the lower arrow of a vertical bar, where the user clicks.
QPoint Freccia(QScrollBar* b, bool alta) {
    QStyleOptionSlider o;
    o.initFrom(b);
    o.orientation = Qt::Vertical;
    o.minimum = b->minimum();
    o.maximum = b->maximum();
    o.sliderPosition = b->sliderPosition();
    o.sliderValue = b->value();
    o.singleStep = b->singleStep();
    o.pageStep = b->pageStep();
    o.upsideDown = b->invertedAppearance();
    o.subControls = QStyle::SC_All;
    // Which rectangle is drawn at the top does not depend on the direction of the values.
    const QRect r1 = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubLine, b);
    const QRect r2 = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, b);
    const QRect sopra = r1.top() <= r2.top() ? r1 : r2;
    const QRect sotto = r1.top() <= r2.top() ? r2 : r1;
    return (alta ? sopra : sotto).center();
}

// A click on an arrow as the user makes it: press and release on the arrow, nothing over it.
bool CliccaFreccia(QScrollBar* b, bool alta) {
    const QPoint p = Freccia(b, alta);
    if (!qntestui::RaggiuntoIn(b, p)) return false;
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, p);
    return true;
}

// Every spinner: the upper arrow raises its value, the lower one lowers it, the Up key
// and the wheel turned up raise it, and the handle stands higher the higher the value.
void ProvaSpinner(QScrollBar* b, const std::string& nome) {
    ASSERT_NE(b, nullptr) << nome;
    ASSERT_TRUE(qntestui::PortaInVista(b)) << nome;
    const int meta = b->minimum() + (b->maximum() - b->minimum()) / 2;
    b->setValue(meta);
    ASSERT_TRUE(CliccaFreccia(b, true)) << nome;
    EXPECT_EQ(b->value(), meta + b->singleStep()) << nome << ": the upper arrow";
    ASSERT_TRUE(CliccaFreccia(b, false)) << nome;
    ASSERT_TRUE(CliccaFreccia(b, false)) << nome;
    EXPECT_EQ(b->value(), meta - b->singleStep()) << nome << ": the lower arrow";

    b->setValue(meta);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_EQ(b->value(), meta + b->singleStep()) << nome << ": the Up key";
    b->setValue(meta);
    const QPointF centro = QPointF(b->rect().center());
    QWheelEvent ruota(centro, b->mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(b, &ruota);
    EXPECT_GT(b->value(), meta) << nome << ": the wheel turned up";

    EXPECT_TRUE(b->invertedAppearance()) << nome << ": the handle goes up with the value";
}

// A plain vertical scroll bar: from the middle of its range the upper arrow lowers the
// value by a step and the lower arrow raises it.
void ProvaBarraSemplice(QScrollBar* b, const std::string& nome) {
    const int meta = b->minimum() + (b->maximum() - b->minimum()) / 2;
    b->setValue(meta);
    ASSERT_TRUE(CliccaFreccia(b, true)) << nome;
    EXPECT_EQ(b->value(), meta - b->singleStep()) << nome << ": the upper arrow";
    ASSERT_TRUE(CliccaFreccia(b, false)) << nome;
    ASSERT_TRUE(CliccaFreccia(b, false)) << nome;
    EXPECT_EQ(b->value(), meta + b->singleStep()) << nome << ": the lower arrow";
}

TEST_F(FrecceSpin, LaFrecciaInAltoAlzaIlValore) {
    struct Caso {
        const char* finestra;
        const char* barra;
    };
    // (The options window's, the win calculator's and the progressions' bars keep the scroll
    // bar's own direction: the tests below.)
    const Caso casi[] = {
        {"StatisticaPresenze", "VScroll4"}, {"Markoviane", "VScroll1"},
        {"SchedinaE", "VScroll2"},         {"SchedinaE", "VScroll1"},
    };
    for (const Caso& c : casi) {
        const std::string nome = std::string(c.finestra) + " " + c.barra;
        QWidget* w = ApriFinestraPerNome(f_.get(), QString::fromLatin1(c.finestra));
        ASSERT_NE(w, nullptr) << nome;
        QCoreApplication::processEvents();
        const QList<QScrollBar*> barre = w->findChildren<QScrollBar*>(QString::fromLatin1(c.barra));
        ASSERT_EQ(barre.size(), 1) << nome;
        ProvaSpinner(barre[0], nome);
        f_->area()->closeAllSubWindows();
        w->close();
        QCoreApplication::processEvents();
    }
}

// The Step spinner of the range panel is a plain scroll bar, its least value at the top: the
// upper arrow lowers the step by one, the lower arrow raises it, the box beside it shows the
// value and a click on the box brings it back to 18.
TEST_F(FrecceSpin, IlPassoDelPannelloScendeConLaFrecciaInAlto) {
    auto* p = f_->pannelloRicerca();
    auto* b = p->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    auto* testo = p->findChild<QLabel*>(QStringLiteral("text1"));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(testo, nullptr);
    EXPECT_EQ(b->value(), 18);
    ASSERT_TRUE(CliccaFreccia(b, true));
    EXPECT_EQ(b->value(), 17) << "the upper arrow";
    EXPECT_EQ(testo->text(), QStringLiteral("17"));
    ASSERT_TRUE(CliccaFreccia(b, false));
    ASSERT_TRUE(CliccaFreccia(b, false));
    EXPECT_EQ(b->value(), 19) << "the lower arrow";
    EXPECT_FALSE(b->invertedAppearance());

    // The step in use is the one shown: from a one-draw range at 500, Step with 19 gives 482..500.
    p->impostaInizio(500);
    p->impostaFine(500);
    p->Step();
    EXPECT_EQ(p->intervallo(), (qn::Intervallo{482, 500}));
    ASSERT_TRUE(qntestui::CliccaComeUtente(testo));
    EXPECT_EQ(b->value(), 18);
    EXPECT_EQ(testo->text(), QStringLiteral("18"));
}

// The spinners of the options window and of the win calculator are plain scroll bars with
// their minimum at the top: the upper arrow lowers the value by one, the lower arrow raises
// it, and a page is one step.
TEST_F(FrecceSpin, BarreSempliciLaFrecciaInAltoAbbassaIlValore) {
    struct Caso {
        const char* finestra;
        std::vector<const char*> barre;
    };
    const Caso casi[] = {
        {"frmOptions",
         {"VScroll11", "VScroll2", "VScroll3", "VScroll12", "VScroll5", "VScroll6", "VScroll4", "VScroll8", "VScroll7",
          "VScroll9", "VScroll10"}},
        {"Form40", {"VScroll1(0)", "VScroll1(1)"}},
    };
    for (const Caso& c : casi) {
        QWidget* w = ApriFinestraPerNome(f_.get(), QString::fromLatin1(c.finestra));
        ASSERT_NE(w, nullptr) << c.finestra;
        QCoreApplication::processEvents();
        for (const char* barra : c.barre) {
            const std::string nome = std::string(c.finestra) + " " + barra;
            // "VScroll1(0)": item 0 of an array of bars.
            QString nomeBarra = QString::fromLatin1(barra);
            int indice = -1;
            if (nomeBarra.endsWith(QLatin1Char(')'))) {
                const qsizetype aperta = nomeBarra.indexOf(QLatin1Char('('));
                indice = nomeBarra.mid(aperta + 1, nomeBarra.size() - aperta - 2).toInt();
                nomeBarra = nomeBarra.left(aperta);
            }
            QScrollBar* b = nullptr;
            for (QScrollBar* x : w->findChildren<QScrollBar*>(nomeBarra))
                if (indice < 0 || x->property("indice") == indice) b = x;
            ASSERT_NE(b, nullptr) << nome;
            ASSERT_TRUE(qntestui::PortaInVista(b)) << nome;
            EXPECT_EQ(b->singleStep(), 1) << nome;
            EXPECT_EQ(b->pageStep(), 1) << nome;
            EXPECT_FALSE(b->invertedAppearance()) << nome << ": the minimum at the top";
            ProvaBarraSemplice(b, nome);
        }
        f_->area()->closeAllSubWindows();
        w->close();
        QCoreApplication::processEvents();
    }
}

// The progressions' parameter bars are plain scroll bars too: the least value at the top,
// the upper arrow lowers the value, the lower arrow raises it, and the label beside the
// bar follows.
TEST_F(FrecceSpin, NelleProgressioniLaFrecciaInAltoAbbassaIlValore) {
    QWidget* w = ApriFinestraPerNome(f_.get(), QStringLiteral("Progressioninew"));
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    struct Caso {
        const char* barra;
        const char* etichetta;
    };
    const Caso casi[] = {{"VScroll4", "Label4"}, {"VScroll5", "Label5"}, {"VScroll3", "Label3"},
                         {"VScroll2", "Label2"}, {"VScroll6", "Label1"}, {"VScroll1", "Label1"},
                         {"VScroll7", "Label7"}, {"VScroll8", "Label8"}};
    for (const Caso& c : casi) {
        QScrollBar* b = w->findChild<QScrollBar*>(QString::fromLatin1(c.barra));
        const QLabel* l = w->findChild<QLabel*>(QString::fromLatin1(c.etichetta));
        ASSERT_NE(b, nullptr) << c.barra;
        ASSERT_NE(l, nullptr) << c.etichetta;
        ASSERT_TRUE(qntestui::PortaInVista(b)) << c.barra;
        EXPECT_FALSE(b->invertedAppearance()) << c.barra << ": the minimum at the top";
        ProvaBarraSemplice(b, c.barra);
        const QString prima = l->text();
        ASSERT_TRUE(CliccaFreccia(b, true)) << c.barra;
        EXPECT_NE(l->text(), prima) << c.barra << ": the label follows the bar";
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
