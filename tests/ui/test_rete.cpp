#include <gtest/gtest.h>

#include "ServerProva.h"
#include "ui/widgets/Rete.h"

using namespace qnui;

// The client gets whole answers and names the real cause of every failure.
TEST(Rete, RisposteECause) {
    qntestui::ServerProva server;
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
}
