#pragma once
// The main menu's window items: each item gets the command that opens its window, and
// each area wires the items of its own windows. Only the program's frame calls it, once,
// with itself as the host; the windows never see the frame itself.

namespace qnui {

class Ospite;

void CollegaMenuFinestre(Ospite* ospite);

}  // namespace qnui
