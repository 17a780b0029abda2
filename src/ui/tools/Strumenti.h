#pragma once
// What the player-tool windows share: the payouts of the settings, the settings-error
// message, and the menu hook-up.

#include <QString>

#include "tools/Vincite.h"

namespace qnui {

class Ospite;
class Sessione;
class FinestraFiglia;

inline const QString MessaggioErroreIni = QStringLiteral("Attenzione: errore nel file ini");

// TabellaPremi and RitenutaFiscale of the session's settings, as written.
qn::PremiTesto PremiSessione(const Sessione& sessione);

// Moves the window's frame to the middle of the main window's area across and, down,
// `twips` above the place that would centre it (sopraIlCentro) or `twips` from the top;
// never past the area's top or left edge.
void PosaAlCentro(FinestraFiglia* finestra, int twips, bool sopraIlCentro);

}  // namespace qnui
