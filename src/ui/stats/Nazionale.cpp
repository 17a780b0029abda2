/*
 * Reads the national wheel's archive at first opening and shows it in two grids, the draws of one
 * year on the left and the board as of one draw beside it. Two scroll bars drive them: one steps
 * through the years, the other through the draws, and both start on the latest. The archive, its
 * validity flag and the year index are the state the handlers share, so they must be filled before
 * the bars are set. The table of the year on screen is kept too, because the highlights and their
 * reset work from it. The remaining pages come from the base class, which reaches the draws
 * through a callback given at construction.
 */
#include "ui/stats/Nazionale.h"

#include <QComboBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "common/File.h"
#include "formations/FormazioniClassiche.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The highlights of the year view: rows and columns from 1, no progress bar, items 0
// (element) and 2 (groups, parity and thirds), item 0 "Estratto", a choice paints at once.
MembroEvidenzia MembroEvidenziaNazionale() {
    MembroEvidenzia m;
    m.area = {1, 1, 0};
    m.barra = false;
    m.coloreElemento = 0;
    m.coloreGruppi = 2;
    m.coloreParitaTerzi = 2;
    // Slots 1 and 3 hold an invalid QColor because this window takes only the colour buttons 0 and
    // 2; button 2 serves both the groups and the parity and thirds.
    m.coloriIniziali = {Colori::VerdeScuro, QColor(), Colori::Salmone, QColor()};
    m.suggerimentoColori = false;
    m.serie = false;
    m.voceElemento = QStringLiteral("Estratto");
    m.subito = true;
    return m;
}

GruppiMostrati Gruppi(qn::TipoGruppi t) { return MostraGruppi(qn::GruppiNazionale(t)); }

}  // namespace

// Runs while the base class is being constructed, before this window's own fields exist, so it may
// store the pointer but must not read through it.
MembroTabelle Nazionale::Membro(const Nazionale* finestra) {
    MembroTabelle m;
    m.nome = QStringLiteral("Nazionale");
    m.menu = QStringLiteral("mnuNazionale");
    m.titolo = QStringLiteral("Ruota Nazionale");
    m.politica = qn::PoliticaNazionale();
    m.paginaStatistiche = QStringLiteral("Statistiche");
    m.opzioni = OpzioniGruppiERitardatari();
    m.gruppi = {Gruppi(qn::TipoGruppi::Decine), Gruppi(qn::TipoGruppi::Figure), Gruppi(qn::TipoGruppi::Cadenze),
                Gruppi(qn::TipoGruppi::Controfigure)};
    m.altezzeGruppi = {500, 500, 300};
    m.margineComeCima = true;
    // Evaluated at each call, so the base class sees the archive as it is then, and an empty span
    // while there is no valid one. The span points into archivio_ and goes stale if the archive is
    // replaced.
    m.estrazioni = [finestra]() -> std::span<const qn::Maschera90> {
        if (!finestra->valido_) return {};
        return finestra->archivio_.maschere;
    };
    return m;
}

Nazionale::Nazionale(Ospite* principale) : TabelleStatistiche(principale, Membro(this)) {
    Estrazioni = new QWidget;
    SSTab1->addTab(Estrazioni, QStringLiteral("Estrazioni"));
    MSFlexGrid1 = new FlexGrid(Estrazioni);
    MSFlexGrid2 = new FlexGrid(Estrazioni);
    Frame1 = new QGroupBox(QStringLiteral("Aggiorna Tabellone Analitico :"), Estrazioni);
    Frame1->resize(px(3855), px(1215));
    HScroll2 = new QScrollBar(Qt::Horizontal, Frame1);
    HScroll2->setGeometry(px(120, 360, 3615, 255));
    Label2 = new QLabel(Frame1);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(px(120, 720, 3615, 375));
    Frame2 = new QGroupBox(QStringLiteral("Aggiorna Archivio Esteso"), Estrazioni);
    Frame2->resize(px(3855), px(2775));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setGeometry(px(120, 360, 2655, 255));
    Label1 = new QLabel(Frame2);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(2880, 300, 855, 375));
    Frame3 = new QGroupBox(QStringLiteral("Evidenzia "), Frame2);
    Frame3->setGeometry(px(120, 720, 3615, 1575));
    evidenzia = new EvidenziaFormazioni(Frame3, MSFlexGrid1, principale->sessione(), MembroEvidenziaNazionale());
    // The highlighter holds the address of the member, not a copy: a new year must be assigned
    // into tabellaAnno_ so that the pointer keeps leading to the table on screen.
    evidenzia->tabella = &tabellaAnno_;
    Combo1 = evidenzia->Combo1;
    Combo3 = evidenzia->Combo3;
    Combo1->setGeometry(px(240, 360, 1212, 315));
    Combo3->setGeometry(px(1680, 360, 1692, 315));
    // The combos and colour buttons belong to the highlighter; here they are only placed and made
    // reachable under this window's names. Command5[1] stays null.
    Command5[0] = evidenzia->colori[0];
    Command5[2] = evidenzia->colori[2];
    Command5[0]->setGeometry(px(240, 720, 1215, 255));
    Command5[2]->setGeometry(px(1680, 720, 1695, 255));
    Command1 = new QPushButton(QStringLiteral("Reset"), Frame3);
    Command1->setGeometry(px(840, 1080, 1815, 375));
    Command2 = new QPushButton(QStringLiteral("Chiudi"), Estrazioni);
    Command2->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command2->resize(px(1695), px(615));

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll2_Change(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    costruisciPagine();
    nomina(*this);
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    Nomina(MSFlexGrid2, "MSFlexGrid2");
    Nomina(Frame1, "Frame1");
    Nomina(Frame2, "Frame2");
    Nomina(Frame3, "Frame3");
    Nomina(HScroll1, "HScroll1");
    Nomina(HScroll2, "HScroll2");
    Nomina(Label1, "Label1");
    Nomina(Label2, "Label2");
    Nomina(Command5[0], "Command5", 0);
    Nomina(Command5[2], "Command5", 2);
    Nomina(Command1, "Command1");
    Nomina(Command2, "Command2");
}

// The order matters: the archive is read first, CaricaAnni then fills the year grid, and
// ImpostaForm sizes the columns and sets the draw bar from the same archive. The window is laid
// out even when the reading failed.
void Nazionale::primaApertura() {
    Protetto(this, [this] {
        const auto& acc = sessione().accesso();
        const qn::LetturaNazionale l = qn::LeggiNazionale(qn::LeggiTutto(acc.PercorsoNazionale), acc.NumeroEstrazioni);
        valido_ = l.valido();
        // After a failed reading archivio_ keeps its empty initial state, and valido_ is what the
        // other methods test before using it.
        if (valido_) archivio_ = l.archivio;
        CaricaAnni();
        InApertura = true;
        CaricaFormazioni();
        ImpostaForm();
        Option1[0]->setChecked(true);
        Option1_Click(0);
        InApertura = false;
        SSTab1->setCurrentIndex(0);
        // Reported last, once the window is complete. An error hides a warning from the same
        // reading, so at most one message appears.
        if (!l.errore.empty()) MostraErrore(this, qs(l.errore));
        else if (!l.avviso.empty()) MostraMessaggio(this, qs(l.avviso), QMessageBox::Warning);
    });
}

void Nazionale::ImpostaForm() {
    // 13500 by 6800 twips with its frame; the tab control from there.
    resize(DentroLaCornice(this, 13500, 6800));
    disponiScheda();
    // The grids at the tab control's left and top (150) with 100 and 800 twips more, both read
    // inside the tab control, from its edges.
    const QPoint posto = NellaScheda(SSTab1, 150 + 100, 150 + 800);
    const int alto = posto.y();
    const int altezza = MSFlexGrid1->height();
    MSFlexGrid1->setRedraw(false);
    // CaricaAnni may already have loaded this grid, so its columns are never cut down; without a
    // valid archive nothing was loaded and the loop below still needs six.
    MSFlexGrid1->setCols(std::max(MSFlexGrid1->cols(), 6));
    // The width is the sum of the columns plus 400 twips to spare: 400 + 800 + 5 x 500 = 3700
    // twips here, and 400 + 7 x 500 = 3900 for the second grid.
    int l1 = px(400);
    for (int c = 0; c <= 5; ++c) {
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        MSFlexGrid1->setColWidth(c, px(c == 0 ? 800 : 500));
        l1 += MSFlexGrid1->colWidth(c);
    }
    MSFlexGrid1->setGeometry(posto.x(), alto, l1, altezza);
    MSFlexGrid1->setRedraw(true);
    MSFlexGrid2->setRedraw(false);
    MSFlexGrid2->setCols(7);
    int l2 = px(400);
    for (int c = 0; c <= 6; ++c) {
        MSFlexGrid2->setColAlignment(c, Qt::AlignCenter);
        MSFlexGrid2->setColWidth(c, px(500));
        l2 += MSFlexGrid2->colWidth(c);
    }
    MSFlexGrid2->setGeometry(MSFlexGrid1->x() + MSFlexGrid1->width() + px(200), alto, l2, altezza);
    MSFlexGrid2->setRedraw(true);
    // A height of zero or less means there is no usable value yet, and the grid keeps the one it
    // has.
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2})
        if (const int h = altezzaGriglia(g); h > 0) g->resize(g->width(), h);
    // Each control is placed from the one before it: this frame right of the second grid, Frame2
    // below it and the close button below Frame2. The grids must therefore have their final widths
    // by now.
    Frame1->move(MSFlexGrid2->x() + MSFlexGrid2->width() + px(200), alto);
    Frame2->move(Frame1->x(), Frame1->y() + Frame1->height() + px(200));
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
    const int r = valido_ ? archivio_.quante() : 0;
    // Setting the range and the value could each fire valueChanged, or neither if nothing changes.
    // With signals blocked and one direct call afterwards, the board is computed exactly once.
    HScroll2->blockSignals(true);
    // With 200 draws the bar runs from 1 to 200 and starts at 200; with none it runs from 0 to 0,
    // a value HScroll2_Change rejects.
    HScroll2->setRange(std::min(1, r), r);
    HScroll2->setValue(r);
    HScroll2->blockSignals(false);
    HScroll2_Change();
    Command2->move(Frame2->x(), Frame2->y() + Frame2->height() + px(200));
    // The full size is the minimum only while adattaSottofinestra runs; it is lowered straight
    // after so that the user can make the window smaller.
    setMinimumSize(DentroLaCornice(this, 13500, 6800));
    adattaSottofinestra();
    setMinimumSize(px(6000), px(4000));
    // Its frame shows the whole window, 13500 x 6800 twips with the frame or larger where the
    // fitted texts reach past it, as far as the work area holds it.
    QTimer::singleShot(0, this, [this] { setMinimumSize(px(6000), px(4000)); });
}

void Nazionale::CaricaAnni() {
    anni_ = valido_ ? qn::IndiceAnniNazionale(archivio_) : qn::IndiceAnni{};
    const int n = anni_.quanti();
    // Same scheme as the draw bar: signals blocked, one direct call. Five years give a range of 1
    // to 5 starting at 5, the last year; no years give 0 to 0 and the grid is left alone.
    HScroll1->blockSignals(true);
    HScroll1->setRange(std::min(1, n), n);
    HScroll1->setValue(n);
    HScroll1->blockSignals(false);
    HScroll1_Change();
}

void Nazionale::HScroll1_Change() {
    // The bar counts years from 1, the index from 0, while the draw numbers it returns count from
    // 1 again. Bar value 3 is year index 2, and if that year starts at draw 157 its date is at
    // position 156.
    const int k = HScroll1->value() - 1;
    FlexGrid* g = MSFlexGrid1;
    if (k < 0 || k >= anni_.quanti()) return;
    const int32_t prima = anni_.primaDi(k), ultima = anni_.ultimaDi(k);
    const QString anno = QString::number(archivio_.date[static_cast<std::size_t>(prima - 1)].Anno);
    Label1->setText(anno);
    // Stored before loading, since the highlighter and the reset button both read this table and
    // it has to match the grid.
    tabellaAnno_ = qn::CelleAnnoNazionale(archivio_, prima, ultima);
    CaricaTabella(*g, tabellaAnno_);
}

void Nazionale::HScroll2_Change() {
    const int v = HScroll2->value();
    // Covers the missing archive and the 0 an empty bar holds; past this point v - 1 is a valid
    // position in the dates.
    if (!valido_ || v < 1 || v > archivio_.quante()) return;
    Label2->setText(qs(qn::DataConSettimana(archivio_.date[static_cast<std::size_t>(v - 1)])));
    Tabellone();
}

// Recomputes the whole board as of the bar's draw. It makes no check of its own: HScroll2_Change
// has already made sure that the value lies between 1 and the number of draws.
void Nazionale::Tabellone() {
    const qn::TabelloneNazionale t = qn::CalcolaTabelloneNazionale(archivio_, HScroll2->value());
    CaricaTabella(*MSFlexGrid2, qn::CelleTabelloneNazionale(t));
}

void Nazionale::Velemento() { evidenzia->Velemento(); }

void Nazionale::Vformazione() { evidenzia->Vformazione(); }

// Only rows from 2 to the last are written again, so the first two stay untouched. The row counts
// are compared first because a grid of another size does not hold this table.
void Nazionale::Command1_Click() {
    // The highlights go: the draws show as the year view was loaded.
    if (tabellaAnno_.righe == MSFlexGrid1->rows()) CaricaRighe(*MSFlexGrid1, tabellaAnno_, 2, tabellaAnno_.righe - 1);
}

// Only the grids' heights follow the window; widths and frames stay where ImpostaForm put them. A
// resize can arrive before the grids are created, and below 3000 by 2000 twips the heights are
// left alone.
void Nazionale::resizeEvent(QResizeEvent* e) {
    TabelleStatistiche::resizeEvent(e);
    if (!MSFlexGrid1 || width() < px(3000) || height() < px(2000)) return;
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2})
        if (const int h = altezzaGriglia(g); h > 0) g->resize(g->width(), h);
}

Nazionale* ApriNazionale(Ospite* principale) { return FinestraFiglia::Mostra<Nazionale>(principale); }

}  // namespace qnui
