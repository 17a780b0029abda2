/*
 * Shows the plays of the account file as a filtered grid with totals, and adds or deletes plays in
 * that file. Carica reads the file into voci_ and resets the filters; CalcolaEuro then fills the
 * grid, slotRighe_ and the totals from voci_, so changing year or month does not reload the file.
 * The window is either browsing or entering a play, as modoInserimento_ tells, and bloccaCampi
 * sets the fields to match. Saving and deleting write to the file first, then run Imposta and
 * Carica, so the grid is rebuilt from what the file holds.
 */
#include "ui/tools/Contabilita.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FiltroTasti.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Per eliminare i dati: col tasto sinistro del mouse selezionare dal listato la riga "
                          "corrispondente ") +
           QStringLiteral("al dato che si vuole eliminare. Successivamente cliccare sulla stessa col tasto destro del "
                          "mouse.");
}

const QString NonConformi = QStringLiteral("I dati non sono conformi");

// Works on a copy of the widget's palette and replaces two roles, the background and the text of
// entry fields, so its other colours stay as they were.
void Colori(QWidget* w, const QColor& sfondo, const QColor& testo) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Text, testo);
    w->setPalette(p);
}

}  // namespace

// Builds the widgets and their connections first and loads the account last, because Carica writes
// to the grid, the combos, the fields and the totals.
Contabilita::Contabilita(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuContabilitaS"), Descrizione()) {
    intitola(QStringLiteral("Contabilita"), QStringLiteral("Contabilità"));
    apriInAltoASinistra();
    aggiornaAllAttivazione(false);

    // Verdana throughout; the year box alone is in Arial (set below).
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // An item view receives mouse presses on its viewport, not on itself, so the filter has to sit
    // there for eventFilter to see the right button.
    MSFlexGrid1->viewport()->installEventFilter(this);
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this] { MSFlexGrid1_Click(); });

    QGroupBox* frame8 = Nomina(Cornice(this, QStringLiteral("Note :"), 120, 3600, 4800, 1335), "Frame8");
    Nota = new QPlainTextEdit(frame8);
    Nomina(Nota, "Text5", 5);
    Posa(Nota, 120, 280, 4560, 960);

    QGroupBox* frame4 = Nomina(Cornice(this, QStringLiteral("Inserimento"), 5040, 120, 2295, 4815), "Frame4");
    FrameInserimento[0] = Nomina(Cornice(frame4, QStringLiteral("Data (gg/mm/aaaa)"), 120, 360, 2055, 645), "Frame5");
    FrameInserimento[1] = Nomina(Cornice(frame4, QStringLiteral("Importo Giocata :"), 120, 1080, 2055, 645), "Frame6");
    FrameInserimento[2] = Nomina(Cornice(frame4, QStringLiteral("Importo Vincita :"), 120, 1800, 2055, 645), "Frame7");
    const int xData[3] = {120, 600, 1080};
    const int lData[3] = {420, 420, 855};
    for (int i = 0; i < 5; ++i) {
        // Fields 0 to 2 share the date frame, the two amounts have one frame each: i = 3 gives
        // frame 1 (played), i = 4 gives frame 2 (won).
        QWidget* padre = FrameInserimento[static_cast<std::size_t>(i < 3 ? 0 : i - 2)];
        auto* b = new QLineEdit(padre);
        Nomina(b, "Text5", i);
        if (i < 3) {
            Posa(b, xData[i], 260, lData[i], 315);
            b->setMaxLength(i == 2 ? 4 : 2);
            if (i == 2) {
                // Starts from the field's own font, so the size stays and just the family changes.
                QFont arial = b->font();
                arial.setFamily(QStringLiteral("Arial"));
                b->setFont(arial);
            }
            FiltraTasti(b, QStringLiteral("0123456789"), false);
            // Qt runs the filter installed last before the earlier ones, so this window sees a key
            // ahead of any filter already on the field.
            b->installEventFilter(this);  // the jumps to the next field
        } else {
            Posa(b, 120, 260, 1815, 315);
            FiltraTasti(b, QStringLiteral("0123456789,."));
        }
        Colori(b, Qt::black, Qt::white);
        Text5[static_cast<std::size_t>(i)] = b;
    }

    static const char* Testi[5] = {"Chiudi", "", "Inserisci", "Salva", "Annulla"};
    static const char* Suggerimenti[5] = {"Chiudi Finestra", "Guida in Linea", "Inserisci Giocata", "Salva",
                                          "Annulla Inserimento"};
    for (int i = 0; i < 5; ++i) {
        // "Salva" and "Annulla" belong to the entry frame and are placed in its coordinates; the
        // other three are children of the window.
        QWidget* padre = i >= 3 ? static_cast<QWidget*>(frame4) : this;
        auto* b = i == 1 ? new QPushButton(padre) : new QPushButton(QString::fromLatin1(Testi[i]), padre);
        Nomina(b, "Command1", i);
        if (i == 1)
            ImpostaAiuto(b, QString::fromLatin1(Suggerimenti[i]));
        else
            b->setToolTip(QString::fromLatin1(Suggerimenti[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
        Command1[static_cast<std::size_t>(i)] = b;
    }
    // "Salva" bears a picture beside its caption: the program's picture for saving.
    Command1[3]->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    Posa(Command1[3], 120, 3240, 2055, 645);
    Posa(Command1[4], 120, 3960, 2055, 645);
    Posa(Command1[2], 5160, 2640, 2055, 645);
    // This button is the window's child but lies over frame4, so it must be above it in the
    // stacking order to be seen and clicked. At y 2640 in the window it is at 2520 inside the
    // frame, between the "Importo Vincita" box, which ends at 2445, and "Salva" at 3240.
    Command1[2]->raise();
    Posa(Command1[0], 7440, 240, 1575, 960);
    Posa(Command1[1], 9120, 240, 1575, 960);

    QGroupBox* frame1 = Nomina(Cornice(this, QStringLiteral("Bilancio"), 7440, 1320, 3315, 3615), "Frame1");
    QGroupBox* frame2 = Nomina(Cornice(frame1, QStringLiteral("Anno :"), 150, 360, 1400, 720), "Frame2");
    QGroupBox* frame3 = Nomina(Cornice(frame1, QStringLiteral("Mese :"), 1580, 360, 1600, 720), "Frame3");
    Combo1 = new QComboBox(frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Posa(Combo1, 100, 280, 1200, 360);
    Combo2 = new QComboBox(frame3);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Posa(Combo2, 100, 280, 1400, 360);
    // "Tutti" has to stay at index 0: the months then sit at their own number, 1 to 12, and
    // CalcolaEuro passes the combo's index on as the month.
    Combo2->addItem(QStringLiteral("Tutti"));
    for (int m = 1; m <= 12; ++m) {
        QString nome = qs(qn::NomeMese(m));
        nome[0] = nome[0].toUpper();
        Combo2->addItem(nome);
    }
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        // caricando_ silences the changes that Carica itself causes while it refills the combos.
        if (Combo1->isEnabled() && !caricando_) Calcola();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (Combo2->isEnabled() && !caricando_) Calcola();
    });
    const char* etichette[3] = {"Giocate", "Vincite", "Bilancio"};
    const char* nomiEtichette[3] = {"Label1", "Label3", "Label4"};
    // Addresses of the members, so that the loop can store each new field in Text1, Text2 or
    // Text3.
    QLineEdit** risultati[3] = {&Text1, &Text2, &Text3};
    for (int i = 0; i < 3; ++i) {
        Nomina(Etichetta(frame1, QString::fromLatin1(etichette[i]), 240, 1440 + 600 * i, 900, 300), nomiEtichette[i]);
        auto* b = new QLineEdit(frame1);
        b->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        Posa(b, 1200, 1320 + 600 * i, 1812, 375);
        b->setReadOnly(true);
        // The balance field is left out because CalcolaEuro colours it by its sign.
        if (i < 2) Colori(b, QColor(0x80, 0x80, 0x80), Qt::white);
        *risultati[i] = b;
    }
    setFixedSize(px(10845), px(5115));

    // Coming back from another window reloads the account (an entry being typed is dropped);
    // the return from this window's own message box is no such activation.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // Qt passes null when no sub-window is active any more. ultimaAttiva_ is then left alone,
        // so leaving the program and returning to this same window does not reload and an entry
        // being typed survives.
        if (!s) return;
        if (FinestraDi(s) == this && ultimaAttiva_ != this) Protetto(this, [&] { Carica(); });
        ultimaAttiva_ = FinestraDi(s);
    });
    Imposta();
    Carica();
}

std::string Contabilita::percorso() const { return sessione().percorsoFile("Impostazioni/Contabilita"); }

// Cuts the grid back to its header row and sets up the five columns. It must run before Carica,
// whose rows are written into these columns.
void Contabilita::Imposta() {
    FlexGrid* g = MSFlexGrid1;
    g->setGeometry(0, 0, px(5000), px(3300));
    g->setCols(5);
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 5; ++c) g->setColWidth(c, px(c == 0 ? 400 : 1100));
    g->setColAlignment(0, Qt::AlignCenter);
    static const char* Testa[5] = {"", "Data", "Giocata", "Vincita", "Note"};
    for (int c = 1; c < 5; ++c) g->setTextMatrix(0, c, QString::fromLatin1(Testa[c]));
}

// Switches between browsing (true) and entering (false). Both ways empty the fields, so a second
// "Inserisci" also drops what was typed. While browsing the date and amount frames are hidden and
// the note alone stays in view, read-only.
void Contabilita::bloccaCampi(bool bloccati) {
    for (QLineEdit* b : Text5) {
        b->clear();
        b->setReadOnly(bloccati);
    }
    Nota->clear();
    Nota->setReadOnly(bloccati);
    for (QGroupBox* f : FrameInserimento) f->setVisible(!bloccati);
    // The note in the system's colours of a text field, reversed while a play is entered.
    const QPalette p = palette();
    if (bloccati)
        Colori(Nota, p.color(QPalette::Base), p.color(QPalette::Text));
    else
        Colori(Nota, p.color(QPalette::Text), p.color(QPalette::Base));
}

// Returns to browsing with both filters on "Tutti". modoInserimento_ must be false before the
// closing MSFlexGrid1_Click, which does nothing during an entry and would leave the note empty.
void Contabilita::Carica() {
    modoInserimento_ = false;
    bloccaCampi(true);
    setWindowTitle(QStringLiteral("Contabilità"));
    voci_ = qn::CaricaContabilita(percorso());
    // Clearing, adding and selecting make the combos emit index changes; without this flag they
    // would start recalculations on a half-filled list. The single Calcola below replaces them.
    caricando_ = true;
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Tutti"));
    for (const std::string& a : qn::AnniContabilita(voci_)) Combo1->addItem(qs(a));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    caricando_ = false;
    Calcola();
    MSFlexGrid1_Click();
    MSFlexGrid1->setFocus();
}

void Contabilita::Calcola() {
    CalcolaEuro();
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
}

// Rebuilds grid, row slots and totals for the chosen year and month. Both filters off means an
// empty year and month 0.
void Contabilita::CalcolaEuro() {
    // Index 0 is "Tutti" and -1 an empty combo; both give no year.
    const QString anno = Combo1->currentIndex() > 0 ? Combo1->currentText() : QString();
    const qn::BilancioContabilita b = qn::CalcolaBilancio(voci_, u8(anno), Combo2->currentIndex());
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    // One row more than the entries, for the header: 3 entries make 4 rows, and entry i goes to
    // row i + 1.
    g->setRows(1 + static_cast<int>(b.righe.size()));
    slotRighe_.clear();
    for (std::size_t i = 0; i < b.righe.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const qn::RigaContabilita& x = b.righe[i];
        g->setTextMatrix(r, 0, qs(x.numero));
        g->setTextMatrix(r, 1, qs(x.data));
        g->setTextMatrix(r, 2, qs(x.giocata));
        g->setTextMatrix(r, 3, qs(x.vincita));
        g->setTextMatrix(r, 4, qs(x.nota));
        // Under a filter the grid row no longer tells which entry of the file it shows. If the
        // first row shown comes from slot 7, slotRighe_[0] is 7, and that is the value the
        // deletion uses.
        slotRighe_.push_back(x.slot);
    }
    // The notes show whole: the column widens to the longest (the grid scrolls to it).
    int nota = px(1100);
    for (int r = 0; r < g->rows(); ++r)
        nota = std::max(nota, g->fontMetrics().horizontalAdvance(g->TextMatrix(r, 4).trimmed()) + 8);
    g->setColWidth(4, nota);
    // The current cell is the last entry's note; the list still shows from its first
    // column, with that entry in sight.
    const int ultima = b.righe.empty() ? 0 : static_cast<int>(b.righe.size());
    g->setAutoScroll(false);
    g->setCurrentCell(ultima, 4);
    g->setAutoScroll(true);
    g->setRedraw(true);
    g->horizontalScrollBar()->setValue(0);
    // Aims at the first column that is not fixed, so the last row comes into view without moving
    // the list sideways to the note.
    if (g->isVisible()) static_cast<QAbstractItemView*>(g)->scrollTo(g->model()->index(ultima, g->fixedCols()));
    Text1->setText(qs(b.testoGiocate));
    Text2->setText(qs(b.testoVincite));
    Text3->setText(qs(b.testoBilancio));
    Colori(Text3, Qt::black, b.negativo ? Qt::red : Qt::white);
}

// Checks the typed fields, appends the play to the file and reloads. Both failures return before
// Carica, which would clear the fields, so the user can correct the entry or try again.
void Contabilita::SalvaC() {
    const std::optional<qn::RecordContabilita> r =
        qn::ControllaVoce(u8(Text5[0]->text()), u8(Text5[1]->text()), u8(Text5[2]->text()), u8(Text5[3]->text()),
                          u8(Text5[4]->text()), u8(Nota->toPlainText()));
    if (!r) {
        // The entry stays as typed.
        MostraMessaggio(this, NonConformi, QMessageBox::Warning);
        return;
    }
    std::string avviso;
    try {
        qn::AccodaContabilita(percorso(), voci_.size(), *r, &avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("La giocata non è stata salvata.")));
        return;
    }
    Imposta();
    Carica();
    // Comes after the reload, so the list already shows the new play when the notice is handled.
    AvvisaPuliziaRimandata(this, avviso);
}

void Contabilita::Command1_Click(int i) {
    switch (i) {
        case 0: chiudiFinestra(); break;
        case 1: ApriGuidaFinestra(this); break;
        case 2:
            // The mode changes first, so that a click on the grid can no longer write into the
            // fields. The digit count starts from zero together with the emptied date.
            modoInserimento_ = true;
            bloccaCampi(false);
            Text5[0]->setFocus();
            cifreDigitate_ = 0;
            break;
        case 3:
            // The button stays visible while browsing, where the fields hold the selected row; the
            // test keeps it from appending that row a second time.
            if (modoInserimento_) SalvaC();
            break;
        default:
            // Drops the entry without reading the file again: rows and filters stay, and the note
            // is filled at the next click on a row.
            bloccaCampi(true);
            modoInserimento_ = false;
            break;
    }
}

// Copies the current row into the fields. It does nothing on a grid with just the header, or
// during an entry, whose typed text it would overwrite.
void Contabilita::MSFlexGrid1_Click() {
    FlexGrid* g = MSFlexGrid1;
    if (g->rows() < 2 || modoInserimento_) return;
    const int r = std::max(1, g->row());
    const QString data = g->TextMatrix(r, 1);
    Nota->setPlainText(g->TextMatrix(r, 4));
    Text5[4]->setText(g->TextMatrix(r, 3));
    Text5[3]->setText(g->TextMatrix(r, 2));
    // The date is cut by position, separators skipped: 05/03/2024 gives 05 from 0, 03 from 3 and
    // 2024 from 6.
    Text5[0]->setText(data.mid(0, 2));
    Text5[1]->setText(data.mid(3, 2));
    Text5[2]->setText(data.mid(6, 4));
    // The row stays current, on its date; the list does not scroll for it.
    g->setAutoScroll(false);
    g->setCurrentCell(r, 1);
    g->setAutoScroll(true);
}

// Acts on the current row, not on the one under the pointer, which is why the row is first
// selected with the left button. Any answer but Yes leaves the file as it is.
void Contabilita::EliminaRigaCorrente() {
    FlexGrid* g = MSFlexGrid1;
    if (g->rows() < 2) return;
    const int r = std::max(1, g->row());
    g->setCurrentCell(r, 0);
    const QString domanda = QStringLiteral("Eliminare la giocata ") + g->TextMatrix(r, 0) + QStringLiteral(" ?");
    if (MostraBox(this, {domanda, {}, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
        QMessageBox::Yes)
        return;
    // Row 0 is the header, so row 2 is slotRighe_[1].
    const std::size_t indice = static_cast<std::size_t>(r - 1);
    if (indice >= slotRighe_.size()) {
        MostraErrore(this, QStringLiteral("La giocata non è stata eliminata.\nLa riga scelta non corrisponde a una giocata "
                                          "del file."));
        return;
    }
    std::string avviso;
    try {
        qn::EliminaContabilita(percorso(), slotRighe_[indice], &avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("La giocata non è stata eliminata.")));
        return;
    }
    Imposta();
    Carica();
    AvvisaPuliziaRimandata(this, avviso);
}

// Handles the right button on the grid and the digits of the date fields; returning true stops the
// event there, so a right press does not move the current row.
bool Contabilita::eventFilter(QObject* o, QEvent* e) {
    if (o == MSFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        Protetto(this, [&] { EliminaRigaCorrente(); });
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        for (int i = 0; i < 3; ++i) {
            if (o != Text5[static_cast<std::size_t>(i)]) continue;
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            const bool cifra = t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
            // Backspace, Tab, letters and keys in a locked field leave the loop and take the
            // normal path.
            if (!cifra || Text5[static_cast<std::size_t>(i)]->isReadOnly()) break;
            // The digit goes into the field it was typed in. One count of digits serves the
            // three date fields: it starts at "Inserisci" and after each jump, and moving
            // between the fields by mouse or Tab leaves it as it is. The day and the month
            // jump on at 2, the year at 4.
            Text5[static_cast<std::size_t>(i)]->insert(t);
            ++cifreDigitate_;
            if (cifreDigitate_ == (i == 2 ? 4 : 2)) {
                cifreDigitate_ = 0;
                // From the year, i + 1 is 3, the amount played. Typing 05032024 from the day field
                // fills the three date fields and ends there.
                Text5[static_cast<std::size_t>(i + 1)]->setFocus();
            }
            return true;
        }
    }
    return FinestraFiglia::eventFilter(o, e);
}

Contabilita* ApriContabilita(Ospite* principale) { return FinestraFiglia::Mostra<Contabilita>(principale); }

}  // namespace qnui
