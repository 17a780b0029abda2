#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "Supporto.h"
#include "ui/services/Guida.h"
#include <QLabel>
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/frmOptions.h"
#include "common/Collegamenti.h"
#include "common/File.h"
#include "settings/Impostazioni.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

constexpr int N = 10000;       // Lotto draws
constexpr int NSuper = 3000;   // SuperEnalotto draws

const char* const IniCompleto =
    "Ritenuta=60\r\n"
    "EstrazioneIniziale=9897\r\n"
    "Sfondo=1,255\r\n"
    "Premio0=11,23\r\n"
    "Premio1=250\r\n"
    "Premio2=4500\r\n"
    "Premio3=120000\r\n"
    "Premio4=6000000\r\n"
    "Premio5=55\r\n"
    "TipOfTheDay=1\r\n"
    "Backup=0\r\n"
    "Immagine=\r\n"
    "Punto=15\r\n"
    "Orientamentos=1\r\n"
    "Marginesin=-25\r\n"
    "Marginesup=-30\r\n"
    "Costocolonna=50\r\n"
    "Spoglio=14\r\n"
    "Ritardatari=180\r\n"
    "SuperPunto=10\r\n"
    "Margine2sup=205\r\n"
    "Margine2sin=30\r\n"
    "Ricevitoria=Tabaccheria\r\n"
    "10Punto=10\r\n"
    "Margine210sup=0\r\n"
    "Margine210sin=0\r\n"
    "Nota utente\r\n"
    "[Web]\r\n"
    "Link=http://lotto.test/ultima\r\n"
    "Link=http://super.test/\r\n"
    "Link=http://mio.test/uno\r\n";

// The options window in the frame of a main window; the counts of draws are the
// test's own, so the main window reads no archive.
struct Finestra {
    QTemporaryDir cartella;
    std::string percorso;
    std::unique_ptr<FinestraProgramma> principale;
    QPointer<frmOptions> f;
    qntestui::RispondiMessaggi risposte;

    explicit Finestra(const std::string& testoIni, int n = N, int nSuper = NSuper,
                      QMessageBox::StandardButton risposta = QMessageBox::Yes)
        : risposte(risposta) {
        QDir(cartella.path()).mkpath(QStringLiteral("Impostazioni"));
        percorso = (cartella.path() + QStringLiteral("/Impostazioni/Quendrix.ini")).toStdString();
        if (!testoIni.empty()) {
            QFile file(QString::fromStdString(percorso));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(testoIni.data(), static_cast<qint64>(testoIni.size()));
        }
        qn::Impostazioni imp;
        qn::CaricaIniDaFile(percorso, imp);
        principale = CreaFinestraProgramma(cartella.path());
        principale->resize(1000, 700);
        principale->show();
        f = FinestraFiglia::Mostra<frmOptions>(principale.get(), frmOptions::Dati{percorso, n, nSuper, imp});
    }

    // A control by its name, or an item of an array by its name and number: "Text7(0)".
    template <class T>
    T* w(const char* nome) const {
        const QString n = QString::fromLatin1(nome);
        const qsizetype aperta = n.indexOf(QLatin1Char('('));
        T* c = nullptr;
        if (aperta < 0) {
            c = f->findChild<T*>(n);
        } else {
            const int indice = n.mid(aperta + 1, n.size() - aperta - 2).toInt();
            for (T* x : f->findChildren<T*>(n.left(aperta)))
                if (x->property("indice") == indice) c = x;
        }
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QLineEdit* casella(const char* nome) const { return w<QLineEdit>(nome); }
    QScrollBar* spinner(const char* nome) const { return w<QScrollBar>(nome); }
    QString testo(const char* nome) const { return casella(nome)->text(); }

    // What the user does, on the page that holds the control (brought to the front first).
    [[nodiscard]] bool clicca(const char* nome) const {
        QWidget* c = w<QWidget>(nome);
        return qntestui::PortaInVista(c) && qntestui::CliccaComeUtente(c);
    }
    [[nodiscard]] bool scrivi(const char* nome, const QString& testo) const {
        return qntestui::PortaInVista(casella(nome)) && qntestui::ScriviComeUtente(casella(nome), testo);
    }
    [[nodiscard]] bool trascina(const char* nome, int valore) const {
        return qntestui::PortaInVista(spinner(nome)) && qntestui::TrascinaBarra(spinner(nome), valore);
    }
    [[nodiscard]] bool scegli(const char* nome, const QString& voce) const {
        auto* c = w<QComboBox>(nome);
        return qntestui::PortaInVista(c) && qntestui::ScegliComeUtente(c, voce);
    }
    // A click on "Applica": true when the settings were applied.
    [[nodiscard]] bool applica() const {
        QSignalSpy applicate(f.get(), &frmOptions::impostazioniApplicate);
        return clicca("cmdApply") && applicate.count() == 1;
    }

    std::string file() const { return qn::LeggiTutto(percorso); }
    qn::Impostazioni rilette() const {
        qn::Impostazioni imp;
        EXPECT_EQ(qn::CaricaIniDaFile(percorso, imp).errori, 0);
        return imp;
    }
};

}  // namespace

// Opening shows every stored value through its control, the divided displays with a
// decimal comma and no trailing zeros, and the quantity counted from the stored start.
TEST(frmOptions, ApreConIValoriDelFile) {
    Finestra a(IniCompleto);
    EXPECT_EQ(a.f->windowTitle(), QStringLiteral("Opzioni"));
    EXPECT_EQ(a.testo("text1"), QStringLiteral("104"));  // 10000 + 1 - 9897
    EXPECT_EQ(a.w<QComboBox>("Combo1")->currentText(), QStringLiteral("Imposta Manuale"));
    EXPECT_EQ(a.testo("Text2(0)"), QStringLiteral("6 %"));
    EXPECT_EQ(a.testo("Text7(0)"), QStringLiteral("11,23"));
    EXPECT_EQ(a.testo("Text10"), QStringLiteral("2,05"));
    EXPECT_EQ(a.testo("Text3"), QStringLiteral("0,3"));
    EXPECT_EQ(a.testo("Text11"), QStringLiteral("0,5"));
    EXPECT_EQ(a.testo("Text8"), QStringLiteral("-0,3"));
    EXPECT_EQ(a.testo("Text9"), QStringLiteral("-0,25"));
    EXPECT_EQ(a.testo("Text6"), QStringLiteral("0"));
    EXPECT_EQ(a.testo("Text12"), QStringLiteral("180"));
    EXPECT_EQ(a.testo("Text13"), QStringLiteral("14"));
    EXPECT_EQ(a.testo("Text14"), QStringLiteral("http://lotto.test/ultima"));
    EXPECT_EQ(a.testo("Text5"), QStringLiteral("http://super.test/"));
    EXPECT_EQ(a.testo("Text15"), QStringLiteral("Tabaccheria"));
    EXPECT_EQ(a.testo("Text4"), QStringLiteral("http://"));
    auto* lista = a.w<QListWidget>("List1");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("http://mio.test/uno"));
    // Marker previews at the starting value 10: a square of 80 twips.
    EXPECT_EQ(a.w<QLabel>("Label1(5)")->text(), QStringLiteral("10"));
    EXPECT_EQ(a.w<QFrame>("Shape1")->property("latoTwips").toInt(), 80);
    EXPECT_EQ(a.w<QFrame>("Shape3")->property("latoTwips").toInt(), 80);
    EXPECT_EQ(a.w<QFrame>("Shape2")->property("latoTwips").toInt(), 150);

    ASSERT_TRUE(a.trascina("VScroll11", 75));
    EXPECT_EQ(a.testo("Text2(0)"), QStringLiteral("7,5 %"));
    ASSERT_TRUE(a.trascina("VScroll10", 1000));
    EXPECT_EQ(a.testo("Text11"), QStringLiteral("10"));
    ASSERT_TRUE(a.trascina("VScroll3", -1999));
    EXPECT_EQ(a.testo("Text16"), QStringLiteral("-19,99"));
}

// "Applica" writes every edited value, keeps the other lines and the links, adds the
// new link, and announces the change once.
TEST(frmOptions, ApplicaRiscriveIlFile) {
    Finestra a(IniCompleto);
    QSignalSpy applicate(a.f.get(), &frmOptions::impostazioniApplicate);

    ASSERT_TRUE(a.trascina("VScroll11", 75));
    ASSERT_TRUE(a.scrivi("Text7(0)", QStringLiteral("0,5")));
    ASSERT_TRUE(a.scrivi("Text7(5)", QStringLiteral("60,5")));
    ASSERT_TRUE(a.scrivi("Text15", QStringLiteral("Ricevitoria Centrale")));
    ASSERT_TRUE(a.trascina("VScroll8", 150));
    ASSERT_TRUE(a.trascina("VScroll4", 7));
    ASSERT_TRUE(a.trascina("VScroll2", -120));
    ASSERT_TRUE(a.trascina("VScroll3", 35));
    ASSERT_TRUE(a.trascina("VScroll12", 24));
    ASSERT_TRUE(a.scrivi("text1", QStringLiteral("520")));
    ASSERT_TRUE(a.scrivi("Text12", QStringLiteral("300")));
    ASSERT_TRUE(a.scrivi("Text13", QStringLiteral("20")));
    ASSERT_TRUE(a.scrivi("Text4", QStringLiteral("http://mio.test/due")));
    ASSERT_TRUE(a.clicca("Command6(0)"));
    ASSERT_EQ(a.risposte.testi, QStringList{QStringLiteral("Aggiungere il nuovo indirizzo web")});

    ASSERT_TRUE(a.clicca("cmdApply"));
    EXPECT_EQ(a.risposte.testi.size(), 1) << a.risposte.testi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(applicate.count(), 1);

    const qn::Impostazioni r = a.rilette();
    EXPECT_EQ(r.InizioIntervallo, N + 1 - 520);
    EXPECT_EQ(r.RitenutaFiscale, "75");
    EXPECT_EQ(r.TabellaPremi[0], "0,5");
    EXPECT_DOUBLE_EQ(qn::ValorePremio(r.TabellaPremi[0]), 0.5);
    EXPECT_EQ(r.TabellaPremi[1], "250");
    EXPECT_DOUBLE_EQ(qn::ValorePremio(r.TabellaPremi[5]), 60.5);
    EXPECT_EQ(r.NomeRicevitoria, "Ricevitoria Centrale");
    EXPECT_EQ(r.MargineSuperioreSuper, "150");
    EXPECT_EQ(r.PuntoSchedina, 7);
    EXPECT_EQ(r.MargineSuperioreDieci, "-120");
    EXPECT_DOUBLE_EQ(r.MargineSinistroDieci, 35);
    EXPECT_EQ(r.PuntoSchedinaDieci, "24");
    EXPECT_EQ(r.IntervalloRicercaSuper, 300);
    EXPECT_EQ(r.EstrazioniSpoglio, "20");
    // Not edited here, written back as they were.
    EXPECT_EQ(r.ImpostazioneSfondo, "1,255");
    EXPECT_EQ(r.OrientamentoSchedina, 1);
    EXPECT_EQ(r.LinkWeb[0], "http://lotto.test/ultima");
    EXPECT_EQ(r.LinkWeb[1], "http://super.test/");
    EXPECT_EQ(r.LinkWeb[2], "http://mio.test/uno");
    EXPECT_EQ(r.LinkWeb[3], "http://mio.test/due");
    EXPECT_EQ(r.LinkWeb[4], "");
    EXPECT_EQ(a.f->impostazioni(), r);

    const std::string testo = a.file();
    EXPECT_NE(testo.find("Ricevitoria=Ricevitoria Centrale\r\n10Punto=24\r\nMargine210sup=-120\r\n"
                         "Margine210sin=35\r\nNota utente\r\n[Web]\r\n"),
              std::string::npos);
    EXPECT_NE(testo.find("TipOfTheDay=1\r\nBackup=0\r\nImmagine=\r\n"), std::string::npos);
    EXPECT_NE(testo.find("[Web]\r\nLink=http://lotto.test/ultima\r\nLink=http://super.test/\r\n"
                         "Link=http://mio.test/uno\r\nLink=http://mio.test/due\r\n"),
              std::string::npos);
    // The file was replaced in place: no temporary copy left beside it or in the program folder.
    EXPECT_EQ(QDir(a.cartella.path()).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(QDir(a.cartella.path() + QStringLiteral("/Impostazioni")).entryList(QDir::Files),
              QStringList{QStringLiteral("Quendrix.ini")});

    // "Applica" may be pressed again; the window keeps its controls.
    ASSERT_TRUE(a.scrivi("text1", QStringLiteral("1")));
    EXPECT_TRUE(a.applica());
    EXPECT_EQ(a.rilette().InizioIntervallo, N);
    EXPECT_EQ(applicate.count(), 2);
}

// Under the file's "[Web]" line an empty Lotto or SuperEnalotto address box stores the
// program's own result page, in the file and in the settings; the boxes stay empty.
TEST(frmOptions, IndirizziVuotiDiventanoLePaginePredefinite) {
    Finestra a(IniCompleto);
    ASSERT_TRUE(a.scrivi("Text14", QString()));
    ASSERT_TRUE(a.scrivi("Text5", QString()));
    ASSERT_TRUE(a.applica()) << a.risposte.testi.join(QLatin1Char('|')).toStdString();

    const std::string lotto(qn::IndirizzoRisultatiLotto);
    const std::string super(qn::IndirizzoRisultatiSuper);
    EXPECT_TRUE(lotto.starts_with("http") &&
                lotto.ends_with("/nazionale/solotesto.asp?Sezione=Indice+Prima+pagina&sottop=00&tlv=591"));
    // Both open from the "Il Lotto sul Web" entries.
    EXPECT_TRUE(qn::IndirizzoAmmesso(lotto) && qn::IndirizzoAmmesso(super));
    EXPECT_NE(a.file().find("[Web]\r\nLink=" + lotto + "\r\nLink=" + super + "\r\nLink=http://mio.test/uno\r\n"),
              std::string::npos)
        << a.file();
    const qn::Impostazioni r = a.rilette();
    EXPECT_EQ(r.LinkWeb[0], lotto);
    EXPECT_EQ(r.LinkWeb[1], super);
    EXPECT_EQ(a.f->impostazioni(), r);
    EXPECT_EQ(a.testo("Text14"), QString());
    EXPECT_EQ(a.testo("Text5"), QString());
}

// The quantity q of draws sets the stored start N + 1 - q.
TEST(frmOptions, QuantitaDiventaEstrazioneIniziale) {
    struct Caso {
        int quantita;
        int inizio;
    };
    for (const Caso c : {Caso{N, 1}, Caso{1, N}, Caso{104, N - 103}}) {
        Finestra a(IniCompleto);
        ASSERT_TRUE(a.scrivi("text1", QString::number(c.quantita)));
        ASSERT_TRUE(a.applica()) << c.quantita;
        EXPECT_EQ(a.rilette().InizioIntervallo, c.inizio) << c.quantita;
        EXPECT_EQ(a.f->impostazioni().InizioIntervallo, c.inizio);
    }
}

// Each refused check names the fault and leaves the file and the signal untouched.
TEST(frmOptions, ApplicaRifiutaValoriNonValidi) {
    const QString superiore = QStringLiteral("Hai inserito un valore superiore al numero massimo di estrazioni");
    const QString nullo = QStringLiteral("Il valore di quantita estrazioni è nullo : reinserire");
    const QString premi = QStringLiteral("Il valore dei premi non è conforme : reinserire");
    const QString super = QStringLiteral("Cambiare le impostazioni per il superenalotto");
    const QString superLimite =
        QStringLiteral("Cambiare le impostazioni per il superenalotto\nQuantità estrazioni superiore al limite consentito");
    struct Caso {
        const char* casella;
        QString valore;
        QString messaggio;
    };
    const Caso casi[] = {
        {"text1", QString::number(N + 1), superiore},
        {"text1", QStringLiteral("0"), nullo},
        {"text1", QString(), nullo},
        {"Text7(3)", QStringLiteral("0"), premi},
        {"Text7(5)", QStringLiteral("0,00"), premi},
        {"Text7(1)", QString(), premi},
        {"Text12", QStringLiteral("0"), super},
        {"Text13", QString(), super},
        // SuperEnalotto counts are bounded by the SuperEnalotto draws, not the Lotto draws.
        {"Text12", QString::number(NSuper + 1), superLimite},
        {"Text13", QString::number(NSuper + 1), superLimite},
    };
    for (const Caso& c : casi) {
        Finestra a(IniCompleto);
        QSignalSpy applicate(a.f.get(), &frmOptions::impostazioniApplicate);
        ASSERT_TRUE(a.trascina("VScroll11", 99));
        ASSERT_TRUE(a.scrivi(c.casella, c.valore));
        EXPECT_FALSE(a.applica()) << c.casella;
        EXPECT_EQ(a.risposte.testi, QStringList{c.messaggio}) << c.casella << " " << c.valore.toStdString();
        EXPECT_EQ(a.risposte.titoli, QStringList{TitoloApplicazione()});
        EXPECT_EQ(a.file(), IniCompleto) << c.casella;
        EXPECT_EQ(applicate.count(), 0);
    }

    // The exact limits pass.
    Finestra a(IniCompleto);
    ASSERT_TRUE(a.scrivi("Text12", QString::number(NSuper)));
    ASSERT_TRUE(a.scrivi("Text13", QString::number(NSuper)));
    EXPECT_TRUE(a.applica()) << a.risposte.testi.join(QLatin1Char('|')).toStdString();
}

// A file without "EstrazioneIniziale" opens on N + 1 draws, which "Applica" refuses.
TEST(frmOptions, SenzaEstrazioneIniziale) {
    Finestra a("Ritenuta=60\r\nRitardatari=180\r\nSpoglio=14\r\n");
    EXPECT_EQ(a.testo("text1"), QString::number(N + 1));
    EXPECT_FALSE(a.applica());
    EXPECT_EQ(a.risposte.testi.value(0),
              QStringLiteral("Hai inserito un valore superiore al numero massimo di estrazioni"));
}

// A file without "[Web]" keeps its links, and keys it lacks are added, each once.
TEST(frmOptions, FileIncompletoCompletato) {
    const std::string ini =
        "Ritenuta=60\r\n"
        "EstrazioneIniziale=9000\r\n"
        "Link=http://lotto.test/\r\n"
        "Link=\r\n"
        "Link=http://mio.test/\r\n"
        "Premio0=11,23\r\nPremio1=250\r\nPremio2=4500\r\nPremio3=120000\r\nPremio4=6000000\r\nPremio5=55\r\n"
        "Spoglio=14\r\n"
        "Ritardatari=180\r\n"
        "Backup=1\r\n";
    Finestra a(ini);
    EXPECT_EQ(a.testo("Text14"), QStringLiteral("http://lotto.test/"));
    EXPECT_EQ(a.testo("Text5"), QString());  // stays empty: no address is made up
    ASSERT_TRUE(a.trascina("VScroll9", 12));
    ASSERT_TRUE(a.scrivi("Text15", QStringLiteral("Bar Sport")));
    ASSERT_TRUE(a.applica()) << a.risposte.testi.join(QLatin1Char('|')).toStdString();

    const qn::Impostazioni r = a.rilette();
    EXPECT_EQ(r.LinkWeb[0], "http://lotto.test/");
    EXPECT_EQ(r.LinkWeb[1], "");
    EXPECT_EQ(r.LinkWeb[2], "http://mio.test/");
    EXPECT_EQ(r.InizioIntervallo, 9000);
    EXPECT_EQ(r.PuntoSchedinaSuper, "12");
    EXPECT_EQ(r.NomeRicevitoria, "Bar Sport");
    EXPECT_EQ(r.ImpostazioneBackup, "1");

    const std::string testo = a.file();
    for (const auto& [chiave, valore] : qn::ValoriOpzioni(r)) {
        const std::string riga = "\n" + chiave + "=";
        const auto pos = ("\n" + testo).find(riga);
        EXPECT_NE(pos, std::string::npos) << chiave;
        EXPECT_EQ(("\n" + testo).find(riga, pos + 1), std::string::npos) << chiave;
    }
    EXPECT_NE(testo.find("[Web]\r\nLink=http://lotto.test/\r\nLink=\r\nLink=http://mio.test/\r\n"), std::string::npos);
    EXPECT_TRUE(testo.starts_with("Ritenuta=60\r\nEstrazioneIniziale=9000\r\nPremio0=11,23\r\n"));
}

// Without a settings file "Applica" writes a complete one.
TEST(frmOptions, SenzaFileNeScriveUnoCompleto) {
    Finestra a("");
    EXPECT_FALSE(qn::EsisteFile(a.percorso));
    ASSERT_TRUE(a.clicca("cmdPredefiniti2"));
    ASSERT_TRUE(a.clicca("Command5"));
    ASSERT_TRUE(a.scrivi("text1", QStringLiteral("104")));
    ASSERT_TRUE(a.applica()) << a.risposte.testi.join(QLatin1Char('|')).toStdString();
    const qn::Impostazioni r = a.rilette();
    EXPECT_EQ(r.InizioIntervallo, N - 103);
    EXPECT_EQ(r.TabellaPremi[0], "11,23");
    EXPECT_EQ(r.IntervalloRicercaSuper, 180);
    EXPECT_EQ(r.MostraTestoScorrevole, "1");
}

// Each "Predefiniti" sets the defaults of its own page only and saves nothing.
TEST(frmOptions, PredefinitiDiOgniPagina) {
    Finestra a(IniCompleto);
    for (const char* s : {"VScroll11", "VScroll5", "VScroll6", "VScroll4", "VScroll8", "VScroll7", "VScroll9",
                          "VScroll10", "VScroll2", "VScroll3", "VScroll12"})
        ASSERT_TRUE(a.trascina(s, a.spinner(s)->minimum() + 1));
    for (int k = 0; k < qn::NumeroPremi; ++k)
        ASSERT_TRUE(a.scrivi(qPrintable(QStringLiteral("Text7(%1)").arg(k)), QStringLiteral("1")));
    ASSERT_TRUE(a.scrivi("Text12", QStringLiteral("7")));
    ASSERT_TRUE(a.scrivi("Text13", QStringLiteral("7")));

    ASSERT_TRUE(a.clicca("cmdPredefiniti2"));
    EXPECT_EQ(a.spinner("VScroll11")->value(), 60);
    EXPECT_EQ(a.testo("Text2(0)"), QStringLiteral("6 %"));
    const QStringList premi{"11,23", "250", "4500", "120000", "6000000", "55"};
    for (int k = 0; k < qn::NumeroPremi; ++k)
        EXPECT_EQ(a.testo(qPrintable(QStringLiteral("Text7(%1)").arg(k))), premi[k]);
    EXPECT_EQ(a.spinner("VScroll5")->value(), -1999);  // other pages untouched
    EXPECT_EQ(a.testo("Text12"), QStringLiteral("7"));

    ASSERT_TRUE(a.clicca("Command4"));
    EXPECT_EQ(a.spinner("VScroll5")->value(), -30);
    EXPECT_EQ(a.spinner("VScroll6")->value(), -25);
    EXPECT_EQ(a.spinner("VScroll4")->value(), 15);
    EXPECT_EQ(a.w<QLabel>("Label1(4)")->text(), QStringLiteral("15"));
    EXPECT_EQ(a.spinner("VScroll8")->value(), 1);

    ASSERT_TRUE(a.clicca("Command5"));
    EXPECT_EQ(a.spinner("VScroll8")->value(), 205);
    EXPECT_EQ(a.spinner("VScroll7")->value(), 30);
    EXPECT_EQ(a.spinner("VScroll9")->value(), 10);
    EXPECT_EQ(a.spinner("VScroll10")->value(), 50);
    EXPECT_EQ(a.testo("Text12"), QStringLiteral("180"));
    EXPECT_EQ(a.testo("Text13"), QStringLiteral("14"));
    // The 10eLotto page has no defaults.
    EXPECT_EQ(a.spinner("VScroll2")->value(), -1999);
    EXPECT_EQ(a.spinner("VScroll12")->value(), 11);

    EXPECT_EQ(a.file(), IniCompleto);
    EXPECT_TRUE(a.risposte.testi.isEmpty());
}

// Period list and preset dates fill the quantity; a date older than the archive is refused.
TEST(frmOptions, PeriodiEDatePreimpostate) {
    {
    Finestra a(IniCompleto);
    auto* combo = a.w<QComboBox>("Combo1");
    ASSERT_EQ(combo->count(), 9);
    ASSERT_TRUE(a.scegli("Combo1", combo->itemText(2)));  // "1 anno"
    EXPECT_EQ(a.testo("text1"), QStringLiteral("104"));
    ASSERT_TRUE(a.scegli("Combo1", combo->itemText(7)));  // "10 anni"
    EXPECT_EQ(a.testo("text1"), QStringLiteral("1040"));

    ASSERT_TRUE(a.clicca("Command1(5)"));  // 04-05-2005, draw 7440
    EXPECT_EQ(combo->currentIndex(), 8);
    EXPECT_EQ(a.testo("text1"), QString::number(N + 1 - 7440));
    ASSERT_TRUE(a.clicca("Command1(0)"));
    EXPECT_EQ(a.testo("text1"), QString::number(N));
    EXPECT_TRUE(a.risposte.testi.isEmpty());
    }

    Finestra corto(IniCompleto, 7000);
    ASSERT_TRUE(corto.clicca("Command1(5)"));
    EXPECT_EQ(corto.risposte.testi,
              QStringList{QStringLiteral("Impossibile impostare la data selezionata\nCambiare intervallo ")});
    EXPECT_EQ(corto.testo("text1"), QStringLiteral("1"));
}

// The link buttons warn about an empty box, an empty list and a missing selection.
TEST(frmOptions, PulsantiDeiLink) {
    {
    Finestra a("EstrazioneIniziale=9000\r\n[Web]\r\nLink=\r\nLink=\r\n");
    auto* lista = a.w<QListWidget>("List1");

    ASSERT_TRUE(a.clicca("Command6(1)"));
    ASSERT_TRUE(a.clicca("Command6(0)"));  // "http://" alone is added
    ASSERT_TRUE(a.scrivi("Text4", QString()));
    ASSERT_TRUE(a.clicca("Command6(0)"));
    ASSERT_TRUE(a.scrivi("Text4", QStringLiteral("http://b.test/")));
    ASSERT_TRUE(a.clicca("Command6(0)"));
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("http://"));
    ASSERT_TRUE(a.clicca("Command6(1)"));  // nothing selected
    ASSERT_TRUE(qntestui::CliccaVoce(lista, 1));
    ASSERT_TRUE(a.clicca("Command6(1)"));
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("http://"));
    EXPECT_EQ(a.risposte.testi,
              (QStringList{QStringLiteral("Non sono presenti indirizzi internet da eliminare"),
                           QStringLiteral("Aggiungere il nuovo indirizzo web"),
                           QStringLiteral("Digitare indirizzo internet"),
                           QStringLiteral("Aggiungere il nuovo indirizzo web"),
                           QStringLiteral("Selezionare l'indirizzo internet da eliminare")}));
    }

    // Answering "No" adds nothing; the list holds at most 98 addresses, all of them saved.
    Finestra b(IniCompleto, N, NSuper, QMessageBox::No);
    auto* l = b.w<QListWidget>("List1");
    ASSERT_TRUE(b.clicca("Command6(0)"));
    EXPECT_EQ(l->count(), 1);
    l->clear();
    for (int i = 0; i < frmOptions::MassimoLinkUtente; ++i) l->addItem(QStringLiteral("http://x.test/%1").arg(i));
    ASSERT_TRUE(b.clicca("Command6(0)"));
    EXPECT_EQ(l->count(), frmOptions::MassimoLinkUtente);
    EXPECT_EQ(b.risposte.testi.size(), 2);
    EXPECT_TRUE(b.risposte.testi.value(1).startsWith(QStringLiteral("Non è possibile aggiungere")));
    ASSERT_TRUE(b.applica());
    EXPECT_EQ(b.rilette().LinkWeb[99], "http://x.test/97");
}

// Numeric boxes: a click empties them for typing, the keyboard filters keep other
// characters out (a typed "." becomes ","), and the clipboard is never touched.
TEST(frmOptions, CaselleNumericheEAppunti) {
    Finestra a(IniCompleto);
    a.f->show();
    QApplication::setActiveWindow(a.principale.get());
    QClipboard* appunti = QApplication::clipboard();
    appunti->setText(QStringLiteral("testo dell'utente"));

    for (const char* nome : {"text1", "Text12", "Text13", "Text7(0)", "Text7(4)"}) {
        a.casella(nome)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(appunti->text(), QStringLiteral("testo dell'utente")) << nome;
    }

    auto* premio = a.casella("Text7(0)");
    ASSERT_TRUE(a.clicca("Text7(0)"));
    EXPECT_FALSE(premio->isReadOnly());
    EXPECT_EQ(premio->text(), QString());
    QTest::keyClicks(premio, QStringLiteral("1x.5a,3"));
    EXPECT_EQ(premio->text(), QStringLiteral("1,53"));
    QTest::keyClicks(premio, QStringLiteral("23456789"));
    EXPECT_EQ(premio->text().size(), 7);

    auto* conteggio = a.casella("Text12");
    ASSERT_TRUE(a.clicca("Text12"));
    QTest::keyClicks(conteggio, QStringLiteral("2a,0-0"));
    EXPECT_EQ(conteggio->text(), QStringLiteral("200"));

    // The quantity box is typed into only with "Imposta Manuale".
    auto* quantita = a.casella("text1");
    EXPECT_TRUE(quantita->isReadOnly());
    ASSERT_TRUE(a.clicca("text1"));
    EXPECT_FALSE(quantita->isReadOnly());
    EXPECT_EQ(quantita->text(), QString());
    QTest::keyClicks(quantita, QStringLiteral("5z2"));
    EXPECT_EQ(quantita->text(), QStringLiteral("52"));
    ASSERT_TRUE(a.scegli("Combo1", a.w<QComboBox>("Combo1")->itemText(1)));
    ASSERT_TRUE(a.clicca("text1"));
    EXPECT_TRUE(quantita->isReadOnly());
    EXPECT_EQ(quantita->text(), QStringLiteral("52"));

    // Pasting goes through the same filter.
    appunti->setText(QStringLiteral("12.5"));
    ASSERT_TRUE(a.clicca("Text7(0)"));  // emptied for typing
    QTest::keyClick(premio, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(premio->text(), QStringLiteral("12,5"));
    appunti->setText(QStringLiteral("abc"));
    ASSERT_TRUE(a.clicca("Text12"));
    QTest::keyClick(conteggio, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(conteggio->text(), QString());
    a.f->hide();
}

// "Chiudi" drops what was not applied; the help button asks for the guide on "Opzioni".
TEST(frmOptions, ChiudiEAiuto) {
    Finestra a(IniCompleto);
    a.f->show();
    ASSERT_TRUE(a.clicca("Command4"));
    ASSERT_TRUE(a.trascina("VScroll11", 10));
    ASSERT_TRUE(a.clicca("cmdCancel"));
    HELP* guida = GuidaAperta(a.principale.get());
    ASSERT_NE(guida, nullptr);
    EXPECT_TRUE(guida->Label1->text().endsWith(QStringLiteral(" - Opzioni")));
    guida->close();
    ASSERT_TRUE(a.clicca("cmdOK"));
    EXPECT_FALSE(a.f->isVisible());
    EXPECT_EQ(a.file(), IniCompleto);
    QCoreApplication::processEvents();
    // the default help line is back
    EXPECT_EQ(a.principale->testoAiuto(), FinestraProgramma::TestoAiutoPredefinito());
    EXPECT_TRUE(frmOptions::TestoAiuto().startsWith(QString(30, QLatin1Char(' ')) + QStringLiteral("Cliccare")));
}

// As a child window of the main window's area: one at a time, its menu item disabled
// while open, its activation sets the help line and "Chiudi" closes its frame.
TEST(frmOptions, FinestraFigliaDellArea) {
    Finestra a(IniCompleto);
    FinestraProgramma& p = *a.principale;
    QCoreApplication::processEvents();
    auto* cornice = CorniceDi(a.f);
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(p.testoAiuto(), frmOptions::TestoAiuto());
    EXPECT_EQ(cornice->y(), 67);  // 1000 twips below the top of the area
    auto* voce = p.menuPrincipale()->azione(QStringLiteral("mnuOpzioni"));
    ASSERT_NE(voce, nullptr);
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_EQ(FinestraFiglia::Mostra<frmOptions>(&p), a.f.get());
    EXPECT_EQ(p.area()->subWindowList().size(), 1);

    ASSERT_TRUE(a.clicca("cmdOK"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(cornice->isVisible());
    EXPECT_EQ(p.testoAiuto(), FinestraProgramma::TestoAiutoPredefinito());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.f.isNull());
    EXPECT_TRUE(voce->isEnabled());
}

// The pages and the frames on each, with their captions as the window writes them.
TEST(frmOptions, PagineERiquadri) {
    Finestra a(IniCompleto);
    auto* schede = a.w<QTabWidget>("SSTab1");
    const std::vector<std::pair<QString, QStringList>> attese = {
        {"Personali", {"Periodo ricerca :", "Quantita Estrazioni :", "Date preimpostate"}},
        {"Calcola Vincita", {"Valuta", "Ritenuta fiscale", "Premi"}},
        {"Lotto Web",
         {"Inserimento Link per aggiornamento ultima estrazione lotto da internet", "Link attivi ", "Inserimento Link",
          "Inserimento Link per aggiornamento ultimo concorsoi superenalotto da internet"}},
        {"10eLotto",
         {"Margini Schedina :", "Dimensione Marcatore :", "Orientamento di stampa",
          "Inserire ragione sociale o nominativo della Ricevitoria"}},
        {"Schedina Lotto", {"Margini Schedina :", "Dimensione Marcatore :", "Orientamento di stampa"}},
        {"Superenalotto",
         {"Margini Schedina :", "Dimensione Marcatore :", "Costo colonna :", "Quantità Estrazioni :",
          "Orientamento di stampa"}},
    };
    ASSERT_EQ(schede->count(), int(attese.size()));
    for (int i = 0; i < schede->count(); ++i) {
        EXPECT_EQ(schede->tabText(i), attese[i].first);
        QStringList titoli;
        for (QGroupBox* g : schede->widget(i)->findChildren<QGroupBox*>()) titoli << g->title();
        QStringList attesi = attese[i].second;
        titoli.sort();
        attesi.sort();
        EXPECT_EQ(titoli.join(QStringLiteral(" | ")).toStdString(), attesi.join(QStringLiteral(" | ")).toStdString())
            << attese[i].first.toStdString();
    }
}

// A payout or an agency name longer than its box takes by typing, as the settings file may
// hold it, shows whole and goes back to the file unchanged; typing still stops at 7 and 40.
TEST(frmOptions, TestiLunghiDelFileInteri) {
    std::string ini = IniCompleto;
    const std::string nome(45, 'R');
    ini.replace(ini.find("Premio4=6000000"), 15, "Premio4=60000000,5");
    ini.replace(ini.find("Ricevitoria=Tabaccheria"), 23, "Ricevitoria=" + nome);
    Finestra a(ini);
    EXPECT_EQ(a.testo("Text7(4)").toStdString(), "60000000,5");
    EXPECT_EQ(a.testo("Text15").toStdString(), nome);
    ASSERT_TRUE(a.applica()) << a.risposte.testi.join(QLatin1Char('|')).toStdString();
    const std::string testo = a.file();
    EXPECT_NE(testo.find("\r\nPremio4=60000000,5\r\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\r\nRicevitoria=" + nome + "\r\n"), std::string::npos) << testo;

    // Typed anew: at most 7 and 40 characters.
    ASSERT_TRUE(a.clicca("Text7(4)"));
    QTest::keyClicks(a.casella("Text7(4)"), QStringLiteral("123456789"));
    EXPECT_EQ(a.testo("Text7(4)").toStdString(), "1234567");
    ASSERT_TRUE(a.scrivi("Text15", QString()));
    QTest::keyClicks(a.casella("Text15"), QString(50, QLatin1Char('x')));
    EXPECT_EQ(a.testo("Text15").toStdString(), std::string(40, 'x'));
}

}  // namespace QN_FILE_PROVA
