#include "archive/Istantanea.h"

#include <algorithm>

#include "common/File.h"

namespace qn {

Istantanea CostruisciIstantanea(std::string_view lotto, int32_t primo, std::string_view nazionale,
                                int32_t totale) {
    Istantanea s;
    s.primo = primo;
    s.totale = totale;
    const auto n = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione);
    s.ultimo = primo + n - 1;
    s.record.resize(n);
    s.maschere.resize(n);
    s.nazionale.assign(n, {});
    s.mascheraNazionale.assign(n, {});
    const auto* p = reinterpret_cast<const unsigned char*>(lotto.data());
    for (int32_t k = 0; k < n; ++k) {
        auto& r = s.record[k] = DecodificaEstrazione(p + std::size_t(k) * DimensioneRecordEstrazione);
        auto& m = s.maschere[k];
        for (int w = 0; w < NumeroRuote; ++w) {
            for (int q = 0; q < NumeriPerRuota; ++q) m[w + 1].aggiungi(r.Numeri[w][q]);
            m[0] |= m[w + 1];
        }
    }
    // National records: slot r holds draw r + 7439.
    const auto* pn = reinterpret_cast<const unsigned char*>(nazionale.data());
    const int32_t primaNaz = std::max(primo, PrimaEstrazioneNazionale);
    const auto nn = static_cast<int32_t>(nazionale.size() / DimensioneRecordNazionale);
    for (int32_t k = 0; k < nn; ++k) {
        const int32_t indice = primaNaz + k;
        if (indice > s.ultimo) break;
        auto rn = DecodificaNazionale(pn + std::size_t(k) * DimensioneRecordNazionale);
        auto& dest = s.nazionale[indice - primo];
        dest = rn.Numeri;
        for (auto v : rn.Numeri) s.mascheraNazionale[indice - primo].aggiungi(v);
    }
    return s;
}

Istantanea CaricaIstantanea(const std::string& percorsoLotto, const std::string& percorsoNazionale,
                            int32_t primo, int32_t ultimo) {
    const auto dim = DimensioneFile(percorsoLotto).value_or(0);
    const auto totale = static_cast<int32_t>(dim / DimensioneRecordEstrazione);
    primo = std::max(primo, 1);
    if (ultimo <= 0 || ultimo > totale) ultimo = totale;
    if (ultimo < primo) {
        Istantanea vuota;
        vuota.primo = primo;
        vuota.ultimo = primo - 1;
        vuota.totale = totale;
        return vuota;
    }
    const auto n = static_cast<std::size_t>(ultimo - primo + 1);
    std::string lotto = LeggiBlocco(percorsoLotto, std::uintmax_t(primo - 1) * DimensioneRecordEstrazione,
                                    n * DimensioneRecordEstrazione);
    std::string naz;
    if (!percorsoNazionale.empty() && ultimo >= PrimaEstrazioneNazionale) {
        const int32_t da = std::max(primo, PrimaEstrazioneNazionale);
        naz = LeggiBlocco(percorsoNazionale, std::uintmax_t(da - PrimaEstrazioneNazionale) * DimensioneRecordNazionale,
                          std::size_t(ultimo - da + 1) * DimensioneRecordNazionale);
    }
    return CostruisciIstantanea(lotto, primo, naz, totale);
}

}  // namespace qn
