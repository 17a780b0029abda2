#pragma once
// Reading back the PDF files the printer layer writes: text (pdftotext), pages (pdfinfo)
// and pictures (pdfimages).

#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

}  // namespace qntestui
