/*
 * Builds a ticket window from a member's row of data, collects marks on it and sends them to a
 * printer. Clicks, urn buttons and numbers handed over all end in segna, which stores the mark in
 * segni_ and draws it only if it was taken; printing reads segni_, not the picture. Stampa follows
 * the print mode kept in the session: StampaTutto prints the one ticket at once,
 * CaricaElementiSchedine copies the builder's columns and prints them in a background job. While
 * that job runs, giro_ refuses closing and printing, so it must be reset before the window is told
 * to close.
 */
#include "ui/systems/FinestraSchedina.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include <stdexcept>

#include "settings/Impostazioni.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/DisegniSchedina.h"
#include "ui/systems/ImpostaSchedina.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/FrecceSpin.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Urna.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The window's client area, in twips, for a member with the urn or the instructions
// beside the settings; the settings column alone is 2055 twips wide.
constexpr int LarghezzaFinestra = 11325, AltezzaFinestra = 7050;
constexpr int LarghezzaComandiConUrna = 6045, LarghezzaComandi = 2055;

// The session property that holds the print mode as an int; every ticket window of the session
// reads and writes the same one.
const char* const ProprietaModo = "ModoStampaSchedina";

const QString Istruzioni = QStringLiteral(
    "Posizionare la schedina verticalmente e con la scritta LOTTO verso il basso.                                  "
    "Per impostare i margini in modo permanente accedere alla finestra <Utilità / Opzioni > alla voce <Schedina Lotto>");

// Margins are whole hundredths until they are shown: 150 becomes the number 1.5 here.
QString Centimetri(int centesimi) { return qs(qn::TestoNumero(centesimi / 100.0)); }

QScrollBar* Barra(QWidget* padre, int minimo, int massimo, int passoPagina) {
    auto* b = new QScrollBar(Qt::Vertical, padre);
    FrecceSpin(b);
    b->setRange(minimo, massimo);
    b->setSingleStep(1);
    b->setPageStep(passoPagina);
    return b;
}

// How a run over the columns ended.
enum class EsitoGiro { Completato, ErroreBiglietto, Errore };

// Prints the marks of one ticket: with `numeroPagina`, the page number first, at the
// top-left corner in the printer's current font; then every mark as a black dot.
void StampaSegni(Stampante& st, std::span<const qn::SegnoSchedina> segni, int dimensione, int margineSinistro,
                 int margineSuperiore, bool numeroPagina) {
    if (numeroPagina) {
        st.CurrentX = 0;
        st.CurrentY = 0;
        st.Print(qs(qn::TestoNumeroPagina(st.Page())));
    }
    // The marker size becomes a dot width for the printer here; the two scales are left at their
    // default, TwipsPerUnitaSchedina.
    StampaSegniSchedina(st, segni, qn::LarghezzaPuntoStampa(dimensione), margineSinistro, margineSuperiore);
}

QString MessaggioStampante() {
    return qs(qn::MessaggioProblemiStampa) + QLatin1Char('\n') + qs(qn::MessaggioVerificareStampante);
}

}  // namespace

void StampaSegniSchedina(Stampante& st, std::span<const qn::SegnoSchedina> segni, int larghezzaPunto,
                         double margineSinistro, double margineSuperiore, double scalaX, double scalaY) {
    // Set once per call, ahead of the dots, since the loop gives PSet only a place and a colour.
    st.setDrawWidth(larghezzaPunto);
    for (const qn::SegnoSchedina& s : segni) {
        // A mark on the top edge of the ticket prints nothing.
        if (s.y == 0) continue;
        const qn::PuntoStampa p = qn::PosizioneStampa(s, margineSinistro, margineSuperiore, scalaX, scalaY);
        st.PSet(p.x, p.y, Qt::black);
    }
}

// A session whose property was never set gives an invalid QVariant, which reads as 0 and so as
// Segnata. The test against 1 relies on Sistema having the value 1, because
// ImpostaModoStampaSchedina stores the enumerator as it is.
qn::ModoStampaSchedina ModoStampaSchedina(const Sessione& sessione) {
    return sessione.property(ProprietaModo).toInt() == 1 ? qn::ModoStampaSchedina::Sistema
                                                         : qn::ModoStampaSchedina::Segnata;
}

void ImpostaModoStampaSchedina(Sessione& sessione, qn::ModoStampaSchedina modo) {
    sessione.setProperty(ProprietaModo, static_cast<int>(modo));
}

// Keeps only a reference to `membro`, so the row must outlive the window. The order matters:
// controls first, then the connections, then the starting values, which reach the texts through
// the connections, and last the clearing, which needs the picture and the urn buttons to exist.
FinestraSchedina::FinestraSchedina(Ospite* principale, const qn::MembroSchedina& membro)
    // The menu entry is handled here: it goes back on when the window closes, even when
    // a new window of the member opens before this one is gone.
    : FinestraFiglia(principale, QString(), QString()),
      membro_(membro),
      segni_(membro.massimoSegni, membro.segnoSulBordo) {
    intitola(qs(membro.nome), qs(membro.titolo));
    if (QAction* a = AzioneFinestra(principale, qs(membro.finestraMenu))) a->setEnabled(false);

    Picture1 = new Figura(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Posa(Picture1, 0, 0, membro.larghezzaFigura, membro.altezzaFigura);
    // From here on the picture works in ticket units, so clicks and marks need no conversion from
    // pixels.
    Picture1->ImpostaScala(membro.larghezza, membro.altezza);
    Picture1->ImpostaDisegno(DisegnoDellaSchedina(membro));

    // The settings and the buttons stand right of the picture, over its last pixel.
    const int sinistraComandi = membro.larghezzaFigura - 15;
    // The column of settings widens if the member has the urn, the instructions or both. A picture
    // 3000 twips wide puts the settings at 2985, and the window is then 5040 wide without them and
    // 9030 with them.
    const int larghezza = sinistraComandi + (membro.urna || membro.istruzioni ? LarghezzaComandiConUrna : LarghezzaComandi);
    const int altezza = std::max(AltezzaFinestra, membro.altezzaFigura);
    auto* comandi = new QGroupBox(this);
    Posa(comandi, sinistraComandi, 0, larghezza - sinistraComandi, altezza);

    auto* superiore = Cornice(comandi, QStringLiteral("Margine Superiore"), 240, 240, 1575, 735);
    text1 = new QLineEdit(superiore);
    Posa(text1, 120, 300, 1000, 315);
    VScroll2 = Barra(superiore, qn::MargineMinimo, qn::MargineMassimo, 10);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    Posa(VScroll2, 1200, 200, 255, 460);
    auto* sinistro = Cornice(comandi, QStringLiteral("Margine Sinistro"), 240, 1440, 1575, 735);
    Text2 = new QLineEdit(sinistro);
    Posa(Text2, 120, 300, 1000, 315);
    VScroll3 = Barra(sinistro, qn::MargineMinimo, qn::MargineMassimo, 10);
    VScroll3->setObjectName(QStringLiteral("VScroll3"));
    Posa(VScroll3, 1200, 200, 255, 460);
    // The boxes only show the margins.
    for (QLineEdit* t : {text1, Text2}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* marcatore = Cornice(comandi, QStringLiteral("Marcatore"), 240, 2520, 1575, 1095);
    Label1 = new QLabel(marcatore);
    Label1->setAlignment(Qt::AlignCenter);
    Posa(Label1, 120, 420, 1000, 315);
    VScroll1 = Barra(marcatore, qn::DimensioneMarcatoreMinima, qn::DimensioneMarcatoreMassima, 1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Posa(VScroll1, 1200, 240, 255, 735);

    Command1 = Pulsante(comandi, QStringLiteral("Cancella"), QStringLiteral("Cancella tutti i punti"), 240, 3840, 1575,
                        570);
    Command2 = Pulsante(comandi, QStringLiteral("Stampa"), QStringLiteral("Stampa Schedina"), 240, 4560, 1575, 570);
    Command3 = Pulsante(comandi, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 240, 5280, 1575, 570);
    Command4 = PulsanteAiuto(comandi, QStringLiteral("Guida in Linea"), 240, 6000, 1575, 570);
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) aggiungiComando(b);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));

    // Without the urn, Command9 keeps its null pointers, which is why the code that touches the
    // buttons tests membro_.urna first.
    if (membro.urna) {
        FrameUrna = Cornice(comandi, QStringLiteral("URNA"), 2040, 120, 3735, 3492);
        Command9 = CostruisciUrna(FrameUrna);
        for (int i = 0; i < 90; ++i) Nomina(Command9[std::size_t(i)], "Command9", i);
        // Each button's lambda holds its own copy of `i`; capturing it by reference would leave it
        // dangling once the loop is over.
        for (int i = 0; i < 90; ++i)
            connect(Command9[std::size_t(i)], &QAbstractButton::clicked, this,
                    [this, i] { Protetto(this, [&] { Command9_Click(i); }); });
    }
    if (membro.istruzioni) {
        Label2 = Etichetta(comandi, Istruzioni, 2160, 4080, 3855, 1215);
        Label2->setWordWrap(true);
        Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Nomina(Label2, "Label2");
    }
    Nomina(text1, "text1");
    Nomina(Text2, "Text2");
    Nomina(Label1, "Label1");

    setFixedSize(px(larghezza), px(altezza));

    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Label1->setText(QString::number(v)); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { text1->setText(Centimetri(v)); });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this](int v) { Text2->setText(Centimetri(v)); });
    connect(Picture1, &Figura::cliccato, this, [this](QPointF p) { Protetto(this, [&] { Picture1_Click(p); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // The settings the window starts from; they live only while it is open.
    const qn::ValoriSchedina v = membro.valori ? membro.valori(sessione().impostazioni()) : qn::ValoriSchedina{};
    // QScrollBar brings a value outside its range back to the nearest end, so a setting out of
    // range still gives a usable one.
    VScroll1->setValue(v.dimensione);
    VScroll2->setValue(v.margineSuperiore);
    VScroll3->setValue(v.margineSinistro);
    // The texts are written once by hand because valueChanged is not emitted when the value set
    // equals the one the bar already has. They read the bars and not `v`, so they show the value
    // after any limiting.
    Label1->setText(QString::number(VScroll1->value()));
    text1->setText(Centimetri(VScroll2->value()));
    Text2->setText(Centimetri(VScroll3->value()));
    Command1_Click();
}

FinestraSchedina::~FinestraSchedina() {
    // A window that goes without closing (the program ending) gives its entry back too.
    if (!chiusa_ && principale()) {
        // closeEvent sets the same flag, so the entry is given back once, whichever of the two
        // comes first.
        chiusa_ = true;
        ridaiVoceMenu();
    }
}

// The menu entry goes back on unless another ticket window that turns it off is open.
void FinestraSchedina::ridaiVoceMenu() {
    // Windows are compared by menu entry and not by member, since two members may share one entry.
    // One already marked as closed does not count, though it may still be in the list.
    for (QMdiSubWindow* s : principale()->area()->subWindowList())
        if (auto* f = dynamic_cast<FinestraSchedina*>(qnui::FinestraDi(s));
            f && f != this && !f->chiusa_ && f->membro_.finestraMenu == membro_.finestraMenu)
            return;
    if (QAction* a = AzioneFinestra(principale(), qs(membro_.finestraMenu))) a->setEnabled(true);
}

// The member is recognised by its address, so callers must pass the same row each time; an equal
// copy would not be found. A window already marked as closed is passed over.
FinestraSchedina* FinestraSchedina::Aperta(Ospite* principale, const qn::MembroSchedina& membro) {
    for (QMdiSubWindow* s : principale->area()->subWindowList())
        if (auto* f = dynamic_cast<FinestraSchedina*>(qnui::FinestraDi(s)); f && !f->chiusa_ && &f->membro_ == &membro)
            return f;
    return nullptr;
}

FinestraSchedina* FinestraSchedina::Apri(Ospite* principale, const qn::MembroSchedina& membro) {
    // The test leaves out a window that has closed but is not yet gone; without that, reopening
    // right after a close could bring back the dying window.
    return MostraUnica<FinestraSchedina>(
        principale, [&](const FinestraSchedina& f) { return !f.chiusa_ && &f.membro_ == &membro; }, [&] {
            auto* f = new FinestraSchedina(principale, membro);
            f->inserisci();
            return f;
        });
}

FinestraSchedina* ApriSchedina(Ospite* principale, const QString& nome) {
    const qn::MembroSchedina* membro = qn::MembroSchedinaPerNome(u8(nome));
    return membro ? FinestraSchedina::Apri(principale, *membro) : nullptr;
}

void FinestraSchedina::ChiudiSeAperta(Ospite* principale, const qn::MembroSchedina& membro) {
    if (FinestraSchedina* f = Aperta(principale, membro)) f->chiudiFinestra();
}

void FinestraSchedina::primaApertura() { adattaSottofinestra(); }

void FinestraSchedina::closeEvent(QCloseEvent* e) {
    // No closing while a run prints.
    if (giro_) {
        // This covers every way of closing, the title bar included. Code that closes the window at
        // the end of a run has to set giro_ to false first, or the close is ignored here.
        e->ignore();
        return;
    }
    if (!chiusa_) {
        // Guards the steps below against a second close event.
        chiusa_ = true;
        ridaiVoceMenu();
        // The mode belongs to the session and not to the window: left at Sistema, it would make
        // the next ticket window print the builder's columns.
        ImpostaModoStampaSchedina(sessione(), qn::ModoStampaSchedina::Segnata);
        Command1_Click();
    }
    FinestraFiglia::closeEvent(e);
}

int FinestraSchedina::DimensioneMarcatore() const { return VScroll1->value(); }
int FinestraSchedina::MargineSuperiore() const { return VScroll2->value(); }
int FinestraSchedina::MargineSinistro() const { return VScroll3->value(); }

void FinestraSchedina::segna(qn::SegnoSchedina s) {
    // A full ticket takes no mark, nor does the top edge of a ticket that takes none
    // there: nothing shows.
    if (!segni_.Aggiungi(s)) return;
    // The size is the one set when the mark is made: moving the marker bar later does not redraw
    // marks already shown, while the printout uses the size at printing time for all of them.
    Picture1->PSet(QPointF(s.x, s.y), qn::LarghezzaSegnoSchermo(DimensioneMarcatore()));
}

double FinestraSchedina::Trova_xPos(int n) const {
    const auto p = qn::PosizioneNumero(membro_.griglia, n);
    return p ? p->x : -1;
}

double FinestraSchedina::Trova_yPos(int n) const {
    const auto p = qn::PosizioneNumero(membro_.griglia, n);
    return p ? p->y : -1;
}

// The range test keeps the -1 that Trova_xPos and Trova_yPos return for an unknown number from
// being taken as a place on the ticket.
void FinestraSchedina::segnaNumero(int n) {
    if (n >= 1 && n <= 90) segna({Trova_xPos(n), Trova_yPos(n)});
}

void FinestraSchedina::Picture1_Click(QPointF unita) { segna({unita.x(), unita.y()}); }

// Yellow records that the button is pressed, not that a mark was taken: the colour and the state
// change even when segna refuses the mark because the ticket is full.
void FinestraSchedina::Command9_Click(int indice) {
    if (!membro_.urna || indice < 0 || indice >= 90) return;
    const auto i = std::size_t(indice);
    if (StatoUrna[i]) {
        // The mark it made stays.
        Command9[i]->ImpostaColore(QColor());
        StatoUrna[i] = false;
        return;
    }
    Command9[i]->ImpostaColore(Colori::Giallo);
    StatoUrna[i] = true;
    // Buttons count from 0 and numbers from 1: button 0 marks 1, button 89 marks 90.
    segnaNumero(indice + 1);
}

void FinestraSchedina::CaricaElementi(const std::vector<int>& numeri) {
    // Without this, a mode left at Sistema would make "Stampa" print the builder's columns in
    // place of the ticket with these numbers.
    ImpostaModoStampaSchedina(sessione(), qn::ModoStampaSchedina::Segnata);
    Command1_Click();
    // Only the ticket is marked; the urn buttons keep their plain colour, so pressing one of these
    // numbers there counts as a first press.
    for (int n : qn::NumeriPerSchedina(std::span<const int>(numeri))) segnaNumero(n);
}

// The constructor, CaricaElementi and closeEvent use it too. The picture and segni_ are cleared
// together, because the printout takes its marks from segni_ whatever the picture shows.
void FinestraSchedina::Command1_Click() {
    if (membro_.urna)
        for (std::size_t i = 0; i < Command9.size(); ++i) {
            Command9[i]->ImpostaColore(QColor());
            StatoUrna[i] = false;
        }
    Picture1->Cls();
    segni_.Cancella();
}

void FinestraSchedina::Command2_Click() {
    if (giro_) return;  // a run over the columns is printing
    // Checked before the printer is chosen, so the user is not asked for one in vain. A member
    // with an empty messaggioVuota may print a ticket without marks.
    if (!membro_.messaggioVuota.empty() && segni_.Vuota()) {
        MostraErrore(this, qs(membro_.messaggioVuota));
        return;
    }
    std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
    // With no printer to print on, nothing is said and the ticket stays as it is.
    if (!st) return;
    // Ownership becomes shared because the background job keeps the printer in a lambda that can
    // be copied.
    Stampa(std::shared_ptr<Stampante>(std::move(st)));
}

void FinestraSchedina::Stampa(std::shared_ptr<Stampante> st) {
    if (!st || giro_) return;
    // Repeated from Command2_Click, since this method can also be called directly with a printer.
    if (!membro_.messaggioVuota.empty() && segni_.Vuota()) {
        MostraErrore(this, qs(membro_.messaggioVuota));
        return;
    }
    if (ModoStampaSchedina(sessione()) == qn::ModoStampaSchedina::Sistema) CaricaElementiSchedine(std::move(st));
    else StampaTutto(*st);
}

// Prints on the calling thread, without a page number. After a success the window stays open with
// its marks; after a failure the document is cancelled and the window closes.
void FinestraSchedina::StampaTutto(Stampante& st) {
    try {
        StampaSegni(st, segni_.Segni(), DimensioneMarcatore(), MargineSinistro(), MargineSuperiore(), false);
        st.EndDoc();
    } catch (...) {
        st.KillDoc();
        MostraErrore(this, MessaggioStampante());
        chiudiFinestra();
    }
}

// The run over the developed columns: the columns are taken now, so nothing done in
// the builder while the tickets print can change them; every ticket carries the marks
// made by hand plus its column's numbers.
void FinestraSchedina::CaricaElementiSchedine(std::shared_ptr<Stampante> st) {
    Condizionati* sistema = FinestraFiglia::Trova<Condizionati>(principale());
    // Without the builder's window or without columns, only the warning appears: the window stays
    // open and the mode is kept, so "Stampa" can be pressed again once the system is developed.
    if (!sistema || sistema->Stato().colonne.Vuota()) {
        MostraMessaggio(this, qs(qn::MessaggioElaborareSistema), QMessageBox::Warning);
        return;
    }
    std::vector<std::vector<qn::SegnoSchedina>> biglietti;
    for (const qn::ColonnaSistema& c : sistema->Stato().colonne.Colonne()) {
        // A fresh copy for each column, so the numbers of one ticket do not pile up on the next.
        qn::SegniSchedina b = segni_;
        // A refused number stops everything only if the ticket is full; any other refusal is
        // passed over. If a ticket took 8 marks, 2 made by hand and a column of 6 would just fit,
        // while with 3 by hand the sixth number would be refused and the run given up before the
        // first page.
        for (uint8_t n : c.Numeri())
            if (!b.AggiungiNumero(membro_.griglia, n) && b.Piena()) {
                // More marks than the ticket takes: nothing prints.
                st->KillDoc();
                MostraErrore(this, qs(qn::MessaggioProblemiStampa));
                // giro_ is still false at this point, so the close goes through.
                chiudiDopoStampa();
                return;
            }
        biglietti.emplace_back(b.Segni().begin(), b.Segni().end());
    }
    // Read here because the job runs in the background and must not touch the controls; it also
    // gives every ticket of the run the same size and margins.
    const int dimensione = DimensioneMarcatore(), sinistro = MargineSinistro(), superiore = MargineSuperiore();

    // The lambda captures copies, `biglietti` among them, so it needs nothing from the window. It
    // reports a printing failure through its result and lets only a stop leave as an exception.
    auto lavoro = [st, biglietti, dimensione, sinistro, superiore](qn::Avanzamento& av) {
        av.ImpostaMassimo(static_cast<int64_t>(biglietti.size()));
        for (std::size_t j = 0; j < biglietti.size(); ++j) {
            try {
                StampaSegni(*st, biglietti[j], dimensione, sinistro, superiore, true);
                st->NewPage();
            } catch (...) {
                st->KillDoc();
                return EsitoGiro::ErroreBiglietto;
            }
            try {
                // Steps count the tickets already printed, from 1. A stop requested by the user
                // arrives here as LavoroFermato: the document is cancelled, then the exception
                // goes on so that the run ends as stopped.
                av.Passo(static_cast<int64_t>(j + 1), 1);
            } catch (const qn::LavoroFermato&) {
                st->KillDoc();
                throw;
            }
        }
        // Kept apart from the failure of a single ticket because the message differs: this one
        // leaves out the line about checking the printer.
        try {
            st->EndDoc();
        } catch (...) {
            st->KillDoc();
            return EsitoGiro::Errore;
        }
        return EsitoGiro::Completato;
    };
    // Moved only after the lambda has taken its copy; done earlier, the job would get an empty
    // list. Both members are set before the start, so the first progress signal finds the tickets
    // and closing is already refused.
    biglietti_ = std::move(biglietti);
    giro_ = true;
    // The Lavoro object is shared, so the connection is kept and cut when the run ends; otherwise
    // the progress of later jobs would still reach this window.
    const QMetaObject::Connection avanzamento =
        connect(Lavoro::Condiviso(), &Lavoro::avanzato, this, [this](qint64 pos, qint64) {
            // Position 1 shows ticket 0. Position 0 is skipped, since subtracting 1 would give a
            // huge unsigned index.
            if (pos > 0) mostraBiglietto(static_cast<std::size_t>(pos - 1));
        });
    const bool avviato = esegui<EsitoGiro>(
        FinestraAvanzamento::Loading, lavoro, [this, avanzamento](Esito<EsitoGiro> e) {
            disconnect(avanzamento);
            biglietti_.clear();
            // Must come before chiudiDopoStampa, because closeEvent ignores the close while giro_
            // is true.
            giro_ = false;
            // A stop says nothing: the document is cancelled and the window closes.
            if (e.valore == EsitoGiro::ErroreBiglietto) MostraErrore(this, MessaggioStampante());
            else if (e.valore == EsitoGiro::Errore || (!e.valore && !e.fermato))
                MostraErrore(this, qs(qn::MessaggioProblemiStampa));
            chiudiDopoStampa();
        });
    // The job was not started, so its end handler cannot tidy up and the preparation is undone
    // here. The mode stays at Sistema and the window open, ready for another try.
    if (!avviato) {
        disconnect(avanzamento);
        biglietti_.clear();
        giro_ = false;
        MostraMessaggio(this, QStringLiteral("Attendere la fine dell'elaborazione in corso"), QMessageBox::Warning);
    }
}

// The ticket the run has reached, as it goes to the printer.
void FinestraSchedina::mostraBiglietto(std::size_t indice) {
    // Also covers a progress signal that comes after the list was emptied.
    if (indice >= biglietti_.size()) return;
    // Only the picture changes: segni_ keeps the marks made by hand.
    Picture1->Cls();
    for (const qn::SegnoSchedina& s : biglietti_[indice])
        Picture1->PSet(QPointF(s.x, s.y), qn::LarghezzaSegnoSchermo(DimensioneMarcatore()));
}

void FinestraSchedina::chiudiDopoStampa() {
    ImpostaModoStampaSchedina(sessione(), qn::ModoStampaSchedina::Segnata);
    chiudiFinestra();
}

void FinestraSchedina::Command3_Click() {
    if (giro_) return;  // a run over the columns is printing
    chiudiFinestra();
}

void FinestraSchedina::Command4_Click() { ApriGuidaFinestra(this); }

FinestraSchedina* CaricaElementiSchedina(Ospite* principale, const std::vector<int>& numeri) {
    FinestraSchedina* f = FinestraSchedina::Apri(principale, qn::SchedinaLotto());
    f->CaricaElementi(numeri);
    return f;
}

FinestraSchedina* GiocaNumeri(Ospite* principale, const std::vector<int>& numeri) {
    // The close comes first so that the ticket starts again from the saved settings, without
    // margins or marker size changed by hand in the old window. Closing marks that window as
    // closed, so Apri makes a new one.
    FinestraSchedina::ChiudiSeAperta(principale, qn::SchedinaLotto());
    return CaricaElementiSchedina(principale, numeri);
}

FinestraSchedina* GiocaTesto(Ospite* principale, const QString& testo) {
    // The text becomes numbers here, and CaricaElementi then passes them through the numeric form
    // of NumeriPerSchedina as for any other hand-over.
    return GiocaNumeri(principale, qn::NumeriPerSchedina(u8(testo)));
}

}  // namespace qnui
