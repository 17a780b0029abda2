/*
 * Computes the SuperEnalotto statistics over a range of archive lines chosen with two scroll bars.
 * Membro describes the window to the shared base and hands it the hooks for loading draws and
 * building the side-by-side tables. The first opening reads the archive into a snapshot, sets the
 * bars and shows the first table. From then on CaricaEstrazioni copies the chosen lines from the
 * snapshot into caricate_, which the other hooks read, so a load must come before them.
 */
#include "ui/superenalotto/SuperStatistica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "archive/AccessoEstrazioni.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// Copies one group family into the form the shell displays; sizes not set here keep the defaults
// of GruppiMostrati.
GruppiMostrati Gruppi(qn::GruppoSuper g) {
    const qn::MembroGruppoSuper& s = qn::GruppiSuper(g);
    GruppiMostrati m;
    m.titolo = s.titolo;
    m.etichette = s.etichette;
    m.gruppi = s.gruppi;
    if (g == qn::GruppoSuper::Controfigure) {
        // "Controfigura 10" needs the wider label column and the smaller type.
        m.puntiTitolo = 12;
        m.puntiEtichette = 8;
        m.larghezzaEtichette = 1550;
    }
    return m;
}

}  // namespace

// Runs while the base is being constructed, before archivio_ and caricate_ exist. The hooks may
// therefore keep the window's pointer, but must not be called until the constructor has passed the
// base.
MembroTabelle SuperStatistica::Membro(SuperStatistica* finestra) {
    MembroTabelle m;
    m.nome = QStringLiteral("SuperStatistica");
    m.menu = QStringLiteral("mnuStatisticaSuper");
    m.titolo = QStringLiteral("Super - Tebelle Statistiche");
    m.politica = qn::PoliticaSuperEnalotto();
    m.paginaStatistiche = QStringLiteral("Statistiche Principali");
    m.schedeInGrassetto = false;
    m.opzioni = {{QStringLiteral("Decine"), TabellaScelta::Decine, 8, false, 2900},
                 {QStringLiteral("Figure"), TabellaScelta::Figure, 8, false, 2900},
                 {QStringLiteral("Cadenze"), TabellaScelta::Cadenze, 8, false, 2900},
                 {QStringLiteral("Controfigure"), TabellaScelta::Controfigure, 8, false, 2900},
                 {QStringLiteral("Estratti/Ambi/Star"), TabellaScelta::AmbiAffiancati, 8, true, 2900},
                 {QStringLiteral("Ambi Capogioco"), TabellaScelta::CapogiocoAffiancato, 10, true, 2900}};
    // A new head number computes again whatever table is chosen.
    for (OpzioneTabella& o : m.opzioni) o.segueCapogioco = true;
    // Same order as the first four options above.
    m.gruppi = {Gruppi(qn::GruppoSuper::Decine), Gruppi(qn::GruppoSuper::Figure), Gruppi(qn::GruppoSuper::Cadenze),
                Gruppi(qn::GruppoSuper::Controfigure)};
    m.altezzeGruppi = {500, 300, 400};
    // Same order as the lists returned by righeAffiancate: pairs, extracts, SuperStar. Change both
    // together.
    m.titoliAffiancati = {QStringLiteral("Ambi Ritardatari"), QStringLiteral("Estratti Ritardatari"), QStringLiteral("SuperStar")};
    m.senzaSerieNascondi = true;
    m.avvisoSenzaTabelle = QStringLiteral("Non ci sono Formazioni in Archivio");
    m.svuotaListeSenzaTabelle = true;
    m.testoRicarica = QStringLiteral("Aggiorna Listato Formazioni");
    // Gives a view of caricate_, not a copy: the next CaricaEstrazioni replaces what it shows, so
    // it must not be kept across a load. The return type is written out because a deduced one
    // would copy the container, and a view of that copy would dangle.
    m.estrazioni = [finestra]() -> std::span<const qn::Maschera90> { return finestra->caricate_.estratti; };
    m.carica = [finestra] { finestra->CaricaEstrazioni(); };
    m.affiancate = [finestra](bool capogioco, int h) { return finestra->righeAffiancate(capogioco, h); };
    return m;
}

SuperStatistica::SuperStatistica(Ospite* principale) : TabelleStatistiche(principale, Membro(this)) {
    // Comes first: the names below copy the shell's pointers once and need its controls in place.
    costruisciPagine();
    MSFlexGrid1 = griglie[0];
    MSFlexGrid2 = griglie[1];
    MSFlexGrid3 = griglie[2];
    Frame2 = riquadroRitardatari;
    Frame4 = riquadroFormazione;
    Combo1 = comboFormazioni;
    List3 = listaSerie;
    List4 = listaLavoro;
    Command3 = chiudi[1];
    Command5 = ricaricaFormazioni;
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    Nomina(MSFlexGrid2, "MSFlexGrid2");
    Nomina(MSFlexGrid3, "MSFlexGrid3");
    Nomina(Frame2, "Frame2");
    Nomina(Frame4, "Frame4");
    Nomina(Combo1, "Combo1");
    Nomina(List3, "List3");
    Nomina(List4, "List4");
    Nomina(Command3, "Command3");
    Nomina(Command5, "Command5");

    // The tables tab: range, Jolly, the two option frames and the buttons in a column at
    // the left, the result grids beside them.
    QWidget* principali = paginaTabelle;
    Frame1 = Cornice(principali, QStringLiteral("Intervallo di ricerca"), 100, 80, 3300, 1900);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame1);
    HScroll2 = new QScrollBar(Qt::Horizontal, Frame1);
    Label1 = new QLabel(QStringLiteral("Inizio"), Frame1);
    Label2 = new QLabel(QStringLiteral("Fine"), Frame1);
    Label3 = new QLabel(QStringLiteral("Estrazioni elaborate :"), Frame1);
    Posa(Label1, 100, 300, 3100, 280);
    Posa(HScroll1, 100, 600, 3100, 250);
    Posa(Label2, 100, 900, 3100, 280);
    Posa(HScroll2, 100, 1200, 3100, 250);
    Posa(Label3, 100, 1550, 3100, 280);
    Nomina(Frame1, "Frame1");
    Nomina(HScroll1, "HScroll1");
    Nomina(HScroll2, "HScroll2");
    Nomina(Label1, "Label1");
    Nomina(Label2, "Label2");
    Nomina(Label3, "Label3");

    Frame3 = Cornice(principali, QStringLiteral("Considera Jolly"), 100, 2040, 3300, 600);
    Check1 = new QCheckBox(QStringLiteral("Jolly"), Frame3);
    Posa(Check1, 200, 260, 2500, 300);
    // Nothing is connected to the box here; a change of the tick takes effect when the next table
    // loads its draws.
    Check1->setChecked(true);
    Nomina(Frame3, "Frame3");
    Nomina(Check1, "Check1");

    // The left column is stacked by hand in twips: this frame ends at 2700 + 1935 = 4635 and the
    // next starts 60 lower, at 4695. A change of one height means moving everything under it.
    Posa(Frame6, 100, 2700, 3300, 1935);
    Posa(Frame2, 100, 4695, 3300, 1935);

    Command1[0] = new QPushButton(QStringLiteral("Aggiorna"), principali);
    Command1[0]->setToolTip(QStringLiteral("Aggiorna ricerca"));
    // The shell's first close button under this window's name; the second one, chiudi[1], serves
    // the page "Personali" as Command3.
    Command1[1] = chiudi[0];
    Posa(Command1[0], 100, 6700, 1600, 420);
    Posa(Command1[1], 1800, 6700, 1600, 420);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(0); }); });
    for (int i = 0; i < 2; ++i) Nomina(Command1[static_cast<std::size_t>(i)], "Command1", i);
    griglie[0]->move(px(3600), px(100));

    // The page "Personali".
    Posa(Frame4, 100, 100, 3300, 5000);
    Posa(Combo1, 100, 300, 3100, 330);
    Posa(List3, 100, 750, 3100, 4100);
    Posa(Command5, 100, 5200, 3300, 420);
    Command4->setText(QStringLiteral("Aggiorna"));
    Command4->setToolTip(QStringLiteral("Aggiorna ricerca"));
    Posa(Command4, 100, 5700, 1600, 420);
    Command4->show();
    Posa(Command3, 1800, 5700, 1600, 420);

    // A bar set (arrows, page, keys, the thumb let go) moves the range and its labels; while
    // its thumb is dragged the range follows and the labels wait for the release. A bar
    // passing the other one takes it along.
    for (QScrollBar* b : {HScroll1, HScroll2}) b->setTracking(false);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (HScroll2->value() < v) HScroll2->setValue(v);
        InizioSuper = v;
        DammiDataInizio();
    });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        if (v < HScroll1->value()) HScroll1->setValue(v);
        FineSuper = v;
        DammiDataFine();
    });
    // Without tracking, value() of the dragged bar keeps its old figure until the release, so the
    // thumb's position `v` is compared and stored instead.
    connect(HScroll1, &QScrollBar::sliderMoved, this, [this](int v) {
        if (HScroll2->value() < v) HScroll2->setValue(v);
        InizioSuper = v;
    });
    connect(HScroll2, &QScrollBar::sliderMoved, this, [this](int v) {
        if (v < HScroll1->value()) HScroll1->setValue(v);
        FineSuper = v;
    });
}

void SuperStatistica::primaApertura() {
    Protetto(this, [this] {
        // The window works on this snapshot throughout: "Aggiorna" computes again from it and does
        // not read the file again.
        archivio_ = std::make_shared<const qn::IstantaneaSuper>(qn::CaricaIstantaneaSuper(sessione().accesso().PercorsoSuper));
        TotaleEstrazioniSuper = archivio_->quante();
        const int n = TotaleEstrazioniSuper;
        // An archive of n lines gives the range 1 to n, an empty one 0 to 0. MostraRiga takes 0 as
        // no line and leaves the labels alone.
        for (QScrollBar* b : {HScroll1, HScroll2}) b->setRange(std::min(1, n), n);
        // The end goes first, so that the start finds it already at the last line and does not
        // push it along.
        HScroll2->setValue(n);
        HScroll1->setValue(qn::InizioIntervalloSuper(n, sessione().impostazioni().IntervalloRicercaSuper));
        // Set directly as well, because setValue sends no signal when the value stays the same, as
        // with an empty archive.
        InizioSuper = HScroll1->value();
        FineSuper = HScroll2->value();
        DammiDataInizio();
        DammiDataFine();
        ImpostaForm();
        CaricaFormazioni();
        Option1[0]->setChecked(true);
        // setChecked does not send a click, so the first table is asked for explicitly.
        Option1_Click(0);
        SSTab1->setCurrentIndex(0);
        // Comes last, so that the tables are already filled when the message about the first
        // damaged line appears.
        if (archivio_->primaDanneggiata > 0) MostraErrore(this, qs(qn::TestoRigaDanneggiata(archivio_->primaDanneggiata)));
    });
}

void SuperStatistica::ImpostaForm() {
    // 15500 by 8300 twips with its frame; the tab control and the grids from there.
    const QSize apertura = DentroLaCornice(this, 15500, 8300);
    // The opening size is also the smallest: the window can grow but not shrink below it.
    setMinimumSize(apertura);
    resize(apertura);
    disponiScheda();
    // Only the height is set, and a result of 0 or less leaves the grid as it was.
    for (FlexGrid* g : griglie)
        if (const int h = altezzaGriglia(g); h > 0) g->resize(g->width(), h);
    Combo2->setCurrentIndex(0);
    adattaSottofinestra();
}

void SuperStatistica::DammiDataInizio() { MostraRiga(HScroll1, Label1, QStringLiteral("Inizio : ")); }

void SuperStatistica::DammiDataFine() { MostraRiga(HScroll2, Label2, QStringLiteral("Fine : ")); }

// Serves both bars and renews the count each time, so moving either one keeps Label3 right. Both
// ends count: bars at 101 and 300 give 300 + 1 - 101 = 200 lines. Before the archive is read, or
// with a bar outside its lines, the labels keep their text.
void SuperStatistica::MostraRiga(const QScrollBar* barra, QLabel* etichetta, const QString& testo) {
    if (!archivio_) return;
    const int v = barra->value();
    if (v < 1 || v > archivio_->quante()) return;
    // The label names the line the bar stands on, a damaged line too (the tables skip it).
    etichetta->setText(testo + qs(qn::DataConGiornoRiga(*archivio_, v)) + QStringLiteral(" (") + QString::number(v) +
                       QStringLiteral(")"));
    // The lines of the range, whatever they hold (a thumb being dragged counts where it stands).
    Label3->setText(QStringLiteral("Estrazioni elaborate : ") +
                    QString::number(HScroll2->sliderPosition() + 1 - HScroll1->sliderPosition()));
}

void SuperStatistica::CaricaEstrazioni() {
    if (!archivio_) return;
    // Reads value() of the bars, not InizioSuper and FineSuper, so a thumb still being dragged
    // counts only once released. The earlier draws are replaced as a whole.
    caricate_ = qn::CaricaEstrazioniSuper(*archivio_, HScroll1->value(), HScroll2->value(), Check1->isChecked());
}

void SuperStatistica::Command1_Click(int indice) {
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    // Repeats the chosen option as if it had been clicked, which takes in the present range and
    // Jolly tick.
    Option1_Click(opzione());
}

// Works on the draws already in caricate_ and loads nothing itself. For a head number `h` only the
// first list is filled and the other two stay empty; otherwise `h` is not used.
RigheAffiancate SuperStatistica::righeAffiancate(bool capogioco, int h) const {
    if (capogioco) return {qn::CalcolaAmbiCapogiocoSuper(caricate_, h), {}, {}};
    qn::Avanzamento av;
    qn::TabelleRitardatari t = qn::CalcolaRitardatariSuper(caricate_, av);
    // `t` is local, so its lists are moved out rather than copied.
    return {std::move(t.ambi), std::move(t.estratti), std::move(t.star)};
}

SuperStatistica* ApriSuperStatistica(Ospite* principale) { return FinestraFiglia::Mostra<SuperStatistica>(principale); }

}  // namespace qnui
