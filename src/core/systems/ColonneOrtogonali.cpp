#include "systems/ColonneOrtogonali.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qn {

ColonneOrtogonali::ColonneOrtogonali(int numeriColonna) : k_(numeriColonna) {
    if (numeriColonna < 1 || numeriColonna > 90) throw std::invalid_argument("numeri per colonna non validi");
}

ColonneOrtogonali::ColonneOrtogonali(const ColonneOrtogonali& altre) : k_(altre.k_) {
    Riserva(altre.quante_);
    if (altre.quante_ > 0) std::memcpy(dati_.get(), altre.dati_.get(), altre.quante_ * static_cast<std::size_t>(k_));
    quante_ = altre.quante_;
}

ColonneOrtogonali& ColonneOrtogonali::operator=(const ColonneOrtogonali& altre) {
    if (this != &altre) {
        ColonneOrtogonali copia(altre);
        *this = std::move(copia);
    }
    return *this;
}

bool ColonneOrtogonali::operator==(const ColonneOrtogonali& altre) const {
    if (k_ != altre.k_ || quante_ != altre.quante_) return false;
    return quante_ == 0 || std::memcmp(dati_.get(), altre.dati_.get(), quante_ * static_cast<std::size_t>(k_)) == 0;
}

uint8_t* ColonneOrtogonali::Riserva(std::size_t colonne) {
    const std::size_t servono = quante_ + colonne;
    if (servono > capacita_) {
        const std::size_t nuova = std::max(servono, capacita_ + capacita_ / 2);
        // No zeroing: every byte is written before it is read.
        std::unique_ptr<uint8_t[]> dati(new uint8_t[nuova * static_cast<std::size_t>(k_) + Margine]);
        if (quante_ > 0) std::memcpy(dati.get(), dati_.get(), quante_ * static_cast<std::size_t>(k_));
        dati_ = std::move(dati);
        capacita_ = nuova;
    }
    return Fine();
}

void ColonneOrtogonali::Accoda(std::span<const uint8_t> numeri) {
    if (numeri.size() != static_cast<std::size_t>(k_)) throw std::invalid_argument("colonna di lunghezza errata");
    std::memcpy(Riserva(1), numeri.data(), numeri.size());
    ++quante_;
}

std::string ColonneOrtogonali::RigaReruderu(std::size_t i) const {
    std::string r = std::to_string(i + 1);
    r += "\t>   ";
    bool primo = true;
    for (uint8_t n : Colonna(i)) {
        if (!primo) r += '-';
        primo = false;
        r += std::to_string(n);
    }
    return r;
}

}  // namespace qn
