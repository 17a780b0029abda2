/*
 * Stores predictions as fixed-size binary records and turns them into list lines and back.
 * Codifica and DecodificaPrevisione define the byte layout, and the functions that read, append
 * and delete work in whole records on top of them. Appending and deleting both build the complete
 * new content in memory and hand it to SostituisciFile. The listing functions filter records
 * already loaded, and RighePrevisioni keeps each record's slot so that a chosen line can be traced
 * back for EliminaPrevisione. The parsers at the end accept loose text and cap values before
 * narrowing them to 16 bits.
 */
#include "predictions/ArchivioPrevisioni.h"

#include <algorithm>
#include <filesystem>

#include "common/File.h"

namespace qn {

namespace {
// The index counts 16-bit words, not bytes, and the low byte goes first whatever the machine's own
// order. Going through uint16_t keeps the shift free of sign bits: -2 is stored as FE FF.
void scrivi16(std::string& b, std::size_t i, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    b[2 * i] = static_cast<char>(u & 0xFF);
    b[2 * i + 1] = static_cast<char>(u >> 8);
}
// The bytes must arrive as unsigned char; with a signed type a low byte of 0x80 or more would
// spread its sign over the high byte.
int16_t leggi16(const unsigned char* p, std::size_t i) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
}
}  // namespace

bool RecordPrevisione::haNumeri() const {
    return std::any_of(Numeri.begin(), Numeri.end(), [](int16_t n) { return n != 0; });
}

// The record is 96 words: five header words, the numbers in words 5 to 94, the base draw in word
// 95. That fills the 192 bytes exactly, and DecodificaPrevisione must use the same positions.
std::string Codifica(const RecordPrevisione& r) {
    std::string b(DimensioneRecordPrevisione, '\0');
    scrivi16(b, 0, r.NumeroRecord);
    scrivi16(b, 1, r.Ruota);
    scrivi16(b, 2, r.Giorno);
    scrivi16(b, 3, r.Mese);
    scrivi16(b, 4, r.Anno);
    for (int i = 0; i < MassimoNumeriPrevisione; ++i) scrivi16(b, 5 + i, r.Numeri[i]);
    scrivi16(b, 95, r.IndiceEstrazione);
    return b;
}

RecordPrevisione DecodificaPrevisione(const unsigned char* p) {
    RecordPrevisione r;
    r.NumeroRecord = leggi16(p, 0);
    r.Ruota = leggi16(p, 1);
    r.Giorno = leggi16(p, 2);
    r.Mese = leggi16(p, 3);
    r.Anno = leggi16(p, 4);
    for (int i = 0; i < MassimoNumeriPrevisione; ++i) r.Numeri[i] = leggi16(p, 5 + i);
    r.IndiceEstrazione = leggi16(p, 95);
    return r;
}

// NumeroRecord stays 0 here; AccodaPrevisioni assigns it when the record is written.
RecordPrevisione NuovaPrevisione(int ruota, const Data& data, int32_t indice, const std::vector<int>& numeri) {
    RecordPrevisione r;
    r.Ruota = static_cast<int16_t>(ruota);
    r.Giorno = data.Giorno;
    r.Mese = data.Mese;
    r.Anno = data.Anno;
    r.IndiceEstrazione = static_cast<int16_t>(indice);
    int k = 0;
    for (int n : numeri) {
        // Zero marks an unused slot, so zeros are dropped and the rest close up: {5, 0, 23} is
        // stored as 5, 23 and then zeros.
        if (n == 0) continue;
        if (k == MassimoNumeriPrevisione) break;
        r.Numeri[k++] = static_cast<int16_t>(n);
    }
    return r;
}

std::string PercorsoArchivioPrevisioni(const std::string& cartella) {
    return (std::filesystem::path(cartella) / "Impostazioni" / "Statistica").string();
}

std::vector<RecordPrevisione> LeggiPrevisioni(const std::string& percorso) {
    const std::string byte = LeggiTutto(percorso);
    // The integer division ignores an incomplete tail: 400 bytes give 2 records and the last 16
    // bytes are not decoded.
    const std::size_t quanti = byte.size() / DimensioneRecordPrevisione;
    std::vector<RecordPrevisione> v;
    v.reserve(quanti);
    const auto* p = reinterpret_cast<const unsigned char*>(byte.data());
    for (std::size_t i = 0; i < quanti; ++i) v.push_back(DecodificaPrevisione(p + i * DimensioneRecordPrevisione));
    return v;
}

int32_t ContaPrevisioni(const std::string& percorso) {
    // A size that cannot be obtained counts as zero records, so the first append to a new archive
    // gets number 1.
    return static_cast<int32_t>(DimensioneFile(percorso).value_or(0) / DimensioneRecordPrevisione);
}

std::vector<RecordPrevisione> AccodaPrevisioni(const std::string& percorso, std::vector<RecordPrevisione> r,
                                               std::string* avviso) {
    if (r.empty()) return r;
    const int32_t n = ContaPrevisioni(percorso);
    std::string blocco;
    blocco.reserve(r.size() * DimensioneRecordPrevisione);
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Numbering follows the count of whole records, not the highest number stored: with 2
        // records in the file the new ones become 3, 4 and so on, replacing whatever the caller
        // had set.
        r[i].NumeroRecord = static_cast<int16_t>(n + 1 + static_cast<int32_t>(i));
        blocco += Codifica(r[i]);
    }
    // The whole archive is rewritten through the safe replace: a failure leaves the old
    // file as it was, and a partial last slot is overwritten by the first new record.
    std::string dati = LeggiTutto(percorso);
    // Cutting at a record boundary makes the first new record start exactly at slot n; with n = 2,
    // 400 bytes shrink to 384.
    dati.resize(static_cast<std::size_t>(n) * DimensioneRecordPrevisione);
    dati += blocco;
    ModificaEseguita esito = SostituisciFile(percorso, dati);
    if (avviso) *avviso = std::move(esito.avviso);
    return r;
}

RecordPrevisione AccodaPrevisione(const std::string& percorso, RecordPrevisione r, std::string* avviso) {
    // The list holds one record, so the returned vector is never empty and front() is valid.
    return AccodaPrevisioni(percorso, {r}, avviso).front();
}

void EliminaPrevisione(const std::string& percorso, std::size_t slot, const RecordPrevisione& atteso,
                       std::string* avviso) {
    const std::string byte = LeggiTutto(percorso);
    const std::size_t quanti = byte.size() / DimensioneRecordPrevisione;
    // The range test comes first so that nothing past the buffer is decoded. The comparison covers
    // every field, NumeroRecord included, so a slot number from an outdated list cannot remove a
    // different record. Passing this test also means quanti is at least 1, which the subtraction
    // below needs.
    if (slot >= quanti ||
        !(DecodificaPrevisione(reinterpret_cast<const unsigned char*>(byte.data()) + slot * DimensioneRecordPrevisione) ==
          atteso))
        throw ErroreFile("L'archivio previsioni è cambiato: previsione non trovata");
    // The other records are copied byte for byte; a partial slot at the end is not a record.
    std::string nuovo;
    nuovo.reserve((quanti - 1) * DimensioneRecordPrevisione);
    nuovo.append(byte, 0, slot * DimensioneRecordPrevisione);
    // With 5 records and slot 2, the first copy takes bytes 0 to 383 and this one takes 384 bytes
    // from offset 576, leaving out only the 192 in between.
    nuovo.append(byte, (slot + 1) * DimensioneRecordPrevisione, (quanti - slot - 1) * DimensioneRecordPrevisione);
    ModificaEseguita fatto = SostituisciFile(percorso, nuovo);
    if (avviso) *avviso = std::move(fatto.avviso);
}

void SvuotaPrevisioni(const std::string& percorso) {
    std::error_code ec;
    // The error_code overload reports a missing file as no error, so emptying an archive that does
    // not exist succeeds.
    std::filesystem::remove(percorso, ec);
    if (ec || EsisteFile(percorso)) throw ErroreFile("Impossibile eliminare " + percorso);
}

bool PrevisioneValida(const RecordPrevisione& r, int32_t numeroEstrazioni) {
    if (r.Ruota < 1 || r.Ruota > RuotaTutte) return false;
    if (r.IndiceEstrazione < 1 || r.IndiceEstrazione > numeroEstrazioni) return false;
    // Zero has to pass because it fills the slots after the last number; a record with no numbers
    // is therefore still valid.
    return std::all_of(r.Numeri.begin(), r.Numeri.end(), [](int16_t n) { return n >= 0 && n <= 90; });
}

std::string TestoDataPrevisione(const Data& d) {
    return std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

std::string TestoDataPrevisione(const RecordPrevisione& r) { return TestoDataPrevisione(r.data()); }

std::string TestoNumeriPrevisione(const RecordPrevisione& r) {
    std::string t;
    for (int16_t n : r.Numeri)
        if (n != 0) t += std::to_string(n) + "-";
    return t;
}

std::string RigaPrevisione(const RecordPrevisione& r) {
    const auto& nomi = NomiRuoteEstesi();
    // The range test guards the name lookup, so a record with a wheel outside 1..11 gives a line
    // with an empty name.
    const std::string nome = r.Ruota >= 1 && r.Ruota <= RuotaTutte ? nomi[r.Ruota] : std::string();
    return nome + "--->" + TestoNumeriPrevisione(r);
}

namespace {
// The filter is 0-based while Ruota starts at 1: filter 0 keeps wheel 1, filter 10 keeps only
// records saved for all wheels, and 11 or more keeps everything.
bool passaFiltro(const RecordPrevisione& r, int filtro) { return filtro >= FiltroArchivio || r.Ruota == filtro + 1; }
}  // namespace

std::vector<std::string> ElencoDatePrevisioni(const std::vector<RecordPrevisione>& archivio, int filtro,
                                              int32_t numeroEstrazioni) {
    std::vector<std::string> date;
    for (const auto& r : archivio) {
        if (!PrevisioneValida(r, numeroEstrazioni) || !passaFiltro(r, filtro)) continue;
        std::string d = TestoDataPrevisione(r);
        // The linear search keeps the dates in order of first appearance, which a sorted set would
        // lose.
        if (std::find(date.begin(), date.end(), d) == date.end()) date.push_back(std::move(d));
    }
    return date;
}

std::vector<RigaElenco> RighePrevisioni(const std::vector<RecordPrevisione>& archivio, int filtro,
                                        const std::string& data, int32_t numeroEstrazioni) {
    std::vector<RigaElenco> righe;
    for (std::size_t i = 0; i < archivio.size(); ++i) {
        const auto& r = archivio[i];
        if (!PrevisioneValida(r, numeroEstrazioni) || !passaFiltro(r, filtro) || !r.haNumeri()) continue;
        if (TestoDataPrevisione(r) != data) continue;
        // The index is the position in the vector, which equals the file slot only if the caller
        // passes the complete, unfiltered result of LeggiPrevisioni.
        righe.push_back({i, RigaPrevisione(r)});
    }
    return righe;
}

PrevisioneLetta LeggiRigaPrevisione(std::string_view riga) {
    PrevisioneLetta p;
    const auto freccia = riga.find('>');
    if (freccia == std::string_view::npos) return p;
    const std::string_view testa = riga.substr(0, freccia);
    if (testa.size() >= 3) {
        // The three characters removed are the dashes before the arrow: "Bari--->" has its '>' at
        // position 7, the head is "Bari---" and the name "Bari".
        const std::string_view nome = testa.substr(0, testa.size() - 3);
        const auto& nomi = NomiRuoteEstesi();
        for (int w = 1; w <= RuotaTutte; ++w)
            if (nome == nomi[w]) {
                p.ruota = w;
                break;
            }
    }
    int slot = 0;
    bool dentro = false;
    long valore = 0;
    for (char c : riga.substr(freccia + 1)) {
        if (c == '-') {
            // Only a dash that closes a run moves to the next slot, so "5--23-" puts 5 in slot 0
            // and 23 in slot 1.
            if (dentro) ++slot;
            dentro = false;
            valore = 0;
            continue;
        }
        // Stops before a 91st number could be written past the end of the array.
        if (slot >= MassimoNumeriPrevisione) break;
        dentro = true;
        if (c >= '0' && c <= '9') {
            // The cap is applied at every digit, so a long digit string neither overflows the
            // accumulator nor wraps when narrowed to int16_t.
            valore = std::min<long>(valore * 10 + (c - '0'), 32767);
            p.numeri[slot] = static_cast<int16_t>(valore);
        }
    }
    return p;
}

std::optional<Data> LeggiDataPrevisione(std::string_view testo) {
    std::array<long, 3> parti{};
    int k = 0;
    for (char c : testo) {
        if (c == '/') {
            // A third slash ends the scan before k could index past the three parts.
            if (++k == 3) break;
            continue;
        }
        if (c >= '0' && c <= '9') parti[k] = std::min<long>(parti[k] * 10 + (c - '0'), 32767);
    }
    // Only the day is required: "7" gives day 7 with month and year 0.
    if (parti[0] == 0) return std::nullopt;
    return Data{static_cast<int16_t>(parti[0]), static_cast<int16_t>(parti[1]), static_cast<int16_t>(parti[2])};
}

}  // namespace qn
