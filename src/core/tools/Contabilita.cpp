/*
 * Keeps an account of stakes and winnings in a file of equal slots, one entry in each.
 * ControllaVoce turns typed fields into a record only if that record can be encoded, and
 * AccodaContabilita writes it into a slot. Reading walks the slots up to the first without an
 * entry and gives numbered entries, from which CalcolaBilancio makes rows and totals. Text is
 * UTF-8 in memory and Windows-1252 in the file. Adding and deleting both edit the whole file's
 * bytes in memory and then replace the file.
 */
#include "tools/Contabilita.h"

#include <algorithm>
#include <charconv>

#include "common/File.h"
#include "common/Testo.h"
#include "settings/Impostazioni.h"
#include "tools/Sorte.h"

namespace qn {

namespace {

// The low byte goes first whatever the machine's own order; Leggi16 puts the bytes back together
// the same way.
void Scrivi16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

bool Leggi16(std::string_view b, std::size_t& o, uint16_t& v) {
    // The offset moves only when both bytes are present, so a failed read leaves o and v
    // untouched.
    if (o + 2 > b.size()) return false;
    v = static_cast<uint16_t>(static_cast<unsigned char>(b[o]) | (static_cast<unsigned char>(b[o + 1]) << 8));
    o += 2;
    return true;
}

bool LeggiTesto(std::string_view b, std::size_t& o, std::string& t) {
    uint16_t l = 0;
    if (!Leggi16(b, o, l) || o + l > b.size()) return false;
    t = DaWindows1252(b.substr(o, l));
    o += l;
    return true;
}

void ScriviTesto(std::string& s, const std::string& utf8) {
    // Converted before measuring, because the stored length counts code page bytes: "è" takes one
    // there but two in UTF-8.
    const std::string b = AWindows1252(utf8);
    Scrivi16(s, static_cast<uint16_t>(b.size()));
    s += b;
}

void ScriviImporto(std::string& s, const ImportoContabilita& i) {
    // The leading 16-bit value tells LeggiImporto what follows: 8 a text with its length, 2 a
    // 16-bit integer.
    if (i.testo) {
        Scrivi16(s, 8);
        ScriviTesto(s, i.t);
    } else {
        Scrivi16(s, 2);
        Scrivi16(s, static_cast<uint16_t>(i.intero));
    }
}

bool LeggiImporto(std::string_view b, std::size_t& o, ImportoContabilita& i) {
    uint16_t tag = 0;
    if (!Leggi16(b, o, tag)) return false;
    if (tag == 8) {
        i.testo = true;
        return LeggiTesto(b, o, i.t);
    }
    if (tag == 2) {
        uint16_t v = 0;
        if (!Leggi16(b, o, v)) return false;
        i.testo = false;
        // The cast brings the sign back: -5 is written as 0xFFFB and read again as -5.
        i.intero = static_cast<int16_t>(v);
        return true;
    }
    // Any other tag makes the record unreadable, since the length of what follows would be
    // unknown.
    return false;
}

// Whether the code page holds every character of the text.
bool InCodifica(std::string_view utf8) { return DaWindows1252(AWindows1252(utf8)) == utf8; }

// The first `n` characters of a UTF-8 text, blank-padded to `n`.
std::string Taglia(std::string_view utf8, std::size_t n) {
    std::string s;
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < utf8.size() && caratteri < n;) {
        // The lead byte tells how many bytes the character takes, so the cut falls between
        // characters and not inside one.
        std::size_t l = 1;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0) l = 4;
        else if (c >= 0xE0) l = 3;
        else if (c >= 0xC0) l = 2;
        s.append(utf8.substr(i, l));
        i += l;
        ++caratteri;
    }
    s.append(n - caratteri, ' ');
    return s;
}

bool SoloCifre(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Day and month typed into the entry: digits (all their fields take), the day's value 1 to
// 31 in every month, the month's 1 to 12. The year is kept as typed, even empty.
bool DataAmmessa(std::string_view giorno, std::string_view mese) {
    // The digit test must come first: ValoreData stops at the first other character and would take
    // "12a" as 12.
    if (!SoloCifre(giorno) || !SoloCifre(mese)) return false;
    const int g = ValoreData(giorno), m = ValoreData(mese);
    return g >= 1 && g <= 31 && m >= 1 && m <= 12;
}

std::string DueCifre(std::string_view t) {
    std::string s(t);
    if (ValoreData(t) < 10 && s.size() < 2) s.insert(0, "0");
    return s;
}

}  // namespace

std::optional<std::string> CodificaContabilita(const RecordContabilita& r) {
    std::string s;
    ScriviTesto(s, r.Giorno);
    ScriviTesto(s, r.Mese);
    ScriviTesto(s, r.Anno);
    ScriviImporto(s, r.Giocata);
    ScriviImporto(s, r.Vincita);
    std::string nota = AWindows1252(r.Note);
    // The note has a fixed length and no length prefix, so it is padded or cut to size. This is
    // done after the conversion, when one character is one byte.
    nota.resize(LunghezzaNota, ' ');
    s += nota;
    // Tested before the zero filling below, because that resize would otherwise cut a record that
    // is too long without notice.
    if (s.size() > DimensioneSlotContabilita) return std::nullopt;
    s.resize(DimensioneSlotContabilita, '\0');
    return s;
}

std::optional<RecordContabilita> DecodificaContabilita(std::string_view b) {
    if (b.size() < DimensioneSlotContabilita) return std::nullopt;
    b = b.substr(0, DimensioneSlotContabilita);
    RecordContabilita r;
    std::size_t o = 0;
    // The fields have no names or fixed places, so they must be read in exactly the order
    // CodificaContabilita writes them. The first failure ends the chain and rejects the record.
    if (!LeggiTesto(b, o, r.Giorno) || !LeggiTesto(b, o, r.Mese) || !LeggiTesto(b, o, r.Anno) ||
        !LeggiImporto(b, o, r.Giocata) || !LeggiImporto(b, o, r.Vincita) || o + LunghezzaNota > b.size())
        return std::nullopt;
    r.Note = DaWindows1252(b.substr(o, LunghezzaNota));
    return r;
}

std::vector<VoceContabilita> LeggiContabilita(std::string_view byte) {
    std::vector<VoceContabilita> v;
    // Bytes after the last whole slot are ignored.
    for (std::size_t o = 0; o + DimensioneSlotContabilita <= byte.size(); o += DimensioneSlotContabilita) {
        const std::optional<RecordContabilita> r = DecodificaContabilita(byte.substr(o, DimensioneSlotContabilita));
        // Ends the list rather than skipping the slot. The entries therefore fill slots 1, 2, 3
        // and so on without gaps, and the size of the list is also its last slot number;
        // EliminaContabilita relies on this.
        if (!r || r->Giorno.empty()) break;
        v.push_back({static_cast<int>(o / DimensioneSlotContabilita) + 1, *r});
    }
    return v;
}

std::vector<VoceContabilita> CaricaContabilita(const std::string& percorso) {
    return LeggiContabilita(LeggiTutto(percorso));
}

int ValoreData(std::string_view t) {
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        // With v below 100000000 the next step stays under 1000000000, which fits an int; further
        // digits are ignored. Text that does not start with a digit gives 0.
        if (v < 100000000) v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<double> ValoreImportoTesto(std::string_view t) {
    // An empty amount counts as zero, while a negative or unreadable one gives no value, which
    // makes ControllaVoce refuse the entry.
    if (t.empty()) return 0.0;
    const std::optional<double> v = ConvertiNumero(t);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

double ValoreImporto(const ImportoContabilita& i) {
    if (!i.testo) return i.intero;
    // A stored text that cannot be read as an amount adds 0 to the totals instead of stopping the
    // balance.
    return ValoreImportoTesto(i.t).value_or(0.0);
}

std::string TestoImporto(const ImportoContabilita& i) { return i.testo ? i.t : std::to_string(i.intero); }

std::optional<RecordContabilita> ControllaVoce(std::string_view giorno, std::string_view mese, std::string_view anno,
                                               std::string_view giocata, std::string_view vincita,
                                               std::string_view note) {
    if (!DataAmmessa(giorno, mese)) return std::nullopt;
    RecordContabilita r;
    r.Giorno = DueCifre(giorno);
    r.Mese = DueCifre(mese);
    r.Anno = std::string(anno);
    auto importo = [](std::string_view t, ImportoContabilita& i) {
        const std::optional<double> v = ValoreImportoTesto(t);
        if (!v) return false;
        // Reset first, so an empty or zero amount keeps the default value and only other amounts
        // are stored as text.
        i = {};
        if (*v != 0) {
            // Kept as typed, with the comma the account has always written.
            i.testo = true;
            i.t = std::string(t);
            while (!i.t.empty() && (i.t.front() == ' ' || i.t.front() == '\t')) i.t.erase(0, 1);
            while (!i.t.empty() && (i.t.back() == ' ' || i.t.back() == '\t')) i.t.pop_back();
            for (char& c : i.t)
                if (c == '.') c = ',';
        }
        return true;
    };
    if (!importo(giocata, r.Giocata) || !importo(vincita, r.Vincita)) return std::nullopt;
    // Cut before the code page test, so a character beyond the note's length cannot cause a
    // refusal.
    r.Note = Taglia(note, LunghezzaNota);
    for (std::string_view t : {std::string_view(r.Giorno), std::string_view(r.Mese), std::string_view(r.Anno),
                               std::string_view(r.Giocata.t), std::string_view(r.Vincita.t), std::string_view(r.Note)})
        if (!InCodifica(t)) return std::nullopt;
    // A trial encoding: long fields may pass the tests above and still not fit in one slot
    // together.
    if (!CodificaContabilita(r)) return std::nullopt;
    return r;
}

void AccodaContabilita(const std::string& percorso, std::size_t dopo, const RecordContabilita& r, std::string* avviso) {
    // Encoded before the file is read, so a record that does not fit leaves the file as it was.
    const std::optional<std::string> slot = CodificaContabilita(r);
    if (!slot) throw ErroreFile("La giocata non entra nel suo spazio");
    std::string byte = LeggiTutto(percorso);
    // `dopo` is the number of slots to leave in front: 3 writes slot 4. Whatever that slot held is
    // overwritten, and slots after it stay.
    const std::size_t o = dopo * DimensioneSlotContabilita;
    // A shorter file grows with zero bytes up to the end of the new slot.
    if (byte.size() < o + DimensioneSlotContabilita) byte.resize(o + DimensioneSlotContabilita, '\0');
    byte.replace(o, DimensioneSlotContabilita, *slot);
    ModificaEseguita fatto = SostituisciFile(percorso, byte);
    if (avviso) *avviso = std::move(fatto.avviso);
}

void EliminaContabilita(const std::string& percorso, int slot, std::string* avviso) {
    std::string byte = LeggiTutto(percorso);
    // The offset is worked out before the slot is checked, so max keeps a slot of 0 or less from
    // wrapping to a huge unsigned value.
    const std::size_t o = static_cast<std::size_t>(std::max(slot, 1) - 1) * DimensioneSlotContabilita;
    // Only an entry of the list: not a slot after its end, nor the bytes after the last slot.
    if (slot < 1 || static_cast<std::size_t>(slot) > LeggiContabilita(byte).size())
        throw ErroreFile("Nel file " + percorso + " non c'è la giocata N° " + std::to_string(slot));
    // The later slots move down by one, so slot numbers from a list loaded earlier no longer match
    // and the list must be loaded again.
    byte.erase(o, DimensioneSlotContabilita);
    ModificaEseguita fatto = SostituisciFile(percorso, byte);
    if (avviso) *avviso = std::move(fatto.avviso);
}

std::vector<std::string> AnniContabilita(const std::vector<VoceContabilita>& voci) {
    std::vector<std::string> anni;
    // Starting with 0 also keeps out entries whose year is empty or does not begin with a digit.
    // Years are compared by value, so "9" and "09" give one item, spelled as first met.
    std::vector<int> valori{0};  // "Tutti"
    for (const VoceContabilita& v : voci) {
        const int a = ValoreData(v.r.Anno);
        bool trovato = false;
        for (int x : valori) trovato = trovato || x == a;
        if (!trovato) {
            valori.push_back(a);
            anni.push_back(v.r.Anno);
        }
    }
    return anni;
}

BilancioContabilita CalcolaBilancio(const std::vector<VoceContabilita>& voci, std::string_view anno, int mese) {
    BilancioContabilita b;
    const int valoreAnno = ValoreData(anno);
    for (const VoceContabilita& v : voci) {
        // A month below 1 lets every month through, and an empty year does the same for years.
        // Both compare values, so "05" matches month 5.
        if (mese >= 1 && ValoreData(v.r.Mese) != mese) continue;
        if (!anno.empty() && ValoreData(v.r.Anno) != valoreAnno) continue;
        b.giocate += ValoreImporto(v.r.Giocata);
        b.vincite += ValoreImporto(v.r.Vincita);
        RigaContabilita r;
        // The slot is the place in the file, and numero only counts the rows shown: entries from
        // slots 2 and 5 appear as 1 and 2. A deletion needs the slot.
        r.slot = v.slot;
        r.numero = std::to_string(b.righe.size() + 1);
        r.data = v.r.Giorno + "/" + v.r.Mese + "/" + v.r.Anno;
        r.giocata = TestoImporto(v.r.Giocata);
        r.vincita = TestoImporto(v.r.Vincita);
        r.nota = v.r.Note;
        b.righe.push_back(std::move(r));
    }
    const double saldo = b.vincite - b.giocate;
    // A balance of exactly zero is not negative.
    b.negativo = saldo < 0;
    b.testoGiocate = "€  " + Importo(b.giocate);
    b.testoVincite = "€  " + Importo(b.vincite);
    b.testoBilancio = "€  " + Importo(saldo);
    return b;
}

}  // namespace qn
