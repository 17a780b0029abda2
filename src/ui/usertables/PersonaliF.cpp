/*
 * Keeps an archive of named tables of number series in the file "Impostazioni/Formazioni", through
 * a window of two tabs. On the first, clicks on a number grid build a series, List1 gathers the
 * series and SalvaFormazione stores them under a name. On the second, List2 shows the stored
 * tables and List3 the series of the selected one, to be analysed, changed or exported. A change
 * to the archive reads the file afresh, works on that copy, writes it whole and calls
 * CaricaFormazioni, so the lists show what the file holds.
 */
#include "ui/usertables/PersonaliF.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "common/File.h"
#include "formations/MembriFormazione.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/Guida.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/usertables/ServiziTabelle.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/CasellaInput.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/TabelleUtente.h"

namespace qnui {

namespace {
const QString NessunaTabella = QStringLiteral("Non ci sono Tabelle in Archivio");
const QString SelezionaTabella = QStringLiteral("Selezionare una Tabella dal Listato");
const QString SelezionaSerie = QStringLiteral("Selezionare una Serie dal Listato");
const QString SelezionaNuova = QStringLiteral("Selezionare <Nuova Tabella>");

}  // namespace

QString DescrizionePersonaliF() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("    Le tabelle archiviate possono essere analizzate ricercandone ") +
           QStringLiteral("i ritardi per ambo,terno,le relative sortite, e gli storici a seconda delle Impostazioni "
                          "di ricerca. ") +
           QStringLiteral("Inoltre ogni tabella può essere esportata nel menu del programma alla voce  "
                          "<Personali/Tabelle Utente>.");
}

// ImpostaForm and CaricaFormazioni run last because they fill widgets created here. The signals of
// List2 and List3 are connected by then, which is why the loading code blocks them.
PersonaliF::PersonaliF(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuFormazioniPersonali"), DescrizionePersonaliF()),
      griglia_(qn::NumeriPerSerieFormazione, "Inserire massimo 20 elementi") {
    intitola(QStringLiteral("PersonaliF"), QStringLiteral("Gestione Tabelle"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* gestione = new QWidget;
    auto* archivio = new QWidget;
    SSTab1->addTab(gestione, QStringLiteral("Gestione Tabelle"));
    SSTab1->addTab(archivio, QStringLiteral("Archivio Tabelle"));

    // ---- "Gestione Tabelle": a new table
    auto* inserimento = Cornice(gestione, QStringLiteral("Inserimento Elementi"), 120, 120, 3705, 4215);
    MSFlexGrid1 = new FlexGrid(inserimento);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Command2 = Nomina(Pulsante(inserimento, QStringLiteral("Deseleziona"), QString(), 200, 3500, 1455, 375), "Command2");
    Label6 = new QLabel(inserimento);
    Label6->setObjectName(QStringLiteral("Label6"));
    Posa(Label6, 1800, 3560, 1000, 255);

    auto* nome = Cornice(gestione, QStringLiteral("Nominativo Tabella :"), 3960, 120, 4815, 735);
    Text1 = new QLineEdit(nome);
    Text1->setObjectName(QStringLiteral("Text1"));
    Posa(Text1, 120, 300, 4575, 315);
    Text1->setEnabled(false);
    auto* serie = Cornice(gestione, QStringLiteral("Serie:"), 3960, 960, 4815, 855);
    Label1 = new QLabel(serie);
    Label1->setObjectName(QStringLiteral("Label1"));
    Posa(Label1, 120, 270, 4575, 480);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inTabella = Cornice(gestione, QStringLiteral("Serie in Tabella:"), 3960, 1920, 4815, 2415);
    List1 = new QListWidget(inTabella);
    List1->setObjectName(QStringLiteral("List1"));
    Posa(List1, 120, 270, 4575, 2025);

    // The position is the number Command4_Click switches on, so these arrays share one order, and
    // a text moved alone would sit on another button's action. The screen order is in alto4: 0, 3,
    // 4, 2, 1 from top to bottom.
    const char* const testi4[5] = {"Nuova Tabella", "Salva", "Annulla", "Aggiungi Serie", "Cancella Listato"};
    const char* const suggerimenti4[5] = {"Attiva inserimento Tabella", "Salva Tabella inserita", "Annulla inserimento",
                                          "Aggiunge Serie alla Tabella", "Elimia tutte le Serie inserite"};
    // In the order of the work: start, add series, clear them, give up or save.
    const int alto4[5] = {240, 2040, 1560, 720, 1140};
    for (int i = 0; i < 5; ++i) {
        Command4[std::size_t(i)] = Pulsante(gestione, QString::fromUtf8(testi4[i]), QString::fromUtf8(suggerimenti4[i]),
                                            8895, alto4[i], 1695, 375);
        Nomina(Command4[std::size_t(i)], "Command4", i);
        connect(Command4[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command4_Click(i); }); });
    }
    Command3 = Pulsante(gestione, QString(), QStringLiteral("Guida in Linea"), 8895, 3420, 1695, 420);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(IconaGuida());
    Command1 = Nomina(Pulsante(gestione, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 8895, 3915, 1695, 420), "Command1");

    // ---- "Archivio Tabelle": the stored tables
    auto* tabelle = Cornice(archivio, QStringLiteral("Archivio Tabelle"), 120, 120, 3375, 4215);
    List2 = new QListWidget(tabelle);
    List2->setObjectName(QStringLiteral("List2"));
    Posa(List2, 120, 270, 3135, 3825);
    auto* inArchivio = Cornice(archivio, QStringLiteral("Serie in Tabella"), 3600, 120, 5175, 4215);
    List3 = new QListWidget(inArchivio);
    List3->setObjectName(QStringLiteral("List3"));
    Posa(List3, 120, 270, 4935, 3825);

    // As with Command4, the position is the number Command6_Click switches on. From top to bottom
    // alto6 gives 2, 3, 7, 4, 6, 5, then come "Esporta" at 2760, the help button and "Chiudi".
    const char* const testi6[8] = {"Chiudi", "", "Elabora Serie", "Elabora Tabella", "Elimina Serie", "Elimina Tabella",
                                   "Rinomina Tabella", "Aggiungi Serie"};
    const char* const suggerimenti6[8] = {"Chiudi Finestra",
                                          "Guida In Linea",
                                          "Elabora la serie selezionata",
                                          "Elabora la tabella selezionata",
                                          "Elimina la serie selezionata",
                                          "Elimina la tabella selezionata",
                                          "Rinomina la tabella selezionata",
                                          "Aggiunge una serie alla tabella selezionata"};
    const int alto6[8] = {3915, 3420, 240, 660, 1500, 2340, 1920, 1080};
    for (int i = 0; i < 8; ++i) {
        Command6[std::size_t(i)] = Pulsante(archivio, QString::fromUtf8(testi6[i]), QString::fromUtf8(suggerimenti6[i]),
                                            8895, alto6[i], 1695, i <= 1 ? 420 : 375);
        Nomina(Command6[std::size_t(i)], "Command6", i);
        connect(Command6[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command6_Click(i); }); });
    }
    Command6[1]->setIcon(IconaGuida());
    Command5 = Pulsante(archivio, QStringLiteral("Esporta"), QStringLiteral("Esporta tabella selezionata in <Tabelle Utente>"),
                        8895, 2760, 1695, 375);
    Command5->setObjectName(QStringLiteral("Command5"));

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command5_Click(); }); });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    // A new selection of the table list lists that table's series. The selection, not the
    // current row: a click makes the item current before it selects it.
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { Protetto(this, [&] { CaricaSerieF(); }); });
    // Exactly the item ticked last stays ticked.
    connect(List3, &QListWidget::itemChanged, this, [this](QListWidgetItem* cambiato) {
        // Unticking an item ends here, so no tick at all is a valid state; spuntata then returns
        // null.
        if (cambiato->checkState() != Qt::Checked) return;
        // setCheckState would emit itemChanged again for the items changed here.
        const QSignalBlocker blocco(List3);
        for (int i = 0; i < List3->count(); ++i)
            if (List3->item(i) != cambiato) List3->item(i)->setCheckState(Qt::Unchecked);
    });

    ImpostaForm();
    Protetto(this, [this] { CaricaFormazioni(); });
    Label6->clear();
}

void PersonaliF::ImpostaForm() {
    PreparaGrigliaNumeri(MSFlexGrid1);
    MSFlexGrid1->move(px(200), px(400));
    Posa(SSTab1, 50, 200, 10710, 4875);
    SSTab1->setCurrentIndex(0);
    griglia_.Deseleziona();
    mostraGriglia();
}

void PersonaliF::primaApertura() {
    // The texts grown to fit first; then the tabs hold their pages' contents and the
    // window holds the tabs.
    AdattaAlTesto(this);
    // The furthest right and lowest edges over both pages, so the tabs fit the larger one and need
    // no new size when the page changes.
    int destra = 0, basso = 0;
    for (int i = 0; i < SSTab1->count(); ++i)
        for (QWidget* w : SSTab1->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            destra = std::max(destra, w->geometry().right() + 1);
            basso = std::max(basso, w->geometry().bottom() + 1);
        }
    const int bordo = 2 * SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    // The tabs grow where the contents need it and are not made smaller than ImpostaForm left
    // them; the height also counts the tab bar, which takes room beside the pages.
    SSTab1->resize(std::max(SSTab1->width(), destra + px(120) + bordo),
                   std::max(SSTab1->height(), basso + px(120) + bordo + SSTab1->tabBar()->sizeHint().height()));
    setFixedSize(SSTab1->x() + SSTab1->width() + px(50), SSTab1->y() + SSTab1->height() + px(50));
    adattaSottofinestra();
}

QString PersonaliF::percorso() const { return sessione().percorso(QStringLiteral("Impostazioni/Formazioni")); }

void PersonaliF::avviso(const QString& testo) { MostraMessaggio(this, testo, QMessageBox::Warning); }

void PersonaliF::rifiuto(const qn::ErroreFormazioni& e) {
    if (e.tipo() == qn::ErroreFormazioni::Tipo::Avviso) avviso(QString::fromUtf8(e.what()));
    else MostraErrore(this, QString::fromUtf8(e.what()));
}

// The strict reading, used before a change: a file that cannot be loaded stops the operation with
// its message, so it is not written over. Callers return on false without a further word.
bool PersonaliF::leggi(std::vector<qn::FormazioneUtente>& slot) {
    try {
        slot = qn::CaricaFileFormazioni(u8(percorso()));
        return true;
    } catch (const qn::ErroreFormazioni& e) {
        rifiuto(e);
        return false;
    }
}

// The general catch comes second, so a refusal from the formations code keeps its own text and
// kind, while other failures get the fixed save message. When false comes back the user has been
// told, and the caller leaves its controls as they are. The local avviso hides the method of that
// name.
bool PersonaliF::scrivi(const std::vector<qn::FormazioneUtente>& slot) {
    try {
        std::string avviso;
        qn::ScriviFileFormazioni(u8(percorso()), slot, &avviso);
        AvvisaPuliziaRimandata(this, avviso);
        return true;
    } catch (const qn::ErroreFormazioni& e) {
        rifiuto(e);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoFissoScritturaFallita(e, qs(qn::MessaggioErroreSalvataggio)));
    }
    return false;
}

// The entry mode has no variable of its own: the disabled "Nuova Tabella" button is the flag.
// Disabling that button for another reason would let series be added and tables saved.
bool PersonaliF::inserimento() const { return !Command4[0]->isEnabled(); }

// Empty means no choice, and callers test for it. Looking at the current item alone is not enough,
// since it can be current without being selected.
QString PersonaliF::nomeSelezionato() const {
    const QListWidgetItem* v = List2->currentItem();
    return v && v->isSelected() ? v->text() : QString();
}

// The first tick found is the sole one, because the itemChanged handler clears the others.
QListWidgetItem* PersonaliF::spuntata() const {
    for (int i = 0; i < List3->count(); ++i)
        if (List3->item(i)->checkState() == Qt::Checked) return List3->item(i);
    return nullptr;
}

// Counts from 0, so the series shown as "S.3" has index 2; -1 stands for no tick.
int PersonaliF::indiceSpuntato() const {
    const QListWidgetItem* v = spuntata();
    return v ? List3->row(v) : -1;
}

// ------------------------------------------------------------------- lists

void PersonaliF::CaricaFormazioni() {
    List2->clear();
    List3->clear();
    NumeroFormazioni = 0;
    bool danneggiato = false;
    // The tolerant reading: damage is reported through the flag instead of stopping here, and
    // whatever was returned is listed before the message appears.
    const auto slot = qn::LeggiFormazioni(u8(percorso()), &danneggiato);
    NumeroFormazioni = qn::NumeroTabelle(slot);
    {
        const QSignalBlocker blocco(List2);
        // Row i of List2 is slot i of the file; EsportaTabella finds the table by that number.
        for (int i = 0; i < NumeroFormazioni; ++i) List2->addItem(qs(slot[std::size_t(i)].nome));
    }
    if (danneggiato) MostraErrore(this, qs(qn::MessaggioFormazioniDanneggiate));
    if (NumeroFormazioni > 0) {
        {
            // The last table is selected: row 3 of four. With the signal let through, CaricaSerieF
            // would read the file a second time for the series listed below.
            const QSignalBlocker blocco(List2);
            List2->setCurrentRow(NumeroFormazioni - 1);
        }
        // The series from the same reading of the file.
        mostraSerie(slot);
    }
}

// Reads the file again at a new selection. It does not ask for the damage flag, so the message of
// CaricaFormazioni is not repeated at each click.
void PersonaliF::CaricaSerieF() { mostraSerie(qn::LeggiFormazioni(u8(percorso()))); }

void PersonaliF::mostraSerie(const std::vector<qn::FormazioneUtente>& slot) {
    // Cleared before the name is looked at, so with no table selected List3 is empty; the checks
    // in Command6_Click and Command5_Click count on that.
    List3->clear();
    const QString nome = nomeSelezionato();
    if (nome.isEmpty()) return;
    const std::string scelto = u8(nome);
    int n = 0;
    // The items are in the list from their construction, so giving them a tick box would emit
    // itemChanged.
    const QSignalBlocker blocco(List3);
    for (const qn::FormazioneUtente& f : slot)
        if (f.nome == scelto)
            for (const std::string& s : qn::SerieDellaFormazione(f)) {
                // ++n numbers the items from 1: the second series ends in "   S.2". Code that
                // takes the item text back has to cope with this ending; ElaboraFormazione passes
                // it through qn::TestoGruppo and ApriSerie gets it whole.
                auto* v = new QListWidgetItem(qs(s) + QStringLiteral("   S.") + QString::number(++n), List3);
                v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
                v->setCheckState(Qt::Unchecked);
            }
}

// ------------------------------------------------------------------- entry grid

void PersonaliF::mostraGriglia() {
    // Draws the whole grid and the label from griglia_, which holds the chosen numbers. The label
    // is not just for show: "Aggiungi Serie" stores its text as the series.
    ColoraGrigliaNumeri(MSFlexGrid1, [this](int n) { return griglia_.Scelto(n); }, Colori::Verde);
    Label1->setText(qs(griglia_.Lista()));
}

void PersonaliF::MSFlexGrid1_Click(int riga, int colonna) {
    const std::string rifiutato = griglia_.Clic(riga, colonna);
    // A refused click keeps the numbers marked before it; the label is kept in order.
    if (!rifiutato.empty()) griglia_.ImpostaLista(qn::OrdinaElementi(griglia_.Lista()));
    mostraGriglia();
    Label6->setText(QString::number(griglia_.InGioco()));
    if (!rifiutato.empty()) avviso(qs(rifiutato));
}

void PersonaliF::Command2_Click() {
    griglia_.Deseleziona();
    mostraGriglia();
    Label6->clear();
}

// ------------------------------------------------------------------- "Gestione Tabelle"

void PersonaliF::Command4_Click(int indice) {
    switch (indice) {
    case 0:
        // From here inserimento() is true, which lets "Aggiungi Serie" and "Salva" through.
        Command4[0]->setEnabled(false);
        Command2_Click();
        Text1->setEnabled(true);
        Text1->clear();
        Text1->setFocus();
        break;
    case 3:
        if (!inserimento()) {
            avviso(SelezionaNuova);
            return;
        }
        // The label is text, so the two elements are checked by length: three characters are
        // refused, four pass.
        if (Label1->text().size() < 4) {
            avviso(QStringLiteral("Inserire almeno Due elementi"));
            return;
        }
        List1->addItem(Label1->text());
        // The marks go with the label, so the next series starts from an empty grid.
        Command2_Click();
        break;
    case 4: List1->clear(); break;
    case 2:
        // Drops the name and the listed series and ends the entry mode; the marks on the grid
        // stay.
        Text1->clear();
        Text1->setEnabled(false);
        Command4[0]->setEnabled(true);
        List1->clear();
        break;
    case 1:
        if (!inserimento()) {
            avviso(SelezionaNuova);
            return;
        }
        if (Text1->text().isEmpty()) {
            avviso(QStringLiteral("Identificare la Nuova Tabella con un nominativo"));
            return;
        }
        if (List1->count() == 0) {
            avviso(QStringLiteral("Inserire almeno una Serie"));
            return;
        }
        SalvaFormazione();
        break;
    default: break;
    }
}

void PersonaliF::SalvaFormazione() {
    std::vector<qn::FormazioneUtente> slot;
    if (!leggi(slot)) return;
    std::vector<std::string> serie;
    for (int i = 0; i < List1->count(); ++i) serie.push_back(u8(List1->item(i)->text()));
    const QString nome = Text1->text();
    std::vector<qn::FormazioneUtente> nuovi;
    // More series than a table holds raise the same exception type as a refusal by
    // qn::ConNuovaTabella, so one catch serves both. NonEntra is not Avviso, so rifiuto shows it
    // as an error.
    try {
        // Every check before the question: a table that cannot be saved stays on screen.
        if (serie.size() > std::size_t(qn::SeriePerFormazione))
            throw qn::ErroreFormazioni(qn::ErroreFormazioni::Tipo::NonEntra, qn::MessaggioErroreSalvataggio);
        nuovi = qn::ConNuovaTabella(std::move(slot), u8(nome), serie);
    } catch (const qn::ErroreFormazioni& e) {
        rifiuto(e);
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Salvare la Tabella :  ") + nome + QStringLiteral(" ?"))) return;
    // A failed write returns with the name and the series still in place, so the user can try
    // again.
    if (!scrivi(nuovi)) return;
    // Entry mode ends and the fields are emptied once the file is written; then the archive tab
    // comes up and the lists are read from the new file.
    Command4[0]->setEnabled(true);
    Text1->clear();
    Text1->setEnabled(false);
    List1->clear();
    Command2_Click();
    SSTab1->setCurrentIndex(1);
    CaricaFormazioni();
}

// ------------------------------------------------------------------- "Archivio Tabelle"

void PersonaliF::Command6_Click(int indice) {
    // Both values are taken once, before a question is asked. Where a case has several tests they
    // go from the wider to the narrower: no tables at all, none selected, no series.
    const bool nessuna = List2->count() == 0;
    const QString nome = nomeSelezionato();
    switch (indice) {
    case 7:
        if (nessuna) return avviso(QStringLiteral("Non ci sono Tabella in Archivio"));
        if (nome.isEmpty()) return avviso(SelezionaTabella);
        if (ChiediSiNo(this, QStringLiteral("Aggiungere una Serie alla Tabella ") + nome + QStringLiteral(" ?")))
            AggiungiSerieInFormazione();
        break;
    case 6:
        if (nessuna) return avviso(NessunaTabella);
        if (nome.isEmpty()) return avviso(SelezionaTabella);
        if (ChiediSiNo(this, QStringLiteral("Rinominare la Tabella :  ") + nome + QStringLiteral(" ?"))) RinominaFormazione();
        break;
    case 5:
        if (nessuna) return avviso(NessunaTabella);
        EliminaFormazione();
        break;
    case 4:
        if (nessuna) return avviso(NessunaTabella);
        // Also true when no table is selected, since List3 is empty then.
        if (List3->count() == 0) return avviso(QStringLiteral("La Tabella selezionata\nnon contiene alcuna Serie"));
        EliminaSerie();
        break;
    case 3:
        if (nessuna) return avviso(NessunaTabella);
        if (nome.isEmpty()) return avviso(SelezionaTabella);
        if (List3->count() == 0) return avviso(MessaggioTabellaSenzaSerie);
        ElaboraFormazione();
        break;
    case 2: {
        if (nessuna) return avviso(NessunaTabella);
        if (List3->count() == 0) return avviso(MessaggioTabellaSenzaSerie);
        const QListWidgetItem* v = spuntata();
        if (!v) return avviso(SelezionaSerie);
        // The whole item: the series reads its numbers up to the "S".
        ApriSerie(principale(), v->text());
        break;
    }
    case 1: Command3_Click(); break;
    case 0: Command1_Click(); break;
    default: break;
    }
}

void PersonaliF::Command1_Click() { chiudiFinestra(); }

void PersonaliF::Command3_Click() { ApriGuidaFinestra(this, QStringLiteral("Command3")); }

void PersonaliF::AggiungiSerieInFormazione() {
    // CaricaFormazioni selects the last table, so the row is noted here and put back at the end.
    // The name is taken before the input boxes, so the whole operation means the same table.
    TabellaSelezionata = List2->currentRow();
    const QString nome = nomeSelezionato();
    int quanti = 0;
    // Asks again until the text is accepted; no answer or an empty one gives up the whole
    // operation.
    for (;;) {
        const auto r = CasellaInput(this, QStringLiteral("Di quanti numeri è composta la serie?"));
        if (!r || r->isEmpty()) return;
        const auto q = qn::LeggiQuantiNumeri(u8(*r));
        if (q.valore) {
            quanti = *q.valore;
            break;
        }
        MostraErrore(this, qs(q.messaggio));
    }
    // An accepted count of 0 or less ends here without a message, as there is nothing to ask for.
    if (quanti <= 0) return;
    std::vector<int> numeri;
    for (int k = 1; k <= quanti; ++k) {
        for (;;) {
            const auto r = CasellaInput(this, QStringLiteral("Inserisci elemento N° ") + QString::number(k));
            if (!r || r->isEmpty()) return;  // nothing is stored
            // The numbers accepted so far go along, so the new one can be judged against them. k
            // does not advance on a refusal: the same element is asked for again.
            const auto n = qn::LeggiNumeroSerie(u8(*r), numeri);
            if (n.valore) {
                numeri.push_back(*n.valore);
                break;
            }
            MostraErrore(this, qs(n.messaggio));
        }
    }
    std::vector<qn::FormazioneUtente> slot;
    // The file is read after the last number, so giving up midway has touched nothing, and the
    // change is made on its present content.
    if (!leggi(slot)) return;
    if (!scrivi(qn::ConSerieAggiunta(std::move(slot), u8(nome), qn::TestoSerieFormazione(numeri)))) return;
    CaricaFormazioni();
    // With the second of four tables, the reload selects row 3 and this returns to row 1, which
    // lists its series through the List2 signal. The range check covers a list that came back
    // shorter.
    if (TabellaSelezionata >= 0 && TabellaSelezionata < List2->count()) List2->setCurrentRow(TabellaSelezionata);
}

void PersonaliF::RinominaFormazione() {
    const QString vecchio = nomeSelezionato();
    const auto r = CasellaInput(this, QStringLiteral(" Inserisci nome tabella"));
    if (!r || r->isEmpty()) return;
    std::vector<qn::FormazioneUtente> slot;
    if (!leggi(slot)) return;
    std::vector<qn::FormazioneUtente> nuovi;
    try {
        nuovi = qn::ConNomeCambiato(std::move(slot), u8(vecchio), u8(*r));
    } catch (const qn::ErroreFormazioni& e) {
        rifiuto(e);
        return;
    }
    if (!scrivi(nuovi)) return;
    // The row is not put back as it is after a change to a series: the last table ends up
    // selected.
    CaricaFormazioni();
}

void PersonaliF::EliminaSerie() {
    // The index is the tick's position in List3, which mostraSerie filled in the order
    // qn::SerieDellaFormazione gives the series.
    const int indice = indiceSpuntato();
    if (indice < 0) return avviso(SelezionaSerie);
    if (!ChiediSiNo(this, QStringLiteral(" Eliminare Serie selezionata ?"))) return;
    TabellaSelezionata = List2->currentRow();
    std::vector<qn::FormazioneUtente> slot;
    if (!leggi(slot)) return;
    std::vector<qn::FormazioneUtente> nuovi;
    try {
        nuovi = qn::ConSerieTolta(std::move(slot), u8(nomeSelezionato()), std::size_t(indice));
    } catch (const qn::ErroreFormazioni& e) {
        rifiuto(e);
        return;
    }
    if (!scrivi(nuovi)) return;
    CaricaFormazioni();
    if (TabellaSelezionata >= 0 && TabellaSelezionata < List2->count()) List2->setCurrentRow(TabellaSelezionata);
}

void PersonaliF::EliminaFormazione() {
    const QString nome = nomeSelezionato();
    if (!ChiediSiNo(this, QStringLiteral(" Eliminare Tabella selezionata ") + nome + QStringLiteral(" ?"))) return;
    std::vector<qn::FormazioneUtente> slot;
    if (!leggi(slot)) return;
    // Removal goes by name, not by row, and the archive without the table is written whole.
    if (!scrivi(qn::SenzaTabella(std::move(slot), u8(nome)))) return;
    CaricaFormazioni();
}

void PersonaliF::ElaboraFormazione() {
    // Works from the texts in List3, not from the file: qn::TestoGruppo turns each item into a
    // group, in the order shown.
    std::vector<std::string> gruppi;
    for (int i = 0; i < List3->count(); ++i) gruppi.push_back(qn::TestoGruppo(u8(List3->item(i)->text())));
    ApriTabellaUtente(principale(), nomeSelezionato(), gruppi);
}

void PersonaliF::Command5_Click() {
    if (List2->count() == 0) return avviso(NessunaTabella);
    // No table chosen lists no series.
    if (List3->count() == 0) return avviso(MessaggioTabellaSenzaSerie);
    const QString nome = nomeSelezionato();
    if (ChiediSiNo(this, QStringLiteral("Esportare la Tabella :  ") + nome +
                             QStringLiteral("\n alla voce di menu <Personali/Tabelle Utente> ?")))
        EsportaTabella();
}

void PersonaliF::EsportaTabella() {
    const QString impossibile = QStringLiteral("Impossibile esportare tabella");
    // The row is used as a slot number, because CaricaFormazioni lists the tables in slot order.
    // The file is read again below, so the number is checked against what it holds now.
    const int posizione = List2->currentRow();
    std::vector<qn::FormazioneUtente> slot;
    std::string avviso;
    // Reading the archive, reading the tables file and replacing it share one catch: whichever
    // fails, the return comes before the menu is touched, so the menu gets no entry for a table
    // that was not exported.
    try {
        slot = qn::CaricaFileFormazioni(u8(percorso()));
        if (posizione < 0 || std::size_t(posizione) >= slot.size())
            throw qn::ErroreFile("la tabella non è più nel file delle formazioni");
        const std::string tabelle = sessione().percorsoFile(qn::FileTabelle);
        // The table is added to the file's present text and the result replaces the file whole.
        // The warning text is kept until after the success message, as the export itself has gone
        // through.
        avviso = qn::SostituisciFile(tabelle, qn::ConTabellaEsportata(qn::LeggiTutto(tabelle), slot[std::size_t(posizione)]))
                     .avviso;
    } catch (const std::exception& e) {
        MostraErrore(this, TestoFissoScritturaFallita(e, impossibile));
        return;
    }
    // The exported table gets an entry of its own at the end of the menu.
    AggiungiTabellaAlMenu(principale(), qs(slot[std::size_t(posizione)].nome));
    MostraMessaggio(this,
                    QStringLiteral("Tabella Esportata correttamente! La tabella è ora disponibile nell'elenco\n"
                                   "delle tabelle alla voce di menu <Personali\\Tabelle Utente>"),
                    QMessageBox::Information);
    AvvisaPuliziaRimandata(this, avviso);
}

}  // namespace qnui
