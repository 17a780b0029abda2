#pragma once
// The page plan of a grid printout: sixty grid rows to a page, and, when the cells of a
// row do not fit the width of the page, the columns split into blocks that each start
// again with the row headings. The pages themselves are laid out by
// services/ImpaginaStampa.h.

#include <utility>
#include <vector>

namespace qn {

inline constexpr int RigheGrigliaPerPagina = 60;

// What holds the columns of a table together when it is split into blocks.
struct LegamiColonne {
    // The first columns: the row headings, at the start of every block.
    int intestazioni = 1;
    // Runs of columns [prima, ultima] that belong together (those under one caption): a
    // block never ends inside one that fits a block of its own.
    std::vector<std::pair<int, int>> gruppi;
};

// Blocks of columns whose cells fit `larghezza` twips: every block begins with the row
// headings; the first block holds as many columns after them as fit, the next block goes
// on from there, and a block ends only between two runs of columns that belong together.
// A column that alone does not fit beside the headings still gets a block of its own, and a
// run too wide for any block is split where the page ends. `ultime[j]`, when given: the room
// column j needs where it ends a block (its text, without the step to a next column).
std::vector<std::vector<int>> BlocchiColonne(const std::vector<double>& passi, double larghezza,
                                             const LegamiColonne& legami = {}, const std::vector<double>& ultime = {});

}  // namespace qn
