#include "systems/Copertura.h"

#include <algorithm>
#include <stdexcept>

namespace qn {

MascheraColonna InsiemeDaRango(uint64_t rango, int r, int n) {
    MascheraColonna m = 0;
    int x = n - 1;
    for (int i = r; i >= 1; --i) {
        while (x >= 0 && Binomiale(x, i) > rango) --x;
        if (x < 0) throw std::out_of_range("rango fuori dall'insieme");
        rango -= Binomiale(x, i);
        m |= MascheraColonna{1} << x;
        --x;
    }
    return m;
}

uint64_t DimensioneSfera(const ProblemaCopertura& p) {
    uint64_t v = 0;
    for (int j = p.g; j <= p.e && j <= p.k; ++j) v += Binomiale(p.k, j) * Binomiale(p.n - p.k, p.e - j);
    return v;
}

uint64_t LimiteInferioreSfere(const ProblemaCopertura& p) {
    const uint64_t v = DimensioneSfera(p);
    return v == 0 ? 0 : (DimensioneUniverso(p) + v - 1) / v;
}

MascheraColonna MascheraDaPosizioni(const ColonnaPosizioni& posizioni) {
    MascheraColonna m = 0;
    for (int x : posizioni) {
        if (x < 1 || x > 64) throw std::out_of_range("posizione fuori intervallo");
        m |= MascheraColonna{1} << (x - 1);
    }
    return m;
}

ColonnaPosizioni PosizioniDaMaschera(MascheraColonna m) {
    ColonnaPosizioni p;
    for (; m; m &= m - 1) p.push_back(std::countr_zero(m) + 1);
    return p;
}

EsitoCopertura VerificaCopertura(const ProblemaCopertura& p, const std::vector<MascheraColonna>& colonne) {
    if (!p.valido()) throw std::invalid_argument("problema di copertura non valido");
    EsitoCopertura esito;
    esito.universo = DimensioneUniverso(p);
    const uint64_t parole = (esito.universo + 63) / 64;
    std::vector<uint64_t> segnati(parole, 0);
    const MascheraColonna ammesse = p.n == 64 ? ~MascheraColonna{0} : (MascheraColonna{1} << p.n) - 1;
    for (MascheraColonna c : colonne) {
        if ((c & ~ammesse) != 0 || std::popcount(c) != p.k) throw std::invalid_argument("colonna non valida");
        PerOgniIntervalloColpito(p, c, [&](uint64_t primo, uint64_t quanti) {
            // Bits primo .. primo + quanti - 1, a word at a time.
            while (quanti > 0) {
                const uint64_t dentro = primo & 63, qui = std::min<uint64_t>(quanti, 64 - dentro);
                segnati[primo >> 6] |= (qui == 64 ? ~uint64_t{0} : ((uint64_t{1} << qui) - 1)) << dentro;
                primo += qui, quanti -= qui;
            }
        });
    }
    for (uint64_t w = 0; w < parole; ++w) {
        uint64_t liberi = ~segnati[w];
        if (w == parole - 1 && (esito.universo & 63) != 0) liberi &= (uint64_t{1} << (esito.universo & 63)) - 1;
        if (liberi == 0) continue;
        if (esito.scoperti == 0) esito.primoScoperto = InsiemeDaRango(w * 64 + std::countr_zero(liberi), p.e, p.n);
        esito.scoperti += static_cast<uint64_t>(std::popcount(liberi));
    }
    return esito;
}

}  // namespace qn
