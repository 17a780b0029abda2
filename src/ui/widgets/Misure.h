#pragma once
// Window layouts are drawn in twips (1440 to the inch) and placed at 96 dots per inch,
// 15 twips to the pixel. Those positions and sizes are where a window starts: a font
// wider or larger than the one the layout was drawn for would cut texts, so before a
// window shows, every control whose text does not fit grows until it does, and the
// controls beside it in its row (or below it in its column) move along with it.
//
// A window calls AdattaAlTesto(this) once its controls hold their texts; tool windows
// get it from FinestraFiglia when they are shown and when their range labels change.

#include <QRect>
#include <QSize>
#include <QString>

#include "common/Testo.h"

class QGroupBox;
class QListView;
class QWidget;

namespace qnui {

// Twips to pixels: the one converter of the window layouts.
inline int px(int twips) { return qn::TwipsInPixel(twips); }
inline QRect px(int sinistra, int alto, int larghezza, int altezza) {
    return {px(sinistra), px(alto), px(larghezza), px(altezza)};
}

// The smallest size at which the control `w` shows `testo` whole (its own text, or its
// longest item, when `testo` is empty): the text in the control's font plus what the style
// draws around it in that kind of control (a button's bevel, a combo box's frame and arrow,
// a group box's title indent on either side of the title), never a size hint. Labels,
// buttons, check boxes, radio buttons, combo boxes, group box titles, tab bars and lists;
// for any other widget, and along a side the text does not decide (a word-wrapped label's
// width, a group box's height), its present size.
QSize MisuraPerTesto(const QWidget* w, const QString& testo = QString());

// Where the group box `g` shows its title, in its own coordinates, as its style places it at
// the box's present size (its title and frame parts, the box's own state): measured once for each
// title, font and size.
QRect PostoTitolo(const QGroupBox* g);

// A list whose lines are as long as the data they hold (a prediction of ninety numbers, a
// report): it keeps the width its window gives it and a longer line scrolls sideways
// inside it; fitting the texts never widens it for its items.
void RigheScorrevoli(QListView* lista);
// True for a list made so: a line longer than it is no text cut.
bool HaRigheScorrevoli(const QWidget* w);

// A box that the window's own layout lets run past the window's edges (a band the window
// cuts): fitting the texts grows the window only by what they add to its controls, and the
// box keeps running past the edges, never making the window hold all of it.
void OltreIBordi(QGroupBox* riquadro);

// Makes every text of `finestra` fit: each control that is too small grows to
// MisuraPerTesto, pushing the controls to its right in the same row (and those below it
// in the same column) by as much; a frame that grows takes the free room between it and a
// control beside it first, and moves that control only as far as it then reaches into it;
// the frames around it grow to keep their margins;
// controls managed by a layout get a minimum size instead and the layout makes room.
// Growing only: calling it again when everything fits changes nothing.
void AdattaAlTesto(QWidget* finestra);

// While one lives, AdattaAlTesto leaves every window as it is drawn: a window's own layout,
// before any text is fitted, is measured this way.
class SenzaAdattamento {
public:
    SenzaAdattamento();
    ~SenzaAdattamento();
    SenzaAdattamento(const SenzaAdattamento&) = delete;
    SenzaAdattamento& operator=(const SenzaAdattamento&) = delete;
};
// False while a SenzaAdattamento lives: a window that fits texts of its own (a column to its
// heading, a frame to its longest item) leaves them as drawn too.
bool TestiDaAdattare();

}  // namespace qnui
