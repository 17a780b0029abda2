#include "archive/ImportaTesto.h"

#include <charconv>
#include <cstdio>

#include "archive/ArchivioTesti.h"  // DataReale
#include "archive/FileSuper.h"
#include "common/File.h"

namespace qn {
namespace {

std::vector<std::string_view> campi(std::string_view riga) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i <= riga.size()) {
        auto j = riga.find('\t', i);
        if (j == std::string_view::npos) j = riga.size();
        out.push_back(riga.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

bool intero(std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

bool leggiData(std::string_view s, Data& d) {
    int a, m, g;
    if (s.size() != 10 || s[4] != '/' || s[7] != '/') return false;
    if (!intero(s.substr(0, 4), a) || !intero(s.substr(5, 2), m) || !intero(s.substr(8, 2), g)) return false;
    if (m < 1 || m > 12 || g < 1 || g > 31) return false;
    d = {static_cast<int16_t>(g), static_cast<int16_t>(m), static_cast<int16_t>(a)};
    return true;
}

int ruotaDaCodice(std::string_view c) {
    static constexpr std::string_view codici[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE"};
    for (int w = 0; w < NumeroRuote; ++w)
        if (c == codici[w]) return w;
    if (c == "RO") return 7;
    if (c == "RN") return NumeroRuote;  // national
    return -1;
}

[[noreturn]] void errore(std::size_t riga, const std::string& cosa) {
    throw ErroreImportazione("riga " + std::to_string(riga) + ": " + cosa);
}

}  // namespace

std::vector<EstrazioneImportata> ImportaLottoTesto(std::string_view testo) {
    std::vector<EstrazioneImportata> out;
    const auto righe = DividiRighe(testo);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const auto& riga = righe[k];
        if (riga.empty()) continue;
        auto c = campi(riga);
        if (c.size() != 7) errore(k + 1, "servono 7 campi");
        Data d;
        if (!leggiData(c[0], d)) errore(k + 1, "data non valida");
        const int w = ruotaDaCodice(c[1]);
        if (w < 0) errore(k + 1, "ruota sconosciuta");
        std::array<int16_t, NumeriPerRuota> numeri{};
        for (int p = 0; p < NumeriPerRuota; ++p) {
            int v;
            if (!intero(c[2 + p], v) || v < 1 || v > 90) errore(k + 1, "numero non valido");
            numeri[p] = static_cast<int16_t>(v);
        }
        if (out.empty() || out.back().lotto.data() != d) {
            if (!out.empty() && !(out.back().lotto.data() < d)) errore(k + 1, "date non in ordine");
            EstrazioneImportata e;
            e.lotto.Giorno = d.Giorno;
            e.lotto.Mese = d.Mese;
            e.lotto.Anno = d.Anno;
            out.push_back(e);
        }
        auto& e = out.back();
        if (w == NumeroRuote) {
            if (e.nazionale) errore(k + 1, "ruota nazionale ripetuta");
            e.nazionale = numeri;
        } else {
            if (e.lotto.Numeri[w][0] != 0) errore(k + 1, "ruota ripetuta");
            e.lotto.Numeri[w] = numeri;
        }
    }
    return out;
}

FileArchivio CostruisciFileArchivio(const std::vector<EstrazioneImportata>& estrazioni) {
    FileArchivio f;
    f.lotto.reserve(estrazioni.size() * DimensioneRecordEstrazione);
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        const auto indice = static_cast<int32_t>(i + 1);
        const auto& e = estrazioni[i];
        if (e.nazionale && indice < PrimaEstrazioneNazionale)
            throw ErroreImportazione("ruota nazionale prima dell'estrazione 7440 (estrazione " +
                                     std::to_string(indice) + ")");
        auto b = Codifica(e.lotto);
        f.lotto.append(reinterpret_cast<const char*>(b.data()), b.size());
        if (indice >= PrimaEstrazioneNazionale) {
            RecordNazionale n;
            n.Giorno = e.lotto.Giorno;
            n.Mese = e.lotto.Mese;
            n.Anno = e.lotto.Anno;
            n.IndiceEstrazione = static_cast<int16_t>(indice);
            if (e.nazionale) n.Numeri = *e.nazionale;
            auto bn = Codifica(n);
            f.nazionale.append(reinterpret_cast<const char*>(bn.data()), bn.size());
        }
    }
    return f;
}

std::vector<EstrazioneSuper> ImportaSuperTesto(std::string_view testo) {
    std::vector<EstrazioneSuper> out;
    const auto righe = DividiRighe(testo);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        if (righe[k].empty()) continue;
        auto c = campi(righe[k]);
        if (c.size() != 9) errore(k + 1, "servono 9 campi");
        EstrazioneSuper e;
        if (!leggiData(c[0], e.data)) errore(k + 1, "data non valida");
        for (int i = 0; i < 6; ++i)
            if (!intero(c[1 + i], e.numeri[i]) || e.numeri[i] < 1 || e.numeri[i] > 90)
                errore(k + 1, "numero non valido");
        if (!intero(c[7], e.jolly) || e.jolly < 0 || e.jolly > 90) errore(k + 1, "jolly non valido");
        if (!intero(c[8], e.superstar) || e.superstar < 0 || e.superstar > 90)
            errore(k + 1, "superstar non valido");
        out.push_back(e);
    }
    return out;
}

std::string RigaSuper(const EstrazioneSuper& e) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d %02d %02d %02d %02d %02d %02d %02d", e.data.Giorno,
                  e.data.Mese, e.data.Anno, e.numeri[0], e.numeri[1], e.numeri[2], e.numeri[3], e.numeri[4],
                  e.numeri[5], e.jolly, e.superstar);
    return buf;
}

bool RigaSuperValida(std::string_view riga) {
    // The layout is read by the SuperEnalotto archive's own reader; an archive line also
    // needs a real date and six numbers from 01.
    const auto c = LeggiRigaSuper(riga);
    if (!c || !DataReale(c->data)) return false;
    for (uint8_t n : c->numeri)
        if (n < 1) return false;
    return true;
}

}  // namespace qn
