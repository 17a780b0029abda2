/*
 * Shows the board of the 90 numbers in a sortable grid, with the search range above it. The first
 * opening draws the board without results and then starts the computation; its result comes back
 * to riempi, which stores it and redraws everything. Three members drive each drawing: the last
 * result, the order of the numbers and the sort state, which tabella turns into cells. A click on
 * a column changes the last two and rewrites the rows without computing again.
 */
#include "ui/stats/Form2.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"

#include <cmath>

#include <QCheckBox>
#include <QFontDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Messaggi.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

constexpr int Colonne = qn::ColonneTabellone;

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) + QStringLiteral("Prospetto generale di tutti gli elementi per Ruota e per Tutte.") +
           QStringLiteral(" In evidenza il Ritardo attuale, le Sortite e il Ritardo storico.I dati possono essere "
                          "aggiornati cambiando le impostazioni di ricerca.") +
           QStringLiteral(" Ad ogni variazione del range d'estrazioni cliccare sul tasto <Aggiorna> per visualizzarne "
                          "il prospetto relativo.") +
           QStringLiteral(" Cliccare sulle singole colonne per organizzare i dati in modo crescente o decrescente.");
}

}  // namespace

Form2::Form2(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTutti"), Descrizione()) {
    intitola(QStringLiteral("Form2"), QStringLiteral("Tabellone Estratti"));
    // Index n - 1 holds number n at the start; sorting later permutes this array, so an index is a
    // position on the board and not a number.
    for (int n = 1; n <= 90; ++n) numeri_[static_cast<std::size_t>(n - 1)] = n;

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    // The negative top pushes the frame's upper edge out of the window. AggiornaScreen uses the
    // same offset and later sets the real width.
    Frame1->setGeometry(0, px(-50), px(14000), px(1000));
    Label1 = new QLabel(QStringLiteral("Estrazione Iniziale :"), Frame1);
    Label2 = new QLabel(QStringLiteral("Estrazione Finale :"), Frame1);
    Label3 = new QLabel(QStringLiteral("Estrazioni Analizzate : "), Frame1);
    mostraIntervalloIn(Label1, Label2, Label3);
    Posa(Label1, 120, 120, 4200, 240);
    Posa(Label2, 120, 400, 4200, 240);
    Posa(Label3, 120, 680, 4200, 240);

    auto pulsante = [this](const QString& testo, int x) {
        return Pulsante(Frame1, testo, x, 200, 1300, 600);
    };
    // Slots 0 and 4 are the ones filled here, and they match the indices that Command1_Click tells
    // apart.
    Command1[0] = pulsante(QStringLiteral("Aggiorna"), 4500);
    Command2 = pulsante(QStringLiteral("Carattere"), 5900);
    Command1[4] = pulsante(QStringLiteral("Chiudi"), 7300);
    CmdFlat1 = pulsante(QString(), 8700);
    ImpostaAiuto(CmdFlat1, QString());
    Check1 = new QCheckBox(QStringLiteral("Griglia"), Frame1);
    Posa(Check1, 10100, 300, 1300, 400);
    Check1->setChecked(true);

    MSFlexGrid1 = new FlexGrid(this);
    // Black lines between the cells, dark grey ones between the headings.
    MSFlexGrid1->setGridColor(Colori::Nero);
    MSFlexGrid1->setGridColorFixed(Colori::GrigioScuro);

    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Frame1, "Frame1"}, {Label1, "Label1"}, {Label2, "Label2"},
                        {Label3, "Label3"}, {Command2, "Command2"}, {CmdFlat1, "CmdFlat1"}, {Check1, "Check1"},
                        {MSFlexGrid1, "MSFlexGrid1"}})
        Nomina(c, n);
    Nomina(Command1[0], "Command1", 0);
    Nomina(Command1[4], "Command1", 4);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(0); }); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { Command1_Click(4); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(CmdFlat1, &QPushButton::clicked, this, [this] { CmdFlat1_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });

    // While the board is computed it can be neither recomputed, nor restyled, nor sorted.
    aggiungiComando(Command1[0]);
    // Chiudi, the help button and Griglia are not registered, so they stay usable during a run;
    // none of them touches the figures.
    aggiungiComando(Command2);
    aggiungiComando(MSFlexGrid1);
}

// Disegna comes before AggiornaScreen because the column widths are worked out from the column
// count of the loaded grid. The computation starts last, so the window already shows a laid out
// board while it runs.
void Form2::primaApertura() {
    massimizza();
    PrelevaData();
    Protetto(this, [this] {
        Disegna();
        AggiornaScreen();
        ElaboraTabella();
    });
}

void Form2::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    seMassimizzata([this] { AggiornaScreen(); });
}

void Form2::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same path as Chiudi and goes no further; other keys reach the base class.
    if (e->key() == Qt::Key_Escape) {
        Command1_Click(4);
        return;
    }
    FinestraFiglia::keyPressEvent(e);
}

// The arguments are ignored and the range is read again from the session. No computation starts
// here, so the board keeps its figures until Aggiorna is pressed.
void Form2::PrelevaDate(int, int) { PrelevaData(); }

// The call must name the base class: an unqualified PrelevaDate would reach this class's override,
// which calls back here without end.
void Form2::PrelevaData() { FinestraFiglia::PrelevaDate(sessione().inizio(), sessione().fine()); }

// Reloads the whole grid, heading included, and sets the default font again, so a font chosen with
// Carattere lasts on the grid until the next result arrives.
void Form2::Disegna() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);

    // Narrow screens take a smaller font.
    QFont carattere(QStringLiteral("Arial"), 8);
    // A screen 800 pixels wide at 96 dots per inch gets size 7, at 120 dots size 5; one exactly
    // 1024 wide keeps Arial 8, as does a missing screen.
    if (const QScreen* schermo = QGuiApplication::primaryScreen(); schermo && schermo->size().width() < 1024)
        carattere = QFont(QStringLiteral("Small Fonts"), qRound(schermo->logicalDotsPerInchX()) == 96 ? 7 : 5);
    g->setFont(carattere);

    QPalette tavolozza = g->palette();
    tavolozza.setColor(QPalette::Base, Colori::Argento);
    g->setPalette(tavolozza);

    CaricaTabella(*g, tabella());
    g->setRedraw(true);
}

qn::TabellaCelle Form2::tabella() const {
    // Before the first result the null pointer asks for a board without figures.
    return qn::TabellaTabelloneEstratti(ris_ ? &*ris_ : nullptr, numeri_, ordine_,
                                        ColoreDaQt(palette().color(QPalette::Midlight)));
}

// Returns false without an archive, otherwise whatever esegui reports. The archive handle and the
// range are captured by value, so the worker does not depend on this window or on a range changed
// meanwhile.
bool Form2::ElaboraTabella() {
    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();
    return esegui<qn::RisultatoTabellone>(
        FinestraAvanzamento::Form41,
        [snap, inizio, fine](qn::Avanzamento& av) { return qn::CalcolaTabelloneEstratti(*snap, inizio, fine, av); },
        AlTermine<qn::RisultatoTabellone>(this, [this](const qn::RisultatoTabellone& r) { riempi(r); }));
}

void Form2::riempi(const qn::RisultatoTabellone& r) {
    // The result is stored before Disegna, which reads it through tabella. Numbers and sort state
    // are reset together, since a sort state left from the old board would not match rows back in
    // the order 1 to 90.
    ris_ = r;
    for (int n = 1; n <= 90; ++n) numeri_[static_cast<std::size_t>(n - 1)] = n;
    ordine_ = {};
    Disegna();
}

void Form2::scrivi() {
    // The heading row keeps the font "Carattere" gave it.
    const qn::TabellaCelle t = tabella();
    CaricaRighe(*MSFlexGrid1, t, 1, t.righe - 1);
}

void Form2::AggiornaScreen() {
    FlexGrid* g = MSFlexGrid1;
    Frame1->move(0, px(-50));
    // From the window's size with its frame (none while maximised).
    const QSize finestra = ConLaCornice(this);
    // The 1000 twip minimums keep the grid's width and height positive when the window is very
    // small.
    const int larghezza = std::max(px(1000), finestra.width() - px(380));
    const int altezza = std::max(px(1000), finestra.height() - Frame1->height() - px(600));
    g->setGeometry(0, Frame1->y() + Frame1->height(), larghezza, altezza);
    // Dividing by two columns more than there are leaves spare width at the right, part of which
    // goes to the last column. With 12 columns and 1400 pixels each gets 100, and the last one 200
    // twips more.
    const int colonna = static_cast<int>(std::lround(double(larghezza) / (g->cols() + 2)));
    for (int c = 0; c < g->cols(); ++c) g->setColWidth(c, colonna + (c == g->cols() - 1 ? px(200) : 0));
    Frame1->setGeometry(0, Frame1->y(), larghezza, Frame1->height());
}

void Form2::Command1_Click(int indice) {
    if (indice == 0) {
        ElaboraTabella();
    } else if (indice == 4) {
        chiudiFinestra();
    }
}

void Form2::Command2_Click() {
    bool scelto = false;
    const QFont f = QFontDialog::getFont(&scelto, MSFlexGrid1->font(), this, QStringLiteral("Carattere"));
    // A cancelled dialog leaves the grid untouched.
    if (!scelto) return;
    FlexGrid* g = MSFlexGrid1;
    g->setFont(f);
    g->setRedraw(false);
    // Heading cells from column 1 on receive size and weight one by one, besides the grid's own
    // font. The second bound protects a grid with fewer columns than the constant.
    for (int c = 1; c < Colonne && c < g->cols(); ++c) {
        g->setCellFontSize(0, c, f.pointSizeF());
        g->setCellFontBold(0, c, f.bold());
    }
    g->setRedraw(true);
}

void Form2::Check1_Click() {
    const bool linee = Check1->isChecked();
    MSFlexGrid1->setShowGrid(linee);
    // The table views nested in the grid hold their own line setting, so each must be switched too
    // or its lines would stay as they were.
    for (QTableView* v : MSFlexGrid1->findChildren<QTableView*>()) v->setShowGrid(linee);
}

void Form2::CmdFlat1_Click() { ApriGuidaFinestra(this); }

void Form2::MSFlexGrid1_Click(int, int colonna) {
    // Clicks before the first result, or outside the columns, do nothing; the row is ignored, so a
    // click on any cell sorts by its column.
    if (!ris_ || colonna < 0 || colonna >= Colonne) return;
    // The new state comes from the previous one and the clicked column. It must be set before
    // sorting, which takes its direction from it, and before scrivi, which passes it to the table.
    ordine_ = qn::ClicSuColonna(ordine_, colonna);
    qn::OrdinaTabellone(numeri_, *ris_, colonna, ordine_.crescente);
    scrivi();
}

Form2* ApriForm2(Ospite* principale) { return FinestraFiglia::Mostra<Form2>(principale); }

}  // namespace qnui
