#include "ui/services/StampaFinestra.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "services/PianoStampa.h"
#include "ui/app/MDIForm1.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stampante.h"

namespace qnui {

namespace {

const QString Verdana = QStringLiteral("Verdana");

bool StampaConGriglia(const QString& nome) {
    for (const char* n : {"Consecutivi", "TabellaUtente", "TopAmbi", "SuperTabellone", "Ricerca2", "Tabellone",
                          "ArchivioEsteso"})
        if (nome == QLatin1String(n)) return true;
    return false;
}

bool ElencoTop(const QString& nome) {
    for (const char* n : {"TopAmbi", "TopAmbiSortiti", "TopEstratti", "TopEstrattiSortiti"})
        if (nome == QLatin1String(n)) return true;
    return false;
}

}  // namespace

void StampaTestataPagina(Stampante& st, const QString& titolo, const QString& ricevitoria) {
    st.setFontName(Verdana);
    st.setFontBold(true);
    st.setFontSize(8);
    st.CurrentX = 0;
    st.CurrentY = 200;
    st.PrintSegue(QStringLiteral("-Pagina: "));
    st.Print(QStringLiteral(" ") + QString::number(st.Page()) + QStringLiteral(" "));
    st.setDrawWidth(2);
    const double y1 = st.CurrentY + 40;
    st.Line(0, y1, st.ScaleWidth(), y1, Qt::black);
    st.setFontSize(14);
    st.CurrentX = 0;
    st.CurrentY = y1;
    st.Print(ricevitoria);
    const double y2 = st.CurrentY + 40;
    st.Line(0, y2, st.ScaleWidth(), y2, Qt::black);
    st.CurrentX = 0;
    st.CurrentY = y2;
    st.Print();
    st.setFontSize(10);
    st.CurrentX = 1000;
    st.Print(QStringLiteral("**** ") + titolo + QStringLiteral(" ****"));
    st.setFontBold(false);
    st.Print();
    st.CurrentX = 0;
}

void StampaGrid(Stampante& st, FlexGrid& g, const QString& nomeFinestra, const QString& titolo,
                const QString& ricevitoria) {
    st.setOrientation(nomeFinestra == QLatin1String("Ricerca2") ? Orientamento::Orizzontale : Orientamento::Verticale);
    const auto passi = qn::PassiColonne(g.cols(), ElencoTop(nomeFinestra));
    const auto pagine = qn::PianoGriglia(g.rows(), passi, st.ScaleWidth());
    g.setRedraw(false);
    bool prima = true;
    for (const qn::PaginaGriglia& p : pagine) {
        if (!prima) st.NewPage();
        prima = false;
        StampaTestataPagina(st, titolo, ricevitoria);
        for (int i = p.primaRiga; i <= p.ultimaRiga; ++i) {
            const double y = st.CurrentY;
            double x = 0;
            for (int j : p.colonne) {
                st.CurrentX = x;
                st.CurrentY = y;
                st.setFontBold(j % 2 == 0);
                st.Print(g.TextMatrix(i, j));
                x += passi[static_cast<std::size_t>(j)];
            }
            if (p.colonne.empty()) st.Print();
        }
    }
    g.setRedraw(true);
    st.EndDoc();
}

void StampaFinestraAttiva(MDIForm1* principale, Stampante& st) {
    QMdiSubWindow* s = principale->area()->activeSubWindow();
    QWidget* f = s ? s->widget() : nullptr;
    FlexGrid* g = f ? f->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1")) : nullptr;
    if (!f || !g || !StampaConGriglia(f->objectName())) {
        st.KillDoc();
        MostraMessaggio(principale, MessaggioNessunaFinestraDaStampare, QMessageBox::Warning);
        return;
    }
    try {
        StampaGrid(st, *g, f->objectName(), f->windowTitle(), QString::fromStdString(principale->sessione().impostazioni().NomeRicevitoria));
    } catch (...) {
        st.KillDoc();
        g->setRedraw(true);
        MostraMessaggio(principale, MessaggioNessunaFinestraDaStampare, QMessageBox::Warning);
    }
}

void StampaFinestraAttiva(MDIForm1* principale) {
    QMdiSubWindow* s = principale->area()->activeSubWindow();
    QWidget* f = s ? s->widget() : nullptr;
    if (!f || !StampaConGriglia(f->objectName()) || !f->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))) {
        MostraMessaggio(principale, MessaggioNessunaFinestraDaStampare, QMessageBox::Warning);
        return;
    }
    auto st = Stampante::Scegli(principale);
    if (!st) return;
    StampaFinestraAttiva(principale, *st);
}

}  // namespace qnui
