/*
 * Shows the saved system files of one folder in a list and lets the user open or delete them. A
 * single window class serves three archives, each described by a static row holding its name,
 * title, file extension, menu entry and opening function. A change of folder, a deletion or the
 * window becoming active leads to a fresh reading of the folder, which rebuilds the list and the
 * state of the buttons. A chosen file goes through the row's function, either to a new builder in
 * a slot or to the one Lotto builder. The address of the row tells the archives apart.
 */
#include "ui/systems/SistemiSalvati.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "ui/services/ListaCartelle.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

constexpr int LarghezzaGestione = 7200, AltezzaGestione = 2400;

// Calls `azione` on every double click of the left button on the object it watches.
class DoppioClic : public QObject {
public:
    // The parent owns the filter, so it goes when its parent does. The caller still has to install
    // it, and on the widget that receives the mouse events: for an item view that is the viewport,
    // not the view itself.
    DoppioClic(QObject* padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            azione_();
        // The event is passed on after the action, so the watched widget still handles the double
        // click itself.
        return QObject::eventFilter(oggetto, e);
    }

private:
    std::function<void()> azione_;
};

// A SuperEnalotto or 10eLotto system opened in a new builder of its own slot, captioned with the
// file's name, its conditions switched off. A file that fails to load is reported; the builder
// stays open in its slot with its caption, holding nothing of the file (a file is checked whole
// before any of it is taken).
void ApriSistemaOrtogonale(const MembroFinestra& m, Ospite* principale, const QString& cartella, const QString& nome) {
    // The lambda builds the window once the slot number k is known. A result of 0 counts as no
    // slot obtained, and ends in the same message as a slot whose window cannot be found.
    const int slot = SlotFinestre::Condivise()->ApriSistema(
        m.famiglia, principale->area(),
        [principale, &m](int k) -> QWidget* { return new SistemiOrtogonali(principale, m, k); });
    SistemiOrtogonali* s = slot ? SistemaDiSlot(m.famiglia, slot) : nullptr;
    if (!s) {
        MostraErrore(principale->finestra(), QStringLiteral("Errore nel caricamento sistema"));
        return;
    }
    s->setWindowTitle(nome);
    AdattaAlTesto(s);
    auto* sotto = CorniceDi(s);
    if (sotto) principale->area()->setActiveSubWindow(sotto);
    // Comes before the load, so that it cannot undo what the file sets.
    s->Command1_Click();
    if (!s->CaricaSistema(QDir(cartella).filePath(nome)))
        MostraErrore(principale->finestra(), QStringLiteral("Errore nel caricamento sistema"));
}

void ApriSistemaSuper(Ospite* principale, const QString& cartella, const QString& nome) {
    ApriSistemaOrtogonale(FinestraSuper(), principale, cartella, nome);
}

void ApriSistemaDieci(Ospite* principale, const QString& cartella, const QString& nome) {
    ApriSistemaOrtogonale(FinestraDieci(), principale, cartella, nome);
}

// A Lotto system goes to the one Lotto builder, which reports a file it cannot take.
void ApriSistemaLotto(Ospite* principale, const QString& cartella, const QString& nome) {
    CaricaSistemaLotto(principale, QDir(cartella).filePath(nome));
}

}  // namespace

// The static object gives the row one address for the whole run. Windows keep a pointer to it and
// are matched by that address, so a copy of the row would not be recognised as the same archive.
const RigaSistemiSalvati& RigaSistemiSuper() {
    static const RigaSistemiSalvati r{"Sistemi", "Archivio Sistemi Superenalotto", "sup", "mnuSupercaricaSistema",
                                      &ApriSistemaSuper};
    return r;
}

const RigaSistemiSalvati& RigaSistemiLotto() {
    static const RigaSistemiSalvati r{"ArchivioSistemiLotto", "Archivio Sistemi Lotto", "zqv", "mnuArchivioSistemiLotto",
                                      &ApriSistemaLotto};
    return r;
}

const RigaSistemiSalvati& RigaSistemi10eLotto() {
    static const RigaSistemiSalvati r{"ArchivioSistemi10eLotto", "Archivio Sistemi 10eLotto", "ten",
                                      "mnuDieciArchivioSistemi", &ApriSistemaDieci};
    return r;
}

// The row is kept by pointer and must outlive the window. The folder is set last, because that
// fills the list and touches the folder picker and the buttons, which must exist by then.
SistemiSalvati::SistemiSalvati(Ospite* principale, const RigaSistemiSalvati& riga)
    : FinestraFiglia(principale, QString::fromLatin1(riga.menu), QString()), riga_(&riga) {
    intitola(QString::fromLatin1(riga.nome), QString::fromLatin1(riga.titolo));

    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* gestione = new QGroupBox(QStringLiteral("Gestione Archivio :"), this);
    gestione->setObjectName(QStringLiteral("Frame1"));
    gestione_ = gestione;
    // The top of 0 is provisional: resizeEvent moves the frame below the list.
    Posa(gestione, 200, 0, LarghezzaGestione, AltezzaGestione);
    const std::array<std::pair<const char*, const char*>, 4> pulsanti = {{
        {"Svuota Archivio", "Elimina tutti i sistemi presenti in archivio"},
        {"Elimina Sistema", "Elimina il sistema selezionato"},
        {"Visualizza Sistema", "Richiama il sistema selezionato"},
        {"Chiudi", "Chiudi Finestra"},
    }};
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    // Two buttons to a row: i = 2 lands at 120, 960 and i = 3 at 2280, 960. The same i is what
    // Command1_Click switches on, so the order of the table and the cases there must change
    // together.
    for (int i = 0; i < 4; ++i) {
        auto* b = Pulsante(gestione, QString::fromLatin1(pulsanti[std::size_t(i)].first),
                           QString::fromLatin1(pulsanti[std::size_t(i)].second), 120 + 2160 * (i % 2),
                           360 + 600 * (i / 2), 2040, 480);
        Nomina(b, "Command1", i);
        b->setFont(verdana);
        Command1[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    }
    auto* cambia = Cornice(gestione, QStringLiteral("Cambia Cartella"), 4560, 240, 2520, 2040);
    Dir1 = new ListaCartelle(cambia);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Posa(Dir1, 120, 270, 2280, 1650);

    connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] { aggiornaPulsanti(); });
    // A double click anywhere on the list opens the selected system, also on the free
    // space below the names.
    ListView1->viewport()->installEventFilter(
        new DoppioClic(ListView1, [this] { Protetto(this, [this] { ListView1_DblClick(); }); }));
    connect(Dir1, &ListaCartelle::cartellaCambiata, this,
            [this](const QString& cartella) { Protetto(this, [&] { ImpostaCartella(cartella); }); });
    // The list is read again each time the window becomes the active one (as it opens, it
    // shows the list just read here).
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // The signal carries a null pointer when no subwindow is active any more, hence the first
        // test.
        if (s && qnui::FinestraDi(s) == this && !inApertura_) AggiornaArchivio();
    });

    resize(px(2 * 200 + LarghezzaGestione + 80), px(6600));
    ImpostaCartella(sessione().cartella());
}

void SistemiSalvati::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // The 2600 kept free is the gap of 200 plus the frame's height of 2400. At the opening height
    // of 6600 the list gets 4000 and the frame starts at 4200; in a window too low for both, the
    // list shrinks to nothing first.
    const int alto = std::max(0, height() - px(2600));
    ListView1->setGeometry(0, 0, width(), alto);
    gestione_->move(px(200), alto + px(200));
}

// Reads the disk at each call, so the result can differ from the names now in the list.
QStringList SistemiSalvati::file() const {
    QDir d(cartella_);
    d.setNameFilters({QStringLiteral("*.") + QString::fromLatin1(riga_->estensione)});
    // Files of this folder only, whatever the letter case of their names.
    d.setFilter(QDir::Files | QDir::Hidden);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

void SistemiSalvati::AggiornaArchivio() {
    ListView1->clear();
    const QIcon icona = IconaDelloStile(this, QStyle::SP_FileIcon);
    for (const QString& f : file()) ListView1->addItem(new QListWidgetItem(icona, f));
    // The rebuild has dropped the selection, so the two buttons that need one go off here.
    aggiornaPulsanti();
}

void SistemiSalvati::ImpostaCartella(const QString& cartella) {
    cartella_ = QDir(cartella).absolutePath();
    // Skipped when the picker already stands on this folder, as it may when the change came from
    // its own signal. Both sides are compared as text, which is why the path is made absolute
    // first.
    if (Dir1->cartella() != cartella_) Dir1->impostaCartella(cartella_);
    AggiornaArchivio();
}

// An empty string means no selection; a listed name cannot be empty, since it ends in the
// archive's extension.
QString SistemiSalvati::selezionato() const {
    const auto scelti = ListView1->selectedItems();
    return scelti.isEmpty() ? QString() : scelti.front()->text();
}

void SistemiSalvati::aggiornaPulsanti() {
    // "Svuota Archivio" stays on: on an empty folder it does nothing.
    const bool scelto = !selezionato().isEmpty();
    Command1[1]->setEnabled(scelto);
    Command1[2]->setEnabled(scelto);
}

void SistemiSalvati::Command1_Click(int indice) {
    // Copied before any question is asked: a refresh of the list would clear the selection.
    const QString nome = selezionato();
    switch (indice) {
        case 0: {
            // The files deleted are those read here, before the question; one added to the folder
            // while the question is open is left alone.
            const QStringList elenco = file();
            if (elenco.isEmpty()) return;
            if (!ChiediSiNo(this, QStringLiteral("Eliminare Tutti i Sistemi Presenti in Archivio ?"), QMessageBox::NoIcon))
                return;
            // A file that cannot be removed does not stop the loop. The failures are gathered and
            // reported in one message, after the list already shows what is left.
            QStringList falliti;
            for (const QString& f : elenco)
                if (!QFile::remove(QDir(cartella_).filePath(f))) falliti << f;
            AggiornaArchivio();
            if (!falliti.isEmpty())
                MostraErrore(this, QStringLiteral("Impossibile eliminare:\n") + falliti.join(QLatin1Char('\n')));
            break;
        }
        case 1:
            if (nome.isEmpty()) return;
            if (!ChiediSiNo(this, QStringLiteral("Eliminare Sistema Nominato : ") + nome, QMessageBox::NoIcon)) return;
            if (!QFile::remove(QDir(cartella_).filePath(nome)))
                MostraErrore(this, QStringLiteral("Impossibile eliminare ") + nome);
            // Runs after a failure too, so a file that has meanwhile vanished from the folder also
            // leaves the list.
            AggiornaArchivio();
            break;
        case 2:
            if (nome.isEmpty()) return;
            if (!ChiediSiNo(this, QStringLiteral("Visualizzare Sistema Nominato : ") + nome, QMessageBox::NoIcon)) return;
            CaricaSistema(nome);
            break;
        case 3: chiudiFinestra(); break;
        default: break;
    }
}

// Opens at once, without the question that the button "Visualizza Sistema" asks.
void SistemiSalvati::ListView1_DblClick() {
    const QString nome = selezionato();
    if (!nome.isEmpty()) CaricaSistema(nome);
}

void SistemiSalvati::CaricaSistema(const QString& nome) {
    if (riga_->apri) riga_->apri(principale(), cartella_, nome);
}

void SistemiSalvati::Inserisci() {
    // The frame takes the size of a window without a layout only when told: without it
    // the window would open as a bare title bar.
    const QSize misura = size();
    // Held only around the insertion, which can itself activate the window; later activations must
    // find it off, or the list would no longer be read again.
    inApertura_ = true;
    inserisci();
    inApertura_ = false;
    if (auto* s = CorniceDi(this)) {
        s->resize(misura + AttornoAllaFinestra(this));
        s->move(0, 0);
    }
}

SistemiSalvati* ApriSistemiSalvati(Ospite* principale, const RigaSistemiSalvati& riga) {
    // A window of another row does not match, so the archives can be open side by side.
    return FinestraFiglia::MostraUnica<SistemiSalvati>(
        principale, [&](const SistemiSalvati& f) { return &f.Riga() == &riga; }, [&] {
            auto* f = new SistemiSalvati(principale, riga);
            f->Inserisci();
            return f;
        });
}

// The name must match a row's own name exactly, letter case included: "Sistemi" opens the
// SuperEnalotto archive, while an unknown name opens nothing and gives null.
SistemiSalvati* ApriSistemiSalvatiPerNome(Ospite* principale, const QString& nome) {
    for (const RigaSistemiSalvati* r : {&RigaSistemiSuper(), &RigaSistemiLotto(), &RigaSistemi10eLotto()})
        if (nome == QLatin1String(r->nome)) return ApriSistemiSalvati(principale, *r);
    return nullptr;
}

}  // namespace qnui
