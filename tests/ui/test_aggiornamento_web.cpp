#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "RipristinoBackup.h"
#include "ServerProva.h"
#include "Supporto.h"
#include "ui/app/BarraStato.h"
#include "ui/app/Programma.h"
#include "ui/archive/AggiornamentoWeb.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "archive/Record.h"
#include "common/File.h"
#include "settings/Impostazioni.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const char* const NomiRuote[] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                 "Napoli", "Palermo", "Roma", "Torino", "Venezia"};

QByteArray PaginaRisultati() {
    QByteArray p = "<html><body><h1>Estrazione del 05/03/2024</h1>\r\n<table>\r\n";
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        p += QByteArray("<tr><td>") + NomiRuote[w] + "</td>";
        for (int k = 1; k <= qn::NumeriPerRuota; ++k) p += "<td>" + QByteArray::number(w * 8 + k) + "</td>";
        p += "</tr>\r\n";
    }
    p += "</table><p>Nazionale 11 22 33 44 55</p></body></html>\r\n";
    return p;
}

// The result page: read when it holds a draw, and each failure with its own cause.
TEST(AggiornamentoWeb, LetturaPaginaRisultati) {
    qntestui::ServerProva server;
    server.risposte[QStringLiteral("/ultima")] = {200, PaginaRisultati()};
    server.risposte[QStringLiteral("/guasto")] = {500, "<html><body>Errore interno</body></html>"};
    server.risposte[QStringLiteral("/muta")] = {200, {}, -1, true};
    server.risposte[QStringLiteral("/vuota")] = {200, "<html><body>Pagina in manutenzione</body></html>"};

    {
        qntestui::RispondiMessaggi risposte;
        const auto esito = LeggiEstrazioneDalWeb(nullptr, server.base() + QStringLiteral("/ultima"));
        ASSERT_TRUE(esito.has_value());
        EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join('|').toStdString();
        EXPECT_EQ(esito->data, (qn::Data{5, 3, 2024}));
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int k = 0; k < qn::NumeriPerRuota; ++k) EXPECT_EQ(esito->numeri.ruote[w][k], w * 8 + k + 1);
        EXPECT_EQ(esito->numeri.nazionale, (std::array<int16_t, 5>{11, 22, 33, 44, 55}));
    }

    // Every failure of the page gives the one error box, its two lines and nothing more.
    const QString errore = qs(qn::TestoErroreAggiornamento);
    struct Caso {
        const char* nome;
        QString indirizzo;
        QString testo;
    };
    const std::vector<Caso> casi = {
        {"stato HTTP", server.base() + QStringLiteral("/guasto"), errore},
        {"pagina assente", server.base() + QStringLiteral("/nessuna"), errore},
        {"nessuna risposta", server.base() + QStringLiteral("/muta"), errore},
        {"pagina senza estrazione", server.base() + QStringLiteral("/vuota"), errore},
        {"nessuna pagina configurata", QStringLiteral("  "), qs(qn::TestoFonteWebAssente)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const qsizetype richieste = server.richieste.size();
        qntestui::RispondiMessaggi risposte;
        EXPECT_FALSE(LeggiEstrazioneDalWeb(nullptr, c.indirizzo, 400).has_value());
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_EQ(risposte.testi[0].toStdString(), c.testo.toStdString());
        // Every failure of the page under the program's error title; a missing address is a
        // warning of its own.
        EXPECT_EQ(risposte.titoli, QStringList{c.indirizzo.trimmed().isEmpty() ? TitoloApplicazione()
                                                                             : qs(qn::TitoloErroreAggiornamento)});
        EXPECT_EQ(server.richieste.size(), richieste + (c.indirizzo.trimmed().isEmpty() ? 0 : 1));
    }
}

// ---------------------------------------------------------------- whole-archive update

using Cartella = QMap<QString, QByteArray>;

Cartella LeggiCartella(const QString& percorso) {
    Cartella c;
    const QDir d(percorso);
    for (const QString& nome : d.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(d.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) c[nome] = f.readAll();
    }
    return c;
}

QByteArray Byte(const auto& array) {
    return QByteArray(reinterpret_cast<const char*>(array.data()), static_cast<qsizetype>(array.size()));
}

// A program folder from the real data, its main window started on the update server
// written in its settings file.
struct Programma {
    QTemporaryDir cartella;
    QString archivio;
    std::unique_ptr<FinestraProgramma> f;

    // `prepara` changes the folder "Archivio" before the program starts.
    explicit Programma(const QString& server, const std::function<void(const QString&)>& prepara = {}) {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        archivio = cartella.path() + QStringLiteral("/Archivio");
        if (prepara) prepara(archivio);
        qn::RiscriviChiave(cartella.path().toStdString() + "/Impostazioni/Quendrix.ini", "ServerAggiornamento",
                           server.toStdString());
        f = CreaFinestraProgramma(cartella.path());
        qntestui::RispondiMessaggi risposte;
        if (!f->MDIForm_Load()) f.reset();
    }

    // The server's copy: the local files, with one more draw in Lotto.dat and Nazionale.dat.
    Cartella CopiaConUnaEstrazioneInPiu() const {
        Cartella c = LeggiCartella(archivio);
        const QByteArray& lotto = c[QStringLiteral("Lotto.dat")];
        const auto ultima = qn::DecodificaEstrazione(reinterpret_cast<const unsigned char*>(lotto.constData()) +
                                                     lotto.size() - qn::DimensioneRecordEstrazione);
        qn::RecordEstrazione nuova;
        nuova.Giorno = 5;
        nuova.Mese = 1;
        nuova.Anno = static_cast<int16_t>(ultima.Anno + 1);
        for (int w = 0; w < qn::NumeroRuote; ++w)
            for (int k = 0; k < qn::NumeriPerRuota; ++k) nuova.Numeri[w][k] = static_cast<int16_t>(w * 9 + k + 1);
        qn::RecordNazionale naz;
        naz.Giorno = nuova.Giorno;
        naz.Mese = nuova.Mese;
        naz.Anno = nuova.Anno;
        naz.IndiceEstrazione = static_cast<int16_t>(lotto.size() / qn::DimensioneRecordEstrazione + 1);
        naz.Numeri = {7, 14, 21, 28, 35};
        c[QStringLiteral("Lotto.dat")] += Byte(qn::Codifica(nuova));
        c[QStringLiteral("Nazionale.dat")] += Byte(qn::Codifica(naz));
        return c;
    }
};

void Pubblica(qntestui::ServerProva& server, const Cartella& copia, const QByteArray& controllo) {
    server.risposte[qs(qn::PercorsoFileControllo)] = {200, controllo};
    for (auto it = copia.begin(); it != copia.end(); ++it)
        server.risposte[qs(qn::PercorsoRemoto(it.key().toStdString()))] = {200, it.value()};
}

// The folders of the program's "Backup".
QStringList CartelleDiBackup(const Programma& p) {
    return QDir(p.cartella.path() + QStringLiteral("/Backup")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The note under the open notice "Aggiornamento Eseguito", empty when it has none.
QString NotaDellaNotizia() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Conferma") && w->isVisible())
            if (auto* nota = w->findChild<QLabel*>(QStringLiteral("Label2")); nota && nota->isVisible()) return nota->text();
    return {};
}

// The correction of a draw a user makes: the first number of Bari of the last draw of
// Lotto.dat in `archivio` becomes 65 (or, when Bari holds it already, another number Bari
// lacks).
void CorreggiUltimaEstrazione(const QString& archivio) {
    QFile file(archivio + QStringLiteral("/Lotto.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray lotto = file.readAll();
    const qsizetype inizio = lotto.size() - qn::DimensioneRecordEstrazione;
    qn::RecordEstrazione r = qn::DecodificaEstrazione(reinterpret_cast<const unsigned char*>(lotto.constData()) + inizio);
    auto& bari = r.Numeri[0];
    int16_t nuovo = 65;
    while (std::find(bari.begin(), bari.end(), nuovo) != bari.end()) nuovo = static_cast<int16_t>(nuovo % 90 + 1);
    bari[0] = nuovo;
    lotto.replace(inizio, qn::DimensioneRecordEstrazione, Byte(qn::Codifica(r)));
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(lotto), lotto.size());
}

void ChiudiNotizia() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Conferma") && w->isVisible()) {
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("Command1"))) {
                EXPECT_TRUE(qntestui::CliccaComeUtente(b));
            }
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(AggiornamentoWeb, ArchivioSostituitoDalServer) {
    qntestui::ServerProva server;
    Programma p(server.base() + QStringLiteral("/"));
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    f.show();
    const int32_t n = f.sessione().accesso().NumeroEstrazioni;

    // The user's own files in the folder are neither fetched nor touched, even from a
    // server that would answer for them.
    Cartella copia = p.CopiaConUnaEstrazioneInPiu();
    for (const char* nome : {"Note.abc", "Mie note.txt"}) {
        QFile nota(p.archivio + QLatin1Char('/') + QString::fromUtf8(nome));
        ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
        nota.write("nota dell'utente");
    }
    Pubblica(server, copia, "15,3,2027,1\r\n");
    for (const char* remoto : {"/Download/Archivio/Note.txt", "/Download/Archivio/Mie note.txt"})
        server.risposte[QString::fromUtf8(remoto)] = {200, "<html>qualsiasi cosa</html>"};

    QMdiSubWindow* strumento = f.area()->addSubWindow(new QWidget);
    strumento->show();

    // A personal archive in use: the update replaces the folder "Archivio" only, and the
    // statistics go on with the archive the user chose.
    const QString personale = p.cartella.path() + QStringLiteral("/Impostazioni/Prova.arc");
    {
        QFile arc(personale);
        ASSERT_TRUE(arc.open(QIODevice::WriteOnly));
        arc.write(copia[QStringLiteral("Lotto.dat")].left(200 * qn::DimensioneRecordEstrazione));
    }
    f.sessione().impostaArchivioInUso(personale.toStdString());
    ASSERT_EQ(f.sessione().accesso().NumeroEstrazioniInUso, 200);

    bool fatto = false;
    QStringList testi, titoli;
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        fatto = AggiornaArchivioDalWeb(&f, 5000);
        testi = risposte.testi;
        titoli = risposte.titoli;
    }
    ASSERT_TRUE(fatto) << testi.join('|').toStdString();
    EXPECT_EQ(testi, QStringList{QStringLiteral("Archivio Estrazioni aggiornato al  15/3/2027\nVuoi prelevare l'aggiornamento?")});
    EXPECT_EQ(titoli, QStringList{QStringLiteral("Aggiornamento Disponibile!")});

    QStringList attese{qs(qn::PercorsoFileControllo)};
    for (const char* remoto : {"Ambi", "Cinquine", "Lotto", "Nazionale", "Quartine", "Super", "Terni"})
        attese << QStringLiteral("/Download/Archivio/") + QLatin1String(remoto) + QStringLiteral(".txt");
    EXPECT_EQ(server.richieste, attese);

    Cartella dopo = LeggiCartella(p.archivio);
    Cartella atteso = copia;
    atteso[QStringLiteral("Note.abc")] = "nota dell'utente";
    atteso[QStringLiteral("Mie note.txt")] = "nota dell'utente";
    EXPECT_EQ(dopo.keys(), atteso.keys());  // no temporary copies left behind
    EXPECT_TRUE(dopo == atteso);
    EXPECT_FALSE(QDir(p.cartella.path() + QStringLiteral("/ArchivioTmp")).exists());

    // The program works on the new archive: counts, last draw, range, windows closed.
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, n + 1);
    EXPECT_EQ(f.sessione().accesso().EstrazioneCorrente, n + 1);
    EXPECT_EQ(f.sessione().accesso().DatiEstrazione.Giorno, 5);
    EXPECT_EQ(f.sessione().archivio()->quante(), n + 1);
    EXPECT_EQ(f.sessione().fine(), n + 1);
    EXPECT_EQ(f.sessione().accesso().PercorsoArchivioInUso, personale.toStdString());
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniInUso, 200);
    EXPECT_TRUE(f.barraStato()->testoPannello(3).contains(QStringLiteral(" 5/1/"))) << f.barraStato()->testoPannello(3).toStdString();
    EXPECT_EQ(f.barraStato()->testoPannello(4), QStringLiteral(" Estrazioni in Archivio : %1  ").arg(n + 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.area()->subWindowList().isEmpty());
    EXPECT_FALSE(f.isEnabled());  // the notice is open
    ChiudiNotizia();
    EXPECT_TRUE(f.isEnabled());
}

// Every failure leaves the archive as it was, byte for byte, with a message naming the
// cause; a refusal before the replace keeps no backup either.
TEST(AggiornamentoWeb, AggiornamentiRifiutati) {
    qntestui::ServerProva server;
    Programma p(server.base());
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    const Cartella prima = LeggiCartella(p.archivio);
    const QStringList backupPrima = CartelleDiBackup(p);
    const int32_t n = f.sessione().accesso().NumeroEstrazioni;
    const Cartella buona = p.CopiaConUnaEstrazioneInPiu();
    const QString remotoLotto = qs(qn::PercorsoRemoto("Lotto.dat"));

    // Super.txt with two draws swapped.
    const QList<QByteArray> righeSuper = prima[QStringLiteral("Super.txt")].split('\n');
    ASSERT_GT(righeSuper.size(), 200);
    QByteArray superInDisordine;
    for (qsizetype i = 0; i < righeSuper.size(); ++i) {
        if (i > 0) superInDisordine += '\n';
        superInDisordine += righeSuper[i == 10 ? 11 : i == 11 ? 10 : i];
    }
    const QString remotoSuper = qs(qn::PercorsoRemoto("Super.txt"));
    qntestui::ServerProva::Risposta altroServer{302, "altrove"};
    altroServer.posizione = "http://localhost:" + QByteArray::number(QUrl(server.base()).port()) + "/Download/Archivio/Lotto.txt";

    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList frammenti;  // in the last message
        bool domanda = true;    // the user was asked
        QString server = QStringLiteral("=");  // "=": the test server
        std::function<void(std::string_view)> guasto = {};
        bool esatto = false;    // the last message is the one fragment, nothing more
    };
    const std::vector<Caso> casi = {
        {"nessun server configurato", [] {}, {QStringLiteral("Nessun server di aggiornamento configurato")}, false,
         QString()},
        // Before the question every failure gives the one error box, its two lines only.
        {"file di controllo assente",
         [&] { server.risposte.remove(qs(qn::PercorsoFileControllo)); },
         {qs(qn::TestoErroreAggiornamento)}, false, QStringLiteral("="), {}, true},
        {"file di controllo con giorno 0",
         [&] { server.risposte[qs(qn::PercorsoFileControllo)] = {200, "0,3,2024,1"}; },
         {qs(qn::TestoErroreAggiornamento)}, false, QStringLiteral("="), {}, true},
        {"file di controllo senza data",
         [&] { server.risposte[qs(qn::PercorsoFileControllo)] = {200, "<html>errore</html>"}; },
         {qs(qn::TestoErroreAggiornamento)}, false, QStringLiteral("="), {}, true},
        {"pagina d'errore HTML al posto di Lotto.dat",
         [&] { server.risposte[remotoLotto] = {200, "<html><body><h1>404 Not Found</h1></body></html>"}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("non è formato da estrazioni intere"),
          QStringLiteral("non è stato modificato")}},
        // The Lotto file cut to half its draws is the file named, with what it holds; the
        // national file that goes on past it is not blamed.
        {"Lotto.txt a metà",
         [&] {
             const QByteArray& lotto = buona[QStringLiteral("Lotto.dat")];
             server.risposte[remotoLotto] = {200, lotto.left(lotto.size() / 106 / 2 * 106)};
         },
         {QStringLiteral("Aggiornamento annullato: Lotto.txt scaricato: %1 estrazioni, ma Nazionale.txt scaricato ha la "
                         "ruota Nazionale fino all'estrazione N° %2")
              .arg(buona[QStringLiteral("Lotto.dat")].size() / 106 / 2)
              .arg(buona[QStringLiteral("Lotto.dat")].size() / 106),
          QStringLiteral("non è stato modificato")}},
        {"errore HTTP su un file",
         [&] { server.risposte[QStringLiteral("/Download/Archivio/Ambi.txt")] = {503, "<html>occupato</html>"}; },
         {qs(qn::TestoErroreAggiornamento), QStringLiteral("Ambi.txt"), QStringLiteral("503"),
          QStringLiteral("non è stato modificato")}},
        {"Lotto.dat troncato",
         [&] {
             server.risposte[remotoLotto] = {200, buona[QStringLiteral("Lotto.dat")],
                                             int(buona[QStringLiteral("Lotto.dat")].size()) - 4000};
         },
         {QStringLiteral("Lotto.txt non è stato scaricato")}},
        {"file vuoto",
         [&] { server.risposte[QStringLiteral("/Download/Archivio/Super.txt")] = {200, {}}; },
         {QStringLiteral("Super.txt scaricato dal server è vuoto")}},
        {"pagina d'errore HTML al posto di Super.txt",
         [&] { server.risposte[QStringLiteral("/Download/Archivio/Super.txt")] = {200, "<html>\r\n<body>Errore</body>\r\n</html>"}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("Super.txt"), QStringLiteral("non è stato modificato")}},
        {"pagina d'errore HTML al posto di un file dei ritardi",
         [&] { server.risposte[QStringLiteral("/Download/Archivio/Terni.txt")] = {200, "<html><body>Errore</body></html>"}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("Il file Terni.txt scaricato")}},
        {"corpo oltre il limite",
         [&] { server.risposte[remotoLotto] = {200, "poco", -1, false, qint64(2) << 30, false, true}; },
         {QStringLiteral("Lotto.txt non è stato scaricato"), QStringLiteral("supera il limite")}},
        {"Super.txt con le date in disordine",
         [&] { server.risposte[remotoSuper] = {200, superInDisordine}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("(riga 12): le date non sono in ordine")}},
        {"rimando a un altro server",
         [&] { server.risposte[remotoLotto] = altroServer; },
         {QStringLiteral("Lotto.txt non è stato scaricato"), QStringLiteral("rimanda a un altro server (localhost)"),
          QStringLiteral("non è stato modificato")}},
        {"sostituzione interrotta a metà", [] {},
         {QStringLiteral("Impossibile sostituire l'archivio"), QStringLiteral("non è stato modificato")}, true,
         QStringLiteral("="),
         [conta = std::make_shared<int>(0)](std::string_view passo) {
             if (passo == "sostituito" && ++*conta == 3) throw qn::ErroreFile("guasto simulato");
         }},
    };
    const QString domanda = QStringLiteral("Archivio Estrazioni aggiornato al  15/3/2027\nVuoi prelevare l'aggiornamento?");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        server.risposte.clear();
        Pubblica(server, buona, "15,3,2027,1");
        c.prepara();
        qn::Impostazioni imp = f.sessione().impostazioni();
        imp.ServerAggiornamento = (c.server == QLatin1String("=") ? server.base() : c.server).toStdString();
        f.sessione().impostaImpostazioni(imp);
        server.richieste.clear();
        if (c.guasto) qn::ImpostaPuntoGuasto(c.guasto);

        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        const bool fatto = AggiornaArchivioDalWeb(&f, 3000);
        qn::ImpostaPuntoGuasto(nullptr);

        EXPECT_FALSE(fatto);
        ASSERT_FALSE(risposte.testi.isEmpty());
        EXPECT_EQ(risposte.testi.size(), c.domanda ? 2 : 1) << risposte.testi.join('|').toStdString();
        EXPECT_EQ(risposte.testi.front() == domanda, c.domanda);
        for (const QString& frammento : c.frammenti)
            EXPECT_TRUE(risposte.testi.back().contains(frammento))
                << frammento.toStdString() << " in: " << risposte.testi.back().toStdString();
        if (c.esatto) {
            EXPECT_EQ(risposte.testi.back().toStdString(), c.frammenti.value(0).toStdString());
        }
        if (c.server.isEmpty()) {
            EXPECT_TRUE(server.richieste.isEmpty());
        }
        if (!c.domanda) {
            EXPECT_LE(server.richieste.size(), 1);
        }
        EXPECT_TRUE(LeggiCartella(p.archivio) == prima);
        EXPECT_EQ(QDir(p.archivio).entryList(QDir::Files | QDir::Hidden), QStringList(prima.keys()));
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, n);
        if (!c.guasto) {
            EXPECT_EQ(CartelleDiBackup(p), backupPrima);
        }
    }

    // "No" to the question: only the check file is fetched.
    server.risposte.clear();
    Pubblica(server, buona, "15,3,2027,1");
    qn::Impostazioni imp = f.sessione().impostazioni();
    imp.ServerAggiornamento = server.base().toStdString();
    f.sessione().impostaImpostazioni(imp);
    server.richieste.clear();
    qntestui::RispondiMessaggi risposte(QMessageBox::No);
    EXPECT_FALSE(AggiornaArchivioDalWeb(&f, 3000));
    EXPECT_EQ(risposte.testi, QStringList{domanda});
    EXPECT_EQ(server.richieste, QStringList{qs(qn::PercorsoFileControllo)});
    EXPECT_TRUE(LeggiCartella(p.archivio) == prima);
}

// A sound published copy that would drop or change local draws, of either archive: the
// offer comes whatever the published date, then a second question, with the critical
// icon, says what would be lost and defaults to "No". "No", or the default answer, leaves
// everything as it was and keeps no backup; "Sì" keeps the old archive as a backup, puts
// the copy in its place, and the notice says where the old one is; the backup window
// lists that backup and puts the old archive back. The first case is the user's: the
// first number of Bari of the last draw corrected by hand, the published copy holding
// the draw as it was.
TEST(AggiornamentoWeb, CopiaCheTogliOCambiaEstrazioniChiedePrima) {
    auto daLinee = [](const QList<QByteArray>& righe, qsizetype quante) {
        QByteArray t;
        for (qsizetype i = 0; i < quante; ++i) t += righe[i] + '\n';
        return t;
    };
    auto righeSuper = [](const Cartella& c) {
        QList<QByteArray> r = c[QStringLiteral("Super.txt")].split('\n');
        while (!r.isEmpty() && r.back().trimmed().isEmpty()) r.removeLast();
        return r;
    };
    auto dataRiga = [](const QByteArray& riga) { return QString::fromLatin1(riga.left(10)); };
    auto dataEstrazione = [](const QByteArray& lotto, qsizetype daFine) {
        return qn::DecodificaEstrazione(reinterpret_cast<const unsigned char*>(lotto.constData()) + lotto.size() -
                                        daFine * qn::DimensioneRecordEstrazione)
            .data();
    };

    struct Caso {
        const char* nome;
        std::function<void(const QString&)> correggi;  // the user's change to the local archive
        std::function<void(Cartella&)> pubblica;       // the published copy, from the archive as it came
        std::function<QByteArray(const Cartella&)> controllo;
        std::function<QString(const Cartella&)> perdita;  // what the second question says is lost
    };
    const std::vector<Caso> casi = {
        {"estrazione corretta a mano", CorreggiUltimaEstrazione, [](Cartella&) {},
         [](const Cartella&) { return QByteArray("15,3,2027,1"); },
         [](const Cartella&) {
             return QStringLiteral("Archivio del Lotto: nella copia pubblicata 1 estrazione dell'archivio attuale è "
                                   "diversa; la prima che differisce è quella del 21/08/2026.");
         }},
        // The published date is before the last local draw: offered all the same.
        {"copia senza l'ultima estrazione", {},
         [](Cartella& c) {
             c[QStringLiteral("Lotto.dat")].chop(qn::DimensioneRecordEstrazione);
             c[QStringLiteral("Nazionale.dat")].chop(qn::DimensioneRecordNazionale);
         },
         [&](const Cartella& c) {
             const qn::Data d = dataEstrazione(c[QStringLiteral("Lotto.dat")], 1);
             return QByteArray::number(d.Giorno) + ',' + QByteArray::number(d.Mese) + ',' + QByteArray::number(d.Anno) + ",1";
         },
         [](const Cartella&) {
             return QStringLiteral("Archivio del Lotto: nella copia pubblicata manca 1 estrazione dell'archivio "
                                   "attuale; la prima che differisce è quella del 21/08/2026.");
         }},
        {"Super.txt più corto", {},
         [&](Cartella& c) { c[QStringLiteral("Super.txt")] = daLinee(righeSuper(c), 100); },
         [](const Cartella&) { return QByteArray("15,3,2027,1"); },
         [&](const Cartella& locale) {
             const auto righe = righeSuper(locale);
             return QStringLiteral("Archivio SuperEnalotto: nella copia pubblicata mancano %1 estrazioni "
                                   "dell'archivio attuale; la prima che differisce è quella del %2.")
                 .arg(righe.size() - 100)
                 .arg(dataRiga(righe[100]));
         }},
        {"Super.txt con un'estrazione cambiata", {},
         [&](Cartella& c) {
             auto righe = righeSuper(c);
             QByteArray& r = righe[4];
             r.replace(32, 2, r.mid(32, 2) == "01" ? "02" : "01");  // another SuperStar
             c[QStringLiteral("Super.txt")] = daLinee(righe, righe.size());
         },
         [](const Cartella&) { return QByteArray("15,3,2027,1"); },
         [&](const Cartella& locale) {
             return QStringLiteral("Archivio SuperEnalotto: nella copia pubblicata 1 estrazione dell'archivio "
                                   "attuale è diversa; la prima che differisce è quella del %1.")
                 .arg(dataRiga(righeSuper(locale)[4]));
         }},
    };
    // Each case by itself: a failed step ends its case only.
    auto prova = [&](const Caso& c) {
        qntestui::ServerProva server;
        Cartella pubblicata;
        Programma p(server.base(), [&](const QString& archivio) {
            pubblicata = LeggiCartella(archivio);
            if (c.correggi) c.correggi(archivio);
        });
        ASSERT_TRUE(p.f);
        FinestraProgramma& f = *p.f;
        f.show();
        const Cartella locale = LeggiCartella(p.archivio);
        c.pubblica(pubblicata);
        ASSERT_FALSE(pubblicata == locale);
        const QByteArray controllo = c.controllo(pubblicata);
        Pubblica(server, pubblicata, controllo);
        const QString offerta = qs(qn::DomandaAggiornamento(*qn::LeggiFileControllo(controllo.toStdString())));
        const QString perdita = c.perdita(locale);
        const QStringList backupPrima = CartelleDiBackup(p);

        for (const QMessageBox::StandardButton seconda : {QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes}) {
            SCOPED_TRACE(seconda == QMessageBox::Yes ? "Sì" : seconda == QMessageBox::No ? "No" : "risposta predefinita");
            qntestui::RispondiMessaggi risposte(QList<QMessageBox::StandardButton>{QMessageBox::Yes, seconda});
            const bool fatto = AggiornaArchivioDalWeb(&f, 5000);
            ASSERT_EQ(risposte.testi.size(), 2) << risposte.testi.join('|').toStdString();
            EXPECT_EQ(risposte.testi[0], offerta);
            EXPECT_EQ(risposte.titoli[0], QStringLiteral("Aggiornamento Disponibile!"));
            EXPECT_TRUE(risposte.testi[1].contains(perdita))
                << perdita.toStdString() << " in: " << risposte.testi[1].toStdString();
            // Only the archive that loses draws is named.
            EXPECT_EQ(risposte.testi[1].count(QStringLiteral("Archivio ")), 1) << risposte.testi[1].toStdString();
            EXPECT_TRUE(risposte.testi[1].endsWith(QStringLiteral("Sostituire comunque l'archivio?")));
            EXPECT_EQ(risposte.titoli[1], TitoloApplicazione());
            EXPECT_EQ(risposte.icone[1], QMessageBox::Critical);
            if (seconda != QMessageBox::Yes) {
                EXPECT_FALSE(fatto);
                EXPECT_TRUE(LeggiCartella(p.archivio) == locale);
                EXPECT_EQ(CartelleDiBackup(p), backupPrima);
                EXPECT_TRUE(f.isEnabled());  // no notice
                continue;
            }
            ASSERT_TRUE(fatto);
        }
        // Replaced; the old archive kept whole, where the notice says.
        EXPECT_TRUE(LeggiCartella(p.archivio) == pubblicata);
        const QString nome = QStringLiteral("21_8_2026_BK");
        EXPECT_EQ(CartelleDiBackup(p), QStringList(backupPrima) << nome);
        EXPECT_TRUE(LeggiCartella(p.cartella.path() + QStringLiteral("/Backup/") + nome + QStringLiteral("/Archivio")) ==
                    locale);
        EXPECT_TRUE(NotaDellaNotizia().contains(QStringLiteral("Backup/") + nome)) << NotaDellaNotizia().toStdString();
        ChiudiNotizia();

        const QStringList ripristino = qntestui::RipristinaDallaFinestraBackup(f, nome);
        ASSERT_EQ(ripristino.size(), 2) << ripristino.join('|').toStdString();
        EXPECT_TRUE(ripristino[1].startsWith(QStringLiteral("Il Ripristino è stato eseguito con successo")));
        EXPECT_TRUE(LeggiCartella(p.archivio) == locale);
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, qn::ContaRecord(u8(p.archivio + "/Lotto.dat"), 106));
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova(c);
    }
}

// A local archive that no restore would take (a garbled line in Super.txt) cannot be kept
// as a backup: the user is told so, with the critical icon and "No" as the default, and
// decides; "No" leaves it as it is, "Sì" replaces it without a backup and the notice names
// none.
TEST(AggiornamentoWeb, ArchivioDanneggiatoSostituitoSoloSeLUtenteLoVuole) {
    qntestui::ServerProva server;
    Cartella pubblicata;
    Programma p(server.base(), [&](const QString& archivio) {
        pubblicata = LeggiCartella(archivio);
        QList<QByteArray> righe = pubblicata[QStringLiteral("Super.txt")].split('\n');
        righe[2] = "riga rovinata\r";
        QFile super(archivio + QStringLiteral("/Super.txt"));
        ASSERT_TRUE(super.open(QIODevice::WriteOnly | QIODevice::Truncate));
        super.write(righe.join('\n'));
    });
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    f.show();
    const Cartella locale = LeggiCartella(p.archivio);
    const QStringList backupPrima = CartelleDiBackup(p);
    Pubblica(server, pubblicata, "15,3,2027,1");
    for (const QMessageBox::StandardButton risposta : {QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes}) {
        SCOPED_TRACE(risposta == QMessageBox::Yes ? "Sì" : risposta == QMessageBox::No ? "No" : "risposta predefinita");
        qntestui::RispondiMessaggi risposte(QList<QMessageBox::StandardButton>{QMessageBox::Yes, risposta});
        const bool fatto = AggiornaArchivioDalWeb(&f, 5000);
        ASSERT_EQ(risposte.testi.size(), 2) << risposte.testi.join('|').toStdString();
        EXPECT_TRUE(risposte.testi[1].startsWith(
            QStringLiteral("L'archivio attuale non può essere conservato in una cartella di backup:\n")))
            << risposte.testi[1].toStdString();
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("Super.txt"))) << risposte.testi[1].toStdString();
        EXPECT_EQ(risposte.icone[1], QMessageBox::Critical);
        EXPECT_EQ(fatto, risposta == QMessageBox::Yes);
        EXPECT_EQ(CartelleDiBackup(p), backupPrima);
        if (risposta != QMessageBox::Yes) {
            EXPECT_TRUE(LeggiCartella(p.archivio) == locale);
        }
    }
    EXPECT_TRUE(LeggiCartella(p.archivio) == pubblicata);
    EXPECT_FALSE(f.isEnabled());  // the notice is open
    EXPECT_TRUE(NotaDellaNotizia().isEmpty()) << NotaDellaNotizia().toStdString();
    ChiudiNotizia();
}

// A replace done but whose tidying up failed is reported as done: the notice comes, with
// the warning under where the old archive was kept.
TEST(AggiornamentoWeb, PuliziaMancataDopoLaSostituzione) {
    qntestui::ServerProva server;
    Programma p(server.base());
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    f.show();
    const Cartella copia = p.CopiaConUnaEstrazioneInPiu();
    Pubblica(server, copia, "15,3,2027,1");
    // Once: the rereading of the archive afterwards finishes the tidying up.
    qn::ImpostaPuntoGuasto([volte = std::make_shared<int>(0)](std::string_view passo) {
        if (passo == "pulizia" && ++*volte == 1) throw qn::ErroreFile("disco occupato");
    });
    bool fatto = false;
    QStringList testi;
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        fatto = AggiornaArchivioDalWeb(&f, 5000);
        testi = risposte.testi;
    }
    qn::ImpostaPuntoGuasto(nullptr);
    ASSERT_TRUE(fatto);
    EXPECT_EQ(testi.size(), 1) << testi.join('|').toStdString();
    Cartella dopo = LeggiCartella(p.archivio);
    for (const std::string& nome : qn::FileAggiornati())
        EXPECT_EQ(dopo[qs(nome)], copia[qs(nome)]) << nome;
    const QString nota = NotaDellaNotizia();
    EXPECT_TRUE(nota.contains(QStringLiteral("Backup/21_8_2026_BK"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains(QStringLiteral("La modifica è stata eseguita, ma"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains(QStringLiteral("disco occupato"))) << nota.toStdString();
    ChiudiNotizia();
}

}  // namespace

}  // namespace QN_FILE_PROVA
