#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/widgets/Caratteri.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// Every family a window asks for by name writes text in a real text font: the family
// itself where it is installed, else one of its substitutes; never a symbol font such as
// the dingbats that fontconfig may offer for "Impact".
TEST(Caratteri, OgniFamigliaRichiestaScriveInUnCarattereDiTesto) {
    for (const SostituzioneCarattere& s : SostituzioniCaratteri()) {
        SCOPED_TRACE(s.famiglia.toStdString());
        for (const bool grassetto : {false, true}) {
            QFont f(s.famiglia, 12);
            f.setBold(grassetto);
            EXPECT_TRUE(CarattereDiTesto(f)) << QFontInfo(f).family().toStdString();
            QString risolta = QFontInfo(f).family();
            risolta = risolta.left(risolta.indexOf(QStringLiteral(" ["))).trimmed();  // without the foundry
            EXPECT_TRUE(risolta == s.famiglia || s.sostituti.contains(risolta)) << risolta.toStdString();
        }
    }
    // The check itself tells a dingbats font from a text font.
    if (QFontDatabase::hasFamily(QStringLiteral("D050000L"))) {
        EXPECT_FALSE(CarattereDiTesto(QFont(QStringLiteral("D050000L"))));
    }
    EXPECT_TRUE(CarattereDiTesto(QFont(QStringLiteral("Liberation Sans"))));
}

// Qt's own dialogs and standard buttons speak Italian.
TEST(Lingua, PulsantiStandardInItaliano) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("d"), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
    QDialogButtonBox pulsanti(QDialogButtonBox::Close | QDialogButtonBox::Cancel);
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')), QStringLiteral("Chiudi"));
}

}  // namespace

}  // namespace QN_FILE_PROVA
