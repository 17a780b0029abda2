#include "systems/SpoglioOrtogonale.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "superenalotto/IstantaneaSuper.h"

namespace qn {

namespace {

// The SuperEnalotto classes by (Jolly held, numbers drawn held, the Jolly included):
// the Jolly is discounted in every class but five numbers and the Jolly.
int ClasseSuper(int p, bool j) {
    if (!j) {
        switch (p) {
            case 2: return 0;  // DUE
            case 3: return 1;  // TRE
            case 4: return 2;  // QUATTRO
            case 5: return 3;  // CINQUE
            case 6: return 5;  // SEI
            default: return -1;
        }
    }
    switch (p) {
        case 3: return 0;
        case 4: return 1;
        case 5: return 2;
        case 6: return 4;  // CINQUE+1
        default: return -1;
    }
}

MembroSpoglio CreaSpoglioSuper() {
    MembroSpoglio m;
    m.numeriColonna = 6;
    m.massimoSortiti = 7;
    m.conJolly = true;
    m.contatori = {"DUE", "TRE", "QUATTRO", "CINQUE", "CINQUE+1", "SEI"};
    m.classe = ClasseSuper;
    m.testiLista = {"", "Punti 3 ", "Punti 4 ", "Punti 5 ", "Punti 5 + 1 ", "Punti 6 "};
    m.titoloArchivio = " colonne vincenti superenalotto";
    m.larghezzeArchivio = {600, 1000, 2500};
    m.pesoJolly = 8;
    // peso = s + 8 j with s <= 6: the low three bits are s.
    m.classiArchivio = {{"Punti 6", 0x07, 6, 700},
                        {"Pun. 5+1", 0xFF, 5 + 8, 800},
                        {"Punti 5", 0xFF, 5, 700},
                        {"Punti 4", 0x07, 4, 700},
                        {"Punti 3", 0x07, 3, 700}};
    return m;
}

}  // namespace

const MembroSpoglio& SpoglioSuper() {
    static const MembroSpoglio m = CreaSpoglioSuper();
    return m;
}

// ---- drawn numbers -------------------------------------------------------------------------

bool ElementiSortiti::Segnato(int n) const { return std::find(lista_.begin(), lista_.end(), n) != lista_.end(); }

int ElementiSortiti::Jolly() const {
    if (!membro_->conJolly || static_cast<int>(lista_.size()) < membro_->massimoSortiti) return 0;
    return lista_.back();
}

ColoreSortito ElementiSortiti::Colore(int n) const {
    if (!Segnato(n)) return ColoreSortito::Bianco;
    return n == Jolly() ? ColoreSortito::Ciano : ColoreSortito::Rosso;
}

std::string ElementiSortiti::Clic(int n) {
    if (n < 1 || n > 90) return {};
    if (Segnato(n)) {
        std::vector<int> resto;
        for (int v : lista_)
            if (v != n) resto.push_back(v);
        std::sort(resto.begin(), resto.end());
        lista_ = std::move(resto);
        return {};
    }
    if (static_cast<int>(lista_.size()) >= membro_->massimoSortiti)
        return "Inserire massimo " + std::to_string(membro_->massimoSortiti) + " elementi";
    lista_.push_back(n);
    return {};
}

void ElementiSortiti::Imposta(std::span<const int> numeri) {
    lista_.clear();
    for (int n : numeri) {
        if (n < 1 || n > 90 || Segnato(n)) continue;
        if (static_cast<int>(lista_.size()) >= membro_->massimoSortiti) break;
        lista_.push_back(n);
    }
}

std::string ElementiSortiti::Testo() const {
    std::string t;
    for (int n : lista_) t += std::to_string(n) + ' ';
    return t;
}

std::vector<int> UltimaColonnaSuper(const IstantaneaSuper& archivio) {
    for (int32_t i = archivio.quante(); i >= 1; --i) {
        if (!archivio.valida[static_cast<std::size_t>(i - 1)]) continue;
        const CampiSuper& c = archivio.estrazione(i);
        std::vector<int> r;
        for (uint8_t n : c.numeri)
            if (n) r.push_back(n);
        if (c.jolly) r.push_back(c.jolly);
        return r;
    }
    return {};
}

std::vector<int> ColonnaCasuale(std::mt19937& generatore) {
    std::uniform_int_distribution<int> numero(1, 90);
    for (;;) {
        std::vector<int> r;
        for (int i = 0; i < 6; ++i) r.push_back(numero(generatore));
        std::vector<int> ordinati = r;
        std::sort(ordinati.begin(), ordinati.end());
        if (std::adjacent_find(ordinati.begin(), ordinati.end()) == ordinati.end()) return r;
    }
}

std::mt19937& GeneratoreProgramma() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}

// ---- the check -----------------------------------------------------------------------------

void VerificaColonne(const MembroSpoglio& m, const ColonneOrtogonali& colonne, std::span<const int> sortiti,
                     std::span<const uint8_t> sistema, bool elenca, EsitoVerifica& esito, Avanzamento& av) {
    esito = EsitoVerifica{};
    esito.contatori.assign(m.contatori.size(), 0);
    const int jolly =
        (m.conJolly && static_cast<int>(sortiti.size()) >= m.massimoSortiti) ? sortiti[sortiti.size() - 1] : 0;
    // Weight of a number: 1 when drawn, 64 more for the Jolly; a column's sum holds p in
    // its low bits and J in bit 6.
    std::array<uint8_t, 256> peso{};
    for (int n : sortiti)
        if (n >= 1 && n <= 90) peso[static_cast<std::size_t>(n)] = 1;
    if (jolly >= 1 && jolly <= 90) peso[static_cast<std::size_t>(jolly)] = 1 + 64;
    std::array<int8_t, 256> classe{};
    for (int v = 0; v < 256; ++v) classe[static_cast<std::size_t>(v)] = static_cast<int8_t>(
        (v & 63) <= m.numeriColonna ? m.classe(v & 63, (v & 64) != 0) : -1);

    for (int n : sortiti)
        if (std::find(sistema.begin(), sistema.end(), n) != sistema.end()) esito.indovinati.push_back(n);

    const std::size_t quante = colonne.Quante();
    const std::size_t k = static_cast<std::size_t>(colonne.NumeriColonna());
    av.ImpostaMassimo(static_cast<int64_t>(quante));
    constexpr std::size_t Blocco = 1 << 14;
    for (std::size_t inizio = 0; inizio < quante; inizio += Blocco) {
        const std::size_t fine = std::min(quante, inizio + Blocco);
        const uint8_t* c = colonne.Colonna(inizio).data();
        for (std::size_t i = inizio; i < fine; ++i, c += k) {
            unsigned somma = 0;
            for (std::size_t x = 0; x < k; ++x) somma += peso[c[x]];
            const int cl = classe[somma & 255];
            if (cl < 0) continue;
            ++esito.contatori[static_cast<std::size_t>(cl)];
            if (elenca && !m.testiLista[static_cast<std::size_t>(cl)].empty())
                esito.vincenti.push_back({static_cast<uint32_t>(i), static_cast<uint8_t>(cl)});
        }
        esito.lette = static_cast<int64_t>(fine);
        av.Passo(static_cast<int64_t>(fine), 1);
    }
}

std::string RigaVincente(const MembroSpoglio& m, const VincitaColonna& v) {
    return "\t" + std::string(m.testiLista[v.contatore]) + "      Schedina N° " +
           std::to_string(SchedinaDiColonna(static_cast<int64_t>(v.colonna) + 1));
}

// ---- the archive check ---------------------------------------------------------------------

int32_t RigheNonVuote(const IstantaneaSuper& archivio) {
    int32_t n = 0;
    for (const std::string& r : archivio.righe)
        if (!r.empty()) ++n;
    return n;
}

namespace {

std::string NumeroSenzaZeri(int n) { return std::to_string(n); }

}  // namespace

std::vector<EstrazioneSpoglio> UltimeEstrazioniSuper(const IstantaneaSuper& archivio, int n) {
    std::vector<EstrazioneSpoglio> r;
    if (n <= 0) return r;
    const int32_t totali = RigheNonVuote(archivio);
    int32_t p = 0;
    for (int32_t i = 1; i <= archivio.quante(); ++i) {
        const std::string& riga = archivio.righe[static_cast<std::size_t>(i - 1)];
        if (riga.empty()) continue;
        ++p;
        if (p <= totali - n) continue;
        EstrazioneSpoglio e;
        e.numero = p;
        e.data = riga.substr(0, 10);
        const CampiSuper& c = archivio.estrazione(i);
        for (uint8_t v : c.numeri) {
            e.numeri.push_back(v);
            e.vincente += NumeroSenzaZeri(v) + "-";
        }
        e.jolly = c.jolly;
        e.vincente += " J " + NumeroSenzaZeri(c.jolly);
        r.push_back(std::move(e));
    }
    return r;
}

int ClasseDelPeso(const MembroSpoglio& m, int peso) {
    for (std::size_t c = 0; c < m.classiArchivio.size(); ++c)
        if ((peso & m.classiArchivio[c].maschera) == m.classiArchivio[c].valore) return static_cast<int>(c);
    return -1;
}

std::vector<RigaSpoglioArchivio> SpoglioArchivio(const MembroSpoglio& m, const ColonneOrtogonali& colonne,
                                                 std::span<const uint8_t> sistema,
                                                 const std::vector<EstrazioneSpoglio>& estrazioni, Avanzamento& av) {
    const std::size_t D = estrazioni.size();
    std::vector<RigaSpoglioArchivio> righe(D);
    const std::size_t C = m.classiArchivio.size();

    // The system's numbers as a whole.
    Maschera90 sis;
    for (uint8_t n : sistema) sis.aggiungi(n);
    for (std::size_t d = 0; d < D; ++d) {
        Maschera90 estratti;
        for (uint8_t n : estrazioni[d].numeri) estratti.aggiungi(n);
        const int peso = (sis & estratti).conta() + (sis.contiene(estrazioni[d].jolly) ? m.pesoJolly : 0);
        const int cl = ClasseDelPeso(m, peso);
        if (cl >= 0) righe[d].pronostico[static_cast<std::size_t>(cl)] = 1;
    }

    // Every column against every draw. Per number, a row of bytes over the draws with
    // its weight in each (1 when drawn, pesoJolly when it is the Jolly): a column's
    // weights are the sum of its numbers' rows, and each class a masked compare, all on
    // whole rows the compiler turns into vector operations. Byte counters per class and
    // draw are emptied into the totals every 255 columns.
    const std::size_t Dp = (D + 31) / 32 * 32;
    std::vector<uint8_t> pesi(91 * Dp, 0);
    for (std::size_t d = 0; d < D; ++d) {
        for (uint8_t n : estrazioni[d].numeri)
            if (n >= 1 && n <= 90) pesi[n * Dp + d] = static_cast<uint8_t>(pesi[n * Dp + d] + 1);
        const int j = estrazioni[d].jolly;
        if (j >= 1 && j <= 90) pesi[static_cast<std::size_t>(j) * Dp + d] = static_cast<uint8_t>(pesi[static_cast<std::size_t>(j) * Dp + d] + m.pesoJolly);
    }

    const std::size_t quante = colonne.Quante();
    const std::size_t k = static_cast<std::size_t>(colonne.NumeriColonna());
    constexpr std::size_t Blocco = 4096;
    const std::size_t blocchi = (quante + Blocco - 1) / Blocco;
    av.ImpostaMassimo(static_cast<int64_t>(quante));
    std::atomic<std::size_t> prossimo{0};
    std::atomic<int64_t> fatte{0};
    std::atomic<bool> fermato{false};

    auto lavora = [&](std::vector<std::array<int64_t, 8>>& totali) {
        totali.assign(D, {});
        std::vector<uint8_t> somma(Dp);
        std::vector<uint8_t> conta(C * Dp, 0);
        int inConta = 0;
        auto svuota = [&] {
            for (std::size_t c = 0; c < C; ++c)
                for (std::size_t d = 0; d < D; ++d) totali[d][c] += conta[c * Dp + d];
            std::fill(conta.begin(), conta.end(), uint8_t{0});
            inConta = 0;
        };
        for (;;) {
            if (fermato.load(std::memory_order_relaxed)) break;
            const std::size_t b = prossimo.fetch_add(1);
            if (b >= blocchi) break;
            const std::size_t fine = std::min(quante, (b + 1) * Blocco);
            for (std::size_t i = b * Blocco; i < fine; ++i) {
                const uint8_t* col = colonne.Colonna(i).data();
                const uint8_t* r0 = &pesi[col[0] * Dp];
                for (std::size_t d = 0; d < Dp; ++d) somma[d] = r0[d];
                for (std::size_t x = 1; x < k; ++x) {
                    const uint8_t* r = &pesi[col[x] * Dp];
                    uint8_t* s = somma.data();
                    for (std::size_t d = 0; d < Dp; ++d) s[d] = static_cast<uint8_t>(s[d] + r[d]);
                }
                for (std::size_t c = 0; c < C; ++c) {
                    const uint8_t ma = m.classiArchivio[c].maschera, va = m.classiArchivio[c].valore;
                    uint8_t* ct = &conta[c * Dp];
                    const uint8_t* s = somma.data();
                    for (std::size_t d = 0; d < Dp; ++d) ct[d] = static_cast<uint8_t>(ct[d] + ((s[d] & ma) == va));
                }
                if (++inConta == 255) svuota();
            }
            av.ImpostaPosizione(fatte.fetch_add(static_cast<int64_t>(fine - b * Blocco)) +
                                static_cast<int64_t>(fine - b * Blocco));
            if (av.Fermato()) fermato.store(true);
        }
        svuota();
    };

    const unsigned fili = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    const unsigned aiutanti = blocchi > 1 ? std::min<unsigned>(fili, static_cast<unsigned>(blocchi)) - 1 : 0;
    std::vector<std::vector<std::array<int64_t, 8>>> parziali(aiutanti + 1);
    std::vector<std::thread> altri;
    for (unsigned t = 0; t < aiutanti; ++t) altri.emplace_back([&, t] { lavora(parziali[t + 1]); });
    lavora(parziali[0]);
    for (auto& t : altri) t.join();
    av.ImpostaPosizione(fatte.load());
    if (fermato.load() || av.Fermato()) throw LavoroFermato();

    for (const auto& p : parziali)
        for (std::size_t d = 0; d < D; ++d)
            for (std::size_t c = 0; c < C; ++c) righe[d].sviluppo[c] += p[d][c];
    return righe;
}

std::string TitoloSpoglioArchivio(const MembroSpoglio& m, int n) {
    return "Spoglio ultime " + std::to_string(n) + std::string(m.titoloArchivio);
}

}  // namespace qn
