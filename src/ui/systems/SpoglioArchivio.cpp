/*
 * Fills two grids from rows computed elsewhere, then sizes the whole window around them. The
 * constructor does all the work in a fixed order: Carica loads both grids first, because the width
 * is then read from their finished columns. That width is held within the screen, and the tab, the
 * button and the fixed window size all follow from it. After that the window only filters the
 * keyboard.
 */
#include "ui/systems/SpoglioArchivio.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

SpoglioArchivioFinestra::SpoglioArchivioFinestra(QWidget* padre, const qn::MembroSpoglio& membro, int n,
                                                 const std::vector<qn::EstrazioneSpoglio>& estrazioni,
                                                 const std::vector<qn::RigaSpoglioArchivio>& righe)
    : QDialog(padre) {
    setObjectName(qs(membro.finestraArchivio));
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
    // The two pages come from the same rows; the last argument alone tells which of the two tables
    // is laid out.
    Carica(MSFlexGrid1, qn::CelleSpoglioArchivio(membro, n, estrazioni, righe, false));
    Carica(MSFlexGrid2, qn::CelleSpoglioArchivio(membro, n, estrazioni, righe, true));

    // The nominal width in twips is the least the pages get; the loop over the loaded grids can
    // only raise it.
    int larghezza = 250;
    for (int w : membro.larghezzeArchivio) larghezza += w;
    for (const auto& c : membro.classiArchivio) larghezza += c.larghezza;
    // As wide as the grids' columns, which widen to their texts, as far as the screen goes.
    int colonne = px(larghezza);
    for (const FlexGrid* g : {MSFlexGrid1, MSFlexGrid2}) {
        // Room for the vertical scroll bar is counted even when it is hidden.
        int somma = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < g->cols(); ++c) somma += g->colWidth(c);
        colonne = std::max(colonne, somma);
    }
    // The terms taken off are those added again below. With 15 twips to a pixel, a 1920 pixel
    // screen gives at most 1920 - 20 - 12 - 8 = 1880, and the window comes to 1880 + 12 + 20 =
    // 1912.
    if (const QScreen* schermo = padre ? padre->screen() : screen())
        colonne = std::min(colonne, schermo->availableGeometry().width() - px(300) - 12 - 2 * px(60));
    SSTab1->setGeometry(px(60), px(60), colonne + 12, px(5000));
    Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1->setGeometry(SSTab1->geometry().right() - px(1200), SSTab1->geometry().bottom() + px(120), px(1200), px(400));
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    setFixedSize(SSTab1->width() + px(300), Command1->geometry().bottom() + px(120));
}

void SpoglioArchivioFinestra::keyPressEvent(QKeyEvent* e) {
    // Esc is no way out of the window: only "Chiudi" and the frame close it.
    if (e->matches(QKeySequence::Cancel)) {
        // Accepted and not passed on: QDialog's own handler would reject the dialog on this key.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The grid shows `t`, with no selection; the heading row is filled with the style's
// button text colour.
void SpoglioArchivioFinestra::Carica(FlexGrid* g, const qn::TabellaCelle& t) {
    g->setSelectionMode(QAbstractItemView::NoSelection);
    CaricaTabella(*g, t);
    const QColor testata = g->palette().color(QPalette::ButtonText);
    // Coloured after the load, when cols() counts the table's columns.
    for (int c = 0; c < g->cols(); ++c) g->setCellBackColor(0, c, testata);
}

}  // namespace qnui
