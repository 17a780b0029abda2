/*
 * Shows a table of payouts for the kind of bet the user picks, beside a column of radio buttons.
 * The constructor creates the controls, then ImpostaForm sizes them once, from the grid outwards,
 * so the window's fixed size follows from the grid's. A click on a radio button runs
 * Option1_Click, which has qn::CalcolaPagamenti work out the rows from the session's payouts,
 * empties the grid, fills it and has Disegna put the headings back. Until the first click the grid
 * is empty, headings included.
 */
#include "ui/tools/QuantoSiVince.h"

#include <QFont>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>

#include "tools/Sorte.h"
#include "tools/Vincite.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/tools/Strumenti.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The width `testo` takes on two lines: its words split where the wider line is narrowest.
int LarghezzaSuDueRighe(const QFontMetrics& fm, const QString& testo) {
    // Tries each split point k and keeps the smallest of the wider halves. It starts from the
    // width on one line, so a single word, which has no split, returns its full width. Five words
    // give four splits; "Premio  Pagato" gives one, as its double space makes no empty word.
    const QStringList parole = testo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int migliore = fm.horizontalAdvance(testo);
    for (qsizetype k = 1; k < parole.size(); ++k)
        migliore = std::min(migliore, std::max(fm.horizontalAdvance(parole.mid(0, k).join(QLatin1Char(' '))),
                                               fm.horizontalAdvance(parole.mid(k).join(QLatin1Char(' ')))));
    return migliore;
}

}  // namespace

QuantoSiVince::QuantoSiVince(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuQuantoSiVince"), QString()) {
    intitola(QStringLiteral("QuantoSiVince"), QStringLiteral("Prontuario delle Vincite su Ruota singola"));
    aggiornaAllAttivazione(false);
    MSFlexGrid1 = Nomina(new FlexGrid(this), "MSFlexGrid1");
    // The position in this list is the number Option1_Click hands to qn::CalcolaPagamenti and
    // qn::NotaPagamenti, so the order cannot be changed for looks; the place on screen is set
    // apart, in ImpostaForm.
    static const char* Nomi[6] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Determinato"};
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(Nomi[i]), this);
        Nomina(o, "Option1", i);
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
        connect(o, &QRadioButton::clicked, this, [this, i] { Protetto(this, [&] { Option1_Click(i); }); });
        Option1[static_cast<std::size_t>(i)] = o;
    }
    Command1[0] = new QPushButton(QStringLiteral("Chiudi"), this);
    Nomina(Command1[0], "Command1", 0);
    Command1[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[1] = new QPushButton(this);
    Nomina(Command1[1], "Command1", 1);
    ImpostaAiuto(Command1[1], QStringLiteral("Guida in Linea"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    ImpostaForm();
}

void QuantoSiVince::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setEnabled(false);
    g->setCols(3);
    g->setRows(12);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // The headings take two lines of their taller row.
    g->setWordWrap(true);
    int larghezza = 0, altezza = 0;
    static const char* Testa[3] = {"Numeri Giocati", "Premio  Pagato", "Vincita Netta Per ogni Euro"};
    QFont dieci = g->font();
    dieci.setPointSizeF(10);
    const QFontMetrics fm(dieci);
    const int bordo = 2 * g->frameWidth();
    // The three columns of 1600 twips share the grid's 4800, its border included, each wider
    // when its heading would not fit on its two lines.
    const int dentroLargo = px(4800) - bordo;
    for (int c = 0; c < 3; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        // The difference of two running totals spreads the rounding, so the shares add up to the
        // whole width: 100 pixels give 33, 33 and 34, where 100 / 3 three times would lose one.
        const int quota = dentroLargo * (c + 1) / 3 - dentroLargo * c / 3;
        g->setColWidth(c, TestiDaAdattare()
                              ? std::max(quota, LarghezzaSuDueRighe(fm, QString::fromLatin1(Testa[c])) + px(180))
                              : quota);
        larghezza += g->colWidth(c);
    }
    // The heading of 600 twips and eleven rows of 400 share the grid's 5000 the same way.
    const int dentroAlto = px(5000) - bordo;
    const int quotaTesta = dentroAlto * 600 / 5000;
    const int testa = TestiDaAdattare() ? std::max(quotaTesta, 2 * fm.lineSpacing() + px(90)) : quotaTesta;
    for (int r = 0; r < 12; ++r) {
        // Rows 1 to 11 divide what is left under the heading's plain share, again by running
        // totals: 400 pixels give a heading of 48 and eleven rows of 32. They are computed from
        // quotaTesta, not testa, so a heading grown for its text makes the grid taller instead of
        // squeezing the rows.
        const int quota = r == 0 ? testa
                                 : quotaTesta + (dentroAlto - quotaTesta) * r / 11 -
                                       (quotaTesta + (dentroAlto - quotaTesta) * (r - 1) / 11);
        g->setRowHeight(r, quota);
        altezza += g->rowHeight(r);
    }
    // The headings are written with the table, when a sorte is chosen.
    g->setGeometry(0, 0, larghezza + bordo, altezza + bordo);
    // Indexed by option, not by screen order: the sixth, "Determinato", stands at 840, between
    // "Estratto" and "Ambo".
    static const int Alto[6] = {360, 1320, 1800, 2280, 2760, 840};
    const int sinistra = g->width() + px(100);
    for (int i = 0; i < 6; ++i) {
        Option1[static_cast<std::size_t>(i)]->move(sinistra, px(Alto[i]));
        Option1[static_cast<std::size_t>(i)]->adjustSize();
    }
    const int largo = g->width() + px(1800);
    for (int i = 0; i < 2; ++i) {
        Command1[static_cast<std::size_t>(i)]->resize(px(1095), px(615));
        // Centred in the strip of 1800 twips to the right of the grid.
        Command1[static_cast<std::size_t>(i)]->move((largo - g->width()) / 2 + g->width() - px(1095) / 2,
                                                    px(i == 0 ? 3600 : 4440));
    }
    // 1800 twips wider and 480 higher than the grid with its frame: the room inside is that
    // less the frame, with every control whole.
    const QSize cornice = AttornoDellaCornice(this);
    int destra = 0, sotto = g->height();
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        destra = std::max(destra, w->geometry().right() + 1);
        sotto = std::max(sotto, w->geometry().bottom() + 1);
    }
    setFixedSize(std::max(largo - cornice.width(), destra), std::max(g->height() + px(480) - cornice.height(), sotto));
}

void QuantoSiVince::primaApertura() { PosaAlCentro(this, 1000, true); }

void QuantoSiVince::Disegna() {
    // Option1_Click empties row 0 with the rest, so the headings have to be written again for each
    // table.
    static const char* Testa[3] = {"Numeri Giocati", "Premio  Pagato", "Vincita Netta Per ogni Euro"};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, QString::fromLatin1(Testa[c]));
        MSFlexGrid1->setCellFontSize(0, c, 10);
    }
}

void QuantoSiVince::Option1_Click(int x) {
    const qn::TabellaPagamenti t = qn::CalcolaPagamenti(x, PremiSessione(sessione()));
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < 3; ++c) g->setTextMatrix(r, c, QString());
    for (std::size_t i = 0; i < t.righe.size(); ++i) {
        // Row 0 holds the headings and row 1 stays blank, so the results start at row 2; the
        // twelve rows have room for ten of them.
        const int r = static_cast<int>(i) + 2;
        g->setTextMatrix(r, 0, QString::number(t.righe[i].numeri));
        g->setTextMatrix(r, 1, qs(t.righe[i].lordo));
        g->setTextMatrix(r, 2, qs(t.righe[i].netto));
    }
    Disegna();
    g->setRedraw(true);
    // The messages wait until redrawing is on again, so the filled table can be seen behind them.
    if (t.erroreImpostazioni) MostraMessaggio(this, MessaggioErroreIni);
    const std::string_view nota = qn::NotaPagamenti(x);
    if (!nota.empty()) MostraMessaggio(this, qs(std::string(nota)), QMessageBox::Information);
}

QuantoSiVince* ApriQuantoSiVince(Ospite* principale) {
    auto* f = FinestraFiglia::Mostra<QuantoSiVince>(principale);
    return f;
}

}  // namespace qnui
