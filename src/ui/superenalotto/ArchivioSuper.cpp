/*
 * Lists the SuperEnalotto draws from a read-only snapshot of the archive file, newest first, and
 * lets the user add, change, insert, delete or download draws. The slider gives the oldest listed
 * draw; elenca fills the list and the analysis page from there, and mostraRiga puts the chosen
 * draw's number in Label1, which the editing buttons read back. ArchivioSuperOccupato is 1 while a
 * new draw is entered, ModificaInCorso is -1 while a stored one is changed or a missing one
 * inserted. A change builds the whole file's text from the snapshot, writes it through riscrivi
 * and ends in dopoModifica, which closes this window and reopens it after the notice.
 */
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/services/Guida.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "superenalotto/ModificaSuper.h"
#include "ui/app/Conferma.h"
#include "ui/archive/AggiornamentoWeb.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/superenalotto/AnalisiSuper.h"
#include "ui/superenalotto/EditorSuper.h"
#include "ui/superenalotto/SuperStatistica.h"
#include "ui/superenalotto/SuperTabellone.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Rete.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// How many draws the list shows on opening. It is no upper limit: moving the slider to 1 lists the
// whole archive.
constexpr int RigheElencate = 300;
const QString DomandaPerdita =
    QStringLiteral("Attenzione:i dati che hai inserito andranno persi !\nVuoi continuare?");
const QString DomandaChiusura =
    QStringLiteral("Gestione Archivio: i dati che hai inserito andranno persi !\nVuoi continuare?");

}  // namespace

// Builds the widgets and places only the first page, whose sizes are fixed. The list, slider,
// entry row and tabs get their geometry in ImpostaFinestra, because it depends on the list's
// column widths.
ArchivioSuper::ArchivioSuper(Ospite* principale)
    : FinestraFiglia(principale, QString(), QString()) {
    intitola(QStringLiteral("ArchivioSuper"), QStringLiteral("Super - Archivio Estrazioni"));
    aggiornaAllAttivazione(false);

    MSFlexGrid1 = new FlexGrid(this);
    Slider1 = new QSlider(Qt::Horizontal, this);
    // The list is rebuilt when the slider is let go, not at every step of a drag.
    Slider1->setTracking(false);
    MSFlexGrid3 = new EditorSuper(this);
    // Evaluated whenever the entry row asks, so it follows the two state fields without being set
    // again: digits are taken during a new entry and during a change or insertion.
    MSFlexGrid3->prendeCifre = [this] { return ArchivioSuperOccupato == 1 || ModificaInCorso == -1; };
    // The three date boxes belong to the entry row; these are the same pointers, used here to set
    // the date of a downloaded draw. Index 0 is the day, 1 the month, 2 the year.
    Combo2 = MSFlexGrid3->Combo2;
    SSTab1 = new QTabWidget(this);
    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    auto* pagina1 = new QWidget;
    analisi_ = new AnalisiSuper;
    auto* pagina2 = analisi_;
    SSTab1->addTab(pagina1, QStringLiteral("Inserisci/Modifica"));
    SSTab1->addTab(pagina2, QStringLiteral("Analisi Colonne"));

    Frame1 = new QGroupBox(QStringLiteral("Inserisci Ultima  Estrazione"), pagina1);
    Inserisci = Pulsante(Frame1, QStringLiteral("Inserisci Manualmente"), QStringLiteral("Inserisci estrazione manualmente"));
    ClipB = Pulsante(Frame1, QStringLiteral("Inserisci da Appunti"),
                     QStringLiteral("Inserisce estrazione prelevandola dagli appunti di windows"));
    web = Pulsante(Frame1, QStringLiteral("Preleva da Internet"), QStringLiteral("Preleva ultima estrazione da internet"));
    Salva = Pulsante(Frame1, QStringLiteral("Salva Estrazione"), QStringLiteral("Salva estrazione inserita"));
    Command7 = Pulsante(Frame1, QStringLiteral("Annulla Inserimento"), QStringLiteral("Annulla Inserimento"));
    Frame2 = new QGroupBox(QStringLiteral("Aggiorna Archivio dal Web"), pagina1);
    Command2 = Pulsante(Frame2, QStringLiteral("Preleva Archivio"), QStringLiteral("Preleva Archivio Esrazioni dal Web"));
    Frame3 = new QGroupBox(QStringLiteral("Modifica Estrazione N°"), pagina1);
    Command3 = Pulsante(Frame3, QStringLiteral("Modifica Estrazione"), QStringLiteral("Modifica estrazione visualizzata"));
    Command6 = Pulsante(Frame3, QStringLiteral("Salva Modifica"), QStringLiteral("Salva modifiche apportate"));
    Command4 = Pulsante(Frame3, QStringLiteral("Annulla Modifica"), QStringLiteral("Annulla Modifica"));
    Command5 = Pulsante(Frame3, QStringLiteral("Inserisci Estrazione Mancante"), QStringLiteral("Inserisce estrazione mancante"));
    Command8 = Pulsante(Frame3, QStringLiteral("Elimina Estrazione"), QStringLiteral("Elimina estrazione selezionata"));
    auto* indici = new QGroupBox(QStringLiteral("Indici"), pagina1);
    auto* l1 = new QLabel(QStringLiteral("Estrazione N°"), indici);
    auto* l3 = new QLabel(QStringLiteral("Annuale:"), indici);
    Label1 = new QLabel(indici);
    Label3 = new QLabel(indici);

    // Second names for the grids owned by the analysis page, not further grids.
    MSFlexGrid2 = analisi_->MSFlexGrid2;
    MSFlexGrid4 = analisi_->MSFlexGrid4;
    MSFlexGrid5 = analisi_->MSFlexGrid5;

    Esc = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"));
    Guida = new QPushButton(this);
    ImpostaAiuto(Guida, QStringLiteral("Guida in Linea"));

    // Fixed layout of the first page, in twips: the new draw and the download on the left,
    // the change of the shown draw and its indexes on the right.
    Posa(Frame1, 100, 100, 3800, 2500);
    // Buttons 400 high at a step of 430: the five tops fall at 300, 730, 1160, 1590 and 2020, so
    // the last ends at 2420, inside the frame's 2500. A sixth button would need a taller frame.
    int yb = 300;
    for (QPushButton* b : {Inserisci, ClipB, web, Salva, Command7}) {
        Posa(b, 150, yb, 3500, 400);
        yb += 430;
    }
    Posa(Frame2, 100, 2700, 3800, 800);
    Posa(Command2, 150, 300, 3500, 400);
    Posa(Frame3, 4000, 100, 3800, 2500);
    yb = 300;
    for (QPushButton* b : {Command3, Command6, Command4, Command5, Command8}) {
        Posa(b, 150, yb, 3500, 400);
        yb += 430;
    }
    Posa(indici, 4000, 2700, 3800, 900);
    Posa(l1, 150, 300, 1500, 280);
    Posa(Label1, 1700, 300, 1500, 280);
    Posa(l3, 150, 580, 1500, 280);
    Posa(Label3, 1700, 580, 1500, 280);

    Nomina(MSFlexGrid1, "MSFlexGrid1");
    Nomina(Slider1, "Slider1");
    Nomina(MSFlexGrid3, "MSFlexGrid3");
    for (int i = 0; i < 3; ++i) Nomina(Combo2[static_cast<std::size_t>(i)], "Combo2", i);
    Nomina(SSTab1, "SSTab1");
    Nomina(Frame1, "Frame1");
    Nomina(Frame2, "Frame2");
    Nomina(Frame3, "Frame3");
    Nomina(Label1, "Label1");
    Nomina(Label3, "Label3");
    Nomina(MSFlexGrid2, "MSFlexGrid2");
    Nomina(MSFlexGrid4, "MSFlexGrid4");
    Nomina(MSFlexGrid5, "MSFlexGrid5");
    for (auto [b, n] : {std::pair<QPushButton*, const char*>{Inserisci, "Inserisci"}, {ClipB, "ClipB"}, {web, "web"},
                        {Salva, "Salva"}, {Command7, "Command7"}, {Command2, "Command2"}, {Command3, "Command3"},
                        {Command5, "Command5"}, {Command6, "Command6"}, {Command4, "Command4"},
                        {Command8, "Command8"}, {Esc, "Esc"}, {Guida, "Guida"}})
        Nomina(b, n);

    connect(Inserisci, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Inserisci_Click(); }); });
    connect(ClipB, &QPushButton::clicked, this, [this] { Protetto(this, [&] { ClipB_Click(); }); });
    connect(web, &QPushButton::clicked, this, [this] { Protetto(this, [&] { web_Click(); }); });
    connect(Salva, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Salva_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command7_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command6_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command8_Click(); }); });
    connect(Esc, &QPushButton::clicked, this, [this] { Esc_Click(); });
    connect(Guida, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    // The FinestraPronta test keeps the list from being built again when CaricaEstrazioneSuper
    // sets the slider's range and value itself.
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (EstrazioniCaricate >= 1 && FinestraPronta > 0) Protetto(this, [&] { AggiornaSlider(); });
    });
    // Row 0 is the heading and stands for no draw. The click below leads to the same call; doing
    // both is harmless, since mostraRiga only rewrites labels.
    connect(MSFlexGrid1, &FlexGrid::rowColChange, this, [this](int r, int) {
        if (r > 0 && FinestraPronta > 0) mostraRiga(r);
    });
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int) {
        if (r > 0 && FinestraPronta > 0) mostraRiga(r);
    });
}

// The order matters: the layout must come before the draws, because it loads bare headings and
// blank rows into the grids that elenca then fills. The entry row is needed for the layout and is
// hidden at the end.
void ArchivioSuper::primaApertura() {
    Protetto(this, [this] {
        EstrazioniCaricate = 0;
        ImpostaFinestra();
        AnnullaInserimento();
        CaricaEstrazioneSuper();
        MSFlexGrid3->hide();
        FinestraPronta = 1;
    });
}

void ArchivioSuper::ImpostaFinestra() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    CaricaTabella(*g, qn::IntestazioneElencoSuper());
    // As wide as its columns (each at least as wide as its heading's text: the grid widens
    // it) and 300 twips more.
    int larghezza = px(300);
    // Read after the heading table is loaded, since the headings can widen the columns.
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    // Twenty-two rows of the grid's own height (the draws' rows are lower: more of them show).
    g->setRows(100);
    // rowHeight(1) needs a row 1 to measure, which the blank rows just set provide; loading the
    // draws replaces them.
    g->setGeometry(0, 0, larghezza, g->rowHeight(1) * 22 + px(30));
    Slider1->setGeometry(0, g->y() + g->height() + px(100), larghezza, px(400));

    // The entry row under the list, 900 twips wider, its heading row as high as the list's.
    MSFlexGrid3->Impagina(g->y() + g->height(), larghezza + px(900), g->rowHeight(0));

    SSTab1->setGeometry(larghezza + px(100), g->y() + px(100), px(8000), 0);
    // The height is set in a second step because it uses the tab widget's new position: the tabs
    // end level with the bottom of the list.
    SSTab1->resize(SSTab1->width(), g->height() - SSTab1->y());
    Esc->setGeometry(SSTab1->x(), Slider1->y(), px(1400), Slider1->height());
    Guida->setGeometry(Esc->x() + Esc->width() + px(100), Esc->y(), px(500), Slider1->height());

    // The page has the height of the tab widget less the tab bar and a margin of 100 twips; the
    // sums grid is stretched to it.
    analisi_->Impagina(SSTab1->height() - SSTab1->tabBar()->sizeHint().height() - px(100));

    setMinimumSize(SSTab1->x() + SSTab1->width() + px(200), Slider1->y() + Slider1->height() + px(500));
    adattaSottofinestra();
    g->setRedraw(true);
}

// Reads the file into a new snapshot and shows its last draws. Later edits are composed from this
// snapshot, so the numbers on screen and the rows changed in the file agree.
void ArchivioSuper::CaricaEstrazioneSuper() {
    archivio_ = std::make_shared<const qn::IstantaneaSuper>(qn::CaricaIstantaneaSuper(sessione().accesso().PercorsoSuper));
    const qn::IstantaneaSuper& s = *archivio_;
    const int n = s.quante();
    EstrazioniCaricate = n;
    if (n > 0)
        setWindowTitle(QStringLiteral("Super - Archivio Estrazioni dal ") + qs(s.testoData(1)) + QStringLiteral(" al ") +
                       qs(s.testoData(n)));
    // Silences the slider and list handlers while the range and value change; elenca turns them on
    // again.
    FinestraPronta = 0;
    // An empty archive still gets the range 1 to 1, so the slider keeps a valid position.
    Slider1->setRange(1, std::max(n, 1));
    // Fewer than 300 draws: all of them, the slider at 1.
    Slider1->setValue(std::max(1, n - RigheElencate + 1));
    // Called directly because setting the slider to the value it already has raises no signal.
    // With 1000 draws the slider stands at 701 and draws 701 to 1000 are listed.
    elenca(Slider1->value());
    // Reported after the list is up: a damaged row does not keep the others from being shown.
    if (s.primaDanneggiata > 0) MostraErrore(this, qs(qn::TestoRigaDanneggiata(s.primaDanneggiata)));
}

// Lists again from the slider's new position. The slider is disabled meanwhile, and with
// FinestraPronta at 0 the grid's signals are ignored while its rows are replaced; elenca sets it
// back to 1.
void ArchivioSuper::AggiornaSlider() {
    FinestraPronta = 0;
    Slider1->setEnabled(false);
    elenca(Slider1->value());
    Slider1->setEnabled(true);
}

// Shows draws `prima` to the last one, so the list always ends at the newest draw and the slider
// only moves its older end. One analysis over that same span serves both the list and the analysis
// page.
void ArchivioSuper::elenca(int prima) {
    const qn::IstantaneaSuper& s = *archivio_;
    const int n = s.quante();
    FlexGrid* g = MSFlexGrid1;
    // Both ends count: with 1000 draws and `prima` 701 there are 300 rows. An empty archive gives
    // 0, not the 1 - 1 + 1 - 1 of a slider at rest on 1.
    const int righe = n > 0 ? n - prima + 1 : 0;
    const qn::AnalisiColonne a = qn::AnalizzaColonne(s, prima);
    CaricaTabella(*g, qn::TabellaElencoSuper(s, prima, a));
    Slider1->setToolTip(QString::number(righe));
    analisi_->Riempi(a);
    // Set before the current cell is moved, so that its signal is already heeded. The direct
    // mostraRiga(1) makes the labels right whether or not the signal comes.
    FinestraPronta = 1;
    if (righe > 0) {
        g->setCurrentCell(1, 1);
        mostraRiga(1);
    }
}

void ArchivioSuper::mostraRiga(int riga) {
    // Rows run from the newest draw down: with 1000 draws row 1 is number 1000 and row 300 is 701.
    // The slider's position does not enter, because the first row is the last draw in any case. A
    // row beyond the archive leaves the labels as they were.
    const int k = EstrazioniCaricate - riga + 1;
    if (k < 1 || k > EstrazioniCaricate) return;
    Label1->setText(QString::number(k));
    Frame3->setTitle(QStringLiteral("Modifica Estrazione N°") + QString::number(k));
    TrovaAnnuale(k);
}

void ArchivioSuper::TrovaAnnuale(int k) {
    if (!archivio_ || k < 1 || k > archivio_->quante()) return;
    // Draw numbers start at 1, the vector at 0.
    Label3->setText(QString::number(archivio_->annuale[static_cast<std::size_t>(k - 1)]));
}

// Label1 is the only record of the chosen draw. While it is empty the conversion gives 0, which
// the editing methods refuse as lower than 1.
int ArchivioSuper::estrazioneMostrata() const { return Label1->text().toInt(); }

// Opens the entry row on the date of the given draw. For an index outside the archive, such as 0
// when it is empty, or for a row that is not valid, it starts from 1/1/2009; `valida` is tested
// before the draw is read.
void ArchivioSuper::apriEntrata(int indiceData) {
    qn::Data d{1, 1, 2009};
    if (indiceData >= 1 && indiceData <= archivio_->quante() && archivio_->valida[static_cast<std::size_t>(indiceData - 1)])
        d = archivio_->estrazione(indiceData).data;
    MSFlexGrid3->Apri(d);
}

// The way back to the idle state, which the entry methods also run before they start. It drops
// what was typed without asking, so a caller that wants a question must ask it first.
void ArchivioSuper::AnnullaInserimento() {
    MSFlexGrid3->Chiudi();
    MSFlexGrid1->setEnabled(true);
    Slider1->show();
    // The three buttons are listed besides their frame because Command3_Click and Command5_Click
    // disable them one by one; enabling the frame alone would leave them off.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Command3, Command8, Command5}) w->setEnabled(true);
    ArchivioSuperOccupato = 0;
    ModificaInCorso = 0;
}

// Starts a new draw. The reset comes before the flag, since it clears it. Frame1 stays enabled,
// because it holds the buttons that save or cancel the entry.
void ArchivioSuper::Inserisci_Click() {
    if (ArchivioSuperOccupato == 1 && !ChiediSiNo(this, DomandaPerdita, QMessageBox::Critical)) return;
    AnnullaInserimento();
    ArchivioSuperOccupato = 1;
    Slider1->hide();
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    if (MSFlexGrid1->rows() > 1) MSFlexGrid1->setCurrentCell(1, 2);
    apriEntrata(archivio_->quante());
}

void ArchivioSuper::ClipB_Click() {
    if (ArchivioSuperOccupato == 1) {
        if (!ChiediSiNo(this, DomandaPerdita, QMessageBox::Critical)) return;
        // Clears the flag, so that Inserisci_Click does not put the same question a second time.
        AnnullaInserimento();
    }
    Inserisci_Click();
    VisualizzaClip(QApplication::clipboard()->text());
}

// Writes the eight pieces into columns 1 to 8 even when some are wrong, so the user can correct
// them in place instead of typing them all.
void ArchivioSuper::VisualizzaClip(const QString& testo) {
    const qn::CelleLette l = qn::LeggiCelleSuper(u8(testo));
    for (int c = 0; c < 8; ++c) MSFlexGrid3->setTextMatrix(1, c + 1, qs(l.celle[static_cast<std::size_t>(c)]));
    if (!l.valide) {
        // Cell indexes start at 0 and columns at 1; the cap keeps the cursor on the row. An index
        // of 2 selects column 3, and 8 or more selects column 8.
        MSFlexGrid3->setCurrentCell(1, std::min(l.primaErrata, 7) + 1);
        MostraMessaggio(this, qs(qn::TestoAppuntiNonValidi), QMessageBox::Warning);
    }
}

// Replaces the archive file with `testo`. On failure it shows the error and returns false; the
// callers then stop, so an entry stays open with its digits. `avviso` is written only on success.
bool ArchivioSuper::riscrivi(const std::string& testo, std::string* avviso) {
    try {
        const qn::ModificaEseguita fatto = qn::SostituisciFile(sessione().accesso().PercorsoSuper, testo);
        if (avviso) *avviso = fatto.avviso;
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("L'archivio SuperEnalotto non è stato modificato.")));
        return false;
    }
    return true;
}

void ArchivioSuper::dopoModifica(const QString& nota) {
    // Taken while this window still exists, as the rest of the method works through it alone.
    Ospite* p = principale();
    // Cleared before the windows are closed, because closeEvent asks for confirmation while this
    // is 1, and the draw has just been saved.
    ArchivioSuperOccupato = 0;
    ModificaInCorso = 0;
    // This window closes too: nothing of it is used after this point. The tool windows
    // close as for any change of the archives: the search-range panel stays as it was.
    p->chiudiFinestrePerArchivio();
    // The session counts the SuperEnalotto draws again with the archive.
    try {
        p->sessione().caricaArchivio();
    } catch (const std::exception&) {
        // The Lotto archive is not this window's: the main window reports it when it reads it.
    }
    p->Display();
    auto* notizia = new Conferma(p->finestra(), nota);
    // The SuperEnalotto archive's notice.
    notizia->setObjectName(QStringLiteral("Conferma2"));
    // The receiver is the main window and the lambda holds `p`, not `this`: the connection must
    // outlive this window. Closing the notice opens the archive window again.
    QObject::connect(notizia, &Conferma::chiusa, p->finestra(), [p] { Protetto(p->finestra(), [p] { ApriArchivioSuper(p); }); });
    notizia->show();
}

void ArchivioSuper::Salva_Click() {
    if (ArchivioSuperOccupato != 1) return;
    // A new draw is checked against limits taken from the archive, unlike a change in
    // Command6_Click, which passes default ones.
    const qn::EsitoEntrata e = qn::ControllaEntrataSuper(MSFlexGrid3->celle(), MSFlexGrid3->dataScelta(), qn::VincoliNuova(*archivio_), false);
    if (!e.valido) {
        // A negative index means that the error belongs to no single cell, and the cursor stays
        // where it is.
        if (e.cellaErrata >= 0) MSFlexGrid3->setCurrentCell(1, e.cellaErrata + 1);
        MostraErrore(this, qs(e.messaggio));
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Salvare estrazione inserita?"), QMessageBox::NoIcon)) return;
    if (!riscrivi(qn::TestoConRigaAggiunta(*archivio_, qn::ComponiRigaSuper(e.campi)))) return;
    dopoModifica();
}

void ArchivioSuper::Command7_Click() {
    if (ArchivioSuperOccupato == 1 && !ChiediSiNo(this, DomandaPerdita, QMessageBox::Critical)) return;
    AnnullaInserimento();
}

void ArchivioSuper::web_Click() {
    // Back to idle first, so Inserisci_Click further down starts without its question. The entry
    // row is opened only once a page has been read and the user has agreed.
    AnnullaInserimento();
    const QString link = QString::fromStdString(sessione().impostazioni().LinkWeb[1]).trimmed();
    if (link.isEmpty()) {
        MostraMessaggio(this, qs(qn::TestoFonteWebAssente), QMessageBox::Warning);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RispostaHttp r = Scarica(QUrl::fromUserInput(link), attesaMs);
    QApplication::restoreOverrideCursor();
    // No answer, a refused page or a page without the date of a draw: one message.
    const auto fallita = [this] {
        MostraBox(this, {.testo = qs(qn::TestoErroreAggiornamento),
                         .titolo = qs(qn::TitoloErroreAggiornamento),
                         .icona = QMessageBox::Critical});
    };
    if (!r.riuscita()) {
        fallita();
        return;
    }
    const qn::PaginaSuper p = qn::LeggiPaginaSuper(std::string_view(r.dati.constData(), static_cast<std::size_t>(r.dati.size())));
    if (!p.valido) {
        fallita();
        return;
    }
    const std::string domanda = qn::DomandaConcorso(p);  // the page's date bytes are shown as Latin-1
    if (!ChiediSiNo(this, QString::fromLatin1(domanda.data(), static_cast<qsizetype>(domanda.size())), QMessageBox::NoIcon))
        return;
    Inserisci_Click();
    // Selects the items one after the other until one has the wanted number. If none has it, the
    // last item stays selected.
    auto scegli = [](QComboBox* c, int valore) {
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            if (c->itemText(i).toInt() == valore) return;
        }
    };
    // Year and month come first: ScriviGiorni is given the date they form with the day now shown,
    // and only then is the draw's day looked up.
    scegli(Combo2[2], p.data.Anno);
    scegli(Combo2[1], p.data.Mese);
    MSFlexGrid3->ScriviGiorni(Combo2[0]->currentText() + QLatin1Char('/') + Combo2[1]->currentText() + QLatin1Char('/') +
                 Combo2[2]->currentText());
    scegli(Combo2[0], p.data.Giorno);
    // The pieces go on the clipboard, in place of what it held, and from there into the entry
    // row through the clipboard's own check.
    QApplication::clipboard()->setText(QString::fromLatin1(p.numeri.data(), static_cast<qsizetype>(p.numeri.size())));
    VisualizzaClip(QApplication::clipboard()->text());
}

// Replaces the whole archive with the server's copy. The steps run from the check file to the
// user's consent, the download, its verification, the comparison with the local draws and the
// backup; the file is written last, so stopping at an earlier step leaves it as it was. Frame2 is
// disabled during an entry or a change, so none is open here.
void ArchivioSuper::Command2_Click() {
    const QString base = IndirizzoServerAggiornamento(sessione().impostazioni());
    // Without a server no check file can be read: the download's failure, naming the setting.
    if (base.isEmpty()) {
        MostraErroreAggiornamento(this, TestoServerAssente());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RispostaHttp controllo = Scarica(QUrl(base + qs(qn::PercorsoFileControllo)), attesaMs, qn::LimiteFileControllo);
    QApplication::restoreOverrideCursor();
    if (!controllo.riuscita()) {
        MostraErroreAggiornamento(this, QStringLiteral("File di controllo del server: ") + controllo.errore);
        return;
    }
    const auto f = qn::LeggiFileControllo(std::string_view(controllo.dati.constData(), static_cast<std::size_t>(controllo.dati.size())));
    if (!f) {
        MostraErroreAggiornamento(this, QStringLiteral("Il file di controllo del server non indica la data dell'archivio pubblicato"));
        return;
    }
    if (!ChiediSiNo(this, qs(qn::DomandaAggiornamento(*f)), QMessageBox::NoIcon, TitoloAggiornamentoDisponibile()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RispostaHttp file = Scarica(QUrl(base + qs(qn::PercorsoRemoto("Super.txt"))), attesaMs, qn::LimiteFileScaricato);
    QApplication::restoreOverrideCursor();
    // Begins with a line break because it is appended to other messages; the backup call uses it
    // alone and drops that first character.
    const QString intatto = QStringLiteral("\nL'archivio SuperEnalotto attuale non è stato modificato.");
    if (!file.riuscita()) {
        MostraErroreAggiornamento(this, QStringLiteral("Archivio SuperEnalotto: ") + file.errore + intatto);
        return;
    }
    // A damaged copy is refused; a sound one that would drop or change local draws says so.
    const std::string testo(file.dati.constData(), static_cast<std::size_t>(file.dati.size()));
    const qn::EsitoVerificaSuper v = qn::VerificaSuperScaricato(testo);
    if (!v.valido) {
        MostraErroreAggiornamento(this, QStringLiteral("Archivio SuperEnalotto scaricato non valido: ") + qs(v.motivo) + intatto);
        return;
    }
    std::string locale;
    // The snapshot holds separate rows; they are joined again with line ends so that two texts can
    // be compared.
    for (const std::string& riga : archivio_->righe) locale += riga + "\r\n";
    qn::PerditaAggiornamento perdita;
    perdita.super = qn::ConfrontaCopiaSuper(testo, locale);
    // Draws would be lost: Enter keeps the archive as it is.
    if (!perdita.nessuna() &&
        MostraBox(this, {qs(qn::DomandaPerdita(perdita)), {}, QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;

    // The archive as it is goes to a backup first, where the backup window can restore it.
    Ospite* p = principale();
    const std::optional<QString> nota = ConservaArchivioAttuale(p, this, intatto.mid(1));
    // Without a result from the backup step nothing is written.
    if (!nota) return;
    std::string avviso;
    if (!riscrivi(std::string(qn::TestoEstrazioniSuper(testo)), &avviso)) return;
    dopoModifica(UnisciNote(*nota, TestoPuliziaRimandata(avviso)));
}

// Opens the shown draw for correction. Command3 itself stays enabled, and that is how
// Command6_Click later tells a change from an insertion.
void ArchivioSuper::Command3_Click() {
    const int n = estrazioneMostrata();
    if (n < 1 || n > archivio_->quante()) return;
    if (!ChiediSiNo(this, QStringLiteral("Modificare Estrazione Visualizzata N° ") + Label1->text(), QMessageBox::NoIcon)) return;
    AnnullaInserimento();
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Command5->setEnabled(false);
    Command8->setEnabled(false);
    // The slider is hidden and the list disabled because either could change Label1, which
    // Command6_Click reads again on saving to know which row to replace.
    Slider1->hide();
    ModificaInCorso = -1;
    apriEntrata(n);
    MSFlexGrid1->setEnabled(false);
    // The raw row is used, not the parsed draw, so a row that is not valid can be opened for
    // correction too.
    const std::string& riga = archivio_->righe[static_cast<std::size_t>(n - 1)];
    for (int c = 0; c < 8; ++c) {
        // Two-character fields every three characters from offset 11: the first is at 11, the
        // second at 14, the eighth at 32. A row that ends before a field leaves its cell empty,
        // and the test also keeps substr within the string.
        const std::size_t pos = 11 + 3 * static_cast<std::size_t>(c);
        MSFlexGrid3->setTextMatrix(1, c + 1, pos < riga.size() ? qs(riga.substr(pos, 2)) : QString());
    }
}

// Opens an empty entry for a draw to go after the shown one, starting from that draw's date.
// Command3 is disabled here, which marks the entry as an insertion for Command6_Click.
void ArchivioSuper::Command5_Click() {
    const int n = estrazioneMostrata();
    if (n < 1 || n > archivio_->quante()) return;
    if (!ChiediSiNo(this, QStringLiteral("Inserire estrazione mancante dopo l'estrazione visualizzata N° ") + Label1->text(),
                    QMessageBox::NoIcon))
        return;
    AnnullaInserimento();
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Command3->setEnabled(false);
    Command8->setEnabled(false);
    Slider1->hide();
    ModificaInCorso = -1;
    apriEntrata(n);
    MSFlexGrid1->setEnabled(false);
}

void ArchivioSuper::Command6_Click() {
    // The button is also enabled when nothing is being changed; then there is nothing to save.
    if (ModificaInCorso != -1) return;
    if (!ChiediSiNo(this, QStringLiteral("Vuoi Salvare la Modifica ?"), QMessageBox::NoIcon)) return;
    const int n = estrazioneMostrata();
    // Tells the two modes apart: Command3 is enabled during a change and disabled during an
    // insertion. Altering which buttons those methods disable would make this save replace a row
    // instead of adding one, or the reverse.
    const bool modifica = Command3->isEnabled();
    const qn::EsitoEntrata e = qn::ControllaEntrataSuper(
        MSFlexGrid3->celle(), MSFlexGrid3->dataScelta(), qn::VincoliData{},
        // A stored draw without SuperStar keeps its "00".
        modifica && archivio_->valida[static_cast<std::size_t>(n - 1)] && archivio_->estrazione(n).superstar == 0);
    if (!e.valido) {
        if (e.cellaErrata >= 0) MSFlexGrid3->setCurrentCell(1, e.cellaErrata + 1);
        MostraErrore(this, qs(e.messaggio));
        return;
    }
    const std::string riga = qn::ComponiRigaSuper(e.campi);
    // Both texts are built from the snapshot and the number n; the first puts the row in place of
    // draw n, the second adds it there.
    if (!riscrivi(modifica ? qn::TestoConRigaSostituita(*archivio_, n, riga) : qn::TestoConRigaInserita(*archivio_, n, riga)))
        return;
    dopoModifica();
}

void ArchivioSuper::Command4_Click() { AnnullaInserimento(); }

// Deletes the shown draw after a question. The draws behind it move down by one number, so the
// window is reopened on the new file rather than patched.
void ArchivioSuper::Command8_Click() {
    const int n = estrazioneMostrata();
    if (n < 1 || n > archivio_->quante()) return;
    if (!ChiediSiNo(this, QStringLiteral("Eliminare estrazione N° ") + Label1->text(), QMessageBox::NoIcon)) return;
    if (!riscrivi(qn::TestoSenzaRiga(*archivio_, n))) return;
    dopoModifica();
}

void ArchivioSuper::Esc_Click() {
    if (ArchivioSuperOccupato == 1) {
        if (!ChiediSiNo(this, DomandaChiusura, QMessageBox::Critical)) return;
        for (QComboBox* c : Combo2) c->hide();
    }
    // Cleared before closing so that closeEvent does not repeat the question just answered.
    ArchivioSuperOccupato = 0;
    chiudiFinestra();
}

void ArchivioSuper::closeEvent(QCloseEvent* e) {
    // When the program must end (its files can no longer be read) the draw being entered
    // goes with the window: there is no staying to ask about.
    if (ArchivioSuperOccupato == 1 && !sessione().fineForzata() &&
        !ChiediSiNo(this, DomandaChiusura, QMessageBox::Critical)) {
        // Refusing the event keeps the window open with the entry untouched.
        e->ignore();
        return;
    }
    // With these at 0 the slider and list handlers do nothing more while the window closes.
    ArchivioSuperOccupato = 0;
    EstrazioniCaricate = 0;
    FinestraPronta = 0;
    FinestraFiglia::closeEvent(e);
}

ArchivioSuper* ApriArchivioSuper(Ospite* principale) { return FinestraFiglia::Mostra<ArchivioSuper>(principale); }

}  // namespace qnui
