/*
 * Computes the delays of one series on the worker and shows them in a single grid under a toolbar.
 * Avvia and AggiornaSerie both go through esegui, which builds tabella_ from the result and has
 * VisualizzaTutto load the grid from it. Highlighting works on tabella_ too and then reloads the
 * grid. The toolbar buttons are told apart by a text key, which Toolbar1_ButtonClick maps to the
 * action.
 */
#include "ui/series/Ricerca2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app/Sessione.h"
#include "ui/series/ServiziSerie.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// One toolbar button. A null tema selects the help picture, and standard is then not read;
// otherwise standard is the fallback when the icon theme lacks the named icon.
struct PulsanteBarra {
    const char* chiave;
    const char* suggerimento;
    const char* tema;
    QStyle::StandardPixmap standard;
};
// The order here is the order on the toolbar. Each chiave must match a comparison in
// Toolbar1_ButtonClick, or the button does nothing; "aggiorna" is also looked up at the end of the
// constructor.
const PulsanteBarra kPulsanti[] = {
    {"gioca", "Gioca serie", "media-playback-start", QStyle::SP_MediaPlay},
    {"salva", "Salva serie", "document-save", QStyle::SP_DialogSaveButton},
    {"help", "Guida In Linea", nullptr, QStyle::SP_CustomBase},  // the help picture
    {"chiudi", "Chiudi Finestra", "window-close", QStyle::SP_DialogCloseButton},
    {"copia", "Copia elementi negli appunti", "edit-copy", QStyle::SP_FileDialogContentsView},
    {"pen", "Evidenzia Isocroni", "draw-freehand", QStyle::SP_FileDialogDetailedView},
    {"aggiorna", "Aggiorna Serie", "view-refresh", QStyle::SP_BrowserReload},
};

}  // namespace

// What the worker hands back: the delays and the dates of the first and last draw of the span. The
// dates are read there, from the same archive as the delays, so the title agrees with the figures.
struct Ricerca2::Esito {
    qn::RisultatoRitardiSerie risultato;
    qn::Data prima, ultima;
};

Ricerca2::Ricerca2(Ospite* principale, std::vector<int> numeri)
    : FinestraCalcolo(principale, DescrizioneRicerca2), numeri_(std::move(numeri)) {
    intitola(QStringLiteral("Ricerca2"), QStringLiteral("Ricerca"));

    Toolbar1 = new QToolBar(this);
    Nomina(Toolbar1, "Toolbar1");
    Toolbar1->setIconSize(QSize(20, 20));
    for (const PulsanteBarra& p : kPulsanti) {
        const QString chiave = QString::fromLatin1(p.chiave);
        const QString suggerimento = QString::fromLatin1(p.suggerimento);
        const QIcon icona = p.tema ? QIcon::fromTheme(QString::fromLatin1(p.tema), style()->standardIcon(p.standard))
                                   : IconaGuida();
        QAction* a = Toolbar1->addAction(icona, suggerimento);
        // The button bears the key as its name; its action keeps the key too.
        a->setData(chiave);
        Nomina(Toolbar1->widgetForAction(a), p.chiave);
        a->setToolTip(suggerimento);
        a->setStatusTip(suggerimento);
        connect(a, &QAction::triggered, this, [this, chiave] { Protetto(this, [&] { Toolbar1_ButtonClick(chiave); }); });
    }

    MSFlexGrid1 = new FlexGrid(this);
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cyan lines between the headings.
    MSFlexGrid1->setGridColorFixed(Colori::Ciano);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(MSFlexGrid1);
    // The window cannot be resized by hand; it follows the fixed size that VisualizzaTutto gives
    // the grid.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QAction* a : Toolbar1->actions())
        if (a->data().toString() == QLatin1String("aggiorna")) aggiungiComando(Toolbar1->widgetForAction(a));
}

bool Ricerca2::Avvia() { return esegui(); }

bool Ricerca2::AggiornaSerie() { return esegui(); }

// Starts a first run or a refresh; false means that nothing was started. The numbers and the
// search interval are copied before the run, so a change made to them meanwhile does not mix with
// its result.
bool Ricerca2::esegui() {
    const std::vector<int> numeri = numeri_;
    const int32_t ricerca = sessione().intervallo().quante();
    return calcolaSulloSpan<Esito>(
        [numeri](const qn::ArchivioInUso& a, qn::Avanzamento& av) {
            Esito e;
            e.risultato = qn::CalcolaRitardiSerie(*a.dati, a.span, numeri, av);
            e.prima = a.dati->data(a.span.inizio);
            e.ultima = a.dati->data(a.span.fine);
            return e;
        },
        [this, ricerca](const Esito& e) {
            // The number is taken only once a run has ended well, so a failed or stopped first run
            // uses none up. A refresh finds numero_ already set and keeps it in the title.
            if (numero_ == 0) numero_ = StatoSerie::Di(principale())->ProssimoNumero();
            setWindowTitle(qs(qn::TitoloFinestraSerie(numero_, e.prima, e.ultima)));
            // The table is built anew, so highlights made on the previous one are not carried
            // over.
            tabella_ = qn::TabellaRitardiSerie(e.risultato, ricerca);
            VisualizzaTutto();
        });
}

void Ricerca2::VisualizzaTutto() {
    FlexGrid* g = MSFlexGrid1;
    const qn::TabellaCelle& t = tabella_;
    g->setRedraw(false);
    CaricaTabella(*g, t);
    MisureSenzaScarti(*g, t);

    // The grid as wide as its columns, each as the table gives it or as wide as its widest
    // text (the grid widens it).
    int larghezza = 0, altezza = 0;
    // The widths and heights are read back from the grid after loading, since the grid may have
    // widened a column for its texts. With the scroll bars off, the sums must cover every row and
    // column.
    for (int c = 0; c < t.colonne; ++c) larghezza += g->colWidth(c);
    for (int r = 0; r < t.righe; ++r) altezza += g->rowHeight(r);
    const int bordo = 2 * g->frameWidth();
    g->setFixedSize(larghezza + bordo, altezza + bordo);
    g->setRedraw(true);
}

void Ricerca2::disponi() {
    if (auto* s = CorniceDi(this)) {
        s->move(0, 0);
        s->adjustSize();
    }
}

void Ricerca2::SegnaIsocroni() {
    // The qn:: is needed: without it the name would find this method, which takes no arguments.
    qn::SegnaIsocroni(tabella_, static_cast<int>(numeri_.size()));
    VisualizzaTutto();
}

// Puts the numbers on the clipboard as text and also returns that text, so "gioca" can pass it on
// without reading the clipboard back.
QString Ricerca2::PrelevaElementi() {
    const QString testo = qs(qn::TestoElementiSerie(numeri_));
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(testo);
    return testo;
}

void Ricerca2::Toolbar1_ButtonClick(const QString& chiave) {
    if (chiave == QLatin1String("gioca")) {
        // The numbers go to the clipboard, and from there onto the Lotto ticket.
        Ospite* p = principale();
        // The active window comes first if it can supply a series, even when it is not this one.
        // This window's own numbers are used when no window is active or the active one is of
        // another kind.
        if (QMdiSubWindow* s = p->area()->activeSubWindow())
            if (auto* f = dynamic_cast<FinestraConSerie*>(FinestraDi(s))) {
                GiocaTesto(p, f->PrelevaElementi());
                return;
            }
        GiocaTesto(p, PrelevaElementi());
    } else if (chiave == QLatin1String("salva")) {
        principale()->SalvaS(this);
    } else if (chiave == QLatin1String("chiudi")) {
        chiudiFinestra();
    } else if (chiave == QLatin1String("copia")) {
        if (ChiediSiNo(this, QStringLiteral("Copiare elementi negli appunti ?"), QMessageBox::NoIcon)) PrelevaElementi();
    } else if (chiave == QLatin1String("pen")) {
        SegnaIsocroni();
    } else if (chiave == QLatin1String("aggiorna")) {
        // The window steps out of sight while it computes again, after what is waiting
        // (a repaint, a click) has been handled, and comes back where it was at the run's end.
        QPointer<Ricerca2> io(this);
        // Hiding the frame keeps its place. The base class shows it again after a success, a
        // failure, a stop or a refused start, so nothing here has to restore it.
        if (QMdiSubWindow* s = CorniceDi(this)) s->hide();
        QCoreApplication::processEvents();
        // The events just handled may have closed and destroyed this window; io is then null and
        // no member may be touched.
        if (io) AggiornaSerie();
    } else if (chiave == QLatin1String("help")) {
        ApriGuidaFinestra(this);
    }
}

}  // namespace qnui
