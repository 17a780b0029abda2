/*
 * Converts number series to and from fixed 40-byte slots and keeps them in one file that is
 * replaced whole on a change. Reading decodes the slots exactly as stored; numbers are filtered
 * only when a slot is listed or appended. Append and delete pass a function to riscrivi, which
 * gives it the whole slots just read and hands its result to SostituisciFile. The slot number is
 * only a position in the file, so it changes for later series after a deletion.
 */
#include "series/ArchivioSerie.h"

#include <stdexcept>

namespace qn {

std::string PercorsoArchivioSerie(const std::string& cartellaProgramma) {
    return cartellaProgramma + "/Impostazioni/Serie";
}

std::string CodificaSerie(const RecordSerie& r) {
    std::string b(DimensioneRecordSerie, '\0');
    for (int i = 0; i < MassimoNumeriSerie; ++i) {
        // Going through uint16_t keeps the bit pattern of a negative place, so decoding returns
        // the same value: 300 is stored as bytes 44, 1.
        const auto u = static_cast<uint16_t>(r[i]);
        b[2 * i] = static_cast<char>(u & 0xFF);
        b[2 * i + 1] = static_cast<char>(u >> 8);
    }
    return b;
}

RecordSerie DecodificaSerie(const unsigned char* p) {
    RecordSerie r{};
    for (int i = 0; i < MassimoNumeriSerie; ++i)
        r[i] = static_cast<int16_t>(static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
    return r;
}

std::vector<int> NumeriRecordSerie(const RecordSerie& r) {
    std::vector<int> v;
    for (int16_t n : r) {
        // Stops instead of skipping, so places 5, 0, 12 give only 5.
        if (n < 1 || n > 90) break;
        v.push_back(n);
    }
    return v;
}

std::optional<RecordSerie> RecordDaNumeri(const std::vector<int>& numeri) {
    RecordSerie r{};
    std::array<bool, 91> visto{};
    int k = 0;
    for (int n : numeri) {
        if (k == MassimoNumeriSerie) break;
        // The range test must come before visto[n], which has entries only for 0..90. Skipped
        // numbers use no place: 5, 95, 5, 12 is stored as 5, 12.
        if (n < 1 || n > 90 || visto[n]) continue;
        visto[n] = true;
        r[k++] = static_cast<int16_t>(n);
    }
    if (k == 0) return std::nullopt;
    return r;
}

std::string TestoVoceSerie(const RecordSerie& r, int slot) {
    std::string t;
    for (int n : NumeriRecordSerie(r)) {
        t += '-';
        t += std::to_string(n);
        if (n < 10) t += ' ';
    }
    t += "    S_";
    t += std::to_string(slot);
    return t;
}

namespace {

// The whole slots of the file as stored, without a partial slot at the end.
std::string slotInteri(const std::string& percorso) {
    std::string dati = LeggiTutto(percorso);
    // Cuts a partial slot: 95 bytes become 80, so appended data starts on a slot boundary.
    dati.resize(dati.size() - dati.size() % DimensioneRecordSerie);
    return dati;
}

[[noreturn]] void fallito(const std::string& causa) {
    throw ErroreArchivioSerie(std::string(MessaggioAggiornaSerieFallito) + causa);
}

// Reads, builds the new content and replaces the archive; any failure is reported with
// the archive's own message and leaves the old file as it was. Returns what the replace
// left to tidy up.
template <class F>
ModificaEseguita riscrivi(const std::string& percorso, F&& nuovoContenuto) {
    std::string nuovo;
    try {
        nuovo = nuovoContenuto(slotInteri(percorso));
        // This handler must precede the ErroreFile one, its base class; otherwise an error raised
        // by the callback would get the message prefix twice.
        return SostituisciFile(percorso, nuovo);
    } catch (const ErroreArchivioSerie&) {
        throw;
    } catch (const ErroreFile& e) {
        fallito(e.what());
    }
    return {};
}

}  // namespace

ArchivioSerie LeggiArchivioSerie(const std::string& percorso) {
    ArchivioSerie a;
    a.esiste = EsisteFile(percorso);
    if (!a.esiste) return a;
    const std::string dati = LeggiTutto(percorso);
    const std::size_t interi = dati.size() / DimensioneRecordSerie;
    a.byteResidui = dati.size() % DimensioneRecordSerie;
    a.record.reserve(interi);
    const auto* p = reinterpret_cast<const unsigned char*>(dati.data());
    for (std::size_t k = 0; k < interi; ++k) a.record.push_back(DecodificaSerie(p + k * DimensioneRecordSerie));
    return a;
}

std::vector<std::string> VociArchivioSerie(const ArchivioSerie& a) {
    std::vector<std::string> voci;
    if (a.record.empty()) {
        voci.emplace_back(VoceArchivioSerieVuoto);
        return voci;
    }
    voci.reserve(a.record.size());
    for (std::size_t k = 0; k < a.record.size(); ++k)
        voci.push_back(TestoVoceSerie(a.record[k], static_cast<int>(k + 1)));
    return voci;
}

int AccodaSerie(const std::string& percorso, const std::vector<RecordSerie>& record, std::string* avviso) {
    std::string aggiunta;
    aggiunta.reserve(record.size() * DimensioneRecordSerie);
    for (const auto& r : record) {
        // Every record is cleaned before the file is touched, so one empty series rejects the
        // whole batch with nothing written.
        const auto pulito = RecordDaNumeri(NumeriRecordSerie(r));
        if (!pulito) fallito(std::string(MessaggioSerieSenzaNumeri));
        aggiunta += CodificaSerie(*pulito);
    }
    int ultimo = 0;
    ModificaEseguita fatto = riscrivi(percorso, [&](std::string dati) {
        dati += aggiunta;
        // With 3 slots stored and 2 appended, 200 / 40 gives 5, the last slot number.
        ultimo = static_cast<int>(dati.size() / DimensioneRecordSerie);
        return dati;
    });
    if (avviso) *avviso = std::move(fatto.avviso);
    return ultimo;
}

int AccodaSerie(const std::string& percorso, const RecordSerie& r, std::string* avviso) {
    return AccodaSerie(percorso, std::vector<RecordSerie>{r}, avviso);
}

void EliminaSerie(const std::string& percorso, int slot, std::string* avviso) {
    ModificaEseguita fatto = riscrivi(percorso, [&](std::string dati) {
        const auto quante = dati.size() / DimensioneRecordSerie;
        // Checked against the content just read, since the caller's list may be older than the
        // file.
        if (slot < 1 || static_cast<std::size_t>(slot) > quante)
            fallito("la serie " + std::to_string(slot) + " non è più in archivio");
        // Slot 3 removes bytes 80 to 119, and slot 4 becomes slot 3.
        dati.erase(static_cast<std::size_t>(slot - 1) * DimensioneRecordSerie, DimensioneRecordSerie);
        return dati;
    });
    if (avviso) *avviso = std::move(fatto.avviso);
}

void SvuotaArchivioSerie(const std::string& percorso, std::string* avviso) {
    try {
        // Skips riscrivi because the old content is not needed.
        ModificaEseguita fatto = SostituisciFile(percorso, {});
        if (avviso) *avviso = std::move(fatto.avviso);
    } catch (const ErroreFile& e) {
        fallito(e.what());
    }
}

}  // namespace qn
