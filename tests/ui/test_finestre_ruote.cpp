// The wheel statistics windows on a real program folder: each one computes over the
// search range, shows what its engine gives for that range, keeps its grid when a run
// is stopped, holds its commands while a run goes on and owns its menu item while open.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "Scorrimenti.h"
#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/services/StampaFinestra.h"
#include "ui/series/Ricerca2.h"
#include "ui/stats/CapogiocoCon.h"
#include "ui/stats/Form2.h"
#include "ui/stats/Ripetizioni.h"
#include "ui/stats/RitardoSincroni.h"
#include "ui/stats/StatisticaElementi.h"
#include "ui/stats/Valenza.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// Lets the running job end and its result reach the window.
bool AttendiLavoro(int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (Lavoro::Condiviso()->inCorso() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return !Lavoro::Condiviso()->inCorso();
}

// Every cell's text and colours: what "the grid as it was" means.
std::vector<std::string> Fotografia(const FlexGrid* g) {
    std::vector<std::string> celle;
    celle.push_back(std::to_string(g->rows()) + "x" + std::to_string(g->cols()));
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c)
            celle.push_back(std::to_string(r) + "," + std::to_string(c) + ": " +
                            (g->TextMatrix(r, c) + "|" + g->cellBackColor(r, c).name() + "|" +
                             g->cellForeColor(r, c).name())
                                .toStdString());
    return celle;
}

// Names the first cell that differs.
::testing::AssertionResult Uguali(const std::vector<std::string>& prima, const std::vector<std::string>& dopo) {
    for (std::size_t i = 0; i < std::min(prima.size(), dopo.size()); ++i)
        if (prima[i] != dopo[i]) return ::testing::AssertionFailure() << "era " << prima[i] << ", ora " << dopo[i];
    if (prima.size() != dopo.size()) return ::testing::AssertionFailure() << "celle " << prima.size() << " -> " << dopo.size();
    return ::testing::AssertionSuccess();
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What the capogioco window shows lies side by side, nothing over anything else: the range
// and options frames and the buttons below them, the result grid, the formation frame and
// the pairs grid, however wide a text made the frames.
::testing::AssertionResult NienteSovrapposto(const CapogiocoCon* w) {
    std::vector<QWidget*> parti{w->Frame5, w->Frame1, w->Frame2, w->MSFlexGrid2, w->MSFlexGrid3};
    for (QPushButton* b : w->Command1) parti.push_back(b);
    const auto descrivi = [](const QWidget* x) {
        QString testo;
        if (auto* f = qobject_cast<const QGroupBox*>(x)) testo = f->title();
        if (auto* b = qobject_cast<const QPushButton*>(x)) testo = b->text();
        return QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
            .arg(QString::fromLatin1(x->metaObject()->className()), testo)
            .arg(x->x()).arg(x->y()).arg(x->width()).arg(x->height())
            .toStdString();
    };
    for (std::size_t i = 0; i < parti.size(); ++i)
        for (std::size_t j = i + 1; j < parti.size(); ++j) {
            const QWidget* a = parti[i];
            const QWidget* b = parti[j];
            if (a->isVisible() && b->isVisible() && a->geometry().intersects(b->geometry()))
                return ::testing::AssertionFailure() << descrivi(a) << " sotto " << descrivi(b);
        }
    return ::testing::AssertionSuccess();
}

// What the user does: a click on a control or on a cell, a double click on a cell, a
// choice in a list, a check box set as wanted.
void Premi(QWidget* b) { ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->objectName().toStdString(); }
void Cella(FlexGrid* g, int riga, int colonna) { ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna; }
void DoppioClic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::DoppioClicCella(g, riga, colonna)) << riga << "," << colonna;
}
void Scegli(QComboBox* lista, const QString& voce) { ASSERT_TRUE(qntestui::ScegliComeUtente(lista, voce)) << voce.toStdString(); }
void Imposta(QAbstractButton* casella, bool spuntata) {
    if (casella->isChecked() != spuntata) Premi(casella);
    ASSERT_EQ(casella->isChecked(), spuntata);
}

// One formations slot: the name and the series texts, each a 16-bit length and its bytes.
QByteArray Slot(const std::string& nome, const std::vector<std::string>& serie) {
    QByteArray b;
    auto testo = [&](const std::string& t) {
        b.append(char(t.size() & 0xff));
        b.append(char((t.size() >> 8) & 0xff));
        b.append(t.data(), static_cast<qsizetype>(t.size()));
    };
    testo(nome);
    for (std::size_t i = 0; i < 300; ++i) testo(i < serie.size() ? serie[i] : std::string());
    b.append(QByteArray(1204 - b.size(), '\0'));
    return b;
}

void ScriviFile(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
}

// The real program folder, converted once for every test here.
class FinestreRuote : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cartella_ = new QTemporaryDir;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella_->path()));
    }
    static void TearDownTestSuite() {
        delete cartella_;
        cartella_ = nullptr;
    }

    void SetUp() override { Avvia(cartella_->path()); }

    void Avvia(const QString& percorso) {
        f_.reset();
        f_ = CreaFinestraProgramma(percorso);
        ASSERT_TRUE(f_->MDIForm_Load());
        f_->show();
        // A desktop screen: every window lies whole in the frame.
        f_->setWindowState(Qt::WindowNoState);
        f_->resize(1600, 1000);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        AttendiLavoro();
        if (f_) f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        f_.reset();
    }

    // Moves the search range as the user would.
    void Intervallo(int inizio, int fine) {
        f_->pannelloRicerca()->impostaFine(fine);
        f_->pannelloRicerca()->impostaInizio(inizio);
        QCoreApplication::processEvents();
        ASSERT_EQ(f_->sessione().inizio(), inizio);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }

    const qn::Istantanea& archivio() const { return *f_->sessione().archivio(); }
    int inizio() const { return f_->sessione().inizio(); }
    int fine() const { return f_->sessione().fine(); }

    static QTemporaryDir* cartella_;
    std::unique_ptr<FinestraProgramma> f_;
    qntestui::RispondiMessaggi risposte_;
};

QTemporaryDir* FinestreRuote::cartella_ = nullptr;

}  // namespace

// Each window owns its menu item: disabled while open, enabled again once closed; a
// second opening shows the same window.
TEST_F(FinestreRuote, VoceDiMenuDisabilitataMentreAperta) {
    struct Caso {
        const char* voce;
        std::function<QWidget*(FinestraProgramma*)> apri;
    };
    const Caso casi[] = {
        {"mnuTutti", [](FinestraProgramma* p) -> QWidget* { return ApriForm2(p); }},
        {"mnuRipetizioni", [](FinestraProgramma* p) -> QWidget* { return ApriRipetizioni(p); }},
        {"mnuRitardoSincroni", [](FinestraProgramma* p) -> QWidget* { return ApriRitardoSincroni(p); }},
        {"mnuValenza", [](FinestraProgramma* p) -> QWidget* { return ApriValenza(p); }},
        {"mnuCapoConFormazioni", [](FinestraProgramma* p) -> QWidget* { return ApriCapogiocoCon(p); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.voce);
        const QString nome = QString::fromLatin1(caso.voce);
        QWidget* aperta = nullptr;
        FinestraProgramma* p = f_.get();
        f_->menuPrincipale()->abilita(nome, [&aperta, p, &caso] { aperta = caso.apri(p); });
        QAction* voce = f_->menuPrincipale()->azione(nome);
        ASSERT_NE(voce, nullptr);
        ASSERT_TRUE(voce->isEnabled());

        ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce));
        ASSERT_NE(aperta, nullptr);
        EXPECT_FALSE(voce->isEnabled());
        ASSERT_TRUE(AttendiLavoro());
        EXPECT_EQ(caso.apri(p), aperta);
        EXPECT_EQ(f_->area()->subWindowList().size(), 1);
        EXPECT_FALSE(voce->isEnabled());

        f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
        EXPECT_TRUE(voce->isEnabled());
    }
}

// The board shows the engine's figures for the range; a range change moves only the
// labels until "Aggiorna"; the column sort follows its markers; a stopped run leaves the
// sorted grid alone.
TEST_F(FinestreRuote, TabelloneEstratti) {
    qn::Avanzamento av;
    Intervallo(fine() - 300, fine());
    Form2* w = ApriForm2(f_.get());
    EXPECT_EQ(w->objectName(), QStringLiteral("Form2"));
    EXPECT_FALSE(w->Command1[0]->isEnabled());  // the first run is on
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 92);
    ASSERT_EQ(g->cols(), 34);

    auto controlla = [&](const qn::RisultatoTabellone& atteso) {
        for (int n = 1; n <= 90; ++n)
            for (int ruota = 1; ruota <= 11; ++ruota) {
                const qn::ValoriTabellone& v = atteso(n, ruota);
                ASSERT_EQ(g->TextMatrix(n + 1, 0).toInt(), n);
                ASSERT_EQ(g->TextMatrix(n + 1, 3 * ruota - 2), QString::number(v.ritardo)) << n << " " << ruota;
                ASSERT_EQ(g->TextMatrix(n + 1, 3 * ruota - 1), QString::number(v.storico)) << n << " " << ruota;
                ASSERT_EQ(g->TextMatrix(n + 1, 3 * ruota), QString::number(v.sortite)) << n << " " << ruota;
            }
    };
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Bari"));
    EXPECT_EQ(g->TextMatrix(0, 33), QStringLiteral("Tutte"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Es="));
    EXPECT_EQ(g->TextMatrix(1, 32), QStringLiteral("St="));
    controlla(qn::CalcolaTabelloneEstratti(archivio(), inizio(), fine(), av));

    // A new range: labels at once, figures only after "Aggiorna".
    const auto prima = Fotografia(g);
    Intervallo(fine() - 40, fine());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 41"));
    EXPECT_EQ(w->Label1->text(), f_->pannelloRicerca()->testoInizio());
    EXPECT_TRUE(Uguali(prima, Fotografia(g)));
    Premi(w->Command1[0]);
    ASSERT_TRUE(AttendiLavoro());
    controlla(qn::CalcolaTabelloneEstratti(archivio(), inizio(), fine(), av));

    // Sort by Bari's current delay: up, then down; another column resets the marker.
    auto colonna = [&](int c) {
        std::vector<int> v;
        for (int r = 2; r < 92; ++r) v.push_back(g->TextMatrix(r, c).toInt());
        return v;
    };
    const auto tabellone = qn::CalcolaTabelloneEstratti(archivio(), inizio(), fine(), av);
    Cella(w->MSFlexGrid1, 1, 1);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ri«"));
    auto su = colonna(1);
    EXPECT_TRUE(std::is_sorted(su.begin(), su.end()));
    Cella(w->MSFlexGrid1, 5, 1);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ri»"));
    auto giu = colonna(1);
    EXPECT_TRUE(std::is_sorted(giu.rbegin(), giu.rend()));
    Cella(w->MSFlexGrid1, 1, 33);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ri="));
    EXPECT_EQ(g->TextMatrix(1, 33), QStringLiteral("So«"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Es="));
    // Rows moved whole: every number still stands beside its own figures.
    for (int r = 2; r < 92; ++r) {
        const int n = g->TextMatrix(r, 0).toInt();
        ASSERT_EQ(g->TextMatrix(r, 1), QString::number(tabellone(n, 1).ritardo));
        ASSERT_EQ(g->TextMatrix(r, 33), QString::number(tabellone(n, 11).sortite));
    }

    // A run stopped before its end changes nothing.
    const auto ordinato = Fotografia(g);
    Intervallo(fine() - 500, fine());
    Premi(w->Command1[0]);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_FALSE(w->MSFlexGrid1->isEnabled());
    Lavoro::Condiviso()->ferma();  // its progress window has no "Stop": the program stops it (closing windows)
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Uguali(ordinato, Fotografia(g)));
    EXPECT_TRUE(w->Command1[0]->isEnabled());

    // "Aggiorna" brings the number order and the "=" markers back.
    Premi(w->Command1[0]);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(g->TextMatrix(1, 33), QStringLiteral("So="));
    controlla(qn::CalcolaTabelloneEstratti(archivio(), inizio(), fine(), av));
}

// The board's printout over the whole archive: every data row of the grid prints on lines
// of its own holding the texts of all its cells, left to right (a block of columns that
// goes to a further page starts again with the number), even where equal figures of a
// column stand merged into one cell on screen.
TEST_F(FinestreRuote, TabelloneStampaOgniCellaSullaSuaRiga) {
    Intervallo(1, fine());
    Form2* w = ApriForm2(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 92);
    // The screen merges equal neighbours of a column: the printout must not.
    int unite = 0;
    for (const CellaUnita& u : CelleUnite(*g)) unite += u.riga >= 2 && u.righe > 1 ? 1 : 0;
    ASSERT_GT(unite, 0);

    auto* reg = new StampanteRegistrata;
    Stampante st{std::unique_ptr<SuperficieStampa>(reg)};
    f_->area()->setActiveSubWindow(CorniceDi(w));
    StampaFinestraAttiva(f_.get(), st);
    ASSERT_EQ(reg->di(StampanteRegistrata::Tipo::FineDocumento).size(), 1u);

    // The texts of each printed line (a height of a page), left to right, bars left out.
    std::map<std::pair<int, double>, std::map<double, QString>> linee;
    for (const auto& op : reg->di(StampanteRegistrata::Tipo::Testo))
        if (op.testo != QLatin1String("|")) linee[{op.pagina, op.y1}][op.x1] = op.testo;
    // A row's lines start with its number in the column of the numbers, at x 250.
    QStringList mancanti;
    for (int r = 2; r < g->rows(); ++r) {
        QStringList attesa, stampata;
        for (int c = 0; c < g->cols(); ++c) attesa << g->TextMatrix(r, c);
        for (const auto& [dove, testi] : linee) {
            if (testi.empty() || std::abs(testi.begin()->first - 250) > 0.5 || testi.begin()->second != attesa[0])
                continue;
            for (auto t = stampata.isEmpty() ? testi.begin() : std::next(testi.begin()); t != testi.end(); ++t)
                stampata << t->second;
        }
        if (stampata != attesa)
            mancanti << QStringLiteral("riga %1: %2\n  stampata: %3")
                            .arg(r)
                            .arg(attesa.join(QLatin1Char(' ')), stampata.join(QLatin1Char(' ')));
    }
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.size() << " righe non stampate per intero:\n"
                                    << mancanti.mid(0, 3).join(QLatin1Char('\n')).toStdString();
}

// Repetitions: both options against the engine, the sort markers, and a stopped run
// after a sort that leaves every figure beside its own wheel.
TEST_F(FinestreRuote, Ripetizioni) {
    qn::Avanzamento av;
    Intervallo(fine() - 400, fine());
    Ripetizioni* w = ApriRipetizioni(f_.get());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ripetizioni "));
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Option1[1]->isEnabled());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(w->Command1->isEnabled());
    FlexGrid* g = w->MSFlexGrid1;

    const char* ruote[] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                           "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
    auto controlla = [&](qn::TipoRipetizione tipo, const QColor& colore) {
        const auto atteso = qn::CalcolaRipetizioni(archivio(), inizio(), fine(), tipo, av);
        for (int r = 2; r < 12; ++r) {
            const auto& v = atteso.ruote[static_cast<std::size_t>(r - 2)];
            EXPECT_EQ(g->TextMatrix(r, 0), QString::fromLatin1(ruote[r - 2]));
            EXPECT_EQ(g->TextMatrix(r, 1), QString::number(v.ritardo)) << r;
            EXPECT_EQ(g->TextMatrix(r, 2), QString::number(v.storico)) << r;
            EXPECT_EQ(g->TextMatrix(r, 3), QString::number(v.sortite)) << r;
            EXPECT_EQ(g->cellBackColor(r, 2), v.evidenziato() ? QColor(0, 255, 255) : QColor(224, 224, 224)) << r;
            EXPECT_EQ(g->cellForeColor(r, 1), colore);
        }
    };
    controlla(qn::TipoRipetizione::Estratto, QColor(0, 0, 255));
    EXPECT_TRUE(w->Option1[0]->font().bold());
    for (QRadioButton* o : w->Option1) EXPECT_GE(o->width(), MisuraPerTesto(o).width()) << o->text().toStdString();

    Premi(w->Option1[1]);  // choosing the option runs it
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(w->Option1[1]->font().bold());
    EXPECT_FALSE(w->Option1[0]->font().bold());
    controlla(qn::TipoRipetizione::Ambo, QColor(128, 0, 0));
    // The chosen option's text, bold, shows whole.
    for (QRadioButton* o : w->Option1) EXPECT_GE(o->width(), MisuraPerTesto(o).width()) << o->text().toStdString();

    // The wheel column's heading is a blank after a run: its first click marks it "»" (the
    // names all weigh alike, so the wheels keep their order), the next one "«".
    Cella(w->MSFlexGrid1, 2, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("»"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("Storico ="));
    for (int r = 2; r < 12; ++r) EXPECT_EQ(g->TextMatrix(r, 0), QString::fromLatin1(ruote[r - 2]));
    Cella(w->MSFlexGrid1, 5, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("«"));

    // Three clicks on "Sortite": up, down, up; the other columns show "=".
    Cella(w->MSFlexGrid1, 1, 3);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite «"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Ritardo ="));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("="));
    Cella(w->MSFlexGrid1, 3, 3);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite »"));
    std::vector<int> sortite;
    for (int r = 2; r < 12; ++r) sortite.push_back(g->TextMatrix(r, 3).toInt());
    EXPECT_TRUE(std::is_sorted(sortite.rbegin(), sortite.rend()));
    Cella(w->MSFlexGrid1, 0, 3);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite «"));

    // Stopped: the sorted grid stays, names and figures together.
    const auto ordinato = Fotografia(g);
    Premi(w->Option1[0]);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Option1[0]->isEnabled());
    ASSERT_TRUE(qntestui::FermaComeUtente());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Uguali(ordinato, Fotografia(g)));

    // A full run lays the wheels out in order again.
    Premi(w->Command1);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Sortite ="));
    controlla(qn::TipoRipetizione::Estratto, QColor(0, 0, 255));
}

// Synchronous delays against the engine, the marquees still while it runs, and a stop
// that keeps the previous figures.
TEST_F(FinestreRuote, RitardoSincroni) {
    qn::Avanzamento av;
    Intervallo(fine() - 200, fine());
    ASSERT_TRUE(f_->testoAiutoInMovimento());  // the help line is on in the settings
    RitardoSincroni* w = ApriRitardoSincroni(f_.get());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(f_->testoAiutoInMovimento());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(f_->testoAiutoInMovimento());
    EXPECT_TRUE(w->Command1->isEnabled());
    FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->rows(), 23);
    ASSERT_EQ(g->cols(), 21);
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("Livello 2"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("Qt/S"));
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("Bari"));
    EXPECT_EQ(g->TextMatrix(22, 0), QStringLiteral("Venezia"));

    auto controlla = [&](const qn::RisultatoSincroni& atteso) {
        for (int ruota = 1; ruota <= 10; ++ruota)
            for (int k = 1; k <= 5; ++k) {
                const auto& c = atteso.cella(ruota, k);
                const int r = 2 * ruota + 1;
                const int c0 = 4 * k - 3;
                EXPECT_EQ(g->TextMatrix(r, c0), c.ritardo ? QString::number(*c.ritardo) : QString()) << ruota << k;
                EXPECT_EQ(g->TextMatrix(r, c0 + 1), QString::number(c.storico)) << ruota << k;
                EXPECT_EQ(g->TextMatrix(r, c0 + 2), QString::number(c.quantita)) << ruota << k;
                EXPECT_EQ(g->TextMatrix(r, c0 + 3), QString::number(c.quantitaStorica)) << ruota << k;
                for (int cc = c0; cc < c0 + 4; ++cc) EXPECT_EQ(g->TextMatrix(r + 1, cc), Q(c.testoNumeri()));
            }
    };
    const auto atteso = qn::CalcolaSincroni(archivio(), inizio(), fine(), av);
    controlla(atteso);
    // Level 5 of a wheel drawn in the last draw holds at least that draw.
    EXPECT_GE(g->TextMatrix(3, 19).toInt(), 1);
    EXPECT_FALSE(g->TextMatrix(4, 17).isEmpty());

    const auto prima = Fotografia(g);
    Intervallo(fine() - 20, fine());
    Premi(w->Command1);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    ASSERT_TRUE(qntestui::FermaComeUtente());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Uguali(prima, Fotografia(g)));
    EXPECT_TRUE(f_->testoAiutoInMovimento());

    Premi(w->Command1);
    ASSERT_TRUE(AttendiLavoro());
    controlla(qn::CalcolaSincroni(archivio(), inizio(), fine(), av));
}

// The runs that start the main window's moving texts again at their end, whatever state the
// user had left them in: the synchronous delays switch on all three (after a stopped run as
// well), the capogioco runs and "Cronologia" the ticker.
TEST_F(FinestreRuote, FineDelleCorseRiaccendeGliScorrimenti) {
    using qntestui::Scorrimenti;
    using qntestui::StatoScorrimenti;
    // The help line switched off is written to the folder: this test has one of its own.
    QTemporaryDir propria;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(propria.path()));
    ScriviFile(propria.path() + QStringLiteral("/Impostazioni/Formazioni"), Slot("Alfa", {" 5 12 30", " 1 2 3 4"}));
    Avvia(propria.path());
    Intervallo(fine() - 200, fine());
    const StatoScorrimenti tutti{true, true, true};

    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_, true));
    RitardoSincroni* s = ApriRitardoSincroni(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(Scorrimenti(*f_), tutti) << "all'apertura";
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_, true));
    Premi(s->Command1);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(Scorrimenti(*f_), tutti) << "Aggiorna";
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_, true));
    Intervallo(fine() - 20, fine());
    Premi(s->Command1);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    ASSERT_TRUE(qntestui::FermaComeUtente());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(Scorrimenti(*f_), tutti) << "Aggiorna fermato";
    f_->area()->closeAllSubWindows();

    CapogiocoCon* c = ApriCapogiocoCon(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_EQ(c->List1->count(), 2);
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_));
    Premi(c->Command1[0]);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Scorrimenti(*f_).ticker) << "Elabora Ritardo";
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_));
    Cella(c->MSFlexGrid2, 5, 1);
    ASSERT_TRUE(c->List1->item(0)->isSelected());
    Premi(c->Command1[3]);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Scorrimenti(*f_).ticker) << "Ambi Singoli";
    f_->area()->closeAllSubWindows();

    StatisticaElementi* e = ApriStatisticaElementi(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    Cella(e->MSFlexGrid1, 5, 2);
    Premi(e->Command1[2]);
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_TRUE(e->Frame1[0]->isVisible());
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_));
    Premi(e->Command4[3]);
    EXPECT_TRUE(Scorrimenti(*f_).ticker) << "Cronologia";
}

// Isochronous numbers and pairs against the engines, the highlights, the delay sort and
// a stop that keeps the grid.
TEST_F(FinestreRuote, Valenza) {
    qn::Avanzamento av;
    Intervallo(fine() - 600, fine());
    Valenza* w = ApriValenza(f_.get());
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_FALSE(w->Combo1->isEnabled());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->cols(), 52);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Rit.>>"));
    EXPECT_EQ(g->TextMatrix(0, 6), QStringLiteral("Cagliari"));
    EXPECT_EQ(g->TextMatrix(0, 51), QStringLiteral("Somma"));

    auto controlla = [&](const qn::RisultatoIsocroni& atteso) {
        ASSERT_EQ(g->rows(), 1 + static_cast<int>(atteso.righe.size()));
        EXPECT_EQ(w->Frame2->title(), Q(atteso.titolo));
        for (std::size_t i = 0; i < atteso.righe.size(); ++i) {
            const auto& riga = atteso.righe[i];
            const int r = static_cast<int>(i) + 1;
            ASSERT_EQ(g->TextMatrix(r, 0), QString::number(riga.ritardo));
            for (int c = 1; c <= 50; ++c) {
                const int x = riga.numeri[static_cast<std::size_t>(c - 1)];
                ASSERT_EQ(g->TextMatrix(r, c), x ? QString::number(x) : QString()) << r << " " << c;
            }
            ASSERT_EQ(g->TextMatrix(r, 51), QString::number(riga.conta));
        }
    };
    const auto estratti = qn::IsocroniEstratti(archivio(), inizio(), fine(), av);
    ASSERT_FALSE(estratti.righe.empty());
    controlla(estratti);
    // Three wheels or more: blue with white text.
    for (std::size_t i = 0; i < estratti.righe.size(); ++i)
        for (int c = 1; c <= 50; ++c)
            if (estratti.righe[i].valenzaAlta.test(static_cast<std::size_t>(c - 1))) {
                EXPECT_EQ(g->cellBackColor(static_cast<int>(i) + 1, c), QColor(0, 0, 255));
            }

    // The other two elaborations, chosen by their option.
    Premi(w->Option1[2]);
    ASSERT_TRUE(AttendiLavoro());
    controlla(qn::IsocroniAmbi(archivio(), inizio(), fine(), av));
    Premi(w->Option1[1]);
    ASSERT_TRUE(AttendiLavoro());
    controlla(qn::IsocroniAmbiPerEstratto(archivio(), inizio(), fine(), av));

    // A chosen number turns grey wherever it stands.
    Premi(w->Option1[0]);
    ASSERT_TRUE(AttendiLavoro());
    int numero = 0;
    for (uint8_t x : estratti.righe.front().numeri)
        if (x) numero = x;
    ASSERT_GT(numero, 0);
    Scegli(w->Combo1, w->Combo1->itemText(numero));
    ASSERT_TRUE(AttendiLavoro());
    int grigie = 0;
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 1; c <= 50; ++c)
            if (g->TextMatrix(r, c) == QString::number(numero)) {
                EXPECT_EQ(g->cellBackColor(r, c), QColor(128, 128, 128));
                ++grigie;
            }
    EXPECT_GE(grigie, 2);

    // Delay sort: the first click puts the longest delay on top.
    Cella(w->MSFlexGrid1, 0, 0);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Rit.<<"));
    EXPECT_EQ(g->TextMatrix(1, 0), QString::number(estratti.righe.back().ritardo));
    Cella(w->MSFlexGrid1, 3, 0);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Rit.>>"));
    EXPECT_EQ(g->TextMatrix(1, 0), QString::number(estratti.righe.front().ritardo));
    Cella(w->MSFlexGrid1, 1, 5);  // other columns do not sort
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Rit.>>"));

    // A double-click on a filled cell of a data row opens a series window on its text, taken
    // as a one-number series: a number of the wheel columns, or the count of "Somma". The
    // delay column, the heading row and an empty cell open nothing. Once the series window
    // closes, the help line shows this window's description again.
    const QString descrizione = f_->testoAiuto();
    ASSERT_TRUE(descrizione.startsWith(QString(30, QLatin1Char(' ')) + QStringLiteral("Per isocrono a valenza multipla")));
    QStringList offerte;
    QObject::connect(w, &Valenza::serieRichiesta, [&](const QString& s) { offerte << s; });
    int vuota = 0;
    for (int c = 1; c <= 50 && !vuota; ++c)
        if (g->TextMatrix(1, c).isEmpty()) vuota = c;
    ASSERT_GT(vuota, 0);
    DoppioClic(w->MSFlexGrid1, 1, vuota);
    DoppioClic(w->MSFlexGrid1, 1, 0);
    DoppioClic(w->MSFlexGrid1, 0, 3);
    EXPECT_TRUE(offerte.isEmpty());
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    int piena = 0;
    for (int c = 1; c <= 50 && !piena; ++c)
        if (!g->TextMatrix(1, c).isEmpty()) piena = c;
    ASSERT_GT(piena, 0);
    for (const int colonna : {piena, 51}) {
        SCOPED_TRACE(colonna);
        const QString testo = g->TextMatrix(1, colonna);
        ASSERT_FALSE(testo.isEmpty());
        offerte.clear();
        DoppioClic(w->MSFlexGrid1, 1, colonna);
        ASSERT_EQ(offerte, QStringList{testo});
        EXPECT_EQ(f_->sessione().serieCorrente(), testo);
        ASSERT_TRUE(AttendiLavoro());
        auto* serieAperta = qobject_cast<Ricerca2*>(FinestraDi(f_->area()->activeSubWindow()));
        ASSERT_NE(serieAperta, nullptr);
        EXPECT_EQ(serieAperta->NumeriSerie(), std::vector<int>{testo.toInt()});
        qnui::CorniceDi(serieAperta)->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FinestraDi(f_->area()->activeSubWindow()), w);
        EXPECT_EQ(f_->testoAiuto().left(60).toStdString(), descrizione.left(60).toStdString());
    }

    // Stopped: nothing changes, sort and highlights included.
    Cella(w->MSFlexGrid1, 0, 0);
    const auto prima = Fotografia(g);
    Intervallo(fine() - 50, fine());
    Imposta(w->Check1, true);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    EXPECT_FALSE(w->Option1[1]->isEnabled());
    Lavoro::Condiviso()->ferma();  // its progress window has no "Stop": the program stops it (closing windows)
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Uguali(prima, Fotografia(g)));
}

// Maximised as it opens; restored, it comes back 15100 twips wide at the top left corner of
// the work area, the grid cut to the part in sight with scroll bars of its own and no bar on
// the frame; maximised again it fills the work area, and restored again it comes back there.
TEST_F(FinestreRuote, ValenzaRipristinata) {
    Intervallo(fine() - 100, fine());
    Valenza* w = ApriValenza(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    QMdiSubWindow* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isMaximized());
    auto* contenitore = qobject_cast<QAbstractScrollArea*>(s->widget());
    ASSERT_NE(contenitore, nullptr);
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        s->showNormal();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->pos(), QPoint(0, 0));
        EXPECT_EQ(s->width(), px(15100));
        EXPECT_LE(s->height(), f_->area()->viewport()->height());
        EXPECT_FALSE(contenitore->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(contenitore->verticalScrollBar()->isVisible());
        FlexGrid* g = w->MSFlexGrid1;
        const QRect griglia(g->mapTo(contenitore->viewport(), QPoint(0, 0)), g->size());
        EXPECT_TRUE(contenitore->viewport()->rect().contains(griglia)) << griglia.x() << "," << griglia.y() << " "
                                                                      << griglia.width() << "x" << griglia.height();
        EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
        s->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->geometry(), f_->area()->viewport()->rect());
    }
}

// The maximised window spreads its columns: the grid is 2000 twips narrower than the window,
// every column a 54th of it, to the nearest pixel with a half going to the even neighbour;
// the delay and count columns 400 twips wider; the grid then 800 twips wider, its panel 500
// more.
TEST_F(FinestreRuote, ValenzaLarghezzaColonne) {
    Intervallo(fine() - 100, fine());
    Valenza* w = ApriValenza(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_TRUE(CorniceDi(w)->isMaximized());
    FlexGrid* g = w->MSFlexGrid1;
    struct Caso {
        int griglia;  // the window's width less 2000 twips, in pixels
        int colonna;
    };
    const Caso casi[] = {{54 * 28 + 27, 28}, {54 * 29 + 27, 30}, {54 * 28 + 4, 28}, {54 * 28 + 28, 29}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.griglia);
        // The main window narrowed until the maximised window has the width sought.
        for (int volta = 0; volta < 4 && w->width() != c.griglia + px(2000); ++volta) {
            f_->resize(f_->width() - (w->width() - c.griglia - px(2000)), f_->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(w->width(), c.griglia + px(2000));
        EXPECT_EQ(g->colWidth(1), c.colonna);
        EXPECT_EQ(g->colWidth(50), c.colonna);
        EXPECT_EQ(g->colWidth(0), std::max(g->larghezzaTesto(0, 0), c.colonna + px(400)));
        EXPECT_EQ(g->width(), c.griglia + px(800));
        EXPECT_EQ(w->Frame2->width(), g->width() + px(500));
    }
}

// Capogioco with a user formation: the formations file is read as it stands, the
// grid shows the engine's figures for both views, the pair development and the
// hand-over follow the selected series, a stop keeps the grid.
TEST_F(FinestreRuote, CapogiocoCon) {
    qn::Avanzamento av;
    const QString percorso = cartella_->path() + QStringLiteral("/Impostazioni/Formazioni");
    ScriviFile(percorso, Slot("Alfa", {" 5 12 30", "", " 1 2 3 4"}) + Slot("Beta", {" 7 8"}) +
                             Slot("Alfa", {" 40 41 42"}));
    Intervallo(fine() - 300, fine());

    CapogiocoCon* w = ApriCapogiocoCon(f_.get());
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_FALSE(w->Combo3->isEnabled());
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    ASSERT_EQ(w->Combo3->count(), 3);
    EXPECT_EQ(w->Combo3->itemText(1), QStringLiteral("Beta"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("1"));
    // Both "Alfa" slots, numbered on; the empty series adds nothing.
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral(" 5 12 30    S.1"));
    EXPECT_EQ(w->List1->item(2)->text(), QStringLiteral(" 40 41 42    S.3"));

    std::vector<std::string> voci;
    for (int i = 0; i < w->List1->count(); ++i) voci.push_back(w->List1->item(i)->text().toStdString());
    FlexGrid* g = w->MSFlexGrid2;
    auto controlla = [&](const qn::OpzioniCapogioco& o) {
        const auto atteso = qn::ElaboraCapogioco(archivio(), inizio(), fine(), voci, o, av);
        ASSERT_EQ(g->rows(), 15);
        ASSERT_EQ(g->cols(), atteso.colonne());
        EXPECT_TRUE(g->isVisible());
        for (int r = 0; r < 15; ++r)
            for (int c = 0; c < atteso.colonne(); ++c) {
                ASSERT_EQ(g->TextMatrix(r, c), Q(atteso.testo(r, c))) << r << " " << c;
                if (atteso.evidenziata(r, c)) {
                    EXPECT_EQ(g->cellBackColor(r, c), QColor(0, 255, 255));
                }
            }
    };
    qn::OpzioniCapogioco o;
    o.capogioco = 1;
    o.nomeFormazione = "Alfa";
    controlla(o);
    EXPECT_TRUE(NienteSovrapposto(w));
    // The formation frame's top level with the middle of the help button, under a grid whose
    // rows are no higher than their text needs.
    EXPECT_EQ(w->Frame2->y(), w->Command1[2]->y() + w->Command1[2]->height() / 2);
    // Short series need no room beyond the layout's: the window opens at its width, the
    // formation frame and the result grid at theirs.
    EXPECT_EQ(w->width(), px(14000));
    EXPECT_EQ(w->Frame2->width(), px(6135));
    EXPECT_EQ(g->width(), px(6135));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("Alfa con Capogioco 1"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("Min"));

    // Capogioco 12, whole formation, historic view: only after "Elabora Ritardo".
    Scegli(w->Combo1, w->Combo1->itemText(11));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("12"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Alfa con Capogioco 1"));
    Premi(w->Option1[1]);
    Imposta(w->storici, true);
    Premi(w->Command1[0]);
    ASSERT_TRUE(AttendiLavoro());
    o.capogioco = 12;
    o.opzione = qn::OpzioneCapogioco::InteraFormazione;
    o.storico = true;
    controlla(o);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Ritardo Storico Ambo con Intera Formazione"));

    // A click always leaves the clicked series selected, a click with Ctrl as well.
    for (const Qt::KeyboardModifier tasto : {Qt::NoModifier, Qt::ControlModifier, Qt::ControlModifier}) {
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, tasto, w->List1->visualItemRect(w->List1->item(1)).center());
        EXPECT_EQ(w->List1->selectedItems(), QList<QListWidgetItem*>{w->List1->item(1)}) << int(tasto);
    }

    // "Ambi Singoli" and "Elabora Serie" want a selected series: none is, once the list is
    // loaded anew.
    Premi(w->Command1[5]);
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_EQ(w->List1->count(), 3);
    ASSERT_TRUE(w->List1->selectedItems().isEmpty());
    risposte_.testi.clear();
    Premi(w->Command1[3]);
    Premi(w->Command1[4]);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_.testi, QStringList({QStringLiteral("Selezionare Serie dalla Formazione"),
                                            QStringLiteral("Selezionare Serie dalla Formazione")}));

    // A click in the column of series 1 selects it; its ambi with capogioco 12.
    Cella(w->MSFlexGrid2, 5, 1);
    ASSERT_TRUE(w->List1->item(0)->isSelected());
    EXPECT_FALSE(w->List1->item(2)->isSelected());
    Cella(w->MSFlexGrid2, 5, g->cols() - 1);  // the "Min" column selects nothing
    EXPECT_TRUE(w->List1->item(0)->isSelected());
    Premi(w->Option1[0]);
    Premi(w->Command1[3]);
    ASSERT_TRUE(AttendiLavoro());
    const auto ambi = qn::SviluppaAmbiCapogioco(archivio(), inizio(), fine(), voci[0], 12,
                                                qn::OpzioneCapogioco::ElementoSingolo, av);
    ASSERT_EQ(ambi.ambi.size(), 2u);  // 5-12 and 12-30
    FlexGrid* a = w->MSFlexGrid3;
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(NienteSovrapposto(w));
    ASSERT_EQ(a->rows(), 4);
    EXPECT_EQ(a->TextMatrix(1, 1), QStringLiteral("Ambo"));
    for (int i = 0; i < 2; ++i) {
        const auto& ambo = ambi.ambi[static_cast<std::size_t>(i)];
        EXPECT_EQ(a->TextMatrix(i + 2, 0), QString::number(i + 1));
        EXPECT_EQ(a->TextMatrix(i + 2, 1), Q(ambo.testo()));
        EXPECT_EQ(a->TextMatrix(i + 2, 2), QString::number(ambo.ritardo));
        EXPECT_EQ(a->TextMatrix(i + 2, 3), QString::number(ambo.storico));
        if (ambo.evidenziato()) {
            EXPECT_EQ(a->cellBackColor(i + 2, 3), QColor(0, 255, 255));
        }
    }

    // "Elabora Serie" opens a series window on the series (the capogioco already in it).
    QStringList offerte;
    QObject::connect(w, &CapogiocoCon::serieRichiesta, [&](const QString& s) { offerte << s; });
    Premi(w->Command1[4]);
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_EQ(offerte[0], QStringLiteral(" 5 12 30    S.1"));
    EXPECT_EQ(f_->sessione().serieCorrente(), offerte[0]);
    ASSERT_TRUE(AttendiLavoro());
    auto* serieAperta = qobject_cast<Ricerca2*>(FinestraDi(f_->area()->activeSubWindow()));
    ASSERT_NE(serieAperta, nullptr);
    EXPECT_EQ(serieAperta->NumeriSerie(), (std::vector<int>{5, 12, 30}));
    EXPECT_TRUE(serieAperta->windowTitle().startsWith(QStringLiteral("Serie_")));
    qnui::CorniceDi(serieAperta)->close();
    QCoreApplication::processEvents();
    f_->area()->setActiveSubWindow(CorniceDi(w));

    // Stopped before its end: the grid stays as it was.
    const auto prima = Fotografia(g);
    Imposta(w->storici, false);
    Premi(w->Command1[0]);
    ASSERT_TRUE(Lavoro::Condiviso()->inCorso());
    Lavoro::Condiviso()->ferma();  // its progress window has no "Stop": the program stops it (closing windows)
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_TRUE(Uguali(prima, Fotografia(g)));
    QFile::remove(percorso);
}

// "Elabora Serie" on a series that repeats a number: the number counts once and the series
// window opens on the capogioco and the series, with no message on the way.
TEST_F(FinestreRuote, CapogiocoSerieConNumeroRipetuto) {
    const QString percorso = cartella_->path() + QStringLiteral("/Impostazioni/Formazioni");
    ScriviFile(percorso, Slot("Rip", {" 7 7 33"}));
    Intervallo(fine() - 100, fine());
    CapogiocoCon* w = ApriCapogiocoCon(f_.get());
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_EQ(w->List1->count(), 1);
    const struct {
        int capogioco;
        std::vector<int> numeri;  // of the series window
    } casi[] = {
        {1, {1, 7, 33}},  // the capogioco first
        {7, {7, 33}},     // already in the series
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.capogioco);
        Scegli(w->Combo1, QString::number(caso.capogioco));
        ASSERT_TRUE(qntestui::CliccaVoce(w->List1, 0));
        risposte_.testi.clear();
        Premi(w->Command1[4]);
        ASSERT_TRUE(AttendiLavoro());
        EXPECT_EQ(risposte_.testi.join(QStringLiteral(" | ")).toStdString(), "");
        auto* serie = qobject_cast<Ricerca2*>(FinestraDi(f_->area()->activeSubWindow()));
        ASSERT_NE(serie, nullptr);
        EXPECT_EQ(serie->NumeriSerie(), caso.numeri);
        qnui::CorniceDi(serie)->close();
        QCoreApplication::processEvents();
        f_->area()->setActiveSubWindow(CorniceDi(w));
    }
    QFile::remove(percorso);
}

// Without a formations file: no names; "Elabora Ritardo" says there is no formation,
// "Ambi Singoli" and "Elabora Serie" find the series list empty and do nothing; no file
// created. A damaged slot ends the list with its message; the names before it stay.
TEST_F(FinestreRuote, CapogiocoSenzaFormazioni) {
    const QString percorso = cartella_->path() + QStringLiteral("/Impostazioni/Formazioni");
    QFile::remove(percorso);
    CapogiocoCon* w = ApriCapogiocoCon(f_.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    EXPECT_EQ(w->Combo3->count(), 0);
    const int serieAperte = static_cast<int>(f_->area()->subWindowList().size());
    const struct {
        int pulsante;
        const char* messaggi;  // the messages shown, joined by " | "
    } casi[] = {
        {0, "Non ci sono Formazioni in Archivio"},  // "Elabora Ritardo"
        {3, ""},                                    // "Ambi Singoli"
        {4, ""},                                    // "Elabora Serie"
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.pulsante);
        risposte_.testi.clear();
        Premi(w->Command1[caso.pulsante]);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
        EXPECT_EQ(risposte_.testi.join(QStringLiteral(" | ")).toStdString(), caso.messaggi);
    }
    EXPECT_EQ(f_->area()->subWindowList().size(), serieAperte);
    EXPECT_FALSE(QFile::exists(percorso));

    // Second slot with a length running past its end.
    QByteArray guasto = Slot("Gamma", {});
    guasto[0] = char(0xff);
    guasto[1] = char(0x7f);
    ScriviFile(percorso, Slot("Delta", {" 3 4"}) + guasto + Slot("Epsilon", {" 5 6"}));
    risposte_.testi.clear();
    Premi(w->Command1[5]);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(risposte_.testi,
              QStringList(QStringLiteral("Il file delle formazioni è mancante oppure è stato danneggiato")));
    ASSERT_EQ(w->Combo3->count(), 1);
    EXPECT_EQ(w->Combo3->itemText(0), QStringLiteral("Delta"));
    EXPECT_EQ(w->List1->count(), 1);
    QFile::remove(percorso);
}

}  // namespace QN_FILE_PROVA
