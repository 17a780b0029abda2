#include "superenalotto/SpoglioSuper.h"

#include <string>
#include <string_view>

#include "common/Testo.h"

namespace qn {

namespace {

// The SuperEnalotto classes by (Jolly held, numbers drawn held, the Jolly included):
// the Jolly is discounted in every class but five numbers and the Jolly.
int ClasseSuper(int p, bool j) {
    if (!j) {
        switch (p) {
            case 2: return 0;  // DUE
            case 3: return 1;  // TRE
            case 4: return 2;  // QUATTRO
            case 5: return 3;  // CINQUE
            case 6: return 5;  // SEI
            default: return -1;
        }
    }
    switch (p) {
        case 3: return 0;
        case 4: return 1;
        case 5: return 2;
        case 6: return 4;  // CINQUE+1
        default: return -1;
    }
}

MembroSpoglio CreaSpoglioSuper() {
    MembroSpoglio m;
    m.numeriColonna = 6;
    m.massimoSortiti = 7;
    m.conJolly = true;
    m.contatori = {"DUE", "TRE", "QUATTRO", "CINQUE", "CINQUE+1", "SEI"};
    m.classe = ClasseSuper;
    m.testiLista = {"", "Punti 3 ", "Punti 4 ", "Punti 5 ", "Punti 5 + 1 ", "Punti 6 "};
    m.titoloArchivio = " colonne vincenti superenalotto";
    m.larghezzeArchivio = {600, 1000, 2500};
    m.pesoJolly = 8;
    // peso = s + 8 j with s <= 6: the low three bits are s.
    m.classiArchivio = {{"Punti 6", 0x07, 6, 700},
                        {"Pun. 5+1", 0xFF, 5 + 8, 800},
                        {"Punti 5", 0xFF, 5, 700},
                        {"Punti 4", 0x07, 4, 700},
                        {"Punti 3", 0x07, 3, 700}};
    return m;
}

std::string NumeroSenzaZeri(int n) { return std::to_string(n); }

// The two characters of `riga` from `da` (from 0) read as a number; what the line lacks
// reads as 0.
int NumeroAlPosto(std::string_view riga, std::size_t da) {
    if (da >= riga.size()) return 0;
    return static_cast<int>(ValoreNumerico(riga.substr(da, 2)));
}

// A drawn number as the check compares it: one outside 1..90 matches nothing.
uint8_t Confrontabile(int v) { return v >= 1 && v <= 90 ? static_cast<uint8_t>(v) : 0; }

}  // namespace

const MembroSpoglio& SpoglioSuper() {
    static const MembroSpoglio m = CreaSpoglioSuper();
    return m;
}

std::vector<int> UltimaColonnaSuper(const IstantaneaSuper& archivio) {
    for (int32_t i = archivio.quante(); i >= 1; --i) {
        if (!archivio.valida[static_cast<std::size_t>(i - 1)]) continue;
        const CampiSuper& c = archivio.estrazione(i);
        std::vector<int> r;
        for (uint8_t n : c.numeri)
            if (n) r.push_back(n);
        if (c.jolly) r.push_back(c.jolly);
        return r;
    }
    return {};
}

int32_t RigheNonVuote(const IstantaneaSuper& archivio) {
    int32_t n = 0;
    for (const std::string& r : archivio.righe)
        if (!r.empty()) ++n;
    return n;
}

std::vector<EstrazioneSpoglio> UltimeEstrazioniSuper(const IstantaneaSuper& archivio, int n) {
    std::vector<EstrazioneSpoglio> r;
    if (n <= 0) return r;
    const int32_t totali = RigheNonVuote(archivio);
    int32_t p = 0;
    for (int32_t i = 1; i <= archivio.quante(); ++i) {
        const std::string& riga = archivio.righe[static_cast<std::size_t>(i - 1)];
        if (riga.empty()) continue;
        ++p;
        if (p <= totali - n) continue;
        EstrazioneSpoglio e;
        e.numero = p;
        e.data = riga.substr(0, 10);
        // The numbers are read from their places whatever the rest of the line holds: a
        // short line (an old archive without the SuperStar, a draw without its Jolly)
        // still counts what it has, and only the missing numbers are 0.
        for (std::size_t k = 0; k < 6; ++k) {
            const int v = NumeroAlPosto(riga, 11 + 3 * k);
            e.numeri.push_back(Confrontabile(v));
            e.vincente += NumeroSenzaZeri(v) + "-";
        }
        const int jolly = NumeroAlPosto(riga, 29);
        e.jolly = Confrontabile(jolly);
        e.vincente += " J " + NumeroSenzaZeri(jolly);
        r.push_back(std::move(e));
    }
    return r;
}

}  // namespace qn
