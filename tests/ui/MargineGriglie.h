#pragma once
// The statistics-tables windows whose grids end as far above the tab control's foot as their
// top lies below its head.

#include <QCoreApplication>
#include <QPoint>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <initializer_list>

#include "ui/widgets/FlexGrid.h"

namespace qntestui {

struct GrigliaInScheda {
    int scheda;
    qnui::FlexGrid* griglia;
    const char* nome;
};

// Shows each grid's page in turn and checks the room under the grid against the room above it.
inline void ControllaMargineComeCima(QTabWidget* schede, std::initializer_list<GrigliaInScheda> griglie,
                                     const char* quando) {
    for (const GrigliaInScheda& g : griglie) {
        schede->setCurrentIndex(g.scheda);
        QCoreApplication::processEvents();
        const int cima = g.griglia->mapTo(schede, QPoint(0, 0)).y();
        EXPECT_NEAR(schede->height() - cima - g.griglia->height(), cima, 1) << quando << " " << g.nome;
    }
}

}  // namespace qntestui
