#pragma once
// Fetching a page or a file over HTTP(S), with a time limit. The event loop keeps
// running while it waits, so the window stays responsive.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

namespace qnui {

struct RispostaHttp {
    QByteArray dati;
    int stato = 0;    // HTTP status; 0 when no answer came
    QString errore;   // empty when the answer is a 2xx with its whole body
    bool riuscita() const { return errore.isEmpty(); }
};

// Largest body accepted unless the caller says otherwise.
inline constexpr qint64 LimiteRispostaPredefinito = 8 * 1024 * 1024;

// Only http and https addresses are fetched; anything else is refused without a
// request. The message in `errore` names the real cause in Italian: no answer in
// time, no connection, an HTTP status other than 2xx, a body larger than `limiteByte`.
// A body is refused as soon as its announced length or the bytes received pass the
// limit, so memory never holds much more than `limiteByte`.
RispostaHttp Scarica(const QUrl& indirizzo, int attesaMassimaMs = 15000, qint64 limiteByte = LimiteRispostaPredefinito);

// The machine's own network address, which the network commands test before they fetch
// anything: its first IPv4 address other than the loopback, else its first IPv6 address
// that reaches past its own link; "127.0.0.1" when it has none, that is when the machine
// has no network connection.
QString IndirizzoProprio();
// True when IndirizzoProprio() is "127.0.0.1".
bool SenzaConnessione();

// Where the machine's addresses are read: by default the addresses of its interfaces that
// are up (QNetworkInterface::allAddresses()). The tests give a list of their own; nullptr
// goes back to the system's.
using LettoreIndirizzi = std::function<QList<QHostAddress>()>;
void ImpostaLettoreIndirizzi(LettoreIndirizzi lettore);

}  // namespace qnui
