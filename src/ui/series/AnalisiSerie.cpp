/*
 * Lets the user load number series from a chosen source, pick one and analyse its outings and
 * delays on the chosen wheels. Loading fills List1, and selecting a row copies its text to Label1,
 * from which the analysis takes the numbers. Command5_Click gathers the options into a request,
 * has it checked, and passes the computation to esegui with a callback that receives the result.
 * The callback keeps both result grids in sortite_ and ritardi_, shows them and enables their
 * tabs. Clicks on a column later sort those kept grids and show them again, without a new
 * analysis.
 */
#include "ui/series/AnalisiSerie.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QHBoxLayout>
#include <algorithm>


#include "archive/ArchivioInUso.h"
#include "common/File.h"
#include "series/ArchivioSerie.h"
#include "stats/TopRitardi.h"
#include "ui/app/Sessione.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// A free function, because its text is passed to the base constructor before this object's own
// members exist.
QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("L ' Analisi Serie ci consente di richiamare le serie che sono memorizzate") +
           QStringLiteral(" in <Archivio Serie> oppure le  serie Top per ambo. In alternativa è") +
           QStringLiteral(" anche possibile richiamare un opportuno file di testo contenente serie") +
           QStringLiteral(" personali preventivamente memorizzate e salvate sul computer. Per richiamare le serie "
                          "selezionare la fonte e premere il tasto <Carica>.") +
           QStringLiteral("L' elaborazione ci offre diverse opzioni: è possibile operare su tutte o solo sulle ruote "
                          "prescelte. Elaborare per ambo o per terno. ") +
           QStringLiteral("Richiamare l' <Archivio Personale> ed impostare il range d'estrazioni dell'archivio completo.");
}


}  // namespace

// Builds the three pages, then names the controls, connects them and fits the layout. No series is
// loaded here: that waits for primaApertura.
AnalisiSerie::AnalisiSerie(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuSerieAnalisi"), Descrizione()) {
    intitola(QStringLiteral("AnalisiSerie"), QStringLiteral("Analisi Serie"));
    SSTab1 = new QTabWidget(this);
    auto* t0 = new QWidget;
    auto* t1 = new QWidget;
    auto* t2 = new QWidget;
    SSTab1->addTab(t0, QStringLiteral("Impostazioni"));
    SSTab1->addTab(t1, QStringLiteral("Sortite"));
    SSTab1->addTab(t2, QStringLiteral("Ritardi"));

    auto* fs = Cornice(t0, QStringLiteral("Serie :"), 120, 120, 4200, 5400);
    List1 = new QListWidget(fs);
    Posa(List1, 120, 300, 3960, 4980);
    auto* fv = Cornice(t0, QStringLiteral("Visualizza Serie da :"), 4440, 120, 2400, 3000);
    const std::array<QString, 6> fonti = {QStringLiteral("Archivio Serie"), QStringLiteral("Cinquine Top"),
                                          QStringLiteral("Quartine Top"),   QStringLiteral("Terzine Top"),
                                          QStringLiteral("Ambi Top"),       QStringLiteral("File di Testo")};
    // The position of each source is its meaning: Command2_Click reads 0 as the series archive, 1
    // to 4 as the top lists and 5 as a text file.
    for (int i = 0; i < 6; ++i) {
        Option2[i] = new QRadioButton(fonti[i], fv);
        Posa(Option2[i], 160, 300 + 360 * i, 2100, 330);
    }
    Command2 = Pulsante(fv, QStringLiteral("Carica "), 160, 2500, 2100, 400);
    auto* fl = Cornice(t0, QStringLiteral("Lista Elementi"), 4440, 3240, 2400, 2280);
    Label1 = new QLabel(fl);
    Posa(Label1, 120, 300, 2160, 1800);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* fr = Cornice(t0, QStringLiteral("Ruote :"), 6960, 120, 2400, 4500);
    const std::array<QString, 10> ruote = {QStringLiteral("Bari"),   QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
                                           QStringLiteral("Genova"), QStringLiteral("Milano"),   QStringLiteral("Napoli"),
                                           QStringLiteral("Palermo"), QStringLiteral("Roma"),    QStringLiteral("Torino"),
                                           QStringLiteral("Venezia")};
    // The box index is also the wheel index in the request's `ruote`, from 0 for Bari to 9 for
    // Venezia, so the order of the names must not change. All the wheels start selected.
    for (int i = 0; i < 10; ++i) {
        Check2[i] = new QCheckBox(ruote[i], fr);
        Posa(Check2[i], 160, 300 + 330 * i, 2100, 320);
        Check2[i]->setChecked(true);
    }
    Command4[0] = Pulsante(fr, QStringLiteral("Tutte"), 160, 3700, 1000, 400);
    Command4[1] = Pulsante(fr, QStringLiteral("Nessuna"), 1240, 3700, 1000, 400);

    auto* fa = Cornice(t0, QStringLiteral("Analisi Sortite:"), 9480, 120, 3000, 1400);
    const std::array<QString, 3> sortite = {QStringLiteral("Sortite Vincenti"), QStringLiteral("Sortite Ambi"),
                                            QStringLiteral("Sortite Terni")};
    // Command5_Click casts this index straight to qn::AnalisiSortite, so the order of the captions
    // must follow that enumeration. The delay options below depend on qn::AnalisiRitardi in the
    // same way.
    for (int i = 0; i < 3; ++i) {
        Option3[i] = new QRadioButton(sortite[i], fa);
        Posa(Option3[i], 160, 300 + 340 * i, 2700, 330);
    }
    auto* fb = Cornice(t0, QStringLiteral("Analisi Ritardi:"), 9480, 1620, 3000, 1400);
    const std::array<QString, 3> ritardi = {QStringLiteral("Ritardo Sortite Vincenti"), QStringLiteral("Ritardo Ambi"),
                                            QStringLiteral("Ritardo Terni")};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(ritardi[i], fb);
        Posa(Option1[i], 160, 300 + 340 * i, 2700, 330);
    }
    // The sources are connected through `clicked`, which setChecked does not emit, so these
    // defaults start no load.
    Option2[0]->setChecked(true);
    Option3[0]->setChecked(true);
    Option1[0]->setChecked(true);

    auto* fc = Cornice(t0, QStringLiteral("Ricerca archivio completo"), 9480, 3120, 3000, 1300);
    Label2 = new QLabel(fc);
    Label3 = new QLabel(fc);
    Label4 = new QLabel(fc);
    Posa(Label2, 160, 300, 2700, 300);
    Posa(Label3, 160, 620, 2700, 300);
    Posa(Label4, 160, 940, 2700, 300);
    auto* fu = Cornice(t0, QStringLiteral("Archivio in uso :"), 9480, 4520, 3000, 1000);
    Label5 = new QLabel(fu);
    Posa(Label5, 160, 300, 2700, 280);
    Command4[2] = Pulsante(fu, QStringLiteral("Imposta Archivio Personale"), 160, 600, 2700, 340);

    Command5 = Pulsante(t0, QStringLiteral("Elabora"), QStringLiteral("Esegui Analisi"), 6960, 4740, 1200, 700);
    Command6 = PulsanteAiuto(t0, QStringLiteral("Guida In Linea"), 8200, 4740, 1160, 700);
    Command1 = Pulsante(t0, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 6960, 5500, 2400, 500);

    // The numbers run against the tabs: MSFlexGrid3 shows the outings on tab 1 and MSFlexGrid2 the
    // delays on tab 2.
    MSFlexGrid3 = new FlexGrid(t1);
    MSFlexGrid2 = new FlexGrid(t2);
    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{SSTab1, "SSTab1"}, {List1, "List1"}, {Command2, "Command2"},
                        {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"},
                        {Label5, "Label5"}, {Command5, "Command5"}, {Command6, "Command6"},
                        {MSFlexGrid2, "MSFlexGrid2"}, {MSFlexGrid3, "MSFlexGrid3"}})
        Nomina(c, n);
    Nomina(Command1, "Command1", 0);
    for (int i = 0; i < 6; ++i) Nomina(Option2[std::size_t(i)], "Option2", i);
    for (int i = 0; i < 3; ++i) {
        Nomina(Option3[std::size_t(i)], "Option3", i);
        Nomina(Option1[std::size_t(i)], "Option1", i);
        Nomina(Command4[std::size_t(i)], "Command4", i);
    }
    for (int i = 0; i < 10; ++i) Nomina(Check2[std::size_t(i)], "Check2", i);
    for (auto [pagina, griglia] : {std::pair{t1, MSFlexGrid3}, std::pair{t2, MSFlexGrid2}}) {
        // A result grid keeps its own width at the left of the page, as far as the page shows
        // it; the page's room beyond it stays empty.
        auto* l = new QHBoxLayout(pagina);
        l->setContentsMargins(px(40), px(40), px(40), px(40));
        l->setSpacing(0);
        l->addWidget(griglia, 1);
        l->addStretch(0);
    }
    // The result pages stay closed until a first analysis delivers its grids; after that they
    // remain enabled.
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, false);

    // caricaFile asks for the path through this callable instead of opening the dialog itself. An
    // empty string means that nothing was chosen.
    sceltaFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), sessione().cartella());
    };

    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command2_Click(); }); });
    // `clicked` also fires on the source already selected, so clicking it again reloads the list,
    // just as "Carica" does.
    for (int i = 0; i < 6; ++i)
        connect(Option2[i], &QRadioButton::clicked, this, [this] { Protetto(this, [this] { Command2_Click(); }); });
    // Clearing the list reports row -1, for which there is no item. Skipping it avoids a null
    // access and leaves the last series in Label1.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0) Label1->setText(List1->item(r)->text());
    });
    connect(Command4[0], &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : Check2) c->setChecked(true);
    });
    connect(Command4[1], &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : Check2) c->setChecked(false);
    });
    connect(Command4[2], &QPushButton::clicked, this,
            [this] { Protetto(this, [this] { this->principale()->apriFinestra(QStringLiteral("GestioneArchiviPersonali")); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    // Only the column matters for sorting, so the row of the click is dropped.
    connect(MSFlexGrid3, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid3_Click(c); });
    connect(MSFlexGrid2, &FlexGrid::clicked, this, [this](int, int c) { MSFlexGrid2_Click(c); });
    connect(&sessione(), &Sessione::archivioCambiato, this, [this] { prelevaIntervallo(); });
    aggiungiComando(Command5);
    aggiungiComando(Command2);

    setMinimumSize(px(12800), px(7000));
    resize(minimumSize());
    // The tabs take their place in the window before the texts are fitted: measured at the
    // toolkit's default size, their growth to hold the pages would be taken for the window's
    // own and make it taller than any work area.
    disponi();
    AdattaAlTesto(this);
}

void AnalisiSerie::primaApertura() {
    // It opens maximised; restored, it comes back to the top left corner, 16000 twips wide.
    ImpostaRipristino(this, QPoint(0, 0), px(16000));
    massimizza();
    prelevaIntervallo();
    // Loads the source checked by default, so the window opens with the saved series already
    // listed.
    Protetto(this, [this] { Command2_Click(); });
}

// Both ends belong to the interval, hence the + 1: draws 100 to 199 count as 100.
void AnalisiSerie::PrelevaDate(int inizio, int fine) {
    Label2->setText(testoInizio(inizio));
    Label3->setText(testoFine(fine));
    Label4->setText(QStringLiteral("Elaborate : ") + QString::number(fine - inizio + 1) + QStringLiteral(" estrazioni"));
    Label5->setText(ArchivioPersonale(principale()) ? QStringLiteral("PERSONALIZZATO") : QStringLiteral("COMPLETO"));
}

// Replaces the whole list with the entries of the checked source. When the source gives nothing,
// the list stays empty and no row is selected.
void AnalisiSerie::Command2_Click() {
    // The series shown stays until an entry of the new list is chosen.
    List1->clear();
    if (Option2[0]->isChecked()) caricaSerie();
    for (int i = 1; i <= 4; ++i)
        if (Option2[i]->isChecked()) caricaTop(i);
    if (Option2[5]->isChecked()) caricaFile();
    // Selecting the first row fires currentRowChanged, which puts its text in Label1.
    if (List1->count() > 0) List1->setCurrentRow(0);
}

// A missing file is a normal state here and passes silently, while caricaTop warns about one.
void AnalisiSerie::caricaSerie() {
    const std::string percorso = qn::PercorsoArchivioSerie(u8(sessione().cartella()));
    // No series saved yet: an empty list, as the series archive window shows it.
    if (!qn::EsisteFile(percorso)) return;
    for (const std::string& v : qn::VociAnalisiDaArchivio(qn::LeggiArchivioSerie(percorso))) List1->addItem(qs(v));
}

// The option index runs opposite to the index expected by NomeFileTop, hence 4 - tipo: quintuples
// go from 1 to 3, and pairs from 4 to 0.
void AnalisiSerie::caricaTop(int tipo) {
    // Kind 1 quintuples .. 4 pairs.
    const std::string percorso = sessione().percorsoFile("Archivio/" + std::string(qn::NomeFileTop(4 - tipo)));
    if (!qn::EsisteFile(percorso)) {
        MostraMessaggio(this, QStringLiteral("File non trovato: ") + qs(percorso), QMessageBox::Warning);
        return;
    }
    for (const std::string& v : qn::VociAnalisiDaTop(qn::LeggiTutto(percorso))) List1->addItem(qs(v));
}

// Loads the entries of a text file picked by the user. Each failure shows its own message and
// returns before anything is added, leaving the list as Command2_Click cleared it.
void AnalisiSerie::caricaFile() {
    const QString scelto = sceltaFile ? sceltaFile() : QString();
    const std::string percorso = u8(scelto);
    if (scelto.isEmpty()) {
        // A cancelled dialog reads as a file that cannot be opened.
        MostraMessaggio(this, qs(std::string(qn::MessaggioFileSerieIlleggibile)));
        return;
    }
    // The size is checked before reading, so an oversized file is never brought into memory. A
    // file of exactly the limit is already refused, and a size that cannot be obtained ends in the
    // same message.
    const auto dimensione = qn::DimensioneFile(percorso);
    if (!dimensione || *dimensione >= qn::LimiteFileSerie) {
        MostraMessaggio(this, qs(std::string(qn::MessaggioFileSerieGrande)));
        return;
    }
    std::string contenuto;
    try {
        contenuto = qn::LeggiTutto(percorso);
    } catch (const std::exception&) {
        MostraMessaggio(this, qs(std::string(qn::MessaggioFileSerieIlleggibile) + percorso));
        return;
    }
    const qn::VociFileSerie v = qn::VociAnalisiDaFile(contenuto, percorso);
    // Entries and a message can come from the same file: the entries are listed first, so the
    // message does not discard them.
    for (const std::string& voce : v.voci) List1->addItem(qs(voce));
    if (!v.messaggio.empty()) MostraMessaggio(this, qs(v.messaggio));
}

// Works in three stages: collect the request from the controls, refuse it with a message if the
// check or the draw interval fails, then start the computation. Until the result arrives, the
// grids of the previous analysis stay as they are.
void AnalisiSerie::Command5_Click() {
    bool ruota = false;
    qn::RichiestaAnalisi r;
    for (int i = 0; i < 10; ++i) {
        r.ruote[i] = Check2[i]->isChecked();
        ruota = ruota || r.ruote[i];
    }
    // The numbers come from the text in Label1, which can outlive a cleared list. Whether a row is
    // really selected is therefore passed to the check separately.
    const bool voce = List1->currentRow() >= 0;
    r.elementi = qn::PrelevaElementi(u8(Label1->text()));
    for (int i = 0; i < 3; ++i) {
        if (Option3[i]->isChecked()) r.sortite = static_cast<qn::AnalisiSortite>(i);
        if (Option1[i]->isChecked()) r.ritardi = static_cast<qn::AnalisiRitardi>(i);
    }
    // An empty string means that the request is accepted; otherwise the string is the reason shown
    // to the user.
    if (const std::string no = qn::ControllaAnalisi(List1->count() == 0, ruota, voce, r.elementi, r.sortite, r.ritardi);
        !no.empty()) {
        MostraMessaggio(this, qs(no), QMessageBox::Warning);
        return;
    }
    // Declared outside the try block because the job below copies it. An ErroreSpan ends the click
    // with its message, before any analysis starts.
    qn::ArchivioInUso a;
    try {
        a = PreparaSpan(principale());
    } catch (const qn::ErroreSpan& e) {
        MostraMessaggio(this, qs(e.what()), QMessageBox::Warning);
        return;
    }
    // The window may be destroyed before the result arrives. The guarded pointer then becomes null
    // and the callback drops the result instead of touching a dead object.
    QPointer<AnalisiSerie> io(this);
    // The job captures copies of the archive data and the request and does not use the window, so
    // changing the options meanwhile does not affect the run.
    esegui<qn::RisultatoAnalisi>(
        FinestraAvanzamento::Loading, [a, r](qn::Avanzamento& av) { return qn::AnalizzaSerie(*a.dati, a.span, r, av); },
        [io](Esito<qn::RisultatoAnalisi> e) {
            if (!io) return;
            if (!e.errore.isEmpty()) MostraMessaggio(io, e.errore, QMessageBox::Warning);
            // The error text and the value are tested separately. Without a value, the earlier
            // grids and tab titles are kept.
            if (!e.valore) return;
            // Stored in the window before being shown, because a later click on a column sorts
            // these copies.
            io->sortite_ = std::move(e.valore->sortite);
            io->ritardi_ = std::move(e.valore->ritardi);
            io->mostra(io->MSFlexGrid3, io->sortite_);
            io->mostra(io->MSFlexGrid2, io->ritardi_);
            io->SSTab1->setTabText(1, qs(e.valore->titoloSortite));
            io->SSTab1->setTabText(2, qs(e.valore->titoloRitardi));
            io->SSTab1->setTabEnabled(1, true);
            io->SSTab1->setTabEnabled(2, true);
            io->SSTab1->setCurrentIndex(1);
        });
}

// Used both for a new result and after a sort, so the maximum width is worked out again each time
// the table is loaded.
void AnalisiSerie::mostra(FlexGrid* g, const qn::GrigliaAnalisi& griglia) {
    CaricaTabella(*g, griglia.tabella);
    // The grid's own width holds every column at the width the table gives it: a column that
    // its texts widened (a current delay, a date) widens the grid by as much, so that every
    // wheel stays in sight beside the others.
    int allargate = 0;
    // Only growth counts: a column given 60 pixels and now 75 wide adds 15, while one now narrower
    // than its given width adds 0 and cannot hide the growth of another.
    for (int c = 0; c < g->cols(); ++c) allargate += std::max(0, g->colWidth(c) - g->larghezzaData(c));
    g->setMaximumWidth(px(griglia.larghezza) + allargate);
}

// A click sorts a result grid only while a pairs or triples analysis is the option chosen
// for it, and only a grid that such an analysis filled (a grid of winning outings has no
// columns to sort by).
void AnalisiSerie::MSFlexGrid3_Click(int colonna) {
    // The options may have changed since the grid was filled, so the choice alone is not enough:
    // the sort itself also returns false for a grid it cannot order, and nothing is redrawn.
    if (!Option3[1]->isChecked() && !Option3[2]->isChecked()) return;
    if (!qn::OrdinaGrigliaAnalisi(sortite_, colonna)) return;
    // The sort changed the kept data, not the widget, so the table has to be loaded again; the
    // current cell is then put on the clicked column.
    mostra(MSFlexGrid3, sortite_);
    MSFlexGrid3->setCurrentCell(0, colonna);
}

void AnalisiSerie::MSFlexGrid2_Click(int colonna) {
    // The delays follow their own option group, so one grid may be sortable while the other is
    // not.
    if (!Option1[1]->isChecked() && !Option1[2]->isChecked()) return;
    if (!qn::OrdinaGrigliaAnalisi(ritardi_, colonna)) return;
    mostra(MSFlexGrid2, ritardi_);
    MSFlexGrid2->setCurrentCell(0, colonna);
}

// Leaves a margin of 100 on every side, which is why 200 comes off the width and the height.
void AnalisiSerie::disponi() {
    SSTab1->setGeometry(px(100), px(100), width() - px(200), height() - px(200));
}

// Keeps the tabs filling the window at every size. The constructor calls disponi itself, because a
// widget not yet shown receives its resize event only when it appears.
void AnalisiSerie::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    disponi();
}

AnalisiSerie* ApriAnalisiSerie(Ospite* principale) { return FinestraFiglia::Mostra<AnalisiSerie>(principale); }

}  // namespace qnui
