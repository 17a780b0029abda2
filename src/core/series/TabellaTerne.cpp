#include "series/TabellaTerne.h"

#include <stdexcept>

#include "series/PassaggioSerie.h"

namespace qn {

TabellaTerne CalcolaTabellaTerne(const Istantanea& s, Intervallo intervallo, int primaRuota, int ultimaRuota,
                                 Avanzamento* av) {
    if (primaRuota < 1 || ultimaRuota > NumeroRuote || primaRuota > ultimaRuota)
        throw std::invalid_argument("ruote non valide");
    TabellaTerne t;
    t.mai_ = intervallo.inizio - 1;
    t.ultima_.assign(std::size_t{91} * 91 * 91, t.mai_);
    int64_t mancanti = int64_t{90} * 89 * 88 / 6;
    Maschera90 tutti;
    for (int n = 1; n <= 90; ++n) tutti.aggiungi(n);
    PassaSerie(s, intervallo, tutti, Verso::Indietro, primaRuota, ultimaRuota, av, [&](const EstrazioneSerie& e) {
        for (int w = primaRuota; w <= ultimaRuota; ++w) {
            if (e.k[w] < 3) continue;
            int x[NumeriPerRuota];
            int m = 0;
            e.uscite(w).perOgni([&](int n) { x[m++] = n; });
            for (int i = 0; i < m; ++i)
                for (int j = i + 1; j < m; ++j)
                    for (int k = j + 1; k < m; ++k) {
                        int32_t& u = t.ultima_[TabellaTerne::indice(x[i], x[j], x[k])];
                        if (u != t.mai_) continue;
                        const int a = x[i], b = x[j], c = x[k];
                        for (std::size_t q : {TabellaTerne::indice(a, b, c), TabellaTerne::indice(a, c, b),
                                              TabellaTerne::indice(b, a, c), TabellaTerne::indice(b, c, a),
                                              TabellaTerne::indice(c, a, b), TabellaTerne::indice(c, b, a)})
                            t.ultima_[q] = e.indice;
                        --mancanti;
                    }
        }
        return mancanti > 0;
    });
    return t;
}

}  // namespace qn
