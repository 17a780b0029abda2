/*
 * Lays the main window out for a given screen size and paints the background of its window area.
 * ImpostaScreen() is the centre: it picks the picture, sets the menu ticks and the status-bar
 * font, and hands over to applicaSfondo(), which decides between picture and colour. Two units run
 * side by side: the screen's own pixels choose design, ticks and font, while the picture is drawn
 * in the window area's units. The menu commands, tied to their items by collega(), update both the
 * session's settings and the settings file before any repaint.
 */
#include "ui/app/Schermo.h"

#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "common/Testo.h"
#include "stats/MessaggiStato.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

QString MessaggioImmagineNonTrovata() {
    return QStringLiteral("Immagine di sfondo non trovata! Verificare che non sia stata rimossa.");
}

// Falls back on the primary screen for null, and answers false when there is no screen at all. The
// value is rounded first, so 95.8 dots per inch still counts as 96.
bool VerificaCaratteriPiccoli(const QScreen* schermo) {
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    return schermo && qRound(schermo->logicalDotsPerInchX()) == 96;
}

QImage ImmaginePredefinita(int larghezzaSchermo, QSize dimensione) {
    // A size with a zero or negative side would give a null image that cannot be painted on, so it
    // becomes one pixel.
    if (dimensione.isEmpty()) dimensione = QSize(1, 1);
    struct Disegno {
        QColor alto, basso, trama;
    };
    // 640, 800, 1024 and any other width.
    static const Disegno disegni[] = {
        {QColor(40, 70, 120), QColor(10, 20, 50), QColor(255, 255, 255, 18)},
        {QColor(30, 90, 110), QColor(8, 30, 45), QColor(255, 255, 255, 18)},
        {QColor(60, 50, 120), QColor(15, 10, 45), QColor(255, 255, 255, 18)},
        {QColor(45, 80, 100), QColor(12, 22, 40), QColor(255, 255, 255, 16)},
    };
    // The width must match exactly: 800 takes entry 1, while 801 or 1920 takes the last entry. The
    // order of the table and these indices go together.
    const int scelta = larghezzaSchermo == 640 ? 0 : larghezzaSchermo == 800 ? 1 : larghezzaSchermo == 1024 ? 2 : 3;
    const Disegno& d = disegni[scelta];

    QImage img(dimensione, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sfumatura(0, 0, dimensione.width(), dimensione.height());
    sfumatura.setColorAt(0, d.alto);
    sfumatura.setColorAt(1, d.basso);
    p.fillRect(img.rect(), sfumatura);
    // A light diagonal weave.
    p.setPen(QPen(d.trama, 1));
    const int passo = 24;
    // Each x draws one falling and one rising diagonal over the same span of `height` pixels. The
    // start lies one height left of the image because those lines still cross it: at 1024 x 768
    // the falling line from x = -768 ends in the bottom left corner, and a start at 0 would leave
    // the lower left without falling lines.
    for (int x = -dimensione.height(); x < dimensione.width(); x += passo) {
        p.drawLine(x, 0, x + dimensione.height(), dimensione.height());
        p.drawLine(x + dimensione.height(), 0, x, dimensione.height());
    }
    return img;
}

QColor ColoreDaImpostazione(int32_t valore) {
    // The setting is signed and the colour value unsigned; the cast keeps the bits. 255 gives pure
    // red and 16711680 pure blue.
    const qn::ColoreRGB c = qn::ColoreDaBGR(static_cast<std::uint32_t>(valore));
    return QColor(c.r, c.g, c.b);
}

int32_t ImpostazioneDaColore(const QColor& colore) {
    return static_cast<int32_t>(qn::BGRDaColore(ColoreDaQt(colore)));
}

namespace {

QString daUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

Schermo::Schermo(QMdiArea* area, MenuPrincipale* menu, QStatusBar* barra, Sessione& sessione)
    : area_(area), menu_(menu), barra_(barra), sessione_(sessione) {}

const qn::Impostazioni& Schermo::imp() const { return sessione_.impostazioni(); }

// Works on a copy and hands it back through the session's setter, which compares old and new and
// signals the change only when they differ. Values read through imp() afterwards are the new ones.
void Schermo::cambia(const std::function<void(qn::Impostazioni&)>& modifica) {
    qn::Impostazioni imp = sessione_.impostazioni();
    modifica(imp);
    sessione_.impostaImpostazioni(imp);
}

QWidget* Schermo::finestra() const { return area_ ? area_->window() : nullptr; }

void Schermo::collega() {
    menu_->abilita(QStringLiteral("mnuSfondo"), [this] { mnuSfondo_Click(); });
    menu_->abilita(QStringLiteral("mnuSfondoCambio"), [this] { mnuSfondoCambio_Click(); });
    menu_->abilita(QStringLiteral("mnuSfondoColore"), [this] { mnuSfondoColore_Click(); });
}

namespace {

// How many of the screen's own pixels the window area's units stand for (more than 1 on a
// desktop that draws at a scale).
qreal RapportoPixel(const QMdiArea* area) {
    // An area without a screen uses the primary one; with no screen at all the ratio is 1, so
    // pixels and units are the same.
    const QScreen* schermo = area && area->screen() ? area->screen() : QGuiApplication::primaryScreen();
    return schermo ? schermo->devicePixelRatio() : 1.0;
}

}  // namespace

void Schermo::ImpostaScreen() {
    const QScreen* schermo = area_ && area_->screen() ? area_->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return ImpostaScreen(QSize(1024, 768));
    // The screen in its own pixels, whatever scale the desktop draws at.
    const qreal rapporto = RapportoPixel(area_);
    // Qt reports the geometry in scaled units, so it is multiplied back: 1280 x 720 at a ratio of
    // 1.5 becomes 1920 x 1080, and the overload divides by the same ratio to size the picture at
    // 1280 x 720 again.
    const QSize g = schermo->geometry().size();
    ImpostaScreen(QSize(qRound(g.width() * rapporto), qRound(g.height() * rapporto)));
}

void Schermo::ImpostaScreen(QSize schermo) {
    const int w = schermo.width();
    const int h = schermo.height();
    // The pictures are drawn in the window area's units.
    const qreal rapporto = RapportoPixel(area_);
    // Each side is kept at 1 or more, so that scaling and drawing have a valid size to work with.
    const QSize disegno(qMax(1, qRound(w / rapporto)), qMax(1, qRound(h / rapporto)));
    // The main window is laid out maximised, also when the user had restored it.
    if (QWidget* f = finestra(); f && !f->isMaximized())
        f->setWindowState((f->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);

    // The user's picture, stretched to the whole screen. Whatever keeps it from showing (the
    // file gone, no picture, a damaged one, a picture too large to decode) gets the one
    // message.
    QImage propria;
    // Stays false when no path is set: having no picture of one's own is the normal case and gives
    // no message. The file is read even while the plain colour is chosen, so immagine_ is ready
    // when the picture is switched on.
    bool mancante = false;
    if (!imp().PercorsoImmagine.empty()) {
        propria = LeggiImmagine(daUtf8(imp().PercorsoImmagine));
        if (propria.isNull()) mancante = true;
        else propria = propria.scaled(disegno, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    if (mancante) {
        // The check marks and the status-bar font stay as they were.
        if (!imp().VisualizzaImmagine && area_) area_->setBackground(ColoreDaImpostazione(imp().ColoreSfondo));
        MostraMessaggio(finestra(), MessaggioImmagineNonTrovata(), QMessageBox::Warning);
        immagine_ = ImmaginePredefinita(1024, disegno);
    } else {
        // Gives null without a menu or for an unknown item, and both users of it test for that, so
        // the layout also runs without a menu.
        auto voce = [this](const char* nome) { return menu_ ? menu_->azione(QString::fromLatin1(nome)) : nullptr; };
        auto spunta = [&](const char* nome, bool su) {
            if (QAction* a = voce(nome)) {
                a->setCheckable(true);
                a->setChecked(su);
            }
        };
        // Decided by width alone: 1024 x 600 ticks the 1024x768 item. At 1920 x 1080 the three
        // fixed items lose their tick, and the other item is shown, ticked, with the text "1920 x
        // 1080".
        const bool fissa = w == 640 || w == 800 || w == 1024;
        spunta("mnu_640x480", w == 640);
        spunta("mnu_800x600", w == 800);
        spunta("mnu_1024x768", w == 1024);
        if (!fissa) {
            if (QAction* altre = voce("mnuRisAltre")) {
                altre->setText(QStringLiteral("%1 x %2").arg(w).arg(h));
                altre->setVisible(true);
            }
        }
        spunta("mnuRisAltre", !fissa);

        if (barra_) {
            QFont f = barra_->font();
            if (w == 640) {
                f.setFamily(QStringLiteral("Small Fonts"));
                f.setPointSize(6);
                f.setBold(false);
            } else if (w == 800) {
                f.setFamily(QStringLiteral("Verdana"));
                f.setPointSize(8);
                f.setBold(false);
            } else {
                f.setFamily(QStringLiteral("Verdana"));
                f.setPointSize(10);
                // Bold is added only at 1024 wide with 96 dots per inch. It is not cleared
                // otherwise, so wider screens keep the weight the bar's font already had.
                if (w == 1024 && VerificaCaratteriPiccoli(area_ ? area_->screen() : nullptr)) f.setBold(true);
            }
            barra_->setFont(f);
        }
        // The design follows the width in the screen's own pixels, the size follows the area's
        // units; passing the width of `disegno` instead would choose the wrong design on a scaled
        // desktop.
        immagine_ = propria.isNull() ? ImmaginePredefinita(w, disegno) : propria;
    }

    applicaSfondo();

    // The last draw and the count, each followed by one blank.
    if (auto* stato = qobject_cast<BarraStato*>(barra_)) {
        // The cast gives null for a missing bar or one of another class, and the panels are then
        // skipped.
        const qn::AccessoEstrazioni& accesso = sessione_.accesso();
        stato->impostaPannelli(
            daUtf8(qn::PannelloUltimaEstrazione(accesso.DatiEstrazione.data(), 1)),
            daUtf8(qn::PannelloNumeroEstrazioni(accesso.NumeroEstrazioni, 1)));
    }
}

void Schermo::applicaSfondo() {
    if (!area_) return;
    // A null picture, as before the first layout, falls through to the plain colour.
    if (imp().VisualizzaImmagine && !immagine_.isNull())
        area_->setBackground(QBrush(QPixmap::fromImage(immagine_)));
    else
        area_->setBackground(ColoreDaImpostazione(imp().ColoreSfondo));
    area_->viewport()->update();
}

void Schermo::scriviSfondo() {
    cambia([](qn::Impostazioni& i) {
        // The switch and the colour share one key: picture shown with a pure blue behind it is
        // written "1,16711680". Both fields must therefore be set in the session before this runs,
        // and the text goes through the session so that it and the file agree.
        i.ImpostazioneSfondo = std::string(i.VisualizzaImmagine ? "1" : "0") + "," + std::to_string(i.ColoreSfondo);
    });
    std::string avviso;
    qn::RiscriviChiave(sessione_.percorsoIni(), "Sfondo", imp().ImpostazioneSfondo, &avviso);
    AvvisaPuliziaRimandata(finestra(), avviso);
}

void Schermo::mnuSfondo_Click() {
    const QAction* a = menu_->azione(QStringLiteral("mnuSfondo"));
    // When the item exists its tick is the new value; without it the stored setting is turned
    // over.
    const bool visualizza = a ? a->isChecked() : !imp().VisualizzaImmagine;
    cambia([visualizza](qn::Impostazioni& i) { i.VisualizzaImmagine = visualizza; });
    scriviSfondo();
    ImpostaScreen();
}

void Schermo::mnuSfondoCambio_Click() {
    QWidget* padre = finestra();
    // The question comes only when a picture of the user's is set. Answering no goes on to the
    // file dialog, so one command serves both to restore and to replace.
    if (!imp().PercorsoImmagine.empty() &&
        ChiediSiNo(padre, QStringLiteral("Ripristinare sfondo predefinito del programma?"), QMessageBox::NoIcon)) {
        ImpostaImmagine(std::string());
        return;
    }
    // Each kind shows its own text; the patterns after it, which the dialog hides, match the
    // extensions in any case.
    const QString scelta = QFileDialog::getOpenFileName(
        padre, QStringLiteral("Cambia Immagine"), sessione_.cartella(),
        QStringLiteral("All image files (*.bmp,*.jpg,*.pcx) (*.BMP *.JPG *.PCX);;BMP files (*.bmp) (*.BMP);;"
                       "JPEG files (*.jpg) (*.JPG);;PCX files (*.pcx) (*.PCX)"),
        nullptr, QFileDialog::HideNameFilterDetails);
    if (scelta.isEmpty()) return;
    ScegliImmagine(scelta);
}

// toStdString() gives UTF-8, which is what daUtf8() expects when the layout reads the path back.
void Schermo::ScegliImmagine(const QString& percorso) { ImpostaImmagine(percorso.toStdString()); }

// The session must hold the new path before ImpostaScreen(), which reads it from there.
// VisualizzaImmagine is not touched: while the plain colour is chosen, the new picture is loaded
// but not shown.
void Schermo::ImpostaImmagine(const std::string& percorso) {
    std::string avviso;
    qn::RiscriviChiave(sessione_.percorsoIni(), "Immagine", percorso, &avviso);
    cambia([&percorso](qn::Impostazioni& i) { i.PercorsoImmagine = percorso; });
    ImpostaScreen();
    AvvisaPuliziaRimandata(finestra(), avviso);
}

void Schermo::mnuSfondoColore_Click() {
    const QColor scelto = QColorDialog::getColor(ColoreDaImpostazione(imp().ColoreSfondo), finestra(),
                                                 QStringLiteral("Colore Sfondo"));
    // A cancelled dialog returns an invalid colour.
    if (!scelto.isValid()) return;
    cambia([&scelto](qn::Impostazioni& i) { i.ColoreSfondo = ImpostazioneDaColore(scelto); });
    scriviSfondo();
    // Nothing is laid out again: the colour shows where no picture covers it.
    if (!imp().VisualizzaImmagine && area_) {
        area_->setBackground(scelto);
        area_->viewport()->update();
    }
}

}  // namespace qnui
