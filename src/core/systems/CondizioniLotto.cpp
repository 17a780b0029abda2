#include "systems/CondizioniLotto.h"

#include <algorithm>

#include "systems/CondizioniColonne.h"

namespace qn {

std::vector<uint8_t> CondizioniLotto::Presenze() const {
    std::vector<uint8_t> v;
    for (int i = 1; i <= MassimoPresenze; ++i)
        if (TabellaPresenze[std::size_t(i)] != 0) v.push_back(TabellaPresenze[std::size_t(i)]);
    return v;
}

void CondizioniLotto::Annulla() {
    PresenzeAttive = false;
    PariDispariAttivo = false;
    ConsecutiviAttivo = false;
}

void CondizioniLotto::CaricaPresenze(bool attiva, std::span<const uint8_t> scelti) {
    TabellaPresenze.fill(0);
    PresenzeAttive = attiva;
    if (!attiva) return;
    const std::size_t quanti = std::min<std::size_t>(scelti.size(), MassimoPresenze);
    for (std::size_t i = 0; i < quanti; ++i) TabellaPresenze[i + 1] = scelti[i];
}

void CondizioniLotto::CaricaPariDispari(bool attiva, const TabellaConteggi& pari, const TabellaConteggi& dispari) {
    PariDispariAttivo = attiva;
    TabellaPari = attiva ? pari : TabellaConteggi{};
    TabellaDispari = attiva ? dispari : TabellaConteggi{};
}

void CondizioniLotto::CaricaConsecutivi(bool attiva, const TabellaConteggi& scelti) {
    ConsecutiviAttivo = attiva;
    TabellaConsecutivi = attiva ? scelti : TabellaConteggi{};
}

bool CondizioniLotto::StesseCondizioni(const CondizioniLotto& a) const {
    if (PresenzeAttive != a.PresenzeAttive || PariDispariAttivo != a.PariDispariAttivo ||
        ConsecutiviAttivo != a.ConsecutiviAttivo)
        return false;
    if (PresenzeAttive && TabellaPresenze != a.TabellaPresenze) return false;
    if (PariDispariAttivo && (TabellaPari != a.TabellaPari || TabellaDispari != a.TabellaDispari)) return false;
    if (ConsecutiviAttivo && TabellaConsecutivi != a.TabellaConsecutivi) return false;
    return true;
}

namespace {

Maschera90 MascheraPresenze(const CondizioniLotto& c) {
    // Without a branch per entry: the free entries (0) and the numbers of each half
    // select their word by a comparison alone.
    uint64_t basso = 0, alto = 0;
    for (int i = 1; i <= MassimoPresenze; ++i) {
        const unsigned v = c.TabellaPresenze[std::size_t(i)];
        const uint64_t bit = uint64_t{1} << ((v - 1u) & 63u);
        basso |= v - 1u < 64u ? bit : 0;
        alto |= v - 65u < 26u ? bit : 0;
    }
    return {basso, alto};
}

// The even/odd rule over prepared tables: a side with no count chosen does not
// constrain, a side with counts chosen wants its count among them; with no count chosen
// on either side the table accepts nothing and no column passes.
struct RegolaPariDispari {
    ConteggiAmmessi pari, dispari;
    bool operator()(const ColonnaSistema& colonna) const {
        const int e = ContaPari(colonna.maschera);
        const int o = colonna.quanti - e;
        return (pari | dispari) != 0 && (pari == 0 || Ammesso(pari, e)) && (dispari == 0 || Ammesso(dispari, o));
    }
};

}  // namespace

std::vector<uint8_t> Accettati(const TabellaConteggi& t) {
    std::vector<uint8_t> v;
    for (int k = 0; k < ConteggiCondizione; ++k)
        if (t[std::size_t(k)]) v.push_back(uint8_t(k));
    return v;
}

CondizioniApplicate ApplicaCondizioni(const CondizioniLotto& c, ColonneSistema& colonne) {
    CondizioniApplicate applicate;
    if (c.PresenzeAttive && !colonne.Vuota()) {
        const Maschera90 presenze = MascheraPresenze(c);
        colonne.Mantieni([presenze](const ColonnaSistema& col) { return TieneUnoDi(col.maschera, presenze); });
        applicate.presenze = true;
    }
    if (c.PariDispariAttivo && !colonne.Vuota()) {
        colonne.Mantieni(RegolaPariDispari{Ammessi(c.TabellaPari), Ammessi(c.TabellaDispari)});
        applicate.pariDispari = true;
    }
    if (c.ConsecutiviAttivo && !colonne.Vuota()) {
        const ConteggiAmmessi ammessi = Ammessi(c.TabellaConsecutivi);
        colonne.Mantieni(
            [ammessi](const ColonnaSistema& col) { return Ammesso(ammessi, CoppieConsecutive(col.maschera)); });
        applicate.consecutivi = true;
    }
    return applicate;
}

ValoriCondizioni ValoriApplicati(const CondizioniLotto& c, CondizioniApplicate applicate) {
    ValoriCondizioni valori;
    if (applicate.presenze) valori[0] = c.Presenze();
    if (applicate.pariDispari) {
        valori[1] = Accettati(c.TabellaPari);
        valori[2] = Accettati(c.TabellaDispari);
    }
    if (applicate.consecutivi) valori[3] = Accettati(c.TabellaConsecutivi);
    return valori;
}

}  // namespace qn
