#include "systems/SpoglioOrtogonale.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace qn {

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

std::vector<int> ColonnaCasuale(std::mt19937& generatore, int quanti) {
    std::uniform_int_distribution<int> numero(1, 90);
    for (;;) {
        std::vector<int> r;
        for (int i = 0; i < quanti; ++i) r.push_back(numero(generatore));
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

namespace {

// The weight of each of `n` columns of k <= 16 numbers (stored one after the other): the
// drawn numbers it holds, plus 64 when it holds the Jolly. Sixteen bytes are read from
// each column's start (the development keeps spare bytes after its last column) and the
// k numbers tested at once: `righe[low nibble]` has bit h when 16 h + low nibble is drawn.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("ssse3,popcnt"))) void PesiColonneSsse3(const uint8_t* c, std::size_t n, std::size_t k,
                                                             const uint8_t* righe, int jolly, uint8_t* pesi) {
    const __m128i tabella = _mm_loadu_si128(reinterpret_cast<const __m128i*>(righe));
    const __m128i potenze = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i quattro = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    const __m128i j = _mm_set1_epi8(static_cast<char>(jolly > 0 && jolly <= 90 ? jolly : 0xFF));
    const unsigned tieni = (1u << k) - 1u;
    for (std::size_t i = 0; i < n; ++i, c += k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const __m128i basso = _mm_and_si128(x, quattro);
        const __m128i alto = _mm_and_si128(_mm_srli_epi16(x, 4), quattro);
        const __m128i riga = _mm_shuffle_epi8(tabella, basso);
        const __m128i bit = _mm_shuffle_epi8(potenze, alto);
        const unsigned mancati = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(riga, bit), zero)));
        const unsigned presi = ~mancati & tieni;
        const unsigned conJolly = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, j))) & tieni;
        pesi[i] = static_cast<uint8_t>(__builtin_popcount(presi) + (conJolly ? 64 : 0));
    }
}
bool Ssse3Disponibile() {
    static const bool si = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    return si;
}
#else
void PesiColonneSsse3(const uint8_t*, std::size_t, std::size_t, const uint8_t*, int, uint8_t*) {}
bool Ssse3Disponibile() { return false; }
#endif

}  // namespace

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
    const bool simd = k <= 16 && Ssse3Disponibile();
    std::array<uint8_t, 16> righe{};  // by low nibble: bit h set when 16 h + nibble is drawn
    for (int n : sortiti)
        if (n >= 1 && n <= 90) righe[static_cast<std::size_t>(n & 15)] |= static_cast<uint8_t>(1u << (n >> 4));
    if (simd && !elenca) {
        // Without the list only the counts matter: each block of columns becomes a
        // histogram of weights (four interleaved, no branch to mispredict), on up to four
        // threads; the blocks are then summed in order up to the first one not done, so a
        // stopped check keeps the counts of its first columns.
        const std::size_t blocchi = (quante + Blocco - 1) / Blocco;
        std::vector<std::array<uint32_t, 128>> istogrammi(blocchi);
        std::vector<uint8_t> fatto(blocchi, 0);
        std::atomic<std::size_t> prossimo{0};
        std::atomic<int64_t> contate{0};
        std::atomic<bool> fermato{false};
        auto lavora = [&] {
            std::vector<uint8_t> pesi(Blocco);
            for (;;) {
                if (fermato.load(std::memory_order_relaxed)) break;
                const std::size_t b = prossimo.fetch_add(1);
                if (b >= blocchi) break;
                const std::size_t inizio = b * Blocco, nb = std::min(quante, inizio + Blocco) - inizio;
                PesiColonneSsse3(colonne.Colonna(inizio).data(), nb, k, righe.data(), jolly, pesi.data());
                uint32_t h[4][128] = {};
                std::size_t i = 0;
                for (; i + 4 <= nb; i += 4)
                    for (std::size_t u = 0; u < 4; ++u) ++h[u][pesi[i + u] & 127];
                for (; i < nb; ++i) ++h[0][pesi[i] & 127];
                for (std::size_t v = 0; v < 128; ++v) istogrammi[b][v] = h[0][v] + h[1][v] + h[2][v] + h[3][v];
                fatto[b] = 1;
                av.ImpostaPosizione(contate.fetch_add(static_cast<int64_t>(nb)) + static_cast<int64_t>(nb));
                if (av.Fermato()) fermato.store(true);
            }
        };
        const unsigned fili = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
        const unsigned aiutanti = blocchi > 1 ? std::min<unsigned>(fili, static_cast<unsigned>(blocchi)) - 1 : 0;
        std::vector<std::thread> altri;
        for (unsigned t = 0; t < aiutanti; ++t) altri.emplace_back(lavora);
        lavora();
        for (auto& t : altri) t.join();
        for (std::size_t b = 0; b < blocchi && fatto[b]; ++b) {
            for (std::size_t v = 0; v < 128; ++v) {
                const int cl = classe[v];
                if (cl >= 0) esito.contatori[static_cast<std::size_t>(cl)] += istogrammi[b][v];
            }
            esito.lette = static_cast<int64_t>(std::min(quante, (b + 1) * Blocco));
        }
        if (fermato.load() || av.Fermato()) throw LavoroFermato();
        av.Passo(static_cast<int64_t>(quante), 1);
        return;
    }
    std::vector<uint8_t> pesi(simd ? Blocco : 0);
    for (std::size_t inizio = 0; inizio < quante; inizio += Blocco) {
        const std::size_t fine = std::min(quante, inizio + Blocco);
        const uint8_t* c = colonne.Colonna(inizio).data();
        if (simd) PesiColonneSsse3(c, fine - inizio, k, righe.data(), jolly, pesi.data());
        for (std::size_t i = inizio; i < fine; ++i, c += k) {
            unsigned somma = 0;
            if (simd) {
                somma = pesi[i - inizio];
            } else {
                for (std::size_t x = 0; x < k; ++x) somma += peso[c[x]];
            }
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
           std::to_string(static_cast<int64_t>(v.colonna) / m.colonnePerSchedina + 1);
}

// ---- the archive check ---------------------------------------------------------------------

int ClasseDelPeso(const MembroSpoglio& m, int peso) {
    for (std::size_t c = 0; c < m.classiArchivio.size(); ++c)
        if ((peso & m.classiArchivio[c].maschera) == m.classiArchivio[c].valore) return static_cast<int>(c);
    return -1;
}

namespace {

// The histogram of s + 8 j of `n` columns (masks basso/alto) against one draw: s the
// drawn numbers a column holds, j whether it holds the Jolly (word `parola` 0 or 1, bit
// `bit`; parola 2: no Jolly). s is at most 7 bits' worth here only for columns of up to
// seven numbers; wider columns (no Jolly) use s alone, below 32.
template <bool Hw>
[[gnu::always_inline]] inline int Conta(uint64_t v) {
    if constexpr (Hw) return __builtin_popcountll(v);
    else return std::popcount(v);
}

template <bool Hw>
[[gnu::always_inline]] inline void ContaPesiCon(const uint64_t* basso, const uint64_t* alto, std::size_t n, uint64_t db, uint64_t da, int parola,
                  int bit, int64_t* istogramma) {
    uint32_t h[4][32] = {};
    const uint64_t* w = parola == 0 ? basso : alto;
    const int spostamento = parola == 2 ? 0 : bit;
    const uint64_t unoJ = parola == 2 ? 0 : 1;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t u = 0; u < 4; ++u) {
            const unsigned s = static_cast<unsigned>(Conta<Hw>(basso[i + u] & db) + Conta<Hw>(alto[i + u] & da));
            const unsigned j = static_cast<unsigned>((w[i + u] >> spostamento) & unoJ);
            ++h[u][(s + 8 * j) & 31];
        }
    for (; i < n; ++i) {
        const unsigned s = static_cast<unsigned>(Conta<Hw>(basso[i] & db) + Conta<Hw>(alto[i] & da));
        const unsigned j = static_cast<unsigned>((w[i] >> spostamento) & unoJ);
        ++h[0][(s + 8 * j) & 31];
    }
    for (int p = 0; p < 32; ++p) istogramma[p] += h[0][p] + h[1][p] + h[2][p] + h[3][p];
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("popcnt"))) void ContaPesiHw(const uint64_t* b, const uint64_t* a, std::size_t n, uint64_t db,
                                                   uint64_t da, int parola, int bit, int64_t* ist) {
    ContaPesiCon<true>(b, a, n, db, da, parola, bit, ist);
}
bool PopcntDisponibile() {
    static const bool si = __builtin_cpu_supports("popcnt");
    return si;
}
#else
void ContaPesiHw(const uint64_t* b, const uint64_t* a, std::size_t n, uint64_t db, uint64_t da, int parola, int bit,
                 int64_t* ist) {
    ContaPesiCon<false>(b, a, n, db, da, parola, bit, ist);
}
bool PopcntDisponibile() { return false; }
#endif

void ContaPesi(const uint64_t* b, const uint64_t* a, std::size_t n, uint64_t db, uint64_t da, int parola, int bit,
               int64_t* ist) {
    if (PopcntDisponibile()) ContaPesiHw(b, a, n, db, da, parola, bit, ist);
    else ContaPesiCon<false>(b, a, n, db, da, parola, bit, ist);
}

}  // namespace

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

    // Every column against every draw, in blocks of columns: each column's numbers as a
    // 90-bit mask once per block, then for each draw p = the drawn numbers it holds
    // (two popcounts) and j = one bit; a histogram of s + 8 j per draw (four of them
    // interleaved, so that neighbouring columns do not wait on one counter) becomes the
    // classes at the end.
    struct Sorteggio {
        uint64_t basso, alto;
        int parola, bit;  // where the Jolly lies; parola 2: no Jolly
    };
    std::vector<Sorteggio> sorteggi(D);
    for (std::size_t d = 0; d < D; ++d) {
        Maschera90 m6;
        for (uint8_t n : estrazioni[d].numeri) m6.aggiungi(n);
        const int j = estrazioni[d].jolly;
        sorteggi[d] = {m6.basso, m6.alto, j >= 1 && j <= 64 ? 0 : j >= 65 && j <= 90 ? 1 : 2,
                       j >= 1 && j <= 64 ? j - 1 : j >= 65 && j <= 90 ? j - 65 : 0};
    }
    constexpr int Pesi = 32;  // s (up to 20) + 8 j stays below 32 only for six-number
                              // columns; a larger column is counted by its exact s
    const bool conJolly = m.pesoJolly != 0;

    const std::size_t quante = colonne.Quante();
    const std::size_t k = static_cast<std::size_t>(colonne.NumeriColonna());
    static const std::array<std::array<uint64_t, 2>, 256> bitNumero = [] {
        std::array<std::array<uint64_t, 2>, 256> t{};
        for (int n = 1; n <= 90; ++n) {
            Maschera90 m;
            m.aggiungi(n);
            t[static_cast<std::size_t>(n)] = {m.basso, m.alto};
        }
        return t;
    }();
    constexpr std::size_t Blocco = 4096;
    const std::size_t blocchi = (quante + Blocco - 1) / Blocco;
    av.ImpostaMassimo(static_cast<int64_t>(quante));
    std::atomic<std::size_t> prossimo{0};
    std::atomic<int64_t> fatte{0};
    std::atomic<bool> fermato{false};

    auto lavora = [&](std::vector<std::array<int64_t, 8>>& totali) {
        totali.assign(D, {});
        std::vector<uint64_t> basso(Blocco), alto(Blocco);
        std::vector<int64_t> istogramma(D * Pesi, 0);
        for (;;) {
            if (fermato.load(std::memory_order_relaxed)) break;
            const std::size_t b = prossimo.fetch_add(1);
            if (b >= blocchi) break;
            const std::size_t inizio = b * Blocco, fine = std::min(quante, inizio + Blocco), nb = fine - inizio;
            const uint8_t* col = colonne.Colonna(inizio).data();
            for (std::size_t i = 0; i < nb; ++i, col += k) {
                // From a table, with no branch on which word a number falls in.
                uint64_t b = 0, a = 0;
                for (std::size_t x = 0; x < k; ++x) {
                    b |= bitNumero[col[x]][0];
                    a |= bitNumero[col[x]][1];
                }
                basso[i] = b;
                alto[i] = a;
            }
            for (std::size_t d = 0; d < D; ++d)
                ContaPesi(basso.data(), alto.data(), nb, sorteggi[d].basso, sorteggi[d].alto,
                          conJolly ? sorteggi[d].parola : 2, sorteggi[d].bit, &istogramma[d * Pesi]);
            av.ImpostaPosizione(fatte.fetch_add(static_cast<int64_t>(nb)) + static_cast<int64_t>(nb));
            if (av.Fermato()) fermato.store(true);
        }
        for (std::size_t d = 0; d < D; ++d)
            for (int p = 0; p < Pesi; ++p) {
                const int peso = conJolly ? (p & 7) + ((p >> 3) & 1) * m.pesoJolly : p;
                const int cl = ClasseDelPeso(m, peso);
                if (cl >= 0) totali[d][static_cast<std::size_t>(cl)] += istogramma[d * Pesi + static_cast<std::size_t>(p)];
            }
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

TabellaCelle CelleSpoglioArchivio(const MembroSpoglio& m, int n, const std::vector<EstrazioneSpoglio>& estrazioni,
                                  const std::vector<RigaSpoglioArchivio>& righe, bool sviluppo) {
    const int classi = static_cast<int>(m.classiArchivio.size());
    TabellaCelle t(n + 1, 3 + classi);
    t.righeFisse = 1;
    t.allineamenti.assign(std::size_t(t.colonne), AllineamentoColonna::Centro);
    const char* const titoli[3] = {"N°", "Data", "Colonna Vincente"};
    for (int c = 0; c < t.colonne; ++c) {
        t.larghezze.push_back(c < 3 ? m.larghezzeArchivio[std::size_t(c)] : m.classiArchivio[std::size_t(c - 3)].larghezza);
        t.at(0, c).testo = c < 3 ? std::string(titoli[c]) : std::string(m.classiArchivio[std::size_t(c - 3)].intestazione);
        t.at(0, c).colore = ColoriCelle::GrigioChiaro;
    }
    t.altezze.assign(std::size_t(t.righe), -1);
    t.altezze[0] = 400;
    for (int r = 1; r <= n; ++r) {
        t.at(r, 0).sfondo = ColoriCelle::Blu;
        t.at(r, 0).colore = ColoriCelle::Bianco;
    }
    for (std::size_t i = 0; i < estrazioni.size() && i < righe.size(); ++i) {
        const int r = n - static_cast<int>(i);
        if (r < 1) break;
        const EstrazioneSpoglio& e = estrazioni[i];
        const std::array<int64_t, 8>& conte = sviluppo ? righe[i].sviluppo : righe[i].pronostico;
        bool vinta = false;
        for (int c = 0; c < classi; ++c) {
            if (conte[std::size_t(c)] <= 0) continue;
            vinta = true;
            CellaTabella& cella = t.at(r, 3 + c);
            cella.testo = std::to_string(conte[std::size_t(c)]);
            cella.sfondo = ColoriCelle::Rosso;
            cella.punti = 10;
        }
        t.at(r, 0).testo = std::to_string(e.numero);
        t.at(r, 1).testo = e.data;
        t.at(r, 2).testo = e.vincente;
        if (vinta) t.at(r, 2).sfondo = ColoriCelle::Verde;
    }
    return t;
}

}  // namespace qn
