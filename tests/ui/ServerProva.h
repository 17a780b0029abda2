#pragma once
// A small HTTP server on 127.0.0.1 for the tests: fixed answers by path. The machine's
// network addresses as the network commands read them.

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "ui/widgets/Rete.h"

namespace qntestui {

// The addresses the whole run gives the machine (main() sets them): the loopback and one of
// a network, so that the network commands reach the test servers on every machine,
// connected or not.
inline QList<QHostAddress> IndirizziDellaProva() {
    return {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6),
            QHostAddress(QStringLiteral("192.0.2.10"))};
}

// For its life the machine has the addresses `indirizzi` (an empty list or the loopback
// alone: no connection); then those of the run again.
class IndirizziMacchina {
public:
    explicit IndirizziMacchina(QList<QHostAddress> indirizzi) {
        qnui::ImpostaLettoreIndirizzi([indirizzi] { return indirizzi; });
    }
    ~IndirizziMacchina() { qnui::ImpostaLettoreIndirizzi(IndirizziDellaProva); }
    IndirizziMacchina(const IndirizziMacchina&) = delete;
    IndirizziMacchina& operator=(const IndirizziMacchina&) = delete;
};

class ServerProva : public QObject {
public:
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        int tagliaA = -1;    // >= 0: close the connection after this many body bytes
        bool silenzio = false;  // never answer
        qint64 lunghezzaDichiarata = -1;  // >= 0: the Content-Length sent instead of the true one
        bool senzaLunghezza = false;      // no Content-Length: the body ends when the connection closes
        bool restaAperta = false;         // after the body, keep the connection open
        QByteArray posizione{};           // not empty: sent as the "Location" header (a redirect)
    };
    QHash<QString, Risposta> risposte;  // by path, e.g. "/download/backup.txt"
    QStringList richieste;

    ServerProva() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { rispondi(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void rispondi(QTcpSocket* s) {
        buffer_[s] += s->readAll();
        if (!buffer_[s].contains("\r\n\r\n")) return;
        const QByteArray riga = buffer_[s].left(buffer_[s].indexOf("\r\n"));
        buffer_.remove(s);
        const QString percorso = QString::fromLatin1(riga.split(' ').value(1));
        richieste << percorso;
        const Risposta r = risposte.value(percorso, Risposta{404, "non trovato"});
        if (r.silenzio) return;
        QByteArray corpo = r.corpo;
        QByteArray testa = "HTTP/1.1 " + QByteArray::number(r.stato) + " X\r\n";
        if (!r.senzaLunghezza)
            testa += "Content-Length: " +
                     QByteArray::number(r.lunghezzaDichiarata >= 0 ? r.lunghezzaDichiarata : corpo.size()) + "\r\n";
        if (!r.posizione.isEmpty()) testa += "Location: " + r.posizione + "\r\n";
        testa += "Connection: close\r\n\r\n";
        if (r.tagliaA >= 0) corpo = corpo.left(r.tagliaA);
        s->write(testa + corpo);
        s->flush();
        if (!r.restaAperta) s->disconnectFromHost();
    }
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};

}  // namespace qntestui
