#include "ui/tenlotto/Prontuario10eLotto.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "tenlotto/Prontuario10eLotto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The window's client area (the room inside its frame) and its controls, in twips.
constexpr int LarghezzaFinestra = 11775, AltezzaFinestra = 6000;
constexpr int LarghezzaGriglia = 11655, AltezzaGriglia = 4815;

QFont Arial(double punti) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    return f;
}

}  // namespace

Prontuario10elotto::Prontuario10elotto(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuProntuario10eLotto"), QString()) {
    intitola(QStringLiteral("Prontuario10elotto"), QStringLiteral("10eLotto - Prontuario Vincite"));
    aggiornaAllAttivazione(false);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(Arial(9.75));
    // "Numeri pronosticati" is wider than its column: it takes two lines of its two rows.
    MSFlexGrid1->setWordWrap(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Arial(9.75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Posa(Label1, 120, 5040, 9255, 855);

    Command1 = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 9960, 5520, 1095, 375);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { chiudiFinestra(); });

    Form_Load();
}

void Prontuario10elotto::Form_Load() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    // The columns share the window's width with its frame (15 twips to a pixel, as px() counts).
    const int conCornice = LarghezzaFinestra + 15 * AttornoDellaCornice(this).width();
    CaricaTabella(*g, qn::TabellaProntuario10eLotto(conCornice, AltezzaGriglia));
    // The grid at its design size: its columns, a little wider all together, scroll in it.
    g->setGeometry(0, 0, px(LarghezzaGriglia), px(AltezzaGriglia));
    g->setRedraw(true);

    // "N.B." keeps to its sentence wherever the label wraps the note.
    Label1->setText(qs(qn::NotaProntuario10eLotto()).replace(QStringLiteral("N.B. "), QStringLiteral("N.B.") + QChar(0x00A0)));
    setFixedSize(px(LarghezzaFinestra), px(AltezzaFinestra));
}

void Prontuario10elotto::primaApertura() { adattaSottofinestra(); }

Prontuario10elotto* ApriProntuario10eLotto(Ospite* principale) {
    return FinestraFiglia::Mostra<Prontuario10elotto>(principale);
}

}  // namespace qnui
