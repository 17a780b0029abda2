#pragma once
// Numbered slots of the windows that can be open several times at once (user tables,
// SuperEnalotto and 10eLotto system builders). A family is a state table plus one or
// more parallel tables of windows, all numbered from 1 and always of the same length.
// A slot number is a window's identity for as long as the window is open: the lowest
// free slot is handed out first; when none is free every table of the family grows by
// one. Slots are never removed: a closed window's slot is marked free and reused.

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace qn {

struct StatoFinestra {
    bool Libera = false;      // the slot is free
    bool Modificata = false;  // text documents: changed since loaded or saved
};

// Marks the lowest free slot of `stati` in use and returns its number (from 1);
// 0 when no slot is free.
int OccupaPrimoLibero(std::vector<StatoFinestra>& stati);

// A family of slot tables. `Voce` is what a window table holds for each slot (the user
// interface keeps a guarded pointer to the window there). Table 0 holds the main windows
// of the family; tables 1.. hold their companion windows (the condition windows of a
// system builder), in a fixed order.
template <class Voce>
class FamigliaSlot {
public:
    explicit FamigliaSlot(std::size_t tabelle = 1) : finestre_(tabelle < 1 ? 1 : tabelle) {}

    // Hands out a slot: the lowest free one, else a new one at the end of every table.
    // The slot returned is in use.
    int TrovaLibero() {
        if (int k = OccupaPrimoLibero(stati_); k > 0) return k;
        for (auto& t : finestre_) t.emplace_back();
        stati_.push_back(StatoFinestra{});
        return static_cast<int>(stati_.size());
    }

    // Marks slot k free (the window in it has closed). Out-of-range numbers are ignored.
    void Libera(int k) {
        if (valido(k)) stati_[k - 1].Libera = true;
    }

    int Numero() const { return static_cast<int>(stati_.size()); }  // slots handed out so far
    std::size_t Tabelle() const { return finestre_.size(); }
    std::size_t Lunghezza(std::size_t tabella) const { return finestre_.at(tabella).size(); }
    bool valido(int k) const { return k >= 1 && k <= Numero(); }

    StatoFinestra& Stato(int k) { return stati_.at(indice(k)); }
    const StatoFinestra& Stato(int k) const { return stati_.at(indice(k)); }
    Voce& Finestra(std::size_t tabella, int k) { return finestre_.at(tabella).at(indice(k)); }
    const Voce& Finestra(std::size_t tabella, int k) const { return finestre_.at(tabella).at(indice(k)); }

private:
    static std::size_t indice(int k) {
        if (k < 1) throw std::out_of_range("numero di finestra non valido");
        return static_cast<std::size_t>(k - 1);
    }

    std::vector<std::vector<Voce>> finestre_;
    std::vector<StatoFinestra> stati_;
};

// Companion windows of a SuperEnalotto builder, by table (table 0 is the builder).
enum class CondizioneSuper { Somma = 1, Gruppi, Consecutivi, PariDispari, Presenze };
// Companion windows of a 10eLotto builder (there is no sum condition).
enum class CondizioneDieci { Gruppi = 1, Consecutivi, PariDispari, Presenze };
inline constexpr std::size_t NumeroCondizioniSuper = 5;
inline constexpr std::size_t NumeroCondizioniDieci = 4;

// The slot families of the program, living as long as the program.
template <class Voce>
struct SlotFinestre {
    FamigliaSlot<Voce> Tabelle{1};                              // user-table windows
    FamigliaSlot<Voce> SistemiSuper{1 + NumeroCondizioniSuper};  // SuperEnalotto builders
    FamigliaSlot<Voce> SistemiDieci{1 + NumeroCondizioniDieci};  // 10eLotto builders
};

}  // namespace qn
