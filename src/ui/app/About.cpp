#include "ui/app/About.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Misure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QRadialGradient>
#include <QStyle>
#include <algorithm>

#include "ui/app/FinestreProprie.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"

namespace qnui {

namespace {

// Pixels between the edge of the ball's picture and the ball, and at least between the
// warning's last line and the ball.
constexpr int MarginePallina = 3;
constexpr int SpazioSottoAvviso = 3;

// The picture at the bottom right: a drawn lottery ball, in the part of the picture from
// row `cima` down (the rows above stay clear).
QPixmap Pallina(QSize dimensione, int cima = 0) {
    QPixmap pm(dimensione);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int alto = std::max(1, dimensione.height() - cima);
    const int lato = std::max(1, std::min(dimensione.width(), alto) - 2 * MarginePallina);
    const QRectF cerchio((dimensione.width() - lato) / 2.0, cima + (alto - lato) / 2.0, lato, lato);
    QRadialGradient luce(cerchio.center() - QPointF(lato / 5.0, lato / 5.0), lato * 0.7);
    luce.setColorAt(0, Colori::Bianco);
    luce.setColorAt(1, QColor(180, 180, 200));
    p.setPen(QPen(QColor(90, 60, 140), 2));
    p.setBrush(luce);
    p.drawEllipse(cerchio);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(lato / 3);
    p.setFont(f);
    p.setPen(QColor(100, 10, 180));
    p.drawText(cerchio, Qt::AlignCenter, QStringLiteral("90"));
    return pm;
}

}  // namespace

QString About::TitoloVersione() {
    QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (nome.isEmpty()) nome = QStringLiteral("quendrixnova");
    return nome + QStringLiteral(" Ver. ") + QString::number(QN_VERSIONE_MAGGIORE) + QLatin1Char('.') +
           QString::number(QN_VERSIONE_MINORE);
}

QString About::MessaggioSysInfo() { return QStringLiteral("System Information Is Unavailable At This Time"); }

About::About(QWidget* principale)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Quendrixnova"));
    setFixedSize(px(5640), px(4425));

    auto* icona = new QLabel(this);
    icona->setObjectName(QStringLiteral("Picture1"));
    icona->setGeometry(px(360, 240, 630, 555));
    QIcon ic = principale ? principale->window()->windowIcon() : QApplication::windowIcon();
    if (ic.isNull()) ic = style()->standardIcon(QStyle::SP_ComputerIcon);
    icona->setPixmap(ic.pixmap(icona->size().boundedTo(QSize(32, 32))));
    icona->setAlignment(Qt::AlignCenter);

    auto etichetta = [this](const char* nome, const QString& testo, QRect posto) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(posto);
        return l;
    };
    etichetta("Label1", QStringLiteral("Quendrixnova - Copyright © Quendrix"), px(1200, 60, 4200, 255));
    etichetta("Label7", QStringLiteral("Tutti i diritti riservati."), px(1200, 330, 4200, 255));
    etichetta("Label3", QStringLiteral("Programma concesso in licenza d'uso."), px(1200, 600, 4200, 315));

    QLabel* avviso = etichetta("Label4", QString(), px(240, 2520, 5175, 615));
    avviso->setWordWrap(true);
    avviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont piccolo = avviso->font();
    piccolo.setPointSizeF(std::max(6.0, piccolo.pointSizeF() * 0.8));
    avviso->setFont(piccolo);
    avviso->setText(QStringLiteral("Attenzione: questo programma è tutelato dalle leggi sul diritto d'autore. ") +
                    QStringLiteral("La riproduzione o la distribuzione non autorizzata, totale o parziale, ") +
                    QStringLiteral("sarà perseguita a norma delle leggi civili e penali."));

    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("Picture2"));
    figura->setGeometry(px(3960, 3000, 1530, 1395));
    figura->setPixmap(Pallina(figura->size()));
    figura->setToolTip(QStringLiteral("Brenk"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(px(240, 3840, 1455, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* info = new QPushButton(QStringLiteral("&System Info..."), this);
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    info->setGeometry(px(2040, 3840, 1455, 375));
    connect(info, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    // The title stands under Label3.
    const QRect sotto = px(1200, 600, 4200, 315);
    Text3D(TitoloVersione(), QStringLiteral("Impact"), 28, 30, sotto.bottom() + 1, 10, 100, 10, 180);
    AdattaAlTesto(this);

    // The picture stands where it is drawn, over the warning's lower edge; the ball in it
    // starts below the warning's last line, however many lines the font makes of it, and
    // gives up some of its size rather than cover the text (the picture is transparent
    // around the ball, so the text shows through).
    const int fineAvviso = avviso->y() + avviso->heightForWidth(avviso->width());
    const int cima = std::max(0, fineAvviso + SpazioSottoAvviso - MarginePallina - figura->y());
    figura->setPixmap(Pallina(figura->size(), cima));
}

About* About::Mostra(QWidget* principale) {
    static QPointer<About> unica;
    if (!unica) {
        unica = new About(principale);
        unica->setAttribute(Qt::WA_DeleteOnClose);
        if (principale) {
            // A window of its own that the main window keeps, centred over it.
            TieniConLaPrincipale(unica, principale);
            const QPointer<QWidget> sopra = principale->window();
            PosaNelloSchermo(unica, [sopra](const QSize& conCornice) {
                if (!sopra) return QPoint();
                const QRect r = RettangoloConCornice(sopra);
                return r.center() - QPoint(conCornice.width() / 2, conCornice.height() / 2);
            });
        }
    }
    unica->show();
    unica->raise();
    unica->activateWindow();
    return unica;
}

void About::Text3D(const QString& testo, const QString& font, int dimensione, int x, int y, int profondita, int rosso,
                   int verde, int blu) {
    QFont f(font);
    f.setPointSize(std::max(1, dimensione));
    // Where the font is missing its stand-in may be wider: the title is made smaller
    // rather than cut at the window's edge.
    while (f.pointSize() > 8 && x + QFontMetrics(f).horizontalAdvance(testo) > width() - 4)
        f.setPointSize(f.pointSize() - 1);
    const QColor base(std::clamp(rosso, 0, 255), std::clamp(verde, 0, 255), std::clamp(blu, 0, 255));
    const QColor chiaro(std::min(255, base.red() + 80), std::min(255, base.green() + 80),
                        std::min(255, base.blue() + 80));
    for (int i = 0; i <= std::max(0, profondita); ++i)
        strati_.push_back({testo, f, QPoint(x - i, y + i), i == profondita ? chiaro : base});
    update();
}

void About::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Strato& s : strati_) {
        p.setFont(s.font);
        p.setPen(s.colore);
        p.drawText(s.posizione + QPoint(0, QFontMetrics(s.font).ascent()), s.testo);
    }
}

QStringList About::StrumentiSysInfo() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("xfce4-about")};
}

void About::StartSysInfo() {
    // The first tool installed; one that does not start is as good as none.
    for (const QString& nome : StrumentiSysInfo()) {
        const QString percorso = QStandardPaths::findExecutable(nome);
        if (percorso.isEmpty()) continue;
        if (QProcess::startDetached(percorso, {})) return;
        break;
    }
    MostraMessaggio(this, MessaggioSysInfo());
}

}  // namespace qnui
