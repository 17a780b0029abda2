/*
 * Keeps named tables of number series in a file of fixed-size slots and applies the user's changes
 * to them. Loading decodes the slots into a list; the editing functions take that list by value
 * and return a changed copy, and nothing reaches the disk until ScriviFileFormazioni encodes the
 * whole list again. Texts are UTF-8 in memory and Windows-1252 in the file, so sizes and names are
 * checked on the converted bytes. An empty name marks the end of the tables.
 */
#include "usertables/Formazioni.h"

#include <algorithm>
#include <cstdint>

#include "common/File.h"
#include "common/Testo.h"

namespace qn {

namespace {

// Upper case of a Windows-1252 byte (letters of the code page; anything else as is).
unsigned char Maiuscola(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Small letters here lie 32 above their capitals. 0xF7 is the division sign: shifted, it would
    // equal the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

bool ConMaggiore(std::string_view nome) { return nome.find('>') != std::string_view::npos; }

// The text of a whole number written in digits only, blanks around allowed.
std::optional<long long> Intero(std::string_view t) {
    const auto primo = t.find_first_not_of(' ');
    if (primo == std::string_view::npos) return std::nullopt;
    t = t.substr(primo, t.find_last_not_of(' ') - primo + 1);
    // Nine digits at most, so the value fits an int and the callers' casts lose nothing.
    if (t.empty() || t.size() > 9) return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

void RifiutaNome(std::string_view nome) {
    if (ConMaggiore(nome)) throw ErroreFormazioni(ErroreFormazioni::Tipo::Avviso, MessaggioNomeConMaggiore);
}

}  // namespace

// Stops at the first slot that is cut short or inconsistent and returns those before it. Slots
// with an empty name are kept, so an index in the list is also the slot's place in the file.
std::vector<FormazioneUtente> DecodificaFormazioni(std::string_view dati, bool* danneggiato) {
    if (danneggiato) *danneggiato = false;
    std::vector<FormazioneUtente> formazioni;
    formazioni.reserve(dati.size() / DimensioneRecordFormazione);
    for (std::size_t inizio = 0; inizio < dati.size(); inizio += DimensioneRecordFormazione) {
        if (dati.size() - inizio < std::size_t(DimensioneRecordFormazione)) {
            // A slot cut short: the file was not written whole.
            if (danneggiato) *danneggiato = true;
            break;
        }
        const std::string_view slot = dati.substr(inizio, DimensioneRecordFormazione);
        std::size_t pos = 0;
        bool integro = true;
        // A text: its 16-bit length, then its bytes, all within the slot.
        auto testo = [&]() -> std::string {
            // Once a text has failed, later calls return at once, so a bad length is not followed
            // by reads from a wrong position.
            if (!integro || pos + 2 > slot.size()) {
                integro = false;
                return {};
            }
            // Low byte first; the casts to uint8_t stop a byte above 127 from spreading its sign
            // into the other half. Bytes FF FF read as -1 and are refused below.
            const auto lunghezza = static_cast<int16_t>(static_cast<uint8_t>(slot[pos]) |
                                                        (static_cast<uint8_t>(slot[pos + 1]) << 8));
            pos += 2;
            if (lunghezza < 0 || pos + std::size_t(lunghezza) > slot.size()) {
                integro = false;
                return {};
            }
            const std::string_view byte = slot.substr(pos, std::size_t(lunghezza));
            pos += std::size_t(lunghezza);
            return byte.empty() ? std::string() : DaWindows1252(byte);
        };
        FormazioneUtente f;
        f.serie.reserve(SeriePerFormazione);
        f.nome = testo();
        for (int i = 0; i < SeriePerFormazione && integro; ++i) f.serie.push_back(testo());
        if (!integro) {
            if (danneggiato) *danneggiato = true;
            break;
        }
        formazioni.push_back(std::move(f));
    }
    return formazioni;
}

std::vector<FormazioneUtente> LeggiFormazioni(const std::string& percorso, bool* danneggiato) {
    std::string dati;
    try {
        dati = LeggiTutto(percorso);
    } catch (const ErroreFile&) {
        // A failed read is reported like damage, so the caller can tell it from a file without
        // tables.
        if (danneggiato) *danneggiato = true;
        return {};
    }
    return DecodificaFormazioni(dati, danneggiato);
}

// Counts up to the first empty name, even when named slots follow: "A", "", "B" gives 1.
// ConNuovaTabella writes at that index.
int NumeroTabelle(const std::vector<FormazioneUtente>& slot) {
    int n = 0;
    while (std::size_t(n) < slot.size() && !slot[std::size_t(n)].nome.empty()) ++n;
    return n;
}

std::optional<std::string> CodificaFormazione(const FormazioneUtente& f) {
    if (f.serie.size() > std::size_t(SeriePerFormazione)) return std::nullopt;
    std::string slot;
    slot.reserve(DimensioneRecordFormazione);
    auto scrivi = [&](std::string_view utf8) {
        // The length is that of the converted bytes: "à" takes two bytes in UTF-8 but one here.
        const std::string byte = AWindows1252(utf8);
        slot.push_back(static_cast<char>(byte.size() & 0xFF));
        slot.push_back(static_cast<char>((byte.size() >> 8) & 0xFF));
        slot += byte;
    };
    scrivi(f.nome);
    // Missing series are written as empty texts, because the decoder expects SeriePerFormazione of
    // them in every slot.
    for (int i = 0; i < SeriePerFormazione; ++i) scrivi(std::size_t(i) < f.serie.size() ? f.serie[std::size_t(i)] : std::string());
    if (slot.size() > std::size_t(DimensioneRecordFormazione)) return std::nullopt;
    slot.resize(DimensioneRecordFormazione, '\0');
    return slot;
}

std::vector<FormazioneUtente> CaricaFileFormazioni(const std::string& percorso) {
    bool danneggiato = false;
    auto slot = LeggiFormazioni(percorso, &danneggiato);
    // A partial list must not go on to the editing functions: saving it would drop the tables
    // after the damage for good.
    if (danneggiato) throw ErroreFormazioni(ErroreFormazioni::Tipo::Danneggiato, MessaggioFormazioniDanneggiate);
    return slot;
}

std::string CodificaFormazioni(const std::vector<FormazioneUtente>& slot) {
    std::string dati;
    dati.reserve(slot.size() * DimensioneRecordFormazione);
    for (const FormazioneUtente& f : slot) {
        const auto s = CodificaFormazione(f);
        if (!s) throw ErroreFormazioni(ErroreFormazioni::Tipo::NonEntra, MessaggioErroreSalvataggio);
        dati += *s;
    }
    return dati;
}

void ScriviFileFormazioni(const std::string& percorso, const std::vector<FormazioneUtente>& slot, std::string* avviso) {
    // Encoded before the file is touched, so a table that does not fit throws and leaves the old
    // file as it was.
    const std::string dati = CodificaFormazioni(slot);
    ModificaEseguita fatto = SostituisciFile(percorso, dati);
    if (avviso) *avviso = std::move(fatto.avviso);
}

// Compares without regard to case, byte by byte after conversion, so accented letters match too:
// "Città" equals "CITTÀ".
bool StessoNome(std::string_view a, std::string_view b) {
    const std::string x = AWindows1252(a);
    const std::string y = AWindows1252(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Maiuscola(static_cast<unsigned char>(x[i])) != Maiuscola(static_cast<unsigned char>(y[i]))) return false;
    return true;
}

std::string TestoSerieFormazione(const std::vector<int>& numeri) {
    std::string t;
    // Every number has a blank before it: 5 and 12 give " 5 12". No numbers give an empty text,
    // which stands for a free place.
    for (int n : numeri) t += ' ' + std::to_string(n);
    return t;
}

// Drops the empty places, so an index in the result can differ from the place in `f.serie`;
// ConSerieTolta counts by this packed order.
std::vector<std::string> SerieDellaFormazione(const FormazioneUtente& f) {
    std::vector<std::string> v;
    for (const std::string& s : f.serie)
        if (!s.empty()) v.push_back(s);
    return v;
}

std::vector<FormazioneUtente> ConNuovaTabella(std::vector<FormazioneUtente> slot, const std::string& nome,
                                              const std::vector<std::string>& serie) {
    RifiutaNome(nome);
    for (const FormazioneUtente& f : slot)
        if (StessoNome(f.nome, nome)) throw ErroreFormazioni(ErroreFormazioni::Tipo::Avviso, MessaggioNomePresente);
    FormazioneUtente nuova;
    nuova.nome = nome;
    nuova.serie = serie;
    // Pads to the full number of places but does not cut: series in excess stay, so that
    // CodificaFormazione refuses them instead of losing them.
    nuova.serie.resize(std::max<std::size_t>(serie.size(), SeriePerFormazione));
    if (!CodificaFormazione(nuova)) throw ErroreFormazioni(ErroreFormazioni::Tipo::NonEntra, MessaggioErroreSalvataggio);
    const std::size_t posto = std::size_t(NumeroTabelle(slot));
    if (posto < slot.size()) slot[posto] = std::move(nuova);
    else slot.push_back(std::move(nuova));
    return slot;
}

std::vector<FormazioneUtente> ConNomeCambiato(std::vector<FormazioneUtente> slot, const std::string& vecchio,
                                              const std::string& nuovo) {
    if (nuovo.empty()) return slot;  // an empty name would end the tables there
    RifiutaNome(nuovo);
    // Slots with the old name are passed over, so a change of case alone, "ambi" to "Ambi", is
    // accepted.
    for (const FormazioneUtente& f : slot)
        if (f.nome != vecchio && !f.nome.empty() && StessoNome(f.nome, nuovo))
            throw ErroreFormazioni(ErroreFormazioni::Tipo::Avviso, MessaggioNomePresente);
    for (FormazioneUtente& f : slot)
        if (f.nome == vecchio) f.nome = nuovo;
    return slot;
}

std::vector<FormazioneUtente> ConSerieAggiunta(std::vector<FormazioneUtente> slot, const std::string& nome,
                                               const std::string& testo) {
    for (FormazioneUtente& f : slot) {
        if (f.nome != nome) continue;
        // Gives the slot all its places, so the loop can index them. With none free, the series
        // stay as they are.
        f.serie.resize(std::max<std::size_t>(f.serie.size(), SeriePerFormazione));
        for (std::size_t k = 0; k < std::size_t(SeriePerFormazione); ++k)
            if (f.serie[k].empty()) {
                f.serie[k] = testo;
                break;
            }
    }
    return slot;
}

std::vector<FormazioneUtente> ConSerieTolta(std::vector<FormazioneUtente> slot, const std::string& nome,
                                            std::size_t indice) {
    std::vector<std::string> restanti;
    for (const FormazioneUtente& f : slot)
        if (f.nome == nome)
            for (std::string& s : SerieDellaFormazione(f)) restanti.push_back(std::move(s));
    // Also catches a name that is not in the list, since `restanti` is then empty. Thrown before
    // any slot changes.
    if (indice >= restanti.size())
        throw ErroreFormazioni(ErroreFormazioni::Tipo::Avviso, "La serie selezionata non è più in archivio");
    restanti.erase(restanti.begin() + std::ptrdiff_t(indice));
    for (FormazioneUtente& f : slot) {
        if (f.nome != nome) continue;
        // Clearing all the places first closes the gap: taking index 1 from three series leaves
        // the first and third in places 0 and 1.
        f.serie.assign(SeriePerFormazione, std::string());
        // Every slot of the name takes the series left, as many as its places hold.
        for (std::size_t k = 0; k < restanti.size() && k < std::size_t(SeriePerFormazione); ++k) f.serie[k] = restanti[k];
    }
    return slot;
}

std::vector<FormazioneUtente> SenzaTabella(std::vector<FormazioneUtente> slot, const std::string& nome) {
    // The slot is removed, not blanked: an empty name in the middle would hide the tables after it
    // from NumeroTabelle.
    std::erase_if(slot, [&](const FormazioneUtente& f) { return f.nome == nome; });
    return slot;
}

RispostaNumero LeggiQuantiNumeri(std::string_view risposta) {
    const auto v = Intero(risposta);
    if (!v) return {std::nullopt, MessaggioValoreNumerico};
    // Intero accepts no sign, so only the upper limit needs a test; 0 passes and is returned as a
    // count.
    if (*v > NumeriPerSerieFormazione) return {std::nullopt, MessaggioMassimo20Numeri};
    return {int(*v), {}};
}

RispostaNumero LeggiNumeroSerie(std::string_view risposta, const std::vector<int>& giaInseriti) {
    const auto v = Intero(risposta);
    if (!v || *v < 1 || *v > 90) return {std::nullopt, MessaggioValoreValido};
    // Tested after the range, so a number outside 1..90 gets the message on validity, not the one
    // on repetition.
    if (std::find(giaInseriti.begin(), giaInseriti.end(), int(*v)) != giaInseriti.end())
        return {std::nullopt, MessaggioNumeroRipetuto};
    return {int(*v), {}};
}

}  // namespace qn
