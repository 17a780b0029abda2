/*
 * Builds the window that manages personal draw archives and carries out its commands. The
 * constructor fills the filter widgets with their defaults before it connects any signal, so those
 * defaults set off no tick rule. List3 and elenco_ run in parallel, row for row, and CaricaElenco
 * rebuilds both together; the commands turn a ticked row into an archive entry through that match.
 * Creating an archive and reading its details go through esegui, as a job working on captured
 * values and a closing step that updates the widgets. The tick rules, the space bar handler and
 * the list rebuild share the flag regolando_, which mutes the rules during their own changes.
 */
#include "ui/archive/GestioneArchiviPersonali.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ui/app/MenuPrincipale.h"
#include "archive/AccessoEstrazioni.h"
#include "common/File.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The length is passed explicitly because a string_view need not end with a null character.
QString da(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("La gestione archivio estrazioni personale ci offre la possibilità di elaborare tutte "
                          "quelle finestre che lo evidenziano e lo richiamano") +
           QStringLiteral(" attraverso il tasto < Imposta Archivio Personale >. I dati elaborati di queste "
                          "finestre saranno pertanto relative all'archivio personale che abbiamo richiamato. &");
}

// Builds a list of tickable rows, all unticked. Each item joins the list through its constructor,
// so the list owns it. The list itself has no parent until a layout takes it in.
QListWidget* listaSpunte(const QStringList& voci) {
    auto* l = new QListWidget;
    for (const QString& v : voci) {
        auto* it = new QListWidgetItem(v, l);
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The state is set even though it is the unticked one: Qt draws a check box only for an
        // item that has a check state.
        it->setCheckState(Qt::Unchecked);
    }
    return l;
}

QGroupBox* gruppo(const QString& titolo, QWidget* contenuto) {
    auto* g = new QGroupBox(titolo);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(contenuto);
    return g;
}

// The row must exist: item() returns null outside the list, and nothing here tests for that.
bool spuntata(const QListWidget* l, int riga) { return l->item(riga)->checkState() == Qt::Checked; }

}  // namespace

// Works in a fixed order: widgets and defaults, layouts, signal connections, then the archive list
// and the panel of the archive in use. The widgets are created without a parent and become
// children of this window when the layouts are installed.
GestioneArchiviPersonali::GestioneArchiviPersonali(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuGestioneArchivi"), descrizione()) {
    setObjectName(QStringLiteral("GestioneArchiviPersonali"));
    setWindowTitle(QStringLiteral("Gestione Archivio Estrazioni Personale"));
    setWindowIcon(principale->finestra()->windowIcon());

    // ---- filters
    Combo1 = Nomina(new QComboBox, "Combo1");
    Combo2 = Nomina(new QComboBox, "Combo2");
    const int annoCorrente = QDate::currentDate().year();
    // Row i holds the year 1871 + i in Combo1 and 1872 + i in Combo2. Equal indexes therefore mean
    // consecutive years, for example index 3 gives 1874 and 1875, and Combo1_Click and
    // Combo2_Click can compare indexes alone.
    for (int y = 1871; y <= annoCorrente - 1; ++y) {
        Combo1->addItem(QString::number(y));
        Combo2->addItem(QString::number(y + 1));
    }
    Combo1->setCurrentIndex(0);
    // With the first start year and the last end year chosen, the default range is the widest one
    // on offer.
    Combo2->setCurrentIndex(Combo2->count() - 1);
    auto* range = new QGroupBox(QStringLiteral("Range"));
    {
        auto* l = new QGridLayout(range);
        l->addWidget(new QLabel(QStringLiteral("Dal :")), 0, 0);
        l->addWidget(Combo1, 0, 1);
        l->addWidget(new QLabel(QStringLiteral("Al :")), 1, 0);
        l->addWidget(Combo2, 1, 1);
    }

    // The row order matters: LeggiFiltri stores the row number itself as the parity filter, so
    // moving a row would change its meaning.
    List4 = Nomina(listaSpunte({QStringLiteral("Pari & Dispari"), QStringLiteral("Pari"), QStringLiteral("Dispari")}), "List4");
    QStringList indici;
    for (int k = 1; k <= 9; ++k) indici << QString::number(k);
    // "Tutti" has to stay the last row in this list and in those of the months and weekdays, as
    // regolaTutti and LeggiFiltri find it by that position.
    indici << QStringLiteral("Tutti");
    List2 = Nomina(listaSpunte(indici), "List2");
    List6 = Nomina(listaSpunte({QStringLiteral("GEN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
                         QStringLiteral("MAG"), QStringLiteral("GIU"), QStringLiteral("LUG"), QStringLiteral("AGO"),
                         QStringLiteral("SET"), QStringLiteral("OTT"), QStringLiteral("NOV"), QStringLiteral("DIC"),
                         QStringLiteral("Tutti")}), "List6");
    List5 = Nomina(listaSpunte({QStringLiteral("LUN"), QStringLiteral("MAR"), QStringLiteral("MER"), QStringLiteral("GIO"),
                         QStringLiteral("VEN"), QStringLiteral("SAB"), QStringLiteral("DOM"), QStringLiteral("Tutti")}), "List5");
    // These first ticks put the lists in the state the rules keep later: "Tutti" in three of them,
    // "Pari & Dispari" in List4.
    List2->item(List2->count() - 1)->setCheckState(Qt::Checked);
    List5->item(List5->count() - 1)->setCheckState(Qt::Checked);
    List6->item(List6->count() - 1)->setCheckState(Qt::Checked);
    List4->item(0)->setCheckState(Qt::Checked);
    // The filter sees a key before List4 does, which lets eventFilter replace the list's own
    // response to the space bar.
    List4->installEventFilter(this);

    // Both buttons end up in the same group box, where Qt lets just one radio button be checked,
    // so Genera needs to look only at the second.
    Option1[0] = Nomina(new QRadioButton(QStringLiteral("Reale")), "Option1", 0);
    Option1[1] = Nomina(new QRadioButton(QStringLiteral("Casuale")), "Option1", 1);
    Option1[0]->setChecked(true);
    auto* tipo = new QGroupBox(QStringLiteral("Archivio Tipo:"));
    {
        auto* l = new QHBoxLayout(tipo);
        l->addWidget(Option1[0]);
        l->addWidget(Option1[1]);
    }

    Text1 = Nomina(new QLineEdit, "Text1");
    Text1->setMaxLength(qn::LunghezzaMassimaNomeArchivio);

    // The position in Command1 equals the value of Comando1, and the connections below cast one to
    // the other.
    for (int i = 0; i < 4; ++i) Command1[i] = Nomina(new QPushButton, "Command1", i);
    Command1[0]->setText(QStringLiteral("Chiudi"));
    Command1[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[1]->setText(QStringLiteral("Genera"));
    Command1[1]->setToolTip(QStringLiteral("Genera Archivio"));
    Command1[2]->setText(QStringLiteral("Dettagli Archivio"));
    Command1[2]->setToolTip(QStringLiteral("Caratteristiche archivio selezionato"));
    Command1[3]->setIcon(IconaGuida());
    Command1[3]->setToolTip(QStringLiteral("Guida in Linea"));

    auto* nome = new QGroupBox(QStringLiteral("Nominativo Archivio da Creare"));
    {
        auto* l = new QHBoxLayout(nome);
        l->addWidget(Text1);
        l->addWidget(Command1[1]);
    }

    // ---- archive list and panel
    List3 = Nomina(new QListWidget, "List3");
    // Slot 0 of Command3 stays null because Comando3 starts at 1; code that walks the whole array
    // must skip it.
    Command3[1] = Nomina(new QPushButton(QStringLiteral("Carica Archivio")), "Command3", 1);
    Command3[1]->setToolTip(QStringLiteral("Carica un archivio personalizzato"));
    Command3[2] = Nomina(new QPushButton(QStringLiteral("Elimina Archivio")), "Command3", 2);
    Command3[2]->setToolTip(QStringLiteral("Elimina archivio selezionato"));
    auto* elencoBox = new QGroupBox(QStringLiteral("Elenco Archivi"));
    {
        auto* l = new QVBoxLayout(elencoBox);
        l->addWidget(List3);
        auto* b = new QHBoxLayout;
        b->addWidget(Command3[1]);
        b->addWidget(Command3[2]);
        l->addLayout(b);
    }

    // AggiornaCaricato fills these four from top to bottom with the type, the name, the draws and
    // the period of the archive in use.
    Label4 = Nomina(new QLabel, "Label4");
    Label6 = Nomina(new QLabel, "Label6");
    Label1 = Nomina(new QLabel, "Label1");
    Label2 = Nomina(new QLabel, "Label2");
    auto* inUso = new QGroupBox(QStringLiteral("Archivio in uso:"));
    {
        auto* l = new QVBoxLayout(inUso);
        for (QLabel* e : {Label4, Label6, Label1, Label2}) l->addWidget(e);
    }

    RichTextBox1 = Nomina(new QTextEdit, "RichTextBox1");
    RichTextBox1->setReadOnly(true);
    // Without wrapping, each line of the report stays on one row and a long one scrolls sideways.
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    auto* dettagli = new QGroupBox(QStringLiteral("Dettagli archivio :"));
    {
        auto* l = new QVBoxLayout(dettagli);
        l->addWidget(Command1[2]);
        l->addWidget(RichTextBox1);
    }

    // ---- layout
    auto* filtri = new QGridLayout;
    filtri->addWidget(range, 0, 0);
    filtri->addWidget(gruppo(QStringLiteral("Anni"), List4), 1, 0);
    filtri->addWidget(tipo, 2, 0);
    filtri->addWidget(gruppo(QStringLiteral("Indice Mensile"), List2), 0, 1, 3, 1);
    filtri->addWidget(gruppo(QStringLiteral("Mesi"), List6), 0, 2, 3, 1);
    filtri->addWidget(gruppo(QStringLiteral("Giorni"), List5), 0, 3, 3, 1);
    filtri->addWidget(nome, 3, 0, 1, 4);

    auto* destra = new QVBoxLayout;
    destra->addWidget(elencoBox);
    destra->addWidget(inUso);

    auto* sopra = new QHBoxLayout;
    sopra->addLayout(filtri, 3);
    sopra->addLayout(destra, 2);

    auto* sotto = new QHBoxLayout;
    sotto->addWidget(Command1[3]);
    sotto->addStretch();
    sotto->addWidget(Command1[0]);

    auto* principaleLayout = new QVBoxLayout(this);
    principaleLayout->addLayout(sopra);
    // The stretch factor gives the report the spare height when the window grows.
    principaleLayout->addWidget(dettagli, 1);
    principaleLayout->addLayout(sotto);

    // ---- events
    for (Comando1 c : {Comando1::Chiudi, Comando1::Genera, Comando1::Dettagli, Comando1::Guida})
        connect(Command1[static_cast<int>(c)], &QPushButton::clicked, this,
                [this, c] { Protetto(this, [&] { Command1_Click(c); }); });
    // Looping over the enum values rather than the array avoids the null slot 0.
    for (Comando3 c : {Comando3::Carica, Comando3::Elimina})
        connect(Command3[static_cast<int>(c)], &QPushButton::clicked, this,
                [this, c] { Protetto(this, [&] { Command3_Click(c); }); });
    // This signal also fires when code changes the index, so one handler can set off the other.
    // The exchange ends at once, because the two indexes are then equal and neither handler finds
    // anything to correct.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    // These three lists allow several ticks plus a "Tutti" row, while List3 and List4 below accept
    // a single choice.
    for (QListWidget* l : {List2, List5, List6})
        connect(l, &QListWidget::itemChanged, this, [this, l](QListWidgetItem* it) { regolaTutti(l, it); });
    for (QListWidget* l : {List3, List4})
        connect(l, &QListWidget::itemChanged, this, [this, l](QListWidgetItem* it) { regolaSingola(l, it); });

    // Whenever it becomes the active window again it comes back to its normal state,
    // from maximised or from an icon alike.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // The signal carries a null pointer when no subwindow is active, hence the first test.
        if (s && s == CorniceDi(this) && (s->isMaximized() || s->isMinimized())) s->showNormal();
    });

    // Disabled while a creation or a report runs.
    for (QWidget* w : {static_cast<QWidget*>(Command1[1]), static_cast<QWidget*>(Command1[2]),
                       static_cast<QWidget*>(Command3[1]), static_cast<QWidget*>(Command3[2])})
        aggiungiComando(w);

    CaricaElenco();
    // A failure to describe the archive in use is reported here and leaves the window open, so
    // another archive can still be chosen.
    try {
        AggiornaCaricato();
    } catch (const std::exception& e) {
        MostraErrore(this, QString::fromUtf8(e.what()));
    }
}

GestioneArchiviPersonali* ApriGestioneArchiviPersonali(Ospite* principale) {
    return FinestraFiglia::Mostra<GestioneArchiviPersonali>(principale);
}

void GestioneArchiviPersonali::showEvent(QShowEvent* e) {
    FinestraFiglia::showEvent(e);
    // The move to the top left corner happens on the first show only; later shows leave the window
    // where the user put it.
    if (!posizionata_) {
        posizionata_ = true;
        if (auto* s = CorniceDi(this)) s->move(0, 0);
    }
}

bool GestioneArchiviPersonali::eventFilter(QObject* o, QEvent* e) {
    // The space bar unticks every year-parity item (the filter is then off).
    if (o == List4 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // With the flag down, the first item to change would reach regolaSingola, which would tick
        // it again.
        regolando_ = true;
        for (int i = 0; i < List4->count(); ++i) List4->item(i)->setCheckState(Qt::Unchecked);
        regolando_ = false;
        // Returning true stops the key here; otherwise the list could toggle its current item
        // after the clearing.
        return true;
    }
    return FinestraFiglia::eventFilter(o, e);
}

std::string GestioneArchiviPersonali::cartellaImpostazioni() const {
    return qn::CartellaArchiviPersonali(sessione().accesso().CartellaProgramma);
}

void GestioneArchiviPersonali::avviso(const QString& testo) { MostraMessaggio(this, testo, QMessageBox::Warning); }

// ---------------------------------------------------------------- tick rules

void GestioneArchiviPersonali::regolaTutti(QListWidget* lista, QListWidgetItem* cambiato) {
    // setCheckState emits itemChanged before it returns, so each change made below re-enters this
    // method. The flag makes those inner calls leave at once.
    if (regolando_) return;
    regolando_ = true;
    const int tutti = lista->count() - 1;
    // A click on "Tutti" ends with it ticked even if the click had just unticked it. In List2,
    // with ten rows, tutti is 9 and rows 0 to 8 are cleared.
    if (lista->row(cambiato) == tutti) {
        for (int i = 0; i < tutti; ++i) lista->item(i)->setCheckState(Qt::Unchecked);
        lista->item(tutti)->setCheckState(Qt::Checked);
    } else {
        lista->item(tutti)->setCheckState(Qt::Unchecked);
        // "Tutti" has just been unticked, so the search sees only the specific rows. If row 2 was
        // the last one ticked and the user unticks it, the result is -1 and "Tutti" comes back.
        if (primaSpuntata(lista) < 0) lista->item(tutti)->setCheckState(Qt::Checked);
    }
    regolando_ = false;
}

void GestioneArchiviPersonali::regolaSingola(QListWidget* lista, QListWidgetItem* cambiato) {
    if (regolando_) return;
    regolando_ = true;
    // The changed item is ticked whichever way it changed, so clicking the ticked row does not
    // empty the list. With row 0 ticked in List4, ticking row 2 clears row 0.
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(lista->item(i) == cambiato ? Qt::Checked : Qt::Unchecked);
    regolando_ = false;
}

// Returns the lowest ticked row. In the single-choice lists that is the choice itself.
int GestioneArchiviPersonali::primaSpuntata(const QListWidget* lista) const {
    for (int i = 0; i < lista->count(); ++i)
        if (spuntata(lista, i)) return i;
    return -1;
}

void GestioneArchiviPersonali::Combo1_Click() {
    // Keeps the end year later than the start year by moving the other box. With 1980 as end
    // (index 108), choosing 1990 as start (index 119) moves the end to index 119, which is 1991.
    if (Combo2->currentIndex() < Combo1->currentIndex()) Combo2->setCurrentIndex(Combo1->currentIndex());
}

void GestioneArchiviPersonali::Combo2_Click() {
    // The mirror case: with 1990 as start, choosing 1980 as end (index 108) moves the start to
    // 1979.
    if (Combo2->currentIndex() < Combo1->currentIndex()) Combo1->setCurrentIndex(Combo2->currentIndex());
}

// ---------------------------------------------------------------- list and panel

void GestioneArchiviPersonali::CaricaElenco(bool nomiComeSalvati) {
    elenco_ = qn::ElencoArchivi(cartellaImpostazioni(), sessione().accesso().PercorsoArchivio);
    // Each item keeps its own file: the name shown never decides which file is meant.
    if (nomiComeSalvati)
        for (auto& v : elenco_)
            if (!v.completo) v.nome = qn::NomeFileSenzaEstensione(v.percorso);
    // Giving a new item its check state emits itemChanged, and regolaSingola would answer by
    // ticking it. The flag keeps the rebuilt list free of ticks.
    regolando_ = true;
    // Any previous tick is lost here, so after a rebuild the user has to choose an archive again.
    List3->clear();
    for (const auto& v : elenco_) {
        auto* it = new QListWidgetItem(QString::fromUtf8(v.nome.c_str()), List3);
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setCheckState(Qt::Unchecked);
    }
    regolando_ = false;
}

void GestioneArchiviPersonali::AggiornaCaricato() {
    const auto& acc = sessione().accesso();
    const auto d = qn::DescriviArchivioInUso(acc.PercorsoArchivioInUso, acc.PercorsoArchivio);
    Label4->setText(QString::fromUtf8(d.tipo.c_str()));
    Label6->setText(QString::fromUtf8(d.nome.c_str()));
    Label1->setText(QString::fromUtf8(d.estrazioni.c_str()));
    Label2->setText(QString::fromUtf8(d.periodo.c_str()));
}

// Turns the widgets into plain values. When a "Tutti" flag is true, regolaTutti has cleared the
// specific rows, so the matching array is all false and the flag must be read first.
qn::FiltriArchivio GestioneArchiviPersonali::LeggiFiltri() const {
    qn::FiltriArchivio f;
    f.annoDal = Combo1->currentText().toInt();
    f.annoAl = Combo2->currentText().toInt();
    // The values are 0 for both parities, 1 for "Pari" and 2 for "Dispari". No tick at all, as
    // after the space bar, gives -1 and is raised to 0.
    f.parita = std::max(0, primaSpuntata(List4));
    f.tuttiIndici = spuntata(List2, List2->count() - 1);
    // Array positions start from zero: position 0 is monthly index 1, and below it is GEN for the
    // months and LUN for the weekdays.
    for (int k = 0; k < 9; ++k) f.indici[k] = spuntata(List2, k);
    f.tuttiMesi = spuntata(List6, List6->count() - 1);
    for (int k = 0; k < 12; ++k) f.mesi[k] = spuntata(List6, k);
    f.tuttiGiorni = spuntata(List5, List5->count() - 1);
    for (int k = 0; k < 7; ++k) f.giorni[k] = spuntata(List5, k);
    return f;
}

// ---------------------------------------------------------------- commands

void GestioneArchiviPersonali::Command1_Click(Comando1 comando) {
    switch (comando) {
        case Comando1::Chiudi:
            // Closing the frame takes this widget with it, while closing the widget alone would
            // leave the frame behind. Without a frame the widget closes itself.
            if (auto* s = CorniceDi(this)) s->close();
            else close();
            break;
        case Comando1::Genera: Genera(); break;
        case Comando1::Dettagli: VisualizzaDettagli(); break;
        case Comando1::Guida:
            ApriGuidaFinestra(this);
            break;
    }
}

void GestioneArchiviPersonali::Command3_Click(Comando3 comando) {
    switch (comando) {
        case Comando3::Carica: CaricaArchivio(); break;
        case Comando3::Elimina: EliminaArchivio(); break;
    }
}

void GestioneArchiviPersonali::Genera() {
    const std::string nome = Text1->text().toStdString();
    // Checked against the folder as it is now, so that no file placed there since the
    // list was built can be overwritten.
    const auto presenti = qn::ElencoArchivi(cartellaImpostazioni(), sessione().accesso().PercorsoArchivio);
    // An empty reason means that the name is accepted; otherwise the reason is the text to show.
    if (const auto motivo = qn::ControllaNomeArchivio(nome, presenti); !motivo.empty()) {
        avviso(QString::fromUtf8(motivo.c_str()));
        return;
    }
    const std::string percorso = qn::PercorsoNuovoArchivio(cartellaImpostazioni(), nome);
    // The filters and the kind of archive are read now and captured by value, so later changes in
    // the window do not affect a job already started.
    const qn::FiltriArchivio filtri = LeggiFiltri();
    const bool casuale = Option1[1]->isChecked();
    // The shared pointer keeps this snapshot alive until the job is done, even if the session
    // moves on to another.
    const std::shared_ptr<const qn::Istantanea> archivio = sessione().archivio();
    if (!archivio) return;

    // The draws written, and what was left to tidy up once the file was in place.
    using Creato = std::pair<int32_t, std::string>;
    esegui<Creato>(
        FinestraAvanzamento::Form41,
        [percorso, filtri, casuale, archivio](qn::Avanzamento& av) {
            qn::GeneratoreCasuale generatore;
            Creato c;
            c.first = qn::CreaArchivioPersonale(percorso, *archivio, filtri, casuale, generatore, av, &c.second);
            return c;
        },
        [this](Esito<Creato> esito) {
            // The list is rebuilt for every outcome, stopped and failed runs included, so that it
            // matches the folder.
            CaricaElenco();
            if (!esito.fermato) {
                // The order of the tests counts: a stopped run shows no message, a missing value
                // means an error, and only then can the number of draws be read.
                if (!esito.valore) {
                    MostraErrore(this, esito.errore);
                } else if (esito.valore->first == 0) {
                    avviso(da(qn::MessaggioNessunaEstrazione));
                } else {
                    const QString creato = QStringLiteral("Archivio Estrazioni personale Creato");
                    const QString pulizia = TestoPuliziaRimandata(esito.valore->second);
                    avviso(pulizia.isEmpty() ? creato : creato + QLatin1Char('\n') + pulizia);
                }
            }
            // The ticker, stopped by the run, turns again whatever state it had.
            if (Ospite* p = principale()) p->avviaScorrimenti(SoloTicker);
        });
}

void GestioneArchiviPersonali::VisualizzaDettagli() {
    const int riga = primaSpuntata(List3);
    // The second test protects the access to elenco_ should the list and the vector ever differ in
    // length.
    if (riga < 0 || riga >= static_cast<int>(elenco_.size())) {
        avviso(QStringLiteral("Selezionare un archivio dal listato"));
        return;
    }
    const auto& voce = elenco_[static_cast<std::size_t>(riga)];
    const std::string percorso = voce.completo ? sessione().accesso().PercorsoArchivio : voce.percorso;
    // The file may have gone since the list was built; the rebuild then drops the stale row.
    if (!qn::EsisteFile(percorso)) {
        avviso(QStringLiteral("L'archivio selezionato non esiste più"));
        CaricaElenco();
        return;
    }
    esegui<std::string>(
        FinestraAvanzamento::Form41,
        [percorso](qn::Avanzamento& av) {
            // Loading happens inside the job, together with the analysis, and the path is a copy,
            // so a rebuild of elenco_ cannot affect it.
            const qn::Istantanea archivio = qn::CaricaIstantanea(percorso);
            return qn::DettagliArchivio(archivio, av);
        },
        [this](Esito<std::string> esito) {
            // A stopped or failed run leaves the previous report on display.
            if (esito.fermato) return;
            if (!esito.valore) {
                MostraErrore(this, esito.errore);
                return;
            }
            QString testo = QString::fromUtf8(esito.valore->c_str());
            // One final line break is removed, which would otherwise show as an empty last row.
            if (testo.endsWith(QLatin1Char('\n'))) testo.chop(1);
            RichTextBox1->setPlainText(testo);
        });
}

void GestioneArchiviPersonali::CaricaArchivio() {
    const int riga = primaSpuntata(List3);
    if (riga < 0 || riga >= static_cast<int>(elenco_.size())) {
        avviso(QStringLiteral("Selezionare un Archivio dall'Elenco Archivi"));
        return;
    }
    const auto& voce = elenco_[static_cast<std::size_t>(riga)];
    // The complete archive skips the checks below, since it is the measure they compare a personal
    // one with.
    if (voce.completo) {
        sessione().impostaArchivioInUso(sessione().accesso().PercorsoArchivio);
    } else {
        // Only an existing archive with draws, and no more of them than the complete
        // archive, may become the archive in use: any other is refused here, with nothing
        // changed, rather than at the first run over it.
        const std::string motivo = qn::ControllaArchivioDaCaricare(voce, sessione().accesso().NumeroEstrazioni);
        if (!motivo.empty()) {
            avviso(QString::fromUtf8(motivo.c_str()));
            // Only an unusable file calls for a new list; after any other refusal the list and its
            // tick stay. The rebuild replaces elenco_ and so invalidates voce, which must not be
            // used after it.
            if (!qn::ArchivioUtilizzabile(voce.percorso)) CaricaElenco();
            return;
        }
        sessione().impostaArchivioInUso(voce.percorso);
    }
    AggiornaCaricato();
}

void GestioneArchiviPersonali::EliminaArchivio() {
    const int riga = primaSpuntata(List3);
    if (riga < 0 || riga >= static_cast<int>(elenco_.size())) {
        avviso(QStringLiteral("Selezionare un Archivio dall'Elenco Archivi"));
        return;
    }
    const auto& acc = sessione().accesso();
    // A copy, not a reference, so the entry confirmed by the user is the one deleted even if
    // elenco_ is rebuilt meanwhile.
    const qn::VoceArchivio voce = elenco_[static_cast<std::size_t>(riga)];
    // The check comes before the question, so the user is not asked to confirm a deletion that
    // would be refused.
    if (const auto motivo = qn::ControllaEliminazione(voce, acc.PercorsoArchivio, acc.PercorsoArchivioInUso);
        !motivo.empty()) {
        avviso(QString::fromUtf8(motivo.c_str()));
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Eliminare l'archivio ") + QString::fromUtf8(voce.nome.c_str()) +
                              QStringLiteral("?")))
        return;
    try {
        qn::EliminaArchivioPersonale(voce, acc.PercorsoArchivio, acc.PercorsoArchivioInUso);
    } catch (...) {
        // The list is brought up to date even on failure, then the same exception goes on to the
        // caller, which reports it through Protetto.
        CaricaElenco();
        throw;
    }
    CaricaElenco(true);
    avviso(QStringLiteral("Archivio Eliminato"));
}

}  // namespace qnui
