#pragma once
// The status bar of the main window: clock, date, last draw, number of draws and the
// ticker that shows one line of the status messages about every three seconds.

#include <QStatusBar>
#include <QTimer>
#include <string>
#include <vector>

class QLabel;

namespace qnui {

class BarraStato : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* parent = nullptr);

    // Panels 3 and 4 and the ticker lines (the ticker position is kept).
    void imposta(const QString& ultimaEstrazione, const QString& numeroEstrazioni, std::vector<std::string> righe);
    // Panels 3 and 4 only.
    void impostaPannelli(const QString& ultimaEstrazione, const QString& numeroEstrazioni);

    const std::vector<std::string>& MessaggiStato() const { return righe_; }
    QString testoPannello(int pannello) const;  // 1..5

    QTimer Timer1;  // 1000 ms: the ticker and the clock
    // One ticker turn as at a second that is a multiple of 3.
    void giraTicker();

signals:
    // The pointer moved over the status bar.
    void puntatoreSopra();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Timer1_Timer();

    QLabel* pannelli_[5] = {};
    std::vector<std::string> righe_;
    std::size_t posizione_ = 0;
};

}  // namespace qnui
