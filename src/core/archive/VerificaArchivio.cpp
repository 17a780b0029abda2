#include "archive/VerificaArchivio.h"

#include <algorithm>
#include <filesystem>

#include "archive/ArchivioTesti.h"
#include "archive/Record.h"
#include "common/File.h"

namespace qn {

namespace {

// The fault of one wheel's five numbers, or an empty text.
std::string GuastoCinquina(const std::array<int16_t, NumeriPerRuota>& numeri) {
    int zeri = 0;
    for (int16_t v : numeri) {
        if (v == 0) ++zeri;
        else if (v < 1 || v > 90) return "il numero " + std::to_string(v) + " è fuori intervallo";
    }
    if (zeri == NumeriPerRuota) return {};
    if (zeri > 0) return "ci sono " + std::to_string(NumeriPerRuota - zeri) + " numeri invece di cinque";
    for (int i = 0; i < NumeriPerRuota; ++i)
        for (int j = i + 1; j < NumeriPerRuota; ++j)
            if (numeri[i] == numeri[j]) return "il numero " + std::to_string(numeri[i]) + " compare due volte";
    return {};
}

}  // namespace

std::string GuastoArchivio::testo() const {
    std::string t = file;
    if (estrazione > 0) t += ", estrazione N° " + std::to_string(estrazione);
    return t + ": " + motivo;
}

std::string CausaArchivioSenzaEstrazioni(const std::string& percorso, const NomiArchivio& nomi) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(percorso);
    if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec)) {
        const std::string cartella = fs::path(nomi.lotto).parent_path().generic_string();
        return "Manca la cartella " + (cartella.empty() ? file.parent_path().generic_string() : cartella);
    }
    if (!EsisteFile(percorso)) return "Manca il file " + nomi.lotto;
    const std::uintmax_t byte = DimensioneFile(percorso).value_or(0);
    if (byte >= static_cast<std::uintmax_t>(DimensioneRecordEstrazione)) return {};
    if (byte == 0) return "Il file " + nomi.lotto + " è vuoto";
    return "Il file " + nomi.lotto + " non contiene alcuna estrazione intera (" + std::to_string(byte) + " byte)";
}

int32_t RecordNazionaliAttesi(int32_t estrazioni) { return std::max(0, estrazioni - ScartoNazionale); }

std::optional<GuastoArchivio> VerificaConteggioNazionale(int32_t estrazioni, int32_t presenti,
                                                         const NomiArchivio& nomi) {
    const int32_t attesi = RecordNazionaliAttesi(estrazioni);
    if (presenti == attesi) return std::nullopt;
    if (presenti < attesi)
        return GuastoArchivio{nomi.nazionale, 0,
                              std::to_string(presenti) + " estrazioni invece di " + std::to_string(attesi) +
                                  " (una per ogni estrazione di " + nomi.lotto + " dalla N° " +
                                  std::to_string(PrimaEstrazioneNazionale) + " alla N° " + std::to_string(estrazioni) +
                                  ")"};
    // The national wheel reaches a draw the Lotto file does not hold.
    const int32_t ultima = presenti + ScartoNazionale;
    const int32_t prima = estrazioni + 1;
    const std::string mancano = prima == ultima ? "manca l'estrazione N° " + std::to_string(ultima)
                                                : "mancano le estrazioni dalla N° " + std::to_string(prima) +
                                                      " alla N° " + std::to_string(ultima);
    return GuastoArchivio{nomi.lotto, 0,
                          std::to_string(estrazioni) + " estrazioni, ma " + nomi.nazionale +
                              " ha la ruota Nazionale fino all'estrazione N° " + std::to_string(ultima) + " (" +
                              mancano + ")"};
}

void RichiediNazionaleAllineato(int32_t estrazioni, int32_t presenti) {
    if (auto g = VerificaConteggioNazionale(estrazioni, presenti))
        throw ErroreArchivio(std::string(TestoFileDanneggiati) + "\n" + g->testo());
}

namespace {

// The checks of every draw from `primo` to `ultimo`: `estrazione(k)` gives draw k, `nazionale(k)`
// the national numbers of draw k (from 7440 on).
template <class Estrazione, class Nazionale>
std::optional<GuastoArchivio> VerificaEstrazioni(int32_t primo, int32_t ultimo, int32_t recordNazionali,
                                                 const NomiArchivio& nomi, Estrazione estrazione, Nazionale nazionale) {
    const auto& ruote = NomiRuoteEstesi();
    // The order of the dates is not checked: a corrected or inserted draw keeps its slot
    // whatever its date.
    for (int32_t k = primo; k <= ultimo; ++k) {
        const RecordEstrazione& r = estrazione(k);
        const Data d = r.data();
        if (!DataReale(d) || d.Anno < 1871)
            return GuastoArchivio{nomi.lotto, k, "la data " + TestoData(d) + " non è valida"};
        for (int w = 0; w < NumeroRuote; ++w)
            if (auto g = GuastoCinquina(r.Numeri[w]); !g.empty())
                return GuastoArchivio{nomi.lotto, k, "sulla ruota di " + ruote[w + 1] + " " + g};
        if (k >= PrimaEstrazioneNazionale)
            if (auto g = GuastoCinquina(nazionale(k)); !g.empty())
                return GuastoArchivio{nomi.nazionale, k, "sulla ruota Nazionale " + g};
    }
    return VerificaConteggioNazionale(ultimo, recordNazionali, nomi);
}

}  // namespace

std::optional<GuastoArchivio> VerificaArchivio(const Istantanea& s, int32_t recordNazionali, const NomiArchivio& nomi) {
    return VerificaEstrazioni(
        s.primo, s.ultimo, recordNazionali, nomi, [&s](int32_t k) -> const RecordEstrazione& { return s.estrazione(k); },
        [&s](int32_t k) -> const std::array<int16_t, NumeriPerRuota>& { return s.numeriNazionale(k); });
}

std::optional<GuastoArchivio> VerificaArchivio(std::string_view lotto, std::string_view nazionale,
                                               const NomiArchivio& nomi) {
    // Straight on the bytes: the records are decoded one at a time, no snapshot is built.
    const auto n = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione);
    const auto nn = static_cast<int32_t>(nazionale.size() / DimensioneRecordNazionale);
    const auto* l = reinterpret_cast<const unsigned char*>(lotto.data());
    const auto* z = reinterpret_cast<const unsigned char*>(nazionale.data());
    RecordEstrazione r;
    std::array<int16_t, NumeriPerRuota> vuota{};
    std::array<int16_t, NumeriPerRuota> numeri{};
    return VerificaEstrazioni(
        1, n, nn, nomi,
        [&](int32_t k) -> const RecordEstrazione& {
            r = DecodificaEstrazione(l + std::size_t(k - 1) * DimensioneRecordEstrazione);
            return r;
        },
        [&](int32_t k) -> const std::array<int16_t, NumeriPerRuota>& {
            const int32_t slot = k - ScartoNazionale;
            if (slot < 1 || slot > nn) return vuota;
            numeri = DecodificaNazionale(z + std::size_t(slot - 1) * DimensioneRecordNazionale).Numeri;
            return numeri;
        });
}

}  // namespace qn
