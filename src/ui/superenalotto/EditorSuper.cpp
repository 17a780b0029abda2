/*
 * Turns key presses and three date lists into the text of one draw. Apri sets the lists from a
 * date and puts the cursor on the first number; the event filter then builds each cell from the
 * digits, and every cursor move starts a new pair through the rowColChange handler. Callers read
 * the result with celle and dataScelta before Chiudi, which empties the cells and the year list.
 * Impagina has to run before the first Apri, since it makes the columns and fills the month list.
 */
#include "ui/superenalotto/EditorSuper.h"

#include <QComboBox>
#include <QKeyEvent>
#include <algorithm>

#include "archive/ArchivioTesti.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// Pads to two digits: 7 gives "07", 12 stays "12". toInt reads both back unchanged.
QString Due(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

}  // namespace

EditorSuper::EditorSuper(QWidget* padre) : FlexGrid(padre) {
    for (int i = 0; i < 3; ++i) {
        Combo2[static_cast<std::size_t>(i)] = new QComboBox(this);
        Combo2[static_cast<std::size_t>(i)]->hide();
    }
    // A cursor move drops the pair begun, so the next digit replaces the cell's old text instead
    // of adding to it. Column 9 is a zero-width stop after the Star: a cursor that reaches it
    // during an entry goes back to the first number.
    connect(this, &FlexGrid::rowColChange, this, [this](int, int c) {
        cifre_ = 0;
        caratteri_.clear();
        if (prendeCifre && prendeCifre() && c == 9) setCurrentCell(1, 1);
    });
    // activated comes only from a choice by the user, so filling the lists from code does not run
    // this. A new month or year refills the days and so returns the day to 01; a day choice must
    // not refill, or it would undo itself.
    for (int i = 0; i < 3; ++i)
        connect(Combo2[static_cast<std::size_t>(i)], qOverload<int>(&QComboBox::activated), this, [this, i] {
            if (Combo2[static_cast<std::size_t>(i)]->currentText().isEmpty()) return;
            if (i > 0) ScriviGiorni(Combo2[0]->currentText() + QLatin1Char('/') + Combo2[1]->currentText() +
                                    QLatin1Char('/') + Combo2[2]->currentText());
        });
    // The grid filters its own events, which lets eventFilter see a key before the grid's own key
    // handling.
    installEventFilter(this);
}

void EditorSuper::Impagina(int alto, int larghezza, int altezzaTestata) {
    FlexGrid* e = this;
    e->setRedraw(false);
    e->setCols(10);
    e->setRows(2);
    e->setFixedRows(1);
    e->setFixedCols(0);
    static const char* Entrata[] = {"Data", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star", ""};
    for (int c = 0; c < 10; ++c) {
        e->setColWidth(c, c == 0 ? px(2445) : c == 9 ? 0 : px(750));
        e->setColAlignment(c, Qt::AlignCenter);
        e->setTextMatrix(0, c, QString::fromLatin1(Entrata[c]));
    }
    // The months are filled only here; Chiudi leaves them and selezionaData merely picks one.
    Combo2[1]->clear();
    for (int m = 1; m <= 12; ++m) Combo2[1]->addItem(Due(m));
    // The date lists are as high as the heading row, or, with the texts fitted, as their texts
    // need where that is more.
    int liste = altezzaTestata;
    if (TestiDaAdattare())
        for (QComboBox* c : Combo2) liste = std::max(liste, MisuraPerTesto(c, QStringLiteral("2026")).height());
    // The data row 100 twips lower than the heading, but never lower than the lists laid over it.
    e->setRowHeight(0, altezzaTestata);
    e->setRowHeight(1, std::max(altezzaTestata - px(100), liste));
    e->setGeometry(0, alto, larghezza, e->rowHeight(0) + e->rowHeight(1) + px(50));
    e->setRedraw(true);
    // The three lists share the date cell side by side: day and month a third of it less
    // 100 twips each, the year the rest (a third and 200 twips).
    const int giorno = px(2445 / 3 - 100), anno = px(2445 / 3 + 200);
    // The widths add up to the date column: 715 + 715 + 1015 = 2445 twips. QRect::right() is the
    // last pixel inside, hence the + 1 for the next list.
    Combo2[0]->setGeometry(0, e->rowHeight(0), giorno, liste);
    Combo2[1]->setGeometry(Combo2[0]->geometry().right() + 1, e->rowHeight(0), giorno, liste);
    Combo2[2]->setGeometry(Combo2[1]->geometry().right() + 1, e->rowHeight(0), anno, liste);
}

void EditorSuper::Apri(qn::Data d) {
    selezionaData(d);
    setEnabled(true);
    show();
    for (QComboBox* c : Combo2) {
        c->show();
        c->raise();
    }
    // Reset by hand, because the cursor may already stand on cell (1, 1) and then need not report
    // a move.
    cifre_ = 0;
    caratteri_.clear();
    setCurrentCell(1, 1);
    setFocus();
}

void EditorSuper::Chiudi() {
    for (QComboBox* c : Combo2) c->hide();
    Combo2[2]->clear();
    for (int c = 1; c <= 8; ++c) setTextMatrix(1, c, QString());
    hide();
    setEnabled(false);
    cifre_ = 0;
}

// Only month and year are read; a missing one counts as 1 or 2000. The list never has fewer than
// 28 days, and it ends on day 01, so a caller wanting another day selects it afterwards.
void EditorSuper::ScriviGiorni(const QString& data) {
    const QStringList p = data.split(QLatin1Char('/'));
    const int mese = p.size() > 1 ? p[1].toInt() : 1;
    const int anno = p.size() > 2 ? p[2].toInt() : 2000;
    const int giorni = std::max(qn::GiorniDelMese(mese, anno), 28);
    Combo2[0]->clear();
    for (int d = 1; d <= giorni; ++d) Combo2[0]->addItem(Due(d));
    Combo2[0]->setCurrentIndex(0);
}

// Offers eleven years from that of `d`, so 2024 gives 2024 to 2034 and no earlier one. The day is
// selected last because ScriviGiorni resets it, and clamped to the list: day 31 among 30 entries
// becomes 30.
void EditorSuper::selezionaData(qn::Data d) {
    Combo2[2]->clear();
    for (int a = d.Anno; a <= d.Anno + 10; ++a) Combo2[2]->addItem(QString::number(a));
    Combo2[2]->setCurrentIndex(0);
    Combo2[1]->setCurrentIndex(std::clamp<int>(d.Mese - 1, 0, 11));
    ScriviGiorni(Due(d.Giorno) + QLatin1Char('/') + Due(d.Mese) + QLatin1Char('/') + QString::number(d.Anno));
    Combo2[0]->setCurrentIndex(std::clamp<int>(d.Giorno - 1, 0, Combo2[0]->count() - 1));
}

qn::CelleSuper EditorSuper::celle() const {
    qn::CelleSuper c;
    for (int k = 0; k < 8; ++k) c[static_cast<std::size_t>(k)] = u8(TextMatrix(1, k + 1).trimmed());
    return c;
}

// An empty list reads as 0, as the year does after Chiudi.
qn::Data EditorSuper::dataScelta() const {
    return {static_cast<int16_t>(Combo2[0]->currentText().toInt()), static_cast<int16_t>(Combo2[1]->currentText().toInt()),
            static_cast<int16_t>(Combo2[2]->currentText().toInt())};
}

bool EditorSuper::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == this && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString t = k->text();
        // isDigit also accepts digits of other scripts; the limit of 128 keeps 0 to 9 only.
        if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
            if (prendeCifre && prendeCifre()) {
                const int colonna = col();
                if (colonna >= 1 && colonna <= 8) {
                    ++cifre_;
                    caratteri_ += t;
                    setTextMatrix(1, colonna, caratteri_.left(2));
                    // In column 4, "0" then "7" writes "0", then "07", and moves to column 5; from
                    // column 8 it returns to 1. The move comes after the write because it clears
                    // caratteri_.
                    if (cifre_ >= 2) setCurrentCell(1, colonna + 1 > 8 ? 1 : colonna + 1);
                }
            }
            return true;
        }
        // Keys without printable text, such as the arrows, go on to the grid.
        if (!t.isEmpty() && t[0].isPrint()) return true;  // other characters change nothing
    }
    return FlexGrid::eventFilter(oggetto, evento);
}

}  // namespace qnui
