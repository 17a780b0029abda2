#include "ui/stats/Valenza.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/series/ServiziSerie.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Messaggi.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

constexpr int Colonne = 52;
constexpr int ColonnaSomma = 51;

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Per isocrono a valenza multipla s' intende quello stesso estratto che si trova allo stesso "
                          "ritardo su ruote differenti.  L' elaborazione opera sulla") +
           QStringLiteral(" statistica relativa all' estratto singolo, al ritardo per estratto dell' ambo isocrono ( "
                          "stesso ambo su ruote differenti allo stesso ritardo) ovvero l' ambo isocrono che") +
           QStringLiteral(" non ha ancora sortito uno dei due estratti che lo compone,oppure al ritardo per ambo degli "
                          "ambi isocroni ( quegli ambi isocroni che non sono ancora risortiti).");
}

}  // namespace

Valenza::Valenza(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuValenza"), Descrizione()) {
    intitola(QStringLiteral("Valenza"), QStringLiteral("Isocroni a Valenza Multipla"));

    CreaCorniceIntervallo(this, 3375, Frame1, Label1, Label2, Label3);
    Frame1->move(px(120), px(240));

    const char* opzioni[] = {"Estratti", "Ambi per Estratto", "Ambi"};
    const int alto[] = {240, 600, 930};
    const int largo[] = {1215, 1815, 1455};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(opzioni[i]), this);
        Option1[i]->setGeometry(px(3600), px(alto[i]), px(largo[i]), px(375));
    }
    Option1[0]->setChecked(true);

    Frame3 = new QGroupBox(QStringLiteral("Evidenzia Estratto"), this);
    Frame3->setGeometry(px(5400), px(240), px(1815), px(975));
    Combo1 = new QComboBox(Frame3);
    Combo1->setGeometry(px(240), px(360), px(1335), px(375));
    Combo1->addItem(QStringLiteral("Select"));
    for (int n = 1; n <= 90; ++n) Combo1->addItem(QString::number(n));
    Combo1->setCurrentIndex(0);

    Frame4 = new QGroupBox(QStringLiteral("Evidenzia Isotopi"), this);
    Frame4->setGeometry(px(7200), px(240), px(1815), px(975));
    Check1 = new QCheckBox(QStringLiteral("Select"), Frame4);
    Check1->setGeometry(px(240), px(360), px(1335), px(435));

    const int sinistra[] = {9120, 10800, 12480};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setGeometry(px(sinistra[i]), px(360), px(1575), px(855));
    }
    Command1[0]->setText(QStringLiteral("Aggiorna"));
    Command1[0]->setToolTip(QStringLiteral("Visualizza e aggiorna i dati"));
    Command1[1]->setText(QStringLiteral("Chiudi"));
    Command1[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    ImpostaAiuto(Command1[2], QStringLiteral("Guida In Linea"));

    Frame2 = new QGroupBox(QStringLiteral("Frame2"), this);
    Frame2->setGeometry(px(120), px(1440), px(11175), px(4935));
    MSFlexGrid1 = new FlexGrid(Frame2);
    // The grid's own font, in which a two-digit number fits a 54th of a window 15000 twips
    // wide (241 twips); its numbers keep a pixel each side there rather than widen the
    // columns and push Venezia and the sum out of the work area.
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSizeF(8.25);
    MSFlexGrid1->setFont(carattere);
    MSFlexGrid1->setMarginiStretti(true);

    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Frame1, "Frame1"}, {Frame2, "Frame2"}, {Frame3, "Frame3"},
                        {Combo1, "Combo1"}, {Frame4, "Frame4"}, {Check1, "Check1"}, {MSFlexGrid1, "MSFlexGrid1"}})
        Nomina(c, n);
    for (int i = 0; i < 3; ++i) {
        Nomina(Option1[std::size_t(i)], "Option1", i);
        Nomina(Command1[std::size_t(i)], "Command1", i);
    }

    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    for (int i = 0; i < 3; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this](bool scelto) {
            if (scelto) Protetto(this, [&] { Command1_Click(0); });
        });
    connect(Check1, &QCheckBox::toggled, this, [this] { Protetto(this, [&] { Command1_Click(0); }); });
    connect(Combo1, &QComboBox::activated, this, [this](int indice) {
        if (indice > 0) Protetto(this, [&] { Command1_Click(0); });
    });
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    connect(MSFlexGrid1, &FlexGrid::doubleClicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_DblClick(r, c); }); });
    // A double-click opens a series window on the number.
    connect(this, &Valenza::serieRichiesta, this, [this](const QString& serie) { ApriSerie(this->principale(), serie); });

    // Every command that starts an elaboration, and the sort, wait for the running one.
    aggiungiComando(Command1[0]);
    for (QRadioButton* o : Option1) aggiungiComando(o);
    aggiungiComando(Combo1);
    aggiungiComando(Check1);
    aggiungiComando(MSFlexGrid1);
}

void Valenza::primaApertura() {
    // Restored, it comes back 15100 twips wide at the top left corner of the work area.
    ImpostaRipristino(this, QPoint(0, 0), px(15100));
    massimizza();
    prelevaIntervallo();
    Protetto(this, [this] {
        Disegna();
        AggiornaScreen();
        Command1_Click(0);
    });
}

void Valenza::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // A frame restored to its normal size keeps the panels and grid where they were.
    seMassimizzata([this] { AggiornaScreen(); });
}

void Valenza::Disegna() {
    CaricaTabella(*MSFlexGrid1, qn::TabellaIsocroni({}, 0, false, false, sfondoRitardo()));
}

qn::ColoreRGB Valenza::sfondoRitardo() const {
    return ColoreDaQt(palette().color(QPalette::HighlightedText));
}

void Valenza::AggiornaScreen() {
    FlexGrid* g = MSFlexGrid1;
    Frame1->move(Frame1->x(), px(200));
    // From the window's size with its frame (none while maximised).
    const QSize finestra = ConLaCornice(this);
    const int altoPannello = std::max(px(2000), finestra.height() - Frame1->height() - Frame1->y() - px(100));
    Frame2->setGeometry(0, Frame1->y() + Frame1->height() + px(100), Frame2->width(), altoPannello);
    int larghezza = std::max(px(3000), finestra.width() - px(2000));
    g->setGeometry(0, px(300), larghezza, std::max(px(800), Frame2->height() - px(1200)));
    // A 54th of the grid to the nearest pixel, a half to the even neighbour.
    const int colonna = static_cast<int>(std::nearbyint(double(larghezza) / (Colonne + 2)));
    for (int c = 0; c < g->cols(); ++c) {
        const int intestazione = c == 0 || c == ColonnaSomma ? g->larghezzaTesto(0, c) : 0;
        g->setColWidth(c, std::max(intestazione, colonna + (c == 0 || c == ColonnaSomma ? px(400) : 0)));
    }
    // The columns take the room the grid was given plus 800 twips; the grid is as wide as
    // its columns and the vertical scroll bar, so the sum column stays in view.
    int colonne = 0;
    for (int c = 0; c < g->cols(); ++c) colonne += g->colWidth(c);
    larghezza = std::max(larghezza + px(800), colonne + 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width());
    g->resize(larghezza, g->height());
    Frame2->resize(larghezza + px(500), Frame2->height());
}

bool Valenza::Command1_Click(int indice) {
    if (indice == 1) {
        chiudiFinestra();
        return false;
    }
    if (indice == 2) {
        ApriGuidaFinestra(this);
        return false;
    }

    auto snap = sessione().archivio();
    if (!snap) return false;
    const int32_t inizio = sessione().inizio();
    const int32_t fine = sessione().fine();
    const int opzione = Option1[2]->isChecked() ? 2 : Option1[1]->isChecked() ? 1 : 0;
    const int numero = Combo1->currentIndex();  // 0: "Select"
    const bool isotopi = Check1->isChecked();
    return esegui<qn::RisultatoIsocroni>(
        FinestraAvanzamento::Form41,
        [snap, inizio, fine, opzione](qn::Avanzamento& av) {
            switch (opzione) {
                case 1:
                    return qn::IsocroniAmbiPerEstratto(*snap, inizio, fine, av);
                case 2:
                    return qn::IsocroniAmbi(*snap, inizio, fine, av);
                default:
                    return qn::IsocroniEstratti(*snap, inizio, fine, av);
            }
        },
        AlTermine<qn::RisultatoIsocroni>(
            this, [this, numero, isotopi](const qn::RisultatoIsocroni& r) { riempi(r, numero, isotopi); },
            QStringLiteral("Cambiare intervallo di ricerca")));
}

void Valenza::riempi(const qn::RisultatoIsocroni& ris, int numero, bool isotopi) {
    ris_ = ris;
    numero_ = numero;
    isotopi_ = isotopi;
    decrescente_ = false;
    mostra();
}

void Valenza::mostra() {
    const qn::RisultatoIsocroni& ris = *ris_;
    CaricaTabella(*MSFlexGrid1, qn::TabellaIsocroni(ris, numero_, isotopi_, decrescente_, sfondoRitardo()));
    Frame2->setTitle(QString::fromStdString(ris.titolo));
    // The columns widened to the new texts: the grid makes room for them.
    AggiornaScreen();
    MSFlexGrid1->show();
}

void Valenza::MSFlexGrid1_Click(int, int colonna) {
    if (colonna != 0 || !ris_) return;
    // "Rit.>>": the next click sorts by decreasing delay; "Rit.<<": by increasing delay.
    decrescente_ = !decrescente_;
    qn::OrdinaIsocroni(ris_->righe, decrescente_);
    mostra();
    MSFlexGrid1->setCurrentCell(0, 0);
}

void Valenza::MSFlexGrid1_DblClick(int riga, int colonna) {
    // Any filled cell of a data row but the delay: a number of the wheel columns, or the
    // count of the sum column, each taken as a one-number series.
    if (riga < 1 || colonna < 1 || colonna > ColonnaSomma) return;
    const QString testo = MSFlexGrid1->TextMatrix(riga, colonna);
    if (testo.isEmpty()) return;
    emit serieRichiesta(testo);
}

Valenza* ApriValenza(Ospite* principale) { return FinestraFiglia::Mostra<Valenza>(principale); }

}  // namespace qnui
