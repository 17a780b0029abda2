/*
 * Lets a player mark the numbers or the counts a Lotto condition asks for and hands the choice to
 * the Condizionati window that opened the dialog. In the number dialog the green cell colours are
 * themselves the choice, read back on "Ok"; the count dialogs keep flags beside their buttons and
 * repaint a button after its flag changes. An accepted choice goes out through one of the Carica
 * calls, while "Annulla" only rejects. The count dialogs also keep their marks in a memory object,
 * so marks can outlive the dialog and come back when it is opened again.
 */
#include "ui/systems/FiltriCondizioni.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "ui/app/FinestreProprie.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"

namespace qnui {

// Call this once the children exist, since the size comes from their bounding rectangle after the
// text fitting. It only widens or heightens the dialog, leaving 120 twips past the outermost
// child. QRect::right() is the last pixel inside, hence the + 1: a child at x 10 and 50 wide has
// right() 59 and ends at 60.
void AdattaDialogo(QDialog* dialogo) {
    AdattaAlTesto(dialogo);
    const QRect usato = dialogo->childrenRect();
    dialogo->setFixedSize(std::max(dialogo->width(), usato.right() + 1 + px(120)),
                          std::max(dialogo->height(), usato.bottom() + 1 + px(120)));
}

// The dialog deletes itself when closed, so it must be created with new, and the caller must not
// touch it after closing. show() returns at once, which is why results travel through the OK
// handlers and not through a return value.
void MostraSopraLaPrincipale(QDialog* dialogo, QWidget* principale) {
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    SopraLaPrincipaleDisabilitata(dialogo, principale);
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void MostraFiltro(QDialog* dialogo, QWidget* principale) {
    const QPointer<QWidget> sotto = principale ? principale->window() : nullptr;
    // Centres the framed width on the screen that holds the main window: with an area starting at
    // x 1920 and 1920 wide, a 520 pixel frame lands at 1920 + 700 = 2620. The guarded pointer
    // covers a main window destroyed before this runs; the primary screen then serves, as it does
    // for a null window.
    PosaNelloSchermo(dialogo, [sotto](const QSize& conCornice) {
        const QScreen* schermo = sotto ? sotto->screen() : QGuiApplication::primaryScreen();
        if (!schermo) return QPoint();
        const QRect area = schermo->availableGeometry();
        return QPoint(area.x() + (area.width() - conCornice.width()) / 2, area.y() + px(1500));
    });
    MostraSopraLaPrincipale(dialogo, principale);
}

// ---- "Presenze" ----

FiltroPresenze::FiltroPresenze(Condizionati* finestra, const std::vector<uint8_t>& elementi,
                               const qn::CondizioniLotto& condizioni)
    : QDialog(nullptr), finestra_(finestra), elementi_(elementi) {
    setObjectName(QStringLiteral("FiltroPresenze"));
    setWindowTitle(QStringLiteral("Presenze"));

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setRedraw(false);
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setFixedRows(0);
    // Column 0 holds the heading, so element i sits in column i + 1; the click handler and Scelti
    // rely on this shift.
    MSFlexGrid1->setCols(int(elementi_.size()) + 1);
    MSFlexGrid1->setFixedCols(1);
    // A choice is a colour: no selection or current cell may hide it.
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setRowHeight(0, px(500));
    const QString intestazione = QStringLiteral("Elementi :");
    MSFlexGrid1->setTextMatrix(0, 0, intestazione);
    MSFlexGrid1->setColWidth(0, MSFlexGrid1->fontMetrics().horizontalAdvance(intestazione) + px(200));
    MSFlexGrid1->setCellBackColor(0, 0, MSFlexGrid1->palette().color(QPalette::Button));
    const auto presenze = condizioni.Presenze();
    for (std::size_t c = 1; c <= elementi_.size(); ++c) {
        const int n = elementi_[c - 1];
        MSFlexGrid1->setColWidth(int(c), px(500));
        MSFlexGrid1->setColAlignment(int(c), Qt::AlignCenter);
        MSFlexGrid1->setTextMatrix(0, int(c), QString::number(n));
        const bool verde = std::find(presenze.begin(), presenze.end(), uint8_t(n)) != presenze.end();
        MSFlexGrid1->setCellBackColor(0, int(c), verde ? Colori::Verde : QColor(Qt::white));
    }
    MSFlexGrid1->setRedraw(true);

    // As wide as the numbers need, up to a screenful of them; the grid scrolls beyond.
    int serve = 2 * MSFlexGrid1->frameWidth();
    for (int c = 0; c < MSFlexGrid1->cols(); ++c) serve += MSFlexGrid1->colWidth(c);
    // The lower bound keeps room for the buttons, as "Attiva" ends at 2640 + 1335 = 3975 twips.
    // Each number takes 500 twips, so 24 of them fill the 12000 limit before the heading is
    // counted, and the grid has to scroll.
    const int larghezza = std::clamp(serve + px(100), px(4200), px(12000));
    setFixedSize(larghezza, px(1800));
    MSFlexGrid1->setGeometry(px(10), px(50), larghezza - px(100), px(800));

    Command2 = Pulsante(this, QStringLiteral("Annulla"), 120, 1080, 1095, 492);
    Command1 = Pulsante(this, QStringLiteral("Ok"), 1320, 1080, 1095, 492);
    Check1 = new QCheckBox(QStringLiteral("Attiva"), this);
    Posa(Check1, 2640, 1080, 1335, 492);
    Check1->setChecked(condizioni.PresenzeAttive);
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    Nomina(Command2, "Command2", 0);
    Nomina(Command1, "Command1");
    Nomina(Check1, "Check1");

    AdattaDialogo(this);
    // The grid keeps to the dialog's width, 100 twips short of it, once the texts have
    // made the dialog wider.
    MSFlexGrid1->resize(width() - px(100), MSFlexGrid1->height());

    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int c) { MSFlexGrid1_Click(r, c); });
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// The row is ignored because there is only one. A click on the heading, column 0, is taken as
// column 1 and toggles the first number; with no elements that column does not exist, hence the
// early return.
void FiltroPresenze::MSFlexGrid1_Click(int, int colonna) {
    if (elementi_.empty()) return;
    const int c = std::max(colonna, 1);
    MSFlexGrid1->setRedraw(false);
    const bool verde = MSFlexGrid1->cellBackColor(0, c) == Colori::Verde;
    MSFlexGrid1->setCellBackColor(0, c, verde ? QColor(Qt::white) : Colori::Verde);
    MSFlexGrid1->setRedraw(true);
}

// Compares with the exact green used when painting, so any other colour counts as not chosen. The
// result follows the order of elementi_, not the order of the clicks.
std::vector<uint8_t> FiltroPresenze::Scelti() const {
    std::vector<uint8_t> scelti;
    for (std::size_t c = 1; c <= elementi_.size(); ++c)
        if (MSFlexGrid1->cellBackColor(0, int(c)) == Colori::Verde) scelti.push_back(elementi_[c - 1]);
    return scelti;
}

void FiltroPresenze::Command1_Click() {
    const auto scelti = Scelti();
    // An active condition needs at least one number. Otherwise "Attiva" is cleared and the dialog
    // stays open with nothing handed over; a second "Ok" then passes the empty, inactive choice
    // and closes.
    if (scelti.empty() && Check1->isChecked()) {
        Check1->setChecked(false);
        MostraMessaggio(this, QStringLiteral("Selezionare Preferenze"), QMessageBox::Warning);
        return;
    }
    if (finestra_) finestra_->CaricaPresenze(Check1->isChecked(), scelti);
    accept();
}

// ---- counts 0 to 5 ----

FiltroConteggi::FiltroConteggi(Condizionati* finestra, const QString& titolo, std::initializer_list<Riga> righe,
                               int altoPulsanti, int sinistraAttiva, int altoAttiva, const char* messaggio)
    : QDialog(nullptr), finestra_(finestra), righe_(int(righe.size())), messaggio_(messaggio) {
    setWindowTitle(titolo);
    int r = 0;
    for (const Riga& riga : righe) {
        auto* cornice = Cornice(this, QString::fromLatin1(riga.titolo), 120, riga.alto, 3492, 732);
        for (int k = 0; k < qn::ConteggiCondizione; ++k) {
            // A reference to the array slot, so the assignment below stores the button where
            // colora later finds it.
            QPushButton*& b = Conteggi[std::size_t(r)][std::size_t(k)];
            b = Pulsante(cornice, QString::number(k), 360 + 480 * k, 240, 372, 372);
            // The rows' arrays are Command1, Command2.
            Nomina(b, r == 0 ? "Command1" : "Command2", k);
            b->setAutoFillBackground(true);
            // r and k are captured by value, because both change as the loops go on and each
            // button must keep its own pair.
            connect(b, &QPushButton::clicked, this, [this, r, k] { Clic(r, k); });
        }
        ++r;
    }
    Check1 = new QCheckBox(QStringLiteral("Attiva"), this);
    Posa(Check1, sinistraAttiva, altoAttiva, 1095, 372);
    Command3 = Pulsante(this, QStringLiteral("Annulla"), 120, altoPulsanti, 852, 492);
    Command4 = Pulsante(this, QStringLiteral("OK"), 1080, altoPulsanti, 852, 492);
    Nomina(Check1, "Check1");
    Nomina(Command3, "Command3", 0);
    Nomina(Command4, "Command4");
    setFixedSize(px(3800), px(altoPulsanti + 492 + 240));
    AdattaDialogo(this);

    // The click arrives after construction has finished, so Ricorda and PrendiInCarico reach the
    // derived dialog's versions.
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command4_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

// Paints from the stored flag, so change the flag first. An unmarked button goes back to the
// dialog's own button colour.
void FiltroConteggi::colora(int riga, int k) {
    QPushButton* b = Conteggi[std::size_t(riga)][std::size_t(k)];
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Scelto(riga, k) ? Colori::Rosso : palette().color(QPalette::Button));
    b->setPalette(p);
}

// Only adds marks, never clears them, so successive calls build a union: counts 1 and 2 followed
// by 2 and 3 leave 1, 2 and 3 red. The buttons must already exist.
void FiltroConteggi::Segna(int riga, const qn::TabellaConteggi& tabella) {
    for (int k = 0; k < qn::ConteggiCondizione; ++k)
        if (tabella[std::size_t(k)]) {
            scelti_[std::size_t(riga)][std::size_t(k)] = true;
            colora(riga, k);
        }
}

void FiltroConteggi::Clic(int riga, int k) {
    bool& s = scelti_[std::size_t(riga)][std::size_t(k)];
    s = !s;
    colora(riga, k);
}

void FiltroConteggi::Command4_Click() {
    // Runs before the check, so the marks are remembered even when the warning keeps the dialog
    // open; "Annulla" does not pass here and leaves the memory as it was.
    Ricorda();
    bool alcuno = false;
    // The rows are judged together: one mark under PARI is enough, even with DISPARI empty.
    for (int r = 0; r < righe_; ++r)
        for (bool s : scelti_[std::size_t(r)]) alcuno |= s;
    if (!alcuno && Check1->isChecked()) {
        Check1->setChecked(false);
        MostraMessaggio(this, QString::fromLatin1(messaggio_), QMessageBox::Warning);
        return;
    }
    // The PrendiInCarico overrides use finestra_ without testing it, so this guard has to stay in
    // front of them.
    if (finestra_) PrendiInCarico();
    accept();
}

FiltroPariDispari::FiltroPariDispari(Condizionati* finestra, const qn::CondizioniLotto& condizioni,
                                     qn::MemoriaCondizioniLotto& memoria)
    : FiltroConteggi(finestra, QStringLiteral("Pari/Dispari"), {{"PARI", 120}, {"DISPARI", 960}}, 1800, 2640, 1920,
                     "Selezionare Pari/Dispari"),
      memoria_(memoria) {
    setObjectName(QStringLiteral("FiltroPariDispari"));
    // Remembered marks and those of the current condition are merged, while "Attiva" comes from
    // the condition alone.
    Segna(0, memoria_.SceltaPari);
    Segna(1, memoria_.SceltaDispari);
    Check1->setChecked(condizioni.PariDispariAttivo);
    Segna(0, condizioni.TabellaPari);
    Segna(1, condizioni.TabellaDispari);
}

void FiltroPariDispari::Ricorda() {
    memoria_.SceltaPari = Scelte(0);
    memoria_.SceltaDispari = Scelte(1);
}

void FiltroPariDispari::PrendiInCarico() { finestra_->CaricaPariDispari(Check1->isChecked(), Scelte(0), Scelte(1)); }

FiltroConsecutivi::FiltroConsecutivi(Condizionati* finestra, const qn::CondizioniLotto& condizioni,
                                     qn::MemoriaCondizioniLotto& memoria)
    : FiltroConteggi(finestra, QStringLiteral("Consecutivi"), {{"CONSECUTIVI", 240}}, 1320, 2520, 1440,
                     "Selezionare Consecutivi"),
      memoria_(memoria) {
    setObjectName(QStringLiteral("FiltroConsecutivi"));
    Segna(0, memoria_.SceltaConsecutivi);
    Check1->setChecked(condizioni.ConsecutiviAttivo);
    Segna(0, condizioni.TabellaConsecutivi);
}

void FiltroConsecutivi::Ricorda() { memoria_.SceltaConsecutivi = Scelte(0); }

void FiltroConsecutivi::PrendiInCarico() { finestra_->CaricaConsecutivi(Check1->isChecked(), Scelte(0)); }

}  // namespace qnui
