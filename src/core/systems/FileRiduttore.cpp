#include "systems/FileRiduttore.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace qn {

int32_t SuggerimentoRiduttore(int numeri, int livello) {
    // Sizes 20 to 50: level 1, levels 2 and 3.
    static constexpr std::array<std::array<int32_t, 2>, 31> tabella = {{
        {3000, 3000},     {3700, 3700},     {5500, 5500},     {7900, 7900},     {11100, 11100},
        {15100, 19869},   {20200, 26234},   {26700, 34248},   {34700, 44040},   {44600, 56104},
        {56768, 70790},   {71571, 88668},   {89575, 110085},  {111044, 135454}, {136675, 165691},
        {167083, 201672}, {203269, 243629}, {245436, 292839}, {294896, 350113}, {352450, 416398},
        {416398, 416398}, {419142, 419142}, {421886, 421886}, {425316, 425316}, {429143, 429143},
        {433993, 433993}, {438091, 438091}, {442789, 442789}, {447487, 447487}, {453798, 453798},
        {460756, 460756},
    }};
    if (numeri < 20) return 0;
    if (numeri > 50) return 468377;
    return tabella[static_cast<size_t>(numeri - 20)][livello <= 1 ? 0 : 1];
}

namespace {

constexpr RecordRiduttore RecordFine = {200, 200, 0, 0, 0, 0};

bool Intestazione(const RecordRiduttore& r) { return r[0] > 100; }

RecordRiduttore RecordA(std::string_view file, int64_t numero) {
    RecordRiduttore r{};
    const auto da = static_cast<size_t>(numero - 1) * DimensioneRecordRiduttore;
    for (size_t i = 0; i < DimensioneRecordRiduttore; ++i) r[i] = static_cast<uint8_t>(file[da + i]);
    return r;
}

// The search over any record source: `leggi(numero, record)` is false past the end.
template <class Leggi>
PosizioneBloccoRiduttore Cerca(Leggi&& leggi, int numeri, int livello) {
    PosizioneBloccoRiduttore p;
    RecordRiduttore r{};
    int64_t numero = SuggerimentoRiduttore(numeri, livello);
    while (true) {
        if (!leggi(++numero, r)) return p;
        if (r[0] == numeri + 100 && r[1] == livello + 100) break;
    }
    p.intestazione = numero;
    p.conteggio = LeggiConteggioRiduttore(r);
    p.primo = numero + 1;
    while (leggi(++numero, r)) {
        if (Intestazione(r)) {
            p.chiuso = true;
            break;
        }
        ++p.colonne;
    }
    return p;
}

}  // namespace

std::array<uint8_t, 4> CodificaConteggioRiduttore(uint32_t conteggio) {
    if (conteggio > 99'999'999) throw std::out_of_range("troppe colonne per un blocco del riduttore");
    std::array<uint8_t, 4> b{};
    for (int i = 3; i >= 0; --i, conteggio /= 100) {
        const auto pezzo = static_cast<uint8_t>(conteggio % 100);
        b[static_cast<size_t>(i)] = pezzo < 10 ? static_cast<uint8_t>(100 + pezzo) : pezzo;
    }
    return b;
}

uint64_t LeggiConteggioRiduttore(const RecordRiduttore& r) {
    // Each byte becomes a piece of text; the count is the digits of the pieces.
    std::string testo;
    for (size_t i = 2; i < 6; ++i) {
        if (r[i] < 100) {
            testo += std::to_string(r[i]);
        } else if (r[i] == 100) {
            testo += "00";
        } else {
            testo += "0" + std::to_string(r[i] - 100);
        }
    }
    uint64_t v = 0;
    for (char c : testo) v = v * 10 + static_cast<uint64_t>(c - '0');
    return v;
}

std::string CostruisciRiduttore(std::vector<BloccoRiduttore> blocchi) {
    std::stable_sort(blocchi.begin(), blocchi.end(), [](const BloccoRiduttore& a, const BloccoRiduttore& b) {
        const auto sa = SuggerimentoRiduttore(a.numeri, a.livello), sb = SuggerimentoRiduttore(b.numeri, b.livello);
        if (sa != sb) return sa < sb;
        return std::pair(a.numeri, a.livello) < std::pair(b.numeri, b.livello);
    });
    std::string file;
    auto scrivi = [&](const RecordRiduttore& r) { file.append(reinterpret_cast<const char*>(r.data()), r.size()); };
    auto scritti = [&] { return static_cast<int64_t>(file.size() / DimensioneRecordRiduttore); };
    for (const auto& b : blocchi) {
        const int64_t suggerimento = SuggerimentoRiduttore(b.numeri, b.livello);
        if (scritti() + 1 <= suggerimento) {
            if (scritti() > 0) scrivi(RecordFine);
            while (scritti() < suggerimento) scrivi(RecordRiduttore{});
        }
        const auto conteggio = CodificaConteggioRiduttore(static_cast<uint32_t>(b.colonne.size()));
        scrivi({static_cast<uint8_t>(b.numeri + 100), static_cast<uint8_t>(b.livello + 100), conteggio[0], conteggio[1],
                conteggio[2], conteggio[3]});
        for (const auto& c : b.colonne) scrivi(c);
    }
    scrivi(RecordFine);
    return file;
}

PosizioneBloccoRiduttore CercaBloccoRiduttore(std::string_view file, int numeri, int livello) {
    const auto record = static_cast<int64_t>(file.size() / DimensioneRecordRiduttore);
    return Cerca(
        [&](int64_t numero, RecordRiduttore& r) {
            if (numero > record) return false;
            r = RecordA(file, numero);
            return true;
        },
        numeri, livello);
}

PosizioneBloccoRiduttore CercaBloccoRiduttoreSuDisco(const std::string& percorso, int numeri, int livello) {
    std::ifstream in(percorso, std::ios::binary);
    if (!in) return {};
    return Cerca(
        [&](int64_t numero, RecordRiduttore& r) {
            in.seekg(static_cast<std::streamoff>(numero - 1) * static_cast<std::streamoff>(DimensioneRecordRiduttore));
            return static_cast<bool>(in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size())));
        },
        numeri, livello);
}

IndiceRiduttore::IndiceRiduttore(std::string file) : file_(std::move(file)) {
    const int64_t n = record();
    for (int64_t i = 1; i <= n; ++i) {
        const auto* b = reinterpret_cast<const uint8_t*>(file_.data()) + (i - 1) * DimensioneRecordRiduttore;
        if (b[0] > 100) intestazioni_[{b[0] - 100, b[1] - 100}].push_back(i);
    }
}

RecordRiduttore IndiceRiduttore::Record(int64_t numero) const {
    if (numero < 1 || numero > record()) throw std::out_of_range("record fuori dal riduttore");
    return RecordA(file_, numero);
}

PosizioneBloccoRiduttore IndiceRiduttore::Blocco(int numeri, int livello) const {
    PosizioneBloccoRiduttore p;
    const auto it = intestazioni_.find({numeri, livello});
    if (it == intestazioni_.end()) return p;
    const int64_t suggerimento = SuggerimentoRiduttore(numeri, livello);
    const auto dopo = std::upper_bound(it->second.begin(), it->second.end(), suggerimento);
    if (dopo == it->second.end()) return p;
    p.intestazione = *dopo;
    p.conteggio = LeggiConteggioRiduttore(Record(p.intestazione));
    p.primo = p.intestazione + 1;
    for (int64_t i = p.primo; i <= record(); ++i) {
        if (static_cast<uint8_t>(file_[static_cast<size_t>(i - 1) * DimensioneRecordRiduttore]) > 100) {
            p.chiuso = true;
            break;
        }
        ++p.colonne;
    }
    return p;
}

std::vector<RecordRiduttore> IndiceRiduttore::Colonne(int numeri, int livello) const {
    const auto p = Blocco(numeri, livello);
    std::vector<RecordRiduttore> c;
    c.reserve(static_cast<size_t>(p.colonne));
    for (int64_t i = 0; i < p.colonne; ++i) c.push_back(Record(p.primo + i));
    return c;
}

}  // namespace qn
