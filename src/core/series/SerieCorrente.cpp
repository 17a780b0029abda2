#include "series/SerieCorrente.h"


namespace qn {

NumeriSerie caricaSerie(std::string_view testo) {
    NumeriSerie numeri{};
    int k = 0;
    int valore = 0;
    bool separato = true;
    for (char c : testo) {
        if (c == 'S' || c == 'R') break;
        if (c >= '0' && c <= '9') {
            if (separato) valore = 0;
            separato = false;
            const int nuovo = valore * 10 + (c - '0');
            // A value that no longer fits a byte is not stored: the entry keeps the
            // longest leading part that fits, and later digits can't change it.
            if (nuovo <= 255 && valore >= 0) {
                valore = nuovo;
                if (k < MassimoNumeriSerie) numeri[k] = static_cast<uint8_t>(valore);
            } else {
                valore = -1;
            }
        } else {
            if (!separato) ++k;
            separato = true;
        }
    }
    return numeri;
}

}  // namespace qn
