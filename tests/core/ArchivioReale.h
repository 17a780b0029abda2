#pragma once
// The real Lotto archive (every draw since 1871), built once in memory from the text
// data, for the tests and the benchmarks; and a reader of single national records.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "PercorsiProva.h"
#include "archive/ImportaTesto.h"
#include "archive/ArchivioTesti.h"
#include "archive/Istantanea.h"
#include "archive/Record.h"
#include "common/File.h"

namespace qntest {

// Lotto.dat and Nazionale.dat as the program folder holds them.
inline const qn::FileArchivio& FileArchivioReale() {
    static const qn::FileArchivio f =
        qn::CostruisciFileArchivio(qn::ImportaLottoTesto(qn::LeggiTutto(std::string(PercorsoDati()) + "/lotto-storico.txt")));
    return f;
}

// Record `slot` (from 1) of a national archive file, to check what the program wrote.
inline qn::RecordNazionale LeggiRecordNazionale(const std::string& percorso, int32_t slot) {
    const std::string b = slot < 1 ? std::string()
                                   : qn::LeggiBlocco(percorso, std::uintmax_t(slot - 1) * qn::DimensioneRecordNazionale,
                                                     qn::DimensioneRecordNazionale);
    if (b.size() != qn::DimensioneRecordNazionale)
        throw std::out_of_range("record nazionale " + std::to_string(slot) + " assente in " + percorso);
    return qn::DecodificaNazionale(reinterpret_cast<const unsigned char*>(b.data()));
}

inline const qn::Istantanea& IstantaneaReale() {
    static const qn::Istantanea s = [] {
        const auto& f = FileArchivioReale();
        const auto n = static_cast<int32_t>(f.lotto.size() / qn::DimensioneRecordEstrazione);
        return qn::CostruisciIstantanea(f.lotto, 1, f.nazionale, n);
    }();
    return s;
}

// The number of draws in data/ and the date of the last one, read from the data
// themselves: a draw added to the data moves every test with it.
inline int32_t EstrazioniReali() {
    return static_cast<int32_t>(FileArchivioReale().lotto.size() / qn::DimensioneRecordEstrazione);
}
inline qn::Data UltimaDataReale() {
    const std::string& lotto = FileArchivioReale().lotto;
    return qn::DecodificaEstrazione(reinterpret_cast<const unsigned char*>(lotto.data()) + lotto.size() -
                                    qn::DimensioneRecordEstrazione)
        .data();
}
// The SuperEnalotto draws in data/, oldest first.
inline const std::vector<qn::EstrazioneSuper>& SuperReale() {
    static const auto v =
        qn::ImportaSuperTesto(qn::LeggiTutto(std::string(PercorsoDati()) + "/superenalotto-storico.txt"));
    return v;
}

inline qn::Data GiornoDopo(qn::Data d) {
    if (d.Giorno < qn::GiorniDelMese(d.Mese, d.Anno)) return {int16_t(d.Giorno + 1), d.Mese, d.Anno};
    if (d.Mese < 12) return {1, int16_t(d.Mese + 1), d.Anno};
    return {1, 1, int16_t(d.Anno + 1)};
}
// The day `giorni` days after the last draw: a date free for a new draw.
inline qn::Data DopoUltimaReale(int giorni = 1) {
    qn::Data d = UltimaDataReale();
    for (int i = 0; i < giorni; ++i) d = GiornoDopo(d);
    return d;
}

}  // namespace qntest
