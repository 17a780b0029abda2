#include "ui/tools/Strumenti.h"

#include <QLineEdit>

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

namespace qnui {

qn::PremiTesto PremiSessione(const Sessione& sessione) {
    qn::PremiTesto p;
    const qn::Impostazioni& imp = sessione.impostazioni();
    for (std::size_t i = 0; i < p.premi.size() && i < imp.TabellaPremi.size(); ++i) p.premi[i] = imp.TabellaPremi[i];
    p.ritenuta = imp.RitenutaFiscale;
    return p;
}

}  // namespace qnui
