/*
 * Builds the four top-ten windows on one shared base, whose controls, texts and calculation come
 * from the MembroTop record that each derived constructor passes in. At first opening
 * primaApertura calls Aggiorna, which has ImpostaForm lay out empty tables and then ElaboraAmbi
 * compute the lists, store them in lista_ and reload the grids. ImpostaForm turns repainting off
 * and ElaboraAmbi turns it on again, so the two belong together in that order. The window is sized
 * in both steps, because the results can change the column widths.
 */
#include "ui/stats/top/ListeTop.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "common/File.h"
#include "stats/RitardiAttuali.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/stats/presence/DocumentiResoconti.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The size is set through setPointSizeF because the QFont constructor takes whole points only and
// would lose the fraction of 8.25.
QFont Verdana(double punti) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(punti);
    return f;
}

}  // namespace

QString TestoAmbiDatMancante() {
    return QStringLiteral("Archivio\\Ambi.dat mancante o danneggiato: elenco per Tutte non disponibile");
}

// The base class is initialised before membro_, so voceMenu is still intact when it is passed up.
// After the move the parameter's strings may be empty, which is why the body reads membro_ and not
// membro.
ListeTop::ListeTop(Ospite* principale, MembroTop membro)
    : FinestraFiglia(principale, membro.voceMenu, QString()), membro_(std::move(membro)) {
    intitola(membro_.nome, membro_.titolo);
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(Verdana(8.25));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ImpostaAiuto(Command1, QStringLiteral("Guida In Linea"));
    Command1->resize(px(1215), px(800));
    Command2 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command2->resize(px(1215), px(800));
    connect(Command1, &QPushButton::clicked, this, [this] { Aiuto(); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });

    // Either the second grid or the refresh button with the range frame is created, and the
    // pointers of the other branch stay null. Code that touches these controls must first test
    // coppie or the pointer.
    if (membro_.coppie) {
        MSFlexGrid2 = new FlexGrid(this);
        MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
        MSFlexGrid2->setFont(Verdana(8.25));
    } else {
        Command3 = new QPushButton(QStringLiteral("Aggiorna"), this);
        Command3->setObjectName(QStringLiteral("Command3"));
        Command3->setToolTip(QStringLiteral("Visualizza i Dati"));
        Command3->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
        Command3->resize(px(1215), px(795));
        connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Aggiorna(); }); });
        Frame4 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), this);
        Frame4->setObjectName(QStringLiteral("Frame4"));
        Frame4->resize(px(9015), px(800));
        Label1 = new QLabel(QStringLiteral("Estrazione Iniziale :"), Frame4);
        Label2 = new QLabel(QStringLiteral("Estrazione Finale :"), Frame4);
        Label3 = new QLabel(QStringLiteral("Estrazioni Analizzate :"), Frame4);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label2->setObjectName(QStringLiteral("Label2"));
        Label3->setObjectName(QStringLiteral("Label3"));
        Label1->setGeometry(px(120, 360, 2900, 255));
        Label2->setGeometry(px(3120, 360, 2900, 255));
        Label3->setGeometry(px(6120, 360, 2800, 255));
        mostraIntervalloIn(Label1, Label2, Label3);
    }
}

void ListeTop::primaApertura() {
    // Runs ahead of the calculation, which in the number windows reads inizio() and fine() from
    // the session. The pair windows make the same call, though their calculations do not use those
    // two bounds.
    prelevaIntervallo();
    Protetto(this, [this] { Aggiorna(); });
}

void ListeTop::Aggiorna() {
    ImpostaForm();
    ElaboraAmbi();
}

void ListeTop::ImpostaForm() {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    // Empty lists are enough to give the grid its rows, columns and headings, so dimensiona has
    // something to measure before a result exists.
    CaricaTabella(*g, qn::TabellaListeTop({}, membro_.tipo, testi()));
    if (membro_.coppie) {
        MSFlexGrid2->setRedraw(false);
        CaricaTabella(*MSFlexGrid2, qn::TabellaTopTenAmbi({}));
    }
    dimensiona();
}

// The grid as large as its columns and rows, the buttons below it and the window around
// them; the columns follow their texts, so this runs again once the lists are in.
void ListeTop::dimensiona() {
    FlexGrid* g = MSFlexGrid1;
    int larghezza = 0;
    // The size is summed from the actual columns and rows, so wider texts widen the grid. The
    // frame is drawn inside the widget's geometry and has to be added on both sides: 22 columns of
    // 40 pixels give 880, and a frame width of 1 makes the grid 882 wide.
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    int altezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(px(50), px(100), larghezza + bordo, altezza + bordo);

    // The grid ends at y plus its height; the second y leaves the same gap under it as there is
    // above it.
    const int sotto = 2 * g->y() + g->height();
    // The window's size is drawn with its frame: the room inside is that less the frame. What
    // the texts grew stays whole.
    const QSize cornice = AttornoDellaCornice(this);
    if (membro_.coppie) {
        // This first place fixes the horizontal positions of both buttons. Only their height in
        // the window changes further down, while sotto still enters the minimum height.
        Command1->move(2 * g->x(), sotto);
        Command2->move(Command1->x() + Command1->width() + px(100), sotto);
        FlexGrid* t = MSFlexGrid2;
        int lt = 0;
        for (int c = 0; c < t->cols(); ++c) lt += t->colWidth(c);
        const int bt = 2 * t->frameWidth();
        // Right-aligned with the main grid and touching its lower edge: if that grid ends at 885
        // and this one is 400 wide, it starts at 485. Its height is fixed at four times 300 twips
        // plus the frame, not summed from its rows.
        t->setGeometry(g->x() + g->width() - (lt + bt), g->y() + g->height(), lt + bt, 4 * px(300) + bt);
        // The buttons end beside the Top Ten, one grid-top lower.
        Command1->move(Command1->x(), 3 * g->y() + g->height());
        Command2->move(Command2->x(), Command1->y());
        // As high as the buttons' first place, under the grid, with 800 twips below them.
        setMinimumSize(std::max(g->x() + g->width() + px(80) - cornice.width(), g->x() + g->width()),
                       std::max(sotto + Command1->height() + px(800) - cornice.height(),
                                std::max(t->y() + t->height(), Command1->y() + Command1->height())));
    } else {
        // Each control is placed from the right edge of the one before it, so they must be moved
        // from left to right.
        Command3->move(2 * g->x(), sotto);
        Command1->move(Command3->x() + Command3->width() + px(100), sotto);
        Command2->move(Command1->x() + Command1->width() + px(100), sotto);
        Frame4->move(Command2->x() + Command2->width() + px(membro_.scartoCornice), sotto);
        // Each direction takes the larger of the designed outer size less the frame and the far
        // edge of the contents. With the grid ending at 885, an allowance of 5 and a frame of 16,
        // the design gives 874; the grid's 885 beats it, and a range frame ending at 950 would
        // beat both.
        setMinimumSize(std::max(g->x() + g->width() + px(80) - cornice.width(),
                                std::max(g->x() + g->width(), Frame4->x() + Frame4->width())),
                       std::max(Command1->y() + Command1->height() + px(500) - cornice.height(),
                                std::max(Command1->y() + Command1->height(), Frame4->y() + Frame4->height())));
    }
    // The minimum also becomes the current size, so each pass brings the window back to its
    // tightest fit, whatever size it had before.
    resize(minimumSize());
    adattaSottofinestra();
}

void ListeTop::ElaboraAmbi() {
    // The handle stays in a local because s refers to the object behind it and is used until the
    // delays are computed.
    const auto archivio = sessione().archivio();
    const qn::Istantanea& s = *archivio;
    // The pointer is called without a test, so every derived constructor has to supply a function.
    // It captures nothing and draws its input from the session, as it stands at the moment of the
    // call.
    lista_ = membro_.calcola(sessione());

    FlexGrid* g = MSFlexGrid1;
    if (membro_.coppie) {
        // The pairs of each wheel's most delayed number are marked.
        const qn::TabellaRitardiAttuali attuali = qn::CalcolaRitardiAttuali(s, s.ultimo);
        CaricaTabella(*g, qn::TabellaListeTop(lista_, membro_.tipo, testi(), &attuali));
        CaricaTabella(*MSFlexGrid2, qn::TabellaTopTenAmbi(lista_));
    } else {
        CaricaTabella(*g, qn::TabellaListeTop(lista_, membro_.tipo, testi()));
    }
    g->setRedraw(true);
    // The pointer is set only in the pair windows, so this test stands in for coppie.
    if (MSFlexGrid2) MSFlexGrid2->setRedraw(true);
    // Long ranges bring counts wider than the empty headings.
    dimensiona();
    // Only the list read from the top-delay file of the pairs can miss "Tutte".
    if (!lista_.fileTutte)
        MostraMessaggio(this, TestoAmbiDatMancante(), QMessageBox::Warning);
}

// The braces fill the fields by position: grid title, value heading, item heading. The empty and
// the filled tables both take their texts from here, so their headings agree.
qn::TestiListeTop ListeTop::testi() const { return {u8(membro_.titoloGriglia), u8(membro_.valore), u8(membro_.voce)}; }

void ListeTop::Aiuto() { ApriGuidaResoconto(this); }

// The record is filled in the order of MembroTop's fields. Inside the function the qn:: prefix is
// required, since the plain name means this window class. The bounds are read at each call, so a
// refresh follows a changed range.
TopEstratti::TopEstratti(Ospite* principale)
    : ListeTop(principale,
               {MembroTop::Tipo::EstrattiRitardo, QStringLiteral("TopEstratti"), QStringLiteral("Estratti Top per Ritardo"),
                QStringLiteral("mnuTopRuota"), QStringLiteral("I Dieci Estratti più ritardati per Ruota e per Tutte"),
                QStringLiteral("Rit."), QStringLiteral("Estratto"), false, 300, [](const Sessione& s) {
                    return qn::TopEstratti(*s.archivio(), s.inizio(), s.fine());
                }}) {}

// Differs from the delay window in its texts and calculation, and also in the gap before the range
// frame, 400 twips instead of 300.
TopEstrattiSortiti::TopEstrattiSortiti(Ospite* principale)
    : ListeTop(principale,
               {MembroTop::Tipo::EstrattiSortite, QStringLiteral("TopEstrattiSortiti"),
                QStringLiteral("Estratti Top per Sortite"), QStringLiteral("mnuTopCaldi"),
                QStringLiteral("I Dieci Estratti più sortiti per Ruota e per Tutte"), QStringLiteral("Sor."),
                QStringLiteral("Estratto"), false, 400, [](const Sessione& s) {
                    return qn::TopEstrattiSortiti(*s.archivio(), s.inizio(), s.fine());
                }}) {}

TopAmbi::TopAmbi(Ospite* principale)
    : ListeTop(principale,
               {MembroTop::Tipo::AmbiRitardo, QStringLiteral("TopAmbi"), QStringLiteral("Ambi Top per Ritardo"),
                QStringLiteral("mnuTopAmbi"), QStringLiteral("I Dieci Ambi più ritardati per Ruota e per Tutte"),
                QStringLiteral("Rit."), QStringLiteral("Ambo"), true, 300, [](const Sessione& s) {
                    // "Tutte" comes from the top-delay file of the pairs.
                    const std::string percorso = s.percorsoFile("Archivio/Ambi.dat");
                    // Empty stands for both a file that is absent and one that could not be read;
                    // the calculation receives it in either case.
                    std::optional<std::string> file;
                    // A read can still fail after the existence test, for example if the file is
                    // locked. Only ErroreFile is absorbed here, and other exceptions leave the
                    // function.
                    try {
                        if (qn::EsisteFile(percorso)) file = qn::LeggiTutto(percorso);
                    } catch (const qn::ErroreFile&) {
                        file.reset();
                    }
                    return qn::TopAmbi(*s.archivio(), file);
                }}) {}

// Needs neither the search range nor the pairs file, just the archive.
TopAmbiSortiti::TopAmbiSortiti(Ospite* principale)
    : ListeTop(principale,
               {MembroTop::Tipo::AmbiSortite, QStringLiteral("TopAmbiSortiti"), QStringLiteral("Ambi Top per Sortite"),
                QStringLiteral("mnuTopAmbiSortiti"), QStringLiteral("I Dieci Ambi più sortiti per Ruota e per Tutte"),
                QStringLiteral("Sor."), QStringLiteral("Ambo"), true, 300,
                [](const Sessione& s) { return qn::TopAmbiSortiti(*s.archivio()); }}) {}

TopEstratti* ApriTopEstratti(Ospite* principale) { return FinestraFiglia::Mostra<TopEstratti>(principale); }
TopEstrattiSortiti* ApriTopEstrattiSortiti(Ospite* principale) {
    return FinestraFiglia::Mostra<TopEstrattiSortiti>(principale);
}
TopAmbi* ApriTopAmbi(Ospite* principale) { return FinestraFiglia::Mostra<TopAmbi>(principale); }
TopAmbiSortiti* ApriTopAmbiSortiti(Ospite* principale) { return FinestraFiglia::Mostra<TopAmbiSortiti>(principale); }

}  // namespace qnui
