#pragma once
// What the search and comparison windows share: the one routine that stores a chosen
// result row as a new series of the series archive, and the hook-up of their menu items.

#include <QString>
#include <string>

class QWidget;

namespace qnui {

class Ospite;

// How a window saves: whether the row's text becomes the current series, whether the
// series management window comes to the front.
struct ModoSalvataggio {
    bool serieCorrente = true;
    bool inPrimoPiano = true;
};

// Stores the numbers of `testo` (read by the hand-over's rules: each number once, 1..90,
// the first twenty) as the next slot of the series archive, then reloads the series
// management window. A text without numbers, or a failed write, gets a message and
// changes nothing. True when the series was stored.
bool SalvaSerieInArchivio(QWidget* finestra, Ospite* principale, const std::string& testo, ModoSalvataggio modo);

}  // namespace qnui
