#include "ui/superenalotto/AnalisiSuper.h"

#include <algorithm>
#include <QGroupBox>

#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/FlexGrid.h"

namespace qnui {

AnalisiSuper::AnalisiSuper(QWidget* padre) : QWidget(padre) {
    auto* f2 = new QGroupBox(QStringLiteral("Pari / Dispari"), this);
    auto* f4 = new QGroupBox(QStringLiteral("Consecutivi"), this);
    auto* f5 = new QGroupBox(QStringLiteral("Somma"), this);
    MSFlexGrid2 = new FlexGrid(f2);
    MSFlexGrid4 = new FlexGrid(f4);
    MSFlexGrid5 = new FlexGrid(f5);
    // The splits over the pair counts on the left, the sums on the right; their heights are
    // set by Impagina.
    Posa(f2, 100, 100, 3800, 2650);
    Posa(MSFlexGrid2, 100, 300, 3600, 2300);
    Posa(f4, 100, 2850, 3800, 2350);
    Posa(MSFlexGrid4, 100, 300, 3600, 2000);
    Posa(f5, 4000, 100, 3800, 4400);
    Posa(MSFlexGrid5, 100, 300, 3600, 4000);
    connect(MSFlexGrid5, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid5_Click(c); });
    connect(MSFlexGrid5, &FlexGrid::doubleClicked, this, [this](int, int c) { MSFlexGrid5_DblClick(c); });
}

void AnalisiSuper::Impagina(int alto) {
    CaricaTabella(*MSFlexGrid2, qn::IntestazionePariDispari());
    CaricaTabella(*MSFlexGrid4, qn::IntestazioneConsecutivi());
    CaricaTabella(*MSFlexGrid5, qn::IntestazioneSomme());
    OrdineSomme = 0;
    // The splits and the pair counts show every row with 100 twips to spare; the sums are
    // as wide as their columns and 300 twips more, room for their scroll bar.
    for (FlexGrid* a : {MSFlexGrid2, MSFlexGrid4}) a->resize(a->width(), a->rowHeight(1) * a->rows() + px(100));
    int larghezza = px(300);
    for (int c = 0; c < MSFlexGrid5->cols(); ++c) larghezza += MSFlexGrid5->colWidth(c);
    MSFlexGrid5->resize(larghezza, MSFlexGrid5->height());
    // Each grid in its frame, 300 twips under the frame's caption and 100 over its bottom;
    // the sums take the page's height.
    QWidget* f2 = MSFlexGrid2->parentWidget();
    QWidget* f4 = MSFlexGrid4->parentWidget();
    QWidget* f5 = MSFlexGrid5->parentWidget();
    f2->resize(f2->width(), MSFlexGrid2->height() + px(400));
    f4->move(f4->x(), f2->y() + f2->height() + px(100));
    f4->resize(f4->width(), MSFlexGrid4->height() + px(400));
    f5->resize(f5->width(), std::max(alto - f5->y(), f4->y() + f4->height() - f5->y()));
    MSFlexGrid5->resize(MSFlexGrid5->width(), f5->height() - px(400));
}

void AnalisiSuper::Riempi(const qn::AnalisiColonne& a) {
    CaricaCelle(*MSFlexGrid2, qn::CelleClassi(a.pariDispari), 1, 1);
    CaricaCelle(*MSFlexGrid4, qn::CelleClassi(a.consecutivi), 1, 1);
    // After every load the sums grid lists the smallest current delay first.
    somme_ = qn::RigheSomme(a);
    qn::OrdinaSomme(somme_, 1, true);
    mostraSomme();
}

void AnalisiSuper::mostraSomme() { CaricaCelle(*MSFlexGrid5, qn::CelleSomme(somme_), 1, 0); }

void AnalisiSuper::MSFlexGrid5_Click(int colonna) {
    if (colonna < 0 || colonna > 3) return;
    const bool crescente = OrdineSomme == -1;
    qn::OrdinaSomme(somme_, colonna, crescente);
    OrdineSomme = crescente ? 0 : -1;
    CaricaCelle(*MSFlexGrid5, qn::TitoliSomme(colonna, crescente), 0, 0);
    mostraSomme();
}

void AnalisiSuper::MSFlexGrid5_DblClick(int colonna) {
    if (colonna < 0 || colonna > 3) return;
    qn::OrdinaSomme(somme_, colonna, false);
    mostraSomme();
}

}  // namespace qnui
