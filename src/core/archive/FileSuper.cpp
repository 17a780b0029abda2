/*
 * Reads, writes and checks the text archive of SuperEnalotto draws, one fixed-width line per draw.
 * LeggiRigaSuper judges only the layout and number range of a single line; VerificaTestoSuper
 * trims the end of the text, passes each line through it and adds the rules on calendar, date
 * order and repeated numbers. VerificaSuperScaricato further demands at least one draw.
 */
#include "archive/FileSuper.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "archive/ArchivioTesti.h"
#include "archive/Maschera90.h"
#include "common/Righe.h"

namespace qn {

// The caller must make sure that da + quante lies within s, as no bound is tested here. On failure
// v holds the digits read so far and must not be used.
bool CifreRiga(std::string_view s, std::size_t da, std::size_t quante, int& v) {
    v = 0;
    for (std::size_t i = da; i < da + quante; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    return true;
}

// Spaces beyond the fixed length are tolerated; any other extra character refuses the line. An
// impossible date such as 31/02/2024 passes here, since only its digits are read.
std::optional<CampiSuper> LeggiRigaSuper(std::string_view riga) {
    while (riga.size() > LunghezzaRigaSuper && riga.back() == ' ') riga.remove_suffix(1);
    if (riga.size() != LunghezzaRigaSuper || riga[2] != '/' || riga[5] != '/') return std::nullopt;
    int g = 0, m = 0, a = 0;
    if (!CifreRiga(riga, 0, 2, g) || !CifreRiga(riga, 3, 2, m) || !CifreRiga(riga, 6, 4, a)) return std::nullopt;
    CampiSuper c;
    c.data = {static_cast<int16_t>(g), static_cast<int16_t>(m), static_cast<int16_t>(a)};
    for (int k = 0; k < 8; ++k) {
        // The date fills offsets 0 to 9, then each number takes a blank and two digits: k = 0
        // starts at 11, k = 7 at 32.
        const std::size_t pos = 11 + 3 * static_cast<std::size_t>(k);
        int v = 0;
        if (riga[pos - 1] != ' ' || !CifreRiga(riga, pos, 2, v) || v > 90) return std::nullopt;
        if (k < 6) c.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(v);
        else if (k == 6) c.jolly = static_cast<uint8_t>(v);
        else c.superstar = static_cast<uint8_t>(v);
    }
    return c;
}

// Drops blank lines at the end but keeps the last draw's own line break: "x\n\n\n" becomes "x\n".
// Blank lines between draws stay, and a text of blanks alone gives an empty view.
std::string_view TestoEstrazioniSuper(std::string_view testo) {
    const auto ultimo = testo.find_last_not_of(" \t\r\n");
    if (ultimo == std::string_view::npos) return testo.substr(0, 0);
    const auto fine = testo.find('\n', ultimo);
    return fine == std::string_view::npos ? testo : testo.substr(0, fine + 1);
}

std::string ComponiRigaSuper(const CampiSuper& c) {
    char buf[64];
    // The remainders hold nonnegative values to their column width, so the fields land on the
    // offsets LeggiRigaSuper reads.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d %02d %02d %02d %02d %02d %02d %02d", c.data.Giorno % 100,
                  c.data.Mese % 100, c.data.Anno % 10000, c.numeri[0] % 100, c.numeri[1] % 100, c.numeri[2] % 100,
                  c.numeri[3] % 100, c.numeri[4] % 100, c.numeri[5] % 100, c.jolly % 100, c.superstar % 100);
    return buf;
}

EsitoVerificaSuper VerificaTestoSuper(std::string_view testo) {
    testo = TestoEstrazioniSuper(testo);
    EsitoVerificaSuper e;
    std::optional<Data> precedente;
    int32_t n = 0;
    PerOgniRiga(testo, [&](std::string_view testoRiga, std::size_t numero) {
        const std::string riga = "riga " + std::to_string(numero);
        // Set before the checks, so a refusal leaves the number of the line at fault.
        e.riga = static_cast<int32_t>(numero);
        const auto c = LeggiRigaSuper(testoRiga);
        if (!c) {
            e.motivo = riga + ": non è una riga dell'archivio SuperEnalotto";
            return false;
        }
        if (!DataReale(c->data)) {
            e.motivo = riga + ": data non valida";
            return false;
        }
        // Dates must strictly increase: an equal date is refused too.
        if (precedente && !(*precedente < c->data)) {
            e.motivo = riga + ": le date non sono in ordine";
            return false;
        }
        Maschera90 m;
        for (uint8_t x : c->numeri) {
            if (x < 1 || m.contiene(x)) {
                e.motivo = riga + ": i sei numeri non sono validi";
                return false;
            }
            m.aggiungi(x);
        }
        // The mask holds the six numbers by now, so the Jolly must differ from them all. The
        // superstar is not compared and may be 0 or repeat one.
        if (c->jolly < 1 || m.contiene(c->jolly)) {
            e.motivo = riga + ": Jolly non valido";
            return false;
        }
        precedente = c->data;
        ++n;
        return true;
    });
    e.estrazioni = n;
    // A text without draws is valid here, with a count of 0.
    e.valido = e.motivo.empty();
    if (e.valido) e.riga = 0;
    return e;
}

EsitoVerificaSuper VerificaSuperScaricato(std::string_view testo) {
    EsitoVerificaSuper e = VerificaTestoSuper(testo);
    if (e.valido && e.estrazioni == 0) {
        e.valido = false;
        e.motivo = "l'archivio scaricato è vuoto";
    }
    return e;
}

}  // namespace qn
