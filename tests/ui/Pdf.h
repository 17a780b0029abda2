#pragma once
// Reading back the PDF files the printer layer writes: text (pdftotext), pages (pdfinfo)
// and pictures (pdfimages); and what a recording printer shows of a printout's lines.

#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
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

}  // namespace qntestui
