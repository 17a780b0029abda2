/*
 * Holds each message shown against a table of expected messages and turns a difference into a
 * failure of the running test. ControllaMessaggi registers an observer; for each message it calls
 * DifferenzeMessaggio, which matches the text first, then title, icon, buttons and default button,
 * and returns an empty string or an explanation. The counter in Liberi, raised and lowered by
 * MessaggiLiberi objects, switches off both the check and the log while it is above zero.
 */
#include "ControlloMessaggi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

namespace qntestui {

namespace {

// A count and not a flag, so that MessaggiLiberi objects may nest: the watch resumes when the last
// one is gone.
int& Liberi() {
    static int n = 0;
    return n;
}

// A text or title of a row as a pattern: "{}" matches any text, the rest exactly.
const QRegularExpression& Modello(const char* testo) {
    // Keyed by the address of the text, not its contents, so the texts must stay in place for the
    // whole run. The reference returned points into the vector and lasts only until a new text is
    // added: use it at once.
    static std::vector<std::pair<const char*, QRegularExpression>> cache;
    for (const auto& [t, re] : cache)
        if (t == testo) return re;
    // Only the pieces between the "{}" are escaped: "a{}b" becomes \Aa.*b\z. The dot also matches
    // line breaks, so a filled-in part may span lines.
    const QStringList parti = QString::fromUtf8(testo).split(QStringLiteral("{}"));
    QStringList esc;
    for (const QString& p : parti) esc << QRegularExpression::escape(p);
    cache.emplace_back(testo, QRegularExpression(QStringLiteral("\\A") + esc.join(QStringLiteral(".*")) + QStringLiteral("\\z"),
                                                 QRegularExpression::DotMatchesEverythingOption));
    return cache.back().second;
}

QString NomeIcona(int i) {
    switch (i) {
        case QMessageBox::NoIcon: return QStringLiteral("nessuna");
        case QMessageBox::Information: return QStringLiteral("informazione");
        case QMessageBox::Warning: return QStringLiteral("avviso");
        case QMessageBox::Critical: return QStringLiteral("errore");
        case QMessageBox::Question: return QStringLiteral("domanda");
        default: return QStringLiteral("?");
    }
}

// Each standard button is a bit of its own, so Yes|No gives "Sì+No", in the order of the list; 0
// gives an empty string.
QString NomiPulsanti(int p) {
    const std::pair<QMessageBox::StandardButton, const char*> nomi[] = {
        {QMessageBox::Ok, "OK"},       {QMessageBox::Yes, "Sì"},      {QMessageBox::No, "No"},
        {QMessageBox::Abort, "Interrompi"}, {QMessageBox::Retry, "Riprova"}, {QMessageBox::Ignore, "Ignora"},
        {QMessageBox::Cancel, "Annulla"}};
    QStringList l;
    for (const auto& [b, n] : nomi)
        if (p & b) l << QString::fromUtf8(n);
    return l.join(QLatin1Char('+'));
}

// Qualsiasi is -1, which has every bit set, so it is replaced here before its button names could
// reach the text.
QString Descrivi(const QString& titolo, int icona, int pulsanti, int predefinito) {
    auto oQualsiasi = [](int v, const QString& nome) { return v == Qualsiasi ? QStringLiteral("qualsiasi") : nome; };
    return QStringLiteral("titolo \"%1\", icona %2, pulsanti %3, predefinito %4")
        .arg(titolo, oQualsiasi(icona, NomeIcona(icona)), oQualsiasi(pulsanti, NomiPulsanti(pulsanti)),
             oQualsiasi(predefinito, NomiPulsanti(predefinito)));
}

}  // namespace

QString DifferenzeMessaggio(const qnui::Messaggio& m, std::span<const MessaggioAtteso> tabella) {
    const QString titolo = m.titolo.isEmpty() ? qnui::TitoloApplicazione() : m.titolo;
    QStringList attese;
    for (const MessaggioAtteso& r : tabella) {
        // Several rows may share a text. The first that agrees in full ends the search; the others
        // are kept for the explanation.
        if (!Modello(r.testo).match(m.testo).hasMatch()) continue;
        const QString suoTitolo = r.titolo ? QString::fromUtf8(r.titolo) : qnui::TitoloApplicazione();
        const bool titoloUguale = r.titolo ? Modello(r.titolo).match(titolo).hasMatch() : suoTitolo == titolo;
        const bool uguale = titoloUguale && (r.icona == Qualsiasi || r.icona == m.icona) &&
                            (r.pulsanti == Qualsiasi || r.pulsanti == static_cast<int>(m.pulsanti)) &&
                            (r.predefinito == Qualsiasi || r.predefinito == m.predefinito);
        if (uguale) return {};
        attese << Descrivi(suoTitolo, r.icona, r.pulsanti, r.predefinito);
    }
    const QString mostrato = Descrivi(titolo, m.icona, static_cast<int>(m.pulsanti), m.predefinito);
    // No row collected means that no text matched, not that an attribute differs.
    if (attese.isEmpty()) return QStringLiteral("messaggio senza riga nella tabella: \"%1\" (%2)").arg(m.testo, mostrato);
    return QStringLiteral("messaggio \"%1\" mostrato con %2; la tabella vuole %3")
        .arg(m.testo, mostrato, attese.join(QStringLiteral(" oppure ")));
}

void ControllaMessaggi() {
    qnui::OsservaMessaggi([](const qnui::Messaggio& m) {
        const QString d = Liberi() ? QString() : DifferenzeMessaggio(m);
        if (!d.isEmpty()) ADD_FAILURE() << d.toStdString();
        if (const QByteArray file = qgetenv("QN_MESSAGGI_VISTI"); !file.isEmpty() && !Liberi()) {
            QFile f(QString::fromLocal8Bit(file));
            if (f.open(QIODevice::Append | QIODevice::Text)) {
                // Null when no test is running; the last column is then empty.
                const auto* prova = ::testing::UnitTest::GetInstance()->current_test_info();
                QTextStream out(&f);
                QString testo = m.testo;
                // Line breaks and tabs are written as \n and \t, so that each message stays one
                // line of tab-separated columns.
                testo.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
                out << (d.isEmpty() ? "ok" : "NO") << '\t' << testo << '\t' << (m.titolo.isEmpty() ? qnui::TitoloApplicazione() : m.titolo)
                    << '\t' << NomeIcona(m.icona) << '\t' << NomiPulsanti(static_cast<int>(m.pulsanti)) << '\t'
                    << NomiPulsanti(m.predefinito) << '\t'
                    << (prova ? QString::fromUtf8(prova->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(prova->name())
                              : QString())
                    << '\n';
            }
        }
    });
}

MessaggiLiberi::MessaggiLiberi() { ++Liberi(); }
MessaggiLiberi::~MessaggiLiberi() { --Liberi(); }

}  // namespace qntestui
