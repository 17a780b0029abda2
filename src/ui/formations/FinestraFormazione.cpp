#include "ui/formations/FinestraFormazione.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "archive/ArchiviPersonali.h"
#include "archive/ArchivioInUso.h"
#include "archive/Istantanea.h"
#include "formations/GabbiaFormazione.h"
#include "formations/StatisticheFormazione.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/SlotFinestre.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/series/ServiziSerie.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/DialogoColore.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/PulsanteACapo.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

inline constexpr std::string_view MessaggioVuoto = "Nessuna estrazione da elaborare: l'archivio in uso è vuoto";
inline constexpr std::string_view MessaggioIlleggibile = "Impossibile leggere l'archivio in uso:";

// A failure of a run that the user must be told about.
struct ErroreEsecuzione {
    QString messaggio;
};


// Where a layout puts the controls, in twips (left, top, width, height).
struct Posto {
    int x, y, l, a;
};

QFont Carattere(const QString& famiglia, double punti) {
    QFont f(famiglia);
    f.setPointSizeF(punti);
    return f;
}

void ColoreSfondoPulsante(QPushButton* b, const QColor& c) {
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(c.name()));
}

struct Posti {
    Posto opzioni, aiuto, chiudi, serie, lista, archivio, tipoArchivio, personale, evidenzia, soglia, colore, ok,
        ricerca, primaEstrazione, ultimaEstrazione, analizzate;
    const char* titoloArchivio;
    int sinistraGriglia, altoGriglia, larghezzaSor;
    int larghezzaGriglia;     // normal state; 0: the window's width less the margins
    int margineMassimizzata;  // maximised: the window's width less this (with a fixed width above)
    int larghezzaFinestra, altezzaFinestra;  // the size the opener gives (0 wide: up to "Chiudi")
    bool suggerimenti;        // the tooltips of the user tables
};

const Posti& PostiDi(qn::DisposizioneFormazione d) {
    static const Posti fissa{
        {120, 4200, 8295, 765}, {8520, 4320, 1335, 615}, {9960, 4320, 1335, 615}, {120, 5040, 4575, 1935},
        {120, 240, 4290, 1500}, {4800, 5040, 1695, 1935}, {240, 480, 825, 210}, {120, 960, 1455, 735},
        {6600, 5040, 4695, 645}, {240, 240, 915, 285}, {1440, 240, 1395, 300}, {3000, 240, 1395, 300},
        {6600, 5760, 4695, 1215}, {720, 360, 555, 195}, {720, 600, 555, 195}, {720, 840, 510, 195}, "Archivio :",
        20, 50, 700, 0, 0, 0, 7580, false};
    // The user tables: the frames are moved under the grid at every layout; the heights
    // of the group list and archive frames follow the range and highlight frames.
    static const Posti sottoGriglia{
        {0, 4080, 6735, 765}, {6960, 3960, 1335, 500}, {8520, 3960, 1335, 500}, {0, 4800, 5055, 2295},
        {120, 240, 4815, 1740}, {5040, 4800, 1695, 1935}, {120, 360, 1455, 210}, {120, 960, 1455, 735},
        {6720, 4680, 3255, 765}, {120, 300, 735, 285}, {960, 270, 1035, 330}, {2100, 270, 1035, 330},
        {6720, 5400, 3255, 1335}, {120, 360, 3015, 210}, {120, 600, 3015, 210}, {120, 840, 3015, 210},
        "Archivio in uso", 0, 0, 800, 9980, 80, 10060, 7800, true};
    return d == qn::DisposizioneFormazione::SottoLaGriglia ? sottoGriglia : fissa;
}


// The index of the archive in use, built once per snapshot of the complete archive.
std::shared_ptr<const qn::IndiceFormazioni> IndiceDi(const std::shared_ptr<const qn::Istantanea>& archivio,
                                                     bool personale) {
    if (personale) return std::make_shared<const qn::IndiceFormazioni>(qn::CostruisciIndiceFormazioni(*archivio));
    static std::weak_ptr<const qn::Istantanea> ultimo;
    static std::shared_ptr<const qn::IndiceFormazioni> indice;
    if (!indice || ultimo.lock() != archivio) {
        indice = std::make_shared<const qn::IndiceFormazioni>(qn::CostruisciIndiceFormazioni(*archivio));
        ultimo = archivio;
    }
    return indice;
}

// Everything a run changes outside its grid comes back when it ends, whatever happens; the
// ticker then turns, whatever state it had before the run.
class DurataEsecuzione {
public:
    // `scorrimenti`: the host whose ticker and marquees stand still meanwhile, or null.
    DurataEsecuzione(bool& inCorso, FlexGrid* griglia, Ospite* scorrimenti)
        : inCorso_(inCorso), griglia_(griglia), scorrimenti_(scorrimenti) {
        inCorso_ = true;
        if (scorrimenti_) scorrimenti_->sospendiScorrimenti();
    }
    ~DurataEsecuzione() {
        if (griglia_) griglia_->setRedraw(true);
        if (scorrimenti_) {
            scorrimenti_->riprendiScorrimenti();
            scorrimenti_->avviaScorrimenti(SoloTicker);
        }
        inCorso_ = false;
    }
    DurataEsecuzione(const DurataEsecuzione&) = delete;
    DurataEsecuzione& operator=(const DurataEsecuzione&) = delete;

private:
    bool& inCorso_;
    FlexGrid* griglia_;
    Ospite* scorrimenti_;
};

}  // namespace

struct FinestraFormazione::Dati {
    std::shared_ptr<const qn::Istantanea> archivio;
    std::shared_ptr<const qn::IndiceFormazioni> indice;
    qn::Intervallo span;
};

FinestraFormazione::MotoreFormazione& FinestraFormazione::Motore() {
    static MotoreFormazione motore = [](const qn::Istantanea&, const qn::IndiceFormazioni& indice, int32_t inizio,
                                        int32_t fine, std::span<const qn::Maschera90> gruppi, qn::SorteFormazione sorte,
                                        qn::Avanzamento& av) {
        return qn::CalcolaFormazione(indice, inizio, fine, gruppi, sorte, av);
    };
    return motore;
}

FinestraFormazione::FinestraFormazione(Ospite* principale, const qn::MembroFormazione& membro)
    : FinestraFiglia(principale, VoceMenuFinestra(qs(membro.nome)), QString()), membro_(membro) {
    intitola(qs(membro_.nome), qs(membro_.titolo));
    aggiornaAllAttivazione(membro_.aggiornaAttivazione);
    const Posti& p = PostiDi(membro_.disposizione);
    // Frames, buttons, the threshold box and the range labels in Verdana; the grids,
    // the group list and the archive kind in Arial.
    setFont(Carattere(QStringLiteral("Verdana"), 8.25));

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(Carattere(QStringLiteral("Arial"), 8.25));
    if (membro_.grigliaBlu) {
        QPalette tavolozza = MSFlexGrid1->palette();
        tavolozza.setColor(QPalette::Text, Colori::Blu);
        MSFlexGrid1->setPalette(tavolozza);
    }
    if (membro_.linee) MSFlexGrid1->setGridColor(ColoreQt(*membro_.linee));
    if (membro_.lineeFisse) MSFlexGrid1->setGridColorFixed(ColoreQt(*membro_.lineeFisse));
    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });

    // The cage grid and its depth list exist only in the members with the cage view.
    if (membro_.gabbia) {
        MSFlexGrid2 = new FlexGrid(this);
        MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
        MSFlexGrid2->setFont(Carattere(QStringLiteral("Arial"), 8.25));
        MSFlexGrid2->hide();
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        for (int n : qn::ProfonditaGabbia) Combo1->addItem(QString::number(n));
        Posa(Combo1, 7440, 120, 735, 315);
        Combo1->hide();
    }

    Frame2 = Cornice(this, QStringLiteral("Opzioni:"), p.opzioni.x, p.opzioni.y, p.opzioni.l, p.opzioni.a);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const int sinistre[4] = {0, 120, 1800, 3480};
    for (int i = 1; i <= 3; ++i) {
        const qn::SorteFormazione s = qn::SorteDelPulsante(i);
        Command1[std::size_t(i)] = Pulsante(Frame2, qs(qn::TestoPulsanteSorte(s)), sinistre[i], 240, 1575, 375);
        const bool offerta = std::find(membro_.sorti.begin(), membro_.sorti.end(), s) != membro_.sorti.end();
        Command1[std::size_t(i)]->setVisible(offerta);
    }
    Command1[0] = Pulsante(Frame2, QStringLiteral("Elabora Serie"), membro_.sinistraElaboraSerie, 240, 1455, 375);
    Command1[6] = Pulsante(Frame2, membro_.gabbia ? QStringLiteral("Elabora Gabbie") : QStringLiteral("Gabbie"), 6720,
                           240, 1455, 375);
    Command1[6]->setVisible(membro_.gabbia);
    Command1[4] = Pulsante(this, QString(), p.aiuto.x, p.aiuto.y, p.aiuto.l, p.aiuto.a);
    Command1[4]->setIcon(IconaGuida());
    Command1[4]->setToolTip(QStringLiteral("Guida In Linea"));
    Command1[5] = Pulsante(this, QStringLiteral("Chiudi"), p.chiudi.x, p.chiudi.y, p.chiudi.l, p.chiudi.a);
    for (int i = 0; i < 7; ++i) {
        Nomina(Command1[std::size_t(i)], "Command1", i);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    }

    Frame1 = Cornice(this, QStringLiteral("Serie in Formazione"), p.serie.x, p.serie.y, p.serie.l, p.serie.a);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    Posa(List1, p.lista.x, p.lista.y, p.lista.l, p.lista.a);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFont(Carattere(QStringLiteral("Arial"), 8.25));
    // A tick list keeps one tick at most, and a tick goes only by ticking another group:
    // a click on a group ticks it, a click on the ticked one leaves it ticked.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* cambiato) {
        if (!membro_.listaASpunte) return;
        const QSignalBlocker blocco(List1);
        if (cambiato->checkState() != Qt::Checked) {
            bool altra = false;
            for (int i = 0; i < List1->count() && !altra; ++i) altra = List1->item(i)->checkState() == Qt::Checked;
            if (!altra) cambiato->setCheckState(Qt::Checked);
            return;
        }
        for (int i = 0; i < List1->count(); ++i)
            if (List1->item(i) != cambiato) List1->item(i)->setCheckState(Qt::Unchecked);
    });
    // A click chooses the group under it, whatever keys are held: one group at a time.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        if (membro_.listaASpunte)
            voce->setCheckState(Qt::Checked);
        else
            ScegliSolo(List1, voce);
    });
    // In a tick list the group reached with the keys (arrows, page keys, a typed digit) is
    // ticked as a clicked one is, so the tick always stands on the list's current group.
    // The first group the list makes current as it takes the focus is not a choice.
    List1->installEventFilter(this);
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* voce) {
        if (membro_.listaASpunte && tastieraLista_ && voce) voce->setCheckState(Qt::Checked);
    });

    // The built-in group list, as the window holds it: never shown, read once as it opens.
    if (!membro_.voci.empty()) {
        List3 = Nomina(new QListWidget(this), "List3");
        Posa(List3, 3840, 1200, 4290, 1500);
        List3->setFont(Carattere(QStringLiteral("Arial"), 8.25));
        for (const std::string& v : membro_.voci) List3->addItem(qs(v));
        List3->hide();
    }

    Frame3 = Cornice(this, qs(p.titoloArchivio), p.archivio.x, p.archivio.y, p.archivio.l, p.archivio.a);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label1 = Etichetta(Frame3, QStringLiteral("COMPLETO"), p.tipoArchivio.x, p.tipoArchivio.y, p.tipoArchivio.l,
                       p.tipoArchivio.a);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Carattere(QStringLiteral("Arial"), 8.25));
    // A caption of three words on a button drawn two lines high: it wraps as it needs.
    Command4 = Nomina(new PulsanteACapo(QStringLiteral("Imposta Archivio Personale"), Frame3), "Command4");
    Posa(Command4, p.personale.x, p.personale.y, p.personale.l, p.personale.a);
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });

    Frame4 = Cornice(this, QStringLiteral("Evidenzia Ritardi Maggiori di :"), p.evidenzia.x, p.evidenzia.y,
                     p.evidenzia.l, p.evidenzia.a);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    text1 = new QLineEdit(Frame4);
    text1->setObjectName(QStringLiteral("text1"));
    Posa(text1, p.soglia.x, p.soglia.y, p.soglia.l, p.soglia.a);
    if (membro_.caratteriSoglia > 0) text1->setMaxLength(membro_.caratteriSoglia);
    // Digits and "/" only, typed or pasted.
    text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), text1));
    text1->installEventFilter(this);
    Command2 = Nomina(Pulsante(Frame4, QStringLiteral("Colore"), p.colore.x, p.colore.y, p.colore.l, p.colore.a),
                      "Command2");
    ColoraPulsante(Command2, colore_);
    Command3 = Nomina(Pulsante(Frame4, QStringLiteral("OK"), p.ok.x, p.ok.y, p.ok.l, p.ok.a), "Command3");
    Command3->setFont(Carattere(QStringLiteral("Verdana"), 9.75));
    ColoreSfondoPulsante(Command3, Colori::Argento);
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });

    Frame7 = Cornice(this, QStringLiteral("Ricerca archivio completo"), p.ricerca.x, p.ricerca.y, p.ricerca.l,
                     p.ricerca.a);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Label2 = Etichetta(Frame7, QString(), p.primaEstrazione.x, p.primaEstrazione.y, p.primaEstrazione.l,
                       p.primaEstrazione.a);
    Label3 = Etichetta(Frame7, QString(), p.ultimaEstrazione.x, p.ultimaEstrazione.y, p.ultimaEstrazione.l,
                       p.ultimaEstrazione.a);
    Label4 = Etichetta(Frame7, QString(), p.analizzate.x, p.analizzate.y, p.analizzate.l, p.analizzate.a);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(128,0,0); background: rgb(192,192,192);"));
    Label3->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));

    if (p.suggerimenti) {
        const char* const suggerimenti[6] = {"Visualizza Serie selezionata", "Elabora tabella per ambo",
                                             "Elabora tabella per terno", "Elabora tabella per estratto",
                                             "Guida In Linea", "Chiudi Finestra"};
        for (int i = 0; i < 6; ++i) Command1[std::size_t(i)]->setToolTip(QString::fromUtf8(suggerimenti[i]));
        Command2->setToolTip(QStringLiteral("Imposta colore evidenziazione"));
        Command3->setToolTip(QStringLiteral("Evidenzia ritardi"));
        Command4->setToolTip(QStringLiteral("Richiama gestione archivi"));
    }

    if (Combo1) {
        // The depth list waits for the first cage view: until then a choice runs nothing.
        Combo1->setEnabled(false);
        Combo1->setCurrentIndex(0);
        // Every choice of the user counts, the depth already on show included: it runs the
        // view again over the range as it is now.
        connect(Combo1, &QComboBox::activated, this, [this] { Protetto(this, [&] { Combo1_Click(); }); });
        aggiungiComando(Combo1);
    }
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4)})
        aggiungiComando(w);
    for (QPushButton* b : Command1) aggiungiComando(b);

    // The room inside the frame its opener gives it (a size drawn with the frame): the margins
    // its texts keep as they are fitted are measured from there.
    const QSize dentro = DentroLaCornice(this, p.larghezzaFinestra, p.altezzaFinestra);
    resize(p.larghezzaFinestra > 0 ? dentro.width() : width(), dentro.height());

    // Leaving the window refreshes the range as its activation does.
    if (membro_.aggiornaAttivazione)
        uscita_ = connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
            if (!s || FinestraDi(s) != this) prelevaIntervallo();
        });
    // A window that refreshes as it becomes active or inactive takes another archive in use
    // at that refresh or at the next move of the range, as it takes the range; a window
    // without that refresh follows the archive at once.
    if (!membro_.aggiornaAttivazione)
        connect(&sessione(), &Sessione::archivioCambiato, this, [this] { prelevaIntervallo(); });
}

FinestraFormazione::~FinestraFormazione() { disconnect(uscita_); }

FinestraFormazione* FinestraFormazione::Aperta(Ospite* principale, const QString& nome) {
    return Trova<FinestraFormazione>(principale, [&](const FinestraFormazione& f) { return f.objectName() == nome; });
}

FinestraFormazione* FinestraFormazione::Apri(Ospite* principale, const qn::MembroFormazione& membro) {
    auto crea = [&] {
        auto* f = new FinestraFormazione(principale, membro);
        // The groups: each item of the built-in list up to its first "S".
        QStringList gruppi;
        for (int i = 0; f->List3 && i < f->List3->count(); ++i)
            gruppi << qs(qn::TestoGruppo(f->List3->item(i)->text().toStdString()));
        f->AggiornaArchivioPersonale();
        f->VisualizzaTabella(gruppi, qs(membro.titolo));
        return f;
    };
    if (!membro.istanzaUnica) return crea();
    const QString nome = qs(membro.nome);
    return MostraUnica<FinestraFormazione>(
        principale, [&](const FinestraFormazione& f) { return f.objectName() == nome; }, crea);
}

FinestraFormazione* ApriFormazione(Ospite* principale, const QString& nome) {
    const qn::MembroFormazione* membro = qn::TrovaMembroFormazione(u8(nome));
    return membro ? FinestraFormazione::Apri(principale, *membro) : nullptr;
}

// ------------------------------------------------------------------- range and span

void FinestraFormazione::PrelevaDate(int inizio, int fine) {
    const auto& accesso = sessione().accesso();
    const bool personale = qn::ArchivioPersonaleInUso(accesso.PercorsoArchivioInUso, accesso.PercorsoArchivio);
    Label1->setText(personale ? QStringLiteral("PERSONALIZZATO") : QStringLiteral("COMPLETO"));
    Label2->setText(testoInizio(inizio));
    Label3->setText(testoFine(fine));
    Label4->setText(QStringLiteral("Estrazioni Analizzate : ") + QString::number(int64_t(fine) + 1 - inizio));
    // The archive kind and the range labels take the width of their text, so the grey
    // behind the first draw ends where its text ends; with no text fitted they keep the size
    // they are drawn at.
    if (membro_.disposizione != qn::DisposizioneFormazione::SottoLaGriglia && TestiDaAdattare())
        for (QLabel* e : {Label1, Label2, Label3, Label4}) e->resize(e->sizeHint().width(), e->height());
    AdattaAlTesto(this);
    allineaCornici();
    AggiornaArchivioPersonale();
}

void FinestraFormazione::AggiornaArchivioPersonale() {
    const auto& accesso = sessione().accesso();
    const bool personale = qn::ArchivioPersonaleInUso(accesso.PercorsoArchivioInUso, accesso.PercorsoArchivio);
    // Counting never creates a missing archive: it counts as empty.
    const int32_t record = qn::ContaRecord(accesso.PercorsoArchivioInUso, qn::DimensioneRecordEstrazione);
    const qn::Intervallo span = qn::SpanArchivioInUso(
        personale, sessione().intervallo(), record);
    InizioArchivioInUso = span.inizio;
    FineArchivioInUso = span.fine;
}

FinestraFormazione::Dati FinestraFormazione::preparaArchivio() {
    const auto& accesso = sessione().accesso();
    qn::ArchivioInUso a;
    try {
        a = qn::PreparaArchivioInUso(accesso.PercorsoArchivioInUso, accesso.PercorsoArchivio, sessione().archivio(),
                                     sessione().intervallo());
    } catch (const qn::ErroreSpan& e) {
        if (std::string_view(e.what()).starts_with(qn::MessaggioArchivioInUsoIlleggibile))
            throw ErroreEsecuzione{qs(MessaggioIlleggibile) + QLatin1Char('\n') +
                                   qs(qn::NomeFile(accesso.PercorsoArchivioInUso)) +
                                   (e.motivo().empty() ? QString() : QLatin1Char('\n') + qs(e.motivo()))};
        throw ErroreEsecuzione{qs(MessaggioVuoto)};
    }
    InizioArchivioInUso = a.span.inizio;
    FineArchivioInUso = a.span.fine;
    Dati d;
    d.indice = IndiceDi(a.dati, a.personale);
    d.archivio = std::move(a.dati);
    d.span = a.span;
    return d;
}

std::vector<qn::Maschera90> FinestraFormazione::gruppi() const {
    std::vector<qn::Maschera90> v;
    for (int i = 0; i < List1->count(); ++i) v.push_back(qn::NumeriDelGruppo(List1->item(i)->text().toStdString()));
    return v;
}

// ------------------------------------------------------------------- opening

void FinestraFormazione::VisualizzaTabella(const QStringList& gruppi, const QString& titolo) {
    List1->clear();
    const int quanti = static_cast<int>(std::min<qsizetype>(gruppi.size(), qn::MassimoGruppiFormazione));
    {
        const QSignalBlocker blocco(List1);
        for (int k = 1; k <= quanti; ++k) {
            auto* voce = new QListWidgetItem(qs(qn::VoceListaGruppo(gruppi[k - 1].toStdString(), k - 1 + membro_.base)));
            if (membro_.listaASpunte) {
                voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
                voce->setCheckState(Qt::Unchecked);
            }
            List1->addItem(voce);
        }
    }
    Command1_Click(1);
    setWindowTitle(titolo);
    // A window of a slot is shown by its opener, in its slot.
    if (membro_.istanzaUnica && !CorniceDi(this)) inserisci();
    dimensiona();
}

void FinestraFormazione::dimensiona() {
    auto* s = CorniceDi(this);
    if (!s) return;
    s->showNormal();
    const Posti& p = PostiDi(membro_.disposizione);
    int larghezza = Command1[5]->x() + Command1[5]->width() + Frame2->x() + px(membro_.aggiuntaLarghezza);
    if (p.larghezzaFinestra > 0) {
        // The opener's size, unless the controls (grown to fit their texts) need more.
        int destra = 0;
        for (QWidget* w : {static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Command1[5])})
            destra = std::max(destra, w->geometry().right());
        larghezza = std::max(px(p.larghezzaFinestra), destra + px(60) + AttornoAllaFinestra(this).width());
    }
    s->setGeometry(0, 0, larghezza, px(p.altezzaFinestra));
    impostaLarghezzaGriglia();
    // Once its first show has fitted the texts, the frame grows to show the whole window, as
    // far as the work area holds it.
}

FinestraFormazione* FinestraFormazione::ApriTabellaUtente(Ospite* principale, const QString& nome,
                                                         const QStringList& gruppi) {
    FinestraFormazione* f = nullptr;
    std::exception_ptr errore;
    const int slot = SlotFinestre::Condivise()->ApriTabella(principale->area(), [&](int) -> QWidget* {
        try {
            f = new FinestraFormazione(principale, qn::MembroTabellaUtente());
            f->prelevaIntervallo();
            f->VisualizzaTabella(gruppi, nome);
            return f;
        } catch (...) {
            // The slot goes back when no window comes.
            errore = std::current_exception();
            delete f;
            f = nullptr;
            return nullptr;
        }
    });
    if (errore) std::rethrow_exception(errore);
    if (slot == 0 || !f) return nullptr;
    f->dimensiona();
    return f;
}

// ------------------------------------------------------------------- commands

void FinestraFormazione::Command1_Click(int indice) {
    if (inCorso_) return;
    switch (indice) {
    case 0: ElaboraSerieSelezionata(); break;
    case 1:
    case 2:
    case 3: {
        const qn::SorteFormazione s = qn::SorteDelPulsante(indice);
        if (std::find(membro_.sorti.begin(), membro_.sorti.end(), s) == membro_.sorti.end()) return;
        if (membro_.gabbia) {
            Combo1->hide();
            MSFlexGrid2->hide();
        }
        RidisegnaTabella(indice);
        elabora(s);
        MSFlexGrid1->show();
        break;
    }
    case 4: ApriGuidaFinestra(this); break;
    case 5: chiudiFinestra(); break;
    case 6:
        if (membro_.gabbia) Gabbie();
        break;
    default: break;
    }
}

void FinestraFormazione::elabora(qn::SorteFormazione sorte) {
    if (inCorso_) return;
    DurataEsecuzione durata(inCorso_, MSFlexGrid1, membro_.fermaTicker ? principale() : nullptr);
    Dati d;
    try {
        d = preparaArchivio();
    } catch (const ErroreEsecuzione& e) {
        MostraMessaggio(this, e.messaggio, QMessageBox::Warning);
        return;
    }
    qn::Avanzamento av;
    const auto tabelle = Motore()(*d.archivio, *d.indice, d.span.inizio, d.span.fine, gruppi(), sorte, av);
    riempimento_ = qn::RiempiTabellaFormazione(tabelle);
    sorte_ = sorte;
    mostraTabella();
}

void FinestraFormazione::Command2_Click() {
    if (const auto c = ScegliColore(this)) {
        colore_ = *c;
        ColoraPulsante(Command2, colore_);
    }
}

void FinestraFormazione::Command3_Click() {
    MSFlexGrid1->setRedraw(false);
    const int64_t soglia = qn::SogliaEvidenzia(text1->text().toStdString());
    evidenza_ = qn::EvidenziaRitardi(riempimento_, List1->count(), soglia, ColoreDaQt(colore_));
    mostraTabella();
    MSFlexGrid1->setRedraw(true);
}

void FinestraFormazione::Command4_Click() {
    if (QWidget* g = principale()->apriFinestra(QStringLiteral("GestioneArchiviPersonali"))) {
        g->raise();
        g->activateWindow();
    }
}

void FinestraFormazione::Combo1_Click() {
    if (Combo1 && Combo1->isEnabled()) Command1_Click(6);
}

void FinestraFormazione::ElaboraSerieSelezionata() {
    if (List1->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Non ci sono serie da elaborare"), QMessageBox::Warning);
        return;
    }
    QListWidgetItem* scelta = nullptr;
    for (int i = 0; i < List1->count() && !scelta; ++i) {
        QListWidgetItem* v = List1->item(i);
        if (membro_.listaASpunte ? v->checkState() == Qt::Checked : v->isSelected()) scelta = v;
    }
    if (!scelta) {
        MostraMessaggio(this, QStringLiteral("Selezionare una Serie dal Listato"), QMessageBox::Warning);
        return;
    }
    // The whole item: the series reads its numbers up to the "S".
    ApriSerie(principale(), scelta->text());
}

// ------------------------------------------------------------------- the table

void FinestraFormazione::RidisegnaTabella(int indice) {
    const Posti& p = PostiDi(membro_.disposizione);
    FlexGrid* g = MSFlexGrid1;
    const int G = List1->count();
    text1->clear();
    g->setRedraw(false);
    const std::optional<qn::SorteFormazione> titolo =
        indice >= 1 && indice <= 3 ? std::optional(qn::SorteDelPulsante(indice)) : std::nullopt;
    CaricaTabella(*g, qn::CelleTabellaFormazione(membro_, G, titolo, p.larghezzaSor));
    g->move(px(p.sinistraGriglia), px(p.altoGriglia));
    g->resize(g->width(), px((qn::RigheTabellaFormazione + 1) * 240 + 300));
    impostaLarghezzaGriglia(true);
    if (membro_.disposizione == qn::DisposizioneFormazione::SottoLaGriglia) disponiCornici();

    sorte_.reset();
    riempimento_ = qn::RiempimentoFormazione{};
    ordine_ = qn::OrdineNaturale();
    evidenza_.assign(std::size_t(G) + 1, {});
}

void FinestraFormazione::mostraTabella() {
    CaricaCelle(*MSFlexGrid1, qn::CelleRuoteFormazione(List1->count(), riempimento_, ordine_, evidenza_),
                qn::RigaTutteFormazione, 0);
}

void FinestraFormazione::MSFlexGrid1_Click(int /*riga*/, int colonna) {
    FlexGrid* g = MSFlexGrid1;
    // The wheel names and the corner are not a sort key.
    if (colonna < 1 || colonna >= g->cols()) return;
    g->setRedraw(false);
    const QString intestazione = g->TextMatrix(qn::RigaIntestazioniFormazione, colonna);
    const bool crescente = qn::ClicOrdinaCrescente(intestazione.toStdString());
    if (!riempimento_.vuoto() && riempimento_.gruppi == List1->count())
        ordine_ = qn::OrdinaRuote(riempimento_, colonna, crescente, ordine_);
    g->setTextMatrix(qn::RigaIntestazioniFormazione, colonna,
                     qs(qn::IntestazioneOrdinata(intestazione.toStdString(), crescente)));
    for (int c = 1; c < g->cols(); ++c)
        if (c != colonna)
            g->setTextMatrix(qn::RigaIntestazioniFormazione, c,
                             qs(qn::IntestazioneNeutra(g->TextMatrix(qn::RigaIntestazioniFormazione, c).toStdString())));
    mostraTabella();
    g->setRedraw(true);
}

// ------------------------------------------------------------------- the cage

void FinestraFormazione::Gabbie() {
    if (inCorso_ || !membro_.gabbia) return;
    Combo1->setEnabled(true);
    bool ok = false;
    const int n = Combo1->currentText().toInt(&ok);
    Profondita = ok && n > 0 ? n : qn::ProfonditaGabbia.front();
    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    const qn::TabellaCelle t = CelleGabbia(nullptr);
    CaricaTabella(*g, t);
    g->move(px(50), px(50));
    int larghezza = 300;
    for (int l : t.larghezze) larghezza += l;
    g->resize(px(larghezza), MSFlexGrid1->height());
    Combo1->move(px(larghezza + 100), px(100));
    ElaboraGabbie();
}

qn::TabellaCelle FinestraFormazione::CelleGabbia(const qn::GabbiaFormazione* c) const {
    // The cage's plain cells take the colours of the window's buttons and captions.
    return qn::CelleGabbia(membro_, List1->count(), Profondita, c, ColoreDaQt(palette().color(QPalette::Button)),
                           ColoreDaQt(palette().color(QPalette::WindowText)));
}

void FinestraFormazione::ElaboraGabbie() {
    if (inCorso_ || !membro_.gabbia) return;
    FlexGrid* g = MSFlexGrid2;
    bool riuscita = false;
    {
        DurataEsecuzione durata(inCorso_, g, membro_.fermaTicker ? principale() : nullptr);
        Dati d;
        try {
            d = preparaArchivio();
        } catch (const ErroreEsecuzione& e) {
            MostraMessaggio(this, e.messaggio, QMessageBox::Warning);
            return;
        }
        const auto c = qn::CalcolaGabbia(*d.archivio, d.span.fine, Profondita, gruppi());
        CaricaTabella(*g, CelleGabbia(&c));
        riuscita = true;
    }
    if (!riuscita) return;
    sorte_.reset();
    MSFlexGrid1->hide();
    g->show();
    Combo1->show();
    Combo1->raise();
}

// ------------------------------------------------------------------- layout

void FinestraFormazione::disponiCornici() {
    // Under the grid: "Opzioni:" and the highlight side by side, the group list and the
    // archive under "Opzioni:" as tall as the highlight and range frames together, the
    // range under the highlight, help and "Chiudi" at the bottom right.
    Frame2->move(Frame2->x(), MSFlexGrid1->y() + MSFlexGrid1->height() + px(50));
    Frame1->move(Frame1->x(), Frame2->y() + Frame2->height());
    Frame3->move(Frame3->x(), Frame1->y());
    Frame4->move(Frame4->x(), Frame2->y());
    Frame1->resize(Frame1->width(), Frame7->height() + Frame4->height());
    Frame3->resize(Frame3->width(), Frame1->height());
    Frame7->move(Frame7->x(), Frame4->y() + Frame4->height());
    Command1[4]->move(Command1[4]->x(), Frame3->y() + Frame3->height() - Command1[4]->height() - px(130));
    Command1[5]->move(Command1[5]->x(), Command1[4]->y());
    List1->resize(List1->width(), std::max(0, Frame1->height() - List1->y() - px(120)));
    allineaCornici();
}

void FinestraFormazione::allineaCornici() {
    // Texts grown to fit may push the range frame right: the highlight frame above it
    // follows, so the right-hand column stays one.
    if (membro_.disposizione != qn::DisposizioneFormazione::SottoLaGriglia) return;
    const int x = std::max(Frame4->x(), Frame7->x());
    Frame4->move(x, Frame4->y());
    Frame7->move(x, Frame7->y());
}

void FinestraFormazione::showEvent(QShowEvent* e) {
    FinestraFiglia::showEvent(e);
    allineaCornici();
    // Back from an icon, the grid takes the width of the window's state again, once the
    // frame stands at its size (a table laid out while minimised left it as wide as its
    // columns).
    if (auto* s = CorniceDi(this); s && !cornice_) {
        cornice_ = s;
        connect(s, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates prima, Qt::WindowStates ora) {
            if ((prima & Qt::WindowMinimized) && !(ora & Qt::WindowMinimized))
                QTimer::singleShot(0, this, [this] { impostaLarghezzaGriglia(); });
        });
    }
}

void FinestraFormazione::impostaLarghezzaGriglia(bool disposizione) {
    auto* s = CorniceDi(this);
    const Posti& p = PostiDi(membro_.disposizione);
    if (s && s->isMinimized()) {
        if (disposizione && p.larghezzaGriglia == 0) {
            int colonne = 0;
            for (int c = 0; c < MSFlexGrid1->cols(); ++c) colonne += MSFlexGrid1->larghezzaData(c);
            MSFlexGrid1->resize(colonne, MSFlexGrid1->height());
        }
        return;
    }
    if (p.larghezzaGriglia > 0) {
        const int l = s && s->isMaximized() ? s->width() - px(p.margineMassimizzata) : px(p.larghezzaGriglia);
        MSFlexGrid1->resize(std::max(l, 0), MSFlexGrid1->height());
        return;
    }
    // The frame's width around the window's own: while the window scrolls in its frame, the
    // frame's scroll bar takes part of the frame.
    const int finestra = width() + (s ? s->width() - s->contentsRect().width() : 0);
    const int sinistra = MSFlexGrid1->x();
    const int l = s && s->isMaximized() ? finestra - sinistra - px(400) : finestra - 2 * sinistra - px(150);
    MSFlexGrid1->resize(std::max(l, 0), MSFlexGrid1->height());
}

void FinestraFormazione::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    impostaLarghezzaGriglia();
}

void FinestraFormazione::keyPressEvent(QKeyEvent* e) {
    // "Chiudi" is the cancel button of the members that say so.
    if (membro_.chiudiConEsc && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Command1[5]->click();
        return;
    }
    FinestraFiglia::keyPressEvent(e);
}

bool FinestraFormazione::eventFilter(QObject* o, QEvent* e) {
    // A click in the threshold box empties it.
    if (o == text1 && e->type() == QEvent::MouseButtonPress) text1->clear();
    // A key in the group list: the current group it moves to is the user's choice.
    if (o == List1 && e->type() == QEvent::KeyPress && !tastieraLista_) {
        tastieraLista_ = true;
        QTimer::singleShot(0, this, [this] { tastieraLista_ = false; });
    }
    return FinestraFiglia::eventFilter(o, e);
}

// ------------------------------------------------------------------- menu

}  // namespace qnui
