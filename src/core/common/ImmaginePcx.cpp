#include "common/ImmaginePcx.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qn {

namespace {

constexpr std::uint8_t Produttore = 0x0A;
constexpr std::uint8_t CodificaRle = 1;
constexpr std::uint8_t MarcaTavolozza = 0x0C;
constexpr std::size_t LunghezzaTavolozza = 1 + 256 * 3;
// A run-length pair gives at most 63 bytes.
constexpr std::uint64_t MassimoRipetizione = 63;

struct Intestazione {
    std::uint8_t versione = 0;
    int bitPerPixel = 0;
    int larghezza = 0;
    int altezza = 0;
    int piani = 0;
    int bytePerRiga = 0;
    int tipoTavolozza = 0;  // 2: grey levels
    const unsigned char* tavolozza16 = nullptr;
};

std::uint8_t Byte(std::string_view d, std::size_t i) { return static_cast<std::uint8_t>(d[i]); }
int Parola(std::string_view d, std::size_t i) { return Byte(d, i) | (Byte(d, i + 1) << 8); }

bool VersioneNota(std::uint8_t v) { return v == 0 || v == 2 || v == 3 || v == 4 || v == 5; }

// The sixteen colours of an EGA screen, for the pictures that carry no palette (version 3).
constexpr std::array<std::uint8_t, 48> TavolozzaEga = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0x00, 0xAA, 0xAA, 0xAA, 0x00, 0x00, 0xAA,
    0x00, 0xAA, 0xAA, 0x55, 0x00, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0x55, 0xFF, 0x55, 0xFF,
    0x55, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0x55, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF};

EsitoPcx Rifiuto(std::string motivo) {
    EsitoPcx e;
    e.errore = std::move(motivo);
    return e;
}

// Decodes the run-length bytes of the scan lines one line at a time; a run may go on into
// the next plane or line.
class Decodifica {
public:
    Decodifica(std::string_view dati, std::size_t inizio, std::size_t fine) : d_(dati), pos_(inizio), fine_(fine) {}

    // Fills `riga` with the next bytes of the picture; false when the data end first.
    bool Riga(std::vector<std::uint8_t>& riga) {
        std::size_t pieni = 0;
        while (pieni < riga.size()) {
            if (ripetizioni_ == 0) {
                if (pos_ >= fine_) return false;
                const std::uint8_t b = Byte(d_, pos_++);
                if ((b & 0xC0) == 0xC0) {
                    if (pos_ >= fine_) return false;
                    ripetizioni_ = b & 0x3F;
                    valore_ = Byte(d_, pos_++);
                    continue;
                }
                riga[pieni++] = b;
                continue;
            }
            const std::size_t n = std::min<std::size_t>(ripetizioni_, riga.size() - pieni);
            std::fill_n(riga.begin() + static_cast<std::ptrdiff_t>(pieni), n, valore_);
            pieni += n;
            ripetizioni_ -= n;
        }
        return true;
    }

private:
    std::string_view d_;
    std::size_t pos_;
    std::size_t fine_;
    std::size_t ripetizioni_ = 0;
    std::uint8_t valore_ = 0;
};

}  // namespace

bool SembraPcx(std::string_view inizio) {
    return inizio.size() >= 3 && Byte(inizio, 0) == Produttore && VersioneNota(Byte(inizio, 1)) &&
           Byte(inizio, 2) == CodificaRle;
}

EsitoPcx LeggiPcx(std::string_view dati, std::size_t limiteByte) {
    if (dati.size() < LunghezzaIntestazionePcx || !SembraPcx(dati)) return Rifiuto("intestazione PCX non valida");
    Intestazione t;
    t.versione = Byte(dati, 1);
    t.bitPerPixel = Byte(dati, 3);
    const int xMin = Parola(dati, 4), yMin = Parola(dati, 6), xMax = Parola(dati, 8), yMax = Parola(dati, 10);
    if (xMax < xMin || yMax < yMin) return Rifiuto("dimensioni PCX non valide");
    t.larghezza = xMax - xMin + 1;
    t.altezza = yMax - yMin + 1;
    t.tavolozza16 = reinterpret_cast<const unsigned char*>(dati.data()) + 16;
    t.piani = Byte(dati, 65);
    t.bytePerRiga = Parola(dati, 66);
    t.tipoTavolozza = Parola(dati, 68);

    const bool bianconero = t.bitPerPixel == 1 && t.piani == 1;
    const bool ega = t.bitPerPixel == 1 && t.piani >= 2 && t.piani <= 4;
    const bool sedici = t.bitPerPixel == 4 && t.piani == 1;
    const bool indicizzata = t.bitPerPixel == 8 && t.piani == 1;
    const bool rgb = t.bitPerPixel == 8 && (t.piani == 3 || t.piani == 4);
    if (!bianconero && !ega && !sedici && !indicizzata && !rgb)
        return Rifiuto("tipo di immagine PCX non gestito (" + std::to_string(t.bitPerPixel) + " bit per pixel, piani: " +
                       std::to_string(t.piani) + ")");
    if (static_cast<std::uint64_t>(t.bytePerRiga) * 8 < static_cast<std::uint64_t>(t.larghezza) * t.bitPerPixel)
        return Rifiuto("righe PCX più corte dell'immagine");

    const std::uint64_t byteImmagine = 3ull * static_cast<std::uint64_t>(t.larghezza) * t.altezza;
    if (byteImmagine > limiteByte)
        return Rifiuto("immagine PCX troppo grande (" + std::to_string(t.larghezza) + " x " + std::to_string(t.altezza) +
                       ")");

    // The 256-colour palette closes the file; the scan lines end before it.
    std::size_t fineDati = dati.size();
    std::array<std::uint8_t, 768> tavolozza{};
    if (indicizzata) {
        const bool conTavolozza = dati.size() >= LunghezzaIntestazionePcx + LunghezzaTavolozza &&
                                  Byte(dati, dati.size() - LunghezzaTavolozza) == MarcaTavolozza;
        if (conTavolozza) {
            fineDati = dati.size() - LunghezzaTavolozza;
            for (std::size_t i = 0; i < tavolozza.size(); ++i) tavolozza[i] = Byte(dati, fineDati + 1 + i);
        } else if (t.tipoTavolozza == 2) {
            for (std::size_t i = 0; i < 256; ++i) tavolozza[3 * i] = tavolozza[3 * i + 1] = tavolozza[3 * i + 2] =
                static_cast<std::uint8_t>(i);
        } else {
            return Rifiuto("tavolozza PCX mancante");
        }
    } else if (ega || sedici) {
        const unsigned char* sorgente = t.versione == 3 ? TavolozzaEga.data() : t.tavolozza16;
        std::copy(sorgente, sorgente + 48, tavolozza.begin());
    }

    // A file too short for its scan lines, even if all of them were the longest runs, is cut
    // short: refused before its picture is allocated.
    const std::uint64_t bytePerLinea = static_cast<std::uint64_t>(t.piani) * t.bytePerRiga;
    const std::uint64_t byteLinee = bytePerLinea * t.altezza;
    const std::uint64_t resto = byteLinee % MassimoRipetizione;
    const std::uint64_t minimoCodificato = byteLinee / MassimoRipetizione * 2 + std::min<std::uint64_t>(resto, 2);
    if (fineDati - LunghezzaIntestazionePcx < minimoCodificato) return Rifiuto("file PCX troncato");

    EsitoPcx esito;
    ImmagineRGB& img = esito.immagine;
    img.larghezza = t.larghezza;
    img.altezza = t.altezza;
    img.pixel.assign(static_cast<std::size_t>(byteImmagine), 0);

    Decodifica codifica(dati, LunghezzaIntestazionePcx, fineDati);
    std::vector<std::uint8_t> linea(static_cast<std::size_t>(bytePerLinea));
    const std::size_t bpr = static_cast<std::size_t>(t.bytePerRiga);
    for (int y = 0; y < t.altezza; ++y) {
        if (!codifica.Riga(linea)) return Rifiuto("file PCX troncato");
        std::uint8_t* out = img.pixel.data() + 3ull * static_cast<std::size_t>(y) * static_cast<std::size_t>(t.larghezza);
        for (int x = 0; x < t.larghezza; ++x, out += 3) {
            const std::size_t ux = static_cast<std::size_t>(x);
            if (rgb) {
                out[0] = linea[ux];
                out[1] = linea[bpr + ux];
                out[2] = linea[2 * bpr + ux];
                continue;
            }
            std::size_t indice = 0;
            if (indicizzata) {
                indice = linea[ux];
            } else if (sedici) {
                const std::uint8_t b = linea[ux / 2];
                indice = ux % 2 == 0 ? b >> 4 : b & 0x0F;
            } else {
                const int bit = 7 - static_cast<int>(ux % 8);
                for (int p = 0; p < t.piani; ++p)
                    indice |= static_cast<std::size_t>((linea[static_cast<std::size_t>(p) * bpr + ux / 8] >> bit) & 1) << p;
            }
            if (bianconero) {
                out[0] = out[1] = out[2] = indice ? 255 : 0;
            } else {
                out[0] = tavolozza[3 * indice];
                out[1] = tavolozza[3 * indice + 1];
                out[2] = tavolozza[3 * indice + 2];
            }
        }
    }
    return esito;
}

}  // namespace qn
