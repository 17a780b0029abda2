#pragma once
// The about box "About Quendrixnova": the program's name and version in a drawn
// three-dimensional title, the main window's icon, the maker's notice and the legal
// notice.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;

namespace qnui {

class About : public QDialog {
    Q_OBJECT
public:
    // `principale`: the main window, whose icon the box shows; the box is a window of
    // its own, not a child of it.
    explicit About(QWidget* principale = nullptr);

    // The one about box of the program: created when needed, shown and raised.
    static About* Mostra(QWidget* principale);

    // The drawn title: executable name, " Ver. ", major and minor version.
    static QString TitoloVersione();
    // Message of the "System Info" button where the system has no such tool.
    static QString MessaggioSysInfo();  // "System Information Is Unavailable At This Time"
    // The desktops' system-information tools, by their program names, in the order they
    // are looked for on the PATH.
    static QStringList StrumentiSysInfo();

    // Prints `testo` at (x, y) (top left, pixels) as depth + 1 copies, each one pixel
    // left of and one pixel below the one before, the last and topmost in the colour
    // lightened by 80 on each component (at most 255). The drawing stays on the window.
    // Where the font's stand-in is too wide for the window, the size is reduced to fit.
    void Text3D(const QString& testo, const QString& font, int dimensione, int x, int y, int profondita, int rosso,
                int verde, int blu);

    // Starts the first system-information tool installed (StrumentiSysInfo); where none is,
    // or it does not start, tells the user the information is unavailable.
    void StartSysInfo();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Strato {
        QString testo;
        QFont font;
        QPoint posizione;
        QColor colore;
    };
    std::vector<Strato> strati_;
};

}  // namespace qnui
