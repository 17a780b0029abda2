/*
 * Builds and runs a four-page window that computes statistics for the numbers 1 to 90, shows them
 * in a sortable grid and turns them into a ranking that can be stored as predictions.
 * Command7_Click(0) has Distribuzione fill valori_ for the end of the current range, and
 * VisualizzaDati then loads the grid through tabellaValori. Ponderazione and Automatica read the
 * same valori_ with the choices gathered by opzioniGraduatoria, so statistics have to exist before
 * either runs. ordine_, RuotaVisualizzata and colonnaOrdinata_ describe what the grid shows, while
 * GrigliaVuota and DaRicalcolare tell whether it holds values and whether they must be computed
 * again. The constructor creates the controls; primaApertura fills them and starts the first
 * computation.
 */
#include "ui/predictions/AnalisiElementi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/app/Sessione.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


void Avviso(QWidget* w, const QString& testo) { MostraMessaggio(w, testo, QMessageBox::Warning); }

// MSFlexGrid1_Click uses this less one, 92, as the last row to reload when there are values to
// sort.
constexpr int RigheGriglia = 93;
// Column 0 cannot be sorted; a column c from 1 to 12 belongs to parameter c - 1.
constexpr int ColonneGriglia = 13;

// The style hint makes Qt fall back on another sans serif face where Verdana is not installed. The
// size is fractional so that 8.25 points is kept.
QFont Verdana(double punti) {
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punti);
    return f;
}

// Captions of the Check3 boxes, in parameter order: entry k must describe the parameter that
// Check3[k] switches on. They are decoded with fromUtf8, which the accented letter needs.
const std::array<const char*, qn::NumeroParametri> TestiParametri = {
    "[Ri]  Ritardo", "[AS]  Aspettabilità Sortite ", "AL", "AN", "AP", "AD", "AW", "AB", "AH",
    "[AMI] Asp. Media Stat. Integrali", "[AMT] Asp. Media Stat. Teoriche", "[AM] Aspettabilità Media Totale"};

}  // namespace

// Called in the constructor's initialiser list, before the base class exists, so it must not touch
// members of the window.
QString AnalisiElementi::Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Per elaborare una previsione: impostare prima i parametri di ricerca attraverso "
                          "<Impostazioni ricerca> , successivamente impostare gli altri parametri ") +
           QStringLiteral("ruota,statistiche, calibrazioni, etc.. in base quindi alle vostre preferenze ( per capire "
                          "il significato delle statistiche si consiglia di leggere la guida in linea alla voce "
                          "<statistica> ) ") +
           QStringLiteral("cliccare quindi sul tasto <Aggiorna>. Una volta aggiornate le statistiche si procede con "
                          "l'elaborazione vera e propria cliccando sul tasto <Elabora>. La previsione può essere "
                          "salvata in archivio") +
           QStringLiteral(" previsioni in diversi modi per poi essere sottoposta ad un eventuale spoglio : si puo "
                          "elaborare una singola ruota  e poi cliccare sul tasto <salva> oppure in alternativa, alla "
                          "voce <ruota> selezionare la voce <automatica> ") +
           QStringLiteral(" prima di cliccare sul tasto <Elabora> in modo tale da salvare la previsione ruota per "
                          "ruota, in modo appunto immediato e automatico direttamente in archivio previsioni");
}

// The order matters: the four page builders create the controls, and nomina and collega then use
// their pointers. Lists, weights and the grid's contents are filled later, by ImpostaGrid at the
// first opening.
AnalisiElementi::AnalisiElementi(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuAnalisiElementi"), Descrizione()) {
    intitola(QStringLiteral("AnalisiElementi"), QStringLiteral("Gestione e Analisi Previsioni"));
    // The tabs in Verdana; the pages' controls keep the window's font.
    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(Verdana(8.25));
    Frame13 = new QFrame;
    Frame6 = new QFrame;
    Frame8 = new QFrame;
    Frame12 = new QFrame;
    for (QFrame* pagina : {Frame13, Frame6, Frame8, Frame12}) pagina->setFont(font());
    SSTab1->addTab(Frame13, QStringLiteral("Impostazioni"));
    SSTab1->addTab(Frame6, QStringLiteral("Statistiche"));
    SSTab1->addTab(Frame8, QStringLiteral("Analisi e Previsione"));
    SSTab1->addTab(Frame12, QStringLiteral("Archivio Previsioni"));
    costruisciImpostazioni();
    costruisciStatistiche();
    costruisciAnalisi();
    costruisciArchivio();
    nomina();
    collega();
    // Label2 to Label4 are created by costruisciImpostazioni, so this call has to follow the page
    // builders.
    mostraIntervalloIn(Label2, Label3, Label4);
    // A second archive check cannot start while one runs.
    aggiungiComando(Command12);
    // ordine_ holds the number shown at each position of the grid, a permutation of 1 to 90. It
    // starts in numeric order, so ordine_[0] is 1.
    for (int i = 0; i < 90; ++i) ordine_[i] = i + 1;
    // Weights are percentages; 100 for each parameter matches what ImpostaGrid later shows in the
    // weight boxes.
    PesiParametri.fill(100);
}

AnalisiElementi::~AnalisiElementi() = default;

// The controls' design names, page by page.
void AnalisiElementi::nomina() {
    Nomina(SSTab1, "SSTab1");
    Nomina(Frame13, "Frame13");
    Nomina(Frame6, "Frame6");
    Nomina(Frame8, "Frame8");
    Nomina(Frame12, "Frame12");
    // For controls held in arrays the last argument passes the element's index along with the
    // shared name.
    for (int i = 0; i < 3; ++i) Nomina(Command7[i], "Command7", i);
    Nomina(Frame4, "Frame4");
    Nomina(Check1, "Check1");
    Nomina(Command2, "Command2");
    Nomina(Frame2, "Frame2");
    for (int k = 0; k < qn::NumeroParametri; ++k) Nomina(Check3[k], "Check3", k);
    for (int i = 0; i < 2; ++i) Nomina(Command1[i], "Command1", i);
    Nomina(Frame7, "Frame7");
    Nomina(Label2, "Label2");
    Nomina(Label3, "Label3");
    Nomina(Label4, "Label4");

    Nomina(Frame1, "Frame1", 0);
    for (int i = 0; i < qn::RuotaTutte; ++i) Nomina(Option1[i], "Option1", i);
    for (int i = 0; i < 2; ++i) Nomina(Command10[i], "Command10", i);

    Nomina(Command3, "Command3");
    Nomina(Frame5, "Frame5");
    Nomina(Frame19, "Frame19");
    Nomina(Combo3, "Combo3");
    Nomina(Frame16, "Frame16");
    Nomina(Command6, "Command6");
    Nomina(Frame17, "Frame17");
    Nomina(Combo4, "Combo4");
    Nomina(Label7, "Label7");
    Nomina(Check4, "Check4");
    Nomina(Frame11, "Frame11");
    for (int k = 0; k < qn::NumeroParametri; ++k) Nomina(Combo2[k], "Combo2", k);
    Nomina(Command5, "Command5");
    Nomina(Command4, "Command4");
    Nomina(Frame10, "Frame10");
    Nomina(FlatScrollBar1, "FlatScrollBar1");
    Nomina(Label6, "Label6");
    for (int i = 0; i < 3; ++i) Nomina(Option2[i], "Option2", i);
    Nomina(Check2, "Check2");
    Nomina(Frame3, "Frame3");
    Nomina(Frame9, "Frame9");
    for (int i = 0; i < 5; ++i) {
        Nomina(Label1[i], "Label1", i);
        Nomina(Label5[i], "Label5", i);
    }

    Nomina(Frame14, "Frame14");
    Nomina(Frame18, "Frame18");
    Nomina(Frame15, "Frame15");
    Nomina(Command11, "Command11");
    Nomina(Command12, "Command12");
    for (int i = 0; i < 2; ++i) Nomina(Command9[i], "Command9", i);
    for (int i = 0; i < 4; ++i) Nomina(Command8[i], "Command8", i);
    for (int i = 0; i < 2; ++i) Nomina(flat1[i], "flat1", i);
    Nomina(Label8, "Label8");
    Nomina(Label9, "Label9");
}

// This page is placed by Qt layouts, unlike the statistics page, whose positions are computed in
// AggiustaScreen.
void AnalisiElementi::costruisciImpostazioni() {
    auto* g = new QGridLayout(Frame13);
    Frame2 = new QGroupBox(QStringLiteral("Parametri "), Frame13);
    auto* gp = new QGridLayout(Frame2);
    for (int k = 0; k < qn::NumeroParametri; ++k) {
        Check3[k] = new QCheckBox(QString::fromUtf8(TestiParametri[k]), Frame2);
        // With every box ticked, the update that primaApertura starts passes the check in
        // Command7_Click for at least one parameter.
        Check3[k]->setChecked(true);
        // Fills column by column, six boxes to a column: k = 5 goes to row 5 of column 0, k = 7 to
        // row 1 of column 1. Row 6 stays free for the two buttons below.
        gp->addWidget(Check3[k], k % 6, k / 6);
    }
    Command1[0] = new QPushButton(QStringLiteral("Tutti"), Frame2);
    Command1[1] = new QPushButton(QStringLiteral("Nessuno"), Frame2);
    gp->addWidget(Command1[0], 6, 0);
    gp->addWidget(Command1[1], 6, 1);

    Frame4 = new QGroupBox(QStringLiteral("Tabella :"), Frame13);
    auto* gt = new QHBoxLayout(Frame4);
    Check1 = new QCheckBox(QStringLiteral("Griglia"), Frame4);
    Check1->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("Carattere"), Frame4);
    gt->addWidget(Check1);
    gt->addWidget(Command2);

    Frame7 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), Frame13);
    auto* gr = new QVBoxLayout(Frame7);
    Label2 = new QLabel(QStringLiteral("Inizio "), Frame7);
    Label3 = new QLabel(QStringLiteral("Fine "), Frame7);
    Label4 = new QLabel(Frame7);
    gr->addWidget(Label2);
    gr->addWidget(Label3);
    gr->addWidget(Label4);

    Command7[0] = new QPushButton(QStringLiteral("Aggiorna"), Frame13);
    Command7[0]->setToolTip(QStringLiteral("Aggiorna Statistiche"));
    Command7[1] = new QPushButton(QStringLiteral("Chiudi"), Frame13);
    Command7[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command7[2] = new QPushButton(Frame13);
    ImpostaAiuto(Command7[2], QStringLiteral("Guida In Linea"));
    auto* pulsanti = new QHBoxLayout;
    for (auto* b : Command7) {
        b->setMinimumSize(px(1300), px(500));
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();

    // Spans two rows so that it stands beside Frame4 and Frame7, which are stacked in column 1.
    g->addWidget(Frame2, 0, 0, 2, 1);
    g->addWidget(Frame4, 0, 1);
    g->addWidget(Frame7, 1, 1);
    g->addLayout(pulsanti, 2, 0, 1, 2);
    // The empty row 3 and column 2 take up the spare space, which keeps the groups together at the
    // top left when the page grows.
    g->setRowStretch(3, 1);
    g->setColumnStretch(2, 1);
}

// The page has no layout: ImpostaGrid positions the grid, and AggiustaScreen sizes it and places
// the wheel group and the close button beside it.
void AnalisiElementi::costruisciStatistiche() {
    MSFlexGrid1 = new FlexGrid(Frame6);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(Verdana(8.25));
    Frame1 = new QGroupBox(QStringLiteral("Ruota :"), Frame6);
    auto* v = new QVBoxLayout(Frame1);
    for (int i = 0; i < qn::RuotaTutte; ++i) {
        // The names are indexed from 1 and the buttons from 0, the same offset that Option1_Click
        // applies to get the wheel.
        Option1[i] = new QRadioButton(qs(qn::NomiRuoteEstesi()[i + 1]), Frame1);
        v->addWidget(Option1[i]);
    }
    // Set before collega connects the buttons, so this first choice does not run Option1_Click.
    Option1[0]->setChecked(true);
    // With no layout on the page to size the group, it takes its natural size here; AggiustaScreen
    // reads its height to place the button under it.
    Frame1->adjustSize();
    Command10[1] = new QPushButton(QStringLiteral("Chiudi"), Frame6);
    Command10[1]->setMinimumSize(px(1300), px(500));
    Command10[1]->adjustSize();
}

// Settings and weights go on the left, the ranking and the numbers of the next draw on the right.
// The combo boxes stay empty until ImpostaGrid fills them.
void AnalisiElementi::costruisciAnalisi() {
    auto* h = new QHBoxLayout(Frame8);
    Frame5 = new QGroupBox(QStringLiteral("Impostazioni"), Frame8);
    auto* colonne = new QHBoxLayout(Frame5);
    auto* v = new QVBoxLayout;
    colonne->addLayout(v);

    Frame19 = new QGroupBox(QStringLiteral("Ruota"), Frame5);
    Combo3 = new QComboBox(Frame19);
    (new QHBoxLayout(Frame19))->addWidget(Combo3);
    v->addWidget(Frame19);

    Frame10 = new QGroupBox(QStringLiteral("Imposta Valori :"), Frame5);
    auto* hv = new QHBoxLayout(Frame10);
    FlatScrollBar1 = new QScrollBar(Qt::Horizontal, Frame10);
    // Scroll bars work in whole numbers, so the threshold is held in thousandths: position 500
    // means 0.500. opzioniGraduatoria passes the position on as it is.
    FlatScrollBar1->setRange(0, 1000);
    FlatScrollBar1->setMinimumWidth(px(2000));
    Label6 = new QLabel(QStringLiteral(">=0.500"), Frame10);
    // Reserves the width of a full threshold text, so that the row does not shift while the bar is
    // moved.
    Label6->setMinimumWidth(Label6->fontMetrics().horizontalAdvance(QStringLiteral(">= 0,000 ")));
    hv->addWidget(FlatScrollBar1, 1);
    hv->addWidget(Label6);
    v->addWidget(Frame10);

    // The order is tied to opzioniGraduatoria, which takes button 0 as parameters, button 1 as
    // values and anything else as both.
    const std::array<QString, 3> modi = {QStringLiteral("Analizza per Parametri"), QStringLiteral("Analizza per Valori"),
                                         QStringLiteral("Analizza per Parametri e Valori")};
    for (int i = 0; i < 3; ++i) {
        Option2[i] = new QRadioButton(modi[i], Frame5);
        v->addWidget(Option2[i]);
    }
    Option2[2]->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Considera Parametri per Tutte"), Frame5);
    Check2->setChecked(true);
    v->addWidget(Check2);
    // Left unticked, so the weights have no part in the ranking options until the user asks for
    // them.
    Check4 = new QCheckBox(QStringLiteral("Applica Ponderazione"), Frame5);
    v->addWidget(Check4);

    Frame11 = new QGroupBox(QStringLiteral("Pondera i Parametri :"), Frame5);
    MSFlexGrid2 = new FlexGrid(Frame11);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // ImpostaGrid makes this grid tall enough for all its rows. Scrolling would also break the
    // alignment with the weight boxes beside it, which do not move.
    MSFlexGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Combo2[k] holds the weight of parameter k. ImpostaGrid places these boxes by coordinates,
    // since Frame11 has no layout.
    for (int k = 0; k < qn::NumeroParametri; ++k) Combo2[k] = new QComboBox(Frame11);
    Command5 = new QPushButton(QStringLiteral("Predefiniti"), Frame11);
    Command4 = new QPushButton(QStringLiteral("Applica"), Frame11);

    Frame16 = new QGroupBox(QStringLiteral("Salva Previsione :"), Frame5);
    auto* hs = new QHBoxLayout(Frame16);
    Command6 = new QPushButton(QStringLiteral("Salva"), Frame16);
    Command6->setToolTip(QStringLiteral("Salva Previsione in Archivio Previsioni"));
    Frame17 = new QGroupBox(QStringLiteral("Estrai solo i primi:"), Frame16);
    auto* hn = new QHBoxLayout(Frame17);
    Combo4 = new QComboBox(Frame17);
    Label7 = new QLabel(QStringLiteral("Elementi"), Frame17);
    hn->addWidget(Combo4);
    hn->addWidget(Label7);
    hs->addWidget(Command6);
    hs->addWidget(Frame17);
    v->addWidget(Frame16);

    Command10[0] = new QPushButton(QStringLiteral("Chiudi"), Frame5);
    v->addWidget(Command10[0]);
    v->addStretch();
    auto* pesi = new QVBoxLayout;
    pesi->addWidget(Frame11);
    pesi->addStretch();
    colonne->addLayout(pesi);

    auto* destra = new QVBoxLayout;
    Command3 = new QPushButton(QStringLiteral("Elabora"), Frame8);
    Command3->setToolTip(QStringLiteral("Elabora la Previsione"));
    Command3->setMinimumSize(px(1300), px(500));
    destra->addWidget(Command3, 0, Qt::AlignLeft);
    Frame3 = new QGroupBox(QStringLiteral("Previsone per la ruota di :"), Frame8);
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    // Every number of one score shares a line: a long one scrolls inside the list.
    RigheScorrevoli(List1);
    (new QVBoxLayout(Frame3))->addWidget(List1);
    destra->addWidget(Frame3, 1);
    Frame9 = new QGroupBox(Frame8);
    auto* gl = new QGridLayout(Frame9);
    const std::array<QString, 5> romani = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                           QStringLiteral("IV"), QStringLiteral("V")};
    for (int i = 0; i < 5; ++i) {
        Label5[i] = new QLabel(romani[i], Frame9);
        Label1[i] = new QLabel(QStringLiteral("90"), Frame9);
        // ImpostaGrid clears these labels, so a width of three digits is reserved to let an empty
        // one keep its place.
        Label1[i]->setMinimumWidth(Label1[i]->fontMetrics().horizontalAdvance(QStringLiteral("000")));
        Label5[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setAlignment(Qt::AlignCenter);
        gl->addWidget(Label5[i], 0, i);
        gl->addWidget(Label1[i], 1, i);
    }
    destra->addWidget(Frame9);
    h->addWidget(Frame5);
    h->addLayout(destra, 1);
}

// Needs every control to exist already. Direct calls such as connect(Combo1, ...) and
// installEventFilter would otherwise work on pointers that are not set.
void AnalisiElementi::collega() {
    // Wraps a handler so that it runs inside Protetto. The wrapper takes no arguments, so the bool
    // of clicked and the int of currentIndexChanged are dropped.
    auto su = [this](auto f) { return [this, f] { Protetto(this, f); }; };
    connect(Command7[0], &QPushButton::clicked, this, su([this] { Command7_Click(0); }));
    connect(Command7[1], &QPushButton::clicked, this, su([this] { Command7_Click(1); }));
    connect(Command7[2], &QPushButton::clicked, this, su([this] { Command7_Click(2); }));
    connect(Check1, &QCheckBox::clicked, this, su([this] { Check1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, su([this] { Command2_Click(); }));
    connect(Command1[0], &QPushButton::clicked, this, su([this] { Command1_Click(0); }));
    connect(Command1[1], &QPushButton::clicked, this, su([this] { Command1_Click(1); }));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { SSTab1_Click(t); });
    for (int i = 0; i < qn::RuotaTutte; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool si) {
            // Choosing a wheel toggles two buttons, the old one off and the new one on. Reacting
            // to the second alone redraws the grid once.
            if (si) Protetto(this, [&] { Option1_Click(i); });
        });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    connect(Command10[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command10[1], &QPushButton::clicked, this, [this] { chiudiFinestra(); });

    connect(Command3, &QPushButton::clicked, this, su([this] { Command3_Click(); }));
    connect(Command4, &QPushButton::clicked, this, su([this] { Command4_Click(); }));
    connect(Command5, &QPushButton::clicked, this, su([this] { Command5_Click(); }));
    // currentIndexChanged also fires when code changes the selection. Automatica relies on that,
    // and ImpostaGrid blocks it while it fills the box.
    connect(Combo3, &QComboBox::currentIndexChanged, this, su([this] { Combo3_Click(); }));
    // Moving the bar changes the text alone; the ranking reads the new threshold at the next click
    // on "Elabora".
    connect(FlatScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        Label6->setText(QStringLiteral(">= ") + qs(qn::TestoSoglia(v)));
    });
    connect(Command6, &QPushButton::clicked, this, su([this] { Command6_Click(); }));
    // eventFilter treats these three widgets: typing in the weight list, moves and resizes of
    // List2, and resizes of the tabs.
    MSFlexGrid2->installEventFilter(this);
    List2->installEventFilter(this);
    SSTab1->installEventFilter(this);

    connect(Combo1, &QComboBox::currentIndexChanged, this, su([this] { Combo1_Click(); }));
    connect(List3, &QListWidget::itemClicked, this, su([this] { List3_Click(); }));
    connect(Command11, &QPushButton::clicked, this, su([this] { Command11_Click(); }));
    connect(Command12, &QPushButton::clicked, this, su([this] { Command12_Click(); }));
    for (int i = 0; i < 2; ++i) {
        connect(Command9[i], &QPushButton::clicked, this, su([this, i] { Command9_Click(i); }));
        connect(flat1[i], &QPushButton::clicked, this, su([this, i] { flat1_Click(i); }));
    }
    for (int i = 0; i < 4; ++i) connect(Command8[i], &QPushButton::clicked, this, su([this, i] { Command8_Click(i); }));
    connect(scroll1, &QScrollBar::valueChanged, this, su([this] { scroll1_Change(); }));

    // Every time the user comes back to the window from another one, the archive list
    // is read again.
    connect(principale()->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // Qt sends null when no subwindow is active any more. attiva_ then keeps its value, so
        // returning straight to this window does not count as coming from another one.
        if (!s) return;
        const bool mia = FinestraDi(s) == this;
        // Reads the list on the change from inactive to active, not on repeated activations.
        // apertura_ holds this back until primaApertura has loaded the archive page.
        if (mia && !attiva_ && apertura_) Protetto(this, [this] { Command11_Click(); });
        attiva_ = mia;
    });
}

// Key presses on MSFlexGrid2 are consumed here. The resize and move cases do their work and let
// the event go on to the base class, so the widget still receives it.
bool AnalisiElementi::eventFilter(QObject* o, QEvent* e) {
    // The check views follow the prediction list they lie over.
    if (o == List2 && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) posizionaPannelli();
    // The ranking grid ends 1000 twips above the tabs, whatever sizes them: the window's own
    // layout, or its frame cutting them to the part in sight.
    if (o == SSTab1 && e->type() == QEvent::Resize) Protetto(this, [this] { altezzaGriglia(); });
    // The weight list takes digits typed into its current cell, nothing else.
    if (o == MSFlexGrid2 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() == 1 && t[0].isDigit()) {
            const int r = MSFlexGrid2->row(), c = MSFlexGrid2->col();
            // The digit is added at the end of the cell's text. PesiParametri is not changed here;
            // it takes its values from the Combo2 boxes in Command4_Click.
            MSFlexGrid2->setTextMatrix(r, c, MSFlexGrid2->TextMatrix(r, c) + t);
        }
        // Arrow keys, Tab and Backspace are consumed as well, so the keyboard neither moves the
        // current cell nor deletes text.
        return true;
    }
    return FinestraFiglia::eventFilter(o, e);
}

// State is cleared first because the steps after it test it. The controls are filled before the
// range and the archive are read, and apertura_ is raised once both are in place. The computation
// comes last, as it needs the range, the ticked parameters and the chosen wheel.
void AnalisiElementi::primaApertura() {
    AzzeraVariabiliInterne();
    massimizza();
    ImpostaGrid();
    prelevaIntervallo();
    CaricaArchivio();
    SSTab1->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when tab 0 is already the current one.
    SSTab1_Click(0);
    PrevisioneAutomatica = false;
    apertura_ = true;
    attiva_ = true;
    AggiustaScreen();
    // On success this moves the window on to the statistics page. With fewer than 18 draws in the
    // range it warns and the settings page stays in front.
    Protetto(this, [this] { Command7_Click(0); });
}

// ---- frame ------------------------------------------------------------------------------

void AnalisiElementi::ImpostaGrid() {
    // Each step on its own: one that fails leaves its controls as designed.
    Protetto(this, [this] {
        const QScreen* schermo = screen();
        // Without a screen the width counts as 1024 and dpi96 is false, so the grid keeps the 8.25
        // points set when it was built.
        const int larghezza = schermo ? schermo->geometry().width() : 1024;
        const bool dpi96 = schermo && std::lround(schermo->logicalDotsPerInch()) == 96;
        QFont f = MSFlexGrid1->font();
        // A screen narrower than 1024 pixels takes 7 points whatever its density; otherwise 96 dpi
        // takes 8, and other densities keep the present size.
        if (larghezza < 1024) f.setPointSizeF(7);
        else if (dpi96) f.setPointSizeF(8);
        MSFlexGrid1->setFont(f);
    });
    Protetto(this, [this] {
        for (auto* l : Label1) l->clear();
        FlatScrollBar1->setValue(500);
        // Written here too, because setValue emits no signal when the bar already stands at 500.
        Label6->setText(QStringLiteral(">= ") + qs(qn::TestoSoglia(500)));
    });
    Protetto(this, [this] {
        // Clearing and filling the boxes would run their handlers on half-filled lists. Both
        // handlers are called once, after this step, when the selections are final.
        const QSignalBlocker b1(Combo1), b3(Combo3);
        Combo1->clear();
        Combo3->clear();
        Combo4->clear();
        for (int w = 1; w <= qn::RuotaTutte; ++w) {
            Combo1->addItem(qs(qn::NomiRuoteEstesi()[w]));
            Combo3->addItem(qs(qn::NomiRuoteEstesi()[w]));
        }
        // Must stay the last entry: Command3_Click and Combo3_Click recognise the automatic run by
        // its index, count() - 1.
        Combo3->addItem(QStringLiteral("Automatica"));
        Combo1->addItem(QStringLiteral("Archivio"));
        for (int n = 1; n <= 90; ++n) Combo4->addItem(QString::number(n));
        Combo1->setCurrentIndex(qn::FiltroArchivio);
        Combo3->setCurrentIndex(0);
        // Entry n sits at index n - 1, so index 4 selects the first 5 elements.
        Combo4->setCurrentIndex(4);
    });
    Combo1_Click();
    Combo3_Click();
    Protetto(this, [this] {
        for (auto* c : Combo2) {
            const QSignalBlocker b(c);
            c->clear();
            // Starts at 0 so that index and percentage agree: index 35 reads "35 %".
            // Command4_Click stores the index directly as the weight.
            for (int i = 0; i <= 100; ++i) c->addItem(QString::number(i) + QStringLiteral(" %"));
            c->setCurrentIndex(100);
        }
    });
    Protetto(this, [this] {
        FlexGrid* g = MSFlexGrid2;
        g->setRedraw(false);
        g->setRows(qn::NumeroParametri);
        g->setCols(1);
        g->setFixedRows(0);
        g->setFixedCols(0);
        // The row is as high as a weight box plus a margin. The box loses the same margin when it
        // is placed, so it comes out at about its natural height.
        const int riga = Combo2[0]->sizeHint().height() + px(50);
        int altezza = 0;
        for (int r = 0; r < qn::NumeroParametri; ++r) {
            // Reset together with the boxes above, so the weights in force and those displayed
            // agree.
            PesiParametri[r] = 100;
            g->setRowHeight(r, riga);
            altezza += riga;
            g->setTextMatrix(r, 0, QString::fromLatin1(qn::NomiParametri[r]));
            g->setCellFontSize(r, 0, 8);
        }
        g->setColAlignment(0, Qt::AlignCenter);
        g->setColWidth(0, px(700));
        // The list of names stands level with the weight boxes, one row beside each.
        const int cornice = g->frameWidth();
        const int alto = px(400);
        // The grid's frame lies inside its geometry. Moving the grid up by the frame's width puts
        // the first row exactly at alto, where the first weight box's row begins.
        g->setGeometry(px(100), alto - cornice, px(700) + 2 * cornice, altezza + 2 * cornice);
        const int x = g->x() + g->width() + px(60);
        const int larghezza = std::max(Combo2[0]->sizeHint().width(), px(1300));
        // Each box follows its parameter's row: with rows of 30 pixels, row 3 begins 90 pixels
        // below alto. px(25) is left free above the box and about as much below.
        for (int r = 0; r < qn::NumeroParametri; ++r)
            Combo2[r]->setGeometry(x, alto + r * riga + px(25), larghezza, riga - px(50));
        const int sotto = alto + altezza + px(100);
        Command5->setGeometry(g->x(), sotto, Command5->sizeHint().width(), Command5->sizeHint().height());
        // The button starts level with the weight boxes, or further right if Command5 reaches past
        // that point. Its width then extends to the boxes' right edge, unless its own text needs
        // more.
        const int x4 = std::max(x, Command5->x() + Command5->width() + px(60));
        Command4->setGeometry(x4, sotto, std::max(Command4->sizeHint().width(), x + larghezza - x4),
                              Command4->sizeHint().height());
        // Frame11 has no layout that could report its size, so the minimum is worked out from the
        // rightmost and the lowest control plus a margin.
        Frame11->setMinimumSize(std::max(x + larghezza, Command4->x() + Command4->width()) + px(100),
                                sotto + Command4->height() + px(100));
        g->setRedraw(true);
    });
    Protetto(this, [this] {
        FlexGrid* g = MSFlexGrid1;
        g->move(px(50), px(200));
        LarghezzaColonna = 500;
        // Zero means that no column is sorted, since MSFlexGrid1_Click accepts columns from 1 up.
        colonnaOrdinata_ = 0;
        // The frame: the first wheel's heading, the numbers in order, no values yet.
        CaricaTabella(*g, tabellaValori(false));
    });
    // Comes after the table is loaded, because the grid's width is computed from its columns.
    Protetto(this, [this] { AggiustaScreen(); });
}

void AnalisiElementi::AggiustaScreen() {
    // From the window's size with its frame (none while maximised).
    Protetto(this, [this] {
        const QSize finestra = ConLaCornice(this);
        // The width loses 480 twips: 200 on each side and 80 more.
        SSTab1->setGeometry(px(200), px(200), finestra.width() - px(80 + 2 * 200), finestra.height() - px(900));
    });
    Protetto(this, [this] {
        FlexGrid* g = MSFlexGrid1;
        // Counts every column as wide as column 0 and adds 400 twips. The height is left as it is
        // and set by the next call.
        g->resize(g->colWidth(0) * g->cols() + px(400), g->height());
        altezzaGriglia();
    });
    Protetto(this, [this] {
        // Placed from the grid's right edge, so this step has to follow the one that resizes the
        // grid; the button in turn follows the group's position.
        Frame1->move(MSFlexGrid1->x() + MSFlexGrid1->width() + px(200), MSFlexGrid1->y());
        Command10[1]->move(Frame1->x(), Frame1->y() + Frame1->height() + px(200));
    });
    posizionaPannelli();
}

// Works out the height in twips as tabs less the grid's top less 1000, but at least 2000. Tabs of
// 9000 with the grid at 200 give 7800; tabs of 3000 would give 1800, so 2000 is used. Nothing is
// resized when the height is already right.
void AnalisiElementi::altezzaGriglia() {
    FlexGrid* g = MSFlexGrid1;
    const int altezza = std::max(SSTab1->height() - g->y() - px(1000), px(2000));
    if (g->height() != altezza) g->resize(g->width(), altezza);
}

void AnalisiElementi::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    seMassimizzata([this] { AggiustaScreen(); });
}

// Shows the page at the given index and hides the other three. The array must keep the order in
// which the constructor adds the tabs; an index of -1 hides them all.
void AnalisiElementi::SSTab1_Click(int tab) {
    const std::array<QFrame*, 4> pagine = {Frame13, Frame6, Frame8, Frame12};
    for (int i = 0; i < 4; ++i) pagine[i]->setVisible(i == tab);
}

// Gives the number of the archive's last draw, or 0 when no archive is loaded. Callers compare it
// with the end of the range to learn whether later draws exist.
int32_t AnalisiElementi::numeroEstrazioni() const {
    const auto a = sessione().archivio();
    return a ? a->ultimo : 0;
}

// The base class handles the new range first. No statistics are computed here: a changed range
// raises DaRicalcolare, and Command7_Click acts on it.
void AnalisiElementi::PrelevaDate(int inizio, int fine) {
    FinestraFiglia::PrelevaDate(inizio, fine);
    // A refresh that brings a different range asks the next "Aggiorna" to compute again.
    if (intervalloVisto_ != std::pair<int, int>{inizio, fine}) {
        intervalloVisto_ = {inizio, fine};
        DaRicalcolare = true;
    }
    // Searches the single wheels and stops at the first ticked button; -1 remains when the choice
    // is not one of them.
    int scelta = -1;
    for (int i = 0; i < qn::NumeroRuote && scelta < 0; ++i)
        if (Option1[i]->isChecked()) scelta = i;
    // NumeroRuote is one past the last single wheel, which makes the call below clear the labels
    // and stop.
    mostraProssimaEstrazione(scelta < 0 ? qn::NumeroRuote : scelta);
}

// Shows the numbers drawn on one wheel just after the range: a range ending at 5000 shows draw
// 5001. The labels stay empty when there is no archive, the index is not a single wheel, the range
// reaches the last draw or the archive lacks the next one. The null test must come first, as the
// last condition uses the archive.
void AnalisiElementi::mostraProssimaEstrazione(int indice) {
    for (auto* l : Label1) l->clear();
    const auto a = sessione().archivio();
    const int32_t fine = sessione().fine();
    if (!a || indice >= qn::NumeroRuote || numeroEstrazioni() == fine || !a->contiene(fine + 1)) return;
    const auto& numeri = a->estrazione(fine + 1).Numeri[indice];
    // A zero becomes an empty text, which tabellaValori reads back as 0 and ignores.
    for (int p = 0; p < qn::NumeriPerRuota; ++p) Label1[p]->setText(numeri[p] ? QString::number(numeri[p]) : QString());
}

void AnalisiElementi::Option1_Click(int indice) {
    // Stored before the early return, so the choice is kept even while the grid has no values to
    // show.
    RuotaVisualizzata = indice + 1;
    if (GrigliaVuota) return;
    // The labels first: the grid lights the rows of the numbers they show.
    mostraProssimaEstrazione(indice);
    VisualizzaDati(RuotaVisualizzata);
}

void AnalisiElementi::MSFlexGrid1_Click(int, int colonna) {
    if (colonna < 1 || colonna >= ColonneGriglia) return;
    // A click sorts from the largest value down, and a second click on the same column
    // from the smallest up.
    decrescente_ = !(colonnaOrdinata_ == colonna && decrescente_);
    // Updated after the direction has been chosen, since that compares the click with the previous
    // column. Clicks on column 4 give descending, ascending, descending; a click on another column
    // begins at descending again.
    colonnaOrdinata_ = colonna;
    const bool righe = valori_ && !GrigliaVuota;
    // Reorders ordine_ itself, and tabellaValori then lists the rows in that order. Column 1 is
    // parameter 0, hence the subtraction.
    if (righe) qn::OrdinaPerParametro(ordine_, *valori_, RuotaVisualizzata, colonna - 1, decrescente_);
    // The markers, and the rows when there are values to sort.
    CaricaRighe(*MSFlexGrid1, tabellaValori(true), 2, righe ? RigheGriglia - 1 : 2);
}

// ---- statistics -------------------------------------------------------------------------

void AnalisiElementi::AzzeraVariabiliInterne() {
    // Drops the statistics and marks the grid as empty. Lowering DaRicalcolare here is enough even
    // if the next computation yields nothing, because Command7_Click also computes whenever
    // valori_ is null.
    valori_.reset();
    GrigliaVuota = true;
    DaRicalcolare = false;
}

// Computes the statistics as of the range's last draw. valori_ stays null when there is no archive
// or that draw is not in it, and callers must allow for this.
void AnalisiElementi::Distribuzione() {
    const auto a = sessione().archivio();
    const int32_t fine = sessione().fine();
    AzzeraVariabiliInterne();
    if (!a || !a->contiene(fine)) return;
    valori_ = qn::CalcolaValoriPrevisione(*a, fine, qn::FormaTutte::Medie);
}

void AnalisiElementi::Command7_Click(int indice) {
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    if (indice == 2) {
        ApriGuidaFinestra(this);
        return;
    }
    // Without a parameter the table would have no value column to show, so the update stops before
    // anything is computed.
    if (std::none_of(Check3.begin(), Check3.end(), [](QCheckBox* c) { return c->isChecked(); })) {
        Avviso(this, QStringLiteral("Selezionare almeno un parametro"));
        return;
    }
    // Both ends of the range count: draws 1 to 18 make 18 and pass, draws 1 to 17 make 17 and are
    // refused.
    if (sessione().fine() + 1 - sessione().inizio() < 18) {
        Avviso(this, QStringLiteral("Selezionare almeno un ciclo di 18 estrzioni"));
        return;
    }
    for (int i = 0; i < qn::RuotaTutte; ++i)
        if (Option1[i]->isChecked()) RuotaVisualizzata = i + 1;
    // Changing the ticked parameters or the wheel needs a redraw, not a new computation; that is
    // done for a changed range or when no values exist.
    if (DaRicalcolare || !valori_) Distribuzione();
    VisualizzaDati(RuotaVisualizzata);
    SSTab1->setCurrentIndex(1);
    // Set after the table has been loaded. From here on, Option1_Click redraws when another wheel
    // is chosen, provided there are values.
    GrigliaVuota = !valori_;
}

void AnalisiElementi::VisualizzaDati(int ruota) {
    const auto spuntati = std::count_if(Check3.begin(), Check3.end(), [](QCheckBox* c) { return c->isChecked(); });
    // Four ticked parameters or more give 500; three or fewer leave room for 1400.
    LarghezzaColonna = spuntati > 3 ? 500 : 1400;
    // A sort belongs to the values of the wheel it was made on, so showing a wheel returns to
    // numeric order and removes the sort marker.
    for (int i = 0; i < 90; ++i) ordine_[i] = i + 1;
    colonnaOrdinata_ = 0;
    RuotaVisualizzata = ruota;
    CaricaTabella(*MSFlexGrid1, tabellaValori(true));
}

// Gathers the window's state into the description from which the engine builds the table. With
// righe false it asks for the frame alone, on wheel 1.
qn::TabellaCelle AnalisiElementi::tabellaValori(bool righe) const {
    qn::VistaValoriPrevisione v;
    v.ruota = righe ? RuotaVisualizzata : 1;
    v.numeri = ordine_;
    // The rows of the next draw's numbers on the shown wheel are cyan.
    if (numeroEstrazioni() != sessione().fine())
        for (auto* l : Label1) {
            // The labels serve as data here, which is why they must be filled before the table is
            // built. An empty one converts to 0 and fails the range test; the test also keeps the
            // index into prossima within 1 to 90.
            const int n = l->text().toInt();
            if (n >= 1 && n <= 90) v.prossima[n] = true;
        }
    for (int k = 0; k < qn::NumeroParametri; ++k) v.parametri[k] = Check3[k]->isChecked();
    v.colonnaOrdinata = colonnaOrdinata_;
    v.decrescente = decrescente_;
    v.righe = righe;
    // The pointer is null while no statistics exist, so the table is then requested without
    // values.
    return qn::TabellaValoriPrevisione(valori_.get(), v);
}

void AnalisiElementi::Check1_Click() { MSFlexGrid1->setShowGrid(Check1->isChecked()); }

void AnalisiElementi::Command2_Click() {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, MSFlexGrid1->font(), this);
    // Cancelling the dialog leaves the grid's font untouched.
    if (!ok) return;
    // The grid takes the face, the size, bold and italic; the dialog's effects
    // (underline, strike-out) do not reach it.
    QFont nuovo = MSFlexGrid1->font();
    nuovo.setFamily(f.family());
    nuovo.setPointSizeF(f.pointSizeF());
    nuovo.setBold(f.bold());
    nuovo.setItalic(f.italic());
    MSFlexGrid1->setFont(nuovo);
}

void AnalisiElementi::Command1_Click(int indice) {
    // Button 0 ticks every box and button 1 clears them. The grid follows when a table is next
    // built, as tabellaValori reads the boxes then.
    for (auto* c : Check3) c->setChecked(indice == 0);
}

// ---- ranking ----------------------------------------------------------------------------

qn::OpzioniGraduatoria AnalisiElementi::opzioniGraduatoria() const {
    qn::OpzioniGraduatoria o;
    // Entry 0 is wheel 1. The automatic entry gives RuotaTutte + 1, but Command3_Click sends that
    // case to Automatica, which selects all wheels before it calls Ponderazione.
    o.ruota = Combo3->currentIndex() + 1;
    o.sogliaMillesimi = FlatScrollBar1->value();
    o.parametriTutte = Check2->isChecked();
    o.modo = Option2[0]->isChecked()   ? qn::ModoGraduatoria::Parametri
             : Option2[1]->isChecked() ? qn::ModoGraduatoria::Valori
                                       : qn::ModoGraduatoria::ParametriValori;
    o.ponderata = Check4->isChecked();
    // These are the weights last confirmed with Command4, which may differ from those now shown in
    // the boxes. The ponderata flag goes with them to tell whether weighting was requested.
    o.pesiPercento = PesiParametri;
    return o;
}

// Adds to the list without clearing it; Ponderazione does that first. The mode is read again from
// the buttons, so it has to be called right after the ranking for text and rows to agree.
void AnalisiElementi::riempiElenco(const std::vector<qn::RigaGraduatoria>& righe) {
    const auto modo = opzioniGraduatoria().modo;
    QStringList testi;
    for (const auto& r : righe) testi << qs(qn::TestoRigaGraduatoria(r, modo));
    List1->addItems(testi);
}

void AnalisiElementi::Command3_Click() {
    // The last entry is the automatic run, which saves its predictions directly; any other entry
    // just fills the list.
    if (Combo3->currentIndex() == Combo3->count() - 1) {
        if (!statisticheEsistono()) {
            Avviso(this, QStringLiteral("Aggiornare Statistiche"));
            return;
        }
        PrevisioneAutomatica = true;
        // Lowers PrevisioneAutomatica on every way out of this block, including an exception
        // thrown by Automatica; a plain assignment after the call would be skipped in that case.
        struct Fine {
            bool& f;
            ~Fine() { f = false; }
        } fine{PrevisioneAutomatica};
        Automatica();
        return;
    }
    Ponderazione();
}

void AnalisiElementi::Ponderazione() {
    // Checked here as well as in Command3_Click, because a single-wheel run comes straight to this
    // method and valori_ is dereferenced below.
    if (!statisticheEsistono()) {
        Avviso(this, QStringLiteral("Aggiornare Statistiche"));
        return;
    }
    List1->clear();
    riempiElenco(qn::Graduatoria(*valori_, opzioniGraduatoria()));
}

// Expects the caller to have checked that statistics exist, since valori_ is dereferenced at once.
// The records are built first and written in one call; the list and the selections change after
// the write has succeeded.
void AnalisiElementi::Automatica() {
    auto o = opzioniGraduatoria();
    // The index of Combo4 is one less than the count it shows: index 4 asks for 5 elements.
    const auto record = qn::PrevisioniAutomatiche(*valori_, o, Combo4->currentIndex() + 1);
    std::string avviso;
    // If the write fails, the method ends here with the selection and the list as they were.
    try {
        qn::AccodaPrevisioni(percorsoArchivio(), record, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(this, QStringLiteral("Errore nel salvataggio dei dati"), QMessageBox::Critical);
        return;
    }
    // The run ends on its last choice, all wheels, with that ranking in the list.
    Combo3->setCurrentIndex(qn::RuotaTutte - 1);
    Ponderazione();
    const QString salvate = QStringLiteral("Previsioni salvate con successo");
    // A save can succeed and still return a notice; it then appears on a second line under the
    // success message.
    Avviso(this, avviso.empty() ? salvate : salvate + QLatin1Char('\n') + TestoPuliziaRimandata(avviso));
    // Selecting the entry that is already current emits no signal. Going to 0 first makes the next
    // line run Combo1_Click, so the archive view is refreshed after the save.
    Combo1->setCurrentIndex(0);
    Combo1->setCurrentIndex(qn::FiltroArchivio);
}

void AnalisiElementi::Command4_Click() {
    if (!ChiediSiNo(this, QStringLiteral("Applicare i parametri impostati alla Previsione?"), QMessageBox::NoIcon)) return;
    // The box index is the percentage itself. The ranking on show is not recomputed; the new
    // weights count at the next run, if weighting is ticked.
    for (int k = 0; k < qn::NumeroParametri; ++k) PesiParametri[k] = Combo2[k]->currentIndex();
    MostraMessaggio(this, QStringLiteral("Nuova Ponderazione Applicata"));
}

void AnalisiElementi::Command5_Click() {
    // The last of the 101 entries is 100 %. The boxes alone change; PesiParametri keeps its values
    // until Command4 is confirmed.
    for (auto* c : Combo2) c->setCurrentIndex(c->count() - 1);
}

void AnalisiElementi::Combo3_Click() {
    const int i = Combo3->currentIndex();
    if (i == Combo3->count() - 1)
        Frame3->setTitle(QStringLiteral("Previsione completa Automatica"));
    else if (i >= 0)
        Frame3->setTitle(QStringLiteral("Previsione per la ruota di ") + qs(qn::NomiRuoteEstesi()[i + 1]));
    // The rows belong to the previous choice of wheel, so the list is emptied until a new ranking
    // is requested.
    List1->clear();
}

AnalisiElementi* ApriAnalisiElementi(Ospite* principale) { return FinestraFiglia::Mostra<AnalisiElementi>(principale); }

}  // namespace qnui
