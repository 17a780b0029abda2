#pragma once
// An archive snapshot: the draws of a range read in one pass (one open, one read,
// one close) into plain arrays. Engines take a snapshot and a range as arguments and
// never touch a shared draw buffer or a shared current index.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Maschera90.h"
#include "archive/Record.h"

namespace qn {

struct Istantanea {
    int32_t primo = 1;    // index (1-based) of the first draw held
    int32_t ultimo = 0;   // index of the last draw held; ultimo < primo when empty
    int32_t totale = 0;   // number of draws of the whole archive when the snapshot was taken

    std::vector<RecordEstrazione> record;
    // maschere[k][0]: the numbers of all ten wheels together; [1..10]: wheel BA..VE.
    std::vector<std::array<Maschera90, NumeroRuote + 1>> maschere;
    // National wheel, draws >= 7440 only (zeros and an empty mask before).
    std::vector<std::array<int16_t, NumeriPerRuota>> nazionale;
    std::vector<Maschera90> mascheraNazionale;

    int32_t quante() const { return ultimo >= primo ? ultimo - primo + 1 : 0; }
    bool contiene(int32_t indice) const { return indice >= primo && indice <= ultimo; }

    // Accessors by 1-based draw index; the index must lie in [primo, ultimo].
    const RecordEstrazione& estrazione(int32_t indice) const { return record[indice - primo]; }
    Data data(int32_t indice) const { return record[indice - primo].data(); }
    // ruota: 1..10 (BA..VE), 0 for all wheels together.
    Maschera90 maschera(int32_t indice, int ruota) const { return maschere[indice - primo][ruota]; }
    bool ruotaEstratta(int32_t indice, int ruota) const {
        return !maschere[indice - primo][ruota].vuota();
    }
    const std::array<int16_t, NumeriPerRuota>& numeriNazionale(int32_t indice) const {
        return nazionale[indice - primo];
    }
};

// Builds a snapshot from the bytes of consecutive Lotto records starting at draw
// `primo`, and of the national records that belong to them (slot r = draw r + 7439).
Istantanea CostruisciIstantanea(std::string_view lotto, int32_t primo, std::string_view nazionale,
                                int32_t totale);

// Reads draws [primo, ultimo] of the archive at `percorsoLotto` (and their national
// records from `percorsoNazionale`, when not empty). The range is clamped to the
// archive; a missing archive gives an empty snapshot. ultimo <= 0 means "to the end".
Istantanea CaricaIstantanea(const std::string& percorsoLotto, const std::string& percorsoNazionale = {},
                            int32_t primo = 1, int32_t ultimo = 0);

}  // namespace qn
