#pragma once
// What the program's services keep for one main window: the guide's last clicked node and
// the slots of the text documents. It lives as a child of the main window, so a new main
// window starts with NodoGuida = 1 and no document.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "common/Slot.h"

namespace qnui {

class Ospite;

class ServiziProgramma : public QObject {
    Q_OBJECT
public:
    explicit ServiziProgramma(Ospite* principale);

    // The services of `principale`, created on first use.
    static ServiziProgramma* Di(Ospite* principale);

    // Position (1-based, order of creation) of the guide's node clicked last.
    int NodoGuida = 1;

    // FinestreTesto / StatoTesti: the document windows and their states, one slot each.
    qn::FamigliaSlot<QPointer<QWidget>> Testi{1};
};

// The main window that `w` belongs to (a child window, a tool window it owns, or the main
// window itself); nullptr when there is none.
Ospite* FinestraPrincipaleDi(QWidget* w);

}  // namespace qnui
