#include "ui/systems/SpoglioArchivio.h"

#include <QPushButton>
#include <QTabWidget>

#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

SpoglioArchivioFinestra::SpoglioArchivioFinestra(QWidget* padre, const qn::MembroSpoglio& membro, int n,
                                                 const std::vector<qn::EstrazioneSpoglio>& estrazioni,
                                                 const std::vector<qn::RigaSpoglioArchivio>& righe)
    : QDialog(padre), membro_(membro) {
    setObjectName(QStringLiteral("SpoglioArchivio"));
    setWindowTitle(qs(qn::TitoloSpoglioArchivio(membro, n)));
    if (padre) setWindowIcon(padre->window()->windowIcon());
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    MSFlexGrid1 = new FlexGrid;
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = new FlexGrid;
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    SSTab1->addTab(MSFlexGrid1, QStringLiteral("Spoglio Pronostico"));
    SSTab1->addTab(MSFlexGrid2, QStringLiteral("Spoglio Reruderu"));
    ScriviGrid(MSFlexGrid1, n);
    ScriviGrid(MSFlexGrid2, n);

    // Oldest examined draw in row n, newest in row n - count + 1.
    MSFlexGrid1->setRedraw(false);
    MSFlexGrid2->setRedraw(false);
    for (std::size_t i = 0; i < estrazioni.size() && i < righe.size(); ++i) {
        const int riga = n - static_cast<int>(i);
        if (riga < 1) break;
        ScriviRiga(MSFlexGrid1, riga, estrazioni[i], righe[i].pronostico);
        ScriviRiga(MSFlexGrid2, riga, estrazioni[i], righe[i].sviluppo);
    }
    MSFlexGrid1->setRedraw(true);
    MSFlexGrid2->setRedraw(true);

    int larghezza = 250;
    for (int w : membro.larghezzeArchivio) larghezza += w;
    for (const auto& c : membro.classiArchivio) larghezza += c.larghezza;
    SSTab1->setGeometry(px(60), px(60), px(larghezza) + 12, px(5000));
    Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1->setGeometry(SSTab1->geometry().right() - px(1200), SSTab1->geometry().bottom() + px(120), px(1200), px(400));
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    setFixedSize(SSTab1->width() + px(300), Command1->geometry().bottom() + px(120));
}

void SpoglioArchivioFinestra::ScriviGrid(FlexGrid* g, int n) {
    const std::size_t classi = membro_.classiArchivio.size();
    g->setRedraw(false);
    g->setRows(n + 1);
    g->setCols(static_cast<int>(3 + classi));
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    const QColor testata = g->palette().color(QPalette::ButtonText);
    const QStringList titoli{QStringLiteral("N°"), QStringLiteral("Data"), QStringLiteral("Colonna Vincente")};
    for (int c = 0; c < g->cols(); ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        const int larghezza = c < 3 ? membro_.larghezzeArchivio[std::size_t(c)] : membro_.classiArchivio[std::size_t(c - 3)].larghezza;
        g->setColWidth(c, px(larghezza));
        g->setTextMatrix(0, c, c < 3 ? titoli[c] : qs(membro_.classiArchivio[std::size_t(c - 3)].intestazione));
        g->setCellBackColor(0, c, testata);
        g->setCellForeColor(0, c, QColor(224, 224, 224));
    }
    g->setRowHeight(0, px(400));
    for (int r = 1; r <= n; ++r) {
        g->setCellBackColor(r, 0, QColor(0, 0, 255));
        g->setCellForeColor(r, 0, Qt::white);
    }
    g->setRedraw(true);
}

void SpoglioArchivioFinestra::ScriviRiga(FlexGrid* g, int riga, const qn::EstrazioneSpoglio& e,
                                         const std::array<int64_t, 8>& classi) {
    bool vinta = false;
    for (std::size_t c = 0; c < membro_.classiArchivio.size(); ++c) {
        if (classi[c] <= 0) continue;
        vinta = true;
        const int col = static_cast<int>(3 + c);
        g->setTextMatrix(riga, col, QString::number(classi[c]));
        g->setCellBackColor(riga, col, QColor(255, 0, 0));
        g->setCellFontSize(riga, col, 10);
    }
    g->setTextMatrix(riga, 2, qs(e.vincente));
    if (vinta) g->setCellBackColor(riga, 2, QColor(0, 255, 0));
    g->setTextMatrix(riga, 0, QString::number(e.numero));
    g->setTextMatrix(riga, 1, qs(e.data));
}

}  // namespace qnui
