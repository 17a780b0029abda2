#pragma once
// The page plan of a grid printout: sixty grid rows to a page, and, when the cells of a
// row do not fit the width of the page, the columns split into blocks that each start
// again with column 0 (the row headings). The pages themselves are laid out by
// services/ImpaginaStampa.h.

#include <vector>

namespace qn {

inline constexpr int RigheGrigliaPerPagina = 60;

// Blocks of columns whose cells fit `larghezza` twips: every block begins with column 0;
// the first block holds as many columns from 1 on as fit, the next block goes on from
// there. A column that alone does not fit beside column 0 still gets a block of its own.
std::vector<std::vector<int>> BlocchiColonne(const std::vector<double>& passi, double larghezza);

}  // namespace qn
