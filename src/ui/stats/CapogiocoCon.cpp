/*
 * Pairs a chosen number from 1 to 90 with the series of a saved formation and shows the resulting
 * delays in two grids. On first opening the window fills the number and formation lists; choosing
 * a formation fills the series list and at once starts the delay run. That list is the shared
 * state: every computation takes its series from the list's texts, and a column of the result grid
 * points back to a row of it. Runs go through esegui with copies of their inputs, and their
 * results come back to riempiTabella or riempiAmbi. The result grid must be laid out before the
 * pairs grid, which takes its place from it.
 */
#include "ui/stats/CapogiocoCon.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/series/ServiziSerie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "common/Testo.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Sono possibile due opzioni d'elaborazione: abbinare il capogioco a tutta") +
           QStringLiteral(" la formazione, oppure abbinarlo ad ogni elemento che compone la") +
           QStringLiteral(" formazione. E' inoltre visualizzabile la situazione dei ritardi storici relativi. Con il "
                          "tasto <Visualizza Ambi Singoli>, dopo aver preventivamente ") +
           QStringLiteral(" selezionato una serie della formazione, si visualizzano tutti gli ambi che la serie stessa "
                          "genera con il capogioco ed i relativi ritardi.") +
           QStringLiteral(" Anche la visualizzazione degli ambi singoli prende in considerazione le due diverse opzioni "
                          "d'elaborazione. Pertanto avremo una visualizzazione ") +
           QStringLiteral(" degli ambi costituiti da ogni elemento della serie con il capogioco oppure tutti gli ambi "
                          "che la serie genera compreso il capogioco. ");
}

}  // namespace

// Builds, names and connects the controls but reads no formation: primaApertura fills the lists
// later. The positions are the drawn ones in twips; VisualizzaTabella moves the formation frame
// and places the grids once there is a result.
CapogiocoCon::CapogiocoCon(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuCapoConFormazioni"), Descrizione()) {
    intitola(QStringLiteral("CapogiocoCon"), QStringLiteral("Capogioco con Formazione"));

    CreaCorniceIntervallo(this, 3495, Frame5, Label1, Label2, Label3);
    Frame5->move(px(120), px(120));

    Frame1 = Cornice(this, QStringLiteral("Opzioni Formazione"), 120, 1100, 3495, 2565);
    Frame4 = Cornice(Frame1, QStringLiteral("Selezione Capogioco"), 120, 240, 3255, 855);
    Combo1 = new QComboBox(Frame4);
    Posa(Combo1, 120, 330, 3015, 375);
    storici = new QCheckBox(QStringLiteral("Visualizza Ritardi Storici"), Frame1);
    Posa(storici, 120, 1200, 3255, 375);
    Option1[0] = new QRadioButton(QStringLiteral("Ritardo Ambo con Elemento singolo"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Ritardo Ambo con Intera Formazione"), Frame1);
    Posa(Option1[0], 120, 1620, 3255, 375);
    Posa(Option1[1], 120, 2040, 3255, 375);
    // One button of the pair is checked from the start, so opzione need only look at the second.
    // Neither these buttons nor the history check box is connected to anything: a change counts
    // from the next run on.
    Option1[0]->setChecked(true);

    Command1[2] = PulsanteAiuto(this, QStringLiteral("Guida in Linea"), 120, 3960, 1695, 915);
    Command1[1] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 1920, 3960, 1695, 915);
    Command1[0] = Pulsante(this, QStringLiteral("Elabora Ritardo"), QStringLiteral("Visualizza i Dati"), 120, 5040,
                           1695, 915);
    Command1[4] = Pulsante(this, QStringLiteral("Elabora Serie"), QStringLiteral("Visualizza i Dati"), 1920, 5040,
                           1695, 915);
    Command1[3] = Pulsante(this, QStringLiteral("Ambi Singoli"), QStringLiteral("Visualizza Ambi col Capogioco"), 120,
                           6120, 1695, 915);
    Command1[5] = Pulsante(this, QString(), QStringLiteral("Aggiorna Listato Formazioni"), 1920, 6120, 1695, 915);
    Command1[5]->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    // A first place only, at x 120 + 3495 + 200 = 3815 and y 3960 + 457 = 4417 twips, the half of
    // 915 being cut to a whole number. VisualizzaTabella moves the frame when a result arrives.
    Frame2 = Cornice(this, QStringLiteral("Selezione Formazione"), 120 + 3495 + 200, 3960 + 915 / 2, 6135, 2600);
    Combo3 = new QComboBox(Frame2);
    Posa(Combo3, 120, 300, 3735, 375);
    List1 = new QListWidget(Frame2);
    Posa(List1, 120, 780, 3735, 1700);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Frame6 = Cornice(Frame2, QStringLiteral("Capogioco :"), 4080, 240, 1935, 1215);
    // The text is only there until ImpostaForm selects the first number, when Combo1_Click writes
    // 1 over it.
    Label4 = Etichetta(Frame6, QStringLiteral("90"), 120, 300, 1695, 795);
    Label4->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label4->font();
        f.setPointSize(24);
        f.setBold(true);
        Label4->setFont(f);
    }

    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid3 = new FlexGrid(this);
    // Each grid stays hidden until its own result is in: riempiTabella shows the first, riempiAmbi
    // the second.
    MSFlexGrid2->hide();
    MSFlexGrid3->hide();

    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Frame5, "Frame5"}, {Frame1, "Frame1"}, {Combo1, "Combo1"},
                        {storici, "storici"}, {Frame2, "Frame2"}, {Combo3, "Combo3"}, {List1, "List1"},
                        {Frame6, "Frame6"}, {Label4, "Label4"}, {MSFlexGrid2, "MSFlexGrid2"},
                        {MSFlexGrid3, "MSFlexGrid3"}})
        Nomina(c, n);
    // The index tells the items of a control array apart where they share one name. The print
    // command also looks controls up by name and index, so a name changed here must be changed
    // wherever it is looked up.
    Nomina(Frame4, "Frame4", 0);
    for (int i = 0; i < 2; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);
    for (int i = 0; i < 6; ++i) Nomina(Command1[std::size_t(i)], "Command1", i);

    for (int i = 0; i < 6; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    // This signal also comes when the program changes the index, which is why ImpostaForm blocks
    // signals while it fills the list.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    // This signal comes only from a choice by the user, even of the entry already shown. Filling
    // the list therefore starts no run, and CaricaFormazioni has to call Combo3_Click itself.
    connect(Combo3, &QComboBox::activated, this, [this] { Protetto(this, [&] { Combo3_Click(); }); });
    connect(MSFlexGrid2, &FlexGrid::clicked, this, [this](int r, int c) { MSFlexGrid2_Click(r, c); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    // The computations and what would start one wait for the running computation.
    for (int i : {0, 3, 4, 5}) aggiungiComando(Command1[i]);
    aggiungiComando(Combo3);
    // "Elabora Serie" opens a series window on the offered series.
    connect(this, &CapogiocoCon::serieRichiesta, this, [this](const QString& serie) { ApriSerie(this->principale(), serie); });
}

// ImpostaForm must come before CaricaFormazioni: loading the formations already starts a delay
// run, which needs the number that ImpostaForm sets.
void CapogiocoCon::primaApertura() {
    prelevaIntervallo();
    Protetto(this, [this] {
        ImpostaForm();
        CaricaFormazioni();
    });
}

void CapogiocoCon::ImpostaForm() {
    setMinimumSize(px(14000), px(7305));
    adattaSottofinestra();
    // Without the block, clearing a filled list would report index -1 and set the number to 0, and
    // the first item added would report again. Combo1_Click runs once, by hand, when the list is
    // complete.
    Combo1->blockSignals(true);
    Combo1->clear();
    for (int n = 1; n <= 90; ++n) Combo1->addItem(QString::number(n));
    Combo1->setCurrentIndex(0);
    Combo1->blockSignals(false);
    Combo1_Click();
}

// The list holds 1 to 90 in order, so index 0 gives 1 and index 89 gives 90. No run starts here: a
// result already on show keeps the number it was computed with.
void CapogiocoCon::Combo1_Click() {
    NumeroCapogioco = Combo1->currentIndex() + 1;
    Label4->setText(QString::number(NumeroCapogioco));
}

QString CapogiocoCon::percorsoFormazioni() const {
    return sessione().percorso(u"Impostazioni/Formazioni");
}

// Also serves the reload button, so it starts from an empty list and ends on the first formation,
// not on the one chosen before. A damaged file is reported, but the formations that could be read
// stay usable.
void CapogiocoCon::CaricaFormazioni() {
    Combo3->clear();
    bool danneggiato = false;
    const auto formazioni = qn::LeggiFormazioni(percorsoFormazioni().toStdString(), &danneggiato);
    for (const qn::FormazioneUtente& f : formazioni) {
        // The first formation without a name ends the list; those after it are not offered.
        if (f.nome.empty()) break;
        Combo3->addItem(qs(f.nome));
    }
    if (danneggiato)
        MostraErrore(this, QStringLiteral("Il file delle formazioni è mancante oppure è stato danneggiato"));
    if (Combo3->count() == 0) return;
    Combo3->setCurrentIndex(0);
    Combo3_Click();
}

// Reads the file again and finds the formation by name. Formations that share a name are joined:
// two of them with 3 and 2 series hand five texts to VociSerieCapogioco. The damage flag is not
// asked for here, since CaricaFormazioni reports it.
void CapogiocoCon::CaricaSerieF() {
    List1->clear();
    const std::string nome = Combo3->currentText().toStdString();
    std::vector<std::string> testi;
    for (const qn::FormazioneUtente& f : qn::LeggiFormazioni(percorsoFormazioni().toStdString()))
        if (f.nome == nome) testi.insert(testi.end(), f.serie.begin(), f.serie.end());
    for (const std::string& voce : qn::VociSerieCapogioco(testi)) List1->addItem(qs(voce));
}

void CapogiocoCon::Combo3_Click() {
    if (Combo3->count() == 0) return;
    // The series list must be filled first, because the delay run started next takes its series
    // from it.
    CaricaSerieF();
    Command1_Click(0);
}

// The result tells about a computation, not about the button: only 0 and 3 can return true,
// passing on what esegui returned. The others return false even when they have done their work.
bool CapogiocoCon::Command1_Click(int indice) {
    switch (indice) {
        case 0:
            return ElaboraRitardo();
        case 1:
            chiudiFinestra();
            return false;
        case 2:
            ApriGuidaFinestra(this);
            return false;
        case 3:
            return AmbiSingoli();
        case 4:
            ElaboraSerie();
            return false;
        case 5:
            CaricaFormazioni();
            return false;
    }
    return false;
}

qn::OpzioneCapogioco CapogiocoCon::opzione() const {
    return Option1[1]->isChecked() ? qn::OpzioneCapogioco::InteraFormazione : qn::OpzioneCapogioco::ElementoSingolo;
}

// Goes by the selection and not by the current row, since a list can have a current row with
// nothing selected. Returns -1 when no series is selected, which callers must check before they
// ask the list for the item.
int CapogiocoCon::serieSelezionata() const {
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) return i;
    return -1;
}

// Needs a formation, at least one series and an open archive, otherwise it returns false and
// starts nothing. The series keep the list's order, on which MSFlexGrid2_Click relies to get from
// a column back to its series.
bool CapogiocoCon::ElaboraRitardo() {
    if (senzaFormazioni()) return false;
    if (List1->count() == 0) {
        // A formation without series has no result, so the figures of the one before it must not
        // stay on show.
        MSFlexGrid2->hide();
        return false;
    }
    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();
    std::vector<std::string> voci;
    for (int i = 0; i < List1->count(); ++i) voci.push_back(List1->item(i)->text().toStdString());
    qn::OpzioniCapogioco opzioni;
    opzioni.capogioco = NumeroCapogioco;
    opzioni.opzione = opzione();
    opzioni.storico = storici->isChecked();
    opzioni.nomeFormazione = Combo3->currentText().toStdString();
    // The job holds the archive snapshot and copies of all its inputs. It reads no control while
    // it runs, so a number or option changed meanwhile cannot mix into the result.
    return esegui<qn::RisultatoCapogioco>(
        FinestraAvanzamento::Form41,
        [snap, inizio, fine, voci, opzioni](qn::Avanzamento& av) {
            return qn::ElaboraCapogioco(*snap, inizio, fine, voci, opzioni, av);
        },
        // Figures of a run that did not end are never shown: the grid stays as it was. The
        // ticker turns again at the end, whatever state it had.
        avviaScorrimentiAllaFine(
            AlTermine<qn::RisultatoCapogioco>(this, [this](const qn::RisultatoCapogioco& r) { riempiTabella(r); })));
}

// The order matters: the table is loaded before its heights are read, the grid is placed before
// the formation frame that goes under it, and the pairs grid comes last because it depends on
// both.
void CapogiocoCon::VisualizzaTabella(const qn::RisultatoCapogioco& ris) {
    // Result grid.
    FlexGrid* g = MSFlexGrid2;
    CaricaTabella(*g, qn::TabellaCapogioco(ris));
    // The rows under the titles at the grid's usual 240 twips, or as high as their text needs
    // (the font's height and the grid line under it) where it needs more.
    const int altezzaRiga =
        TestiDaAdattare() ? std::max(px(240), QFontMetrics(g->font()).height() + 1) : px(240);
    // Starts at row 2 because rows 0 and 1 are the titles. They keep their own heights, which the
    // grid's total height adds to 13 of these rows and 300 twips.
    for (int r = 2; r < g->rows(); ++r) g->setRowHeight(r, altezzaRiga);
    // 200 twips right of the column of the range and options frames and the buttons below
    // them: one width as drawn, as wide as the widest where a text made one wider.
    int colonna = Frame5->geometry().right();
    // As drawn, the frames and the right-hand buttons all end at 3615 twips (120 + 3495, or 1920 +
    // 1695), which puts the grid at 3815. A QRect's right edge is its last pixel inside, hence the
    // 1 added when the grid is placed.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Command1[1]), static_cast<QWidget*>(Command1[4]),
                       static_cast<QWidget*>(Command1[5])})
        colonna = std::max(colonna, w->geometry().right());
    // As wide as drawn: a formation frame widened by its series does not widen the grid.
    g->setGeometry(colonna + 1 + px(200), Frame5->y(), px(6135),
                   13 * altezzaRiga + g->rowHeight(0) + g->rowHeight(1) + px(300));
    // The formation frame level with the middle of the help button; lower only where rows
    // whose text needs more than 240 twips made the grid reach further down.
    Frame2->move(g->x(), std::max(Command1[2]->y() + Command1[2]->height() / 2, g->geometry().bottom() + px(60)));

    impostaGrigliaAmbi();
}

// The pairs grid beside the result grid: two heading rows and the rank column.
void CapogiocoCon::impostaGrigliaAmbi() {
    FlexGrid* g = MSFlexGrid2;
    FlexGrid* a = MSFlexGrid3;
    a->setRedraw(false);
    // Without a result this gives the empty table. It must be loaded before the grid is sized,
    // because the width below is taken from its columns.
    CaricaTabella(*a, qn::TabellaAmbiCapogioco(nullptr, sfondoAmbi()));
    // From the window's height with its frame.
    const int alta = std::max(px(1500), ConLaCornice(this).height() - g->y() - Command1[0]->height() - px(600));
    // Beside the result grid, or beside the formation frame where a long series widened that
    // frame under it.
    int sinistra = g->x() + g->width();
    // The formation frame matters only where it starts above the pairs grid's lower edge; further
    // down, the two cannot meet.
    if (Frame2->y() < g->y() + alta) sinistra = std::max(sinistra, Frame2->geometry().right() + 1);
    // Room for the rank column, three columns as wide as column 1, and 350 twips more.
    a->setGeometry(sinistra + px(100), g->y(), 3 * a->colWidth(1) + px(350) + a->colWidth(0), alta);
    a->setRedraw(true);
}

qn::ColoreRGB CapogiocoCon::sfondoAmbi() const {
    return ColoreDaQt(palette().color(QPalette::Base));
}

// Pairs on show belong to an earlier run, so their grid is hidden too and stays so until "Ambi
// Singoli" is run again.
void CapogiocoCon::riempiTabella(const qn::RisultatoCapogioco& ris) {
    FlexGrid* g = MSFlexGrid2;
    g->hide();
    MSFlexGrid3->hide();
    VisualizzaTabella(ris);
    g->show();
}

// "Elabora Ritardo" without a saved formation says so; "Ambi Singoli" and "Elabora Serie"
// only look at the series list, which then is empty, and do nothing.
bool CapogiocoCon::senzaFormazioni() {
    if (Combo3->count() > 0) return false;
    MostraMessaggio(this, qs(qn::TestoNessunaFormazione), QMessageBox::Warning);
    return true;
}

// Works on the one selected series with the number and option of this moment, which may differ
// from those of the result grid. As in ElaboraRitardo, the job gets copies only.
bool CapogiocoCon::AmbiSingoli() {
    if (List1->count() == 0) return false;
    const int scelta = serieSelezionata();
    if (scelta < 0) {
        MostraMessaggio(this, qs(qn::TestoSelezionareSerie), QMessageBox::Warning);
        return false;
    }
    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();
    const std::string voce = List1->item(scelta)->text().toStdString();
    const int capogioco = NumeroCapogioco;
    const qn::OpzioneCapogioco scelto = opzione();
    return esegui<qn::SviluppoAmbiCapogioco>(
        FinestraAvanzamento::Form41,
        [snap, inizio, fine, voce, capogioco, scelto](qn::Avanzamento& av) {
            return qn::SviluppaAmbiCapogioco(*snap, inizio, fine, voce, capogioco, scelto, av);
        },
        avviaScorrimentiAllaFine(
            AlTermine<qn::SviluppoAmbiCapogioco>(this, [this](const qn::SviluppoAmbiCapogioco& r) { riempiAmbi(r); })));
}

void CapogiocoCon::riempiAmbi(const qn::SviluppoAmbiCapogioco& ris) {
    FlexGrid* a = MSFlexGrid3;
    // The rank column and three others make four. A grid without them has not been laid out yet,
    // as when no delay run has ended with a result so far.
    if (a->cols() != 4) impostaGrigliaAmbi();
    a->hide();
    CaricaTabella(*a, qn::TabellaAmbiCapogioco(&ris, sfondoAmbi()));
    a->show();
}

// Computes no delays itself: it joins the selected series with the number and emits
// serieRichiesta, which the constructor connects to the opening of a series window. A series that
// is not accepted gives a message and no signal.
void CapogiocoCon::ElaboraSerie() {
    // No series in the list (no formation either): nothing to hand over.
    if (List1->count() == 0) return;
    const int scelta = serieSelezionata();
    if (scelta < 0) {
        MostraMessaggio(this, qs(qn::TestoSelezionareSerie), QMessageBox::Warning);
        return;
    }
    const auto serie = qn::SerieDaElaborareCapogioco(List1->item(scelta)->text().toStdString(), NumeroCapogioco);
    if (!serie.accettata) {
        MostraErrore(this, qs(qn::TestoSerieTroppoLunga));
        return;
    }
    emit serieRichiesta(qs(serie.serieCorrente));
}

void CapogiocoCon::List1_Click() {
    // A click selects the series under it; a click with Ctrl does not take it away.
    ScegliSolo(List1, List1->currentItem());
}

// Column 0 holds the row headings and the last column belongs to no series, so column 3 selects
// row 2 of the list. The check against the list's length is needed because the grid keeps its old
// result when a run does not end, while the list may already hold a shorter formation.
void CapogiocoCon::MSFlexGrid2_Click(int, int colonna) {
    if (colonna <= 0 || colonna >= MSFlexGrid2->cols() - 1 || colonna > List1->count()) return;
    List1->clearSelection();
    List1->setCurrentRow(colonna - 1);
    List1->item(colonna - 1)->setSelected(true);
}

CapogiocoCon* ApriCapogiocoCon(Ospite* principale) { return FinestraFiglia::Mostra<CapogiocoCon>(principale); }

}  // namespace qnui
