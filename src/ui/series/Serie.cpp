/*
 * Builds the window in which the user checks numbers from 1 to 90, stores them as a series and
 * works on the stored ones. Two sources of numbers stay apart: the check list, mirrored as text in
 * Label5, and archivio_, the last read copy of the archive, whose records line up with the items
 * of Combo1. Button clicks arrive by array index in Command1_Click and Command2_Click and go on
 * from there to the series, scan, chart, ticket and forecast windows. A successful change to the
 * archive is followed by CaricaSerieArchivio, which rebuilds the combo box and archivio_ together.
 * inCarica_ silences the item handler while the list is filled and while a refused check mark is
 * taken back.
 */
#include "ui/series/Serie.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "archive/Record.h"
#include "series/GraficiSerie.h"
#include "series/PassaggioSerie.h"
#include "series/SviluppoSerie.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/series/FinestraSpoglio.h"
#include "ui/series/GraficiPersonali.h"
#include "ui/series/ReruderuSerie.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/series/ServiziSerie.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


// Shared warning of the commands that need a stored series when the combo box offers none. Elimina
// and Gioca do not use it: they return without a message.
const QString NessunaSerie = QStringLiteral("Non sono presenti Serie da  elaborare");

}  // namespace

// The controls are created first, then named, then connected and only then filled, so the filling
// at the end runs with the signal handlers already live.
Serie::Serie(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuGestioneSerie"), DescrizioneSerie) {
    intitola(QStringLiteral("Serie"), QStringLiteral("Gestione Serie"));

    // ---- "Inserisci Serie"
    QGroupBox* inserisci = Cornice(this, QStringLiteral("Inserisci Serie"), 120, 120, 3900, 7320);
    List1 = new QListWidget(inserisci);
    List1->setObjectName(QStringLiteral("List1"));
    Posa(List1, 120, 300, 1500, 6840);
    Label6 = Etichetta(inserisci, QStringLiteral("0"), 1740, 300, 2040, 480);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label6->font();
        f.setPointSize(16);
        f.setBold(true);
        Label6->setFont(f);
    }
    Label5 = Etichetta(inserisci, QString(), 1740, 840, 2040, 1380);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setFrameShape(QFrame::StyledPanel);
    // The array index is the command number that Command2_Click switches on. Buttons may move on
    // screen, but a changed index would run another command.
    Command2[1] = Pulsante(inserisci, QStringLiteral("Elabora"), QStringLiteral("Elabora serie inserita"), 1740, 2400,
                           2040, 420);
    Command2[2] = Pulsante(inserisci, QStringLiteral("Cancella"), QStringLiteral("Elimina elementi selezionati"), 1740,
                           2900, 2040, 420);
    Command2[3] = Pulsante(inserisci, QStringLiteral("Salva In Archivio "), QStringLiteral("Salva Serie in Archivio"), 1740,
                           3400, 2040, 420);
    Command2[5] = Pulsante(inserisci, QStringLiteral("Salva In Previsioni"),
                           QStringLiteral("Salva Serie in Archivio Previsioni"), 1740, 3900, 2040, 420);
    // Command1 has nine slots and slot 7 stays null, which is why the loops over this array test
    // each pointer. Command2 is filled from 0 to 5 and needs no test.
    Command1[8] = Pulsante(inserisci, QStringLiteral("Incolla"), QStringLiteral("Seleziona numeri dagli appunti"), 1740,
                           4400, 2040, 420);
    Command1[6] = Pulsante(inserisci, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 1740, 6720, 2040,
                           420);

    // ---- "Archivio Serie"
    QGroupBox* archivio = Cornice(this, QStringLiteral("Archivio Serie"), 4140, 120, 6600, 3000);
    Combo1 = new QComboBox(archivio);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Posa(Combo1, 120, 300, 6360, 375);
    QGroupBox* opzioni = Cornice(archivio, QStringLiteral("Opzioni Archivio :"), 120, 780, 6360, 2100);
    Command1[0] = Pulsante(opzioni, QStringLiteral("Elabora"), QStringLiteral("Elabora serie selezionata da Archivio"),
                           120, 300, 1980, 420);
    Command1[1] = Pulsante(opzioni, QStringLiteral("Elimina"), QStringLiteral("Elimina serie selezionata"), 2190, 300,
                           1980, 420);
    Command1[2] = Pulsante(opzioni, QStringLiteral("Svuota"), QStringLiteral("Elimina tutte le serie dall'archivio"),
                           4260, 300, 1980, 420);
    Command1[3] = Pulsante(opzioni, QStringLiteral("Reruderu Per Ambo"), QStringLiteral("Sviluppa Serie selezionata"),
                           120, 840, 1980, 420);
    Command1[4] = Pulsante(opzioni, QStringLiteral("Gioca"), QStringLiteral("Visualizza su schedina la Serie selezionata"),
                           2190, 840, 1980, 420);
    Command2[4] = Pulsante(opzioni, QStringLiteral("Spoglio"), QStringLiteral("Spoglia serie selezionata da Archivio"),
                           4260, 840, 1980, 420);
    Command4 = Pulsante(opzioni, QString(), QStringLiteral("Aggiorna Archivio"), 120, 1380, 600, 560);
    Command4->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command2[0] = Pulsante(opzioni, QString(), QStringLiteral("Guida in Linea"), 840, 1380, 600, 560);
    Command2[0]->setIcon(IconaGuida());

    // ---- "Elabora grafico per"
    QGroupBox* grafico = Cornice(this, QStringLiteral("Elabora grafico per"), 4140, 3240, 4080, 1560);
    Combo2 = new QComboBox(grafico);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Posa(Combo2, 120, 300, 2640, 375);
    Option1[0] = new QRadioButton(QStringLiteral("Ritardo"), grafico);
    Posa(Option1[0], 120, 780, 2640, 300);
    Option1[1] = new QRadioButton(QStringLiteral("Cronologia Ritardo"), grafico);
    Posa(Option1[1], 120, 1140, 2640, 300);
    Command1[5] = Pulsante(grafico, QString(), QStringLiteral("Visualizza grafico"), 2880, 300, 1080, 1080);
    // The standard style icon is the fallback for desktops whose icon theme lacks the named one.
    Command1[5]->setIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"),
                                          style()->standardIcon(QStyle::SP_FileDialogInfoView)));
    Command1[5]->setIconSize(QSize(32, 32));

    // ---- "Selezione Ruota"
    QGroupBox* ruota = Cornice(this, QStringLiteral("Selezione Ruota"), 8340, 3240, 2400, 1560);
    Combo4 = new QComboBox(ruota);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Posa(Combo4, 120, 300, 2160, 375);

    // ---- "Archivio in uso :"
    QGroupBox* inUso = Cornice(this, QStringLiteral("Archivio in uso :"), 4140, 4920, 2880, 1560);
    Label4 = Etichetta(inUso, QStringLiteral("COMPLETO"), 120, 300, 2640, 300);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label4->font();
        f.setBold(true);
        Label4->setFont(f);
    }
    Command3 = Pulsante(inUso, QStringLiteral("Imposta Archivio Personale"), QString(), 120, 720, 2640, 600);

    // ---- "Ricerca archivio completo"
    QGroupBox* ricerca = Cornice(this, QStringLiteral("Ricerca archivio completo"), 7140, 4920, 3600, 1560);
    Label1 = Etichetta(ricerca, QStringLiteral("Estrazione Iniziale :"), 120, 300, 3360, 300);
    Label2 = Etichetta(ricerca, QStringLiteral("Estrazione Finale :"), 120, 660, 3360, 300);
    Label3 = Etichetta(ricerca, QStringLiteral("Estrazioni Analizzate :"), 120, 1020, 3360, 300);
    mostraIntervalloIn(Label1, Label2, Label3);

    setMinimumSize(px(10860), px(7560));

    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},
                        {Command3, "Command3"}, {Command4, "Command4"}})
        Nomina(c, n);
    for (std::size_t i = 0; i < Command1.size(); ++i)
        if (Command1[i]) Nomina(Command1[i], "Command1", int(i));
    for (std::size_t i = 0; i < Command2.size(); ++i) Nomina(Command2[i], "Command2", int(i));
    for (int i = 0; i < 2; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);

    // The index is captured by value because the lambda outlives the loop variable.
    for (std::size_t i = 0; i < Command1.size(); ++i)
        if (Command1[i])
            connect(Command1[i], &QPushButton::clicked, this,
                    [this, i] { Protetto(this, [&] { Command1_Click(static_cast<int>(i)); }); });
    for (std::size_t i = 0; i < Command2.size(); ++i)
        connect(Command2[i], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command2_Click(static_cast<int>(i)); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { this->principale()->apriFinestra(QStringLiteral("GestioneArchiviPersonali")); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { CaricaSerieArchivio(); }); });
    // itemChanged is raised by code as well as by the user, so pasted and cleared check marks pass
    // through the same counting and button update as a mouse click.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { List1_ItemCheck(i); });
    List1->installEventFilter(this);
    // The choice of a personal archive shows when the window is activated again.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && FinestraDi(s) == this) aggiornaArchivioInUso();
    });

    // Form_Load.
    inCarica_ = true;
    // Row i holds the number i + 1, a mapping that NumeriSelezionati and CaricaClip rely on, so
    // the list must not be sorted or filtered. Setting flags and check state raises itemChanged,
    // and without inCarica_ the handler would run for the rows while the list is still being
    // built.
    for (int n = 1; n <= 90; ++n) {
        auto* item = new QListWidgetItem(QString::number(n), List1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    inCarica_ = false;
    // Names are read from index 1, so the combo index is the wheel number minus one: item 0 is
    // wheel 1. This is why the chart and development commands pass currentIndex() + 1.
    for (int w = 1; w <= qn::NumeroRuote + 1; ++w) Combo4->addItem(qs(qn::NomiRuoteEstesi()[w]));
    // Selects the last item, which stands for wheel number NumeroRuote + 1.
    Combo4->setCurrentIndex(qn::NumeroRuote);
    CaricaSerieArchivio();
    // Nothing is checked yet, so the four commands that use the entry list start disabled.
    // List1_ItemCheck later switches the same four.
    for (int i : {1, 2, 3, 5}) Command2[i]->setEnabled(false);
    Label5->clear();
    // grafico reads this list by position: 0 is ambo, 1 is terno and the remaining one is
    // estratto. Reordering the texts requires the same change there.
    Combo2->addItems({QStringLiteral("Ritardo per Ambo"), QStringLiteral("Ritardo per Terno"),
                      QStringLiteral("Ritardo per Estratto")});
    Combo2->setCurrentIndex(0);
    Option1[0]->setChecked(true);
}

// Fits the enclosing frame to the contents and fills the labels that depend on the session. The
// frame is tested for null, and the labels are filled with or without it.
void Serie::primaApertura() {
    if (auto* s = CorniceDi(this)) {
        s->move(0, 0);
        s->adjustSize();
    }
    PrelevaData();
    aggiornaArchivioInUso();
}

// Calls the base class version explicitly with the session's range; the constructor has already
// given it the three labels through mostraIntervalloIn.
void Serie::PrelevaData() { FinestraFiglia::PrelevaDate(sessione().inizio(), sessione().fine()); }

void Serie::PrelevaDate(int inizio, int fine) { FinestraFiglia::PrelevaDate(inizio, fine); }

// The answer is worked out anew from the session's paths on each call, so the caption is as fresh
// as the last opening or activation of the window.
void Serie::aggiornaArchivioInUso() {
    Label4->setText(ArchivioPersonale(principale()) ? QStringLiteral("PERSONALIZZATO") : QStringLiteral("COMPLETO"));
}

// ---------------------------------------------------------------- entering a series

std::vector<int> Serie::NumeriSelezionati() const {
    // Rows are read from top to bottom, so the result is ascending and free of duplicates: row 0
    // gives 1, row 89 gives 90. With nothing checked it is empty.
    std::vector<int> v;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) v.push_back(i + 1);
    return v;
}

// Recounts the whole list after a change instead of keeping a running total, then brings the
// counter, the text and the buttons into line with it.
void Serie::List1_ItemCheck(QListWidgetItem* item) {
    if (inCarica_) return;
    int contati = 0;
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->checkState() != Qt::Checked) continue;
        ++contati;
        // The item that has just changed is unchecked, not the row where the count overflowed.
        // With a limit of twenty, 11 to 30 checked and 5 added, the count passes the limit at row
        // 30, yet 5 is the one taken back. inCarica_ keeps this correction from entering the
        // handler again. Label6 has already reached the limit, and Label5 and the buttons still
        // describe the accepted numbers.
        if (contati > qn::MassimoNumeriSerie) {
            inCarica_ = true;
            item->setCheckState(Qt::Unchecked);
            inCarica_ = false;
            MostraMessaggio(this, QStringLiteral("Inserire massimo venti elementi"), QMessageBox::Warning);
            return;
        }
        Label6->setText(QString::number(contati));
    }
    Label5->clear();
    const bool qualcuno = contati > 0;
    for (int i : {1, 2, 3, 5}) Command2[i]->setEnabled(qualcuno);
    if (!qualcuno) {
        // With no check mark the loop never writes to Label6, so the zero has to be set here.
        Label6->setText(QStringLiteral("0"));
        return;
    }
    // A space follows each number, the last one too, as in "3 17 90 ". This text is more than
    // display: Command2_Click passes it to ApriSerie and to the forecast dialog as the series.
    QString t;
    for (int n : NumeriSelezionati()) t += QString::number(n) + QLatin1Char(' ');
    Label5->setText(t);
}

// The key press is not consumed: after the clearing, the list toggles its current row, which ends
// up as the only checked one even if it was checked before.
bool Serie::eventFilter(QObject* o, QEvent* e) {
    // The space bar first clears every check mark; the list then handles the key.
    if (o == List1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Unchecked);
    return FinestraFiglia::eventFilter(o, e);
}

void Serie::CaricaClip() {
    const QString testo = QApplication::clipboard()->text();
    // An empty clipboard text leaves both the check marks and the current series as they were.
    if (testo.isEmpty()) return;
    // The text is read as every current series is: up to twenty numbers, up to the first
    // "S" or "R"; a number outside 1..90 takes its place among the twenty and checks nothing.
    // The checks are cleared first, whatever the text brings.
    sessione().impostaSerieCorrente(testo);
    const qn::NumeriSerie& numeri = sessione().numeriSerie();
    // Runs the Cancella command. The numbers come from the session and not from the list, so
    // unchecking the rows does not lose them.
    Command2_Click(2);
    // Number n sits on row n - 1. A 0 would ask for row -1 and a 91 for row 90, where item()
    // returns null. Each new check passes through List1_ItemCheck, which turns the buttons on
    // again; a repeated number changes nothing.
    for (uint8_t n : numeri)
        if (n >= 1 && n <= 90) List1->item(n - 1)->setCheckState(Qt::Checked);
}

void Serie::SalvaSerie() {
    if (!ChiediSiNo(this, qs(qn::DomandaSalvaSerie))) return;
    const auto record = qn::RecordDaNumeri(NumeriSelezionati());
    // Without a record there is nothing to append, and the archive stays untouched.
    if (!record) return;
    // A failed write leaves through the catch block, before the reload, so the combo box keeps its
    // selection. The text collected here is passed on only after a write that went through, once
    // the list is up to date.
    std::string avviso;
    try {
        qn::AccodaSerie(qn::PercorsoArchivioSerie(sessione().cartella().toStdString()), *record, &avviso);
    } catch (const qn::ErroreFile& e) {
        MostraMessaggio(this, QString::fromUtf8(e.what()), QMessageBox::Warning);
        return;
    }
    CaricaSerieArchivio();
    AvvisaPuliziaRimandata(this, avviso);
}

// ---------------------------------------------------------------- the archive

void Serie::CaricaSerieArchivio() {
    Combo1->clear();
    // The archive as its whole slots read, a damaged one as well, without a word.
    std::string avviso;
    // A failed read leaves an empty archive in memory, so the combo box and archivio_ still agree.
    // The message waits until the controls are updated at the end.
    try {
        archivio_ = qn::LeggiArchivioSerie(qn::PercorsoArchivioSerie(sessione().cartella().toStdString()));
    } catch (const qn::ErroreFile& e) {
        archivio_ = {};
        avviso = e.what();
    }
    // Items are added in the order given, because the combo index is later used as the index into
    // archivio_.record and, plus one, as the position to delete.
    for (const std::string& v : qn::VociArchivioSerie(archivio_)) Combo1->addItem(qs(v));
    const bool pieno = archivio_.quante() > 0;
    Combo1->setCurrentIndex(Combo1->count() - 1);
    // Slots 0 to 4 and the Spoglio button need a stored series and are off for an empty archive.
    // The chart button, slot 5, stays on and answers with the warning from numeriSelezionati.
    for (int i = 0; i <= 4; ++i) Command1[i]->setEnabled(pieno);
    Command2[4]->setEnabled(pieno);
    if (!avviso.empty()) MostraMessaggio(this, qs(avviso), QMessageBox::Warning);
}

// The pointer leads into archivio_, so it must not be kept across a call of CaricaSerieArchivio,
// which replaces the records. An index of -1, as in an empty combo box, gives nullptr.
const qn::RecordSerie* Serie::serieSelezionata() const {
    const int i = Combo1->currentIndex();
    if (i < 0 || i >= archivio_.quante()) return nullptr;
    if (Combo1->itemText(i) == qs(qn::VoceArchivioSerieVuoto)) return nullptr;
    return &archivio_.record[static_cast<std::size_t>(i)];
}

// The displayed text also serves as data: ApriSerie, the clipboard and the ticket receive it, so a
// change in how items are written reaches them too.
QString Serie::testoSelezionato() const { return Combo1->currentText(); }

// The warning is given here, so EseguiSpoglioSerie and grafico simply return on nullopt and must
// not add a message of their own.
std::optional<std::vector<int>> Serie::numeriSelezionati() {
    const qn::RecordSerie* r = serieSelezionata();
    if (!r) {
        MostraMessaggio(this, NessunaSerie, QMessageBox::Warning);
        return std::nullopt;
    }
    return qn::ConsegnaSerie(qn::NumeriRecordSerie(*r)).numeri;
}

void Serie::EseguiSpoglioSerie() {
    // Only nullopt stops the scan; a stored series without numbers goes on to the scan window as
    // an empty list.
    const std::optional<std::vector<int>> numeri = numeriSelezionati();
    if (!numeri) return;
    FinestraSpoglio::Apri(principale(), *numeri);
    // The ticker, stopped while the scan ran, turns again at its end.
    principale()->avviaScorrimenti(SoloTicker);
}

void Serie::grafico() {
    const std::optional<std::vector<int>> selezionati = numeriSelezionati();
    if (!selezionati) return;
    const std::vector<int>& numeri = *selezionati;
    const int n = static_cast<int>(numeri.size());
    const int k = Combo2->currentIndex();
    // Ambo is the starting value, which is why the first branch below only checks the size and
    // assigns nothing.
    qn::SorteGrafico sorte = qn::SorteGrafico::Ambo;
    // Each kind of draw has its own size rule. A series of two numbers passes for ambo, stops at n
    // < 3 for terno and at n != 1 for estratto.
    if (k == 0) {
        if (n == 1) {
            MostraMessaggio(this, QStringLiteral("Elaborare Serie con almeno due elementi") + QStringLiteral(" per la sorte di ambo"),
                            QMessageBox::Warning);
            return;
        }
    } else if (k == 1) {
        if (n < 3) {
            MostraMessaggio(this, QStringLiteral("Elaborare Serie con almeno tre elementi") + QStringLiteral(" per la sorte di terno"),
                            QMessageBox::Warning);
            return;
        }
        sorte = qn::SorteGrafico::Terno;
    } else {
        if (n != 1) {
            MostraMessaggio(this, QStringLiteral("Elaborare Serie con un solo elemento"), QMessageBox::Warning);
            return;
        }
        sorte = qn::SorteGrafico::Estratto;
    }
    // The two radio buttons share a parent and exclude each other, so testing the second is enough
    // to choose between delay and chronology.
    GraficiPersonali::Apri(principale(), numeri, sorte, Option1[1]->isChecked(), Combo4->currentIndex() + 1,
                           testoSelezionato());
}

// The case numbers are the slots of Command1. Slot 7 has no button, so a 7 would end in the
// default branch.
void Serie::Command1_Click(int indice) {
    switch (indice) {
        case 0: {
            // ApriSerie works from the item text alone, so the empty-archive item has to be
            // stopped here or it would be read as a series.
            if (!serieSelezionata()) {
                MostraMessaggio(this, NessunaSerie, QMessageBox::Warning);
                return;
            }
            ApriSerie(principale(), testoSelezionato());
            principale()->avviaScorrimenti(SoloTicker);
            return;
        }
        case 1: {
            if (!serieSelezionata()) return;
            if (!ChiediSiNo(this, qs(qn::DomandaEliminaSerie))) return;
            std::string avviso;
            try {
                // Positions count from 1 here while the combo index counts from 0: the fifth item
                // has index 4 and is deleted as 5.
                qn::EliminaSerie(qn::PercorsoArchivioSerie(sessione().cartella().toStdString()),
                                 Combo1->currentIndex() + 1, &avviso);
            } catch (const qn::ErroreFile& e) {
                MostraMessaggio(this, QString::fromUtf8(e.what()), QMessageBox::Warning);
            }
            // Reached after a failure as well, unlike in SalvaSerie, so the list is read again
            // from the archive whatever the deletion did.
            CaricaSerieArchivio();
            AvvisaPuliziaRimandata(this, avviso);
            return;
        }
        case 2: {
            // No selection is needed, since the command concerns the whole archive and its button
            // is disabled while that is empty.
            if (!ChiediSiNo(this, qs(qn::DomandaSvuotaSerie))) return;
            std::string avviso;
            try {
                qn::SvuotaArchivioSerie(qn::PercorsoArchivioSerie(sessione().cartella().toStdString()), &avviso);
            } catch (const qn::ErroreFile& e) {
                MostraMessaggio(this, QString::fromUtf8(e.what()), QMessageBox::Warning);
            }
            CaricaSerieArchivio();
            AvvisaPuliziaRimandata(this, avviso);
            return;
        }
        case 3: {
            if (!serieSelezionata()) {
                MostraMessaggio(this, NessunaSerie, QMessageBox::Warning);
                return;
            }
            const qn::SerieConsegnata s = qn::ConsegnaSerie(qn::NumeriRecordSerie(*serieSelezionata()));
            // The size is tested after ConsegnaSerie, so what counts is the numbers actually
            // handed on, not those held in the record.
            if (static_cast<int>(s.numeri.size()) < qn::MinimoNumeriSviluppo) {
                MostraMessaggio(this, QStringLiteral("Elaborare serie con almeno tre elementi"), QMessageBox::Warning);
                return;
            }
            ReruderuSerie::Apri(principale(), s.numeri, Combo4->currentIndex() + 1);
            return;
        }
        case 4: {
            if (!serieSelezionata()) return;
            // The list text goes on the clipboard, and from there onto the Lotto ticket.
            QApplication::clipboard()->clear();
            // The session's current series and the clipboard receive the same text, so a later
            // paste in this window finds the series that was played.
            sessione().impostaSerieCorrente(testoSelezionato());
            QApplication::clipboard()->setText(testoSelezionato());
            GiocaTesto(principale(), testoSelezionato());
            return;
        }
        case 5:
            grafico();
            return;
        case 6:
            chiudiFinestra();
            return;
        case 8:
            CaricaClip();
            return;
        default:
            return;
    }
}

void Serie::Command2_Click(int indice) {
    switch (indice) {
        case 0:
            ApriGuidaFinestra(this);
            return;
        case 1:
            // Label5 holds the checked numbers as text. ApriSerie makes that text the current
            // series before it opens the window.
            ApriSerie(principale(), Label5->text());
            principale()->avviaScorrimenti(SoloTicker);
            return;
        case 2:
            // Unchecking runs List1_ItemCheck for each row that changes. While other rows remain
            // checked it turns the buttons on again; the last one turns them off and resets the
            // counter to 0. On a list already clear no signal comes, and only this line acts.
            for (int i : {1, 2, 3}) Command2[i]->setEnabled(false);
            for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Unchecked);
            return;
        case 3:
            SalvaSerie();
            return;
        case 4:
            EseguiSpoglioSerie();
            return;
        case 5:
            // The dialog asks the date and the wheel and saves the numbers of the entry list.
            if (!ChiediSiNo(this, QStringLiteral("Salvare Serie in Archivio Previsioni?"))) return;
            MostraOpzionePrevisione3(principale(), this, Label5->text());
            return;
        default:
            return;
    }
}

}  // namespace qnui
