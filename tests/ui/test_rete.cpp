#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include "ServerProva.h"
#include "ui/widgets/Rete.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// The warnings Qt writes while a test runs, for the tests that must leave none.
QStringList avvisi;
void RaccogliAvvisi(QtMsgType, const QMessageLogContext&, const QString& testo) { avvisi << testo; }

}  // namespace

// The client gets whole answers and names the real cause of every failure.
TEST(Rete, RisposteECause) {
    qntestui::ServerProva server;
    avvisi.clear();
    const QtMessageHandler prima = qInstallMessageHandler(RaccogliAvvisi);
    server.risposte[QStringLiteral("/pagina")] = {200, "Estrazione del 05/03/2024"};
    server.risposte[QStringLiteral("/errore")] = {500, "<html>errore</html>"};
    server.risposte[QStringLiteral("/tronco")] = {200, QByteArray(1000, 'x'), 10};
    server.risposte[QStringLiteral("/muto")] = {200, {}, -1, true};

    auto ok = Scarica(QUrl(server.base() + QStringLiteral("/pagina")));
    EXPECT_TRUE(ok.riuscita()) << ok.errore.toStdString();
    EXPECT_EQ(ok.stato, 200);
    EXPECT_EQ(ok.dati, QByteArray("Estrazione del 05/03/2024"));

    auto e = Scarica(QUrl(server.base() + QStringLiteral("/errore")));
    EXPECT_FALSE(e.riuscita());
    EXPECT_TRUE(e.errore.contains(QStringLiteral("500"))) << e.errore.toStdString();

    auto nf = Scarica(QUrl(server.base() + QStringLiteral("/mancante")));
    EXPECT_TRUE(nf.errore.contains(QStringLiteral("404")));

    auto t = Scarica(QUrl(server.base() + QStringLiteral("/tronco")));
    EXPECT_FALSE(t.riuscita()) << "una risposta troncata non è completa";

    auto m = Scarica(QUrl(server.base() + QStringLiteral("/muto")), 500);
    EXPECT_FALSE(m.riuscita());
    EXPECT_TRUE(m.errore.startsWith(QStringLiteral("Nessuna risposta"))) << m.errore.toStdString();

    for (const char* cattivo : {"file:///etc/passwd", "ftp://127.0.0.1/x", "calc.exe", ""}) {
        auto r = Scarica(QUrl(QString::fromLatin1(cattivo)));
        EXPECT_FALSE(r.riuscita()) << cattivo;
        EXPECT_TRUE(r.errore.startsWith(QStringLiteral("Indirizzo non valido"))) << cattivo;
    }
    EXPECT_EQ(server.richieste.size(), 5);
    // A download stopped or failed is not read after its end.
    qInstallMessageHandler(prima);
    EXPECT_TRUE(avvisi.filter(QStringLiteral("QIODevice")).isEmpty()) << avvisi.join(QLatin1Char('\n')).toStdString();
}

// A body larger than the limit is refused as soon as its announced length, or the bytes
// received, pass it: a server announcing 2 GiB is not waited for, and one that streams
// without end is cut off near the limit.
TEST(Rete, CorpoOltreIlLimite) {
    qntestui::ServerProva server;
    server.risposte[QStringLiteral("/annunciato")] = {200, "poco", -1, false, qint64(2) << 30, false, true};
    server.risposte[QStringLiteral("/flusso")] = {200, QByteArray(1 << 20, 'x'), -1, false, -1, true};
    server.risposte[QStringLiteral("/giusto")] = {200, QByteArray(64 * 1024, 'y'), -1, false, -1, true};
    constexpr qint64 limite = 64 * 1024;

    QElapsedTimer tempo;
    tempo.start();
    const auto a = Scarica(QUrl(server.base() + QStringLiteral("/annunciato")), 10000, limite);
    EXPECT_FALSE(a.riuscita());
    EXPECT_TRUE(a.errore.contains(QStringLiteral("supera il limite di 65536 byte"))) << a.errore.toStdString();
    EXPECT_LT(tempo.elapsed(), 5000);

    const auto f = Scarica(QUrl(server.base() + QStringLiteral("/flusso")), 10000, limite);
    EXPECT_FALSE(f.riuscita());
    EXPECT_TRUE(f.errore.contains(QStringLiteral("supera il limite"))) << f.errore.toStdString();
    EXPECT_TRUE(f.dati.isEmpty());

    const auto g = Scarica(QUrl(server.base() + QStringLiteral("/giusto")), 10000, limite);
    EXPECT_TRUE(g.riuscita()) << g.errore.toStdString();
    EXPECT_EQ(g.dati.size(), limite);
}

// A redirect is followed within the server that was asked (same scheme, host and port);
// one to any other server is refused before a request reaches it, naming that server.
TEST(Rete, RimandoSoloAlloStessoServer) {
    qntestui::ServerProva server, altro;
    server.risposte[QStringLiteral("/pagina")] = {200, "contenuto giusto"};
    altro.risposte[QStringLiteral("/pagina")] = {200, "contenuto estraneo"};
    const QByteArray portaAltro = QByteArray::number(QUrl(altro.base()).port());
    const QByteArray portaServer = QByteArray::number(QUrl(server.base()).port());
    auto rimando = [](QByteArray verso) {
        qntestui::ServerProva::Risposta r{302, "altrove"};
        r.posizione = std::move(verso);
        return r;
    };
    server.risposte[QStringLiteral("/relativo")] = rimando("/pagina");
    server.risposte[QStringLiteral("/assoluto")] = rimando("http://127.0.0.1:" + portaServer + "/pagina");
    server.risposte[QStringLiteral("/host")] = rimando("http://localhost:" + portaServer + "/pagina");
    server.risposte[QStringLiteral("/porta")] = rimando("http://127.0.0.1:" + portaAltro + "/pagina");
    server.risposte[QStringLiteral("/schema")] = rimando("https://127.0.0.1:" + portaServer + "/pagina");
    server.risposte[QStringLiteral("/esterno")] = rimando("http://server-estraneo.invalid/Download/Super.txt");

    for (const char* seguito : {"/relativo", "/assoluto"}) {
        const auto r = Scarica(QUrl(server.base() + QLatin1String(seguito)), 5000);
        EXPECT_TRUE(r.riuscita()) << seguito << ": " << r.errore.toStdString();
        EXPECT_EQ(r.dati, QByteArray("contenuto giusto")) << seguito;
    }
    // Another port of the same host is named with its port.
    const struct {
        const char* percorso;
        QByteArray server;
    } rifiutati[] = {{"/host", "localhost"}, {"/porta", "127.0.0.1:" + portaAltro}, {"/schema", "127.0.0.1"},
                     {"/esterno", "server-estraneo.invalid"}};
    for (const auto& c : rifiutati) {
        const auto r = Scarica(QUrl(server.base() + QLatin1String(c.percorso)), 5000);
        EXPECT_FALSE(r.riuscita()) << c.percorso;
        EXPECT_TRUE(r.dati.isEmpty()) << c.percorso;
        EXPECT_TRUE(r.errore.contains(QStringLiteral("rimanda a un altro server (") + QString::fromLatin1(c.server) +
                                      QStringLiteral(")")))
            << c.percorso << ": " << r.errore.toStdString();
    }
    EXPECT_TRUE(altro.richieste.isEmpty());
    EXPECT_EQ(server.richieste.count(QStringLiteral("/pagina")), 2);

    // A server that redirects a request to itself without end.
    server.risposte[QStringLiteral("/giro")] = rimando("/giro");
    const auto giro = Scarica(QUrl(server.base() + QStringLiteral("/giro")), 10000);
    EXPECT_FALSE(giro.riuscita());
    EXPECT_EQ(giro.errore, QStringLiteral("Scaricamento rifiutato: troppi reindirizzamenti dal server 127.0.0.1"))
        << giro.errore.toStdString() << " " << giro.stato;
}

}  // namespace QN_FILE_PROVA
