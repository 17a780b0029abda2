/*
 * Turns a file's bytes into document text and back. LeggiDocumento lets Utf8Valido choose the
 * encoding, converts to UTF-8, notes the first line end it meets and reduces the others to "\n";
 * ScriviDocumento reverses those steps. Nothing is remembered between calls, so the caller has to
 * hand back the encoding and the line end it received.
 */
#include "services/DocumentiTesto.h"

#include "common/Testo.h"

namespace qn {

bool Utf8Valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they are refused here; the
        // overlong test further down therefore needs only the cases n = 2 and n = 3.
        if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        if ((n == 2 && c < 0x800) || (n == 3 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

DocumentoTesto LeggiDocumento(std::string_view byte) {
    DocumentoTesto d;
    if (Utf8Valido(byte)) {
        d.codifica = CodificaTesto::Utf8;
        d.testo.assign(byte);
    } else {
        d.codifica = CodificaTesto::Windows1252;
        d.testo = DaWindows1252(byte);
    }
    // The first line end of the file is the document's; every line end becomes "\n".
    for (std::size_t i = 0; i < d.testo.size(); ++i) {
        if (d.testo[i] == '\r') {
            d.fineRiga = i + 1 < d.testo.size() && d.testo[i + 1] == '\n' ? "\r\n" : "\r";
            break;
        }
        if (d.testo[i] == '\n') {
            d.fineRiga = "\n";
            break;
        }
    }
    // Runs after the search above, because once the line ends are "\n" the original kind can no
    // longer be told.
    std::string t;
    t.reserve(d.testo.size());
    for (std::size_t i = 0; i < d.testo.size(); ++i) {
        if (d.testo[i] == '\r') {
            t += '\n';
            if (i + 1 < d.testo.size() && d.testo[i + 1] == '\n') ++i;
        } else {
            t += d.testo[i];
        }
    }
    d.testo = std::move(t);
    return d;
}

std::string ScriviDocumento(std::string_view testo, CodificaTesto& codifica, std::string_view fineRiga) {
    std::string t;
    t.reserve(testo.size() + testo.size() / 16 + 2);
    for (char c : testo) {
        if (c == '\n') t += fineRiga;
        else t += c;
    }
    // Looks at `testo`, not `t`: with "\r" as the line end, `t` would never end in "\n" and each
    // save would add a line.
    if (!testo.empty() && testo.back() != '\n') t += fineRiga;
    if (codifica == CodificaTesto::Windows1252) {
        std::string b = AWindows1252(t);
        // Only when every character comes back: otherwise the text stays UTF-8.
        if (DaWindows1252(b) == t) return b;
        // Changes the caller's variable, so the next save goes straight to UTF-8.
        codifica = CodificaTesto::Utf8;
    }
    return t;
}

std::string DidascaliaNuovoTesto(int slot) { return "SenzaNome:" + std::to_string(slot); }

bool TestoSenzaNome(std::string_view didascalia) { return didascalia.substr(0, 9) == "SenzaNome"; }

std::string DomandaTestoCambiato(std::string_view didascalia) {
    return "Il testo in [" + std::string(didascalia) + "] è cambiato.\n\rVuoi salvare i cambiamenti?";
}

}  // namespace qn
