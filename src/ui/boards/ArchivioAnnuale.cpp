#include "ui/boards/ArchivioAnnuale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "boards/TabelloneAnalitico.h"
#include "ui/app/Schermo.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/services/Guida.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

int Larghezza(double twips) { return px(static_cast<int>(std::nearbyint(twips))); }

QString DescrizioneLotto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(" Sfogliando le estrazioni è possibile visionare la situazione relativa agli anni precedenti.") +
           QStringLiteral("Le formazioni numeriche, le serie archiviate, i ritardi massimi, i centenari ed i singoli elementi possono") +
           QStringLiteral(" essere evidenziate mediante l' impostazione dei vari colori corrispondenti.") +
           QStringLiteral("E' inoltre possibile evidenziare la posizione estrazionale precedente relativa agli ultimi cinque estratti di ogni ruota.") +
           QStringLiteral("Dopo aver impostato i parametri voluti cliccare sul tasto aggiorna per avere la panoramica completa del tabellone");
}

}  // namespace

MembroAnnuale MembroArchivioEstesoLotto() {
    MembroAnnuale m;
    m.nome = QStringLiteral("ArchivioEsteso");
    m.voceMenu = QStringLiteral("mnuArchivioEsteso");
    m.titolo = QStringLiteral("Archivio estrazioni esteso");
    m.prefissoTitolo = QStringLiteral("Archivio esteso relativo all'anno ");
    m.schedaAnno = QStringLiteral("Archivio Estrazioni   ");
    m.descrizione = DescrizioneLotto();
    m.argomentoGuida = QStringLiteral("Archivio esteso");
    m.righe = qn::GrigliaAnnoLotto;
    m.evidenzia = MembroArchivioEsteso();
    m.cornicePresenze = QStringLiteral("Presenze ultimi 5 estratti ");
    return m;
}

ArchivioAnnuale* ArchivioAnnuale::Apri(MDIForm1* principale, const MembroAnnuale& membro) {
    for (QMdiSubWindow* s : principale->area()->subWindowList())
        if (auto* f = qobject_cast<ArchivioAnnuale*>(s->widget()); f && f->objectName() == membro.nome) {
            s->showNormal();
            principale->area()->setActiveSubWindow(s);
            return f;
        }
    auto* f = new ArchivioAnnuale(principale, membro);
    f->inserisci();
    return f;
}

ArchivioAnnuale* ApriArchivioEsteso(MDIForm1* principale) {
    return ArchivioAnnuale::Apri(principale, MembroArchivioEstesoLotto());
}

ArchivioAnnuale::ArchivioAnnuale(MDIForm1* principale, const MembroAnnuale& membro)
    : FinestraFiglia(principale, membro.voceMenu, membro.descrizione), membro_(membro) {
    intitola(membro_.nome, membro_.titolo);
    auto sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);
    setAutoFillBackground(true);

    tbsoptions = new QTabWidget(this);
    tbsoptions->setObjectName(QStringLiteral("tbsoptions"));
    tbsoptions->setFont(QFont(QStringLiteral("Verdana"), 8));
    auto* impostazioni = new QWidget;
    auto* anno = new QWidget;
    tbsoptions->addTab(impostazioni, QStringLiteral("Impostazioni"));
    tbsoptions->addTab(anno, membro_.schedaAnno);

    MSFlexGrid1 = new FlexGrid(anno);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(membro_.colonne);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setFixedRows(2);
    MSFlexGrid1->setFixedCols(1);
    auto tavolozza = MSFlexGrid1->palette();
    tavolozza.setColor(QPalette::Base, QColor(224, 224, 224));
    MSFlexGrid1->setPalette(tavolozza);
    MSFlexGrid1->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192,192,192); }"));
    evidenzia_ = new EvidenziaFormazioni(this, MSFlexGrid1, sessione(), membro_.evidenzia);

    static const char* const Pulsanti[] = {"Aggiorna", "Chiudi", ""};
    static const char* const Suggerimenti[] = {"Aggiorna Archivio", "Chiudi Finestra", "Guida in Linea"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(Pulsanti[i]), impostazioni);
        b->setGeometry(px(5040, 720 + 720 * i, 1095, 615));
        b->setToolTip(QString::fromLatin1(Suggerimenti[i]));
        b->setFont(QFont(QStringLiteral("Verdana"), 8));
        Command3[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command3_Click(i); }); });
    }
    Command3[2]->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Command3[2]->setObjectName(QStringLiteral("Command3_2"));

    auto* sfoglia = new QGroupBox(QStringLiteral("Sfoglia Anni :"), impostazioni);
    sfoglia->setGeometry(px(240, 600, 4572, 1212));
    HScroll1 = new QScrollBar(Qt::Horizontal, sfoglia);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(px(240, 480, 2412, 255));
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    Label1 = new QLabel(sfoglia);
    Label1->setGeometry(px(2760, 480, 1572, 252));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 9, QFont::Bold));
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("QLabel { color: rgb(128,255,255); background-color: palette(button-text); }"));
    ProgressBar1 = new QProgressBar(sfoglia);
    ProgressBar1->setGeometry(px(240, 840, 4092, 252));
    ProgressBar1->setTextVisible(false);
    evidenzia_->barra = ProgressBar1;
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });

    if (membro_.ruote) {
        auto* ruote = new QGroupBox(QStringLiteral("Ruote "), impostazioni);
        ruote->setGeometry(px(6360, 600, 2532, 2260));
        for (int k = 0; k < 10; ++k) {
            Check2[std::size_t(k)] = new QCheckBox(qs(qn::NomiRuoteEstesi()[std::size_t(k + 1)]), ruote);
            Check2[std::size_t(k)]->setGeometry(px(k < 5 ? 240 : 1440, 360 + 240 * (k % 5), 1100, 240));
            Check2[std::size_t(k)]->setChecked(true);
        }
        Command1[0] = new QPushButton(QStringLiteral("Tutte"), ruote);
        Command1[0]->setGeometry(px(240, 1800, 852, 300));
        Command1[0]->setToolTip(QStringLiteral("Seleziona Tutte le Ruote"));
        Command1[1] = new QPushButton(QStringLiteral("Nessuna"), ruote);
        Command1[1]->setGeometry(px(1440, 1800, 852, 300));
        Command1[1]->setToolTip(QStringLiteral("Deseleziona Tutte le Ruote"));
        for (int i = 0; i < 2; ++i)
            connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    if (membro_.aspetto) {
        auto* tabella = new QGroupBox(QStringLiteral("Tabella "), impostazioni);
        tabella->setGeometry(px(240, 1820, 2055, 1050));
        Command2 = new QPushButton(QStringLiteral("Carattere"), tabella);
        Command2->setGeometry(px(480, 300, 1092, 300));
        Check1 = new QCheckBox(QStringLiteral("Griglia"), tabella);
        Check1->setGeometry(px(240, 660, 900, 255));
        Check1->setChecked(true);
        Check3 = new QCheckBox(QStringLiteral("Zoom"), tabella);
        Check3->setGeometry(px(1140, 660, 800, 255));
        connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
        connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
        connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    }
    if (evidenzia_->Command4) {
        auto* presenze = new QGroupBox(membro_.cornicePresenze, impostazioni);
        presenze->setGeometry(px(2280, 1820, 2535, 1050));
        Check4 = new QCheckBox(QStringLiteral("Visualizza"), presenze);
        Check4->setGeometry(px(240, 480, 1100, 255));
        Command4 = evidenzia_->Command4;
        Command4->setParent(presenze);
        Command4->setGeometry(px(1440, 480, 855, 255));
    }

    auto* evidenzia = new QGroupBox(QStringLiteral("Evidenzia "), impostazioni);
    evidenzia->setGeometry(px(240, 2890, 8652, 1776));
    evidenzia->setAutoFillBackground(true);
    evidenzia->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(128,128,128); color: rgb(255,255,0); }"));
    Combo1 = evidenzia_->Combo1;
    Combo3 = evidenzia_->Combo3;
    Combo6 = evidenzia_->Combo6;
    Command1[2] = evidenzia_->Command1_2;
    for (std::size_t i = 0; i < 4; ++i) Command5[i] = evidenzia_->colori[i];
    Combo1->setParent(evidenzia);
    Combo1->setGeometry(px(240, 600, 1212, 315));
    Combo3->setParent(evidenzia);
    Combo3->setGeometry(px(1560, 600, 1692, 315));
    if (Combo6) {
        Combo6->setParent(evidenzia);
        Combo6->setGeometry(px(3360, 600, 4092, 315));
        Command1[2]->setParent(evidenzia);
        Command1[2]->setGeometry(px(7560, 600, 732, 852));
    }
    const int sinistre[] = {240, 0, 1560, 3360};
    const int larghezze[] = {1215, 0, 1695, 4092};
    for (std::size_t i = 0; i < 4; ++i)
        if (Command5[i]) {
            Command5[i]->setParent(evidenzia);
            Command5[i]->setGeometry(px(sinistre[i], 1200, larghezze[i], 255));
        }

    tbsoptions->setCurrentIndex(1);
}

// ---------------------------------------------------------------- opening and layout

void ArchivioAnnuale::primaApertura() {
    massimizza();
    AggiornaScreen();
    Protetto(this, [this] {
        ImpostazioniIniziali();
        CaricaEstrazioniAnno();
        CaricaPersonali();
        ProgressBar1->setValue(0);
        titoloAnno();
    });
}

void ArchivioAnnuale::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    if (massimizzataOSola()) AggiornaScreen();
}

void ArchivioAnnuale::AggiornaScreen() {
    tbsoptions->setGeometry(px(150), px(150), std::max(width() - px(300), px(2000)), std::max(height() - px(300), px(2000)));
    const int larghezzaPagina = tbsoptions->width() - px(60);
    const int altezzaPagina = tbsoptions->height() - tbsoptions->tabBar()->sizeHint().height() - px(60);
    MSFlexGrid1->setGeometry(px(80), px(80), std::max(larghezzaPagina - px(160), px(1000)),
                             std::max(altezzaPagina - px(160), px(1000)));
    LarghezzaColonna = larghezzaUtile() / (MSFlexGrid1->cols() + 4);
    MSFlexGrid1->setColWidth(0, Larghezza(2 * LarghezzaColonna));
    for (int c = 1; c < MSFlexGrid1->cols(); ++c) {
        const bool nascosta = membro_.ruote && c <= 50 && !Check2[std::size_t((c - 1) / 5)]->isChecked();
        MSFlexGrid1->setColWidth(c, nascosta ? 0 : Larghezza(LarghezzaColonna));
    }
}

void ArchivioAnnuale::ImpostazioniIniziali() {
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
    InizioAnno = snap ? qn::CostruisciIndiceAnni(*snap) : qn::IndiceAnni{};
    {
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
    Label1->setText(qs(qn::DataTrattini(snap->data(InizioAnno.primaDi(k)))));
    if (membro_.aggiornaSubito) Command3_Click(0);
}

double ArchivioAnnuale::larghezzaUtile() const {
    return double(MSFlexGrid1->width() - MSFlexGrid1->verticalScrollBar()->sizeHint().width()) * 15.0;
}

int ArchivioAnnuale::annoScelto() const { return HScroll1->value() - 1; }

void ArchivioAnnuale::titoloAnno() {
    const QString testo = membro_.prefissoTitolo + Label1->text().right(4);
    setWindowTitle(testo);
    if (parentWidget()) parentWidget()->setWindowTitle(testo);
}

bool ArchivioAnnuale::qualcheRuota() const {
    if (!membro_.ruote) return true;
    return std::any_of(Check2.begin(), Check2.end(), [](QCheckBox* c) { return c->isChecked(); });
}

std::array<bool, qn::NumeroRuote + 1> ArchivioAnnuale::ruoteScelte() const {
    std::array<bool, qn::NumeroRuote + 1> r{};
    for (int w = 1; w <= qn::NumeroRuote; ++w) r[std::size_t(w)] = !membro_.ruote || Check2[std::size_t(w - 1)]->isChecked();
    return r;
}

void ArchivioAnnuale::CaricaEstrazioniAnno() {
    auto snap = sessione().archivio();
    const int k = annoScelto();
    if (!snap || k < 0 || k >= InizioAnno.quanti()) return;
    const auto scelte = ruoteScelte();
    const qn::GrigliaTesti testi = membro_.righe(*snap, InizioAnno.primaDi(k), InizioAnno.ultimaDi(k), scelte);

    FlexGrid* g = MSFlexGrid1;
    g->Clear();
    g->setRedraw(false);
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    QFont carattere = g->font();
    carattere.setFamily(QStringLiteral("Small Fonts"));
    carattere.setPointSize(qn::PuntiCarattereTabellone(VerificaCaratteriPiccoli(schermo), schermo ? schermo->size().width() : 1024,
                                                       Check3 && Check3->isChecked()));
    g->setFont(carattere);
    tbsoptions->setTabText(1, membro_.schedaAnno + QString::number(snap->data(InizioAnno.primaDi(k)).Anno));
    g->setRows(testi.righe);
    g->setCols(testi.colonne);
    ProgressBar1->setMaximum(10);
    ProgressBar1->setValue(0);
    for (int r = 0; r < testi.righe; ++r)
        for (int c = 0; c < testi.colonne; ++c)
            if (const std::string& t = testi(r, c); !t.empty()) g->setTextMatrix(r, c, qs(t));
    for (int c = 1; c < testi.colonne; ++c) g->setCellFontBold(0, c, true);
    // Every other chosen wheel white with blue numbers; the dates grey with light yellow.
    int scelte_ = 0;
    for (int w = 1; w <= qn::NumeroRuote && membro_.colonne == qn::ColonneAnnoLotto; ++w) {
        ProgressBar1->setValue(w);
        const bool scelta = scelte[std::size_t(w)];
        for (int p = 1; p <= 5; ++p) g->setColWidth(5 * (w - 1) + p, scelta ? Larghezza(LarghezzaColonna) : 0);
        if (!scelta || ++scelte_ % 2 == 0) continue;
        for (int r = 2; r < testi.righe; ++r)
            for (int p = 1; p <= 5; ++p) {
                g->setCellBackColor(r, 5 * (w - 1) + p, QColor(255, 255, 255));
                g->setCellForeColor(r, 5 * (w - 1) + p, QColor(0, 0, 255));
            }
    }
    for (int r = 2; r < testi.righe; ++r) {
        g->setCellBackColor(r, 0, QColor(128, 128, 128));
        g->setCellForeColor(r, 0, QColor(255, 255, 128));
    }
    g->setRedraw(true);
}

// ---------------------------------------------------------------- the update run

void ArchivioAnnuale::Command3_Click(int indice) {
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    if (indice == 2) {
        ApriGuida(this, membro_.argomentoGuida);
        return;
    }
    if (!qualcheRuota()) {
        MostraMessaggio(this, QStringLiteral("Selezionare almeno una ruota"), QMessageBox::Warning);
        return;
    }
    CaricaEstrazioniAnno();
    MSFlexGrid1->setRedraw(false);
    if (Combo1->currentIndex() > 0) {
        setWindowTitle(QStringLiteral("Aggiornamento elementi"));
        ProgressBar1->setMaximum(MSFlexGrid1->cols() - 1);
        ProgressBar1->setValue(0);
        Velemento();
    }
    if (Combo3->currentIndex() > 0) {
        setWindowTitle(QStringLiteral("Aggiornamento formazioni"));
        Vformazione();
    }
    if (Combo6 && Combo6->currentIndex() > 0) {
        PrelevaElementi();
        setWindowTitle(QStringLiteral("Aggiornamento personali"));
        ProgressBar1->setMaximum(MSFlexGrid1->cols() - 1);
        ProgressBar1->setValue(0);
        Vpersonali();
    }
    if (Check4 && Check4->isChecked()) {
        setWindowTitle(QStringLiteral("Aggiornamento precedente ritardo ultimi cinque"));
        ProgressBar1->setMaximum(10);
        ProgressBar1->setValue(0);
        PrimiCinque();
    }
    MSFlexGrid1->setRedraw(true);
    ProgressBar1->setValue(0);
    titoloAnno();
    tbsoptions->setCurrentIndex(1);
}

void ArchivioAnnuale::Command1_Click(int indice) {
    if (indice == 2) {
        Combo6->clear();
        CaricaPersonali();
        return;
    }
    for (QCheckBox* c : Check2)
        if (c) c->setChecked(indice == 0);
}

void ArchivioAnnuale::Check1_Click() { MSFlexGrid1->setShowGrid(Check1->isChecked()); }

void ArchivioAnnuale::Check3_Click() {
    LarghezzaColonna = larghezzaUtile() / (MSFlexGrid1->cols() + 4) * (Check3->isChecked() ? 2 : 1);
}

void ArchivioAnnuale::Command2_Click() {
    bool scelto = false;
    const QFont f = QFontDialog::getFont(&scelto, MSFlexGrid1->font(), this, QStringLiteral("Carattere"));
    if (!scelto) return;
    MSFlexGrid1->setRedraw(false);
    MSFlexGrid1->setFont(f);
    for (int c = 1; c < MSFlexGrid1->cols(); ++c) MSFlexGrid1->resetCellFont(0, c);
    MSFlexGrid1->setRedraw(true);
}

// ---------------------------------------------------------------- highlights

void ArchivioAnnuale::PrelevaElementi() { evidenzia_->PrelevaElementi(); }
std::vector<int> ArchivioAnnuale::NumeriDaGiocare() {
    PrelevaElementi();
    return evidenzia_->NumeriSerie;
}
void ArchivioAnnuale::CaricaPersonali() { evidenzia_->CaricaPersonali(); }
void ArchivioAnnuale::Velemento() { evidenzia_->Velemento(); }
void ArchivioAnnuale::PrimiCinque() { evidenzia_->PrimiCinque(); }
void ArchivioAnnuale::Vpersonali() { evidenzia_->Vpersonali(); }
void ArchivioAnnuale::Vformazione() { evidenzia_->Vformazione(); }
void ArchivioAnnuale::Eradicali() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Egemelli() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Edecine() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Efigure() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Ecadenze() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Econtrofigure() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Epari() { evidenzia_->Formazione(); }
void ArchivioAnnuale::Edispari() { evidenzia_->Formazione(); }
void ArchivioAnnuale::E1_30() { evidenzia_->Formazione(); }
void ArchivioAnnuale::E31_60() { evidenzia_->Formazione(); }
void ArchivioAnnuale::E61_90() { evidenzia_->Formazione(); }

}  // namespace qnui
