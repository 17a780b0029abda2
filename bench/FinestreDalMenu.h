#pragma once
// The benchmarks of the menus' windows: one per entry of the menu walk, so they can be
// registered only once the program runs (bench/main.cpp does it before the run).

namespace qnbench {

// Starts the benchmarks' program and registers BM_FinestraDalMenu/<menu> > <entry> for
// every entry of the menu walk.
void RegistraFinestreDalMenu();

}  // namespace qnbench
