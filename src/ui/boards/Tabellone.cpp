/*
 * Shows the analytic board on three tabs: settings, the board itself and the delay bands. The
 * horizontal bar picks the draw, RiempiTabellone computes the board for it into tabella_ and loads
 * the grid, and the highlights then read tabella_ and paint over it, so they have to follow the
 * fill. The bands live in two copies: fasce_ is what the controls show and LimitiFasce what the
 * counts and the wheel detail use, with ImpostaValCol carrying the first into the second.
 * primaApertura and the "Aggiorna" button run these steps in the order they need.
 */
#include "ui/boards/Tabellone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <functional>

#include "boards/IndiceAnni.h"
#include "ui/app/Schermo.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/services/Guida.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// Column 0 holds the delay, the columns from 1 to Colonne - 2 belong to the wheels in groups of
// five, and one more column closes the grid.
constexpr int Colonne = qn::ColonneTabelloneAnalitico;

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Sono in evidenza  il  ritardo  dell'ultima sortita e la posizione estrazionale di origine") +
           QStringLiteral(" Sfogliando le estrazioni è possibile visionare la situazione relativa alle estrazioni precedenti.") +
           QStringLiteral("Le formazioni numeriche, le serie archiviate, i ritardi massimi, i centenari ed i singoli elementi possono") +
           QStringLiteral(" essere evidenziate mediante l' impostazione dei vari colori corrispondenti.") +
           QStringLiteral("E' inoltre possibile evidenziare la posizione estrazionale precedente relativa agli ultimi cinque estratti di ogni ruota.") +
           QStringLiteral("Dopo aver impostato i parametri voluti cliccare sul tasto aggiorna per avere la panoramica completa del tabellone");
}

const QString Posizioni[] = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                             QStringLiteral("V")};

// Twips rounded to the nearest whole twip (halves to even), then to pixels.
int Larghezza(double twips) { return px(static_cast<int>(std::nearbyint(twips))); }

// The grid font of the boards: 96 dots per inch or not, and the screen's width.
int PuntiSchermo(const QWidget* w, bool zoom) {
    // A widget may have no screen yet, so the primary one is tried next; with none at all a width
    // of 1024 is assumed.
    const QScreen* schermo = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const int larghezza = schermo ? schermo->size().width() : 1024;
    return qn::PuntiCarattereTabellone(VerificaCaratteriPiccoli(schermo), larghezza, zoom);
}

// The board's column unit: the width of the grid as it is shown, in twips, over its
// columns and four more (the delay column takes half a unit more, the rest stays free).
// A grid cut to what stays in sight of its frame counts as wide as it is shown.
double UnitaColonna(const FlexGrid* g) { return double(g->width()) * 15.0 / (Colonne + 4); }

// Calls `azione` after each change of the width of the widget it watches.
class AlCambioDiLarghezza : public QObject {
public:
    // The filter is a child of the widget it watches, so it is destroyed with it and needs no
    // owner.
    AlCambioDiLarghezza(QWidget* w, std::function<void()> azione) : QObject(w), azione_(std::move(azione)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && o == parent()) {
            const int larghezza = static_cast<QResizeEvent*>(e)->size().width();
            // A change of height alone is ignored. The starting value of -1 matches no real width,
            // so the first resize runs the action.
            if (larghezza != larghezza_) {
                larghezza_ = larghezza;
                azione_();
            }
        }
        // The event is not consumed, so the widget still handles its own resize afterwards.
        return false;
    }

private:
    std::function<void()> azione_;
    int larghezza_ = -1;
};

}  // namespace

Tabellone* ApriTabellone(Ospite* principale) { return FinestraFiglia::Mostra<Tabellone>(principale); }

// Builds the controls of the three tabs and connects them last, so that the ticks, ranges and
// values set on the way do not call the handlers. No draw is read here; the grids are filled by
// primaApertura.
Tabellone::Tabellone(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTabelloneAnalitico"), Descrizione()) {
    intitola(QStringLiteral("Tabellone"), QStringLiteral("Tabellone Analitico"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setFont(QFont(QStringLiteral("Verdana"), 8));
    auto* impostazioni = new QWidget;
    auto* scheda1 = new QWidget;
    auto* scheda2 = new QWidget;
    SSTab1->addTab(impostazioni, QStringLiteral("Impostazioni"));
    SSTab1->addTab(scheda1, QStringLiteral("Tabellone Analitico"));
    SSTab1->addTab(scheda2, QStringLiteral("Fasce Ritardi"));
    SSTab1->setCurrentIndex(0);

    MSFlexGrid1 = new FlexGrid(scheda1);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The grid has to exist first because the highlighter keeps its pointer. The selectors and
    // colour buttons are born here as children of the window and move into their frames further
    // down.
    evidenzia_ = new EvidenziaFormazioni(this, MSFlexGrid1, sessione(), MembroTabellone());
    // The highlighter holds the address of the member, so assigning a new table to tabella_ at
    // each fill keeps the two connected.
    evidenzia_->tabella = &tabella_;

    // ---- tab 0
    Frame2 = Cornice(impostazioni, QStringLiteral("Sfoglia Estrazione :"), 240, 360, 4332, 1335);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(px(240, 420, 2412, 255));
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    Label1 = new QLabel(Frame2);
    Label1->setGeometry(px(2760, 420, 1452, 255));
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(Frame2);
    ProgressBar1->setGeometry(px(240, 840, 3852, 255));
    ProgressBar1->setTextVisible(false);
    evidenzia_->barra = ProgressBar1;

    static const char* const Pulsanti[] = {"Aggiorna", "Chiudi", ""};
    for (int i = 0; i < 3; ++i) {
        Command7[std::size_t(i)] = new QPushButton(QString::fromLatin1(Pulsanti[i]), impostazioni);
        Command7[std::size_t(i)]->setGeometry(px(4680, 480 + 720 * i, 1215, 612));
    }
    Command7[0]->setToolTip(QStringLiteral("Aggiorna Tabellone"));
    Command7[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command7[2]->setToolTip(QStringLiteral("Guida in Linea"));
    Command7[2]->setIcon(IconaGuida());

    Frame1 = Cornice(impostazioni, QStringLiteral("Ruote :"), 6000, 360, 2652, 2295);
    for (int k = 0; k < 10; ++k) {
        // Box k stands for wheel k + 1, since the list of names is read from index 1.
        Check2[std::size_t(k)] = new QCheckBox(qs(qn::NomiRuoteEstesi()[std::size_t(k + 1)]), Frame1);
        // Two columns of five: k = 7 falls in column 1, row 2, at 1440 and 900 twips.
        Check2[std::size_t(k)]->setGeometry(px(240 + 1200 * (k / 5), 300 + 300 * (k % 5), 1140, 255));
        Check2[std::size_t(k)]->setChecked(true);
    }
    Command8[0] = new QPushButton(QStringLiteral("Tutte"), Frame1);
    Command8[1] = new QPushButton(QStringLiteral("Nessuna"), Frame1);
    Command8[0]->setGeometry(px(240, 1860, 1000, 300));
    Command8[1]->setGeometry(px(1440, 1860, 1000, 300));

    Frame4 = Cornice(impostazioni, QStringLiteral("Tabella :"), 240, 1680, 4332, 975);
    Check5 = new QCheckBox(QStringLiteral("Zoom"), Frame4);
    Check5->setGeometry(px(240, 420, 1000, 255));
    Check1 = new QCheckBox(QStringLiteral("Griglia"), Frame4);
    Check1->setGeometry(px(1320, 420, 1100, 255));
    Check1->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("Carattere"), Frame4);
    Command2->setGeometry(px(2640, 360, 1400, 375));

    Frame3 = Cornice(impostazioni, QStringLiteral("Evidenzia :"), 240, 2640, 8412, 2490);
    Combo1 = evidenzia_->Combo1;
    Combo2 = evidenzia_->Combo2;
    Combo3 = evidenzia_->Combo3;
    Combo6 = evidenzia_->Combo6;
    Command1_2 = evidenzia_->Command1_2;
    // These are the highlighter's own buttons under a second name, so a colour chosen here is the
    // one it paints with.
    for (std::size_t i = 0; i < 4; ++i) Command6[i] = evidenzia_->colori[i];
    Command4 = evidenzia_->Command4;
    // The move to the frame makes the positions set below count from the frame's corner instead of
    // the window's. The pointers are not tested, so the member chosen above must supply every one
    // of them.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Combo3, Combo6, Command1_2, Command6[0], Command6[1],
                                                      Command6[2], Command6[3]})
        w->setParent(Frame3);
    Combo1->setGeometry(px(240, 300, 1212, 315));
    Command6[0]->setGeometry(px(240, 660, 1212, 255));
    Combo2->setGeometry(px(1560, 300, 1332, 315));
    Command6[1]->setGeometry(px(1560, 660, 1332, 255));
    Combo3->setGeometry(px(240, 1020, 2652, 315));
    Command6[2]->setGeometry(px(240, 1380, 2652, 255));
    Combo6->setGeometry(px(240, 1740, 3600, 315));
    Command6[3]->setGeometry(px(240, 2100, 3600, 255));
    Command1_2->setGeometry(px(3960, 1740, 735, 615));

    Frame5 = Cornice(Frame3, QStringLiteral("Sincroni"), 4920, 240, 3375, 1332);
    // The first colours of the five levels; button k paints level k + 1.
    static const QColor Livelli[] = {Colori::Lilla, Colori::Glicine, Colori::Blu, Colori::BluScuro,
                                     Colori::BluNotte};
    for (int k = 0; k < 5; ++k) {
        Check3[std::size_t(k)] = new QCheckBox(QStringLiteral("Liv_%1").arg(k + 1), Frame5);
        Check3[std::size_t(k)]->setGeometry(px(120 + 640 * k, 300, 620, 255));
        Command3[std::size_t(k)] = new PulsanteColore(QStringLiteral("Col"), Livelli[k], Frame5);
        Command3[std::size_t(k)]->setGeometry(px(120 + 640 * k, 600, 600, 255));
    }
    Command5[0] = new QPushButton(QStringLiteral("Tutti"), Frame5);
    Command5[1] = new QPushButton(QStringLiteral("Nessuno"), Frame5);
    Command5[0]->setGeometry(px(120, 940, 1500, 300));
    Command5[1]->setGeometry(px(1740, 940, 1500, 300));

    Frame6 = Cornice(Frame3, QStringLiteral("Posizione precedente ultimi 5 estratti :"), 4920, 1680, 3375, 612);
    Check4 = new QCheckBox(QStringLiteral("Visualizza"), Frame6);
    Check4->setGeometry(px(120, 300, 1500, 255));
    Command4->setParent(Frame6);
    Command4->setGeometry(px(1740, 280, 1400, 255));

    // ---- tab 2: the bands
    Frame7 = new QWidget(scheda2);
    Frame8 = Cornice(Frame7, QStringLiteral("Fasce:"), 120, 120, 5400, 2400);
    Label6 = new QLabel(QStringLiteral("  F_1"), Frame8);
    Label6->setGeometry(px(120, 300, 900, 255));
    // Box k belongs to band k + 2 and stands one row below bar k. Bar 0 is thus in the row of F_1,
    // which has a plain label in place of a box, and the sixth band has no bar.
    for (int k = 0; k < 5; ++k) {
        Check6[std::size_t(k)] = new QCheckBox(QStringLiteral("  F_%1").arg(k + 2), Frame8);
        Check6[std::size_t(k)]->setGeometry(px(120, 300 + 360 * (k + 1), 900, 255));
        HScroll2[std::size_t(k)] = new QScrollBar(Qt::Horizontal, Frame8);
        HScroll2[std::size_t(k)]->setGeometry(px(1080, 300 + 360 * k, 2000, 255));
        HScroll2[std::size_t(k)]->setRange(qn::MinimoLimite(k), qn::MassimoLimite(k));
        HScroll2[std::size_t(k)]->setSingleStep(1);
        HScroll2[std::size_t(k)]->setPageStep(1);
    }
    for (int k = 0; k < 6; ++k) {
        Label2[std::size_t(k)] = new QLabel(Frame8);
        Label2[std::size_t(k)]->setGeometry(px(3240, 300 + 360 * k, 2000, 255));
    }
    Frame9 = Cornice(Frame7, QStringLiteral("Ruote"), 120, 2640, 5400, 1560);
    for (int k = 0; k < 10; ++k) {
        Option1[std::size_t(k)] = new QRadioButton(qs(qn::NomiRuoteEstesi()[std::size_t(k + 1)]), Frame9);
        Option1[std::size_t(k)]->setGeometry(px(120 + 1050 * (k % 5), 300 + 330 * (k / 5), 1020, 255));
    }
    // Radio buttons under one parent exclude one another, so with this tick one wheel is chosen
    // from the start and ruotaDettaglio finds it.
    Option1[0]->setChecked(true);
    Command9[0] = new QPushButton(QStringLiteral("Aggiorna Fasce"), Frame9);
    Command9[0]->setGeometry(px(120, 1020, 1800, 400));
    Command9[1] = new QPushButton(Frame9);
    Command9[1]->setGeometry(px(2040, 1020, 735, 400));
    Command9[1]->setIcon(IconaGuida());
    Command9[1]->setToolTip(QStringLiteral("Guida in Linea"));
    MSFlexGrid2 = new FlexGrid(Frame7);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    QFont bande(QStringLiteral("Verdana"));
    bande.setPointSizeF(8.25);
    MSFlexGrid2->setFont(bande);
    MSFlexGrid3 = new FlexGrid(Frame7);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    QFont dettaglio(QStringLiteral("Arial"));
    dettaglio.setPointSizeF(8.25);
    MSFlexGrid3->setFont(dettaglio);
    // Only the position is set here; the widths and heights depend on the number of bands and come
    // from preparaTabellaFasce and telaioDettaglio.
    MSFlexGrid2->move(px(5700), px(220));
    MSFlexGrid3->move(px(5700), px(2740));

    // ---- the design names
    for (auto [c, n] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Frame1, "Frame1"},   {Frame2, "Frame2"},     {Frame3, "Frame3"},   {Frame4, "Frame4"},
             {Frame5, "Frame5"},   {Frame6, "Frame6"},     {Frame7, "Frame7"},   {Frame8, "Frame8"},
             {Frame9, "Frame9"},   {Combo1, "Combo1"},     {Combo2, "Combo2"},   {Combo3, "Combo3"},
             {Combo6, "Combo6"},   {Check4, "Check4"},     {Command4, "Command4"}, {Check5, "Check5"},
             {Check1, "Check1"},   {Command2, "Command2"}, {ProgressBar1, "ProgressBar1"}, {Label1, "Label1"},
             {Label6, "Label6"}})
        Nomina(c, n);
    Nomina(Command1_2, "Command1", 2);
    // Gives every control of an array the same name with its own index; being generic, it serves
    // arrays of different types and lengths.
    const auto nominaTutti = [](const auto& controlli, const char* nome) {
        for (std::size_t i = 0; i < controlli.size(); ++i) Nomina(controlli[i], nome, int(i));
    };
    nominaTutti(Check2, "Check2");
    nominaTutti(Command8, "Command8");
    nominaTutti(Command6, "Command6");
    nominaTutti(Check3, "Check3");
    nominaTutti(Command3, "Command3");
    nominaTutti(Command5, "Command5");
    nominaTutti(Command7, "Command7");
    nominaTutti(Check6, "Check6");
    nominaTutti(HScroll2, "HScroll2");
    nominaTutti(Label2, "Label2");
    nominaTutti(Option1, "Option1");
    nominaTutti(Command9, "Command9");

    // ---- handlers
    for (int i = 0; i < 3; ++i)
        connect(Command7[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command7_Click(i); }); });
    for (int i = 0; i < 2; ++i) {
        connect(Command8[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
        connect(Command5[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
        connect(Command9[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command9_Click(i); }); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
    // This signal also comes when code moves the bar, which is why ImpostaForm blocks it while it
    // sets the range and the value.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int c) { MSFlexGrid1_Click(r, c); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) { SSTab1_Click(i); });
    for (int k = 0; k < 5; ++k) {
        // The box reports clicks and not toggles, so it answers the user alone. The bar has no
        // such signal, and mostraFasce has to silence it when it writes the limits back.
        connect(Check6[std::size_t(k)], &QCheckBox::clicked, this, [this, k](bool v) { Check6_Click(k, v); });
        connect(HScroll2[std::size_t(k)], &QScrollBar::valueChanged, this, [this, k](int v) { HScroll2_Change(k, v); });
    }
    for (int k = 0; k < 10; ++k)
        connect(Option1[std::size_t(k)], &QRadioButton::clicked, this, [this, k] { Protetto(this, [&] { Option1_Click(k); }); });
    // Where the window's frame cuts the maximised window, the board grid is cut to what
    // stays in sight after the layout placed it: the columns follow the grid as shown. (While
    // the work area itself is resized, the frame is maximised again only once that is over.)
    new AlCambioDiLarghezza(MSFlexGrid1, [this] {
        if (massimizzataOSola())
            larghezzeColonne();
        else
            QTimer::singleShot(0, this, [this] {
                // The state is tested again because it may have changed before the timer fires.
                // With the window as context, the call is dropped if the window is destroyed
                // first.
                if (massimizzataOSola()) larghezzeColonne();
            });
    });
}

// ---------------------------------------------------------------- opening and layout

void Tabellone::primaApertura() {
    // The layout comes before the fill: AggiornaScreen computes LarghezzaColonna from the
    // maximised size, and RiempiTabellone builds its cells with that width.
    massimizza();
    AggiornaScreen();
    Protetto(this, [this] {
        ImpostaForm();
        CaricaPersonali();
        RiempiTabellone();
        // One step for each row but one and for each ticked level, the same amount Vsincroni adds:
        // with 40 rows and five levels the maximum is 5 x 39 = 195. The floor of 1 keeps the range
        // from being empty.
        int totale = 0;
        for (QCheckBox* c : Check3)
            if (c->isChecked()) totale += MSFlexGrid1->rows() - 1;
        ProgressBar1->setMaximum(std::max(totale, 1));
        ProgressBar1->setValue(0);
        for (int k = 0; k < 5; ++k)
            if (Check3[std::size_t(k)]->isChecked()) {
                LivelloSincroni = k + 1;
                Vsincroni();
            }
        // The limits are copied before the band tables are drawn, because both the frame of the
        // detail and the counts read LimitiFasce.
        ImpostaValCol();
        AggiornaGraficaFasce();
        CalcolaFasce();
        CaricaDati(ruotaDettaglio());
        ProgressBar1->setValue(0);
    });
}

void Tabellone::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    seMassimizzata([this] { AggiornaScreen(); });
}

// Puts the window in its starting state: the grid's shape, the default bands, every level ticked,
// the bar on the last draw, the selectors on their captions and the board tab in front.
void Tabellone::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setCols(Colonne);
    g->setFixedRows(2);
    g->setFixedCols(0);
    for (int c = 0; c < Colonne; ++c) g->setColAlignment(c, Qt::AlignCenter);
    g->setMergeCells(true);
    g->setMergeRow(0, true);

    fasce_ = qn::LimitiFasce{};
    mostraFasce();
    // The headings of the band table are copied from the labels that mostraFasce has just written,
    // so it must come second.
    preparaTabellaFasce();

    for (QCheckBox* c : Check3) c->setChecked(true);

    const int32_t n = sessione().numeroEstrazioni();
    {
        // Setting the range and then the value could each call the handler; with the signals
        // blocked it runs once, by the call below. An empty archive gives the range 1 to 1.
        const QSignalBlocker blocco(HScroll1);
        HScroll1->setRange(1, std::max(n, 1));
        HScroll1->setValue(std::max(n, 1));
    }
    HScroll1_Change();

    Combo3->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
    SSTab1->setCurrentIndex(1);
}

void Tabellone::AggiornaScreen() {
    // From the window's size with its frame (none while maximised): the tab control 100 twips
    // from the left and the top, 380 twips and twice its left narrower, 800 twips lower.
    const QSize finestra = ConLaCornice(this);
    // The lower bounds of 2000 twips keep the sizes positive when the window is very small.
    SSTab1->setGeometry(px(100), px(100), std::max(finestra.width() - px(380 + 2 * 100), px(2000)),
                        std::max(finestra.height() - px(800), px(2000)));
    // The board 50 twips from the tab control's left edge and 280 below the height of its top,
    // read inside the tab control; 4 x 50 twips narrower than it and 680 lower.
    const QPoint griglia = NellaScheda(SSTab1, 50, 100 + 280);
    MSFlexGrid1->setGeometry(griglia.x(), griglia.y(), std::max(SSTab1->width() - px(4 * 50), px(1000)),
                             std::max(SSTab1->height() - px(680), px(1000)));
    larghezzeColonne();
    MSFlexGrid1->setMergeCells(true);
    MSFlexGrid1->setMergeRow(0, true);
    // The bands' panel where the board stands on its own tab, 50 twips short of the tab
    // control's right edge, four times the tab control's top less high than it.
    Frame7->setGeometry(griglia.x(), griglia.y(), std::max(SSTab1->width() - px(50 + 50), px(2000)),
                        std::max(SSTab1->height() - px(4 * 100), px(2000)));
    // The height follows the frame beside it, while the width stays as preparaTabellaFasce made it
    // for the number of bands.
    MSFlexGrid2->resize(MSFlexGrid2->width(), Frame8->height());
}

// Shares the grid's width among its columns: one and a half units for the delay, one for the last
// column and one for each column of a ticked wheel. The columns of an unticked wheel get width 0,
// which hides them without changing the column numbers.
void Tabellone::larghezzeColonne() {
    FlexGrid* g = MSFlexGrid1;
    LarghezzaColonna = UnitaColonna(g);
    // The first layout runs before ImpostaForm has created the columns. The unit computed above is
    // kept all the same, since the fill needs it.
    if (g->cols() != Colonne) return;
    g->setColWidth(0, Larghezza(1.5 * LarghezzaColonna));
    g->setColWidth(Colonne - 1, Larghezza(LarghezzaColonna));
    // Column 12 gives (12 - 1) / 5 = 2, the third box.
    for (int c = 1; c <= Colonne - 2; ++c)
        g->setColWidth(c, Check2[std::size_t((c - 1) / 5)]->isChecked() ? Larghezza(LarghezzaColonna) : 0);
}

void Tabellone::SSTab1_Click(int) {
    // Each tab shows its own controls; nothing else changes.
}

// ---------------------------------------------------------------- the board

bool Tabellone::qualcheRuota() const {
    return std::any_of(Check2.begin(), Check2.end(), [](QCheckBox* c) { return c->isChecked(); });
}

std::array<bool, qn::NumeroRuote + 1> Tabellone::ruoteScelte() const {
    std::array<bool, qn::NumeroRuote + 1> r{};
    // The wheels count from 1 and the boxes from 0; item 0 of the result stays false.
    for (int w = 1; w <= qn::NumeroRuote; ++w) r[std::size_t(w)] = Check2[std::size_t(w - 1)]->isChecked();
    return r;
}

// Returns the wheel whose button is marked, counting from 1, and falls back to the first wheel
// when none is.
int Tabellone::ruotaDettaglio() const {
    for (int k = 0; k < 10; ++k)
        if (Option1[std::size_t(k)]->isChecked()) return k + 1;
    return 1;
}

void Tabellone::impostaTitolo(const QString& testo) {
    setWindowTitle(testo);
}

// Computes the board for the draw on the bar and the ticked wheels, then replaces both tabella_
// and the grid's contents. Without an archive it returns with everything unchanged, including the
// board kept from the last fill.
void Tabellone::RiempiTabellone() {
    auto snap = sessione().archivio();
    if (!snap) return;
    // The board is computed first: a damaged draw leaves the grid as it was.
    qn::TabelloneAnalitico t = qn::CalcolaTabelloneAnalitico(*snap, HScroll1->value(), ruoteScelte());

    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    punti_ = PuntiSchermo(this, Check5->isChecked());
    QFont carattere = g->font();
    carattere.setFamily(QStringLiteral("Small Fonts"));
    carattere.setPointSize(punti_);
    g->setFont(carattere);
    // The table is stored before it is loaded, so the grid and the highlights work from the same
    // cells. Its widths come from LarghezzaColonna, which "Zoom" doubles.
    tabella_ = qn::CelleTabelloneAnalitico(t, LarghezzaColonna);
    CaricaTabella(*g, tabella_);
    // The sort mark keeps a family of its own.
    g->setCellFontName(1, 0, QStringLiteral("Verdana"));
    g->setRedraw(true);
    // Kept for PrimiCinque, which needs the draw this board was made for even if the bar has moved
    // since.
    tabellone_ = std::move(t);
}

// Moving the bar changes the date and the title only; the board keeps its old draw until the next
// "Aggiorna". The test also covers an empty archive, where the bar stands on 1 although there is
// no such draw.
void Tabellone::HScroll1_Change() {
    auto snap = sessione().archivio();
    if (!snap || !snap->contiene(HScroll1->value())) return;
    Label1->setText(qs(qn::DataTrattini(snap->data(HScroll1->value()))));
    impostaTitolo(QStringLiteral("Tabellone Analitico aggiornato all'estrazione n° %1 del %2")
                      .arg(HScroll1->value())
                      .arg(Label1->text()));
}

void Tabellone::MSFlexGrid1_Click(int, int colonna) {
    FlexGrid* g = MSFlexGrid1;
    // Only the delay column sorts. With two heading rows, fewer than three rows means no data, and
    // a table whose row count differs from the grid's could not take the same order.
    if (colonna != 0 || g->rows() < 3 || tabella_.righe != g->rows() || g->TextMatrix(1, 0).isEmpty()) return;
    std::vector<int32_t> ritardi;
    // The delays are compared as numbers, so 9 and 10 sort by value and not by their first
    // character.
    for (int r = 2; r < tabella_.righe; ++r) ritardi.push_back(qn::ValoreNumericoCella(tabella_(r, 0)));
    const QString segno = g->TextMatrix(1, 0);
    // The last character of the heading holds the direction for this click. It is swapped after
    // the sort, so the next click goes the other way.
    const bool decrescente = segno.endsWith(QStringLiteral("»"));
    g->setRedraw(false);
    const std::vector<int> ordine = qn::OrdinaRighe(ritardi, decrescente);
    // The grid and the table take the same order from row 2 on; if only one moved, the highlights
    // would read one row and paint another.
    g->permutaRighe(2, ordine);
    tabella_.permutaRighe(2, ordine);
    g->setTextMatrix(1, 0, segno.left(segno.size() - 1) + (decrescente ? QStringLiteral("«") : QStringLiteral("»")));
    g->setRedraw(true);
}

// Paints one level with its own colour. The caller sets LivelloSincroni first, from 1 to 5,
// because the button is taken at that number less one.
void Tabellone::Vsincroni() {
    const qn::MatriceCelle m = evidenzia_->leggi();
    ProgressBar1->setValue(std::min(ProgressBar1->maximum(), ProgressBar1->value() + m.righe() - 1));
    evidenzia_->dipingi(qn::CelleSincroni(m, LivelloSincroni), Command3[std::size_t(LivelloSincroni - 1)]->colore());
}

// ---------------------------------------------------------------- the update run

void Tabellone::Command7_Click(int indice) {
    // Every command of the row asks for a wheel first, "Chiudi" and the guide button too; the
    // window's frame still closes it.
    if (!qualcheRuota()) {
        MostraMessaggio(this, QStringLiteral("Selezionare almeno una ruota"), QMessageBox::Warning);
        return;
    }
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    if (indice == 2) {
        ApriGuida(this, QStringLiteral("Tabellone analitico"));
        return;
    }
    // The fill comes first and every highlight paints over it. Where two highlights meet in a cell
    // the later colour covers the earlier one, so the order of the blocks below decides what is
    // seen.
    RiempiTabellone();
    int totale = 0;
    for (QCheckBox* c : Check3)
        if (c->isChecked()) totale += MSFlexGrid1->rows() - 1;
    ProgressBar1->setMaximum(std::max(totale, 1));
    ProgressBar1->setValue(0);
    for (int k = 0; k < 5; ++k)
        if (Check3[std::size_t(k)]->isChecked()) {
            impostaTitolo(QStringLiteral("Aggiornamento sincroni"));
            LivelloSincroni = k + 1;
            Vsincroni();
        }
    // Item 0 of each selector is its caption and means that nothing was chosen, so the step is
    // skipped.
    if (Combo1->currentIndex() > 0) {
        impostaTitolo(QStringLiteral("Aggiornamento elementi"));
        ProgressBar1->setMaximum(MSFlexGrid1->rows() - 1);
        ProgressBar1->setValue(0);
        Velemento();
    }
    if (Combo3->currentIndex() > 0) {
        impostaTitolo(QStringLiteral("Aggiornamento formazioni"));
        Vformazione();
    }
    if (Combo2->currentIndex() > 0) {
        impostaTitolo(QStringLiteral("Aggiornamento ") + Combo2->currentText());
        Vritardi();
    }
    if (Combo6->currentIndex() > 0) {
        impostaTitolo(QStringLiteral("Aggiornamento personali"));
        ProgressBar1->setMaximum(MSFlexGrid1->cols() - 2);
        ProgressBar1->setValue(0);
        // Vpersonali does not look at the selector; it paints the numbers this call has just
        // stored.
        PrelevaElementi();
        Vpersonali();
    }
    // This step writes numbers into the table besides painting. Coming last, it keeps the other
    // highlights of this run from matching the numbers it adds.
    if (Check4->isChecked()) {
        impostaTitolo(QStringLiteral("Aggiornamento precedente ritardo ultimi cinque"));
        ProgressBar1->setMaximum(10);
        ProgressBar1->setValue(0);
        PrimiCinque();
    }
    // The bands are counted again so that they refer to the same draw as the board.
    Command9_Click(0);
    ProgressBar1->setValue(0);
    // Puts back the title with draw and date, which the progress texts above have replaced.
    HScroll1_Change();
    SSTab1->setCurrentIndex(1);
}

// Button 0 ticks every wheel and button 1 clears them all.
void Tabellone::Command8_Click(int indice) {
    for (QCheckBox* c : Check2) c->setChecked(indice == 0);
}

void Tabellone::Command5_Click(int indice) {
    for (QCheckBox* c : Check3) c->setChecked(indice == 0);
}

void Tabellone::Command1_Click(int indice) {
    if (indice != 2) return;
    // The list is emptied here because CaricaPersonali adds its entries to those already present.
    Combo6->clear();
    CaricaPersonali();
}

void Tabellone::Check1_Click() { MSFlexGrid1->setShowGrid(Check1->isChecked()); }

// Stores the column unit for the next fill, doubled while the box is ticked: 300 twips become 600.
// The grid on show is not touched.
void Tabellone::Check5_Click() {
    LarghezzaColonna = UnitaColonna(MSFlexGrid1) * (Check5->isChecked() ? 2 : 1);
}

void Tabellone::Command2_Click() {
    bool scelto = false;
    const QFont f = QFontDialog::getFont(&scelto, MSFlexGrid1->font(), this, QStringLiteral("Carattere"));
    if (!scelto) return;
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setFont(f);
    // A heading cell with a font of its own would not follow the grid's, so those of the top row
    // from column 1 on give theirs up. A cancelled dialog returns before any change.
    for (int c = 1; c < g->cols(); ++c) g->resetCellFont(0, c);
    g->setRedraw(true);
}

// ---------------------------------------------------------------- highlights

void Tabellone::Velemento() { evidenzia_->Velemento(); }
void Tabellone::Vformazione() { evidenzia_->Vformazione(); }
void Tabellone::Vritardi() { evidenzia_->Vritardi(); }
void Tabellone::Emax() { evidenzia_->Emax(); }
void Tabellone::Ecentenari() { evidenzia_->Ecentenari(); }
void Tabellone::CaricaPersonali() { evidenzia_->CaricaPersonali(); }
void Tabellone::PrelevaElementi() { evidenzia_->PrelevaElementi(); }
// Reads the selector anew, so the series need not have been painted before. The result is empty on
// item 0, and the session's series numbers are updated as well.
std::vector<int> Tabellone::NumeriDaGiocare() {
    PrelevaElementi();
    return evidenzia_->NumeriSerie;
}
void Tabellone::Vpersonali() { evidenzia_->Vpersonali(); }

// Supplies the highlighter with what it lacks, the draws, and then runs it. Before the first fill
// there is no board to refer to, and nothing happens.
void Tabellone::PrimiCinque() {
    auto snap = sessione().archivio();
    if (!snap || !tabellone_) return;
    // The draw is that of the board on show and not the bar's position, which may have moved since
    // the fill.
    const int32_t estrazione = tabellone_->estrazione;
    // The values are captured by copy because the function stays stored in the highlighter after
    // this call returns.
    evidenzia_->primiCinqueTabellone = [snap, estrazione](const qn::MatriceCelle& m) {
        return qn::PrimiCinqueTabellone(*snap, estrazione, m);
    };
    evidenzia_->PrimiCinque();
}

// ---------------------------------------------------------------- the bands

void Tabellone::mostraFasce() {
    // Writes fasce_ into the boxes, bars and labels. The signals are blocked because a changed bar
    // would otherwise call HScroll2_Change, which comes back here.
    const auto didascalie = qn::DidascalieFasce(fasce_);
    for (int k = 0; k < 5; ++k) {
        const QSignalBlocker b1(Check6[std::size_t(k)]);
        const QSignalBlocker b2(HScroll2[std::size_t(k)]);
        Check6[std::size_t(k)]->setChecked(qn::FasciaSpuntata(fasce_, k));
        HScroll2[std::size_t(k)]->setValue(fasce_.limite[std::size_t(k)]);
        HScroll2[std::size_t(k)]->setEnabled(qn::LimiteAttivo(fasce_, k));
    }
    for (int k = 0; k < 6; ++k) Label2[std::size_t(k)]->setText(qs(didascalie[std::size_t(k)]));
}

// Makes the limits on show the ones the counts and the detail work with.
void Tabellone::ImpostaValCol() { LimitiFasce = fasce_; }

void Tabellone::preparaTabellaFasce() {
    FlexGrid* g = MSFlexGrid2;
    // Shapes the table for the bands now active: a heading row and ten wheels give 11 rows, and
    // the bands get one column each after the wheel names. It has to run again whenever their
    // number changes.
    const int n = fasce_.attive;
    g->setRedraw(false);
    g->setRows(11);
    g->setCols(n + 1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->Clear();
    g->setColWidth(0, px(500));
    g->setColAlignment(0, Qt::AlignCenter);
    for (int k = 1; k <= n; ++k) {
        g->setColAlignment(k, Qt::AlignCenter);
        g->setColWidth(k, px(1250));
        g->setCellFontSize(0, k, 8);
        g->setTextMatrix(0, k, Label2[std::size_t(k - 1)]->text());
    }
    // Three bands take 500 + 1250 x 3 = 4250 twips, with four pixels added. The same four are
    // taken off again below, before the height is shared among the 11 rows.
    g->resize(px(500 + 1250 * n) + 4, Frame8->height());
    const int altezza = std::max(1, (g->height() - 4) / 11);
    for (int r = 0; r < 11; ++r) g->setRowHeight(r, altezza);
    g->setRedraw(true);
}

// Draws the headings and the empty body of the detail for the bands in LimitiFasce, which may
// differ from those the controls show. CaricaDati fills the body afterwards.
void Tabellone::telaioDettaglio(bool larghezzaFissa) {
    FlexGrid* g = MSFlexGrid3;
    const int n = LimitiFasce.attive;
    const auto didascalie = qn::DidascalieFasce(LimitiFasce);
    g->Clear();
    g->setRedraw(false);
    g->setRows(8);
    // Five positions for each band after the row numbers: three bands make 16 columns.
    g->setCols(5 * n + 1);
    g->setFixedRows(2);
    g->setFixedCols(1);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    // A fifth of 1850 twips, that is 370 for each position.
    const int colonna = qRound((1250 + 600) / 5.0);
    const QColor luce = palette().color(QPalette::Midlight);
    const QColor rilievo = palette().color(QPalette::Light);
    for (int j = 1; j <= 5 * n; ++j) {
        // Column 7 gives band (7 - 1) / 5 = 1, the second, and position 6 % 5 = 1, headed "II".
        const int b = (j - 1) / 5;
        g->setColWidth(j, px(colonna));
        g->setColAlignment(j, Qt::AlignCenter);
        g->setTextMatrix(1, j, Posizioni[(j - 1) % 5]);
        // The caption is repeated over the five columns of its band so that the merged top row can
        // show it as one heading.
        g->setTextMatrix(0, j, qs(didascalie[std::size_t(b)]));
        // The shade alternates from band to band, to tell the groups of five apart.
        for (int r = 2; r < g->rows(); ++r) g->setCellBackColor(r, j, b % 2 == 0 ? luce : rilievo);
    }
    g->setColWidth(0, px(500));
    g->setColAlignment(0, Qt::AlignCenter);
    for (int r = 2; r < 8; ++r) g->setTextMatrix(r, 0, QString::number(r - 1));
    // For three bands the second form gives 370 x 5 x 3 + 800 = 6350 twips.
    const int larghezza = larghezzaFissa ? px(9000) : px(colonna * 5 * n + 500 + 300);
    g->resize(larghezza, 12 * std::max(g->rowHeight(0), 1));
    g->setRedraw(true);
}

void Tabellone::AggiornaGraficaFasce() {
    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    // This removes the counts along with the headings, and only the names and headings are written
    // back. The empty cells tell Option1_Click that a new count is due.
    g->Clear();
    for (int w = 1; w <= qn::NumeroRuote; ++w) g->setTextMatrix(w, 0, qs(qn::NomiRuoteStandard()[std::size_t(w)]));
    const auto didascalie = qn::DidascalieFasce(fasce_);
    for (int k = 1; k < g->cols(); ++k) {
        g->setCellFontSize(0, k, 8);
        g->setTextMatrix(0, k, qs(didascalie[std::size_t(k - 1)]));
    }
    g->setRedraw(true);
    // The frame below is redrawn from LimitiFasce, while the headings above come from fasce_;
    // callers that want both to agree run ImpostaValCol first.
    telaioDettaglio(false);
}

// Counts the bands in LimitiFasce at the draw on the bar and writes the result from cell 1, 1 on,
// past the names and headings. Without an archive the table stays as it is.
void Tabellone::CalcolaFasce() {
    auto snap = sessione().archivio();
    if (!snap) return;
    ProgressBar1->setMaximum(10);
    ProgressBar1->setValue(0);
    const qn::ConteggiFasce c = qn::ContaFasce(*snap, HScroll1->value(), LimitiFasce);
    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    // The table may have been shaped for another number of bands, so the count is held to the
    // columns it has.
    const int fasce = std::min(LimitiFasce.attive, g->cols() - 1);
    for (int k = 1; k <= fasce; ++k) g->setColAlignment(k, Qt::AlignCenter);
    CaricaCelle(*g, qn::CelleConteggiFasce(c, fasce), 1, 1);
    g->setRedraw(true);
}

// Fills the detail of one wheel, numbered from 1, for the bands in LimitiFasce. telaioDettaglio
// must have prepared the columns and the two heading rows for the same bands.
void Tabellone::CaricaDati(int ruota) {
    auto snap = sessione().archivio();
    if (!snap || ruota < 1 || ruota > qn::NumeroRuote) return;
    const qn::DettaglioFasce d = qn::DettaglioFasceRuota(qn::TabelloneLotto(*snap, HScroll1->value(), ruota), LimitiFasce);
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    // The number of rows depends on the wheel's data and replaces the eight the frame starts with.
    g->setRows(d.righe());
    // The headings are the frame's (telaioDettaglio), for the same bands.
    CaricaCelle(*g, qn::CelleDettaglioFasce(d, LimitiFasce, ColoreDaQt(palette().color(QPalette::Midlight)),
                                            ColoreDaQt(palette().color(QPalette::Light))), 2, 0);
    g->resize(g->colWidth(1) * g->cols() + px(798), 12 * std::max(g->rowHeight(0), 1));
    g->setRedraw(true);
}

void Tabellone::Check6_Click(int indice, bool spuntata) {
    const qn::LimitiFasce nuove = qn::CambiaFascia(fasce_, indice, spuntata);
    if (nuove == fasce_) {
        // A change that would break the run of bands: the box goes back, and the bands
        // shown, counted or not, stay as they are.
        mostraFasce();
        return;
    }
    fasce_ = nuove;
    mostraFasce();
    // The detail is hidden while both tables are rebuilt, so the steps in between are not seen.
    MSFlexGrid3->hide();
    // The number of bands may have changed, so the columns are made anew before
    // AggiornaGraficaFasce writes a heading into each. No count is run here; the cells stay empty
    // until "Aggiorna Fasce".
    preparaTabellaFasce();
    ImpostaValCol();
    AggiornaGraficaFasce();
    MSFlexGrid3->show();
}

void Tabellone::HScroll2_Change(int indice, int valore) {
    // The engine decides which limits result from the move, and mostraFasce then sets the bars to
    // them. LimitiFasce is left alone, so the new limits do not count until ImpostaValCol runs.
    fasce_ = qn::MuoviLimite(fasce_, indice, valore);
    mostraFasce();
    AggiornaGraficaFasce();
}

void Tabellone::Option1_Click(int indice) {
    MSFlexGrid3->hide();
    // An empty first cell means that the bands have changed since the last count, or that none was
    // made; the user is then asked to update them instead of being shown a detail that does not
    // match.
    if (MSFlexGrid2->rows() > 1 && MSFlexGrid2->cols() > 1 && !MSFlexGrid2->TextMatrix(1, 1).isEmpty()) {
        ImpostaValCol();
        // The frame is built before the data, because CaricaDati writes below its headings.
        telaioDettaglio(true);
        CaricaDati(indice + 1);
    } else {
        MostraMessaggio(this, QStringLiteral("Aggiornare Fasce"), QMessageBox::Warning);
    }
    MSFlexGrid3->show();
}

void Tabellone::Command9_Click(int indice) {
    if (indice == 1) {
        ApriGuida(this, QStringLiteral("Fasce ritardi"));
        return;
    }
    // The full update: limits taken over, headings redrawn, wheels counted, detail loaded. The
    // copy comes first since the later steps read it, and the redraw precedes the count because it
    // clears the table.
    MSFlexGrid3->hide();
    ImpostaValCol();
    AggiornaGraficaFasce();
    CalcolaFasce();
    CaricaDati(ruotaDettaglio());
    MSFlexGrid3->show();
}

}  // namespace qnui
