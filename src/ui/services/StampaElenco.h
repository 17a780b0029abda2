#pragma once
// The paged listing of the printer: a heading at the top of every page (lines, a rule
// across the page, more lines), then the body lines, so many a page. The system
// builders print their developments with it, each with its own heading and page sizes.

#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/Avanzamento.h"
#include "systems/ElencoSviluppo.h"
#include "ui/widgets/Stampante.h"

namespace qnui {

struct ElencoPaginato {
    std::size_t righe = 0;             // body lines
    std::size_t righePrimaPagina = 0;  // body lines on the first page
    std::size_t righeAltrePagine = 0;  // on every later page
    CarattereStampa carattere;         // set by every heading
    Orientamento orientamento = Orientamento::Verticale;
    std::function<qn::IntestazioneElenco(int pagina)> intestazione;
    std::function<std::string(std::size_t indice)> riga;  // body line indice (from 0)
};

// Prints the listing and ends the document. The progress counts body lines. A stop asked
// through `avanzamento` cancels the document and ends in qn::LavoroFermato; any failure
// of the printer cancels the document and is thrown again. The functions of `elenco` and
// the printer are used only on the calling thread.
void StampaElencoPaginato(Stampante& st, const ElencoPaginato& elenco, qn::Avanzamento& avanzamento);

// A line of text cut into lines no wider than `larghezza` twips in the printer's current
// font, as Stampante::ACapo cuts it: each with the x it starts at. The later lines start
// under the line's first word, or under its second when the first is a label ending in ":"
// ("Elementi:"), or at the left edge when a word would not fit there. A word that no line
// holds is broken inside.
struct RigaACapo {
    double x = 0;
    QString testo;
};
std::vector<RigaACapo> RigheACapo(const Stampante& st, const QString& testo, double larghezza);

// One page heading at the printer's current position, in the listing's font; a line
// wider than the page goes on below it.
void StampaIntestazioneElenco(Stampante& st, const qn::IntestazioneElenco& intestazione,
                              const CarattereStampa& carattere);

}  // namespace qnui
