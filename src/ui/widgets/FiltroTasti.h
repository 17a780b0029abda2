#pragma once
// Key filters of entry boxes: only the characters of `ammessi` can be typed, and a
// paste (or any other change of the text) that brings in another character is
// refused whole. `cancella`: whether Backspace and Delete work.

#include <QString>

class QLineEdit;
class QAbstractSpinBox;

namespace qnui {

void FiltraTasti(QLineEdit* box, const QString& ammessi, bool cancella = true);

}  // namespace qnui
