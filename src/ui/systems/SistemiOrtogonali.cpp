#include "ui/systems/SistemiOrtogonali.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "common/Testo.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/TestoSviluppo.h"
#include "tenlotto/MembroOrtogonaleDieci.h"
#include "tenlotto/SpoglioDieci.h"
#include "ui/services/StampaElenco.h"
#include "ui/systems/DisegniSchedina.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Urna.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/widgets/Stampante.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/systems/ModelloSviluppo.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The tab control: 10815 x 6975 twips at (50, 50); the window around it 180 wider and
// 580 taller.
constexpr int LarghezzaTab = 10815, AltezzaTab = 6975;

const QColor VerdeCondizione(0, 192, 0);

void Colora(QPushButton* b, bool attiva) {
    QPalette p = b->palette();
    if (attiva) p.setColor(QPalette::Button, VerdeCondizione);
    else p = b->style()->standardPalette();
    b->setPalette(p);
    b->setAutoFillBackground(attiva);
}

QStringList Testi(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v) l << qs(s);
    return l;
}

std::vector<std::string> Testi(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& s : l) v.push_back(u8(s));
    return v;
}

double CentesimiSuper(const SistemiOrtogonali& s) { return s.sessione().impostazioni().CostoColonnaSuper; }
double CentesimiDieci(const SistemiOrtogonali& s) { return s.Importo().Centesimi(); }

QString FiltroQt(std::string_view filtro) {
    // "Sistemi Files (*.sup)|*.sup": the text before the bar is the dialog's filter.
    const std::string_view t = filtro.substr(0, filtro.find('|'));
    return qs(t);
}

}  // namespace

namespace {

// The slip lists: "TUTTE" (when asked) and then "Scheda N° k" for every slip, each line
// made when it is shown, so that hundreds of thousands of slips list at once.
class ModelloSchedine : public QAbstractListModel {
public:
    ModelloSchedine(bool tutte, QObject* padre) : QAbstractListModel(padre), tutte_(tutte) {}
    void Imposta(int64_t schedine) {
        beginResetModel();
        schedine_ = schedine;
        endResetModel();
    }
    int rowCount(const QModelIndex& padre = {}) const override {
        if (padre.isValid()) return 0;
        return static_cast<int>(schedine_ + (tutte_ && schedine_ > 0 ? 1 : 0));
    }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (ruolo != Qt::DisplayRole || i.row() < 0 || i.row() >= rowCount()) return {};
        const int64_t k = tutte_ ? i.row() : i.row() + 1;
        return k == 0 ? QStringLiteral("TUTTE") : qs(qn::VoceSchedina(k));
    }

private:
    bool tutte_;
    int64_t schedine_ = 0;
};

// The SuperEnalotto archive: its non-empty lines are its draws.
FonteSpoglio FonteSpoglioSuper(const Sessione& sessione, int n) {
    const qn::IstantaneaSuper archivio = qn::CaricaIstantaneaSuper(sessione.percorsoFile("Archivio/Super.txt"));
    return {qn::RigheNonVuote(archivio), qn::UltimeEstrazioniSuper(archivio, n)};
}

// The last valid line of Super.txt.
std::vector<int> ColonnaArchivioSuper(const Sessione& sessione, std::string& rifiuto) {
    const qn::IstantaneaSuper archivio = qn::CaricaIstantaneaSuper(sessione.percorsoFile("Archivio/Super.txt"));
    std::vector<int> ultima = qn::UltimaColonnaSuper(archivio);
    if (ultima.empty()) rifiuto = std::string(qn::MessaggioCaricareColonna);
    return ultima;
}

// The 10eLotto draw of the last draw of the search range, derived from the Lotto archive.
std::vector<int> ColonnaArchivioDieci(const Sessione& sessione, std::string& rifiuto) {
    const auto dieci = sessione.archivio10eLotto();
    std::vector<int> c;
    if (dieci) c = qn::ColonnaDaArchivioDieci(*dieci, sessione.fine());
    if (c.empty()) rifiuto = std::string(qn::MessaggioRichiamareColonna);
    return c;
}

// The last draws of the whole Lotto archive, as 10eLotto draws.
FonteSpoglio FonteSpoglioDieci(const Sessione& sessione, int n) {
    const auto dieci = sessione.archivio10eLotto();
    const auto archivio = sessione.archivio();
    if (!dieci || !archivio) return {};
    return {dieci->ultimo, qn::UltimeEstrazioniDieci(*dieci, *archivio, n)};
}

void ImpostaSchedine(QComboBox* c, int64_t schedine) {
    static_cast<ModelloSchedine*>(c->model())->Imposta(schedine);
    if (c->count() > 0) c->setCurrentIndex(0);
}

}  // namespace

const MembroFinestra& FinestraSuper() {
    static const MembroFinestra m = [] {
        MembroFinestra f;
        f.membro = &qn::MembroOrtogonaleSuper();
        f.famiglia = FamigliaSistemi::Super;
        f.tabelle[std::size_t(TipoCondizione::Presenze)] = std::size_t(qn::CondizioneSuper::Presenze);
        f.tabelle[std::size_t(TipoCondizione::PariDispari)] = std::size_t(qn::CondizioneSuper::PariDispari);
        f.tabelle[std::size_t(TipoCondizione::Consecutivi)] = std::size_t(qn::CondizioneSuper::Consecutivi);
        f.tabelle[std::size_t(TipoCondizione::Somma)] = std::size_t(qn::CondizioneSuper::Somma);
        f.tabelle[std::size_t(TipoCondizione::Gruppi)] = std::size_t(qn::CondizioneSuper::Gruppi);
        f.condizioni = {{{TipoCondizione::Presenze, "FiltroPresenzeSuper", "Presenze"},
                         {TipoCondizione::PariDispari, "FiltroPariDispari2", "Pari/Dispari"},
                         {TipoCondizione::Consecutivi, "FiltroConsecutivi2", "Consecutivi"},
                         {TipoCondizione::Somma, "FiltroSomma", "Somma"},
                         {TipoCondizione::Gruppi, "FiltroGruppi", "Gruppi"}}};
        f.centesimiColonna = &CentesimiSuper;
        f.spoglio = &qn::SpoglioSuper();
        f.schedina = &qn::SchedinaSuper();
        f.fonteSpoglio = &FonteSpoglioSuper;
        f.colonnaArchivio = &ColonnaArchivioSuper;
        return f;
    }();
    return m;
}

const MembroFinestra& FinestraDieci() {
    static const MembroFinestra m = [] {
        MembroFinestra f;
        f.membro = &qn::MembroOrtogonaleDieci();
        f.famiglia = FamigliaSistemi::Dieci;
        // The sum window belongs to the builder itself (one per builder).
        f.tabelle[std::size_t(TipoCondizione::Presenze)] = std::size_t(qn::CondizioneDieci::Presenze);
        f.tabelle[std::size_t(TipoCondizione::PariDispari)] = std::size_t(qn::CondizioneDieci::PariDispari);
        f.tabelle[std::size_t(TipoCondizione::Consecutivi)] = std::size_t(qn::CondizioneDieci::Consecutivi);
        f.tabelle[std::size_t(TipoCondizione::Gruppi)] = std::size_t(qn::CondizioneDieci::Gruppi);
        f.condizioni = {{{TipoCondizione::Presenze, "FiltroPresenzeSuper10", "Presenze"},
                         {TipoCondizione::PariDispari, "FiltroPariDispari210", "Pari/Dispari"},
                         {TipoCondizione::Consecutivi, "FiltroConsecutivi210", "Consecutivi"},
                         {TipoCondizione::Somma, "FiltroSomma", "Somma"},
                         {TipoCondizione::Gruppi, "FiltroGruppi10", "Gruppi"}}};
        f.centesimiColonna = &CentesimiDieci;
        f.spoglio = &qn::SpoglioDieci();
        f.schedina = &qn::SchedinaDieci();
        f.fonteSpoglio = &FonteSpoglioDieci;
        f.colonnaArchivio = &ColonnaArchivioDieci;
        f.caselleImporto = true;
        return f;
    }();
    return m;
}

std::function<QString(QWidget*, const QString&, const QString&)> SistemiOrtogonali::ScegliFile =
    [](QWidget* padre, const QString& cartella, const QString& filtro) {
        return QFileDialog::getSaveFileName(padre, QString(), cartella, filtro, nullptr, QFileDialog::DontConfirmOverwrite);
    };

SistemiOrtogonali::SistemiOrtogonali(MDIForm1* principale, const MembroFinestra& membro, int slot)
    : FinestraFiglia(principale, QString(), QString()),
      membro_(&membro),
      slot_(slot),
      stato_(*membro.membro),
      sortiti_(*membro.spoglio),
      schedine_(*membro.schedina) {
    intitola(qs(membro.membro->nome), qs(membro.membro->prefissoTitolo) + QString::number(slot));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QFont verdana = SSTab1->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    SSTab1->setFont(verdana);
    Posa(SSTab1, 50, 50, LarghezzaTab, AltezzaTab);
    const char* titoli[] = {"Sistemi", "Reruderu", "Spoglio", "Schedina"};
    std::array<QWidget*, 4> pagine{};
    for (int i = 0; i < 4; ++i) {
        pagine[std::size_t(i)] = new QWidget;
        SSTab1->addTab(pagine[std::size_t(i)], QString::fromLatin1(titoli[i]));
    }
    paginaSistemi(pagine[0]);
    paginaReruderu(pagine[1]);
    paginaSpoglio(pagine[2]);
    paginaSchedina(pagine[3]);
    // The slip picture shows only on its own page.
    auto* frame35 = pagine[3]->findChild<QGroupBox*>(QStringLiteral("Frame35"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [frame35](int i) { frame35->setVisible(i == 3); });
    for (int i = 0; i < 4; ++i) {
        connect(Command13[std::size_t(i)], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
        connect(Command3[std::size_t(i)], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    }
    setFixedSize(px(LarghezzaTab + 100), px(AltezzaTab + 100));
    allargaSviluppo(pagine[1]);

    // The builder activated last is the one the board talks to.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && s->widget() == this) SlotFinestre::Condivise()->ImpostaSistemaAttivo(membro_->famiglia, slot_);
    });
    ImpostaForm();
}

SistemiOrtogonali::~SistemiOrtogonali() {
    SlotFinestre::Condivise()->ImpostaSistemaAttivo(membro_->famiglia, 0);
    // A window that goes in the middle of a run gives the main window back.
    if (stato_.InCorso() && principale()) principaleAttiva(true);
    for (auto& f : proprie_) delete f.data();
}

// ---- layout -------------------------------------------------------------------------------

void SistemiOrtogonali::paginaSistemi(QWidget* p) {
    auto* pronostico = Cornice(p, QStringLiteral("Pronostico"), 120, 60, 4560, 4560);
    MSFlexGrid1 = new FlexGrid(pronostico);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    PreparaGrigliaNumeri(MSFlexGrid1);
    for (int r = 1; r <= 9; ++r) MSFlexGrid1->setTextMatrix(r, 0, QStringLiteral("»"));
    MSFlexGrid1->move(px(300), px(300));
    Command2 = Nomina(Pulsante(pronostico, QStringLiteral("Deseleziona")), "Command2");
    Posa(Command2, 100, 3480, 1335, 375);
    Label4 = Nomina(Riquadro(pronostico, QStringLiteral("In Gioco"), 4560 - 1140 - 100, 4560 - 795 - 100, 1140, 795),
                    "Label4");
    Label21 = Nomina(Riquadro(pronostico, QStringLiteral("Par/Dis"), 4560 - 2 * 1140 - 200, 4560 - 795 - 100, 1140, 795),
                     "Label21");

    auto* elementi = Cornice(p, QStringLiteral("Elementi :"), 4800, 60, 1400, 795);
    Combo2 = new QComboBox(elementi);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Posa(Combo2, 120, 300, 1160, 330);
    for (const std::string& q : stato_.Quantita()) Combo2->addItem(qs(q));
    Label13[1] = Nomina(Riquadro(p, QStringLiteral("Combinazioni Integrali"), 6300, 60, 2400, 795), "Label13_1");
    Frame2 = Cornice(p, QStringLiteral("Sistemi disponibili con 10 numeri"), 4800, 960, 5880, 795);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Posa(Combo1, 120, 300, 5640, 330);

    auto* condizioni = Cornice(p, QStringLiteral("Condizioni"), 4800, 1860, 5880, 1320);
    condizioni->setObjectName(QStringLiteral("Frame1"));
    const std::pair<QPushButton**, std::pair<const char*, const char*>> bottoni[] = {
        {&Command15, {"Fisse", "Command15"}},       {&Command16, {"Pari/Dispari", "Command16"}},
        {&Command17, {"Consecutivi", "Command17"}}, {&Command23, {"Somma", "Command23"}},
        {&Command24, {"Gruppi", "Command24"}}};
    for (int i = 0; i < 5; ++i) {
        *bottoni[i].first = Nomina(Pulsante(condizioni, QString::fromLatin1(bottoni[i].second.first)),
                                   bottoni[i].second.second);
        Posa(*bottoni[i].first, 120 + 1140 * i, 300, 1060, 375);
    }
    Command1 = Nomina(Pulsante(condizioni, QStringLiteral("Annulla Condizioni"), QStringLiteral("Annulla Condizioni Attive")),
                      "Command1");
    Posa(Command1, 120, 780, 2160, 375);

    Command4 = Nomina(Pulsante(p, QStringLiteral("Elabora"), QStringLiteral("Elabora Sistema")), "Command4");
    Posa(Command4, 4800, 3300, 1800, 495);
    Label19 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label19");
    Label19->setText(QStringLiteral("Colonne:"));
    Posa(Label19, 6720, 3300, 900, 300);
    Label20 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label20");
    Posa(Label20, 7620, 3300, 1400, 300);
    Label11 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label11");
    Posa(Label11, 6720, 3600, 2300, 300);
    Command13[0] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13_0");
    Posa(Command13[0], 9120, 3300, 1560, 495);
    Command3[0] = Nomina(Pulsante(p, QString()), "Command3_0");
    ImpostaAiuto(Command3[0], QStringLiteral("Guida in Linea"));
    Posa(Command3[0], 9120, 3900, 1560, 495);
    Label22 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), "Label22");
    Label22->setWordWrap(true);
    Label22->setText(qs(qn::TestoIstruzioni(*membro_->membro)));
    if (membro_->caselleImporto) {
        // "Imposta costo colonna": the six amount boxes and their total; the
        // instructions take the room left below.
        auto* costo = Cornice(p, QStringLiteral("Imposta costo colonna"), 4800, 4440, 5880, 900);
        costo->setObjectName(QStringLiteral("Frame4"));
        for (int i = 0; i < 6; ++i) {
            auto* c = new QCheckBox(qs(qn::TestiCaselleImporto[std::size_t(i)]), costo);
            c->setObjectName(QStringLiteral("Check2_%1").arg(i));
            Posa(c, 120 + 640 * i, 360, 620, 300);
            Check2[std::size_t(i)] = c;
            connect(c, &QCheckBox::clicked, this, [this, i] { Protetto(this, [&] { Check2_Click(i); }); });
        }
        auto* totale = Cornice(costo, QStringLiteral("Totale colonna:"), 4000, 150, 1760, 690);
        Label18 = Nomina(Etichetta(totale, QString(), Qt::AlignRight | Qt::AlignVCenter), "Label18");
        Posa(Label18, 120, 300, 1100, 300);
        auto* euro = Nomina(Etichetta(totale, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label25");
        euro->setText(QStringLiteral("€"));
        Posa(euro, 1280, 300, 360, 300);
        Posa(Label22, 4800, 5400, 5880, 1080);
    } else {
        Posa(Label22, 4800, 4500, 5880, 1980);
    }

    auto* lista = Cornice(p, QStringLiteral("Lista Elementi Sistema"), 120, 4740, 4560, 1740);
    Label1 = Nomina(Etichetta(lista, QString(), Qt::AlignLeft | Qt::AlignTop), "Label1");
    Label1->setWordWrap(true);
    Posa(Label1, 120, 270, 4320, 1350);

    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command2_Click(); }); });
    connect(Combo2, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo2_Click(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo1_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command4_Click(); }); });
    connect(Command15, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command15_Click(); }); });
    connect(Command16, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command16_Click(); }); });
    connect(Command17, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command17_Click(); }); });
    connect(Command23, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command23_Click(); }); });
    connect(Command24, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command24_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command1_Click(); }); });
}

void SistemiOrtogonali::paginaReruderu(QWidget* p) {
    auto* colonne = Cornice(p, QStringLiteral("Colonne"), 120, 60, 4200, 6420);
    Testo = new QListView(colonne);
    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setUniformItemSizes(true);
    Testo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Posa(Testo, 120, 270, 3960, 6030);
    modello_ = new ModelloSviluppo(this);
    Testo->setModel(modello_);
    TestoModificabile = new QPlainTextEdit(colonne);
    TestoModificabile->setObjectName(QStringLiteral("TestoModificabile"));
    TestoModificabile->setLineWrapMode(QPlainTextEdit::NoWrap);
    TestoModificabile->setTabChangesFocus(false);
    Posa(TestoModificabile, 120, 270, 3960, 6030);
    // No development yet: the empty text.
    Testo->hide();

    Label7 = Nomina(Riquadro(p, QStringLiteral("Sistema Tipo"), 4440, 60, 6240, 675), "Label7");
    Label2 = Nomina(Riquadro(p, QStringLiteral("Combinazioni Giocate"), 4440, 780, 3060, 675), "Label2");
    Label13[0] = Nomina(Riquadro(p, QStringLiteral("Combinazioni Integrali"), 7620, 780, 3060, 675), "Label13_0");
    Label10 = Nomina(Riquadro(p, QStringLiteral("Costo Sistema Elaborato"), 4440, 1500, 3060, 675), "Label10");
    Label14 = Nomina(Riquadro(p, QStringLiteral("Costo Sistema Integrale"), 7620, 1500, 3060, 675), "Label14");
    Label15 = Nomina(Riquadro(p, QStringLiteral("Risparmio "), 4440, 2220, 3060, 675), "Label15");
    Label8 = Nomina(Riquadro(p, QStringLiteral("Percentuale Riduzione"), 7620, 2220, 3060, 675), "Label8");
    Label17 = Nomina(Riquadro(p, QStringLiteral("Schedine Totali"), 4440, 2940, 3060, 675), "Label17");

    auto* condizioni = Cornice(p, QStringLiteral("Condizioni"), 4440, 3660, 6240, 1860);
    condizioni->setObjectName(QStringLiteral("Frame24"));
    const std::pair<const char*, int> riquadri[] = {{"Fisse", 0}, {"Pari / Dispari", 1}, {"Somma", 2}, {"Consecutivi", 3}};
    for (int i = 0; i < 4; ++i) {
        auto* f = Cornice(condizioni, QString::fromLatin1(riquadri[i].first), 120 + 1500 * i, 240, 1440, 675);
        QComboBox*& c = Combo3[std::size_t(riquadri[i].second)];
        c = new QComboBox(f);
        c->setObjectName(QStringLiteral("Combo3_%1").arg(riquadri[i].second));
        Posa(c, 120, 270, 1200, 330);
    }
    auto* gruppi = Cornice(condizioni, QStringLiteral("Gruppi"), 120, 960, 5940, 840);
    List4 = new QListWidget(gruppi);
    List4->setObjectName(QStringLiteral("List4"));
    Posa(List4, 120, 240, 5700, 540);

    Command14 = Nomina(Pulsante(p, QStringLiteral("Salva"), QStringLiteral("Salva Sistema su File")), "Command14");
    Posa(Command14, 4440, 5640, 1150, 495);
    Command6 = Nomina(Pulsante(p, QStringLiteral("Stampa"), QStringLiteral("Stampa Reruderu")), "Command6");
    Posa(Command6, 5660, 5640, 1150, 495);
    Command5 = Nomina(Pulsante(p, QStringLiteral("Gioca Sistema"), QStringLiteral("Stampa Reruderu su Schedina")),
                      "Command5");
    Posa(Command5, 6880, 5640, 1500, 495);
    Command13[1] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13_1");
    Posa(Command13[1], 8460, 5640, 1100, 495);
    Command3[1] = Nomina(Pulsante(p, QString()), "Command3_1");
    ImpostaAiuto(Command3[1], QStringLiteral("Guida in Linea"));
    Posa(Command3[1], 9640, 5640, 1040, 495);
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command6_Click(); }); });

    connect(Command14, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command14_Click(); }); });
    connect(List4, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* v) { Protetto(this, [&] { List4_Click(List4->row(v)); }); });
}

void SistemiOrtogonali::allargaSviluppo(QWidget* pagina) {
    // The development box shows its longest line whole (a seven-digit column number, then
    // the member's numbers at their widest): when it cannot, the box widens, what stands to
    // its right on the page moves along, and the window grows by as much.
    QStringList numeri;
    for (int i = 0; i < membro_->membro->numeriColonna; ++i) numeri << QStringLiteral("88");
    // The tab after the column number reaches the next stop of 80 pixels, as the list draws it.
    const QFontMetrics m = Testo->fontMetrics();
    const int tab = (m.horizontalAdvance(QStringLiteral("8888888")) / 80 + 1) * 80;
    const int serve = tab + m.horizontalAdvance(QStringLiteral(">   ") + numeri.join(QLatin1Char('-'))) + 12 +
                      2 * Testo->frameWidth() + Testo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Testo);
    const int manca = serve - Testo->width();
    if (manca <= 0) return;
    QWidget* cornice = Testo->parentWidget();
    const int destra = cornice->geometry().right();
    for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->x() > destra) w->move(w->x() + manca, w->y());
    for (QWidget* w : {cornice, static_cast<QWidget*>(Testo), static_cast<QWidget*>(TestoModificabile),
                       static_cast<QWidget*>(SSTab1)})
        w->resize(w->width() + manca, w->height());
    setFixedSize(width() + manca, height());
}

void SistemiOrtogonali::paginaSpoglio(QWidget* p) {
    auto* sortiti = Cornice(p, QStringLiteral("Elementi Sortiti"), 120, 60, 4560, 4560);
    MSFlexGrid2 = new FlexGrid(sortiti);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    PreparaGrigliaNumeri(MSFlexGrid2);
    MSFlexGrid2->move(px(300), px(300));
    Command10 = Nomina(Pulsante(sortiti, QStringLiteral("Deseleziona")), "Command10");
    Posa(Command10, 100, 3480, 1335, 375);
    Command25 = Nomina(Pulsante(sortiti, QStringLiteral("Colonna da Archivo")), "Command25");
    Posa(Command25, 100 + 1335 + 100, 3480, 1800, 375);
    Command26 = Nomina(Pulsante(sortiti, QStringLiteral("Colonna Casuale")), "Command26");
    Posa(Command26, 100 + 1335 + 100, 3480 + 375 + 50, 1800, 375);

    auto* listaSortiti = Cornice(p, QStringLiteral("Lista Elementi Sortiti"), 120, 4740, 4560, 795);
    Label5 = Nomina(Etichetta(listaSortiti, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label5");
    // Twenty numbers of the 10eLotto take two lines.
    Label5->setWordWrap(true);
    Posa(Label5, 120, 225, 4320, 525);
    auto* listaSistema = Cornice(p, QStringLiteral("Lista Elementi Sistema"), 120, 5640, 10560, 840);
    Label3 = Nomina(Etichetta(listaSistema, QString(), Qt::AlignLeft | Qt::AlignTop), "Label3");
    Label3->setWordWrap(true);
    Posa(Label3, 120, 240, 10320, 540);

    auto* combinazioni = Cornice(p, QStringLiteral("Combinazioni Sortite"), 4800, 60, 2400, 4320);
    // One counter per class of the member, stacked in the frame.
    const auto& classi = membro_->spoglio->contatori;
    const int passo = std::min(660, (4320 - 330) / std::max<int>(1, static_cast<int>(classi.size())));
    for (std::size_t i = 0; i < classi.size(); ++i) {
        QLabel* l = Nomina(Riquadro(combinazioni, qs(classi[i]), 120, 270 + passo * static_cast<int>(i), 2160, passo - 60),
                           "Label6");
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        Label6.push_back(l);
    }
    Label9 = Nomina(Riquadro(p, QStringLiteral("Quanti Indovinati"), 7320, 60, 1800, 675), "Label9");
    auto* indovinati = Cornice(p, QStringLiteral("Elementi Indovinati"), 7320, 840, 1800, 675);
    Combo5 = new QComboBox(indovinati);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Posa(Combo5, 120, 270, 1560, 330);
    Command12 = Nomina(Pulsante(p, QStringLiteral("Spoglio"), QStringLiteral("Ricerca Vincite")), "Command12");
    Posa(Command12, 7320, 1680, 1800, 495);
    Command22 = Nomina(Pulsante(p, QStringLiteral("Schedine Vincenti"), QStringLiteral("Visualizza schedine vincenti")),
                       "Command22");
    Posa(Command22, 7320, 2280, 1800, 495);
    Command21 = Nomina(Pulsante(p, QStringLiteral("Spoglio da Archivio"), QStringLiteral("Esegue Spoglio Archivio")),
                       "Command21");
    Posa(Command21, 7320, 2880, 1800, 495);
    Command13[2] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13_2");
    Posa(Command13[2], 7320, 3600, 1800, 495);
    Command3[2] = Nomina(Pulsante(p, QString()), "Command3_2");
    ImpostaAiuto(Command3[2], QStringLiteral("Guida in Linea"));
    Posa(Command3[2], 9240, 3600, 1440, 495);
    connect(Command21, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command21_Click(); }); });

    connect(MSFlexGrid2, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid2_Click(r, c); }); });
    connect(Command10, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command10_Click(); }); });
    connect(Command25, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command25_Click(); }); });
    connect(Command26, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command26_Click(); }); });
    connect(Command12, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command12_Click(); }); });
    connect(Command22, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command22_Click(); }); });
}

void SistemiOrtogonali::paginaSchedina(QWidget* p) {
    auto* frame35 = Cornice(p, QString(), 120, 60, 4200, 6420);
    frame35->setObjectName(QStringLiteral("Frame35"));
    // The slip picture: 275 x 419 pixels on a scale of 7.27 x 11.08 cm.
    const qn::GeometriaSchedinaOrtogonale& geo = *membro_->schedina;
    Picture1 = new Figura(frame35);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->ImpostaScala(geo.larghezza, geo.altezza);
    Picture1->ImpostaDisegno(DisegnoSchedinaOrtogonale(geo));
    Picture1->setGeometry(px(120), px(200), geo.pixelLarghezza, geo.pixelAltezza);
    frame35->resize(Picture1->width() + px(240), Picture1->height() + px(320));

    // The urn: the ticket family's 90 buttons of 350 x 255 twips in rows of ten; the
    // frame takes the row's width, and the slip lists above it are as wide.
    const int sinistra = std::max(px(4440), frame35->geometry().right() + px(120));
    auto* urna = new QGroupBox(QStringLiteral("URNA"), p);
    urna->setGeometry(sinistra, px(2580), px(3695), px(3900));
    const auto pulsanti = CostruisciUrna(urna);
    const int larghezzaUrna = urna->width();

    auto* seleziona = new QGroupBox(QStringLiteral("Seleziona schedina"), p);
    seleziona->setObjectName(QStringLiteral("Frame38"));
    seleziona->setGeometry(sinistra, px(60), larghezzaUrna, px(2400));
    auto* label12a = Nomina(Etichetta(seleziona, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label12_0");
    label12a->setText(QStringLiteral("Stampa da "));
    Posa(label12a, 120, 300, 1200, 300);
    auto* combo70 = new QComboBox(seleziona);
    combo70->setObjectName(QStringLiteral("Combo7_0"));
    Posa(combo70, 1380, 300, 2100, 330);
    Frame38 = seleziona;
    Combo7[0] = combo70;
    auto* label12b = Nomina(Etichetta(seleziona, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label12_1");
    label12b->setText(QStringLiteral("Fino a "));
    Posa(label12b, 120, 780, 1200, 300);
    auto* combo71 = new QComboBox(seleziona);
    combo71->setObjectName(QStringLiteral("Combo7_1"));
    Posa(combo71, 1380, 780, 2100, 330);
    Combo7[1] = combo71;
    auto* check1 = new QCheckBox(QStringLiteral("Intervallo"), seleziona);
    check1->setObjectName(QStringLiteral("Check1"));
    Posa(check1, 120, 1260, 1500, 300);
    Check1 = check1;
    auto* combo6 = new QComboBox(seleziona);
    combo6->setObjectName(QStringLiteral("Combo6"));
    Posa(combo6, 120, 1740, 3360, 330);
    Combo6 = combo6;

    auto* command11 = Nomina(Pulsante(urna, QStringLiteral("Reset")), "Command11");
    Posa(command11, 120, 240, 1000, 300);
    Command11 = command11;
    auto* combo4 = new QComboBox(urna);
    combo4->setObjectName(QStringLiteral("Combo4"));
    Posa(combo4, 1240, 240, 2300, 330);
    Combo4 = combo4;
    for (int i = 1; i <= geo.pannelli; ++i) combo4->addItem(QStringLiteral("Pannello %1").arg(i));
    // A ticket of one column has no panel to choose.
    combo4->setVisible(geo.pannelli > 1);
    for (int i = 0; i < 90; ++i) {
        Command9[std::size_t(i)] = pulsanti[std::size_t(i)];
        connect(pulsanti[std::size_t(i)], &QAbstractButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command9_Click(i); }); });
    }

    const int destra = sinistra + larghezzaUrna + px(120);
    const int larghezzaDestra = px(LarghezzaTab - 135) - destra;
    auto* command8 = Nomina(Pulsante(p, QStringLiteral("Stampa "), QStringLiteral("Stampa Schedine")), "Command8");
    command8->setGeometry(destra, px(60), larghezzaDestra, px(495));
    auto* command7 = Nomina(Pulsante(p, QStringLiteral("Cancel"), QStringLiteral("Pulisci Schedina")), "Command7");
    command7->setGeometry(destra, px(660), larghezzaDestra, px(495));
    Command8 = command8;
    Command7 = command7;
    Command13[3] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13_3");
    Command13[3]->setGeometry(destra, px(1260), larghezzaDestra, px(495));
    Command3[3] = Nomina(Pulsante(p, QString()), "Command3_3");
    ImpostaAiuto(Command3[3], QStringLiteral("Guida in Linea"));
    Command3[3]->setGeometry(destra, px(1860), larghezzaDestra, px(495));
    Label16 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), "Label16");
    Label16->setWordWrap(true);
    Label16->setGeometry(destra, px(2580), larghezzaDestra, px(900));
    Label24 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), "Label24");
    Label24->setWordWrap(true);
    Label24->setText(QStringLiteral("Per impostare i margini accedere alla voce di menu < Utilità / opzioni >              "
                                    "Posizionare le schedine verticalmente e rovesciate cioè a testa in giu."));
    Label24->setGeometry(destra, px(3600), larghezzaDestra, px(2880));
    Label24->setText(qs(geo.nota));
    seleziona->hide();
    combo6->setModel(new ModelloSchedine(true, combo6));
    for (QComboBox* c : Combo7) {
        c->setModel(new ModelloSchedine(false, c));
        c->setEnabled(false);
    }

    connect(Picture1, &Figura::cliccato, this, [this](QPointF u) { Protetto(this, [&] { Picture1_Click(u); }); });
    connect(combo4, &QComboBox::activated, this, [this](int i) { Protetto(this, [&] { Combo4_Click(i); }); });
    connect(combo6, &QComboBox::activated, this, [this](int i) { Protetto(this, [&] { Combo6_Click(i); }); });
    connect(check1, &QCheckBox::toggled, this, [this](bool si) {
        for (QComboBox* c : Combo7) c->setEnabled(si);
    });
    connect(command11, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command11_Click(); }); });
    connect(command7, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command7_Click(); }); });
    connect(command8, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command8_Click(); }); });
}

void SistemiOrtogonali::primaApertura() { adattaSottofinestra(); }

// ---- state on screen ------------------------------------------------------------------------

void SistemiOrtogonali::ImpostaForm() {
    Label7->clear();
    Label2->setText(QStringLiteral("0"));
    Label9->setText(QStringLiteral("0"));
    Label8->setText(QStringLiteral("0 %"));
    for (QLabel* l : Label6) l->setText(QStringLiteral("0"));
    Label11->clear();
    Label16->clear();
    Label17->clear();
    ColoraGrigliaNumeri(MSFlexGrid2, [](int) { return false; }, RossoSortito);
    mostraImporto();
    Mostra();
    Label19->hide();
    Label20->hide();
    SSTab1->setCurrentIndex(0);
}

void SistemiOrtogonali::mostraPronostico() {
    const qn::PronosticoOrtogonale& p = stato_.Pronostico();
    ColoraGrigliaNumeri(MSFlexGrid1, [&p](int n) { return p.Scelto(n); }, VerdeScelto);
    Label1->setText(qs(p.Testo()));
    Label4->setText(QString::number(p.Quanti()));
    Label21->setText(qs(p.PariDispari()));
    Label13[1]->setText(qs(p.Integrali()));
}

void SistemiOrtogonali::mostraCatalogo() {
    Combo2->setCurrentIndex(stato_.IndiceQuanti());
    const QStringList voci = Testi(stato_.Voci());
    if (voci != vociMostrate_) {
        Combo1->clear();
        Combo1->addItems(voci);
        vociMostrate_ = voci;
    }
    Combo1->setCurrentIndex(stato_.IndiceVoce());
    Frame2->setTitle(qs(stato_.TitoloVoci()));
}

void SistemiOrtogonali::mostraCondizioni() {
    const qn::CondizioniOrtogonali& c = stato_.Condizioni();
    Colora(Command15, c.presenzeAttiva);
    Colora(Command16, c.pariDispariAttiva);
    Colora(Command17, c.consecutiviAttiva);
    Colora(Command23, c.sommaAttiva);
    Colora(Command24, c.gruppiAttiva);
}

void SistemiOrtogonali::mostraRisultati() {
    const qn::CostiSistema& k = stato_.Costi();
    Label7->setText(qs(stato_.SistemaTipo()));
    Label2->setText(qs(k.combinazioniGiocate));
    Label13[0]->setText(qs(k.combinazioniIntegrali));
    Label10->setText(qs(k.costoElaborato));
    Label14->setText(qs(k.costoIntegrale));
    Label15->setText(qs(k.risparmio));
    Label8->setText(qs(k.percentuale));
    Label3->setText(qs(stato_.ElementiSviluppati()));
    Label17->setText(qs(stato_.Schedine()));
    const qn::RiepilogoCondizioni& r = stato_.Riepilogo();
    const std::optional<std::vector<std::string>> somma =
        r.somma ? std::optional<std::vector<std::string>>(std::vector<std::string>{*r.somma}) : std::nullopt;
    const std::array<const std::optional<std::vector<std::string>>*, 4> voci = {&r.fisse, &r.pariDispari, &somma,
                                                                                  &r.consecutivi};
    for (std::size_t i = 0; i < 4; ++i) {
        Combo3[i]->clear();
        if (*voci[i]) {
            Combo3[i]->addItems(Testi(**voci[i]));
            Combo3[i]->setCurrentIndex(Combo3[i]->count() > 0 ? 0 : -1);
        }
        Combo3[i]->setVisible(voci[i]->has_value());
    }
    List4->clear();
    List4->addItems(Testi(r.gruppi));
    List4->setVisible(!r.gruppi.empty());
    mostraSviluppo();
}

void SistemiOrtogonali::mostraSviluppo() {
    const std::shared_ptr<const qn::ColonneOrtogonali>& colonne = stato_.Colonne();
    if (modello_->Colonne() != colonne) modello_->Imposta(colonne);
    // The text already stands for these columns (written from them, or read into them).
    if (colonne == colonneTesto_) return;
    colonneTesto_ = colonne;
    modificabile_ = !colonne || qn::SviluppoModificabile(colonne->Quante());
    // A large development gets no text at all: the list makes its lines as they show.
    TestoModificabile->setPlainText(modificabile_ && colonne ? qs(qn::TestoSviluppo(*colonne)) : QString());
    TestoModificabile->setVisible(modificabile_);
    Testo->setVisible(!modificabile_);
}

SistemiOrtogonali::SviluppoLetto SistemiOrtogonali::leggiSviluppo() {
    SviluppoLetto s;
    // The text is the development's while it stands for the columns in memory; columns
    // set since (and not shown yet) are read as they are.
    if (!modificabile_ || colonneTesto_ != stato_.Colonne()) {
        s.colonne = stato_.Colonne();
        return s;
    }
    qn::LetturaSviluppo l = qn::LeggiTestoSviluppo(u8(TestoModificabile->toPlainText()), membro_->membro->numeriColonna);
    s.valido = l.Valida();
    s.rigaErrata = l.rigaErrata;
    s.righe = std::make_shared<const std::vector<std::string>>(std::move(l.righe));
    auto lette = std::make_shared<const qn::ColonneOrtogonali>(std::move(l.colonne));
    if (!s.valido) {
        s.colonne = std::move(lette);
        return s;
    }
    // The columns as edited become the development's; the text stays as the user wrote it.
    if (!stato_.Colonne() || !(*stato_.Colonne() == *lette)) {
        stato_.ImpostaColonne(std::move(lette));
        colonneTesto_ = stato_.Colonne();
        modello_->Imposta(stato_.Colonne());
    }
    s.colonne = stato_.Colonne();
    return s;
}

void SistemiOrtogonali::rigaNonConforme(std::size_t riga) {
    MostraMessaggio(this, qs(qn::MessaggioNonConformi), QMessageBox::Warning);
    // The faulty line under the cursor, for the user to mend.
    const QTextBlock blocco = TestoModificabile->document()->findBlockByNumber(static_cast<int>(riga) - 1);
    if (!blocco.isValid()) return;
    QTextCursor c(blocco);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    TestoModificabile->setTextCursor(c);
    TestoModificabile->centerCursor();
}

bool SistemiOrtogonali::sviluppoPerLavoro(std::shared_ptr<const qn::ColonneOrtogonali>& colonne) {
    SviluppoLetto s = leggiSviluppo();
    if (!s.valido) {
        rigaNonConforme(s.rigaErrata);
        return false;
    }
    colonne = std::move(s.colonne);
    return true;
}

void SistemiOrtogonali::Mostra() {
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    mostraRisultati();
}

void SistemiOrtogonali::mostraImporto() {
    if (!Label18) return;
    for (std::size_t i = 0; i < Check2.size(); ++i) Check2[i]->setChecked(importo_.caselle[i]);
    Label18->setText(qs(importo_.Testo()));
}

void SistemiOrtogonali::Check2_Click(int indice) {
    // The box has already changed on screen: the rule decides from the boxes as they were.
    const qn::EsitoImporto e = qn::CliccaImporto(importo_, indice);
    importo_ = e.importo;
    mostraImporto();
    if (!e.messaggio.empty()) MostraErrore(this, qs(e.messaggio));
}

void SistemiOrtogonali::avviso(const std::string& testo) {
    if (!testo.empty()) MostraMessaggio(this, qs(testo), QMessageBox::Warning);
}

// ---- forecast and catalogue ------------------------------------------------------------------

void SistemiOrtogonali::AzzeraGrupeFis() {
    // The state clears them at every change of the forecast; here only the buttons follow.
    mostraCondizioni();
}

void SistemiOrtogonali::MSFlexGrid1_Click(int riga, int colonna) {
    Label19->hide();
    Label20->hide();
    const std::string rifiuto = stato_.Clic(riga, colonna);
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    avviso(rifiuto);
}

void SistemiOrtogonali::PrelevaElemento(int numero) {
    Label19->hide();
    Label20->hide();
    const std::string rifiuto = stato_.PrelevaElemento(numero);
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    if (!rifiuto.empty()) {
        avviso(rifiuto);
        MSFlexGrid1->setFocus();
    }
}

void SistemiOrtogonali::Command2_Click() {
    stato_.Deseleziona();
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
}

void SistemiOrtogonali::Combo2_Click() {
    stato_.SelezionaQuanti(Combo2->currentIndex());
    mostraCatalogo();
}

void SistemiOrtogonali::Combo1_Click() {
    stato_.SelezionaVoce(Combo1->currentIndex());
    Frame2->setTitle(qs(stato_.TitoloVoci()));
}

bool SistemiOrtogonali::SelezionaQuanti(const QString& quanti) {
    const int i = Combo2->findText(quanti, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo2->setCurrentIndex(i);
    Combo2_Click();
    return true;
}

bool SistemiOrtogonali::SelezionaSistema(const QString& voce) {
    const int i = Combo1->findText(voce, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo1->setCurrentIndex(i);
    Combo1_Click();
    return true;
}

// ---- conditions -------------------------------------------------------------------------------

FinestraCondizione* SistemiOrtogonali::FinestraDi(TipoCondizione tipo) {
    const std::size_t t = membro_->tabelle[std::size_t(tipo)];
    SlotFinestre* slot = SlotFinestre::Condivise();
    auto* f = qobject_cast<FinestraCondizione*>(t ? slot->Condizione(membro_->famiglia, t, slot_) : proprie_[std::size_t(tipo)].data());
    if (f && f->Sistema() == this) return f;
    // A window left by the slot's previous builder serves no one any more.
    if (f) f->deleteLater();
    const RigaCondizione& riga = membro_->condizioni[std::size_t(tipo)];
    QWidget* padre = principale();
    switch (tipo) {
        case TipoCondizione::Somma: f = new FiltroSomma(this, riga, padre); break;
        case TipoCondizione::Gruppi: f = new FiltroGruppi(this, riga, membro_->membro->punteggioMassimoGruppi, padre); break;
        default: f = new FiltroLista(this, riga, padre); break;
    }
    f->hide();
    if (t) slot->ImpostaCondizione(membro_->famiglia, t, slot_, f);
    else proprie_[std::size_t(tipo)] = f;
    return f;
}

void SistemiOrtogonali::Command15_Click() {
    const qn::AperturaLista a = stato_.ApriFisse();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    avviso(a.avviso);
    mostraCondizioni();
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Presenze));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command16_Click() {
    const qn::AperturaLista a = stato_.ApriPariDispari();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::PariDispari));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command17_Click() {
    const qn::AperturaLista a = stato_.ApriConsecutivi();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Consecutivi));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command23_Click() {
    const qn::AperturaSomma a = stato_.ApriSomma();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroSomma*>(FinestraDi(TipoCondizione::Somma));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command24_Click() {
    const qn::AperturaGruppi a = stato_.ApriGruppi();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroGruppi*>(FinestraDi(TipoCondizione::Gruppi));
    f->Riempi(a, slot_);
    f->Mostra();
}

void SistemiOrtogonali::SalvaPresenze() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Presenze));
    stato_.SalvaPresenze(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaPariDispari() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::PariDispari));
    stato_.SalvaPariDispari(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaConsecutivi() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Consecutivi));
    stato_.SalvaConsecutivi(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaSomma() {
    auto* f = static_cast<FiltroSomma*>(FinestraDi(TipoCondizione::Somma));
    stato_.SalvaSomma(f->Attiva(), f->Minimo(), f->Massimo());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaGruppi() {
    auto* f = static_cast<FiltroGruppi*>(FinestraDi(TipoCondizione::Gruppi));
    stato_.SalvaGruppi(f->Gruppi(), f->Attiva());
    mostraCondizioni();
    f->close();
}

void SistemiOrtogonali::Command1_Click() {
    stato_.AnnullaCondizioni();
    mostraCondizioni();
}

void SistemiOrtogonali::List4_Click(int riga) {
    if (riga < 0) return;
    MostraMessaggio(this, qs(stato_.DettaglioGruppo(static_cast<std::size_t>(riga))));
}

// ---- development ------------------------------------------------------------------------------

std::string SistemiOrtogonali::costoStampato(const qn::ColonneOrtogonali& colonne) const {
    // The columns as printed, which the user may have edited since "Elabora".
    return qn::CalcolaCosti(colonne.Quante(), 0, centesimi()).costoElaborato;
}

double SistemiOrtogonali::centesimi() const { return membro_->centesimiColonna ? membro_->centesimiColonna(*this) : 0; }

void SistemiOrtogonali::principaleAttiva(bool attiva) {
    principale()->area()->setEnabled(attiva);
    if (QMenuBar* m = principale()->menuBar()) m->setEnabled(attiva);
    if (QToolBar* t = principale()->menuPrincipale()->barraStrumenti()) t->setEnabled(attiva);
}

void SistemiOrtogonali::Command4_Click() {
    if (Lavoro::Condiviso()->inCorso()) return;
    qn::PreparazioneSviluppo p = stato_.PreparaSviluppo(qn::DatiSviluppo::Di(u8(sessione().cartella())));
    if (!p.richiesta) return avviso(p.rifiuto);
    qn::RichiestaSviluppo r = std::move(*p.richiesta);
    sviluppate_ = std::make_shared<std::atomic<int64_t>>(0);
    r.sviluppate = sviluppate_;

    stato_.AvviaSviluppo();
    // A new development: no slip listed, no mark.
    schedine_.NuovoSviluppo();
    Frame38->hide();
    Label16->clear();
    Check1->setChecked(false);
    ImpostaSchedine(Combo6, 0);
    for (QComboBox* c : Combo7) ImpostaSchedine(c, 0);
    mostraSchedina();
    mostraRisultati();
    Label13[1]->setText(qs(stato_.Pronostico().Integrali()));
    Label11->setText(QStringLiteral("Attendere..."));
    Label19->show();
    Label20->show();
    Label20->setText(QStringLiteral("0"));
    SSTab1->setEnabled(false);
    principaleAttiva(false);

    auto contatore = sviluppate_;
    QPointer<QLabel> etichetta = Label20;
    auto avanza = connect(Lavoro::Condiviso(), &Lavoro::avanzato, this, [etichetta, contatore] {
        if (etichetta) etichetta->setText(QString::number(contatore->load(std::memory_order_relaxed)));
    });
    const bool avviato = esegui<qn::EsitoSviluppo>(
        FinestraAvanzamento::Loading, [r](qn::Avanzamento& av) { return qn::Sviluppa(r, av); },
        [this, r, avanza](Esito<qn::EsitoSviluppo> e) {
            disconnect(avanza);
            qn::EsitoSviluppo esito = e.valore ? std::move(*e.valore) : qn::EsitoSviluppo{};
            concludi(std::move(esito), e.fermato, e.errore, r);
        });
    if (!avviato) {
        disconnect(avanza);
        concludi(qn::EsitoSviluppo{qn::StatoSviluppo::Interrotto, {}, {}, {}}, true, QString(), r);
    }
}

void SistemiOrtogonali::concludi(qn::EsitoSviluppo esito, bool fermato, const QString& errore, const qn::RichiestaSviluppo& r) {
    principaleAttiva(true);
    SSTab1->setEnabled(true);
    Label11->clear();
    if (fermato) {
        esito.stato = qn::StatoSviluppo::Interrotto;
    } else if (!errore.isEmpty()) {
        esito.stato = qn::StatoSviluppo::Fallito;
        esito.errore = u8(errore);
    }
    const qn::StatoSviluppo stato = esito.stato;
    if (stato == qn::StatoSviluppo::Completato) Label20->setText(QString::number(esito.colonne.Quante()));
    stato_.ConcludiSviluppo(std::move(esito), r, centesimi());
    mostraRisultati();
    switch (stato) {
        case qn::StatoSviluppo::Completato:
            Label19->hide();
            Label20->hide();
            SSTab1->setCurrentIndex(1);
            break;
        case qn::StatoSviluppo::Interrotto: SSTab1->setCurrentIndex(1); break;
        case qn::StatoSviluppo::Fallito: MostraErrore(this, qs(qn::MessaggioErroreSviluppo)); break;
    }
}

// ---- saved systems ----------------------------------------------------------------------------

void SistemiOrtogonali::Command14_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!stato_.DaSalvare()) {
        MostraMessaggio(this, QStringLiteral("Elaborare Sistema"), QMessageBox::Warning);
        return;
    }
    QString percorso = ScegliFile(this, sessione().cartella(), FiltroQt(membro_->membro->filtroFile));
    if (percorso.isEmpty()) return;
    // Only a name with the extension shows among the saved systems.
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += qs(membro_->membro->estensione);
    SalvaSistema(percorso);
}

bool SistemiOrtogonali::SalvaSistema(const QString& percorso) {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return false;
    const auto s = stato_.DaSalvare();
    if (!s) {
        MostraMessaggio(this, QStringLiteral("Elaborare Sistema"), QMessageBox::Warning);
        return false;
    }
    const QFileInfo info(percorso);
    const QString titolo = info.fileName();
    if (info.exists() &&
        !ChiediSiNo(this, QStringLiteral("Attenzione: Vuoi sovrascivere il file ") + titolo + QStringLiteral(" ?"),
                    QMessageBox::Warning))
        return false;
    try {
        qn::ScriviSistema(u8(percorso), *s);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("Errore nel salvataggio sistema: il file non è stato "
                                                                   "modificato.")));
        return false;
    }
    if (titolo.size() > 4) setWindowTitle(titolo.left(titolo.size() - 4));
    return true;
}

bool SistemiOrtogonali::CaricaSistema(const QString& percorso, QString* errore) {
    const qn::LetturaSistema l = qn::CaricaSistemaDaFile(u8(percorso), *membro_->membro);
    if (!l.valido) {
        if (errore) *errore = qs(l.errore);
        return false;
    }
    stato_.CaricaSistema(l.righe);
    Mostra();
    Command4_Click();
    return true;
}

// ---- opening -------------------------------------------------------------------------------

namespace {

std::vector<FabbricaCondizione> FabbricheCondizioni(const MembroFinestra& m) {
    // In the order of the family's condition tables (1, 2, ...).
    std::vector<std::pair<std::size_t, TipoCondizione>> ordine;
    for (std::size_t t = 0; t < 5; ++t)
        if (m.tabelle[t]) ordine.push_back({m.tabelle[t], static_cast<TipoCondizione>(t)});
    std::sort(ordine.begin(), ordine.end());
    std::vector<FabbricaCondizione> f;
    for (const auto& [tabella, tipo] : ordine) {
        (void)tabella;
        f.push_back([tipo](int, QWidget* sistema) -> QWidget* {
            auto* s = qobject_cast<SistemiOrtogonali*>(sistema);
            return s ? s->FinestraDi(tipo) : nullptr;
        });
    }
    return f;
}

}  // namespace

SistemiOrtogonali* SistemaDiSlot(FamigliaSistemi famiglia, int slot) {
    return qobject_cast<SistemiOrtogonali*>(SlotFinestre::Condivise()->Sistema(famiglia, slot));
}

SistemiOrtogonali* CreaSistemaSuper(MDIForm1* principale) {
    const MembroFinestra& m = FinestraSuper();
    const int slot = SlotFinestre::Condivise()->CreaSistemaSuper(
        principale->area(), [principale, &m](int k) -> QWidget* { return new SistemiOrtogonali(principale, m, k); },
        FabbricheCondizioni(m));
    SistemiOrtogonali* s = slot ? SistemaDiSlot(FamigliaSistemi::Super, slot) : nullptr;
    if (s) {
        AdattaAlTesto(s);
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(s->parentWidget())) principale->area()->setActiveSubWindow(sotto);
    }
    return s;
}

SistemiOrtogonali* CreaSistemaDieci(MDIForm1* principale) {
    const MembroFinestra& m = FinestraDieci();
    const int slot = SlotFinestre::Condivise()->CreaSistemaDieci(
        principale->area(), [principale, &m](int k) -> QWidget* { return new SistemiOrtogonali(principale, m, k); },
        FabbricheCondizioni(m));
    SistemiOrtogonali* s = slot ? SistemaDiSlot(FamigliaSistemi::Dieci, slot) : nullptr;
    if (s) {
        AdattaAlTesto(s);
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(s->parentWidget())) principale->area()->setActiveSubWindow(sotto);
    }
    return s;
}

void CollegaMenuSistemiDieci(MDIForm1* principale) {
    // "Colonna Casuale" draws from the program's generator: seeded here, once, at start-up.
    (void)qn::GeneratoreProgramma();
    MenuPrincipale* menu = principale->menuPrincipale();
    menu->abilita(QStringLiteral("mnuDieciSistemi"),
                  [principale] { Protetto(principale, [principale] { CreaSistemaDieci(principale); }); });
    menu->abilita(QStringLiteral("mnuDieciArchivioSistemi"), [principale] {
        Protetto(principale, [principale] { ApriSistemiSalvati(principale, RigaSistemi10eLotto()); });
    });
}

void CollegaMenuSistemiSuper(MDIForm1* principale) {
    MenuPrincipale* menu = principale->menuPrincipale();
    menu->abilita(QStringLiteral("mnuSuperSistemaNew"),
                  [principale] { Protetto(principale, [principale] { CreaSistemaSuper(principale); }); });
    menu->abilita(QStringLiteral("mnuSupercaricaSistema"), [principale] {
        Protetto(principale, [principale] { ApriSistemiSalvati(principale, RigaSistemiSuper()); });
    });
    menu->abilita(QStringLiteral("mnuArchivioSistemiLotto"), [principale] {
        Protetto(principale, [principale] { ApriSistemiSalvati(principale, RigaSistemiLotto()); });
    });
}

}  // namespace qnui

namespace qnui {

// ---- page "Spoglio" ---------------------------------------------------------------------------

void SistemiOrtogonali::mostraSortiti() {
    MSFlexGrid2->setRedraw(false);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 11; ++c) {
            const int n = 10 * (r - 1) + c;
            QColor colore(Qt::white);
            switch (sortiti_.Colore(n)) {
                case qn::ColoreSortito::Bianco: break;
                case qn::ColoreSortito::Rosso: colore = RossoSortito; break;
                case qn::ColoreSortito::Ciano: colore = QColor(0, 255, 255); break;
            }
            MSFlexGrid2->setCellBackColor(r, c, colore);
        }
    MSFlexGrid2->setRedraw(true);
    Label5->setText(qs(sortiti_.Testo()));
    AdattaAlTesto(this);
}

void SistemiOrtogonali::MSFlexGrid2_Click(int riga, int colonna) {
    if (riga < 1 || colonna < 1 || riga > 9 || colonna > 10) return;
    const std::string rifiuto = sortiti_.Clic(10 * (riga - 1) + colonna);
    if (!rifiuto.empty()) return avviso(rifiuto);
    mostraSortiti();
}

void SistemiOrtogonali::Command10_Click() {
    sortiti_.Deseleziona();
    mostraSortiti();
}

void SistemiOrtogonali::Command25_Click() {
    Command10_Click();
    std::string rifiuto;
    const std::vector<int> ultima = membro_->colonnaArchivio(sessione(), rifiuto);
    if (!rifiuto.empty()) {
        MostraErrore(this, qs(rifiuto));
        return;
    }
    sortiti_.Imposta(ultima);
    mostraSortiti();
}

void SistemiOrtogonali::Command26_Click() {
    const std::vector<int> c = qn::ColonnaCasuale(qn::GeneratoreProgramma(), membro_->spoglio->casuali);
    sortiti_.Imposta(c);
    mostraSortiti();
}

void SistemiOrtogonali::Command12_Click() { avviaSpoglio(false); }
void SistemiOrtogonali::Command22_Click() { avviaSpoglio(true); }

void SistemiOrtogonali::mostraSpoglio(const qn::EsitoVerifica& esito) {
    for (std::size_t i = 0; i < Label6.size(); ++i)
        Label6[i]->setText(QString::number(i < esito.contatori.size() ? esito.contatori[i] : 0));
    Combo5->clear();
    for (int n : esito.indovinati) Combo5->addItem(QString::number(n));
    if (Combo5->count() > 0) Combo5->setCurrentIndex(0);
    Label9->setText(QString::number(Combo5->count()));
}

void SistemiOrtogonali::avviaSpoglio(bool elenca) {
    if (Lavoro::Condiviso()->inCorso()) return;
    // A faulty line of the edited text ends the check there: the lines before it are
    // counted, then the message.
    const SviluppoLetto letto = leggiSviluppo();
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = letto.colonne;
    if (letto.valido && (!colonne || colonne->Vuota())) return avviso(std::string(qn::MessaggioElaborareSistema));
    if (sortiti_.Vuota()) return avviso(std::string(qn::MessaggioInserireSortiti));
    mostraSpoglio(qn::EsitoVerifica{});
    QPointer<SchedineV> elenco = SchedineV::Condivisa(principale());
    elenco->Svuota();
    SSTab1->setEnabled(false);
    principaleAttiva(false);

    // The counts reached stay in `esito` also when the check is stopped.
    auto esito = std::make_shared<qn::EsitoVerifica>();
    const qn::MembroSpoglio* membro = membro_->spoglio;
    const std::vector<int> sortiti = sortiti_.Lista();
    const std::vector<uint8_t> sistema = stato_.ElementiSistema();
    const bool avviato = esegui<bool>(
        FinestraAvanzamento::Loading,
        [=](qn::Avanzamento& av) {
            qn::VerificaColonne(*membro, *colonne, sortiti, sistema, elenca, *esito, av);
            return true;
        },
        [this, esito, elenca, elenco, membro, letto](Esito<bool> e) {
            principaleAttiva(true);
            SSTab1->setEnabled(true);
            mostraSpoglio(*esito);
            if (!e.errore.isEmpty()) {
                MostraMessaggio(this, qs(qn::MessaggioNonConformi), QMessageBox::Warning);
                return;
            }
            // A stopped check says nothing of the lines it did not reach.
            if (!letto.valido && e.valore) return rigaNonConforme(letto.rigaErrata);
            if (elenca && e.valore && elenco) {
                elenco->Riempi(*membro, std::make_shared<const std::vector<qn::VincitaColonna>>(std::move(esito->vincenti)));
                if (!elenco->isVisible()) {
                    // First shown beside the builder, over the main window's free area.
                    const QPoint angolo = mapToGlobal(QPoint(width(), 0));
                    elenco->move(angolo + QPoint(px(120), 0));
                }
                elenco->show();
                elenco->raise();
            }
        });
    if (!avviato) {
        principaleAttiva(true);
        SSTab1->setEnabled(true);
    }
}

void SistemiOrtogonali::Command21_Click() {
    if (Lavoro::Condiviso()->inCorso()) return;
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    const int n = static_cast<int>(std::min<long long>(qn::ValoreNumerico(sessione().impostazioni().EstrazioniSpoglio), 1000000));
    // The bound is the member's own archive's count of draws.
    FonteSpoglio fonte = membro_->fonteSpoglio(sessione(), n);
    if (!qn::SpoglioArchivioAmmesso(fonte.estrazioni, n)) return avviso(std::string(qn::MessaggioVariareSpoglio));
    auto estrazioni = std::make_shared<const std::vector<qn::EstrazioneSpoglio>>(std::move(fonte.ultime));
    const qn::MembroSpoglio* membro = membro_->spoglio;
    const std::vector<uint8_t> sistema = stato_.ElementiSistema();
    principaleAttiva(false);
    SSTab1->setEnabled(false);
    const bool avviato = esegui<std::vector<qn::RigaSpoglioArchivio>>(
        FinestraAvanzamento::Loading,
        [=](qn::Avanzamento& av) { return qn::SpoglioArchivio(*membro, *colonne, sistema, *estrazioni, av); },
        [this, n, estrazioni, membro](Esito<std::vector<qn::RigaSpoglioArchivio>> e) {
            principaleAttiva(true);
            SSTab1->setEnabled(true);
            // A stopped check shows nothing.
            if (!e.valore) {
                if (!e.errore.isEmpty()) MostraErrore(this, e.errore);
                return;
            }
            SpoglioArchivioFinestra finestra(this, *membro, n, *estrazioni, *e.valore);
            finestra.setWindowModality(Qt::ApplicationModal);
            finestra.exec();
        });
    if (!avviato) {
        principaleAttiva(true);
        SSTab1->setEnabled(true);
    }
}

// ---- the listing --------------------------------------------------------------------------------

void SistemiOrtogonali::Command6_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    std::unique_ptr<Stampante> st = Stampante::Scegli(this);
    if (st) StampaSviluppo(std::shared_ptr<Stampante>(std::move(st)));
}

bool SistemiOrtogonali::StampaSviluppo(std::shared_ptr<Stampante> stampante) {
    if (Lavoro::Condiviso()->inCorso()) return false;
    const SviluppoLetto letto = leggiSviluppo();
    if (!letto.valido) {
        rigaNonConforme(letto.rigaErrata);
        return false;
    }
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = letto.colonne;
    if (!colonne || colonne->Vuota()) {
        avviso(std::string(qn::MessaggioElaborareSistema));
        return false;
    }
    qn::DatiIntestazioneOrtogonale d;
    const QDate oggi = QDate::currentDate();
    d.oggi = {static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()), static_cast<int16_t>(oggi.year())};
    d.titoloApplicazione = u8(TitoloApplicazione());
    d.azienda = u8(NomeAzienda());
    d.sitoWeb = u8(SitoWebProgramma());
    d.titolo = u8(windowTitle());
    d.sistema = u8(Label7->text());
    d.elementi = u8(Label1->text());
    d.costo = costoStampato(*colonne);
    const qn::RiepilogoCondizioni& r = stato_.Riepilogo();
    d.pariDispari = r.pariDispari;
    d.fisse = r.fisse;
    d.consecutivi = r.consecutivi;
    d.somma = r.somma;
    for (std::size_t i = 0; i < r.gruppi.size(); ++i) d.gruppi.push_back(stato_.DettaglioGruppo(i));

    ElencoPaginato e;
    e.righe = colonne->Quante();
    e.righePrimaPagina = qn::RighePrimaPaginaOrtogonale;
    e.righeAltrePagine = qn::RigheAltrePagineOrtogonale;
    e.carattere = CarattereStampa{QStringLiteral("Courier New"), 9.0, false, false};
    e.orientamento = Orientamento::Verticale;
    e.intestazione = [d](int pagina) { return qn::IntestazioneElencoOrtogonale(pagina, d); };
    // Each line as the page shows it: the edited text's lines as written.
    if (letto.righe) e.riga = [righe = letto.righe](std::size_t i) { return (*righe)[i]; };
    else e.riga = [colonne](std::size_t i) { return colonne->RigaReruderu(i); };
    const bool avviato = esegui<bool>(
        FinestraAvanzamento::Loading,
        [stampante, e](qn::Avanzamento& av) {
            StampaElencoPaginato(*stampante, e, av);
            return true;
        },
        [this](Esito<bool> esito) {
            if (!esito.errore.isEmpty()) MostraErrore(this, QStringLiteral("Errore di Stampa"));
        });
    return avviato;
}

}  // namespace qnui

namespace qnui {

// ---- page "Schedina" --------------------------------------------------------------------------

namespace {

const QColor GialloUrna(255, 255, 0);
const QColor GrigioUrna(192, 192, 192);

struct ValoriStampa {
    int larghezzaPunto = 0;
    double margineSinistro = 0;
    double margineSuperiore = 0;
    double scalaX = qn::TwipsPerUnitaSchedina;
    double scalaY = qn::TwipsPerUnitaSchedina;
};

// One slip: its number on a line of its own 1 cm from the top (none for 0), then its marks.
void StampaSchedinaNumerata(Stampante& st, std::span<const qn::SegnoSchedina> segni, int64_t numero,
                            const ValoriStampa& v) {
    if (numero > 0) {
        st.CurrentX = 0;
        st.CurrentY = qn::TwipsPerUnitaSchedina;
        st.Print(QString::number(numero));
    }
    StampaSegniSchedina(st, segni, v.larghezzaPunto, v.margineSinistro, v.margineSuperiore, v.scalaX, v.scalaY);
}

QString MessaggioStampaSchedine() {
    return qs(qn::MessaggioProblemiStampa) + QLatin1Char('\n') + qs(qn::MessaggioVerificareStampante);
}

}  // namespace

void SistemiOrtogonali::mostraSchedina() {
    Picture1->Cls();
    const int larghezza = qn::PuntoSchedinaFigura(
        qn::ValoriSchedinaOrtogonale(*membro_->schedina, sessione().impostazioni()).punto);
    for (const qn::SegnoSchedina& m : schedine_.Segni().Segni()) Picture1->PSet({m.x, m.y}, std::max(1, larghezza));
    for (int i = 0; i < 90; ++i) {
        PulsanteUrna* b = Command9[std::size_t(i)];
        switch (schedine_.Urna(i)) {
            case qn::StatoUrna::Libero: b->ImpostaColore(QColor()); break;
            case qn::StatoUrna::Scelto: b->ImpostaColore(GialloUrna); break;
            case qn::StatoUrna::Deselezionato: b->ImpostaColore(GrigioUrna); break;
        }
    }
}

void SistemiOrtogonali::Command5_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    QMessageBox domanda(QMessageBox::NoIcon, TitoloApplicazione(), qs(qn::AvvisoGiocaSistema),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
    domanda.setDefaultButton(QMessageBox::Ok);
    if (domanda.exec() != QMessageBox::Ok) {
        schedine_.AnnullaGioca();
        return;
    }
    VisualizzaSelezioneSchede();
}

void SistemiOrtogonali::VisualizzaSelezioneSchede() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne) || !colonne || colonne->Vuota()) return;
    Check1->setChecked(false);
    Label16->setText(qs(qn::TestoCaricamentoSchedine));
    SSTab1->setCurrentIndex(3);
    schedine_.ElencaSchedine(static_cast<int64_t>(colonne->Quante()));
    ImpostaSchedine(Combo6, schedine_.Schedine());
    for (QComboBox* c : Combo7) ImpostaSchedine(c, schedine_.Schedine());
    Label16->setText(qs(qn::TestoProntoStampa));
    Frame38->show();
    mostraSchedina();
}

void SistemiOrtogonali::Combo6_Click(int indice) {
    // A slip shown is read from the development as the page holds it.
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (colonne) schedine_.ScegliSchedina(indice, *colonne);
    mostraSchedina();
}

void SistemiOrtogonali::Combo4_Click(int indice) {
    schedine_.ScegliPannello(indice);
    mostraSchedina();
}

void SistemiOrtogonali::Command9_Click(int indice) {
    schedine_.ClicUrna(indice);
    mostraSchedina();
}

void SistemiOrtogonali::Picture1_Click(QPointF unita) {
    schedine_.ClicFigura({unita.x(), unita.y()});
    mostraSchedina();
}

void SistemiOrtogonali::Command11_Click() {
    schedine_.Reset();
    mostraSchedina();
}

void SistemiOrtogonali::Command7_Click() {
    schedine_.Pulisci();
    if (Combo6->count() > 0) Combo6->setCurrentIndex(0);
    mostraSchedina();
}

void SistemiOrtogonali::Command8_Click() {
    std::unique_ptr<Stampante> st = Stampante::Scegli(this);
    if (st) StampaSchedine(std::shared_ptr<Stampante>(std::move(st)));
}

bool SistemiOrtogonali::StampaSchedine(std::shared_ptr<Stampante> stampante) {
    if (Lavoro::Condiviso()->inCorso()) return false;
    const qn::ValoriStampaSchedina imp = qn::ValoriSchedinaOrtogonale(*membro_->schedina, sessione().impostazioni());
    const qn::GeometriaSchedinaOrtogonale* geo = membro_->schedina;
    const ValoriStampa v{qn::PuntoSchedinaCarta(imp.punto), imp.margineSinistro, imp.margineSuperiore, geo->twipsX,
                         geo->twipsY};
    // The slips of the development are printed from it as the page holds it; the marks
    // alone need no development.
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = stato_.Colonne();
    if (schedine_.Pronte() && !sviluppoPerLavoro(colonne)) return false;
    const std::vector<qn::SegnoSchedina> aMano(schedine_.Segni().Segni().begin(), schedine_.Segni().Segni().end());
    const bool pronte = schedine_.Pronte() && colonne && !colonne->Vuota();

    std::function<bool(qn::Avanzamento&)> lavoro;
    if (pronte && Check1->isChecked()) {
        // A range: every slip a document of its own, with its own marks only.
        const int a = Combo7[0]->currentIndex(), b = Combo7[1]->currentIndex();
        // A range beyond the slips of a development shortened since they were listed.
        if (b < a || b >= qn::QuanteSchedine(static_cast<int64_t>(colonne->Quante()), geo->pannelli)) {
            avviso(std::string(qn::MessaggioIntervalloStampa));
            return false;
        }
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(b - a + 1);
            try {
                for (int k = a + 1; k <= b + 1; ++k) {
                    StampaSchedinaNumerata(*stampante, qn::SegniDellaSchedina(*geo, *colonne, k), k, v);
                    // One document a slip, or one document with a page a ticket.
                    if (!geo->intervalloUnDocumento) stampante->EndDoc();
                    else if (k <= b) stampante->NewPage();
                    av.Passo(k - a, 1);
                }
            } catch (const qn::LavoroFermato&) {
                if (geo->intervalloUnDocumento) stampante->KillDoc();
                throw;
            }
            if (geo->intervalloUnDocumento) stampante->EndDoc();
            return true;
        };
    } else if (pronte && Combo6->currentIndex() == 0) {
        // Every slip with the marks made by hand, then the summary page, in one document.
        qn::DatiIntestazioneOrtogonale d;
        const QDate oggi = QDate::currentDate();
        const qn::Data data{static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()),
                            static_cast<int16_t>(oggi.year())};
        const std::vector<std::string> riepilogo =
            qn::RigheRiepilogoSchedine(data, u8(NomeAzienda()), stato_.ElementiSistema(), costoStampato(*colonne));
        lavoro = [=](qn::Avanzamento& av) {
            const int64_t schedine = qn::QuanteSchedine(static_cast<int64_t>(colonne->Quante()), geo->pannelli);
            av.ImpostaMassimo(schedine);
            try {
                for (int64_t k = 1; k <= schedine; ++k) {
                    // The marks made by hand go onto every slip where the member prints them.
                    std::vector<qn::SegnoSchedina> segni;
                    if (geo->tutteConSegniAMano) segni = aMano;
                    for (const auto& m : qn::SegniDellaSchedina(*geo, *colonne, k)) segni.push_back(m);
                    StampaSchedinaNumerata(*stampante, segni, stampante->Page(), v);
                    stampante->NewPage();
                    av.Passo(k, 1);
                }
            } catch (const qn::LavoroFermato&) {
                stampante->KillDoc();
                throw;
            }
            stampante->CurrentX = 0;
            stampante->CurrentY = qn::TwipsPerUnitaSchedina;
            stampante->setFontName(QStringLiteral("MS Sans Serif"));
            stampante->setFontBold(true);
            stampante->setFontSize(10);
            for (const std::string& r : riepilogo) stampante->Print(qs(r));
            stampante->EndDoc();
            return true;
        };
    } else if (pronte && Combo6->currentIndex() > 0) {
        const int64_t k = Combo6->currentIndex();
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(1);
            StampaSchedinaNumerata(*stampante, aMano, k, v);
            stampante->EndDoc();
            av.Passo(1, 1);
            return true;
        };
    } else {
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(1);
            StampaSchedinaNumerata(*stampante, aMano, 0, v);
            stampante->EndDoc();
            av.Passo(1, 1);
            return true;
        };
    }
    const bool tutte = pronte && !Check1->isChecked() && Combo6->currentIndex() == 0;
    const bool avviato = esegui<bool>(FinestraAvanzamento::Loading, std::move(lavoro),
                                      [this, stampante, tutte](Esito<bool> e) {
                                          if (!e.errore.isEmpty()) {
                                              // The job is cancelled; the window and its
                                              // development stay.
                                              stampante->KillDoc();
                                              MostraErrore(this, MessaggioStampaSchedine());
                                          }
                                          // Afterwards the picture is clear; the marks made
                                          // by hand stay for the next printout.
                                          if (tutte && e.valore) {
                                              Label16->clear();
                                              Picture1->Cls();
                                          }
                                      });
    return avviato;
}

}  // namespace qnui
