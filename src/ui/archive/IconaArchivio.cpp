/*
 * Shows a small frameless badge, cut to the outline of an icon and two words, that brings the
 * archive widget back on a double click. The outline comes from a table of packed row segments,
 * decoded into a region and set as the window mask; painting only fills blocks of colour behind
 * it. Dragging either moves the window directly or hands the move to the window system, depending
 * on the platform. The free functions at the end reuse an open badge or close it, finding it among
 * the direct children of the main window.
 */
#include "ui/archive/IconaArchivio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <string>

#include "ui/app/Ospite.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioTesti.h"
#include "common/Testo.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The icon (rows 8 to 37), then the words Gestione (rows 47 to 56) and Archivio
// (rows 63 to 72), in letters one pixel wide.
const std::vector<int32_t> ContornoIcona = {
    25008047, 25009047, 25010047, 25011047, 25012057, 25013057, 25014057, 25015057,
    25016057, 25017057, 25018057, 25019057, 25020057, 25021057, 25022057, 25023057,
    25024057, 25025057, 25026057, 25027057, 25028057, 25029057, 25030057, 25031057,
    25032057, 25033057, 35034057, 35035057, 35036057, 35037057, 16047021, 15048016,
    21048022, 39048040, 15049016, 39049040, 44049045, 15050016, 39050040, 15051016,
    25051028, 32051036, 38051042, 44051045, 48051051, 54051058, 62051065, 15052016,
    18052022, 24052025, 28052029, 31052032, 39052040, 44052045, 47052048, 51052052,
    54052055, 58052059, 61052062, 65052066, 15053016, 21053022, 24053029, 32053035,
    39053040, 44053045, 47053048, 51053052, 54053055, 58053059, 61053066, 15054016,
    21054022, 24054025, 35054036, 39054040, 44054045, 47054048, 51054052, 54054055,
    58054059, 61054062, 15055016, 21055022, 24055025, 28055029, 35055036, 39055040,
    44055045, 47055048, 51055052, 54055055, 58055059, 61055062, 65055066, 16056021,
    25056028, 31056035, 40056042, 44056045, 48056051, 54056055, 58056059, 62056065,
    19063021, 38063039, 18064019, 21064022, 38064039, 17065018, 22065023, 38065039,
    45065046, 55065056, 17066018, 22066023, 38066039, 17067018, 22067023, 25067026,
    27067029, 32067036, 38067042, 45067046, 48067049, 52067053, 55067056, 59067062,
    17068023, 25068027, 31068032, 38068039, 42068043, 45068046, 48068049, 52068053,
    55068056, 58068059, 62068063, 17069018, 22069023, 25069026, 31069032, 38069039,
    42069043, 45069046, 48069049, 52069053, 55069056, 58069059, 62069063, 17070018,
    22070023, 25070026, 31070032, 38070039, 42070043, 45070046, 49070050, 51070052,
    55070056, 58070059, 62070063, 17071018, 22071023, 25071026, 31071032, 38071039,
    42071043, 45071046, 49071050, 51071052, 55071056, 58071059, 62071063, 17072018,
    22072023, 25072026, 32072036, 38072039, 42072043, 45072046, 50072051, 55072056,
    59072062,
};

}  // namespace

// Returns false when the widget has no native window yet or the platform refuses the move, so the
// caller can fall back on moving it itself.
bool SpostamentoDiSistema(QWidget* finestra) {
    QWindow* w = finestra->windowHandle();
    return w && w->startSystemMove();
}

// Being a child of the main window lets IconaAperta find the badge, while the Qt::Window flag
// keeps it a separate top-level window.
IconaArchivio::IconaArchivio(Ospite* principale, QWidget* archivio)
    : QWidget(principale->finestra(), Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), archivio_(archivio) {
    setObjectName(QStringLiteral("IconaArchivio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(81, 78);
    RitagliaForm();

    // The caption names the span of the archive as it stands now.
    QString didascalia = QStringLiteral("Archivio Estrazioni");
    try {
        const auto& percorso = principale->sessione().accesso().PercorsoArchivio;
        const int32_t n = qn::ContaRecord(percorso, qn::DimensioneRecordEstrazione);
        // The count doubles as the number of the last record, the one the caption is made from. An
        // empty archive keeps the plain caption.
        if (n > 0) didascalia = QString::fromStdString(qn::DidascaliaArchivio(qn::LeggiRecordEstrazione(percorso, n).data()));
    } catch (const std::exception&) {
        // an unreadable archive leaves the plain caption
    }
    setWindowTitle(didascalia);
    setToolTip(didascalia);
    move(qn::TwipsInPixel(500), qn::TwipsInPixel(500));
}

// Splits a packed number from the right: three digits for the end column, three for the row, the
// rest for the start column. 25008047 gives x1 = 25, y = 8 and x2 = 47. A negative value yields a
// default segment.
IconaArchivio::Segmento IconaArchivio::DecodificaSegmento(int32_t voce) {
    if (voce < 0) return {};
    std::string t = std::to_string(voce);
    // Padding to seven digits leaves at least one for the start column: 8047 becomes 0008047, that
    // is column 0, row 8, end 47.
    if (t.size() < 7) t.insert(0, 7 - t.size(), '0');
    const size_t l = t.size();
    Segmento s;
    s.x1 = std::stoi(t.substr(0, l - 6));
    s.y = std::stoi(t.substr(l - 6, 3));
    s.x2 = std::stoi(t.substr(l - 3, 3));
    return s;
}

const std::vector<int32_t>& IconaArchivio::Contorno() { return ContornoIcona; }

QRegion IconaArchivio::RegioneContorno() {
    QRegion r;
    for (int32_t voce : ContornoIcona) {
        const Segmento s = DecodificaSegmento(voce);
        // The end column is excluded, so the segment 25 to 47 on row 8 is 22 pixels wide and
        // covers columns 25 to 46.
        r = r.united(QRegion(s.x1, s.y, s.x2 - s.x1, 1));
    }
    return r;
}

void IconaArchivio::RitagliaForm() {
    // Pixels outside the mask are neither drawn nor clickable, so the gaps between the letters let
    // the mouse through.
    setMask(RegioneContorno());
    update();
}

void IconaArchivio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The icon: a sheet with its corner turned down, ruled like a register.
    QLinearGradient foglio(25, 8, 57, 38);
    foglio.setColorAt(0, QColor(255, 236, 150));
    foglio.setColorAt(1, QColor(214, 160, 40));
    p.fillRect(QRect(25, 8, 32, 30), foglio);
    p.setPen(QColor(120, 80, 10));
    // Draws five rules, at rows 14, 18, 22, 26 and 30.
    for (int y = 14; y <= 32; y += 4) p.drawLine(28, y, 53, y);
    p.fillRect(QRect(25, 8, 1, 30), QColor(120, 80, 10));
    // The words.
    p.fillRect(QRect(10, 45, 61, 30), QColor(0, 0, 96));
}

void IconaArchivio::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    premuta_ = true;
    trascina_ = false;
    inizio_ = e->globalPosition().toPoint();
    // Stores where inside the badge it was grabbed, so that the same point stays under the
    // pointer. Grabbed at (510, 520) with its corner at (500, 500), it keeps (10, 20), and a
    // pointer at (600, 620) puts the corner at (590, 600).
    presa_ = inizio_ - frameGeometry().topLeft();
}

void IconaArchivio::mouseMoveEvent(QMouseEvent* e) {
    if (!premuta_ || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint qui = e->globalPosition().toPoint();
    // Where the program can place its own windows, the badge follows the first movement with no
    // threshold.
    if (!trascina_ && posizionabile()) trascina_ = true;
    if (!trascina_) {
        // Under Wayland a small shake must not start a system move, which could get in the way of
        // a double click.
        if ((qui - inizio_).manhattanLength() < QApplication::startDragDistance()) return;
        if (spostaConSistema()) {
            // Once the system has taken over the move, the release may not arrive here, so the
            // press is ended now.
            premuta_ = false;
            return;
        }
        trascina_ = true;
    }
    move(qui - presa_);
}

void IconaArchivio::mouseReleaseEvent(QMouseEvent*) {
    premuta_ = false;
    trascina_ = false;
}

bool IconaArchivio::posizionabile() const {
    // Wayland does not let a client set the position of its own top-level windows, so move()
    // cannot be relied on there.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool IconaArchivio::spostaConSistema() { return SpostamentoDiSistema(this); }

void IconaArchivio::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }

void IconaArchivio::Form_DblClick() {
    // A slot may call ChiudiIconaArchivio here; since that defers the deletion, the members used
    // below remain valid.
    emit ripristinaArchivio();
    if (!archivio_) return;
    QWidget* finestra = archivio_;
    if (auto* s = CorniceDi(archivio_)) finestra = s;
    // Only the minimised flag is removed, so a window that was maximised before comes back
    // maximised.
    finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
    finestra->setVisible(true);
    archivio_->setVisible(true);
}

namespace {

// The badge now open: a badge being closed (its deletion is pending) does not count.
IconaArchivio* IconaAperta(Ospite* principale) {
    for (auto* icona : principale->finestra()->findChildren<IconaArchivio*>(QString(), Qt::FindDirectChildrenOnly))
        if (!icona->property("qn_chiusa").toBool()) return icona;
    return nullptr;
}

}  // namespace

IconaArchivio* MostraIconaArchivio(Ospite* principale, QWidget* archivio) {
    IconaArchivio* icona = IconaAperta(principale);
    // A badge already open is kept with the archive widget and the caption it was created with.
    if (!icona) icona = new IconaArchivio(principale, archivio);
    icona->show();
    icona->raise();
    return icona;
}

void ChiudiIconaArchivio(Ospite* principale) {
    if (IconaArchivio* icona = IconaAperta(principale)) {
        // Closed later, as this may run inside the badge's own double click.
        icona->setProperty("qn_chiusa", true);
        icona->hide();
        icona->deleteLater();
    }
}

}  // namespace qnui
