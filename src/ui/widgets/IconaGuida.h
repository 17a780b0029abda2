#pragma once
// The picture of every help button and of the help command: a question mark, the same in
// every window and whatever the desktop's style or icon theme.

#include <QIcon>

namespace qnui {

QIcon IconaGuida();

}  // namespace qnui
