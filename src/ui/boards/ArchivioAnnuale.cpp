/*
 * Shows a year of draws as a grid of text cells and colours chosen numbers and series in it. One
 * class serves two windows: a MembroAnnuale record gives each its texts, colours, column widths,
 * data source and layout. The year slider picks an entry of InizioAnno, CaricaEstrazioniAnno fills
 * tabellaAnno_ and the grid from it, and evidenzia_ then marks cells; the fill clears the grid, so
 * it has to come before the marking. A member with a second view gets another tab that does the
 * same for a single draw, with its own slider, table and highlighter.
 */
#include "ui/boards/ArchivioAnnuale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "boards/TabelloneAnalitico.h"
#include "tenlotto/ArchivioDieci.h"
#include "ui/app/Schermo.h"
#include "ui/app/Sessione.h"
#include "ui/boards/CarattereGriglia.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// Rounds to a whole twip, a half to the even one, before the change to pixels: 412.5 becomes 412.
int Larghezza(double twips) { return px(static_cast<int>(std::nearbyint(twips))); }

QString DescrizioneLotto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(" Sfogliando le estrazioni è possibile visionare la situazione relativa agli anni precedenti.") +
           QStringLiteral("Le formazioni numeriche, le serie archiviate, i ritardi massimi, i centenari ed i singoli elementi possono") +
           QStringLiteral(" essere evidenziate mediante l' impostazione dei vari colori corrispondenti.") +
           QStringLiteral("E' inoltre possibile evidenziare la posizione estrazionale precedente relativa agli ultimi cinque estratti di ogni ruota.") +
           QStringLiteral("Dopo aver impostato i parametri voluti cliccare sul tasto aggiorna per avere la panoramica completa del tabellone");
}

QString DescrizioneDieci() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(" Sfogliando le estrazioni è possibile visionare la situazione relativa agli anni precedenti.") +
           QStringLiteral("Le formazioni numeriche, le serie archiviate ed i singoli elementi possono") +
           QStringLiteral(" essere evidenziate mediante l' impostazione dei vari colori corrispondenti.") +
           QStringLiteral("Dopo aver impostato i parametri voluti cliccare sul tasto aggiorna per avere la panoramica completa del tabellone");
}

// The colours of a frame: its background and its title.
void ColoraCornice(QGroupBox* c, const QColor& sfondo, const QColor& testo) {
    c->setAutoFillBackground(true);
    // The selector limits the colours to group boxes; without one the sheet would pass them on to
    // the controls inside the frame.
    c->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; color: %2; }")
                         .arg(sfondo.name(), testo.name()));
}

// The date label beside a board's scroll bar: bold, light cyan on the button-text colour, centred.
QLabel* EtichettaData(QWidget* padre, int x, int y, int l, int a) {
    QLabel* e = Etichetta(padre, QString(), x, y, l, a, Qt::AlignCenter);
    e->setFont(QFont(QStringLiteral("MS Sans Serif"), 9, QFont::Bold));
    e->setAutoFillBackground(true);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: palette(button-text); }").arg(Colori::CianoChiaro.name()));
    return e;
}

// "Aggiorna" and "Chiudi" of the tabs that hold their settings beside the grid.
QFont VerdanaPulsanti() {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    return f;
}

void ColoraElenco(QComboBox* c, bool menu) {
    c->setStyleSheet(QStringLiteral("QComboBox { color: %1; background-color: %2; }")
                         .arg(Colori::Verde.name(), menu ? QStringLiteral("palette(window-text)") : QStringLiteral("palette(text)")));
}

}  // namespace

// The record for a window with settings and grid side by side and a second tab for one draw. The
// functions in it take the session as an argument and ask it for the archives at each call, so an
// update reads the archives the session holds at that moment.
MembroAnnuale MembroArchivioEstesoDieci() {
    MembroAnnuale m;
    m.nome = QStringLiteral("Dieci");
    m.voceMenu = QStringLiteral("mnu10elotto_archivio");
    m.titolo = QStringLiteral("10eLotto - Archivio esteso relativo all'anno ");
    m.prefissoTitolo = QStringLiteral("10eLotto - Archivio esteso relativo all'anno ");
    m.schedaAnno = QStringLiteral("Archivio Esteso");
    m.descrizione = DescrizioneDieci();
    m.argomentoGuida = QStringLiteral("10eLotto");
    // Has to stay false in the side-by-side layout: no wheel check boxes are made there, and with
    // true qualcheRuota and ruoteScelte would go through null pointers.
    m.ruote = false;
    m.aspetto = false;
    // A move of the year slider then runs the whole update, with no click on "Aggiorna", once the
    // window has opened.
    m.aggiornaSubito = true;
    m.barra = false;
    m.impostazioniAParte = false;
    m.colonne = qn::ColonneAnnoDieci;
    // With true, CaricaEstrazioniAnno would advance ProgressBar1 wheel by wheel, and this layout
    // makes no progress bar.
    m.cinquePerRuota = false;
    m.righeFisse = 1;
    // Widths in twips. The places 21 and 22 are written below, so ColonneAnnoDieci must be at
    // least 23.
    m.larghezze = std::vector<int>(qn::ColonneAnnoDieci, 380);
    m.larghezze[0] = 700;
    m.larghezze[21] = 800;
    m.larghezze[22] = 700;
    m.sfondoFissi = Colori::GrigioScuro;
    m.testoFissi = Colori::Ciano;
    m.selezione = Colori::Rosso;
    m.titoloSerie.clear();
    // The 10eLotto windows read the whole Lotto archive, never the personal one in use.
    m.righe = [](const Sessione& s, int32_t prima, int32_t ultima, const std::array<bool, qn::NumeroRuote + 1>&) {
        const auto snap = s.archivio();
        const auto dieci = s.archivio10eLotto();
        if (!snap || !dieci) return qn::TabellaCelle();
        return qn::GrigliaAnnoDieci(*snap, *dieci, prima, ultima);
    };
    m.evidenzia = MembroAnnoDieci();
    VistaEstrazione& t = m.estrazione;
    t.scheda = QStringLiteral("Tabellone Analitico");
    t.colonne = qn::ColonneTabelloneDieci;
    t.larghezze = std::vector<int>(qn::ColonneTabelloneDieci, 400);
    t.larghezze[0] = 800;
    t.larghezze[21] = 800;
    t.righe = [](const Sessione& s, int32_t estrazione) {
        const auto dieci = s.archivio10eLotto();
        if (!dieci) return qn::TabellaCelle();
        return qn::GrigliaTabelloneDieci(qn::CalcolaTabelloneDieci(*dieci, estrazione));
    };
    t.evidenzia = MembroTabelloneDieci();
    return m;
}

// Fields not set here keep the defaults of MembroAnnuale, so a change to those defaults changes
// this window.
MembroAnnuale MembroArchivioEstesoLotto() {
    MembroAnnuale m;
    m.nome = QStringLiteral("ArchivioEsteso");
    m.voceMenu = QStringLiteral("mnuArchivioEsteso");
    m.titolo = QStringLiteral("Archivio estrazioni esteso");
    m.prefissoTitolo = QStringLiteral("Archivio esteso relativo all'anno ");
    m.schedaAnno = QStringLiteral("Archivio Estrazioni   ");
    m.descrizione = DescrizioneLotto();
    m.argomentoGuida = QStringLiteral("Archivio esteso");
    m.righe = [](const Sessione& s, int32_t prima, int32_t ultima, const std::array<bool, qn::NumeroRuote + 1>& scelte) {
        const auto snap = s.archivio();
        return snap ? qn::GrigliaAnnoLotto(*snap, prima, ultima, scelte) : qn::TabellaCelle();
    };
    m.evidenzia = MembroArchivioEsteso();
    m.cornicePresenze = QStringLiteral("Presenze ultimi 5 estratti ");
    m.lineeFisse = Colori::GrigioScuro;
    return m;
}

ArchivioAnnuale* ArchivioAnnuale::Apri(Ospite* principale, const MembroAnnuale& membro) {
    // The test is on the object name because both windows are of this class: by class alone,
    // asking for one could bring up the other.
    return MostraUnica<ArchivioAnnuale>(
        principale, [&](const ArchivioAnnuale& f) { return f.objectName() == membro.nome; }, [&] {
            auto* f = new ArchivioAnnuale(principale, membro);
            f->inserisci();
            return f;
        });
}

ArchivioAnnuale* ApriArchivioEsteso(Ospite* principale) {
    return ArchivioAnnuale::Apri(principale, MembroArchivioEstesoLotto());
}

ArchivioAnnuale* ApriDieci(Ospite* principale) { return ArchivioAnnuale::Apri(principale, MembroArchivioEstesoDieci()); }

// Builds the year grid and its highlighter first, as both layouts place the controls that the
// highlighter makes. The side-by-side layout then leaves through the early return; the rest of the
// constructor is for the layout with the settings on a tab of their own.
ArchivioAnnuale::ArchivioAnnuale(Ospite* principale, const MembroAnnuale& membro)
    : FinestraFiglia(principale, membro.voceMenu, membro.descrizione), membro_(membro) {
    intitola(membro_.nome, membro_.titolo);
    auto sfondo = palette();
    sfondo.setColor(QPalette::Window, Colori::Argento);
    setPalette(sfondo);
    setAutoFillBackground(true);

    tbsoptions = new QTabWidget(this);
    tbsoptions->setObjectName(QStringLiteral("tbsoptions"));
    tbsoptions->setFont(QFont(QStringLiteral("Verdana"), 8));
    auto* impostazioni = new QWidget;
    QWidget* anno = membro_.impostazioniAParte ? new QWidget : impostazioni;
    if (membro_.impostazioniAParte) {
        tbsoptions->addTab(impostazioni, QStringLiteral("Impostazioni"));
        tbsoptions->addTab(anno, membro_.schedaAnno);
    } else {
        tbsoptions->addTab(impostazioni, membro_.schedaAnno);
    }

    MSFlexGrid1 = new FlexGrid(anno);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(membro_.colonne);
    // The side-by-side layout starts with a row below the fixed ones, so that impostaGrigliaFissa
    // can take the height of an ordinary row before any draw is loaded.
    MSFlexGrid1->setRows(membro_.righeFisse + (membro_.impostazioniAParte ? 0 : 1));
    MSFlexGrid1->setFixedRows(membro_.righeFisse);
    MSFlexGrid1->setFixedCols(1);
    // The grid's own font; a fill sets only its size, so a font chosen with "Carattere"
    // keeps its name, bold and italic.
    QFont carattere = MSFlexGrid1->font();
    carattere.setFamily(QStringLiteral("Small Fonts"));
    MSFlexGrid1->setFont(carattere);
    auto tavolozza = MSFlexGrid1->palette();
    tavolozza.setColor(QPalette::Base, Colori::GrigioChiaro);
    if (membro_.selezione.isValid()) tavolozza.setColor(QPalette::Highlight, membro_.selezione);
    MSFlexGrid1->setPalette(tavolozza);
    MSFlexGrid1->setBackColorFixed(membro_.sfondoFissi);
    MSFlexGrid1->setForeColorFixed(membro_.testoFissi);
    MSFlexGrid1->setGridColor(Colori::Argento);
    MSFlexGrid1->setGridColorFixed(membro_.lineeFisse);
    evidenzia_ = new EvidenziaFormazioni(this, MSFlexGrid1, sessione(), membro_.evidenzia);
    // The highlighter holds the address of tabellaAnno_, not a copy, so a load assigns new content
    // to that member and the pointer stays good.
    evidenzia_->tabella = &tabellaAnno_;
    Combo1 = evidenzia_->Combo1;
    Combo3 = evidenzia_->Combo3;
    Combo6 = evidenzia_->Combo6;
    Command1[2] = evidenzia_->Command1_2;
    for (std::size_t i = 0; i < 4; ++i) Command5[i] = evidenzia_->colori[i];

    if (!membro_.impostazioniAParte) {
        // The two builders share the button arrays: the first fills Command1[1] and Command3[0]
        // and [1], the second Command1[0] and Command3[2].
        costruisciAffiancata(impostazioni);
        if (secondaVista()) {
            auto* pagina = new QWidget;
            tbsoptions->addTab(pagina, membro_.estrazione.scheda);
            costruisciSecondaScheda(pagina);
        }
        tbsoptions->setCurrentIndex(0);
        return;
    }

    static const char* const Pulsanti[] = {"Aggiorna", "Chiudi", ""};
    static const char* const Suggerimenti[] = {"Aggiorna Archivio", "Chiudi Finestra", "Guida in Linea"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Pulsante(impostazioni, QString::fromLatin1(Pulsanti[i]), QString::fromLatin1(Suggerimenti[i]), 5040,
                           720 + 720 * i, 1095, 615);
        b->setFont(QFont(QStringLiteral("Verdana"), 8));
        QPalette grigio = b->palette();
        grigio.setColor(QPalette::Button, Colori::Argento);
        b->setPalette(grigio);
        Command3[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command3_Click(i); }); });
    }
    Command3[2]->setIcon(IconaGuida());
    for (int i = 0; i < 3; ++i) Nomina(Command3[std::size_t(i)], "Command3", i);

    auto* sfoglia = Cornice(impostazioni, QStringLiteral("Sfoglia Anni :"), 240, 600, 4572, 1212);
    ColoraCornice(sfoglia, Colori::GrigioChiaro, Colori::Nero);
    HScroll1 = new QScrollBar(Qt::Horizontal, sfoglia);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Posa(HScroll1, 240, 480, 2412, 255);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    Label1 = EtichettaData(sfoglia, 2760, 480, 1572, 252);
    QFont data = Label1->font();
    data.setPointSizeF(9.75);
    Label1->setFont(data);
    QFont schede(QStringLiteral("Verdana"));
    schede.setPointSizeF(8.25);
    tbsoptions->tabBar()->setFont(schede);
    ProgressBar1 = new QProgressBar(sfoglia);
    Posa(ProgressBar1, 240, 840, 4092, 252);
    ProgressBar1->setTextVisible(false);
    evidenzia_->barra = ProgressBar1;
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });

    if (membro_.ruote) {
        auto* ruote = Cornice(impostazioni, QStringLiteral("Ruote "), 6360, 600, 2532, 2260);
        // Box k stands for wheel k + 1, five to a column: k 7 goes to 1440, 360 + 240 x 2 = 840.
        // All start checked, so the first load shows the ten wheels.
        for (int k = 0; k < 10; ++k) {
            Check2[std::size_t(k)] = new QCheckBox(qs(qn::NomiRuoteEstesi()[std::size_t(k + 1)]), ruote);
            Posa(Check2[std::size_t(k)], k < 5 ? 240 : 1440, 360 + 240 * (k % 5), 1100, 240);
            Check2[std::size_t(k)]->setChecked(true);
        }
        Command1[0] = Pulsante(ruote, QStringLiteral("Tutte"), QStringLiteral("Seleziona Tutte le Ruote"), 240, 1800,
                               852, 252);
        Command1[1] = Pulsante(ruote, QStringLiteral("Nessuna"), QStringLiteral("Deseleziona Tutte le Ruote"), 1440,
                               1800, 852, 252);
        for (int i = 0; i < 2; ++i)
            connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    if (membro_.aspetto) {
        auto* tabella = Cornice(impostazioni, QStringLiteral("Tabella "), 240, 1820, 2055, 1050);
        Command2 = Pulsante(tabella, QStringLiteral("Carattere"), 480, 360, 1092, 252);
        Check1 = new QCheckBox(QStringLiteral("Griglia"), tabella);
        Posa(Check1, 240, 660, 915, 255);
        Check1->setChecked(true);
        Check3 = new QCheckBox(QStringLiteral("Zoom"), tabella);
        Posa(Check3, 1155, 660, 855, 255);
        connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
        connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
        connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    }
    // This frame depends on the highlighter having made a Command4. Check4 is made along with it,
    // so elsewhere a test of Check4 is enough.
    if (evidenzia_->Command4) {
        auto* presenze = Cornice(impostazioni, membro_.cornicePresenze, 2280, 1820, 2535, 1050);
        Check4 = new QCheckBox(QStringLiteral("Visualizza"), presenze);
        // As wide as the room up to the colour button beside it.
        Posa(Check4, 240, 480, 1200, 255);
        Command4 = evidenzia_->Command4;
        // setParent puts a control at 0, 0 of its new parent, so the place is set after it, here
        // and for the lists and colours below.
        Command4->setParent(presenze);
        Posa(Command4, 1440, 480, 855, 255);
    }

    auto* evidenzia = Cornice(impostazioni, QStringLiteral("Evidenzia "), 240, 2890, 8652, 1776);
    ColoraCornice(evidenzia, Colori::Grigio, Colori::Giallo);
    Combo1->setParent(evidenzia);
    Posa(Combo1, 240, 600, 1212, 315);
    Combo3->setParent(evidenzia);
    Posa(Combo3, 1560, 600, 1692, 315);
    // A member without series has no Combo6; where there is one, the series button is taken to
    // exist too and is used without a test.
    if (Combo6) {
        Combo6->setParent(evidenzia);
        Posa(Combo6, 3360, 600, 4092, 315);
        Command1[2]->setParent(evidenzia);
        Posa(Command1[2], 7560, 600, 732, 852);
    }
    // One place for each colour index: 0 stands under Combo1, 2 under Combo3 and 3 under Combo6,
    // sharing their left edges; index 1 has no room in this frame.
    const int sinistre[] = {240, 0, 1560, 3360};
    const int larghezze[] = {1215, 0, 1695, 4092};
    for (std::size_t i = 0; i < 4; ++i)
        if (Command5[i]) {
            Command5[i]->setParent(evidenzia);
            Posa(Command5[i], sinistre[i], 1200, larghezze[i], 255);
        }

    // The design names of the controls made above.
    Nomina(MSFlexGrid1, "MSFlexGrid1");
    Nomina(Label1, "Label1");
    Nomina(ProgressBar1, "ProgressBar1");
    for (std::size_t k = 0; k < Check2.size(); ++k)
        if (Check2[k]) Nomina(Check2[k], "Check2", int(k));
    for (std::size_t i = 0; i < 3; ++i)
        if (Command1[i]) Nomina(Command1[i], "Command1", int(i));
    for (std::size_t i = 0; i < 4; ++i)
        if (Command5[i]) Nomina(Command5[i], "Command5", int(i));
    for (auto [c, n] : {std::pair<QWidget*, const char*>{Command2, "Command2"}, {Check1, "Check1"}, {Check3, "Check3"},
                        {Check4, "Check4"}, {Command4, "Command4"}, {Combo1, "Combo1"}, {Combo3, "Combo3"},
                        {Combo6, "Combo6"}})
        if (c) Nomina(c, n);
    tbsoptions->setCurrentIndex(1);
}

// Needs a highlighter with the three lists and the colours 0, 2 and 3: they are used here without
// a null test. The wheel choice, the table options and the progress bar are not made, which is why
// much of the code shared by both layouts tests for those controls.
void ArchivioAnnuale::costruisciAffiancata(QWidget* pagina) {
    // The year slider, the highlights and the commands to the left, the grid beside them.
    auto* sfoglia = Cornice(pagina, QStringLiteral("Sfoglia Anni :"), 240, 480, 4335, 1095);
    ColoraCornice(sfoglia, Colori::GrigioChiaro, Colori::Nero);
    sfoglia->setObjectName(QStringLiteral("Frame2"));
    HScroll1 = new QScrollBar(Qt::Horizontal, sfoglia);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Posa(HScroll1, 240, 480, 1935, 255);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    Label1 = EtichettaData(sfoglia, 2280, 480, 1815, 255);
    Nomina(Label1, "Label1");
    TitoloGrassetto(sfoglia);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });

    auto* evidenzia = Cornice(pagina, QStringLiteral("Evidenzia "), 240, 1560, 4335, 3090);
    ColoraCornice(evidenzia, Colori::Grigio, Colori::Giallo);
    evidenzia->setObjectName(QStringLiteral("Frame3"));
    const std::array<QWidget*, 3> elenchi = {Combo1, Combo3, Combo6};
    const std::array<PulsanteColore*, 3> colori = {Command5[0], Command5[2], Command5[3]};
    for (std::size_t i = 0; i < elenchi.size(); ++i) {
        // Each list has its colour button 375 twips below and the next list 840 below: lists at
        // 480, 1320 and 2160, the last button ending at 2850 in a frame 3090 high.
        const int y = 480 + 840 * int(i);
        elenchi[i]->setParent(evidenzia);
        Posa(elenchi[i], 240, y, i == 2 ? 3135 : 2415, 315);
        colori[i]->setParent(evidenzia);
        Posa(colori[i], 240, y + 375, 1335, 315);
        ColoraElenco(static_cast<QComboBox*>(elenchi[i]), i == 2);
    }
    Nomina(Combo1, "Combo1");
    Nomina(Combo3, "Combo3");
    Nomina(Combo6, "Combo6");
    for (int i : {0, 2, 3}) Nomina(Command5[std::size_t(i)], "Command5", i);
    // With a second tab, Command1_Click reads slot 1 as the year grid's series button and slot 0
    // as the second tab's. Slot 2 is emptied so that one button is not held under two indices.
    Command1[1] = Command1[2];
    Command1[2] = nullptr;
    Nomina(Command1[1], "Command1", 1);
    Command1[1]->setParent(evidenzia);
    Posa(Command1[1], 3480, 2160, 615, 615);
    Command1[1]->setToolTip(QStringLiteral("Aggiorna archivio serie"));

    static const char* const Testi[] = {"Aggiorna", "Chiudi"};
    for (int i = 0; i < 2; ++i) {
        auto* b = Pulsante(pagina, QString::fromLatin1(Testi[i]), 240 + 1560 * i, 4800, 1455, 495);
        Nomina(b, "Command3", i);
        b->setFont(VerdanaPulsanti());
        b->setToolTip(i == 0 ? QStringLiteral("Aggiorna Archivio") : QStringLiteral("Chiudi Finestra"));
        Command3[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command3_Click(i); }); });
    }
    Info = new QPushButton(pagina);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setIcon(IconaGuida());
    Info->setToolTip(QStringLiteral("Guida In Linea"));
    Posa(Info, 3480, 4800, 615, 495);
    connect(Info, &QPushButton::clicked, this, [this] { ApriGuida(this, membro_.argomentoGuida); });
}

// Runs after the year grid is complete, since it copies that grid's palette and line colour. The
// member's second view must give a highlighter with a series list, its button and a colour at
// coloreSerie, all used here without a test.
void ArchivioAnnuale::costruisciSecondaScheda(QWidget* pagina) {
    const VistaEstrazione& v = membro_.estrazione;
    MSFlexGrid2 = new FlexGrid(pagina);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setCols(v.colonne);
    MSFlexGrid2->setRows(2);
    MSFlexGrid2->setFixedRows(1);
    MSFlexGrid2->setFixedCols(1);
    // The grid's own colours, the year grid's.
    MSFlexGrid2->setPalette(MSFlexGrid1->palette());
    MSFlexGrid2->setBackColorFixed(membro_.sfondoFissi);
    MSFlexGrid2->setForeColorFixed(membro_.testoFissi);
    MSFlexGrid2->setGridColor(MSFlexGrid1->gridColor());
    evidenzia2_ = new EvidenziaFormazioni(this, MSFlexGrid2, sessione(), v.evidenzia);
    evidenzia2_->tabella = &tabellaEstrazione_;

    auto* sfoglia = Cornice(pagina, QStringLiteral("Sfoglia Estrazione :"), 240, 480, 3975, 855);
    ColoraCornice(sfoglia, Colori::GrigioChiaro, Colori::Nero);
    sfoglia->setObjectName(QStringLiteral("Frame1"));
    HScroll2 = new QScrollBar(Qt::Horizontal, sfoglia);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    Posa(HScroll2, 240, 360, 1695, 255);
    HScroll2->setSingleStep(1);
    HScroll2->setPageStep(1);
    Label2 = EtichettaData(sfoglia, 2040, 360, 1695, 255);
    Nomina(Label2, "Label2");
    TitoloGrassetto(sfoglia);
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll2_Change(); }); });

    auto* evidenzia = Cornice(pagina, QStringLiteral("Evidenzia"), 240, 1560, 3975, 2535);
    ColoraCornice(evidenzia, Colori::Grigio, Colori::Giallo);
    evidenzia->setObjectName(QStringLiteral("Frame4"));
    Combo2 = evidenzia2_->Combo6;
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setParent(evidenzia);
    Posa(Combo2, 240, 480, 3495, 315);
    ColoraElenco(Combo2, true);
    Command2Colore = evidenzia2_->colori[std::size_t(v.evidenzia.coloreSerie)];
    Command2Colore->setObjectName(QStringLiteral("Command2"));
    Command2Colore->setParent(evidenzia);
    Posa(Command2Colore, 240, 855, 1335, 315);
    Command1[0] = evidenzia2_->Command1_2;
    Nomina(Command1[0], "Command1", 0);
    Command1[0]->setParent(evidenzia);
    Posa(Command1[0], 3120, 1560, 615, 615);
    Command1[0]->setToolTip(QStringLiteral("Aggiorna archivio serie"));

    Command4Aggiorna = Pulsante(pagina, QStringLiteral("Aggiorna"), 240, 4320, 1455, 495);
    Command4Aggiorna->setObjectName(QStringLiteral("Command4"));
    Command4Aggiorna->setFont(VerdanaPulsanti());
    connect(Command4Aggiorna, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    Command3[2] = Pulsante(pagina, QStringLiteral("Chiudi"), 1800, 4320, 1455, 495);
    Nomina(Command3[2], "Command3", 2);
    Command3[2]->setFont(VerdanaPulsanti());
    connect(Command3[2], &QPushButton::clicked, this, [this] { Command3_Click(2); });
    // The window's cancel button: Esc presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Command3_Click(2); });
}

// Reads the grid's own position to find the room left, so the grid has to be moved to its place
// first.
void ArchivioAnnuale::impostaGrigliaFissa(FlexGrid* g, const std::vector<int>& larghezze) {
    // Columns of fixed widths; the grid is as wide as its columns and 25 rows high, as far
    // as the page leaves room.
    g->setRedraw(false);
    // Starts from 380 twips of spare width, then adds the column widths as the grid reports them
    // in pixels, so the rounding of single columns is included.
    int larghezza = px(380);
    for (int c = 0; c < g->cols() && c < int(larghezze.size()); ++c) {
        g->setColWidth(c, Larghezza(larghezze[std::size_t(c)]));
        g->setColAlignment(c, Qt::AlignCenter);
        larghezza += g->colWidth(c);
    }
    g->setRowHeight(0, px(500));
    // Row 1 is an ordinary row; with a single row the index falls back to 0, so no row out of
    // range is asked for.
    const int altezza = 25 * g->rowHeight(std::min(1, g->rows() - 1)) + px(30);
    // The room a page of the tabs leaves (a hidden page has no size of its own yet).
    const int x = g->x(), y = g->y();
    const int maxL = std::max(px(2000), tbsoptions->width() - x - px(180));
    const int maxA = std::max(px(2000), tbsoptions->height() - tbsoptions->tabBar()->sizeHint().height() - y - px(180));
    g->resize(std::min(larghezza, maxL), std::min(altezza, maxA));
    g->setRedraw(true);
}

// ---------------------------------------------------------------- opening and layout

void ArchivioAnnuale::primaApertura() {
    // Without this, in a window with aggiornaSubito, CaricaAnni, which calls HScroll1_Change
    // during ImpostazioniIniziali, would start a full update before the set-up is finished.
    caricamentoCompleto_ = false;
    massimizza();
    AggiornaScreen();
    Protetto(this, [this] {
        // The order carries data along: ImpostazioniIniziali builds InizioAnno and sets the slider
        // and Label1, CaricaEstrazioniAnno looks the year up there, and titoloAnno takes the year
        // from Label1.
        ImpostazioniIniziali();
        CaricaEstrazioniAnno();
        CaricaPersonali();
        if (secondaVista()) CaricaPersonali2();
        if (ProgressBar1) ProgressBar1->setValue(0);
        titoloAnno();
    });
    caricamentoCompleto_ = true;
}

void ArchivioAnnuale::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    seMassimizzata([this] { AggiornaScreen(); });
}

void ArchivioAnnuale::AggiornaScreen() {
    // From the window's size with its frame (none while maximised): the tab control 150 twips
    // from the left and the top, 380 twips and twice its left narrower, 500 twips and twice
    // its top lower.
    const QSize finestra = ConLaCornice(this);
    tbsoptions->setGeometry(px(150), px(150), std::max(finestra.width() - px(380 + 2 * 150), px(2000)),
                            std::max(finestra.height() - px(500 + 2 * 150), px(2000)));
    if (!membro_.impostazioniAParte) {
        // Each grid stands to the right of the frames of its tab, past the wider of them
        // once their texts have made them grow; each frame keeps its own width.
        auto affianca = [](FlexGrid* g, const char* slider, const char* evidenzia) {
            QWidget* pagina = g->parentWidget();
            auto* a = pagina->findChild<QGroupBox*>(QString::fromLatin1(slider));
            auto* b = pagina->findChild<QGroupBox*>(QString::fromLatin1(evidenzia));
            if (!a || !b) return;
            // Both frames end at 240 + 4335 = 4575 twips as built, which puts the year grid at
            // about 4675, level with the slider's frame.
            g->move(std::max(a->x() + a->width(), b->x() + b->width()) + px(100), a->y());
        };
        affianca(MSFlexGrid1, "Frame2", "Frame3");
        impostaGrigliaFissa(MSFlexGrid1, membro_.larghezze);
        if (MSFlexGrid2) {
            affianca(MSFlexGrid2, "Frame1", "Frame4");
            impostaGrigliaFissa(MSFlexGrid2, membro_.estrazione.larghezze);
            // The second grid takes the year grid's height, so it is sized after it and a change
            // of tab does not change the height.
            MSFlexGrid2->resize(MSFlexGrid2->width(), MSFlexGrid1->height());
        }
        return;
    }
    // The grid 80 twips from the tab control's left edge and 280 below the height of its top,
    // read inside the tab control; six times its left narrower than the tab control, and
    // lower by the depth of its top and 500 twips.
    const QPoint griglia = NellaScheda(tbsoptions, 80, 150 + 280);
    MSFlexGrid1->setGeometry(griglia.x(), griglia.y(), std::max(tbsoptions->width() - px(6 * 80), px(1000)),
                             std::max(tbsoptions->height() - px(150 + 280) - px(500), px(1000)));
    // In twips. The first column gets two shares and the others one, cols + 1 in all, so three
    // shares stay free: 12000 twips and 56 columns give 200 a column and 400 for the first, 11400
    // together.
    LarghezzaColonna = larghezzaUtile() / (MSFlexGrid1->cols() + 4);
    MSFlexGrid1->setColWidth(0, Larghezza(2 * LarghezzaColonna));
    for (int c = 1; c < MSFlexGrid1->cols(); ++c) {
        // Columns 1 to 50 are five for each wheel: column 12 gives (12 - 1) / 5 = 2, the third
        // box. Columns past 50 belong to no box and stay visible. Width 0 hides a column without
        // renumbering the others.
        const bool nascosta = membro_.ruote && c <= 50 && !Check2[std::size_t((c - 1) / 5)]->isChecked();
        MSFlexGrid1->setColWidth(c, nascosta ? 0 : Larghezza(LarghezzaColonna));
    }
}

void ArchivioAnnuale::ImpostazioniIniziali() {
    if (!membro_.impostazioniAParte) {
        CaricaAnni();
        FlexGrid* g = MSFlexGrid1;
        g->setRedraw(false);
        g->setRows(2);
        g->setCols(membro_.colonne);
        g->Clear();
        tabellaAnno_ = qn::TabellaCelle(2, membro_.colonne);
        impostaGrigliaFissa(g, membro_.larghezze);
        g->setRedraw(true);
        if (MSFlexGrid2) {
            MSFlexGrid2->setRedraw(false);
            MSFlexGrid2->setRows(2);
            MSFlexGrid2->Clear();
            impostaGrigliaFissa(MSFlexGrid2, membro_.estrazione.larghezze);
            tabellaEstrazione_ = qn::TabellaCelle(2, MSFlexGrid2->cols());
            tabellaEstrazione_(0, tabellaEstrazione_.colonne - 1) = "Somma";
            CaricaCelle(*MSFlexGrid2, tabellaEstrazione_, 0, 0);
            MSFlexGrid2->setRedraw(true);
        }
        // Index 0 means no highlight: Command3_Click runs a pass for a list above 0.
        Combo3->setCurrentIndex(0);
        Combo1->setCurrentIndex(0);
        if (HScroll2) {
            // At least 1, so the slider keeps a valid range when the archive is missing or empty;
            // Command4_Click then finds no such draw and leaves.
            const int n = std::max(sessione().archivio() ? sessione().archivio()->ultimo : 1, 1);
            {
                const QSignalBlocker blocco(HScroll2);
                HScroll2->setRange(1, n);
                HScroll2->setValue(n);
            }
            // One fill in place of those the blocked signals would have started. HScroll2_Change
            // would not do here, as it leaves the grid alone when the slider is at 1.
            Command4_Click();
        }
        return;
    }
    if (Check1) Check1->setChecked(true);
    MSFlexGrid1->setRedraw(false);
    CaricaAnni();
    ProgressBar1->setValue(0);
    LarghezzaColonna = larghezzaUtile() / (MSFlexGrid1->cols() + 4);
    for (int c = 0; c < MSFlexGrid1->cols(); ++c) {
        MSFlexGrid1->setColWidth(c, Larghezza(LarghezzaColonna * (c == 0 ? 2 : 1)));
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    }
    MSFlexGrid1->setMergeCells(true);
    MSFlexGrid1->setMergeRow(0, true);
    MSFlexGrid1->setRedraw(true);
    Combo3->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
}

void ArchivioAnnuale::CaricaAnni() {
    auto snap = sessione().archivio();
    // No archive gives an empty index, for which the slider stays at 1 with one place;
    // HScroll1_Change and CaricaEstrazioniAnno then return without touching the grid.
    InizioAnno = snap ? qn::CostruisciIndiceAnni(*snap) : qn::IndiceAnni{};
    {
        // Range and value change together before HScroll1_Change runs, once, below. The slider
        // opens on the last year: with 80 years it stands at 80, index 79.
        const QSignalBlocker blocco(HScroll1);
        HScroll1->setRange(1, std::max(InizioAnno.quanti(), 1));
        HScroll1->setValue(std::max(InizioAnno.quanti(), 1));
    }
    HScroll1_Change();
}

void ArchivioAnnuale::HScroll1_Change() {
    auto snap = sessione().archivio();
    const int k = annoScelto();
    if (!snap || k < 0 || k >= InizioAnno.quanti()) return;
    // The label gives the first draw of the year, and titoloAnno later cuts the year out of this
    // text.
    Label1->setText(qs(qn::DataTrattini(snap->data(InizioAnno.primaDi(k)))));
    // While the window opens a year change only shows the date.
    if (membro_.aggiornaSubito && caricamentoCompleto_) Command3_Click(0);
}

// In twips, at 15 to a pixel, with room kept for the vertical bar even when it is hidden: 816
// pixels less a bar of 16 give 12000.
double ArchivioAnnuale::larghezzaUtile() const {
    return double(MSFlexGrid1->width() - MSFlexGrid1->verticalScrollBar()->sizeHint().width()) * 15.0;
}

int ArchivioAnnuale::annoScelto() const { return HScroll1->value() - 1; }

void ArchivioAnnuale::titoloAnno() {
    // Relies on the date text ending in a year of four digits, and on HScroll1_Change having
    // filled the label.
    const QString testo = membro_.prefissoTitolo + Label1->text().right(4);
    setWindowTitle(testo);  // the frame takes the window's title
}

bool ArchivioAnnuale::qualcheRuota() const {
    // A window without a wheel choice counts as having one chosen, so its commands are not stopped
    // by the test in Command3_Click.
    if (!membro_.ruote) return true;
    return std::any_of(Check2.begin(), Check2.end(), [](QCheckBox* c) { return c->isChecked(); });
}

// Indexed by wheel number from 1, so place 0 stays false; wheel w reads box w - 1. Without a wheel
// choice the ten are true.
std::array<bool, qn::NumeroRuote + 1> ArchivioAnnuale::ruoteScelte() const {
    std::array<bool, qn::NumeroRuote + 1> r{};
    for (int w = 1; w <= qn::NumeroRuote; ++w) r[std::size_t(w)] = !membro_.ruote || Check2[std::size_t(w - 1)]->isChecked();
    return r;
}

// Loads the text of the chosen year and leaves the highlights to the caller. With no archive or no
// such year it returns before the grid is cleared, so the earlier content stays.
void ArchivioAnnuale::CaricaEstrazioniAnno() {
    auto snap = sessione().archivio();
    const int k = annoScelto();
    if (!snap || k < 0 || k >= InizioAnno.quanti()) return;
    const auto scelte = ruoteScelte();
    const qn::TabellaCelle testi = membro_.righe(sessione(), InizioAnno.primaDi(k), InizioAnno.ultimaDi(k), scelte);

    FlexGrid* g = MSFlexGrid1;
    g->Clear();
    g->setRedraw(false);
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    QFont carattere = g->font();
    carattere.setPointSize(qn::PuntiCarattereTabellone(VerificaCaratteriPiccoli(schermo), schermo ? schermo->size().width() : 1024,
                                                       Check3 && Check3->isChecked()));
    g->setFont(carattere);
    if (membro_.impostazioniAParte)
        tbsoptions->setTabText(1, membro_.schedaAnno + QString::number(snap->data(InizioAnno.primaDi(k)).Anno));
    g->setRows(testi.righe);
    g->setCols(testi.colonne);
    if (ProgressBar1) {
        ProgressBar1->setMaximum(10);
        ProgressBar1->setValue(0);
    }
    // Stored before the passes run, as the highlighter's pointer leads here and not to testi.
    tabellaAnno_ = testi;
    CaricaCelle(*g, tabellaAnno_, 0, 0);
    // The columns of the chosen wheels only.
    for (int w = 1; w <= qn::NumeroRuote && membro_.cinquePerRuota; ++w) {
        ProgressBar1->setValue(w);
        const bool scelta = scelte[std::size_t(w)];
        // The place of number p of wheel w: w 3, p 2 gives 5 x 2 + 2 = 12. Wheels not chosen keep
        // their columns at width 0, so the places of the others do not shift.
        for (int p = 1; p <= 5; ++p) g->setColWidth(5 * (w - 1) + p, scelta ? Larghezza(LarghezzaColonna) : 0);
    }
    g->setRedraw(true);
}

// ---------------------------------------------------------------- the update run

void ArchivioAnnuale::Command3_Click(int indice) {
    // Every command of the row asks for a wheel first, "Chiudi" and the guide button too; the
    // window's frame still closes it.
    if (!qualcheRuota()) {
        MostraMessaggio(this, QStringLiteral("Selezionare almeno una ruota"), QMessageBox::Warning);
        return;
    }
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    if (indice == 2) {
        // Index 2 is a second "Chiudi" in the window with two views, the guide button in the
        // other.
        if (secondaVista()) chiudiFinestra();
        else ApriGuida(this, membro_.argomentoGuida);
        return;
    }
    CaricaEstrazioniAnno();
    // CaricaEstrazioniAnno has switched redrawing on again at its end; off here, the passes are
    // painted together by the call after the last of them.
    MSFlexGrid1->setRedraw(false);
    if (Combo1->currentIndex() > 0) {
        setWindowTitle(QStringLiteral("Aggiornamento elementi"));
        if (ProgressBar1) {
            ProgressBar1->setMaximum(MSFlexGrid1->cols() - 1);
            ProgressBar1->setValue(0);
        }
        Velemento();
    }
    if (Combo3->currentIndex() > 0) {
        setWindowTitle(QStringLiteral("Aggiornamento formazioni"));
        Vformazione();
    }
    if (Combo6 && Combo6->currentIndex() > 0) {
        // Takes the numbers of the chosen series, which Vpersonali then marks; without it the pass
        // would work on an earlier choice.
        PrelevaElementi();
        if (!membro_.titoloSerie.isEmpty()) setWindowTitle(membro_.titoloSerie);
        if (ProgressBar1) {
            ProgressBar1->setMaximum(MSFlexGrid1->cols() - 1);
            ProgressBar1->setValue(0);
        }
        Vpersonali();
    }
    if (Check4 && Check4->isChecked()) {
        setWindowTitle(QStringLiteral("Aggiornamento precedente ritardo ultimi cinque"));
        // No test for the bar: Check4 is made in the layout that makes it too.
        ProgressBar1->setMaximum(10);
        ProgressBar1->setValue(0);
        PrimiCinque();
    }
    MSFlexGrid1->setRedraw(true);
    if (ProgressBar1) ProgressBar1->setValue(0);
    titoloAnno();
    if (membro_.impostazioniAParte) tbsoptions->setCurrentIndex(1);
}

// The meaning of the index depends on the layout: with a second view 1 reloads the year's series
// and 0 the second tab's; otherwise 2 reloads the series, 0 checks the wheels and 1 clears them.
void ArchivioAnnuale::Command1_Click(int indice) {
    if (secondaVista()) {
        if (indice == 1) {
            Combo6->clear();
            CaricaPersonali();
        } else if (indice == 0) {
            Combo2->clear();
            CaricaPersonali2();
        }
        return;
    }
    if (indice == 2) {
        Combo6->clear();
        CaricaPersonali();
        return;
    }
    // The boxes have no handler, so the columns follow at the next load or layout.
    for (QCheckBox* c : Check2)
        if (c) c->setChecked(indice == 0);
}

void ArchivioAnnuale::Check1_Click() { MSFlexGrid1->setShowGrid(Check1->isChecked()); }

void ArchivioAnnuale::Check3_Click() {
    // Doubles the width the next load gives the wheels' columns, 200 becoming 400; the font size
    // follows at that load too. The grid is not touched now.
    LarghezzaColonna = larghezzaUtile() / (MSFlexGrid1->cols() + 4) * (Check3->isChecked() ? 2 : 1);
}

void ArchivioAnnuale::Command2_Click() { ScegliCarattereGriglia(MSFlexGrid1, this); }

// ---------------------------------------------------------------- the second tab

void ArchivioAnnuale::HScroll2_Change() {
    // The slider at 1 leaves the grid as it is; "Aggiorna" fills it for any value.
    if (HScroll2->value() > 1) Command4_Click();
}

// The highlight comes after the fill, which clears the grid, just as on the year tab. The slider
// has a place 1 even without draws, so contiene has to confirm that the draw exists.
void ArchivioAnnuale::Command4_Click() {
    if (!secondaVista()) return;
    auto snap = sessione().archivio();
    if (!snap || !snap->contiene(HScroll2->value())) return;
    Label2->setText(qs(qn::DataTrattini(snap->data(HScroll2->value()))));
    VisualizzaTabellone();
    if (Combo2->currentIndex() > 0) {
        PrelevaElementi2();
        Vpersonali2();
    }
}

void ArchivioAnnuale::VisualizzaTabellone() {
    const VistaEstrazione& v = membro_.estrazione;
    const qn::TabellaCelle testi = v.righe(sessione(), HScroll2->value());
    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    g->Clear();
    // A missing 10eLotto archive gives a table without rows; the fixed row still needs one in the
    // grid.
    g->setRows(std::max(testi.righe, 1));
    g->setCols(v.colonne);
    tabellaEstrazione_ = testi;
    CaricaCelle(*g, tabellaEstrazione_, 0, 0);  // the member's grid has the view's columns
    g->resize(g->width(), MSFlexGrid1->height());
    g->setRedraw(true);
}

// This and the two methods after it do nothing in a window without a second tab, where evidenzia2_
// is null.
void ArchivioAnnuale::CaricaPersonali2() {
    if (evidenzia2_) evidenzia2_->CaricaPersonali();
}
void ArchivioAnnuale::PrelevaElementi2() {
    if (evidenzia2_) evidenzia2_->PrelevaElementi();
}
void ArchivioAnnuale::Vpersonali2() {
    if (evidenzia2_) evidenzia2_->Vpersonali();
}

// ---------------------------------------------------------------- highlights

void ArchivioAnnuale::PrelevaElementi() { evidenzia_->PrelevaElementi(); }
// Reads the chosen series again first, so the result follows the list as it stands now and not the
// last update. Returned as a copy.
std::vector<int> ArchivioAnnuale::NumeriDaGiocare() {
    PrelevaElementi();
    return evidenzia_->NumeriSerie;
}
void ArchivioAnnuale::CaricaPersonali() { evidenzia_->CaricaPersonali(); }
void ArchivioAnnuale::Velemento() { evidenzia_->Velemento(); }
void ArchivioAnnuale::PrimiCinque() { evidenzia_->PrimiCinque(); }
void ArchivioAnnuale::Vpersonali() { evidenzia_->Vpersonali(); }
void ArchivioAnnuale::Vformazione() { evidenzia_->Vformazione(); }

}  // namespace qnui
