/*
 * Fills the selectors of a board window's highlight frame and paints the cells they ask for. A
 * highlight procedure takes the choice or the stored series, has leggi turn the window's table
 * into a cell matrix, passes it to the engine in qn, and gives the returned cells to dipingi with
 * the colour of the button the member assigns. The Membro functions state what a window carries,
 * and controls a member lacks stay null, which the procedures test. The window must set tabella,
 * and barra if it has one, after construction. PrelevaElementi has to run before Vpersonali, which
 * paints the numbers it stored.
 */
#include "ui/boards/EvidenziaFormazioni.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "formations/FormazioniClassiche.h"
#include "series/ArchivioSerie.h"
#include "ui/app/Sessione.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

// All four first colours are valid here, so all four colour buttons exist; the window relies on
// that when it moves and places them without a null test.
MembroEvidenzia MembroTabellone() {
    MembroEvidenzia m;
    m.suggerimentoColori = false;
    m.area = {1, 1, 1};
    m.coloriIniziali = {Colori::Rosso, Colori::VerdeScuro, Colori::Blu, Colori::OlivaScuro};
    m.coloreParitaTerzi = 0;
    m.ritardi = true;
    m.primiCinque = MembroEvidenzia::PrimiCinque::Tabellone;
    m.colorePrimiCinque = Colori::Marrone;
    return m;
}

// The invalid colour at item 1 leaves that button out. It is the item of the maximum delays, and
// with ritardi left false this member has no Combo2 to ask for them.
MembroEvidenzia MembroArchivioEsteso() {
    MembroEvidenzia m;
    m.suggerimentoColori = false;
    m.area = {1, 1, 0};
    m.coloriIniziali = {Colori::Rosa, QColor(), Colori::Salmone, Colori::Rosso};
    m.coloreParitaTerzi = 2;
    m.primiCinque = MembroEvidenzia::PrimiCinque::Anno;
    m.colorePrimiCinque = Colori::Blu;
    return m;
}

MembroEvidenzia MembroCaselle() {
    MembroEvidenzia m;
    m.area = {2, 2, 0};
    m.barra = false;
    m.coloriIniziali = {Colori::Rosso, QColor(), Colori::Blu, Colori::OlivaScuro};
    m.coloreParitaTerzi = 0;
    return m;
}

MembroEvidenzia MembroAnnoDieci() {
    MembroEvidenzia m;
    m.area = {1, 1, 2};  // never "Par - Dis" nor "Cons."
    m.barra = false;
    m.coloriIniziali = {Colori::Rosa, QColor(), Colori::Salmone, Colori::Rosso};
    m.coloreParitaTerzi = 2;  // every formation takes the one formation colour
    return m;
}

// With the element box and formations switched off, the one button left is item 3, which is the
// default item of the series highlight.
MembroEvidenzia MembroTabelloneDieci() {
    MembroEvidenzia m;
    m.area = {1, 1, 1};  // never "Somma"
    m.barra = false;
    m.coloriIniziali = {QColor(), QColor(), QColor(), Colori::Rosso};
    m.elementoEGruppi = false;
    return m;
}

// The controls get no geometry here, because each window lays them out in its own frame. The
// member is copied, so the caller may pass a temporary.
EvidenziaFormazioni::EvidenziaFormazioni(QWidget* finestra, FlexGrid* griglia, Sessione& sessione,
                                         const MembroEvidenzia& membro)
    : QObject(finestra), finestra_(finestra), griglia_(griglia), sessione_(sessione), membro_(membro) {
    if (membro_.elementoEGruppi) {
        Combo1 = new QComboBox(finestra);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        Combo1->addItem(membro_.voceElemento);
        // Item 0 is the caption, so the index of an entry equals its number: index 37 reads "37".
        for (int n = 1; n <= 90; ++n) Combo1->addItem(QString::number(n));
        Combo3 = new QComboBox(finestra);
        Combo3->setObjectName(QStringLiteral("Combo3"));
        for (const std::string& nome : qn::FormazioniClassiche()) Combo3->addItem(qs(nome));
    }
    if (membro_.ritardi) {
        Combo2 = new QComboBox(finestra);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        Combo2->addItems({QStringLiteral("Ritardi"), QStringLiteral("Massimi"), QStringLiteral("Centenari")});
    }
    if (membro_.serie) {
        Combo6 = new QComboBox(finestra);
        Combo6->setObjectName(QStringLiteral("Combo6"));
        Command1_2 = new QPushButton(finestra);
        Command1_2->setObjectName(QStringLiteral("Command1_2"));
        Command1_2->setIcon(finestra->style()->standardIcon(QStyle::SP_BrowserReload));
        Command1_2->setToolTip(QStringLiteral("Aggiorna Archivio Serie"));
        connect(Command1_2, &QPushButton::clicked, this, [this] {
            // CaricaPersonali appends, so without this the list would double at each reload.
            Combo6->clear();
            CaricaPersonali();
        });
    }
    // An invalid first colour leaves the item null; coloreItem later turns that into an invalid
    // colour and dipingi paints nothing.
    for (std::size_t i = 0; i < colori.size(); ++i)
        if (membro_.coloriIniziali[i].isValid()) {
            colori[i] = new PulsanteColore(QStringLiteral("Color"), membro_.coloriIniziali[i], finestra);
            if (membro_.suggerimentoColori) colori[i]->setToolTip(QStringLiteral("Imposta colore"));
        }
    if (membro_.primiCinque != MembroEvidenzia::PrimiCinque::Nessuno)
        Command4 = new PulsanteColore(QStringLiteral("Color"), membro_.colorePrimiCinque, finestra);
    // Combo3 is created together with Combo1, so one test covers both. The activated signal comes
    // from the user's choice and not from setCurrentIndex, so resetting the boxes in code paints
    // nothing.
    if (membro_.subito && Combo1) {
        connect(Combo1, &QComboBox::activated, this, [this](int i) {
            if (i > 0) Velemento();
        });
        connect(Combo3, &QComboBox::activated, this, [this](int i) {
            if (i > 0) Vformazione();
        });
    }
}

// Without a table the result is a matrix of the grid's size with no texts in it.
qn::MatriceCelle EvidenziaFormazioni::leggi() const {
    return tabella ? qn::MatriceDaTesti(*tabella) : qn::MatriceCelle(griglia_->rows(), griglia_->cols());
}

void EvidenziaFormazioni::dipingi(const std::vector<qn::Cella>& celle, const QColor& colore) {
    if (celle.empty() || !colore.isValid()) return;
    const QColor testo = QApplication::palette().color(QPalette::HighlightedText);
    // The redraw state found is put back rather than switched on, so a caller that has already
    // suspended drawing, as PrimiCinque does, keeps it suspended.
    const bool ridisegno = griglia_->redraw();
    griglia_->setRedraw(false);
    for (const qn::Cella& c : celle) {
        griglia_->setCellBackColor(c.riga, c.colonna, colore);
        griglia_->setCellForeColor(c.riga, c.colonna, testo);
    }
    griglia_->setRedraw(ridisegno);
}

QColor EvidenziaFormazioni::coloreItem(int item) const {
    if (item < 0 || item >= int(colori.size()) || !colori[std::size_t(item)]) return {};
    return colori[std::size_t(item)]->colore();
}

// Advances the bar when both the window and the member have one: at 45 of 50, ten more steps stop
// at 50.
void EvidenziaFormazioni::passi(int quanti) {
    // One step per scanned column; steps beyond the bar's maximum are dropped.
    if (barra && membro_.barra) barra->setValue(std::min(barra->maximum(), barra->value() + quanti));
}

void EvidenziaFormazioni::Velemento() {
    if (!Combo1) return;
    const int i = Combo1->currentIndex();
    if (i <= 0) return;
    const int32_t numero = qn::ValoreNumericoCella(u8(Combo1->currentText()));
    const qn::MatriceCelle m = leggi();
    passi(m.colonne() - 1 - area().colonneEscluse);
    dipingi(qn::CelleElemento(m, area(), numero), coloreItem(membro_.coloreElemento));
}

// Starts the bar afresh before painting. Formazione can also be called alone, and then it
// continues from the bar's present value.
void EvidenziaFormazioni::Vformazione() {
    if (barra && membro_.barra) {
        barra->setMaximum(50);
        barra->setValue(0);
    }
    if (Combo3 && Combo3->currentIndex() > 0) Formazione();
}

void EvidenziaFormazioni::Formazione() {
    if (!Combo3) return;
    const int indice = Combo3->currentIndex();
    const qn::ProceduraFormazione p = qn::ProceduraDiFormazione(indice);
    // An entry to which the engine assigns no procedure ends here, before the bar moves or a cell
    // is painted.
    if (p == qn::ProceduraFormazione::Nessuna) return;
    const qn::MatriceCelle m = leggi();
    passi(m.colonne() - 1 - area().colonneEscluse);
    // Parity and the thirds may have a colour item apart from the other formations; a member that
    // sets both to the same item, such as 2, paints them alike.
    const int item = qn::ProceduraParitaOTerzi(p) ? membro_.coloreParitaTerzi : membro_.coloreGruppi;
    dipingi(qn::CelleFormazione(m, area(), indice), coloreItem(item));
}

// Item 0, "Ritardi", is the caption and paints nothing. The bar's maximum of 10 matches the ten
// steps that Emax and Ecentenari report in one go.
void EvidenziaFormazioni::Vritardi() {
    if (!Combo2) return;
    if (barra && membro_.barra) {
        barra->setMaximum(10);
        barra->setValue(0);
    }
    if (Combo2->currentIndex() == 1) Emax();
    else if (Combo2->currentIndex() == 2) Ecentenari();
}

void EvidenziaFormazioni::Emax() {
    passi(10);
    dipingi(qn::CelleMassimi(leggi(), false), coloreItem(membro_.coloreMassimi));
}

// Shares the colour item of Emax; the flag passed to the engine is what selects the other set of
// cells.
void EvidenziaFormazioni::Ecentenari() {
    passi(10);
    dipingi(qn::CelleMassimi(leggi(), true), coloreItem(membro_.coloreMassimi));
}

void EvidenziaFormazioni::CaricaPersonali() {
    if (!Combo6) return;
    std::vector<std::string> voci;
    try {
        voci = qn::VociSerieTabellone(qn::LeggiArchivioSerie(sessione_.percorsoFile("Impostazioni/Serie")));
    } catch (const std::exception&) {
        // An archive that cannot be read lists no series.
        voci = {std::string(qn::VoceNessunaSerieTabellone)};
    }
    // The placeholder must stand alone, so whatever the list still holds is removed before it is
    // added.
    if (voci.size() == 1 && voci.front() == qn::VoceNessunaSerieTabellone) Combo6->clear();
    for (const std::string& v : voci) Combo6->addItem(qs(v));
    Combo6->setCurrentIndex(0);
}

void EvidenziaFormazioni::PrelevaElementi() {
    NumeriSerie.clear();
    NumeroElementi = 0;
    if (Combo6 && Combo6->currentIndex() > 0) NumeriSerie = qn::NumeriVoceSerie(u8(Combo6->currentText()));
    NumeroElementi = int(NumeriSerie.size());
    // The session takes a container of fixed size: numbers beyond it are left out of the shared
    // copy, and places not filled keep their initial zero. NumeriSerie keeps the whole series.
    qn::NumeriSerie condivisi{};
    for (std::size_t i = 0; i < NumeriSerie.size() && i < condivisi.size(); ++i)
        condivisi[i] = static_cast<uint8_t>(NumeriSerie[i]);
    sessione_.impostaNumeriSerie(condivisi);
}

void EvidenziaFormazioni::Vpersonali() {
    const qn::MatriceCelle m = leggi();
    passi(m.colonne() - 1 - area().colonneEscluse);
    dipingi(qn::CelleSerie(m, area(), NumeriSerie), coloreItem(membro_.coloreSerie));
}

void EvidenziaFormazioni::PrimiCinque() {
    if (!Command4) return;
    passi(10);
    const qn::MatriceCelle m = leggi();
    const QColor colore = Command4->colore();
    if (membro_.primiCinque == MembroEvidenzia::PrimiCinque::Anno) {
        dipingi(qn::CellePresenzeAnno(m), colore);
        return;
    }
    // The analytic board needs both the window's callback and its table; if either is unset
    // nothing is written.
    if (!primiCinqueTabellone || !tabella) return;
    const auto scritte = primiCinqueTabellone(m);
    std::vector<qn::Cella> celle;
    const bool ridisegno = griglia_->redraw();
    griglia_->setRedraw(false);
    for (const auto& s : scritte) {
        // The number goes into the table as well as the grid, so that a later leggi or a sort of
        // the rows finds it.
        qn::CellaTabella& cella = tabella->at(s.riga, s.colonna);
        cella.testo = qn::TestoNumero(s.numero);
        cella.allineamento = qn::AllineamentoCella{qn::AllineamentoColonna::Centro};
        CaricaCella(*griglia_, s.riga, s.colonna, cella);
        celle.push_back({s.riga, s.colonna});
    }
    dipingi(celle, colore);
    griglia_->setRedraw(ridisegno);
}

}  // namespace qnui
