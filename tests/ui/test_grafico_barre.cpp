// The labels of a chart reach the user whole and apart: under bars too narrow for them
// they go on two lines instead of being cut, and the labels beside the points of a line
// never cover each other, however close the points lie.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>

#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// The labels the chart draws itself, with where they stand in the view.
QList<QGraphicsSimpleTextItem*> Etichette(const GraficoBarre& g) {
    QList<QGraphicsSimpleTextItem*> trovate;
    for (QGraphicsItem* i : g.vista()->chart()->childItems())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i); t && t->data(0).isValid()) trovate << t;
    return trovate;
}

QStringList Sovrapposte(const QList<QGraphicsSimpleTextItem*>& etichette) {
    QStringList sovrapposte;
    for (qsizetype i = 0; i < etichette.size(); ++i)
        for (qsizetype j = i + 1; j < etichette.size(); ++j)
            if (etichette[i]->sceneBoundingRect().intersects(etichette[j]->sceneBoundingRect()))
                sovrapposte << etichette[i]->text() + QStringLiteral(" / ") + etichette[j]->text();
    return sovrapposte;
}

}  // namespace

TEST(GraficoBarre, EtichetteSottoLeBarreIntereEDistinte) {
    struct Caso {
        int larghezza;  // twips
        QStringList etichette;
    };
    const Caso casi[] = {
        // The series chart of the present delays: a wheel and a three-digit value.
        {9600, {"BA 123", "CA 118", "FI 245", "GE 9", "MI 1032", "NA 77", "PA 301", "RO 150", "TO 98", "VE 412", "RN- No Estr."}},
        // A narrow chart: three-digit values have even less room.
        {4800, {"BA 123", "CA 118", "FI 245", "GE 9", "MI 103", "NA 77", "PA 301", "RO 150", "TO 98", "VE 412"}},
        // Short labels stay on one line.
        {9600, {"1", "2", "3"}},
    };
    for (const Caso& c : casi) {
        GraficoBarre g;
        g.setFixedSize(px(c.larghezza), px(5400));
        std::vector<double> valori;
        for (qsizetype i = 0; i < c.etichette.size(); ++i) valori.push_back(static_cast<double>(10 + 37 * i % 90));
        g.imposta(valori, c.etichette, QStringLiteral("Ritardo Attuale"));
        g.show();
        QCoreApplication::processEvents();
        const auto etichette = Etichette(g);
        ASSERT_EQ(etichette.size(), c.etichette.size()) << c.larghezza;
        const QRectF vista = g.vista()->chart()->rect();
        for (qsizetype i = 0; i < etichette.size(); ++i) {
            QGraphicsSimpleTextItem* t = etichette[i];
            EXPECT_EQ(t->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), c.etichette[i].simplified());
            EXPECT_TRUE(vista.contains(t->sceneBoundingRect())) << t->text().toStdString();
            if (c.etichette[i].size() == 1) {
                EXPECT_FALSE(t->text().contains(QLatin1Char('\n')));
            }
        }
        EXPECT_EQ(Sovrapposte(etichette), QStringList()) << c.larghezza;
    }
}

TEST(GraficoBarre, EtichetteDeiPuntiDellaLineaNonSiCoprono) {
    // Points close together, with values that jump up and down by little and by much.
    const std::vector<std::vector<double>> serie = {
        {1.00, 1.05, 0.98, 1.02, 1.10, 0.95, 1.01, 1.03, 0.99, 1.04, 1.00, 1.06, 0.97, 1.02, 1.05, 1.01,
         1.00, 1.05, 0.98, 1.02, 1.10, 0.95, 1.01, 1.03, 0.99, 1.04, 1.00, 1.06, 0.97, 1.02, 1.05, 1.01},
        {0.2, 3.1, 0.5, 2.8, 0.4, 3.0, 0.3, 2.9, 0.6, 3.2, 0.1, 2.7, 0.5, 3.3, 0.2, 2.6, 0.4, 3.1, 0.3, 2.9},
    };
    for (const auto& valori : serie) {
        GraficoBarre g;
        g.impostaForma(GraficoBarre::Forma::Linea);
        g.impostaPassoEtichette(1);
        g.setFixedSize(px(10215), px(4800));
        QStringList etichette;
        for (double v : valori) etichette << QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        g.imposta(valori, etichette, QStringLiteral("Markoviano"));
        g.show();
        QCoreApplication::processEvents();
        const auto poste = Etichette(g);
        ASSERT_EQ(poste.size(), static_cast<qsizetype>(valori.size()));
        EXPECT_EQ(Sovrapposte(poste), QStringList()) << valori.size();
    }
}

TEST(GraficoBarre, MolteBarreConLeEtichetteLeggibili) {
    // The delay history of a series: one bar per hit, each labelled with its delay. Past a
    // dozen bars the labels still stand whole under their bars (never an ellipsis), under
    // every bar while they fit and under every so many bars beyond.
    struct Caso {
        int barre;
        int almeno;  // labels the user sees at the least
    };
    const Caso casi[] = {{13, 13}, {40, 13}, {57, 19}, {400, 10}};
    for (const Caso& c : casi) {
        GraficoBarre g;
        g.setFixedSize(px(9600), px(5400));
        std::vector<double> valori;
        QStringList etichette;
        for (int i = 0; i < c.barre; ++i) {
            valori.push_back((i * 37) % 61);
            etichette << QString::number((i * 37) % 61);
        }
        g.imposta(valori, etichette, QStringLiteral("Ruota: Tutte"));
        g.show();
        QCoreApplication::processEvents();
        QList<QGraphicsSimpleTextItem*> viste;
        for (QGraphicsSimpleTextItem* t : Etichette(g))
            if (t->isVisible()) viste << t;
        EXPECT_GE(viste.size(), c.almeno) << c.barre;
        const QRectF vista = g.vista()->chart()->rect();
        for (QGraphicsSimpleTextItem* t : viste) {
            const auto i = t->data(0).toLongLong();
            EXPECT_EQ(t->text(), etichette[i]) << c.barre;
            EXPECT_TRUE(vista.contains(t->sceneBoundingRect())) << c.barre << " " << i;
        }
        EXPECT_EQ(Sovrapposte(viste), QStringList()) << c.barre;
    }
}

}  // namespace QN_FILE_PROVA
