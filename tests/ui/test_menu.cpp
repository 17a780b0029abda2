#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using qnui::MenuPrincipale;

namespace {

// Stands for the desktop's mail program: the links it is asked to open.
class ApriPosta : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl& indirizzo) { aperti << indirizzo; }
};

// A child window with unsaved work: it refuses to close.
class Restia : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        area = new QMdiArea;
        finestra.setCentralWidget(area);
        menu = new MenuPrincipale(&finestra, area);
        finestra.resize(1000, 700);
        finestra.show();
    }

    QMdiSubWindow* apri(const QString& titolo, QWidget* w = nullptr) {
        if (!w) w = new QWidget;
        w->setWindowTitle(titolo);
        QMdiSubWindow* s = area->addSubWindow(w);
        s->resize(300, 200);
        s->show();
        return s;
    }

    QStringList nomiIn(const char* menuNome) const {
        QStringList nomi;
        for (QAction* a : menu->menu(QString::fromLatin1(menuNome))->actions()) nomi << a->objectName();
        return nomi;
    }

    // The window-list entries at the foot of "&File" (after the last fixed entry).
    QList<QAction*> elencoFinestre() const {
        QList<QAction*> elenco;
        bool dopo = false;
        for (QAction* a : menu->menu(QStringLiteral("mnuFile"))->actions()) {
            if (dopo && !a->isSeparator()) elenco << a;
            if (a->objectName() == QLatin1String("mnuImposta")) dopo = true;
        }
        return elenco;
    }

    // The user's choice of an entry of the menu bar, and of a toolbar button.
    [[nodiscard]] bool scegli(const char* nome) { return qntestui::ScegliDalMenu(finestra.menuBar(), menu->azione(nome)); }
    [[nodiscard]] bool premi(const char* chiave) {
        return qntestui::CliccaNellaBarra(menu->barraStrumenti(), menu->pulsante(chiave));
    }

    // "&File" opened by a click on its title, as the user opens it (its window list is
    // built as it opens).
    [[nodiscard]] QMenu* apriFile() {
        return qobject_cast<QMenu*>(qntestui::ApriMenuFino(finestra.menuBar(), menu->azione("mnuImposta")));
    }

    static void svuota() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QMainWindow finestra;
    QMdiArea* area = nullptr;
    MenuPrincipale* menu = nullptr;
};

TEST_F(MenuTest, BarraMenuInOrdineConEsciPerPrimo) {
    QStringList titoli;
    for (QAction* a : finestra.menuBar()->actions())
        if (a->isVisible()) titoli << a->text();
    const QStringList attesi = {"Esci",       "&File",       "F&ormazioni", "&Ruote",
                                "&Top",       "&Personali",  "Statistica",  QString::fromUtf8("&Utilità"),
                                "&10eLotto",  "Superenalotto", "&Window",   "&Help"};
    EXPECT_EQ(titoli, attesi);
    EXPECT_EQ(finestra.menuBar()->actions().value(0), menu->azione("mnuExit"));
    EXPECT_EQ(menu->azione("mnuExit")->menu(), nullptr);  // a command, not a menu

    // The range menu is a popup of its own, never on the bar.
    ASSERT_NE(menu->menu("mnuRicerca"), nullptr);
    EXPECT_FALSE(finestra.menuBar()->actions().contains(menu->menu("mnuRicerca")->menuAction()));
}

// The mail entry names the contact address; a submenu answers both lookups.
TEST_F(MenuTest, VoceDellaPostaESottomenu) {
    EXPECT_TRUE(menu->azione("mnuInviamail")->text().startsWith("Mail To: "));
    EXPECT_TRUE(menu->azione("mnuInviamail")->text().endsWith(MenuPrincipale::IndirizzoPosta));
    EXPECT_EQ(menu->azione("mnuMetodi"), menu->menu("mnuMetodi")->menuAction());
}

TEST_F(MenuTest, OrdineESeparatoriDiUtilitaEWindow) {
    const QStringList utilita = {
        "mnucalcola",          "barra24",           "mnuStampaSchedina", "mnuImportaSchedina",
        "Barra25",             "mnuRicevitoria",    "mnusistem",         "mnuArchivioSistemiLotto",
        "barra11",             "mnuElementiComuni", "separa99",          "mnuVincita",
        "mnuContabilitaS",     "mnuProgressioni",   "mnuMetodi",         "mnuCerchioCiclo",
        "mnustampaestrazioni", "mnuMiniArchivio",   "mnuProntuario",     "mnuTutteFormazioni",
        "mnuQuantoSiVince",    "barra22",           "mnuIntervalloRicerca", "barra9",
        "mnuGestioneBackup",   "mnuOpzioni"};
    EXPECT_EQ(nomiIn("mnumatrice_8"), utilita);
    EXPECT_TRUE(menu->azione("mnuProntuario")->isSeparator());

    const QStringList window = {"mnuBarraStrumenti", "mnuDisplay", "mnuTestoScor", "barra33",
                                "mnuRisoluzione",    "barra18",    "mnuSfondoFinestra", "separa12",
                                "mnuFinestra"};
    EXPECT_EQ(nomiIn("mnuWindow"), window);
    const QStringList finestraSub = {"mnuIcons", "mnuRiduciIcona", "mnuChiudifinestre", "mnuRipristina",
                                     "mnuArrangiaFinestre"};
    EXPECT_EQ(nomiIn("mnuFinestra"), finestraSub);

    QStringList rice;
    for (int i = 0; i <= 14; ++i) rice << QStringLiteral("mnuRice_%1").arg(i);
    EXPECT_EQ(nomiIn("mnuQuante"), rice);
    EXPECT_EQ(nomiIn("mnuRicerca"), (QStringList{"mnuQuante", "mnuElimina"}));
}

// "Chiudi Finestre" and "Arrangia Finestre" leave Ctrl+C and Ctrl+A to the text boxes;
// "Stampa File di Testo..." has its Ctrl+S.
TEST_F(MenuTest, NessunaScorciatoiaTogliaCopiaESelezionaAiTesti) {
    EXPECT_EQ(menu->azione("mnustampa")->shortcut(), QKeySequence("Ctrl+S"));
    const QKeySequence vietate[] = {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+A")};
    QList<QAction*> tutte = menu->azioni();
    tutte += menu->barraStrumenti()->actions();
    ASSERT_FALSE(menu->azioni().isEmpty());
    for (QAction* a : tutte)
        for (const QKeySequence& k : vietate)
            for (const QKeySequence& s : a->shortcuts()) EXPECT_NE(s, k) << a->objectName().toStdString();
}

TEST_F(MenuTest, SpunteEVociNascosteAllAvvio) {
    for (const char* n : {"mnuBarraStrumenti", "mnuDisplay", "mnuSfondo", "mnuAutoBackup"}) {
        EXPECT_TRUE(menu->azione(n)->isCheckable()) << n;
        EXPECT_TRUE(menu->azione(n)->isChecked()) << n;
    }
    EXPECT_TRUE(menu->azione("mnuTestoScor")->isCheckable());
    EXPECT_FALSE(menu->azione("mnuTestoScor")->isChecked());

    for (const char* n :
         {"mnuEstrazioniAnalisi", "mnubarra1", "mnuIsotopi", "mnuDeterminato", "mnuCercaSerie", "mnuStatisticaCaduta",
          "mnuRicevitoria", "mnuRisAltre", "mnuTip", "mnuNewVersion", "mnuRice_14", "mnu0est_9"}) {
        ASSERT_NE(menu->azione(n), nullptr) << n;
        EXPECT_FALSE(menu->azione(n)->isVisible()) << n;
    }
    for (const char* n :
         {"mnuArchivio", "mnuMetodi", "mnuFinestra", "mnuRice_0", "mnu0est_0", "mnusepara23", "mnuLunghette"})
        EXPECT_TRUE(menu->azione(n)->isVisible()) << n;

    // The box of the scrolling help is on the toolbar, hidden until switched on.
    ASSERT_NE(menu->testoScorrevole(), nullptr);
    EXPECT_FALSE(menu->testoScorrevole()->isVisible());
    menu->mostraTestoScorrevole(true);
    QCoreApplication::processEvents();  // the toolbar lays its widgets out later
    EXPECT_TRUE(menu->testoScorrevole()->isVisible());
    // It reaches to 400 twips short of the screen's width, from the toolbar's left edge,
    // whatever width the window has: a window narrower than that shows what its toolbar
    // holds of the box.
    QWidget* barra = menu->barraStrumenti();
    const int schermo = barra->screen()->geometry().width();
    for (int larghezza : {0, 900, 1400}) {
        if (larghezza > 0) barra->window()->resize(larghezza, barra->window()->height());
        QCoreApplication::processEvents();
        const int fine = menu->testoScorrevole()->mapTo(barra, QPoint(menu->testoScorrevole()->width(), 0)).x();
        EXPECT_EQ(fine, schermo - qnui::px(400)) << barra->width() << " " << fine;
        // As high as a button less 40 twips, 10 twips below the toolbar's top or, where the
        // toolbar's frame is thicker, where the buttons start.
        const QWidget* pulsante = menu->barraStrumenti()->widgetForAction(menu->pulsante("file"));
        const QRect casella(menu->testoScorrevole()->mapTo(barra, QPoint(0, 0)), menu->testoScorrevole()->size());
        EXPECT_EQ(casella.height(), pulsante->height() - qnui::px(40)) << larghezza;
        EXPECT_EQ(casella.top(), std::max(qnui::px(10), pulsante->y())) << larghezza;
    }
    // A window whose toolbar holds its buttons and a few pixels more still shows the box
    // there, after the last button, cut at the toolbar's end.
    const QWidget* ultimo = menu->barraStrumenti()->widgetForAction(menu->pulsante("zoom"));
    ASSERT_NE(ultimo, nullptr);
    const int margine = (barra->window()->width() - barra->width()) + (barra->width() - 1 - barra->contentsRect().right());
    barra->window()->resize(ultimo->geometry().right() + 1 + 24 + margine, barra->window()->height());
    QCoreApplication::processEvents();
    ASSERT_TRUE(ultimo->isVisible() && barra->rect().contains(ultimo->geometry())) << barra->width();
    EXPECT_TRUE(menu->testoScorrevole()->isVisible());
    const QRect visto = QRect(menu->testoScorrevole()->mapTo(barra, QPoint(0, 0)), menu->testoScorrevole()->size()) &
                        barra->contentsRect();
    EXPECT_GT(visto.width(), 0);
    EXPECT_GE(visto.left(), ultimo->geometry().right());
    EXPECT_EQ(menu->testoScorrevole()->mapTo(barra, QPoint(menu->testoScorrevole()->width(), 0)).x(),
              schermo - qnui::px(400));
}

TEST_F(MenuTest, BarraStrumentiGruppiChiaviESuggerimenti) {
    QStringList visti;
    for (QAction* a : menu->barraStrumenti()->actions()) {
        if (a->isSeparator())
            visti << "|";
        else if (!a->objectName().isEmpty())
            visti << a->objectName() + "=" + a->toolTip();
    }
    const QStringList attesi = {"|",
                                "file=Nuovo File di Testo",
                                "open=Apri File di Testo",
                                "save=Salva File di Testo",
                                "stampa=Stampa File di Testo",
                                "|",
                                "zqv=Sistemi Ridotti Lotto",
                                "sistemi=Nuovo sistema Superenalotto",
                                "dieci=Nuovo sistema 10eLotto",
                                "|",
                                "dollaro=Calcolo Vincita",
                                QString::fromUtf8("contabilita=Contabilità"),
                                "progressioni=Progressioni di Gioco",
                                "|",
                                "archivio=Gestione Estrazioni",
                                "gestione serie=Gestione Serie",
                                "tabelle=Gestione Tabelle",
                                "|",
                                "opzioni=Opzioni",
                                "intervallo=Impostazioni Ricerca",
                                "help=Guida in Linea",
                                "|",
                                "chiudi=Chiudi Tutte le Finestre",
                                "zoom=Lente"};
    EXPECT_EQ(visti, attesi);
    // Every button shows a picture (the box of the scrolling help has no name).
    for (QAction* a : menu->barraStrumenti()->actions()) {
        if (!a->isSeparator() && !a->objectName().isEmpty()) {
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    for (const char* n : {"mnuArchivio", "mnuSalvaSerie", "mnuChiudifinestre", "mnuWeb", "mnuGestioneBackup"})
        EXPECT_FALSE(menu->azione(n)->icon().isNull()) << n;
}

TEST_F(MenuTest, VociSenzaFinestraSpenteFinoAdAbilita) {
    for (const char* n : {"mnuDecine", "mnuArchivio", "mnuOpzioni", "mnuGuida", "mnuImposta", "mnucalcola",
                          "mnuRice_0", "mnuSfondoCambio", "mnu_640x480"})
        EXPECT_FALSE(menu->azione(n)->isEnabled()) << n;
    for (const char* k : {"file", "zqv", "archivio", "zoom", "save", "stampa"})
        EXPECT_FALSE(menu->pulsante(k)->isEnabled()) << k;
    for (const char* n : {"mnuExit", "mnuChiudifinestre", "mnuIcons", "mnuBarraStrumenti", "mnuAutoBackup"})
        EXPECT_TRUE(menu->azione(n)->isEnabled()) << n;
    EXPECT_TRUE(menu->pulsante("chiudi")->isEnabled());

    // Handing over a command enables the entry and the button that shares it.
    int sistemi = 0;
    menu->abilita("mnusistem", [&] { ++sistemi; });
    EXPECT_TRUE(menu->azione("mnusistem")->isEnabled());
    EXPECT_TRUE(menu->pulsante("zqv")->isEnabled());
    ASSERT_TRUE(scegli("mnusistem"));
    ASSERT_TRUE(premi("zqv"));
    EXPECT_EQ(sistemi, 2);
    // A single-instance window turns its entry off while open; the button stays on and
    // still runs the command.
    menu->azione("mnusistem")->setEnabled(false);
    EXPECT_TRUE(menu->pulsante("zqv")->isEnabled());
    ASSERT_TRUE(premi("zqv"));
    EXPECT_EQ(sistemi, 3);
    menu->azione("mnusistem")->setEnabled(true);
    EXPECT_TRUE(menu->pulsante("zqv")->isEnabled());

    // A button without menu entry.
    int lente = 0;
    menu->abilita("zoom", [&] { ++lente; });
    ASSERT_TRUE(premi("zoom"));
    EXPECT_EQ(lente, 1);

    // "intervallo" turns "Impostazioni Ricerca" off before it opens the panel.
    bool spentaPrima = false;
    menu->abilita("mnuIntervalloRicerca",
                  [&] { spentaPrima = !menu->azione("mnuIntervalloRicerca")->isEnabled(); });
    EXPECT_TRUE(menu->azione("mnuIntervalloRicerca")->isEnabled());
    ASSERT_TRUE(premi("intervallo"));
    EXPECT_TRUE(spentaPrima);

    // Entries disabled by design keep off; their buttons follow the entry.
    menu->abilita("mnuFileItem_2", [] {});
    EXPECT_FALSE(menu->azione("mnuFileItem_2")->isEnabled());
    EXPECT_FALSE(menu->pulsante("save")->isEnabled());
    menu->azione("mnuFileItem_2")->setEnabled(true);
    EXPECT_TRUE(menu->pulsante("save")->isEnabled());
    menu->azione("mnuFileItem_2")->setEnabled(false);
    EXPECT_FALSE(menu->pulsante("save")->isEnabled());
    // The resolution entries keep off: only the main window switches them on, where the
    // display's mode can change.
    menu->abilita("mnu_800x600", [] {});
    EXPECT_FALSE(menu->azione("mnu_800x600")->isEnabled());

    // A failing command from the toolbar ends quietly.
    menu->abilita("mnuArchivio", [] { throw std::runtime_error("nessuna finestra"); });
    ASSERT_TRUE(premi("archivio"));
}

TEST_F(MenuTest, ElencoFinestreInFileEAttivazione) {
    ASSERT_TRUE(apriFile());
    EXPECT_TRUE(elencoFinestre().isEmpty());
    qntestui::ChiudiMenu();

    QMdiSubWindow* uno = apri("Uno");
    apri("Due & Tre");
    QMdiSubWindow* tre = apri("Tre");
    area->setActiveSubWindow(tre);
    QMenu* file = apriFile();
    ASSERT_TRUE(file);
    auto elenco = elencoFinestre();
    ASSERT_EQ(elenco.size(), 3);
    EXPECT_EQ(elenco[0]->text(), "&1 Uno");
    EXPECT_EQ(elenco[1]->text(), "&2 Due && Tre");
    EXPECT_EQ(elenco[2]->text(), "&3 Tre");
    EXPECT_TRUE(elenco[2]->isChecked());
    EXPECT_FALSE(elenco[0]->isChecked());

    qntestui::ChiudiMenu();

    // Choosing a minimised window brings it back and activates it.
    uno->showMinimized();
    file = apriFile();
    ASSERT_TRUE(file);
    elenco = elencoFinestre();
    ASSERT_EQ(elenco.size(), 3);
    QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(elenco[0]).center());
    EXPECT_EQ(area->activeSubWindow(), uno);
    EXPECT_FALSE(uno->isMinimized());

    // Showing the menu again rebuilds the list, not appends to it.
    ASSERT_TRUE(apriFile());
    EXPECT_EQ(elencoFinestre().size(), 3);
    qntestui::ChiudiMenu();
}

TEST_F(MenuTest, ComandiFinestra) {
    QMdiSubWindow* a = apri("A");
    QMdiSubWindow* b = apri("B");
    QMdiSubWindow* c = apri("C");

    ASSERT_TRUE(scegli("mnuRiduciIcona"));
    for (auto* w : {a, b, c}) EXPECT_TRUE(w->isMinimized());

    // The icons lie along the bottom edge, inside the frame, without overlapping.
    ASSERT_TRUE(scegli("mnuIcons"));
    const QRect spazio = area->viewport()->rect();
    for (auto* w : {a, b, c}) {
        EXPECT_TRUE(spazio.contains(w->geometry())) << w->windowTitle().toStdString();
        EXPECT_EQ(w->geometry().bottom(), spazio.bottom());
    }
    EXPECT_FALSE(a->geometry().intersects(b->geometry()));
    EXPECT_FALSE(b->geometry().intersects(c->geometry()));

    // Restoring brings back the minimised ones and leaves a maximised one as it is.
    ASSERT_TRUE(scegli("mnuRipristina"));
    for (auto* w : {a, b, c}) EXPECT_FALSE(w->isMinimized());
    a->showMinimized();
    c->showMaximized();
    ASSERT_TRUE(scegli("mnuRipristina"));
    EXPECT_FALSE(a->isMinimized());
    EXPECT_TRUE(c->isMaximized());

    // Cascade: every window a step lower and further right than the one before.
    c->showNormal();
    ASSERT_TRUE(scegli("mnuArrangiaFinestre"));
    QList<int> xs, ys;
    for (auto* w : {a, b, c}) {
        xs << w->x();
        ys << w->y();
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_LT(ys[0], ys[1]);
    EXPECT_LT(ys[1], ys[2]);
}

// After the windows went to icons and came back, a large window may stand in front of a
// smaller one: "Arrangia Finestre" leaves none of them wholly behind the others.
TEST_F(MenuTest, ArrangiaNonLasciaFinestreNascoste) {
    struct Caso {
        const char* titolo;
        QSize minima;
    };
    const Caso casi[] = {{"Grande", {520, 380}}, {"Piccola", {160, 90}}, {"Media", {300, 200}}, {"Minima", {120, 60}}};
    for (const Caso& c : casi) {
        auto* w = new QWidget;
        w->setMinimumSize(c.minima);
        apri(QString::fromLatin1(c.titolo), w);
    }
    ASSERT_TRUE(scegli("mnuRiduciIcona"));
    ASSERT_TRUE(scegli("mnuRipristina"));
    ASSERT_TRUE(scegli("mnuArrangiaFinestre"));
    QCoreApplication::processEvents();
    const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(pila.size(), 4);
    for (qsizetype i = 0; i < pila.size(); ++i) {
        QRegion vista(pila[i]->geometry());
        for (qsizetype j = i + 1; j < pila.size(); ++j) vista -= pila[j]->geometry();
        // At least the start of its title bar, where the user takes it.
        const QRect titolo(pila[i]->geometry().topLeft(), QSize(40, 10));
        QString pile;
        for (QMdiSubWindow* w : pila)
            pile += QStringLiteral(" %1(%2,%3 %4x%5)").arg(w->windowTitle()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        EXPECT_TRUE(vista.contains(titolo)) << pila[i]->windowTitle().toStdString() << pile.toStdString();
    }
    EXPECT_EQ(area->activeSubWindow(), pila.last());
}

TEST_F(MenuTest, ChiudiFinestreChiudeTuttoTranneChiRifiuta) {
    apri("Uno");
    apri("Due");
    apri("Tre");
    int prima = 0, dopo = 0;
    int apertePrima = -1;  // windows still open when the first signal comes
    QObject::connect(menu, &MenuPrincipale::primaDiChiudereFinestre, [&] {
        ++prima;
        apertePrima = static_cast<int>(area->subWindowList().size());
    });
    QObject::connect(menu, &MenuPrincipale::finestreChiuse, [&] { ++dopo; });

    ASSERT_TRUE(scegli("mnuChiudifinestre"));
    svuota();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(prima, 1);
    EXPECT_EQ(apertePrima, 3);
    EXPECT_EQ(dopo, 1);
    ASSERT_TRUE(apriFile());
    EXPECT_TRUE(elencoFinestre().isEmpty());
    qntestui::ChiudiMenu();

    // A document with unsaved work may refuse; the others close. Also from the toolbar,
    // and with no window open at all.
    apri("Documento", new Restia);
    apri("Altra");
    ASSERT_TRUE(premi("chiudi"));
    svuota();
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList()[0]->windowTitle(), "Documento");
    EXPECT_EQ(dopo, 2);
}

TEST_F(MenuTest, BarraStrumentiSiNascondeERitorna) {
    QList<bool> commutata;
    QObject::connect(menu, &MenuPrincipale::barraStrumentiCommutata, [&](bool v) { commutata << v; });
    QAction* voce = menu->azione("mnuBarraStrumenti");
    ASSERT_TRUE(menu->barraStrumenti()->isVisible());

    ASSERT_TRUE(scegli("mnuBarraStrumenti"));
    EXPECT_FALSE(menu->barraStrumenti()->isVisible());
    EXPECT_FALSE(voce->isChecked());
    ASSERT_TRUE(scegli("mnuBarraStrumenti"));
    EXPECT_TRUE(menu->barraStrumenti()->isVisible());
    EXPECT_TRUE(voce->isChecked());

    EXPECT_EQ(commutata, (QList<bool>{false, true}));
}

TEST_F(MenuTest, EsciChiudeLaFinestraPrincipale) {
    ASSERT_TRUE(finestra.isVisible());
    ASSERT_TRUE(scegli("mnuExit"));
    EXPECT_FALSE(finestra.isVisible());
}

}  // namespace

// Commands that would do nothing stand disabled and look it: the toolbar draws a disabled
// button grey and faint. "Mail To" asks the desktop to open its mail link; without a mail
// program it does nothing, without a word.
TEST_F(MenuTest, ComandiSenzaEffettoSpentiEPostaSenzaProgramma) {
    for (const char* k : {"stampa", "gestione serie", "tabelle"}) {
        QAction* a = menu->pulsante(k);
        ASSERT_NE(a, nullptr) << k;
        EXPECT_FALSE(a->isEnabled()) << k;
    }
    for (QAction* a : menu->barraStrumenti()->actions()) {
        if (a->isSeparator() || a->objectName().isEmpty()) continue;
        const QImage normale = a->icon().pixmap(QSize(24, 24), QIcon::Normal).toImage();
        const QImage spenta = a->icon().pixmap(QSize(24, 24), QIcon::Disabled).toImage();
        int piena = 0, tenue = 0;
        for (int y = 0; y < normale.height(); ++y)
            for (int x = 0; x < normale.width(); ++x) piena = std::max(piena, qAlpha(normale.pixel(x, y)));
        for (int y = 0; y < spenta.height(); ++y)
            for (int x = 0; x < spenta.width(); ++x) {
                tenue = std::max(tenue, qAlpha(spenta.pixel(x, y)));
                EXPECT_EQ(qRed(spenta.pixel(x, y)), qBlue(spenta.pixel(x, y))) << a->objectName().toStdString();
            }
        EXPECT_LE(tenue * 2, piena) << a->objectName().toStdString();
    }

    // The link the desktop is asked to open.
    {
        ApriPosta posta;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &posta, "apri");
        qntestui::RispondiMessaggi messaggi;
        const bool scelta = scegli("mnuInviamail");
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        ASSERT_TRUE(scelta);
        EXPECT_EQ(posta.aperti, QList<QUrl>{QUrl(QStringLiteral("mailto:") + MenuPrincipale::IndirizzoPosta +
                                                 QStringLiteral("?subject=Richiesta informazioni"))});
        EXPECT_EQ(messaggi.testi, QStringList());
    }
    // No program for mail addresses on this machine (none can be found at all).
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", "");
    qntestui::RispondiMessaggi messaggi;
    const bool scelta = scegli("mnuInviamail");
    qputenv("PATH", percorso);
    ASSERT_TRUE(scelta);
    EXPECT_EQ(messaggi.testi, QStringList());
}

}  // namespace QN_FILE_PROVA

#include "test_menu.moc"
