/*
 * Counts, reads and extends archives of fixed-size records, where a draw's number is its 1-based
 * position in the file. The class methods take their paths from ImpostaCartella, so that call
 * comes first. An append builds the new files in memory and passes them to SalvaArchivio, which
 * swaps them in as one group; only then do the fields move to the new draw.
 */
#include "archive/AccessoEstrazioni.h"

#include <filesystem>
#include <optional>

#include "archive/FileSuper.h"
#include "archive/VerificaArchivio.h"
#include "common/Righe.h"
#include "common/File.h"

namespace qn {

// The integer division drops the tail: 250 bytes in records of 100 give 2. `dimensione` must be
// positive, since zero would divide by zero.
int32_t ContaRecord(const std::string& percorso, int dimensione) {
    return static_cast<int32_t>(DimensioneFile(percorso).value_or(0) / static_cast<std::uintmax_t>(dimensione));
}

RecordEstrazione LeggiRecordEstrazione(const std::string& percorso, int32_t indice) {
    if (indice < 1) throw ErroreArchivio("Indice di estrazione non valido: " + std::to_string(indice));
    // Record 1 starts at byte 0. The cast comes before the product, so the offset is computed in
    // the wide type and not in 32 bits.
    auto b = LeggiBlocco(percorso, std::uintmax_t(indice - 1) * DimensioneRecordEstrazione,
                         DimensioneRecordEstrazione);
    // The decoder gets a bare pointer without a length, so a block of any other size has to be
    // refused first.
    if (b.size() != DimensioneRecordEstrazione)
        throw ErroreArchivio("Estrazione " + std::to_string(indice) + " assente in " + percorso);
    return DecodificaEstrazione(reinterpret_cast<const unsigned char*>(b.data()));
}

int32_t ContaRighe(const std::string& percorso) {
    const std::string testo = LeggiTutto(percorso);
    // back() below needs at least one character.
    if (testo.empty()) return 0;
    int32_t n = 0;
    for (char c : testo)
        if (c == '\n') ++n;
    if (testo.back() != '\n') ++n;  // a last line without its line end still counts
    return n;
}

ModificaEseguita SalvaArchivio(const std::string& percorsoLotto, std::string lotto, const std::string& percorsoNazionale,
                   const std::string* nazionale, const FileDerivati& derivati) {
    std::vector<std::pair<std::string, std::string>> derivate;
    // Runs before `lotto` is moved away, because the views point into it. If it throws, no file
    // has been replaced yet.
    if (derivati) derivate = derivati(lotto, nazionale ? std::string_view(*nazionale) : std::string_view());
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(percorsoLotto, std::move(lotto));
    if (nazionale) files.emplace_back(percorsoNazionale, *nazionale);
    const std::filesystem::path cartella = std::filesystem::path(percorsoLotto).parent_path();
    for (auto& [nome, contenuto] : derivate) files.emplace_back((cartella / nome).string(), std::move(contenuto));
    // The pair settles as a pair; a derived file changed by hand after a crash holds back
    // only itself.
    return SostituisciFiles(files, std::vector<std::vector<std::string>>{{percorsoLotto, percorsoNazionale}});
}

void AccessoEstrazioni::ImpostaCartella(const std::string& cartella) {
    CartellaProgramma = cartella;
    PercorsoArchivio = cartella + "/Archivio/Lotto.dat";
    PercorsoArchivioInUso = PercorsoArchivio;
    PercorsoNazionale = cartella + "/Archivio/Nazionale.dat";
    PercorsoSuper = cartella + "/Archivio/Super.txt";
}

void AccessoEstrazioni::LeggiEstrazione() { DatiEstrazione = LeggiRecordEstrazione(PercorsoArchivio, EstrazioneCorrente); }

ModificaEseguita AccessoEstrazioni::ArchiviaNuovaEstrazione(const RecordEstrazione& estrazione,
                                                const std::array<int16_t, NumeriPerRuota>& nazionale,
                                                const FileDerivati& derivati) {
    std::string lotto = LeggiTutto(PercorsoArchivio);
    // Rounds down to whole records; otherwise the new one would start off the grid and reads by
    // index would miss it.
    lotto.resize(lotto.size() / DimensioneRecordEstrazione * DimensioneRecordEstrazione);
    const auto nuovo = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione) + 1;
    const auto b = Codifica(estrazione);
    lotto.append(reinterpret_cast<const char*>(b.data()), b.size());

    RecordNazionale n;
    n.Giorno = estrazione.Giorno;
    n.Mese = estrazione.Mese;
    n.Anno = estrazione.Anno;
    n.IndiceEstrazione = static_cast<int16_t>(nuovo);
    n.Numeri = nazionale;
    std::optional<std::string> naz;
    // For earlier draws `naz` stays empty and the national file is left out of the replacement.
    if (nuovo >= PrimaEstrazioneNazionale) {
        naz = LeggiTutto(PercorsoNazionale);
        // A partial record at the end is dropped, as in Lotto.dat.
        naz->resize(naz->size() / DimensioneRecordNazionale * DimensioneRecordNazionale);
        // Compares the counts before this draw, ahead of any write: an exception here leaves files
        // and fields as they were.
        RichiediNazionaleAllineato(nuovo - 1, static_cast<int32_t>(naz->size() / DimensioneRecordNazionale));
        const auto bn = Codifica(n);
        naz->append(reinterpret_cast<const char*>(bn.data()), bn.size());
    }
    ModificaEseguita fatto =
        SalvaArchivio(PercorsoArchivio, std::move(lotto), PercorsoNazionale, naz ? &*naz : nullptr, derivati);
    // Set only after the save returns, so a failed save leaves the fields describing the old
    // archive.
    DatiEstrazione = estrazione;
    NumeroEstrazioni = nuovo;
    EstrazioneCorrente = nuovo;
    return fatto;
}

void AccessoEstrazioni::ContaEstrazioni() {
    // Stays 0 if the count throws; on success the last draw becomes the current one.
    EstrazioneCorrente = 0;
    NumeroEstrazioni = ContaRecord(PercorsoArchivio, DimensioneRecordEstrazione);
    EstrazioneCorrente = NumeroEstrazioni;
}

void AccessoEstrazioni::ContaEstrazioniInUso() {
    NumeroEstrazioniInUso = ContaRecord(PercorsoArchivioInUso, DimensioneRecordEstrazione);
}

void AccessoEstrazioni::ContaEstrazioniSuper() {
    const std::string testo = LeggiTutto(PercorsoSuper);
    int32_t n = 0;
    // The count goes up before the comparison, so the callback returns true on every line.
    PerOgniRiga(TestoEstrazioniSuper(testo), [&](std::string_view, std::size_t) { return ++n > 0; });
    NumeroEstrazioniSuper = n;
}

void AccessoEstrazioni::CaricaNomiRuote() { NomiRuote = NomiRuoteStandard(); }

Istantanea AccessoEstrazioni::IstantaneaArchivio(int32_t primo, int32_t ultimo) const {
    return CaricaIstantanea(PercorsoArchivio, PercorsoNazionale, primo, ultimo);
}

}  // namespace qn
