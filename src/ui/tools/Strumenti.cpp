/*
 * Gives the tool windows the session's payouts as one value and places their frames in the main
 * window's area.
 */
#include "ui/tools/Strumenti.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>

#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "ui/tools/Cerchio.h"
#include "ui/tools/Contabilita.h"
#include "ui/tools/ElementiComuni.h"
#include "ui/tools/Form40.h"
#include "ui/tools/FormazioniNumeriche.h"
#include "ui/tools/Progressioninew.h"
#include "ui/tools/QuantoSiVince.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

namespace qnui {

qn::PremiTesto PremiSessione(const Sessione& sessione) {
    qn::PremiTesto p;
    const qn::Impostazioni& imp = sessione.impostazioni();
    // Stops at the shorter of the two tables. The flag is the setting's own one turned round: set
    // there means not missing here.
    for (std::size_t i = 0; i < p.premi.size() && i < imp.TabellaPremi.size(); ++i) {
        p.premi[i] = imp.TabellaPremi[i];
        p.premiMancanti[i] = !imp.PremiImpostati[i];
    }
    p.ritenuta = imp.RitenutaFiscale;
    p.ritenutaMancante = !imp.RitenutaImpostata;
    return p;
}

void PosaAlCentro(FinestraFiglia* finestra, int twips, bool sopraIlCentro) {
    // Once the frame has its final size (the first show may still widen it for the title).
    QTimer::singleShot(0, finestra, [finestra, twips, sopraIlCentro] {
        QMdiSubWindow* s = CorniceDi(finestra);
        // A window without a frame, or with a frame outside an area, stays where it is.
        if (!s || !s->mdiArea()) return;
        const QSize area = s->mdiArea()->viewport()->size();
        // With an area 700 high, a frame 400 high and twips worth 50 pixels, the upper case gives
        // 300 / 2 - 50 = 100.
        const int y = sopraIlCentro ? (area.height() - s->height()) / 2 - px(twips) : px(twips);
        s->move(std::max(0, (area.width() - s->width()) / 2), std::max(0, y));
    });
}

}  // namespace qnui
