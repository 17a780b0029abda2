#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>

#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "archive/ArchivioStampa.h"
#include "archive/ArchivioTesti.h"
#include "common/Testo.h"
#include "ui/archive/IconaArchivio.h"
#include "ui/archive/Mini3.h"
#include "ui/widgets/FlexGrid.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class Mini3Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cartella_ = new QTemporaryDir;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella_->path()));
        f_ = CreaFinestraProgramma(cartella_->path()).release();
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f_->MDIForm_Load());
    }
    static void TearDownTestSuite() {
        delete f_;
        delete cartella_;
        f_ = nullptr;
        cartella_ = nullptr;
    }
    static QTemporaryDir* cartella_;
    static FinestraProgramma* f_;
};
QTemporaryDir* Mini3Test::cartella_ = nullptr;
FinestraProgramma* Mini3Test::f_ = nullptr;

// A badge on a desktop where only the window system places windows (Wayland): it notes
// each time the badge hands the move over.
class IconaConGestore : public IconaArchivio {
public:
    using IconaArchivio::IconaArchivio;
    int spostamenti = 0;

protected:
    bool posizionabile() const override { return false; }
    bool spostaConSistema() override {
        ++spostamenti;
        return true;
    }
};

void Attendi(const std::function<bool()>& fatto) {
    for (int i = 0; i < 200 && !fatto(); ++i) QTest::qWait(10);
}

}  // namespace

// The viewer opens on the last draw, grows into its rounded outline, shows the national
// wheel only from draw 7440 on, copies the shown draw and gives its menu item back.
TEST_F(Mini3Test, VisoreEstrazioni) {
    FinestraProgramma& f = *f_;
    auto* voce = f.menuPrincipale()->azione(QStringLiteral("mnuMiniArchivio"));
    ASSERT_NE(voce, nullptr);
    voce->setEnabled(true);
    const auto archivio = f.sessione().archivio();
    const int32_t n = archivio->quante();

    QPointer<Mini3> m = ApriMini3(&f);
    EXPECT_EQ(ApriMini3(&f), m.data());
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(m->VScroll1->minimum(), 1);
    EXPECT_EQ(m->VScroll1->maximum(), n);
    EXPECT_EQ(m->VScroll1->value(), n);
    const auto& ultima = archivio->estrazione(n);
    EXPECT_EQ(m->Label1->text().toStdString(), qn::RigaVisoreEstrazione(n, n, ultima.data()));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("BA"));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(10, 0), QStringLiteral("NAZ"));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(0, 1), QString::number(ultima.Numeri[0][0]));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(9, 5), QString::number(ultima.Numeri[9][4]));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(10, 3), QString::number(archivio->numeriNazionale(n)[2]));

    // The opening animation ends on the full outline, with the controls inside it.
    Attendi([&] { return m->animazioneFinita(); });
    ASSERT_TRUE(m->animazioneFinita());
    EXPECT_FALSE(m->mask().isEmpty());
    EXPECT_EQ(m->mask(), Mini3::Sagoma(1.0f));
    EXPECT_EQ(m->mask().boundingRect(), QRect(0, 0, Mini3::Larghezza, Mini3::Altezza));
    EXPECT_FALSE(m->mask().contains(QPoint(1, 1)));  // a rounded corner
    EXPECT_TRUE(m->mask().contains(QPoint(132, 173)));
    EXPECT_TRUE(m->MSFlexGrid1->isVisible());
    for (QWidget* c : {static_cast<QWidget*>(m->MSFlexGrid1), static_cast<QWidget*>(m->VScroll1),
                       static_cast<QWidget*>(m->Command1), static_cast<QWidget*>(m->Command2),
                       static_cast<QWidget*>(m->Label1)})
        EXPECT_TRUE(m->mask().boundingRect().contains(c->geometry())) << c->metaObject()->className();
    // Small scales shrink about the centre.
    EXPECT_TRUE(Mini3::Sagoma(0.1f).boundingRect().contains(QPoint(132, 173)));
    EXPECT_LT(Mini3::Sagoma(0.1f).boundingRect().width(), 40);

    // Draw 1 and the first draws with and without the national wheel.
    ASSERT_TRUE(qntestui::TrascinaBarra(m->VScroll1, 1));
    EXPECT_EQ(m->Label1->text(), QStringLiteral("  1/%1  sab  7/1/1871").arg(n));
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(m->MSFlexGrid1->TextMatrix(10, c), QStringLiteral(" -- "));
    ASSERT_TRUE(qntestui::TrascinaBarra(m->VScroll1, 7439));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(10, 1), QStringLiteral(" -- "));
    ASSERT_TRUE(qntestui::CliccaComeUtente(m->Command1));
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("NAZ")));
    ASSERT_TRUE(qntestui::TrascinaBarra(m->VScroll1, 7440));
    EXPECT_EQ(m->MSFlexGrid1->TextMatrix(10, 1), QString::number(archivio->numeriNazionale(7440)[0]));
    ASSERT_TRUE(qntestui::CliccaComeUtente(m->Command1));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), qn::TestoAppuntiEstrazione(*archivio, 7440));

    // A wheel not drawn shows " -- " in its five cells.
    int32_t senza = 0;
    int ruota = 0;
    for (int32_t i = 1; i <= n && !senza; ++i)
        for (int w = 0; w < qn::NumeroRuote && !senza; ++w)
            if (archivio->estrazione(i).Numeri[w][0] == 0) senza = i, ruota = w;
    ASSERT_GT(senza, 0);
    ASSERT_TRUE(qntestui::TrascinaBarra(m->VScroll1, senza));
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(m->MSFlexGrid1->TextMatrix(ruota, c), QStringLiteral(" -- "));

    ASSERT_TRUE(qntestui::CliccaComeUtente(m->Command2));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.isNull());
    EXPECT_TRUE(voce->isEnabled());
}

// Dragging the surface with the left button moves the window; the right button does not.
TEST_F(Mini3Test, Trascinamento) {
    Mini3* m = ApriMini3(f_);
    Attendi([&] { return m->animazioneFinita(); });
    const QPoint prima = m->pos();
    QTest::mousePress(m, Qt::RightButton, {}, QPoint(130, 10));
    QTest::mouseMove(m, QPoint(160, 40));
    QTest::mouseRelease(m, Qt::RightButton, {}, QPoint(160, 40));
    EXPECT_EQ(m->pos(), prima);
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(130, 10));
    QTest::mouseMove(m, QPoint(160, 40));
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(160, 40));
    EXPECT_EQ(m->pos(), prima + QPoint(30, 30));
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The viewer opens 500 twips from the top left corner of the screen; in its grid the names
// stand on dark grey between black lines, the numbers on silver between silver lines.
TEST_F(Mini3Test, PostoEColoriGriglia) {
    Mini3* m = ApriMini3(f_);
    Attendi([&] { return m->animazioneFinita(); });
    EXPECT_EQ(m->pos(), QPoint(qn::TwipsInPixel(500), qn::TwipsInPixel(500)));
    FlexGrid* g = m->MSFlexGrid1;
    const QImage im = g->grab().toImage();
    const int bordo = g->frameWidth();
    // Near the left edge of a cell, clear of its centred text.
    const int nomi = bordo + 3;
    const int numeri = bordo + g->colWidth(0) + g->colWidth(1) + 3;  // beside the current cell
    const std::string nero = "#000000", argento = "#c0c0c0", grigio = "#404040";
    auto colore = [&](int x, int y) { return im.pixelColor(x, y).name().toStdString(); };
    int y = bordo;
    for (int r = 0; r < g->rows(); ++r) {
        EXPECT_EQ(colore(nomi, y + g->rowHeight(r) / 2), grigio) << "row " << r;
        EXPECT_EQ(colore(numeri, y + g->rowHeight(r) / 2), argento) << "row " << r;
        y += g->rowHeight(r);
        if (r + 1 == g->rows()) break;
        EXPECT_EQ(colore(nomi, y - 1), nero) << "line below row " << r;
        EXPECT_EQ(colore(numeri, y - 1), argento) << "line below row " << r;
    }
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The controls stand as the viewer's layout computes them from the heights of the draw
// caption (hl) and of a button (hc) inside the 265 x 347 outline: the grid from 2 hl down,
// 347 + 5 - 2 hl - hl - 3 hc high (220 pixels with an 18-pixel caption and 26-pixel buttons),
// its eleven rows sharing that height, the bar beside it as high, the buttons one caption
// below it and "Archivio Fast" one caption below them.
TEST_F(Mini3Test, DisposizioneDeiControlli) {
    Mini3* m = ApriMini3(f_);
    Attendi([&] { return m->animazioneFinita(); });
    ASSERT_TRUE(m->animazioneFinita());
    const int w = m->width(), hl = m->Label1->height(), hc = m->Command1->height();
    const int barra = m->VScroll1->width();
    const int gy = 2 * hl, gh = Mini3::Altezza + 5 - gy - hl - 3 * hc;
    const int gx = w * 5 / 100, gw = w - barra - w * 10 / 100;
    if (hl == 18 && hc == 26) {
        EXPECT_EQ(gh, 220);
    }
    struct Caso {
        const char* nome;
        QWidget* controllo;
        QRect atteso;
    } const casi[] = {
        {"Label1", m->Label1, QRect(w / 2 - m->Label1->width() / 2, hl, m->Label1->width(), hl)},
        {"MSFlexGrid1", m->MSFlexGrid1, QRect(gx, gy, gw, gh)},
        {"VScroll1", m->VScroll1, QRect(gx + gw, gy, barra, gh)},
        {"Command1", m->Command1, QRect(w / 2 - m->Command1->width(), gy + gh + hl, m->Command1->width(), hc)},
        {"Command2", m->Command2, QRect(w / 2, gy + gh + hl, m->Command2->width(), m->Command2->height())},
        {"Label2", m->Label2,
         QRect(w / 2 - m->Label2->width() / 2, gy + gh + hl + hc + hl, m->Label2->width(), m->Label2->height())},
    };
    auto testo = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    for (const Caso& c : casi) EXPECT_EQ(testo(c.controllo->geometry()), testo(c.atteso)) << c.nome;
    // A share in twips (15 to a pixel), to the nearest twip (a half to the even one), then
    // to the nearest pixel.
    auto quota = [](int pixel, int parti) { return qRound(std::nearbyint(pixel * 15.0 / parti) / 15.0); };
    FlexGrid* g = m->MSFlexGrid1;
    for (int r = 0; r < g->rows(); ++r) EXPECT_EQ(g->rowHeight(r), quota(gh, 11)) << "row " << r;
    for (int c = 0; c < g->cols(); ++c) EXPECT_EQ(g->colWidth(c), quota(gw, 6)) << "column " << c;
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The badge: its outline table, its caption with the last draw, its shape, and the
// double click that brings the archive window back.
TEST_F(Mini3Test, IconaArchivio) {
    struct Caso {
        int32_t voce;
        IconaArchivio::Segmento atteso;
    };
    for (const Caso& c : {Caso{25008047, {25, 8, 47}}, Caso{35037057, {35, 37, 57}}, Caso{8047, {0, 8, 47}},
                          Caso{123, {0, 0, 123}}, Caso{100001002, {100, 1, 2}}})
        EXPECT_EQ(IconaArchivio::DecodificaSegmento(c.voce), c.atteso) << c.voce;

    const auto& contorno = IconaArchivio::Contorno();
    ASSERT_GT(contorno.size(), 30u);
    EXPECT_EQ(contorno[0], 25008047);
    EXPECT_EQ(contorno[4], 25012057);
    EXPECT_EQ(contorno[25], 25033057);
    EXPECT_EQ(contorno[29], 35037057);
    int ultimaY = 0;
    for (size_t i = 0; i < contorno.size(); ++i) {
        const auto s = IconaArchivio::DecodificaSegmento(contorno[i]);
        EXPECT_LT(s.x1, s.x2);
        EXPECT_GE(s.x1, 15);
        EXPECT_LE(s.x2, 66);
        EXPECT_GE(s.y, ultimaY);  // top to bottom
        ultimaY = s.y;
        if (i >= 30) {
            EXPECT_TRUE((s.y >= 47 && s.y <= 56) || (s.y >= 63 && s.y <= 72)) << contorno[i];
        }
    }
    EXPECT_EQ(ultimaY, 72);

    QWidget archivio;
    archivio.setObjectName(QStringLiteral("Archivio"));
    archivio.showMinimized();
    archivio.hide();
    QPointer<IconaArchivio> b = MostraIconaArchivio(f_, &archivio);
    EXPECT_EQ(MostraIconaArchivio(f_, &archivio), b.data());
    const auto ultima = f_->sessione().archivio()->data(f_->sessione().archivio()->ultimo);
    EXPECT_EQ(b->windowTitle().toStdString(), qn::DidascaliaArchivio(ultima));
    EXPECT_TRUE(b->windowTitle().startsWith(QStringLiteral("Archivio Estrazioni dal 07/01/1871 al ")));
    EXPECT_EQ(b->size(), QSize(81, 78));
    EXPECT_EQ(b->mask(), IconaArchivio::RegioneContorno());
    EXPECT_TRUE(b->mask().contains(QPoint(30, 20)));
    EXPECT_FALSE(b->mask().contains(QPoint(50, 9)));  // the turned-down corner
    EXPECT_FALSE(b->mask().contains(QPoint(5, 5)));

    // Dragged with the left button it moves; the right button, or a press that does not
    // move, leaves it where it stands.
    const QPoint prima = b->pos();
    QTest::mousePress(b.data(), Qt::RightButton, {}, QPoint(30, 20));
    QTest::mouseMove(b.data(), QPoint(60, 50));
    QTest::mouseRelease(b.data(), Qt::RightButton, {}, QPoint(60, 50));
    EXPECT_EQ(b->pos(), prima);
    QTest::mousePress(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseRelease(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(b->pos(), prima);
    QTest::mousePress(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(b.data(), QPoint(60, 50));
    QTest::mouseRelease(b.data(), Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(b->pos(), prima + QPoint(30, 30));
    // It follows the pointer from the first pixel, as a window dragged by its title bar.
    const QPoint dopo = b->pos();
    QTest::mousePress(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(b.data(), QPoint(31, 21));
    EXPECT_EQ(b->pos(), dopo + QPoint(1, 1));
    QTest::mouseRelease(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(b->pos(), dopo + QPoint(1, 1));

    QSignalSpy ripristino(b.data(), &IconaArchivio::ripristinaArchivio);
    QTest::mouseDClick(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseRelease(b.data(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(ripristino.count(), 1);
    EXPECT_TRUE(archivio.isVisible());
    EXPECT_FALSE(archivio.windowState() & Qt::WindowMinimized);

    // The archive window closes the badge; a new one can open afterwards.
    ChiudiIconaArchivio(f_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());

    // Where only the window system moves the badge, a click or a double click never hands
    // it the move (it would keep the second click for itself): only a press that travels
    // the drag distance does, once.
    {
        IconaConGestore g(f_, &archivio);
        g.show();
        archivio.hide();
        QSignalSpy ancora(&g, &IconaArchivio::ripristinaArchivio);
        QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(&g, QPoint(31, 21));
        QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(31, 21));
        QTest::mouseDClick(&g, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(30, 20));
        EXPECT_EQ(g.spostamenti, 0);
        EXPECT_EQ(ancora.count(), 1);
        EXPECT_TRUE(archivio.isVisible());
        const QPoint lontano = QPoint(30, 20) + QPoint(QApplication::startDragDistance() + 2, 0);
        QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(&g, lontano);
        QTest::mouseMove(&g, lontano + QPoint(5, 5));
        EXPECT_EQ(g.spostamenti, 1);
    }
    IconaArchivio* nuova = MostraIconaArchivio(f_);
    EXPECT_NE(nuova, nullptr);
    ChiudiIconaArchivio(f_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace QN_FILE_PROVA
