#include "ui/widgets/Rete.h"

#include <QEventLoop>
#include <QNetworkInterface>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace qnui {

namespace {

LettoreIndirizzi& Lettore() {
    static LettoreIndirizzi l;
    return l;
}

const QString Loopback = QStringLiteral("127.0.0.1");

}  // namespace

void ImpostaLettoreIndirizzi(LettoreIndirizzi lettore) { Lettore() = std::move(lettore); }

QString IndirizzoProprio() {
    const QList<QHostAddress> indirizzi = Lettore() ? Lettore()() : QNetworkInterface::allAddresses();
    for (const QHostAddress& a : indirizzi)
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    // An IPv6 address of the link alone is there whenever an interface is up, cable or not.
    for (const QHostAddress& a : indirizzi)
        if (a.protocol() == QAbstractSocket::IPv6Protocol && !a.isLoopback() && !a.isLinkLocal()) return a.toString();
    return Loopback;
}

bool SenzaConnessione() { return IndirizzoProprio() == Loopback; }

RispostaHttp Scarica(const QUrl& indirizzo, int attesaMassimaMs, qint64 limiteByte) {
    RispostaHttp r;
    const QString schema = indirizzo.scheme().toLower();
    if (!indirizzo.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
        indirizzo.host().isEmpty()) {
        r.errore = QStringLiteral("Indirizzo non valido: ") + indirizzo.toString();
        return r;
    }
    QNetworkAccessManager rete;
    QNetworkRequest richiesta(indirizzo);
    // A redirect is followed only within the scheme, host and port the user set: the
    // program never takes a file from a server it was not pointed at.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    richiesta.setTransferTimeout(attesaMassimaMs);
    QNetworkReply* risposta = rete.get(richiesta);
    QString altroServer;
    // A server that sends the request round in circles is given up after a few turns.
    int rimandi = 0;
    bool troppiRimandi = false;
    QObject::connect(risposta, &QNetworkReply::redirected, risposta, [&](const QUrl& verso) {
        const QUrl destinazione = indirizzo.resolved(verso);
        if (++rimandi > 20) {
            troppiRimandi = true;
            risposta->abort();
            return;
        }
        if (destinazione.scheme().toLower() == schema &&
            destinazione.host().compare(indirizzo.host(), Qt::CaseInsensitive) == 0 &&
            destinazione.port(schema == QLatin1String("https") ? 443 : 80) ==
                indirizzo.port(schema == QLatin1String("https") ? 443 : 80)) {
            emit risposta->redirectAllowed();
            return;
        }
        const int porta = destinazione.port(schema == QLatin1String("https") ? 443 : 80);
        altroServer = destinazione.host().isEmpty() ? destinazione.toString() : destinazione.host();
        // Another port of the same host is another server: both are named.
        if (destinazione.host().compare(indirizzo.host(), Qt::CaseInsensitive) == 0 &&
            porta != indirizzo.port(schema == QLatin1String("https") ? 443 : 80))
            altroServer += QLatin1Char(':') + QString::number(porta);
        risposta->abort();
    });

    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    bool scaduto = false;
    QObject::connect(&limite, &QTimer::timeout, &attesa, [&] {
        scaduto = true;
        risposta->abort();
    });
    // The body is taken as it arrives, and given up once it passes the limit.
    bool troppoGrande = false;
    auto oltreIlLimite = [&](qint64 byte) {
        if (byte <= limiteByte || troppoGrande) return;
        troppoGrande = true;
        risposta->abort();
    };
    QObject::connect(risposta, &QNetworkReply::metaDataChanged, &attesa, [&] {
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid()) oltreIlLimite(lunghezza.toLongLong());
    });
    QObject::connect(risposta, &QNetworkReply::readyRead, &attesa, [&] {
        if (troppoGrande) return;
        r.dati += risposta->read(limiteByte + 1 - r.dati.size());
        oltreIlLimite(r.dati.size() + risposta->bytesAvailable());
    });
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    limite.start(attesaMassimaMs);
    if (!risposta->isFinished()) attesa.exec(QEventLoop::ExcludeUserInputEvents);

    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A download stopped (time out, failure) leaves the reply closed: nothing more to read.
    if (!troppoGrande && risposta->isOpen()) {
        r.dati += risposta->read(limiteByte + 1 - r.dati.size());
        oltreIlLimite(r.dati.size() + risposta->bytesAvailable());
    }
    if (!altroServer.isEmpty()) {
        r.dati.clear();
        r.errore = QStringLiteral("Il server ") + indirizzo.host() + QStringLiteral(" rimanda a un altro server (") +
                   altroServer + QStringLiteral("): scaricamento rifiutato");
    } else if (troppiRimandi || risposta->error() == QNetworkReply::TooManyRedirectsError ||
               (r.stato >= 100 && r.stato < 200) || (r.stato >= 300 && r.stato < 400)) {
        // A redirect still pending at the end (or the interim status the client is left
        // with) means the server kept sending the request round.
        // A server that sends the request round in circles: its last status means nothing.
        r.dati.clear();
        r.errore = QStringLiteral("Scaricamento rifiutato: troppi reindirizzamenti dal server ") + indirizzo.host();
    } else if (troppoGrande) {
        r.dati.clear();
        r.errore = QStringLiteral("La risposta di ") + indirizzo.host() + QStringLiteral(" supera il limite di ") +
                   QString::number(limiteByte) + QStringLiteral(" byte: scaricamento interrotto");
    } else if (scaduto || risposta->error() == QNetworkReply::OperationCanceledError ||
               risposta->error() == QNetworkReply::TimeoutError) {
        r.errore = QStringLiteral("Nessuna risposta da ") + indirizzo.host() + QStringLiteral(" entro ") +
                   QString::number(attesaMassimaMs / 1000) + QStringLiteral(" secondi");
    } else if (r.stato != 0 && (r.stato < 200 || r.stato > 299)) {
        r.errore = QStringLiteral("Il server ha risposto con lo stato HTTP ") + QString::number(r.stato);
    } else if (risposta->error() != QNetworkReply::NoError) {
        r.errore = QStringLiteral("Connessione non riuscita: ") + risposta->errorString();
    } else if (const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
               lunghezza.isValid() && lunghezza.toLongLong() != r.dati.size()) {
        // The connection closed before the whole body arrived.
        r.errore = QStringLiteral("Connessione interrotta: ricevuti ") + QString::number(r.dati.size()) +
                   QStringLiteral(" byte su ") + QString::number(lunghezza.toLongLong());
    }
    risposta->deleteLater();
    return r;
}

}  // namespace qnui
