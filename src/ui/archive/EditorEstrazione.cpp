#include "ui/archive/EditorEstrazione.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

#include "common/Testo.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

const char* const Posizioni[5] = {"I", "II", "III", "IV", "V"};

int valore(const QComboBox* c) { return int(qn::ValoreNumerico(c->currentText().toStdString())); }

}  // namespace

EditorEstrazione::EditorEstrazione(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("editorEstrazione"));
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid3 = new FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    const ParteData parti[3] = {ParteData::Giorno, ParteData::Mese, ParteData::Anno};
    for (int i = 0; i < 3; ++i) {
        Combo2[i] = Nomina(new QComboBox(MSFlexGrid1), "Combo2", i);
        Combo2[i]->hide();
        const ParteData parte = parti[i];
        connect(Combo2[i], &QComboBox::currentIndexChanged, this,
                [this, parte] { Protetto(this, [this, parte] { Combo2_Click(parte); }); });
    }
    impostaGriglie();

    connect(MSFlexGrid1, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid1_RowColChange(r, c); }); });
    connect(MSFlexGrid3, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid3_RowColChange(r, c); }); });
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid3->installEventFilter(this);
}

void EditorEstrazione::impostaGriglie() {
    // The date lists speak in the window's own type, not in the grid's.
    for (auto* c : Combo2) c->setFont(QApplication::font(c));
    // Draw grid: row 0 as high as a date list, so the three lists fit over it.
    const int alto0 = std::max(Combo2[0]->sizeHint().height(), px(300));
    const int alto = alto0 + px(50);
    QFont carattere(QStringLiteral("Verdana"), 12);
    carattere.setBold(true);
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setFont(carattere);
    g->setRows(12);
    g->setCols(7);
    g->setFixedRows(2);
    g->setFixedCols(1);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    g->setMergeCol(0, true);
    g->setRowHeight(0, alto0);
    for (int r = 1; r < 12; ++r) g->setRowHeight(r, alto);
    g->setColWidth(0, px(1600));
    // The date lists lie over columns 2 to 4, one column each: with the texts fitted, a
    // column is at least as wide as a list showing a year.
    const int colonna =
        TestiDaAdattare() ? std::max(px(900), MisuraPerTesto(Combo2[2], QStringLiteral("0000")).width()) : px(900);
    for (int c = 1; c < 7; ++c) g->setColWidth(c, colonna);
    for (int c = 0; c < 7; ++c) g->setColAlignment(c, Qt::AlignCenter);
    const int bordo = 2 * g->frameWidth();
    // Column 6 (the sums) lies beyond the visible width.
    g->setFixedSize(g->colWidth(0) + 5 * g->colWidth(1) + bordo, alto0 + 11 * alto + bordo);
    // The cell being typed stands out in red.
    QPalette tavolozza = g->palette();
    tavolozza.setColor(QPalette::Highlight, Colori::Rosso);
    g->setPalette(tavolozza);
    g->setGridColor(Colori::Argento);
    g->setEnabled(false);
    g->setRedraw(true);

    auto* n = MSFlexGrid3;
    n->setRedraw(false);
    QFont grande(QStringLiteral("Verdana"));
    grande.setPointSizeF(14.25);
    n->setFont(grande);
    n->setRows(1);
    n->setCols(7);
    n->setFixedRows(0);
    n->setFixedCols(1);
    n->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    n->setRowHeight(0, alto);
    n->setColWidth(0, g->colWidth(0));
    for (int c = 1; c < 7; ++c) n->setColWidth(c, g->colWidth(1));
    for (int c = 0; c < 7; ++c) n->setColAlignment(c, Qt::AlignCenter);
    n->setFixedSize(g->width(), alto + 2 * n->frameWidth());
    n->setEnabled(false);
    n->setRedraw(true);

    // The national wheel right below the draw grid; the editor keeps its room when the
    // national wheel is hidden.
    g->move(0, 0);
    n->move(0, g->height());
    setFixedSize(g->width(), g->height() + n->height());

    // The date lists lie over row 0, between "Data:" and the weekday.
    int x = g->frameWidth() + g->colWidth(0) + g->colWidth(1);
    for (auto* c : Combo2) {
        c->setGeometry(x, g->frameWidth(), g->colWidth(1), alto0);
        x += g->colWidth(1);
    }
}

// ---------------------------------------------------------------------------------
// A stored draw
// ---------------------------------------------------------------------------------

void EditorEstrazione::scriviIntestazioni() {
    auto* n = MSFlexGrid3;
    n->setRedraw(false);
    n->Clear();
    n->setTextMatrix(0, 0, QStringLiteral("NAZIONALE"));
    n->setCellFontSize(0, 0, 12);
    n->setCellBackColor(0, 0, Colori::Blu);
    n->setCellForeColor(0, 0, Colori::Ciano);
    n->show();
    n->setRedraw(true);

    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        g->setTextMatrix(w + 2, 0, qs(qn::NomeRuotaEsteso(w)));
        g->setCellBackColor(w + 2, 0, Colori::Blu);
        g->setCellForeColor(w + 2, 0, Colori::Ciano);
        g->setCellBackColor(w + 2, 6, Colori::Grigio);
    }
    g->setTextMatrix(0, 0, QStringLiteral(" "));
    g->setTextMatrix(1, 0, QStringLiteral(" "));
    g->setTextMatrix(0, 1, QStringLiteral("Data:"));
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 2; ++r) {
            g->setCellBackColor(r, c, Colori::GrigioScuro);
            g->setCellForeColor(r, c, Colori::Ciano);
        }
    for (int c = 0; c < 5; ++c) g->setTextMatrix(1, c + 1, QString::fromLatin1(Posizioni[c]));
    g->setRedraw(true);
}

void EditorEstrazione::mostraEstrazione(const qn::Istantanea& s, int32_t k) {
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    const QString data = qs(qn::TestoDataGriglia(s.data(k)));
    for (int c = 1; c <= 5; ++c) g->setTextMatrix(0, c, data);
    if (k >= qn::PrimaEstrazioneNazionale) {
        const auto& naz = s.numeriNazionale(k);
        for (int p = 0; p < qn::NumeriPerRuota; ++p) MSFlexGrid3->setTextMatrix(0, p + 1, QString::number(naz[p]));
        MSFlexGrid3->show();
    } else {
        MSFlexGrid3->hide();
    }
    const QString posto = QStringLiteral("%1 / %2").arg(k).arg(s.ultimo);
    for (int r = 0; r < 2; ++r) {
        g->setTextMatrix(r, 0, posto);
        g->setCellFontSize(r, 0, 8);
    }
    g->setRedraw(true);
}

void EditorEstrazione::mostraNumeri(const qn::RecordEstrazione& e) {
    if (aperta_) return;
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        int somma = 0;
        for (int p = 0; p < qn::NumeriPerRuota; ++p) {
            g->setCellBackColor(w + 2, p + 1, Colori::Bianco);
            g->setTextMatrix(w + 2, p + 1, qs(qn::TestoCella(e.Numeri[w][p])));
            somma += e.Numeri[w][p];
        }
        g->setTextMatrix(w + 2, 6, QString::number(somma));
    }
    g->setRedraw(true);
}

void EditorEstrazione::marca(const qn::MarcheGriglia& m, const QColor& colore, bool sbianca) {
    if (aperta_) return;
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p) {
            if (sbianca) g->setCellBackColor(w + 2, p + 1, Colori::Bianco);
            if (m[w][p]) g->setCellBackColor(w + 2, p + 1, colore);
        }
    g->setRedraw(true);
}

// ---------------------------------------------------------------------------------
// An entry
// ---------------------------------------------------------------------------------

void EditorEstrazione::apri(qn::Data data, bool vuota) {
    aperta_ = true;
    if (vuota) {
        scriviIntestazioni();
        svuotaNumeri();
        MSFlexGrid3->show();
    } else {
        MSFlexGrid1->setRedraw(false);
        for (int c = 1; c < 6; ++c) MSFlexGrid1->setTextMatrix(0, c, QString());
        MSFlexGrid1->setTextMatrix(0, 1, QStringLiteral("Data:"));
        MSFlexGrid1->setRedraw(true);
    }
    mostraListeDate(data);
    MSFlexGrid1->setEnabled(true);
    MSFlexGrid3->setEnabled(MSFlexGrid3->isVisibleTo(this));
    MSFlexGrid1->setFocus();
    MSFlexGrid1->setCurrentCell(2, 1);
    azzeraCifre();
}

void EditorEstrazione::chiudi() {
    aperta_ = false;
    MSFlexGrid1->setEnabled(false);
    MSFlexGrid3->setEnabled(false);
    for (auto* c : Combo2) c->hide();
    azzeraCifre();
}

qn::EstrazioneDigitata EditorEstrazione::voceDigitata() const {
    qn::EstrazioneDigitata v;
    v.giorno = listaData(ParteData::Giorno)->currentText().toStdString();
    v.mese = listaData(ParteData::Mese)->currentText().toStdString();
    v.anno = listaData(ParteData::Anno)->currentText().toStdString();
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p) v.ruote[w][p] = MSFlexGrid1->TextMatrix(w + 2, p + 1).toStdString();
    for (int p = 0; p < qn::NumeriPerRuota; ++p) v.nazionale[p] = MSFlexGrid3->TextMatrix(0, p + 1).toStdString();
    return v;
}

void EditorEstrazione::svuotaNumeri() {
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int r = 2; r < 12; ++r)
        for (int c = 1; c < 7; ++c) {
            g->setTextMatrix(r, c, QString());
            if (c < 6) g->setCellBackColor(r, c, Colori::Bianco);
        }
    for (int c = 1; c < 6; ++c) g->setTextMatrix(0, c, QString());
    g->setTextMatrix(0, 1, QStringLiteral("Data:"));
    g->setRedraw(true);
    for (int c = 1; c < 7; ++c) MSFlexGrid3->setTextMatrix(0, c, QString());
}

void EditorEstrazione::riempiNumeri(const qn::NumeriLetti& numeri) {
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p)
            MSFlexGrid1->setTextMatrix(w + 2, p + 1, numeri.ruote[w][p] >= 0 ? QString::number(numeri.ruote[w][p]) : QString());
    for (int p = 0; p < qn::NumeriPerRuota; ++p)
        MSFlexGrid3->setTextMatrix(0, p + 1, numeri.nazionale[p] >= 0 ? QString::number(numeri.nazionale[p]) : QString());
}

// ---------------------------------------------------------------------------------
// The date lists
// ---------------------------------------------------------------------------------

void EditorEstrazione::mostraListeDate(qn::Data proposta) {
    QComboBox* mesi = listaData(ParteData::Mese);
    QComboBox* anni = listaData(ParteData::Anno);
    inRiempimento_ = true;
    mesi->clear();
    for (int m = 1; m <= 12; ++m) mesi->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    anni->clear();
    for (int a = 0; a <= 10; ++a) anni->addItem(QString::number(proposta.Anno + a));
    inRiempimento_ = false;
    selezionaData(proposta);
    for (auto* c : Combo2) c->show();
}

void EditorEstrazione::selezionaData(qn::Data d) {
    // A value the list does not offer leaves it at its last item.
    auto scegli = [](QComboBox* c, int valore) {
        for (int i = 0; i < c->count(); ++i)
            if (qn::ValoreNumerico(c->itemText(i).toStdString()) == valore) {
                c->setCurrentIndex(i);
                return;
            }
        c->setCurrentIndex(c->count() - 1);
    };
    inRiempimento_ = true;
    scegli(listaData(ParteData::Anno), d.Anno);
    scegli(listaData(ParteData::Mese), d.Mese);
    inRiempimento_ = false;
    ScriviGiorni(valore(listaData(ParteData::Mese)), valore(listaData(ParteData::Anno)));
    inRiempimento_ = true;
    scegli(listaData(ParteData::Giorno), d.Giorno);
    inRiempimento_ = false;
    scriviGiornoSettimana();
}

void EditorEstrazione::Combo2_Click(ParteData parte) {
    if (inRiempimento_ || listaData(parte)->currentText().isEmpty()) return;
    if (parte == ParteData::Giorno) {
        scriviGiornoSettimana();
        return;
    }
    // A new month or year: its days, day 1 chosen.
    ScriviGiorni(valore(listaData(ParteData::Mese)), valore(listaData(ParteData::Anno)));
}

void EditorEstrazione::ScriviGiorni(int mese, int anno) {
    QComboBox* giorni = listaData(ParteData::Giorno);
    inRiempimento_ = true;
    giorni->clear();
    const int quanti = qn::GiorniDelMese(mese, anno);
    for (int g = 1; g <= quanti; ++g) giorni->addItem(QString::number(g));
    giorni->setCurrentIndex(quanti > 0 ? 0 : -1);
    inRiempimento_ = false;
    scriviGiornoSettimana();
}

qn::Data EditorEstrazione::dataScelta() const {
    return {int16_t(valore(listaData(ParteData::Giorno))), int16_t(valore(listaData(ParteData::Mese))),
            int16_t(valore(listaData(ParteData::Anno)))};
}

void EditorEstrazione::scriviGiornoSettimana() {
    const qn::Data d = dataScelta();
    if (!qn::DataReale(d)) return;
    MSFlexGrid1->setTextMatrix(0, 5, qs(qn::TestoDataGriglia(d)).left(3) + QLatin1Char(' '));
}

// ---------------------------------------------------------------------------------
// Typing
// ---------------------------------------------------------------------------------

bool EditorEstrazione::eventFilter(QObject* o, QEvent* e) {
    if (o == MSFlexGrid1 || o == MSFlexGrid3) {
        auto* g = static_cast<FlexGrid*>(o);
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
                // Digits reach the grids only while an entry is open.
                if (aperta_) Protetto(this, [this, g, t] { digita(g, t[0]); });
                return true;
            }
        } else if (e->type() == QEvent::FocusIn && o == MSFlexGrid1 && MSFlexGrid1->row() < 2) {
            MSFlexGrid1->setCurrentCell(2, std::max(1, MSFlexGrid1->col()));
        }
    }
    return QWidget::eventFilter(o, e);
}

void EditorEstrazione::digita(FlexGrid* g, QChar cifra) {
    const int r = g->row();
    const int c = g->col();
    const bool cella = g == MSFlexGrid1 ? (r >= 2 && r <= 11 && c >= 1 && c <= 5) : (r == 0 && c >= 1 && c <= 5);
    if (!cella) return;
    if (cifre_ >= 2) azzeraCifre();
    testoCifre_[cifre_++] = QString(cifra);
    g->setTextMatrix(r, c, testoCifre_[0] + testoCifre_[1]);
    if (cifre_ == 2) {
        g->setCurrentCell(r, c + 1);  // the change of cell empties the digits and wraps
        azzeraCifre();
    }
}

void EditorEstrazione::MSFlexGrid1_RowColChange(int riga, int colonna) {
    azzeraCifre();
    if (!aperta_ || colonna != 6 || inSpostamento_) return;
    inSpostamento_ = true;
    if (riga < 11) {
        MSFlexGrid1->setCurrentCell(riga + 1, 1);
    } else {
        // After the last wheel: the national wheel when it is open, else the first wheel.
        MSFlexGrid1->setCurrentCell(2, 1);
        if (MSFlexGrid3->isVisible() && MSFlexGrid3->isEnabled()) {
            MSFlexGrid3->setFocus();
            MSFlexGrid3->setCurrentCell(0, 1);
        }
    }
    inSpostamento_ = false;
    azzeraCifre();
}

void EditorEstrazione::MSFlexGrid3_RowColChange(int, int colonna) {
    azzeraCifre();
    if (!aperta_ || colonna != 6 || inSpostamento_) return;
    inSpostamento_ = true;
    MSFlexGrid3->setCurrentCell(0, 1);
    inSpostamento_ = false;
    azzeraCifre();
}

void EditorEstrazione::azzeraCifre() {
    cifre_ = 0;
    testoCifre_ = {};
}

}  // namespace qnui
