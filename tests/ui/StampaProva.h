#pragma once
// Printing in window tests: the system's default printer stood in by a PDF file.

#include <QString>
#include <functional>
#include <memory>

#include "ui/widgets/Stampante.h"

namespace qntestui {

// Runs `azione` with the default printer standing for a PDF at `percorso` and every print
// dialog counted and cancelled; returns how many dialogs were asked for.
inline int StampaSullaPredefinita(const QString& percorso, const std::function<void()>& azione) {
    int dialoghi = 0;
    qnui::Stampante::SostituisciPredefinita([&](QWidget*) { return qnui::Stampante::Pdf(percorso); });
    qnui::Stampante::SostituisciScelta([&](QWidget*) {
        ++dialoghi;
        return std::unique_ptr<qnui::Stampante>();
    });
    azione();
    qnui::Stampante::SostituisciScelta({});
    qnui::Stampante::SostituisciPredefinita({});
    return dialoghi;
}

}  // namespace qntestui
