#pragma once
// What the main window's "&Gioca Serie" needs of an active child window that hands its
// numbers to the Lotto ticket directly, without the clipboard: the board windows, whose
// series box names the numbers to play.

#include <vector>

namespace qnui {

class FinestraConGioco {
public:
    virtual ~FinestraConGioco() = default;
    // Takes the window's chosen numbers (as its own PrelevaElementi does) and returns them
    // in order; none when nothing is chosen.
    virtual std::vector<int> NumeriDaGiocare() = 0;
};

}  // namespace qnui
