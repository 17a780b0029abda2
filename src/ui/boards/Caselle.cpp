/*
 * Builds and runs the window of a board that is computed for the ticked wheels and coloured
 * afterwards. A run goes from ElaboraCaselle, which keeps its result in analisi_, to
 * scriviAnalisi, which turns that result into the texts of tabella_, the grid and the counters of
 * the analysis page. The highlights are left to EvidenziaFormazioni, which reads tabella_ through
 * a pointer, while a one-second timer recolours the blinking cells. ImpostaForm has to come before
 * the first run, because it fills the lists from which the run takes its parameters.
 * ErroreIntervallo carries a refused range back to the callers, which reset it before a run and
 * test it after.
 */
#include "ui/boards/Caselle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <cmath>

#include "boards/TabelloneAnalitico.h"
#include "ui/app/Schermo.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/CarattereGriglia.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/services/Guida.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The grid is given exactly this size in ImpostaForm, and Timer1_Timer compares against it before
// touching any cell.
constexpr int Righe = qn::RigheTabelloneDinamico;
constexpr int Colonne = qn::ColonneTabelloneDinamico;
constexpr int RigaAmbi = qn::RigaAmbiDinamica;

// Column widths are computed as fractions of a twip and rounded here before px. Under the default
// rounding mode ties go to the even number, so 250.5 gives 250.
int Larghezza(double twips) { return px(static_cast<int>(std::nearbyint(twips))); }

}  // namespace

Caselle* ApriCaselle(Ospite* principale) { return FinestraFiglia::Mostra<Caselle>(principale); }

Caselle::Caselle(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuTabelloneDinamico"), QString()) {
    intitola(QStringLiteral("Caselle"), QStringLiteral("Tabellone Dinamico"));
    // Timer1_Timer takes the second from this function and not from the clock directly, so
    // replacing the function changes the blink phase.
    Secondi = [] { return QTime::currentTime().second(); };

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* impostazioni = new QWidget;
    auto* tabellone = new QWidget;
    auto* analisi = new QWidget;
    SSTab1->addTab(impostazioni, QStringLiteral("Impostazioni"));
    SSTab1->addTab(tabellone, QStringLiteral("Tabellone Dinamico"));
    SSTab1->addTab(analisi, QStringLiteral("Analisi Caselle"));

    MSFlexGrid1 = new FlexGrid(tabellone);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    evidenzia_ = new EvidenziaFormazioni(this, MSFlexGrid1, sessione(), MembroCaselle());
    // The highlights read the board's texts through this pointer. It stays valid when
    // scriviAnalisi assigns a new table, since tabella_ itself never moves inside the window.
    evidenzia_->tabella = &tabella_;


    // ---- page 0
    auto* ruote = Cornice(impostazioni, QStringLiteral("Ruote :"), 240, 360, 2652, 2295);
    // Box k stands for wheel k + 1, in two columns of five: k = 7 goes to column 1, row 2, that is
    // to 1440, 900 twips, and takes the name at index 8.
    for (int k = 0; k < 10; ++k) {
        Check2[std::size_t(k)] = new QCheckBox(qs(qn::NomiRuoteEstesi()[std::size_t(k + 1)]), ruote);
        Posa(Check2[std::size_t(k)], 240 + 1200 * (k / 5), 300 + 300 * (k % 5), 1140, 255);
        Check2[std::size_t(k)]->setChecked(true);
    }
    Command8[0] = new QPushButton(QStringLiteral("Tutte"), ruote);
    Command8[1] = new QPushButton(QStringLiteral("Nessuna"), ruote);
    Posa(Command8[0], 240, 1860, 1000, 300);
    Posa(Command8[1], 1440, 1860, 1000, 300);

    auto* ricerca = Cornice(impostazioni, QStringLiteral("Ricerca archivio completo"), 3000, 360, 4200, 1100);
    Label1 = Etichetta(ricerca, QStringLiteral("Estrazione Iniziale :"), 120, 300, 3900, 240);
    Label2 = Etichetta(ricerca, QStringLiteral("Estrazione Finale :"), 120, 540, 3900, 240);
    Label3 = Etichetta(ricerca, QStringLiteral("Estrazioni Analizzate :"), 120, 780, 3900, 240);
    mostraIntervalloIn(Label1, Label2, Label3);

    auto* tabella = Cornice(impostazioni, QStringLiteral("Tabella :"), 3000, 1560, 4200, 900);
    Check5 = new QCheckBox(QStringLiteral("Zoom"), tabella);
    Posa(Check5, 240, 420, 1000, 255);
    Check1 = new QCheckBox(QStringLiteral("Griglia"), tabella);
    Posa(Check1, 1320, 420, 1100, 255);
    // Ticked before the signals are connected, so Check1_Click does not run for this first
    // setting.
    Check1->setChecked(true);
    Command2 = Pulsante(tabella, QStringLiteral("Carattere"), 2640, 360, 1400, 375);

    Command7[1] = Pulsante(impostazioni, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 7440, 480, 1215,
                           612);

    auto* evidenzia = Cornice(impostazioni, QStringLiteral("Evidenzia :"), 240, 2760, 11400, 3120);
    // These controls are created by EvidenziaFormazioni and only housed here. Each is given its
    // new parent first and placed second, because Qt moves a widget to the parent's corner when
    // the parent changes.
    Combo1 = evidenzia_->Combo1;
    Combo3 = evidenzia_->Combo3;
    Combo6 = evidenzia_->Combo6;
    Command1_2 = evidenzia_->Command1_2;
    for (std::size_t i = 0; i < 4; ++i) Command6[i] = evidenzia_->colori[i];
    Combo1->setParent(evidenzia);
    Posa(Combo1, 240, 360, 1212, 315);
    Command6[0]->setParent(evidenzia);
    Posa(Command6[0], 240, 720, 1212, 255);
    Combo3->setParent(evidenzia);
    Posa(Combo3, 1560, 360, 1692, 315);
    Command6[2]->setParent(evidenzia);
    Posa(Command6[2], 1560, 720, 1692, 255);
    Combo6->setParent(evidenzia);
    Posa(Combo6, 3360, 360, 3800, 315);
    Command6[3]->setParent(evidenzia);
    Posa(Command6[3], 3360, 720, 3800, 255);
    Command1_2->setParent(evidenzia);
    Posa(Command1_2, 7260, 360, 735, 615);
    Command1_2->setToolTip(QStringLiteral("Aggiorna archivio serie"));

    auto* elabora = Cornice(evidenzia, QStringLiteral("Analisi Caselle"), 240, 1140, 6600, 1860);
    Command7[0] = Pulsante(elabora, QStringLiteral("Elabora"), QStringLiteral("Aggiorna Tabellone"), 120, 300,
                           1215, 500);
    Command7[2] = new QPushButton(elabora);
    Posa(Command7[2], 120, 900, 1215, 500);
    Command7[2]->setIcon(IconaGuida());
    Command7[2]->setToolTip(QStringLiteral("Guida in Linea"));
    auto* cicli = Cornice(elabora, QStringLiteral("Cicli Teorici x 10"), 1500, 240, 2000, 660);
    Combo5 = new QComboBox(cicli);
    Posa(Combo5, 120, 270, 1200, 315);
    Label16 = Etichetta(elabora, QStringLiteral("1 ciclo teorico X 10 = 22 estrazioni"), 3600, 360, 2900, 240);
    Label15 = Etichetta(elabora, QStringLiteral("Se elabori per ambo:     impostare 2 cicli"), 1500, 1020, 4900, 240);
    Label14 = Etichetta(elabora, QStringLiteral("Se elabori per estratto:  impostare 1 ciclo "), 1500, 1320, 4900, 240);

    auto* storici = Cornice(evidenzia, QStringLiteral("Evidenzia Storici e lampeggia:"), 6960, 1140, 4200, 800);
    Check3 = new QCheckBox(QStringLiteral("Attiva"), storici);
    Posa(Check3, 120, 360, 1200, 255);
    Command3 = new PulsanteColore(QStringLiteral("Color"), Colori::Rosso, storici);
    Posa(Command3, 1440, 340, 1200, 255);
    auto* posizione = Cornice(evidenzia, QStringLiteral("Posizione precedente ultimi 5 estratti :"), 6960, 2100, 4200,
                              800);
    Check4 = new QCheckBox(QStringLiteral("Attiva"), posizione);
    Posa(Check4, 120, 360, 1200, 255);
    Command4 = new PulsanteColore(QStringLiteral("Color"), Colori::Arancio, posizione);
    Posa(Command4, 1440, 340, 1200, 255);
    Command4->setToolTip(QStringLiteral("Imposta colore"));

    // The timer belongs to the window and ticks once a second from now on, but no tick is
    // delivered before control returns to the event loop. Timer1_Timer stops it when there is
    // nothing more to blink.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->start();

    // ---- page 2
    auto* quanteRuote = Cornice(analisi, QStringLiteral("Quante Ruote"), 240, 240, 1500, 720);
    Combo4 = new QComboBox(quanteRuote);
    Posa(Combo4, 120, 300, 1200, 315);
    auto* quanteCaselle = Cornice(analisi, QStringLiteral("Quante Caselle"), 1860, 240, 1500, 720);
    Combo2 = new QComboBox(quanteCaselle);
    Posa(Combo2, 120, 300, 1200, 315);
    Command9[0] = Pulsante(analisi, QStringLiteral("Trova Migliore"), 3480, 360, 1680, 500);
    MSFlexGrid2 = new FlexGrid(analisi);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->move(px(240), px(1080));
    Label13 = Etichetta(analisi, QStringLiteral("Ciclo teorico per ESTRATTO a CASELLA= 3,6 estrazioni"), 5400, 240,
                        5000, 240);
    Label4 = Etichetta(analisi, QStringLiteral("Ciclo teorico per AMBO a RUOTA= 2,22 estrazioni"), 5400, 540, 5000,
                       240);

    auto* ambi = Cornice(analisi, QStringLiteral("Sortite Ambo"), 5400, 900, 7700, 1800);
    auto* teorico = Cornice(ambi, QStringLiteral("Teorico"), 120, 300, 900, 700);
    Label12 = Etichetta(teorico, QString(), 60, 300, 780, 255);
    // One frame per wheel, 650 twips apart: the last, k = 9, starts at 6950 and ends at 7570,
    // inside the 7700 of the outer frame. Button k later lists the boxes of wheel k + 1.
    for (int k = 0; k < 10; ++k) {
        auto* f = Cornice(ambi, qs(qn::NomiRuoteStandard()[std::size_t(k + 1)]), 1100 + 650 * k, 300, 620, 1380);
        Label10[std::size_t(k)] = Etichetta(f, QString(), 60, 300, 500, 255);
        Label11[std::size_t(k)] = Etichetta(f, QString(), 60, 600, 500, 255);
        Command10[std::size_t(k)] = Pulsante(f, QStringLiteral("v"), 60, 960, 500, 300);
    }
    // The ten wheels are split over two frames of five: group 1 with j = 2 gives k = 7, the wheel
    // named at index 8. Each group has its own theory label, Label8 for the first and Label9 for
    // the second.
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        auto* d = Cornice(analisi, QStringLiteral("Distribuzione delle sortite estratto:"), 5400, 2820 + 2040 * gruppo,
                          7700, 1920);
        for (int j = 0; j < 5; ++j) {
            const int k = 5 * gruppo + j;
            const QString sigla = qs(qn::NomiRuoteStandard()[std::size_t(k + 1)]);
            auto* prima = Cornice(d, sigla + QStringLiteral(" Casella 1- 9"), 120 + 1300 * j, 300, 1260, 560);
            Label5[std::size_t(k)] = Etichetta(prima, QString(), 60, 260, 1100, 255);
            auto* seconda = Cornice(d, QStringLiteral("Casella 10- 18"), 120 + 1300 * j, 900, 1260, 560);
            Label6[std::size_t(k)] = Etichetta(seconda, QString(), 60, 260, 1100, 255);
            Label7[std::size_t(k)] = Etichetta(d, QString(), 120 + 1300 * j, 1520, 1260, 300);
            Label7[std::size_t(k)]->setAlignment(Qt::AlignCenter);
        }
        auto* t = Cornice(d, QStringLiteral("Teorico"), 6660, 300, 900, 700);
        (gruppo == 0 ? Label8 : Label9) = Etichetta(t, QString(), 60, 300, 780, 255);
    }

    // ---- the design names
    for (auto [c, n] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Label1, "Label1"},   {Label2, "Label2"},     {Label3, "Label3"},   {Check5, "Check5"},
             {Check1, "Check1"},   {Command2, "Command2"}, {Combo1, "Combo1"},   {Combo3, "Combo3"},
             {Combo6, "Combo6"},   {Combo5, "Combo5"},     {Label14, "Label14"}, {Label15, "Label15"},
             {Label16, "Label16"}, {Check3, "Check3"},     {Command3, "Command3"}, {Check4, "Check4"},
             {Command4, "Command4"}, {Combo4, "Combo4"},   {Combo2, "Combo2"},   {Label13, "Label13"},
             {Label4, "Label4"},   {Label8, "Label8"},     {Label9, "Label9"},   {Label12, "Label12"}})
        Nomina(c, n);
    Nomina(Timer1, "Timer1");
    Nomina(Command1_2, "Command1", 2);
    // Names the controls of an array by their index. Slots that were not filled above are null and
    // are skipped.
    const auto nominaTutti = [](const auto& controlli, const char* nome) {
        for (std::size_t i = 0; i < controlli.size(); ++i)
            if (controlli[i]) Nomina(controlli[i], nome, int(i));
    };
    nominaTutti(Check2, "Check2");
    nominaTutti(Command8, "Command8");
    nominaTutti(Command6, "Command6");
    nominaTutti(Command7, "Command7");
    nominaTutti(Command9, "Command9");
    nominaTutti(Command10, "Command10");
    nominaTutti(Label5, "Label5");
    nominaTutti(Label6, "Label6");
    nominaTutti(Label7, "Label7");
    nominaTutti(Label10, "Label10");
    nominaTutti(Label11, "Label11");

    // ---- handlers
    for (int i = 0; i < 3; ++i)
        connect(Command7[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command7_Click(i); }); });
    // These two only change ticks, so they are connected without Protetto, unlike the commands
    // that compute or fill a grid.
    for (int i = 0; i < 2; ++i) connect(Command8[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    // The toggled signal also fires when code changes the tick, so the grid lines and the stored
    // width follow setChecked as well as the mouse.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The clicked signal is used here, so only the user's own click, not a setChecked from code,
    // restarts the blinking.
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Command9[0], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command9_Click(0); }); });
    for (int k = 0; k < 10; ++k)
        connect(Command10[std::size_t(k)], &QPushButton::clicked, this, [this, k] { Protetto(this, [&] { Command10_Click(k); }); });
}

// ---------------------------------------------------------------- opening and layout

void Caselle::primaApertura() {
    massimizza();
    Protetto(this, [this] {
        // Must run before ElaboraCaselle: an empty Combo5 has current index -1, which would ask
        // the analysis for 0 cycles instead of 1.
        ImpostaForm();
        CaricaPersonali();
        // ElaboraCaselle only ever sets the flag to -1 and never clears it, so a stale value would
        // look like a new failure.
        ErroreIntervallo = 0;
        ElaboraCaselle();
        // Laid out after the fill, so the final widths come from the real size of the grid; the
        // fill itself had no computed column width to work with yet.
        AggiornaScreen();
        // After a refused range the board is emptied, and the timer is stopped first so that no
        // tick colours cells on it.
        if (ErroreIntervallo == -1) {
            Timer1->stop();
            svuotaTabellone();
        }
    });
}

void Caselle::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    seMassimizzata([this] { AggiornaScreen(); });
}

// Brings the window to its opening state: counters empty, both grids sized with their headings,
// lists filled and set to their first entry, board tab in front. It computes nothing, so the board
// stays without figures until ElaboraCaselle.
void Caselle::ImpostaForm() {
    for (int k = 0; k < 10; ++k)
        for (QLabel* l : {Label5[std::size_t(k)], Label6[std::size_t(k)], Label7[std::size_t(k)], Label10[std::size_t(k)],
                          Label11[std::size_t(k)]})
            l->clear();
    Label8->clear();
    Label9->clear();
    Label12->clear();

    FlexGrid* g = MSFlexGrid1;
    g->setRows(Righe);
    g->setCols(Colonne);
    g->setFixedRows(2);
    g->setFixedCols(0);
    g->setRowHeight(RigaAmbi, px(250));
    for (int c = 0; c < Colonne; ++c) {
        // The columns start with no width and become visible when AggiornaScreen or scriviAnalisi
        // sets them.
        g->setColWidth(c, 0);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    g->setMergeCells(true);
    g->setMergeRow(0, true);

    FlexGrid* a = MSFlexGrid2;
    // At first this grid has just its two heading rows. Command10_Click and Command9_Click later
    // load a whole table into it and resize it to match.
    a->setRows(2);
    a->setCols(5);
    a->setFixedRows(2);
    a->setFixedCols(0);
    a->setMergeCells(true);
    a->setMergeRow(0, true);
    a->setColWidth(0, px(1500));
    for (int c = 1; c < 5; ++c) a->setColWidth(c, px(580));
    static const char* const Titoli[] = {"Cinquina", "Sort", "Rit.", "Cas."};
    for (int c = 0; c < 5; ++c) {
        a->setColAlignment(c, Qt::AlignCenter);
        a->setTextMatrix(0, c, QStringLiteral(" "));
        // There are four captions for five columns; the test keeps the last column from reading
        // past the end of the array.
        if (c < 4) a->setTextMatrix(1, c, QString::fromLatin1(Titoli[c]));
    }
    // 3820 twips is the sum of the column widths, 1500 + 4 x 580. The 4 pixels come on top, and
    // the height covers two rows of at least one pixel.
    a->resize(px(3820) + 4, 2 * std::max(a->rowHeight(0), 1) + 4);

    Combo5->clear();
    Combo2->clear();
    Combo4->clear();
    // Every entry sits at its number less one, so readers add 1 to the current index: entry 0
    // means 1. Combo4 counts wheels and stops at 10, while the other two go on to MassimoCicli.
    for (int i = 1; i <= qn::MassimoCicli; ++i) {
        Combo5->addItem(QString::number(i));
        Combo2->addItem(QString::number(i));
        if (i <= 10) Combo4->addItem(QString::number(i));
    }
    Combo5->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    SSTab1->setCurrentIndex(1);
}

// Works from the outside in: tab control, then grid, then column width, since each step measures
// the one before it. The lower limits keep the sizes positive in a very small window. Column
// visibility follows the ticks here, while scriviAnalisi and VisualizzaPosizione go by the wheels
// actually analysed.
void Caselle::AggiornaScreen() {
    // The tab control follows the room inside the frame, not the window's size with its frame:
    // counted with the title bar it would reach past the window's bottom edge and take the
    // grid's last rows and its scroll bar out of sight.
    SSTab1->setGeometry(px(10), px(10), std::max(width() - px(220), px(2000)), std::max(height() - px(200), px(2000)));
    const int larghezzaPagina = SSTab1->width() - px(60);
    const int altezzaPagina = SSTab1->height() - SSTab1->tabBar()->sizeHint().height() - px(60);
    MSFlexGrid1->setGeometry(px(20), px(20), std::max(larghezzaPagina - px(80), px(1000)),
                             std::max(altezzaPagina - px(60), px(1000)));
    // Pixels become twips at 15 each. With 1000 pixels left beside the scroll bar, 15000 less 340
    // leaves 14660 twips to share among the columns. The bar's size hint is subtracted even while
    // the bar is hidden, so the width does not depend on its showing.
    LarghezzaColonna = (double(MSFlexGrid1->width() - MSFlexGrid1->verticalScrollBar()->sizeHint().width()) * 15.0 - 340) /
                       MSFlexGrid1->cols();
    MSFlexGrid1->setColWidth(0, Larghezza(LarghezzaColonna - 100));
    for (int c = 1; c < MSFlexGrid1->cols(); ++c) {
        // Columns 1 to 50 are five per wheel after column 0: column 7 gives (7 - 1) / 5 = 1, the
        // second box. Columns beyond 50 belong to no tick and always stay visible.
        const bool nascosta = c <= 50 && !Check2[std::size_t((c - 1) / 5)]->isChecked();
        MSFlexGrid1->setColWidth(c, nascosta ? 0 : Larghezza(LarghezzaColonna));
    }
    MSFlexGrid1->setMergeCells(true);
    MSFlexGrid1->setMergeRow(0, true);
}

void Caselle::svuotaTabellone() {
    // The texts are resized along with clearing the grid, because the highlights read tabella_ and
    // address the grid by the same rows and columns.
    tabella_.ridimensiona(Righe, Colonne);
    MSFlexGrid1->Clear();
}

void Caselle::PrelevaDate(int inizio, int fine) { FinestraFiglia::PrelevaDate(inizio, fine); }

// ---------------------------------------------------------------- the analysis

bool Caselle::qualcheRuota() const {
    return std::any_of(Check2.begin(), Check2.end(), [](QCheckBox* c) { return c->isChecked(); });
}

std::array<bool, qn::NumeroRuote + 1> Caselle::ruoteScelte() const {
    // Indexed by wheel number from 1; slot 0 is no wheel and stays false from the initialisation.
    std::array<bool, qn::NumeroRuote + 1> r{};
    for (int w = 1; w <= qn::NumeroRuote; ++w) r[std::size_t(w)] = Check2[std::size_t(w - 1)]->isChecked();
    return r;
}

// Computes the board up to the session's last draw and shows it. Without an archive it returns at
// once and leaves the previous board and analysis in place. Callers set ErroreIntervallo to 0
// beforehand and, on -1, must stop the timer and empty the board themselves, as this method does
// neither.
void Caselle::ElaboraCaselle() {
    auto snap = sessione().archivio();
    if (!snap) return;
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    // The point size is worked out anew at each run from the screen and the zoom tick. A size
    // chosen with "Carattere" therefore lasts until the next run, while the family and style are
    // kept.
    const int punti = qn::PuntiCarattereTabellone(VerificaCaratteriPiccoli(schermo), schermo ? schermo->size().width() : 1024,
                                                  Check5->isChecked());
    QFont carattere = MSFlexGrid1->font();
    carattere.setPointSize(punti);
    MSFlexGrid1->setFont(carattere);
    try {
        qn::TabelloneDinamico t =
            qn::ElaboraTabelloneDinamico(*snap, sessione().fine(), Combo5->currentIndex() + 1, ruoteScelte());
        // The blocks of the wheels not ticked keep what the board held.
        qn::ConservaBlocchi(t, analisi_ ? *analisi_ : qn::TabelloneDinamico{});
        // Replaced only once the new board is complete, because ConservaBlocchi still needs the
        // old one to fill the wheels left out. On the first run an empty board stands in for it.
        analisi_ = std::move(t);
    } catch (const qn::ErroreIntervalloDinamico& e) {
        // Dropping the old result makes VisualizzaPosizione do nothing and the lists of the
        // analysis page work on an empty board, instead of showing figures for another range.
        // Exceptions of other types pass on to the caller.
        analisi_.reset();
        ErroreIntervallo = -1;
        MostraErrore(this, QString::fromUtf8(e.what()));
        return;
    }
    // Stopping here and starting at the end puts the next tick a full interval after the fill, and
    // sets the blinking going again if it had ended by itself.
    Timer1->stop();
    scriviAnalisi(*analisi_);
    SSTab1->setCurrentIndex(1);
    Timer1->start();
}

void Caselle::scriviAnalisi(const qn::TabelloneDinamico& t) {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    // The member is updated before the grid, so the highlights that run afterwards read the same
    // texts the grid shows.
    tabella_ = qn::TabellaTabelloneDinamico(t);
    CaricaTabella(*g, tabella_);
    // Wheel w owns columns 5 * (w - 1) + 1 to 5 * w, so wheel 2 has 6 to 10. A wheel that was not
    // analysed is hidden by width 0, and its columns keep their numbers.
    for (int w = 1; w <= qn::NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p)
            g->setColWidth(5 * (w - 1) + p, t.ruote[std::size_t(w)].analizzata ? Larghezza(LarghezzaColonna) : 0);
    g->setRedraw(true);

    // The analysis page: the halves and the box pairs against their theory.
    const QString teoricoMeta = QString::number(t.teoricoMeta());
    Label8->setText(teoricoMeta);
    Label9->setText(teoricoMeta);
    Label12->setText(QString::number(t.teoricoAmbi()));
    for (int k = 0; k < 10; ++k) {
        const qn::RuotaDinamica& r = t.ruote[std::size_t(k + 1)];
        QLabel* differenza = Label7[std::size_t(k)];
        differenza->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Colori::Marrone.name()));
        QFont f = differenza->font();
        f.setPointSize(10);
        f.setBold(true);
        differenza->setFont(f);
        // Removes the red a previous run may have left. It stands before the test below so that
        // wheels left out are reset too.
        Command10[std::size_t(k)]->setStyleSheet(QString());
        if (!r.analizzata) {
            // No outing is credited to a wheel left out; its box pairs are not shown, as
            // nothing was counted to set against the theory.
            for (QLabel* l : {Label5[std::size_t(k)], Label6[std::size_t(k)], differenza}) l->setText(QStringLiteral("0"));
            Label10[std::size_t(k)]->clear();
            Label11[std::size_t(k)]->clear();
            continue;
        }
        Label5[std::size_t(k)]->setText(QString::number(r.primaMeta));
        Label6[std::size_t(k)]->setText(QString::number(r.secondaMeta));
        // The gap between the two halves without its sign: 12 and 9 give 3, and so do 9 and 12.
        differenza->setText(QString::number(std::abs(r.primaMeta - r.secondaMeta)));
        Label10[std::size_t(k)]->setText(QString::number(r.sortiteAmbo));
        // Signed, unlike the gap above: 7 outings against a theory of 5 show 2, and 3 outings show
        // -2.
        Label11[std::size_t(k)]->setText(QString::number(r.sortiteAmbo - t.teoricoAmbi()));
    }
    // The marked wheel is numbered from 1, and 0 means none, hence the shift to the button's
    // index.
    if (t.ruotaSegnata > 0)
        Command10[std::size_t(t.ruotaSegnata - 1)]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; }").arg(Colori::Rosso.name()));
}

// Colours, for each wheel, the cells listed in its previous positions. It needs a finished
// analysis and does nothing without one. The widths are set again so that only analysed wheels
// show.
void Caselle::VisualizzaPosizione() {
    if (!analisi_) return;
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 1; w <= qn::NumeroRuote; ++w) {
        const qn::RuotaDinamica& r = analisi_->ruote[std::size_t(w)];
        for (int p = 1; p <= 5; ++p) g->setColWidth(5 * (w - 1) + p, r.analizzata ? Larghezza(LarghezzaColonna) : 0);
        // Each box takes two rows, the first pair starting under the two heading rows: box 4 at
        // place 3 of wheel 2 is row 8, column 5 + 3 = 8.
        for (const auto& [casella, posto] : r.posizioniPrecedenti) g->setCellBackColor(2 * casella, 5 * (w - 1) + posto, Command4->colore());
    }
    g->setRedraw(true);
}

// One blink step: the current second and the tick of Check3 decide the phase, and the phase
// decides the colours. Even phases use the chosen colour with dark grey text, the others dark blue
// with cyan.
void Caselle::Timer1_Timer() {
    const qn::FaseLampeggio fase = qn::Lampeggio(Secondi(), Check3->isChecked());
    const QColor sfondo = fase.pari ? Command3->colore() : Colori::BluScuro;
    const QColor testo = fase.pari ? Colori::GrigioScuro : Colori::Ciano;
    FlexGrid* g = MSFlexGrid1;
    // The cells to blink are positions on the full board, so a grid of any other size is left
    // alone.
    if (g->rows() == Righe && g->cols() == Colonne) {
        // The earlier redraw state is put back rather than forced on, so a caller that had
        // switched drawing off keeps it off.
        const bool ridisegno = g->redraw();
        g->setRedraw(false);
        for (const qn::Cella& c : qn::CelleLampeggianti(evidenzia_->leggi())) {
            g->setCellBackColor(c.riga, c.colonna, sfondo);
            g->setCellForeColor(c.riga, c.colonna, testo);
        }
        g->setRedraw(ridisegno);
    }
    // The step above has already painted the cells for this last phase, so the timer can end here.
    // Check3_Click or a new run starts it again.
    if (!fase.continua) Timer1->stop();
}

// Unticking starts the timer as well: a further tick is needed to paint the cells for the changed
// setting, after which the phase decides whether to go on.
void Caselle::Check3_Click() { Timer1->start(); }

// ---------------------------------------------------------------- commands

void Caselle::Command7_Click(int indice) {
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
        ApriGuida(this, QStringLiteral("Tabellone dinamico"));
        return;
    }
    // The timer is started before the run, so it also ticks when ElaboraCaselle returns early for
    // want of an archive.
    Timer1->start();
    ErroreIntervallo = 0;
    ElaboraCaselle();
    // Nothing may be highlighted on a refused range, so the method ends with an empty board and
    // the current tab unchanged.
    if (ErroreIntervallo == -1) {
        Timer1->stop();
        svuotaTabellone();
        return;
    }
    // Highlights are laid over the fresh board in a fixed order, so where two colour the same cell
    // the later one shows. Entry 0 of each list, like no selection at all, means no highlight.
    if (Check4->isChecked()) VisualizzaPosizione();
    if (Combo1->currentIndex() > 0) Velemento();
    if (Combo3->currentIndex() > 0) Vformazione();
    if (Combo6->currentIndex() > 0) {
        // The numbers of the chosen series are fetched first, because Vpersonali marks what
        // PrelevaElementi last read.
        PrelevaElementi();
        Vpersonali();
    }
    SSTab1->setCurrentIndex(1);
}

void Caselle::Command8_Click(int indice) {
    // Only the ticks change: the columns shown and the figures stay as they are until the next run
    // or layout.
    for (QCheckBox* c : Check2) c->setChecked(indice == 0);
}

void Caselle::Command1_Click(int indice) {
    // Only index 2, the reload of the series, does anything. The list is emptied before it is
    // loaded again.
    if (indice != 2) return;
    Combo6->clear();
    CaricaPersonali();
}

void Caselle::Check1_Click() { MSFlexGrid1->setShowGrid(Check1->isChecked()); }

void Caselle::Check5_Click() {
    // Only stores the new width, doubled for zoom; the columns take it at the next "Elabora", and
    // a new layout by AggiornaScreen computes it afresh. Dividing by four more columns than there
    // are leaves some room at the side.
    LarghezzaColonna = double(MSFlexGrid1->width() - MSFlexGrid1->verticalScrollBar()->sizeHint().width()) * 15.0 /
                       (MSFlexGrid1->cols() + 4) * (Check5->isChecked() ? 2 : 1);
}

void Caselle::Command2_Click() { ScegliCarattereGriglia(MSFlexGrid1, this); }

void Caselle::Command10_Click(int indice) {
    FlexGrid* a = MSFlexGrid2;
    // Button 0 lists wheel 1. Before any analysis an empty board is passed, so the call needs no
    // earlier run.
    CaricaTabella(*a, qn::TabellaElencoCaselle(analisi_ ? *analisi_ : qn::TabelloneDinamico{}, indice + 1));
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid is made as tall as all its rows plus 4 pixels, which is why its vertical scroll bar
    // can be switched off.
    int altezza = 4;
    for (int r = 0; r < a->rows(); ++r) altezza += a->rowHeight(r);
    a->resize(larghezzaElenco(), altezza);
}

void Caselle::Command9_Click(int indice) {
    if (indice != 0) return;
    FlexGrid* a = MSFlexGrid2;
    // Both choices are list positions plus one: the first entries ask for 1 wheel and 1 box.
    CaricaTabella(*a, qn::TabellaMiglioriCinquine(analisi_ ? *analisi_ : qn::TabelloneDinamico{}, Combo4->currentIndex() + 1,
                                                  Combo2->currentIndex() + 1));
    // The height is fixed at 20 rows here whatever the length of the result, so longer lists need
    // the scroll bar that Command10_Click turned off.
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    a->resize(larghezzaElenco(), 20 * std::max(a->rowHeight(0), 1));
}

// The analysis grid as wide as its columns, and room for the scroll bar of the best quintets.
int Caselle::larghezzaElenco() const {
    // To be called after the table is loaded, since it adds up the present columns and tells the
    // best quintets by their six columns.
    const FlexGrid* a = MSFlexGrid2;
    int larghezza = 4;
    for (int c = 0; c < a->cols(); ++c) larghezza += a->colWidth(c);
    return larghezza + (a->cols() == 6 ? px(350) : 0);
}

// ---------------------------------------------------------------- highlights

void Caselle::Velemento() { evidenzia_->Velemento(); }
void Caselle::Vformazione() { evidenzia_->Vformazione(); }
void Caselle::PrelevaElementi() { evidenzia_->PrelevaElementi(); }
std::vector<int> Caselle::NumeriDaGiocare() {
    // Read again at each request, so the numbers played are those of the series selected now, even
    // if the board was last highlighted with another.
    PrelevaElementi();
    return evidenzia_->NumeriSerie;
}
void Caselle::Vpersonali() { evidenzia_->Vpersonali(); }
void Caselle::CaricaPersonali() { evidenzia_->CaricaPersonali(); }

}  // namespace qnui
