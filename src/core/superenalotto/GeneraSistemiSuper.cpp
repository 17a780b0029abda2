#include "superenalotto/GeneraSistemiSuper.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>

#include "systems/VerificaSistemi.h"
#include "systems/VoceSistema.h"

namespace qn {

std::vector<MascheraColonna> GeneraImmediato(const std::string& voce, const OpzioniGeneraSistemi& o, Avanzamento& av) {
    const auto v = LeggiVoceSistema(voce);
    if (!v || v->tipo != TipoVoceSistema::Immediato) throw std::invalid_argument("non è un sistema immediato: " + voce);
    const ProblemaCopertura p{v->numeri, v->numeriColonna, v->estratti, v->garanzia};
    const auto quante = static_cast<size_t>(v->colonne);
    if (p == ProblemaCopertura{22, 6, 3, 3} && quante == 77) return Steiner3_6_22();
    uint64_t nome = 0xCBF29CE484222325ULL;  // FNV-1a of the entry text
    for (unsigned char c : voce) nome = (nome ^ c) * 0x100000001B3ULL;
    for (int tentativo = 0; tentativo < o.tentativiImmediati && !av.Fermato(); ++tentativo) {
        Casuale caso(SemeDi(o.seme, nome, static_cast<uint64_t>(tentativo)));
        std::vector<MascheraColonna> colonne = TogliRidondanti(p, CoperturaGreedy(p, caso, o.greedy, av), caso);
        if (colonne.size() > quante) {
            colonne.clear();
            CompletaColonne(p, colonne, quante, caso);
            const OpzioniRicottura r{o.mosseImmediati << std::min(tentativo / 4, 20),
                                     o.temperatureImmediati[static_cast<size_t>(tentativo) % o.temperatureImmediati.size()]};
            if (!Ricottura(p, colonne, caso, r, av)) continue;
            TogliDoppie(colonne);
        }
        CompletaColonne(p, colonne, quante, caso);
        OrdinaColonne(colonne);
        return colonne;
    }
    return {};
}

std::vector<MascheraColonna> CoperturaPiccola(const ProblemaCopertura& p, uint64_t seme, const OpzioniGeneraSistemi& o,
                                              Avanzamento& av) {
    Casuale caso(seme);
    auto colonne = TogliRidondanti(p, CoperturaGreedy(p, caso, o.greedy, av), caso);
    if (DimensioneUniverso(p) * DimensioneSfera(p) <= o.limiteRifinitura && colonne.size() <= o.colonneRifinitura)
        colonne = RiduciConRicottura(p, std::move(colonne), caso, o.fallimentiRifinitura, o.lavoroRifinitura, av);
    OrdinaColonne(colonne);
    return colonne;
}

OpzioniGeneraSistemi OpzioniRapide(uint64_t seme) {
    OpzioniGeneraSistemi o;
    o.seme = seme;
    o.mosseImmediati = 200'000;
    o.temperatureImmediati = {0.8, 0.3};
    o.lavoroRifinitura = 30'000'000;
    o.fallimentiRifinitura = 2;
    o.greedy.limiteCompleto = 50'000'000;
    return o;
}

MisureMetaLivello3 MisureMeta(int fino) {
    MisureMetaLivello3 m;
    for (int a = 6; a <= std::min(30, fino / 2 + 2); ++a) m.tre.push_back(a);
    for (int b = 6; b <= std::min(42, fino); ++b) m.quattro.push_back(b);
    return m;
}

bool CercaDiretto(int numeri, int livello) { return livello < 3 || numeri <= 22; }

ProblemaCopertura ProblemaMetaTre(int a) { return {a, 6, 3, 3}; }
ProblemaCopertura ProblemaMetaQuattro(int b) { return {b, 6, 4, 3}; }
ProblemaCopertura ProblemaRidotto(int numeri, int livello) { return {numeri, 6, 6, 6 - livello}; }

MetaLivello3 CercaMetaLivello3(int fino, const OpzioniGeneraSistemi& o, unsigned fili, Avanzamento& av,
                               const std::function<void(const ProblemaCopertura&, size_t, double)>& avviso) {
    MetaLivello3 meta;
    std::mutex blocco;
    std::vector<std::function<void()>> lavori;
    const auto misure = MisureMeta(fino);
    std::vector<ProblemaCopertura> problemi;
    for (int a : misure.tre) problemi.push_back(ProblemaMetaTre(a));
    for (int b : misure.quattro) problemi.push_back(ProblemaMetaQuattro(b));
    for (const auto& p : problemi)
        lavori.push_back([&, p] {
            const auto inizio = std::chrono::steady_clock::now();
            auto c = CoperturaPiccola(p, SemeDi(o.seme, static_cast<uint64_t>(p.e), static_cast<uint64_t>(p.n)), o, av);
            const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            std::lock_guard<std::mutex> l(blocco);
            if (avviso) avviso(p, c.size(), secondi);
            OffriMeta(meta, p, std::move(c));
        });
    EseguiInParallelo(lavori, fili);
    return meta;
}

void OffriMeta(MetaLivello3& meta, const ProblemaCopertura& p, std::vector<MascheraColonna> colonne) {
    std::map<int, std::vector<MascheraColonna>>* dove = nullptr;
    if (p == ProblemaMetaTre(p.n)) dove = &meta.tre;
    if (p == ProblemaMetaQuattro(p.n)) dove = &meta.quattro;
    if (dove == nullptr || !VerificaCopertura(p, colonne).ok()) return;
    Casuale caso(SemeDi(p.n, static_cast<uint64_t>(p.e)));
    colonne = TogliRidondanti(p, std::move(colonne), caso);
    const auto it = dove->find(p.n);
    if (it == dove->end() || colonne.size() < it->second.size()) (*dove)[p.n] = std::move(colonne);
}

std::vector<MascheraColonna> MiglioreUnione(int n, const MetaLivello3& meta) {
    std::vector<MascheraColonna> migliore;
    for (int a = 0; a <= n; ++a) {
        const int b = n - a;
        const auto q = meta.quattro.find(b);
        if (q == meta.quattro.end()) continue;
        const std::vector<MascheraColonna>* primi = nullptr;
        if (a >= 6) {
            const auto t = meta.tre.find(a);
            if (t == meta.tre.end()) continue;
            primi = &t->second;
        }
        if (a < 6 && b < 6) continue;
        static const std::vector<MascheraColonna> nessuna;
        auto c = UnisciMeta(primi ? *primi : nessuna, a, q->second, n);
        if (migliore.empty() || c.size() < migliore.size()) migliore = std::move(c);
    }
    return migliore;
}

std::vector<MascheraColonna> GeneraRidotto(int numeri, int livello, bool diretto, const MetaLivello3* meta,
                                           const OpzioniGeneraSistemi& o, Avanzamento& av) {
    const ProblemaCopertura p = ProblemaRidotto(numeri, livello);
    std::vector<MascheraColonna> migliore;
    if (diretto) migliore = CoperturaPiccola(p, SemeDi(o.seme, static_cast<uint64_t>(numeri), static_cast<uint64_t>(livello)), o, av);
    if (livello == 3 && meta != nullptr) {
        auto c = MiglioreUnione(numeri, *meta);
        if (!c.empty() && (migliore.empty() || c.size() < migliore.size())) {
            Casuale caso(SemeDi(o.seme, static_cast<uint64_t>(numeri), 3, 1));
            migliore = TogliRidondanti(p, std::move(c), caso);
        }
    }
    OrdinaColonne(migliore);
    return migliore;
}

}  // namespace qn
