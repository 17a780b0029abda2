#pragma once
// What the player-tool windows share: the payouts of the settings, the settings-error
// message, and the menu hook-up.

#include <QString>

#include "tools/Vincite.h"

namespace qnui {

class Ospite;
class Sessione;

inline const QString MessaggioErroreIni = QStringLiteral("Attenzione: errore nel file ini");

// TabellaPremi and RitenutaFiscale of the session's settings, as written.
qn::PremiTesto PremiSessione(const Sessione& sessione);

}  // namespace qnui
