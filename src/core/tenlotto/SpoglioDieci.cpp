/*
 * Describes the 10eLotto to the shared checks and hands them its draws. The member record is built
 * once and then shared read-only, while the two draw functions read the view passed in and give
 * back copies of its numbers. Both leave out draws that are not complete.
 */
#include "tenlotto/SpoglioDieci.h"

#include <algorithm>

namespace qn {

namespace {

// 10eLotto: a column of ten numbers against twenty drawn ones.
int ClasseDieci(int p, bool) {
    // The result is an index into the seven entries of contatori and testiLista: 0 hits give 0, 5
    // give 1, 10 give 6, and 1 to 4 give -1.
    if (p == 0) return 0;
    return p >= 5 && p <= 10 ? p - 4 : -1;
}

MembroSpoglio CreaSpoglioDieci() {
    MembroSpoglio m;
    m.numeriColonna = 10;
    m.massimoSortiti = 20;
    m.conJolly = false;
    m.contatori = {"ZERO", "CINQUE", "SEI", "SETTE", "OTTO", "NOVE", "DIECI"};
    m.classe = ClasseDieci;
    m.testiLista = {"Punti 0 ", "Punti 5 ", "Punti 6 ", "Punti 7 ", "Punti 8 ", "Punti 9 ", "Punti 10 "};
    m.colonnePerSchedina = 1;
    m.casuali = 20;
    m.finestraArchivio = "SpoglioArchivio10elotto";
    m.titoloArchivio = " colonne vincenti 10eLotto";
    m.larghezzeArchivio = {600, 850, 5000};
    m.pesoJolly = 0;
    // peso = the drawn numbers held; above ten (the system's numbers as a whole) no class.
    m.classiArchivio = {{"Punti 10", 0xFF, 10, 700}, {"Punti 9", 0xFF, 9, 700}, {"Punti 8", 0xFF, 8, 700},
                        {"Punti 7", 0xFF, 7, 700},   {"Punti 6", 0xFF, 6, 700}, {"Punti 5", 0xFF, 5, 700},
                        {"Punti 0", 0xFF, 0, 700}};
    return m;
}

}  // namespace

const MembroSpoglio& SpoglioDieci() {
    static const MembroSpoglio m = CreaSpoglioDieci();
    return m;
}

std::vector<int> ColonnaDaArchivioDieci(const Archivio10eLotto& archivio, int32_t indice) {
    // The range test comes first, so completa and estrazione are asked only about an index the
    // view holds.
    if (!archivio.contiene(indice) || !archivio.completa(indice)) return {};
    const auto& e = archivio.estrazione(indice);
    return std::vector<int>(e.numeri.begin(), e.numeri.end());
}

std::string DataSpoglio(const Data& d) {
    return std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno);
}

std::vector<EstrazioneSpoglio> UltimeEstrazioniDieci(const Archivio10eLotto& archivio, const Istantanea& date, int n) {
    std::vector<EstrazioneSpoglio> r;
    if (n <= 0 || archivio.quante() == 0) return r;
    // With ultimo 100 and n 10 the scan covers 91 to 100. Incomplete draws in it are skipped, not
    // replaced by older ones, so fewer than n may come back.
    const int32_t da = std::max(archivio.primo, archivio.ultimo - n + 1);
    for (int32_t i = da; i <= archivio.ultimo; ++i) {
        if (!archivio.completa(i)) continue;
        const auto& d = archivio.estrazione(i);
        EstrazioneSpoglio e;
        e.numero = i;
        if (date.contiene(i)) e.data = DataSpoglio(date.data(i));
        e.numeri.assign(d.numeri.begin(), d.numeri.end());
        for (uint8_t v : d.numeri) e.vincente += std::to_string(v) + "-";
        r.push_back(std::move(e));
    }
    return r;
}

}  // namespace qn
