#pragma once
// Reading back the PDF files the printer layer writes: text (pdftotext), pages (pdfinfo)
// and pictures (pdfimages); and what a recording printer shows of a printout's lines.

#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/widgets/Stampante.h"

namespace qntestui {

// The text of a PDF page (0: every page), through pdftotext, with every run of blanks
// made one.
inline QString TestoPdf(const QString& percorso, int pagina = 0) {
    QStringList argomenti{QStringLiteral("-layout")};
    if (pagina > 0) argomenti << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    argomenti << percorso << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argomenti);
    p.waitForFinished(30000);
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return testo;
}

// Where pdftotext finds a word on the first page: its left edge and top, in points.
inline QPointF PosizionePdf(const QString& percorso, const QString& parola) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QRegularExpression riga(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                  QRegularExpression::escape(parola) + QStringLiteral("</word>"));
    const auto m = riga.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

inline int PaginePdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    p.waitForFinished(30000);
    for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (riga.startsWith(QStringLiteral("Pages:"))) return riga.mid(6).trimmed().toInt();
    return -1;
}

// The number of pictures in a PDF file.
inline int ImmaginiPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), percorso});
    p.waitForFinished(30000);
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return static_cast<int>(righe.size()) - 2;  // two heading lines
}

// The texts of a recorded printout that run into the next text on their line (same page,
// same height), as "a | b"; the recording's characters are punti x 12 twips wide.
inline QStringList TestiSovrapposti(const qnui::StampanteRegistrata& reg) {
    using Operazione = qnui::StampanteRegistrata::Operazione;
    std::map<std::pair<int, double>, std::vector<Operazione>> righe;
    for (const Operazione& op : reg.di(qnui::StampanteRegistrata::Tipo::Testo)) righe[{op.pagina, op.y1}].push_back(op);
    QStringList sovrapposti;
    for (auto& [riga, ops] : righe) {
        std::sort(ops.begin(), ops.end(), [](const Operazione& a, const Operazione& b) { return a.x1 < b.x1; });
        for (std::size_t i = 1; i < ops.size(); ++i) {
            const Operazione& a = ops[i - 1];
            if (a.x1 + static_cast<double>(a.testo.size()) * a.carattere.punti * 12 > ops[i].x1)
                sovrapposti << a.testo + QStringLiteral(" | ") + ops[i].testo;
        }
    }
    return sovrapposti;
}

// ---- Reading a printout back as a reader of the file does

// One word of a PDF page as pdftotext finds it: its box in points.
struct ParolaPdf {
    int pagina = 0;  // from 1
    QRectF box;
    QString testo;
};

// Every word of every page, through pdftotext -bbox.
inline std::vector<ParolaPdf> ParolePdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression elemento(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<ParolaPdf> parole;
    int pagina = 0;
    for (auto it = elemento.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++pagina;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        parole.push_back({pagina, QRectF(a, b).normalized(), t});
    }
    return parole;
}

// The pairs of words of one page whose boxes cover each other, as "a | b (p. n)": across by
// more than a quarter point, and down by more than a third of the lower box (the rows of a
// printout may stand a little closer than a full line).
inline QStringList ParoleSovrapposte(std::vector<ParolaPdf> parole) {
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return a.pagina != b.pagina ? a.pagina < b.pagina : a.box.top() < b.box.top();
    });
    QStringList esito;
    for (std::size_t i = 0; i < parole.size(); ++i)
        for (std::size_t k = i + 1; k < parole.size(); ++k) {
            const ParolaPdf& a = parole[i];
            const ParolaPdf& b = parole[k];
            if (b.pagina != a.pagina || b.box.top() >= a.box.bottom()) break;
            const QRectF c = a.box.intersected(b.box);
            if (c.isEmpty() || c.width() <= 0.25 || c.height() <= std::min(a.box.height(), b.box.height()) / 3) continue;
            esito << QStringLiteral("%1 | %2 (p. %3)").arg(a.testo, b.testo).arg(a.pagina);
        }
    return esito;
}

// The words of the file that are none of the words printed (the texts the program drew, cut
// at blanks): two texts that touch read as one word ("8163872064", "RitardoLunghette"), and
// texts printed over each other as a jumble ("BaBaBaBaBari").
inline QStringList ParoleNonStampate(const std::vector<ParolaPdf>& parole, const QStringList& stampati) {
    std::set<QString> note;
    for (const QString& t : stampati)
        for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) note.insert(p);
    QStringList esito;
    for (const ParolaPdf& p : parole)
        if (!note.count(p.testo)) esito << QStringLiteral("%1 (p. %2)").arg(p.testo).arg(p.pagina);
    return esito;
}

// A PDF printer that also keeps the texts it draws, so that what the file shows can be
// compared with what was printed.
class PdfConTesti : public qnui::StampanteQt {
public:
    explicit PdfConTesti(const QString& percorso, QStringList* testi) : StampanteQt(percorso), testi_(testi) {}
    void testo(double x, double y, const QString& t, const QColor& colore) override {
        testi_->append(t);
        StampanteQt::testo(x, y, t, colore);
    }

private:
    QStringList* testi_;
};

// What a reader of the printout finds wrong: words over words, and words that are none of
// those printed; empty when the printout reads clean.
struct LetturaPdf {
    QStringList sovrapposte;
    QStringList nonStampate;
    int parole = 0;
};
inline LetturaPdf LeggiPdf(const QString& percorso, const QStringList& stampati) {
    const std::vector<ParolaPdf> parole = ParolePdf(percorso);
    return {ParoleSovrapposte(parole), ParoleNonStampate(parole, stampati), static_cast<int>(parole.size())};
}

}  // namespace qntestui
