/*
 * Shows a GraficoMarkoviano as a line chart in a child window of fixed size. The window keeps the
 * chart data in grafico_; mostra() turns it into values and labels for Graph1, and the two arrow
 * buttons shift it through TraslaIndietro() and TraslaAvanti(), which call mostra() again after a
 * shift that worked. Apri() is the way in: it builds the window, inserts it, then sizes and places
 * the frame.
 */
#include "ui/stats/presence/GraficiMarkoviani.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

#include "ui/widgets/Controlli.h"
#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {
constexpr int LarghezzaGrafico = 10215;
constexpr int AltezzaGrafico = 3360;
// The window, frame included, is as high as the chart and 480 twips more.
constexpr int AltezzaFinestra = AltezzaGrafico + 480;
}  // namespace

GraficiMarkoviani::GraficiMarkoviani(Ospite* principale, qn::GraficoMarkoviano grafico)
    : FinestraFiglia(principale, QString(), QString()), grafico_(std::move(grafico)) {
    // This waiting caption stands until mostra() has filled the chart; the last statement of the
    // constructor replaces it.
    intitola(QStringLiteral("GraficiMarkoviani"), QStringLiteral("Grafico in Costruzione: Attendere"));
    Graph1 = new GraficoBarre(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->impostaForma(GraficoBarre::Forma::Linea);
    Graph1->setGeometry(0, 0, px(LarghezzaGrafico), px(AltezzaGrafico));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Command1->setToolTip(QStringLiteral("Trasla Grafico"));
    Posa(Command1, 50, 50, 375, 315);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The left edge is 10215 - 80 - 50 - 375 = 9710 twips, so the button ends at 10085, 130 short
    // of the chart's right edge.
    Posa(Command2, LarghezzaGrafico - 80 - 50 - 375, 50, 375, 315);
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [this] { TraslaIndietro(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { TraslaAvanti(); }); });

    // The height is what a frame of 3840 twips leaves inside, but not less than the chart's 3360:
    // a title bar and borders taller than 480 twips make the window grow instead of cutting the
    // chart.
    setFixedSize(px(LarghezzaGrafico),
                 std::max(px(AltezzaGrafico), DentroLaCornice(this, LarghezzaGrafico, AltezzaFinestra).height()));
    // Esc closes the chart whatever inside it has the focus.
    ImpostaAspetto(this, {.escChiude = true});
    mostra();
    setWindowTitle(qs(qn::DidascaliaGraficoMarkoviano(grafico_.ruota(), grafico_.livello())));
}

GraficiMarkoviani* GraficiMarkoviani::Apri(Ospite* principale, qn::GraficoMarkoviano grafico) {
    auto* f = new GraficiMarkoviani(principale, std::move(grafico));
    f->inserisci();
    // The frame is looked up after inserisci() and may be missing; the window then keeps its own
    // size and place.
    if (auto* s = CorniceDi(f)) {
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
        // Centred across the screen, 500 twips from the top of the work area.
        s->move(std::max(0, (DimensioneSchermo(f).width() - s->width()) / 2), px(500));
    }
    return f;
}

void GraficiMarkoviani::mostra() {
    const auto archivio = sessione().archivio();
    const auto& v = grafico_.centesimi();
    std::vector<double> valori;
    QStringList etichette;
    valori.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Hundredths become units, and 100.0 keeps the fraction: 1234 gives 12.34. Values and
        // labels are filled in the same pass, so index i means the same point in both.
        valori.push_back(v[i] / 100.0);
        etichette << qs(grafico_.Etichetta(static_cast<int>(i)));
    }
    const int passo = qn::PassoEtichetteMarkoviane(grafico_.punti());
    Graph1->impostaPassoEtichette(passo > 0 ? passo : 1);
    Graph1->imposta(valori, etichette, qs(grafico_.Titolo(*archivio)));
}

namespace {
void GraficoImpossibile(QWidget* w) {
    MostraMessaggio(w,
                    QStringLiteral("Impossibile generare Grafico ! ") + QLatin1Char('\n') +
                        QStringLiteral("Cambiare Impostazioni di ricerca"),
                    QMessageBox::Information);
}
}  // namespace

void GraficiMarkoviani::TraslaIndietro() {
    // When the shift fails the chart on show stays as it is, since mostra() is skipped.
    if (!grafico_.Indietro(*sessione().archivio())) {
        GraficoImpossibile(this);
        return;
    }
    mostra();
}

void GraficiMarkoviani::TraslaAvanti() {
    // A run that starts before draw 1 does not move; at the archive's last draw nothing happens.
    if (grafico_.prima() < 1) {
        GraficoImpossibile(this);
        return;
    }
    if (grafico_.Avanti(*sessione().archivio())) mostra();
}

}  // namespace qnui
