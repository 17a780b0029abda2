/*
 * Builds and runs two search windows over the Lotto archive from one class, with a Membro record
 * choosing the controls, the button handler and the grid layout of each. The constructor calls the
 * builder of the member and then wires the shared controls. A start method reads the controls into
 * plain values and hands a job to the shared Lavoro; the job's end callback fills the grid through
 * mostraRighe. The flag inCorso_ covers the time between the two: it holds back a second run,
 * saving and closing, and lets the stop button act. Label2, which stays hidden, carries the chosen
 * grid row to SalvaInArchivio.
 */
#include "ui/series/RicercaLunghette.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "archive/Record.h"
#include "series/ConfrontoLunghette.h"
#include "ui/app/Sessione.h"
#include "ui/services/StampaFinestra.h"
#include "ui/series/ServiziRicerche.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The order is part of the logic: ruote turns place i into wheel i + 1, and place 10, "Tutte",
// into all ten wheels. The same texts serve as button captions and as grid heading.
const QStringList NomiRuoteLunghi = {QStringLiteral("Bari"),   QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
                                     QStringLiteral("Genova"), QStringLiteral("Milano"),   QStringLiteral("Napoli"),
                                     QStringLiteral("Palermo"), QStringLiteral("Roma"),    QStringLiteral("Torino"),
                                     QStringLiteral("Venezia"), QStringLiteral("Tutte")};

}  // namespace

// Apri recognises a window by the address of its Membro, and the window keeps only a reference to
// it. These two static objects must therefore be passed themselves, not copies of them.
const RicercaLunghette::Membro RicercaLunghette::Capogioco{
    "mnuCapogioco", &RicercaLunghette::costruisciCapogioco, &RicercaLunghette::comandoCapogioco, true, 1,
    {400, 800, 3000}, "Serie"};
// With two fixed columns the position and the delay both stay fixed, and preparaGriglia adds the
// "Pos" heading. The head-number grid has one fixed column and no such heading.
const RicercaLunghette::Membro RicercaLunghette::Lunghette{
    "mnuLunghette", &RicercaLunghette::costruisciLunghette, &RicercaLunghette::comandoLunghette, false, 2,
    {500, 800, 4000}, "Lunghette"};

// The builder has to run before anything else here touches a control, because all the control
// pointers are null until then. The title passed to the base is empty, as each builder sets its
// own through intitola.
RicercaLunghette::RicercaLunghette(Ospite* principale, const Membro& membro)
    : FinestraFiglia(principale, QString::fromLatin1(membro.voceMenu), QString()), membro_(membro) {
    aggiornaAllAttivazione(false);
    (this->*membro_.costruisci)();
    // The design names of the controls both members have.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Combo1, "Combo1"}, {Combo2, "Combo2"}, {Combo3, "Combo3"},
                        {Label1, "Label1"}, {Label2, "Label2"}, {MSFlexGrid1, "MSFlexGrid1"}})
        Nomina(c, n);
    for (int i = 0; i < 11; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);
    for (int i = 0; i < 5; ++i)
        if (Command2[std::size_t(i)]) Nomina(Command2[std::size_t(i)], "Command2", i);
    for (int i = 0; i < 11; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    // The connection tests no pointer, so a builder must fill all five places of Command2. What a
    // number means depends on the member, whose handler Command2_Click calls.
    for (int i = 0; i < 5; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command2_Click(i); }); });
    AdattaAlTesto(this);
}

// Creates the controls of the head-number window, sets their opening state and connects those that
// only this window has. The controls come first, since the opening steps below read several of
// them.
void RicercaLunghette::costruisciCapogioco() {
    intitola(QStringLiteral("Capogioco"), QStringLiteral("Capogioco"));
    // Place k names the list of k + 2 numbers: place 0 is the pair, place 8 the list of ten.
    // AggiornaCombo2 offers a leading part of these names, and AvvioCapogioco gets the size back
    // from the index.
    nomiLunghette_ = {QStringLiteral("Ambo"),     QStringLiteral("Terzina"), QStringLiteral("Quartina"),
                      QStringLiteral("Cinquina"), QStringLiteral("Sestina"), QStringLiteral("Settina"),
                      QStringLiteral("Ottina"),   QStringLiteral("Novina"),  QStringLiteral("Decina")};
    // Number n stays at row n - 1 for the life of the list, and Ripristina depends on it. Several
    // numbers can be marked here and moved together, while List2 gives them back one at a time.
    List1 = new QListWidget(this);
    Posa(List1, 120, 120, 900, 5800);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List2 = new QListWidget(this);
    Posa(List2, 1140, 120, 900, 5800);
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    Command2[0] = Pulsante(this, QStringLiteral("Seleziona"),
                           QStringLiteral("Aggiunge un numero al listato di destra"), 2160, 120, 1335, 495);
    Command2[2] = Pulsante(this, QStringLiteral("Ripristina"), QStringLiteral("Toglie un numero al listato di destra"),
                           2160, 720, 1335, 495);
    Command2[3] = Pulsante(this, QStringLiteral("Cancella"), QStringLiteral("Ripulisce listato di destra"), 2160, 1320,
                           1335, 495);
    Command2[1] = Pulsante(this, QStringLiteral("Elabora"), QStringLiteral("Avvia la ricerca"), 2160, 2160, 1335, 495);
    Command2[4] = Pulsante(this, QStringLiteral("Termina"), QStringLiteral("Termina la ricerca in corso"), 2160, 2760,
                           1335, 495);

    auto* f1 = Cornice(this, QStringLiteral("Sorte di :"), 3660, 60, 1935, 720);
    Combo3 = Tendina(f1, {QStringLiteral("Ambo"), QStringLiteral("Terno")}, 120, 280, 1695, 330);
    auto* f2 = Cornice(this, QStringLiteral("Elabora per:"), 3660, 840, 1935, 720);
    Combo2 = Tendina(f2, {}, 120, 280, 1695, 330);
    auto* f3 = Cornice(this, QStringLiteral("Visualizza"), 3660, 1620, 1935, 720);
    Combo1 = Tendina(f3,
                     {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                      QStringLiteral("50")},
                     120, 280, 1695, 330);
    auto* f4 = Cornice(this, QStringLiteral("Selezione Ruota"), 3660, 2400, 1935, 3520);
    for (int i = 0; i < 11; ++i) {
        // Radio buttons with the same parent exclude one another in Qt, so the frame as parent
        // makes these eleven one group. The last one ends at 260 + 295 * 10 + 290 = 3500, just
        // inside the frame's height of 3520.
        Option1[i] = new QRadioButton(NomiRuoteLunghi[i], f4);
        Posa(Option1[i], 160, 260 + 295 * i, 1695, 290);
    }
    Option1[10]->setChecked(true);

    Label1 = Etichetta(this, QStringLiteral("Risultati Migliori"), 5760, 60, 4700, 300);
    Label1->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = new FlexGrid(this);
    // Not a caption: it stores the chosen grid row as text, and it is empty until a row is chosen.
    Label2 = new QLabel(this);
    Label2->hide();
    ProgressBar1 = new QProgressBar(this);
    Posa(ProgressBar1, 120, 6040, 5475, 300);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Command1[2] = Pulsante(this, QStringLiteral("Salva Serie"),
                           QStringLiteral("Salva serie selezionata in archivio serie"), 120, 6480, 1335, 495);
    Command1[1] = PulsanteAiuto(this, QStringLiteral("Guida In Linea"), 1560, 6480, 1335, 495);
    Command1[0] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 3000, 6480, 1335, 495);
    Nomina(List1, "List1");
    Nomina(List2, "List2");
    Nomina(ProgressBar1, "ProgressBar1");
    for (int i = 0; i < 3; ++i) Nomina(Command1[std::size_t(i)], "Command1", i);

    // Opening.
    Combo3->setCurrentIndex(0);
    Combo2->clear();
    for (const QString& n : nomiLunghette_) Combo2->addItem(n);
    Combo2->setCurrentIndex(0);
    // Needs the grid and the wheel buttons already built, because the first heading is the caption
    // of Option1[10].
    preparaGriglia();
    // The width is the sum of the three column widths of this member, 4200, plus 500 to spare.
    // That makes 4700, the width of the heading above, so a change of the widths in Capogioco has
    // to be repeated here.
    Posa(MSFlexGrid1, 5760, 420, 400 + 800 + 3000 + 500, 5800 - 495 - 10);
    for (int n = 1; n <= 90; ++n) List1->addItem(QString::number(n));
    // Only "Seleziona" works while List2 is empty. Seleziona enables the other four with the first
    // number moved; Ripristina and Cancella disable them when none is left.
    for (int i : {1, 2, 3, 4}) Command2[i]->setEnabled(false);
    Combo1->setCurrentIndex(0);
    setMinimumSize(px(5760 + 4700 + 300), px(7100));
    resize(minimumSize());

    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int) { MSFlexGrid1_Click(r); });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // this code do not run Combo3_Click.
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
}

// Creates the controls of the long-list window. List1, List2, ProgressBar1 and Command1 stay null
// here, so code shared by both windows must not use them.
void RicercaLunghette::costruisciLunghette() {
    intitola(QStringLiteral("Lunghette"), QStringLiteral("Lunghette"));
    auto* f4 = Cornice(this, QStringLiteral("Selezione Ruota"), 120, 120, 1695, 3600);
    for (int i = 0; i < 11; ++i) {
        Option1[i] = new QRadioButton(NomiRuoteLunghi[i], f4);
        Posa(Option1[i], 160, 260 + 300 * i, 1455, 290);
    }
    Option1[10]->setChecked(true);
    auto* f1 = Cornice(this, QStringLiteral("Sorte di :"), 1900, 120, 1600, 720);
    Combo3 = Tendina(f1, {QStringLiteral("Ambo"), QStringLiteral("Terno")}, 120, 280, 1360, 330);
    auto* f2 = Cornice(this, QStringLiteral("Elabora per:"), 1900, 900, 1600, 720);
    // The names begin with the list of three, so the size is the index plus 3 here, against plus 2
    // in the head-number window.
    Combo2 = Tendina(f2,
                     {QStringLiteral("Terzina"), QStringLiteral("Quartna"), QStringLiteral("Cinquina"),
                      QStringLiteral("Sestina"), QStringLiteral("Settina"), QStringLiteral("Ottina"),
                      QStringLiteral("Novina"), QStringLiteral("Decina")},
                     120, 280, 1360, 330);
    auto* f3 = Cornice(this, QStringLiteral("Visualizza"), 1900, 1680, 1600, 720);
    Combo1 = Tendina(f3,
                     {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                      QStringLiteral("50")},
                     120, 280, 1360, 330);
    Command2[1] = Pulsante(this, QStringLiteral("Elabora"), QStringLiteral("Avvia la ricerca"), 120, 3840, 1600, 495);
    Command2[3] = Pulsante(this, QStringLiteral("Termina"), QStringLiteral("Termina la ricerca in corso"), 1900, 3840,
                           1600, 495);
    Command2[2] = Pulsante(this, QStringLiteral("Salva Serie"),
                           QStringLiteral("Salva serie selezionata in archivio serie"), 120, 4440, 1600, 495);
    Command2[4] = Pulsante(this, QStringLiteral("Stampa"), QStringLiteral("Stampa i dati Visualizzati"), 1900, 4440,
                           1600, 495);
    Command2[0] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 120, 5040, 1600, 495);
    for (auto [c, n] : {std::pair<QWidget*, const char*>{f1, "Frame1"}, {f2, "Frame2"}, {f3, "Frame3"}, {f4, "Frame4"}})
        Nomina(c, n);

    Label1 = Etichetta(this, QStringLiteral("Risultati Migliori"), 3600, 0, 5800, 200);
    Label1->setAlignment(Qt::AlignCenter);
    // The heading as high as its text needs (more than the 200 twips above the grid on most
    // fonts), the grid below it and apart from it, as in the head-number search.
    Label1->resize(Label1->width(), std::max(Label1->height(), MisuraPerTesto(Label1).height()));
    // The grid starts 60 twips below the heading, and never higher than 200 twips from the top.
    const int altoGriglia = std::max(px(200), Label1->y() + Label1->height() + px(60));
    Label2 = new QLabel(this);
    Label2->hide();
    MSFlexGrid1 = new FlexGrid(this);
    Combo3->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
    preparaGriglia();
    // The height is what remains down to 6650 twips, so a taller heading shortens the grid and its
    // lower edge stays 100 twips above the minimum window height of 6750.
    MSFlexGrid1->setGeometry(px(3600), altoGriglia, px(5800), px(7150 - 500) - altoGriglia);
    // One blank row below the two headings. The print button asks for more than three rows, so
    // this opening grid does not count as a result.
    MSFlexGrid1->setRows(3);
    setMinimumSize(px(9700), px(7150 - 400));
    resize(minimumSize());

    // The row is taken from the move of the current cell, not from a click as in the other window,
    // and no row is coloured.
    connect(MSFlexGrid1, &FlexGrid::rowColChange, this, [this](int r, int) { Label2->setText(QString::number(r)); });
}

void RicercaLunghette::primaApertura() {
    if (auto* s = CorniceDi(this)) s->move(0, 0);
}

// Lays out the empty grid for either member: row 0 carries the wheel, row 1 the column titles, and
// results start at row 2. Both rows are fixed, and the other methods count on this offset of 2.
void RicercaLunghette::preparaGriglia() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setCols(3);
    g->setRows(2);
    g->setFixedRows(2);
    g->setFixedCols(membro_.colonneFisse);
    for (int c = 0; c < 3; ++c) {
        g->setColWidth(c, px(membro_.larghezze[std::size_t(c)]));
        g->setColAlignment(c, Qt::AlignCenter);
    }
    g->setTextMatrix(1, 1, QStringLiteral("Ritardo"));
    g->setTextMatrix(1, 2, QString::fromLatin1(membro_.intestazione));
    // A fixed first column holds the positions.
    if (membro_.colonneFisse > 1) g->setTextMatrix(1, 0, QStringLiteral("Pos"));
    // A column grows when its title needs more room than the member's width gives, and it never
    // shrinks below that width.
    for (int c = 0; c < 3; ++c) g->setColWidth(c, std::max(g->colWidth(c), g->larghezzaTesto(1, c)));
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    intestaRuota(Option1[10]->text());
    g->setRedraw(true);
}

// Writes the same text in columns 1 and 2, which lets the merged row 0 show it as one heading over
// both. Column 0 is left alone.
void RicercaLunghette::intestaRuota(const QString& testo) {
    for (int c = 1; c <= 2; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, testo);
        MSFlexGrid1->setCellFontBold(0, c, true);
        MSFlexGrid1->setCellFontSize(0, c, 10);
    }
}

// Changes the heading alone. The choice reaches a search only when ruote reads the buttons at its
// start.
void RicercaLunghette::Option1_Click(int indice) { intestaRuota(Option1[indice]->text()); }

// Follows the entries of Combo1 by position: index 0 gives 10 rows and index 4 gives 50, so the
// list must keep its steps of ten.
int RicercaLunghette::quanti() const { return 10 * (Combo1->currentIndex() + 1); }

// First and last wheel of the search, counted from 1. "Firenze" at place 2 gives {3, 3}; when none
// of the first ten is checked the answer is {1, 10}.
std::pair<int, int> RicercaLunghette::ruote() const {
    for (int i = 0; i < 10; ++i)
        if (Option1[i]->isChecked()) return {i + 1, i + 1};
    return {1, 10};
}

// A terno needs at least three numbers, so choosing it sets the size to "Terzina", even if a
// longer list was selected. Going back to ambo leaves the size as it is.
void RicercaLunghette::Combo3_Click() {
    // With no head number left the size list is empty: it stays so.
    if (Combo3->currentIndex() == 1 && Combo2->count() > 1) Combo2->setCurrentIndex(1);
}

// Rebuilds the sizes from the count c of head numbers. With c = 1 the list runs to index 4,
// "Sestina"; with c = 3 to index 6, "Ottina"; from c = 5 on it holds all nine names. The limit of
// 8 is the last index of nomiLunghette_.
void RicercaLunghette::AggiornaCombo2() {
    const int c = List2->count();
    Combo2->clear();
    if (c == 0) return;
    const int ultima = std::min(4 + c - 1, 8);
    for (int k = 0; k <= ultima; ++k) Combo2->addItem(nomiLunghette_[k]);
    // With one head number the sorte decides between "Ambo" and "Terzina". With more, the proposal
    // is one number longer than the heads: c = 3 gives index 2, "Quartina". It stops at index 4,
    // "Sestina", from c = 5 on.
    int scelta = c == 1 ? (Combo3->currentIndex() == 0 ? 0 : 1) : std::min(c - 1, 4);
    Combo2->setCurrentIndex(scelta);
}

// Works in two passes, so that the warning comes before anything is moved. Entries already moved
// are still selected but blank; toInt gives 0 for them, and they do not count as a choice.
void RicercaLunghette::Seleziona() {
    bool qualcuno = false;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected() && List1->item(i)->text().trimmed().toInt() > 0) qualcuno = true;
    if (!qualcuno) {
        MostraMessaggio(this, QStringLiteral("Selezionare un numero dal listato di sinistra"), QMessageBox::Warning);
        return;
    }
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* voce = List1->item(i);
        if (!voce->isSelected() || voce->text() == QStringLiteral(" ")) continue;
        // The limit is tested before each number, so those already moved in this call stay in
        // List2. The loop is left with break, not return, because the size list must still be
        // brought up to date.
        if (List2->count() >= qn::MassimoCapigioco) {
            MostraMessaggio(this, QStringLiteral("Inserire non piu' di 9 numeri"), QMessageBox::Warning);
            break;
        }
        // The entry shows a blank and keeps its selection: given back, the number is
        // selected again in its place.
        List2->addItem(voce->text());
        voce->setText(QStringLiteral(" "));
        for (int k : {1, 2, 3, 4}) Command2[k]->setEnabled(true);
    }
    AggiornaCombo2();
}

// Gives one number back to List1 at its fixed row: 45 returns to row 44. The text is read before
// the entry is deleted.
void RicercaLunghette::Ripristina() {
    const auto scelte = List2->selectedItems();
    if (scelte.isEmpty()) {
        MostraMessaggio(this, QStringLiteral("Selezionare un numero dal listato di destra"), QMessageBox::Warning);
        return;
    }
    const int n = scelte.front()->text().toInt();
    List1->item(n - 1)->setText(QString::number(n));
    // In Qt takeItem hands the entry over to the caller, so it has to be deleted here.
    delete List2->takeItem(List2->row(scelte.front()));
    if (List2->count() == 0)
        for (int k : {1, 2, 3, 4}) Command2[k]->setEnabled(false);
    AggiornaCombo2();
}

// List1 is built anew, which also drops the selections that Ripristina would keep. Combo2 gets all
// nine sizes back, as at opening, whereas AggiornaCombo2 leaves it empty when there are no head
// numbers.
void RicercaLunghette::Cancella() {
    List2->clear();
    List1->clear();
    for (int k : {1, 2, 3, 4}) Command2[k]->setEnabled(false);
    for (int n = 1; n <= 90; ++n) List1->addItem(QString::number(n));
    Combo2->clear();
    for (const QString& n : nomiLunghette_) Combo2->addItem(n);
    Combo2->setCurrentIndex(Combo3->currentIndex() != 0 ? 1 : 0);
}

void RicercaLunghette::Command2_Click(int indice) { (this->*membro_.comando)(indice); }

void RicercaLunghette::comandoCapogioco(int indice) {
    if (indice == 4) {
        // Lavoro is shared, so the stop is sent only while this window's own search runs. The flag
        // is not cleared here: the end callback does it.
        if (inCorso_) Lavoro::Condiviso()->ferma();
        return;
    }
    // While a search runs the list buttons and "Elabora" do nothing.
    if (inCorso_) return;
    switch (indice) {
        case 0: Seleziona(); break;
        case 1: AvvioCapogioco(); break;
        case 2: Ripristina(); break;
        case 3: Cancella(); break;
    }
}

// "Chiudi" needs no test of its own, since closeEvent refuses while a search runs. Starting and
// saving are ignored during a run, and "Termina" is ignored outside one.
void RicercaLunghette::comandoLunghette(int indice) {
    switch (indice) {
        case 0: close(); break;
        case 1: if (!inCorso_) AvvioLunghette(); break;
        case 2: if (!inCorso_) SalvaInArchivio(); break;
        case 3: if (inCorso_) Lavoro::Condiviso()->ferma(); break;
        case 4: {
            // The delay of the second result tells whether a search filled the grid; that
            // cell becomes the current one, whether the grid is printed or not.
            const bool riga3 = MSFlexGrid1->rows() > 3;
            if (riga3) MSFlexGrid1->setCurrentCell(3, 1);
            if (riga3 && !MSFlexGrid1->TextMatrix(3, 1).isEmpty()) StampaGrid(this, *MSFlexGrid1);
            else MostraMessaggio(this, QStringLiteral("Elaborare Lunghette"), QMessageBox::Warning);
            break;
        }
    }
}

void RicercaLunghette::Command1_Click(int indice) {
    switch (indice) {
        case 0: if (!inCorso_) close(); break;
        case 1: ApriGuidaFinestra(this); break;
        case 2: if (!inCorso_) SalvaInArchivio(); break;
    }
}

void RicercaLunghette::Stampa(Stampante& st) {
    StampaGrid(st, *MSFlexGrid1, objectName(), windowTitle(), qs(sessione().impostazioni().NomeRicevitoria));
}

// The row is stored even when it is a heading, but the colours change only for result rows. Each
// click goes through all of them, so that one row at most is red.
void RicercaLunghette::MSFlexGrid1_Click(int riga) {
    Label2->setText(QString::number(riga));
    if (riga < 2) return;
    MSFlexGrid1->setRedraw(false);
    for (int r = 2; r < MSFlexGrid1->rows(); ++r) MSFlexGrid1->setCellBackColor(r, 2, r == riga ? Colori::Rosso : QColor());
    MSFlexGrid1->setRedraw(true);
}

void RicercaLunghette::SalvaInArchivio() {
    std::vector<std::string> testi;
    // The heading rows are included, so that a place in the list is the same as the grid row held
    // in Label2. A row of -1 stands for no choice yet.
    for (int r = 0; r < MSFlexGrid1->rows(); ++r) testi.push_back(u8(MSFlexGrid1->TextMatrix(r, 2)));
    const int riga = Label2->text().isEmpty() ? -1 : Label2->text().toInt();
    const qn::RigaDaSalvare scelta = qn::RigaRicercaDaSalvare(testi, riga);
    if (!scelta.messaggio.empty()) {
        MostraMessaggio(this, qs(scelta.messaggio), QMessageBox::Warning);
        return;
    }
    MSFlexGrid1->setCurrentCell(riga, 2);
    SalvaSerieInArchivio(this, principale(), scelta.testo, {});
}

// Belongs to the head-number window, as ProgressBar1 is null in the other one. Only the size list
// is locked during a run; the buttons stay enabled and are held back by inCorso_.
void RicercaLunghette::abilitaComandi(bool si) {
    Combo2->setEnabled(si);
    if (si) ProgressBar1->setValue(0);
}

// Collects the whole request from the controls, has it checked and starts the job. The job gets
// copies, so changes made to the controls during the run do not reach it.
void RicercaLunghette::AvvioCapogioco() {
    qn::RichiestaCapogioco r;
    for (int i = 0; i < List2->count(); ++i) r.capi.push_back(List2->item(i)->text().toInt());
    // An empty Combo2 has index -1, which would give a size of 1 below. Such a request ends here
    // without a message.
    if (r.capi.empty() || Combo2->currentIndex() < 0) return;
    // Index 0 is the pair, so "Cinquina" at index 3 gives 5. The sorte is passed as the count of
    // numbers to hit, 2 or 3.
    r.dimensione = Combo2->currentIndex() + 2;
    r.sorte = Combo3->currentIndex() == 1 ? 3 : 2;
    std::tie(r.primaRuota, r.ultimaRuota) = ruote();
    r.quanti = quanti();
    if (const std::string no = qn::ControllaCapogioco(r); !no.empty()) {
        MostraMessaggio(this, qs(no), QMessageBox::Warning);
        return;
    }
    auto snap = sessione().archivio();
    // Start of the run.
    ProgressBar1->setMaximum(90);
    ProgressBar1->setValue(0);
    abilitaComandi(false);
    setWindowTitle(QStringLiteral("Capogioco: elaborazione in corso"));
    MSFlexGrid1->setRows(2);
    // Set before the job starts, so that closing and a second start are already refused when it
    // begins. A failed start takes it back below.
    inCorso_ = true;
    QPointer<QProgressBar> barra(ProgressBar1);
    // The sender is shared and outlives this run, so the connection must be removed when the run
    // ends. Otherwise every search would add one more handler, and jobs of other windows would
    // move this bar too.
    auto conn = connect(Lavoro::Condiviso(), &Lavoro::avanzato, this, [barra](qint64 pos, qint64) {
        if (barra) barra->setValue(static_cast<int>(pos));
    });
    // The callback may come after the window is gone. The QPointer is then null, and nothing of
    // the window is touched.
    QPointer<RicercaLunghette> io(this);
    const bool partita = Lavoro::Condiviso()->avvia<qn::EsitoCapogioco>(
        this, FinestraAvanzamento::Loading, [snap, r](qn::Avanzamento& av) { return qn::CercaCapogioco(*snap, r, av); },
        [io, conn, quanti = r.quanti](Esito<qn::EsitoCapogioco> e) {
            // Done before the test of the window, so that it happens in either case; disconnecting
            // a connection that no longer exists does no harm in Qt.
            QObject::disconnect(conn);
            if (!io) return;
            io->inCorso_ = false;
            if (!e.errore.isEmpty()) MostraMessaggio(io, e.errore, QMessageBox::Warning);
            // A run without a value is turned into an empty, interrupted result, so Abilita has
            // one path for stops and errors and still unlocks the window.
            qn::EsitoCapogioco esito = e.valore ? std::move(*e.valore) : qn::EsitoCapogioco{{}, true};
            io->Abilita(esito, e.errore.isEmpty() && !esito.interrotta, quanti);
        });
    // When the job does not start, everything changed for the run is put back here. The grid keeps
    // only its headings, because the old rows were already removed.
    if (!partita) {
        disconnect(conn);
        inCorso_ = false;
        setWindowTitle(QStringLiteral("Capogioco"));
        abilitaComandi(true);
    }
}

// Replaces the results. The grid is first cut to its two headings, so that rows of an earlier
// search do not remain, then grown to `righeGriglia`, headings included. With `classifica` set,
// column 1 may merge, so equal delays can share a cell.
void RicercaLunghette::mostraRighe(const std::vector<qn::RigaRicerca>& righe, bool classifica, int righeGriglia) {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setRows(2);
    g->setRows(righeGriglia);
    g->setMergeCol(1, classifica);
    CaricaCelle(*g, qn::CelleRicercaLunghette(righe, membro_.capi, classifica, righeGriglia - 2), 2, 0);
    g->setRedraw(true);
}

// A complete run shows a ranking with all the rows asked for: 20 give a grid of 22, even if fewer
// were found. An interrupted one shows just what it has, without ranking: 7 rows give a grid of 9.
void RicercaLunghette::Abilita(const qn::EsitoCapogioco& esito, bool completa, int n) {
    if (completa) {
        setWindowTitle(QStringLiteral("Capogioco"));
        mostraRighe(esito.righe, true, n + 2);
    } else {
        setWindowTitle(QStringLiteral("Capogioco Serie: ricerca interrotta"));
        mostraRighe(esito.righe, false, 2 + static_cast<int>(esito.righe.size()));
    }
    abilitaComandi(true);
    if (completa) MostraMessaggio(this, QStringLiteral("Fine Ricerca: elaborate tutte le combinazioni"));
}

void RicercaLunghette::AvvioLunghette() {
    // Only terzine and quartine are searched: the longer lists start nothing.
    if (Combo2->currentIndex() != 0 && Combo2->currentIndex() != 1) return;
    if (const std::string no = qn::ControllaLunghette(Combo3->currentIndex()); !no.empty()) {
        MostraMessaggio(this, qs(no), QMessageBox::Warning);
        return;
    }
    // Only indexes 0 and 1 get this far, so k is 3 or 4.
    const int k = Combo2->currentIndex() + 3;
    const int n = quanti();
    const auto [prima, ultima] = ruote();
    auto snap = sessione().archivio();
    inCorso_ = true;
    QPointer<RicercaLunghette> io(this);
    const bool partita = Lavoro::Condiviso()->avvia<std::vector<qn::RigaRicerca>>(
        this, FinestraAvanzamento::Loading,
        [snap, k, n, prima, ultima](qn::Avanzamento& av) { return qn::CercaLunghette(*snap, k, n, prima, ultima, av); },
        [io, n](Esito<std::vector<qn::RigaRicerca>> e) {
            if (!io) return;
            io->inCorso_ = false;
            if (!e.errore.isEmpty()) MostraMessaggio(io, e.errore, QMessageBox::Warning);
            // Without a value the grid keeps the rows it had, since this search, unlike the
            // head-number one, does not clear them at the start.
            if (e.valore) io->mostraRighe(*e.valore, true, n + 2);
        });
    if (!partita) inCorso_ = false;
}

void RicercaLunghette::closeEvent(QCloseEvent* e) {
    // A running search keeps its window open, whatever asks to close it.
    if (inCorso_) {
        e->ignore();
        return;
    }
    FinestraFiglia::closeEvent(e);
}

// Compares the address of the member, so each of the two searches has its own single window and
// both can be open together.
RicercaLunghette* RicercaLunghette::Apri(Ospite* principale, const Membro& membro) {
    return MostraUnica<RicercaLunghette>(
        principale, [&](const RicercaLunghette& f) { return &f.membro() == &membro; }, [&] {
            auto* f = new RicercaLunghette(principale, membro);
            f->inserisci();
            return f;
        });
}

RicercaLunghette* ApriCapogioco(Ospite* principale) {
    return RicercaLunghette::Apri(principale, RicercaLunghette::Capogioco);
}
RicercaLunghette* ApriLunghette(Ospite* principale) {
    return RicercaLunghette::Apri(principale, RicercaLunghette::Lunghette);
}

}  // namespace qnui
