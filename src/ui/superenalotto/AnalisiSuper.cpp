#include "ui/superenalotto/AnalisiSuper.h"

#include <algorithm>
#include <QGroupBox>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

AnalisiSuper::AnalisiSuper(QWidget* padre) : QWidget(padre) {
    auto* f2 = new QGroupBox(QStringLiteral("Pari / Dispari"), this);
    auto* f4 = new QGroupBox(QStringLiteral("Consecutivi"), this);
    auto* f5 = new QGroupBox(QStringLiteral("Somma"), this);
    MSFlexGrid2 = new FlexGrid(f2);
    MSFlexGrid4 = new FlexGrid(f4);
    MSFlexGrid5 = new FlexGrid(f5);
    Posa(f2, 100, 100, 3800, 2650);
    Posa(MSFlexGrid2, 100, 300, 3600, 2300);
    Posa(f4, 100, 2850, 3800, 2350);
    Posa(MSFlexGrid4, 100, 300, 3600, 2000);
    Posa(f5, 100, 5300, 3800, 4400);
    Posa(MSFlexGrid5, 100, 300, 3600, 4000);
    connect(MSFlexGrid5, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid5_Click(c); });
    connect(MSFlexGrid5, &FlexGrid::doubleClicked, this, [this](int, int c) { MSFlexGrid5_DblClick(c); });
}

void AnalisiSuper::Impagina() {
    for (FlexGrid* a : {MSFlexGrid2, MSFlexGrid4}) {
        const int righe = a == MSFlexGrid2 ? 8 : 7;
        a->setRedraw(false);
        a->setCols(4);
        a->setRows(righe);
        a->setFixedRows(1);
        a->setFixedCols(1);
        for (int c = 0; c < 4; ++c) {
            a->setColWidth(c, px(c == 0 ? 500 : 700));
            a->setColAlignment(c, Qt::AlignCenter);
        }
        a->setTextMatrix(0, 1, QStringLiteral("Ritardo"));
        a->setTextMatrix(0, 2, QStringLiteral("Storico"));
        a->setTextMatrix(0, 3, QStringLiteral("Sortite"));
        for (int c = 1; c < 4; ++c) a->setColWidth(c, std::max(a->colWidth(c), a->larghezzaTesto(0, c)));
        for (int i = 0; i + 1 < righe; ++i)
            a->setTextMatrix(i + 1, 0, a == MSFlexGrid2 ? qs(qn::TestoPariDispari(i)) : QString::number(i));
        a->setRedraw(true);
    }
    MSFlexGrid2->setColWidth(0, px(600));
    FlexGrid* s = MSFlexGrid5;
    s->setRedraw(false);
    s->setCols(4);
    s->setRows(qn::SommaMassima - qn::SommaMinima + 2);
    s->setFixedRows(1);
    s->setFixedCols(0);
    for (int c = 0; c < 4; ++c) {
        s->setColWidth(c, px(800));
        s->setColAlignment(c, Qt::AlignCenter);
    }
    OrdineSomme = 0;
    s->setTextMatrix(0, 0, QStringLiteral("Som. ="));
    s->setTextMatrix(0, 1, QStringLiteral("Rit. »"));
    s->setTextMatrix(0, 2, QStringLiteral("Sto. ="));
    s->setTextMatrix(0, 3, QStringLiteral("Sor. ="));
    for (int c = 0; c < 4; ++c) s->setColWidth(c, std::max(s->colWidth(c), s->larghezzaTesto(0, c)));
    s->setRedraw(true);
}

void AnalisiSuper::Riempi(const qn::AnalisiColonne& a) {
    auto scrivi = [](FlexGrid* g, int r, const qn::ClasseAnalisi& c) {
        g->setTextMatrix(r, 1, QString::number(c.ritardo));
        g->setTextMatrix(r, 2, c.sortite > 0 ? QString::number(c.storico) : QStringLiteral("--"));
        g->setTextMatrix(r, 3, QString::number(c.sortite));
    };
    MSFlexGrid2->setRedraw(false);
    for (int i = 0; i < 7; ++i) scrivi(MSFlexGrid2, i + 1, a.pariDispari[static_cast<std::size_t>(i)]);
    MSFlexGrid2->setRedraw(true);
    MSFlexGrid4->setRedraw(false);
    for (int i = 0; i < 6; ++i) scrivi(MSFlexGrid4, i + 1, a.consecutivi[static_cast<std::size_t>(i)]);
    MSFlexGrid4->setRedraw(true);
    // After every load the sums grid lists the smallest current delay first.
    somme_ = qn::RigheSomme(a);
    qn::OrdinaSomme(somme_, 1, true);
    mostraSomme();
}

void AnalisiSuper::mostraSomme() {
    FlexGrid* g = MSFlexGrid5;
    g->setRedraw(false);
    for (std::size_t k = 0; k < somme_.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        const qn::RigaSomma& x = somme_[k];
        g->setTextMatrix(r, 0, QString::number(x.somma));
        g->setCellBackColor(r, 0, GrigioChiaro);
        g->setTextMatrix(r, 1, QString::number(x.c.ritardo));
        g->setTextMatrix(r, 2, x.c.sortite > 0 ? QString::number(x.c.storico) : QStringLiteral("--"));
        g->setTextMatrix(r, 3, QString::number(x.c.sortite));
    }
    g->setRedraw(true);
}

void AnalisiSuper::MSFlexGrid5_Click(int colonna) {
    if (colonna < 0 || colonna > 3) return;
    const bool crescente = OrdineSomme == -1;
    qn::OrdinaSomme(somme_, colonna, crescente);
    OrdineSomme = crescente ? 0 : -1;
    static const char* Nomi[] = {"Som.", "Rit.", "Sto.", "Sor."};
    for (int c = 0; c < 4; ++c)
        MSFlexGrid5->setTextMatrix(0, c, QString::fromLatin1(Nomi[c]) +
                                             (c == colonna ? (crescente ? QStringLiteral(" »") : QStringLiteral(" «"))
                                                           : QStringLiteral(" =")));
    mostraSomme();
}

void AnalisiSuper::MSFlexGrid5_DblClick(int colonna) {
    if (colonna < 0 || colonna > 3) return;
    qn::OrdinaSomme(somme_, colonna, false);
    mostraSomme();
}

}  // namespace qnui
