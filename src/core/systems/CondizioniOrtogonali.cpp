#include "systems/CondizioniOrtogonali.h"

#include <stdexcept>

namespace qn {

std::vector<int> NumeriTestoGruppo(std::string_view testo) {
    std::vector<int> numeri;
    bool dentro = false;  // after a "-"
    int valore = 0;
    bool cifre = true;  // still reading the leading digits of the piece
    for (char c : testo) {
        if (c == '-') {
            if (dentro) numeri.push_back(valore);
            dentro = true;
            valore = 0;
            cifre = true;
            continue;
        }
        if (!dentro) continue;
        if (cifre && c >= '0' && c <= '9') {
            if (valore < 1000) valore = valore * 10 + (c - '0');
        } else {
            cifre = false;
        }
    }
    if (dentro) numeri.push_back(valore);
    return numeri;
}

FiltroColonne::FiltroColonne(const CondizioniOrtogonali& c, std::span<const uint8_t> elementi) {
    if (elementi.size() > 64) throw std::invalid_argument("pronostico troppo grande per le condizioni");
    int posto[91];
    for (int& p : posto) p = -1;
    for (std::size_t i = 0; i < elementi.size(); ++i)
        if (elementi[i] >= 1 && elementi[i] <= 90) posto[elementi[i]] = static_cast<int>(i);
    auto bit = [](int p) { return uint64_t{1} << p; };

    for (int b = 0; b < 8; ++b)
        for (int v = 0; v < 256; ++v) {
            int s = 0;
            for (int i = 0; i < 8; ++i) {
                const std::size_t p = static_cast<std::size_t>(8 * b + i);
                if ((v >> i) & 1 && p < elementi.size()) s += elementi[p];
            }
            somme_[static_cast<std::size_t>(b)][static_cast<std::size_t>(v)] = s;
        }

    if (c.presenzeAttiva) {
        for (int n : c.numeriFissi) {
            if (n == 0) continue;
            if (n < 1 || n > 90 || posto[n] < 0) impossibile_ = true;
            else fisse_ |= bit(posto[n]);
        }
    }
    if (c.pariDispariAttiva) {
        pariDispari_ = true;
        for (std::size_t i = 0; i < elementi.size(); ++i)
            if (elementi[i] % 2 == 0) pari_ |= bit(static_cast<int>(i));
        for (std::size_t k = 0; k < c.pariDispariAmmessi.size() && k < 64; ++k)
            if (c.pariDispariAmmessi[k]) pariAmmessi_ |= uint64_t{1} << k;
    }
    if (c.consecutiviAttiva) {
        consecutivi_ = true;
        for (std::size_t i = 0; i + 1 < elementi.size(); ++i)
            if (elementi[i + 1] == elementi[i] + 1) adiacenti_ |= bit(static_cast<int>(i));
        for (std::size_t k = 0; k < c.consecutiviAmmessi.size() && k < 64; ++k)
            if (c.consecutiviAmmessi[k]) consecutiviAmmessi_ |= uint64_t{1} << k;
    }
    if (c.sommaAttiva) {
        somma_ = true;
        sommaMinima_ = c.sommaMinimaScelta;
        sommaMassima_ = c.sommaMassimaScelta;
    }
    if (c.gruppiAttiva) {
        for (const GruppoCondizione& g : c.gruppi) {
            Gruppo gr;
            gr.minimo = g.minimo;
            gr.massimo = g.massimo;
            if (g.minimo > g.massimo) impossibile_ = true;
            for (int n : NumeriTestoGruppo(g.testo))
                if (n >= 1 && n <= 90 && posto[n] >= 0) gr.maschera |= bit(posto[n]);
            gruppi_.push_back(gr);
        }
    }
    attivo_ = impossibile_ || fisse_ != 0 || pariDispari_ || consecutivi_ || somma_ || !gruppi_.empty();
}

}  // namespace qn
