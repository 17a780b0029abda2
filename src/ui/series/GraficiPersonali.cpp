#include "ui/series/GraficiPersonali.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/series/ServiziSerie.h"
#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


struct EsitoGrafico {
    qn::Grafico grafico;
};

// The window's size with its frame (title bar and borders), twips: the chart fills what is
// inside. The terno charts are a little smaller.
constexpr int LarghezzaFinestra = 9680;
constexpr int AltezzaFinestra = 5880;
constexpr int LarghezzaFinestraTerno = 9600;
constexpr int AltezzaFinestraTerno = 5850;

}  // namespace

GraficiPersonali::GraficiPersonali(Ospite* principale) : FinestraCalcolo(principale, QString()) {
    intitola(QStringLiteral("GraficiPersonali"), QStringLiteral("Grafico "));
    Graph1 = new GraficoBarre(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Graph1);
}

GraficiPersonali* GraficiPersonali::Apri(Ospite* principale, const std::vector<int>& numeri, qn::SorteGrafico sorte,
                                         bool cronologia, int ruota, const QString& voce) {
    auto* f = new GraficiPersonali(principale);
    if (!f->avvia(numeri, sorte, cronologia, ruota, voce)) return nullptr;
    StatoSerie::Di(principale)->FinestraGrafico.imposta(f);
    return f;
}

bool GraficiPersonali::avvia(const std::vector<int>& numeri, qn::SorteGrafico sorte, bool cronologia, int ruota,
                             const QString& voce) {
    terno_ = sorte == qn::SorteGrafico::Terno;
    const std::string testo = qn::TestoSerieGrafico(voce.toStdString());
    return calcolaSulloSpan<EsitoGrafico>(
        [numeri, sorte, cronologia, ruota, testo](const qn::ArchivioInUso& a, qn::Avanzamento& av) {
            EsitoGrafico e;
            e.grafico = cronologia ? qn::GraficoCronologia(*a.dati, a.span, numeri, sorte, ruota, testo, av)
                                   : qn::GraficoRitardoAttuale(*a.dati, a.span, numeri, sorte, testo, av);
            return e;
        },
        [this](const EsitoGrafico& e) { riempi(e.grafico); });
}

void GraficiPersonali::riempi(const qn::Grafico& g) {
    // A chart that cannot be drawn whole is not shown: the failure reaches the run's end,
    // which tells the user and discards the window.
    try {
        std::vector<double> valori;
        QStringList etichette;
        for (const qn::BarraGrafico& b : g.barre) {
            valori.push_back(b.valore);
            etichette << qs(b.etichetta);
        }
        Graph1->imposta(valori, etichette, qs(g.titolo));
    } catch (...) {
        throw std::runtime_error(std::string(qn::MessaggioErroreGrafico));
    }
    setWindowTitle(qs(g.didascalia));
}

void GraficiPersonali::disponi() {
    if (auto* s = CorniceDi(this)) {
        s->resize(terno_ ? QSize(px(LarghezzaFinestraTerno), px(AltezzaFinestraTerno))
                         : QSize(px(LarghezzaFinestra), px(AltezzaFinestra)));
        // Centred across the screen, 500 twips from the top of the work area.
        s->move(std::max(0, (DimensioneSchermo(this).width() - s->width()) / 2), px(500));
    }
}

}  // namespace qnui
