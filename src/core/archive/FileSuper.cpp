#include "archive/FileSuper.h"

#include <cstdio>

namespace qn {

bool CifreRiga(std::string_view s, std::size_t da, std::size_t quante, int& v) {
    v = 0;
    for (std::size_t i = da; i < da + quante; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    return true;
}

std::optional<CampiSuper> LeggiRigaSuper(std::string_view riga) {
    while (riga.size() > LunghezzaRigaSuper && riga.back() == ' ') riga.remove_suffix(1);
    if (riga.size() != LunghezzaRigaSuper || riga[2] != '/' || riga[5] != '/') return std::nullopt;
    int g = 0, m = 0, a = 0;
    if (!CifreRiga(riga, 0, 2, g) || !CifreRiga(riga, 3, 2, m) || !CifreRiga(riga, 6, 4, a)) return std::nullopt;
    CampiSuper c;
    c.data = {static_cast<int16_t>(g), static_cast<int16_t>(m), static_cast<int16_t>(a)};
    for (int k = 0; k < 8; ++k) {
        const std::size_t pos = 11 + 3 * static_cast<std::size_t>(k);
        int v = 0;
        if (riga[pos - 1] != ' ' || !CifreRiga(riga, pos, 2, v) || v > 90) return std::nullopt;
        if (k < 6) c.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(v);
        else if (k == 6) c.jolly = static_cast<uint8_t>(v);
        else c.superstar = static_cast<uint8_t>(v);
    }
    return c;
}

std::string ComponiRigaSuper(const CampiSuper& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d %02d %02d %02d %02d %02d %02d %02d", c.data.Giorno % 100,
                  c.data.Mese % 100, c.data.Anno % 10000, c.numeri[0] % 100, c.numeri[1] % 100, c.numeri[2] % 100,
                  c.numeri[3] % 100, c.numeri[4] % 100, c.numeri[5] % 100, c.jolly % 100, c.superstar % 100);
    return buf;
}

}  // namespace qn
