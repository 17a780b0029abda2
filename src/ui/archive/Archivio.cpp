/*
 * Runs the window where the user browses the stored draws and adds, corrects or deletes them. The
 * scroll bar's value is the draw shown, and a change of it goes through MostraEstrazione, which
 * refreshes the indexes, the editor and the analysis panel. impostaStato switches between
 * browsing, entry and change, sets the controls and the session's busy flag to match, and runs
 * before a draw is shown or the editor opened. A new draw goes to ArchiviaEstrazione, while
 * changes to stored draws share eseguiRiscrittura, whose success closes this window too.
 */
#include "ui/archive/Archivio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/ArchivioTesti.h"
#include "common/Testo.h"
#include "stats/TopRitardi.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/archive/AggiornamentoWeb.h"
#include "ui/archive/AnalisiEstrazione.h"
#include "ui/archive/DatiArchivio.h"
#include "ui/archive/EditorEstrazione.h"
#include "ui/archive/IconaArchivio.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The parent owns the button, so nobody deletes it by hand. An empty hint leaves the button
// without a tooltip.
QPushButton* nuovoPulsante(QWidget* padre, const char* nome, const QString& testo, const QString& suggerimento = {}) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

QGroupBox* riquadro(QWidget* padre, const char* nome, const QString& titolo) {
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

}  // namespace

// The constructor calls this while the arguments of the base class are still being built, so it
// must not depend on any member of the window.
QString Archivio::TestoAiuto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(
               "Il tasto <Preleva da Internet> preleva direttamente dal web l'ultima estrazione visualizzata "
               "sulla pagina di televideo solo testo,è possibile cambiare la pagina accedendo alla finestra "
               "<Opzioni> alla voce di menù <Utilità>.   Il tasto <Inserisci da Appunti> inserisce la nuova "
               "estrazione prelevandola dagli Appunti. ") +
           QStringLiteral(
               " L 'inserimento può essere effettuato comodamente tramite la funzione di 'Copia & Incolla' "
               "tipica  del ") +
           QStringLiteral(
               "sistema Windows, 'catturando' i dati dalle pagine Web, da fonti provenienti da Mailing List o "
               "file di testo. Il tasto <Preleva Archivio> aggiorna l'intero archivio del lotto scaricandolo "
               "dal sito ufficile del Quendrix.L'archivio è aggiornato mensilmente alla data d'estrazione "
               "visualizzata");
}

// ---------------------------------------------------------------------------------
// Construction and layout
// ---------------------------------------------------------------------------------

Archivio::Archivio(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuArchivio"), TestoAiuto()),
      archivio_(std::make_unique<DatiArchivio>(principale->sessione())) {
    setObjectName(QStringLiteral("Archivio"));
    setWindowTitle(QStringLiteral("Archivio Estrazioni dal 07-01-1871 al "));
    principale->sessione().impostaOccupato(false);

    // Left: the draw editor, and the bar with its two buttons against its right edge
    // (placed by posizionaBarra).
    auto* blocco = new QWidget(this);
    blocco->setObjectName(QStringLiteral("bloccoEstrazione"));
    editor_ = new EditorEstrazione(blocco);
    VScroll1 = new QScrollBar(Qt::Vertical, blocco);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Command1 = nuovoPulsante(blocco, "Command1", QStringLiteral("▲"), QStringLiteral("Prima Estrazione"));
    Ultima = nuovoPulsante(blocco, "Ultima", QStringLiteral("▼"), QStringLiteral("Ultima Estrazione"));
    posizionaBarra();

    // Right: the two pages, then "Chiudi" and the guide.
    analisi_ = new AnalisiEstrazione(*archivio_, principale->sessione());
    // The tabs take ownership of both pages. creaPaginaInserisci also fills the button and label
    // members, so it has to run before the connections and before impostaStato, which use those
    // pointers.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(creaPaginaInserisci(), QStringLiteral("Inserisci/Modifica"));
    SSTab1->addTab(analisi_, QStringLiteral("Analisi Estrazioni"));
    Esc = nuovoPulsante(this, "Esc", QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"));
    Info = nuovoPulsante(this, "Info", QStringLiteral("?"), QStringLiteral("Guida in Linea"));

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(blocco);
    sinistra->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(SSTab1, 1);
    auto* piede = new QHBoxLayout;
    piede->addWidget(Esc);
    piede->addWidget(Info);
    piede->addStretch();
    destra->addLayout(piede);
    auto* tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(0, 0, px(100), px(100));
    tutto->addLayout(sinistra);
    tutto->addSpacing(px(100));
    tutto->addLayout(destra, 1);

    // Turns a member function into a slot run through Protetto. The inner lambda takes no
    // argument, so the value or checked flag that comes with the signal is dropped and each
    // handler reads the state it needs from the controls.
    auto protetto = [this](void (Archivio::*f)()) {
        return [this, f] { Protetto(this, [this, f] { (this->*f)(); }); };
    };
    connect(VScroll1, &QScrollBar::valueChanged, this, protetto(&Archivio::MostraEstrazione));
    connect(Command1, &QPushButton::clicked, this, protetto(&Archivio::Command1_Click));
    connect(Ultima, &QPushButton::clicked, this, protetto(&Archivio::Ultima_Click));
    connect(Esc, &QPushButton::clicked, this, protetto(&Archivio::Esc_Click));
    connect(Info, &QPushButton::clicked, this, protetto(&Archivio::Info_Click));
    connect(Command13, &QPushButton::clicked, this, protetto(&Archivio::Command13_Click));
    connect(Inserisci, &QPushButton::clicked, this, protetto(&Archivio::Inserisci_Click));
    connect(ClipB, &QPushButton::clicked, this, protetto(&Archivio::ClipB_Click));
    connect(web, &QPushButton::clicked, this, protetto(&Archivio::web_Click));
    connect(Command2, &QPushButton::clicked, this, protetto(&Archivio::Command2_Click));
    connect(Salva, &QPushButton::clicked, this, protetto(&Archivio::Salva_Click));
    connect(Command7, &QPushButton::clicked, this, protetto(&Archivio::Command7_Click));
    connect(Command3, &QPushButton::clicked, this, protetto(&Archivio::Command3_Click));
    connect(Command5, &QPushButton::clicked, this, protetto(&Archivio::Command5_Click));
    connect(Command6, &QPushButton::clicked, this, protetto(&Archivio::Command6_Click));
    connect(Command4, &QPushButton::clicked, this, protetto(&Archivio::Command4_Click));
    connect(Command8, &QPushButton::clicked, this, protetto(&Archivio::Command8_Click));
    connect(analisi_, &AnalisiEstrazione::aggiornamentoRichiesto, this, protetto(&Archivio::VisualizzaDati));
    connect(analisi_, &AnalisiEstrazione::marcheRichieste, editor_, &EditorEstrazione::marca);

    // The bar on the last draw.
    const int32_t n = archivio_->numeroEstrazioni();
    // Needs the buttons, the frames and the editor to exist, since it sets each of them for
    // browsing.
    impostaStato(Stato::Navigazione);
    // Draws count from 1, so five draws give the range 1 to 5, while an empty archive gives 0 to
    // 0. The bar is already connected: if the new range moves its value, MostraEstrazione runs
    // here once.
    VScroll1->setRange(std::min<int32_t>(1, n), n);
    {
        // With the signal blocked the move to the last draw shows nothing by itself. The explicit
        // call below then shows it exactly once, even when the bar already stood on n.
        const QSignalBlocker blocco(VScroll1);
        VScroll1->setValue(n);
    }
    MostraEstrazione();
    // Only a non-empty archive has a last draw to take the date from. The caption is kept in
    // didascalia_ because an entry and a rewrite replace the title, and tornaANavigazione puts it
    // back.
    if (n > 0) didascalia_ = qs(qn::DidascaliaArchivio(archivio_->dati().data(n)));
    setWindowTitle(didascalia_);
    SSTab1->setCurrentIndex(0);
}

// A window destroyed with an entry or a change still open would leave the session busy, so the
// flag is released here. In browsing state it is left alone, because a rewrite in progress may be
// holding it.
Archivio::~Archivio() {
    if (stato_ != Stato::Navigazione && principale()) sessione().impostaOccupato(false);
}

QPushButton* Archivio::pulsante(Comando c) const {
    switch (c) {
        case Comando::Prima: return Command1;
        case Comando::Ultima: return Ultima;
        case Comando::Chiudi: return Esc;
        case Comando::Guida: return Info;
        case Comando::Inserisci: return Inserisci;
        case Comando::DaAppunti: return ClipB;
        case Comando::DaInternet: return web;
        case Comando::SalvaEstrazione: return Salva;
        case Comando::AnnullaInserimento: return Command7;
        case Comando::ArchivioDalWeb: return Command2;
        case Comando::Modifica: return Command3;
        case Comando::Mancante: return Command5;
        case Comando::SalvaModifica: return Command6;
        case Comando::AnnullaModifica: return Command4;
        case Comando::Elimina: return Command8;
        case Comando::Superenalotto: return Command13;
    }
    return nullptr;
}

QLabel* Archivio::indice(Indice i) const {
    switch (i) {
        case Indice::Assoluto: return Label1;
        case Indice::Annuale: return Label3;
        case Indice::Mensile: return Label4;
    }
    return nullptr;
}

// Builds the page of commands and stores its controls in the members. The page starts without a
// parent and is handed to the tab widget by the caller. The groups follow the states of
// impostaStato: Frame1 for a new draw, Frame2 for the whole archive, Frame3 for stored draws.
QWidget* Archivio::creaPaginaInserisci() {
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);

    Frame1 = riquadro(pagina, "Frame1", QStringLiteral("Inserisci Ultima  Estrazione"));
    Inserisci = nuovoPulsante(Frame1, "Inserisci", QStringLiteral("Inserisci Manualmente"),
                         QStringLiteral("Inserisci estrazione manualmente"));
    ClipB = nuovoPulsante(Frame1, "ClipB", QStringLiteral("Inserisci da Appunti"),
                     QStringLiteral("Inserisce estrazione prelevandola dagli appunti di windows"));
    web = nuovoPulsante(Frame1, "web", QStringLiteral("Preleva da Internet"),
                   QStringLiteral("Preleva ultima estrazione da internet"));
    Salva = nuovoPulsante(Frame1, "Salva", QStringLiteral("Salva Estrazione"), QStringLiteral("Salva estrazione inserita"));
    Command7 = nuovoPulsante(Frame1, "Command7", QStringLiteral("Annulla Inserimento"), QStringLiteral("Annulla Inserimento"));
    auto* l1 = new QGridLayout(Frame1);
    l1->addWidget(Inserisci, 0, 0);
    l1->addWidget(ClipB, 0, 1);
    l1->addWidget(web, 1, 0);
    l1->addWidget(Salva, 1, 1);
    l1->addWidget(Command7, 2, 0, 1, 2);
    l->addWidget(Frame1);

    Frame2 = riquadro(pagina, "Frame2", QStringLiteral("Aggiorna Archivio"));
    Command2 = nuovoPulsante(Frame2, "Command2", QStringLiteral("Preleva Archivio dal Web"),
                        QStringLiteral("Preleva Archivio Esrazioni dal Web"));
    (new QVBoxLayout(Frame2))->addWidget(Command2);
    l->addWidget(Frame2);

    Frame3 = riquadro(pagina, "Frame3", QStringLiteral("Modifica Estrazione N°"));
    Command3 = nuovoPulsante(Frame3, "Command3", QStringLiteral("Modifica Estrazione"),
                        QStringLiteral("Modifica estrazione visualizzata"));
    Command5 = nuovoPulsante(Frame3, "Command5", QStringLiteral("Inserisci Estrazione Mancante"),
                        QStringLiteral("Inserisce estrazione mancante"));
    Command6 = nuovoPulsante(Frame3, "Command6", QStringLiteral("Salva Modifica"), QStringLiteral("Salva modifiche apportate"));
    Command4 = nuovoPulsante(Frame3, "Command4", QStringLiteral("Annulla Modifica"), QStringLiteral("Annulla Modifica"));
    Command8 = nuovoPulsante(Frame3, "Command8", QStringLiteral("Elimina Estrazione"), QStringLiteral("Elimina Estrazione"));
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(Command3, 0, 0);
    l3->addWidget(Command5, 0, 1);
    l3->addWidget(Command6, 1, 0);
    l3->addWidget(Command4, 1, 1);
    l3->addWidget(Command8, 2, 0, 1, 2);
    l->addWidget(Frame3);

    auto* riga = new QHBoxLayout;
    Frame4 = riquadro(pagina, "Frame4", QStringLiteral("Indici"));
    auto* l4 = new QGridLayout(Frame4);
    const char* didascalie[3] = {"Estrazione N°", "Annuale:", "Mensile:"};
    for (int i = 0; i < 3; ++i) {
        // The captions hold a degree sign, which takes two bytes in UTF-8, so they are decoded as
        // UTF-8 and not as Latin-1 like the plain object names. Caption i sits in column i, right
        // above its value in row 1.
        auto* d = new QLabel(QString::fromUtf8(didascalie[i]), Frame4);
        Nomina(d, "Label2", i);
        l4->addWidget(d, 0, i);
    }
    Label1 = new QLabel(Frame4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(Frame4);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(Frame4);
    Label4->setObjectName(QStringLiteral("Label4"));
    l4->addWidget(Label1, 1, 0);
    l4->addWidget(Label3, 1, 1);
    l4->addWidget(Label4, 1, 2);
    riga->addWidget(Frame4);
    auto* frame17 = riquadro(pagina, "Frame17", QStringLiteral("Superenalotto"));
    Command13 = nuovoPulsante(frame17, "Command13", QStringLiteral("Aggiorna Superenalotto"),
                         QStringLiteral("Visualizza gestione estrazioni supernalotto"));
    (new QVBoxLayout(frame17))->addWidget(Command13);
    riga->addWidget(frame17);
    l->addLayout(riga);
    l->addStretch();
    return pagina;
}

void Archivio::posizionaBarra() {
    // The bar runs from the first draw's button at the draw grid's top to the last draw's
    // button at the national wheel's bottom, against their right edge.
    const QSize pulsanteBarra(VScroll1->sizeHint().width() + 8, Command1->sizeHint().height());
    // The pieces are placed by hand from the editor's current size, so the editor must have its
    // final size by now. For an editor 400 wide and 300 high with buttons 25 high, the first
    // button starts at x 400, the bar covers y 25 to 275 and the last button ends at 300, level
    // with the editor.
    editor_->move(0, 0);
    Command1->setGeometry(editor_->width(), 0, pulsanteBarra.width(), pulsanteBarra.height());
    VScroll1->setGeometry(Command1->x(), Command1->y() + pulsanteBarra.height(), pulsanteBarra.width(),
                          editor_->height() - 2 * pulsanteBarra.height());
    Ultima->setGeometry(Command1->x(), VScroll1->y() + VScroll1->height(), pulsanteBarra.width(),
                        pulsanteBarra.height());
    // The container has no layout, so it gets a fixed size that just holds the editor and the bar.
    // The window's own layout then works with that size.
    VScroll1->parentWidget()->setFixedSize(Command1->x() + Command1->width(), editor_->height());
}

// ---------------------------------------------------------------------------------
// Archive, state
// ---------------------------------------------------------------------------------

int32_t Archivio::estrazioneMostrata() const { return VScroll1->value(); }

// The one place that matches controls and busy flag to a state. For a change it reads
// tipoModifica_, so that member must be set first. A correction, for example, leaves Command3 and
// Command8 live and turns off Command5, the bar, Frame1 and Frame2. A disabled frame also blocks
// the buttons inside it, whatever their own setting, so during an entry nothing in Frame3 answers.
void Archivio::impostaStato(Stato s) {
    stato_ = s;
    sessione().impostaOccupato(s != Stato::Navigazione);
    const bool nav = s == Stato::Navigazione;
    const bool correzione = s == Stato::Modifica && tipoModifica_ == qn::TipoModifica::Correzione;
    const bool mancante = s == Stato::Modifica && tipoModifica_ == qn::TipoModifica::Inserimento;
    Command1->setEnabled(nav);
    Ultima->setEnabled(nav);
    VScroll1->setEnabled(nav);
    Frame1->setEnabled(s != Stato::Modifica);
    Frame2->setEnabled(nav);
    Frame3->setEnabled(s != Stato::Inserimento);
    Command3->setEnabled(nav || correzione);
    Command8->setEnabled(nav || correzione);
    Command5->setEnabled(nav || mancante);
    // "Salva Modifica" and "Annulla Modifica" stay live: with no change open they do nothing.
    Command6->setEnabled(true);
    Command4->setEnabled(true);
    // Only the return to browsing closes the editor. Entry and change open it themselves with apri
    // after this call, once the date to propose is known.
    if (nav) editor_->chiudi();
}

// Returns true when the user accepts losing what was typed; callers stop on false and leave
// everything open.
bool Archivio::confermaPerdita(std::string_view testo) { return ChiediSiNo(this, qs(testo), QMessageBox::Critical); }

// Ends an entry or a change without saving. Zero or a negative k stands for the last draw. The
// state changes first because the editor keeps the typed numbers while it is open, and the draw
// shown next has to replace them.
void Archivio::tornaANavigazione(int32_t k) {
    impostaStato(Stato::Navigazione);
    setWindowTitle(didascalia_);
    mostraA(k > 0 ? k : archivio_->numeroEstrazioni());
}

void Archivio::mostraA(int32_t k) {
    // A scroll bar sends no signal when its value stays the same, so a draw already selected must
    // be shown directly. Without that branch, cancelling a change on the last draw would leave the
    // typed numbers and the blank indexes on screen. On an empty archive the range keeps the bar
    // at 0 and nothing is drawn.
    if (VScroll1->value() != k) VScroll1->setValue(k);  // its handler shows the draw
    else MostraEstrazione();
}

void Archivio::cancellaIndici() {
    Label1->clear();
    Label3->clear();
    Label4->clear();
}

// ---------------------------------------------------------------------------------
// Browsing
// ---------------------------------------------------------------------------------

void Archivio::Scrivi() {
    analisi_->scriviIntestazioni();
    editor_->scriviIntestazioni();
}

// Shows the draw under the bar in the whole window. The fixed texts are written first, then the
// numbers over them. An empty archive returns at once, before the clamp, and leaves the window as
// it is.
void Archivio::MostraEstrazione() {
    const qn::Istantanea& s = archivio_->dati();
    if (s.quante() == 0) return;
    // The clamp keeps the number inside the loaded draws before it is used for the indexes: with
    // draws 1 to 100, a bar at 0 gives draw 1.
    const int32_t k = std::clamp(estrazioneMostrata(), s.primo, s.ultimo);
    Scrivi();
    Frame3->setTitle(QStringLiteral("Modifica Estrazione N° %1").arg(k));
    Label1->setText(QString::number(k));
    editor_->mostraEstrazione(s, k);
    Label3->setText(QString::number(archivio_->indici().Annuale(k)));
    Label4->setText(QString::number(archivio_->indici().Mensile(k)));
    VisualizzaDati();
}

void Archivio::VisualizzaDati() {
    // While an entry or a change is open the editor keeps the user's numbers: only the
    // analysis follows the draw.
    editor_->mostraNumeri(archivio_->estrazioneVicina(estrazioneMostrata()));
    // The panel gets the raw bar value, since it picks the nearest draw itself for a number
    // outside the archive.
    analisi_->mostra(estrazioneMostrata());
}

// Goes to the first draw, dropping an open entry or change only if the user agrees. It builds the
// caption again from the last draw's date, so the title tells how far the archive reaches and not
// which draw is shown.
void Archivio::Command1_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    impostaStato(Stato::Navigazione);
    const int32_t n = archivio_->numeroEstrazioni();
    if (n > 0) didascalia_ = qs(qn::DidascaliaArchivio(archivio_->dati().data(n)));
    setWindowTitle(didascalia_);
    mostraA(1);
}

void Archivio::Ultima_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    tornaANavigazione(0);
}

void Archivio::Esc_Click() {
    if (occupato()) {
        if (!confermaPerdita(qn::TestoDatiPersiChiusura)) return;
        // Going back to browsing before closing clears the busy flag, so closeEvent does not ask
        // the same question a second time.
        impostaStato(Stato::Navigazione);
    }
    // Inside the main window it is the frame that has to close, as closing the content alone would
    // leave an empty frame behind. The frame's close reaches closeEvent in turn.
    if (auto* s = CorniceDi(this)) s->close();
    else close();
}

void Archivio::closeEvent(QCloseEvent* e) {
    // Asks only while the session is still marked busy as well, so a close whose loss was already
    // accepted goes through without a question. A refusal ignores the event, which keeps the
    // window and the typed data.
    if (occupato() && sessione().occupato()) {
        if (!confermaPerdita(qn::TestoDatiPersiChiusura)) {
            principale()->impostaTestoAiuto({});
            e->ignore();
            return;
        }
    }
    if (occupato()) {
        // The state is reset together with the flag, so the destructor finds nothing left to
        // release.
        stato_ = Stato::Navigazione;
        sessione().impostaOccupato(false);
    }
    ChiudiIconaArchivio(principale());
    e->accept();
}

void Archivio::Info_Click() {
    ApriGuidaFinestra(this);
}

void Archivio::Command13_Click() { principale()->apriFinestra(QStringLiteral("ArchivioSuper")); }

// Swaps the minimised frame for the archive icon, and removes the icon when the frame comes back.
void Archivio::minimizzato(bool si) {
    if (!si) {
        ChiudiIconaArchivio(principale());
        return;
    }
    // The frame is hidden once minimising is over: a frame that held the focus is shown
    // again as it shrinks.
    QTimer::singleShot(0, this, [this] {
        // Everything is looked up again because this runs in a later turn of the event loop: the
        // frame may have been restored in the meantime, and hiding it then would make the window
        // vanish. The timer is tied to this window, so it does not fire once the window is
        // destroyed.
        auto* s = CorniceDi(this);
        if (!s || !s->isMinimized()) return;
        s->hide();
        MostraIconaArchivio(principale(), this);
    });
}

// Sees the frame's events because ApriArchivio installs the window as a filter on it. The event is
// only observed and then passed on to the base class.
bool Archivio::eventFilter(QObject* o, QEvent* e) {
    // The frame holds the window inside its scroll area: its state is the frame's.
    if (e->type() == QEvent::WindowStateChange)
        if (auto* s = CorniceDi(this); s && o == s) minimizzato(s->isMinimized());
    return FinestraFiglia::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------
// A new draw
// ---------------------------------------------------------------------------------

void Archivio::avviaInserimento() {
    // The state must change before the bar moves, so that the draw shown on the way is handled as
    // background to an open entry.
    impostaStato(Stato::Inserimento);
    // The disabled draw bar goes to the first draw (its handler shows it); the entry's
    // date lists and empty grids then take its place.
    mostraA(1);
    // Comes after mostraA, which writes the indexes of draw 1; a draw not yet archived has none.
    cancellaIndici();
    // With no draws to take a date from, the entry proposes 7 January 1871, the starting date in
    // the window's first title.
    const int32_t n = archivio_->numeroEstrazioni();
    // The proposed date is the last draw's.
    const qn::Data proposta = n > 0 ? archivio_->dati().data(n) : qn::Data{7, 1, 1871};
    analisi_->scriviIntestazioni();
    editor_->apri(proposta, true);
    setWindowTitle(QStringLiteral("Inserisci Estrazione"));
}

void Archivio::Inserisci_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
}

void Archivio::ClipB_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
    VisualizzaClip(QGuiApplication::clipboard()->text());
}

// Fills the open entry from free text and returns whether the text held a complete draw. The new
// draw's number is the count plus one, and it decides whether the national wheel is expected: with
// 100 draws stored, number 101 is compared with the first national draw.
bool Archivio::VisualizzaClip(const QString& testo) {
    const bool conNazionale = archivio_->numeroEstrazioni() + 1 >= qn::PrimaEstrazioneNazionale;
    const qn::EsitoTestoEstrazione esito = qn::LeggiEstrazioneDaTesto(testo.toStdString(), conNazionale);
    if (esito.valido) {
        editor_->riempiNumeri(esito.numeri);
        return true;
    }
    // What was pasted stays in the grids: the user completes or corrects it by hand.
    editor_->riempiNumeri(esito.parziali);
    MostraMessaggio(this, qs(qn::TestoAppuntiNonValidi), QMessageBox::Warning);
    return false;
}

void Archivio::web_Click() {
    // The connection test, then the page of the settings (the warning when there is none).
    const QString indirizzo = QString::fromStdString(sessione().impostazioni().LinkWeb[0]);
    // The window may be gone by the time the page has been read, so it is watched and checked
    // before any member is used.
    QPointer<Archivio> io(this);
    const std::optional<qn::EsitoPagina> pagina = LeggiEstrazioneDalWeb(this, indirizzo);
    if (!io || !pagina) return;
    // Nothing has changed up to here: a failed reading or a "No" to either question leaves an open
    // entry or change as it was.
    if (!ChiediSiNo(this, qs(qn::DomandaPrelievo(pagina->data)), QMessageBox::NoIcon)) return;
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
    // Has to follow avviaInserimento, which opens the editor on the last draw's date and would
    // overwrite the page's date.
    editor_->selezionaData(pagina->data);
    // The page's regional and national blocks go on the clipboard, which keeps them, and
    // fill the grids from there; a page short of some numbers fills what it can, with the
    // warning of an incomplete paste.
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(QString::fromStdString(pagina->testo));
    VisualizzaClip(appunti->text());
}

void Archivio::Command2_Click() {
    if (occupato()) return;
    AggiornaArchivioDalWeb(principale());
}

void Archivio::Salva_Click() {
    if (stato_ != Stato::Inserimento) return;
    // The check compares the typed entry with the archive and writes nothing; its outcome, good or
    // bad, is passed on to ArchiviaEstrazione.
    const qn::EsitoNuovaEstrazione esito = qn::ControllaNuovaEstrazione(archivio_->dati(), editor_->voceDigitata());
    // Archiving may close this window, so the main window is kept in a local and the window itself
    // behind a guarded pointer. After a failure a surviving window returns to browsing; otherwise
    // only the busy flag is left to release.
    Ospite* p = principale();
    QPointer<Archivio> io(this);
    try {
        // A refused draw gets the message of its refusal and the entry stays open; on
        // "Sì" an accepted draw is archived and every tool window, this one included,
        // closes.
        p->ArchiviaEstrazione(esito);
    } catch (const std::exception& e) {
        MostraErrore(p->finestra(), TestoScritturaFallita(e, QStringLiteral("L'estrazione non è stata archiviata:")));
        if (io) tornaANavigazione(0);
        else p->sessione().impostaOccupato(false);
    }
}

void Archivio::Command7_Click() {
    // An open change is left to Command4. While browsing there is nothing to lose, so the button
    // simply goes to the last draw.
    if (stato_ == Stato::Modifica) return;
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    tornaANavigazione(0);
}

// ---------------------------------------------------------------------------------
// Changing stored draws
// ---------------------------------------------------------------------------------

void Archivio::avviaModifica(qn::TipoModifica tipo) {
    const int32_t k = estrazioneMostrata();
    const bool correzione = tipo == qn::TipoModifica::Correzione;
    if (correzione) {
        if (!ChiediSiNo(this, QStringLiteral("Modificare Estrazione Visualizzata N° %1").arg(k), QMessageBox::NoIcon))
            return;
    } else {
        if (!ChiediSiNo(this, QStringLiteral("Inserire estrazione mancante dopo l'estrazione visualizzata N° %1").arg(k),
                        QMessageBox::NoIcon))
            return;
        if (!qn::InserimentoPermesso(k)) {
            ChiediOkAnnulla(this, qs(qn::TestoNoInserimento));  // either answer just closes it
            return;
        }
    }
    // Reached when the button of the change already open is pressed again: starting over reloads
    // the editor, so the typed data needs a confirmation. An entry cannot get here, as its state
    // disables Frame3.
    if (stato_ == Stato::Modifica && !confermaPerdita(qn::TestoDatiPersi)) return;

    // Must precede impostaStato, which reads it to choose the buttons that stay live.
    tipoModifica_ = tipo;
    impostaStato(Stato::Modifica);
    cancellaIndici();
    // A correction keeps the numbers shown, so only what is wrong is retyped.
    if (!correzione) analisi_->scriviIntestazioni();
    editor_->apri(archivio_->dati().data(k), !correzione);
}

void Archivio::Command3_Click() { avviaModifica(qn::TipoModifica::Correzione); }

void Archivio::Command5_Click() { avviaModifica(qn::TipoModifica::Inserimento); }

void Archivio::Command6_Click() {
    if (stato_ != Stato::Modifica) return;
    if (!ChiediSiNo(this, QStringLiteral("Vuoi Salvare la Modifica ?"), QMessageBox::NoIcon)) return;
    // Checked against the archive as it stands, with the bar giving the position. The bar is
    // disabled during a change, so this is still the draw the change was opened on.
    const qn::EsitoModifica esito =
        qn::ControllaModifica(archivio_->dati(), tipoModifica_, estrazioneMostrata(), editor_->voceDigitata());
    if (!esito.valido) {
        // The change stays open with everything as typed.
        MostraMessaggio(this, qs(esito.messaggio), QMessageBox::Warning);
        return;
    }
    eseguiRiscrittura(esito.modifica);
}

void Archivio::Command4_Click() {
    if (stato_ != Stato::Modifica) return;
    tornaANavigazione(0);
}

void Archivio::Command8_Click() {
    const int32_t k = estrazioneMostrata();
    if (!ChiediSiNo(this, QStringLiteral("Eliminare estrazione N° %1").arg(k), QMessageBox::NoIcon)) return;
    if (!qn::EliminazionePermessa(k)) {
        ChiediOkAnnulla(this, qs(qn::TestoNoEliminazione));  // either answer just closes it
        return;
    }
    if (stato_ == Stato::Modifica) {
        // The deletion takes the buttons of the open change before it asks: answered "No",
        // the change stays open without them until "Annulla Modifica" gives them back.
        Command3->setEnabled(false);
        Command8->setEnabled(false);
        if (!confermaPerdita(qn::TestoDatiPersi)) return;
    }
    // A deletion needs only its kind and the draw's number; there is no typed entry to check.
    qn::Modifica m;
    m.tipo = qn::TipoModifica::Eliminazione;
    m.estrazione = k;
    eseguiRiscrittura(m);
}

// Writes a correction, an insertion or a deletion to the archive files. The scrollings suspended
// here are resumed on both ways out, and the wait cursor is restored before any message appears.
void Archivio::eseguiRiscrittura(const qn::Modifica& m) {
    Ospite* p = principale();
    // Until the derived data is rebuilt the archive is busy: the main window stays open.
    p->sessione().impostaOccupato(true);
    p->sospendiScorrimenti();
    std::string avviso;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The top-delay files of the new archive are written with the pair.
        avviso = qn::SalvaModifica(p->sessione().accesso().PercorsoArchivio, p->sessione().accesso().PercorsoNazionale,
                                   m, qn::FileTopDerivati())
                     .avviso;
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        p->riprendiScorrimenti();
        // Both archive files are replaced together or not at all.
        MostraErrore(this, TestoScritturaFallita(
                               e, QStringLiteral("La modifica non è stata salvata, l'archivio è rimasto invariato:")));
        // Also clears the busy flag set above, through impostaStato, and goes back to the draw the
        // change was about.
        tornaANavigazione(m.estrazione);
        return;
    }
    // The change is in place: what was left to tidy up is a warning on the notice.
    AggiornaArchivioModificato(TestoPuliziaRimandata(avviso));
    // The window may already be closed here, so only the local p is used.
    p->riprendiScorrimenti();
}

void Archivio::AggiornaArchivioModificato(const QString& nota) {
    setWindowTitle(QStringLiteral("Attendere Elaborazione"));
    // Set directly, because impostaStato would clear the busy flag before the derived data is
    // rebuilt. With the state at browsing, the closing of this window does not ask about lost
    // data.
    stato_ = Stato::Navigazione;
    // Rebuilds the derived files, closes the tool windows (this one too) and shows the notice.
    principale()->ArchivioCambiato(Ospite::CambioArchivio::Modifica, nota);
}

// ---------------------------------------------------------------------------------

Archivio* ApriArchivio(Ospite* principale) {
    auto* f = FinestraFiglia::Mostra<Archivio>(principale);
    if (auto* s = CorniceDi(f)) {
        // The property marks a window already prepared, so opening the archive again does not move
        // its frame back to the corner or undo a size the user gave it.
        if (!f->property("qn_filtro").toBool()) {
            s->installEventFilter(f);
            f->setProperty("qn_filtro", true);
            s->move(0, 0);
            s->adjustSize();
        }
    }
    return f;
}

}  // namespace qnui
