#include "ui/stats/top/ProspettoElementi.h"

#include <QApplication>
#include <algorithm>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QResizeEvent>

#include "ui/stats/ComuneRuote.h"
#include "ui/stats/presence/DocumentiResoconti.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

constexpr int SinistraGriglia = 80;

QString Descrizione() {
    return QStringLiteral("    Questo è il prospetto di tutti gli Ambi formati da ogni elemento e che hanno un ritardo "
                          "superiore") +
           QStringLiteral(" alle 100 estrazioni su Tutte le ruote");
}

}  // namespace

ProspettoElementi::ProspettoElementi(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuProspetto"), Descrizione()) {
    intitola(QStringLiteral("ProspettoElementi"), QStringLiteral("Ambi Centenari"));
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    MSFlexGrid1->setFont(f);
    Graph1 = new GraficoBarre(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    // Ninety labels side by side would overlap: every third element is named.
    Graph1->impostaPassoEtichette(3);
    Graph1->hide();

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ImpostaAiuto(Command1, QStringLiteral("Guida In Linea"));
    Command2 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command3 = new QPushButton(QStringLiteral("Grafico"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Visualizza Grafico"));
    for (QPushButton* b : {Command1, Command2, Command3}) b->resize(px(1215), px(800));
    connect(Command1, &QPushButton::clicked, this, [this] { Aiuto(); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void ProspettoElementi::primaApertura() {
    Protetto(this, [this] {
        ImpostaForm();
        AmbiCapogioco();
    });
}

void ProspettoElementi::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    CaricaTabella(*g, qn::TabellaProspettoCentenari({}, faccia()));
    int larghezza = 0;
    for (int c = 0; c <= 20; ++c) larghezza += g->colWidth(c);
    // Twenty rows in view, under them the horizontal scroll bar.
    int altezza = 0;
    for (int r = 0; r < 20; ++r) altezza += g->rowHeight(r);
    // The grid as wide as its first columns, its border and scroll bar within that width.
    g->setGeometry(px(SinistraGriglia), px(50), larghezza,
                   std::max(px(400 + 3 * 300 + 17 * 250),
                            altezza + 2 * g->frameWidth() + g->horizontalScrollBar()->sizeHint().height()));

    const int sopra = g->y() + g->height() + px(200);
    Command1->move(px(4 * SinistraGriglia), sopra);
    Command2->move(Command1->x() + Command1->width() + px(100), sopra);
    Command3->move(Command2->x() + Command2->width() + px(100), sopra);
    // The window's size is drawn with its frame: 180 twips wider than the grid and its margins,
    // 600 twips below the buttons; the room inside is that less the frame.
    const QSize cornice = AttornoDellaCornice(this);
    setMinimumSize(std::max(2 * g->x() + g->width() + px(180) - cornice.width(), g->x() + g->width()),
                   std::max(Command1->y() + Command1->height() + px(600) - cornice.height(),
                            Command1->y() + Command1->height()));
    resize(minimumSize());
    disposta_ = true;
    adattaSottofinestra();
}

void ProspettoElementi::AmbiCapogioco() {
    prospetto_ = qn::CalcolaProspettoCentenari(*sessione().archivio());
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    CaricaTabella(*g, qn::TabellaProspettoCentenari(prospetto_, faccia()));
    g->setRedraw(true);
}

// The fill of the position column: the face of the buttons.
qn::ColoreRGB ProspettoElementi::faccia() {
    return ColoreDaQt(QApplication::palette().color(QPalette::Button));
}

void ProspettoElementi::Command3_Click() {
    if (Graph1->isVisible()) {
        Graph1->hide();
        MSFlexGrid1->raise();
        Command3->setText(QStringLiteral("Grafico"));
        return;
    }
    try {
        std::vector<double> valori;
        QStringList etichette;
        for (int k = 1; k <= 90; ++k) {
            valori.push_back(static_cast<double>(prospetto_.elenchi[static_cast<std::size_t>(k)].size()));
            etichette << QString::number(k);
        }
        Graph1->setGeometry(MSFlexGrid1->x(), MSFlexGrid1->y(), MSFlexGrid1->width(), px(4000));
        Graph1->imposta(valori, etichette, qs(qn::TitoloGraficoCentenari(prospetto_)));
    } catch (const std::exception&) {
        MostraMessaggio(this, QStringLiteral("Errore nella visualizzazione: riprova"), QMessageBox::Warning);
        return;
    }
    Command3->setText(QStringLiteral("Chiudi"));
    Graph1->show();
    Graph1->raise();
}

void ProspettoElementi::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // Also while the frame is maximised or restored, when the grid may be hidden for a moment.
    if (!disposta_) return;
    // The grid follows the window's width, 180 twips of the frame's width from the window's
    // right margin; the chart, laid over the grid as wide as it, takes the window's width.
    const int destra = std::max(0, px(180) - AttornoDellaCornice(this).width());
    const int larghezza = std::max(px(2000), width() - 2 * MSFlexGrid1->x() - destra);
    MSFlexGrid1->resize(larghezza, MSFlexGrid1->height());
    Graph1->resize(width(), Graph1->height());
}

void ProspettoElementi::Aiuto() { ApriGuidaResoconto(this); }

ProspettoElementi* ApriProspettoElementi(Ospite* principale) {
    return FinestraFiglia::Mostra<ProspettoElementi>(principale);
}

}  // namespace qnui
