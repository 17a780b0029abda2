#pragma once
// The result grids of the draw analysis of the archive window as cell tables: the pair
// table, the three class grids, the last draws of a wheel and the searched draw. The
// tables hold the cells below and beside the grids' own headings (which the window
// writes when the archive changes state), but for the last draws, whose heading row
// comes with them.

#include <optional>
#include <vector>

#include "archive/ArchivioAnalisi.h"
#include "archive/ArchivioIndici.h"
#include "common/TabellaCelle.h"

namespace qn {

// The values of the pair table, a row a wheel (BA..VE) and a column a pair; with
// `evidenziato` every cell of that value is cyan.
TabellaCelle CelleTabellaCoppie(const TabellaAnalisi& t, std::optional<long long> evidenziato);

// The class grids, a row a wheel and a column a position, "-" for a wheel not drawn.
// Decine are light grey, cadenze white, figure light yellow; the chosen decina is blue,
// the chosen cadenza red and the chosen figura teal.
struct CelleClassi {
    TabellaCelle decine, cadenze, figure;
};
CelleClassi CelleClassiEstrazione(const ClassiEstrazione& c, std::optional<int> decina, std::optional<int> cadenza,
                                  std::optional<int> figura);

// The grid of the last draws of a wheel: the heading row ("I" .. "V" over the numbers),
// then a row a draw of `righe` (date "d/m/yyyy", draw, the five numbers, "-" below 1),
// and empty rows up to `righeGriglia` rows in all; two fixed columns. With `cercato`
// the cells holding that number are cyan.
TabellaCelle CelleUltimeEstrazioni(const std::vector<RigaUltime>& righe, std::optional<int> cercato, int righeGriglia);

// The searched draw, a row a wheel: the five numbers on white ("-" below 1) and their
// sum on grey.
TabellaCelle CelleEstrazioneCercata(const RecordEstrazione& e);

// The facts beside the searched draw, one a row: the date written out, "draw/last", the
// annual and the monthly index.
TabellaCelle CelleFattiEstrazione(Data data, int32_t estrazione, int32_t ultima, int32_t annuale, int32_t mensile);

}  // namespace qn
