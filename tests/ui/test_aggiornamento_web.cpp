#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "ServerProva.h"
#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/archive/AggiornamentoWeb.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "archive/Record.h"
#include "common/File.h"
#include "settings/Impostazioni.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"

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

    const QString errore = qs(qn::TestoErroreAggiornamento);
    struct Caso {
        const char* nome;
        QString indirizzo;
        std::function<void(const QString&)> verifica;
    };
    const std::vector<Caso> casi = {
        {"stato HTTP", server.base() + QStringLiteral("/guasto"),
         [&](const QString& t) {
             EXPECT_TRUE(t.startsWith(errore));
             EXPECT_TRUE(t.contains(QStringLiteral("stato HTTP 500")));
         }},
        {"pagina assente", server.base() + QStringLiteral("/nessuna"),
         [&](const QString& t) { EXPECT_TRUE(t.contains(QStringLiteral("stato HTTP 404"))); }},
        {"nessuna risposta", server.base() + QStringLiteral("/muta"),
         [&](const QString& t) {
             EXPECT_TRUE(t.startsWith(errore));
             EXPECT_TRUE(t.contains(QStringLiteral("Nessuna risposta da 127.0.0.1")));
         }},
        {"pagina senza estrazione", server.base() + QStringLiteral("/vuota"),
         [&](const QString& t) {
             EXPECT_TRUE(t.startsWith(errore));
             EXPECT_TRUE(t.contains(QStringLiteral("non contiene un'estrazione")));
             EXPECT_TRUE(t.contains(QStringLiteral("Nella pagina non c'è la data")));
         }},
        {"nessuna pagina configurata", QStringLiteral("  "),
         [&](const QString& t) { EXPECT_EQ(t, qs(qn::TestoFonteWebAssente)); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const qsizetype richieste = server.richieste.size();
        qntestui::RispondiMessaggi risposte;
        EXPECT_FALSE(LeggiEstrazioneDalWeb(nullptr, c.indirizzo, 400).has_value());
        ASSERT_EQ(risposte.testi.size(), 1);
        c.verifica(risposte.testi[0]);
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

    explicit Programma(const QString& server) {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        archivio = cartella.path() + QStringLiteral("/Archivio");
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
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.area()->subWindowList().isEmpty());
    EXPECT_FALSE(f.isEnabled());  // the notice is open
    ChiudiNotizia();
    EXPECT_TRUE(f.isEnabled());
}

// Every failure leaves the archive as it was, byte for byte, with a message naming the cause.
TEST(AggiornamentoWeb, AggiornamentiRifiutati) {
    qntestui::ServerProva server;
    Programma p(server.base());
    ASSERT_TRUE(p.f);
    FinestraProgramma& f = *p.f;
    const Cartella prima = LeggiCartella(p.archivio);
    const int32_t n = f.sessione().accesso().NumeroEstrazioni;
    const Cartella buona = p.CopiaConUnaEstrazioneInPiu();
    const QString remotoLotto = qs(qn::PercorsoRemoto("Lotto.dat"));
    const QString remotoNazionale = qs(qn::PercorsoRemoto("Nazionale.dat"));

    // Super.txt: the first 100 lines of the local one, two draws swapped, a past draw changed.
    const QList<QByteArray> righeSuper = prima[QStringLiteral("Super.txt")].split('\n');
    ASSERT_GT(righeSuper.size(), 200);
    QByteArray superCorto, superInDisordine, superCambiato;
    for (qsizetype i = 0; i < 100; ++i) superCorto += righeSuper[i] + '\n';
    for (qsizetype i = 0; i < righeSuper.size(); ++i) {
        if (i > 0) {
            superInDisordine += '\n';
            superCambiato += '\n';
        }
        superInDisordine += righeSuper[i == 10 ? 11 : i == 11 ? 10 : i];
        QByteArray r = righeSuper[i];
        if (i == 4) r.replace(32, 2, r.mid(32, 2) == "01" ? "02" : "01");
        superCambiato += r;
    }
    const QString remotoSuper = qs(qn::PercorsoRemoto("Super.txt"));
    const QString dataCambiata = QString::fromLatin1(righeSuper[4].left(10));
    qntestui::ServerProva::Risposta altroServer{302, "altrove"};
    altroServer.posizione = "http://localhost:" + QByteArray::number(QUrl(server.base()).port()) + "/Download/Archivio/Lotto.txt";

    Cartella vecchia = prima;  // one draw fewer than the local archive
    vecchia[QStringLiteral("Lotto.dat")].chop(qn::DimensioneRecordEstrazione);
    vecchia[QStringLiteral("Nazionale.dat")].chop(qn::DimensioneRecordNazionale);

    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList frammenti;  // in the last message
        bool domanda = true;    // the user was asked
        QString server = QStringLiteral("=");  // "=": the test server
        std::function<void(std::string_view)> guasto = {};
    };
    const std::vector<Caso> casi = {
        {"nessun server configurato", [] {}, {QStringLiteral("Nessun server di aggiornamento configurato")}, false,
         QString()},
        {"file di controllo assente",
         [&] { server.risposte.remove(qs(qn::PercorsoFileControllo)); },
         {qs(qn::TestoErroreAggiornamento), QStringLiteral("File di controllo"), QStringLiteral("404")}, false},
        {"file di controllo con giorno 0",
         [&] { server.risposte[qs(qn::PercorsoFileControllo)] = {200, "0,3,2024,1"}; },
         {qs(qn::TestoErroreAggiornamento), QStringLiteral("non indica la data")}, false},
        {"file di controllo con la data dell'ultima estrazione locale",
         [&] { server.risposte[qs(qn::PercorsoFileControllo)] = {200, "21,8,2026,1"}; },
         {QStringLiteral("Archivio già aggiornato all'estrazione del 21/8/2026")}, false},
        {"file di controllo senza data",
         [&] { server.risposte[qs(qn::PercorsoFileControllo)] = {200, "<html>errore</html>"}; },
         {qs(qn::TestoErroreAggiornamento), QStringLiteral("non indica la data")}, false},
        {"pagina d'errore HTML al posto di Lotto.dat",
         [&] { server.risposte[remotoLotto] = {200, "<html><body><h1>404 Not Found</h1></body></html>"}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("non è formato da estrazioni intere"),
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
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("Terni.dat")}},
        {"corpo oltre il limite",
         [&] { server.risposte[remotoLotto] = {200, "poco", -1, false, qint64(2) << 30, false, true}; },
         {QStringLiteral("Lotto.txt non è stato scaricato"), QStringLiteral("supera il limite")}},
        {"Super.txt più corto di quello locale",
         [&] { server.risposte[remotoSuper] = {200, superCorto}; },
         {QStringLiteral("Aggiornamento annullato"),
          QStringLiteral("Super.txt scaricato non può sostituire quello attuale: l'archivio scaricato ha 100 estrazioni"),
          QStringLiteral("non è stato modificato")}},
        {"Super.txt con le date in disordine",
         [&] { server.risposte[remotoSuper] = {200, superInDisordine}; },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("(riga 12): le date non sono in ordine")}},
        {"Super.txt che cambia un'estrazione passata",
         [&] { server.risposte[remotoSuper] = {200, superCambiato}; },
         {QStringLiteral("Aggiornamento annullato"),
          QStringLiteral("l'estrazione del ") + dataCambiata + QStringLiteral(" (riga 5 dell'archivio attuale) è diversa")}},
        {"rimando a un altro server",
         [&] { server.risposte[remotoLotto] = altroServer; },
         {QStringLiteral("Lotto.txt non è stato scaricato"), QStringLiteral("rimanda a un altro server (localhost)"),
          QStringLiteral("non è stato modificato")}},
        {"archivio più vecchio di quello locale",
         [&] {
             server.risposte[remotoLotto] = {200, vecchia[QStringLiteral("Lotto.dat")]};
             server.risposte[remotoNazionale] = {200, vecchia[QStringLiteral("Nazionale.dat")]};
         },
         {QStringLiteral("Aggiornamento annullato"), QStringLiteral("meno delle")}},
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
        if (c.server.isEmpty()) {
            EXPECT_TRUE(server.richieste.isEmpty());
        }
        if (!c.domanda) {
            EXPECT_LE(server.richieste.size(), 1);
        }
        EXPECT_TRUE(LeggiCartella(p.archivio) == prima);
        EXPECT_EQ(QDir(p.archivio).entryList(QDir::Files | QDir::Hidden), QStringList(prima.keys()));
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, n);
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

}  // namespace
