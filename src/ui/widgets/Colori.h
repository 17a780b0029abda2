#pragma once
// The named colours the windows paint with: the same values the engine's tables mark
// their cells with (qn::ColoriCelle, common/TabellaCelle.h), as Qt colours. A window
// takes its colours from here and keeps no colour constant of its own; a colour the user
// picks, or one of the system palette, is the window's.

#include <QColor>
#include <cmath>

#include "common/TabellaCelle.h"

namespace qnui::Colori {

namespace dettaglio {
inline QColor DaCella(const qn::ColoreRGB& c) { return QColor(c.r, c.g, c.b); }
}  // namespace dettaglio

inline const QColor Grigio = dettaglio::DaCella(qn::ColoriCelle::Grigio);
inline const QColor GrigioScuro = dettaglio::DaCella(qn::ColoriCelle::GrigioScuro);
inline const QColor GrigioChiaro = dettaglio::DaCella(qn::ColoriCelle::GrigioChiaro);
inline const QColor Argento = dettaglio::DaCella(qn::ColoriCelle::Argento);
inline const QColor Blu = dettaglio::DaCella(qn::ColoriCelle::Blu);
inline const QColor Ciano = dettaglio::DaCella(qn::ColoriCelle::Ciano);
inline const QColor CianoChiaro = dettaglio::DaCella(qn::ColoriCelle::CianoChiaro);
inline const QColor VerdeAcqua = dettaglio::DaCella(qn::ColoriCelle::VerdeAcqua);
inline const QColor Bianco = dettaglio::DaCella(qn::ColoriCelle::Bianco);
inline const QColor Giallo = dettaglio::DaCella(qn::ColoriCelle::Giallo);
inline const QColor GialloChiaro = dettaglio::DaCella(qn::ColoriCelle::GialloChiaro);
inline const QColor Rosso = dettaglio::DaCella(qn::ColoriCelle::Rosso);
inline const QColor Marrone = dettaglio::DaCella(qn::ColoriCelle::Marrone);
inline const QColor Arancio = dettaglio::DaCella(qn::ColoriCelle::Arancio);
inline const QColor Verde = dettaglio::DaCella(qn::ColoriCelle::Verde);
inline const QColor VerdeScuro = dettaglio::DaCella(qn::ColoriCelle::VerdeScuro);
inline const QColor Nero = dettaglio::DaCella(qn::ColoriCelle::Nero);
inline const QColor RossoScuro = dettaglio::DaCella(qn::ColoriCelle::RossoScuro);
inline const QColor BluScuro = dettaglio::DaCella(qn::ColoriCelle::BluScuro);
inline const QColor GialloTenue = dettaglio::DaCella(qn::ColoriCelle::GialloTenue);
inline const QColor Azzurro = dettaglio::DaCella(qn::ColoriCelle::Azzurro);
inline const QColor Lilla = dettaglio::DaCella(qn::ColoriCelle::Lilla);
inline const QColor Oliva = dettaglio::DaCella(qn::ColoriCelle::Oliva);
inline const QColor Rosa = dettaglio::DaCella(qn::ColoriCelle::Rosa);
inline const QColor Glicine = dettaglio::DaCella(qn::ColoriCelle::Glicine);
inline const QColor BluNotte = dettaglio::DaCella(qn::ColoriCelle::BluNotte);
inline const QColor VerdeTenue = dettaglio::DaCella(qn::ColoriCelle::VerdeTenue);
inline const QColor Salmone = dettaglio::DaCella(qn::ColoriCelle::Salmone);
inline const QColor OlivaScuro = dettaglio::DaCella(qn::ColoriCelle::OlivaScuro);

// The drawing of a ticket: its paper, its printed marks and its boxes.
inline const QColor Carta(255, 251, 242);
inline const QColor Inchiostro(176, 36, 52);
inline const QColor Casella = Bianco;

// The text colour, black or white, that reads best on `sfondo`: the one whose contrast with
// it is the higher, the contrast being the ratio of the two relative luminances (each plus
// 0.05), as the eye weighs red, green and blue. Pure blue takes white, yellow black.
inline QColor TestoLeggibileSu(const QColor& sfondo) {
    auto lineare = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor c = sfondo.toRgb();
    const double luminanza = 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
    // Against white (luminance 1) and against black (0).
    const double suBianco = 1.05 / (luminanza + 0.05);
    const double suNero = (luminanza + 0.05) / 0.05;
    return suBianco > suNero ? Bianco : Nero;
}

}  // namespace qnui::Colori
