#pragma once
// The real SuperEnalotto archive as the program folder holds it (Archivio/Super.txt),
// built once from the public text data, for the tests and the benchmarks.

#include <string>

#include "PercorsiProva.h"
#include "archive/ImportaTesto.h"
#include "common/File.h"
#include "superenalotto/IstantaneaSuper.h"

namespace qntest {

inline const std::string& TestoSuperReale() {
    static const std::string t = [] {
        std::string out;
        for (const auto& e : qn::ImportaSuperTesto(qn::LeggiTutto(std::string(PercorsoDati()) + "/superenalotto-storico.txt")))
            out += qn::RigaSuper(e) + "\r\n";
        return out;
    }();
    return t;
}

inline const qn::IstantaneaSuper& IstantaneaSuperReale() {
    static const qn::IstantaneaSuper s = qn::CostruisciIstantaneaSuper(TestoSuperReale());
    return s;
}

}  // namespace qntest
