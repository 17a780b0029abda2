#pragma once
// The menu items of the presence statistics ("Statistica") and of the top lists ("&Top").

namespace qnui {

class Ospite;

void CollegaMenuPresenzeETop(Ospite* principale);

}  // namespace qnui
