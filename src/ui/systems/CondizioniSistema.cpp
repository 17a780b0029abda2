/*
 * Implements the dialogs in which the user sets one condition of a system: a pick-list window, a
 * groups window and a sum window on a common base. A Riempi call loads the window's current
 * settings, the user edits them in the widgets, and the widgets themselves hold the choice until
 * it is read back through getters such as Scelti, Gruppi or Minimo. "OK" calls the owner's save
 * method that the Forme table gives for the window's kind and then closes; "Annulla" closes
 * without calling it. In the groups window, List3 and the three Gruppo1 lists must keep the same
 * length and order.
 */
#include "ui/systems/CondizioniSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

QStringList Testi(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v) l << qs(s);
    return l;
}

// What each kind of condition window brings, in the order of TipoCondizione.
struct Forma {
    // A pointer to a member function without arguments: the choice is not passed along, so the
    // window must still hold it when this is called.
    void (SistemiOrtogonali::*salva)();  // "OK" hands the choice over with this
    // The list windows: the name of "Annulla", the size in twips (with the frame when
    // `conCornice`, else the room inside), and whether the offered list opens on its first
    // value (so "Aggiungi" works at once) or with nothing selected (the forecast numbers).
    const char* nomeAnnulla = "Command3";
    int larghezza = 0, altezza = 0;
    bool conCornice = false;
    bool primaScelta = true;
};

// Indexed by the numeric value of TipoCondizione, so a new kind needs its row at the matching
// position. The last two rows give only the save method, because the sum and groups windows set
// their own size and button name.
const Forma Forme[] = {
    {&SistemiOrtogonali::SalvaPresenze, "Command5", 4050, 3465, false, false},
    {&SistemiOrtogonali::SalvaPariDispari, "Command3", 4150, 4000, true, true},
    {&SistemiOrtogonali::SalvaConsecutivi, "Command3", 4150, 4000, true, true},
    {&SistemiOrtogonali::SalvaSomma},
    {&SistemiOrtogonali::SalvaGruppi},
};

// There is no range check: tipo must have a row in Forme.
const Forma& FormaDi(TipoCondizione tipo) { return Forme[std::size_t(tipo)]; }

}  // namespace

// Copies the picked text from one list to the other; the source keeps its item. The result is true
// only when an item was added, which FiltroGruppi uses to decide whether the score choices need
// rebuilding.
bool AggiungiVoce(QWidget* finestra, QListWidget* da, QListWidget* a) {
    QListWidgetItem* scelta = da->currentItem();
    // A list can have a current item that is not selected, so both are tested; otherwise an entry
    // the user does not see highlighted could be added.
    if (!scelta || !scelta->isSelected()) return false;
    const QString t = scelta->text();
    for (int i = 0; i < a->count(); ++i) {
        // The selection walks along with the comparison, so when a duplicate is found it is the
        // highlighted row while the message is shown.
        a->setCurrentRow(i);
        if (a->item(i)->text() == t) {
            MostraMessaggio(finestra, QStringLiteral("La voce selezionata è gia presente"), QMessageBox::Warning);
            return false;
        }
    }
    a->addItem(t);
    return true;
}

namespace {

// Takes the picked item out of `lista` and leaves nothing picked, so that a second press
// of the same button finds nothing to take. False when no item was picked.
bool TogliScelta(QListWidget* lista) {
    QListWidgetItem* v = lista->currentItem();
    if (!v || !v->isSelected()) return false;
    // takeItem removes the item from the list and gives up its ownership, so it has to be deleted
    // here.
    delete lista->takeItem(lista->row(v));
    // After a removal Qt may make a neighbouring item current; clearing the selection model drops
    // both the current item and the selection.
    lista->selectionModel()->clear();
    return true;
}

}  // namespace

// ---- base -----------------------------------------------------------------------------------

FinestraCondizione::FinestraCondizione(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      sistema_(sistema), tipo_(riga.tipo) {
    setObjectName(QString::fromLatin1(riga.nome));
    setWindowTitle(QString::fromUtf8(riga.titolo));
    // While the dialog is open the application's other windows take no input, so the system cannot
    // be edited underneath it.
    setWindowModality(Qt::ApplicationModal);
    // Centred over the main window, its frame whole on the screen every time it opens.
    const QPointer<QWidget> sopra = padre ? padre->window() : nullptr;
    // The parent's window is captured as a QPointer because the position is worked out later, when
    // that window may no longer exist. Without one, the primary screen's available area is used
    // for centring.
    PosaNelloSchermo(this, [sopra](const QSize& conCornice) {
        QRect sotto;
        if (sopra) sotto = RettangoloConCornice(sopra);
        else if (const QScreen* s = QGuiApplication::primaryScreen()) sotto = s->availableGeometry();
        return sotto.center() - QPoint(conCornice.width() / 2, conCornice.height() / 2);
    });
}

// Creates the controls the condition windows share; positions are in twips and differ by window. A
// derived constructor must call it before anything uses Check1, Command4 or Annulla.
void FinestraCondizione::posaComandi(int altoAttiva, int altoPulsanti, int sinistraOk, int sinistraAnnulla,
                                     const char* nomeAnnulla) {
    Check1 = new QCheckBox(QStringLiteral("Attiva"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Posa(Check1, 120, altoAttiva, 1200, 300);
    Command4 = Nomina(Pulsante(this, QStringLiteral("OK"), sinistraOk, altoPulsanti, 1095, 375), "Command4");
    // Buttons in a QDialog are auto-default, so Enter could press one; turning this off leaves
    // "OK" to a deliberate click.
    Command4->setAutoDefault(false);
    // "Annulla" is item 0 of a one-button array.
    Annulla = Nomina(Pulsante(this, QStringLiteral("Annulla"), sinistraAnnulla, altoPulsanti, 1095, 375), nomeAnnulla, 0);
    Annulla->setAutoDefault(false);
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command4_Click(); }); });
    connect(Annulla, &QPushButton::clicked, this, &QDialog::close);
}

void FinestraCondizione::Mostra() {
    AdattaAlTesto(this);
    show();
    raise();
    activateWindow();
}

// The save comes before close() because the owner reads the choice from the window's controls.
// Without an owner the window just closes.
void FinestraCondizione::Command4_Click() {
    if (sistema_) (sistema_->*FormaDi(tipo_).salva)();
    close();
}

// ---- list window ---------------------------------------------------------------------------

FiltroLista::FiltroLista(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre)
    : FinestraCondizione(sistema, riga, padre) {
    const Forma& forma = FormaDi(riga.tipo);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Posa(frame, 60, 0, 3960, 2640);
    List1 = Nomina(new QListWidget(frame), "List1");
    Posa(List1, 120, 180, 1335, 2340);
    List2 = Nomina(new QListWidget(frame), "List2");
    Posa(List2, 2505, 180, 1335, 2340);
    const std::pair<int, const char*> pulsanti[] = {{3, "Aggiungi"}, {2, "Elimina"}, {1, "Svuota Lista"}};
    // The buttons stand at y 480, 1080 and 1680 from top to bottom, but their indices run 3, 2, 1.
    // Command1 is filled by that index, which leaves element 0 null.
    for (int i = 0; i < 3; ++i) {
        auto* b = Nomina(Pulsante(frame, QString::fromLatin1(pulsanti[i].second), 1530, 480 + 600 * i, 900, 375), "Command1",
                         pulsanti[i].first);
        b->setAutoDefault(false);
        Command1[static_cast<std::size_t>(pulsanti[i].first)] = b;
        // Copied into a local so that the click handler keeps its own value after the loop has
        // moved on.
        const int indice = pulsanti[i].first;
        connect(b, &QPushButton::clicked, this, [this, indice] { Protetto(this, [&] { Command1_Click(indice); }); });
    }
    posaComandi(2760, 3000, 1620, 2880, forma.nomeAnnulla);
    if (forma.conCornice) FissaConLaCornice(this, forma.larghezza, forma.altezza);
    else setFixedSize(px(forma.larghezza), px(forma.altezza));
}

// Both lists are emptied before filling, so the window can be reused without entries piling up
// from an earlier opening.
void FiltroLista::Riempi(const qn::AperturaLista& a) {
    List1->clear();
    List1->addItems(Testi(a.offerti));
    List2->clear();
    List2->addItems(Testi(a.scelti));
    Check1->setChecked(a.attiva);
    // Row -1 means no current item, in which case "Aggiungi" does nothing until the user picks
    // one.
    if (FormaDi(tipo_).primaScelta && List1->count() > 0) List1->setCurrentRow(0);
    else List1->setCurrentRow(-1);
}

// The texts come back in the order in which they were added, not sorted.
QStringList FiltroLista::Scelti() const {
    QStringList l;
    for (int i = 0; i < List2->count(); ++i) l << List2->item(i)->text();
    return l;
}

bool FiltroLista::Attiva() const { return Check1->isChecked(); }

// The numbers are the button indices set in the constructor: 1 empties the chosen list, 2 removes
// the picked entry, 3 adds the one picked in List1.
void FiltroLista::Command1_Click(int indice) {
    switch (indice) {
        case 1: List2->clear(); break;
        case 2:
            TogliScelta(List2);
            break;
        case 3: AggiungiVoce(this, List1, List2); break;
        default: break;
    }
}

// ---- groups window -------------------------------------------------------------------------

FiltroGruppi::FiltroGruppi(SistemiOrtogonali* sistema, const RigaCondizione& riga, int punteggioMassimo, QWidget* padre)
    : FinestraCondizione(sistema, riga, padre), titolo_(QString::fromUtf8(riga.titolo)), punteggioMassimo_(punteggioMassimo) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Posa(frame, 60, 0, 7305, 3060);
    List1 = Nomina(new QListWidget(frame), "List1");
    Posa(List1, 120, 180, 1215, 2760);
    List2 = Nomina(new QListWidget(frame), "List2");
    Posa(List2, 2460, 180, 1215, 2760);
    const std::pair<int, const char*> pulsanti[] = {{3, "Aggiungi"}, {2, "Elimina"}, {1, "Svuota Lista"}};
    for (int i = 0; i < 3; ++i) {
        auto* b = Nomina(Pulsante(frame, QString::fromLatin1(pulsanti[i].second), 1410, 480 + 600 * i, 975, 375), "Command1",
                         pulsanti[i].first);
        b->setAutoDefault(false);
        Command1[static_cast<std::size_t>(pulsanti[i].first)] = b;
        const int indice = pulsanti[i].first;
        connect(b, &QPushButton::clicked, this, [this, indice] { Protetto(this, [&] { Command1_Click(indice); }); });
    }
    auto* punteggio = Cornice(frame, QStringLiteral("Punteggio:"), 3780, 180, 1560, 1380);
    punteggio->setObjectName(QStringLiteral("Frame2"));
    auto* min = Etichetta(punteggio, QStringLiteral("Min"), 120, 300, 615, 255);
    min->setObjectName(QStringLiteral("Label1"));
    auto* max = Etichetta(punteggio, QStringLiteral("Max"), 825, 300, 615, 255);
    max->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(punteggio);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Posa(Combo1, 120, 600, 615, 315);
    Combo2 = new QComboBox(punteggio);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Posa(Combo2, 825, 600, 615, 315);
    Command2 = Nomina(Pulsante(frame, QStringLiteral("Inserisci Gruppo"), 3780, 1680, 1560, 375), "Command2");
    Command2->setAutoDefault(false);
    List3 = Nomina(new QListWidget(frame), "List3");
    Posa(List3, 5460, 180, 1725, 2280);
    Command5 = Nomina(Pulsante(frame, QStringLiteral("Elimina  Gruppo"), 5460, 2565, 1725, 375), "Command5");
    Command5->setAutoDefault(false);
    // The store of the groups made: three hidden lists whose item i belongs to List3's item i.
    for (int i = 0; i < 3; ++i) {
        // Element 0 holds the members' text, 1 the minimum score and 2 the maximum. They are combo
        // boxes used purely as string storage and are never shown.
        Gruppo1[std::size_t(i)] = Nomina(new QComboBox(this), "Gruppo1", i);
        Gruppo1[std::size_t(i)]->hide();
    }
    posaComandi(3180, 3360, 4980, 6210, "Command3");
    setFixedSize(px(7425), px(3840));

    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command2_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command5_Click(); }); });
    connect(List3, &QListWidget::itemClicked, this, [this] { Protetto(this, [this] { List3_Click(); }); });
}

// Loads the groups already made and the offered numbers. The group being composed starts empty,
// and so do the score choices, which are filled once a number is added to List2.
void FiltroGruppi::Riempi(const qn::AperturaGruppi& a, int slot) {
    List1->clear();
    List2->clear();
    List3->clear();
    Combo1->clear();
    Combo2->clear();
    for (QComboBox* g : Gruppo1) g->clear();
    for (std::size_t g = 0; g < a.gruppi.size(); ++g) {
        List3->addItem(QStringLiteral("Gruppo_") + QString::number(g + 1));
        Gruppo1[0]->addItem(qs(a.gruppi[g].testo));
        Gruppo1[1]->addItem(QString::number(a.gruppi[g].minimo));
        Gruppo1[2]->addItem(QString::number(a.gruppi[g].massimo));
    }
    List1->addItems(Testi(a.offerti));
    Check1->setChecked(a.attiva);
    // Built from the stored title rather than the current one, so that the slot number is
    // replaced, not appended again at each opening.
    setWindowTitle(titolo_ + QStringLiteral("  ") + QString::number(slot));
}

// Rebuilds the groups from the stores, taking List3's row count as the number of groups; row i of
// each store gives one field. The scores are kept as text and turned back into integers here.
std::vector<qn::GruppoCondizione> FiltroGruppi::Gruppi() const {
    std::vector<qn::GruppoCondizione> g;
    for (int i = 0; i < List3->count(); ++i)
        g.push_back({u8(Gruppo1[0]->itemText(i)), static_cast<int>(qn::ValoreNumerico(u8(Gruppo1[1]->itemText(i)))),
                     static_cast<int>(qn::ValoreNumerico(u8(Gruppo1[2]->itemText(i))))});
    return g;
}

bool FiltroGruppi::Attiva() const { return Check1->isChecked(); }

// Returns one whole store as text; k must be 0, 1 or 2, with the meaning given in the constructor.
QStringList FiltroGruppi::Gruppo(int k) const {
    QStringList l;
    for (int i = 0; i < Gruppo1[std::size_t(k)]->count(); ++i) l << Gruppo1[std::size_t(k)]->itemText(i);
    return l;
}

// Must follow each change in the number of members, since that number bounds the scores. Both
// choices return to 0, so a score picked earlier is lost.
void FiltroGruppi::aggiornaPunteggi() {
    Combo1->clear();
    Combo2->clear();
    // A group cannot score more than it has members, nor more than punteggioMassimo_. With a
    // maximum of 5, three members offer 0 to 3 and eight members offer 0 to 5.
    const int fino = std::min(punteggioMassimo_, List2->count());
    for (int i = 0; i <= fino; ++i) {
        Combo1->addItem(QString::number(i));
        Combo2->addItem(QString::number(i));
    }
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

void FiltroGruppi::Command1_Click(int indice) {
    switch (indice) {
        case 1:
            List2->clear();
            Combo1->clear();
            Combo2->clear();
            break;
        case 2:
            if (TogliScelta(List2)) {
                Combo1->clear();
                Combo2->clear();
                // When the last member is removed the choices stay empty, as no score applies to
                // an empty group.
                if (List2->count() > 0) aggiornaPunteggi();
            }
            break;
        case 3:
            if (AggiungiVoce(this, List1, List2)) aggiornaPunteggi();
            break;
        default: break;
    }
}

// Turns the composed members and the two scores into a stored group. The checks run before
// anything is written, so a refused group leaves the lists and the stores as they were.
void FiltroGruppi::Command2_Click() {
    if (List2->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Inserire un Gruppo"), QMessageBox::Information);
        return;
    }
    const int lo = static_cast<int>(qn::ValoreNumerico(u8(Combo1->currentText())));
    const int hi = static_cast<int>(qn::ValoreNumerico(u8(Combo2->currentText())));
    // 0 and 0 is what aggiornaPunteggi presets, so it counts as no choice made. A minimum of 0
    // with a maximum of 2 is accepted, and so are equal scores such as 2 and 2.
    if (lo == 0 && hi == 0) {
        MostraMessaggio(this, QStringLiteral("Selezionare Punteggio: Min e Max"), QMessageBox::Information);
        return;
    }
    if (hi < lo) {
        MostraMessaggio(this, QStringLiteral("Attenzione il Punteggio Min è superiore al Max"), QMessageBox::Information);
        return;
    }
    // The limit comes from the constant, but the figure in the message is plain text and does not
    // change with it.
    if (List3->count() >= qn::MassimoGruppi) {
        MostraMessaggio(this, QStringLiteral("Inserire al massimo 100 gruppi"), QMessageBox::Information);
        return;
    }
    QString testo;
    // Each member is preceded by a dash, the first included: 5, 12 and 33 become "-5-12-33".
    for (int i = 0; i < List2->count(); ++i) testo += QLatin1Char('-') + List2->item(i)->text();
    // The three stores and List3 each gain one item at the end, which keeps their rows matched.
    Gruppo1[0]->addItem(testo);
    Gruppo1[1]->addItem(Combo1->currentText());
    Gruppo1[2]->addItem(Combo2->currentText());
    List3->addItem(QStringLiteral("Gruppo_") + QString::number(List3->count() + 1));
    // Only the members are cleared. The old score choices may remain, but the empty-list check
    // above blocks another insert until a new member rebuilds them.
    List2->clear();
}

void FiltroGruppi::Command5_Click() {
    QListWidgetItem* v = List3->currentItem();
    if (!v || !v->isSelected()) return;
    // The row is read before anything is removed, since it is the only link between the group
    // shown and its stored data; the labels are not renumbered after a deletion.
    const int i = List3->row(v);
    for (QComboBox* g : Gruppo1) g->removeItem(i);
    TogliScelta(List3);
}

// Shows the clicked group's stored data, for example "Gruppo_1----> Punti 1 - 2   -5-12-33" for a
// minimum of 1, a maximum of 2 and three members.
void FiltroGruppi::List3_Click() {
    QListWidgetItem* v = List3->currentItem();
    if (!v) return;
    const int i = List3->row(v);
    MostraMessaggio(this, v->text() + QStringLiteral("----> Punti ") + Gruppo1[1]->itemText(i) + QStringLiteral(" - ") +
                              Gruppo1[2]->itemText(i) + QStringLiteral("   ") + Gruppo1[0]->itemText(i));
}

// ---- sum window -----------------------------------------------------------------------------

FiltroSomma::FiltroSomma(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre)
    : FinestraCondizione(sistema, riga, padre) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Posa(frame, 60, 0, 3600, 2520);
    // Builds one framed scroll bar with its value label. The pointers are passed by reference, so
    // each call sets the members named in its arguments.
    auto barra = [&](const char* titolo, const char* nomeFrame, int alto, QScrollBar*& b, QLabel*& l, const char* nb,
                     const char* nl) {
        auto* f = Cornice(frame, QString::fromLatin1(titolo), 120, alto, 3360, 1080);
        f->setObjectName(QString::fromLatin1(nomeFrame));
        b = new QScrollBar(Qt::Horizontal, f);
        b->setObjectName(QString::fromLatin1(nb));
        Posa(b, 120, 480, 2400, 300);
        l = new QLabel(f);
        l->setObjectName(QString::fromLatin1(nl));
        l->setAlignment(Qt::AlignCenter);
        Posa(l, 2580, 450, 660, 360);
        // The handler outlives this call, so it captures a copy of the label pointer instead of
        // the reference parameter.
        QLabel* etichetta = l;
        connect(b, &QScrollBar::valueChanged, this, [etichetta](int v) { etichetta->setText(QString::number(v)); });
    };
    barra("Minimo:", "Frame2", 180, HScroll1, Label1, "HScroll1", "Label1");
    barra("Massimo:", "Frame3", 1320, HScroll2, Label2, "HScroll2", "Label2");
    posaComandi(2640, 2940, 1260, 2505, "Command3");
    setFixedSize(px(3720), px(3465));
}

void FiltroSomma::Riempi(const qn::AperturaSomma& a) {
    for (QScrollBar* b : {HScroll1, HScroll2}) {
        // The range must be set before the values, because a scroll bar forces its value into the
        // current range and would cut off one outside the old limits.
        b->setRange(a.limiteMinimo, a.limiteMassimo);
        b->setPageStep(10);
    }
    HScroll2->setValue(a.massimo);
    HScroll1->setValue(a.minimo);
    // valueChanged is not sent when a bar already stands at the new value, so the labels are
    // written directly; otherwise they could stay blank on first opening.
    Label1->setText(QString::number(HScroll1->value()));
    Label2->setText(QString::number(HScroll2->value()));
    Check1->setChecked(a.attiva);
}

int FiltroSomma::Minimo() const { return HScroll1->value(); }
int FiltroSomma::Massimo() const { return HScroll2->value(); }
bool FiltroSomma::Attiva() const { return Check1->isChecked(); }

// The order of the limits matters only while the condition is ticked: 91 to 90 is then refused and
// the window stays open for correction, while 90 to 90 passes. An unticked condition is handed
// over with whatever values the bars show.
void FiltroSomma::Command4_Click() {
    if (Check1->isChecked() && HScroll2->value() < HScroll1->value()) {
        MostraMessaggio(this, QStringLiteral("Attenzione: il valore minimo supera il valore massimo"), QMessageBox::Warning);
        return;
    }
    FinestraCondizione::Command4_Click();
}

}  // namespace qnui
