// The page "Archivio Previsioni" of the prediction manager: the list of saved
// predictions by date and wheel, saving a ranking, deleting, and the checks of saved
// predictions against the draws that followed them.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QValueAxis>
#include <QVBoxLayout>

#include "predictions/VerificaPrevisioni.h"
#include "ui/predictions/AnalisiElementi.h"
#include "ui/app/Sessione.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/predictions/VerificaPrevisioni.h"
#include "ui/widgets/VistaRighe.h"

namespace qnui {

namespace {

void Avviso(QWidget* w, const QString& testo) { MostraMessaggio(w, testo, QMessageBox::Warning); }

// The first selected line of a list, from the top; -1 when none.
int PrimaSelezionata(const QListWidget* l) {
    // Single selection in List2 makes the topmost selected line the only one. Selection is tested
    // instead of the current item, because a QListWidget can hold a current item that is not
    // selected.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) return i;
    return -1;
}

}  // namespace

// Frame14 gets a grid of three columns, and only the middle one, List2, stretches. Picture1 and
// Picture2 are children of Frame14 too but join no layout: posizionaPannelli lays them over List2
// by hand, which works because siblings share one coordinate system. No signal is connected here,
// and Combo1 and the lists are left empty.
void AnalisiElementi::costruisciArchivio() {
    auto* fuori = new QVBoxLayout(Frame12);
    Frame14 = new QGroupBox(QStringLiteral("Archivio"), Frame12);
    fuori->addWidget(Frame14);
    auto* g = new QGridLayout(Frame14);

    // The position of an entry in Combo1 is its meaning: an index below qn::FiltroArchivio picks
    // the wheel index + 1, and from that value up the whole archive is listed. Entries must
    // therefore be added in wheel order, with the archive entry at qn::FiltroArchivio.
    Combo1 = new QComboBox(Frame14);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Frame18 = new QGroupBox(QStringLiteral("Data Previsione :"), Frame14);
    List3 = new QListWidget(Frame18);
    List3->setObjectName(QStringLiteral("List3"));
    (new QVBoxLayout(Frame18))->addWidget(List3);
    Frame18->setMinimumWidth(px(2200));
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Combo1);
    sinistra->addWidget(Frame18, 1);

    List2 = new QListWidget(Frame14);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    // A prediction of many numbers makes a line longer than the list: it scrolls inside it,
    // and the page keeps its frames where they stand.
    RigheScorrevoli(List2);

    Frame15 = new QGroupBox(QStringLiteral("Gestione Archivio :"), Frame14);
    auto* pulsanti = new QVBoxLayout(Frame15);
    Command11 = new QPushButton(QStringLiteral("Aggiorna Archivio"), Frame15);
    Command12 = new QPushButton(QStringLiteral("Spoglio Archivio"), Frame15);
    Command9[0] = new QPushButton(QStringLiteral("Elimina Previsione"), Frame15);
    Command9[0]->setToolTip(QStringLiteral("Elimina dall'Archivio la Previsione selezionata"));
    Command9[1] = new QPushButton(QStringLiteral("Svuota Archivio"), Frame15);
    Command9[1]->setToolTip(QStringLiteral("Elimina tutte le Previsioni dall'Archivio"));
    Command8[0] = new QPushButton(QStringLiteral("Visualizza Spoglio"), Frame15);
    Command8[1] = new QPushButton(QStringLiteral("Grafico"), Frame15);
    Command8[2] = new QPushButton(QStringLiteral("Stampa"), Frame15);
    Command8[3] = new QPushButton(QStringLiteral("Chiudi"), Frame15);
    // Paired with Command8 by index, and the same index is what Command8_Click branches on: 0
    // report, 1 chart, 2 print, 3 close. Changing the order of the buttons means changing all
    // three places.
    const std::array<QString, 4> suggerimenti = {QStringLiteral("Visualizza Spoglio"),
                                                 QStringLiteral("Visualizza Grafico Spoglio"),
                                                 QStringLiteral("Stampa Resoconto Spoglio"), QStringLiteral("Chiudi Finestra")};
    for (int i = 0; i < 4; ++i) Command8[i]->setToolTip(suggerimenti[i]);
    for (auto* b : {Command11, Command12, Command9[0], Command9[1], Command8[0], Command8[1], Command8[2], Command8[3]}) {
        b->setMinimumHeight(px(450));
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();

    g->addLayout(sinistra, 0, 0);
    g->addWidget(List2, 0, 1);
    g->addWidget(Frame15, 0, 2);
    g->setColumnStretch(1, 1);

    // The check views lie over the prediction list when they are up.
    Picture2 = new QFrame(Frame14);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    TexSpoglio = new VistaRighe(Picture2);
    TexSpoglio->setObjectName(QStringLiteral("TexSpoglio"));
    Picture2->hide();

    Picture1 = new QFrame(Frame14);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    // A plain QFrame paints no background of its own, so without this the prediction list would
    // show through the panel. Picture2 gets the same setting below.
    Picture1->setAutoFillBackground(true);
    Text1 = new QTextEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Without wrapping, each report line stays on one row, and the fixed-pitch font below keeps
    // its characters in columns.
    Text1->setLineWrapMode(QTextEdit::NoWrap);
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Grafico = new QChartView(new QChart, Picture1);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    scroll1 = new QScrollBar(Qt::Horizontal, Picture1);
    scroll1->setObjectName(QStringLiteral("scroll1"));
    flat1[0] = new QPushButton(QStringLiteral("Esci"), Picture1);
    flat1[1] = new QPushButton(QStringLiteral("Elabora"), Picture1);
    Label8 = new QLabel(Picture1);
    Label9 = new QLabel(Picture1);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt shows child widgets together with their parent unless they were hidden explicitly. These
    // calls keep both views down when Picture1 is shown, so that Command8_Click alone decides
    // which of the two appears.
    Text1->hide();
    Grafico->hide();
    Picture1->hide();
    Picture2->setAutoFillBackground(true);
}

// Copies List2's current rectangle to both check panels and lays out their contents. Since no
// layout follows the list for them, this has to run again after List2 changes size; RendimentoPrev
// and SpoglioCartella call it before they show a panel.
void AnalisiElementi::posizionaPannelli() {
    // List2 is null until the archive page has been built, and the panels are created after it in
    // the same method, so this one test covers them all.
    if (!List2) return;
    const QRect r = List2->geometry();
    Picture1->setGeometry(r);
    Picture2->setGeometry(r);
    Picture1->raise();
    Picture2->raise();
    const int larghezza = r.width(), altezza = r.height();
    TexSpoglio->setGeometry(px(30), px(30), larghezza - px(30), altezza - px(30));

    const int hs = scroll1->sizeHint().height();
    const int hp = flat1[0]->sizeHint().height();
    // Top edge of the bottom row, set by the taller of scroll bar and button. With a panel 400
    // high, hints of 16 and 24 and px(100) equal to 6, the row starts at 400 - 24 - 6 = 370.
    const int alto = altezza - std::max(hs, hp) - px(100);
    // Widths come first: the row is placed from right to left, and each position below is worked
    // out from the control already placed on its right. Moving a button before it is resized would
    // shift everything to its left.
    for (auto* b : flat1) b->resize(std::max(b->sizeHint().width(), px(1100)), hp);
    flat1[0]->move(larghezza - flat1[0]->width() - px(100), alto);
    flat1[1]->move(flat1[0]->x() - flat1[1]->width(), alto);
    scroll1->setGeometry(flat1[1]->x() - px(3000) - px(100), alto, px(3000), hp);
    Label9->setGeometry(scroll1->x() - px(700) - px(300), alto, px(700), hp);
    // Label8 takes what is left over on the left side. In a narrow panel that can fall below zero,
    // hence the floor of 0.
    Label8->setGeometry(px(100), alto, std::max(0, Label9->x() - px(200)), hp);
    Text1->setGeometry(0, 0, larghezza, alto - px(200));
    Grafico->setGeometry(0, 0, larghezza, alto - px(200));
}

bool AnalisiElementi::mostrato(QWidget* w) const {
    // A view is up when it and the panel that holds it are both visible on the page.
    QWidget* pannello = w->parentWidget();
    // isHidden() is used and not isVisible(), which is also false while another tab is in front or
    // the window is not on screen. The Frame14 case serves Picture1 and Picture2, which sit
    // directly on the page and have no panel above them.
    return !w->isHidden() && (pannello == Frame14 || !pannello->isHidden());
}

std::string AnalisiElementi::percorsoArchivio() const {
    return qn::PercorsoArchivioPrevisioni(u8(sessione().cartella()));
}

// ---- list -------------------------------------------------------------------------------

void AnalisiElementi::caricaDate(int filtro) {
    // Lines, dates and slots are dropped together, since slots are positions in the archivio_ that
    // is about to be replaced. List2 then stays empty until a date is chosen.
    List2->clear();
    List3->clear();
    slotRighe_.clear();
    archivio_ = qn::LeggiPrevisioni(percorsoArchivio());
    for (const auto& d : qn::ElencoDatePrevisioni(archivio_, filtro, numeroEstrazioni())) List3->addItem(qs(d));
}

void AnalisiElementi::CaricaArchivio() { caricaDate(qn::FiltroArchivio); }

// Hands the combo index over as it stands, so with the archive entry chosen it gives the same list
// as CaricaArchivio.
void AnalisiElementi::CaricaPrevRuota() { caricaDate(Combo1->currentIndex()); }

void AnalisiElementi::caricaRighe(int filtro) {
    List2->clear();
    slotRighe_.clear();
    const auto* voce = List3->currentItem();
    if (!voce) return;
    // Read again so that the slots stored below index this very copy of the records. The text of
    // the date line is the search key, so it must stay in the form ElencoDatePrevisioni produced.
    archivio_ = qn::LeggiPrevisioni(percorsoArchivio());
    for (const auto& r : qn::RighePrevisioni(archivio_, filtro, u8(voce->text()), numeroEstrazioni())) {
        List2->addItem(qs(r.testo));
        // Line i of List2 belongs to slotRighe_[i]; both must grow and be cleared together. If the
        // filter and date match records 2, 5 and 9, the slots are {2, 5, 9}, and deleting the
        // second line addresses record 5, not record 1.
        slotRighe_.push_back(r.slot);
    }
}

void AnalisiElementi::Combo1_Click() {
    // A change of filter closes both check views, so the delete buttons that Command8_Click
    // switched off are given back here, as List3_Click also does.
    Picture2->hide();
    Picture1->hide();
    Command9[0]->setEnabled(true);
    Command9[1]->setEnabled(true);
    if (Combo1->currentIndex() >= qn::FiltroArchivio)
        CaricaArchivio();
    else
        CaricaPrevRuota();
}

void AnalisiElementi::List3_Click() {
    Picture1->hide();
    Picture2->hide();
    Command9[0]->setEnabled(true);
    Command9[1]->setEnabled(true);
    // A click can leave a current date that is not selected; the prediction lines are then left as
    // they are.
    if (List3->currentItem() && List3->currentItem()->isSelected()) caricaRighe(Combo1->currentIndex());
}

void AnalisiElementi::Command11_Click() {
    // Qt reports an index change only when the index really differs. The explicit load below
    // therefore refreshes the list even when the archive filter was already chosen.
    Combo1->setCurrentIndex(qn::FiltroArchivio);
    CaricaArchivio();
}

void AnalisiElementi::Command12_Click() { SpoglioCartella(); }

void AnalisiElementi::Command6_Click() {
    if (List1->count() == 0) {
        Avviso(this, QStringLiteral("Non sono presenti previsioni da salvare"));
        return;
    }
    SalvaPrev();
}

void AnalisiElementi::SalvaPrev() {
    if (!valori_) {
        Avviso(this, QStringLiteral("Aggiornare Statistiche"));
        return;
    }
    std::vector<std::string> righe;
    // The numbers are read back from the text of the displayed lines, so what is saved is the
    // ranking on screen. NumeriDaRighe has to understand the format in which List1 was filled.
    for (int i = 0; i < List1->count(); ++i) righe.push_back(u8(List1->item(i)->text()));
    const auto numeri = qn::NumeriDaRighe(righe, Combo4->currentIndex() + 1);
    // Combo indexes start at 0, wheels at 1: index 3 saves wheel 4. In the same way Combo4 index 4
    // stands for a limit of 5 above. Date and base come from the computed values, so the
    // prediction is tied to the draw they were rated at, even if the range was changed since.
    const auto record = qn::NuovaPrevisione(Combo3->currentIndex() + 1, valori_->data, valori_->base, numeri);
    std::string avviso;
    try {
        // An exception ends the save before the lists are reloaded. A filled avviso is no failure:
        // the record is stored, and the text is only added as a second line to the success
        // message.
        qn::AccodaPrevisione(percorsoArchivio(), record, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(this, QStringLiteral("Errore nel salvataggio dei dati"), QMessageBox::Critical);
        return;
    }
    CaricaPrevRuota();
    const QString salvate = QStringLiteral("Previsione salvata con successo");
    Avviso(this, avviso.empty() ? salvate : salvate + QLatin1Char('\n') + TestoPuliziaRimandata(avviso));
    // Going through 0 makes the next call a real change of index even when the archive filter was
    // already set. The page ends on the whole archive, whatever filter was active before saving.
    Combo1->setCurrentIndex(0);
    Combo1->setCurrentIndex(qn::FiltroArchivio);
}

void AnalisiElementi::Command9_Click(int indice) {
    if (indice == 0) {
        if (List3->count() == 0) {
            Avviso(this, List2->count() > 0 ? QStringLiteral("Selezionare previsione dal listato")
                                            : QStringLiteral("Non sono presenti previsioni da eliminare"));
            return;
        }
        // The line number is only a position in List2; EliminaPrev turns it into a record through
        // slotRighe_. Nothing is deleted before the question is answered with yes.
        const int i = PrimaSelezionata(List2);
        if (i < 0) {
            Avviso(this, QStringLiteral("Selezionare previsione dal listato"));
            return;
        }
        if (ChiediSiNo(this, QStringLiteral("Eliminare la Previsioni selezionata?"), QMessageBox::NoIcon)) EliminaPrev(i);
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Eliminare tutte le Previsioni dall'archivio?"), QMessageBox::NoIcon)) return;
    try {
        qn::SvuotaPrevisioni(percorsoArchivio());
    } catch (const std::exception&) {
        // After a failure the lists are loaded again from the file, so they show what is really
        // left before the message appears.
        Combo1_Click();
        Avviso(this, QStringLiteral("Impossibile svuotare l'archivio previsioni"));
        return;
    }
    // The archive is now empty, so the window's copies are cleared directly instead of being read
    // again. slotRighe_ and archivio_ must go together with the lines that refer to them.
    List2->clear();
    List3->clear();
    slotRighe_.clear();
    archivio_.clear();
}

void AnalisiElementi::EliminaPrev(int posizione) {
    bool riuscita = false;
    std::string avviso;
    if (posizione >= 0 && posizione < static_cast<int>(slotRighe_.size())) {
        // The slot is checked against archivio_ as well, and the record loaded there is passed
        // along with its position. An exception is swallowed on purpose: riuscita stays false and
        // picks the failure message below.
        const std::size_t slot = slotRighe_[static_cast<std::size_t>(posizione)];
        try {
            if (slot < archivio_.size()) {
                qn::EliminaPrevisione(percorsoArchivio(), slot, archivio_[slot], &avviso);
                riuscita = true;
            }
        } catch (const std::exception&) {
        }
    }
    // Reloads after success and failure alike, because a deletion makes the stored slots stale.
    // The message comes last, over a list that already shows the result.
    if (Combo1->currentIndex() >= qn::FiltroArchivio)
        CaricaArchivio();
    else
        CaricaPrevRuota();
    const QString eliminata = QStringLiteral("la previsione è stata eliminata con successo");
    Avviso(this, !riuscita       ? QStringLiteral("Impossibile aggiornare l'archivio previsioni: nessuna modifica eseguita")
                 : avviso.empty() ? eliminata
                                  : eliminata + QLatin1Char('\n') + TestoPuliziaRimandata(avviso));
}

// ---- checks -----------------------------------------------------------------------------

void AnalisiElementi::Command8_Click(int indice) {
    // Printing and closing need no selected prediction, so they leave before the checks that
    // follow.
    if (indice == 2) {
        StampaPrev();
        return;
    }
    if (indice == 3) {
        chiudiFinestra();
        return;
    }
    if (List2->count() > 0 && List3->count() == 0) {
        Avviso(this, QStringLiteral("Selezionare data previsione dal listato"));
        return;
    }
    if (List2->count() == 0 && List3->count() == 0) {
        Avviso(this, QStringLiteral("Non sono presenti previsioni da verificare"));
        return;
    }
    if (mostrato(Picture2)) {
        Avviso(this, QStringLiteral("Selezionare data previsione dal listato"));
        return;
    }
    if (PrimaSelezionata(List2) < 0) {
        Avviso(this, QStringLiteral("Selezionare una previsione dal listato"));
        return;
    }
    // Deleting is blocked while a prediction is being checked, since the check reads the selected
    // line of List2. "Esci", a new filter or a click on a date enables the buttons again.
    Command9[0]->setEnabled(false);
    Command9[1]->setEnabled(false);
    // The panel opens without results: old bars, axes and title go now, and new ones come only
    // when "Elabora" calls CostruisciGrafico.
    Grafico->chart()->removeAllSeries();
    for (auto* asse : Grafico->chart()->axes()) Grafico->chart()->removeAxis(asse);
    Grafico->chart()->setTitle(QString());
    if (indice == 1) {
        // When the panel is already up with the report, only the view changes: RendimentoPrev sees
        // the chart shown and returns at once, so the chosen final draw is kept. The branch for
        // the report works the same way.
        if (!(mostrato(Grafico) && mostrato(Picture1))) {
            Text1->hide();
            Text1->clear();
            Grafico->show();
            RendimentoPrev();
        }
    } else {
        if (!(mostrato(Text1) && mostrato(Picture1))) {
            Grafico->hide();
            Text1->clear();
            Text1->show();
            RendimentoPrev();
        }
    }
}

void AnalisiElementi::RendimentoPrev() {
    if (mostrato(Picture1) && (mostrato(Grafico) || mostrato(Text1))) return;
    posizionaPannelli();
    const auto a = sessione().archivio();
    if (!a) return;
    const auto* voce = List3->currentItem();
    if (!voce || voce->text().isEmpty()) return;
    const auto data = qn::LeggiDataPrevisione(u8(voce->text()));
    if (!data) return;
    const int32_t n = a->ultimo;
    // A prediction dated after the last draw opens with nothing to check.
    const int32_t base = std::min(qn::EstrazioneDaData(*a, *data), n);
    // Setting range and value would fire valueChanged for intermediate states. The signals are
    // held back, and scroll1_Change is called once by hand when both are final.
    const QSignalBlocker blocco(scroll1);
    scroll1->setRange(base, n);
    scroll1->setValue(base);
    // Starts at most ten draws after the prediction. With base 1000, a last draw of 1050 gives
    // 1010, and one of 1004 gives 1004. When base equals n the bar cannot move, and flat1_Click
    // refuses to run the check.
    if (n != base) scroll1->setValue(n - base > 10 ? base + 10 : n);
    scroll1_Change();
    Picture1->show();
    Picture1->raise();
}

void AnalisiElementi::scroll1_Change() {
    const auto a = sessione().archivio();
    // Without loaded draws, or with a number the archive does not hold, the labels keep their old
    // text.
    if (!a || !a->contiene(scroll1->value())) return;
    const qn::Data d = a->data(scroll1->value());
    Label8->setText(QStringLiteral("Data Finale Verifica :") + QString::number(d.Giorno) + QLatin1Char('-') +
                    QString::number(d.Mese) + QLatin1Char('-') + QString::number(d.Anno) +
                    QStringLiteral("     Analizzate: "));
    // The minimum is the prediction's own draw and is not counted: from 1000 to 1010 the label
    // shows 10.
    Label9->setText(QString::number(scroll1->value() - scroll1->minimum()));
}

void AnalisiElementi::flat1_Click(int indice) {
    if (indice == 0) {
        Picture1->hide();
        Command9[0]->setEnabled(true);
        Command9[1]->setEnabled(true);
        Text1->hide();
        Grafico->hide();
        return;
    }
    // At the minimum no draw after the prediction is included, so there is nothing to compare.
    if (scroll1->value() == scroll1->minimum()) {
        Avviso(this, QStringLiteral("Non ci sono Previsioni da verificare") + QLatin1Char('\n') +
                         QStringLiteral("Aumentare il range d'estrazioni"));
        return;
    }
    // One button serves both views; the view that is up decides whether a chart or a text is
    // produced.
    if (mostrato(Grafico))
        CostruisciGrafico();
    else if (mostrato(Text1))
        VerificaPos();
}

namespace {
// The prediction of the selected line, on the filter's wheel (the line's own under "Archivio").
qn::PrevisioneLetta Selezionata(const QListWidget* List2, const QComboBox* Combo1) {
    const int i = PrimaSelezionata(List2);
    qn::PrevisioneLetta p = qn::LeggiRigaPrevisione(i < 0 ? std::string() : u8(List2->item(i)->text()));
    // A filter index of 3 forces wheel 4, replacing whatever wheel was read from the line.
    if (Combo1->currentIndex() < qn::FiltroArchivio) p.ruota = Combo1->currentIndex() + 1;
    return p;
}
}  // namespace

void AnalisiElementi::VerificaPos() {
    Text1->clear();
    const auto a = sessione().archivio();
    if (!a || !List3->currentItem()) return;
    const auto p = Selezionata(List2, Combo1);
    const std::string testo =
        qn::ReportPrevisione(*a, u8(List3->currentItem()->text()), p, scroll1->minimum(), scroll1->value());
    Text1->setPlainText(qs(testo));
}

void AnalisiElementi::CostruisciGrafico() {
    const auto a = sessione().archivio();
    if (!a) return;
    const auto p = Selezionata(List2, Combo1);
    const auto valori = qn::GraficoPrevisione(*a, p, scroll1->minimum(), scroll1->value());
    const int span = scroll1->value() - scroll1->minimum();
    // The chart has at least two categories: a span of 1 gives two bars, the second at 0, while a
    // span of 10 gives ten.
    const int righe = span > 1 ? span : 2;
    QChart* c = Grafico->chart();
    c->removeAllSeries();
    for (auto* asse : c->axes()) c->removeAxis(asse);
    auto* insieme = new QBarSet(QString());
    QStringList etichette;
    // The bar set and the labels must have the same length. Missing values become 0, and values
    // beyond the last category are left out.
    for (int r = 0; r < righe; ++r) {
        *insieme << (r < static_cast<int>(valori.size()) ? valori[static_cast<std::size_t>(r)] : 0);
        etichette << QString::number(r + 1);
    }
    auto* serie = new QBarSeries;
    serie->append(insieme);
    c->addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(etichette);
    auto* y = new QValueAxis;
    // A fixed scale keeps charts of different predictions comparable. Six ticks over 0 to 5 fall
    // on whole numbers, which the "%d" format needs to label them truly.
    y->setRange(0, 5);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d"));
    // Qt attaches an axis to a series only if both already belong to the same chart, so the series
    // and the axes are added before the attachAxis calls.
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(x);
    serie->attachAxis(y);
    c->legend()->hide();
    // A wheel outside 1 to qn::RuotaTutte falls back to entry 0, so the name table is never read
    // with an index taken unchecked from a line.
    const int ruota = p.ruota >= 1 && p.ruota <= qn::RuotaTutte ? p.ruota : 0;
    c->setTitle(QStringLiteral("Grafico elementi indovinati sulla Ruota di ") + qs(qn::NomiRuoteEstesi()[ruota]));
}

void AnalisiElementi::SpoglioCartella() {
    // The whole archive is read afresh, regardless of the filter and of the lines on screen. The
    // job captures this list and the draws by shared pointer, so both stay alive and unchanged
    // until it ends, whatever the window loads meanwhile.
    auto archivio = std::make_shared<const std::vector<qn::RecordPrevisione>>(qn::LeggiPrevisioni(percorsoArchivio()));
    if (archivio->empty()) {
        Avviso(this, QStringLiteral("Non sono presenti previsioni da verificare"));
        return;
    }
    Picture1->hide();
    posizionaPannelli();
    Picture2->show();
    Picture2->raise();
    // The old report goes before the new check starts, so a failed or stopped run leaves an empty
    // view and not the result of an earlier one.
    TexSpoglio->svuota();
    spoglio_.reset();
    auto istantanea = sessione().archivio();
    if (!istantanea) return;
    esegui<qn::Spoglio>(
        FinestraAvanzamento::Loading,
        [istantanea, archivio](qn::Avanzamento& av) { return qn::SpoglioPrevisioni(*istantanea, *archivio, av); },
        [this](Esito<qn::Spoglio> e) {
            if (!e.errore.isEmpty()) {
                MostraErrore(this, e.errore);
                return;
            }
            // A stopped run gives no report, even if it returned a partial value.
            if (!e.valore || e.fermato) return;
            spoglio_ = std::make_shared<const std::string>(std::move(e.valore->testo));
            TexSpoglio->imposta(spoglio_);
        });
}

// Read from the view and not from spoglio_, which is null before the first check and after one
// that failed or was stopped.
const std::string& AnalisiElementi::testoSpoglio() const { return TexSpoglio->testo(); }

void AnalisiElementi::StampaPrev() {
    // Only the text report can be printed. The chart, or a report view on which "Elabora" has not
    // been pressed yet, leads to the message.
    if (!mostrato(Text1) || !mostrato(Picture1) || Text1->toPlainText().isEmpty()) {
        Avviso(this, QStringLiteral("Visualizzare Spoglio Previsone"));
        return;
    }
    auto st = Stampante::Scegli(this);
    if (!st) return;
    StampaPrevSu(*st);
}

void AnalisiElementi::StampaPrevSu(Stampante& st) {
    const QTextCursor c = Text1->textCursor();
    QString testo = c.hasSelection() ? c.selectedText() : Text1->toPlainText();
    // QTextCursor::selectedText() separates lines with U+2029 instead of a newline, which would
    // make a selection of several lines come out as one. Text from toPlainText() already has
    // newlines and passes unchanged.
    testo.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    StampaRigheResoconto(st, testo);
}

}  // namespace qnui
