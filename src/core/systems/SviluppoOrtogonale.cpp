/*
 * Turns a forecast into columns in one of three ways and keeps those that pass the filter.
 * Sviluppa picks the generator from the catalogue entry: the integral one enumerates combinations
 * itself, while immediate and reduced entries first load a list of places, which a shared block
 * generator maps to forecast numbers. Both generators hand the filter the same two values, a
 * 64-bit mask of places and the sum of the numbers, so places must stay within 64. Kept columns go
 * into the store held by the result; the progress object and the optional counter are updated
 * along the way.
 */
#include "systems/SviluppoOrtogonale.h"

#include <cstring>
#include <utility>

#include "systems/FileRiduttore.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/FileImmediati.h"

namespace qn {

namespace {

// Bit 0 stands for the first forecast number, so p must lie between 0 and 63.
constexpr uint64_t Bit(int p) { return uint64_t{1} << p; }

// The integral walk over places: the first k - 1 places (the prefix) move like an
// odometer, the last place runs in the inner loop. A column is written in place with
// one machine word for the prefix and one byte for the last number, and kept only when
// it passes the filter.
template <int K>
void Integrale(const uint8_t* e, int n, const FiltroColonne& f, ColonneOrtogonali& out, Avanzamento& av,
               std::atomic<int64_t>* sviluppate) {
    static_assert(K >= 2 && K <= 16);
    // Each copy writes B bytes although a column takes K, so the room reserved must extend B - K
    // bytes past the last column. The surplus bytes of one column are overwritten by the next.
    constexpr int B = K <= 8 ? 8 : 16;
    // Room is taken for every combination, even when the filter will drop many, because the loop
    // below writes through a raw pointer with no capacity check. The caller has already ruled out
    // n < K.
    const uint64_t totale = CombinazioniIntegrali(n, K);
    uint8_t* const inizio = out.Riserva(static_cast<std::size_t>(totale));
    uint8_t* dst = inizio;
    int idx[K - 1];
    for (int i = 0; i < K - 1; ++i) idx[i] = i;
    alignas(16) uint8_t pref[B] = {};
    uint64_t pm = 0;
    int ps = 0;
    // Rebuilds the prefix bytes, their mask and their sum from idx; it must run after every change
    // of idx, since the inner loop adds only the last number to them.
    auto carica = [&] {
        pm = 0;
        ps = 0;
        for (int i = 0; i < K - 1; ++i) {
            pref[i] = e[idx[i]];
            pm |= Bit(idx[i]);
            ps += e[idx[i]];
        }
    };
    carica();
    const bool filtra = f.Attivo();
    uint64_t esaminate = 0;
    unsigned giri = 0;
    while (true) {
        const int da = idx[K - 2] + 1;
        if (filtra) {
            for (int ultimo = da; ultimo < n; ++ultimo) {
                std::memcpy(dst, pref, B);
                dst[K - 1] = e[ultimo];
                // A rejected column leaves dst where it is, so the next candidate overwrites it.
                if (f.Passa(pm | Bit(ultimo), ps + e[ultimo])) dst += K;
            }
        } else {
            for (int ultimo = da; ultimo < n; ++ultimo) {
                std::memcpy(dst, pref, B);
                dst[K - 1] = e[ultimo];
                dst += K;
            }
        }
        esaminate += static_cast<uint64_t>(n - da);
        // Reporting once every 256 prefixes keeps its cost out of the inner loop. The columns
        // written so far are not yet confirmed, so they are added to Quante() by pointer distance.
        if ((++giri & 255) == 0) {
            if (sviluppate) sviluppate->store(static_cast<int64_t>(out.Quante()) + (dst - inizio) / K, std::memory_order_relaxed);
            av.Passo(static_cast<int64_t>(esaminate), 1);
        }
        // Finds the rightmost prefix place that can still move; place i stops at n - K + i to
        // leave room for those after it. With n = 5 and K = 3 the prefixes 0-1, 0-2, 0-3, 1-2,
        // 1-3, 2-3 give 3 + 2 + 1 + 2 + 1 + 1 = 10 columns, which is C(5, 3).
        int i = K - 2;
        while (i >= 0 && idx[i] == n - K + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int j = i + 1; j < K - 1; ++j) idx[j] = idx[j - 1] + 1;
        carica();
    }
    // Only here do the written columns become part of the store; leaving the loop by an exception
    // would leave them unconfirmed.
    out.Conferma(static_cast<std::size_t>(dst - inizio) / K);
    if (sviluppate) sviluppate->store(static_cast<int64_t>(out.Quante()), std::memory_order_relaxed);
    av.Passo(static_cast<int64_t>(esaminate), 1);
}

// Maps the run-time k to a template instance: Ks runs from 0 to 14, so K covers 2 to 16, and k = 6
// matches at Ks = 4. At most one comparison holds; a larger k ends in the exception.
template <int... Ks>
void IntegraleDi(int k, const uint8_t* e, int n, const FiltroColonne& f, ColonneOrtogonali& out, Avanzamento& av,
                 std::atomic<int64_t>* sviluppate, std::integer_sequence<int, Ks...>) {
    bool fatto = false;
    ((k == Ks + 2 ? (fatto = true, Integrale<Ks + 2>(e, n, f, out, av, sviluppate), true) : false), ...);
    if (!fatto) throw std::invalid_argument("numeri per colonna non gestiti");
}

}  // namespace

void SviluppaIntegrale(std::span<const uint8_t> elementi, int k, const FiltroColonne& filtro, ColonneOrtogonali& colonne,
                       Avanzamento& av, std::atomic<int64_t>* sviluppate) {
    const int n = static_cast<int>(elementi.size());
    if (k != colonne.NumeriColonna()) throw std::invalid_argument("numeri per colonna diversi dal deposito");
    if (n > 64) throw std::invalid_argument("pronostico troppo grande");
    av.ImpostaMassimo(static_cast<int64_t>(CombinazioniIntegrali(n, k)));
    // A forecast shorter than a column is not an error: the run ends normally with no columns.
    if (n < k || k < 1) return av.Passo(0, 1);
    // Handled apart because Integrale needs a prefix of at least one place.
    if (k == 1) {
        for (int i = 0; i < n; ++i)
            if (filtro.Passa(Bit(i), elementi[static_cast<std::size_t>(i)])) colonne.Accoda(elementi.subspan(static_cast<std::size_t>(i), 1));
        return av.Passo(n, 1);
    }
    IntegraleDi(k, elementi.data(), n, filtro, colonne, av, sviluppate, std::make_integer_sequence<int, 15>{});
}

// Places count from 1: with numbers 5, 12, 30 and k = 2, the places 1 3 give the column 5 30, mask
// bits 0 and 2, and sum 35. Places left over after the last whole column are ignored.
void SviluppaBlocco(std::span<const uint8_t> elementi, int k, std::span<const uint8_t> posizioni,
                    const FiltroColonne& filtro, ColonneOrtogonali& colonne, Avanzamento& av,
                    std::atomic<int64_t>* sviluppate) {
    if (k != colonne.NumeriColonna()) throw std::invalid_argument("numeri per colonna diversi dal deposito");
    const std::size_t n = elementi.size();
    const std::size_t quante = posizioni.size() / static_cast<std::size_t>(k);
    colonne.Riserva(quante);
    // Read once, so the caller must set the maximum before this call; zero means the count is
    // reported uncapped.
    const int64_t massimo = av.massimo.load(std::memory_order_relaxed);
    uint8_t numeri[90];
    for (std::size_t c = 0; c < quante; ++c) {
        uint64_t m = 0;
        int s = 0;
        for (int j = 0; j < k; ++j) {
            const uint8_t p = posizioni[c * static_cast<std::size_t>(k) + static_cast<std::size_t>(j)];
            if (p < 1 || p > n || p > 64) throw ErroreDatiSistema("posizione fuori pronostico: " + std::to_string(p));
            // Besides refusing duplicates, this bounds the writes to numeri: at most 64 distinct
            // places can pass both checks.
            if (m & Bit(p - 1)) throw ErroreDatiSistema("posizione ripetuta in una colonna: " + std::to_string(p));
            m |= Bit(p - 1);
            numeri[j] = elementi[p - 1u];
            s += numeri[j];
        }
        if (filtro.Passa(m, s)) colonne.Accoda({numeri, static_cast<std::size_t>(k)});
        if ((c & 255) == 255) {
            if (sviluppate) sviluppate->store(static_cast<int64_t>(colonne.Quante()), std::memory_order_relaxed);
            // The count a block's header states may fall short of its columns.
            const int64_t fatti = static_cast<int64_t>(c + 1);
            av.Passo(massimo > 0 && fatti > massimo ? massimo : fatti, 1);
        }
    }
    if (sviluppate) sviluppate->store(static_cast<int64_t>(colonne.Quante()), std::memory_order_relaxed);
    const int64_t fatti = static_cast<int64_t>(quante);
    av.Passo(massimo > 0 && fatti > massimo ? massimo : fatti, 1);
}

namespace {

// The places of the entry's block; none when the file holds no block of that name
// (`senzaBlocco` then tells a system from the entry that names none).
std::vector<uint8_t> PosizioniImmediate(const RichiestaSviluppo& r, int n, int k, bool& senzaBlocco) {
    if (!r.dati) throw ErroreDatiSistema("dati dei sistemi non disponibili");
    const auto testo = r.dati->Immediati();
    const auto blocco = LeggiBloccoImmediati(*testo, r.voce, n, k);
    if (!blocco) {
        // Stays false only when the member names an entry without a system and that entry is the
        // one chosen; any other entry without a block is reported.
        senzaBlocco = r.membro->voceSenzaSistema.empty() || r.voce != r.membro->voceSenzaSistema;
        return {};
    }
    std::vector<uint8_t> p;
    p.reserve(blocco->size() * static_cast<std::size_t>(k));
    for (const auto& colonna : *blocco)
        for (int x : colonna) p.push_back(static_cast<uint8_t>(x));
    return p;
}

std::vector<uint8_t> PosizioniRidotte(const RichiestaSviluppo& r, int n, int k, int64_t& conteggio, bool& senzaBlocco) {
    if (!r.dati) throw ErroreDatiSistema("dati dei sistemi non disponibili");
    // The records are copied byte for byte as columns, so the column width must equal the record
    // size.
    if (k != static_cast<int>(DimensioneRecordRiduttore))
        throw ErroreDatiSistema("i sistemi ridotti hanno colonne di sei numeri");
    const int livello = LivelloRidotto(r.voce);
    const auto indice = r.dati->Riduttore();
    const PosizioneBloccoRiduttore b = indice->Blocco(n, livello);
    if (!b.trovato()) {
        senzaBlocco = true;
        return {};
    }
    // The stated count serves only as the progress maximum; the bytes to copy are measured by
    // b.colonne.
    conteggio = static_cast<int64_t>(b.conteggio);
    std::vector<uint8_t> p;
    p.reserve(static_cast<std::size_t>(b.colonne) * DimensioneRecordRiduttore);
    const std::string& file = indice->dati();
    // primo counts records from 1: with six-byte records, primo = 11 starts at byte 60. The index
    // must give a range that lies inside its data.
    const std::size_t da = static_cast<std::size_t>(b.primo - 1) * DimensioneRecordRiduttore;
    const std::size_t byte = static_cast<std::size_t>(b.colonne) * DimensioneRecordRiduttore;
    p.assign(reinterpret_cast<const uint8_t*>(file.data()) + da, reinterpret_cast<const uint8_t*>(file.data()) + da + byte);
    return p;
}

}  // namespace

EsitoSviluppo Sviluppa(const RichiestaSviluppo& r, Avanzamento& av) {
    const MembroOrtogonale& m = *r.membro;
    const int n = static_cast<int>(r.elementi.size());
    const int k = m.numeriColonna;
    // The result starts as failed and becomes completed only after the generator has returned.
    EsitoSviluppo esito{StatoSviluppo::Fallito, ScegliSviluppo(m, r.indiceVoce, r.voce, n), ColonneOrtogonali(k), {}};
    try {
        // Built inside the try, so an exception derived from std::exception thrown while preparing
        // the conditions also becomes a failed result.
        const FiltroColonne filtro(r.condizioni, r.elementi);
        switch (esito.tipo) {
            case TipoSviluppo::Integrale:
                SviluppaIntegrale(r.elementi, k, filtro, esito.colonne, av, r.sviluppate.get());
                break;
            case TipoSviluppo::Immediato: {
                const auto p = PosizioniImmediate(r, n, k, esito.senzaBlocco);
                // One more than the columns to read, so the maximum stays above zero even for an
                // empty block: 12 places with k = 6 give 3.
                av.ImpostaMassimo(static_cast<int64_t>(p.size()) / k + 1);
                SviluppaBlocco(r.elementi, k, p, filtro, esito.colonne, av, r.sviluppate.get());
                break;
            }
            case TipoSviluppo::Ridotto: {
                int64_t conteggio = 0;
                const auto p = PosizioniRidotte(r, n, k, conteggio, esito.senzaBlocco);
                av.ImpostaMassimo(conteggio);
                SviluppaBlocco(r.elementi, k, p, filtro, esito.colonne, av, r.sviluppate.get());
                break;
            }
        }
        esito.stato = StatoSviluppo::Completato;
    } catch (const LavoroFermato&) {
        // Caught ahead of the general handler so that a stop reaches the caller and is not turned
        // into a failure.
        throw;
    } catch (const std::exception& e) {
        esito.stato = StatoSviluppo::Fallito;
        esito.errore = e.what();
        // Columns kept before the fault are discarded, so a failed result never carries a partial
        // development.
        esito.colonne = ColonneOrtogonali(k);
        esito.senzaBlocco = false;
    }
    return esito;
}

}  // namespace qn
