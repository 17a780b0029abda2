#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "FileImmagini.h"
#include "Supporto.h"
#include "ui/widgets/Figura.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Schermo.h"
#include "ui/app/Sessione.h"
#include "common/File.h"
#include "settings/Impostazioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using qnui::MenuPrincipale;

// Catches every address handed to the desktop, so that nothing is really opened.
class RaccoltaUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl& url) { aperti.append(url); }
};

namespace {

const char* const kSchemi[] = {"http", "https", "file", "mailto", "ftp", "javascript", "smb"};

class MenuDinamiciTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Impostazioni")));
        area = new QMdiArea;
        finestra.setCentralWidget(area);
        menu = new MenuPrincipale(&finestra, area);
        finestra.resize(1000, 700);
        finestra.show();
        for (const char* s : kSchemi) QDesktopServices::setUrlHandler(QString::fromLatin1(s), &url, "apri");
    }
    void TearDown() override {
        for (const char* s : kSchemi) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }

    QString percorso(const char* nome) const { return QDir(dir.path()).filePath(QString::fromLatin1(nome)); }
    void scrivi(const char* nome, const QByteArray& testo) const {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // The user's choice of an entry, through the menus.
    [[nodiscard]] bool scegli(QAction* voce) { return qntestui::ScegliDalMenu(finestra.menuBar(), voce); }

    // The entries made at run time in a submenu, by object name.
    QList<QAction*> voci(const char* menuNome, const char* prefisso, int da) const {
        QList<QAction*> trovate;
        for (QAction* a : menu->menu(QString::fromLatin1(menuNome))->actions()) {
            const QString nome = a->objectName();
            if (!nome.startsWith(QString::fromLatin1(prefisso))) continue;
            if (nome.mid(int(qstrlen(prefisso))).toInt() >= da) trovate << a;
        }
        return trovate;
    }

    QTemporaryDir dir;
    QMainWindow finestra;
    QMdiArea* area = nullptr;
    MenuPrincipale* menu = nullptr;
    RaccoltaUrl url;
};

// ---- "Il Lotto sul Web" ----

TEST_F(MenuDinamiciTest, EveryNonEmptyLinkIsShownAndOpensItsOwnAddress) {
    qn::Impostazioni imp;
    imp.LinkWeb[0] = "https://www.lotto.example/ultima-estrazione";
    imp.LinkWeb[1] = "";  // an empty entry in the middle
    imp.LinkWeb[3] = "https://a.example/?x=1&y=2";
    imp.LinkWeb[99] = "http://ultimo.example/";
    qnui::CaricaWeb(menu, imp);

    const QList<QAction*> web = voci("mnuWeb", "web_", 1);
    ASSERT_EQ(web.size(), 3);
    EXPECT_EQ(web[0]->text(), QStringLiteral("https://www.lotto.example/ulti..."));
    EXPECT_EQ(web[1]->text(), QStringLiteral("https://a.example/?x=1&&y=2"));  // "&" shown as written
    EXPECT_EQ(web[2]->text(), QStringLiteral("http://ultimo.example/"));
    EXPECT_FALSE(menu->azione(QStringLiteral("web_0"))->isVisible());
    EXPECT_TRUE(menu->menu(QStringLiteral("mnuWeb"))->menuAction()->isEnabled());

    qntestui::RispondiMessaggi messaggi;
    ASSERT_TRUE(scegli(web[0]));
    ASSERT_TRUE(scegli(web[1]));
    ASSERT_TRUE(scegli(web[2]));
    EXPECT_EQ(url.aperti, (QList<QUrl>{QUrl(QStringLiteral("https://www.lotto.example/ultima-estrazione")),
                                       QUrl(QStringLiteral("https://a.example/?x=1&y=2")),
                                       QUrl(QStringLiteral("http://ultimo.example/"))}));
    EXPECT_TRUE(messaggi.testi.isEmpty());

    // Built again with no links: the submenu opens on its separator alone.
    qnui::CaricaWeb(menu, qn::Impostazioni{});
    EXPECT_TRUE(voci("mnuWeb", "web_", 1).isEmpty());
    QMenu* sottomenu = menu->menu(QStringLiteral("mnuWeb"));
    QAction* separatore = menu->azione(QStringLiteral("web_0"));
    EXPECT_TRUE(separatore->isVisible());
    EXPECT_TRUE(sottomenu->menuAction()->isEnabled());
    EXPECT_GT(sottomenu->actionGeometry(separatore).height(), 0);
}

TEST_F(MenuDinamiciTest, AnythingButAWebAddressIsRefusedAndNothingRuns) {
    const char* const rifiutati[] = {
        "/usr/bin/xterm", "C:\\WINDOWS\\CALC.EXE", "file:///etc/passwd", "javascript:alert(1)",
        "ftp://ftp.example/x", "smb://server/share", "mailto:info@example.com", "www.lotto.example",
    };
    for (const char* testo : rifiutati) {
        qntestui::RispondiMessaggi messaggi;
        EXPECT_FALSE(qnui::ExecuteLink(&finestra, QString::fromUtf8(testo))) << testo;
        ASSERT_EQ(messaggi.testi.size(), 1) << testo;
        EXPECT_TRUE(messaggi.testi[0].startsWith(QStringLiteral("Indirizzo non valido"))) << testo;
        EXPECT_TRUE(messaggi.testi[0].contains(QString::fromUtf8(testo))) << testo;
    }
    EXPECT_TRUE(url.aperti.isEmpty());

    // The same through the menu: a program path stored as a link is shown but not run.
    qn::Impostazioni imp;
    imp.LinkWeb[2] = "/usr/bin/xterm";
    qnui::CaricaWeb(menu, imp);
    const QList<QAction*> web = voci("mnuWeb", "web_", 1);
    ASSERT_EQ(web.size(), 1);
    qntestui::RispondiMessaggi messaggi;
    ASSERT_TRUE(scegli(web[0]));
    EXPECT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(url.aperti.isEmpty());
}

// The desktop refusing a valid address: the connection message under its own title, and
// the busy cursor gone.
TEST_F(MenuDinamiciTest, DesktopRefusalGivesTheConnectionMessage) {
    // A handler the desktop cannot call stands for a desktop that fails to open the address.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &url, "nessunMetodo");
    qntestui::RispondiMessaggi messaggi;
    EXPECT_FALSE(qnui::ExecuteLink(&finestra, QStringLiteral("https://www.lotto.example/")));
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_EQ(messaggi.testi[0], QStringLiteral("Errore durante il tentativo d'accesso ad Internet.\n"
                                                "Verificare connessione o contattare l'assistenza per il supporto"));
    EXPECT_EQ(messaggi.titoli[0], QStringLiteral("Errore di connessione!"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(url.aperti.isEmpty());
}

TEST_F(MenuDinamiciTest, MakerPagesOpenTheirAddresses) {
    QAction* home = menu->azione(QStringLiteral("WebQuendrix_0"));
    QAction* gratis = menu->azione(QStringLiteral("WebQuendrix_1"));
    qnui::CollegaWebQuendrix(menu);
    ASSERT_TRUE(home->isEnabled());
    ASSERT_TRUE(gratis->isEnabled());
    ASSERT_TRUE(scegli(home));
    ASSERT_TRUE(scegli(gratis));
    ASSERT_EQ(url.aperti.size(), 2);
    EXPECT_EQ(url.aperti[0].path(), QStringLiteral("/"));
    EXPECT_EQ(url.aperti[1].path(), QStringLiteral("/gratis.htm"));
    EXPECT_EQ(url.aperti[0].host(), url.aperti[1].host());
}

// ---- "Tabelle Utente" ----

TEST_F(MenuDinamiciTest, UserTableEntriesFollowTheTablesFile) {
    scrivi("Impostazioni/Tabelle", ">Ambi & terni\r\n1 2\r\n3 4\r\n>Vuota\r\n>Terza\r\n5 6 7\r\n");
    QList<int> aperte;
    qnui::CaricaTabelle(menu, dir.path(), [&](int i) { aperte << i; });

    QList<QAction*> tabelle = voci("mnuTabelleUtente", "mnuTabella_", 2);
    ASSERT_EQ(tabelle.size(), 3);
    EXPECT_EQ(tabelle[0]->text(), QStringLiteral("Ambi && terni"));
    EXPECT_EQ(tabelle[1]->text(), QStringLiteral("Vuota"));
    EXPECT_EQ(tabelle[2]->text(), QStringLiteral("Terza"));
    EXPECT_EQ(qnui::NomeTabella(menu, 2), QStringLiteral("Ambi & terni"));
    EXPECT_EQ(qnui::NomeTabella(menu, 4), QStringLiteral("Terza"));
    EXPECT_EQ(qnui::NomeTabella(menu, 5), QString());
    EXPECT_EQ(qnui::NumeroTabelleMenu(menu), 3);

    ASSERT_TRUE(scegli(tabelle[2]));
    ASSERT_TRUE(scegli(tabelle[0]));
    EXPECT_EQ(aperte, (QList<int>{4, 2}));

    bool organizza = false;
    qnui::OrganizzaTabelle_Click(&finestra, menu, [&] { organizza = true; });
    EXPECT_TRUE(organizza);

    // Loaded again after the file changed: the entries are replaced, not added.
    scrivi("Impostazioni/Tabelle", ">Sola\r\n1\r\n");
    qnui::CaricaTabelle(menu, dir.path(), [](int) {});
    tabelle = voci("mnuTabelleUtente", "mnuTabella_", 2);
    ASSERT_EQ(tabelle.size(), 1);
    EXPECT_EQ(tabelle[0]->text(), QStringLiteral("Sola"));
}

TEST_F(MenuDinamiciTest, MissingTablesFileGivesNoEntriesAndIsNotCreated) {
    qnui::CaricaTabelle(menu, dir.path(), [](int) { ADD_FAILURE() << "nessuna tabella da aprire"; });
    EXPECT_EQ(menu->menu(QStringLiteral("mnuTabelleUtente"))->actions().size(), 2);
    EXPECT_FALSE(QFile::exists(percorso("Impostazioni/Tabelle")));

    qntestui::RispondiMessaggi messaggi;
    qnui::OrganizzaTabelle_Click(&finestra, menu, [] { ADD_FAILURE() << "finestra aperta senza tabelle"; });
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].startsWith(QStringLiteral("Non sono presenti Tabelle Utente\n")));
}

// ---- "Sfondo Finestra" and the screen layout ----

class SfondoTest : public MenuDinamiciTest {
protected:
    void SetUp() override {
        MenuDinamiciTest::SetUp();
        scrivi("Impostazioni/Quendrix.ini", "Ritenuta=60\r\nSfondo=1,255\r\nImmagine=\r\n[Web]\r\nLink=\r\n");
        sessione = std::make_unique<qnui::Sessione>(dir.path());
        cambia([](qn::Impostazioni& i) {
            i.VisualizzaImmagine = true;
            i.ColoreSfondo = 255;  // red
        });
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        f.setBold(true);
        barra.setFont(f);
        schermo = std::make_unique<qnui::Schermo>(area, menu, &barra, *sessione);
        schermo->collega();
    }
    std::string ini() const { return qn::LeggiTutto(percorso("Impostazioni/Quendrix.ini").toStdString()); }
    bool spuntata(const char* nome) const { return menu->azione(QString::fromLatin1(nome))->isChecked(); }

    // The settings of the session, and a change of them.
    const qn::Impostazioni& imp() const { return sessione->impostazioni(); }
    void cambia(const std::function<void(qn::Impostazioni&)>& modifica) {
        qn::Impostazioni i = sessione->impostazioni();
        modifica(i);
        sessione->impostaImpostazioni(i);
    }

    std::unique_ptr<qnui::Sessione> sessione;
    QStatusBar barra;
    std::unique_ptr<qnui::Schermo> schermo;
};

// The layout alone shows the screen in use on the items; it never switches them on (the
// main window does, where the display's mode can change).
TEST_F(SfondoTest, ResolutionItemsShowTheScreenInUseButStayDisabled) {
    schermo->ImpostaScreen(QSize(1280, 1024));
    QAction* altre = menu->azione(QStringLiteral("mnuRisAltre"));
    EXPECT_TRUE(altre->isVisible());
    EXPECT_EQ(altre->text(), QStringLiteral("1280 x 1024"));
    EXPECT_TRUE(spuntata("mnuRisAltre"));
    EXPECT_FALSE(spuntata("mnu_640x480") || spuntata("mnu_800x600") || spuntata("mnu_1024x768"));
    // The user sees them: "Risoluzione Video" opens from "&Window" and lists the item with
    // its check mark.
    EXPECT_NE(qntestui::ApriMenuFino(finestra.menuBar(), altre), nullptr);
    qntestui::ChiudiMenu();
    EXPECT_EQ(barra.font().pointSize(), 10);
    EXPECT_TRUE(barra.font().bold());  // other widths leave the boldness alone

    schermo->ImpostaScreen(QSize(800, 600));
    EXPECT_TRUE(spuntata("mnu_800x600"));
    EXPECT_FALSE(spuntata("mnuRisAltre"));
    EXPECT_TRUE(altre->isVisible());  // the resolution found at start stays listed
    EXPECT_EQ(barra.font().pointSize(), 8);
    EXPECT_FALSE(barra.font().bold());

    for (const char* nome : {"mnu_640x480", "mnu_800x600", "mnu_1024x768", "mnuRisAltre"})
        EXPECT_FALSE(menu->azione(QString::fromLatin1(nome))->isEnabled()) << nome;
}

TEST_F(SfondoTest, ShowPictureTogglesBetweenPictureAndColourAndRewritesSfondo) {
    schermo->ImpostaScreen(QSize(1024, 768));
    EXPECT_EQ(area->background().style(), Qt::TexturePattern);

    QAction* visualizza = menu->azione(QStringLiteral("mnuSfondo"));
    ASSERT_TRUE(visualizza->isChecked());
    // The layout that follows maximises the main window, which the user had restored.
    finestra.setWindowState(Qt::WindowNoState);
    ASSERT_FALSE(finestra.isMaximized());
    ASSERT_TRUE(scegli(visualizza));
    EXPECT_TRUE(finestra.isMaximized());
    EXPECT_FALSE(imp().VisualizzaImmagine);
    EXPECT_EQ(ini(), "Ritenuta=60\r\nSfondo=0,255\r\nImmagine=\r\n[Web]\r\nLink=\r\n");
    EXPECT_EQ(area->background().style(), Qt::SolidPattern);
    EXPECT_EQ(area->background().color(), QColor(255, 0, 0));

    ASSERT_TRUE(scegli(visualizza));
    EXPECT_TRUE(imp().VisualizzaImmagine);
    EXPECT_EQ(ini(), "Ritenuta=60\r\nSfondo=1,255\r\nImmagine=\r\n[Web]\r\nLink=\r\n");
    EXPECT_EQ(area->background().style(), Qt::TexturePattern);
}

TEST_F(SfondoTest, UserPictureOrTheFallbackWithItsMessage) {
    QImage verde(10, 10, QImage::Format_RGB32);
    verde.fill(QColor(0, 255, 0));
    ASSERT_TRUE(verde.save(percorso("verde.bmp")));
    scrivi("vecchia.pcx", "non un'immagine");
    const QSize dimensione(1280, 1024);

    struct Caso {
        const char* file;
        QString messaggio;  // empty: no message
    };
    const Caso casi[] = {
        {"verde.bmp", QString()},
        {"sparita.jpg", qnui::MessaggioImmagineNonTrovata()},
        {"vecchia.pcx", qnui::MessaggioImmagineNonTrovata()},
    };
    for (const Caso& c : casi) {
        // A layout at 800 pixels first: a failing picture leaves its check mark and font.
        cambia([](qn::Impostazioni& i) { i.PercorsoImmagine.clear(); });
        schermo->ImpostaScreen(QSize(800, 600));
        cambia([&](qn::Impostazioni& i) { i.PercorsoImmagine = percorso(c.file).toStdString(); });

        qntestui::RispondiMessaggi messaggi;
        schermo->ImpostaScreen(dimensione);
        const QImage& img = schermo->immagine();
        ASSERT_EQ(img.size(), dimensione) << c.file;
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.testi.isEmpty()) << c.file;
            EXPECT_EQ(img.pixelColor(640, 512), QColor(0, 255, 0)) << c.file;  // stretched over the screen
            EXPECT_TRUE(spuntata("mnuRisAltre"));
        } else {
            EXPECT_EQ(messaggi.testi, QStringList{c.messaggio}) << c.file;
            EXPECT_EQ(img, qnui::ImmaginePredefinita(1024, dimensione)) << c.file;
            EXPECT_TRUE(spuntata("mnu_800x600")) << c.file;
            EXPECT_FALSE(spuntata("mnuRisAltre")) << c.file;
            EXPECT_EQ(barra.font().pointSize(), 8) << c.file;
        }
        EXPECT_EQ(area->background().style(), Qt::TexturePattern) << c.file;
    }
}

TEST_F(SfondoTest, RestoringTheProgramPictureEmptiesImmagine) {
    scrivi("Impostazioni/Quendrix.ini", "Sfondo=1,255\r\nImmagine=/home/utente/foto.jpg\r\n");
    cambia([](qn::Impostazioni& i) { i.PercorsoImmagine = "/home/utente/foto.jpg"; });
    qntestui::RispondiMessaggi messaggi(QMessageBox::Yes);
    ASSERT_TRUE(scegli(menu->azione(QStringLiteral("mnuSfondoCambio"))));
    EXPECT_EQ(messaggi.testi, QStringList{QStringLiteral("Ripristinare sfondo predefinito del programma?")});
    EXPECT_EQ(ini(), "Sfondo=1,255\r\nImmagine=\r\n");
    EXPECT_TRUE(imp().PercorsoImmagine.empty());
    EXPECT_EQ(area->background().style(), Qt::TexturePattern);
}

// "Cambia Immagine" with no picture of the user's set goes straight to the open dialog, in
// the program folder, offering the picture kinds by their names; the first kind lists the
// pictures of all three kinds, whatever the case of their extensions. Cancelling it changes
// nothing.
TEST_F(SfondoTest, ChangePictureDialogOffersThePictureKinds) {
    for (const char* nome : {"a.BMP", "b.jpg", "c.pcx", "d.png", "e.txt", "f.Jpg"}) scrivi(nome, "x");
    const std::string prima = ini();
    QStringList filtri, mostrati;
    QString cartellaDialogo;
    QTimer guarda;
    guarda.setInterval(20);
    int giri = 0;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            // The kinds as the dialog's list of kinds shows them, and the files it lists for
            // the first, once it has read the folder.
            filtri.clear();
            if (auto* tipi = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < tipi->count(); ++i) filtri << tipi->itemText(i);
            cartellaDialogo = d->directory().absolutePath();
            mostrati.clear();
            if (auto* vista = d->findChild<QListView*>(QStringLiteral("listView"))) {
                const QModelIndex radice = vista->rootIndex();
                for (int r = 0; r < vista->model()->rowCount(radice); ++r) {
                    const QString nome = vista->model()->index(r, 0, radice).data().toString();
                    if (QFileInfo(QDir(dir.path()).filePath(nome)).isFile()) mostrati << nome;
                }
            }
            mostrati.sort();
            if (mostrati.contains(QStringLiteral("a.BMP")) || ++giri > 250) d->reject();
        }
    });
    guarda.start();
    qntestui::RispondiMessaggi messaggi;
    ASSERT_TRUE(scegli(menu->azione(QStringLiteral("mnuSfondoCambio"))));
    EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join(" | ").toStdString();
    EXPECT_EQ(filtri.join(QStringLiteral(" | ")).toStdString(),
              "All image files (*.bmp,*.jpg,*.pcx) | BMP files (*.bmp) | JPEG files (*.jpg) | PCX files (*.pcx)");
    EXPECT_EQ(mostrati.join(QStringLiteral(" ")).toStdString(), "a.BMP b.jpg c.pcx f.Jpg");
    EXPECT_EQ(cartellaDialogo, QDir(dir.path()).absolutePath());
    EXPECT_EQ(ini(), prima);
    EXPECT_TRUE(imp().PercorsoImmagine.empty());
}

// A chosen file is taken as chosen: its path goes into "Immagine" and the layout runs again.
// A file that shows no picture here (no picture at all, whatever its name says, small or of
// 64 MB) gets the layout's message and the program's picture for 1024 pixels; choosing
// again, or going back to the program's picture, mends it.
TEST_F(SfondoTest, ChosenFileIsStoredAndLaidOutAgain) {
    QImage verde(10, 10, QImage::Format_RGB32);
    verde.fill(QColor(0, 255, 0));
    ASSERT_TRUE(verde.save(percorso("verde.bmp")));
    scrivi("finta.jpg", "<html>non un'immagine</html>");
    scrivi("vecchia.pcx", "non un'immagine");
    QFile enorme(percorso("enorme.bmp"));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    ASSERT_TRUE(enorme.write(QByteArray("BM")) == 2 && enorme.resize(64 * 1024 * 1024 + 1));
    enorme.close();

    struct Caso {
        const char* file;
        QString messaggio;  // empty: no message, the picture shows
    };
    const Caso casi[] = {
        {"verde.bmp", QString()},
        {"finta.jpg", qnui::MessaggioImmagineNonTrovata()},
        {"vecchia.pcx", qnui::MessaggioImmagineNonTrovata()},
        {"enorme.bmp", qnui::MessaggioImmagineNonTrovata()},
        {"verde.bmp", QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        qntestui::RispondiMessaggi messaggi;
        schermo->ScegliImmagine(percorso(c.file));
        EXPECT_NE(ini().find("\r\nImmagine=" + percorso(c.file).toStdString() + "\r\n"), std::string::npos) << ini();
        EXPECT_EQ(imp().PercorsoImmagine, percorso(c.file).toStdString());
        const QImage& img = schermo->immagine();
        ASSERT_FALSE(img.isNull());
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join(" | ").toStdString();
            EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0, 255, 0));
        } else {
            ASSERT_EQ(messaggi.testi.size(), 1);
            EXPECT_TRUE(messaggi.testi[0].contains(c.messaggio)) << messaggi.testi[0].toStdString();
            EXPECT_EQ(img, qnui::ImmaginePredefinita(1024, img.size()));
        }
        EXPECT_EQ(area->background().style(), Qt::TexturePattern);
    }
}

// Every kind of picture shows as the background: PCX pictures (the program reads them
// itself: 24 bits, 256 colours, 16 colours in planes), and a BMP of 70 MB. A PCX file cut
// short or damaged, and a picture whose header claims 65535 x 65535 pixels (refused from the
// header, far too large to decode), get the one message of a picture that cannot be shown
// and the program's picture for 1024 pixels.
TEST_F(SfondoTest, PictureKindsShownAndDamagedOnesRefused) {
    auto scriviByte = [&](const char* nome, const std::string& byte) {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(byte.data(), qint64(byte.size())), qint64(byte.size()));
    };
    const std::string verde24 = qntest::PcxTintaUnita(17, 9, 0, 255, 0);
    scriviByte("verde24.pcx", verde24);
    {
        qntest::IntestazionePcx t;
        t.xMax = 4, t.yMax = 5, t.bytePerRiga = 6;
        std::array<std::uint8_t, 768> colori{};
        colori[3 * 7 + 1] = 255;  // colour 7: green
        scriviByte("verde256.pcx", qntest::Intestazione(t) + qntest::Rle(std::vector<std::uint8_t>(36, 7)) +
                                       qntest::Tavolozza256(colori));
        // 16 colours in four planes, without a palette: colour 10 of the EGA screen, 55 FF 55.
        qntest::IntestazionePcx ega;
        ega.versione = 3, ega.bitPerPixel = 1, ega.piani = 4, ega.xMax = 11, ega.yMax = 3, ega.bytePerRiga = 2;
        std::vector<std::uint8_t> linee;
        for (int y = 0; y < 4; ++y)
            for (std::uint8_t piano : {0x00, 0xFF, 0x00, 0xFF}) linee.insert(linee.end(), 2, piano);
        scriviByte("ega.pcx", qntest::Intestazione(ega) + qntest::Rle(linee));
        // A header of 65535 x 65535 pixels over a few bytes.
        qntest::IntestazionePcx enorme;
        enorme.piani = 3, enorme.xMax = 65534, enorme.yMax = 65534, enorme.bytePerRiga = 65535;
        scriviByte("enorme.pcx", qntest::Intestazione(enorme) + std::string(4096, '\xFF'));
    }
    scriviByte("troncata.pcx", verde24.substr(0, verde24.size() - 10));
    std::string danneggiata = verde24;
    danneggiata[65] = 2;  // two planes of 8 bits: no kind of picture
    scriviByte("danneggiata.pcx", danneggiata);
    const auto grande = qntest::BmpConFascia(percorso("grande.bmp").toStdString(), 4096, 5974, 0, 255, 0);
    ASSERT_GT(grande, 70'000'000u);
    // A BMP header of 65535 x 65535 pixels, 24 bits, over a small file.
    scriviByte("enorme.bmp", qntest::BmpDichiarato(65535, 65535));

    const struct {
        const char* file;
        QColor colore;  // invalid: the file cannot be shown
    } casi[] = {
        {"verde24.pcx", QColor(0, 255, 0)},  {"verde256.pcx", QColor(0, 255, 0)}, {"ega.pcx", QColor(0x55, 0xFF, 0x55)},
        {"grande.bmp", QColor(0, 255, 0)},   {"troncata.pcx", QColor()},           {"danneggiata.pcx", QColor()},
        {"enorme.pcx", QColor()},            {"enorme.bmp", QColor()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        qntestui::RispondiMessaggi messaggi;
        schermo->ScegliImmagine(percorso(c.file));
        const QImage& img = schermo->immagine();
        ASSERT_FALSE(img.isNull());
        if (c.colore.isValid()) {
            EXPECT_EQ(messaggi.testi.join(" | ").toStdString(), "");
            EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2).name().toStdString(), c.colore.name().toStdString());
        } else {
            EXPECT_EQ(messaggi.testi.join(" | ").toStdString(), qnui::MessaggioImmagineNonTrovata().toStdString());
            EXPECT_EQ(img, qnui::ImmaginePredefinita(1024, img.size()));
        }
        EXPECT_EQ(area->background().style(), Qt::TexturePattern);
    }
}

TEST(ColoriSfondo, SettingsValueIsRedPlus256GreenPlus65536Blue) {
    const std::pair<int32_t, QColor> casi[] = {
        {255, QColor(255, 0, 0)}, {65280, QColor(0, 255, 0)}, {16711680, QColor(0, 0, 255)},
        {8421504, QColor(128, 128, 128)}, {0, QColor(0, 0, 0)}, {16777215, QColor(255, 255, 255)},
    };
    for (const auto& [valore, colore] : casi) {
        EXPECT_EQ(qnui::ColoreDaImpostazione(valore), colore) << valore;
        EXPECT_EQ(qnui::ImpostazioneDaColore(colore), valore) << valore;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA

#include "test_menu_dinamici.moc"
