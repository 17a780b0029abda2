#pragma once
// The menu items of the presence statistics ("Statistica") and of the top lists ("&Top").

namespace qnui {

class MDIForm1;

void CollegaMenuPresenzeETop(MDIForm1* principale);

}  // namespace qnui
