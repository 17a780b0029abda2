#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QPalette>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Supporto.h"
#include "ui/app/About.h"
#include "ui/app/Zoom.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

// Whether `img` holds a pixel of exactly `colore` inside `zona`.
bool HaColore(const QImage& img, const QColor& colore, const QRect& zona) {
    const QRect r = zona & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) == colore) return true;
    return false;
}

TEST(About, OpensWithItsTextsAndTheThreeDimensionalTitle) {
    qnui::About about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quendrixnova"));
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
              QStringLiteral("&System Info..."));
    EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Picture2"))->toolTip(), QStringLiteral("Brenk"));
    const QString avviso = about.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    EXPECT_TRUE(avviso.contains(QStringLiteral("riproduzione"))) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("penali"))) << avviso.toStdString();
    EXPECT_TRUE(qnui::About::TitoloVersione().endsWith(
        QStringLiteral(" Ver. %1.%2").arg(QN_VERSIONE_MAGGIORE).arg(QN_VERSIONE_MINORE)));

    // The title under Label3: shadow layers in the base colour, the top one lighter.
    const QImage img = about.grab().toImage();
    const QLabel* label3 = about.findChild<QLabel*>(QStringLiteral("Label3"));
    const QRect titolo(0, label3->geometry().bottom() + 1, about.width(), 70);
    EXPECT_TRUE(HaColore(img, QColor(100, 10, 180), titolo));
    EXPECT_TRUE(HaColore(img, QColor(180, 90, 255), titolo));
    EXPECT_FALSE(HaColore(img, QColor(180, 90, 255), QRect(0, 0, about.width(), titolo.top())));

    ASSERT_TRUE(qntestui::CliccaComeUtente(about.findChild<QPushButton*>(QStringLiteral("Command1"))));
    EXPECT_FALSE(about.isVisible());
}

// The warning's last line and the "90" ball keep apart, at the desktop's font and at a
// font a quarter larger (120 dots per inch): between the lowest ink of the text above the
// ball and the ball's top a clear row at least.
TEST(About, AvvisoSopraLaPallina) {
    const QFont predefinito = QApplication::font();
    for (const double scala : {1.0, 1.25}) {
        SCOPED_TRACE(scala);
        QFont f = predefinito;
        f.setPointSizeF(predefinito.pointSizeF() * scala);
        QApplication::setFont(f);
        qnui::About about;
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QLabel* avviso = about.findChild<QLabel*>(QStringLiteral("Label4"));
        const QLabel* figura = about.findChild<QLabel*>(QStringLiteral("Picture2"));
        const QImage pallina = figura->pixmap().toImage();
        int cimaPallina = -1;
        for (int y = 0; y < pallina.height() && cimaPallina < 0; ++y)
            for (int x = 0; x < pallina.width(); ++x)
                if (qAlpha(pallina.pixel(x, y)) > 0) {
                    cimaPallina = figura->y() + y;
                    break;
                }
        ASSERT_GE(cimaPallina, 0);
        const QImage testo = avviso->grab().toImage();
        int fineTesto = -1;
        for (int y = 0; y < testo.height(); ++y)
            for (int x = std::max(0, figura->x() - avviso->x()); x < std::min(testo.width(), figura->geometry().right() - avviso->x()); ++x)
                if (qGray(testo.pixel(x, y)) < 128) fineTesto = avviso->y() + y;
        EXPECT_LT(fineTesto + 1, cimaPallina);
        about.close();
    }
    QApplication::setFont(predefinito);
}

// "System Info..." starts the desktop's system-information tool, the first one installed;
// where none is, it says the information is unavailable. (The tools are looked for on the
// PATH the test gives: a folder with a stand-in that notes it ran, then an empty one.)
TEST(About, SystemInfoStartsTheDesktopToolOrSaysItIsUnavailable) {
    QTemporaryDir strumenti, vuota;
    ASSERT_TRUE(strumenti.isValid() && vuota.isValid());
    const QString avviato = strumenti.filePath(QStringLiteral("avviato"));
    {
        QFile f(strumenti.filePath(QStringLiteral("hardinfo")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(avviato).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    const QByteArray percorso = qgetenv("PATH");
    struct Caso {
        QString cartella;
        bool avvia;
    } const casi[] = {{strumenti.path(), true}, {vuota.path(), false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cartella.toStdString());
        QFile::remove(avviato);
        qputenv("PATH", c.cartella.toLocal8Bit());
        qnui::About about;
        about.show();
        qntestui::RispondiMessaggi messaggi;
        const bool cliccato = qntestui::CliccaComeUtente(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")));
        qputenv("PATH", percorso);
        ASSERT_TRUE(cliccato);
        if (c.avvia) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(avviato); }, 10000));
            EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join('|').toStdString();
        } else {
            EXPECT_EQ(messaggi.testi, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
            EXPECT_EQ(messaggi.titoli, QStringList{QStringLiteral("Quendrixnova")});
            EXPECT_FALSE(QFile::exists(avviato));
        }
    }
}

TEST(About, OneSharedInstance) {
    QWidget principale;
    qnui::About* a = qnui::About::Mostra(&principale);
    EXPECT_EQ(qnui::About::Mostra(&principale), a);
    EXPECT_TRUE(a->isWindow());
    a->close();
}

TEST(Zoom, WithoutScreenCopyItShowsItsNotice) {
    if (qnui::Zoom::CopiaSchermoPossibile()) GTEST_SKIP() << "questo sistema copia lo schermo";
    qnui::Zoom zoom;
    zoom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoom));
    QTest::qWait(120);
    const QLabel* avviso = zoom.findChild<QLabel*>(QStringLiteral("Avviso"));
    ASSERT_TRUE(avviso);
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_EQ(avviso->text(), qnui::Zoom::MessaggioNonDisponibile());
    EXPECT_FALSE(zoom.disponibile());
    EXPECT_FALSE(zoom.Timer1.isActive());
    EXPECT_TRUE(zoom.isWindow());
    EXPECT_TRUE(zoom.windowFlags() & Qt::WindowStaysOnTopHint);

    // A double click closes it.
    QTest::mouseDClick(&zoom, Qt::LeftButton);
    EXPECT_FALSE(zoom.isVisible());
}

// Only where the window system lets the screen be copied (X11): run with
// QT_QPA_PLATFORM=xcb on a display.
TEST(Zoom, EnlargesTheScreenAroundThePointer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve X11";
    QWidget verde;
    verde.setWindowFlags(Qt::FramelessWindowHint);
    verde.setAutoFillBackground(true);
    QPalette tavolozza = verde.palette();
    tavolozza.setColor(QPalette::Window, QColor(0, 200, 0));
    verde.setPalette(tavolozza);
    verde.setGeometry(100, 100, 400, 400);
    verde.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&verde));
    QCursor::setPos(300, 300);

    qnui::Zoom zoom;
    zoom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoom));
    QTest::qWait(300);
    ASSERT_TRUE(zoom.disponibile());
    EXPECT_TRUE(zoom.Timer1.isActive());
    const QImage img = zoom.grab().toImage();
    EXPECT_EQ(img.pixelColor(zoom.width() / 2, zoom.width() / 2), QColor(0, 200, 0));
}

}  // namespace

}  // namespace QN_FILE_PROVA
