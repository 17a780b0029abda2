#pragma once
// The development of a SuperEnalotto or 10eLotto system: its columns, in the order they
// were developed, each as its numbers in one row of bytes (six for SuperEnalotto, ten
// for 10eLotto). A development of the 35-number SuperEnalotto integral holds 1,623,160
// columns, so the store is one flat block of bytes and a column's text, the line
// "number TAB >   n-n-n-n-n-n", is made only when it is shown or printed.
//
// The development lives in memory in each builder: the list of columns, the slips and
// the checks all read it here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qn {

class ColonneOrtogonali {
public:
    ColonneOrtogonali() : ColonneOrtogonali(6) {}
    explicit ColonneOrtogonali(int numeriColonna);
    ColonneOrtogonali(ColonneOrtogonali&&) noexcept = default;
    ColonneOrtogonali& operator=(ColonneOrtogonali&&) noexcept = default;
    ColonneOrtogonali(const ColonneOrtogonali& altre);
    ColonneOrtogonali& operator=(const ColonneOrtogonali& altre);

    int NumeriColonna() const { return k_; }
    std::size_t Quante() const { return quante_; }
    bool Vuota() const { return quante_ == 0; }
    // Column i (from 0): its numbers in developed order.
    std::span<const uint8_t> Colonna(std::size_t i) const {
        return {dati_.get() + i * static_cast<std::size_t>(k_), static_cast<std::size_t>(k_)};
    }

    // The same columns, each with its numbers in the same order.
    bool operator==(const ColonneOrtogonali& altre) const;

    // Appends a column of NumeriColonna() numbers.
    void Accoda(std::span<const uint8_t> numeri);
    void Svuota() { quante_ = 0; }

    // For the generators: room for `colonne` more columns after the last one (and some
    // spare bytes beyond, so a column may be written with a whole machine word), and the
    // place where the next column goes. Conferma() adds the columns written there.
    uint8_t* Riserva(std::size_t colonne);
    uint8_t* Fine() { return dati_.get() + quante_ * static_cast<std::size_t>(k_); }
    void Conferma(std::size_t colonne) { quante_ += colonne; }

    // The line of column i as the development shows it: its number from 1, a tab, ">",
    // three blanks and the numbers joined by "-" ("3\t>   3-7-12-25-31-40").
    std::string RigaReruderu(std::size_t i) const;

    // Spare bytes after the last column that a generator may overwrite.
    static constexpr std::size_t Margine = 16;

private:
    int k_;
    std::size_t quante_ = 0;
    std::size_t capacita_ = 0;  // columns
    std::unique_ptr<uint8_t[]> dati_;
};

}  // namespace qn
