#pragma once
// The program's guide: one document of topics, each opened by a paragraph "$" + title and
// closed by the next "$" (the document ends with a "$" of its own), the contents tree of
// the guide window, and the topic that every help button and help-menu item asks for.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qn {

// The guide document (UTF-8, paragraphs separated by "\n").
std::string_view TestoGuida();

// The topic whose title begins with `argomento`, capitals and small letters alike
// (accented letters included): the key "$" + `argomento` is looked for from the start of
// `guida`; the text runs from the end of the matched key to the character before the
// next "$" (that character is left out). So "Ambi centenari" gives the blanks that follow
// that title in the document. nullopt when no title begins with `argomento`.
std::optional<std::string> RicercaArgomento(std::string_view guida, std::string_view argomento);

// Small letters of a UTF-8 text, for the Latin letters with and without accents; every
// other character is kept as it is.
std::string MinuscoloItaliano(std::string_view testo);

// ---- The contents tree
struct NodoGuida {
    std::string_view chiave;
    std::string_view genitore;  // empty for a root node
    std::string_view testo;
    bool argomento;             // true: a topic ("help2"), false: a group ("help")
};
// The 52 nodes in their order of creation (position 1 = "Presentazione").
std::span<const NodoGuida> NodiGuida();

// ---- Who opens which topic
// The topic text a window's help button hands to the guide. `pulsante` names the button
// where a window has two ("Tabellone": "Command7" and "Command9"; "PersonaliF":
// "Command3" and "Command6"; empty gives the first; an element of a control array,
// "Command6_1", counts as its array), otherwise it is empty. Empty text for a window with
// no topic.
std::string_view ArgomentoFinestra(std::string_view finestra, std::string_view pulsante = {});

struct ArgomentoChiamante {
    std::string_view finestra;  // window name, or the main-menu item of "&Help"
    std::string_view pulsante;  // button, where the window has two
    std::string_view argomento;
};
// Every caller of the guide with its topic: the windows' help buttons and the four items
// of "&Help" that open a fixed topic.
std::span<const ArgomentoChiamante> ArgomentiChiamanti();

// The topic of a main-menu item of "&Help" ("mnuLottoStory", "mnuRegolamento",
// "mnuRegolamentoSuper", "mnuRegolamento_10elotto"); empty for any other item.
std::string_view ArgomentoMenu(std::string_view voce);

}  // namespace qn
