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
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

QuantoSiVince::QuantoSiVince(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuQuantoSiVince"), QString()) {
    intitola(QStringLiteral("QuantoSiVince"), QStringLiteral("Prontuario delle Vincite su Ruota singola"));
    aggiornaAllAttivazione(false);
    MSFlexGrid1 = new FlexGrid(this);
    static const char* Nomi[6] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Determinato"};
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(Nomi[i]), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
        connect(o, &QRadioButton::clicked, this, [this, i] { Protetto(this, [&] { Option1_Click(i); }); });
        Option1[static_cast<std::size_t>(i)] = o;
    }
    Command1[0] = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[1] = new QPushButton(this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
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
    int larghezza = 0, altezza = 0;
    static const char* Testa[3] = {"Numeri Giocati", "Premio  Pagato", "Vincita Netta Per ogni Euro"};
    QFont dieci = g->font();
    dieci.setPointSizeF(10);
    const QFontMetrics fm(dieci);
    for (int c = 0; c < 3; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        // 1600 twips, wider when the heading would not fit.
        g->setColWidth(c, TestiDaAdattare()
                              ? std::max(px(1600), fm.horizontalAdvance(QString::fromLatin1(Testa[c])) + px(180))
                              : px(1600));
        larghezza += g->colWidth(c);
    }
    for (int r = 0; r < 12; ++r) {
        g->setRowHeight(r, px(r == 0 ? 600 : 400));
        altezza += g->rowHeight(r);
    }
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(0, 0, larghezza + bordo, altezza + bordo);
    Disegna();
    static const int Alto[6] = {360, 1320, 1800, 2280, 2760, 840};
    const int sinistra = g->width() + px(100);
    for (int i = 0; i < 6; ++i) {
        Option1[static_cast<std::size_t>(i)]->move(sinistra, px(Alto[i]));
        Option1[static_cast<std::size_t>(i)]->adjustSize();
    }
    const int largo = g->width() + px(1800);
    for (int i = 0; i < 2; ++i) {
        Command1[static_cast<std::size_t>(i)]->resize(px(1095), px(615));
        Command1[static_cast<std::size_t>(i)]->move((largo - g->width()) / 2 + g->width() - px(1095) / 2,
                                                    px(i == 0 ? 3600 : 4440));
    }
    setFixedSize(largo, g->height() + px(100));
}

void QuantoSiVince::primaApertura() { PosaAlCentro(this, 1000, true); }

void QuantoSiVince::Disegna() {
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
        const int r = static_cast<int>(i) + 2;
        g->setTextMatrix(r, 0, QString::number(t.righe[i].numeri));
        g->setTextMatrix(r, 1, qs(t.righe[i].lordo));
        g->setTextMatrix(r, 2, qs(t.righe[i].netto));
    }
    Disegna();
    g->setRedraw(true);
    if (t.erroreImpostazioni) MostraMessaggio(this, MessaggioErroreIni);
    const std::string_view nota = qn::NotaPagamenti(x);
    if (!nota.empty()) MostraMessaggio(this, qs(std::string(nota)), QMessageBox::Information);
}

QuantoSiVince* ApriQuantoSiVince(Ospite* principale) {
    auto* f = FinestraFiglia::Mostra<QuantoSiVince>(principale);
    return f;
}

}  // namespace qnui
