#pragma once
// The main window's moving texts as a test sees them (the status bar's ticker, the fast
// prediction's marquee, the help line), and the user's ways of stopping them.

#include <QAction>
#include <QMenuBar>
#include <QTimer>
#include <ostream>

#include "Supporto.h"
#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"

namespace qntestui {

struct StatoScorrimenti {
    bool ticker = false;
    bool previsione = false;
    bool aiuto = false;
    friend bool operator==(const StatoScorrimenti&, const StatoScorrimenti&) = default;
    friend void PrintTo(const StatoScorrimenti& s, std::ostream* os) {
        *os << "{ticker " << s.ticker << ", previsione " << s.previsione << ", aiuto " << s.aiuto << "}";
    }
};

// Which of the three turn now.
inline StatoScorrimenti Scorrimenti(qnui::FinestraProgramma& f) {
    return {f.barraStato()->Timer1.isActive(), f.timerPrevisione().isActive(), f.testoAiutoInMovimento()};
}

// The user stops the ticker and the marquee: "Barra Strumenti" hides the toolbar, and both
// stop with it. With `aiuto`, "Testo Scorrevole" also switches the help line off (a setting
// the program writes to its folder). An entry already unticked is first ticked again, so that
// unticking it stops what turns now. False when an entry could not be chosen or what it stops
// still turns.
[[nodiscard]] inline bool FermaScorrimentiComeUtente(qnui::FinestraProgramma& f, bool aiuto = false) {
    const char* voci[] = {"mnuBarraStrumenti", "mnuTestoScor"};
    for (int i = 0; i < (aiuto ? 2 : 1); ++i) {
        QAction* a = f.menuPrincipale()->azione(QString::fromLatin1(voci[i]));
        if (!a) return false;
        if (!a->isChecked() && !ScegliDalMenu(f.menuBar(), a)) return false;
        if (!ScegliDalMenu(f.menuBar(), a)) return false;
    }
    const StatoScorrimenti s = Scorrimenti(f);
    return !s.ticker && !s.previsione && !(aiuto && s.aiuto);
}

}  // namespace qntestui
