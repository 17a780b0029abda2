#include "systems/ImportoColonna.h"

namespace qn {

int ImportoColonna::Centesimi() const {
    int t = 0;
    for (std::size_t i = 0; i < caselle.size(); ++i)
        if (caselle[i]) t += CentesimiCaselleImporto[i];
    return t;
}

std::string ImportoColonna::Testo() const {
    const int c = Centesimi();
    std::string t = std::to_string(c / 100);
    if (c % 100 != 0) {
        const int d = c % 100;
        t += ',' + std::to_string(d / 10);
        if (d % 10 != 0) t += std::to_string(d % 10);
    }
    return t;
}

EsitoImporto CliccaImporto(const ImportoColonna& prima, int indice) {
    EsitoImporto e{prima, {}};
    if (indice < 0 || indice >= static_cast<int>(prima.caselle.size())) return e;
    ImportoColonna dopo = prima;
    dopo.caselle[static_cast<std::size_t>(indice)] = !dopo.caselle[static_cast<std::size_t>(indice)];
    const int totale = dopo.Centesimi();
    if (totale == 0) e.messaggio = std::string(MessaggioImpostareImporto);
    else if (totale > MassimoCentesimiColonna) e.messaggio = std::string(MessaggioImportoOltreDieci);
    else e.importo = dopo;
    return e;
}

}  // namespace qn
