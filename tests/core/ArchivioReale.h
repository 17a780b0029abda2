#pragma once
// The real Lotto archive (every draw since 1871), built once in memory from the text
// data, for the tests and the benchmarks.

#include <string>

#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

namespace qntest {

// Lotto.dat and Nazionale.dat as the program folder holds them.
inline const qn::FileArchivio& FileArchivioReale() {
    static const qn::FileArchivio f =
        qn::CostruisciFileArchivio(qn::ImportaLottoTesto(qn::LeggiTutto(std::string(QN_DATA_DIR) + "/lotto-storico.txt")));
    return f;
}

inline const qn::Istantanea& IstantaneaReale() {
    static const qn::Istantanea s = [] {
        const auto& f = FileArchivioReale();
        const auto n = static_cast<int32_t>(f.lotto.size() / qn::DimensioneRecordEstrazione);
        return qn::CostruisciIstantanea(f.lotto, 1, f.nazionale, n);
    }();
    return s;
}

}  // namespace qntest
