#include "archive/Record.h"

namespace qn {
namespace {
inline void scrivi16(unsigned char* p, int16_t v) {
    auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<unsigned char>(u & 0xFF);
    p[1] = static_cast<unsigned char>(u >> 8);
}
inline int16_t leggi16(const unsigned char* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
}  // namespace

BytesEstrazione Codifica(const RecordEstrazione& r) {
    BytesEstrazione b{};
    scrivi16(&b[0], r.Giorno);
    scrivi16(&b[2], r.Mese);
    scrivi16(&b[4], r.Anno);
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) scrivi16(&b[6 + 10 * w + 2 * p], r.Numeri[w][p]);
    return b;
}

BytesNazionale Codifica(const RecordNazionale& r) {
    BytesNazionale b{};
    scrivi16(&b[0], r.Giorno);
    scrivi16(&b[2], r.Mese);
    scrivi16(&b[4], r.Anno);
    scrivi16(&b[6], r.IndiceEstrazione);
    for (int p = 0; p < NumeriPerRuota; ++p) scrivi16(&b[8 + 2 * p], r.Numeri[p]);
    return b;
}

RecordEstrazione DecodificaEstrazione(const unsigned char* p) {
    RecordEstrazione r;
    r.Giorno = leggi16(p);
    r.Mese = leggi16(p + 2);
    r.Anno = leggi16(p + 4);
    for (int w = 0; w < NumeroRuote; ++w)
        for (int k = 0; k < NumeriPerRuota; ++k) r.Numeri[w][k] = leggi16(p + 6 + 10 * w + 2 * k);
    return r;
}

RecordNazionale DecodificaNazionale(const unsigned char* p) {
    RecordNazionale r;
    r.Giorno = leggi16(p);
    r.Mese = leggi16(p + 2);
    r.Anno = leggi16(p + 4);
    r.IndiceEstrazione = leggi16(p + 6);
    for (int k = 0; k < NumeriPerRuota; ++k) r.Numeri[k] = leggi16(p + 8 + 2 * k);
    return r;
}

const TabellaNomiRuote& NomiRuoteStandard() {
    static const TabellaNomiRuote nomi{"Tutte", "BA", "CA", "FI", "GE", "MI",
                                       "NA",    "PA", "RO", "TO", "VE"};
    return nomi;
}

const std::array<std::string, NumeroRuote + 2>& NomiRuoteEstesi() {
    static const std::array<std::string, NumeroRuote + 2> nomi = {
        "",       "Bari",    "Cagliari", "Firenze", "Genova",  "Milano",
        "Napoli", "Palermo", "Roma",     "Torino",  "Venezia", "Tutte"};
    return nomi;
}

}  // namespace qn
