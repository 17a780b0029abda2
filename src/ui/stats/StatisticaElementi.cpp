/*
 * Builds the window shared by the statistics (wheel list, board of 90 numbers, two result panels
 * in one place, details beside the second) and fills it for the single extracts. A button reaches
 * a Command handler, which checks the state and calls a virtual method of the concrete window;
 * that method prepares a grid, starts a run with avvia and writes the figures in its callback. For
 * MSFlexGrid2 the order is PreparaGriglia2, the run, then Griglia2Pronta. The flags griglia2Piena_
 * and griglia4Piena_ hold back sorting until a grid is filled, while dettagli_ and elenco_ tell
 * what the details show.
 */
#include "ui/stats/StatisticaElementi.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/PulsanteACapo.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>

#include "common/Testo.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// Position and size are in twips and become pixels here; an empty suggerimento sets no tooltip.
QPushButton* pulsante(const QString& testo, const QString& suggerimento, QWidget* padre, int x, int y, int w, int h) {
    auto* b = new PulsanteACapo(testo, padre);
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    b->setGeometry(px(x), px(y), px(w), px(h));
    return b;
}

}  // namespace

// ============================================================================ frame

TelaioStatistica::TelaioStatistica(Ospite* principale, const Testi& t)
    : FinestraFiglia(principale, t.nomeMenu, QString()) {
    setWindowTitle(t.titolo);
    setWindowIcon(principale->finestra()->windowIcon());
    // 14000 by 8100 twips with its frame, as high as its result panels at least.
    setMinimumSize(DentroLaCornice(this, 14000, 8100).expandedTo(QSize(0, px(7695))));

    // Left column.
    Frame2 = new QGroupBox(QStringLiteral("Selezione Ruota"), this);
    Frame2->setGeometry(0, 0, px(3135), px(1965));
    List2 = new QListWidget(Frame2);
    List2->setGeometry(px(120), px(240), px(3135 - 240), px(1965 - 360));
    // Row i of the list stands for wheel i + 1, which LeggiRuota relies on. The first wheel starts
    // checked.
    for (int k = 1; k <= qn::RuotaTutte; ++k) {
        auto* voce = new QListWidgetItem(NomeRuota(k), List2);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(k == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the list is filled, so the check states set above do not run
    // List2_ItemCheck.
    connect(List2, &QListWidget::itemChanged, this, [this](QListWidgetItem* v) { List2_ItemCheck(v); });

    Frame4 = new QGroupBox(t.frame4, this);
    Frame4->setGeometry(0, px(1960), px(3135), px(3135));
    MSFlexGrid1 = new FlexGrid(Frame4);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // The board: 90 numbers, ten to a row.
        FlexGrid* g = MSFlexGrid1;
        // In twips: 3135 - 240 = 2895 wide and 2895 - 300 = 2595 high, which gives columns of 289
        // and rows of 288 by whole division.
        const int sinistra = 120;
        const int larghezza = 3135 - 2 * sinistra;
        const int altezza = larghezza - 300;
        g->setRedraw(false);
        g->setRows(9);
        g->setCols(10);
        g->setFixedRows(0);
        g->setFixedCols(0);
        for (int c = 0; c < 10; ++c) {
            g->setColWidth(c, px(larghezza / 10));
            g->setColAlignment(c, Qt::AlignCenter);
        }
        for (int r = 0; r < 9; ++r) g->setRowHeight(r, px(altezza / 9));
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 10; ++c) {
                // Row 0 holds 1 to 10 and the last cell, row 8 and column 9, holds 8 * 10 + 9 + 1
                // = 90.
                g->setTextMatrix(r, c, QString::number(r * 10 + c + 1));
                g->setCellBackColor(r, c, t.sfondoTabellone);
            }
        // The board is sized from its columns and rows as they came out in pixels, plus the border
        // on both sides. With the scroll bars off, a cell left outside could not be scrolled to.
        const int bordo = 2 * g->frameWidth();
        g->setGeometry(px(sinistra), px(240), g->colWidth(0) * 10 + bordo, g->rowHeight(0) * 9 + bordo);
        g->setRedraw(true);
    }
    // Kept in members because t is a temporary of the derived constructor, while the board and the
    // warnings need these values later.
    sfondoScelta_ = t.sfondoScelta;
    avvisoTabellone_ = t.avvisoTabellone;
    avvisoRiga_ = t.avvisoRiga;
    {
        // The board's own background is light grey; the picked number shows red also while
        // it is the selected cell.
        QPalette tavolozza = MSFlexGrid1->palette();
        tavolozza.setColor(QPalette::Base, Colori::GrigioChiaro);
        tavolozza.setColor(QPalette::Highlight, Colori::Rosso);
        tavolozza.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
        MSFlexGrid1->setPalette(tavolozza);
    }

    Command1[2] = pulsante(t.command1[2], t.suggerimento1, this, 0, 5160, 1455, 540);
    Command1[0] = pulsante(t.command1[0], QStringLiteral("Visualizza i Dati"), this, 1680, 5160, 1455, 540);

    Frame5 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), this);
    Frame5->setGeometry(0, px(5760), px(3135), px(975));
    Label1 = new QLabel(QStringLiteral("Inizio :"), Frame5);
    Label2 = new QLabel(QStringLiteral("Fine :"), Frame5);
    Label3 = new QLabel(QStringLiteral("Analizzate :"), Frame5);
    Label1->setGeometry(px(120), px(220), px(3135 - 240), px(240));
    Label2->setGeometry(px(120), px(460), px(3135 - 240), px(240));
    Label3->setGeometry(px(120), px(700), px(3135 - 240), px(240));

    Command1[1] = pulsante(QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), this, 120, 6960, 1335, 700);
    Command6 = pulsante(QString(), QString(), this, 1560, 6960, 1335, 700);
    Command6->setIcon(IconaGuida());
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    // The two result panels, in one place.
    const int sinistraPannelli = 1680 + 1455 + 100;
    // Panel 0 holds MSFlexGrid4, panel 1 holds MSFlexGrid2 and the details. They cover the same
    // area, 14000 - 3235 - 180 = 10585 twips wide, so showing one goes with hiding the other.
    for (int i = 0; i < 2; ++i) {
        Frame1[i] = new QGroupBox(i == 0 ? QStringLiteral("Ambi") : QString(), this);
        Frame1[i]->setGeometry(px(sinistraPannelli), 0, px(14000 - sinistraPannelli - 180), px(7695));
        Frame1[i]->hide();
    }
    MSFlexGrid2 = new FlexGrid(Frame1[1]);
    // Created at 0, 0: PosizionaGriglia2 puts them in a row below the grid once its width is
    // known.
    for (int i = 0; i < 4; ++i) Command2[i] = pulsante(t.command2[i], QString(), Frame1[1], 0, 0, 1215, 600);
    Frame3 = new QFrame(Frame1[1]);
    Frame3->hide();
    MSFlexGrid3 = new FlexGrid(Frame3);
    Command3 = pulsante(t.command3, QString(), Frame3, 200, 0, 1215, 600);

    MSFlexGrid4 = new FlexGrid(Frame1[0]);
    // One left edge per possible button. There are four, so command4 may hold at most four
    // captions.
    const int sinistre[] = {360, 1680, 3000, 4320};
    for (std::size_t i = 0; i < t.command4.size(); ++i)
        Command4.push_back(pulsante(t.command4[i], QString(), Frame1[0], sinistre[i], 6960, 1215, 600));

    // Every command that starts or reshapes a view waits while a computation runs.
    for (QPushButton* b : {Command1[0], Command1[2], Command2[0], Command2[1], Command2[2], Command2[3], Command3})
        aggiungiComando(b);
    // "Chiudi" and the help button are in neither loop, so they are not registered as commands
    // that wait for a run.
    for (QPushButton* b : Command4) aggiungiComando(b);

    connect(Command1[1], &QPushButton::clicked, this, [this] { Chiudi(); });
    // Index 1 is missing because "Chiudi" is connected on its own above.
    for (int i : {0, 2})
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    for (int i = 0; i < 4; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command2_Click(i); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    for (std::size_t i = 0; i < Command4.size(); ++i)
        connect(Command4[i], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command4_Click(static_cast<int>(i)); }); });
    connect(MSFlexGrid1, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_SelChange(r, c); }); });
    connect(MSFlexGrid2, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid2_SelChange(r, c); }); });

    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Frame2, "Frame2"}, {List2, "List2"}, {Frame4, "Frame4"},
                        {MSFlexGrid1, "MSFlexGrid1"}, {Frame5, "Frame5"}, {Label1, "Label1"}, {Label2, "Label2"},
                        {Label3, "Label3"}, {Command6, "Command6"}, {MSFlexGrid2, "MSFlexGrid2"}, {Frame3, "Frame3"},
                        {MSFlexGrid3, "MSFlexGrid3"}, {Command3, "Command3"}, {MSFlexGrid4, "MSFlexGrid4"}})
        Nomina(c, n);
    for (int i = 0; i < 3; ++i) Nomina(Command1[std::size_t(i)], "Command1", i);
    for (int i = 0; i < 4; ++i) Nomina(Command2[std::size_t(i)], "Command2", i);
    for (int i = 0; i < 2; ++i) Nomina(Frame1[std::size_t(i)], "Frame1", i);
    for (std::size_t i = 0; i < Command4.size(); ++i) Nomina(Command4[i], "Command4", int(i));

    // The range labels follow the main window; figures on screen are not recomputed.
    mostraIntervalloIn(Label1, Label2, Label3);
}

// The first setup waits for the first showing: it calls virtual methods of the concrete window,
// which a call from this class's constructor would not reach. impostato_ is set before the work,
// so a second show event does not start it again.
void TelaioStatistica::showEvent(QShowEvent* e) {
    FinestraFiglia::showEvent(e);
    if (impostato_) return;
    impostato_ = true;
    // Top left corner of the frame, at the window's own size.
    if (auto* s = CorniceDi(this)) {
        s->move(0, 0);
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    }
    Protetto(this, [this] { ImpostaForm(); });
}

// Closes the surrounding frame when there is one, since closing just the content would not go
// through the frame.
void TelaioStatistica::Chiudi() {
    if (auto* s = CorniceDi(this))
        s->close();
    else
        close();
}

// The wheel and the board number must be set before PrimoCalcolo, which may depend on them: the
// pairs window goes through Command1_Click(2), and that refuses a number outside 1 to 90.
void TelaioStatistica::ImpostaForm() {
    RuotaSelezionata = 1;
    SelezionaPrimoNumero();
    NumeroTabellone() = 1;
    PrimoCalcolo();
    PrelevaDate(inizio(), fine());
}

void TelaioStatistica::Command1_Click(int indice) {
    switch (indice) {
        case 0:
            Elabora();
            break;
        case 1:
            Chiudi();
            break;
        case 2:
            // A number of 0 means nothing was picked on the board; the user gets the warning and
            // no run starts.
            if (NumeroTabellone() < 1 || NumeroTabellone() > 90)
                MostraMessaggio(this, avvisoTabellone_, QMessageBox::Warning);
            else
                ElaboraNumero();
            break;
    }
}

// Buttons 0 to 2 sort and do nothing while the grid has no figures. Button 3 needs a chosen row,
// because the list of outings is made for that row's element.
void TelaioStatistica::Command2_Click(int indice) {
    if (indice >= 0 && indice < 3) {
        if (griglia2Piena_) OrdinaGriglia2(indice);
    } else if (indice == 3) {
        if (RigaScelta())
            DammiAbbinamenti();
        else
            MostraMessaggio(this, avvisoRiga_, QMessageBox::Warning);
    }
}

void TelaioStatistica::Command3_Click() {
    // Must come first: Presenze reads elenco_ without checking it.
    if (!PresenzeConsentite()) return;
    MostraPresenze(Presenze());
}

// An index of 3 falls through here without effect; StatisticaElementi handles its fourth button in
// its own override.
void TelaioStatistica::Command4_Click(int indice) {
    if (indice >= 0 && indice < 3 && griglia4Piena_) OrdinaGriglia4(indice);
}

// NumeroTabellone returns a reference to the concrete window's field, so the assignment stores the
// pick there. The computation waits for its button.
void TelaioStatistica::MSFlexGrid1_SelChange(int riga, int colonna) {
    NumeroTabellone() = SelezionaTabellone(riga, colonna);
}

void TelaioStatistica::MSFlexGrid2_SelChange(int riga, int) {
    // EvidenziaRiga2 moves the current cell, which signals back to this method; inSelezione_ stops
    // that second call. Heading rows and a grid still being prepared are ignored too.
    if (inSelezione_ || !griglia2Piena_ || riga < MSFlexGrid2->fixedRows()) return;
    inSelezione_ = true;
    const QString testo = EvidenziaRiga2(riga);
    inSelezione_ = false;
    ScegliRiga(testo);
}

void TelaioStatistica::Command6_Click() { ApriGuidaFinestra(this); }

// Exactly one wheel stays checked: the one whose check changed.
void TelaioStatistica::List2_ItemCheck(QListWidgetItem* voce) {
    // Each setCheckState below raises itemChanged again; without this flag every correction would
    // start another pass over the list.
    if (inCheck_) return;
    inCheck_ = true;
    for (int i = 0; i < List2->count(); ++i) {
        QListWidgetItem* v = List2->item(i);
        // The changed row is checked even when the user has just unchecked it, so clicking off the
        // current wheel leaves it selected and the list is not left without one.
        const Qt::CheckState stato = v == voce ? Qt::Checked : Qt::Unchecked;
        if (v->checkState() != stato) v->setCheckState(stato);
    }
    inCheck_ = false;
}

// Turns the checked row into a wheel number, row 0 being wheel 1. If no row were checked,
// RuotaSelezionata would keep its value.
void TelaioStatistica::LeggiRuota() {
    for (int i = 0; i < List2->count(); ++i)
        if (List2->item(i)->checkState() == Qt::Checked) RuotaSelezionata = i + 1;
}

// Repaints all 90 cells before marking the new one, so the earlier pick need not be remembered.
// The first pick thereby also replaces the opening colour with sfondoScelta_.
int TelaioStatistica::SelezionaTabellone(int riga, int colonna) {
    FlexGrid* g = MSFlexGrid1;
    const int numero = g->TextMatrix(riga, colonna).toInt();
    g->setRedraw(false);
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) g->setCellBackColor(r, c, sfondoScelta_);
    g->setCellBackColor(riga, colonna, Colori::Rosso);
    g->setRedraw(true);
    return numero;
}

void TelaioStatistica::SelezionaPrimoNumero() {
    // Only the first cell turns red: the other cells keep the colour they open with.
    {
        // Without the blocker, moving to the cell could run MSFlexGrid1_SelChange, which repaints
        // the whole board.
        const QSignalBlocker fermo(MSFlexGrid1);
        MSFlexGrid1->setCurrentCell(0, 0);
    }
    MSFlexGrid1->setCellBackColor(0, 0, Colori::Rosso);
    NumeroTabellone() = MSFlexGrid1->TextMatrix(0, 0).toInt();
}

// Places the grid, the four buttons below it and the details to the right. It runs before the
// figures arrive and again after, since the texts may have widened the columns.
void TelaioStatistica::PosizionaGriglia2() {
    FlexGrid* g = MSFlexGrid2;
    const int altezza = Frame1[1]->height() - px(1000);
    // As wide as its columns, which are as the list gives them or wider where their texts
    // need it, and 400 twips more.
    int larghezza = px(400);
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    g->setGeometry(0, 0, larghezza, altezza);
    int x = g->x();
    const int y = altezza + px(200);
    for (QPushButton* b : Command2) {
        b->move(x, y);
        x += b->width() + px(100);
    }
    // The details stand beside the grid, and beside the row of buttons below it where that
    // row is the wider, so that they never cover a button; they take the rest of the panel,
    // and the panels and the window widen when the rest is too narrow for the details' grid.
    const int sinistra3 = std::max(g->x() + larghezza, x - px(100)) + px(100);
    // Margin, the three parts of the grid's width as PreparaDettagli sets it, and margin: 4400
    // twips.
    const int minima3 = px(200 + 400 + 3200 + 400 + 200);
    AllargaPannelli(sinistra3 + minima3 + px(200));
    // As high as its panel: "Filtra Presenze" stands below the details' grid, at the height
    // of the buttons, also after the list beside it was sorted.
    Frame3->setGeometry(sinistra3, 0, Frame1[1]->width() - sinistra3 - px(200), Frame1[1]->height());
}

// Takes the panel width wanted, in pixels, and grows both panels and the window by what is
// missing. At 700 wide with 720 wanted, each gains 20. A smaller request changes nothing, so the
// width won for one list stays for the next.
void TelaioStatistica::AllargaPannelli(int larghezza) {
    const int manca = larghezza - Frame1[1]->width();
    if (manca <= 0) return;
    for (QGroupBox* f : Frame1) f->resize(f->width() + manca, f->height());
    // The minimum rises too, so that the window cannot be made narrower than the widened panels
    // need.
    setMinimumWidth(std::max(minimumWidth(), width() + manca));
    if (auto* s = CorniceDi(this))
        s->resize(s->width() + manca, s->height());
    else
        resize(width() + manca, height());
}

// Column 2 holds the element's text. That text is kept in testoEvidenziato_, because a row number
// would point to another element after a sort. Callers set inSelezione_ around the call, as moving
// the current cell raises the change signal.
QString TelaioStatistica::EvidenziaRiga2(int riga) {
    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    for (int r = g->fixedRows(); r < g->rows(); ++r) g->setCellBackColor(r, 2, QColor());
    g->setCurrentCell(riga, 2);
    g->clearSelection();  // the red of the cell stays visible
    g->setCellBackColor(riga, 2, Colori::Rosso);
    g->setRedraw(true);
    testoEvidenziato_ = g->TextMatrix(riga, 2);
    return testoEvidenziato_;
}

// The title over the grid names the wheel its figures belong to. Taking the wheel from there keeps
// the details in line with the grid even if another wheel has been checked since; with no matching
// name the field is unchanged.
void TelaioStatistica::RuotaDaTitolo() {
    const QString titolo = MSFlexGrid2->TextMatrix(0, 2);
    for (int k = 1; k <= qn::RuotaTutte; ++k)
        if (NomeRuota(k) == titolo) RuotaSelezionata = k;
}

// The wheel number is the index itself, with no range check: callers pass 1 to qn::RuotaTutte or
// the wheel of a result.
QString TelaioStatistica::NomeRuota(int ruota) { return Testo(qn::NomiRuoteEstesi()[ruota]); }

// Leaves redrawing off, so the caller must turn it on after writing the cells.
void TelaioStatistica::Svuota(FlexGrid* g, int righe, int colonne, int fisseRighe, int fisseColonne) {
    g->setRedraw(false);
    g->Clear();
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(fisseRighe);
    g->setFixedCols(fisseColonne);
    g->setMergeCells(true);
}

// The windows' own results are not dropped here. Clearing the two flags is what keeps a sort
// button from writing old rows into an emptied grid.
void TelaioStatistica::SvuotaPannelli() {
    Frame1[0]->hide();
    Frame1[1]->hide();
    Frame3->hide();
    MSFlexGrid2->Clear();
    MSFlexGrid3->Clear();
    MSFlexGrid4->Clear();
    griglia2Piena_ = false;
    griglia4Piena_ = false;
    testoEvidenziato_.clear();
    dettagli_ = Dettagli::Nulla;
    elenco_.reset();
}

void TelaioStatistica::PreparaGriglia2(int righe, const std::array<int, 6>& larghezze, const QString& sottotitolo,
                                       const std::array<QString, 6>& intestazioni, const QString& angolo,
                                       const QColor& coloreAngolo) {
    Frame1[0]->hide();
    Frame1[1]->hide();
    Frame3->hide();
    MSFlexGrid4->Clear();
    griglia4Piena_ = false;
    // Read before the headings are built, because they carry the wheel's name.
    LeggiRuota();
    // An empty text means no row: "Dettagli Sortite" must not act on an element picked in the
    // previous grid.
    ScegliRiga(QString());
    griglia2Piena_ = false;
    testoEvidenziato_.clear();

    FlexGrid* g = MSFlexGrid2;
    std::array<std::string, 6> titoli;
    for (std::size_t c = 0; c < titoli.size(); ++c) titoli[c] = intestazioni[c].toStdString();
    std::optional<qn::ColoreRGB> colore;
    // An invalid colour, as opposed to a chosen one, leaves the corner without a colour of its
    // own.
    if (coloreAngolo.isValid())
        colore = ColoreDaQt(coloreAngolo);
    g->setRedraw(false);
    CaricaTabella(*g, qn::IntestazioneStatistica(righe, larghezze, NomeRuota(RuotaSelezionata).toStdString(),
                                                 sottotitolo.toStdString(), titoli, angolo.toStdString(), colore));
    // The grid gets its place now, but its panel stays hidden until Griglia2Pronta shows it.
    PosizionaGriglia2();
    g->setRedraw(true);
}

// Closes every fill of MSFlexGrid2, first or sorted. Callers turn redrawing off before writing the
// rows and leave it to this method to turn it on.
void TelaioStatistica::Griglia2Pronta() {
    FlexGrid* g = MSFlexGrid2;
    g->setMergeCol(1, true);
    g->setMergeCol(3, true);
    int evidenziata = -1;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        // Colours belong to cells, not to texts: after a sort the red would stay on a row that now
        // holds another element. All are cleared and the highlighted text is looked up again; -1
        // means it was not found.
        g->setCellBackColor(r, 2, QColor());
        if (!testoEvidenziato_.isEmpty() && g->TextMatrix(r, 2) == testoEvidenziato_) evidenziata = r;
    }
    g->setRedraw(true);
    // A column the list widened for its texts widens the grid.
    PosizionaGriglia2();
    Frame1[1]->show();
    griglia2Piena_ = true;
    if (evidenziata >= 0) {
        // griglia2Piena_ is already true here, so without the guard the change of cell would be
        // taken for a pick by the user.
        inSelezione_ = true;
        EvidenziaRiga2(evidenziata);
        inSelezione_ = false;
    }
}

// Of a panel 7695 twips high the grid takes 6495; starting at 100 it ends at 6595, above the
// buttons at 6960. The height is returned for callers that divide it among the rows.
int TelaioStatistica::PosizionaGriglia4(int larghezza) {
    const int altezza = Frame1[1]->height() - px(1200);
    // 100 twips from the panel's top, below its caption where the caption's text needs more.
    const int alto = TestiDaAdattare() ? std::max(px(100), Frame1[0]->contentsRect().top()) : px(100);
    MSFlexGrid4->setGeometry(0, alto, larghezza, altezza);
    return altezza;
}

// motore makes the list on the worker; dopo, which may be empty, runs once the list is on screen
// and stored in elenco_. The wheel is set back to the grid's own before the run is started.
void TelaioStatistica::EseguiElenco(const QString& titolo, Motore<qn::ElencoUscite> motore,
                                    std::function<void()> dopo) {
    if (occupato()) return;
    RuotaDaTitolo();
    PreparaDettagli(titolo);
    avvia<qn::ElencoUscite>(
        std::move(motore),
        [this, dopo = std::move(dopo)](qn::ElencoUscite& e) {
            MostraElenco(e);
            if (dopo) dopo();
        },
        true);
}

// Clears the stored list at once, so that the presence filter is refused until MostraElenco brings
// the new one. The grid stays hidden with redrawing off until then. Positions follow MSFlexGrid2
// and its buttons, which must have been placed before.
void TelaioStatistica::PreparaDettagli(const QString& titolo) {
    FlexGrid* g = MSFlexGrid3;
    Frame3->resize(Frame3->width(), Frame1[1]->height());
    g->setRedraw(false);
    g->hide();
    CaricaTabella(*g, qn::IntestazioneDettagli(titolo.toStdString()));
    g->setGeometry(px(200), MSFlexGrid2->y(), px(400 + 3200 + 400), MSFlexGrid2->height());
    Command3->move(g->x(), Command2[0]->y());
    elenco_.reset();
    dettagli_ = Dettagli::Nulla;
}

void TelaioStatistica::MostraElenco(const qn::ElencoUscite& elenco) {
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    const qn::TabellaCelle righe = qn::CelleElencoUscite(elenco);
    // One heading row, written by PreparaDettagli, stays above the outings.
    g->setRows(1 + righe.righe);
    CaricaCelle(*g, righe, 1, 0);
    g->setRedraw(true);
    LarghezzaDettagli();
    g->show();
    Frame3->show();
    // A copy is kept because the presence report is computed from it later, after the run's own
    // result is gone.
    elenco_ = elenco;
    dettagli_ = Dettagli::Elenco;
}

// Refuses in two cases, each with its message: the report is already on screen, so the outings
// must be shown again first, or there is no list or an empty one.
bool TelaioStatistica::PresenzeConsentite() {
    if (dettagli_ == Dettagli::Presenze) {
        MostraMessaggio(this, QStringLiteral("Visualizzare Dettagli"), QMessageBox::Warning);
        return false;
    }
    if (!elenco_ || elenco_->uscite.empty()) {
        MostraMessaggio(this, QStringLiteral("Non sono presenti Abbinamenti da filtrare"), QMessageBox::Warning);
        return false;
    }
    return true;
}

// The report takes the place of the outings in the same grid, while elenco_ is kept. Marking
// dettagli_ matters: StatisticaElementi reads its number from the list's heading, which the report
// has overwritten.
void TelaioStatistica::MostraPresenze(const qn::ReportPresenze& report) {
    FlexGrid* g = MSFlexGrid3;
    g->hide();
    g->setRedraw(false);
    CaricaTabella(*g, qn::CellePresenze(report));
    g->setRedraw(true);
    LarghezzaDettagli();
    g->show();
    dettagli_ = Dettagli::Presenze;
}

// Fits the details' grid to its columns and widens the frame, the panels and the window when
// needed. Columns of 5000 twips give a grid of 5400 and a frame of at least 200 + 5400 + 185 =
// 5785.
void TelaioStatistica::LarghezzaDettagli() {
    FlexGrid* g = MSFlexGrid3;
    int larghezza = px(400);
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    g->resize(larghezza, g->height());
    // The frame keeps 185 twips right of the grid, as it does beside a grid of the columns given.
    const int serve = g->x() + larghezza + px(185);
    if (serve <= Frame3->width()) return;
    AllargaPannelli(Frame3->x() + serve + px(200));
    // The panel has its new width by now; the frame takes the rest of it, less the margin of 200,
    // but not less than the grid needs.
    Frame3->resize(std::max(serve, Frame1[1]->width() - Frame3->x() - px(200)), Frame3->height());
}

std::shared_ptr<const qn::Istantanea> TelaioStatistica::archivio() const { return sessione().archivio(); }
int32_t TelaioStatistica::inizio() const { return sessione().inizio(); }
int32_t TelaioStatistica::fine() const { return sessione().fine(); }

// ============================================================================ extracts

namespace {

TelaioStatistica::Testi TestiElementi() {
    TelaioStatistica::Testi t;
    t.nomeMenu = QStringLiteral("mnuruota");
    t.titolo = QStringLiteral("Statistica Estratti");
    t.command1 = {QStringLiteral("Analisi Ruota"), QStringLiteral("Chiudi"), QStringLiteral("Analisi Estratto")};
    t.suggerimento1 = QStringLiteral("Analizza Estratto");
    t.frame4 = QStringLiteral("Selezione Estratto");
    t.command2 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina per Estratto"), QStringLiteral("Dettagli   Sortite")};
    // The fourth caption gives this window a fourth button under MSFlexGrid4, which Command4_Click
    // treats apart from the three sorts.
    t.command4 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina Per Rit.Medio"), QStringLiteral("Cronologia")};
    t.command3 = QStringLiteral("Filtra  Presenze");
    // Both backgrounds are the same, so a pick on this board just moves the red cell.
    t.sfondoTabellone = Colori::GrigioChiaro;
    t.sfondoScelta = Colori::GrigioChiaro;
    t.avvisoTabellone = QStringLiteral("Selezionare Estratto col mouse");
    t.avvisoRiga = QStringLiteral("Selezionare Estratto col mouse");
    return t;
}

}  // namespace

StatisticaElementi::StatisticaElementi(Ospite* principale) : TelaioStatistica(principale, TestiElementi()) {
    setObjectName(QStringLiteral("StatisticaElementi"));
}

// The extract grid of "Bari", its first row highlighted.
void StatisticaElementi::PrimoCalcolo() {
    eseguiEstratti([this] {
        // Row 3 is the first below the three headings; a grid without it has nothing to highlight.
        // The handler is called directly and works because riempiEstratti has already marked the
        // grid as filled.
        if (MSFlexGrid2->rows() > 3) MSFlexGrid2_SelChange(3, 2);
        PrelevaDate(inizio(), fine());
    });
}

void StatisticaElementi::VisualizzaEstratti() { eseguiEstratti({}); }

// Shared by the opening and the command. dopo runs after the grid is filled, and may be empty.
void StatisticaElementi::eseguiEstratti(std::function<void()> dopo) {
    if (occupato()) return;
    // 90 rows, one per number. No corner text or colour is given, unlike in the pairs window.
    PreparaGriglia2(90, {500, 800, 800, 800, 800, 1800}, QStringLiteral("Estratti per Ritardo/Sortite/Storico"),
                    {QStringLiteral("Pos"), QStringLiteral("Ritardo"), QStringLiteral("Estratto"),
                     QStringLiteral("Sortite"), QStringLiteral("Storico"), QStringLiteral("Ultima Sortita")});
    avvia<qn::RisultatoEstratti>(&qn::CalcolaStatisticaEstratti, [this, dopo](qn::RisultatoEstratti& r) {
        estratti_ = std::move(r);
        riempiEstratti();
        if (dopo) dopo();
    });
}

void StatisticaElementi::OrdinaGriglia2(int indice) {
    // Same order as the first three command2 captions; Command2_Click passes 0 to 2.
    static constexpr qn::OrdineEstratti ordini[] = {qn::OrdineEstratti::Sortite, qn::OrdineEstratti::Ritardo,
                                                    qn::OrdineEstratti::Estratto};
    if (!estratti_) return;
    qn::OrdinaEstratti(estratti_->righe, ordini[indice]);
    riempiEstratti();
}

// The rows start at 3, below the headings that PreparaGriglia2 wrote; a sort rewrites the rows and
// keeps those headings.
void StatisticaElementi::riempiEstratti() {
    MSFlexGrid2->setRedraw(false);
    CaricaCelle(*MSFlexGrid2, qn::CelleEstratti(estratti_->righe), 3, 0);
    Griglia2Pronta();
}

void StatisticaElementi::DammiAbbinamenti() {
    // Copied for the worker, so that picking another row meanwhile does not change the list. The
    // number also ends the heading, where Presenze finds it again.
    const int numero = EstrattoEvidenziato;
    EseguiElenco(QStringLiteral("Dettaglio Sortite ") + QString::number(numero),
                 [numero](const qn::Istantanea& s, int32_t a, int32_t b, int ruota, qn::Avanzamento&) {
                     return qn::ElencoSortiteEstratto(s, a, b, ruota, numero);
                 });
}

qn::ReportPresenze StatisticaElementi::Presenze() {
    // The number of the list on screen.
    const int numero = MSFlexGrid3->TextMatrix(0, 1).right(2).trimmed().toInt();
    // The highlighted row may have changed since the list was made; the number goes back to the
    // one the report is about.
    EstrattoEvidenziato = numero;
    return qn::PresenzeEstratto(*elenco_, numero);
}

// Shows one number across the wheels. The empty table is laid out before the run and its panel
// appears when riempiMedie has the figures; the engine call ignores the wheel it is handed.
void StatisticaElementi::VisualizzaMedie() {
    if (occupato()) return;
    const int numero = EstrattoSelezionato;
    SvuotaPannelli();

    FlexGrid* g = MSFlexGrid4;
    g->setRedraw(false);
    const qn::TabellaCelle tabella = qn::TabellaEstrattoSuRuote(numero);
    CaricaTabella(*g, tabella);
    MisureSenzaScarti(*g, tabella);
    int larghezza = 0;
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    const int altezza = PosizionaGriglia4(larghezza + 2 * g->frameWidth());
    // Shares the height among twelve rows, less 30 twips each, and at least one pixel. With a
    // height of 432 pixels and px(30) equal to 2, a row gets 36 + 1 - 2 = 35.
    for (int r = 0; r < g->rows(); ++r) g->setRowHeight(r, std::max(1, altezza / 12 + 1 - px(30)));
    g->setRedraw(true);

    avvia<qn::RisultatoEstrattoSuRuote>(
        [numero](const qn::Istantanea& s, int32_t a, int32_t b, int, qn::Avanzamento& av) {
            return qn::CalcolaEstrattoSuRuote(s, a, b, numero, av);
        },
        [this](qn::RisultatoEstrattoSuRuote& r) {
            medie_ = std::move(r);
            riempiMedie();
        });
}

void StatisticaElementi::OrdinaGriglia4(int indice) {
    // Three orders for four buttons: index 3 does not get here, because Command4_Click keeps it
    // for itself.
    static constexpr qn::OrdineEstrattoSuRuote ordini[] = {
        qn::OrdineEstrattoSuRuote::Sortite, qn::OrdineEstrattoSuRuote::Ritardo, qn::OrdineEstrattoSuRuote::RitardoMedio};
    if (!medie_) return;
    qn::OrdinaEstrattoSuRuote(medie_->righe, ordini[indice]);
    riempiMedie();
}

// This table has two heading rows, not three, so the figures start at row 2. Setting
// griglia4Piena_ lets the sort buttons work.
void StatisticaElementi::riempiMedie() {
    // Italian figures whatever the machine's locale: the mean delay with a decimal comma.
    CaricaCelle(*MSFlexGrid4, qn::CelleEstrattoSuRuote(medie_->righe, ','), 2, 0);
    Frame1[0]->show();
    griglia4Piena_ = true;
}

void StatisticaElementi::Command4_Click(int indice) {
    // The sorts go through the base method, which checks that the grid is filled; "Cronologia"
    // skips that check.
    if (indice != 3) {
        TelaioStatistica::Command4_Click(indice);
        return;
    }
    // "Cronologia": takes the wheel choice; nothing is shown. The ticker turns at its end,
    // whatever state it had.
    LeggiRuota();
    MSFlexGrid4->setCurrentCell(0, 2);
    principale()->avviaScorrimenti(SoloTicker);
}

StatisticaElementi* ApriStatisticaElementi(Ospite* principale) {
    return FinestraFiglia::Mostra<StatisticaElementi>(principale);
}

}  // namespace qnui
