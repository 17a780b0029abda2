/*
 * Holds the chosen numbers twice: as a list for the texts, counts and sums, and as one flag per
 * number that tells a toggle whether to add or remove. Clicks and single picks both go through
 * commuta, each with its own maximum from the member, then sort the list. The check and the sums
 * rely on that ascending order.
 */
#include "systems/PronosticoOrtogonale.h"

#include <algorithm>

#include "systems/CostoSistema.h"
#include "systems/GrigliaScelta.h"

namespace qn {

PronosticoOrtogonale::PronosticoOrtogonale(const MembroOrtogonale& m) : membro_(&m) {}

bool PronosticoOrtogonale::commuta(int n, int massimo) {
    // A number outside 1..90 is ignored without counting as a refusal, and never reaches the flag
    // array.
    if (n < 1 || n > 90) return true;
    bool& s = scelto_[static_cast<std::size_t>(n)];
    if (s) {
        s = false;
        // Removes every copy, since Disegna can store a number twice under one flag.
        std::erase(lista_, static_cast<uint8_t>(n));
        return true;
    }
    // Tested before anything changes and only for additions: a full forecast can still give
    // numbers up.
    if (Quanti() + 1 > massimo) return false;
    s = true;
    lista_.push_back(static_cast<uint8_t>(n));
    return true;
}

void PronosticoOrtogonale::ordina() { std::sort(lista_.begin(), lista_.end()); }

std::string PronosticoOrtogonale::Clic(int riga, int colonna) {
    std::string rifiuto;
    for (int n : GrigliaScelta::NumeriDelClic(riga, colonna)) {
        if (!commuta(n, membro_->massimoPronostico)) {
            rifiuto = MessaggioMassimoElementi(membro_->massimoPronostico);
            break;
        }
    }
    // Needed after a refusal too, as numbers added before it sit at the end of the list.
    ordina();
    return rifiuto;
}

std::string PronosticoOrtogonale::PrelevaElemento(int numero) {
    std::string rifiuto;
    if (!commuta(numero, membro_->massimoDaTabellone)) rifiuto = MessaggioMassimoElementi(membro_->massimoDaTabellone);
    ordina();
    return rifiuto;
}

void PronosticoOrtogonale::Deseleziona() {
    lista_.clear();
    scelto_.fill(false);
}

void PronosticoOrtogonale::Disegna(const std::vector<uint8_t>& lista) {
    // The argument must not be the reference returned by Elenco(), which is emptied here before it
    // is read.
    Deseleziona();
    for (uint8_t n : lista) {
        if (n < 1 || n > 90) continue;
        scelto_[n] = true;
        lista_.push_back(n);
    }
    ordina();
}

VerificaPronostico PronosticoOrtogonale::Verifica() const {
    VerificaPronostico v;
    v.elementi = lista_;
    v.valida = std::adjacent_find(lista_.begin(), lista_.end()) == lista_.end();
    if (!v.valida) v.messaggio = std::string(MessaggioDatiNonConformi);
    return v;
}

std::string PronosticoOrtogonale::Testo() const {
    std::string t;
    for (uint8_t n : lista_) {
        t += std::to_string(n);
        t += ' ';
    }
    return t;
}

std::string PronosticoOrtogonale::PariDispari() const {
    const auto pari = std::count_if(lista_.begin(), lista_.end(), [](uint8_t n) { return n % 2 == 0; });
    return std::to_string(pari) + " - " + std::to_string(static_cast<long>(lista_.size()) - pari);
}

std::string PronosticoOrtogonale::Integrali() const {
    const int n = Quanti(), k = membro_->numeriColonna;
    if (n <= k) return n == k ? "1" : "0";
    return FormatoIntero(CombinazioniIntegrali(n, k));
}

int PronosticoOrtogonale::SommaMinima() const {
    int s = 0;
    const std::size_t k = static_cast<std::size_t>(membro_->numeriColonna);
    for (std::size_t i = 0; i < lista_.size() && i < k; ++i) s += lista_[i];
    return s;
}

int PronosticoOrtogonale::SommaMassima() const {
    int s = 0;
    const std::size_t k = static_cast<std::size_t>(membro_->numeriColonna);
    // With 3 17 45 60 and k = 3 the sum starts at index 1 and gives 122. The comparison keeps the
    // unsigned subtraction from wrapping when the list is shorter than k.
    const std::size_t da = lista_.size() > k ? lista_.size() - k : 0;
    for (std::size_t i = da; i < lista_.size(); ++i) s += lista_[i];
    return s;
}

}  // namespace qn
