/*
 * Works out what a bet pays when a chosen result comes out, from six stakes, a count of numbers
 * and a count of wheels. The boxes share one array, text1: 0 to 5 are the stakes, 6 the total
 * stake, 7 to 12 the wins, 13 the total win, 14 to 19 the combinations and 21 the withholding. A
 * stake passes from its box to Importi when the box loses focus, and clicking an option hands
 * Importi and the counters to qn::CalcolaVincita. Changing a stake or a counter drops the selected
 * option, so one must be picked again to get new wins.
 */
#include "ui/tools/Form40.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "tools/Sorte.h"
#include "tools/Vincite.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/tools/Strumenti.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FiltroTasti.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QStringLiteral(
        "     Il calcolo della vincita consente, una volta fissate le puntate, di sapere quale sarà la vincita al "
        "realizzarsi della sortita di una qualsiasi combinazione.");
}

// The position in this list is the index p used for the options, the stakes, the wins and the
// combinations alike, so reordering it would put captions on the wrong boxes.
const char* const NomiSorti[6] = {"Estratto", "Determinato", "Ambo", "Terno", "Quaterna", "Cinquina"};

void Colora(QLineEdit* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Base, c);
    b->setPalette(p);
}

}  // namespace

Form40::Form40(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuVincita"), Descrizione()) {
    intitola(QStringLiteral("Form40"), QStringLiteral("Calcolo della Vincita"));
    apriInAltoASinistra();
    aggiornaAllAttivazione(false);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Colori::Argento);
    setPalette(sfondo);
    setAutoFillBackground(true);

    // Stores each box under its text1 index and puts this window's event filter on it; eventFilter
    // finds the box again by that index.
    auto box = [this](QWidget* padre, int i, int x, int y, int l) {
        auto* b = new QLineEdit(padre);
        Nomina(b, "text1", i);
        Posa(b, x, y, l, 285);
        b->setAlignment(Qt::AlignRight);
        b->installEventFilter(this);
        text1[static_cast<std::size_t>(i)] = b;
        return b;
    };

    static const char* Contatori[2] = {"Quanti Numeri", "Su Quante Ruote"};
    for (int i = 0; i < 2; ++i) {
        // Neighbouring columns overlap by 15 twips: the first frame ends at 1575 and the second
        // starts at 1560. primaApertura keeps the same overlap when it moves them.
        QGroupBox* f = Cornice(this, QString::fromLatin1(Contatori[i]), i == 0 ? 0 : 1560, 0, i == 0 ? 1575 : 1935, 855);
        colonne_[static_cast<std::size_t>(i)][0] = f;
        Text2[static_cast<std::size_t>(i)] = new QLineEdit(QStringLiteral("1"), f);
        Nomina(Text2[static_cast<std::size_t>(i)], "Text2", i);
        Text2[static_cast<std::size_t>(i)]->setReadOnly(true);
        Text2[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        // The box reaches under the scroll bar beside it: its value stands centred in what shows
        // of it.
        Posa(Text2[static_cast<std::size_t>(i)], i == 0 ? 480 : 600, 240, 735, 430);
        // The box ends at 480 + 735 = 1215 and the bar starts at 930, so 285 twips are covered.
        // The second pair gives the same: 600 + 735 - 1050 = 285.
        Text2[static_cast<std::size_t>(i)]->setTextMargins(0, 0, px(1215 - 930), 0);
        // A plain scroll bar: 1 at the top, steps of one.
        auto* s = new QScrollBar(Qt::Vertical, f);
        Nomina(s, "VScroll1", i);
        s->setRange(1, 10);
        s->setSingleStep(1);
        s->setPageStep(1);
        Posa(s, i == 0 ? 930 : 1050, 280, 255, 380);
        s->raise();
        // Connected after setRange, which moves the value from 0 to 1: the handler uses the option
        // group and the boxes, and these are not built yet at this point.
        connect(s, &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
        VScroll1[static_cast<std::size_t>(i)] = s;
    }

    // Stakes, wins and combinations, one inner frame per sorte.
    static const int AltiImporti[7] = {360, 1080, 1800, 2520, 3360, 4080, 4800};
    static const int AltiComb[6] = {240, 960, 1680, 2400, 3120, 3840};
    QGroupBox* giocato = Cornice(this, QStringLiteral("Importo giocato"), 0, 840, 1575, 5535);
    QGroupBox* vinto = Cornice(this, QStringLiteral("Vincita realizzata"), 1560, 840, 1935, 5535);
    QGroupBox* comb = Cornice(this, QStringLiteral("Combinazioni"), 3480, 1800, 1695, 4575);
    colonne_[0][1] = giocato;
    colonne_[1][1] = vinto;
    colonne_[2][1] = comb;
    // For Ambo, p = 2 gives stake box 2, win box 9 and combinations box 16. The last turn, p = 6,
    // makes the totals 6 and 13 and has no combinations box, which leaves slot 20 null.
    for (int p = 0; p < 7; ++p) {
        const QString nome = p < 6 ? QString::fromLatin1(NomiSorti[p]) : QStringLiteral("Totale");
        box(Cornice(giocato, nome, 120, AltiImporti[p], 1335, 615), p, 120, 240, 1095);
        box(Cornice(vinto, nome, 240, AltiImporti[p], 1455, 615), 7 + p, 120, 240, 1215);
        if (p < 6) box(Cornice(comb, nome, 120, AltiComb[p], 1335, 615), 14 + p, 120, 240, 1095);
    }
    QGroupBox* realizzata = Cornice(this, QStringLiteral("Comb. realizzata"), 3480, 0, 1695, 1815);
    colonne_[2][0] = realizzata;
    gruppo_ = new QButtonGroup(this);
    for (int p = 0; p < 6; ++p) {
        auto* o = new QRadioButton(QString::fromLatin1(NomiSorti[p]), realizzata);
        Nomina(o, "Option1", p);
        Posa(o, 240, 240 + 240 * p, 1400, 255);
        // The id is the sorte index, which CalcolaVincita reads back with checkedId.
        gruppo_->addButton(o, p);
        // The clicked signal comes from the user's choice and not from setChecked, so
        // DeselezionaOpzioni can clear the options without starting a calculation.
        connect(o, &QRadioButton::clicked, this, [this] { Protetto(this, [&] { CalcolaVincita(); }); });
        Option1[static_cast<std::size_t>(p)] = o;
    }
    QGroupBox* imp = Cornice(this, QStringLiteral("Impostazioni"), 5160, 0, 1695, 1815);
    colonne_[3][0] = imp;
    QGroupBox* valuta = Cornice(imp, QStringLiteral("Valuta"), 360, 360, 975, 615);
    auto* euro = new QLabel(QStringLiteral("€"), valuta);
    euro->setObjectName(QStringLiteral("Picture1"));
    QFont fe = euro->font();
    fe.setPointSize(14);
    fe.setBold(true);
    euro->setFont(fe);
    euro->setAlignment(Qt::AlignCenter);
    Posa(euro, 120, 200, 735, 380);
    box(Cornice(imp, QStringLiteral("Ritenuta"), 360, 1080, 975, 615), 21, 120, 240, 615);

    for (int i = 0; i < 22; ++i) {
        QLineEdit* b = text1[static_cast<std::size_t>(i)];
        if (!b) continue;
        if (i <= 5) {
            FiltraTasti(b, QStringLiteral(".,/0123456789"), false);
            const int indice = i;
            connect(b, &QLineEdit::textChanged, this, [this, indice](const QString& t) {
                // Only an emptied box changes its stake here. Other text waits for
                // text1_LostFocus, since a half-typed amount may not read as a number.
                if (t.isEmpty()) Importi[static_cast<std::size_t>(indice)] = 0;
                DeselezionaOpzioni();
            });
        } else {
            b->setReadOnly(true);
            // System colours, whatever the window's own background.
            const QPalette sistema = QApplication::palette(b);
            Colora(b, i == 6 ? sistema.color(QPalette::Window).darker(110) : sistema.color(QPalette::Button));
        }
    }

    static const char* Bottoni[3] = {"Contabilità", "Cancella", "Chiudi"};
    static const char* Suggerimenti[3] = {"Contabilità", "Cancella", "Chiudi Finestra"};
    // "Contabilità" and "Cancella" bear a small picture beside their caption.
    const QIcon Figure[2] = {
        QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), style()->standardIcon(QStyle::SP_FileDialogInfoView)),
        QIcon::fromTheme(QStringLiteral("edit-clear"), style()->standardIcon(QStyle::SP_DialogResetButton))};
    for (int i = 0; i < 4; ++i) {
        auto* b = i < 3 ? new QPushButton(QString::fromUtf8(Bottoni[i]), this) : new QPushButton(this);
        if (i < 2) b->setIcon(Figure[i]);
        Nomina(b, "Command1", i);
        if (i < 3)
            b->setToolTip(QString::fromUtf8(Suggerimenti[i]));
        else
            ImpostaAiuto(b, QStringLiteral("Guida in Linea"));
        Posa(b, 5280, 2160 + 1080 * i, 1455, 735);
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
        Command1[static_cast<std::size_t>(i)] = b;
    }
    setFixedSize(px(6810), px(6390));
    // The window's grey shows between its frames: each frame has the system's colour behind
    // its controls, where a disabled caption reads.
    for (QGroupBox* f : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, QApplication::palette(f).color(QPalette::Window));
        f->setPalette(p);
        f->setAutoFillBackground(true);
    }

    // Leaving the window deselects the realised sorte; coming back shows the withholding.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // The withholding is read again at each return, so a rate changed in the meantime shows. A
        // null subwindow, sent when none is active, counts as leaving.
        if (s && FinestraDi(s) == this)
            text1[21]->setText(qs(qn::TestoRitenuta(sessione().impostazioni().RitenutaFiscale)));
        else
            DeselezionaOpzioni();
    });
    text1[21]->setText(qs(qn::TestoRitenuta(sessione().impostazioni().RitenutaFiscale)));

    // The bars already stand at 1, so setValue sends no signal; the explicit calls fill the
    // counters, enable the sorti and compute the combinations for the first time.
    VScroll1[1]->setValue(1);
    VScroll1_Change(1);
    VScroll1[0]->setValue(1);
    VScroll1_Change(0);
}

Form40::~Form40() = default;

void Form40::primaApertura() {
    // A caption that needs more room widens its frame; each frame keeps its own width, the
    // next column starts where the widest of a column ends (over its last 15 twips, as
    // drawn), and the buttons stay under "Impostazioni".
    AdattaAlTesto(this);
    if (!TestiDaAdattare()) return;
    int sinistra = 0;
    // With the widths as drawn this gives back the original positions: 1575 - 15 = 1560, then 1560
    // + 1935 - 15 = 3480, then 3480 + 1695 - 15 = 5160.
    for (const auto& colonna : colonne_) {
        int largo = 0;
        for (QGroupBox* f : colonna)
            if (f) largo = std::max(largo, f->width());
        for (QGroupBox* f : colonna)
            if (f) f->move(sinistra, f->y());
        sinistra += largo - px(15);
    }
    for (QPushButton* b : Command1) b->move(colonne_[3][0]->x() + px(120), b->y());
    // As wide as that needs, "Impostazioni" reaching past the right edge by its 45 twips.
    setFixedSize(std::max(px(6810), colonne_[3][0]->geometry().right() + 1 - px(45)), height());
    adattaSottofinestra();
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
// the loop and then restored. The wins already shown are left as they are.
void Form40::DeselezionaOpzioni() {
    gruppo_->setExclusive(false);
    for (QRadioButton* o : Option1) o->setChecked(false);
    gruppo_->setExclusive(true);
}

// The enabled state set here is also data: CalcolaVincita reads it back from the boxes. A disabled
// box keeps its amount in Importi, but is passed on as not enabled.
void Form40::abilitaSorti(int k) {
    const std::array<bool, 6> a = qn::SortiAbilitate(k);
    for (std::size_t p = 0; p < 6; ++p) {
        Option1[p]->setEnabled(a[p]);
        text1[p]->setEnabled(a[p]);
        Colora(text1[p], a[p] ? palette().color(QPalette::Base) : Colori::Argento);
    }
}

// Only the count of numbers decides which sorti can be played, so the wheels (i = 1) skip that
// step.
void Form40::VScroll1_Change(int i) {
    Text2[static_cast<std::size_t>(i)]->setText(QString::number(VScroll1[static_cast<std::size_t>(i)]->value()));
    DeselezionaOpzioni();
    if (i == 0) abilitaSorti(VScroll1[0]->value());
    CalcolaCombinazioni();
}

void Form40::CalcolaCombinazioni() {
    const std::array<long long, 6> c = qn::CombinazioniVincita(VScroll1[0]->value());
    for (std::size_t p = 0; p < 6; ++p) text1[14 + p]->setText(QString::number(c[p]));
}

void Form40::CalcolaVincita() {
    const int realizzata = gruppo_->checkedId();
    // checkedId is -1 when no option is selected.
    if (realizzata < 0) return;
    std::array<double, 6> puntate{};
    std::array<bool, 6> abilitate{};
    for (std::size_t p = 0; p < 6; ++p) {
        // Stakes come from Importi, not from the text, so an amount counts once its box has been
        // left.
        puntate[p] = Importi[p];
        abilitate[p] = text1[p]->isEnabled();
    }
    const qn::EsitoVincita e = qn::CalcolaVincita(VScroll1[0]->value(), VScroll1[1]->value(), puntate, abilitate,
                                                  realizzata, PremiSessione(sessione()));
    for (int i = 0; i < e.erroriImpostazioni; ++i) MostraMessaggio(this, MessaggioErroreIni);
    for (std::size_t p = 0; p < 6; ++p) {
        // Importi and text1 are offset by one, because text1[6] holds the total stake: for Terno,
        // p = 3, the win goes to Importi[9] and text1[10].
        Importi[6 + p] = e.vincite[p];
        text1[7 + p]->setText(qs(qn::Importo(e.vincite[p])));
    }
    // The totals are crossed too: Importi[12] shows in box 13, and Importi[13] in box 6.
    Importi[12] = e.totaleVincita;
    Importi[13] = e.totalePuntata;
    text1[13]->setText(qs(qn::Importo(e.totaleVincita)));
    text1[6]->setText(qs(qn::Importo(e.totalePuntata)));
}

void Form40::text1_LostFocus(int i) {
    QLineEdit* b = text1[static_cast<std::size_t>(i)];
    // An empty box needs no reading: the textChanged handler set its stake to 0 when it was
    // emptied.
    if (b->text().isEmpty()) return;
    const std::optional<double> v = qn::LeggiPuntata(u8(b->text()));
    if (!v) {
        MostraMessaggio(this, QStringLiteral("Attenzione : i dati inseriti non sono conformi"));
        // The refused text stays in the box, and Importi is not written.
        return;
    }
    Importi[static_cast<std::size_t>(i)] = *v;
    const QSignalBlocker blocco(b);  // showing the amount is not a change of the stake
    b->setText(qs(qn::Importo(*v)));
}

void Form40::Command1_Click(int i) {
    switch (i) {
        case 0: principale()->apriFinestra(QStringLiteral("Contabilita")); break;
        case 1:
            // Clears stakes, wins and both totals. The combinations and the withholding stay,
            // since they do not depend on the stakes. Emptying a filled stake box also deselects
            // the option through textChanged.
            for (std::size_t b = 0; b <= 13; ++b) {
                text1[b]->clear();
                Importi[b] = 0;
            }
            break;
        case 2: chiudiFinestra(); break;
        default: ApriGuidaFinestra(this); break;
    }
}

// Returns -1 for an object that is not one of the boxes; the null slot 20 cannot match a real
// object.
int Form40::indiceBox(QObject* o) const {
    for (std::size_t i = 0; i < text1.size(); ++i)
        if (text1[i] == o) return static_cast<int>(i);
    return -1;
}

// Reacts to the event and then still passes it to the base class, so the box handles it as usual.
// Entering a stake box empties it, which also zeroes its stake through textChanged; entering a
// read-only box sends the focus to "Cancella".
bool Form40::eventFilter(QObject* o, QEvent* e) {
    const int i = indiceBox(o);
    if (i >= 0) {
        if (e->type() == QEvent::FocusIn) {
            // The clipboard is left alone: only the box is emptied.
            if (i <= 5)
                text1[static_cast<std::size_t>(i)]->clear();
            else
                Command1[1]->setFocus();
        } else if (e->type() == QEvent::FocusOut && i <= 5) {
            Protetto(this, [&] { text1_LostFocus(i); });
        } else if (e->type() == QEvent::KeyPress && i <= 5) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Codes 46 to 57 are ".", "/" and the digits. The comma, 44, falls outside, but
            // textChanged deselects once it alters the text.
            if (t.size() == 1 && t.at(0).unicode() >= 46 && t.at(0).unicode() <= 57) DeselezionaOpzioni();
        }
    }
    return FinestraFiglia::eventFilter(o, e);
}

Form40* ApriForm40(Ospite* principale) { return FinestraFiglia::Mostra<Form40>(principale); }

}  // namespace qnui
