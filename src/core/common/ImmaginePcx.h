#pragma once
// Reading PCX pictures (a background of the main window can be one).
//
// A PCX file is a 128-byte header, the picture's scan lines run-length encoded, and for
// 256-colour pictures a palette at the end of the file (the byte 0x0C, then 256 colours of
// three bytes). Each scan line holds its planes one after the other, each plane
// BytesPerLine bytes (padding past the picture's width included). The kinds read here:
//  - 1 bit, 1 plane: black and white;
//  - 1 bit, 2 to 4 planes: 4 to 16 colours from the header's palette (EGA), a pixel's
//    colour number taking bit k from plane k;
//  - 4 bits, 1 plane: 16 colours from the header's palette, two pixels a byte;
//  - 8 bits, 1 plane: 256 colours from the palette at the end of the file (grey levels
//    where the header says the picture is grey and the file has no palette);
//  - 8 bits, 3 or 4 planes: red, green and blue planes (a fourth plane is ignored).
// Anything else, a header that does not add up, or a file that ends before the picture
// does is refused; nothing past the end of the given bytes is ever read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr std::size_t LunghezzaIntestazionePcx = 128;

// A picture as red, green, blue bytes, pixel after pixel, row after row from the top.
struct ImmagineRGB {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint8_t> pixel;  // 3 * larghezza * altezza bytes
};

struct EsitoPcx {
    ImmagineRGB immagine;
    std::string errore;  // empty when the picture was read
    bool valido() const { return errore.empty(); }
};

// True when `inizio` (the first bytes of a file) starts with a PCX header: the maker byte
// 0x0A, a known version and run-length encoding.
bool SembraPcx(std::string_view inizio);

// Reads the PCX picture held in `dati` (the whole file). A picture whose red, green, blue
// bytes would be more than `limiteByte` is refused from its header, before anything is
// allocated for it.
EsitoPcx LeggiPcx(std::string_view dati, std::size_t limiteByte);

}  // namespace qn
