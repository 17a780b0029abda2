// PCX pictures: every kind the reader takes, written byte by byte (padding bytes at the end
// of odd lines, runs that go on into the next plane or line, bytes above 0xBF written as
// runs of one), and the files it refuses, none of them read past its end.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "FileImmagini.h"
#include "common/ImmaginePcx.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::Intestazione;
using qntest::IntestazionePcx;

namespace {

constexpr std::size_t Senzalimite = std::size_t(1) << 40;

std::string Byte(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// 0xRRGGBB of each pixel, row after row.
std::vector<std::uint32_t> Colori(const ImmagineRGB& img) {
    std::vector<std::uint32_t> c;
    for (std::size_t i = 0; i + 2 < img.pixel.size(); i += 3)
        c.push_back(std::uint32_t(img.pixel[i]) << 16 | std::uint32_t(img.pixel[i + 1]) << 8 | img.pixel[i + 2]);
    return c;
}

// The reader given exactly the file's bytes, in a block of their own: a read past the end
// is caught by the address checker.
EsitoPcx Leggi(const std::string& file, std::size_t limite = Senzalimite) {
    auto copia = std::make_unique<char[]>(file.size() + 1);
    std::copy(file.begin(), file.end(), copia.get());
    return LeggiPcx(std::string_view(copia.get(), file.size()), limite);
}

// A header palette whose colours tell their index apart: colour i is (16 i, 255 - 16 i, i).
std::array<std::uint8_t, 48> TavolozzaProva() {
    std::array<std::uint8_t, 48> t{};
    for (int i = 0; i < 16; ++i) {
        t[std::size_t(3 * i)] = std::uint8_t(16 * i);
        t[std::size_t(3 * i + 1)] = std::uint8_t(255 - 16 * i);
        t[std::size_t(3 * i + 2)] = std::uint8_t(i);
    }
    return t;
}
std::uint32_t Voce16(int i) { return std::uint32_t(16 * i) << 16 | std::uint32_t(255 - 16 * i) << 8 | std::uint32_t(i); }

std::array<std::uint8_t, 768> Tavolozza256Prova() {
    std::array<std::uint8_t, 768> t{};
    for (int i = 0; i < 256; ++i) {
        t[std::size_t(3 * i)] = std::uint8_t(i);
        t[std::size_t(3 * i + 1)] = std::uint8_t(255 - i);
        t[std::size_t(3 * i + 2)] = std::uint8_t(i / 2);
    }
    return t;
}
std::uint32_t Voce256(int i) { return std::uint32_t(i) << 16 | std::uint32_t(255 - i) << 8 | std::uint32_t(i / 2); }

IntestazionePcx Tipo(int bit, int piani, int larghezza, int altezza, int bytePerRiga) {
    IntestazionePcx t;
    t.bitPerPixel = bit;
    t.piani = piani;
    t.xMax = larghezza - 1;
    t.yMax = altezza - 1;
    t.bytePerRiga = bytePerRiga;
    t.tavolozza16 = TavolozzaProva();
    return t;
}

// A 256-colour picture, 2 x 2, three bytes a line (one of padding): the first line a run of
// colour 5 and the padding 0x99, the second colour 0xC8 (above 0xBF: a run of one), colour 7
// and padding 0xC8.
std::string File256() {
    return Intestazione(Tipo(8, 1, 2, 2, 3)) + Byte({0xC2, 0x05, 0x99, 0xC1, 0xC8, 0x07, 0xC1, 0xC8}) +
           qntest::Tavolozza256(Tavolozza256Prova());
}

// A 24-bit picture, 2 x 2, three bytes a plane (one of padding); the run C4 10 fills the red
// plane and the first green byte, the run C6 40 the blue plane and the red plane of the
// next line.
std::string File24() {
    return Intestazione(Tipo(8, 3, 2, 2, 3)) +
           Byte({0xC4, 0x10, 0x20, 0x30, 0xC6, 0x40, 0xC1, 0xFF, 0xC2, 0x00, 0x80, 0x81, 0x00});
}

TEST(ImmaginePcx, OgniTipoLettoByteDopoByte) {
    IntestazionePcx ega3 = Tipo(1, 4, 3, 1, 1);
    ega3.versione = 3;  // no palette in the file: the EGA colours
    IntestazionePcx grigia = Tipo(8, 1, 2, 1, 2);
    grigia.tipoTavolozza = 2;
    grigia.xMin = 10, grigia.xMax = 11, grigia.yMin = 5, grigia.yMax = 5;
    constexpr std::uint32_t B = 0x000000, W = 0xFFFFFF;
    // Four planes of one bit for the colours 5, 10 and 15 (bit k of a colour in plane k); the
    // bits past the width are set in the first plane and ignored.
    const std::string pianiEga = Byte({0xBF, 0x60, 0xA0, 0x60});

    struct Caso {
        const char* nome;
        std::string file;
        int larghezza, altezza;
        std::vector<std::uint32_t> pixel;
    } casi[] = {
        {"1 bit, bianco e nero, 10 pixel su 3 byte",
         Intestazione(Tipo(1, 1, 10, 2, 3)) + Byte({0xB0, 0x40, 0xC1, 0xFF, 0xC3, 0xFF}),
         10, 2, {W, B, W, W, B, B, B, B, B, W, W, W, W, W, W, W, W, W, W, W}},
        {"1 bit, 4 piani EGA", Intestazione(Tipo(1, 4, 3, 1, 1)) + pianiEga, 3, 1, {Voce16(5), Voce16(10), Voce16(15)}},
        {"1 bit, 4 piani EGA senza tavolozza", Intestazione(ega3) + pianiEga, 3, 1, {0xAA00AA, 0x55FF55, 0xFFFFFF}},
        {"4 bit, 1 piano, 3 pixel su 3 byte", Intestazione(Tipo(4, 1, 3, 1, 3)) + Byte({0x1F, 0x20, 0x00}), 3, 1,
         {Voce16(1), Voce16(15), Voce16(2)}},
        {"8 bit con la tavolozza in fondo", File256(), 2, 2, {Voce256(5), Voce256(5), Voce256(0xC8), Voce256(7)}},
        {"8 bit, grigi senza tavolozza", Intestazione(grigia) + Byte({0x00, 0x80}), 2, 1, {0x000000, 0x808080}},
        {"24 bit in 3 piani", File24(), 2, 2, {0x101040, 0x102040, 0x40FF80, 0x400081}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoPcx e = Leggi(c.file);
        ASSERT_TRUE(e.valido()) << e.errore;
        EXPECT_EQ(e.immagine.larghezza, c.larghezza);
        EXPECT_EQ(e.immagine.altezza, c.altezza);
        EXPECT_EQ(Colori(e.immagine), c.pixel);
    }
}

// Larger pictures encoded as one stream (runs across lines and planes), against the pixels
// they were made from.
TEST(ImmaginePcx, ImmaginiGrandiComeCodificate) {
    std::mt19937 caso(7);
    // Mostly runs, with single bytes of every value between them.
    auto byte = [&](std::size_t n) {
        std::vector<std::uint8_t> b;
        while (b.size() < n) {
            const std::uint8_t v = std::uint8_t(caso());
            const std::size_t lunga = caso() % 3 == 0 ? 1 : caso() % 150;
            for (std::size_t i = 0; i < lunga && b.size() < n; ++i) b.push_back(v);
        }
        return b;
    };
    {
        const int w = 37, h = 23, bpr = 38;
        const std::vector<std::uint8_t> linee = byte(std::size_t(3 * bpr * h));
        const EsitoPcx e = Leggi(Intestazione(Tipo(8, 3, w, h, bpr)) + qntest::Rle(linee));
        ASSERT_TRUE(e.valido()) << e.errore;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int p = 0; p < 3; ++p)
                    ASSERT_EQ(e.immagine.pixel[std::size_t(3 * (y * w + x) + p)], linee[std::size_t((3 * y + p) * bpr + x)])
                        << x << "," << y;
    }
    {
        const int w = 53, h = 17, bpr = 54;
        const std::vector<std::uint8_t> linee = byte(std::size_t(bpr * h));
        const EsitoPcx e = Leggi(Intestazione(Tipo(8, 1, w, h, bpr)) + qntest::Rle(linee) +
                                 qntest::Tavolozza256(Tavolozza256Prova()));
        ASSERT_TRUE(e.valido()) << e.errore;
        const std::vector<std::uint32_t> c = Colori(e.immagine);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(c[std::size_t(y * w + x)], Voce256(linee[std::size_t(y * bpr + x)])) << x << "," << y;
    }
}

TEST(ImmaginePcx, FileDanneggiatiRifiutati) {
    auto conByte = [](std::string f, std::size_t i, int v) {
        f[i] = static_cast<char>(v);
        return f;
    };
    const std::string f256 = File256();
    struct Caso {
        const char* nome;
        std::string file;
        const char* motivo;
    } casi[] = {
        {"non PCX (BMP)", "BM" + f256.substr(2), "intestazione PCX non valida"},
        {"versione sconosciuta", conByte(f256, 1, 1), "intestazione PCX non valida"},
        {"senza codifica", conByte(f256, 2, 0), "intestazione PCX non valida"},
        {"solo intestazione a metà", f256.substr(0, 100), "intestazione PCX non valida"},
        {"2 bit", Intestazione(Tipo(2, 1, 4, 1, 2)) + Byte({0x00, 0x00}), "tipo di immagine PCX non gestito (2 bit per pixel, piani: 1)"},
        {"8 bit in 2 piani", Intestazione(Tipo(8, 2, 2, 1, 2)) + Byte({0xC4, 0x00}), "tipo di immagine PCX non gestito"},
        {"xMax prima di xMin", conByte(conByte(f256, 4, 3), 8, 2), "dimensioni PCX non valide"},
        {"yMax prima di yMin", conByte(conByte(f256, 6, 3), 10, 2), "dimensioni PCX non valide"},
        {"righe più corte della larghezza", Intestazione(Tipo(8, 1, 3, 1, 2)) + Byte({0xC2, 0x00}),
         "righe PCX più corte dell'immagine"},
        {"8 bit senza tavolozza", f256.substr(0, f256.size() - 769), "tavolozza PCX mancante"},
        {"tavolozza senza 0x0C", conByte(f256, f256.size() - 769, 0x0B), "tavolozza PCX mancante"},
        {"ultima riga mancante, tavolozza presente",
         Intestazione(Tipo(8, 1, 2, 2, 3)) + Byte({0xC2, 0x05, 0x99, 0xC1, 0xC8, 0x07}) +
             qntest::Tavolozza256(Tavolozza256Prova()),
         "file PCX troncato"},
        {"intestazione di 20000 x 20000 su pochi byte", Intestazione(Tipo(8, 3, 20000, 20000, 20000)) + Byte({0xFF, 0x01}),
         "file PCX troncato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoPcx e = Leggi(c.file);
        EXPECT_FALSE(e.valido());
        EXPECT_NE(e.errore.find(c.motivo), std::string::npos) << e.errore;
        EXPECT_TRUE(e.immagine.pixel.empty());
    }

    // Every file cut short is refused, whatever byte it ends on.
    for (const std::string& intero : {f256, File24()}) {
        ASSERT_TRUE(Leggi(intero).valido());
        for (std::size_t n = 0; n < intero.size(); ++n) EXPECT_FALSE(Leggi(intero.substr(0, n)).valido()) << n;
    }
}

// A picture larger than the limit is refused by its header, before its pixels are made: the
// limit counts the red, green, blue bytes of the whole picture.
TEST(ImmaginePcx, LimiteDiMemoriaDallIntestazione) {
    const std::string f24 = File24();  // 2 x 2: 12 bytes
    EXPECT_TRUE(Leggi(f24, 12).valido());
    const EsitoPcx oltre = Leggi(f24, 11);
    EXPECT_EQ(oltre.errore, "immagine PCX troppo grande (2 x 2)");

    // A header of 65535 x 65535, whatever follows it.
    const std::string enorme = Intestazione(Tipo(8, 3, 65535, 65535, 65535));
    const EsitoPcx e = Leggi(enorme + std::string(64, '\xFF'), std::size_t(256) << 20);
    EXPECT_EQ(e.errore, "immagine PCX troppo grande (65535 x 65535)");
}

TEST(ImmaginePcx, RiconosciutoDaiPrimiTreByte) {
    EXPECT_TRUE(SembraPcx(File256()));
    EXPECT_TRUE(SembraPcx(File24().substr(0, 3)));
    EXPECT_FALSE(SembraPcx(std::string("BM\x36\x00", 4)));
    EXPECT_FALSE(SembraPcx(std::string("\xFF\xD8\xFF\xE0", 4)));
    EXPECT_FALSE(SembraPcx(std::string("\x0A\x05", 2)));
    EXPECT_FALSE(SembraPcx(std::string("\x0A\x01\x01", 3)));
}

}  // namespace

}  // namespace QN_FILE_PROVA
