#include "common/Slot.h"

namespace qn {

int OccupaPrimoLibero(std::vector<StatoFinestra>& stati) {
    for (std::size_t i = 0; i < stati.size(); ++i) {
        if (stati[i].Libera) {
            stati[i].Libera = false;
            stati[i].Modificata = false;
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

}  // namespace qn
