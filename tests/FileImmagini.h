#pragma once
// Picture files written byte by byte for the tests. PCX: a header, scan lines run-length
// encoded as a paint program writes them, and the 256-colour palette at the end. BMP: a
// large 24-bit picture, written sparse.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qntest {

struct IntestazionePcx {
    int versione = 5;
    int codifica = 1;
    int bitPerPixel = 8;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int piani = 1;
    int bytePerRiga = 0;
    int tipoTavolozza = 1;
    std::array<std::uint8_t, 48> tavolozza16{};
};

inline std::string Intestazione(const IntestazionePcx& t) {
    std::string h(128, '\0');
    auto parola = [&](std::size_t i, int v) {
        h[i] = static_cast<char>(v & 0xFF);
        h[i + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    h[0] = 0x0A;
    h[1] = static_cast<char>(t.versione);
    h[2] = static_cast<char>(t.codifica);
    h[3] = static_cast<char>(t.bitPerPixel);
    parola(4, t.xMin);
    parola(6, t.yMin);
    parola(8, t.xMax);
    parola(10, t.yMax);
    parola(12, 72);
    parola(14, 72);
    for (std::size_t i = 0; i < 48; ++i) h[16 + i] = static_cast<char>(t.tavolozza16[i]);
    h[65] = static_cast<char>(t.piani);
    parola(66, t.bytePerRiga);
    parola(68, t.tipoTavolozza);
    return h;
}

// Run-length encoding of `byte`: runs of up to 63 equal bytes as a pair, a single byte
// below 0xC0 as itself.
inline std::string Rle(const std::vector<std::uint8_t>& byte) {
    std::string out;
    for (std::size_t i = 0; i < byte.size();) {
        std::size_t n = 1;
        while (i + n < byte.size() && n < 63 && byte[i + n] == byte[i]) ++n;
        if (n == 1 && byte[i] < 0xC0) {
            out += static_cast<char>(byte[i]);
        } else {
            out += static_cast<char>(0xC0 | n);
            out += static_cast<char>(byte[i]);
        }
        i += n;
    }
    return out;
}

// The palette that closes a 256-colour file: 0x0C and 256 colours.
inline std::string Tavolozza256(const std::array<std::uint8_t, 768>& colori) {
    std::string t(1, '\x0C');
    for (std::uint8_t c : colori) t += static_cast<char>(c);
    return t;
}

// A 24-bit picture (three planes) of one colour, `larghezza` x `altezza`, with an odd
// number of bytes a line when the width is odd.
inline std::string PcxTintaUnita(int larghezza, int altezza, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    IntestazionePcx t;
    t.xMax = larghezza - 1;
    t.yMax = altezza - 1;
    t.piani = 3;
    t.bytePerRiga = larghezza;
    std::string file = Intestazione(t);
    for (int y = 0; y < altezza; ++y) {
        std::vector<std::uint8_t> linea;
        for (std::uint8_t c : {r, g, b}) linea.insert(linea.end(), static_cast<std::size_t>(larghezza), c);
        file += Rle(linea);
    }
    return file;
}

// A BMP file whose header claims a 24-bit picture of `larghezza` x `altezza` pixels, and
// which holds 4 KB of pixels.
inline std::string BmpDichiarato(std::uint32_t larghezza, std::uint32_t altezza) {
    std::string bmp = "BM";
    for (std::uint32_t v : {0u, 0u, 54u, 40u, larghezza, altezza})
        for (int k = 0; k < 4; ++k) bmp += static_cast<char>((v >> (8 * k)) & 0xFF);
    bmp += std::string("\x01\x00\x18\x00", 4);
    return bmp + std::string(24 + 4096, '\0');
}

// A 24-bit BMP picture of `larghezza` x `altezza` pixels at `percorso`: black, with the rows
// from `altezza` / 3 to 2 `altezza` / 3 in the colour r, g, b. The black rows are left as
// holes in the file, so a picture of many megabytes is written in a moment. Returns the
// size of the file.
inline std::uintmax_t BmpConFascia(const std::string& percorso, int larghezza, int altezza, std::uint8_t r,
                                   std::uint8_t g, std::uint8_t b) {
    const std::uint32_t riga = (static_cast<std::uint32_t>(larghezza) * 3 + 3) / 4 * 4;
    const std::uint32_t pixel = riga * static_cast<std::uint32_t>(altezza);
    std::string h(54, '\0');
    auto scrivi32 = [&](std::size_t i, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) h[i + std::size_t(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    h[0] = 'B';
    h[1] = 'M';
    scrivi32(2, 54 + pixel);
    scrivi32(10, 54);
    scrivi32(14, 40);
    scrivi32(18, static_cast<std::uint32_t>(larghezza));
    scrivi32(22, static_cast<std::uint32_t>(altezza));
    h[26] = 1;
    h[28] = 24;
    scrivi32(34, pixel);
    {
        std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
        f.write(h.data(), static_cast<std::streamsize>(h.size()));
    }
    std::filesystem::resize_file(percorso, 54 + std::uintmax_t(pixel));
    std::string colorata(riga, '\0');
    for (int x = 0; x < larghezza; ++x) {
        colorata[std::size_t(3 * x)] = static_cast<char>(b);
        colorata[std::size_t(3 * x + 1)] = static_cast<char>(g);
        colorata[std::size_t(3 * x + 2)] = static_cast<char>(r);
    }
    std::fstream f(percorso, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(std::streamoff(54) + std::streamoff(riga) * (altezza / 3));
    for (int y = altezza / 3; y < 2 * altezza / 3; ++y) f.write(colorata.data(), static_cast<std::streamsize>(riga));
    f.close();
    return std::filesystem::file_size(percorso);
}

}  // namespace qntest
