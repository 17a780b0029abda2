#include "ui/superenalotto/SuperTabellone.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "archive/AccessoEstrazioni.h"
#include "common/File.h"
#include "ui/app/SlotFinestre.h"
#include "ui/services/Guida.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

const QColor Livelli[7] = {Colori::VerdeTenue, Colori::Azzurro, Colori::Lilla, Colori::Glicine,
                           Colori::Blu,        Colori::BluScuro, Colori::BluNotte};

}  // namespace


SuperTabellone::SuperTabellone(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuSuperTabellone"), QString()) {
    intitola(QStringLiteral("SuperTabellone"), QStringLiteral("Super - Tabellone Analitico"));
    aggiornaAllAttivazione(false);

    SSTab1 = new QTabWidget(this);
    auto* impostazioni = new QWidget;
    auto* pagina = new QWidget;
    SSTab1->addTab(impostazioni, QStringLiteral("Impostazioni"));
    SSTab1->addTab(pagina, QStringLiteral("Tabellone Analitico"));
    MSFlexGrid1 = new FlexGrid(pagina);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));

    auto* sincroni = new QGroupBox(QStringLiteral("Visualizza Sincroni"), impostazioni);
    sincroni->setGeometry(px(200, 200, 3600, 3800));
    for (int i = 0; i < 7; ++i) {
        Check3[static_cast<std::size_t>(i)] = new QCheckBox(QStringLiteral("Liv_%1").arg(i + 1), sincroni);
        Check3[static_cast<std::size_t>(i)]->setGeometry(px(200, 350 + 420 * i, 1400, 350));
        Command3[static_cast<std::size_t>(i)] = new PulsanteColore(QStringLiteral("Col"), Livelli[i], sincroni);
        Command3[static_cast<std::size_t>(i)]->setGeometry(px(1700, 350 + 420 * i, 700, 350));
    }
    Command5[0] = new QPushButton(QStringLiteral("Tutti"), sincroni);
    Command5[1] = new QPushButton(QStringLiteral("Nessuno"), sincroni);
    Command5[0]->setGeometry(px(2500, 350, 1000, 400));
    Command5[1]->setGeometry(px(2500, 800, 1000, 400));
    for (int k = 0; k < 2; ++k)
        connect(Command5[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] {
            for (QCheckBox* c : Check3) c->setChecked(k == 0);
        });

    auto* presenze = new QGroupBox(QStringLiteral("Presenze ultimi estratti "), impostazioni);
    presenze->setGeometry(px(4000, 200, 3200, 900));
    Command4 = new PulsanteColore(QStringLiteral("Color"), Colori::Arancio, presenze);
    Command4->setGeometry(px(200, 350, 900, 400));
    Check4 = new QCheckBox(QStringLiteral("Visualizza"), presenze);
    Check4->setGeometry(px(1300, 350, 1700, 400));

    auto* pronostico = new QGroupBox(QStringLiteral("Visualizza Pronostico"), impostazioni);
    pronostico->setGeometry(px(4000, 1250, 3200, 900));
    Command2 = new PulsanteColore(QStringLiteral("Color"), Colori::VerdeAcqua, pronostico);
    Command2->setGeometry(px(200, 350, 900, 400));
    Check5 = new QCheckBox(QStringLiteral("Visualizza"), pronostico);
    Check5->setGeometry(px(1300, 350, 1700, 400));
    Check5->setChecked(true);

    auto* jolly = new QGroupBox(QStringLiteral("Considera Jolly"), impostazioni);
    jolly->setGeometry(px(4000, 2300, 3200, 900));
    Check1 = new QCheckBox(QStringLiteral("Inserisci Jolly"), jolly);
    Check1->setGeometry(px(200, 350, 2800, 400));

    auto* sfoglia = new QGroupBox(QStringLiteral("Sfoglia Estrazioni"), impostazioni);
    sfoglia->setGeometry(px(200, 4200, 7000, 1300));
    HScroll1 = new QScrollBar(Qt::Horizontal, sfoglia);
    HScroll1->setGeometry(px(200, 350, 6600, 300));
    Label4 = new QLabel(sfoglia);
    Label4->setGeometry(px(200, 750, 3000, 400));
    Label1 = new QLabel(sfoglia);
    Label1->setGeometry(px(3400, 750, 3400, 400));
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { etichette(v); });

    const char* testi[] = {"Chiudi", "Aggiorna", "?"};
    const char* suggerimenti[] = {"Chiudi Finestra", "Aggiorna Tabellone", "Guida in Linea"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(k == 2 ? QString() : QString::fromLatin1(testi[k]), impostazioni);
        if (k == 2) ImpostaAiuto(b, QString::fromLatin1(suggerimenti[k]));
        else b->setToolTip(QString::fromLatin1(suggerimenti[k]));
        b->setGeometry(px(7500 + 0 * k, 300 + 500 * k, 1500, 400));
        Command1[static_cast<std::size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { Protetto(this, [&] { Command1_Click(k); }); });
    }
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int c) { MSFlexGrid1_Click(r, c); });

    Nomina(SSTab1, "SSTab1");
    for (int i = 0; i < 7; ++i) {
        Nomina(Check3[static_cast<std::size_t>(i)], "Check3", i);
        Nomina(Command3[static_cast<std::size_t>(i)], "Command3", i);
    }
    for (int i = 0; i < 2; ++i) Nomina(Command5[static_cast<std::size_t>(i)], "Command5", i);
    for (int i = 0; i < 3; ++i) Nomina(Command1[static_cast<std::size_t>(i)], "Command1", i);
    Nomina(Command4, "Command4");
    Nomina(Check4, "Check4");
    Nomina(Command2, "Command2");
    Nomina(Check5, "Check5");
    Nomina(Check1, "Check1");
    Nomina(HScroll1, "HScroll1");
    Nomina(Label4, "Label4");
    Nomina(Label1, "Label1");
}

void SuperTabellone::primaApertura() {
    Protetto(this, [this] {
        ImpostaForm();
        Aggiorna();
    });
    // The window opens as a resize leaves it, whether or not one came before.
    disponi();
}

void SuperTabellone::ImpostaForm() {
    SSTab1->setGeometry(px(50, 150, 10000, 7000));
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    CaricaTabella(*g, qn::IntestazioneTabelloneSuper());
    g->setGeometry(px(50, 100, 9800, 6400));
    g->setRedraw(true);
    SSTab1->setCurrentIndex(1);
    // The window, frame included, 150 twips wider than the tab control and 580 higher.
    setMinimumSize(DentroLaCornice(this, 10000 + 150, 7000 + 580));
    adattaSottofinestra();
}

void SuperTabellone::Aggiorna() {
    const std::string percorso = sessione().accesso().PercorsoSuper;
    // Without its archive the board stays empty and says so once it is laid out.
    const bool manca = !qn::EsisteFile(percorso);
    archivio_ = std::make_shared<const qn::IstantaneaSuper>(qn::CaricaIstantaneaSuper(percorso));
    indice_ = qn::IndicizzaTabelloneSuper(*archivio_);
    const int n = indice_.quante();
    tabellone_ = qn::CalcolaTabelloneSuper(indice_, n, Check1->isChecked(), qn::ModoStar::SoloConStar);
    HScroll1->setRange(std::min(1, n), n);
    HScroll1->setValue(n);
    etichette(n);
    mostra(tabellone_);
    if (manca) MostraErrore(this, QStringLiteral("Impossibile Trovare colonna del SuperEnalotto"));
    else if (archivio_->primaDanneggiata > 0) MostraErrore(this, qs(qn::TestoRigaDanneggiata(archivio_->primaDanneggiata)));
}

void SuperTabellone::etichette(int v) {
    // The labels name the board's draw: the v-th line that is a draw.
    if (v < 1 || v > indice_.quante()) return;
    const int riga = indice_.righe[static_cast<std::size_t>(v - 1)];
    Label1->setText(qs(qn::DataConGiornoBreve(archivio_->estrazione(riga).data)));
    Label4->setText(QStringLiteral("Estrazione N° ") + QString::number(v));
}

qn::TabellaCelle SuperTabellone::righe(const qn::TabelloneSuper& t) const {
    return qn::CelleTabelloneSuper(t, ColoreDaQt(palette().color(QPalette::HighlightedText)));
}

void SuperTabellone::mostra(const qn::TabelloneSuper& t) { mostra(righe(t)); }

void SuperTabellone::mostra(const qn::TabellaCelle& righe) {
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setRows(righe.righe + 1);
    g->ClearRange(1, 0, righe.righe, 9);
    CaricaCelle(*g, righe, 1, 0);
    g->setRedraw(true);
}

namespace {

// The SuperEnalotto builder activated last; null when none is (slot 0) or it is gone.
SistemiOrtogonali* BuilderAttivo() {
    SlotFinestre* slot = SlotFinestre::Condivise();
    if (!slot) return nullptr;
    const int attivo = slot->SistemaAttivo(FamigliaSistemi::Super);
    if (attivo == 0) return nullptr;
    return qobject_cast<SistemiOrtogonali*>(slot->Sistema(FamigliaSistemi::Super, attivo));
}

}  // namespace

void SuperTabellone::Command1_Click(int indice) {
    if (indice == 0) {
        chiudiFinestra();
        return;
    }
    if (indice == 2) {
        ApriGuidaFinestra(this);
        return;
    }
    if (archivio_) aggiornaConSegni();
    SSTab1->setCurrentIndex(1);
}

// The refresh as of the browsed draw, with the highlights the page asks for.
void SuperTabellone::aggiornaConSegni() {
    tabellone_ = qn::CalcolaTabelloneSuper(indice_, HScroll1->value(), Check1->isChecked(), qn::ModoStar::OgniEstrazione);
    qn::TabellaCelle tabella = righe(tabellone_);
    qn::SegniTabelloneSuper segni;
    segni.sfondoNumeri = ColoreDaQt(palette().color(QPalette::HighlightedText));
    segni.testoNumeri = ColoreDaQt(palette().color(QPalette::WindowText));
    for (std::size_t i = 0; i < segni.sincroni.size(); ++i)
        if (Check3[i]->isChecked()) segni.sincroni[i] = ColoreDaQt(Command3[i]->colore());
    std::vector<std::vector<uint8_t>> presenze;
    if (Check4->isChecked()) {
        presenze = qn::PresenzeTabelloneSuper(indice_, *archivio_, tabellone_);
        segni.presenze = &presenze;
        segni.colorePresenze = ColoreDaQt(Command4->colore());
    }
    // The forecast of the builder activated last, read through its own accessor.
    if (SistemiOrtogonali* b = Check5->isChecked() ? BuilderAttivo() : nullptr) {
        for (uint8_t n : b->Pronostico()) segni.pronostico.push_back(n);
        segni.colorePronostico = ColoreDaQt(Command2->colore());
    }
    qn::SegnaTabelloneSuper(tabella, tabellone_, segni);
    mostra(tabella);
}

void SuperTabellone::MSFlexGrid1_Click(int riga, int colonna) {
    if (colonna == 0) {
        // The marker of the delay heading turns at each click: "<<" centred in its cell,
        // ">>" at the middle of its top edge.
        const QString t = MSFlexGrid1->TextMatrix(0, 0);
        const bool avanti = t.endsWith(QStringLiteral(">>"));
        MSFlexGrid1->setCellAlignment(0, 0, avanti ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignHCenter | Qt::AlignTop));
        MSFlexGrid1->setTextMatrix(0, 0, t.left(4) + (avanti ? QStringLiteral("<<") : QStringLiteral(">>")));
        MSFlexGrid1->setCellFontSize(0, 0, 8);
    }
    // A number goes to the builder activated last (nowhere when there is none); the
    // header, the delays, the "Star" and the "Somma" columns hand nothing over.
    SistemiOrtogonali* b = BuilderAttivo();
    if (!b || riga < 1 || colonna < 1 || colonna > 7) return;
    b->PrelevaElemento(MSFlexGrid1->TextMatrix(riga, colonna).toInt());
    // The board comes back in front whatever the builder did. After its message the builder
    // has put the focus on its grid while the box still held the activation, so that focus
    // would return with the main window's activation: the board's grid takes it instead.
    if (auto* s = CorniceDi(this))
        if (s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

void SuperTabellone::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    disponi();
}

// The page and the grid follow the window; every time the ten columns become equally
// wide, the "Star" column included.
void SuperTabellone::disponi() {
    if (!SSTab1 || width() < px(2000) || height() < px(2000)) return;  // too small (minimised): nothing moves
    // From the window's size with its frame: the tab control 800 twips lower than it and 130
    // twips and its left narrower; the grid 500 twips lower than the tab control and 600
    // twips narrower than the window.
    const QSize finestra = ConLaCornice(this);
    SSTab1->resize(finestra.width() - px(130) - SSTab1->x(), finestra.height() - px(800));
    FlexGrid* g = MSFlexGrid1;
    // Never lower than its page, which stands under the tabs inside the control's border:
    // the grid's own bar stays in sight.
    const QPoint pagina = g->parentWidget() ? g->parentWidget()->mapTo(SSTab1, QPoint(0, 0)) : QPoint();
    const int alto = SSTab1->height() - px(500);
    const int stanza = SSTab1->height() - pagina.y() - pagina.x() - g->y();
    g->resize(finestra.width() - px(600), pagina.isNull() ? alto : std::max(0, std::min(alto, stanza)));
    const int colonna = (g->width() - px(350)) / 10;
    if (colonna > 0 && g->cols() == 10)
        for (int c = 0; c < 10; ++c) g->setColWidth(c, colonna);
}

SuperTabellone* ApriSuperTabellone(Ospite* principale) { return FinestraFiglia::Mostra<SuperTabellone>(principale); }

}  // namespace qnui
